/*
 * Table-driven checks of the XML text helpers, the typed reading of a node and the signature
 * block. Plain input and output rows run through a shared body that calls the helper and compares
 * the text. The typed rows build a one-node document, pass its root and a field type to
 * ConteudoNoTipado, and compare the Variant according to the kind of value expected, while a
 * separate table lists contents that must end in EConvertError. The signature tests go round in a
 * circle: XML is parsed, read into a TSignature, written by GerarXML and parsed again, so that
 * reader and writer are held to the same form.
 */
#include <gtest/gtest.h>

#include "DOZuXmlBase.h"
#include "DateUtils.h"
#include "Exception.h"
#include "dznSignature.h"

namespace {

// One row of a text helper test. The helper is held as a plain function pointer from QString to
// QString, so a routine with more parameters needs a wrapper such as Tratar before it can stand in
// the table.
struct CasoTexto {
    const char *nome;
    // Called with the decoded entrada; the signature must match exactly, since default arguments
    // do not count through a pointer.
    QString (*rotina)(const QString &);
    const char *entrada;
    const char *saida;
};
// With all three flags on, "  Ação   de\r\nteste\rfim  " becomes "Acao de;teste;fim": the ends are
// trimmed, the run of spaces shrinks to one, accents go, and both \r\n and a lone \r give a single
// separator.
QString Tratar(const QString &S) { return TratarConteudoTexto(true, S, true, true, QStringLiteral(";")); }
// With the three flags off the ends are still trimmed, but accents and the inner run of spaces
// stay.
QString TratarSemNada(const QString &S) { return TratarConteudoTexto(false, S, false, false, QStringLiteral(";")); }
// Takes a line feed as the separator, so "a\r\nb\rc" comes out as "a\nb\nc", with \r\n counted as
// one break and not two.
QString TratarQuebraLF(const QString &S) { return TratarConteudoTexto(false, S, false, true, QStringLiteral("\n")); }

// Rows that mark the limits of a helper matter most here. Spaces and line breaks between tags go,
// but a tab stays. "<retns2:a" keeps its name because ns2: is cut right after "<" or "</" and not
// in mid-name. In limpar_quebras, raw breaks, tabs, &#13;, &#xD; and "&amp;lt;" vanish, while
// <br>, <br > and </br> each turn into ";". NormalizarTextoBooleano gives "False" for "1", since
// it looks for the word true in whatever case.
const CasoTexto kTextos[] = {
    {"escapar_mantem_ampersand", EscaparMenorMaior, "<a>&amp;</a>", "&lt;a&gt;&amp;&lt;/a&gt;"},
    {"desfazer_escape_mantem_amp", DesfazerEscapeXml, "&lt;a x=&quot;1&quot;&gt;&amp;lt;", "<a x=\"1\">&amp;lt;"},
    {"cdata_envolver", EnvolverEmCDATA, "<x/>", "<![CDATA[<x/>]]>"},
    {"cdata_remover_todas", RemoverMarcasCDATA, "<![CDATA[a]]><![CDATA[b]]>", "ab"},
    {"espacos_entre_tags", RemoverEspacosEntreTags, "<a>   <b>x y</b>\r\n  </a>", "<a><b>x y</b></a>"},
    {"espacos_tabs_ficam", RemoverEspacosEntreTags, "<a>\t<b/></a>", "<a>\t<b/></a>"},
    {"espacos_so_quebras", RemoverEspacosEntreTags, "\r\n\n", ""},
    {"prefixos_ns2", RemoverPrefixosNamespaceComuns, "<ns2:retConsSitNFe><ns2:cStat>100</ns2:cStat></ns2:retConsSitNFe>",
     "<retConsSitNFe><cStat>100</cStat></retConsSitNFe>"},
    {"prefixo_no_meio_fica", RemoverPrefixosNamespaceComuns, "<retns2:a xmlns:ns2=\"x\">ns2:y</retns2:a>",
     "<retns2:a xmlns:ns2=\"x\">ns2:y</retns2:a>"},
    {"limpar_quebras", LimparQuebrasRetorno, "a\r\n\tb<br>c<br >d</br>e&#13;f&#xD;g&amp;lt;h", "ab;c;d;efgh"},
    {"booleano_true", NormalizarTextoBooleano, "TrUe", "True"},
    {"booleano_1", NormalizarTextoBooleano, "1", "False"},
    {"tratar_tudo", Tratar, "  Ação   de\r\nteste\rfim  ", "Acao de;teste;fim"},
    {"tratar_nada", TratarSemNada, "  Ação   x  ", "Ação   x"},
    {"tratar_quebra_lf", TratarQuebraLF, "a\r\nb\rc", "a\nb\nc"},
};
class DOZuXmlBaseTexto : public testing::TestWithParam<CasoTexto> {};
TEST_P(DOZuXmlBaseTexto, ConfereSaida)
{
    // Both sides are decoded as UTF-8 because some rows hold accents; a Latin-1 reading would
    // split "ç" into two characters.
    EXPECT_EQ(GetParam().rotina(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().saida));
}
// The generator uses nome as the test's suffix, so names in the table must be unique and made of
// letters, digits and underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(Rotinas, DOZuXmlBaseTexto, testing::ValuesIn(kTextos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlBase, RemoverPrefixosNaOrdemDaLista)
{
    // Prefixes are taken off in list order: "<a:b:x>" loses a: and becomes "<b:x>", which then
    // loses b: and becomes "<x>". Closing tags go the same way.
    EXPECT_EQ(RemoverPrefixosNamespace(QStringLiteral("<a:b:x></a:b:x>"), {QStringLiteral("a:"), QStringLiteral("b:")}),
              QStringLiteral("<x></x>"));
    EXPECT_EQ(RemoverPrefixosNamespace(QString(), {QStringLiteral("a:")}), QString());
}

// Picks the accessor and comparison for a row. It is kept apart from the field type because
// several types share one kind of result: tcDe2, tcDe3 and tcDe10 are all compared as Decimal.
enum class Espera { Texto, Inteiro, Decimal, Data, Booleano };
// One typed reading. The expected value sits in texto for Texto rows and in numero for the others,
// as an integer, a decimal, a day count or 0 and 1 for a boolean.
struct CasoTipado {
    const char *nome;
    const char *conteudo;   // nullptr: no node at all
    TDOZuTipoCampo tipo;
    // When true, the digits carry their decimals without a point, and the field type says how
    // many: "1050" as tcDe2 is 10.5 and "5" as tcDe3 is 0.005.
    bool floatIsIntString;
    Espera espera;
    // Read for Espera::Texto alone; the other rows leave it null, so their branches must not touch
    // it.
    const char *texto;
    // A double holds 12345678901 exactly, being far below 2^53, so the cast back to qint64 in the
    // Inteiro branch loses nothing.
    double numero;
};
// Dates are day counts with the time as a fraction: 2024-03-05 is 45356, and 14:07:09 adds 14/24 +
// 7/1440 + 9/86400. The offset "-03:00" and the "Z" give that same number, so no zone shift is
// applied. Integers drop sign and punctuation ("-5" is 5, "1.234" is 1234), and a tcInt too large
// for 32 bits gives 0. For decimals, "1.234,56" and "1,234.56" both give 1234.56. A missing or
// empty node gives the empty or zero value of its type.
const CasoTipado kTipados[] = {
    {"sem_no_str", nullptr, tcStr, false, Espera::Texto, "", 0},
    {"sem_no_int", nullptr, tcInt, false, Espera::Inteiro, nullptr, 0},
    {"vazio_int", "", tcInt, false, Espera::Inteiro, nullptr, 0},
    {"vazio_bool", "", tcBool, false, Espera::Booleano, nullptr, 0},
    {"vazio_data", "", tcDat, false, Espera::Data, nullptr, 0},
    {"str_aparado", "  Loja  ", tcStr, false, Espera::Texto, "Loja", 0},
    {"int_sinal_descartado", "-5", tcInt, false, Espera::Inteiro, nullptr, 5},
    {"int_pontuacao", "1.234", tcInt, false, Espera::Inteiro, nullptr, 1234},
    {"int_estouro_vira_zero", "99999999999", tcInt, false, Espera::Inteiro, nullptr, 0},
    {"int64", "12345678901", tcInt64, false, Espera::Inteiro, nullptr, 12345678901.0},
    {"de2_milhar_brasileiro", "1.234,56", tcDe2, false, Espera::Decimal, nullptr, 1234.56},
    {"de2_ponto", "10.50", tcDe2, false, Espera::Decimal, nullptr, 10.5},
    {"de2_milhar_americano", "1,234.56", tcDe2, false, Espera::Decimal, nullptr, 1234.56},
    {"de2_lixo_zero", "abc", tcDe2, false, Espera::Decimal, nullptr, 0},
    {"de2_inteiro_com_casas", "1050", tcDe2, true, Espera::Decimal, nullptr, 10.5},
    {"de3_inteiro_curto", "5", tcDe3, true, Espera::Decimal, nullptr, 0.005},
    {"de10_inteiro", "12345678901", tcDe10, true, Espera::Decimal, nullptr, 1.2345678901},
    {"bool_maiusculo", "TRUE", tcBool, false, Espera::Booleano, nullptr, 1},
    {"bool_um_e_falso", "1", tcBool, false, Espera::Booleano, nullptr, 0},
    {"boolstr", "true", tcBoolStr, false, Espera::Booleano, nullptr, 1},
    {"hor", "14:07:09", tcHor, false, Espera::Data, nullptr, 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400},
    {"hor_sem_segundos", "14:07", tcHor, false, Espera::Data, nullptr, 14.0 / 24 + 7.0 / 1440},
    {"horcfe", "235959", tcHorCFe, false, Espera::Data, nullptr, 23.0 / 24 + 59.0 / 1440 + 59.0 / 86400},
    {"dat_iso", "2024-03-05", tcDat, false, Espera::Data, nullptr, 45356},
    {"dathor_fuso_ignorado", "2024-03-05T14:07:09-03:00", tcDatHor, false, Espera::Data, nullptr,
     45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400},
    {"dathor_utc_z", "2024-03-05T14:07:09Z", tcDatHor, false, Espera::Data, nullptr,
     45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400},
    {"datcfe", "20240305", tcDatCFe, false, Espera::Data, nullptr, 45356},
    {"dathorcfe_compacto", "20240305 140709", tcDatHorCFe, false, Espera::Data, nullptr,
     45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400},
    {"datvcto", "05/03/2024", tcDatVcto, false, Espera::Data, nullptr, 45356},
    {"datusa", "03/05/2024", tcDatUSA, false, Espera::Data, nullptr, 45356},
    {"datbol", "31122024", tcDatBol, false, Espera::Data, nullptr, 45657},
};
class DOZuConteudoNoTipado : public testing::TestWithParam<CasoTipado> {};
TEST_P(DOZuConteudoNoTipado, ConverteConformeOTipo)
{
    const auto &c = GetParam();
    TDOZuXmlDocument doc(QStringLiteral("v"));
    // Stays null when the row has no content, which is how the rows with a missing node reach
    // ConteudoNoTipado.
    const TDOZuXmlNode *no = nullptr;
    if (c.conteudo) {
        doc.Root()->SetContent(QString::fromUtf8(c.conteudo));
        // The flag travels on the node and not as an argument, so it has to be set before the
        // conversion.
        doc.Root()->SetFloatIsIntString(c.floatIsIntString);
        no = doc.Root();
    }
    const Variant v = ConteudoNoTipado(no, c.tipo);
    switch (c.espera) {
    case Espera::Texto:
        // The kind is checked besides the text: a missing node read as tcStr must still give a
        // string Variant, not an empty one of another kind.
        EXPECT_EQ(v.VarType(), varUString);
        EXPECT_EQ(v.AsString(), QString::fromUtf8(c.texto));
        break;
    case Espera::Inteiro:
        EXPECT_EQ(v.AsInt64(), qint64(c.numero));
        break;
    case Espera::Decimal:
        EXPECT_DOUBLE_EQ(v.AsDouble(), c.numero);
        break;
    case Espera::Data:
        // The expected fractions are sums of inexact divisions, so a tolerance is needed; 1e-9 of
        // a day is under a tenth of a millisecond.
        EXPECT_NEAR(v.AsDateTime(), c.numero, 1e-9);
        break;
    case Espera::Booleano:
        // Without the kind check, a numeric Variant that converts to the same truth value could
        // pass.
        EXPECT_EQ(v.VarType(), varBoolean);
        EXPECT_EQ(v.AsBoolean(), c.numero != 0);
        break;
    }
}
INSTANTIATE_TEST_SUITE_P(Tipos, DOZuConteudoNoTipado, testing::ValuesIn(kTipados),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoErro {
    const char *nome;
    const char *conteudo;
    TDOZuTipoCampo tipo;
};
// Filled content that is no date or time must raise an error, unlike empty content, which reads as
// zero, and unlike "abc" in a decimal field, which also gives 0. "3112x024" has the full eight
// characters of a tcDatBol, so its length alone does not let it through.
const CasoErro kErros[] = {
    {"hora_letras", "ab:cd:00", tcHor},
    {"hora_fora", "25:00:00", tcHor},
    {"data_mes_13", "2024-13-05", tcDat},
    {"data_lixo", "ontem", tcDat},
    {"datbol_letra", "3112x024", tcDatBol},
    {"datvcto_dia_32", "32/01/2024", tcDatVcto},
};
class DOZuConteudoNoTipadoErro : public testing::TestWithParam<CasoErro> {};
TEST_P(DOZuConteudoNoTipadoErro, LevantaErroDeConversao)
{
    TDOZuXmlDocument doc(QStringLiteral("v"));
    doc.Root()->SetContent(QString::fromLatin1(GetParam().conteudo));
    EXPECT_THROW(ConteudoNoTipado(doc.Root(), GetParam().tipo), EConvertError);
}
INSTANTIATE_TEST_SUITE_P(Tipos, DOZuConteudoNoTipadoErro, testing::ValuesIn(kErros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlBase, CNPJouCPFDoNo)
{
    TDOZuXmlDocument doc;
    // A CNPJ holding just a space counts as not filled, and the CPF is returned instead.
    doc.LoadFromXml("<dest><CNPJ> </CNPJ><CPF>11144477735</CPF></dest>");
    EXPECT_EQ(CNPJouCPFDoNo(doc.Root()), QStringLiteral("11144477735"));
    // Each load replaces the tree, so Root() is asked for again rather than kept. With both
    // numbers present the CNPJ wins, and with neither the result is empty.
    doc.LoadFromXml("<dest><CNPJ>11222333000181</CNPJ><CPF>11144477735</CPF></dest>");
    EXPECT_EQ(CNPJouCPFDoNo(doc.Root()), QStringLiteral("11222333000181"));
    doc.LoadFromXml("<dest><xNome>x</xNome></dest>");
    EXPECT_EQ(CNPJouCPFDoNo(doc.Root()), QString());
}

// Uses the ds: prefix throughout and puts spaces around the reference, so the reader must match
// local names and trim " #NFe35 " to "#NFe35".
const char kAssinatura[] =
    "<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
    "<ds:CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<ds:Reference URI=\" #NFe35 \"><ds:DigestValue>ZGln</ds:DigestValue></ds:Reference></ds:SignedInfo>"
    "<ds:SignatureValue>c2ln</ds:SignatureValue><ds:KeyInfo><ds:X509Data><ds:X509Certificate>Y2VydA==</ds:X509Certificate>"
    "</ds:X509Data></ds:KeyInfo></ds:Signature>";

TEST(DOZuXmlBase, LerAssinaturaComPrefixo)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml(kAssinatura);
    DOZuXmlBase::TSignature s;
    LerAssinaturaDoNo(doc.Root(), s);
    EXPECT_EQ(s.URI, QStringLiteral("#NFe35"));
    EXPECT_EQ(s.DigestValue, QStringLiteral("ZGln"));
    EXPECT_EQ(s.SignatureValue, QStringLiteral("c2ln"));
    EXPECT_EQ(s.X509Certificate, QStringLiteral("Y2VydA=="));

    doc.LoadFromXml("<Signature><SignatureValue>x</SignatureValue></Signature>");
    // Reuses the filled s on purpose: the parts absent from this smaller signature must be
    // emptied, or values of the previous document would stay behind.
    LerAssinaturaDoNo(doc.Root(), s);
    EXPECT_TRUE(s.URI.isEmpty());
    EXPECT_TRUE(s.DigestValue.isEmpty());
    EXPECT_EQ(s.SignatureValue, QStringLiteral("x"));
    EXPECT_TRUE(s.X509Certificate.isEmpty());
    // A null node leaves the target as it was, which is why SignatureValue still reads "x".
    LerAssinaturaDoNo(nullptr, s);
    EXPECT_EQ(s.SignatureValue, QStringLiteral("x"));
}

TEST(DOZuXmlBase, GerarXMLVazioECompleto)
{
    DOZuXmlBase::TSignature s;
    // An empty signature still yields the full skeleton with empty values. The text is compared
    // whole, including the space before some "/>" and its absence in DigestMethod.
    EXPECT_EQ(s.GerarXML(),
              QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                             "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
                             "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
                             "<Reference URI=\"\"><Transforms>"
                             "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
                             "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
                             "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
                             "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
                             "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"));
    s.URI = QStringLiteral("#NFe35");
    s.DigestValue = QStringLiteral("ZGln");
    s.SignatureValue = QStringLiteral("c2ln");
    s.X509Certificate = QStringLiteral("Y2VydA==");
    // The two Id fields hold a complete attribute, leading space included, and go into the tag as
    // they are; without that space the name would run into what precedes it.
    s.IdSignature = QStringLiteral(" Id=\"Ass_1\"");
    s.IdSignatureValue = QStringLiteral(" Id=\"Val_1\"");
    const QString xml = s.GerarXML();
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass_1\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<SignatureValue Id=\"Val_1\">c2ln</SignatureValue>")));

    // What is written reads back the same.
    TDOZuXmlDocument doc;
    // The parser takes bytes, and toUtf8 gives it the encoding it assumes when the text has no
    // declaration.
    doc.LoadFromXml(xml.toUtf8());
    DOZuXmlBase::TSignature lida;
    LerAssinaturaDoNo(doc.Root(), lida);
    EXPECT_EQ(lida.URI, s.URI);
    EXPECT_EQ(lida.DigestValue, s.DigestValue);
    EXPECT_EQ(lida.X509Certificate, s.X509Certificate);
}

