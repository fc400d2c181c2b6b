#include "TPZ_Criptografia.h"

#include "Exception.h"
#include "Base64.h"
#include "Windows1252.h"

#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>

namespace {

// The shift constant is part of every stored scrambled password: never change it.
constexpr unsigned char kChaveDeslocamento = 0xA7;

// Digit table of the number scrambling; the same in both directions.
const QString kTabelaDigitos = QStringLiteral("XKBMQRTWZH");

constexpr int kBloco = 16;
constexpr int kTamanhoChave256 = 32;

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX *p) const { EVP_CIPHER_CTX_free(p); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

struct MdCtxFree {
    void operator()(EVP_MD_CTX *p) const { EVP_MD_CTX_free(p); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

[[noreturn]] void FalhaOpenSSL(const char *pEtapa)
{
    char texto[256] = {};
    ERR_error_string_n(ERR_get_error(), texto, sizeof texto);
    ERR_clear_error();
    throw Exception(QStringLiteral("%1: %2").arg(QLatin1String(pEtapa), QString::fromLatin1(texto)));
}

QByteArray Resumo(const EVP_MD *pTipo, const QByteArray &pDados)
{
    unsigned char saida[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    if (EVP_Digest(pDados.constData(), size_t(pDados.size()), saida, &tamanho, pTipo, nullptr) != 1)
        FalhaOpenSSL("EVP_Digest");
    return QByteArray(reinterpret_cast<const char *>(saida), int(tamanho));
}

// The stored forms were made from 8-bit texts: a character outside the code
// page became '?' before hashing, so the same happens here.
QString ComoTextoAnsi(const QString &pTexto)
{
    return FromWindows1252(ToWindows1252(pTexto));
}

// CBC over whole blocks; a tail shorter than a block is XORed with the
// enciphered last chaining value, in both directions, so the cipher text keeps
// the plain text's length. Both AES forms store data made this way.
QByteArray CbcComCauda(const QByteArray &pEntrada, const QByteArray &pChave, const QByteArray &pIV, bool pCifrar)
{
    const int inteiros = int(pEntrada.size() / kBloco) * kBloco;
    QByteArray saida(pEntrada.size(), Qt::Uninitialized);
    QByteArray cv = pIV.left(kBloco);
    const auto *chave = reinterpret_cast<const unsigned char *>(pChave.constData());

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        FalhaOpenSSL("EVP_CIPHER_CTX_new");
    if (inteiros > 0) {
        if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, chave,
                              reinterpret_cast<const unsigned char *>(cv.constData()), pCifrar ? 1 : 0) != 1)
            FalhaOpenSSL("EVP_CipherInit_ex");
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
        int escritos = 0;
        if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(saida.data()), &escritos,
                             reinterpret_cast<const unsigned char *>(pEntrada.constData()), inteiros) != 1)
            FalhaOpenSSL("EVP_CipherUpdate");
        // The next chaining value is always the last cipher block.
        cv = (pCifrar ? saida : pEntrada).mid(inteiros - kBloco, kBloco);
    }
    const int resto = int(pEntrada.size()) - inteiros;
    if (resto > 0) {
        unsigned char fluxo[kBloco + kBloco];
        int escritos = 0;
        if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, chave, nullptr) != 1)
            FalhaOpenSSL("EVP_EncryptInit_ex");
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
        if (EVP_EncryptUpdate(ctx.get(), fluxo, &escritos,
                              reinterpret_cast<const unsigned char *>(cv.constData()), kBloco) != 1)
            FalhaOpenSSL("EVP_EncryptUpdate");
        for (int i = 0; i < resto; ++i)
            saida[inteiros + i] = char(pEntrada[inteiros + i] ^ char(fluxo[i]));
    }
    return saida;
}

// Older form: the key is SHA-256 of the pass phrase, the IV the key's
// encryption of a zero block.
void ChaveAESAntiga(const QString &pKey, QByteArray &pChave, QByteArray &pIV)
{
    pChave = Resumo(EVP_sha256(), ToWindows1252(pKey));
    pIV = CbcComCauda(QByteArray(kBloco, '\0'), pChave, QByteArray(kBloco, '\0'), true);
}

