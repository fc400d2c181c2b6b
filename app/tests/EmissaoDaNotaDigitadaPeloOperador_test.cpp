/*
 * Types an invoice into the running program by keys and checks the NF-e and DANFE built from it.
 * Executar gets two things: a queue of answers to the dialogs, in the order they open, and a
 * callback that loads the fixtures, types header, items and payment, and passes the saved
 * invoice's id to MontarNota. Results leave the callback through local variables captured by
 * reference, whose starting values would fail the later checks. After the program ends, those
 * checks use the database, xmllint, xmlsec1 and pdftotext.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "FixtureEmissao.h"
#include "FixtureImpostos.h"
#include "MontagemDaNota.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TestCertificates.h"
#include "TextoDialogo.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "Auxiliares.h"

// zelnar started on a new database, ADMIN logged in: an invoice typed on "Digitação de Nota
// Fiscal" by keys only (a new manual sale to customer C1, three items of product 101 and one
// credit-card payment), saved with no receivables; then the emission driver assembles it into
// a signed NF-e that the layout schema accepts and xmlsec1 verifies, and the DANFE the driver's
// component has attached shows the three items and the total.

namespace {

// A picker line by keys: Down until the line reads pTexto, then Enter.
RespostasDialogos::TAcao Escolher(const QString &pTexto, QStringList &pVistos)
{
    // pTexto is copied into the answer, but pVistos is held by reference and must outlive the
    // Executar call that runs it.
    return [pTexto, &pVistos](QWidget *w) {
        auto *l = w->findChild<QListWidget *>();
        if (l) {
            l->setFocus();
            const auto Atual = [l] {
                // Only the part after the first "- " counts: a line "1 - Venda" gives "Venda".
                return l->currentItem() ? l->currentItem()->text().section(QStringLiteral("- "), 1) : QString();
            };
            // The search goes down only, with at most count() presses. If the text isn't met, the
            // line where it stopped is recorded and accepted, and the check on lVistos shows the
            // wrong choice.
            for (int i = 0; i < l->count() && Atual() != pTexto; ++i)
                QTest::keyClick(l, Qt::Key_Down);
            pVistos << Atual();
        }
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
    };
}

// Runs an outside tool and returns its output, with the exit code in pSaida when asked for. Error
// output is merged in so that the tools' complaints appear in the failure messages.
QString Processo(const QString &pPrograma, const QStringList &pArgumentos, int *pSaida = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(pPrograma, pArgumentos);
    p.waitForFinished(60000);
    if (pSaida)
        *pSaida = p.exitCode();
    return QString::fromUtf8(p.readAll());
}

}  // namespace

TEST(EmissaoDaNotaDigitadaPeloOperador, TresItensECartaoViramNFeAssinadaEDanfe)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    // Declared outside the callback so that its folder, which MontarNota is given, is still there
    // when the PDF is read at the end.
    QTemporaryDir lArquivos;
    TPeloOperador lOperador;
    QStringList lVistos;
    QStringList lDialogos;
    // The two choices open first, when F2 starts a new invoice, so their answers must lead the
    // queue.
    QList<RespostasDialogos::TAcao> lAcoes{Escolher(S("Digitação Manual"), lVistos), Escolher(S("Venda"), lVistos)};
    // Up to four message windows may follow. Escape declines the receivables, Enter accepts
    // anything else; each text is kept, cut to 70 characters, for the failure messages and the
    // check that the question was asked.
    for (int i = 0; i < 4; ++i)
        lAcoes << [&lDialogos](QWidget *w) {
            lDialogos << TextoDialogo(w).left(70);
            // No receivables for this invoice; any other window is acknowledged.
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w,
                            TextoDialogo(w).contains(S("Deseja gerar Duplicatas")) ? Qt::Key_Escape : Qt::Key_Return);
        };
    qint32 lNota = 0;
    // Starts as an error so that a callback cut short by an ASSERT doesn't pass for a successful
    // assembly.
    QString lErroMontagem = S("não montou");
    QByteArray lXml;
    QString lPdf;
    int lItensNaTela = -1;
    const int lSaida = lOperador.Executar(lAcoes, {1366, 900}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        for (const QString &c : FixtureEmissao::Comandos(lArquivos.filePath(S("xml/nfe")), lArquivos.filePath(S("xml/nfce"))))
            b->ExecuteSQL(nullptr, c);
        FixtureEmissao::Certificado(b, lArquivos.filePath(S("e1.pfx")));
        b->ExecuteSQL(nullptr, S("update PARAMETROS set FK_TABELA_PRECO = 1"));
        DadosGerais->SetEmpresaID(21);
        DadosGerais->SetCasasDecimaisIPI(2);
        GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
        TInstalacaoSefaz::Atual().PathSchemas = QDir(S(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30")).absolutePath();

        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"}));
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        TocarPassos(t, {{.tecla = Qt::Key_F2}});
        QApplication::processEvents();
        ASSERT_TRUE(t->EmEdicao()) << lVistos.join(S("|")).toStdString();
        // Ctrl+A selects whatever the company field already holds, so that 21 replaces it instead
        // of being added to it.
        TocarPassos(t, {{.foco = "DBBtnEd_Empresa", .tecla = Qt::Key_A, .modificadores = Qt::ControlModifier},
                        {.texto = "21", .tecla = Qt::Key_Tab},
                        {.foco = "DBBtnEd_Cadastro", .texto = "31", .tecla = Qt::Key_Tab},
                        {.foco = "DBEd_NroNota", .texto = "1001", .tecla = Qt::Key_Tab}});
        // Three items of product 101: 1, 2 and 3 units at 100.00.
        for (const char *q : {"1", "2", "3"}) {
            // Together 1 + 2 + 3 = 6 units at 100.00, the 600.00 that the payment, the XML and the
            // DANFE must show.
            std::vector<Passo> lItem{{.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                                     {.foco = "DBBtnEd_Produto", .texto = "101", .tecla = Qt::Key_Tab},
                                     // The product moves on to the item's CFOP, which it filled.
                                     {.foco = "DBEd_ItemCFOP", .tecla = Qt::Key_Tab},
                                     {.foco = "DBEd_Qtde", .tecla = Qt::Key_End}};
            // From the end of the field, eight Backspaces remove the quantity it already shows, up
            // to eight characters, before the new one is typed.
            for (int i = 0; i < 8; ++i)
                lItem.push_back({.tecla = Qt::Key_Backspace});
            lItem.push_back({.texto = q, .tecla = Qt::Key_Tab});
            lItem.push_back({.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier});
            TocarPassos(t, lItem);
        }
        lItensNaTela = t->FMov_NtFiscalItem->DtSet()->RecordCount();
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_emissao_itens.png")));
        // Saved with its items (no receivables); payments are added to a saved invoice.
        TocarPassos(t, {{.foco = "DBEd_NroNota", .tecla = Qt::Key_F10}});
        QApplication::processEvents();
        // One payment: a credit card, integrated, of the invoice's total, chosen by typing the
        // start of the lines (a loaded machine must not split "03" into two searches).
        QApplication::setKeyboardInputInterval(5000);
        // The page has to be current before the payment steps, since Qt gives no keyboard focus to
        // a control on a hidden page.
        if (auto *p = t->findChild<TPageControl *>(S("PgCtrl_TabSht_Principal")))
            p->setCurrentWidget(t->findChild<QWidget *>(S("TabSht_Pagamentos")));
        std::vector<Passo> lPagamento{{.foco = "Btn_IncluirPagamento", .tecla = Qt::Key_Space},
                                      {.foco = "DBCmbBox_TipoPagamento", .texto = "03"},
                                      {.foco = "DBCmbBox_PagTpIntegra", .texto = "I"},
                                      {.foco = "DBEd_ValorPagamento", .tecla = Qt::Key_End}};
        for (int i = 0; i < 10; ++i)
            lPagamento.push_back({.tecla = Qt::Key_Backspace});
        lPagamento.push_back({.texto = "600", .tecla = Qt::Key_Tab});
        lPagamento.push_back({.foco = "Btn_GravarPagamento", .tecla = Qt::Key_Space});
        TocarPassos(t, lPagamento);
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_emissao_nota_digitada.png")));
        lNota = t->FMov_NtFiscal->Campo(S("ID"))->AsInteger();

        // The driver the invoice screen's issue will call, on the invoice just saved.
        const TMontagemDaNota m = MontarNota(lNota, lArquivos.path());
        lErroMontagem = m.Erro;
        lXml = m.XmlAssinado;
        lPdf = m.Pdf;
        // The installation settings are shared by the process, so the schema path is cleared once
        // the assembly no longer needs it.
        TInstalacaoSefaz::Atual() = {};
        if (t->EmEdicao())
            t->FMov_NtFiscal->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lVistos, (QStringList{S("Digitação Manual"), S("Venda")}));
    EXPECT_EQ(lItensNaTela, 3) << lDialogos.join(S("|")).toStdString();
    EXPECT_TRUE(lDialogos.join(S("|")).contains(S("Deseja gerar Duplicatas"))) << lDialogos.join(S("|")).toStdString();
    ASSERT_NE(lNota, 0);
    // The line typed as "03" is stored as TIPO 2, while the XML below carries it as tPag 03.
    EXPECT_EQ(Contar(lOperador.Base, S("select count(*) from NOTA_FISCAL_PAGAMENTO where TIPO = 2 and TPINTEGRA = 2 and "
                                       "VALOR = 600")),
              1);
    ASSERT_EQ(lErroMontagem.toStdString(), "");

    QTemporaryDir d;
    const QString lArquivo = d.filePath(S("nfe.xml"));
    {
        // The inner scope closes the file, flushing it to disk before xmllint reads it.
        QFile f(lArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lXml);
    }
    int lCodigo = -1;
    const QString lSchema = Processo(S("xmllint"), {S("--noout"), S("--nonet"), S("--schema"),
                                                    QDir(S(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30")).filePath(S("nfe_v4.00.xsd")),
                                                    lArquivo},
                                     &lCodigo);
    EXPECT_EQ(lCodigo, 0) << lSchema.toStdString();
    // The signature refers to infNFe by its Id attribute, which xmlsec1 has to be told is an
    // identifier, as no DTD declares it. The certificate is checked against the test CA.
    const QString lAssinatura = Processo(S("xmlsec1"), {S("--verify"), S("--id-attr:Id"),
                                                        S("http://www.portalfiscal.inf.br/nfe:infNFe"), S("--trusted-pem"),
                                                        TTestCertificates::Padrao().CAArquivo(), lArquivo},
                                         &lCodigo);
    EXPECT_EQ(lCodigo, 0) << lAssinatura.toStdString();
    EXPECT_TRUE(lXml.contains("<vNF>600.00</vNF>"));
    EXPECT_TRUE(lXml.contains("<tPag>03</tPag>"));

    ASSERT_TRUE(QFile::exists(lPdf)) << lPdf.toStdString();
    const QString lTexto = Processo(S("pdftotext"), {S("-layout"), lPdf, S("-")});
    EXPECT_EQ(lTexto.count(S("NOTEBOOK")), 3) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("600,00"))) << lTexto.toStdString();
}
