/*
 * Issues two invoices, rewrites the second row so that it reads as a contingency issue, and walks
 * by keys from the invoice screen to the substitution screen and its dialog. The dialog replies
 * are queued before the program starts but read what the callback fills in later, above all the
 * number of the valid invoice. The stages leave texts and flags in shared locals, and the checks
 * after the run use these to show how far the road went. The counts in the database then tie the
 * cancellation to the first invoice and link it to the second.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "DBGrids.h"
#include "EmissaoNaSefaz.h"
#include "FixtureEmissao.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TextoDialogo.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: an NFC-e issued normally and the same
// sale issued in offline contingency and since transmitted. From the invoice screen (opened
// beside another) "Mais Opções › Cancelamento por Substituição" opens the substitution screen
// on the first; "Cancelar Nota", "Sim", the valid NFC-e's number, a justification and
// "Confirmar Operação", all by keys, cancel it by substitution at the fake SEFAZ authority.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Tab until pNome has the window's focus (at most a few controls on).
bool TabAte(QWidget *pJanela, const char *pNome)
{
    // Looks before it presses, so no Tab is sent when the control already has the focus. Nothing
    // is looked at after the sixth Tab, so the control must be at most five Tabs away.
    for (int i = 0; i < 6; ++i) {
        QWidget *f = pJanela->focusWidget();
        if (f && f->objectName() == QLatin1String(pNome))
            return true;
        QTest::keyClick(f ? f : pJanela, Qt::Key_Tab);
        QApplication::processEvents();
    }
    return false;
}

}  // namespace

TEST(CancelamentoSubstituicaoPeloOperador, NFCeCanceladaPelaTelaDaNota)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    std::unique_ptr<TSefazDeTeste> lSefaz;
    QStringList lTextos, lInesperados;
    QString lTela, lOrigemDescrita, lValidaDescrita, lNroValida;
    bool lChegouJustificativa = false, lChegouConfirmar = false;
    QList<RespostasDialogos::TAcao> lAcoes;
    lAcoes << SimOuEsc(lTextos);
    // The dialog: the valid NFC-e by number, Tab resolves it, the justification, Confirmar.
    lAcoes << [&](QWidget *w) {
        auto *e = w->findChild<QLineEdit *>(S("BtnEd_NotaDestino"));
        if (!e)
            return void(lInesperados << TextoDialogo(w));
        if (auto *l = w->findChild<QLabel *>(S("Lbl_NotaOrigem")))
            lOrigemDescrita = l->text();
        // A window manager activates the dialog; offscreen nothing does.
        QApplication::setActiveWindow(w);
        e->setFocus();
        // Still empty when this reply is queued. It is captured by reference, and the callback
        // fills it before the dialog opens.
        QTest::keyClicks(e, lNroValida);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
        if (auto *l = w->findChild<QLabel *>(S("Lbl_NotaDestino")))
            lValidaDescrita = l->text();
        lChegouJustificativa = TabAte(w, "Ed_Justificativa");
        // Goes to whatever holds the focus, even if TabAte gave up; the flag checked at the end
        // tells that the place was wrong.
        QTest::keyClicks(w->focusWidget(), S("venda emitida em contingencia"));
        QApplication::processEvents();
        w->grab().save(lBuild.absoluteFilePath(S("operador_substituicao_dialogo.png")));
        lChegouConfirmar = TabAte(w, "Btn_Confirmar");
        QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    };
    lAcoes << AnotarDialogo(lTextos);
    lAcoes << QList<RespostasDialogos::TAcao>(3, AnotarDialogo(lInesperados));
    qint32 lOrigem = 0, lValida = 0;
    QString lErro = S("não emitiu");
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        lOrigem = NotaDeTeste(b, lOperador.Pasta.filePath(S("xml")));
        FixtureEmissao::Pedido(b, 11, {{1, 50}});
        lValida = FixtureEmissao::Faturar(b, 11, 1002);
        GSysCfg()->Geral()->Fiscal()->NotaFiscalConsumidor65 = true;
        // EmitirNota is given only the ID, so what makes both rows an NFC-e has to be stored
        // before it runs.
        for (qint32 n : {lOrigem, lValida})
            b->ExecuteSQL(nullptr, S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, OPERACAO_FINALIDADE = 1, "
                                     "INDICACAO_PRESENCA = 1, FRETE_POR_CONTA = 4 where ID = %1")
                                       .arg(n));
        // Both issues are tried even if one fails, and the joined text is empty only when both
        // succeeded.
        lErro = EmitirNota(lOrigem) + EmitirNota(lValida);
        if (!lErro.isEmpty())
            return;
        // The same sale issued offline and transmitted since.
        b->ExecuteSQL(nullptr, S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = 7, NFE_FORMA_EMISSAO_STATUS = 2 where ID = %1")
                                   .arg(lValida));
        // The dialog asks for the invoice number, which is not the row's ID, so it is read back
        // from the database.
        lNroValida = b->GetLookup(Variant(lValida), S("ID"), S("NOTA_FISCAL"), S("NRO_NOTA"), QString(), nullptr, false)
                         .AsString();
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        QWidget *n = dynamic_cast<QWidget *>(lMain->TelaAtiva());
        ASSERT_NE(n, nullptr);
        // The order matters: model and ID set up the search, Home puts the grid on the found row,
        // and Right changes the page before the options button is pressed. The bytes of the ID
        // text live until this whole statement ends, which covers the call.
        TocarPassos(n, {{.foco = "CmbBox_ModeloNota", .tecla = Qt::Key_Down},
                        {.foco = "Ed_ID", .texto = QString::number(lOrigem).toLatin1().constData()},
                        {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                        {.foco = "Grade", .tecla = Qt::Key_Home},
                        {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                        {.foco = "MnBtn_Opcoes", .tecla = Qt::Key_Space}});
        // Down through the menu to the row, as the operator reads it.
        for (int i = 0; i < 12; ++i) {
            // Asked again at each turn, as the popup may have closed; the loop ends then, or after
            // 12 turns when the text is not met.
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!m)
                break;
            // The text of an action may hold an '&' that marks its shortcut letter, so it is
            // dropped before comparing.
            if (m->activeAction() && m->activeAction()->text().remove(QLatin1Char('&')) == S("Cancelamento por Substituição")) {
                QTest::keyClick(m, Qt::Key_Return);
                break;
            }
            QTest::keyClick(m, Qt::Key_Down);
        }
        QApplication::processEvents();
        if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            m->close();
        QWidget *t = dynamic_cast<QWidget *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lTela = QString::fromLatin1(t->metaObject()->className());
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_substituicao_tela.png")));
        // On a wrong screen the callback ends here, and the check on lTela shows which class was
        // open instead.
        if (lTela != S("TfOtr_NotaFiscalCancelarSubs"))
            return;
        TocarPassos(t, {{.foco = "Btn_CancelarNota", .tecla = Qt::Key_Space}});
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    ASSERT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lTela, S("TfOtr_NotaFiscalCancelarSubs"));
    EXPECT_TRUE(lOrigemDescrita.contains(S(" - R$"))) << lOrigemDescrita.toStdString();
    // The label must begin with the number typed, as in "2 - " for invoice number 2, which shows
    // that Tab resolved it.
    EXPECT_TRUE(lValidaDescrita.startsWith(lNroValida + S(" - "))) << lValidaDescrita.toStdString();
    EXPECT_TRUE(lChegouJustificativa);
    EXPECT_TRUE(lChegouConfirmar);
    ASSERT_EQ(lTextos.size(), 2) << lTextos.join(S("|")).toStdString();
    EXPECT_TRUE(lTextos.at(0).contains(S("Deseja cancelar a nota fiscal selecionada?")));
    EXPECT_TRUE(lTextos.at(1).contains(S("A nota fiscal foi cancelada com sucesso!")));
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL where ID = %1 and STATUS = 2 and "
                                       "CANCELAMENTO_TIPO = 1")
                                         .arg(lOrigem)),
              1);
    // The link runs from the cancelled invoice to the valid one; the two arg calls fill %1 and %2
    // in that order.
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_LOTE where FK_NOTA_FISCAL_ORIGEM = %1 and "
                                       "FK_NOTA_FISCAL_DESTINO = %2")
                                         .arg(lOrigem)
                                         .arg(lValida)),
              1);
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 15 "
                                       "and XML_ARQUIVO containing '<tpEvento>110112</tpEvento>'")
                                         .arg(lOrigem)),
              1);
    EXPECT_EQ(lSefaz->Problemas(), QStringList());
    lSefaz.reset();
}
