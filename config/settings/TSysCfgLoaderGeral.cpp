// The general branch: its tables (column -> field -> reading) and load procedures.
#include "config/TSysCfgLoader.h"

#include "TAbsMemDataSet.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgTabelas.h"
#include "enums/TTravaQtdeMinVenda.h"
#include "enums/TTravaValorMinVenda.h"

using namespace SysCfgColunas;

namespace {

using G = TSysCfgGeral;
// Each row ties a column name to a member through a pointer-to-member template argument. Renaming
// or removing a member therefore stops the build, while a column name is plain text that the
// compiler cannot check against the database. The reading (Flag, Codigo, Inteiro, Decimal) is
// chosen per row. OS_CHECKLIST_OBRIGATORIO is also read by kOS into another object, there as
// Codigo and here as Inteiro, so a change to that column touches both tables.
constexpr TColunaCfg<G> kGeral[] = {
    Codigo<&G::ControleEmpresaPadrao>("CONTROLE_EMPRESA_PADRAO"),
    Flag<&G::MultiEmpresa>("MULTI_EMPRESA", true),
    Flag<&G::ChinesModulo>("UTILIZA_MODULO_CHINES"),
    Flag<&G::PermiteCnpjCpfDuplicado>("PERMITE_CPF_CNPJ_DUPLICADO"),
    Flag<&G::ProdutoReferenciaUtiliza>("UTILIZA_REFERENCIA"),
    Flag<&G::DepartamentoUtiliza>("UTILIZA_DEPARTAMENTO"),
    Flag<&G::ProdutoSimilarUtiliza>("UTILIZA_PRODUTO_SIMILAR"),
    Flag<&G::UtilizaFarmacia>("UTILIZA_FARMACIA"),
    Flag<&G::CopiaAutomaticoEndNF>("CopiaAutomaticoEndNF"),
    // The installation's customer number with the vendor's services.
    Inteiro<&G::CIEmpresaID>("CI_EMPRESA_ID"),
    Codigo<&G::TrocaCompleta>("PDV_TROCA_TIPO"),
    Flag<&G::HorarioVerao>("HORARIO_VERAO"),
    Flag<&G::ControlaPagamentoCadastro>("CTRL_PGTO_CADASTRO"),
    Flag<&G::CalculaEstoqueOS>("OS_CALCULA_ESTOQUE"),
    Inteiro<&G::CheckListObrigatorioOS>("OS_CHECKLIST_OBRIGATORIO"),
    Codigo<&G::DigitaCodigo>("DIGITA_CODIGO"),
    Codigo<&G::ModeloEncomenda>("PDV_MODELO_ENCOMENDA"),
    Flag<&G::DigitaCodigoDescricao>("DIGITA_CODIGO_DESCRICAO", true),
    Codigo<&G::Pdv_CadCliente>("PDV_CAD_CLIENTE"),
    Codigo<&G::ProdutoGradeTipo>("GRADE_TIPO"),
    Codigo<&G::GradeInsereImagemPor>("GRADE_IMAGEM"),
    Codigo<&G::GradeInsereeZelnarPor>("GRADE_EZELNAR"),
    Codigo<&G::GradeInserePesoPor>("GRADE_PESO"),
    Codigo<&G::GradeExibirEstoque>("GRADE_ESTOQUE"),
    Codigo<&G::TipoDescontoAutomatico>("TIPO_DESCONTO_GRADE"),
    Flag<&G::AjusteAutomatico>("BALANCO_AJUSTE_AUTO"),
    Flag<&G::HabilitaQtde>("BALANCO_DIGITA_QUANT"),
    Codigo<&G::LoginTipoPadrao>("TIPO_CONTROLE_USUARIO"),
    Inteiro<&G::ConsultaAutomaticaCNPJ>("CONSULTA_AUTOMATICA_CNPJ"),
    Codigo<&G::ControleItens>("CONTROLA_ITENS"),
    Flag<&G::FidelidadeUtiliza>("UTILIZA_FIDELIDADE"),
    Flag<&G::CodigoMenuUtiliza>("UTILIZA_CODIGO_MENU"),
    Codigo<&G::UtilizaAprovacaoCliente>("UTILIZA_APROVACAO_CLIENTE"),
    Codigo<&G::AprovacaoAutomaticaClientePDV>("APROVACAO_AUTOMATICA_PDV"),
    Decimal<&G::PercentualDescontoAnual>("ZEL_PERCENTUAL_DESC_ANUAL"),
    Flag<&G::UtilizaTraducao>("UTILIZA_TRADUCAO"),
    Codigo<&G::ValidaGtin>("VALIDAR_GTIN"),
    Codigo<&G::InsereDadosCCG>("INSERIR_CCG"),
};

// EmpresaId is settled by the default-company rule and ClienteId read before the rest.
using D = TSysCfgGeralDefault;
// The three FK_CONFPED_SITUACAO columns go through Direto(Valor...), whereas FK_TRANSPORTADORA,
// also a key, is read with Inteiro. Pick the reading by the member it fills and not by the FK_
// prefix when adding a row.
constexpr TColunaCfg<D> kDefault[] = {
    Inteiro<&D::TransportadorId>("FK_TRANSPORTADORA"),
    Flag<&D::LogotipoImprimir>("IMPRIMIR_LOGOTIPO", true),
    Codigo<&D::EstoqueSaldoConsultar>("CONSULTA_SALDO_ESTOQUE"),
    Codigo<&D::ModoConsulta>("MODULO_CONSULTA"),
    Codigo<&D::ModeloConferenciaPedido>("MODELO_CONFE_PEDIDO"),
    Direto(Valor<&D::ConferenciaPedidoStatusInicio>("FK_CONFPED_SITUACAO_INICIO")),
    Direto(Valor<&D::ConferenciaPedidoStatusSucesso>("FK_CONFPED_SITUACAO_SUCESSO")),
    Direto(Valor<&D::ConferenciaPedidoStatusErro>("FK_CONFPED_SITUACAO_ERRO")),
    Codigo<&D::ParametroConfiguraGrid>("PERMITE_CONFIGURAR_GRID"),
    Codigo<&D::PesquisaDataPadrao>("PESQUISA_DATA_PADRAO"),
    Flag<&D::UtilizaProdutoSubstituto>("UTILIZA_PRODUTO_SUBSTITUTO", true),
    Codigo<&D::StatusProdutoSubstitutoZelnarServer>("STATUS_PS_ZELNARSERVER"),
    Codigo<&D::StatusProdutoSubstitutoECommerce>("STATUS_PS_ECOMMERCE"),
    Codigo<&D::StatusProdutoSubstitutoMobile>("STATUS_PS_MOBILE"),
    TextoMaiusculo<&D::ProdutoSubstitutoPrefixoAntigo>("PS_PREFIX_ANTIGO"),
    TextoMaiusculo<&D::ProdutoSubstitutoPrefixoNovo>("PS_PREFIX_NOVO"),
};

using F = TSysCfgGeralFiscal;
// LoadFiscal applies these rows to the parameter row. Of the three document model flags only
// DOC_FISCAL_NF_MODELO1 passes the extra true argument, so the rows are not interchangeable copies
// of one another.
constexpr TColunaCfg<F> kFiscal[] = {
    Flag<&F::NotaFiscalModeloA1>("DOC_FISCAL_NF_MODELO1", true),
    Flag<&F::NotaFiscalModelo55>("DOC_FISCAL_NFE_MODELO55"),
    Flag<&F::NotaFiscalConsumidor65>("DOC_FISCAL_NFCE_MODELO65"),
    Codigo<&F::ServicoUtiliza>("UTILIZA_SERVICO_NFE"),
    Codigo<&F::PreencheXPED>("PREENCHER_XPED_NOTA"),
    Codigo<&F::CnsManifestacaoSEFAZ>("CONSULTA_MANIFESTACAO_SEFAZ"),
    Codigo<&F::DataDuplicataNFCmp>("DATA_DUPLICATA_NF_COMPRA"),
    Flag<&F::CalculaIPIPessoaFisica>("CALCULA_IPI_PESSOA_FISICA"),
    Flag<&F::UtilizaPautaFiscal>("UTILIZA_PAUTA_FISCAL"),
};

using N = TSysCfgGeralFiscalNFE;
// The NFE settings have an object and a table of their own, so LoadNfe can fill them without
// touching the members that LoadFiscal sets.
constexpr TColunaCfg<N> kNFE[] = {
    Flag<&N::DuplicataImprimir>("NOTA_FISCAL_DUPLICATA_IMPRIMIR"),
    Codigo<&N::AnexarBoletoEmail>("NFE_ANEXA_BOLETO_EMAIL"),
};

using C = TSysCfgGeralCompra;
// QTDE_CASAS_DECIMAIS_CALC_COMPRA holds a number and is read with Inteiro. The neighbouring
// options are either Flag or Codigo rows, matching the kind of member each one fills.
constexpr TColunaCfg<C> kCompra[] = {
    Flag<&C::PedidoAutomaticoNaImportacaoXML>("IMP_XML_PED_COMPRA_AUTO"),
    Codigo<&C::AtualizaPrecoUltCompra>("ATUALIZA_PRC_ULT_COMPRA"),
    Inteiro<&C::QtdeCasasDecimaisNoCalculoAutomatico>("QTDE_CASAS_DECIMAIS_CALC_COMPRA"),
    Flag<&C::EditaQualquerStatus>("EDITA_PED_COMPRA_QQR_STATUS"),
    Flag<&C::AvisaItemRepetido>("ITEM_REPETIDO_COMPRA"),
    Flag<&C::AgrupaItemRepetido>("AGRUPA_ITEM_COMPRA"),
    Codigo<&C::JuntarPedidoCompra>("TIPO_JUNTAR_PEDIDO_COMPRA"),
    Codigo<&C::AlterarFornecedorPrincipal>("COMPRA_ALTERA_FORNEC"),
};

using R = TSysCfgGeralFinanceiroCtaReceber;
// SubstituicaoTributaria also exists in kCtaPagar, with its own column there:
// CONTA_RECEBER_VALORES_ST fills this one and CONTA_PAGAR_VALORES_ST the other. The alias in the
// template argument is what keeps the two apart, so check it when copying a row between the
// tables.
constexpr TColunaCfg<R> kCtaReceber[] = {
    Codigo<&R::SubstituicaoTributaria>("CONTA_RECEBER_VALORES_ST"),
    Flag<&R::GeraDuplicataTotal>("GERAR_DUPLICATA_TOTAL_PREBAIXA"),
    Flag<&R::ObrigatorioGeracaoContasReceber>("OBRIG_GERAR_CONTAS_RECEBER"),
    Flag<&R::GeraCreditoDevolucao>("GERA_CREDITO_DEVOLUCAO_VENDA"),
    Flag<&R::GerarDtPagtoAuto>("CONTA_DATAPAGTO_AUTO"),
    Flag<&R::ContaRecalculoAuto>("CONTA_RECALCULO_AUTO"),
    Flag<&R::PreencheDadosCartao>("PREENCHE_DADOS_CARTAO"),
    Codigo<&R::ControlaDescontoConta>("CONTROLA_LIMITE_DESCONTO_CONTA"),
    Codigo<&R::CtaReceberIpi>("CONTA_RECEBER_VALOR_IPI"),
    Codigo<&R::CtaReceberRTC>("CONTA_RECEBER_VALOR_RTC"),
    Codigo<&R::CtaReceberInclusoFrete>("CONTA_RECEBER_VALOR_FRETE"),
    Codigo<&R::TEFCartaoDocumento>("TEF_CARTAO_DOCUMENTO"),
    Codigo<&R::TipoNumeroDocumento>("TIPO_NUMERO_DOCUMENTO"),
    Codigo<&R::CtaReceberCentroCustoObrig>("CTA_RECEBER_CC_OBRIGATORIO"),
};

using P = TSysCfgGeralFinanceiroCtaPagar;
// The last four rows hold keys for bonus entries (certifier, cost centre, payment term and current
// account) and are plain integers. Nothing in this table checks that the rows they point to exist.
constexpr TColunaCfg<P> kCtaPagar[] = {
    Codigo<&P::CentroCustoObrigatoriedade>("CTA_PAGAR_CC_OBRIGATORIO"),
    Codigo<&P::SubstituicaoTributaria>("CONTA_PAGAR_VALORES_ST"),
    Codigo<&P::UtilizaAprovacaoPagamento>("CTA_PAGAR_UT_APROVACAO"),
    Inteiro<&P::BonificacaoCertificadora>("FK_CERTIFICADORA_BONIFICACAO"),
    Inteiro<&P::BonificacaoCentroCusto>("FK_CENTRO_CUSTO_BONIFICACAO"),
    Inteiro<&P::BonificacaoFaturaPrazo>("FK_FATURA_PRAZO_BONIFICACAO"),
    Inteiro<&P::BonificacaoContaCorrente>("FK_CONTA_CORRENTE_BONIFICACAO"),
};

using Cmd = TSysCfgModuloComodato;
// These rows have no load procedure to themselves: LoadModulos applies them to the Comodato part
// of the modules object. Several members share their names with kConsignacao, and only the column
// prefix tells them apart. FK_TipoPed_Remessa_EP comes from FK_CMDT_TPP_REMESSA_EP here and from
// FK_TPP_REMESSA_EP there. Utiliza has no row because LoadModulos sets it.
constexpr TColunaCfg<Cmd> kComodato[] = {
    Inteiro<&Cmd::FK_TipoPed_Remessa_EP>("FK_CMDT_TPP_REMESSA_EP"),
    Inteiro<&Cmd::FK_TipoPed_Dev_Simb_EP>("FK_CMDT_TPP_DEV_SIMB_EP"),
    Inteiro<&Cmd::FK_TipoPed_Dev_Simb_ET>("FK_CMDT_TPP_DEV_SIMB_ET"),
    Inteiro<&Cmd::FK_TipoPed_Venda_EP>("FK_CMDT_TPP_VENDA_EP"),
    Codigo<&Cmd::GerarPedidoAberto>("CMDT_GERAR_PED_ABERTO"),
};

using O = TSysCfgOS;
// The Sit_ members each take the key of one service order situation from a column of its own, so a
// new situation needs both a member and a row. OS_CHECKLIST_OBRIGATORIO is shared with kGeral,
// which reads it with Inteiro into a different object.
constexpr TColunaCfg<O> kOS[] = {
    Codigo<&O::CategoriaOrdemServico>("ORDEM_SERVICO_CATEGORIA"),
    Inteiro<&O::TipoPedido>("OS_FK_TIPO_PEDIDO"),
    Inteiro<&O::Sit_Aberto>("OS_FK_OS_SITUACAO_ABERTO"),
    Inteiro<&O::Sit_Finalizado>("OS_FK_OS_SITUACAO_FINALIZADO"),
    Inteiro<&O::Sit_Cancelado>("OS_FK_OS_SITUACAO_CANCELADO"),
    Inteiro<&O::Sit_Abandonado>("OS_FK_OS_SITUACAO_ABANDONADO"),
    Inteiro<&O::Sit_Analise_Realizada>("OS_FK_OS_ANALISE_REALIZADA"),
    Inteiro<&O::Sit_ServicoRealizado>("OS_FK_OS_SERVICO_REALIZADO"),
    Inteiro<&O::Sit_Aprovado>("OS_FK_OS_SERVICO_APROVADO"),
    Codigo<&O::Checklist_Obrigatorio>("OS_CHECKLIST_OBRIGATORIO"),
    Codigo<&O::AbrirOSNoSistema>("OS_SISTEMA_ABRIR"),
    Flag<&O::TecnicoRespItem>("OS_TEC_RESP_ITEM", true),
};

using Pt = TSysCfgPonto;
// The start and end of the night period use Direto(Hora...), since they are times of day and not
// codes or numbers. The rubric members are read as text, while RubricaTempoTrabalhadoTipo beside
// them is a code.
constexpr TColunaCfg<Pt> kPonto[] = {
    Inteiro<&Pt::DiaFechamento>("DIA_PONTO_FECHAMENTO"),
    Decimal<&Pt::FatorExtraNoturno>("FATOR_ADICIONAL_NOTURNO"),
    Direto(Hora<&Pt::InicioAdicionalNoturno>("INICIO_ADICIONAL_NOTURNO")),
    Direto(Hora<&Pt::FimAdicionalNoturno>("FIM_ADICIONAL_NOTURNO")),
    Codigo<&Pt::RubricaTempoTrabalhadoTipo>("DOMINIO_RUB_TP_TEMP_TRAB"),
    Texto<&Pt::RubricaTempoTrabalhado>("DOMINIO_RUB_TEMPO_TRAB"),
    Texto<&Pt::RubricaHorasFaltas>("DOMINIO_RUB_HORA_FALTA"),
    Texto<&Pt::RubricaHoraExtra1>("DOMINIO_RUB_HORA_EXTRA_1"),
    Texto<&Pt::RubricaHoraExtra2>("DOMINIO_RUB_HORA_EXTRA_2"),
    Codigo<&Pt::DataCompetenciaTipo>("DOMINIO_DATA_COMP_TIPO"),
};

using Cs = TSysCfgConsignacao;
// These are the consignment counterparts of the kComodato keys, plus the two Dev_Real order types
// that kComodato does not have. Mixing up the FK_TPP_ and FK_CMDT_TPP_ prefixes would still
// compile and would load the other module's order type.
constexpr TColunaCfg<Cs> kConsignacao[] = {
    Inteiro<&Cs::FK_TipoPed_Remessa_EP>("FK_TPP_REMESSA_EP"),
    Inteiro<&Cs::FK_TipoPed_Dev_Simb_EP>("FK_TPP_DEV_SIMB_EP"),
    Inteiro<&Cs::FK_TipoPed_Dev_Simb_ET>("FK_TPP_DEV_SIMB_ET"),
    Inteiro<&Cs::FK_TipoPed_Venda_EP>("FK_TPP_VENDA_EP"),
    Inteiro<&Cs::FK_TipoPed_Dev_Real_EP>("FK_TPP_DEV_REAL_EP"),
    Inteiro<&Cs::FK_TipoPed_Dev_Real_ET>("FK_TPP_DEV_REAL_ET"),
    Codigo<&Cs::ConsignaAuto>("CONSIGNAR_AUTOMATICAMENTE"),
    Codigo<&Cs::GerarPedidoAberto>("CONSIGNACAO_GERAR_PED_ABERTO"),
    Codigo<&Cs::EmissaoPadrao>("CONSIGNACAO_EMISSAO_PADRAO"),
};

using E = TSysCfgGeralEncomenda;
// All three rows are integer keys: two order types, one for the special order and one for its
// sale, and a payment type.
constexpr TColunaCfg<E> kEncomenda[] = {
    Inteiro<&E::FK_Tipo_Pedido_Encomenda>("FK_TIPO_PEDIDO_ENCOMENDA"),
    Inteiro<&E::FK_Tipo_Pedido_Encomenda_Venda>("FK_TIPO_PEDIDO_ENCOMENDA_VENDA"),
    Inteiro<&E::FK_Tipo_Pagamento_Encomenda>("FK_TIPO_PAGAMENTO_ENCOMENDA"),
};

using Op = TSysCfgOrdemProducao;
// A single setting still goes through a table, so LoadOrdemProducao has the same form as the other
// load procedures and a further column needs only another row.
constexpr TColunaCfg<Op> kOrdemProducao[] = {
    Codigo<&Op::CalculoPerda>("OP_CALCULO_PERDA"),
};

using Fx = TSysCfgSistemaFlex;
// FK_TABELA_PRECO_FLEX is separate from the FK_TABELA_PRECO column that LoadVenda reads. This one
// is stored as it is read, with no test of the price table's status.
constexpr TColunaCfg<Fx> kSistemaFlex[] = {
    Flag<&Fx::UtilizaSistemaFlex>("UTILIZA_SISTEMA_FLEX"),
    Inteiro<&Fx::TabelaPrecoReferencia>("FK_TABELA_PRECO_FLEX"),
    Codigo<&Fx::LimiteDesconto>("LIMITE_DESCONTO_FLEX"),
    Codigo<&Fx::TipoDescontoFlex>("TIPO_DESCONTO_FLEX"),
    Flag<&Fx::PermiteDescNormal>("PERMITE_DESCONTO_NORMAL_FLEX"),
};

using Cb = TSysCfgGeralModeloCodigoBarra;
// The three rows pass "0,0" as a second argument to Texto, and the members hold text, so whoever
// uses them has to split the pair. Keep the same form if another barcode part is added.
constexpr TColunaCfg<Cb> kModeloCB[] = {
    Texto<&Cb::Codigo>("CB_CODIGOPRODUTO", "0,0"),
    Texto<&Cb::Valor>("CB_VALORTOTAL", "0,0"),
    Texto<&Cb::Peso>("CB_PESOTOTAL", "0,0"),
};

using Z = TSysCfgEZelnar;
// Apart from the flag in the first row, these are integer columns. SITE_FK_TABELA_PRECO is taken
// as stored, unlike the default price table in LoadVenda, which is kept only while active.
constexpr TColunaCfg<Z> kEZelnar[] = {
    Flag<&Z::SiteUtiliza>("SITE_UTILIZA_LOJA_VIRTUAL"),
    Inteiro<&Z::SiteTipoPedido>("SITE_FK_TIPO_PEDIDO"),
    Inteiro<&Z::SiteTabelaPreco>("SITE_FK_TABELA_PRECO"),
    Inteiro<&Z::SiteEmpresa>("SITE_FK_EMPRESA"),
    Inteiro<&Z::SiteEcommerce>("FK_CADASTRO_SITE_ECOMMERCE"),
    Inteiro<&Z::SiteCodigoLojaVirtual>("CODIGO_LOJA_VIRTUAL"),
};

using V = TSysCfgGeralVenda;
// TravaMinimoVenda, TabelaPrecoId and the campaign lists belong to the same object but have no row
// here, because LoadVenda derives them after this table is applied. The service charge switches
// differ in kind: UTILIZA_TAXA_SERVICO and its COVER twin are read with Inteiro, the ENTREGA one
// with Flag. Do not make them uniform without changing the members and their users.
constexpr TColunaCfg<V> kVenda[] = {
    Flag<&V::PedidoSubstituicaoTributaria>("VENDA_PEDIDO_ST_CALCULA"),
    Flag<&V::VendedorExterno>("UTILIZA_VENDEDOR_EXTERNO"),
    Flag<&V::VendedorObrigatorio>("PDV_VENDEDOR_OBRIGATORIO"),
    Flag<&V::VendedorExternoObrigatorio>("PDV_VENDEDOR_EXT_OBRIGATORIO"),
    Flag<&V::ExibeEstoqueDigitacao>("MOSTRAR_ESTOQUE_DIG_PED_VENDA"),
    Inteiro<&V::ModeloDigitacao>("MOD_DIGITACAO_PEDIDO_VENDA"),
    Inteiro<&V::ModeloDigitacaoCompra>("MOD_DIGITACAO_PEDIDO_COMPRA"),
    Flag<&V::AgrupamentoItens>("PEDIDO_AGRUPAR_ITEMS"),
    Flag<&V::UtilizaVasilhame>("CONTROLA_VASILHAME"),
    Flag<&V::PedidoRepresentacao>("PEDIDO_VENDA_REPRESENTACAO"),
    Codigo<&V::OrdemServico>("ORDEM_SERVICO_UTILIZA"),
    Flag<&V::ProdutoImagemExibir>("PEDIDO_VENDA_IMAGEM_EXIBIR"),
    Flag<&V::CalculaVolumes>("PEDIDO_VENDA_CALCULA_VOLUMES"),
    Codigo<&V::VisualizacaoVendCliente>("VENDEDOR_VISUALIZA_CLIENTE"),
    Codigo<&V::VisualizacaoVendVenda>("VENDEDOR_VISUALIZA_VENDA"),
    Codigo<&V::ModuloVendedor>("VENDEDOR_MODULO_UTILIZA"),
    Codigo<&V::DigitaValorUnitarioComIpi>("UTILIZA_IPI_EMBUTIDO_VALOR_NOVO"),
    Flag<&V::FaturaPrazoObrigatorio>("FATURA_PRAZO_OBRIGATORIO"),
    Flag<&V::ControlaEntrega>("PDV_CONTROLA_ENTREGA"),
    Flag<&V::PermiteMeiaCaixa>("PERMITE_MEIA_CAIXA"),
    Inteiro<&V::ControlaDescontoMaximo>("CONTROLA_LIMITE_DESCONTO"),
    Flag<&V::TravaItemRepetido>("TRAVA_ITEM_REPETIDO"),
    Flag<&V::ValidaVendedor>("VALIDA_VENDEDOR"),
    Flag<&V::UtilizarEtiquetaCodigoBarra>("UTILIZA_CB_FORMATADO"),
    Inteiro<&V::UtilizaTaxaServico>("UTILIZA_TAXA_SERVICO"),
    Inteiro<&V::TaxaServico>("FK_SERVICO_PADRAO"),
    Decimal<&V::TaxaServicoPercentual>("TAXA_SERVICO"),
    Inteiro<&V::UtilizaTaxaServicoCover>("UTILIZA_TAXA_SERVICO_COVER"),
    Inteiro<&V::TaxaServicoCover>("FK_SERVICO_PADRAO_COVER"),
    Decimal<&V::TaxaServicoCoverValor>("TAXA_SERVICO_COVER"),
    Flag<&V::UtilizaTaxaServicoEntrega>("UTILIZA_TAXA_SERVICO_ENTREGA"),
    Inteiro<&V::TaxaServicoEntrega>("FK_SERVICO_PADRAO_ENTREGA"),
    Decimal<&V::TaxaServicoEntregaValor>("TAXA_SERVICO_ENTREGA"),
    Inteiro<&V::TipoTaxaServicoEntrega>("TIPO_TAXA_ENTREGA"),
    Codigo<&V::PizzaValor>("PIZZA_VALOR"),
    Codigo<&V::GeracaoSenha>("GERACAO_SENHA"),
    Codigo<&V::VendaDesconto>("TIPO_VENDA_DESCONTO"),
    Codigo<&V::ControleEntrega>("CONTROLE_ENTREGA"),
    Codigo<&V::ControleEntregaFiltro>("CONTROLE_ENTREGA_FILTRO"),
    Codigo<&V::JuntarPedido>("TIPO_JUNTAR_PEDIDO"),
    Codigo<&V::ControlaCreditoCheque>("CONTROLA_CREDITO_CHEQUE"),
    Codigo<&V::ControlaCreditoLocal>("CONTROLA_CREDITO_TIPO"),
    Codigo<&V::ControlaComanda>("CONTROLA_COMANDA"),
    Flag<&V::ControlaEstoqueIngrediente>("CONTROLA_ESTOQUE_INGREDIENTE"),
    Codigo<&V::RevisaCliente>("REVISAO_CADASTRO"),
    Inteiro<&V::RevisaClienteDias>("REVISAO_DIAS"),
    Codigo<&V::CopiaPedidoVenda>("COPIA_PEDIDO_VENDA"),
    Codigo<&V::TravaValorMinVenda>("TRAVA_VALOR_MINIMO_VENDA"),
    Codigo<&V::TravaQtdeMinVenda>("TRAVA_QTDE_MINIMA_VENDA"),
    Codigo<&V::TravaQtdeMaxVenda>("TRAVA_QTDE_MAXIMA_VENDA"),
    Flag<&V::VerificaPedidoAbertoCliente>("VERIFICA_PEDIDO_ABERTO_CLIENTE"),
    Flag<&V::UtilizaCodigoPacote>("UTILIZA_CODIGO_CAIXA"),
    Codigo<&V::TipoLista>("TIPO_LISTA"),
    Codigo<&V::OrdemLista>("ORDEM_LISTA"),
};
// Read after the campaigns.
constexpr TColunaCfg<V> kVendaFinal[] = {
    Flag<&V::UtilizaCalculoPesoAutomatico>("CALCULA_PESO_AUTOMATICO", true),
    Flag<&V::LancarItensKitVenda>("LANCAR_ITENS_KIT", true),
    Codigo<&V::UtilizaNroFica>("UTILIZA_NRO_FICHA"),
};

using Pdv = TSysCfgGeralVendaPDV;
// CONTROLA_TERMINAL_EMPRESA is the only row here with the extra true argument. LoadVendaPDV fills
// this object apart from LoadVenda, so neither depends on the other having run.
constexpr TColunaCfg<Pdv> kVendaPDV[] = {
    Flag<&Pdv::ControlaTerminalEmpresa>("CONTROLA_TERMINAL_EMPRESA", true),
    Flag<&Pdv::UtilizaMesaNaComanda>("MESA_NA_COMANDA"),
    Codigo<&Pdv::PermiteDevolucaoOutraEmpresa>("DEV_VENDA_MULT_EMPRESA"),
    Codigo<&Pdv::RecebimentoCrediario>("PDV_RECEBIMENTO_CREDIARIO"),
    Flag<&Pdv::DigitaHistorico>("DIGITA_HISTORICO"),
    Codigo<&Pdv::CampoChavePDV>("CAMPO_CHAVE_PDV"),
    Inteiro<&Pdv::ModeloConsultaProduto>("MOD_CONSULTA_PRODUTO_PDV"),
};

// The campaign rows, read straight from their fields.
using Pd = TRecordPedidoDesconto;
// Campaign rows come from a query on PEDIDO_DESCONTO and not from the parameter row. The three
// campaign tables fill the same record type but only the members their kind uses; the others keep
// the value the new record starts with. This one has no PRODUTO row, as its query accepts only
// campaigns without a product.
constexpr TColunaCfg<Pd> kDescontoGlobalQuantidade[] = {
    Direto(Inteiro<&Pd::EMPRESA>("FK_EMPRESA")),
    Direto(Inteiro<&Pd::ID>("ID")),
    Direto(Codigo<&Pd::TIPO>("TIPO")),
    Direto(Inteiro<&Pd::QTD_VARIEDADE>("QUANTIDADE_VARIEDADE")),
    Direto(Inteiro<&Pd::TB_ORGM_VARIEDADE>("FK_TABELA_ORIGEM_VARIEDADE")),
    Direto(Inteiro<&Pd::TB_VARIEDADE>("FK_TABELA_PRECO_VARIEDADE")),
};
// PRODUTO is filled only by this table, so a record from the other two lists says nothing about a
// product. The ACIMAX and TRTB columns are both read for each row, whichever TIPO it has, so users
// must look at TIPO to know which group applies.
constexpr TColunaCfg<Pd> kDescontoAcumulativo[] = {
    Direto(Inteiro<&Pd::ID>("ID")),
    Direto(Inteiro<&Pd::EMPRESA>("FK_EMPRESA")),
    Direto(Codigo<&Pd::TIPO>("TIPO")),
    Direto(Inteiro<&Pd::PRODUTO>("FK_PRODUTO")),
    Direto(Decimal<&Pd::QTD_ACIMA>("ACIMAX_QUANTIDADE")),
    Direto(Decimal<&Pd::QTD_DESCONTO>("ACIMAX_DESCONTO")),
    Direto(Decimal<&Pd::QTD_TRTB>("TRTB_QUANTIDADE")),
    Direto(Inteiro<&Pd::TB_ORIGEM>("TRTB_FK_TABELA_ORIGEM")),
    Direto(Inteiro<&Pd::TB_DESTINO>("TRTB_FK_TABELA_DESTINO")),
};
// The threshold is a Decimal amount, while the two price table keys beside it are integers.
// VALOR_XVALOR is also the column its query sorts by.
constexpr TColunaCfg<Pd> kDescontoGlobalValor[] = {
    Direto(Inteiro<&Pd::ID>("ID")),
    Direto(Inteiro<&Pd::EMPRESA>("FK_EMPRESA")),
    Direto(Codigo<&Pd::TIPO>("TIPO")),
    Direto(Decimal<&Pd::XVALOR_VALOR>("VALOR_XVALOR")),
    Direto(Inteiro<&Pd::XVALOR_ORIGEM>("FK_TABELA_ORGM_XVALOR")),
    Direto(Inteiro<&Pd::XVALOR_DESTINO>("FK_TABELA_DSTN_XVALOR")),
};

// Active today, or with no dates at all; one date alone never qualifies.
const QString kCampanhaAtiva = QStringLiteral(
    "((CURRENT_DATE BETWEEN PD.DATA_INICIO and PD.DATA_FINAL) or "
    "(PD.DATA_INICIO is null and PD.DATA_FINAL is null)) and PD.STATUS = 0");

}  // namespace

