/*
 * Declares the coded settings as enumerations, together with a bit test for a company's lines of
 * business and a record of one user's permissions on a module. A setting's code is its position in
 * the list, counted from 0, so the order of the names is part of the stored data. The enumerator
 * names are used without a type prefix and share one scope, so a new name must be unique across
 * the whole header. The position of yes and no, or of production and test, differs between lists,
 * so codes of two settings can't be compared or exchanged.
 */
#pragma once
#include <QtGlobal>

#include "TEnumTraits.h"
#include "enums/TSysPermicao.h"
// The environment is the fiscal store's code too, so it lives there.
#include "TNFETipos.h"

// The coded settings of the configuration tree: each value is the code stored in
// its column. Ordinals are stored data, so values are only ever appended. Codes
// are kept as read, even past the last value (255 marks a code never set).

ZELNAR_ENUM(TAtualizaUltCompra,
    TAtUltCompra_Todos, TAtUltCompra_AtualMaiorAntigo, TAtUltCompra_NuncaAtualizarValorCusto,
    TAtUltCompra_NaoAtualizar);
// Sim is 0 here, while most of the yes/no lists below put Nao at 0. Reading this code as a plain
// boolean would invert it.
ZELNAR_ENUM(TChecklistObrigatorio, TChcklstObrg_Sim, TChcklstObrg_Nao);
ZELNAR_ENUM(TCodigoProdutoSPED, TCodPrSped_Codigo, TCodPrSped_Referencia);
ZELNAR_ENUM(TComodatoGerarPedidoAberto, TCmdtGrPedAbrt_Nao, TCmdtGrPedAbrt_Sim);
ZELNAR_ENUM(TConsignacaoGerarPedidoAberto, TCsgGrPedAbrt_Nao, TCsgGrPedAbrt_Sim);
ZELNAR_ENUM(TConsignacaoPerfil, TCsgPerf_Completo, TCsgPerf_Simples);
// Has a third value, 2, so a test for non-zero would treat TCsgAuto_Perguntar like TCsgAuto_Sim.
ZELNAR_ENUM(TConsignarAutomatico, TCsgAuto_Nao, TCsgAuto_Sim, TCsgAuto_Perguntar);
ZELNAR_ENUM(TConsultaManifestacaoSEFAZ, TCnsMnSF_Todas, TCnsMnSF_ApenasEmpresaPadrao);
ZELNAR_ENUM(TConsultaSaldoEstoque,
    TCSE_TodosExibeSaldo, TCSE_TodosNaoExibeSaldo, TCSE_ApenasComEstoqueExibeSaldo,
    TCSE_ApenasComEstoqueNaoExibeSaldo, TCSE_TodosExibeSaldoTodas);
ZELNAR_ENUM(TControlaEmpresaPadrao, TCtlEmp_Parametros, TCtlEmp_Usuario_Parametros);
// NaoGerar is 3, not 0: a code of 0 means that the amount is included in the account. The IPI, RTC
// and tax substitution lists for receivables below keep the same order of four choices.
ZELNAR_ENUM(TCtaPagarSubstituicaoTributaria,
    CtaPagST_GerarInclusoNaConta, CtaPagST_GerarInclusoNaContaMasParcelaSeparada,
    CtaPagST_GerarInclusoNaContaPrimeiraParcela, CtaPagST_NaoGerar);
ZELNAR_ENUM(TCtaReceberInclusoFrete,
    CtaRecFrt_GerarInclusoNaPrimeiraParcela, CtaRecFrt_GerarDiluidoNasPrcelas);
ZELNAR_ENUM(TCtaReceberIpi,
    CtaRecIpi_GerarInclusoNaConta, CtaRecIpi_GerarInclusoNaContaMasParcelaSeparada,
    CtaRecIpi_GerarInclusoNaContaPrimeiraParcela, CtaRecIpi_NaoGerar);
ZELNAR_ENUM(TCtaReceberRTC,
    CtaRecRTC_GerarInclusoNaConta, CtaRecRTC_GerarInclusoNaContaMasParcelaSeparada,
    CtaRecRTC_GerarInclusoNaContaPrimeiraParcela, CtaRecRTC_NaoGerar);
ZELNAR_ENUM(TCtaReceberSubstituicaoTributaria,
    CtaRecST_GerarInclusoNaConta, CtaRecST_GerarInclusoNaContaMasParcelaSeparada,
    CtaRecST_GerarInclusoNaContaPrimeiraParcela, CtaRecST_NaoGerar);
