/*
 * Issues an invoice, then follows one correction letter through its states: opened in edit mode on
 * that invoice, saved by F10, registered, previewed. No dialog is expected on the way, so the
 * queued replies just note the text of one that appears. The callback records the states in locals
 * as it passes, for checking once the program has ended. The final checks compare those records
 * and count the letter and its stored XML in the database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EmissaoNaSefaz.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "emission/forms/TfMov_NotaFiscalCorrecao.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: an NF-e issued against the fake SEFAZ
// authority is opened on "Digitação de Nota Fiscal"; "Mais Opções" then "Carta de Correção"
// opens the letter screen on it, the correction is typed, F10 saves it, and
// "Enviar / Imprimir" registers it at the authority and previews the printed letter.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Down through the open menu until its active row is pTexto; false when it never is.
bool ChegarNaLinha(QMenu *pMenu, const QString &pTexto)
{
    // Presses first and looks afterwards, since a menu just opened may have no active row. The
    // limit of 25 ends the search where Down would keep going round the menu.
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(pMenu, Qt::Key_Down);
        if (pMenu->activeAction() && pMenu->activeAction()->text() == pTexto)
            return true;
    }
    return false;
}

}  // namespace

TEST(CartaCorrecaoPeloOperador, DaNotaPeloMenuDigitadaGravadaEnviada)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    std::unique_ptr<TSefazDeTeste> lSefaz;
    qint32 lNota = 0;
    QString lEmissao, lStatusTela, lTituloPrevia;
    bool lNaLinha = false, lNaTelaDaCarta = false, lGravada = false;
    QStringList lInesperados;
    const QList<RespostasDialogos::TAcao> lRespostas(2, AnotarDialogo(lInesperados));
    // Plain capitals without an apostrophe, so the text can stand between quotes in the SQL below
    // and match the column letter by letter.
    const QString lTexto = S("ONDE SE LE PESO BRUTO 10 KG LEIA-SE PESO BRUTO 12 KG");
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        lNota = NotaDeTeste(TBaseDadosPadrao::BD(), lOperador.Pasta.filePath(S("xml")));
        lEmissao = EmitirNota(lNota);
        ASSERT_EQ(lEmissao, QString());
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_NotaFiscalDigitacao"}));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        t->GetNotaFiscal(lNota);
        QApplication::processEvents();
        TocarPassos(t, {{.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space}});
        auto *lMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(lMenu, nullptr);
        lNaLinha = ChegarNaLinha(lMenu, S("Carta de Correção"));
        {
            // The menu is a window of its own and is missing from a grab of the main window, so
            // its picture is painted in at the same place. The painter is ended before saving, so
            // that the drawing is complete and the pixmap is no longer in use.
            QPixmap lFoto = lMain->grab();
            QPainter p(&lFoto);
            p.drawPixmap(lMain->mapFromGlobal(lMenu->pos()), lMenu->grab());
            p.end();
            lFoto.save(lBuild.absoluteFilePath(S("operador_carta_correcao_menu.png")));
        }
        QTest::keyClick(lMenu, Qt::Key_Return);
        QApplication::processEvents();
        auto *c = dynamic_cast<TfMov_NotaFiscalCorrecao *>(lMain->TelaAtiva());
        ASSERT_NE(c, nullptr);
        // Checked before typing: the letter must already be open for editing and point to the
        // invoice just issued.
        lNaTelaDaCarta = c->EmEdicao() && c->FCadastro->Campo(S("FK_NOTA_FISCAL"))->AsInteger() == lNota;
        auto *lMemo = c->findChild<QPlainTextEdit *>(S("DBMm_Correcao"));
        ASSERT_NE(lMemo, nullptr);
        lMemo->setFocus();
        QTest::keyClicks(lMemo, lTexto);
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_carta_correcao_digitada.png")));
        QTest::keyClick(lMemo, Qt::Key_F10);
        QApplication::processEvents();
        // Leaving edit mode is taken as the sign that F10 saved; the stored row itself is counted
        // after the run.
        lGravada = !c->EmEdicao();
        TocarPassos(c, {{.foco = "Grd_Grade", .tecla = Qt::Key_Home}, {.foco = "Btn_EnviarImprimir", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        // The shown text, not the stored value: "Enviada" here goes with STATUS = 1 in the count
        // below.
        lStatusTela = c->FCadastro->Campo(S("STATUS"))->DisplayText();
        if (auto *v = dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva())) {
            lTituloPrevia = v->windowTitle();
            // FCanClose tells when the preview may be closed, so closing waits for it. Without a
            // preview the title stays empty and its check fails.
            Esperar([&] { return v->FCanClose; });
            QApplication::processEvents();
            lMain->grab().save(lBuild.absoluteFilePath(S("operador_carta_correcao_impressa.png")));
            v->close();
            QApplication::processEvents();
        }
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_carta_correcao_enviada.png")));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    EXPECT_TRUE(lNaLinha);
    EXPECT_TRUE(lNaTelaDaCarta);
    EXPECT_TRUE(lGravada);
    EXPECT_EQ(lStatusTela, S("Enviada"));
    EXPECT_EQ(lTituloPrevia, S("Relatório: CCe - Carta de Correcao #1"));
    // Null when the callback did not get to create it, so this guards the call on the next line.
    ASSERT_TRUE(lSefaz);
    EXPECT_EQ(lSefaz->Problemas(), QStringList());
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_CORRECAO where FK_NOTA_FISCAL = %1 and STATUS = 1 "
                                       "and CORRECAO = '%2'")
                                         .arg(lNota)
                                         .arg(lTexto)),
              1);
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 5 "
                                       "and FK_NOTA_FISCAL_CORRECAO is not null")
                                         .arg(lNota)),
              1);
    lSefaz.reset();
}
