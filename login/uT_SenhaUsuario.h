#pragma once
#include <QString>

// Credential forms of the users table and the rules every new password follows.
class TSenhaUsuario {
public:
    TSenhaUsuario() = delete;

    // The salted password hash kept in NEW_SENHA: H(s + H(s + H(t))), SHA-1 in hex.
    static QString Hash(const QString &pSenha, const QString &pSalt);
    // The keyed hash of an access code (NEW_CODIGO_VALIDACAO): the same function
    // with the installation's SENHA_USUARIO key as salt, so equal codes find one user.
    static QString HashCodigo(const QString &pCodigo);
    // 9 lower-case hexadecimal digits from the system's cryptographic generator.
    static QString NovoSalt();
    // The row's check value MODULO: the low byte of each character of pNome and
    // pSenha as decimal digits, then the type, under a two-digit modulus-11 check.
    static QString ValorVerificacao(const QString &pNome, const QString &pSenha, int pTipo);
    // The rules of a new password, in order; each failure raises TExceptionValidacao.
    // pMsgDiferente is the screen's text for a confirmation that differs.
    static void ValidarNova(const QString &pSenha, const QString &pConfirmacao,
                            const QString &pMsgDiferente = QStringLiteral("Nova Senha diferente da Confirmação!"));
};
