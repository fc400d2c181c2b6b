/*
 * Brings what is typed for the assignor into its stored form: numeric codes are fitted to a given
 * width, and a CNPJ/CPF is stripped to letters and digits, checked by the validator and kept with
 * its mask.
 */
#include "boleto/TDOZuCedente.h"

#include "boleto/EDOZuBoleto.h"
#include "TDOZuValidador.h"

TDOZuCedente::TDOZuCedente(TDOZuBoleto *AOwner) : FDOZuBoleto(AOwner) {}

QString TDOZuCedente::Normalizar(const QString &AValue, int ATamanho) const
{
    bool lOk = false;
    // Digits beyond the int range fail the conversion, so such text stays as typed. With size 4,
    // "12" becomes "0012" and "12345" becomes "1234".
    const int lNumero = AValue.trimmed().toInt(&lOk, 10);
    if (!lOk || lNumero == 0)
        return AValue;
    const QString lTexto = QString::number(lNumero);
    return lTexto.size() >= ATamanho ? lTexto.left(ATamanho) : lTexto.rightJustified(ATamanho, u'0');
}

void TDOZuCedente::SetCNPJCPF(const QString &AValue)
{
    if (AValue == FCNPJCPF)
        return;
    QString lDocumento;
    lDocumento.reserve(AValue.size());
    for (const QChar c : AValue) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z'))
            lDocumento += c;
        else if (u >= u'a' && u <= u'z')
            lDocumento += QChar(char16_t(u - 32));
    }
    if (lDocumento.isEmpty()) {
        FCNPJCPF.clear();
        return;
    }
    // Eleven characters under pJuridica are taken as a CPF; otherwise a type other than pFisica is
    // held to 14.
    const bool lCPF = FTipoInscricao == pFisica || (FTipoInscricao == pJuridica && lDocumento.size() == 11);
    const int lTamanho = lCPF ? 11 : 14;
    if (lDocumento.size() > lTamanho)
        lDocumento = lDocumento.right(lTamanho);

    TDOZuValidador lValidador;
    lValidador.SetTipoDocto(lCPF ? docCPF : docCNPJ);
    lValidador.SetIgnorarChar(QStringLiteral("./-"));
    lValidador.SetDocumento(lDocumento);
    if (!lValidador.Validar())
        throw EDOZuBoleto(lValidador.MsgErro());
    FCNPJCPF = lValidador.Formatar();
}
