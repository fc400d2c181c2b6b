/*
 * Drives the product screen: the search page, the product with its child grids, and the fiscal
 * tab. The tables below describe the controls; the constructor creates the child entities on
 * FCadastro, registers the sources, binds the screen and wires the events. A search fills
 * FConsulta, whose current row is the product that Editar and Excluir start from, and
 * CarregarRegistro brings a product and its fiscal rows to the screen. Novo, CopiarProduto and
 * Editar lead to edit mode, and AntesDeGravar posts the children and checks them, refusing by
 * exception. The fiscal frame is bound once, on first need, by VincularQuadroFiscal.
 */
#include "produto/forms/TfCad_Produto.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TDadosGerais.h"
#include "TBaseDadosPadrao.h"
#include "TDataSource.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "TPesquisasNomeadas.h"
#include "bPZ_Mensagem.h"
#include "if_Log.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "links/forms/ifCad_CadastroInfoSimplificado.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/uT_PesquisaIni.h"
#include "produto/TCad_Unidade.h"
#include "produto/TOtr_CopiaProduto.h"
#include "produto/TOtr_ProdutoReferencia.h"
#include "tributacao/TCad_TabelaPreco.h"
#include "produto/forms/TFrm_CadastroFiscal.h"
#include "produto/forms/TfOtr_ProdutoSimularImpostos.h"
#include "produto/TVerificacaoGtin.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"
#include "enums/TFiltraFornPrincipal.h"
#include "enums/TModuloConsulta.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TProdutoConsultaOrdem.h"
#include "enums/TProdutoEstoque.h"
#include "enums/TProdutoOrigem.h"
#include "enums/TStringFiltro.h"
#include "ListasComuns.h"

