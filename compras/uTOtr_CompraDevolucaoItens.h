#pragma once
#include <QList>
#include <memory>

#include "TBaseSelecao.h"
#include "TComponent.h"

class TAbsDtSrc;
class TDtSetTemp;
class TAbsDataBase;
class TField;

// The purchase invoices chosen for a return and their lines, with what was
// bought, what was already returned and what is left; the operator types the
// quantity to return now into QTD_DEVOLUCAO, checked as it is typed.
class TOtr_CompraDevolucaoItens : public TComponent {
public:
    explicit TOtr_CompraDevolucaoItens(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TOtr_CompraDevolucaoItens() override;

    void AddNota(qint32 pNotaID) { FNotasID << pNotaID; }
    void LoadItensNota();
    void EmptyDtSet();
    // Where items are controlled by batch number, a line with batches is one row
    // per batch (KEYFIELD the line's ID followed by the batch number).
    static bool ModoLote();
    // Every line's quantity to return becomes what is left of it; stops at the first refused.
    void DevolucaoTotal();

    TDtSetTemp *DtSetNota() const { return FDtSetNota.get(); }
    TDtSetTemp *DtSetItem() const { return FDtSetItem.get(); }
    TAbsDtSrc *DtSrcNota() const { return FDtSrcNota.get(); }
    TAbsDtSrc *DtSrcItem() const { return FDtSrcItem.get(); }

private:
    void QtdDevolucaoChange(TField *f);
    TAbsDataBase *FBase = nullptr;
    std::unique_ptr<TDtSetTemp> FDtSetNota, FDtSetItem;
    std::unique_ptr<TAbsDtSrc> FDtSrcNota, FDtSrcItem;
    QList<qint32> FNotasID;
};

// The company's entry invoices of purchase types still with something to
// return, to be ticked before their lines are loaded.
class TSel_NotaFiscalCompraDevolucao : public TBaseSelecao {
public:
    using TBaseSelecao::TBaseSelecao;

    qint32 EmpresaID = 0;
    qint32 CadastroID = 0;
    qint32 NumeroNota = 0;
    TDateTime DataIni = 0, DataFim = 0;
    int PeriodoTipo = 0;  // 0 issue date, 1 entry date

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void Abrir() override;
};
