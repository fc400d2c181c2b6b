/*
 * Tests the product unit form through key scripts, with expectations on the screen and on
 * PRODUTO_UNIDADE. Helpers build the scripts, either from scratch or after a search that opens the
 * quilogram, and the table adds the answers to the questions that come up and the expected
 * outcome. Beyond insert, edit, cancel and delete, it covers a save that collides with a change
 * from another workstation, which a step imitates with an SQL statement. Two tests outside the
 * table open units by key and read the items of the abbreviation list.
 */
#include <gtest/gtest.h>

#include "ui/cadastro/TGradeLista.h"
#include "BaseProduto.h"
#include "testkit/tela/RoteiroTela.h"
#include "produto/TCad_Unidade.h"
#include "produto/forms/TfCad_Unidade.h"

namespace {

using Tela = RoteiroTela<TfCad_Unidade, BaseProduto>;

// Listed in perguntas as the question expected when F9 is pressed in edit. In the cases, Return
// accepts it and the form goes back to browse, while Escape declines it and editing goes on.
const char *const kCancelar = "Deseja realmente cancelar a inclusão ou as alterações nesse registro?";
// The quilogram found with the keyboard: typed in the search box, Enter to "Pesquisar", Space.
const Passo kAcharQuilo[] = {{.foco = "Ed_Consulta", .texto = "quilo", .tecla = Qt::Key_Return},
                             {.tecla = Qt::Key_Space}};

// Joins two lists into the vector a case holds. The second is optional and stays empty in the
// cases below, which pass one full list.
std::vector<Passo> Roteiro(std::initializer_list<Passo> pAntes, std::initializer_list<Passo> pDepois = {})
{
    std::vector<Passo> r(pAntes);
    r.insert(r.end(), pDepois);
    return r;
}

// Starts from the two steps of kAcharQuilo, so the given steps find unit 2 already open. Given F3
// and then X with F10, the result has four steps: search text with Return, Space, F3, X with F10.
std::vector<Passo> DepoisDeAchar(std::initializer_list<Passo> pPassos)
{
    std::vector<Passo> r(std::begin(kAcharQuilo), std::end(kAcharQuilo));
    r.insert(r.end(), pPassos);
    return r;
}

// Expected first in perguntas by the three conflict cases. Return does not mean yes here as it
// does for the cancel and delete questions, so the cases that reload answer with the S key.
const char *const kConflito = "Este registro foi alterado ou excluído em outra estação desde que foi aberto. Nada foi "
                              "gravado.\nDeseja recarregar o registro como está gravado agora? O que foi digitado será "
                              "descartado.";
// The description typed, and another workstation's save of the same field before F10.
const std::initializer_list<Passo> kGravarSobreOutraEstacao = {
    {.tecla = Qt::Key_F3},
    {.texto = "X"},
    {.outraEstacao = "update PRODUTO_UNIDADE set DESCRICAO = 'QUILO' where ID = 2", .tecla = Qt::Key_F10}};

const CasoTela kCasos[] = {
    // Nothing is overwritten; "no" keeps the typing on the screen, in edit.
    {.nome = "conflito_com_outra_estacao_mantem_o_digitado", .roteiro = DepoisDeAchar(kGravarSobreOutraEstacao),
     .respostas = {Qt::Key_Escape}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILO'", .linhas = 1,
     .perguntas = {kConflito}, .campo = "DESCRICAO", .valor = "QUILOGRAMAX"},
    // "Sim" (Enter answers the safe "Não") brings the record as the other
    // workstation left it, still in edit.
    {.nome = "conflito_com_outra_estacao_recarrega", .roteiro = DepoisDeAchar(kGravarSobreOutraEstacao),
     .respostas = {Qt::Key_S}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILO'", .linhas = 1,
     .perguntas = {kConflito}, .campo = "DESCRICAO", .valor = "QUILO"},
    // Deleted elsewhere: the reload says so and goes back to the search.
    {.nome = "conflito_registro_excluido_volta_a_consulta",
     .roteiro = DepoisDeAchar({{.tecla = Qt::Key_F3},
                               {.texto = "X"},
                               {.outraEstacao = "delete from PRODUTO_UNIDADE where ID = 2", .tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_S, Qt::Key_Escape}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where ID = 2", .linhas = 0,
     .perguntas = {kConflito, "O registro foi excluído em outra estação."}},
    {.nome = "novo_digitado_gravado_com_f10",
     .roteiro = Roteiro({{.tecla = Qt::Key_F2}, {.texto = "caixa", .tecla = Qt::Key_Return}, {.texto = "cx", .tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where SIGLA = 'CX' and DESCRICAO = 'CAIXA' and UNIDADE_SEMELHANTE = ';;'",
     .linhas = 1, .linhasGrade = 1},
    {.nome = "descricao_vazia_toma_a_sigla",
     .roteiro = Roteiro({{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Return}, {.texto = "PC", .tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where SIGLA = 'PC' and DESCRICAO = 'PC'", .linhas = 1},
    {.nome = "sigla_aceita_seis_caracteres",
     .roteiro = Roteiro({{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Return}, {.texto = "abcdefgh", .tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where SIGLA = 'ABCDEF'", .linhas = 1},
    {.nome = "sem_sigla_recusado_foco_na_sigla",
     .roteiro = Roteiro({{.tecla = Qt::Key_F2}, {.texto = "peca", .tecla = Qt::Key_F10}}), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from PRODUTO_UNIDADE", .linhas = 2,
     .erros = {"Informe a Sigla."}, .foco = "DBCmbBox_Sigla"},
    {.nome = "sigla_repetida_recusada",
     .roteiro = Roteiro({{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Return}, {.texto = "kg", .tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from PRODUTO_UNIDADE", .linhas = 2, .erros = {"Sigla já existente."}},
    {.nome = "semelhantes_digitados_na_grade",
     .roteiro = Roteiro({{.tecla = Qt::Key_F2},
                         {.texto = "caixa", .tecla = Qt::Key_Return},
                         {.texto = "cx"},
                         {.foco = "Grd_UnidSimilar", .texto = "CXA", .tecla = Qt::Key_Return},
                         {.foco = "Grd_UnidSimilar", .tecla = Qt::Key_Insert},
                         {.texto = "C,A:I", .tecla = Qt::Key_Return},
                         {.foco = "Grd_UnidSimilar", .tecla = Qt::Key_Down},
                         {.tecla = Qt::Key_Insert},
                         {.tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where SIGLA = 'CX' and UNIDADE_SEMELHANTE = ';CXA;CAI;'", .linhas = 1},
    {.nome = "f3_altera_f9_sim_nada_muda",
     .roteiro = DepoisDeAchar({{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}), .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILOGRAMA'", .linhas = 1,
     .perguntas = {kCancelar}},
    {.nome = "f9_nao_continua_editando",
     .roteiro = DepoisDeAchar({{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}), .respostas = {Qt::Key_Escape},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit,
     .contagem = "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILOGRAMA'", .linhas = 1,
     .perguntas = {kCancelar}},
    {.nome = "f3_altera_f10_grava", .roteiro = DepoisDeAchar({{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILOGRAMAX'", .linhas = 1,
     .linhasGrade = 1},
    {.nome = "f3_sem_registro_nao_edita", .roteiro = Roteiro({{.tecla = Qt::Key_F3}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = "select count(*) from PRODUTO_UNIDADE", .linhas = 2},
    {.nome = "excluir_confirmado", .roteiro = DepoisDeAchar({{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where ID = 2", .linhas = 0,
     .perguntas = {"Deseja realmente excluir a Unidade?"}, .linhasGrade = 0},
    {.nome = "excluir_negado", .roteiro = DepoisDeAchar({{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_Escape}, .botoes = "NEX", .pagina = "TabSht_Principal", .estado = dsBrowse,
     .contagem = "select count(*) from PRODUTO_UNIDADE where ID = 2", .linhas = 1,
     .perguntas = {"Deseja realmente excluir a Unidade?"}, .linhasGrade = 1},
    {.nome = "f4_limpa_a_pesquisa", .roteiro = DepoisDeAchar({{.tecla = Qt::Key_F4}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = "select count(*) from PRODUTO_UNIDADE", .linhas = 2,
     .foco = "Ed_Consulta", .linhasGrade = 0},
    {.nome = "esc_em_edicao_nao_fecha", .roteiro = Roteiro({{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Escape}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from PRODUTO_UNIDADE",
     .linhas = 2},
};

}  // namespace

TEST_P(Tela, Roteiro)
{
    Executar(GetParam(), "PRODUTO_UNIDADE");
}

// The nome becomes the last part of the test's name, so renaming a case changes what a test filter
// has to match.
INSTANTIATE_TEST_SUITE_P(TfCad_Unidade, Tela, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Opens a unit by key three times: on a fresh form, over a unit already shown, and during an
// insertion. The first two load the record; the last must answer with a message and leave the
// insertion as it was. GetParam cannot be used here, since a TEST_F test of this fixture has no
// parameter.
TEST_F(Tela, GetRegistroMostraAUnidadeERecusaDuranteAEdicao)
{
    // CreateForm takes the pointer by reference and sets it; the test owns the form and deletes it
    // at the end.
    TfCad_Unidade *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->getRegistro(1, Variant());
    EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget(), t->TabSht_Principal);
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("SIGLA"))->AsString(), QStringLiteral("UN"));
    // Shows that the similar units are loaded along with the record: the first cell holds UND for
    // unit 1.
    EXPECT_EQ(t->Grd_UnidSimilar->Cells(0, 0), QStringLiteral("UND"));
    // Shown already: the other unit is loaded in place.
    t->getRegistro(2, Variant());
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("SIGLA"))->AsString(), QStringLiteral("KG"));
    t->Novo();
    EXPECT_EQ(Mensagem([&] { t->getRegistro(1, Variant()); }),
              QStringLiteral("Não é possivel abrir esta unidade,\rpois já existe um cadastro de unidade sendo incluido ou "
                             "editado"));
    // Still inserting, so the refused call neither cancelled the new record nor loaded unit 1 over
    // it.
    EXPECT_EQ(t->FCadastro->DtSet()->State(), dsInsert);
    t->FCadastro->Cancelar();
    delete t;
}

TEST_F(Tela, ListaDaSiglaTemAsSiglasFiscaisNaoVazias)
{
    TfCad_Unidade *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    auto *c = t->findChild<QComboBox *>(QStringLiteral("DBCmbBox_Sigla"));
    QStringList lItens;
    for (int i = 0; i < c->count(); ++i)
        lItens << c->itemText(i);
    // Sorted because the order in which the list was filled is not what is tested. The exact
    // comparison also fails on a blank or repeated item: a blank one would sort to the front and
    // make five.
    lItens.sort();
    EXPECT_EQ(lItens, (QStringList{"CX", "KG", "PKG", "UN"}));
    // Filling the list started no insertion.
    EXPECT_NE(t->FCadastro->DtSet()->State(), dsInsert);
    delete t;
}
