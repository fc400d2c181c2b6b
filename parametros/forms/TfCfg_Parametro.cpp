/*
 * Builds the general parameters screen from two tables and runs its edit cycle. kControles
 * describes the pages and the controls, kEntradas describes the search and help entries, and the
 * two are joined only by object names. The constructor creates the data objects, has FConstrutor
 * build the controls, renames two of them and only then registers the entries. DoShow loads the
 * record with editing off; Btn_EditarClick opens it for change, and Btn_GravarClick or
 * Btn_CancelarClick ends the edit, with HabilitaEdicao keeping buttons and controls in step. F12
 * and the help buttons both work from the registered entries.
 */
#include "parametros/forms/TfCfg_Parametro.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ListasComuns.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "bPZ_Mensagem.h"
#include "config/parameters/uTCad_CoresSistema.h"
#include "config/parameters/uTCfg_Parametro.h"
#include "config/parameters/uTCfg_ParametroTextos.h"
#include "login/bPZ_ControleUsuario.h"
#include "parametros/forms/PesquisasParametros.h"
#include "parametros/forms/TfOtr_ParametroPesquisa.h"
#include "parametros/forms/uTOtr_ParametroPesquisa.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "ui/layout/themes/uTfCfg_CoresSistema.h"
#include "enums/TAbaTipo.h"
#include "enums/TNumericoFiltro.h"

