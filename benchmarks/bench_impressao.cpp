// Text printing: a 100-item order through an 80-column layout into the
// dot-matrix model's job, and the tag insertion and ESC/POS translation of a
// 200-line receipt with 100 font changes; the invoice forms in bench_impressao_nota.cpp,
// the receipt layout in bench_impressao_mini.cpp.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

#include "BenchPrograma.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "bench_impressao.h"
#include "impressao/TDOZuPosPrinter.h"
#include "impressao/uPrinter.h"
#include "impressao/uT_DoZuPosPrinterModelPrinter.h"
#include "impressao/uTOtr_PrintLayOutPedido.h"

namespace {

// Seeds one database with an order and its 80-column layout, then times two text-printing paths:
// laying that order out, and turning tagged receipt text into ESC/POS bytes. BaseImpressao hands
// the same database to the invoice and receipt benchmarks, which add layouts 2 and 3 beside layout
// 1 through InserirItensLayout. Each loop does its setup first and reports just the measured
// stretch as manual time. After the run, main sets the measured times of all three sources against
// their budgets.
void Item(TAbsDataBase *b, int pSecao, int pLinha, int pColuna, int pTipo, const char *pCampo, int pTamanho,
          int pOpcao = 0)
{
    b->ExecuteSQL(nullptr,
                  QStringLiteral("insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, "
                                 "TAMANHO_MAXIMO, FONTE, OPCAO) values (gen_id(GEN_LAYOUT_ITEM, 1), 1, ?, 'S', ?, ?, ?, ?, ?, 1, ?)"),
                  {Variant(pSecao), Variant(pLinha), Variant(pColuna), Variant(pTipo), Variant(QString::fromLatin1(pCampo)),
                   Variant(pTamanho), Variant(pOpcao)});
}

int gItens = 0;

// The fixture goes first because the rows below refer to company 21, customer 31, order type 1 and
// products 101 to 103, which are not inserted here. The order's header is written before its
// items, payment and layout for the same reason.
void PrepararBase(TAbsDataBase *b)
{
    CarregarFixtureImpostos(b);
    // bench_impressao_mini.cpp repeats this call with the same two arguments to learn how many
    // items order 1 has, so the two must change together.
    gItens = ZelnarBench::Tamanho(100, 10);
    b->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, "
                                          "DATA_EMISSAO, STATUS, TOTAL_PRODUTO, TOTAL_PEDIDO) values (1, 21, 31, 1, '1', "
                                          "current_date, 0, 1000, 1000)"));
    // Products rotate through three ids: item 1 gets 102, item 2 gets 103, item 3 gets 101. At 100
    // items of 1 x 10 the sum is 1000, the total in the order's header and in its payment.
    b->ExecuteSQL(nullptr, QStringLiteral("execute block (N integer = ?) as declare i integer = 1; begin\n"
                                          "  while (i <= N) do begin\n"
                                          "    insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                          "VALOR_UNITARIO) values (:i, 1, :i, 101 + mod(:i, 3), 1, 10);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "end"),
                  {Variant(gItens)});
    b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (1, 'Dinheiro', 1)"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, TIPO_PAGAMENTO, "
                                          "ENTRADA_SAIDA, VALOR) values (1, 1, 1, 1, 0, 1000)"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO, QUANT_LINHAS, QUANT_COLUNAS, FONTE, ORDEM) "
                                          "values (1, 'PEDIDO', 1, 66, 80, 1, 0)"));
    Item(b, 0, 1, 1, 0, "PEDIDO", 10);
    Item(b, 0, 1, 20, 1, "NRO_PEDIDO", 10);
    Item(b, 0, 2, 1, 1, "CAD_RAZAO_SOCIAL", 40);
    Item(b, 0, 2, 50, 4, "", 10);
    Item(b, 7, 1, 1, 0, "CODIGO DESCRICAO", 40);
    Item(b, 2, 1, 1, 1, "PRODUTO_CODIGO", 6);
    Item(b, 2, 1, 8, 1, "PRODUTO_DESCRICAO", 30);
    Item(b, 2, 1, 40, 1, "ITEM_QUANTIDADE", 8, 3);
    // Columns count from 1, so this field of 12 starting at 66 ends at 77, inside the layout's 80
    // columns.
    Item(b, 2, 1, 66, 1, "ITEM_VALOR_TOTAL_BRUTO", 12, 3);
    Item(b, 8, 1, 1, 1, "PAGAMENTO_DESCRICAO", 30);
    Item(b, 8, 1, 60, 1, "PAGAMENTO_VALOR", 12, 3);
    Item(b, 6, 1, 1, 0, "OBRIGADO", 20);
}

}  // namespace

