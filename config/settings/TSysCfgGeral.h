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
#include "uT_TipoComumRecord.h"
#include "uT_TipoComumRecordPedido.h"

// The general branch of the configuration tree: the installation-wide settings,
// nearly all from the single PARAMETROS row. Lazy children load on their first
// read through the procedure the loader bound to them.

class TSysCfgLoader;

// The default company and customer and the other start-up defaults.
class TSysCfgGeralDefault : public TSysCfgAncestral {
public:
    qint32 EmpresaId = 0;
    qint32 ClienteId = 0;
    bool CacheEstoque = false;
    qint32 TransportadorId = 0;
    bool LogotipoImprimir = false;
    TConsultaSaldoEstoque EstoqueSaldoConsultar = TCSE_TodosExibeSaldo;
    TModuloConsulta ModoConsulta = TMdCns_Simplificada;
    TModeloConferenciaPedido ModeloConferenciaPedido = TModConfPedido_Resumido;
    Variant ConferenciaPedidoStatusInicio;
    Variant ConferenciaPedidoStatusSucesso;
    Variant ConferenciaPedidoStatusErro;
    TConfiguraGrid ParametroConfiguraGrid = TSimConfiguraGrid;
    TDataPadrao PesquisaDataPadrao = TSessenta;
    bool UtilizaProdutoSubstituto = false;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoZelnarServer = TPrSbSt_PorProduto;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoECommerce = TPrSbSt_PorProduto;
    TProdutoSubstitutoStatus StatusProdutoSubstitutoMobile = TPrSbSt_PorProduto;
    QString ProdutoSubstitutoPrefixoAntigo;
    QString ProdutoSubstitutoPrefixoNovo;

    // Held by the loader while it settles the default company and the terminal files.
    std::mutex FCritical;
};

class TSysCfgGeralFiscalNFE : public TSysCfgAncestral {
public:
    bool DuplicataImprimir = false;
    TNfeAnexaBoletoEmail AnexarBoletoEmail = TNfeAnxBlEm_Nao;
};

class TSysCfgGeralFiscal : public TSysCfgAncestral {
public:
    TSysCfgGeralFiscal();
    TSysCfgGeralFiscalNFE *NFE() { return CarregarSysCfg(FNFE.get()); }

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
    friend class TSysCfgLoader;
    std::unique_ptr<TSysCfgGeralFiscalNFE> FNFE;
};

class TSysCfgGeralVendaPDV : public TSysCfgAncestral {
public:
    bool ControlaTerminalEmpresa = false;
    bool UtilizaMesaNaComanda = false;
    TPermiteDevolucaoEmpresa PermiteDevolucaoOutraEmpresa = TPDE_Sim;
    TPDVCrediarioRecebimento RecebimentoCrediario = TPDVCredRec_ContaReceberDetalhado;
    bool DigitaHistorico = false;
    TCampoChavePDV CampoChavePDV = TCmpChvPDV_CPF;
    qint32 ModeloConsultaProduto = 0;
};

class TSysCfgGeralVenda : public TSysCfgAncestral {
public:
    TSysCfgGeralVenda();
    TSysCfgGeralVendaPDV *PDV() { return CarregarSysCfg(FPDV.get()); }

