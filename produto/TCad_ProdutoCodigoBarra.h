#pragma once
#include <QString>

#include "TBaseSistema.h"

class TDataSet;
class TAbsDataBase;
class TAbsTransaction;

// The barcodes of one product (PRODUTO_CODIGO_BARRA), owned by its TCad_Produto.
// STATUS 1 marks a valid GTIN; in-store codes (EAN-13 from GEN_CODIGO_BARRAS)
// start with 2 and are therefore never one.
class TCad_ProdutoCodigoBarra : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    bool CadastraCodigoIgualID() const { return FCadastraCodigoIgualID; }
    void SetCadastraCodigoIgualID(bool pValue) { FCadastraCodigoIgualID = pValue; }

    // Appends a row with a new in-store code that no stored barcode has.
    void InsereCodigodeBarras();
    // A new in-store code that no stored barcode has, read in pTransaction.
    static QString CodigoLivre(TAbsDataBase *pBase, TAbsTransaction *pTransaction);
    // Gives the current row a new in-store code.
    void EditaCodigodeBarras();
    // 1 when a barcode equal to the product's ID was appended, else 0.
    int CadastrarCodigoBarraIgualID();
    void onChangeCestNcm(TComponent *pSender);
    void SendToDB() override;

    // 12 digits in, the same digits with the GS1 check digit out.
    static QString CalculaDigitoEan13(const QString &pCodigo);
    static bool CodigoGtinValido(const QString &pCodigo);
    // False only for a code of GTIN length, all digits, whose check digit is wrong
    // (in-store codes included); other codes have no digit to check.
    static bool DigitoConfere(const QString &pCodigo);
    static const QStringList &TextosStatus();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    QString GerarCodigoBarras();
    bool TemNaBase(const QString &pCodigo, const QString &pCondicao = QString());
    bool FCadastraCodigoIgualID = true;
};
