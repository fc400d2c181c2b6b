// Wrappers made on demand, nodes that move between documents, and the shortcuts of the
// hot paths (names compared in place, single-text content, Latin-1 accents by table).
#include <gtest/gtest.h>

#include <memory>

#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"

namespace {

// The comparisons here are of pointers: index, Find, FindAnyNs, the const list and the GetNext
// cursors must all hand back one wrapper for one node. Code that keeps a node pointer across calls
// depends on this, since a second wrapper for the same node would compare unequal.
TEST(DOZuXmlEnvolvimento, MesmoNoDaSempreOMesmoWrapper)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml("<r xmlns:p=\"urn:p\" x=\"1\"><a><b>1</b></a><c/></r>");
    TDOZuXmlNode *r = doc.Root();
    TDOZuXmlNode *a = r->Childrens()[0];
    EXPECT_EQ(r->Childrens()[0], a);
    EXPECT_EQ(r->Childrens().Find(QStringLiteral("a")), a);
    EXPECT_EQ(r->Childrens().FindAnyNs(QStringLiteral("a")), a);
    TDOZuXmlNode *b = a->Childrens()[0];
    EXPECT_EQ(r->Childrens().Find(QStringLiteral("a"))->Childrens().Find(QStringLiteral("b")), b);
    const TDOZuXmlNode *constante = r;
    EXPECT_EQ(constante->Childrens()[1], r->Childrens()[1]);
    EXPECT_EQ(r->Attributes().Items(QStringLiteral("x")), r->Attributes().Items(QStringLiteral("x")));
    EXPECT_EQ(r->Namespaces()[0], r->Namespaces()[0]);
    // A null cursor asks GetNextChild for the first child. The returned cursor is the same wrapper
    // that indexing gave, not a temporary one.
    TDOZuXmlNode *cursor = nullptr;
    ASSERT_TRUE(r->GetNextChild(cursor));
    EXPECT_EQ(cursor, a);
    TDOZuXmlAttribute *att = nullptr;
    ASSERT_TRUE(r->GetNextAttribute(att));
    EXPECT_EQ(att, r->Attributes().At(0));
}

// Wrapping late must not change what the lists hold: text added through Content stays out of
// Childrens, and attributes and declarations already there are listed once.
TEST(DOZuXmlEnvolvimento, MudancaAntesDaPrimeiraLeituraNaoMudaAsListas)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml("<r xmlns:p=\"urn:p\" x=\"1\"><a/>t</r>");
    TDOZuXmlNode *r = doc.Root();
    // These four changes come before anything has read the lists of r, so the first read below
    // must find their result. The text "mais" joins the existing "t" instead of becoming a third
    // child.
    r->SetContent(QStringLiteral("mais"));
    // The parsed x is overwritten in place and y is new, which gives two attributes and not three.
    r->SetAttribute(QStringLiteral("x"), QStringLiteral("3"));
    r->SetAttribute(QStringLiteral("y"), QStringLiteral("2"));
    r->SetNamespace(QStringLiteral("urn:q"), QStringLiteral("q"));
    ASSERT_EQ(r->Childrens().Count(), 2);
    EXPECT_EQ(r->Childrens()[1]->Content(), QStringLiteral("tmais"));
    ASSERT_EQ(r->Attributes().Count(), 2);
    EXPECT_EQ(r->Attributes().Items(QStringLiteral("x"))->Content(), QStringLiteral("3"));
    EXPECT_EQ(r->Namespaces().Count(), 2);
    // Prefix p is already bound to urn:p on this element, so binding it to another URI throws
    // instead of silently changing the namespace of p.
    EXPECT_THROW(r->SetNamespace(QStringLiteral("urn:outro"), QStringLiteral("p")), EDOZuXmlException);

    TDOZuXmlDocument d2;
    d2.LoadFromXml("<r><a/></r>");
    // The import also happens before the first read of the list. The parsed a and the imported b
    // must both be counted.
    d2.Root()->ImportXml("<b/>");
    EXPECT_EQ(d2.Root()->Childrens().Count(), 2);
}