    bool PedidoSubstituicaoTributaria = false;
    qint32 TabelaPrecoId = 0;
    bool VendedorExterno = false;
    bool VendedorObrigatorio = false;
    bool VendedorExternoObrigatorio = false;
    bool ExibeEstoqueDigitacao = false;
    qint32 ModeloDigitacao = 0;
    qint32 ModeloDigitacaoCompra = 0;
    bool AgrupamentoItens = false;
    bool UtilizaVasilhame = false;
    bool PedidoRepresentacao = false;
    TInterfaceOS OrdemServico = TIntOS_Nao;
    bool ProdutoImagemExibir = false;
    bool DescontoGlobalQuantidadeAtivo = false;
    bool CalculaVolumes = false;
    TVisualizacaoVendCliente VisualizacaoVendCliente = TVisuCli_SemControle;
    TVisualizacaoVendVenda VisualizacaoVendVenda = TVisuVen_SemControle;
    TVisualizacaoVendedor VisualizacaoVendedor = TVisuVend_Nao;
    TModuloVendedor ModuloVendedor = TMdlVnddr_Normal;
    TUtlzIPIEmbutidoValUnitario DigitaValorUnitarioComIpi = tpUtlzIPIEmbutidoValUnitarioNao;
    bool FaturaPrazoObrigatorio = false;
    bool ControlaEntrega = false;
    bool PermiteMeiaCaixa = false;
    qint32 ControlaDescontoMaximo = 0;
    bool TravaItemRepetido = false;
    bool ValidaVendedor = false;
    bool UtilizarEtiquetaCodigoBarra = false;
    qint32 UtilizaTaxaServico = 0;
    qint32 TaxaServico = 0;
    double TaxaServicoPercentual = 0;
    qint32 UtilizaTaxaServicoCover = 0;
    qint32 TaxaServicoCover = 0;
    double TaxaServicoCoverValor = 0;
    bool UtilizaTaxaServicoEntrega = false;
    qint32 TaxaServicoEntrega = 0;
    double TaxaServicoEntregaValor = 0;
    qint32 TipoTaxaServicoEntrega = 0;
    TPizzaValor PizzaValor = TMaior;
    TGeracaoSenha GeracaoSenha = GrcSnh_Nao;
    TVendaDescontoTipo VendaDesconto = TVendaDescTp_Nenhum;
    TControleEntregaTipo ControleEntrega = TCtrlEnt_Nenhum;
    TControleEntregaFiltro ControleEntregaFiltro = TCtrlEntFlt_Todos;
    TPedidoJuntarTipo JuntarPedido = TPedJnt_CancelarPedido;
    TControlaCreditoCheque ControlaCreditoCheque = TCtCrCh_NaoControla;
    TControlaCreditoLocal ControlaCreditoLocal = TCtCrLcl_Venda;
    TSimNao ControlaComanda = tSim;
    bool ControlaEstoqueIngrediente = false;
    TRevisaCadastro RevisaCliente = TRevCad_Nao;
    qint32 RevisaClienteDias = 0;
    TCopiaPedidoVenda CopiaPedidoVenda = TCpPddVnd_AtualizaValor;
    TTravaValorMinVenda TravaValorMinVenda = TTrvVlrMnVnd_Nao;
    TTravaQtdeMinVenda TravaQtdeMinVenda = TTrvQtdMnVnd_Nao;
    TTravaQtdeMaxVenda TravaQtdeMaxVenda = TTrvQtdMxVnd_Nao;
    bool TravaMinimoVenda = false;
    bool VerificaPedidoAbertoCliente = false;
    bool UtilizaCodigoPacote = false;
    TTipoLista TipoLista = TMdCns_ListaEscolar;
    TOrdemLista OrdemLista = TOrdmLst_Alfabetica;
    bool UtilizaCalculoPesoAutomatico = false;
    bool LancarItensKitVenda = false;
    TNroFichaComanda UtilizaNroFica = TFichaNao;

    // Campaigns active on the day the node loaded, in the order the queries gave them.
    QList<TRecordPedidoDesconto> DescontoGlobalQuantidade;
    QList<TRecordPedidoDesconto> DescontoAcumulativoAcimaX;
    QList<TRecordPedidoDesconto> DescontoGlobalAcimaXValor;
    // Filled and read by order entry; the loader leaves them empty.
    QHash<QString, qint32> ListaSemDesconto;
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
    bool AvisaItemRepetido = false;
    bool AgrupaItemRepetido = false;
    TPedidoCompraJuntarTipo JuntarPedidoCompra = TPedCompJnt_CancelarPedido;
    TPedidoCompraAlteraFornecedor AlterarFornecedorPrincipal = TPedCompAltFrn_AtualizaFornecedor;
};

class TSysCfgGeralFinanceiroCtaReceber : public TSysCfgAncestral {
public:
    TCtaReceberSubstituicaoTributaria SubstituicaoTributaria = CtaRecST_GerarInclusoNaConta;
    bool GeraDuplicataTotal = false;
    bool ObrigatorioGeracaoContasReceber = false;
    bool GeraCreditoDevolucao = false;
    bool GerarDtPagtoAuto = false;
    bool ContaRecalculoAuto = false;
    bool PreencheDadosCartao = false;
    TDescontoContaReceber ControlaDescontoConta = TDscCntRcbr_SimVendedor;
    TCtaReceberIpi CtaReceberIpi = CtaRecIpi_GerarInclusoNaConta;
    TCtaReceberRTC CtaReceberRTC = CtaRecRTC_GerarInclusoNaConta;
    TCtaReceberInclusoFrete CtaReceberInclusoFrete = CtaRecFrt_GerarInclusoNaPrimeiraParcela;
    TTEFCartaoDocumento TEFCartaoDocumento = TTeFCTDoc_NSU;
    TNumeroDocumento TipoNumeroDocumento = TNmDoc_PrefNroPed_NroNt;
    TContaReceberCentroCustoObrig CtaReceberCentroCustoObrig = CtReceberCCOb_Nao;
};

