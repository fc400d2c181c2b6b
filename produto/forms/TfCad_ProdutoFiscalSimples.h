#pragma once
#include <memory>

#include "uT_Modal.h"

class TButton;
class TCad_Produto;
class TCad_ProdutoFiscal;
class TCad_ProdutoRTC;
class TConstrutorTela;
class TFrm_CadastroFiscal;

// "Cadastro de informações fiscais do produto": the NCM, its exception, the CEST,
// the fiscal rows per group and the IBS/CBS pair of one product, completed without
// the product screen (the NF-e import opens it when a product it creates cannot
// take its fiscal rows). It edits the caller's entities and never loads or frees
// them; it closes only saved (modal result 1) or after a confirmed cancel (2).
class TfCad_ProdutoFiscalSimples : public TModal {
    Q_OBJECT
public:
    // Without entities (opened by class name) it works on an empty product of its own.
    explicit TfCad_ProdutoFiscalSimples(TComponent *aOwner, TCad_ProdutoFiscal *pProdFiscal = nullptr,
                                        TCad_ProdutoRTC *pProdutoRTC = nullptr, bool pExibeCancelar = true);
    ~TfCad_ProdutoFiscalSimples() override;

    TCad_ProdutoFiscal *FProdutoFiscal = nullptr;
    TCad_ProdutoRTC *FProdutoRTC = nullptr;
    TFrm_CadastroFiscal *Frm_CadastroFiscal = nullptr;
    TButton *Btn_Gravar = nullptr;
    TButton *Btn_Cancelar = nullptr;

    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_SemSimilarNascionalClick();

private:
    // The owner of the fiscal entity, when it is a product.
    TCad_Produto *Produto() const;
    bool ProdutoEmEdicao() const;

    std::unique_ptr<TConstrutorTela> FConstrutor;
};
