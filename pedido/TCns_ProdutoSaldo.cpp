/*
 * Builds and binds the query that lists a product's stock balance by company. RetornaSQL copies
 * the public filter fields into the private ones and writes the text with named parameters;
 * AtribuirParametros then binds the copies, so clearing the public fields does not disturb a text
 * already built. For two owner classes the text grows by up to two total rows, decided by counts
 * read from the database while the text is built. Once the rows are open, the balance column gets
 * its number of decimals.
 */
#include "pedido/TCns_ProdutoSaldo.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TDadosGerais.h"

namespace {

// Runs a counting query inside t, which the caller must have started; no row counts as 0.
qint64 Contar(TAbsTransaction *t, const QString &pSQL)
{
    TAbsQuery q(t);
    q.SQL().SetText(pSQL);
    q.Open();
    const qint64 n = q.Eof() ? 0 : q.Field(0).AsLargeInt();
    q.Close();
    return n;
}

} // namespace

QString TCns_ProdutoSaldo::RetornaFiltro()
{
    // These two conditions are there with or without a filter, so the text after "where" in
    // RetornaSQL is never empty.
    QStringList l{S("(Emp.CHK_EMPRESA = 'S')"), S("(Emp.STATUS = 1)")};
    if (EmpresaId != 0)
        l << S("(Emp.ID = :EMPRESA)");
    if (ProdutoId != 0)
        l << S("(Pr.ID = :PRODUTO)");
    return l.join(S(" and "));
}

QString TCns_ProdutoSaldo::RetornaSQL()
{
    FEmpresa = EmpresaId;
    FProduto = ProdutoId;
    FPedidoItem = PedidoItemIgnorar;
    FOSItem = OSItemIgnorar;
    // %1 and %2 take the company and product expressions; the order item and service item to
    // ignore stay as bound parameters.
    const QString lSaldo = S("(select S.SALDO from SP_GET_PRODUTO_SALDO(%1, %2, :PEDIDO_ITEM, :OS_ITEM) S)");
    // TIPO is 0 for company rows, 1 for the inactive total and 2 for the grand total, so the final
    // sort by the first column keeps the totals last. The casts give the union's balance columns
    // one type.
    QString lSQL = S("select 0 TIPO, Emp.ID ID_EMPRESA, coalesce(Emp.FANTASIA, Emp.RAZAO_SOCIAL) LKP_EmpFantasia,\r"
                     "  (select first 1 PE.LOCAL_ESTOQUE from PRODUTO_ESTOQUE PE where PE.FK_PRODUTO = Pr.ID and "
                     "PE.FK_EMPRESA = Emp.ID) LKP_Localizacao,\r"
                     "  Pr.DESCRICAO LKP_PrDescricao, cast(") +
                   lSaldo.arg(S("Emp.ID"), S("Pr.ID")) +
                   S(" as D_QUANTIDADE) SALDO\r"
                     "from CADASTRO Emp cross join PRODUTO Pr\r"
                     "where ") +
                   RetornaFiltro();
    const QString lDono = Owner() ? Owner()->ClassName() : QString();
    if (lDono != QLatin1String("TfCad_Produto") && lDono != QLatin1String("TfCad_ProdutoMedicamento"))
        return lSQL;
    TAbsTransaction *t = Transaction();
    // Only a transaction started here is committed below; one found open is left to whoever
    // started it.
    const bool lAbrir = !t->InTransaction();
    if (lAbrir)
        t->StartTransaction();
    const qint64 lGrupos = Contar(t, S("select count(*) from CADASTRO_GRUPO_ESTOQUE"));
    const qint64 lInativas = Contar(t, S("select count(*) from CADASTRO where CHK_EMPRESA = 'S' and STATUS = 2"));
    const qint64 lEmpresas = Contar(t, S("select count(*) from CADASTRO where CHK_EMPRESA = 'S'"));
    if (lAbrir)
        t->Commit();
    // A single row in the stock-group table is enough to leave both totals out.
    if (lGrupos != 0)
        return lSQL;
    const QString lProdutoSaldo = S("(select S.SALDO from SP_GET_PRODUTO_SALDO(%1, :PRODUTO, :PEDIDO_ITEM, :OS_ITEM) S)");
    // The company rows take STATUS 1 only, so the companies with STATUS 2 are summed here into one
    // row; coalesce turns an empty sum into 0.
    if (lInativas > 0)
        lSQL += S("\runion\rselect 1, 0, 'Estoque Total Inativo', '', '', cast(coalesce(sum(") +
                lProdutoSaldo.arg(S("Ina.ID")) +
                S("), 0) as D_QUANTIDADE) from CADASTRO Ina where Ina.CHK_EMPRESA = 'S' and Ina.STATUS = 2");
    // The procedure gets 0 as company for the grand total, and RDB$DATABASE, Firebird's one-row
    // table, yields exactly one row. With a single company the total is left out.
    if (lEmpresas > 1)
        lSQL += S("\runion\rselect 2, 0, 'Estoque Total Geral', '', '', cast(coalesce(") + lProdutoSaldo.arg(S("0")) +
                S(", 0) as D_QUANTIDADE) from RDB$DATABASE");
    return lSQL + S(" order by 1,2");
}

void TCns_ProdutoSaldo::AtribuirParametros(TAbsStatement &pStatement)
{
    // The ignore parameters appear in each branch of the union, so the parameters are walked by
    // position and matched by name; a name not listed stays unset.
    for (int i = 0; i < pStatement.ParamCount(); ++i) {
        TAbsParam &p = pStatement.Params(i);
        const QString n = p.Name().toUpper();
        if (n == QLatin1String("EMPRESA"))
            p.SetAsInteger(FEmpresa);
        else if (n == QLatin1String("PRODUTO"))
            p.SetAsInteger(FProduto);
        else if (n == QLatin1String("PEDIDO_ITEM"))
            p.SetAsInteger(FPedidoItem);
        else if (n == QLatin1String("OS_ITEM"))
            p.SetAsInteger(FOSItem);
    }
}

void TCns_ProdutoSaldo::LimpaFiltro()
{
    EmpresaId = ProdutoId = PedidoItemIgnorar = OSItemIgnorar = 0;
}

void TCns_ProdutoSaldo::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    TField *lSaldo = DtSet()->FindField(S("SALDO"));
    if (!lSaldo || !DadosGerais)
        return;
    int lCasas = 0;
    try {
        lCasas = TCacheTBase::DaBase(Transaction()->AbsDataBase())->GetCasaDecimais(S("PEDIDO_ITEM"), S("QUANTIDADE"));
    } catch (...) {
        // Without the column's decimals the balance keeps the format it has; the open list is not
        // given up for it.
        return;
    }
    // With 3 decimals the format becomes ",##0.000"; a column with fewer decimals than the general
    // setting keeps its format.
    if (lCasas >= DadosGerais->GeralCasasDecimais())
        lSaldo->SetDisplayFormat(S(",##0.") + QString(lCasas, QLatin1Char('0')));
}