namespace {

// Each instantiation is a separate function with the signature the Itens member of kControles
// takes, so the column name travels in the type and the table can stay constexpr. The TBaseSistema
// argument is required by that signature and is not used.
template <const char *AColuna>
TItensTela Itens(TBaseSistema *)
{
    return ItensDeTextos(uTCfg_ParametroTextos::TextosCodigo(QLatin1String(AColuna)));
}

// Has the same signature as the other item functions, so a yes/no column can use it directly
// without a column name.
TItensTela SimNao(TBaseSistema *)
{
    return ItensDeTextos(TextosSimNao());
}

// Two of the column's texts: codes 2 and 4.
TItensTela ValidarGtin(TBaseSistema *)
{
    // The position in the list is the code, so value(2) and value(4) pick the texts of those codes
    // and the others are not offered. QStringList::value gives an empty string for a position past
    // the end, so a shorter list would show a blank item instead of failing.
    const QStringList &t = uTCfg_ParametroTextos::TextosCodigo(QStringLiteral("VALIDAR_GTIN"));
    return {{t.value(2), QString()}, {t.value(4), QString()}};
}

// These are named arrays because a string literal cannot be a template argument, while the address
// of a constexpr array can. A new combo filled through Itens<> needs its column name added here
// first.
constexpr char kControleEmpresa[] = "CONTROLE_EMPRESA_PADRAO";
constexpr char kControleUsuario[] = "TIPO_CONTROLE_USUARIO";
constexpr char kConsultaCnpj[] = "CONSULTA_AUTOMATICA_CNPJ";
constexpr char kModuloConsulta[] = "MODULO_CONSULTA";
constexpr char kInserirCcg[] = "INSERIR_CCG";
constexpr char kNfeProduto[] = "NFE_PRODUTO_CODIGO";

// Each name is used twice: as the Nome of a page row and as the Pagina of the rows placed on it.
// Sharing the constant keeps both equal. Rows inside a group box give the group's name as their
// Pagina instead.
constexpr const char *kGeral = "TabSht_Geral_Geral";
constexpr const char *kPVenda = "TabSht_Geral_PVenda";
constexpr const char *kProduto = "TabSht_Geral_Produto";
constexpr const char *kNfe = "TabSht_Geral_Nfe";
constexpr const char *kFiscal = "TabSht_Geral_Fiscal";

using T = TTipoControle;

// Each parameter: its numbered caption, its control and its help button beside it.
constexpr TControleTela kControles[] = {
    {.Nome = "TabSht_Geral", .Caption = "1 - Geral", .Tipo = T::Pagina},
    {.Nome = kGeral, .Caption = "1 - Geral", .Tipo = T::Pagina, .Pagina = "TabSht_Geral"},
    {.Nome = kPVenda, .Caption = "2 - Pedido de Venda", .Tipo = T::Pagina, .Pagina = "TabSht_Geral"},
    {.Nome = kProduto, .Caption = "3 - Produto", .Tipo = T::Pagina, .Pagina = "TabSht_Geral"},
    {.Nome = kNfe, .Caption = "4 - NFE", .Tipo = T::Pagina, .Pagina = "TabSht_Geral"},
    {.Nome = kFiscal, .Caption = "5 - Fiscal", .Tipo = T::Pagina, .Pagina = "TabSht_Geral"},
    // 1 - Geral
    {.Nome = "DBCmbBox_ControleEmpresa", .Caption = "1 - Controle de Empresa Padrão", .Campo = "CONTROLE_EMPRESA_PADRAO",
     .Tipo = T::Combo, .Pagina = kGeral, .Itens = Itens<kControleEmpresa>},
    {.Nome = "SpeedButton1", .Caption = "1", .Tipo = T::Ajuda, .Pagina = kGeral},
    {.Nome = "DBBtnEd_Empresa", .Caption = "2 - Empresa Padrao", .Campo = "FK_EMPRESA", .Tipo = T::BotaoEdit,
     .Tamanho = 8, .Pagina = kGeral, .Pesquisa = "ParametroEmpresa", .NomeTexto = "DBLkp_EmpresaPadrao",
     .CampoTexto = "LKP_NOME_EMPRESA"},
    {.Nome = "SpeedButton13", .Caption = "13", .Tipo = T::Ajuda, .Pagina = kGeral},
    {.Nome = "DBCmb_MultiEmpresa", .Caption = "3 - Multi-Empresa", .Campo = "MULTI_EMPRESA", .Tipo = T::Combo,
     .Pagina = kGeral, .Itens = SimNao},
    {.Nome = "SpeedButton2", .Caption = "2", .Tipo = T::Ajuda, .Pagina = kGeral},
    {.Nome = "DBBtnEd_UsuarioAuto", .Caption = "4 - Usuário Operações Automaticas", .Campo = "FK_USUARIO_OP_AUTO",
     .Tipo = T::BotaoEdit, .Tamanho = 8, .Pagina = kGeral, .Pesquisa = "ParametroUsuario",
     .NomeTexto = "DBLbl_UsuarioAuto", .CampoTexto = "LKP_NOME_USUARIO"},
    {.Nome = "SpeedButton8", .Caption = "8", .Tipo = T::Ajuda, .Pagina = kGeral},
    {.Nome = "DBCmbBox_ControleUsuario", .Caption = "5 - Controle de Login de Usuário", .Campo = "TIPO_CONTROLE_USUARIO",
     .Tipo = T::Combo, .Pagina = kGeral, .Itens = Itens<kControleUsuario>},
    {.Nome = "SpeedButton10", .Caption = "10", .Tipo = T::Ajuda, .Pagina = kGeral},
    {.Nome = "DBCmbBox_ConsultaAutomaticaCNPJ", .Caption = "6 - Consulta Automatica de CNPJ",
     .Campo = "CONSULTA_AUTOMATICA_CNPJ", .Tipo = T::Combo, .Pagina = kGeral, .Itens = Itens<kConsultaCnpj>},
    {.Nome = "SpeedButton11", .Caption = "11", .Tipo = T::Ajuda, .Pagina = kGeral},
    {.Nome = "DBCmbBox_ModuloConsulta", .Caption = "7 - Modo de Consulta Padrão", .Campo = "MODULO_CONSULTA",
     .Tipo = T::Combo, .Pagina = kGeral, .Itens = Itens<kModuloConsulta>},
    {.Nome = "SpeedButton140", .Caption = "140", .Tipo = T::Ajuda, .Pagina = kGeral},
    {.Nome = "Img_Logo", .Caption = "8 - Logotipo", .Campo = "LOGO", .Tipo = T::Imagem, .Pagina = kGeral},
    {.Nome = "SpeedButton14", .Caption = "14", .Tipo = T::Ajuda, .Pagina = kGeral},
    {.Nome = "Btn_Img", .Caption = "Trocar", .Tipo = T::Botao, .Pagina = kGeral},
    {.Nome = "Btn_ExcluirLogo", .Caption = "Excluir", .Tipo = T::Botao, .Pagina = kGeral},
    {.Nome = "RzBtn_Estilo", .Caption = "Estilos", .Tipo = T::Botao, .Pagina = kGeral},
    {.Nome = "SpeedButton16", .Caption = "16", .Tipo = T::Ajuda, .Pagina = kGeral},
    // 2 - Pedido de Venda
    {.Nome = "DBBtnEd_TabelaPreco", .Caption = "1 - Tabela Preco Padrão", .Campo = "FK_TABELA_PRECO",
     .Tipo = T::BotaoEdit, .Tamanho = 8, .Pagina = kPVenda, .Pesquisa = "ParametroTabelaPreco",
     .NomeTexto = "DBLbl_TabelaPreco", .CampoTexto = "LKP_TABELA_PRECO"},
    {.Nome = "SpeedButton27", .Caption = "27", .Tipo = T::Ajuda, .Pagina = kPVenda},
    {.Nome = "DBCmbBox_PDV_Quantidade", .Caption = "2 - Digita Quantidade", .Campo = "PDV_DIGITA_QUANTIDADE",
     .Tipo = T::Combo, .Pagina = kPVenda, .Itens = SimNao},
    {.Nome = "SpeedButton103", .Caption = "103", .Tipo = T::Ajuda, .Pagina = kPVenda},
    {.Nome = "DBCmbBox_PDV_VALOR", .Caption = "3 - Digita Valor", .Campo = "PDV_DIGITA_VALOR", .Tipo = T::Combo,
     .Pagina = kPVenda, .Itens = SimNao},
    {.Nome = "SpeedButton104", .Caption = "104", .Tipo = T::Ajuda, .Pagina = kPVenda},
    {.Nome = "DBCmbBox_VendaPedidoCalcula", .Caption = "4 - P.V. ST Calcula", .Campo = "VENDA_PEDIDO_ST_CALCULA",
     .Tipo = T::Combo, .Pagina = kPVenda, .Itens = SimNao},
    {.Nome = "SpeedButton26", .Caption = "26", .Tipo = T::Ajuda, .Pagina = kPVenda},
    // The type a new sales order takes; without it every new order asks for one.
    {.Nome = "DBBtnEd_TipoPedido", .Caption = "5 - Tipo de Pedido Padrão", .Campo = "FK_PDV_TIPO_PEDIDO",
     .Tipo = T::BotaoEdit, .Tamanho = 8, .Pagina = kPVenda, .Pesquisa = "ParametroTipoPedido",
     .NomeTexto = "DBLbl_TipoPedido", .CampoTexto = "LKP_TIPO_PEDIDO"},
    {.Nome = "SpBtn_TipoPedidoPadrao", .Caption = "24", .Tipo = T::Ajuda, .Pagina = kPVenda},
    // 3 - Produto
    {.Nome = "GrpBox_CodBarra", .Caption = "Código de Barra", .Tipo = T::Grupo, .Pagina = kProduto},
    {.Nome = "DBCmbBox_CodBarra_Igual_ID", .Caption = "1 - Inserir Cod. Barras Igual ao ID",
     .Campo = "CODBARRAS_IGUAL_ID", .Tipo = T::Combo, .Pagina = "GrpBox_CodBarra", .Itens = SimNao},
    {.Nome = "SpeedButton59", .Caption = "59", .Tipo = T::Ajuda, .Pagina = "GrpBox_CodBarra"},
    {.Nome = "GrpBox_Referencia", .Caption = "Referência", .Tipo = T::Grupo, .Pagina = kProduto},
    {.Nome = "DBCmbBox_Referencia", .Caption = "2 - Utiliza Referencia", .Campo = "UTILIZA_REFERENCIA",
     .Tipo = T::Combo, .Pagina = "GrpBox_Referencia", .Itens = SimNao},
    {.Nome = "SpeedButton50", .Caption = "50", .Tipo = T::Ajuda, .Pagina = "GrpBox_Referencia"},
    {.Nome = "DBCmbBox_ReferenciaSequencial", .Caption = "3 - Utiliza Referencia Sequencial",
     .Campo = "UTILIZA_REFERENCIA_SEQUENCIAL", .Tipo = T::Combo, .Pagina = "GrpBox_Referencia", .Itens = SimNao,
     .Digitavel = true},
    {.Nome = "SpeedButton51", .Caption = "51", .Tipo = T::Ajuda, .Pagina = "GrpBox_Referencia"},
    {.Nome = "GrpBox_ProdutoGtin", .Caption = "Validação", .Tipo = T::Grupo, .Pagina = kProduto},
    {.Nome = "DBCmbBox_ProdutoValidarGtin", .Caption = "4 - Validar Gtin", .Campo = "VALIDAR_GTIN", .Tipo = T::Combo,
     .Pagina = "GrpBox_ProdutoGtin", .Itens = ValidarGtin},
    {.Nome = "SpBtn_ProdutoValidarGtin", .Caption = "17", .Tipo = T::Ajuda, .Pagina = "GrpBox_ProdutoGtin"},
    {.Nome = "DBCmbBox_ProdutoInserirCCG", .Caption = "5 - Inserir dados do CCG", .Campo = "INSERIR_CCG",
     .Tipo = T::Combo, .Pagina = "GrpBox_ProdutoGtin", .Itens = Itens<kInserirCcg>},
    {.Nome = "SpBtn_ProdutoInserirDadosCCG", .Caption = "18", .Tipo = T::Ajuda, .Pagina = "GrpBox_ProdutoGtin"},
    // 4 - NFE
    {.Nome = "DBCmbBox_NFEProdutoCodigo", .Caption = "1 - Impressao do Codigo do Produto", .Campo = "NFE_PRODUTO_CODIGO",
     .Tipo = T::Combo, .Pagina = kNfe, .Itens = Itens<kNfeProduto>},
    {.Nome = "SpeedButton64", .Caption = "64", .Tipo = T::Ajuda, .Pagina = kNfe},
    // 5 - Fiscal
    {.Nome = "GrpBox_EmissaoDocFiscal", .Caption = "Emissao de Documento Fiscal", .Tipo = T::Grupo, .Pagina = kFiscal},
    {.Nome = "DBCmbBox_DF_NFeMod55", .Caption = "1 - NFe - Modelo 55", .Campo = "DOC_FISCAL_NFE_MODELO55",
     .Tipo = T::Combo, .Pagina = "GrpBox_EmissaoDocFiscal", .Itens = SimNao},
    {.Nome = "SpeedButton75", .Caption = "75", .Tipo = T::Ajuda, .Pagina = "GrpBox_EmissaoDocFiscal"},
    {.Nome = "DBCmbBox_CalculaIPIpessoaFisica", .Caption = "2 - Calcula IPI Pessoa Física",
     .Campo = "CALCULA_IPI_PESSOA_FISICA", .Tipo = T::Combo, .Pagina = "GrpBox_EmissaoDocFiscal", .Itens = SimNao},
    {.Nome = "SpeedButton3", .Caption = "3", .Tipo = T::Ajuda, .Pagina = "GrpBox_EmissaoDocFiscal"},
    {.Nome = "DBCmbBox_UtilizaPautaFiscal", .Caption = "3 - Utiliza Pauta Fiscal", .Campo = "UTILIZA_PAUTA_FISCAL",
     .Tipo = T::Combo, .Pagina = "GrpBox_EmissaoDocFiscal", .Itens = SimNao},
    {.Nome = "SpeedButton4", .Caption = "4", .Tipo = T::Ajuda, .Pagina = "GrpBox_EmissaoDocFiscal"},
    {.Nome = "DBCmbBox_UtilizaAliquotaICMSNC", .Caption = "4 - Utiliza aliquota de ICMS \"NC\"", .Campo = "ICMS_NC",
     .Tipo = T::Combo, .Pagina = "GrpBox_EmissaoDocFiscal", .Itens = SimNao},
    {.Nome = "SpeedButton148", .Caption = "148", .Tipo = T::Ajuda, .Pagina = "GrpBox_EmissaoDocFiscal"},
};

// One search entry. Componente is the object name of the control to go to and Botao that of the
// help button beside it; both must match names on the built form. The compiler does not check
// them, so renaming a control in kControles means changing its entry here.
struct TEntrada {
    const char *Caption, *Componente, *Botao, *Titulo, *Caminho, *Ajuda;
};

// Each path repeats by hand the captions of a page and its subpage: "1 - Geral / 4 - NFE" is the
// caption of TabSht_Geral followed by that of TabSht_Geral_Nfe. Renumbering or renaming a page in
// kControles must be repeated here, or the search shows an outdated path.
constexpr const char *kCaminhoGeral = "1 - Geral / 1 - Geral";
constexpr const char *kCaminhoPVenda = "1 - Geral / 2 - Pedido de Venda";
constexpr const char *kCaminhoProduto = "1 - Geral / 3 - Produto";
constexpr const char *kCaminhoNfe = "1 - Geral / 4 - NFE";
constexpr const char *kCaminhoFiscal = "1 - Geral / 5 - Fiscal";

// The search entries, in the order the search lists them.
constexpr TEntrada kEntradas[] = {
    {"Controle de empresa padrão", "DBCmbBox_ControleEmpresa", "SpeedButton1", "Controle de Empresa Padrão",
     kCaminhoGeral,
     "Define como será o acesso das informações da empresa por usuário.\r \rParâmetros: O sistema permitirá a troca das "
     "empresas cadastradas de acordo com a opção escolhida no parâmetro Multi-Empresa, independente da configuração do "
     "cadastro de funcionário/Usuário.\r \rUsuário/Parâmetro: O usuário só poderá acessar os dados de determinada "
     "empresa que foi vinculada no cadastro de funcionário/Vendedores ligado ao seu cadastro de usuário."},
    {"Empresa padrao", "DBBtnEd_Empresa", "SpeedButton13", "Empresa Padrão", kCaminhoGeral,
     "Define qual será a  Empresa Padrão nos procedimentos do sistema."},
    {"Estilos", "RzBtn_Estilo", "SpeedButton16", "Estilo", kCaminhoGeral, "Define a aparência do sistema por empresa"},
    {"Multi-empresa", "DBCmb_MultiEmpresa", "SpeedButton2", "Multi-Empresa", kCaminhoGeral,
     "Habilita o uso de Múltiplas Empresas cadastradas no sistema, possibilitando o controle de trocas de empresas com o "
     "parâmetro na opção SIM."},
    {"Usuário operações automaticas", "DBBtnEd_UsuarioAuto", "SpeedButton8", "Usuário Operações Automaticas",
     kCaminhoGeral, "Este parâmetro permite indicar um usuário padrão para registro de operações automáticas."},
    {"Controle de login de usuário", "DBCmbBox_ControleUsuario", "SpeedButton10", "Controle de Login de Usuário",
     kCaminhoGeral,
     "Por meio deste parâmetro é possível definir a forma de acesso ao sistema, sendo elas:\r\rLogin/Senha: esse "
     "parametro executa o login por usuário e senha cadastrados.\r\rCódigo: esse parametro executa o login apenas por "
     "códigos de acesso cadastrados por usuário."},
    {"Consulta automatica de CNPJ", "DBCmbBox_ConsultaAutomaticaCNPJ", "SpeedButton11", "Consulta Automatica de CNPJ",
     kCaminhoGeral,
     "Define por onde serão realizadas as consultas automaticas de cadastros através do CNPJ.\r \rNão Consultar: O "
     "sistema não realizará a consulta automática.\r \rConsultar somente na NFe: Necessita de certificado digital para "
     "realizar a consulta.\r \rConsultar somente no SINTEGRA: Realizará a consulta pelo SINTEGRA, sendo necessário "
     "inserir o código de verificação apresentado pelo sistema.\r \rConsultar NFe e SINTEGRA: Realizará a consulta "
     "através das duas opções, nesta ordem."},
    {"Modo de consulta padrão", "DBCmbBox_ModuloConsulta", "SpeedButton140", "Modo de Consulta", kCaminhoGeral,
     "Define se, qual será o modo padrão de consultas de cadastros de clientes, fornecedores, transportadoras, entre "
     "outros"},
    {"Logotipo", "RzLabel3", "SpeedButton14", "Logotipo", kCaminhoGeral,
     "Insira o logo da empresa neste campo para aparecer em diversos layouts"},
    {"Tabela preco padrão", "DBBtnEd_TabelaPreco", "SpeedButton27", "Tabela Preco Padrão", kCaminhoPVenda,
     "Insira neste parâmetro uma tabela de preço que será utilizada em todos os procedimentos do sistema."},
    {"Digita quantidade", "DBCmbBox_PDV_Quantidade", "SpeedButton103", "Digita Quantidade", kCaminhoPVenda,
     "Este parâmetro permite a inserção de quantidades nas vendas efetuadas pelo sistema."},
    {"Digita valor", "DBCmbBox_PDV_VALOR", "SpeedButton104", "Digita Valor", kCaminhoPVenda,
     "Este parâmetro permite a inserção ou modificação de valores nas vendas efetuadas pelo sistema."},
    {"P.V. ST calcula", "DBCmbBox_VendaPedidoCalcula", "SpeedButton26", "P.V. ST Calcula", kCaminhoPVenda,
     "Habilitando este parâmetro como SIM a Substituição Tributaria será calculada no Pedido de Venda."},
    {"Tipo de pedido padrão", "DBBtnEd_TipoPedido", "SpBtn_TipoPedidoPadrao", "Tipo de Pedido Padrão", kCaminhoPVenda,
     "O tipo de pedido que cada novo Pedido de Venda recebe. Sem ele, o sistema pede o tipo a cada pedido novo."},
    {"Inserir cod. barras igual ao ID", "DBCmbBox_CodBarra_Igual_ID", "SpeedButton59", "Inserir Cod. Barras Igual ao ID",
     kCaminhoProduto,
     "Ao habilitar este parâmetro como SIM, o sistema gerará o código de barra igual ao código interno do sistema, caso "
     "contrário será gerado um código no formato EAN13 aleatório."},
    {"Utiliza referencia", "DBCmbBox_Referencia", "SpeedButton50", "Utiliza Referencia", kCaminhoProduto,
     "Ao habilitar este parâmetro como NÃO, o sistema irá retirar do cadastro do produto o campo Referência. Caso "
     "contrário o mesmo aparecerá para ser preenchido."},
    {"Utiliza referencia sequencial", "DBCmbBox_ReferenciaSequencial", "SpeedButton51", "Utiliza Referencia Sequencial",
     kCaminhoProduto,
     "Este parâmetro permite o usuário cadastrar as referências de forma sequencial, inserindo uma sequência de letras "
     "pela qual o sistema adicionará números conforme for efetuando os cadastros"},
    {"Validar Gtin", "DBCmbBox_ProdutoValidarGtin", "SpBtn_ProdutoValidarGtin", "Validar Gtin dos produtos",
     kCaminhoProduto, "Validação Automatica de GTIN no cadastro de produto e emissão de documento fiscal"},
    {"Inserir dados do CCG", "DBCmbBox_ProdutoInserirCCG", "SpBtn_ProdutoInserirDadosCCG",
     "Buscar informações do CCG ao incluir um novo produto", kCaminhoProduto,
     "Não Inserir - Não busca informação no CCG ao incluir novo produto\r\rInserir e cadastrar infos complementares - "
     "Busca informações no CCG ao incluir novo produto e também cadastra informações complementares se necessário (ex: "
     "marca,grupo,subgrupo)\r\rInserir sem cadastrar infos complementares - Busca informações no CCG ao incluir novo "
     "produto, porém não cadastra informações complementares (informações ficam na observação)."},
    {"Impressao do codigo do produto", "DBCmbBox_NFEProdutoCodigo", "SpeedButton64", "Impressao do Codigo do Produto",
     kCaminhoNfe,
     "Esta opção se refere ao tipo de código que será impresso no DANFE e no XML da Nota Fiscal Eletrônica, podendo "
     "escolher entre o Código de Barras ou a Referência do produto."},
    {"NFe - Modelo 55", "DBCmbBox_DF_NFeMod55", "SpeedButton75", "NFe – Modelo 55", kCaminhoFiscal,
     "Caso a Nota Fiscal utilizada seja o modelo 55, habilite este parâmetro como SIM."},
    {"Calcula IPI pessoa física", "DBCmbBox_CalculaIPIpessoaFisica", "SpeedButton3", "Calcula IPI para Pessoa Física",
     kCaminhoFiscal, "Calcula IPI na nota fiscal para Cliente que seja Pessoa Física."},
    {"Utiliza pauta fiscal", "DBCmbBox_UtilizaPautaFiscal", "SpeedButton4", "Utiliza Pauta Fiscal", kCaminhoFiscal,
     "Mostra/Oculta configuração de pauta fiscal no cadastro de produto."},
    {"Utiliza aliquota de ICMS \"NC\"", "DBCmbBox_UtilizaAliquotaICMSNC", "SpeedButton148",
     "Utiliza Aliquota de ICMS \"NC\"", kCaminhoFiscal,
     "Caso este campo estiver marcado como Sim será utilizado o ICMS \"NC\" para não contribuinte e se estiver marcado "
     "como Não será utilizada aliquota referente ao estado destino."},
};
// One entry for each help button of kControles: 9 on Geral, 5 on Pedido de Venda, 5 on Produto, 1
// on NFE and 4 on Fiscal. Adding or removing an entry stops the build until this number is changed
// too, a reminder to check the matching button.
static_assert(std::size(kEntradas) == 24);

// Makes one toolbar button whose click calls a method of the form. pForm is the owner and the
// object the method runs on, while pPai is the widget that holds the button.
TButton *BotaoBarra(TfCfg_Parametro *pForm, QWidget *pPai, const char *pNome, const char *pCaption,
                    void (TfCfg_Parametro::*pAcao)())
{
    auto *b = new TButton(pForm, pPai);
    b->SetName(QLatin1String(pNome));
    b->SetCaption(QString::fromUtf8(pCaption));
    // Qt lets Enter press an auto-default button of a dialog; turning it off keeps Enter in a
    // field from starting a command.
    b->setAutoDefault(false);
    // Measured from the caption just set, so SetCaption has to come first. A caption 70 pixels
    // wide gives a minimum of 94, which leaves room for the button's border.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->Caption()) + 24);
    // Both values are captured by copy, since the parameters are gone by the time the button is
    // clicked.
    b->OnClick = [pForm, pAcao](QObject *) { (pForm->*pAcao)(); };
    return b;
}

}  // namespace

