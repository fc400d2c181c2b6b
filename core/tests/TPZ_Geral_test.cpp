/*
 * Checks the time zone, record code, checksum and batch file helpers of TPZ_Geral against fixed
 * expected values. Table-driven cases feed the zone and CRC tests, and each row becomes a test of
 * its own. Zones appear in two forms with opposite signs: hours from UTC, negative to the west,
 * and a bias in minutes, positive to the west. The batch file tests write real files to disk and
 * read them back through one small helper, so they depend on a writable temporary folder.
 */
#include "TPZ_Geral.h"
#include "TPZ_Sistema.h"

#include "Exception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct CasoFuso {
    // Goes into the generated test name, so it must be unique within the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char *nome;
    TFusoHorarioPonto fuso;
    THorarioVeraoPonto verao;
    int esperado;
};

// The summer flag moves Brasilia alone, from -3 to -2. The rows ending in verao_ignorado pass
// THrVerao_Sim and still expect the zone's standard offset.
const CasoFuso kFusos[] = {
    {"noronha", TFsHrPt_FernandoNoronha, THrVerao_Nao, -2},
    {"noronha_verao_ignorado", TFsHrPt_FernandoNoronha, THrVerao_Sim, -2},
    {"brasilia", TFsHrPt_Brasilia, THrVerao_Nao, -3},
    {"brasilia_verao", TFsHrPt_Brasilia, THrVerao_Sim, -2},
    {"amazonas_verao_ignorado", TFsHrPt_Amazonas, THrVerao_Sim, -4},
    {"acre", TFsHrPt_Acre, THrVerao_Nao, -5},
    {"acre_verao_ignorado", TFsHrPt_Acre, THrVerao_Sim, -5},
};

class GetFusoHorarioRegistro : public testing::TestWithParam<CasoFuso> {};

