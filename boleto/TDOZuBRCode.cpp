/*
 * Builds and parses the text of a PIX QR code, a chain of fields each made of a two-digit ID, a
 * two-digit length and a value. Top-level fields live in one list keyed by ID, while fields 26,
 * 27, 62 and 80 are themselves lists, held in separate members. Setters write to either place;
 * AsString then checks the required fields, copies the nested lists into their fields and closes
 * the text with a CRC. Parsing goes the other way, outer fields first. FIgnoreErrors silences what
 * goes through ReportarErro, not the exceptions thrown directly.
 */
#include "boleto/TDOZuBRCode.h"

#include "TDOZuValidador.h"

#include <array>

namespace {

constexpr int kMaximoEMV = 99;

// ASCII digits only, unlike QChar::isDigit, which also takes other scripts. An empty text answers
// true, so callers test the size or emptiness themselves.
bool SoDigitos(QStringView ATexto)
{
    for (const QChar c : ATexto)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

bool LetraOuDigitoAscii(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Two decimal digits read as a number; anything else is not one.
bool LerDoisDigitos(QStringView ATexto, int &AValor)
{
    // The size test comes first because both characters are indexed below. AValor stays untouched
    // on failure; "07" gives 0 * 10 + 7 = 7.
    if (ATexto.size() != 2 || !SoDigitos(ATexto))
        return false;
    AValor = (ATexto[0].unicode() - u'0') * 10 + (ATexto[1].unicode() - u'0');
    return true;
}

// Accents and other marks dropped by compatibility decomposition ("™" becomes "TM"); the
// typographic dashes, quotes and the fraction slash that decomposition keeps become their
// ASCII forms; what is still not printable ASCII is left out, so lengths and the CRC count
// single bytes.
QString SemAcentoAscii(const QString &ATexto)
{
    // Decomposition splits "ã" into "a" and a combining tilde; the loop keeps the letter and drops
    // the mark, so "São" becomes "Sao".
    const QString lDecomposto = ATexto.normalized(QString::NormalizationForm_KD);
    QString lResultado;
    lResultado.reserve(lDecomposto.size());
    for (const QChar c : lDecomposto) {
        const char16_t u = c.unicode();
        // Control characters fall outside this range, so a tab or line break vanishes without
        // leaving a space.
        if (u >= 0x20 && u < 0x7F)
            lResultado += c;
        else if (u == 0x2010 || u == 0x2011 || u == 0x2012 || u == 0x2013 || u == 0x2014 || u == 0x2212)
            lResultado += u'-';
        else if (u == 0x2018 || u == 0x2019 || u == 0x201A)
            lResultado += u'\'';
        else if (u == 0x201C || u == 0x201D || u == 0x201E)
            lResultado += u'"';
        else if (u == 0x2044)
            lResultado += u'/';
    }
    return lResultado;
}

// Each entry is the CRC of one byte value, worked out at compile time. For i = 1 the bit reaches
// the top after seven shifts and the eighth applies the polynomial, giving 0x1021.
constexpr std::array<quint16, 256> TabelaCRC16()
{
    std::array<quint16, 256> lTabela{};
    for (int i = 0; i < 256; ++i) {
        quint16 lCrc = quint16(i << 8);
        for (int b = 0; b < 8; ++b)
            lCrc = (lCrc & 0x8000) ? quint16((lCrc << 1) ^ 0x1021) : quint16(lCrc << 1);
        lTabela[i] = lCrc;
    }
    return lTabela;
}
constexpr std::array<quint16, 256> kTabelaCRC16 = TabelaCRC16();

// Pads the cents to two digits: 1205 becomes "12.05". It expects a non-negative amount, which
// SetTransactionAmount ensures.
QString DuasCasas(qint64 ACentavos)
{
    return QStringLiteral("%1.%2").arg(ACentavos / 100).arg(ACentavos % 100, 2, 10, QChar(u'0'));
}

}  // namespace

TDOZuPIXTipoChave DetectarTipoChave(const QString &AChave)
{
    const QString lChave = AChave.trimmed();
    // Digit-only keys are settled here: the validators return an error text, so empty means valid.
    // Any other run of digits is refused, including a phone number without "+55".
    if (!lChave.isEmpty() && SoDigitos(lChave)) {
        if (lChave.size() == 11 && ValidarCPF(lChave).isEmpty())
            return tchCPF;
        if (lChave.size() == 14 && ValidarCNPJ(lChave).isEmpty())
            return tchCNPJ;
        return tchNenhuma;
    }
    // Fourteen characters are the "+55" prefix plus eleven digits.
    if (lChave.startsWith(QLatin1String("+55")) && lChave.size() == 14 && SoDigitos(QStringView(lChave).mid(3)))
        return tchCelular;
    if (!lChave.contains(u'@'))
        return ValidarChaveAleatoria(lChave) ? tchAleatoria : tchNenhuma;
    return ValidarDocumento(docEmail, lChave).isEmpty() ? tchEmail : tchNenhuma;
}

bool ValidarChaveAleatoria(const QString &AChave)
{
    const QString lChave = AChave.trimmed();
    if (lChave.size() != 36)
        return false;
    for (qsizetype i = 0; i < lChave.size(); ++i) {
        // Zero-based hyphen positions that split the 36 characters into groups of 8, 4, 4, 4 and
        // 12.
        const bool lPosicaoTraco = i == 8 || i == 13 || i == 18 || i == 23;
        const char16_t c = lChave.at(i).unicode();
        if (lPosicaoTraco ? c != u'-' : (c != u'-' && !LetraOuDigitoAscii(c)))
            return false;
    }
    return true;
}

QString ValidarTxId(const QString &ATxId, int ATamanhoMaximo, int ATamanhoMinimo)
{
    // The trimmed text is what gets measured. The first fault found is returned as a message, and
    // an empty string means valid.
    const QString lTxId = ATxId.trimmed();
    if (lTxId.size() < ATamanhoMinimo)
        return QStringLiteral("Chave TxId inferior a %1 Caracteres").arg(ATamanhoMinimo);
    if (lTxId.size() > ATamanhoMaximo)
        return QStringLiteral("Chave TxId excede %1 Caracteres").arg(ATamanhoMaximo);
    for (const QChar c : lTxId)
        if (!LetraOuDigitoAscii(c.unicode()))
            return QStringLiteral("Caracteres inválidos no TxId");
    return QString();
}

QString ValidarCodigoISPB(qint64 AISPB)
{
    // Only the upper bound is tested; Setpss handles zero and negative values before calling this.
    return AISPB > 99999999 ? QStringLiteral("Código ISPB fora da Faixa, 0-99999999") : QString();
}

// QString::number ignores the locale, so the decimal separator is a point: 12.5 gives "12.50".
QString FormatarValorPIX(double AValor) { return QString::number(AValor, 'f', 2); }

QString CalcularCRC16(const QString &ATexto)
{
    // Over the bytes a reader takes from the QR code, UTF-8; the texts the code writes are
    // folded to ASCII, where both encodings agree.
    quint16 lCrc = 0xFFFF;
    // The high byte of the CRC, combined with the next byte, picks the table entry. An empty text
    // keeps the initial value and gives "FFFF".
    for (const char b : ATexto.toUtf8())
        lCrc = quint16((lCrc << 8) ^ kTabelaCRC16[((lCrc >> 8) ^ quint8(b)) & 0xFF]);
    return QStringLiteral("%1").arg(lCrc, 4, 16, QChar(u'0')).toUpper();
}

// --- TDOZuTLV

void TDOZuTLV::Clear()
{
    FT = 0;
    FV.clear();
}

void TDOZuTLV::Assign(const TDOZuTLV &ASource)
{
    FT = ASource.FT;
    FV = ASource.FV;
}

QString TDOZuTLV::AsString() const
{
    return QStringLiteral("%1%2").arg(FT, 2, 10, QChar(u'0')).arg(FV.size(), 2, 10, QChar(u'0')) + FV;
}

void TDOZuTLV::SetAsString(const QString &AValue)
{
    // Cleared before the checks, so a text that fails leaves the object empty.
    Clear();
    int lId = 0, lTamanho = 0;
    const QStringView lTexto(AValue);
    // The value must match the declared length exactly: "0002AB" gives ID 0 and "AB", and "0000"
    // is a valid empty value.
    const QStringView lValor = lTexto.size() > 4 ? lTexto.mid(4) : QStringView();
    if (!LerDoisDigitos(lTexto.left(2), lId) || !LerDoisDigitos(lTexto.mid(2, 2), lTamanho) ||
        lValor.size() != lTamanho)
        throw EDOZuPixException(QStringLiteral("String TLV inválida"));
    FT = quint8(lId);
    FV = lValor.toString();
}

// --- TDOZuEMVList

QString TDOZuEMVList::ValueID(int AId) const
{
    if (AId < 0 || AId > kMaximoEMV)
        throw EDOZuPixException(QStringLiteral("O ID máximo para EMV é 99"));
    return FCampos.value(AId);
}

void TDOZuEMVList::SetValueID(int AId, const QString &AValue)
{
    if (AId < 0 || AId > kMaximoEMV)
        throw EDOZuPixException(QStringLiteral("O ID máximo para EMV é 99"));
    if (AValue.size() > kMaximoEMV)
        throw EDOZuPixException(QStringLiteral("O tamanho máximo para conteúdo EMV é 99"));
    // An empty value removes the field, which is how the setters and AsString leave an optional
    // field out.
    if (AValue.isEmpty())
        FCampos.remove(AId);
    else
        FCampos.insert(AId, AValue);
}

QString TDOZuEMVList::AsStringLista() const
{
    QString lResultado;
    for (auto it = FCampos.cbegin(); it != FCampos.cend(); ++it) {
        // The length is counted after trimming, so prefix and value agree; a field holding only
        // spaces is skipped. The stored value is not changed.
        const QString lValor = it.value().trimmed().left(kMaximoEMV);
        if (lValor.isEmpty())
            continue;
        lResultado += QStringLiteral("%1%2").arg(it.key(), 2, 10, QChar(u'0')).arg(lValor.size(), 2, 10, QChar(u'0'));
        lResultado += lValor;
    }
    return lResultado;
}

void TDOZuEMVList::SetAsString(const QString &AValue)
{
    Clear();
    const QString lTexto = AValue.trimmed();
    const QStringView lVisao(lTexto);
    qsizetype lPosicao = 0;
    // Each turn reads one field and moves past its four prefix characters and its value: "000201"
    // stores "01" under ID 0 and advances 6. A zero length is refused, and a repeated ID keeps the
    // last value. Fields read before a fault remain stored.
    while (lPosicao < lTexto.size()) {
        int lId = 0, lTamanho = 0;
        if (!LerDoisDigitos(lVisao.mid(lPosicao, 2), lId) || !LerDoisDigitos(lVisao.mid(lPosicao + 2, 2), lTamanho) ||
            lTamanho < 1)
            throw EDOZuPixException(QStringLiteral("String EMV inválida"));
        SetValueID(lId, lVisao.mid(lPosicao + 4, lTamanho).toString());
        lPosicao += lTamanho + 4;
    }
}

// --- TDOZuBRCode

TDOZuBRCode::TDOZuBRCode() { TDOZuBRCode::Clear(); }

void TDOZuBRCode::Clear()
{
    TDOZuEMVList::Clear();
    FMerchantAccountInformation.Clear();
    FMerchantAccountOtherInformation.Clear();
    FAdditionalDataField.Clear();
    FUnreservedTemplates.Clear();
    // Must come last, since the defaults write into the lists just emptied: SetTxId puts its "***"
    // into FAdditionalDataField.
    AddDefaultValues();
}

void TDOZuBRCode::AddDefaultValues()
{
    SetPayloadFormatIndicator(1);
    SetMerchantCategoryCode(0);
    SetTransactionCurrency(986);
    SetCountryCode(QStringLiteral("BR"));
    SetTxId(QStringLiteral("***"));
}

void TDOZuBRCode::Assign(const TDOZuBRCode &ASource)
{
    if (&ASource == this)
        return;
    // The base assignment covers the top-level fields only; the nested lists and the error switch
    // are copied one by one below.
    TDOZuEMVList::operator=(ASource);
    FIgnoreErrors = ASource.FIgnoreErrors;
    FMerchantAccountInformation = ASource.FMerchantAccountInformation;
    FMerchantAccountOtherInformation = ASource.FMerchantAccountOtherInformation;
    FAdditionalDataField = ASource.FAdditionalDataField;
    FUnreservedTemplates = ASource.FUnreservedTemplates;
}

// With FIgnoreErrors set this returns normally, so callers carry on and may store the value they
// have just reported.
void TDOZuBRCode::ReportarErro(const QString &AMensagem) const
{
    if (!FIgnoreErrors)
        throw EDOZuPixException(AMensagem);
}

void TDOZuBRCode::ExigirCampo(bool APresente, const char *ANome) const
{
    if (!APresente)
        ReportarErro(QStringLiteral("Campo obrigatório, não informado: %1").arg(QLatin1String(ANome)));
}

int TDOZuBRCode::Numero(int AId) const
{
    bool lOk = false;
    const int lValor = ValueID(AId).trimmed().toInt(&lOk);
    // An absent field and one that is not a number both give 0.
    return lOk ? lValor : 0;
}

void TDOZuBRCode::SetPayloadFormatIndicator(quint8 AValue)
{
    SetValueID(0, QStringLiteral("%1").arg(AValue, 2, 10, QChar(u'0')));
}

void TDOZuBRCode::SetPointOfInformationMethod(quint8 AValue)
{
    SetValueID(1, QStringLiteral("%1").arg(AValue, 2, 10, QChar(u'0')));
}

void TDOZuBRCode::SetMerchantCategoryCode(int AValue)
{
    // Zero is allowed and written as "0000"; 1 to 99 are refused, and 100 becomes "0100".
    if (AValue != 0 && (AValue < 100 || AValue > 9999))
        throw EDOZuPixException(QStringLiteral("MCC fora da Faixa, 0100-9999"));
    SetValueID(52, QStringLiteral("%1").arg(AValue, 4, 10, QChar(u'0')));
}

void TDOZuBRCode::SetTransactionCurrency(int AValue)
{
    SetValueID(53, QStringLiteral("%1").arg(AValue, 3, 10, QChar(u'0')));
}

Currency TDOZuBRCode::TransactionAmount() const
{
    QString lTexto = ValueID(54).trimmed();
    // Either separator; of several, only the last one separates the decimals.
    const qsizetype lUltimo = std::max(lTexto.lastIndexOf(u'.'), lTexto.lastIndexOf(u','));
    // "1.234,56" splits at the comma and becomes "1234.56"; "1.234" has a single separator, so it
    // reads as 1.234, not as a thousand.
    if (lUltimo >= 0) {
        QString lInteiro = lTexto.left(lUltimo);
        lInteiro.remove(u'.').remove(u',');
        lTexto = lInteiro + u'.' + lTexto.mid(lUltimo + 1);
    }
    bool lOk = false;
    const double lValor = lTexto.toDouble(&lOk);
    return lOk ? Currency(lValor) : Currency();
}

void TDOZuBRCode::SetTransactionAmount(const Currency &AValue)
{
    // Zero or less removes field 54. For 12.345 the code below works on 123450 ten-thousandths:
    // (123450 + 50) / 100 = 1235 cents, written "12.35".
    if (AValue <= Currency()) {
        SetValueID(54, QString());
        return;
    }
    // Ten-thousandths to cents, halves away from zero as the amount is written.
    SetValueID(54, DuasCasas((AValue.Raw() + 50) / 100));
}

void TDOZuBRCode::SetCountryCode(const QString &AValue)
{
    // An empty code is stored as two spaces, which AsString trims and reports as missing.
    SetValueID(58, AValue.left(2).leftJustified(2, u' ').toUpper());
}

// Folded first and cut after: folding can lengthen a text ("™" is "TM"), and the limit counts
// the bytes the code carries.
void TDOZuBRCode::SetMerchantName(const QString &AValue)
{
    // The second trim removes a space that the cut at 25 characters may leave at the end.
    SetValueID(59, SemAcentoAscii(AValue).trimmed().left(25).trimmed());
}

void TDOZuBRCode::SetMerchantCity(const QString &AValue)
{
    SetValueID(60, SemAcentoAscii(AValue).trimmed().left(15).trimmed());
}

void TDOZuBRCode::SetAdditionalInfo(const QString &AValue)
{
    // Not shortened to the template's free space here; AsString does that once the other fields
    // are known. More than 99 characters raises at once.
    FMerchantAccountInformation.SetValueID(2, SemAcentoAscii(AValue).trimmed());
}

void TDOZuBRCode::SetArbitraryInformation(const QString &AValue)
{
    FUnreservedTemplates.SetValueID(1, SemAcentoAscii(AValue).trimmed());
}

void TDOZuBRCode::SetPostalCode(const QString &AValue)
{
    QString lDigitos;
    for (const QChar c : AValue)
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            lDigitos += c;
    // "01310-100" is stored as "01310100"; a text without digits removes the field.
    SetValueID(61, lDigitos);
}

void TDOZuBRCode::SetCRC16(const QString &AValue)
{
    // Longer texts keep their first four characters and shorter ones are padded on the left, so
    // "1F" becomes "001F".
    SetValueID(63, AValue.size() >= 4 ? AValue.left(4) : AValue.rightJustified(4, u'0'));
}

void TDOZuBRCode::SetPixKey(const QString &AValue)
{
    const QString lChave = AValue.trimmed();
    // The key is the company's: the message names the fault, never the key.
    if (DetectarTipoChave(lChave) == tchNenhuma)
        ReportarErro(QStringLiteral("Chave Inválida: %1").arg(QStringLiteral("***")));
    // Reached even for an invalid key when errors are ignored, and the key is then stored as
    // given.
    FMerchantAccountInformation.SetValueID(1, lChave);
}

qint64 TDOZuBRCode::pss() const
{
    bool lOk = false;
    const qint64 lValor = FMerchantAccountInformation.ValueID(3).trimmed().toLongLong(&lOk);
    return lOk ? lValor : 0;
}

void TDOZuBRCode::Setpss(qint64 AValue)
{
    // Zero or less removes the field, and pss() then answers 0. Other values are padded to eight
    // digits, so 12345 is written "00012345".
    if (AValue <= 0) {
        FMerchantAccountInformation.SetValueID(3, QString());
        return;
    }
    const QString lErro = ValidarCodigoISPB(AValue);
    if (!lErro.isEmpty())
        ReportarErro(lErro);
    FMerchantAccountInformation.SetValueID(3, QStringLiteral("%1").arg(AValue, 8, 10, QChar(u'0')));
}

void TDOZuBRCode::SetURL(const QString &AValue)
{
    QString lURL = AValue.trimmed();
    // The scheme's eight characters are dropped in upper or lower case; other schemes stay in the
    // text.
    if (lURL.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        lURL.remove(0, 8);
    FMerchantAccountInformation.SetValueID(25, lURL);
}

void TDOZuBRCode::ValidateTxID(const QString &ATxId)
{
    const QString lErro = ValidarTxId(ATxId, 25, 1);
    if (!lErro.isEmpty())
        ReportarErro(lErro);
}

void TDOZuBRCode::SetTxId(const QString &AValue)
{
    // "***" stands for no identifier and skips ValidateTxID, because asterisks would fail its
    // letters-and-digits rule.
    const QString lTxId = AValue.trimmed();
    if (lTxId.isEmpty() || lTxId == QLatin1String("***")) {
        FAdditionalDataField.SetValueID(5, QStringLiteral("***"));
        return;
    }
    ValidateTxID(lTxId);
    FAdditionalDataField.SetValueID(5, lTxId);
}

QString TDOZuBRCode::AsString()
{
    ExigirCampo(PayloadFormatIndicator() != 0, "PayloadFormatIndicator");
    // Tests the text, not the number, because the default "0000" is a valid category.
    ExigirCampo(!ValueID(52).isEmpty(), "MerchantCategoryCode");
    ExigirCampo(TransactionCurrency() != 0, "TransactionCurrency");
    ExigirCampo(!CountryCode().trimmed().isEmpty(), "CountryCode");
    ExigirCampo(!MerchantName().trimmed().isEmpty(), "MerchantName");
    ExigirCampo(!MerchantCity().trimmed().isEmpty(), "MerchantCity");

    // Tested before the identifier is written, so an unused template leaves field 26 out.
    if (FMerchantAccountInformation.IsEmpty()) {
        SetValueID(26, QString());
    } else {
        // Written before measuring because it takes space: with its prefix it uses 18 of the 99
        // characters, leaving 81 for the other fields.
        FMerchantAccountInformation.SetValueID(0, QStringLiteral("br.gov.bcb.pix"));
        // The PIX template must fit 99 characters: the free information gives way.
        const qsizetype lExcesso = FMerchantAccountInformation.AsString().size() - 99;
        // A template of 105 characters is 6 over, so a 20-character text is cut to 14. The cut
        // changes the stored information, and if the template is still too long without it,
        // SetValueID raises.
        if (lExcesso > 0) {
            const QString lInfo = AdditionalInfo();
            FMerchantAccountInformation.SetValueID(2, lInfo.left(std::max<qsizetype>(lInfo.size() - lExcesso, 0)));
        }
        SetValueID(26, FMerchantAccountInformation.AsString());
    }
    if (FMerchantAccountOtherInformation.IsEmpty()) {
        SetValueID(27, QString());
    } else {
        FMerchantAccountOtherInformation.SetValueID(0, QStringLiteral("br.com.other"));
        SetValueID(27, FMerchantAccountOtherInformation.AsString());
    }
    // With the default "***" the nested text is "0503***", seven characters, so the code carries
    // "62070503***".
    SetValueID(62, FAdditionalDataField.IsEmpty() ? QString() : FAdditionalDataField.AsString());
    if (FUnreservedTemplates.IsEmpty()) {
        SetValueID(80, QString());
    } else {
        FUnreservedTemplates.SetValueID(0, QStringLiteral("br.com.other"));
        SetValueID(80, FUnreservedTemplates.AsString());
    }
    return ComputeCRC();
}

void TDOZuBRCode::SetAsString(const QString &AValue)
{
    // The outer fields must be read first, as the nested lists are parsed from them. The CRC is
    // stored as read; ValidateCRC compares it.
    TDOZuEMVList::SetAsString(AValue);
    FMerchantAccountInformation.SetAsString(ValueID(26));
    FMerchantAccountOtherInformation.SetAsString(ValueID(27));
    FAdditionalDataField.SetAsString(ValueID(62));
    FUnreservedTemplates.SetAsString(ValueID(80));
}

QString TDOZuBRCode::ComputeCRC()
{
    // Removes the old CRC so it does not enter the calculation. The text then ends in "6304", the
    // CRC's own ID and length, which the sum includes; the CRC thus closes the text even when
    // field 80 is present. Nested lists count only as last copied into their fields, which
    // AsString does beforehand.
    SetValueID(63, QString());
    const QString lTexto = AsStringLista() + QStringLiteral("6304");
    const QString lCRC = CalcularCRC16(lTexto);
    SetCRC16(lCRC);
    return lTexto + lCRC;
}

void TDOZuBRCode::ValidateCRC()
{
    // Taken before ComputeCRC, which overwrites field 63; afterwards the field holds the
    // calculated value, even on a mismatch. The sum runs over the text rebuilt from the stored
    // fields.
    const QString lLido = CRC16().trimmed();
    ComputeCRC();
    if (lLido != CRC16())
        ReportarErro(QStringLiteral("CRC inválido"));
}

// --- TDOZuPIXQRCodeDinamico

TDOZuPIXQRCodeDinamico::TDOZuPIXQRCodeDinamico() { Clear(); }

void TDOZuPIXQRCodeDinamico::AddDefaultValues()
{
    TDOZuBRCode::AddDefaultValues();
    // Adds field 01, which the base defaults leave unset.
    SetPointOfInformationMethod(12);
}

void TDOZuPIXQRCodeDinamico::ValidateTxID(const QString &ATxId)
{
    // From 26 to 35 characters against the base's 1 to 25, so no identifier satisfies both
    // classes.
    const QString lErro = ValidarTxId(ATxId, 35, 26);
    if (!lErro.isEmpty())
        ReportarErro(lErro);
}

QString TDOZuPIXQRCodeDinamico::AsString()
{
    // Checked before the base builds the text, so a missing URL is reported ahead of the other
    // required fields.
    ExigirCampo(!URL().isEmpty(), "URL");
    return TDOZuBRCode::AsString();
}
