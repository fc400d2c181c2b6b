#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>

// Ciphers and hashes for passwords kept in settings and tables, user password
// hashes and file digests. Every key is the caller's; nothing here holds one.
// Texts cross the boundary as Windows-1252, the code page the stored forms
// were made in, so a QString is narrowed before it is hashed or enciphered.
class TPZ_Criptografia {
public:
    TPZ_Criptografia() = delete;

    // Character shift: its own inverse, any byte allowed (stored passwords use it).
    static QByteArray Criptografar(const QByteArray &pStr);
    static QByteArray DesCriptografar(const QByteArray &pStr);

    // Older AES form: SHA-256 of the pass phrase as key, CBC without padding.
    static QString CriptografarAES(const QString &pStr, const QString &Key);
    static QString DesCriptografarAES(const QString &pStr, const QString &Key);

    // AES-256 form with its own IV: Base64(Base64(cipher) + "::" + IV).
    static QString CriptografarAES256(const QString &pStr, const QString &pKey);
    static QString DescriptografarAES256(const QString &pStr, const QString &pKey);
    // Never raises: an empty text on any failure.
    static QString DescriptografarAES256Silencioso(const QString &pStr, const QString &pKey);

    static QString CriptografarNumeroSimples(const QString &pStr);
    static QString DesCriptografarNumeroSimples(const QString &pStr);

    static QString GetMD5Arquivo(const QString &pFile);
    static QString CriptografarMD5(const QString &Str);
    static QString CriptografarSha1(const QString &pValue);
    static QString CriptografarSenha(const QString &pPass, const QString &pSalt);

    static QString GetRandomPassword(int Size, int Tipo);
    static QString GerarNovoID();
    static QString GerarNovoID(const QDateTime &pAgora);
    static QString GerarSalt();

    // Raw SHA-256 digest, shared with the punch-record integrity code.
    static QByteArray ResumoSHA256(const QByteArray &pDados);
    // Byte core of both AES forms: AES-256 in CBC over whole blocks; a shorter
    // tail is XORed with the enciphered last chaining value, in both
    // directions, so the output keeps the input's length. pChave has 32
    // bytes, pIV 16.
    static QByteArray AES256CBC(const QByteArray &pDados, const QByteArray &pChave, const QByteArray &pIV,
                                bool pCifrar);

    // Loads OpenSSL's "legacy" and "default" providers once: older A1
    // certificate exports use RC2-40/3DES, which OpenSSL 3 reads only so.
    static void InicializarProvedoresOpenSSL();
};
