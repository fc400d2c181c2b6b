/*
 * These tests cover the order report module at three levels. The freight and title texts are
 * static functions of a variant and a value, so they are checked from tables without a database.
 * The registered models are then compared with their layout files. Finally model 4 is printed to a
 * PDF, and the positions of its words, read back with pdftotext, show whether the totals moved up
 * as they should.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BasePedidosImpressao.h"
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"
#include "reports/TRelatorio.h"

namespace {

using F = TFreteVendaPedido;

// One freight code under one wording variant. The same code can read differently in each: 4 is a
// long sentence in Tabela, SEM FRETE in Curto and S/ Transporte in PorConta.
struct CasoFrete {
    const char *nome;
    F variante;
    int valor;  // -1: null
    const char *texto;
};

// The field's own text is "7" (what it would print unhandled).
const CasoFrete kFretes[] = {
    {"tabela_fob", F::Tabela, 2, "1 - Contratação do Frete por conta do Destinatário (FOB)"},
    {"tabela_sem_transporte", F::Tabela, 4, "9 - Sem Ocorrência de Transporte"},
    {"tabela_zero_vazio", F::Tabela, 0, ""},
    {"tabela_acima_de_6_o_numero", F::Tabela, 7, "7"},
    {"curto_fob", F::Curto, 2, "DESTINATARIO/REMETENTE"},
    {"curto_sem_frete", F::Curto, 4, "SEM FRETE"},
    {"curto_outro_inalterado", F::Curto, 5, "7"},
    {"longo_sem_frete", F::Longo, 7, "SEM FRETE"},
    {"longo_proprio_destinatario", F::Longo, 6, "Transporte Próprio por conta do Destinatário"},
    {"longo_8_o_numero", F::Longo, 8, "7"},
    {"por_conta_fob", F::PorConta, 2, "Destinatário (FOB)"},
    {"por_conta_sem_transporte", F::PorConta, 4, "S/ Transporte"},
    {"por_conta_proprio_destinatario", F::PorConta, 6, "Próprio p/ conta Destinatário"},
    {"por_conta_zero_vazio", F::PorConta, 0, ""},
    {"por_conta_acima_de_6_o_numero", F::PorConta, 7, "7"},
    {"sem_variante_o_numero", F::Nenhum, 2, "7"},
    {"nulo_inalterado", F::Tabela, -1, "7"},
};

class TextoFrete : public testing::TestWithParam<CasoFrete> {};

TEST_P(TextoFrete, PelaVariante)
{
    const CasoFrete &c = GetParam();
    // The table holds plain integers, so a negative value stands in for null, which the function
    // must treat apart from code 0.
    const Variant v = c.valor < 0 ? Variant::Null() : Variant(c.valor);
    // The last argument is the text handed back when the variant has no wording for the code. The
    // case longo_8_o_numero shows it: the code is 8, yet the result is the 7 passed in.
    EXPECT_EQ(TDMRel_VendaPedidoModelo::TextoFrete(c.variante, v, QStringLiteral("7")), QString::fromUtf8(c.texto));
}

INSTANTIATE_TEST_SUITE_P(Variantes, TextoFrete, testing::ValuesIn(kFretes),
                         [](const auto &info) { return std::string(info.param.nome); });

using T = TTituloVendaPedido;

// An order type under one title variant and the title it must print.
struct CasoTitulo {
    const char *nome;
    T variante;
    int tipo;
    const char *texto;
};

// Type 11 appears twice to separate the variants: Padrao prints the fixed word, while
// DescricaoRemessa prints the description given with the order. Type 0 likewise changes its title
// under Orcamento.
const CasoTitulo kTitulos[] = {
    {"venda", T::Padrao, 0, "PEDIDO DE VENDA"},     {"orcamento", T::Padrao, 8, "ORÇAMENTO DE VENDA"},
    {"transferencia", T::Padrao, 10, "TRANSFERENCIA"}, {"remessa", T::Padrao, 11, "REMESSA"},
    {"mostruario", T::Padrao, 14, "MOSTRUARIO"},    {"outro_tipo_legenda_vazia", T::Padrao, 1, ""},
    {"remessa_pela_descricao", T::DescricaoRemessa, 11, "REMESSA DE CONSERTO"},
    {"venda_como_orcamento", T::Orcamento, 0, "ORÇAMENTO DE VENDA"},
};

class TextoTipoPedido : public testing::TestWithParam<CasoTitulo> {};

TEST_P(TextoTipoPedido, PelaVariante)
{
    const CasoTitulo &c = GetParam();
    // The description is passed in all cases, so the Padrao rows also prove that it is ignored
    // there. The empty last argument explains the empty title of type 1.
    EXPECT_EQ(TDMRel_VendaPedidoModelo::TextoTipoPedido(c.variante, Variant(c.tipo), Variant(QStringLiteral("REMESSA DE CONSERTO")),
                                                        QString()),
              QString::fromUtf8(c.texto));
}

INSTANTIATE_TEST_SUITE_P(Variantes, TextoTipoPedido, testing::ValuesIn(kTitulos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Every registered model: its row names its own layout, which loads with the report of its name.
TEST(ModelosRegistrados, LinhaELayout)
{
    // Registration has to come before the list of numbers is asked for.
    RegistrarImpressaoPedido();
    const std::vector<int> n = TDMRel_VendaPedidoModelo::Numeros();
    // The exact list, in ascending order; registering another model means extending it here.
    ASSERT_EQ(n, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    for (int m : n) {
        const TModeloVendaPedido *l = TDMRel_VendaPedidoModelo::Linha(m);
        // Fatal, because the row is dereferenced just below.
        ASSERT_NE(l, nullptr);
        // A fresh report for each model, so nothing of the previous layout can carry over into the
        // name check.
        TRelatorio r;
        r.LoadFromFile(TDMRel_VendaPedidoModelo::ArquivoLayout(m));
        EXPECT_EQ(r.Nome(), l->Relatorio) << m;
        EXPECT_EQ(l->Titulo, QStringLiteral("Pedidos de Vendas"));
    }
}

// The word boxes pdftotext gives: the top of each, in millimetres, by text.
std::vector<std::pair<QString, double>> Caixas(const QString &pPdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pPdf, QStringLiteral("-")});
    // Waits up to a minute. If the program is missing or fails, the output is empty and so is the
    // result, which Topo then reports as -1.
    p.waitForFinished(60000);
    const QString h = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<std::pair<QString, double>> r;
    // Captures the top edge first and the word second, which is why the two are swapped when the
    // pair is built.
    static const QRegularExpression kPalavra(QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\"[^>]*>([^<]*)</word>"));
    for (auto i = kPalavra.globalMatch(h); i.hasNext();) {
        const auto m = i.next();
        // The boxes are in points, 72 to the inch, and an inch has 25.4 mm: 36 points become 12.7
        // mm.
        r.emplace_back(m.captured(2), m.captured(1).toDouble() * 25.4 / 72);
    }
    return r;
}

// Top of the given word in millimetres, or -1 if it isn't there. The match is on the whole word,
// colon included. Occurrences count from 0, and the counter drops only when the text matches, as
// the second half of the condition isn't evaluated otherwise.
double Topo(const std::vector<std::pair<QString, double>> &pCaixas, const QString &pPalavra, int pOcorrencia = 0)
{
    for (const auto &[t, y] : pCaixas)
        if (t == pPalavra && pOcorrencia-- == 0)
            return y;
    return -1;
}

// Model 4 stacks only the totals above zero: with IPI, ST and surcharge at 0 the products row sits
// one step under the quantity row and the footer 11 mm under the total row.
TEST_F(ModelosVendaPedido, Modelo4TotaisMoveis)
{
    // The three totals are set to zero before the report is created, leaving quantity, products,
    // discount and total to be stacked.
    Executar(QStringLiteral("update PEDIDO set TOTAL_IPI = 0, TOTAL_ACRESCIMO = 0, TOTAL_SUBS_TRIB_VALOR = 0 where ID = 701"));
    TDMRel_VendaPedidoModelo *m = TDMRel_VendaPedidoModelo::Criar(4);
    const QString a = m->ExecuteArquivo({701}, QString(), FSaida.path(), ExpRel_Pdf);
    const auto c = Caixas(a);
    const double q = Topo(c, QStringLiteral("Quantidade:"));
    const double p = Topo(c, QStringLiteral("Produtos:"));
    const double d = Topo(c, QStringLiteral("Desconto:"));
    const double t = Topo(c, QStringLiteral("Total:"));
    const double v = Topo(c, QStringLiteral("Vendedor:"));
    // Stops here if the first word was not found, since differences between -1 values would say
    // nothing about the layout.
    ASSERT_GT(q, 0);
    // One step of the stack is 7.937 mm. The same distance is expected three times, so a gap left
    // by a hidden row shows up as a larger one.
    EXPECT_NEAR(p - q, 7.937, 0.05);
    EXPECT_NEAR(d - p, 7.937, 0.05);
    EXPECT_NEAR(t - d, 7.937, 0.05);
    EXPECT_NEAR(v - t, 11.0, 0.05);
    // A zero total must be absent from the page, not just moved: -1 means the word was not found.
    EXPECT_EQ(Topo(c, QStringLiteral("IPI:")), -1);
}

}  // namespace
