#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "notafiscal/TSel_NotaFiscal.h"

class TOtr_PrintLayOutNotaFiscal;

// Prints the ticked invoices of the list, each by the route of its document
// model: pre-printed forms (0) numbered when still waiting and printed through
// the company's invoice layout in one job; NF-e (24) and NFC-e (33) emitted
// first when they have no authorised document, then printed or previewed from
// it; CF-e SAT (32) printed from its stored document. The emission and the
// fiscal print go through the invoice screen's emission port, which the
// emission folder fills; the interstate tax guides through the invoices' GNRE port.
class TSel_NotaFiscalImprimir : public TSel_NotaFiscal {
public:
    TSel_NotaFiscalImprimir(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TSel_NotaFiscalImprimir() override;

    bool ReImprimir = false;
    bool Preview = false;
    // The printer of the electronic documents; empty: the viewer.
    QString Impressora;
    // Set by the NF-e route when the guide step failed.
    bool ErroGNRE = false;

    QString RetornaFiltro() override;
    void Execute() override;
    virtual void ExecuteNotaFormulario();
    virtual void ExecuteNFE();
    virtual void ExecuteNFCE();
    void ExecuteSat();

    // The invoice screen's "Imprimir" of one invoice: printer and preview from the NOTA_FISCAL
    // section of PESQUISA.INI, a reprint when it was printed already.
    static void ImprimirNota(qint32 pNotaId, qint32 pEmpresaId, int pStatus);

protected:
    void AfterConstruction() override;

private:
    // The list filtered to one model's ticked rows for pRota; the filter goes whatever happens.
    void NaRota(int pModelo, const std::function<void()> &pRota);
    void ExecuteEletronica(int pModelo, int pXmlTipo);
    void ImprimirDocumento(qint32 pNotaId);

    std::unique_ptr<TOtr_PrintLayOutNotaFiscal> FNFImprimirLayOut;
};
