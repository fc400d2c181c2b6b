#pragma once
#include "DOZuDFeTipos.h"
#include "EDOZuNFeException.h"
#include "TComponent.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class TNFe;

// What the NF-e component asks of a DANFE report: print or write as PDF one document, or,
// given none, the documents the report chooses. The report engine that implements it lives
// with the printing subsystem. A QObject so that a component linked to it forgets it when
// it is destroyed. An operation a report does not provide raises with its name.
class TDOZuNFeDANFE : public QObject {
public:
    ~TDOZuNFeDANFE() override = default;

    virtual void ImprimirDANFE(TNFe *) { NaoImplementado("ImprimirDANFE"); }
    virtual void ImprimirDANFECancelado(TNFe *) { NaoImplementado("ImprimirDANFECancelado"); }
    virtual void ImprimirDANFEResumido(TNFe *) { NaoImplementado("ImprimirDANFEResumido"); }
    // The file written is left in ArquivoPDF.
    virtual void ImprimirDANFEPDF(TNFe *) { NaoImplementado("ImprimirDANFEPDF"); }
    virtual void ImprimirDANFEPDF(QByteArray &, TNFe *) { NaoImplementado("ImprimirDANFEPDF"); }
    virtual void ImprimirDANFEResumidoPDF(TNFe *) { NaoImplementado("ImprimirDANFEResumidoPDF"); }
    virtual void ImprimirDANFEResumidoPDF(QByteArray &, TNFe *)
    {
        NaoImplementado("ImprimirDANFEResumidoPDF");
    }
    // The report's own class name: the single-document index counts from 1 for some reports.
    QString NomeClasse() const { return NomeDaClasse(typeid(*this)); }

    TDOZuTipoImpressao TipoDANFE = tiRetrato;
    // The company's logo file printed on the DANFE; empty: none.
    QString Logo;
    // Full name of the last PDF written.
    QString ArquivoPDF;
    // Which document of the set a single-document print is about.
    int FIndexImpressaoIndividual = 0;

private:
    [[noreturn]] void NaoImplementado(const char *AOperacao) const
    {
        throw EDOZuNFeException(QString::fromLatin1(AOperacao) + QStringLiteral(" não implementado em: ")
                                + NomeClasse());
    }
};
