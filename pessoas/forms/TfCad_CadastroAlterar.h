#pragma once
#include <QKeyEvent>

#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TOtr_CadastroValidar.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

// "Alteração de Cadastro": the party a document could not name, its missing
// fields in red, completed and saved (F10) or left (F9).
class TfCad_CadastroAlterar : public TModal {
    Q_OBJECT
public:
    TfCad_CadastroAlterar(TComponent *AOwner, qint32 pCadastroID, TCadastroErros pErros);
    ~TfCad_CadastroAlterar() override;

    TCadastroErros CadastroErros() const { return FCadastroErros; }
    // The control of a missing item.
    static const char *ControleDoErro(TCadastroErro pErro);

    void Gravar();
    void Cancelar();

    TCad_Cadastro *FCad_Cadastro;
    TCad_CadastroEnderecoFaturamento *FCad_EndFaturamento;

protected:
    void keyPressEvent(QKeyEvent *AEvento) override;

private:
    TCadastroErros FCadastroErros;
    TConstrutorTela *FConstrutor;
};

// Installs the dialog as the completion step of the completeness check.
void RegistrarCompletarCadastro();
