/*
 * Checks the dialogs that list the rates by state of one ICMS, FCP or ST-reduction table. Setting
 * the ID loads the description and the rows, which are then compared as text, and an ID of 0 must
 * give a message instead.
 */
#include <gtest/gtest.h>

#include "BaseTelaFiscal.h"
#include "RoteiroFiscal.h"
#include "tributacao/forms/TfCns_TabelaUF.h"

// The read-only dialogs of one table's rows by state.

namespace {

using DialogosTabelaUF = BaseTelaFiscal;

TEST_F(DialogosTabelaUF, IcmsPorEstadoEmOrdemEEscFecha)
{
    auto *f = TComponent::Create<TfCns_ICMS>(nullptr);
    f->show();
    f->SetICMS_ID(1);
    EXPECT_EQ(TextoDoControle(f->findChild<QWidget *>(QStringLiteral("DBLbl_ICMS"))), QStringLiteral("GERAL"));
    // A ";" separates the rows and a "|" the columns. RJ comes before SP, and the rates show four
    // decimals.
    EXPECT_EQ(TextoDoControle(f->findChild<QWidget *>(QStringLiteral("DBGrid_ICMS"))),
              QStringLiteral("RJ|12,0000|10,0000;SP|18,0000|0,0000"));
    SalvarTela(f, QStringLiteral("TfCns_ICMS_principal"));
    QApplication::setActiveWindow(f);
    QTest::keyClick(f->findChild<QWidget *>(QStringLiteral("DBGrid_ICMS")), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    // Esc only hid the dialog, so it can still be used here. Mensagem() runs the call and gives
    // back the text of its message.
    EXPECT_EQ(Mensagem([&] { f->SetICMS_ID(0); }), QStringLiteral("Necessário digitar o ID do ICMS !"));
    delete f;
}

TEST_F(DialogosTabelaUF, FcpEReducao)
{
    // Supplies the row by state that the reduction dialog lists further down; the 30 is expected
    // there as "30,0000".
    Executar(QStringLiteral("insert into ICMS_RED_ST_UF (ID, FK_ICMS_RED_ST, UF, REDUCAO) values (1, 1, 'SP', 30)"));
    auto *f = TComponent::Create<TfCns_FCP>(nullptr);
    // The dialog is not shown first: setting the ID is enough to fill the grid.
    f->SetFCP_ID(1);
    EXPECT_EQ(TextoDoControle(f->findChild<QWidget *>(QStringLiteral("DBGrid_FCP"))), QStringLiteral("MG|2,0000"));
    EXPECT_EQ(Mensagem([&] { f->SetFCP_ID(0); }), QStringLiteral("Necessário digitar o ID do FCP !"));
    delete f;
    auto *r = TComponent::Create<TfCns_ReducaoICMSST>(nullptr);
    // This dialog takes the ID of the reduction table through SetICMS_ID(), and its grid is also
    // called DBGrid_ICMS.
    r->SetICMS_ID(1);
    EXPECT_EQ(TextoDoControle(r->findChild<QWidget *>(QStringLiteral("DBLbl_ReducaoICMSST"))),
              QStringLiteral("REDUCAO GERAL"));
    EXPECT_EQ(TextoDoControle(r->findChild<QWidget *>(QStringLiteral("DBGrid_ICMS"))), QStringLiteral("SP|30,0000"));
    delete r;
}

}  // namespace
