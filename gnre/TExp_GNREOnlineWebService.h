#pragma once
#include <QString>

#include "TComponent.h"
#include "gnre/TGNREGuia.h"

class TOtr_GNREWebService;

// One guide of a kind for an invoice through the GNRE web service: the guide record filled
// from the invoice, its company and customer, the due and payment dates asked, the driver
// set for the company, and the processed guide stored in NOTA_FISCAL_GNRE. A guide of the
// same kind already processed for the invoice is printed again, never sent again.
class TExp_GNREOnlineWebService : public TComponent {
public:
    explicit TExp_GNREOnlineWebService(TComponent *AOwner = nullptr);

    void GerarGNRE(qint32 pNotaID, TExp_GNREOnlineTipo pTipo);
    void GerarGNRE(qint32 pNotaID) { GerarGNRE(pNotaID, GnreExp_Normal); }
    void GerarGNRE(qint32 pNotaID, bool pIsDifal) { GerarGNRE(pNotaID, pIsDifal ? GnreExp_Difal : GnreExp_Normal); }

    void Configurar(qint32 pEmpresaID);
    bool ReimprimirGNREExistente(qint32 pNotaID, TExp_GNREOnlineTipo pTipo);
    // The guide's row, in a transaction of its own; its ID.
    static qint32 Gravar(qint32 pNotaID, TExp_GNREOnlineTipo pTipo, qint32 pEmpresaID, const TGNREResultado &pResultado);

private:
    TOtr_GNREWebService *FGNREWebService;
};
