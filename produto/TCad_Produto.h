#pragma once
#include <QString>
#include <functional>

#include "TBaseSistema.h"

class TDataSet;

// The product's own notices carry the product; the interface's start event is another type.
using TOnChangeProduto = std::function<void(TComponent *pSender)>;
using TOnChangeClassFiscal = std::function<void(TComponent *pSender, const Variant &pNcm)>;

// One product (PRODUTO). Its children (barcodes, suppliers, prices, fiscal rows,
// conversions) are entities owned by it; a rule that reaches a kind of child
// the product does not own is skipped, so the entity also works alone.
class TCad_Produto : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    bool Validar() const { return FValidar; }
    void SetValidar(bool pValue) { FValidar = pValue; }
    bool AdicionarInfo() const { return FAdicionarInfo; }
    void SetAdicionarInfo(bool pValue) { FAdicionarInfo = pValue; }
    bool ExitChange() const { return FExitChange; }
    void SetExitChange(bool pValue) { FExitChange = pValue; }
    TOnChangeProduto OnChangeNCM;
    TOnChangeProduto OnChangeCest;
    TOnChangeClassFiscal OnChangeClassFiscal;
    bool FImportandoCSV = false;
    bool FUpdateProdutoCSV = false;

    // "Sim" when the product came from iFood, else "Não".
    QString VerificarStatusIfood();
    void DesvincularIfood(qint32 pProduto);
    // Checks an abbreviation typed for a sequential reference; raises on refusal.
    int VerificaStrings(const QString &pParametro);

    // The classifications an NCM implies, each from its lookup when there is a choice.
    // A product (not a service) is sold by a registered unit; without one, the operator
    // learns whether the unit typed (pDigitada, what the unit's edit shows) is unknown or
    // none is registered at all, and where.
    void ExigirUnidade(const QString &pDigitada);
    void SetClassificacaoIPI();
    void SetClassificacaoSemSimilar();
    void SetClassificacaoCest();
    // The CEST button of the screen: needs an NCM with CEST rows; the code chosen
    // goes into LKP_CEST_COD (the product put in edit for it) and is returned,
    // empty when none was chosen. Raises TExceptionValidacao.
    QString PesquisarCest();

    // The product's automatic discounts (its rules of PEDIDO_DESCONTO) are an entity of the
    // order discount rules, above this folder: the folder that has it installs the maker at
    // start. DescontosAutomaticos makes one owned by this product, or null when none is installed.
    using TCriarDescontosAutomaticos = std::function<TBaseSistema *(TCad_Produto *pProduto)>;
    static TCriarDescontosAutomaticos &CriarDescontosAutomaticos();
    TBaseSistema *DescontosAutomaticos();

    // The texts of the coded columns, by stored code.
    static const QStringList &TextosTipo();
    static const QStringList &TextosTipoRefeicao();
    // The text of a coded column's value and back, by the column's name (shared with
    // the grade, whose coded columns are the product's).
    static void TextoDoCodigo(TField *Sender, QString &Text);
    static void CodigoDoTexto(TField *Sender, const QString &Text);

    // What the product screen asks of the database before it decides.
    // New products take their barcode from their code (the parameter CODBARRAS_IGUAL_ID).
    bool CodigoBarrasIgualId() const;
    // The product that holds the barcode pCodigo; Null when none.
    Variant ProdutoDoCodigoBarras(const QString &pCodigo) const;
    // The status of product pProduto (0 active, 1 inactive...); Null when none.
    Variant StatusDoProduto(const Variant &pProduto) const;
    // The status of party pCadastro (1 active); Null when none.
    Variant StatusDoCadastro(qint32 pCadastro) const;
    // Company pEmpresa's ICMS regime shows taxes in the price (regimes 1 and 3).
    bool EmpresaMostraImpostos(qint32 pEmpresa) const;
    // Company pEmpresa is industrial and also has another activity.
    bool IndustrialComOutraAtividade(qint32 pEmpresa) const;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    void DtSetAfterSendReg();

private:
    bool Navegando() const;
    // A reference no other product and no grade holds.
    bool ReferenciaLivre(const QString &pReferencia);
    void PropoeReferencia();
    void AtribuiCodigoPeso();
    bool CestPertenceNCM();
    qint32 Ncm();

    bool FValidar = true;
    bool FAdicionarInfo = true;
    bool FExitChange = false;
};