// Each row is one insert, with its id drawn from the generator Item also uses, so ids do not clash
// between layouts. The callers insert the LAYOUT row first. pQuantidade must be the true length of
// pLinhas, as nothing else bounds the read; zero inserts nothing.
void InserirItensLayout(TAbsDataBase *b, int pLayOut, const TLinhaLayoutBench *pLinhas, int pQuantidade)
{
    for (int i = 0; i < pQuantidade; ++i) {
        const TLinhaLayoutBench &l = pLinhas[i];
        b->ExecuteSQL(nullptr,
                      QStringLiteral("insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, CAMPO, "
                                     "TAMANHO_MAXIMO, FONTE, OPCAO) values (gen_id(GEN_LAYOUT_ITEM, 1), ?, ?, 'S', ?, ?, ?, ?, ?, 1, ?)"),
                      {Variant(pLayOut), Variant(l.Secao), Variant(l.Linha), Variant(l.Coluna), Variant(l.Tipo),
                       Variant(QString::fromLatin1(l.Campo)), Variant(l.Tamanho), Variant(l.Opcao)});
    }
}

// Kept outside the unnamed namespace so the other two sources can link to it. They build on the
// company, customer and order that PrepararBase leaves behind.
TAbsDataBase *BaseImpressao()
{
    return BenchPrograma::Base(QStringLiteral("impressao.fdb"), PrepararBase);
}

namespace {

TAbsDataBase *Base()
{
    return BaseImpressao();
}

void BM_LayoutPedido100Itens(benchmark::State &state)
{
    // Called for its effect: the database is ready before the loop, so seeding it stays out of the
    // measured time.
    Base();
    for (auto _ : state) {
        TOtr_PrintLayOutPedido l(nullptr, false);
        // The preview no one answers: the whole job is laid out, nothing is sent.
        l.SetPreview(true);
        l.SetRecalcular(false);
        l.SetImpressora(QStringLiteral("bench"));
        l.SetLayOut(1);
        l.SetPedido(1);
        // The clock starts after the object is built and configured, so the figure covers Imprimir
        // alone.
        QElapsedTimer t;
        t.start();
        l.Imprimir();
        // Manual time is given in seconds: 4,500,000 ns becomes 0.0045 and is shown as 4.5 ms.
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}
ZELNAR_BENCHMARK(BM_LayoutPedido100Itens)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_EscPosRecibo200Linhas(benchmark::State &state)
{
    const int lLinhas = ZelnarBench::Tamanho(200, 20);
    for (auto _ : state) {
        // The cast reaches the concrete model, whose TextoComTags feeds the translator below. The
        // object belongs to this loop, which deletes it at the end of each pass.
        auto *p = dynamic_cast<T_DoZuPosPrinterModelPrinter *>(
            T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_DoZuPosPrinter, false));
        p->SetTamanhoQteColunas(48);
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= lLinhas; ++i) {
            p->Imp(i, 1, QStringLiteral("%1 PRODUTO DE TESTE COM ACENTUAÇÃO").arg(i, 3, 10, QLatin1Char('0')));
            // Even lines get a second field in another font, which gives 100 font changes over 200
            // lines.
            if (i % 2 == 0)
                p->ImpF(i, 30, QStringLiteral("R$ 12,34"), Fonte(TGenericoTipoFonte::dozu_grande), 8);
        }
        // Still on the clock: the time covers the printing calls, the tagged text and its
        // translation.
        TDOZuPosPrinter c;
        c.SetModelo(TDOZuPosPrinterModelo::ppEscPosEpson);
        c.SetPaginaCodigo(TDOZuPosPaginaCodigo::pc1252);
        const QByteArray r = c.Traduzir(p->TextoComTags());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        delete p;
        // At least 40 bytes a line are expected, 8,000 for 200 lines, so an empty or cut result is
        // reported as an error and not as a fast run.
        if (r.size() < lLinhas * 40)
            state.SkipWithError("the receipt was not translated");
    }
}
ZELNAR_BENCHMARK(BM_EscPosRecibo200Linhas)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication lApp(argc, argv);
    InicializarZelnarCore();
    // The lambda looks times up by benchmark name, including two registered in the other sources.
    // The names are plain strings the compiler does not check, so renaming a benchmark means
    // changing its string here. Each budget also stands twice, in the figure's name and as the
    // number after it.
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        ZelnarBench::FiguraNoOrcamento("layout_pedido_100_itens", T("BM_LayoutPedido100Itens"), "ms", 2,
                                       "layout_pedido_100_itens_of_budget_150ms", 150);
        ZelnarBench::FiguraNoOrcamento("escpos_recibo_200_linhas", T("BM_EscPosRecibo200Linhas"), "ms", 2,
                                       "escpos_recibo_200_linhas_of_budget_10ms", 10);
        ZelnarBench::FiguraNoOrcamento("layout_nota_50", T("BM_LayoutNota50"), "ms", 2, "layout_nota_50_of_budget_1500ms",
                                       1500);
        ZelnarBench::FiguraNoOrcamento("layout_mini_100_itens", T("BM_LayoutMini100Itens"), "ms", 2,
                                       "layout_mini_100_itens_of_budget_150ms", 150);
    });
}
