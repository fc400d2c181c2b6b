#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "DOZuDFeDANFeReport.h"
#include "TComponent.h"
#include "danfe/TReciboBobina.h"

class TNFe;
class TDOZuNFe;

// The NFC-e receipt of an invoice on an 80 mm roll, from the XML file the fiscal store
// wrote: previewed in the report viewer, printed on a CUPS queue by name, or written as PDF.
// One layout serves any number of receipts: each setXMLFile replaces the document. A file
// that does not read as an NFC-e raises a message naming the invoice before anything is
// printed or written. On the DANFE report base: its folder is the base's PathPDF and its
// single-document index counts from 1.
class TDMRel_NotaFiscalEletronicaConsumidorDanfe : public TComponent, public TDOZuDFeDANFeReport {
public:
    explicit TDMRel_NotaFiscalEletronicaConsumidorDanfe(TComponent *AOwner = nullptr);
    ~TDMRel_NotaFiscalEletronicaConsumidorDanfe() override;

    // pStatus is the invoice's STATUS: 2 (cancelled) prints the cancelled mark.
    void setXMLFile(qint32 pEmpresaID, qint32 pNotaFiscalID, const QString &pArquivoXML, qint32 pStatus,
                    bool pSegundaVia = false);
    // "." or empty: the system's default queue.
    void PrintToPrinter(const QString &pImpressora);
    // The report viewer titled "NFC-e: Nro <number>".
    void PrintToScreen();
    // "NFCeNro_<number>.pdf" in PathPDF (unset: the temporary folder), without any dialog.
    QString GerarPDF();
    // True: the loaded document is let go once the preview has it, so a closed preview leaves
    // nothing behind; false keeps it for another print.
    void SetOnCloseDestroy(bool AValue) { FOnCloseDestroy = AValue; }
    bool OnCloseDestroy() const { return FOnCloseDestroy; }

    bool IndiceIndividualDeUm() const override { return true; }
    const TRecibo &Recibo() const;

    // The receipt's lines of an NFC-e file, for this layout and for the text receipt.
    static TRecibo CarregarRecibo(qint32 pNotaFiscalID, const QString &pArquivoXML, qint32 pStatus, bool pSegundaVia);
    static constexpr qint32 kStatusCancelada = 2;

private:
    void ExigirDocumento() const;

    std::unique_ptr<TRecibo> FRecibo;
    QString FNumero;
    bool FOnCloseDestroy = false;
};
