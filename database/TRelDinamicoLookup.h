#pragma once
#include <QHash>
#include <QString>

#include "enums/TRelDinamicoTipoLkp.h"

// What the dynamic reports know of each registry a field can refer to: its
// table, key and describing column, and an extra condition. The dynamic-report
// module fills the process-wide dictionary at start-up; the additional fields
// read it to describe the record a look-up field holds.
struct TTipoLookupRecord {
    QString Tabela;
    QString Key;
    QString Result;
    QString Condicao;  // extra SQL condition from code, may be empty
};

using TFieldLookupDef = QHash<TRelDinamicoTipoLkp, TTipoLookupRecord>;

// Written once at start-up, read afterwards from any thread.
TFieldLookupDef &FieldLookupDefRelatorioDinamico();

// The type's name in messages: the enumerator without "RelDinTpLkp_", or its own text.
QString NomeTipoLookup(TRelDinamicoTipoLkp pTipo);

// Raises TExceptionErroInterno "Lookup nao implementado para o campo <nome>. Contate a Zelnar Sistemas."
TTipoLookupRecord GetTipoLookupRecord(const TFieldLookupDef &pDicionario, TRelDinamicoTipoLkp pTipo);
