#pragma once
#include <QString>

class TAbsQuery;
class TAbsTransaction;

// The SQL a layout keeps (its data views and their pre-statement blocks) runs on every
// user's run of the report, so it may only read. A read-only transaction alone does not
// make it so: Firebird still moves generators, writes context variables and runs blocks
// there. A view must prepare as a plain select; a block as a select or a procedure call.
// Neither may call GEN_ID, NEXT VALUE FOR, RDB$SET_CONTEXT or EXECUTE BLOCK, nor a routine
// of the database that moves a generator or writes a context variable beyond its own
// transaction. A refusal raises TExceptionValidacao naming pOrigem ("do pipeline Vendas").
class TRelSQLGuardado {
public:
    // The statements hold their text and transaction; they are prepared here.
    static void ConferirVisao(TAbsQuery &pVisao, const QString &pOrigem);
    static void ConferirBloco(TAbsQuery &pBloco, const QString &pOrigem);
    // A data view's whole text as the designer holds it: its block, then the view.
    static void Conferir(TAbsTransaction *pTransacao, const QString &pSQL, const QString &pOrigem);
};
