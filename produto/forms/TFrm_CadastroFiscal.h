#pragma once
#include <memory>
#include <vector>

#include "StdCtrls.h"

class TCad_ProdutoFiscal;
class TCad_ProdutoRTC;
class TCad_CodigoBeneficio;
class TConstrutorTela;
class TDataSet;
class TRzTabControl;
class TfCad_CodigoBeneficioSimples;

// The product's fiscal data as its screen shows them: one tab per active product
// fiscal group, each showing that group's row of the fiscal entity, and the tab
// "Reforma Tributária" for the IBS/CBS classification. The host creates the
// entities and the frame, calls SetFields once, CarregarRegistroConformeTabCtrl
// when a product is opened or edited and HabilitaForm when its edit mode
// changes. The rules live in the entities; the frame adds the lookups, the rate
// consultations and the tie between tabs and rows.
class TFrm_CadastroFiscal : public TFrame {
    Q_OBJECT
public:
    explicit TFrm_CadastroFiscal(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TFrm_CadastroFiscal() override;

    // Binds the frame to the entities (the host owns them) and builds its rows
    // and tabs; without a benefit-code entity the benefit-code button is hidden.
    void SetFields(TCad_ProdutoFiscal *pCad_Fiscal, TCad_ProdutoRTC *pCad_ProdutoRTC,
                   TCad_CodigoBeneficio *pCad_CodBenef = nullptr);
    // The tab of the default company's product fiscal group.
    void CarregarRegistroConformeTabCtrl();
    void HabilitaForm(bool pEnabled);
    void SetReadyOnly(bool pEnabled);
    void HabilitaCamposTributos();

    TCad_ProdutoFiscal *FCad_ProdutoFiscal = nullptr;
    TCad_ProdutoRTC *FCad_ProdutoRTC = nullptr;
    TCad_CodigoBeneficio *FCodigoBeneficio = nullptr;
    TfCad_CodigoBeneficioSimples *fCad_CodigoBeneficio = nullptr;
    bool FOnScroll = false;
    std::vector<int> FTabGrupoID;  // by tab index; kGrupoReforma for the tax-reform tab
    static constexpr int kGrupoReforma = -999;

    TRzTabControl *TbCtrl_Fiscal() const;
    TConstrutorTela *Construtor() const { return FConstrutor.get(); }

protected:
    void DtSetFiscalAfterScroll(TDataSet *DataSet);
    // False refuses the tab: it is the one shown again.
    bool TbCtrl_FiscalChanging(int pNovoIndice);
    void TbCtrl_FiscalChange();
    void HabilitarEnquadramentoIPI();

private:
    void DeclararPesquisas();
    void LigarBotoes();
    void MostrarPaineis(bool pReforma);
    // Selects a tab as the operator would, through the changing rule.
    void SelecionarAba(int pIndice);
    QWidget *W(const char *pNome) const;

    std::unique_ptr<TConstrutorTela> FConstrutor;
    int FAbaAtual = -1;
    bool FMudandoAba = false;
    bool FHabilitado = false;
    std::shared_ptr<bool> FVivo = std::make_shared<bool>(true);
};
