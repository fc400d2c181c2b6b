/*
 * Checks the search for a descendant element by name in a libxml2 tree. Each test parses the same
 * small invoice and searches from its root or from an inner node. The expected rules are
 * depth-first order, an exact match of prefix and name, and a null result when nothing below the
 * start node matches.
 */
#include "TPZ_XML.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <memory>

namespace {

struct DocFree {
    void operator()(xmlDoc *p) const { xmlFreeDoc(p); }
};

// Holds decoys: a second and a third cProd, and a comment whose text is cUF.
const char kNota[] = R"(<nfe:NFe xmlns:nfe="http://www.portalfiscal.inf.br/nfe" xmlns="urn:padrao">
  <nfe:infNFe Id="a">
    <ide><cUF>35</cUF></ide>
    <det nItem="1"><prod><cProd>P1</cProd></prod></det>
    <det nItem="2"><prod><cProd>P2</cProd></prod></det>
  </nfe:infNFe>
  <cProd>fora</cProd>
  <!-- cUF -->
</nfe:NFe>)";

class RecuperaNode : public testing::Test {
protected:
    void SetUp() override
    {
        // The size leaves out the literal's closing zero byte, which is not part of the XML.
        FDoc.reset(xmlReadMemory(kNota, int(sizeof kNota - 1), nullptr, nullptr, XML_PARSE_NONET));
        ASSERT_TRUE(FDoc);
        FRaiz = xmlDocGetRootElement(FDoc.get());
    }
    static QString Texto(xmlNodePtr pNode)
    {
        xmlChar *t = xmlNodeGetContent(pNode);
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(t));
        // libxml2 allocates the content for the caller, so it is freed here after the copy into a
        // QString.
        xmlFree(t);
        return s;
    }
    std::unique_ptr<xmlDoc, DocFree> FDoc;
    // Points into the tree owned by FDoc and must not be used after it is freed.
    xmlNodePtr FRaiz = nullptr;
};

TEST_F(RecuperaNode, ProfundidadePrimeiroEmOrdemDoDocumento)
{
    // The first det's cProd, found inside infNFe before the later sibling.
    xmlNodePtr achado = TPZ_XML::RecuperaNode("cProd", FRaiz);
    ASSERT_NE(achado, nullptr);
    EXPECT_EQ(Texto(achado), "P1");
    EXPECT_EQ(Texto(TPZ_XML::RecuperaNode("cUF", FRaiz)), "35");
}

TEST_F(RecuperaNode, NomeExatoComPrefixo)
{
    EXPECT_NE(TPZ_XML::RecuperaNode("nfe:infNFe", FRaiz), nullptr);
    EXPECT_EQ(TPZ_XML::RecuperaNode("infNFe", FRaiz), nullptr);
    EXPECT_EQ(TPZ_XML::RecuperaNode("x:infNFe", FRaiz), nullptr);
    EXPECT_EQ(TPZ_XML::RecuperaNode("nfe:infNFeX", FRaiz), nullptr);
    EXPECT_EQ(TPZ_XML::RecuperaNode("CPROD", FRaiz), nullptr);
    // The default namespace has no prefix: the bare name.
    EXPECT_NE(TPZ_XML::RecuperaNode("ide", FRaiz), nullptr);
}

TEST_F(RecuperaNode, NaoDevolveOProprioNoNemAusentes)
{
    EXPECT_EQ(TPZ_XML::RecuperaNode("nfe:NFe", FRaiz), nullptr);
    EXPECT_EQ(TPZ_XML::RecuperaNode("nItem", FRaiz), nullptr);  // an attribute is no child
    EXPECT_EQ(TPZ_XML::RecuperaNode("cProd", nullptr), nullptr);
    xmlNodePtr det = TPZ_XML::RecuperaNode("det", FRaiz);
    ASSERT_NE(det, nullptr);
    EXPECT_EQ(TPZ_XML::RecuperaNode("cUF", det), nullptr);  // only below the given node
    EXPECT_EQ(Texto(TPZ_XML::RecuperaNode("cProd", det)), "P1");
}

} // namespace
