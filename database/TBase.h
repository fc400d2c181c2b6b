#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <utility>

class TAbsDataBase;
class TAbsTransaction;
class TField;
class TBase;

// Who owns a TBase. Another TBase frees it and lends it its transaction; a
// transaction only lends itself; with no owner (a screen, an operation) the
// creator frees the object and it opens a transaction of its own.
class TBaseOwner {
public:
    TBaseOwner() = default;
    TBaseOwner(std::nullptr_t) {}
    TBaseOwner(TBase *AOwner) : FBase(AOwner) {}
    TBaseOwner(TAbsTransaction *AOwner) : FTransaction(AOwner) {}

    TBase *Base() const { return FBase; }
    TAbsTransaction *Transaction() const { return FTransaction; }

private:
    TBase *FBase = nullptr;
    TAbsTransaction *FTransaction = nullptr;
};

// The root of every object that works on the database for a screen or an
// operation: it settles, once, which transaction the object uses, so that a
// tree of objects built as owners of one another shares one transaction and its
// nesting counter turns their start/commit pairs into one database transaction.
// It also keeps the owner relation: an owner frees its components, last created
// first, and walks see them in creation order.
class TBase {
public:
    // With a TBase or transaction owner, pBase must be null; otherwise pBase (or,
    // when null, the calling thread's default database) gets a new transaction.
    explicit TBase(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    virtual ~TBase();
    TBase(const TBase &) = delete;
    TBase &operator=(const TBase &) = delete;

    // Constructs, then runs the virtual construction phases that a C++
    // constructor cannot call. A failing phase frees the object and raises again.
    template <class T, class... TArgs>
    static T *Create(TArgs &&...AArgs)
    {
        T *lObjeto = new T(std::forward<TArgs>(AArgs)...);
        try {
            static_cast<TBase *>(lObjeto)->AfterConstruction();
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

    TBase *Owner() const { return FMasterBase; }
    int ComponentCount() const { return int(FComponents.size()); }
    TBase *Components(int AIndex) const { return FComponents.at(AIndex); }
    const QList<TBase *> &ComponentList() const { return FComponents; }

    QString Name() const { return FName; }
    void SetName(const QString &AValue) { FName = AValue; }
    qintptr Tag() const { return FTag; }
    void SetTag(qintptr AValue) { FTag = AValue; }
    // The C++ class name of the object (no namespace), as the edit registry keys it.
    virtual QString ClassName() const;

protected:
    virtual void AfterConstruction() {}
    // Frees the owned components, last created first. Descendants call it first
    // in their destructor when their children use their members.
    void DestroyComponents();

private:
    TBase *FMasterBase = nullptr;
    TAbsTransaction *FOwnerTransaction = nullptr;
    TAbsTransaction *FTransaction = nullptr;
    std::unique_ptr<TAbsTransaction> FTransacaoPropria;
    QList<TBase *> FComponents;
    QString FName;
    qintptr FTag = 0;
};
