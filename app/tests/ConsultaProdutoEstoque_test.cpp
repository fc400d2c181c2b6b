/*
 * The test runs the real program start in a temporary folder and drives it from queued window
 * handlers. The body passed to the start seeds the rows, sets the stock option and then calls two
 * lookups, each answered by the next handler in the queue. Handlers and body share the test's
 * local variables: the handlers store the titles and rows they saw, the body stores what each
 * lookup returned. Nearly all checks wait until the program has ended, so one run reports every
 * difference together.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "EntrarNoLogin.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDataSet.h"
#include "TForm.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/forms/ifCns_Generica.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"
#include "enums/TRelDinamicoTipoLkp.h"

// The sales screens' product lookup by bar code on a database made by the start
// path, with prices and balances, under the setting that lists only products
// with stock and shows the balance: the operator filters, orders by the balance
// title and picks a row by keys; its bar code comes back. A dynamic report's
// product filter opens its product search.

namespace {

// Sends the key to the child that holds the window's focus, as a keyboard would, so the caller
// decides the target by moving the focus first. With no focused child the window itself gets the
// key.
void TeclaNoFoco(QWidget *pJanela, Qt::Key pTecla)
{
    QTest::keyClick(pJanela->focusWidget() ? pJanela->focusWidget() : pJanela, pTecla);
}

// Clicks the middle of a column title. The position is relative to the visible part of the header,
// so scrolling is already counted: a title starting at 40 and 100 wide is clicked at x = 90. The
// click goes to the viewport, the widget of a Qt item view that receives the mouse.
void CliqueNoTitulo(TfCns_Generica *f, int pColuna)
{
    QHeaderView *h = f->DBGrid->horizontalHeader();
    const int x = h->sectionViewportPosition(pColuna) + h->sectionSize(pColuna) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
}

// Reads one field from all rows in the order the dataset holds them, which makes it a check of
// both filter and sorting. It moves the dataset's own cursor to the end and does not put it back.
// A dataset that is not open gives an empty list.
QStringList Coluna(TfCns_Generica *f, const QString &pCampo)
{
    QStringList r;
    TDataSet *d = f->ConsultaDataSet();
    if (!d->Active())
        return r;
    for (d->First(); !d->Eof(); d->Next())
        r << d->FieldByName(pCampo)->AsString();
    return r;
}

// Any other window (an error shown by the program) is read and closed, so a
// failing step reports instead of waiting.
QString Fechar(QWidget *w)
{
    // The class name comes first so that even a window without any text can be recognised in the
    // failure message.
    QString r = w->metaObject()->className();
    for (QLabel *l : w->findChildren<QLabel *>())
        r += QLatin1Char(' ') + l->text();
    // QPlainTextEdit and QTextEdit are unrelated classes in Qt, so each needs its own search.
    for (QPlainTextEdit *e : w->findChildren<QPlainTextEdit *>())
        r += QLatin1Char(' ') + e->toPlainText();
    for (QTextEdit *e : w->findChildren<QTextEdit *>())
        r += QLatin1Char(' ') + e->toPlainText();
    // A TForm is ended with a cancel result, so its caller sees a refusal; any other widget is
    // just closed.
    if (auto *t = qobject_cast<TForm *>(w))
        t->SetModalResult(mrCancel);
    else
        w->close();
    return r;
}

}  // namespace

TEST(ConsultaProdutoEstoque, FiltraOrdenaPeloSaldoEEscolheOCodigoDeBarrasPeloTeclado)
{
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    // Only the path is chosen here; the file does not exist until the program's start creates the
    // database there.
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    QFile f(lPasta.filePath(QStringLiteral("Zelnar.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n").arg(lBase).toUtf8());
    // Closed before the program starts, so the buffered text is on disk when the settings are
    // read.
    f.close();

    // Declared before the handlers, which capture them by reference, and so outlive them.
    QString lEscolhido, lRelatorio, lTitulos, lTituloRelatorio, lInesperado;
    QStringList lDepois, lOrdenados;
    // The order is the order of the windows: login, product lookup, report lookup. The last three
    // entries are spares that record and close whatever else appears.
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true),
                              [&](QWidget *w) {
                                  auto *c = qobject_cast<TfCns_Generica *>(w);
                                  ASSERT_NE(c, nullptr);
                                  // The field names are kept in grid order because the click below
                                  // relies on the balance being column 0.
                                  for (int i = 0; i < c->DBGrid->ColumnCount(); ++i)
                                      lTitulos += c->DBGrid->Columns(i).FieldName + QLatin1Char('|');
                                  // "Descrição" is the first option: a typed text narrows the list.
                                  QTest::keyClicks(c->focusWidget(), QStringLiteral("arroz"));
                                  TeclaNoFoco(c, Qt::Key_Return);
                                  // "arroz" drops FEIJAO CARIOCA although it has a balance of 9,
                                  // and the stock option drops ARROZ INTEGRAL with 0, which leaves
                                  // two rows.
                                  lDepois = Coluna(c, QStringLiteral("DESCRICAO"));
                                  // The balance is the first column: a click on its title orders by it.
                                  CliqueNoTitulo(c, 0);
                                  lOrdenados = Coluna(c, QStringLiteral("DESCRICAO"));
                                  // Typing left the focus outside the grid, so it is moved there
                                  // before the arrow key and Enter are sent.
                                  c->DBGrid->setFocus();
                                  TeclaNoFoco(c, Qt::Key_Down);
                                  // The picture is taken before Enter, which chooses the row and
                                  // ends the lookup.
                                  c->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/consulta_produto_estoque.png"));
                                  TeclaNoFoco(c, Qt::Key_Return);
                              },
                              [&](QWidget *w) {
                                  auto *c = qobject_cast<TfCns_Generica *>(w);
                                  // A wrong window is read and closed here instead of asserted on,
                                  // so its text reaches the final message.
                                  if (!c) {
                                      lInesperado += Fechar(w);
                                      return;
                                  }
                                  lTituloRelatorio = c->windowTitle();
                                  TeclaNoFoco(c, Qt::Key_Escape);
                              },
                              [&](QWidget *w) { lInesperado += Fechar(w); },
                              [&](QWidget *w) { lInesperado += Fechar(w); },
                              [&](QWidget *w) { lInesperado += Fechar(w); }});
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(lPasta.path(), [&] {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        // Products go in before the bar codes, prices and balances that refer to them. The
        // balances 5, 0, 2 and 9 are all different, so the order by balance has one possible
        // result.
        for (const char *s : {
                 "insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO')",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (10, 'ARROZ AGULHINHA', 0, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (11, 'ARROZ INTEGRAL', 0, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (12, 'ARROZ PARBOILIZADO', 0, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (13, 'FEIJAO CARIOCA', 0, 0)",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '789', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 10, '1234', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 11, '555', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (4, 12, '444', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (5, 13, '333', 'N')",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 10, 1, 25.9)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 11, 1, 31.5)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 12, 1, 27.0)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (4, 13, 1, 8.75)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (101, 1, 10, 1, 5)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (102, 1, 11, 1, 0)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (103, 1, 12, 1, 2)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (104, 1, 13, 1, 9)",
             })
            b->ExecuteSQL(nullptr, QString::fromUtf8(s));
        // Must be set before the lookup below, which is expected to list by it.
        GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = TCSE_ApenasComEstoqueExibeSaldo;
        // The call returns only after its handler has chosen a row, so the report lookup cannot
        // take the handler meant for this one.
        lEscolhido = TPZ_Consulta::ProdutoCodigoBarra(1, QString(), 1, true);
        lRelatorio = TOtr_RelatorioDinamicoUtils::Consultar(TOtr_RelatorioDinamico::getInstance()->FFieldLookupDef(),
                                                            RelDinTpLkp_Produto);
    });
    // Pairs with the capture started before the run; GoogleTest allows only one capture of stdout
    // at a time.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lSaida, 0);
    EXPECT_TRUE(lInesperado.isEmpty()) << lInesperado.toStdString();
    // Login and two lookups. Fewer means a lookup did not open, more means a spare handler had to
    // close something.
    EXPECT_EQ(lLogin.Atendidos(), 3);
    EXPECT_TRUE(lTitulos.startsWith(QStringLiteral("saldo|"), Qt::CaseInsensitive)) << lTitulos.toStdString();
    // ARROZ INTEGRAL has no stock and is never listed.
    EXPECT_EQ(lDepois, QStringList({"ARROZ AGULHINHA", "ARROZ PARBOILIZADO"}));
    // Ascending by balance: 2 for ARROZ PARBOILIZADO, then 5 for ARROZ AGULHINHA, the reverse of
    // the order before the click.
    EXPECT_EQ(lOrdenados, QStringList({"ARROZ PARBOILIZADO", "ARROZ AGULHINHA"}));
    // The second row by the balance, ARROZ AGULHINHA: its greatest bar code.
    EXPECT_EQ(lEscolhido, QStringLiteral("789"));
    EXPECT_EQ(lTituloRelatorio.trimmed(), QStringLiteral("Consulta de Produtos"));
    // Nothing chosen: the filter screen reads "0" as no key.
    EXPECT_EQ(lRelatorio, QStringLiteral("0"));
}
