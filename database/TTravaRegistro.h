#pragma once
#include <QString>
#include <functional>

// Takes a row for the caller's transaction while another workstation may hold
// it. The program's transactions do not wait (a held row fails at once), so the
// statement that takes the row (a select ... with lock, or an update) is run
// again, a little later each time, until pEsperaMs have passed. Only the
// conflicts between workstations are tried again; any other error raises at
// once. False when the time ran out with the row still held.
//
// The caller reads what it decides on after the row is taken: under read
// committed a retry sees what the other workstation committed.
bool TravarComEspera(const std::function<void()> &pTravar, int pEsperaMs);

#include <vector>

#include "Variant.h"

class TAbsTransaction;

// The rows of pSelect (a select ... with lock whose '?' take pValores, its text
// from the code, never from outside) taken for pTransaction, every one of them
// fetched. The number of rows taken, or -1 when the time ran out.
int TravarLinhas(TAbsTransaction *pTransaction, const QString &pSelect, const std::vector<Variant> &pValores,
                 int pEsperaMs);
