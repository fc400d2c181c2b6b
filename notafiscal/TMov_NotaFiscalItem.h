#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "TBaseSistema.h"
#include "TDtSetTemp.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "pedido/uT_Pedido.h"

class TDataSet;
class TMov_NotaFiscal;

// How the credit-presumed fields of every item are set in one go.
using TNotaFiscalItem_CreditoPresumido = int;

// The goods items of an invoice (NOTA_FISCAL_ITEM, TIPO 0): created with the
// invoice entity as owner, which is also its master. New items take the next
// sequence number. While the operator edits, the field rules keep values and
// percentages together and the header totals follow the items as running sums,
// the same sums the database triggers store after the save.
class TMov_NotaFiscalItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    bool FiltraStatusNCM() const { return FFiltraStatusNCM; }
    void SetFiltraStatusNCM(bool p) { FFiltraStatusNCM = p; }
    std::function<void()> OnInsereDetalhamento;
    // After each item row is written in the invoice's save (its row status: 1 inserted,
    // 2 edited, 3 deleted): the purchase side installs what follows from a written item.
    using TAposEnviarItem = std::function<void(TMov_NotaFiscalItem *pItem, int pRegStatus)>;
    static TAposEnviarItem &AposEnviarItem();

    void FieldOnChange(TField *Sender) override;
    // The items of the invoice pKeyValue, then the detail records of all of them.
    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;
    // Adds (Soma) or takes out (Subtrai) the current item from the header totals.
    void DtSetCalcReg(TOperadorMatematico pOperador);
    // Item fields the running totals leave out.
    void DtSetCalcRegExcecao(const QString &pField, TOperadorLista pOperadorLista);
    // Spreads pValorTotal over pField of every item in proportion to TOTAL_ITEM.
    void AtualizaRateio(double pValorTotal, const QString &pField);
    // Renumbers the items 1, 2, 3... in their current order; true when a number changed.
    bool AtualizaSequencia();
    void AtualizaCFOP(int pCFOP);
    void AtualizaICMS(const QString &pCST, double pAliquota, double pReducao, int pTipo, const QString &pCSOSN,
                      const QString &pcBenef);
    void AtualizaIPI(const QString &pCST, double pAliquota, int pTipo);
    void AtualizaPIS(const QString &pCST, double pAliquota, int pTipo);
    void AtualizaCofins(const QString &pCST, double pAliquota, int pTipo);
    void AtualizaCreditoPresumido(TNotaFiscalItem_CreditoPresumido pTipo, const QString &pCodigo, double pAliquota,
                                  double pValor);

    TMov_NotaFiscal *Nota() const;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

    int FNtItTipo = 0;  // TNotaItemTipo of new rows: 0 goods

private:
    void NcmEscolhido(TField *Sender);
    void ChavePeloTexto(TField *pTexto);
    void ProdutoEscolhido(TMov_NotaFiscal *pNota);
    void UnidadeTributaria();
    void Escrever(const char *pCampo, double pValor);
    void Escrever(const char *pCampo, const Variant &pValor);
    void Acumular(const char *pItem, const char *pNota, int pSinal);
    // Runs pPasso on every row under the bulk status, restoring position and status.
    void EmLote(const std::function<void()> &pPasso);
    void EmTodos(const std::function<void()> &pPasso);
    double Valor(const char *pCampo);

    bool FFiltraStatusNCM = true;
    bool FPadroes = false;
    QStringList FDtSetCalcRegExcecoes;
};
