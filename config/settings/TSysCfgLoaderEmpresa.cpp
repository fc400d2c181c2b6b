// The company branch: its tables (column -> field -> reading) and load procedures.
#include "config/TSysCfgLoader.h"

#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Imagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgTabelas.h"
#include "enums/TPedidoDesconto_MultiProd_Tipo.h"

using namespace SysCfgColunas;

namespace {

// ---- the company header, from the companies statement and the company row

using Em = TSysCfgEmpresa;
// Read in LerEmpresa from the companies statement, not from the company row, so
// SQLParametrosEmpresa does not collect these names. A column added here must also be returned by
// SQLEmpresa, while a column added to kLinha reaches its select by itself.
constexpr TColunaCfg<Em> kCabecalho[] = {
    Direto(Texto<&Em::RazaoSocial>("RAZAO_SOCIAL")),
    Direto(Texto<&Em::Fantasia>("FANTASIA")),
    Direto(Texto<&Em::EMail>("E_MAIL")),
    Direto(Texto<&Em::UF>("UF")),
    Direto(Inteiro<&Em::CodigoMunicipio>("CODIGO_MUNICIPIO")),
    Direto(Texto<&Em::CNPJ>("CNPJ_CPF")),
    Direto(Texto<&Em::IE>("INSCRICAO_RG")),
    Direto(Nulo255<&Em::RegimeApuracaoICMS>("REGIME_APURACAO_ICMS")),
    Direto(Nulo255<&Em::CRT>("CRT")),
    Direto(Codigo<&Em::RegimeISS>("REGISTRO_TRIB_ISSQN")),
    Direto(Texto<&Em::SuframaInscricao>("INSCRICAO_SUFRAMA")),
    Direto(Texto<&Em::MunicipioInscricao>("INSCRICAO_MUNICIPAL")),
};

// Each flag that reads "S" adds its line of business, in the enumeration's order.
const char *const kRamosAtividade[] = {
    "CHK_VAREJO", "CHK_ATACADO", "CHK_INDUSTRIAL", "CHK_PRESTADOR_SERVICO",
    "CHK_IMPORTADOR", "CHK_EXPORTADOR", "CHK_DESPOSITO_FECHADO",
};

// Read in LerEmpresa right after kCabecalho, but from the company row. SQLParametrosEmpresa asks
// for each of these names as IMP.<name>, so they must exist in PARAMETROS_IMPRESSO.
// NFSE_INCENTIVADOR_CULTURAL also feeds kFiscal, there through Flag instead of SimNao, so a change
// of that column touches two fields.
constexpr TColunaCfg<Em> kLinha[] = {
    Direto(Codigo<&Em::NfseRegimeEspecial>("NFSE_REGIME_ESPECIAL")),
    Direto(SimNao<&Em::IncentivadorCultural>("NFSE_INCENTIVADOR_CULTURAL")),
    Direto(Codigo<&Em::LayoutPDV>("MODELO_LAYOUT_PDV")),
    Direto(Flag<&Em::ForcarTemaParametros>("FORCAR_TEMA_PARAMETROS")),
};

// ---- fiscal documents, from the company row

using Fs = TSysCfgEmpresaFiscal;
// The two C_ names are aliases of CADASTRO_FISCAL columns, not columns of PARAMETROS_IMPRESSO.
// SQLParametrosEmpresa takes them out of the generated list and adds them back by hand:
// C_FK_CONTABILISTA comes from C.FK_CONTABILISTA. Renaming one here means renaming it in that
// removal list and in the select text as well.
constexpr TColunaCfg<Fs> kFiscal[] = {
    Inteiro<&Fs::ContabilistaId>("C_FK_CONTABILISTA"),
    Inteiro<&Fs::ProdutoGrupoFiscal>("C_FK_PRODUTO_FISCAL_GRUPO"),
    Inteiro<&Fs::EmpresaFatura>("FK_EMPRESA_FATURA"),
    Flag<&Fs::IncentivadorCultural>("NFSE_INCENTIVADOR_CULTURAL"),
    Texto<&Fs::NFPUsername>("NFP_WEBSERVICE_USER"),
    Texto<&Fs::NFPPassword>("NFP_WEBSERVICE_PASSWORD"),
    Inteiro<&Fs::NFPUserType>("NFP_WEBSERVICE_TYPE"),
};

using Nf = TSysCfgEmpresaFiscalNotaFiscal;
// Serves twice through SysCfgTabelas::EmpresaNotaFiscal: its names go into the select of the
// company row, and LoadNotaFiscalEmpresa reads the same names back. One new line here is therefore
// enough to load one more column of PARAMETROS_IMPRESSO.
constexpr TColunaCfg<Nf> kNotaFiscal[] = {
    Texto<&Nf::Serie>("NOTA_FISCAL_SERIE"),
    Inteiro<&Nf::LayoutId>("FK_NOTA_FISCAL_LAYOUT"),
    Inteiro<&Nf::MercadoriaQtdeMax>("NOTA_FISCAL_QTDE_ITEM"),
    Inteiro<&Nf::ServicoQtdeMax>("NOTA_FISCAL_QTDE_SERVICO"),
    Codigo<&Nf::EnderecoEntrega>("NOTA_FISCAL_ENDERECO_ENTREGA"),
    Codigo<&Nf::QuebraNotaAuto>("QUEBRA_AUTO_NOTA_FISCAL"),
};

using Sat = TSysCfgEmpresaFiscalSAT;
// The authorization key goes through Segredo, as do the tokens and the DUIMP secret in the tables
// below. Keep that reader when the line moves, since Texto would read the column in another way.
constexpr TColunaCfg<Sat> kSAT[] = {
    Segredo<&Sat::ChaveAutorizacao>("SAT_CHAVE_AUTORIZACAO"),
    Codigo<&Sat::ModeloLayout>("SAT_MODO_LAYOUT"),
};

using Ne = TSysCfgEmpresaFiscalNFe;
// Ambiente and DanfeFormato use Nulo255 while the other codes use Codigo. The two readers are not
// interchangeable, so a new code column needs a deliberate choice between them.
constexpr TColunaCfg<Ne> kNFe[] = {
    Texto<&Ne::RepositorioDiretorio>("NFE_DIRETORIO_REPOSITORIO"),
    Texto<&Ne::LogotipoPath>("NFE_DIRETORIO_LOGO_EMPRESA"),
    Nulo255<&Ne::Ambiente>("NFE_AMBIENTE"),
    Nulo255<&Ne::DanfeFormato>("NFE_FORMATO_IMPRESSAO_DANFE"),
    Inteiro<&Ne::EmailEnvioId>("FK_EMAIL_NFE"),
    Flag<&Ne::PedidoNumeroImprimir>("NFE_PEDIDO_NUMERO_IMPRIMIR"),
    Flag<&Ne::UtilizaGNREOnline>("UTILIZA_GNRE_ONLINE"),
    Flag<&Ne::UtilizaGNREOnlineDifal>("UTILIZA_GNRE_ONLINE_DIFAL"),
    Flag<&Ne::UtilizaGNREOnlineFCP>("UTILIZA_GNRE_ONLINE_FCP"),
    // The same for every company: the value of PARAMETROS, carried on the company row.
    Codigo<&Ne::ProdutoCodigo>("NFE_PRODUTO_CODIGO"),
    Codigo<&Ne::FormaEmissaoPadrao>("NFE_FORMA_EMISSAO"),
    Codigo<&Ne::GNRELayout>("GNRE_LAYOUT"),
    Codigo<&Ne::FinalidadePadrao>("NFE_OPERACAO_FINALIDADE_PADRAO"),
    Codigo<&Ne::PresencaPadrao>("NFE_INDICACAO_PRESSENCA_PADRAO"),
    Codigo<&Ne::NFeVersao>("NFE_VERSAO"),
    Flag<&Ne::ImprimeDanfeImp>("IMPRIME_DANFE_IMPORTACAO"),
    Codigo<&Ne::ModeloLayoutDanfe>("MODELO_LAYOUT_DANFE"),
    Texto<&Ne::CodigoCSRT>("NFE_CODIGO_CSRT"),
    Codigo<&Ne::DuimpTipo>("DUIMP_TIPO"),
    Texto<&Ne::DuimpClientId>("DUIMP_CLIENTID"),
    Segredo<&Ne::DuimpClientSecret>("DUIMP_SECRET"),
};

using Nc = TSysCfgEmpresaFiscalNFCe;
// Column prefixes are not uniform here: IDENTIFICADO_CSC and ID_TOKEN carry no NFCE_, so a search
// by prefix misses them. ImprimeDescontoItem is kept as text, not turned into a flag like
// ImprimeDanfeImp of kNFe.
constexpr TColunaCfg<Nc> kNFCe[] = {
    Texto<&Nc::IdentificacaoCSC>("IDENTIFICADO_CSC"),
    Segredo<&Nc::IdToken>("ID_TOKEN"),
    Codigo<&Nc::DanfeFormato>("NFCE_MODELO_DANFE"),
    Codigo<&Nc::NFCeVersao>("NFCE_VERSAO"),
    Codigo<&Nc::PresencaPadrao>("NFCE_INDICACAO_PRESSENCA_PADRAO"),
    Codigo<&Nc::FormaEmissaoPadrao>("NFCE_FORMA_EMISSAO"),
    Texto<&Nc::RepositorioDiretorio>("NFCE_DIRETORIO_REPOSITORIO"),
    Nulo255<&Nc::Ambiente>("NFCE_AMBIENTE"),
    Inteiro<&Nc::EmailEnvioId>("FK_EMAIL_NFCE"),
    Texto<&Nc::ImprimeDescontoItem>("NFCE_IMP_DESCONTO_ITEM"),
};

using Ns = TSysCfgEmpresaFiscalServico;
// The order type for service invoices is an id, read as an integer; the sending mode is a code,
// read through Codigo. The same split holds in the tables around it: FK_ columns through Inteiro,
// enumerated choices through Codigo or Nulo255.
constexpr TColunaCfg<Ns> kNFSE[] = {
    Inteiro<&Ns::TipoPedidoID>("FK_TIPO_PEDIDO_NFSE"),
    Codigo<&Ns::TipoEnvioNFSE>("TIPO_ENVIO_NFSE"),
};

using Md = TSysCfgEmpresaFiscalMDFe;
// Ambiente is read through Codigo here, unlike the NFe and NFCe tables, which use Nulo255 for the
// column of the same purpose. Code that compares the three environments must allow for that
// difference.
constexpr TColunaCfg<Md> kMDFe[] = {
    Texto<&Md::RepositorioDiretorio>("MDFE_DIRETORIO_REPOSITORIO"),
    Inteiro<&Md::EmailEnvioId>("FK_EMAIL_MDFE"),
    Codigo<&Md::TipoEmitente>("MDFE_TIPO_EMITENTE_PADRAO"),
    Codigo<&Md::TipoTransportador>("MDFE_TIPO_TRANSPORTADOR_PADRAO"),
    Codigo<&Md::Ambiente>("MDFE_AMBIENTE"),
    Codigo<&Md::MDFeVersao>("MDFE_VERSAO"),
    Codigo<&Md::DAMDFEFormato>("MDFE_FORMATO_IMPRESSAO_DAMDFE"),
    Codigo<&Md::FormaEmissaoPadrao>("MDFE_FORMA_EMISSAO"),
};

// The SPED queries: codes through the readers, texts straight from the field.
using Sp = TSysCfgEmpresaSPED;
// Not part of the company row. LoadSPEDEmpresa selects these eight columns by hand from
// CADASTRO_FISCAL, so a new line here also needs its name in that statement.
constexpr TColunaCfg<Sp> kSPED[] = {
    Codigo<&Sp::IndSituacaoEspecial>("SITUACAO_ESPECIAL_INDICADOR"),
    Codigo<&Sp::IndNaturezaPessoaJuridica>("NATUREZA_JURIDICA_INDICADOR"),
    Codigo<&Sp::TipoAtividade>("TIPO_ATIVIDADE"),
    Codigo<&Sp::PeriodoApuracaoIPI>("IPI_PERIODO_APURACAO"),
    Codigo<&Sp::Perfil>("PERFIL"),
    Codigo<&Sp::TipoCodigoProduto>("TIPO_COD_PRODUTO_SPED"),
    Direto(Texto<&Sp::GuiaCodigoReceita>("CODIGO_RECEITA")),
    Direto(Texto<&Sp::ContaContabilInventario>("CONTA_CONTABIL_INVENTARIO")),
};

using Spc = TSysCfgEmpresaSPEDPC;
// Same arrangement as kSPED: the four names are repeated in the select of LoadSPEDPCEmpresa, and
// both places have to change together.
constexpr TColunaCfg<Spc> kSPEDPC[] = {
    Codigo<&Spc::IndIncidenciaTributaria>("INCIDENCIA_TRIBUTARIA"),
    Codigo<&Spc::IndMetodoApropriacaoCredito>("METODO_CREDITO"),
    Codigo<&Spc::IndTipoContribuicaoApurada>("TIPO_CONTRIBUICAO"),
    Codigo<&Spc::IndCriterioEscrituracaoApuracao>("REGIME_ESCRITURACAO"),
};

// ---- printing, from the company row

using IVenda = TSysCfgEmpresaImpressaoVenda;
// Each print table is used in two places: AdicionarColunasImpressao puts its names into the select
// and LerImpressao reads them back into the matching node. A table added to just one of them is
// either fetched for nothing or read without having been selected.
constexpr TColunaCfg<IVenda> kImpVenda[] = {
    Codigo<&IVenda::TipoImpressao>("PEDIDOVENDA_TIPOIMP"),
    Inteiro<&IVenda::Modelo>("PEDIDO_VENDA_MODELO"),
    Inteiro<&IVenda::DinamicoID>("FK_PEDIDOVENDA_DINAMICO"),
    Inteiro<&IVenda::LayoutID>("FK_VENDA_PEDIDO_LAYOUT"),
    Inteiro<&IVenda::LayoutMini>("FK_VENDA_PEDIDO_LAYOUT_MINI"),
};

// Documents with a type, a fixed model, a dynamic report and possibly a layout.
using IMod = TSysCfgEmpresaImpressaoModelo;
// Spells out the three-column shape once. kImpCompra, for example, becomes an array that reads
// PEDIDOCOMPRA_TIPOIMP into TipoImpressao, PEDIDO_COMPRA_MODELO into Modelo and
// FK_PEDIDOCOMPRA_DINAMICO into DinamicoID. LayoutID is left alone by these tables; documents that
// have a layout column are written out in full after the #undef.
#define ZELNAR_IMP_MODELO(pNome, pTipo, pModelo, pDinamico)                                                    \
    constexpr TColunaCfg<IMod> pNome[] = {Codigo<&IMod::TipoImpressao>(pTipo), Inteiro<&IMod::Modelo>(pModelo), \
                                          Inteiro<&IMod::DinamicoID>(pDinamico)}
// The seven tables made by the macro have the same type, so the compiler cannot notice two of them
// being swapped in LerImpressao. The pairing of table and node has to be checked by eye.
ZELNAR_IMP_MODELO(kImpCompra, "PEDIDOCOMPRA_TIPOIMP", "PEDIDO_COMPRA_MODELO", "FK_PEDIDOCOMPRA_DINAMICO");
ZELNAR_IMP_MODELO(kImpMinuta, "MINUTADESPACHO_TIPOIMP", "MINUTA_DESPACHO_MODELO", "FK_MINUTADESPACHO_DINAMICO");
ZELNAR_IMP_MODELO(kImpRepresentacao, "REPRESENTACAO_TIPOIMP", "REPRESENTACAO_FORNECEDOR_MODELO",
                  "FK_REPRESENTACAO_DINAMICO");
ZELNAR_IMP_MODELO(kImpOrdemProducao, "ORDEMPRODUCAO_TIPOIMP", "ORDEM_PRODUCAO_MODELO", "FK_ORDEMPRODUCAO_DINAMICO");
ZELNAR_IMP_MODELO(kImpCompraDevolucao, "COMPRA_DEVOLUCAO_TIPOIMP", "COMPRA_DEVOLUCAO_MODELO",
                  "FK_COMPRA_DEVOLUCAO_DINAMICO");
ZELNAR_IMP_MODELO(kImpDevolucaoVenda, "VENDA_DEVOLUCAO_TIPOIMP", "VENDA_DEVOLUCAO_MODELO",
                  "FK_VENDA_DEVOLUCAO_DINAMICO");
ZELNAR_IMP_MODELO(kImpEtiquetaDanfe, "ETQ_DANFE_SIMPL_TIPOIMP", "ETQ_DANFE_SIMPL_MODELO",
                  "FK_ETQ_DANFE_SIMPL_DINAMICO");
#undef ZELNAR_IMP_MODELO
// Four columns instead of three, which is why this table and the next two do not use the macro:
// they also fill LayoutID of the same node type.
constexpr TColunaCfg<IMod> kImpEntrega[] = {
    Codigo<&IMod::TipoImpressao>("ENTREGA_TIPOIMP"), Inteiro<&IMod::Modelo>("PEDIDO_ENTREGA_MODELO"),
    Inteiro<&IMod::DinamicoID>("FK_ENTREGA_DINAMICO"), Inteiro<&IMod::LayoutID>("FK_ENTREGA_PEDIDO_LAYOUT"),
};
constexpr TColunaCfg<IMod> kImpDuplicata[] = {
    Codigo<&IMod::TipoImpressao>("DUPLICATA_TIPOIMP"), Inteiro<&IMod::Modelo>("DUPLICATA_MODELO"),
    Inteiro<&IMod::DinamicoID>("FK_DUPLICATA_DINAMICO"), Inteiro<&IMod::LayoutID>("FK_DUPLICATA_LAYOUT"),
};
// FK_CONFERENCIA_DINAMICO appears again in kProcConferencia, but there it is read from
// SYS_CONTROLE_PROCESSO. The two settings share a column name, not a value.
constexpr TColunaCfg<IMod> kImpConferencia[] = {
    Codigo<&IMod::TipoImpressao>("CONFERENCIA_TIPOIMP"), Inteiro<&IMod::Modelo>("PEDIDO_CONFERENCIA_MODELO"),
    Inteiro<&IMod::DinamicoID>("FK_CONFERENCIA_DINAMICO"), Inteiro<&IMod::LayoutID>("FK_PEDIDO_CONFERENCIA_LAYOUT"),
};

using ITroca = TSysCfgEmpresaImpressaoValeTroca;
// Has a LayoutMini but no LayoutID, and therefore a node type of its own instead of
// TSysCfgEmpresaImpressaoModelo.
constexpr TColunaCfg<ITroca> kImpValeTroca[] = {
    Codigo<&ITroca::TipoImpressao>("VALETROCA_TIPOIMP"), Inteiro<&ITroca::Modelo>("VALETROCA_MODELO"),
    Inteiro<&ITroca::DinamicoID>("FK_VALETROCA_DINAMICO"), Inteiro<&ITroca::LayoutMini>("FK_VALE_TROCA_LAYOUT_MINI"),
};

using IOrc = TSysCfgEmpresaImpressaoOrcamento;
constexpr TColunaCfg<IOrc> kImpOrcamento[] = {
    Codigo<&IOrc::TipoImpressao>("ORCAMENTO_TIPOIMP"), Inteiro<&IOrc::Modelo>("PEDIDO_ORCAMENTO_MODELO"),
    Inteiro<&IOrc::DinamicoID>("FK_ORCAMENTO_DINAMICO"),
};

using IEnc = TSysCfgEmpresaImpressaoEncomenda;
// No fixed model for this document: the choice lies between the dynamic report, the layout and the
// mini layout. The tables for the auxiliary document, the adjustment and the service order have
// the same four-part shape.
constexpr TColunaCfg<IEnc> kImpEncomenda[] = {
    Codigo<&IEnc::TipoImpressao>("ENCOMENDA_TIPOIMP"), Inteiro<&IEnc::DinamicoID>("FK_PEDIDOENCOMENDA_DINAMICO"),
    Inteiro<&IEnc::LayoutID>("FK_ENCOMENDA_PEDIDO_LAYOUT"), Inteiro<&IEnc::LayoutMini>("FK_ENCOMENDA_PEDIDO_LAYOUT_MINI"),
};

using IDoc = TSysCfgEmpresaImpressaoDocumentoAuxiliar;
// These columns drop the word order of the table above: DOCAUXILIAR comes straight after FK_, with
// no PEDIDO in between. Names are not derived by a rule, so take each one from the database and
// not by analogy.
constexpr TColunaCfg<IDoc> kImpDocumentoAuxiliar[] = {
    Codigo<&IDoc::TipoImpressao>("DOCAUXILIAR_TIPOIMP"), Inteiro<&IDoc::DinamicoID>("FK_DOCAUXILIAR_DINAMICO"),
    Inteiro<&IDoc::LayoutID>("FK_DOCAUXILIAR_LAYOUT"), Inteiro<&IDoc::LayoutMini>("FK_DOCAUXILIAR_LAYOUT_MINI"),
};

using IAj = TSysCfgEmpresaImpressaoAjuste;
constexpr TColunaCfg<IAj> kImpAjuste[] = {
    Codigo<&IAj::TipoImpressao>("AJUSTE_TIPOIMP"), Inteiro<&IAj::DinamicoID>("FK_AJUSTE_DINAMICO"),
    Inteiro<&IAj::LayoutID>("FK_AJUSTE_LAYOUT"), Inteiro<&IAj::LayoutMini>("FK_AJUSTE_LAYOUT_MINI"),
};

using ICob = TSysCfgEmpresaImpressaoCobrancaEletronica;
// Two parallel sets of five report ids follow the type and the grouping: one set of dynamic
// reports and one of HTML layouts, each for charge, due date, both, purchase and payment. A new
// occasion normally needs a line in both sets, for instance FK_COB_ELET_PAG_DINAMICO together with
// FK_COB_ELET_PAG_HTML.
constexpr TColunaCfg<ICob> kImpCobranca[] = {
    Codigo<&ICob::TipoImpressao>("COB_ELET_TIPOIMP"),
    Codigo<&ICob::Agrupamento>("COB_ELET_AGRUPAMENTO"),
    Inteiro<&ICob::LayoutCobrancaID>("FK_COB_ELET_COB_DINAMICO"),
    Inteiro<&ICob::LayoutVencimentoID>("FK_COB_ELET_VENC_DINAMICO"),
    Inteiro<&ICob::LayoutAmbosID>("FK_COB_ELET_AMBOS_DINAMICO"),
    Inteiro<&ICob::LayoutCompraID>("FK_COB_ELET_COMPRA_DINAMICO"),
    Inteiro<&ICob::LayoutPagamentoID>("FK_COB_ELET_PAG_DINAMICO"),
    Inteiro<&ICob::LayoutHTMLCobrancaID>("FK_COB_ELET_COB_HTML"),
    Inteiro<&ICob::LayoutHTMLVencimentoID>("FK_COB_ELET_VENC_HTML"),
    Inteiro<&ICob::LayoutHTMLAmbosID>("FK_COB_ELET_AMBOS_HTML"),
    Inteiro<&ICob::LayoutHTMLCompraID>("FK_COB_ELET_COMPRA_HTML"),
    Inteiro<&ICob::LayoutHTMLPagamentoID>("FK_COB_ELET_PAG_HTML"),
};

using IConf = TSysCfgEmpresaImpressaoConfirmacaoPagamento;
// Nothing here selects a print type; the node holds just the id of the e-mail account and the id
// of the HTML layout.
constexpr TColunaCfg<IConf> kImpConfirmacaoPagamento[] = {
    Inteiro<&IConf::EMailID>("FK_EMAIL_CONF_PGTO"), Inteiro<&IConf::LayoutHtmlID>("FK_CONF_PGTO_HTML"),
};

using IOs = TSysCfgEmpresaImpressaoOrdemServico;
constexpr TColunaCfg<IOs> kImpOrdemServico[] = {
    Codigo<&IOs::TipoImpressao>("ORDEM_SERVICO_TIPOIMP"), Inteiro<&IOs::DinamicoID>("FK_ORDEM_SERVICO_DINAMICO"),
    Inteiro<&IOs::LayoutID>("FK_ORDEM_SERVICO_LAYOUT"), Inteiro<&IOs::LayoutMini>("FK_ORDEM_SERVICO_LAYOUT_MINI"),
};

using IOsAd = TSysCfgEmpresaImpressaoOrdemServicoAdicional;
// The additional part of the service order abbreviates its columns in two ways, OS_ADICIONAL and
// ORDEM_SERVICO_ADIC. Both spellings are needed as they stand, because the names go into the SQL
// unchanged.
constexpr TColunaCfg<IOsAd> kImpOrdemServicoAdicional[] = {
    Codigo<&IOsAd::TipoImpressao>("OS_ADICIONAL_TIPOIMP"),
    Inteiro<&IOsAd::DinamicoID>("FK_ORDEM_SERVICO_ADIC_DINAMICO"),
    Inteiro<&IOsAd::LayoutMini>("FK_OS_ADICIONAL_LAYOUT_MINI"),
};

using IRem = TSysCfgEmpresaImpressaoRemessa;
// Besides the usual four parts, REMESSA_MODELO_FIXO fills Fixo, the counterpart of what other
// documents keep in Modelo.
constexpr TColunaCfg<IRem> kImpRemessa[] = {
    Codigo<&IRem::TipoImpressao>("REMESSA_TIPOIMP"), Inteiro<&IRem::DinamicoID>("FK_PEDIDOREMESSA_DINAMICO"),
    Inteiro<&IRem::LayoutID>("FK_REMESSA_PEDIDO_LAYOUT"), Inteiro<&IRem::LayoutMini>("FK_REMESSA_PEDIDO_LAYOUT_MINI"),
    Inteiro<&IRem::Fixo>("REMESSA_MODELO_FIXO"),
};

using ICar = TSysCfgEmpresaImpressaoCarne;
constexpr TColunaCfg<ICar> kImpCarne[] = {
    Codigo<&ICar::TipoImpressao>("CARNE_TIPOIMP"), Inteiro<&ICar::Modelo>("CARNE_MODELO"),
    Inteiro<&ICar::DinamicoID>("FK_CARNE_DINAMICO"),
};

using ILst = TSysCfgEmpresaImpressaoLista;
// Shares its node type with kImpListaCasamento, so the two tables fit either node as far as the
// compiler is concerned. LerImpressao must keep school with ListaEscolar and wedding with
// ListaCasamento.
constexpr TColunaCfg<ILst> kImpListaEscolar[] = {
    Codigo<&ILst::TipoImpressao>("LISTA_ESCOLAR_TIPOIMP"), Inteiro<&ILst::Modelo>("LISTA_ESCOLAR_MODELO"),
    Inteiro<&ILst::DinamicoID>("FK_LISTA_ESCOLAR_DINAMICO"), Inteiro<&ILst::LayoutID>("FK_LISTA_ESCOLAR_LAYOUT"),
};
constexpr TColunaCfg<ILst> kImpListaCasamento[] = {
    Codigo<&ILst::TipoImpressao>("LISTA_CASAMENTO_TIPOIMP"), Inteiro<&ILst::Modelo>("LISTA_CASAMENTO_MODELO"),
    Inteiro<&ILst::DinamicoID>("FK_LISTA_CASAMENTO_DINAMICO"), Inteiro<&ILst::LayoutID>("FK_LISTA_CASAMENTO_LAYOUT"),
};

using ICoz = TSysCfgEmpresaImpressaoCozinha;
// The layout column is FK_COMANDA_LAYOUT, without the COZINHA prefix of its neighbours, and
// cancellations have a dynamic report of their own in DinamicoCancID.
constexpr TColunaCfg<ICoz> kImpCozinha[] = {
    Codigo<&ICoz::TipoImpressao>("COZINHA_TIPOIMP"), Inteiro<&ICoz::DinamicoID>("FK_COZINHA_DINAMICO"),
    Inteiro<&ICoz::LayoutID>("FK_COMANDA_LAYOUT"), Codigo<&ICoz::UtilizaImpPrato>("UTILIZA_IMPRESSAO_PRATO"),
    Inteiro<&ICoz::DinamicoCancID>("FK_COZINHA_CANC_DINAMICO"),
};

using ICsg = TSysCfgEmpresaImpressaoConsignacaoMovimento;
// A table of one line, kept as a table so that both the select and the reading go through the same
// two calls as for the other documents.
constexpr TColunaCfg<ICsg> kImpConsignacao[] = {Inteiro<&ICsg::DinamicoID>("FK_CONSIGNACAO_MOV_DINAMICO")};

using IFrt = TSysCfgEmpresaImpressaoFrete;
constexpr TColunaCfg<IFrt> kImpFrete[] = {Inteiro<&IFrt::DinamicoSCID>("FK_FRETE_DINAMICO_SC")};

using ICmd = TSysCfgEmpresaImpressaoComodato;
// The column without a suffix belongs to DinamicoPJID and the one ending in _PF to DinamicoPFID,
// so the unmarked column is not a default for both.
constexpr TColunaCfg<ICmd> kImpComodato[] = {
    Inteiro<&ICmd::DinamicoPJID>("FK_COMODATO_MOV_DINAMICO"), Inteiro<&ICmd::DinamicoPFID>("FK_COMODATO_MOV_DINAMICO_PF"),
};

using ICat = TSysCfgEmpresaImpressaoCatalogo;
constexpr TColunaCfg<ICat> kImpCatalogo[] = {
    Codigo<&ICat::TipoImpressao>("CATALOGO_TIPOIMP"), Inteiro<&ICat::Modelo>("CATALOGO_MODELO"),
    Inteiro<&ICat::DinamicoID>("FK_CATALOGO_DINAMICO"),
};

using ICp = TSysCfgEmpresaImpressaoConferenciaPedido;
// ModeloSimplificado is an integer model number although its column name ends in LAYOUT_TIPO, so
// it goes through Inteiro and not through Codigo.
constexpr TColunaCfg<ICp> kImpConferenciaPedido[] = {
    Inteiro<&ICp::DinamicoID>("FK_CONF_ANALIT_DINAMICO"), Inteiro<&ICp::ModeloSimplificado>("CONF_RESUM_LAYOUT_TIPO"),
};

using ITpl = TSysCfgEmpresaImpressaoTemplateEmail;
constexpr TColunaCfg<ITpl> kImpTemplateEmail[] = {
    Inteiro<&ITpl::NFe>("FK_EMAIL_TEMPL_NFE"), Inteiro<&ITpl::NFe_Boleto>("FK_EMAIL_TEMPL_NFE_BOLETO"),
};

// ---- sale process: the steps straight from their fields, the print and
// channel settings of SYS_CONTROLE_PROCESSO from the last row

using Pv = TProcessosVendaOrdem;
// Fills one TProcessosVendaOrdem for each row of the query in LoadProcessoVendaEmpresa. The three
// default situations go through Valor while ORDEM goes through Inteiro; keep that difference when
// adding a situation column.
constexpr TColunaCfg<Pv> kProcessoItem[] = {
    Direto(Codigo<&Pv::Tipo>("TIPO")),
    Direto(Codigo<&Pv::Utiliza>("UTILIZA")),
    Direto(Inteiro<&Pv::Ordem>("ORDEM")),
    Direto(Valor<&Pv::StatusPadraoInicio>("FK_SITUACAO_PADRAO_INICIO")),
    Direto(Valor<&Pv::StatusPadraoSucesso>("FK_SITUACAO_PADRAO_SUCESSO")),
    Direto(Valor<&Pv::StatusPadraoErro>("FK_SITUACAO_PADRAO_ERRO")),
    Direto(Codigo<&Pv::TipoSeparacao>("TIPO_SEPARACAO")),
    Direto(Codigo<&Pv::TipoImprNFe>("CONF_IMPR_NOTA")),
    Direto(Codigo<&Pv::TipoImprETQ>("CONF_IMPR_ETQ_FRETE")),
};

using PSep = TSysCfgEmpresaProcessoImpSeparacao;
// This table and the ones after it, down to kProcCanais, are read from the joined row of
// LoadProcessoVendaEmpresa. They need no entry in a select list, since that statement asks for
// scp.* as a whole.
constexpr TColunaCfg<PSep> kProcSeparacao[] = {
    Direto(Codigo<&PSep::TipoImpressao>("SEPARACAO_TIPOIMP")),
    Inteiro<&PSep::LayoutID>("FK_SEPARACAO_LAYOUT"),
    Inteiro<&PSep::DinamicoID>("FK_SEPARACAO_DINAMICO"),
};
using PDev = TSysCfgEmpresaProcessoImpConfDevolucao;
constexpr TColunaCfg<PDev> kProcConfDevolucao[] = {
    Direto(Codigo<&PDev::TipoImpressao>("CONFDEVOLUCAO_TIPOIMP")),
    Inteiro<&PDev::LayoutID>("FK_CONFDEVOLUCAO_LAYOUT"),
    Inteiro<&PDev::DinamicoID>("FK_CONFDEVOLUCAO_DINAMICO"),
};
using PConf = TSysCfgEmpresaProcessoImpConferencia;
constexpr TColunaCfg<PConf> kProcConferencia[] = {Inteiro<&PConf::DinamicoID>("FK_CONFERENCIA_DINAMICO")};
using PEntDev = TSysCfgEmpresaProcessoImpConfEntregaDevolucao;
constexpr TColunaCfg<PEntDev> kProcConfEntregaDevolucao[] = {
    Direto(Codigo<&PEntDev::TipoImpressao>("CONFENTDEVOLUCAO_TIPOIMP")),
    Inteiro<&PEntDev::LayoutID>("FK_CONFENTREGADEV_LAYOUT"),
    Inteiro<&PEntDev::DinamicoID>("FK_CONFENTREGADEV_DINAMICO"),
};
using PEnt = TSysCfgEmpresaProcessoImpConfEntrega;
constexpr TColunaCfg<PEnt> kProcConfEntrega[] = {Inteiro<&PEnt::DinamicoID>("FK_CONFENTREGA_DINAMICO")};
using PVen = TSysCfgEmpresaProcessoVenda;
// These four pass true as a second argument, which the other Flag entries of the tables do not.
// They are written into the process node itself, not into its Impressao part.
constexpr TColunaCfg<PVen> kProcCanais[] = {
    Flag<&PVen::ControlaERP>("CHK_ERP", true),
    Flag<&PVen::ControlaCaixa>("CHK_CAIXA", true),
    Flag<&PVen::ControlaMobile>("CHK_MOBILE", true),
    Flag<&PVen::ControlaECommerce>("CHK_ECOMMERCE", true),
};

// ---- sales, stock, integrations: from the company row

using Vd = TSysCfgEmpresaVenda;
// Covers just the columns of the company row. The campaigns of the same node, Descontos, come from
// a second query in LoadVendaEmpresa.
constexpr TColunaCfg<Vd> kVenda[] = {
    Inteiro<&Vd::PedidoQtdeMaxItens>("VENDA_PEDIDO_QTDE_ITEM"),
    Codigo<&Vd::VendaSemEstoque>("PDV_VENDA_SEM_ESTOQUE"),
    Codigo<&Vd::ControlaProcessoVenda>("CONTROLA_PROCESSO_VENDA"),
    Flag<&Vd::PermiteImprPed>("PERMITE_IMPRESSAO_PEDIDO"),
};

// Multi-product campaigns and their items, straight from their fields.
using Mp = TPedidoDesconto_MultiProd_Main;
// The column names are those of PEDIDO_DESCONTO, delivered by PD.*. The start and end dates are
// read through Decimal and so are held as numbers; both are null in the database for a campaign
// without a period. A field added here should also be added to MesmaCampanha, or two campaigns
// differing just in it would count as equal.
constexpr TColunaCfg<Mp> kCampanha[] = {
    Direto(Inteiro<&Mp::ID>("ID")),
    Direto(Codigo<&Mp::TIPO>("TIPO")),
    Direto(Inteiro<&Mp::LIMITE_POR_PEDIDO>("LIMITE_POR_PEDIDO")),
    Direto(Decimal<&Mp::DATA_INICIAL>("DATA_INICIO")),
    Direto(Decimal<&Mp::DATA_FINAL>("DATA_FINAL")),
    Direto(Decimal<&Mp::QUANTIDADE>("MULTI_QUANTIDADE")),
    Direto(Decimal<&Mp::QUANTIDADE_PAGAR>("MULTI_QUANTIDADE_PAGAR")),
    Direto(Decimal<&Mp::QUANTIDADE_BRINDE>("MULTI_QUANTIDADE_BRINDE")),
    Direto(Decimal<&Mp::VALOR_FIXO>("MULTI_VALOR_FIXO")),
    Direto(Decimal<&Mp::DESCONTO_FIXO>("MULTI_DESCONTO_FIXO")),
    Direto(Decimal<&Mp::DESCONTO_VARIAVEL>("MULTI_DESCONTO_VARIAVEL")),
    Direto(Inteiro<&Mp::FK_PRODUTO_BRINDE>("FK_PRODUTO_BRINDE")),
};
using MpProd = TPedidoDesconto_MultiProd_Produto;
// Both names are aliases made by the item query, not plain columns. PRODUTO_ID is 0 when the item
// points to no existing product, and PRODUTO_DESC then carries the item's own description.
constexpr TColunaCfg<MpProd> kCampanhaItem[] = {
    Direto(Inteiro<&MpProd::PRODUTO_ID>("PRODUTO_ID")),
    Direto(Texto<&MpProd::PRODUTO>("PRODUTO_DESC")),
};

using Es = TSysCfgEmpresaEstoque;
// Order types that move stock on their own: one pair for assembling a kit (entry and exit) and one
// for production, finished goods in and raw material out. The suffixes _ENT and _SAI tell the
// direction.
constexpr TColunaCfg<Es> kEstoque[] = {
    Inteiro<&Es::EntradaMontagemKit>("FK_TIPO_PEDIDO_KIT_ENT"),
    Inteiro<&Es::SaidaMontagemKit>("FK_TIPO_PEDIDO_KIT_SAI"),
    Inteiro<&Es::EntradaProdutoAcabado>("FK_TIPO_PEDIDO_PRO_ACAB_ENT"),
    Inteiro<&Es::SaidaMateriaPrima>("FK_TIPO_PEDIDO_MAT_PRIMA_SAI"),
};

using If = TSysCfgEmpresaIFood;
// Mixed prefixes again: the payment type and the default product are foreign keys that end in
// _IFOOD, the rest start with IFOOD_.
constexpr TColunaCfg<If> kIFood[] = {
    Texto<&If::RestauranteUUID>("IFOOD_RESTAURANTE_UUID"),
    Inteiro<&If::MaximoSaboresPizza>("IFOOD_PIZZA_SABORES_MAX"),
    Inteiro<&If::TipoPagamento>("FK_TIPO_PAGAMENTO_IFOOD"),
    Codigo<&If::ModoIntegracaoProd>("IFOOD_ENVIO_RECEBIMENTO"),
    Inteiro<&If::ProdutoPadrao>("FK_PRODUTO_IFOOD"),
    Codigo<&If::TipoCategoria>("IFOOD_TIPO_CATEGORIA"),
    Codigo<&If::TaxaIfoodTipo>("IFOOD_TAXA_TIPO"),
};

using Sm = TSysCfgEmpresaSiteMercado;
// The spelling SITEMERCADO_CLIENTSECRT is the column's real name as the select uses it; correcting
// it here would ask the database for another column. Usuario holds the client id, while
// UsuarioPadrao is the id of a user of the system.
constexpr TColunaCfg<Sm> kSiteMercado[] = {
    Flag<&Sm::Utiliza>("SITEMERCADO_UTILIZA"),
    Texto<&Sm::LojaID>("SITEMERCADO_IDLOJA"),
    Texto<&Sm::Usuario>("SITEMERCADO_CLIENTID"),
    Texto<&Sm::Senha>("SITEMERCADO_CLIENTSECRT"),
    Inteiro<&Sm::TabelaPreco>("FK_SITEMERCADO_PRCPROMO"),
    Inteiro<&Sm::TabelaPrecoAtac>("FK_SITEMERCADO_PRCATAC"),
    Inteiro<&Sm::TipoPedido>("FK_SITEMERCADO_TPPEDIDO"),
    Inteiro<&Sm::UsuarioPadrao>("FK_SITEMERCADO_USUARIO"),
    Inteiro<&Sm::Situacao>("FK_SITEMERCADO_SITUA"),
};

using Wp = TSysCfgEmpresaWhatsApp;
// One configuration id and one template id per kind of document. EmailConfig is also an id, taken
// from the column FK_WP_TEMPLATE_MAIL.
constexpr TColunaCfg<Wp> kWhatsApp[] = {
    Inteiro<&Wp::Configuracao>("FK_WP_CONFIG"),
    Inteiro<&Wp::TemplateNFCe>("FK_WP_TEMPLATE_NFCE"),
    Inteiro<&Wp::TemplateSAT>("FK_WP_TEMPLATE_SAT"),
    Inteiro<&Wp::TemplateMFE>("FK_WP_TEMPLATE_MFE"),
    Inteiro<&Wp::TemplatePS>("FK_WP_TEMPLATE_PS"),
    Inteiro<&Wp::TemplateFatura>("FK_WP_TEMPLATE_FATURA"),
    Inteiro<&Wp::EmailConfig>("FK_WP_TEMPLATE_MAIL"),
};

// ---- freight: own queries

using Fr = TSysCfgEmpresaFrete;
// The five names are repeated in the select of LoadFrete, which does not use SQLTransportador
// because these settings sit on PARAMETROS_FRETE itself and not on a carrier's row.
constexpr TColunaCfg<Fr> kFrete[] = {
    Codigo<&Fr::Simulacao>("FRETE_SIMULACAO"),
    Codigo<&Fr::Geracao>("FRETE_GERACAO"),
    Codigo<&Fr::TipoConsulta>("TIPO_CONSULTA"),
    Codigo<&Fr::InserirTransportadora>("INSERE_TRANSPORTADORA"),
    Codigo<&Fr::FinalizaComSimulacao>("FRETE_FINALIZA_COM_SIMULACAO"),
};

using Sg = TSysCfgEmpresaFreteSigep;
// Five entries name the class a second time. In C++ a pointer to an inherited member has the type
// of the base class, so for a field that comes from a base the table's own class has to be spelled
// out to get an entry of the right type. ID, FK_PARAMETROS_FRETE and STATUS are supplied by
// SQLTransportador; the remaining columns must be listed in LoadFreteSigep.
constexpr TColunaCfg<Sg> kSigep[] = {
    Direto(Inteiro<&Sg::ID, Sg>("ID")),
    Direto(Inteiro<&Sg::FkEmpConfig, Sg>("FK_PARAMETROS_FRETE")),
    Direto(Codigo<&Sg::Status, Sg>("STATUS")),
    Direto(Texto<&Sg::Usuario, Sg>("USUARIO")),
    Direto(Segredo<&Sg::Senha, Sg>("SENHA")),
    Direto(Codigo<&Sg::TipoImpressao>("SIGEP_TIPOIMP")),
    Inteiro<&Sg::DinamicoID>("FK_SIGEP_IMP_DINAMICO"),
    Direto(Codigo<&Sg::DeclaraConteudo>("SIGEP_DECL_CONTEUDO")),
};

using Ip = TSysCfgEmpresaFreteIntelipost;
// User and password go to the same fields as in kSigep, but from columns with an _INTELIPOST
// suffix. Each carrier has its own columns in the one table PARAMETROS_FRETE_TRANSP, so copying
// the Sigep names would read the wrong ones.
constexpr TColunaCfg<Ip> kIntelipost[] = {
    Direto(Inteiro<&Ip::ID, Ip>("ID")),
    Direto(Inteiro<&Ip::FkEmpConfig, Ip>("FK_PARAMETROS_FRETE")),
    Direto(Codigo<&Ip::Status, Ip>("STATUS")),
    Direto(Texto<&Ip::Usuario, Ip>("USUARIO_INTELIPOST")),
    Direto(Segredo<&Ip::Senha, Ip>("SENHA_INTELIPOST")),
    Direto(Segredo<&Ip::API_KEY>("API_KEY_INTELIPOST")),
    Direto(Decimal<&Ip::ValorAdicional>("VALOR_ADICIONAL")),
    Direto(Inteiro<&Ip::DiaAdicional>("DIA_ADICIONAL")),
};

using Dl = TSysCfgEmpresaFreteDLog;
// No password column: DLog works with a login, a client code and a token, and the Senha field is
// left untouched by this table.
constexpr TColunaCfg<Dl> kDLog[] = {
    Direto(Inteiro<&Dl::ID, Dl>("ID")),
    Direto(Inteiro<&Dl::FkEmpConfig, Dl>("FK_PARAMETROS_FRETE")),
    Direto(Codigo<&Dl::Status, Dl>("STATUS")),
    Direto(Texto<&Dl::Usuario, Dl>("LOGIN_DLOG")),
    Direto(Inteiro<&Dl::CliCod>("COD_CLI_DLOG")),
    Direto(Segredo<&Dl::Token>("TOKEN_DLOG")),
    Direto(Codigo<&Dl::Ambiente>("AMBIENTE_DLOG")),
};

using Ms = TSysCfgEmpresaMensalidade;
// Read from PARAMETROS_IMP_RECORRENCIA by LoadMensalidadeEmpresa, whose select repeats the seven
// names. FK_EMAIL is the account to send from and has a meaning only beside the ENVIAR_EMAIL flag.
constexpr TColunaCfg<Ms> kMensalidade[] = {
    Flag<&Ms::GerarNFSE>("GERAR_NFSE"),
    Flag<&Ms::GerarBoleto>("GERAR_BOLETO"),
    Flag<&Ms::GerarPedido>("GERAR_PEDIDO"),
    Flag<&Ms::EnviarEmail>("ENVIAR_EMAIL"),
    Inteiro<&Ms::ConfigEmail>("FK_EMAIL"),
    Flag<&Ms::EnviarFatura>("ENVIAR_FATURA"),
    Inteiro<&Ms::LayoutFatura>("FK_FATURA_DINAMICA"),
};

// One carrier integration of the company, by carrier code.
QString SQLTransportador(const QString &pColunas)
{
    // The common columns end in a comma and pColunas is set directly before "from". The caller
    // must therefore pass at least one column and no trailing comma; an empty text would give
    // "PFT.STATUS, from" and a syntax error. The carrier's columns need the prefix PFT, and both
    // parameters, TIPO_FRETE and FK_EMPRESA, must be supplied.
    return QStringLiteral("select\r  PF.FK_EMPRESA,\r  PFT.ID,\r  PFT.FK_PARAMETROS_FRETE,\r  PFT.STATUS,\r  ") + pColunas
        + QStringLiteral("\rfrom PARAMETROS_FRETE PF\r"
                         "inner join PARAMETROS_FRETE_TRANSP PFT on (PF.ID = PFT.FK_PARAMETROS_FRETE)\r"
                         "where PFT.TIPO = :TIPO_FRETE AND PF.FK_EMPRESA = :FK_EMPRESA");
}

// Full equality of two campaigns, used by LoadVendaEmpresa to drop a campaign it has already
// collected. ID is one of the compared fields, so two campaigns with the same conditions but
// different ids both stay. Numbers are compared exactly, without a tolerance, which fits values
// that come from the same columns.
bool MesmaCampanha(const TPedidoDesconto_MultiProd_Main &A, const TPedidoDesconto_MultiProd_Main &B)
{
    // Compares position by position, so order counts: products 10, 20 and products 20, 10 are
    // different lists.
    const auto lMesmosProdutos = [](const QList<TPedidoDesconto_MultiProd_Produto> &X,
                                    const QList<TPedidoDesconto_MultiProd_Produto> &Y) {
        // Has to come first: the loop runs over X and uses the same index on Y, which would go
        // past the end of a shorter Y. Two empty lists pass it and are equal.
        if (X.size() != Y.size())
            return false;
        for (qsizetype i = 0; i < X.size(); ++i)
            if (X[i].PRODUTO_ID != Y[i].PRODUTO_ID || X[i].PRODUTO != Y[i].PRODUTO)
                return false;
        return true;
    };
    // The plain fields come before the lists because && stops at the first difference; the
    // products are walked just for campaigns that already match in everything else.
    return A.ID == B.ID && A.LIMITE_POR_PEDIDO == B.LIMITE_POR_PEDIDO && A.TIPO == B.TIPO
        && A.DATA_INICIAL == B.DATA_INICIAL && A.DATA_FINAL == B.DATA_FINAL && A.QUANTIDADE == B.QUANTIDADE
        && A.QUANTIDADE_PAGAR == B.QUANTIDADE_PAGAR && A.QUANTIDADE_BRINDE == B.QUANTIDADE_BRINDE
        && A.VALOR_FIXO == B.VALOR_FIXO && A.DESCONTO_FIXO == B.DESCONTO_FIXO
        && A.DESCONTO_VARIAVEL == B.DESCONTO_VARIAVEL && A.DESCONTO_ACIMADEX == B.DESCONTO_ACIMADEX
        && A.FK_PRODUTO_BRINDE == B.FK_PRODUTO_BRINDE && lMesmosProdutos(A.PRODUTOS, B.PRODUTOS)
        && lMesmosProdutos(A.BRINDES, B.BRINDES);
}

}  // namespace

