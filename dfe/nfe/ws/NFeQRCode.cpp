// The NFC-e QR code (versions 1, 2 and 3) and the consultation page printed beside it.
#include "TDOZuNFe.h"

#include "DOZuChaveAcesso.h"
#include "TNFe.h"
#include "TPZ_String.h"
#include "dznAuxiliar.h"
#include "dznConversao.h"

#include <QCryptographicHash>

namespace {

const QString kURLQRCode = QStringLiteral("URL-QRCode");
const QString kURLConsultaNFCe = QStringLiteral("URL-ConsultaNFCe");
const QString kModeloNFCe = QStringLiteral("NFCe");

// These states read the hexadecimal forms in lower case.
bool HexMinusculo(int ACUF) { return ACUF == 35 || ACUF == 41 || ACUF == 50; }

// Writes each Latin-1 byte as two hexadecimal digits: "Az" becomes "417A", or "417a" for state 35.
QString Hex(const QString &ATexto, int ACUF)
{
    const QString h = QString::fromLatin1(ATexto.toLatin1().toHex().toUpper());
    return HexMinusculo(ACUF) ? h.toLower() : h;
}

// QString::number ignores the locale, so the result has a point, two decimals and no thousands
// separator: 1234.5 becomes "1234.50". A localised format would change both the address and the
// hashed text.
QString Valor(Currency AValor) { return QString::number(AValor.ToDouble(), 'f', 2); }

// In this pattern mm is the month and nn the minutes. The offset comes from the issuing state and
// the date itself, not from the machine's zone alone.
QString DataHoraComFuso(TDateTime ADataHora, int ACUF)
{
    return FormatDateTime(QStringLiteral("yyyy-mm-dd\"T\"hh:nn:ss"), ADataHora)
        + FusoHorarioConfigurado(CodigoIBGEParaSiglaUF(ACUF), ADataHora);
}

QString Ambiente(TDOZuTipoAmbiente ATipo) { return ATipo == taProducao ? QStringLiteral("1") : QStringLiteral("2"); }

// The hash is in upper case for every state; HexMinusculo affects only the fields passed through
// Hex.
QString Sha1(const QString &ATexto)
{
    return QString::fromLatin1(QCryptographicHash::hash(ATexto.toLatin1(), QCryptographicHash::Sha1).toHex().toUpper());
}

// The 35th digit of the key, the emission type, is 9 for an NFC-e issued offline.
bool Offline(const QString &AChave) { return AChave.size() > 34 && AChave.at(34) == u'9'; }

QString Dia(TDateTime AData) { return FormatDateTime(QStringLiteral("dd"), AData); }

// Punctuation has to go before MontarQRCodeV3 tells a CPF from a CNPJ by length, 11 or 14
// characters.
QString DestinatarioLimpo(const TDest &ADest)
{
    return TPZ_String::GetNumbersAndLetters(ADest.CNPJCPF).toUpper().trimmed();
}

} // namespace

// The layout of the document outranks the setting: anything but 4.00 yields veqr000. For 4.00 an
// unset version becomes veqr100, and any other setting is kept.
TdznVersaoQrCode TDOZuNFe::AjustarVersaoQRCode(TdznVersaoQrCode AVersaoQRCode, TdznVersaoDF AVersaoXML)
{
    if (AVersaoXML != ve400)
        return veqr000;
    return AVersaoQRCode == veqr000 ? veqr100 : AVersaoQRCode;
}

QString TDOZuNFe::GetURLConsultaNFCe(int CUF, TDOZuTipoAmbiente TipoAmbiente, double Versao)
{
    bool ok = false;
    const TdznVersaoQrCode v = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode(), DblToVersaoDF(ok, Versao));
    return LerURLDeParams(kModeloNFCe, CodigoIBGEParaSiglaUF(CUF), TipoAmbiente, kURLConsultaNFCe,
                          VersaoQrCodeToDbl(v));
}

// The CSC is the taxpayer's secret: no QR code that needs one is made without it, and it is
// never derived from the document.
QString TDOZuNFe::CSCObrigatorio()
{
    const QString csc = Configuracoes().Geral().CSC().trimmed();
    if (csc.isEmpty())
        throw EDOZuNFeException(QStringLiteral("CSC não informado: o QR Code da NFC-e exige o Código de Segurança "
                                               "do Contribuinte (Configuracoes.Geral.CSC)"));
    return csc;
}

