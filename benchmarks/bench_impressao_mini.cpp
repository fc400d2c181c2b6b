// A 100-item order (the text-printing benchmarks' order 1) through a 48-column
// receipt layout into the ESC/POS model's page.
#include <QElapsedTimer>

#include "TAbsDataBase.h"
#include "ZelnarBench.h"
#include "bench_impressao.h"
#include "impressao/TPortaPreviewImpressao.h"
#include "impressao/uTOtr_PrintLayOutMiniImpr.h"

namespace {

// Adds a 48-column receipt layout, number 3, to the shared printing database and times laying
// order 1 out through it. A preview callback receives the finished text, notes its length and
// returns false; the loop then uses that length to tell a real receipt from an empty one. The item
// count kept here serves that check.
int gItensRecibo = 0;

void PrepararRecibo(TAbsDataBase *b)
{
    // The items bench_impressao.cpp gave order 1.
    gItensRecibo = ZelnarBench::Tamanho(100, 10);
    b->ExecuteSQL(nullptr, QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO, QUANT_LINHAS, QUANT_COLUNAS, FONTE, ORDEM) "
                                          "values (3, 'CUPOM', 2, 0, 48, 1, 0)"));
    const TLinhaLayoutBench kLinhas[] = {
        {0, 1, 1, 1, "EMP_RAZAO_SOCIAL", 48, 12},     {0, 2, 1, 0, "PEDIDO:", 7, 0},
        {0, 2, 9, 1, "NRO_PEDIDO", 10, 0},             {0, 2, 30, 4, "", 10, 0},
        {7, 1, 1, 0, "CODIGO DESCRICAO", 48, 0},       {2, 1, 1, 1, "PRODUTO_CODIGO", 6, 0},
        {2, 1, 8, 1, "PRODUTO_DESCRICAO", 41, 0},      {2, 2, 1, 1, "ITEM_QUANTIDADE", 10, 4},
        {2, 2, 14, 1, "PRODUTO_VALOR_UNITARIO", 12, 3}, {2, 2, 35, 1, "ITEM_VALOR_TOTAL_BRUTO", 14, 3},
        {15, 1, 1, 2, "", 49, 0},                       {8, 1, 1, 1, "PAGAMENTO_DESCRICAO", 30, 0},
        {8, 1, 35, 1, "PAGAMENTO_VALOR", 14, 3},       {12, 1, 1, 1, "CAD_RAZAO_SOCIAL", 48, 0},
        {5, 1, 1, 0, "OBRIGADO PELA PREFERENCIA", 48, 12},
    };
    InserirItensLayout(b, 3, kLinhas, int(sizeof(kLinhas) / sizeof(kLinhas[0])));
}

void BM_LayoutMini100Itens(benchmark::State &state)
{
    // The benchmark library may call this function several times while settling its iteration
    // count. The static runs the preparation on the first call, as a second one would insert
    // layout 3 again.
    static const bool lPronta = [] {
        PrepararRecibo(BaseImpressao());
        return true;
    }();
    (void)lPronta;
    // Written by the callback during Imprimir and read after it. For 100 items the check asks for
    // at least 2 x 48 x 100 = 9,600 characters.
    qsizetype lTamanho = 0;
    // The preview no one answers: the receipt is laid out whole, nothing is sent.
    TPortaPreviewImpressao::SetPreviewBobina([&lTamanho](const QString &pTexto, bool, QString &) {
        lTamanho = pTexto.size();
        return false;
    });
    for (auto _ : state) {
        TOtr_PrintLayOutMiniImpr l(nullptr, true);
        l.SetPreview(true);
        l.SetSetup(false);
        l.SetRecalcular(false);
        l.SetImpressora(QStringLiteral("bench"));
        l.SetLayOut(3);
        l.SetPedido(1);
        QElapsedTimer t;
        t.start();
        l.Imprimir();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        // Two 48-column lines an item at least.
        if (gItensRecibo == 0 || lTamanho < 2 * 48 * gItensRecibo)
            state.SkipWithError("the receipt was not laid out");
    }
    // The callback holds a reference to the local lTamanho, so it has to be replaced before this
    // function returns.
    TPortaPreviewImpressao::SetPreviewBobina({});
}
ZELNAR_BENCHMARK(BM_LayoutMini100Itens)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