// The arrays live in the unnamed namespace and cannot be named from elsewhere; these members are
// how other units reach them. Being constexpr, the arrays are ready before dynamic initialization
// starts, so wrapping them here does not depend on the order in which units are initialized.
const TTabelaCfg<TSysCfgEmpresa> SysCfgTabelas::EmpresaCabecalho = kCabecalho;
// From here to EmpresaWhatsApp, each table is also walked by SQLParametrosEmpresa. A new member of
// this group needs three things: its definition here, its AdicionarColunas call there and a load
// procedure that reads it.
const TTabelaCfg<TSysCfgEmpresa> SysCfgTabelas::EmpresaLinha = kLinha;
const TTabelaCfg<TSysCfgEmpresaFiscal> SysCfgTabelas::EmpresaFiscal = kFiscal;
const TTabelaCfg<TSysCfgEmpresaFiscalNotaFiscal> SysCfgTabelas::EmpresaNotaFiscal = kNotaFiscal;
const TTabelaCfg<TSysCfgEmpresaFiscalSAT> SysCfgTabelas::EmpresaSAT = kSAT;
const TTabelaCfg<TSysCfgEmpresaFiscalNFe> SysCfgTabelas::EmpresaNFe = kNFe;
const TTabelaCfg<TSysCfgEmpresaFiscalNFCe> SysCfgTabelas::EmpresaNFCe = kNFCe;
const TTabelaCfg<TSysCfgEmpresaFiscalServico> SysCfgTabelas::EmpresaNFSE = kNFSE;
const TTabelaCfg<TSysCfgEmpresaFiscalMDFe> SysCfgTabelas::EmpresaMDFe = kMDFe;
const TTabelaCfg<TSysCfgEmpresaVenda> SysCfgTabelas::EmpresaVenda = kVenda;
const TTabelaCfg<TSysCfgEmpresaEstoque> SysCfgTabelas::EmpresaEstoque = kEstoque;
const TTabelaCfg<TSysCfgEmpresaIFood> SysCfgTabelas::EmpresaIFood = kIFood;
const TTabelaCfg<TSysCfgEmpresaSiteMercado> SysCfgTabelas::EmpresaSiteMercado = kSiteMercado;
const TTabelaCfg<TSysCfgEmpresaWhatsApp> SysCfgTabelas::EmpresaWhatsApp = kWhatsApp;

