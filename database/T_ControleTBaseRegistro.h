#pragma once
#include <QHash>
#include <QString>

#include "Variant.h"

class TComponent;  // the owner relation lives above this layer; kept as a plain pointer

// The records that top-level entities hold in edit state, so that a second screen
// of this program cannot edit the same one. Local to the process: nothing is
// locked in the database. Used from the main thread only; other threads are
// ignored, so no lock is needed.
class T_ControleTBaseRegistro {
public:
    // Raises TExceptionErroInterno "Violação de Padrão Singleton" once the global exists.
    explicit T_ControleTBaseRegistro(TComponent *AOwner = nullptr);
    ~T_ControleTBaseRegistro();
    T_ControleTBaseRegistro(const T_ControleTBaseRegistro &) = delete;
    T_ControleTBaseRegistro &operator=(const T_ControleTBaseRegistro &) = delete;

    // Creates the process's instance into GControleTBaseRegistro; it lives until exit.
    static void INICIALIZAR();
    static void FINALIZAR();
    // The process's instance, created on first use when start-up did not create it.
    static T_ControleTBaseRegistro &Instancia();

    TComponent *Owner() const { return FOwner; }

    // pClassName is the whole key: entity class name + "|" + first key value as text.
    // A key already present raises EListError: callers look it up first.
    void AddRegistroTBase(const QString &pClassName, const Variant &pValue);
    // Present with a value equal by variant rules (15 equals "15").
    bool RegistroTBaseLocalizado(const QString &pClassName, const Variant &pValue) const;
    // Only when present with an equal value.
    void RemoveRegistroTBase(const QString &pClassName, const Variant &pValue);

private:
    TComponent *FOwner;
    QHash<QString, Variant> FListTbaseRegistros;
};

extern T_ControleTBaseRegistro *GControleTBaseRegistro;
