/*
 * Builds the screen that edits one company's parameters: its registration data, tax role, NF-e and
 * GNRE options, print models, certificates and logo. Constant tables describe the controls, the
 * grid and the searchable fields, and the constructor registers the data sources those tables name
 * before it has the controls built and wired. A company is picked in the search list,
 * CarregaEmpresa() reads it with its dependent rows, Editar() opens those rows together,
 * AntesDeGravar() refuses bad data and DepoisDeGravar() refreshes the settings in memory.
 * "Configurações" and "Avançadas" show many of the same fields through separate controls over the
 * same records, so a change on one page belongs to the other as well.
 */
#include "pessoas/forms/TfCfg_ParametrosPorEmpresa.h"

#include "TPortaImpressaoLayout.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabBar>
#include <QUrl>

#include "ListasComuns.h"
#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "DBCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_GeralInput.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "config/parameters/uTCfg_ParametroImpressoTextos.h"
#include "config/parameters/uTCfg_ParametroPadrao.h"
#include "pessoas/uT_CadastroTextos.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"

namespace {

TItensTela Status(TBaseSistema *)
{
    return ItensDeTextos({S("Indefinido"), S("Ativo"), S("Inativo"), S("Todos")});
}
// AntesDeGravar() depends on the values of this field: it treats 2 as "Simples Nacional" and 1 and
// 3 as the "Lucro Presumido/RPA" and "Lucro Real" pair. A changed order in the shared texts has to
// be matched there.
TItensTela Regime(TBaseSistema *)
{
    return ItensDeTextos(CadastroTextos::RegimeApuracao());
}
// The number in the caption is one more than the value the checks use. AntesDeGravar() compares
// the CRT field with 0 for "1 - Simples Nacional", 1 for the excess of sublimit and 2 for "3 -
// Regime Normal", so the captions must keep this order.
TItensTela CRT(TBaseSistema *)
{
    return ItensDeTextos({S("1 - Simples Nacional"), S("2 - Simples Nacional - Excesso de sublimite da receita bruta"),
                          S("3 - Regime Normal"), S("4 - Mei")});
}
TItensTela SimNao(TBaseSistema *)
{
    return ItensDeTextos(TextosSimNao());
}
TItensTela VersaoNFe(TBaseSistema *)
{
    return ItensDeTextos({S("4.00")});
}
// Scan (2) is off at SEFAZ and the NFC-e offline form (7) is no NF-e form.
TItensTela EmissaoNFe(TBaseSistema *)
{
    // The removals go from the higher position to the lower. Taking out 2 first would move the
    // entry at 7 to 6, and the second call would then drop the one that had been at 8. The list
    // must hold at least eight texts, since removeAt() needs a valid position.
    QStringList l = uTCfg_ParametroImpressoTextos::TextosCodigo(S("NFE_FORMA_EMISSAO"));
    l.removeAt(7);
    l.removeAt(2);
    return ItensDeTextos(l);
}
// Each choice goes with a row of the same print group: "Fixo" with the model number, "Dinâmico"
// with the dynamic layout and "Layout" with the text layout.
TItensTela ImpressaoPedido(TBaseSistema *)
{
    return ItensDeTextos({S("Fixo"), S("Dinâmico"), S("Layout")});
}
TItensTela ImpressaoOrcamento(TBaseSistema *)
{
    return ItensDeTextos(uTCfg_ParametroImpressoTextos::TextosCodigo(S("ORCAMENTO_TIPOIMP")));
}
// The position in this array is the number given to DaColuna<>, as in DaColuna<3> for
// NFE_AMBIENTE. Add new columns at the end: one put in the middle would compile and give the
// combos after it the texts of another column.
constexpr const char *kColunasItens[] = {"NFE_FORMATO_IMPRESSAO_DANFE",   "NFE_INDICACAO_PRESSENCA_PADRAO",
                                         "NFE_OPERACAO_FINALIDADE_PADRAO", "NFE_AMBIENTE",
                                         "MODELO_LAYOUT_DANFE",            "NOTA_FISCAL_ENDERECO_ENTREGA",
                                         "GNRE_LAYOUT"};
// A row's .Itens function receives nothing but the TBaseSistema pointer, so the column cannot be
// passed at run time. The template argument carries it instead and gives each column a function of
// its own.
template <int I>
TItensTela DaColuna(TBaseSistema *)
{
    return ItensDeTextos(uTCfg_ParametroImpressoTextos::TextosCodigo(QLatin1String(kColunasItens[I])));
}

// These names are used twice: as the .Nome of a page and as the .Pagina of the rows placed on it.
// The constructor and the event code also look pages up by them. TabSht_Principal has no row of
// its own in kControles; it is the base screen's main page, captioned "Avançadas" in Descricao().
constexpr const char *kNormais = "TabSht_Normais";
constexpr const char *kPrincipal = "TabSht_Principal";
constexpr const char *kCert = "TabSht_CertificadoDigital";
constexpr const char *kImpressos = "TabSht_Impressos";
constexpr const char *kNFe = "TabSht_NFe";
constexpr const char *kEmpresa = "TabSht_Empresa";
constexpr const char *kNFe2 = "TabSht_NFeAvancado";
constexpr const char *kCert2 = "TabSht_CertificadoDigital2";
constexpr const char *kImpressos2 = "TabSht_Impressos2";
// Names of data sources, not of pages. The constructor registers FParametroImp and FFiscal under
// exactly these texts, and a row's .Fonte must match one of them. The rows without .Fonte are the
// search boxes, the containers, the buttons and the columns of the company itself.
constexpr const char *kImp = "FParametroImp";
constexpr const char *kFis = "FFiscal";

// The order and quote printing, on both main pages.
#define IMPRESSOS(SUF, PAG)                                                                                             \
    {.Nome = "GrpBox_PedidoVenda" SUF, .Caption = "Pedido de Venda", .Tipo = TTipoControle::Grupo, .Pagina = PAG},      \
    {.Nome = "DBCmbBox_PedidoVendaImpressao" SUF, .Caption = "1 - Impressão", .Campo = "PEDIDOVENDA_TIPOIMP",           \
     .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = "GrpBox_PedidoVenda" SUF, .Itens = ImpressaoPedido},        \
    {.Nome = "DBBtnEd_PV_Layout" SUF, .Caption = "2 - Layout", .Campo = "FK_VENDA_PEDIDO_LAYOUT",                       \
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Fonte = kImp, .Pagina = "GrpBox_PedidoVenda" SUF,                 \
     .Pesquisa = "LayoutPedido", .NomeTexto = "DBLbl_PV_LayoutNome" SUF, .CampoTexto = "LKP_LayoutPedVenda"},            \
    {.Nome = "DBNumEd_PedidoModeloVenda" SUF, .Caption = "3 - Fixo", .Campo = "PEDIDO_VENDA_MODELO",                    \
     .Tipo = TTipoControle::Numero, .Tamanho = 4, .Fonte = kImp, .Pagina = "GrpBox_PedidoVenda" SUF},                   \
    {.Nome = "DBBtnEd_PedidoVendaDinamico" SUF, .Caption = "4 - Dinâmico", .Campo = "FK_PEDIDOVENDA_DINAMICO",          \
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Fonte = kImp, .Pagina = "GrpBox_PedidoVenda" SUF,                 \
     .Pesquisa = "DinamicoPedido", .NomeTexto = "DBLbl_PedidoVendaDinamico" SUF, .CampoTexto = "LKP_RDPedidoVenda"},     \
    {.Nome = "Btn_TestarLayoutPedido" SUF, .Caption = "Visualizar Layout", .Tipo = TTipoControle::Botao,                \
     .Pagina = "GrpBox_PedidoVenda" SUF},                                                                               \
    {.Nome = "Btn_VisualizarTodosPedido" SUF, .Caption = "Visualizar Todos", .Tipo = TTipoControle::Botao,              \
     .Pagina = "GrpBox_PedidoVenda" SUF},                                                                               \
    {.Nome = "GrpBox_Orcamento" SUF, .Caption = "Orçamento", .Tipo = TTipoControle::Grupo, .Pagina = PAG},              \
    {.Nome = "DBCmbBox_OrcamentoImpressao" SUF, .Caption = "5 - Impressão", .Campo = "ORCAMENTO_TIPOIMP",              \
     .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = "GrpBox_Orcamento" SUF, .Itens = ImpressaoOrcamento},       \
    {.Nome = "DBNumEd_PedidoModeloOrcamento" SUF, .Caption = "6 - Fixo", .Campo = "PEDIDO_ORCAMENTO_MODELO",            \
     .Tipo = TTipoControle::Numero, .Tamanho = 4, .Fonte = kImp, .Pagina = "GrpBox_Orcamento" SUF},                     \
    {.Nome = "DBBtnEd_OrcamentoDinamico" SUF, .Caption = "7 - Dinâmico", .Campo = "FK_ORCAMENTO_DINAMICO",             \
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Fonte = kImp, .Pagina = "GrpBox_Orcamento" SUF,                   \
     .Pesquisa = "DinamicoOrcamento", .NomeTexto = "DBLbl_OrcamentoDinamico" SUF, .CampoTexto = "LKP_RDOrcamento"},      \
    {.Nome = "Btn_VisualizarTodosOrcamento" SUF, .Caption = "Visualizar Todos", .Tipo = TTipoControle::Botao,           \
     .Pagina = "GrpBox_Orcamento" SUF}

// One row per control, with each container declared here standing before the rows that name it in
// .Pagina. IMPRESSOS is expanded twice, and its suffix is joined to every name at compile time, so
// the "2" copy has names of its own but the same fields. The two certificate pages have no rows
// inside them, because the constructor places a ready-made page on each. A renamed control must
// also be renamed in kEntradas and in the lookups by name further down.
constexpr TControleTela kControles[] = {
    // The search page.
    {.Nome = "Ed_Razao", .Caption = "  Razao Social", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "TabSht_Consulta"},
    {.Nome = "Ed_Fantasia", .Caption = "  Fantasia", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "TabSht_Consulta"},
    {.Nome = "Ed_CnpjCpf", .Caption = "  CNPJ / CPF", .Tamanho = 18, .Caixa = ecUpperCase, .Pagina = "TabSht_Consulta"},
    {.Nome = "Ed_Codigo", .Caption = "  Codigo", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = "TabSht_Consulta",
     .MesmaLinha = true},
    {.Nome = "CmbBox_Status", .Caption = "  Status", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Consulta",
     .MesmaLinha = true, .Itens = Status},
    // "Configurações".
    {.Nome = kNormais, .Caption = "Configurações", .Tipo = TTipoControle::Pagina},
    {.Nome = "DBLbl_Empresa", .Campo = "LKP_NOME_EMPRESA", .Tipo = TTipoControle::Rotulo, .Tamanho = 60, .Fonte = kImp,
     .Pagina = kNormais},
    {.Nome = kCert, .Caption = "1 - Certificado Digital", .Tipo = TTipoControle::Pagina, .Pagina = kNormais},
    {.Nome = kImpressos, .Caption = "2 - Impressos", .Tipo = TTipoControle::Pagina, .Pagina = kNormais},
    IMPRESSOS("", kImpressos),
    {.Nome = kNFe, .Caption = "3 - NFe", .Tipo = TTipoControle::Pagina, .Pagina = kNormais},
    {.Nome = "DBBtnEd_NFE_EmailNfe2", .Caption = "1 - E-Mail Padrao Para Envio", .Campo = "FK_EMAIL_NFE",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Fonte = kImp, .Pagina = kNFe, .Pesquisa = "EMail",
     .NomeTexto = "DBLbl_NFE_EMAIL2", .CampoTexto = "LKP_EMAIL_NFE"},
    {.Nome = "DBBtnEd_NFE_LogoEmpresa2", .Caption = "2 - Logo da Empresa para o Danfe",
     .Campo = "NFE_DIRETORIO_LOGO_EMPRESA", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 50, .Fonte = kImp,
     .Pagina = kNFe, .Pesquisa = "ArquivoLogo"},
    {.Nome = "Img_NFE_Logo2", .Caption = "3 - Logo da Empresa para o Danfe", .Campo = "NFE_LOGO_EMPRESA",
     .Tipo = TTipoControle::Imagem, .Fonte = kImp, .Pagina = kNFe, .SomenteLeitura = true},
    {.Nome = "Btn_LogoNFe2", .Caption = "Trocar", .Tipo = TTipoControle::Botao, .Pagina = kNFe},
    {.Nome = "Btn_ExcluirLogo2", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = kNFe},
    // "Avançadas".
    {.Nome = "DBLbl_Empresa2", .Campo = "LKP_NOME_EMPRESA", .Tipo = TTipoControle::Rotulo, .Tamanho = 60, .Fonte = kImp,
     .Pagina = kPrincipal},
    {.Nome = kEmpresa, .Caption = "1 - Empresa", .Tipo = TTipoControle::Pagina, .Pagina = kPrincipal},
    {.Nome = "DBLbl_ID", .Caption = "1 - Codigo", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10,
     .Pagina = kEmpresa},
    {.Nome = "DBEd_CnpjCpf", .Caption = "2 - CNPJ / CPF", .Campo = "CNPJ_CPF", .Tamanho = 18, .Pagina = kEmpresa,
     .SomenteLeitura = true},
    {.Nome = "DBEd_InscRG", .Caption = "3 - IE / RG", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Pagina = kEmpresa,
     .MesmaLinha = true, .SomenteLeitura = true},
    {.Nome = "DBEd_Razao", .Caption = "4 - Razao Social", .Campo = "RAZAO_SOCIAL", .Tamanho = 60, .Pagina = kEmpresa,
     .SomenteLeitura = true},
    {.Nome = "DBCmbBox_RegimeApuracao", .Caption = "5 - Regime Tributário", .Campo = "REGIME_APURACAO_ICMS",
     .Tipo = TTipoControle::Combo, .Pagina = kEmpresa, .Itens = Regime},
    {.Nome = "DBCmbBox_CRT", .Caption = "6 - CRT", .Campo = "CRT", .Tipo = TTipoControle::Combo, .Fonte = kFis,
     .Pagina = kEmpresa, .MesmaLinha = true, .Itens = CRT},
    {.Nome = "GrpBox_Atividade", .Caption = "7 - Atividade", .Tipo = TTipoControle::Grupo, .Pagina = kEmpresa},
    {.Nome = "DBChkBox_Fs_PresServico", .Caption = "Prestador de serviço", .Campo = "CHK_PRESTADOR_SERVICO",
     .Tipo = TTipoControle::Check, .Fonte = kFis, .Pagina = "GrpBox_Atividade"},
    {.Nome = "DBChkBox_Fs_Industrial", .Caption = "Industrial", .Campo = "CHK_INDUSTRIAL", .Tipo = TTipoControle::Check,
     .Fonte = kFis, .Pagina = "GrpBox_Atividade", .MesmaLinha = true},
    {.Nome = "DBChkBox_Fs_Importador", .Caption = "Importador", .Campo = "CHK_IMPORTADOR", .Tipo = TTipoControle::Check,
     .Fonte = kFis, .Pagina = "GrpBox_Atividade", .MesmaLinha = true},
    {.Nome = "DBChkBox_Fs_Atacado", .Caption = "Atacado", .Campo = "CHK_ATACADO", .Tipo = TTipoControle::Check,
     .Fonte = kFis, .Pagina = "GrpBox_Atividade", .MesmaLinha = true},
    {.Nome = "DBChkBox_FS_Varejo", .Caption = "Varejo", .Campo = "CHK_VAREJO", .Tipo = TTipoControle::Check, .Fonte = kFis,
     .Pagina = "GrpBox_Atividade"},
    {.Nome = "DBChkBox_Fs_Exportador", .Caption = "Exportador", .Campo = "CHK_EXPORTADOR", .Tipo = TTipoControle::Check,
     .Fonte = kFis, .Pagina = "GrpBox_Atividade", .MesmaLinha = true},
    {.Nome = "DBChkBox_Fs_DepositoFechado", .Caption = "Deposito Fechado", .Campo = "CHK_DESPOSITO_FECHADO",
     .Tipo = TTipoControle::Check, .Fonte = kFis, .Pagina = "GrpBox_Atividade", .MesmaLinha = true},
    {.Nome = "GrpBox_PISCOFINS", .Caption = "8 - Retirar ICMS proprio da base de calculo de PIS / Cofins para vendas  :",
     .Tipo = TTipoControle::Grupo, .Pagina = kEmpresa},
    {.Nome = "DBLbl_PISCOFINS_ICMS", .Campo = "EMPRESA_SUBTRAI_ICMS_PISCOFINS", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 4, .Fonte = kImp, .Pagina = "GrpBox_PISCOFINS"},
    {.Nome = "DBLbl_PISCOFINS_ICMS_USER", .Campo = "LKP_USUARIO_SUBTRAI_ICMS", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 20, .Fonte = kImp, .Pagina = "GrpBox_PISCOFINS", .MesmaLinha = true},
    {.Nome = "DBLbl_PISCOFINS_ICMS_HORARIO", .Campo = "EMPRESA_SUBTRAI_ICMS_DATAHORA", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 19, .Fonte = kImp, .Pagina = "GrpBox_PISCOFINS", .MesmaLinha = true},
    {.Nome = "Btn_PISCOFINS_ICMS", .Caption = "Trocar", .Tipo = TTipoControle::Botao, .Pagina = "GrpBox_PISCOFINS"},
    {.Nome = kNFe2, .Caption = "2 - NF-e", .Tipo = TTipoControle::Pagina, .Pagina = kPrincipal},
    {.Nome = "DBEd_NT_Serie", .Caption = "1 - Serie/Nfe", .Campo = "NOTA_FISCAL_SERIE", .Tamanho = 5, .Fonte = kImp,
     .Pagina = kNFe2},
    {.Nome = "DBEd_NT_UltimoNro", .Caption = "2 - Ultimo Numero Impresso", .Campo = "NOTA_FISCAL_ULTIMO_NUMERO",
     .Tipo = TTipoControle::Numero, .Tamanho = 9, .Fonte = kImp, .Pagina = kNFe2, .MesmaLinha = true},
    {.Nome = "DBCmbBox_NFE_ImpressaoDanfe", .Caption = "3 - Formato Impressao do Danfe",
     .Campo = "NFE_FORMATO_IMPRESSAO_DANFE", .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = kNFe2,
     .Itens = DaColuna<0>},
    {.Nome = "DBCmbBox_NFELayout", .Caption = "4 - Layout", .Campo = "NFE_VERSAO", .Tipo = TTipoControle::Combo,
     .Fonte = kImp, .Pagina = kNFe2, .MesmaLinha = true, .Itens = VersaoNFe},
    {.Nome = "DBCmbBox_NFE_INDICACAO_PRESSENCA_PADRAO", .Caption = "5 - Indicação Presença Padrão",
     .Campo = "NFE_INDICACAO_PRESSENCA_PADRAO", .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = kNFe2,
     .Itens = DaColuna<1>},
    {.Nome = "DBCmbBox_FinalidadePadrao", .Caption = "6 - NF-e Operação Finalidade Padrão",
     .Campo = "NFE_OPERACAO_FINALIDADE_PADRAO", .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = kNFe2,
     .Itens = DaColuna<2>},
    {.Nome = "DBCmbBox_EmissaoPadrao", .Caption = "7 - Forma Emissão Padrão", .Campo = "NFE_FORMA_EMISSAO",
     .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = kNFe2, .Itens = EmissaoNFe},
    {.Nome = "DBCmbBox_Utiliza_Nota_ImprimirNroPedido", .Caption = "8 - Imprimir o Nro do Pedido",
     .Campo = "NFE_PEDIDO_NUMERO_IMPRIMIR", .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = kNFe2,
     .Itens = SimNao},
    {.Nome = "DBCmbBox_NFE_IdentificacaoAmbiente", .Caption = "9 - Identificacao de Ambiente", .Campo = "NFE_AMBIENTE",
     .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = kNFe2, .MesmaLinha = true, .Itens = DaColuna<3>},
    {.Nome = "DBCmbBox_ModeloLayoutDanfe", .Caption = "10 - Modelo de Layout da Danfe", .Campo = "MODELO_LAYOUT_DANFE",
     .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = kNFe2, .Itens = DaColuna<4>},
    {.Nome = "DBCmbBox_NFE_Endereco_Entrega", .Caption = "11 - Endereço de Entrega na Nfe",
     .Campo = "NOTA_FISCAL_ENDERECO_ENTREGA", .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = kNFe2,
     .Itens = DaColuna<5>},
    {.Nome = "DBBtnEd_NFE_EmailNfe", .Caption = "12 - E-Mail Padrao Para Envio", .Campo = "FK_EMAIL_NFE",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Fonte = kImp, .Pagina = kNFe2, .Pesquisa = "EMail",
     .NomeTexto = "DBLbl_NFE_EMAIL", .CampoTexto = "LKP_EMAIL_NFE"},
    {.Nome = "DBBtnEd_NFE_RepositorioNfe", .Caption = "13 - Repositorio", .Campo = "NFE_DIRETORIO_REPOSITORIO",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 50, .Fonte = kImp, .Pagina = kNFe2, .Pesquisa = "PastaRepositorio"},
    {.Nome = "DBBtnEd_NFE_LogoEmpresa", .Caption = "14 - Logo da Empresa para o Danfe",
     .Campo = "NFE_DIRETORIO_LOGO_EMPRESA", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 50, .Fonte = kImp,
     .Pagina = kNFe2, .Pesquisa = "ArquivoLogo"},
    {.Nome = "GrpBox_GNRE", .Caption = "GNRE", .Tipo = TTipoControle::Grupo, .Pagina = kNFe2},
    {.Nome = "DBCmbBox_UtilizaGnreOnline", .Caption = "15 - Utiliza GNRE Online", .Campo = "UTILIZA_GNRE_ONLINE",
     .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = "GrpBox_GNRE", .Itens = SimNao},
    {.Nome = "DBCmbBox_GnreLayout", .Caption = "16 - Layout GNRE", .Campo = "GNRE_LAYOUT", .Tipo = TTipoControle::Combo,
     .Fonte = kImp, .Pagina = "GrpBox_GNRE", .MesmaLinha = true, .Itens = DaColuna<6>},
    {.Nome = "DBCmbBox_UtilizaGnreOnlineDifal", .Caption = "17 - Gera GNRE Online para DIFAL",
     .Campo = "UTILIZA_GNRE_ONLINE_DIFAL", .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = "GrpBox_GNRE",
     .Itens = SimNao},
    {.Nome = "DBCmbBox_UtilizaGnreOnlineFCP", .Caption = "18 - Gera GNRE Online para FCP",
     .Campo = "UTILIZA_GNRE_ONLINE_FCP", .Tipo = TTipoControle::Combo, .Fonte = kImp, .Pagina = "GrpBox_GNRE",
     .MesmaLinha = true, .Itens = SimNao},
    {.Nome = "Img_NFE_Logo", .Caption = "21 - Logo da Empresa para o Danfe", .Campo = "NFE_LOGO_EMPRESA",
     .Tipo = TTipoControle::Imagem, .Fonte = kImp, .Pagina = kNFe2, .SomenteLeitura = true},
    {.Nome = "Btn_Logo_NFE", .Caption = "Trocar", .Tipo = TTipoControle::Botao, .Pagina = kNFe2},
    {.Nome = "Btn_ExcluirLogoNFE", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = kNFe2},
    {.Nome = kCert2, .Caption = "3 - Certificado Digital", .Tipo = TTipoControle::Pagina, .Pagina = kPrincipal},
    {.Nome = kImpressos2, .Caption = "4 - Impressos", .Tipo = TTipoControle::Pagina, .Pagina = kPrincipal},
    IMPRESSOS("2", kImpressos2),
};

#undef IMPRESSOS

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Codigo", .Largura = 70},
    {.Campo = "RAZAO_SOCIAL", .Titulo = "Razao Social", .Largura = 320},
    {.Campo = "FANTASIA", .Titulo = "Fantasia", .Largura = 240},
};

