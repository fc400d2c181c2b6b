#pragma once
#include <QPointer>
#include <QString>

#include "TDOZuNFeDANFE.h"

class TDOZuNFe;

// The NF-e component's DANFE: the report engine's DANFE of each document, printed on a CUPS
// queue by name or written as PDF. Given no document it takes every authorised document of
// the linked component's set (for the cancelled print, every document).
class TDOZuNFeDANFERelatorio : public TDOZuNFeDANFE {
public:
    explicit TDOZuNFeDANFERelatorio(TDOZuNFe *ANFe = nullptr);

    void ImprimirDANFE(TNFe *ANFe) override;
    void ImprimirDANFECancelado(TNFe *ANFe) override;
    void ImprimirDANFEResumido(TNFe *ANFe) override;
    void ImprimirDANFEPDF(TNFe *ANFe) override;
    void ImprimirDANFEPDF(QByteArray &AStream, TNFe *ANFe) override;
    void ImprimirDANFEResumidoPDF(TNFe *ANFe) override;
    void ImprimirDANFEResumidoPDF(QByteArray &AStream, TNFe *ANFe) override;

    TDOZuNFe *NFe() const { return FNFe; }
    void SetNFe(TDOZuNFe *AValue) { FNFe = AValue; }

    // The CUPS queue the prints go to; empty: the system's default queue.
    QString Impressora;
    // Where the PDF files go; empty: the temporary folder.
    QString PastaPDF;
    // A warning line printed over the additional information.
    QString Aviso;

private:
    enum class TModo { Normal, Cancelado, Resumido };
    QList<TNFe *> Documentos(TNFe *ANFe, bool ASoAutorizadas) const;
    void Imprimir(TNFe *ANFe, TModo AModo);
    QString PDF(const TNFe &ANFe, TModo AModo);

    TDOZuNFe *FNFe = nullptr;  // not owned
};
