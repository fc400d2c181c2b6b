// libssl signs with an EVP_PKEY. The one in-process way to give it a key whose RSA
// operation runs elsewhere, short of a whole provider, is an RSA method: deprecated
// in OpenSSL 3 but kept through 3.x, and what the PKCS#11 engines use too.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "DOZuDFePKCS11.h"

#include <p11-kit/p11-kit.h>
#include <p11-kit/pkcs11.h>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "EDOZuDFeException.h"

namespace {

// CKA_CERTIFICATE_CATEGORY value of a certificate authority (PKCS#11 2.40).
constexpr CK_ULONG kCategoriaAutoridade = 2;

// Reads exactly ATamanho bytes as UTF-8 and trims the blanks, so "ABC" in a 32-byte label field
// comes out as three characters.
QString TextoToken(const unsigned char *ATexto, size_t ATamanho)
{
    // Labels are blank-padded, not terminated.
    return QString::fromUtf8(reinterpret_cast<const char *>(ATexto), int(ATamanho)).trimmed();
}

// Asks twice, as PKCS#11 expects for a value of unknown length: with a null buffer the module
// fills in ulValueLen, then the second call copies the bytes. An attribute that is absent or
// withheld comes back empty, so callers test for emptiness.
QByteArray Atributo(CK_FUNCTION_LIST *F, CK_SESSION_HANDLE ASessao, CK_OBJECT_HANDLE AObjeto, CK_ATTRIBUTE_TYPE ATipo)
{
    CK_ATTRIBUTE a{ATipo, nullptr, 0};
    if (F->C_GetAttributeValue(ASessao, AObjeto, &a, 1) != CKR_OK || a.ulValueLen == CK_UNAVAILABLE_INFORMATION)
        return QByteArray();
    QByteArray valor(int(a.ulValueLen), Qt::Uninitialized);
    a.pValue = valor.data();
    if (F->C_GetAttributeValue(ASessao, AObjeto, &a, 1) != CKR_OK)
        return QByteArray();
    return valor;
}

// Collects the matching handles in batches of up to 32; 70 matches in full batches take three
// calls, and a fourth returning zero ends the loop. A session holds one search at a time, so
// C_FindObjectsFinal must run before the next search can start. An error midway keeps what was
// found so far.
std::vector<CK_OBJECT_HANDLE> Procurar(CK_FUNCTION_LIST *F, CK_SESSION_HANDLE ASessao, CK_ATTRIBUTE *AModelo,
                                       CK_ULONG ATamanho)
{
    std::vector<CK_OBJECT_HANDLE> r;
    if (F->C_FindObjectsInit(ASessao, AModelo, ATamanho) != CKR_OK)
        return r;
    CK_OBJECT_HANDLE lote[32];
    CK_ULONG n = 0;
    while (F->C_FindObjects(ASessao, lote, 32, &n) == CKR_OK && n > 0)
        r.insert(r.end(), lote, lote + n);
    F->C_FindObjectsFinal(ASessao);
    return r;
}

// CK_TRUE limits the list to slots with a token present. The first call gives the count and the
// second fills the list; a token removed between them shortens it, hence the resize, and a failure
// of either call gives an empty list.
std::vector<CK_SLOT_ID> SlotsComToken(CK_FUNCTION_LIST *F)
{
    CK_ULONG n = 0;
    if (F->C_GetSlotList(CK_TRUE, nullptr, &n) != CKR_OK || n == 0)
        return {};
    std::vector<CK_SLOT_ID> lista(n);
    if (F->C_GetSlotList(CK_TRUE, lista.data(), &n) != CKR_OK)
        return {};
    lista.resize(n);
    return lista;
}

}  // namespace

// ---------------------------------------------------------------- modules