// Fills the whole print tree from one row, a table per node. Loader and row come from the caller,
// so the same pairing can serve another loader derived from TSysCfgLoaderDefault. The template
// argument is written out because template deduction does not look through the conversion from a
// plain array to TTabelaCfg.
void SysCfgTabelas::LerImpressao(TSysCfgLoaderDefault &pLoader, const TLinhaCfg &pLinha, TSysCfgEmpresaImpressao &pImp)
{
    pLoader.LerColunas<IVenda>(pLinha, pImp.Venda, kImpVenda);
    // Several nodes below have the type IMod, and for them a wrong table compiles without
    // complaint. After adding one, check that node, table and column prefix speak of the same
    // document.
    pLoader.LerColunas<IMod>(pLinha, pImp.Compra, kImpCompra);
    pLoader.LerColunas<IMod>(pLinha, pImp.Entrega, kImpEntrega);
    pLoader.LerColunas<IMod>(pLinha, pImp.MinutaDespacho, kImpMinuta);
    pLoader.LerColunas<IMod>(pLinha, pImp.RepresentacaoFornecedor, kImpRepresentacao);
    pLoader.LerColunas<IMod>(pLinha, pImp.Duplicata, kImpDuplicata);
    pLoader.LerColunas<ITroca>(pLinha, pImp.ValeTroca, kImpValeTroca);
    pLoader.LerColunas<IMod>(pLinha, pImp.OrdemProducao, kImpOrdemProducao);
    pLoader.LerColunas<IOrc>(pLinha, pImp.Orcamento, kImpOrcamento);
    pLoader.LerColunas<IMod>(pLinha, pImp.Conferencia, kImpConferencia);
    pLoader.LerColunas<IEnc>(pLinha, pImp.Encomenda, kImpEncomenda);
    pLoader.LerColunas<IDoc>(pLinha, pImp.DocumentoAuxiliar, kImpDocumentoAuxiliar);
    pLoader.LerColunas<IAj>(pLinha, pImp.Ajuste, kImpAjuste);
    pLoader.LerColunas<ICob>(pLinha, pImp.CobrancaEletronica, kImpCobranca);
    pLoader.LerColunas<IConf>(pLinha, pImp.ConfirmacaoPagamento, kImpConfirmacaoPagamento);
    pLoader.LerColunas<IOs>(pLinha, pImp.OrdemServico, kImpOrdemServico);
    pLoader.LerColunas<IOsAd>(pLinha, pImp.OrdemServicoAdicional, kImpOrdemServicoAdicional);
    pLoader.LerColunas<IRem>(pLinha, pImp.Remessa, kImpRemessa);
    pLoader.LerColunas<ICar>(pLinha, pImp.Carne, kImpCarne);
    pLoader.LerColunas<ILst>(pLinha, pImp.ListaEscolar, kImpListaEscolar);
    pLoader.LerColunas<ILst>(pLinha, pImp.ListaCasamento, kImpListaCasamento);
    pLoader.LerColunas<IMod>(pLinha, pImp.CompraDevolucao, kImpCompraDevolucao);
    pLoader.LerColunas<IMod>(pLinha, pImp.DevolucaoVenda, kImpDevolucaoVenda);
    pLoader.LerColunas<ICoz>(pLinha, pImp.Cozinha, kImpCozinha);
    pLoader.LerColunas<ICsg>(pLinha, pImp.ConsignacaoMovimento, kImpConsignacao);
    pLoader.LerColunas<IFrt>(pLinha, pImp.Frete, kImpFrete);
    pLoader.LerColunas<ICmd>(pLinha, pImp.Comodato, kImpComodato);
    pLoader.LerColunas<IMod>(pLinha, pImp.EtiquetaDanfeSimpl, kImpEtiquetaDanfe);
    pLoader.LerColunas<ICat>(pLinha, pImp.Catalogo, kImpCatalogo);
    pLoader.LerColunas<ICp>(pLinha, pImp.ConferenciaPedido, kImpConferenciaPedido);
    pLoader.LerColunas<ITpl>(pLinha, pImp.TemplateEmail, kImpTemplateEmail);
}

