// Whatever the operator types, the validators answer: no exception, no crash, and a
// message for every text that is not a document.
#include <gtest/gtest.h>

#include "TDOZuValidador.h"
#include "TPZ_Validacao.h"

namespace {

// nome only labels failure messages. texto is a QString rather than a C string because one entry
// has a null character in the middle, where a C string would end.
struct EntradaRuim {
    const char *nome;
    QString texto;
};

// Each text must be invalid for every validator and document type looped over below, since the
// tests expect rejection without exceptions per entry. Several are close to real documents: the
// Arabic and full-width texts have 14 characters that Unicode classes as digits, the length of a
// CNPJ, and the one with no-break spaces has the 11 digits of a CPF.
std::vector<EntradaRuim> Entradas()
{
    return {
        {"vazio", QString()},
        {"brancos", QStringLiteral("   \t  ")},
        {"letras", QStringLiteral("abcdefghijklmno")},
        {"pontuacao", QStringLiteral("!@#$%^&*()_+=[]{};:'\",<>?/\\|`~")},
        {"so_separadores", QStringLiteral("../--//..")},
        {"digitos_arabes", QString::fromUtf8("١٢٣٤٥٦٧٨٩٠١٢٣٤")},
        {"digitos_largos", QString::fromUtf8("１２３４５６７８９０１２３４")},
        {"emoji", QString::fromUtf8("😀😀😀😀😀😀😀")},
        {"nulo_no_meio", QString(QStringLiteral("123456")) + QChar(0) + QStringLiteral("7890")},
        {"espaco_inseparavel", QString::fromUtf8("123\u00A0456\u00A0789\u00A001")},
        {"acentos", QString::fromUtf8("ÉÇÃõüñ ß")},
        {"muito_longo", u'X' + QString(200000, u'9')},
        {"longo_misturado", QString(50000, u'A') + QString(50000, u'.')},
    };
}

// Listed by hand, so a new document type is exercised only once it is added here.
constexpr TDOZuValTipoDocto kTipos[] = {
    docCPF, docCNPJ, docUF, docInscEst, docNumCheque, docPIS, docCEP, docCartaoCredito, docSuframa,
    docGTIN, docRenavam, docEmail, docCNH, docPrefixoGTIN, docCAEPF, docPlacaMercosul, docCNS};

// Crosses 13 texts, 17 types, 4 complements and 2 settings, 1768 validations in all. The
// lower-case "sp" and the empty complement are there because the complement is operator input too.
TEST(EntradasRuins, ValidadorRespondeComMensagem)
{
    for (const EntradaRuim &e : Entradas())
        for (const TDOZuValTipoDocto lTipo : kTipos)
            for (const char *lUF : {"", "SP", "sp", "EX"}) {
                // A new validator per combination keeps results independent, except that the
                // second pass of the inner loop reuses the object after a failed Validar and a
                // Formatar.
                TDOZuValidador v;
                v.SetTipoDocto(lTipo);
                v.SetComplemento(QString::fromLatin1(lUF));
                v.SetDocumento(e.texto);
                for (const bool lAjustar : {false, true}) {
                    v.SetAjustarTamanho(lAjustar);
                    v.SetExibeDigitoCorreto(lAjustar);
                    // Starts as true so that the expectation below passes only if Validar really
                    // returned false.
                    bool lValido = true;
                    ASSERT_NO_THROW(lValido = v.Validar()) << e.nome << " " << int(lTipo);
                    EXPECT_FALSE(lValido) << e.nome << " type " << int(lTipo) << " uf " << lUF;
                    EXPECT_FALSE(v.MsgErro().isEmpty()) << e.nome << " type " << int(lTipo);
                    EXPECT_NO_THROW(v.Formatar());
                }
            }
}

TEST(EntradasRuins, FuncoesLivresEFormatacoes)
{
    for (const EntradaRuim &e : Entradas()) {
        EXPECT_FALSE(ValidarCPF(e.texto).isEmpty()) << e.nome;
        EXPECT_FALSE(ValidarCNPJ(e.texto).isEmpty()) << e.nome;
        EXPECT_FALSE(ValidarCNPJouCPF(e.texto).isEmpty()) << e.nome;
        EXPECT_FALSE(ValidarIE(e.texto, QStringLiteral("SP")).isEmpty()) << e.nome;
        EXPECT_FALSE(ValidarGTIN(e.texto).isEmpty()) << e.nome;
        EXPECT_FALSE(ValidarPrefixoGTIN(e.texto).isEmpty()) << e.nome;
        EXPECT_FALSE(ValidarListaEmail(e.texto).isEmpty()) << e.nome;
        // The convention is reversed here: an empty result means that no valid number was found,
        // whereas for the Validar functions above empty means valid.
        EXPECT_TRUE(NumerosCNPJouCPFValido(e.texto).isEmpty()) << e.nome;
        // Results are discarded, as only the absence of exceptions matters. The weights are passed
        // in both directions, and the text itself also serves as the state in the last FormatarIE.
        EXPECT_NO_THROW({
            DigitoModulo11(e.texto, 2, 9);
            DigitoModulo11(e.texto, 9, 2);
            FormatarCPF(e.texto);
            FormatarCNPJ(e.texto);
            FormatarCAEPF(e.texto);
            FormatarCNPJouCPF(e.texto);
            FormatarPlaca(e.texto);
            FormatarCheque(e.texto);
            FormatarPIS(e.texto);
            FormatarCEP(e.texto);
            for (const QString &lUF : TPZ_Validacao::ListaUF())
                FormatarIE(e.texto, lUF);
            FormatarIE(e.texto, e.texto);
        }) << e.nome;
    }
    // Weights 2 to 9 add up to 44, so eight nines contribute 396, a multiple of 11, and whole
    // cycles leave the remainder unchanged. 200000 % 8 + 8 is 8, so one cycle must give the same
    // digit as 25000 of them.
    EXPECT_EQ(DigitoModulo11(QString(200000, u'9')), DigitoModulo11(QString(200000 % 8 + 8, u'9')))
        << "a long run of one digit cycles every 8 weights";
}

TEST(EntradasRuins, TPZ_ValidacaoRespondeFalso)
{
    // Holds the checks that share the one-argument signature; InscricaoValida also needs a state
    // and is called separately below.
    bool (*const kValidadores[])(const QString &) = {
        TPZ_Validacao::CNPJ_CPF_Valido, TPZ_Validacao::CNPJValido, TPZ_Validacao::CPFValido,
        TPZ_Validacao::CEIValido, TPZ_Validacao::IPValido, TPZ_Validacao::UFValido,
        TPZ_Validacao::HoraValida, TPZ_Validacao::Ean, TPZ_Validacao::Ean8, TPZ_Validacao::Ean12,
        TPZ_Validacao::Ean13, TPZ_Validacao::Ean14, TPZ_Validacao::Ean18, TPZ_Validacao::PISValido};
    for (const EntradaRuim &e : Entradas()) {
        // Must stay a reference: the failure message subtracts the array start from this address
        // to print the validator's index, counted from 0, so 3 is CEIValido.
        for (const auto &lValidador : kValidadores) {
            bool lResultado = true;
            ASSERT_NO_THROW(lResultado = lValidador(e.texto)) << e.nome;
            EXPECT_FALSE(lResultado) << e.nome << " validator " << (&lValidador - kValidadores);
        }
        EXPECT_FALSE(TPZ_Validacao::InscricaoValida(e.texto, QStringLiteral("MG"))) << e.nome;
        EXPECT_NO_THROW({
            TPZ_Validacao::PrefixoGtinValido(e.texto);  // looks at the first three characters only
            TPZ_Validacao::CNPJSetMaskNoError(e.texto);
            TPZ_Validacao::InscrMunSPSetMask(e.texto);
            TPZ_Validacao::IESetMask(e.texto);
            TPZ_Validacao::CNAESetMask(e.texto);
            TPZ_Validacao::FoneSetMask(e.texto);
            TPZ_Validacao::setFoneMask(e.texto, false);
            TPZ_Validacao::PISSetMask(e.texto);
            TPZ_Validacao::GetModulo11(e.texto);
            TPZ_Validacao::Modulo11Dig2(e.texto);
        }) << e.nome;
    }
}

}  // namespace
