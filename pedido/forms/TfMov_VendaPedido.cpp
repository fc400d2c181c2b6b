/*
 * Runs the sales order screen: a filtered list of orders and quotes, the page that edits one with
 * its items, and the actions on it such as settling, invoicing, copying, printing and cancelling.
 * The filters are copied into FConsulta, the row chosen there is loaded by CarregaPedido into
 * FPedido and FPedidoItem, and the actions check and change that loaded copy. After a change the
 * order is read again or the list is reopened, so the screen shows what was stored. BotoesDaLinha
 * and AtualizarImprimir keep the buttons in step with the current row. FTabelaPreco remembers the
 * price table the order was last loaded or accepted with, which decides whether a change of table
 * offers a recalculation.
 */
#include "pedido/forms/TfMov_VendaPedido.h"

#include "TPortaImpressaoLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "Auxiliares.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "TAbsDataBase.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TBaseDadosPadrao.h"
#include "TControl.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_Consulta.h"
#include "login/bPZ_ControleUsuario.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "if_Progress.h"
#include "consulta/TTextosChave.h"
#include "pedido/TCns_PedidoLeituras.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/uTOtr_LimiteDeVenda.h"
#include "pedido/uTMov_OrcamentoToPedido.h"
#include "pedido/uTOtr_RecalculoPedido.h"
#include "pedido/TOtr_PedidoFaturar.h"
#include "pedido/TPortaImpressaoPedido.h"
#include "pedido/TPortaPedidoExcluir.h"
#include "pedido/uT_Pedido.h"
#include "pedido/uTOtr_CopiaPedido.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TImpressaoModeloVenda.h"
#include "enums/TImpressaoOrcamentoModeloTipo.h"
#include "enums/TUsuarioTipo.h"

