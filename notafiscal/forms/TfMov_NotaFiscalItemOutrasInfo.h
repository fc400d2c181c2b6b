#pragma once
#include <QtGlobal>

#include "notafiscal/forms/TfOtr_OutrasInfoNota.h"

class TMov_NotaFiscalItem;

// Opens the item's other-information dialog for the invoice's current item.
class TMov_NotaFiscalItemOutrasInfo {
public:
    // pEdicao: the item record is in edit or insert; pFiscalCalculo the invoice's CALCULO_TIPO.
    static void ShowMaisInfo(TMov_NotaFiscalItem *pNtItem, bool pEdicao, int pFiscalCalculo);
};

// "Outras informações do item - [ESC] para concluir": the less common fields of
// the current invoice item, edited in place; nothing is posted or saved here,
// the invoice screen's item save or cancel keeps or drops what was typed.
class TfMov_NotaFiscalItemOutrasInfo : public TfOtr_OutrasInfoNota {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscalItemOutrasInfo(TComponent *aOwner);

    // Binds the controls to the item, shows the manual or the automatic
    // observation panel and enables each control by the edit mode and the
    // calculation kind; the tax-reform page shows only with pReforma.
    void SetDados(TMov_NotaFiscalItem *pNtItem, bool pEdicao, int pFiscalCalculo, bool pReforma);
    void SetDados(TMov_NotaFiscalItem *pNtItem, bool pEdicao, int pFiscalCalculo);

    void Btn_LimparInfoUnidTribClick();
    void DBCmbBox_CredPreTipoChange();

private:
    TMov_NotaFiscalItem *FNotaItem = nullptr;
    bool FEdicao = false;
};
