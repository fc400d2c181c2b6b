/*
 * Builds the general settings branch and ties the numeric defaults of its header to named
 * enumerators. Each constructor here creates its node's children with std::make_unique, so
 * constructing one TSysCfgGeral yields the whole subtree, holding only in-class defaults until
 * something loads it. The static_asserts produce no code: they stop the build when ordinal 0 of an
 * enumeration no longer is the expected name. They stand here because the header only declares
 * those enumerations, while this file includes their definitions and so recompiles when one of
 * them changes.
 */
#include "config/settings/TSysCfgGeral.h"

#include "enums/TAprovacaoClienteAutomaticaPDV.h"
#include "enums/TCampoChavePDV.h"
#include "enums/TCategoriaOrdemServico.h"
#include "enums/TConfiguraGrid.h"
#include "enums/TContaPagarCentroCustoObrig.h"
#include "enums/TContaPagarUtilizaAprovacaoPagto.h"
#include "enums/TContaReceberCentroCustoObrig.h"
#include "enums/TControlaCreditoCheque.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TControlaItens.h"
#include "enums/TControleEntregaFiltro.h"
#include "enums/TControleEntregaTipo.h"
#include "enums/TControleUsuario.h"
#include "enums/TCopiaPedidoVenda.h"
#include "enums/TDataPadrao.h"
#include "enums/TDescFlexTipo.h"
#include "enums/TDescontoContaReceber.h"
#include "enums/TDigitaCodigo.h"
#include "enums/TGeracaoSenha.h"
#include "enums/TInterfaceOS.h"
#include "enums/TLimiteDescontoFlex.h"
#include "enums/TModeloConferenciaPedido.h"
#include "enums/TModeloEncomenda.h"
#include "enums/TModuloConsulta.h"
#include "enums/TNfeAnexaBoletoEmail.h"
#include "enums/TNroFichaComanda.h"
#include "enums/TNumeroDocumento.h"
#include "enums/TOrdemLista.h"
#include "enums/TOrdemProducaoCalculoPerda.h"
#include "enums/TPDVCrediarioRecebimento.h"
#include "enums/TPdv_CadCliente.h"
#include "enums/TPedidoCompraAlteraFornecedor.h"
#include "enums/TPedidoCompraJuntarTipo.h"
#include "enums/TPedidoJuntarTipo.h"
#include "enums/TPermiteDevolucaoEmpresa.h"
#include "enums/TPizzaValor.h"
#include "enums/TProdutoGradeEZelnar.h"
#include "enums/TProdutoGradeExibirEstoque.h"
#include "enums/TProdutoGradeImagem.h"
#include "enums/TProdutoGradePeso.h"
#include "enums/TProdutoGradeTipo.h"
#include "enums/TProdutoSubstitutoStatus.h"
#include "enums/TRevisaCadastro.h"
#include "enums/TSimNao.h"
#include "enums/TTEFCartaoDocumento.h"
#include "enums/TTipoLista.h"
#include "enums/TTravaQtdeMaxVenda.h"
#include "enums/TTravaQtdeMinVenda.h"
#include "enums/TTravaValorMinVenda.h"
#include "enums/TUtilizaAprovacaoCliente.h"
#include "enums/TUtlzIPIEmbutidoValUnitario.h"
#include "enums/TVendaDescontoTipo.h"