ZELNAR_ENUM(TDataDuplicataNFCompra, TDtDupNFCmp_DataAtual, TDtDupNFCmp_DataNota);
ZELNAR_ENUM(TDominioDataCompetencia, TDDC_DataInicial, TDDC_DataFinal);
ZELNAR_ENUM(TDominioRubricaTipo, TDRTp_Dias, TDRTp_Horas);
ZELNAR_ENUM(TDuimpAutenticarTipo, DuimpAutTp_Certificado, DuimpAutTp_ApiKey);
ZELNAR_ENUM(TFinalidadePadrao,
    FinPa_Nenhum, FinPa_NormalSt, FinPa_UsoConsumo, FinPa_UsoConsumoComDiferencialAliquota,
    FinPa_ZFM_ALC, FinPa_SemRetSTBefenificoDecreto);
// Homologacao is 0 and Producao is 1. TMDFEParImpIndentAmbiente has them the other way round, so a
// code copied from one to the other would switch the environment.
ZELNAR_ENUM(TFreteAmbiente, TFrtAmb_Homologacao, TFrtAmb_Producao);
ZELNAR_ENUM(TFreteDeclaracaoConteudo, TFrtDC_Nao, TFrtDC_Sim);
ZELNAR_ENUM(TFreteFinalizaComSimulacao, TFrtFinSim_Nao, TFrtFinSim_Sim);
ZELNAR_ENUM(TFreteGeracao, TFrtGrc_NaoUtiliza, TFrtGrc_Conferencia, TFrtGrc_BaixarPedido);
ZELNAR_ENUM(TFreteInsereTransportadora,
    TFrtInsTransp_ConfirmarFrete, TFrtInsTransp_GerarEtiqueta, TFrtInsTransp_Nunca);
ZELNAR_ENUM(TFreteSimulacao, TFrtSmlc_NaoUtiliza, TFrtSmlc_NoPedido);
ZELNAR_ENUM(TFreteStatus, TFrtSt_Ativo, TFrtSt_Inativo);
ZELNAR_ENUM(TFreteTipo, TFrtTp_Correios, TFrtTp_Intelipost, TFrtTp_DLog);
ZELNAR_ENUM(TFreteTipoConsulta, TFrtTpCns_Ambos, TFrtTpCns_Simulado, TFrtTpCns_Real);
ZELNAR_ENUM(TGnreLayout, GnreLayout_100, GnreLayout_200);
ZELNAR_ENUM(TGtinProdutoIncluir,
    GtinPrInc_NaoIncluir, GtinPrInc_IncluirCadastrar, GtinPrInc_IncluirNaoCadastrar);
// The two values that name both sources differ in which one comes first. The value for no query is
// the last, 4, so a code of 0 does query.
ZELNAR_ENUM(TGtinProdutoPrioridade,
    GtinPr_SomenteSefaz, GtinPr_SomenteGS1, GtinPr_Sefaz_Gs1, GtinPr_Gs1_Sefaz, GTinPr_NaoConsultar);
ZELNAR_ENUM(TIFoodCategoriaTipo, TIFCatTp_TipoRefeicao, TIFCatTp_Grupo);
ZELNAR_ENUM(TIFoodIntegracaoProdutoTipo,
    TIfIntProd_ExportarProdutoZelIfood, TIfIntProd_ImportarProdutoIfoodZelnar);
ZELNAR_ENUM(TIfoodTaxaIfood, TIfdTxIfd_NaoMostrar, TIfdTxIfd_MostrarObs, TIfdTxIfd_IncluirTaxaServico);
ZELNAR_ENUM(TIncidencia_Tributaria,
    IncTrib_NaoCumulativo, IncTrib_Cumulativo, IncTrib_NaoCumulativoECumulativo);
// Shares the CadTp_ prefix with TIndSituacaoEspecial below. The two lists both start at 0, so
// CadTp_SociedadeEmp and CadTp_Nenhum have the same number and only the type tells them apart.
ZELNAR_ENUM(TIndNaturezaPessJuridica, CadTp_SociedadeEmp, CadTp_SociedadeCprtv, CadTp_EntSjtPis);
ZELNAR_ENUM(TIndSituacaoEspecial,
    CadTp_Nenhum, CadTp_Abertura, CadTp_Cisao, CadTp_Fusao, CadTp_Incorporacao, CadTp_Encerramento);
