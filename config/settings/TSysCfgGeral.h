/*
 * Holds the installation-wide settings as a tree of plain nodes, with TSysCfgGeral on top owning
 * its children through unique_ptr. A caller walks down through getters and then reads public
 * fields; most getters pass the child through CarregarSysCfg, which is where a first read turns
 * into a load. Reading a field triggers nothing, so a node reached by another way may still show
 * the defaults written here. TSysCfgLoader is a friend of the nodes with lazy children, which lets
 * it reach them without going through those getters. Callers share the same node objects, so a
 * value written by one is seen by the others.
 */
#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <mutex>

#include "DateUtils.h"
#include "Variant.h"
#include "config/TSysCfgAncestral.h"
#include "config/uT_SysCfgTipos.h"
#include "uT_TipoComumRecordPedido.h"

// Declared only, with the one-byte base ZELNAR_ENUM gives them: a file that names a
// value includes that enumeration's header, so a new value recompiles only those files.
enum TAprovacaoClienteAutomaticaPDV : quint8;
// With its base type fixed, an enum is complete even without its enumerators, so it can be stored
// by value and initialised from 0 below. The base must match the one in the real definition, or a
// file that sees both will not compile.
enum TCampoChavePDV : quint8;
enum TCategoriaOrdemServico : quint8;
enum TConfiguraGrid : quint8;
enum TContaPagarCentroCustoObrig : quint8;
enum TContaPagarUtilizaAprovacaoPagto : quint8;
enum TContaReceberCentroCustoObrig : quint8;
enum TControlaCreditoCheque : quint8;
enum TControlaCreditoLocal : quint8;
enum TControlaItens : quint8;
enum TControleEntregaFiltro : quint8;
enum TControleEntregaTipo : quint8;
enum TControleUsuario : quint8;
enum TCopiaPedidoVenda : quint8;
enum TDataPadrao : quint8;
enum TDescFlexTipo : quint8;
enum TDescontoContaReceber : quint8;
enum TDigitaCodigo : quint8;
enum TGeracaoSenha : quint8;
enum TInterfaceOS : quint8;
enum TLimiteDescontoFlex : quint8;
enum TModeloConferenciaPedido : quint8;
enum TModeloEncomenda : quint8;
enum TModuloConsulta : quint8;
enum TNfeAnexaBoletoEmail : quint8;
enum TNroFichaComanda : quint8;
enum TNumeroDocumento : quint8;
enum TOrdemLista : quint8;
enum TOrdemProducaoCalculoPerda : quint8;
enum TPDVCrediarioRecebimento : quint8;
enum TPdv_CadCliente : quint8;
enum TPedidoCompraAlteraFornecedor : quint8;
enum TPedidoCompraJuntarTipo : quint8;
enum TPedidoJuntarTipo : quint8;
enum TPermiteDevolucaoEmpresa : quint8;
enum TPizzaValor : quint8;
enum TProdutoGradeEZelnar : quint8;
enum TProdutoGradeExibirEstoque : quint8;
enum TProdutoGradeImagem : quint8;
enum TProdutoGradePeso : quint8;
enum TProdutoGradeTipo : quint8;
enum TProdutoSubstitutoStatus : quint8;
enum TRevisaCadastro : quint8;
enum TSimNao : quint8;
enum TTEFCartaoDocumento : quint8;
enum TTipoLista : quint8;
enum TTravaQtdeMaxVenda : quint8;
enum TTravaQtdeMinVenda : quint8;
enum TTravaValorMinVenda : quint8;
enum TUtilizaAprovacaoCliente : quint8;
enum TUtlzIPIEmbutidoValUnitario : quint8;
enum TVendaDescontoTipo : quint8;

// The general branch of the configuration tree: the installation-wide settings,
// nearly all from the single PARAMETROS row. Lazy children load on their first
// read through the procedure the loader bound to them.

class TSysCfgLoader;

