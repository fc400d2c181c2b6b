#pragma once
#include <QString>
#include <QStringList>

#include "TPZ_Interface.h"

// Screens known by class name: menus, favourites and stored choices name a
// screen, and the folder that builds it registers it here. A folder's
// registration is a plain function the start path calls, so a static library
// never drops it.
class TRegistroFormularios {
public:
    // One name per screen: a name already held by another class, and a class
    // whose meta-object is not its own (Q_OBJECT forgotten, so the base's name
    // would be filed), are refused with TExceptionErroInterno naming both
    // classes. The same class registered again (a new login in the same
    // process runs the start path again) is accepted.
    static void Registrar(const TFormClass &AClasse);
    template <class T>
    static void Registrar()
    {
        Registrar(TFormClass::Of<T>());
    }
    // nullptr when no folder registered the name (its screen is not built yet).
    static const TFormClass *Procurar(const QString &AClassName);
    static bool Registrado(const QString &AClassName) { return Procurar(AClassName) != nullptr; }
    // Opens the screen in the main window, as its menu row would, for a screen
    // that reaches another it cannot include (a folder above it); one window per
    // class, brought forward when open. Raises TExceptionRecursoNaoDisponivel
    // when no folder registered the name.
    static void Mostrar(const QString &AClassName);
    static QStringList Nomes();
    // Tests only: forget every registration.
    static void Limpar();
};
