/*
 * Opens the postcode look-up with F5 from a new customer's CEP field, plays a scripted search in
 * it and checks both the dialog and the code brought back. Each case creates its own postcode
 * database, in the new or the old layout, and points the shared TBaseDadosCEP connection at it.
 * The look-up is modal, so its script is registered before the key is pressed and runs while the
 * dialog is open. What it sees is copied into local variables and compared after the dialog has
 * closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "BaseClienteTela.h"
#include "DiretorioCEP.h"
#include "RespostasDialogos.h"
#include "TBaseDadosCEP.h"
#include "pessoas/forms/TfCad_Cliente.h"
#include "pessoas/forms/TfCns_CEP.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

// The parts of a step are optional and act in the order focus, text, key; null or 0 skips one. A
// step with a key alone goes to the control that has the focus by then.
struct PassoCEP {
    const char *foco = nullptr;
    const char *texto = nullptr;
    int tecla = 0;
};

// foco, linhas and chave are read only while the look-up is still open, so a case that sets one of
// them also needs aberta.
struct CasoCEP {
    const char *nome;
    bool baseNova = true;
    std::vector<PassoCEP> roteiro;  // in the look-up, from the customer's CEP field with F5
    // Expected afterwards, in the look-up ...
    bool simplificadaVisivel = true;
    bool aberta = false;             // still open at the script's end (then left with Esc)
    const char *foco = nullptr;      // the control with the focus
    int linhas = -1;                 // rows of the grid (-1: not checked)
    // Null skips the check, while an empty text is a real expectation: the box must have been
    // cleared.
    const char *chave = nullptr;     // what Ed_ChaveConsulta shows
    // ... and in the customer screen.
    const char *cep = "";
    bool foto = false;
};

void PrintTo(const CasoCEP &c, std::ostream *os)
{
    *os << c.nome;
}

// Words may be typed in small letters and joined by a comma: "se,paulo" leads to 01001000 on the
// first row, while "SE" needs one Down to reach 20020000. In the new layout the state search is
// opened first with Space on its group; the old layout goes straight to the state box.
const CasoCEP kCasos[] = {
    // Search words, the search button by Space, Enter on the grid's row.
    {.nome = "palavras_enter_escolhe",
     .roteiro = {{.foco = "Ed_ChaveConsulta", .texto = "se,paulo"}, {.foco = "Btn_PesquisarSimples", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_Return}},
     .cep = "01001000", .foto = true},
    {.nome = "duas_linhas_a_segunda",
     .roteiro = {{.foco = "Ed_ChaveConsulta", .texto = "SE"}, {.foco = "Btn_PesquisarSimples", .tecla = Qt::Key_Space},
                 {.foco = "DBGr_CEP", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Return}},
     .cep = "20020000"},
    {.nome = "esc_devolve_vazio",
     .roteiro = {{.foco = "Ed_ChaveConsulta", .texto = "SE"}, {.foco = "Btn_PesquisarSimples", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_Escape}},
     .cep = ""},
    // No row: the focus goes back to the words, and Enter on the grid does not close.
    {.nome = "enter_sem_resultado_nao_fecha",
     .roteiro = {{.foco = "Ed_ChaveConsulta", .texto = "XYZ"}, {.foco = "Btn_PesquisarSimples", .tecla = Qt::Key_Space},
                 {.foco = "DBGr_CEP", .tecla = Qt::Key_Return}},
     .aberta = true, .linhas = 0},
    {.nome = "sem_resultado_foco_nas_palavras",
     .roteiro = {{.foco = "Ed_ChaveConsulta", .texto = "XYZ"}, {.foco = "Btn_PesquisarSimples", .tecla = Qt::Key_Space}},
     .aberta = true, .foco = "Ed_ChaveConsulta", .linhas = 0},
    {.nome = "f4_limpa_e_volta_as_palavras",
     .roteiro = {{.foco = "Ed_ChaveConsulta", .texto = "SE"}, {.foco = "Btn_PesquisarSimples", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F4}},
     .aberta = true, .foco = "Ed_ChaveConsulta", .linhas = 0, .chave = ""},
    // The state box and its search button; Enter on the row found.
    {.nome = "avancada_por_uf",
     .roteiro = {{.foco = "Grp_PsqAvancada", .tecla = Qt::Key_Space},
                 {.foco = "CmbBox_UF", .texto = "SP"},
                 {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space}},
     .aberta = true, .foco = "DBGr_CEP", .linhas = 2},
    {.nome = "antiga_sem_pesquisa_simplificada", .baseNova = false,
     .roteiro = {{.foco = "CmbBox_UF", .texto = "RJ"}, {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_Return}},
     .simplificadaVisivel = false, .cep = "20010000"},
};

class TelaCEP : public BaseClienteTela, public testing::WithParamInterface<CasoCEP> {
protected:
    void TearDown() override
    {
        // The connection is shared by the whole process, so it is closed here before the next case
        // connects it to another database.
        TBaseDadosCEP::BD()->Desconectar(true);
        BaseClienteTela::TearDown();
    }
};

TEST_P(TelaCEP, DoCampoDoCliente)
{
    const CasoCEP &k = GetParam();
    const TConexao lConexao = OutraBase(QStringLiteral("cep.fdb"));
    {
        // The database is built over a separate connection that ends with this block, before the
        // shared one opens the same file.
        TAbsDataBase lCriar;
        ASSERT_TRUE(lCriar.Conectar(lConexao));
        k.baseNova ? CriarLayoutNovoComChaves(&lCriar) : CriarLayoutAntigo(&lCriar);
    }
    ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(lConexao));
    // The flag must agree with the layout just created, because the simplified search is shown
    // only for the new one.
    TBaseDadosCEP::BD()->SetBaseNova(k.baseNova);

    bool lAbriu = false, lVisivel = false, lAberta = false;
    QString lFoco, lChave, lCaption;
    int lLinhas = -1;
    RespostasDialogos lRespostas({[&](QWidget *w) {
        auto *f = qobject_cast<TfCns_CEP *>(w);
        // Another dialog leaves lAbriu false, which the ASSERT after the key press reports.
        if (!f)
            return;
        lAbriu = true;
        lCaption = f->windowTitle();
        // The pointer turns null if the dialog is destroyed during the script, so it can be tested
        // before each step.
        QPointer<QWidget> lJanela(w);
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        lVisivel = f->Controle(QStringLiteral("Grp_PsqSimplificada"))->isVisible();
        for (const PassoCEP &p : k.roteiro) {
            // An earlier step may have closed the look-up already; once a modal result is set, no
            // further step is sent.
            if (!lJanela || f->ModalResult() != mrNone)
                break;
            if (p.foco)
                f->Controle(QString::fromLatin1(p.foco))->setFocus(Qt::MouseFocusReason);
            QWidget *lAlvo = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            if (p.texto)
                QTest::keyClicks(lAlvo, QString::fromLatin1(p.texto));
            // The focus is asked for again, as the typed text may have moved it since lAlvo was
            // taken.
            if (p.tecla)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key(p.tecla));
            QApplication::processEvents();
            if (k.foto && lJanela && p.tecla == Qt::Key_Space)
                SalvarTela(w, QStringLiteral("TfCns_CEP"));
        }
        // The modal loop closes the dialog once this action returns.
        lAberta = lJanela && f->ModalResult() == mrNone;
        if (lAberta) {
            lFoco = FocoDe(w);
            auto *lGrade = qobject_cast<QAbstractItemView *>(f->Controle(QStringLiteral("DBGr_CEP")));
            // -2 marks a missing grid or model, which cannot be confused with an empty result of
            // 0.
            lLinhas = lGrade && lGrade->model() ? lGrade->model()->rowCount() : -2;
            lChave = TextoDoControle(f->Controle(QStringLiteral("Ed_ChaveConsulta")));
            // The F5 press below returns only when the dialog ends, so one left open is closed
            // here, after its state has been read.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
        }
    }});

    TfCad_Cliente *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    // From here on the form is deleted even if a later ASSERT leaves the test early.
    const std::unique_ptr<TfCad_Cliente> lTela(t);
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    QWidget *lPrimeiro = QApplication::focusWidget();
    QTest::keyClick(lPrimeiro && lPrimeiro->window() == t ? lPrimeiro : static_cast<QWidget *>(t), Qt::Key_F2);
    QApplication::processEvents();
    auto *lCep = t->findChild<QWidget *>(QStringLiteral("DBEd_CEP"));
    ASSERT_NE(lCep, nullptr);
    lCep->setFocus(Qt::MouseFocusReason);
    // This call blocks while the look-up is open; the script registered above runs inside it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : lCep, Qt::Key_F5);
    QApplication::processEvents();

    ASSERT_TRUE(lAbriu) << Erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lCaption, QStringLiteral("Consulta CEP - (ESC) para sair"));
    EXPECT_EQ(lVisivel, k.simplificadaVisivel);
    EXPECT_EQ(lAberta, k.aberta);
    if (k.foco)
        EXPECT_EQ(lFoco, QLatin1String(k.foco));
    if (k.linhas >= 0)
        EXPECT_EQ(lLinhas, k.linhas);
    if (k.chave)
        EXPECT_EQ(lChave, QLatin1String(k.chave));
    // The mask is stripped before comparing, so a field showing 01001-000 counts as 01001000.
    EXPECT_EQ(t->Controle<QLineEdit>(QStringLiteral("DBEd_CEP"))->text().remove(QRegularExpression(QStringLiteral("\\D"))),
              QLatin1String(k.cep));
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
    // The customer begun with F2 is dropped before lTela deletes the form.
    t->Entidade()->Cancelar();
}

INSTANTIATE_TEST_SUITE_P(Cliente, TelaCEP, testing::ValuesIn(kCasos), [](const auto &i) { return std::string(i.param.nome); });

}  // namespace
