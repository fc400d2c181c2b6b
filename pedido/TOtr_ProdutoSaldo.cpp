/*
 * Reads a product's stock balance from stored procedures through one shared object. The caller
 * sets the product, optionally the company, and the dates for a period balance, then calls one of
 * the Execute methods; each passes its procedure name to Saldo. Saldo clears those inputs after
 * the query, so they must be set again for every call. The remaining methods run nothing and only
 * return SQL text for use in other queries.
 */
#include "pedido/TOtr_ProdutoSaldo.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "uT_TipoComumException.h"

namespace {

TOtr_ProdutoSaldo *gInstancia = nullptr;

} // namespace

TOtr_ProdutoSaldo::TOtr_ProdutoSaldo()
{
    // A second object is refused while the first lives, and the destructor frees the place again.
    if (gInstancia)
        throw TExceptionErroInterno(QStringLiteral("Violação de padrão singleton!"));
    gInstancia = this;
}

TOtr_ProdutoSaldo::~TOtr_ProdutoSaldo()
{
    if (gInstancia == this)
        gInstancia = nullptr;
}

TOtr_ProdutoSaldo *ProdutoSaldo()
{
    static TOtr_ProdutoSaldo lUnica;
    return &lUnica;
}

double TOtr_ProdutoSaldo::Saldo(const QString &pProcedimento, TAbsDataBase *pDtBs, TAbsTransaction *pTransaction,
                                bool pComDatas)
{
    // Company 0 stands for the current one, taken from DadosGerais when that object exists.
    if (EmpresaId == 0 && DadosGerais)
        EmpresaId = DadosGerais->EmpresaID();
    // These checks come before the try, so a refusal leaves the product and dates as set, while a
    // failing query clears them all.
    if (ProdutoId == 0)
        throw TExceptionValidacao(QStringLiteral("Informe o produto!"));
    if (pComDatas) {
        if (DataIni == 0)
            throw TExceptionValidacao(QStringLiteral("Informe a Data Inicial!"));
        if (DataFim == 0)
            throw TExceptionValidacao(QStringLiteral("Informe a Data Final!"));
        // Equal dates pass, so a period may start and end on the same value.
        if (DataIni > DataFim)
            throw TExceptionValidacao(QStringLiteral("Informe um periodo válido!"));
    }
    TAbsDataBase *b = pDtBs ? pDtBs : TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransactionReadOnly> lPropria;
    TAbsTransaction *t = pTransaction;
    // Without a caller's transaction a read-only one is created on b and freed on return. With
    // one, the query runs inside it and pDtBs has no effect.
    if (!t) {
        lPropria = std::make_unique<TAbsTransactionReadOnly>(b);
        t = lPropria.get();
    }
    double lSaldo = 0;
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(QStringLiteral("select SALDO from ") + pProcedimento +
                        (pComDatas ? QStringLiteral("(:EMPRESA, :PRODUTO, :DATA_INI, :DATA_FIM)")
                                   : QStringLiteral("(:EMPRESA, :PRODUTO)")));
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(EmpresaId);
        q.ParamByName(QStringLiteral("PRODUTO")).SetAsInteger(ProdutoId);
        if (pComDatas) {
            q.ParamByName(QStringLiteral("DATA_INI")).SetAsDateTime(DataIni);
            q.ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(DataFim);
        }
        q.Open();
        // No row and a null SALDO both give 0, so the caller cannot tell them from a real zero
        // balance.
        if (!q.Eof() && !q.Field(0).IsNull())
            lSaldo = q.Field(0).AsFloat();
        q.Close();
        t->Commit();
    } catch (...) {
        t->Rollback();
        EmpresaId = ProdutoId = 0;
        DataIni = DataFim = 0;
        throw;
    }
    // Clearing the product makes a later call that forgets to set it raise "Informe o produto!"
    // instead of answering for the previous one. The dates are cleared only by a call that used
    // them.
    EmpresaId = 0;
    ProdutoId = 0;
    if (pComDatas)
        DataIni = DataFim = 0;
    return lSaldo;
}

double TOtr_ProdutoSaldo::Execute(TAbsDataBase *pDtBs, TAbsTransaction *pTransaction)
{
    return Saldo(QStringLiteral("SP_GET_PRODUTO_SALDO"), pDtBs, pTransaction, false);
}

double TOtr_ProdutoSaldo::ExecuteOrcamento(TAbsDataBase *pDtBs, TAbsTransaction *pTransaction)
{
    return Saldo(QStringLiteral("SP_GET_PROD_SALDO_ORC"), pDtBs, pTransaction, false);
}

double TOtr_ProdutoSaldo::ExecutePorData(TAbsDataBase *pDtBs, TAbsTransaction *pTransaction)
{
    return Saldo(QStringLiteral("SP_GET_PRODUTO_SALDO_POR_DATA"), pDtBs, pTransaction, true);
}

QString TOtr_ProdutoSaldo::GetSQL(const QString &pEmpresaParam, const QString &pProdutoParam)
{
    // The arguments go into the text as given: ":E" and ":P" end it with SP_GET_PRODUTO_SALDO(:E,
    // :P), and the caller's query binds them.
    return QStringLiteral("select cast(SALDO as double precision) from SP_GET_PRODUTO_SALDO(") + pEmpresaParam +
           QStringLiteral(", ") + pProdutoParam + QStringLiteral(")");
}

QString TOtr_ProdutoSaldo::GetMateriaPrimaReservada(const QString &pEmpresaParam, const QString &pProdutoParam)
{
    return QStringLiteral("select SALDO_MATERIA_PRIMA from SP_GET_MATERIA_PRIMA_SALDO(") + pEmpresaParam +
           QStringLiteral(", ") + pProdutoParam + QStringLiteral(")");
}

QString TOtr_ProdutoSaldo::GetSQLporData(const QString &pEmpresaParam, const QString &pProdutoParam,
                                         const QString &pDataIniParam, const QString &pDataFimParam)
{
    // The arguments follow the order Saldo uses for the same procedure: company, product, start
    // date, end date.
    return QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO_POR_DATA(") +
           QStringList{pEmpresaParam, pProdutoParam, pDataIniParam, pDataFimParam}.join(QStringLiteral(", ")) +
           QStringLiteral(" )");
}
