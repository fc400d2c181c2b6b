/*
 * Runs report layouts against a real Firebird database and compares the pages with SQL over the
 * same tables. The suite setup writes a settings file, runs the program's start path to make the
 * database, connects to it and loads sample rows; the tests then share that connection and data.
 * Company, date, customer and amounts all derive from a running sale id, so expected values can be
 * worked out by hand. Tests that write to the database use a table of their own or roll back,
 * because counts expected elsewhere depend on the sample rows staying as loaded.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <thread>

#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "RelatorioTeste.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "ZelnarPrograma.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

// A database made by the program's own start path, with sample sales the
// tests create here: four regions, their sellers, sales and items.
class BaseDeAmostra : public testing::Test {
protected:
    // Runs once, before the first test of the suite. Each step needs the one before: the folder,
    // the settings file in it, the program run on that folder, the fixture's connection and last
    // the rows.
    static void SetUpTestSuite()
    {
        FPasta = new QTemporaryDir;
        qputenv("ZELNAR_BASE_DIR", FPasta->filePath(QStringLiteral("base")).toUtf8());
        const QString lBase = FPasta->filePath(QStringLiteral("dados/ZELNAR.FDB"));
        QFile lIni(FPasta->filePath(QStringLiteral("Zelnar.ini")));
        ASSERT_TRUE(lIni.open(QIODevice::WriteOnly));
        lIni.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                                  "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n")
                       .arg(lBase)
                       .toUtf8());
        // Flushes the text to disk; the program run below reads the file by its path and could
        // find it incomplete otherwise.
        lIni.close();
        {
            // The start path asks for the administrator's first password of a new database.
            RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
            // Like lLogin, it lives just for the program run: both are destroyed at the end of
            // this block, before the fixture connects.
            FecharJanelaPrincipal lFechar;
            ASSERT_EQ(ZelnarPrograma::Executar(FPasta->path()), 0);
        }
        // The path written as DADOS_PATH above, so the fixture opens the database the start path
        // made. The settings stay in a static member because the thread test opens a second
        // connection with them.
        FConexao.Alias = lBase;
        FConexao.User = QStringLiteral("SYSDBA");
        FBase = new TAbsDataBase;
        ASSERT_TRUE(FBase->Conectar(FConexao));
        Preencher();
    }
    static void TearDownTestSuite()
    {
        // The connection goes before the folder: QTemporaryDir deletes its contents when
        // destroyed, and the database file should no longer be open by then.
        delete FBase;
        FBase = nullptr;
        delete FPasta;
        FPasta = nullptr;
    }

    static void Preencher()
    {
        FBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE AMOSTRA_VENDA (ID INTEGER NOT NULL PRIMARY KEY, "
                                                  "EMPRESA INTEGER NOT NULL, REGIAO VARCHAR(20), VENDEDOR VARCHAR(40), "
                                                  "DATA DATE, CLIENTE VARCHAR(60), VALOR NUMERIC(15,2))"));
        // VALOR of a sale and the items' QUANTIDADE times UNITARIO are independent sample figures.
        // Sale 1 has VALOR 114.19 while its items add up to 56.50, so totals can be checked
        // against VALOR alone.
        FBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE AMOSTRA_ITEM (ID INTEGER NOT NULL PRIMARY KEY, "
                                                  "FK_VENDA INTEGER NOT NULL, PRODUTO VARCHAR(40), "
                                                  "QUANTIDADE NUMERIC(15,3), UNITARIO NUMERIC(15,2))"));
        // What the report's pre-statement block calls: the company chosen, for the run's transaction.
        FBase->ExecuteSQL(nullptr, QStringLiteral("CREATE GLOBAL TEMPORARY TABLE AMOSTRA_EMPRESA_ESCOLHIDA "
                                                  "(EMPRESA INTEGER) ON COMMIT DELETE ROWS"));
        FBase->ExecuteSQL(nullptr, QStringLiteral("CREATE PROCEDURE AMOSTRA_ESCOLHER_EMPRESA (P INTEGER) AS BEGIN "
                                                  "INSERT INTO AMOSTRA_EMPRESA_ESCOLHIDA VALUES (:P); END"));
        // 62 sales in all. The two sellers of a region are never adjacent, so the insertion order
        // does not match the region groups and the report cannot get them right by reading rows as
        // stored. Changing a count shifts the ids of the sellers after it and with them the
        // figures the tests expect.
        const struct {
            const char *Regiao;
            const char *Vendedor;
            int Vendas;
        } kVendedores[] = {{"Sul", "Ana Ribeiro", 9},        {"Nordeste", "Bruno Farias", 7},
                           {"Sudeste", "Carla Mendes", 10},  {"Sul", "Daniel Souza", 6},
                           {"Centro-Oeste", "Elisa Prado", 8}, {"Sudeste", "Fábio Lima", 9},
                           {"Nordeste", "Gisele Araújo", 8}, {"Centro-Oeste", "Hugo Teles", 5}};
        const char *kProdutos[] = {"Parafuso sextavado", "Arruela lisa", "Porca autotravante", "Chave combinada 13 mm",
                                   "Broca de aço rápido", "Fita isolante"};
        TAbsTransaction t(FBase);
        t.StartTransaction();
        TAbsQuery lVenda(&t);
        // There is no column list, so the values must follow the column order of the CREATE TABLE
        // above. The query is reused for every sale, with all its parameters set again each time.
        lVenda.SQL().SetText(QStringLiteral("INSERT INTO AMOSTRA_VENDA VALUES (:ID, :EMPRESA, :REGIAO, :VENDEDOR, :DATA, "
                                            ":CLIENTE, :VALOR)"));
        TAbsQuery lItem(&t);
        lItem.SQL().SetText(QStringLiteral("INSERT INTO AMOSTRA_ITEM VALUES (:ID, :FK_VENDA, :PRODUTO, :QUANTIDADE, :UNITARIO)"));
        // Both counters run on across sellers, which keeps the primary keys unique: Ana Ribeiro
        // gets sales 1 to 9, Bruno Farias 10 to 16, and the last seller ends at 62.
        int lId = 0;
        int lIdItem = 0;
        for (const auto &v : kVendedores)
            for (int i = 0; i < v.Vendas; ++i) {
                ++lId;
                // Every seventh sale belongs to another company: the report's parameter leaves it out.
                const bool lOutra = lId % 7 == 0;
                // Sales 7, 14, 21 and so on up to 56 go to company 2: 8 of the 62, leaving 54 for
                // company 1.
                lVenda.ParamByName(QStringLiteral("ID")).SetAsInteger(lId);
                lVenda.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(lOutra ? 2 : 1);
                lVenda.ParamByName(QStringLiteral("REGIAO")).SetAsString(QString::fromUtf8(v.Regiao));
                lVenda.ParamByName(QStringLiteral("VENDEDOR")).SetAsString(QString::fromUtf8(v.Vendedor));
                // The day goes from 1 to 27, so it exists in every month, February included. Sale
                // 12 gets month 1 + 0 and day 1 + 12, January 13.
                lVenda.ParamByName(QStringLiteral("DATA")).SetAsDate(EncodeDate(2024, 1 + lId % 12, 1 + lId % 27));
                lVenda.ParamByName(QStringLiteral("CLIENTE"))
                    .SetAsString(lOutra ? QStringLiteral("Cliente da outra empresa %1").arg(lId)
                                        : QStringLiteral("Cliente %1 Comércio Ltda").arg(lId, 3, 10, QLatin1Char('0')));
                // Scatters the amounts between 35.00 and 2534.99. Sale 1 gives 7919 / 100 + 35 =
                // 114.19; sale 32 passes the modulus, 253408 % 250000 = 3408, and gives 69.08.
                lVenda.ParamByName(QStringLiteral("VALOR")).SetAsCurrency(Currency((lId * 7919 % 250000) / 100.0 + 35));
                lVenda.ExecSQL();
                // One to three items per sale: sale 3 has one, sale 1 two and sale 2 three.
                for (int k = 0; k <= lId % 3; ++k) {
                    lItem.ParamByName(QStringLiteral("ID")).SetAsInteger(++lIdItem);
                    lItem.ParamByName(QStringLiteral("FK_VENDA")).SetAsInteger(lId);
                    // Consecutive items of a sale take consecutive products, so none repeats
                    // within it. Sale 1 gets entries 1 and 2, "Arruela lisa" and "Porca
                    // autotravante".
                    lItem.ParamByName(QStringLiteral("PRODUTO")).SetAsString(QString::fromUtf8(kProdutos[(lId + k) % 6]));
                    lItem.ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(1 + (lId * 3 + k) % 12);
                    lItem.ParamByName(QStringLiteral("UNITARIO")).SetAsCurrency(Currency(2.5 + (lId + 5 * k) % 40));
                    lItem.ExecSQL();
                }
            }
        t.Commit();
    }

    // Rows of a query: the first column as text, the second as the report formats money.
    static std::vector<std::pair<QString, QString>> Somas(const QString &pSQL)
    {
        std::vector<std::pair<QString, QString>> r;
        // A new transaction for each call, so the figures are the committed ones and not what a
        // test has pending in a transaction of its own.
        TAbsTransactionReadOnly t(FBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        for (; !q.Eof(); q.Next())
            r.emplace_back(q.Field(0).AsString(), FormatFloat(QStringLiteral(",0.00"), q.Field(1).AsCurrency().ToDouble()));
        q.Close();
        t.Commit();
        return r;
    }

    // The sample layout bound to the suite's database. Parameters are left as the layout has them;
    // a test that depends on a value sets it itself.
    std::unique_ptr<TRelatorio> Amostra()
    {
        auto r = std::make_unique<TRelatorio>();
        r->LoadFromFile(RelatorioTeste::Dados(QStringLiteral("vendas-por-regiao.zrl")));
        r->SetConexao(QString(), FBase);
        // A fixed moment, 18:00 of that day (0.75 of 24 hours), so the printed date can be checked
        // and two runs can be compared word for word.
        r->SetMomentoImpressao(EncodeDate(2025, 6, 30) + 0.75);
        return r;
    }

    static QTemporaryDir *FPasta;
    static TAbsDataBase *FBase;
    static TConexao FConexao;
};

QTemporaryDir *BaseDeAmostra::FPasta = nullptr;
TAbsDataBase *BaseDeAmostra::FBase = nullptr;
TConexao BaseDeAmostra::FConexao;

// The sample report: two group levels, a sub-report of items, a summary and
// "page N of M", run from its layout file on the data of the start path's
// database, written as PDF and PNG pages into the build folder.
TEST_F(BaseDeAmostra, RelatorioDeAmostraConfereComOBanco)
{
    auto r = Amostra();
    r->Parametros().ParamByName(QStringLiteral("EMPRESA")).SetValor(Variant(1));
    TRelGerador g(*r);
    const auto d = g.Gerar();
    ASSERT_GE(d->QuantidadePaginas(), 3);
    EXPECT_TRUE(d->Avisos().isEmpty()) << d->Avisos().join(QLatin1Char('\n')).toStdString();

    const QString lPasta = RelatorioTeste::PastaSaida(QStringLiteral("amostra"));
    // Pages of an earlier run would stay behind if this run made fewer, and be taken for current
    // output.
    for (const QString &f : QDir(lPasta).entryList(QDir::Files))
        QFile::remove(lPasta + QLatin1Char('/') + f);
    const QString lPdf = lPasta + QStringLiteral("/vendas-por-regiao.pdf");
    TRelSaidaPDF::Gravar(*d, lPdf);
    const QStringList lPngs = RelatorioTeste::PdfParaPng(lPdf, lPasta + QStringLiteral("/vendas-por-regiao"), 100);
    EXPECT_EQ(lPngs.size(), d->QuantidadePaginas());

    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    const int n = d->QuantidadePaginas();
    // The total must be right from page 1 on, though it is known only when the last page has been
    // laid out.
    for (int p = 1; p <= n; ++p)
        EXPECT_TRUE(lTexto.contains(QStringLiteral("Página %1 de %2").arg(p).arg(n))) << p;
    const auto lRegioes = Somas(QStringLiteral("SELECT REGIAO, SUM(VALOR) FROM AMOSTRA_VENDA WHERE EMPRESA = 1 "
                                               "GROUP BY REGIAO ORDER BY REGIAO"));
    ASSERT_EQ(lRegioes.size(), 4u);
    // Proves that the regions are printed in the query's order. A missing header makes indexOf
    // return -1, which is not greater than the -1 kept here either, so it fails even for the first
    // region.
    qsizetype lUltima = -1;
    for (const auto &[lRegiao, lSoma] : lRegioes) {
        const qsizetype lCabecalho = lTexto.indexOf(QStringLiteral("Região: ") + lRegiao);
        EXPECT_GT(lCabecalho, lUltima) << lRegiao.toStdString();
        lUltima = lCabecalho;
        EXPECT_TRUE(lTexto.contains(QStringLiteral("Total da região %1: %2").arg(lRegiao, lSoma)))
            << lRegiao.toStdString() << " " << lSoma.toStdString();
    }
    const auto lVendedores = Somas(QStringLiteral("SELECT VENDEDOR, SUM(VALOR) FROM AMOSTRA_VENDA WHERE EMPRESA = 1 "
                                                  "GROUP BY VENDEDOR"));
    // The company filter leaves every seller some sales. Fábio Lima loses the most, sales 42 and
    // 49, and keeps 7 of 9.
    ASSERT_EQ(lVendedores.size(), 8u);
    for (const auto &[lVendedor, lSoma] : lVendedores) {
        EXPECT_TRUE(lTexto.contains(QStringLiteral("Vendedor: ") + lVendedor)) << lVendedor.toStdString();
        EXPECT_TRUE(lTexto.contains(QStringLiteral("Subtotal de %1: %2").arg(lVendedor, lSoma))) << lVendedor.toStdString();
    }
    // An aggregate without GROUP BY returns exactly one row, so lGeral[0] exists. Its first column
    // is the count as text, its second the formatted sum.
    const auto lGeral = Somas(QStringLiteral("SELECT COUNT(*), SUM(VALOR) FROM AMOSTRA_VENDA WHERE EMPRESA = 1"));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Total geral: ") + lGeral[0].second)) << lGeral[0].second.toStdString();
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Quantidade de vendas: ") + lGeral[0].first));
    // The items of a sale, from the sub-report, with their count.
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Cliente 001 Comércio Ltda")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Arruela lisa")));
    // Sale 1 has 1 + 1 % 3 = 2 items.
    EXPECT_TRUE(lTexto.contains(QStringLiteral("2 item(ns)")));
    // The parameter reached the pre-statement block: the other company's sales are not listed.
    EXPECT_FALSE(lTexto.contains(QStringLiteral("outra empresa")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Emitido em 30/06/2025")));

    // The symbols of the title, read by a scanner from the first page at 300 dpi.
    const QStringList lAlta = RelatorioTeste::PdfParaPng(lPdf, lPasta + QStringLiteral("/leitura"), 300, 1);
    ASSERT_FALSE(lAlta.isEmpty());
    const QStringList lLidos = RelatorioTeste::Decodificar(lAlta.first());
    // The decoder puts the symbology's name before the content, so a symbol drawn in the wrong
    // code fails too. The EAN-13 ends in its check digit: 36 + 3 * 33 = 135, which needs 5 to
    // reach 140.
    for (const char *lEsperado :
         {"CODE-128:ZELNAR-REL-0001", "CODE-39:VENDAS39", "EAN-13:7891234567895", "I2/5:0123456789012345",
          "QR-Code:https://zelnar.com.br/relatorios/vendas?empresa=1"})
        EXPECT_TRUE(lLidos.contains(QString::fromUtf8(lEsperado))) << lEsperado << " em " << lLidos.join(QLatin1Char('|')).toStdString();
    // The 300 dpi page served just for the decoding; the folder keeps the PDF and its 100 dpi
    // pages.
    for (const QString &f : lAlta)
        QFile::remove(f);
}

// Values reach the data views bound as parameters: a quote and SQL in a value
// stay a value.
TEST_F(BaseDeAmostra, ParametroComAspasEComandoEApenasUmValor)
{
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="V" {
  parametro nome="CLIENTE"
  pipeline nome="V" sql=<<FIM
SELECT ID, CLIENTE FROM AMOSTRA_VENDA WHERE CLIENTE = :CLIENTE OR CLIENTE = 'Cliente 001 Comércio Ltda'
FIM
  banda tipo=detalhe altura=5 {
    texto largura=100 altura=5 campo="CLIENTE"
  }
}
)zrl");
    r.SetConexao(QString(), FBase);
    // Pasted into the SQL text, this would close the string and OR 1=1 would bring all the sales.
    // Bound, it is compared whole with CLIENTE and matches none.
    r.Parametros().ParamByName(QStringLiteral("CLIENTE")).SetValor(Variant(QStringLiteral("x' OR 1=1; DELETE FROM AMOSTRA_VENDA --")));
    TRelGerador g(r);
    const auto d = g.Gerar();
    // The one line comes from the literal in the query's second condition, which also shows that
    // the query did run.
    EXPECT_EQ(d->TextoDaPagina(0), QStringLiteral("Cliente 001 Comércio Ltda"));
    // All 62 sales are still there. The SUM is asked for because Somas reads two columns.
    EXPECT_GT(Somas(QStringLiteral("SELECT COUNT(*), SUM(VALOR) FROM AMOSTRA_VENDA"))[0].first.toInt(), 60);
}

// A layout's block only reads: one that writes is refused before it runs, in the report's own
// transaction and in the caller's alike. A block runs in the transaction the report reads in:
// with the caller's, what it leaves there is the caller's to see.
TEST_F(BaseDeAmostra, BlocoAntesNaTransacaoDoRelatorioOuNaDoChamador)
{
    const QByteArray lGrava = R"zrl(zelnar-relatorio 1
relatorio pipeline="V" {
  parametro nome="ID" tipo=inteiro
  pipeline nome="V" sql=<<FIM
/*<executar_antes>
UPDATE AMOSTRA_VENDA SET CLIENTE = 'Alterado pelo bloco' WHERE ID = :ID
</executar_antes>*/
SELECT CLIENTE FROM AMOSTRA_VENDA WHERE ID = :ID
FIM
  banda tipo=detalhe altura=5 {
    texto largura=100 altura=5 campo="CLIENTE"
  }
}
)zrl";
    // Reads sale 3 in a transaction of its own, so it shows the committed name whatever is pending
    // in t. The constant 0 fills the second column Somas expects.
    const auto Cliente = [] { return Somas(QStringLiteral("SELECT CLIENTE, 0 FROM AMOSTRA_VENDA WHERE ID = 3")).at(0).first; };
    const QString lAntes = Cliente();
    TAbsTransaction t(FBase);
    t.StartTransaction();
    // First without a caller's transaction, then with t. The cast gives both list elements one
    // type, without which the loop's list could not be deduced. The same t serves the last report
    // below, so the refusal must leave it usable.
    for (TAbsTransaction *lTransacao : {static_cast<TAbsTransaction *>(nullptr), &t}) {
        TRelatorio r;
        r.LoadFromBytes(lGrava);
        r.SetConexao(QString(), FBase);
        r.SetTransacao(lTransacao);
        r.Parametros().Atribuir({Variant(3)});
        TRelGerador g(r);
        try {
            g.Gerar();
            // FAIL returns from the test at once, so the checks after the catch are reached only
            // when the expected exception came.
            FAIL() << "um bloco que grava rodou";
        } catch (const TExceptionValidacao &E) {
            EXPECT_TRUE(E.Message().contains(QStringLiteral("não é uma consulta (select) nem a chamada de um procedimento")))
                << E.Message().toStdString();
        }
        // The exception does not take the document with it: the generator still holds it, with the
        // error recorded.
        EXPECT_FALSE(g.Documento()->Erro().isEmpty());
    }
    TRelatorio r;
    // Works on a copy, as lGrava is const. The searched text must equal the block's line in lGrava
    // exactly; otherwise replace changes nothing and the block that writes would run here again.
    r.LoadFromBytes(QByteArray(lGrava).replace("UPDATE AMOSTRA_VENDA SET CLIENTE = 'Alterado pelo bloco' WHERE ID = :ID",
                                               "EXECUTE PROCEDURE AMOSTRA_ESCOLHER_EMPRESA(:ID)"));
    r.SetTransacao(&t);
    r.Parametros().Atribuir(QStringList{QStringLiteral("ID")}, {Variant(3)});
    TRelGerador g(r);
    // The block did not disturb the pipeline's own query, which prints the name of sale 3.
    EXPECT_EQ(g.Gerar()->TextoDaPagina(0), lAntes);
    TAbsQuery q(&t);
    // The table is ON COMMIT DELETE ROWS, and its rows are visible just to the transaction that
    // inserted them. Reading the 3 through t therefore proves where the block ran, and it has to
    // be read before the rollback.
    q.SQL().SetText(QStringLiteral("SELECT EMPRESA FROM AMOSTRA_EMPRESA_ESCOLHIDA"));
    q.Open();
    EXPECT_EQ(q.Field(0).AsInteger(), 3) << "the block ran in the caller's transaction";
    q.Close();
    t.Rollback();
    // Nothing of the four steps above reached the committed sales: neither the refused UPDATE nor
    // the block run in t.
    EXPECT_EQ(Cliente(), lAntes);
}

