/*
 * Drives the fiscal unit form by keyboard and checks what ends up on the screen and in
 * SYS_PRODUTO_UNIDADE. A table pairs key scripts with the expected buttons, page, dataset state,
 * row count, messages and focus, and the parameterised test hands each case to Executar. Two
 * further tests create the form themselves, for what the table does not cover: the hidden command
 * panel with its absent delete button, and opening a record by its key.
 */
#include <gtest/gtest.h>

#include "BaseProduto.h"
#include "testkit/tela/RoteiroTela.h"
#include "produto/TCad_UnidadeFiscal.h"
#include "produto/forms/TfCad_UnidadeFiscal.h"

namespace {

using TelaFiscal = RoteiroTela<TfCad_UnidadeFiscal, BaseProduto>;

const char *const kCancelar = "Deseja cancelar a inclusão ou a edição da Unidade?";
// Yields 1 only while unit 2 still has this abbreviation and description, so a case expecting 1
// shows that nothing typed reached the row. With KGX stored it would yield 0.
const char *const kContarKg = "select count(*) from SYS_PRODUTO_UNIDADE where ID = 2 and SIGLA = 'KG' and DESCRICAO = 'QUILOGRAMA'";

// Puts the search in front of the given steps. The Space step names no focus, so it acts on
// whatever the Return moved to. With "kg" and an F4 step the script has three steps: text and
// Return, Space, F4.
std::vector<Passo> Achar(const char *pTexto, std::initializer_list<Passo> pDepois = {})
{
    std::vector<Passo> r{{.foco = "Ed_Consulta", .texto = pTexto, .tecla = Qt::Key_Return}, {.tecla = Qt::Key_Space}};
    r.insert(r.end(), pDepois);
    return r;
}

// Takes the case by value so that a braced temporary in the table can be passed in, changed and
// returned. Cases not wrapped keep the default of comPainel.
CasoTela SemPainel(CasoTela c)
{
    c.comPainel = false;
    return c;
}

// Designated initialisers must follow the order in which CasoTela declares its fields. The refused
// saves still count 5 rows and stay in dsInsert, with the focus on the field left empty. After F3
// the X is added behind KG: F10 stores KGX, while F9 asks first, and then Return drops the edit
// and Escape goes on in dsEdit.
const CasoTela kCasos[] = {
    // As the screen opens: the panel hidden, the keys of the panel do nothing.
    SemPainel({.nome = "sem_painel_teclas_nada_fazem",
               .roteiro = Achar("kg", {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F3}, {.tecla = Qt::Key_F10}, {.tecla = Qt::Key_F9}}),
               .botoes = "NE", .pagina = "TabSht_Consulta", .estado = dsBrowse,
               .contagem = "select count(*) from SYS_PRODUTO_UNIDADE", .linhas = 5, .linhasGrade = 2}),
    SemPainel({.nome = "sem_painel_pesquisa_acha_pela_sigla", .roteiro = Achar("kg"), .botoes = "NE",
               .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = kContarKg, .linhas = 1, .linhasGrade = 2}),
    SemPainel({.nome = "sem_painel_pesquisa_acha_pelo_codigo", .roteiro = Achar("3"), .botoes = "NE",
               .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = kContarKg, .linhas = 1, .linhasGrade = 1}),
    SemPainel({.nome = "sem_painel_f4_limpa", .roteiro = Achar("kg", {{.tecla = Qt::Key_F4}}), .botoes = "NE",
               .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = kContarKg, .linhas = 1,
               .foco = "Ed_Consulta", .linhasGrade = 0}),
    // Where the panel is shown, the edit operations work.
    {.nome = "novo_digitado_gravado_com_f10",
     .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "m2", .tecla = Qt::Key_Return}, {.texto = "metro quadrado", .tecla = Qt::Key_F10}},
     .botoes = "NE", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from SYS_PRODUTO_UNIDADE where ID = 20 and SIGLA = 'M2' and DESCRICAO = 'METRO QUADRADO' "
                 "and DATE_TIME is not null",
     .linhas = 1},
    {.nome = "sem_sigla_recusado_foco_na_sigla",
     .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Return}, {.texto = "metro", .tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = "select count(*) from SYS_PRODUTO_UNIDADE", .linhas = 5, .erros = {"Por favor, Digita a sigla!"},
     .foco = "DBEd_Sigla"},
    {.nome = "sem_descricao_recusado_foco_na_descricao",
     .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "m", .tecla = Qt::Key_F10}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from SYS_PRODUTO_UNIDADE",
     .linhas = 5, .erros = {"Por favor, Digita a descrição!"}, .foco = "DBEd_Descricao"},
    {.nome = "f3_altera_f9_sim_nada_muda",
     .roteiro = Achar("quilo", {{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}), .respostas = {Qt::Key_Return},
     .botoes = "NE", .pagina = "TabSht_Consulta", .estado = dsBrowse, .contagem = kContarKg, .linhas = 1,
     .perguntas = {kCancelar}},
    {.nome = "f9_nao_continua_editando",
     .roteiro = Achar("quilo", {{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F9}}), .respostas = {Qt::Key_Escape},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsEdit, .contagem = kContarKg, .linhas = 1,
     .perguntas = {kCancelar}, .foco = "DBEd_Sigla"},
    {.nome = "f3_altera_f10_grava", .roteiro = Achar("quilo", {{.tecla = Qt::Key_F3}, {.texto = "X", .tecla = Qt::Key_F10}}),
     .botoes = "NE", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from SYS_PRODUTO_UNIDADE where ID = 2 and SIGLA = 'KGX'", .linhas = 1},
    {.nome = "esc_em_edicao_nao_fecha", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_Escape}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from SYS_PRODUTO_UNIDADE", .linhas = 5},
};

}  // namespace

