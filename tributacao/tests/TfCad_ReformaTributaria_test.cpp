/*
 * Tests the tax reform screen and the two IBS dialogs against a local HTTP server that plays the
 * vendor API. The fixture points the API settings at that server and registers a small JSON reply
 * for each address, F5 makes the screen download them into its tables, and the tests compare the
 * grids, the messages and the row counts. One test replaces a reply with an error to show that the
 * tables update independently. The dialog test skips the download and inserts its rows directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "FakeHttpServer.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TPZ_Criptografia.h"
#include "TextoDialogo.h"
#include "testkit/tela/RoteiroTela.h"
#include "tributacao/forms/TfCad_ReformaTributaria.h"
#include "tributacao/forms/TfCns_IBS.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumChaveOculta.h"

// "Reforma Tributária" by keys: its three read-only lists, F5 updating them
// from a fake vendor API on loopback; and the two IBS dialogs.

namespace {

// Holds the server and the environment the update needs. GoogleTest builds a new fixture object
// for each test, so a reply changed in one test does not reach the next.
class TelaReformaTributaria : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // A failed ASSERT inside BaseTela::SetUp() only returns from that method, so it has to be
        // checked here before going on without a usable base.
        if (HasFatalFailure())
            return;
        SetGInternetStatus(true);
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        // The base address ends in /api, and the replies below are registered with full paths that
        // start with it. The two must stay in step, or the requests would find no reply.
        qputenv("ZELNAR_CHAVE_API_UTIL_URL", (FServidor.Url() + QStringLiteral("/api")).toUtf8());
        // The value is a user name, a colon and the password encrypted with the key from
        // GetChaveOcultaCredenciais(), not the plain password.
        qputenv("ZELNAR_CHAVE_API_UTIL_BASELEGAL",
                "baselegal:" + TPZ_Criptografia::CriptografarAES256(QStringLiteral("s3nha"), GetChaveOcultaCredenciais())
                                   .toUtf8());
        FServidor.Responder(QStringLiteral("/api/v2/sys/login"), 200, R"({"access_token":"tok"})");
        // The date 1767225600 is in Unix seconds and stands for 01/01/2026 at 00:00 UTC, which the
        // grid checks expect as "01/01/2026". The tipo_aliquota of 0 is the one expected to show
        // as "Padrão".
        FServidor.Responder(QStringLiteral("/api/v2/reformatributaria/cclasstrib*"), 200,
                            R"({"registros":[{"id":1,"cst":"000","cst_descricao":"Tributação integral","cclasstrib":"000001","cclasstrib_descricao":"Situações tributadas integralmente pelo IBS e CBS","tipo_aliquota":0,"data_ini":1767225600,"update_at":1767225600}]})");
        FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/aliquota*"), 200,
                            R"({"registros":[{"id":1,"data_ini":1767225600,"cbs_aliquota":0.9,"ibs_uf_aliquota_padrao":0.1,"ibs_uf_aliquota_ac":0.1,"update_at":1767225600}]})");
        FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/ibsmunicipal*"), 200,
                            R"({"registros":[{"id":1,"codigo_municipio":3550308,"ibs_mun_aliquota":0.05,"data_ini":1767225600}]})");
        // A successful reply with no records, so this address adds no rows and no error message to
        // the update.
        FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/listaserviconacional*"), 200, R"({"registros":[]})");
        // The municipal reply carries only the code 3550308. The name São Paulo expected in both
        // the grid and the dialog comes from this row, matched by the code.
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, SIGLA_UF) "
                                "values (1, 3550308, 'São Paulo', 'SP')"));
    }
    void TearDown() override
    {
        // Environment variables belong to the whole process, while the server at this address ends
        // with the fixture. Clearing them keeps later tests from calling an address where nothing
        // answers.
        qunsetenv("ZELNAR_CHAVE_API_UTIL_URL");
        qunsetenv("ZELNAR_CHAVE_API_UTIL_BASELEGAL");
        BaseTela::TearDown();
    }
    // Sends the key to the focused control when it lies in window t, and otherwise to t itself. A
    // child control may be passed too: f->window() is then never equal to it, so the key goes
    // straight to that control. The events are processed before returning, so that the caller can
    // check the result at once.
    void Teclar(QWidget *t, int pTecla, Qt::KeyboardModifiers pMod = Qt::NoModifier)
    {
        QApplication::setActiveWindow(t);
        QWidget *f = QApplication::focusWidget();
        QTest::keyClick(f && f->window() == t ? f : t, Qt::Key(pTecla), pMod);
        QApplication::processEvents();
    }
    TFakeHttpServer FServidor;
};

TEST_F(TelaReformaTributaria, F5AtualizaAsTresListasEAltMostraAsPaginas)
{
    QStringList lMensagens;
    // The handler answers one dialog. It reads the text before pressing Return, because that key
    // closes the dialog. lMensagens is declared first since the handler writes to it by reference.
    RespostasDialogos lDialogos({[&](QWidget *w) {
        lMensagens << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    }});
    TfCad_ReformaTributaria *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->resize(1000, 500);
    QApplication::processEvents();
    auto *lClass = t->findChild<QWidget *>(QStringLiteral("DBGr_cClassTrib"));
    auto *lAliq = t->findChild<QWidget *>(QStringLiteral("Grid_Aliquota"));
    auto *lMun = t->findChild<QWidget *>(QStringLiteral("grd_IBsMunDBTableView1"));
    ASSERT_TRUE(lClass && lAliq && lMun);
    EXPECT_EQ(t->PgCtrl_Impostos->currentWidget()->objectName(), QStringLiteral("TabSht_cClassTrib"));
    // The list starts empty, which proves that the rows checked after F5 come from the update.
    EXPECT_EQ(TextoDoControle(lClass), QString());

    Teclar(t, Qt::Key_F5);
    EXPECT_EQ(lMensagens, QStringList{QStringLiteral("Atualização Realizada com sucesso!")});
    // TextoDoControle() gives a grid as text with "|" between columns. Two bars together mean an
    // empty column, so the expected text also fixes the column order.
    EXPECT_TRUE(TextoDoControle(lClass).startsWith(QStringLiteral("000|Tributação integral||000001|Situações tributadas")))
        << TextoDoControle(lClass).toStdString();
    EXPECT_TRUE(TextoDoControle(lClass).contains(QStringLiteral("|Padrão|01/01/2026|"))) << TextoDoControle(lClass).toStdString();
    SalvarTela(t, QStringLiteral("TfCad_ReformaTributaria_principal"));

    Teclar(t, Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(t->PgCtrl_Impostos->currentWidget()->objectName(), QStringLiteral("TabSht_Aliquotas"));
    auto *lGrade = qobject_cast<QAbstractItemView *>(lAliq);
    // An ASSERT rather than an EXPECT, because the next check reads header 31, the last one when
    // there are 32 columns counted from 0.
    ASSERT_EQ(lGrade->model()->columnCount(), 32);
    EXPECT_EQ(lGrade->model()->headerData(31, Qt::Horizontal).toString(), QStringLiteral("IBS Aliq. TO"));
    EXPECT_TRUE(TextoDoControle(lAliq).startsWith(QStringLiteral("01/01/2026||0,9")))
        << TextoDoControle(lAliq).toStdString();
    // Moving in the list brings the period into its entity.
    EXPECT_EQ(t->Cad_Aliquota()->Campo(QStringLiteral("ID"))->AsInteger(), 1);
    SalvarTela(t, QStringLiteral("TfCad_ReformaTributaria_aliquotas"));

    Teclar(t, Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(t->PgCtrl_Impostos->currentWidget()->objectName(), QStringLiteral("TabSht_IBS_Municipal"));
    EXPECT_TRUE(TextoDoControle(lMun).startsWith(QStringLiteral("3550308|São Paulo|0,05")))
        << TextoDoControle(lMun).toStdString();
    // The update of all three lists ends in a single message, and moving between the pages opens
    // no other dialog.
    EXPECT_EQ(lDialogos.Atendidos(), 1);

    // A table in edit keeps the screen open (the main window asks before closing it).
    t->Cad_Aliquota()->Editar();
    // CloseQuery() refuses while Cad_Aliquota() is in edit and accepts again after Cancelar(). The
    // edit is cancelled before the form is deleted.
    EXPECT_FALSE(t->CloseQuery());
    t->Cad_Aliquota()->Cancelar();
    EXPECT_TRUE(t->CloseQuery());
    delete t;
}

TEST_F(TelaReformaTributaria, FalhaDeUmaTabelaAvisaComAMensagemDelaEAsOutrasAtualizam)
{
    // Takes the place of the good reply registered in SetUp(), so it must come before F5 is
    // pressed.
    FServidor.Responder(QStringLiteral("/api/v1/reformatributaria/aliquota*"), 500, R"({"erro":"fora do ar"})");
    QStringList lMensagens;
    RespostasDialogos lDialogos({[&](QWidget *w) {
        lMensagens << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    }});
    TfCad_ReformaTributaria *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    QApplication::processEvents();
    Teclar(t, Qt::Key_F5);
    // Stops the test here if there is no message, since the next lines read lMensagens[0].
    ASSERT_EQ(lMensagens.size(), 1);
    EXPECT_TRUE(lMensagens[0].contains(QStringLiteral("Ocorreu o seguinte erro ao atualizar as Alíquotas:")))
        << lMensagens[0].toStdString();
    EXPECT_TRUE(lMensagens[0].contains(QStringLiteral("fora do ar")));
    // The counts 1, 0 and 1 show that the failing table stays empty while the other two keep their
    // downloaded row.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from RTC_CLASSTRIB")).AsInteger(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from RTC_ALIQUOTA")).AsInteger(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from RTC_IBS_MUNICIPAL")).AsInteger(), 1);
    delete t;
}

TEST_F(TelaReformaTributaria, DialogosDeIbsPorEstadoEPorCidade)
{
    // current_date makes the period start on the day of the run, so the test does not depend on a
    // fixed date. Only the default rate and the one of SP are filled in, which lets the dialog
    // show both cases: SP uses its own 0,20 and a state without a rate, such as TO, uses the
    // default 0,10.
    Executar(QStringLiteral("insert into RTC_ALIQUOTA (ID, DATA_INI, IBS_UF_ALIQUOTA_PADRAO, IBS_UF_ALIQUOTA_SP) "
                            "values (1, current_date, 0.1, 0.2)"));
    Executar(QStringLiteral("insert into RTC_IBS_MUNICIPAL (ID, CODIGO_MUNICIPIO, IBS_MUN_ALIQUOTA, DATA_INI) "
                            "values (1, 3550308, 0.05, current_date)"));
    auto *u = TComponent::Create<TfCns_IBSUF>(nullptr);
    u->show();
    QApplication::processEvents();
    EXPECT_EQ(u->windowTitle(), QStringLiteral("Consulta de IBS UF"));
    const QString lLinhas = TextoDoControle(u->findChild<QWidget *>(QStringLiteral("DBGrid_IBS")));
    // The rows at 0,10 start with TO and SE and end with AC, and SP comes last with its higher
    // rate. Checking both ends fixes the order without listing all the states.
    EXPECT_TRUE(lLinhas.startsWith(QStringLiteral("TO|0,10;SE|0,10"))) << lLinhas.toStdString();
    EXPECT_TRUE(lLinhas.endsWith(QStringLiteral("AC|0,10;SP|0,20"))) << lLinhas.toStdString();
    SalvarTela(u, QStringLiteral("TfCns_IBSUF_principal"));
    // The grid is passed instead of the window, so Teclar() sends Esc directly to it. Esc only
    // hides the dialog, so the object still has to be deleted.
    Teclar(u->findChild<QWidget *>(QStringLiteral("DBGrid_IBS")), Qt::Key_Escape);
    EXPECT_FALSE(u->isVisible());
    delete u;

    auto *m = TComponent::Create<TfCns_IBSMun>(nullptr);
    m->show();
    QApplication::processEvents();
    // This dialog shows the rate with four decimals, while the list on the main screen is expected
    // to start with "0,05". The whole text is compared, so a second row would fail.
    EXPECT_EQ(TextoDoControle(m->findChild<QWidget *>(QStringLiteral("DBGrid_IBS"))), QStringLiteral("3550308|São Paulo|0,0500"));
    SalvarTela(m, QStringLiteral("TfCns_IBSMun_principal"));
    delete m;
}

}  // namespace
