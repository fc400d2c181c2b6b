#pragma once
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "produto/TCad_ProdutoConversao.h"
#include "produto/TCad_ProdutoEstoqueLocal.h"
#include "produto/TCad_CodigoBeneficio.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoRTC.h"
#include "produto/TCad_ProdutoFornecedor.h"
#include "produto/TCad_ProdutoPreco.h"
#include "produto/TCns_Produto.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class TDBGrid;
class TFrm_CadastroFiscal;

// "Cadastro de Produto": find products by keywords or by field, register,
// change and delete them with their barcodes, suppliers, prices and unit
// conversions on the "Cadastro" tab, and their fiscal rows on the "Fiscal" tab.
// "$" simulates the taxes of the current price.
class T_DynamicLabelDbAdd;

class TfCad_Produto : public TfCad_CadastroPadraoDe<TCad_Produto, TCns_Produto> {
    Q_OBJECT
public:
    explicit TfCad_Produto(TComponent *AOwner);

    TCad_ProdutoCodigoBarra *FCodigoBarra;
    TCad_ProdutoFornecedor *FFornecedor;
    TCad_ProdutoPreco *FPreco;
    TCad_ProdutoConversao *FConversao;
    TCad_ProdutoFiscal *FFiscal;
    TCad_ProdutoRTC *FRTC;
    TCad_CodigoBeneficio *FCodigoBeneficio;
    TCad_ProdutoEstoqueLocal *FEstoque;
    TTabSheet *TabSht_Fiscal = nullptr;
    TFrm_CadastroFiscal *Frm_CadastroFiscal = nullptr;
    T_DynamicLabelDbAdd *Lnk_CadastroUnidade = nullptr;  // hidden while the units' screen is not registered

    void Novo() override;
    void Editar() override;
    void Excluir() override;
    void LimparPesquisa() override;
    // "$": the tax simulation of the product at the current row's price table.
    void SimularImpostos();
    // "Copiar Produto": the chosen product copied into a new one in edit, nothing stored.
    void CopiarProduto();
    // F5 on the suppliers grid: the current row (or a new one) takes the supplier chosen.
    void FornecedorPesquisa();
    // A double click on the suppliers grid: its row becomes the main supplier.
    void FornecedorPrincipal();

protected:
    void FiltrarPorTexto(const QString &pTexto) override;
    void CarregarRegistro(qint32 pID) override;
    void HabilitaForm(bool pEdicao) override;
    void AntesDeGravar() override;
    void DepoisDeGravar() override;
    void DoShow() override;

private:
    void PesquisaSimples() override;
    void PesquisaAvancada() override;
    void LigarEventos();
    // A new product, its sequential reference asked first where the parameters use one.
    void NovoComReferencia();
    // The current company's fiscal profile: industrial, and one more activity besides.
    bool IndustrialComOutraAtividade() const;
    // A new or edited product starts with a price per active table and a fiscal row per active group.
    void CarregarPadroes();
    // The search grid's price columns: one per active price table, as the search has them now.
    void ColunasDePreco();
    // The checks the screen adds before the entity's own: true when the save may go on.
    bool ConferirAntesDeGravar();
    void RecusarNaGrade(const char *pGrade, const char *pCampo, const QString &pMensagem);
    TDBGrid *GradeDe(const char *pNome) const;
    // The fiscal frame is bound to its entities the first time a product is loaded, made or
    // edited, or its tab is opened: most openings only search, and binding it is a third of
    // the opening.
    void VincularQuadroFiscal();
    bool FGravando = false;
    bool FQuadroFiscalVinculado = false;
};
