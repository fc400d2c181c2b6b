/*
 * Runs the invoice screen, where invoices are searched, typed, imported, edited, deleted, split
 * and billed. Constant rows describe controls and columns by name; Descricao hands them to the
 * base form, and the constructor ties sources, lookups and handlers to the same names. LoadDados
 * is the common path to an invoice: it reloads FMov_NtFiscal, then the receivables, details and
 * button states that hang on it, and id 0 empties the screen. A save passes through the base's
 * Gravar, with AntesDeGravar refusing by exception and DepoisDeGravar refreshing the list. XML
 * import and receivable generation go through TPortaNotaFiscal slots.
 */
#include "notafiscal/forms/TfMov_NotaFiscal.h"

#include <string_view>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "Auxiliares.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "ListasComuns.h"
#include "consulta/TTextosChave.h"
#include "TAbsDataBase.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TControl.h"
#include "TPZ_Date.h"
#include "TPZ_Geral.h"
#include "uT_SysCfgPadrao.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "ifOtr_Confirmacao.h"
#include "notafiscal/TOtr_NotaFiscalDivisao.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "notafiscal/TOtr_NotaFiscalImportaPedido.h"
#include "notafiscal/forms/TfMov_NotaFiscalAbas.h"
#include "notafiscal/forms/TfMov_NotaFiscalLayout.h"
#include "notafiscal/TMov_NotaFiscalAntecipacaoST.h"
#include "notafiscal/TMov_NotaFiscalAvulsa.h"
#include "notafiscal/TMov_NotaFiscalCamposLivres.h"
#include "notafiscal/TSel_NotaFiscal.h"
#include "notafiscal/uTMov_NotaFiscalAntiDumping.h"
#include "notafiscal/uTMov_NotaFiscalDocReferenciado.h"
#include "notafiscal/TMov_NotaFiscalItemServico.h"
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "TCns_NotaFiscalNFE.h"
#include "TAbsQuery.h"
#include "TDadosGerais.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "pedido/bPZ_PedidoProcesso.h"
#include "pedido/uTOtr_PedidoProcessoControle.h"
#include "notafiscal/TPortaNotaFiscal.h"
#include "TPZ_Fiscal.h"
#include "TRegistroFormularios.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TTipoDigitacao.h"
#include "enums/TUtilizaProcVenda.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "pedido/uT_Pedido.h"
#include "pessoas/TCad_CadastroEnderecoFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// Shared by the list functions below. For the search combos Pesquisar reads the position of the
// chosen row, not its text, so the order of the texts is part of their meaning.
TItensTela Textos(const QStringList &l)
{
    return ItensDeTextos(l);
}
// Pesquisar compares this combo's index with 1 to search by the entry/exit date; any other index
// searches by the issue date. Swapping the two texts would swap the searches.
TItensTela TiposData(TBaseSistema *)
{
    return Textos({S("Data Emissão"), S("Data Entrada/Saída")});
}
// The index is cast straight to TNotaFiscalOrdem in Pesquisar, so the texts must stay in the order
// of that enum. ListasDaPesquisaNoPadrao finds its default by the text "ID", which is index 2
// here.
TItensTela Ordens(TBaseSistema *)
{
    return Textos({S("Data de Emissão"), S("Data de Entrada/Saída"), S("ID"), S("Nro. Nota"), S("Status")});
}
// The model groups of the search up to "Todos"; the consumer-invoice group is not offered.
TItensTela Modelos(TBaseSistema *)
{
    // mid takes a length, hence the + 1: it keeps entries 0 to ModNt_Todos inclusive, the same
    // range to which Pesquisar bounds the index.
    return Textos(NotaFiscalTextos::ModeloNota().mid(0, ModNt_Todos + 1));
}
TItensTela StatusFiltro(TBaseSistema *)
{
    // "Todas" comes after the real statuses, so its index equals Status().size(). Pesquisar turns
    // that index into -1, which means no status filter.
    return Textos(NotaFiscalTextos::Status() + QStringList{S("Todas")});
}
TItensTela UfsFiltro(TBaseSistema *)
{
    return Textos(UFsDasListas() + QStringList{S("Todos")});
}
// Index 0 outgoing, 1 incoming, 2 both; the stored codes are their first letters.
TItensTela EntradaSaida(TBaseSistema *)
{
    // Pesquisar reads the code from a list holding just "S" and "E", so index 2 falls outside it
    // and yields an empty text. A new entry must keep outgoing at 0 and incoming at 1.
    return Textos({S("Saída"), S("Entrada"), S("Todos")});
}
TItensTela Modelo(TBaseSistema *) { return Textos(NotaFiscalTextos::Modelo()); }
TItensTela FormaEmissao(TBaseSistema *) { return Textos(NotaFiscalTextos::FormaEmissao()); }
TItensTela CalculoTipo(TBaseSistema *) { return Textos(NotaFiscalTextos::CalculoTipo()); }
TItensTela OperacaoFinalidade(TBaseSistema *) { return Textos(NotaFiscalTextos::OperacaoFinalidade()); }
// The presence list follows the NF-e layout of the operator's company.
TItensTela IndicacaoPresenca(TBaseSistema *)
{
    // Before the configuration or the operator's data are loaded the pointer is null, and so it is
    // when the company has no settings. The list is then the one for layouts before 4.00, without
    // code 5.
    TSysCfgEmpresa *e = GSysCfg() && DadosGerais ? GSysCfg()->Empresa(DadosGerais->EmpresaID()) : nullptr;
    return Textos(TfMov_NotaFiscal::IndicacoesPresenca(e && e->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400));
}
TItensTela EmissaoTipo(TBaseSistema *) { return Textos(NotaFiscalTextos::EmissaoTipo()); }
TItensTela DestinoOperacao(TBaseSistema *) { return Textos(NotaFiscalTextos::DestinoOperacao()); }
TItensTela EnderecoEntrega(TBaseSistema *) { return Textos(NotaFiscalTextos::EnderecoEntrega()); }
// Here the stored code is given apart from the text, because ENTRADA_SAIDA holds the letters S and
// E and not a list position.
TItensTela MovimentoEntradaSaida(TBaseSistema *) { return {{S("S"), S("Saída")}, {S("E"), S("Entrada")}}; }
TItensTela SubsTribTipo(TBaseSistema *) { return Textos(NotaFiscalTextos::SubsTribTipo()); }

using NotaFiscalLayout::Csosn;
using NotaFiscalLayout::Cst;
TItensTela CstPis(TBaseSistema *) { return Cst(Trbt_PIS); }
TItensTela CstCofins(TBaseSistema *) { return Cst(Trbt_COFINS); }

// The list rows take their colours from these swatches; a printed invoice keeps the grid's.
TItensTela Legenda(TBaseSistema *)
{
    // SwatchDoStatus returns positions in this list, so a swatch added or moved here needs the
    // same change there. Position 0 is for show only: that function gives -1 for a printed
    // invoice.
    return {{S("#FFFFFF"), S("  Impresso")},
            {S("#A6CAF0"), S("  Aguardando Impressão")},
            {S("#FF9595"), S("  Não Confirmado/Cancelada/Contigência Não Transmitida")},
            {S("#FF9664"), S(" Inutilizada/Denegado")}};
}
TItensTela LegendaParcelas(TBaseSistema *)
{
    // Open, partly settled, settled (sky blue), overdue: the grid draws the rows in them by these indexes.
    return {{S("#FFFFFF"), S("Aberto")}, {S("#FFFFB9"), S("Parcialmente Liquidada")}, {S("#A6CAF0"), S("Liquidada")},
            {S("#FF9F9F"), S("Vencidas")}};
}
// The swatch of the status a row shows, -1 for the grid's own colour.
int SwatchDoStatus(int pStatus)
{
    // For example, a cancelled invoice gives 2, the third swatch of Legenda, and so do an
    // unconfirmed one and a contingency one not yet sent. A status with no case of its own falls
    // to -1.
    switch (pStatus) {
    case NtSt_Aguardando: return 1;
    case NtSt_NaoConfirmado:
    case NtSt_ContingenciaNaoEnviada:
    case NtSt_Cancelada: return 2;
    case NtSt_Inutilizada:
    case NtSt_Denegado: return 3;
    default: return -1;
    }
}

// The five tax reform columns must stay together at the end: the screen without the reform shows a
// prefix of this array, cut at kItensSemReforma.
constexpr TColunaTela kItens[] = {
    {.Campo = "SEQUENCIA", .Titulo = "Item", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "FK_PRODUTO", .Titulo = "Cód. Produto", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "LKP_SIGLA", .Titulo = "Und.", .Largura = 40},
    {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "VALOR_UNITARIO", .Titulo = "Vl. Unitário", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "TOTAL_ITEM", .Titulo = "Total Item", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "DESCONTO_PERCENTUAL", .Titulo = "% Desc", .Largura = 50, .SomenteLeitura = true},
    {.Campo = "DESCONTO_VALOR", .Titulo = "Vl. Desc.", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "ACRESCIMO_PERCENTUAL", .Titulo = "% Acrésc.", .Largura = 60, .SomenteLeitura = true},
    {.Campo = "ACRESCIMO_VALOR", .Titulo = "Vl Acrésc.", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "ICMS_PERCENTUAL", .Titulo = "% ICMS", .Largura = 50, .SomenteLeitura = true},
    {.Campo = "ICMS_VALOR", .Titulo = "Vl. ICMS", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "IPI_PERCENTUAL", .Titulo = "% IPI", .Largura = 50, .SomenteLeitura = true},
    {.Campo = "IPI_CST", .Titulo = "IPI CST", .Largura = 50},
    {.Campo = "SUBS_TRIB_BASE", .Titulo = "Bc. ICMS ST", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "SUBS_TRIB_VALOR", .Titulo = "Vl. ICMS ST", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "SUBS_TRIB_RET_ANT_BASE", .Titulo = "Bc. ST R.Ant.", .Largura = 90},
    {.Campo = "SUBS_TRIB_RET_ANT_VALOR", .Titulo = "Vl. ST R.Ant.", .Largura = 90},
    {.Campo = "IMP_FCI_NRO", .Titulo = "Nro. FCI", .Largura = 90},
    // With the tax reform on.
    {.Campo = "RTC_CST", .Titulo = "CST RT", .Largura = 52},
    {.Campo = "RTC_cClassTrib", .Titulo = "cClassTrib", .Largura = 70},
    {.Campo = "CBS_PERCENTUAL", .Titulo = "%CBS", .Largura = 56},
    {.Campo = "IBS_UF_PERCENTUAL", .Titulo = "%IBS UF", .Largura = 62},
    {.Campo = "IBS_MUN_PERCENTUAL", .Titulo = "%IBS Mun", .Largura = 70},
};
// Counts the columns from SEQUENCIA to IMP_FCI_NRO. A column added before RTC_CST must raise this
// number, or the last ordinary column disappears from the grid without the reform.
constexpr std::size_t kItensSemReforma = 19;

// Filled from the "Parcelas" source, the receivables query that the constructor opens and
// LoadFinanceiro reloads for each invoice. The grid that uses these columns is read-only.
constexpr TColunaTela kParcelas[] = {
    {.Campo = "DATA_EMISSAO", .Titulo = "Data Emissão", .Largura = 140},
    {.Campo = "DOCUMENTO", .Titulo = "Documento", .Largura = 160},
    {.Campo = "DATA_VENCIMENTO", .Titulo = "Dt. Vencimento", .Largura = 90},
    {.Campo = "VALOR_LIQUIDO", .Titulo = "Valor", .Largura = 90},
    {.Campo = "SALDO", .Titulo = "Saldo Devedor", .Largura = 90},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 120},
};

using T = TTipoControle;

