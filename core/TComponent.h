#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <typeinfo>
#include <utility>

#include "Exception.h"

// The owner relation of the Delphi component model, one tree for the whole
// program: entities, data sets, data sources, fiscal and bank components and
// the controls. An owner lists its components in creation order and frees
// them, last created first. A component deleted elsewhere (by its Qt parent,
// by the caller) leaves its owner's list, so walks never meet a dangling entry.

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// The class name of a dynamic type, without namespaces: the one answer to
// ClassName, so no class has to spell its own name.
QString NomeDaClasse(const std::type_info &ATipo);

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
            static_cast<TComponent *>(lObjeto)->AfterConstruction();
        } catch (...) {
            delete lObjeto;
            throw;
        }
        return lObjeto;
    }

    TComponent *Owner() const { return FOwner; }
    int ComponentCount() const { return int(FComponents.size()); }
    TComponent *Components(int AIndex) const { return FComponents.at(AIndex); }
    const QList<TComponent *> &ComponentList() const { return FComponents; }
    // The owned components of one kind, in creation order.
    template <class T>
    QList<T *> ComponentsOf() const
    {
        QList<T *> lLista;
        for (TComponent *c : FComponents)
            if (T *t = dynamic_cast<T *>(c))
                lLista.append(t);
        return lLista;
    }
    int ComponentIndex() const { return FOwner ? int(FOwner->FComponents.indexOf(const_cast<TComponent *>(this))) : -1; }
    // Case-insensitive, among the directly owned components only.
    TComponent *FindComponent(const QString &AName) const;

    QString Name() const { return FName; }
    // An empty name is always allowed; a name must be unique among the owner's components.
    void SetName(const QString &AValue);
    qintptr Tag() const { return FTag; }
    void SetTag(qintptr AValue) { FTag = AValue; }
    // The name of the object's own class (no namespace), from its dynamic type.
    virtual QString ClassName() const;

    void InsertComponent(TComponent *AComponent);
    void RemoveComponent(TComponent *AComponent);
    // Frees the owned components, last created first. Descendants call it first
    // in their destructor when their components use their members.
    void DestroyComponents();

    // The Qt object behind the component (the widget itself for controls); none
    // for the non-visual ones.
    virtual QObject *ComponentObject() { return nullptr; }
    const QObject *ComponentObject() const { return const_cast<TComponent *>(this)->ComponentObject(); }

    virtual void AfterConstruction() {}

private:
    TComponent *FOwner = nullptr;
    QList<TComponent *> FComponents;
    qintptr FTag = 0;
    QString FName;  // kept here too: the Qt object is gone when the owner walks in ~TComponent
};