// Collects the names of exactly the tables that LerImpressao reads, 31 in number. The order
// differs from there, which does no harm because columns are found by name. What must agree is the
// set: a table left out here would be read from a row that does not contain its columns.
void SysCfgTabelas::AdicionarColunasImpressao(QStringList &pColunas)
{
    AdicionarColunas<IVenda>(pColunas, kImpVenda);
    // The ten tables of type IMod in one loop. The arrays have three or four elements and so are
    // of different C++ types; each is wrapped in TTabelaCfg because a braced list needs elements
    // of a single type.
    for (TTabelaCfg<IMod> lTabela : {TTabelaCfg<IMod>(kImpCompra), TTabelaCfg<IMod>(kImpEntrega),
                                     TTabelaCfg<IMod>(kImpMinuta), TTabelaCfg<IMod>(kImpRepresentacao),
                                     TTabelaCfg<IMod>(kImpDuplicata), TTabelaCfg<IMod>(kImpOrdemProducao),
                                     TTabelaCfg<IMod>(kImpConferencia), TTabelaCfg<IMod>(kImpCompraDevolucao),
                                     TTabelaCfg<IMod>(kImpDevolucaoVenda), TTabelaCfg<IMod>(kImpEtiquetaDanfe)})
        AdicionarColunas<IMod>(pColunas, lTabela);
    // The remaining 21 tables, 20 node types in all with ILst used twice, need one call each since
    // the template argument changes from line to line.
    AdicionarColunas<ITroca>(pColunas, kImpValeTroca);
    AdicionarColunas<IOrc>(pColunas, kImpOrcamento);
    AdicionarColunas<IEnc>(pColunas, kImpEncomenda);
    AdicionarColunas<IDoc>(pColunas, kImpDocumentoAuxiliar);
    AdicionarColunas<IAj>(pColunas, kImpAjuste);
    AdicionarColunas<ICob>(pColunas, kImpCobranca);
    AdicionarColunas<IConf>(pColunas, kImpConfirmacaoPagamento);
    AdicionarColunas<IOs>(pColunas, kImpOrdemServico);
    AdicionarColunas<IOsAd>(pColunas, kImpOrdemServicoAdicional);
    AdicionarColunas<IRem>(pColunas, kImpRemessa);
    AdicionarColunas<ICar>(pColunas, kImpCarne);
    AdicionarColunas<ILst>(pColunas, kImpListaEscolar);
    AdicionarColunas<ILst>(pColunas, kImpListaCasamento);
    AdicionarColunas<ICoz>(pColunas, kImpCozinha);
    AdicionarColunas<ICsg>(pColunas, kImpConsignacao);
    AdicionarColunas<IFrt>(pColunas, kImpFrete);
    AdicionarColunas<ICmd>(pColunas, kImpComodato);
    AdicionarColunas<ICat>(pColunas, kImpCatalogo);
    AdicionarColunas<ICp>(pColunas, kImpConferenciaPedido);
    AdicionarColunas<ITpl>(pColunas, kImpTemplateEmail);
}

