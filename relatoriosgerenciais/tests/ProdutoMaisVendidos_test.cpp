/*
 * Tests the family of sold-product reports: by product, invoice, grade, seller, tax data, supplier
 * and group. SetUp fills the database with kFixture, Modulo() returns a module for company 96, and
 * a case adjusts its public fields. A MontaSQL... call then prepares the module's own query and
 * labels, so it has to come after the adjustments and before the query is opened; the SQL it
 * returns is mostly used in failure messages. Rows are flattened into strings joined by ':' and
 * compared whole, which checks values and order together. The file tests render a PDF and check
 * its totals against the same sales.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BaseRelatorios.h"
#include "TAbsQuery.h"
#include "relatoriosgerenciais/mDMRel_ProdutoMaisVendidos.h"
#include "uT_TipoComumException.h"

// "Produtos Vendidos" over a month of orders and invoices of company 96: what each
// filter keeps, the signed sums, margins and orderings, and the report rendered
// with totals equal to the items'.

namespace {

// The expected texts contain accents, so the literals are decoded as UTF-8; reading them as
// Latin-1 would turn each accented letter into two characters.
QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Product 301 (cost 10, principal suppliers 201 and 203, brand, colour and size, subgroup
// "CANETAS" of "PAPELARIA"), 302 (no cost, supplier or group), 303 never sold. Order 3001 (10/05, out 10/05): 301 2 × 15 less 2 of
// discount, 302 1 × 50; it has two invoices. 3002 (12/05, settled as invoiced): 301
// 3 × 20 plus 3 of surcharge. 3003 (13/05) returns 1 × 14 of 301 from 3001. 3004 is
// open, 3005 of another origin, 3006 an item of quantity 0: none of them counts.
const char *const kFixture[] = {
    "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS, FISICA_JURIDICA) "
    "values (96, 'EMPRESA PRODUTOS LTDA', 'LOJA PRODUTOS', 'S', 1, 'J')",
    "insert into PRODUTO_MARCA (ID, DESCRICAO) values (71, 'MARCA X')",
    "insert into PRODUTO_COR (ID, DESCRICAO) values (72, 'AZUL')",
    "insert into PRODUTO_TAMANHO (ID, TAMANHO) values (73, 'G')",
    "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO, STATUS, CUSTO, FK_PRODUTO_MARCA, FK_PRODUTO_COR, "
    "FK_PRODUTO_TAMANHO) values (301, 'CANETA AZUL', 'R-2', 0, 0, 10, 71, 72, 73)",
    "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO, STATUS, CUSTO) values (302, 'AGENDA', 'R-1', 0, 0, 0)",
    "insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS, CUSTO) values (303, 'BORRACHA', 0, 0, 1)",
    "insert into PRODUTO_GRUPO (ID, DESCRICAO) values (81, 'PAPELARIA')",
    "insert into PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) values (82, 'CANETAS', 81)",
    "update PRODUTO set FK_PRODUTO_SUBGRUPO = 82 where ID = 301",
    "insert into PRODUTO_GRADE (ID, DESCRICAO, REFERENCIA, CUSTO) values (91, 'CANETAS EM GRADE', 'G-1', 12)",
    "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (91, 91, 301)",
    "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRINCIPAL) values (31, 301, 201, 'S')",
    "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRINCIPAL) values (32, 301, 203, 'S')",
    "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (31, 301, '7890000003011', 'N')",
    "insert into CUSTO_MEDIO (ID, FK_PRODUTO, FK_EMPRESA, CM_SEM_IMPOSTO, DATA_INI) values (31, 301, 96, 12, '2026-01-01')",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (911, 0, 'VENDA')",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (912, 2, 'DEVOLUCAO')",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (913, 1, 'COMPRA')",
    "insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, "
    "FK_EMPRESA, FK_VENDEDOR) values (3001, '3001', '2026-05-10', '2026-05-10', 101, 911, 2, 0, 96, 91)",
    "insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, "
    "FK_EMPRESA) values (3002, '3002', '2026-05-12', '2026-05-14', 103, 911, 4, 0, 96)",
    "insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, "
    "FK_EMPRESA) values (3003, '3003', '2026-05-13', '2026-05-13', 101, 912, 2, 0, 96)",
    "insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, FK_EMPRESA) "
    "values (3004, '3004', '2026-05-14', 101, 911, 1, 0, 96)",
    "insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, FK_EMPRESA) "
    "values (3005, '3005', '2026-05-14', 101, 911, 2, 3, 96)",
    "insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, FK_EMPRESA) "
    "values (3006, '3006', '2026-05-14', 101, 911, 2, 0, 96)",
    // Purchases of 301 at 9 (April) and 11 (June).
    "insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, FK_EMPRESA) "
    "values (3007, '3007', '2026-04-01', '2026-04-02', 201, 913, 2, 96)",
    "insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, FK_EMPRESA) "
    "values (3008, '3008', '2026-06-01', '2026-06-01', 201, 913, 2, 96)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, "
    "VALOR_ACRESCIMO, FK_CODIGO_BARRA) values (30011, 3001, 301, 1, 2, 15, 2, 0, 31)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, "
    "VALOR_ACRESCIMO) values (30012, 3001, 302, 2, 1, 50, 0, 0)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, "
    "VALOR_ACRESCIMO) values (30021, 3002, 301, 1, 3, 20, 0, 3)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, "
    "VALOR_ACRESCIMO) values (30031, 3003, 301, 1, 1, 14, 0, 0)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO) values (30041, 3004, 301, 1, 10, 15)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO) values (30051, 3005, 302, 1, 7, 50)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO) values (30061, 3006, 302, 1, 0, 50)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO) values (30071, 3007, 301, 1, 5, 9)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO) values (30081, 3008, 301, 1, 5, 11)",
    "insert into PEDIDO_LOTE (ID, FK_PEDIDO_ORIGEM, FK_PEDIDO_DESTINO, TIPO) values (31, 3001, 3003, 1)",
    // The invoices of 3001: NF-e 1 with both items, NF 2 with 2 × 45 of 302; an unprinted one and an entry.
    "insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, MODELO_DOC_FISCAL, STATUS, FK_CADASTRO, FK_TIPO_PEDIDO, "
    "FK_EMPRESA, ENTRADA_SAIDA, DATA_EMISSAO, DATA_SAIDA_ENTRADA) values (3101, 3001, 1, 24, 1, 101, 911, 96, 'S', "
    "'2026-05-10', '2026-05-10')",
    "insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, MODELO_DOC_FISCAL, STATUS, FK_CADASTRO, FK_TIPO_PEDIDO, "
    "FK_EMPRESA, ENTRADA_SAIDA, DATA_EMISSAO, DATA_SAIDA_ENTRADA) values (3102, 3001, 2, 0, 1, 101, 911, 96, 'S', "
    "'2026-05-11', '2026-05-11')",
    "insert into NOTA_FISCAL (ID, NRO_NOTA, MODELO_DOC_FISCAL, STATUS, FK_CADASTRO, FK_TIPO_PEDIDO, FK_EMPRESA, "
    "ENTRADA_SAIDA, DATA_EMISSAO, DATA_SAIDA_ENTRADA) values (3103, 3, 24, 0, 101, 911, 96, 'S', '2026-05-12', '2026-05-12')",
    "insert into NOTA_FISCAL (ID, NRO_NOTA, MODELO_DOC_FISCAL, STATUS, FK_CADASTRO, FK_TIPO_PEDIDO, FK_EMPRESA, "
    "ENTRADA_SAIDA, DATA_EMISSAO, DATA_SAIDA_ENTRADA) values (3104, 4, 24, 1, 201, 911, 96, 'E', '2026-05-12', '2026-05-12')",
    "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO_VALOR, "
    "ACRESCIMO_VALOR, FK_CODIGO_BARRA) values (31011, 3101, 301, 2, 15, 2, 0, 31)",
    "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO_VALOR, "
    "ACRESCIMO_VALOR) values (31012, 3101, 302, 1, 50, 0, 0)",
    "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO_VALOR, "
    "ACRESCIMO_VALOR) values (31021, 3102, 302, 2, 45, 0, 0)",
    "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO_VALOR, "
    "ACRESCIMO_VALOR) values (31031, 3103, 301, 9, 15, 0, 0)",
    "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, DESCONTO_VALOR, "
    "ACRESCIMO_VALOR) values (31041, 3104, 301, 9, 15, 0, 0)",
};

class ProdutoMaisVendidos : public BaseRelatorios {
protected:
    void SetUp() override
    {
        BaseRelatorios::SetUp();
        // A fatal assertion in the base SetUp returns from that function only. Without this check
        // the inserts would run on a database that may not have been prepared.
        if (HasFatalFailure())
            return;
        // The order of the array matters: rows refer to earlier ones. Subgroup 82, for example, is
        // inserted before the update that assigns it to product 301.
        for (const char *s : kFixture)
            Executar(S(s));
    }
    // The module for company 96, any origin.
    std::unique_ptr<TDMRel_ProdutoMaisVendidos> Modulo()
    {
        auto m = std::make_unique<TDMRel_ProdutoMaisVendidos>(nullptr, FBase.get());
        m->EmpresaID = 96;
        // Origin 0 leaves out order 3005, whose origin is 3; the case outra_origem sets 3 and gets
        // only that order's 7 × 50 = 350.
        m->PedidoOrigem = 0;
        // The expected rows rest on kind 4; a grade case that sets 0 instead gets no rows.
        m->Tipo = 4;
        return m;
    }
    // Each row as "id:quantity:value:cost:unit:margin", two decimals, as the viewer reads them.
    static QString Linhas(TDMRel_ProdutoMaisVendidos &m)
    {
        QStringList r;
        TAbsQuery *q = m.Query();
        // Opens what the last MontaSQL... call left in the module's query, so one of them must
        // have run first. A test that passes the returned SQL text to a message is not what feeds
        // this.
        q->Open();
        // Reads from the row the query stands on, so its value changes with Next(). Two fixed
        // decimals keep floating-point residue out of the comparison.
        const auto D = [q](const char *c) { return QString::number(q->FieldByName(S(c)).AsFloat(), 'f', 2); };
        for (; !q->Eof(); q->Next())
            r << q->FieldByName(S("ID")).AsString() + QLatin1Char(':') + D("QUANTIDADE") + QLatin1Char(':') +
                     D("VALOR_TOTAL") + QLatin1Char(':') + D("VALOR_CUSTO") + QLatin1Char(':') + D("VALOR_UNITARIO") +
                     QLatin1Char(':') + D("LUCRO");
        q->Close();
        return r.join(QLatin1Char(' '));
    }
};

using Ajuste = std::function<void(TDMRel_ProdutoMaisVendidos &)>;

struct CasoLinhas {
    const char *nome;
    // Chooses MontaSQLMaisVendidosNota, which reads invoices, instead of MontaSQLMaisVendidos,
    // which reads orders.
    bool nota;  // the invoiced variant
    // Runs on a fresh module before the statement is built; a change made later would not be in
    // the prepared query.
    Ajuste ajuste;
    // Rows in the expected order, separated by a blank; an empty string means no rows.
    const char *linhas;
};

void PrintTo(const CasoLinhas &c, std::ostream *os)
{
    *os << c.nome;
}

// Base case for 301: 2 × 15 − 2 = 28 and 3 × 20 + 3 = 63 give 91 for 5 units, cost 5 × 10 = 50 and
// unit value 91 / 5 = 18.20. The margin is the average of the sale lines, (40 + 110) / 2 = 75, not
// the 82 that the sums would give. With the return, 91 − 14 = 77 for 4 units and (40 + 110 − 40) /
// 3 = 36.67.
const CasoLinhas kLinhas[] = {
    // 301: 2 at 14 and 3 at 21; margins 40 and 110. 302 without cost: 100.
    {"vendas_por_quantidade", false, [](TDMRel_ProdutoMaisVendidos &) {},
     "301:5.00:91.00:50.00:18.20:75.00 302:1.00:50.00:0.00:50.00:100.00"},
    {"por_valor_total", false, [](TDMRel_ProdutoMaisVendidos &m) { m.Ordem = 1; },
     "301:5.00:91.00:50.00:18.20:75.00 302:1.00:50.00:0.00:50.00:100.00"},
    {"por_referencia", false, [](TDMRel_ProdutoMaisVendidos &m) { m.Ordem = 4; },
     "302:1.00:50.00:0.00:50.00:100.00 301:5.00:91.00:50.00:18.20:75.00"},
    {"limite_um", false, [](TDMRel_ProdutoMaisVendidos &m) { m.RetornoNro = 1; }, "301:5.00:91.00:50.00:18.20:75.00"},
    // The return of 1 at 14 counts negative: its margin -40.
    {"com_devolucao", false, [](TDMRel_ProdutoMaisVendidos &m) { m.IncluirDevolucao = TTrTp_PedidoDevVenda; },
     "301:4.00:77.00:40.00:19.25:36.67 302:1.00:50.00:0.00:50.00:100.00"},
    // From 11/05 the return's origin left before the period: its order does not count.
    {"devolucao_de_origem_fora_do_periodo", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // The return 3003 itself is dated inside this period, but the sale it reverses, 3001, is
         // not. Just 3002 remains: 3 × 21 = 63 at a cost of 30.
         m.IncluirDevolucao = TTrTp_PedidoDevVenda;
         m.DataIni = EncodeDate(2026, 5, 11);
         m.DataFim = EncodeDate(2026, 5, 31);
     },
     "301:3.00:63.00:30.00:21.00:110.00"},
    {"periodo_pela_saida", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // With 1 the period is matched against the exit date. Order 3002 was issued on 12/05 but
         // left on 14/05, so it falls inside a period that starts on 13/05.
         m.FiltraDtPor = 1;
         m.DataIni = EncodeDate(2026, 5, 13);
         m.DataFim = EncodeDate(2026, 5, 31);
     },
     "301:3.00:63.00:30.00:21.00:110.00"},
    {"periodo_invertido_nada_filtra", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // A start after the end switches the period off instead of emptying the list: both
         // products come back with their full sums.
         m.DataIni = EncodeDate(2026, 5, 31);
         m.DataFim = EncodeDate(2026, 5, 1);
     },
     "301:5.00:91.00:50.00:18.20:75.00 302:1.00:50.00:0.00:50.00:100.00"},
    // Two invoices of one order: its items still count once.
    {"so_pedidos_com_nota", false, [](TDMRel_ProdutoMaisVendidos &m) { m.ProdutoComNota = true; },
     "301:2.00:28.00:20.00:14.00:40.00 302:1.00:50.00:0.00:50.00:100.00"},
    {"fornecedor", false, [](TDMRel_ProdutoMaisVendidos &m) { m.FornecedorID = 201; }, "301:5.00:91.00:50.00:18.20:75.00"},
    {"cliente", false, [](TDMRel_ProdutoMaisVendidos &m) { m.ClienteID = 103; }, "301:3.00:63.00:30.00:21.00:110.00"},
    {"marca", false, [](TDMRel_ProdutoMaisVendidos &m) { m.MarcaID = 71; }, "301:5.00:91.00:50.00:18.20:75.00"},
    {"outra_origem", false, [](TDMRel_ProdutoMaisVendidos &m) { m.PedidoOrigem = 3; }, "302:7.00:350.00:0.00:50.00:100.00"},
    {"margem_acima_de_80", false, [](TDMRel_ProdutoMaisVendidos &m) { m.Lucro = S("80"); },
     "302:1.00:50.00:0.00:50.00:100.00"},
    {"margem_abaixo_de_80_virgula", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // A decimal comma is accepted. TipoLucro 1 keeps margins below the limit, while the case
         // before, without it, keeps those above. The limit is compared with the averaged margin:
         // 301 counts as 75, so a minimum of 80 drops it although its sums give 82.
         m.Lucro = S("80,5");
         m.TipoLucro = 1;
     },
     "301:5.00:91.00:50.00:18.20:75.00"},
    // Average cost 12: margins 14/12 and 21/12.
    {"custo_medio", false, [](TDMRel_ProdutoMaisVendidos &m) { m.TipoCusto = TCtTp_CustoMedo; m.Ordem = 2; },
     "301:5.00:91.00:60.00:18.20:45.83 302:1.00:50.00:0.00:50.00:100.00"},
    // The purchase as of 31/05 was at 9.
    {"compra_na_data", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // The cost is the last purchase up to the end of the period: 9 from April, as the one at
         // 11 is of June. So 5 × 9 = 45, and the margins 14 / 9 and 21 / 9, or 55.56 and 133.33,
         // average 94.44.
         m.TipoCusto = TCtTp_UltimaCompraRetroativa;
         m.DataIni = EncodeDate(2026, 5, 1);
         m.DataFim = EncodeDate(2026, 5, 31);
         m.Ordem = 2;
     },
     "301:5.00:91.00:45.00:18.20:94.44 302:1.00:50.00:0.00:50.00:100.00"},
    // Printed outgoing invoices: 302 on both invoices of 3001.
    {"notas", true, [](TDMRel_ProdutoMaisVendidos &) {},
     "302:3.00:140.00:0.00:46.67:100.00 301:2.00:28.00:20.00:14.00:40.00"},
    {"notas_modelo_0_e_24", true, [](TDMRel_ProdutoMaisVendidos &m) { m.ProdutoComNota = true; m.Ordem = 2; },
     "301:2.00:28.00:20.00:14.00:40.00 302:3.00:140.00:0.00:46.67:100.00"},
    {"notas_periodo", true,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // A period of one day works because both ends are included. The invoice's own date
         // counts: invoice 2 is of 11/05 although its order 3001 is of 10/05, and gives 2 × 45 =
         // 90.
         m.DataIni = EncodeDate(2026, 5, 11);
         m.DataFim = EncodeDate(2026, 5, 11);
     },
     "302:2.00:90.00:0.00:45.00:100.00"},
};

class LinhasProdutoMaisVendidos : public ProdutoMaisVendidos, public testing::WithParamInterface<CasoLinhas> {};

TEST_P(LinhasProdutoMaisVendidos, SomasMargensEOrdem)
{
    const CasoLinhas &c = GetParam();
    auto m = Modulo();
    c.ajuste(*m);
    // The call is needed for its effect on the module, since Linhas() opens the module's query and
    // not this text.
    const QString lSQL = c.nota ? m->MontaSQLMaisVendidosNota() : m->MontaSQLMaisVendidos();
    EXPECT_EQ(Linhas(*m), S(c.linhas)) << lSQL.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhasProdutoMaisVendidos, testing::ValuesIn(kLinhas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ProdutoMaisVendidos, FrasesDaOrdemDoLimiteEDoPeriodo)
{
    struct {
        qint32 ordem, limite;
        bool periodo;
        const char *rotulo;
    } const kCasos[] = {
        {0, 10, true, "Os 10 produtos mais vendidos, ordenados por Quantidade   De  01/05/2026 à 31/05/2026"},
        {0, 0, false, "Todos os produtos ordenados por quantidade   "},
        {5, 3, false, "Os 3 produtos mais vendidos, ordenados por MarkUp % Médio    "},
        {6, 0, true, "Todos os produtos ordenados por Codigo de Barras  De  01/05/2026 à 31/05/2026"},
        {7, 0, true, "De  01/05/2026 à 31/05/2026"},
    };
    for (const auto &c : kCasos) {
        // The order and invoice builders must produce the same sentence, so each case runs through
        // both, with a new module each time to keep labels from carrying over.
        for (bool lNota : {false, true}) {
            auto m = Modulo();
            m->Ordem = c.ordem;
            m->RetornoNro = c.limite;
            if (c.periodo) {
                m->DataIni = EncodeDate(2026, 5, 1);
                m->DataFim = EncodeDate(2026, 5, 31);
            }
            const QString lSQL = lNota ? m->MontaSQLMaisVendidosNota() : m->MontaSQLMaisVendidos();
            // The sentence exists only after the statement has been built; it is available from
            // Periodo() and is also written into the layout's label.
            EXPECT_EQ(m->Periodo(), S(c.rotulo)) << c.ordem;
            EXPECT_EQ(m->Rotulo(S("ppRep_ProdutoMaisVendido"), S("ppLbl_Perido")), S(c.rotulo));
            // The limit goes into the SQL as "select first", and 0 leaves it out.
            EXPECT_EQ(lSQL.startsWith(S("select first ")), c.limite != 0);
            // Orderings 0 to 6 sort. Number 7 adds neither an "order by" nor an ordering sentence,
            // so just the period remains in its label.
            EXPECT_EQ(lSQL.contains(S("order by")), c.ordem <= 6) << lSQL.toStdString();
        }
    }
}

TEST_F(ProdutoMaisVendidos, MemoDeMarcaCorETamanhoEEmpresa)
{
    auto m = Modulo();
    m->MarcaID = 71;
    m->CorID = 72;
    m->TamanhoID = 73;
    // Called for its side effects: it fills Filtros() and writes the company's trade name into the
    // label.
    m->MontaSQLMaisVendidos();
    // The brand and the colour get sentences with their descriptions looked up by id; with the
    // size as third filter, the list closes with "E outros. " and does not name it.
    EXPECT_EQ(m->Filtros(), (QStringList{S("Apenas produtos da marca MARCA X"), S("Apenas produtos da cor AZUL"),
                                         S("E outros. ")}));
    EXPECT_EQ(m->Rotulo(S("ppRep_ProdutoMaisVendido"), S("ppLbl_LkpEmpresa")), S("LOJA PRODUTOS"));
}

TEST_F(ProdutoMaisVendidos, MargemQueNaoENumeroERecusadaAntesDeGerar)
{
    auto m = Modulo();
    // The margin is typed text, so it is checked while the SQL is being built, and both builders
    // must throw instead of placing the text in the statement.
    m->Lucro = S("dez");
    EXPECT_THROW(m->MontaSQLMaisVendidos(), TExceptionValidacao);
    auto n = Modulo();
    // The second character is the letter O, not a zero: text that merely starts with a digit is
    // refused too.
    n->Lucro = S("1O");
    EXPECT_THROW(n->MontaSQLMaisVendidosNota(), TExceptionValidacao);
}

// The formula is sale × 100 / cost − 100, so 141 over 50 gives 182 and 10 over 20 gives −50. A
// cost of 0 yields 100 without dividing, even when the sale is 0 as well. The function is static,
// so no database fixture is needed.
TEST(ProdutoMaisVendidosMargem, SobreOCusto)
{
    EXPECT_DOUBLE_EQ(TDMRel_ProdutoMaisVendidos::Margem(141, 50), 182);
    EXPECT_DOUBLE_EQ(TDMRel_ProdutoMaisVendidos::Margem(50, 0), 100);
    EXPECT_DOUBLE_EQ(TDMRel_ProdutoMaisVendidos::Margem(0, 0), 100);
    EXPECT_DOUBLE_EQ(TDMRel_ProdutoMaisVendidos::Margem(10, 20), -50);
}

// Per grade: 301 is grade 91's (cost 12: margins 16,67 and 75).
class GradeProdutoMaisVendidos : public ProdutoMaisVendidos, public testing::WithParamInterface<CasoLinhas> {};

// Grades use their own cost of 12: 5 × 12 = 60, and the margins 16.67 and 75 average 45.83.
// Product 302 belongs to no grade and therefore does not appear in these lists.
const CasoLinhas kGrades[] = {
    {"grade_ao_custo_da_grade", false, [](TDMRel_ProdutoMaisVendidos &) {}, "91:5.00:91.00:60.00:18.20:45.83"},
    {"com_devolucao_sem_data_da_origem", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // Unlike the product list, the return counts here although its sale 3001 lies before the
         // period: 63 − 14 = 49 for 2 units, cost 24, margin (75 − 16.67) / 2 = 29.17. Order 3002,
         // issued on 12/05, is in by its exit date of 14/05 without FiltraDtPor being set.
         m.IncluirDevolucao = TTrTp_PedidoDevVenda;
         m.DataIni = EncodeDate(2026, 5, 13);
         m.DataFim = EncodeDate(2026, 5, 31);
     },
     "91:2.00:49.00:24.00:24.50:29.17"},
    {"so_revenda_de_grade", false, [](TDMRel_ProdutoMaisVendidos &m) { m.Tipo = 0; }, ""},
    {"grade_escolhida", false, [](TDMRel_ProdutoMaisVendidos &m) { m.GradeID = 91; }, "91:5.00:91.00:60.00:18.20:45.83"},
    {"margem_pelo_custo_do_produto", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         m.Lucro = S("80");
         m.TipoLucro = 1;
     },
     "91:5.00:91.00:60.00:18.20:45.83"},
    {"margem_acima_de_80_nada", false, [](TDMRel_ProdutoMaisVendidos &m) { m.Lucro = S("80"); }, ""},
};

TEST_P(GradeProdutoMaisVendidos, SomasEMargens)
{
    auto m = Modulo();
    GetParam().ajuste(*m);
    // Sets up the module's query as well as returning the text; the rows are then read with the
    // same Linhas() as the product list, with the grade's id in first place.
    const QString lSQL = m->MontaSQLMaisVendidosGrade();
    EXPECT_EQ(Linhas(*m), S(GetParam().linhas)) << lSQL.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, GradeProdutoMaisVendidos, testing::ValuesIn(kGrades),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ProdutoMaisVendidos, GradesNoArquivoComMediasDeCustoEValor)
{
    // release() gives up ownership without freeing the module. The tests here do so before a file
    // call and neither use nor delete the module afterwards; tests that only build SQL leave it to
    // the unique_ptr.
    auto *m = Modulo().release();
    const QString t = TextoPdf(m->GerarArquivoMaisVendidosGrade(FSaida.path(), ExpRel_Pdf));
    // simplified() folds runs of blanks and line breaks into single blanks, so that the spacing of
    // the PDF text does not break the search.
    for (const char *c : {"PRODUTOS MAIS VENDIDOS", "CANETAS EM GRADE", "Todos os produtos ordenados por quantidade"})
        EXPECT_TRUE(t.simplified().contains(S(c))) << c << "\n" << t.toStdString();
    // Average unit cost and value over the quantity, the margin of the sums: 91 × 100 / 60 − 100.
    EXPECT_EQ(LinhaCom(t, S("Total :")), S("Total : 12,00 18,20 51,67% 5,00 60,00 91,00 31,00"));
}

// ---- by seller -------------------------------------------------------------------------------

TEST_F(ProdutoMaisVendidos, VendedoresComSeusProdutosEMargensInteiras)
{
    // Margins here come from the sums of a seller's product, not from an average of lines: 301 at
    // 91 over 50 gives 82, where the product list shows 75. A product sold in quantity 0 still
    // gets its row, with zeros and a margin of 100 because its cost is 0.
    struct {
        const char *nome;
        // TipoVendedor 1 looks at the external seller, which the fixture's orders do not have. The
        // sales of seller 91 therefore move to "SEM VENDEDOR" with id 0 and merge with the rest.
        Ajuste ajuste;
        const char *linhas;  // "seller:name:id:quantity:value:cost:margin"
    } const kCasos[] = {
        // 3001 is seller 91's, 3002 and the item of quantity 0 no one's.
        {"vendedor_do_pedido", [](TDMRel_ProdutoMaisVendidos &) {},
         "0:SEM VENDEDOR:301:3.00:63.00:30.00:110.00 0:SEM VENDEDOR:302:0.00:0.00:0.00:100.00 "
         "91:VENDEDOR INTERNO:301:2.00:28.00:20.00:40.00 91:VENDEDOR INTERNO:302:1.00:50.00:0.00:100.00"},
        {"um_vendedor", [](TDMRel_ProdutoMaisVendidos &m) { m.VendedorID = 91; },
         "91:VENDEDOR INTERNO:301:2.00:28.00:20.00:40.00 91:VENDEDOR INTERNO:302:1.00:50.00:0.00:100.00"},
        {"vendedor_externo", [](TDMRel_ProdutoMaisVendidos &m) { m.TipoVendedor = 1; },
         "0:SEM VENDEDOR:301:5.00:91.00:50.00:82.00 0:SEM VENDEDOR:302:1.00:50.00:0.00:100.00"},
        {"um_produto", [](TDMRel_ProdutoMaisVendidos &m) { m.ProdutoID = 302; },
         "0:SEM VENDEDOR:302:0.00:0.00:0.00:100.00 91:VENDEDOR INTERNO:302:1.00:50.00:0.00:100.00"},
    };
    for (const auto &c : kCasos) {
        // A new module per case keeps the seller or product filter of one case out of the next.
        auto m = Modulo();
        c.ajuste(*m);
        const QString lSQL = m->MontaSQLMaisVendidosVendedor();
        QStringList r;
        TAbsQuery *q = m->Query();
        q->Open();
        const auto D = [q](const char *n) { return QString::number(q->FieldByName(S(n)).AsFloat(), 'f', 2); };
        for (; !q->Eof(); q->Next())
            r << QStringList{q->FieldByName(S("FK_VENDEDOR")).AsString(), q->FieldByName(S("LKP_VENDEDOR")).AsString(),
                             q->FieldByName(S("ID")).AsString(), D("QUANTIDADE"), D("VALOR_TOTAL"), D("CUSTO_TOTAL"),
                             D("LUCRO")}
                     .join(QLatin1Char(':'));
        q->Close();
        EXPECT_EQ(r.join(QLatin1Char(' ')), S(c.linhas)) << c.nome << "\n" << lSQL.toStdString();
    }
    auto *m = Modulo().release();
    const QString t = TextoPdf(m->GerarArquivoMaisVendidosVendedor(FSaida.path(), ExpRel_Pdf));
    for (const char *c : {"PRODUTOS VENDIDOS POR VENDEDOR", "Vendedor : 91 VENDEDOR INTERNO", "SEM VENDEDOR"})
        EXPECT_TRUE(t.simplified().contains(S(c))) << c << "\n" << t.toStdString();
    // Subtotals are collected in printed order, first the sales without a seller, then seller 91.
    // The second is 28 + 50 = 78 over a cost of 20, so 78 × 100 / 20 − 100 = 290; product 302
    // raises the sale without raising the cost.
    QStringList lSubtotais;
    for (const QString &l : t.split(QLatin1Char('\n')))
        if (l.contains(S("Total do Vendedor:")))
            lSubtotais << l.simplified();
    EXPECT_EQ(lSubtotais, (QStringList{S("Total do Vendedor: 110,00% 3,00 63,00"),
                                       S("Total do Vendedor: 290,00% 3,00 78,00")}));
    // The total is worked out from the sums, 141 over 50, and not from the two subtotal margins of
    // 110 and 290.
    EXPECT_EQ(LinhaCom(t, S("Total :")), S("Total : 182,00% 6,00 141,00"));
}

TEST_F(ProdutoMaisVendidos, ItensVendidosPorVendedorModelo2)
{
    // This model lists single order items, not sums, at their gross value: 2 × 15 = 30, without
    // the discount of 2. Sales without a seller are left out instead of appearing under "SEM
    // VENDEDOR", so looking for external sellers gives no rows at all.
    struct {
        const char *nome;
        Ajuste ajuste;
        const char *linhas;  // "seller:order:customer:product:quantity:price:total:cost:total cost"
        // The text expected in the layout's ordering label, which also carries the period when one
        // is set.
        const char *rotulo;
    } const kCasos[] = {
        // Only 3001 has a seller; by description.
        {"por_descricao", [](TDMRel_ProdutoMaisVendidos &) {},
         "VENDEDOR INTERNO:3001:ALFA LTDA:AGENDA:1.00:50.00:50.00:0.00:0.00 "
         "VENDEDOR INTERNO:3001:ALFA LTDA:CANETA AZUL:2.00:15.00:30.00:10.00:20.00",
         "Todos os produtos ordenados por Descricao "},
        {"periodo_da_emissao_pela_data", [](TDMRel_ProdutoMaisVendidos &m) {
             // Order 3001 is dated on the last day, 10/05, which shows that the end of the period
             // is included. Sorting by date puts CANETA AZUL before AGENDA, the reverse of the
             // sort by description.
             m.Ordem = 1;
             m.FiltraDtPor = 1;
             m.DataIni = EncodeDate(2026, 5, 1);
             m.DataFim = EncodeDate(2026, 5, 10);
         },
         "VENDEDOR INTERNO:3001:ALFA LTDA:CANETA AZUL:2.00:15.00:30.00:10.00:20.00 "
         "VENDEDOR INTERNO:3001:ALFA LTDA:AGENDA:1.00:50.00:50.00:0.00:0.00",
         "Todos os produtos ordenados por Data de Saída de 01/05/2026 à 10/05/2026"},
        {"sem_ordem_nem_frase", [](TDMRel_ProdutoMaisVendidos &m) {
             // Sorting by date combined with date kind 2 gives neither an "order by" nor a
             // sentence in the label.
             m.Ordem = 1;
             m.FiltraDtPor = 2;
             m.ClienteID = 101;
         },
         "", ""},
        {"vendedor_externo", [](TDMRel_ProdutoMaisVendidos &m) { m.TipoVendedor = 1; }, "",
         "Todos os produtos ordenados por Descricao "},
    };
    for (const auto &c : kCasos) {
        auto m = Modulo();
        c.ajuste(*m);
        const QString lSQL = m->MontaSQLVendidoPorVendedor();
        QStringList r;
        TAbsQuery *q = m->Query();
        // Runs for each case, even the one whose rows are not compared, so that statement must at
        // least execute.
        q->Open();
        const auto T = [q](const char *n) { return q->FieldByName(S(n)).AsString(); };
        const auto D = [q](const char *n) { return QString::number(q->FieldByName(S(n)).AsFloat(), 'f', 2); };
        for (; !q->Eof(); q->Next())
            r << QStringList{T("VENDEDOR"), T("NRO_PEDIDO"), T("CLIENTE"), T("PRODUTO"), D("QUANTIDADE"), D("VLVENDA"),
                             D("VLTOTVENDA"), D("VLCUSTOUNIT"), D("VLCUSTOTOT")}
                     .join(QLatin1Char(':'));
        q->Close();
        // Without an "order by" the database may return rows in any order, so this case checks the
        // missing clause instead of the rows.
        if (std::string(c.nome) == "sem_ordem_nem_frase")
            EXPECT_FALSE(lSQL.contains(S("order by"))) << lSQL.toStdString();
        else
            EXPECT_EQ(r.join(QLatin1Char(' ')), S(c.linhas)) << c.nome << "\n" << lSQL.toStdString();
        EXPECT_EQ(m->Rotulo(S("ppRep_VendaProdutoPorVendedorMod2"), S("ppLblOrdem")), S(c.rotulo)) << c.nome;
    }
    // The file leaves the company out.
    auto *m = Modulo().release();
    const QString t = TextoPdf(m->GerarArquivoVendidoPorVendedor(FSaida.path(), ExpRel_Pdf));
    EXPECT_TRUE(t.contains(S("PRODUTOS VENDIDOS POR VENDEDOR MODELO 2"))) << t.toStdString();
    EXPECT_FALSE(t.contains(S("LOJA PRODUTOS")));
    // The printed row has the order's date as well, which the row string above does not include.
    EXPECT_EQ(LinhaCom(t, S("CANETA AZUL")), S("VENDEDOR INTERNO 10/05/2026 3001 ALFA LTDA CANETA AZUL 2,00 15,00 30,00 "
                                             "10,00 20,00"));
}

// ---- with taxation ---------------------------------------------------------------------------

TEST_F(ProdutoMaisVendidos, TributacaoPorStatusComValorBruto)
{
    // An empty group or barcode stays as an empty field, so AGENDA shows three colons in a row.
    // The return 3003 is not subtracted in any of these cases.
    struct {
        // These numbers are not the STATUS stored in the order: 2 selects 3001, stored as 2, but 3
        // selects 3002, stored as 4. Number 1 takes both, 2 × 15 + 3 × 20 = 90, and 0 adds the
        // open order's 150 for 240.
        qint32 status;
        const char *linhas;  // "description:group:barcode:quantity:value"
    } const kCasos[] = {
        // Every status: the open order 3004's 10 × 15 too; gross values (2 × 15, not 2 × 14).
        {0, "CANETA AZUL:PAPELARIA:7890000003011:15.00:240.00 AGENDA:::1.00:50.00"},
        {1, "CANETA AZUL:PAPELARIA:7890000003011:5.00:90.00 AGENDA:::1.00:50.00"},
        {2, "CANETA AZUL:PAPELARIA:7890000003011:2.00:30.00 AGENDA:::1.00:50.00"},
        {3, "CANETA AZUL:PAPELARIA:7890000003011:3.00:60.00"},
    };
    for (const auto &c : kCasos) {
        auto m = Modulo();
        m->Status = c.status;
        const QString lSQL = m->MontaSQLMaisVendidosTributacao();
        QStringList r;
        TAbsQuery *q = m->Query();
        q->Open();
        for (; !q->Eof(); q->Next())
            r << QStringList{q->FieldByName(S("DESCRICAO")).AsString(), q->FieldByName(S("LKP_GRUPO")).AsString(),
                             q->FieldByName(S("CODIGO_BARRA")).AsString(),
                             QString::number(q->FieldByName(S("QTDE_TOTAL")).AsFloat(), 'f', 2),
                             QString::number(q->FieldByName(S("VALOR_TOTAL")).AsFloat(), 'f', 2)}
                     .join(QLatin1Char(':'));
        q->Close();
        EXPECT_EQ(r.join(QLatin1Char(' ')), S(c.linhas)) << c.status << "\n" << lSQL.toStdString();
    }
    auto *m = Modulo().release();
    // The same status as the second case above, so the printed row must repeat its 5 units and 90.
    m->Status = 1;
    m->DataIni = EncodeDate(2026, 5, 1);
    m->DataFim = EncodeDate(2026, 5, 31);
    const QString t = TextoPdf(m->GerarArquivoMaisVendidosTributacao(FSaida.path(), ExpRel_Pdf));
    for (const char *c : {"PRODUTOS VENDIDOS COM TRIBUTAÇÃO", "Período de 01/05/2026 à 31/05/2026", "Código Barra",
                          "LOJA PRODUTOS"})
        EXPECT_TRUE(t.simplified().contains(S(c))) << c << "\n" << t.toStdString();
    EXPECT_EQ(LinhaCom(t, S("CANETA AZUL")), S("7890000003011 CANETA AZUL PAPELARIA 5,00 90,00"));
}

// ---- by supplier ---------------------------------------------------------------------------

struct CasoFornecedor {
    const char *nome;
    // Selects the builder with one row per supplier instead of one row per supplier and product.
    bool sintetico;
    Ajuste ajuste;
    const char *linhas;  // "supplier:name:id:quantity:value:cost:margin" (id 0 in the synthetic one)
};

void PrintTo(const CasoFornecedor &c, std::ostream *os)
{
    *os << c.nome;
}

// Sales only: 301 2 × 14 and 3 × 21 at cost 10 (margin 91 × 100 / 50 − 100); 302 1 × 50 and the
// item of quantity 0, without cost (100). 301 has two principal suppliers: it lists under one.
const CasoFornecedor kFornecedores[] = {
    {"produtos_sob_o_fornecedor_principal", false, [](TDMRel_ProdutoMaisVendidos &) {},
     "201:FORNECEDOR UM:301:5.00:91.00:50.00:82.00 0:SEM FORNECEDOR:302:1.00:50.00:0.00:100.00"},
    {"fornecedor_escolhido", false, [](TDMRel_ProdutoMaisVendidos &m) { m.FornecedorID = 203; },
     "203:FORNECEDOR TRES:301:5.00:91.00:50.00:82.00"},
    {"periodo_pela_saida", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // The exit date is used without setting FiltraDtPor: 3002, issued on 12/05, counts
         // because it left on 14/05. Order 3006 has no exit date, so 302 drops out of the list.
         m.DataIni = EncodeDate(2026, 5, 13);
         m.DataFim = EncodeDate(2026, 5, 31);
     },
     "201:FORNECEDOR UM:301:3.00:63.00:30.00:110.00"},
    {"margem_abaixo_de_90", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // The limit is applied to the margin over the sums: 301 stays with 82, and 302 with its
         // 100 is removed.
         m.Lucro = S("90");
         m.TipoLucro = 1;
     },
     "201:FORNECEDOR UM:301:5.00:91.00:50.00:82.00"},
    {"um_por_fornecedor", true, [](TDMRel_ProdutoMaisVendidos &) {},
     "201:FORNECEDOR UM:0:5.00:91.00:50.00:82.00 0:SEM FORNECEDOR:0:1.00:50.00:0.00:100.00"},
    {"um_por_fornecedor_por_valor", true, [](TDMRel_ProdutoMaisVendidos &m) { m.Ordem = 1; },
     "201:FORNECEDOR UM:0:5.00:91.00:50.00:82.00 0:SEM FORNECEDOR:0:1.00:50.00:0.00:100.00"},
};

class FornecedorProdutoMaisVendidos : public ProdutoMaisVendidos, public testing::WithParamInterface<CasoFornecedor> {};

TEST_P(FornecedorProdutoMaisVendidos, SomasEMargensDeCadaLinha)
{
    const CasoFornecedor &c = GetParam();
    auto m = Modulo();
    c.ajuste(*m);
    // The statement must be built after the adjustments and before the query is opened; both
    // builders leave their result in the same query.
    const QString lSQL = c.sintetico ? m->MontaSQLMaisVendidosFornecedorSintetico() : m->MontaSQLMaisVendidosFornecedor();
    QStringList r;
    TAbsQuery *q = m->Query();
    q->Open();
    const auto D = [q](const char *n) { return QString::number(q->FieldByName(S(n)).AsFloat(), 'f', 2); };
    // The synthetic query has suppliers rather than products as rows, so its ID is not read and
    // "0" takes its place, which lets both kinds share one format.
    for (; !q->Eof(); q->Next())
        r << QStringList{q->FieldByName(S("FK_FORNECEDOR")).AsString(), q->FieldByName(S("LKP_FORNECEDOR")).AsString(),
                         c.sintetico ? S("0") : q->FieldByName(S("ID")).AsString(), D("QUANTIDADE"), D("VALOR_TOTAL"),
                         D("CUSTO_TOTAL"), D("LUCRO")}
                 .join(QLatin1Char(':'));
    q->Close();
    EXPECT_EQ(r.join(QLatin1Char(' ')), S(c.linhas)) << lSQL.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, FornecedorProdutoMaisVendidos, testing::ValuesIn(kFornecedores),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- by group and subgroup ---------------------------------------------------------------

struct CasoGrupo {
    const char *nome;
    // Selects the statement with one row per subgroup, whose rows have different columns from the
    // one per product.
    bool sintetico;
    Ajuste ajuste;
    const char *linhas;  // per product "id:group:subgroup:quantity:value:cost:unit:margin"; per subgroup
                         // "group id:group:subgroup id:subgroup:quantity:value:cost:margin"
};

void PrintTo(const CasoGrupo &c, std::ostream *os)
{
    *os << c.nome;
}

// 302's item of quantity 0 counts 1 in the unit value's divisor and 0 in its average margin.
const CasoGrupo kGrupos[] = {
    {"produtos_sob_grupo_e_subgrupo", false, [](TDMRel_ProdutoMaisVendidos &) {},
     "301:PAPELARIA:CANETAS:5.00:91.00:50.00:18.20:75.00 302:SEM GRUPO:SEM SUBGRUPO:1.00:50.00:0.00:25.00:50.00"},
    {"vendedor_do_pedido", false,
     [](TDMRel_ProdutoMaisVendidos &m) { m.VendedorID = 91; },
     "301:PAPELARIA:CANETAS:2.00:28.00:20.00:14.00:40.00 302:SEM GRUPO:SEM SUBGRUPO:1.00:50.00:0.00:50.00:100.00"},
    {"vendedor_de_tipo_desconhecido_nao_filtra", false,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // Seller kind 2 makes the chosen seller have no effect. In the case before, seller 91
         // removes order 3006 and 302 shows 50 / 1 = 50 with margin 100; here 3006 counts again
         // and 302 falls back to 50 / 2 = 25 and margin 50.
         m.VendedorID = 91;
         m.TipoVendedor = 2;
     },
     "301:PAPELARIA:CANETAS:5.00:91.00:50.00:18.20:75.00 302:SEM GRUPO:SEM SUBGRUPO:1.00:50.00:0.00:25.00:50.00"},
    {"grupo_escolhido", false, [](TDMRel_ProdutoMaisVendidos &m) { m.GrupoID = 81; },
     "301:PAPELARIA:CANETAS:5.00:91.00:50.00:18.20:75.00"},
    {"um_por_subgrupo", true, [](TDMRel_ProdutoMaisVendidos &) {},
     "81:PAPELARIA:82:CANETAS:5.00:91.00:50.00:82.00 0:SEM GRUPO:0:SEM SUBGRUPO:1.00:50.00:0.00:100.00"},
    {"um_por_subgrupo_pela_saida", true,
     [](TDMRel_ProdutoMaisVendidos &m) {
         // Order 3002 is inside by its exit date alone, and the group without sales in the period
         // gets no row of zeros.
         m.DataIni = EncodeDate(2026, 5, 13);
         m.DataFim = EncodeDate(2026, 5, 31);
     },
     "81:PAPELARIA:82:CANETAS:3.00:63.00:30.00:110.00"},
};

class GrupoProdutoMaisVendidos : public ProdutoMaisVendidos, public testing::WithParamInterface<CasoGrupo> {};

TEST_P(GrupoProdutoMaisVendidos, SomasEMargensDeCadaLinha)
{
    const CasoGrupo &c = GetParam();
    auto m = Modulo();
    c.ajuste(*m);
    const QString lSQL = c.sintetico ? m->MontaSQLMaisVendidosGrupoSubGrupoSintetico() : m->MontaSQLMaisVendidosGrupoSubGrupo();
    QStringList r;
    TAbsQuery *q = m->Query();
    q->Open();
    const auto T = [q](const char *n) { return q->FieldByName(S(n)).AsString(); };
    const auto D = [q](const char *n) { return QString::number(q->FieldByName(S(n)).AsFloat(), 'f', 2); };
    // Two row formats: the subgroup row starts with the two ids and has no unit value, while the
    // product row starts with the product's id and has one. Changing the fields here means
    // changing the expected strings too.
    for (; !q->Eof(); q->Next())
        r << (c.sintetico ? QStringList{T("GRUPO_ID"), T("GRUPO"), T("SUBGRUPO_ID"), T("SUBGRUPO"), D("QUANTIDADE"),
                                        D("VALOR_TOTAL"), D("VALOR_CUSTO"), D("LUCRO")}
                          : QStringList{T("ID"), T("GRUPO"), T("SUBGRUPO"), D("QUANTIDADE"), D("VALOR_TOTAL"),
                                        D("VALOR_CUSTO"), D("VALOR_UNITARIO"), D("LUCRO")})
                 .join(QLatin1Char(':'));
    q->Close();
    EXPECT_EQ(r.join(QLatin1Char(' ')), S(c.linhas)) << lSQL.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, GrupoProdutoMaisVendidos, testing::ValuesIn(kGrupos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ProdutoMaisVendidos, GruposNoArquivoComSubtotais)
{
    auto *m = Modulo().release();
    m->DataIni = EncodeDate(2026, 5, 1);
    m->DataFim = EncodeDate(2026, 5, 31);
    const QString t = TextoPdf(m->GerarArquivoMaisVendidosGrupoSubGrupo(FSaida.path(), ExpRel_Pdf));
    for (const char *c : {"PRODUTOS VENDIDOS POR GRUPO / SUBGRUPO", "Todos os produtos ordenados por quantidade",
                          "De 01/05/2026 a 31/05/2026", "Grupo : PAPELARIA", "Sub-Grupo : CANETAS", "SEM GRUPO"})
        EXPECT_TRUE(t.simplified().contains(S(c))) << c << "\n" << t.toStdString();
    // Subtotals use the margin of the sums: 91 × 100 / 50 − 100 = 82, although the query's row for
    // CANETA AZUL carries the averaged 75.
    EXPECT_EQ(LinhaCom(t, S("Subtotal do Sub-Grupo :")), S("Subtotal do Sub-Grupo : 82,00% 5,00 91,00"));
    EXPECT_EQ(LinhaCom(t, S("Total :")), S("Total : 182,00% 6,00 141,00"));

    // The first module was spent on the file above, so the synthetic report gets a new one, this
    // time without a period.
    auto *n = Modulo().release();
    n->Ordem = 4;
    const QString u = TextoPdf(n->GerarArquivoMaisVendidosGrupoSubGrupoSintetico(FSaida.path(), ExpRel_Pdf));
    EXPECT_TRUE(u.contains(S("VENDAS POR GRUPO / SUBGRUPO DE PRODUTO"))) << u.toStdString();
    // Ordering 4 sorts without a sentence.
    EXPECT_FALSE(u.contains(S("ordenados")));
    // The synthetic report also prints the cost, so 50,00 stands between the quantity and the sale
    // here but not in the subtotal above.
    EXPECT_EQ(LinhaCom(u, S("Total do Grupo :")), S("Total do Grupo : 82,00% 5,00 50,00 91,00"));
    EXPECT_EQ(LinhaCom(u, S("Total :")), S("Total : 182,00% 6,00 50,00 141,00"));
}

TEST_F(ProdutoMaisVendidos, FornecedoresNoArquivoComSubtotaisEFrases)
{
    auto *m = Modulo().release();
    // The heading repeats the limit that was asked for, 5, even though the list has just two
    // products.
    m->RetornoNro = 5;
    m->DataIni = EncodeDate(2026, 5, 1);
    m->DataFim = EncodeDate(2026, 5, 31);
    const QString t = TextoPdf(m->GerarArquivoMaisVendidosFornecedor(FSaida.path(), ExpRel_Pdf));
    for (const char *c : {"PRODUTOS VENDIDOS POR FORNECEDOR", "Os 5 produtos mais vendidos, ordenados por quantidade",
                          "De 01/05/2026 a 31/05/2026", "SEM FORNECEDOR", "FORNECEDOR UM", "CANETA AZUL"})
        EXPECT_TRUE(t.simplified().contains(S(c))) << c << "\n" << t.toStdString();
    // Each supplier's subtotal, and the total of both: 141 × 100 / 50 − 100.
    QStringList lSubtotais;
    // Both suppliers print the same caption, so the lines are gathered in page order: FORNECEDOR
    // UM comes first and the products without a supplier second.
    for (const QString &l : t.split(QLatin1Char('\n')))
        if (l.contains(S("Total do Fornecedor:")))
            lSubtotais << l.simplified();
    EXPECT_EQ(lSubtotais, (QStringList{S("Total do Fornecedor: 82,00% 5,00 91,00"),
                                       S("Total do Fornecedor: 100,00% 1,00 50,00")}));
    // The total margin again comes from the sums; adding the subtotals' 82 and 100 gives 182 as
    // well, but only by coincidence of these figures.
    EXPECT_EQ(LinhaCom(t, S("Total :")), S("Total : 182,00% 6,00 141,00"));

    auto *n = Modulo().release();
    n->Ordem = 3;
    const QString u = TextoPdf(n->GerarArquivoMaisVendidosFornecedorSintetico(FSaida.path(), ExpRel_Pdf));
    EXPECT_TRUE(u.contains(S("VENDAS POR FORNECEDOR"))) << u.toStdString();
    // An ordering the report does not offer: no sentence.
    EXPECT_FALSE(u.contains(S("ordenados")));
    // The synthetic total has the cost of 50,00 between quantity and sale, which the analytic
    // total leaves out.
    EXPECT_EQ(LinhaCom(u, S("Total :")), S("Total : 182,00% 6,00 50,00 141,00"));
}

TEST_F(ProdutoMaisVendidos, ArquivoComTotaisDasVendas)
{
    auto *m = Modulo().release();
    m->DataIni = EncodeDate(2026, 5, 1);
    m->DataFim = EncodeDate(2026, 5, 31);
    const QString t = TextoPdf(m->GerarArquivoMaisVendidos(FSaida.path(), ExpRel_Pdf));
    // The period label has two blanks after "De", which simplified() reduces to one. It is joined
    // by "à" here, while the group and supplier reports use "a", so the literals are not
    // interchangeable.
    for (const char *c : {"PRODUTOS VENDIDOS", "LOJA PRODUTOS", "Todos os produtos ordenados por quantidade",
                          "De 01/05/2026 à 31/05/2026", "Codigo de Barra", "Total Venda", "CANETA AZUL", "AGENDA",
                          "7890000003011"})
        EXPECT_TRUE(t.simplified().contains(S(c))) << c << "\n" << t.toStdString();
    // Quantity, cost, sale and profit of both products; the margin of the sums: 141 × 100 / 50 − 100.
    EXPECT_EQ(LinhaCom(t, S("Total :")), S("Total : 182,00% 6,00 50,00 141,00 91,00"));
    // The end of the row holds unit cost, unit value, margin, quantity, cost, sale and profit, 91
    // − 50 = 41. Its 75% is the average of the two sale lines, whereas the total line works from
    // sums.
    EXPECT_TRUE(LinhaCom(t, S("CANETA AZUL")).endsWith(S("10,00 18,20 75,00% 5,00 50,00 91,00 41,00")))
        << LinhaCom(t, S("CANETA AZUL")).toStdString();
}

TEST_F(ProdutoMaisVendidos, ArquivoSemLinhasTemTotaisZeroEMargem100)
{
    auto *m = Modulo().release();
    // The fixture has no invoice for customer 105, so the report has no rows. A file is still
    // produced, and its total margin is 100 for the same reason that Margem(0, 0) is: the cost is
    // 0.
    m->ClienteID = 105;
    const QString t = TextoPdf(m->GerarArquivoMaisVendidosNota(FSaida.path(), ExpRel_Pdf));
    EXPECT_TRUE(t.contains(S("PRODUTOS VENDIDOS"))) << t.toStdString();
    EXPECT_EQ(LinhaCom(t, S("Total :")), S("Total : 100,00% 0,00 0,00 0,00 0,00"));
}

}  // namespace
