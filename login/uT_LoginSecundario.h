#pragma once
#include <QString>
#include <functional>

#include "uT_ModulosSistema.h"

// The secondary (authorising) login as the logic sees it. The screens register
// the dialog at start-up; without one nobody can authorise (0 / false).
class T_LoginSecundario {
public:
    T_LoginSecundario() = delete;
    using TPorModulo = std::function<qint32(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario)>;
    using TIdentificar = std::function<qint32(const QString &pCaption, const QString &pUsuario)>;
    // The required password arrives as the setting keeps it: a salted hash.
    using TRequerido = std::function<bool(const QString &pCaption, const QString &pUsuarioRequerido,
                                          const QString &pSaltRequerido, const QString &pHashRequerido)>;

    static void SetImplementacao(TPorModulo pPorModulo, TIdentificar pIdentificar, TRequerido pRequerido);

    // The ID of the user who logged in, 0 when cancelled.
    static qint32 Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario = QString());
    static qint32 Execute(const QString &pCaption, const QString &pUsuario);
    static bool ExecuteRequerido(const QString &pCaption, const QString &pUsuarioRequerido,
                                 const QString &pSaltRequerido, const QString &pHashRequerido);

    // "Permissão: " + description + " - " + the module code.
    static QString CodigoModulo(const QString &pModulo);
};
