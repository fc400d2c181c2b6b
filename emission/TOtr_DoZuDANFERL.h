#pragma once
#include <QString>
#include <QtGlobal>

#include "TNFETipos.h"
#include "config/uT_SysCfgTipos.h"

class TAbsDataBase;

// The alternative DANFE: the invoice's stored XML drawn by the NF-e component's own DANFE
// printer. One instance, used on the GUI thread only (it shows windows). Until the embedded
// browser exists, the screen variants show the DANFE in the report viewer.
class TOtr_DoZuDANFERL {
public:
    // Raises TExceptionErroInterno off the GUI thread.
    static TOtr_DoZuDANFERL &getInstance();

    qint32 NotaFiscalID = 0;
    TNFEParImpFormatoDanfe FormatoDanfe = ParImpDanfe_Retrato;
    // The database the XML is read from; nullptr: the default one.
    void SetBase(TAbsDataBase *pBase) { FBase = pBase; }

    // The viewer titled "Danfe NF-e".
    void GerarImpressao(qint32 pEmpresaID, TNFEXmlTipo pTipo = NfeXmlTp_EmissaoPropriaNormal);
    void GerarImpressaoModal(qint32 pEmpresaID, TNFEXmlTipo pTipo = NfeXmlTp_EmissaoPropriaNormal);
    // Every page on pImpressora, without a dialog.
    void GerarImpressaoDireta(qint32 pEmpresaID, const QString &pImpressora,
                              TNFEXmlTipo pTipo = NfeXmlTp_EmissaoPropriaNormal);

private:
    TOtr_DoZuDANFERL() = default;
    void Mostrar(TNFEXmlTipo pTipo, bool pModal);
    TAbsDataBase *FBase = nullptr;
};
