#include <gtest/gtest.h>

#include "DOZuXmlWriter.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "SysUtils.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

class TEscritorTeste : public TDOZuXmlWriter {
public:
    TDOZuXmlWriterOptions *CreateOptions() override { return new TDOZuXmlWriterOptions(); }
    bool GerarXml() override { return ListaDeAlertas().isEmpty(); }
};

struct CasoCampo {
    const char *nome;
    TDOZuTipoCampo tipo;
    int min, max, ocorrencia;
    Variant valor;
    const char *conteudo;   // nullptr: no element
    const char *alerta;     // the alert's message part, nullptr: no alert
    QChar decimal = QLatin1Char('.');
    bool suprimir = false;
};
const CasoCampo kCampos[] = {
    {"str_obrigatorio_vazio", tcStr, 2, 60, 1, Variant(QStringLiteral("   ")), "", "Nenhum valor informado"},
    {"str_opcional_vazio", tcStr, 2, 60, 0, Variant(QString()), nullptr, nullptr},
    {"str_maior_que_max", tcStr, 1, 5, 1, Variant(QStringLiteral("ABCDEFG")), "ABCDEFG",
     "Tamanho maior que o máximo permitido [ABCDEFG]"},
    {"str_um_caractere_sem_minimo", tcStr, 3, 10, 1, Variant(QStringLiteral("A")), "A", nullptr},
    {"str_dois_caracteres_abaixo_minimo", tcStr, 3, 10, 1, Variant(QStringLiteral("AB")), "AB",
     "Tamanho menor que o mínimo permitido [AB]"},
    {"str_acentos_e_espacos", tcStr, 1, 60, 1, Variant(QStringLiteral(" Ação   & cia ")), "Acao & cia", nullptr},
    {"strorig_mantem_espacos_nas_pontas_do_valor", tcStrOrig, 0, 60, 1, Variant(QStringLiteral("a  b")), "a b", nullptr},
    {"numstr_zeros", tcNumStr, 4, 4, 1, Variant(QStringLiteral("12")), "0012", nullptr},
    {"de2_ponto", tcDe2, 1, 15, 1, Variant(10.5), "10.50", nullptr},
    {"de2_virgula", tcDe2, 1, 15, 1, Variant(10.5), "10,50", nullptr, QLatin1Char(',')},
    {"de2_suprimir_inteiro", tcDe2, 1, 15, 1, Variant(10.0), "10", nullptr, QLatin1Char('.'), true},
    {"de2_suprimir_fracao", tcDe2, 1, 15, 1, Variant(10.5), "10.50", nullptr, QLatin1Char('.'), true},
    {"de2_zero_opcional", tcDe2, 1, 15, 0, Variant(0.0), nullptr, nullptr},
    {"de2_zero_obrigatorio", tcDe2, 1, 15, 1, Variant(0.0), "0.00", nullptr},
    {"de2_texto_invalido", tcDe2, 1, 15, 1, Variant(QStringLiteral("xyz")), "0.00", nullptr},
    {"de4_arredonda", tcDe4, 1, 15, 1, Variant(1.23456), "1.2346", nullptr},
    {"de2_maior_que_max", tcDe2, 1, 4, 1, Variant(1234.5), "1234.50", "Tamanho maior que o máximo permitido [1234,5]"},
    {"int_zeros_a_esquerda", tcInt, 3, 3, 1, Variant(7), "007", nullptr},
    {"int_zero_opcional", tcInt, 3, 3, 0, Variant(0), nullptr, nullptr},
    {"int_texto_invalido_opcional", tcInt, 1, 3, 0, Variant(QStringLiteral("abc")), nullptr, nullptr},
    {"int64", tcInt64, 1, 15, 1, Variant(12345678901LL), "12345678901", nullptr},
    {"esp_nao_digitos", tcEsp, 1, 10, 1, Variant(QStringLiteral("12a")), "12a", "Conteúdo inválido"},
    {"esp_digitos", tcEsp, 1, 10, 1, Variant(QStringLiteral("0123")), "0123", nullptr},
    {"dat", tcDat, 10, 10, 1, Variant::FromDate(45356), "2024-03-05", nullptr},
    {"dat_zero_opcional", tcDat, 10, 10, 0, Variant::FromDate(0), nullptr, nullptr},
    {"dat_zero_obrigatorio", tcDat, 10, 10, 1, Variant::FromDate(0), "", "Nenhum valor informado"},
    {"datcfe", tcDatCFe, 8, 8, 1, Variant::FromDate(45356), "20240305", nullptr},
    {"dathor", tcDatHor, 19, 19, 1, Variant::FromDate(45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400), "2024-03-05T14:07:09", nullptr},
    {"datvcto", tcDatVcto, 10, 10, 1, Variant::FromDate(45356), "05/03/2024", nullptr},
    {"hor", tcHor, 8, 8, 1, Variant::FromDate(14.0 / 24 + 7.0 / 1440 + 9.0 / 86400), "14:07:09", nullptr},
    {"horcfe", tcHorCFe, 6, 6, 1, Variant::FromDate(14.0 / 24 + 7.0 / 1440 + 9.0 / 86400), "140709", nullptr},
    {"hor_zero_opcional", tcHor, 8, 8, 0, Variant::FromDate(0), nullptr, nullptr},
    {"bool", tcBool, 4, 5, 1, Variant(true), "true", nullptr},
    {"sem_forma_dom", tcDatBol, 0, 10, 0, Variant::FromDate(45356), "", nullptr},
    {"nunca_escrito", tcStr, 1, 10, -1, Variant(QStringLiteral("x")), nullptr, nullptr},
};
class DOZuXmlWriterAddNode : public testing::TestWithParam<CasoCampo> {};
TEST_P(DOZuXmlWriterAddNode, FormataValidaEAlerta)
{
    const auto &c = GetParam();
    TEscritorTeste w;
    w.Opcoes()->DecimalChar = c.decimal;
    w.Opcoes()->SuprimirDecimais = c.suprimir;
    std::unique_ptr<TDOZuXmlNode> no(w.AddNode(c.tipo, QStringLiteral("B01"), QStringLiteral("campo"), c.min, c.max,
                                               c.ocorrencia, c.valor, QStringLiteral("Campo")));
    if (c.conteudo == nullptr) {
        EXPECT_EQ(no, nullptr);
    } else {
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(no->Name(), QStringLiteral("campo"));
        EXPECT_EQ(no->Content(), QString::fromUtf8(c.conteudo));
    }
    if (c.alerta == nullptr) {
        EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << qPrintable(w.ListaDeAlertas().join(QLatin1Char('\n')));
    } else {
        ASSERT_EQ(w.ListaDeAlertas().size(), 1);
        EXPECT_EQ(w.ListaDeAlertas()[0],
                  QStringLiteral("TAG:%TAGNIVEL% ID:B01/campo(Campo) - ") + QString::fromUtf8(c.alerta) + QLatin1Char('.'));
    }
}
INSTANTIATE_TEST_SUITE_P(Campos, DOZuXmlWriterAddNode, testing::ValuesIn(kCampos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlWriter, DocumentoSemDeclaracaoETagsVaziasAbertas)
{
    TEscritorTeste w;
    w.SetPrefixoPadrao(QStringLiteral("nfe"));
    TDOZuXmlNode *raiz = w.CreateElement(QStringLiteral("NFe"), QStringLiteral("urn:nfe"), QStringLiteral("nfe"));
    w.Document()->SetRoot(raiz);
    raiz->AppendChild(w.AddNode(tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 1, 60, 1, QStringLiteral("Loja & Cia"),
                                QString(), true, QStringLiteral("versao = 4.00")));
    raiz->AppendChild(w.AddNode(tcStr, QStringLiteral("C04"), QStringLiteral("xFant"), 1, 60, 1, QString()));
    EXPECT_EQ(w.Document()->Xml(), QByteArray("<nfe:NFe xmlns:nfe=\"urn:nfe\"><nfe:xNome versao=\"4.00\">Loja &amp; Cia</nfe:xNome>"
                                              "<nfe:xFant></nfe:xFant></nfe:NFe>\n"));
    EXPECT_EQ(raiz->Name(), QStringLiteral("nfe:NFe"));
}

// The writers pass tags and ids as literals (Latin-1 or UTF-8 views); a QString goes the
// same way. Each form, blanks around it and all, gives the element and the alert that the
// trimmed QString gives.
struct CasoTag {
    const char *nome;
    QAnyStringView tag, id;
    const char *esperado;   // UTF-8 of the trimmed tag
    const char *prefixo;
};
const CasoTag kTags[] = {
    {"latin1_com_brancos", QLatin1String("  cProd\t"), QLatin1String(" I02 "), "cProd", ""},
    {"latin1_acentuado", QLatin1String("a\xe7\xe3o"), QLatin1String("X1"), "a\xc3\xa7\xc3\xa3o", ""},
    {"utf8_acentuado_com_brancos", QUtf8StringView(" a\xc3\xa7\xc3\xa3o "), QUtf8StringView("X2"), "a\xc3\xa7\xc3\xa3o", ""},
    {"utf16", QStringView(u" vProd "), QStringView(u"I11"), "vProd", ""},
    {"com_prefixo", QLatin1String(" xNome"), QLatin1String("C03"), "nfe:xNome", "nfe"},
};
class DOZuXmlWriterTag : public testing::TestWithParam<CasoTag> {};
TEST_P(DOZuXmlWriterTag, VistaIgualAoTextoAparado)
{
    const auto &c = GetParam();
    TEscritorTeste w;
    w.SetPrefixoPadrao(QString::fromLatin1(c.prefixo));
    TDOZuXmlNode *raiz = w.CreateElement(QStringLiteral("r"));
    w.Document()->SetRoot(raiz);
    w.AddNodeEm(raiz, tcStr, c.id, c.tag, 1, 3, 1, QStringLiteral("abcd"), QStringLiteral("Campo"));
    const QString lTag = QString::fromUtf8(c.esperado).section(QLatin1Char(':'), -1);
    const QString lPrefixo = c.prefixo[0] ? QString::fromLatin1(c.prefixo) + QLatin1Char(':') : QString();
    EXPECT_EQ(w.Document()->Xml(), QByteArray("<") + lPrefixo.toUtf8() + "r><" + c.esperado + ">abcd</" + c.esperado + "></" +
                                       lPrefixo.toUtf8() + "r>\n");
    ASSERT_EQ(w.ListaDeAlertas().size(), 1);
    EXPECT_EQ(w.ListaDeAlertas()[0], QStringLiteral("TAG:%TAGNIVEL% ID:") + c.id.toString().trimmed() + QLatin1Char('/') +
                                         lTag + QStringLiteral("(Campo) - Tamanho maior que o máximo permitido [abcd]."));
}
INSTANTIATE_TEST_SUITE_P(Formas, DOZuXmlWriterTag, testing::ValuesIn(kTags),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlWriter, SomenteValidarSoRegistraAlertas)
{
    TEscritorTeste w;
    w.Opcoes()->SomenteValidar = true;
    EXPECT_EQ(w.AddNode(tcStr, QStringLiteral("B01"), QStringLiteral("x"), 2, 3, 1, QStringLiteral("abcd")), nullptr);
    EXPECT_EQ(w.AddNode(tcStr, QStringLiteral("B02"), QStringLiteral("y"), 2, 3, 1, QStringLiteral("ab")), nullptr);
    EXPECT_EQ(w.ListaDeAlertas().size(), 1);
}

TEST(DOZuXmlWriter, FormatoDeAlertaSubstituiSoOsMarcadoresConhecidos)
{
    TEscritorTeste w;
    w.Opcoes()->FormatoAlerta = QStringLiteral("%ID%|%TAG%|%DESCRICAO%|%MSG%|%TAGNIVEL%|%TAG%");
    w.RegistrarAlerta(QStringLiteral("E02"), QStringLiteral("CNPJ"), QStringLiteral("  CNPJ do emitente "), QStringLiteral("Conteúdo inválido"));
    w.RegistrarAlerta(QStringLiteral("E02"), QStringLiteral("CNPJ"), QString(), QStringLiteral("   "));
    ASSERT_EQ(w.ListaDeAlertas().size(), 1);
    EXPECT_EQ(w.ListaDeAlertas()[0], QStringLiteral("E02|CNPJ|CNPJ do emitente|Conteúdo inválido|%TAGNIVEL%|CNPJ"));
}

struct CasoCNPJCPF {
    const char *nome;
    const char *valor;
    bool obrigatorio, zeros;
    const char *tag, *conteudo;   // tag nullptr: no element
    QStringList alertas;          // the tags of the alerts, in order
};
const CasoCNPJCPF kDocumentos[] = {
    {"cpf_nove_digitos_completado", "123456797", true, true, "CPF", "00123456797", {}},
    {"cpf_nove_digitos_invalido", "123456790", true, true, "CPF", "00123456790", {QStringLiteral("CPF")}},
    {"cpf_formatado", "111.444.777-35", true, true, "CPF", "11144477735", {}},
    {"cnpj_formatado", "11.222.333/0001-81", true, true, "CNPJ", "11222333000181", {}},
    {"cnpj_doze_sem_zeros", "112223330001", true, false, "CNPJ", "112223330001", {QStringLiteral("CNPJ"), QStringLiteral("CNPJ-CPF")}},
    {"cnpj_quinze_corta", "112223330001810", true, true, "CNPJ", "11222333000181", {}},
    {"vazio_opcional", "", false, true, nullptr, nullptr, {}},
    {"vazio_obrigatorio", "", true, true, "CNPJ", "00000000000000", {QStringLiteral("CNPJ")}},
};
class DOZuXmlWriterCNPJCPF : public testing::TestWithParam<CasoCNPJCPF> {};
TEST_P(DOZuXmlWriterCNPJCPF, EscolhePeloTamanho)
{
    const auto &c = GetParam();
    TEscritorTeste w;
    w.Opcoes()->FormatoAlerta = QStringLiteral("%TAG%");
    std::unique_ptr<TDOZuXmlNode> no(w.AddElementoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"),
                                                          QString::fromLatin1(c.valor), c.obrigatorio, c.zeros));
    if (c.tag == nullptr) {
        EXPECT_EQ(no, nullptr);
    } else {
        ASSERT_NE(no, nullptr);
        EXPECT_EQ(no->Name(), QString::fromLatin1(c.tag));
        EXPECT_EQ(no->Content(), QString::fromLatin1(c.conteudo));
    }
    EXPECT_EQ(w.ListaDeAlertas(), c.alertas);
}
INSTANTIATE_TEST_SUITE_P(Documentos, DOZuXmlWriterCNPJCPF, testing::ValuesIn(kDocumentos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlWriter, CNPJDeEstrangeiroEDeBrasileiro)
{
    TEscritorTeste w;
    std::unique_ptr<TDOZuXmlNode> estrangeiro(w.AddElementoCNPJ(QStringLiteral("E02"), QStringLiteral("123"), 1600, true));
    ASSERT_NE(estrangeiro, nullptr);
    EXPECT_TRUE(estrangeiro->Content().isEmpty());
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty());
    std::unique_ptr<TDOZuXmlNode> brasileiro(w.AddElementoCNPJ(QStringLiteral("E02"), QStringLiteral("11.222.333/0001-80"), 1058, true));
    EXPECT_EQ(brasileiro->Content(), QStringLiteral("11222333000180"));
    ASSERT_EQ(w.ListaDeAlertas().size(), 1);
    EXPECT_TRUE(w.ListaDeAlertas()[0].endsWith(QStringLiteral("E02/CNPJ(CNPJ(MF)) - Conteúdo inválido.")));
}

