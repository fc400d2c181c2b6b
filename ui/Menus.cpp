#include "Menus.h"

#include <QAction>
#include <QMenu>

TMenuItem::TMenuItem(TComponent *AOwner) : TObjectComponent(AOwner), FAction(new QAction(this))
{
    QObject::connect(FAction, &QAction::triggered, this, [this]() {
        DispararEvento([this] { Click(); });
    });
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetCaption(const QString &AValue)
{
    FCaption = AValue;
    FAction->setSeparator(AValue == QLatin1String("-"));
    FAction->setText(AValue);
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent *AOwner) : TObjectComponent(AOwner), FMenu(new QMenu)
{
}

TPopupMenu::~TPopupMenu()
{
    delete FMenu;
}

void TPopupMenu::Add(TMenuItem *AItem)
{
    if (!AItem)
        return;
    FItems.append(AItem);
    FMenu->addAction(AItem->Action());
}

QStringList TPopupMenu::Captions() const
{
    QStringList lTextos;
    for (const auto &lItem : FItems)
        if (lItem)
            lTextos << lItem->Caption();
    return lTextos;
}
