/*
 * Checks that a report can be generated on a worker thread while the GUI thread draws its pages,
 * and that a run can be cancelled midway or before it starts. In the threaded tests the document
 * is taken from the generator first and given its page callback, and only then does the worker
 * call Gerar(). The callback posts work to the GUI thread, whose events Esperar() keeps processing
 * until the document is concluded. The worker is joined before the results are compared.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <atomic>
#include <thread>

#include "RelatorioTeste.h"
#include "reports/TRelGerador.h"
#include "reports/TRelPintor.h"
#include "reports/TRelatorio.h"

using RelatorioTeste::Tabela;

namespace {

const char *kLayout = R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  grupo nome="G" quebra="G" {
    banda tipo=cabecalho-grupo altura=8 {
      forma largura=190 altura=7 espessura=0 preenchimento=#e8eef8
      texto x=2 y=1 largura=100 altura=5 expressao="'Grupo ' + G" negrito=sim
    }
    banda tipo=rodape-grupo altura=6 {
      texto x=90 largura=100 altura=5 expressao="'Soma ' + FORMATAR(',0.00', SOMA(V))" alinhamento=direita
    }
  }
  banda tipo=detalhe altura=5 fundo-alternado=#f4f4f4 {
    texto x=2 largura=20 altura=5 campo="N"
    texto x=30 largura=60 altura=5 expressao="'Linha ' + N + ' do grupo ' + G"
    texto x=150 largura=40 altura=5 campo="V" formato=",0.00" alinhamento=direita
    codigo-barras x=100 y=0.5 largura=45 altura=4 expressao="'N' + N"
  }
  banda tipo=rodape-pagina altura=6 {
    texto x=100 largura=90 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
}
)zrl";

std::unique_ptr<TAbsMemDataSet> Dados(int pLinhas)
{
    std::vector<std::vector<Variant>> lLinhas;
    // Integer division forms the groups: rows 1 to 36 fall in G0, rows 37 to 73 in G1. Equal keys
    // stay adjacent, so no group opens twice.
    for (int i = 1; i <= pLinhas; ++i)
        lLinhas.push_back({Variant(i), Variant(QStringLiteral("G%1").arg(i / 37)), Variant(Currency(i * 3.5))});
    return Tabela({{"N", ftInteger}, {"G", ftString, 10}, {"V", ftBCD, 2}}, lLinhas);
}

// Fonte is an index into the page's own font list, so two runs match only if they registered their
// fonts in the same order.
bool MesmoComando(const TRelComando &a, const TRelComando &b)
{
    return a.Tipo == b.Tipo && a.Ret == b.Ret && a.Origem == b.Origem && a.Conteudo == b.Conteudo && a.Fonte == b.Fonte &&
           a.Cor == b.Cor && a.Fundo == b.Fundo && a.Indice == b.Indice && a.Recortar == b.Recortar;
}

// Processes the GUI thread's events until pFeito or 30 s.
template <class F>
void Esperar(F pFeito)
{
    QElapsedTimer t;
    t.start();
    // The loop also ends at the time limit without reporting it, so callers must check the outcome
    // themselves.
    while (!pFeito() && t.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

// Data and layout run on a worker; each page is drawn on the GUI thread as soon
// as it is published. The pages equal those of a run on one thread.
TEST(TRelGeradorThread, GeraNaThreadEDesenhaNaGuiComOMesmoResultado)
{
    auto t1 = Dados(600);
    TRelatorio r1;
    r1.LoadFromBytes(kLayout);
    r1.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t1.get());
    TRelGerador g1(r1);
    const auto lReferencia = g1.Gerar();
    // The detail rows alone need 600 * 5 = 3000 mm, against 297 - 20 - 6 = 271 mm a page, so
    // several pages are published while the worker is still running.
    ASSERT_GT(lReferencia->QuantidadePaginas(), 5);

    auto t2 = Dados(600);
    TRelatorio r2;
    r2.LoadFromBytes(kLayout);
    r2.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t2.get());
    TRelGerador g2(r2);
    const auto lDoc = g2.Documento();
    std::map<int, QImage> lDesenhadas;
    const Qt::HANDLE lGui = QThread::currentThreadId();
    std::atomic<bool> lNaGui{true};
    // Set before the worker starts, so that no page is published without it. It runs during
    // generation and only queues the drawing. The page number is captured by value because the
    // queued call runs after this callback has returned.
    lDoc->AoPublicarPagina = [&](int pPagina) {
        QMetaObject::invokeMethod(
            qApp,
            [&, pPagina] {
                lNaGui = lNaGui && QThread::currentThreadId() == lGui;
                lDesenhadas[pPagina] = TRelPintor::Imagem(*lDoc, pPagina, 40);
            },
            Qt::QueuedConnection);
    };
    std::thread lTrabalho([&] { g2.Gerar(); });
    // A concluded document is not enough: draws of the last pages may still be queued, so the map
    // must also have reached the page count.
    Esperar([&] { return lDoc->Concluido() && int(lDesenhadas.size()) == lDoc->QuantidadePaginas(); });
    lTrabalho.join();

    ASSERT_EQ(lDoc->QuantidadePaginas(), lReferencia->QuantidadePaginas());
    EXPECT_EQ(int(lDesenhadas.size()), lDoc->QuantidadePaginas());
    EXPECT_TRUE(lNaGui);
    for (int p = 0; p < lDoc->QuantidadePaginas(); ++p) {
        const auto a = lReferencia->Pagina(p);
        const auto b = lDoc->Pagina(p);
        ASSERT_EQ(a->Comandos.size(), b->Comandos.size()) << p;
        for (size_t i = 0; i < a->Comandos.size(); ++i)
            ASSERT_TRUE(MesmoComando(a->Comandos[i], b->Comandos[i])) << "página " << p << " comando " << i;
        // Drawn again now that the count is known: the same pixels as the one-thread run.
        EXPECT_EQ(TRelPintor::Imagem(*lDoc, p, 40), TRelPintor::Imagem(*lReferencia, p, 40)) << p;
    }
}

// The viewer cancels when page 3 arrives: generation stops within a page of that.
TEST(TRelGeradorThread, CancelarParaDentroDeUmaPagina)
{
    auto t = Dados(20000);
    TRelatorio r;
    r.LoadFromBytes(kLayout);
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    TRelGerador g(r);
    const auto lDoc = g.Documento();
    // Stays at -1 if the queued cancel never runs, which the check for at least 3 pages then
    // catches.
    std::atomic<int> lPaginasNoCancelamento{-1};
    lDoc->AoPublicarPagina = [&](int pPagina) {
        if (pPagina == 2)
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    lPaginasNoCancelamento = lDoc->QuantidadePaginas();
                    g.Cancelar();
                },
                Qt::QueuedConnection);
    };
    std::thread lTrabalho([&] { g.Gerar(); });
    Esperar([&] { return lDoc->Concluido(); });
    lTrabalho.join();
    EXPECT_TRUE(lDoc->Cancelado());
    ASSERT_GE(lPaginasNoCancelamento.load(), 3);
    // The page being laid out when the cancel arrives may still be published, hence one more than
    // the count read just before it.
    EXPECT_LE(lDoc->QuantidadePaginas(), lPaginasNoCancelamento.load() + 1);
    // Pages published before the cancel are whole.
    EXPECT_TRUE(lDoc->TextoDaPagina(0).contains(QStringLiteral("Página 1 de")));
    // The record set is handed back to its owner: cursor restored, controls on.
    EXPECT_FALSE(t->ControlsDisabled());
    EXPECT_EQ(t->RecNo(), 1);
}

TEST(TRelGeradorThread, CancelarAntesDeComecarNaoGeraPaginas)
{
    auto t = Dados(50);
    TRelatorio r;
    r.LoadFromBytes(kLayout);
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    TRelGerador g(r);
    // The request made before the run is not cleared by Gerar(): the document ends both cancelled
    // and concluded, without a page.
    g.Cancelar();
    const auto d = g.Gerar();
    EXPECT_TRUE(d->Cancelado());
    EXPECT_TRUE(d->Concluido());
    EXPECT_EQ(d->QuantidadePaginas(), 0);
}

}  // namespace
