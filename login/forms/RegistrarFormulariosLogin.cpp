/*
 * Fills shared registries and one callback slot, so that other code can reach the login screens
 * without including their headers. The application's display name must be set before this runs,
 * because the PDV test reads it once, here.
 */
#include "login/forms/RegistrarFormulariosLogin.h"

#include <QGuiApplication>

#include "TRegistroFormularios.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/forms/TfCad_Usuario.h"
#include "login/forms/TfCad_UsuarioPerfil.h"
#include "login/forms/ifCfg_Permissoes.h"
#include "login/forms/ifCad_UsuarioSenha.h"
#include "login/forms/if_LoginSecundario.h"
#include "login/forms/uT_PermissaoPadrao.h"

void RegistrarFormulariosLogin()
{
    TRegistroFormularios::Registrar<TfCad_UsuarioSenha>();
    TRegistroFormularios::Registrar<TfCad_Usuario>();
    TRegistroFormularios::Registrar<TfCad_UsuarioPerfil>();
    TRegistroFormularios::Registrar<TfCfg_Permissoes>();
    TRegistroFormularios::Registrar<TfCfg_PermissoesPerfil>();
    Tf_LoginSecundario::Registrar();
    // The callback deals in plain QObjects; dynamic_cast turns a sender or button that is null or
    // of another type into null before Garantir receives it.
    TPZ_Interface::EtapasSetup().AnexarPermissaoPadrao = [](QObject *Sender, QObject *pBtn_Novo,
                                                           QObject *pBtn_Editar, QObject *pBtn_Excluir) {
        TPermissaoPadrao::Garantir(dynamic_cast<TComponent *>(Sender), dynamic_cast<TButton *>(pBtn_Novo),
                                   dynamic_cast<TButton *>(pBtn_Editar), dynamic_cast<TButton *>(pBtn_Excluir));
    };
    // Upper-casing first lets "Pdv" or "pdv" match as well.
    if (QGuiApplication::applicationDisplayName().toUpper() == QLatin1String("PDV"))
        TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_UsuarioSenha"), QStringLiteral("FuncUsuarioAlterarSenhaPDV"));
}
