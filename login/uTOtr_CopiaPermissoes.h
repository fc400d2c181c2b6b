#pragma once
#include "TComponent.h"
#include "uT_TipoComumEvento.h"

class TCad_Usuario;
class TCad_UsuarioModulo;
class TCad_UsuarioPerfil;
class TCad_UsuarioPerfilModulos;

// Replaces the module rights of the user being edited with another user's or a
// profile's. The owner and its rows are written in one transaction: a failed
// copy leaves the target as it was in the database.
class TOtr_CopiaPermissoes : public TComponent {
public:
    using TComponent::TComponent;

    qint32 FUsuarioIDSelecionado = 0;
    qint32 FUsuarioID = 0;
    TCad_Usuario *FCad_UsuarioAtual = nullptr;
    TCad_UsuarioModulo *FCad_ModuloAtual = nullptr;
    qint32 FPerfilIDSelecionado = 0;
    TAbsProgressEvent OnProgress;

    // From the user FUsuarioIDSelecionado: its rights, profile and type.
    void Executar();
    // From the profile FPerfilIDSelecionado: its rights only.
    void ExecutarPerfilToUsuario();
};

// The same into the profile being edited, from another profile or a user.
class TOtr_CopiaPermissoesPerfil : public TComponent {
public:
    using TComponent::TComponent;

    qint32 FPerfilID = 0;
    qint32 FPerfilIDSelecionado = 0;
    TCad_UsuarioPerfil *FCad_PerfilAtual = nullptr;
    TCad_UsuarioPerfilModulos *FCad_ModuloPerfilAtual = nullptr;
    qint32 FUsuarioIDSelecionado = 0;
    TAbsProgressEvent OnProgress;

    void Executar();
    void ExecutarUsuarioToPerfil();
};

// Gives a user (or a profile) a row for every module of SYS_MODULO it lacks, in a
// transaction of its own: all four rights allowed for an administrator, denied
// for a user and for a profile.
class TOtr_AtualizaUsuarioModulos : public TComponent {
public:
    using TComponent::TComponent;
    TAbsProgressEvent OnProgress;
    void Execute(qint32 pUsuarioID);
};

class TOtr_AtualizaPerfilModulos : public TComponent {
public:
    using TComponent::TComponent;
    TAbsProgressEvent OnProgress;
    void Execute(qint32 pPerfilID);
};
