#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "RespostasDialogos.h"
#include "TForm.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uT_TipoComumException.h"

// The keys of the message and question dialogs of the classic style, as an
// operator presses them: Enter and Space answer with the button that has the
// focus (the default one when the dialog opens; the other after a Tab), Esc
// with the dialog's escape answer.

namespace {

enum class Tipo { Aviso, Erro, ConfirmacaoSim, ConfirmacaoNao, MensagemOk, SimNaoCancelar };

struct CasoTecla {
    const char *nome;
    Tipo tipo;
    bool outroBotao;  // Tab first: the focus on the button after the default one
    Qt::Key tecla;
    int resposta;     // the answer (IDYES, IDNO, ...); 1 = closed for the one-button dialogs
};

const CasoTecla kCasos[] = {
    {"aviso_enter", Tipo::Aviso, false, Qt::Key_Return, 1},
    {"aviso_espaco", Tipo::Aviso, false, Qt::Key_Space, 1},
    {"aviso_esc", Tipo::Aviso, false, Qt::Key_Escape, 1},
    {"erro_enter", Tipo::Erro, false, Qt::Key_Return, 1},
    {"erro_espaco", Tipo::Erro, false, Qt::Key_Space, 1},
    {"erro_esc", Tipo::Erro, false, Qt::Key_Escape, 1},
    {"confirmacao_sim_padrao_enter", Tipo::ConfirmacaoSim, false, Qt::Key_Return, IDYES},
    {"confirmacao_sim_padrao_espaco", Tipo::ConfirmacaoSim, false, Qt::Key_Space, IDYES},
    {"confirmacao_sim_padrao_esc", Tipo::ConfirmacaoSim, false, Qt::Key_Escape, IDNO},
    {"confirmacao_sim_padrao_enter_no_nao", Tipo::ConfirmacaoSim, true, Qt::Key_Return, IDNO},
    {"confirmacao_sim_padrao_espaco_no_nao", Tipo::ConfirmacaoSim, true, Qt::Key_Space, IDNO},
    {"confirmacao_sim_padrao_esc_no_nao", Tipo::ConfirmacaoSim, true, Qt::Key_Escape, IDNO},
    {"confirmacao_nao_padrao_enter", Tipo::ConfirmacaoNao, false, Qt::Key_Return, IDNO},
    {"confirmacao_nao_padrao_espaco", Tipo::ConfirmacaoNao, false, Qt::Key_Space, IDNO},
    {"confirmacao_nao_padrao_esc", Tipo::ConfirmacaoNao, false, Qt::Key_Escape, IDNO},
    {"confirmacao_nao_padrao_enter_no_sim", Tipo::ConfirmacaoNao, true, Qt::Key_Return, IDYES},
    {"confirmacao_nao_padrao_espaco_no_sim", Tipo::ConfirmacaoNao, true, Qt::Key_Space, IDYES},
    {"mensagem_ok_enter", Tipo::MensagemOk, false, Qt::Key_Return, IDOK},
    {"mensagem_ok_espaco", Tipo::MensagemOk, false, Qt::Key_Space, IDOK},
    {"mensagem_ok_esc", Tipo::MensagemOk, false, Qt::Key_Escape, IDOK},
    {"sim_nao_cancelar_nao_padrao_enter", Tipo::SimNaoCancelar, false, Qt::Key_Return, IDNO},
    {"sim_nao_cancelar_nao_padrao_espaco", Tipo::SimNaoCancelar, false, Qt::Key_Space, IDNO},
    {"sim_nao_cancelar_esc", Tipo::SimNaoCancelar, false, Qt::Key_Escape, IDCANCEL},
    {"sim_nao_cancelar_enter_no_cancelar", Tipo::SimNaoCancelar, true, Qt::Key_Return, IDCANCEL},
};

class TeclasDosDialogos : public testing::TestWithParam<CasoTecla> {};

// The key to whatever holds the dialog's focus, as the keyboard sends it.
void Pressionar(QWidget *pDialogo, Qt::Key pTecla)
{
    QWidget *lFoco = pDialogo->focusWidget();
    QTest::keyClick(lFoco ? lFoco : pDialogo, pTecla);
}

} // namespace

TEST_P(TeclasDosDialogos, RespondemComOBotaoEmFocoOuODeEscape)
{
    const CasoTecla &c = GetParam();
    QString lFocoAntes;
    bool lFechou = false;
    RespostasDialogos r({[&](QWidget *w) {
        if (c.outroBotao)
            Pressionar(w, Qt::Key_Tab);
        if (auto *b = qobject_cast<QAbstractButton *>(w->focusWidget()))
            lFocoAntes = b->text();
        QPointer<QWidget> lJanela(w);
        Pressionar(w, c.tecla);
        QApplication::processEvents();
        // A form's modal loop hides it once the loop returns: its result says it is closing.
        auto *lForm = qobject_cast<TForm *>(lJanela.data());
        lFechou = !lJanela || !lJanela->isVisible() || (lForm && lForm->ModalResult() != mrNone);
        // A key that did nothing leaves the dialog open: close it so the test ends.
        if (!lFechou && lJanela)
            QTimer::singleShot(0, lJanela, [lJanela] {
                if (lJanela)
                    lJanela->close();
            });
    }});
    int lResposta = 0;
    switch (c.tipo) {
    case Tipo::Aviso:
        TPZ_Mensagem::Aviso(QStringLiteral("Registro gravado."));
        lResposta = 1;
        break;
    case Tipo::Erro:
        TPZ_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("Informe a descrição.")));
        lResposta = 1;
        break;
    case Tipo::ConfirmacaoSim:
        lResposta = TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja gravar?"), true) ? IDYES : IDNO;
        break;
    case Tipo::ConfirmacaoNao:
        lResposta = TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja excluir?"), false) ? IDYES : IDNO;
        break;
    case Tipo::MensagemOk:
        lResposta = TPZ_Mensagem::MessageBox(QStringLiteral("Pronto."), QStringLiteral("Aviso"), MB_OK);
        break;
    case Tipo::SimNaoCancelar:
        lResposta = TPZ_Mensagem::MessageBox(QStringLiteral("Salvar antes de sair?"), QStringLiteral("Confirmação"),
                                             MB_YESNOCANCEL | MB_DEFBUTTON2);
        break;
    }
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_TRUE(lFechou) << "the key left the dialog open; focus was on \"" << lFocoAntes.toStdString() << '"';
    EXPECT_EQ(lResposta, c.resposta) << "focus was on \"" << lFocoAntes.toStdString() << '"';
}
INSTANTIATE_TEST_SUITE_P(Classico, TeclasDosDialogos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });
