/*
 * Drives the product registration screen by keys, from the search to the stored rows, along with
 * its fiscal frame, the quick registration of units and the tax simulation. Step lists for common
 * stretches, such as a new product, a price or a supplier, are joined into scripts by Juntar. The
 * large table kCasos goes through the fixture's Executar, while the other tests create the screen
 * themselves and compare by hand. Global state, such as the default company or the AoAbrir hook,
 * must be set before the screen or step that reads it, and a hook cleared once its locals are
 * gone.
 */
#include <gtest/gtest.h>

#include <QTabWidget>

#include <QString>
#include <ostream>

// Failures show the texts themselves.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}

#include "BaseTelaProduto.h"
#include "config/settings/TSysCfgGeral.h"
#include "testkit/tela/RoteiroTela.h"
#include "produto/forms/TfCad_Produto.h"
#include "produto/forms/TfOtr_ProdutoSimularImpostos.h"
#include "produto/forms/TFrm_CadastroFiscal.h"
#include "ComCtrls.h"
#include "TDadosGerais.h"
#include "TRegistroFormularios.h"
#include "links/forms/ifCad_CadastroInfoSimplificado.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include "produto/forms/TfCad_Unidade.h"
#include "enums/TUsuarioTipo.h"

namespace {

using TelaProduto = RoteiroTela<TfCad_Produto, BaseTelaProduto>;

// Copies the parts in order into one vector that the case then owns; the named lists convert to
// vectors at the call. Juntar({kNovo, kPreco, kFornecedor, kGravar}) gives 4 + 4 + 3 + 1 = 12
// steps.
std::vector<Passo> Juntar(std::initializer_list<std::vector<Passo>> pPartes)
{
    std::vector<Passo> r;
    for (const auto &p : pPartes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// F2, the description, the unit and the NCM typed, Tab after each.
const std::initializer_list<Passo> kNovo = {{.tecla = Qt::Key_F2},
                                            {.foco = "DBEd_Descricao", .texto = "CABO USB", .tecla = Qt::Key_Tab},
                                            {.foco = "DBBtnEd_Unidade", .texto = "UN", .tecla = Qt::Key_Tab},
                                            {.foco = "DBBtnEd_NCM", .texto = "84713012", .tecla = Qt::Key_Tab}};
// The first price table's price: Alt+P shows the prices, the cursor goes to "Valor".
const std::initializer_list<Passo> kPreco = {{.tecla = Qt::Key_P, .modificadores = Qt::AltModifier},
                                             {.foco = "DBGrid_Preco", .tecla = Qt::Key_Right},
                                             {.tecla = Qt::Key_Right},
                                             {.texto = "15", .tecla = Qt::Key_Return}};
// One supplier, typed by its code: the first one is the main supplier.
const std::initializer_list<Passo> kFornecedor = {{.tecla = Qt::Key_F, .modificadores = Qt::AltModifier},
                                                  {.foco = "DBGrid_Fornecedor", .tecla = Qt::Key_Insert},
                                                  {.texto = "50", .tecla = Qt::Key_Return}};
// A list of one step, so that Juntar takes it like the others.
const std::initializer_list<Passo> kGravar = {{.tecla = Qt::Key_F10}};

// Counts products by the description that the new product steps type. The refused cases expect 0,
// so a check that ran only after the write would be caught.
const char *const kProdutoNovo = "select count(*) from PRODUTO where DESCRICAO = 'CABO USB'";

// A product with everything but what the case leaves out or gets wrong.
const std::initializer_list<Passo> kSemFornecedor = {{.tecla = Qt::Key_F2},
                                                     {.foco = "DBEd_Descricao", .texto = "CABO USB", .tecla = Qt::Key_Tab},
                                                     {.foco = "DBBtnEd_Unidade", .texto = "UN", .tecla = Qt::Key_Tab},
                                                     {.foco = "DBBtnEd_NCM", .texto = "84713012", .tecla = Qt::Key_Tab}};
// Cost 10 and the first table's margin pLucro: the price follows (10 * (1 + pLucro / 100)).
std::vector<Passo> Margem(const char *pLucro)
{
    // One step right in the grid reaches the margin, where kPreco goes on to the price. With
    // "-150" the price is 10 * (1 - 1.5) = -5 and the save stops at the price; with "-10" it is 9,
    // so the price passes and the margin itself is refused.
    return {{.foco = "DBEd_Custo", .texto = "10", .tecla = Qt::Key_Tab},
            {.tecla = Qt::Key_P, .modificadores = Qt::AltModifier},
            {.foco = "DBGrid_Preco", .tecla = Qt::Key_Right},
            {.texto = pLucro, .tecla = Qt::Key_Return}};
}
// Searching for product 101 by its code opens it on the "Cadastro" tab.
const std::initializer_list<Passo> kAbrir101 = {{.foco = "Ed_Consulta", .texto = "101", .tecla = Qt::Key_Return}};
// Leaves a new barcode row ready, and the cases type their code next. For 789123456789 the EAN-13
// check digit is 5 (36 + 3 * 33 = 135, up to 140), so 7891234567890 is refused; for 789123456790
// it is 1 (37 + 3 * 24 = 109, up to 110), so 7891234567901 passes that check and reaches the one
// for duplicates.
const std::initializer_list<Passo> kCodigoBarras = {{.tecla = Qt::Key_B, .modificadores = Qt::AltModifier},
                                                    {.foco = "DBGrid_CodigoBarra", .tecla = Qt::Key_Insert}};

// The question that F9 raises while a product is in edit; the cases answer it with Return, which
// means Yes.
const char *const kCancelar = "Deseja cancelar a inclusão ou a edição do Produto?";
// The copy gives the new product an in-store barcode: the generator's 12 digits.
const std::initializer_list<Passo> kGeradorDeLoja = {
    {.outraEstacao = "alter sequence GEN_CODIGO_BARRAS restart with 200000000000"}};

// A refused save is recognised by the same set of results: botoes "GC", estado dsInsert and a
// count of 0 in linhas for the query in contagem. A completed save or a confirmed cancel goes back
// to dsBrowse with "NEX" on TabSht_Consulta. foco names the control where the operator is left
// after a refusal. A step with outraEstacao runs SQL instead of keys, so it stands first in the
// script, before the screen reads the data it changes.
const CasoTela kCasos[] = {
    {.nome = "novo_com_preco_e_fornecedor_gravado", .roteiro = Juntar({kNovo, kPreco, kFornecedor, kGravar}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO P join PRODUTO_UNIDADE U on U.ID = P.FK_PRODUTO_UNIDADE "
                 "join CLASSIFICACAO_FISCAL C on C.ID = P.FK_CLASSIFICACAO_FISCAL "
                 "join PRODUTO_PRECO PP on PP.FK_PRODUTO = P.ID and PP.FK_TABELA_PRECO = 1 and PP.VALOR = 15 "
                 "join PRODUTO_FORNECEDOR PF on PF.FK_PRODUTO = P.ID and PF.FK_FORNECEDOR = 50 and PF.PRINCIPAL = 'S' "
                 "join PRODUTO_CODIGO_BARRA CB on CB.FK_PRODUTO = P.ID and CB.CODIGO_BARRA = P.ID "
                 "where P.DESCRICAO = 'CABO USB' and U.SIGLA = 'UN' and C.CLASSIFICACAO = '84713012' "
                 "and (select count(*) from PRODUTO_PRECO X where X.FK_PRODUTO = P.ID) = 2 "
                 "and (select count(*) from PRODUTO_FISCAL F where F.FK_PRODUTO = P.ID) = 3",
     .linhas = 1, .linhasGrade = 1},
    // The supplier checks warn and stop: everything typed stays, nothing is written.
    {.nome = "sem_fornecedor_avisa_e_continua_editando", .roteiro = Juntar({kSemFornecedor, kPreco, kGravar}),
     .respostas = {Qt::Key_Return}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = kProdutoNovo, .linhas = 0, .perguntas = {"O fornecedor do produto não foi cadastrado!"},
     .foco = "DBGrid_Fornecedor", .campo = "DESCRICAO", .valor = "CABO USB"},
    {.nome = "fornecedor_repetido_avisa",
     .roteiro = Juntar({kNovo, kPreco, kFornecedor, {{.tecla = Qt::Key_Insert}, {.texto = "50", .tecla = Qt::Key_Return}},
                        kGravar}),
     .respostas = {Qt::Key_Return}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from PRODUTO_FORNECEDOR where FK_PRODUTO <> 101", .linhas = 0,
     .perguntas = {"Um produto não pode ter o mesmo fornecedor cadastrado duas ou mais vezes !"},
     .foco = "DBGrid_Fornecedor"},
    // A negative price is refused before any supplier check (there is none here).
    {.nome = "preco_negativo_recusado_antes_do_fornecedor", .roteiro = Juntar({kSemFornecedor, Margem("-150"), kGravar}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"O campo Valor da Tabela de Preço não pode estar negativo!"}, .foco = "DBGrid_Preco"},
    {.nome = "margem_negativa_recusada", .roteiro = Juntar({kNovo, Margem("-10"), kFornecedor, kGravar}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"O campo Lucro da Tabela de Preço não pode estar negativo!"}, .foco = "DBGrid_Preco"},
    // The inactive supplier cannot be the main one: the row stays a plain one, and then no row is.
    {.nome = "sem_fornecedor_principal_recusado",
     .roteiro = Juntar({kNovo, kPreco,
                        {{.tecla = Qt::Key_F, .modificadores = Qt::AltModifier},
                         {.foco = "DBGrid_Fornecedor", .tecla = Qt::Key_Insert},
                         {.texto = "51", .tecla = Qt::Key_Return},
                         {.tecla = Qt::Key_Down}},
                        kGravar}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"O Fornecedor Principal deve estar ativo", "Não existe nenhum fornecedor selecionado como principal!"},
     .foco = "DBGrid_Fornecedor"},
    {.nome = "sem_unidade_recusado_foco_na_unidade",
     .roteiro = Juntar({{{.tecla = Qt::Key_F2},
                         {.foco = "DBEd_Descricao", .texto = "CABO USB", .tecla = Qt::Key_Tab},
                         {.foco = "DBBtnEd_NCM", .texto = "84713012", .tecla = Qt::Key_Tab}},
                        kPreco, kFornecedor, kGravar}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"O campo Unidade não pode estar em branco !"}, .foco = "DBBtnEd_Unidade"},
    {.nome = "unidade_nao_cadastrada_recusada_foco_na_unidade",
     .roteiro = Juntar({{{.tecla = Qt::Key_F2},
                         {.foco = "DBEd_Descricao", .texto = "CABO USB", .tecla = Qt::Key_Tab},
                         {.foco = "DBBtnEd_Unidade", .texto = "XX", .tecla = Qt::Key_Tab},
                         {.foco = "DBBtnEd_NCM", .texto = "84713012", .tecla = Qt::Key_Tab}},
                        kPreco, kFornecedor, kGravar}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"A unidade XX não está cadastrada!\rEscolha uma unidade cadastrada ou cadastre-a no + ao lado de Unidade."},
     .foco = "DBBtnEd_Unidade"},
    {.nome = "sem_ncm_recusado_foco_no_ncm",
     .roteiro = Juntar({{{.tecla = Qt::Key_F2},
                         {.foco = "DBEd_Descricao", .texto = "CABO USB", .tecla = Qt::Key_Tab},
                         {.foco = "DBBtnEd_Unidade", .texto = "UN", .tecla = Qt::Key_Tab}},
                        kPreco, kFornecedor, kGravar}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"A Classificação Fiscal não pode estar em branco!"}, .foco = "DBBtnEd_NCM"},
    {.nome = "codigo_de_barras_com_digito_errado_recusado",
     .roteiro = Juntar({kNovo, kPreco, kFornecedor, kCodigoBarras, {{.texto = "7891234567890", .tecla = Qt::Key_Return}},
                        kGravar}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"O dígito verificador do Código de Barras não confere!"}, .foco = "DBGrid_CodigoBarra"},
    {.nome = "codigo_de_barras_repetido_recusado",
     .roteiro = Juntar({kNovo, kPreco, kFornecedor, kCodigoBarras,
                        {{.texto = "7891234567901", .tecla = Qt::Key_Return},
                         {.tecla = Qt::Key_Insert},
                         {.texto = "7891234567901", .tecla = Qt::Key_Return}},
                        kGravar}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"Este codigo de barras ja existe, por favor tente outro!"}, .foco = "DBGrid_CodigoBarra"},
    // Letters never reach a numeric edit.
    {.nome = "letras_no_peso_ignoradas",
     .roteiro = Juntar({kNovo, {{.tecla = Qt::Key_Tab}, {.texto = "1a2b", .tecla = Qt::Key_Tab}}, kPreco, kFornecedor,
                        kGravar}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO where DESCRICAO = 'CABO USB' and PESO_BRUTO = 12", .linhas = 1},
    {.nome = "pesquisa_pelo_codigo_abre_o_cadastro", .roteiro = kAbrir101, .botoes = "NEX",
     .pagina = "TabSht_Principal", .estado = dsBrowse, .campo = "DESCRICAO", .valor = "NOTEBOOK",
     .textos = {{"DBLbl_ID", "101"}, {"DBBtnEd_Unidade", "UN"}, {"DBBtnEd_NCM", "84713012"}}},
    {.nome = "pesquisa_por_duas_palavras_so_lista",
     .roteiro = {{.foco = "Ed_Consulta", .texto = "NOTEBOOK PAUTA", .tecla = Qt::Key_Return}}, .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1},
    {.nome = "f3_altera_f9_sim_nada_muda",
     .roteiro = Juntar({kAbrir101, {{.tecla = Qt::Key_F3}, {.foco = "DBEd_Descricao", .texto = "X", .tecla = Qt::Key_F9}}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO where ID = 101 and DESCRICAO = 'NOTEBOOK'", .linhas = 1,
     .perguntas = {kCancelar}},
    {.nome = "f3_altera_f10_grava",
     .roteiro = Juntar({kAbrir101, {{.tecla = Qt::Key_F3},
                                   {.foco = "DBEd_Descricao", .tecla = Qt::Key_End},
                                   {.texto = " I7", .tecla = Qt::Key_F10}}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO where ID = 101 and DESCRICAO = 'NOTEBOOK I7'", .linhas = 1,
     .linhasGrade = 1},
    // The product just saved, edited again at once: its second save writes too.
    {.nome = "novo_gravado_f3_altera_f10_grava",
     .roteiro = Juntar({{{.outraEstacao = "update TIPO_PEDIDO set PIS_CST = '07', COFINS_CST = '07' where ID = 1"}},
                        kNovo, kPreco, kFornecedor, kGravar,
                        {{.tecla = Qt::Key_F3},
                         {.foco = "DBEd_Descricao", .tecla = Qt::Key_End},
                         {.texto = " 2M", .tecla = Qt::Key_F10}}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO where DESCRICAO = 'CABO USB 2M'", .linhas = 1},
    // Fiscal rows of older saves hold an empty IPI rate: the save stores it as 0.
    {.nome = "f3_f10_grava_linhas_fiscais_com_ipi_vazio",
     .roteiro = Juntar({{{.outraEstacao = "update PRODUTO_FISCAL set IPI_PERCENTUAL = null where FK_PRODUTO = 101 "
                                          "and IPI_CST <> '50'"}},
                        kAbrir101, {{.tecla = Qt::Key_F3},
                                    {.foco = "DBEd_Descricao", .tecla = Qt::Key_End},
                                    {.texto = " I7", .tecla = Qt::Key_F10}}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO P where P.ID = 101 and P.DESCRICAO = 'NOTEBOOK I7' and not exists "
                 "(select 1 from PRODUTO_FISCAL F where F.FK_PRODUTO = P.ID and F.IPI_PERCENTUAL is null)",
     .linhas = 1, .linhasGrade = 1},
    // An IPI CST that contradicts its rate, on the "Fiscal" tab of the company's group.
    {.nome = "cst_ipi_contradiz_a_aliquota_recusado",
     .roteiro = Juntar({// New fiscal rows take their PIS and COFINS CST from the sale order type.
                        {{.outraEstacao = "update TIPO_PEDIDO set PIS_CST = '07', COFINS_CST = '07' where ID = 1"}},
                        kNovo, kPreco, kFornecedor,
                        {{.tecla = Qt::Key_I, .modificadores = Qt::AltModifier},
                         {.foco = "DBCmbBox_IPICST", .texto = "5"}},
                        kGravar}),
     .botoes = "GC", .pagina = "TabSht_Fiscal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0,
     .erros = {"Para CST IPI 50 o percentual de IPI deve ser maior que 0 !"}},
    // The copy of the product opened: a new one in edit on the "Cadastro" tab; F9, Yes stores nothing.
    {.nome = "copiar_produto_f9_sim_nada_gravado",
     .roteiro = Juntar({kGeradorDeLoja, kAbrir101, {{.foco = "Btn_CopiarProduto", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_F9}}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO where DESCRICAO = 'NOTEBOOK'", .linhas = 1, .perguntas = {kCancelar}},
    {.nome = "copiar_produto_fica_em_edicao_com_a_copia",
     .roteiro = Juntar({kGeradorDeLoja, kAbrir101, {{.foco = "Btn_CopiarProduto", .tecla = Qt::Key_Space}}}), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kProdutoNovo, .linhas = 0, .campo = "DESCRICAO",
     .valor = "NOTEBOOK", .textos = {{"DBBtnEd_Unidade", "UN"}}},
    // The supplier grid's cells are the fields' own editors: a minus sign never enters the gross
    // value, and a 325 % discount is refused with the field's limits; the product saves as typed.
    {.nome = "fornecedor_sem_valor_negativo_nem_desconto_acima_de_100",
     .roteiro = Juntar({kNovo, kPreco, kFornecedor,
                        {{.foco = "DBGrid_Fornecedor", .tecla = Qt::Key_Home},
                         {.tecla = Qt::Key_Right},
                         {.tecla = Qt::Key_Right},
                         {.tecla = Qt::Key_Right},
                         {.texto = "-10", .tecla = Qt::Key_Return},
                         {.tecla = Qt::Key_Right},
                         {.texto = "325", .tecla = Qt::Key_Return}},
                        kGravar}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_FORNECEDOR F join PRODUTO P on P.ID = F.FK_PRODUTO where "
                 "P.DESCRICAO = 'CABO USB' and F.VALOR_BRUTO = 10 and F.DESCONTO_PERCENTUAL_1 = 0 and F.PRECO_COMPRA = 10",
     .linhas = 1, .erros = {"O valor 325 não é aceito em Desconto 1 %: o permitido é de 0 a 100."}},
    // The copy's in-store EAN-13 (the generator after 200000000000, prefix 2, a right check digit)
    // passes its own save.
    {.nome = "copiar_produto_gravado_com_o_codigo_da_loja",
     .roteiro = Juntar({kGeradorDeLoja, kAbrir101, {{.foco = "Btn_CopiarProduto", .tecla = Qt::Key_Space}}, kGravar}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_CODIGO_BARRA B join PRODUTO P on P.ID = B.FK_PRODUTO "
                 "where B.CODIGO_BARRA = '2000000000015' and P.ID <> 101 and P.DESCRICAO = 'NOTEBOOK'",
     .linhas = 1},
    {.nome = "copiar_sem_produto_escolhido_recusado",
     .roteiro = {{.foco = "Ed_Consulta", .texto = "NADA ASSIM", .tecla = Qt::Key_Return},
                 {.foco = "Btn_CopiarProduto", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .erros = {"Nenhum produto foi selecionado para Ser Copiado !"}},
    // Alt+E: one row per active company with its balance and average cost.
    {.nome = "estoque_por_empresa",
     .roteiro = Juntar({kAbrir101, {{.tecla = Qt::Key_E, .modificadores = Qt::AltModifier}}}), .botoes = "NEX",
     .pagina = "TabSht_Principal", .estado = dsBrowse, .textos = {{"DBGrid_Estoque", "EMPRESA|0||0,00|0,00;E1 COMERCIO NORMAL|0||0,00|0,00;E2 COMERCIO SIMPLES|0||0,00|0,00;"
                                   "E3 INDUSTRIA|0||0,00|0,00;Duplo clique para exibir totalizadores|0||0,00|0,00"}}},
    // F3, the first company's minimum stock typed in the grid, F10: stored for that company.
    {.nome = "estoque_minimo_gravado",
     .roteiro = Juntar({kAbrir101, {{.tecla = Qt::Key_F3},
                                    {.tecla = Qt::Key_E, .modificadores = Qt::AltModifier},
                                    {.foco = "DBGrid_Estoque", .tecla = Qt::Key_Right},
                                    {.texto = "15", .tecla = Qt::Key_Return},
                                    {.tecla = Qt::Key_F10}}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_ESTOQUE where FK_PRODUTO = 101 and ESTOQUE_MINIMO = 15", .linhas = 1},
    {.nome = "esc_em_edicao_nao_fecha", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Escape}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert},
};

}  // namespace

TEST_P(TelaProduto, Roteiro)
{
    // The table only supplies data; the playing and the comparison are done by the base. A new
    // case therefore needs no code here.
    Executar(GetParam(), "PRODUTO");
}

// Googletest uses nome as the test's name, so it must be unique in the table and contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(TfCad_Produto, TelaProduto, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// The "Fiscal" tab opens on the group of the default company, whatever the
// place of its tab, and typing the NCM (which recalculates every row) keeps it.
struct CasoAba {
    const char *nome;
    // Put into the configuration before the screen is created. In kAbas 21 leads to group 1 and 22
    // to group 2.
    int empresa;
    std::vector<Passo> roteiro;
    // Caption of the selected tab, and below it the group id of the current fiscal row. Both are
    // compared, since the tab could show one group while the dataset stands on another.
    const char *aba;
    int grupo;
};
// Googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CasoAba.
inline void PrintTo(const CasoAba &c, std::ostream *os)
{
    *os << c.nome;
}
// Parametrised for the table, yet it also serves a plain TEST_F below; that works as long as the
// plain test never calls GetParam.
class AbaFiscal : public BaseTelaProduto, public testing::WithParamInterface<CasoAba> {};

const std::initializer_list<Passo> kFiscal = {{.tecla = Qt::Key_I, .modificadores = Qt::AltModifier}};
// The last case goes round once more: the save returns the screen to the search, 101 is opened
// again by its code, and the fiscal tab must still come up on group 2 and not on a group left
// over.
const CasoAba kAbas[] = {
    {"novo_empresa_do_primeiro_grupo", 21, Juntar({kNovo, kFiscal}), "COMERCIO", 1},
    {"novo_empresa_do_ultimo_grupo", 22, Juntar({kNovo, kFiscal}), "SIMPLES NACIONAL", 2},
    {"editado_empresa_do_ultimo_grupo", 22, Juntar({kAbrir101, {{.tecla = Qt::Key_F3}}, kFiscal}), "SIMPLES NACIONAL", 2},
    {"gravado_volta_ao_grupo_da_empresa", 22,
     Juntar({kAbrir101, {{.tecla = Qt::Key_F3}}, kFiscal, kGravar, {{.foco = "Ed_Consulta", .texto = "101",
                                                                     .tecla = Qt::Key_Return}},
             kFiscal}),
     "SIMPLES NACIONAL", 2},
};

TEST_P(AbaFiscal, DaEmpresaPadrao)
{
    const CasoAba &c = GetParam();
    // Has to precede the screen and its steps, because the group tab is chosen from this company.
    Geral()->CfgDefault()->EmpresaId = c.empresa;
    // CreateForm fills the pointer it is given; the unique_ptr then owns the screen and destroys
    // it on each way out, failed assertions included.
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    // Only plays the steps; unlike Executar it takes no expected results, so the checks follow
    // here.
    TocarPassos(t, c.roteiro);
    // Checked before the tab, so that a step refused with a message is reported as such and not
    // only as a wrong tab.
    EXPECT_EQ(Erros, QStringList());
    TRzTabControl *lAbas = t->Frm_CadastroFiscal->TbCtrl_Fiscal();
    EXPECT_EQ(lAbas->tabText(lAbas->currentIndex()), QString::fromUtf8(c.aba));
    EXPECT_EQ(t->FFiscal->Campo(QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"))->AsInteger(), c.grupo);
    // Three of the four cases end in edit and the last in browse, so the cancel depends on the
    // state; the screen is not destroyed with an edit pending.
    if (t->EmEdicao())
        t->Entidade()->Cancelar();
}

INSTANTIATE_TEST_SUITE_P(TfCad_Produto, AbaFiscal, testing::ValuesIn(kAbas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The fiscal frame is bound when first needed: its tab chosen from the search shows the
// frame's group tabs, and a product opened and edited gets the frame's controls enabled.
TEST_F(AbaFiscal, QuadroVinculadoNaPrimeiraVez)
{
    Geral()->CfgDefault()->EmpresaId = 21;
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    // The tab chosen from the search, as a click on it does: the frame is bound as it shows.
    t->PgCtrl_Cadastro->setCurrentWidget(t->TabSht_Fiscal);
    QApplication::processEvents();
    // No product has been opened yet, so the tabs seen here come from the binding itself and not
    // from loading a record.
    EXPECT_TRUE(t->Frm_CadastroFiscal->TbCtrl_Fiscal()->isVisible());
    EXPECT_GT(t->Frm_CadastroFiscal->TbCtrl_Fiscal()->count(), 0);
    // The same screen goes on: a frame already bound must still follow the product opened and put
    // in edit.
    TocarPassos(t, Juntar({kAbrir101, {{.tecla = Qt::Key_F3}}, kFiscal}));
    EXPECT_EQ(Erros, QStringList());
    // Found by object name, so renaming the control breaks this line at run time and not when
    // compiling; the ASSERT stops before the null pointer is used.
    auto *lOrigem = t->Frm_CadastroFiscal->findChild<QWidget *>(QStringLiteral("DBCmbBox_OrigemMercadoria"));
    ASSERT_NE(lOrigem, nullptr);
    EXPECT_TRUE(lOrigem->isVisible());
    EXPECT_TRUE(lOrigem->isEnabled());
    if (t->EmEdicao())
        t->Entidade()->Cancelar();
}

}  // namespace

namespace {

// Insert on the unit field registers a unit there and then: the dialog saves it and
// the product takes it; cancelled, nothing is stored and the unit typed stays.
struct CasoUnidade {
    const char *nome;
    // Typed in the dialog for the new unit, and then counted in PRODUTO_UNIDADE.
    const char *sigla;
    Qt::Key tecla;  // in the dialog: F10 saves, F9 asks to cancel (Yes)
    int unidades;   // units of that abbreviation afterwards
    const char *unidadeDoProduto;
};
inline void PrintTo(const CasoUnidade &c, std::ostream *os)
{
    *os << c.nome;
}
// Both cases type UN in the product first and CX in the dialog. F10 stores one CX and the product
// is saved with it; F9 with Yes stores none and the product keeps UN.
const CasoUnidade kUnidades[] = {
    {"f10_cadastra_e_o_produto_fica_com_ela", "CX", Qt::Key_F10, 1, "CX"},
    {"f9_sim_nada_cadastrado_fica_a_digitada", "CX", Qt::Key_F9, 0, "UN"},
};
class CadastroRapidoUnidade : public BaseTelaProduto, public testing::WithParamInterface<CasoUnidade> {
protected:
    void SetUp() override
    {
        BaseTelaProduto::SetUp();
        if (HasFatalFailure())
            return;
        // The quick registration depends on this entry: without it the link stays hidden and
        // Insert opens nothing, as the last unit test shows.
        TRegistroFormularios::Registrar<TfCad_Unidade>();
        // An administrator: the quick registration checks the units' permission to include.
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (900, 'GERENTE', 1, 0)"));
        // The session user and the row inserted above share the id 900, and the type is set on the
        // configuration of that id as well.
        DadosGerais->UsuarioAtual()->ID = 900;
        GSysCfg()->Usuario(900)->UsuarioTipo = UsTp_Administrador;
    }
    void TearDown() override
    {
        // Session user, form register and hook are global, so they are put back here or the tests
        // that follow would run with them. The hook also refers to locals of the test body, which
        // no longer exist by now.
        DadosGerais->UsuarioAtual()->ID = 0;
        TRegistroFormularios::Limpar();
        TfCad_CadastroGenericoSimples::AoAbrir() = nullptr;
        BaseTelaProduto::TearDown();
    }
};

TEST_P(CadastroRapidoUnidade, InsertNaUnidade)
{
    const CasoUnidade &c = GetParam();
    QString lTitulo, lPergunta;
    // Declared outside the hook so that the answerer is still there after the hook returns, until
    // the test ends.
    std::unique_ptr<RespostasDialogos> lCancelar;
    // Runs when the Insert step opens the dialog, with that dialog as its argument. It plays the
    // operator's part and must end the dialog itself, as no later step is meant for it.
    TfCad_CadastroGenericoSimples::AoAbrir() = [&](TfCad_CadastroGenericoSimples *f) {
        lTitulo = f->windowTitle();
        // Registered before the key is sent, because F9 raises a question and something has to be
        // ready to answer it. For F10 no question is expected and lPergunta stays empty.
        lCancelar = std::make_unique<RespostasDialogos>(QList<RespostasDialogos::TAcao>{[&](QWidget *w) {
            lPergunta = TextoDialogo(w);
            Tecla(w, Qt::Key_Return);
        }});
        QTest::keyClicks(f->DBEd_Descricao, QString::fromUtf8(c.sigla));
        QApplication::processEvents();
        if (c.tecla == Qt::Key_F10)
            SalvarTela(f, QStringLiteral("TfCad_Produto_cadastro_unidade"));
        QTest::keyClick(f->DBEd_Descricao, c.tecla);
    };
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    // UN is typed before Insert, so the field already holds a unit when the dialog opens; that is
    // the value a cancelled dialog must leave alone.
    TocarPassos(t, {{.tecla = Qt::Key_F2},
                    {.foco = "DBEd_Descricao", .texto = "CABO USB", .tecla = Qt::Key_Tab},
                    {.foco = "DBBtnEd_Unidade", .texto = "UN", .tecla = Qt::Key_Insert}});
    // The link pointer is tested first, so a screen without it fails here instead of crashing.
    EXPECT_TRUE(t->Lnk_CadastroUnidade && t->Lnk_CadastroUnidade->isVisible());
    EXPECT_EQ(lTitulo, QStringLiteral("Cadastro de Unidade"));
    EXPECT_EQ(lPergunta, c.tecla == Qt::Key_F9 ? QStringLiteral("Deseja cancelar a inclusão ou a edição do registro?")
                                               : QString());
    // Counts the stored rows, so a duplicate CX would fail as well as a missing one.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_UNIDADE where SIGLA = '%1'").arg(QString::fromUtf8(c.sigla)))
                  .AsInteger(),
              c.unidades);
    // Focus has to come back to the field that opened the dialog, or the operator's next keys
    // would land elsewhere.
    EXPECT_EQ(FocoDe(t), QStringLiteral("DBBtnEd_Unidade"));
    // The rest of what a save requires. The unit stays as the dialog left it, so the join below
    // shows which unit reached the product's key.
    TocarPassos(t, Juntar({{{.foco = "DBBtnEd_NCM", .texto = "84713012", .tecla = Qt::Key_Tab}}, kPreco, kFornecedor,
                           kGravar}));
    EXPECT_EQ(Erros, QStringList());
    EXPECT_EQ(Valor(QStringLiteral("select U.SIGLA from PRODUTO P join PRODUTO_UNIDADE U on U.ID = P.FK_PRODUTO_UNIDADE "
                                   "where P.DESCRICAO = 'CABO USB'"))
                  .AsString(),
              QString::fromUtf8(c.unidadeDoProduto));
}
INSTANTIATE_TEST_SUITE_P(TfCad_Produto, CadastroRapidoUnidade, testing::ValuesIn(kUnidades),
                         [](const auto &info) { return std::string(info.param.nome); });

// The unit's "+" sits at its caption's end, on the caption's line, and follows the caption
// when the page's layout moves it: placed once, it stayed where the caption had been before
// the layout settled, drawn above "Descrição".
TEST_F(CadastroRapidoUnidade, OMaisAcompanhaORotuloDaUnidade)
{
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    // A fixed size and a visible window, since isVisible is false for the children of a screen
    // that was never shown.
    t->resize(1180, 760);
    t->show();
    QApplication::setActiveWindow(t);
    TocarPassos(t, {{.tecla = Qt::Key_F2}});
    // The caption is found by the field's name with Lbl_ in front.
    auto *lRotulo = t->findChild<QWidget *>(QStringLiteral("Lbl_DBBtnEd_Unidade"));
    auto *lDescricao = t->findChild<QWidget *>(QStringLiteral("DBEd_Descricao"));
    ASSERT_NE(lRotulo, nullptr);
    ASSERT_NE(t->Lnk_CadastroUnidade, nullptr);
    // The links come a moment after the screen's set-up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->Lnk_CadastroUnidade->isVisible(); }, 2000));
    // The starting size comes first, then a smaller and a larger one, so the layout is redone in
    // both directions and a link placed once would be left behind.
    for (const QSize lTamanho : {QSize(1180, 760), QSize(900, 620), QSize(1500, 950)}) {
        t->resize(lTamanho);
        // Qt lays the page out again through events, so the geometry is read only after they have
        // run.
        QApplication::processEvents();
        const QRect r = lRotulo->geometry(), g = t->Lnk_CadastroUnidade->geometry();
        // geometry() is relative to the parent, so the two rectangles can be compared only if both
        // have the same parent.
        ASSERT_EQ(t->Lnk_CadastroUnidade->parentWidget(), lRotulo->parentWidget());
        // The link may start from 0 to 6 pixels after the caption's right edge: with the edge at
        // 200, a left of 200 to 206 passes. Its vertical centre must lie within the caption's
        // height.
        EXPECT_GE(g.left(), r.right()) << lTamanho.width();
        EXPECT_LE(g.left(), r.right() + 6) << lTamanho.width();
        EXPECT_GE(g.center().y(), r.top()) << lTamanho.width();
        EXPECT_LE(g.center().y(), r.bottom()) << lTamanho.width();
        // The description edit may have another parent, so its corner is mapped into the caption's
        // parent before the overlap is tested.
        const QRect d(lDescricao->mapTo(lRotulo->parentWidget(), QPoint()), lDescricao->size());
        EXPECT_FALSE(g.intersects(d)) << lTamanho.width();
    }
    SalvarTela(t, QStringLiteral("TfCad_Produto_unidade_mais"));
    t->Entidade()->Cancelar();
}

// Without the units' screen the icon and its key stay out of the way.
TEST_F(TelaProduto, SemATelaDeUnidadesOCadastroRapidoFicaOculto)
{
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::unique_ptr<TfCad_Produto> lTela(t);
    QApplication::setActiveWindow(t);
    // Set by the hook, which also sends Escape: if the dialog did open, the test would record it
    // and go on instead of waiting on it.
    bool lAbriu = false;
    TfCad_CadastroGenericoSimples::AoAbrir() = [&](TfCad_CadastroGenericoSimples *f) {
        lAbriu = true;
        QTest::keyClick(f->DBEd_Descricao, Qt::Key_Escape);
    };
    TocarPassos(t, {{.tecla = Qt::Key_F2}, {.foco = "DBBtnEd_Unidade", .tecla = Qt::Key_Insert}});
    // Cleared at once, since the hook refers to lAbriu and the TearDown that resets it belongs to
    // CadastroRapidoUnidade, not to this fixture.
    TfCad_CadastroGenericoSimples::AoAbrir() = nullptr;
    EXPECT_FALSE(lAbriu);
    // The link object exists even when the unit screen is not registered; what is required is that
    // it is hidden.
    ASSERT_NE(t->Lnk_CadastroUnidade, nullptr);
    EXPECT_FALSE(t->Lnk_CadastroUnidade->isVisible());
    t->Entidade()->Cancelar();
}

}  // namespace

// Pictures of both pages and of the simulation, saved into the build folder to
// be looked at; no caption of theirs is cut.
TEST_F(TelaProduto, FotografiasDasPaginasEDaSimulacao)
{
    TfCad_Produto *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->resize(1180, 760);
    // Text and search are set by direct calls, since this test is after the look of the pages and
    // not the keys.
    t->Ed_Consulta->setText(QStringLiteral("NOTEBOOK"));
    t->Pesquisar();
    // Events are run before each picture so that the page just chosen has been laid out and
    // painted.
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Produto_consulta"));
    // Opens product 101 directly; the next pictures need a record loaded.
    t->getRegistro(101, Variant());
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Produto_principal"));
    t->findChild<QTabWidget *>(QStringLiteral("PgCtrl_TabSht_Principal"))
        ->setCurrentWidget(t->findChild<QWidget *>(QStringLiteral("TabSht_Estoque")));
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Produto_estoque"));
    t->PgCtrl_Cadastro->setCurrentWidget(t->TabSht_Fiscal);
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Produto_fiscal"));
    // The product screen goes first, so the simulation is created on its own.
    delete t;
    auto *f = TComponent::Create<TfOtr_ProdutoSimularImpostos>(nullptr);
    // The product and price table are public fields filled by the caller before the form is shown;
    // the customer is put into its edit afterwards.
    f->FProdutoID = 101;
    f->FTabela = 1;
    f->show();
    f->findChild<QLineEdit *>(QStringLiteral("BtnEd_Cliente"))->setText(QStringLiteral("31"));
    // Calls the button's handler directly, after the customer is filled in, so that the picture is
    // taken with the simulation already run.
    f->Btn_SimularClick();
    QApplication::processEvents();
    SalvarTela(f, QStringLiteral("TfOtr_ProdutoSimularImpostos"));
    delete f;
}
