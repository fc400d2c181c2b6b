#pragma once
#include <QStringList>

#include "TBaseSistema.h"

class TDataSet;
class TField;

// A company's digital certificates (CADASTRO_CERT_DIGITAL), a detail of the
// company's print parameters by FK_EMPRESA: one from the certificate store by
// serial number (TIPO 0), or a PKCS#12 file (TIPO 1) whose content and MD5 are
// copied into the row at each post so every workstation has it. The password is
// shown and typed in clear and kept in the row in its protected form.
class TCad_CadastroCertificadoDigital : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The texts of TIPO and MODELO; the position is the stored code.
    static const QStringList &Tipos();
    static const QStringList &Modelos();
    // The clear password of a stored PASSWORD: the protected form, or the
    // scrambled one older installations wrote. For the readers of the table.
    static QString SenhaDe(const QString &pArmazenado);

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    void CertificadoChange(TField *Sender);
    bool Navegando() const;
};
