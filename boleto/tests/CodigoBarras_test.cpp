/*
 * Checks the barcode and the typeable line that the boleto component builds for a title. Most
 * tests take a component with a test bank, create a title in its list, fill it, build the 44-digit
 * barcode and cut out the part of interest by position; the line is then built from that barcode.
 * Expected values are either literals or come from the small módulo 10 and módulo 11 helpers at
 * the top. Test banks derived inside single tests change the free field or the weights.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "TBoletoTeste.h"

namespace {

// FEBRABAN's rules written again here, apart from the bank class: módulo 11 with weights
// 2 to 9 over the 43 digits (results 0, 10 and 11 become 1) and módulo 10 with weights
// 2, 1, 2... and digit-summed products for each field of the typeable line.
int Resto11(const QString &ADigitos)
{
    // Weights start at 2 on the rightmost digit and go back to 2 after 9. For "123": 3 x 2 + 2 x 3
    // + 1 x 4 = 16, remainder 5. The text must hold digits only, since each character is turned
    // into a number by subtracting '0'.
    int lSoma = 0, lPeso = 2;
    for (qsizetype i = ADigitos.size() - 1; i >= 0; --i) {
        lSoma += (ADigitos.at(i).unicode() - u'0') * lPeso;
        lPeso = lPeso == 9 ? 2 : lPeso + 1;
    }
    return lSoma % 11;
}

// A43 is the barcode without its fifth character, the check digit itself. The remainder runs from
// 0 to 10, so the difference runs from 11 down to 1: remainders 0 and 1 give 11 and 10, both
// turned into 1.
int DigitoGeral(const QString &A43)
{
    const int lDigito = 11 - Resto11(A43);
    return (lDigito == 0 || lDigito >= 10) ? 1 : lDigito;
}

// A product is at most 18, so tens plus units is its digit sum, and 3 - lPeso swaps 2 and 1. For
// "999900000" the four nines add 9 each, 36 in all, and the digit is 4. The outer remainder turns
// 10 into 0 when the sum is a multiple of ten.
int Digito10(const QString &ACampo)
{
    int lSoma = 0, lPeso = 2;
    for (qsizetype i = ACampo.size() - 1; i >= 0; --i) {
        const int p = (ACampo.at(i).unicode() - u'0') * lPeso;
        lSoma += p / 10 + p % 10;
        lPeso = 3 - lPeso;
    }
    return (10 - lSoma % 10) % 10;
}

struct CasoFator {
    const char *nome;
    int ano, mes, dia;
    const char *fator;
};

// The factor counts days from 7 October 1997, reaches 1000 on 3 July 2000 and 9999 on 21 February
// 2025, then starts again at 1000. The last row lies 8999 days after 22 February 2025: 1000 + 8999
// = 9999.
const CasoFator kFatores[] = {
    {"base_3jul2000", 2000, 7, 3, "1000"},
    {"ultimo_do_ciclo_21fev2025", 2025, 2, 21, "9999"},
    {"recomeca_22fev2025", 2025, 2, 22, "1000"},
    {"dia_seguinte_23fev2025", 2025, 2, 23, "1001"},
    {"primeiro_8out1997", 1997, 10, 8, "0001"},
    {"antes_do_inicio_7out1997", 1997, 10, 7, "0000"},
    {"muito_antes_fica_zero", 1990, 1, 1, "0000"},
    {"segundo_ciclo_2049", 2049, 10, 13, "9999"},
};

class FatorVencimento : public testing::TestWithParam<CasoFator> {};

// The added 0.75 puts the due date at 18:00, so rounding to the nearest day instead of dropping
// the fraction would give the next day's factor.
TEST_P(FatorVencimento, NoCodigoDeBarras)
{
    auto lBoleto = BoletoComBancoTeste();
    TDOZuTitulo *lTitulo = lBoleto->CriarTituloNaLista();
    // A time of day does not count.
    lTitulo->SetVencimento(EncodeDate(GetParam().ano, GetParam().mes, GetParam().dia) + 0.75);
    EXPECT_EQ(lBoleto->Banco().MontarCodigoBarras(*lTitulo).mid(5, 4), QString::fromLatin1(GetParam().fator));
}

// The generator names each case after its row; googletest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Datas, FatorVencimento, testing::ValuesIn(kFatores),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

TEST(CodigoBarras, SemVencimentoFatorZero)
{
    auto lBoleto = BoletoComBancoTeste();
    TDOZuTitulo *lTitulo = lBoleto->CriarTituloNaLista();
    EXPECT_EQ(lBoleto->Banco().MontarCodigoBarras(*lTitulo).mid(5, 4), QStringLiteral("0000"));
}

struct CasoValor {
    const char *nome;
    const char *valor;
    const char *campo;  // nullptr: refused
};

// Exact half cents go to the even cent: 1.005 gives 100 and 1.015 gives 102. The field ends at
// 99999999.99, as one cent more needs eleven digits.
const CasoValor kValores[] = {
    {"meio_centavo_par", "1.005", "0000000100"},
    {"meio_centavo_impar", "1.015", "0000000102"},
    {"zero", "0", "0000000000"},
    {"maior_valor", "99999999.99", "9999999999"},
    {"acima_do_campo", "100000000.00", nullptr},
    {"negativo", "-1.00", nullptr},
};

class ValorNoCodigo : public testing::TestWithParam<CasoValor> {};

TEST_P(ValorNoCodigo, DezDigitosDeCentavos)
{
    auto lBoleto = BoletoComBancoTeste();
    TDOZuTitulo *lTitulo = lBoleto->CriarTituloNaLista();
    lTitulo->SetVencimento(EncodeDate(2025, 3, 10));
    // Parsed from text with invariant settings, so the half cents never pass through a binary
    // double and the point is the decimal separator on any machine.
    lTitulo->SetValorDocumento(StrToCurr(QString::fromLatin1(GetParam().valor), TFormatSettings::Invariant()));
    if (!GetParam().campo) {
        EXPECT_THROW(lBoleto->Banco().MontarCodigoBarras(*lTitulo), EDOZuBoleto);
        return;
    }
    EXPECT_EQ(lBoleto->Banco().MontarCodigoBarras(*lTitulo).mid(9, 10), QString::fromLatin1(GetParam().campo));
}

INSTANTIATE_TEST_SUITE_P(Valores, ValorNoCodigo, testing::ValuesIn(kValores),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

// Hundreds of titles: each barcode has FEBRABAN's layout and check digit, and its line
// carries the same digits with the three field digits, as an outside reader recomputes them.
TEST(CodigoBarras, CodigoELinhaConferemComAsRegrasFEBRABAN)
{
    auto lBoleto = BoletoComBancoTeste();
    TDOZuTitulo *lTitulo = lBoleto->CriarTituloNaLista();
    lTitulo->SetCarteira(QStringLiteral("17"));
    // Counts how often each módulo 11 remainder occurs, for the checks after the loop.
    int lRestos[11] = {};
    for (int n = 0; n < 600; ++n) {
        lTitulo->SetNossoNumero(QString::number(n * 7919 % 100000000));
        // Steps of three days cross the restart of the factor: n = 139 falls on 21 February 2025
        // (9999) and n = 140 on 24 February (1002).
        lTitulo->SetVencimento(EncodeDate(2024, 1, 1) + n * 3);
        lTitulo->SetValorDocumento(Currency(n * 13.37));
        const QString lCodigo = lBoleto->Banco().MontarCodigoBarras(*lTitulo);
        ASSERT_EQ(lCodigo.size(), 44);
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{44}$")).match(lCodigo).hasMatch());
        EXPECT_EQ(lCodigo.left(4), QStringLiteral("9999"));
        const QString l43 = lCodigo.left(4) + lCodigo.mid(5);
        ++lRestos[Resto11(l43)];
        EXPECT_EQ(lCodigo.at(4).unicode() - u'0', DigitoGeral(l43)) << lCodigo.toStdString();
        EXPECT_EQ(lCodigo.mid(19), (QStringLiteral("17") + lTitulo->NossoNumero()).rightJustified(25, u'0'));

        const QString lLinha = lBoleto->Banco().MontarLinhaDigitavel(lCodigo, lTitulo);
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}$"))
                        .match(lLinha)
                        .hasMatch())
            << lLinha.toStdString();
        // Without punctuation the line has 47 digits: fields at 0-8, 10-19 and 21-30, each
        // followed by its own digit, then the general digit at 32 and factor with amount at 33-46.
        QString lDigitos = lLinha;
        lDigitos.remove(u'.').remove(u' ');
        const QString lCampo1 = lDigitos.left(9), lCampo2 = lDigitos.mid(10, 10), lCampo3 = lDigitos.mid(21, 10);
        EXPECT_EQ(lDigitos.at(9).unicode() - u'0', Digito10(lCampo1));
        EXPECT_EQ(lDigitos.at(20).unicode() - u'0', Digito10(lCampo2));
        EXPECT_EQ(lDigitos.at(31).unicode() - u'0', Digito10(lCampo3));
        // Back to the barcode: 1-3, 4 (the currency), 20-44 in the fields, then 5 and 6-19.
        EXPECT_EQ(lCampo1.left(4) + lDigitos.at(32) + lDigitos.mid(33, 14) + lCampo1.mid(4) + lCampo2 + lCampo3,
                  lCodigo);
        EXPECT_EQ(lBoleto->Banco().ConverterCodigoBarrasITF25ParaLinhaDigitavel(lCodigo), lDigitos);
    }
    // Remainders 0, 1 and 10 are the ones whose digit becomes 1; without these counts the loop
    // could pass with none of them tried.
    EXPECT_GT(lRestos[0], 0);
    EXPECT_GT(lRestos[1], 0);
    EXPECT_GT(lRestos[10], 0);
}

// Anchors computed outside this program (a separate script of the same public rules); the
// second field is all zeros, so its digit is 0.
TEST(CodigoBarras, ExemploFixo)
{
    auto lBoleto = BoletoComBancoTeste();
    TDOZuTitulo *lTitulo = lBoleto->CriarTituloNaLista();
    lTitulo->SetCarteira(QStringLiteral("9"));
    lTitulo->SetNossoNumero(QStringLiteral("12345678"));
    lTitulo->SetVencimento(EncodeDate(2025, 3, 10));
    lTitulo->SetValorDocumento(Currency(1500.75));
    const QString lCodigo = lBoleto->Banco().MontarCodigoBarras(*lTitulo);
    // 10 March 2025 is 16 days after the restart, hence 1016, and 1500.75 becomes 0000150075. The
    // weighted sum is 466, remainder 4, digit 11 - 4 = 7.
    EXPECT_EQ(lCodigo, QStringLiteral("99997101600001500750000000000000000912345678"));
    EXPECT_EQ(lBoleto->Banco().MontarLinhaDigitavel(lCodigo, nullptr), QStringLiteral("99990.00004 00000.000000 09123.456783 7 10160000150075"));
}

TEST(CodigoBarras, DigitoGeralNuncaZero)
{
    // Only the last digit of each code is not zero and its weight is 2, so the remainder is simply
    // twice that digit, módulo 11.
    TDOZuBoleto lBoleto;
    struct TBancoExposto : TDOZuBancoClass {
        using TDOZuBancoClass::TDOZuBancoClass;
        using TDOZuBancoClass::CalcularDigitoCodigoBarras;
    } lBanco(&lBoleto.Banco());
    // Remainder 0, 1 and 10 of módulo 11, then an ordinary one.
    const struct {
        const char *codigo;
        const char *digito;
    } kCasos[] = {
        {"0000000000000000000000000000000000000000000", "1"},
        {"0000000000000000000000000000000000000000006", "1"},  // 6 x 2 = 12: remainder 1
        {"0000000000000000000000000000000000000000005", "1"},  // 10: remainder 10
        {"0000000000000000000000000000000000000000004", "3"},  // 8: 11 - 8
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(lBanco.CalcularDigitoCodigoBarras(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.digito))
            << c.codigo;
}

TEST(CodigoBarras, BaseSemCampoLivreTemDezenoveCaracteres)
{
    // With no bank chosen there is no free field, yet the check digit is still computed, over 18
    // digits: 1 x 5 + 1 x 7 + 9 x 8 = 84, remainder 7, digit 4.
    TDOZuBoleto lBoleto;
    TDOZuTitulo *lTitulo = lBoleto.CriarTituloNaLista();
    lTitulo->SetVencimento(EncodeDate(2000, 7, 3));
    lTitulo->SetValorDocumento(Currency(10));
    const QString lCodigo = lBoleto.Banco().MontarCodigoBarras(*lTitulo);
    EXPECT_EQ(lCodigo.size(), 19);
    const QString l18 = QStringLiteral("0009") + QStringLiteral("10000000001000");
    EXPECT_EQ(lCodigo, QStringLiteral("0009") + QString::number(DigitoGeral(l18)) + QStringLiteral("10000000001000"));
}

TEST(CodigoBarras, CampoLivreDeTamanhoErradoRecusado)
{
    // Three characters are neither the empty free field of the base bank nor the full 25, so the
    // barcode must be refused.
    struct TBancoCurto : TBancoTeste {
        using TBancoTeste::TBancoTeste;
        QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &) override { return QStringLiteral("123"); }
    };
    auto lBoleto = BoletoComBancoTeste();
    TBancoCurto lBanco(&lBoleto->Banco());
    EXPECT_THROW(lBanco.MontarCodigoBarras(*lBoleto->CriarTituloNaLista()), EDOZuBoleto);
}

// Only the absence of an exception is checked; the text returned for a short or empty code is left
// open.
TEST(CodigoBarras, LinhaDeCodigoCurtoNaoQuebra)
{
    TDOZuBoleto lBoleto;
    EXPECT_NO_THROW(lBoleto.Banco().MontarLinhaDigitavel(QStringLiteral("0009"), nullptr));
    EXPECT_NO_THROW(lBoleto.Banco().MontarLinhaDigitavel(QString(), nullptr));
}

// Worked sums: 1 x 2 + 9 x 2 = 20, remainder 9, digit 2; the second row sums 67, remainder 1, and
// 10 is written as 0. With weights 2 to 7 the third row sums 57, remainder 2, digit 9, where
// weights 2 to 9 would give 39 and digit 5. Zeros for the weights leave the 2 to 9 cycle.
struct CasoDigitoNN {
    const char *nome;
    int inicial, final, atual;
    const char *carteira;
    const char *nossoNumero;
    const char *digito;
};

// Módulo 11 of portfolio + nosso número, the bank's weights where it sets them.
const CasoDigitoNN kDigitosNN[] = {
    {"padrao_2_a_9", 0, 0, 0, "09", "00000001", "2"},
    {"resto_1_da_zero", 0, 0, 0, "17", "00012345", "0"},
    {"pesos_2_a_7", 2, 7, 0, "09", "00000019", "9"},
};

class DigitoNossoNumero : public testing::TestWithParam<CasoDigitoNN> {};

TEST_P(DigitoNossoNumero, Modulo11DaCarteiraEDoNumero)
{
    struct TBancoPesos : TBancoTeste {
        TBancoPesos(TDOZuBanco *AOwner, int AInicial, int AFinal, int AAtual) : TBancoTeste(AOwner)
        {
            // Assigned in the body because a constructor's initializer list cannot name members
            // inherited from a base class.
            fpModuloMultiplicadorInicial = AInicial;
            fpModuloMultiplicadorFinal = AFinal;
            fpModuloMultiplicadorAtual = AAtual;
        }
    };
    auto lBoleto = BoletoComBancoTeste();
    TDOZuTitulo *lTitulo = lBoleto->CriarTituloNaLista();
    lTitulo->SetCarteira(QString::fromLatin1(GetParam().carteira));
    lTitulo->SetNossoNumero(QString::fromLatin1(GetParam().nossoNumero));
    TBancoPesos lBanco(&lBoleto->Banco(), GetParam().inicial, GetParam().final, GetParam().atual);
    EXPECT_EQ(lBanco.CalcularDigitoVerificador(*lTitulo), QString::fromLatin1(GetParam().digito));
}

INSTANTIATE_TEST_SUITE_P(Casos, DigitoNossoNumero, testing::ValuesIn(kDigitosNN),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

TEST(CodigoBarras, CamposImpressosDaBase)
{
    auto lBoleto = BoletoComBancoTeste();
    TDOZuCedente &c = lBoleto->Cedente();
    c.SetAgencia(QStringLiteral("123"));
    c.SetAgenciaDigito(QStringLiteral("4"));
    c.SetConta(QStringLiteral("5678"));
    c.SetContaDigito(QStringLiteral("X"));
    TDOZuTitulo *lTitulo = lBoleto->CriarTituloNaLista();
    lTitulo->SetCarteira(QStringLiteral("9"));
    lTitulo->SetNossoNumero(QStringLiteral("42"));
    // Agency is padded to five digits and account to eight, each followed by its digit, which may
    // be a letter.
    EXPECT_EQ(lBoleto->Banco().MontarCampoCodigoCedente(*lTitulo), QStringLiteral("00123-4/00005678-X"));
    EXPECT_EQ(lBoleto->Banco().MontarCampoCarteira(*lTitulo), QStringLiteral("09"));
    EXPECT_EQ(lBoleto->Banco().MontarCampoNossoNumero(*lTitulo), QStringLiteral("00000042"));
}

}  // namespace