// The description is built on the first call and then lives until the program ends, so the
// reference given to the base constructor stays valid. Being a local static, it also asks for the
// message templates only when a screen is first created, not during program start.
const TDescricaoTela &Descricao()
{
    // Each question template has a %s for the object. The wording differs because of Portuguese
    // grammar: cancelling takes "da Empresa" and deleting takes "a Empresa".
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Parametros Por Empresa"),
        .NomeForm = QStringLiteral("fCfg_ParametrosPorEmpresa"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"), QLatin1String("da Empresa")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"), QLatin1String("a Empresa")),
        .MostrarGravado = true,
        .Base = {.PaginaPrincipal = {.Caption = "Avançadas"}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

// The fields the parameter search lists ("Configurações" first, then "Avançadas").
constexpr TEntradaParametroEmpresa kEntradas[] = {
    {"Configurações / 1 - Certificado Digital", "Tipo", "DBCmbBox_CERT_MODELO", false},
    {"Configurações / 1 - Certificado Digital", "Meu certificado já esta instalado", "DBCmbBox_CERT_TIPO", false},
    {"Configurações / 1 - Certificado Digital", "Certificado Nro. Serie", "DBBtnEd_CertificadoDigital", false},
    {"Configurações / 1 - Certificado Digital", "Caminho do Arquivo", "DBBtnEd_PATH_CERT", false},
    {"Configurações / 1 - Certificado Digital", "Senha", "DBEd_PASSWORD_CERT", false},
    {"Configurações / 2 - Impressos / Pedido de Venda", "Impressão", "DBCmbBox_PedidoVendaImpressao", false},
    {"Configurações / 2 - Impressos / Pedido de Venda", "Layout", "DBBtnEd_PV_Layout", false},
    {"Configurações / 2 - Impressos / Pedido de Venda", "Fixo", "DBNumEd_PedidoModeloVenda", false},
    {"Configurações / 2 - Impressos / Pedido de Venda", "Dinâmico", "DBBtnEd_PedidoVendaDinamico", false},
    {"Configurações / 2 - Impressos / Orçamento", "Impressão", "DBCmbBox_OrcamentoImpressao", false},
    {"Configurações / 2 - Impressos / Orçamento", "Fixo", "DBNumEd_PedidoModeloOrcamento", false},
    {"Configurações / 2 - Impressos / Orçamento", "Dinâmico", "DBBtnEd_OrcamentoDinamico", false},
    {"Configurações / 3 - NFe", "E-Mail Padrao Para Envio", "DBBtnEd_NFE_EmailNfe2", false},
    {"Configurações / 3 - NFe", "Logo da Empresa para o Danfe", "DBBtnEd_NFE_LogoEmpresa2", false},
    {"Configurações / 3 - NFe", "Logo da Empresa para o Danfe", "Img_NFE_Logo2", false},
    {"Avançadas / 1 - Empresa", "Codigo", "DBLbl_ID", true},
    {"Avançadas / 1 - Empresa", "C.N.P.J. / C.P.F.", "DBEd_CnpjCpf", true},
    {"Avançadas / 1 - Empresa", "I.E. / R.G.", "DBEd_InscRG", true},
    {"Avançadas / 1 - Empresa", "Razao Social", "DBEd_Razao", true},
    {"Avançadas / 1 - Empresa", "Regime Tributário", "DBCmbBox_RegimeApuracao", true},
    {"Avançadas / 1 - Empresa", "CRT", "DBCmbBox_CRT", true},
    {"Avançadas / 1 - Empresa", "Prestador de serviço", "DBChkBox_Fs_PresServico", true},
    {"Avançadas / 1 - Empresa", "Industrial", "DBChkBox_Fs_Industrial", true},
    {"Avançadas / 1 - Empresa", "Importador", "DBChkBox_Fs_Importador", true},
    {"Avançadas / 1 - Empresa", "Atacado", "DBChkBox_Fs_Atacado", true},
    {"Avançadas / 1 - Empresa", "Varejo", "DBChkBox_FS_Varejo", true},
    {"Avançadas / 1 - Empresa", "Exportador", "DBChkBox_Fs_Exportador", true},
    {"Avançadas / 1 - Empresa", "Deposito Fechado", "DBChkBox_Fs_DepositoFechado", true},
    {"Avançadas / 2 - NF-e", "Serie/Nfe", "DBEd_NT_Serie", true},
    {"Avançadas / 2 - NF-e", "Ultimo Numero Impresso", "DBEd_NT_UltimoNro", true},
    {"Avançadas / 2 - NF-e", "Formato Impressao do Danfe", "DBCmbBox_NFE_ImpressaoDanfe", true},
    {"Avançadas / 2 - NF-e", "Layout", "DBCmbBox_NFELayout", true},
    {"Avançadas / 2 - NF-e", "Indicação Presença Padrão", "DBCmbBox_NFE_INDICACAO_PRESSENCA_PADRAO", true},
    {"Avançadas / 2 - NF-e", "NF-e Operação Finalidade Padrão", "DBCmbBox_FinalidadePadrao", true},
    {"Avançadas / 2 - NF-e", "Forma Emissão Padrão", "DBCmbBox_EmissaoPadrao", true},
    {"Avançadas / 2 - NF-e", "Imprimir o Nro do Pedido", "DBCmbBox_Utiliza_Nota_ImprimirNroPedido", true},
    {"Avançadas / 2 - NF-e", "Identificacao de Ambiente", "DBCmbBox_NFE_IdentificacaoAmbiente", true},
    {"Avançadas / 2 - NF-e", "Modelo de Layout da Danfe", "DBCmbBox_ModeloLayoutDanfe", true},
    {"Avançadas / 2 - NF-e", "Endereço de Entrega na Nfe", "DBCmbBox_NFE_Endereco_Entrega", true},
    {"Avançadas / 2 - NF-e", "E-Mail Padrao Para Envio", "DBBtnEd_NFE_EmailNfe", true},
    {"Avançadas / 2 - NF-e", "Repositorio", "DBBtnEd_NFE_RepositorioNfe", true},
    {"Avançadas / 2 - NF-e", "Logo da Empresa para o Danfe", "DBBtnEd_NFE_LogoEmpresa", true},
    {"Avançadas / 2 - NF-e", "Utiliza GNRE Online", "DBCmbBox_UtilizaGnreOnline", true},
    {"Avançadas / 2 - NF-e", "Utiliza GNRE Online DIFAL", "DBCmbBox_UtilizaGnreOnlineDifal", true},
    {"Avançadas / 2 - NF-e", "Utiliza GNRE Online FCP", "DBCmbBox_UtilizaGnreOnlineFCP", true},
    {"Avançadas / 2 - NF-e", "Layout GNRE", "DBCmbBox_GnreLayout", true},
    {"Avançadas / 2 - NF-e", "Logo da Empresa para o Danfe", "Img_NFE_Logo", true},
    {"Avançadas / 3 - Certificado Digital", "Meu certificado já esta instalado", "DBCmbBox_CERT_TIPO2", true},
    {"Avançadas / 3 - Certificado Digital", "Tipo", "DBCmbBox_CERT_MODELO2", true},
    {"Avançadas / 3 - Certificado Digital", "Certificado Nro. Serie", "DBBtnEd_CertificadoDigital2", true},
    {"Avançadas / 3 - Certificado Digital", "Caminho do Arquivo", "DBBtnEd_PATH_CERT2", true},
    {"Avançadas / 3 - Certificado Digital", "Senha", "DBEd_PASSWORD_CERT2", true},
    {"Avançadas / 4 - Impressos / Pedido de Venda", "Impressão", "DBCmbBox_PedidoVendaImpressao2", true},
    {"Avançadas / 4 - Impressos / Pedido de Venda", "Layout", "DBBtnEd_PV_Layout2", true},
    {"Avançadas / 4 - Impressos / Pedido de Venda", "Fixo", "DBNumEd_PedidoModeloVenda2", true},
    {"Avançadas / 4 - Impressos / Pedido de Venda", "Dinâmico", "DBBtnEd_PedidoVendaDinamico2", true},
    {"Avançadas / 4 - Impressos / Orçamento", "Impressão", "DBCmbBox_OrcamentoImpressao2", true},
    {"Avançadas / 4 - Impressos / Orçamento", "Fixo", "DBNumEd_PedidoModeloOrcamento2", true},
    {"Avançadas / 4 - Impressos / Orçamento", "Dinâmico", "DBBtnEd_OrcamentoDinamico2", true},
};

// The last sentence tells the user which word to type, and Btn_PISCOFINS_ICMSClick() compares the
// answer with that word in capitals. Changing the word here without changing the comparison would
// make consent impossible.
const QString kPromptIcms = QStringLiteral(
    "Com relação a exclusão do valor do ICMS operação própria da BC de PIS E COFINS, o STF (Supremo Tribunal Federal) "
    "decidiu através da RE nº 574.706 PR, Tema 69, que o valor do ICMS destacado nos documentos fiscais de venda não "
    "integram a BC de PIS E COFINS. Porém, ressaltamos que até o momento a RFB (Receita Federal do Brasil), órgão "
    "competente pela normatização e fiscalização deste imposto, ainda não se manifestou quanto a operacionalização da "
    "exclusão na emissão dos documentos fiscais. \r\n\r\nDIANTE DISSO, a opção de excluir diretamente no documento "
    "fiscal é de livre e espontânea responsabilidade do contribuinte pessoa jurídica.\r\n\r\nObs. O sistema não faz "
    "recálculo retroativo de notas já emitidas, com ou sem a exclusão do valor do ICMS da BC de PIS E COFINS.\r\n\r\n"
    "Estou ciente e concordo com os termos.\r\n\r\nDigite \"Concordo\", para continuar");

}  // namespace

