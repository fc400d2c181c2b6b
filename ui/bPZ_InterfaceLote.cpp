#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <unordered_map>

#include "TDataSource.h"
#include "TPZ_Interface.h"

// The data-source batch: a burst of field bindings on one data source keeps its
// data set's controls disabled, so the screen repaints once, 100 ms after the
// last binding of the burst.

namespace {

qint64 Agora()
{
    static QElapsedTimer lRelogio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return lRelogio.elapsed();
}

// One batch. It listens to its data source, so it learns when the source dies or
// changes data set: the data set it disabled gets its controls back at once
// (otherwise they would stay frozen for good).
class TPZInterfaceDataSourceBatchState : public TDataLink {
public:
    TPZInterfaceDataSourceBatchState(TDataSource *pDataSource, quint64 pIdentificador)
        : FIdentificador(pIdentificador)
    {
        SetDataSource(pDataSource);
    }
    ~TPZInterfaceDataSourceBatchState() override { Reativar(); }

    quint64 Identificador() const { return FIdentificador; }
    bool AplicouDesativacao() const { return FDesativado != nullptr; }
    void Desativar()
    {
        if (FDesativado || !DataSet())
            return;
        FDesativado = DataSet();
        FDesativado->DisableControls();
    }
    // Controls back, when the data set disabled is still the source's.
    void Reativar()
    {
        TDataSet *ds = FDesativado;
        FDesativado = nullptr;
        if (ds && DataSource() && DataSource()->DataSet() == ds)
            ds->EnableControls();
    }
    qint64 ProximaAtivacao = 0;
    bool TarefaAtiva = false;

protected:
    void DataEvent(TDataEvent pEvent, TField *) override
    {
        // The source is letting go of the data set (a new one, or its own end).
        if ((pEvent == deUpdateState || pEvent == deLayoutChange) && FDesativado && DataSet() != FDesativado) {
            TDataSet *ds = FDesativado;
            FDesativado = nullptr;
            ds->EnableControls();
        }
    }

private:
    quint64 FIdentificador;
    TDataSet *FDesativado = nullptr;
};

struct TMapaLotes {
    std::unordered_map<TDataSource *, std::unique_ptr<TPZInterfaceDataSourceBatchState>> Estados;
    quint64 Contador = 0;
};

TMapaLotes &Lotes()
{
    static TMapaLotes lMapa;
    return lMapa;
}

// The state of a source, or nullptr; a state whose source died is dropped here.
TPZInterfaceDataSourceBatchState *EstadoDe(TDataSource *pDataSource, quint64 pIdentificador = 0)
{
    auto &m = Lotes().Estados;
    const auto i = m.find(pDataSource);
    if (i == m.end())
        return nullptr;
    if (!i->second->DataSource()) {
        m.erase(i);
        return nullptr;
    }
    if (pIdentificador && i->second->Identificador() != pIdentificador)
        return nullptr;
    return i->second.get();
}

void AvaliarLoteDataSource(TDataSource *pDataSource, quint64 pIdentificador);

void AgendarAvaliacaoLoteDataSource(TDataSource *pDataSource, quint64 pIdentificador, qint64 pEsperaMS)
{
    QTimer::singleShot(int(pEsperaMS), QCoreApplication::instance(),
                       [pDataSource, pIdentificador] { AvaliarLoteDataSource(pDataSource, pIdentificador); });
}

void AvaliarLoteDataSource(TDataSource *pDataSource, quint64 pIdentificador)
{
    try {
        TPZInterfaceDataSourceBatchState *e = EstadoDe(pDataSource, pIdentificador);
        if (!e)
            return;
        const qint64 lRestante = e->ProximaAtivacao - Agora();
        if (lRestante >= 1) {
            AgendarAvaliacaoLoteDataSource(pDataSource, pIdentificador, lRestante);
            return;
        }
        e->TarefaAtiva = false;
        Lotes().Estados.erase(pDataSource);  // the state gives the controls back as it goes
    } catch (...) {
        // a failing repaint must not reach the event loop from a timer
    }
}

}  // namespace

void TPZ_Interface::IniciarLoteDataSource(TDataSource *pDataSource)
{
    if (!pDataSource)
        return;
    TPZInterfaceDataSourceBatchState *e = EstadoDe(pDataSource);
    if (!e) {
        auto lNovo = std::make_unique<TPZInterfaceDataSourceBatchState>(pDataSource, ++Lotes().Contador);
        e = lNovo.get();
        Lotes().Estados[pDataSource] = std::move(lNovo);
    }
    e->Desativar();
    e->ProximaAtivacao = Agora() + 100;
    if (e->TarefaAtiva)
        return;
    e->TarefaAtiva = true;
    AgendarAvaliacaoLoteDataSource(pDataSource, e->Identificador(), 100);
}

int TPZ_Interface::QuantidadeLotesDataSource()
{
    auto &m = Lotes().Estados;
    for (auto i = m.begin(); i != m.end();)
        i = i->second->DataSource() ? std::next(i) : m.erase(i);
    return int(m.size());
}

void TPZ_Interface::FinalizarLotesDataSource()
{
    Lotes().Estados.clear();
}