namespace {

TItensTela Status(TBaseSistema *)
{
    QStringList l{S("Todos")};
    l << PedidoTextos::Status();
    return ItensDeTextos(l);
}
// Pesquisar reads index 1 as the exit date and anything else as the issue date, so the order of
// these two texts matters.
TItensTela Periodos(TBaseSistema *)
{
    return ItensDeTextos({S("Data de Emissão"), S("Data de Saida")});
}
// Quotes are listed as well: "Gerar Pedido" works on a quote's row.
TItensTela Tipos(TBaseSistema *)
{
    // Index 1 is what Pesquisar turns into the quote kind; the other position means sale.
    return ItensDeTextos({S("Venda"), S("Orçamento")});
}
// Pesquisar casts the chosen index straight to TFiltroPesq, so these texts must stay in the order
// of that enum's values.
TItensTela Ordens(TBaseSistema *)
{
    return ItensDeTextos({S("Data de Emissão"), S("Data de Saida"), S("ID"), S("Nro. Pedido"), S("Empresa"), S("Cliente")});
}
// The list rows take their colours from these swatches: statuses 0 and 1 the first.
TItensTela Legenda(TBaseSistema *)
{
    return {{S("#FFFFFF"), S("Aguardando")}, {S("#C0C0C0"), S("Baixado")}, {S("#FF9F9F"), S("Cancelado")},
            {S("#A6CAF0"), S("Faturado")}};
}
// Maps a status to a position in Legenda. Statuses 0 and 1 share swatch 0 and later ones move down
// by one: status 2 gives 1 and status 4 gives 3, the last colour.
int SwatchDoStatus(int pStatus)
{
    return pStatus <= 1 ? 0 : pStatus - 1;
}

// Columns of the items grid, which is read-only; an item is changed through the edits of
// Pn_Modelo1, bound to the same "Itens" source.
constexpr TColunaTela kItens[] = {
    {.Campo = "SEQUENCIA", .Titulo = "Seq.", .Largura = 40},
    {.Campo = "LKP_CODIGO_BARRA", .Titulo = "Codigo", .Largura = 110},
    {.Campo = "LKP_REFERENCIA", .Titulo = "Referencia", .Largura = 80},
    {.Campo = "LKP_PRODUTO", .Titulo = "Produto", .Largura = 220},
    {.Campo = "QUANTIDADE", .Titulo = "Qtde.", .Largura = 60},
    {.Campo = "VALOR_UNITARIO", .Titulo = "Vlr.Unitario", .Largura = 80},
    {.Campo = "VALOR_TOTAL", .Titulo = "Total Item", .Largura = 80},
    {.Campo = "PERCENTUAL_DESCONTO", .Titulo = " % Desc.", .Largura = 60},
    {.Campo = "VALOR_DESCONTO", .Titulo = "Vl. Desc.", .Largura = 70},
    {.Campo = "PERCENTUAL_ACRESCIMO", .Titulo = "% Acresc.", .Largura = 60},
    {.Campo = "VALOR_ACRESCIMO", .Titulo = "Vl. Acres", .Largura = 70},
    {.Campo = "PERCENTUAL_IPI", .Titulo = "% IPI", .Largura = 50},
    {.Campo = "VALOR_IPI", .Titulo = "Vl. IPI", .Largura = 60},
    {.Campo = "VALOR_TOTAL_LIQUIDO", .Titulo = "Total Geral", .Largura = 80},
    {.Campo = "VALOR_UNITARIO_LIQUIDO", .Titulo = "Total Geral Unitario", .Largura = 110},
    {.Campo = "FRETE_VALOR", .Titulo = "Vlr. Frete", .Largura = 70},
    {.Campo = "SEGURO_VALOR", .Titulo = "Vlr. Seguro", .Largura = 70},
};

// The names here are keys. The methods below find controls by Nome, Pagina places a control inside
// another one, Pesquisa must match a lookup declared in the constructor, and Fonte "Itens" binds a
// control to the item instead of the order header. Renaming an entry means changing those strings
// too, which the compiler does not check.
constexpr TControleTela kControles[] = {
    // The command panel's own actions.
    {.Nome = "MnBtn_Baixar", .Caption = "Baixar Pedido", .Tipo = TTipoControle::Botao},
    {.Nome = "MnBtn_Gerar", .Caption = "Gerar Pedido", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Faturar", .Caption = "Gerar Nt. Fiscal", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_CancelarBaixa", .Caption = "Cancelar Baixa", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Imprimir", .Caption = "Imprimir", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Copiar", .Caption = "Copiar", .Tipo = TTipoControle::Botao},
    // "Consulta": the filters, the legend; the base's search line and grid follow.
    {.Nome = "GrpBox_Filtros", .Caption = "Pesquisa", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Consulta"},
    {.Nome = "Ed_ID", .Caption = "ID ", .Tipo = TTipoControle::Numero, .Tamanho = 10, .Pagina = "GrpBox_Filtros"},
    {.Nome = "Ed_Nro_Pedido", .Caption = "Cod. Pedido ", .Tamanho = 20, .Caixa = ecUpperCase, .Pagina = "GrpBox_Filtros",
     .MesmaLinha = true},
    {.Nome = "Ed_Seu_Nro_Pedido", .Caption = "Seu Nro. Pedido ", .Tamanho = 20, .Pagina = "GrpBox_Filtros",
     .MesmaLinha = true},
    {.Nome = "Ed_NroNota", .Caption = "Nro. Nota ", .Tipo = TTipoControle::Numero, .Tamanho = 10,
     .Pagina = "GrpBox_Filtros", .MesmaLinha = true},
    {.Nome = "BtnEd_Cadastro", .Caption = "Cliente ", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 10,
     .Pagina = "GrpBox_Filtros", .Pesquisa = "Cliente"},
    {.Nome = "Lbl_CadastroRazao", .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "GrpBox_Filtros",
     .MesmaLinha = true},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa ", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 10,
     .Pagina = "GrpBox_Filtros", .MesmaLinha = true, .Pesquisa = "Empresa"},
    {.Nome = "Lbl_Empresa", .Tipo = TTipoControle::Rotulo, .Tamanho = 30, .Pagina = "GrpBox_Filtros", .MesmaLinha = true},
    {.Nome = "CmbBox_Periodo", .Caption = "Periodo ", .Tipo = TTipoControle::Combo, .Pagina = "GrpBox_Filtros",
     .Itens = Periodos},
    {.Nome = "MskEd_DtIni", .Tipo = TTipoControle::Data, .Pagina = "GrpBox_Filtros", .MesmaLinha = true},
    {.Nome = "MskEd_DtFim", .Caption = "a", .Tipo = TTipoControle::Data, .Pagina = "GrpBox_Filtros", .MesmaLinha = true},
    {.Nome = "CmbBox_Status", .Caption = "Status  ", .Tipo = TTipoControle::Combo, .Pagina = "GrpBox_Filtros",
     .MesmaLinha = true, .Itens = Status},
    {.Nome = "CmbBox_TipoPedido", .Caption = "Tipo  ", .Tipo = TTipoControle::Combo, .Pagina = "GrpBox_Filtros",
     .MesmaLinha = true, .Itens = Tipos},
    {.Nome = "CmbBox_Ordem", .Caption = "Ordem ", .Tipo = TTipoControle::Combo, .Pagina = "GrpBox_Filtros",
     .Itens = Ordens},
    {.Nome = "Ed_Valor", .Caption = "Total Pedido ", .Tipo = TTipoControle::Moeda, .Tamanho = 14,
     .Pagina = "GrpBox_Filtros", .MesmaLinha = true},
    {.Nome = "BtnEd_SituacaoPedido", .Caption = "Situação ", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 10,
     .Pagina = "GrpBox_Filtros", .MesmaLinha = true, .Pesquisa = "SituacaoFiltro"},
    {.Nome = "Lbl_SituacaoPedido", .Tipo = TTipoControle::Rotulo, .Tamanho = 30, .Pagina = "GrpBox_Filtros",
     .MesmaLinha = true},
    {.Nome = "Lgd_Status", .Caption = "Status", .Tipo = TTipoControle::Legenda, .Pagina = "TabSht_Consulta",
     .Itens = Legenda},
    // "Dados": the header.
    {.Nome = "PnDados", .Tipo = TTipoControle::Grupo},
    {.Nome = "DBLbl_PedidoId", .Caption = "ID", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10,
     .Pagina = "PnDados"},
    {.Nome = "DBLbl_NroPedido", .Caption = "Nro. Pedido ", .Campo = "NRO_PEDIDO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 12, .Pagina = "PnDados", .MesmaLinha = true},
    {.Nome = "DBLbl_Status", .Caption = "Status ", .Campo = "STATUS", .Tipo = TTipoControle::Rotulo, .Tamanho = 12,
     .Pagina = "PnDados", .MesmaLinha = true},
    {.Nome = "DBLbl_NroNota", .Caption = "Nro. Nota", .Campo = "LKP_NRO_NOTA", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 10, .Pagina = "PnDados", .MesmaLinha = true},
    {.Nome = "Btn_PedidoSituacao", .Caption = "Situação do Pedido", .Tipo = TTipoControle::Botao, .Pagina = "PnDados",
     .MesmaLinha = true},
    {.Nome = "DBEd_Empresa", .Caption = "Empresa", .Campo = "FK_EMPRESA", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 8, .Pagina = "PnDados", .Pesquisa = "Empresa", .NomeTexto = "DBLbl_Empresa", .CampoTexto = "LKP_EMPRESA"},
    {.Nome = "DBEd_Cliente", .Caption = "Cliente", .Campo = "FK_CADASTRO", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 8,
     .Pagina = "PnDados", .MesmaLinha = true, .Pesquisa = "Cliente", .NomeTexto = "DBLbl_Cliente",
     .CampoTexto = "LKP_CADASTRO"},
    {.Nome = "Btn_MaisInfo", .Caption = "Mais infor.", .Tipo = TTipoControle::Botao, .Pagina = "PnDados",
     .MesmaLinha = true},
    {.Nome = "DBEd_DataEmissao", .Caption = "Dta. Emissao ", .Campo = "DATA_EMISSAO", .Tipo = TTipoControle::Data,
     .Pagina = "PnDados", .SomenteLeitura = true},
    {.Nome = "DBEd_DataSaida", .Caption = "Dt. Saida ", .Campo = "DATA_SAIDA_ENTRADA", .Tipo = TTipoControle::Data,
     .Pagina = "PnDados", .MesmaLinha = true, .SomenteLeitura = true},
    {.Nome = "DBEd_SeuNroPedido", .Caption = " Seu Nro. Pedido", .Campo = "SEU_NRO_PEDIDO", .Tamanho = 20,
     .Pagina = "PnDados", .MesmaLinha = true},
    // "Itens": the panel that edits one item, its buttons, the items, the totals.
    {.Nome = "TabSht_Itens", .Caption = "Itens", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Dados", .Ordem = 1},
    {.Nome = "Pn_Modelo1", .Tipo = TTipoControle::PainelItens, .Pagina = "TabSht_Itens"},
    {.Nome = "DBBtnEd_ProdutoCodBarras", .Caption = "Cód. Barras", .Campo = "LKP_CODIGO_BARRA",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 16, .Fonte = "Itens", .Pagina = "Pn_Modelo1", .Pesquisa = "Produto"},
    {.Nome = "DBLbl_FKProduto", .Campo = "FK_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 8, .Fonte = "Itens",
     .Pagina = "Pn_Modelo1", .MesmaLinha = true},
    {.Nome = "DBLbl_LkpProduto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Fonte = "Itens",
     .Pagina = "Pn_Modelo1", .MesmaLinha = true},
    {.Nome = "DBEd_Quantidade", .Caption = "Quantidade", .Campo = "QUANTIDADE", .Tipo = TTipoControle::Moeda,
     .Tamanho = 10, .Fonte = "Itens", .Pagina = "Pn_Modelo1"},
    {.Nome = "DBEd_Valor", .Caption = "Valor", .Campo = "VALOR_UNITARIO", .Tipo = TTipoControle::Moeda, .Tamanho = 12,
     .Fonte = "Itens", .Pagina = "Pn_Modelo1", .MesmaLinha = true},
    {.Nome = "DBEd_PercIPI", .Caption = "% IPI ", .Campo = "PERCENTUAL_IPI", .Tipo = TTipoControle::Moeda, .Tamanho = 6,
     .Fonte = "Itens", .Pagina = "Pn_Modelo1", .MesmaLinha = true},
    {.Nome = "DBEd_PercDesc", .Caption = "% Desc ", .Campo = "PERCENTUAL_DESCONTO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 6, .Fonte = "Itens", .Pagina = "Pn_Modelo1"},
    {.Nome = "DBEd_VlDesc", .Caption = "Vl. Desc ", .Campo = "VALOR_DESCONTO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 10, .Fonte = "Itens", .Pagina = "Pn_Modelo1", .MesmaLinha = true},
    {.Nome = "DBEd_PercAcresc", .Caption = "% Acresc ", .Campo = "PERCENTUAL_ACRESCIMO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 6, .Fonte = "Itens", .Pagina = "Pn_Modelo1", .MesmaLinha = true},
    {.Nome = "DBEd_VlAcresc", .Caption = "Vl. Acresc", .Campo = "VALOR_ACRESCIMO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 10, .Fonte = "Itens", .Pagina = "Pn_Modelo1", .MesmaLinha = true},
    {.Nome = "DBLbl_SubstTribBase", .Caption = "Subst. Trib. Base", .Campo = "SUBS_TRIB_BASE",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 10, .Fonte = "Itens", .Pagina = "Pn_Modelo1"},
    {.Nome = "DBLbl_SubstTribValor", .Caption = "Subst. Trib. Valor", .Campo = "SUBS_TRIB_VALOR",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 10, .Fonte = "Itens", .Pagina = "Pn_Modelo1", .MesmaLinha = true},
    {.Nome = "Btn_GravarItem", .Caption = "Gravar [Ctrl+G]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Modelo1",
     .Tecla = Qt::CTRL | Qt::Key_G},
    {.Nome = "Btn_CancelarItem", .Caption = "Cancelar [Ctrl+L]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Modelo1",
     .Tecla = Qt::CTRL | Qt::Key_L},
    {.Nome = "Btn_NovoItem", .Caption = "Novo [Ctrl+N]", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Itens",
     .Tecla = Qt::CTRL | Qt::Key_N},
    {.Nome = "Btn_EditarItem", .Caption = "Editar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Itens"},
    {.Nome = "Btn_ExcluirItem", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Itens"},
    {.Nome = "DBGr_PedidoItens", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Itens", .Pagina = "TabSht_Itens",
     .Colunas = kItens, .SomenteLeitura = true},
    {.Nome = "PnStatusPedido", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Itens"},
    {.Nome = "DBLbl_TotalQuant", .Caption = " Total Quantidade", .Campo = "TOTAL_QUANTIDADE",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 10, .Pagina = "PnStatusPedido"},
    {.Nome = "DBLbl_TotalProdutos", .Caption = "  Total Produtos", .Campo = "TOTAL_PRODUTO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 12, .Pagina = "PnStatusPedido", .MesmaLinha = true},
    {.Nome = "DBEd_Total_Frete", .Caption = "  Total Frete", .Campo = "TOTAL_FRETE", .Tipo = TTipoControle::Moeda,
     .Tamanho = 10, .Pagina = "PnStatusPedido", .MesmaLinha = true},
    {.Nome = "DBEd_Total_Seguro", .Caption = "  Total Seguro", .Campo = "TOTAL_SEGURO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 10, .Pagina = "PnStatusPedido", .MesmaLinha = true},
    {.Nome = "DBEd_DescPercTotal", .Caption = "  Total Desconto", .Campo = "PERCENTUAL_DESCONTO_TOTAL",
     .Tipo = TTipoControle::Moeda, .Tamanho = 6, .Pagina = "PnStatusPedido"},
    {.Nome = "DBEd_DescTotal", .Campo = "TOTAL_DESCONTO", .Tipo = TTipoControle::Moeda, .Tamanho = 10,
     .Pagina = "PnStatusPedido", .MesmaLinha = true},
    {.Nome = "DBEd_AcrecPercTotal", .Caption = "  Total Acrescimo", .Campo = "PERCENTUAL_ACRESCIMO_TOTAL",
     .Tipo = TTipoControle::Moeda, .Tamanho = 6, .Pagina = "PnStatusPedido", .MesmaLinha = true},
    {.Nome = "DBEd_AcrecTotal", .Campo = "TOTAL_ACRESCIMO", .Tipo = TTipoControle::Moeda, .Tamanho = 10,
     .Pagina = "PnStatusPedido", .MesmaLinha = true},
    {.Nome = "DBLbl_TotalIPI", .Caption = "  Total IPI", .Campo = "TOTAL_IPI", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 10, .Pagina = "PnStatusPedido"},
    {.Nome = "DBLbl_TtSubstTribBase", .Caption = "Total Base S.T.", .Campo = "TOTAL_SUBS_TRIB_BASE",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 10, .Pagina = "PnStatusPedido", .MesmaLinha = true},
    {.Nome = "DBLbl_TtSubstTribValor", .Caption = "Total Valor S.T.", .Campo = "TOTAL_SUBS_TRIB_VALOR",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 10, .Pagina = "PnStatusPedido", .MesmaLinha = true},
    {.Nome = "DBLbl_PedidoTotal", .Caption = "  Total Pedido", .Campo = "TOTAL_PEDIDO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 12, .Pagina = "PnStatusPedido", .MesmaLinha = true},
    // "Outras Informacoes".
    {.Nome = "TabSht_Outros", .Caption = "Outras Informacoes", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Dados",
     .Ordem = 1},
    {.Nome = "DBEd_TipoPedido", .Caption = "Tipo Pedido", .Campo = "FK_TIPO_PEDIDO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 8, .Pagina = "TabSht_Outros", .Pesquisa = "TipoPedido", .NomeTexto = "DBLbl_TipoPedido",
     .CampoTexto = "LKP_TIPO_PEDIDO"},
    {.Nome = "DBBtnEd_TabelaPreco", .Caption = "Tabela de Preco", .Campo = "FK_TABELA_PRECO",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 8, .Pagina = "TabSht_Outros", .Pesquisa = "TabelaPreco",
     .NomeTexto = "DBLbl_TabelaDePreco", .CampoTexto = "LKP_TABELA_PRECO"},
    {.Nome = "DBEd_Especie", .Caption = "Especie", .Campo = "ESPECIE", .Tamanho = 20, .Pagina = "TabSht_Outros"},
    {.Nome = "DBEd_Quantidade_volume", .Caption = "Qtde/Volumes", .Campo = "QUANTIDADE_VOLUME",
     .Tipo = TTipoControle::Moeda, .Tamanho = 8, .Pagina = "TabSht_Outros", .MesmaLinha = true},
    {.Nome = "DBEd_DataEntrega", .Caption = "Dt. Entrega", .Campo = "DATA_PREVISAO", .Tipo = TTipoControle::Data,
     .Pagina = "TabSht_Outros"},
    {.Nome = "DBMm_Obs", .Caption = "  Observacao", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo, .Tamanho = 1000,
     .Pagina = "TabSht_Outros"},
    {.Nome = "DBMm_Obs_Fiscal", .Caption = "Observacao Fiscal", .Campo = "OBSERVACAO_FISCAL", .Tipo = TTipoControle::Memo,
     .Pagina = "TabSht_Outros"},
};

// Columns of the order list. The row logic also reads fields that are not shown here, such as
// LKP_TIPO_PEDIDO_TIPO, so the list's dataset carries more than this table.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "ID", .Largura = 60},
    {.Campo = "NRO_PEDIDO", .Titulo = "Nro. Pedido", .Largura = 80},
    {.Campo = "NRO_NOTA", .Titulo = "Nro. Nota", .Largura = 70},
    {.Campo = "LKP_CADASTRO_ID", .Titulo = "Cliente", .Largura = 60},
    {.Campo = "LKP_CADASTRO_RAZAO", .Titulo = "Razao Social", .Largura = 240},
    {.Campo = "DATA_EMISSAO", .Titulo = "Dt. Emissao", .Largura = 90},
    {.Campo = "DATA_SAIDA_ENTRADA", .Titulo = "Dt. Saida", .Largura = 90},
    {.Campo = "TOTAL_PEDIDO", .Titulo = "Total", .Largura = 90},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 80},
    {.Campo = "LKP_EMPRESA_ID", .Titulo = "Empresa", .Largura = 60},
    {.Campo = "SEU_NRO_PEDIDO", .Titulo = "Seu Nro Pedido", .Largura = 100},
};

const TDescricaoTela &Descricao()
{
    // Built on the first call and kept for the life of the program, so the reference returned to
    // the base constructor never dangles.
    static const TDescricaoTela d{
        .Caption = S("Pedido de Venda"),
        .NomeForm = S("fMov_VendaPedido"),
        .NomeGrade = S("DBGr_Pedidos"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"),
                                                                              QLatin1String("Pedido de Venda")),
        .Base = {.PaginaConsulta = {.Nome = "TabSht_Consulta"}, .PaginaPrincipal = {.Nome = "TabSht_Dados", .Caption = "Dados"}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

// Watches a control's focus-in, for the fields that move on by themselves.
class TAoEntrar : public QObject {
public:
    // The filter is made a child of the control it watches, so Qt deletes both together. That is
    // why the constructor of the screen can create these with new and keep no pointer.
    TAoEntrar(QWidget *pControle, std::function<void()> pAcao) : QObject(pControle), FAcao(std::move(pAcao))
    {
        pControle->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // FAcao is called without a test and must be callable, while FSair is optional and set
        // after construction by those who need the exit.
        if (e->type() == QEvent::FocusIn)
            FAcao();
        else if (e->type() == QEvent::FocusOut && FSair)
            FSair();
        // Returning false lets the control handle the focus event as usual; true would swallow it.
        return false;
    }
    std::function<void()> FSair;

private:
    std::function<void()> FAcao;
};

}  // namespace

// FPedido is the base's FCadastro under a second name, so the inherited save and cancel act on the
// same order the methods here use. The items object is created from it and holds the order's
// lines. The two member pointers tell the base which members of the query take a search by id and
// by text.
TfMov_VendaPedido::TfMov_VendaPedido(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_VendaPedido::FId, .PorTexto = &TCns_VendaPedido::FFiltroPadrao}),
      FPedido(FCadastro),
      FPedidoItem(TBase::Create<TMov_VendaPedidoItem>(FCadastro))
{
    // Both parameters are read once, when the screen is built, and decide below which item fields
    // are locked; a changed parameter takes effect on the next opening.
    FDigitaQuant = ParametroMarcado("PDV_DIGITA_QUANTIDADE");
    FDigitaValor = ParametroMarcado("PDV_DIGITA_VALOR");
    // The name must be the one used as Fonte in kControles.
    AdicionarFonte(S("Itens"), FPedidoItem);
    DefinirItens({
        .Entidade = FPedidoItem,
        .Novo = "Btn_NovoItem",
        .Editar = "Btn_EditarItem",
        .Excluir = "Btn_ExcluirItem",
        .Gravar = "Btn_GravarItem",
        .Cancelar = "Btn_CancelarItem",
        .Produto = "DBBtnEd_ProdutoCodBarras",
        .AntesDeIncluir =
            [this] {
                // An item needs a price table to get its price. Without one, the page holding that
                // field is brought to the front first, so the operator sees the field the refusal
                // is about.
                if (FPedido->Campo(S("FK_TABELA_PRECO"))->AsInteger() == 0) {
                    if (auto *p = Controle<TPageControl>(S("PgCtrl_TabSht_Dados")))
                        p->setCurrentWidget(Controle(S("TabSht_Outros")));
                    FPedido->RecusarItemSemTabelaPreco();
                }
            },
        // The totals are typed only while no item is open.
        .AoHabilitarBotoes =
            [this](bool pEditando) {
                // Two conditions have to hold: no item is being edited and the order itself is in
                // edit mode. Otherwise these edits would be open while just viewing an order.
                for (const char *n : {"DBEd_Total_Frete", "DBEd_Total_Seguro", "DBEd_DescPercTotal", "DBEd_DescTotal",
                                      "DBEd_AcrecPercTotal", "DBEd_AcrecTotal"})
                    Controle(S(n))->setEnabled(!pEditando && ModoEdicao());
            },
    });
    // Items typed here are judged against their product's minimum.
    FPedidoItem->SetTravaMinimoVendaAtivada(true);
    // An item refused as repeated leaves item editing.
    FPedidoItem->FOnItemRepetido = [this](TComponent *) { CancelarItem(); };
    // No default order type: the operator picks one of the sale types.
    FPedido->EscolherTipoPedido = [] {
        // A result of zero or less means no type was picked and becomes Null, so that 0 is not
        // taken for the key of a type.
        const qint32 lId = TPZ_Consulta::TipoPedido({TpPedTp_Venda}, QString(), true);
        return lId > 0 ? Variant(lId) : Variant::Null();
    };

    // These names are the ones the Pesquisa entries of kControles refer to. The lookups for the
    // order header and the filters are declared on the order, the product lookup on the items
    // object.
    auto &p = FCadastro->Pesquisas();
    p.Declarar(S("Empresa"), [] { return Variant(TPZ_Consulta::Empresa()); });
    p.Declarar(S("Cliente"), [] { return Variant(TPZ_Consulta::Cliente(QString(), true)); });
    // Offers situations of kinds 0 and 8 to the list's filter, whichever kind the list shows; 8 is
    // the kind BotoesDaLinha treats as a quote.
    p.Declarar(S("SituacaoFiltro"), [] {
        return Variant(TPZ_Consulta::PedidoSituacao(S("STATUS = 0 and TIPO_PEDIDO in (0, 8)")));
    });
    p.Declarar(S("TipoPedido"), [] {
        // Unlike EscolherTipoPedido, which offers sale types alone, the field on the page accepts
        // quote types as well.
        return Variant(TPZ_Consulta::TipoPedido({TpPedTp_Venda, TpPedTp_OrcamentoVenda}, QString(), false));
    });
    p.Declarar(S("TabelaPreco"), [] { return Variant(TPZ_Consulta::TabelaPreco(S("STATUS = 0"))); });
    // Table and company are read at the moment of the search, so the lookup follows what the
    // header holds now. The condition limits the products to those priced in the order's table.
    FPedidoItem->Pesquisas().Declarar(S("Produto"), [this]() -> Variant {
        const qint32 lTabela = FPedido->Campo(S("FK_TABELA_PRECO"))->AsInteger();
        const qint32 lEmpresa = FPedido->Campo(S("FK_EMPRESA"))->AsInteger();
        const QString lWhere = S("PR.STATUS = 0 and PR.TIPO not in (2, 3) and PP.FK_TABELA_PRECO = %1").arg(lTabela);
        // The setting picks the kind of product search: 1 and 3 use the barcode search, 0, 2 and 4
        // the stock search. Without a configuration it counts as 0.
        const int lSaldo = GSysCfg() ? int(GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar) : 0;
        if (lSaldo == 1 || lSaldo == 3) {
            if (lTabela == 0) {
                // The focus is moved before the throw, so the operator is already on the missing
                // field when the message closes.
                FPedido->Campo(S("FK_TABELA_PRECO"))->FocusControl();
                throw TExceptionValidacao(S("Por Favor Digite a Tabela Preço!"));
            }
            return Variant(TPZ_Consulta::ProdutoCodigoBarra(lTabela, lWhere, lEmpresa, false));
        }
        if (lSaldo == 0 || lSaldo == 2 || lSaldo == 4)
            return Variant(TPZ_Consulta::ProdutoEmpresaEstoque(lWhere, lEmpresa, lTabela));
        // A setting outside 0 to 4 opens no search and hands back an empty value.
        return Variant();
    });
    Vincular();

    Botao(S("MnBtn_Baixar"))->OnClick = [this](QObject *) { BaixarPedido(); };
    Botao(S("MnBtn_Gerar"))->OnClick = [this](QObject *) { GerarPedidoDoOrcamento(); };
    Botao(S("Btn_Faturar"))->OnClick = [this](QObject *) { GerarNotaFiscal(); };
    Botao(S("Btn_PedidoSituacao"))->OnClick = [this](QObject *) { SituacaoPedido(); };
    Botao(S("Btn_Copiar"))->OnClick = [this](QObject *) { Copiar(); };
    Botao(S("Btn_CancelarBaixa"))->OnClick = [this](QObject *) { CancelarBaixa(); };
    Botao(S("Btn_Imprimir"))->OnClick = [this](QObject *) { Imprimir(); };
    Botao(S("Btn_MaisInfo"))->OnClick = [this](QObject *) { MaisInformacoes(); };

    // The list's rows in the legend's colours, the selected one in bold.
    FConstrutor.PintarPelaLegenda(Grade, S("Lgd_Status"), [this](int pLinha) {
        // The value is read by row number, not from the current record, because the grid paints
        // rows that are not selected. A row without the field or with a negative index gets -1,
        // meaning no swatch.
        const TField *f = FConsulta->DtSet()->FindField(S("STATUS"));
        return f && pLinha >= 0 ? SwatchDoStatus(FConsulta->DtSet()->ValueAt(pLinha, f->Index()).AsInteger()) : -1;
    }, true);
    // Moving through the list changes which actions apply, so the buttons are worked out again on
    // each scroll.
    FConsulta->DtSet()->AddAfterScrollListener([this](TDataSet *) { BotoesDaLinha(); });

    // Filters show the name of the id typed.
    const auto Rotulo = [this](const char *pEdit, const char *pRotulo, QString (*pTexto)(const Variant &)) {
        // Typing 12 and leaving the filter puts the name found for id 12 in the label. Text that
        // is not a whole number just empties the label, and an id for which no name comes back is
        // removed from the edit as well.
        auto *e = Controle<QLineEdit>(S(pEdit));
        // Only leaving matters here, but the filter calls its entry action without checking it,
        // hence the empty one.
        auto *lFiltro = new TAoEntrar(e, [] {});
        lFiltro->FSair = [this, e, pRotulo, pTexto] {
            auto *l = Controle<QLabel>(S(pRotulo));
            bool lOk = false;
            // Only the success flag is of interest; the number itself is not used, as the lookup
            // gets the text.
            e->text().trimmed().toInt(&lOk);
            if (!lOk) {
                l->clear();
                return;
            }
            const QString lTexto = pTexto(Variant(e->text()));
            // With no name for the id, the edit is emptied so that the next search does not filter
            // by it unnoticed.
            if (lTexto.isEmpty())
                e->clear();
            l->setText(lTexto);
        };
    };
    Rotulo("BtnEd_Cadastro", "Lbl_CadastroRazao", &TextosChave::Cliente);
    Rotulo("BtnEd_Empresa", "Lbl_Empresa", &TextosChave::Empresa);
    Rotulo("BtnEd_SituacaoPedido", "Lbl_SituacaoPedido", &TextosChave::SituacaoPedido);

    // Entering these fields may pass the focus straight on, depending on the two parameters read
    // above.
    new TAoEntrar(Controle(S("DBEd_Quantidade")), [this] { QuantidadeEntrou(); });
    new TAoEntrar(Controle(S("DBEd_Valor")), [this] { ValorEntrou(); });
    // What the parameters keep from typing (the quantity is 1, the price the table's) is
    // read-only on the item, and looks it.
    if (!FDigitaQuant)
        ManterSomenteLeitura(Controle<QLineEdit>(S("DBEd_Quantidade")));
    if (!FDigitaValor)
        ManterSomenteLeitura(Controle<QLineEdit>(S("DBEd_Valor")));
    // This field needs both ends: entering notes the table in place, leaving checks the new one
    // and writes it to the order.
    auto *lTabela = new TAoEntrar(Controle(S("DBBtnEd_TabelaPreco")), [this] { PrecoTabelaEntrou(); });
    lTabela->FSair = [this] { PrecoTabelaSaiu(); };

    Ed_Consulta->setPlaceholderText(S("Razão social do cliente"));
    // The handler installed so far is saved before it is replaced, because Teclas forwards to it
    // the keys it does not use.
    FTeclasBase = OnKeyDown;
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { Teclas(Sender, Key, Shift); };
    resize(1100, 720);
}

// Handles Alt+G for saving and Alt+N for a new order. The same letters with Ctrl belong to the
// item buttons in kControles, so Alt and Ctrl separate order from item.
void TfMov_VendaPedido::Teclas(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Shift & Qt::AltModifier) {
        TButton *b = Key == Qt::Key_G ? Btn_Gravar : Key == Qt::Key_N ? Btn_Novo : nullptr;
        if (b) {
            // The shortcut goes through the button's own OnClick and respects its enabled state,
            // so it can do no more than a click could.
            if (b->isEnabled())
                DispararEvento(b->OnClick, b);
            // The key is consumed even when the button is disabled, otherwise it would travel on
            // to the base handler.
            Key = 0;
            return;
        }
    }
    FTeclasBase(Sender, Key, Shift);
}

// Loads one order together with its children. It also sets the price table baseline that
// PrecoTabelaSaiu compares with, taking 0 when no order was found, since there is no row to read
// from. Methods that replace the order without coming through here must set FTabelaPreco
// themselves, as Novo and Copiar do.
void TfMov_VendaPedido::CarregaPedido(qint32 pID)
{
    FPedido->LoadFromDBChildrens({Variant(pID)});
    FTabelaPreco = FPedido->DtSet()->IsEmpty() ? 0 : FPedido->Campo(S("FK_TABELA_PRECO"))->AsInteger();
    AtualizarSituacao();
}

void TfMov_VendaPedido::CarregarRegistro(qint32 pID)
{
    CarregaPedido(pID);
    // While editing, the print button is left as it is.
    if (!ModoEdicao())
        AtualizarImprimir();
}

void TfMov_VendaPedido::AtualizarSituacao()
{
    QString lDescricao;
    if (!FPedido->DtSet()->IsEmpty()) {
        const Variant lSituacao = FPedido->Campo(S("FK_PEDIDO_SITUACAO"))->AsVariant();
        // An empty situation and a 0 are both treated as none, and so is one without a text: the
        // button then shows its plain caption instead of a caption ending in a colon.
        if (!Vazio(lSituacao) && lSituacao.AsInteger() != 0)
            lDescricao = TextosChave::SituacaoPedido(lSituacao);
    }
    Botao(S("Btn_PedidoSituacao"))
        ->SetCaption(lDescricao.isEmpty() ? S("Situação do Pedido") : S("Situação do Pedido: ") + lDescricao);
}

void TfMov_VendaPedido::HabilitaForm(bool pEdicao)
{
    // The base goes first because it switches the controls as a group; the lines after it are
    // exceptions and would be overwritten if they came earlier.
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    // Both act on the order shown, edited or not.
    Botao(S("Btn_PedidoSituacao"))->setEnabled(true);
    Botao(S("Btn_MaisInfo"))->setEnabled(true);
    // Without a configuration the system counts as single-company. The company can then be changed
    // neither on the order nor in the filter.
    const bool lMulti = GSysCfg() && GSysCfg()->Geral()->MultiEmpresa;
    Controle(S("DBEd_Empresa"))->setEnabled(pEdicao && lMulti);
    Controle(S("BtnEd_Empresa"))->setEnabled(lMulti);
    if (pEdicao) {
        if (auto *p = Controle<TPageControl>(S("PgCtrl_TabSht_Dados")))
            p->setCurrentIndex(0);
        // With a single company the company edit is disabled and could not take the focus, so
        // typing starts at the customer.
        TPZ_Interface::SetFocus(Controle(S(lMulti ? "DBEd_Empresa" : "DBEd_Cliente")));
    } else {
        // Leaving edit mode is when the row buttons must be worked out again, because
        // BotoesDaLinha does nothing during an edit.
        BotoesDaLinha();
        TPZ_Interface::SetFocus(Controle(S("Ed_Nro_Pedido")));
    }
}

namespace {

// Fixed models and text layouts are printed by the print-layout engine, which
// this installation does not have yet.
const char *const kSemImpressaoFixa = "Esta instalação ainda não imprime pedidos em modelo fixo ou layout texto.\r"
                                      "Selecione um relatório dinâmico nas configurações de impressão da empresa.";

// Why "Imprimir" cannot print the company's orders (or quotes) yet, or empty when it can:
// the print setting the company chose is one this installation does not print.
QString ImpressaoIndisponivel(qint32 pEmpresa, bool pOrcamento)
{
    // No company or no configuration gives no reason here, so the button stays enabled; Imprimir
    // makes its own check of the company and refuses with a message.
    TSysCfgEmpresa *e = GSysCfg() && pEmpresa > 0 ? GSysCfg()->Empresa(pEmpresa) : nullptr;
    if (!e)
        return QString();
    const TSysCfgEmpresaImpressao *i = e->Impressao();
    // The order of these tests mirrors Imprimir and has to stay the same there. A quote is judged
    // by its own setting when that is fixed or dynamic, and by the sale setting otherwise.
    if (pOrcamento && i->Orcamento.TipoImpressao == TImpOrcmntTp_Fixo)
        return TPortaImpressaoPedido::TemImprimirOrcamento() ? QString() : S(kSemImpressaoFixa);
    if (pOrcamento && i->Orcamento.TipoImpressao == TImpOrcmntTp_Dinamico)
        return QString();
    const TImpressaoModeloVenda t = i->Venda.TipoImpressao;
    if (t == TImpTpVnd_Layout)
        return TPortaImpressaoLayout::TemImprimirPedido() ? QString() : S(kSemImpressaoFixa);
    if (t == TImpTpVnd_MiniImpressora)
        return TPortaImpressaoLayout::TemImprimirPedidoMini() ? QString() : S(kSemImpressaoFixa);
    if (t == TImpTpVnd_Fixo)
        return TPortaImpressaoPedido::TemImprimirModelo() ? QString() : S(kSemImpressaoFixa);
    // What gets this far, the dynamic report included, needs none of the print ports tested above.
    return QString();
}

}  // namespace

void TfMov_VendaPedido::BotoesDaLinha()
{
    // In edit mode the buttons belong to HabilitaForm; a scroll of the list must not re-enable
    // actions during an edit.
    if (ModoEdicao())
        return;
    const bool lLinha = ConsultaTemRegistro();
    // FindField gives null when the dataset lacks the column, so a missing kind makes the row
    // count as a sale instead of failing.
    const TField *t = lLinha ? FConsulta->DtSet()->FindField(S("LKP_TIPO_PEDIDO_TIPO")) : nullptr;
    const bool lOrcamento = t && t->AsInteger() == 8;
    // With no row the status is -1, and lLinha keeps the three buttons disabled anyway.
    const int lStatus = lLinha ? FConsulta->DtSet()->FieldByName(S("STATUS"))->AsInteger() : -1;
    // A quote row enables "Gerar" alone. A sale enables "Baixar" while open and "Cancelar Baixa"
    // once settled; a cancelled or invoiced sale enables none of the three.
    Botao(S("MnBtn_Gerar"))->setEnabled(lLinha && lOrcamento);
    Botao(S("MnBtn_Baixar"))->setEnabled(lLinha && !lOrcamento && lStatus == PedSt_Aberto);
    Botao(S("Btn_CancelarBaixa"))->setEnabled(lLinha && !lOrcamento && lStatus == PedSt_Baixado);
    AtualizarImprimir();
}

void TfMov_VendaPedido::AtualizarImprimir()
{
    // The order the button prints: the one on the page, else the list's row, else none yet.
    const bool lPagina = PrincipalVisivel() && !FPedido->DtSet()->IsEmpty();
    // The casts bring both datasets to one pointer type, which the conditional expression needs.
    const TDataSet *d = lPagina                 ? static_cast<const TDataSet *>(FPedido->DtSet())
                        : ConsultaTemRegistro() ? static_cast<const TDataSet *>(FConsulta->DtSet())
                                                : nullptr;
    // Either dataset may lack a field or there may be no order at all. The company then falls back
    // to the default one of the configuration, or 0 without a configuration, and the order counts
    // as a sale.
    const TField *e = d ? d->FindField(S("FK_EMPRESA")) : nullptr;
    const TField *t = d ? d->FindField(S("LKP_TIPO_PEDIDO_TIPO")) : nullptr;
    const qint32 lEmpresa = e ? e->AsInteger() : (GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0);
    // Until the fixed order printouts exist, the button says so instead of failing when pressed.
    const QString lMotivo = ImpressaoIndisponivel(lEmpresa, t && t->AsInteger() == TpPedTp_OrcamentoVenda);
    Botao(S("Btn_Imprimir"))->setEnabled(lMotivo.isEmpty());
    // The text breaks its lines with a carriage return, as the message boxes here take it; a
    // tooltip needs a newline instead.
    Botao(S("Btn_Imprimir"))->setToolTip(QString(lMotivo).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

// The default company is filled in after the base has shown the form, and the focus is set last so
// that it ends on the order number.
void TfMov_VendaPedido::DoShow()
{
    TfCad_CadastroPadrao::DoShow();
    PesquisaEmpresaPadrao();
    TPZ_Interface::SetFocus(Controle(S("Ed_Nro_Pedido")));
}

void TfMov_VendaPedido::PesquisaEmpresaPadrao()
{
    // With no default company the filter is left alone, which means a search over all that is
    // typed there, or nothing.
    const qint32 lEmpresa = GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
    if (lEmpresa == 0)
        return;
    Controle<QLineEdit>(S("BtnEd_Empresa"))->setText(QString::number(lEmpresa));
    Controle<QLabel>(S("Lbl_Empresa"))->setText(TextosChave::Empresa(Variant(lEmpresa)));
}

// Copies the whole filter panel into the query object and lets the base run the search. Members
// are assigned even when their edit is empty, so a filter used before does not linger after its
// edit was cleared.
void TfMov_VendaPedido::Pesquisar()
{
    // Empty text and text that is not a number both become 0.
    const auto Numero = [this](const char *n) { return TextoDe(Controle(S(n))).trimmed().toInt(); };
    FConsulta->FId = Numero("Ed_ID");
    FConsulta->FEmpresaId = Numero("BtnEd_Empresa");
    FConsulta->FCadastroId = Numero("BtnEd_Cadastro");
    FConsulta->FSituPedido = Numero("BtnEd_SituacaoPedido");
    FConsulta->FNroNota = Numero("Ed_NroNota");
    FConsulta->FNroPedido = TextoDe(Controle(S("Ed_Nro_Pedido"))).trimmed();
    FConsulta->FSeuNroPedido = TextoDe(Controle(S("Ed_Seu_Nro_Pedido"))).trimmed();
    FConsulta->FTotalPedido = TextoDe(Controle(S("Ed_Valor"))).trimmed();
    const int lStatus = Controle<QComboBox>(S("CmbBox_Status"))->currentIndex();
    FConsulta->FStatusFiltrar = lStatus > 0;
    FConsulta->FStatus = lStatus - 1;
    FConsulta->FPeriodo =
        Controle<QComboBox>(S("CmbBox_Periodo"))->currentIndex() == 1 ? PedPer_EntradaSaida : PedPer_Emissao;
    // The period is handed over when both dates are complete and valid; a single date does not
    // make a range.
    const QDate lIni = QDate::fromString(TextoDe(Controle(S("MskEd_DtIni"))), S("dd/MM/yyyy"));
    const QDate lFim = QDate::fromString(TextoDe(Controle(S("MskEd_DtFim"))), S("dd/MM/yyyy"));
    if (lIni.isValid() && lFim.isValid()) {
        FConsulta->FPeriodoInicial = QDateToDateTime(lIni);
        FConsulta->FPeriodoFinal = QDateToDateTime(lFim);
    }
    FConsulta->FTipoPedTipo =
        Controle<QComboBox>(S("CmbBox_TipoPedido"))->currentIndex() == 1 ? TpPedTp_OrcamentoVenda : TpPedTp_Venda;
    // A combo with nothing selected has index -1, which qMax turns into the first order.
    FConsulta->FOrdem = TFiltroPesq(qMax(0, Controle<QComboBox>(S("CmbBox_Ordem"))->currentIndex()));
    FConsulta->FFiltraClienteVenda = true;
    // The base search can refuse the filters by throwing, which is why it runs inside a try while
    // the assignments above do not.
    try {
        TfCad_CadastroPadrao::Pesquisar();
    } catch (...) {
        // A refused filter leaves nothing of itself for the next search.
        FConsulta->LimpaFiltro();
        // The exception goes on, so the operator still sees why the search was refused.
        throw;
    }
    BotoesDaLinha();
}

void TfMov_VendaPedido::LimparPesquisa()
{
    for (const char *n : {"BtnEd_Cadastro", "BtnEd_SituacaoPedido", "Ed_ID", "Ed_Nro_Pedido", "Ed_Seu_Nro_Pedido",
                          "Ed_NroNota", "Ed_Valor", "MskEd_DtIni", "MskEd_DtFim"})
        if (auto *e = Controle<QLineEdit>(S(n)))
            e->clear();
    for (const char *n : {"Lbl_CadastroRazao", "Lbl_SituacaoPedido"})
        Controle<QLabel>(S(n))->clear();
    for (const char *n : {"CmbBox_Status", "CmbBox_Periodo", "CmbBox_TipoPedido", "CmbBox_Ordem"})
        Controle<QComboBox>(S(n))->setCurrentIndex(0);
    // The company edit is not among those cleared above. With several companies it returns to the
    // default one; with a single company it is locked and keeps the value DoShow gave it.
    if (GSysCfg() && GSysCfg()->Geral()->MultiEmpresa)
        PesquisaEmpresaPadrao();
    // The screen's own edits are emptied before the base clears its part, and the buttons follow
    // at the end, when the list has reached its final state.
    TfCad_CadastroPadrao::LimparPesquisa();
    BotoesDaLinha();
    TPZ_Interface::SetFocus(Controle(S("Ed_Nro_Pedido")));
}

// Reopens the list on a single order. The kind is passed along because the query works with one
// kind at a time, so a caller must give the kind of that very order: DepoisDeGravar passes the
// saved one, which may be a quote.
void TfMov_VendaPedido::AbrirSoEste(qint32 pID, int pTipo)
{
    // The query is closed while its filter members change and opened again with the new ones.
    FConsulta->Fechar();
    FConsulta->FId = pID;
    FConsulta->FTipoPedTipo = pTipo;
    FConsulta->Abrir();
    BotoesDaLinha();
}

void TfMov_VendaPedido::Novo()
{
    // Loading key 0 takes the order shown before off the page, with its items, before the new row
    // is added.
    CarregaPedido(0);
    FPedido->Incluir();
    HabilitaForm(true);
    // Read again after Incluir, because the baseline CarregaPedido noted belongs to the moment
    // before the new row existed.
    FTabelaPreco = FPedido->Campo(S("FK_TABELA_PRECO"))->AsInteger();
}

void TfMov_VendaPedido::Editar()
{
    if (!ConsultaTemRegistro())
        return;
    // The order is read fresh before its status is judged, since the row in the list may be older
    // than what is stored.
    CarregaPedido(IdDaConsulta());
    const int lStatus = FPedido->Campo(S("STATUS"))->AsInteger();
    if (lStatus == PedSt_Baixado || lStatus == PedSt_Cancelado || lStatus == PedSt_Faturado)
        throw TExceptionValidacao(S("Você não pode editar ou alterar este pedido"));
    // Being typed elsewhere has its own message: unlike the statuses above, it tells the operator
    // that the order is in use and not finished.
    if (lStatus == PedSt_Digitacao)
        throw TExceptionValidacao(S("Este pedido não pode ser editado pois atualmente está em digitação !"));
    FPedido->Editar();
    HabilitaForm(true);
}

void TfMov_VendaPedido::Gravar()
{
    // An item in progress is not yet part of the order and its totals, so saving waits until it is
    // saved or cancelled. The enabled button and the item's state are both tested, and either one
    // is enough to refuse.
    if (Botao(S("Btn_GravarItem"))->isEnabled() || EditandoItem())
        throw TExceptionValidacao(S("Por favor grave ou cancele o item primeiro !"));
    TfCad_CadastroPadrao::Gravar();
}

void TfMov_VendaPedido::DepoisDeGravar()
{
    // Id and kind are taken before the order is loaded again, while the saved row is still the
    // current one.
    const qint32 lId = FPedido->Campo(S("ID"))->AsInteger();
    const int lTipo = FPedido->Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsInteger();
    CarregaPedido(lId);
    // The list shows the order just saved, a quote too.
    AbrirSoEste(lId, lTipo);
}

void TfMov_VendaPedido::Cancelar()
{
    // The item has to be closed first here too, so that cancelling the order does not pull the row
    // from under an open item edit.
    if (EditandoItem())
        throw TExceptionValidacao(S("Por favor grave ou cancele o item primeiro !"));
    TfCad_CadastroPadrao::Cancelar();
}

// When the quantity may not be typed, entering the field sets it to 1 and moves on: to the price
// if that may be typed, otherwise straight to the item's save button. With both parameters off, an
// operator goes from the product to saving without a stop.
void TfMov_VendaPedido::QuantidadeEntrou()
{
    if (FDigitaQuant || !EditandoItem())
        return;
    FPedidoItem->Campo(S("QUANTIDADE"))->SetAsFloat(1);
    TPZ_Interface::SetFocus(FDigitaValor ? Controle(S("DBEd_Valor")) : Botao(S("Btn_GravarItem")));
}

void TfMov_VendaPedido::ValorEntrou()
{
    // The price then comes from the table, so the focus moves on to the save button. Outside item
    // editing the field behaves as usual.
    if (!FDigitaValor && EditandoItem())
        TPZ_Interface::SetFocus(Botao(S("Btn_GravarItem")));
}

void TfMov_VendaPedido::PrecoTabelaEntrou()
{
    // Notes the table shown on entry, for the comparison on leaving. Text that is not a number
    // keeps the value noted before.
    bool lOk = false;
    const qint32 v = TextoDe(Controle(S("DBBtnEd_TabelaPreco"))).trimmed().toInt(&lOk);
    if (lOk)
        FTabelaDigitada = v;
}

void TfMov_VendaPedido::PrecoTabelaSaiu()
{
    // Outside edit mode leaving the field has no effect, so simply tabbing through a displayed
    // order never raises a message.
    if (!ModoEdicao())
        return;
    auto *e = Controle(S("DBBtnEd_TabelaPreco"));
    const qint32 lTabela = TextoDe(e).trimmed().toInt();
    // Empty text, text that is not a number and a typed 0 all end here as 0. The focus returns to
    // the field before the refusal.
    if (lTabela == 0) {
        TPZ_Interface::SetFocus(e);
        throw TExceptionValidacao(S("Por Favor Selecione uma Tabela de Preço Válida!"));
    }
    TField *f = FPedido->Campo(S("FK_TABELA_PRECO"));
    if (!TPZ_ControleUsuario::Permissao(Modulo_FuncTrocaTabelaPreco) && f->AsInteger() != FTabelaDigitada
        && FTabelaDigitada != 0) {
        f->SetAsInteger(FTabelaDigitada);
        throw TExceptionValidacao(S("Você não tem permissão para trocar de tabela!"));
    }
    FTabelaDigitada = lTabela;
    if (!TabelaPrecoAtiva(Variant(lTabela)))
        throw TExceptionValidacao(S("Tabela de preço inativa!"));
    // The edit hands its text to the field after this exit: the typed table is the order's.
    {
        // A field can be written only while its dataset is in edit or insert state, so the order
        // is opened for editing if it is not already.
        if (FPedido->DtSet()->State() != dsEdit && FPedido->DtSet()->State() != dsInsert)
            FPedido->Editar();
        f->SetAsInteger(lTabela);
        const int lStatus = FPedido->Campo(S("STATUS"))->AsInteger();
        // The question comes last in the condition, so it appears only when a recalculation makes
        // sense: there are items, the table is a different one and the status is 0 or 1. An order
        // loaded with table 3 and two items asks when 5 is typed, but not when 3 is typed again.
        // Answering no keeps the new table on the order and runs no recalculation.
        if (!FPedidoItem->DtSet()->IsEmpty() && lTabela != FTabelaPreco && (lStatus == 0 || lStatus == 1) &&
            TPortaMensagem::Perguntar(S("Deseja recalcular todo o pedido com esta tabela de preço?"), false))
            TOtr_RecalculoPedido::GetIntance(this)->Recalcular(FPedido, FPedidoItem, lTabela, false, false);
    }
    // The accepted table becomes the new baseline, whatever the answer was, so leaving the field
    // again does not repeat the question.
    FTabelaPreco = f->AsInteger();
    // Adding an item is the next step after choosing the table, but an unusable button cannot take
    // the focus.
    if (QWidget *w = Controle(S("Btn_NovoItem")); w && w->isEnabled() && w->isVisible())
        w->setFocus();
}

void TfMov_VendaPedido::GerarPedidoDoOrcamento()
{
    if (!ConsultaTemRegistro())
        return;
    try {
        // The quote is loaded with its items first, because ExecuteTotal works on these two
        // objects and not on the list's row.
        MostrarPrincipal();
        CarregaPedido(IdDaConsulta());
        TOrcamentoToPedido::ExecuteTotal(FPedido, FPedidoItem);
        MostrarConsulta();
        // Clearing the filters also puts the kind back to sale, so the search that follows lists
        // sales instead of the quotes the operator came from.
        LimparPesquisa();
        Pesquisar();
    } catch (const EAbort &) {
        // An EAbort is a silent cancellation and passes unchanged. This handler has to stand
        // before the general one, which would turn it into a visible message.
        throw;
    } catch (const Exception &e) {
        // Other errors are raised again as a validation message with the same text.
        throw TExceptionValidacao(e.Message());
    }
}

void TfMov_VendaPedido::BaixarPedido()
{
    if (!ConsultaTemRegistro())
        return;
    MostrarPrincipal();
    // The page is shown before the question, so the operator confirms with the order in view.
    if (!TPZ_Mensagem::Confirmacao(S("Deseja realmente baixar este Pedido ?"), true))
        return;
    const qint32 lId = IdDaConsulta();
    // Read again after the confirmation, so that the checks below judge the stored order and not
    // what the page held while the question was open.
    CarregaPedido(lId);
    // An order without a payment term passes; one that names a term needs it to be active.
    const Variant lPrazo = FPedido->Campo(S("FK_FATURA_PRAZO"))->AsVariant();
    if (!Vazio(lPrazo)
        && !FaturaPrazoAtivo(lPrazo))
        throw TExceptionValidacao(
            S("A Forma de pagamento do pedido se encontra inativa!\rNão foi possível gerar as contas!"));
    // Without the permission the order is not changed, and the method goes on to show it in the
    // list.
    if (TPZ_ControleUsuario::Permissao(Modulo_FuncBaixarPedido)) {
        if (FPedidoItem->DtSet()->IsEmpty())
            throw TExceptionValidacao(S("Inclua pelo menos um produto para dar baixa no pedido!"));
        if (FPedido->Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsInteger() != TpPedTp_Venda)
            throw TExceptionValidacao(S("Somente Pedidos de Venda podem ser Baixados !"));
        // PermiteVenda is an optional hook: when it is not set, no credit limit is applied. It
        // gets the customer and the order total.
        if (RegrasVenda().PermiteVenda
            && !RegrasVenda().PermiteVenda(FPedido->Campo(S("FK_CADASTRO"))->AsInteger(),
                                           int(FPedido->Campo(S("TOTAL_PEDIDO"))->AsFloat()), TCtCrLcl_Venda)) {
            // Picks the wording only, since the limit has already been exceeded: it can be counted
            // for a group of companies or for the customer.
            if (TOtr_LimiteDeVenda::LimitePorGrupo())
                throw TExceptionValidacao(
                    S("Este pedido não pode ser baixado, pois excede o limite de vendas do Grupo de Empresa !"));
            throw TExceptionValidacao(S("Este pedido não pode ser baixado, pois excede o limite de vendas do Cliente !"));
        }
        // The button is enabled for open rows alone, but the list may be out of date, so the
        // freshly loaded status is tested as well.
        if (FPedido->Campo(S("STATUS"))->AsInteger() != PedSt_Aberto)
            throw TExceptionValidacao(S("Somente pedidos Abertos podem ser Baixados!"));
        try {
            FPedido->Editar();
            FPedido->Campo(S("STATUS"))->SetAsInteger(PedSt_Baixado);
            // The exit date is asked of the database object, not of this computer's clock.
            FPedido->Campo(S("DATA_SAIDA_ENTRADA"))->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
            FPedido->Gravar();
        } catch (...) {
            // The failure may have come before or after the row was posted, so the edit is
            // cancelled only if it is still open. Loading the order again then takes the settled
            // status off the page.
            if (FPedido->DtSet()->State() == dsEdit)
                FPedido->Cancelar();
            CarregaPedido(lId);
            throw;
        }
        FPedido->SendToDB();
        CarregaPedido(lId);
    }
    // Both are switched off at once; AbrirSoEste then works out the buttons for the row it lists.
    Botao(S("MnBtn_Baixar"))->setEnabled(false);
    Botao(S("MnBtn_Gerar"))->setEnabled(false);
    MostrarConsulta();
    AbrirSoEste(lId, TpPedTp_Venda);
}

// The window paints the step without taking input: a second click on the screen
// waits until the billing is over, so it cannot start another.
void TfMov_VendaPedido::PassoFaturamento(Tf_Progress *pProgresso, int pPasso)
{
    pProgresso->Janela()->SetMensagem(S("Gerando Nota Fiscal (%1 de 3)").arg(pPasso));
    // The progress window is reached through an interface, so the cast finds out whether it is a
    // widget. repaint draws immediately, where update would wait for the event loop that the
    // billing keeps busy.
    if (auto *w = dynamic_cast<QWidget *>(pProgresso->Janela()))
        w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfMov_VendaPedido::GerarNotaFiscal()
{
    // PassoFaturamento processes events in the middle of the work, so this method could be entered
    // again; the flag turns a second call away.
    if (FFaturando)
        return;
    FFaturando = true;
    // Closes and deletes the progress window and releases the flag on every way out, the early
    // return and the exceptions included. Without it a refused billing would leave the button dead
    // until the screen is reopened.
    struct TFim {
        TfMov_VendaPedido *t;
        Tf_Progress *p;
        ~TFim()
        {
            p->Close();
            delete p;
            t->FFaturando = false;
        }
    } lFim{this, new Tf_Progress(nullptr)};
    Tf_Progress *lProgresso = lFim.p;
    lProgresso->SetTitulo(S("Pedido de Venda"));
    lProgresso->SetButtonCancelar(false);
    lProgresso->Janela()->Mostrar();
    PassoFaturamento(lProgresso, 0);
    // Asked before an order is loaded or changed; the guard above cleans up if it throws.
    TOtr_PedidoFaturar::ExigirPermissao();
    if (!ConsultaTemRegistro())
        return;
    MostrarPrincipal();
    const qint32 lId = IdDaConsulta();
    // The order is loaded only when the page does not already show the one selected in the list.
    if (FPedido->DtSet()->IsEmpty() || FPedido->Campo(S("ID"))->AsInteger() != lId)
        CarregaPedido(lId);
    qint32 lNota = 0;
    try {
        TOtr_PedidoFaturar f(FPedido);
        f.OnPasso = [this, lProgresso](int pPasso) { PassoFaturamento(lProgresso, pPasso); };
        lNota = f.Execute();
    } catch (...) {
        // The billing works on FPedido itself, so after a failure the order is read again and the
        // page shows the stored state, not a half-made one.
        CarregaPedido(lId);
        throw;
    }
    // Billing changes the order, so it is loaded again before the invoice opens.
    CarregaPedido(lId);
    // The invoice opens on the invoice screen, known here by its class name only.
    if (lNota != 0)
        TPZ_Interface::OpenFormSetLink(S("TfMov_NotaFiscal"), lNota, Variant());
}

void TfMov_VendaPedido::SituacaoPedido()
{
    if (!TPZ_ControleUsuario::Permissao(Modulo_FuncPermiteAltSituacaoPed)) {
        TPZ_Mensagem::Aviso(S("ACESSO RESTRITO!!!"));
        return;
    }
    if (FPedido->DtSet()->IsEmpty())
        return;
    // The choices depend on the order's kind and status. For a quote of kind 8 with status 1 the
    // condition reads TIPO_PEDIDO = 8 and STATUS_PEDIDO in (5, 1); situations recorded with 5 are
    // offered whatever the status.
    const qint32 lSituacao = TPZ_Consulta::PedidoSituacao(
        S("STATUS = 0 and TIPO_PEDIDO = %1 and STATUS_PEDIDO in (5, %2)")
            .arg(FPedido->Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsInteger())
            .arg(FPedido->Campo(S("STATUS"))->AsInteger()));
    // A 0 means nothing was chosen. Picking the situation the order already has writes nothing
    // either.
    if (lSituacao != 0 && lSituacao != FPedido->Campo(S("FK_PEDIDO_SITUACAO"))->AsInteger()) {
        // An order already being edited just gets the new value, which is stored or dropped with
        // the rest of that edit. Otherwise the order is opened, posted and sent to the database
        // right here.
        const bool lEditando = EmEdicao();
        if (!lEditando)
            FPedido->Editar();
        FPedido->Campo(S("FK_PEDIDO_SITUACAO"))->SetAsInteger(lSituacao);
        if (!lEditando) {
            FPedido->Gravar();
            FPedido->SendToDB();
        }
    }
    AtualizarSituacao();
}

void TfMov_VendaPedido::Copiar()
{
    // Copies the order on the page when the page is showing, and otherwise the row selected in the
    // list, which has to be loaded first.
    if (PrincipalVisivel()) {
        if (FPedido->DtSet()->IsEmpty())
            throw TExceptionValidacao(S("Nenhum pedido foi selecionado para ser copiado !"));
    } else {
        if (!ConsultaTemRegistro())
            throw TExceptionValidacao(S("Nenhum pedido foi selecionado para ser copiado !"));
        CarregaPedido(IdDaConsulta());
    }
    TOtr_CopiaPedido c;
    // The id is taken now because source and destination are the same objects: the copy replaces
    // the order loaded in them.
    c.FPedidoID = FPedido->Campo(S("ID"))->AsInteger();
    c.FMov_PedidoDestino = FPedido;
    c.FMov_ItemDestino = FPedidoItem;
    try {
        c.Executar(255);
        // The copy is a new order waiting to be saved, so the form goes into edit mode for the
        // operator to finish it.
        HabilitaForm(true);
    } catch (...) {
        // An abandoned copy leaves nothing behind: back to the list.
        if (EmEdicao())
            FPedido->Cancelar();
        HabilitaForm(false);
        // The caller still gets the error after the form is back in view mode.
        throw;
    }
    // The copy did not come through CarregaPedido, so the baseline is set here; otherwise leaving
    // the price table field could offer a needless recalculation.
    FTabelaPreco = FPedido->Campo(S("FK_TABELA_PRECO"))->AsInteger();
    AtualizarSituacao();
}

namespace {

// A known gap of this installation, said as such: no internal error to report.
[[noreturn]] void SemImpressaoFixa()
{
    throw TExceptionValidacao(S(kSemImpressaoFixa));
}

void ImprimirDinamico(qint32 pRelatorio, qint32 pPedido, const char *pSemModelo, const char *pTitulo)
{
    // No report chosen is reported with the caller's own text, since quotes and orders have
    // separate settings.
    if (pRelatorio == 0)
        throw TExceptionErroInterno(S(pSemModelo));
    TRel_VisualizadorDinamico::SetReportForm(pRelatorio, {Variant(pPedido), Variant(S("0"))}, S(pTitulo));
}

}  // namespace

// Finds the order to print, then follows the print settings of that order's company.
// AtualizarImprimir disables the button through the same port tests, which are repeated here
// because the settings may have changed since.
void TfMov_VendaPedido::Imprimir()
{
    qint32 lId = 0;
    if (!PrincipalVisivel()) {
        if (ConsultaTemRegistro()) {
            lId = IdDaConsulta();
            // From the list, only the header is loaded, without the items: the id, company and
            // order type are all this method reads.
            FPedido->LoadFromDB({Variant(lId)});
        }
    } else if (!FPedido->DtSet()->IsEmpty()) {
        lId = FPedido->Campo(S("ID"))->AsInteger();
    }
    // The second test covers a row that is still listed but was not found when loaded.
    if (lId == 0 || FPedido->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Não há nenhum registro para imprimir!"));
    // The settings come from the order's own company, which need not be the default one.
    TSysCfgEmpresa *lEmpresa = GSysCfg() ? GSysCfg()->Empresa(FPedido->Campo(S("FK_EMPRESA"))->AsInteger()) : nullptr;
    if (!lEmpresa)
        throw TExceptionValidacao(S("Não há nenhum registro para imprimir!"));
    TSysCfgEmpresaImpressao *lImpressao = lEmpresa->Impressao();
    // A quote follows its own setting if that is fixed or dynamic; with another value it leaves
    // this block and is printed by the sale settings below.
    if (TipoDoTipoPedido(FPedido->Campo(S("FK_TIPO_PEDIDO"))->AsVariant()) == TpPedTp_OrcamentoVenda) {
        const TSysCfgEmpresaImpressaoOrcamento &o = lImpressao->Orcamento;
        if (o.TipoImpressao == TImpOrcmntTp_Fixo) {
            // A missing model is reported ahead of a missing print port, so the operator first
            // learns what is not configured.
            if (o.Modelo == 0)
                throw TExceptionErroInterno(
                    S("Não há um modelo de Orçamento de vendas selecionado nas configurações da empresa!"));
            if (!TPortaImpressaoPedido::TemImprimirOrcamento())
                SemImpressaoFixa();
            TPortaImpressaoPedido::ImprimirOrcamento({lId}, o.Modelo, 0);
            return;
        }
        if (o.TipoImpressao == TImpOrcmntTp_Dinamico) {
            ImprimirDinamico(o.DinamicoID, lId,
                             "Não há um modelo dinâmico de Orçamento de vendas selecionado nas configurações da empresa!",
                             "Orçamento de Vendas");
            return;
        }
    }
    const TSysCfgEmpresaImpressaoVenda &v = lImpressao->Venda;
    // Each kind of printout has its own key in the settings, checked for 0 where one is needed,
    // and its own port to test before the call.
    switch (v.TipoImpressao) {
    case TImpTpVnd_Fixo:
        if (!TPortaImpressaoPedido::TemImprimirModelo())
            SemImpressaoFixa();
        TPortaImpressaoPedido::ImprimirModelo({lId}, 0, FPedido->Campo(S("FK_EMPRESA"))->AsInteger());
        return;
    case TImpTpVnd_Dinamico:
        ImprimirDinamico(v.DinamicoID, lId,
                         "Não há um modelo dinâmico de Pedido de vendas selecionado nas configurações da empresa!",
                         "Pedido de Vendas");
        return;
    case TImpTpVnd_Layout:
        if (v.LayoutID == 0)
            throw TExceptionErroInterno(S("Não há um layout de pedido de vendas selecionado nas configurações da empresa!"));
        if (!TPortaImpressaoLayout::TemImprimirPedido())
            SemImpressaoFixa();
        TPortaImpressaoLayout::ImprimirPedido(v.LayoutID, lId);
        return;
    case TImpTpVnd_MiniImpressora:
        if (v.LayoutMini == 0)
            throw TExceptionErroInterno(
                S("Não há um layout de mini impressora selecionado nas configurações da empresa!"));
        if (!TPortaImpressaoLayout::TemImprimirPedidoMini())
            SemImpressaoFixa();
        TPortaImpressaoLayout::ImprimirPedidoMini(v.LayoutMini, lId);
        return;
    }
}

void TfMov_VendaPedido::MaisInformacoes()
{
    // The customer comes from the page, so nothing happens from the list, nor on a new order whose
    // customer has not been chosen.
    const qint32 lCliente =
        PrincipalVisivel() && !FPedido->DtSet()->IsEmpty() ? FPedido->Campo(S("FK_CADASTRO"))->AsInteger() : 0;
    if (lCliente == 0)
        return;
    // Stands before the opening, so that a refusal keeps the customer's screen from being shown.
    ExigirClienteDoVendedor(lCliente);
    TPZ_Interface::OpenFormSetLink(S("TfCad_Cliente"), lCliente, Variant());
}

void TfMov_VendaPedido::GetPedido(qint32 pID)
{
    // An order being edited is not replaced; the call is dropped.
    if (EmEdicao())
        return;
    MostrarConsulta();
    // Opened as a sale, so this entry point is meant for sale ids. The list is narrowed to the
    // order before the page is shown, because the page follows the list's row.
    AbrirSoEste(pID, TpPedTp_Venda);
    MostrarPrincipal();
}

void TfMov_VendaPedido::GerarPedido(qint32 pIDCliente)
{
    // An edit in progress is saved, not dropped, before the new order starts.
    if (EmEdicao())
        FPedido->Gravar();
    FPedido->Incluir();
    HabilitaForm(true);
    // The customer is set after Incluir, since it belongs to the new row.
    FPedido->Campo(S("FK_CADASTRO"))->SetAsInteger(pIDCliente);
}

bool TfMov_VendaPedido::TemCaixa(qint32 pID)
{
    // Shared by CancelarBaixa and Excluir, which both refuse an order that went through the point
    // of sale.
    return PedidoPassouPeloCaixa(pID);
}

void TfMov_VendaPedido::CancelarBaixa()
{
    if (!ConsultaTemRegistro())
        return;
    // The page comes first because the checks below read FPedido and not the list's row.
    MostrarPrincipal();
    const qint32 lId = FPedido->Campo(S("ID"))->AsInteger();
    if (FPedido->Campo(S("STATUS"))->AsInteger() != PedSt_Baixado)
        throw TExceptionValidacao(S("Somente pedidos Baixados podem ter a baixa cancelada!"));
    if (TemCaixa(lId))
        throw TExceptionValidacao(
            S("Este pedido tem como origem o sistema PDV e não pode ter a baixa cancelada via ZELNAR NFE!"));
    // The permission is tested before the question, so a user without it is not asked; both
    // refusals leave the order as it was.
    if (!TPZ_ControleUsuario::Permissao(Modulo_FuncCancelarBaixaVenda)
        || !TPZ_Mensagem::Confirmacao(S("Tem certeza que deseja cancelar a baixa deste pedido?"), false))
        return;
    // Kept from before the reversal, because the list has to be reopened with the kind of this
    // order afterwards.
    const int lTipo = FPedido->Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsInteger();
    // The list shows this order again, whether or not the reversal went through.
    try {
        TPortaPedidoExcluir::Executar(lId, TPortaPedidoExcluir::CancelaBaixa);
    } catch (...) {
        // The list is restored before the error goes on, so the message appears over the order's
        // current state.
        MostrarConsulta();
        AbrirSoEste(lId, lTipo);
        throw;
    }
    MostrarConsulta();
    AbrirSoEste(lId, lTipo);
}

void TfMov_VendaPedido::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    // As in CancelarBaixa, the page is shown first because the decisions below depend on fields of
    // FPedido.
    MostrarPrincipal();
    const qint32 lId = FPedido->Campo(S("ID"))->AsInteger();
    const int lStatus = FPedido->Campo(S("STATUS"))->AsInteger();
    // The tests run from the order's state to its origin, and each one ends the method, so the
    // questions further down are asked only for an order that can still be removed or cancelled.
    if (lStatus == 0)
        throw TExceptionValidacao(S("Este pedido não pode ser cancelado pois atualmente está em digitação !"));
    if (lStatus == PedSt_Cancelado)
        throw TExceptionValidacao(S("Este pedido já está cancelado!"));
    if (TemCaixa(lId))
        throw TExceptionValidacao(S("Este pedido tem como origem o sistema PDV e não pode ser excluido !"));
    // Shared by both successful ends: the filters are cleared and the list comes back without the
    // order on the page.
    const auto lVoltar = [this] {
        LimparPesquisa();
        MostrarConsulta();
    };
    const int lOrigem = FPedido->Campo(S("ORIGEM"))->AsInteger();
    // Orders from the tablet or the online shop, origins 2 and 4, are never deleted here, only
    // cancelled. Declining raises an exception, so the caller does not take the step as done.
    if (lOrigem == 2 || lOrigem == 4) {
        if (!TPZ_Mensagem::Confirmacao(S("Este pedido tem como origem o Tablet ou E-Commerce!\rNão é possivel excluir, "
                                         "deseja cancelar o Pedido?"),
                                       true))
            throw TExceptionValidacao(S("Processo cancelado!"));
        TPortaPedidoExcluir::Executar(lId, TPortaPedidoExcluir::Cancelar);
        lVoltar();
        return;
    }
    // An existing invoice does not block the operation; it changes the question so that the
    // operator knows about it.
    const bool lTemNota = PedidoTemNotaFiscal(lId);
    const QString lPergunta = lTemNota ? S("Existe Nota Fiscal para este Pedido !\rTem certeza que deseja Excluir ?")
                                       : S("Deseja realmente excluir pedido de venda?");
    if (!TPZ_ControleUsuario::Permissao(Modulo_FuncExcluirPedidoVenda)) {
        TPZ_Mensagem::Aviso(S("ACESSO RESTRITO!!!"));
        return;
    }
    if (!TPZ_Mensagem::Confirmacao(lPergunta, false))
        return;
    // An open order is really deleted. One in a later state, such as settled or invoiced, is
    // cancelled instead and stays on record.
    TPortaPedidoExcluir::Executar(lId, lStatus == PedSt_Aberto ? TPortaPedidoExcluir::Excluir
                                                              : TPortaPedidoExcluir::Cancelar);
    lVoltar();
}
