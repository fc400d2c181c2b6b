#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <utility>

#include "TComponent.h"

class TAbsDataBase;
class TAbsTransaction;
class TField;
class TBase;

// Who owns a TBase. Another TBase frees it and lends it its transaction; a
// transaction only lends itself (the creator frees the object); any other
// component (a form, a data module) frees it, and the object opens a
// transaction of its own, as it does with no owner at all.
class TBaseOwner {
public:
    TBaseOwner() = default;
    TBaseOwner(std::nullptr_t) {}
    TBaseOwner(TBase *AOwner);
    TBaseOwner(TComponent *AOwner);
    TBaseOwner(TAbsTransaction *AOwner) : FTransaction(AOwner) {}

    TBase *Base() const { return FBase; }
    TAbsTransaction *Transaction() const { return FTransaction; }
    // The component that frees the object: the owning TBase or other component.
    TComponent *Component() const { return FComponent; }

private:
    TBase *FBase = nullptr;
    TComponent *FComponent = nullptr;
    TAbsTransaction *FTransaction = nullptr;
};

// The root of every object that works on the database for a screen or an
// operation: it settles, once, which transaction the object uses, so that a
// tree of objects built as owners of one another shares one transaction and its
// nesting counter turns their start/commit pairs into one database transaction.
// The owner relation is the component tree's: an owner frees its components,
// last created first, and walks see them in creation order.
class TBase : public TComponent {
public:
    // With a TBase or transaction owner, pBase must be null; otherwise pBase (or,
    // when null, the calling thread's default database) gets a new transaction.
    explicit TBase(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TBase() override;

    // Constructs, then runs the virtual construction phases that a C++
    // constructor cannot call. A failing phase frees the object and raises again.
    template <class T, class... TArgs>
    static T *Create(TArgs &&...AArgs)
    {
        T *lObjeto = new T(std::forward<TArgs>(AArgs)...);
        try {
            static_cast<TComponent *>(lObjeto)->AfterConstruction();
        } catch (...) {
            delete lObjeto;
            throw;
        }
        return lObjeto;
    }

    // The field of the object's current data; a plain TBase has none.
    virtual TField *Campo(const QString &pFieldName);

    TAbsTransaction *Transaction() const { return FTransaction; }
    // The owner when it is a TBase, else null.
    TBase *MasterBase() const { return FMasterBase; }
    // The owning transaction, when the object was created with one as owner.
    TAbsTransaction *OwnerTransaction() const { return FOwnerTransaction; }
    // True when the transaction was created by (and goes with) this object.
    bool OwnsTransaction() const { return FTransacaoPropria != nullptr; }

    // The owned TBase objects (details, dynamic fields, auxiliary searches), in creation order.
    QList<TBase *> BaseComponents() const { return ComponentsOf<TBase>(); }

private:
    TBase *FMasterBase = nullptr;
    TAbsTransaction *FOwnerTransaction = nullptr;
    TAbsTransaction *FTransaction = nullptr;
    std::unique_ptr<TAbsTransaction> FTransacaoPropria;
};
