#pragma once
#include <QString>
#include <memory>

#include "TForm.h"
#include "uT_Modal.h"

class TAbsMemDataSet;
class TConstrutorTela;
class TDataSource;
class TSel_NotaFiscalCancelar;

// "Justificativa de Cancelamento": the one justification of a cancellation run, upper case,
// at least 15 characters; F5 brings a stored observation. Empty after ShowPopup means the
// operator gave up.
class TfSel_NotaFiscalCancelarPopup : public TModal {
    Q_OBJECT
public:
    explicit TfSel_NotaFiscalCancelarPopup(TComponent *AOwner);
    ~TfSel_NotaFiscalCancelarPopup() override;

    QString FJustificativa;
    void ShowPopup();
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();
    QWidget *Controle(const QString &pNome) const;


private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};

// "Cancelamento de Nota Fiscal": a company's printed electronic invoices; the operator ticks
// some (Space or a click in the grid), "Cancelar Nota" asks once for the justification and
// cancels all of them at SEFAZ and in the database. Below the list, a cancellation made
// elsewhere is imported from its XML file.
class TfSel_NotaFiscalCancelar : public TForm {
    Q_OBJECT
public:
    explicit TfSel_NotaFiscalCancelar(TComponent *AOwner);
    ~TfSel_NotaFiscalCancelar() override;

    TSel_NotaFiscalCancelar *FNotaFiscalCancelar = nullptr;
    TfSel_NotaFiscalCancelarPopup *FNotaFiscalCancelarPopup = nullptr;
    QWidget *Controle(const QString &pNome) const;

    // The list holding only that invoice, ticked.
    void getNotaFiscalCancelar(qint32 pNotaID, int pModeloFiscal);
    void Btn_ConsultaClick();
    void Btn_LimparPesquisaClick();
    void Btn_CancelarNotaClick();
    // The cancellation XML of the file field imported onto its stored invoice.
    void btn_ConfCancXMLClick();

    // The screen opened in the main window (or brought forward) on one invoice.
    static void Abrir(qint32 pNotaID, int pModeloFiscal);

protected:
    void DoShow() override;

private:
    void PeriodoPadrao();
    void FocoInicial();

    std::unique_ptr<TAbsMemDataSet> FFiltros;
    std::unique_ptr<TDataSource> FFonteFiltros;
    TConstrutorTela *FConstrutor = nullptr;
};

extern TfSel_NotaFiscalCancelar *fSel_NotaFiscalCancelar;
