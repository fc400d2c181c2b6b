#pragma once
#include <memory>

#include "uT_Modal.h"

class QComboBox;
class TConstrutorTela;
class TDBGrid;
class TDataSource;
class TOtr_NotaFiscalVerificaListaProdutos;

// "Importação de Nota Fiscal Eletrônica - selecionar produto correspondente": the item
// list of an import, each document item beside its registered product or "PRODUTO
// NOVO", in the colours of its legend. The operator changes a match by a barcode or
// the product lookup (F5), registers a missing unit conversion or similar unit by a
// double click, and confirms (F10) or cancels (F9).
class TfOtr_NfeXmlToNotaFiscalMultiplosProdutos : public TModal {
    Q_OBJECT
public:
    // Over the list pLista, else over its owner when that is the list.
    explicit TfOtr_NfeXmlToNotaFiscalMultiplosProdutos(TComponent *AOwner,
                                                       TOtr_NotaFiscalVerificaListaProdutos *pLista = nullptr);
    ~TfOtr_NfeXmlToNotaFiscalMultiplosProdutos() override;

    TDataSource *FDtSrc = nullptr;
    bool FConfirmacao = false;
    TDBGrid *DbGrd_Produtos = nullptr;
    QComboBox *CmbBox_ProdutosNovos = nullptr;

    void DbGrd_ProdutosEditButtonClick();
    void DbGrd_ProdutosDblClick();
    void CadastrarUnidadeConversao();
    void CadastrarUnidadeSemelhante();
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();
    QWidget *Controle(const QString &pNome) const;

    // What the item list asks: the screen over it; true when confirmed.
    static bool Executar(TOtr_NotaFiscalVerificaListaProdutos *pLista);

private:
    void RepintarProdutos();

    TOtr_NotaFiscalVerificaListaProdutos *FLista = nullptr;
    std::unique_ptr<TConstrutorTela> FConstrutor;
};