// Gives a view of the constant table, so nothing is copied and the span stays valid for the whole
// run. The last value of an entry is true for "Avançadas" and false for "Configurações". The "2"
// at the end of a control name does not tell the page: DBBtnEd_PV_Layout2 is on "Avançadas", while
// DBBtnEd_NFE_EmailNfe2 is on "Configurações".
std::span<const TEntradaParametroEmpresa> TfCfg_ParametrosPorEmpresa::EntradasPesquisa()
{
    return kEntradas;
}

// One slot shared by all screens of this kind, returned by reference so that another part of the
// program can put its search window in it. It starts empty. It must be filled before a screen is
// constructed, because the constructor decides only once whether the F12 button is shown.
TfCfg_ParametrosPorEmpresa::TPesquisaParametros &TfCfg_ParametrosPorEmpresa::PesquisaParametros()
{
    static TPesquisaParametros lPesquisa;
    return lPesquisa;
}

// The question box used for the ICMS consent, held in a shared slot so that a caller can put
// another one in its place. A replacement must keep the contract: return false when the user gives
// up, otherwise leave the typed text in pValor.
TfCfg_ParametrosPorEmpresa::TPerguntaTexto &TfCfg_ParametrosPorEmpresa::PerguntaTexto()
{
    static TPerguntaTexto lPergunta = [](const QString &pCaption, const QString &pPrompt, QString &pValor) {
        return TPZ_GeralInput::InputQueryStayOnTop(pCaption, pPrompt, pValor, true, false, QStringLiteral("Continuar"));
    };
    return lPergunta;
}