// These positions are not the presence codes of the NF-e layout: TIPP_OperacaoPresencial is 2 here
// and 1 there, because two values come before it.
ZELNAR_ENUM(TIndicaoPresencaPadrao,
    TIPP_Nenhum, TIPP_NaoAplica, TIPP_OperacaoPresencial, TIPP_OperacaoNaoPresencialInternet,
    TIPP_OperacaoNaoPresencialTeleatendimento, TIPP_NFCEEntregaDomicilio,
    TIPP_OperacaoNaoPresencialOutros, TIPP_OperacaoPresencialForaEstabelecimento);
ZELNAR_ENUM(TMDFEEmitentePadrao, MDFEEmitente_Prestador, MDFEEmitente_Transportador);
ZELNAR_ENUM(TMDFEFormaEmissao, MDFEFrmEms_Normal, MDFEFrmEms_Contingencia);
ZELNAR_ENUM(TMDFELayout, MDFELayout_1, MDFELayout_3);
ZELNAR_ENUM(TMDFEParImpFormatoDAMDFE, ParImpDAMDFEMDFE_Retrato, ParImpDAMDFEMDFE_Paisagem);
ZELNAR_ENUM(TMDFEParImpIndentAmbiente, ParImpAmbMDFE_Producao, ParImpAmbMDFE_Homologacao);
ZELNAR_ENUM(TMDFETransportadorPadrao,
    MDFETransportador_Nenhum, MDFETransportador_ETC, MDFETransportador_TAC, MDFETransportador_CTC);
ZELNAR_ENUM(TMetodo_Creditos, MCred_Aprop_Direta, MCred_Raterio_Proporcional);
ZELNAR_ENUM(TModeloLayoutDanfe, TMdlDnf_Antigo, TMdlDnf_Novo, TMdlDnf_Alternativo);
ZELNAR_ENUM(TModeloLayoutPDV,
    TML_PDV_Classico, TML_PDV_Inovation, TML_PDV_Touch, TML_PDV_ClassicoDashboard, TML_PDV_NewTouch);
ZELNAR_ENUM(TModuloVendedor,
    TMdlVnddr_Normal, TMdlVnddr_ItemUsuarioLogado, TMdlVnddr_ItemSelecionado,
    TMdlVnddr_NormalUsuarioLogado);
ZELNAR_ENUM(TNFCE_ModeloDanfe, NFECMD_Simplificado, NFECMD_Completo, NFECMD_EnvioPorEmail);
// The code is a position, not a version number: TNfceLy_Versao310 is 2 and TNfceLy_Versao400 is 3.
ZELNAR_ENUM(TNFCeLayoutVersao,
    TNfceLy_Versao200, TNfceLy_Versao300, TNfceLy_Versao310, TNfceLy_Versao400, TNfceLy_Versao400q3);
ZELNAR_ENUM(TNFEParImpFormatoDanfe, ParImpDanfe_Retrato, ParImpDanfe_Paisagem);
ZELNAR_ENUM(TNFEParImpQuebraNotaAuto, ParImpQuebraNt_Nao, ParImpQuebraNt_Sim);
ZELNAR_ENUM(TNFEProdutoCodigo, NFEPrCod_CodigoBarra, NFEPrCod_Referencia);
ZELNAR_ENUM(TNFEServico, NfeSrv_NaoUtiliza, NfeSrv_UtilizaNacional, NfeSrv_UtilizaMunicipal);
ZELNAR_ENUM(TNFSE_TipoEnvio, NFSETpEnv_WebService, NFSETpEnv_Arquivo, NFSETpEnv_PadraoNacional);
ZELNAR_ENUM(TNfeEnderecoEntrega, TNfeEndEnt_EnderecoPrincipal, TNfeEndEnt_DetalhesDaEntrega);
// Codes 0 to 5 run parallel to TRegimeTributario_ISSQN, for example 3 for professional
// partnerships in both. Codes 6 to 9 exist only here, so a value can't be carried over to the
// other list without a check.
ZELNAR_ENUM(TNfseRegimeEspecial,
    NfseReNenhum, NfseReMicroempresaMunicipal, NfseReEstimativa, NfseReSociedadeProfissionais,
    NfseReCooperativa, NfseReMicroempresarioIndividual, NfseReMicroempresarioEmpresaPP, NfseReLucroReal,
    NfseReLucroPresumido, NfseReSimplesNacional);
