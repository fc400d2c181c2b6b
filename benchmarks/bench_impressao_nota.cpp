// 50 invoices of 30 product items each through a 66-line pre-printed form
// layout into one dot-matrix job.
#include <QElapsedTimer>

#include "TAbsDataBase.h"
#include "ZelnarBench.h"
#include "bench_impressao.h"
#include "impressao/uTOtr_PrintLayOutNotaFiscal.h"

namespace {

// Writes a batch of invoices and a 66-line form layout, number 2, into the shared printing
// database, then times laying the whole batch out as one job. The count kept here is set during
// preparation and tells the loop which ids to queue, from 1001 upward. Preparation has to come
// first, since with a count of zero nothing would be queued.
int gNotas = 0;

void PrepararNotas(TAbsDataBase *b)
{
    gNotas = ZelnarBench::Tamanho(50, 5);
    const int lItens = ZelnarBench::Tamanho(30, 5);
    b->ExecuteSQL(nullptr, QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_QTDE_ITEM, "
                                          "NOTA_FISCAL_QTDE_SERVICO) values (21, 30, 0) matching (FK_EMPRESA)"));
    // Invoice k gets id 1000 + k and its items k * 1000 + i: invoice 2 is 1002, with items 2001 to
    // 2030. Item ids stay distinct while an invoice has fewer than 1,000 items.
    b->ExecuteSQL(nullptr, QStringLiteral("execute block (NOTAS integer = ?, ITENS integer = ?) as declare k integer = 1; declare i integer; begin\n"
                                          "  while (k <= NOTAS) do begin\n"
                                          "    insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_CFOP, NRO_NOTA, "
                                          "STATUS, MODELO_DOC_FISCAL) values (1000 + :k, 21, 31, 1, 1, :k, 1, 0);\n"
                                          "    i = 1;\n"
                                          "    while (i <= ITENS) do begin\n"
                                          "      insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, TIPO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                          "VALOR_UNITARIO, FK_CFOP) values (:k * 1000 + :i, 1000 + :k, 0, :i, 101 + mod(:i, 3), 1, 10, 1);\n"
                                          "      i = i + 1;\n"
                                          "    end\n"
                                          "    k = k + 1;\n"
                                          "  end\n"
                                          "end"),
                  {Variant(gNotas), Variant(lItens)});
    b->ExecuteSQL(nullptr, QStringLiteral("insert into LAYOUT (ID, DESCRICAO, TIPO, QUANT_LINHAS, QUANT_COLUNAS, FONTE, ORDEM) "
                                          "values (2, 'NOTA', 0, 66, 80, 1, 0)"));
    const TLinhaLayoutBench kLinhas[] = {
        {0, 2, 60, 1, "NRO_NOTA", 6, 0},          {0, 4, 1, 1, "CAD_RAZAO_SOCIAL", 40, 0},
        {0, 4, 50, 1, "CAD_CNPJ_CPF", 18, 0},     {0, 5, 1, 1, "CAD_ENDERECO", 40, 0},
        {0, 6, 1, 1, "CFOP_TODOS", 20, 0},        {0, 6, 30, 1, "NATUREZA_OPERACAO", 30, 0},
        {2, 10, 1, 1, "ITEM_FK_PRODUTO", 6, 0},   {2, 10, 8, 1, "PRODUTO_DESCRICAO", 30, 0},
        {2, 10, 40, 1, "ITEM_QUANTIDADE", 8, 3},  {2, 10, 50, 1, "ITEM_VALOR_UNITARIO", 10, 3},
        {2, 10, 66, 1, "ITEM_VALOR_TOTAL_BRUTO", 12, 3}, {3, 45, 50, 1, "TOTAL_PRODUTO", 12, 3},
        {3, 46, 50, 1, "TOTAL_NOTA", 12, 3},      {4, 47, 1, 1, "TRANS_RAZAO_SOCIAL", 30, 0},
        {5, 60, 1, 4, "", 10, 0},
    };
    InserirItensLayout(b, 2, kLinhas, int(sizeof(kLinhas) / sizeof(kLinhas[0])));
}

void BM_LayoutNota50(benchmark::State &state)
{
    // Runs once however often the library calls this function; the ids are fixed, so a second pass
    // would insert the same keys again.
    static const bool lPronta = [] {
        PrepararNotas(BaseImpressao());
        return true;
    }();
    (void)lPronta;
    for (auto _ : state) {
        // A new object for each pass, because the invoices queued below belong to one job.
        TOtr_PrintLayOutNotaFiscal l(nullptr, false);
        // The preview no one answers: the whole job is laid out, nothing is sent.
        l.SetPreview(true);
        l.SetImpressora(QStringLiteral("bench"));
        l.SetLayOut(2);
        // Each call adds one invoice, 1001 to 1050 at full size, before the clock starts.
        for (int n = 1; n <= gNotas; ++n)
            l.SetNotaFiscal(1000 + n);
        QElapsedTimer t;
        t.start();
        l.Imprimir();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}
ZELNAR_BENCHMARK(BM_LayoutNota50)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
