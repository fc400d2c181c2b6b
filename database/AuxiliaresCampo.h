#pragma once
#include <initializer_list>

#include <QString>

#include "TAbsQuery.h"
#include "TField.h"

// The small field tests the entities' rules repeat: emptiness and the name a
// change handler was called for.

// Null or a text of blanks only.
inline bool Vazio(const TField *f)
{
    return f->IsNull() || f->AsString().trimmed().isEmpty();
}

inline bool Vazio(const TAbsField &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// Null or the empty text: blanks count as typed.
inline bool SemTexto(const TField *f)
{
    return f->IsNull() || f->AsString().isEmpty();
}

// The field's name is pNome, in any case.
inline bool EhCampo(const TField *f, const char *pNome)
{
    return f->FieldName().compare(QLatin1String(pNome), Qt::CaseInsensitive) == 0;
}

inline bool UmDe(const TField *f, std::initializer_list<const char *> pNomes)
{
    for (const char *n : pNomes)
        if (EhCampo(f, n))
            return true;
    return false;
}