TDFeModulosPKCS11::TDFeModulosPKCS11(const QStringList &AModulos)
{
    // The two ways of loading are undone differently by the destructor: the registry gives one
    // null-terminated array, kept whole in FRegistrados, while modules named by path are loaded
    // and released one by one.
    if (AModulos.isEmpty()) {
        FRegistrados = p11_kit_modules_load_and_initialize(0);
        for (CK_FUNCTION_LIST **m = FRegistrados; m && *m; ++m) {
            // The trust module publishes the machine's root authorities, not anyone's certificate.
            char *confianca = p11_kit_config_option(*m, "trust-policy");
            // The option comes back as an allocated string, or null when it is not set, so the
            // comparison must precede the free. A module skipped here is still in FRegistrados and
            // is finalised with the others.
            const bool soAutoridades = confianca && QByteArray(confianca).toLower() == "yes";
            free(confianca);
            if (!soAutoridades)
                FModulos.push_back(*m);
        }
        return;
    }
    for (const QString &caminho : AModulos) {
        CK_FUNCTION_LIST *m = p11_kit_module_load(caminho.toLocal8Bit().constData(), 0);
        if (!m)
            continue;
        // A module that loads but does not initialise is released without being finalised.
        // FModulos therefore holds initialised modules only, which the destructor's loop relies
        // on.
        if (p11_kit_module_initialize(m) != CKR_OK) {
            p11_kit_module_release(m);
            continue;
        }
        FModulos.push_back(m);
    }
}

TDFeModulosPKCS11::~TDFeModulosPKCS11()
{
    // Here the pointers in FModulos are borrowed from the list; going on to the loop below would
    // release them a second time.
    if (FRegistrados) {
        p11_kit_modules_finalize_and_release(FRegistrados);
        return;
    }
    for (CK_FUNCTION_LIST *m : FModulos) {
        p11_kit_module_finalize(m);
        p11_kit_module_release(m);
    }
}

// Walks modules, slots and certificate objects, opening a short read-only session on each token
// without logging in, so objects visible only after a login do not appear. A token that cannot be
// opened is skipped and the others are still listed. Modulo and Slot are what TDFeSessaoPKCS11
// uses to reach the token again, so an entry is meaningful only with this same module object.
std::vector<TCertificadoToken> TDFeModulosPKCS11::Certificados() const
{
    std::vector<TCertificadoToken> r;
    for (int i = 0; i < Count(); ++i) {
        CK_FUNCTION_LIST *F = FModulos[size_t(i)];
        for (CK_SLOT_ID slot : SlotsComToken(F)) {
            CK_TOKEN_INFO info{};
            if (F->C_GetTokenInfo(slot, &info) != CKR_OK)
                continue;
            CK_SESSION_HANDLE sessao = 0;
            if (F->C_OpenSession(slot, CKF_SERIAL_SESSION, nullptr, nullptr, &sessao) != CKR_OK)
                continue;
            CK_OBJECT_CLASS classe = CKO_CERTIFICATE;
            CK_CERTIFICATE_TYPE tipo = CKC_X_509;
            CK_ATTRIBUTE modelo[] = {{CKA_CLASS, &classe, sizeof classe},
                                     {CKA_CERTIFICATE_TYPE, &tipo, sizeof tipo}};
            for (CK_OBJECT_HANDLE obj : Procurar(F, sessao, modelo, 2)) {
                // Authorities kept on the token (its issuer chain) are not signing certificates.
                const QByteArray categoria = Atributo(F, sessao, obj, CKA_CERTIFICATE_CATEGORY);
                // The size is checked before the bytes are read as a CK_ULONG. A certificate
                // without the attribute gives an empty value and is kept.
                if (categoria.size() == sizeof(CK_ULONG) &&
                    *reinterpret_cast<const CK_ULONG *>(categoria.constData()) == kCategoriaAutoridade)
                    continue;
                TCertificadoToken c;
                c.DER = Atributo(F, sessao, obj, CKA_VALUE);
                if (c.DER.isEmpty())
                    continue;
                // May be empty; the session constructor then accepts the token only if it holds a
                // single private key.
                c.Id = Atributo(F, sessao, obj, CKA_ID);
                c.Token = TextoToken(info.label, sizeof info.label);
                c.Modulo = i;
                c.Slot = slot;
                r.push_back(std::move(c));
            }
            F->C_CloseSession(sessao);
        }
    }
    return r;
}

// ---------------------------------------------------------------- session