namespace {

// Each of these names serves twice in kControles, as the Nome of a container and as the Pagina of
// the controls inside it, and again in the code that looks the container up. The constants keep
// these uses equal.
constexpr const char *kSimples = "GrpBoxDin_PesquisaSimples";
constexpr const char *kAvancada = "GrpBoxDin_PesquisaAvancada";
constexpr const char *kOutrosFiltros = "GroupBoxDinamico1";
constexpr const char *kFornecedores = "TabSht_Fornecedores";
constexpr const char *kPrecos = "TabSht_Precos";
constexpr const char *kCodigosBarras = "TabSht_CodigoBarras";
constexpr const char *kConversoes = "TabSht_Conversoes";
constexpr const char *kEscala = "TabSht_IndicadorEscala";
constexpr const char *kFiscal = "TabSht_Fiscal";
constexpr const char *kEstoque = "TabSht_Estoque";
// The settings section that holds "PesquisaAvancada": LigarEventos writes it when a search box is
// opened and DoShow reads it back, so both must use the same section.
constexpr const char *kSecao = "CadProdutoNFE";

TItensTela Status(TBaseSistema *)
{
    return ItensNumerados(TextosAtivoInativo());
}

// The swatch of the GTIN legend for a barcode's STATUS: 1 to 4 in order, anything else invalid.
int SwatchDoStatus(const Variant &pStatus)
{
    // Null is read as 0, which falls outside 1 to 4 and so gives the last swatch. STATUS 2 gives
    // index 1, the NCM divergence; null, 0 or 7 gives index 4, the invalid GTIN.
    const int s = pStatus.IsNull() ? 0 : pStatus.AsInteger();
    return s >= 1 && s <= 4 ? s - 1 : 4;
}

// The legends beside the grids: the rows are painted from their swatches, so both agree.
TItensTela LegendaGtin(TBaseSistema *)
{
    // The position of each entry is the index SwatchDoStatus returns, so the five must keep this
    // order: moving one would paint barcodes in the colour of another verdict.
    return {{S("#FFFFFF"), S("GTIN Válido")},
            {S("#FFFF80"), S("GTIN com divergencia de NCM")},
            {S("#FF8000"), S("GTIN não cadastrado no CCG")},
            {S("#C8C8C8"), S("Fabricante não liberou os dados")},
            {S("#FF8080"), S("GTIN Inválido")}};
}

TItensTela LegendaPacote(TBaseSistema *)
{
    return {{S("#C0DCC0"), S("Cód. Pacote")}};
}

TItensTela LegendaFornecedor(TBaseSistema *)
{
    return {{S("#C0DCC0"), S("  Fornecedor Principal")}};
}

TItensTela Escalas(TBaseSistema *)
{
    return {{S("0"), S("S- Produzido em Escala Relevante")}, {S("1"), S("N- Produzido em Escala NÃO Relevante")}};
}

TItensTela Tipos(TBaseSistema *)
{
    TItensTela r;
    const QStringList &t = TCad_Produto::TextosTipo();
    // The value stored for a type is its position in TextosTipo, so a text inserted in the middle
    // of that list would change the meaning of the products already saved.
    for (int i = 0; i < t.size(); ++i)
        r.append({QString::number(i), t.at(i)});
    return r;
}

TItensTela StatusPesquisa(TBaseSistema *)
{
    return ItensNumerados(TextosAtivoInativoTodos());
}

// The goods types a product registers, as the type filter lists them (services, medicines,
// meals and the grade kinds have screens of their own).
TItensTela TiposPesquisa(TBaseSistema *)
{
    QStringList l{S("00 - Mercadoria para Revenda"), S("07 - Material de Uso e Consumo"), S("01 - Matéria Prima"),
                  S("02 - Embalagem"),   S("03 - Produto em Processo"),   S("04 - Produto Acabado"),
                  S("05 - Sub Produto"), S("06 - Produto Intermediário"), S("08 - Ativo Imobilizado"),
                  S("10 - Outros Insumos"), S("99 - Documento Regular"), S("00 - Mercadoria para Revenda - Vale Presente")};
    l.sort();
    // "Todos" filters no type; a type filters by its text.
    TItensTela r = ItensDeTextos(l);
    r.prepend({QString(), S("Todos")});
    return r;
}

TItensTela Origens(TBaseSistema *)
{
    return ItensNumerados({S("Todos"), S("Geral"), S("E-Commerce")});
}

TItensTela FornecedoresPrincipais(TBaseSistema *)
{
    return ItensNumerados({S("Todos"), S("Somente Principal")});
}

TItensTela FiltrosDeTexto(TBaseSistema *)
{
    // LigarEventos and LimparPesquisa select an entry here by int(IgualA), so the order of the
    // texts must follow the values of the enum that IgualA belongs to.
    return ItensNumerados({S("Contendo:"), S("Igual a:"), S("Começando por:"), S("Terminando por:")});
}

TItensTela Ordens(TBaseSistema *)
{
    return ItensNumerados({S("Descrição"), S("Código"), S("Código de Barras"), S("Referência"), S("Menor Preço"),
                           S("Maior Preço")});
}

// PRINCIPAL takes no typing because FornecedorPrincipal sets it on a double click, clearing the
// other rows as it does. RecusarNaGrade finds PRINCIPAL and FK_FORNECEDOR by these field names
// when a check fails, so they must remain columns of this grid for the cell to be selected.
constexpr TColunaTela kColunasFornecedor[] = {
    {.Campo = "FK_FORNECEDOR", .Titulo = "Código", .Largura = 70},
    {.Campo = "LKP_FORNECEDOR", .Titulo = "Fornecedor", .Largura = 200, .SomenteLeitura = true},
    {.Campo = "NRO_FABRICANTE", .Titulo = "Nº Fabricante", .Largura = 100},
    {.Campo = "VALOR_BRUTO", .Titulo = "Valor Bruto", .Largura = 90},
    {.Campo = "DESCONTO_PERCENTUAL_1", .Titulo = "Desc. 1 %", .Largura = 70},
    {.Campo = "DESCONTO_PERCENTUAL_2", .Titulo = "Desc. 2 %", .Largura = 70},
    {.Campo = "ACRESCIMO_PERCENTUAL", .Titulo = "Acrésc. %", .Largura = 70},
    {.Campo = "IPI_PERCENTUAL", .Titulo = "IPI %", .Largura = 60},
    {.Campo = "FRETE", .Titulo = "Frete", .Largura = 70},
    {.Campo = "SEGURO", .Titulo = "Seguro", .Largura = 70},
    {.Campo = "ICMS_ST_UNITARIO", .Titulo = "ICMS ST", .Largura = 70},
    {.Campo = "FCP_ST_VALOR", .Titulo = "FCP ST", .Largura = 70},
    {.Campo = "PRECO_COMPRA", .Titulo = "Preço Compra", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "PRINCIPAL", .Titulo = "Principal", .Largura = 70, .SomenteLeitura = true},
};

// Three of these columns are looked up by name elsewhere: DoShow hides TOTAL_IMPOSTO where taxes
// are not shown, the grid's key handler blocks the minus key in VALOR, and AntesDeGravar points at
// VALOR or LUCRO when one is negative.
constexpr TColunaTela kColunasPreco[] = {
    {.Campo = "LKP_TABELA", .Titulo = "Tabela de Preço", .Largura = 200, .SomenteLeitura = true},
    {.Campo = "LUCRO", .Titulo = "Lucro %", .Largura = 80},
    {.Campo = "VALOR", .Titulo = "Valor", .Largura = 100},
    {.Campo = "TOTAL_IMPOSTO", .Titulo = "Valor Com Imposto", .Largura = 130, .SomenteLeitura = true},
};

constexpr TColunaTela kColunasCodigoBarra[] = {
    {.Campo = "CODIGO_BARRA", .Titulo = "Código de Barras", .Largura = 180},
    {.Campo = "STATUS", .Titulo = "Situação", .Largura = 300, .SomenteLeitura = true},
};

constexpr TColunaTela kColunasConversao[] = {
    {.Campo = "LKP_PRODUTO_UNIDADE", .Titulo = "Unidade", .Largura = 80},
    {.Campo = "OPERACAO", .Titulo = "Operação", .Largura = 80},
    {.Campo = "FATOR", .Titulo = "Fator", .Largura = 90},
};

constexpr TColunaTela kColunasEstoque[] = {
    {.Campo = "LKP_EMPRESA_RAZAO_SOCIAL", .Titulo = "Empresa", .Largura = 260, .SomenteLeitura = true},
    {.Campo = "ESTOQUE_MINIMO", .Titulo = "Estoque Mínimo", .Largura = 110},
    {.Campo = "LOCAL_ESTOQUE", .Titulo = "Local", .Largura = 150},
    {.Campo = "SALDO", .Titulo = "Saldo", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "CUSTO_MEDIO", .Titulo = "Custo Médio", .Largura = 100, .SomenteLeitura = true},
};

// The strings tie the table to the rest of the screen. Pagina names the container, Fonte must
// match a name given to AdicionarFonte, and the handlers find a control by its Nome. A control's
// label is found as "Lbl_" plus its Nome, as with "Lbl_DBBtnEd_Unidade", so renaming a control
// renames its label too.
constexpr TControleTela kControles[] = {
    // Beside the base's commands: a new product made from the one chosen.
    {.Nome = "Btn_CopiarProduto", .Caption = "Copiar Produto", .Tipo = TTipoControle::Botao},
    // Tag 1 keeps the detail grids editable under the theme (tag 0 makes a grid a read-only list).
    // The search page: the keyword box and the box of one edit per field, one open at a time.
    {.Nome = kSimples, .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel,
     .Pagina = "TabSht_Consulta", .Aberto = true},
    {.Nome = "Lbl_Dica", .Caption = "Separe as palavras-chaves por vírgulas ou espaços; OU busca alternativas",
     .Tipo = TTipoControle::Rotulo, .Pagina = kSimples, .Ordem = 1},
    {.Nome = "Btn_PesquisaSimples", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao, .Pagina = kSimples, .Ordem = 2},
    {.Nome = "Btn_LimparSimples", .Caption = "Limpar Pesquisa [F4]", .Tipo = TTipoControle::Botao, .Pagina = kSimples,
     .Ordem = 2},
    {.Nome = kAvancada, .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel, .Pagina = "TabSht_Consulta",
     .Avancada = true},
    {.Nome = "Ed_Codigo", .Caption = "Código", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = kAvancada,
     .Filtro = "ID"},
    {.Nome = "Ed_Referencia", .Caption = "Referência", .Tamanho = 20, .Caixa = ecUpperCase, .Pagina = kAvancada,
     .MesmaLinha = true, .Filtro = "REFERENCIA"},
    {.Nome = "Ed_Descricao", .Caption = "Descrição", .Tamanho = 50, .Caixa = ecUpperCase, .Pagina = kAvancada,
     .Filtro = "DESCRICAO"},
    {.Nome = "Ed_CodigoBarras", .Caption = "Código de Barras", .Tamanho = 20, .Pagina = kAvancada,
     .Filtro = "CODIGO_BARRAS"},
    {.Nome = "Ed_ClassFiscal", .Caption = "NCM", .Tipo = TTipoControle::Numero, .Tamanho = 8, .Pagina = kAvancada,
     .MesmaLinha = true, .Filtro = "CLASS_FISCAL"},
    {.Nome = "Ed_Fornecedor", .Caption = "Fornecedor", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Pagina = kAvancada,
     .Pesquisa = "Fornecedor", .NomeTexto = "Lbl_Fornecedor", .Filtro = "FORNECEDOR"},
    {.Nome = "Ed_Preco", .Caption = "Preço", .Tipo = TTipoControle::Moeda, .Tamanho = 12, .Pagina = kAvancada,
     .Filtro = "PRECO"},
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = TTipoControle::Combo, .Pagina = kAvancada,
     .MesmaLinha = true, .Itens = StatusPesquisa, .Filtro = "STATUS"},
    {.Nome = "CmbBox_Ordem", .Caption = "Ordem", .Tipo = TTipoControle::Combo, .Pagina = kAvancada, .MesmaLinha = true,
     .Itens = Ordens, .Filtro = "ORDEM"},
    // The further filters belong to the advanced search and show with it.
    {.Nome = kOutrosFiltros, .Caption = " + Outros Filtros", .Tipo = TTipoControle::Grupo, .Pagina = kAvancada},
    {.Nome = "CmbBox_Tipo", .Caption = "Tipo", .Tipo = TTipoControle::Combo, .Pagina = kOutrosFiltros,
     .Itens = TiposPesquisa, .Filtro = "TIPO"},
    {.Nome = "CmbBox_Origem", .Caption = "Origem", .Tipo = TTipoControle::Combo, .Pagina = kOutrosFiltros,
     .MesmaLinha = true, .Itens = Origens, .Filtro = "ORIGEM"},
    {.Nome = "CmbBox_FornecedorPincipal", .Caption = "Fornecedor", .Tipo = TTipoControle::Combo,
     .Pagina = kOutrosFiltros, .MesmaLinha = true, .Itens = FornecedoresPrincipais, .Filtro = "FORNECEDOR_PRINCIPAL"},
    {.Nome = "CmbBox_Filtro", .Caption = "Referência", .Tipo = TTipoControle::Combo, .Pagina = kOutrosFiltros,
     .Itens = FiltrosDeTexto, .Filtro = "REFERENCIA_TIPO"},
    {.Nome = "CmbBox_FiltroCodBarras", .Caption = "Código de Barras", .Tipo = TTipoControle::Combo,
     .Pagina = kOutrosFiltros, .MesmaLinha = true, .Itens = FiltrosDeTexto, .Filtro = "CODIGO_BARRAS_TIPO"},
    {.Nome = "Btn_TotalRegistros", .Caption = "Total de Registros", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_Consulta"},
    // The "Cadastro" tab: the product, then its children on pages of their own.
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo,
     .MesmaLinha = true, .Itens = Status},
    {.Nome = "DBCmbBox_Tipo", .Caption = "Tipo", .Campo = "TIPO", .Tipo = TTipoControle::Combo, .MesmaLinha = true,
     .Itens = Tipos},
    {.Nome = "DBEd_Referencia", .Caption = "Referência", .Campo = "REFERENCIA", .Tamanho = 20, .Caixa = ecUpperCase},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 120, .Caixa = ecUpperCase},
    // The unit is typed by its abbreviation or picked from its lookup (F5).
    {.Nome = "DBBtnEd_Unidade", .Caption = "Unidade", .Campo = "LKP_UNIDADE", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 6, .Caixa = ecUpperCase, .Pesquisa = "ProdutoUnidadeSigla"},
    {.Nome = "DBBtnEd_NCM", .Caption = "NCM", .Campo = "LKP_CF", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 8,
     .MesmaLinha = true, .Pesquisa = "ProdutoNCM"},
    {.Nome = "DBEd_CEST", .Caption = "CEST", .Campo = "LKP_CEST_COD", .Tamanho = 9, .MesmaLinha = true},
    {.Nome = "DBEd_PesoBruto", .Caption = "Peso Bruto", .Campo = "PESO_BRUTO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 12, .Decimais = 3},
    {.Nome = "DBEd_PesoLiquido", .Caption = "Peso Líquido", .Campo = "PESO_LIQUIDO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 12, .MesmaLinha = true, .Decimais = 3},
    {.Nome = "DBEd_Custo", .Caption = "Último valor de compra", .Campo = "CUSTO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 12, .MesmaLinha = true},
    {.Nome = "DBMm_Observacao", .Caption = "Observação", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo,
     .Caixa = ecUpperCase},
    {.Nome = kFornecedores, .Caption = "Fornecedores [Alt+F]", .Tipo = TTipoControle::Pagina,
     .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_F},
    {.Nome = "DBGrid_Fornecedor", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FFornecedor", .Pagina = kFornecedores,
     .Colunas = kColunasFornecedor},
    {.Nome = "Lbl_FornecedorDica", .Caption = "(Duplo clique para selecionar)", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 30, .Pagina = kFornecedores},
    {.Nome = "Lgd_Fornecedor", .Tipo = TTipoControle::Legenda, .Pagina = kFornecedores, .MesmaLinha = true,
     .Itens = LegendaFornecedor},
    {.Nome = kPrecos, .Caption = "Preços [Alt+P]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
     .Tecla = Qt::ALT | Qt::Key_P},
    {.Nome = "DBGrid_Preco", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FPreco", .Pagina = kPrecos,
     .Colunas = kColunasPreco},
    {.Nome = "Btn_SimularImpostos", .Caption = "$", .Tipo = TTipoControle::Botao, .Pagina = kPrecos,
     .Tecla = Qt::CTRL | Qt::Key_I},
    {.Nome = kCodigosBarras, .Caption = "Códigos de Barras [Alt+B]", .Tipo = TTipoControle::Pagina,
     .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_B},
    {.Nome = "DBGrid_CodigoBarra", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FCodigoBarra",
     .Pagina = kCodigosBarras, .Colunas = kColunasCodigoBarra},
    {.Nome = "Btn_GerarCodigoBarras", .Caption = "Gerar Novo Codigo de Barras", .Tipo = TTipoControle::Botao,
     .Pagina = kCodigosBarras},
    {.Nome = "Lgd_CodigoBarra", .Tipo = TTipoControle::Legenda, .Pagina = kCodigosBarras, .Itens = LegendaGtin},
    // Only where packages are sold by their own code.
    {.Nome = "Lgd_Pacote", .Tipo = TTipoControle::Legenda, .Pagina = kCodigosBarras, .MesmaLinha = true,
     .Itens = LegendaPacote},
    // Shown when the emission registered the GTIN check.
    {.Nome = "Btn_VerificarCodigoBarras", .Caption = "Verificar Codigo de Barras", .Tipo = TTipoControle::Botao,
     .Pagina = kCodigosBarras, .Oculto = true},
    {.Nome = kConversoes, .Caption = "Conversões [Alt+C]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
     .Tecla = Qt::ALT | Qt::Key_C},
    {.Nome = "DBGrid_Conversao", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FConversao", .Pagina = kConversoes,
     .Colunas = kColunasConversao},
    // The NF-e 4.00 relevant-scale indicator and the maker of goods not made at relevant scale.
    {.Nome = kEscala, .Caption = "Indicador de Escala", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal"},
    {.Nome = "DBCmbBox_IndEscalaTipo", .Caption = "Indicador de Escala", .Campo = "IND_ESCALA_TIPO",
     .Tipo = TTipoControle::Combo, .Pagina = kEscala, .Itens = Escalas},
    {.Nome = "DBEd_IndEscalaCNPJ", .Caption = "CNPJ do Fabricante da Mercadoria ", .Campo = "IND_ESCALA_CNPJ",
     .Tamanho = 20, .Pagina = kEscala},
    // The stock settings per company, the balance and the open average cost beside them.
    {.Nome = kEstoque, .Caption = "Estoque [Alt+E]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
     .Tecla = Qt::ALT | Qt::Key_E},
    {.Nome = "DBGrid_Estoque", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FEstoque", .Pagina = kEstoque,
     .Colunas = kColunasEstoque},
    // The "Fiscal" tab hosts the fiscal frame: one tab per product fiscal group.
    {.Nome = kFiscal, .Caption = "Fiscal", .Tipo = TTipoControle::Pagina, .Tecla = Qt::ALT | Qt::Key_I},
};

// The fixed columns of the search grid. ColunasDePreco treats whatever comes after these five as
// price columns and deletes it, so a new fixed column belongs in this table and not in code that
// adds it later.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "REFERENCIA", .Titulo = "Referência", .Largura = 100},
    {.Campo = "CODIGO_BARRA", .Titulo = "Código de Barras", .Largura = 130},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 320},
    {.Campo = "ESTOQUE", .Titulo = "Estoque", .Largura = 90},
};

const TDescricaoTela &Descricao()
{
    // Built once, on the first call, and shared by later instances of the screen. The message
    // templates carry a "%s", which is replaced here by this screen's own noun with its article.
    static const TDescricaoTela d{
        .Caption = S("Cadastro de Produto"),
        .NomeForm = S("fCad_Produto"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"), S("do Produto")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"), S("o Produto")),
        .MensagemEmEdicao =
            S("Não é possivel abrir este produto,\rpois já existe um cadastro de produto sendo incluido ou editado"),
        .MostrarGravado = true,
        .Base = {.Consulta = {.Pagina = kSimples},
                 .Pesquisar = {.Pagina = kAvancada, .Ordem = 9},
                 .LimparPesquisa = {.Pagina = kAvancada, .Ordem = 9},
                 .PaginaPrincipal = {.Caption = "Cadastro"}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

TSysCfgGeral *Geral()
{
    // Null when there is no configuration. Callers test the result and fall back to the plain
    // case: simplified search, no reference field, no fiscal tab and no package colour.
    return GSysCfg() ? GSysCfg()->Geral() : nullptr;
}

QStringList SepararChaves(const QString &pTexto)
{
    // Runs of commas and white space count as one separator and empty parts are dropped:
    // "PARAFUSO, 10  INOX" gives three keys, while ", ," gives an empty list, which
    // PesquisaSimples treats as a search without keywords.
    return pTexto.split(QRegularExpression(S("[,\\s]+")), Qt::SkipEmptyParts);
}

// Walks a child's rows; the row left current is the one pParar stopped on.
template <class F>
bool Achar(TBaseSistema *pEntidade, F &&pParar)
{
    // A closed dataset counts as nothing found. The walk moves the cursor and does not put it
    // back: on true it rests on the row that matched, which RecusarNaGrade relies on, and on false
    // it has run to the end. A pParar that returns false for every row turns this into a plain
    // loop, as in the count of main suppliers.
    TAbsDtSet *d = pEntidade->DtSet();
    if (!d->Active())
        return false;
    // Rows marked for deletion are still in the dataset, so they are passed over: without the
    // test, a barcode deleted and typed again would be refused as a duplicate of itself.
    for (d->First(); !d->Eof(); d->Next())
        if (d->RegStatus() != RegSt_Deleting && pParar(d))
            return true;
    return false;
}

void PostarSeEditando(TBaseSistema *pEntidade)
{
    // Gravar is called only for a row being edited or inserted; an entity that is merely browsing,
    // or closed, is left as it is.
    const TDataSetState s = pEntidade->DtSet()->State();
    if (s == dsEdit || s == dsInsert)
        pEntidade->Gravar();
}

}  // namespace

// FCodigoBeneficio is created on FFiscal, while the other children hang directly from FCadastro.
// C++ initialises members in the order the class declares them, whatever this list says, so
// FFiscal must stay declared before FCodigoBeneficio.
TfCad_Produto::TfCad_Produto(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Produto::FID, .PorTexto = nullptr}),
      FCodigoBarra(TBase::Create<TCad_ProdutoCodigoBarra>(FCadastro)),
      FFornecedor(TBase::Create<TCad_ProdutoFornecedor>(FCadastro)),
      FPreco(TBase::Create<TCad_ProdutoPreco>(FCadastro)),
      FConversao(TBase::Create<TCad_ProdutoConversao>(FCadastro)),
      FFiscal(TBase::Create<TCad_ProdutoFiscal>(FCadastro)),
      FRTC(TBase::Create<TCad_ProdutoRTC>(FCadastro)),
      FCodigoBeneficio(TBase::Create<TCad_CodigoBeneficio>(FFiscal)),
      FEstoque(TBase::Create<TCad_ProdutoEstoqueLocal>(FCadastro))
{
    // These names are the ones kControles gives as Fonte, and they are registered before Vincular
    // is called. FFiscal, FRTC and FCodigoBeneficio are not among them because the fiscal frame
    // gets them through SetFields.
    AdicionarFonte(S("FCodigoBarra"), FCodigoBarra);
    AdicionarFonte(S("FFornecedor"), FFornecedor);
    AdicionarFonte(S("FPreco"), FPreco);
    AdicionarFonte(S("FConversao"), FConversao);
    AdicionarFonte(S("FEstoque"), FEstoque);
    // The unit's lookup writes its abbreviation; the NCM's is the product's own.
    FCadastro->Pesquisas().Declarar(S("ProdutoUnidadeSigla"),
                                    [] { return Variant(TPZ_Consulta::ProdutoUnidadeSigla()); });
    Vincular();
    TabSht_Fiscal = Controle<TTabSheet>(S(kFiscal));
    // The fiscal frame fills its tab; its rows are its own description's.
    Frm_CadastroFiscal = TComponent::Create<TFrm_CadastroFiscal>(this, TabSht_Fiscal);
    // Index 0 puts the frame above whatever the page already holds, and stretch 1 lets it take the
    // free height. The cast expects the page's layout to be a box layout.
    static_cast<QBoxLayout *>(TabSht_Fiscal->layout())->insertWidget(0, Frm_CadastroFiscal, 1);
    LigarEventos();
    // A unit not registered yet is made from the field, through the units' own entity.
    Lnk_CadastroUnidade = TLinksBotaoEdit::setAdd(
        findChild<QWidget *>(S("Lbl_DBBtnEd_Unidade")), Controle<TRzDBButtonEdit>(S("DBBtnEd_Unidade")),
        S("TfCad_Unidade"), S("FK_PRODUTO_UNIDADE"), [] {
            TSysModulo lModulo = TPZ_ControleUsuario::ProcuraModulo(S("TfCad_Unidade"));
            return int(TfCad_CadastroGenericoSimples::Execute(
                [](TComponent *o) -> TBaseSistema * { return TBase::Create<TCad_Unidade>(o); },
                S("Cadastro de Unidade"), S("SIGLA"), lModulo));
        });
}

TDBGrid *TfCad_Produto::GradeDe(const char *pNome) const
{
    return Controle<TDBGrid>(S(pNome));
}

// Binds the fiscal frame the first time it is needed: its tab is opened, a product is loaded,
// defaults are set or an edit begins. SetFields builds the frame's rows and tabs and must run
// once, so the flag turns later calls into nothing. The frame may be bound in the middle of an
// edit, which is why it is given the current edit state straight away.
void TfCad_Produto::VincularQuadroFiscal()
{
    if (FQuadroFiscalVinculado)
        return;
    FQuadroFiscalVinculado = true;
    Frm_CadastroFiscal->SetFields(FFiscal, FRTC, FCodigoBeneficio);
    Frm_CadastroFiscal->HabilitaForm(EmEdicao());
}

void TfCad_Produto::LigarEventos()
{
    Botao(S("Btn_PesquisaSimples"))->OnClick = [this](QObject *) { PesquisaSimples(); };
    Botao(S("Btn_LimparSimples"))->OnClick = [this](QObject *) { LimparPesquisa(); };
    Botao(S("Btn_SimularImpostos"))->OnClick = [this](QObject *) { SimularImpostos(); };
    Botao(S("Btn_CopiarProduto"))->OnClick = [this](QObject *) { CopiarProduto(); };
    // Every page of the result fetched, and counted.
    Botao(S("Btn_TotalRegistros"))->OnClick = [this](QObject *) {
        // A search that was not opened counts as 0 instead of being asked for its number of
        // records.
        const int n = FConsulta->DtSet()->Active() ? FConsulta->QuantidadeRegistros() : 0;
        Botao(S("Btn_TotalRegistros"))->SetCaption(S("Total de Registros: %1").arg(n));
    };
    Botao(S("Btn_GerarCodigoBarras"))->OnClick = [this](QObject *) {
        // Outside edit mode the click does nothing, since the new code would need a product that
        // is open for change.
        if (ModoEdicao())
            FCodigoBarra->InsereCodigodeBarras();
    };
    // Every barcode checked again against the GTIN registry, when the emission offers the check.
    if (TVerificacaoGtin::Verificar()) {
        Botao(S("Btn_VerificarCodigoBarras"))->setVisible(true);
        Botao(S("Btn_VerificarCodigoBarras"))->OnClick = [this](QObject *) {
            // The final argument asks for a new check of codes already checked; AntesDeGravar
            // passes false to the same function. The NCM and the CEST come from the product as it
            // stands on the screen, saved or not.
            const QString lTexto = TVerificacaoGtin::Verificar()(FCodigoBarra->DtSet(),
                                                                 FCadastro->Campo(S("LKP_CF"))->AsString(),
                                                                 FCadastro->Campo(S("LKP_CEST_COD"))->AsString(), true);
            if (!lTexto.isEmpty())
                TPZ_Mensagem::Aviso(lTexto, this);
        };
    }
    // Enter in the keyword edit searches.
    OnKeyDown = [this, lTeclas = std::move(OnKeyDown)](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The handler assigned earlier was moved into lTeclas and still gets the other keys, so
        // the shortcuts it answers keep working. Zeroing Key marks Enter as used, so that nothing
        // else acts on it after the search.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Ed_Consulta->hasFocus()) {
            Key = 0;
            PesquisaSimples();
            return;
        }
        if (lTeclas)
            lTeclas(Sender, Key, Shift);
    };
    TDBGrid *lFornecedores = GradeDe("DBGrid_Fornecedor");
    lFornecedores->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_F5 && !(Shift & (Qt::ControlModifier | Qt::AltModifier))) {
            Key = 0;
            FornecedorPesquisa();
        }
    };
    QObject::connect(lFornecedores, &QAbstractItemView::doubleClicked, this, [this] { FornecedorPrincipal(); });
    // A double click on a prompt row brings what it offers: the totals, or the other companies.
    QObject::connect(GradeDe("DBGrid_Estoque"), &QAbstractItemView::doubleClicked, this, [this] {
        if (!FEstoque->DtSet()->Active() || FEstoque->DtSet()->IsEmpty())
            return;
        // Some rows are prompts rather than companies: their FK_EMPRESA holds one of two reserved
        // values, and that value decides what is loaded. A double click on a real company's row
        // does nothing.
        const qint32 lEmpresa = FEstoque->Campo(S("FK_EMPRESA"))->AsInteger();
        if (lEmpresa == TCad_ProdutoEstoqueLocal::kPromptTotais) {
            // The totals are switched on before they are loaded; the order of these two calls
            // should be kept.
            FEstoque->SetTotalizadores(true);
            FEstoque->CarregarTotalizadores();
        } else if (lEmpresa == TCad_ProdutoEstoqueLocal::kPromptEmpresas) {
            FEstoque->CarregarTodasEmpresas();
        }
    });
    // The main supplier's row stands out (money green).
    lFornecedores->OnDrawColumnCell = [this, lFornecedores](QObject *, const QRect &Rect, int DataCol, TColumn &Column,
                                                            TGridDrawState State) {
        TAbsDtSet *d = FFornecedor->DtSet();
        if (!(State & gdSelected) && d->Active()) {
            // Read without moving the cursor: the row being inserted draws as 0.
            const int lRecNo = lFornecedores->RecNoDesenho();
            TField *f = d->FieldByName(S("PRINCIPAL"));
            const Variant v = lRecNo > 0 ? d->ValueAt(lRecNo - 1, f->Index()) : f->AsVariant();
            // The brush is set for both cases, so that a row which is not the main one does not
            // inherit the colour of the row painted before it. Selected cells skip this and keep
            // the grid's own highlight.
            lFornecedores->Canvas().Brush.Color = v.AsString() == QLatin1String("S")
                                                      ? QColorToColor(FConstrutor.CorLegenda(S("Lgd_Fornecedor"), 0))
                                                      : clWhite;
        }
        lFornecedores->DefaultDrawColumnCell(Rect, DataCol, Column, State);
    };
    // Each barcode in the colour of its GTIN verdict; a package's code stands out where packages are used.
    TDBGrid *lCodigos = GradeDe("DBGrid_CodigoBarra");
    lCodigos->OnDrawColumnCell = [this, lCodigos](QObject *, const QRect &Rect, int DataCol, TColumn &Column,
                                                  TGridDrawState State) {
        TAbsDtSet *d = FCodigoBarra->DtSet();
        if (!(State & gdSelected) && d->Active()) {
            const int lRecNo = lCodigos->RecNoDesenho();
            // Reads a field of the row being painted and not of the current one: record 3 is read
            // at position 2. When the record number is 0, the row is the one being inserted and
            // its value comes from the field itself.
            const auto Valor = [&](const char *pCampo) {
                TField *f = d->FieldByName(S(pCampo));
                return lRecNo > 0 ? d->ValueAt(lRecNo - 1, f->Index()) : f->AsVariant();
            };
            TSysCfgGeral *g = Geral();
            const Variant lCaixa = Valor("LKP_CODIGO_CAIXA");
            // A null or zero LKP_CODIGO_CAIXA means that the barcode belongs to no package.
            const bool lPacote = g && g->Venda()->UtilizaCodigoPacote && !lCaixa.IsNull() && lCaixa.AsInteger() != 0;
            // The package colour replaces only the white of a valid GTIN, so a warning is not
            // hidden. A package code with STATUS 1 is painted in the package green, but with
            // STATUS 3 it keeps the orange of a GTIN not registered.
            const QColor lCor = lPacote && SwatchDoStatus(Valor("STATUS")) == 0
                                    ? FConstrutor.CorLegenda(S("Lgd_Pacote"), 0)
                                    : FConstrutor.CorLegenda(S("Lgd_CodigoBarra"), SwatchDoStatus(Valor("STATUS")));
            lCodigos->Canvas().Brush.Color = QColorToColor(lCor);
        }
        lCodigos->DefaultDrawColumnCell(Rect, DataCol, Column, State);
    };
    // Prices: one row per table, none deleted, no minus typed into the price.
    TDBGrid *lPrecos = GradeDe("DBGrid_Preco");
    lPrecos->OnKeyDown = [lPrecos](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        // Ctrl+Delete is the grid's usual key for deleting a row, so it is swallowed here; a plain
        // Delete still works inside a cell.
        if (Key == Qt::Key_Delete && (Shift & Qt::ControlModifier))
            Key = 0;
        else if (Key == Qt::Key_Minus) {
            // The current cell gives a visible section, which is translated into a column before
            // its field is compared. A minus still reaches the other columns, such as LUCRO;
            // AntesDeGravar refuses a negative value in either field however it got there.
            const int c = lPrecos->ColunaDaSecao(lPrecos->currentIndex().column());
            if (c >= 0 && lPrecos->Columns(c).FieldName == QLatin1String("VALOR"))
                Key = 0;
        }
    };
    // The search settings remember the box the operator opened last.
    auto *lSimples = Controle<TGroupBoxDinamico>(S(kSimples));
    auto *lAvancada = Controle<TGroupBoxDinamico>(S(kAvancada));
    // DoShow reads this setting back only when the configuration leaves the search mode automatic;
    // with a fixed mode the value is still written but not used.
    lSimples->OnOpen = [](QObject *) { TOtr_Consulta::SetIniBool(S(kSecao), S("PesquisaAvancada"), false); };
    lAvancada->OnOpen = [](QObject *) { TOtr_Consulta::SetIniBool(S(kSecao), S("PesquisaAvancada"), true); };
    // These starting values are the ones LimparPesquisa restores, so a change to a default has to
    // be made in both places.
    if (auto *c = Controle<QComboBox>(S("CmbBox_Status")))
        c->setCurrentIndex(0);
    if (auto *c = Controle<QComboBox>(S("CmbBox_Ordem")))
        c->setCurrentIndex(0);
    for (const char *c : {"CmbBox_Filtro", "CmbBox_FiltroCodBarras"})
        if (auto *b = Controle<QComboBox>(S(c)))
            b->setCurrentIndex(int(IgualA));
    // The "Fiscal" tab loads the search's product as the "Cadastro" tab does.
    QObject::connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        // The signal comes for every tab of the screen, and only the fiscal one needs anything
        // here.
        if (PgCtrl_Cadastro->currentWidget() != TabSht_Fiscal)
            return;
        VincularQuadroFiscal();
        // The product is loaded only while browsing: during an edit, loading the search's row
        // again would replace what the operator has typed. In that case the frame is bound and
        // nothing more.
        if (ConsultaTemRegistro() && !EmEdicao())
            CarregarRegistro(IdDaConsulta());
    });
}

