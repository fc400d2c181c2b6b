/*
 * Checks the XML text that the signature writer produces from its fields, both directly and by
 * reading it back through the document model. GerarXML writes the fields through the generator
 * reached by Gerador(), where the text, the options and the alerts are then found. That generator
 * state outlives Clear, and its alerts also outlive a further GerarXML.
 */
#include <gtest/gtest.h>

#include "DOZuXmlBase.h"
#include "Exception.h"
#include "dznSignature.h"

namespace {

const QString kUmaLinha = QStringLiteral(
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
    "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
    "<Reference URI=\"123\"><Transforms>"
    "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
    "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
    "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
    "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
    "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>");

TEST(dznSignature, UmaLinhaComElementosVaziosAbertos)
{
    dznSignature::TSignature s;
    s.URI = QStringLiteral("123");
    EXPECT_TRUE(s.GerarXML());
    // URI goes out as given, with no hash sign added, and the empty values keep separate opening
    // and closing tags. The second call gives the same text, so it starts over instead of
    // appending.
    EXPECT_EQ(s.Gerador().ArquivoFormatoXML, kUmaLinha);
    EXPECT_TRUE(s.GerarXML());
    EXPECT_EQ(s.Gerador().ArquivoFormatoXML, kUmaLinha);
}

TEST(dznSignature, CertificadoLongoAlertaEContinuaFalso)
{
    dznSignature::TSignature s;
    s.URI = QStringLiteral("#CFe1");
    // 1200 characters pass the generator's limit: the certificate is still written whole, but one
    // alert is recorded and GerarXML answers false.
    s.X509Certificate = QString(1200, QLatin1Char('A'));
    EXPECT_FALSE(s.GerarXML());
    EXPECT_TRUE(s.Gerador().ArquivoFormatoXML.contains(QStringLiteral("<X509Certificate>") + s.X509Certificate));
    ASSERT_EQ(s.Gerador().ListaDeAlertas.size(), 1);
    EXPECT_TRUE(s.Gerador().ListaDeAlertas[0].contains(QStringLiteral("Tamanho maior que o máximo permitido [AAAA")));
    s.X509Certificate = QStringLiteral("Q0VS");
    EXPECT_FALSE(s.GerarXML());   // the generator's alerts carry over
}

TEST(dznSignature, NiveisDeIdentacao)
{
    dznSignature::TSignature s;
    s.URI = QStringLiteral("#1");
    s.DigestValue = QStringLiteral("ZA==");
    s.Gerador().Opcoes().IdentarXML = true;
    s.Gerador().Opcoes().NivelIdentacao = 2;
    ASSERT_TRUE(s.GerarXML());
    const QStringList linhas = s.Gerador().ArquivoFormatoXML.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Nesting level of the 20 lines. With a base level of 2 and three blanks per level, level 0
    // starts after 6 blanks and level 4 after 18. DigestValue is expected at 4, one deeper than
    // its sibling DigestMethod.
    const int kNiveis[] = {0, 1, 2, 2, 2, 3, 4, 4, 3, 3, 4, 2, 1, 1, 1, 2, 3, 2, 1, 0};
    ASSERT_EQ(linhas.size(), 20);
    for (int i = 0; i < 20; ++i) {
        const QString &l = linhas[i];
        const qsizetype espacos = l.size() - l.trimmed().size();
        EXPECT_EQ(espacos, (2 + kNiveis[i]) * 3) << i << ' ' << qPrintable(l);
    }
    EXPECT_EQ(s.Gerador().Opcoes().NivelIdentacao, 2);
}

TEST(dznSignature, AssignClearEValoresHostis)
{
    dznSignature::TSignature a, b;
    a.URI = QStringLiteral("#1");
    a.DigestValue = QStringLiteral("d");
    b.Assign(a);
    EXPECT_EQ(b.URI, QStringLiteral("#1"));
    EXPECT_EQ(b.DigestValue, QStringLiteral("d"));
    DOZuXmlBase::TSignature dom;
    // The other TSignature shares the name but not the class, so copying from it raises.
    EXPECT_THROW(b.Assign(dom), EConvertError);
    b.GerarXML();
    const QString texto = b.Gerador().ArquivoFormatoXML;
    b.Clear();
    EXPECT_TRUE(b.URI.isEmpty());
    EXPECT_EQ(b.Gerador().ArquivoFormatoXML, texto);

    // Written unescaped, these values would close the attribute and the element early; reading the
    // text back must return them character for character.
    b.URI = QStringLiteral("\"><x");
    b.SignatureValue = QStringLiteral("</SignatureValue><evil/>");
    b.GerarXML();
    TDOZuXmlDocument doc;
    doc.LoadFromXml(b.Gerador().ArquivoFormatoXML.toUtf8());
    DOZuXmlBase::TSignature lida;
    LerAssinaturaDoNo(doc.Root(), lida);
    EXPECT_EQ(lida.URI, b.URI);
    EXPECT_EQ(lida.SignatureValue, b.SignatureValue);
}

} // namespace
