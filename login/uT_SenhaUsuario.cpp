/*
 * Builds the stored forms of passwords and access codes, computes the row's check value and
 * enforces the rules for a new password. Both hashes use one function and differ in the salt: the
 * caller's for a password, one fixed key for a code.
 */
#include "login/uT_SenhaUsuario.h"

#include <QRandomGenerator>

#include "TPZ_Criptografia.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

QString TSenhaUsuario::Hash(const QString &pSenha, const QString &pSalt)
{
    return TPZ_Criptografia::CriptografarSenha(pSenha, pSalt);
}

QString TSenhaUsuario::HashCodigo(const QString &pCodigo)
{
    return TPZ_Criptografia::CriptografarSenha(pCodigo, GetChaveOcultaSenhaUsuario());
}

QString TSenhaUsuario::NovoSalt()
{
    QString lSalt;
    for (int i = 0; i < 9; ++i)
        lSalt += QString::number(QRandomGenerator::system()->bounded(16), 16);
    return lSalt;
}

QString TSenhaUsuario::ValorVerificacao(const QString &pNome, const QString &pSenha, int pTipo)
{
    QString lDigitos;
    // For name "Ab", an empty password and type 1 the digits are 65, 98 and 1, so the check runs
    // over "65981".
    for (const QChar c : pNome + pSenha)
        lDigitos += QString::number(c.unicode() & 0xFF);
    lDigitos += QString::number(pTipo);
    return TPZ_Validacao::Modulo11Dig2(lDigitos);
}

void TSenhaUsuario::ValidarNova(const QString &pSenha, const QString &pConfirmacao, const QString &pMsgDiferente)
{
    if (pSenha != pConfirmacao)
        throw TExceptionValidacao(pMsgDiferente);
    if (pSenha.trimmed().size() < 6 || pSenha.size() > 30)
        throw TExceptionValidacao(QStringLiteral("Senha deve possuir entre 6 a 30 caracteres !"));
    // Reading at(0) relies on the length check above having refused an empty password.
    if (pSenha.count(pSenha.at(0)) == pSenha.size())
        throw TExceptionValidacao(QStringLiteral("Os caracteres da senha não podem ser todos iguais !"));
}
