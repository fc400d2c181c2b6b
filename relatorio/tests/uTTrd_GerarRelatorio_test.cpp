/*
 * Runs TTrd_GerarRelatorio over a test table and checks what its callbacks report. The first two
 * cases load a TRelatorio from text, give the worker its connections, start it and wait on the
 * TFim that Ouvir fills; results and report state are read only after that wait. The last case
 * starts no worker and checks just the decision whether a report may run in the background.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "BaseRelatorio.h"
#include "TelasRelatorio.h"
#include "TDataSet.h"
#include "relatorio/uTRel_Visualisador.h"
#include "relatorio/uTTrd_GerarRelatorio.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelatorio.h"

// A report run on a worker with connections of its own: the caller's queries
// move there for the run and come back, and a detail query shared by two
// pipelines gives each of them its rows.

namespace {

// D1 and D2 hang on L by the same LOJA link but print different columns, so rows lost by one of
// them show up as missing "Cliente" or "Valor" text.
const char *kLojas = R"zrl(zelnar-relatorio 1
relatorio pipeline="L" {
  pipeline nome="L"
  pipeline nome="D1" mestre="L" ligacao="LOJA=LOJA"
  pipeline nome="D2" mestre="L" ligacao="LOJA=LOJA"
  banda tipo=detalhe altura=6 {
    texto largura=50 altura=5 expressao="'Loja ' + LOJA"
    subrelatorio y=6 largura=90 altura=5 pipeline="D1" {
      banda tipo=detalhe altura=5 {
        texto largura=90 altura=5 expressao="'Cliente ' + CLIENTE"
      }
    }
    subrelatorio x=95 y=6 largura=90 altura=5 pipeline="D2" {
      banda tipo=detalhe altura=5 {
        texto largura=90 altura=5 expressao="'Valor ' + FORMATAR(',0.00', VALOR)"
      }
    }
  }
}
)zrl";

// How a run ended, as its callbacks told it.
struct TFim {
    // Set by success and failure alike, so a wait on it also ends when the run fails. Vazio keeps
    // its false in a failed run.
    bool Fim = false;
    bool Vazio = false;
    QString Erro;
};

// The callbacks hold f by reference, so it must outlive the worker: the tests declare the TFim
// before the TTrd_GerarRelatorio.
void Ouvir(TTrd_GerarRelatorio &w, TFim &f)
{
    w.FFinish = [&f](bool pVazio) {
        f.Fim = true;
        f.Vazio = pVazio;
    };
    w.FFinishError = [&f](const QString &e) {
        f.Fim = true;
        f.Erro = e;
    };
}

}  // namespace

class SegundoPlano : public BaseRelatorio {};

TEST_F(SegundoPlano, ConsultasDoChamadorNoWorkerEDetalheCompartilhado)
{
    // Two shops for three sales: LOJA 1 has Ana, LOJA 2 has Bruno and Carla, so the master gives
    // two rows and the details one and two.
    Venda(1, QStringLiteral("Ana"), 1, 10.5, "01/03/2026");
    Venda(2, QStringLiteral("Bruno"), 2, 20, "15/03/2026");
    Venda(3, QStringLiteral("Carla"), 2, 99, "02/04/2026");
    TRelatorio r;
    r.LoadFromBytes(kLojas);
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    TAbsQuery qLojas(t.get());
    qLojas.SQL().SetText(QStringLiteral("select distinct LOJA from VENDA_TESTE order by 1"));
    TAbsQuery qVendas(t.get());
    qVendas.SQL().SetText(QStringLiteral("select ID, CLIENTE, LOJA, VALOR from VENDA_TESTE order by ID"));
    r.PipelinePorNome(QStringLiteral("L"))->SetQuery(&qLojas);
    r.PipelinePorNome(QStringLiteral("D1"))->SetQuery(&qVendas);
    // The same query object as D1 on purpose. Three pipelines therefore need only two queries
    // moved, which is the size expected of v.Queries below.
    r.PipelinePorNome(QStringLiteral("D2"))->SetQuery(&qVendas);
    ASSERT_TRUE(TRel_Visualisador::CaminhoSegundoPlano(r));
    TVisualizacao v;
    TRel_Visualisador::PrepararSegundoPlano(r, v);
    EXPECT_EQ(v.Queries.size(), 2);
    ASSERT_TRUE(v.Conexoes.contains(QString()));

    QObject lContexto;
    std::shared_ptr<TRelDocumento> lDocumento;
    int lPaginas = 0;
    TFim lFim;
    TTrd_GerarRelatorio w(r, &lContexto);
    w.FConexoes = v.Conexoes;
    w.FQueries = v.Queries;
    // Keeps a share of the document, so its pages can still be read once the run is over.
    w.FIniciar = [&](std::shared_ptr<TRelDocumento> d) { lDocumento = d; };
    w.FPagina = [&](int) { ++lPaginas; };
    Ouvir(w, lFim);
    w.start();
    // The end callback comes last, so the page count and the document are complete after this
    // wait.
    ASSERT_TRUE(TelasRelatorio::Esperar([&] { return lFim.Fim; }));
    EXPECT_EQ(lFim.Erro, QString());
    EXPECT_FALSE(lFim.Vazio);
    ASSERT_TRUE(lDocumento);
    EXPECT_EQ(lPaginas, lDocumento->QuantidadePaginas());
    // Everything is expected on the first page. The mask ',0.00' turns 10.5 into "10,50", with a
    // comma for decimals.
    const QString lTexto = lDocumento->TextoDaPagina(0);
    for (const char *s : {"Loja 1", "Loja 2", "Cliente Ana", "Cliente Bruno", "Cliente Carla", "Valor 10,50", "Valor 99,00"})
        EXPECT_TRUE(lTexto.contains(QString::fromUtf8(s))) << s << "\n" << lTexto.toStdString();
    // Each pipeline read its own copy of the shared query's rows.
    EXPECT_EQ(r.PipelinePorNome(QStringLiteral("D1"))->DataSet()->RecordCount(), 3);
    // Three is the whole query, not the one or two sales linked to the shop printed last.
    EXPECT_EQ(r.PipelinePorNome(QStringLiteral("D2"))->DataSet()->RecordCount(), 3);
    // The queries are the caller's again, on its transaction.
    EXPECT_EQ(qVendas.AbsTransaction(), t.get());
    EXPECT_EQ(qLojas.AbsTransaction(), t.get());
    // The run must also leave the caller's query closed, not open on rows it fetched.
    EXPECT_FALSE(qVendas.Active());
}

TEST_F(SegundoPlano, VazioEErroChegamAoContexto)
{
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="V" {
  pipeline nome="V" sql=<<FIM
select ID from VENDA_TESTE
FIM
  banda tipo=detalhe altura=5 {
    texto largura=50 altura=5 campo="ID"
  }
}
)zrl");
    // No sale is inserted in this test, so the first query runs and finds nothing: Vazio, no
    // error. The second names a table that does not exist: an error, and Vazio stays false.
    struct {
        const char *Sql;
        bool Vazio;
        const char *Erro;
    } const kCasos[] = {
        {"select ID from VENDA_TESTE", true, ""},
        {"select ID from TABELA_QUE_NAO_HA", false, "TABELA_QUE_NAO_HA"},
    };
    for (const auto &c : kCasos) {
        // Both cases use the same report with only its SQL replaced, so the second starts from a
        // report that has already run.
        r.PipelinePorNome(QStringLiteral("V"))->SetSQL(QString::fromLatin1(c.Sql));
        QObject lContexto;
        TFim lFim;
        TTrd_GerarRelatorio w(r, &lContexto);
        // The pipeline has SQL of its own and no query of the caller, so a connection is enough
        // and FQueries stays empty.
        w.FConexoes.insert(QString(), FBase->UltimaConexao());
        Ouvir(w, lFim);
        w.start();
        ASSERT_TRUE(TelasRelatorio::Esperar([&] { return lFim.Fim; })) << c.Sql;
        EXPECT_EQ(lFim.Vazio, c.Vazio) << c.Sql;
        // Only the table's name is looked for, since the rest of the message is worded by the
        // database.
        EXPECT_TRUE(QString::fromLatin1(c.Erro).isEmpty() ? lFim.Erro.isEmpty()
                                                           : lFim.Erro.contains(QLatin1String(c.Erro)))
            << c.Sql << ": " << lFim.Erro.toStdString();
    }
}

TEST_F(SegundoPlano, RegistroDoChamadorEUmRecordSetQueFicaNaTela)
{
    TRelatorio r;
    r.LoadFromBytes("zelnar-relatorio 1\nrelatorio pipeline=\"P\" {\n  pipeline nome=\"P\"\n}\n");
    TDataSet d;
    // A TDataSet set directly has no query that could move to the worker's connection, so the
    // report has to be refused.
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(&d);
    EXPECT_FALSE(TRel_Visualisador::CaminhoSegundoPlano(r));
    // Without a main pipeline there is nothing to load in the background either.
    TRelatorio s;
    EXPECT_FALSE(TRel_Visualisador::CaminhoSegundoPlano(s));
}