// Adapts the screen to the configuration each time it is shown: which search box opens, and which
// fields, tabs and columns are visible. All of this comes before the base's DoShow and the final
// HabilitaForm(false), which leaves the screen browsing.
void TfCad_Produto::DoShow()
{
    TSysCfgGeral *g = Geral();
    const TModuloConsulta lModo = g ? g->CfgDefault()->ModoConsulta : TMdCns_Simplificada;
    // Only the automatic mode looks at the remembered box, and with nothing remembered it opens
    // the simple one. The two fixed modes ignore what the operator opened last.
    const bool lAvancada = lModo == TMdCns_Automatico ? TOtr_Consulta::GetIniBool(S(kSecao), S("PesquisaAvancada"), false)
                                                      : lModo == TMdCns_Avancada;
    Controle<TGroupBoxDinamico>(S(lAvancada ? kAvancada : kSimples))->SetAberto(true);
    // The reference shows only where products use one.
    const bool lReferencia = g && (g->ProdutoReferenciaUtiliza || g->EZelnar()->SiteUtiliza);
    for (const char *c : {"DBEd_Referencia", "Lbl_DBEd_Referencia"})
        if (QWidget *w = Controle(S(c)))
            w->setVisible(lReferencia);
    if (QWidget *w = findChild<QWidget *>(S("Lbl_DBEd_Referencia")))
        w->setVisible(lReferencia);
    // The "Fiscal" tab only where invoices are issued.
    const bool lFiscal = g && g->Fiscal()
                         && (g->Fiscal()->NotaFiscalModeloA1 || g->Fiscal()->NotaFiscalModelo55
                             || g->Fiscal()->NotaFiscalConsumidor65);
    // The tab is hidden rather than removed, so TabSht_Fiscal and the frame inside it stay valid
    // for the methods that use them while no fiscal document model is enabled.
    PgCtrl_Cadastro->setTabVisible(PgCtrl_Cadastro->indexOf(TabSht_Fiscal), lFiscal);
    if (QWidget *w = Controle(S("Lgd_Pacote")))
        w->setVisible(g && g->Venda()->UtilizaCodigoPacote);
    // The scale indicator only where the company issues NF-e in layout 4.00.
    if (auto *lEscala = Controle<TTabSheet>(S(kEscala)); lEscala && lEscala->PageControl()) {
        // Each missing piece leads to a hidden tab: without a configuration there is no company,
        // and without a company the layout cannot be 4.00. With no DadosGerais the company asked
        // for is number 0.
        TSysCfgEmpresa *lEmpresa = GSysCfg() ? GSysCfg()->Empresa(DadosGerais ? DadosGerais->EmpresaID() : 0) : nullptr;
        const bool l400 = lEmpresa && lEmpresa->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400;
        lEscala->PageControl()->setTabVisible(lEscala->PageControl()->indexOf(lEscala), l400);
    }
    // "$" and the price with taxes only for a default company whose regime has them.
    const qint32 lEmpresa = g ? g->CfgDefault()->EmpresaId : 0;
    const bool lImpostos = FCadastro->EmpresaMostraImpostos(lEmpresa);
    Botao(S("Btn_SimularImpostos"))->setVisible(lImpostos);
    TDBGrid *lPrecos = GradeDe("DBGrid_Preco");
    // The column is found by its field name and not by its position, so the price columns can be
    // reordered. The grid is told of the change once, after the loop.
    for (int i = 0; i < lPrecos->ColumnCount(); ++i)
        if (lPrecos->Columns(i).FieldName == QLatin1String("TOTAL_IMPOSTO"))
            lPrecos->Columns(i).Visible = lImpostos;
    lPrecos->ColunasAlteradas();
    TfCad_CadastroPadrao::DoShow();
    // This comes after the search box was opened above, because HabilitaForm looks at which box is
    // open to decide where the focus goes.
    HabilitaForm(false);
}

