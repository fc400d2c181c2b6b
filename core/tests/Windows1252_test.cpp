#include <gtest/gtest.h>

#include "Windows1252.h"

namespace {

struct CasoByte {
    const char *nome;
    unsigned char byte;
    char32_t codePoint;
};

// The whole 0x80-0x9F block, where Windows-1252 differs from Latin-1, plus its edges.
const CasoByte kBytes[] = {
    {"euro", 0x80, 0x20AC}, {"indefinido_81", 0x81, 0x0081}, {"aspa_baixa", 0x82, 0x201A},
    {"florim", 0x83, 0x0192}, {"aspas_baixas", 0x84, 0x201E}, {"reticencias", 0x85, 0x2026},
    {"adaga", 0x86, 0x2020}, {"adaga_dupla", 0x87, 0x2021}, {"circunflexo", 0x88, 0x02C6},
    {"por_mil", 0x89, 0x2030}, {"S_caron", 0x8A, 0x0160}, {"aspa_angular_esq", 0x8B, 0x2039},
    {"OE", 0x8C, 0x0152}, {"indefinido_8D", 0x8D, 0x008D}, {"Z_caron", 0x8E, 0x017D},
    {"indefinido_8F", 0x8F, 0x008F}, {"indefinido_90", 0x90, 0x0090}, {"aspa_esq", 0x91, 0x2018},
    {"aspa_dir", 0x92, 0x2019}, {"aspas_esq", 0x93, 0x201C}, {"aspas_dir", 0x94, 0x201D},
    {"marcador", 0x95, 0x2022}, {"traco_meia", 0x96, 0x2013}, {"travessao", 0x97, 0x2014},
    {"til", 0x98, 0x02DC}, {"marca_registrada_tm", 0x99, 0x2122}, {"s_caron", 0x9A, 0x0161},
    {"aspa_angular_dir", 0x9B, 0x203A}, {"oe", 0x9C, 0x0153}, {"indefinido_9D", 0x9D, 0x009D},
    {"z_caron", 0x9E, 0x017E}, {"Y_trema", 0x9F, 0x0178},
    {"nulo", 0x00, 0x0000}, {"ascii_fim", 0x7F, 0x007F}, {"espaco_duro", 0xA0, 0x00A0},
    {"c_cedilha", 0xE7, 0x00E7}, {"a_til", 0xE3, 0x00E3}, {"y_trema", 0xFF, 0x00FF},
};

class Windows1252Byte : public testing::TestWithParam<CasoByte> {};

TEST_P(Windows1252Byte, IdaEVolta)
{
    const auto &C = GetParam();
    const QByteArray Byte(1, char(C.byte));
    const QString Texto = QString::fromUcs4(&C.codePoint, 1);
    EXPECT_EQ(FromWindows1252(Byte), Texto);
    EXPECT_EQ(ToWindows1252(Texto), Byte);
    EXPECT_TRUE(IsWindows1252(Texto));
}

INSTANTIATE_TEST_SUITE_P(Windows1252, Windows1252Byte, testing::ValuesIn(kBytes),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoInmapeavel {
    const char *nome;
    const char *utf8;
    const char *esperado;
};

const CasoInmapeavel kInmapeaveis[] = {
    {"controle_c1_sem_byte", "a\xC2\x80z", "a?z"},            // U+0080 is not the euro's byte
    {"grego", "\xCE\xB1\xCE\xB2", "??"},
    {"emoji_um_so_interrogacao", "x\xF0\x9F\x98\x80y", "x?y"}, // surrogate pair: one '?'
    {"cjk", "\xE4\xB8\xAD", "?"},
    {"misturado", "R$ 1,00 \xE2\x82\xAC \xE2\x84\x96", "R$ 1,00 \x80 ?"},
};

class Windows1252Inmapeavel : public testing::TestWithParam<CasoInmapeavel> {};

TEST_P(Windows1252Inmapeavel, ViraInterrogacao)
{
    const auto &C = GetParam();
    const QString Texto = QString::fromUtf8(C.utf8);
    EXPECT_EQ(ToWindows1252(Texto), QByteArray(C.esperado));
    EXPECT_FALSE(IsWindows1252(Texto));
}

INSTANTIATE_TEST_SUITE_P(Windows1252, Windows1252Inmapeavel, testing::ValuesIn(kInmapeaveis),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Windows1252, TodoByteSobreviveIdaEVolta)
{
    QByteArray Todos;
    for (int B = 0; B < 256; ++B)
        Todos.append(char(B));
    const QString Texto = FromWindows1252(Todos);
    ASSERT_EQ(Texto.size(), 256);
    EXPECT_EQ(ToWindows1252(Texto), Todos);
}

TEST(Windows1252, SurrogateSoltoViraInterrogacao)
{
    QString Texto = QStringLiteral("a");
    Texto += QChar(0xD800);  // a lone high surrogate at the end
    Texto.insert(0, QChar(0xDC00));
    EXPECT_EQ(ToWindows1252(Texto), QByteArray("?a?"));
    EXPECT_TRUE(ToWindows1252(QString()).isEmpty());
    EXPECT_TRUE(FromWindows1252(QByteArray()).isEmpty());
}

} // namespace
