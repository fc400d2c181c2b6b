#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "uT_Modal.h"

class QLabel;
class QLineEdit;
class TConstrutorTela;

// "Importação de Nota Fiscal Eletrônica - Selecione o  Produto Correspondente": an item
// of a supplier's NF-e that matched no product, and the registered product the operator
// names for it (F5 looks it up). "Cancelar Importacao" leaves with no product.
class TfOtr_NfeXMLToNotaFiscalProduto : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_NfeXMLToNotaFiscalProduto(TComponent *AOwner = nullptr);
    ~TfOtr_NfeXMLToNotaFiscalProduto() override;

    qint32 FProduto = 0;
    QLabel *Lbl_Codigo = nullptr;
    QLabel *Lbl_CodigoBarra = nullptr;
    QLabel *Lbl_Descricao = nullptr;
    QLineEdit *BtnEd_Produto = nullptr;
    QLabel *Lbl_Produto = nullptr;

    void FormShow();
    void FormCloseQuery(bool &CanClose);
    void BtnEd_ProdutoExit();
    void Btn_ConfirmaClick();
    void Btn_1Click();
    QWidget *Controle(const QString &pNome) const;

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};

class TOtr_NfeXMLToNotaFiscalProduto {
public:
    TOtr_NfeXMLToNotaFiscalProduto() = delete;
    // The dialog for one item; the chosen product, 0 when the import is cancelled.
    static qint32 GetProduto(const QString &pDescricao, const QString &pCodigo, const QString &pCodigoBarra);
};