QByteArray ChaveAES256(const QString &pKey)
{
    const QByteArray chave = ToWindows1252(pKey);
    if (chave.size() < kTamanhoChave256)
        throw EArgumentException(QStringLiteral("A chave AES-256 precisa ter ao menos 32 bytes."));
    return chave.left(kTamanhoChave256);
}

QByteArray TrimBytes(const QByteArray &pTexto)
{
    qsizetype ini = 0;
    qsizetype fim = pTexto.size();
    while (ini < fim && quint8(pTexto[ini]) <= 32)
        ++ini;
    while (fim > ini && quint8(pTexto[fim - 1]) <= 32)
        --fim;
    return pTexto.mid(ini, fim - ini);
}

// Qt's decoder branches on every character and slows to a crawl on cipher
// text; a table does the same work. Characters outside the alphabet, padding
// included, are skipped, as Qt's lenient mode does.
QByteArray DecodificarBase64(const QByteArray &pTexto)
{
    static const auto kValores = [] {
        std::array<qint8, 256> t{};
        t.fill(-1);
        const char alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            t[quint8(alfabeto[i])] = qint8(i);
        return t;
    }();
    QByteArray saida(pTexto.size() * 3 / 4 + 3, Qt::Uninitialized);
    char *out = saida.data();
    quint32 acumulado = 0;
    int bits = 0;
    for (const char c : pTexto) {
        const int v = kValores[quint8(c)];
        if (v < 0)
            continue;
        acumulado = (acumulado << 6) | quint32(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *out++ = char((acumulado >> bits) & 0xFF);
        }
    }
    saida.truncate(out - saida.constData());
    return saida;
}

QString Alfabeto(int pTipo)
{
    switch (pTipo) {
    case 1: return QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    case 2: return QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 3: return QStringLiteral("1234567890abcdefghijklmnopqrstuvwxyz");
    case 4: return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    case 5: return QStringLiteral("1234567890");
    case 6: return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    case 7: return QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    default: return {};
    }
}

} // namespace

QByteArray TPZ_Criptografia::Criptografar(const QByteArray &pStr)
{
    QByteArray saida(pStr.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < pStr.size(); ++i)
        saida[i] = char(quint8(kChaveDeslocamento - quint8(pStr[i])));
    return saida;
}

QByteArray TPZ_Criptografia::DesCriptografar(const QByteArray &pStr)
{
    return Criptografar(pStr);
}

QString TPZ_Criptografia::CriptografarAES(const QString &pStr, const QString &Key)
{
    QByteArray chave, iv;
    ChaveAESAntiga(Key, chave, iv);
    return QString::fromLatin1(CbcComCauda(ToWindows1252(pStr), chave, iv, true).toBase64());
}

QString TPZ_Criptografia::DesCriptografarAES(const QString &pStr, const QString &Key)
{
    QByteArray chave, iv;
    ChaveAESAntiga(Key, chave, iv);
    const QByteArray cifrado = DecodificarBase64(pStr.toLatin1());
    return FromWindows1252(CbcComCauda(cifrado, chave, iv, false));
}

