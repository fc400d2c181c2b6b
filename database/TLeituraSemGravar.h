#pragma once
#include <functional>

class TAbsTransaction;

// Runs pLeitura in one read-only server transaction of pTransacao when nothing
// holds that transaction open, or inside the open one as it stands. A read-only
// end writes no transaction state, so with forced writes nothing waits for the
// disk, where a read-write commit of the same reads costs a sync each.
void LerSemGravar(TAbsTransaction *pTransacao, const std::function<void()> &pLeitura);