class TSysCfgGeralFinanceiroCtaPagar : public TSysCfgAncestral {
public:
    TContaPagarCentroCustoObrig CentroCustoObrigatoriedade = CtPagarCCOb_Nao;
    TCtaPagarSubstituicaoTributaria SubstituicaoTributaria = CtaPagST_GerarInclusoNaConta;
    TContaPagarUtilizaAprovacaoPagto UtilizaAprovacaoPagamento = CtPagarUtlAprPagto_Nao;
    qint32 BonificacaoCertificadora = 0;
    qint32 BonificacaoCentroCusto = 0;
    qint32 BonificacaoFaturaPrazo = 0;
    qint32 BonificacaoContaCorrente = 0;
};

// Carries no settings.
class TSysCfgGeralFinanceiroCtaPagarComissao : public TSysCfgAncestral {};

class TSysCfgGeralFinanceiro : public TSysCfgAncestral {
public:
    TSysCfgGeralFinanceiro();
    TSysCfgGeralFinanceiroCtaReceber *CtaReceber() { return CarregarSysCfg(FCtaReceber.get()); }
    TSysCfgGeralFinanceiroCtaPagar *CtaPagar() { return CarregarSysCfg(FCtaPagar.get()); }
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
    TDateTime InicioAdicionalNoturno = 0;
    TDateTime FimAdicionalNoturno = 0;
    TDominioRubricaTipo RubricaTempoTrabalhadoTipo = TDRTp_Dias;
    QString RubricaTempoTrabalhado;
    QString RubricaHorasFaltas;
    QString RubricaHoraExtra1;
    QString RubricaHoraExtra2;
    TDominioDataCompetencia DataCompetenciaTipo = TDDC_DataInicial;
};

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
    TOrdemProducaoCalculoPerda CalculoPerda = TOpCp_SomaPercentualPerda;
};

class TSysCfgSistemaFlex : public TSysCfgAncestral {
public:
    bool UtilizaSistemaFlex = false;
    qint32 TabelaPrecoReferencia = 0;
    TLimiteDescontoFlex LimiteDesconto = TLmtDscFlx_Nenhum;
    TDescFlexTipo TipoDescontoFlex = TDscFlxTp_VendInterno;
    bool PermiteDescNormal = false;
};

class TSysCfgOS : public TSysCfgAncestral {
public:
    TCategoriaOrdemServico CategoriaOrdemServico = TCtgOrSrv_AutoCenter;
    bool CalculaEstoque = false;
    qint32 TipoPedido = 0;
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
    ~TSysCfgGeral() override;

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
    bool CalculaEstoqueOS = false;
    qint32 CheckListObrigatorioOS = 0;
    TDigitaCodigo DigitaCodigo = TCodigoBarra;
    TModeloEncomenda ModeloEncomenda = TMdEnc_Simplificado;
    bool DigitaCodigoDescricao = false;
    TPdv_CadCliente Pdv_CadCliente = TPDVCdClnt_Completo;
    TProdutoGradeTipo ProdutoGradeTipo = TPrgTp_Completo;
    TProdutoGradeImagem GradeInsereImagemPor = TPrgImg_Cor;
    TProdutoGradeEZelnar GradeInsereeZelnarPor = TPrgEZl_Grade;
    TProdutoGradePeso GradeInserePesoPor = TPrgPs_Grade;
    TProdutoGradeExibirEstoque GradeExibirEstoque = TPrgEE_Sim;
    TTypeDescontoAutomatico TipoDescontoAutomatico = TpDescAut_Grade;
    bool AjusteAutomatico = false;
    bool HabilitaQtde = false;
    TControleUsuario LoginTipoPadrao = TCtrlUsu_LoginSenha;
    qint32 ConsultaAutomaticaCNPJ = 0;
    TControlaItens ControleItens = TCI_Nenhum;
    bool FidelidadeUtiliza = false;
    bool CodigoMenuUtiliza = false;
    TUtilizaAprovacaoCliente UtilizaAprovacaoCliente = TUtlAprCl_Nao;
    TAprovacaoClienteAutomaticaPDV AprovacaoAutomaticaClientePDV = TAprvClntAtmtcPdv_Sim;
    double PercentualDescontoAnual = 0;
    bool UtilizaTraducao = false;
    TGtinProdutoPrioridade ValidaGtin = GtinPr_SomenteSefaz;
    TGtinProdutoIncluir InsereDadosCCG = GtinPrInc_NaoIncluir;

private:
    friend class TSysCfgLoader;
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
