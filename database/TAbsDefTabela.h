#pragma once
#include <QString>
#include <QStringList>
#include <vector>
#include "TField.h"
#include "enums/TTipoLookup.h"

class TAbsDataBase;
class TAbsTransaction;

// A numeric column and the decimal places its text handler expects.
struct TAbsNumeric {
    QString FieldName;  // upper case
    TFieldType FieldType = ftBCD;
    int CasasDecimais = 0;
};

// One column a lookup fills.
struct TAbsLookupsResult {
    QString LookupField;   // column of the lookup table
    QString FieldResult;   // column of this record set that receives it
    TFieldType FieldResultType = ftString;
    int FieldResultSize = 0;
    bool FieldResultRequired = false;  // nothing found: the key is cleared
    TTipoLookup LookupType{};
};

// An automatic lookup: when FieldKey changes, LookupsResult are read from LookupTable.
struct TAbsLookups {
    QString LookupTable;
    QString LookupKey;
    QString FieldKey;
    QString LookupCondicao;  // written in code, never taken from operator text
    std::vector<TAbsLookupsResult> LookupsResult;
};

// The table definition of an entity's record set.
struct TAbsDefTabela {
    QString TableName;
    QString Generator;
    QString GeneratorField;
    QStringList PrimaryKeys;
    QStringList Fields;
    QStringList FieldsCaculado;
    bool PrimaryKeyIs64 = false;
    QStringList ForeignKeys;
    QStringList DomainSimNao;
    std::vector<TAbsNumeric> FieldNumeric;
    std::vector<TAbsLookups> FieldLookups;
    TAbsDataBase *DataBase = nullptr;
    TAbsTransaction *Transaction = nullptr;
    QString SQL_Select;
    QString SQL_Insert;
    QString SQL_Update;
    QString SQL_Delete;
    QString FieldKeyMaster;
    QString FieldKeyDetail;
};