// The arrays sit in an unnamed namespace, so other source files can reach them only through these
// constants. A new table needs its array above, a definition here and a declaration in
// SysCfgTabelas. The campaign tables have none, because LoadVenda uses them directly.
const TTabelaCfg<TSysCfgGeral> SysCfgTabelas::Geral = kGeral;
const TTabelaCfg<TSysCfgGeralDefault> SysCfgTabelas::GeralDefault = kDefault;
const TTabelaCfg<TSysCfgGeralFiscal> SysCfgTabelas::GeralFiscal = kFiscal;
const TTabelaCfg<TSysCfgGeralFiscalNFE> SysCfgTabelas::GeralFiscalNFE = kNFE;
const TTabelaCfg<TSysCfgGeralCompra> SysCfgTabelas::GeralCompra = kCompra;
const TTabelaCfg<TSysCfgGeralFinanceiroCtaReceber> SysCfgTabelas::CtaReceber = kCtaReceber;
const TTabelaCfg<TSysCfgGeralFinanceiroCtaPagar> SysCfgTabelas::CtaPagar = kCtaPagar;
const TTabelaCfg<TSysCfgModuloComodato> SysCfgTabelas::Comodato = kComodato;
const TTabelaCfg<TSysCfgOS> SysCfgTabelas::OS = kOS;
const TTabelaCfg<TSysCfgPonto> SysCfgTabelas::Ponto = kPonto;
const TTabelaCfg<TSysCfgConsignacao> SysCfgTabelas::Consignacao = kConsignacao;
const TTabelaCfg<TSysCfgGeralEncomenda> SysCfgTabelas::Encomenda = kEncomenda;
const TTabelaCfg<TSysCfgOrdemProducao> SysCfgTabelas::OrdemProducao = kOrdemProducao;
const TTabelaCfg<TSysCfgSistemaFlex> SysCfgTabelas::SistemaFlex = kSistemaFlex;
const TTabelaCfg<TSysCfgGeralModeloCodigoBarra> SysCfgTabelas::ModeloCB = kModeloCB;
const TTabelaCfg<TSysCfgEZelnar> SysCfgTabelas::EZelnar = kEZelnar;
// Venda and VendaFinal have the same row type, so swapping their arrays would compile. It would
// also break LoadVenda, which needs the sales lock columns from the first table before it derives
// TravaMinimoVenda.
const TTabelaCfg<TSysCfgGeralVenda> SysCfgTabelas::Venda = kVenda;
const TTabelaCfg<TSysCfgGeralVenda> SysCfgTabelas::VendaFinal = kVendaFinal;
const TTabelaCfg<TSysCfgGeralVendaPDV> SysCfgTabelas::VendaPDV = kVendaPDV;

