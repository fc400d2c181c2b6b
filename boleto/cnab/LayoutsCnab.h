#pragma once
#include <QList>

#include "boleto/cnab/TLayoutCnab.h"
#include "boleto/cnab/TRetornoCnab.h"

// Every layout and return spec of the program, for the test that walks them all. A new
// bank adds its rows in LayoutsCnab.cpp.
QList<TDescricaoLayoutCnab> LayoutsCnab();
QList<TDescricaoRetornoCnab> RetornosCnab();

// What a layout breaks: fields not contiguous from 1, a record not of its declared length,
// a width that does not fit its kind. Empty when the layout is sound.
QStringList ConferirLayoutCnab(const TDescricaoLayoutCnab &ALayout);
QStringList ConferirRetornoCnab(const TDescricaoRetornoCnab &ARetorno);