TEST(DOZuXmlBase, GerarXMLNaoDeixaValorInjetarMarcacao)
{
    // Read from a hostile document, the values decode to markup; written back they stay text.
    TDOZuXmlDocument doc;
    // The URI is in single quotes so that it can hold a raw double quote. Once decoded it is
    // "\"><x", which would close the attribute and the tag if written without escaping.
    doc.LoadFromXml("<Signature><SignedInfo><Reference URI='\"&gt;&lt;x'><DigestValue>&lt;evil/&gt;</DigestValue>"
                    "</Reference></SignedInfo></Signature>");
    DOZuXmlBase::TSignature s;
    LerAssinaturaDoNo(doc.Root(), s);
    EXPECT_EQ(s.DigestValue, QStringLiteral("<evil/>"));
    TDOZuXmlDocument volta;
    // Parsing the written text is the real check: an unescaped "<evil/>" would come back as a
    // child element, and the DigestValue text would no longer match.
    volta.LoadFromXml(s.GerarXML().toUtf8());
    DOZuXmlBase::TSignature relida;
    LerAssinaturaDoNo(volta.Root(), relida);
    EXPECT_EQ(relida.DigestValue, QStringLiteral("<evil/>"));
    EXPECT_EQ(relida.URI, QStringLiteral("\"><x"));
}

TEST(DOZuXmlBase, AssignCopiaEClearEsvazia)
{
    DOZuXmlBase::TSignature a, b;
    a.URI = QStringLiteral("#1");
    a.IdSignature = QStringLiteral(" Id=\"x\"");
    // Assign also carries the Id fields, not just the signature's values, and Clear must empty
    // both groups.
    b.Assign(a);
    EXPECT_EQ(b.URI, QStringLiteral("#1"));
    EXPECT_EQ(b.IdSignature, QStringLiteral(" Id=\"x\""));
    b.Clear();
    EXPECT_TRUE(b.URI.isEmpty());
    EXPECT_TRUE(b.IdSignature.isEmpty());
    // Another class with the same name in a different namespace. It takes the unsupported path of
    // Assign, and since the message prints unqualified class names, both ends read TSignature.
    dznSignature::TSignature texto;
    try {
        b.Assign(texto);
        // FAIL returns from the test instead of throwing, so the handler below cannot swallow it.
        FAIL();
    } catch (const EConvertError &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Cannot assign a TSignature to a TSignature"));
    }
}

} // namespace
