// One field shaped by its kind and fit policy; the text rules of CNAB files.
#include <gtest/gtest.h>

#include "TPZ_Numeric.h"
#include "boleto/cnab/TCampoCnab.h"
#include "boleto/cnab/TTextoCnab.h"

namespace {

using namespace Cnab;

struct Caso {
    const char *Nome;
    TTipoCampoCnab Tipo;
    int Tamanho;
    TValorCnab Valor;
    TAjusteCampoCnab Ajuste;
    const char *Esperado;  // null: refused
};

TValorCnab T(const char *ATexto) { return QString::fromUtf8(ATexto); }

const Caso kCasos[] = {
    {"num_preenche_zeros", Num, 5, T("42"), TAjusteCampoCnab::Padrao, "00042"},
    {"num_inteiro", Num, 7, 1234, TAjusteCampoCnab::Padrao, "0001234"},
    {"num_negativo_sinal_no_campo", Num, 5, -5, TAjusteCampoCnab::Padrao, "000-5"},
    {"num_nunca_cortado", Num, 7, 12345678, TAjusteCampoCnab::Padrao, nullptr},
    {"num_zeros_a_esquerda_nao_contam", Num, 4, T("0001234"), TAjusteCampoCnab::Padrao, "1234"},
    {"num_zeros_depois_de_um_digito_contam", Num, 4, T("0012340"), TAjusteCampoCnab::Padrao, nullptr},
    {"num_ultimos_quando_o_layout_diz", Num, 3, T("12345"), ManterDireita, "345"},
    {"num_vazio_zeros", Num, 4, T(""), TAjusteCampoCnab::Padrao, "0000"},
    {"alfa_preenche_brancos", Alfa, 6, T("abc"), TAjusteCampoCnab::Padrao, "abc   "},
    {"alfa_corta_a_direita", Alfa, 4, T("EMPRESA"), TAjusteCampoCnab::Padrao, "EMPR"},
    {"alfa_mantem_direita", Alfa, 4, T("EMPRESA"), ManterDireita, "RESA"},
    {"alfa_quebra_de_linha_vira_branco", Alfa, 7, T("AB\r\nCD"), TAjusteCampoCnab::Padrao, "AB  CD "},
    {"alfa_fora_do_ansi_vira_interrogacao", Alfa, 4, T("a\xF0\x9F\x98\x80" "b"), TAjusteCampoCnab::Padrao, "a?b "},
    {"alfa_acento_fica", Alfa, 4, T("Ação"), TAjusteCampoCnab::Padrao, "Ação"},
    // A C1 control goes through the code page, which keeps the ones it has a byte for.
    {"alfa_controle_c1_pela_pagina", Alfa, 4, T("a\xC2\x81" "b"), TAjusteCampoCnab::Padrao, "a\xC2\x81" "b "},
    // Texts of eight characters or more take the copy eight at a time.
    {"alfa_longa_quebras_e_acentos", Alfa, 20, T("Rua São João\r\n123 apto"), TAjusteCampoCnab::Padrao,
     "Rua São João  123 ap"},
    {"alfa_longa_fora_do_ansi_no_fim", Alfa, 12, T("abcdefghij\xF0\x9F\x98\x80"), TAjusteCampoCnab::Padrao,
     "abcdefghij? "},
    {"alfa_longa_controle_c1_depois_do_oitavo", Alfa, 16, T("abcdefghij\xC2\x81klm"), TAjusteCampoCnab::Padrao,
     "abcdefghij\xC2\x81klm  "},
    {"alfa_longa_mantem_direita_fora_do_ansi_cortado", Alfa, 9, T("\xF0\x9F\x98\x80" "abcdefghi"), ManterDireita,
     "abcdefghi"},
    {"alfa_direita_corta_a_direita", AlfaDireita, 3, T("ABCDE"), TAjusteCampoCnab::Padrao, "ABC"},
    {"num_texto_longo_mantem_direita", Num, 3, T("0012345"), ManterDireita, "345"},
    {"alfa_direita", AlfaDireita, 5, T("SP"), TAjusteCampoCnab::Padrao, "   SP"},
    {"alfa_zeros", AlfaZeros, 5, T("AB"), TAjusteCampoCnab::Padrao, "AB000"},
    {"alfa_zeros_um_caractere_vazio", AlfaZeros, 1, T(""), TAjusteCampoCnab::Padrao, "0"},
    {"como_guardado_exato", Alfa, 1, T("7"), ComoGuardado, "7"},
    {"como_guardado_maior", Alfa, 1, T("12"), ComoGuardado, nullptr},
    {"como_guardado_vazio", Alfa, 1, T(""), ComoGuardado, nullptr},
    {"data_ddmmyy", Data("ddmmyy"), 6, TValorCnab::Data(EncodeDate(2025, 3, 10)), TAjusteCampoCnab::Padrao, "100325"},
    {"data_ddmmyyyy", Data("ddmmyyyy"), 8, TValorCnab::Data(EncodeDate(2025, 3, 10)), TAjusteCampoCnab::Padrao,
     "10032025"},
    {"hora_hhnnss", Data("hhnnss"), 6, TValorCnab::Data(EncodeDateTime(2025, 3, 10, 9, 5, 7, 0)),
     TAjusteCampoCnab::Padrao, "090507"},
    {"data_vazia_zeros_nunca_30121899", Data("ddmmyyyy"), 8, TValorCnab::Data(0), TAjusteCampoCnab::Padrao,
     "00000000"},
    {"data_de_texto_recusada", Data("ddmmyy"), 6, T("100325"), TAjusteCampoCnab::Padrao, nullptr},
    {"valor_centavos", Valor(2), 10, Currency(1234) / 10, TAjusteCampoCnab::Padrao, "0000012340"},
    {"valor_metade_para_o_par", Valor(2), 5, Currency::FromRaw(10050), TAjusteCampoCnab::Padrao, "00100"},
    {"valor_metade_para_o_par_acima", Valor(2), 5, Currency::FromRaw(10150), TAjusteCampoCnab::Padrao, "00102"},
    {"valor_sem_casas_metade_para_o_par", Valor(0), 3, Currency::FromRaw(25000), TAjusteCampoCnab::Padrao, "002"},
    {"valor_negativo_metade_para_o_par", Valor(2), 6, Currency::FromRaw(-10150), TAjusteCampoCnab::Padrao, "00-102"},
    {"valor_real_taxa", Valor(4), 6, TValorCnab::Real(1.5), TAjusteCampoCnab::Padrao, "015000"},
    {"valor_grande_demais", Valor(2), 5, Currency(1000), TAjusteCampoCnab::Padrao, nullptr},
    {"valor_de_texto_recusado", Valor(2), 5, T("12"), TAjusteCampoCnab::Padrao, nullptr},
    {"formatado_acao_direita_zero", Formatado(false, '0'), 6, T("ação"), TAjusteCampoCnab::Padrao, "00ACAO"},
    {"formatado_joao_esquerda", Formatado(true, ' '), 3, T("  João  "), TAjusteCampoCnab::Padrao, "JOA"},
    {"formatado_vazio_preenchimento_invalido", Formatado(false, '#'), 5, T(""), TAjusteCampoCnab::Padrao, "     "},
    {"formatado_numero_nao_cortado", Formatado(false, '0'), 3, T("12345"), TAjusteCampoCnab::Padrao, nullptr},
    {"formatado_numero_ultimos", Formatado(false, '0'), 3, T("12345"), ManterDireita, "345"},
    {"formatado_texto_primeiros", Formatado(true, ' '), 3, T("12345"), TAjusteCampoCnab::Padrao, "123"},
    {"formatado_interrogacao_vira_branco", Formatado(true, ' '), 3, T("A?B"), TAjusteCampoCnab::Padrao, "A B"},
};

class CampoCnab : public testing::TestWithParam<Caso> {};

TEST_P(CampoCnab, FormaOValorNoCampo)
{
    const Caso &c = GetParam();
    const TDefinicaoCampoCnab lCampo{10, 10 + c.Tamanho - 1, c.Tipo, c.Ajuste, "campo", true, false};
    QString lLinha = QStringLiteral("antes");
    QString lProblema;
    const bool lOk = FormatarCampoCnab(lCampo, &c.Valor, lLinha, lProblema);
    // The line always grows by the field's width, so the record keeps its length.
    ASSERT_EQ(lLinha.size(), 5 + c.Tamanho);
    if (c.Esperado) {
        EXPECT_TRUE(lOk) << lProblema.toStdString();
        EXPECT_EQ(lLinha.mid(5).toStdString(), c.Esperado);
    } else {
        EXPECT_FALSE(lOk);
        EXPECT_FALSE(lProblema.isEmpty());
        EXPECT_EQ(lLinha.mid(5), QString(c.Tamanho, u'?'));
    }
}

INSTANTIATE_TEST_SUITE_P(Tipos, CampoCnab, testing::ValuesIn(kCasos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST(CampoCnab, CondicaoFalsaEscreveOCampoVazio)
{
    QString lLinha, lProblema;
    for (const TTipoCampoCnab lTipo : {Num, Valor(2), Data("ddmmyy"), AlfaZeros})
        EXPECT_TRUE(FormatarCampoCnab({1, 6, lTipo, ComoGuardado, "x", true, true}, nullptr, lLinha, lProblema));
    EXPECT_TRUE(FormatarCampoCnab({1, 3, Alfa, ComoGuardado, "x", true, true}, nullptr, lLinha, lProblema));
    EXPECT_EQ(lLinha, QString(24, u'0') + QStringLiteral("   "));
}

TEST(CampoCnab, ConstanteEscritaComoEstaEPreenchimentos)
{
    QString lLinha, lProblema;
    EXPECT_TRUE(FormatarCampoCnab({1, 11, Fixo, TAjusteCampoCnab::Padrao, "01REMESSA01"}, nullptr, lLinha, lProblema));
    EXPECT_TRUE(FormatarCampoCnab({12, 14, Brancos}, nullptr, lLinha, lProblema));
    EXPECT_TRUE(FormatarCampoCnab({15, 16, Zeros}, nullptr, lLinha, lProblema));
    EXPECT_EQ(lLinha, QStringLiteral("01REMESSA01   00"));
    EXPECT_FALSE(FormatarCampoCnab({1, 3, Fixo, TAjusteCampoCnab::Padrao, "AB"}, nullptr, lLinha, lProblema));
}

// A record that upper-cases its line has each field write capitals, whatever path it takes.
TEST(CampoCnab, MaiusculasDoRegistroEmCadaCaminho)
{
    struct {
        TDefinicaoCampoCnab Campo;
        TValorCnab Valor;
        const char *Esperado;
    } const kMaiusculas[] = {
        {{1, 6, Alfa}, T("abc"), "ABC   "},
        {{1, 6, Alfa}, T("ação"), "AçãO  "},
        {{1, 5, Num}, T("ab"), "000AB"},
        {{1, 4, Fixo, TAjusteCampoCnab::Padrao, "rem1"}, TValorCnab(), "REM1"},
        {{1, 3, Alfa, TAjusteCampoCnab::Padrao}, T("a\r\nz"), "A  "},
        {{1, 12, Alfa}, T("rua ação\r\nxyz"), "RUA AçãO  XY"},
        {{1, 10, Alfa}, T("`abyz{@[ok"), "`ABYZ{@[OK"},
        {{1, 4, Formatado(true, 'x')}, T("ab"), "ABXX"},
    };
    for (const auto &c : kMaiusculas) {
        TDefinicaoCampoCnab lCampo = c.Campo;
        lCampo.Maiusculas = true;
        QString lLinha = QStringLiteral("xy"), lProblema;
        EXPECT_TRUE(FormatarCampoCnab(lCampo, &c.Valor, lLinha, lProblema)) << c.Esperado;
        // What the line held before the field is the record's business, not the field's.
        EXPECT_EQ(lLinha, QStringLiteral("xy") + QString::fromUtf8(c.Esperado));
    }
}

TEST(TextoCnab, RemoverAcentosDobraLetrasEBrancaOResto)
{
    EXPECT_EQ(RemoverAcentosCnab(QStringLiteral("CONCEIÇÃO nº 5")), QStringLiteral("CONCEICAO n  5"));
    EXPECT_EQ(RemoverAcentosCnab(QStringLiteral("×Øþß÷ÿ")), QStringLiteral("x0bB/y"));
    // Line breaks and backspace stay; a tab or a character outside the code page does not.
    EXPECT_EQ(RemoverAcentosCnab(QStringLiteral("a\r\nb\bc\td€")), QStringLiteral("a\r\nb\bc d "));
}

TEST(TextoCnab, MaiusculasSoDeAaZ)
{
    QString lTexto = QStringLiteral("ação abc");
    MaiusculasAsciiCnab(lTexto);
    EXPECT_EQ(lTexto, QStringLiteral("AçãO ABC"));
}

TEST(TextoCnab, FormatarComoOFormatadorDaCamadaPropria)
{
    EXPECT_EQ(FormatarCnab(QStringLiteral("ação"), 6, false, u'0'), QStringLiteral("00ACAO"));
    EXPECT_EQ(FormatarCnab(QStringLiteral("  João  "), 3, true, u' '), QStringLiteral("JOA"));
    EXPECT_EQ(FormatarCnab(QString(), 5, false, u'0'), QStringLiteral("00000"));
    EXPECT_EQ(FormatarCnab(QString(), 5, false, u'#'), QStringLiteral("     "));
    EXPECT_EQ(FormatarCnab(QStringLiteral("12345"), 3, false, u'0'), QStringLiteral("345"));
    EXPECT_EQ(FormatarCnab(QStringLiteral("12345"), 3, true, u'0'), QStringLiteral("123"));
    EXPECT_EQ(FormatarCnab(QStringLiteral("a?b"), 3, true, u' '), QStringLiteral("A B"));
    EXPECT_EQ(FormatarCnab(QStringLiteral("x"), 3, true, u'a'), QStringLiteral("XAA"));
    EXPECT_EQ(FormatarCnab(QStringLiteral("abc"), 0, true, u' '), QString());
}

TEST(TextoCnab, ArredondarABNT)
{
    EXPECT_DOUBLE_EQ(TPZ_Numeric::ArredondarABNT(10.005, 2), 10.00);
    EXPECT_DOUBLE_EQ(TPZ_Numeric::ArredondarABNT(10.015, 2), 10.02);
    EXPECT_DOUBLE_EQ(TPZ_Numeric::ArredondarABNT(10.0051, 2), 10.01);
    EXPECT_DOUBLE_EQ(TPZ_Numeric::ArredondarABNT(-10.015, 2), -10.02);
    EXPECT_DOUBLE_EQ(TPZ_Numeric::ArredondarABNT(2.344, 2), 2.34);
}

}  // namespace

// Whole blocks and the tail alike: the bytes of ASCII text, and any other character found
// wherever it is (also one whose low byte is ASCII).
TEST(TextoCnab, EstreitarAsciiEmBlocosENoFim)
{
    for (const int lTamanho : {0, 5, 16, 31, 32, 240, 400}) {
        QString lTexto;
        for (int i = 0; i < lTamanho; ++i)
            lTexto += QChar(char16_t(u' ' + i % 95));
        QByteArray lBytes(lTamanho, '\0');
        ASSERT_TRUE(EstreitarAsciiCnab(lTexto, lBytes.data())) << lTamanho;
        EXPECT_EQ(lBytes, lTexto.toLatin1());
        for (const char16_t lFora : {u'\u00C7', u'\u0080', u'\u0141', u'\u20AC'})
            for (const int lPosicao : {0, lTamanho / 2, lTamanho - 1}) {
                if (lTamanho == 0)
                    continue;
                QString lOutro = lTexto;
                lOutro[lPosicao] = QChar(lFora);
                EXPECT_FALSE(EstreitarAsciiCnab(lOutro, lBytes.data())) << lTamanho << ' ' << lPosicao;
            }
    }
}