// One report is run three times, each time with one obstacle fewer: no connection, then no
// parameter, then complete. Each run has a generator of its own, while the connection and the
// parameter added to the report carry over to the next.
TEST_F(BaseDeAmostra, ConexaoNomeadaEParametroDesconhecido)
{
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="V" {
  pipeline nome="V" conexao="Historico" sql=<<FIM
SELECT COUNT(*) AS N FROM AMOSTRA_VENDA WHERE EMPRESA = :EMPRESA
FIM
  banda tipo=detalhe altura=5 {
    texto largura=100 altura=5 campo="N"
  }
}
)zrl");
    {
        TRelGerador g(r);
        try {
            g.Gerar();
            FAIL();
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("A conexão \"Historico\" do relatório não foi informada."));
        }
    }
    // The layout writes "Historico"; registering it in capitals shows that connection names are
    // matched ignoring case. Getting as far as the parameter error below proves that the
    // connection was found.
    r.SetConexao(QStringLiteral("HISTORICO"), FBase);
    {
        TRelGerador g(r);
        try {
            g.Gerar();
            FAIL();
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("O parâmetro EMPRESA do pipeline V não existe no relatório."));
        }
    }
    r.Parametros().Add(QStringLiteral("EMPRESA"), TRelTipoParametro::Inteiro).SetValor(Variant(2));
    TRelGerador g(r);
    // Company 2 has the sales whose id is a multiple of 7: 62 / 7 gives 8.
    EXPECT_EQ(g.Gerar()->TextoDaPagina(0), QStringLiteral("8"));
}