// The default company and customer and the other start-up defaults.
class TSysCfgGeralDefault : public TSysCfgAncestral {
public:
    // Ids in these nodes start at 0, which only means that nothing has been assigned yet.
    qint32 EmpresaId = 0;
    qint32 ClienteId = 0;
    bool CacheEstoque = false;
    qint32 TransportadorId = 0;
    bool LogotipoImprimir = false;
    // This enumeration is not among those declared above, so its enumerator can be named here. The
    // fields written as Type(0) belong to enumerations whose names are unknown at this point.
    TConsultaSaldoEstoque EstoqueSaldoConsultar = TCSE_TodosExibeSaldo;
    TModuloConsulta ModoConsulta = TModuloConsulta(0);
    TModeloConferenciaPedido ModeloConferenciaPedido = TModeloConferenciaPedido(0);
    // These three are Variant and get no initial value here, so do not assume the 0 that the ids
    // above start from.
    Variant ConferenciaPedidoStatusInicio;
    Variant ConferenciaPedidoStatusSucesso;
    Variant ConferenciaPedidoStatusErro;
    // Ordinal 0 is TSimConfiguraGrid, so this setting is on by default, unlike the bool fields
    // around it.
    TConfiguraGrid ParametroConfiguraGrid = TConfiguraGrid(0);
    TDataPadrao PesquisaDataPadrao = TDataPadrao(0);
    bool UtilizaProdutoSubstituto = false;
    // The status is kept separately for each of three channels. Changing one leaves the other two
    // as they are, and the switch above is a field of its own that does not reset them.
    TProdutoSubstitutoStatus StatusProdutoSubstitutoZelnarServer = TProdutoSubstitutoStatus(0);
    TProdutoSubstitutoStatus StatusProdutoSubstitutoECommerce = TProdutoSubstitutoStatus(0);
    TProdutoSubstitutoStatus StatusProdutoSubstitutoMobile = TProdutoSubstitutoStatus(0);
    QString ProdutoSubstitutoPrefixoAntigo;
    QString ProdutoSubstitutoPrefixoNovo;

    // Held by the loader while it settles the default company and the terminal files.
    std::mutex FCritical;
};

// Reached through TSysCfgGeralFiscal::NFE() and loaded separately from its parent, so having the
// fiscal node filled does not mean that these two fields are.
class TSysCfgGeralFiscalNFE : public TSysCfgAncestral {
public:
    bool DuplicataImprimir = false;
    TNfeAnexaBoletoEmail AnexarBoletoEmail = TNfeAnexaBoletoEmail(0);
};

class TSysCfgGeralFiscal : public TSysCfgAncestral {
public:
    TSysCfgGeralFiscal();
    // FNFE keeps ownership. The caller gets a plain pointer that it must not delete and that lives
    // no longer than the parent.
    TSysCfgGeralFiscalNFE *NFE() { return CarregarSysCfg(FNFE.get()); }

    // Three independent flags, not one choice: more than one document model can be enabled at
    // once, so test each of them.
    bool NotaFiscalModeloA1 = false;
    bool NotaFiscalModelo55 = false;
    bool NotaFiscalConsumidor65 = false;
    TNFEServico ServicoUtiliza = NfeSrv_NaoUtiliza;
    TPreencheXPED PreencheXPED = TpXPed_Nao;
    TConsultaManifestacaoSEFAZ CnsManifestacaoSEFAZ = TCnsMnSF_Todas;
    TDataDuplicataNFCompra DataDuplicataNFCmp = TDtDupNFCmp_DataAtual;
    bool CalculaIPIPessoaFisica = false;
    bool UtilizaPautaFiscal = false;

private:
    // Lets the loader get at FNFE directly. Going through NFE() would pass by CarregarSysCfg and
    // could start the load the loader is only preparing.
    friend class TSysCfgLoader;
    std::unique_ptr<TSysCfgGeralFiscalNFE> FNFE;
};

