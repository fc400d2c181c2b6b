#pragma once
#include <QString>
#include <QStringList>

#include "TBase.h"

#include "Variant.h"

class TAbsDtSrc;
class TDataSet;
class TDtSetTemp;
class TField;

// The supplier CFOPs whose entry code is not registered, each beside the registered
// CFOP the operator gives it. Rows are added while the list is filled; after
// BlockNewRecords none can be added and every posted row is checked.
class TOtr_NfeTerceiros_SetCfopFaltando : public TBase {
public:
    explicit TOtr_NfeTerceiros_SetCfopFaltando(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NfeTerceiros_SetCfopFaltando() override;

    TDtSetTemp *DtSet() const { return FDtSet; }
    TAbsDtSrc *DtSrc() const { return FDtSrc; }

    // One row per code of pLista, in its order, then the rows are fixed.
    void Preencher(const QStringList &pLista);
    void BlockNewRecords();
    // The entry code chosen for a supplier code; empty when it has none.
    QString Destino(const QString &pOrigem) const;
    // "Preencha os CFOPs de destino!" on the first row without one (left current).
    void ConferirDestinos();

    virtual void FieldOnChange(TField *Sender);
    virtual void DataSetBeforeInsert(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);

    // The CFOP row of a code; 0 for none.
    static qint32 CfopID(const QString &pCfop);
    // The code of a CFOP row; null for none.
    static Variant CodigoCfop(qint32 pId);

private:
    TDtSetTemp *FDtSet = nullptr;
    TAbsDtSrc *FDtSrc = nullptr;
};
