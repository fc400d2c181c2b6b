/*
 * Exercises the TPZ_Geral helpers for fixed-width fields, bar codes, tracking links, colours,
 * look-ups, date switches, processes, spreadsheets and printing. Functions that depend on their
 * arguments alone are mostly checked from tables, one generated test per row. Those that reach the
 * system run against temporary folders, a real child process or a substitute program placed first
 * in PATH. Some helpers keep process-wide settings, such as the tracking address, the fiscal
 * environments provider and the field-handling flag; tests that change them restore or clear them.
 */
#include "TPZ_Geral.h"

#include "Exception.h"
#include "IDataSetAcesso.h"
#include "uT_TipoComumException.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <zlib.h>

#include <csignal>

namespace {

// ---------------------------------------------------------------- fields

struct CasoCampo {
    const char *nome;
    const char *texto;
    int tamanho;
    // True keeps the text on the left and fills on the right; false fills on the left.
    bool direita;
    // The fill goes through the same character rules as the text: 'x' comes out as 'X', while '?'
    // and NUL become spaces.
    char16_t enchimento;
    const char *formatar;
    // Differs from formatar in one case, an overlong text with direita true: ABCDEFG cut to 4 is
    // ABCD there and DEFG here, because GetCampoFormatado keeps the end in both directions.
    const char *campoFormatado;
};

// The text is trimmed, loses its accents and is put in capitals before it is fitted to the width.
// A character outside the permitted set becomes one space, so the length does not change: "a?b€c"
// gives "A B C".
const CasoCampo kCampos[] = {
    {"acentos_direita", " ação ", 6, true, u'x', "ACAOXX", "ACAOXX"},
    {"enchimento_nao_permitido_vira_espaco", " ação ", 6, false, u'?', "  ACAO", "  ACAO"},
    {"nul_vira_espaco", "ab", 4, true, u'\0', "AB  ", "AB  "},
    {"corta_direita_inicio_ou_fim", "ABCDEFG", 4, true, u'0', "ABCD", "DEFG"},
    {"corta_esquerda_fim", "ABCDEFG", 4, false, u'0', "DEFG", "DEFG"},
    {"zeros_a_esquerda", "987", 12, false, u'0', "000000000987", "000000000987"},
    {"fora_do_conjunto_vira_espaco", "a?b€c", 5, true, u'0', "A B C", "A B C"},
    {"simbolos_permitidos_ficam", "<a.b>|\\", 7, true, u'0', "<A.B>|\\", "<A.B>|\\"},
    {"minusculas_acentuadas", "éíõüñ", 5, true, u' ', "EIOUN", "EIOUN"},
    {"texto_vazio", "", 3, false, u'9', "999", "999"},
    {"tamanho_zero", "abc", 0, true, u'0', "", ""},
};

class CampoFixo : public testing::TestWithParam<CasoCampo> {};

TEST_P(CampoFixo, FormatarEGetCampoFormatado)
{
    const auto &c = GetParam();
    const QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(TPZ_Geral::Formatar(texto, c.tamanho, c.direita, QChar(c.enchimento)), QString::fromUtf8(c.formatar));
    EXPECT_EQ(TPZ_Geral::GetCampoFormatado(texto, c.tamanho, c.direita, QChar(c.enchimento)),
              QString::fromUtf8(c.campoFormatado));
}

INSTANTIATE_TEST_SUITE_P(Campos, CampoFixo, testing::ValuesIn(kCampos),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- EAN-13

struct CasoEan {
    const char *nome;
    const char *codigo;
    const char *esperado;  // nullptr: raises EConvertError
};

// The check digit weighs the digits 1 and 3 in turn: 590123412345 gives 17 + 3 * 22 = 83, and 7
// more reach 90. A sum that is already a multiple of ten gives 0, as in the row of zeros. The
// 13-digit input keeps all its digits and gains the 7 that belongs to its first twelve.
const CasoEan kEans[] = {
    {"gs1_exemplo", "590123412345", "5901234123457"},
    {"stabilo", "400638133393", "4006381333931"},
    {"brasil", "789835741001", "7898357410015"},
    {"zeros", "000000000000", "0000000000000"},
    {"mais_longo_mantem_tudo", "5901234123459", "59012341234597"},
    {"curto_demais", "59012341234", nullptr},
    {"letra", "59012341234A", nullptr},
    {"espaco", "5901234 2345", nullptr},
};

class GerarEan13 : public testing::TestWithParam<CasoEan> {};

TEST_P(GerarEan13, DigitoGs1)
{
    const auto &c = GetParam();
    if (c.esperado)
        EXPECT_EQ(TPZ_Geral::GerarEan13(QString::fromLatin1(c.codigo)), QString::fromLatin1(c.esperado));
    else
        EXPECT_THROW(TPZ_Geral::GerarEan13(QString::fromLatin1(c.codigo)), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(Codigos, GerarEan13, testing::ValuesIn(kEans),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(GerarEan13, MensagemDeConversao)
{
    try {
        // The message quotes the single character that failed, not the whole code.
        TPZ_Geral::GerarEan13(QStringLiteral("12345X789012"));
        // Reached when nothing was thrown; without it the test would pass silently.
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'X' is not a valid integer value"));
    }
}

// ---------------------------------------------------------- tracking links

class LinkAcompanhamento : public testing::Test {
protected:
    void SetUp() override
    {
        // The address is shared by the whole process, so the old one is kept here and TearDown
        // restores it, even after a failed assertion.
        FAnterior = TPZ_Geral::EnderecoAcompanhamento();
        TPZ_Geral::SetEnderecoAcompanhamento(QStringLiteral("http://status.exemplo"));
    }
    void TearDown() override { TPZ_Geral::SetEnderecoAcompanhamento(FAnterior); }
    QString FAnterior;
};

TEST_F(LinkAcompanhamento, ChaveDoPedidoEDaOS)
{
    // Key "KLMN1234" + "000000000987": characters 21-24 of the id, then 1-4.
    const QString ci = QStringLiteral("1234567890ABCDEFGHIJKLMN");
    // The order number is padded to twelve digits, making a key of 20 bytes. Base64 takes three
    // bytes at a time, so the last two leave one '=' at the end, written %3D in the query.
    EXPECT_EQ(TPZ_Geral::GerarLinkAcompanhamento(ci, QStringLiteral("987")),
              QStringLiteral("http://status.exemplo/?key=S0xNTjEyMzQwMDAwMDAwMDA5ODc%3D"));
    // The service order link has the same key and differs just in the /os/ path.
    EXPECT_EQ(TPZ_Geral::GerarLinkAcompanhamentoOS(ci, QStringLiteral("987")),
              QStringLiteral("http://status.exemplo/os/?key=S0xNTjEyMzQwMDAwMDAwMDA5ODc%3D"));
}

TEST_F(LinkAcompanhamento, MaisDaBase64CodificadoParaFormulario)
{
    // Three '>' bytes encode to "Pj4+", which puts plus signs in the key. They must appear as %2B,
    // since a form decoder reads a bare '+' as a space.
    const QString ci = QStringLiteral(">>>>") + QString(16, QLatin1Char('x')) + QStringLiteral(">>>>");
    EXPECT_EQ(TPZ_Geral::GerarLinkAcompanhamento(ci, QStringLiteral("1")),
              QStringLiteral("http://status.exemplo/?key=Pj4%2BPj4%2BPj4wMDAwMDAwMDAwMDE%3D"));
}

// ---------------------------------------------------------------- colours

TEST(Cores, ClareiaEEscureceCorComLimites)
{
    // TColor holds red in its low byte. The adjustment is applied to each channel and held within
    // 0 and 255: 40 is 0x28, so lightening pure red raises blue and green to 0x28 and leaves red
    // at 0xFF, while darkening gives 0xFF - 0x28 = 0xD7.
    const TColor vermelho = 0x0000FF;
    EXPECT_EQ(TPZ_Geral::ClareiaCor(vermelho, 40), 0x2828FF);
    EXPECT_EQ(TPZ_Geral::EscureceCor(vermelho, 40), 0x0000D7);
    EXPECT_EQ(TPZ_Geral::EscureceCor(0x102030, 0x40), 0x000000);
    EXPECT_EQ(TPZ_Geral::ClareiaCor(0xF0E0D0, 0x40), 0xFFFFFF);
    // A negative adjustment must not spill into the neighbouring byte.
    EXPECT_EQ(TPZ_Geral::EscureceCor(0x0000F0, -0x40), 0x4040FF);
}

TEST(Cores, CorDoSistemaResolvidaAntes)
{
    // The high byte 0xFF marks an index into the system colours instead of an RGB value.
    // ClareiaCor and EscureceCor must resolve it first; otherwise they would do arithmetic on the
    // index 0x0F.
    const TColor clBtnFace = TColor(0xFF00000F);
    EXPECT_EQ(TPZ_Geral::ColorToRGB(clBtnFace), 0xF0F0F0);
    EXPECT_EQ(TPZ_Geral::EscureceCor(clBtnFace, 0x10), 0xE0E0E0);
    EXPECT_EQ(TPZ_Geral::ClareiaCor(TColor(0xFF000005), 1), 0xFFFFFF);  // window colour is white
    // ColorToAlphaColor takes the bytes as they stand.
    EXPECT_EQ(TPZ_Geral::ColorToAlphaColor(clBtnFace), 0xFF0F0000u);
    // The two types order the channels differently: red 0x11 moves up from the low byte, blue 0x33
    // moves down, and alpha is set to 0xFF.
    EXPECT_EQ(TPZ_Geral::ColorToAlphaColor(0x00332211), 0xFF112233u);
}

struct CasoAlpha {
    const char *nome;
    TAlphaColor base;
    // A percentage, not a fraction. Above 100 it acts as 100, giving black or white, and below
    // zero it changes nothing.
    float percentual;
    TAlphaColor escurecida;
    TAlphaColor clareada;
};

// Alpha is carried over unchanged in all rows. At 50 per cent a channel moves half of the way to 0
// or to 255: 3 darkens to 1.5, rounded to 2, and lightens to 3 + 126 = 129, which is 0x81.
const CasoAlpha kAlphas[] = {
    {"acima_de_100_satura", 0x80FF8040u, 150.0f, 0x80000000u, 0x80FFFFFFu},
    {"negativo_nao_muda", 0x80FF8040u, -10.0f, 0x80FF8040u, 0x80FF8040u},
    {"zero_nao_muda", 0x11223344u, 0.0f, 0x11223344u, 0x11223344u},
    // 0.5, 1.5, 127.5 and 128.5 round half to even.
    {"empates_para_par", 0xFF010300u, 50.0f, 0xFF000200u, 0xFF808180u},
    {"metade_de_255", 0x00FFFFFFu, 50.0f, 0x00808080u, 0x00FFFFFFu},
};

class AlphaColor : public testing::TestWithParam<CasoAlpha> {};

TEST_P(AlphaColor, EscureceEClareia)
{
    const auto &c = GetParam();
    EXPECT_EQ(TPZ_Geral::EscureceAlphaColor(c.base, c.percentual), c.escurecida);
    EXPECT_EQ(TPZ_Geral::ClareiaAlphaColor(c.base, c.percentual), c.clareada);
}

INSTANTIATE_TEST_SUITE_P(Percentuais, AlphaColor, testing::ValuesIn(kAlphas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Cores, BitmapSemAlpha)
{
    QImage origem(2, 1, QImage::Format_ARGB32);
    origem.setPixel(0, 0, qRgba(10, 20, 30, 128));
    // The second pixel is fully transparent yet must keep 200, 100, 50: alpha is discarded,
    // neither blended with a background nor multiplied into the colour.
    origem.setPixel(1, 0, qRgba(200, 100, 50, 0));
    const QImage destino = TPZ_Geral::ConvertFmxBitmapToVclBitmap(origem);
    // Stops the test on a wrong size, because the pixel reads below need valid coordinates.
    ASSERT_EQ(destino.size(), origem.size());
    EXPECT_EQ(destino.format(), QImage::Format_RGB32);
    EXPECT_EQ(destino.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(destino.pixel(1, 0), qRgb(200, 100, 50));
}

// ------------------------------------------------------ tokens, look-ups

TEST(GerarToken, CincoSimbolosSemAeZ)
{
    // One token need not hold both kinds of symbol, so the flags gather over 300 tokens, 1500
    // symbols in all, and are checked after the loop.
    bool viuDigito = false, viuLetra = false;
    for (int i = 0; i < 300; ++i) {
        const QString token = TPZ_Geral::GerarToken();
        ASSERT_EQ(token.size(), 5);
        for (const QChar c : token) {
            const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
            const bool letra = c >= QLatin1Char('b') && c <= QLatin1Char('y');
            ASSERT_TRUE(digito || letra) << token.toStdString();
            viuDigito |= digito;
            viuLetra |= letra;
        }
    }
    EXPECT_TRUE(viuDigito && viuLetra);
}

TEST(GetUniqueCardinal, CamposDoIdentificador)
{
    // The clock wraps at 2^20 ms; the thread id lands at bit 4 and the random nibble below.
    EXPECT_EQ(TPZ_Geral::GetUniqueCardinal((qint64(1) << 20) + 5, 0, 3), (5u << 10) | 3u);
    // The clock starts at bit 10 and the random part is cut to four bits, so 0x1F counts as 0xF:
    // 0x400 + 0x120 + 0xF = 0x52F.
    EXPECT_EQ(TPZ_Geral::GetUniqueCardinal(1, 0x12, 0x1F), (1u << 10) | (0x12u << 4) | 0xFu);
    // A thread id of 2^28 shifted by four bits is 2^32, which leaves nothing in 32 bits.
    EXPECT_EQ(TPZ_Geral::GetUniqueCardinal(0, quint64(1) << 28, 0), 0u);  // taken modulo 2^32
}

TEST(ListasDeValores, IndicesEIds)
{
    // Matching is case-sensitive, the first match wins, and -1 means not found, also for an empty
    // list.
    EXPECT_EQ(TPZ_Geral::GetIndexOf(QStringLiteral("a"), {QStringLiteral("A"), QStringLiteral("a")}), 1);
    EXPECT_EQ(TPZ_Geral::GetIndexOf(QStringLiteral("b"), {QStringLiteral("A"), QStringLiteral("a")}), -1);
    EXPECT_EQ(TPZ_Geral::GetIndexOf(QStringLiteral("a"), QStringList()), -1);
    EXPECT_EQ(TPZ_Geral::GetIndexOf(7, QList<int>{3, 7, 7}), 1);
    EXPECT_TRUE(TPZ_Geral::Contains(3, {3, 7}));
    EXPECT_FALSE(TPZ_Geral::Contains(4, {}));

    const QList<TRegistro> registros = {{10, QStringLiteral("Caixa")}, {20, QStringLiteral("caixa")},
                                        {30, QStringLiteral("Caixa")}};
    // This overload returns the ID of the record, not its position. "Caixa" occurs under 10 and
    // 30, and the first is returned.
    EXPECT_EQ(TPZ_Geral::GetIDOf(QStringLiteral("caixa"), registros), 20);
    EXPECT_EQ(TPZ_Geral::GetIDOf(QStringLiteral("Caixa"), registros), 10);
    EXPECT_EQ(TPZ_Geral::GetIDOf(QStringLiteral("CAIXA"), registros), -1);
    EXPECT_EQ(TPZ_Geral::GetNomeOf(30, registros), QStringLiteral("Caixa"));
    EXPECT_EQ(TPZ_Geral::GetNomeOf(99, registros), QString());

    static constexpr TRecordInformacoesVeiculos kVeiculos[] = {{"01", "Automóvel"}, {"05", "Caminhão"}};
    EXPECT_EQ(TPZ_Geral::GetIDOf(QStringLiteral("05"), std::span(kVeiculos)), 1);  // an index, not a code
    // Codes are compared as text, so "5" does not match "05".
    EXPECT_EQ(TPZ_Geral::GetIDOf(QStringLiteral("5"), std::span(kVeiculos)), -1);
}

struct CasoSepara {
    const char *nome;
    QStringList entrada;
    QList<QStringList> esperado;
};

// Entries are trimmed and compared with the separators without regard to case. Blank entries are
// dropped without splitting a group, and separators that lead, trail or follow one another produce
// no empty groups.
const CasoSepara kSeparacoes[] = {
    {"exemplo", {" a ", "X", "", "b", "c", "x"}, {{"a"}, {"b", "c"}}},
    {"vazio", {}, {}},
    {"so_separadores", {"x", "Y", " X "}, {}},
    {"segundo_separador", {"a", "y", "b"}, {{"a"}, {"b"}}},
    {"sem_separador_um_grupo", {"a", " ", "b"}, {{"a", "b"}}},
};

class SeparaArray : public testing::TestWithParam<CasoSepara> {};

TEST_P(SeparaArray, Grupos)
{
    // Begins with a stray group to show that the output list is emptied before it is filled.
    QList<QStringList> saida = {{"lixo"}};
    TPZ_Geral::SeparaArray(GetParam().entrada, saida, QStringLiteral("X"), QStringLiteral("Y"), QString());
    EXPECT_EQ(saida, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Entradas, SeparaArray, testing::ValuesIn(kSeparacoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// -------------------------------------------------------------- platform

struct CasoTela {
    const char *nome;
    int largura, altura;
    TAspectRatio esperado;
};

// The ratio is sorted into one of two classes, not matched exactly: 1280 / 1024 = 1.25 counts as
// 4:3, and 1.5 already counts as 16:9. A height of zero gives 4:3 instead of a division by zero.
const CasoTela kTelas[] = {
    {"sxga_1280x1024", 1280, 1024, TAspRt_4_3},
    {"full_hd", 1920, 1080, TAspRt_16_9},
    {"exatamente_1_5", 1440, 960, TAspRt_16_9},
    {"altura_zero", 1920, 0, TAspRt_4_3},
};

class AspectRatio : public testing::TestWithParam<CasoTela> {};

TEST_P(AspectRatio, PelaRazao)
{
    EXPECT_EQ(TPZ_Geral::GetAspectRatio(GetParam().largura, GetParam().altura), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Telas, AspectRatio, testing::ValuesIn(kTelas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Plataforma, SemTelaE4Por3EThreadPrincipal)
{
    EXPECT_EQ(TPZ_Geral::GetAspectRatio(), TAspRt_4_3);  // the tests run without a GUI application
    EXPECT_TRUE(TPZ_Geral::IsMainThread());
    // Starts as true, so the final false shows that the other thread ran and wrote its answer.
    bool naOutra = true;
    QThread *outra = QThread::create([&] { naOutra = TPZ_Geral::IsMainThread(); });
    outra->start();
    // Must come before naOutra is read and before the delete: the thread writes to a local of this
    // function, and a running QThread may not be destroyed.
    outra->wait();
    delete outra;
    EXPECT_FALSE(naOutra);
    EXPECT_FALSE(TPZ_Geral::SysWow64FolderExists());
}

TEST(Plataforma, ManipulandoCampos)
{
    EXPECT_FALSE(TPZ_Geral::ManipulandoCampos());
    TPZ_Geral::SetManipulandoCampos(true);
    EXPECT_TRUE(TPZ_Geral::ManipulandoCampos());
    // The flag outlives this test, and the first check above relies on it being false.
    TPZ_Geral::SetManipulandoCampos(false);
}

// ------------------------------------------------------------ tax reform

struct CasoRtc {
    const char *nome;
    int ano, mes, dia;
    // True means that the document is issued in the homologação environment, false in production.
    bool nfce, nfe;
    bool rtc, rtcNfe, fase2027;
};

// Rows sit on both sides of the changeover dates. From July to October 2025 rtc needs both
// documents in homologação; from 1 November it holds in production too. rtcNfe follows in
// production on 1 January 2026, and fase2027 a year later.
const CasoRtc kRtc[] = {
    {"antes_de_julho_homologacao", 2025, 6, 30, true, true, false, false, false},
    {"julho_ambos_homologacao", 2025, 7, 1, true, true, true, true, false},
    {"outubro_so_nfe_homologacao", 2025, 10, 31, false, true, false, false, false},
    {"outubro_ambos_homologacao", 2025, 10, 31, true, true, true, true, false},
    {"novembro_producao", 2025, 11, 1, false, false, true, false, false},
    {"janeiro_2026_producao", 2026, 1, 1, false, false, true, true, false},
    {"janeiro_2027", 2027, 1, 1, false, false, true, true, true},
};

class Rtc : public testing::TestWithParam<CasoRtc> {};

TEST_P(Rtc, Chaves)
{
    const auto &c = GetParam();
    const TDateTime agora = EncodeDate(c.ano, c.mes, c.dia);
    const TPZ_Geral::TAmbientesFiscais ambientes{c.nfce, c.nfe};
    // A new, empty folder, so that no marker file can switch on isEnabledRtcNfe.
    QTemporaryDir pasta;
    EXPECT_EQ(TPZ_Geral::isEnabledRtc(agora, ambientes), c.rtc);
    EXPECT_EQ(TPZ_Geral::isEnabledRtcNfe(agora, ambientes, pasta.path()), c.rtcNfe);
    EXPECT_EQ(TPZ_Geral::isEnabledRtc_fase2027(agora), c.fase2027);
}

INSTANTIATE_TEST_SUITE_P(Datas, Rtc, testing::ValuesIn(kRtc),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Rtc, ArquivoDeTesteLiberaNfeAntesDe2026)
{
    QTemporaryDir pasta;
    // The last second of 2025, just before the date alone would enable it.
    const TDateTime agora = EncodeDateTime(2025, 12, 31, 23, 59, 59, 0);
    EXPECT_FALSE(TPZ_Geral::isEnabledRtcNfe(agora, {}, pasta.path()));
    QFile marca(pasta.filePath(QStringLiteral("testeRTC.txt")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    // Nothing is written: the existence of the file is enough, and it takes effect on the next
    // call.
    marca.close();
    EXPECT_TRUE(TPZ_Geral::isEnabledRtcNfe(agora, {}, pasta.path()));
    // The marker has no bearing on isEnabledRtc, which takes no folder and stays off on the last
    // day of October.
    EXPECT_FALSE(TPZ_Geral::isEnabledRtc(EncodeDate(2025, 10, 31), {}));
}

TEST(Rtc, AmbientesDoProvedor)
{
    TPZ_Geral::SetAmbientesFiscaisProvider([] { return TPZ_Geral::TAmbientesFiscais{true, true}; });
    // The result is stored first so that the provider is already cleared when the check runs.
    const bool comProvedor = TPZ_Geral::isEnabledRtc();
    TPZ_Geral::SetAmbientesFiscaisProvider(nullptr);
    EXPECT_TRUE(comProvedor);  // today is after July 2025 on every machine running this
}

TEST(SistemaCompativelDashboard2, NumeroDoProduto)
{
    EXPECT_TRUE(TPZ_Geral::SistemaCompativelDashboard2(QStringLiteral("Zelnar3901")));
    EXPECT_FALSE(TPZ_Geral::SistemaCompativelDashboard2(QStringLiteral("9999")));
    // A name without digits has no number to convert, which raises an error instead of answering
    // false.
    EXPECT_THROW(TPZ_Geral::SistemaCompativelDashboard2(QStringLiteral("Zelnar")), EConvertError);
}

// -------------------------------------------------------------- processes

class Processos : public testing::Test {
protected:
    // Starts a real process under a name that no other is likely to have. A failed ASSERT here
    // makes the framework skip the test body, while TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        // The process id keeps parallel runs apart. Six characters plus at most seven digits also
        // fit in the 15 that Linux keeps of a process's short name.
        FNome = QStringLiteral("zlnr_t%1").arg(QCoreApplication::applicationPid());
        const QString copia = FPasta.filePath(FNome);
        // The program is copied because the search goes by name; QFile::copy keeps the execute
        // permission.
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), copia));
        FProcesso.start(copia, {QStringLiteral("30")});
        ASSERT_TRUE(FProcesso.waitForStarted());
    }
    void TearDown() override
    {
        // Does nothing if the test has already ended the process. The wait that follows lets the
        // program finish before its folder is deleted.
        FProcesso.kill();
        FProcesso.waitForFinished();
    }
    QTemporaryDir FPasta;
    QString FNome;
    QProcess FProcesso;
};

TEST_F(Processos, AchaEContaPeloNomeExato)
{
    EXPECT_EQ(TPZ_Geral::findProcess(FNome), FProcesso.processId());
    EXPECT_EQ(TPZ_Geral::countProcess(FNome), 1);
    EXPECT_EQ(TPZ_Geral::CountProcessForCurrentUser(FNome), 1);
    // Capitals do not match, and neither does a name that is one character short.
    EXPECT_EQ(TPZ_Geral::findProcess(FNome.toUpper()), 0);
    EXPECT_EQ(TPZ_Geral::countProcess(FNome.left(FNome.size() - 1)), 0);

    FProcesso.kill();
    // Collects the exit status; until then a killed child stays in the process table as a zombie
    // and could still be found.
    FProcesso.waitForFinished();
    EXPECT_EQ(TPZ_Geral::findProcess(FNome), 0);
    EXPECT_EQ(TPZ_Geral::countProcess(FNome), 0);
}

TEST(ExecutarEsperar, EsperaNaPastaPadraoSemShell)
{
    QTemporaryDir pasta;
    // Double quotes group, as on a Windows command line; with a shell, "$(...)" would also run.
    EXPECT_TRUE(TPZ_Geral::ExecutarEsperar(QStringLiteral("touch \"nome com espaco\" \"$(touch invadido)\""), 1,
                                           pasta.path()));
    // The command names no folder, so finding the file here shows that it ran in the default
    // folder, and finding it at once shows that the call waited.
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("nome com espaco"))));
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("$(touch invadido)"))));
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("invadido"))));
}

TEST(ExecutarEsperar, ProgramaInexistenteLevanta)
{
    // A missing program and an empty command end in the same exception and message.
    for (const QString &comando : {QStringLiteral("/nao/existe/programa"), QString()}) {
        try {
            TPZ_Geral::ExecutarEsperar(comando, 1, QString());
            FAIL() << comando.toStdString();
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erro ao tentar executar um programa externo!"));
        }
    }
}

// ------------------------------------------------------------ spreadsheet

// Entries of the .xlsx (a zip) by name, inflated.
QByteArray EntradaZip(const QByteArray &pZip, const QByteArray &pNome)
{
    // Zip numbers are little-endian. The cast to quint8 comes first because a signed char of 0x80
    // or more would otherwise spread its sign into the upper bits.
    const auto u16 = [&](qsizetype p) { return quint16(quint8(pZip[p]) | quint8(pZip[p + 1]) << 8); };
    const auto u32 = [&](qsizetype p) { return quint32(u16(p)) | quint32(u16(p + 2)) << 16; };
    // The directory of the archive is located from its closing record, so the search runs from the
    // end of the data.
    const qsizetype fim = pZip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fim < 0)
        return {};
    qsizetype p = u32(fim + 16);
    for (int i = 0; i < u16(fim + 10); ++i) {
        const quint16 metodo = u16(p + 10);
        // Both sizes come from the central directory, since a writer may leave them as zero in the
        // local header.
        const quint32 tamanho = u32(p + 20), original = u32(p + 24);
        const quint16 nomeLen = u16(p + 28), extraLen = u16(p + 30), comentarioLen = u16(p + 32);
        const qsizetype local = u32(p + 42);
        if (pZip.mid(p + 46, nomeLen) == pNome) {
            // The name and extra lengths are read again from the local header, as the extra field
            // there can differ in length from the one in the directory.
            const QByteArray dados = pZip.mid(local + 30 + u16(local + 26) + u16(local + 28), tamanho);
            if (metodo == 0)
                return dados;
            QByteArray saida(original, '\0');
            z_stream z{};
            // Negative window bits select raw deflate; zip entries carry no zlib header.
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(dados.constData()));
            z.avail_in = uInt(dados.size());
            z.next_out = reinterpret_cast<Bytef *>(saida.data());
            z.avail_out = uInt(saida.size());
            // One call is enough, because the output buffer already has the full inflated size.
            inflate(&z, Z_FINISH);
            inflateEnd(&z);
            return saida;
        }
        p += 46 + nomeLen + extraLen + comentarioLen;
    }
    // An entry that is not found comes back empty, so the contains checks of the callers fail.
    return {};
}