// Switches the whole screen between browsing and editing. The base acts first and the lines after
// it adjust its result, so the exceptions, such as the tax simulation that stays enabled, must
// come after that call.
void TfCad_Produto::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    if (Frm_CadastroFiscal) {
        // Only an edit forces the frame to be bound. Showing the screen calls this with false, so
        // the fiscal rows and tabs are not built until something needs them.
        if (pEdicao)
            VincularQuadroFiscal();
        Frm_CadastroFiscal->HabilitaForm(pEdicao);
    }
    // "$" simulates the product on screen in either mode.
    Botao(S("Btn_SimularImpostos"))->setEnabled(true);
    // Copying starts a product of its own in the same entities, so it is not offered while another
    // one is being edited.
    Botao(S("Btn_CopiarProduto"))->setEnabled(!pEdicao);
    // The children's pages come back on the suppliers.
    if (auto *p = findChild<QTabWidget *>(S("PgCtrl_TabSht_Principal")))
        p->setCurrentIndex(0);
    // In edit mode the focus is left to the caller: NovoComReferencia and Editar each choose their
    // own first field after this method has run.
    if (pEdicao)
        return;
    auto *lSimples = Controle<TGroupBoxDinamico>(S(kSimples));
    // While browsing, the focus goes to the search box that is open: the keyword edit in the
    // simple one, the code in the advanced one.
    TPZ_Interface::SetFocus(lSimples && lSimples->Aberto() ? static_cast<QWidget *>(Ed_Consulta)
                                                           : Controle(S("Ed_Codigo")));
}

