/*
 * Exercises certificate listing, loading, signing and TLS client authentication through the
 * TDFeSSL facade, with keys and certificates generated while the tests run. Each fixture extends
 * the one before it: StorePasta fills a temporary folder with PKCS#12 files, StoreToken adds a
 * SoftHSM module, and StoreTokenHTTPS adds a local HTTPS server and the settings for sending. The
 * certificates and the token are built on first use and shared by the whole process, while folder,
 * facade and server belong to a single test. The usual path sets a serial number and a password,
 * loads or sends, then checks which source supplied the key.
 */
#include <gtest/gtest.h>

#include "MensagemDe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <p11-kit/p11-kit.h>
#include <p11-kit/pkcs11.h>

#include "DOZuDFeOpenSSLStore.h"
#include "DOZuDFeSSL.h"
#include "EDOZuDFeException.h"
#include "FakeHttpServer.h"
#include "TestCertificates.h"

// The machine's certificate store on Linux: PKCS#12 files in a folder and the
// certificates of PKCS#11 tokens (a SoftHSM token made at test time).

namespace {

// When no module exists at this path, the token fixture reports it and the token tests are skipped
// instead of failing.
const char *kModuloSoftHSM = "/usr/lib/softhsm/libsofthsm2.so";
// One value serves as the PKCS#12 password and as the token's user PIN, so a single SetSenha opens
// both kinds of source.
const QByteArray kSenha = "1234";

// One RSA key and a certificate as ICP-Brasil issues them: CNPJ or CPF in the
// other-names of the subject alternative name.
struct TCertificadoICP {
    EVP_PKEY *Chave = nullptr;
    X509 *Cert = nullptr;

    // The certificate is signed with its own key although it names another issuer, so it does not
    // verify against any authority. That is enough for tests that read its fields and sign with
    // its key.
    TCertificadoICP(long ASerie, const char *ACN, const char *AOtherName)
    {
        Chave = EVP_RSA_gen(2048);
        Cert = X509_new();
        // The version field counts from zero, so 2 means X.509 v3, the version that allows the
        // extension added below.
        X509_set_version(Cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(Cert), ASerie);
        // Validity starts an hour in the past, so the certificate is already valid when the tests
        // use it, and runs for 30 days.
        X509_gmtime_adj(X509_getm_notBefore(Cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(Cert), 30L * 24 * 3600);
        X509_set_pubkey(Cert, Chave);
        X509_NAME *nome = X509_get_subject_name(Cert);
        X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("ICP-Brasil"), -1,
                                   -1, 0);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(ACN), -1, -1, 0);
        // Only the issuer's name exists, with no certificate behind it. The listing test expects
        // it shortened from "AC TESTE RFB v5" to "AC TESTE".
        X509_NAME *emissor = X509_NAME_new();
        X509_NAME_add_entry_by_txt(emissor, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char *>("AC TESTE RFB v5"), -1, -1, 0);
        X509_set_issuer_name(Cert, emissor);
        X509_NAME_free(emissor);
        X509V3_CTX ctx;
        X509V3_set_ctx(&ctx, Cert, Cert, nullptr, nullptr, 0);
        X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, AOtherName);
        // X509_add_ext stores a copy, so the extension created here still has to be freed.
        X509_add_ext(Cert, ext, -1);
        X509_EXTENSION_free(ext);
        // Signing comes last because the signature covers the fields set above; changing one
        // afterwards would invalidate it.
        X509_sign(Cert, Chave, EVP_sha256());
    }
    ~TCertificadoICP()
    {
        X509_free(Cert);
        EVP_PKEY_free(Chave);
    }

    // ALegado selects 3DES for the key and 40-bit RC2 for the certificate; otherwise both use
    // AES-256. OpenSSL 3 keeps RC2 in its legacy provider, so the legacy form also exercises
    // reading of old files. Encryption uses a random salt, so two calls with equal arguments give
    // different bytes.
    QByteArray Pkcs12(const QByteArray &ASenha, bool ALegado = false) const
    {
        const int nid = ALegado ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : NID_aes_256_cbc;
        PKCS12 *p = PKCS12_create(ASenha.constData(), "teste", Chave, Cert, nullptr, nid,
                                  ALegado ? NID_pbe_WithSHA1And40BitRC2_CBC : nid, 0, 0, 0);
        unsigned char *der = nullptr;
        const int n = i2d_PKCS12(p, &der);
        // i2d allocated the buffer because der was null. QByteArray copies it, so it can be freed
        // right after.
        QByteArray r(reinterpret_cast<const char *>(der), n);
        OPENSSL_free(der);
        PKCS12_free(p);
        return r;
    }
    QByteArray Der() const
    {
        unsigned char *der = nullptr;
        const int n = i2d_X509(Cert, &der);
        QByteArray r(reinterpret_cast<const char *>(der), n);
        OPENSSL_free(der);
        return r;
    }
};