TEST(DOZuXmlWriter, GerarSignatureComTagsDeAberturaEFechamento)
{
    TEscritorTeste w;
    w.SetPrefixoPadrao(QStringLiteral("ignorado"));
    DOZuXmlBase::TSignature s;
    s.URI = QStringLiteral("#NFe1");
    s.DigestValue = QStringLiteral("ZA==");
    s.SignatureValue = QStringLiteral("U0k=");
    s.X509Certificate = QStringLiteral("Q0VS");
    w.Document()->SetRoot(w.GerarSignature(s));
    EXPECT_EQ(w.Document()->Xml(),
              QByteArray("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                         "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></CanonicalizationMethod>"
                         "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"></SignatureMethod>"
                         "<Reference URI=\"#NFe1\"><Transforms>"
                         "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"></Transform>"
                         "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></Transform></Transforms>"
                         "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"></DigestMethod>"
                         "<DigestValue>ZA==</DigestValue></Reference></SignedInfo><SignatureValue>U0k=</SignatureValue>"
                         "<KeyInfo><X509Data><X509Certificate>Q0VS</X509Certificate></X509Data></KeyInfo></Signature>\n"));
}

// The fixed-decimals path must give FormatFloat's bytes: halves that the stored double holds
// just below or above the half, carries through nines, tiny and huge values, signs.
TEST(DOZuXmlWriter, DecimaisFixosIguaisAoFormatFloat)
{
    TFormatSettings ponto = TFormatSettings::Invariant();
    ponto.DecimalSeparator = QLatin1Char('.');
    TFormatSettings virgula = ponto;
    virgula.DecimalSeparator = QLatin1Char(',');
    std::vector<double> valores = {0.0, -0.0, 0.005, 0.015, 0.025, 1.005, 2.675, 1.115, 9.995, 99.995, 999999.995,
                                   0.125, 0.375, 1e-12, 5e-11, 123456789012.345, 1e15, 1e17, 1e19, 1e300,
                                   -1.005, -0.004, -2.5, 3.14159265358979, 0.1 + 0.2, 1234.5678, 0.00005,
                                   std::nan(""), INFINITY, -INFINITY,
                                   // exact ties at the 19th digit, rounded half to even first
                                   1e14 + 0.0625, 1e14 + 0.1875, 2e13 + 0.03125, 5e12 + 0.015625, 999999999999999.875,
                                   999999999999999.9, 1.0, 9.9999999999999982, 0.99999999999999989, 1e15 - 0.125};
    std::mt19937_64 g(20240305);
    std::uniform_real_distribution<double> d(0, 1e7);
    std::uniform_int_distribution<int> escala(-6, 14);
    for (int i = 0; i < 3000; ++i) {
        const double v = d(g);
        valores.push_back(v / 1e7 * std::pow(10.0, escala(g)));
        valores.push_back(v);
        valores.push_back(std::round(v) / 1000.0 + 0.0005);   // on a half of the third decimal
        valores.push_back(std::floor(v) / 100.0);
    }
    for (int casas : {0, 1, 2, 3, 4, 6, 8, 10, 15}) {
        const QString mascara = casas == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(casas, QLatin1Char('0'));
        for (double v : valores) {
            ASSERT_EQ(FormatarDecimaisFixos(v, casas), FormatFloat(mascara, v, ponto)) << v << " casas " << casas;
            ASSERT_EQ(FormatarDecimaisFixos(v, casas, QLatin1Char(',')), FormatFloat(mascara, v, virgula)) << v;
        }
    }
}

} // namespace
