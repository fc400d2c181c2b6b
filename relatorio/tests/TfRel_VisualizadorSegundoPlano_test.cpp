/*
 * Drives previews through two entry points: a report whose query belongs to a module, and a layout
 * stored in the database and run by its ID. The call that opens a window returns while the load is
 * still running, so each test that reads a result first waits for FCanClose and only then looks at
 * the label, pages, status bar or alerts. The fixture supplies the sales and the stored layout,
 * and collects completion alerts through a service hook. Windows are closed and their deferred
 * deletion forced, so the next case starts with none open.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "BaseRelatorio.h"
#include "LayoutsTeste.h"
#include "TelasRelatorio.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/forms/RegistrarFormulariosRelatorio.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelDocumento.h"

using namespace TelasRelatorio;

// Previews whose data load on a worker: the window waits, refuses to close,
// then shows the pages, the empty message or the error; the runner of stored
// layouts does the same with its own texts.

namespace {

// One call of the RelatorioGerado service, its three strings kept in the order they arrived.
struct TAlerta {
    QString Assunto, Mensagem, Meta;
};

// The sales are chosen by date: two fall in March and one in April, so a run limited to March must
// lose Carla and her 99.
class PreviewSegundoPlano : public BaseTelasRelatorio {
protected:
    void SetUp() override
    {
        BaseTelasRelatorio::SetUp();
        // A failed ASSERT inside the base set-up only leaves that function, so without this check
        // the inserts below would run on a base that was not prepared.
        if (HasFatalFailure())
            return;
        // The hook is shared by the whole program and captures this fixture, so TearDown has to
        // clear it before the fixture is destroyed.
        TRel_Visualisador::Servicos().RelatorioGerado = [this](const QString &a, const QString &m, const QString &d) {
            Alertas.append({a, m, d});
        };
        Venda(1, QStringLiteral("Ana"), 1, 10.5, "01/03/2026");
        // The apostrophe in the name has to survive both the insert and the printing; the first
        // test looks for it in the page text.
        Venda(2, QStringLiteral("Bruno O'Neil"), 1, 20, "15/03/2026");
        Venda(3, QStringLiteral("Carla"), 2, 99, "02/04/2026");
        Layout(10, QStringLiteral("Vendas por periodo"), LayoutsTeste::VendasPorPeriodo());
    }
    void TearDown() override
    {
        TRel_Visualisador::Servicos().RelatorioGerado = {};
        BaseTelasRelatorio::TearDown();
    }
    // Finds the label by its object name and uses it without a null check, so it must be called
    // only with a window that has Lbl_Aguarde.
    static QString Mensagem(TfRel_Visualizador *w) { return w->findChild<QLabel *>(QStringLiteral("Lbl_Aguarde"))->text(); }
    QList<TAlerta> Alertas;
};

// A module of a sales listing on a query of the screen's connection, closed: the background road.
class TModuloVendas : public TComponent {
public:
    // Transacao is declared before Query because members are built in declaration order and Query
    // receives the address of the transaction; on destruction the query goes first.
    TModuloVendas(TAbsDataBase *pBase, const QString &pSQL) : TComponent(nullptr), Transacao(pBase), Query(&Transacao)
    {
        // The layout is changed as text before loading: an empty mestre attribute is put in front
        // of the sql block. The stored constant itself stays as it was.
        Relatorio.LoadFromBytes(QByteArray(LayoutsTeste::VendasPorPeriodo()).replace("sql=<<FIM", "mestre=\"\" sql=<<FIM"));
        TRelPipeline *p = Relatorio.PipelinePorNome(QStringLiteral("V"));
        // The pipeline gives up the SQL from the layout before it receives the module's query, so
        // the rows come from pSQL and no period parameters are needed.
        p->SetSQL(QString());
        Query.SQL().SetText(pSQL);
        p->SetQuery(&Query);
    }
    TAbsTransaction Transacao;
    TAbsQuery Query;
    TRelatorio Relatorio;
};

}  // namespace

// Follows one run from opening to destruction. The checks made before Esperar depend on the load
// still being unfinished, so nothing that waits may be placed above them.
TEST_F(PreviewSegundoPlano, EsperaRecusandoFecharEDepoisMostraAsPaginas)
{
    auto *m = new TModuloVendas(TBaseDadosPadrao::BD(), QStringLiteral("select ID, CLIENTE, VALOR from VENDA_TESTE order by ID"));
    TRel_Visualisador::SetReportForm(m->Relatorio, m, QStringLiteral("Relatório de Vendas"));
    const auto l = Janelas<TfRel_Visualizador>();
    ASSERT_EQ(l.size(), 1);
    TfRel_Visualizador *w = l.first();
    // Loading: the waiting label, no toolbar, and no closing, by Esc or otherwise.
    EXPECT_TRUE(w->FTaskQuery != nullptr);
    EXPECT_FALSE(w->pnlPreviewBar->isVisible());
    EXPECT_EQ(Mensagem(w), QStringLiteral("Gerando relatório por favor aguarde"));
    // Both roads out are tried while the data load, and the window must survive each of them.
    w->Close();
    Tecla(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    // From here on the pages exist; reading the document before FCanClose turns true would race
    // with the load.
    ASSERT_TRUE(Esperar([&] { return w->FCanClose; }));
    EXPECT_FALSE(w->FReportEmpty);
    EXPECT_TRUE(w->pnlPreviewBar->isVisible());
    EXPECT_TRUE(w->spbPreviewPrint->isEnabled());
    const QString t = w->ppViewer->Documento()->TextoDaPagina(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Bruno O'Neil"))) << t.toStdString();
    // All three sales are in this query, which has no period: 10.50 + 20 + 99 = 129.50, printed
    // with a decimal comma.
    EXPECT_TRUE(t.contains(QStringLiteral("Total: 129,50")));
    // The status of a background report has no compatibility note; a quick run raises no alert.
    EXPECT_FALSE(w->pnlStatusBar->Caption().contains(QStringLiteral("Compatibilidade")))
        << w->pnlStatusBar->Caption().toStdString();
    EXPECT_TRUE(Alertas.isEmpty());
    // The query is the module's again, on its own transaction.
    EXPECT_EQ(m->Query.AbsTransaction(), &m->Transacao);
    w->Close();
    // A window set for deferred deletion dies only when that event is delivered; sending it here
    // makes the count of open windows exact. The module's query is checked before this point,
    // while the module is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Janelas<TfRel_Visualizador>().isEmpty());
}

// The three endings of a load, one after the other in the same fixture. Each pass closes its own
// window, which is why the first window found is the one just opened.
TEST_F(PreviewSegundoPlano, VazioErroEAlertaDeQuemDemorou)
{
    struct {
        const char *Nome;
        const char *SQL;
        bool Demorou;
        const char *Mensagem;  // the label; empty when the pages show
        bool Alerta;
    } const kCasos[] = {
        {"vazio", "select ID, CLIENTE, VALOR from VENDA_TESTE where ID < 0", false,
         "O relatório nao retornou nenhuma informacao com os filtros selecionados.", false},
        {"erro", "select ID, CLIENTE, VALOR from NAO_EXISTE", false, "O relatório gerou o seguinte erro:", false},
        {"mais_de_tres_minutos", "select ID, CLIENTE, VALOR from VENDA_TESTE", true, "", true},
    };
    for (const auto &c : kCasos) {
        // The list belongs to the fixture and outlives a pass, so an alert from an earlier case
        // would spoil the count below.
        Alertas.clear();
        auto *m = new TModuloVendas(TBaseDadosPadrao::BD(), QString::fromLatin1(c.SQL));
        TRel_Visualisador::SetReportForm(m->Relatorio, m, QStringLiteral("Vendas"));
        // value(0) returns a null pointer for an empty list, so a window that did not open is
        // reported by the assertion instead of being read out of range.
        TfRel_Visualizador *w = Janelas<TfRel_Visualizador>().value(0);
        ASSERT_NE(w, nullptr) << c.Nome;
        // FInicio counts in days: 4.0 / (24 * 60) is about 0.00278, or four minutes. Moving the
        // start back before the wait makes a quick run count as longer than three minutes.
        if (c.Demorou)
            w->FInicio -= 4.0 / (24 * 60);
        ASSERT_TRUE(Esperar([&] { return w->FCanClose; })) << c.Nome;
        // An empty expected message marks the case that shows pages, and its label is not checked.
        if (*c.Mensagem) {
            // Only the beginning is compared, because in the error case the text of the database
            // error may follow it.
            EXPECT_TRUE(Mensagem(w).startsWith(QString::fromUtf8(c.Mensagem))) << c.Nome << ": " << Mensagem(w).toStdString();
            EXPECT_FALSE(w->pnlPreviewBar->isVisible()) << c.Nome;
        }
        if (QByteArray(c.Nome) == "vazio")
            EXPECT_EQ(w->pnlStatusBar->Caption(), QStringLiteral("Concluido em Segundo Plano"));
        // Stops the test when the count is wrong, so that Alertas[0] below is never read from an
        // empty list.
        ASSERT_EQ(Alertas.size(), c.Alerta ? 1 : 0) << c.Nome;
        if (c.Alerta) {
            EXPECT_EQ(Alertas[0].Assunto, QStringLiteral("Relatórios Concluído"));
            // The number is #1 although this is the third report with the title: the earlier
            // windows have closed and given their number back.
            EXPECT_EQ(Alertas[0].Mensagem, QStringLiteral("Relatorio Relatório: Vendas #1 gerado com sucesso."));
            EXPECT_EQ(Alertas[0].Meta, QStringLiteral("{\"relatorio\" : \"Relatório: Vendas #1\"}"));
        }
        w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(Janelas<TfRel_Visualizador>().isEmpty()) << c.Nome;
    }
}

// The run is limited to March by its parameters and has a preparation step that adds a row. The
// row must be in the result, which shows that the step ran before the layout's query read the
// table.
TEST_F(PreviewSegundoPlano, ExecutorMostraOLayoutGuardadoComSeusTextos)
{
    // Names and values are parallel lists: the first name takes the first value, and so on.
    TfRel_VisualizadorDinamicoBackground *w = TRel_VisualizadorDinamicoBackground::SetReportForm(
        10, {QStringLiteral("DATA_INI"), QStringLiteral("DATA_FIM"), QStringLiteral("ATIVO")},
        {Variant("01/03/2026"), Variant("31/03/2026"), Variant("S")}, QStringLiteral("Vendas por periodo"),
        [](TAbsTransaction *t) {
            // The insert uses the transaction handed to the callback instead of opening one of its
            // own.
            TAbsQuery q(t);
            q.SQL().SetText(QStringLiteral("insert into VENDA_TESTE values (4, 'Dora', 1, 0.5, '2026-03-20')"));
            q.ExecSQL();
        });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), QStringLiteral("Relatório: Vendas por periodo #1"));
    EXPECT_EQ(w->FRelatorioName, QStringLiteral("Vendas por periodo"));
    EXPECT_FALSE(w->FCanClose);
    // Moved back four minutes as well, since the alert checked below is raised only for a long
    // run.
    w->FInicio -= 4.0 / (24 * 60);
    ASSERT_TRUE(Esperar([&] { return w->FCanClose; }));
    const QString t = w->ppViewer->Documento()->TextoDaPagina(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Dora"))) << t.toStdString();
    // 10.50 from Ana, 20 from Bruno and the 0.50 just inserted for Dora make 31.00; Carla's sale
    // is in April and stays out.
    EXPECT_TRUE(t.contains(QStringLiteral("Total: 31,00"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Carla")));
    EXPECT_FALSE(w->pnlStatusBar->Caption().contains(QStringLiteral("Compatibilidade")));
    ASSERT_EQ(Alertas.size(), 1);
    // These texts differ from those of a module's report: the subject is in the singular and the
    // message ends with an exclamation mark, so the two roads cannot share one expected string.
    EXPECT_EQ(Alertas[0].Assunto, QStringLiteral("Relatório Concluído"));
    EXPECT_EQ(Alertas[0].Mensagem, QStringLiteral("Relatorio Relatório: Vendas por periodo #1 gerado com sucesso!"));
    // A second run of the same report is #2.
    TfRel_VisualizadorDinamicoBackground *b =
        TRel_VisualizadorDinamicoBackground::SetReportForm(10, {}, {}, QStringLiteral("Vendas por periodo"));
    // The first window is still open and holds #1.
    EXPECT_EQ(b->Caption(), QStringLiteral("Relatório: Vendas por periodo #2"));
    // Lets the second load finish before the fixture is taken down.
    ASSERT_TRUE(Esperar([&] { return b->FCanClose; }));
}

// A layout that cannot start fails twice over: the caller gets an exception and the window stays
// open with the reason. The cases are an unsupported layout version, an unknown ID and a parameter
// name that is refused.
TEST_F(PreviewSegundoPlano, ExecutorComLayoutQueNaoAbreDizPorQueEFecha)
{
    Layout(30, QStringLiteral("Nova"), "zelnar-relatorio 9\nrelatorio {\n}\n");
    struct {
        int Id;
        QStringList Nomes;
        const char *Mensagem;
    } const kCasos[] = {
        {30, {}, "está na versão 9"},
        {99, {}, "Relatorio não encontrado"},
        {10, {QStringLiteral("FILIAL")}, "FILIAL"},
    };
    for (const auto &c : kCasos) {
        // Stays empty when nothing is thrown, and then the contains check fails, so a missing
        // exception is noticed too.
        QString lErro;
        try {
            // The value list is built to the length of the name list, none or one, so the failure
            // comes from the layout or the name and not from lists of unequal length.
            TRel_VisualizadorDinamicoBackground::SetReportForm(c.Id, c.Nomes,
                                                              c.Nomes.isEmpty() ? std::vector<Variant>{}
                                                                                : std::vector<Variant>{Variant(1)},
                                                              QStringLiteral("Falha"));
        } catch (const Exception &e) {
            lErro = e.Message();
        }
        EXPECT_TRUE(lErro.contains(QString::fromUtf8(c.Mensagem))) << c.Id << ": " << lErro.toStdString();
        auto l = Janelas<TfRel_VisualizadorDinamicoBackground>();
        ASSERT_EQ(l.size(), 1);
        // Nothing is loading after the failure, so this window must accept being closed, unlike
        // one that is waiting for its data.
        EXPECT_TRUE(l[0]->FCanClose);
        EXPECT_TRUE(Mensagem(l[0]).startsWith(QStringLiteral("Erro ao abrir relatório :"))) << Mensagem(l[0]).toStdString();
        l[0]->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(Janelas<TfRel_VisualizadorDinamicoBackground>().isEmpty());
    }
}
