#pragma once
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/empresa/TCad_CadastroContribuinteSubstituto.h"
#include "pessoas/empresa/TCad_CadastroTributoDiferenciado.h"
#include "pessoas/empresa/TCad_Empresa.h"
#include "pessoas/empresa/TCns_Empresa.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro de Empresa": find, register, change and delete the companies with
// their billing address, fiscal profile, substitute registrations and
// differentiated taxation. A new company takes the lowest free code; leaving
// the document offers to open another party that has it.
class TfCad_Empresa : public TfCad_CadastroPadraoDe<TCad_Empresa, TCns_Empresa> {
    Q_OBJECT
public:
    explicit TfCad_Empresa(TComponent *AOwner);

    void Novo() override;
    void Editar() override;
    void Excluir() override;
    void Gravar() override;
    void PesquisaSimples() override;
    void LimparPesquisa() override;

    // Loads the company pID with all its children.
    void CarregaEmpresa(qint32 pID) { CarregarRegistro(pID); }
    // The substitute tab: true for typing one registration, false for its list.
    void HabilitaSubstituto(bool pEdicao);

    TCad_CadastroEnderecoFaturamento *FEndereco;
    TCad_CadastroFiscal *FFiscal;
    TCad_CadastroContribuinteSubstituto *FSustituto;
    TCad_CadastroTributoDiferenciado *FTributoDiferenciado;

protected:
    void DoShow() override;
    void FiltrarPorTexto(const QString &pTexto) override;
    void HabilitaForm(bool pEdicao) override;

private:
    // Another party with the typed document: true when the running action must stop.
    bool ValidarCnpjCpf();
    void RegraPessoa();
    void RegraTTD();
    void LigarEventos();
    void AtualizarDados();
    // The search box ModoConsulta asks for (the automatic mode: the operator's last one).
    void AplicarModoConsulta();

    bool FSubstitutoEmEdicao = false;
    bool FAplicandoModo = false;
};
