/*
 * Checks behaviour that belongs to single quote models: item order, page breaks, copies per page,
 * date text, a broken banner, note and seller texts, and the layout files. Most tests print quotes
 * 801 and 802 to PDF through the Orcamento helper and search the extracted text, page by page
 * where the split matters. The text helpers of models 8 and 13 are static and are also called
 * directly, which lets exact results be compared without a printout.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BasePedidosImpressao.h"
#include "DateUtils.h"
#include "config/settings/TSysCfgGeral.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod008.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod013.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"
#include "reports/TRelatorio.h"

// What single quote models do beyond their captions (the captions, numbers, totals and layout
// lines of all 22 are rows of the model test table).

namespace {

// Fixes the quote family, so tests pass just a model number and the quote ids.
class ModelosOrcamento : public OrcamentosImpressao {
protected:
    QString Orcamento(int pModelo, const TArrayOfInteger &pPedidos)
    {
        return Texto(pModelo, pPedidos, TFamiliaPedido::Orcamento);
    }
};

struct CasoOrdem {
    const char *nome;
    int modelo;
    bool sequencia;  // items by sequence (MOUSE, NOTEBOOK, ADAPTADOR), else by description
};

// Three models that keep the typed sequence and two that sort by description, enough to tell the
// two orders apart.
const CasoOrdem kOrdens[] = {
    {"modelo016", 16, true}, {"modelo021", 21, true}, {"modelo022", 22, true},
    {"modelo001", 1, false}, {"modelo019", 19, false},
};

// Combines the database fixture with the parameter interface, because TestWithParam would bring in
// a second testing::Test base.
class OrdemDosItensOrcamento : public ModelosOrcamento, public testing::WithParamInterface<CasoOrdem> {};

TEST_P(OrdemDosItensOrcamento, PorSequenciaOuDescricao)
{
    const QString t = Orcamento(GetParam().modelo, {801});
    // indexOf gives -1 for a missing text, and -1 would pass a "less than" comparison. That is why
    // all three are checked to be present first.
    const qsizetype m = t.indexOf(QStringLiteral("MOUSE")), n = t.indexOf(QStringLiteral("NOTEBOOK")),
                    a = t.indexOf(QStringLiteral("ADAPTADOR"));
    ASSERT_TRUE(m >= 0 && n >= 0 && a >= 0) << t.toStdString();
    // Quote 801 has MOUSE as item 1, NOTEBOOK as 2 and ADAPTADOR as 3, while by description
    // ADAPTADOR comes before MOUSE and NOTEBOOK. The first and last items differ, so one order
    // cannot pass for the other.
    if (GetParam().sequencia)
        EXPECT_TRUE(m < n && n < a) << t.toStdString();
    else
        EXPECT_TRUE(a < m && m < n) << t.toStdString();
}

// The nome field becomes the suffix of the test name, so it must be unique and use characters
// valid in a test name.
INSTANTIATE_TEST_SUITE_P(Modelos, OrdemDosItensOrcamento, testing::ValuesIn(kOrdens),
                         [](const auto &info) { return std::string(info.param.nome); });

// Two quotes of one company keep their own pages and headers (the group breaks on the quote).
TEST_F(ModelosOrcamento, Modelo021UmCabecalhoPorOrcamentoEResumoDoSimples)
{
    // The text ends with a form feed too. Skipping empty parts drops the piece after it, so the
    // size of the list is the number of pages.
    const QStringList p = Orcamento(21, {801, 802}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("000801")) && !p.at(0).contains(QStringLiteral("000802")));
    // The plain quote: only its two summary rows.
    const QString s = p.at(1);
    EXPECT_TRUE(s.contains(QStringLiteral("Total Produtos:")) && s.contains(QStringLiteral("Total:"))) << s.toStdString();
    // Quote 802 has zero in IPI, discount, ST and insurance, and its summary leaves such rows out.
    for (const char *r : {"IPI", "Desconto", "Subst. Tributária", "Total Seguro", "Total IBS"})
        EXPECT_FALSE(s.contains(QString::fromUtf8(r))) << r;
}

// Each quote twice, each copy with its general conditions and signature lines.
TEST_F(ModelosOrcamento, Modelo015DuasViasComAssinaturas)
{
    const QStringList p = Orcamento(15, {801, 802}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(p.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The loop index gives the quote number: 0 looks for 000801 and 1 for 000802. A count of 2
        // on a single page means both copies share it.
        EXPECT_EQ(p.at(i).count(QStringLiteral("00080%1").arg(i + 1)), 2) << p.at(i).toStdString();
        EXPECT_EQ(p.at(i).count(QStringLiteral("Condições Gerais")), 2);
        EXPECT_EQ(p.at(i).count(QStringLiteral("Entregue por:")), 2);
        EXPECT_EQ(p.at(i).count(QStringLiteral("Data: _____/_____/_____")), 2);
    }
}

// The company's city, a comma, then the day with the month's full name.
TEST_F(ModelosOrcamento, Modelo013LocalEData)
{
    // Reads the city from the main address of company 1 with the lowest id, so the test does not
    // depend on which address the new installation already has.
    const QString lCidade = Valor(QStringLiteral("select first 1 CIDADE from CADASTRO_ENDERECO where FK_CADASTRO = 1 and "
                                                 "TIPO_ENDERECO = 0 order by ID"))
                                .AsString();
    ASSERT_FALSE(lCidade.isEmpty());
    const QString t = Orcamento(13, {801});
    // The city is escaped because it is data, not a pattern. The printed page is checked for its
    // form alone; the exact text for known dates is compared below.
    const QRegularExpression r(QRegularExpression::escape(lCidade) + QStringLiteral(",\\d\\d (janeiro|fevereiro|março|"
                                                                                    "abril|maio|junho|julho|agosto|setembro|"
                                                                                    "outubro|novembro|dezembro) \\d{4}"));
    EXPECT_TRUE(t.contains(r)) << t.toStdString();
    // Day 5 is padded to 05.
    EXPECT_EQ(TDMRel_OrcamentoPedidoMod013::LocalEData(Variant(QStringLiteral("CURITIBA")), EncodeDate(2026, 3, 5)),
              QStringLiteral("CURITIBA,05 março 2026"));
    // A null city still leaves the comma in front of the date.
    EXPECT_EQ(TDMRel_OrcamentoPedidoMod013::LocalEData(Variant::Null(), EncodeDate(2026, 12, 1)),
              QStringLiteral(",01 dezembro 2026"));
}

// A banner that cannot be read prints no banner, and the quote still prints.
TEST_F(ModelosOrcamento, Modelo013BannerIlegivelImprimeSemEle)
{
    // Logo printing is switched on so that the unreadable bytes stored below come into play.
    GSysCfg()->Geral()->CfgDefault()->LogotipoImprimir = true;
    Executar(QStringLiteral("update PARAMETROS set LOGO_BANNER = x'00112233'"));
    const QString t = Orcamento(13, {801});
    EXPECT_TRUE(t.contains(QStringLiteral("000801")));
}

struct CasoObservacao {
    const char *nome;
    const char *observacao;  // null: none
    const char *memo;
};

// The memo gets at least two lines, and an added line holds one space. No text gives two such
// lines, one line gains one, and three lines stay three with their CR LF turned into LF.
const CasoObservacao kObservacoes[] = {
    {"nula_duas_linhas_em_branco", nullptr, " \n "},
    {"vazia_duas_linhas_em_branco", "", " \n "},
    {"uma_linha_ganha_outra", "ENTREGA RAPIDA", "ENTREGA RAPIDA\n "},
    {"tres_linhas_ficam", "A\r\nB\r\nC", "A\nB\nC"},
};

// Needs no database, since LinhasObservacao is static and works on a value.
class ObservacaoModelo008 : public testing::TestWithParam<CasoObservacao> {};

TEST_P(ObservacaoModelo008, AoMenosDuasLinhas)
{
    const CasoObservacao &c = GetParam();
    // Keeps a null column apart from an empty string, as both can reach the function and must give
    // the same two blank lines.
    const Variant v = c.observacao ? Variant(QString::fromUtf8(c.observacao)) : Variant::Null();
    EXPECT_EQ(TDMRel_OrcamentoPedidoMod008::LinhasObservacao(v), QString::fromUtf8(c.memo));
}

INSTANTIATE_TEST_SUITE_P(Observacoes, ObservacaoModelo008, testing::ValuesIn(kObservacoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(VendedorModelo008, IdENomeOuVazio)
{
    EXPECT_EQ(TDMRel_OrcamentoPedidoMod008::TextoVendedor(Variant(9043), Variant(QStringLiteral("VENDEDOR UM"))),
              QStringLiteral("9043 - VENDEDOR UM"));
    // Without a seller id the text is empty, even if a name is given.
    EXPECT_EQ(TDMRel_OrcamentoPedidoMod008::TextoVendedor(Variant::Null(), Variant(QStringLiteral("X"))), QString());
}

// The seller text empty for a quote without seller, the memo's two lines on the page.
TEST_F(ModelosOrcamento, Modelo008SemVendedorEObservacaoDeDuasLinhas)
{
    // Replaces the note of quote 801 with a single line, the case that has to be filled up to two.
    Executar(QStringLiteral("update PEDIDO set OBSERVACAO = 'LINHA UNICA' where ID = 801"));
    const QStringList p = Orcamento(8, {801, 802}).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("9043 - VENDEDOR UM")));
    EXPECT_TRUE(p.at(0).contains(QStringLiteral("LINHA UNICA")));
    // Quote 802 has no seller. The search includes the separator, so it would catch a name printed
    // without its id.
    EXPECT_FALSE(p.at(1).contains(QStringLiteral(" - VENDEDOR")));
}

TEST_F(ModelosOrcamento, LayoutsCarregamESalvamIguais)
{
    const std::vector<int> n = TDMRel_OrcamentoPedidoModelo::Numeros();
    // The fixed count keeps the loop from passing over an empty or incomplete registry.
    ASSERT_EQ(n.size(), 22u);
    for (int m : n) {
        TRelatorio r;
        r.LoadFromFile(TDMRel_OrcamentoPedidoModelo::ArquivoLayout(m));
        TRelatorio r2;
        // Compares two saves and not the save with the file itself: what is written must load back
        // into a report that writes the same bytes.
        r2.LoadFromBytes(r.SaveToBytes());
        EXPECT_EQ(r2.SaveToBytes(), r.SaveToBytes()) << m;
        // The report name in the model's row must match the name stored inside its layout file.
        EXPECT_EQ(r.Nome(), TDMRel_VendaPedidoModelo::Linha(m, TFamiliaPedido::Orcamento)->Relatorio) << m;
    }
}

}  // namespace
