#pragma once
#include <QList>

#include "fiscal/TPZ_Fiscal.h"
#include "uT_Modal.h"

class QComboBox;
class QLabel;
class TButton;
class TConstrutorTela;
struct TEscolhaContingencia;

// "Nota Fiscal Contingencia : Erro no Servico": the SEFAZ service could not be confirmed,
// so the operator picks the form of issue of the invoice (normal or one of the contingency
// forms its state allows) and confirms with "Gerar/Imprimir NFE (F10)". Stays on top.
class TfOtr_NotaFiscalNFEContigencia : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_NotaFiscalNFEContigencia(TComponent *AOwner);
    ~TfOtr_NotaFiscalNFEContigencia() override;

    // The forms offered, the invoice's number and the status text.
    void SetModalidadesContingencia(const TEscolhaContingencia &pEscolha);
    TNFEFormaEmissao Escolhida() const;
    void Btn_ImprimirNFEClick();

    QLabel *Lbl_Erro = nullptr;
    QLabel *DBLbl_NroNota = nullptr;
    QComboBox *DBCmbBox_FormaEnvio = nullptr;
    TButton *Btn_ImprimirNFE = nullptr;

    // The dialog the contingency decision shows: modal, true when the operator confirmed.
    static bool Escolher(TEscolhaContingencia &pEscolha);

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
    QList<TNFEFormaEmissao> FFormas;
};
