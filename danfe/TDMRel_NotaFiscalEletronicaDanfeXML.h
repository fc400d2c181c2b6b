#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "TComponent.h"
#include "TNFETipos.h"
#include "config/uT_SysCfgTipos.h"

class TAbsDataBase;
class TInfEventoCollectionItem;
class TNFe;
class TRelatorio;
struct TDanfeOpcoes;
class TDOZuNFeDANFERelatorio;

// The DANFE of an invoice from the XML kept in NOTA_FISCAL_NFE: previewed in the report
// viewer, printed on a named queue, or written as PDF. A DANFE that cannot be built (no
// stored XML of that kind, XML that does not read) raises a message naming the invoice
// and leaves no PDF behind.
class TDMRel_NotaFiscalEletronicaDanfeXML : public TComponent {
public:
    explicit TDMRel_NotaFiscalEletronicaDanfeXML(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TDMRel_NotaFiscalEletronicaDanfeXML() override;

    TNFEParImpFormatoDanfe FormatoDanfe = ParImpDanfe_Retrato;
    qint32 NotaFiscalID() const { return FNotaFiscalID; }
    void SetNotaFiscalID(qint32 AValue) { FNotaFiscalID = AValue; }
    // The correction letter whose event prints (0: the invoice's newest letter).
    void SetNotaFiscalCorrecaoID(qint32 AValue) { FNotaFiscalCorrecaoID = AValue; }

    // With pVisualizar, the viewer titled "Danfe: Nro <number>" (a supplier's XML, kind 3,
    // with a warning line saying so); otherwise printed on pImpressora ("." or empty: the
    // system's default queue). A stored event kind (the cancellation, 1 or 15, or the
    // correction letter, 5) prints that event instead of a DANFE.
    void Gerar(const QString &pImpressora, bool pVisualizar, TNFEXmlTipo pTipo = NfeXmlTp_EmissaoPropriaNormal);
    // "NotaNro_<number>.pdf" in the temporary folder, without any dialog; the path. An event:
    // "CCeNro_<number>.pdf" or "CancelamentoNro_<number>.pdf".
    QString GerarPDF(TNFEXmlTipo pTipo = NfeXmlTp_EmissaoPropriaNormal);

    // The viewer, installed by the reports folder above this one: it runs the report and
    // then frees pModulo, which owns it.
    using TVisualizar = std::function<void(TRelatorio &pRelatorio, TComponent *pModulo, const QString &pTitulo,
                                           const QString &pImpressora, const QString &pAviso)>;
    static TVisualizar &Visualizador();
    // The DANFE renderer whose print options (GTIN for code, trade name, the item's
    // additional information, decimal places) the pages follow.
    TDOZuNFeDANFERelatorio &Danfe() const { return *FDanfe; }

    static QString AvisoTerceiros();
    static bool TipoDeEvento(TNFEXmlTipo pTipo);

private:
    // Reads the stored document; fills the options the invoice's state and company give.
    void Carregar(TNFEXmlTipo pTipo, TNFe &ANFe, TDanfeOpcoes &AOpcoes, QString &ANumero);
    // Reads the stored event and, when stored, the invoice's own document (true).
    bool CarregarEvento(TNFEXmlTipo pTipo, TInfEventoCollectionItem &AEvento, TNFe &ANFe, QString &ANumero);

    TAbsDataBase *FBase;
    qint32 FNotaFiscalID = 0;
    qint32 FNotaFiscalCorrecaoID = 0;
    std::unique_ptr<TDOZuNFeDANFERelatorio> FDanfe;
};
