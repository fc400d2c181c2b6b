/*
 * Checks how the JSON readers for bank answers treat numbers at and beyond their range. A table
 * drives one parameterised test, in which every reading must throw with the field and value in the
 * message; a second test covers readings that must return a number, zero included.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "boleto/ws/UtilBoletoWS.h"

using namespace UtilBoletoWS;

namespace {

// Numbers of bank answers that their fields cannot hold: each is refused with the field named,
// never wrapped into another number (an amount of 1e20 read as -922 trillion).
struct CasoForaDaFaixa {
    const char *nome;
    const char *json;
    char leitura;  // 'i' integer (int range), 'p' page index (0 up), 'n' number, 'm' amount
    const char *valor;
};

// The expected text keeps a JSON string as it was written, so "1e400" stays 1e400, while a JSON
// number comes back reformatted: 1e20 is reported as 1e+20.
const CasoForaDaFaixa kForaDaFaixa[] = {
    {"valor_numero_enorme", R"({"v":1e20})", 'm', "1e+20"},
    {"valor_negativo_enorme", R"({"v":-1e16})", 'm', "-1e+16"},
    {"valor_texto_enorme", R"({"v":"1e400"})", 'm', "1e400"},
    {"valor_texto_de_muitos_digitos", R"({"v":"99999999999999999999"})", 'm', "99999999999999999999"},
    {"taxa_enorme", R"({"v":1e300})", 'n', "1e+300"},
    {"inteiro_acima_de_int", R"({"v":3000000000})", 'i', "3000000000"},
    {"inteiro_alem_de_64_bits", R"({"v":1e19})", 'i', "1e+19"},
    {"inteiro_texto_alem_de_64_bits", R"({"v":"-99999999999999999999"})", 'i', "-99999999999999999999"},
    {"indice_de_pagina_negativo", R"({"v":-1})", 'p', "-1"},
};

class RespostaForaDaFaixa : public testing::TestWithParam<CasoForaDaFaixa> {};

TEST_P(RespostaForaDaFaixa, RecusaNomeandoOCampo)
{
    const CasoForaDaFaixa &c = GetParam();
    const QJsonObject o = QJsonDocument::fromJson(c.json).object();
    const QString campo = QStringLiteral("v");
    try {
        switch (c.leitura) {
        case 'i': JSONInteiro(o, campo); break;
        case 'p': JSONInteiro(o, campo, 0); break;
        case 'n': JSONNumero(o, campo); break;
        default: JSONMoeda(o, campo); break;
        }
        // Reached only when the reading returned normally, so a value accepted by mistake fails
        // the case.
        FAIL() << "aceitou";
    } catch (const EDOZuBoletoValorForaDaFaixa &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Resposta do banco com valor fora da faixa em \"v\": ") +
                                   QString::fromLatin1(c.valor));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, RespostaForaDaFaixa, testing::ValuesIn(kForaDaFaixa),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(RespostaNaFaixa, LimitesEAusenciasComoAntes)
{
    const QJsonObject o = QJsonDocument::fromJson(
        R"({"maior":922337203685477,"int":2147483647,"texto":"abc","frac":"12.5","cem":"100"})").object();
    // Raw() counts ten-thousandths: 922337203685477 becomes about 9223372036854770000, just under
    // the 64-bit limit of 9223372036854775807. The looser bound leaves room for rounding.
    EXPECT_GT(JSONMoeda(o, QStringLiteral("maior")).Raw(), 9223372036854760000LL);
    EXPECT_EQ(JSONInteiro(o, QStringLiteral("int")), 2147483647);
    EXPECT_EQ(JSONInteiro(o, QStringLiteral("texto")), 0);
    // A fraction in text is not cut to 12; it reads as 0, like text with no number.
    EXPECT_EQ(JSONInteiro(o, QStringLiteral("frac")), 0);
    EXPECT_EQ(JSONInteiro(o, QStringLiteral("cem"), 0), 100);
    // The lower bound of 0 does not turn an absent field into an error.
    EXPECT_EQ(JSONInteiro(o, QStringLiteral("ausente"), 0), 0);
    EXPECT_EQ(JSONNumero(o, QStringLiteral("texto")), 0);
    EXPECT_EQ(JSONMoeda(o, QStringLiteral("ausente")).Raw(), 0);
}

}  // namespace