QString TDOZuNFe::MontarQRCodeV1(const QString &AURL, const QString &AChave, TDOZuTipoAmbiente ATipoAmbiente,
                                 const QString &ADestinatario, TDateTime ADataHora, Currency AvNF, Currency AvICMS,
                                 const QString &ADigestValue, int ACUF)
{
    const QString csc = CSCObrigatorio();
    // Version 1 pads the CSC identifier to six digits, so "1" becomes "000001". An identifier that
    // is not a number converts to 0.
    const QString token = QStringLiteral("%1").arg(Configuracoes().Geral().IdCSC().toInt(), 6, 10, QLatin1Char('0'));
    QString parametros = QStringLiteral("chNFe=") + AChave + QStringLiteral("&nVersao=100&tpAmb=") + Ambiente(ATipoAmbiente);
    // Without a recipient the whole cDest parameter is left out, not sent empty.
    if (!ADestinatario.isEmpty())
        parametros += QStringLiteral("&cDest=") + ADestinatario;
    parametros += QStringLiteral("&dhEmi=") + Hex(DataHoraComFuso(ADataHora, ACUF), ACUF) + QStringLiteral("&vNF=")
        + Valor(AvNF) + QStringLiteral("&vICMS=") + Valor(AvICMS) + QStringLiteral("&digVal=")
        + Hex(ADigestValue, ACUF) + QStringLiteral("&cIdToken=");
    // The configured address may already carry a query, in which case the parameters are appended
    // to it.
    const QString separador = AURL.contains(u'?') ? QStringLiteral("&") : QStringLiteral("?");
    // The hash covers parameters, identifier and CSC in exactly this order, without the address or
    // its separator. The CSC enters only the hash and never the address, so any later change to
    // parametros must come before this line.
    return AURL + separador + parametros + token + QStringLiteral("&cHashQRCode=") + Sha1(parametros + token + csc);
}

QString TDOZuNFe::MontarQRCodeV2(const QString &AURL, const QString &AChave, int AVersao,
                                 TDOZuTipoAmbiente ATipoAmbiente, TDateTime ADataHora, Currency AvNF,
                                 const QString &ADigestValue, int ACUF)
{
    const QString csc = CSCObrigatorio();
    // Here the identifier loses its leading zeros: "000001" becomes "1", unlike in version 1.
    const QString token = QString::number(Configuracoes().Geral().IdCSC().toInt());
    // An online document in production with identifier 1 gives KEY|2|1|1|HASH, where HASH is taken
    // over "KEY|2|1|1" followed directly by the CSC. The bar before the hash is not part of the
    // hashed text.
    QString parametros = AChave + u'|' + QString::number(AVersao) + u'|' + Ambiente(ATipoAmbiente) + u'|';
    // Offline documents add day, total and digest between the environment and the identifier, and
    // these fields are hashed too.
    if (Offline(AChave))
        parametros += Dia(ADataHora) + u'|' + Valor(AvNF) + u'|' + Hex(ADigestValue, ACUF) + u'|';
    const QString base = AURL.contains(QLatin1String("?p=")) ? AURL : AURL + QStringLiteral("?p=");
    return base + parametros + token + u'|' + Sha1(parametros + token + csc);
}

// Needs no CSC. An online document yields just the key, version and environment, such as KEY|3|1;
// an offline one adds its data and a value computed over them through SSL().
QString TDOZuNFe::MontarQRCodeV3(const QString &AURL, const TNFe &ANFe, const QString &AChave)
{
    QString parametros = AChave + QStringLiteral("|3|") + Ambiente(ANFe.Ide.tpAmb);
    if (Offline(AChave)) {
        const QString cnpjcpf = DestinatarioLimpo(ANFe.Dest);
        // 1 stands for a CNPJ, 2 for a CPF and 3 for a foreign identifier. With no recipient both
        // type and identifier are empty but their bars remain: KEY|3|1|05|10.00|| for day 5 and a
        // total of 10.
        QString tipo;
        if (!ANFe.Dest.idEstrangeiro.isEmpty())
            tipo = QStringLiteral("3");
        if (cnpjcpf.size() == 11)
            tipo = QStringLiteral("2");
        else if (cnpjcpf.size() == 14)
            tipo = QStringLiteral("1");
        const QString id = (!ANFe.Dest.idEstrangeiro.isEmpty() ? ANFe.Dest.idEstrangeiro : cnpjcpf).trimmed();
        parametros += u'|' + Dia(ANFe.Ide.dEmi) + u'|' + Valor(ANFe.Total.ICMSTot.vNF) + u'|' + tipo + u'|' + id;
        // The right-hand side is evaluated before the append, so the computed value covers the
        // text up to the identifier, without the bar that precedes the value itself.
        parametros += u'|' + QString::fromLatin1(SSL()->CalcHash(parametros.toLatin1(), dgstSHA1, outBase64, true));
    }
    const QString base = AURL.contains(QLatin1String("?p=")) ? AURL : AURL + QStringLiteral("?p=");
    return base + parametros;
}

