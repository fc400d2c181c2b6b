#include "DOZuDFePKCS11.h"

#include <p11-kit/p11-kit.h>
#include <p11-kit/pkcs11.h>

#include <openssl/crypto.h>

#include <cstdlib>

#include "EDOZuDFeException.h"

namespace {

// CKA_CERTIFICATE_CATEGORY value of a certificate authority (PKCS#11 2.40).
constexpr CK_ULONG kCategoriaAutoridade = 2;

QString TextoToken(const unsigned char *ATexto, size_t ATamanho)
{
    // Labels are blank-padded, not terminated.
    return QString::fromUtf8(reinterpret_cast<const char *>(ATexto), int(ATamanho)).trimmed();
}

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
    if (AModulos.isEmpty()) {
        FRegistrados = p11_kit_modules_load_and_initialize(0);
        for (CK_FUNCTION_LIST **m = FRegistrados; m && *m; ++m) {
            // The trust module publishes the machine's root authorities, not anyone's certificate.
            char *confianca = p11_kit_config_option(*m, "trust-policy");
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
        if (p11_kit_module_initialize(m) != CKR_OK) {
            p11_kit_module_release(m);
            continue;
        }
        FModulos.push_back(m);
    }
}

TDFeModulosPKCS11::~TDFeModulosPKCS11()
{
    if (FRegistrados) {
        p11_kit_modules_finalize_and_release(FRegistrados);
        return;
    }
    for (CK_FUNCTION_LIST *m : FModulos) {
        p11_kit_module_finalize(m);
        p11_kit_module_release(m);
    }
}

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
                if (categoria.size() == sizeof(CK_ULONG) &&
                    *reinterpret_cast<const CK_ULONG *>(categoria.constData()) == kCategoriaAutoridade)
                    continue;
                TCertificadoToken c;
                c.DER = Atributo(F, sessao, obj, CKA_VALUE);
                if (c.DER.isEmpty())
                    continue;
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
    return QStringLiteral("%1").arg(qulonglong(ARetorno), 8, 16, QLatin1Char('0')).toUpper();
}

void VerificarRetornoPIN(unsigned long ARetorno)
{
    switch (ARetorno) {
    case CKR_OK:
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

TDFeSessaoPKCS11::TDFeSessaoPKCS11(std::shared_ptr<TDFeModulosPKCS11> AModulos, const TCertificadoToken &ACertificado,
                                   const QByteArray &APin)
    : FModulos(std::move(AModulos))
{
    FFuncoes = FModulos->Modulo(ACertificado.Modulo);
    CK_RV rv = FFuncoes->C_OpenSession(ACertificado.Slot, CKF_SERIAL_SESSION, nullptr, nullptr, &FSessao);
    if (rv != CKR_OK)
        throw EDOZuDFeException(QStringLiteral("Falha ao abrir sessão no token \"%1\". Erro: %2")
                                    .arg(ACertificado.Token, Codigo(rv)));
    try {
        CK_TOKEN_INFO info{};
        FFuncoes->C_GetTokenInfo(ACertificado.Slot, &info);
        if (info.flags & CKF_PROTECTED_AUTHENTICATION_PATH) {
            VerificarRetornoPIN(FFuncoes->C_Login(FSessao, CKU_USER, nullptr, 0));
        } else if ((info.flags & CKF_LOGIN_REQUIRED) || !APin.isEmpty()) {
            QByteArray pin = APin;
            rv = FFuncoes->C_Login(FSessao, CKU_USER, reinterpret_cast<CK_UTF8CHAR *>(pin.data()), CK_ULONG(pin.size()));
            OPENSSL_cleanse(pin.data(), size_t(pin.size()));
            VerificarRetornoPIN(rv);
        }
        CK_OBJECT_CLASS classe = CKO_PRIVATE_KEY;
        QByteArray id = ACertificado.Id;
        CK_ATTRIBUTE modelo[] = {{CKA_CLASS, &classe, sizeof classe}, {CKA_ID, id.data(), CK_ULONG(id.size())}};
        const auto chaves = Procurar(FFuncoes, FSessao, modelo, id.isEmpty() ? 1 : 2);
        // Without an id to pair them, only a token holding one key is unambiguous.
        if (chaves.empty() || (id.isEmpty() && chaves.size() != 1))
            throw EDOZuDFeExceptionNoPrivateKey(
                QStringLiteral("Chave privada do Certificado não encontrada no token \"%1\"").arg(ACertificado.Token));
        FChave = chaves.front();
    } catch (...) {
        FFuncoes->C_CloseSession(FSessao);
        throw;
    }
}

TDFeSessaoPKCS11::~TDFeSessaoPKCS11()
{
    if (FFuncoes)
        FFuncoes->C_CloseSession(FSessao);
}

QByteArray TDFeSessaoPKCS11::AssinarDigestInfo(const QByteArray &ADigestInfo) const
{
    CK_MECHANISM mecanismo{CKM_RSA_PKCS, nullptr, 0};
    CK_RV rv = FFuncoes->C_SignInit(FSessao, &mecanismo, FChave);
    QByteArray dados = ADigestInfo;
    CK_ULONG tamanho = 0;
    if (rv == CKR_OK)
        rv = FFuncoes->C_Sign(FSessao, reinterpret_cast<CK_BYTE *>(dados.data()), CK_ULONG(dados.size()), nullptr,
                              &tamanho);
    QByteArray assinatura;
    if (rv == CKR_OK) {
        assinatura.resize(int(tamanho));
        rv = FFuncoes->C_Sign(FSessao, reinterpret_cast<CK_BYTE *>(dados.data()), CK_ULONG(dados.size()),
                              reinterpret_cast<CK_BYTE *>(assinatura.data()), &tamanho);
        assinatura.resize(int(tamanho));
    }
    if (rv != CKR_OK)
        throw EDOZuDFeException(QStringLiteral("Falha ao assinar com o token. Erro: ") + Codigo(rv));
    return assinatura;
}
