#include "TComponent.h"

#include <cxxabi.h>
#include <cstdlib>

QString NomeDaClasse(const std::type_info &ATipo)
{
    const char *lBruto = ATipo.name();
    int lStatus = 0;
    char *lNome = abi::__cxa_demangle(lBruto, nullptr, nullptr, &lStatus);
    QString lResultado = QString::fromLatin1(lStatus == 0 && lNome ? lNome : lBruto);
    std::free(lNome);
    // "ns::TClasse" answers "TClasse"; a template's arguments are not part of the name.
    const int lModelo = lResultado.indexOf(QLatin1Char('<'));
    if (lModelo >= 0)
        lResultado.truncate(lModelo);
    const int lSeparador = lResultado.lastIndexOf(QStringLiteral("::"));
    return lSeparador >= 0 ? lResultado.mid(lSeparador + 2) : lResultado;
}

TComponent::TComponent(TComponent *AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

TComponent *TComponent::FindComponent(const QString &AName) const
{
    if (AName.isEmpty())
        return nullptr;
    for (TComponent *lComponente : FComponents)
        if (lComponente->FName.compare(AName, Qt::CaseInsensitive) == 0)
            return lComponente;
    return nullptr;
}

void TComponent::SetName(const QString &AValue)
{
    if (AValue == FName)
        return;
    if (!AValue.isEmpty() && FOwner) {
        TComponent *lOutro = FOwner->FindComponent(AValue);
        if (lOutro && lOutro != this)
            throw EComponentError(QStringLiteral("A component named %1 already exists").arg(AValue));
    }
    FName = AValue;
    if (QObject *lObjeto = ComponentObject())
        lObjeto->setObjectName(AValue);
}

QString TComponent::ClassName() const
{
    return NomeDaClasse(typeid(*this));
}

void TComponent::InsertComponent(TComponent *AComponent)
{
    if (!AComponent || AComponent->FOwner == this)
        return;
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.append(AComponent);
    AComponent->FOwner = this;
}

void TComponent::RemoveComponent(TComponent *AComponent)
{
    if (!AComponent || AComponent->FOwner != this)
        return;
    FComponents.removeOne(AComponent);
    AComponent->FOwner = nullptr;
}

void TComponent::DestroyComponents()
{
    // Each deletion takes the component out of the list itself.
    while (!FComponents.isEmpty())
        delete FComponents.last();
}
