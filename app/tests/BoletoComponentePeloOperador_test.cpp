/*
 * Builds the same two-title boleto component for two routes to the preview. In the first, a report
 * object attached to the component prints to a modal window, which a queued action pages and
 * closes. In the second, ImprimirNoPrograma opens three tabs in the main window, the test gives up
 * its own reference to the component, and one tab mails the boletos to a local SMTP server. Values
 * seen on screen are kept in local variables and checked after the program ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "AbrirPeloMenu.h"
#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "TextoDialogo.h"
#include "uT_EMail.h"
#include "JanelaPrincipal.h"
#include "PeloTeclado.h"
#include "boleto/TDOZuBoleto.h"
#include "boletoimpressao/TDOZuBoletoFCFortes.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_Visualizador.h"

// zelnar started on a new database, ADMIN logged in: a boleto component holding two Banco do
// Brasil titles, the first with a PIX code, prints the standard layout with the PIX band to the
// modal preview over the main window; the operator pages with PageDown and closes with Esc.

namespace {

// Fills the component for both tests. The titles differ in number, document and due date: 123,
// NF-1520/1 and 15 March 2027, then 124, NF-1520/2 and 15 April 2027.
void Preencher(TDOZuBoleto &b)
{
    b.Banco().SetTipoCobranca(cobBancoDoBrasil);
    TDOZuCedente &c = b.Cedente();
    c.SetNome(QStringLiteral("Zelnar Comércio Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("567890"));
    c.SetContaDigito(QStringLiteral("1"));
    c.SetConvenio(QStringLiteral("1234567"));
    for (int i = 0; i < 2; ++i) {
        // The call both creates the title and puts it in the component's list, so the loop has
        // nothing to add afterwards and GetObject(0) finds the first one.
        TDOZuTitulo &t = *b.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("17"));
        t.SetNossoNumero(QString::number(123 + i));
        t.SetNumeroDocumento(QStringLiteral("NF-1520/%1").arg(i + 1));
        t.SetVencimento(EncodeDate(2027, 3 + i, 15));
        t.SetDataDocumento(EncodeDate(2027, 2, 10));
        t.SetValorDocumento(Currency::FromRaw(12345600));
        t.SetLocalPagamento(QStringLiteral("Pagável em qualquer banco"));
        t.SetPercentualMulta(2);
        t.Sacado().SetNomeSacado(QStringLiteral("José da Silva"));
        t.Sacado().SetCNPJCPF(QStringLiteral("12345678909"));
        t.Sacado().SetCidade(QStringLiteral("Curitiba"));
        t.Sacado().SetUF(QStringLiteral("PR"));
    }
    // Only the first title gets a code, so the PIX layout is printed once with it and once
    // without.
    b.ListadeBoletos().GetObject(0)->QrCode().Setemv(
        QStringLiteral("00020101021226860014br.gov.bcb.pix2564pix.example.com/qr/v2/9d36b84f-c70b-478f-b95c-12729b90"
                       "ca255204000053039865406100.005802BR5913ZELNAR LTDA6008CURITIBA62070503***6304ABCD"));
}

TEST(BoletoComponentePeloOperador, PixNoPreviewModalPaginadoPeloTeclado)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QString lCaption;
    int lPaginas = 0, lDepoisDoPageDown = 0;
    bool lSobreAPrincipal = false;
    QList<RespostasDialogos::TAcao> lAcoes;
    lAcoes << [&](QWidget *w) {
        auto *v = qobject_cast<TfRel_Visualizador *>(w);
        ASSERT_NE(v, nullptr) << w->metaObject()->className();
        // The page count and the title are read only after FCanClose turns true.
        EXPECT_TRUE(Esperar([v] { return v->FCanClose; }));
        lCaption = v->windowTitle();
        lPaginas = v->ppViewer->QuantidadePaginas();
        // Either sign of modality is enough: the window's own flag, or being the application's
        // active modal widget.
        lSobreAPrincipal = v->isModal() || QApplication::activeModalWidget() == v;
        QApplication::processEvents();
        v->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_boleto_componente_pix.png")));
        Pressionar(v, Qt::Key_PageDown);
        QApplication::processEvents();
        lDepoisDoPageDown = v->ppViewer->AbsolutePageNo();
        Pressionar(v, Qt::Key_Escape);
        // Guards against a hang: if Esc fails, the test is marked as failed after 3 seconds and
        // the window is closed so that Imprimir can return. With v as the timer's context, Qt
        // drops the call if the preview is destroyed first.
        QTimer::singleShot(3000, v, [v] {
            ADD_FAILURE() << "Esc did not close the boleto preview";
            v->close();
        });
    };
    bool lVoltou = false;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 900}, [&](TfMain *) {
        TDOZuBoleto b;
        Preencher(b);
        // Declared after b, so it is destroyed before the component it points to.
        TDOZuBoletoFCFortes fc;
        fc.SetDOZuBoleto(&b);
        fc.SetLayOut(lPadraoPIX);
        fc.SetMargemEsquerda(3);
        fc.SetMargemSuperior(3);
        fc.SetTituloPreview(QStringLiteral("Boletos do pedido 4711"));
        // Prints through the report attached above, so layout, margins and title are set
        // beforehand. The call blocks until the preview closes, and only then is lVoltou set.
        b.Imprimir();
        lVoltou = true;
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lOperador.Erros.isEmpty()) << lOperador.Erros.toStdString();
    EXPECT_TRUE(lVoltou) << "the modal preview returns once closed";
    EXPECT_TRUE(lCaption.contains(QStringLiteral("Boletos do pedido 4711"))) << lCaption.toStdString();
    // One page for each title; a single PageDown from the first page must therefore land on page
    // 2.
    EXPECT_EQ(lPaginas, 2);
    EXPECT_EQ(lDepoisDoPageDown, 2);
    EXPECT_TRUE(lSobreAPrincipal);
}

// The bank bridge's preview tabs in the main window: each named "ImpBoleto_" and a number, the
// same caption counted " - 1", " - 2"; the tab keeps the component, and its e-mail button sends
// the boletos through it to the payer's address the operator confirms.
TEST(BoletoComponentePeloOperador, AbasDaPonteContadasEEmailPeloComponente)
{
    // Makes the mail client accept the test server's certificate. This setting and the environment
    // variable are global to the process, hence the reset after the run.
    T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
    TFakeSmtpServer lSmtp(TTestCertificates::Padrao(), true);
    // Written once the server exists, because its port goes into the value, and before the program
    // starts.
    qputenv("ZELNAR_CHAVE_EMAIL_PADRAO",
            QStringLiteral("Cobrança|remetente@teste.com.br|127.0.0.1:%1|segredo").arg(lSmtp.Porta()).toUtf8());
    TPeloOperador lOperador;
    QStringList lDialogos;
    const auto Responder = [&](QWidget *w) {
        // A dialog with an input field leaves two entries, its labels and the text it proposes,
        // and any other leaves one. Two dialogs thus give the three entries expected at the end.
        if (auto *e = w->findChild<QLineEdit *>()) {
            QStringList lRotulos;
            for (auto *l : w->findChildren<QLabel *>())
                if (!l->text().isEmpty())
                    lRotulos << l->text();
            lDialogos << lRotulos.join(u'|') << e->text();
        } else {
            lDialogos << TextoDialogo(w);
        }
        // Enter accepts the proposed address as it stands.
        Tecla(w, Qt::Key_Return);
    };
    QList<QPair<QString, QString>> lAbas;
    const int lSaida = lOperador.Executar({Responder, Responder}, {1280, 900}, [&](TfMain *lMain) {
        // Shared ownership lets the component outlive this callback's variable: the pointer goes
        // along with each print call.
        auto b = std::make_shared<TDOZuBoleto>();
        Preencher(*b);
        // Both titles get the same address, and the dialog is expected to propose it only once.
        for (int i = 0; i < b->ListadeBoletos().Count(); ++i)
            b->ListadeBoletos().GetObject(i)->Sacado().SetEmail(QStringLiteral("pagador@teste.com.br"));
        for (int i = 0; i < 3; ++i)
            TDOZuBoletoFCFortes::ImprimirNoPrograma(*b, false, 0, false, QString(), QStringLiteral("Boletos 4711"), b);
        b.reset();  // the tabs keep it
        TfRel_Visualizador *lUltima = nullptr;
        ASSERT_TRUE(Esperar([&] {
            // Cleared on each poll; otherwise tabs seen in an earlier round would be counted again
            // and the size could pass 3.
            lAbas.clear();
            for (auto *v : lMain->findChildren<TfRel_Visualizador *>())
                if (v->FCanClose) {
                    lAbas.append({v->objectName(), v->windowTitle()});
                    // The tab ending in " - 2" is the last of the three printed. It is used for
                    // the mail, after the test's own reference is gone.
                    if (v->windowTitle().endsWith(QStringLiteral(" - 2")))
                        lUltima = v;
                }
            return lAbas.size() == 3 && lUltima;
        }));
        ASSERT_FALSE(lUltima->Btn_EnviarViaEMail->isHidden());
        QApplication::processEvents();
        lMain->grab().save(QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_boleto_ponte_abas.png")));
        lUltima->Btn_EnviarViaEMail->click();
    });
    // Reached even if an ASSERT in the callback fails, as that leaves only the lambda; later tests
    // do not inherit the mail settings.
    qunsetenv("ZELNAR_CHAVE_EMAIL_PADRAO");
    T_EMail::SetCAArquivo(QString());
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lOperador.Erros.isEmpty()) << lOperador.Erros.toStdString();
    QStringList lCaptions;
    for (const auto &a : lAbas) {
        EXPECT_TRUE(a.first.startsWith(QStringLiteral("ImpBoleto_"))) << a.first.toStdString();
        lCaptions << a.second;
    }
    // Sorted so that the comparison does not depend on the order in which findChildren returns the
    // tabs.
    lCaptions.sort();
    EXPECT_EQ(lCaptions, (QStringList{QStringLiteral("Boletos 4711"), QStringLiteral("Boletos 4711 - 1"),
                                      QStringLiteral("Boletos 4711 - 2")}));
    EXPECT_EQ(lDialogos, (QStringList{QStringLiteral("Destinatário(s):"), QStringLiteral("pagador@teste.com.br"),
                                      QStringLiteral("E-mail enviado com sucesso!")}));
    // Stops here unless exactly one message arrived, since first() below needs an entry.
    ASSERT_EQ(lSmtp.Quantidade(), 1);
    EXPECT_EQ(lSmtp.Recebidas().first().Para, QStringList{QStringLiteral("pagador@teste.com.br")});
    const QByteArray d = lSmtp.Recebidas().first().Dados;
    EXPECT_TRUE(d.contains("Boleto.pdf")) << d.left(2000).toStdString();
    EXPECT_TRUE(d.contains("Boletos 4711"));
}

}  // namespace
