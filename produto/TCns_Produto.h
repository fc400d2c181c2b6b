#pragma once
#include "DateUtils.h"
#include <QString>
#include <QStringList>

#include "TBasePesquisaCursor.h"
#include "TBasePesquisaPaginada.h"
#include "TParametrosPesquisa.h"
#include "enums/TFiltraFornPrincipal.h"
#include "enums/TKitProduto.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TProdutoConsultaOrdem.h"
#include "enums/TProdutoEstoque.h"
#include "enums/TProdutoOrigem.h"
#include "enums/TSimNao.h"
#include "enums/TStringFiltro.h"

class TCns_TabelaPreco;

// The paged product search of the product screen: field filters, or keywords in
// groups split by "OU" or ";" ranked by relevance. Every value typed reaches the
// statement as a bound parameter. A filter whose kind is 255 is off.
class TCns_Produto : public TBasePesquisaPaginada {
public:
    explicit TCns_Produto(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr, QObject *pForm = nullptr);

    // The 18 product type texts, by type value.
    static const QStringList &TextosTipo();

    qint32 FID = 0;
    int FFiltroNumerico = 255;  // TNumericoFiltro
    QString FReferencia;
    int FFiltroReferencia = 255;  // TStringFiltro
    QString FDescricao;
    QString FObservacao;
    QString FDescricaoEZelnar;
    QString FCodigoBarras;
    int FFiltroCodBarras = 255;  // TStringFiltro
    int FFiltro = 255;           // TStringFiltro for every text filter
    QString FEanEcommerce;
    TKitProduto FKitProduto = TKtPrdt_Todos;
    int FStatus = 255;
    int FStatusTablet = 255;
    qint32 FFornecedor = 0;
    TFiltraFornPrincipal FFornPrincipal = TFltrFrnPrncpl_Todos;
    QString FNroFabricante;
    qint32 FProdutoSubGrupo = 0;
    qint32 FProdutoGrupo = 0;
    QString FClassFiscal;
    qint32 FMarca = 0;
    qint32 FCor = 0;
    qint32 FTamanho = 0;
    double FPreco = 0;
    QString FProdutoTipo;
    int FTipo = 255;
    int FDiferenteTipo = 255;
    int FTipoRefeicao = 255;
    bool FRestaurante = false;
    bool FFiltraGrade = true;
    TProdutoOrigem FOrigem = PrOr_Todos;
    TProdutoEstoque FEstoque = PrEst_Todos;
    qint32 FEmpresa = 0;
    qint32 FEspecificacao = 0;
    qint32 FBalanca = 0;
    qint32 FCodigoPeso = 0;
    QString FNroSerie;
    TDateTime FDataCad = 0;
    int FStatusProducao = 255;
    int FRevisao = 255;  // TSimNao
    qint32 FNotaID = 0;
    qint32 FPedidoID = 0;
    bool FIgnoraEstUnif = false;
    QString FUtilizaLojaVirtual;
    int FSiteMercadoStatus = 255;
    QString FFiltroPadrao;
    QStringList FChaveConsulta;
    TProdutoConsultaOrdem FOrdem = CnsProOrdem_Descricao;
    qint32 FTabelaPreco = 0;
    QString FAdicionar;  // join text of the calling code, kept by LimpaFiltro

    // The sales configuration's default price table; read from the configuration when unset.
    qint32 FTabelaPrecoVenda = -1;

    qint32 CnsID();
    TCns_TabelaPreco *Cns_TabelaPreco() const { return FCns_TabelaPreco; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // The advanced box's filters, which replace the key words: ID, REFERENCIA, DESCRICAO,
    // CODIGO_BARRAS, CLASS_FISCAL, FORNECEDOR, PRECO (as typed, "1.234,56"), STATUS, ORDEM,
    // TIPO, ORIGEM, FORNECEDOR_PRINCIPAL and the text matches REFERENCIA_TIPO and
    // CODIGO_BARRAS_TIPO.
    void DefinirFiltro(const QString &pFiltro, const QString &pValor) override;
    void AtribuirParametros(TAbsStatement &pStatement) override { FParametros.Atribuir(pStatement); }
    void AfterOpenDtSet() override;

private:
    QString P(const Variant &pValor) { return FParametros.Novo(pValor); }
    // pColuna matched with pTexto by a TStringFiltro kind (255: equality).
    QString Texto(const QString &pColuna, const QString &pTexto, int pTipo);
    QString Relevancia();

    bool FFiltraMedicamento = true;
    TCns_TabelaPreco *FCns_TabelaPreco = nullptr;
    QStringList FColunas;
    TParametrosPesquisa FParametros;
};
