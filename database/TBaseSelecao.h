#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "TBase.h"

class TAbsDtSrc;
class TDtSetTemp;
class TBaseSelecao;

enum TBaseSelecaoFiltrar { BsSelFltr_NaoFiltrar, BsSelFltr_Selecionados, BsSelFltr_NaoSelecionados };

// TAbsCountChangeEvent with the selection as sender (a TBase is no QObject).
using TSelecaoCountChangeEvent = std::function<void(TBaseSelecao *pSender, int pCountOld, int pCountNew)>;

// The base of the lists where the operator ticks rows before an action
// (invoices to print, instalments to settle): the candidate rows with a Boolean
// "Selecionado" column, a running count of ticked rows, tick and untick of one
// or all rows, a filter on the tick, and the descendant's Execute.
class TBaseSelecao : public TBase {
public:
    static constexpr const char *CampoSelecionado = "Selecionado";

    explicit TBaseSelecao(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseSelecao() override;

    // Null when the rows have no such column.
    TField *Campo(const QString &pFieldName) override;

    int SelecionadoCount() const { return FSelecionadoCount; }
    TDtSetTemp *DtSet() const { return FDtSet.get(); }
    TAbsDtSrc *DataSource() const { return FDtSrc.get(); }
    // Fired whenever the count changes, and when the list is reset or reloaded.
    TSelecaoCountChangeEvent OnCountChange;

    virtual QString RetornaSQL() = 0;
    virtual QString RetornaFiltro() = 0;
    virtual void LimpaFiltro() = 0;
    // Keeps the count in step with every change of "Selecionado".
    virtual void SelecionadoOnChange(TField *pField);
    // The base only resets; descendants load (usually with LoadFromDB).
    virtual void Abrir();
    virtual void Fechar();
    virtual void MarcaDesmarca();
    virtual void MarcaDesmarcaTodos(bool pEnabled);
    virtual void Execute() {}

    // Appends the rows of RetornaSQL, after a reset unless FEmptyDtSetBeforeLoad is false.
    void LoadFromDB();
    // The query's columns without its rows, for a screen that binds to the list
    // before the first load (in its own transaction).
    void CriarColunas();
    void Filtrar(TBaseSelecaoFiltrar pFiltro);
    bool RegistroSelecionado() const;

protected:
    void AfterConstruction() override;

    bool FEmptyDtSetBeforeLoad = true;

private:
    void LigarEventos();
    void AvisarContagem(int pAntes);

    std::unique_ptr<TDtSetTemp> FDtSet;
    std::unique_ptr<TAbsDtSrc> FDtSrc;
    int FSelecionadoCount = 0;
    // The columns come from the first load's query.
    bool FEstruturaDaConsulta = false;
};
