#pragma once
#include <QString>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"
#include "notafiscal/uT_NotaFiscal.h"

// The latest own NF-e or NFC-e of a company with a stored electronic document:
// its number, emission form and contingency reason, for the emission's
// contingency check. The filter is cleared after every opening, so the caller
// sets Empresa and Modelo before each.
class TCns_NotaFiscalUltimaImpressa : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 Empresa() const { return FEmpresa; }
    void SetEmpresa(qint32 p) { FEmpresa = p; }
    int Modelo() const { return FModelo; }
    void SetModelo(int p) { FModelo = p; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

private:
    qint32 FEmpresa = 0;
    int FModelo = -1;  // no model
};
