#pragma once
#include <QtGlobal>

#include "TBasePesquisaCursor.h"
#include "enums/TMercadoriaOrigem.h"

// The per-state rates of one legal-basis description for one NCM, in force
// today, with the MVA adjusted to the interstate rate the goods' origin takes
// from the product's ICMS table: the values the tax procedures compute with.
class TCns_BaseLegalAliquotas : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FBaseLegalDescricaoID = 0;
    qint32 FClassFiscalID = 0;  // 0: every NCM
    // Kept across opens.
    qint32 FICMSID = 0;
    TMercadoriaOrigem FOrigemMercadoria = MercOr_Nacional;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;
    void AfterOpenDtSet() override;
};
