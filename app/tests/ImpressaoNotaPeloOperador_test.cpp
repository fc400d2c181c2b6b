/*
 * Prints invoices from the invoice screen and checks what arrives at a test CUPS queue. In both
 * tests the lambda run by TPeloOperador creates the invoice, names the printer, opens the screen
 * from the menu and calls ImprimirNaTela. The first test prints the same form twice, directly and
 * through the preview, and compares number, page text and stored row. The second follows an NF-e
 * through the fake SEFAZ and looks for its access key in the printed PDF. Captured locals carry
 * the results to the checks after the run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "CupsServer.h"
#include "EmissaoNaSefaz.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TextoDialogo.h"
#include "danfe/TDanfeNFe.h"
#include "login/uT_PesquisaIni.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "rtl/Windows1252.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in, "Digitação de Nota Fiscal" opened from the
// menu. "Imprimir" on the company's own invoice on a pre-printed form (model 0) gives it its
// number and series and sends the company's invoice layout to the invoice printer's queue;
// with the preview on, the dot-matrix preview shows the page first. "Imprimir" on an own NF-e
// not yet issued issues it against the fake SEFAZ and its DANFE reaches the queue.

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Runs a program to its end, waiting at most 60000 ms, and returns only its standard output. The
// exit code is not looked at: a program that cannot start gives an empty text, which then fails
// the caller's search.
QString Rodar(const QString &pPrograma, const QStringList &pArgumentos)
{
    QProcess p;
    p.start(pPrograma, pArgumentos);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The invoice screen on invoice pNota, "Imprimir" pressed.
void ImprimirNaTela(TfMain *pMain, qint32 pNota)
{
    // An ASSERT in this helper returns from the helper only; the lambda that called it goes on
    // with its next line.
    auto *t = dynamic_cast<TfMov_NotaFiscal *>(pMain->TelaAtiva());
    ASSERT_NE(t, nullptr);
    t->GetNotaFiscal(pNota);
    QApplication::processEvents();
    // isHidden tells whether the button itself was hidden, whatever the state of its parent
    // windows, unlike isVisible.
    ASSERT_FALSE(t->Botao(S("Btn_Imprimir"))->isHidden());
    TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
    QApplication::processEvents();
}

}  // namespace

TEST(ImpressaoNotaPeloOperador, FormularioRecebeNumeroEVaiParaAFila)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TCupsServer lCups;
    QString lErroCups;
    ASSERT_TRUE(lCups.Iniciar({S("Notas-Formulario")}, &lErroCups)) << lErroCups.toStdString();
    TPeloOperador lOperador;
    QStringList lInesperados;
    QString lPreview;
    // The second print, with the preview on: the page is looked at, then printed from the preview.
    QList<RespostasDialogos::TAcao> lRespostas;
    // Answers the preview dialog: keeps its text for the checks, saves a picture and presses the
    // print button by keyboard. Without that button it sends Escape instead, so the dialog still
    // gets a key.
    lRespostas << [&lBuild, &lPreview](QWidget *w) {
        if (auto *m = w->findChild<QPlainTextEdit *>(S("mm_Preview")))
            lPreview = m->toPlainText();
        w->grab().save(lBuild.absoluteFilePath(S("operador_nota_formulario_preview.png")));
        if (auto *b = w->findChild<QWidget *>(S("spbPreviewPrint"))) {
            b->setFocus();
            Tecla(b, Qt::Key_Space);
        } else {
            Tecla(w, Qt::Key_Escape);
        }
    };
    // Two spare answers for dialogs beyond the preview; both write to lInesperados, which has to
    // be empty at the end.
    lRespostas << AnotarDialogo(lInesperados) << AnotarDialogo(lInesperados);
    qint32 lNota = 0;
    QString lStatus, lNaTela;
    QByteArray lPrimeiro, lSegundo;
    const int lSaida = lOperador.Executar(lRespostas, {1280, 860}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        lNota = NotaDeTeste(b, lOperador.Pasta.filePath(S("xml")));
        for (const QString &c : {
                 S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 0, STATUS = 0, NRO_NOTA = null, SERIE = null where ID = %1").arg(lNota),
                 S("insert into LAYOUT (ID, DESCRICAO, TIPO, QUANT_LINHAS, QUANT_COLUNAS, QUANT_LPP, FONTE, ORDEM) "
                   "values (300, 'NOTA FORMULARIO', 0, 40, 80, 0, 1, 0)"),
                 S("insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                   "FONTE, OPCAO) values (301, 300, 0, 'S', 2, 60, 1, 'NRO_NOTA', 6, 1, 0)"),
                 S("insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                   "FONTE, OPCAO) values (302, 300, 0, 'S', 4, 1, 1, 'CAD_RAZAO_SOCIAL', 30, 1, 0)"),
                 S("insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                   "FONTE, OPCAO) values (303, 300, 2, 'S', 10, 1, 1, 'PRODUTO_DESCRICAO', 30, 1, 0)"),
                 S("insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                   "FONTE, OPCAO) values (304, 300, 2, 'S', 10, 40, 1, 'ITEM_QUANTIDADE', 8, 1, 3)"),
                 S("insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, TAMANHO_MAXIMO, "
                   "FONTE, OPCAO) values (305, 300, 3, 'S', 30, 50, 1, 'TOTAL_NOTA', 12, 1, 3)"),
                 S("update PARAMETROS_IMPRESSO set FK_NOTA_FISCAL_LAYOUT = 300, NOTA_FISCAL_QTDE_ITEM = 15, "
                   "NOTA_FISCAL_ULTIMO_NUMERO = 500 where FK_EMPRESA = 21"),
             })
            b->ExecuteSQL(nullptr, c);
        TOtr_Consulta::SetIniBool(S("NOTA_FISCAL"), S("VISUALIZA"), false);
        TOtr_Consulta::SetIniStr(S("NOTA_FISCAL"), S("IMPRESSORA"), S("Notas-Formulario"));
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        ImprimirNaTela(lMain, lNota);
        lPrimeiro = lCups.AguardarTrabalho(S("Notas-Formulario"), 20000);
        // Removes the first job's file once it has been read, so that the second wait cannot be
        // satisfied by the first print.
        QFile::remove(lCups.ArquivoDaFila(S("Notas-Formulario")));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        // Read from the screen's own dataset, to be compared later with the number in the
        // database: both must show it.
        lNaTela = t->FMov_NtFiscal->Campo(S("NRO_NOTA"))->AsString();
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_nota_formulario_impressa.png")));
        // Printed already: a reprint, through the preview this time.
        TOtr_Consulta::SetIniBool(S("NOTA_FISCAL"), S("VISUALIZA"), true);
        ImprimirNaTela(lMain, lNota);
        lSegundo = lCups.AguardarTrabalho(S("Notas-Formulario"), 20000);
        // The numbering instance of this run goes with its database.
        TOtr_NotaFiscalNumero::LiberarInstancia();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    // Contar returns the value of the query's single column, here the number itself and not a row
    // count.
    const QString lNumero =
        QString::number(Contar(lOperador.Base, S("select NRO_NOTA from NOTA_FISCAL where ID = %1").arg(lNota)));
    EXPECT_EQ(lNumero, S("501"));
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL where ID = %1 and STATUS = 1 and SERIE = '1'").arg(lNota)), 1);
    EXPECT_EQ(lNaTela, lNumero);
    // The job is raw text in Windows-1252, so it is decoded before being searched.
    const QString lTexto = FromWindows1252(lPrimeiro);
    ASSERT_FALSE(lTexto.isEmpty()) << lCups.Registro().toStdString();
    // One value for each of the five layout fields, in the order they were inserted. The number
    // 501 fills its size of 6 as 000501, and the quantity and total are printed with a decimal
    // comma.
    for (const QString &s : {S("000501"), S("C1 LOJA SP"), S("NOTEBOOK"), S("3,00"), S("300,00")})
        EXPECT_TRUE(lTexto.contains(s)) << s.toStdString() << "\n" << lTexto.toStdString();
    EXPECT_TRUE(lPreview.contains(S("000501"))) << lPreview.toStdString();
    EXPECT_TRUE(FromWindows1252(lSegundo).contains(S("000501")));
    // A reprint keeps the number.
    EXPECT_EQ(Contar(lOperador.Base, S("select NRO_NOTA from NOTA_FISCAL where ID = %1").arg(lNota)), 501);
}

TEST(ImpressaoNotaPeloOperador, NFeNaoEmitidaEEmitidaEODanfeChegaNaFila)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TCupsServer lCups;
    QString lErroCups;
    ASSERT_TRUE(lCups.Iniciar({S("Danfe-Notas")}, &lErroCups)) << lErroCups.toStdString();
    TPeloOperador lOperador;
    // Declared outside the lambda because the authorised keys are read after the program has
    // ended, but created inside it, before the print that needs the service.
    std::unique_ptr<TSefazDeTeste> lSefaz;
    qint32 lNota = 0;
    int lStatus = -1;
    QStringList lInesperados;
    // Two copies of the same answer, sharing one list. No dialog is expected in this test, so
    // anything noted there fails it.
    const QList<RespostasDialogos::TAcao> lRespostas(2, AnotarDialogo(lInesperados));
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        lSefaz = std::make_unique<TSefazDeTeste>(lOperador.Pasta.path());
        lNota = NotaDeTeste(TBaseDadosPadrao::BD(), lOperador.Pasta.filePath(S("xml")));
        TOtr_Consulta::SetIniBool(S("NOTA_FISCAL"), S("VISUALIZA"), false);
        TOtr_Consulta::SetIniStr(S("NOTA_FISCAL"), S("IMPRESSORA"), S("Danfe-Notas"));
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        ImprimirNaTela(lMain, lNota);
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lStatus = t->FMov_NtFiscal->Campo(S("STATUS"))->AsInteger();
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_nfe_impressa_pelo_imprimir.png")));
        TOtr_NotaFiscalNumero::LiberarInstancia();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lInesperados, QStringList());
    EXPECT_EQ(lStatus, 1);
    // The pointer is filled in the lambda, so it is checked before use.
    ASSERT_TRUE(lSefaz);
    // One press must authorise exactly one invoice. The size is asserted because first() needs a
    // list that is not empty.
    ASSERT_EQ(lSefaz->ChavesAutorizadas().size(), 1);
    const QString lChave = lSefaz->ChavesAutorizadas().first();
    const QByteArray lTrabalho = lCups.AguardarTrabalho(S("Danfe-Notas"));
    ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
    QTemporaryDir lPasta;
    const QString lPdf = lPasta.filePath(S("danfe.pdf"));
    QFile f(lPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lTrabalho);
    // Closing flushes the buffered bytes, so pdftotext, a separate process, finds the complete
    // file.
    f.close();
    // The final "-" sends the text to standard output, which is what Rodar returns.
    const QString lTexto = Rodar(S("pdftotext"), {S("-layout"), lPdf, S("-")});
    // The key is searched for in the form ChaveFormatada gives it, not as the plain key kept by
    // the fake service. On failure only the first 2000 characters of the page are shown.
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(lChave))) << lTexto.left(2000).toStdString();
    lSefaz.reset();
}
