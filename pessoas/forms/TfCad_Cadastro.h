#pragma once
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCns_Cadastro.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro - [ESC] para sair": any party (customer, supplier, carrier, employee,
// company) found, shown, changed or registered with its billing address, and
// picked: a caller shows it modally and reads SelCadastroID (0 when the operator
// left without choosing). It has no menu row; callers open it by class name.
class TfCad_Cadastro : public TfCad_CadastroPadraoDe<TCad_Cadastro, TCns_Cadastro> {
    Q_OBJECT
public:
    explicit TfCad_Cadastro(TComponent *AOwner);

    qint32 SelCadastroID() const { return FSelCadastroID; }
    void PesquisaAvancada() override;
    void Gravar() override;
    // "F11 Selecionar Cadastro".
    void Selecionar();

    TCad_CadastroEnderecoFaturamento *FCad_EndFaturamento;

protected:
    void FiltrarPorTexto(const QString &pTexto) override;
    void HabilitaForm(bool pEdicao) override;
    void DoShow() override;

private:
    void ValidarCnpjCpf();

    qint32 FSelCadastroID = 0;
};
