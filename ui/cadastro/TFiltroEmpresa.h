#pragma once
#include <QString>

class TConstrutorTela;

// An unbound company filter of a screen (a BotaoEdit row) set to the configured default
// company with its name beside it, changeable only where the installation works with
// several companies.
void EmpresaPadraoNoFiltro(TConstrutorTela &pConstrutor, const QString &pNome);
