/*
 * Drives the running program from the invoice screen's print button to the received e-mail, with
 * the CUPS, SMTP and SEFAZ servers all faked locally. The printing and mail servers start before
 * the program, the SEFAZ one inside the callback, once the database is there to be filled. The
 * callback prepares the mail account and the printer, presses the button and waits for delivery.
 * The assertions after it read what the fakes recorded, then open the message and extract the
 * PDF's text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "AbrirPeloMenu.h"
#include "CupsServer.h"
#include "EmissaoNaSefaz.h"
#include "FakeSmtpServer.h"
#include "MensagemMime.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TestCertificates.h"
#include "TextoDialogo.h"
#include "config/TSysCfgSegredo.h"
#include "danfe/TDanfeNFe.h"
#include "login/uT_PesquisaIni.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_EMail.h"

// zelnar started on a new database, ADMIN logged in, the company's NF-e e-mail account on the
// fake SMTP server: "Gerar/Imprimir NFE" on "Digitação de Nota Fiscal" issues the invoice at the
// fake SEFAZ authority, and the customer receives the e-mail with the DANFE (its key readable)
// and the authorised XML.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

}  // namespace

TEST(EmailDaNotaPeloOperador, EmitidaNaTelaChegaPorEmailComDanfeEXml)
{
    TCupsServer lCups;
    QString lErroCups;
    ASSERT_TRUE(lCups.Iniciar({S("Danfe-Balcao")}, &lErroCups)) << lErroCups.toStdString();
    T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
    TFakeSmtpServer lSmtp(TTestCertificates::Padrao(), true);
    TPeloOperador lOperador;
    // Created in the callback but held here, so the authorised keys can still be read after the
    // program has ended.
    std::unique_ptr<TSefazDeTeste> lSefaz;
    qint32 lNota = 0;
    QStringList lInesperados;
    // Neither answer should be used: a dialog that opens is noted in lInesperados, which must
    // still be empty at the end.
    const QList<RespostasDialogos::TAcao> lRespostas(2, AnotarDialogo(lInesperados));
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        lNota = NotaDeTeste(b, lOperador.Pasta.filePath(S("xml")));
        // The port is known only at run time, from the fake server, and the password goes in
        // through Proteger rather than as plain text.
        b->ExecuteSQL(nullptr, S("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                                 "TIPO_AUTENTICACAO, FORMATO, PRIORIDADE, ASSUNTO, COPIA_EMPRESA) values (901, 'NFE', "
                                 "'nfe@e1.com.br', '127.0.0.1', %1, 'remetente@teste.com.br', '%2', 'S', 3, 0, 2, "
                                 "'NF-e', 'N')")
                                   .arg(lSmtp.Porta())
                                   .arg(TSysCfgSegredo::Proteger(S("segredo"))));
        b->ExecuteSQL(nullptr, S("update PARAMETROS_IMPRESSO set FK_EMAIL_NFE = 901 where FK_EMPRESA = 21"));
        TOtr_Consulta::SetIniBool(S("NOTA_FISCAL"), S("VISUALIZA"), false);
        // The same queue name given to lCups.Iniciar, so a print job goes to the fake server.
        TOtr_Consulta::SetIniStr(S("NOTA_FISCAL"), S("IMPRESSORA"), S("Danfe-Balcao"));
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        t->GetNotaFiscal(lNota);
        QApplication::processEvents();
        TocarPassos(t, {{.foco = "Btn_ImprimirNFE", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        // The background sender finishes before the window closes.
        T_EMail::AguardarSegundoPlano();
        lSmtp.AguardarMensagens(1);
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    // An ASSERT that fails in the callback leaves only the lambda, so the pointer may be null
    // here.
    ASSERT_TRUE(lSefaz);
    ASSERT_EQ(lSefaz->ChavesAutorizadas().size(), 1);
    const QString lChave = lSefaz->ChavesAutorizadas().first();
    ASSERT_EQ(lSmtp.Quantidade(), 1);
    const TFakeSmtpServer::TMensagem r = lSmtp.Recebidas().first();
    EXPECT_EQ(r.Para, QStringList{S("compras@c1.com.br")});
    EXPECT_TRUE(r.Tls);
    const TMensagemMime m(r.Dados);
    EXPECT_TRUE(m.Cabecalho(S("Subject")).startsWith(S("NFE Nro:"))) << m.Cabecalho(S("Subject")).toStdString();
    // The key must stand alone on its line of the body, after three spaces and between carriage
    // returns.
    EXPECT_TRUE(m.Texto().contains(S("\r   ") + lChave + S("\r")));
    QString lPdf;
    for (const QString &n : m.Anexos().keys())
        if (n.startsWith(S("NotaNro_")))
            lPdf = n;
    ASSERT_FALSE(lPdf.isEmpty());
    ASSERT_TRUE(m.Anexos().contains(lChave + S("-nfe.xml")));
    EXPECT_TRUE(m.Anexos().value(lChave + S("-nfe.xml")).contains("<nfeProc"));
    QTemporaryDir lPasta;
    QFile f(lPasta.filePath(S("danfe.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(m.Anexos().value(lPdf));
    f.close();
    QProcess p;
    p.start(S("pdftotext"), {S("-layout"), f.fileName(), S("-")});
    p.waitForFinished(60000);
    // The key is looked for as ChaveFormatada writes it, not as the raw key used for the
    // attachment's name.
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(TDanfeNFe::ChaveFormatada(lChave)));
    lSefaz.reset();
    // The CA file is set for the whole process, so the test's one isn't left for later tests.
    T_EMail::SetCAArquivo(QString());
}
