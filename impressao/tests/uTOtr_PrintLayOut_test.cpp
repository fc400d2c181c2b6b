/*
 * Checks the layout engine's drawing calls by running them on the receipt printer model and
 * reading that model's page grid and tag list. Text, numbers and dashed rules go in through the
 * engine and come out as rows of the page. The number, colour and pitch tables are static and are
 * tested without a printer.
 */
#include <gtest/gtest.h>

#include "impressao/uT_DoZuPosPrinterModelPrinter.h"
#include "impressao/uTOtr_PrintLayOut.h"

namespace {

// The engine's primitives on the receipt model, whose page grid shows where each piece went.
class LayoutTeste : public TOtr_PrintLayOut {
public:
    LayoutTeste() : TOtr_PrintLayOut(nullptr, true) {}
    void Imprimir() override {}
    T_DoZuPosPrinterModelPrinter *Modelo() const { return dynamic_cast<T_DoZuPosPrinterModelPrinter *>(FRDPrint); }
    // Rows count from 1, so n must be at least 1. A row past the end of the page reads as an empty
    // string instead of failing.
    QString Linha(int n) const { return n <= Modelo()->Pagina().size() ? Modelo()->Pagina().at(n - 1) : QString(); }
};

class Primitivas : public testing::Test {
protected:
    void SetUp() override { l.Modelo()->SetTamanhoQteLinhas(66); }
    // The model belongs to a process-wide owner, not to the layout, so it is freed here to keep
    // one test's page out of the next.
    void TearDown() override { delete l.Modelo(); }
    LayoutTeste l;
};

}  // namespace

TEST_F(Primitivas, TextoMultiLinhaDesceAsPecas)
{
    l.ImprimirString(QStringLiteral("A\r\nB\rC"), 5, 4, 20, LyFtSz_S10cpp, true, 8);
    EXPECT_EQ(l.Linha(5), QStringLiteral("   A"));
    EXPECT_EQ(l.Linha(6), QStringLiteral("B"));
    EXPECT_EQ(l.Linha(7), QStringLiteral("C"));
    EXPECT_EQ(l.TempLinha(), 2);
}

TEST_F(Primitivas, TextoNumaLinhaAlinhadoADireita)
{
    // With width 8 the breaks turn into spaces, one for each CR or LF: "A  B C" has 6 characters
    // and gets 2 blanks on the left. No extra line is used, so TempLinha stays 0.
    l.ImprimirString(QStringLiteral("A\r\nB\rC"), 5, 1, 8, LyFtSz_S10cpp, true, 10);
    EXPECT_EQ(l.Linha(5), QStringLiteral("  A  B C"));
    EXPECT_EQ(l.TempLinha(), 0);
}

struct CasoNumero {
    const char *nome;
    double valor;
    int tamanho;
    quint8 opcao;
    const char *texto;
};
// 1234.5 with two decimals needs the 8 characters of "1.234,50": width 10 pads it with two blanks,
// while width 6 gives asterisks rather than a cut number. Option 1 drops the decimals without
// rounding, so 12.99 gives 12.
const CasoNumero kNumeros[] = {
    {"duas_casas_cabe", 1234.5, 10, 3, "  1.234,50"},
    {"nao_cabe_mostra_asteriscos", 1234.5, 6, 3, "******"},
    {"inteiro_trunca", 12.99, 5, 1, "   12"},
    {"tres_casas", 2.5, 6, 4, " 2,500"},
    {"padrao_duas_casas", 7, 5, 0, " 7,00"},
};
class Numeros : public testing::TestWithParam<CasoNumero> {};
TEST_P(Numeros, FormataPelaOpcao)
{
    const CasoNumero &c = GetParam();
    EXPECT_EQ(TOtr_PrintLayOut::TextoNumero(c.valor, c.tamanho, c.opcao), QString::fromUtf8(c.texto));
}
INSTANTIATE_TEST_SUITE_P(Opcoes, Numeros, testing::ValuesIn(kNumeros),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Primitivas, NumeroNaLinhaEColuna)
{
    l.ImprimirNumero(1234.5, 3, 2, 6, LyFtSz_S10cpp, 3);
    EXPECT_EQ(l.Linha(3), QStringLiteral(" ******"));
}

TEST_F(Primitivas, TracejadoAteAColunaFinal)
{
    // The end column is exclusive: from 1 to 81 gives 80 dashes.
    l.ImprimirTracejado(4, 1, 81, 0);
    EXPECT_EQ(l.Linha(4), QString(80, QLatin1Char('-')));
    l.ImprimirTracejado(5, 1, 1000, 0);
    EXPECT_EQ(l.Linha(5), QString(29, QLatin1Char('-')));
}

TEST_F(Primitivas, ForaDaPaginaNaoImprime)
{
    l.Modelo()->SetTamanhoQteLinhas(10);
    l.ImprimirTracejado(11, 1, 5, 0);
    EXPECT_TRUE(l.Modelo()->Pagina().isEmpty());
}

TEST_F(Primitivas, FonteNegritoSaiPorImpFComAtributo)
{
    // The bold receipt font has ordinal 11 in TGenericoTipoFonte, and 1 << 11 is 2048.
    EXPECT_EQ(l.Atributo(LyFtSz_DoZu_NormalNegrito), TGenericofonte(2048));
    l.ImprimirString(QStringLiteral("X"), 1, 1, 1, LyFtSz_DoZu_NormalNegrito, true, 0);
    ASSERT_EQ(l.Modelo()->ListaTag().size(), 1);
    EXPECT_EQ(l.Modelo()->ListaTag().at(0).TagInicio, QStringLiteral("<n>"));
    // The page's own pitch goes through Imp.
    l.ImprimirString(QStringLiteral("Y"), 2, 1, 1, LyFtSz_S10cpp, true, 0);
    EXPECT_EQ(l.Modelo()->ListaTag().at(1).TagInicio, QStringLiteral("</fn>"));
}

TEST(CoresAutomovel, TabelaDeCores)
{
    EXPECT_EQ(TOtr_PrintLayOut::CorAutomovel(3), QStringLiteral("Branco"));
    EXPECT_EQ(TOtr_PrintLayOut::CorAutomovel(16), QStringLiteral("Vinho"));
    EXPECT_EQ(TOtr_PrintLayOut::CorAutomovel(17), QString());
}

TEST(PitchDasFontes, TabelaDeFontes)
{
    EXPECT_EQ(TOtr_PrintLayOut::Pitch(LyFtSz_S17cpp), 17);
    EXPECT_EQ(TOtr_PrintLayOut::Pitch(LyFtSz_DoZu_Grande), 5);
    EXPECT_EQ(TOtr_PrintLayOut::Pitch(10), 0);
}
