#pragma once
#include "TOtr_SysValoresAdicionais.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/funcionarios/TCad_Funcionario.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro de Funcionários": find, register, change and delete employees with
// their address, employment record, photo and additional values.
class TfCad_Funcionario : public TfCad_CadastroPadraoDe<TCad_Funcionario, TCns_Funcionario> {
    Q_OBJECT
public:
    explicit TfCad_Funcionario(TComponent *AOwner);

    // Loads the employee in edit; refused while another is being added or edited.
    void EditarFuncionario(qint32 pFuncionarioID);
    void Novo() override;
    void Editar() override;
    void Excluir() override;
    void Gravar() override;
    void LimparPesquisa() override;
    void LimparEndereco();
    void AtualizarDados();

    TCad_CadastroEnderecoFaturamento *FEndereco;
    TCad_CadastroFuncionario *FFuncionario;
    TOtr_SysValoresAdicionais *FValores;

protected:
    void FiltrarPorTexto(const QString &pTexto) override;
    void HabilitaForm(bool pEdicao) override;
    void DoShow() override;

private:
    bool ValidarCnpjCpf();
    void PesquisaSimples() override;
    void EditarCarregado();
    void LigarEventos();
    // The search's company box on the default company (editable with several companies).
    void EmpresaPadrao();
};