// Returns a reference to one function object shared by the whole program, so a caller can assign
// another way of showing the search dialog. The replacement stays in force for every later search,
// and it must not be empty, because calling an empty std::function throws.
std::function<void(TfOtr_ParametroPesquisa *)> &TfCfg_Parametro::MostrarPesquisa()
{
    static std::function<void(TfOtr_ParametroPesquisa *)> f = [](TfOtr_ParametroPesquisa *d) { d->ShowModal(); };
    return f;
}

// The order of the steps matters: the data objects exist before the builder is given its source,
// the controls exist before they are looked up and given handlers, and the final names are set
// before the search entries are registered.
TfCfg_Parametro::TfCfg_Parametro(TComponent *AOwner) : TForm(AOwner), FConstrutor(this, kControles)
{
    SetName(QStringLiteral("fCfg_Parametro"));
    SetCaption(QStringLiteral("Parametros Gerais"));
    // The form sees each key before the focused control does, which lets F12 open the search while
    // the cursor is in an edit or a combo.
    SetKeyPreview(true);
    // The Pesquisa names in kControles, such as ParametroEmpresa, refer to lookups declared here.
    // Repeating the call for a second form is harmless, since a name already in the catalogue is
    // kept.
    DeclararPesquisasParametros();
    FCad_Parametro = TBase::Create<TCfg_Parametro>(this);
    // A child of the parameters: their save and cancel cover the system theme too.
    FCadCores = TBase::Create<TCad_CoresSistemaParametros>(FCad_Parametro);
    FParametroPesquisa = TComponent::Create<TOtr_ParametroPesquisa>(this);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    auto *lBarra = new TPanel(this);
    lBarra->SetName(QStringLiteral("Pn_Comandos"));
    lBarra->SetBevelOuter(bvNone);
    auto *lBotoes = new QHBoxLayout(lBarra);
    lBotoes->setContentsMargins(0, 0, 0, 0);
    lBotoes->addWidget(Btn_Editar = BotaoBarra(this, lBarra, "Btn_Editar", "Editar [F3]", &TfCfg_Parametro::Btn_EditarClick));
    lBotoes->addWidget(Btn_Gravar = BotaoBarra(this, lBarra, "Btn_Gravar", "Gravar [F10]", &TfCfg_Parametro::Btn_GravarClick));
    lBotoes->addWidget(Btn_Cancelar =
                           BotaoBarra(this, lBarra, "Btn_Cancelar", "Cancelar [F9]", &TfCfg_Parametro::Btn_CancelarClick));
    lBotoes->addWidget(BitBtn_PesquisaParametros = BotaoBarra(this, lBarra, "BitBtn_PesquisaParametros",
                                                              "Pesquisar... [F12]",
                                                              &TfCfg_Parametro::BitBtn_PesquisaParametrosClick));
    lBotoes->addStretch(1);
    auto *lPaginas = new TPageControl(this);
    lPaginas->SetName(QStringLiteral("PgCtrl_Parametros"));
    PgCtrl_Parametros = lPaginas;
    l->addWidget(lBarra);
    l->addWidget(lPaginas, 1);

    // The empty name is the source used by the rows of kControles, none of which names a source of
    // its own. The source and the page control are both handed over before Montar, which creates
    // the controls.
    FConstrutor.Fonte(QString(), FCad_Parametro);
    FConstrutor.Paginas(lPaginas);
    FConstrutor.Montar();
    // The builder's own name for the inner page control has to be used for this search, because
    // the next step changes it. The result may be null, and DoShow tests it again for that reason.
    PgCrtl_Geral = findChild<QTabWidget *>(QStringLiteral("PgCtrl_TabSht_Geral"));
    if (auto *p = dynamic_cast<TComponent *>(PgCrtl_Geral))
        p->SetName(QStringLiteral("PgCrtl_Geral"));
    // The logo's caption is a parameter of the search itself.
    if (auto *r = findChild<TLabel *>(QStringLiteral("Lbl_Img_Logo")))
        r->SetName(QStringLiteral("RzLabel3"));
    // The three command buttons have no field and no lookup in their rows, so their clicks are
    // connected here. The pointers are used without a test: removing one of these rows from
    // kControles means removing its line here as well.
    Controle<TButton>("Btn_Img")->OnClick = [this](QObject *) { Btn_ImgClick(); };
    Controle<TButton>("Btn_ExcluirLogo")->OnClick = [this](QObject *) { Btn_ExcluirLogoClick(); };
    Controle<TButton>("RzBtn_Estilo")->OnClick = [this](QObject *) { RzBtn_EstiloClick(); };
    if (auto *i = Controle<QLabel>("Img_Logo")) {
        // The picture is stretched to the label, and the label may not grow past its minimum size,
        // so a large logo does not push the other controls of the page around.
        i->setScaledContents(true);
        i->setMaximumSize(i->minimumSize());
    }
    TPZ_Interface::FinalizarLotesDataSource();
    // Has to follow the renaming of the logo caption: the "Logotipo" entry looks for RzLabel3, a
    // name that does not exist until then.
    RegistraParametrosPesquisa();
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Sender, Key, Shift); };
    // An open edit keeps the form from closing; the operator has to save or cancel first, so
    // changes are not lost by closing the window.
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !EmEdicao(); };
    resize(900, 560);
}