TEST_P(GetFusoHorarioRegistro, FusoDoRelogio)
{
    const auto &c = GetParam();
    EXPECT_EQ(TPZ_Geral::GetFusoHorarioRegistro(c.fuso, c.verao), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Fusos, GetFusoHorarioRegistro, testing::ValuesIn(kFusos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(GetFusoHorarioRegistro, AutomaticoEOFusoDoComputador)
{
    // The summer flag is set on purpose: with the automatic zone the result must still equal the
    // computer's own offset.
    EXPECT_EQ(TPZ_Geral::GetFusoHorarioRegistro(TFsHrPt_Automatico, THrVerao_Sim), TPZ_Geral::GetFusoHorarioPC());
    // Integer division drops the minutes toward zero, so an offset of -12600 seconds gives -3, the
    // same rounding that the kBias table expects.
    const int esperado = QDateTime::currentDateTime().offsetFromUtc() / 3600;
    EXPECT_EQ(TPZ_Geral::GetFusoHorarioPC(), esperado);
    EXPECT_EQ(TPZ_Geral::GetFusoHorarioAtualFormatado(),
              TPZ_Geral::FusoHorarioFormatadoDoBias(-QDateTime::currentDateTime().offsetFromUtc() / 60));
}

struct CasoBias {
    const char *nome;
    int bias;  // minutes, positive west of UTC
    // Whole hours cut toward zero: a bias of 210 minutes is -3.5 hours and gives -3, while -330
    // gives 5. The minutes survive in formatado only.
    int horas;
    const char *formatado;
};

const CasoBias kBias[] = {
    {"brasilia", 180, -3, "-0300"},
    {"utc", 0, 0, "+0000"},
    {"india_meia_hora", -330, 5, "+0530"},
    {"terra_nova", 210, -3, "-0330"},
    {"marquesas", 570, -9, "-0930"},
    {"nepal", -345, 5, "+0545"},
    // Less than an hour west of UTC is still west.
    {"meia_hora_a_oeste", 30, 0, "-0030"},
};

class FusoDoBias : public testing::TestWithParam<CasoBias> {};

TEST_P(FusoDoBias, HorasEFormato)
{
    const auto &c = GetParam();
    EXPECT_EQ(TPZ_Geral::FusoHorarioDoBias(c.bias), c.horas);
    EXPECT_EQ(TPZ_Geral::FusoHorarioFormatadoDoBias(c.bias), QLatin1String(c.formatado));
}

INSTANTIATE_TEST_SUITE_P(Fusos, FusoDoBias, testing::ValuesIn(kBias),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(GetFusoHorarioDBFormatado, HorasInteirasComSinal)
{
    EXPECT_EQ(TPZ_Geral::GetFusoHorarioDBFormatado(-3), "-0300");
    EXPECT_EQ(TPZ_Geral::GetFusoHorarioDBFormatado(2), "+0200");
    // Zero takes a plus sign.
    EXPECT_EQ(TPZ_Geral::GetFusoHorarioDBFormatado(0), "+0000");
    EXPECT_EQ(TPZ_Geral::GetFusoHorarioDBFormatado(-12), "-1200");
}

TEST(GetDataHoraConvertida, SomaADiferencaDeFusos)
{
    const auto texto = [](TDateTime d) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", d); };
    const TDateTime dez = EncodeDateTime(2024, 5, 17, 10, 0, 0, 0);
    // The shift is target minus source: -5 - (-3) = -2 hours, so 10:00 becomes 08:00. The next
    // cases cross midnight forward and go back from 1 March into 29 February of a leap year.
    EXPECT_EQ(texto(TPZ_Geral::GetDataHoraConvertida(dez, -3, -5)), "17/05/2024 08:00:00");
    EXPECT_EQ(texto(TPZ_Geral::GetDataHoraConvertida(EncodeDateTime(2024, 5, 17, 23, 30, 0, 0), -3, -2)),
              "18/05/2024 00:30:00");
    EXPECT_EQ(texto(TPZ_Geral::GetDataHoraConvertida(EncodeDateTime(2024, 3, 1, 1, 0, 0, 0), -2, -5)),
              "29/02/2024 22:00:00");
    EXPECT_EQ(texto(TPZ_Geral::GetDataHoraConvertida(dez, -3, -3)), "17/05/2024 10:00:00");
}

TEST(GetCodigoHash, Sha256DosCamposJuntos)
{
    const QString comCpf = TPZ_Geral::GetCodigoHash("000000001", Variant("12345678901"), "2024-05-17", "08:00", -3,
                                                    "2024-05-17", "08:00:05", -3, "COLETOR-1");
    EXPECT_EQ(comCpf, "fdda84df1d2294401379b14e908e224de295b3ce365a1a4a5603d7c4d59da098");

    // One digest serves both calls below: a Null CPF and an empty one must add the same nothing to
    // the joined text. Treating them differently would give the same record two codes.
    const QString semCpf = "ae8e7f8186837d08f7993d5b934cfe168c7074a30d178b1c2963c8a1b78f397b";
    EXPECT_EQ(TPZ_Geral::GetCodigoHash("000000001", Variant::Null(), "2024-05-17", "08:00", -3, "2024-05-17",
                                       "08:00:05", -3, "COLETOR-1"),
              semCpf);
    EXPECT_EQ(TPZ_Geral::GetCodigoHash("000000001", Variant(""), "2024-05-17", "08:00", -3, "2024-05-17",
                                       "08:00:05", -3, "COLETOR-1"),
              semCpf);
    // UTF-8 of the joined text.
    EXPECT_EQ(TPZ_Geral::GetCodigoHash("1", Variant("José"), "d", "h", 0, "d", "h", -2, "ç"),
              "54083ad36d50c0754a588df50fd679c6c8b2f0a80fcc8aa85182866efa735dd4");
}

struct CasoCrc {
    const char *nome;
    QByteArray registro;
    const char *esperado;
};

// The high byte row fails if bytes are read as signed. The empty and zero byte rows both give 0000
// because the register starts at zero. That row passes its length explicitly, since a QByteArray
// built from a bare literal stops at the first NUL.
const CasoCrc kCrcs[] = {
    {"verificacao_kermit", "123456789", "2189"},
    {"abc", "abc", "58E9"},
    {"vazio", "", "0000"},
    {"um_byte_alto", QByteArray("\xFF", 1), "0F78"},
    {"zero_byte", QByteArray("\0", 1), "0000"},
};

class GetCRC16Registro : public testing::TestWithParam<CasoCrc> {};

TEST_P(GetCRC16Registro, Kermit)
{
    EXPECT_EQ(TPZ_Geral::GetCRC16Registro(GetParam().registro), QLatin1String(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Registros, GetCRC16Registro, testing::ValuesIn(kCrcs),
                         [](const auto &info) { return std::string(info.param.nome); });

QByteArray Conteudo(const QString &pArquivo)
{
    QFile f(pArquivo);
    // The marker keeps a file that can't be opened apart from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

TEST(GetArquivoBatida, Base64DoJsonEmWindows1252)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString vazio = TPZ_Geral::GetArquivoBatida(QJsonArray(), dir.path());
    EXPECT_EQ(Conteudo(vazio), "W10=");
    EXPECT_TRUE(QRegularExpression(R"(^batidas_\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}\.repn$)")
                    .match(QFileInfo(vazio).fileName())
                    .hasMatch())
        << vazio.toStdString();
    EXPECT_EQ(QFileInfo(vazio).absolutePath(), QDir(dir.path()).absolutePath());

    // "ç" and "ã" go as Windows-1252 bytes; Omega has none and goes as a JSON
    // escape instead of a lost '?'.
    const QJsonArray lote = QJsonDocument::fromJson(R"([{"nome":"Conceição","obs":"Ω"}])").array();
    const QString arquivo = TPZ_Geral::GetArquivoBatida(lote, dir.path());
    EXPECT_EQ(Conteudo(arquivo), "W3sibm9tZSI6IkNvbmNlaefjbyIsIm9icyI6Ilx1MDNhOSJ9XQ==");
    EXPECT_NE(arquivo, vazio);
    // Latin-1 agrees with Windows-1252 for the accented letters used here, so it can decode these
    // bytes. The text is then turned into UTF-8 because QJsonDocument accepts nothing else, and
    // the parser resolves the escape back to the Omega.
    const QByteArray lido = QByteArray::fromBase64(Conteudo(arquivo));
    EXPECT_EQ(QJsonDocument::fromJson(QString::fromLatin1(lido).toUtf8()).array()[0].toObject()["obs"].toString(),
              "Ω");
}

TEST(GetArquivoBatida, PastaTemporariaPadraoEErroDeGravacao)
{
    const QString arquivo = TPZ_Geral::GetArquivoBatida(QJsonArray());
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir(TPZ_Sistema::GetTempDir()).absolutePath());
    EXPECT_EQ(Conteudo(arquivo), "W10=");
    // This file lies in the program's temporary folder, which no QTemporaryDir of this test cleans
    // up.
    QFile::remove(arquivo);

    QTemporaryDir dir;
    // The parent folders don't exist, and the call must raise an error instead of creating them.
    EXPECT_THROW(TPZ_Geral::GetArquivoBatida(QJsonArray(), dir.filePath("nao/existe")), EFCreateError);
}

} // namespace