class TSysCfgGeralVendaPDV : public TSysCfgAncestral {
public:
    bool ControlaTerminalEmpresa = false;
    bool UtilizaMesaNaComanda = false;
    // Ordinal 0 is TPDE_Sim, so returns from another company count as permitted until a value is
    // assigned.
    TPermiteDevolucaoEmpresa PermiteDevolucaoOutraEmpresa = TPermiteDevolucaoEmpresa(0);
    TPDVCrediarioRecebimento RecebimentoCrediario = TPDVCrediarioRecebimento(0);
    bool DigitaHistorico = false;
    TCampoChavePDV CampoChavePDV = TCampoChavePDV(0);
    qint32 ModeloConsultaProduto = 0;
};

// The largest node of the branch. Its scalar fields, the campaign lists and the order-entry hashes
// live in the same object, so configuration and working data share one lifetime.
class TSysCfgGeralVenda : public TSysCfgAncestral {
public:
    TSysCfgGeralVenda();
    TSysCfgGeralVendaPDV *PDV() { return CarregarSysCfg(FPDV.get()); }

    bool PedidoSubstituicaoTributaria = false;
    qint32 TabelaPrecoId = 0;
    bool VendedorExterno = false;
    // Separate from VendedorExternoObrigatorio: requiring one kind of seller says nothing about
    // the other, and neither flag changes VendedorExterno.
    bool VendedorObrigatorio = false;
    bool VendedorExternoObrigatorio = false;
    bool ExibeEstoqueDigitacao = false;
    qint32 ModeloDigitacao = 0;
    qint32 ModeloDigitacaoCompra = 0;
    bool AgrupamentoItens = false;
    bool UtilizaVasilhame = false;
    bool PedidoRepresentacao = false;
    TInterfaceOS OrdemServico = TInterfaceOS(0);
    bool ProdutoImagemExibir = false;
    bool DescontoGlobalQuantidadeAtivo = false;
    bool CalculaVolumes = false;
    TVisualizacaoVendCliente VisualizacaoVendCliente = TVisuCli_SemControle;
    TVisualizacaoVendVenda VisualizacaoVendVenda = TVisuVen_SemControle;
    TVisualizacaoVendedor VisualizacaoVendedor = TVisuVend_Nao;
    TModuloVendedor ModuloVendedor = TMdlVnddr_Normal;
    TUtlzIPIEmbutidoValUnitario DigitaValorUnitarioComIpi = TUtlzIPIEmbutidoValUnitario(0);
    bool FaturaPrazoObrigatorio = false;
    // Not to be confused with ControleEntrega further down, an enumeration that starts as
    // TCtrlEnt_Nenhum. Nothing in this class keeps the two in step.
    bool ControlaEntrega = false;
    bool PermiteMeiaCaixa = false;
    qint32 ControlaDescontoMaximo = 0;
    bool TravaItemRepetido = false;
    bool ValidaVendedor = false;
    bool UtilizarEtiquetaCodigoBarra = false;
    // An integer here and for the cover charge, but a bool for the delivery charge, so this field
    // can carry more than yes and no. Do not narrow it to bool.
    qint32 UtilizaTaxaServico = 0;
    qint32 TaxaServico = 0;
    // This charge is kept as a percentage, whereas the cover and delivery charges below have a
    // Valor field. The three cannot be handled by the same formula.
    double TaxaServicoPercentual = 0;
    qint32 UtilizaTaxaServicoCover = 0;
    qint32 TaxaServicoCover = 0;
    double TaxaServicoCoverValor = 0;
    bool UtilizaTaxaServicoEntrega = false;
    qint32 TaxaServicoEntrega = 0;
    double TaxaServicoEntregaValor = 0;
    qint32 TipoTaxaServicoEntrega = 0;
    TPizzaValor PizzaValor = TPizzaValor(0);
    TGeracaoSenha GeracaoSenha = TGeracaoSenha(0);
    TVendaDescontoTipo VendaDesconto = TVendaDescontoTipo(0);
    TControleEntregaTipo ControleEntrega = TControleEntregaTipo(0);
    TControleEntregaFiltro ControleEntregaFiltro = TControleEntregaFiltro(0);
    TPedidoJuntarTipo JuntarPedido = TPedidoJuntarTipo(0);
    TControlaCreditoCheque ControlaCreditoCheque = TControlaCreditoCheque(0);
    TControlaCreditoLocal ControlaCreditoLocal = TControlaCreditoLocal(0);
    // Starts as tSim, because TSimNao has yes at ordinal 0. A test such as "if (ControlaComanda)"
    // would be false exactly when the setting is yes.
    TSimNao ControlaComanda = TSimNao(0);
    bool ControlaEstoqueIngrediente = false;
    TRevisaCadastro RevisaCliente = TRevisaCadastro(0);
    qint32 RevisaClienteDias = 0;
    TCopiaPedidoVenda CopiaPedidoVenda = TCopiaPedidoVenda(0);
    TTravaValorMinVenda TravaValorMinVenda = TTravaValorMinVenda(0);
    TTravaQtdeMinVenda TravaQtdeMinVenda = TTravaQtdeMinVenda(0);
    TTravaQtdeMaxVenda TravaQtdeMaxVenda = TTravaQtdeMaxVenda(0);
    // A field apart from the three Trava enumerations above; setting one of them does not switch
    // this on.
    bool TravaMinimoVenda = false;
    bool VerificaPedidoAbertoCliente = false;
    bool UtilizaCodigoPacote = false;
    TTipoLista TipoLista = TTipoLista(0);
    TOrdemLista OrdemLista = TOrdemLista(0);
    bool UtilizaCalculoPesoAutomatico = false;
    bool LancarItensKitVenda = false;
    TNroFichaComanda UtilizaNroFica = TNroFichaComanda(0);