TEST(DOZuXmlEnvolvimento, RemoverNoPercorridoOuNao)
{
    TDOZuXmlDocument doc;
    // With these save options the expected strings start at the root element and end with one line
    // feed.
    doc.SetSaveOptions(TSaveOptions{2});
    doc.LoadFromXml("<r><a k=\"v\"><b><c>1</c></b></a><d><e/></d><f/></r>");
    TDOZuXmlNode *a = doc.Root()->Childrens()[0];
    // Reading c and the attributes of a first creates wrappers at several depths, so the removal
    // below has a whole walked subtree to deal with.
    TDOZuXmlNode *c = a->Childrens()[0]->Childrens()[0];
    EXPECT_EQ(c->Content(), QStringLiteral("1"));
    EXPECT_EQ(a->Attributes().Count(), 1);
    doc.Root()->Childrens().Remove(a);   // its walked wrappers go with it
    EXPECT_EQ(doc.Xml(), "<r><d><e/></d><f/></r>\n");
    doc.Root()->Childrens().Remove(doc.Root()->Childrens()[0]);   // never walked below
    EXPECT_EQ(doc.Root()->Childrens().Count(), 1);
    EXPECT_EQ(doc.Xml(), "<r><f/></r>\n");
    TDOZuXmlNode *f = doc.Root()->Childrens()[0];
    doc.Root()->Childrens().Remove(f);
    // f has already left the list, so a second Remove throws. The AddChild that follows shows that
    // the emptied and failed-on list still accepts a node.
    EXPECT_THROW(doc.Root()->Childrens().Remove(f), EDOZuXmlException);
    doc.Root()->AddChild(QStringLiteral("g"));
    EXPECT_EQ(doc.Xml(), "<r><g/></r>\n");
}

// A document keeps its names in a dictionary that dies with it: a node made in one document
// and appended into another must outlive the first, whether that one was parsed or built.
struct CasoOrigem {
    // Becomes the suffix of the test name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char *nome;
    // True loads the source from text, false builds it from a root name.
    bool analisado;
    bool recarregar;   // the source is reloaded instead of destroyed
};
const CasoOrigem kOrigens[] = {
    {"analisado_destruido", true, false},
    {"analisado_recarregado", true, true},
    {"construido_destruido", false, false},
};
class DOZuXmlOutroDocumento : public testing::TestWithParam<CasoOrigem> {};
TEST_P(DOZuXmlOutroDocumento, NoMovidoSobreviveAoDocumentoDeOrigem)
{
    // Held by pointer so that the source can be destroyed in the middle of the test while the
    // nodes it created are still in use.
    auto origem = std::make_unique<TDOZuXmlDocument>(GetParam().analisado ? QString() : QStringLiteral("o"));
    if (GetParam().analisado)
        origem->LoadFromXml("<o><item ab=\"1\">x</item></o>");
    // det and raiz are created by origem but never attached to its tree. They leave it by two
    // different routes, AppendChild and SetRoot, and both must carry the names along.
    TDOZuXmlNode *det = origem->CreateElement(QStringLiteral("det"));
    det->SetAttribute(QStringLiteral("nItem"), QStringLiteral("1"));
    det->AddChild(QStringLiteral("ab"))->SetContent(QStringLiteral("a"));
    det->AppendChild(origem->CreateCDATA(QStringLiteral("cd")));
    TDOZuXmlNode *raiz = origem->CreateElement(QStringLiteral("NFe"));

    TDOZuXmlDocument destino(QStringLiteral("lote"));
    destino.SetSaveOptions(TSaveOptions{2});
    destino.Root()->AppendChild(det);
    TDOZuXmlDocument outro;
    outro.SetSaveOptions(TSaveOptions{2});
    outro.SetRoot(raiz);
    // From here the names that origem held are gone. A moved node still pointing at one of them
    // would read released memory in the checks below.
    if (GetParam().recarregar)
        origem->LoadFromXml("<z><ab>zz</ab></z>");
    else
        origem.reset();

    // Renaming after the source is gone proves that new names come from the document that now owns
    // the node. In the parsed cases "item" and "ab" were also names in the source, so a stale
    // entry could otherwise be picked up.
    det->SetName(QStringLiteral("item"));
    det->Childrens()[0]->SetName(QStringLiteral("ab"));
    EXPECT_EQ(destino.Xml(), "<lote><item nItem=\"1\"><ab>a</ab><![CDATA[cd]]></item></lote>\n");
    // The search compares names and must return the original pointer, so the move kept the wrapper
    // as well as the content.
    EXPECT_EQ(destino.Root()->Childrens().Find(QStringLiteral("item")), det);
    EXPECT_EQ(outro.Xml(), "<NFe/>\n");
    destino.Root()->Childrens().Remove(det);
    EXPECT_EQ(destino.Xml(), "<lote/>\n");
}
INSTANTIATE_TEST_SUITE_P(Origens, DOZuXmlOutroDocumento, testing::ValuesIn(kOrigens),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlEnvolvimento, BuscaComNomesAcentuados)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml("<r xmlns:p=\"urn:p\"><p:ação>1</p:ação><ação>2</ação><açãoX/></r>");
    const TDOZuXMLNodeList &filhos = doc.Root()->Childrens();
    EXPECT_EQ(filhos.Find(QStringLiteral("ação"))->Content(), QStringLiteral("1"));   // a parsed name has no prefix
    // The two elements named ação match, with and without a prefix in the source, while açãoX does
    // not, because the whole name has to agree.
    EXPECT_EQ(filhos.FindAll(QStringLiteral("ação")).size(), 2);
    // A shorter name that agrees up to its end is not a match. The next line tries one of equal
    // length that differs only in the third letter, and then an empty name, which finds nothing.
    EXPECT_EQ(filhos.Find(QStringLiteral("açã")), nullptr);
    EXPECT_EQ(filhos.Find(QStringLiteral("açõo")), nullptr);
    EXPECT_EQ(filhos.Find(QString()), nullptr);
    // In a built document the prefix stays part of the name. FindAllAnyNs therefore matches both
    // children by local name, FindAll matches only the plain one, and FindAnyNs given "p:ação"
    // finds nothing because it compares against the local part alone.
    TDOZuXmlDocument construido(QStringLiteral("r"));
    construido.Root()->AddChild(QStringLiteral("p:ação"));
    construido.Root()->AddChild(QStringLiteral("ação"));
    EXPECT_EQ(construido.Root()->Childrens().FindAllAnyNs(QStringLiteral("ação")).size(), 2);
    EXPECT_EQ(construido.Root()->Childrens().FindAll(QStringLiteral("ação")).size(), 1);
    EXPECT_EQ(construido.Root()->Childrens().FindAnyNs(QStringLiteral("p:ação")), nullptr);
}

