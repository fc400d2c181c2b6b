// The service-status request and answer: the fields read, and the answers that are refused
// without raising.
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "TRetConsStatServ.h"

namespace {

// Shared by the answers built here and by the requests, where the same text is both the
// constructor argument and part of the expected XML.
const char *const kNs = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Wraps the child elements in a root with namespace and version. Starting from a QByteArray makes
// each + a concatenation rather than pointer arithmetic.
QByteArray Resposta(const char *ACorpo)
{
    return QByteArray("<retConsStatServ ") + kNs + " versao=\"4.00\">" + ACorpo + "</retConsStatServ>";
}

// xml is a QByteArray and not a literal because most rows are built by calling Resposta while the
// table is initialised.
struct CasoStatus {
    const char *nome;
    QByteArray xml;
    bool ok;
    int cStat;
    // Refused rows expect taHomologacao, the value that also stands when the text is empty.
    TDOZuTipoAmbiente tpAmb;
    int cUF;
    int tMed;
    const char *xMotivo;
};

// Absent optional fields read as 0 or empty text. The prefixed row shows that names match whatever
// their namespace prefix and that blanks around xMotivo are trimmed. A refused answer leaves
// nothing half read: the broken XML has tpAmb before the cut and the unknown environment comes
// with cStat 107, yet both expect cStat 0.
const CasoStatus kCasos[] = {
    {"em_operacao_completo",
     Resposta("<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat>"
              "<xMotivo>Serviço em Operação</xMotivo><cUF>35</cUF><dhRecbto>2024-05-10T14:32:08-03:00</dhRecbto>"
              "<tMed>1</tMed>"),
     true, 107, taHomologacao, 35, 1, "Serviço em Operação"},
    {"paralisado_em_producao",
     Resposta("<tpAmb>1</tpAmb><cStat>108</cStat><xMotivo>Serviço Paralisado Momentaneamente</xMotivo>"
              "<cUF>43</cUF><tMed>30</tMed>"),
     true, 108, taProducao, 43, 30, "Serviço Paralisado Momentaneamente"},
    {"prefixo_de_namespace_no_no",
     "<ns2:retConsStatServ xmlns:ns2=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><ns2:tpAmb>2</ns2:tpAmb>"
     "<ns2:cStat>107</ns2:cStat><ns2:xMotivo> Serviço em Operação </ns2:xMotivo></ns2:retConsStatServ>",
     true, 107, taHomologacao, 0, 0, "Serviço em Operação"},
    {"sem_campos_opcionais", Resposta("<tpAmb>2</tpAmb><cStat>109</cStat>"), true, 109, taHomologacao, 0, 0, ""},
    // An answer is never taken for production on a code it does not carry.
    {"ambiente_desconhecido_falha", Resposta("<tpAmb>3</tpAmb><cStat>107</cStat>"), false, 0, taHomologacao, 0, 0, ""},
    {"ambiente_ausente_falha", Resposta("<cStat>107</cStat>"), false, 0, taHomologacao, 0, 0, ""},
    {"xml_quebrado_falha", "<retConsStatServ><tpAmb>2</tpAmb><cStat>107", false, 0, taHomologacao, 0, 0, ""},
    {"texto_vazio_falha", QByteArray(), false, 0, taHomologacao, 0, 0, ""},
};

class RespostaStatus : public testing::TestWithParam<CasoStatus> {};

TEST_P(RespostaStatus, LeOsCamposOuRecusaSemLevantar)
{
    const CasoStatus &c = GetParam();
    TRetConsStatServ r(QStringLiteral("NFe"));
    r.XmlRetorno = c.xml;
    // Starts false, so an exception would look like a refusal in the comparison of ok;
    // EXPECT_NO_THROW is what tells the two apart.
    bool ok = false;
    EXPECT_NO_THROW(ok = r.LerXml());
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(r.cStat, c.cStat);
    EXPECT_EQ(r.tpAmb, c.tpAmb);
    EXPECT_EQ(r.cUF, c.cUF);
    EXPECT_EQ(r.tMed, c.tMed);
    // The accented literals are UTF-8 bytes, hence fromUtf8 and not QLatin1String.
    EXPECT_EQ(r.xMotivo, QString::fromUtf8(c.xMotivo));
}

// The row's nome becomes part of the test name, so it must be unique and hold nothing but ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Respostas, RespostaStatus, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(RespostaStatusCampos, DatasVersaoEObservacao)
{
    // Built without a document type, and still expected to read the same retConsStatServ root as
    // the objects built with "NFe" above.
    TRetConsStatServ r;
    r.XmlRetorno = Resposta("<tpAmb>2</tpAmb><verAplic>SVRS202405</verAplic><cStat>108</cStat><cUF>43</cUF>"
                            "<dhRecbto>2024-05-10T14:32:08-03:00</dhRecbto><tMed>5</tMed>"
                            "<dhRetorno>2024-05-10T16:00:00-03:00</dhRetorno><xObs>Manutenção programada</xObs>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.verAplic, QStringLiteral("SVRS202405"));
    // The offset is dropped, never converted.
    EXPECT_EQ(r.dhRecbto, EncodeDateTime(2024, 5, 10, 14, 32, 8, 0));
    EXPECT_EQ(r.dhRetorno, EncodeDateTime(2024, 5, 10, 16, 0, 0, 0));
    EXPECT_EQ(r.xObs, QStringLiteral("Manutenção programada"));
}

TEST(RespostaStatusCampos, PedidoComESemUF)
{
    // An empty document type gives the root consStatServ, while "NFe" below gives consStatServNFe.
    // The last argument goes with the state code: false here and no cUF expected, true below with
    // cUF 35.
    TConsStatServ semUF(QStringLiteral("4.00"), QLatin1String(kNs), QStringLiteral(""), false);
    semUF.tpAmb = taProducao;
    // The whole text is compared, so the order of attributes and elements is part of what the test
    // fixes.
    EXPECT_EQ(semUF.GerarXML(), QStringLiteral("<consStatServ %1 versao=\"4.00\"><tpAmb>1</tpAmb>"
                                               "<xServ>STATUS</xServ></consStatServ>")
                                    .arg(QLatin1String(kNs)));

    // tpAmb is not assigned here, and the expected 2 shows that a request starts in homologação;
    // that is why the first request sets taProducao to obtain 1.
    TConsStatServ comUF(QStringLiteral("4.00"), QLatin1String(kNs), QStringLiteral("NFe"), true);
    comUF.cUF = 35;
    EXPECT_EQ(comUF.GerarXML(), QStringLiteral("<consStatServNFe %1 versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
                                               "<xServ>STATUS</xServ></consStatServNFe>")
                                    .arg(QLatin1String(kNs)));
}

} // namespace