// Version 1, and version 2 for offline keys, embed the signature's DigestValue, so the document
// must be signed before this is called.
QString TDOZuNFe::GetURLQRCode(const TNFe &FNFe)
{
    bool ok = false;
    const TdznVersaoQrCode v =
        AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode(), DblToVersaoDF(ok, FNFe.infNFe.Versao));
    // Offline tests a fixed position in the key, so any prefix left in front of the digits would
    // make it read the wrong one.
    const QString chave = DigitosDaChave(FNFe.infNFe.ID);
    const int cUF = FNFe.Ide.cUF;
    const QString uf = CodigoIBGEParaSiglaUF(cUF);
    switch (v) {
    case veqr200:
        return MontarQRCodeV2(LerURLDeParams(kModeloNFCe, uf, FNFe.Ide.tpAmb, kURLQRCode, 2.00), chave, 2,
                              FNFe.Ide.tpAmb, FNFe.Ide.dEmi, FNFe.Total.ICMSTot.vNF, FNFe.signature.DigestValue, cUF);
    case veqr300:
        return MontarQRCodeV3(LerURLDeParams(kModeloNFCe, uf, FNFe.Ide.tpAmb, kURLQRCode, 3.00), FNFe, chave);
    // Takes veqr100 and also veqr000, the result for layouts other than 4.00; both use the version
    // 1 address.
    default: {
        // A foreign identifier takes precedence over CNPJ or CPF and is only trimmed, keeping its
        // punctuation.
        const QString destinatario =
            (!FNFe.Dest.idEstrangeiro.isEmpty() ? FNFe.Dest.idEstrangeiro : DestinatarioLimpo(FNFe.Dest)).trimmed();
        return MontarQRCodeV1(LerURLDeParams(kModeloNFCe, uf, FNFe.Ide.tpAmb, kURLQRCode, 1.00), chave,
                              FNFe.Ide.tpAmb, destinatario, FNFe.Ide.dEmi, FNFe.Total.ICMSTot.vNF,
                              FNFe.Total.ICMSTot.vICMS, FNFe.signature.DigestValue, cUF);
    }
    }
}

QString TDOZuNFe::GetURLQRCode(int CUF, TDOZuTipoAmbiente TipoAmbiente, const QString &AChaveNFe,
                               const QString &Destinatario, TDateTime DataHoraEmissao, Currency ValorTotalNF,
                               Currency ValorTotalICMS, const QString &DigestValue, double Versao)
{
    bool ok = false;
    const TdznVersaoQrCode v = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode(), DblToVersaoDF(ok, Versao));
    const QString url =
        LerURLDeParams(kModeloNFCe, CodigoIBGEParaSiglaUF(CUF), TipoAmbiente, kURLQRCode, VersaoQrCodeToDbl(v));
    const QString chave = DigitosDaChave(AChaveNFe);
    // The comparison relies on the enum values rising with the version. Destinatario is merely
    // trimmed here, so the caller has to pass it without punctuation.
    if (v < veqr200)
        return MontarQRCodeV1(url, chave, TipoAmbiente, Destinatario.trimmed(), DataHoraEmissao, ValorTotalNF,
                              ValorTotalICMS, DigestValue, CUF);
    return MontarQRCodeV2(url, chave, v == veqr300 ? 3 : 2, TipoAmbiente, DataHoraEmissao, ValorTotalNF, DigestValue,
                          CUF);
}
