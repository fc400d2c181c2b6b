/*
 * Pins down how TLeitor cuts groups out of an XML text and turns tag contents into typed values.
 * The usual path starts with the whole text in Arquivo, goes through rExtrai, which leaves the
 * group it found in Grupo and in the Nivel slot for its depth, and ends in rCampo or rAtributo,
 * which read Grupo. Because of that shared state rExtrai has to come first, unless a test fills
 * Grupo by hand. Two parameterised suites run conversion tables through rCampo, one for accepted
 * contents and one for contents that must raise.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "DateUtils.h"
#include "Exception.h"
#include "dznLeitor.h"

namespace {

// The det groups differ just in nItem and vProd, so a test can tell which repetition came back.
// xNome mixes numeric, predefined, HTML and unknown entities, and dest has a blank CNPJ beside a
// filled CPF.
const QString kCFe = QStringLiteral(
    "<CFe><infCFe versao=\"0.08\" Id='CFe35'><ide><cUF>35</cUF><dEmi>20240305</dEmi><hEmi>140709</hEmi></ide>"
    "<emit><CNPJ>11222333000181</CNPJ><xNome>Padaria &#233; &amp; &atilde;o &copy; &foo; &#xE7; &#99999999;</xNome></emit>"
    "<det nItem=\"1\"><prod><vProd>1.00</vProd></prod></det>"
    "<det nItem=\"2\"><prod><vProd>2.00</vProd></prod></det>"
    "<det nItem=\"3\"><prod><vProd>3.00</vProd></prod></det>"
    "<dest><CNPJ> </CNPJ><CPF>11144477735</CPF></dest></infCFe></CFe>");

TEST(dznLeitor, ExtraiGruposRepetidos)
{
    TLeitor l;
    l.Arquivo = kCFe;
    EXPECT_EQ(l.rExtrai(1, QStringLiteral("det"), QString(), 2),
              QStringLiteral("<det nItem=\"2\"><prod><vProd>2.00</vProd></prod></det>"));
    EXPECT_EQ(l.Grupo, l.Nivel[1]);
    // Level 2 searches inside what level 1 left in Nivel[1], so prod comes from the second det and
    // vProd is 2.00, not the 1.00 that comes first in Arquivo.
    EXPECT_EQ(l.rExtrai(2, QStringLiteral("prod")), QStringLiteral("<prod><vProd>2.00</vProd></prod>"));
    EXPECT_DOUBLE_EQ(l.rCampo(tcDe2, QStringLiteral("vProd")).AsDouble(), 2.0);
    // There is no fourth det: the call answers empty and clears Grupo, but Nivel[1] keeps the
    // second det, so check for an empty result before going a level deeper.
    EXPECT_TRUE(l.rExtrai(1, QStringLiteral("det"), QString(), 4).isEmpty());
    EXPECT_TRUE(l.Grupo.isEmpty());
    EXPECT_EQ(l.Nivel[1], QStringLiteral("<det nItem=\"2\"><prod><vProd>2.00</vProd></prod></det>"));
    EXPECT_THROW(l.rExtrai(0, QStringLiteral("det")), EStringListError);
    EXPECT_THROW(l.rExtrai(11, QStringLiteral("det")), EStringListError);
}

TEST(dznLeitor, CamposDoGrupo)
{
    TLeitor l;
    l.Arquivo = kCFe;
    l.rExtrai(1, QStringLiteral("ide"));
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("cuf")).AsInteger(), 35);
    // xNome sits in emit, outside the current ide group, so the read gives an empty string rather
    // than searching Arquivo.
    EXPECT_EQ(l.rCampo(tcStr, QStringLiteral("xNome")).AsString(), QString());
    EXPECT_DOUBLE_EQ(l.rCampo(tcDatCFe, QStringLiteral("dEmi")).AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(l.rCampo(tcHorCFe, QStringLiteral("hEmi")).AsDateTime(), EncodeTime(14, 7, 9, 0));
    l.rExtrai(1, QStringLiteral("emit"));
    // tcStr decodes what it recognises and keeps the rest as written: foo is no known entity, and
    // 99999999 is beyond the last Unicode code point, 0x10FFFF. tcEsp below returns the raw text.
    EXPECT_EQ(l.rCampo(tcStr, QStringLiteral("xNome")).AsString(),
              QStringLiteral("Padaria é & ão © &foo; ç &#99999999;"));
    EXPECT_EQ(l.rCampo(tcEsp, QStringLiteral("xNome")).AsString(),
              QStringLiteral("Padaria &#233; &amp; &atilde;o &copy; &foo; &#xE7; &#99999999;"));
    EXPECT_EQ(l.rCampoCNPJCPF(), QStringLiteral("11222333000181"));
    l.rExtrai(1, QStringLiteral("dest"));
    EXPECT_EQ(l.rCampoCNPJCPF(), QStringLiteral("11144477735"));
    EXPECT_THROW(l.rCampo(tcBool, QStringLiteral("CPF")), Exception);
    try {
        l.rCampo(tcNumStr, QStringLiteral("CPF"));
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Tag <CPF> com conteúdo inválido. 11144477735"));
    }
}

TEST(dznLeitor, TagDeParada)
{
    TLeitor l;
    l.Grupo = QStringLiteral("<a><x>1</x><b><x>2</x></b></a>");
    // The stop tag b ends the search where it opens; x comes before it and gives 1. A stop tag
    // that is absent sets no limit.
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("x"), QStringLiteral("b")).AsInteger(), 1);
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("x"), QStringLiteral("ausente")).AsInteger(), 1);
    l.Grupo = QStringLiteral("<a><b><x>2</x></b></a>");
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("x"), QStringLiteral("b")).AsInteger(), 0);
    l.Grupo = QStringLiteral("<a><x  id=\"7\"> 9 </x></a>");
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("x")).AsInteger(), 9);
}

// A reader keeps its group upper-cased between reads; every change of the group shows.
TEST(dznLeitor, CampoDepoisDeOGrupoMudar)
{
    TLeitor l;
    l.Grupo = QString::fromLatin1("<a><x>1</x></a>");
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("x")).AsInteger(), 1);
    // An in-place edit of the same length: a reader that noticed changes by size alone would still
    // answer 1.
    l.Grupo.replace(QLatin1Char('1'), QLatin1Char('2'));
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("x")).AsInteger(), 2);
    l.Grupo.prepend(QStringLiteral("<x>3</x>"));
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("x")).AsInteger(), 3);
    l.Grupo.chop(15);
    l.Grupo.append(QStringLiteral("<y>4</y>"));
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("y")).AsInteger(), 4);
    QString outro = l.Grupo;
    outro.replace(QLatin1Char('4'), QLatin1Char('7'));
    l.Grupo = outro;
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("y")).AsInteger(), 7);
    l.Grupo.clear();
    EXPECT_EQ(l.rCampo(tcInt, QStringLiteral("y")).AsInteger(), 0);
}

struct CasoCampo {
    const char *nome;
    const char *conteudo;
    TDOZuTipoCampo tipo;
    bool floatIsInt;
    double esperado;
};
// Dates are day numbers, 45356 being 5 March 2024, and the time is a fraction of a day: 14:07:09
// adds 50829 of 86400 seconds, about 0.5883. The -03:00 offset does not shift that value. With
// floatIsInt the last digits are the decimals, two for tcDe2, so 1050 gives 10.5 and 5 gives 0.05.
// tcInt drops the sign of -5.
const CasoCampo kCampos[] = {
    {"int_sem_sinal", "-5", tcInt, false, 5},
    {"int_vazio", "", tcInt, false, 0},
    {"int64", "123456789012", tcInt64, false, 123456789012.0},
    {"de2_virgula", "10,5", tcDe2, false, 10.5},
    {"de2_milhar_br", "1.234,56", tcDe2, false, 1234.56},
    {"de2_milhar_us", "1,234.56", tcDe2, false, 1234.56},
    {"de2_ilegivel", "abc", tcDe2, false, 0},
    {"de2_inteiro_com_casas", "1050", tcDe2, true, 10.5},
    {"de2_inteiro_curto", "5", tcDe2, true, 0.05},
    {"de2_inteiro_longo", "12345", tcDe2, true, 123.45},
    {"dat", "2024-03-05", tcDat, false, 45356},
    {"datvcto", "05/03/2024", tcDatVcto, false, 45356},
    {"datbol", "05032024", tcDatBol, false, 45356},
    {"dathor_fuso_ignorado", "2024-03-05T14:07:09-03:00", tcDatHor, false, 45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400},
    {"dathor_barra_sem_segundos", "05/03/2024 14:07", tcDatHor, false, 45356 + 14.0 / 24 + 7.0 / 1440},
    {"dathor_barra_sem_separador", "05/03/202414:07:09", tcDatHor, false, 45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400},
    {"dathorcfe", "20240305140709", tcDatHorCFe, false, 45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400},
    {"hor", "14:07:09", tcHor, false, 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400},
    {"data_vazia", "", tcDat, false, 0},
};
class dznLeitorCampo : public testing::TestWithParam<CasoCampo> {};
TEST_P(dznLeitorCampo, ConverteConformeOTipo)
{
    TLeitor l;
    l.FloatIsIntString = GetParam().floatIsInt;
    l.Grupo = QStringLiteral("<g><v>") + QString::fromLatin1(GetParam().conteudo) + QStringLiteral("</v></g>");
    // 1e-9 of a day is under a tenth of a millisecond, so a time wrong by one second fails.
    EXPECT_NEAR(l.rCampo(GetParam().tipo, QStringLiteral("v")).AsDouble(), GetParam().esperado, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Tipos, dznLeitorCampo, testing::ValuesIn(kCampos),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoErro {
    const char *nome;
    const char *conteudo;
    TDOZuTipoCampo tipo;
    bool floatIsInt;
};
// Contents that raise EConvertError. tcDatHor refuses a bare date, 24:00:00 is past the last hour,
// and 12a raises under floatIsInt although plain tcDe2 turns abc into 0.
const CasoErro kErros[] = {
    {"dathor_so_data", "2024-03-05", tcDatHor, false},
    {"dat_letras", "2024-0x-05", tcDat, false},
    {"hor_fora", "24:00:00", tcHor, false},
    {"de2_inteiro_lixo", "12a", tcDe2, true},
};
class dznLeitorErro : public testing::TestWithParam<CasoErro> {};
TEST_P(dznLeitorErro, LevantaErroDeConversao)
{
    TLeitor l;
    l.FloatIsIntString = GetParam().floatIsInt;
    l.Grupo = QStringLiteral("<v>") + QString::fromLatin1(GetParam().conteudo) + QStringLiteral("</v>");
    EXPECT_THROW(l.rCampo(GetParam().tipo, QStringLiteral("v")), EConvertError);
}
INSTANTIATE_TEST_SUITE_P(Tipos, dznLeitorErro, testing::ValuesIn(kErros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(dznLeitor, Atributos)
{
    TLeitor l;
    l.Arquivo = kCFe;
    l.rExtrai(1, QStringLiteral("infCFe"));
    EXPECT_EQ(l.rAtributo(QStringLiteral("versao")).AsString(), QStringLiteral("0.08"));
    EXPECT_EQ(l.rAtributo(QStringLiteral("Id=")).AsString(), QStringLiteral("CFe35"));
    EXPECT_EQ(l.rAtributo(QStringLiteral("ausente")).AsString(), QString());
    // The second argument selects the opening tag to read, so nItem comes from the second det and
    // not from infCFe, which has none.
    EXPECT_EQ(l.rAtributo(QStringLiteral("nItem"), QStringLiteral("<det nItem=\"2\"")).AsString(), QStringLiteral("2"));
    // The start of x is escaped twice and decoded twice, ending as a less-than sign. The invalid
    // hexadecimal reference loses its marks and keeps ZZ. The unquoted z does not stop w from
    // being found, and w drops its CDATA wrapper.
    l.Grupo = QStringLiteral("<a x=\"&amp;lt;&#xE7;&#x20AC;&#xZZ;\" y=\"\" z=semaspas w='<![CDATA[c]]>'/>");
    EXPECT_EQ(l.rAtributo(QStringLiteral("x")).AsString(), QStringLiteral("<ç€ZZ"));
    EXPECT_EQ(l.rAtributo(QStringLiteral("y")).AsString(), QString());
    EXPECT_EQ(l.rAtributo(QStringLiteral("w")).AsString(), QStringLiteral("c"));
}

TEST(dznLeitor, GruposGuardadosEPosLast)
{
    TLeitor l;
    l.Arquivo = QStringLiteral("<a/>");
    // With nothing stored, restoring falls back to the whole Arquivo.
    l.GroupRestore();
    EXPECT_EQ(l.Grupo, l.Arquivo);
    l.Grupo = QStringLiteral("g1");
    l.GroupStore();
    l.Grupo = QStringLiteral("g2");
    // Passing false restores g1 and leaves it stored; passing true also removes it, which empties
    // Group.
    l.GroupRestore(false);
    EXPECT_EQ(l.Grupo, QStringLiteral("g1"));
    EXPECT_EQ(l.Group.size(), 1);
    l.GroupRestore(true);
    EXPECT_TRUE(l.Group.isEmpty());
    // Positions count from 1, 0 means not found, and overlapping matches count: the last aa in aaa
    // starts at 2.
    EXPECT_EQ(l.PosLast(QStringLiteral("aa"), QStringLiteral("aaa")), 2);
    EXPECT_EQ(l.PosLast(QStringLiteral(">"), QStringLiteral("<a><b>")), 6);
    EXPECT_EQ(l.PosLast(QStringLiteral("x"), QStringLiteral("abc")), 0);
}

TEST(dznLeitor, CarregarArquivoDecodificaSemPerder)
{
    QTemporaryDir dir;
    const QString utf8 = dir.filePath(QStringLiteral("u.xml"));
    const QString ansi = dir.filePath(QStringLiteral("a.xml"));
    QFile f(utf8);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a>ação</a>\n<b/>");
    f.close();
    QFile g(ansi);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    // E7 followed by E3 is not valid UTF-8, so the loader has to fall back to a single-byte
    // reading to arrive at the same text.
    g.write("<a>a\xE7\xE3o</a>");
    g.close();
    TLeitor l;
    l.CarregarArquivo(utf8);
    // Loading by file name ends the lines with CR LF, the last one too, although the file had a
    // bare LF and no final break. The stream overload further down adds nothing.
    EXPECT_EQ(l.Arquivo, QStringLiteral("<a>ação</a>\r\n<b/>\r\n"));
    l.CarregarArquivo(ansi);
    EXPECT_EQ(l.Arquivo, QStringLiteral("<a>ação</a>\r\n"));
    QBuffer b;
    b.setData("<x>é</x>");
    b.open(QIODevice::ReadOnly);
    l.CarregarArquivo(b);
    EXPECT_EQ(l.Arquivo, QStringLiteral("<x>é</x>"));
    EXPECT_THROW(l.CarregarArquivo(dir.filePath(QStringLiteral("falta.xml"))), EFOpenError);
}

} // namespace