// No text filter is given to the base, since Pesquisar() reads the search boxes itself. The owners
// form a tree: the fiscal and print rows hang under the company and the certificates under the
// print row. Members are initialised in the order the class declares them, so FParametroImp has to
// be declared ahead of FCertificado, which takes it as owner.
TfCfg_ParametrosPorEmpresa::TfCfg_ParametrosPorEmpresa(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_EmpresaParametros::FID, .PorTexto = nullptr}),
      FFiscal(TBase::Create<TCad_CadastroFiscal>(FCadastro)),
      FParametro(TBase::Create<TCfg_Parametro>(FCadastro)),
      // A child of the company: the company, its fiscal row and its print row are written in one transaction.
      FParametroImp(TBase::Create<TCfg_ParametroImpresso>(FCadastro)),
      // A child of the print row: the certificates are written with the company's save.
      FCertificado(TBase::Create<TCad_CadastroCertificadoDigital>(FParametroImp))
{
    // The sources and the named lookups are registered before Vincular(), because the rows refer
    // to both by name.
    AdicionarFonte(QString::fromLatin1(kFis), FFiscal);
    AdicionarFonte(QString::fromLatin1(kImp), FParametroImp);
    DeclararPesquisas();
    // Both pages edit the one list; each is placed on its page before the rows are built.
    FPaginaCertificado = new TfCfg_CertificadoDigital(this, FCertificado, QString(), this);
    // The suffix keeps the control names of the second page apart from those of the first, as in
    // DBCmbBox_CERT_TIPO and DBCmbBox_CERT_TIPO2 of the parameter search. Both pages receive the
    // same FCertificado.
    FPaginaCertificado2 = new TfCfg_CertificadoDigital(this, FCertificado, QStringLiteral("2"), this);
    FConstrutor.Colocar(FPaginaCertificado, QString::fromLatin1(kCert), 0);
    FConstrutor.Colocar(FPaginaCertificado2, QString::fromLatin1(kCert2), 0);
    // Everything after this call that uses Controle(), Botao() or findChild() needs the controls
    // to exist already. Those lookups mostly skip a name that is not found, so moving them ahead
    // of this line would leave controls without their settings and give no error.
    Vincular();
    // The screen never creates a company.
    Btn_Novo->hide();
    // The main pages: "Consulta", "Configurações", "Avançadas"; the inner ones by the names the screen gives them.
    PgCtrl_Cadastro->SetName(QStringLiteral("PgCtrl_Principal"));
    // From here the object name PgCtrl_Cadastro belongs to the inner tabs of "Configurações",
    // while the member PgCtrl_Cadastro is still the main tab control, now named PgCtrl_Principal.
    // Keep the two apart when searching by name.
    if (auto *p = findChild<TPageControl *>(QStringLiteral("PgCtrl_TabSht_Normais")))
        p->SetName(QStringLiteral("PgCtrl_Cadastro"));
    if (auto *p = findChild<TPageControl *>(QStringLiteral("PgCtrl_TabSht_Principal")))
        p->SetName(QStringLiteral("PgCtrl_Avancado"));
    // Puts "Configurações" between "Consulta" at 0 and "Avançadas". The tab widget moves the page
    // along with its tab, so indexes taken earlier no longer hold; the rest of the code compares
    // page widgets instead of positions.
    PgCtrl_Cadastro->tabBar()->moveTab(PgCtrl_Cadastro->indexOf(Controle(QString::fromLatin1(kNormais))), 1);
    // The search lists the companies through its own boxes; its buttons keep their size.
    Ed_Consulta->hide();
    // Looks for the row that holds the search button and adds a stretch at its end. With
    // Ed_Consulta hidden, the stretch takes the free width that would otherwise go to the buttons.
    // Items that are not layouts give a null pointer and are passed over.
    if (QLayout *lConsulta = TabSht_Consulta->layout())
        for (int i = 0; i < lConsulta->count(); ++i)
            if (auto *l = qobject_cast<QBoxLayout *>(lConsulta->itemAt(i)->layout()); l && l->indexOf(BtBtn_Pesquisar) >= 0)
                l->addStretch(1);
    // The search starts with "Ativo", the same state LimparPesquisa() goes back to.
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_Status")))
        c->setCurrentIndex(1);
    // The series row is a plain text edit of 5 characters, so the key filter has to be attached
    // here by hand.
    if (auto *e = Controle<QLineEdit>(QStringLiteral("DBEd_NT_Serie")))
        TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
    BitBtn_PesquisaParametros = new TButton(this, Pn_Comandos);
    BitBtn_PesquisaParametros->SetName(QStringLiteral("BitBtn_PesquisaParametros"));
    BitBtn_PesquisaParametros->SetCaption(QStringLiteral("Pesquisar... [F12]"));
    // In a Qt dialog an auto-default button can be pressed by Enter typed in another control; this
    // one should react only to a click or F12.
    BitBtn_PesquisaParametros->setAutoDefault(false);
    // The slot is read again at each click, so a handler replaced later is the one that runs. The
    // second argument tells it whether the user is on "Avançadas", the same distinction the last
    // value of each kEntradas entry makes.
    BitBtn_PesquisaParametros->OnClick = [this](QObject *) {
        if (PesquisaParametros())
            PesquisaParametros()(this, PgCtrl_Cadastro->currentWidget() == TabSht_Principal);
    };
    // Inserting at count minus one puts the button just before the last item of the command bar.
    // The cast is unchecked and relies on the bar having a box layout.
    static_cast<QBoxLayout *>(Pn_Comandos->layout())->insertWidget(Pn_Comandos->layout()->count() - 1,
                                                                    BitBtn_PesquisaParametros);
    // Decided once, at construction. F12 tests this visibility too, so without a handler neither
    // the button nor the key opens anything.
    BitBtn_PesquisaParametros->setVisible(bool(PesquisaParametros()));
    LigarEventos();
    HabilitaForm(false);
}

