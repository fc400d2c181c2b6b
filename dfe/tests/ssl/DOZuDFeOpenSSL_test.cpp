/*
 * Checks the OpenSSL side of the SSL facade against a test RSA certificate and known vectors:
 * loading a PFX, digests and signatures, version numbers and certificate names, and the helpers
 * for signature XML, URIs, fiscal hashes and time zones. The certificate and hash tests build a
 * TFachadaTeste and work through its Crypt(), which loads from the source and password held by
 * that facade. Stream wraps input bytes for the hash calls, and MensagemDe turns an expected
 * failure into text that can be compared exactly. Tables of cases feed the parameterised tests,
 * one row per run.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>

#include "AssinaturaTeste.h"
#include "DOZuDFeUtil.h"
#include "EDOZuDFeException.h"
#include "dznAuxiliar.h"

namespace {

// Returns the buffer it was given, so that a call can sit inside an argument list; the caller
// keeps ownership. Use a new QBuffer for each call, because QBuffer ignores setData while it is
// open.
QBuffer *Stream(QBuffer &b, const QByteArray &ADados)
{
    b.setData(ADados);
    b.open(QIODevice::ReadOnly);
    return &b;
}

// An empty result means that nothing was raised, which is why tables can use "" for success. Other
// exception types are not caught here and fail the test through gtest.
QString MensagemDe(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const EDOZuDFeException &E) {
        return E.Message();
    }
    return QString();
}

}  // namespace

TEST(TDFeOpenSSL, CarregaA1ModernoELegadoComOsDadosDoTitular)
{
    const auto &c = TCertificadoRSATeste::Padrao();
    // Both PFX encodings must yield the same holder data, so one set of expectations serves the
    // two passes.
    for (const QByteArray &pfx : {c.Pfx, c.PfxLegado}) {
        TFachadaTeste f(pfx, c.Senha);
        f.Crypt().CarregarCertificado();
        EXPECT_TRUE(f.Crypt().CertificadoLido());
        const TDadosCertificado &d = f.Crypt().DadosCertificado();
        EXPECT_EQ(d.RazaoSocial(), "EMPRESA TESTE LTDA");
        EXPECT_EQ(d.CNPJ, "12345678000195");
        EXPECT_EQ(d.Certificadora(), "Zelnar AC Teste");
        EXPECT_EQ(d.NumeroSerie, "02");
        EXPECT_EQ(d.Tipo, tpcA1);
        // 40 characters are the 20 bytes of a SHA-1 digest written in hex.
        EXPECT_EQ(d.ThumbPrint.size(), 40);
        EXPECT_GT(d.DataVenc, d.DataInicioValidade);
        EXPECT_FALSE(d.DERBase64.isEmpty());
    }
}

TEST(TDFeOpenSSL, SenhaErradaEFormatoInvalidoSaoDistinguiveis)
{
    const auto &c = TCertificadoRSATeste::Padrao();
    TFachadaTeste errada(c.Pfx, "errada");
    const QString msgSenha = MensagemDe([&] { errada.Crypt().CarregarCertificado(); });
    // The fixed Portuguese prefix is followed by the library's own error text, which is what tells
    // one cause from another.
    EXPECT_TRUE(msgSenha.startsWith("Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\nError: "))
        << msgSenha.toStdString();
    EXPECT_TRUE(msgSenha.contains("mac verify failure")) << msgSenha.toStdString();
    EXPECT_FALSE(errada.Crypt().CertificadoLido());

    // These bytes fail as a PFX structure, before there is any MAC to compare with the password.
    // The message therefore shares the first line with the wrong password case but must not
    // mention the MAC.
    TFachadaTeste lixo("isto nao e um pfx", c.Senha);
    const QString msgLixo = MensagemDe([&] { lixo.Crypt().CarregarCertificado(); });
    EXPECT_TRUE(msgLixo.startsWith("Erro ao ler informações do Certificado.")) << msgLixo.toStdString();
    EXPECT_FALSE(msgLixo.contains("mac verify failure"));
}

TEST(TDFeOpenSSL, SemOrigemOuArquivoAusente)
{
    TFachadaTeste f;
    EXPECT_EQ(MensagemDe([&] { f.Crypt().CarregarCertificado(); }),
              "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
    // The same facade is used again after the failed load: with no PFX bytes present, the load now
    // reaches the path and reports it in the message.
    f.FArquivoPFX = "/nao/existe.pfx";
    EXPECT_EQ(MensagemDe([&] { f.Crypt().CarregarCertificado(); }), "Arquivo: /nao/existe.pfx não encontrado");
}

TEST(TDFeOpenSSL, ArquivoPFXPassaParaDadosPFX)
{
    const auto &c = TCertificadoRSATeste::Padrao();
    const QString arq = QDir(c.Pasta()).filePath("empresa.pfx");
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.PfxLegado);
    // Closing flushes the bytes to disk before the facade reads the file.
    f.close();
    // The PFX bytes start out empty so that the path is the source in use.
    TFachadaTeste fachada(QByteArray(), c.Senha);
    fachada.FArquivoPFX = arq;
    EXPECT_EQ(fachada.Crypt().CertCNPJ(), "12345678000195");  // lazy load through a Cert reader
    // Loading moves the source: the file's bytes become DadosPFX and the path is cleared, so a
    // later load works from memory.
    EXPECT_EQ(fachada.DadosPFX(), c.PfxLegado);
    EXPECT_TRUE(fachada.ArquivoPFX().isEmpty());
}

// One digest algorithm and the expected digest of "abc" as uppercase hex.
struct CasoDigest {
    const char *nome;
    TSSLDgst digest;
    const char *hexDeAbc;
};
const CasoDigest kDigests[] = {
    {"md5", dgstMD5, "900150983CD24FB0D6963F7D28E17F72"},
    {"sha1", dgstSHA1, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
    {"sha256", dgstSHA256, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {"sha512", dgstSHA512,
     "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
};
class DigestOpenSSL : public testing::TestWithParam<CasoDigest> {};
TEST_P(DigestOpenSSL, ConfereComOVetorPadraoEValida)
{
    TFachadaTeste f;
    QBuffer b;
    const QByteArray h = f.Crypt().CalcHash(Stream(b, "abc"), GetParam().digest, false);
    // toHex writes lowercase while the table is uppercase, hence the conversion.
    EXPECT_EQ(h.toHex().toUpper(), QByteArray(GetParam().hexDeAbc));
    QBuffer b2;
    // The unsigned check accepts the digest anywhere inside the given hash.
    EXPECT_TRUE(f.Crypt().ValidarHash(Stream(b2, "abc"), GetParam().digest, "xx" + h + "yy", false));
    // One letter differs from "abc", so the digest computed earlier must no longer match.
    QBuffer b3;
    EXPECT_FALSE(f.Crypt().ValidarHash(Stream(b3, "abd"), GetParam().digest, h, false));
}
// The row's name becomes the suffix of the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Digests, DigestOpenSSL, testing::ValuesIn(kDigests),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TDFeOpenSSL, StreamMaiorQueUmBlocoDigeridoInteiro)
{
    TFachadaTeste f;
    // 100000 bytes make the stream long enough that a digest of just its first block would differ
    // from the one Qt computes over the whole array.
    const QByteArray dados(100000, 'x');
    QBuffer b;
    EXPECT_EQ(f.Crypt().CalcHash(Stream(b, dados), dgstSHA256, false),
              QCryptographicHash::hash(dados, QCryptographicHash::Sha256));
}

TEST(TDFeOpenSSL, AssinaturaValidaEUmByteAlteradoNao)
{
    const auto &c = TCertificadoRSATeste::Padrao();
    TFachadaTeste f(c.Pfx, c.Senha);
    const QByteArray dados = "<infNFe>conteudo</infNFe>";
    QBuffer b1, b2, b3;
    const QByteArray assinatura = f.Crypt().CalcHash(Stream(b1, dados), dgstSHA1, true);
    // An RSA signature is as long as the modulus: 256 bytes for a 2048-bit key.
    EXPECT_EQ(assinatura.size(), 256);
    EXPECT_TRUE(f.Crypt().ValidarHash(Stream(b2, dados), dgstSHA1, assinatura, true));
    QByteArray alterados = dados;
    // Index 3 is the "f" of "<infNFe>", so the text becomes "<inXNFe>". QByteArray detaches on
    // write, which leaves dados as it was signed.
    alterados[3] = 'X';
    EXPECT_FALSE(f.Crypt().ValidarHash(Stream(b3, alterados), dgstSHA1, assinatura, true));
}

TEST(TDFeOpenSSL, CertificadoPublicoSemChave)
{
    const auto &c = TCertificadoRSATeste::Padrao();
    TFachadaTeste f(c.Pfx, c.Senha);
    f.Crypt().CarregarCertificado();
    // Takes a copy of the encoded certificate before the next load replaces the data it came from.
    const QByteArray der = f.Crypt().DadosCertificado().DERBase64.toLatin1();
    EXPECT_TRUE(f.CarregarCertificadoPublico(der));
    EXPECT_EQ(f.Crypt().DadosCertificado().CNPJ, "12345678000195");
    // A certificate without its PFX brings no private key, and the key of the PFX loaded earlier
    // must not stay behind.
    EXPECT_EQ(f.Crypt().PrivKey(), nullptr);
    // Refused input is reported by the return value, not by an exception, and the certificate
    // loaded before it is dropped as well.
    EXPECT_FALSE(f.CarregarCertificadoPublico("bmFvIGUgY2VydGlmaWNhZG8="));
    EXPECT_EQ(f.Crypt().Cert(), nullptr);
}

// Links a packed version number with its text and with the verdict on that text, so the two
// functions are checked on the same value.
struct CasoVersao {
    const char *nome;
    unsigned long numero;
    const char *texto;
    bool antiga;
};
const CasoVersao kVersoes[] = {
    {"v3_0_0", 0x30000000UL, "03.00.00.000", false},
    {"v1_1_1q", 0x1010117FUL, "01.01.01.17F", false},
    {"v1_0_2", 0x1000200FUL, "01.00.02.00F", true},
};
class VersaoOpenSSL : public testing::TestWithParam<CasoVersao> {};
TEST_P(VersaoOpenSSL, NumeroParaTextoEComparacao)
{
    EXPECT_EQ(TDFeOpenSSL::VersaoDeNumero(GetParam().numero), GetParam().texto);
    EXPECT_EQ(TDFeOpenSSL::VersaoAntiga(GetParam().texto), GetParam().antiga);
}
INSTANTIATE_TEST_SUITE_P(Versoes, VersaoOpenSSL, testing::ValuesIn(kVersoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// A certificate subject with the name and document expected from it; cnpj also holds a CPF when
// that is what the subject carries.
struct CasoSubject {
    const char *nome;
    const char *subject;
    const char *razao;
    const char *cnpj;
};
// The name runs from "CN=" to a colon or comma, and up to 14 characters after the colon are tried
// as the document. In the "cpf" row that slice is "11144477735, O", which is no valid document; at
// the end of the text just the 11 digits remain and pass. A number with wrong check digits gives
// an empty document but keeps the name.
const CasoSubject kSubjects[] = {
    {"cnpj", "C=BR, O=ICP-Brasil, CN=LOJA X LTDA:12345678000195", "LOJA X LTDA", "12345678000195"},
    {"cpf", "CN=JOSE DA SILVA:11144477735, OU=RFB", "JOSE DA SILVA", ""},  // 14 chars taken: not a CPF any more
    {"cpf_no_fim", "C=BR, CN=JOSE DA SILVA:11144477735", "JOSE DA SILVA", "11144477735"},
    {"sem_cn", "C=BR, O=Empresa", "", ""},
    {"doc_invalido", "CN=LOJA:12345678000100", "LOJA", ""},
    {"sem_dois_pontos", "CN=LOJA Y, O=X", "LOJA Y", ""},
};
class SubjectCertificado : public testing::TestWithParam<CasoSubject> {};
TEST_P(SubjectCertificado, DerivaRazaoSocialECNPJ)
{
    TDadosCertificado d;
    d.SetSubjectName(GetParam().subject);
    EXPECT_EQ(d.RazaoSocial(), GetParam().razao);
    EXPECT_EQ(d.CNPJ, GetParam().cnpj);
}
INSTANTIATE_TEST_SUITE_P(Subjects, SubjectCertificado, testing::ValuesIn(kSubjects),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TDadosCertificado, ClearMantemThumbPrintEInicioDeValidade)
{
    TDadosCertificado d;
    d.ThumbPrint = "AB";
    d.DataInicioValidade = 45000;
    // The issuer's short name is derived from the CN as soon as the issuer is set; the second
    // issuer has no "RFB", so its CN is kept up to the comma.
    d.SetIssuerName("CN=AC Certisign RFB G5, O=ICP-Brasil");
    EXPECT_EQ(d.Certificadora(), "AC Certisign");  // ends before "RFB", trimmed
    d.SetIssuerName("CN=AC SOLUTI Multipla v5, O=ICP-Brasil");
    EXPECT_EQ(d.Certificadora(), "AC SOLUTI Multipla v5");
    d.Tipo = tpcA1;
    d.Clear();
    // Clear is partial: the thumbprint and the start of validity survive it, so neither can be
    // used as a sign that a certificate is loaded.
    EXPECT_EQ(d.ThumbPrint, "AB");
    EXPECT_EQ(d.DataInicioValidade, 45000);
    EXPECT_TRUE(d.Certificadora().isEmpty());
    EXPECT_EQ(d.Tipo, tpcDesconhecido);
}

TEST(TDFeSSLClassesBase, RecusamComONomeDaClasse)
{
    TFachadaTeste f;
    // The base classes are created directly to reach the defaults that a concrete library class
    // would override.
    TDFeSSLCryptClass crypt(&f);
    TDFeSSLXmlSignClass sign(&f);
    QBuffer b;
    QString msg;
    EXPECT_EQ(MensagemDe([&] { crypt.CalcHash(&b, dgstSHA1, false); }), "\"CalcHash\" não suportado em: TDFeSSLCryptClass");
    // The bytes are set inside the action so that the base load picks the DadosPFX branch; its
    // refusal then names that inner step and not CarregarCertificado.
    EXPECT_EQ(MensagemDe([&] { f.FDadosPFX = "x"; crypt.CarregarCertificado(); }),
              "\"CarregarCertificadoDeDadosPFX\" não implementado em: TDFeSSLCryptClass");
    EXPECT_FALSE(crypt.CertificadoLido());
    EXPECT_EQ(MensagemDe([&] { sign.Assinar("<a/>", "", "", "", "", "", "", ""); }),
              "TDFeSSLXmlSignClass.Assinar, não implementado");
    EXPECT_EQ(MensagemDe([&] { sign.VerificarAssinatura("<a/>", msg, "", "", "", "", ""); }),
              "\"ValidarAssinatura\" não suportado em: TDFeSSLXmlSignClass");
}

// ---- shared helpers of the document layers

TEST(MontarElementoSignature, SemIdSemX509)
{
    // Without an id the Reference URI is empty, which in XML-DSig refers to the whole document.
    // The digest, signature and key elements come out empty, as a template for the signer to fill.
    // The text is compared in full, since element order and spacing are part of the result.
    EXPECT_EQ(MontarElementoSignature("", false, "", dgstSHA1, "", cmC14N_1_0),
              "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
              "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
              "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
              "<Reference URI=\"\"><Transforms>"
              "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
              "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
              "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
              "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
              "<KeyInfo></KeyInfo></Signature>");
}

TEST(MontarElementoSignature, Sha256ExclusivoComAtributos)
{
    // The extra attributes carry their own leading space because they are inserted straight into
    // the tags.
    const QString s = MontarElementoSignature("ID1", true, " Id=\"S1\"", dgstSHA256, " Id=\"V1\"", cmC14N_EXCLUSIVE);
    EXPECT_TRUE(s.startsWith("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"S1\">"));
    EXPECT_TRUE(s.contains("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"));
    EXPECT_TRUE(s.contains("http://www.w3.org/2001/04/xmlenc#sha256"));
    // The chosen canonicalization appears twice: as CanonicalizationMethod and as the second
    // Transform.
    EXPECT_EQ(s.count("http://www.w3.org/2001/10/xml-exc-c14n#"), 2);
    EXPECT_TRUE(s.contains("<Reference URI=\"#ID1\">"));
    EXPECT_TRUE(s.contains("<SignatureValue Id=\"V1\"></SignatureValue>"));
    EXPECT_TRUE(s.endsWith("<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"));
}

// An empty elemento searches from the start of the text, and an empty attr means "Id". Rows that
// expect an exception have erro filled and uri empty.
struct CasoURI {
    const char *nome;
    const char *xml;
    const char *elemento;
    const char *attr;
    const char *uri;
    const char *erro;
};
// The search begins at the element but may find the attribute further on: for "NFe" the Id comes
// from the infNFe inside it. A missing element or attribute gives an empty URI, while an attribute
// with a missing quote raises.
const CasoURI kURIs[] = {
    {"id_do_elemento", "<NFe><infNFe versao=\"4.00\" Id=\"NFe123\">", "NFe", "", "NFe123", ""},
    {"attr_proprio", "<evento><infEvento ID=\"E1\">", "infEvento", "ID", "E1", ""},
    {"elemento_ausente", "<NFe Id=\"X\">", "CTe", "", "", ""},
    {"sem_atributo", "<NFe><infNFe versao=\"4.00\">", "NFe", "", "", ""},
    {"sem_aspas_final", "<NFe Id=\"abc", "NFe", "", "", "Não encontrei inicio do URI: aspas final"},
    {"sem_aspas", "<NFe Id=abc>", "", "", "", "Não encontrei inicio do URI: aspas inicial"},
};
class ExtrairURI : public testing::TestWithParam<CasoURI> {};
TEST_P(ExtrairURI, ValorOuErro)
{
    const auto &p = GetParam();
    // Stays empty when the call raises, because the assignment is then never reached.
    QString uri;
    const QString erro = MensagemDe([&] { uri = ExtrairURIDoElemento(p.xml, p.elemento, p.attr); });
    EXPECT_EQ(erro, p.erro);
    EXPECT_EQ(uri, p.uri);
}
INSTANTIATE_TEST_SUITE_P(Casos, ExtrairURI, testing::ValuesIn(kURIs),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ExtrairElementoComNamespace, MantemOuAcrescentaADeclaracao)
{
    const QString decl = "<?xml version=\"1.0\"?>";
    // An xmlns already on the element wins over the one passed in, and the XML declaration is
    // carried along.
    EXPECT_EQ(ExtrairElementoComNamespace(decl + "<a><NFe xmlns=\"urn:x\"><b/></NFe></a>", "NFe", "urn:y"),
              decl + "<NFe xmlns=\"urn:x\"><b/></NFe>");
    // The element is found whatever its case and rewritten under the requested name; its opening
    // tag, versao included, is replaced by one with the given namespace.
    EXPECT_EQ(ExtrairElementoComNamespace("<a><nfe versao=\"4\"><b/></nfe></a>", "NFe", "urn:y"),
              "<NFe xmlns=\"urn:y\"><b/></NFe>");
    // "NFeX" merely begins with the wanted name and must not match.
    EXPECT_EQ(ExtrairElementoComNamespace("<a><NFeX><b/></NFeX></a>", "NFe", "urn:y"), "");
    EXPECT_TRUE(XmlContemAssinatura("<a><SIGNATURE/></a>"));
    EXPECT_FALSE(XmlContemAssinatura("<a/>"));
}

TEST(HashesFiscais, CSRTEComprovante)
{
    // Base64(SHA-1("abc")), the FIPS 180 vector.
    EXPECT_EQ(CalcularHashCSRT("a", "bc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
    QBuffer vazio;
    vazio.open(QIODevice::ReadOnly);
    EXPECT_EQ(MensagemDe([&] { CalcularHashComprovante(&vazio, "1"); }), "Dados não especificados");
    QBuffer img;
    img.setData("\x01\x02");  // Base64 "AQI="
    img.open(QIODevice::ReadOnly);
    img.seek(1);  // read from the start whatever the position
    // The key goes in front of the Base64 of the image, "K" + "AQI=", and the SHA-1 of that text
    // is again given in Base64.
    EXPECT_EQ(CalcularHashComprovante(&img, "K"),
              QString::fromLatin1(QCryptographicHash::hash("KAQI=", QCryptographicHash::Sha1).toBase64()));
}

TEST(HashesFiscais, MunicipioComUFInvalidaNaoBusca)
{
    // Starts with a value so that the empty result shows the call overwrote it.
    QString uf = "XX";
    EXPECT_EQ(NomeMunicipioPorCodigoIBGE(53001, uf), "");  // "00" is no state
    EXPECT_EQ(uf, "");
}

TEST(DataHoraNoFusoDaUF, SistemaEManual)
{
    const TDateTime agora = EncodeDateTime(2024, 5, 10, 12, 0, 0, 0);
    TTimeZoneConf conf;
    EXPECT_EQ(DataHoraNoFusoDaUF("SP", conf, agora), agora);
    conf.SetModoDeteccao(tzManual);
    conf.SetTimeZoneStr("-03:00");
    // Rebuilds the expected value without relying on the zone of the machine. The UTC digits are
    // relabelled as local time, so that the conversion does not shift them again, and 3 hours
    // (0.125 day) are taken off. On a machine at UTC, 12:00 becomes 09:00; at UTC-3 it is 15:00
    // UTC and returns to 12:00.
    const QDateTime utc = DateTimeToQDateTime(agora).toUTC();
    const TDateTime esperado =
        QDateTimeToDateTime(QDateTime(utc.date(), utc.time(), Qt::LocalTime)) - 3.0 / 24;
    // The tolerance of 1e-8 day is just under one millisecond and absorbs floating-point rounding.
    EXPECT_NEAR(DataHoraNoFusoDaUF("SP", conf, agora), esperado, 1e-8);
}
