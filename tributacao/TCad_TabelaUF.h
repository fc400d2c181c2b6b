#pragma once
#include <QString>
#include <QStringList>

#include "TBaseSistema.h"

// The rows of a per-state rate table (ICMS, FCP, ST reductions): a detail of the
// table's header with one row per state code, made by InsereEstados and never
// typed in, in the codes' order.
class TCad_TabelaUF : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Adds a row for each code the table lacks, its rates 0; a complete table
    // gains nothing, so it serves a new table and one saved with fewer rows.
    void InsereEstados();

protected:
    // The state list of the system, then "NC".
    virtual QStringList Codigos() const;
    // The rate columns a new row starts with at 0.
    virtual QStringList CamposZerados() const = 0;
    // Before and after the rows are added.
    virtual void AntesDeInserirEstados() {}
    virtual void DepoisDeInserirEstados() {}
    // The operator's own posts (not a load or a send) of a row not being deleted.
    bool PostDoOperador() const;
};

// The header of a per-state table: a name the operator must give, stored trimmed.
class TCad_TabelaUFCabecalho : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateAfter() override;
    // The column of the name.
    virtual QString CampoNome() const { return QStringLiteral("DESCRICAO"); }
};
