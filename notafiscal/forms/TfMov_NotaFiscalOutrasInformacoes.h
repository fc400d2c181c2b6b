#pragma once
#include <QtGlobal>

#include "notafiscal/forms/TfOtr_OutrasInfoNota.h"

class TMov_NotaFiscal;

// Opens the invoice's other-information dialog: the totals the invoice
// screen's footer does not show.
class TMov_NotaFiscalOutrasInformacoes {
public:
    // pEdicao: the invoice record is in edit or insert; pFiscalCalculo its CALCULO_TIPO.
    static void ShowMaisInfo(TMov_NotaFiscal *pNtFiscal, bool pEdicao, int pFiscalCalculo);
};

// "Outras informações - [ESC] para concluir": the totals of the current invoice
// record, typed in place in manual calculation; it saves nothing of its own,
// the invoice screen's save or cancel keeps or drops what was typed.
class TfMov_NotaFiscalOutrasInformacoes : public TfOtr_OutrasInfoNota {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscalOutrasInformacoes(TComponent *aOwner);

    // Binds the edits to the invoice and enables each by the edit mode and the
    // calculation kind; the tax-reform page shows only with pReforma.
    void SetDados(TMov_NotaFiscal *pNtFiscal, bool pEdicao, int pFiscalCalculo, bool pReforma);
    void SetDados(TMov_NotaFiscal *pNtFiscal, bool pEdicao, int pFiscalCalculo);

private:
    TMov_NotaFiscal *FNotaFiscal = nullptr;
};
