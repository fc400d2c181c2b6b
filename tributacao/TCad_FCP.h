#pragma once
#include "tributacao/TCad_TabelaUF.h"

// An FCP table (the state poverty fund, FCP): a named set of rates with one row
// per state code.
class TCad_FCP : public TCad_TabelaUFCabecalho {
public:
    using TCad_TabelaUFCabecalho::TCad_TabelaUFCabecalho;

protected:
    void CreateBefore() override;
};

// The per-state rows of an FCP table (FCP_UF). The operator may append a row,
// whose state he cannot type: it is refused until cancelled.
class TCad_FCPUF : public TCad_TabelaUF {
public:
    using TCad_TabelaUF::TCad_TabelaUF;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    QStringList CamposZerados() const override { return {QStringLiteral("FCP_PERCENTUAL")}; }
};
