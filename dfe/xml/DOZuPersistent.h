#pragma once
#include <QString>
#include "Exception.h"
#include "TComponent.h"

// The persistent-object base of the class library as the fiscal records use it: Assign
// copies from an object of a known class and refuses any other with the library's text.
class TDOZuPersistent {
public:
    virtual ~TDOZuPersistent() = default;
    virtual QString ClassName() const { return NomeDaClasse(typeid(*this)); }
    virtual void Assign(const TDOZuPersistent &ASource)
    {
        throw EConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(ASource.ClassName(), ClassName()));
    }
};