// Builds the statement for the company row out of the tables, so the select and the readers cannot
// drift apart. The result depends on the tables alone and not on the company, which enters as the
// parameter FK_EMPRESA.
QString TSysCfgLoader::SQLParametrosEmpresa()
{
    // A static filled by a lambda that is called on the spot: the text is put together on the
    // first call, and later calls return the same string. C++ guarantees that this initialization
    // runs once even when two threads arrive together.
    static const QString kSQL = [] {
        QStringList lColunas;
        AdicionarColunas<TSysCfgEmpresa>(lColunas, SysCfgTabelas::EmpresaLinha);
        AdicionarColunas<TSysCfgEmpresaFiscal>(lColunas, SysCfgTabelas::EmpresaFiscal);
        AdicionarColunas<TSysCfgEmpresaFiscalNotaFiscal>(lColunas, SysCfgTabelas::EmpresaNotaFiscal);
        AdicionarColunas<TSysCfgEmpresaFiscalSAT>(lColunas, SysCfgTabelas::EmpresaSAT);
        AdicionarColunas<TSysCfgEmpresaFiscalNFe>(lColunas, SysCfgTabelas::EmpresaNFe);
        AdicionarColunas<TSysCfgEmpresaFiscalNFCe>(lColunas, SysCfgTabelas::EmpresaNFCe);
        AdicionarColunas<TSysCfgEmpresaFiscalServico>(lColunas, SysCfgTabelas::EmpresaNFSE);
        AdicionarColunas<TSysCfgEmpresaFiscalMDFe>(lColunas, SysCfgTabelas::EmpresaMDFe);
        AdicionarColunas<TSysCfgEmpresaVenda>(lColunas, SysCfgTabelas::EmpresaVenda);
        AdicionarColunas<TSysCfgEmpresaEstoque>(lColunas, SysCfgTabelas::EmpresaEstoque);
        AdicionarColunas<TSysCfgEmpresaIFood>(lColunas, SysCfgTabelas::EmpresaIFood);
        AdicionarColunas<TSysCfgEmpresaSiteMercado>(lColunas, SysCfgTabelas::EmpresaSiteMercado);
        AdicionarColunas<TSysCfgEmpresaWhatsApp>(lColunas, SysCfgTabelas::EmpresaWhatsApp);
        SysCfgTabelas::AdicionarColunasImpressao(lColunas);
        // The logo is in no table because LoadFiscalEmpresa reads it as bytes and decodes it.
        // Without this line the row would come without the picture.
        lColunas.append(QStringLiteral("NFE_LOGO_EMPRESA"));
        // Not columns of PARAMETROS_IMPRESSO: added below with their sources.
        for (const char *lFora : {"NFE_PRODUTO_CODIGO", "C_FK_CONTABILISTA", "C_FK_PRODUTO_FISCAL_GRUPO"})
            lColunas.removeAll(QLatin1String(lFora));
        // Each name becomes "  IMP.<name>," with its comma, for example
        // "IMP.NFSE_REGIME_ESPECIAL,". The last comma is correct because the fixed columns
        // appended below always follow. Those fixed columns keep the aliases that the tables
        // expect.
        QString lSQL = QStringLiteral("select first 1\r");
        for (const QString &lColuna : lColunas)
            lSQL += QStringLiteral("  IMP.") + lColuna + QStringLiteral(",\r");
        // Qualified, so that an older PARAMETROS without it loses the value, not the alias.
        lSQL += QStringLiteral("  (select first 1 PAR.NFE_PRODUTO_CODIGO from PARAMETROS PAR) as NFE_PRODUTO_CODIGO,\r"
                               "  C.FK_CONTABILISTA as C_FK_CONTABILISTA,\r"
                               "  C.FK_PRODUTO_FISCAL_GRUPO as C_FK_PRODUTO_FISCAL_GRUPO\r"
                               "from PARAMETROS_IMPRESSO IMP\r"
                               "inner join CADASTRO_FISCAL C on (C.FK_CADASTRO = IMP.FK_EMPRESA)\r"
                               "where IMP.FK_EMPRESA = :FK_EMPRESA");
        // The inner join makes the CADASTRO_FISCAL record a condition: a company without one
        // yields no row at all, not a row with empty accountant and product group.
        return lSQL;
    }();
    return kSQL;
}

