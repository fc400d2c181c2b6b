/*
 * Creates both readers along with the component, so its accessors have objects to return.
 */
#include "sat/TDOZuSAT.h"

TDOZuSAT::TDOZuSAT(TComponent *AOwner)
    : TComponent(AOwner), FCFe(std::make_unique<TCFe>()), FCFeCanc(std::make_unique<TCFeCanc>())
{
}

TDOZuSAT::~TDOZuSAT() = default;
