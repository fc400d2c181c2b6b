#pragma once
// An operation kept among the screens with no widget of its own: refused.
#include "TBase.h"

class TOtr_AmostraSemTela : public TBase {
public:
    using TBase::TBase;
    void Execute();
};