QString TDFeSessaoPKCS11::Codigo(unsigned long ARetorno)
{
    // Eight is a minimum width padded with zeros: 0xA0 becomes 000000A0.
    return QStringLiteral("%1").arg(qulonglong(ARetorno), 8, 16, QLatin1Char('0')).toUpper();
}

void VerificarRetornoPIN(unsigned long ARetorno)
{
    switch (ARetorno) {
    case CKR_OK:
    // Login state in PKCS#11 belongs to the application and the token, not to one session. A
    // second session opened while a TLS key still holds the first finds the user logged in, and
    // that counts as success.
    case CKR_USER_ALREADY_LOGGED_IN:
        return;
    case CKR_PIN_INCORRECT:
    case CKR_PIN_INVALID:
    case CKR_PIN_LEN_RANGE:
        throw EDOZuDFeException(QStringLiteral("O cartão não pode ser acessado porque o PIN errado foi apresentado."));
    case CKR_PIN_LOCKED:
        throw EDOZuDFeException(QStringLiteral("O cartão não pode ser acessado porque o número máximo de tentativas "
                                               "de entrada de PIN foi atingido"));
    default:
        throw EDOZuDFeException(QStringLiteral("Falha ao Definir PIN do Certificado. Erro: ") +
                                TDFeSessaoPKCS11::Codigo(ARetorno));
    }
}

// An open, logged-in session and its private key. Shared by the session object and
// every TLS key made from it; the last one to go closes the session.
struct TSessaoToken {
    std::shared_ptr<TDFeModulosPKCS11> Modulos;
    CK_FUNCTION_LIST *F = nullptr;
    CK_SESSION_HANDLE Sessao = 0;
    CK_OBJECT_HANDLE Chave = 0;
    bool RSABruto = false;
    // A session takes one operation at a time: an XML signature and a TLS handshake
    // in another thread must not interleave their C_SignInit/C_Sign.
    std::mutex Trava;

    // The body runs before the members are destroyed, so Modulos still keeps the module loaded
    // while the session closes. F stays null until C_OpenSession has succeeded, and then there is
    // nothing to close.
    ~TSessaoToken()
    {
        if (F)
            F->C_CloseSession(Sessao);
    }

    // Runs one whole signature under the lock: the init, a call with a null buffer that returns
    // the length and leaves the operation open, and the call that signs. The last resize is needed
    // because the first length may be only an upper bound. The caller must check the return value
    // before using AAssinatura.
    CK_RV Assinar(CK_MECHANISM_TYPE AMecanismo, const unsigned char *ADados, size_t ATamanho, QByteArray &AAssinatura)
    {
        std::lock_guard<std::mutex> trava(Trava);
        CK_MECHANISM mecanismo{AMecanismo, nullptr, 0};
        CK_RV rv = F->C_SignInit(Sessao, &mecanismo, Chave);
        QByteArray dados(reinterpret_cast<const char *>(ADados), qsizetype(ATamanho));
        CK_ULONG tamanho = 0;
        if (rv == CKR_OK)
            rv = F->C_Sign(Sessao, reinterpret_cast<CK_BYTE *>(dados.data()), CK_ULONG(dados.size()), nullptr,
                           &tamanho);
        if (rv == CKR_OK) {
            AAssinatura.resize(qsizetype(tamanho));
            rv = F->C_Sign(Sessao, reinterpret_cast<CK_BYTE *>(dados.data()), CK_ULONG(dados.size()),
                           reinterpret_cast<CK_BYTE *>(AAssinatura.data()), &tamanho);
            AAssinatura.resize(qsizetype(tamanho));
        }
        return rv;
    }
};

