/*
 * Drives the report controller and the static viewer calls against a test database that holds
 * three sales and two layouts stored under keys 10 and 11. A test loads a layout by key, assigns
 * parameters, generates the document and searches the text of its pages. The load comes first
 * because the parameters belong to the loaded layout. Expected totals follow from the stored
 * sales, so changing a sale changes the figures below. The export test goes through a PDF on disk
 * and reads it back with an external tool.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "BaseRelatorio.h"
#include "LayoutsTeste.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "reports/TRelDocumento.h"
#include "uT_TipoComumException.h"
#include "enums/TExportarRel.h"

// The store runs a stored layout by key with its parameters bound; its views
// and blocks read only, and a caller's writes come first in a transaction of their own.

namespace {

// Joins the pages with a line break so that one search covers the whole document, whichever page a
// row falls on.
QString TextoDe(const TRelDocumento &d)
{
    QStringList l;
    for (int i = 0; i < d.QuantidadePaginas(); ++i)
        l << d.TextoDaPagina(i);
    return l.join(QLatin1Char('\n'));
}

}  // namespace

class Armazem : public BaseRelatorio {
protected:
    void SetUp() override
    {
        BaseRelatorio::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts would run on a database that was not prepared.
        if (HasFatalFailure())
            return;
        // The March sales add up to 10.5 + 20 = 30.5; the April one brings the total to 129.5. The
        // tests tell a filtered report from an unfiltered one by these two sums.
        Venda(1, QStringLiteral("Ana"), 1, 10.5, "01/03/2026");
        Venda(2, QStringLiteral("Bruno"), 1, 20, "15/03/2026");
        Venda(3, QStringLiteral("Carla"), 2, 99, "02/04/2026");
        Layout(10, QStringLiteral("Vendas por periodo"), LayoutsTeste::VendasPorPeriodo());
        Layout(11, QStringLiteral("Contexto"), LayoutsTeste::Contexto());
    }
};

TEST_F(Armazem, ParametrosPorNomeOuPosicaoEOTerceiroGuardaOSeu)
{
    TRelatorioDinamicoController c(nullptr, true);
    c.CarregarLayout(10);
    // The names come in a different order from the layout's, so binding by position would put 'S'
    // into DATA_INI and fail.
    c.AtribuirParametros({QStringLiteral("ATIVO"), QStringLiteral("DATA_FIM"), QStringLiteral("DATA_INI")},
                         {Variant("S"), Variant("31/03/2026"), Variant("01/03/2026")});
    const QString t = TextoDe(*c.Gerar());
    EXPECT_TRUE(t.contains(QStringLiteral("Bruno"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Carla")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total: 30,50"))) << t.toStdString();
    // By position: two values for three parameters leave ATIVO as the layout stores it ('N': every sale).
    TRelatorioDinamicoController d(nullptr, true);
    d.CarregarLayout(10);
    d.AtribuirParametros({}, {Variant("01/03/2026"), Variant("02/03/2026")});
    // Had the filter been on, the period 01/03 to 02/03 would leave just Ana's 10,50; the total of
    // 129,50 shows that it was off.
    EXPECT_EQ(d.Report.Parametros().ParamByName(QStringLiteral("ATIVO")).Valor().AsString(), QStringLiteral("N"));
    EXPECT_TRUE(TextoDe(*d.Gerar()).contains(QStringLiteral("Total: 129,50")));
    EXPECT_EQ(TRel_VisualizadorDinamico::GetParams(10),
              QStringList({QStringLiteral("DATA_INI"), QStringLiteral("DATA_FIM"), QStringLiteral("ATIVO")}));
}

TEST_F(Armazem, BlocoRecebeCadaParametroNoSeuLugarEAspasIntactas)
{
    TRelatorioDinamicoController c(nullptr, true);
    c.CarregarLayout(11);
    // Replacing names in the block's text would break here: putting COD's value in first would
    // turn :CODBARRAS into O'XBARRAS, and the apostrophe would end a quoted literal early.
    c.AtribuirParametros({QStringLiteral("COD"), QStringLiteral("CODBARRAS")},
                         {Variant("O'X"), Variant("7891234567895")});
    const QString t = TextoDe(*c.Gerar());
    EXPECT_TRUE(t.contains(QStringLiteral("COD=O'X"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("CODBARRAS=7891234567895"))) << t.toStdString();
}

TEST_F(Armazem, EscritaDoChamadorVemAntesEmTransacaoPropriaELeituraNaoEscreve)
{
    TRelatorioDinamicoController c(nullptr, true);
    c.CarregarLayout(10);
    // Starts as true so that the check below also fails if the callback has not run by then.
    bool lSomenteLeitura = true;
    c.ExecutarAntes([&](TAbsTransaction *t) {
        lSomenteLeitura = t->ReadOnly();
        TAbsQuery q(t);
        q.SQL().SetText(QStringLiteral("insert into VENDA_TESTE values (4, 'Dora', 1, 0.5, '2026-03-20')"));
        q.ExecSQL();
    });
    EXPECT_FALSE(lSomenteLeitura);
    // Dora appears because the caller's insert is already visible to the transaction the report
    // reads in; ATIVO is still 'N', so her date plays no part.
    EXPECT_TRUE(TextoDe(*c.Gerar()).contains(QStringLiteral("Dora")));
    // A view that tries to write fails in the report's read-only transaction; the row stays.
    const QByteArray lEscreve = QByteArray(LayoutsTeste::VendasPorPeriodo())
                                    .replace("SELECT ID, CLIENTE, VALOR FROM VENDA_TESTE",
                                             "/*<executar_antes>\nDELETE FROM VENDA_TESTE\n</executar_antes>*/\n"
                                             "SELECT ID, CLIENTE, VALOR FROM VENDA_TESTE");
    Layout(12, QStringLiteral("Apaga"), lEscreve);
    TRelatorioDinamicoController d(nullptr, true);
    d.CarregarLayout(12);
    EXPECT_THROW(d.Gerar(), Exception);
    // Three sales from SetUp plus Dora make 4; a DELETE that took effect would leave 0.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from VENDA_TESTE")).AsInteger(), 4);
}

