#pragma once
#include <QString>

class TAbsDataBase;
class TAbsTransaction;

// What the link labels read to decide which screen a key opens and how a phone is dialled.

// One column of the row with ID pId of pTabela, as text, trimmed; empty when none is.
// Read now, in pTransacao: a party made or changed since the cache filled decides the screen.
QString ColunaDaLinha(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const char *pTabela, const char *pColuna,
                      int pId);
// The area code of a company: the first two digits of its billing address's phone, else
// of its mobile; empty when it has neither.
QString DDDDaEmpresa(qint32 pEmpresa);