// The header gives its defaults as ordinals: they must stay these values.
static_assert(TModuloConsulta(0) == TMdCns_Simplificada);
static_assert(TModeloConferenciaPedido(0) == TModConfPedido_Resumido);
static_assert(TConfiguraGrid(0) == TSimConfiguraGrid);
static_assert(TDataPadrao(0) == TSessenta);
// One check covers three fields: the status for ZelnarServer, ECommerce and Mobile in
// TSysCfgGeralDefault all start from this ordinal.
static_assert(TProdutoSubstitutoStatus(0) == TPrSbSt_PorProduto);
static_assert(TNfeAnexaBoletoEmail(0) == TNfeAnxBlEm_Nao);
// Zero does not stand for "no" throughout this list. Here it is TPDE_Sim, so
// PermiteDevolucaoOutraEmpresa reads as yes on a node that has not been loaded.
static_assert(TPermiteDevolucaoEmpresa(0) == TPDE_Sim);
static_assert(TPDVCrediarioRecebimento(0) == TPDVCredRec_ContaReceberDetalhado);
static_assert(TCampoChavePDV(0) == TCmpChvPDV_CPF);
static_assert(TInterfaceOS(0) == TIntOS_Nao);
static_assert(TUtlzIPIEmbutidoValUnitario(0) == tpUtlzIPIEmbutidoValUnitarioNao);
static_assert(TPizzaValor(0) == TMaior);
static_assert(TGeracaoSenha(0) == GrcSnh_Nao);
static_assert(TVendaDescontoTipo(0) == TVendaDescTp_Nenhum);
static_assert(TControleEntregaTipo(0) == TCtrlEnt_Nenhum);
static_assert(TControleEntregaFiltro(0) == TCtrlEntFlt_Todos);
static_assert(TPedidoJuntarTipo(0) == TPedJnt_CancelarPedido);
static_assert(TControlaCreditoCheque(0) == TCtCrCh_NaoControla);
static_assert(TControlaCreditoLocal(0) == TCtCrLcl_Venda);
// TSimNao counts from tSim, the reverse of a bool. ControlaComanda therefore starts as yes
// although its value is 0, and code must compare with tSim instead of testing for non-zero.
static_assert(TSimNao(0) == tSim);
static_assert(TRevisaCadastro(0) == TRevCad_Nao);
static_assert(TCopiaPedidoVenda(0) == TCpPddVnd_AtualizaValor);
static_assert(TTravaValorMinVenda(0) == TTrvVlrMnVnd_Nao);
static_assert(TTravaQtdeMinVenda(0) == TTrvQtdMnVnd_Nao);
static_assert(TTravaQtdeMaxVenda(0) == TTrvQtdMxVnd_Nao);
static_assert(TTipoLista(0) == TMdCns_ListaEscolar);
static_assert(TOrdemLista(0) == TOrdmLst_Alfabetica);
static_assert(TNroFichaComanda(0) == TFichaNao);
static_assert(TPedidoCompraJuntarTipo(0) == TPedCompJnt_CancelarPedido);
static_assert(TPedidoCompraAlteraFornecedor(0) == TPedCompAltFrn_AtualizaFornecedor);
static_assert(TDescontoContaReceber(0) == TDscCntRcbr_SimVendedor);
static_assert(TTEFCartaoDocumento(0) == TTeFCTDoc_NSU);
static_assert(TNumeroDocumento(0) == TNmDoc_PrefNroPed_NroNt);
static_assert(TContaReceberCentroCustoObrig(0) == CtReceberCCOb_Nao);
static_assert(TContaPagarCentroCustoObrig(0) == CtPagarCCOb_Nao);
static_assert(TContaPagarUtilizaAprovacaoPagto(0) == CtPagarUtlAprPagto_Nao);
static_assert(TOrdemProducaoCalculoPerda(0) == TOpCp_SomaPercentualPerda);
static_assert(TLimiteDescontoFlex(0) == TLmtDscFlx_Nenhum);
static_assert(TDescFlexTipo(0) == TDscFlxTp_VendInterno);
static_assert(TCategoriaOrdemServico(0) == TCtgOrSrv_AutoCenter);
static_assert(TDigitaCodigo(0) == TCodigoBarra);
static_assert(TModeloEncomenda(0) == TMdEnc_Simplificado);
static_assert(TPdv_CadCliente(0) == TPDVCdClnt_Completo);
static_assert(TProdutoGradeTipo(0) == TPrgTp_Completo);
static_assert(TProdutoGradeImagem(0) == TPrgImg_Cor);
static_assert(TProdutoGradeEZelnar(0) == TPrgEZl_Grade);
static_assert(TProdutoGradePeso(0) == TPrgPs_Grade);
static_assert(TProdutoGradeExibirEstoque(0) == TPrgEE_Sim);
static_assert(TControleUsuario(0) == TCtrlUsu_LoginSenha);
static_assert(TControlaItens(0) == TCI_Nenhum);
static_assert(TUtilizaAprovacaoCliente(0) == TUtlAprCl_Nao);
// Another zero that means yes: AprovacaoAutomaticaClientePDV starts as TAprvClntAtmtcPdv_Sim,
// while UtilizaAprovacaoCliente, checked just above, starts as TUtlAprCl_Nao.
static_assert(TAprovacaoClienteAutomaticaPDV(0) == TAprvClntAtmtcPdv_Sim);