// Starts a new product from an existing one. The chosen id and the screen's own entities are
// handed to TOtr_CopiaProduto, which fills them; the screen goes into edit mode only after
// Executar has returned without an exception.
void TfCad_Produto::CopiarProduto()
{
    // The search's current row on the search page, the loaded product elsewhere.
    qint32 lId = 0;
    // On the search page nothing may be loaded yet, or another product may be, so the id comes
    // from the search's row there. Zero stands for no product in both branches and is refused
    // below.
    if (PgCtrl_Cadastro->currentWidget() == TabSht_Consulta)
        lId = ConsultaTemRegistro() ? IdDaConsulta() : 0;
    else if (FCadastro->DtSet()->Active() && !FCadastro->DtSet()->IsEmpty())
        lId = FCadastro->Campo(S("ID"))->AsInteger();
    if (lId == 0)
        throw TExceptionValidacao(S("Nenhum produto foi selecionado para Ser Copiado !"));
    // The copier works directly on the entities bound to the screen, so what it writes shows in
    // the grids. The conversions and the stock settings are not handed over.
    TOtr_CopiaProduto lCopia(nullptr);
    lCopia.ProdutoID = lId;
    lCopia.Cad_Produtos = FCadastro;
    lCopia.Cad_CodigoBarra = FCodigoBarra;
    lCopia.Cad_Preco = FPreco;
    lCopia.Cad_Fornecedor = FFornecedor;
    lCopia.Cad_ProdutoFiscal = FFiscal;
    lCopia.Cad_ProdutoRTC = FRTC;
    lCopia.Cad_CodigoBeneficio = FCodigoBeneficio;
    try {
        lCopia.Executar();
    } catch (...) {
        // Nothing of a failed copy stays: the entity is cancelled and the screen browses.
        if (EmEdicao())
            FCadastro->Cancelar();
        HabilitaForm(false);
        TPortaMensagem::Avisar(S("Houve um erro ao copiar o Cadastro de Produto"));
        // The original exception goes on to the caller after the operator has been told, so the
        // failure is not taken for a finished copy.
        throw;
    }
    HabilitaForm(true);
}

