#pragma once
#include <QMap>
#include <QString>

#include "Currency.h"
#include "boleto/DOZuBoletoTipos.h"
#include "boleto/EDOZuBoleto.h"

// The PIX BR Code of the Brazilian Central Bank: an EMV QRCPS merchant-presented payload,
// a chain of TLV fields (two-digit id, two-digit length, value), some of them templates of
// further fields, closed by field 63 with the CRC-16/CCITT-FALSE of everything before it.

class EDOZuPixException : public EDOZuBoleto {
public:
    using EDOZuBoleto::EDOZuBoleto;
};

TDOZuPIXTipoChave DetectarTipoChave(const QString &AChave);
// 36 characters with "-" at 9, 14, 19 and 24 and only ASCII letters and digits besides.
bool ValidarChaveAleatoria(const QString &AChave);
// "" when valid, else the message.
QString ValidarTxId(const QString &ATxId, int ATamanhoMaximo, int ATamanhoMinimo);
QString ValidarCodigoISPB(qint64 AISPB);
// Two decimals, "." as separator, no thousands separator.
QString FormatarValorPIX(double AValor);
// CRC-16/CCITT-FALSE over the UTF-8 bytes, four upper-case hexadecimal digits.
QString CalcularCRC16(const QString &ATexto);

// One TLV field.
class TDOZuTLV {
public:
    void Clear();
    void Assign(const TDOZuTLV &ASource);

    quint8 T() const { return FT; }
    void SetT(quint8 AValue) { FT = AValue; }
    quint8 L() const { return quint8(FV.size()); }
    QString V() const { return FV; }
    // Keeps the first 99 characters.
    void SetV(const QString &AValue) { FV = AValue.left(99); }
    QString AsString() const;
    // Raises EDOZuPixException "String TLV inválida" (and leaves the field cleared) when the
    // id or length is not a number or the length does not match the value.
    void SetAsString(const QString &AValue);

private:
    quint8 FT = 0;
    QString FV;
};

// The TLV fields of one level, at most one per id (0 to 99), written in id order.
class TDOZuEMVList {
public:
    TDOZuEMVList() = default;
    virtual ~TDOZuEMVList() = default;
    TDOZuEMVList(const TDOZuEMVList &) = default;
    TDOZuEMVList &operator=(const TDOZuEMVList &) = default;

    virtual void Clear() { FCampos.clear(); }
    bool IsEmpty() const { return FCampos.isEmpty(); }

    // Ids above 99 and values longer than 99 characters raise EDOZuPixException; an empty
    // value removes the field.
    QString ValueID(int AId) const;
    void SetValueID(int AId, const QString &AValue);

    // Each non-empty field, its value trimmed.
    virtual QString AsString() { return AsStringLista(); }
    // Clears (the virtual Clear), then reads the fields; a malformed text raises
    // EDOZuPixException "String EMV inválida".
    virtual void SetAsString(const QString &AValue);

protected:
    QString AsStringLista() const;

private:
    QMap<int, QString> FCampos;
};

// The whole BR Code. Structural faults (ids, lengths, merchant category) always raise;
// content faults (a missing field, an invalid key or transaction id, a wrong CRC) raise
// EDOZuPixException unless IgnoreErrors is set. A PIX key never appears in a message.
class TDOZuBRCode : public TDOZuEMVList {
public:
    TDOZuBRCode();
    TDOZuBRCode(const TDOZuBRCode &) = delete;
    TDOZuBRCode &operator=(const TDOZuBRCode &) = delete;

    void Clear() override;
    virtual void AddDefaultValues();
    void Assign(const TDOZuBRCode &ASource);

    // The payload with its CRC, field 63 stored.
    QString ComputeCRC();
    void ValidateCRC();
    // Checks a transaction id about to be stored: the static code takes up to 25 letters and
    // digits.
    virtual void ValidateTxID(const QString &ATxId);

    QString AsString() override;
    void SetAsString(const QString &AValue) override;

