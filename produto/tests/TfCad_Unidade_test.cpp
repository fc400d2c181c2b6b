#include <gtest/gtest.h>

#include "Grids.h"
#include "RoteiroTela.h"
#include "produto/TCad_Unidade.h"
#include "produto/forms/TfCad_Unidade.h"

namespace {

using Tela = RoteiroTela<TfCad_Unidade>;

const char *const kCancelar = "Deseja realmente cancelar a inclusão ou as alterações nesse registro?";
// The quilogram found with the keyboard: typed in the search box, Enter to "Pesquisar", Space.
const Passo kAcharQuilo[] = {{.foco = "Ed_Consulta", .texto = "quilo", .tecla = Qt::Key_Return},
                             {.tecla = Qt::Key_Space}};

std::vector<Passo> Roteiro(std::initializer_list<Passo> pAntes, std::initializer_list<Passo> pDepois = {})
{
    std::vector<Passo> r(pAntes);
    r.insert(r.end(), pDepois);
    return r;
}

std::vector<Passo> DepoisDeAchar(std::initializer_list<Passo> pPassos)
{
    std::vector<Passo> r(std::begin(kAcharQuilo), std::end(kAcharQuilo));
    r.insert(r.end(), pPassos);
    return r;
}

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
    {"conflito_com_outra_estacao_mantem_o_digitado", DepoisDeAchar(kGravarSobreOutraEstacao), {Qt::Key_Escape}, "GC",
     "TabSht_Principal", dsEdit, "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILO'", 1,
     {kConflito}, {}, nullptr, -1, true, true, "QUILOGRAMAX"},
    // "Sim" (Enter answers the safe "Não") brings the record as the other
    // workstation left it, still in edit.
    {"conflito_com_outra_estacao_recarrega", DepoisDeAchar(kGravarSobreOutraEstacao), {Qt::Key_S}, "GC",
     "TabSht_Principal", dsEdit, "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILO'", 1,
     {kConflito}, {}, nullptr, -1, true, true, "QUILO"},
    // Deleted elsewhere: the reload says so and goes back to the search.
    {"conflito_registro_excluido_volta_a_consulta",
     DepoisDeAchar({{.tecla = Qt::Key_F3},
                    {.texto = "X"},
                    {.outraEstacao = "delete from PRODUTO_UNIDADE where ID = 2", .tecla = Qt::Key_F10}}),
     {Qt::Key_S, Qt::Key_Escape}, "NEX", "TabSht_Consulta", dsBrowse,
     "select count(*) from PRODUTO_UNIDADE where ID = 2", 0, {kConflito, "O registro foi excluído em outra estação."}},
    {"novo_digitado_gravado_com_f10",
     Roteiro({{.tecla = Qt::Key_F2}, {.texto = "caixa", .tecla = Qt::Key_Return}, {.texto = "cx", .tecla = Qt::Key_F10}}),
     {}, "NEX", "TabSht_Consulta", dsBrowse,
     "select count(*) from PRODUTO_UNIDADE where SIGLA = 'CX' and DESCRICAO = 'CAIXA' and UNIDADE_SEMELHANTE = ';;'", 1,
     {}, {}, nullptr, 1},
    {"descricao_vazia_toma_a_sigla",
     Roteiro({{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Return}, {.texto = "PC", .tecla = Qt::Key_F10}}), {}, "NEX",
     "TabSht_Consulta", dsBrowse, "select count(*) from PRODUTO_UNIDADE where SIGLA = 'PC' and DESCRICAO = 'PC'", 1},
    {"sigla_aceita_seis_caracteres",
     Roteiro({{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Return}, {.texto = "abcdefgh", .tecla = Qt::Key_F10}}), {},
     "NEX", "TabSht_Consulta", dsBrowse, "select count(*) from PRODUTO_UNIDADE where SIGLA = 'ABCDEF'", 1},
    {"sem_sigla_recusado_foco_na_sigla",
     Roteiro({{.tecla = Qt::Key_F2}, {.texto = "peca", .tecla = Qt::Key_F10}}), {}, "GC", "TabSht_Principal", dsInsert,
     "select count(*) from PRODUTO_UNIDADE", 2, {}, {"Informe a Sigla."}, "DBCmbBox_Sigla"},
    {"sigla_repetida_recusada",
     Roteiro({{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Return}, {.texto = "kg", .tecla = Qt::Key_F10}}), {}, "GC",
     "TabSht_Principal", dsInsert, "select count(*) from PRODUTO_UNIDADE", 2, {}, {"Sigla já existente."}},
    {"semelhantes_digitados_na_grade",
     Roteiro({{.tecla = Qt::Key_F2},
              {.texto = "caixa", .tecla = Qt::Key_Return},
              {.texto = "cx"},
              {.foco = "Grd_UnidSimilar", .texto = "CXA", .tecla = Qt::Key_Return},
              {.foco = "Grd_UnidSimilar", .tecla = Qt::Key_Insert},
              {.texto = "C,A:I", .tecla = Qt::Key_Return},
              {.foco = "Grd_UnidSimilar", .tecla = Qt::Key_Down},
              {.tecla = Qt::Key_Insert},
              {.tecla = Qt::Key_F10}}),
     {}, "NEX", "TabSht_Consulta", dsBrowse,
     "select count(*) from PRODUTO_UNIDADE where SIGLA = 'CX' and UNIDADE_SEMELHANTE = ';CXA;CAI;'", 1},
    {"f3_altera_f9_sim_nada_muda",
     DepoisDeAchar({{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}), {Qt::Key_Return}, "NEX",
     "TabSht_Consulta", dsBrowse, "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILOGRAMA'", 1,
     {kCancelar}},
    {"f9_nao_continua_editando",
     DepoisDeAchar({{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}), {Qt::Key_Escape}, "GC",
     "TabSht_Principal", dsEdit, "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILOGRAMA'", 1,
     {kCancelar}},
    {"f3_altera_f10_grava", DepoisDeAchar({{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F10}}), {}, "NEX",
     "TabSht_Consulta", dsBrowse, "select count(*) from PRODUTO_UNIDADE where ID = 2 and DESCRICAO = 'QUILOGRAMAX'", 1,
     {}, {}, nullptr, 1},
    {"f3_sem_registro_nao_edita", Roteiro({{.tecla = Qt::Key_F3}}), {}, "NEX", "TabSht_Consulta", dsBrowse,
     "select count(*) from PRODUTO_UNIDADE", 2},
    {"excluir_confirmado",
     DepoisDeAchar({{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}), {Qt::Key_Return}, "NEX", "TabSht_Consulta",
     dsBrowse, "select count(*) from PRODUTO_UNIDADE where ID = 2", 0, {"Deseja realmente excluir a Unidade?"}, {},
     nullptr, 0},
    {"excluir_negado", DepoisDeAchar({{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}), {Qt::Key_Escape}, "NEX",
     "TabSht_Principal", dsBrowse, "select count(*) from PRODUTO_UNIDADE where ID = 2", 1,
     {"Deseja realmente excluir a Unidade?"}, {}, nullptr, 1},
    {"f4_limpa_a_pesquisa", DepoisDeAchar({{.tecla = Qt::Key_F4}}), {}, "NEX", "TabSht_Consulta", dsBrowse,
     "select count(*) from PRODUTO_UNIDADE", 2, {}, {}, "Ed_Consulta", 0},
    {"esc_em_edicao_nao_fecha", Roteiro({{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Escape}}), {}, "GC",
     "TabSht_Principal", dsInsert, "select count(*) from PRODUTO_UNIDADE", 2},
};

}  // namespace

TEST_P(Tela, Roteiro)
{
    Executar(GetParam());
}

INSTANTIATE_TEST_SUITE_P(TfCad_Unidade, Tela, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Tela, GetRegistroMostraAUnidadeERecusaDuranteAEdicao)
{
    TfCad_Unidade *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->getRegistro(1, Variant());
    EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget(), t->TabSht_Principal);
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("SIGLA"))->AsString(), QStringLiteral("UN"));
    EXPECT_EQ(t->Grd_UnidSimilar->Cells(0, 0), QStringLiteral("UND"));
    // Shown already: the other unit is loaded in place.
    t->getRegistro(2, Variant());
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("SIGLA"))->AsString(), QStringLiteral("KG"));
    t->Novo();
    EXPECT_EQ(Mensagem([&] { t->getRegistro(1, Variant()); }),
              QStringLiteral("Não é possivel abrir esta unidade,\rpois já existe um cadastro de unidade sendo incluido ou "
                             "editado"));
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
    lItens.sort();
    EXPECT_EQ(lItens, (QStringList{"CX", "KG", "PKG", "UN"}));
    // Filling the list started no insertion.
    EXPECT_NE(t->FCadastro->DtSet()->State(), dsInsert);
    delete t;
}
