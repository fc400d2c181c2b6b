#pragma once
#include <QString>

#include "TDOZuNFeDANFE.h"

class TDOZuNFe;

// The NF-e component's DANFE: the report engine's DANFE of each document, printed on a CUPS
// queue by name or written as PDF into PathPDF. Given no document it takes every authorised
// document of the linked component's set (for the cancelled print, every document). What
// each item shows (code or GTIN, description with its additional information, quantities and
// unit prices in the report's decimal places, CST or CSOSN) follows the base's rules.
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
    // The events of the component's batch (correction letters, cancellations), each on its
    // own A4 sheet; ANFe, when given, fills the issuer and recipient blocks.
    void ImprimirEVENTO(TNFe *ANFe) override;
    void ImprimirEVENTOPDF(TNFe *ANFe) override;
    void ImprimirEVENTOPDF(QByteArray &AStream, TNFe *ANFe) override;

    // In decimal places (not masks), never fewer than the document carries: a printed
    // quantity or price that differs from the XML is a wrong document.
    QString FormatarQuantidade(double dValor, bool dForcarDecimais = true) const override;
    QString FormatarValorUnitario(double dValor) const override;

    // Its single-document index counts from 1.
    bool IndiceIndividualDeUm() const override { return true; }

    // A warning line printed over the additional information. Impressora (the base's) is
    // the CUPS queue the prints go to; empty: the system's default queue.
    QString Aviso;

private:
    enum class TModo { Normal, Cancelado, Resumido };
    QList<TNFe *> Documentos(TNFe *ANFe, bool ASoAutorizadas) const;
    void Imprimir(TNFe *ANFe, TModo AModo);
    QString PDF(const TNFe &ANFe, TModo AModo);
};
