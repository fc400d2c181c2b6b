/*
 * Holds one reader function for the whole process and calls it afresh on each request, answering a
 * default-built struct while none is set.
 */
#include "uT_SysCfgPadrao.h"

#include <utility>

namespace {
TLeitorSysCfgGeralPadrao &Leitor()
{
    static TLeitorSysCfgGeralPadrao lLeitor;
    return lLeitor;
}
}  // namespace

void SetLeitorSysCfgGeralPadrao(TLeitorSysCfgGeralPadrao pLeitor)
{
    Leitor() = std::move(pLeitor);
}

TSysCfgGeralPadrao SysCfgGeralPadrao()
{
    return Leitor() ? Leitor()() : TSysCfgGeralPadrao();
}
