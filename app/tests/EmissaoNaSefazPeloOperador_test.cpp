/*
 * Issues a queued invoice through the emission driver inside the running program, once with the
 * SEFAZ authority answering and once with its service stopped. Each test builds the fake authority
 * and the invoice in the callback, calls EmitirNota and, after the program has ended, compares the
 * fake's record with the rows in the database. When the service is stopped, EmitirNota opens
 * dialogs before it returns, so their answers are queued beforehand in the order they appear.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EmissaoNaSefaz.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TextoDialogo.h"
#include "principal/forms/if_Main.h"

// zelnar started on a new database, ADMIN logged in: a billed invoice queued to the emission
// road is issued against the fake SEFAZ authority and its authorised XML is stored; with the
// authority's service paralysed the contingency dialog asks the operator, who picks FS-DA by
// keys, and the invoice is issued in FS-DA.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

}  // namespace

TEST(EmissaoNaSefazPeloOperador, NotaAutorizadaGuardadaComProtocolo)
{
    TPeloOperador lOperador;
    // Held outside the callback because its keys and protocols are read after Executar returns.
    std::unique_ptr<TSefazDeTeste> lSefaz;
    qint32 lNota = 0;
    // A non-empty start, so an emission that never ran can't be read as a success.
    QString lErro = S("não emitiu");
    QStringList lInesperados;
    // No dialog is expected here; one that opens is noted and fails the test.
    const QList<RespostasDialogos::TAcao> lRespostas(2, AnotarDialogo(lInesperados));
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        lNota = NotaDeTeste(TBaseDadosPadrao::BD(), lOperador.Pasta.filePath(S("xml")));
        lErro = EmitirNota(lNota);
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    ASSERT_EQ(lErro.toStdString(), "");
    ASSERT_EQ(lSefaz->ChavesAutorizadas().size(), 1);
    EXPECT_EQ(lSefaz->Problemas(), QStringList());
    const QString lProtocolo = lSefaz->ProtocoloDaChave(lSefaz->ChavesAutorizadas().first());
    EXPECT_FALSE(lProtocolo.isEmpty());
    // nfeProc is the envelope that joins the NF-e to its protocol, so finding it shows the
    // authorised form was stored, not just the signed invoice.
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 0 "
                                       "and PROTOCOLO_AUTORIZACAO = '%2' and XML_ARQUIVO containing '<nfeProc'")
                                         .arg(lNota)
                                         .arg(lProtocolo)),
              1);
    lSefaz.reset();
}

TEST(EmissaoNaSefazPeloOperador, ServicoParalisadoEmitidaEmFsdaPeloDialogo)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    std::unique_ptr<TSefazDeTeste> lSefaz;
    QStringList lOpcoes;
    QString lEscolhida, lTextoDialogo, lPergunta;
    QList<RespostasDialogos::TAcao> lAcoes;
    // The contingency dialog: Down to FS-DA, a picture of it, then F10.
    lAcoes << [&](QWidget *w) {
        lTextoDialogo = w->windowTitle();
        auto *c = w->findChild<QComboBox *>(S("DBCmbBox_FormaEnvio"));
        if (!c)
            return;
        for (int i = 0; i < c->count(); ++i)
            lOpcoes << c->itemText(i);
        c->setFocus();
        // The wanted line is found by its text, with count() as the limit on presses, and
        // lEscolhida then tells the checks where the search ended.
        for (int i = 0; i < c->count() && c->currentText() != S("Contingência: FS-DA"); ++i)
            QTest::keyClick(c, Qt::Key_Down);
        lEscolhida = c->currentText();
        QApplication::processEvents();
        w->grab().save(lBuild.absoluteFilePath(S("operador_contingencia_dialogo.png")));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F10);
    };
    // The justification, typed in the input box.
    lAcoes << [&](QWidget *w) {
        lPergunta = w->windowTitle();
        if (auto *e = w->findChild<QLineEdit *>()) {
            e->setFocus();
            // 28 characters, more than the 15 named in the dialog's title.
            QTest::keyClicks(e, S("SEFAZ PARALISADA NESTA MANHA"));
        }
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    };
    QStringList lInesperados;
    // Spare answers after the two expected ones: a further dialog lands in lInesperados.
    lAcoes << QList<RespostasDialogos::TAcao>(2, AnotarDialogo(lInesperados));
    qint32 lNota = 0;
    QString lErro = S("não emitiu");
    const int lSaida = lOperador.Executar(lAcoes, {1280, 800}, [&](TfMain *) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        // 108 is the status for a paralysed service; it must be set before EmitirNota, which opens
        // the contingency dialog because of it.
        lSefaz->SetStatusServico(108);
        lNota = NotaDeTeste(TBaseDadosPadrao::BD(), lOperador.Pasta.filePath(S("xml")));
        lErro = EmitirNota(lNota);
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    ASSERT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lTextoDialogo, S("Nota Fiscal Contingencia : Erro no Servico"));
    EXPECT_EQ(lOpcoes, (QStringList{S("Normal"), S("Contingência: FS"), S("Contingência: FS-DA"),
                                    S("Contingência: SVAN - Sefaz Virtual Ambiente Nacional")}));
    EXPECT_EQ(lEscolhida, S("Contingência: FS-DA"));
    EXPECT_EQ(lPergunta, S("Digite o Motivo do modo de Contingência (15 Caracteres)!"));
    // In FS-DA the invoice is issued without authorisation, so the authority must hold no key.
    EXPECT_EQ(lSefaz->ChavesAutorizadas(), QStringList());
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL where ID = %1 and NFE_FORMA_EMISSAO = 4 and "
                                       "NFE_FORMA_EMISSAO_STATUS = 1 and CONTIGENCIA_MOTIVO = 'SEFAZ PARALISADA NESTA MANHA'")
                                         .arg(lNota)),
              1);
    // The chosen form is 4 in NOTA_FISCAL but 5 in the XML's tpEmis, so the two queries don't look
    // for the same number.
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 0 "
                                       "and char_length(DADOS_ADICIONAIS_CONTINGENCIA) = 36 and "
                                       "XML_ARQUIVO containing '<tpEmis>5</tpEmis>'")
                                         .arg(lNota)),
              1);
    lSefaz.reset();
}
