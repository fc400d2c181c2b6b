#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "enums/TTipoImportacaoProdXML.h"
#include "uT_Modal.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TCheckBox;
class TConstrutorTela;

// The choices of one supplier NF-e import, as the entry screen hands them over.
struct TNfeXMLToNotaFiscalImportacaoParams {
    qint32 PedidoID = 0;
    qint32 TipoPedidoID = 0;
    QString FileName;
    bool GerarPedido = false;
};

// "Importação de Nota Fiscal Eletrônica - Selecione o XML ou Clique Esc Para Sair": the
// file, the order type (of those the import may use), an optional order of that type,
// which item code names a product, and the two options.
class TfOtr_NfeXMLToNotaFiscalImportacao : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_NfeXMLToNotaFiscalImportacao(TComponent *AOwner = nullptr);
    ~TfOtr_NfeXMLToNotaFiscalImportacao() override;

    QString FArquivo;
    qint32 FPedido = 0;
    qint32 FTipoPedido = 0;
    bool FGerarPedido = false;
    bool FMoverXmlImportado = false;
    TTipoImportacaoProdXML FImpProduto = TpImp_cProd;

    QLineEdit *BtnEd_Arquivo = nullptr;
    QLineEdit *BtnEd_TipoPedido = nullptr;
    QLineEdit *BtnEd_Pedido = nullptr;
    QLabel *Lbl_TipoPedido = nullptr;
    QLabel *Lbl_PedidoNro = nullptr;
    QLabel *Lbl_PedidoCliente = nullptr;
    QComboBox *CmbBx_TpAnexoProd = nullptr;
    TCheckBox *ChkBox_GerarPedido = nullptr;
    TCheckBox *ChkBox_MoverXMLImportado = nullptr;

    // The file dialog of "Arquivo XML"; tests replace it.
    std::function<QString()> EscolherArquivo;

    void FormShow();
    void Btn_ConfirmaClick();
    void PedidoExit();
    QWidget *Controle(const QString &pNome) const;
    // The screen into the fields, as it closes (confirmed or not).
    void CopiarEscolhas();

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};

// The entry of a supplier NF-e import.
class TOtr_NfeXMLToNotaFiscalImportacao {
public:
    TOtr_NfeXMLToNotaFiscalImportacao() = delete;

    // The screen, then the import of the file chosen; the new invoice's ID, 0 when the
    // operator left the screen. The import's failures reach the caller.
    static qint32 Importar(qint32 pPedidoID, qint32 pTipoPedidoID, const QString &pFileNameXML,
                           const QString &pAddTitulo, bool pExibeManifestacao);
    // The screen only: the choices into pParams when confirmed.
    static bool Execute(TNfeXMLToNotaFiscalImportacaoParams &pParams);
};
