/*
 * Exercises the log window in its three uses: collecting errors, showing a given text and saving
 * it to disk. ShowError appends an entry to the memo and counts it, Entrada builds the lines of
 * one entry for a given time, and ShowLog opens the window modally. The save button goes through a
 * file dialog, which the test answers in place of a user.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QApplication>
#include <QFileDialog>
#include <QScrollBar>
#include <QTemporaryDir>

#include "RespostasDialogos.h"
#include "if_Log.h"
#include "uT_TipoComumException.h"

// The log window: entries, showing a ready text, saving.

TEST(LogJanela, TresErrosTresEntradas)
{
    Tf_Log f(nullptr, QString());
    const TExceptionValidacao E(QStringLiteral("Sem CFOP"));
    // The three calls cover an exception with a text, a text alone, and neither. The full entry
    // takes five lines: date, class, message, text and rule.
    f.ShowError(nullptr, &E, QStringLiteral("Item 3"));
    f.ShowError(nullptr, nullptr, QStringLiteral("Item 7"));
    f.ShowError(nullptr, nullptr, QString());
    EXPECT_EQ(f.NroErros(), 3);
    const QStringList l = f.Mm_Log->Text().split(QLatin1Char('\n'));
    // Each entry closes with a line of 70 dashes, so counting the lines equal to it counts the
    // entries.
    EXPECT_EQ(l.count(QString(70, QLatin1Char('-'))), 3);
    EXPECT_EQ(l[1], QStringLiteral("Ocorreu o seguinte erro: TExceptionValidacao"));
    EXPECT_EQ(l[2], QStringLiteral("Sem CFOP"));
    EXPECT_EQ(l[3], QStringLiteral("Item 3"));
    // Neither error nor text: the date line and the rule only.
    EXPECT_TRUE(l[l.size() - 2].startsWith(QStringLiteral("Data/Hora: ")));
    // The window is never shown here, so isVisible would be false in either case; isVisibleTo asks
    // whether the button would appear along with it.
    EXPECT_FALSE(f.Btn_Imprimir->isVisibleTo(&f));
}

TEST(LogJanela, EntradaDatada)
{
    const QStringList l = Tf_Log::Entrada(EncodeDateTime(2024, 1, 2, 3, 4, 5, 0), nullptr, QStringLiteral("x"));
    EXPECT_EQ(l, (QStringList{QStringLiteral("Data/Hora: 02/01/2024 03:04:05"), QStringLiteral("x"),
                              QString(70, QLatin1Char('-'))}));
}

TEST(LogJanela, ShowLogVazioFechaComEscape)
{
    // A non-empty start value, so an empty result shows that the callback really read the memo.
    QString lTexto = QStringLiteral("?");
    RespostasDialogos r({[&](QWidget *w) {
        lTexto = static_cast<Tf_Log *>(w)->Mm_Log->Text();
        Tecla(w, Qt::Key_Escape);
    }});
    Tf_Log::ShowLog(QString(), nullptr);
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_TRUE(lTexto.isEmpty());
}

// The GTIN check's report: a line longer than the window breaks inside it, nothing is
// left past the right edge, and the window opens wide enough for a short report.
TEST(LogJanela, TextoLongoApareceInteiro)
{
    const QString lLinha = QStringLiteral("Não foi possivel verificar os codigos de barras pois o terminal está sem "
                                          "internet!. Codigo de Barra :7891234567895 Mensagem: a consulta ao cadastro "
                                          "de GTIN não respondeu dentro do prazo; valide mais tarde.");
    Tf_Log f(nullptr, lLinha + QStringLiteral("\n") + lLinha);
    f.show();
    // Lets the pending show and layout events run; the scroll ranges below are meaningful only
    // after that.
    QApplication::processEvents();
    EXPECT_EQ(f.Mm_Log->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A maximum of 0 means there is nothing to scroll to in that direction.
    EXPECT_EQ(f.Mm_Log->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(f.Mm_Log->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(f.width(), 503);
    f.grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/log_texto_longo.png"));
}

TEST(LogJanela, SalvarGravaAsLinhas)
{
    QTemporaryDir d;
    const QString lArquivo = d.filePath(QStringLiteral("erros.log"));
    Tf_Log f(nullptr, QStringLiteral("linha 1\nlinha 2"));
    RespostasDialogos r({[&](QWidget *w) {
        auto *lDialogo = qobject_cast<QFileDialog *>(w);
        // Returns from the lambda only, not from the test, and requires the lambda to return void.
        ASSERT_NE(lDialogo, nullptr);
        EXPECT_EQ(lDialogo->windowTitle(), QStringLiteral("Selecione o local aonde sera salvo o log"));
        lDialogo->selectFile(lArquivo);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(lDialogo, "accept");
    }});
    f.Btn_Salvar->click();
    QFile a(lArquivo);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    // The saved file ends with a line break although the text given to the window had none.
    EXPECT_EQ(a.readAll(), QByteArray("linha 1\nlinha 2\n"));
}
