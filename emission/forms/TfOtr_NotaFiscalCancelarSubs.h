#pragma once
#include <QString>
#include <memory>

#include "TForm.h"
#include "Variant.h"
#include "uT_Modal.h"

class TAbsMemDataSet;
class TCns_NotaFiscalCancelarSubs;
class TConstrutorTela;
class TDataSource;
class TOtr_NotaFiscalCancelar;

// The substitute and the justification of a cancellation by substitution: "Nota válida"
// takes the number of a transmitted offline-contingency NFC-e of the same company (F5 or
// the button opens the lookup; a number found twice opens it too).
class TfOtr_NotaFiscalCancelarSubsPopup : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_NotaFiscalCancelarSubsPopup(TComponent *AOwner);
    ~TfOtr_NotaFiscalCancelarSubsPopup() override;

    QString FJustificativa;
    qint32 FNotaOrigemID = 0;
    qint32 FNotaRefID = 0;
    qint32 FEmpresaID = 0;
    QString FFiltroNota;
    QString FNotaDestinoNro;
    // The substitute chosen; 0 for none.
    qint32 NotaEscolhida() const { return FNotaEscolhida; }

    QWidget *Controle(const QString &pNome) const;
    // The substitute lookup: its number for the edit, the ID kept.
    Variant PesquisarSubstituta();
    // Leaving the number: the substitute it names, its description (empty: none, the edit is
    // cleared).
    QString TextoSubstituta(const QString &pNumero);
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();

protected:
    void DoShow() override;

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
    qint32 FNotaEscolhida = 0;
};

// "Cancelamento de Nota Fiscal por Substituição": a company's NFC-e issued normally that a
// transmitted contingency NFC-e replaces; "Cancelar Nota" (or a double click) cancels the
// current one by substitution.
class TfOtr_NotaFiscalCancelarSubs : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_NotaFiscalCancelarSubs(TComponent *AOwner);
    ~TfOtr_NotaFiscalCancelarSubs() override;

    TCns_NotaFiscalCancelarSubs *FConsulta = nullptr;
    TOtr_NotaFiscalCancelar *FNotaFiscalCancelar = nullptr;
    QWidget *Controle(const QString &pNome) const;

    void getNotaFiscalCancelamentoSubs(qint32 pNotaFiscalID);
    void Btn_ConsultaClick();
    void Btn_LimparPesquisaClick();
    void Btn_CancelarNotaClick();

    // The screen opened in the main window (or brought forward) on one invoice.
    static void Abrir(qint32 pNotaFiscalID);

protected:
    void DoShow() override;

private:
    void FocoInicial();

    std::unique_ptr<TAbsMemDataSet> FFiltros;
    std::unique_ptr<TDataSource> FFonteFiltros;
    TConstrutorTela *FConstrutor = nullptr;
};

extern TfOtr_NotaFiscalCancelarSubs *fOtr_NotaFiscalCancelarSubs;