TfCfg_Parametro::~TfCfg_Parametro() = default;

// Asks the dataset and not the buttons, so the answer is right even in the middle of a save, when
// the dataset may have left edit while the buttons still show edit mode.
bool TfCfg_Parametro::EmEdicao() const
{
    const TDataSetState s = FCad_Parametro->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

// Controls are looked up once, at construction, and stored with their entry, so they must already
// be built and carry their final names. Captions, titles, help and paths contain accented letters
// and are read as UTF-8; the object names are plain ASCII, for which Latin-1 is enough. The
// TAbaTp_Geral group is the one AbrePesquisaParametros asks for.
void TfCfg_Parametro::RegistraParametrosPesquisa()
{
    for (const TEntrada &e : kEntradas)
        FParametroPesquisa->AddParametro(QString::fromUtf8(e.Caption), findChild<QWidget *>(QLatin1String(e.Componente)),
                                         QLatin1String(e.Botao), QString::fromUtf8(e.Titulo),
                                         QString::fromUtf8(e.Ajuda), QString::fromUtf8(e.Caminho), TAbaTp_Geral);
}

// Runs each time the form is shown, so the values are read again and the first page and subpage
// are selected whatever was open before.
void TfCfg_Parametro::DoShow()
{
    TForm::DoShow();
    // Editing is switched off before the load, so the controls stay locked until Btn_EditarClick
    // succeeds.
    HabilitaEdicao(false);
    // The key is fixed at 1: this screen works on a single record and offers no way to move to
    // another. The colours, which belong to FCad_Parametro, are loaded after it.
    FCad_Parametro->LoadFromDB({Variant(1)});
    FCadCores->LoadFromDB({});
    PgCtrl_Parametros->setCurrentIndex(0);
    if (PgCrtl_Geral)
        PgCrtl_Geral->setCurrentIndex(0);
    // Help buttons have no click handler of their own.
    for (TComponent *c : ComponentList())
        if (auto *b = dynamic_cast<TSpeedButton *>(c); b && !b->OnClick)
            b->OnClick = [this](QObject *Sender) { FParametroPesquisa->ShowParametroHelp(Sender); };
}

// Switches only the screen, never the dataset, so callers pair it with Editar, SendToDB or
// Cancelar. With true, Btn_Editar goes off and Btn_Gravar and Btn_Cancelar go on; with false it is
// the reverse, so the operator can either start an edit or end one.
void TfCfg_Parametro::HabilitaEdicao(bool pEnabled)
{
    Btn_Editar->setEnabled(!pEnabled);
    Btn_Gravar->setEnabled(pEnabled);
    Btn_Cancelar->setEnabled(pEnabled);
    // The parameter controls, "Trocar" and "Excluir" follow the mode.
    FConstrutor.Habilitar(pEnabled);
    // The two exceptions come after Habilitar, which would otherwise override them. The style
    // button works in both modes because it opens a screen of its own and checks the permission
    // when clicked.
    Controle<QWidget>("RzBtn_Estilo")->setEnabled(true);
    // The CCG option is shown, never changed here: it keeps its stored value.
    Controle<QWidget>("DBCmbBox_ProdutoInserirCCG")->setEnabled(false);
}

void TfCfg_Parametro::Btn_EditarClick()
{
    // With the dataset closed or without a record there is nothing to edit, and the click leaves
    // the screen as it was.
    TAbsDtSet *d = FCad_Parametro->DtSet();
    if (!d->Active() || d->IsEmpty())
        return;
    // The dataset goes first: if Editar throws, the controls remain locked and do not accept
    // values the dataset would not take.
    FCad_Parametro->Editar();
    HabilitaEdicao(true);
}

void TfCfg_Parametro::Btn_GravarClick()
{
    // Stays outside the try: if this step throws, nothing has been sent yet, and the buttons
    // remain in edit mode because the line that switches them is not reached.
    FCad_Parametro->Gravar();
    try {
        // Gravar may already have taken the dataset out of edit when this fails. The handler
        // therefore reopens the edit only if EmEdicao is false, and only with a record to edit,
        // the same condition Btn_EditarClick checks.
        FCad_Parametro->SendToDB();
    } catch (...) {
        // Nothing was written: the operator's values stay on the screen, in edit.
        if (!EmEdicao() && FCad_Parametro->DtSet()->Active() && !FCad_Parametro->DtSet()->IsEmpty())
            FCad_Parametro->Editar();
        // Passes the original error on to the caller and skips the rest, so neither the locked
        // screen nor the restart notice appears after a failed save.
        throw;
    }
    HabilitaEdicao(false);
    TPZ_Mensagem::Aviso(QStringLiteral("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!"));
}

void TfCfg_Parametro::Btn_CancelarClick()
{
    // Refusing returns before anything is touched: the dataset stays in edit with the typed values
    // and the buttons keep their state.
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
                                   true))
        return;
    FCad_Parametro->Cancelar();
    HabilitaEdicao(false);
}

