#pragma once
#include <QString>
#include <QStringList>
#include <vector>
#include "TField.h"

class TDataSet;
class TAbsTransaction;
struct TAbsDefTabela;

// Field definitions of in-memory data sets taken from a table, another data set
// or a statement, and the decimal masks of numeric columns. TPZ_DataBase derives
// from it, so callers write TPZ_DataBase::SetFieldInDtSet.
class TPZ_DataBaseDefinicoes {
public:
    // The table's columns, a timestamp becoming a date-time, none required.
    static void SetFieldInDtSet(const TAbsDefTabela &pDefTabela, TDataSet *pDtSet);
    static void SetFieldInDtSet(TDataSet *pDtSetOrigem, TDataSet *pDtSetDestino);
    // Names in NaoCopiar are upper case; the types are copied unchanged.
    static void SetFieldInDtSet(TDataSet *pDtSetOrigem, TDataSet *pDtSetDestino, const QStringList &NaoCopiar);
    // The columns of a prepared (never executed) statement, names trimmed and upper-cased.
    static void SetFieldInSQL(bool pClear, const QString &pSQL, TDataSet *pDtSet, bool pFieldReadOnlyActived,
                              TAbsTransaction *FTrans);
    static void SetFieldInSQL(const QString &pSQL, TDataSet *pDtSet, bool pFieldReadOnlyActived,
                              TAbsTransaction *FTrans)
    {
        SetFieldInSQL(true, pSQL, pDtSet, pFieldReadOnlyActived, FTrans);
    }
    static void SetExtendedFieldMask(TField *pNumericField);
    // From the connection's field-definition cache; the system-wide number when
    // a name is blank or the cache fails.
    static int GetCasaDecimais(const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans);
    static QString GetCasaDecimaisMascara(const QString &pTableName, const QString &pFieldName,
                                          TAbsTransaction *pTrans);
    // The type a value is stored with elsewhere: 64-bit integers travel as floats.
    static TFieldType FieldGetDataType(const TField *pField);

    // The column definitions a statement would return, read from the server
    // without running it (pTrans must be started). Expression columns carry
    // faReadonly; NOT NULL columns are required.
    static std::vector<TFieldDef> DefinicoesDoSQL(TAbsTransaction *pTrans, const QString &pSQL);
};