    // Campaigns active on the day the node loaded, in the order the queries gave them.
    QList<TRecordPedidoDesconto> DescontoGlobalQuantidade;
    // The lists are a snapshot of the load day. A node that stays loaded past midnight keeps the
    // old campaigns until the lists are filled again.
    QList<TRecordPedidoDesconto> DescontoAcumulativoAcimaX;
    QList<TRecordPedidoDesconto> DescontoGlobalAcimaXValor;
    // Filled and read by order entry; the loader leaves them empty.
    QHash<QString, qint32> ListaSemDesconto;
    // A QHash insert under an existing key replaces the record, so a key ends up with one
    // discount. The entries belong to the node, not to one order, and stay until order entry
    // removes them.
    QHash<QString, TRecordPedidoDesconto> ListaDesconto;

private:
    friend class TSysCfgLoader;
    std::unique_ptr<TSysCfgGeralVendaPDV> FPDV;
};

class TSysCfgGeralCompra : public TSysCfgAncestral {
public:
    bool PedidoAutomaticoNaImportacaoXML = false;
    TAtualizaUltCompra AtualizaPrecoUltCompra = TAtUltCompra_Todos;
    qint32 QtdeCasasDecimaisNoCalculoAutomatico = 0;
    bool EditaQualquerStatus = false;
    // Warning about a repeated item and grouping it are two flags, so both, one or neither can be
    // active.
    bool AvisaItemRepetido = false;
    bool AgrupaItemRepetido = false;
    TPedidoCompraJuntarTipo JuntarPedidoCompra = TPedidoCompraJuntarTipo(0);
    TPedidoCompraAlteraFornecedor AlterarFornecedorPrincipal = TPedidoCompraAlteraFornecedor(0);
};

