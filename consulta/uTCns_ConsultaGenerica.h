#pragma once
#include <QList>
#include <QPair>
#include <QString>

#include "TBasePesquisaPaginada.h"
#include "Variant.h"

// The search objects of the search forms: a query on a read-only transaction of
// their own, opened with the statement the form hands over before every search.
// The values the operator typed travel beside the statement as `:NAME`
// parameters, never inside its text.

using TParametrosConsulta = QList<QPair<QString, Variant>>;

class IConsultaGenerica {
public:
    virtual ~IConsultaGenerica() = default;
    virtual QString GetSQL() const = 0;
    virtual void SetSQL(const QString &pSQL) = 0;
    virtual QString GetFiltro() const = 0;
    virtual void SetFiltro(const QString &pFiltro) = 0;
    // Kept until the next statement: a paged search reads later pages with them.
    virtual void SetParametros(const TParametrosConsulta &pParametros) = 0;
};

namespace ConsultaGenericaParametros {
void Atribuir(TAbsStatement &pStatement, const TParametrosConsulta &pParametros);
}

class TCns_ConsultaGenerica : public TBasePesquisa, public IConsultaGenerica {
public:
    using TBasePesquisa::TBasePesquisa;
    QString GetSQL() const override { return FSQL; }
    void SetSQL(const QString &pSQL) override { FSQL = pSQL; }
    QString GetFiltro() const override { return FFiltro; }
    void SetFiltro(const QString &pFiltro) override { FFiltro = pFiltro; }
    void SetParametros(const TParametrosConsulta &pParametros) override { FParametros = pParametros; }
    QString RetornaSQL() override { return FSQL; }
    QString RetornaFiltro() override { return FFiltro; }
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

private:
    QString FSQL;
    QString FFiltro;
    TParametrosConsulta FParametros;
};

class TCns_ConsultaGenericaPaginada : public TBasePesquisaPaginada, public IConsultaGenerica {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString GetSQL() const override { return FSQL; }
    void SetSQL(const QString &pSQL) override { FSQL = pSQL; }
    QString GetFiltro() const override { return FFiltro; }
    void SetFiltro(const QString &pFiltro) override { FFiltro = pFiltro; }
    void SetParametros(const TParametrosConsulta &pParametros) override { FParametros = pParametros; }
    QString RetornaSQL() override { return FSQL; }
    QString RetornaFiltro() override { return FFiltro; }
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

private:
    QString FSQL;
    QString FFiltro;
    TParametrosConsulta FParametros;
};
