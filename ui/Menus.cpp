/*
 * Keeps trees of menu items and mirrors them in Qt: every TMenuItem drives one QAction, and a
 * parent item or a popup menu puts that action into a QMenu. A click travels from
 * QAction::triggered through DispararEvento to Click and on to OnClick. An item holds plain
 * pointers to its children and relies on their destructors to leave its list, whereas the popup
 * and main menus hold QPointers and skip the entries that have gone null.
 */
#include "Menus.h"

#include <QAction>
#include <QMenu>

TMenuItem::TMenuItem(TComponent *AOwner) : TObjectComponent(AOwner), FAction(new QAction(this))
{
    QObject::connect(FAction, &QAction::triggered, this, [this]() {
        DispararEvento([this] { Click(); });
    });
}

TMenuItem::~TMenuItem()
{
    Clear();
    if (FParent)
        FParent->ItemDestruido(this);
    // Created without a Qt parent, so nothing else frees it; FAction is a child object and goes
    // with this item.
    delete FSubMenu;
}

void TMenuItem::SetCaption(const QString &AValue)
{
    FCaption = AValue;
    FAction->setSeparator(AValue == QLatin1String("-"));
    // A separator with a text is drawn as a titled section and is never collapsed.
    FAction->setText(FAction->isSeparator() ? QString() : AValue);
}

bool TMenuItem::Enabled() const
{
    return FAction->isEnabled();
}

void TMenuItem::SetEnabled(bool AValue)
{
    FAction->setEnabled(AValue);
}

bool TMenuItem::Visible() const
{
    return FAction->isVisible();
}

void TMenuItem::SetVisible(bool AValue)
{
    FAction->setVisible(AValue);
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

void TMenuItem::Add(TMenuItem *AItem)
{
    if (!AItem || AItem == this)
        return;
    // An item hangs under one parent at a time; adding it again to the same parent moves it to the
    // end.
    if (AItem->FParent)
        AItem->FParent->Remove(AItem);
    if (!FSubMenu) {
        // Comes with the first child and then stays, even when empty, until this item is
        // destroyed.
        FSubMenu = new QMenu;
        FAction->setMenu(FSubMenu);
    }
    FItems.append(AItem);
    AItem->FParent = this;
    FSubMenu->addAction(AItem->Action());
}

void TMenuItem::Remove(TMenuItem *AItem)
{
    if (!AItem || !FItems.removeOne(AItem))
        return;
    AItem->FParent = nullptr;
    if (FSubMenu)
        FSubMenu->removeAction(AItem->Action());
}

void TMenuItem::ItemDestruido(TMenuItem *AItem)
{
    // The submenu needs no call here: a QAction leaves its widgets by itself when it is destroyed.
    FItems.removeOne(AItem);
}

void TMenuItem::Clear()
{
    // takeLast shortens the list before the delete, so the child's call to ItemDestruido finds
    // nothing left to remove.
    while (!FItems.isEmpty())
        delete FItems.takeLast();
}

TPopupMenu::TPopupMenu(TComponent *AOwner) : TObjectComponent(AOwner), FMenu(new QMenu)
{
}

TPopupMenu::~TPopupMenu()
{
    // Takes the QMenu alone; the listed items are deleted by Clear or by their owners.
    delete FMenu;
}

void TPopupMenu::Add(TMenuItem *AItem)
{
    if (!AItem)
        return;
    FItems.append(AItem);
    FMenu->addAction(AItem->Action());
}

QList<TMenuItem *> TPopupMenu::Vivos() const
{
    QList<TMenuItem *> l;
    for (const auto &i : FItems)
        if (i)
            l << i.data();
    return l;
}

QStringList TPopupMenu::Captions() const
{
    QStringList lTextos;
    for (TMenuItem *lItem : Vivos())
        lTextos << lItem->Caption();
    return lTextos;
}

void TPopupMenu::Clear()
{
    const QList<TMenuItem *> l = Vivos();
    FItems.clear();
    for (TMenuItem *i : l) {
        FMenu->removeAction(i->Action());
        delete i;
    }
}

TMainMenu::~TMainMenu() = default;

void TMainMenu::Add(TMenuItem *AItem)
{
    if (AItem)
        FItems.append(AItem);
}

QList<TMenuItem *> TMainMenu::Vivos() const
{
    QList<TMenuItem *> l;
    for (const auto &i : FItems)
        if (i)
            l << i.data();
    return l;
}

void TMainMenu::Clear()
{
    const QList<TMenuItem *> l = Vivos();
    FItems.clear();
    for (TMenuItem *i : l)
        delete i;
}
