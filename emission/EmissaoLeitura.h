#pragma once
// Reading the driver's data sets: a column by name as the fillers need it. Money is read as
// fixed point and rounded to cents, halves away from zero, the one rounding of documents.
#include <QString>

#include "Currency.h"
#include "DateUtils.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Numeric.h"
#include "TPZ_String.h"

namespace EmissaoLeitura {

// One read of its own: pLer gets a query on a read-only transaction of pBase, committed after
// it, rolled back when it raises.
template <class F>
void LerNaTransacao(TAbsDataBase *pBase, F pLer)
{
    TAbsTransactionReadOnly t(pBase);
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        pLer(q);
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}

inline TAbsField &Campo(TAbsStatement &q, const char *c)
{
    return q.FieldByName(QString::fromLatin1(c));
}
inline bool Nulo(TAbsStatement &q, const char *c)
{
    return Campo(q, c).IsNull();
}
inline QString Texto(TAbsStatement &q, const char *c)
{
    return Campo(q, c).AsString();
}
inline int Inteiro(TAbsStatement &q, const char *c)
{
    return Campo(q, c).AsInteger();
}
inline double Real(TAbsStatement &q, const char *c)
{
    return Campo(q, c).AsFloat();
}
// The value as stored, four places.
inline Currency Valor(TAbsStatement &q, const char *c)
{
    return Campo(q, c).AsCurrency();
}
inline Currency Moeda(TAbsStatement &q, const char *c)
{
    return TPZ_Numeric::ArredondarCurrency(Valor(q, c), 2);
}
inline Currency Moeda(const Currency &v)
{
    return TPZ_Numeric::ArredondarCurrency(v, 2);
}
// A floating column rounded to pCasas places as the layout writes it.
inline Currency Casas(TAbsStatement &q, const char *c, int pCasas)
{
    return Currency(TPZ_Numeric::Arredondar(Real(q, c), pCasas, true));
}
inline TDateTime Data(TAbsStatement &q, const char *c)
{
    return Campo(q, c).AsDateTime();
}
// Digits only, and digits and letters (alphanumeric CNPJ) of a column.
inline QString Digitos(TAbsStatement &q, const char *c)
{
    return TPZ_String::GetNumber(Texto(q, c));
}
inline QString Alfanumerico(TAbsStatement &q, const char *c)
{
    return TPZ_String::GetNumbersAndLetters(Texto(q, c));
}
inline bool TemDigito(const QString &s)
{
    return !TPZ_String::GetNumber(s).isEmpty();
}

}  // namespace EmissaoLeitura
