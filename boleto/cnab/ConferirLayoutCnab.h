#pragma once
#include <QList>

#include "boleto/cnab/TLayoutCnab.h"
#include "boleto/cnab/TRetornoCnab.h"

// The checks every layout and return table must pass, whoever owns it.

// What a layout breaks: fields not contiguous from 1, a record not of its declared length,
// a width that does not fit its kind. Empty when the layout is sound.
QStringList ConferirLayoutCnab(const TDescricaoLayoutCnab &ALayout);
QStringList ConferirRetornoCnab(const TDescricaoRetornoCnab &ARetorno);
