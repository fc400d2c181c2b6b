#pragma once
#include <QString>
#include <QtGlobal>

#include "TComponent.h"
#include "enums/TExportarRel.h"

class TAbsDataBase;
class TRecibo;

// The CF-e SAT receipt (extrato) of an invoice on an 80 mm roll, from the CF-e the XML store
// keeps for it: printed on a CUPS queue by name, previewed in the report viewer for a
// printer, or exported to a file; and the cancellation receipt from the stored cancellation.
// An invoice without that stored document, or whose XML is no CF-e, raises a message naming
// the invoice before anything is printed or written.
class TDMRel_SatLayoutCupomFiscal : public TComponent {
public:
    explicit TDMRel_SatLayoutCupomFiscal(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TDMRel_SatLayoutCupomFiscal() override;

    // Folder of the XML work files (the stored documents written out to be read); empty:
    // they are read from the store in memory and no file is written.
    QString FPathXML;

    // pImpressora "." or empty: the system's default queue.
    void GerarImpressaoBob8(qint32 pNotaID, const QString &pImpressora = QString());
    void GerarVisualizadorBob8(qint32 pNotaID, const QString &pImpressora = QString());
    void GerarImpressaoBob8Cancelamento(qint32 pNotaID, const QString &pImpressora = QString());
    void GerarVisualizadorBob8Cancelamento(qint32 pNotaID, const QString &pImpressora = QString());
    // "CFe<key>.<extension>" in pPasta (empty: the temporary folder); the path.
    QString GerarArquivoBob8(qint32 pNotaID, const QString &pPasta = QString(), TExportarRel pFormato = ExpRel_Pdf);

    // The receipt's lines of the invoice's stored CF-e, or of its stored cancellation.
    TRecibo Recibo(qint32 pNotaID);
    TRecibo ReciboCancelamento(qint32 pNotaID);

private:
    QByteArray LerXML(qint32 pNotaID, int pTipo, bool pObrigatorio);
    void Imprimir(const TRecibo &ARecibo, const QString &pImpressora);
    void Visualizar(const TRecibo &ARecibo, const QString &pImpressora);

    TAbsDataBase *FBase;
};
