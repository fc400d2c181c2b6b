#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "Variant.h"

#include "notafiscal/TOtr_NfeXmlToNotaFiscal.h"

class TOtr_NotaFiscalVerificaListaProdutos;
class TDetCollectionItem;
class TMov_ContaPagar;
class TMov_ContaParcela;

// A supplier's NF-e turned into a purchase (entry) invoice: the document is
// loaded, its recipient must be a company of the database, the supplier and the
// carrier are found or registered, a document imported before is refused, each
// item's exit CFOP becomes the entry CFOP (the operator gives those the table does
// not hold), and the invoice header is filled; the items then go through the
// candidate products screen. Registry rows made on the way commit at once; the
// invoice is written whole or not at all.
class TOtr_NfeXmlToNotaFiscalEmissaoTerceiros : public TOtr_NfeXmlToNotaFiscal {
public:
    using TOtr_NfeXmlToNotaFiscal::TOtr_NfeXmlToNotaFiscal;

    qint32 Execute() override;

    // The entry CFOP for a supplier's exit CFOP: the trade company's own purchase
    // codes, then the first digit turned from exit to entry.
    static QString ConverterCfopEntrada(const QString &pCfop, qint32 pEmpresaID);
    static QString ConverterCfopEntrada(const QString &pCfop, bool pIndustria);

    // The missing-CFOP dialog: the supplier codes in, each one's entry code out.
    // Its result is 1 confirmed, 2 cancelled, anything else "go on unchanged".
    // Installed by the screens' library; unset, the codes stay as they are.
    using TCfopFaltando = std::function<int(const QStringList &pLista, QHash<QString, QString> &pDestinos)>;
    static TCfopFaltando &DialogoCfopFaltando();

    // What the last run found: the company, supplier and carrier (0: none), and the
    // item list it showed. Read by the later steps and the tests.
    qint32 EmpresaID() const { return FEmpresaID; }
    qint32 FornecedorID() const { return FFornecedorID; }
    qint32 TransportadoraID() const { return FTransportadoraID; }
    TOtr_NotaFiscalVerificaListaProdutos *ListaProdutos() const { return FLista; }

    // The operator names the registered product of an item no product matched:
    // its ID, 0 when the import is cancelled. Installed by the screens' library.
    using TEscolherProduto =
        std::function<qint32(const QString &pDescricao, const QString &pCodigo, const QString &pCodigoBarra)>;
    static TEscolherProduto &DialogoProduto();
    // The instalment screen over the payable built from the duplicates: its modal
    // result (3 cancels the duplicates). Unset, the instalments are kept as built.
    using TTelaDuplicatas = std::function<int(TComponent *pDono, TMov_ContaPagar *pConta, TMov_ContaParcela *pParcelas)>;
    static TTelaDuplicatas &TelaDuplicatas();
    // The manifestation details of a DF-e row (company, row ID); filled by the
    // manifestation screens, unset nothing is shown.
    using TMaisInfo = std::function<void(qint32 pEmpresa, qint32 pNsuID)>;
    static TMaisInfo &MaisInfoManifestacao();

    // The CEST row of a code written with or without its points; 0 for none.
    static qint32 GetCestId(const QString &pCest);
    // A 13-digit EAN that is valid and not of internal use (prefix 2).
    static bool EanImportavel(const QString &pCodigo);
    // Per-unit figures of an item: nothing meaningful for a quantity of 0.
    static Variant PorUnidade(double pValor, double pQuantidade);

    // The payable of the document's duplicates, offered to the operator.
    void GerarDuplicatas(qint32 pEmpresa, qint32 pFornecedor, qint32 pPedido);
    // The DF-e rows of the document's key point to the invoice; a document that never
    // came through the distribution gets a row of its own NSU ("P" + 14).
    void VincularNotaFiscalNsu(qint32 pNotaFiscalNfeID);
    // What the generator procedure adds to a generator's value; empty for nothing.
    static QString GetSufixoGerador();
    void ExibirManifestacaoDestinatario();

protected:
    qint32 CadastrarFornecedor();
    qint32 CadastrarTransportadora();
    // The header (up to the items) in FMov_NotaFiscal.
    void PreencherCabecalho(qint32 pNovoPedido);
    void CfopsFaltando();
    void ListarItens();
    // The product of item pItem: the list's barcode, a new product, or the operator's choice.
    qint32 ProdutoDoItem(int pItem);
    // A purchase's registry upkeep: supplier link, NCM, CEST, origin, barcode.
    void AtualizarProduto(qint32 pProduto, const TDetCollectionItem &pDet);
    void ImportarItem(int pItem, qint32 pProduto);
    void ImportarUnidade(const TDetCollectionItem &pDet, qint32 pProduto);
    void ImportarImpostos(const TDetCollectionItem &pDet);
    void ImportarPisCofins(const TDetCollectionItem &pDet);
    void ImportarDetalhes(const TDetCollectionItem &pDet, int &pTipoInformacao);
    void ImportarTotais();
    void ImportarPagamentos();
    // The ST and origin data of a purchase item into the product's (or its grade's) fiscal rows.
    void AtualizarProdutoFiscal(TOtr_NotaFiscalVerificaListaProdutos *pLista, int pItem);
    // What follows the save: order, payables, XML store and DF-e link, file, manifestation.
    void Concluir(qint32 pNota, qint32 pNovoPedido);

private:
    qint32 FEmpresaID = 0;
    qint32 FFornecedorID = 0;
    qint32 FTransportadoraID = 0;
    TOtr_NotaFiscalVerificaListaProdutos *FLista = nullptr;
    // Per document, read once: whether the supplier is in the Simples and the
    // recomputed total matches its vNF.
    bool FFornecedorSimples = false;
    bool FTotalConfere = false;
    qint32 FGrupoFiscal = 0;
};
