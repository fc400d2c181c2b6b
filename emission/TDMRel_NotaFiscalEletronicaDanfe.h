#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "TComponent.h"
#include "config/uT_SysCfgTipos.h"

class TAbsDataBase;
class TRelatorio;

// The DANFE of an invoice that has no authorised XML (waiting, voided, denied, or issued in
// paper contingency, FS and FS-DA): the emission driver fills the document from the invoice
// tables, without numbering, signing or sending it, and the DANFE layouts draw it. Such a
// DANFE is marked "SEM VALOR FISCAL" unless it is a contingency document, whose paper is the
// document until the authority receives it.
class TDMRel_NotaFiscalEletronicaDanfe : public TComponent {
public:
    explicit TDMRel_NotaFiscalEletronicaDanfe(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TDMRel_NotaFiscalEletronicaDanfe() override;

    TNFEParImpFormatoDanfe FormatoDanfe = ParImpDanfe_Retrato;
    qint32 NotaFiscalId = 0;

    // The viewer titled "Danfe: Nro <number>".
    void Gerar();
    // The viewer shown modally, titled "Danfe (Retrato)", with pPrinter preset when not blank.
    void GerarPDV(const QString &pPrinter);
    // "NotaNro_<number>.pdf" (an invoice without number: "NotaID_<id>.pdf") in the temporary
    // folder; the path.
    QString GerarPDF();

    // The viewer, installed at start by a folder of screens: it runs the report and then frees
    // pModulo, which owns it; pModal waits until the operator closes it.
    using TVisualizar = std::function<void(TRelatorio &pRelatorio, TComponent *pModulo, const QString &pTitulo,
                                           const QString &pImpressora, bool pModal)>;
    static TVisualizar &Visualizador();

    class TModulo;

private:
    // The document of the invoice ready to draw, and its number as the title shows it.
    TModulo *Montar(QString &ANumero);

    TAbsDataBase *FBase;
};