// Gives a body to the names used in the .Pesquisa of the control rows. They are declared on
// FParametroImp because the rows that use them all edit its fields. Each function runs when its
// lookup is asked for, so no query or dialog is created here. A name spelled differently from its
// row would not be caught by the compiler.
void TfCfg_ParametrosPorEmpresa::DeclararPesquisas()
{
    TPesquisasNomeadas &p = FParametroImp->Pesquisas();
    p.Declarar(QStringLiteral("LayoutPedido"), [] { return Variant(TPZ_ConsultaComum::LayOut(LyTp_Pedido)); });
    p.Declarar(QStringLiteral("EMail"), [] { return Variant(TPZ_ConsultaComum::EMail()); });
    // Orders and quotes share one source of dynamic layouts and are told apart by MODELO: orders
    // take 0 and 2, quotes take 0 and 6. A layout with MODELO 0 is therefore offered in both
    // lookups.
    p.Declarar(QStringLiteral("DinamicoPedido"), [] { return Variant(TPZ_Consulta::LayoutDinamico(S("MODELO IN (0,2)"))); });
    p.Declarar(QStringLiteral("DinamicoOrcamento"),
               [] { return Variant(TPZ_Consulta::LayoutDinamico(S("MODELO IN (0,6)"))); });
    p.Declarar(QStringLiteral("ArquivoLogo"), [this] {
        // Picks the path for NFE_DIRETORIO_LOGO_EMPRESA; the picture itself is another field,
        // loaded by TrocarLogo(). A cancelled dialog gives an empty string, which is turned into
        // an empty Variant so that it is not taken for a chosen path.
        const QString f = QFileDialog::getOpenFileName(this, QString(), QString(), S("Imagem (*.jpg)"));
        return f.isEmpty() ? Variant() : Variant(f);
    });
    p.Declarar(QStringLiteral("PastaRepositorio"), [this] {
        const QString f = QFileDialog::getExistingDirectory(this);
        return f.isEmpty() ? Variant() : Variant(f);
    });
}

