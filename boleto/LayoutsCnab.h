#pragma once
#include <QList>

#include "boleto/cnab/ConferirLayoutCnab.h"

// Every layout and return table the bank factories can produce, for the test that walks them
// all: each bank class of the component's selection and of the own layer's file factory
// answers its own, so a bank that joins a factory is walked without being listed here. A
// layout shared by several banks (the generic ones) is listed once, by name.
QList<TDescricaoLayoutCnab> LayoutsCnab();
QList<TDescricaoRetornoCnab> RetornosCnab();
