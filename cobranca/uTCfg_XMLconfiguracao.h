#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

#include "TComponent.h"

class TAbsDtSet;
class TField;

// Moves the XML-backed fields of a record (names holding "FVIRTUAL") to and
// from one XML document kept in a blob field of the row: a root named after the
// blob field and one flat child per field. Elements no field of the record
// knows are kept and written back. Credentials travel sealed, blobs in Base64.
class TCfg_XMLconfiguracao : public TComponent {
public:
    TCfg_XMLconfiguracao(TComponent *AOwner, TAbsDtSet *pDtSet);

    QString BlobFieldName() const { return FBlobFieldName; }
    void SetBlobFieldName(const QString &pValue) { FBlobFieldName = pValue; }
    // The table a failed load names, with the row's ID.
    void SetTabela(const QString &pValue) { FTabela = pValue; }

    // A fresh document: the root with one empty element per XML-backed field, in
    // field order. Neither the blob nor any field changes.
    void NewXML();
    // The row's document into the XML-backed fields; a null blob gives NewXML. A blob
    // that is not well-formed, or a value that does not convert, raises a validation
    // error naming the table, the row's ID and the reason, and changes no field.
    void LoadXML();
    // The XML-backed fields into the document, and the whole document into the blob.
    void SaveXML();

    // Decimals: full precision, decimal point, no grouping, whatever the workstation.
    static QString TextoDecimal(double pValor);
    // Reads what TextoDecimal writes and the older regional form ("1.234,50", "0,04").
    static bool LerDecimal(const QString &pTexto, double &pValor);

private:
    struct TElemento {
        QString Nome;
        QString Texto;
    };
    const std::vector<TField *> &CamposXml() const;
    TElemento *Elemento(const QString &pNome, int pPalpite = -1);
    QString TextoDoCampo(TField *pCampo) const;
    [[noreturn]] void Falha(const QString &pMotivo) const;

    // The last secret sealed and opened per field: a document saved again with the same
    // credential does not pay the cipher again.
    QString Selar(const QString &pCampo, const QString &pClaro);
    QString Abrir(const QString &pCampo, const QString &pSelado);
    struct TSegredoCache {
        QString Claro, Selado;
    };
    QHash<QString, TSegredoCache> FSegredos;

    TAbsDtSet *FDtSet;
    QString FBlobFieldName;
    QString FTabela;
    std::vector<TElemento> FElementos;
    mutable std::vector<TField *> FCampos;
    mutable int FCamposContados = -1;
    // Empty until the first NewXML or LoadXML.
    bool FMainNode = false;
};
