/*
 * Tests the dialog that picks a legal-basis description and returns its key, or 0 when nothing is
 * picked. Pesquisar() waits while the dialog is open, so each test first registers a handler that
 * acts as the user and then checks the returned key. Notices are gathered separately, which tells
 * a cancelled dialog from a search that found nothing.
 */
#include <gtest/gtest.h>

#include "FixtureImpostos.h"
#include "RoteiroFiscal.h"
#include "tributacao/forms/TfCns_BaseLegalDescricao.h"
#include "enums/TBaseLegalDestino.h"

// The picking dialog of legal-basis descriptions: shown only when something
// fits, filtered as typed, Enter picks, Esc picks nothing.

namespace {

class EscolherBaseLegal : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        // Needs the base created by BaseTela::SetUp(), so it comes after the check for a failed
        // setup.
        CarregarFixtureImpostos(FBase.get());
        TPortaMensagem::SetAvisar([this](const QString &s) { Avisos << s; });
    }
    QStringList Avisos;
};

TEST_F(EscolherBaseLegal, FiltraEEnterEscolhe)
{
    QString lLinhas;
    // Must exist before Pesquisar() is called, because that call returns only after the dialog
    // closes.
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfCns_BaseLegalDescricao *>(w);
        ASSERT_NE(f, nullptr);
        auto *lFiltro = f->findChild<QLineEdit *>(QStringLiteral("Ed_Descricao"));
        lFiltro->setFocus();
        QTest::keyClicks(lFiltro, QStringLiteral("pauta"));
        // The rows are read inside the handler, while the dialog is still open, and compared after
        // Pesquisar() returns.
        lLinhas = TextoDoControle(f->findChild<QWidget *>(QStringLiteral("DBCtrlGrid_Descricao")));
        SalvarTela(f, QStringLiteral("TfCns_BaseLegalDescricao_principal"));
        // Enter is sent to the filter field, so the row left by the filter is picked without
        // moving to the grid. Its key is the 3 expected below.
        QTest::keyClick(lFiltro, Qt::Key_Return);
    }});
    EXPECT_EQ(TCns_FormBaseLegalDescricao::Pesquisar(1, 1, BsLglDest_Interestadual, QStringLiteral("SP"), BLDT_PAUTA), 3);
    EXPECT_EQ(lLinhas, QStringLiteral("PAUTA SP-RJ"));
    EXPECT_EQ(r.Atendidos(), 1);
}

TEST_F(EscolherBaseLegal, EscNadaEscolhe)
{
    RespostasDialogos r({[&](QWidget *w) { Tecla(w, Qt::Key_Escape); }});
    EXPECT_EQ(TCns_FormBaseLegalDescricao::Pesquisar(1, 1, BsLglDest_Interestadual, QStringLiteral("SP"), BLDT_IVA), 0);
    EXPECT_EQ(r.Atendidos(), 1);
}

TEST_F(EscolherBaseLegal, NadaQueSirvaAvisaSemDialogo)
{
    // With no handlers, this test expects no dialog to open. The result is 0 as with Esc, so the
    // notice is what sets the two apart.
    RespostasDialogos r({});
    EXPECT_EQ(TCns_FormBaseLegalDescricao::Pesquisar(1, 1, BsLglDest_Interestadual, QStringLiteral("MG"), BLDT_IVA), 0);
    EXPECT_EQ(Avisos, QStringList{QStringLiteral(
                          "Não foi encontrada nenhuma descrição para operação e class. fiscal informada !")});
    // Only negative keys: the fixture has none.
    EXPECT_EQ(TCns_FormBaseLegalDescricao::Pesquisar(1, 1, BsLglDest_Interestadual, true, QStringLiteral("SP"), BLDT_IVA), 0);
    // One notice for each of the two searches, so the second one also told the user that nothing
    // was found.
    EXPECT_EQ(Avisos.size(), 2);
}

}  // namespace
