#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "TComponent.h"

class TAbsDtSrc;
class TAbsMemDataSet;
class TDetCollectionItem;
class TField;

// The item list of one import: each document item beside the registered product
// matched to it (barcode, description, main unit, quantity in that unit, NCM,
// adjusted MVA), or marked "PRODUTO NOVO". A row's product columns follow its
// barcode; the operator confirms the list on the candidate products screen, then
// each item's barcode goes back to the importer, a new product being registered
// for an item left without one.
class TOtr_NotaFiscalVerificaListaProdutos : public TComponent {
public:
    explicit TOtr_NotaFiscalVerificaListaProdutos(TComponent *aOwner);
    ~TOtr_NotaFiscalVerificaListaProdutos() override;

    qint32 EmpresaID() const { return FEmpresaID; }
    void SetEmpresaID(qint32 p) { FEmpresaID = p; }
    bool AdicionaInfo() const { return FAdicionaInfo; }
    void SetAdicionaInfo(bool p) { FAdicionaInfo = p; }

    TAbsMemDataSet *TmpDtSetItem = nullptr;
    TAbsDtSrc *FDtSrcItem = nullptr;

    // The candidate products screen over the list: true when the operator confirmed.
    bool VerificaProduto();
    // The barcode of item pSeq; an item without one becomes a new product from pProd
    // (none: empty).
    QString VerificaItem(const QString &pCodXml, qint32 pSeq, const TDetCollectionItem *pProd);
    // Every row has a barcode.
    bool RetornaConsultaOK() const;

    // What the candidate products screen shows of row pLinha (0-based) in the cell of
    // pCampo: the index of its colour in the legend (Novo, Encontrado, ProdutoInativo,
    // NCMDivergente, SemUnidConversao), and whether it is drawn bold (not looked up since
    // its last change).
    enum TCorLinha { CorNovo = 0, CorEncontrado, CorInativo, CorNCMDivergente, CorSemConversao };
    int CorDaCelula(int pLinha, const QString &pCampo) const;
    bool NegritoDaLinha(int pLinha) const;
    // The current row's XML unit is its product's, second unit or a conversion of it; or
    // one of the similar units of its main unit.
    bool VerificaUnidadeConversao() const;
    bool VerificaUnidadeSemelhante() const;
    static bool VerificaUnidadeConversao(qint32 pProduto, const QString &pUnidadeProduto, const QString &pUnidadeXml);
    static bool VerificaUnidadeSemelhante(qint32 pProduto, const QString &pUnidadeProduto, const QString &pUnidadeXml);
    static qint32 UnidadePrincipal(qint32 pProduto);
    // The highest barcode of a product; empty for none.
    static QString CodigoBarraDoProduto(qint32 pProduto);
    // A product picked for the current row: its barcode written and the row posted.
    // "Produto não encontrado!" when it has none (the row stays in edit).
    void EscolherProduto(qint32 pProduto);
    // The confirmation walk: the current row posted, then every row must pass one unit
    // test (else the message, that row current). True when a new-product row was met.
    bool ConferirUnidades();
    // A new-product row shows the XML unit as its product unit.
    void AjustarUnidadesNovos();

    void FieldChange(TField *Sender);
    void AlteradoSim(TField *Sender);

    // The MVA pM of a legal basis adjusted to an interstate ICMS rate pIcms (12, 7 or 4)
    // and the internal rate pAliquotaInterna; another rate keeps pM.
    static double MvaAjustado(double pM, double pAliquotaInterna, double pIcms);
    // The first of pCodigo, pCodigo_R, pCodigo_R1, pCodigo_R2... no product holds.
    static QString RetornaCodigoBarra(const QString &pCodigo);
    // The unit of the first 6 characters of pUnidade, registered when missing.
    static qint32 GetProdutoUnidadeId(const QString &pUnidade);

    // The screen the list is shown on, installed by the screens' library at start.
    // Unset (tests of the logic alone) the list is confirmed as it stands.
    using TVerificar = std::function<bool(TOtr_NotaFiscalVerificaListaProdutos *pLista)>;
    static TVerificar &Tela();

private:
    qint32 FEmpresaID = 0;
    bool FAdicionaInfo = false;
    QString NovoProduto(const QString &pCodXml, const TDetCollectionItem &pProd);
};