QString TPZ_Criptografia::CriptografarAES256(const QString &pStr, const QString &pKey)
{
    const QByteArray chave = ChaveAES256(pKey);
    const QByteArray iv = GetRandomPassword(kBloco, 1).toLatin1();

    // PKCS#7 padding, so the cipher text is whole blocks and the tail rule never applies;
    // the padded last block is made apart, so the text is never copied to grow it.
    const QByteArray texto = ToWindows1252(pStr);
    const qsizetype inteiros = texto.size() / kBloco * kBloco;
    const int resto = int(texto.size() - inteiros);
    const int n = kBloco - resto;
    unsigned char ultimo[kBloco];
    std::memcpy(ultimo, texto.constData() + inteiros, size_t(resto));
    std::memset(ultimo + resto, n, size_t(n));
    const qsizetype total = inteiros + kBloco;

    // Base64(Base64(cipher) + "::" + IV), made a slice at a time so that neither the cipher
    // text nor the inner text is ever whole in memory: a slice of 9 * 512 bytes is whole
    // blocks, gives an inner text of whole Base64 groups, and stays in the first-level cache.
    constexpr qsizetype kFatia = 9 * 512;
    const qsizetype interno = TamanhoBase64(total) + 2 + kBloco;
    QString saida(TamanhoBase64(interno), Qt::Uninitialized);
    auto *destino = reinterpret_cast<char16_t *>(saida.data());

    // One context per thread, its cipher fetched once: OpenSSL 3 looks the cipher up in its
    // providers at every fresh initialisation.
    thread_local CipherCtx ctx;
    if (!ctx) {
        ctx.reset(EVP_CIPHER_CTX_new());
        if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, nullptr, nullptr) != 1) {
            ctx.reset();
            FalhaOpenSSL("EVP_EncryptInit_ex");
        }
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    }
    if (EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(chave.constData()),
                           reinterpret_cast<const unsigned char *>(iv.constData())) != 1)
        FalhaOpenSSL("EVP_EncryptInit_ex");
    unsigned char cifrado[kFatia];
    char intermediario[TamanhoBase64(kFatia) + 2 + kBloco];
    const auto *entrada = reinterpret_cast<const unsigned char *>(texto.constData());
    for (qsizetype pos = 0; pos < total; pos += kFatia) {
        const int parte = int(qMin(kFatia, total - pos));
        const int doTexto = int(qMin<qsizetype>(parte, inteiros - pos));
        int escritos = 0;
        if (doTexto > 0 && EVP_EncryptUpdate(ctx.get(), cifrado, &escritos, entrada + pos, doTexto) != 1)
            FalhaOpenSSL("EVP_EncryptUpdate");
        if (doTexto < parte && EVP_EncryptUpdate(ctx.get(), cifrado + doTexto, &escritos, ultimo, kBloco) != 1)
            FalhaOpenSSL("EVP_EncryptUpdate");
        char *fim = CodificarBase64(cifrado, parte, intermediario);
        if (pos + parte == total) {
            *fim++ = ':';
            *fim++ = ':';
            std::memcpy(fim, iv.constData(), size_t(kBloco));
            fim += kBloco;
        }
        destino = CodificarBase64(reinterpret_cast<const unsigned char *>(intermediario), fim - intermediario,
                                  destino);
    }
    return saida;
}

QString TPZ_Criptografia::DescriptografarAES256(const QString &pStr, const QString &pKey)
{
    const QByteArray chave = ChaveAES256(pKey);
    const QByteArray intermediario = DecodificarBase64(pStr.toLatin1());
    const auto sep = std::string_view(intermediario.constData(), size_t(intermediario.size())).find("::");
    if (sep == std::string_view::npos)
        return {};
    const QByteArray cifrado = DecodificarBase64(intermediario.left(qsizetype(sep)));
    if (cifrado.isEmpty())
        return {};
    const QByteArray iv = intermediario.mid(qsizetype(sep) + 2);
    if (iv.size() < kBloco)
        throw EArgumentException(QStringLiteral("Vetor de inicialização AES-256 incompleto."));
    // Padding is not checked: trimming removes it, as the stored texts expect.
    return FromWindows1252(TrimBytes(CbcComCauda(cifrado, chave, iv, false)));
}

QString TPZ_Criptografia::DescriptografarAES256Silencioso(const QString &pStr, const QString &pKey)
{
    try {
        return DescriptografarAES256(pStr, pKey);
    } catch (...) {
        // Slows down guessing; the failure itself stays silent.
        QThread::msleep(100);
        return {};
    }
}

QString TPZ_Criptografia::CriptografarNumeroSimples(const QString &pStr)
{
    QString saida;
    for (const QChar c : pStr)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            saida += kTabelaDigitos[c.unicode() - '0'];
    return saida;
}

QString TPZ_Criptografia::DesCriptografarNumeroSimples(const QString &pStr)
{
    QString saida;
    for (const QChar c : pStr)
        saida += QString::number(kTabelaDigitos.indexOf(c));
    return saida;
}

QString TPZ_Criptografia::GetMD5Arquivo(const QString &pFile)
{
    QFile arquivo(pFile);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(pFile, arquivo.errorString()));

    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        FalhaOpenSSL("EVP_DigestInit_ex");
    QByteArray bloco(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 lidos = arquivo.read(bloco.data(), bloco.size());
        if (lidos < 0)
            throw EInOutError(QStringLiteral("Falha ao ler \"%1\": %2").arg(pFile, arquivo.errorString()));
        if (lidos == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), bloco.constData(), size_t(lidos)) != 1)
            FalhaOpenSSL("EVP_DigestUpdate");
    }
    unsigned char saida[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    if (EVP_DigestFinal_ex(ctx.get(), saida, &tamanho) != 1)
        FalhaOpenSSL("EVP_DigestFinal_ex");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(saida), int(tamanho)).toHex().toUpper());
}

