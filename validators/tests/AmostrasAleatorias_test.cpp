// Large random sets checked against textbook check-digit routines written here,
// independently of TDOZuCalcDigito and of the validators under test.
#include <gtest/gtest.h>

#include <random>

#include "TDOZuValidador.h"
#include "TPZ_Validacao.h"

namespace {

// Counts valid numbers per call of Amostras; each brings one mutated copy, so a call returns 20000
// strings.
constexpr int kQuantidade = 10000;

// Weights fall by one from APesoInicial and must end at 2, so nine digits take 10 and ten digits
// take 11. Multiplying the sum by 10 before the remainder gives 11 minus the plain remainder
// directly: 529982247 sums 295, 2950 % 11 = 2, digit 2.
int DigitoCPF(const std::string &ADigitos, int APesoInicial)
{
    int lSoma = 0;
    for (size_t i = 0; i < ADigitos.size(); ++i)
        lSoma += (ADigitos[i] - '0') * (APesoInicial - int(i));
    const int r = (lSoma * 10) % 11;
    return r == 10 ? 0 : r;
}

bool CPFCorreto(const std::string &S)
{
    if (S.size() != 11)
        return false;
    for (char c : S)
        if (c < '0' || c > '9')
            return false;
    // A single repeated digit would satisfy the arithmetic, so it needs its own rejection:
    // 11111111111 sums 54, 540 % 11 = 1, then 65, 650 % 11 = 1.
    if (S.find_first_not_of(S[0]) == std::string::npos)
        return false;
    const int d1 = DigitoCPF(S.substr(0, 9), 10);
    const int d2 = DigitoCPF(S.substr(0, 9) + char('0' + d1), 11);
    return S[9] - '0' == d1 && S[10] - '0' == d2;
}

// ABase holds 12 or 13 characters. With 12 the offset is 1, which skips the leading 6 and starts
// at weight 5. A letter is worth its character code minus 48, so 'A' counts 17. For 112223330001
// the sum is 102, 102 % 11 = 3 and the digit is 8.
int DigitoCNPJ(const std::string &ABase)
{
    static const int kPesos[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const int lDeslocamento = 13 - int(ABase.size());
    int lSoma = 0;
    for (size_t i = 0; i < ABase.size(); ++i)
        lSoma += (ABase[i] - '0') * kPesos[lDeslocamento + i];
    const int r = lSoma % 11;
    return r < 2 ? 0 : 11 - r;
}

bool CNPJCorreto(const std::string &S)
{
    // Fourteen zeros sum to 0 and would produce check digits 0 and 0, so only this explicit test
    // rejects them.
    if (S.size() != 14 || S == "00000000000000")
        return false;
    for (size_t i = 0; i < 14; ++i) {
        const char c = S[i];
        const bool lDigito = c >= '0' && c <= '9';
        // Capital letters are accepted in the first twelve positions only; both check digits stay
        // numeric even in an alphanumeric CNPJ.
        if (!(lDigito || (i < 12 && c >= 'A' && c <= 'Z')))
            return false;
    }
    const int d1 = DigitoCNPJ(S.substr(0, 12));
    const int d2 = DigitoCNPJ(S.substr(0, 12) + char('0' + d1));
    return S[12] - '0' == d1 && S[13] - '0' == d2;
}

// Valid numbers, then each mutated once: a changed character, two swapped, one dropped.
std::vector<std::string> Amostras(bool ACNPJ, bool ALetras, std::mt19937 &AGerador)
{
    static const char kDigitos[] = "0123456789";
    static const char kAlfa[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::uniform_int_distribution<int> lDigito(0, 9), lAlfa(0, 35), lQual(0, 2);
    std::vector<std::string> lAmostras;
    for (int n = 0; n < kQuantidade; ++n) {
        std::string S;
        if (ACNPJ) {
            for (int i = 0; i < 12; ++i)
                S += ALetras ? kAlfa[lAlfa(AGerador)] : kDigitos[lDigito(AGerador)];
            const int d1 = DigitoCNPJ(S);
            S += char('0' + d1);
            S += char('0' + DigitoCNPJ(S));
        } else {
            for (int i = 0; i < 9; ++i)
                S += kDigitos[lDigito(AGerador)];
            const int d1 = DigitoCPF(S, 10);
            S += char('0' + d1);
            S += char('0' + DigitoCPF(S, 11));
        }
        lAmostras.push_back(S);

        // Built per sample because the last valid position is 10 for a CPF and 13 for a CNPJ. A
        // mutation may leave the number unchanged, when it draws the same character or the same
        // position twice, so callers recompute the expected answer for every string.
        std::uniform_int_distribution<size_t> lPos(0, S.size() - 1);
        std::string M = S;
        switch (lQual(AGerador)) {
        case 0: M[lPos(AGerador)] = ALetras ? kAlfa[lAlfa(AGerador)] : kDigitos[lDigito(AGerador)]; break;
        // The two positions may be drawn in either order, which does not matter because a swap is
        // symmetric.
        case 1: std::swap(M[lPos(AGerador)], M[lPos(AGerador)]); break;
        case 2: M.erase(lPos(AGerador), 1); break;
        }
        lAmostras.push_back(M);
    }
    return lAmostras;
}

// The seed is constant, so a failure can be reproduced by running the same build again. The
// Validar functions return an error message, and an empty one means valid.
TEST(AmostrasAleatorias, CPFConfereComRotinaIndependente)
{
    std::mt19937 lGerador(20240611);
    int lValidos = 0;
    for (const std::string &S : Amostras(false, false, lGerador)) {
        const QString Q = QString::fromLatin1(S);
        const bool lEsperado = CPFCorreto(S);
        lValidos += lEsperado;
        ASSERT_EQ(ValidarCPF(Q).isEmpty(), lEsperado) << S;
        ASSERT_EQ(ValidarCNPJouCPF(Q).isEmpty(), lEsperado) << S;
        // The screens' check differs only for the first nine digits being equal.
        if (S.size() != 11 || S.find_first_not_of(S[0]) < 9)
            ASSERT_EQ(TPZ_Validacao::CPFValido(Q), lEsperado) << S;
    }
    EXPECT_GT(lValidos, kQuantidade);  // the valid half plus swaps that kept the digits right
}

TEST(AmostrasAleatorias, CNPJNumericoEAlfanumericoConferemComRotinaIndependente)
{
    std::mt19937 lGerador(20260701);
    // Both passes draw from the same generator, so the lettered samples depend on how many values
    // the numeric pass consumed.
    for (const bool lLetras : {false, true}) {
        int lValidos = 0;
        for (const std::string &S : Amostras(true, lLetras, lGerador)) {
            const QString Q = QString::fromLatin1(S);
            const bool lEsperado = CNPJCorreto(S);
            lValidos += lEsperado;
            ASSERT_EQ(ValidarCNPJ(Q).isEmpty(), lEsperado) << S;
            ASSERT_EQ(TPZ_Validacao::CNPJValido(Q), lEsperado) << S;
            ASSERT_EQ(TPZ_Validacao::CNPJ_CPF_Valido(Q), lEsperado) << S;
            if (S.size() == 14)
                ASSERT_EQ(ValidarCNPJouCPF(Q).isEmpty(), lEsperado) << S;
            // Punctuated and lower-case forms reach the same answer through the validator.
            const QString lMascara = FormatarCNPJ(Q).toLower();
            if (S.size() == 14)
                ASSERT_EQ(ValidarCNPJ(lMascara).isEmpty(), lEsperado) << S;
        }
        // Every unmutated sample counts as valid, so exceeding kQuantidade requires at least one
        // harmless mutation. That keeps valid answers well represented among the comparisons.
        EXPECT_GT(lValidos, kQuantidade) << "letters " << lLetras;
    }
}

}  // namespace