TEST_P(TelaFiscal, Roteiro)
{
    Executar(GetParam(), "SYS_PRODUTO_UNIDADE");
}

// googletest accepts only letters, digits and underscores in these names and wants them unique, so
// each nome has to keep to that.
INSTANTIATE_TEST_SUITE_P(TfCad_UnidadeFiscal, TelaFiscal, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelaFiscal, PainelOcultoAoCriarEEscFechaForaDaEdicao)
{
    TfCad_UnidadeFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // Turns null by itself if the form is destroyed on closing; the final delete then does nothing
    // instead of freeing it twice.
    QPointer<TfCad_UnidadeFiscal> lTela(t);
    EXPECT_TRUE(t->Pn_Comandos->isHidden());
    // Both the member and the child tree are checked, because a button could exist without the
    // member pointing to it.
    EXPECT_EQ(t->Btn_Excluir, nullptr);
    EXPECT_EQ(t->findChild<QWidget *>(QStringLiteral("Btn_Excluir")), nullptr);
    QApplication::setActiveWindow(t);
    Tecla(t, Qt::Key_Escape);
    EXPECT_FALSE(t->isVisible());
    delete lTela.data();
}

TEST_F(TelaFiscal, GetRegistroMostraAUnidadeERecusaDuranteAEdicao)
{
    TfCad_UnidadeFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    IRegisterForm *lRegistro = qobject_cast<IRegisterForm *>(t);
    ASSERT_NE(lRegistro, nullptr);
    lRegistro->getRegistro(3, Variant(7));
    EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget(), t->TabSht_Principal);
    EXPECT_EQ(t->findChild<QLabel *>(QStringLiteral("DBLbl_Codigo"))->text(), QStringLiteral("3"));
    EXPECT_EQ(t->findChild<QLineEdit *>(QStringLiteral("DBEd_Sigla"))->text(), QStringLiteral("CX"));
    t->Novo();
    // A new unit has its key before it is saved.
    EXPECT_EQ(t->FCadastro->Campo(QStringLiteral("ID"))->AsInteger(), 20);
    // The refused call must leave the insertion alone, which the dsInsert check after it confirms.
    EXPECT_EQ(Mensagem([&] { lRegistro->getRegistro(1, Variant()); }),
              QStringLiteral("Não é possivel abrir este registro,\rpois já existe um registro sendo incluido ou editado"));
    EXPECT_EQ(t->FCadastro->DtSet()->State(), dsInsert);
    t->FCadastro->Cancelar();
    delete t;
}
