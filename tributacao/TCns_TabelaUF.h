#pragma once
#include <QString>
#include <QtGlobal>

#include "TBasePesquisaCursor.h"

// The search over the headers of a per-state table (ICMS, FCP, ST reductions):
// every column, by ID. The filter fields are cleared after every open.
class TCns_TabelaUF : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 ID = 0;
    QString Descricao;
    // Free text: the code, or a piece of the name.
    QString FiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    virtual QString Tabela() const = 0;
    virtual QString CampoNome() const { return QStringLiteral("DESCRICAO"); }
};

class TCns_ICMS : public TCns_TabelaUF {
public:
    using TCns_TabelaUF::TCns_TabelaUF;

protected:
    QString Tabela() const override { return QStringLiteral("ICMS"); }
};

class TCns_FCP : public TCns_TabelaUF {
public:
    using TCns_TabelaUF::TCns_TabelaUF;

protected:
    QString Tabela() const override { return QStringLiteral("FCP"); }
};

class TCns_ReducaoICMSST : public TCns_TabelaUF {
public:
    using TCns_TabelaUF::TCns_TabelaUF;

    // The name is searched through Descricao.
protected:
    QString Tabela() const override { return QStringLiteral("ICMS_RED_ST"); }
    QString CampoNome() const override { return QStringLiteral("NOME"); }
};

// The per-state rows of one ICMS table, by state, for the read-only dialog.
class TCns_ICMS_UF : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FICMS_ID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { FICMS_ID = 0; }
};

// The per-state rows of one FCP table, by state.
class TCns_FCP_UF : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FFCP_ID = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { FFCP_ID = 0; }
};

// The rows of one ST-reduction table, in the database's order; 0 lists them all.
class TCns_ReducaoICMSSTUF : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FFK_ICMS_RED_ST = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { FFK_ICMS_RED_ST = 0; }
};