ZELNAR_ENUM(TOSTipoSistemaAbrirPedido, TOsTpSstmAbrir_ZelnarServer, TOsTpSstmAbrir_PDV);
ZELNAR_ENUM(TPeriodo_ApuracaoIPI, PerTp_Mensal, PerTp_Decendial);
ZELNAR_ENUM(TPreencheXPED, TpXPed_Nao, TpXPed_NroPedido, TpXPed_SeuNroPedido);
ZELNAR_ENUM(TRegimeTributario_ISSQN,
    ISS_NaoUtilizaISS, ISS_MicroempresaMunicipal, ISS_Estimativa, ISS_SociedadeProfissionais,
    ISS_Cooperativa, IDD_MEI);
ZELNAR_ENUM(TRegime_Escrit_Apuracao,
    TRegEsc_Caixa, TRegEsc_Competencia_Consolidada, TRegEsc_Competencia_Detalhada);
ZELNAR_ENUM(TSatModeloLayout, TSatModLayout_Reduzido, TSatModLayout_Estendido);
ZELNAR_ENUM(TTipoTrocaPDV, TTpTrcPDV_Completa, TTpTrcPDV_Simples);
ZELNAR_ENUM(TTipo_Contrib, TCont_Aliq_Basica, TCont_Aliq_Especifica);
// The position is one less than the CRT code of the NF-e layout: TrbtCRT_RegimeNormal is 2 here
// and 3 there.
ZELNAR_ENUM(TTrbtCRT,
    TrbtCRT_SimplesNacional, TrbtCRT_SimplesNacionalExcesso, TrbtCRT_RegimeNormal, TrbtCRT_MEI);
ZELNAR_ENUM(TTypeDescontoAutomatico, TpDescAut_Grade, TpDescAut_ItemGrade);
ZELNAR_ENUM(TVisualizacaoVendCliente, TVisuCli_SemControle, TVisuCli_Vendedor, TVisuCli_GrupoVenda);
ZELNAR_ENUM(TVisualizacaoVendVenda,
    TVisuVen_SemControle, TVisuVen_Vendedor, TVisuVen_ClientesVendedor, TVisuVen_ClientesGrupoVenda);
ZELNAR_ENUM(TVisualizacaoVendedor,
    TVisuVend_Nao, TVisuVend_Vendas_Clientes, TVisuVend_Vendas, TVisuVend_Clientes,
    TVisuVend_Grupo_Vendas_Clientes, TVisuVend_Grupo_Vendas, TVisuVend_Grupo_Clientes,
    TVisuVend_Grupo_Vendas_Vendedor_Cliente_Grupo);

// A company's lines of business: bit n stands for ordinal n of TEmpresaRamoAtividade.
ZELNAR_ENUM(TEmpresaRamoAtividade,
    EmpRmAtv_Varejo, EmpRmAtv_Atacado, EmpRmAtv_Industria, EmpRmAtv_PrestadorServico,
    EmpRmAtv_Importador, EmpRmAtv_Exportador, EmpRmAtv_DepositoFechado);
using TEmpresaRamoAtividades = quint8;

// Tells whether the set holds one line of business. With pRamos 5, binary 101, bits 0 and 2 are
// set, so EmpRmAtv_Varejo and EmpRmAtv_Industria give true and EmpRmAtv_Atacado gives false. A set
// of 0 holds none. The seven values use bits 0 to 6 of the quint8, which leaves room for one more;
// a ninth would need a wider type.
constexpr bool RamoAtividadeContem(TEmpresaRamoAtividades pRamos, TEmpresaRamoAtividade pRamo)
{
    // The set is widened to int before the shift, so pRamo must stay below the width of an int. An
    // out-of-range code such as 255 must not be passed in.
    return (pRamos >> pRamo) & 1u;
}

// A user's permissions on one module, one code each.
struct TRecPermissoes {
    // The four permissions start at SysPerc_Nao, so a record that has not been filled in grants
    // nothing.
    TSysPermicao Acesso = SysPerc_Nao;
    TSysPermicao Novo = SysPerc_Nao;
    TSysPermicao Editar = SysPerc_Nao;
    TSysPermicao Excluir = SysPerc_Nao;
};