// Goes through the companies statement from where it stands to its end. FSQLEmpresas must already
// be open and on its first record; LerEmpresa reads the current record and does not move on, so
// Next belongs to this loop alone.
void TSysCfgLoader::LerEmpresas(TSysCfg *pSysCfg)
{
    TAbsSQL &lSQL = *FSQLEmpresas;
    for (; !lSQL.Eof(); lSQL.Next())
        LerEmpresa(pSysCfg, lSQL);
}

// Reads one company from the current record of lSQL, for the first load as well as for a reload.
// Only the header, the kLinha fields and ValidarComanda are filled now; the rest waits for the
// load procedures bound at the end. The cursor is left where it was.
void TSysCfgLoader::LerEmpresa(TSysCfg *pSysCfg, TAbsSQL &lSQL)
{
    const TLinhaCfg lLinha(lSQL);
    // The id comes from the alias EMP_ID, which the statement must provide. The pointer is used
    // without a test, so Empresa has to deliver a node for every id that the statement returns.
    TSysCfgEmpresa *lEmpresa = pSysCfg->Empresa(lSQL.FieldByName(QStringLiteral("EMP_ID")).AsInteger());
    LerColunas(lLinha, *lEmpresa, SysCfgTabelas::EmpresaCabecalho);
    // Position i in kRamosAtividade becomes bit i: CHK_VAREJO is 1, CHK_INDUSTRIAL is 4,
    // CHK_DESPOSITO_FECHADO is 64, and a company with the first and third flags gets 5. Inserting
    // or reordering names would shift the meaning of the bits. The |= only adds, so RamoAtividade
    // has to be empty before this loop.
    for (int i = 0; i < int(std::size(kRamosAtividade)); ++i)
        if (lSQL.FieldByName(QLatin1String(kRamosAtividade[i])).AsString() == QLatin1String("S"))
            lEmpresa->RamoAtividade |= TEmpresaRamoAtividades(1u << i);
    // This asks for the company row at once and not lazily, since these fields lie on the company
    // itself. It is also why RecarregarEmpresa must drop the cached row before calling LerEmpresa.
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(lEmpresa->EmpresaId)), *lEmpresa, SysCfgTabelas::EmpresaLinha);
    // True when the company has at least one COMANDA record. A bare COUNT always returns a row,
    // with 0 for none, and would never be null; the having clause removes that row. With 3 records
    // the lookup gives 3 and the result is true, with none it gives null and the result is false.
    lEmpresa->ValidarComanda = !Transaction()
                                    ->AbsDataBase()
                                    ->GetLookup(lEmpresa->EmpresaId, QStringLiteral("FK_EMPRESA"),
                                                QStringLiteral("COMANDA"), QStringLiteral("COUNT(ID)"),
                                                QStringLiteral("1=1 having count(id)>0"), Transaction())
                                    .IsNull();
    // Binding is part of each read, so a company that was renewed by RecarregarEmpresa has its
    // load procedures set again as well.
    VincularEmpresa(lEmpresa);
}

// Reads a single company again and refreshes the existing object in place. The order matters: run
// the statement, drop the cached company row, renew the object, then read. If the company is no
// longer found, its cached row is gone but the object in pSysCfg stays as it was. Errors reach the
// caller after the query has been closed.
void TSysCfgLoader::RecarregarEmpresa(TSysCfg *pSysCfg, qint32 pEmpresaId)
{
    TAbsSQL lSQL(Transaction());
    lSQL.SQL().SetText(SQLEmpresa());
    // Declared after lSQL and therefore destroyed before it. That is why the query is closed
    // explicitly on both ways out, before this object ends its scope.
    const TLeituraTransacao lLeitura(Transaction());
    try {
        lSQL.ParamByName(QStringLiteral("ID")).SetAsInteger(pEmpresaId);
        // Runs before the cache and the object are touched: if the statement fails, both keep
        // their previous content.
        ExecQueryTolerante(lSQL);
        // The company's row as it is now, read again by its next lazy load.
        FCacheParametrosEmpresa.remove(pEmpresaId);
        if (!lSQL.Eof()) {
            TSysCfgEmpresa *lEmpresa = pSysCfg->Empresa(pEmpresaId);
            // Must come before LerEmpresa, which only adds bits to RamoAtividade and binds the
            // nodes at its end.
            lEmpresa->Renovar();
            LerEmpresa(pSysCfg, lSQL);
        }
        lSQL.Close();
    } catch (...) {
        // A failure while closing is swallowed on purpose, so that it does not take the place of
        // the error that led here.
        try {
            lSQL.Close();
        } catch (...) {
        }
        // By now the inner handler is over, so a bare throw passes on the first exception with its
        // original type.
        throw;
    }
}