void TfCfg_Parametro::BitBtn_PesquisaParametrosClick()
{
    AbrePesquisaParametros();
}

// Shared by the toolbar button and F12. The dialog only reports the chosen control; going to it is
// left to FParametroPesquisa after the dialog has been shown.
void TfCfg_Parametro::AbrePesquisaParametros()
{
    // The unique_ptr deletes the dialog when the method ends, also on an exception, so repeated
    // searches do not pile up under the form. It has to outlive RetornaComponent, which reads the
    // choice from it.
    std::unique_ptr<TfOtr_ParametroPesquisa> d(
        new TfOtr_ParametroPesquisa(this, FParametroPesquisa->RetornaRecord(), TAbaTp_Geral, true, true));
    MostrarPesquisa()(d.get());
    if (QWidget *c = d->RetornaComponent())
        FParametroPesquisa->EncontraComponent(c, this);
}

// Kept apart from the file dialog so that a path can also be given directly. An empty path or a
// file that does not exist is ignored without a message, and the current logo stays.
void TfCfg_Parametro::CarregarLogo(const QString &pArquivo)
{
    if (pArquivo.isEmpty() || !QFile::exists(pArquivo))
        return;
    FCad_Parametro->CarregaImagemLogo(pArquivo);
}

void TfCfg_Parametro::Btn_ImgClick()
{
    // Cancelling the file dialog returns an empty string, which CarregarLogo ignores.
    CarregarLogo(QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Imagens (*.jpg *.jpeg *.png)")));
}

void TfCfg_Parametro::Btn_ExcluirLogoClick()
{
    // Clears the field of the record being edited, so the dataset must be in edit; HabilitaEdicao
    // enables this button only in that mode.
    FCad_Parametro->Campo(QStringLiteral("LOGO"))->Clear();
}

void TfCfg_Parametro::RzBtn_EstiloClick()
{
    // The button is enabled in both modes, so access is decided here, at the click. The exception
    // leaves the method before the style screen is opened.
    if (!TPZ_ControleUsuario::Permissao(QString::fromUtf8(Modulo_TfCfg_CoresSistema.MODULO), ModulosSistema()))
        throw TExceptionValidacao(QStringLiteral("Acesso não permitido!"));
    TfCfg_CoresSistema::Executar(this, false);
}

void TfCfg_Parametro::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F12) {
        AbrePesquisaParametros();
        // A zero key marks F12 as handled, and the return keeps it from reaching the shared
        // shortcut handling below.
        Key = 0;
        return;
    }
    // The arguments are positional: the null ones fill the places of commands this toolbar has no
    // button for, so their order must be kept when a button is added.
    TPZ_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Editar, nullptr, Btn_Gravar, Btn_Cancelar);
}
