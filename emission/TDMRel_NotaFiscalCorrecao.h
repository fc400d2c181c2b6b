#pragma once
#include <QString>
#include <QtGlobal>

#include "TBase.h"

// The print of a sent correction letter: the event registered at SEFAZ (the invoice's XML
// row of kind 5 linked to the letter) on A4, with the issuer and recipient from the
// invoice's authorised document. A letter not sent yet has nothing to print.
class TDMRel_NotaFiscalCorrecao : public TBase {
public:
    using TBase::TBase;

    qint32 NotaFiscalCorrecaoID() const { return FNotaFiscalCorrecaoID; }
    void SetNotaFiscalCorrecaoID(qint32 v) { FNotaFiscalCorrecaoID = v; }

    // The preview in the report viewer, titled "CCe - Carta de Correcao".
    void Gerar();
    // The same preview with the printer named pPrinter chosen in it (blank: the default one).
    void GerarPDV(const QString &pPrinter);
    // "CartaCorrecao_<letter ID>.pdf" in the temporary folder, without dialogs; the path.
    QString GerarPDF();

private:
    qint32 NotaDaCarta();

    qint32 FNotaFiscalCorrecaoID = 0;
};
