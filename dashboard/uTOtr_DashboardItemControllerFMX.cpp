#include "dashboard/uTOtr_DashboardItemControllerFMX.h"

#include <QCoreApplication>
#include <QThread>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"

namespace {

class TRegistroThread {
public:
    explicit TRegistroThread(TAbsDataBase *pBase) : FChave(TBaseDadosPadrao::ChaveThreadAtual())
    {
        TBaseDadosPadrao::RegisterTThread(FChave, pBase);
    }
    // Taken out, not freed: the group frees its own database.
    ~TRegistroThread() { TBaseDadosPadrao::UnRegisterTThread(FChave); }

private:
    QString FChave;
};

QString Mensagem(const std::exception &E)
{
    return QString::fromUtf8(E.what());
}

}  // namespace

std::function<void(const std::exception &, const QString &)> &TOtr_DashboardItemControllerFMX::SendException()
{
    static std::function<void(const std::exception &, const QString &)> lPorta;
    return lPorta;
}

TOtr_DashboardItemControllerFMX::TOtr_DashboardItemControllerFMX(QObject *pParent) : QObject(pParent) {}

TOtr_DashboardItemControllerFMX::~TOtr_DashboardItemControllerFMX()
{
    while (FThreads.load() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

bool &TOtr_DashboardItemControllerFMX::Flag(TThreadGroup g)
{
    return g == ThrdGrp_1 ? FLoading1 : g == ThrdGrp_2 ? FLoading2 : FLoadingPesada;
}

std::vector<TOtr_DashboardItemControllerFMX::TFrmList> &TOtr_DashboardItemControllerFMX::ListaMut(TThreadGroup g)
{
    return g == ThrdGrp_1 ? FDashItemList1 : g == ThrdGrp_2 ? FDashItemList2 : FDashItemListPesada;
}

const std::vector<TOtr_DashboardItemControllerFMX::TFrmList> &TOtr_DashboardItemControllerFMX::Lista(
    TThreadGroup g) const
{
    return const_cast<TOtr_DashboardItemControllerFMX *>(this)->ListaMut(g);
}

void TOtr_DashboardItemControllerFMX::Add(TDashboardItemDados *pFrame)
{
    pFrame->onReload = [this](TDashboardItemDados *f, bool pForce, TDashboardPeriodoTipo t, const QString &p,
                              qint32 e) { ReloadIndividual(f, pForce, t, p, e); };
    ListaMut(pFrame->ThreadGroup()).push_back({pFrame, false});
}

void TOtr_DashboardItemControllerFMX::clearFrames()
{
    FDashItemList1.clear();
    FDashItemList2.clear();
    FDashItemListPesada.clear();
}

bool TOtr_DashboardItemControllerFMX::FullLoaded() const
{
    for (const auto *l : {&FDashItemList1, &FDashItemList2, &FDashItemListPesada})
        for (const TFrmList &f : *l)
            if (!f.Frame->Loaded)
                return false;
    return true;
}

TOtr_DashboardItemControllerFMX::TConexaoGrupo TOtr_DashboardItemControllerFMX::AbrirConexao()
{
    TConexaoGrupo c;
    c.Base = new TAbsDataBase();
    try {
        c.Base->Conectar(TBaseDadosPadrao::BD()->UltimaConexao());
        c.Transacao = c.Base->GetNewAbsTransaction();
        c.Transacao->AddReadOnly();
        c.Query = c.Transacao->GetNewAbsQuery();
    } catch (...) {
        FecharConexao(c);
        throw;
    }
    return c;
}

void TOtr_DashboardItemControllerFMX::FecharConexao(TConexaoGrupo &c)
{
    try {
        if (c.Transacao)
            while (c.Transacao->InTransaction())
                c.Transacao->Rollback();
    } catch (...) {
    }
    delete c.Query;
    delete c.Transacao;
    if (c.Base) {
        try {
            c.Base->Desconectar(true);
        } catch (...) {
        }
    }
    delete c.Base;
    c = {};
}

void TOtr_DashboardItemControllerFMX::NaTelaEspera(const std::function<void()> &pFuncao)
{
    QMetaObject::invokeMethod(this, pFuncao, Qt::BlockingQueuedConnection);
}

void TOtr_DashboardItemControllerFMX::Iniciar(std::function<void()> pCorpo)
{
    ++FThreads;
    QThread *t = QThread::create([this, pCorpo = std::move(pCorpo)] {
        pCorpo();
        --FThreads;
    });
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
}

void TOtr_DashboardItemControllerFMX::Carregar(TDashboardItemDados *f, const TConexaoGrupo &c, bool pForce,
                                               TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                               qint32 pEmpresa)
{
    const QString lClasse = QStringLiteral("TOtr_DashboardItemControllerFMX");
    try {
        f->onLoading(c.Transacao, c.Query, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
    } catch (const std::exception &E) {
        const QString lMensagem = Mensagem(E);
        const std::exception_ptr lExcecao = std::current_exception();
        NaTelaEspera([&] {
            f->ChegouDados();
            f->onLoadError(lMensagem);
            f->Loaded = true;
            try {
                std::rethrow_exception(lExcecao);
            } catch (const std::exception &X) {
                if (SendException())
                    SendException()(X, lClasse);
            }
        });
        return;
    }
    NaTelaEspera([&] {
        f->ChegouDados();
        try {
            f->onLoadComplete(c.Transacao, c.Query, pPeriodoTipo);
        } catch (const std::exception &E) {
            f->onLoadError(Mensagem(E));
            if (SendException())
                SendException()(E, lClasse);
        }
        f->Loaded = true;
    });
}

void TOtr_DashboardItemControllerFMX::Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                             qint32 pEmpresa)
{
    if (isLoading())
        return;
    for (TThreadGroup g : {ThrdGrp_1, ThrdGrp_2, ThrdGrp_Pesada}) {
        TConexaoGrupo c = AbrirConexao();
        Flag(g) = true;
        for (TFrmList &f : ListaMut(g))
            f.Ignore = !f.Frame->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa);
        // The thread works on a copy: the page may empty the lists while it runs.
        const std::vector<TFrmList> lLista = ListaMut(g);
        Iniciar([this, g, c, lLista, pForce, pPeriodoTipo, pPeriodo, pEmpresa]() mutable {
            {
                TRegistroThread lRegistro(c.Base);
                for (const TFrmList &f : lLista)
                    if (!f.Ignore)
                        Carregar(f.Frame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
            }
            NaTelaEspera([&] {
                for (const TFrmList &f : lLista)
                    if (!f.Ignore)
                        f.Frame->FimCarga();
                FecharConexao(c);
                Flag(g) = false;
            });
        });
    }
}

void TOtr_DashboardItemControllerFMX::ReloadIndividual(TDashboardItemDados *pFrame, bool pForce,
                                                       TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                                       qint32 pEmpresa)
{
    if (!pFrame->Habilitado() || isLoading() || !pFrame->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa))
        return;
    TConexaoGrupo c;
    try {
        c = AbrirConexao();
    } catch (...) {
        pFrame->RestaurarAposFalha();
        throw;
    }
    Iniciar([this, pFrame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa]() mutable {
        {
            TRegistroThread lRegistro(c.Base);
            Carregar(pFrame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
        }
        NaTelaEspera([&] {
            pFrame->FimCarga();
            FecharConexao(c);
        });
    });
}
