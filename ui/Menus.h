#pragma once
#include <QList>
#include <QPointer>

#include "TForm.h"

class QAction;
class QMenu;

// Menus as components: an item is owned by whoever created it (a grid owns its
// popup items) and listed by the menu it was added to.
class TMenuItem : public TObjectComponent {
    Q_OBJECT
public:
    explicit TMenuItem(TComponent *AOwner);
    ~TMenuItem() override;
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &AValue);
    QAction *Action() const { return FAction; }
    void Click();
    TNotifyEvent OnClick;

private:
    QString FCaption;
    QAction *FAction = nullptr;
};

class TPopupMenu : public TObjectComponent {
    Q_OBJECT
public:
    explicit TPopupMenu(TComponent *AOwner);
    ~TPopupMenu() override;
    void Add(TMenuItem *AItem);
    int Count() const { return FItems.size(); }
    TMenuItem *Items(int AIndex) const { return FItems.at(AIndex); }
    QStringList Captions() const;
    QMenu *Menu() const { return FMenu; }

private:
    QList<QPointer<TMenuItem>> FItems;
    QMenu *FMenu = nullptr;
};

// A main menu: only its items' captions matter to the theming.
class TMainMenu : public TObjectComponent {
    Q_OBJECT
public:
    using TObjectComponent::TObjectComponent;
    void Add(TMenuItem *AItem) { FItems.append(AItem); }
    int Count() const { return FItems.size(); }
    TMenuItem *Items(int AIndex) const { return FItems.at(AIndex); }

private:
    QList<QPointer<TMenuItem>> FItems;
};