class TSysCfgGeralFinanceiroCtaReceber : public TSysCfgAncestral {
public:
    // Tax substitution, IPI and RTC start with the amount included in the account, but freight
    // starts as CtaRecFrt_GerarInclusoNaPrimeiraParcela, in the first instalment. Keep that
    // difference when treating the four together.
    TCtaReceberSubstituicaoTributaria SubstituicaoTributaria = CtaRecST_GerarInclusoNaConta;
    bool GeraDuplicataTotal = false;
    bool ObrigatorioGeracaoContasReceber = false;
    bool GeraCreditoDevolucao = false;
    bool GerarDtPagtoAuto = false;
    bool ContaRecalculoAuto = false;
    bool PreencheDadosCartao = false;
    // Ordinal 0 is TDscCntRcbr_SimVendedor, so the starting value is a form of yes and not the
    // absence of control.
    TDescontoContaReceber ControlaDescontoConta = TDescontoContaReceber(0);
    TCtaReceberIpi CtaReceberIpi = CtaRecIpi_GerarInclusoNaConta;
    TCtaReceberRTC CtaReceberRTC = CtaRecRTC_GerarInclusoNaConta;
    TCtaReceberInclusoFrete CtaReceberInclusoFrete = CtaRecFrt_GerarInclusoNaPrimeiraParcela;
    TTEFCartaoDocumento TEFCartaoDocumento = TTEFCartaoDocumento(0);
    TNumeroDocumento TipoNumeroDocumento = TNumeroDocumento(0);
    TContaReceberCentroCustoObrig CtaReceberCentroCustoObrig = TContaReceberCentroCustoObrig(0);
};

class TSysCfgGeralFinanceiroCtaPagar : public TSysCfgAncestral {
public:
    TContaPagarCentroCustoObrig CentroCustoObrigatoriedade = TContaPagarCentroCustoObrig(0);
    TCtaPagarSubstituicaoTributaria SubstituicaoTributaria = CtaPagST_GerarInclusoNaConta;
    TContaPagarUtilizaAprovacaoPagto UtilizaAprovacaoPagamento = TContaPagarUtilizaAprovacaoPagto(0);
    // Four ids that start at 0 with no flag beside them to say whether they are set, so a reader
    // has to allow for 0 before using one.
    qint32 BonificacaoCertificadora = 0;
    qint32 BonificacaoCentroCusto = 0;
    qint32 BonificacaoFaturaPrazo = 0;
    qint32 BonificacaoContaCorrente = 0;
};

// Carries no settings.
class TSysCfgGeralFinanceiroCtaPagarComissao : public TSysCfgAncestral {};

// Groups three finance nodes and has no settings of its own. That is why
// TSysCfgGeral::Financeiro() can return it without a load: the loading happens one level down, in
// CtaReceber() and CtaPagar().
class TSysCfgGeralFinanceiro : public TSysCfgAncestral {
public:
    TSysCfgGeralFinanceiro();
    TSysCfgGeralFinanceiroCtaReceber *CtaReceber() { return CarregarSysCfg(FCtaReceber.get()); }
    TSysCfgGeralFinanceiroCtaPagar *CtaPagar() { return CarregarSysCfg(FCtaPagar.get()); }
    // Skips CarregarSysCfg because the class has no fields to fill. If settings are added to it,
    // this getter has to change as well.
    TSysCfgGeralFinanceiroCtaPagarComissao *CtaPagarComissao() { return FCtaPagarComissao.get(); }

private:
    friend class TSysCfgLoader;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaReceber> FCtaReceber;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaPagar> FCtaPagar;
    std::unique_ptr<TSysCfgGeralFinanceiroCtaPagarComissao> FCtaPagarComissao;
};

// Weighing-scale barcodes: each value is "start,length".
class TSysCfgGeralModeloCodigoBarra : public TSysCfgAncestral {
public:
    // The pair is kept as text, so the reader splits it at the comma: "7,5" gives start 7 and
    // length 5. Before loading the string is empty and has no comma, so check for that first.
    QString Codigo;
    QString Valor;
    QString Peso;
};

class TSysCfgEZelnar : public TSysCfgAncestral {
public:
    bool SiteUtiliza = false;
    qint32 SiteTipoPedido = 0;
    qint32 SiteTabelaPreco = 0;
    qint32 SiteEmpresa = 0;
    qint32 SiteEcommerce = 0;
    qint32 SiteCodigoLojaVirtual = 0;
};

