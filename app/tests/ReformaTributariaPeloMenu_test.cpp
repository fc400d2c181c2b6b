/*
 * Runs the tax-reform update against a local HTTP server with canned answers and counts the rows
 * that reach the database. The server's address travels in an environment variable, set with the
 * answers before the program starts. The credentials can only be added inside the callback, once
 * the installation has its own key. F5 on the opened screen then starts the update, and the counts
 * are taken while the program is still running.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "FakeHttpServer.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Criptografia.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumChaveOculta.h"

// The operator's road of the tax-reform tables on a database made by zelnar's
// start path, ADMIN logged in: "Cadastro › Fiscal › Reforma Tributária", F5,
// and the four tables come from the vendor's API (a fake on loopback).

namespace {

// Each count uses its own read-only transaction. The table name is joined into the text because an
// SQL parameter cannot stand for an identifier, so callers pass fixed names only. A count returns
// one row even for an empty table, so Field(0) can be read without a check.
int Contar(const char *pTabela)
{
    TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("select count(*) from ") + QLatin1String(pTabela));
    q.Open();
    const int n = q.Field(0).AsInteger();
    q.Close();
    t.Commit();
    return n;
}

}  // namespace

TEST(ReformaTributariaPeloMenu, F5TrazAsQuatroTabelasDaApi)
{
    TPeloOperador lOperador;
    TFakeHttpServer lApi;
    SetGInternetStatus(true);
    qputenv("ZELNAR_CHAVE_API_UTIL_URL", (lApi.Url() + QStringLiteral("/api")).toUtf8());
    // Each of the four table answers below holds a single record, which is where the expected
    // counts of 1, 1, 1, 1 come from.
    lApi.Responder(QStringLiteral("/api/v2/sys/login"), 200, R"({"access_token":"tok"})");
    lApi.Responder(QStringLiteral("/api/v2/reformatributaria/cclasstrib*"), 200,
                   R"({"registros":[{"id":1,"cst":"000","cst_descricao":"Tributação integral","cclasstrib":"000001","cclasstrib_descricao":"Integral","data_ini":1767225600}]})");
    lApi.Responder(QStringLiteral("/api/v1/reformatributaria/aliquota*"), 200,
                   R"({"registros":[{"id":1,"data_ini":1767225600,"cbs_aliquota":0.9}]})");
    lApi.Responder(QStringLiteral("/api/v1/reformatributaria/ibsmunicipal*"), 200,
                   R"({"registros":[{"id":1,"codigo_municipio":3550308,"ibs_mun_aliquota":0.05,"data_ini":1767225600}]})");
    lApi.Responder(QStringLiteral("/api/v1/reformatributaria/listaserviconacional*"), 200,
                   R"({"registros":[{"id":1,"codigo":"01.01","descricao":"Análise de sistemas"}]})");
    QStringList lMensagens;
    // The text is read before Return is sent, since the key may close the dialog.
    const auto lAviso = [&](QWidget *w) {
        lMensagens << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    };
    QString lAba;
    QList<int> lLinhas;
    const int lSaida = lOperador.Executar({lAviso}, {1280, 800}, [&](TfMain *lMain) {
        // The key is sealed with the installation's own CREDENCIAIS, made at the first start.
        qputenv("ZELNAR_CHAVE_API_UTIL_BASELEGAL",
                "baselegal:" + TPZ_Criptografia::CriptografarAES256(QStringLiteral("s3nha"), GetChaveOcultaCredenciais())
                                   .toUtf8());
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_RTC"}));
        lAba = lMain->getTbCtrl()->tabText(lMain->getTbCtrl()->currentIndex());
        TForm *t = lMain->TelaAtiva();
        ASSERT_NE(t, nullptr);
        QApplication::setActiveWindow(lMain);
        // focusWidget() is null when nothing in the window has taken focus; the key then goes to
        // the window itself.
        QWidget *f = lMain->focusWidget();
        QTest::keyClick(f ? f : lMain, Qt::Key_F5);
        QApplication::processEvents();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_reforma_tributaria.png"));
        for (const char *lTabela : {"RTC_CLASSTRIB", "RTC_ALIQUOTA", "RTC_IBS_MUNICIPAL", "RTC_LISTA_SERVICO_NACIONAL"})
            lLinhas << Contar(lTabela);
    });
    // The environment belongs to the whole process, so later tests would inherit these values. A
    // failed ASSERT in the callback leaves only the lambda, and this cleanup still runs.
    qunsetenv("ZELNAR_CHAVE_API_UTIL_URL");
    qunsetenv("ZELNAR_CHAVE_API_UTIL_BASELEGAL");
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lAba, QStringLiteral("Reforma Tributária"));
    EXPECT_EQ(lMensagens, QStringList{QStringLiteral("Atualização Realizada com sucesso!")});
    // The order is that of the table names in the loop. A callback that ended early leaves the
    // list empty, which fails here too.
    EXPECT_EQ(lLinhas, (QList<int>{1, 1, 1, 1}));
    EXPECT_EQ(lOperador.Atendidos, 2);
}