class DataSetFalso : public IDataSetAcesso {
public:
    QList<QStringList> Linhas;
    int Atual = 0;
    // Index of the record whose fields throw when read; -1 matches none while moving forward from
    // the first.
    int FalharNaLinha = -1;

    void First() override { Atual = 0; }
    void Last() override { Atual = int(Linhas.size()) - 1; }
    void Next() override { ++Atual; }
    bool Eof() const override { return Atual >= Linhas.size(); }
    int FieldCount() const override { return Linhas.isEmpty() ? 0 : int(Linhas.first().size()); }
    QString FieldName(int i) const override { return QStringLiteral("C%1").arg(i); }
    // All columns report text, so the values come from FieldAsString, where the failure is also
    // raised.
    TFieldType FieldDataType(int) const override { return ftString; }
    bool FieldIsNull(int) const override { return false; }
    QString FieldAsString(int i) const override
    {
        if (Atual == FalharNaLinha)
            throw EConvertError(QStringLiteral("campo ilegível"));
        return Linhas[Atual][i];
    }
    int FieldAsInteger(int) const override { return 0; }
    TDateTime FieldAsDateTime(int) const override { return 0; }
    // The writing methods do nothing: the records come from Linhas and do not change.
    void Insert() override {}
    void Post() override {}
    void SetFieldAsFloat(const QString &, double) override {}
    void SetFieldAsBoolean(const QString &, bool) override {}
    void SetFieldAsString(const QString &, const QString &) override {}
    void SetFieldValue(const QString &, const Variant &) override {}
    void SetFieldNull(const QString &) override {}
};