// The same pattern serves most load procedures here: wrap the current parameter row, cast the base
// object to its real class and let the table drive the reading. The static_cast is not checked at
// run time, so the caller must pass a TSysCfgGeralFiscal. Neither pModulos nor the parameter data
// set is tested for null before it is dereferenced.
void TSysCfgLoader::LoadFiscal(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgGeralFiscal &>(*pModulos), SysCfgTabelas::GeralFiscal);
}

void TSysCfgLoader::LoadNfe(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgGeralFiscalNFE &>(*pModulos),
               SysCfgTabelas::GeralFiscalNFE);
}

void TSysCfgLoader::LoadCompra(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgGeralCompra &>(*pModulos), SysCfgTabelas::GeralCompra);
}

// The receivable and payable objects are separate classes with separate load procedures. Passing
// one where the other is expected compiles, since both arrive as TSysCfgAncestral, but the cast
// would then be undefined behaviour.
void TSysCfgLoader::LoadCtaReceber(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgGeralFinanceiroCtaReceber &>(*pModulos),
               SysCfgTabelas::CtaReceber);
}

void TSysCfgLoader::LoadCtaPagar(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgGeralFinanceiroCtaPagar &>(*pModulos),
               SysCfgTabelas::CtaPagar);
}

// The target is the barcode object alone. Whether formatted barcodes are used at all is
// UTILIZA_CB_FORMATADO, which LoadVenda puts in the sales object.
void TSysCfgLoader::LoadModeloCB(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgGeralModeloCodigoBarra &>(*pModulos),
               SysCfgTabelas::ModeloCB);
}

