#pragma once
#include <QString>
#include <functional>

#include "TBaseSistema.h"

class TDataSet;
class TAbsDtSet;
class TOtr_NotaFiscalRecalculo;
class TOtr_NotaFiscalRedf;
class TOtr_NotaFiscalObservacaoSet;
class TMov_NotaFiscalItem;
class TMov_NotaFiscalPagamento;

// The field whose change fired the event.
using TNotaFiscalCampoEvent = std::function<void(TField *pSender)>;

// The invoice header (NOTA_FISCAL): its lookups, the texts of its coded fields,
// the defaults of a new invoice, the checks before a post and the save, which
// has the database recompute taxes and totals, keeps the order's status and
// registers the invoice for REDF. Items and payments are entities the invoice
// owns. The triggers rewrite the header totals on every item write, so after a
// save the entity reads its rows back: the next save finds them as loaded.
class TMov_NotaFiscal : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    bool ImportandoDados() const { return FImportandoDados; }
    void SetImportandoDados(bool p) { FImportandoDados = p; }
    bool CalculaIPI() const { return FCalculaIPI; }
    void SetCalculaIPI(bool p) { FCalculaIPI = p; }
    bool PermitirRateio() const { return FPermitirRateio; }
    void SetPermitirRateio(bool p) { FPermitirRateio = p; }
    TNotaFiscalCampoEvent OnTipoChange;
    TNotaFiscalCampoEvent OnCadastroChange;

    TOtr_NotaFiscalRecalculo *NotaFiscalRecalculo() const { return FNotaFiscalRecalculo; }

    void SendToDB() override;
    void FieldOnChange(TField *Sender) override;

    bool NotaFiscalValida();
    bool CheckRecalculoImpresso();
    // An invoice in edit whose authorised XML is already stored (kind 0 for an NF-e, 14 for a
    // consumer document) takes number, series and issue time from it and becomes issued, with
    // a warning; nothing happens without one (false). The document is read through the
    // emission port.
    bool VerificaNfeExistente();
    void ValidarPagamento();
    void VerificarSequencia();
    void AtualizaCalculaIPI();
    void AtualizaSequenciaItens();

    TMov_NotaFiscalItem *Itens() const;

    // Opens the registration of a party (the screens install it); the invoice
    // asks for it when the chosen party has no state on its main address.
    using TAbrirCadastro = std::function<void(qint32 pCadastro)>;
    static void SetAbrirCadastro(TAbrirCadastro pAbrir);
    void TotalNota();
    TMov_NotaFiscalPagamento *Pagamentos() const;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetBeforeEdit(TDataSet *DataSet);
    virtual void DtSetAfterSendReg(TAbsDtSet *DataSet, int pRegStatus);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    static TAbrirCadastro &AbrirCadastro();
    QString UfPrincipal(const Variant &pCadastro);
    void UfDestino();
    void FormaEmissaoSerie(int pForma, bool pNfce);
    void RegrasTipoPedido();
    void RecalculoAutomatico();
    bool DonoEhTela() const;
    void RecalcularPelaTabela(const QString &pTabela);
    void VeiculoDaTransportadora();
    void NotaDoFornecedorRepetida();
    bool Navegando() const;
    TAbsDataBase *Base() const;
    bool FreteLongo();
    void ValidarAntesDeGravar();

    bool FImportandoDados = false;
    bool FCalculaIPI = true;
    bool FPermitirRateio = true;
    TOtr_NotaFiscalRecalculo *FNotaFiscalRecalculo = nullptr;
    TOtr_NotaFiscalRedf *FNotaFiscalRedf = nullptr;
    TOtr_NotaFiscalObservacaoSet *FNotaFiscalObservacao = nullptr;
};