// Connects the controls that Vincular() created, so it runs after it. Where a control exists on
// both main pages, both copies receive the same action, which works on the shared record and need
// not know which copy was pressed.
void TfCfg_ParametrosPorEmpresa::LigarEventos()
{
    // Attaches an action to a button found by name and does nothing if there is no such button.
    // The action is captured by value because the handler outlives this method and its local
    // variables.
    const auto Clique = [this](const char *pNome, std::function<void()> pAcao) {
        if (TButton *b = Botao(S(pNome)))
            b->OnClick = [pAcao](QObject *) { pAcao(); };
    };
    Clique("Btn_PISCOFINS_ICMS", [this] { Btn_PISCOFINS_ICMSClick(); });
    // The company's order text layout on a sample sales order, in the printer model's preview.
    for (const char *n : {"Btn_TestarLayoutPedido", "Btn_TestarLayoutPedido2"})
        Clique(n, [this] {
            // The layout is read from the record at the moment of the click, so the preview
            // follows the choice held in memory and needs no save first. With no print row the
            // number becomes 0, which leads to the request to select a layout.
            const qint32 lLayout = FParametroImp->DtSet()->IsEmpty()
                                       ? 0
                                       : FParametroImp->Campo(QStringLiteral("FK_VENDA_PEDIDO_LAYOUT"))->AsInteger();
            if (lLayout <= 0)
                throw TExceptionValidacao(QStringLiteral("Selecione um layout!"));
            TPortaImpressaoLayout::VisualizarLayoutPedido(lLayout);
        });
    for (const char *n : {"Btn_Logo_NFE", "Btn_LogoNFe2"})
        Clique(n, [this] { TrocarLogo(); });
    for (const char *n : {"Btn_ExcluirLogoNFE", "Btn_ExcluirLogo2"})
        Clique(n, [this] { ExcluirLogo(); });
    // The fixed print models are shown on the online manual, when the installation names it.
    const QString lManual = GetConfiguracaoOculta("URL_MANUAL").trimmed();
    // The manual's address is read once, when the screen is created, and these four buttons are
    // hidden if it is blank. Each path begins with a slash, so the configured address is expected
    // without one at its end.
    for (auto [lBotao, lCaminho] : {std::pair{"Btn_VisualizarTodosPedido", "/layouts/layouts-de-pedidos-de-venda/"},
                                    std::pair{"Btn_VisualizarTodosPedido2", "/layouts/layouts-de-pedidos-de-venda/"},
                                    std::pair{"Btn_VisualizarTodosOrcamento", "/layouts/layouts-de-orcamentos-de-vendas/"},
                                    std::pair{"Btn_VisualizarTodosOrcamento2", "/layouts/layouts-de-orcamentos-de-vendas/"}}) {
        if (TButton *b = Botao(S(lBotao))) {
            b->setVisible(!lManual.isEmpty());
            const QString lUrl = lManual + S(lCaminho);
            // The complete address is captured by value, one for each button; a reference to the
            // loop's variable would be dead by the time of the click.
            b->OnClick = [lUrl](QObject *) { QDesktopServices::openUrl(QUrl(lUrl)); };
        }
    }
    for (const char *n : {"DBCmbBox_UtilizaGnreOnline"})
        if (auto *c = Controle<QComboBox>(S(n)))
            QObject::connect(c, &QComboBox::currentIndexChanged, this, [this] { HabilitaGnre(); });
    // A double click on a company shows its settings.
    QObject::disconnect(Grade, &QAbstractItemView::doubleClicked, this, nullptr);
    // The disconnect above removes every link from this signal to the screen, so it has to come
    // before this connect or it would remove the new one as well. The handler only changes the
    // page; the currentChanged handler below then loads the company.
    QObject::connect(Grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (ConsultaTemRegistro())
            PgCtrl_Cadastro->setCurrentWidget(FConstrutor.Controle(QString::fromLatin1(kNormais)));
    });
    // "Configurações" shows the company chosen in the list, as "Avançadas" does.
    QObject::connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        // The edit test protects what the user has typed, since loading replaces the records in
        // memory. It matters even when entering edit mode: Editar() has already opened the records
        // when HabilitaForm(true) switches to this page, and a reload at that moment would undo
        // it.
        if (PaginaNormaisVisivel() && ConsultaTemRegistro() && !EmEdicao())
            CarregarRegistro(IdDaConsulta());
    });
    // F4 clears the search only on its page; F12 opens the parameter search.
    auto lTeclas = OnKeyDown;
    // The earlier handler was copied into lTeclas first, because calling OnKeyDown from inside its
    // own replacement would recurse without end. Keys not dealt with here are passed on to that
    // copy, if there was one.
    OnKeyDown = [this, lTeclas](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Key is a reference, and setting it to 0 marks the keystroke as used. Returning here
        // keeps F4 from reaching the earlier handler, so a search is not cleared while the user is
        // on another page.
        if (Key == Qt::Key_F4 && PgCtrl_Cadastro->currentWidget() != TabSht_Consulta) {
            Key = 0;
            return;
        }
        // F12 is consumed even when the button is hidden, so it never reaches the earlier handler.
        // When the button is visible, the key runs the same event as a click.
        if (Key == Qt::Key_F12) {
            Key = 0;
            if (BitBtn_PesquisaParametros->isVisible())
                DispararEvento(BitBtn_PesquisaParametros->OnClick, BitBtn_PesquisaParametros);
            return;
        }
        if (lTeclas)
            lTeclas(Sender, Key, Shift);
    };
}

bool TfCfg_ParametrosPorEmpresa::PaginaNormaisVisivel() const
{
    return PgCtrl_Cadastro->currentWidget() == FConstrutor.Controle(QString::fromLatin1(kNormais));
}

