#pragma once
#include <QString>
#include <exception>
#include <functional>
#include <memory>

#include "TBase.h"

class TAbsDtSrc;
class TAbsMemDataSet;
class TAbsQuery;

// The oldest and smallest query base: it owns a query on its transaction and
// brackets a descendant's open with one transaction level. A descendant's Abrir
// calls this Abrir, then AbrirSQL with its text; Fechar ends the level. The rows of
// the open land in DtSet, which DataSource shows. One that owns its transaction
// works read-only; one created under an entity or a transaction shares that one.
class TBaseConsulta : public TBase {
public:
    explicit TBaseConsulta(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TBaseConsulta() override;

    // The field of the rows read; the record set's own error when it has none.
    TField *Campo(const QString &pFieldName) override;

    TAbsQuery *Query() const { return FQuery.get(); }
    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }
    TAbsDtSrc *DataSource() const { return FDtSrc.get(); }
    // Transaction levels this object holds open (one between Abrir and Fechar).
    int NiveisAbertos() const { return FNiveis; }

    // Closes (keeping the filter), then starts a transaction level.
    virtual void Abrir();
    // Closes the query and clears its text, commits the level held and resets the filter.
    virtual void Fechar();
    virtual void LimpaFiltro() = 0;

    // A connection that is gone ("not active", a failed read or write on the
    // connection): closing ignores it on a transaction the object owns.
    static bool ErroDeConexaoPerdida(const std::exception &pErro);

protected:
    void AfterConstruction() override;
    // Sets the text, binds its parameters (pParametros), opens it and reads its rows
    // into DtSet. A failure rolls back the level Abrir started and reaches the caller.
    void AbrirSQL(const QString &pSQL, const std::function<void(TAbsQuery &)> &pParametros = {});

private:
    // Fechar without the filter reset.
    void Encerrar();
    void CommitNivel();

    std::unique_ptr<TAbsQuery> FQuery;
    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::unique_ptr<TAbsDtSrc> FDtSrc;
    int FNiveis = 0;
};
