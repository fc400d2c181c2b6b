#pragma once
#include <QString>

#include "pessoas/TCad_Cadastro.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

// "Cadastro sem Validacao": the document fields of a party being edited, taken
// without the CPF/CNPJ and state-registration checks (NAO_VALIDAR 'S').
// "Cancelar" or Esc puts back what the party held, except the tax regime.
class TfCad_ClienteSemValidacao : public TModal {
    Q_OBJECT
public:
    TfCad_ClienteSemValidacao(TComponent *AOwner, TCad_Cadastro *pCadastro);
    ~TfCad_ClienteSemValidacao() override;

    QWidget *Controle(const QString &pNome) const;
    void FormShow(QObject *Sender) override;
    void Btn_GravarClick();
    void Btn_CancelarClick();

private:
    TCad_Cadastro *FCadastro;
    TConstrutorTela *FConstrutor;
    Variant FPessoa, FCnpj, FIe, FContribuinte, FValidar;
};

class TCad_ClienteSemValidacao {
public:
    // Only for a party being inserted or edited; otherwise nothing happens.
    static void Executar(TCad_Cadastro *pCadastro);
};