// Builds the whole control table at compile time. A row with .Fonte = "Itens" binds its field to
// the item entity, and one without it to the invoice: QUANTIDADE is an item's quantity in
// DBEd_Qtde but the invoice's own in DBEd_Quantidade. pReforma is an ordinary argument, so both
// results have the same type and the same number of rows; the reform group is therefore hidden
// rather than left out.
constexpr auto Linhas(bool pReforma)
{
    // Both branches are views of the static kItens and copy nothing, so the span kept in the
    // GridItens row stays valid for the whole run. With the reform it covers 24 columns, without
    // it the first 19.
    const std::span<const TColunaTela> lItens =
        pReforma ? std::span<const TColunaTela>(kItens) : std::span<const TColunaTela>(kItens).first(kItensSemReforma);
    // Joins the rows written here with the blocks shared through NotaFiscalLayout and
    // NotaFiscalAbas, keeping their order. Names are the link to the rest of the screen: Pagina
    // names the container a control sits in, Pesquisa a lookup declared by an entity, and the
    // methods below find controls by Nome. Renaming a row means changing the strings that use it
    // as well, since the compiler does not check them.
    return JuntarLinhas(std::to_array<TControleTela>({
        // Controls of later issues (emission, DANFE, GNRE, events): built, never shown.
        {.Nome = "Btn_Imprimir", .Caption = "Imprimir", .Tipo = T::Botao, .Oculto = true},
        {.Nome = "Btn_ImprimirNFE", .Caption = "Gerar/Imprimir NFE", .Tipo = T::Botao, .Oculto = true},
        {.Nome = "Btn_GNRE", .Caption = "GNRE", .Tipo = T::Botao, .Oculto = true},
        {.Nome = "Btn_PreVisualizarDanfe", .Caption = "Pre-Visualizar DANFE", .Tipo = T::Botao, .Oculto = true},
        // The receipt reprint of the list, shown by the consumer-document screens.
        {.Nome = "Btn_ReimprimirMod59", .Caption = "Imprimir", .Tipo = T::Botao, .Pagina = "TabSht_Consulta",
         .Oculto = true},
        {.Nome = "MnBtn_Opcoes", .Caption = "Mais Opções", .Tipo = T::Botao, .Itens = &TfMov_NotaFiscal::MaisOpcoes},
        // Shown while the pre-invoice XML generation is installed.
        {.Nome = "RzMenuButton1", .Caption = "XML", .Tipo = T::Botao, .Itens = &TfMov_NotaFiscal::MenuPreGerar,
         .Oculto = true},
        // "Consulta": the filters and the legend; the base's grid follows.
        {.Nome = "GrpBox_Filtros", .Caption = "Pesquisa", .Tipo = T::Grupo, .Pagina = "TabSht_Consulta"},
        {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = T::BotaoEdit, .Tamanho = 8, .Pagina = "GrpBox_Filtros",
         .Pesquisa = "Empresa", .NomeTexto = "Lbl_Empresa"},
        {.Nome = "BtnEd_ForCli", .Caption = "Fornecedor/Cliente", .Tipo = T::BotaoEdit, .Tamanho = 8,
         .Pagina = "GrpBox_Filtros", .MesmaLinha = true, .Pesquisa = "CliFor", .NomeTexto = "Lbl_ForCli"},
        {.Nome = "BtnEd_TipoPedido", .Caption = "Tipo Pedido", .Tipo = T::BotaoEdit, .Tamanho = 8,
         .Pagina = "GrpBox_Filtros", .Pesquisa = "TipoPedidoFiltro", .NomeTexto = "Lbl_TipoPedido"},
        {.Nome = "Ed_CFop", .Caption = "CFOP", .Tipo = T::Numero, .Tamanho = 4, .Pagina = "GrpBox_Filtros",
         .MesmaLinha = true},
        {.Nome = "CmbBox_TipoData", .Caption = "Período", .Tipo = T::Combo, .Pagina = "GrpBox_Filtros",
         .MesmaLinha = true, .Itens = TiposData},
        {.Nome = "Ed_DataInicial", .Tipo = T::Data, .Pagina = "GrpBox_Filtros", .MesmaLinha = true},
        {.Nome = "Ed_DataFinal", .Caption = "à", .Tipo = T::Data, .Pagina = "GrpBox_Filtros", .MesmaLinha = true},
        {.Nome = "Ed_NroNota", .Caption = "Nº Nota", .Tipo = T::Numero, .Tamanho = 9, .Pagina = "GrpBox_Filtros"},
        {.Nome = "Ed_NroPedido", .Caption = "Nº Ped.", .Tamanho = 20, .Caixa = ecUpperCase, .Pagina = "GrpBox_Filtros",
         .MesmaLinha = true},
        {.Nome = "Ed_ID", .Caption = "ID", .Tipo = T::Numero, .Tamanho = 9, .Pagina = "GrpBox_Filtros", .MesmaLinha = true},
        {.Nome = "CmbBox_ModeloNota", .Caption = "Modelo", .Tipo = T::Combo, .Pagina = "GrpBox_Filtros",
         .Itens = Modelos},
        {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = T::Combo, .Pagina = "GrpBox_Filtros", .MesmaLinha = true,
         .Itens = StatusFiltro},
        {.Nome = "CmbBox_UfCliente", .Caption = "UF Cliente", .Tipo = T::Combo, .Pagina = "GrpBox_Filtros",
         .MesmaLinha = true, .Itens = UfsFiltro},
        {.Nome = "CmbBox_Ordem", .Caption = "Ordem", .Tipo = T::Combo, .Pagina = "GrpBox_Filtros", .MesmaLinha = true,
         .Itens = Ordens},
        {.Nome = "GroupBoxDinamico1", .Caption = " + Outros Filtros", .Tipo = T::GrupoRecolhivel,
         .Pagina = "TabSht_Consulta"},
        {.Nome = "BtEd_CidadeCadastro", .Caption = "Cidade Forn/Cliente", .Tipo = T::BotaoEdit, .Tamanho = 8,
         .Pagina = "GroupBoxDinamico1", .Pesquisa = "Cidade", .NomeTexto = "Lbl_CidadeCadastro"},
        {.Nome = "BtEd_Produto", .Caption = "Produto", .Tipo = T::BotaoEdit, .Tamanho = 8, .Pagina = "GroupBoxDinamico1",
         .MesmaLinha = true, .Pesquisa = "ProdutoFiltro", .NomeTexto = "Lbl_Produto"},
        {.Nome = "Ed_SeuNroPedido", .Caption = "Seu Nº Ped.", .Tamanho = 20, .Pagina = "GroupBoxDinamico1"},
        {.Nome = "CmbBox_EntradaSaida", .Caption = "Entrada/Saída", .Tipo = T::Combo, .Pagina = "GroupBoxDinamico1",
         .MesmaLinha = true, .Itens = EntradaSaida},
        {.Nome = "Ed_Serie", .Caption = "Série", .Tamanho = 5, .Pagina = "GroupBoxDinamico1", .MesmaLinha = true},
        {.Nome = "Pan_Legenda", .Caption = "Status", .Tipo = T::Legenda, .Pagina = "TabSht_Consulta", .Itens = Legenda},
        // "Digitação": the header.
        {.Nome = "Pn_Cabecalho", .Tipo = T::Grupo},
        {.Nome = "DBLbl_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = T::Rotulo, .Tamanho = 16,
         .Pagina = "Pn_Cabecalho"},
        {.Nome = "DBBtnEd_TipoPedido", .Caption = "Tipo de Pedido", .Campo = "FK_TIPO_PEDIDO", .Tipo = T::BotaoEdit,
         .Tamanho = 6, .Pagina = "Pn_Cabecalho", .MesmaLinha = true, .Pesquisa = "TipoPedido",
         .NomeTexto = "DBLbl_TipoPedido", .CampoTexto = "LKP_TP_DESCRICAO"},
        {.Nome = "DBLbl_Tipo", .Caption = "Tipo", .Campo = "LKP_TP_TIPO", .Tipo = T::Rotulo, .Tamanho = 18,
         .Pagina = "Pn_Cabecalho", .MesmaLinha = true},
        {.Nome = "DBLbl_PedidoNro", .Caption = "N° Ped.", .Campo = "LKP_PED_NRO", .Tipo = T::Rotulo, .Tamanho = 10,
         .Pagina = "Pn_Cabecalho", .MesmaLinha = true},
        {.Nome = "DBBtnEd_Empresa", .Caption = "Empresa", .Campo = "FK_EMPRESA", .Tipo = T::BotaoEdit, .Tamanho = 6,
         .Pagina = "Pn_Cabecalho", .Pesquisa = "Empresa", .NomeTexto = "DBLbl_Empresa",
         .CampoTexto = "LKP_EMPRESA_FANTASIA"},
        {.Nome = "DBLbl_EmpresaUF", .Campo = "LKP_EMPRESA_UF", .Tipo = T::Rotulo, .Tamanho = 3, .Pagina = "Pn_Cabecalho",
         .MesmaLinha = true},
        {.Nome = "DBBtnEd_Cadastro", .Caption = "Cliente/Forn.", .Campo = "FK_CADASTRO", .Tipo = T::BotaoEdit,
         .Tamanho = 6, .Pagina = "Pn_Cabecalho", .MesmaLinha = true, .Pesquisa = "CadastroNota",
         .NomeTexto = "DBLbl_EmpresaDestino", .CampoTexto = "LKP_CADASTRO_RAZAO_SOCIAL"},
        {.Nome = "DBLbl_CadastroCNPJ", .Campo = "LKP_CNPJ_CPF", .Tipo = T::Rotulo, .Tamanho = 13,
         .Pagina = "Pn_Cabecalho", .MesmaLinha = true},
        {.Nome = "DBLbl_UF", .Campo = "LKP_UF", .Tipo = T::Rotulo, .Tamanho = 3, .Pagina = "Pn_Cabecalho",
         .MesmaLinha = true},
        {.Nome = "DBEd_NroNota", .Caption = "Nº Nota", .Campo = "NRO_NOTA", .Tipo = T::Numero, .Tamanho = 9,
         .Pagina = "Pn_Cabecalho"},
        {.Nome = "DBEd_Serie", .Caption = "Série", .Campo = "SERIE", .Tamanho = 5, .Pagina = "Pn_Cabecalho",
         .MesmaLinha = true},
        {.Nome = "DBEd_DataEmissao", .Caption = "Data Emissão", .Campo = "DATA_HORA_EMISSAO", .Tipo = T::Data,
         .Pagina = "Pn_Cabecalho", .MesmaLinha = true},
        {.Nome = "DBEd_DataEntrada", .Caption = "Data Entrada/Saída", .Campo = "DATA_HORA_SAIDA_ENTRADA",
         .Tipo = T::Data, .Pagina = "Pn_Cabecalho", .MesmaLinha = true},
        {.Nome = "DBBtnEd_CFOP", .Caption = "CFOP", .Campo = "LKP_CFOP", .Tipo = T::BotaoEdit, .Tamanho = 5,
         .Pagina = "Pn_Cabecalho", .MesmaLinha = true, .Pesquisa = "Cfop"},
        {.Nome = "DBCmbBox_DocFical", .Caption = "Modelo", .Campo = "MODELO_DOC_FISCAL", .Tipo = T::Combo,
         .Pagina = "Pn_Cabecalho", .Itens = Modelo},
        {.Nome = "DBCmbBox_FormaEnvio", .Caption = "Tipo Emissão NFE", .Campo = "NFE_FORMA_EMISSAO", .Tipo = T::Combo,
         .Pagina = "Pn_Cabecalho", .MesmaLinha = true, .Itens = FormaEmissao},
        {.Nome = "DBLbl_FormaEnvioStatus", .Campo = "NFE_FORMA_EMISSAO_STATUS", .Tipo = T::Rotulo, .Tamanho = 10,
         .Pagina = "Pn_Cabecalho", .MesmaLinha = true},
        {.Nome = "DBCmbBox_TipoCalculo", .Caption = "Cálculo da N. F.", .Campo = "CALCULO_TIPO", .Tipo = T::Combo,
         .Pagina = "Pn_Cabecalho", .MesmaLinha = true, .Itens = CalculoTipo},
        // "Produto [Alt + P]": the item panel, its buttons and GridItens.
        {.Nome = "TbSht_Itens", .Caption = "Produto [Alt + P]", .Tipo = T::Pagina, .Pagina = "TabSht_Principal",
         .Ordem = 1, .Tecla = Qt::ALT | Qt::Key_P},
        {.Nome = "GrBox_Item", .Tipo = T::PainelItens, .Pagina = "TbSht_Itens"},
        {.Nome = "DBBtnEd_Produto", .Caption = "Produto", .Campo = "FK_PRODUTO", .Tipo = T::BotaoEdit, .Tamanho = 8,
         .Fonte = "Itens", .Pagina = "GrBox_Item", .Pesquisa = "Produto", .NomeTexto = "DBLbl_Produto",
         .CampoTexto = "LKP_PRODUTO"},
        {.Nome = "DBBtnEd_CodBarras", .Caption = "Cód. Barras", .Campo = "LKP_CODIGO_BARRA", .Tipo = T::BotaoEdit,
         .Tamanho = 14, .Fonte = "Itens", .Pagina = "GrBox_Item", .Pesquisa = "CodigoBarra"},
        {.Nome = "DBBtnEd_Referencia", .Caption = "Ref.", .Campo = "LKP_REFERENCIA", .Tipo = T::BotaoEdit,
         .Tamanho = 12, .Fonte = "Itens", .Pagina = "GrBox_Item", .MesmaLinha = true, .Pesquisa = "Referencia"},
        {.Nome = "DBEd_ItemCFOP", .Caption = "CFOP", .Campo = "LKP_CFOP", .Tamanho = 5, .Fonte = "Itens",
         .Pagina = "GrBox_Item", .MesmaLinha = true},
        {.Nome = "DBBtnEd_Unidade", .Caption = "Und.", .Campo = "LKP_SIGLA", .Tipo = T::BotaoEdit, .Tamanho = 4,
         .Fonte = "Itens", .Pagina = "GrBox_Item", .MesmaLinha = true, .Pesquisa = "Unidade"},
        {.Nome = "DBEd_Qtde", .Caption = "Qtde", .Campo = "QUANTIDADE", .Tipo = T::Moeda, .Tamanho = 10, .Fonte = "Itens",
         .Pagina = "Pn_ItensPadrao", .Decimais = 4},
        {.Nome = "DBEd_VlUnitario", .Caption = "Vl. Unit.", .Campo = "VALOR_UNITARIO", .Tipo = T::Moeda, .Tamanho = 12,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true, .Decimais = 4},
        {.Nome = "DBEd_Total", .Caption = "Total Bruto", .Campo = "TOTAL_ITEM", .Tipo = T::Moeda, .Tamanho = 12,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true, .SomenteLeitura = true},
        {.Nome = "DBEd_PercDesconto", .Caption = "% Desc.", .Campo = "DESCONTO_PERCENTUAL", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_VlDesconto", .Caption = "Vl Desc.", .Campo = "DESCONTO_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_PercAcresc", .Caption = "% Out. Desp", .Campo = "ACRESCIMO_PERCENTUAL", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "Pn_ItensPadrao"},
        {.Nome = "DBEd_VlAcrescimo", .Caption = "Vl. Out. Desp", .Campo = "ACRESCIMO_VALOR", .Tipo = T::Moeda,
         .Tamanho = 10, .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_ItemStTrib", .Caption = "CST ICMS", .Campo = "LKP_SITUACAO_TRIB", .Tamanho = 4, .Fonte = "Itens",
         .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_BCIMS", .Caption = "Bc. ICMS", .Campo = "ICMS_BASE", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_PercICMS", .Caption = "% ICMS", .Campo = "ICMS_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_VlICMS", .Caption = "Vl. ICMS", .Campo = "ICMS_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_ST_BASE", .Caption = "Bc. ICMS ST", .Campo = "SUBS_TRIB_BASE", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao"},
        {.Nome = "DBEd_ST_VALOR", .Caption = "Vl. ICMS ST", .Campo = "SUBS_TRIB_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_CSTIpi", .Caption = "CST IPI", .Campo = "IPI_CST", .Tamanho = 3, .Fonte = "Itens",
         .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_BCIPI", .Caption = "Bc. IPI", .Campo = "IPI_BASE", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_PercIPI", .Caption = "% IPI", .Campo = "IPI_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_VlIPI", .Caption = "Vl. IPI", .Campo = "IPI_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBCmbBox_CSOSN", .Caption = "CSOSN", .Campo = "CSOSN", .Tipo = T::Combo, .Fonte = "Itens",
         .Pagina = "Pn_ItensPadrao", .Itens = Csosn},
        {.Nome = "DBEd_RedICMS", .Caption = "Red. ICMS", .Campo = "ICMS_REDUCAO", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_ItemOutros", .Caption = "Outros ICMS", .Campo = "OUTRAS_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBCmbBox_ST_Tipo", .Caption = "ICMS ST Tipo", .Campo = "SUBS_TRIB_TIPO", .Tipo = T::Combo,
         .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .Itens = SubsTribTipo},
        {.Nome = "DBEd_ST_RED", .Caption = "Red. ICMS ST", .Campo = "SUBS_TRIB_BASE_PERC_RED", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
        {.Nome = "DBEd_VlIPIDevol", .Caption = "Vl. IPI Devol.", .Campo = "IPI_VALOR_DEVOL", .Tipo = T::Moeda,
         .Tamanho = 10, .Fonte = "Itens", .Pagina = "Pn_ItensPadrao", .MesmaLinha = true},
    }), NotaFiscalLayout::kPaineisItem, std::to_array<TControleTela>({
        // The item's other taxes, each group folded until the operator opens it.
        {.Nome = "GrpBoxDin_FCP", .Caption = "F.C.P. (Fundo de Combate à Pobreza)", .Tipo = T::GrupoRecolhivel,
         .Pagina = "GrBox_Item"},
        {.Nome = "DBEd_BCFCP", .Caption = "Bc. FCP", .Campo = "FCP_BASE", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP"},
        {.Nome = "DBEd_PercFCP", .Caption = "% FCP", .Campo = "FCP_ALIQUOTA", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP", .MesmaLinha = true},
        {.Nome = "DBEd_VlFCP", .Caption = "Vl. FCP", .Campo = "FCP_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP", .MesmaLinha = true},
        {.Nome = "DBEd_BCFCPST", .Caption = "Bc. FCP ST", .Campo = "FCP_ST_BASE", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP"},
        {.Nome = "DBEd_PercFCPST", .Caption = "% FCP ST", .Campo = "FCP_ST_ALIQUOTA", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP", .MesmaLinha = true},
        {.Nome = "DBEd_VlFCPST", .Caption = "Vl. FCP ST", .Campo = "FCP_ST_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP", .MesmaLinha = true},
        {.Nome = "DBEd_BCFCPSTRet", .Caption = "Bc. FCP ST Ret.", .Campo = "FCP_ST_RET_BASE", .Tipo = T::Moeda,
         .Tamanho = 10, .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP"},
        {.Nome = "DBEd_PercFCPSTRet", .Caption = "% FCP ST Ret.", .Campo = "FCP_ST_RET_ALIQUOTA", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP", .MesmaLinha = true},
        {.Nome = "DBEd_VlFCPSTRet", .Caption = "Vl. FCP ST Ret.", .Campo = "FCP_ST_RET_VALOR", .Tipo = T::Moeda,
         .Tamanho = 10, .Fonte = "Itens", .Pagina = "GrpBoxDin_FCP", .MesmaLinha = true},
        {.Nome = "GrpBoxDin_PisCofins", .Caption = "PIS/COFINS", .Tipo = T::GrupoRecolhivel, .Pagina = "GrBox_Item"},
        {.Nome = "DBCmbBox_CSTPis", .Caption = "CST PIS", .Campo = "PIS_CST", .Tipo = T::Combo, .Fonte = "Itens",
         .Pagina = "GrpBoxDin_PisCofins", .Itens = CstPis},
        {.Nome = "DBEd_BCPis", .Caption = "Bc. PIS", .Campo = "PIS_BASE", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_PisCofins", .MesmaLinha = true},
        {.Nome = "DBEd_PercPIS", .Caption = "% PIS", .Campo = "PIS_ALIQUOTA", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_PisCofins", .MesmaLinha = true},
        {.Nome = "DBEd_VlPis", .Caption = "Vl. PIS", .Campo = "PIS_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_PisCofins", .MesmaLinha = true},
        {.Nome = "DBCmbBox_CSTConfins", .Caption = "CST COFINS", .Campo = "COFINS_CST", .Tipo = T::Combo,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_PisCofins", .Itens = CstCofins},
        {.Nome = "DBEd_BCConfins", .Caption = "Bc. COFINS", .Campo = "COFINS_BASE", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_PisCofins", .MesmaLinha = true},
        {.Nome = "DBEd_PercConfins", .Caption = "% COFINS", .Campo = "COFINS_ALIQUOTA", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_PisCofins", .MesmaLinha = true},
        {.Nome = "DBEd_VlCofins", .Caption = "Vl. COFINS", .Campo = "COFINS_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_PisCofins", .MesmaLinha = true},
        // With the tax reform on.
        {.Nome = "GrpBoxDin_RTC", .Caption = "Reforma Tributaria ( CBS / IBS / IS )", .Tipo = T::GrupoRecolhivel,
         .Pagina = "GrBox_Item", .Oculto = !pReforma},
        {.Nome = "DBBtnEd_RTC_CST", .Caption = "CST", .Campo = "RTC_CST", .Tipo = T::BotaoEdit, .Tamanho = 3,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .Pesquisa = "RtcCst"},
        {.Nome = "DBBtnEd_RTC_cClassTrib", .Caption = "cClassTrib", .Campo = "RTC_cClassTrib", .Tipo = T::BotaoEdit,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true, .Pesquisa = "RtcClassTrib"},
        {.Nome = "DbEd_RTC_Base", .Caption = "Base CBS/IBS", .Campo = "RTC_BC", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true},
        {.Nome = "DBEd_Rtc_CBS_P", .Caption = "% CBS", .Campo = "CBS_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .Decimais = 4},
        {.Nome = "DBEd_Rtc_CBS_RedP", .Caption = "Red CBS", .Campo = "CBS_RED_ALIQUOTA", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true, .Decimais = 4},
        {.Nome = "DBEd_Rtc_CBS_Valor", .Caption = "Vl. CBS", .Campo = "CBS_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true},
        {.Nome = "DBEd_Rtc_IBS_UF_P", .Caption = "% IBS UF", .Campo = "IBS_UF_PERCENTUAL", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .Decimais = 4},
        {.Nome = "DBEd_Rtc_IBS_UF_RedP", .Caption = "Red. IBS UF", .Campo = "IBS_UF_RED_ALIQUOTA", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true, .Decimais = 4},
        {.Nome = "DBEd_Rtc_IBS_UF_Valor", .Caption = "Vl. IBS UF", .Campo = "IBS_UF_VALOR", .Tipo = T::Moeda,
         .Tamanho = 10, .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true},
        {.Nome = "DBEd_Rtc_IBS_Mun_P", .Caption = "% IBS Mun", .Campo = "IBS_MUN_PERCENTUAL", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .Decimais = 4},
        {.Nome = "DBEd_Rtc_IBS_MUN_RedP", .Caption = "Red IBS Mun", .Campo = "IBS_MUN_RED_ALIQUOTA", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true, .Decimais = 4},
        {.Nome = "DBEd_Rtc_IBS_Mun_Valor", .Caption = "Vl. IBS Mun", .Campo = "IBS_MUN_VALOR", .Tipo = T::Moeda,
         .Tamanho = 10, .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true},
        // The selective tax has no lookup of its own: its codes are typed.
        {.Nome = "DBBtnEd_RTC_IS_CST", .Caption = "CST IS", .Campo = "IS_CST", .Tamanho = 3, .Fonte = "Itens",
         .Pagina = "GrpBoxDin_RTC"},
        {.Nome = "DBBtnEd_RTC_IS_cClassTrib", .Caption = "cClassTrib IS", .Campo = "IS_cClassTribIS", .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true},
        {.Nome = "DbEd_RTC_IS_Base", .Caption = "Base IS", .Campo = "IS_BC", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true},
        {.Nome = "DbEd_RTC_IS_P", .Caption = "% IS", .Campo = "IS_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 6,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true, .Decimais = 4},
        {.Nome = "DbEd_RTC_IS_Esp_P", .Caption = "% IS Espec.", .Campo = "IS_PERCENTUAL_ESPEC", .Tipo = T::Moeda,
         .Tamanho = 6, .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true, .Decimais = 4},
        {.Nome = "DbEd_RTC_IS_Valor", .Caption = "Vl. IS", .Campo = "IS_VALOR", .Tipo = T::Moeda, .Tamanho = 10,
         .Fonte = "Itens", .Pagina = "GrpBoxDin_RTC", .MesmaLinha = true},
        {.Nome = "Btn_ItemGravar", .Caption = "Gravar [Ctrl+G]", .Tipo = T::Botao, .Pagina = "GrBox_Item",
         .Tecla = Qt::CTRL | Qt::Key_G},
        {.Nome = "Btn_ItemCancelar", .Caption = "Cancelar [Ctrl+L]", .Tipo = T::Botao, .Pagina = "GrBox_Item",
         .MesmaLinha = true, .Tecla = Qt::CTRL | Qt::Key_L},
        {.Nome = "Btn_ItemNovo", .Caption = "Novo [Ctrl+N]", .Tipo = T::Botao, .Pagina = "TbSht_Itens",
         .Tecla = Qt::CTRL | Qt::Key_N},
        {.Nome = "Btn_ItemEditar", .Caption = "Alterar", .Tipo = T::Botao, .Pagina = "TbSht_Itens", .MesmaLinha = true},
        {.Nome = "Btn_ItemExcluir", .Caption = "Excluir", .Tipo = T::Botao, .Pagina = "TbSht_Itens", .MesmaLinha = true},
        // The item's detail forms, opened in either mode.
        {.Nome = "Btn_OutrasInfo", .Caption = "Outras Info.", .Tipo = T::Botao, .Pagina = "TbSht_Itens",
         .MesmaLinha = true},
        {.Nome = "MnBtn_AlteracaoLote", .Caption = "Alteração em Lote", .Tipo = T::Botao, .Pagina = "TbSht_Itens",
         .MesmaLinha = true, .Itens = NotaFiscalAbas::MenuAlteracaoLote},
        {.Nome = "Btn_VeiculosNovos", .Caption = "Detalhamento Específico", .Tipo = T::Botao, .Pagina = "TbSht_Itens",
         .MesmaLinha = true},
        {.Nome = "Btn_RastreabilidadeItem", .Caption = "Rastreabilidade Produto", .Tipo = T::Botao,
         .Pagina = "TbSht_Itens", .MesmaLinha = true},
        {.Nome = "GridItens", .Tipo = T::GradeDetalhe, .Fonte = "Itens", .Pagina = "TbSht_Itens", .Colunas = lItens},
        // "Transp. / Obs. [Alt + T]".
        {.Nome = "TbSht_Transporte", .Caption = "Transp. / Obs. [Alt + T]", .Tipo = T::Pagina,
         .Pagina = "TabSht_Principal", .Ordem = 1, .Tecla = Qt::ALT | Qt::Key_T},
        {.Nome = "DBBtnEd_Transpotadora", .Caption = "Transportadora", .Campo = "FK_TRANSPORTADORA", .Tipo = T::BotaoEdit,
         .Tamanho = 6, .Pagina = "TbSht_Transporte", .Pesquisa = "Transportadora", .NomeTexto = "DBLbl_Transportadora",
         .CampoTexto = "LKP_TRANSPORTADORA_RAZAO_SOCIAL"},
        {.Nome = "DBEd_Especie", .Caption = "Espécie", .Campo = "ESPECIE", .Tamanho = 20, .Pagina = "TbSht_Transporte"},
        {.Nome = "DBEd_Marca", .Caption = "Marca", .Campo = "MARCA", .Tamanho = 20, .Pagina = "TbSht_Transporte",
         .MesmaLinha = true},
        {.Nome = "DBEd_Quantidade", .Caption = "Quantidade", .Campo = "QUANTIDADE", .Tipo = T::Moeda, .Tamanho = 8,
         .Pagina = "TbSht_Transporte", .MesmaLinha = true},
        {.Nome = "DBEd_PesoLiquido", .Caption = "Peso Líquido", .Campo = "TOTAL_PESO_LIQUIDO", .Tipo = T::Moeda,
         .Tamanho = 10, .Pagina = "TbSht_Transporte", .Decimais = 3},
        {.Nome = "DBEd_PesoBruto", .Caption = "Peso Bruto", .Campo = "TOTAL_PESO_BRUTO", .Tipo = T::Moeda, .Tamanho = 10,
         .Pagina = "TbSht_Transporte", .MesmaLinha = true, .Decimais = 3},
        {.Nome = "DBEd_Placa", .Caption = "Placa", .Campo = "PLACA", .Tamanho = 8, .Caixa = ecUpperCase,
         .Pagina = "TbSht_Transporte", .MesmaLinha = true},
        {.Nome = "DBMm_Observacao1", .Caption = "Observação Padrão", .Campo = "OBSERVACAO_1", .Tipo = T::Memo,
         .Pagina = "TbSht_Transporte"},
        {.Nome = "DBMm_Observacao2", .Caption = "Outras Observações", .Campo = "OBSERVACAO_2", .Tipo = T::Memo,
         .Pagina = "TbSht_Transporte", .SomenteLeitura = true},
        {.Nome = "DBMm_Observacao3", .Caption = "Observação Fiscal", .Campo = "OBSERVACAO_3", .Tipo = T::Memo,
         .Pagina = "TbSht_Transporte", .SomenteLeitura = true},
        {.Nome = "DBMm_ObservacaoAdicionalFisco", .Caption = "Obs. Adicional Fisco", .Campo = "OBSERVACAO_ADICIONAL_FISCO",
         .Tipo = T::Memo, .Pagina = "TbSht_Transporte"},
    }), NotaFiscalAbas::kImportacaoNfeAntecipacao, std::to_array<TControleTela>({
        // "Outras Informações [Alt + O]".
        {.Nome = "TbSht_OutrasInformacoes", .Caption = "Outras Informações [Alt + O]", .Tipo = T::Pagina,
         .Pagina = "TabSht_Principal", .Ordem = 1, .Tecla = Qt::ALT | Qt::Key_O},
        {.Nome = "DBLbl_NotaID", .Caption = "ID", .Campo = "ID", .Tipo = T::Rotulo, .Tamanho = 10,
         .Pagina = "TbSht_OutrasInformacoes"},
        {.Nome = "DBLbl_PedidoID", .Caption = "ID Pedido", .Campo = "FK_PEDIDO", .Tipo = T::Rotulo, .Tamanho = 10,
         .Pagina = "TbSht_OutrasInformacoes", .MesmaLinha = true},
        {.Nome = "DBBtnEd_Vendedor", .Caption = "Vendedor", .Campo = "FK_VENDEDOR", .Tipo = T::BotaoEdit, .Tamanho = 6,
         .Pagina = "TbSht_OutrasInformacoes", .Pesquisa = "Vendedor", .NomeTexto = "DBLbl_Vendedor",
         .CampoTexto = "LKP_VENDEDOR_RAZAO_SOCIAL"},
        {.Nome = "DBBtnEd_TabelaPreco", .Caption = "Tabela de Preço", .Campo = "FK_TABELA_PRECO", .Tipo = T::BotaoEdit,
         .Tamanho = 6, .Pagina = "TbSht_OutrasInformacoes", .MesmaLinha = true, .Pesquisa = "TabelaPreco",
         .NomeTexto = "DBLbl_TabelaPreco", .CampoTexto = "Lkp_TABELA_PRECO"},
        {.Nome = "DBCmbBox_OperacaoFinalidade", .Caption = "Finalidade", .Campo = "OPERACAO_FINALIDADE",
         .Tipo = T::Combo, .Pagina = "TbSht_OutrasInformacoes", .Itens = OperacaoFinalidade},
        {.Nome = "DBCmbBox_IndicacaoPresenca", .Caption = "Indicação de Presença", .Campo = "INDICACAO_PRESENCA",
         .Tipo = T::Combo, .Pagina = "TbSht_OutrasInformacoes", .MesmaLinha = true, .Itens = IndicacaoPresenca},
        {.Nome = "DBCmbBox_EmissaoTipo", .Caption = "Emissão Tipo", .Campo = "EMISSAO_TIPO", .Tipo = T::Combo,
         .Pagina = "TbSht_OutrasInformacoes", .Itens = EmissaoTipo, .SomenteLeitura = true},
        {.Nome = "DBCmbBox_MovimentoEntradaSaida", .Caption = "Movimento", .Campo = "ENTRADA_SAIDA", .Tipo = T::Combo,
         .Pagina = "TbSht_OutrasInformacoes", .MesmaLinha = true, .Itens = MovimentoEntradaSaida, .SomenteLeitura = true},
        {.Nome = "DBCmbBox_DestinoOperacao", .Caption = "Destino de Op.", .Campo = "DESTINO_OPERACAO", .Tipo = T::Combo,
         .Pagina = "TbSht_OutrasInformacoes", .MesmaLinha = true, .Itens = DestinoOperacao, .SomenteLeitura = true},
        {.Nome = "DBCmbBox_NFEnderecoEntrega", .Caption = "Endereço de Entrega", .Campo = "NOTA_FISCAL_ENDERECO_ENTREGA",
         .Tipo = T::Combo, .Pagina = "TbSht_OutrasInformacoes", .Itens = EnderecoEntrega},
        {.Nome = "DBMm_JustificativaCancelamento", .Caption = "Justificativa do Cancelamento",
         .Campo = "CANCELAMENTO_JUSTIFICATIVA", .Tipo = T::Memo, .Pagina = "TbSht_OutrasInformacoes",
         .SomenteLeitura = true},
    }), NotaFiscalAbas::kNaturezaCredito, NotaFiscalAbas::kServicosEnderecosPagamentos, std::to_array<TControleTela>({
        // "Duplicatas": the receivables of the invoice.
        {.Nome = "TabSht_Duplicata", .Caption = "Duplicatas", .Tipo = T::Pagina, .Pagina = "TabSht_Principal", .Ordem = 1},
        {.Nome = "Btn_RegerarDuplicatas", .Caption = "Gerar/Regerar Duplicatas", .Tipo = T::Botao,
         .Pagina = "TabSht_Duplicata", .SomenteLeitura = true},
        {.Nome = "DBGrid_CtaParcela", .Tipo = T::GradeDetalhe, .Fonte = "Parcelas", .Pagina = "TabSht_Duplicata",
         .Colunas = kParcelas, .SomenteLeitura = true},
        {.Nome = "Lgd_Parcelas", .Tipo = T::Legenda, .Pagina = "TabSht_Duplicata", .Itens = LegendaParcelas},
        // The totals footer.
        {.Nome = "Pn_Rodape", .Tipo = T::Grupo, .Ordem = 2},
        {.Nome = "DBEd_TotalProdutoValor", .Caption = "Total Prod.", .Campo = "TOTAL_PRODUTO", .Tipo = T::Rotulo,
         .Tamanho = 12, .Pagina = "Pn_Rodape"},
        {.Nome = "DBEd_TotalDescontoValor", .Caption = "Vl Desc.", .Campo = "TOTAL_DESCONTO", .Tipo = T::Rotulo,
         .Tamanho = 10, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_TotalAcrescimoValor", .Caption = "Valor Acrés.", .Campo = "TOTAL_ACRESCIMO", .Tipo = T::Rotulo,
         .Tamanho = 10, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_TotalICMSBase", .Caption = "Base ICMS", .Campo = "TOTAL_ICMS_BASE", .Tipo = T::Rotulo,
         .Tamanho = 10, .Pagina = "Pn_Rodape"},
        {.Nome = "DBEd_TotalICMSValor", .Caption = "Valor ICMS", .Campo = "TOTAL_ICMS_VALOR", .Tipo = T::Rotulo,
         .Tamanho = 10, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_TotalSTBase", .Caption = "Base ICMS ST", .Campo = "TOTAL_SUBS_TRIB_BASE", .Tipo = T::Rotulo,
         .Tamanho = 10, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_TotalSTValor", .Caption = "Valor ICMS ST", .Campo = "TOTAL_SUBS_TRIB_VALOR", .Tipo = T::Rotulo,
         .Tamanho = 10, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_TotalIPIValor", .Caption = "Valor IPI", .Campo = "TOTAL_IPI_VALOR", .Tipo = T::Rotulo,
         .Tamanho = 10, .Pagina = "Pn_Rodape"},
        {.Nome = "DBEd_TotalFreteValor", .Caption = "Valor Frete", .Campo = "TOTAL_FRETE", .Tipo = T::Moeda,
         .Tamanho = 10, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_TotalSeguroValor", .Caption = "Valor Seguro", .Campo = "TOTAL_SEGURO", .Tipo = T::Moeda,
         .Tamanho = 10, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_TotalOutrasDespesasAcessorias", .Caption = "Out. Desp. Aces.", .Campo = "TOTAL_DESPESAS_ACESSORIAS",
         .Tipo = T::Moeda, .Tamanho = 8, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_ValorAproxTrib", .Caption = "Valor Aprox Trib", .Campo = "TOTAL_TRIBUTOS_VALOR", .Tipo = T::Rotulo,
         .Tamanho = 8, .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "DBEd_TotalNotaValor", .Caption = "Total Nota", .Campo = "TOTAL_NOTA", .Tipo = T::Rotulo, .Tamanho = 10,
         .Pagina = "Pn_Rodape", .MesmaLinha = true},
        {.Nome = "Btn_NFOutrasInfo", .Caption = "Outras Info.", .Tipo = T::Botao, .Pagina = "Pn_Rodape"},
    }), NotaFiscalAbas::kEquipamentoSAT, NotaFiscalLayout::Complementos(pReforma));
}

constexpr auto kLinhasSemReforma = Linhas(false);
// Finds the position of the item grid's row during compilation, so ColunasItens can index the
// table without searching it. Comparing through string_view compares the characters of the name
// rather than the addresses of two literals.
constexpr std::size_t kLinhaGridItens = [] {
    for (std::size_t i = 0; i < kLinhasSemReforma.size(); ++i)
        if (std::string_view(kLinhasSemReforma[i].Nome) == "GridItens")
            return i;
    // Reached if no row is called GridItens. Row 0 is Btn_Imprimir, which declares no columns, so
    // renaming the grid would make ColunasItens return an empty span and not a compile error.
    return std::size_t(0);
}();
// Both tables exist side by side because the choice between them is made at run time, in Descricao
// and ColunasItens.
constexpr auto kLinhasComReforma = Linhas(true);

// Columns of the search grid, the same with and without the tax reform. The row colours do not
// come from the STATUS text shown here but from FConsulta->StatusDaLinha.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "ID", .Largura = 60},
    {.Campo = "FK_EMPRESA", .Titulo = "Empresa", .Largura = 60},
    {.Campo = "NRO_NOTA", .Titulo = "Nº Nota", .Largura = 70},
    {.Campo = "SERIE", .Titulo = "Série", .Largura = 40},
    {.Campo = "NRO_PEDIDO", .Titulo = "Nº Ped.", .Largura = 70},
    {.Campo = "LKP_CFOP", .Titulo = "CFOP", .Largura = 50},
    {.Campo = "LKP_TP_DESCRICAO", .Titulo = "Tipo de Pedido", .Largura = 140},
    {.Campo = "LKP_CADASTRO_NOME", .Titulo = "Fornecedor/Cliente", .Largura = 240},
    {.Campo = "DATA_SAIDA_ENTRADA", .Titulo = "Entrada/Saída", .Largura = 90},
    {.Campo = "DATA_EMISSAO", .Titulo = "Emissão", .Largura = 90},
    {.Campo = "TOTAL_NOTA", .Titulo = "Total Nota", .Largura = 90},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 200},
};

// Hands the base form its full description of the screen. It returns a reference to a static
// object, so the description outlives the screens built from it.
const TDescricaoTela &Descricao()
{
    // The two descriptions differ in nothing but the control rows, so the captions, questions and
    // page names are written once here and cannot drift apart.
    const auto Montar = [](std::span<const TControleTela> pLinhas) {
        return TDescricaoTela{
            .Caption = S("Digitação de Nota Fiscal"),
            .NomeForm = S("fMov_NotaFiscal"),
            .NomeGrade = S("Grade"),
            .PerguntaCancelar = S("Deseja cancelar a inclusão ou as alterações na Nota Fiscal?"),
            .PerguntaExcluir = S("Deseja realmente excluir a nota fiscal selecionada?"),
            .Base = {.Novo = {.Caption = "Novo [F2]"},
                     .Editar = {.Caption = "Editar [F3]"},
                     .Excluir = {.Caption = "Excluir"},
                     .Gravar = {.Caption = "Gravar [F10]"},
                     .Cancelar = {.Caption = "Cancelar [F9]"},
                     .Pesquisar = {.Nome = "Btn_Pesquisar", .Caption = "Pesquisar"},
                     .LimparPesquisa = {.Caption = "Limpar Pesquisa [F4]"},
                     .PaginaConsulta = {.Nome = "TabSht_Consulta", .Caption = "Consulta"},
                     .PaginaPrincipal = {.Nome = "TabSht_Principal", .Caption = "Digitação"}},
            .Controles = pLinhas,
            .Colunas = kColunas,
        };
    };
    // Both are built on the first call and kept. The switch is asked again on each call, so a
    // screen opened after the setting changes gets the other layout, while one already built keeps
    // its own.
    static const TDescricaoTela lSem = Montar(kLinhasSemReforma);
    static const TDescricaoTela lCom = Montar(kLinhasComReforma);
    return TfMov_NotaFiscal::ComReformaTributaria() ? lCom : lSem;
}

// The lines of the new-invoice picker.
enum : quint8 { kDigitacaoManual = 0, kImportarPedido = 1, kImportarEcf = 2, kImportarXml = 3 };

// Raised where the operator already answered: the save ends without a message.
[[noreturn]] void Abortar()
{
    // The text is empty because nobody shows it: Gravar catches EAbort and leaves the invoice in
    // edit. AntesDeGravar uses this where the operator has already been asked, and
    // TExceptionValidacao where a reason still has to be given.
    throw EAbort(QString());
}

}  // namespace

QStringList TfMov_NotaFiscal::IndicacoesPresenca(bool pVersao400)
{
    // Works on a copy of the full list, so the shared texts are not changed.
    QStringList r = NotaFiscalTextos::IndicacaoPresenca();
    // Code 5, presence outside the premises, exists from layout 4.00 on.
    if (!pVersao400)
        r.removeIf([](const QString &t) { return t.startsWith(QLatin1String("5 - ")); });
    // Code 5 is found by the start of its text, not by its position, so the remaining entries keep
    // their order and a reordered source list still loses the right one.
    return r;
}

bool TfMov_NotaFiscal::ComReformaTributaria()
{
    // Single switch for the tax reform layout; Descricao uses it to choose between the two control
    // tables.
    return TPZ_Geral::isEnabledRtc();
}

std::span<const TColunaTela> TfMov_NotaFiscal::ColunasItens(bool pReforma)
{
    // One index serves both tables because the rows before GridItens do not depend on pReforma:
    // the switch touches the hidden flag of a group, the grid's own columns and the complements
    // added at the end. A row placed before the grid in one layout only would break this.
    return (pReforma ? kLinhasComReforma : kLinhasSemReforma)[kLinhaGridItens].Colunas;
}

// The entities created with FCadastro as parent belong to the invoice. The two created with this,
// FCnsContaParcela and FCns_NtFiscalNFE, are queries that belong to the screen. FMov_NtFiscal is
// the base's FCadastro itself, so whatever the base does to its record happens to the invoice used
// throughout this class.
TfMov_NotaFiscal::TfMov_NotaFiscal(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_NotaFiscal::FId, .PorTexto = &TCns_NotaFiscal::FFiltroPadrao}),
      FMov_NtFiscal(FCadastro),
      FMov_NtFiscalItem(TBase::Create<TMov_NotaFiscalItem>(FCadastro)),
      FCnsContaParcela(TBase::Create<TCns_NotaFiscalParcela>(this)),
      FEnderecoRetirada(TBase::Create<TCad_FiscalEnderecoRetirada>(FCadastro)),
      FCobrancaLocalEntreg(TBase::Create<TCad_FiscalEnderecoLocalEntrega>(FCadastro)),
      FMov_NtFiscalOutroImposto(TBase::Create<TMov_NotaFiscalOutroImposto>(FCadastro)),
      FMov_NtFiscalItemServ(TBase::Create<TMov_NotaFiscalItemServico>(FCadastro)),
      FMov_NtFiscalAntSTEnt(TBase::Create<TMov_NotaFiscalAntecipacaoSTEntrada>(FCadastro)),
      FMov_NtFiscalCampoLivre(TBase::Create<TMov_NotaFiscalCamposLivres>(FCadastro)),
      FMov_NtFiscalPagamento(TBase::Create<TMov_NotaFiscalPagamento>(FCadastro)),
      FMov_NtFiscalAntiDumping(TBase::Create<TMov_NotaFiscalAntiDumping>(FCadastro)),
      FMov_NtFiscalDocReferenc(TBase::Create<TMov_NotaFiscalDocReferenciado>(FCadastro)),
      FMov_NtFiscalAvulsa(TBase::Create<TMov_NotaFiscalAvulsa>(FCadastro)),
      FCns_NtFiscalNFE(TBase::Create<TCns_NotaFiscalNFE>(this)),
      FSel_NtFiscal(TBase::Create<TSel_NotaFiscal>(FCadastro))
{
    // The name must match the .Fonte = "Itens" of the item rows and of GridItens.
    AdicionarFonte(S("Itens"), FMov_NtFiscalItem);
    // Tells the base which controls drive the item panel, by their names in the control table.
    // Switching the panel on or off also refreshes the detail buttons, because what they allow
    // depends on the item being edited.
    DefinirItens({
        .Entidade = FMov_NtFiscalItem,
        .Novo = "Btn_ItemNovo",
        .Editar = "Btn_ItemEditar",
        .Excluir = "Btn_ItemExcluir",
        .Gravar = "Btn_ItemGravar",
        .Cancelar = "Btn_ItemCancelar",
        .Produto = "DBBtnEd_Produto",
        .FocoAoEditar = "DBEd_Qtde",
        .SemLinhaEditar = "Não há registro para ser alterado!",
        .SemLinhaExcluir = "Não há registro para ser excluído!",
        .AoHabilitarPainel = [this](bool) { HabilitaBotoesDetalhamento(); },
    });
    // Opened before an invoice exists and then registered under the name that the
    // DBGrid_CtaParcela row uses, so the grid has a live source when the controls are bound.
    FCnsContaParcela->Abrir();
    FConstrutor.Fonte(S("Parcelas"), FCnsContaParcela->DataSource());

    // A reference, not a copy: the lookups below are added to the invoice's own list. The search
    // filters use the same list as the header fields, which is why some lookups exist in two
    // variants.
    auto &p = FCadastro->Pesquisas();
    // The search filters' keys show their name beside them (TextosChave); one not found is cleared.
    p.Declarar(S("Empresa"), [] { return Variant(TPZ_Consulta::Empresa()); }, TextosChave::Empresa);
    p.Declarar(S("CliFor"), [] { return Variant(TPZ_Consulta::ClienteFornecedor()); }, TextosChave::RazaoSocial);
    // The header offers only order types with STATUS = 0. The filter variant below has no
    // condition, so invoices of a type that can no longer be chosen can still be searched for.
    p.Declarar(S("TipoPedido"), [] { return Variant(TPZ_Consulta::TipoPedido(S("STATUS = 0"), true, false)); });
    p.Declarar(S("TipoPedidoFiltro"), [] { return Variant(TPZ_Consulta::TipoPedido(QString(), true, false)); },
               TextosChave::TipoPedido);
    p.Declarar(S("Cfop"), [] { return Variant(TPZ_Consulta::CFOP_Codigo()); });
    p.Declarar(S("Cidade"), [] { return Variant(TPZ_Consulta::Cidade(QString(), S("Cidade"))); }, TextosChave::Municipio);
    // Without a status condition, for the search filter. The item's own product lookup further
    // down accepts only STATUS = 0.
    p.Declarar(S("ProdutoFiltro"), [] { return Variant(TPZ_Consulta::ProdutoEZelnar()); }, TextosChave::Produto);
    p.Declarar(S("Transportadora"), [] { return Variant(TPZ_Consulta::Transportadora()); });
    // The lambda reads FK_EMPRESA when the lookup opens, not when it is declared, so the list of
    // sellers follows the company typed in the invoice at that moment.
    p.Declarar(S("Vendedor"), [this] {
        return Variant(TPZ_Consulta::Vendedor(0, FMov_NtFiscal->Campo(S("FK_EMPRESA"))->AsInteger()));
    });
    p.Declarar(S("TabelaPreco"), [] { return Variant(TPZ_Consulta::TabelaPreco(S("STATUS = 0"))); });
    // Declared on the item entity because the field it fills, FK_PRODUTO, belongs to the item and
    // not to the invoice.
    FMov_NtFiscalItem->Pesquisas().Declarar(S("Produto"),
                                            [] { return Variant(TPZ_Consulta::ProdutoEZelnar(S("STATUS = 0"))); });
    PrepararDetalhes();
    PrepararAntecipacao();
    PrepararLayout();
    // Runs SetLote once both the partner and the order type are known. They may be typed in either
    // order, so the handler tests both fields and does nothing while one of them is still empty.
    FMov_NtFiscal->OnCadastroChange = [this](TField *) {
        if (!FMov_NtFiscal->Campo(S("FK_CADASTRO"))->IsNull() && !FMov_NtFiscal->Campo(S("FK_TIPO_PEDIDO"))->IsNull())
            SetLote();
    };
    // The sources, lookups and invoice handler are set above this call, and the lines that reach
    // controls by name come below it. Keep that split when adding to the constructor.
    Vincular();
    // The combos must already hold their items, because several defaults are found as the last
    // entry or by text.
    ListasDaPesquisaNoPadrao();
    LigarDetalhes();
    CriarDetalhamento();
    LigarAntecipacao();

    Botao(S("Btn_RegerarDuplicatas"))->OnClick = [this](QObject *) { RegerarDuplicatas(); };
    LigarMaisOpcoes();
    LigarLayout();
    LigarEmissao();

    // The list's rows in the legend's colours, the selected one in bold.
    FConstrutor.PintarPelaLegenda(Grade, S("Pan_Legenda"), [this](int pLinha) {
        // A row number below 0 is not looked up and keeps the grid's own colour. The other rows
        // are coloured by the numeric status of the query and not by the text in the column.
        return pLinha >= 0 ? SwatchDoStatus(FConsulta->StatusDaLinha(pLinha)) : -1;
    }, true);

    resize(1280, 760);
}

// Shows the invoice pID, or nothing for 0, and is used by searching, editing, deleting and
// recovery after a failure. The button states come last because they depend on the invoice that
// was just loaded.
void TfMov_NotaFiscal::LoadDados(qint32 pID)
{
    FMov_NtFiscal->LoadFromDBChildrens({Variant(pID)});
    // The id is passed on only if the invoice was really found. For an id that no longer exists
    // the receivables and details are loaded for 0, so rows of an absent invoice do not stay
    // beside an empty header.
    LoadFinanceiro(FMov_NtFiscal->DtSet()->IsEmpty() ? 0 : pID);
    CarregarDetalhes(FMov_NtFiscal->DtSet()->IsEmpty() ? 0 : pID);
    HabilitaGerarPedido();
    HabilitaImprimir();
    ControlaBotoesXMLTerceiros();
}

void TfMov_NotaFiscal::CarregarRegistro(qint32 pID)
{
    // The base's entry point for showing a record, sent through LoadDados so that receivables,
    // details and buttons follow the invoice.
    LoadDados(pID);
}

void TfMov_NotaFiscal::LoadFinanceiro(qint32 pNotaID)
{
    // Open even without an invoice: the grid keeps its columns, with no rows.
    FCnsContaParcela->Fechar();
    // The id has to change while the query is closed, because Abrir is what reads the rows for it.
    FCnsContaParcela->FNotaFiscalId = pNotaID;
    FCnsContaParcela->Abrir();
}

// Brings one invoice, known by its id, into the list and the typing page. The imports here use it
// for what they created, and getRegistro for other screens.
void TfMov_NotaFiscal::GetNotaFiscal(int pNotaID)
{
    // An invoice in edit is left alone: loading another over it would throw away what was typed.
    // The request is dropped without a message.
    if (EmEdicao())
        return;
    MostrarConsulta();
    FConsulta->Fechar();
    // The list is narrowed to this one id, so that Editar and Excluir, which go by the list's row,
    // act on the invoice being shown.
    FConsulta->FId = pNotaID;
    FConsulta->Abrir();
    LoadDados(pNotaID);
    MostrarPrincipal();
    // An invoice brought in by another screen warns about Mato Grosso's ST as a save does.
    if (!FMov_NtFiscal->DtSet()->IsEmpty())
        ValidarEstadoMT();
}

void TfMov_NotaFiscal::getRegistro(int pID, const Variant &)
{
    // Only the id matters here; the second argument is ignored.
    GetNotaFiscal(pID);
}

TfMov_NotaFiscal::~TfMov_NotaFiscal()
{
    // The focused control leaves now, while the screen and its entities are whole: a date
    // left on the way out is checked and written like any other.
    if (QWidget *f = focusWidget())
        f->clearFocus();
}

// Switches the whole screen between viewing and editing. The parts added by this class do not
// follow the base by themselves, so each one is refreshed after the base has changed mode. Code
// that wants another page in front has to select it after this call, because entering edit goes
// back to the first page.
void TfMov_NotaFiscal::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    // The receivables are generated for a saved invoice, out of editing.
    Botao(S("Btn_RegerarDuplicatas"))->setEnabled(!pEdicao);
    HabilitaDetalhes(pEdicao);
    ControlaEnderecoEntregaNota(pEdicao);
    HabilitaBotoesDetalhamento();
    HabilitaAntecipacao(pEdicao);
    HabilitaGerarPedido();
    ControlaBotoesXMLTerceiros();
    HabilitaRodapes(pEdicao);
    if (pEdicao) {
        // Editing starts on the first page with the cursor on the order type, the field that has
        // to be known first for a new invoice.
        if (auto *p = Controle<TPageControl>(S("PgCtrl_TabSht_Principal")))
            p->setCurrentIndex(0);
        TPZ_Interface::SetFocus(Controle(S("DBBtnEd_TipoPedido")));
    }
}

// Fills the search period each time the screen is shown: from 30 days ago to today, which is 31
// days counting both ends. LimparPesquisa uses the configured default period instead.
void TfMov_NotaFiscal::DoShow()
{
    TfCad_CadastroPadrao::DoShow();
    const QDate lHoje = QDate::currentDate();
    // Written as dd/MM/yyyy, the same format Pesquisar parses; a different format here would give
    // an invalid date there and the period would not be applied.
    Controle<QLineEdit>(S("Ed_DataInicial"))->setText(lHoje.addDays(-30).toString(S("dd/MM/yyyy")));
    Controle<QLineEdit>(S("Ed_DataFinal"))->setText(lHoje.toString(S("dd/MM/yyyy")));
    TPZ_Interface::SetFocus(Controle(S("Ed_NroNota")));
}

// Copies each filter control into the query's fields and lets the base run the search. Nothing is
// read from the controls later, so a new filter needs a line here and an entry in LimparPesquisa.
void TfMov_NotaFiscal::Pesquisar()
{
    // toInt gives 0 for empty text and for text that is not a number, so an unfilled code filter
    // reaches the query as 0.
    const auto Numero = [this](const char *n) { return TextoDe(Controle(S(n))).trimmed().toInt(); };
    const auto Indice = [this](const char *n) { return Controle<QComboBox>(S(n))->currentIndex(); };
    FConsulta->FId = Numero("Ed_ID");
    FConsulta->FEmpresaId = Numero("BtnEd_Empresa");
    FConsulta->FCadastroId = Numero("BtnEd_ForCli");
    FConsulta->FTipoPedidoId = Numero("BtnEd_TipoPedido");
    FConsulta->FCidadeCodigo = Numero("BtEd_CidadeCadastro");
    FConsulta->FProdutoId = Numero("BtEd_Produto");
    FConsulta->FNroNota = Numero("Ed_NroNota");
    FConsulta->FCfop = TextoDe(Controle(S("Ed_CFop")));
    FConsulta->FNroPedido = TextoDe(Controle(S("Ed_NroPedido")));
    FConsulta->FSeuNroPedido = TextoDe(Controle(S("Ed_SeuNroPedido")));
    FConsulta->FSerie = TextoDe(Controle(S("Ed_Serie")));
    FConsulta->FUfCliente = UFsDasListas().value(Indice("CmbBox_UfCliente"));
    // With nothing selected the index is -1 and becomes 0, the first group. The upper bound keeps
    // the cast inside the groups the combo offers.
    FConsulta->FModeloNota = TModeloNota(qBound(0, Indice("CmbBox_ModeloNota"), int(ModNt_Todos)));
    const int lStatus = Indice("CmbBox_Status");
    // With 10 statuses, for instance, indexes 0 to 9 pass as they are, while 10 ("Todas") and -1
    // (nothing selected) both become -1.
    FConsulta->FStatus = lStatus >= 0 && lStatus < NotaFiscalTextos::Status().size() ? lStatus : -1;
    // Index 0 gives "S", 1 gives "E", and 2 or -1 an empty text.
    FConsulta->FEntradaSaida = QStringList{S("S"), S("E")}.value(Indice("CmbBox_EntradaSaida"));
    FConsulta->FPorEntradaSaida = Indice("CmbBox_TipoData") == 1;
    FConsulta->FOrdem = TNotaFiscalOrdem(qMax(0, Indice("CmbBox_Ordem")));
    const QDate lIni = QDate::fromString(TextoDe(Controle(S("Ed_DataInicial"))), S("dd/MM/yyyy"));
    const QDate lFim = QDate::fromString(TextoDe(Controle(S("Ed_DataFinal"))), S("dd/MM/yyyy"));
    // The period counts only as a pair. If one of the dates is blank or cannot be read, neither
    // bound is assigned.
    if (lIni.isValid() && lFim.isValid()) {
        FConsulta->FPeriodoInicial = QDateToDateTime(lIni);
        FConsulta->FPeriodoFinal = QDateToDateTime(lFim);
    }
    try {
        TfCad_CadastroPadrao::Pesquisar();
    } catch (...) {
        // A search that fails must not leave its filters in the query: MostrarGravada and
        // GetNotaFiscal set only FId before opening it, and would inherit the rest. The error
        // still goes on to the caller.
        FConsulta->LimpaFiltro();
        throw;
    }
}

// Puts the combos on the entries that filter least. Called when the screen is built and again by
// LimparPesquisa, so both start from the same state.
void TfMov_NotaFiscal::ListasDaPesquisaNoPadrao()
{
    for (const char *n : {"CmbBox_TipoData", "CmbBox_ModeloNota"})
        Controle<QComboBox>(S(n))->setCurrentIndex(0);
    // "Todas"/"Todos": the last entries.
    for (const char *n : {"CmbBox_Status", "CmbBox_UfCliente", "CmbBox_EntradaSaida"}) {
        auto *c = Controle<QComboBox>(S(n));
        // Taken from the count because the lists vary in length. Pesquisar translates each of
        // these last positions to no filter.
        c->setCurrentIndex(c->count() - 1);
    }
    auto *lOrdem = Controle<QComboBox>(S("CmbBox_Ordem"));
    // findText gives -1 when the text is missing; qMax then falls back to the first order instead
    // of leaving the combo without a selection.
    lOrdem->setCurrentIndex(qMax(0, lOrdem->findText(S("ID"))));
}

void TfMov_NotaFiscal::LimparPesquisa()
{
    // The default search period, the filters empty, the lists on their defaults, ordered by ID.
    const auto [lInicial, lFinal] =
        TPZ_Date::PeriodoPesquisaPadrao(SysCfgGeralPadrao().PesquisaDataPadrao, QDate::currentDate());
    // PeriodoPesquisaPadrao returns both ends already as text, so they go into the edits without
    // formatting.
    Controle<QLineEdit>(S("Ed_DataInicial"))->setText(lInicial);
    Controle<QLineEdit>(S("Ed_DataFinal"))->setText(lFinal);
    for (const char *n : {"BtnEd_Empresa", "BtnEd_ForCli", "BtnEd_TipoPedido", "Ed_CFop", "Ed_NroNota", "Ed_NroPedido",
                          "Ed_ID", "BtEd_CidadeCadastro", "BtEd_Produto", "Ed_SeuNroPedido", "Ed_Serie"})
        Controle<QLineEdit>(S(n))->clear();
    // The names beside the code filters are separate labels. Without this they would go on showing
    // the last company, partner, order type, city or product next to an empty code.
    for (const char *n : {"Lbl_Empresa", "Lbl_ForCli", "Lbl_TipoPedido", "Lbl_CidadeCadastro", "Lbl_Produto"})
        Controle<QLabel>(S(n))->clear();
    // The controls are reset before the base does its own clearing, and the focus is set at the
    // end so that nothing done by the base moves it away.
    ListasDaPesquisaNoPadrao();
    TfCad_CadastroPadrao::LimparPesquisa();
    // The company filter is typed again first.
    TPZ_Interface::SetFocus(Controle(S("BtnEd_Empresa")));
}

// Answers for the loaded invoice, not for the row selected in the list, so callers run LoadDados
// first. pProducao may be omitted. With no invoice loaded the result is false and *pProducao is
// not written, so the caller must initialise it, as Excluir does.
bool TfMov_NotaFiscal::PossuiNFe(bool *pProducao) const
{
    const qint32 lId = FMov_NtFiscal->DtSet()->IsEmpty() ? 0 : FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    if (lId == 0)
        return false;
    return NotaPossuiNFe(lId, pProducao);
}

// Asks how the new invoice will be made and starts that path. Dismissing the question starts
// nothing.
void TfMov_NotaFiscal::Novo()
{
    try {
        switch (TfOtr_ConsultaTipo::OperacaoNotaFiscal()) {
        case kDigitacaoManual: {
            // kCancelado and 0 tell NovaDigitada that nothing has been chosen yet, so it asks for
            // both the kind and the order type.
            quint8 lTipo = TfOtr_ConsultaTipo::kCancelado;
            qint32 lTipoPedido = 0;
            NovaDigitada(lTipo, lTipoPedido);
            break;
        }
        case kImportarPedido: ImportarDoPedido(); break;
        case kImportarEcf: ImportarDoEcf(); break;
        case kImportarXml: ImportarDoXml(); break;
        default: break;
        }
    } catch (...) {
        // A path can fail before or after the invoice entered edit, so the edit is cancelled only
        // if there is one. The form goes back to viewing in either case, and the error is passed
        // on to be shown.
        if (EmEdicao())
            FMov_NtFiscal->Cancelar();
        HabilitaForm(false);
        throw;
    }
}

void TfMov_NotaFiscal::ImportarDoXml()
{
    const auto &lImportar = TPortaNotaFiscal::Instancia().ImportarXml;
    // The import is a function slot filled elsewhere. Calling it while empty would fail with an
    // unclear error, so the operator gets a message instead.
    if (!lImportar)
        throw TExceptionRecursoNaoDisponivel(S("Esta importação ainda não está disponível."));
    const qint32 lNota = lImportar(0, 0, QString(), QString(), true);
    // 0 means that no invoice came out of the import; the screen then stays as it was.
    if (lNota == 0)
        return;
    MostrarPrincipal();
    GetNotaFiscal(lNota);
}

// Asks for the kind of order among those an invoice may have, or only the sale kinds if
// pSomenteVenda is true. Dismissing the question returns kCancelado, which callers must test
// before using the result as a kind.
quint8 TfMov_NotaFiscal::EscolherTipo(bool pSomenteVenda)
{
    const QList<TTipoPedidoTipo> lTipos = TiposDePedidoDaNota(pSomenteVenda);
    return TfOtr_ConsultaTipo::TipoDePedidoTipo(lTipos);
}

qint32 TfMov_NotaFiscal::EscolherTipoPedido(quint8 pTipo)
{
    // A kind with a single order type needs no question. The lookup opens only when that call
    // returns 0, and leaving the lookup without a choice also gives 0, which raises. The caller
    // therefore never receives 0.
    qint32 r = TipoPedidoUnicoDoTipo(pTipo);
    if (r == 0)
        r = TPZ_Consulta::TipoPedido(QList<TTipoPedidoTipo>{TTipoPedidoTipo(pTipo)}, QString(), false);
    if (r == 0)
        throw TExceptionValidacao(S("Por favor selecione o tipo de pedido!"));
    return r;
}

// Starts an empty invoice in edit. Both parameters go in and out: what the caller already knows is
// not asked again, so the imports pass the kind and order type they found, while Novo passes
// neither. The answers given here are written back.
void TfMov_NotaFiscal::NovaDigitada(quint8 &pTipo, qint32 &pTipoPedido)
{
    if (pTipo == TfOtr_ConsultaTipo::kCancelado)
        pTipo = EscolherTipo(false);
    // Still cancelled after the question: the operator gave up, and the loaded invoice stays
    // untouched because nothing has been cleared yet.
    if (pTipo == TfOtr_ConsultaTipo::kCancelado)
        return;
    // An automatic return is made on its own screen; a manual one is typed here.
    if ((pTipo == TpPedTp_DevCompra || pTipo == TpPedTp_DevVenda) &&
        TfOtr_ConsultaTipo::DigitacaoTipo() == TpDg_Automatico) {
        // Purchase returns and sale returns have different screens, opened through the form
        // registry by name.
        const char *lTela =
            pTipo == TpPedTp_DevCompra ? "TfImp_NotaFiscalCompraDevolucao" : "TfMov_DevolucaoVendaPropria";
        // Set back to cancelled so the caller can tell that no invoice was started on this screen.
        pTipo = TfOtr_ConsultaTipo::kCancelado;
        TRegistroFormularios::Mostrar(S(lTela));
        return;
    }
    if (pTipoPedido == 0)
        pTipoPedido = EscolherTipoPedido(pTipo);
    // Clears the previous invoice with its receivables and details before the new one is inserted,
    // so that nothing of the old one stays on the other pages.
    LoadDados(0);
    FMov_NtFiscal->Incluir();
    Variant lTipoPedido(pTipoPedido);
    // The order type is set before the form enters edit, so the header opens with it already
    // filled in.
    TPZ_Interface::SetValue(FMov_NtFiscal->Campo(S("FK_TIPO_PEDIDO")), lTipoPedido);
    HabilitaForm(true);
    // Must follow HabilitaForm(true), which brings the first page to the front. A typed invoice
    // starts on the items page.
    if (auto *p = Controle<TPageControl>(S("PgCtrl_TabSht_Principal")))
        p->setCurrentWidget(Controle(S("TbSht_Itens")));
}

// Bills an existing sale order. Only the plain sale kind has an order lookup; another choice
// becomes a typed invoice through NovaDigitada. When the order type has no order to bill, a typed
// invoice is started as well, with the kind and type already chosen.
void TfMov_NotaFiscal::ImportarDoPedido()
{
    quint8 lTipo = EscolherTipo(true);
    qint32 lTipoPedido = 0;
    qint32 lPedido = 0;
    if (lTipo == TpPedTp_Venda) {
        lTipoPedido = EscolherTipoPedido(lTipo);
        // For order type 12 in company 3 this gives "(TpPed.ID = 12) and (Ped.STATUS = 2) and
        // (Ped.FK_EMPRESA = 3)". The company part is absent when several companies are worked
        // together. ExistePedido and the lookup use the same text, so the lookup is not opened on
        // an empty list.
        const QString lFiltro = S("(TpPed.ID = %1) and (Ped.STATUS = 2)").arg(lTipoPedido) + FiltroEmpresaPedido();
        if (!ExistePedido(lTipo, lFiltro)) {
            // Nothing to bill: a typed invoice of that kind, and no order for the conversion.
            NovaDigitada(lTipo, lTipoPedido);
            return;
        }
        const Variant v = TPZ_Consulta::Pedido(S("Importar do pedido:"), lFiltro, true, S("ID"));
        // Leaving the lookup without a choice gives an empty Variant, turned into order 0, for
        // which ImportarPedidoGerarNota does nothing.
        lPedido = Vazio(v) ? 0 : v.AsInteger();
        // Checked before the conversion, while there is still no invoice to undo. No result is
        // read here, so a refusal can only arrive as an exception, which Novo handles.
        ImportarPedidoVerificaProcesso(lPedido, lTipo);
    } else {
        NovaDigitada(lTipo, lTipoPedido);
        return;
    }
    ImportarPedidoGerarNota(lPedido, lTipo);
}

// Returns a condition that starts with " and", so it can only be appended to a filter that already
// has one.
QString TfMov_NotaFiscal::FiltroEmpresaPedido()
{
    // A missing configuration counts as a single company, the stricter choice: the operator then
    // sees only orders of the own company.
    if (!GSysCfg() || !GSysCfg()->Geral()->MultiEmpresa)
        return S(" and (Ped.FK_EMPRESA = %1)").arg(DadosGerais->EmpresaID());
    return QString();
}

bool TfMov_NotaFiscal::ExistePedido(quint8 pTipo, const QString &pFiltro)
{
    return ExistePedidoDoTipo(pTipo, pFiltro);
}

void TfMov_NotaFiscal::ImportarDoEcf()
{
    // Fixed to the sale kind, but held in a variable because NovaDigitada takes it by reference.
    quint8 lTipo = TpPedTp_Venda;
    // The cash register's order type, else the first sale type.
    qint32 lTipoPedido = TipoPedidoDoCaixa();
    if (lTipoPedido == 0)
        throw TExceptionValidacao(S("Por favor selecione o tipo de pedido!"));
    // Selects orders of that type with STATUS = 4 that carry both a fiscal printer and a coupon
    // number. An order lacking either was not issued by the cash register and is not offered here.
    const QString lFiltro = S("(TpPed.ID = %1) and (Ped.STATUS = 4)").arg(lTipoPedido) +
                            S(" and (Ped.FK_ECF_EQUIPAMENTO  is not null) ") + S(" and (Ped.ECF_CCF  is not null) ") +
                            FiltroEmpresaPedido();
    if (!ExistePedido(lTipo, lFiltro)) {
        // No coupon to import: a typed sale invoice is started with the cash register's order type
        // already set.
        NovaDigitada(lTipo, lTipoPedido);
        return;
    }
    // Unlike the order import, leaving this lookup without a choice raises an error instead of
    // ending quietly.
    const qint32 lPedido = TPZ_Consulta::PedidoCupom(S("Importar do ECF:"), lFiltro, true);
    if (lPedido == 0)
        throw TExceptionValidacao(S("É necessario selecionar um pedido para ser importado!"));
    ImportarPedidoGerarNota(lPedido, lTipo);
}

void TfMov_NotaFiscal::ImportarPedidoVerificaProcesso(qint32 pPedidoID, int pTipoPedido)
{
    // Requires the billing process step of the order before it may become an invoice.
    ExigirProcessoDeFaturamento(pPedidoID, pTipoPedido);
}

// Turns an order into invoices by one of two routes. A sale goes through TOtr_PedidoToNotaFiscal,
// which returns the ids of finished invoices, and the first is shown. Other kinds are copied into
// this screen's own invoice and item entities, where a single result stays open for the operator
// to complete and save.
void TfMov_NotaFiscal::ImportarPedidoGerarNota(qint32 pPedidoID, int pTipoPedido)
{
    // Never an order 0 to the conversion: the caller typed an invoice instead.
    if (pPedidoID == 0)
        return;
    if (pTipoPedido == TpPedTp_Venda) {
        MostrarPrincipal();
        // Created without an owner, so the unique_ptr is the only one to delete it, even if
        // Execute throws.
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(pPedidoID);
        c->UtilizaFretePorContaPedido = true;
        const QList<qint32> lNotas = c->Execute();
        // Without a new invoice there is nothing to load, and the one on screen stays.
        if (lNotas.isEmpty())
            return;
        GetNotaFiscal(lNotas.first());
        return;
    }
    TOtr_NotaFiscalImportaPedido i(this);
    // The import writes into the same entities the screen shows, which is why its result appears
    // here without a reload.
    i.Mov_NotaFiscal = FMov_NtFiscal;
    i.Mov_NotaFiscalItem = FMov_NtFiscalItem;
    i.Pedido = pPedidoID;
    i.Execute();
    // One invoice is left unsaved in edit, on the items page. If several were generated they
    // already have ids, so the form returns to viewing and the last one is loaded.
    if (!i.MultiplasNotasGeradas()) {
        HabilitaForm(true);
        if (auto *p = Controle<TPageControl>(S("PgCtrl_TabSht_Principal")))
            p->setCurrentWidget(Controle(S("TbSht_Itens")));
    } else if (!i.NotasGeradas().isEmpty()) {
        HabilitaForm(false);
        GetNotaFiscal(i.NotasGeradas().last());
    }
}

// Opens an invoice for changes. The row selected in the list comes before the invoice loaded on
// the typing page, which counts only when the list has no row. With neither the method ends
// quietly.
void TfMov_NotaFiscal::Editar()
{
    MostrarPrincipal();
    if (!ConsultaTemRegistro() && FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    const qint32 lId = ConsultaTemRegistro() ? IdDaConsulta() : FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    // Tested by id alone, before loading, so a refused fiscal coupon does not replace the invoice
    // on screen.
    if (ModeloDaNota(lId) == NFMod_Cupom_Fiscal)
        throw TExceptionValidacao(S("Não é possivel editar uma NF de Cupom Fiscal!"));
    // Reads the invoice again so that editing starts from what the database holds now, not from an
    // older copy. PossuiNFe below also needs it loaded.
    LoadDados(lId);
    // Blocks only invoices with EMISSAO_TIPO 0. An invoice issued by a third party (1, as Excluir
    // treats it) can be edited even with an NF-e, since that document is not the company's own.
    if (PossuiNFe() && FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger() == 0)
        throw TExceptionValidacao(S("Esta nota possui NF-e não é possivel altera-la!"));
    FMov_NtFiscal->Editar();
    HabilitaForm(true);
}

// Returns true if the date may stay: an empty date passes, and so does one less than 30 days from
// now in either direction. Beyond that the operator decides. A date 29 days back passes silently,
// while one 31 days back or ahead raises the question.
bool TfMov_NotaFiscal::DataConfirmada(const char *pCampo, const char *pRotulo)
{
    TField *f = FMov_NtFiscal->Campo(S(pCampo));
    if (f->IsNull())
        return true;
    // The database server's clock, so a workstation with a wrong date does not trigger or hide the
    // question. Date values count in days, hence the plain 30.0.
    const double lAgora = TBaseDadosPadrao::BD()->GetDateTime();
    const double lData = f->AsDateTime();
    if (lData < lAgora + 30.0 && lData > lAgora - 30.0)
        return true;
    const bool r = TPZ_Mensagem::Confirmacao(
        S(pRotulo) + S(" referente a mais de 30 dias da data atual!\rTem certeza que esta data esta correta?"), false);
    // The cursor goes to the date after either answer, so a "no" leaves the operator on the field
    // to correct.
    f->FocusControl();
    return r;
}

// Checks the invoice before the base saves it. Each refusal is an exception, so the first one
// stops the save with the invoice still in edit. TExceptionValidacao carries a message; Abortar is
// for cases where the operator has already seen one.
void TfMov_NotaFiscal::AntesDeGravar()
{
    // An item still open in the panel would not be part of what is saved, so the operator has to
    // decide about it first.
    if (EditandoItem())
        throw TExceptionValidacao(S("Por favor grave ou cancele o item primeiro !"));
    // Runs before the checks, so that they see the details as they will be saved, such as the two
    // addresses compared below.
    GravarDetalhesAbertos();
    // The second date is not asked about if the operator rejects the first, because || stops at
    // the first true condition.
    if (!DataConfirmada("DATA_HORA_EMISSAO", "Data de emissão") ||
        !DataConfirmada("DATA_HORA_SAIDA_ENTRADA", "Data de Entrada/Saida"))
        Abortar();
    VerificaFechamentoFiscal();
    const TField *e = FMov_NtFiscal->Campo(S("DATA_HORA_EMISSAO"));
    const TField *s = FMov_NtFiscal->Campo(S("DATA_HORA_SAIDA_ENTRADA"));
    // Compared only when both are filled in. Equal values pass; an issue date later than the
    // entry/exit date, even by the time of day, is refused with the cursor on the issue date.
    if (!e->IsNull() && !s->IsNull() && e->AsDateTime() > s->AsDateTime()) {
        FMov_NtFiscal->Campo(S("DATA_HORA_EMISSAO"))->FocusControl();
        throw TExceptionValidacao(S("Data de emissão invalida!"));
    }
    // Pickup and delivery address exclude each other: having one or none is accepted, having both
    // is refused.
    if (!FCobrancaLocalEntreg->DtSet()->IsEmpty() && !FEnderecoRetirada->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Você só pode preencher um dos endereços da aba \"Endereços\"!"));
    ValidarEstadoMT();
    if (!VerificaClienteAprovado())
        Abortar();
}

void TfMov_NotaFiscal::Gravar()
{
    try {
        // The base calls AntesDeGravar and DepoisDeGravar around the save. A refused customer
        // approval also ends here as EAbort, while validation and database errors are not caught
        // and reach the operator.
        TfCad_CadastroPadrao::Gravar();
    } catch (const EAbort &) {
        // The operator said no to a date: the invoice stays in edit, as typed.
    }
}

// Runs after a successful save. The receivables are offered last, because GerarFinanceiro opens
// the saved invoice for edit again and needs the id to be in the database. Its 0 says that there
// is no earlier account to replace.
void TfMov_NotaFiscal::DepoisDeGravar()
{
    const qint32 lId = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    FMov_NtFiscal->VerificarSequencia();
    MostrarGravada(lId);
    MostrarPrincipal();
    GerarFinanceiro(0);
}

void TfMov_NotaFiscal::MostrarGravada(qint32 pID)
{
    // The invoice read itself back on saving: only what hangs around it is read again.
    FConsulta->Fechar();
    // The list is reduced to the saved invoice, so a new one appears there even if it does not fit
    // the filters of the last search.
    FConsulta->FId = pID;
    FConsulta->Abrir();
    LoadFinanceiro(pID);
    CarregarDetalhes(pID);
}

void TfMov_NotaFiscal::Cancelar()
{
    // The open item is cancelled first, while the invoice it belongs to is still in edit.
    if (EditandoItem())
        FMov_NtFiscalItem->Cancelar();
    TfCad_CadastroPadrao::Cancelar();
}

// Deletes the invoice selected in the list; unlike Editar, it does not fall back to the loaded
// one. Invoices of third parties are removed by the port after a dialog with options, and the
// company's own by the entity after a plain question. The conditions are tested on a fresh load,
// before anything is asked.
void TfMov_NotaFiscal::Excluir()
{
    MostrarPrincipal();
    if (!ConsultaTemRegistro())
        return;
    const qint32 lId = IdDaConsulta();
    if (ModeloDaNota(lId) == NFMod_Cupom_Fiscal)
        throw TExceptionValidacao(S("Não é possivel excluir uma NF de Cupom Fiscal!"));
    LoadDados(lId);
    const int lEmissao = FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger();
    bool lProducao = false;
    const bool lNFe = PossuiNFe(&lProducao);
    // Only an own invoice whose NF-e is in production is blocked here. One sent to the test
    // environment passes this check.
    if (lNFe && lProducao && lEmissao == 0)
        throw TExceptionValidacao(S("Esta nota possui NF-e não é possivel exclui-la!"));
    // Without an NF-e, an own invoice can be deleted only while its status is NtSt_Aguardando. A
    // printed one is refused, because an NF-e could still be generated from it. The electronic
    // coupon model is exempt from this rule.
    if (!lNFe && FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger() != NFMod_Cupom_Fiscal_Eletronico &&
        lEmissao == 0 && FMov_NtFiscal->Campo(S("STATUS"))->AsInteger() != NtSt_Aguardando)
        throw TExceptionValidacao(S("Não é possivel excluir notas fiscais com status impresso, que podem gerar NFE!"));
    // Shared ending of both routes: the deleted invoice leaves the typing page, and the list is
    // closed so that its row cannot be opened again.
    const auto lVoltar = [this] {
        LoadDados(0);
        FConsulta->Fechar();
        MostrarConsulta();
    };
    // Third-party invoice. The dialog is used instead of the simple question because its two boxes
    // decide whether the order and the account are passed on to be deleted too.
    if (lEmissao == 1) {
        std::unique_ptr<TfOtr_Confirmacao> c(new TfOtr_Confirmacao(nullptr));
        c->SetCaption(S("Confirmação"));
        c->Lbl_Mensagem->SetCaption(S("Deseja realmente excluir a nota fiscal selecionada?"));
        // Any result other than 1 counts as no, including closing the window, and nothing is
        // deleted.
        if (c->ShowModal() != 1)
            return;
        TPortaNotaFiscal &lPorta = TPortaNotaFiscal::Instancia();
        if (!lPorta.ExcluirNota)
            throw TExceptionRecursoNaoDisponivel(S("A exclusão de notas de terceiros não está disponível."));
        try {
            lPorta.ExcluirNota(FMov_NtFiscal, c->chk_Pedido->isChecked(), c->chk_Conta->isChecked());
        } catch (...) {
            // Nothing was deleted: the invoice as the database still has it.
            LoadDados(lId);
            throw;
        }
        lVoltar();
        return;
    }
    if (!TPZ_Mensagem::Confirmacao(S("Deseja realmente excluir a nota fiscal selecionada?"), true))
        return;
    try {
        // The deletion happens in the entity first and reaches the database in SendToDB, where its
        // constraints can refuse it. Both calls are in the try for that reason.
        FMov_NtFiscal->Excluir();
        FMov_NtFiscal->SendToDB();
    } catch (const Exception &E) {
        // The entity no longer holds the invoice that the database refused to delete, so it is
        // loaded again before the error is reported.
        LoadDados(lId);
        // The driver reports only the constraint's name, so two known ones are recognised by the
        // text of the message and explained to the operator. The text must match the database
        // exactly; if a constraint is renamed, its original message is shown instead, like that of
        // any other error.
        if (E.Message().contains(S("violation of FOREIGN KEY constraint \"FK_NOTA_FISCAL_ITEM_LOTE_1\" on table "
                                   "\"NOTA_FISCAL_ITEM_LOTE\"")))
            throw TExceptionValidacao(
                S("Não é possível excluir a nota, pois existem produtos que possui número de lote já utilizados!"));
        if (E.Message().contains(S("violation of FOREIGN KEY constraint \"FK_MDFE_NFE_2\" on table \"MDFE_NFE\"")))
            throw TExceptionValidacao(
                S("Não é possível excluir a nota, pois ainda existem registros de MDF-e cadastrados com esta nota fiscal!"));
        throw;
    }
    lVoltar();
}

// Offers to generate the receivables of the loaded invoice. pOldID is the account being replaced,
// or 0 for a first generation. Returns false when no invoice is loaded, when the invoice may not
// have receivables or when the operator declines.
bool TfMov_NotaFiscal::GerarFinanceiro(qint32 pOldID)
{
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        return false;
    const qint32 lNota = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    // pOldID goes into this check because, when regenerating, the invoice still has the account
    // that is about to be replaced.
    if (!NotaPodeGerarFinanceiro(lNota, pOldID, FMov_NtFiscal->Campo(S("FK_PEDIDO"))->AsInteger()))
        return false;
    if (!TPZ_Mensagem::Confirmacao(S("Deseja gerar Duplicatas(Contas a Receber) para esta Nota ?"), true))
        return false;
    TPortaNotaFiscal &lPorta = TPortaNotaFiscal::Instancia();
    if (!lPorta.GerarFinanceiro)
        throw TExceptionRecursoNaoDisponivel(S("A geração de duplicatas não está disponível."));
    bool lGerou = false;
    try {
        // The invoice is put in edit because the generator receives it and may change it. It is
        // then saved with the entity's own Gravar, not the screen's, whose DepoisDeGravar would
        // call this method again.
        FMov_NtFiscal->Editar();
        lGerou = lPorta.GerarFinanceiro(FMov_NtFiscal);
        FMov_NtFiscal->Gravar();
        FMov_NtFiscal->SendToDB();
    } catch (...) {
        // After a failure the half-done edit is dropped and the invoice read again, so the screen
        // shows what the database holds and not what the generator had begun.
        if (EmEdicao())
            FMov_NtFiscal->Cancelar();
        LoadDados(lNota);
        throw;
    }
    // When an account is being replaced the reload is left to RegerarDuplicatas, which does it
    // after the old account is gone; loading here would show both sets of instalments.
    if (pOldID == 0)
        LoadFinanceiro(lNota);
    if (lGerou)
        TPZ_Mensagem::Aviso(S("Duplicatas geradas com sucesso!"));
    // An optional notification: if nobody has filled the slot it is skipped without an error,
    // unlike the generation itself.
    if (lGerou && lPorta.FinanceiroGravado)
        lPorta.FinanceiroGravado(FMov_NtFiscal);
    return true;
}

// Generates the receivables again for a saved invoice. With no instalments it is a first
// generation. Otherwise the new account is made first and the old one deleted afterwards, so a
// refusal or failure in between leaves the old receivables in place.
void TfMov_NotaFiscal::RegerarDuplicatas()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty() || EmEdicao())
        return;
    auto *d = FCnsContaParcela->DtSet();
    if (!d->Active() || d->IsEmpty()) {
        GerarFinanceiro(0);
        return;
    }
    // One settled instalment is enough to refuse, since replacing the account would discard the
    // payment recorded on it.
    if (FCnsContaParcela->PossuiPaga())
        throw TExceptionValidacao(S("Não é possível regerar pois já existem parcelas pagas!"));
    // The account of the last instalment is the one replaced.
    const qint32 lConta = d->ValueAt(d->RecordCount() - 1, d->FieldByName(S("CONTA_ID"))->Index()).AsInteger();
    if (GerarFinanceiro(lConta)) {
        TPortaNotaFiscal &lPorta = TPortaNotaFiscal::Instancia();
        if (!lPorta.ExcluirContaSubstituida)
            throw TExceptionRecursoNaoDisponivel(S("A geração de duplicatas não está disponível."));
        try {
            lPorta.ExcluirContaSubstituida(FMov_NtFiscal, lConta);
        } catch (...) {
            // The old account could not be deleted, so the list is read again to show the
            // instalments as they really are, and the error goes on.
            LoadFinanceiro(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
            throw;
        }
        LoadFinanceiro(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
    }
}

// Splits an invoice into several. Here the loaded invoice comes before the list's row, the reverse
// of Editar. While an invoice is in edit, or when neither source has one, nothing happens.
void TfMov_NotaFiscal::DividirNota()
{
    if (EmEdicao())
        return;
    const bool lCarregada = !FMov_NtFiscal->DtSet()->IsEmpty();
    const qint32 lId = lCarregada ? FMov_NtFiscal->Campo(S("ID"))->AsInteger()
                                  : (ConsultaTemRegistro() ? IdDaConsulta() : 0);
    if (lId == 0)
        return;
    // Asked before the splitting object is created, so an invoice that cannot be split ends here
    // unchanged.
    if (!NotaDivisivel(lId))
        return;
    std::unique_ptr<TOtr_NotaFiscalDivisao> d(TBase::Create<TOtr_NotaFiscalDivisao>(nullptr));
    // An import invoice splits by its additions, any other by a number of items.
    const QList<qint32> lNovas = TOtr_NotaFiscalDivisao::AdicoesDistintas(lId) > 0 ? d->ExecuteImportacaoAntiDumping(lId)
                                                                                  : d->Execute(lId);
    // No new invoice means the split was not carried out, so neither the page nor the list needs
    // to be read again.
    if (lNovas.isEmpty())
        return;
    // The typing page shows the invoice with its items left; the list shows the new invoices too.
    if (lCarregada)
        LoadDados(lId);
    else
        Pesquisar();
}
