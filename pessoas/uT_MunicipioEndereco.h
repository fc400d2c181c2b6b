#pragma once
#include <QString>

#include "Variant.h"

class TAbsDataBase;

// The city of an address: the lookup of the municipalities of its state (of every state
// when it has none), and the same lookup from a name typed where the IBGE number goes.
// Both answer the IBGE number chosen, or an unassigned value when nothing was chosen.
// An empty municipality table is offered the shipped list again first.
Variant PesquisarMunicipio(TAbsDataBase *pBase, const QString &pUF);
// A name that is one municipality's, without regard to case or accents ("sao paulo"), or the
// beginning or part of only one, gives its number at once; several, or none, open the lookup
// on the ones it matches (none: on the state's, for the operator to search).
Variant MunicipioPeloNome(TAbsDataBase *pBase, const QString &pUF, const QString &pNome);