// The base loads the product first, because the fiscal frame shows rows that belong to it. The
// frame must also be bound before it is asked for the tab of the default group, and a product may
// be opened without the fiscal tab ever having been visited.
void TfCad_Produto::CarregarRegistro(qint32 pID)
{
    TfCad_CadastroPadrao::CarregarRegistro(pID);
    VincularQuadroFiscal();
    Frm_CadastroFiscal->CarregarRegistroConformeTabCtrl();
}

// Has the price, fiscal and tax-reform entities load their defaults. It runs for a new product and
// also from Editar for an existing one. The frame is refreshed last, so that its tabs show the
// rows as the defaults left them.
void TfCad_Produto::CarregarPadroes()
{
    FPreco->LoadDefault();
    FFiscal->LoadsDefault();
    FRTC->LoadDefault();
    VincularQuadroFiscal();
    Frm_CadastroFiscal->CarregarRegistroConformeTabCtrl();
}

// Starts a product from a barcode. An unknown code begins a new product that already carries it, a
// blank answer begins one with a generated code, and a known code opens its product for editing
// instead. Cancelling the question changes nothing.
void TfCad_Produto::Novo()
{
    // Where the barcode is the product's own id there is no code to ask for.
    if (FCadastro->CodigoBarrasIgualId()) {
        NovoComReferencia();
        return;
    }
    // The barcode first: a known one opens its product, a new one starts the product.
    QString lCodigo;
    if (!TPortaMensagem::Digitar(S("Digite o código de barra"), S("Código de Barra"), lCodigo))
        return;
    // The code is put in capitals before the lookup and is stored the same way, so "abc1" and
    // "ABC1" are one barcode.
    lCodigo = lCodigo.toUpper();
    const Variant lProduto = FCadastro->ProdutoDoCodigoBarras(lCodigo);
    if (lProduto.IsNull()) {
        NovoComReferencia();
        // NovoComReferencia has already put the product in insert mode, so the generated barcode
        // has a product to belong to. It is posted at once, leaving no half-typed row in the grid.
        if (lCodigo.trimmed().isEmpty()) {
            FCodigoBarra->InsereCodigodeBarras();
            FCodigoBarra->Gravar();
            return;
        }
        FCodigoBarra->Incluir();
        FCodigoBarra->Campo(S("CODIGO_BARRA"))->SetAsString(lCodigo);
        // The check runs while the barcode row is still unposted, so it sees the product and the
        // row together. Its warning is only shown: the code is posted either way.
        if (TVerificacaoGtin::Incluir()) {
            const QString lAviso = TVerificacaoGtin::Incluir()(FCadastro, FCodigoBarra);
            if (!lAviso.isEmpty())
                TPZ_Mensagem::Aviso(lAviso, this);
        }
        FCodigoBarra->Gravar();
        return;
    }
    const Variant lStatus = FCadastro->StatusDoProduto(lProduto);
    // Only the statuses 0 and 1 are opened, active and inactive; an unknown one ends here without
    // a message.
    if (lStatus.IsNull() || (lStatus.AsInteger() != 0 && lStatus.AsInteger() != 1))
        return;
    if (lStatus.AsInteger() == 1 && !TPortaMensagem::Perguntar(S("O produto está inativo, deseja editá-lo?")))
        return;
    // Editar works on the search's current row, so the search is rebuilt to hold exactly this
    // product. The keywords of an earlier search are cleared, as they could filter it out, and the
    // status is set because the product may be inactive.
    FConsulta->Fechar(true);
    FConsulta->FChaveConsulta.clear();
    FConsulta->FID = lProduto.AsInteger();
    FConsulta->FStatus = 2;
    FConsulta->Abrir();
    // The barcode led to a product that this search does not list, so there is no row for Editar
    // to open.
    if (!ConsultaTemRegistro())
        throw TExceptionValidacao(S("Código ja cadastrado, porem não é código de barras!"));
    Editar();
}

void TfCad_Produto::NovoComReferencia()
{
    // The prefix is checked before the product starts: a refused one starts nothing.
    const std::optional<QString> lPrefixo = EmEdicao() ? std::nullopt : TOtr_ProdutoReferencia::PerguntarPrefixo(FCadastro);
    // When a product is already being edited, no second one is started and no prefix was asked
    // for; the defaults and the focus below still apply to the one that is open.
    if (!EmEdicao())
        FCadastro->Incluir();
    if (lPrefixo)
        FCadastro->Campo(S("REFERENCIA"))->SetAsString(TOtr_ProdutoReferencia::Retorna_Referencia(*lPrefixo));
    // The defaults come after Incluir, since the child rows they prepare belong to the new
    // product.
    CarregarPadroes();
    HabilitaForm(true);
    TSysCfgGeral *g = Geral();
    const bool lReferencia = g && g->ProdutoReferenciaUtiliza;
    // The first field the operator has to fill: the reference where products use one, otherwise
    // the type for an industrial company with another activity, otherwise the description. When a
    // prefix has already produced the reference, the description is next whatever the
    // configuration.
    const char *lFoco = lReferencia ? "DBEd_Referencia" : (IndustrialComOutraAtividade() ? "DBCmbBox_Tipo" : "DBEd_Descricao");
    if (lPrefixo)
        lFoco = "DBEd_Descricao";
    TPZ_Interface::SetFocus(Controle(S(lFoco)));
}

bool TfCad_Produto::IndustrialComOutraAtividade() const
{
    // Without DadosGerais there is no current company to ask about, and the answer is false.
    return DadosGerais && FCadastro->IndustrialComOutraAtividade(DadosGerais->EmpresaID());
}

// Deletes the product chosen in the search, after a confirmation. Whether the deletion works,
// fails or is refused for the online store, the operator ends on the search page; answering no
// leaves the product on the screen.
void TfCad_Produto::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    // The deletion and the online-store test act on FCadastro and not on the search, so the
    // product page is opened first; the operator also sees what the question is about.
    MostrarPrincipal();
    if (!TPortaMensagem::Perguntar(FDescricao.PerguntaExcluir))
        return;
    // A product the online store knows stays: the store would keep selling it.
    if (TField *f = FCadastro->DtSet()->FindField(S("ID_ECOMMERCE")); f && !f->IsNull()) {
        TPortaMensagem::Avisar(S("Não é possível excluir um produto enviado para a Loja Virtual!"));
        MostrarConsulta();
        return;
    }
    try {
        FCadastro->Excluir();
        // Both calls share the try block, so an error raised while the deletion is sent to the
        // database ends in the same message as one raised by Excluir.
        FCadastro->SendToDB();
    } catch (const std::exception &) {
        // The product is still there (kept by its movements): the operator is told, nothing more.
        TPortaMensagem::Avisar(S("Não foi possivel excluir o Produto"));
    }
    // The search is closed after a failure as well as after a success, so it does not go on
    // listing a product that is gone.
    FConsulta->Fechar();
    MostrarConsulta();
}

void TfCad_Produto::Editar()
{
    if (!ConsultaTemRegistro())
        return;
    // The base opens the product for editing first; only then do the defaults fill the child
    // entities. The focus is set last, so that none of the steps before it can take it away.
    TfCad_CadastroPadrao::Editar();
    CarregarPadroes();
    TPZ_Interface::SetFocus(Controle(S("DBCmbBox_Status")));
}

