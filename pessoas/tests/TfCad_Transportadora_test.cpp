/*
 * Plays key scripts on the carrier form: saving, refused saves, cancelling and deleting. It works
 * on the customer fixture's data without a SetUp of its own, and the delete case inserts its
 * carrier from within the script. Steps for a new carrier come from one builder, and the
 * parameterised test plays the rows of kCasos. A plain test saves pictures of both pages and
 * checks the grid's column count.
 */
#include <gtest/gtest.h>

#include "BaseClienteTela.h"
#include "pessoas/forms/ifCad_Transportadora.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

using TelaTransportadora = RoteiroTela<TfCad_Transportadora, BaseClienteTela>;

// The name is a parameter because its length is under test: "AB" has two characters and the form
// wants at least three.
std::vector<Passo> NovaTransportadora(const char *pRazao, std::initializer_list<Passo> pDepois)
{
    // The last step names no control: "10" goes to the field the focus reaches when Tab leaves the
    // CEP, so the two steps must stay together.
    std::vector<Passo> r{{.tecla = Qt::Key_F2},
                         {.foco = "DBEd_Razao", .texto = pRazao},
                         {.foco = "DBEd_CEP", .texto = "80010000", .tecla = Qt::Key_Tab},
                         {.texto = "10"}};
    // Appended at the end, so that a save or a repeated document meets an otherwise complete
    // record.
    r.insert(r.end(), pDepois);
    return r;
}

// In the delete case, the two outraEstacao inserts must be in before "RODO" is searched, since the
// search has to find carrier 20; Space then presses the focused delete button. Its query adds the
// carrier's count to that of its addresses, so 0 proves that both are gone, while one leftover
// would give 1. RDB$DATABASE is Firebird's single-row table, used to return one value. The cancel
// case types a one-letter name without an error because F9 does not go through the checks of a
// save.
const CasoTela kCasos[] = {
    {.nome = "nova_gravada_com_f10",
     .roteiro = NovaTransportadora("RAPIDO SUL", {{.tecla = Qt::Key_O, .modificadores = Qt::AltModifier},
                                                  {.foco = "DBEd_RNTRC", .texto = "12345678"},
                                                  {.tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where RAZAO_SOCIAL = 'RAPIDO SUL' and CHK_TRANSPORTADORA = 'S' and "
                 "FANTASIA = 'RAPIDO SUL' and RNTRC = '12345678'",
     .linhas = 1, .linhasGrade = 1},
    {.nome = "razao_de_duas_letras_recusada", .roteiro = NovaTransportadora("AB", {{.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from CADASTRO where ID >= 100", .linhas = 0,
     .erros = {"A Razão Social da Transportadora não pode ser inferior a 3 caracteres!"}, .foco = "DBEd_Razao"},
    // Leaving the document asks nothing; the save asks, and No clears it and stops.
    {.nome = "cnpj_repetido_so_no_gravar",
     .roteiro = NovaTransportadora("RAPIDO SUL", {{.foco = "DBEd_CnpjCpf", .texto = "11222333000181",
                                                   .tecla = Qt::Key_Tab},
                                                  {.tecla = Qt::Key_F10}}),
     .respostas = {Qt::Key_N}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from CADASTRO where ID >= 100", .linhas = 0,
     .perguntas = {"Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"}, .foco = "DBEd_CnpjCpf",
     .campo = "CNPJ_CPF", .valor = ""},
    // Deleting asks first, then takes the billing address and the party.
    {.nome = "excluir_leva_endereco_e_cadastro",
     .roteiro = {{.outraEstacao = "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_TRANSPORTADORA) values "
                                  "(20, 'RODO NORTE', 1, 'S')"},
                 {.outraEstacao = "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (20, 20, 0, 'PR')",
                  .foco = "ED_Consulta", .texto = "RODO", .tecla = Qt::Key_Return},
                 {.foco = "Btn_Excluir", .tecla = Qt::Key_Space}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select (select count(*) from CADASTRO where ID = 20) + (select count(*) from CADASTRO_ENDERECO where "
                 "FK_CADASTRO = 20) from RDB$DATABASE",
     .linhas = 0, .perguntas = {"Deseja realmente excluir a Transportadora?"}},
    {.nome = "cancelar_pergunta_da_transportadora",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBEd_Razao", .texto = "X"}, {.tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO where ID >= 100", .linhas = 0,
     .perguntas = {"Deseja cancelar a inclusão ou a edição da Transportadora?"}},
};

// SetUp is run again for each case, so carrier 20 has to be inserted by the script that needs it.
TEST_P(TelaTransportadora, RoteiroDeTeclas)
{
    Executar(GetParam(), "CADASTRO");
}

// Turns the rows into separate tests named after nome, which can be picked one by one with a
// GoogleTest filter.
INSTANTIATE_TEST_SUITE_P(Transportadora, TelaTransportadora, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

// A separate suite for the picture test, since TEST_F cannot use the parameterised class.
class FotosTransportadora : public BaseClienteTela {};

TEST_F(FotosTransportadora, FotosDasPaginas)
{
    // Filled in by CreateForm; the assertion stops the test before a null form is used.
    TfCad_Transportadora *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->resize(1100, 760);
    t->show();
    QApplication::processEvents();
    // Checked before any search, so the columns have to exist on an empty grid too. The supplier's
    // grid is held to seven, one more than here.
    EXPECT_EQ(t->Grade->model()->columnCount(), 6);
    SalvarTela(t, QStringLiteral("TfCad_Transportadora_consulta"));
    t->Novo();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("TfCad_Transportadora_principal"));
    // The new record is dropped on the entity, so no confirmation is raised and nothing is
    // written.
    t->Entidade()->Cancelar();
    delete t;
}

}  // namespace
