/*
 * Fills a fresh database with numbered customers and checks that the one picked in the lookup
 * comes back as the function's result. The ini file and the environment variable are set before
 * the program starts, and the replies to login and lookup wait in a queue. The callback inserts
 * the rows, then calls the lookup, which returns once the second reply has chosen a row. After the
 * run the test reads the search settings that the lookup left in its own ini file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

#include "EntrarNoLogin.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDataSet.h"
#include "TIniFile.h"
#include "TPZ_Criptografia.h"
#include "ZelnarPrograma.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/forms/ifCns_Generica.h"
#include "login/uT_PesquisaIni.h"

// The customer lookup on a database made by the start path, with a thousand
// customers: the operator filters, orders by a column title and picks a row
// with the keyboard; the key comes back and PESQUISA.INI keeps the choice.

namespace {

// A key to the control that holds the window's focus (offscreen, no window is active).
void TeclaNoFoco(QWidget *pJanela, Qt::Key pTecla)
{
    QTest::keyClick(pJanela->focusWidget() ? pJanela->focusWidget() : pJanela, pTecla);
}

void CliqueNoTitulo(TfCns_Generica *f, int pColuna)
{
    QHeaderView *h = f->DBGrid->horizontalHeader();
    // The middle of the title, in viewport coordinates: a left edge of 200 and a width of 120 give
    // 260. Near an edge the click could start a column resize instead of sorting.
    const int x = h->sectionViewportPosition(pColuna) + h->sectionSize(pColuna) / 2;
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
}

}  // namespace

TEST(ConsultaCliente, FiltraOrdenaPeloTituloEEscolhePeloTeclado)
{
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    QFile f(lPasta.filePath(QStringLiteral("Zelnar.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n").arg(lBase).toUtf8());
    // Closed before the program starts, so that the buffered text is on disk when it is read.
    f.close();

    // The two start at different values, so a run that sets neither cannot pass as a match.
    qint32 lEscolhido = -1;
    qint32 lEsperado = 0;
    QString lOrdem, lSecao, lIni;
    int lLinhas = 0;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true),
                              [&](QWidget *w) {
                                  auto *c = qobject_cast<TfCns_Generica *>(w);
                                  ASSERT_NE(c, nullptr);
                                  lSecao = c->SecaoPesquisaIni();
                                  QTest::keyClicks(c->focusWidget(), QStringLiteral("cliente 050"));
                                  TeclaNoFoco(c, Qt::Key_Return);
                                  lLinhas = c->ConsultaDataSet()->RecordCount();
                                  // Razão Social, twice: descending.
                                  CliqueNoTitulo(c, 2);
                                  CliqueNoTitulo(c, 2);
                                  lOrdem = c->SQL().section(QStringLiteral(" order by "), 1);
                                  c->DBGrid->setFocus();
                                  // In descending order the rows are 0509, 0508, 0506 and so on,
                                  // so one Down from the top lands on 0508.
                                  TeclaNoFoco(c, Qt::Key_Down);
                                  c->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/consulta_cliente.png"));
                                  TeclaNoFoco(c, Qt::Key_Return);
                              }});
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(lPasta.path(), [&] {
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        // Runs as one block on the server, not as a thousand statements. The numbers are padded to
        // four digits so that sorting as text follows the numbers. Customers 7, 107 and so on up
        // to 907 get STATUS 2, and 508 gets ID 1508.
        lBD->ExecuteSQL(nullptr, QStringLiteral(
                                     "execute block as declare variable i integer = 1; begin "
                                     "while (i <= 1000) do begin "
                                     "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, STATUS) "
                                     "values (1000 + :i, 'CLIENTE ' || lpad(:i, 4, '0'), 'LOJA ' || :i, "
                                     "lpad(:i, 11, '0'), 'S', iif(mod(:i, 100) = 7, 2, 1)); i = i + 1; end end"));
        lEsperado = lBD->GetLookup(Variant(QStringLiteral("CLIENTE 0508")), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CADASTRO"), QStringLiteral("ID"), QString(), nullptr, false)
                        .AsInteger();
        lEscolhido = TPZ_ConsultaComum::Cliente();
        lIni = TOtr_Consulta::Arquivo();
    });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lLogin.Atendidos(), 2);
    // 0500 to 0509 but the inactive 0507.
    EXPECT_EQ(lLinhas, 9);
    EXPECT_EQ(lOrdem, QStringLiteral("RAZAO_SOCIAL DESC"));
    EXPECT_EQ(lEsperado, 1508);
    EXPECT_EQ(lEscolhido, lEsperado);
    // The option, and the match mode, of this search.
    ASSERT_TRUE(QFile::exists(lIni)) << lIni.toStdString();
    TIniFile lArquivo(lIni);
    // Drops the nine characters of PESQUISA_ and leaves the hash, which is used again as the
    // prefix of a key.
    const QString lD = lSecao.mid(9);
    // The section name is derived from the base query and the title, so a change to either gives a
    // new section, and choices kept under the old one are no longer found.
    EXPECT_EQ(lSecao, QStringLiteral("PESQUISA_") + TPZ_Criptografia::CriptografarMD5(
                                                         QStringLiteral("select Cad.* from CADASTRO Cad") +
                                                         QStringLiteral("Consulta de Cliente")));
    // The default is empty, so a missing key fails instead of looking like 0.
    EXPECT_EQ(lArquivo.ReadString(lSecao, lD + QStringLiteral("_INDEX"), QString()), QStringLiteral("0"));
    EXPECT_EQ(lArquivo.ReadString(lSecao, QStringLiteral("RAZAO_SOCIAL_TIPO"), QString()), QStringLiteral("0"));
    EXPECT_EQ(lArquivo.ReadString(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()),
              QStringLiteral("0"));
}
