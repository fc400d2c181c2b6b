/*
 * Exercises the document and node wrappers over libxml2: loading, building, searching, namespaces,
 * typed reading and saving. Most tests parse or build a small tree, change it through the wrappers
 * and compare the exact bytes of Xml(), so a damaged tree shows up as wrong output. Parsing is
 * covered from both sides, with tables of input that LoadFromXml and XmlBemFormado must both
 * refuse and a list both must accept. The serialisation tests compare SerializarDireto and Xml()
 * with SerializarComLibXml2, whose bytes are the reference. The folder of the entity loader is
 * shared by the whole process, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include "DOZuXmlDocument.h"
#include "DateUtils.h"
#include "Exception.h"

namespace {

const QString kNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// Copies up to the first NUL, so it suits ordinary literals but not input that contains NUL bytes.
QByteArray Xml(const char *ATexto) { return QByteArray(ATexto); }

TEST(DOZuXmlDocument, SemNomeNaoTemRaizNemElemento)
{
    TDOZuXmlDocument doc;
    EXPECT_EQ(doc.Root(), nullptr);
    // The default of 33 is what 1 and 32 make together, the pair that a later test passes as
    // TSaveOptions{1, 32}.
    EXPECT_EQ(doc.SaveOptions().Value(), 33);
    // With no root there is no element at all, yet the declaration is still written.
    EXPECT_FALSE(doc.Xml().contains('<' + QByteArray("N")));
    EXPECT_TRUE(doc.Xml().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

TEST(DOZuXmlDocument, RaizComNamespaceEOpcoesDeGravacao)
{
    // The constructor's second argument becomes a default namespace declaration on the root, found
    // below as the first entry of Namespaces() with an empty prefix.
    TDOZuXmlDocument doc(QStringLiteral("NFe"), kNFe);
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Xml(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>\n"));
    // These options drop the declaration and write an empty element as an open and close pair;
    // with 2 alone, as in later tests, it stays "<r/>".
    doc.SetSaveOptions(TSaveOptions{2, 4});
    EXPECT_EQ(doc.Xml(), QByteArray("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"></NFe>\n"));
    EXPECT_EQ(doc.Root()->Namespaces().Count(), 1);
    EXPECT_EQ(doc.Root()->Namespaces()[0]->Content(), kNFe);
    EXPECT_TRUE(doc.Root()->Namespaces()[0]->Prefixo().isEmpty());
}

TEST(DOZuXmlDocument, ConteudoEscapadoNaSaidaELidoDeVolta)
{
    TDOZuXmlDocument doc(QStringLiteral("r"));
    doc.SetSaveOptions(TSaveOptions{2, 4});
    // SetContent takes plain text, not markup: the "&" and "<" are escaped on output and Content()
    // gives them back decoded.
    doc.Root()->SetContent(QStringLiteral("a&b<c"));
    EXPECT_EQ(doc.Xml(), QByteArray("<r>a&amp;b&lt;c</r>\n"));
    EXPECT_EQ(doc.Root()->Content(), QStringLiteral("a&b<c"));
    // Text is appended, never replaced, and is not a wrapped child.
    doc.Root()->SetContent(QStringLiteral("ção"));
    EXPECT_EQ(doc.Root()->Content(), QStringLiteral("a&b<cção"));
    // Text nodes do not appear in Childrens(), so code that walks the children sees elements and
    // CDATA but not loose text.
    EXPECT_EQ(doc.Root()->Childrens().Count(), 0);
    EXPECT_TRUE(doc.Root()->InnerXml().isEmpty());
    EXPECT_EQ(doc.Xml(), QStringLiteral("<r>a&amp;b&lt;cção</r>\n").toUtf8());
}

TEST(DOZuXmlDocument, ConteudoComCDATAViraFilho)
{
    TDOZuXmlDocument doc(QStringLiteral("r"));
    doc.SetSaveOptions(TSaveOptions{2, 4});
    // Once a CDATA mark is found, the section becomes a child node and the text around it is left
    // out: "antes" and "depois" do not reach the output.
    doc.Root()->SetContent(QStringLiteral("antes<![CDATA[x]]>depois"));
    ASSERT_EQ(doc.Root()->Childrens().Count(), 1);
    EXPECT_EQ(doc.Root()->Childrens()[0]->NodeType(), ntCData);
    EXPECT_EQ(doc.Root()->Childrens()[0]->Content(), QStringLiteral("x"));
    EXPECT_EQ(doc.Xml(), QByteArray("<r><![CDATA[x]]></r>\n"));
}

TEST(DOZuXmlDocument, CargaMalFormadaMantemArvoreAnterior)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml(Xml("<a><b>1</b></a>"));
    try {
        // The </a> arrives while b is still open, so the parse fails after part of a new tree has
        // been read. The old tree must not be dropped until the new one is complete.
        doc.LoadFromXml(Xml("<a><b>1</a>"));
        FAIL() << "devia falhar";
    } catch (const EDOZuXmlException &E) {
        EXPECT_FALSE(E.Message().isEmpty());
    }
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Root()->Childrens().Find(QStringLiteral("b"))->Content(), QStringLiteral("1"));
    // Two loads in a row on the same document: the second replaces the first tree instead of
    // adding to it.
    doc.LoadFromXml(Xml("<c><d>2</d></c>"));
    doc.LoadFromXml(Xml("<e/>"));
    EXPECT_EQ(doc.Root()->Name(), QStringLiteral("e"));
}

// Every document that cannot be read ends in EDOZuXmlException, never in a crash.
struct CasoInvalido {
    const char *nome;
    // A function rather than a value, so the bytes are built when the test runs and may contain
    // NULs or be very large. The lambdas capture nothing, which lets them convert to this pointer
    // type.
    QByteArray (*gerar)();
};
// Each row breaks a different rule: no bytes at all, an end inside a tag, a lone \xE9 that is
// Latin-1 and not UTF-8, a comment without a root, binary bytes, 5000 levels of nesting, two
// roots, and an undeclared prefix with text after the root.
const CasoInvalido kInvalidos[] = {
    {"vazio", [] { return QByteArray(); }},
    {"truncado", [] { return QByteArray("<NFe><infNFe Id=\"NFe1\"><ide><cUF>35</cU"); }},
    {"utf8_invalido", [] { return QByteArray("<a>caf\xE9</a>"); }},
    {"sem_raiz", [] { return QByteArray("<?xml version=\"1.0\"?><!-- nada -->"); }},
    {"lixo", [] {
         static const char kLixo[] = "\x00\x01\x02 not xml";
         // The explicit length keeps the leading NUL, where a conversion from const char * would
         // give an empty array; the minus one drops the terminator added by the compiler.
         return QByteArray(kLixo, sizeof kLixo - 1);  // the NULs are part of it
     }},
    {"profundo_demais", [] { return QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000); }},
    {"duas_raizes", [] { return QByteArray("<a/><b/>"); }},
    {"prefixo_nao_declarado", [] { return QByteArray("<ns:a/>x"); }},
};
class DOZuXmlDocumentInvalido : public testing::TestWithParam<CasoInvalido> {};
TEST_P(DOZuXmlDocumentInvalido, LevantaExcecaoClara)
{
    TDOZuXmlDocument doc;
    EXPECT_THROW(doc.LoadFromXml(GetParam().gerar()), EDOZuXmlException);
    // Loads the same input again to show that the error can also be caught as EDOZuDFeException,
    // so callers that handle the general type cover XML errors too.
    EXPECT_THROW(doc.LoadFromXml(GetParam().gerar()), EDOZuDFeException);
}
// The check without a tree judges as the load does.
TEST_P(DOZuXmlDocumentInvalido, NaoEBemFormado)
{
    EXPECT_FALSE(XmlBemFormado(GetParam().gerar()));
}
// One instantiation feeds both parameterised tests above, so a new row is checked by the load and
// by XmlBemFormado.
INSTANTIATE_TEST_SUITE_P(Entradas, DOZuXmlDocumentInvalido, testing::ValuesIn(kInvalidos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Fiscal XML never carries a DTD; what declares one is refused before its entities are read.
struct CasoDtd {
    const char *nome;
    // Builds the input on demand, which keeps the large document out of static initialisation.
    QByteArray (*gerar)();
};
// The rows go from entities declared inside the document to external and parameter ones, and end
// with a bare <!DOCTYPE r> that declares nothing and is refused all the same.
const CasoDtd kDtds[] = {
    {"entidade_interna", [] { return QByteArray("<!DOCTYPE r [<!ENTITY e \"valor\">]><r>&e;</r>"); }},
    {"quadratica",
     [] {
         // About 160 KB of input that would expand to 100 KiB times 20000, some 2 GB of text, if
         // the entity were replaced.
         return "<!DOCTYPE r [<!ENTITY e \"" + QByteArray(100 * 1024, 'x') + "\">]><r>" +
                QByteArray("&e;").repeated(20000) + "</r>";
     }},
    {"aninhada",
     [] {
         QByteArray d = "<!DOCTYPE r [<!ENTITY e0 \"lol\">";
         // Each level repeats the one below ten times, so e9 stands for 10^9 copies of "lol",
         // about 3 GB, out of a very short document.
         for (int i = 1; i < 10; ++i)
             d += "<!ENTITY e" + QByteArray::number(i) + " \"" +
                  ("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
         return d + "]><r>&e9;</r>";
     }},
    {"externa", [] { return QByteArray("<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><r>&e;</r>"); }},
    {"de_parametro",
     [] { return QByteArray("<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]><r>&e;</r>"); }},
    {"dtd_externa", [] { return QByteArray("<!DOCTYPE r SYSTEM \"http://exemplo.invalid/r.dtd\"><r/>"); }},
    {"doctype_sem_nada", [] { return QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r><r>1</r>"); }},
};
class DOZuXmlDocumentComDtd : public testing::TestWithParam<CasoDtd> {};
TEST_P(DOZuXmlDocumentComDtd, RecusadoAoLer)
{
    TDOZuXmlDocument doc;
    try {
        doc.LoadFromXml(GetParam().gerar());
        // Reached when the load succeeds. It records the failure without leaving the test, and no
        // exception is involved that the handler could take.
        ADD_FAILURE() << "read";
    } catch (const EDOZuXmlException &e) {
        // Comparing the message shows that the DOCTYPE itself was the reason; an ordinary syntax
        // error would raise the same type with other text.
        EXPECT_EQ(e.Message(), MensagemDoctypeRecusado());
    }
}
TEST_P(DOZuXmlDocumentComDtd, NaoEBemFormado)
{
    EXPECT_FALSE(XmlBemFormado(GetParam().gerar()));
}
INSTANTIATE_TEST_SUITE_P(Entradas, DOZuXmlDocumentComDtd, testing::ValuesIn(kDtds),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlDocument, BemFormadoSemArvoreAceitaOQueALeituraLe)
{
    // Input near the limits that both readers must accept: leading blanks without a declaration, a
    // comment after the root, numeric character references, and "&e;" inside CDATA, where it is
    // plain text and no entity. The last entry is 11 MiB in one text node, above the 10 million
    // byte limit libxml2 applies by default.
    const QByteArray kLidos[] = {
        "<a/>",
        "  <a>1</a>\n<!-- depois -->\n",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
        "<x:b xmlns:x=\"urn:x\" c=\"&amp;&#231;\">Opera&#xE7;&#xE3;o<![CDATA[<a>&e;]]></x:b></nfeProc>",
        "<a>caf\xC3\xA9</a>",
        "<a>" + QByteArray(11 * 1024 * 1024, 'x') + "</a>",
    };
    for (const QByteArray &xml : kLidos) {
        TDOZuXmlDocument doc;
        // The message is cut to 60 bytes because the last entry would otherwise print 11 MiB on
        // failure.
        EXPECT_NO_THROW(doc.LoadFromXml(xml)) << xml.left(60).constData();
        EXPECT_TRUE(XmlBemFormado(xml)) << xml.left(60).constData();
    }
}

TEST(DOZuXmlDocument, RespostasSemDtdContinuamLidas)
{
    TDOZuXmlDocument doc;
    // Character references and &amp; need no DTD, so refusing DOCTYPE does not affect replies such
    // as this one.
    doc.LoadFromXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                    "versao=\"4.00\"><cStat>107</cStat><xMotivo>Servi&#231;o em Opera&#xE7;&#xE3;o &amp; ok</xMotivo>"
                    "<obs><![CDATA[<a>&e;]]></obs></retConsStatServ>");
    EXPECT_EQ(doc.Root()->Childrens()[1]->Content(), QStringLiteral("Serviço em Operação & ok"));
    EXPECT_EQ(doc.Root()->Childrens()[2]->Content(), QStringLiteral("<a>&e;"));
}

TEST(DOZuXmlDocument, DocumentoGrandeELidoInteiro)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml("<a>" + QByteArray(11 * 1024 * 1024, 'x') + "</a>");
    // The size is compared in full: a parser that stopped at its default text limit would fail or
    // deliver less.
    EXPECT_EQ(doc.Root()->Content().size(), 11 * 1024 * 1024);
}

TEST(DOZuXmlDocument, EntidadeExternaNuncaELida)
{
    QTemporaryDir dir;
    QFile segredo(dir.filePath(QStringLiteral("segredo.txt")));
    ASSERT_TRUE(segredo.open(QIODevice::WriteOnly));
    segredo.write("SENHA-DO-CERTIFICADO");
    // Closing flushes the text to disk; without it an empty file could make the checks below pass
    // for the wrong reason.
    segredo.close();
    const QByteArray url = QUrl::fromLocalFile(segredo.fileName()).toEncoded();
    // The same file is named twice, once as a file URL and once as a plain path, because the two
    // forms can take different ways through an entity loader.
    const QByteArray texto = "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + url + "\"><!ENTITY y SYSTEM \"" +
                             segredo.fileName().toUtf8() + "\">]><r><a>&x;</a><b>&y;</b></r>";
    TDOZuXmlDocument doc;
    try {
        doc.LoadFromXml(texto);
    } catch (const EDOZuXmlException &) {
        return;   // refusing the document is as good as not reading the file
    }
    // From here on the load was accepted, so the file's text must be absent from the root, from
    // the saved bytes and from the children.
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_FALSE(doc.Root()->Content().contains(QStringLiteral("SENHA")));
    EXPECT_FALSE(doc.Xml().contains("SENHA"));
    for (TDOZuXmlNode *n : doc.Root()->Childrens())
        EXPECT_FALSE(n->Content().contains(QStringLiteral("SENHA")));
}

TEST(DOZuXmlDocument, CarregadorDeEntidadesSoAbrePastaDeSchemas)
{
    QTemporaryDir schemas;
    QTemporaryDir fora;
    QFile dentro(schemas.filePath(QStringLiteral("tipos.xsd")));
    ASSERT_TRUE(dentro.open(QIODevice::WriteOnly));
    dentro.write("<x/>");
    dentro.close();
    QFile outro(fora.filePath(QStringLiteral("outro.xsd")));
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.write("<x/>");
    outro.close();

    // Must come before the loader is fetched, since xmlGetExternalEntityLoader returns whichever
    // loader is installed at that moment.
    InicializarLibXml2();
    xmlExternalEntityLoader carregador = xmlGetExternalEntityLoader();
    // Calls the loader directly, without a parse, and reports whether it opened the path. The
    // input stream belongs to this lambda because no parser took it over, so it is freed here,
    // before its context.
    auto abre = [&](const QString &ACaminho) {
        xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
        xmlParserInputPtr in = carregador(ACaminho.toUtf8().constData(), nullptr, ctxt);
        const bool ok = in != nullptr;
        if (in)
            xmlFreeInputStream(in);
        xmlFreeParserCtxt(ctxt);
        return ok;
    };
    // With no folder set nothing may be opened, not even a file that is accepted a few lines
    // below.
    DefinirPastaSchemasXml(QString());
    EXPECT_FALSE(abre(dentro.fileName()));
    DefinirPastaSchemasXml(schemas.path());
    EXPECT_TRUE(abre(dentro.fileName()));
    // The same file given as a file URL must be recognised as lying inside the folder.
    EXPECT_TRUE(abre(QUrl::fromLocalFile(dentro.fileName()).toString()));
    EXPECT_FALSE(abre(outro.fileName()));
    // The path begins with the schema folder but climbs out of it with "..". Both temporary
    // folders share a parent, so it names the real outro.xsd, and a comparison of the leading text
    // alone would let it through.
    EXPECT_FALSE(abre(schemas.path() + QStringLiteral("/../") + QDir(fora.path()).dirName() + QStringLiteral("/outro.xsd")));
    EXPECT_FALSE(abre(QStringLiteral("http://example.invalid/tipos.xsd")));
    // The folder is global to the process; left set, it would point later tests at a directory
    // that is deleted when this one ends.
    DefinirPastaSchemasXml(QString());
}

struct CasoBusca {
    const char *nome;
    bool analisado;   // parsed from text, or built with a literal prefix
    const char *procurado;
    // find covers Find and FindAll with the name in procurado; findAnyNs says whether the lookup
    // by the local name "infNFe" is checked.
    bool find, findAnyNs;
};
// Parsing splits "ns:infNFe" into a namespace and the name "infNFe", so Find needs the local name.
// A built node keeps the prefix inside its name, so Find needs the whole text. FindAnyNs bridges
// the two, and letter case counts.
const CasoBusca kBuscas[] = {
    {"analisado_nome_local", true, "infNFe", true, true},
    {"analisado_com_prefixo", true, "ns:infNFe", false, true},
    {"construido_nome_local", false, "infNFe", false, true},
    {"construido_com_prefixo", false, "ns:infNFe", true, true},
    {"maiusculas_diferem", true, "INFNFE", false, false},
};
class DOZuXmlBusca : public testing::TestWithParam<CasoBusca> {};
TEST_P(DOZuXmlBusca, FindEFindAnyNs)
{
    const auto &c = GetParam();
    TDOZuXmlDocument doc;
    if (c.analisado) {
        doc.LoadFromXml(Xml("<NFe xmlns:ns=\"urn:x\"><ns:infNFe>1</ns:infNFe><ns:infNFe>2</ns:infNFe></NFe>"));
    } else {
        doc.SetRoot(doc.CreateElement(QStringLiteral("NFe")));
        // AddChild stores the text as given, and no namespace ns is declared here, so the colon is
        // just part of the name.
        doc.Root()->AddChild(QStringLiteral("ns:infNFe"))->SetContent(QStringLiteral("1"));
        doc.Root()->AddChild(QStringLiteral("ns:infNFe"))->SetContent(QStringLiteral("2"));
    }
    const auto &filhos = doc.Root()->Childrens();
    const QString nome = QString::fromLatin1(c.procurado);
    TDOZuXmlNode *f = filhos.Find(nome);
    EXPECT_EQ(f != nullptr, c.find);
    // FindAll must agree with Find: both nodes or none.
    EXPECT_EQ(filhos.FindAll(nome).size(), c.find ? 2 : 0);
    TDOZuXmlNode *a = filhos.FindAnyNs(QStringLiteral("infNFe"));
    if (c.findAnyNs) {
        ASSERT_NE(a, nullptr);
        // With two matches, the first in document order is returned.
        EXPECT_EQ(a->Content(), QStringLiteral("1"));
        EXPECT_EQ(filhos.FindAllAnyNs(QStringLiteral("infNFe")).size(), 2);
    }
}
INSTANTIATE_TEST_SUITE_P(Nomes, DOZuXmlBusca, testing::ValuesIn(kBuscas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlDocument, BuscaEmListaVaziaENomeLocal)
{
    TDOZuXmlDocument doc(QStringLiteral("r"));
    EXPECT_EQ(doc.Root()->Childrens().Find(QStringLiteral("x")), nullptr);
    EXPECT_EQ(doc.Root()->Childrens().FindAnyNs(QStringLiteral("x")), nullptr);
    EXPECT_TRUE(doc.Root()->Childrens().FindAll(QStringLiteral("x")).isEmpty());
    // LocalName cuts at the first colon, so "a:b:c" gives "b:c" and not "c".
    const std::pair<const char *, const char *> kNomes[] = {{"ns2:retorno", "retorno"}, {"a:b:c", "b:c"}, {"simples", "simples"}};
    for (const auto &[nome, local] : kNomes) {
        TDOZuXmlNode *n = doc.Root()->AddChild(QString::fromLatin1(nome));
        EXPECT_EQ(n->LocalName(), QString::fromLatin1(local));
    }
    // FindAnyNs compares with that same local name, while Name() still returns the full text.
    EXPECT_EQ(doc.Root()->Childrens().FindAnyNs(QStringLiteral("b:c"))->Name(), QStringLiteral("a:b:c"));
}

TEST(DOZuXmlDocument, RemoverDoMeioMantemOrdem)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml(Xml("<r><a/><b/><c/></r>"));
    doc.SetSaveOptions(TSaveOptions{2});
    auto &filhos = doc.Root()->Childrens();
    TDOZuXmlNode *b = filhos[1];
    // Removal has to update the list and the libxml2 tree together; the indexes checked next show
    // the one and Xml() the other.
    filhos.Remove(b);
    ASSERT_EQ(filhos.Count(), 2);
    EXPECT_EQ(filhos[0]->Name(), QStringLiteral("a"));
    EXPECT_EQ(filhos[1]->Name(), QStringLiteral("c"));
    EXPECT_EQ(doc.Xml(), "<r><a/><c/></r>\n");
    TDOZuXmlNode *a = filhos[0];
    filhos.Remove(a);
    try {
        // The pointer is no longer in the list, and that is an error with its own message rather
        // than a silent no-op.
        filhos.Remove(a);
        FAIL();
    } catch (const EDOZuXmlException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Item não se encontra na lista."));
    }
}

TEST(DOZuXmlDocument, CursorRecomecaDepoisDoFim)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml(Xml("<r><a/><b/></r>"));
    // A null cursor means start at the first child. The call that finds no further child returns
    // false and sets the cursor back to null, so a loop can run again with the same variable.
    TDOZuXmlNode *n = nullptr;
    EXPECT_TRUE(doc.Root()->GetNextChild(n));
    EXPECT_EQ(n->Name(), QStringLiteral("a"));
    EXPECT_TRUE(doc.Root()->GetNextChild(n));
    EXPECT_FALSE(doc.Root()->GetNextChild(n));
    EXPECT_EQ(n, nullptr);
    EXPECT_TRUE(doc.Root()->GetNextChild(n));
    EXPECT_EQ(n->Name(), QStringLiteral("a"));
    TDOZuXmlAttribute *at = nullptr;
    // An element without attributes returns false on the first call, so a loop body is not
    // entered.
    EXPECT_FALSE(doc.Root()->GetNextAttribute(at));
}

TEST(DOZuXmlDocument, AtributosUmaEntradaPorNome)
{
    TDOZuXmlDocument doc(QStringLiteral("infNFe"));
    doc.SetSaveOptions(TSaveOptions{2});
    doc.Root()->SetAttribute(QStringLiteral("versao"), QStringLiteral("3.10"));
    // Setting an existing name overwrites its value: the count stays 1 and "4.00" replaces "3.10".
    doc.Root()->SetAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));
    EXPECT_EQ(doc.Root()->Attributes().Count(), 1);
    EXPECT_EQ(doc.Root()->Attributes()[QStringLiteral("versao")]->Content(), QStringLiteral("4.00"));
    // A missing name gives null, so callers must check before they use the result.
    EXPECT_EQ(doc.Root()->Attributes()[QStringLiteral("Id")], nullptr);
    // Renames the attribute in place and keeps its value, as the output Id="4.00" shows.
    doc.Root()->Attributes()[QStringLiteral("versao")]->SetName(QStringLiteral("Id"));
    EXPECT_EQ(doc.Xml(), "<infNFe Id=\"4.00\"/>\n");
    // An empty name would produce unreadable XML, so both attributes and elements refuse it.
    EXPECT_THROW(doc.Root()->Attributes()[QStringLiteral("Id")]->SetName(QString()), EDOZuXmlException);
    EXPECT_THROW(doc.Root()->SetName(QString()), EDOZuXmlException);
}

TEST(DOZuXmlDocument, NamespaceVazioOuPrefixoRepetido)
{
    TDOZuXmlDocument doc(QStringLiteral("r"));
    try {
        // Blanks count as empty, because the text is judged without its surrounding spaces.
        doc.Root()->SetNamespace(QStringLiteral("  "));
        FAIL();
    } catch (const EDOZuXmlException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    }
    doc.Root()->SetNamespace(QStringLiteral("urn:a"), QStringLiteral("p"));
    try {
        // A prefix can be bound once per element. The second address is refused and the first
        // declaration stays, so the count is still 1.
        doc.Root()->SetNamespace(QStringLiteral("urn:b"), QStringLiteral("p"));
        FAIL();
    } catch (const EDOZuXmlException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erro ao adicionar namespace"));
    }
    EXPECT_EQ(doc.Root()->Namespaces().Count(), 1);
}

TEST(DOZuXmlDocument, TrocarOuRemoverNamespaceEmUsoNaoCorrompe)
{
    TDOZuXmlDocument doc;
    // Both elements use p and the attribute uses q, so the declarations changed below are in use
    // by nodes elsewhere in the tree.
    doc.LoadFromXml(Xml("<p:a xmlns:p=\"urn:x\" xmlns:q=\"urn:q\"><p:b q:at=\"1\"/></p:a>"));
    doc.SetSaveOptions(TSaveOptions{2});
    doc.Root()->Namespaces()[0]->SetContent(QStringLiteral("urn:y"));
    EXPECT_EQ(doc.Xml(), "<p:a xmlns:p=\"urn:y\" xmlns:q=\"urn:q\"><p:b q:at=\"1\"/></p:a>\n");
    // Nodes refer to the shared declaration instead of holding their own prefix, so changing it
    // once renames the root and its child alike.
    doc.Root()->Namespaces()[0]->SetPrefixo(QStringLiteral("z"));
    EXPECT_EQ(doc.Xml(), "<z:a xmlns:z=\"urn:y\" xmlns:q=\"urn:q\"><z:b q:at=\"1\"/></z:a>\n");
    // Before q goes, the attribute that refers to it must be detached; it is then written as plain
    // "at". A reference left behind would point at freed memory.
    doc.Root()->Namespaces().Remove(doc.Root()->Namespaces()[1]);
    EXPECT_EQ(doc.Root()->Namespaces().Count(), 1);
    EXPECT_EQ(doc.Xml(), "<z:a xmlns:z=\"urn:y\"><z:b at=\"1\"/></z:a>\n");
}

TEST(DOZuXmlDocument, NamespaceListAddMoveONo)
{
    TDOZuXmlDocument doc(QStringLiteral("a"));
    doc.SetSaveOptions(TSaveOptions{2});
    // Adding a declaration also puts the element into it: "a" is written as "p:a", not just given
    // an xmlns:p attribute.
    doc.Root()->Namespaces().Add(QStringLiteral("urn:x"), QStringLiteral("p"));
    EXPECT_EQ(doc.Xml(), "<p:a xmlns:p=\"urn:x\"/>\n");
}

TEST(DOZuXmlDocument, ImportXmlSoElementos)
{
    TDOZuXmlDocument doc(QStringLiteral("r"));
    doc.SetSaveOptions(TSaveOptions{2});
    // Empty input is accepted and adds nothing.
    doc.Root()->ImportXml(QByteArray());
    EXPECT_EQ(doc.Root()->Childrens().Count(), 0);
    // Takes a fragment with several top nodes. The two elements are imported with their content,
    // while the loose text and the comment are left out.
    doc.Root()->ImportXml(Xml("texto<a x=\"1\"><b>é</b></a><!-- c --><c/>"));
    ASSERT_EQ(doc.Root()->Childrens().Count(), 2);
    EXPECT_EQ(doc.Root()->Childrens()[0]->Childrens().Find(QStringLiteral("b"))->Content(), QStringLiteral("é"));
    EXPECT_EQ(doc.Xml(), QStringLiteral("<r><a x=\"1\"><b>é</b></a><c/></r>\n").toUtf8());
    // A fragment that does not parse raises an error and adds nothing, so the two earlier children
    // are all that remains.
    EXPECT_THROW(doc.Root()->ImportXml(Xml("<a>")), EDOZuXmlException);
    EXPECT_EQ(doc.Root()->Childrens().Count(), 2);
}

TEST(DOZuXmlDocument, InnerXmlEOuterXml)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml(Xml("<r><x>a&amp;b</x><y><z/></y></r>"));
    // InnerXml returns markup, so the entity stays "a&amp;b", where Content() would give "a&b".
    // OuterXml adds the node's own tags.
    EXPECT_EQ(doc.Root()->Childrens()[0]->InnerXml(), "a&amp;b");
    EXPECT_EQ(doc.Root()->Childrens()[1]->OuterXml(), "<y><z/></y>");
    EXPECT_EQ(doc.Root()->InnerXml(), "<x>a&amp;b</x><y><z/></y>");
}

TEST(DOZuXmlDocument, WrapperSemDocumentoOuSemNo)
{
    TDOZuXmlDocument doc(QStringLiteral("r"));
    // In the first row both pointers are null and the message names the document, so the document
    // is checked before the node.
    const std::pair<TDOZuXmlDocument *, const char *> kCasos[] = {{nullptr, "XmlDocument não pode ser nulo."},
                                                                  {&doc, "XmlNode não pode ser nulo."}};
    for (const auto &[d, msg] : kCasos) {
        try {
            // The constructor itself must throw; no wrapper exists afterwards to be destroyed.
            TDOZuXmlNode n(d, nullptr);
            FAIL();
        } catch (const EDOZuXmlException &E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(msg));
        }
    }
}

TEST(DOZuXmlDocument, NoJaAnexadoNaoEAnexadoDeNovo)
{
    TDOZuXmlDocument doc;
    doc.LoadFromXml("<r><a/><b/></r>");
    TDOZuXmlNode *a = doc.Root()->Childrens()[0];
    TDOZuXmlNode *b = doc.Root()->Childrens()[1];
    // A node already in a tree must not be linked a second time, nor placed under itself or a
    // descendant, which would make a cycle. The same holds for making a child the root.
    EXPECT_THROW(b->AppendChild(a), EDOZuXmlException);
    EXPECT_THROW(a->AppendChild(a), EDOZuXmlException);
    EXPECT_THROW(a->AppendChild(doc.Root()), EDOZuXmlException);
    EXPECT_THROW(doc.SetRoot(a), EDOZuXmlException);
    doc.SetSaveOptions(TSaveOptions{2});
    // The refusals have to come before any link is changed, so the tree is still whole after four
    // failed calls.
    EXPECT_EQ(doc.Xml(), "<r><a/><b/></r>\n");
}

TEST(DOZuXmlDocument, RaizLimparEReatribuir)
{
    TDOZuXmlDocument doc(QStringLiteral("a"));
    doc.SetSaveOptions(TSaveOptions{2});
    doc.Clear();
    EXPECT_EQ(doc.Root(), nullptr);
    doc.SetRoot(doc.CreateElement(QStringLiteral("b")));
    // Assigning the current root to itself must change nothing; releasing the old root first would
    // destroy the node being assigned.
    doc.SetRoot(doc.Root());
    doc.SetRoot(doc.CreateElement(QStringLiteral("c")));
    EXPECT_EQ(doc.Xml(), "<c/>\n");
    // A node made and never appended belongs to the caller.
    delete doc.CreateElement(QStringLiteral("solto"));
    delete doc.CreateCDATA(QStringLiteral("solto"));
}

TEST(DOZuXmlDocument, TextoQueNaoEUtf8ELidoComoWindows1252)
{
    TDOZuXmlDocument doc(QStringLiteral("r"));
    // Goes to libxml2 directly because SetContent would encode the text as UTF-8. The bytes E7, E3
    // and 80 are not valid UTF-8 here, so Content() falls back to Windows-1252, where 80 is the
    // euro sign; Latin-1 would give a control character.
    xmlNodeAddContent(doc.Root()->XmlNode(), reinterpret_cast<const xmlChar *>("a\xE7\xE3o\x80"));
    EXPECT_EQ(doc.Root()->Content(), QStringLiteral("a\u00e7\u00e3o\u20ac"));
}

// Same name as a type in the other tests, which is allowed because each lives in its own unnamed
// namespace.
struct CasoTipado {
    const char *nome;
    const char *conteudo;
    double esperado;
};
const CasoTipado kDoubles[] = {
    {"ponto_decimal", "10.50", 10.5},
    {"inteiro", "7", 7},
    {"negativo", "-0.25", -0.25},
};
class DOZuXmlAsDouble : public testing::TestWithParam<CasoTipado> {};
// The process runs with pt-BR settings (",") and fiscal XML writes ".": the reading must not care.
TEST_P(DOZuXmlAsDouble, IndependeDoSeparadorDaMaquina)
{
    TDOZuXmlDocument doc(QStringLiteral("v"));
    doc.Root()->SetContent(QString::fromLatin1(GetParam().conteudo));
    EXPECT_DOUBLE_EQ(doc.Root()->AsDouble(), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Valores, DOZuXmlAsDouble, testing::ValuesIn(kDoubles),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlDocument, LeiturasTipadasRuins)
{
    TDOZuXmlDocument doc(QStringLiteral("v"));
    doc.Root()->SetContent(QStringLiteral("10,5"));
    // A comma is an error here, unlike in ConteudoNoTipado, which accepts it as a decimal mark.
    // The integer reading also rejects the value rather than cutting it at the comma.
    EXPECT_THROW(doc.Root()->AsDouble(), EConvertError);
    EXPECT_THROW(doc.Root()->AsInteger(), EConvertError);
    TDOZuXmlDocument d2(QStringLiteral("v"));
    d2.Root()->SetContent(QStringLiteral("2024-03-05T14:07:09-03:00"));
    // The format gives the order of the parts and not the separators: it is written with slashes
    // while the text has dashes. The time and the offset do not disturb the date.
    EXPECT_EQ(d2.Root()->AsDate(QStringLiteral("YYYY/MM/DD")), EncodeDate(2024, 3, 5));
    // The clock time is taken as written, 14:07:09, with no shift for "-03:00".
    EXPECT_DOUBLE_EQ(d2.Root()->AsTime(QStringLiteral("YYYY/MM/DD")), EncodeTime(14, 7, 9, 0));
    TDOZuXmlDocument d3(QStringLiteral("v"));
    d3.Root()->SetContent(QStringLiteral("0"));
    // A lone "0" reads as the zero date instead of failing, although it does not fit the format.
    EXPECT_EQ(d3.Root()->AsDateTime(QStringLiteral("YYYY/MM/DD")), 0);
}

TEST(DOZuXmlDocument, GravaECarregaArquivoEStream)
{
    QTemporaryDir dir;
    TDOZuXmlDocument doc(QStringLiteral("r"));
    doc.Root()->AddChild(QStringLiteral("x"))->SetContent(QStringLiteral("São Paulo"));
    const QString arq = dir.filePath(QStringLiteral("r.xml"));
    doc.SaveToFile(arq);
    TDOZuXmlDocument lido;
    lido.LoadFromFile(arq);
    EXPECT_EQ(lido.Root()->Childrens().Find(QStringLiteral("x"))->Content(), QStringLiteral("São Paulo"));

    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    doc.SaveToStream(buf);
    // Saving leaves the position at the end of the buffer, and a load from there would find no
    // bytes.
    buf.seek(0);
    TDOZuXmlDocument doStream;
    doStream.LoadFromStream(buf);
    EXPECT_EQ(doStream.Xml(), doc.Xml());
    // A missing file is reported with the same exception as unreadable XML, so callers need one
    // handler.
    EXPECT_THROW(lido.LoadFromFile(dir.filePath(QStringLiteral("nao-existe.xml"))), EDOZuXmlException);
}

// The direct serialiser must give libxml2's bytes, or decline and leave the work to it.
struct CasoSerializacao {
    const char *nome;
    const char *xml;
    bool direto;   // whether the direct path may take it
};
// The rows marked false hold what the direct path may decline: accents inside an attribute, a
// CDATA section containing "]]>" that has to be split again, comments, and instructions outside
// the root. Accents in text are within its reach. The carriage returns come in as &#13; because a
// parser turns raw ones into line feeds, and they must go out as references for the same reason.
const CasoSerializacao kSerializacoes[] = {
    {"simples", "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><a>1</a><b/></NFe>", true},
    {"escapes_no_texto", "<r><a>x &amp; y &lt; z &gt; w \"q\" 'p'</a><b>l1&#13;&#10;l2\tfim</b></r>", true},
    {"escapes_no_atributo", "<r a=\"&amp;&lt;&gt;&quot;'\" b=\"x&#10;y&#13;z&#9;w\"/>", true},
    {"acentos_no_texto", "<r><x>Ação — ção ✓</x></r>", true},
    {"acentos_no_atributo", "<r a=\"ção\"/>", false},
    {"cdata", "<r><![CDATA[a & <b> c]]><c>d</c></r>", true},
    {"cdata_com_fim_embutido", "<r><![CDATA[a]]]]><![CDATA[>b]]></r>", false},   // read back as one "a]]>b"
    {"prefixos", "<p:a xmlns:p=\"urn:y\" xmlns:q=\"urn:q\"><p:b q:at=\"1\">t</p:b></p:a>", true},
    {"namespace_por_filho", "<a xmlns=\"urn:a\"><b xmlns=\"urn:b\"><c/></b></a>", true},
    {"comentario", "<r><!-- c --><a/></r>", false},
    {"instrucao_fora_da_raiz", "<?pi x?><r/>", false},
    {"misto", "<r>a<b>c</b>d<e/>f</r>", true},
};

class DOZuXmlSerializacao : public testing::TestWithParam<CasoSerializacao> {};

TEST_P(DOZuXmlSerializacao, MesmosBytesQueLibXml2)
{
    const CasoSerializacao &c = GetParam();
    TDOZuXmlDocument doc;
    doc.LoadFromXml(QByteArray(c.xml));
    // Runs with and without the pair form for empty elements, since <b/> and <b></b> are written
    // differently.
    for (const TSaveOptions &op : {TSaveOptions{2, 4}, TSaveOptions{2}}) {
        doc.SetSaveOptions(op);
        const QByteArray referencia = SerializarComLibXml2(doc.XmlDoc(), op.Value());
        QByteArray direto;
        const bool tomou = SerializarDireto(doc.XmlDoc(), op.Value(), direto);
        // A row marked false does not require the direct path to decline; for those rows the
        // comparison of Xml() below is what counts.
        if (c.direto) {
            ASSERT_TRUE(tomou) << op.Value();
            EXPECT_EQ(direto, referencia) << op.Value();
        }
        // Xml() must give the reference bytes whichever path it took, so a declined document
        // cannot come out partly written.
        EXPECT_EQ(doc.Xml(), referencia) << op.Value();
    }
}
INSTANTIATE_TEST_SUITE_P(Documentos, DOZuXmlSerializacao, testing::ValuesIn(kSerializacoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// A built document (names in the dictionary, text added piece by piece) and a declaration
// or indentation in the options, which only libxml2 writes.
TEST(DOZuXmlSerializacao, DocumentoConstruidoEOpcoesDeLibXml2)
{
    TDOZuXmlDocument doc(QStringLiteral("NFe"), kNFe);
    TDOZuXmlNode *a = doc.Root()->AddChild(QStringLiteral("a"));
    a->SetContent(QStringLiteral("x<"));
    // The second call appends, so "x<" and "&y\r" join into one content that is written as
    // "x&lt;&amp;y&#13;".
    a->SetContent(QStringLiteral("&y\r"));
    a->SetAttribute(QStringLiteral("Id"), QStringLiteral("NFe\"1\""));
    doc.Root()->AddChild(QStringLiteral("vazio"));
    doc.Root()->AddChild(QStringLiteral("c"))->SetContent(QStringLiteral("<![CDATA[p&q]]>"));
    for (const TSaveOptions &op : {TSaveOptions{2, 4}, TSaveOptions{2}, TSaveOptions{1, 32}, TSaveOptions{2, 4, 1}}) {
        doc.SetSaveOptions(op);
        EXPECT_EQ(doc.Xml(), SerializarComLibXml2(doc.XmlDoc(), op.Value())) << op.Value();
    }
    QByteArray direto;
    // The direct path declines these options and must leave its output empty, so the fallback does
    // not start with leftover bytes.
    EXPECT_FALSE(SerializarDireto(doc.XmlDoc(), TSaveOptions{1, 32}.Value(), direto));
    EXPECT_TRUE(direto.isEmpty());
    doc.SetSaveOptions(TSaveOptions{2, 4});
    // Fixes the bytes literally as well, because the loop above would still pass if both paths
    // changed together.
    EXPECT_EQ(doc.Xml(), QByteArray("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><a Id=\"NFe&quot;1&quot;\">x&lt;&amp;y&#13;</a>"
                                    "<vazio></vazio><c><![CDATA[p&q]]></c></NFe>\n"));
}

} // namespace
