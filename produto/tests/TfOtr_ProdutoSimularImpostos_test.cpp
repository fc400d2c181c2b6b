/*
 * Opens the tax simulation form for a product and price table, changes customer, company or table
 * by keys, and compares the tax fields and error messages. Product and table are assigned before
 * the form is shown, because it fills in its codes and simulates on opening. The table-driven
 * cases go through focus and key events, while the last test sets the edits and calls the click
 * handler directly to check that a refused simulation leaves the earlier result in place.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "BaseTelaProduto.h"
#include "testkit/tela/RoteiroTela.h"
#include "produto/forms/TfOtr_ProdutoSimularImpostos.h"

// "Simular Impostos" for product 101 at the retail table (100.00), opened as the
// product screen opens it; then keys. The company is the default one (E1, SP).

namespace {

// Fields are named in the rows in this order. A row with no steps checks the state right after
// opening.
struct CasoSimulacao {
    const char *nome;
    std::vector<Passo> roteiro;
    // The full expected list: leaving it empty asserts that the simulation was accepted without a
    // message.
    QStringList erros;
    // Controls and what they show afterwards.
    std::vector<std::pair<const char *, const char *>> textos;
    // Checked in every case, so the default also asserts that the purpose stays editable unless
    // the customer locks it.
    bool finalidadeHabilitada = true;
};

void PrintTo(const CasoSimulacao &c, std::ostream *os)
{
    *os << c.nome;
}

// Codes are erased with End and Backspace before typing, since the new text would otherwise be
// added to the old. The customer starts as 1, so one Backspace is enough and a second has nothing
// to remove; company 21 needs both. Typing "a2b" as the table must leave 2, which selects ATACADO,
// and the expected ICMS of 16,20 is 18 % of 90,00.
const CasoSimulacao kCasos[] = {
    // Shown: the default company, the first company as customer (PARAMETROS has none), simulated at once.
    {.nome = "ao_abrir_simula_para_a_empresa_padrao",
     .textos = {{"BtnEd_Empresa", "21"}, {"Lbl_Empresa", "E1 COMERCIO NORMAL"}, {"BtnEd_Cliente", "1"},
                {"BtnEd_Produto", "101"}, {"Lbl_Produto", "NOTEBOOK"}, {"BtnEd_TabelaPreco", "1"},
                {"Lbl_TabelaPreco", "VAREJO"}}},
    // A customer in SP: ICMS 18 % of 100.00; PIS and COFINS of the fiscal row.
    {.nome = "cliente_em_sp_icms_18",
     .roteiro = {{.foco = "BtnEd_Cliente", .tecla = Qt::Key_End},
                 {.tecla = Qt::Key_Backspace},
                 {.tecla = Qt::Key_Backspace},
                 {.texto = "31", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_Simular", .tecla = Qt::Key_Space}},
     .textos = {{"Lbl_Cliente", "C1 LOJA SP"}, {"DBEd_ICMS", "18,00"}, {"DBEd_ICMS_VALOR", "18,00"},
                {"DBEd_PIS", "1,65"}, {"DBEd_COFINS", "7,60"}}},
    // Between states: the interstate rate.
    {.nome = "cliente_no_rj_icms_12",
     .roteiro = {{.foco = "BtnEd_Cliente", .tecla = Qt::Key_End},
                 {.tecla = Qt::Key_Backspace},
                 {.tecla = Qt::Key_Backspace},
                 {.texto = "32", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_Simular", .tecla = Qt::Key_Space}},
     .textos = {{"Lbl_Cliente", "C2 LOJA RJ"}, {"DBEd_ICMS", "12,00"}, {"DBEd_ICMS_VALOR", "12,00"}}},
    // A code that names no customer clears the edit and its name; the simulation then refuses.
    {.nome = "cliente_inexistente_limpa_e_recusa",
     .roteiro = {{.foco = "BtnEd_Cliente", .tecla = Qt::Key_End},
                 {.tecla = Qt::Key_Backspace},
                 {.tecla = Qt::Key_Backspace},
                 {.texto = "999", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_Simular", .tecla = Qt::Key_Space}},
     .erros = {"Cliente invalido!"},
     .textos = {{"BtnEd_Cliente", ""}, {"Lbl_Cliente", ""}}},
    {.nome = "sem_empresa_recusa",
     .roteiro = {{.foco = "BtnEd_Empresa", .tecla = Qt::Key_End},
                 {.tecla = Qt::Key_Backspace},
                 {.tecla = Qt::Key_Backspace},
                 {.foco = "Btn_Simular", .tecla = Qt::Key_Space}},
     .erros = {"Empresa invalida!"}},
    {.nome = "letras_no_codigo_ignoradas",
     .roteiro = {{.foco = "BtnEd_Cliente", .tecla = Qt::Key_End},
                 {.tecla = Qt::Key_Backspace},
                 {.texto = "31", .tecla = Qt::Key_Tab},
                 {.foco = "BtnEd_TabelaPreco", .tecla = Qt::Key_End},
                 {.tecla = Qt::Key_Backspace},
                 {.texto = "a2b", .tecla = Qt::Key_Tab},
                 {.foco = "Btn_Simular", .tecla = Qt::Key_Space}},
     .textos = {{"BtnEd_TabelaPreco", "2"}, {"Lbl_TabelaPreco", "ATACADO"}, {"DBEd_ICMS_VALOR", "16,20"}}},
    // A natural person buys for use and consumption: the purpose is set and locked.
    {.nome = "pessoa_fisica_uso_consumo",
     .roteiro = {{.outraEstacao = "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, "
                                  "FISICA_JURIDICA) values (40, 'JOSE', 'JOSE', 'S', 1, 'F')",
                  .foco = "BtnEd_Cliente", .tecla = Qt::Key_End},
                 {.tecla = Qt::Key_Backspace},
                 {.tecla = Qt::Key_Backspace},
                 {.texto = "40", .tecla = Qt::Key_Tab}},
     .textos = {{"Lbl_Cliente", "JOSE"}, {"CmbBox_OperacaoFinalidade", "Uso/Consumo"}},
     .finalidadeHabilitada = false},
};

class Simulacao : public BaseTelaProduto, public testing::WithParamInterface<CasoSimulacao> {};

}  // namespace

// Plays one row on a fresh form, so a code typed in one case cannot carry over to the next.
TEST_P(Simulacao, Roteiro)
{
    const CasoSimulacao &c = GetParam();
    auto *f = TComponent::Create<TfOtr_ProdutoSimularImpostos>(nullptr);
    // Both must be set before show, because the opening case expects product 101, table 1 and
    // their names without any key pressed.
    f->FProdutoID = 101;
    f->FTabela = 1;
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    // The callback executes SQL attached to a step. The natural person case uses it to insert
    // customer 40 while the form is already open, before that code is typed.
    TocarPassos(f, c.roteiro, [this](const char *pSQL) { Executar(QString::fromUtf8(pSQL)); });
    EXPECT_EQ(Erros, c.erros);
    for (const auto &[lNome, lTexto] : c.textos) {
        auto *w = f->findChild<QWidget *>(QLatin1String(lNome));
        // Stops here when the control is missing, because the next line reads its text through the
        // pointer.
        ASSERT_NE(w, nullptr) << lNome;
        // The left side is a std::string, so this compares the text and not the address of the
        // literal.
        EXPECT_EQ(TextoDoControle(w).toStdString(), lTexto) << lNome;
    }
    EXPECT_EQ(f->findChild<QComboBox *>(QStringLiteral("CmbBox_OperacaoFinalidade"))->isEnabled(),
              c.finalidadeHabilitada);
    delete f;
}

// The names come from the rows and must be unique and limited to ASCII letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(TfOtr_ProdutoSimularImpostos, Simulacao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Needs two simulations in one form, a good one and a refused one, which the table's single script
// and final check do not express.
TEST_F(BaseTelaProduto, SimulacaoSemPrecoNaTabelaRecusaEMantemOResultado)
{
    // Removes the prices of table 2 only, so the simulation with table 1 still succeeds.
    Executar(QStringLiteral("delete from PRODUTO_PRECO where FK_TABELA_PRECO = 2"));
    auto *f = TComponent::Create<TfOtr_ProdutoSimularImpostos>(nullptr);
    f->FProdutoID = 101;
    f->FTabela = 1;
    f->show();
    QApplication::processEvents();
    // Sets the code without focus or key events, so the click handler has to work from the text in
    // the edit.
    f->findChild<QLineEdit *>(QStringLiteral("BtnEd_Cliente"))->setText(QStringLiteral("31"));
    // Leaves 18,00 in the ICMS field, the value that must survive the refusal below.
    f->Btn_SimularClick();
    f->findChild<QLineEdit *>(QStringLiteral("BtnEd_TabelaPreco"))->setText(QStringLiteral("2"));
    // Mensagem runs the click and hands back the message it raised, so the refusal is compared as
    // text here.
    EXPECT_EQ(Mensagem([f] { f->Btn_SimularClick(); }),
              QStringLiteral("O produto não tem preço na tabela de preço informada!"));
    // Still the rate from the table 1 run: the refused simulation must neither clear nor replace
    // it.
    EXPECT_EQ(TextoDoControle(f->findChild<QWidget *>(QStringLiteral("DBEd_ICMS"))), QStringLiteral("18,00"));
    // What went to the procedure went as parameters: the statement holds none of the values.
    EXPECT_FALSE(f->FCnsProdutoSimularImpostos->RetornaSQL().contains(QStringLiteral("101")));
    delete f;
}
