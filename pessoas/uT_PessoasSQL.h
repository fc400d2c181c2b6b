#pragma once
#include <QString>
#include <initializer_list>

#include "Variant.h"

class TAbsDataBase;

// One value read by a statement of our own text, its parameters bound in order
// as :P1, :P2 ...; Null when no row comes back. A read-only transaction of its own.
Variant ValorDaBase(TAbsDataBase *pBase, const QString &pSQL, std::initializer_list<Variant> pParametros = {});