// A: company certificate (CNPJ in 2.16.76.1.3.3); B: a person's (CPF at characters
// 9-19 of 2.16.76.1.3.1), in the legacy RC2/3DES format with an upper-case extension.
const TCertificadoICP &CertA()
{
    // The function-local static generates the key once, on first call, so every file written from
    // this certificate holds the same pair. The serial 0x0A0201 encodes as three bytes and is
    // expected back as "0A0201", leading zero included.
    static TCertificadoICP c(0x0A0201, "EMPRESA A LTDA", "otherName:2.16.76.1.3.3;OCTETSTRING:11222333000181");
    return c;
}
const TCertificadoICP &CertB()
{
    // The first eight characters, "01011980", fill the space before the CPF; characters 9-19 are
    // "12345678909", the value the listing test expects. The serial 0x0B must come back as "0B",
    // two digits.
    static TCertificadoICP c(0x0B, "FULANO DE TAL",
                             "otherName:2.16.76.1.3.1;OCTETSTRING:0101198012345678909000000000000000000000");
    return c;
}
const TCertificadoICP &CertToken()
{
    // The same key must reach both the token and the software signer that checks it, so it has to
    // be a single shared instance.
    static TCertificadoICP c(0x7A0B, "EMPRESA TOKEN SA", "otherName:2.16.76.1.3.3;OCTETSTRING:11444777000161");
    return c;
}

// An ASSERT here returns from this function only: the caller goes on with a fatal failure
// recorded. The file is closed when f goes out of scope, so its content is complete on return, and
// an existing file is replaced.
void Gravar(const QString &ACaminho, const QByteArray &ADados)
{
    QFile f(ACaminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ADados);
}

// A facade over the store with no token module unless a test adds one.
class StorePasta : public testing::Test {
protected:
    // Five files are written but only the first two should be listed. The prefixes a to e give
    // them a fixed name order, and the listing test relies on a-empresa coming first.
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        const QDir d(FPasta.path());
        Gravar(d.filePath("a-empresa.pfx"), CertA().Pkcs12(kSenha));
        Gravar(d.filePath("b-pessoa.P12"), CertB().Pkcs12(kSenha, true));
        // Same certificate as the first file, so the password alone keeps it out of the list.
        Gravar(d.filePath("c-outra-senha.pfx"), CertA().Pkcs12("outra"));
        Gravar(d.filePath("d-danificado.pfx"), QByteArray("não é um PKCS#12"));
        // A valid PKCS#12 with the right password, so the extension alone excludes it.
        Gravar(d.filePath("e-leia.txt"), CertA().Pkcs12(kSenha));
        // This selection provides the store; under cryOpenSSL the same store calls are expected to
        // fail with a "não suportado" message.
        FSSL.SetSSLCryptLib(cryWinCrypt);
        FSSL.SetPathCertificados(FPasta.path());
        // Nothing creates this file, so the folder is the only source and tokens on the
        // developer's machine do not alter the counts.
        FSSL.SetModulosPKCS11({FPasta.filePath("sem-modulo.so")});
        FSSL.SetSenha(kSenha);
    }

    // Declared before the facade, so it is destroyed after it: the folder is still there while the
    // facade shuts down.
    QTemporaryDir FPasta;
    TDFeSSL FSSL;
};

TEST_F(StorePasta, ListaOsArquivosQueASenhaAbreComOsDadosDoCertificado)
{
    FSSL.LerCertificadosStore();
    TListaCertificados &lista = FSSL.ListaCertificados();
    ASSERT_EQ(lista.Count(), 2);  // other password, damaged file and .txt are left out

    const TDadosCertificado *a = lista.GetObject(0);
    EXPECT_EQ(a->NumeroSerie, "0A0201");
    EXPECT_EQ(a->RazaoSocial(), "EMPRESA A LTDA");
    EXPECT_EQ(a->CNPJ, "11222333000181");
    EXPECT_EQ(a->Certificadora(), "AC TESTE");
    EXPECT_TRUE(a->SubjectName().contains("CN=EMPRESA A LTDA"));
    // Forty hexadecimal digits stand for 20 bytes, the length of a SHA-1 digest.
    EXPECT_EQ(a->ThumbPrint.size(), 40);
    EXPECT_LT(a->DataInicioValidade, a->DataVenc);
    // Listing alone does not settle the type; the loading tests see it become tpcA1 for a file and
    // tpcA3 for a token.
    EXPECT_EQ(a->Tipo, tpcDesconhecido);

    const TDadosCertificado *b = lista.GetObject(1);
    EXPECT_EQ(b->NumeroSerie, "0B");
    // For a person's certificate the CNPJ field carries the 11-digit CPF.
    EXPECT_EQ(b->CNPJ, "12345678909");
}