namespace {

// ---------------------------------------------------------------- RSA method over the token

void LiberarSessaoDaChave(void *, void *ASessao, CRYPTO_EX_DATA *, int, long, void *)
{
    // OpenSSL calls this when an RSA object is freed. Deleting the shared_ptr drops one owner of
    // the session, and a null pointer, from an RSA key without a session, is harmless.
    delete static_cast<std::shared_ptr<TSessaoToken> *>(ASessao);
}

// One ex_data index serves the whole process. It is registered on first use, and the local static
// makes that happen once even with several threads.
int IndiceSessao()
{
    static const int indice = RSA_get_ex_new_index(0, nullptr, nullptr, nullptr, &LiberarSessaoDaChave);
    return indice;
}

// The private operation libssl asks for: PKCS#1 v1.5 over a DigestInfo (TLS 1.2) or a
// block it already padded for PSS (TLS 1.3), which the token encrypts raw.
int CifrarComChavePrivada(int ATamanho, const unsigned char *ADe, unsigned char *APara, RSA *ARsa, int APreenchimento)
{
    auto *sessao = static_cast<std::shared_ptr<TSessaoToken> *>(RSA_get_ex_data(ARsa, IndiceSessao()));
    CK_MECHANISM_TYPE mecanismo;
    if (APreenchimento == RSA_PKCS1_PADDING)
        mecanismo = CKM_RSA_PKCS;
    else if (APreenchimento == RSA_NO_PADDING)
        mecanismo = CKM_RSA_X_509;
    else
        return -1;
    QByteArray assinatura;
    if (!sessao || (*sessao)->Assinar(mecanismo, ADe, size_t(ATamanho), assinatura) != CKR_OK)
        return -1;
    // The result is as long as the modulus; a token may leave out leading zero bytes.
    const int tamanho = RSA_size(ARsa);
    // Checked before the copy, since APara has room for RSA_size bytes. With a 2048-bit key that
    // is 256: a 255-byte answer gets one zero byte in front and 256 is returned.
    if (assinatura.size() > tamanho)
        return -1;
    const int zeros = tamanho - int(assinatura.size());
    memset(APara, 0, size_t(zeros));
    memcpy(APara + zeros, assinatura.constData(), size_t(assinatura.size()));
    return tamanho;
}

const RSA_METHOD *MetodoRSAToken()
{
    // A copy of OpenSSL's own method with just the private-encrypt operation replaced, so
    // public-key work stays in software. It is built once and kept for the life of the process,
    // because keys in use point to it.
    static RSA_METHOD *metodo = [] {
        RSA_METHOD *m = RSA_meth_dup(RSA_PKCS1_OpenSSL());
        RSA_meth_set1_name(m, "Zelnar PKCS#11");
        RSA_meth_set_priv_enc(m, &CifrarComChavePrivada);
        return m;
    }();
    return metodo;
}

}  // namespace

TDFeSessaoPKCS11::TDFeSessaoPKCS11(std::shared_ptr<TDFeModulosPKCS11> AModulos, const TCertificadoToken &ACertificado,
                                   const QByteArray &APin)
    : FSessao(std::make_shared<TSessaoToken>())
{
    TSessaoToken &s = *FSessao;
    s.Modulos = std::move(AModulos);
    CK_FUNCTION_LIST *F = s.Modulos->Modulo(ACertificado.Modulo);
    // A read-only session is enough for signing. ACertificado must come from Certificados of this
    // same AModulos, as its Modulo is an index into that object's list.
    CK_RV rv = F->C_OpenSession(ACertificado.Slot, CKF_SERIAL_SESSION, nullptr, nullptr, &s.Sessao);
    if (rv != CKR_OK)
        throw EDOZuDFeException(QStringLiteral("Falha ao abrir sessão no token \"%1\". Erro: %2")
                                    .arg(ACertificado.Token, Codigo(rv)));
    s.F = F;  // from here on a failure closes the session with the shared state

    CK_TOKEN_INFO info{};
    // info starts zeroed, so if this call fails no flag is set and a login is tried only when a
    // PIN was given.
    F->C_GetTokenInfo(ACertificado.Slot, &info);
    if (info.flags & CKF_PROTECTED_AUTHENTICATION_PATH) {
        VerificarRetornoPIN(F->C_Login(s.Sessao, CKU_USER, nullptr, 0));
    } else if ((info.flags & CKF_LOGIN_REQUIRED) || !APin.isEmpty()) {
        // data() detaches this copy from APin, so the cleanse wipes the buffer made here and
        // leaves the caller's PIN intact. It comes before the check because the check may throw.
        QByteArray pin = APin;
        rv = F->C_Login(s.Sessao, CKU_USER, reinterpret_cast<CK_UTF8CHAR *>(pin.data()), CK_ULONG(pin.size()));
        OPENSSL_cleanse(pin.data(), size_t(pin.size()));
        VerificarRetornoPIN(rv);
    }
    CK_OBJECT_CLASS classe = CKO_PRIVATE_KEY;
    QByteArray id = ACertificado.Id;
    CK_ATTRIBUTE modelo[] = {{CKA_CLASS, &classe, sizeof classe}, {CKA_ID, id.data(), CK_ULONG(id.size())}};
    // CKA_ID is last in the template, so a count of 1 leaves it out and matches any private key.
    // The search comes after the login because tokens normally hide private keys until then. If
    // several keys share the id, the first is used.
    const auto chaves = Procurar(F, s.Sessao, modelo, id.isEmpty() ? 1 : 2);
    // Without an id to pair them, only a token holding one key is unambiguous.
    if (chaves.empty() || (id.isEmpty() && chaves.size() != 1))
        throw EDOZuDFeExceptionNoPrivateKey(
            QStringLiteral("Chave privada do Certificado não encontrada no token \"%1\"").arg(ACertificado.Token));
    s.Chave = chaves.front();
    CK_MECHANISM_INFO bruto{};
    // A token that fails the query, or lists the mechanism without the signing flag, counts as
    // PKCS#1 v1.5 only.
    s.RSABruto = F->C_GetMechanismInfo(ACertificado.Slot, CKM_RSA_X_509, &bruto) == CKR_OK && (bruto.flags & CKF_SIGN);
}

