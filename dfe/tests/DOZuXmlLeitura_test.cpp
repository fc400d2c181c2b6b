/*
 * Checks the helpers that read typed values from the children and attributes of an XML node, and
 * LerResposta, which parses an answer and hands its root to a callback. Most cases share one
 * sample answer with a default namespace, a prefixed child, padded text and an empty element.
 * Together they fix the contract that callers lean on: a missing node or field reads as an empty
 * value, so lookups can be chained without null checks. Parse failures and exceptions from the
 * callback come back as false. AmbienteDaResposta is the strict one and throws on an unknown
 * value.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DOZuXmlLeitura.h"
#include "EDOZuDFeException.h"

using namespace DOZuXmlLeitura;

namespace {

// An answer the way the services send it: a default namespace on the root, one child under a
// prefix of its own, a group that is there and one that is not.
const QByteArray kResposta =
    "<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\" 2.00 \"><infCons>"
    "<cStat>111</cStat><xMotivo> Consulta cadastro com uma ocorrencia </xMotivo>"
    "<p:UF xmlns:p=\"urn:outro\">SP</p:UF><dhCons>2024-03-05T14:07:09-03:00</dhCons>"
    "<infCad><CNPJ></CNPJ><CPF>12345678909</CPF><dIniAtiv>2019-10-01</dIniAtiv><vCred>12.5</vCred>"
    "<lat>-23.550520</lat></infCad></infCons></retConsCad>";

TEST(DOZuXmlLeitura, TiposDoFilho)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml(kResposta);
    const TDOZuXmlNode &raiz = *doc.Root();
    // Filho accepts a reference or a pointer, so the result of one lookup can feed the next.
    const TDOZuXmlNode *inf = Filho(raiz, QStringLiteral("infCons"));
    ASSERT_NE(inf, nullptr);
    const TDOZuXmlNode *cad = Filho(inf, QStringLiteral("infCad"));
    ASSERT_NE(cad, nullptr);

    // The attribute is stored as " 2.00 ", and the spaces around it are trimmed, as they are for
    // xMotivo below.
    EXPECT_EQ(Atributo(raiz, QStringLiteral("versao")), QStringLiteral("2.00"));
    EXPECT_EQ(Inteiro(inf, QStringLiteral("cStat")), 111);
    EXPECT_EQ(Texto(inf, QStringLiteral("xMotivo")), QStringLiteral("Consulta cadastro com uma ocorrencia"));
    EXPECT_EQ(Texto(inf, QStringLiteral("UF")), QStringLiteral("SP"));  // any namespace
    // Zero is what an absent date gives, so this only proves that the value with a time zone was
    // understood.
    EXPECT_NE(DataHora(inf, QStringLiteral("dhCons")), 0);
    EXPECT_EQ(DataHora(cad, QStringLiteral("dIniAtiv"), tcDat), EncodeDate(2019, 10, 1));
    EXPECT_DOUBLE_EQ(Decimal(cad, QStringLiteral("vCred")), 12.5);
    EXPECT_DOUBLE_EQ(Decimal(cad, QStringLiteral("lat"), tcDe6), -23.55052);
    EXPECT_EQ(CNPJouCPF(cad), QStringLiteral("12345678909"));  // an empty CNPJ gives way to the CPF
}

TEST(DOZuXmlLeitura, AusenteLeComoVazio)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml(kResposta);
    const TDOZuXmlNode *raiz = doc.Root();
    const TDOZuXmlNode *nenhum = nullptr;
    // The first round has a real node without the fields, the second no node at all. cStat does
    // exist in the answer, but inside infCons, so reading 0 from the root also shows that only
    // direct children are searched.
    for (const TDOZuXmlNode *no : {raiz, nenhum}) {
        SCOPED_TRACE(no ? "filho ausente" : "nó ausente");
        EXPECT_EQ(Filho(no, QStringLiteral("infProt")), nullptr);
        EXPECT_TRUE(Texto(no, QStringLiteral("nProt")).isEmpty());
        EXPECT_EQ(Inteiro(no, QStringLiteral("cStat")), 0);
        EXPECT_EQ(Decimal(no, QStringLiteral("vNF")), 0.0);
        EXPECT_EQ(DataHora(no, QStringLiteral("dhRecbto")), 0);
        EXPECT_TRUE(Atributo(no, QStringLiteral("Id")).isEmpty());
        EXPECT_TRUE(CNPJouCPF(no).isEmpty());
    }
}

TEST(DOZuXmlLeitura, LerRespostaSoAceitaDocumentoLido)
{
    int chamadas = 0;
    // This callback would return true, so a false result below can only come from the parsing. The
    // counter then confirms that it was never called for empty, truncated or non-XML input.
    auto contar = [&chamadas](const TDOZuXmlNode &) { return ++chamadas > 0; };
    EXPECT_FALSE(LerResposta(QByteArray(), contar));
    EXPECT_FALSE(LerResposta("<retConsCad><infCons>", contar));
    EXPECT_FALSE(LerResposta("não é XML", contar));
    EXPECT_EQ(chamadas, 0);

    QString raiz;
    EXPECT_TRUE(LerResposta(kResposta, [&raiz](const TDOZuXmlNode &ARaiz) {
        raiz = ARaiz.LocalName();
        return true;
    }));
    EXPECT_EQ(raiz, QStringLiteral("retConsCad"));
    // The reader's own verdict comes back as it is.
    EXPECT_FALSE(LerResposta(kResposta, [](const TDOZuXmlNode &) { return false; }));
}

TEST(DOZuXmlLeitura, LerRespostaGuardaOQueFoiLidoAntesDoErro)
{
    int cStat = 0;
    // The return type is spelled out because the body only throws, and it would otherwise be
    // deduced as void.
    const bool lido = LerResposta(kResposta, [&cStat](const TDOZuXmlNode &ARaiz) -> bool {
        cStat = Inteiro(Filho(ARaiz, QStringLiteral("infCons")), QStringLiteral("cStat"));
        throw std::runtime_error("grupo obrigatório ausente");
    });
    // The exception does not escape LerResposta but turns into false. What the callback assigned
    // before throwing stays, so a caller can still use cStat, here 111, after a failed read.
    EXPECT_FALSE(lido);
    EXPECT_EQ(cStat, 111);
}

} // namespace

TEST(DOZuXmlLeitura, AmbienteDaRespostaSoUmOuDois)
{
    EXPECT_EQ(DOZuXmlLeitura::AmbienteDaResposta(QStringLiteral("1")), taProducao);
    EXPECT_EQ(DOZuXmlLeitura::AmbienteDaResposta(QStringLiteral(" 2 ")), taHomologacao);
    // "12" begins with a valid digit and is still refused, so the whole trimmed text has to be 1
    // or 2. Empty text throws too, instead of falling back to a default environment.
    for (const char *t : {"", "3", "0", "P", "12"})
        EXPECT_THROW(DOZuXmlLeitura::AmbienteDaResposta(QString::fromLatin1(t)), EDOZuDFeException) << t;
}
