#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <QtGlobal>
#include <utility>

#include "Exception.h"
#include "TControl.h"

// The owner relation of the Delphi component model, kept beside Qt's parent:
// the owner lists its components in creation order and frees them, whatever
// widget they sit on. A component deleted elsewhere (by its Qt parent, by the
// caller) leaves its owner's list, so walks never meet a dangling entry.

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

class TComponent {
public:
    explicit TComponent(TComponent *AOwner = nullptr);
    virtual ~TComponent();
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    // Constructs, then runs the virtual phases C++ constructors cannot call.
    // A failing phase frees the object and raises again, as Delphi does.
    template <class T, class... TArgs>
    static T *Create(TComponent *AOwner, TArgs &&...AArgs)
    {
        T *lObjeto = new T(AOwner, std::forward<TArgs>(AArgs)...);
        try {
            lObjeto->AfterConstruction();
        } catch (...) {
            delete lObjeto;
            throw;
        }
        return lObjeto;
    }

    TComponent *Owner() const { return FOwner; }
    int ComponentCount() const { return FComponents.size(); }
    TComponent *Components(int AIndex) const { return FComponents.at(AIndex); }
    const QList<TComponent *> &ComponentList() const { return FComponents; }
    int ComponentIndex() const { return FOwner ? FOwner->FComponents.indexOf(const_cast<TComponent *>(this)) : -1; }
    // Case-insensitive, among the directly owned components only.
    TComponent *FindComponent(const QString &AName) const;

    QString Name() const;
    // An empty name is always allowed; a name must be unique among the owner's components.
    void SetName(const QString &AValue);
    qintptr Tag() const { return FTag; }
    void SetTag(qintptr AValue) { FTag = AValue; }
    virtual QString ClassName() const;

    void InsertComponent(TComponent *AComponent);
    void RemoveComponent(TComponent *AComponent);
    // Frees the owned components, last created first.
    void DestroyComponents();

    // The Qt object behind the component (the widget itself for controls).
    virtual QObject *ComponentObject() = 0;
    const QObject *ComponentObject() const { return const_cast<TComponent *>(this)->ComponentObject(); }

    virtual void AfterConstruction() {}

private:
    TComponent *FOwner = nullptr;
    QList<TComponent *> FComponents;
    qintptr FTag = 0;
    QString FName;  // kept here too: the Qt object is gone when the owner walks in ~TComponent
};

// A component that is a plain QObject (non-visual helpers, the application).
class TObjectComponent : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TObjectComponent(TComponent *AOwner = nullptr) : QObject(nullptr), TComponent(AOwner) {}
    QObject *ComponentObject() override { return this; }
};

// One pattern for every control: any QWidget subclass gains Name, Tag and Owner.
// Without an explicit parent a control sits on its owner, when the owner is a
// widget, so that findChild and the layout see it.
// Every control also carries the shared look (TControl), applied when it is
// first polished if the theming has not applied it already.
template <class TWidget>
class TControlBase : public TWidget, public TComponent, public TControl {
public:
    explicit TControlBase(TComponent *AOwner, QWidget *AParent = nullptr)
        : TWidget(AParent ? AParent : OwnerWidget(AOwner)), TComponent(AOwner)
    {
    }
    QObject *ComponentObject() override { return this; }
    QWidget *Widget() override { return this; }
    QString ClassName() const override { return QString::fromLatin1(this->metaObject()->className()); }

    static QWidget *OwnerWidget(TComponent *AOwner)
    {
        return AOwner ? qobject_cast<QWidget *>(AOwner->ComponentObject()) : nullptr;
    }

protected:
    bool event(QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::Polish && AparenciaPendente())
            Atualizar();
        return TWidget::event(AEvent);
    }
    // Raize frames and borders are drawn over the widget's own painting.
    void paintEvent(QPaintEvent *AEvent) override
    {
        TWidget::paintEvent(AEvent);
        if (TemMolduraPropria())
            PintarMoldura();
    }
};
