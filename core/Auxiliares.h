#pragma once
#include <QString>

#include "Variant.h"

// The small helpers every unit needs: a literal as text and the Null-safe reads
// of a variant that a look-up or a field returns.

// Sources are UTF-8, so a literal with accents reads right.
inline QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Null or Unassigned: what a look-up returns when no row answered. A blank
// text is a value.
inline bool Vazio(const Variant &v)
{
    return v.IsNull() || v.IsEmpty();
}

// Null, Unassigned or a text of blanks only.
inline bool VazioOuBrancos(const Variant &v)
{
    return Vazio(v) || v.AsString().trimmed().isEmpty();
}

// 0 for Null or Unassigned.
inline int Inteiro(const Variant &v)
{
    return Vazio(v) ? 0 : v.AsInteger();
}

// The empty text for Null or Unassigned.
inline QString Texto(const Variant &v)
{
    return Vazio(v) ? QString() : v.AsString();
}
