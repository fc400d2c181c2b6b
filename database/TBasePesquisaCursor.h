#pragma once
#include <QString>
#include <memory>

#include "TBase.h"

class TAbsDtSrc;
class TAbsMemDataSet;
class TAbsQuery;
class TAbsStatement;
class TDataSet;

// The base of the read-only searches: the descendant gives the SQL text and its
// filter, Abrir runs it into an in-memory record set that screens bind to, and
// Fechar ends it. A search that owns its transaction works read-only; one
// created under an entity or a transaction shares that (writable) one.
//
// A search ends only the transaction levels it started itself: a search that
// shares an entity's transaction never commits the entity's own open levels.
class TBasePesquisaCursor : public TBase {
public:
    explicit TBasePesquisaCursor(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TBasePesquisaCursor() override;

    // The record set's field; the record set's own error when it has none.
    TField *Campo(const QString &pFieldName) override;

    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }
    TAbsDtSrc *DataSource() const { return FDtSrc.get(); }
    TAbsQuery *Query() const { return FQuery.get(); }
    bool InLoading() const { return FInLoading; }
    // Transaction levels this search holds open (one while a result is open).
    int NiveisAbertos() const { return FNiveis; }

    virtual QString RetornaSQL() = 0;
    virtual QString RetornaFiltro() = 0;
    virtual void LimpaFiltro() = 0;
    // A filter of the advanced search box by the name its screen row gives (the row's
    // Filtro): pValor is an edit's text or a list's code, empty for no filter. A name
    // the search does not know is an internal error.
    virtual void DefinirFiltro(const QString &pFiltro, const QString &pValor);
    // Binds the values of the `:NAME` parameters of the text just set on a statement
    // of this search (the query, a page of it, its count); nothing by default.
    virtual void AtribuirParametros(TAbsStatement &pStatement) { (void)pStatement; }
    // After construction and after every close.
    virtual void AoFechar() {}
    // The display format of the numeric columns, from their table's decimal places.
    virtual void AfterOpenDtSet();
    virtual void Abrir();
    virtual void Fechar(bool pLimpaFiltro = true);
    // Rows of the open result; the current row stays where it was.
    virtual int QuantidadeRegistros();

protected:
    // For descendants that keep their rows in a record set of their own kind.
    TBasePesquisaCursor(TBaseOwner AOwner, TAbsDataBase *pBase, std::unique_ptr<TAbsMemDataSet> pDtSet);
    void AfterConstruction() override;

    // Transaction levels started by this search, and only those, are ended here.
    void IniciarNivel();
    void CommitNivel();
    void RollbackNivel();
    // Commits every level this search holds; a lost connection is ignored when
    // the transaction is the search's own.
    void EncerrarNiveis();
    // True for the errors of a connection that is gone, which closing ignores
    // on a transaction of the search's own.
    bool ErroDeConexaoPerdida(const std::exception &pErro) const;
    // Runs the text between "/*<executar_antes>" and "</executar_antes>*/" first, in
    // the search's transaction, without parameters.
    void ExecutarBlocoAntes(const QString &pSQL);
    // Closes the record set and drops its columns.
    void LimparDtSet();

    std::unique_ptr<TAbsQuery> FQuery;
    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::unique_ptr<TAbsDtSrc> FDtSrc;
    bool FInLoading = false;

private:
    int FNiveis = 0;
};

// The base the per-entity searches derive from.
class TBasePesquisa : public TBasePesquisaCursor {
public:
    using TBasePesquisaCursor::TBasePesquisaCursor;
};