// Gives 22 nodes of the company the procedure that fills them. The handlers hold a plain pointer
// to this loader, so the loader has to live as long as a node may still ask for its data.
void TSysCfgLoader::VincularEmpresa(TSysCfgEmpresa *pEmpresa)
{
    // Pairs a node with a member function. The node is used without a null test, so it must have
    // been created before. The compiler does not check that node and procedure belong together:
    // each procedure casts to its own class, and a wrong pair here would make that cast invalid.
    const auto lVincular = [this](TSysCfgAncestralLista *pNo, void (TSysCfgLoader::*pProcedimento)(TSysCfgAncestralLista *, qint32)) {
        pNo->onLoad = [this, pProcedimento](TSysCfgAncestralLista *pClass, qint32 pIndex) {
            (this->*pProcedimento)(pClass, pIndex);
        };
    };
    // Straight on the nodes, not through their getters: nothing loads while binding.
    lVincular(pEmpresa->FFrete.get(), &TSysCfgLoader::LoadFrete);
    // The carriers are bound separately from FFrete, because each one has its own query and is
    // fetched only when it is wanted.
    lVincular(pEmpresa->FFreteSigep.get(), &TSysCfgLoader::LoadFreteSigep);
    lVincular(pEmpresa->FFreteIntelipost.get(), &TSysCfgLoader::LoadFreteIntelipost);
    lVincular(pEmpresa->FFreteDLog.get(), &TSysCfgLoader::LoadFreteDLog);
    lVincular(pEmpresa->FVenda.get(), &TSysCfgLoader::LoadVendaEmpresa);
    lVincular(pEmpresa->FMensalidade.get(), &TSysCfgLoader::LoadMensalidadeEmpresa);
    lVincular(pEmpresa->FAutXML.get(), &TSysCfgLoader::LoadAutXMLEmpresa);
    // FFiscal is a node with data of its own and also the owner of eight further nodes. Each of
    // these gets its own procedure, so reading the NFe settings does not need the SPED queries to
    // run.
    TSysCfgEmpresaFiscal *lFiscal = pEmpresa->FFiscal.get();
    lVincular(lFiscal, &TSysCfgLoader::LoadFiscalEmpresa);
    lVincular(lFiscal->FNotaFiscal.get(), &TSysCfgLoader::LoadNotaFiscalEmpresa);
    lVincular(lFiscal->FNFSE.get(), &TSysCfgLoader::LoadNFSEEmpresa);
    lVincular(lFiscal->FNFe.get(), &TSysCfgLoader::LoadNFeEmpresa);
    lVincular(lFiscal->FMDFe.get(), &TSysCfgLoader::LoadMDFeEmpresa);
    lVincular(lFiscal->FNFCe.get(), &TSysCfgLoader::LoadNFCeEmpresa);
    lVincular(lFiscal->FSPED.get(), &TSysCfgLoader::LoadSPEDEmpresa);
    lVincular(lFiscal->FSAT.get(), &TSysCfgLoader::LoadSATEmpresa);
    lVincular(lFiscal->FSPEDPC.get(), &TSysCfgLoader::LoadSPEDPCEmpresa);
    // One procedure for the whole print tree: its sub-nodes are not bound one by one, as the
    // fiscal ones are, since a single row fills them together.
    lVincular(pEmpresa->FImpressao.get(), &TSysCfgLoader::LoadImpressaoEmpresa);
    lVincular(pEmpresa->FEstoque.get(), &TSysCfgLoader::LoadEstoqueEmpresa);
    lVincular(pEmpresa->FIFood.get(), &TSysCfgLoader::LoadIfoodEmpresa);
    lVincular(pEmpresa->FSiteMercado.get(), &TSysCfgLoader::LoadSiteMercadoEmpresa);
    lVincular(pEmpresa->FWhatsApp.get(), &TSysCfgLoader::LoadWhatsAppEmpresa);
    lVincular(pEmpresa->FProcessoVenda.get(), &TSysCfgLoader::LoadProcessoVendaEmpresa);
}

// Fills the fiscal fields and the logo from the company row; the nodes below it, such as NFe and
// SAT, are loaded by their own procedures.
void TSysCfgLoader::LoadFiscalEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    // The cast is unchecked and holds because VincularEmpresa binds this procedure to FFiscal
    // alone. The other load procedures rely on the same pairing.
    auto &lFiscal = static_cast<TSysCfgEmpresaFiscal &>(*pModulos);
    const TLinhaCfg lLinha(*DataSetParametrosEmpresa(pEmpresaId));
    LerColunas(lLinha, lFiscal, SysCfgTabelas::EmpresaFiscal);
    // Bytes the JPEG reader cannot decode give no logo: a damaged picture must not
    // keep the company from issuing its documents.
    lFiscal.LogoFiscal = QImage();
    // The image was reset just before, so a company whose logo was removed does not keep the old
    // one after a new load. An empty column skips the decoder and leaves the null image.
    const QByteArray lLogo = lLinha.Bytes(QStringLiteral("NFE_LOGO_EMPRESA"));
    if (!lLogo.isEmpty())
        TPZ_Imagem::JPEGLoadFromDB(lLogo, lFiscal.LogoFiscal);
}

// The common form of a lazy load: take the company's row by its id, cast the node to its class,
// read its table. The row is shared between these procedures through the cache, so a further node
// of the same company costs no further statement while the row is cached.
void TSysCfgLoader::LoadNotaFiscalEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaFiscalNotaFiscal &>(*pModulos),
               SysCfgTabelas::EmpresaNotaFiscal);
}

void TSysCfgLoader::LoadSATEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaFiscalSAT &>(*pModulos),
               SysCfgTabelas::EmpresaSAT);
}

// The product code read here is the one value of this table that PARAMETROS_IMPRESSO does not own;
// the statement puts it on the row under the expected name, so no special step is needed.
void TSysCfgLoader::LoadNFeEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaFiscalNFe &>(*pModulos),
               SysCfgTabelas::EmpresaNFe);
}

void TSysCfgLoader::LoadNFCeEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaFiscalNFCe &>(*pModulos),
               SysCfgTabelas::EmpresaNFCe);
}

// Here the names differ: the node is FNFSE, its class TSysCfgEmpresaFiscalServico and its table
// EmpresaNFSE.
void TSysCfgLoader::LoadNFSEEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaFiscalServico &>(*pModulos),
               SysCfgTabelas::EmpresaNFSE);
}

void TSysCfgLoader::LoadMDFeEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaFiscalMDFe &>(*pModulos),
               SysCfgTabelas::EmpresaMDFe);
}

// These settings belong to the company's fiscal record, hence a query of its own where FK_CADASTRO
// is compared with the company id. Later changes of the company row cache have no effect on it.
void TSysCfgLoader::LoadSPEDEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    Consultar(QStringLiteral("SELECT\rSITUACAO_ESPECIAL_INDICADOR,\rNATUREZA_JURIDICA_INDICADOR,\rTIPO_ATIVIDADE,\r"
                             "IPI_PERIODO_APURACAO,\rPERFIL,\rTIPO_COD_PRODUTO_SPED,\rCODIGO_RECEITA,\r"
                             "CONTA_CONTABIL_INVENTARIO\rFROM CADASTRO_FISCAL CF\rWHERE CF.FK_CADASTRO = :FK_EMPRESA"),
              {{QStringLiteral("FK_EMPRESA"), pEmpresaId}}, [&](TAbsQuery &pSQL) {
                  // The lambda captures by reference, including the procedure's parameters, so it
                  // relies on Consultar calling it before returning.
                  LerColunas(TLinhaCfg(pSQL), static_cast<TSysCfgEmpresaSPED &>(*pModulos), TTabelaCfg<Sp>(kSPED));
              });
}

// Reads the same CADASTRO_FISCAL record as LoadSPEDEmpresa but in a separate statement, so that
// either node can be loaded without the other.
void TSysCfgLoader::LoadSPEDPCEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    Consultar(QStringLiteral("SELECT\rINCIDENCIA_TRIBUTARIA,\rMETODO_CREDITO,\rTIPO_CONTRIBUICAO,\rREGIME_ESCRITURACAO\r"
                             "FROM CADASTRO_FISCAL CF\rWHERE CF.FK_CADASTRO = :FK_EMPRESA"),
              {{QStringLiteral("FK_EMPRESA"), pEmpresaId}}, [&](TAbsQuery &pSQL) {
                  LerColunas(TLinhaCfg(pSQL), static_cast<TSysCfgEmpresaSPEDPC &>(*pModulos), TTabelaCfg<Spc>(kSPEDPC));
              });
}

// Builds the list of documents of those authorized to get the XML. FK_PARAMETROS_IMPRESSO is
// compared with the company id, so that key and the company id are the same number here.
void TSysCfgLoader::LoadAutXMLEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    auto &lAutXML = static_cast<TSysCfgEmpresaAutXML &>(*pModulos);
    Consultar(QStringLiteral("SELECT AutXml_PAR.CNPJ_CPF\rFROM PARAMETROS_IMP_AUTXML AutXml_PAR\r"
                             "WHERE AutXml_PAR.FK_PARAMETROS_IMPRESSO = :FK_EMPRESA"),
              {{QStringLiteral("FK_EMPRESA"), pEmpresaId}}, [&](TAbsQuery &pSQL) {
                  // Emptied inside the callback, after the query has run: a failing query leaves
                  // the previous list, a second load does not append to it, and a company without
                  // records ends with an empty list.
                  lAutXML.AutXmlList.clear();
                  for (; !pSQL.Eof(); pSQL.Next()) {
                      const QString lDocumento = pSQL.FieldByName(QStringLiteral("CNPJ_CPF")).AsString();
                      // Keeps the first of equal documents and the order of arrival: A, B, A gives
                      // A, B. The comparison is on the text as stored, so the same number with and
                      // without punctuation counts as two.
                      if (!lAutXML.AutXmlList.contains(lDocumento))
                          lAutXML.AutXmlList.append(lDocumento);
                  }
              });
}

// The row is read once and handed to LerImpressao, which spreads it over the print nodes.
void TSysCfgLoader::LoadImpressaoEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    SysCfgTabelas::LerImpressao(*this, TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)),
                                static_cast<TSysCfgEmpresaImpressao &>(*pModulos));
}

// Loads the steps of the sale process, ordered by ORDEM, and in the same pass the print and
// channel settings of their parent record. The inner join starts from the items, so a company
// whose process has no steps gives no rows, and the print and channel settings are then not read
// either.
void TSysCfgLoader::LoadProcessoVendaEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    auto &lProcesso = static_cast<TSysCfgEmpresaProcessoVenda &>(*pModulos);
    Consultar(QStringLiteral("select \r  SCPit.*, scp.*\rfrom SYS_CONTROLE_PROCESSO_ITEM SCPit\r"
                             "inner join SYS_CONTROLE_PROCESSO scp ON (scp.ID = SCPit.FK_SYS_CONTROLE_PROCESSO)\r"
                             "where scp.FK_EMPRESA = :FK_EMPRESA\rOrder by SCPit.ORDEM"),
              {{QStringLiteral("FK_EMPRESA"), pEmpresaId}}, [&](TAbsQuery &pSQL) {
                  // Clears the steps of an earlier load; Impressao and the channel flags are not
                  // cleared and are just overwritten by the rows that come.
                  lProcesso.ProcessosVendaOrdem.clear();
                  TSysCfgEmpresaProcessoVendaImpressao &lImp = lProcesso.Impressao;
                  for (; !pSQL.Eof(); pSQL.Next()) {
                      const TLinhaCfg lLinha(pSQL);
                      // Created anew for each row, so that nothing from the previous step can
                      // remain in the next one.
                      TProcessosVendaOrdem lPasso;
                      LerColunas(lLinha, lPasso, TTabelaCfg<Pv>(kProcessoItem));
                      lProcesso.ProcessosVendaOrdem.append(lPasso);
                      // Columns of SYS_CONTROLE_PROCESSO, the same on every row: the last one stays.
                      LerColunas(lLinha, lImp.Separacao, TTabelaCfg<PSep>(kProcSeparacao));
                      LerColunas(lLinha, lImp.ConfDevolucao, TTabelaCfg<PDev>(kProcConfDevolucao));
                      LerColunas(lLinha, lImp.Conferencia, TTabelaCfg<PConf>(kProcConferencia));
                      LerColunas(lLinha, lImp.ConfEntregaDevolucao, TTabelaCfg<PEntDev>(kProcConfEntregaDevolucao));
                      LerColunas(lLinha, lImp.ConfEntrega, TTabelaCfg<PEnt>(kProcConfEntrega));
                      // The channel flags are fields of the process node itself, hence lProcesso
                      // as the target where the lines above use parts of Impressao.
                      LerColunas(lLinha, lProcesso, TTabelaCfg<PVen>(kProcCanais));
                  }
              });
}