// The child exists as soon as the parent does, so NFE() has an object to hand to CarregarSysCfg.
// Creating it reads no settings.
TSysCfgGeralFiscal::TSysCfgGeralFiscal() : FNFE(std::make_unique<TSysCfgGeralFiscalNFE>()) {}

TSysCfgGeralVenda::TSysCfgGeralVenda() : FPDV(std::make_unique<TSysCfgGeralVendaPDV>()) {}

// Members are initialised in the order the class declares them, whatever order this list has. Keep
// both the same when adding a child, or compilers may warn about the mismatch.
TSysCfgGeralFinanceiro::TSysCfgGeralFinanceiro()
    : FCtaReceber(std::make_unique<TSysCfgGeralFinanceiroCtaReceber>()),
      FCtaPagar(std::make_unique<TSysCfgGeralFinanceiroCtaPagar>()),
      FCtaPagarComissao(std::make_unique<TSysCfgGeralFinanceiroCtaPagarComissao>())
{
}

TSysCfgModulos::TSysCfgModulos()
    : FComodato(std::make_unique<TSysCfgModuloComodato>()),
      FWhatsApp(std::make_unique<TSysCfgModuloWhatsApp>()),
      FDashboard(std::make_unique<TSysCfgModuloDashboard>())
{
}

// Nested children come along by themselves: make_unique for TSysCfgGeralVenda, for example, runs
// the constructor that creates the PDV node. If one allocation throws, the members already built
// are destroyed, so no half-made branch survives.
TSysCfgGeral::TSysCfgGeral()
    : FCfgDefault(std::make_unique<TSysCfgGeralDefault>()),
      FFiscal(std::make_unique<TSysCfgGeralFiscal>()),
      FVenda(std::make_unique<TSysCfgGeralVenda>()),
      FCompra(std::make_unique<TSysCfgGeralCompra>()),
      FFinanceiro(std::make_unique<TSysCfgGeralFinanceiro>()),
      FModeloCB(std::make_unique<TSysCfgGeralModeloCodigoBarra>()),
      FConsignacao(std::make_unique<TSysCfgConsignacao>()),
      FEZelnar(std::make_unique<TSysCfgEZelnar>()),
      FPonto(std::make_unique<TSysCfgPonto>()),
      FEncomenda(std::make_unique<TSysCfgGeralEncomenda>()),
      FMobile(std::make_unique<TSysCfgMobile>()),
      FOS(std::make_unique<TSysCfgOS>()),
      FOrdemProducao(std::make_unique<TSysCfgOrdemProducao>()),
      FSistemaFlex(std::make_unique<TSysCfgSistemaFlex>()),
      FModulos(std::make_unique<TSysCfgModulos>())
{
}

// The unique_ptr members free the children in reverse order of declaration, FModulos first and
// FCfgDefault last. Pointers obtained from the getters are invalid from then on.
TSysCfgGeral::~TSysCfgGeral() = default;
