#pragma once
#include <QString>
#include <functional>

// The lookups the user, profile and permission screens open (employees, users,
// profiles, each with a condition written in code). They live in the lookup
// folder, above this one, which installs them at start; each answers the key
// chosen, or 0.
struct TPesquisasLogin {
    using TPesquisa = std::function<qint32(const QString &pWhere)>;
    static TPesquisa &Funcionario();
    static TPesquisa &Usuario();
    static TPesquisa &PerfilUsuario();
    // The installed lookup's answer; 0 when none is installed.
    static qint32 Abrir(const TPesquisa &pPesquisa, const QString &pWhere = QString())
    {
        return pPesquisa ? pPesquisa(pWhere) : 0;
    }
};
