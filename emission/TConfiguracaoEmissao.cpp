/*
 * Loads the technical contact and two placeholder e-mail addresses from the hidden settings, and
 * uses the placeholders to decide whether an address may go into a document.
 */
#include "emission/TExp_NotaFiscalEletronica.h"

#include "TPZ_String.h"
#include "uT_EMail.h"
#include "uT_TipoComumChaveOculta.h"

TConfiguracaoEmissao TConfiguracaoEmissao::Atual()
{
    TConfiguracaoEmissao c;
    // Letters are kept here, unlike in the phone number, which is reduced to digits.
    c.RespTecCNPJ = TPZ_String::GetNumbersAndLetters(GetConfiguracaoOculta("RESP_TEC_CNPJ"));
    c.RespTecContato = GetConfiguracaoOculta("RESP_TEC_CONTATO").trimmed();
    c.RespTecEmail = GetConfiguracaoOculta("RESP_TEC_EMAIL").trimmed();
    c.RespTecFone = TPZ_String::GetNumber(GetConfiguracaoOculta("RESP_TEC_FONE"));
    c.EmailAusente1 = GetConfiguracaoOculta("EMAIL_AUSENTE_1");
    c.EmailAusente2 = GetConfiguracaoOculta("EMAIL_AUSENTE_2");
    return c;
}

bool TConfiguracaoEmissao::EmailAusente(const QString &pEmail) const
{
    const auto lNormal = [](const QString &s) { return TPZ_String::SemAcento(s.trimmed().toLower()); };
    const QString e = lNormal(pEmail);
    for (const QString &p : {EmailAusente1, EmailAusente2})
        if (!lNormal(p).isEmpty() && e == lNormal(p))
            return true;
    return false;
}

QString TConfiguracaoEmissao::EmailDocumento(const QString &pEmail) const
{
    const QString e = pEmail.trimmed().toLower();
    // An address that is invalid or a placeholder becomes empty.
    return T_EMail::ValidarEmail(pEmail) && !EmailAusente(e) ? e : QString();
}