TEST(DOZuXmlEnvolvimento, ConteudoDeUmOuVariosTextos)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml("<r><a>x<![CDATA[y]]>z</a><b><![CDATA[só]]></b><c></c><d>&amp;&lt;</d><e><f>1</f>2</e></r>");
    // Content joins the pieces in document order: a has text, CDATA and text, giving "xyz", and e
    // adds the text of its child f to its own, giving "12". Element c covers the empty case and d
    // the decoded entities.
    const std::pair<const char *, const char *> kCasos[] = {
        {"a", "xyz"}, {"b", "só"}, {"c", ""}, {"d", "&<"}, {"e", "12"}};
    for (const auto &[nome, esperado] : kCasos)
        EXPECT_EQ(doc.Root()->Childrens().Find(QString::fromLatin1(nome))->Content(), QString::fromUtf8(esperado)) << nome;
    // The child of b is the CDATA node itself, and reading it directly gives the same text as
    // reading b.
    EXPECT_EQ(doc.Root()->Childrens()[1]->Childrens()[0]->Content(), QStringLiteral("só"));
}

struct CasoAcento {
    const char *nome;
    const char *texto, *esperado;
};
// Only letters that decompose into a base letter plus a mark are changed. Thus "Łódź" becomes
// "Łodz": ó and ź lose their marks, while Ł has no decomposition and stays. A separate combining
// mark, as in "Jose\xCC\x81", is dropped too.
const CasoAcento kAcentos[] = {
    {"ascii", "Produto 1 & cia", "Produto 1 & cia"},
    {"latin1_minusculas", "àáâãäåçèéêëìíîïñòóôõöùúûüýÿ", "aaaaaaceeeeiiiinooooouuuuyy"},
    {"latin1_maiusculas", "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ", "AAAAAACEEEEIIIINOOOOOUUUUY"},
    {"sem_decomposicao_fica", "ÆæØøßÐðÞþ×÷ªº°µ", "ÆæØøßÐðÞþ×÷ªº°µ"},
    {"marca_combinante", "Jose\xCC\x81 e\xCC\x81", "Jose e"},
    {"fora_do_latin1", "Łódź ẞ ā", "Łodz ẞ a"},
    {"misto", "São João à ç", "Sao Joao a c"},
};
class DOZuRemoverAcentos : public testing::TestWithParam<CasoAcento> {};
TEST_P(DOZuRemoverAcentos, IgualANormalizacao)
{
    EXPECT_EQ(RemoverAcentosTexto(QString::fromUtf8(GetParam().texto)), QString::fromUtf8(GetParam().esperado));
    // The general text treatment must agree with the direct call, apart from spaces at the ends.
    // The ampersand in the ascii case shows that no XML escaping happens here.
    EXPECT_EQ(TratarConteudoTexto(true, QString::fromUtf8(GetParam().texto), true, true, QStringLiteral(";")),
              QString::fromUtf8(GetParam().esperado).trimmed());
}
INSTANTIATE_TEST_SUITE_P(Textos, DOZuRemoverAcentos, testing::ValuesIn(kAcentos),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
