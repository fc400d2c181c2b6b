#pragma once
#include "TEventoNFe.h"

// The correction letters the caller fills before TDOZuNFe::EnviarCartaCorrecao copies
// them into the component's event batch.
class TCartaCorrecao {
public:
    TEventoNFe &CCe() { return FCCe; }
    const TEventoNFe &CCe() const { return FCCe; }

private:
    TEventoNFe FCCe;
};