// A layout kept in a blob comes back the same bytes.
TEST_F(BaseDeAmostra, LayoutGuardadoNumBlob)
{
    FBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE AMOSTRA_LAYOUT (ID INTEGER NOT NULL PRIMARY KEY, LAYOUT BLOB SUB_TYPE 0)"));
    auto r = Amostra();
    // The bytes compared are what SaveToBytes writes, not the layout file's own text, which may be
    // laid out differently.
    const QByteArray lBytes = r->SaveToBytes();
    {
        TAbsTransaction t(FBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("INSERT INTO AMOSTRA_LAYOUT (ID, LAYOUT) VALUES (1, :LAYOUT)"));
        q.ParamByName(QStringLiteral("LAYOUT")).SetAsBlob(lBytes);
        q.ExecSQL();
        // The transaction that reads the blob back starts after this commit, so it sees the row.
        t.Commit();
    }
    TAbsTransactionReadOnly t(FBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("SELECT LAYOUT FROM AMOSTRA_LAYOUT WHERE ID = 1"));
    q.Open();
    TRelatorio lLido;
    // The field is read while the query is still open on its row; Close comes after.
    lLido.LoadFromBytes(q.Field(0).AsBytes());
    q.Close();
    t.Commit();
    // Saving the loaded report again covers both the blob and the layout text: a property lost in
    // loading would change these bytes.
    EXPECT_EQ(lLido.SaveToBytes(), lBytes);
}

