/*
 * Keeps the link between an owner and its components in step on both sides: the owner's list and
 * the component's FOwner change together, in InsertComponent and RemoveComponent. The constructor
 * enters the link. The destructor frees what the component owns and then leaves its own owner,
 * which is what lets DestroyComponents loop until the list is empty.
 */
#include "TComponent.h"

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

QString TComponent::Name() const
{
    return FName;
}

void TComponent::SetName(const QString &AValue)
{
    if (AValue == FName)
        return;
    if (!AValue.isEmpty() && FOwner) {
        TComponent *lOutro = FOwner->FindComponent(AValue);
        // The search ignores case, so renaming "Edit" to "EDIT" finds the component itself; that
        // is no clash.
        if (lOutro && lOutro != this)
            throw EComponentError(QStringLiteral("A component named %1 already exists").arg(AValue));
    }
    FName = AValue;
    ComponentObject()->setObjectName(AValue);
}

QString TComponent::ClassName() const
{
    return QString::fromLatin1(ComponentObject()->metaObject()->className());
}

void TComponent::InsertComponent(TComponent *AComponent)
{
    if (!AComponent || AComponent->FOwner == this)
        return;
    // Leaving the old owner first keeps the component in one list, so two owners never both free
    // it.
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
