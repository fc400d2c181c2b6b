#pragma once
#include <QtGlobal>

#include "uT_Modal.h"

class TButton;
class TCad_ProdutoValidacao;
class TConstrutorTela;
class TDBGrid;

// "Validação dos Itens ( Por Favor Preencha a Class. Fiscal / NCM)": the goods of
// an invoice without an NCM, one row per item; the operator types each NCM and
// saves, which writes it to the products and to the invoice items.
class TfCad_ProdutoValidacao : public TModal {
    Q_OBJECT
public:
    explicit TfCad_ProdutoValidacao(TComponent *AOwner);
    ~TfCad_ProdutoValidacao() override;

    TCad_ProdutoValidacao *const FCad_Produtos;
    TDBGrid *DBGrid_Produtos = nullptr;
    TButton *Btn_Gravar = nullptr;
    TButton *Btn_Cancelar = nullptr;

    // The rows of invoice pIDNotaFiscal; how many there are.
    int Carregar(qint32 pIDNotaFiscal);
    // Grid focused on the NCM column, the entity in edit.
    void Preparar();
    void Gravar();
    void Cancelar();
    // F5 on the NCM column: the classification lookup fills the current row.
    void PesquisarNCM();

protected:
    void showEvent(QShowEvent *AEvent) override;

private:
    TConstrutorTela *FConstrutor;
};

// Before an NF-e is built: when some goods of the invoice lack an NCM the
// dialog asks for them; otherwise nothing is shown.
class TCad_ProdutoValidar {
public:
    TCad_ProdutoValidar() = delete;
    static void Validar(qint32 pIDNotaFiscal);
};
