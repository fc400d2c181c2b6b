#pragma once
#include <QString>

#include "DateUtils.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "notafiscal/TSel_NotaFiscal.h"
#include "uT_TipoComumEvento.h"

// The invoices a company may still cancel: numbered, printed, of an order type that issues
// invoices, with their authorised document stored. The ticked ones are checked against the
// state's deadline (a late one needs the confirmation word typed) and cancelled one by one
// with one justification; a failure does not stop the others, and all failures are raised
// together at the end.
class TSel_NotaFiscalCancelar : public TSel_NotaFiscal {
public:
    using TSel_NotaFiscal::TSel_NotaFiscal;

    TOtr_NotaFiscalCancelar *FNotaFiscalCancelar = nullptr;
    QString FJustificativa;
    bool FApagarConta = false;
    TAbsProgressEvent OnProgress;

    QString RetornaFiltro() override;
    // The late-cancellation check over the ticked rows; raises when the operator does not
    // type the word.
    void Prevalidar();
    // Cancels every ticked row at SEFAZ and in the database.
    void Execute() override;

    // "concordo" with each letter's case drawn at random.
    static QString PalavraConfirmacao();
    // Shows pPrompt followed by the word to type in the input box "Validação"; raises
    // "Texto digitado incorretamente, processo cancelado!!" unless it is typed exactly.
    static void ConfirmarComPalavra(const QString &pPrompt);
    // The deadline's caption for a model (24 or 33) and its minutes.
    static QString LegendaPrazo(int pModelo, int pMinutos);
    // A justification of at least 15 characters once trimmed.
    static bool JustificativaValida(const QString &pTexto);
    static QString MensagemJustificativa();

protected:
    void AfterConstruction() override;
};
