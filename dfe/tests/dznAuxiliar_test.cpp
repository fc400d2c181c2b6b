#include <gtest/gtest.h>
#include "Exception.h"
#include "dznAuxiliar.h"
#include <QRegularExpression>

namespace {

TEST(dznAuxiliar, CodigoUFParaSigla)
{
    const std::pair<int, const char *> kCasos[] = {
        {35, "SP"}, {53, "DF"}, {90, "DF"}, {91, "DF"}, {12, "AC"}, {17, "TO"}, {0, ""}, {99, ""}, {5, ""}, {120, ""}};
    for (const auto &[Codigo, Sigla] : kCasos) {
        EXPECT_EQ(CodigoUFParaSiglaAux(Codigo), QString::fromLatin1(Sigla)) << Codigo;
        EXPECT_EQ(ValidarCodigoUFAux(Codigo), *Sigla != '\0') << Codigo;
    }
}

struct CasoFiltro {
    const char *nome;
    bool espacos, acentos, quebras;
    const char *quebra, *entrada, *saida;
};
const CasoFiltro kFiltros[] = {
    {"escapes_e_bordas", false, false, false, ";", "  a<b & \"c\" 'd' > e  ", "a&lt;b &amp; &quot;c&quot; &#39;d&#39; &gt; e"},
    {"espacos_repetidos", true, false, false, ";", "a   b    c", "a b c"},
    {"espacos_mantidos", false, false, false, ";", "a   b", "a   b"},
    {"quebra_crlf", false, false, true, ";", "linha1\r\nlinha2", "linha1;linha2"},
    {"quebra_cr_e_lf", false, false, true, "|", "a\rb\nc", "a|b|c"},
    {"quebra_lf_mantida", false, false, true, "\n", "a\r\nb", "a\nb"},
    {"sem_substituir", false, false, false, ";", "a\r\nb", "a\r\nb"},
    {"acentos", false, true, false, ";", "Cartão Ação ÉÇü", "Cartao Acao ECu"},
    {"acentos_controle_vira_espaco", false, true, false, ";", "a\tb", "a b"},
    {"fora_da_pagina_de_codigo", false, false, false, ";", "a\u4e2db", "a?b"},
};
class FiltrarTextoXML : public testing::TestWithParam<CasoFiltro> {};
TEST_P(FiltrarTextoXML, Filtra)
{
    const auto &C = GetParam();
    EXPECT_EQ(::FiltrarTextoXML(C.espacos, QString::fromUtf8(C.entrada), C.acentos, C.quebras,
                                QString::fromUtf8(C.quebra)),
              QString::fromUtf8(C.saida));
}
INSTANTIATE_TEST_SUITE_P(Casos, FiltrarTextoXML, testing::ValuesIn(kFiltros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(dznAuxiliar, VerificacoesDeCampos)
{
    EXPECT_TRUE(CNPJValidoAux(QStringLiteral("11.222.333/0001-81")));
    EXPECT_FALSE(CNPJValidoAux(QStringLiteral("11.222.333/0001-80")));
    EXPECT_FALSE(CNPJValidoAux(QString()));
    EXPECT_TRUE(CPFValidoAux(QStringLiteral("111.444.777-35")));
    EXPECT_FALSE(CPFValidoAux(QStringLiteral("222.222.222-22")));
    EXPECT_FALSE(CPFValidoAux(QString()));
    EXPECT_FALSE(TextoSoDigitos(QString()));
    EXPECT_FALSE(TextoSoDigitos(QStringLiteral("12a")));
    EXPECT_TRUE(TextoSoDigitos(QStringLiteral("0123")));
}

TEST(dznAuxiliar, PosAPartirDe)
{
    const std::tuple<const char *, const char *, int, int> kCasos[] = {
        {"ab", "abxab", 1, 1}, {"ab", "abxab", 2, 4}, {"ab", "abxab", 5, 0}, {"", "abxab", 1, 0},
        {"AB", "abxab", 1, 0}, {"ab", "abxab", 0, 1}, {"abc", "ab", 1, 0}};
    for (const auto &[Sub, Texto, Inicio, Esperado] : kCasos)
        EXPECT_EQ(PosAPartirDe(QString::fromLatin1(Sub), QString::fromLatin1(Texto), Inicio), Esperado)
            << Sub << " " << Texto << " " << Inicio;
}

struct CasoFuso { const char *nome; const char *uf; int ano, mes, dia, hora; const char *fuso; };
const CasoFuso kFusos[] = {
    {"sp_verao_janeiro_2019", "SP", 2019, 1, 10, 0, "-02:00"},
    {"sp_fim_do_verao_2019", "SP", 2019, 3, 10, 0, "-03:00"},
    {"sp_inicio_verao_2018_meio_dia", "SP", 2018, 11, 4, 12, "-02:00"},
    {"sp_vespera_do_verao_2018", "SP", 2018, 11, 3, 0, "-03:00"},
    {"mt_verao", "MT", 2018, 12, 1, 0, "-03:00"},
    {"am_sem_verao", "AM", 2018, 12, 1, 0, "-04:00"},
    {"ac", "AC", 2018, 12, 1, 0, "-05:00"},
    {"ba_nordeste_sem_verao", "BA", 2018, 12, 1, 0, "-03:00"},
    {"vazio_e_df", "", 2018, 12, 1, 0, "-02:00"},
    {"codigo_91_e_df", "91", 2018, 12, 1, 0, "-02:00"},
    {"uf_desconhecida", "XX", 2018, 12, 1, 0, "-03:00"},
    {"sp_depois_de_2019", "SP", 2019, 12, 1, 0, "-03:00"},
    {"ms_depois_de_2019", "MS", 2020, 1, 15, 0, "-04:00"},
    {"rs_verao_2015_semana_do_carnaval", "RS", 2015, 2, 20, 0, "-02:00"},
    {"rs_fim_adiado_pelo_carnaval", "RS", 2015, 2, 23, 0, "-03:00"},
    {"sp_verao_outubro_2017", "SP", 2017, 10, 16, 0, "-02:00"},
    {"sp_antes_do_verao_outubro_2017", "SP", 2017, 10, 14, 0, "-03:00"},
};
class FusoHorarioPorUF : public testing::TestWithParam<CasoFuso> {};
TEST_P(FusoHorarioPorUF, OffsetDoDia)
{
    const auto &C = GetParam();
    EXPECT_EQ(::FusoHorarioPorUF(QString::fromLatin1(C.uf), EncodeDateTime(C.ano, C.mes, C.dia, C.hora, 0, 0, 0)),
              QString::fromLatin1(C.fuso));
}
INSTANTIATE_TEST_SUITE_P(Historico, FusoHorarioPorUF, testing::ValuesIn(kFusos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(FusoHorarioDoTexto, OffsetComQueODocumentoVeio)
{
    const std::pair<const char *, const char *> kCasos[] = {
        {"2024-03-05T14:30:00-03:00", "-03:00"}, {"2024-03-05T14:30:00+01:00", "+01:00"},
        {"2024-03-05T14:30:00-00:00", "-00:00"}, {"2024-03-05T14:30:00.123-02:00", "-02:00"},
        {" 2024-03-05T14:30:00-02:00 ", "-02:00"}, {"2024-03-05T14:30:00Z", "+00:00"},
        {"2024-03-05T14:30:00", ""}, {"2024-03-05", ""}, {"", ""}, {"2024-03-05T14:30:00-3:00", ""},
        {"-03:00", ""}};
    for (const auto &[Texto, Fuso] : kCasos)
        EXPECT_EQ(FusoHorarioDoTexto(QString::fromLatin1(Texto)), QString::fromLatin1(Fuso)) << Texto;
}

TEST(HorarioDeVerao, DatasDoCalendario)
{
    EXPECT_EQ(FimHorarioDeVerao(2015), EncodeDate(2015, 2, 22));
    EXPECT_EQ(FimHorarioDeVerao(2019), EncodeDate(2019, 2, 17));
    EXPECT_EQ(FimHorarioDeVerao(2020), 0);
    EXPECT_EQ(InicioHorarioDeVerao(2018), EncodeDate(2018, 11, 4));
    EXPECT_EQ(InicioHorarioDeVerao(2017), EncodeDate(2017, 10, 15));
    EXPECT_EQ(InicioHorarioDeVerao(2019), 0);
    EXPECT_EQ(DataPascoa(2019), EncodeDate(2019, 4, 21));
    EXPECT_EQ(DataPascoa(2024), EncodeDate(2024, 3, 31));
    EXPECT_EQ(DataCarnaval(2019), EncodeDate(2019, 3, 5));
    EXPECT_EQ(PrimeiroDomingo(2024, 9), EncodeDate(2024, 9, 1));
    EXPECT_EQ(TerceiroDomingo(2024, 2), EncodeDate(2024, 2, 18));
    EXPECT_FALSE(HorarioDeVerao(QStringLiteral("AM"), EncodeDate(2019, 1, 10)));
    EXPECT_TRUE(HorarioDeVerao(QStringLiteral("SP"), EncodeDate(2019, 2, 17)));
    EXPECT_FALSE(HorarioDeVerao(QStringLiteral("SP"), EncodeDateTime(2019, 2, 17, 1, 0, 0, 0)));
}

TEST(TTimeZoneConf, ModoManualAceitaSoOffsetsBemFormados)
{
    TTimeZoneConf Conf;
    EXPECT_EQ(Conf.ModoDeteccao(), tzSistema);
    Conf.SetTimeZoneStr(QStringLiteral("-03:00"));
    EXPECT_EQ(Conf.TimeZoneStr(), QString());  // dropped outside tzManual

    Conf.SetModoDeteccao(tzManual);
    EXPECT_EQ(Conf.TimeZoneStr(), FusoHorarioSistema());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[+-]\\d\\d:\\d\\d$")).match(Conf.TimeZoneStr()).hasMatch());

    for (const char *Valido : {"-03:00", "-12:00", "+14:30"}) {
        Conf.SetTimeZoneStr(QString::fromLatin1(Valido));
        EXPECT_EQ(Conf.TimeZoneStr(), QString::fromLatin1(Valido));
    }
    const std::pair<const char *, const char *> kInvalidos[] = {
        {"-3:00", "Tamanho de TimeZone deve ser 6. Ex: -03:00"},
        {"03:00x", "Primeiro caractere deve ser \"+,-\". Ex: -03:00"},
        {"-03-00", "Quarto caractere deve ser \":\". Ex: -03:00"},
        {"-15:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-ab:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
        {"-03:60", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
    };
    for (const auto &[Valor, Mensagem] : kInvalidos) {
        try {
            Conf.SetTimeZoneStr(QString::fromLatin1(Valor));
            ADD_FAILURE() << Valor;
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), QString::fromLatin1(Mensagem)) << Valor;
        }
        EXPECT_EQ(Conf.TimeZoneStr(), QStringLiteral("+14:30")) << "kept after " << Valor;
    }
    Conf.SetTimeZoneStr(QStringLiteral("   "));
    EXPECT_EQ(Conf.TimeZoneStr(), FusoHorarioSistema());

    Conf.SetModoDeteccao(tzSistema);
    EXPECT_EQ(Conf.TimeZoneStr(), QString());
}

TEST(TTimeZoneConf, AssignCopiaSemValidar)
{
    TTimeZoneConf Origem;
    Origem.SetModoDeteccao(tzManual);
    Origem.SetTimeZoneStr(QStringLiteral("-04:00"));
    TTimeZoneConf Destino;
    Destino.Assign(&Origem);
    EXPECT_EQ(Destino.ModoDeteccao(), tzManual);
    EXPECT_EQ(Destino.TimeZoneStr(), QStringLiteral("-04:00"));
    Destino.Assign(nullptr);
    EXPECT_EQ(Destino.TimeZoneStr(), QStringLiteral("-04:00"));
}

TEST(TTimeZoneConf, PadraoDecideOFusoConfigurado)
{
    TTimeZoneConf &Padrao = TimeZoneConfPadrao();
    const TDateTime Verao = EncodeDate(2019, 1, 10);
    EXPECT_EQ(FusoHorarioConfigurado(QStringLiteral("SP"), Verao), FusoHorarioSistema());
    Padrao.SetModoDeteccao(tzPCN);
    EXPECT_EQ(FusoHorarioConfigurado(QStringLiteral("SP"), Verao), QStringLiteral("-02:00"));
    Padrao.SetModoDeteccao(tzManual);
    Padrao.SetTimeZoneStr(QStringLiteral("+01:00"));
    EXPECT_EQ(FusoHorarioConfigurado(QStringLiteral("SP"), Verao), QStringLiteral("+01:00"));
    Padrao.SetModoDeteccao(tzSistema);  // leave the process-wide settings as found
    EXPECT_EQ(Padrao.TimeZoneStr(), QString());
}

} // namespace