class TSysCfgPonto : public TSysCfgAncestral {
public:
    qint32 DiaFechamento = 0;
    double FatorExtraNoturno = 0;
    // Both ends start at 0, so until they are assigned the night period has no width.
    TDateTime InicioAdicionalNoturno = 0;
    TDateTime FimAdicionalNoturno = 0;
    // Only the worked-time code has a type beside it; the absence and overtime codes below are
    // bare strings.
    TDominioRubricaTipo RubricaTempoTrabalhadoTipo = TDRTp_Dias;
    QString RubricaTempoTrabalhado;
    QString RubricaHorasFaltas;
    QString RubricaHoraExtra1;
    QString RubricaHoraExtra2;
    TDominioDataCompetencia DataCompetenciaTipo = TDDC_DataInicial;
};

// Holds one order-type id per operation. Both Dev_Simb and Dev_Real have an EP and an ET variant,
// while Remessa and Venda have EP only, so code looping over operations cannot expect a pair for
// each.
class TSysCfgConsignacao : public TSysCfgAncestral {
public:
    qint32 FK_TipoPed_Remessa_EP = 0;
    qint32 FK_TipoPed_Dev_Simb_EP = 0;
    qint32 FK_TipoPed_Dev_Simb_ET = 0;
    qint32 FK_TipoPed_Venda_EP = 0;
    qint32 FK_TipoPed_Dev_Real_EP = 0;
    qint32 FK_TipoPed_Dev_Real_ET = 0;
    TConsignarAutomatico ConsignaAuto = TCsgAuto_Nao;
    TConsignacaoGerarPedidoAberto GerarPedidoAberto = TCsgGrPedAbrt_Nao;
    TConsignacaoPerfil EmissaoPadrao = TCsgPerf_Completo;
};

class TSysCfgGeralEncomenda : public TSysCfgAncestral {
public:
    qint32 FK_Tipo_Pedido_Encomenda = 0;
    qint32 FK_Tipo_Pedido_Encomenda_Venda = 0;
    qint32 FK_Tipo_Pagamento_Encomenda = 0;
};

class TSysCfgMobile : public TSysCfgAncestral {
public:
    bool UtilizaMobile = false;
};

class TSysCfgOrdemProducao : public TSysCfgAncestral {
public:
    TOrdemProducaoCalculoPerda CalculoPerda = TOrdemProducaoCalculoPerda(0);
};

class TSysCfgSistemaFlex : public TSysCfgAncestral {
public:
    bool UtilizaSistemaFlex = false;
    qint32 TabelaPrecoReferencia = 0;
    // Starts as TLmtDscFlx_Nenhum, and UtilizaSistemaFlex starts as false, so an unloaded node
    // describes the flex system as unused and without a limit.
    TLimiteDescontoFlex LimiteDesconto = TLimiteDescontoFlex(0);
    TDescFlexTipo TipoDescontoFlex = TDescFlexTipo(0);
    bool PermiteDescNormal = false;
};

class TSysCfgOS : public TSysCfgAncestral {
public:
    TCategoriaOrdemServico CategoriaOrdemServico = TCategoriaOrdemServico(0);
    bool CalculaEstoque = false;
    qint32 TipoPedido = 0;
    // The seven Sit_ ids are all 0 until assigned. Comparing an order's status with them before
    // that could match several at once, and an order with status 0 would seem to be in each state.
    qint32 Sit_Aberto = 0;
    qint32 Sit_Finalizado = 0;
    qint32 Sit_Cancelado = 0;
    qint32 Sit_Abandonado = 0;
    qint32 Sit_Analise_Realizada = 0;
    qint32 Sit_ServicoRealizado = 0;
    qint32 Sit_Aprovado = 0;
    TChecklistObrigatorio Checklist_Obrigatorio = TChcklstObrg_Sim;
    TOSTipoSistemaAbrirPedido AbrirOSNoSistema = TOsTpSstmAbrir_ZelnarServer;
    bool TecnicoRespItem = false;
};

// Has the same names as TSysCfgConsignacao for four of its ids, but they are separate values;
// there is no Dev_Real pair here.
class TSysCfgModuloComodato : public TSysCfgAncestral {
public:
    bool Utiliza = false;
    qint32 FK_TipoPed_Remessa_EP = 0;
    qint32 FK_TipoPed_Dev_Simb_EP = 0;
    qint32 FK_TipoPed_Dev_Simb_ET = 0;
    qint32 FK_TipoPed_Venda_EP = 0;
    TComodatoGerarPedidoAberto GerarPedidoAberto = TCmdtGrPedAbrt_Nao;
};