// The one place that reads a company with everything the screen shows, replacing whatever the
// records held in memory. Cancelar() and a failed Excluir() rely on that to discard changes.
// FCertificado has no load of its own here; it hangs under FParametroImp, which is read with
// LoadFromDBChildrens(). FParametro always takes the row with key 1, whichever company is chosen.
void TfCfg_ParametrosPorEmpresa::CarregaEmpresa(qint32 pID)
{
    const Variant lId(pID);
    FCadastro->LoadFromDB({lId});
    FFiscal->LoadFromDB({lId});
    FParametroImp->LoadFromDBChildrens({lId});
    FParametro->LoadFromDB({Variant(1)});
}

// The lists are read after the records, so that they are filled with the new company already in
// memory.
void TfCfg_ParametrosPorEmpresa::CarregarRegistro(qint32 pID)
{
    CarregaEmpresa(pID);
    FConstrutor.LerListas();
}

// Switches the whole screen between viewing and editing. The base goes first, because the lines
// after it correct its result: the new button stays disabled in both modes, and the parameter
// search stays available in both.
void TfCfg_ParametrosPorEmpresa::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    Btn_Novo->setEnabled(false);
    if (BitBtn_PesquisaParametros)
        BitBtn_PesquisaParametros->setEnabled(true);
    // Certificates are edited only while the company is.
    for (TfCfg_CertificadoDigital *p : {FPaginaCertificado, FPaginaCertificado2})
        if (p)
            p->SetModoEdicao(pEdicao);
    // Has to follow the base call, since it asks ModoEdicao() for the state just set.
    HabilitaGnre();
    if (pEdicao) {
        PgCtrl_Cadastro->setCurrentWidget(FConstrutor.Controle(QString::fromLatin1(kNormais)));
        // Lets Qt show the page that was just selected before the focus is set; a control on a
        // page not yet visible cannot take the keyboard at once.
        QApplication::processEvents();
        TPZ_Interface::SetFocus(FConstrutor.PrimeiroEditavel(QString::fromLatin1(kNormais)));
    }
}

// The GNRE layout can be changed only while editing and only if online GNRE is in use. With "S" in
// the field it is still disabled in view mode, and with "N" it is disabled even while editing. It
// runs on each mode change and whenever the first GNRE combo changes.
void TfCfg_ParametrosPorEmpresa::HabilitaGnre()
{
    auto *lLayout = Controle(QStringLiteral("DBCmbBox_GnreLayout"));
    if (!lLayout)
        return;
    // The empty test comes first so that the field is not read when the company has no print row;
    // that case counts as not using GNRE.
    const bool lUsa = !FParametroImp->DtSet()->IsEmpty()
                      && FParametroImp->Campo(QStringLiteral("UTILIZA_GNRE_ONLINE"))->AsString() == QLatin1String("S");
    lLayout->setEnabled(ModoEdicao() && lUsa);
}

// Reads the company again before opening it, so editing starts from what the database holds now
// and not from what was loaded when the list was browsed. Nothing happens without a chosen
// company.
void TfCfg_ParametrosPorEmpresa::Editar()
{
    if (!ConsultaTemRegistro())
        return;
    const qint32 lID = IdDaConsulta();
    CarregaEmpresa(lID);
    FCadastro->Editar();
    // A company may not have a fiscal row yet. One is then inserted, so that the controls have a
    // record to write to and the save has one to store.
    if (FFiscal->DtSet()->IsEmpty())
        FFiscal->Incluir();
    else
        FFiscal->Editar();
    // The same choice for the print row, but a new one also needs its link to the company, set
    // here from the ID taken from the list.
    if (FParametroImp->DtSet()->IsEmpty()) {
        FParametroImp->Incluir();
        FParametroImp->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(lID);
    } else {
        FParametroImp->Editar();
    }
    // The defaults helper is needed only for this call and is released when the method ends. It
    // receives the print row after that row is in insert or edit state, and before
    // HabilitaForm(true) hands the controls to the user.
    std::unique_ptr<TCfg_ParametroPadrao> lPadrao(TBase::Create<TCfg_ParametroPadrao>(FCadastro));
    lPadrao->PreencherImpressos(FParametroImp);
    HabilitaForm(true);
}

void TfCfg_ParametrosPorEmpresa::Cancelar()
{
    if (!TPZ_Mensagem::Confirmacao(FDescricao.PerguntaCancelar))
        return;
    // The ID is taken before the cancel, while the edited record is surely still in place; the
    // reload below depends on it. Answering no to the question leaves the method earlier, with the
    // edit untouched.
    const qint32 lID = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    FCadastro->Cancelar();
    // What was posted in memory and never written goes too.
    CarregaEmpresa(lID);
    HabilitaForm(false);
}

// Shows the company's data page before asking, so the user sees what is about to be deleted. The
// dependent rows are marked before the company, and an empty one is skipped because it has nothing
// to delete. The list needs the two casts because its elements must share one type.
void TfCfg_ParametrosPorEmpresa::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
    if (!TPZ_Mensagem::Confirmacao(FDescricao.PerguntaExcluir))
        return;
    try {
        // The company with its own rows, in one transaction: nothing is half deleted.
        for (TBaseSistema *e : {static_cast<TBaseSistema *>(FParametroImp), static_cast<TBaseSistema *>(FFiscal)})
            if (!e->DtSet()->IsEmpty())
                e->Excluir();
        FCadastro->Excluir();
        // The deletions marked above are sent to the database here, from the company at the root.
        FCadastro->SendToDB();
    } catch (const std::exception &) {
        // Undoes the marks in memory and reads the company back, so the screen does not go on with
        // a record that looks deleted. The list must still be open at this point, because
        // IdDaConsulta() supplies the ID.
        FCadastro->Cancelar();
        CarregaEmpresa(IdDaConsulta());
        TPZ_Mensagem::Aviso(QStringLiteral("Não foi possivel excluir a Empresa"));
    }
    // Reached after success and after failure alike, since the handler above does not throw again.
    // In both cases the list is closed and the user has to search anew.
    FConsulta->Fechar(true);
    MostrarConsulta();
}

// Sets a filter only for the boxes that hold something; spaces alone count as blank. The names go
// to the query as typed, while the code is trimmed and converted, so " 15 " searches for 15. The
// status is the exception and is passed on every search.
void TfCfg_ParametrosPorEmpresa::Pesquisar()
{
    // A control that is not found reads as an empty text, so its filter is simply not set.
    const auto Texto = [this](const char *n) {
        auto *e = Controle<QLineEdit>(S(n));
        return e ? e->text() : QString();
    };
    if (!Texto("Ed_Codigo").trimmed().isEmpty())
        FConsulta->FID = Texto("Ed_Codigo").trimmed().toInt();
    if (!Texto("Ed_Razao").trimmed().isEmpty())
        FConsulta->FRazao = Texto("Ed_Razao");
    if (!Texto("Ed_Fantasia").trimmed().isEmpty())
        FConsulta->FFantasia = Texto("Ed_Fantasia");
    if (!Texto("Ed_CnpjCpf").trimmed().isEmpty())
        FConsulta->FCNPJ_CPF = Texto("Ed_CnpjCpf");
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_Status")))
        FConsulta->FStatus = c->currentIndex();
    FConsulta->Abrir();
    // The focus moves to the grid only when something was found; otherwise it is not taken away
    // from where the user was typing.
    if (ConsultaTemRegistro())
        TPZ_Interface::SetFocus(Grade);
}

// Goes back to the state the constructor left: empty boxes and "Ativo", not an empty status. The
// list is closed too, so no old result remains beside cleared boxes.
void TfCfg_ParametrosPorEmpresa::LimparPesquisa()
{
    for (const char *n : {"Ed_Razao", "Ed_Fantasia", "Ed_CnpjCpf", "Ed_Codigo"})
        if (auto *e = Controle<QLineEdit>(S(n)))
            e->clear();
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_Status")))
        c->setCurrentIndex(1);
    FConsulta->Fechar(true);
    TPZ_Interface::SetFocus(Controle(QStringLiteral("Ed_Razao")));
}