QString TPZ_Criptografia::CriptografarMD5(const QString &Str)
{
    return QString::fromLatin1(Resumo(EVP_md5(), ComoTextoAnsi(Str).toUtf8()).toHex());
}

QString TPZ_Criptografia::CriptografarSha1(const QString &pValue)
{
    return QString::fromLatin1(Resumo(EVP_sha1(), ComoTextoAnsi(pValue).toUtf8()).toHex());
}

QString TPZ_Criptografia::CriptografarSenha(const QString &pPass, const QString &pSalt)
{
    const QString h1 = CriptografarSha1(pPass);
    const QString h2 = CriptografarSha1(pSalt + h1);
    return CriptografarSha1(pSalt + h2);
}

// The system generator instead of a clock-seeded one: two calls in the same
// clock tick gave the same password, ID and AES IV.
QString TPZ_Criptografia::GetRandomPassword(int Size, int Tipo)
{
    const QString alfabeto = Alfabeto(Tipo);
    if (alfabeto.isEmpty() || Size <= 0)
        return {};
    // OpenSSL's generator, a batch of bytes at a time: the system generator asks the
    // processor once per character, which on a virtual machine cost more than a whole
    // 64 KB cipher. Bytes past the last whole multiple of the alphabet are drawn again, so
    // every character stays equally likely.
    const int tamanhoAlfabeto = int(alfabeto.size());
    const int limite = 256 - 256 % tamanhoAlfabeto;
    QString saida(Size, Qt::Uninitialized);
    unsigned char sorteio[64];
    int usados = int(sizeof sorteio);
    for (int i = 0; i < Size;) {
        if (usados == int(sizeof sorteio)) {
            if (RAND_bytes(sorteio, int(sizeof sorteio)) != 1)
                FalhaOpenSSL("RAND_bytes");
            usados = 0;
        }
        const int b = sorteio[usados++];
        if (b < limite)
            saida[i++] = alfabeto[b % tamanhoAlfabeto];
    }
    return saida;
}

QString TPZ_Criptografia::GerarNovoID()
{
    return GerarNovoID(QDateTime::currentDateTime());
}

QString TPZ_Criptografia::GerarNovoID(const QDateTime &pAgora)
{
    const QDate d = pAgora.date();
    const QTime t = pAgora.time();
    const int partes[] = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
    auto *gerador = QRandomGenerator::system();
    QString saida;
    for (const int parte : partes)
        saida += QStringLiteral("%1").arg(parte + int(gerador->bounded(100)), 2, 16, QLatin1Char('0')).toUpper();
    return saida.left(9);
}

QString TPZ_Criptografia::GerarSalt()
{
    return CriptografarMD5(GerarNovoID()).left(9);
}

QByteArray TPZ_Criptografia::ResumoSHA256(const QByteArray &pDados)
{
    return Resumo(EVP_sha256(), pDados);
}

QByteArray TPZ_Criptografia::AES256CBC(const QByteArray &pDados, const QByteArray &pChave, const QByteArray &pIV,
                                        bool pCifrar)
{
    if (pChave.size() != kTamanhoChave256 || pIV.size() != kBloco)
        throw EArgumentException(QStringLiteral("AES-256 pede chave de 32 bytes e vetor de 16 bytes."));
    return CbcComCauda(pDados, pChave, pIV, pCifrar);
}

void TPZ_Criptografia::InicializarProvedoresOpenSSL()
{
    static std::once_flag uma;
    std::call_once(uma, [] {
        // Loading any provider by hand stops "default" from loading by
        // itself, so both are loaded. A missing legacy module only matters
        // for old certificate files, which then report their own error.
        if (!OSSL_PROVIDER_load(nullptr, "legacy"))
            ERR_clear_error();
        if (!OSSL_PROVIDER_load(nullptr, "default"))
            ERR_clear_error();
    });
}