class GerarPlanilha : public testing::Test {
protected:
    void SetUp() override
    {
        // The accents, ampersand and angle brackets show whether the text is written as UTF-8 and
        // escaped for XML.
        FDados.Linhas = {{QStringLiteral("1"), QStringLiteral("Café & açúcar")},
                         {QStringLiteral("2"), QStringLiteral("<Pão>")}};
        FArquivo = FPasta.filePath(QStringLiteral("vendas.xlsx"));
    }
    QTemporaryDir FPasta;
    DataSetFalso FDados;
    QString FArquivo;
};

TEST_F(GerarPlanilha, TitulosNaLinha1EUmaLinhaPorRegistro)
{
    QString perguntado;
    // The callback receives the suggested name and returns the path to write to, standing in for a
    // save dialog.
    TPZ_Geral::GerarPlanilha(FDados, {QStringLiteral("Código"), QStringLiteral("Descrição")},
                             QStringLiteral("Vendas"), [&](const QString &pNome) {
                                 perguntado = pNome;
                                 return FArquivo;
                             });
    EXPECT_EQ(perguntado, QStringLiteral("Vendas"));
    QFile arquivo(FArquivo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray zip = arquivo.readAll();

    EXPECT_TRUE(EntradaZip(zip, "xl/workbook.xml").contains("name=\"Vendas\""));
    const QString textos = QString::fromUtf8(EntradaZip(zip, "xl/sharedStrings.xml"));
    for (const char *t : {"Código", "Descrição", "Café &amp; açúcar", "&lt;Pão&gt;"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    const QByteArray folha = EntradaZip(zip, "xl/worksheets/sheet1.xml");
    // Titles take row 1 and the two records rows 2 and 3, so B3 is the last cell and row 4 must
    // not exist.
    for (const char *celula : {"r=\"A1\"", "r=\"B1\"", "r=\"A2\"", "r=\"B3\""})
        EXPECT_TRUE(folha.contains(celula)) << celula;
    EXPECT_FALSE(folha.contains("r=\"A4\""));
    EXPECT_TRUE(folha.contains("<cols>"));  // the columns were fitted
}

TEST_F(GerarPlanilha, CanceladoNaoGravaEArquivoExistenteFica)
{
    QFile existente(FArquivo);
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("anterior");
    existente.close();
    // An empty path from the callback means cancelled: no error is raised and the earlier file
    // keeps its content.
    TPZ_Geral::GerarPlanilha(FDados, {}, QStringLiteral("Vendas"), [](const QString &) { return QString(); });
    ASSERT_TRUE(existente.open(QIODevice::ReadOnly));
    EXPECT_EQ(existente.readAll(), QByteArray("anterior"));
}

TEST_F(GerarPlanilha, LinhaComErroLevantaComACausa)
{
    // Fails on the second record, after the first has been readable. The cause is appended to the
    // message after a carriage return, and no partial file may remain.
    FDados.FalharNaLinha = 1;
    try {
        TPZ_Geral::GerarPlanilha(FDados, {}, QStringLiteral("Vendas"), [&](const QString &) { return FArquivo; });
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao gerar planilha!\rErro: campo ilegível"));
    }
    EXPECT_FALSE(QFileInfo::exists(FArquivo));
}

TEST_F(GerarPlanilha, NomeDePlanilhaInvalidoLevanta)
{
    // A slash is not allowed in a sheet name.
    EXPECT_THROW(TPZ_Geral::GerarPlanilha(FDados, {}, QStringLiteral("a/b"), [&](const QString &) { return FArquivo; }),
                 TExceptionErroInterno);
}

// --------------------------------------------------------------- printing

class PrintPDF : public testing::Test {
protected:
    void SetUp() override
    {
        FPath = qgetenv("PATH");
        // Puts the temporary folder first, so that an lp created there is found before the
        // system's. PATH belongs to the whole process, which is why the old value is saved first
        // and TearDown restores it.
        qputenv("PATH", QFile::encodeName(FPasta.path()) + ":" + FPath);
        // The space in the name shows whether the path arrives as one argument.
        FPdf = FPasta.filePath(QStringLiteral("nota fiscal.pdf"));
        QFile pdf(FPdf);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }
    void TearDown() override { qputenv("PATH", FPath); }

    // A stand-in for CUPS' lp that records its arguments, one a line.
    void CriarLp(int pSaida)
    {
        QFile lp(FPasta.filePath(QStringLiteral("lp")));
        ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
        // The script writes to the error stream on every run and ends with pSaida. QString::arg
        // fills %1 and %2 but leaves %s alone, as no digit follows it.
        lp.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\necho 'impressora parada' >&2\nexit %2\n")
                     .arg(FPasta.filePath(QStringLiteral("args.txt")))
                     .arg(pSaida)
                     .toUtf8());
        // Closed before it is run: this flushes the script, and Linux refuses to execute a file
        // still open for writing.
        lp.close();
        lp.setPermissions(lp.permissions() | QFile::ExeOwner);
    }
    QStringList Argumentos()
    {
        QFile f(FPasta.filePath(QStringLiteral("args.txt")));
        f.open(QIODevice::ReadOnly);
        // Skipping empty parts drops the one after the last line break.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir FPasta;
    QByteArray FPath;
    QString FPdf;
};

TEST_F(PrintPDF, EnviaAoCupsComoArgumentos)
{
    CriarLp(0);
    // The queue name holds a semicolon and spaces, which a shell would split into two commands;
    // here it must arrive as a single argument.
    TPZ_Geral::PrintPDF(FPdf, QStringLiteral("Fila; rm -rf x"));
    // The "--" ends the options, so a path that begins with a dash is still taken as a file.
    EXPECT_EQ(Argumentos(), QStringList({"-d", "Fila; rm -rf x", "--", FPdf}));
}

TEST_F(PrintPDF, RecusaEArquivoAusenteLevantam)
{
    CriarLp(1);
    try {
        TPZ_Geral::PrintPDF(FPdf, QString());
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        // The text that lp wrote to its error stream must reach the user through the exception.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("impressora parada")));
    }
    // With no printer name, -d is left out and lp chooses its default queue.
    EXPECT_EQ(Argumentos(), QStringList({"--", FPdf}));
    // A missing file raises a different exception from a refusal by lp.
    EXPECT_THROW(TPZ_Geral::PrintPDF(FPasta.filePath(QStringLiteral("nao.pdf")), QString()), EFOpenError);
}

}  // namespace