bool TDFeSessaoPKCS11::AssinaRSABruto() const
{
    return FSessao->RSABruto;
}

TDFeSessaoPKCS11::~TDFeSessaoPKCS11() = default;

QByteArray TDFeSessaoPKCS11::AssinarDigestInfo(const QByteArray &ADigestInfo) const
{
    QByteArray assinatura;
    const CK_RV rv = FSessao->Assinar(CKM_RSA_PKCS, reinterpret_cast<const unsigned char *>(ADigestInfo.constData()),
                                      size_t(ADigestInfo.size()), assinatura);
    if (rv != CKR_OK)
        throw EDOZuDFeException(QStringLiteral("Falha ao assinar com o token. Erro: ") + Codigo(rv));
    return assinatura;
}

EVP_PKEY *TDFeSessaoPKCS11::ChaveTLS(X509 *ACertificado) const
{
    EVP_PKEY *publica = ACertificado ? X509_get0_pubkey(ACertificado) : nullptr;
    if (!publica || EVP_PKEY_get_base_id(publica) != EVP_PKEY_RSA)
        return nullptr;
    BIGNUM *n = nullptr, *e = nullptr;
    RSA *rsa = RSA_new();
    EVP_PKEY *chave = EVP_PKEY_new();
    // RSA_set0_key comes last because it takes ownership of n and e once it succeeds. Until then
    // they belong to this function, so the failure branch can free all four objects, null ones
    // included.
    if (!rsa || !chave || EVP_PKEY_get_bn_param(publica, OSSL_PKEY_PARAM_RSA_N, &n) != 1 ||
        EVP_PKEY_get_bn_param(publica, OSSL_PKEY_PARAM_RSA_E, &e) != 1 || RSA_set_method(rsa, MetodoRSAToken()) != 1 ||
        RSA_set0_key(rsa, n, e, nullptr) != 1) {
        BN_free(n);
        BN_free(e);
        RSA_free(rsa);
        EVP_PKEY_free(chave);
        // Empties OpenSSL's error queue so a later call in this thread does not report this
        // failure as its own.
        ERR_clear_error();
        return nullptr;
    }
    // Marks the private part as held outside the RSA structure, which here has only the modulus
    // and public exponent.
    RSA_set_flags(rsa, RSA_FLAG_EXT_PKEY);
    // This extra owner keeps the session open after the TDFeSessaoPKCS11 is gone. The EVP_PKEY
    // then takes over the RSA object, so a single EVP_PKEY_free releases the key, this reference
    // and, if it was the last, the session.
    RSA_set_ex_data(rsa, IndiceSessao(), new std::shared_ptr<TSessaoToken>(FSessao));
    EVP_PKEY_assign_RSA(chave, rsa);
    return chave;
}