void TSysCfgLoader::LoadEZelnar(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgEZelnar &>(*pModulos), SysCfgTabelas::EZelnar);
}

void TSysCfgLoader::LoadPonto(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgPonto &>(*pModulos), SysCfgTabelas::Ponto);
}

void TSysCfgLoader::LoadConsignacao(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgConsignacao &>(*pModulos),
               SysCfgTabelas::Consignacao);
}

void TSysCfgLoader::LoadEncomenda(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgGeralEncomenda &>(*pModulos),
               SysCfgTabelas::Encomenda);
}

void TSysCfgLoader::LoadOrdemProducao(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgOrdemProducao &>(*pModulos),
               SysCfgTabelas::OrdemProducao);
}

void TSysCfgLoader::LoadSistemaFlex(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgSistemaFlex &>(*pModulos),
               SysCfgTabelas::SistemaFlex);
}

void TSysCfgLoader::LoadOS(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgOS &>(*pModulos), SysCfgTabelas::OS);
}

// Unlike its neighbours this one does not read the parameter row. The result depends on the
// database structure as seen through the loader's transaction, so creating or dropping
// CHANGE_TABLET changes it only at the next load.
void TSysCfgLoader::LoadMobile(TSysCfgAncestral *pModulos)
{
    // The mobile module is installed with its own table, whatever PARAMETROS holds.
    static_cast<TSysCfgMobile *>(pModulos)->UtilizaMobile =
        TPZ_DataBase::TableExists(QStringLiteral("CHANGE_TABLET"), Transaction());
}