// Two sources: the plain sale settings from the company row, then the multi-product campaigns
// valid today with their items. Because validity is tested against the current date, the list is
// right for the day of the load and does not change by itself afterwards.
void TSysCfgLoader::LoadVendaEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    auto &lVenda = static_cast<TSysCfgEmpresaVenda &>(*pModulos);
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), lVenda, SysCfgTabelas::EmpresaVenda);

    // Collected apart and assigned at the end, so an error in one of the queries leaves the node's
    // previous campaigns complete.
    QList<TPedidoDesconto_MultiProd_Main> lDescontos;
    // Takes active campaigns of types 12 to 18. Both dates count as valid days, and a campaign
    // with neither date is always valid; with only one date filled, BETWEEN yields unknown and the
    // campaign is left out. The first column sorts types 14 and 15 ahead: types 12, 14, 18, 15
    // come as 14 and 15 first, then 12 and 18. Inside each group the order is not defined.
    Consultar(
        QStringLiteral("select case when PD.TIPO in (14, 15) then 0 else 1 end ORDEM, PD.*\r"
                       "from PEDIDO_DESCONTO PD\r"
                       "where PD.FK_EMPRESA = :EMPRESA\r"
                       "and ((CURRENT_DATE BETWEEN PD.DATA_INICIO and PD.DATA_FINAL) or "
                       "(PD.DATA_INICIO is null and PD.DATA_FINAL is null))\r"
                       "and PD.STATUS = 0 and PD.TIPO between 12 and 18\r"
                       "order by 1"),
        {{QStringLiteral("EMPRESA"), pEmpresaId}},
        [&](TAbsQuery &pSQL) {
            for (; !pSQL.Eof(); pSQL.Next()) {
                TPedidoDesconto_MultiProd_Main lCampanha;
                LerColunas(TLinhaCfg(pSQL), lCampanha, TTabelaCfg<Mp>(kCampanha));
                // The left join keeps items whose product does not exist: product 50 "Soap" gives
                // 50 and "Soap", while an item without a product gives 0 and its own description.
                // The items are read while the campaigns query is still open, so the two must be
                // separate statements.
                TAbsQuery &lItens = Preparada(QStringLiteral(
                    "Select\r    PDI.*\r  , COALESCE(PRO.ID, 0)                    as PRODUTO_ID\r"
                    "  , COALESCE(PRO.DESCRICAO, PDI.DESCRICAO) as PRODUTO_DESC\r"
                    "from PEDIDO_DESCONTO_ITEM PDI\rleft join PRODUTO              PRO on (PRO.ID = PDI.FK_PRODUTO)\r"
                    "where PDI.FK_PEDIDO_DESCONTO = :PEDIDO_DESCONTO"));
                // Uses the ID just read into lCampanha, so kCampanha has to be read before this
                // point.
                lItens.ParamByName(QStringLiteral("PEDIDO_DESCONTO")).SetAsInteger(lCampanha.ID);
                lItens.Open();
                for (; !lItens.Eof(); lItens.Next()) {
                    TPedidoDesconto_MultiProd_Produto lItem;
                    LerColunas(TLinhaCfg(lItens), lItem, TTabelaCfg<MpProd>(kCampanhaItem));
                    // The item's own type decides the list: standard items are what must be
                    // bought, gifts are what is given. Items of another type are passed over
                    // without an error.
                    const qint32 lTipo = lItens.FieldByName(QStringLiteral("TIPO")).AsInteger();
                    if (lTipo == TPdDscMlt_Padrao)
                        lCampanha.PRODUTOS.append(lItem);
                    else if (lTipo == TPdDscMlt_Brinde)
                        lCampanha.BRINDES.append(lItem);
                }
                // Closed before the next campaign, which sets the parameter and opens the
                // statement again.
                lItens.Close();
                // Tested only now because the comparison includes PRODUTOS and BRINDES, which have
                // to be complete. Each campaign is compared with those already kept, a cost that
                // grows with the square of their number.
                const bool lRepetida = std::any_of(lDescontos.cbegin(), lDescontos.cend(),
                                                   [&](const auto &pOutra) { return MesmaCampanha(pOutra, lCampanha); });
                if (!lRepetida)
                    lDescontos.append(lCampanha);
            }
        },
        true);
    // Replaces the whole list, so campaigns that have expired since the last load disappear, and
    // with no valid campaign the list becomes empty.
    lVenda.Descontos = lDescontos;
}

// The four procedures from here to LoadWhatsAppEmpresa read the cached company row like the fiscal
// ones; a column is added in the table, not here.
void TSysCfgLoader::LoadEstoqueEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaEstoque &>(*pModulos),
               SysCfgTabelas::EmpresaEstoque);
}

void TSysCfgLoader::LoadIfoodEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaIFood &>(*pModulos),
               SysCfgTabelas::EmpresaIFood);
}

void TSysCfgLoader::LoadSiteMercadoEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaSiteMercado &>(*pModulos),
               SysCfgTabelas::EmpresaSiteMercado);
}

void TSysCfgLoader::LoadWhatsAppEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    LerColunas(TLinhaCfg(*DataSetParametrosEmpresa(pEmpresaId)), static_cast<TSysCfgEmpresaWhatsApp &>(*pModulos),
               SysCfgTabelas::EmpresaWhatsApp);
}

// General freight settings of the company. The carriers hang on the same PARAMETROS_FRETE record
// but are loaded by the three procedures below.
void TSysCfgLoader::LoadFrete(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    Consultar(QStringLiteral("select\r  PF.FK_EMPRESA,\r  PF.FRETE_SIMULACAO,\r  PF.FRETE_GERACAO,\r  PF.TIPO_CONSULTA,\r"
                             "  PF.INSERE_TRANSPORTADORA,\r  PF.FRETE_FINALIZA_COM_SIMULACAO\rfrom PARAMETROS_FRETE PF\r"
                             "where PF.FK_EMPRESA = :FK_EMPRESA"),
              {{QStringLiteral("FK_EMPRESA"), pEmpresaId}}, [&](TAbsQuery &pSQL) {
                  // A company without a freight record is a normal case: nothing is read and the
                  // node keeps the values it has. With more than one record, only the first is
                  // used.
                  if (!pSQL.Eof())
                      LerColunas(TLinhaCfg(pSQL), static_cast<TSysCfgEmpresaFrete &>(*pModulos), TTabelaCfg<Fr>(kFrete));
              });
}

// The carrier's row is found by its type code and the company. The column list must cover the
// entries of kSigep beyond ID, FK_PARAMETROS_FRETE and STATUS, which SQLTransportador adds.
void TSysCfgLoader::LoadFreteSigep(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    Consultar(SQLTransportador(QStringLiteral("PFT.USUARIO,\r  PFT.SENHA,\r  PFT.SIGEP_TIPOIMP,\r"
                                              "  PFT.FK_SIGEP_IMP_DINAMICO,\r  PFT.SIGEP_DECL_CONTEUDO")),
              {{QStringLiteral("TIPO_FRETE"), int(TFrtTp_Correios)}, {QStringLiteral("FK_EMPRESA"), pEmpresaId}},
              [&](TAbsQuery &pSQL) {
                  // Without a row of this type the carrier is not set up for the company, and the
                  // fields are left untouched.
                  if (!pSQL.Eof())
                      LerColunas(TLinhaCfg(pSQL), static_cast<Sg &>(*pModulos), TTabelaCfg<Sg>(kSigep));
              });
}

// Differs from the Sigep procedure in the type code, the columns and the table; a further carrier
// needs these three plus a node and its line in VincularEmpresa.
void TSysCfgLoader::LoadFreteIntelipost(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    Consultar(SQLTransportador(QStringLiteral("PFT.USUARIO_INTELIPOST,\r  PFT.SENHA_INTELIPOST,\r"
                                              "  PFT.API_KEY_INTELIPOST,\r  PFT.VALOR_ADICIONAL,\r  PFT.DIA_ADICIONAL")),
              {{QStringLiteral("TIPO_FRETE"), int(TFrtTp_Intelipost)}, {QStringLiteral("FK_EMPRESA"), pEmpresaId}},
              [&](TAbsQuery &pSQL) {
                  if (!pSQL.Eof())
                      LerColunas(TLinhaCfg(pSQL), static_cast<Ip &>(*pModulos), TTabelaCfg<Ip>(kIntelipost));
              });
}

// The order of the selected columns differs from kDLog, token before client code, which has no
// effect because each entry finds its column by name.
void TSysCfgLoader::LoadFreteDLog(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    Consultar(SQLTransportador(QStringLiteral("PFT.LOGIN_DLOG,\r  PFT.TOKEN_DLOG,\r  PFT.COD_CLI_DLOG,\r"
                                              "  PFT.AMBIENTE_DLOG")),
              {{QStringLiteral("TIPO_FRETE"), int(TFrtTp_DLog)}, {QStringLiteral("FK_EMPRESA"), pEmpresaId}},
              [&](TAbsQuery &pSQL) {
                  if (!pSQL.Eof())
                      LerColunas(TLinhaCfg(pSQL), static_cast<Dl &>(*pModulos), TTabelaCfg<Dl>(kDLog));
              });
}

// Recurring billing settings, kept in a table of their own. As in LoadAutXMLEmpresa,
// FK_PARAMETROS_IMPRESSO is matched with the company id. A new column has to be added both to this
// select and to kMensalidade.
void TSysCfgLoader::LoadMensalidadeEmpresa(TSysCfgAncestralLista *pModulos, qint32 pEmpresaId)
{
    Consultar(QStringLiteral("SELECT GERAR_NFSE,\rGERAR_BOLETO,\rGERAR_PEDIDO,\rENVIAR_EMAIL,\rFK_EMAIL,\r"
                             "ENVIAR_FATURA,\rFK_FATURA_DINAMICA\rFROM PARAMETROS_IMP_RECORRENCIA REC_PAR\r"
                             "WHERE REC_PAR.FK_PARAMETROS_IMPRESSO = :FK_EMPRESA"),
              {{QStringLiteral("FK_EMPRESA"), pEmpresaId}}, [&](TAbsQuery &pSQL) {
                  LerColunas(TLinhaCfg(pSQL), static_cast<TSysCfgEmpresaMensalidade &>(*pModulos),
                             TTabelaCfg<Ms>(kMensalidade));
              });
}