TEST_F(Armazem, CarregaPelaChaveEComAMensagemDoMotor)
{
    // Two layouts named alike stay apart: each key runs its own.
    Layout(20, QStringLiteral("Vendas por periodo"), LayoutsTeste::Contexto());
    TRelatorioDinamicoController c(nullptr, true);
    c.CarregarLayout(20);
    EXPECT_EQ(c.Report.Parametros().Count(), 2);
    c.CarregarLayout(10);
    // Loading again on the same controller replaces the parameters; if they piled up, this would
    // be 2 + 3 = 5.
    EXPECT_EQ(c.Report.Parametros().Count(), 3);
    struct {
        const char *Nome;
        int Id;
        QByteArray Layout;
        const char *Mensagem;
    } const kCasos[] = {
        {"sem_linha", 99, {}, "Relatorio não encontrado"},
        {"versao_nova", 30, "zelnar-relatorio 9\nrelatorio {\n}\n", "está na versão 9"},
        {"gerador_anterior", 31, "object ppReport1: TppReport\nend\n", "gerador de relatórios anterior"},
    };
    for (const auto &k : kCasos) {
        // An empty layout marks the case where no row is stored, so key 99 is looked up and not
        // found.
        if (!k.Layout.isEmpty())
            Layout(k.Id, QString::fromLatin1(k.Nome), k.Layout);
        try {
            c.CarregarLayout(k.Id);
            // Reached only when the load did not throw; the case name tells which entry of the
            // table failed.
            ADD_FAILURE() << k.Nome;
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(k.Mensagem))) << k.Nome << ": " << e.Message().toStdString();
        }
    }
}

TEST_F(Armazem, ArquivoComONomeDoChamadorNaPastaEPdfComOsTotais)
{
    QTemporaryDir d;
    // No names are passed, so the values follow the layout's order: DATA_INI, DATA_FIM, ATIVO. The
    // "../" in the requested name is dropped and the file lands in the given folder.
    const QString a = TRel_VisualizadorDinamico::SetReportFile(
        10, {Variant("01/03/2026"), Variant("31/03/2026"), Variant("S")}, QStringLiteral("Vendas"), d.path(),
        ExpRel_Pdf, nullptr, QStringLiteral("../vendas.pdf"));
    EXPECT_EQ(a, d.filePath(QStringLiteral("vendas.pdf")));
    ASSERT_TRUE(QFile::exists(a));
    QProcess p;
    // Needs pdftotext on the machine; "-" sends the text to standard output. If the program can't
    // start, the wait returns false and the test stops here.
    p.start(QStringLiteral("pdftotext"), {a, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(t.contains(QStringLiteral("Total: 30,50"))) << t.toStdString();
    // The same name again is a second file.
    const QString b = TRel_VisualizadorDinamico::SetReportFile(
        10, {}, QStringLiteral("Vendas"), d.path(), ExpRel_Pdf, nullptr, QStringLiteral("vendas.pdf"));
    // The first PDF is still in the folder, so the number goes before the extension and the
    // earlier file keeps its name.
    EXPECT_EQ(b, d.filePath(QStringLiteral("vendas (2).pdf")));
}
