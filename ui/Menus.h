#pragma once
#include <QList>
#include <QPointer>

#include "TForm.h"

class QAction;
class QMenu;

// Menus as components: an item is owned by whoever created it (a grid owns its
// popup items, a window its menu entries) and listed by the menu or the item it
// was added to. An item with children drops them as a submenu.
class TMenuItem : public TObjectComponent {
    Q_OBJECT
public:
    explicit TMenuItem(TComponent *AOwner);
    // Children go with their parent, wherever they are owned.
    ~TMenuItem() override;
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &AValue);
    bool Enabled() const;
    void SetEnabled(bool AValue);
    bool Visible() const;
    void SetVisible(bool AValue);
    QAction *Action() const { return FAction; }
    void Click();
    TNotifyEvent OnClick;

    // The item this one hangs under; null at a menu's top level.
    TMenuItem *Parent() const { return FParent; }
    void Add(TMenuItem *AItem);
    void Remove(TMenuItem *AItem);
    int Count() const { return FItems.size(); }
    TMenuItem *Items(int AIndex) const { return FItems.at(AIndex); }
    int IndexOf(TMenuItem *AItem) const { return FItems.indexOf(AItem); }
    // Frees every child.
    void Clear();
    // The submenu that shows the children; null while there are none.
    QMenu *SubMenu() const { return FSubMenu; }

private:
    void ItemDestruido(TMenuItem *AItem);
    QString FCaption;
    QAction *FAction = nullptr;
    QMenu *FSubMenu = nullptr;
    QPointer<TMenuItem> FParent;
    QList<TMenuItem *> FItems;
};

class TPopupMenu : public TObjectComponent {
    Q_OBJECT
public:
    explicit TPopupMenu(TComponent *AOwner);
    ~TPopupMenu() override;
    void Add(TMenuItem *AItem);
    int Count() const { return int(Vivos().size()); }
    TMenuItem *Items(int AIndex) const { return Vivos().at(AIndex); }
    QStringList Captions() const;
    QMenu *Menu() const { return FMenu; }
    // Frees every item.
    void Clear();

private:
    QList<TMenuItem *> Vivos() const;
    QList<QPointer<TMenuItem>> FItems;
    QMenu *FMenu = nullptr;
};

// A main menu: its top-level items; the window decides how they are shown.
class TMainMenu : public TObjectComponent {
    Q_OBJECT
public:
    using TObjectComponent::TObjectComponent;
    ~TMainMenu() override;
    void Add(TMenuItem *AItem);
    int Count() const { return int(Vivos().size()); }
    TMenuItem *Items(int AIndex) const { return Vivos().at(AIndex); }
    // Frees every item, with its children.
    void Clear();

private:
    QList<TMenuItem *> Vivos() const;
    QList<QPointer<TMenuItem>> FItems;
};