// The checks made before a save. Each refusal throws, so the first problem found stops the method
// and the later checks can rely on the earlier ones having passed. Two steps do more than check:
// one may ask the user a question, and the last fills in a key.
void TfCfg_ParametrosPorEmpresa::AntesDeGravar()
{
    // Puts the cursor on the offending field, when there is one, and throws. It never returns,
    // which is why the code after a call may use a pointer that has just been tested.
    const auto Recusar = [](TField *pFoco, const QString &pMensagem) {
        if (pFoco)
            pFoco->FocusControl();
        throw TExceptionValidacao(pMensagem);
    };
    const auto Fiscal = [this](const char *c) { return FFiscal->Campo(S(c)); };
    // Starts true and is cleared by the first column that is not exactly "N", so the save is
    // refused only when all seven activities say "N". With no fiscal row this test does not
    // refuse; the CRT test below stops that case.
    bool lTodasNao = true;
    for (const char *c : {"CHK_PRESTADOR_SERVICO", "CHK_INDUSTRIAL", "CHK_IMPORTADOR", "CHK_ATACADO", "CHK_VAREJO",
                          "CHK_EXPORTADOR", "CHK_DESPOSITO_FECHADO"})
        if (FFiscal->DtSet()->IsEmpty() || Fiscal(c)->AsString() != QLatin1String("N"))
            lTodasNao = false;
    if (lTodasNao)
        Recusar(Fiscal("CHK_PRESTADOR_SERVICO"), S("Selecione um Ramo de Atividade!"));
    TField *lRegime = FCadastro->Campo(QStringLiteral("REGIME_APURACAO_ICMS"));
    if (Vazio(lRegime))
        Recusar(lRegime, S("Informe o regime de apuração de icms!"));
    // A missing fiscal row gives a null pointer, which is refused with the same message as an
    // empty CRT. Past this check lCRT can be used without another test.
    TField *lCRT = FFiscal->DtSet()->IsEmpty() ? nullptr : Fiscal("CRT");
    if (!lCRT || Vazio(lCRT))
        Recusar(lCRT, S("Informe o CRT!"));
    // Both values are compared as numbers. Regime 2 accepts CRT 0 or 1, so 2 with 2 is refused;
    // regimes 1 and 3 accept only CRT 2, so 3 with 2 passes. Any other regime number is not tied
    // to a CRT here.
    const int r = lRegime->AsInteger();
    const int c = lCRT->AsInteger();
    if (r == 2 && c != 0 && c != 1)
        Recusar(lCRT, S("Para Regime de Apuração de ICMS \"Simples Nacional\",\ré necessário que o CRT seja \"Simples "
                        "Nacional\" \rou \"Simples Nacional - Excesso de sublimite da receita bruta\" "));
    if ((r == 1 || r == 3) && c != 2)
        Recusar(lCRT, S("Para Regime de Apuração de ICMS \"Lucro Presumido/RPA\" ou \"Lucro Real\",\ré necessário que o "
                        "CRT seja \"Regime Normal\" "));
    // The fixed models the program has: 122 for orders, 16 for quotes.
    for (auto [lColuna, lMaximo, lMensagem] :
         {std::tuple{"PEDIDO_VENDA_MODELO", 122, "Informe um modelo Fixo de Pedido de Venda até 122!"},
          std::tuple{"PEDIDO_ORCAMENTO_MODELO", 16, "Informe um modelo Fixo de Orçamento até 16!"}}) {
        // A missing row or a null field means no fixed model was given and passes. Otherwise both
        // limits are inclusive: an order accepts 0 to 122 and refuses 123, and a quote accepts 16
        // and refuses 17.
        TField *f = FParametroImp->DtSet()->IsEmpty() ? nullptr : FParametroImp->Campo(S(lColuna));
        if (f && !f->IsNull() && (f->AsInteger() < 0 || f->AsInteger() > lMaximo))
            Recusar(f, S(lMensagem));
    }
    TField *lUltimo = FParametroImp->Campo(QStringLiteral("NOTA_FISCAL_ULTIMO_NUMERO"));
    if (!Vazio(lUltimo)) {
        // Notes numbered above the typed value do not forbid the save; the user decides. The
        // question appears only if such notes exist, and a no is turned into a refusal that leaves
        // the cursor on the number.
        const bool lMaior = FParametroImp->ExisteNotaAcimaDoUltimoNumero();
        if (lMaior && !TPZ_Mensagem::Confirmacao(S("Há notas geradas com numeração maior que a inserida no campo "
                                                   "\"Último Número Impresso\", deseja continuar?")))
            Recusar(lUltimo, S("Gravação cancelada pelo usuário!"));
    }
    // Editar() links a newly inserted print row to its company. This covers a row that still has
    // no link when the save begins, so that it is not stored without an owner.
    if (FParametroImp->Campo(S("FK_EMPRESA"))->IsNull() && !FParametroImp->DtSet()->IsEmpty())
        FParametroImp->Campo(S("FK_EMPRESA"))->SetAsInteger(FCadastro->Campo(S("ID"))->AsInteger());
}

void TfCfg_ParametrosPorEmpresa::DepoisDeGravar()
{
    // The next operation of this program uses what was saved: the company's node is read again.
    const qint32 lID = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    // Only the absence of the settings tree is absorbed. Any other error from the refresh leaves
    // this method, and the reload below is then not reached.
    try {
        GSysCfgLoader()->RecarregarEmpresa(GSysCfg(), lID);
    } catch (const TExceptionRecursoNaoDisponivel &) {
        // No settings tree on this thread (a tool): nothing to refresh.
    }
    // Shows the record as the database now holds it instead of the copy that was edited.
    CarregaEmpresa(lID);
}

// Writes the switch together with the moment and the user, so that switching off is recorded just
// as switching on is. The time comes from the database and not from the workstation's clock. The
// values stay in the record until the company is saved, and a cancel discards them.
void TfCfg_ParametrosPorEmpresa::MarcarSubtracaoIcms(int pValor)
{
    FParametroImp->Campo(S("EMPRESA_SUBTRAI_ICMS_PISCOFINS"))->SetAsInteger(pValor);
    FParametroImp->Campo(S("EMPRESA_SUBTRAI_ICMS_DATAHORA"))
        ->SetAsDateTime(FParametroImp->DefTabela().DataBase->GetDateTime());
    FParametroImp->Campo(S("FK_USUARIO_SUBTRAI_ICMS"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
}

// Switching off is immediate, while switching on needs the user's written consent. A value of 1
// becomes 0 at once; a null or a 0 leads to the question. In view mode the button does nothing.
void TfCfg_ParametrosPorEmpresa::Btn_PISCOFINS_ICMSClick()
{
    if (!ModoEdicao())
        return;
    TField *lSwitch = FParametroImp->Campo(S("EMPRESA_SUBTRAI_ICMS_PISCOFINS"));
    if (!lSwitch->IsNull() && lSwitch->AsInteger() == 1) {
        MarcarSubtracaoIcms(0);
        return;
    }
    QString lResposta;
    const QString lPrompt = S("ATENÇÃO!") + QString(22, QLatin1Char('\t')) + S("\r\n") + kPromptIcms;
    if (!PerguntaTexto()(S("Com relação a exclusão do valor do ICMS"), lPrompt, lResposta))
        return;
    // The box turns letters to capitals as they are typed.
    lResposta = lResposta.toUpper();
    // The comparison ignores case but not spaces: "concordo" passes, while "Concordo " with a
    // trailing space is rejected as mistyped. An answer left blank changes nothing and gives no
    // message.
    if (lResposta == QLatin1String("CONCORDO"))
        MarcarSubtracaoIcms(1);
    else if (!lResposta.trimmed().isEmpty())
        throw TExceptionValidacao(S("Validação digitada errada!"));
}

// Serves the "Trocar" button of both pages. It loads the picture into the print row, which is a
// different field from the logo path chosen through ArquivoLogo. A cancelled dialog or a file that
// does not exist leaves the present logo as it is.
void TfCfg_ParametrosPorEmpresa::TrocarLogo()
{
    if (!ModoEdicao())
        return;
    const QString f = QFileDialog::getOpenFileName(this, QString(), QString(), S("Imagens (*.jpg *.jpeg)"));
    if (f.isEmpty() || !QFileInfo::exists(f))
        return;
    FParametroImp->CarregaImagem(f, S("NFE_LOGO_EMPRESA"));
}

// Empties the picture field only and leaves the logo path as it is. The removal becomes final with
// the company's save; cancelling the edit brings the picture back from the database.
void TfCfg_ParametrosPorEmpresa::ExcluirLogo()
{
    if (!ModoEdicao())
        return;
    FParametroImp->Campo(S("NFE_LOGO_EMPRESA"))->Clear();
}
