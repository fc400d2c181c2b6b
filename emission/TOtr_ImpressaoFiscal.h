#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

class TAbsDataBase;

// Turns a request to print an invoice's fiscal document into a call of the right DANFE:
// the pending DANFE filled from the invoice tables, the DANFE of the stored XML, or the
// alternative DANFE, as the company's DanfeFormato and ModeloLayoutDanfe say. Only NF-e
// (model 55) print from XML; the pending DANFE does not look at the model. No state: every
// operation is a class operation. An unknown invoice raises "Nota Fiscal não encontrada!".
// pBase, when given, replaces the default database (tests).
class TOtr_ImpressaoFiscal {
public:
    static void GerarDanfePreVisualizacaoImpressao(qint32 pNotaFiscalID, TAbsDataBase *pBase = nullptr);
    static void GerarDanfePreVisualizacaoImpressaoDireta(qint32 pNotaFiscalID, const QString &pImpressora,
                                                         TAbsDataBase *pBase = nullptr);
    static void GerarDanfePreVisualizacaoImpressaoModal(qint32 pNotaFiscalID, const QString &pImpressora,
                                                        TAbsDataBase *pBase = nullptr);
    static void GerarImpressao(qint32 pNotaFiscalID, TAbsDataBase *pBase = nullptr);
    static void GerarImpressaoDireta(qint32 pNotaFiscalID, const QString &pImpressora, bool pPreview,
                                     TAbsDataBase *pBase = nullptr);
    static void GerarImpressaoModal(qint32 pNotaFiscalID, const QString &pImpressora, bool pPreview,
                                    TAbsDataBase *pBase = nullptr);

    // Files in the temporary folder; each answers the path written last, empty when none.
    // An unknown invoice, or one without an own stored XML, ends the list there.
    static QString GerarPDF(const QList<qint32> &pNotaFiscalID, TAbsDataBase *pBase = nullptr);
    // One file per invoice, named by its key and a counter so none overwrites another; an
    // invoice without an authorised document (type 0) is skipped with a message.
    static QString GerarXML(const QList<qint32> &pNotaFiscalID, TAbsDataBase *pBase = nullptr);
    // The pending DANFE as PDF.
    static QString GerarDanfePreVisualizacaoPDF(qint32 pNotaFiscalID, TAbsDataBase *pBase = nullptr);
};

// The same for a document issued by a supplier: its XML stored with the invoice (type 3).
class TOtr_ImpressaoFiscalTerceiros {
public:
    static void GerarImpressao(qint32 pNotaFiscalID, TAbsDataBase *pBase = nullptr);
};
