/*
 * Tests the TDFeSSL facade as its callers use it: choosing the library classes, the certificate
 * sources and password, the company check, signing and validation, hashes and HMAC, and sending.
 * The crypto and XML tests run the real classes with a test certificate or known vectors. The
 * sending tests replace the HTTP class through the CriarHttpClass hook, so no network is used:
 * each THttpDuplo writes to a shared TEstadoDuplo, from which the tests read how many exchanges
 * ran and how many overlapped. Those tests depend on real delays, in which the configured wait of
 * the double is set against the deadline of the facade. Expected failures are compared as text
 * through MensagemDe, which gives "<nada levantado>" when nothing was raised.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include "AssinaturaTeste.h"
#include "MensagemDe.h"
#include "DOZuDFeHttpOpenSSL.h"
#include "DOZuDFeSSL.h"
#include "EDOZuDFeException.h"

namespace {

// Returns an empty array if the file cannot be opened; the signing fixture checks for that before
// its tests run.
QByteArray FixtureNFe()
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/ssl/nfe-35-minima.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

const QString kSchemaNFe = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/nfe_v4.00.xsd");

// An HTTP class that records what the facade hands it and how many exchanges run at once.
struct TEstadoDuplo {
    // The counters are atomic because sends from several threads update them at once. EsperaMs,
    // Status and Resposta are plain fields, so set them before a send starts and leave them alone
    // while one is running.
    std::atomic<int> EmCurso{0};
    std::atomic<int> Maximo{0};
    std::atomic<int> Chamadas{0};
    int EsperaMs = 0;
    int Status = 200;
    QByteArray Resposta = "<ok/>";
    // Guards the three lists below while exchanges append to them.
    std::mutex Trava;
    QStringList Metodos;
    QStringList Headers;
    QStringList MimeTypes;
};

// Holds its own reference to the state, so an instance still running in a worker can go on
// counting whatever happens to the facade's member.
class THttpDuplo : public TDFeSSLHttpClass {
public:
    THttpDuplo(TDFeSSLContexto *ADFeSSL, std::shared_ptr<TEstadoDuplo> AEstado)
        : TDFeSSLHttpClass(ADFeSSL), FEstado(std::move(AEstado))
    {
    }
    // The new object takes the other context but keeps the same state, so exchanges made through a
    // copy count together with those of the original.
    std::unique_ptr<TDFeSSLHttpClass> CriarOutra(TDFeSSLContexto *ADFeSSL) const override
    {
        return std::make_unique<THttpDuplo>(ADFeSSL, FEstado);
    }
    void Execute() override
    {
        TDFeSSLHttpClass::Execute();
        // Counted before the wait, so that two overlapping exchanges both show up as running.
        const int agora = ++FEstado->EmCurso;
        int max = FEstado->Maximo;
        // Raises the recorded maximum without a lock. When another thread changes it first, the
        // failed exchange reloads max and the test is made again: with agora 2 and a stored 3, the
        // loop ends and 3 stays.
        while (agora > max && !FEstado->Maximo.compare_exchange_weak(max, agora)) {
        }
        ++FEstado->Chamadas;
        {
            // The lock covers just the appends and is released before the wait; held for longer,
            // it would serialise the exchanges itself and hide an overlap.
            std::lock_guard<std::mutex> t(FEstado->Trava);
            FEstado->Metodos << Method;
            FEstado->Headers << HeaderReq;
            FEstado->MimeTypes << MimeType;
        }
        // Keeps the exchange open so that other threads have time to collide with it, or a
        // deadline to pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(FEstado->EsperaMs));
        DataResp = FEstado->Resposta;
        FHTTPResultCode = FEstado->Status;
        --FEstado->EmCurso;
    }

private:
    std::shared_ptr<TEstadoDuplo> FEstado;
};

class TDFeSSLComDuplo : public TDFeSSL {
public:
    // Public and shared so that a test can take its own reference and read the counters after the
    // facade is destroyed.
    std::shared_ptr<TEstadoDuplo> Estado = std::make_shared<TEstadoDuplo>();

protected:
    std::unique_ptr<TDFeSSLHttpClass> CriarHttpClass(TSSLHttpLib AValue) override
    {
        // With no library selected the facade keeps its normal base class; any other value gets
        // the double, whichever library it names.
        if (AValue == httpNone)
            return TDFeSSL::CriarHttpClass(AValue);
        return std::make_unique<THttpDuplo>(this, Estado);
    }
};

// A facade with the RSA test certificate loaded from memory.
void ComCertificado(TDFeSSL &ASSL)
{
    // Just the source and the password are set here. The certificate itself is read by
    // CarregarCertificado or by the first operation that needs it.
    ASSL.SetSSLCryptLib(cryOpenSSL);
    ASSL.SetDadosPFX(TCertificadoRSATeste::Padrao().Pfx);
    ASSL.SetSenha(TCertificadoRSATeste::Padrao().Senha);
}

}  // namespace

// ---------------------------------------------------------------- class selection

TEST(DFeSSLSelecao, MesmoValorMantemObjetoECertificado)
{
    TDFeSSL ssl;
    ComCertificado(ssl);
    ssl.CarregarCertificado();
    TDFeSSLCryptClass *crypt = ssl.SSLCryptClass();
    // Setting the current value again must do nothing, because rebuilding the object would lose
    // the loaded certificate.
    ssl.SetSSLCryptLib(cryOpenSSL);
    EXPECT_EQ(ssl.SSLCryptClass(), crypt);
    EXPECT_TRUE(ssl.CertificadoLido());

    // Another value replaces the object, and the loaded certificate goes with it.
    ssl.SetSSLCryptLib(cryWinCrypt);
    EXPECT_NE(ssl.SSLCryptClass(), crypt);
    EXPECT_FALSE(ssl.CertificadoLido());
    // In this build the value cryWinCrypt is served by an OpenSSL class.
    EXPECT_EQ(ssl.SSLCryptClass()->ClassName(), "TDFeOpenSSLStore");
}

TEST(DFeSSLSelecao, WinINetParaWinHttpTrocaOObjetoMesmoSendoAMesmaClasse)
{
    TDFeSSL ssl;
    ssl.SetSSLHttpLib(httpWinINet);
    TDFeSSLHttpClass *http = ssl.SSLHttpClass();
    ssl.SetSSLHttpLib(httpWinINet);
    EXPECT_EQ(ssl.SSLHttpClass(), http);
    // The two values share one class, so the setter has to compare the selected value and not the
    // class to notice the change.
    ssl.SetSSLHttpLib(httpWinHttp);
    EXPECT_NE(ssl.SSLHttpClass(), http);
    EXPECT_EQ(ssl.SSLHttpClass()->ClassName(), "TDFeHttpOpenSSL");
    // The user agent shows that the new object was built for the WinHttp value. The cast relies on
    // the class name checked just above.
    EXPECT_EQ(static_cast<TDFeHttpOpenSSL *>(ssl.SSLHttpClass())->UserAgent(), "WinHTTP DOZu/1.0");
}

// One library value that must be refused. valor is an int so that a single table can hold both
// enums, and crypt tells which setter and cast apply.
struct CasoRecusado {
    const char *nome;
    bool crypt;
    int valor;
    const char *mensagem;
};

const CasoRecusado kRecusados[] = {
    {"capicom", true, cryCapicom, "Suporte a libCapicom foi desativado por compilação {$DEFINE DFE_SEM_CAPICOM}"},
    {"xmlsec", false, xsXmlSec,
     "Suporte a \"xsXmlSec\" foi desativado por compilação {$DEFINE DFE_SEM_OPENSSL} ou {$DEFINE DFE_SEM_XMLSEC}"},
    {"msxml", false, xsMsXml, "Suporte a \"xsMsXml\" foi desativado por compilação {$DEFINE DFE_SEM_MSXML}"},
    {"msxml_capicom", false, xsMsXmlCapicom,
     "Suporte a \"xsMsXmlCapicom\" disponível apenas em MSWINDOWS, e sem a diretiva de compilação "
     "{$DEFINE DFE_SEM_MSXML}"},
};

class DFeSSLSelecaoRecusada : public testing::TestWithParam<CasoRecusado> {};

TEST_P(DFeSSLSelecaoRecusada, LevantaEMantemObjetoEValorAnteriores)
{
    const CasoRecusado &c = GetParam();
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    // These pointers are compared after the refused change, so the setter must raise before it
    // releases the current object or stores the new value.
    TDFeSSLCryptClass *crypt = ssl.SSLCryptClass();
    TDFeSSLXmlSignClass *xmlSign = ssl.SSLXmlSignClass();
    const QString msg = MensagemDe([&] {
        if (c.crypt)
            ssl.SetSSLCryptLib(TSSLCryptLib(c.valor));
        else
            ssl.SetSSLXmlSignLib(TSSLXmlSignLib(c.valor));
    });
    EXPECT_EQ(msg, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(ssl.SSLCryptClass(), crypt);
    EXPECT_EQ(ssl.SSLXmlSignClass(), xmlSign);
    EXPECT_EQ(ssl.SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(ssl.SSLXmlSignLib(), xsLibXml2);
}

INSTANTIATE_TEST_SUITE_P(Valores, DFeSSLSelecaoRecusada, testing::ValuesIn(kRecusados),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DFeSSLSelecao, ClearVoltaAosPadroesEAsClassesBase)
{
    TDFeSSL ssl;
    // Each setting is moved off its default first, since otherwise a Clear that did nothing would
    // pass as well.
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SetSSLHttpLib(httpOpenSSL);
    ssl.SetTimeOut(100);
    ssl.SetStoreName(QStringLiteral("Outro"));
    ssl.SetUseCertificateHTTP(false);
    ssl.Clear();
    EXPECT_EQ(ssl.SSLXmlSignLib(), xsNone);
    EXPECT_EQ(ssl.SSLXmlSignClass()->ClassName(), "TDFeSSLXmlSignClass");
    EXPECT_EQ(ssl.SSLHttpClass()->ClassName(), "TDFeSSLHttpClass");
    EXPECT_EQ(ssl.SSLType(), LT_TLSv1_2);
    EXPECT_EQ(ssl.SSLDgst(), dgstSHA1);
    EXPECT_EQ(ssl.StoreLocation(), slCurrentUser);
    EXPECT_EQ(ssl.StoreName(), "My");
    EXPECT_EQ(ssl.TimeOut(), 5000);
    EXPECT_TRUE(ssl.UseCertificateHTTP());
    // The value is the same as before Clear. Had Clear replaced the object without resetting the
    // stored value, the setter would take this for no change and leave the base class in place.
    ssl.SetSSLXmlSignLib(xsLibXml2);
    EXPECT_EQ(ssl.SSLXmlSignClass()->ClassName(), "TDFeSSLXmlSignLibXml2");
}

TEST(DFeSSLSelecao, ClassesBaseRecusamComONomeDaClasse)
{
    // No library is chosen, so the calls land in the base classes, whose messages carry the class
    // name.
    TDFeSSL ssl;
    EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(QByteArray("abc"), dgstSHA1); }),
              "\"CalcHash\" não suportado em: TDFeSSLCryptClass");
    EXPECT_EQ(MensagemDe([&] { ssl.Assinar("<a/>", "", "a"); }), "TDFeSSLXmlSignClass.Assinar, não implementado");
    EXPECT_EQ(MensagemDe([&] { ssl.SelecionarCertificado(); }),
              "\"SelecionarCertificado\" não suportado em: TDFeSSLCryptClass");
}

// ---------------------------------------------------------------- certificate sources and password

TEST(DFeSSLFontes, CadaFonteEsvaziaAsOutras)
{
    TDFeSSL ssl;
    ssl.SetURLPFX(QStringLiteral("https://exemplo/cert.pfx"));
    // The file is the one source that leaves the URL in place; the other setters used below are
    // expected to clear what was set before them.
    ssl.SetArquivoPFX(QStringLiteral("/tmp/copia.pfx"));
    EXPECT_EQ(ssl.URLPFX(), "https://exemplo/cert.pfx");  // the file is the download's local copy

    // Serial numbers are normalised when stored: the spaces go and the letters become uppercase,
    // so " 0a 1b 2c " turns into "0A1B2C".
    ssl.SetNumeroSerie(QStringLiteral(" 0a 1b 2c "));
    EXPECT_EQ(ssl.NumeroSerie(), "0A1B2C");
    EXPECT_TRUE(ssl.ArquivoPFX().isEmpty());
    EXPECT_TRUE(ssl.URLPFX().isEmpty());

    ssl.SetDadosPFX("pfx");
    EXPECT_TRUE(ssl.NumeroSerie().isEmpty());

    ssl.SetArquivoPFX(QString());  // an empty value is only stored
    EXPECT_EQ(ssl.DadosPFX(), "pfx");
}

TEST(DFeSSLFontes, CarregarDeArquivoPassaParaDadosPFX)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("a1.pfx"));
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TCertificadoRSATeste::Padrao().Pfx);
    // The data must be on disk before the facade opens the path.
    f.close();

    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetArquivoPFX(arq);
    ssl.SetSenha(TCertificadoRSATeste::Padrao().Senha);
    EXPECT_EQ(ssl.CertCNPJ(), "12345678000195");  // a Cert reader loads on demand
    EXPECT_TRUE(ssl.CertificadoLido());
    EXPECT_EQ(ssl.CertRazaoSocial(), "EMPRESA TESTE LTDA");
    // After the load the bytes live in memory and the path is empty, so the facade no longer
    // depends on the temporary file.
    EXPECT_EQ(ssl.DadosPFX(), TCertificadoRSATeste::Padrao().Pfx);
    EXPECT_TRUE(ssl.ArquivoPFX().isEmpty());
}

TEST(DFeSSLFontes, SemFonteOuArquivoAusente)
{
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }),
              "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
    // A path that is set but missing gets a message of its own, naming the file, and nothing
    // counts as loaded afterwards.
    ssl.SetArquivoPFX(QStringLiteral("/nao/existe.pfx"));
    EXPECT_EQ(MensagemDe([&] { ssl.CarregarCertificado(); }), "Arquivo: /nao/existe.pfx não encontrado");
    EXPECT_FALSE(ssl.CertificadoLido());
}

TEST(DFeSSLSenha, MesmoValorMantemOCertificadoOutroDescarrega)
{
    TDFeSSL ssl;
    ComCertificado(ssl);
    ssl.CarregarCertificado();
    EXPECT_EQ(ssl.Senha(), TCertificadoRSATeste::Padrao().Senha);
    // Assigning the same password again must not cost a reload.
    ssl.SetSenha(TCertificadoRSATeste::Padrao().Senha);
    EXPECT_TRUE(ssl.CertificadoLido());
    // A different password unloads the certificate at once, although it is not checked until the
    // next load.
    ssl.SetSenha("outra");
    EXPECT_FALSE(ssl.CertificadoLido());
    EXPECT_EQ(ssl.Senha(), "outra");
    // The wrong password fails the next load and leaves nothing loaded.
    EXPECT_NE(MensagemDe([&] { ssl.CarregarCertificado(); }), "<nada levantado>");
    EXPECT_FALSE(ssl.CertificadoLido());
}

TEST(DFeSSLSenha, EmbaralhamentoEhSeuProprioInversoENaoGuardaEmClaro)
{
    const QByteArray chave = "201502123";
    const QByteArray senha = "s3nh@ F0rte com acentuação";
    // Storing and reading back use the same function. The result must hold no zero byte, and a
    // byte left as it is still equals its key byte on the second pass, so it again stays and the
    // round trip holds.
    const QByteArray guardada = EmbaralharDFeSSL(senha, chave);
    EXPECT_NE(guardada, senha);
    EXPECT_FALSE(guardada.contains('\0'));  // a byte equal to its key byte stays as it is
    EXPECT_EQ(EmbaralharDFeSSL(guardada, chave), senha);
    EXPECT_EQ(EmbaralharDFeSSL(QByteArray(), chave), QByteArray());
    EXPECT_EQ(EmbaralharDFeSSL(senha, QByteArray()), senha);
}

// ---------------------------------------------------------------- company check

struct CasoCNPJ {
    const char *nome;
    const char *documento;
    const char *mensagem;  // empty: passes
};

// The certificate belongs to 12345678000195, and the first eight digits, 12345678, identify the
// company. The branch 12345678000276 shares them and passes, while 11222333000181 does not.
// Punctuation is ignored, an 11-digit CPF is not compared, and a CNPJ with wrong check digits is
// refused with a different message.
const CasoCNPJ kCasosCNPJ[] = {
    {"mesma_empresa", "12.345.678/0001-95", ""},
    {"filial_da_mesma_empresa", "12345678000276", ""},
    {"cpf_nao_confere", "12345678909", ""},
    {"outra_empresa", "11222333000181", "O CNPJ do Documento é diferente do CNPJ do Certificado Digital"},
    {"cnpj_invalido", "12345678000100", "Erro CNPJ Documento: "},
};

class DFeSSLValidarCNPJ : public testing::TestWithParam<CasoCNPJ> {};

TEST_P(DFeSSLValidarCNPJ, ConfereARaizDaEmpresa)
{
    TDFeSSL ssl;
    ComCertificado(ssl);
    const QString msg = MensagemDe([&] { ssl.ValidarCNPJCertificado(QString::fromUtf8(GetParam().documento)); });
    // The invalid CNPJ row gives just the start of its message, so a filled text is compared as a
    // prefix; an empty one means that nothing may be raised.
    const QString esperado = QString::fromUtf8(GetParam().mensagem);
    if (esperado.isEmpty())
        EXPECT_EQ(msg, "<nada levantado>");
    else
        EXPECT_TRUE(msg.startsWith(esperado) && msg.size() >= esperado.size()) << msg.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Documentos, DFeSSLValidarCNPJ, testing::ValuesIn(kCasosCNPJ),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- signing and validation

class DFeSSLAssinatura : public testing::Test {
protected:
    void SetUp() override
    {
        ComCertificado(Ssl);
        Ssl.SetSSLXmlSignLib(xsLibXml2);
        // Stops here when the fixture file could not be read, instead of letting the tests fail
        // later while signing an empty document.
        ASSERT_FALSE(Nfe.isEmpty());
    }
    TDFeSSL Ssl;
    QByteArray Nfe = FixtureNFe();
};

TEST_F(DFeSSLAssinatura, AssinadoValidaNoSchemaEVerificaAteUmByteMudar)
{
    // The second argument names the document element and the third the element that is signed.
    const QByteArray assinado = Ssl.Assinar(Nfe, "NFe", "infNFe");
    QString msg;
    EXPECT_TRUE(Ssl.Validar(assinado, kSchemaNFe, msg)) << msg.toStdString();
    EXPECT_TRUE(Ssl.VerificarAssinatura(assinado, msg, "infNFe")) << msg.toStdString();

    QByteArray alterado = assinado;
    alterado.replace("<vProd>10.00</vProd>", "<vProd>90.00</vProd>");
    // replace does nothing when the text is not found. Without this check a changed fixture would
    // send an unaltered document to the verification below.
    ASSERT_NE(alterado, assinado);
    // The price is part of the signed element, so its digest no longer matches. A failed
    // verification returns false and explains itself in msg; it does not raise.
    EXPECT_FALSE(Ssl.VerificarAssinatura(alterado, msg, "infNFe"));
    EXPECT_FALSE(msg.isEmpty());
}

TEST_F(DFeSSLAssinatura, DeclaracaoDoChamadorVoltaIgual)
{
    QByteArray xml = Nfe;
    // Skips the two characters of "?>", so that the whole declaration of the fixture is replaced.
    const int fim = xml.indexOf("?>") + 2;
    xml.replace(0, fim, "<?xml version='1.0' encoding='UTF-8'?>");
    const QByteArray assinado = Ssl.Assinar(xml, "NFe", "infNFe");
    // The single quotes matter here: libxml2 writes its declaration with double quotes, so this
    // form can only come back if the caller's own text is restored.
    EXPECT_TRUE(assinado.startsWith("<?xml version='1.0' encoding='UTF-8'?>")) << assinado.left(80).toStdString();
    // The restored declaration must take the place of the generated one and not be added to it.
    EXPECT_EQ(assinado.count("<?xml"), 1);
}

TEST_F(DFeSSLAssinatura, AntesDeAssinarQueMudaOTextoEhOResultado)
{
    int chamadas = 0;
    // The hook gets the XML by reference and runs before signing. If it changes the text, that
    // text is returned as the result and the normal signing is skipped.
    Ssl.AntesDeAssinar = [&](QByteArray &AXml, const QString &, const QString &AInf, const QString &, const QString &,
                             const QString &) {
        ++chamadas;
        EXPECT_EQ(AInf, "infNFe");
        if (AXml.contains("<cNF>00000001</cNF>"))
            AXml = "<assinado-pelo-gancho/>";
    };
    EXPECT_EQ(Ssl.Assinar(Nfe, "NFe", "infNFe"), "<assinado-pelo-gancho/>");

    // The other number does not meet the hook's condition, so the hook runs but leaves the text
    // alone.
    QByteArray outra = Nfe;
    outra.replace("<cNF>00000001</cNF>", "<cNF>00000002</cNF>");
    EXPECT_TRUE(Ssl.Assinar(outra, "NFe", "infNFe").contains("<SignatureValue>"));  // unchanged: normal signing
    EXPECT_EQ(chamadas, 2);
}

TEST(DFeSSLValidar, SchemaAusenteOuNaoInformado)
{
    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(xsLibXml2);
    QString msg;
    // An empty path and a path to a missing file are caller errors and raise; a false result with
    // msg is kept for documents that fail the schema.
    EXPECT_EQ(MensagemDe([&] { ssl.Validar("<a/>", QString(), msg); }), "Arquivo de Schema não especificado");
    EXPECT_EQ(MensagemDe([&] { ssl.Validar("<a/>", QStringLiteral("/nao/ha.xsd"), msg); }),
              "Arquivo \r\n/nao/ha.xsd\r\nNão encontrado");
}

// ---------------------------------------------------------------- hashes

struct CasoHash {
    // One digest of "abc" in one output encoding; the two SHA-1 rows are the same 20 bytes written
    // as hex and as Base64.
    const char *nome;
    TSSLDgst digest;
    TSSLHashOutput saida;
    const char *esperado;
};

const CasoHash kCasosHash[] = {
    {"sha1_hexa", dgstSHA1, outHexa, "A9993E364706816ABA3E25717850C26C9CD0D89D"},
    {"sha1_base64", dgstSHA1, outBase64, "qZk+NkcGgWq6PiVxeFDCbJzQ2J0="},
    {"sha256_hexa", dgstSHA256, outHexa, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
    {"md5_hexa", dgstMD5, outHexa, "900150983CD24FB0D6963F7D28E17F72"},
};

class DFeSSLCalcHash : public testing::TestWithParam<CasoHash> {};

TEST_P(DFeSSLCalcHash, VetoresConhecidos)
{
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    const CasoHash &c = GetParam();
    EXPECT_EQ(ssl.CalcHash(QByteArray("abc"), c.digest, c.saida), QByteArray(c.esperado));
    // The check takes the raw digest whatever encoding the row asks for, which is why it is
    // calculated again with outBinary.
    EXPECT_TRUE(ssl.ValidarHash(QByteArray("abc"), c.digest,
                                ssl.CalcHash(QByteArray("abc"), c.digest, outBinary)));
}

INSTANTIATE_TEST_SUITE_P(Digests, DFeSSLCalcHash, testing::ValuesIn(kCasosHash),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DFeSSLCalcHashFormas, ListaEArquivoDaoOsMesmosBytesQueOTexto)
{
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    const QByteArray texto = "linha 1\r\nlinha 2\r\n";
    // Each item of the list is hashed with CR LF after it, the last one included, so the two items
    // give exactly the bytes of texto.
    EXPECT_EQ(ssl.CalcHash(QStringList{"linha 1", "linha 2"}, dgstSHA256),
              ssl.CalcHash(texto, dgstSHA256));
    QTemporaryDir dir;
    QFile f(dir.filePath("x.txt"));
    // Opened without the Text flag, so the line ends are written byte for byte on any platform.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
    f.close();
    EXPECT_EQ(ssl.CalcHashArquivo(f.fileName(), dgstSHA256), ssl.CalcHash(texto, dgstSHA256));
}

TEST(DFeSSLCalcHashFormas, StreamEHashInvalidos)
{
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    QBuffer vazio;
    vazio.open(QIODevice::ReadOnly);
    // The cast picks the stream overload of CalcHash. A null stream and an empty one are told
    // apart by their messages.
    EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(static_cast<QIODevice *>(nullptr), dgstSHA1); }), "Stream inválido");
    EXPECT_EQ(MensagemDe([&] { ssl.CalcHash(&vazio, dgstSHA1); }), "Stream vazio");
    EXPECT_EQ(MensagemDe([&] { ssl.ValidarHash(&vazio, dgstSHA1, "x"); }), "Stream vazio");
    // An empty hash is an error of the caller and raises, while a hash that merely does not match
    // returns false.
    EXPECT_EQ(MensagemDe([&] { ssl.ValidarHash(QByteArray("abc"), dgstSHA1, QByteArray()); }), "Hash vazio");
}

TEST(DFeSSLCalcHashFormas, AssinadoComAChavePrivadaConfereComOCertificado)
{
    TDFeSSL ssl;
    ComCertificado(ssl);
    // The last argument switches from a plain digest to a signature made with the private key, and
    // ValidarHash must be called with the same flag to check it.
    const QByteArray assinatura = ssl.CalcHash(QByteArray("documento"), dgstSHA256, outBinary, true);
    EXPECT_EQ(assinatura.size(), 256);  // RSA-2048
    EXPECT_TRUE(ssl.ValidarHash(QByteArray("documento"), dgstSHA256, assinatura, true));
    EXPECT_FALSE(ssl.ValidarHash(QByteArray("documentO"), dgstSHA256, assinatura, true));
}

// One HMAC case; algoritmo is the Qt counterpart of digest and has to name the same hash.
struct CasoHMAC {
    const char *nome;
    TSSLDgst digest;
    QCryptographicHash::Algorithm algoritmo;
    int tamanhoChave;
};

// Around the block size: a key of B bytes is used as it is, one byte more is hashed first.
const CasoHMAC kCasosHMAC[] = {
    {"sha256_chave_64", dgstSHA256, QCryptographicHash::Sha256, 64},
    {"sha256_chave_65", dgstSHA256, QCryptographicHash::Sha256, 65},
    {"sha1_chave_curta", dgstSHA1, QCryptographicHash::Sha1, 20},
    {"sha512_chave_128", dgstSHA512, QCryptographicHash::Sha512, 128},
    {"sha512_chave_129", dgstSHA512, QCryptographicHash::Sha512, 129},
};

class DFeSSLCalcHMAC : public testing::TestWithParam<CasoHMAC> {};

TEST_P(DFeSSLCalcHMAC, ConfereComHMACDeReferencia)
{
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    const CasoHMAC &c = GetParam();
    QByteArray chave(c.tamanhoChave, Qt::Uninitialized);
    // Bytes that differ from one another reveal a key that was cut, shifted or padded wrongly,
    // which a constant key could hide. The values run 1, 8, 15 and so on, and wrap past 255: index
    // 36 gives 253 and index 37 gives 4.
    for (int i = 0; i < chave.size(); ++i)
        chave[i] = char(i * 7 + 1);
    const QByteArray msg = "mensagem do CSRT";
    // Qt's own HMAC is the reference, so the table needs no expected values.
    EXPECT_EQ(ssl.CalcHMAC(msg, chave, c.digest).toHex(),
              QMessageAuthenticationCode::hash(msg, chave, c.algoritmo).toHex());
}

INSTANTIATE_TEST_SUITE_P(Chaves, DFeSSLCalcHMAC, testing::ValuesIn(kCasosHMAC),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- Enviar and the send lock

class DFeSSLEnviar : public testing::Test {
protected:
    void SetUp() override
    {
        Ssl.SetSSLHttpLib(httpOpenSSL);
        // Sending is tested without a certificate; the test that needs one turns this on again.
        Ssl.SetUseCertificateHTTP(false);
    }
    TDFeSSLComDuplo Ssl;
    TEstadoDuplo &Estado() { return *Ssl.Estado; }
};

TEST_F(DFeSSLEnviar, DiretoDuasThreadsNuncaNoFioJuntas)
{
    // Long enough for the second thread to reach the exchange while the first is still in it, if
    // nothing held it back.
    Estado().EsperaMs = 80;
    auto enviar = [&] { Ssl.Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QStringLiteral("acao")); };
    std::thread t1(enviar), t2(enviar);
    t1.join();
    t2.join();
    EXPECT_EQ(Estado().Chamadas.load(), 2);
    // Two calls with a maximum of one show that the sends took turns on the facade's lock.
    EXPECT_EQ(Estado().Maximo.load(), 1);
}

TEST_F(DFeSSLEnviar, DiretoVazioEhGETComMimeTypePadrao)
{
    // With no content there is nothing to post, so the direct mode makes a GET.
    EXPECT_EQ(Ssl.Enviar(QByteArray(), QStringLiteral("https://sefaz/ws"), QString()), "<ok/>");
    EXPECT_EQ(Estado().Metodos, QStringList{"GET"});
    EXPECT_EQ(Estado().MimeTypes, QStringList{"application/soap+xml; charset=utf-8"});
}

TEST_F(DFeSSLEnviar, CertificadoNoHttpSemFonteNaoEnvia)
{
    Ssl.SetUseCertificateHTTP(true);
    // The certificate is loaded before the exchange, so a missing source surfaces as the loading
    // error and the HTTP class is never executed.
    EXPECT_EQ(MensagemDe([&] { Ssl.Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QString()); }),
              "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
    EXPECT_EQ(Estado().Chamadas.load(), 0);
}

// An HTTP status, whether Enviar is asked to check it, and whether the answer should then be
// returned.
struct CasoCodigo {
    const char *nome;
    int status;
    bool validar;
    bool aceito;
};

// The accepted range ends at 202, so 203 is the first value refused above it. With the check off,
// even a 500 returns its body to the caller.
const CasoCodigo kCasosCodigo[] = {
    {"c200", 200, true, true},   {"c201", 201, true, true},   {"c202", 202, true, true},
    {"c203", 203, true, false},  {"c500", 500, true, false},  {"c500_sem_validar", 500, false, true},
};

// Joins the sending fixture with the table, so each row gets a new facade and new counters.
class DFeSSLEnviarCodigos : public DFeSSLEnviar, public testing::WithParamInterface<CasoCodigo> {};

TEST_P(DFeSSLEnviarCodigos, AceitaSo200A202QuandoValida)
{
    Estado().Status = GetParam().status;
    Estado().Resposta = "<soap:Fault>rejeitado</soap:Fault>";
    const QString msg = MensagemDe([&] {
        // Compared inside the action because a refused status raises and leaves no return value to
        // look at.
        EXPECT_EQ(Ssl.Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QString(), QString(), QString(),
                             GetParam().validar),
                  Estado().Resposta);
    });
    if (GetParam().aceito) {
        EXPECT_EQ(msg, "<nada levantado>");
    } else {
        // The refusal carries the body of the answer, so a SOAP fault sent with an error status
        // still reaches the caller.
        EXPECT_EQ(msg, QStringLiteral("Erro Interno: 0\r\nErro HTTP: %1\r\nURL: https://sefaz/ws\r\n\r\n"
                                      "<soap:Fault>rejeitado</soap:Fault>")
                           .arg(GetParam().status));
    }
    // The status can be read from the facade after a refusal as well.
    EXPECT_EQ(Ssl.HTTPResultCode(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Status, DFeSSLEnviarCodigos, testing::ValuesIn(kCasosCodigo),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(DFeSSLEnviar, PorThreadDevolveARespostaELevaAAutorizacao)
{
    // In this mode a worker makes the exchange while the calling thread waits for it up to a
    // deadline.
    Ssl.SetTimeOutPorThread(true);
    Estado().EsperaMs = 60;  // the caller polls: the answer still arrives within the deadline
    EXPECT_EQ(Ssl.Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QString(), QString(),
                         QStringLiteral("Bearer abc")),
              "<ok/>");
    // The authorization argument is the header's value; its name is added on the way.
    EXPECT_TRUE(Estado().Headers.contains("Authorization: Bearer abc"));
    // The worker's result codes have to be copied back, because callers read them from the facade.
    EXPECT_EQ(Ssl.HTTPResultCode(), 200);
    EXPECT_EQ(Ssl.InternalErrorCode(), 0);
}

TEST_F(DFeSSLEnviar, PorThreadConteudoVazioEhInvalido)
{
    Ssl.SetTimeOutPorThread(true);
    // The worker refuses empty content, unlike the direct mode, where it means a GET.
    EXPECT_EQ(MensagemDe([&] { Ssl.Enviar(QByteArray(), QStringLiteral("https://sefaz/ws"), QString()); }),
              "TDFeSendThread, parâmetros inválidos");
}

TEST_F(DFeSSLEnviar, PorThreadFalhaDoTrabalhadorVemNaMensagem)
{
    Ssl.SetTimeOutPorThread(true);
    Estado().Status = 500;
    Estado().Resposta = "falhou";
    // An exception cannot leave the worker by itself, so its text is handed to the caller and
    // raised there behind a prefix.
    EXPECT_EQ(MensagemDe([&] { Ssl.Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QString()); }),
              "Erro na thread de envio: Erro Interno: 0\r\nErro HTTP: 500\r\nURL: https://sefaz/ws\r\n\r\nfalhou");
}

TEST_F(DFeSSLEnviar, PorThreadCorpoVazioEhTimeout)
{
    Ssl.SetTimeOutPorThread(true);
    // The exchange itself succeeds with status 200, but an empty body counts as no answer and ends
    // in the timeout message.
    Estado().Resposta.clear();
    EXPECT_EQ(MensagemDe([&] { Ssl.Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QString()); }),
              "Timeout - Não foi possível obter a resposta do servidor");
}

TEST_F(DFeSSLEnviar, PorThreadPrazoVencidoDaTimeoutEGuardaATravaAteOFim)
{
    Ssl.SetTimeOutPorThread(true);
    Ssl.SetTimeOut(1000);
    // 1500 ms against a deadline of 1000 ms leaves the worker about half a second of work after
    // the caller has given up.
    Estado().EsperaMs = 1500;  // the worker is on the wire when the deadline passes
    EXPECT_EQ(MensagemDe([&] { Ssl.Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QString()); }),
              "Timeout - Não foi possível obter a resposta do servidor");
    EXPECT_EQ(Ssl.InternalErrorCode(), 10060);

    // The abandoned worker still holds the lock: the next send waits for it.
    Ssl.SetTimeOutPorThread(false);
    EXPECT_EQ(Ssl.Enviar("<b/>", QStringLiteral("https://sefaz/ws"), QString()), "<ok/>");
    EXPECT_EQ(Estado().Chamadas.load(), 2);
    // Both exchanges ran, yet never together: without the held lock the second would have started
    // during the last part of the first.
    EXPECT_EQ(Estado().Maximo.load(), 1);
}

TEST_F(DFeSSLEnviar, TrabalhadorAbandonadoAntesDeEnviarNaoEnviaMais)
{
    auto ssl = std::make_unique<TDFeSSLComDuplo>();
    // A separate reference to the state, since the facade is destroyed before the last check.
    auto estado = ssl->Estado;
    ssl->SetSSLHttpLib(httpOpenSSL);
    ssl->SetUseCertificateHTTP(false);
    estado->EsperaMs = 400;
    std::thread direto([&] { ssl->Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QString()); });
    // Waits until the direct send is inside its exchange, and so holds the lock, before the second
    // send starts.
    while (estado->EmCurso.load() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    // Its worker waits for the lock, and the deadline (0 s) passes first.
    ssl->SetTimeOutPorThread(true);
    // The deadline is counted in whole seconds, so 999 ms becomes 0 while 1000 ms would be 1.
    ssl->SetTimeOut(999);
    EXPECT_THROW(ssl->Enviar("<b/>", QStringLiteral("https://sefaz/ws"), QString()), EDOZuDFeException);
    // The thread still uses the facade, so it must finish before the reset below.
    direto.join();
    ssl.reset();
    // By now the abandoned worker has had its chance at the lock. A count of one shows that it
    // gave up and did not send a request whose caller had already been told of a timeout.
    EXPECT_EQ(estado->Chamadas.load(), 1);
}

TEST_F(DFeSSLEnviar, FachadaDestruidaEsperaOTrabalhadorAbandonado)
{
    auto ssl = std::make_unique<TDFeSSLComDuplo>();
    auto estado = ssl->Estado;
    ssl->SetSSLHttpLib(httpOpenSSL);
    ssl->SetUseCertificateHTTP(false);
    ssl->SetTimeOutPorThread(true);
    ssl->SetTimeOut(1000);
    // About 300 ms of the exchange remain when the caller gets its timeout, so the reset below
    // meets a running worker.
    estado->EsperaMs = 1300;  // still running when the deadline passes
    EXPECT_THROW(ssl->Enviar("<a/>", QStringLiteral("https://sefaz/ws"), QString()), EDOZuDFeException);
    ssl.reset();  // must not free the lock or the settings under the running worker
    // Zero right after the reset shows that the destructor waited for the exchange to end; the
    // single call then confirms that it had really run.
    EXPECT_EQ(estado->EmCurso.load(), 0);
    EXPECT_EQ(estado->Chamadas.load(), 1);
}
