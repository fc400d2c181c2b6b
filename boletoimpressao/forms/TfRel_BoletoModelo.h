#pragma once
#include "TForm.h"

class TConstrutorTela;

// "Modelos de Boleto": a print model and a bank chosen, the sample boleto of that layout opens
// in the report viewer, as it will print.
class TfRel_BoletoModelo : public TForm {
    Q_OBJECT
public:
    explicit TfRel_BoletoModelo(TComponent *AOwner);
    ~TfRel_BoletoModelo() override;

    void Btn_VisualizarClick();
    TConstrutorTela *Construtor() const { return FConstrutor; }

private:
    TConstrutorTela *FConstrutor;
};

// The screens of boleto printing, registered at start.
void RegistrarFormulariosBoletoImpressao();