// Refuses a save because of one grid cell: it brings the grid into view, selects the cell and
// throws. It does not return, so the code after a call can count on the check having passed. The
// row selected is the grid's current one, so the caller must leave the dataset on the offending
// row first.
void TfCad_Produto::RecusarNaGrade(const char *pGrade, const char *pCampo, const QString &pMensagem)
{
    // The loop goes on past the first page it finds, because tabs are nested: the supplier grid
    // sits on a page inside the "Cadastro" page, and both must be in front.
    TDBGrid *g = GradeDe(pGrade);
    // The grid's page first, so the cell can take the focus.
    for (QWidget *w = g->parentWidget(); w; w = w->parentWidget())
        if (auto *f = dynamic_cast<TTabSheet *>(w); f && f->PageControl())
            f->PageControl()->setCurrentWidget(f);
    TPZ_Interface::SetFocus(g);
    // A null pCampo leaves the focus on the grid without choosing a cell.
    if (pCampo && g->model())
        for (int s = 0; s < g->model()->columnCount(); ++s) {
            const int c = g->ColunaDaSecao(s);
            if (c >= 0 && g->Columns(c).FieldName == QLatin1String(pCampo)) {
                // With no current cell the row is -1, and qMax turns it into the first row.
                g->setCurrentIndex(g->model()->index(qMax(0, g->currentIndex().row()), s));
                break;
            }
        }
    throw TExceptionValidacao(pMensagem);
}

