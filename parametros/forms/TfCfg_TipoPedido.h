#pragma once
#include "parametros/TCfg_TipoPedido.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro de Tipos de Pedido": the order types found by code, description,
// kind, emission and CFOP, and edited on the pages of the main page. The kind
// decides what else may be edited (stock for an ICMS credit, the remittance
// return and ST, the print page, the tax-reform codes). Saved types reach the
// program at its next start.
class TfCfg_TipoPedido : public TfCad_CadastroPadraoDe<TCfg_TipoPedido, TCns_TipoPedido> {
    Q_OBJECT
public:
    explicit TfCfg_TipoPedido(TComponent *AOwner);

    void Excluir() override;
    void Pesquisar() override;
    void LimparPesquisa() override;

    void VisualizarDinamico();
    void VisualizarModelo();
    void VisualizarTodos();
    void VisualizarLayout();
    static void MostrarListaIbs(const QString &pClasse);

protected:
    void HabilitaForm(bool pEdicao) override;
    void DepoisDeGravar() override;

private:
    // What the kind allows while editing.
    void RegrasDoTipo();
    void RegraImpressao();
    void RegraEstoque();
    void RegraReforma(bool pFocar);
    void RegraReformaMudou();
    void MostrarNaturezaCfop();
    void Encadear(const char *pCampo, void (TfCfg_TipoPedido::*pRegra)());
    void Habilitar(const char *pNome, bool pHabilitado);
    int Tipo() const;
};
