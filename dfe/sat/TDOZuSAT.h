#pragma once
#include <memory>

#include "TComponent.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"

// The SAT component as the program reads its documents: the last CF-e and CF-e cancellation
// it loaded. No device, device library or integrator is driven from here.
class TDOZuSAT : public TComponent {
public:
    explicit TDOZuSAT(TComponent *AOwner = nullptr);
    ~TDOZuSAT() override;

    TCFe &CFe() { return *FCFe; }
    TCFeCanc &CFeCanc() { return *FCFeCanc; }

private:
    std::unique_ptr<TCFe> FCFe;
    std::unique_ptr<TCFeCanc> FCFeCanc;
};
