#pragma once
#include <QString>

// RS256 JSON Web Tokens for bank APIs that authenticate the company with its RSA private
// key: a compact JWT for given claims, and the bare signature of any text. The key text
// (PEM, no password) is a secret: it never reaches a log or an exception text.
class TDOZuJWTAuth {
public:
    explicit TDOZuJWTAuth(const QString &ASecretKey) : FSecretKey(ASecretKey) {}

    // header.claims.signature, each part Base64url without padding.
    QString GenerateJWT(const QString &APayload) const;
    // RSASSA-PKCS1-v1_5 over SHA-256, Base64url. An unreadable key raises EDOZuBoleto.
    QString Signature(const QString &APayload) const;
    // The URL-safe alphabet, without "=", line breaks or blanks; AEncodeBase64 first
    // encodes the text's Windows-1252 bytes in standard Base64.
    static QString Base64UrlEncode(const QString &AInput, bool AEncodeBase64);

    // Compares the token's last part with Base64(upper-case hex HMAC-SHA256 of the rest,
    // keyed by the key text). This is NOT a check of an RS256 token, not even of one made
    // by GenerateJWT: never use it to trust a token.
    bool ValidateJWT(const QString &AToken) const;

private:
    QString FSecretKey;
};
