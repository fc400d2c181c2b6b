/*
 * Plays a key script on the justification dialog and checks what its Execute call hands back. A
 * responder registered beforehand receives the dialog while Execute is still running, records its
 * title and list, and types the steps of the case. After the call returns, the test compares
 * refusals, result, text and classification with the table. Observations of two kinds are inserted
 * first, so the list contents depend on the kind asked for.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "RespostasDialogos.h"
#include "TForm.h"
#include "notafiscal/forms/TfCad_PDVJustificativaCancelamento.h"
#include "testkit/tela/BaseTela.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"
#include "enums/TJustificativaTipo.h"

// The cancellation justification answered by keys: the text typed in the memo,
// a classification picked in the list, Gravar [F10] and Cancelar [F9].

namespace {

struct CasoJustificativa {
    const char *nome;
    TJustificativaTipo tipo;
    std::vector<Passo> roteiro;  // on the dialog; F9 closes it when it stays open
    QStringList erros;
    // The expected return value of Execute. When false, justificativa and observacao are not
    // compared.
    bool confirmou;
    const char *justificativa;
    // The ID of the observation picked, or 0 when none is.
    int observacao;
    const char *titulo;
};

const QString kCurta = QStringLiteral("Digite uma justificativa de pelo menos 15 caracteres!");

// The first two cases sit on either side of the limit: "cliente desist" has 14 characters and is
// refused, "cliente desisti" has 15 and passes. The last case shows that item exclusion has no
// such minimum, as the four letters of "erro" are accepted.
const CasoJustificativa kCasos[] = {
    {"quatorze_caracteres_recusa_e_fica", TJstTp_CancelamentoPedido,
     {{.foco = "Mm_Justificativa", .texto = "cliente desist"}, {.tecla = Qt::Key_F10}}, {kCurta}, false, "", 0,
     "Justificativa de Cancelamento"},
    {"quinze_com_classificacao", TJstTp_CancelamentoPedido,
     {{.foco = "Mm_Justificativa", .texto = "cliente desisti"},
      {.foco = "CmbBox_Observacao", .tecla = Qt::Key_Down},
      {.tecla = Qt::Key_F10}},
     {}, true, "cliente desisti", 1, "Justificativa de Cancelamento"},
    {"delete_limpa_a_classificacao", TJstTp_CancelamentoPedido,
     {{.foco = "Mm_Justificativa", .texto = "mercadoria chegou avariada"},
      {.foco = "CmbBox_Observacao", .tecla = Qt::Key_Down},
      {.foco = "CmbBox_Observacao", .tecla = Qt::Key_Delete},
      {.tecla = Qt::Key_F10}},
     {}, true, "mercadoria chegou avariada", 0, "Justificativa de Cancelamento"},
    {"f9_desiste", TJstTp_CancelamentoPedido,
     {{.foco = "Mm_Justificativa", .texto = "cliente desistiu da compra"}, {.tecla = Qt::Key_F9}}, {}, false, "", 0,
     "Justificativa de Cancelamento"},
    {"exclusao_de_item_sem_minimo", TJstTp_ExclusaoItem,
     {{.foco = "Mm_Justificativa", .texto = "erro"}, {.tecla = Qt::Key_F10}}, {}, true, "erro", 0,
     "Justificativa de Exclusão de Item"},
};

class DialogoJustificativa : public BaseTela, public testing::WithParamInterface<CasoJustificativa> {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (1, 'DESISTENCIA', 9)"));
        // The line break and the length are both needed: the list must show the text on one line
        // and cut it. The cut counts the prefix, so "2 - " (4) plus 56 characters of the
        // description make 60, followed by three dots.
        Executar(QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (2, 'CLIENTE PEDIU' || ascii_char(10) "
                                "|| 'O CANCELAMENTO POR TELEFONE DEPOIS DE RECEBER A MERCADORIA ERRADA', 9)"));
        // Type 10 belongs to item exclusion and 9 to cancellation. This row must not appear in the
        // cancellation list and must come first in the other.
        Executar(QStringLiteral("insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (3, 'ITEM ERRADO', 10)"));
    }
};

TEST_P(DialogoJustificativa, PeloTeclado)
{
    const CasoJustificativa &c = GetParam();
    QString lTitulo;
    QStringList lItens;
    // Must exist before Execute is called, since it acts while that call is in progress. The
    // lambda writes to locals declared above it, which therefore outlive it.
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfCad_PDVJustificativaCancelamento *>(w);
        // Inside a lambda this leaves just the handler; the test body goes on to its own checks.
        ASSERT_NE(f, nullptr);
        QApplication::setActiveWindow(f);
        lTitulo = f->windowTitle();
        // The list is read before the script runs, so the keys of a case can't influence the items
        // compared later.
        auto *cb = qobject_cast<QComboBox *>(f->Controle(QStringLiteral("CmbBox_Observacao")));
        for (int i = 0; i < cb->count(); ++i)
            lItens << cb->itemText(i);
        TocarPassos(f, c.roteiro);
        QApplication::processEvents();
        if (std::string(c.nome) == "quatorze_caracteres_recusa_e_fica")
            SalvarTela(f, QStringLiteral("TfCad_PDVJustificativaCancelamento"));
        // After a refusal the dialog stays open and Execute would not return, so F9 closes it. The
        // ModalResult check keeps the key from going to a dialog that has already been answered,
        // and the form itself takes the key when no widget has the focus.
        if (f->isVisible() && f->ModalResult() == mrNone)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_F9);
    }});
    // Starts at a value no case expects, so an expected 0 proves that Execute wrote the variable.
    qint32 lObs = -1;
    QString lTexto;
    const bool lOk = T_PDVCancelamento::Execute(lObs, lTexto, c.tipo);
    EXPECT_EQ(r.Atendidos(), 1);
    // Compared for accepted cases as well, where the list has to be empty.
    EXPECT_EQ(Erros, c.erros);
    EXPECT_EQ(lOk, c.confirmou);
    EXPECT_EQ(lTitulo, QString::fromUtf8(c.titulo));
    if (c.confirmou) {
        EXPECT_EQ(lTexto, QString::fromUtf8(c.justificativa));
        EXPECT_EQ(lObs, c.observacao);
    }
    // The kind's observations, one line each and cut at 60 characters, then the two commands.
    if (c.tipo == TJstTp_CancelamentoPedido)
        EXPECT_EQ(lItens, (QStringList{QStringLiteral("1 - DESISTENCIA"),
                                       QStringLiteral("2 - CLIENTE PEDIU O CANCELAMENTO POR TELEFONE DEPOIS DE RECE..."),
                                       QStringLiteral("INCLUIR NOVO [F5]          "),
                                       QStringLiteral("ATUALIZAR LISTA          ")}));
    else
        EXPECT_EQ(lItens.value(0), QStringLiteral("3 - ITEM ERRADO"));
}

// These names become test names: unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Justificativa, DialogoJustificativa, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
