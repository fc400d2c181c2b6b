#pragma once
#include <QString>
#include <memory>

#include "TBase.h"
#include "TBaseSistema.h"

class TAbsDtSrc;
class TAbsMemDataSet;
class TAbsQuery;

// The SYS_SCRIPT row of a committed console script: operator and time are set on a new row.
class TOtr_SysScriptLog : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

// The SQL console: statements typed by support staff run in one transaction of
// the console's own, kept open until Commit or Rollback. Everything sent in
// the transaction is logged, and a commit first writes the log into SYS_SCRIPT
// in that same transaction, so the row exists exactly when the script was
// committed. Only administrators run anything: checked before every statement
// against the database, not only against the session that opened the console.
class TOtr_SQLDML : public TBase {
public:
    explicit TOtr_SQLDML(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_SQLDML() override;

    QString SQLTexto;

    // Opens the text as a result set (a statement that returns no rows is executed).
    void Abrir();
    void Executar();
    // Writes the log row, then commits; nothing when no transaction is open.
    void Commit();
    void Rollback();
    bool TransacaoAtiva() const;
    // The rows the last Executar touched.
    qint64 LinhasAfetadas() const { return FLinhasAfetadas; }

    // The log of the current transaction.
    QString Log() const { return FLog; }
    // The rows of the last Abrir.
    TAbsDtSrc *DataSource() const { return FDtSrc.get(); }
    TAbsMemDataSet *Resultado() const { return FResultado.get(); }

    // Raises "ACESSO RESTRITO!" unless the logged-in user is an active
    // administrator, as the database holds it now.
    static void ExigirAdministrador(TAbsDataBase *pBase = nullptr);
    static bool UsuarioAdministrador(TAbsDataBase *pBase = nullptr);

private:
    void Anotar(const QString &pMarca, const QString &pTexto);
    qint64 FLinhasAfetadas = 0;

    std::unique_ptr<TAbsQuery> FQuery;
    std::unique_ptr<TAbsMemDataSet> FResultado;
    std::unique_ptr<TAbsDtSrc> FDtSrc;
    TOtr_SysScriptLog *FSysScript = nullptr;
    QString FLog;
};
