#pragma once
#include <QHash>

#include "login/TCad_Usuario.h"
#include "login/TCns_Usuario.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro de Usuário": users with their type, status, employee and profile,
// the first password of a new user, access codes, badges and the password
// reset. Clear codes are never stored, so a badge prints only a code made on
// this screen since it opened (or by "Reg. todos Crachás", which renews them all).
class TfCad_Usuario : public TfCad_CadastroPadraoDe<TCad_Usuario, TCns_Usuario> {
    Q_OBJECT
public:
    explicit TfCad_Usuario(TComponent *AOwner);

    TEdit *Ed_Senha = nullptr;
    TEdit *Ed_Confirmacao = nullptr;

    void PesquisaSimples() override;
    void PesquisaAvancada() override;
    void LimparPesquisa() override;
    void Excluir() override;

    void Btn_GerarCodigoClick();
    void Btn_GerarCrachaClick();
    void Btn_ResetarClick();
    void Btn_RegerarTodosClick();
    // The type rule: a profile only for "Usuário".
    void DBCmbBox_TipoChange();

protected:
    void HabilitaForm(bool pEdicao) override;
    void AntesDeGravar() override;
    void DepoisDeGravar() override;

private:
    QHash<int, QString> FCodigosDaSessao;  // clear codes made here, by user ID, for the badge
    QString FCodigoPendente;               // typed or generated, not saved yet
};
