#pragma once
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TForm.h"
#include "tributacao/TCad_RTC_Aliquota.h"
#include "tributacao/TCad_RTC_IBSMunicipal.h"
#include "tributacao/TCad_RTC_cClassTrib.h"
#include "ui/cadastro/TDescricaoTela.h"

// "Reforma Tributária": the classification codes, the rate periods and the
// municipal rates of the IBS and CBS, read-only (the tables follow the vendor's
// copy), and "Atualizar Dados" to bring them up to it. Alt+1..3 show the pages,
// F5 updates.
class TfCad_ReformaTributaria : public TForm {
    Q_OBJECT
public:
    explicit TfCad_ReformaTributaria(TComponent *AOwner);
    ~TfCad_ReformaTributaria() override;

    TPanel *Pn_Comandos;
    TPageControl *PgCtrl_Impostos;

    void Btn_AtualizarClick();
    // Reopens the three lists.
    void AbrirListas();

    TCad_RTC_cClassTrib *Cad_cClassTrib() const { return FCad_cClassTrib; }
    TCad_RTC_Aliquota *Cad_Aliquota() const { return FCad_Aliquota; }
    TCad_RTC_IBSMunicipal *Cad_IBS_Mun() const { return FCad_IBS_Mun; }

private:
    TCad_RTC_cClassTrib *FCad_cClassTrib;
    TCns_RTC_cClassTrib *FCns_cClassTrib;
    TCad_RTC_Aliquota *FCad_Aliquota;
    TCns_RTC_Aliquota *FCns_Aliquota;
    TCad_RTC_IBSMunicipal *FCad_IBS_Mun;
    TCns_RTC_IBSMunicipal *FCns_IBS_Mun;
    TConstrutorTela *FConstrutor = nullptr;
};
