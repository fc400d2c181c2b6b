/*
 * Tests signing, verification and schema validation of XML through the facade's XmlSign(), with
 * the external xmlsec1 program as a second opinion on the signatures. The flow is usually the
 * same: sign a fixture or inline document, check the bytes that come out, then change something
 * and expect a refusal. Later suites feed tables of canonicalisation cases and compare signing
 * with and without the document tree, where TXmlDireto::Ler decides whether a document qualifies
 * for the direct route. The tests need xmlsec1 on the path, the fixture and schema directories
 * given by the build, and a writable temporary directory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "AssinaturaTeste.h"
#include "DOZuDFeXmlDireto.h"
#include "DOZuXmlDocument.h"
#include "EDOZuDFeException.h"

namespace {

// The directory macro must expand to a string literal, because it is joined to the rest of the
// path at compile time.
const QString kSchemaNFe = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/nfe_v4.00.xsd");

// A file that can't be opened gives an empty array rather than an error, so a wrong data path
// shows up only in what the callers assert. The trim drops a final line break, which would
// otherwise count as a difference when outputs are compared.
QByteArray Fixture(const char *ANome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/ssl/") + QLatin1String(ANome));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

// Signs infNFe and places the Signature inside NFe, leaving the five remaining arguments empty.
// Tests on other document types call Assinar directly with their own element names.
QByteArray AssinarNFe(TFachadaTeste &AFachada, const QByteArray &AXml)
{
    return AFachada.XmlSign().Assinar(AXml, "NFe", "infNFe", "", "", "", "", "");
}

// The independent check: xmlsec1 with the authority that issued the signer.
int XmlSecVerifica(const QByteArray &AXml)
{
    // The directory is removed when the function returns, so the verifier must have finished by
    // then; that is why the process is awaited here.
    QTemporaryDir dir;
    const QString arq = dir.filePath("doc.xml");
    QFile f(arq);
    f.open(QIODevice::WriteOnly);
    f.write(AXml);
    // Closing flushes the buffered bytes, without which xmlsec1 could read a truncated document.
    f.close();
    QProcess p;
    // There is no DTD to say which attribute is an ID, so --id-attr names Id on infNFe in the NFe
    // namespace. Without it a reference such as "#NFe1" would not resolve. Documents signed with
    // an empty URI don't depend on this option.
    p.start("xmlsec1", {"--verify", "--id-attr:Id", "http://www.portalfiscal.inf.br/nfe:infNFe", "--trusted-pem",
                        TCertificadoRSATeste::Padrao().CAArquivo, arq});
    if (!p.waitForFinished(30000))
        return -1;
    // Zero means xmlsec1 accepted the signature. A crash or a timeout gives -1, which also
    // satisfies an EXPECT_NE against 0, so a refusal means something only beside a check that the
    // unaltered document returns 0.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// GoogleTest builds a new fixture object for each test, so a digest choice or a loaded certificate
// set on F in one test does not reach the next.
class AssinaturaNFe : public testing::Test {
protected:
    TFachadaTeste F{TCertificadoRSATeste::Padrao().Pfx, TCertificadoRSATeste::Padrao().Senha};
    QByteArray Nfe = Fixture("nfe-35-minima.xml");
};

}  // namespace

TEST_F(AssinaturaNFe, XmlSecAceitaOAssinadoERecusaUmByteAlterado)
{
    // Stops here if the fixture file was not found, before an empty document produces less obvious
    // failures further down.
    ASSERT_FALSE(Nfe.isEmpty());
    const QByteArray assinado = AssinarNFe(F, Nfe);
    EXPECT_EQ(XmlSecVerifica(assinado), 0) << assinado.toStdString();

    QByteArray alterado = assinado;
    const int p = alterado.indexOf("<xNome>EMPRESA");
    ASSERT_GT(p, 0);
    // "<xNome>" takes 7 characters, so p + 7 is the E of EMPRESA and p + 8 is its M. The name
    // becomes EFPRESA: same length, still well formed, so the refusal comes from the changed
    // content and not from a parse error.
    alterado[p + 8] = 'F';
    EXPECT_NE(XmlSecVerifica(alterado), 0);
}

TEST_F(AssinaturaNFe, FormaDaAssinatura)
{
    const QByteArray assinado = AssinarNFe(F, Nfe);
    EXPECT_TRUE(assinado.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe "));
    EXPECT_FALSE(assinado.contains('\n'));
    // The reference is "#" followed by the Id of infNFe in the fixture, so replacing the fixture
    // file means updating this literal.
    EXPECT_TRUE(assinado.contains("<Reference URI=\"#NFe35240112345678000195550010000000011000000017\">"));
    EXPECT_TRUE(assinado.contains("rsa-sha1"));
    EXPECT_TRUE(assinado.endsWith("</Signature></NFe>"));  // last child of docElement
    // The certificate in the document must equal the base64 held by Crypt() character for
    // character, which also rules out line wrapping inside X509Certificate.
    EXPECT_TRUE(assinado.contains(
        "<X509Certificate>" + F.Crypt().DadosCertificado().DERBase64.toLatin1() + "</X509Certificate>"));
}

TEST_F(AssinaturaNFe, AssinadaValidaNoSchemaEASemAssinaturaNao)
{
    QString msg;
    // The schema requires a Signature, so the unsigned fixture fails for that one reason and the
    // message has to name it.
    EXPECT_FALSE(F.XmlSign().Validar(Nfe, kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith(" --> ")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("Signature")) << msg.toStdString();

    const QByteArray assinado = AssinarNFe(F, Nfe);
    EXPECT_TRUE(F.XmlSign().Validar(assinado, kSchemaNFe, msg)) << msg.toStdString();
    // msg still holds the text of the failed call above; success has to clear it, not just leave
    // it alone.
    EXPECT_TRUE(msg.isEmpty());
}

TEST_F(AssinaturaNFe, ReassinarSubstituiAAssinaturaAnterior)
{
    const QByteArray uma = AssinarNFe(F, Nfe);
    const QByteArray duas = AssinarNFe(F, uma);
    // The trailing space in the pattern keeps SignatureValue and SignatureMethod out of the count.
    EXPECT_EQ(duas.count("<Signature "), 1);
    EXPECT_EQ(duas, uma);  // PKCS#1 v1.5 is deterministic
    EXPECT_EQ(XmlSecVerifica(duas), 0);
}

TEST_F(AssinaturaNFe, VerificarAssinaturaAceitaEDetectaAlteracoes)
{
    const QByteArray assinado = AssinarNFe(F, Nfe);
    QString msg;
    EXPECT_TRUE(F.XmlSign().VerificarAssinatura(assinado, msg, "infNFe", "", "", "", "")) << msg.toStdString();
    EXPECT_FALSE(F.Crypt().CertificadoLido());  // the document's certificate is not kept

    QByteArray conteudo = assinado;
    // The edit leaves the Signature as it was, so the digest recomputed over infNFe no longer
    // equals DigestValue. That case has its own message, unlike the altered signature value below.
    conteudo.replace("<vNF>10.00</vNF>", "<vNF>90.00</vNF>");
    EXPECT_FALSE(F.XmlSign().VerificarAssinatura(conteudo, msg, "infNFe", "", "", "", ""));
    EXPECT_EQ(msg, "DigestValue não confere. Conteúdo de \"infNFe\" foi alterado");

    QByteArray valor = assinado;
    // "<SignatureValue>" is 16 characters long, so adding 20 lands on the fifth base64 character.
    const int p = valor.indexOf("<SignatureValue>") + 20;
    // Swapping between A and B always changes the character and keeps the text valid base64. The
    // content digest still matches, so the failure has to come from checking the signature value
    // itself, and it is reported with an empty message.
    valor[p] = valor[p] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(F.XmlSign().VerificarAssinatura(valor, msg, "infNFe", "", "", "", ""));
    EXPECT_TRUE(msg.isEmpty());
    EXPECT_FALSE(F.Crypt().CertificadoLido());

    // The configured certificate comes back with the next use of the key.
    EXPECT_EQ(AssinarNFe(F, Nfe), assinado);
}

// Signature wrapping: the signed element moved where the readers do not look, a forged one
// where they do. Each must fail, whatever the signature over the moved element says.
TEST_F(AssinaturaNFe, EnvolvimentosDaAssinaturaSaoRecusados)
{
    const QByteArray assinado = AssinarNFe(F, Nfe);
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QByteArray abre = "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">";
    // Cuts from the first occurrence of the start text through the end of the first closing text
    // after it, both included. The results can be pasted as they are into the documents assembled
    // below.
    const auto trecho = [](const QByteArray &AXml, const QByteArray &AInicio, const QByteArray &AFim) {
        const int i = AXml.indexOf(AInicio);
        return AXml.mid(i, AXml.indexOf(AFim, i) + AFim.size() - i);
    };
    const QByteArray inf = trecho(assinado, "<infNFe", "</infNFe>");
    const QByteArray sig = trecho(assinado, "<Signature", "</Signature>");
    QByteArray forjada = inf;
    forjada.replace("<vNF>10.00</vNF>", "<vNF>90.00</vNF>");
    // Were the fixture to lose its vNF of 10.00, the replacement would do nothing and the forged
    // element would be identical to the signed one; this stops the test instead.
    ASSERT_NE(forjada, inf);
    QByteArray outroId = forjada;
    // With a different Id the forged element is no longer what the Reference points at, so the
    // signed original elsewhere is the only one that resolves.
    outroId.replace("Id=\"NFe3524", "Id=\"NFe9924");

    // A Signature whose digest is the forged element's, its SignedInfo no longer the signed one.
    QByteArray nfeForjada = Nfe;
    nfeForjada.replace("<vNF>10.00</vNF>", "<vNF>90.00</vNF>");
    // Signing the changed document is just a way to get the right DigestValue for the forged
    // element; the rest of that signature is thrown away.
    const QByteArray digestForjado = trecho(trecho(AssinarNFe(F, nfeForjada), "<Signature", "</Signature>"),
                                            "<DigestValue>", "</DigestValue>");
    QByteArray sigComDigestForjado = sig;
    // The digest now agrees with the forged element, but SignatureValue still belongs to the
    // original SignedInfo, so the two halves contradict each other.
    sigComDigestForjado.replace(trecho(sig, "<DigestValue>", "</DigestValue>"), digestForjado);
    QByteArray signedInfoOriginal = trecho(sig, "<SignedInfo", "</SignedInfo>");
    // Once lifted out of Signature, the element would inherit the NFe namespace from its new
    // parent. Writing the xmldsig namespace on it keeps it a genuine SignedInfo.
    signedInfoOriginal.replace("<SignedInfo", "<SignedInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\"");
    QByteArray sigComObjeto = sig;
    // Hides the original infNFe in an Object within the Signature, so the signed Id still exists
    // in the document while the forged element holds the usual place.
    sigComObjeto.replace("</Signature>", "<Object>" + inf + "</Object></Signature>");

    // Order matters here: the check for the DOCTYPE message below picks its entry by index 7. Add
    // new cases at the end, or adjust that index.
    const struct {
        const char *nome;
        QByteArray xml;
    } casos[] = {
        {"original_num_envoltorio_antes_da_forjada", decl + abre + "<x>" + inf + "</x>" + forjada + sig + "</NFe>"},
        {"original_dentro_da_assinatura", decl + abre + forjada + sigComObjeto + "</NFe>"},
        {"forjada_com_outro_id", decl + abre + "<x>" + inf + "</x>" + outroId + sig + "</NFe>"},
        {"nfeproc_com_o_original_escondido",
         decl + "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><x>" + abre + inf + sig +
             "</NFe></x>" + abre + forjada + sig + "</NFe></nfeProc>"},
        {"signedinfo_de_fora_da_assinatura", decl + abre + signedInfoOriginal + forjada + sigComDigestForjado + "</NFe>"},
        {"id_repetido", decl + abre + inf + sig + "<x>" + inf + "</x></NFe>"},
        {"assinatura_fora_do_lugar", decl + abre + inf + "<x>" + sig + "</x></NFe>"},
        {"doctype", decl + "<!DOCTYPE NFe [<!ENTITY e \"x\">]>" + abre + inf + sig + "</NFe>"},
        // The signed element and its signature in a wrapper ahead of the NFe a reader takes.
        {"nfeproc_com_envoltorio_antes_da_nfe",
         decl + "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><x>" + inf + sig + "</x>" +
             abre + outroId + "</NFe></nfeProc>"},
        {"caminho_com_envoltorio_antes_da_nfe",
         decl + "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><x>" + inf + sig + "</x>" + outroId + "</NFe>"},
    };
    QString msg;
    // The untouched document must pass first; otherwise the refusals in the loop could come from a
    // broken setup and not from the rearranged elements.
    ASSERT_TRUE(F.XmlSign().VerificarAssinatura(assinado, msg, "infNFe", "", "", "", "")) << msg.toStdString();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(F.XmlSign().VerificarAssinatura(c.xml, msg, "infNFe", "", "", "", ""));
    }
    // Repeats the doctype entry because the loop checks only the result, and this case also has a
    // fixed message.
    EXPECT_FALSE(F.XmlSign().VerificarAssinatura(casos[7].xml, msg, "infNFe", "", "", "", ""));
    EXPECT_EQ(msg, MensagemDoctypeRecusado());
    // By its path, too: the root and each step by name.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(F.XmlSign().VerificarAssinatura(c.xml, msg, "NFe/infNFe", "", "", "", ""));
    }
    EXPECT_TRUE(F.XmlSign().VerificarAssinatura(assinado, msg, "NFe/infNFe", "", "", "", "")) << msg.toStdString();
    // The same valid document is refused when the path starts at nfeProc, because its root is NFe:
    // each step has to match from the root down.
    EXPECT_FALSE(F.XmlSign().VerificarAssinatura(assinado, msg, "nfeProc/NFe/infNFe", "", "", "", ""));
}

TEST_F(AssinaturaNFe, VerificarSemAssinaturaOuXmlQuebrado)
{
    QString msg;
    // A document without a Signature is well formed but has nothing to verify, so its message
    // differs from that of the unclosed document below.
    EXPECT_FALSE(F.XmlSign().VerificarAssinatura(Nfe, msg, "infNFe", "", "", "", ""));
    EXPECT_EQ(msg, "Erro: Falha ao localizar o nó de Assinatura");
    EXPECT_FALSE(F.XmlSign().VerificarAssinatura("<NFe><infNFe>", msg, "infNFe", "", "", "", ""));
    EXPECT_TRUE(msg.startsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ")) << msg.toStdString();
}

TEST_F(AssinaturaNFe, Sha256EDocumentoSemIdAssinamODocumentoInteiro)
{
    // Selects SHA-256 through the facade before signing; the effect is seen in the rsa-sha256
    // algorithm name checked further down.
    F.FDgst = dgstSHA256;
    const QByteArray evento = "<evento xmlns=\"urn:teste\"><infEvento><x>1</x><vazio/></infEvento></evento>";
    const QByteArray assinado = F.XmlSign().Assinar(evento, "evento", "infEvento", "Outro", "urn:outro", "", "", "");
    EXPECT_FALSE(assinado.startsWith("<?xml"));  // no UTF-8 declaration came in, none goes out
    // infEvento carries no Id, so the reference is empty and covers the whole document.
    EXPECT_TRUE(assinado.contains("<Reference URI=\"\">"));
    // The input had the short form <vazio/>. The output writes start and end tags, the form
    // canonical XML also uses.
    EXPECT_TRUE(assinado.contains("<vazio></vazio>"));
    EXPECT_TRUE(assinado.contains("xmldsig-more#rsa-sha256"));
    QString msg;
    EXPECT_TRUE(F.XmlSign().VerificarAssinatura(assinado, msg, "infEvento", "", "", "", "")) << msg.toStdString();
}

TEST_F(AssinaturaNFe, ErrosDeAssinatura)
{
    // Turns the exception into its text so that each case is one comparison. If nothing is thrown
    // the result is an empty string, which fails all three expectations below.
    const auto mensagem = [&](const QByteArray &AXml, const QString &ADoc, const QString &AInf) {
        try {
            F.XmlSign().Assinar(AXml, ADoc, AInf, "", "", "", "", "");
        } catch (const EDOZuDFeException &E) {
            return E.Message();
        }
        return QString();
    };
    EXPECT_TRUE(mensagem("<NFe><infNFe Id=\"1\">", "NFe", "infNFe").startsWith("Erro: Falha ao interpretar o XML"));
    EXPECT_EQ(mensagem("<NFe><infNFe Id=\"1\"/></NFe>", "NFe", "infCTe"), "Erro: Falha ao localizar o nó de Assinatura");
    // Here the element that should receive the signature is missing, while in the case above it is
    // the element to be signed; the two give different messages.
    EXPECT_EQ(mensagem("<NFe><infNFe/></NFe>", "CTe", "infNFe"), "Nenhum elemento encontrado");
}

TEST(ValidarSchema, SchemaInvalidoOuDocumentoQuebrado)
{
    TFachadaTeste f;
    QTemporaryDir dir;
    const QString naoSchema = dir.filePath("nao-schema.xsd");
    QFile arq(naoSchema);
    arq.open(QIODevice::WriteOnly);
    // Well-formed XML that isn't a schema, so the failure arises when the schema is compiled and
    // not when the file is parsed.
    arq.write("<a>nao sou schema</a>");
    arq.close();
    QString msg;
    EXPECT_FALSE(f.XmlSign().Validar("<a/>", naoSchema, msg));
    EXPECT_TRUE(msg.startsWith("Erro: Schema inválido --> ")) << msg.toStdString();

    // The reverse of the case above: a good schema and an unclosed document, so the message has to
    // speak of the XML.
    EXPECT_FALSE(f.XmlSign().Validar("<a>", kSchemaNFe, msg));
    EXPECT_TRUE(msg.startsWith("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ")) << msg.toStdString();
}

TEST(ValidarSchema, ArquivoAlteradoNoDiscoERelido)
{
    TFachadaTeste f;
    QTemporaryDir dir;
    const QString xsd = dir.filePath("a.xsd");
    // Rewrites the same path with another type for element a. Going from int to string adds 3
    // characters and the trailing comment 13 more, so the file grows by 16 bytes and its size
    // always tells the two versions apart.
    const auto gravar = [&](const char *ATipo) {
        QFile arq(xsd);
        arq.open(QIODevice::WriteOnly | QIODevice::Truncate);
        arq.write(QByteArray("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"a\" type=\"xs:") +
                  ATipo + "\"/></xs:schema>" + (QByteArray(ATipo) == "int" ? "" : "<!-- novo -->"));
    };
    gravar("int");
    QString msg;
    EXPECT_TRUE(f.XmlSign().Validar("<a>12</a>", xsd, msg));
    // "x" is not an integer, so it is refused now and accepted after the rewrite. Only a fresh
    // read of the schema can change that answer.
    EXPECT_FALSE(f.XmlSign().Validar("<a>x</a>", xsd, msg));
    gravar("string");  // another size: the cached schema is stale
    EXPECT_TRUE(f.XmlSign().Validar("<a>x</a>", xsd, msg)) << msg.toStdString();
}

TEST(ValidarSchema, EntidadeExternaNaoELida)
{
    TFachadaTeste f;
    QTemporaryDir dir;
    const QString xsd = dir.filePath("a.xsd");
    QFile arq(xsd);
    arq.open(QIODevice::WriteOnly);
    // The element is typed as an integer so that text brought in by the entity would be invalid
    // and appear in the validation message.
    arq.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"a\" type=\"xs:int\"/></xs:schema>");
    arq.close();
    // Were the entity expanded, the message would quote the file.
    const QByteArray xml = "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>";
    QString msg;
    EXPECT_FALSE(f.XmlSign().Validar(xml, xsd, msg));
    EXPECT_FALSE(msg.contains("root:")) << msg.toStdString();
}

namespace {

// Canonical forms that are easy to get wrong: each document is signed and must pass
// xmlsec1's own canonicalisation, and fail it once a byte of signed text changes.
struct CasoCanonico {
    const char *nome;
    const char *corpo;  // inside <NFe>; carries the text MARCA somewhere in infNFe
    // Pasted straight after the last attribute of the NFe start tag, so a value that isn't empty
    // has to begin with a space.
    const char *raizExtra = "";
};

// In the first case canonical order puts plain attributes first and then sorts by namespace URI,
// not prefix or position: Id, z, b:y, a:x, c becomes Id, c, z, a:x, b:y. The others cover escaping
// and CDATA, namespaces redeclared or emptied, text outside ASCII, and an xml:lang on the root,
// which inclusive canonicalisation carries down to the signed element.
const CasoCanonico kCasosCanonicos[] = {
    {"AtributosOrdenadosPorNamespace",
     "<infNFe Id=\"NFe1\" z=\"1\" b:y=\"2\" a:x=\"3\" c=\"&quot;&lt;&amp;&#9;&#10;&#13;&gt;\">"
     "<a:p b:q=\"2\" a:q=\"1\" q=\"0\">MARCA</a:p></infNFe>",
     " xmlns:b=\"urn:b\" xmlns:a=\"urn:a\""},
    {"TextoEscapadoCDataInstrucaoEComentario",
     "<infNFe Id=\"NFe1\"><x>a &amp; b &lt; c &gt; d &#13; e \"f\"</x><![CDATA[<y>&MARCA]]>"
     "<?pi dados?><?vazio?><!-- fora da assinatura --></infNFe>"},
    {"RedeclaracoesENamespaceVazio",
     "<infNFe Id=\"NFe1\"><x xmlns=\"urn:outro\"><y xmlns=\"\"><z xmlns=\"http://www.portalfiscal.inf.br/nfe\">MARCA</z>"
     "</y></x><w xmlns:a=\"urn:a2\" a:k=\"1\"/><v xmlns:a=\"urn:a\" xmlns:b=\"urn:b\"/></infNFe>",
     " xmlns:a=\"urn:a\" xmlns:b=\"urn:b\""},
    {"TextoNaoAscii", "<infNFe Id=\"NFe1\"><xNome>Açúcar São João © MARCA</xNome></infNFe>"},
    {"AtributoXmlHerdadoDoAncestral", "<infNFe Id=\"NFe1\"><x>MARCA</x></infNFe>", " xml:lang=\"pt-BR\""},
};

// Each table entry runs as its own test with a new facade, so one failing case does not affect the
// others.
class AssinaturaCanonica : public testing::TestWithParam<CasoCanonico> {
protected:
    TFachadaTeste F{TCertificadoRSATeste::Padrao().Pfx, TCertificadoRSATeste::Padrao().Senha};
};

}  // namespace

TEST_P(AssinaturaCanonica, XmlSecAceitaERecusaAlteracao)
{
    const CasoCanonico &c = GetParam();
    const QByteArray xml = QByteArray("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"") + c.raizExtra + ">" + c.corpo +
                           "</NFe>";
    const QByteArray assinado = AssinarNFe(F, xml);
    EXPECT_EQ(XmlSecVerifica(assinado), 0) << assinado.toStdString();
    QString msg;
    // Checks the same bytes with the project's own verifier, so signer and verifier can't share a
    // canonicalisation mistake without xmlsec1 disagreeing.
    EXPECT_TRUE(F.XmlSign().VerificarAssinatura(assinado, msg, "infNFe", "", "", "", "")) << msg.toStdString();

    QByteArray alterado = assinado;
    const int p = alterado.indexOf("MARCA");
    ASSERT_GT(p, 0);
    // MARCA becomes NARCA, a change of one character in signed text that leaves the markup intact.
    alterado[p] = 'N';
    EXPECT_NE(XmlSecVerifica(alterado), 0);
}

// The case name becomes part of the test name, so it must be unique and use only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, AssinaturaCanonica, testing::ValuesIn(kCasosCanonicos),
                         [](const testing::TestParamInfo<CasoCanonico> &i) { return std::string(i.param.nome); });

// Without an Id the whole document is signed: checked by xmlsec1 for a document that
// is only its root and for one with a comment and a processing instruction around it.
TEST(AssinaturaDocumentoInteiro, XmlSecAceitaERecusaAlteracao)
{
    TFachadaTeste f{TCertificadoRSATeste::Padrao().Pfx, TCertificadoRSATeste::Padrao().Senha};
    const QByteArray corpo = "<evento xmlns=\"urn:teste\" xmlns:p=\"urn:p\" b=\"2\" a=\"&lt;1&gt;\">"
                             "<infEvento p:x=\"1\"><x>a &amp; MARCA</x><vazio/></infEvento></evento>";
    // The second document wraps the same root. With an empty reference, the processing instruction
    // before the root is part of what is signed, while comments are left out of the canonical
    // form.
    for (const QByteArray &xml : {corpo, QByteArray("<?pi antes?><!-- c -->") + corpo + "<!-- depois -->"}) {
        const QByteArray assinado = f.XmlSign().Assinar(xml, "evento", "infEvento", "", "", "", "", "");
        ASSERT_TRUE(assinado.contains("<Reference URI=\"\">")) << assinado.toStdString();
        EXPECT_EQ(XmlSecVerifica(assinado), 0) << assinado.toStdString();
        QByteArray alterado = assinado;
        alterado[alterado.indexOf("MARCA")] = 'N';
        EXPECT_NE(XmlSecVerifica(alterado), 0);
    }
}

// Line breaks leave the output whatever their form; breaks outside the signed element
// do not touch the signature.
TEST(AssinaturaQuebrasDeLinha, SaemDaSaidaSemInvalidarAAssinatura)
{
    TFachadaTeste f{TCertificadoRSATeste::Padrao().Pfx, TCertificadoRSATeste::Padrao().Senha};
    // Mixes CRLF, lone LF and lone CR, before, between and after the elements, so that handling
    // just one form would leave a stray character behind.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                           "\r\n\n<infNFe Id=\"NFe1\"><x>MARCA</x></infNFe>\r\r\n</NFe>\n";
    const QByteArray assinado = AssinarNFe(f, xml);
    EXPECT_FALSE(assinado.contains('\n'));
    EXPECT_FALSE(assinado.contains('\r'));
    EXPECT_TRUE(assinado.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=")) << assinado.toStdString();
    EXPECT_TRUE(assinado.contains("><infNFe Id=\"NFe1\"><x>MARCA</x></infNFe>")) << assinado.toStdString();
    EXPECT_EQ(XmlSecVerifica(assinado), 0) << assinado.toStdString();
}

// A break inside the signed element used to be digested and then stripped from the
// output, giving a signature that did not match its own document.
TEST(AssinaturaQuebrasDeLinha, QuebraDentroDoElementoAssinadoNaoInvalidaAAssinatura)
{
    TFachadaTeste f{TCertificadoRSATeste::Padrao().Pfx, TCertificadoRSATeste::Padrao().Senha};
    const QByteArray xml = "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\">"
                           "<infCpl>linha um\r\nlinha dois</infCpl></infNFe></NFe>";
    const QByteArray assinado = AssinarNFe(f, xml);
    // The break is removed without putting a space in its place, so the two words join. The
    // xmlsec1 check that follows passes only if the digest was taken over this joined text.
    EXPECT_TRUE(assinado.contains("<infCpl>linha umlinha dois</infCpl>")) << assinado.toStdString();
    EXPECT_EQ(XmlSecVerifica(assinado), 0) << assinado.toStdString();
}


// ---------------------------------------------------------------- signing without the tree

namespace {

// Declared as an array, not a pointer, because CasosSemArvore uses sizeof to cut the declaration
// off again.
const char kDecl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

struct CasoFormaSimples {
    const char *nome;
    const char *xml;
    // The result expected from TXmlDireto::Ler: true when the document can be read directly, false
    // when it has to go to the tree. A false entry may still be valid XML, such as <b/> or a
    // comment.
    bool simples;
};

// What libxml2 writes back unchanged is read directly; anything else goes to the tree.
const CasoFormaSimples kFormas[] = {
    {"NFeComumEscritaPeloGerador", "<NFe xmlns=\"urn:n\"><infNFe versao=\"4.00\" Id=\"NFe1\"><x>a &amp; b &lt; c &gt; d \"e\" 'f'\tg</x><v></v></infNFe></NFe>", true},
    {"TextoNaoAscii", "<a>Açúcar © ✓ 😀</a>", true},
    {"SemDeclaracao", "<a></a>", false},
    {"DeclaracaoComAspasSimples", "<?xml version='1.0' encoding='UTF-8'?><a></a>", false},
    {"ElementoVazioAbreviado", "<a><b/></a>", false},
    {"Comentario", "<a><!-- c --></a>", false},
    {"CData", "<a><![CDATA[x]]></a>", false},
    {"Instrucao", "<a><?pi x?></a>", false},
    {"Prefixo", "<a xmlns:p=\"urn:p\"><p:b></p:b></a>", false},
    {"NamespaceDepoisDeAtributo", "<a b=\"1\" xmlns=\"urn:a\"></a>", false},
    {"NamespaceVazio", "<a xmlns=\"\"></a>", false},
    {"AspasSimplesNoAtributo", "<a b='1'></a>", false},
    {"DoisBrancosNaTag", "<a  b=\"1\"></a>", false},
    {"BrancoAntesDoFecho", "<a b=\"1\" ></a>", false},
    {"TagsCruzadas", "<a><b></a></b>", false},
    {"TextoDepoisDaRaiz", "<a></a> ", false},
    {"AtributoRepetido", "<a b=\"1\" b=\"2\"></a>", false},
    {"ReferenciaNoAtributo", "<a b=\"&amp;\"></a>", false},
    {"AspasComoReferencia", "<a>&quot;</a>", false},
    {"ReferenciaNumerica", "<a>&#65;</a>", false},
    {"MaiorQueNoTexto", "<a>1 > 0</a>", false},
    {"CaractereDeControle", "<a>\x01</a>", false},
    {"Utf8Longo", "<a>\xC0\x80</a>", false},
    {"Utf8Surrogate", "<a>\xED\xA0\x80</a>", false},
    {"Utf8FFFE", "<a>\xEF\xBF\xBE</a>", false},
    {"Utf8Truncado", "<a>\xE2\x82</a>", false},
};

class FormaSimples : public testing::TestWithParam<CasoFormaSimples> {};

}  // namespace

// libxml2 refuses documents nested past 256 levels: so must the direct path, or a
// document the tree rejects would be signed.
TEST(FormaSimplesLimites, ProfundidadeAlemDoLimiteFicaParaAArvore)
{
    // Builds that many nested elements named a. The two depths, 150 and 300, stand on either side
    // of the 256 limit.
    const auto aninhado = [](int ANiveis) {
        return kDecl + QByteArray("<a>").repeated(ANiveis) + QByteArray("</a>").repeated(ANiveis);
    };
    TXmlDireto direto;
    EXPECT_TRUE(direto.Ler(aninhado(150)));
    EXPECT_FALSE(direto.Ler(aninhado(300)));
    TFachadaTeste f{TCertificadoRSATeste::Padrao().Pfx, TCertificadoRSATeste::Padrao().Senha};
    // The direct reader's refusal only hands the document to the tree; signing must then fail
    // there too, so no signature is produced.
    EXPECT_THROW(f.XmlSign().Assinar(aninhado(300), "a", "a", "", "", "", "", ""), EDOZuDFeException);
}

TEST_P(FormaSimples, LidaDiretoSoQuandoOLibXml2AReescreveIgual)
{
    const CasoFormaSimples &c = GetParam();
    // Adds the declaration except where the entry brings its own or is the one that tests its
    // absence. That entry is recognised by name, so renaming it would give it a declaration and it
    // would no longer test what it should.
    const QByteArray xml = QByteArray(c.xml).startsWith("<?") || QByteArray(c.nome) == "SemDeclaracao"
                               ? QByteArray(c.xml)
                               : kDecl + QByteArray(c.xml);
    TXmlDireto direto;
    EXPECT_EQ(direto.Ler(xml), c.simples);
}

INSTANTIATE_TEST_SUITE_P(Casos, FormaSimples, testing::ValuesIn(kFormas),
                         [](const testing::TestParamInfo<CasoFormaSimples> &i) { return std::string(i.param.nome); });

namespace {

// Names the elements passed to Assinar and the digest to use; entries that give no digest are
// signed with SHA-1. The document is a QByteArray because these are put together at run time.
struct CasoSemArvore {
    const char *nome;
    QByteArray xml;
    const char *docElement, *infElement;
    TSSLDgst dgst = dgstSHA1;
};

// Wraps a body in the declaration, an NFe root with its namespace, and infNFe with Id NFe1,
// written in the form the direct reader accepts.
QByteArray NFe(const QByteArray &ACorpo, const QByteArray &AInfNFe = "<infNFe versao=\"4.00\" Id=\"NFe1\">")
{
    return QByteArray(kDecl) + "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">" + AInfNFe + ACorpo +
           "</infNFe></NFe>";
}

std::vector<CasoSemArvore> CasosSemArvore()
{
    QByteArray nfe = Fixture("nfe-35-minima.xml");
    // These cases stress what the direct route must work out without a tree: attributes to be
    // sorted, as in z, b, a; namespace declarations that repeat the one in scope and vanish from
    // the canonical form; and a signature placed in an inner element. The entry without a
    // declaration drops the first 38 characters, sizeof kDecl less its terminating null.
    return {
        {"NFeDoGerador", nfe, "NFe", "infNFe"},
        {"NFeSha256", nfe, "NFe", "infNFe", dgstSHA256},
        {"AtributosForaDeOrdem", NFe("<x z=\"3\" b=\"ç'\" a=\"1\">MARCA</x>"), "NFe", "infNFe"},
        {"NamespaceRedundanteEOutro",
         NFe("<x xmlns=\"http://www.portalfiscal.inf.br/nfe\"><y xmlns=\"urn:outro\" b=\"1\" a=\"2\"><z xmlns=\"urn:outro\">M</z>"
             "<w xmlns=\"http://www.portalfiscal.inf.br/nfe\"></w></y></x>"),
         "NFe", "infNFe"},
        {"TextoEReferencias", NFe("<x>a &amp; b &lt; c &gt; d \"e\" 'f'\tg Açúcar 😀</x><vazio></vazio>"), "NFe",
         "infNFe"},
        {"SemDeclaracaoNaEntrada", NFe("<x>M</x>").mid(int(sizeof kDecl) - 1), "NFe", "infNFe"},
        {"DocumentoInteiroSemId",
         QByteArray(kDecl) + "<evento xmlns=\"urn:e\" versao=\"1\"><infEvento><x>M</x></infEvento></evento>", "evento",
         "infEvento"},
        {"AssinaturaEmElementoInterno",
         QByteArray(kDecl) + "<envEvento xmlns=\"urn:e\" versao=\"1\"><idLote>1</idLote><evento versao=\"1\">"
                             "<infEvento Id=\"ID1\"><x>M</x></infEvento></evento></envEvento>",
         "evento", "infEvento"},
        {"ApiceSemNamespace", QByteArray(kDecl) + "<doc><infDoc Id=\"D1\" b=\"1\"><i>1</i></infDoc></doc>", "doc",
         "infDoc"},
    };
}

}  // namespace

// The direct path must give the very bytes the tree gives, signature included
// (PKCS#1 v1.5 signatures are deterministic).
TEST(AssinaturaSemArvore, MesmosBytesQueAArvore)
{
    TFachadaTeste f{TCertificadoRSATeste::Padrao().Pfx, TCertificadoRSATeste::Padrao().Senha};
    for (const CasoSemArvore &c : CasosSemArvore()) {
        SCOPED_TRACE(c.nome);
        f.FDgst = c.dgst;
        QByteArray xml = c.xml;
        // Only this copy is adjusted, by dropping line breaks and adding a missing declaration,
        // since Ler refuses input without one. Assinar receives the document as it was.
        xml.replace("\n", "");
        TXmlDireto direto;
        EXPECT_TRUE(direto.Ler(xml.startsWith("<?") ? xml : kDecl + xml));  // really the direct path
        // The flag is switched between two otherwise identical calls, so any difference in the
        // bytes comes from the route taken. If Ler had refused the document, both calls could end
        // up in the tree and their equality would prove nothing.
        f.XmlSign().AssinarSemArvore = true;
        const QByteArray semArvore = f.XmlSign().Assinar(c.xml, c.docElement, c.infElement, "", "", "", "", "");
        f.XmlSign().AssinarSemArvore = false;
        const QByteArray comArvore = f.XmlSign().Assinar(c.xml, c.docElement, c.infElement, "", "", "", "", "");
        EXPECT_EQ(semArvore, comArvore);
        QString msg;
        // Equal bytes show only that the routes agree; verifying one result also shows that the
        // signature they agree on is valid.
        EXPECT_TRUE(f.XmlSign().VerificarAssinatura(semArvore, msg, c.infElement, "", "", "", "")) << msg.toStdString();
    }
    f.XmlSign().AssinarSemArvore = true;
}