// Works on parts owned by the modules object, so Comodato(), WhatsApp() and Dashboard() must
// already return existing objects when this runs.
void TSysCfgLoader::LoadModulos(TSysCfgAncestral *pModulos)
{
    auto *lModulos = static_cast<TSysCfgModulos *>(pModulos);
    // These three modules are switched on without looking at any column. The Comodato value
    // survives the read below because kComodato has no row for Utiliza; adding one would let the
    // database override it.
    lModulos->Comodato()->Utiliza = true;
    lModulos->WhatsApp()->Utiliza = true;
    lModulos->Dashboard()->Utiliza = true;
    LerColunas(TLinhaCfg(*DataSetParametros()), *lModulos->Comodato(), SysCfgTabelas::Comodato);
}

void TSysCfgLoader::LoadVendaPDV(TSysCfgAncestral *pModulos)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), static_cast<TSysCfgGeralVendaPDV &>(*pModulos),
               SysCfgTabelas::VendaPDV);
}

// The order of steps matters: plain columns first, then the values derived from them, then the
// price table look-up, the campaign lists and the flag computed from those lists, and last the
// VendaFinal columns. The object can be loaded again, since the derived members and lists are
// reset before they are filled.
void TSysCfgLoader::LoadVenda(TSysCfgAncestral *pModulos)
{
    auto &lVenda = static_cast<TSysCfgGeralVenda &>(*pModulos);
    // One transaction for the look-up and the campaigns; nothing is written.
    const TLeituraTransacao lLeitura(Transaction());
    // One wrapper of the parameter row serves three reads: the main table, FK_TABELA_PRECO and the
    // final table. The campaign queries wrap their own rows and leave this one alone.
    const TLinhaCfg lParametros(*DataSetParametros());
    // Must come before the next statement, which tests TravaValorMinVenda and TravaQtdeMinVenda as
    // filled here.
    LerColunas(lParametros, lVenda, SysCfgTabelas::Venda);
    // A summary of the minimum locks: true when the value lock is by total or by unit price, or
    // when the quantity lock is on. With no value lock and the quantity lock at TTrvQtdMnVnd_Sim
    // the result is true. TravaQtdeMaxVenda plays no part in it, and a new kind of value lock must
    // be added here to count.
    lVenda.TravaMinimoVenda = lVenda.TravaValorMinVenda == TTrvVlrMnVnd_ValorTotal
        || lVenda.TravaValorMinVenda == TTrvVlrMnVnd_ValorUnitario || lVenda.TravaQtdeMinVenda == TTrvQtdMnVnd_Sim;

    // Default price table: only an active one (STATUS 0) counts.
    lVenda.TabelaPrecoId = 0;
    // Zero stands for no default table and skips the look-up, leaving TabelaPrecoId at 0. If the
    // column holds 7, TabelaPrecoId becomes 7 when that table's STATUS is 0, and stays 0 when the
    // STATUS is 1.
    const qint32 lTabela = GetCampoInt(lParametros, QStringLiteral("FK_TABELA_PRECO"));
    if (lTabela != 0) {
        const Variant lStatus = Transaction()->AbsDataBase()->GetLookup(
            lTabela, QStringLiteral("ID"), QStringLiteral("TABELA_PRECO"), QStringLiteral("STATUS"), QString(),
            Transaction());
        // The null test comes first so that a look-up without a value is never mistaken for status
        // 0, which means active.
        if (!lStatus.IsNull() && lStatus.AsInteger() == 0)
            lVenda.TabelaPrecoId = lTabela;
    }

    // The lists are filled by appending, so a second load without these clears would hold the old
    // campaigns as well as the new ones.
    lVenda.DescontoGlobalQuantidade.clear();
    lVenda.DescontoAcumulativoAcimaX.clear();
    lVenda.DescontoGlobalAcimaXValor.clear();
    // Reset before the queries, so that if one of them throws, the flag does not go on announcing
    // campaigns from an earlier load.
    lVenda.DescontoGlobalQuantidadeAtivo = false;
    // Shared by the three campaign queries, which differ only in the target list and the column
    // table. Records are appended in cursor order, so each list keeps the order by of its query,
    // and a query without rows leaves its list empty.
    const auto lLerLista = [this](TAbsQuery &pSQL, QList<TRecordPedidoDesconto> &pLista,
                                  TTabelaCfg<TRecordPedidoDesconto> pTabela) {
        // Reading begins at the query's current row with no move to the first one, so the query
        // must arrive open and not yet advanced.
        for (; !pSQL.Eof(); pSQL.Next()) {
            // A new record for each row keeps members without a column in pTabela from carrying
            // over the previous row's values.
            TRecordPedidoDesconto lRegistro;
            LerColunas(TLinhaCfg(pSQL), lRegistro, pTabela);
            pLista.append(lRegistro);
        }
    };
    // Types 5 and 6, only without a product. Within each type the largest variety count comes
    // first: type 5 with 3 and 10 and type 6 with 4 give 5/10, 5/3, 6/4. The \r characters are
    // needed as white space, because kCampanhaAtiva ends in "= 0" and would otherwise run into the
    // next "and". That condition also relies on the alias PD. CURRENT_DATE is evaluated at load
    // time, so a campaign starting tomorrow appears only after a later load.
    Consultar(QStringLiteral("select PD.* from PEDIDO_DESCONTO PD\rwhere ") + kCampanhaAtiva
                  + QStringLiteral("\rand PD.FK_PRODUTO is null and PD.TIPO in (5, 6)"
                                   "\rorder by PD.TIPO, PD.QUANTIDADE_VARIEDADE desc"),
              {}, [&](TAbsQuery &pSQL) {
                  lLerLista(pSQL, lVenda.DescontoGlobalQuantidade, kDescontoGlobalQuantidade);
              });
    // Types 1 and 2, whose product is carried in each record. Within a type the larger
    // TRTB_QUANTIDADE comes first, and ACIMAX_QUANTIDADE settles ties, also from the largest down.
    Consultar(QStringLiteral("select PD.* from PEDIDO_DESCONTO PD\rwhere ") + kCampanhaAtiva
                  + QStringLiteral("\rand PD.TIPO in (1, 2)"
                                   "\rorder by PD.TIPO, PD.TRTB_QUANTIDADE desc, PD.ACIMAX_QUANTIDADE desc"),
              {}, [&](TAbsQuery &pSQL) { lLerLista(pSQL, lVenda.DescontoAcumulativoAcimaX, kDescontoAcumulativo); });
    // Type 8 alone, with the highest amount first: thresholds of 200, 1000 and 500 are listed as
    // 1000, 500, 200. A search from the front that stops at the first threshold reached therefore
    // finds the highest one met.
    Consultar(QStringLiteral("select PD.* from PEDIDO_DESCONTO PD\rwhere ") + kCampanhaAtiva
                  + QStringLiteral("\rand PD.TIPO = 8\rorder by PD.VALOR_XVALOR desc"),
              {}, [&](TAbsQuery &pSQL) { lLerLista(pSQL, lVenda.DescontoGlobalAcimaXValor, kDescontoGlobalValor); });
    // Wider than its name: it is true for quantity campaigns and also for amount campaigns. One
    // type 8 row and no type 5 or 6 row gives true. Campaigns of types 1 and 2 alone leave it
    // false, so code handling those must look at DescontoAcumulativoAcimaX itself.
    lVenda.DescontoGlobalQuantidadeAtivo =
        !lVenda.DescontoGlobalQuantidade.isEmpty() || !lVenda.DescontoGlobalAcimaXValor.isEmpty();

    // Being last, these columns are not read if a campaign query throws, and their members then
    // keep the values they had before the call.
    LerColunas(lParametros, lVenda, SysCfgTabelas::VendaFinal);
}
