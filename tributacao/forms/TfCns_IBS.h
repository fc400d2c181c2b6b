#pragma once
#include "TForm.h"
#include "tributacao/TCad_RTC_Aliquota.h"
#include "tributacao/TCad_RTC_IBSMunicipal.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

// "Consulta de IBS UF": the state IBS rate in force today, per state. Escape closes it.
class TfCns_IBSUF : public TModal {
    Q_OBJECT
public:
    explicit TfCns_IBSUF(TComponent *AOwner);
    ~TfCns_IBSUF() override;
    TCns_IBSUF *const FCnsIBSUF;

private:
    TConstrutorTela *FConstrutor;
};

// "IBS Municipal": the municipal IBS rates in force today. Escape closes it.
class TfCns_IBSMun : public TForm {
    Q_OBJECT
public:
    explicit TfCns_IBSMun(TComponent *AOwner);
    ~TfCns_IBSMun() override;
    TCns_IBSMun *const FCnsIBSMun;

private:
    TConstrutorTela *FConstrutor;
};
