#pragma once
#include "TForm.h"

class TButton;
class TLabel;
class TMemo;

// "Pré-visualização da impressão": the page of a printer model as text; the
// print button prints it (asking for the printer first when none is set),
// Escape closes it without printing. The receipt and the dot-matrix models
// both show their pages here.
class TFrm_DoZuPosPrinterPreview : public TForm {
    Q_OBJECT
public:
    explicit TFrm_DoZuPosPrinterPreview(TComponent *AOwner);

    void SetTexto(const QString &pTexto);
    void spbPreviewPrintClick();

    QString FImpressora;
    bool FSelecionarImpressora = false;

    TButton *spbPreviewPrint = nullptr;
    TLabel *Lbl_Compartilhar = nullptr;
    TButton *Btn_EnviarViaEMail = nullptr;
    TButton *Btn_EnviarViaWhatsapp = nullptr;
    TMemo *mm_Preview = nullptr;

    // Installs the previews of the printer models (at start).
    static void Registrar();
};