class TSysCfgModuloWhatsApp : public TSysCfgAncestral {
public:
    bool Utiliza = false;
};

class TSysCfgModuloDashboard : public TSysCfgAncestral {
public:
    bool Utiliza = false;
};

// Its three children are filled together with this node, so the path matters:
// TSysCfgGeral::Modulos() passes through CarregarSysCfg, and the getters below then only return
// pointers. They are public and start no load, which is why the loader needs no friend access
// here.
class TSysCfgModulos : public TSysCfgAncestral {
public:
    TSysCfgModulos();
    // Filled by the load procedure of the modules node itself.
    TSysCfgModuloComodato *Comodato() { return FComodato.get(); }
    TSysCfgModuloWhatsApp *WhatsApp() { return FWhatsApp.get(); }
    TSysCfgModuloDashboard *Dashboard() { return FDashboard.get(); }

private:
    std::unique_ptr<TSysCfgModuloComodato> FComodato;
    std::unique_ptr<TSysCfgModuloWhatsApp> FWhatsApp;
    std::unique_ptr<TSysCfgModuloDashboard> FDashboard;
};

class TSysCfgGeral : public TSysCfgAncestral {
public:
    TSysCfgGeral();
    // Marked override, so the base destructor is virtual and deleting the node through a base
    // pointer also frees its children.
    ~TSysCfgGeral() override;

    // Returned without CarregarSysCfg, unlike most of its neighbours: this read does not start a
    // load, so the defaults must have been settled beforehand.
    TSysCfgGeralDefault *CfgDefault() { return FCfgDefault.get(); }
    TSysCfgGeralFiscal *Fiscal() { return CarregarSysCfg(FFiscal.get()); }
    TSysCfgGeralVenda *Venda() { return CarregarSysCfg(FVenda.get()); }
    TSysCfgGeralCompra *Compra() { return CarregarSysCfg(FCompra.get()); }
    TSysCfgGeralFinanceiro *Financeiro() { return FFinanceiro.get(); }
    TSysCfgGeralModeloCodigoBarra *ModeloCB() { return CarregarSysCfg(FModeloCB.get()); }
    TSysCfgConsignacao *Consignacao() { return CarregarSysCfg(FConsignacao.get()); }
    TSysCfgEZelnar *EZelnar() { return CarregarSysCfg(FEZelnar.get()); }
    TSysCfgPonto *Ponto() { return CarregarSysCfg(FPonto.get()); }
    TSysCfgGeralEncomenda *Encomenda() { return CarregarSysCfg(FEncomenda.get()); }
    TSysCfgMobile *Mobile() { return CarregarSysCfg(FMobile.get()); }
    TSysCfgOS *OS() { return CarregarSysCfg(FOS.get()); }
    TSysCfgOrdemProducao *OrdemProducao() { return CarregarSysCfg(FOrdemProducao.get()); }
    TSysCfgSistemaFlex *SistemaFlex() { return CarregarSysCfg(FSistemaFlex.get()); }
    TSysCfgModulos *Modulos() { return CarregarSysCfg(FModulos.get()); }

