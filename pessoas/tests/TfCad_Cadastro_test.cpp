/*
 * Plays key scripts on the registration screen and then uses it as a picker. A script case lists
 * the keys to press and the state expected afterwards: buttons, page, dataset state, row count,
 * errors and questions; RoteiroTela carries it out. The last test takes the caller's side: it
 * creates the form through the registry, searches, selects a party and reads the chosen ID from
 * the closed form.
 */
#include <gtest/gtest.h>

#include "BaseClienteTela.h"
#include "RespostasDialogos.h"
#include "TRegistroFormularios.h"
#include "pessoas/forms/RegistrarFormulariosPessoas.h"
#include "pessoas/forms/TfCad_Cadastro.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

using TelaCadastro = RoteiroTela<TfCad_Cadastro, BaseClienteTela>;

// ID 16 is the party both the script and the picker test choose, so they share this text, which
// must match the dialog to the letter.
const char *const kSelecionar = "Deseja Selecionar o Cadastro :\nID - 16\nNome - MARIA SOUZA";

// Members left out of a case keep their defaults. A refused save stays in dsInsert on the main
// page, and the row count of 2 shows that nothing was written; a successful one returns to
// dsBrowse on the search page. The counting SQL also checks the stored values: the supplier must
// have CHK_FORNECEDOR 'S', CHK_CLIENTE 'N' and an address in PR to be counted as the one row.
const CasoTela kCasos[] = {
    // A party with none of the five roles is refused before anything else.
    {.nome = "sem_papel_recusado",
     .roteiro = {{.tecla = Qt::Key_F2}, {.foco = "DBEd_RazaoSocial", .texto = "NOVA PARTE", .tecla = Qt::Key_F10}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = "select count(*) from CADASTRO",
     .linhas = 2, .erros = {"Selecione o Tipo de Cadastro!"}},
    {.nome = "fornecedor_gravado",
     .roteiro = {{.tecla = Qt::Key_F2},
                 {.foco = "DBEd_RazaoSocial", .texto = "NOVO FORNECEDOR"},
                 {.foco = "DBChkBox_Fornecedor", .tecla = Qt::Key_Space},
                 {.foco = "DBCmbBox_UF", .texto = "PR", .tecla = Qt::Key_F10}},
     .botoes = "NE", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID where "
                 "C.RAZAO_SOCIAL = 'NOVO FORNECEDOR' and C.CHK_FORNECEDOR = 'S' and C.CHK_CLIENTE = 'N' and E.UF = 'PR'",
     .linhas = 1},
    // The city typed by its name, where its IBGE number goes: found in the address's state.
    {.nome = "cidade_digitada_pelo_nome",
     .roteiro = {{.tecla = Qt::Key_F2},
                 {.foco = "DBEd_RazaoSocial", .texto = "NOVO FORNECEDOR"},
                 {.foco = "DBChkBox_Fornecedor", .tecla = Qt::Key_Space},
                 {.foco = "DBCmbBox_UF", .texto = "PR"},
                 {.foco = "DBBtnEd_Cidade", .texto = "Curitiba", .tecla = Qt::Key_Tab},
                 {.tecla = Qt::Key_F10}},
     .botoes = "NE", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from CADASTRO C join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID where "
                 "C.RAZAO_SOCIAL = 'NOVO FORNECEDOR' and E.UF = 'PR' and E.FK_UF_MUNICIPIO_IBGE = 1",
     .linhas = 1},
    // F11 in edit mode says what to do first.
    {.nome = "selecionar_editando_recusado", .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_F11}}, .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .erros = {"Cancele ou Grava antes de selecionar um Cadastro"}},
    {.nome = "selecionar_sem_cadastro_recusado", .roteiro = {{.tecla = Qt::Key_F11}}, .botoes = "NE",
     .pagina = "TabSht_Consulta", .estado = dsBrowse, .erros = {"Não existe Cadastro para ser selecionado !"}},
    // From the search page, without opening the party; "Sim" closes the picker.
    {.nome = "seleciona_da_consulta_e_fecha",
     .roteiro = {{.foco = "ED_Consulta", .texto = "MARIA", .tecla = Qt::Key_Return},
                 {.tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F11}},
     .respostas = {Qt::Key_S}, .botoes = "NE", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .perguntas = {kSelecionar}, .aberta = false},
};

TEST_P(TelaCadastro, RoteiroDeTeclas)
{
    Executar(GetParam(), "CADASTRO");
}

INSTANTIATE_TEST_SUITE_P(Cadastro, TelaCadastro, testing::ValuesIn(kCasos), [](const auto &i) { return std::string(i.param.nome); });

// TelaCadastro takes a parameter, so the plain test needs a fixture of its own on the same base.
class Seletor : public BaseClienteTela {};

// The caller knows the picker by its class name only, as the XML import does.
TEST_F(Seletor, AbertoPeloNomeDevolveOEscolhido)
{
    // The form has to be registered before it can be looked up by name.
    RegistrarFormulariosPessoas();
    const TFormClass *c = TRegistroFormularios::Procurar(QStringLiteral("TfCad_Cadastro"));
    ASSERT_NE(c, nullptr);
    QStringList lPerguntas;
    // Notes the question and answers with S for "Sim"; it must be in place before Selecionar opens
    // the dialog.
    RespostasDialogos r({[&](QWidget *w) {
        lPerguntas << TextoDialogo(w);
        Tecla(w, Qt::Key_S);
    }});
    // The registry hands back a general form, and the cast gives access to the selection. It was
    // created without an owner, so the test deletes it at the end.
    auto *t = dynamic_cast<TfCad_Cadastro *>(c->Criar(nullptr));
    ASSERT_NE(t, nullptr);
    t->show();
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    // Zero means that nothing has been chosen yet.
    EXPECT_EQ(t->SelCadastroID(), 0);
    t->Ed_Consulta->setText(QStringLiteral("SOUZA"));
    t->Pesquisar();
    // F11's own road is a case of the key script; here the caller's side.
    t->Selecionar();
    // Lets pending events run, so that the closing of the form has taken effect before it is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(lPerguntas, QStringList{QString::fromUtf8(kSelecionar)});
    // Closing only hides the form: the object lives on, and the caller can still read the
    // selection until it deletes it.
    EXPECT_EQ(t->SelCadastroID(), 16);
    EXPECT_FALSE(t->isVisible());
    SalvarTela(t, QStringLiteral("TfCad_Cadastro_consulta"));
    delete t;
}

}  // namespace
