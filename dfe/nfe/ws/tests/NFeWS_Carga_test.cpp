/*
 * Loads texts that hold two NF-e documents one after the other and checks that both are found, in
 * order, with their own keys and content. One environment produces the documents and a second,
 * empty one loads them, so nothing found can come from notes already held. One test mixes a bare
 * NFe with an nfeProc obtained through a protocol query; the other rewrites the elements with a
 * prefix.
 */
#include <gtest/gtest.h>

#include "NFeWS_AmbienteServicos.h"

// Loading a file that holds several documents.

using namespace NFeWSServicos;

// A bare NFe placed before a processed one (nfeProc) is loaded, not dropped.
TEST(NFeWSCarga, NFeAvulsaAntesDeNfeProcNaoSePerde)
{
    TAmbienteServicos a;
    NotaFiscal &avulsa = a.Nova(1001);
    avulsa.Assinar();
    NotaFiscal &processada = a.Nova(1002);
    processada.Assinar();
    // The protocol must name the second note's key and digest so that the query can attach it and
    // turn that note's XML into an nfeProc. It is built after Assinar because the digest comes
    // from the signature.
    a.Servicos.ProtNFe = "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>"
        + processada.NumID().toUtf8()
        + "</chNFe><dhRecbto>2025-03-01T14:00:00-03:00</dhRecbto><nProt>135250000000100</nProt><digVal>"
        + processada.NFe().signature.DigestValue.toUtf8()
        + "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
    TNFeConsulta &c = a.NFe->WebServices().Consulta();
    c.SetNFeChave(processada.NumID());
    ASSERT_TRUE(c.Executar());
    ASSERT_TRUE(processada.XMLOriginal().contains("<nfeProc"));

    // Expects a declaration in the text: without one indexOf gives -1 and mid(1) would cut off the
    // first character.
    const auto semDeclaracao = [](QByteArray x) { return x.mid(x.indexOf("?>") + 2); };
    // One declaration followed by two root elements is not a single well-formed document, so the
    // loader has to split the text itself.
    const QByteArray arquivo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + semDeclaracao(avulsa.XMLAssinado())
        + semDeclaracao(processada.XMLOriginal());

    TAmbienteServicos b;
    ASSERT_TRUE(b.NFe->NotasFiscais().LoadFromString(arquivo));
    ASSERT_EQ(b.NFe->NotasFiscais().Count(), 2);
    EXPECT_EQ(b.NFe->NotasFiscais()[0].NumID(), avulsa.NumID());
    EXPECT_EQ(b.NFe->NotasFiscais()[1].NumID(), processada.NumID());
    EXPECT_EQ(b.NFe->NotasFiscais()[1].NFe().procNFe.nProt, QStringLiteral("135250000000100"));
}

// Documents written with a namespace prefix on every element are found, and each is
// kept as written.
TEST(NFeWSCarga, DocumentosComPrefixoSaoEncontrados)
{
    TAmbienteServicos a;
    NotaFiscal &primeira = a.Nova(2001);
    NotaFiscal &segunda = a.Nova(2002);
    primeira.GerarXML();
    segunda.GerarXML();
    const auto prefixado = [](QByteArray x) {
        x = x.mid(x.indexOf("?>") + 2);
        x.replace("xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\"");
        // Closing tags are parked as a control byte so that the next step touches opening tags
        // only. For example </a><b> ends as </nfe:a><nfe:b>; without the parking, </a> would turn
        // into <nfe:/a>.
        x.replace("</", "\x01");
        x.replace("<", "<nfe:");
        x.replace("\x01", "</nfe:");
        return x;
    };
    const QByteArray doc1 = prefixado(primeira.XMLOriginal());
    // The wrapper declares the prefix, so the inner document's own declaration is removed and
    // relies on the wrapper's.
    const QByteArray doc2 = "<nfe:nfeProc versao=\"4.00\" xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\">"
        + prefixado(segunda.XMLOriginal()).replace(" xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\"", "")
        + "</nfe:nfeProc>";
    ASSERT_TRUE(doc1.startsWith("<nfe:NFe")) << doc1.left(80).toStdString();

    TAmbienteServicos b;
    ASSERT_TRUE(b.NFe->NotasFiscais().LoadFromString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doc1 + "\n" + doc2));
    ASSERT_EQ(b.NFe->NotasFiscais().Count(), 2);
    EXPECT_EQ(b.NFe->NotasFiscais()[0].NumID(), primeira.NumID());
    EXPECT_EQ(b.NFe->NotasFiscais()[1].NumID(), segunda.NumID());
    EXPECT_EQ(b.NFe->NotasFiscais()[0].XMLOriginal().contains("<nfe:infNFe"), true);
    EXPECT_EQ(b.NFe->NotasFiscais()[1].XMLOriginal().startsWith("<nfe:nfeProc") ||
                  b.NFe->NotasFiscais()[1].XMLOriginal().contains("<nfe:nfeProc"),
              true);
    // A tag that only begins with the name is no document.
    TAmbienteServicos c;
    EXPECT_FALSE(c.NFe->NotasFiscais().LoadFromString("<nfe:NFeX>1</nfe:NFeX>"));
}
