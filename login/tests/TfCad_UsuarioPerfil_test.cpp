/*
 * Plays keystrokes on the profile screen and compares the end state of the form and the database
 * with the values in kCasos. SetUp inserts the same profiles before each case, Roteiro builds the
 * list of steps, and TEST_P hands each case to Executar. A separate test calls the form's methods
 * directly, to save pictures of both pages and to check that another record cannot be opened
 * during an insert.
 */
#include <gtest/gtest.h>

#include "login/TCad_UsuarioPerfil.h"
#include "login/forms/TfCad_UsuarioPerfil.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_TipoComumException.h"

namespace {

// Three profiles; VENDAS is given to a user.
class BasePerfis : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // Stops the inserts when the base set-up has failed, as its fatal assertion does not leave
        // this function.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (7, 'VENDAS')"));
        Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (12, 'CAIXA')"));
        Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (13, 'ESTOQUE 12')"));
        // Gives profile 13 one right, so that deleting the profile can be seen to take this row
        // with it.
        Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL_ITEM (ID, FK_USUARIO_PERFIL, FK_MODULO, PERMISSAO) "
                                "values (1, 13, 1, 0)"));
        Executar(QStringLiteral("alter sequence GEN_SYS_USUARIO_PERFIL restart with 20"));  // the next profile is 21
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_USUARIO_PERFIL) "
                                "values (40, 'VENDEDOR', 0, 0, 7)"));
    }
};

using TelaPerfil = RoteiroTela<TfCad_UsuarioPerfil, BasePerfis>;

// Lets cases without a search use the same call as those with one: a braced list selects this
// overload, a string the other.
std::vector<Passo> Roteiro(std::initializer_list<Passo> p)
{
    return std::vector<Passo>(p);
}

// Typed in the search box, Enter on to "Pesquisar", Space.
std::vector<Passo> Roteiro(const char *pProcurar, std::initializer_list<Passo> p = {})
{
    // The second step names no foco, so its Space goes wherever Return moved the focus. A change
    // in the tab order would send it to another control. The steps in p run after the search.
    std::vector<Passo> r{{.foco = "Ed_Consulta", .texto = pProcurar, .tecla = Qt::Key_Return}, {.tecla = Qt::Key_Space}};
    r.insert(r.end(), p);
    return r;
}

// The whole text is compared with the dialog, so a new wording in the form must be repeated here.
const char *const kCancelar = "Deseja cancelar a inclusão ou a edição do Perfil de Usuário?";
const char *const kExcluir = "Deseja realmente excluir o Perfil de Usuário?";

// A step without foco types where the focus already is. The cases that end in dsBrowse expect the
// buttons "NEX", the one left in dsInsert "GC". A description of three blanks counts as empty, so
// the table stays at three rows. "gerencia" is stored as GERENCIA, and " 2" typed after F3 is
// added to the end, giving "CAIXA 2". The quoted search text finds nothing, which shows that it is
// handled as words and not as SQL.
const CasoTela kCasos[] = {
    {.nome = "novo_gravado_com_f10_aparece_sozinho_na_grade",
     .roteiro = Roteiro({{.tecla = Qt::Key_F2}, {.texto = "gerencia", .tecla = Qt::Key_F10}}), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from SYS_USUARIO_PERFIL where ID = 21 and DESCRICAO = 'GERENCIA'", .linhas = 1,
     .linhasGrade = 1},
    {.nome = "sem_descricao_recusado", .roteiro = Roteiro({{.tecla = Qt::Key_F2}, {.texto = "   ", .tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from SYS_USUARIO_PERFIL", .linhas = 3,
     .erros = {"Digite uma descrição para o Perfil de Usuário"}},
    // "12" is profile 12 and also a piece of another description; the first row is 12, so it opens.
    {.nome = "codigo_sozinho_abre_o_perfil", .roteiro = Roteiro("12"), .botoes = "NEX",
     .pagina = "TabSht_Principal", .estado = dsBrowse, .linhasGrade = 2, .campo = "DESCRICAO", .valor = "CAIXA",
     .textos = {{"DBEd_Descricao", "CAIXA"}}},
    {.nome = "palavras_com_ou_listam_os_dois", .roteiro = Roteiro("vendas ou caixa"), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 2},
    {.nome = "texto_com_aspas_nao_muda_a_pesquisa", .roteiro = Roteiro("' or 1=1 --"), .botoes = "NEX",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 0},
    {.nome = "f3_altera_f10_grava",
     .roteiro = Roteiro("caixa", {{.tecla = Qt::Key_F3}, {.texto = " 2", .tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from SYS_USUARIO_PERFIL where ID = 12 and DESCRICAO = 'CAIXA 2'", .linhas = 1,
     .linhasGrade = 1},
    {.nome = "f9_sim_desfaz", .roteiro = Roteiro("caixa", {{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from SYS_USUARIO_PERFIL where ID = 12 and DESCRICAO = 'CAIXA'", .linhas = 1,
     .perguntas = {kCancelar}},
    {.nome = "excluir_perfil_sem_usuarios_leva_os_direitos",
     .roteiro = Roteiro("estoque", {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from SYS_USUARIO_PERFIL_ITEM where FK_USUARIO_PERFIL = 13", .linhas = 0,
     .perguntas = {kExcluir}},
    // Its users would point at nothing: refused, and the profile stays.
    {.nome = "excluir_perfil_em_uso_recusado",
     .roteiro = Roteiro("vendas", {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from SYS_USUARIO_PERFIL where ID = 7", .linhas = 1, .perguntas = {kExcluir},
     .erros = {"Não foi possível excluir o Perfil de Usuário"}},
};

}  // namespace

// This is the Executar that takes a case and a table name, not the one SetUp calls with SQL text.
TEST_P(TelaPerfil, Roteiro)
{
    Executar(GetParam(), "SYS_USUARIO_PERFIL");
}

// The nome becomes part of the test name, so it must be unique in the array and use letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TfCad_UsuarioPerfil, TelaPerfil, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelaPerfil, AsDuasPaginasEGetRegistroRecusadoDuranteAEdicao)
{
    TfCad_UsuarioPerfil *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->resize(720, 420);
    t->show();
    t->Ed_Consulta->setText(QStringLiteral("A"));
    t->Pesquisar();
    // Pending layout and paint events have to run first, or the picture could show the page before
    // the results.
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("perfil_usuario_consulta"));
    // With nothing being edited, opening a record by its ID is allowed.
    t->getRegistro(12, Variant());
    QApplication::processEvents();
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("CAIXA"));
    SalvarTela(t, QStringLiteral("perfil_usuario_principal"));
    // From here a row is being inserted, and loading profile 7 would replace it, so getRegistro
    // must refuse.
    t->Novo();
    EXPECT_EQ(Mensagem([&] { t->getRegistro(7, Variant()); }),
              QStringLiteral("Não é possivel abrir este perfil de usuário,\rpois já existe um cadastro de função sendo "
                             "incluido ou editado"));
    // Ends the insert, so the form is deleted with no row pending.
    t->FCadastro->Cancelar();
    delete t;
}