// The last checks before a product is saved; any exception here refuses the save. Pending child
// rows are posted first, then come the unit, the reference, the main supplier and the barcodes,
// which apply to every product. Prices, repeated suppliers and a missing supplier are checked only
// for a product that is not inactive.
void TfCad_Produto::AntesDeGravar()
{
    // A row still being typed is posted before the walks below, which move the cursor. Posting
    // also lets an entity refuse its own row before the checks across rows begin.
    for (TBaseSistema *c : {static_cast<TBaseSistema *>(FCodigoBarra), static_cast<TBaseSistema *>(FFornecedor),
                            static_cast<TBaseSistema *>(FPreco), static_cast<TBaseSistema *>(FConversao),
                            static_cast<TBaseSistema *>(FFiscal), static_cast<TBaseSistema *>(FRTC),
                            static_cast<TBaseSistema *>(FCodigoBeneficio)})
        PostarSeEditando(c);
    // The barcodes against the GTIN registry, without a new check of those already checked:
    // what it finds is shown in the log and does not stop the save.
    if (TVerificacaoGtin::Verificar()) {
        const QString lTexto = TVerificacaoGtin::Verificar()(FCodigoBarra->DtSet(), FCadastro->Campo(S("LKP_CF"))->AsString(),
                                                             FCadastro->Campo(S("LKP_CEST_COD"))->AsString(), false);
        if (!lTexto.isEmpty())
            Tf_Log::ShowLog(lTexto, this);
    }
    // Before the supplier and the prices are checked: a product without its unit goes no further.
    // The edit shows what was typed even when no unit answered it.
    FCadastro->ExigirUnidade(Controle<TRzDBButtonEdit>(S("DBBtnEd_Unidade"))->text());
    // Only a product used on the online store needs a reference, and one made of spaces counts as
    // blank.
    if (FCadastro->Campo(S("SITE_UTILIZA"))->AsString() == QLatin1String("S")
        && FCadastro->Campo(S("REFERENCIA"))->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(S("O campo Referência não pode estar em branco quando o produto\rfor utilizado na "
                                    "loja virtual!"));
    // The main supplier: exactly one, and active.
    TAbsDtSet *lFornecedores = FFornecedor->DtSet();
    // A product without suppliers passes this block. The end of the method refuses it, but only
    // when the product is not inactive.
    if (lFornecedores->Active() && !lFornecedores->IsEmpty()) {
        int lPrincipais = 0;
        qint32 lPrincipal = 0;
        // Returning false for every row makes the walk count them all. lPrincipal keeps the last
        // one found, which is enough because it is used only when the count is exactly 1.
        Achar(FFornecedor, [&](TAbsDtSet *d) {
            if (d->FieldByName(S("PRINCIPAL"))->AsString() == QLatin1String("S")) {
                ++lPrincipais;
                lPrincipal = d->FieldByName(S("FK_FORNECEDOR"))->AsInteger();
            }
            return false;
        });
        if (lPrincipais == 0)
            RecusarNaGrade("DBGrid_Fornecedor", "PRINCIPAL", S("Não existe nenhum fornecedor selecionado como principal!"));
        if (lPrincipais > 1)
            RecusarNaGrade("DBGrid_Fornecedor", "PRINCIPAL", S("Deve-se ter apenas um fornecedor como Principal!"));
        const Variant lStatus = FCadastro->StatusDoCadastro(lPrincipal);
        // For a supplier 1 means active, while the product's own STATUS uses 1 for inactive; the
        // two tests must not be made alike. A status that is not found lets the save go on.
        if (!lStatus.IsNull() && lStatus.AsInteger() != 1) {
            // The counting walk ran to the end of the list. This one stops on the main supplier,
            // so that the refusal selects that supplier's row and not the last one.
            Achar(FFornecedor, [](TAbsDtSet *d) { return d->FieldByName(S("PRINCIPAL"))->AsString() == QLatin1String("S"); });
            RecusarNaGrade("DBGrid_Fornecedor", "FK_FORNECEDOR", S("O Fornecedor Principal deve estar ativo"));
        }
    }
    // Barcodes: a GTIN's check digit, and no code twice on the product.
    QStringList lCodigos;
    // Stops at the first code whose check digit fails, which leaves its row current for the
    // refusal.
    if (Achar(FCodigoBarra, [&](TAbsDtSet *d) {
            const QString c = d->FieldByName(S("CODIGO_BARRA"))->AsString().trimmed();
            if (!TCad_ProdutoCodigoBarra::DigitoConfere(c))
                return true;
            lCodigos << c;
            return false;
        }))
        RecusarNaGrade("DBGrid_CodigoBarra", "CODIGO_BARRA", S("O dígito verificador do Código de Barras não confere!"));
    // The first walk has put every code in the list. Without clearing it, the first barcode would
    // already be found there and refused as a duplicate.
    lCodigos.clear();
    // Each code is compared with those before it: with A, B, A the walk stops on the third row, so
    // the repeated code is selected and not the first one. Codes are trimmed, so spaces around
    // them make no difference.
    if (Achar(FCodigoBarra, [&](TAbsDtSet *d) {
            const QString c = d->FieldByName(S("CODIGO_BARRA"))->AsString().trimmed();
            if (lCodigos.contains(c))
                return true;
            lCodigos << c;
            return false;
        }))
        RecusarNaGrade("DBGrid_CodigoBarra", "CODIGO_BARRA", S("Este codigo de barras ja existe, por favor tente outro!"));
    // An inactive product is saved as it is.
    if (FCadastro->Campo(S("STATUS"))->AsInteger() == 1)
        return;
    // Zero is accepted and only a value below it is refused. The check on the values themselves
    // also catches a negative that was not typed with the minus key.
    if (Achar(FPreco, [](TAbsDtSet *d) { return d->FieldByName(S("VALOR"))->AsFloat() < 0; }))
        RecusarNaGrade("DBGrid_Preco", "VALOR", S("O campo Valor da Tabela de Preço não pode estar negativo!"));
    if (Achar(FPreco, [](TAbsDtSet *d) { return d->FieldByName(S("LUCRO"))->AsFloat() < 0; }))
        RecusarNaGrade("DBGrid_Preco", "LUCRO", S("O campo Lucro da Tabela de Preço não pode estar negativo!"));
    // The supplier checks warn and stop: the product stays as typed.
    const auto Parar = [this](const QString &pAviso) {
        // The message is shown here because EAbort is the silent exception of the VCL: it stops
        // the save without a second message. The page must already be in front when this runs, or
        // the grid could not take the focus.
        TPortaMensagem::Avisar(pAviso);
        TPZ_Interface::SetFocus(GradeDe("DBGrid_Fornecedor"));
        throw EAbort(QString());
    };
    // Created without an owner, so the unique_ptr is what frees it, also when a check below
    // throws.
    std::unique_ptr<TOtr_ProdutoValidar> v(TBase::Create<TOtr_ProdutoValidar>(nullptr));
    v->SetProdutoFornecedor(FFornecedor);
    if (!v->Validar()) {
        GradeDe("DBGrid_Fornecedor")->parentWidget();
        Controle<TTabSheet>(S(kFornecedores))->PageControl()->setCurrentWidget(Controle<TTabSheet>(S(kFornecedores)));
        Parar(S("Um produto não pode ter o mesmo fornecedor cadastrado duas ou mais vezes !"));
    }
    if (lFornecedores->IsEmpty()) {
        Controle<TTabSheet>(S(kFornecedores))->PageControl()->setCurrentWidget(Controle<TTabSheet>(S(kFornecedores)));
        // This runs before the general warning and may end the save by itself; Parar is reached
        // only when it returns.
        FFornecedor->ExigirFornecedorCadastrado();
        Parar(S("O fornecedor do produto não foi cadastrado!"));
    }
}

void TfCad_Produto::DepoisDeGravar()
{
    // The price columns are laid out again after the save, since they depend on the state of the
    // search and on the tables active now.
    ColunasDePreco();
    // The code edit is visible only when the advanced search is the one in view; otherwise the
    // keyword edit takes the focus.
    TPZ_Interface::SetFocus(Controle(S("Ed_Codigo"))->isVisible() ? Controle(S("Ed_Codigo"))
                                                                    : static_cast<QWidget *>(Ed_Consulta));
}

void TfCad_Produto::FiltrarPorTexto(const QString &pTexto)
{
    // Only sets the keywords; opening the search is left to the caller.
    FConsulta->FChaveConsulta = SepararChaves(pTexto);
}

void TfCad_Produto::PesquisaSimples()
{
    const QString lTexto = Ed_Consulta->Text().trimmed();
    const QStringList lChaves = SepararChaves(lTexto);
    FConsulta->FChaveConsulta = lChaves;
    // With keywords the status filter stays as it was, so the search may also bring products that
    // are not active.
    if (lChaves.isEmpty())
        FConsulta->FStatus = 0;  // active products
    // The stock column shows the balance of every company.
    FConsulta->FEstoque = PrEst_TodosCalc;
    FConsulta->Abrir();
    // The price columns follow the fields of the result, so they are rebuilt only after the search
    // is open.
    ColunasDePreco();
    if (!ConsultaTemRegistro())
        return;
    // One term that is the code, the reference or a barcode opens the product.
    if (lChaves.size() == 1) {
        // The search is on its first row here, and the code and the reference are compared with
        // that row alone. The barcode is looked up through FCadastro instead, since a product may
        // have several. Searching for "152" opens the product at once when the first row's ID is
        // 152, while several words always leave the operator in the grid.
        TDataSet *d = FConsulta->DtSet();
        const QString t = lChaves.first();
        const bool lCodigoBarra = !FCadastro->ProdutoDoCodigoBarras(t).IsNull();
        if (d->FieldByName(S("ID"))->AsString() == t || d->FieldByName(S("REFERENCIA"))->AsString() == t || lCodigoBarra) {
            MostrarPrincipal();
            return;
        }
    }
    TPZ_Interface::SetFocus(Grade);
}

void TfCad_Produto::PesquisaAvancada()
{
    // The stock column shows the balance of every company.
    FConsulta->FEstoque = PrEst_TodosCalc;
    TfCad_CadastroPadrao::PesquisaAvancada();
    // The advanced search opens inside the base's method, so the price columns can only be laid
    // out after it.
    ColunasDePreco();
}

void TfCad_Produto::LimparPesquisa()
{
    for (const char *c : {"Ed_Codigo", "Ed_Referencia", "Ed_Descricao", "Ed_CodigoBarras", "Ed_Fornecedor", "Ed_Preco",
                          "Ed_ClassFiscal"})
        if (auto *e = Controle<QLineEdit>(S(c)))
            e->clear();
    if (auto *l = Controle<QLabel>(S("Lbl_Fornecedor")))
        l->clear();
    for (const char *c : {"CmbBox_Status", "CmbBox_Ordem", "CmbBox_Tipo", "CmbBox_Origem", "CmbBox_FornecedorPincipal"})
        if (auto *b = Controle<QComboBox>(S(c)))
            b->setCurrentIndex(0);
    for (const char *c : {"CmbBox_Filtro", "CmbBox_FiltroCodBarras"})
        if (auto *b = Controle<QComboBox>(S(c)))
            b->setCurrentIndex(int(IgualA));
    // The count shown belonged to the search being cleared, so the caption goes back to the plain
    // text.
    Botao(S("Btn_TotalRegistros"))->SetCaption(S("Total de Registros"));
    FConsulta->FChaveConsulta.clear();
    TfCad_CadastroPadrao::LimparPesquisa();
    auto *lSimples = Controle<TGroupBoxDinamico>(S(kSimples));
    // Done after the base has cleared its own part, so this focus is the one that stays. With the
    // simple box open, the focus is left where the base put it.
    if (lSimples && !lSimples->Aberto())
        TPZ_Interface::SetFocus(Controle(S("Ed_Descricao")));
}

// Rebuilds the price columns of the search grid, one for each active price table. It must run
// after each opening of the search, because both the tables and the VALOR_TABELA fields may differ
// from the time before.
void TfCad_Produto::ColunasDePreco()
{
    // Each open lists the tables active then: the grid follows them.
    TDataSet *d = FConsulta->DtSet();
    // Goes from the last column back to the first one after the fixed five, so that a deletion
    // does not shift the columns still to be removed: with eight columns it deletes 7, 6 and 5.
    for (int i = Grade->ColumnCount() - 1; i >= int(std::size(kColunas)); --i)
        Grade->DeleteColumn(i);
    TCns_TabelaPreco *lTabelas = FConsulta->Cns_TabelaPreco();
    // With the search closed the grid is left with its fixed columns only.
    if (!d->Active() || !lTabelas)
        return;
    // The titles: the active tables in the order the search numbered its columns.
    lTabelas->LimpaFiltro();
    lTabelas->FStatus = 0;
    lTabelas->Abrir();
    TDataSet *t = lTabelas->DtSet();
    int i = 0;
    for (t->First(); !t->Eof(); t->Next(), ++i) {
        // The counter follows the tables and not the columns added, so it advances even when a
        // field is missing. The third table always matches VALOR_TABELA2, whether or not the two
        // before it got a column.
        const QString lCampo = S("VALOR_TABELA%1").arg(i);
        if (d->FindField(lCampo))
            Grade->AddColumn(lCampo, t->FieldByName(S("DESCRICAO"))->AsString(), 110);
    }
    lTabelas->Fechar();
    Grade->ColunasAlteradas();
}

void TfCad_Produto::SimularImpostos()
{
    const Variant lId = FCadastro->DtSet()->Active() && !FCadastro->DtSet()->IsEmpty()
                            ? FCadastro->Campo(S("ID"))->AsVariant()
                            : Variant();
    if (lId.IsNull() || lId.AsInteger() == 0 || !Botao(S("Btn_SimularImpostos"))->isVisible())
        return;
    // The simulation starts with the price table of the grid's current row, or with 0 when the
    // product has no price rows.
    const qint32 lTabela = FPreco->DtSet()->Active() && !FPreco->DtSet()->IsEmpty()
                               ? FPreco->Campo(S("LKP_TABELAID"))->AsInteger()
                               : 0;
    TfOtr_ProdutoSimularImpostos::Mostrar(lId.AsInteger(), lTabela);
}

void TfCad_Produto::FornecedorPesquisa()
{
    if (!ModoEdicao())
        return;
    const qint32 lFornecedor = TPZ_Consulta::Fornecedor();
    // Zero means that no supplier was chosen, and the row stays as it was.
    if (lFornecedor == 0)
        return;
    const TDataSetState s = FFornecedor->DtSet()->State();
    // A field can be written only in edit or insert state. A row already open is used as it is, an
    // empty list gets a new row, and otherwise the supplier of the current row is replaced. The
    // row is left unposted; AntesDeGravar posts it if nothing does so earlier.
    if (s != dsEdit && s != dsInsert) {
        if (FFornecedor->DtSet()->IsEmpty())
            FFornecedor->Incluir();
        else
            FFornecedor->Editar();
    }
    FFornecedor->Campo(S("FK_FORNECEDOR"))->SetAsInteger(lFornecedor);
}

// Makes the current supplier the main one by setting PRINCIPAL to "N" on every row and then to "S"
// on the chosen one. With three suppliers and the second double-clicked, the result is N, S, N,
// the single main supplier that AntesDeGravar asks for.
void TfCad_Produto::FornecedorPrincipal()
{
    TAbsDtSet *d = FFornecedor->DtSet();
    if (!ModoEdicao() || !d->Active() || d->IsEmpty())
        return;
    PostarSeEditando(FFornecedor);
    // The loop below moves the cursor through the whole list, so the chosen row is remembered
    // here. A pending edit was posted just before, so the bookmark refers to a posted row.
    const TBookmark lAtual = d->GetBookmark();
    for (d->First(); !d->Eof(); d->Next()) {
        FFornecedor->Editar();
        d->FieldByName(S("PRINCIPAL"))->SetAsString(S("N"));
        FFornecedor->Gravar();
    }
    d->GotoBookmark(lAtual);
    FFornecedor->Editar();
    d->FieldByName(S("PRINCIPAL"))->SetAsString(S("S"));
    FFornecedor->Gravar();
}