    // From here on the fields belong to the general node itself. Reading them goes through none of
    // the getters above and so does not load anything.
    TControlaEmpresaPadrao ControleEmpresaPadrao = TCtlEmp_Parametros;
    bool MultiEmpresa = false;
    bool ChinesModulo = false;
    bool PermiteCnpjCpfDuplicado = false;
    bool ProdutoReferenciaUtiliza = false;
    bool DepartamentoUtiliza = false;
    bool ProdutoSimilarUtiliza = false;
    bool UtilizaFarmacia = false;
    bool UtilizaRestaurante = false;
    bool CopiaAutomaticoEndNF = false;
    qint32 CIEmpresaID = 0;
    TTipoTrocaPDV TrocaCompleta = TTpTrcPDV_Completa;
    bool HorarioVerao = false;
    bool ControlaPagamentoCadastro = false;
    // Also present in similar form in TSysCfgOS, as CalculaEstoque and Checklist_Obrigatorio. They
    // are separate storage with different starting values for the checklist, 0 here and
    // TChcklstObrg_Sim there, so check which one a caller reads.
    bool CalculaEstoqueOS = false;
    qint32 CheckListObrigatorioOS = 0;
    TDigitaCodigo DigitaCodigo = TDigitaCodigo(0);
    TModeloEncomenda ModeloEncomenda = TModeloEncomenda(0);
    bool DigitaCodigoDescricao = false;
    TPdv_CadCliente Pdv_CadCliente = TPdv_CadCliente(0);
    TProdutoGradeTipo ProdutoGradeTipo = TProdutoGradeTipo(0);
    // Image, eZelnar and weight each have their own grid choice, with its own enumeration. The
    // default is colour for the image, TPrgImg_Cor, but the grid for the other two.
    TProdutoGradeImagem GradeInsereImagemPor = TProdutoGradeImagem(0);
    TProdutoGradeEZelnar GradeInsereeZelnarPor = TProdutoGradeEZelnar(0);
    TProdutoGradePeso GradeInserePesoPor = TProdutoGradePeso(0);
    TProdutoGradeExibirEstoque GradeExibirEstoque = TProdutoGradeExibirEstoque(0);
    TTypeDescontoAutomatico TipoDescontoAutomatico = TpDescAut_Grade;
    bool AjusteAutomatico = false;
    bool HabilitaQtde = false;
    TControleUsuario LoginTipoPadrao = TControleUsuario(0);
    qint32 ConsultaAutomaticaCNPJ = 0;
    TControlaItens ControleItens = TControlaItens(0);
    bool FidelidadeUtiliza = false;
    bool CodigoMenuUtiliza = false;
    TUtilizaAprovacaoCliente UtilizaAprovacaoCliente = TUtilizaAprovacaoCliente(0);
    // Starts as yes while UtilizaAprovacaoCliente starts as no. This value alone therefore does
    // not show that customer approval is in use; read the other field too.
    TAprovacaoClienteAutomaticaPDV AprovacaoAutomaticaClientePDV = TAprovacaoClienteAutomaticaPDV(0);
    double PercentualDescontoAnual = 0;
    bool UtilizaTraducao = false;
    TGtinProdutoPrioridade ValidaGtin = GtinPr_SomenteSefaz;
    TGtinProdutoIncluir InsereDadosCCG = GtinPrInc_NaoIncluir;

private:
    friend class TSysCfgLoader;
    // Declaration order sets both construction and, reversed, destruction. Add a new child here,
    // in the constructor's list and as a getter, or the getter will have no object to return.
    std::unique_ptr<TSysCfgGeralDefault> FCfgDefault;
    std::unique_ptr<TSysCfgGeralFiscal> FFiscal;
    std::unique_ptr<TSysCfgGeralVenda> FVenda;
    std::unique_ptr<TSysCfgGeralCompra> FCompra;
    std::unique_ptr<TSysCfgGeralFinanceiro> FFinanceiro;
    std::unique_ptr<TSysCfgGeralModeloCodigoBarra> FModeloCB;
    std::unique_ptr<TSysCfgConsignacao> FConsignacao;
    std::unique_ptr<TSysCfgEZelnar> FEZelnar;
    std::unique_ptr<TSysCfgPonto> FPonto;
    std::unique_ptr<TSysCfgGeralEncomenda> FEncomenda;
    std::unique_ptr<TSysCfgMobile> FMobile;
    std::unique_ptr<TSysCfgOS> FOS;
    std::unique_ptr<TSysCfgOrdemProducao> FOrdemProducao;
    std::unique_ptr<TSysCfgSistemaFlex> FSistemaFlex;
    std::unique_ptr<TSysCfgModulos> FModulos;
};
