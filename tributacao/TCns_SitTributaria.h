#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"

// The ICMS tax-situation codes (SITUACAO_TRIB), by ID. A code matches only
// whole: "60" does not find "600".
class TCns_SitTributaria : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FId = 0;
    QString FDescricao;
    QString FCodigo;
    QString FFiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};

// The approximate tax burden of an IPI classification per state, limited, when
// FiltraEmpresasUF is set, to the states where the companies have addresses.
// The fields keep their values across opens.
class TCns_Classificacao_Fiscal_Ipi : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 ClassificacaoFiscal() const { return FClassificacaoFiscal; }
    void SetClassificacaoFiscal(qint32 pValue) { FClassificacaoFiscal = pValue; }
    bool FiltraEmpresasUF = false;
    // The companies' states of the last open, as the database listed them.
    QString EmpresasUF() const { return FEmpresasUF; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override {}

private:
    qint32 FClassificacaoFiscal = 0;  // 0: every classification
    QString FEmpresasUF;
};
