#pragma once
#include <QtGlobal>
#include <memory>

#include "uT_Modal.h"

class TButton;
class TCad_Produto;
class TCad_ProdutoConversao;
class TCad_ProdutoGrade;
class TCad_ProdutoGradeConversao;
class TConstrutorTela;
class TLabel;

// "Cadastro de Fator Conversão": one new conversion of a product to an invoice's
// unit; for a grade variant the grade gets it too, with the same UUID, in the
// same transaction (the grade conversion is owned down the product's chain).
class TfCad_ProdutoConversao : public TModal {
    Q_OBJECT
public:
    explicit TfCad_ProdutoConversao(TComponent *AOwner);
    ~TfCad_ProdutoConversao() override;

    TCad_Produto *const FProduto;
    TCad_ProdutoConversao *const FProdutoConversao;
    TCad_ProdutoGrade *const FProdutoGrade;
    TCad_ProdutoGradeConversao *const FProdutoGradeConversao;
    TLabel *Lbl_UnidadeProduto = nullptr;
    TButton *Btn_GravarConversao = nullptr;
    TButton *Btn_CancelarConversao = nullptr;

    // A new conversion of pProdutoID to the unit pUnidadeConversao, which is
    // registered at once when missing.
    void IncluirUnidadeconversao(qint32 pProdutoID, const QString &pUnidadeConversao);
    // The grade the conversion was added to, 0 for a product outside grades.
    qint32 InserirConversaoGrade();
    // Every variant of the grade takes the grade's conversions.
    void SincronizarVariantes(qint32 pGradeID);
    void Btn_GravarConversaoClick();
    void Btn_CancelarConversaoClick();

private:
    bool EhVariante();
    std::unique_ptr<TConstrutorTela> FConstrutor;
};