    bool IgnoreErrors() const { return FIgnoreErrors; }
    void SetIgnoreErrors(bool AValue) { FIgnoreErrors = AValue; }

    TDOZuEMVList &MerchantAccountInformation() { return FMerchantAccountInformation; }
    TDOZuEMVList &MerchantAccountOtherInformation() { return FMerchantAccountOtherInformation; }
    TDOZuEMVList &AdditionalDataField() { return FAdditionalDataField; }
    TDOZuEMVList &UnreservedTemplates() { return FUnreservedTemplates; }

    quint8 PayloadFormatIndicator() const { return quint8(Numero(0)); }
    void SetPayloadFormatIndicator(quint8 AValue);
    quint8 PointOfInformationMethod() const { return quint8(Numero(1)); }
    void SetPointOfInformationMethod(quint8 AValue);
    QString MerchantAccountInformationCards() const { return ValueID(14); }
    void SetMerchantAccountInformationCards(const QString &AValue) { SetValueID(14, AValue.left(14)); }
    // 0, or 100 to 9999; anything else raises "MCC fora da Faixa, 0100-9999".
    int MerchantCategoryCode() const { return Numero(52); }
    void SetMerchantCategoryCode(int AValue);
    int TransactionCurrency() const { return Numero(53); }
    void SetTransactionCurrency(int AValue);
    // Zero or less removes the field.
    Currency TransactionAmount() const;
    void SetTransactionAmount(const Currency &AValue);
    QString CountryCode() const { return ValueID(58); }
    void SetCountryCode(const QString &AValue);
    // Folded to plain ASCII, then trimmed and cut to 25 (city: 15) characters.
    QString MerchantName() const { return ValueID(59); }
    void SetMerchantName(const QString &AValue);
    QString MerchantCity() const { return ValueID(60); }
    void SetMerchantCity(const QString &AValue);
    QString PostalCode() const { return ValueID(61); }
    void SetPostalCode(const QString &AValue);
    QString CRC16() const { return ValueID(63); }
    void SetCRC16(const QString &AValue);

    QString PixKey() const { return FMerchantAccountInformation.ValueID(1); }
    void SetPixKey(const QString &AValue);
    TDOZuPIXTipoChave PixKeyType() const { return DetectarTipoChave(PixKey()); }
    QString AdditionalInfo() const { return FMerchantAccountInformation.ValueID(2); }
    // Free texts, folded to plain ASCII like the name and trimmed.
    void SetAdditionalInfo(const QString &AValue);
    // The PSP's ISPB, eight digits; zero or less removes it.
    qint64 pss() const;
    void Setpss(qint64 AValue);
    QString URL() const { return FMerchantAccountInformation.ValueID(25); }
    void SetURL(const QString &AValue);
    QString TxId() const { return FAdditionalDataField.ValueID(5); }
    // Empty or "***" stores "***"; anything else passes ValidateTxID first.
    void SetTxId(const QString &AValue);
    QString ArbitraryInformation() const { return FUnreservedTemplates.ValueID(1); }
    void SetArbitraryInformation(const QString &AValue);

protected:
    void ReportarErro(const QString &AMensagem) const;
    void ExigirCampo(bool APresente, const char *ANome) const;
    int Numero(int AId) const;

private:
    TDOZuEMVList FMerchantAccountInformation;
    TDOZuEMVList FMerchantAccountOtherInformation;
    TDOZuEMVList FAdditionalDataField;
    TDOZuEMVList FUnreservedTemplates;
    bool FIgnoreErrors = false;
};

// The dynamic BR Code: the charge lives at a PSP location (URL), the method is 12 and the
// transaction id, when given, has 26 to 35 letters or digits.
class TDOZuPIXQRCodeDinamico : public TDOZuBRCode {
public:
    TDOZuPIXQRCodeDinamico();
    void AddDefaultValues() override;
    void ValidateTxID(const QString &ATxId) override;
    QString AsString() override;
    using TDOZuBRCode::SetAsString;
};
