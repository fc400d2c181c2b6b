#pragma once
#include "login/TCad_UsuarioPerfil.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro de Perfil de Usuário": the profiles' own rows; their rights are
// edited on "Permissões de Perfil".
class TfCad_UsuarioPerfil : public TfCad_CadastroPadraoDe<TCad_UsuarioPerfil, TCns_UsuarioPerfil> {
    Q_OBJECT
public:
    explicit TfCad_UsuarioPerfil(TComponent *AOwner);

    void Pesquisar() override;
    void Excluir() override;

protected:
    void AntesDeGravar() override;
};
