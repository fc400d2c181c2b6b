#include "TNFe.h"

TNFe::TNFe()
{
    // Issuer and recipient are Brazilian unless the document says otherwise; the pick-up and
    // delivery places carry no country until filled.
    Emit.EnderEmit.cPais = 1058;
    Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    Dest.EnderDest.cPais = 1058;
    Dest.EnderDest.xPais = QStringLiteral("BRASIL");
}

TNFe::~TNFe() = default;

void TNFe::Assign(const TDOZuPersistent &ASource)
{
    if (const auto *NFe = dynamic_cast<const TNFe *>(&ASource))
        Assign(*NFe);
    else
        TDOZuPersistent::Assign(ASource);
}

void TNFe::Assign(const TNFe &ASource)
{
    *this = ASource;
}
