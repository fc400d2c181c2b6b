/*
 * Runs the program inside the test process and issues invoices from the invoice screen by
 * keyboard, then judges the result from outside: the fake authority, the database, the dialogs
 * seen and the job on a local CUPS queue. The lambda given to Executar does the operator's part
 * while the main window is up, and stores what it sees in locals of the test. The checks come
 * after the program has ended. TSefazDeTeste is created inside that lambda but held outside it, so
 * its counts can still be read afterwards. Its reset at the end puts the shared settings back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "CupsServer.h"
#include "EmissaoNaSefaz.h"
#include "PaginaPdf.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TextoDialogo.h"
#include "danfe/TDanfeNFe.h"
#include "login/uT_PesquisaIni.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: an invoice billed from an order is opened
// on "Digitação de Nota Fiscal", "Gerar/Imprimir NFE" issues it against the fake SEFAZ
// authority and, the user's direct printer being set, its DANFE lands on that CUPS queue with
// the authorised key in its text and in its barcode.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Blocks for up to 60 seconds and returns standard output only. A program that cannot start gives
// an empty string, so the caller's search for text fails rather than this function.
QString Executar(const QString &pPrograma, const QStringList &pArgumentos)
{
    QProcess p;
    p.start(pPrograma, pArgumentos);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(EmissaoNaTelaDaNotaPeloOperador, GerarImprimirEmiteEODanfeChegaNaFila)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TCupsServer lCups;
    QString lErroCups;
    ASSERT_TRUE(lCups.Iniciar({S("Danfe-Balcao")}, &lErroCups)) << lErroCups.toStdString();
    TPeloOperador lOperador;
    // Declared after lOperador, so even when an assertion leaves the test early the fake goes away
    // before the operator's folder.
    std::unique_ptr<TSefazDeTeste> lSefaz;
    qint32 lNota = 0;
    // Starts at a value the final check refuses, so a lambda that stopped halfway cannot pass for
    // an issued invoice.
    int lStatus = -1;
    bool lBotoesDeVolta = false;
    QStringList lInesperados;
    // Both answers share one list. No dialog is expected here, so the list must end empty; an
    // unforeseen message is recorded with its text and shows up in the comparison.
    const QList<RespostasDialogos::TAcao> lRespostas(2, AnotarDialogo(lInesperados));
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        lNota = NotaDeTeste(TBaseDadosPadrao::BD(), lOperador.Pasta.filePath(S("xml")));
        TOtr_Consulta::SetIniBool(S("NOTA_FISCAL"), S("VISUALIZA"), false);
        // The name must be that of the queue created by lCups.Iniciar, where the job is awaited
        // later. With VISUALIZA off, the DANFE goes to the printer instead of a preview.
        TOtr_Consulta::SetIniStr(S("NOTA_FISCAL"), S("IMPRESSORA"), S("Danfe-Balcao"));
        // An ASSERT inside the lambda returns from the lambda only. The test body goes on, which
        // is why lSefaz is tested again before it is used.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        t->GetNotaFiscal(lNota);
        QApplication::processEvents();
        ASSERT_FALSE(t->Botao(S("Btn_ImprimirNFE"))->isHidden());
        // Space presses the button that has the focus, so this also needs the button to be enabled
        // and reachable by keyboard.
        TocarPassos(t, {{.foco = "Btn_ImprimirNFE", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        // Read from the screen's own data, not by a new query: the operator has to see the issued
        // state without opening the invoice again.
        lStatus = t->FMov_NtFiscal->Campo(S("STATUS"))->AsInteger();
        lBotoesDeVolta = t->Botao(S("Btn_ImprimirNFE"))->isEnabled() && t->Btn_Editar->isEnabled();
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_nota_emitida_pela_tela.png")));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    EXPECT_EQ(lStatus, 1);
    EXPECT_TRUE(lBotoesDeVolta);
    ASSERT_TRUE(lSefaz);
    // Fatal on purpose, since first() below needs a list that is not empty.
    ASSERT_EQ(lSefaz->ChavesAutorizadas().size(), 1);
    EXPECT_EQ(lSefaz->Problemas(), QStringList());
    const QString lChave = lSefaz->ChavesAutorizadas().first();
    // The stored XML must carry the very key the authority authorised, and be there once.
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 0 "
                                       "and CHAVE_ACESSO = '%2'")
                                         .arg(lNota)
                                         .arg(lChave)),
              1);
    const QByteArray lTrabalho = lCups.AguardarTrabalho(S("Danfe-Balcao"));
    ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
    QTemporaryDir lPasta;
    const QString lPdf = lPasta.filePath(S("danfe.pdf"));
    QFile f(lPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The job is written out because the tools below read files. Closing it first makes sure they
    // find all its bytes.
    f.write(lTrabalho);
    f.close();
    // The final "-" sends the text to standard output, where Executar picks it up.
    const QString lTexto = Executar(S("pdftotext"), {S("-layout"), lPdf, S("-")});
    // The page prints the key in its formatted shape, so the bare digits would not be found in the
    // text.
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(lChave))) << lTexto.left(2000).toStdString();
    const QString lPng = PrimeiraPaginaPng(lPdf, lPasta.filePath(S("danfe")), 300);
    const QString lBarras = Executar(S("zbarimg"), {S("--quiet"), lPng});
    // zbarimg puts the symbology before the data, so the expected line is "CODE-128:" followed by
    // the unformatted key.
    EXPECT_TRUE(lBarras.contains(S("CODE-128:") + lChave)) << lBarras.toStdString();
    lSefaz.reset();
}

// The invoice row lost its issued state (number and status back to waiting) while its authorised
// XML stays stored: "Gerar/Imprimir NFE" takes number and state back from the XML, with the
// warning, and prints the DANFE without sending the document again.
TEST(EmissaoNaTelaDaNotaPeloOperador, NotaComXmlGuardadoVoltaDoXmlEImprime)
{
    TCupsServer lCups;
    QString lErroCups;
    ASSERT_TRUE(lCups.Iniciar({S("Danfe-Balcao")}, &lErroCups)) << lErroCups.toStdString();
    TPeloOperador lOperador;
    std::unique_ptr<TSefazDeTeste> lSefaz;
    qint32 lNota = 0;
    QString lNumero;
    QString lDepois;
    QStringList lDialogos;
    // One dialog is expected and two answers are ready, so a surplus one is recorded and makes the
    // count of 1 fail.
    const QList<RespostasDialogos::TAcao> lRespostas(2, AnotarDialogo(lDialogos));
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        lNota = NotaDeTeste(TBaseDadosPadrao::BD(), lOperador.Pasta.filePath(S("xml")));
        // Issued without the screen, so that the authorised XML and one key at the authority exist
        // before the operator arrives.
        ASSERT_EQ(EmitirNota(lNota).toStdString(), "");
        // Kept before the update below wipes the number. For number 7 and series 1 this is "7/1",
        // and the last check then expects "1:7/1".
        lNumero = Ler(lOperador.Base, S("select NRO_NOTA || '/' || SERIE from NOTA_FISCAL where ID = %1").arg(lNota));
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
                                           S("update NOTA_FISCAL set STATUS = 0, NRO_NOTA = 0 where ID = %1").arg(lNota));
        TOtr_Consulta::SetIniBool(S("NOTA_FISCAL"), S("VISUALIZA"), false);
        TOtr_Consulta::SetIniStr(S("NOTA_FISCAL"), S("IMPRESSORA"), S("Danfe-Balcao"));
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        t->GetNotaFiscal(lNota);
        QApplication::processEvents();
        TocarPassos(t, {{.foco = "Btn_ImprimirNFE", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        // Asked of the database this time, so it proves the recovered number and state were saved,
        // not merely shown.
        lDepois = Ler(lOperador.Base, S("select STATUS || ':' || NRO_NOTA || '/' || SERIE from NOTA_FISCAL where ID = "
                                          "%1")
                                            .arg(lNota));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    ASSERT_EQ(lDialogos.size(), 1);
    EXPECT_TRUE(lDialogos.first().startsWith(S("Essa nota já possui XML!"))) << lDialogos.first().toStdString();
    EXPECT_EQ(lDepois, S("1:") + lNumero);
    ASSERT_TRUE(lSefaz);
    // Still the single key from EmitirNota: the button obtained no second authorisation.
    EXPECT_EQ(lSefaz->ChavesAutorizadas().size(), 1);
    const QByteArray lTrabalho = lCups.AguardarTrabalho(S("Danfe-Balcao"));
    EXPECT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
    lSefaz.reset();
}