TEST_F(StorePasta, CarregaPeloNumeroDeSerieESignaComOArquivo)
{
    FSSL.SetNumeroSerie("0a 02 01");  // kept upper-case, without blanks
    FSSL.CarregarCertificado();
    EXPECT_EQ(FSSL.CertCNPJ(), "11222333000181");
    EXPECT_EQ(FSSL.CertTipo(), tpcA1);
    // The file is what TLS presents as the client certificate.
    QFile arquivo(FPasta.filePath("a-empresa.pfx"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Compared with the file on disk and not with a new Pkcs12 call, whose random salt would give
    // other bytes.
    EXPECT_EQ(FSSL.SSLCryptClass()->CertPFXData(), arquivo.readAll());
    // The serial number stays the source: the facade reloads from the store.
    EXPECT_EQ(FSSL.NumeroSerie(), "0A0201");
    EXPECT_TRUE(FSSL.DadosPFX().isEmpty());

    const QByteArray assinatura = FSSL.CalcHash(QByteArray("conteudo"), dgstSHA256, outBinary, true);
    // A 2048-bit RSA key gives signatures of 2048 / 8 = 256 bytes.
    EXPECT_EQ(assinatura.size(), 256);
    EXPECT_TRUE(FSSL.ValidarHash(QByteArray("conteudo"), dgstSHA256, assinatura, true));

    // A new serial followed by a load must replace the certificate already in use, without an
    // explicit unload.
    FSSL.SetNumeroSerie("0B");
    FSSL.CarregarCertificado();
    EXPECT_EQ(FSSL.CertRazaoSocial(), "FULANO DE TAL");
}

TEST_F(StorePasta, SerieAusenteOuSenhaErradaNaoEncontraECertificadoFicaDescarregado)
{
    FSSL.SetNumeroSerie("FFFF");
    EXPECT_EQ(MensagemDe([&] { FSSL.CarregarCertificado(); }), "Certificado Série: \"FFFF\", não encontrado!");
    EXPECT_FALSE(FSSL.CertificadoLido());

    FSSL.SetNumeroSerie("0A0201");
    // Files that the password cannot open do not enter the list, so a wrong password gives the
    // same message as an absent serial.
    FSSL.SetSenha("errada");
    EXPECT_EQ(MensagemDe([&] { FSSL.CarregarCertificado(); }), "Certificado Série: \"0A0201\", não encontrado!");
    EXPECT_TRUE(FSSL.SSLCryptClass()->CertPFXData().isEmpty());
}

TEST_F(StorePasta, OpenSSLSemStoreContinuaRecusandoNumeroDeSerie)
{
    FSSL.SetSSLCryptLib(cryOpenSSL);
    FSSL.SetNumeroSerie("0A0201");
    EXPECT_EQ(MensagemDe([&] { FSSL.CarregarCertificado(); }),
              "\"CarregarCertificadoDeNumeroSerie\" não suportado em: TDFeOpenSSL");
    EXPECT_EQ(MensagemDe([&] { FSSL.LerCertificadosStore(); }), "\"LerCertificadosStore\" não suportado em: TDFeOpenSSL");
}

TEST_F(StorePasta, SelecionarUsaAEscolhaDoOperadorOuNadaSemEla)
{
    // Without a handler there is nobody to choose: the result is empty and nothing gets loaded.
    EXPECT_EQ(FSSL.SelecionarCertificado(), "");
    EXPECT_FALSE(FSSL.CertificadoLido());

    QStringList vistos;
    // The handler receives a list already read from the store, as the test never calls
    // LerCertificadosStore itself. It answers with a serial, and "0b" must be normalised to "0B"
    // before the lookup.
    FSSL.OnSelecionarCertificado = [&](const TListaCertificados &ALista) {
        for (int i = 0; i < ALista.Count(); ++i)
            vistos << ALista.GetObject(i)->NumeroSerie;
        return QStringLiteral("0b");
    };
    EXPECT_EQ(FSSL.SelecionarCertificado(), "0B");
    EXPECT_EQ(vistos, QStringList({"0A0201", "0B"}));
    EXPECT_TRUE(FSSL.CertificadoLido());
    EXPECT_EQ(FSSL.CertCNPJ(), "12345678909");
}

TEST(StorePastaPadrao, UsuarioESistemaTemPastasProprias)
{
    const QString usuario = TDFeOpenSSLStore::PastaCertificadosPadrao(slCurrentUser);
    const QString sistema = TDFeOpenSSLStore::PastaCertificadosPadrao(slLocalMachine);
    // Only the ending is checked, since the leading part depends on the user and machine running
    // the test.
    EXPECT_TRUE(usuario.endsWith("Zelnar/certificados"));
    EXPECT_TRUE(sistema.endsWith("Zelnar/certificados"));
    EXPECT_NE(usuario, sistema);
}

// ---------------------------------------------------------------- PKCS#11 (SoftHSM)

// A SoftHSM token in a temporary folder holding CertToken's key and certificate and
// an RSA TLS client certificate of the test authority.
class TTokenSoftHSM {
public:
    // The first call builds the token and later calls reuse it, so a failed preparation is not
    // tried again within the process.
    static TTokenSoftHSM &Padrao()
    {
        static TTokenSoftHSM t;
        return t;
    }
    // Becomes true only when the token and all its objects were created; otherwise Erro carries
    // the text shown when a test is skipped.
    bool Pronto = false;
    QString Erro;

private:
    TTokenSoftHSM()
    {
        if (!QFile::exists(kModuloSoftHSM)) {
            Erro = QStringLiteral("SoftHSM não instalado");
            return;
        }
        const QDir d(FPasta.path());
        d.mkpath("tokens");
        const QString conf = d.filePath("softhsm2.conf");
        QFile f(conf);
        f.open(QIODevice::WriteOnly);
        f.write("directories.tokendir = " + d.filePath("tokens").toUtf8() +
                "\nobjectstore.backend = file\nlog.level = ERROR\n");
        f.close();
        // Must be set before the module is initialised, because SoftHSM reads its configuration at
        // that moment. It stays set for the process, so the facade under test later finds this
        // same token.
        qputenv("SOFTHSM2_CONF", conf.toUtf8());
        CK_FUNCTION_LIST *F = p11_kit_module_load(kModuloSoftHSM, 0);
        if (!F || p11_kit_module_initialize(F) != CKR_OK) {
            Erro = QStringLiteral("SoftHSM não inicializa");
            return;
        }
        Pronto = Criar(F);
        // The module is finalised before it is released. The token's content survives this because
        // its objects are written with CKA_TOKEN set to true.
        p11_kit_module_finalize(F);
        p11_kit_module_release(F);
    }

    bool Criar(CK_FUNCTION_LIST *F)
    {
        CK_SLOT_ID vagas[8];
        // n is the array's capacity on entry and the number of slots found on return, which is why
        // it is set to 8 again before the second call. CK_FALSE also returns slots without a
        // token, and a fresh SoftHSM has just such a slot.
        CK_ULONG n = 8;
        if (F->C_GetSlotList(CK_FALSE, vagas, &n) != CKR_OK || n == 0)
            return Falhou("C_GetSlotList", 0);
        // A PKCS#11 label is exactly 32 bytes, padded with blanks and without a terminating zero.
        // "Token Zelnar" fills 12 and leaves 20 blanks, and the search below compares all 32.
        CK_UTF8CHAR rotulo[32];
        memset(rotulo, ' ', sizeof rotulo);
        memcpy(rotulo, "Token Zelnar", 12);
        CK_UTF8CHAR so[] = "0000";
        if (CK_RV rv = F->C_InitToken(vagas[0], so, 4, rotulo); rv != CKR_OK)
            return Falhou("C_InitToken", rv);
        // SoftHSM renumbers the slot once its token exists: find it again by label.
        n = 8;
        F->C_GetSlotList(CK_TRUE, vagas, &n);
        CK_SLOT_ID slot = vagas[0];
        for (CK_ULONG i = 0; i < n; ++i) {
            CK_TOKEN_INFO info{};
            if (F->C_GetTokenInfo(vagas[i], &info) == CKR_OK && memcmp(info.label, rotulo, 32) == 0)
                slot = vagas[i];
        }
        CK_SESSION_HANDLE s = 0;
        F->C_OpenSession(slot, CKF_SERIAL_SESSION | CKF_RW_SESSION, nullptr, nullptr, &s);
        // The order is fixed by PKCS#11: only the security officer can set the user PIN, both
        // roles cannot be logged in together, and private objects need the user's login.
        F->C_Login(s, CKU_SO, so, 4);
        // A private copy, because the PKCS#11 calls take a non-const pointer.
        QByteArray pin = kSenha;
        F->C_InitPIN(s, reinterpret_cast<CK_UTF8CHAR *>(pin.data()), CK_ULONG(pin.size()));
        F->C_Logout(s);
        F->C_Login(s, CKU_USER, reinterpret_cast<CK_UTF8CHAR *>(pin.data()), CK_ULONG(pin.size()));

        // The ICP certificate the store tests sign with, its issuer kept beside it as an
        // authority (not a certificate to sign with), and the TLS client certificate of
        // the test authority, which the fake HTTPS server accepts.
        const TCertificadoICP &c = CertToken();
        CK_RV rv = GravarPar(F, s, c.Chave, c.Cert, 0x42);
        if (rv == CKR_OK)
            rv = GravarAutoridade(F, s, CertA().Der(), c.Cert);
        if (rv == CKR_OK) {
            const TTestCertificates &certs = TTestCertificates::Padrao();
            const QByteArray pfx = certs.ClienteRsaPfx();
            const unsigned char *p = reinterpret_cast<const unsigned char *>(pfx.constData());
            PKCS12 *p12 = d2i_PKCS12(nullptr, &p, long(pfx.size()));
            EVP_PKEY *chave = nullptr;
            X509 *cert = nullptr;
            if (!p12 || PKCS12_parse(p12, certs.ClienteSenha().toUtf8().constData(), &chave, &cert, nullptr) != 1)
                rv = CKR_GENERAL_ERROR;
            else
                rv = GravarPar(F, s, chave, cert, 0x43);
            // The free functions accept null, so this cleanup also serves the branch where reading
            // or parsing failed.
            PKCS12_free(p12);
            EVP_PKEY_free(chave);
            X509_free(cert);
        }
        F->C_CloseSession(s);
        return rv == CKR_OK || Falhou("C_CreateObject", rv);
    }

    static QByteArray Der(X509 *ACert)
    {
        unsigned char *der = nullptr;
        const int n = i2d_X509(ACert, &der);
        QByteArray r(reinterpret_cast<const char *>(der), n);
        OPENSSL_free(der);
        return r;
    }

    // CKA_SUBJECT holds the DER encoding of the name, not its printable text.
    static QByteArray Sujeito(X509 *ACert)
    {
        unsigned char *der = nullptr;
        const int n = i2d_X509_NAME(X509_get_subject_name(ACert), &der);
        QByteArray r(reinterpret_cast<const char *>(der), n);
        OPENSSL_free(der);
        return r;
    }

    // An RSA private key and its certificate, paired by CKA_ID.
    static CK_RV GravarPar(CK_FUNCTION_LIST *F, CK_SESSION_HANDLE s, EVP_PKEY *AChave, X509 *ACert, CK_BYTE AId)
    {
        // nomes and tipos are read by the same index and must keep the same order; a swapped entry
        // would store a key component under the wrong attribute.
        const char *nomes[] = {"n", "e", "d", "rsa-factor1", "rsa-factor2", "rsa-exponent1", "rsa-exponent2",
                               "rsa-coefficient1"};
        const CK_ATTRIBUTE_TYPE tipos[] = {CKA_MODULUS,  CKA_PUBLIC_EXPONENT, CKA_PRIVATE_EXPONENT, CKA_PRIME_1,
                                           CKA_PRIME_2,  CKA_EXPONENT_1,      CKA_EXPONENT_2,       CKA_COEFFICIENT};
        QByteArray valores[8];
        for (int i = 0; i < 8; ++i) {
            // Starting from null makes OpenSSL allocate the number, which is then ours to free.
            // BN_bn2bin writes it unsigned, big-endian and without leading zeros, the form PKCS#11
            // expects: a 2048-bit modulus takes 256 bytes.
            BIGNUM *bn = nullptr;
            EVP_PKEY_get_bn_param(AChave, nomes[i], &bn);
            valores[i].resize(BN_num_bytes(bn));
            BN_bn2bin(bn, reinterpret_cast<unsigned char *>(valores[i].data()));
            BN_clear_free(bn);
        }
        CK_OBJECT_CLASS classeChave = CKO_PRIVATE_KEY, classeCert = CKO_CERTIFICATE;
        CK_KEY_TYPE tipoChave = CKK_RSA;
        CK_CERTIFICATE_TYPE tipoCert = CKC_X_509;
        CK_BBOOL sim = CK_TRUE;
        CK_BYTE id[] = {AId};
        // The attributes only point at the local variables and at valores, which must stay alive
        // and unresized until C_CreateObject returns. CKA_TOKEN keeps the object after the session
        // closes, and CKA_PRIVATE hides the key until the user logs in, so the tests depend on the
        // PIN.
        std::vector<CK_ATTRIBUTE> chave = {{CKA_CLASS, &classeChave, sizeof classeChave},
                                           {CKA_KEY_TYPE, &tipoChave, sizeof tipoChave},
                                           {CKA_TOKEN, &sim, sizeof sim},
                                           {CKA_PRIVATE, &sim, sizeof sim},
                                           {CKA_SIGN, &sim, sizeof sim},
                                           {CKA_ID, id, sizeof id}};
        for (int i = 0; i < 8; ++i)
            chave.push_back({tipos[i], valores[i].data(), CK_ULONG(valores[i].size())});
        QByteArray der = Der(ACert);
        QByteArray sujeito = Sujeito(ACert);
        std::vector<CK_ATTRIBUTE> cert = {{CKA_CLASS, &classeCert, sizeof classeCert},
                                          {CKA_CERTIFICATE_TYPE, &tipoCert, sizeof tipoCert},
                                          {CKA_TOKEN, &sim, sizeof sim},
                                          {CKA_ID, id, sizeof id},
                                          {CKA_SUBJECT, sujeito.data(), CK_ULONG(sujeito.size())},
                                          {CKA_VALUE, der.data(), CK_ULONG(der.size())}};
        CK_OBJECT_HANDLE h = 0;
        CK_RV rv = F->C_CreateObject(s, chave.data(), CK_ULONG(chave.size()), &h);
        // The certificate is stored only if its key was, and the first error is the one returned.
        return rv == CKR_OK ? F->C_CreateObject(s, cert.data(), CK_ULONG(cert.size()), &h) : rv;
    }

    // The subject attribute comes from ASujeitoDe and not from ADer: the caller passes CertA's
    // encoding with CertToken's subject. There is no CKA_ID and no key, so category 2, authority,
    // is what marks this object.
    static CK_RV GravarAutoridade(CK_FUNCTION_LIST *F, CK_SESSION_HANDLE s, QByteArray ADer, X509 *ASujeitoDe)
    {
        CK_OBJECT_CLASS classeCert = CKO_CERTIFICATE;
        CK_CERTIFICATE_TYPE tipoCert = CKC_X_509;
        CK_BBOOL sim = CK_TRUE;
        CK_ULONG autoridade = 2;
        QByteArray sujeito = Sujeito(ASujeitoDe);
        std::vector<CK_ATTRIBUTE> ca = {{CKA_CLASS, &classeCert, sizeof classeCert},
                                        {CKA_CERTIFICATE_TYPE, &tipoCert, sizeof tipoCert},
                                        {CKA_TOKEN, &sim, sizeof sim},
                                        {CKA_CERTIFICATE_CATEGORY, &autoridade, sizeof autoridade},
                                        {CKA_SUBJECT, sujeito.data(), CK_ULONG(sujeito.size())},
                                        {CKA_VALUE, ADer.data(), CK_ULONG(ADer.size())}};
        CK_OBJECT_HANDLE h = 0;
        return F->C_CreateObject(s, ca.data(), CK_ULONG(ca.size()), &h);
    }

    // Returns false so that callers can record the error and leave in one statement. The code is
    // written in hexadecimal: 160 from C_InitToken gives "SoftHSM: C_InitToken a0".
    bool Falhou(const char *AOnde, CK_RV ARetorno)
    {
        Erro = QStringLiteral("SoftHSM: %1 %2").arg(QLatin1String(AOnde)).arg(ARetorno, 0, 16);
        return false;
    }

    // Lives as long as the singleton, so the token files remain available to every test of the
    // process.
    QTemporaryDir FPasta;
};

class StoreToken : public StorePasta {
protected:
    void SetUp() override
    {
        StorePasta::SetUp();
        TTokenSoftHSM &t = TTokenSoftHSM::Padrao();
        if (!t.Pronto)
            GTEST_SKIP() << t.Erro.toStdString();
        // Replaces the module list from the base fixture, so the folder's files and the token are
        // now read together.
        FSSL.SetModulosPKCS11({QString::fromLatin1(kModuloSoftHSM)});
    }
};

TEST_F(StoreToken, CertificadoDoTokenApareceNaListaDepoisDosArquivos)
{
    FSSL.LerCertificadosStore();
    // Two files plus the token's two certificates with keys make 4; the authority would have made
    // 5.
    ASSERT_EQ(FSSL.ListaCertificados().Count(), 4);  // the token's authority is left out
    // The token's own order among its certificates.
    const int i = FSSL.ListaCertificados().GetObject(2)->NumeroSerie == "7A0B" ? 2 : 3;
    const TDadosCertificado *t = FSSL.ListaCertificados().GetObject(i);
    EXPECT_EQ(t->NumeroSerie, "7A0B");
    EXPECT_EQ(t->CNPJ, "11444777000161");
    EXPECT_EQ(t->RazaoSocial(), "EMPRESA TOKEN SA");
}

TEST_F(StoreToken, AssinaDentroDoTokenComOMesmoResultadoDaChaveEmArquivo)
{
    FSSL.SetNumeroSerie("7A0B");
    FSSL.CarregarCertificado();
    EXPECT_EQ(FSSL.CertTipo(), tpcA3);
    EXPECT_TRUE(FSSL.SSLCryptClass()->CertPFXData().isEmpty());  // the key never leaves the token

    // PKCS#1 v1.5 is deterministic: the token must give what the same key gives in software.
    for (TSSLDgst dgst : {dgstSHA1, dgstSHA256, dgstSHA512}) {
        // The reference signature comes from a second facade that holds the same key as PKCS#12
        // data and signs in software.
        const QByteArray doToken = FSSL.CalcHash(QByteArray("<infNFe/>"), dgst, outBinary, true);
        TDFeSSL a1;
        a1.SetSSLCryptLib(cryOpenSSL);
        a1.SetDadosPFX(CertToken().Pkcs12(kSenha));
        a1.SetSenha(kSenha);
        EXPECT_EQ(doToken, a1.CalcHash(QByteArray("<infNFe/>"), dgst, outBinary, true)) << int(dgst);
        EXPECT_TRUE(FSSL.ValidarHash(QByteArray("<infNFe/>"), dgst, doToken, true));
    }

    // Listing the store loads and releases the modules again: the open session survives it.
    FSSL.LerCertificadosStore();
    // Signs again without reloading, which works only if the session opened by the first load is
    // still usable.
    const QByteArray depois = FSSL.CalcHash(QByteArray("x"), dgstSHA256, outBinary, true);
    EXPECT_TRUE(FSSL.ValidarHash(QByteArray("x"), dgstSHA256, depois, true));
}

TEST_F(StoreToken, PINErradoTemAMensagemDoCartaoEEsquecido)
{
    FSSL.SetNumeroSerie("7A0B");
    FSSL.SetSenha("9999");
    EXPECT_EQ(MensagemDe([&] { FSSL.CarregarCertificado(); }),
              "O cartão não pode ser acessado porque o PIN errado foi apresentado.");
    EXPECT_FALSE(FSSL.CertificadoLido());
    // A refused PIN is dropped, so a later operation cannot present it again; real tokens may lock
    // after repeated wrong attempts. The serial number stays, so a new password is enough for the
    // next load.
    EXPECT_TRUE(FSSL.Senha().isEmpty());

    FSSL.SetSenha(kSenha);
    FSSL.CarregarCertificado();
    EXPECT_EQ(FSSL.CertRazaoSocial(), "EMPRESA TOKEN SA");
}

// ---------------------------------------------------------------- HTTPS with the token

// The facade sending to a server that demands a client certificate of the test authority.
class StoreTokenHTTPS : public StoreToken {
protected:
    void SetUp() override
    {
        StoreToken::SetUp();
        // GTEST_SKIP in the base SetUp returns from that method only, so without this check the
        // rest would run with no token.
        if (IsSkipped())
            return;
        FSSL.SetSSLHttpLib(httpOpenSSL);
        FSSL.SetArquivoCAs(TTestCertificates::Padrao().CAArquivo());
        FSSL.SetUseCertificateHTTP(true);
        FSSL.SetNumeroSerie(SerieTLS());
        FServidor.Responder(QStringLiteral("/ws"), 200, "<ok/>");
    }

    // The serial of the test authority's RSA client certificate.
    static QString SerieTLS()
    {
        // Reads the serial from the PKCS#12 with a separate facade, leaving the one under test
        // unloaded. CertNumeroSerie is asked without a prior load call, so the facade has to load
        // on demand.
        TDFeSSL a1;
        a1.SetSSLCryptLib(cryOpenSSL);
        a1.SetDadosPFX(TTestCertificates::Padrao().ClienteRsaPfx());
        a1.SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
        return a1.CertNumeroSerie();
    }
    QString Url() const { return FServidor.Url() + QStringLiteral("/ws"); }
    QString NomeTLS() const
    {
        // The server reports the client certificate by a name of the form "company name:CNPJ",
        // which is rebuilt here for comparison.
        return QStringLiteral("EMPRESA EXEMPLO LTDA:") + TTestCertificates::Padrao().ClienteRsaCNPJ();
    }

    TFakeHttpServer FServidor{TTestCertificates::Padrao(), true};
};

TEST_F(StoreTokenHTTPS, ApresentaOCertificadoDoTokenDiretoEPorThread)
{
    for (const bool porThread : {false, true}) {
        SCOPED_TRACE(porThread ? "por thread" : "direto");
        FSSL.SetTimeOutPorThread(porThread);
        // No certificate was loaded beforehand, so in the first pass Enviar itself must find the
        // serial on the token and log in.
        EXPECT_EQ(FSSL.Enviar("<a/>", Url(), QString()), "<ok/>");
        EXPECT_EQ(FServidor.Ultima().CertificadoCliente, NomeTLS());
    }
    EXPECT_EQ(FSSL.CertTipo(), tpcA3);
    EXPECT_TRUE(FSSL.SSLCryptClass()->CertPFXData().isEmpty());  // the key never left the token
    EXPECT_NE(FSSL.SSLCryptClass()->CertificadoTLS(), nullptr);
    EXPECT_FALSE(FSSL.SSLCryptClass()->ChaveTLSSomentePKCS1());  // SoftHSM offers raw RSA: PSS and TLS 1.3
    // One request for each pass of the loop, so neither mode sent twice.
    EXPECT_EQ(FServidor.Quantidade(), 2);
}

TEST_F(StoreTokenHTTPS, SemUseCertificateHTTPNaoApresentaEOServidorRecusa)
{
    // Loading first, while the setting is still on, leaves SetUseCertificateHTTP(false) as the
    // only reason the certificate is not presented.
    FSSL.CarregarCertificado();
    FSSL.SetUseCertificateHTTP(false);
    EXPECT_TRUE(MensagemDe([&] { FSSL.Enviar("<a/>", Url(), QString()); }).startsWith("Erro Interno: "));
    // The refusal comes before any request is counted, so the message body did not reach the
    // server.
    EXPECT_EQ(FServidor.Quantidade(), 0);
}

TEST_F(StoreTokenHTTPS, PINErradoParaNoTokenComAMensagemDoCartaoENadaSai)
{
    FSSL.SetSenha("9999");
    // The token's message must arrive unchanged, without the "Erro Interno: " prefix that the
    // refused connection produces.
    EXPECT_EQ(MensagemDe([&] { FSSL.Enviar("<a/>", Url(), QString()); }),
              "O cartão não pode ser acessado porque o PIN errado foi apresentado.");
    EXPECT_EQ(FServidor.Quantidade(), 0);
    EXPECT_TRUE(FSSL.Senha().isEmpty());
}

// What TLS asks of the key: PKCS#1 v1.5 (TLS 1.2, CKM_RSA_PKCS on the token) and PSS
// (TLS 1.3, padded here and raised raw on the token); the certificate's public key
// must accept both.
TEST_F(StoreTokenHTTPS, ChaveDoTokenAssinaPKCS1EPSSMesmoDepoisDeDescarregado)
{
    FSSL.CarregarCertificado();
    EVP_PKEY *chave = FSSL.SSLCryptClass()->ChaveTLS();
    ASSERT_NE(chave, nullptr);
    X509 *cert = FSSL.SSLCryptClass()->CertificadoTLS();
    // The facade's getters are used here as borrowed pointers. The test takes its own references
    // before the unload, otherwise both objects could be freed while still needed below.
    X509_up_ref(cert);
    EVP_PKEY_up_ref(chave);
    // A send still holding the key when the facade unloads (another thread, a
    // certificate switch) keeps the token session with it.
    FSSL.DescarregarCertificado();
    EXPECT_EQ(FSSL.SSLCryptClass()->ChaveTLS(), nullptr);

    // sizeof counts the terminating zero, so 10 bytes are signed and the same 10 verified.
    const unsigned char dados[] = "handshake";
    for (const int preenchimento : {RSA_PKCS1_PADDING, RSA_PKCS1_PSS_PADDING}) {
        SCOPED_TRACE(preenchimento);
        EVP_MD_CTX *md = EVP_MD_CTX_new();
        EVP_PKEY_CTX *ctx = nullptr;
        unsigned char assinatura[512];
        // Buffer capacity on entry, signature length on return: 512 becomes 256 for a 2048-bit
        // key.
        size_t tamanho = sizeof assinatura;
        ASSERT_EQ(EVP_DigestSignInit(md, &ctx, EVP_sha256(), nullptr, chave), 1);
        // The padding can be chosen only after the init call has created ctx, and before signing.
        // ctx belongs to md and is not freed separately.
        EVP_PKEY_CTX_set_rsa_padding(ctx, preenchimento);
        EXPECT_EQ(EVP_DigestSign(md, assinatura, &tamanho, dados, sizeof dados), 1);
        EXPECT_EQ(tamanho, 256u);
        // The reset also discards ctx, so verification gets a new one and has to be given the same
        // padding again. PSS signatures contain a random salt, so they are checked with the public
        // key instead of against fixed bytes.
        EVP_MD_CTX_reset(md);
        ASSERT_EQ(EVP_DigestVerifyInit(md, &ctx, EVP_sha256(), nullptr, X509_get0_pubkey(cert)), 1);
        EVP_PKEY_CTX_set_rsa_padding(ctx, preenchimento);
        EXPECT_EQ(EVP_DigestVerify(md, assinatura, tamanho, dados, sizeof dados), 1);
        EVP_MD_CTX_free(md);
    }
    // Gives back the references taken before the unload; the key's token session had to last until
    // here.
    EVP_PKEY_free(chave);
    X509_free(cert);
}

// The A1 path beside it: a PKCS#12 file of the store folder is still what TLS presents.
TEST_F(StoreTokenHTTPS, CertificadoDaPastaContinuaIndoComoPKCS12)
{
    Gravar(FPasta.filePath("tls.pfx"), TTestCertificates::Padrao().ClienteRsaPfx());
    // With the token module gone, the serial set in SetUp can be found only in the file just
    // written to the folder.
    FSSL.SetModulosPKCS11({FPasta.filePath("sem-modulo.so")});
    FSSL.SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
    EXPECT_EQ(FSSL.Enviar("<a/>", Url(), QString()), "<ok/>");
    EXPECT_EQ(FServidor.Ultima().CertificadoCliente, NomeTLS());
    EXPECT_EQ(FSSL.CertTipo(), tpcA1);
    EXPECT_FALSE(FSSL.SSLCryptClass()->CertPFXData().isEmpty());
    // A null key here together with PKCS#12 bytes above distinguishes the file path from the token
    // path, where it is the other way round.
    EXPECT_EQ(FSSL.SSLCryptClass()->ChaveTLS(), nullptr);
}

}  // namespace