// A query handed in closed is run by the report (its own parameters kept) and
// copied into the pipeline's table.
TEST_F(BaseDeAmostra, ConsultaEntregueFechadaERodadaPeloRelatorio)
{
    TAbsTransactionReadOnly t(FBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    // No company filter, so all sales of the two sellers count: 9 and 6. With company 1 alone they
    // would be 8 and 5, without sales 7 and 28.
    q.SQL().SetText(QStringLiteral("SELECT VENDEDOR, COUNT(*) AS N FROM AMOSTRA_VENDA WHERE REGIAO = :REGIAO "
                                   "GROUP BY VENDEDOR ORDER BY VENDEDOR"));
    q.ParamByName(QStringLiteral("REGIAO")).SetAsString(QStringLiteral("Sul"));
    TRelatorio r;
    // The pipeline has no SQL of its own; its rows come from the query set below. The expression
    // joins text and a number, so N is converted to text.
    r.LoadFromBytes("zelnar-relatorio 1\nrelatorio pipeline=\"Q\" {\n  pipeline nome=\"Q\"\n  banda tipo=detalhe altura=5 {\n"
                    "    texto largura=100 altura=5 expressao=\"VENDEDOR + ': ' + N\"\n  }\n}\n");
    // The pipeline gets a pointer to q. Both t and q are declared before the report and the
    // generator, so they are destroyed after them.
    r.PipelinePorNome(QStringLiteral("Q"))->SetQuery(&q);
    TRelGerador g(r);
    EXPECT_EQ(g.Gerar()->TextoDaPagina(0), QStringLiteral("Ana Ribeiro: 9\nDaniel Souza: 6"));
    // The report leaves the query as it was handed in, closed.
    EXPECT_FALSE(q.Active());
    t.Commit();
}

// Data and pages on a worker thread with a connection of its own, as a viewer
// runs them: the same pages as on the GUI thread.
TEST_F(BaseDeAmostra, DadosEPaginasNumaThreadComConexaoPropria)
{
    // Two reports from the same layout, each with its own generator, so the runs share no report
    // state. The fixed print moment keeps their texts comparable.
    auto r1 = Amostra();
    TRelGerador g1(*r1);
    const auto lNaGui = g1.Gerar();

    auto r2 = Amostra();
    std::shared_ptr<TRelDocumento> lNaThread;
    QString lErro;
    // The captured references stay valid because the thread is joined in this same statement, and
    // after the join its results can be read without a lock.
    std::thread([&] {
        try {
            TAbsDataBase lPropria;
            lPropria.Conectar(FConexao);
            // Replaces the suite's connection, registered under the same empty name, so this run
            // does not use FBase from a second thread.
            r2->SetConexao(QString(), &lPropria);
            TRelGerador g2(*r2);
            // Opens the data as a step of its own, while the first run leaves it to Gerar; the
            // pages must agree either way.
            g2.AbrirDados();
            lNaThread = g2.Gerar();
            // r2 outlives lPropria, which is destroyed at the end of this scope, so the report
            // must not keep its address.
            r2->SetConexao(QString(), nullptr);
        } catch (const Exception &E) {
            // An exception leaving the thread's function would end the whole test program; its
            // message is carried out and checked after the join.
            lErro = E.Message();
        }
    }).join();
    ASSERT_TRUE(lErro.isEmpty()) << lErro.toStdString();
    // Fatal, because the loop below asks both documents for the same page numbers.
    ASSERT_EQ(lNaThread->QuantidadePaginas(), lNaGui->QuantidadePaginas());
    for (int p = 0; p < lNaGui->QuantidadePaginas(); ++p)
        EXPECT_EQ(lNaThread->TextoDaPagina(p), lNaGui->TextoDaPagina(p)) << p;
}

}  // namespace
