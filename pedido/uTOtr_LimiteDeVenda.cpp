#include "pedido/uTOtr_LimiteDeVenda.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Date.h"
#include "TPZ_Numeric.h"
#include "TExceptionBancoDados.h"
#include "DateUtils.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "enums/TControlaCreditoCheque.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TVlrLimiteVendasTipo.h"

namespace {

TSysCfgGeralVenda *Venda()
{
    return GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda() : nullptr;
}

int ParametroInteiro(TAbsDataBase *pBase, const char *pColuna)
{
    const Variant v = pBase->GetLookup(Variant(S("1")), S("1"), S("PARAMETROS"),
                                       S("Coalesce(%1, 0)").arg(S(pColuna)), QString(), nullptr, false);
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
}

double Numero(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble();
}

// Whose documents count: the customer's group when the limit is the group's
// and the customer has one, else the customer.
struct TSujeito {
    bool Grupo = false;
    qint32 ID = 0;
};

TSujeito SujeitoDe(TAbsDataBase *pBase, qint32 pCliente, bool pPorGrupo)
{
    if (pPorGrupo) {
        const Variant g = pBase->GetLookup(Variant(pCliente), S("ID"), S("CADASTRO"), S("FK_CADASTRO_GRUPO"), QString(),
                                           nullptr, false);
        if (!g.IsNull() && !g.IsEmpty() && g.AsInteger() != 0)
            return {true, g.AsInteger()};
    }
    return {false, pCliente};
}

// Rows of a customer and month beyond the first that a reading tolerates before
// it folds them: a sale reads a handful of rows however many instalments are open.
constexpr int kLinhasAntesDeJuntar = 32;

// Folds the customers' change rows, each in a transaction of its own. Another
// workstation folding the same customer at once wins: the rows stay as they were,
// and the totals are right either way.
void Juntar(TAbsDataBase *pBase, const QList<qint32> &pClientes)
{
    for (const qint32 lCliente : pClientes) {
        TAbsTransaction t(pBase, S("TOtr_LimiteDeVenda"));
        t.StartTransaction();
        try {
            pBase->ExecuteSQL(&t, S("execute procedure SP_CONTA_SALDO_CLIENTE_JUNTAR(?)"), {Variant(lCliente)});
            t.Commit();
        } catch (const TExceptionBancoDados &e) {
            t.Rollback();
            if (e.Tipo() != TTipoErroBanco::ConflitoAtualizacao && e.Tipo() != TTipoErroBanco::ConflitoBloqueio)
                throw;
        }
    }
}

// The receivables and cheques of the subject. The receivables come from the
// open amounts the database keeps per customer and month of issue
// (CONTA_SALDO_CLIENTE, schema 0195), summed in one snapshot so that a fold
// committed meanwhile is never counted twice; with the month rule only
// documents issued in the server date's calendar month count.
double Soma(TAbsDataBase *pBase, const TSujeito &pSujeito, bool pMensal, TControlaCreditoCheque pCheque)
{
    int lMes = 0;
    TDateTime lInicio = 0, lFim = 0;
    if (pMensal) {
        const TDateTime lHoje = pBase->GetDateTime();
        lMes = YearOf(lHoje) * 100 + MonthOf(lHoje);
        lInicio = StartOfTheMonth(lHoje);
        lFim = IncMonth(lInicio, 1);
    }
    const QString lQuem = pSujeito.Grupo ? S("Cad.FK_CADASTRO_GRUPO") : S("S.FK_CADASTRO");
    const QString lReceber =
        S("select sum(X.VALOR), sum(X.LINHAS - 1) from (select sum(S.VALOR) VALOR, count(*) LINHAS\r"
          "from CONTA_SALDO_CLIENTE S inner join CADASTRO Cad on (Cad.ID = S.FK_CADASTRO)\r"
          "where (%1 = :SUJEITO)%2 group by S.FK_CADASTRO, S.MES) X")
            .arg(lQuem, pMensal ? S(" and (S.MES = :MES)") : QString());
    const QString lCheques =
        S("select sum(CH.VALOR) SALDO from CHEQUE CH\r"
          "inner join CADASTRO Cad on (Cad.ID = CH.FK_CADASTRO)\r"
          "where (%1 = :SUJEITO) and ((select first 1 CS.STATUS from CHEQUE_STATUS CS\r"
          "  where CS.FK_CHEQUE = CH.ID order by CS.DATA_HORA desc, CS.ID desc) in (%2))")
            .arg(pSujeito.Grupo ? S("Cad.FK_CADASTRO_GRUPO") : S("CH.FK_CADASTRO"),
                 pCheque == TCtCrCh_SemFundo_Devolvido ? S("8,14") : S("8,0,14")) +
        (pMensal ? S(" and (CH.DATA_EMISSAO >= :INICIO and CH.DATA_EMISSAO < :FIM)") : QString());
    double r = 0;
    int lExcesso = 0;
    QList<qint32> lJuntar;
    // Read-only: the sums write nothing, and a read-only transaction ends
    // without the write (and, with forced writes, the disk sync) a read-write commit costs.
    TAbsTransactionReadOnly t(pBase, S("TOtr_LimiteDeVenda"));
    t.AddSnapshot();
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(lReceber);
        q.ParamByName(S("SUJEITO")).SetAsInteger(pSujeito.ID);
        if (pMensal)
            q.ParamByName(S("MES")).SetAsInteger(lMes);
        q.Open();
        if (!q.Eof()) {
            r += Numero(q.Field(0).AsVariant());
            lExcesso = int(Numero(q.Field(1).AsVariant()));
        }
        q.Close();
        if (lExcesso > kLinhasAntesDeJuntar) {
            if (pSujeito.Grupo) {
                TAbsQuery c(&t);
                c.SQL().SetText(S("select S.FK_CADASTRO from CONTA_SALDO_CLIENTE S\r"
                                  "inner join CADASTRO Cad on (Cad.ID = S.FK_CADASTRO)\r"
                                  "where (Cad.FK_CADASTRO_GRUPO = :SUJEITO) group by S.FK_CADASTRO\r"
                                  "having count(*) - count(distinct S.MES) > %1")
                                    .arg(kLinhasAntesDeJuntar));
                c.ParamByName(S("SUJEITO")).SetAsInteger(pSujeito.ID);
                for (c.Open(); !c.Eof(); c.Next())
                    lJuntar << c.Field(0).AsInteger();
                c.Close();
            } else {
                lJuntar << pSujeito.ID;
            }
        }
        if (pCheque != TCtCrCh_NaoControla) {
            TAbsQuery q(&t);
            q.SQL().SetText(lCheques);
            q.ParamByName(S("SUJEITO")).SetAsInteger(pSujeito.ID);
            if (pMensal) {
                q.ParamByName(S("INICIO")).SetAsDateTime(lInicio);
                q.ParamByName(S("FIM")).SetAsDateTime(lFim);
            }
            q.Open();
            r += q.Eof() ? 0.0 : Numero(q.Field(0).AsVariant());
            q.Close();
        }
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
    Juntar(pBase, lJuntar);
    return r;
}

double Total(TAbsDataBase *pBase, qint32 pCliente, TVlrLimiteVendasTipo pControle, TControlaCreditoCheque pCheque)
{
    if (pControle == VlrLimiteVenda_Nenhum)
        return 0;
    const TSujeito lSujeito = SujeitoDe(pBase, pCliente, ParametroInteiro(pBase, "LIMITE_VENDAS_POR") != 0);
    return Soma(pBase, lSujeito, pControle == VlrLimiteVenda_Mensal, pCheque);
}

}  // namespace

bool TOtr_LimiteDeVenda::LimitePorGrupo()
{
    return ParametroInteiro(TBaseDadosPadrao::BD(), "LIMITE_VENDAS_POR") != 0;
}

bool TOtr_LimiteDeVenda::PermiteVenda(qint32 pIDCadastro, double pValorVenda, TControlaCreditoLocal pLocal)
{
    TSysCfgGeralVenda *lVenda = Venda();
    const TControlaCreditoLocal lOnde = lVenda ? lVenda->ControlaCreditoLocal : TCtCrLcl_Venda;
    if (lOnde != TCtCrLcl_Ambos && lOnde != pLocal)
        return true;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    const bool lPorGrupo = ParametroInteiro(b, "LIMITE_VENDAS_POR") != 0;
    const int lControle = ParametroInteiro(b, "UTILIZA_LIMITE_VENDAS_CLIENTE");
    if (lControle == VlrLimiteVenda_Nenhum)
        return true;
    const TSujeito lSujeito = SujeitoDe(b, pIDCadastro, lPorGrupo);
    const Variant lLimite =
        lSujeito.Grupo
            ? b->GetLookup(Variant(lSujeito.ID), S("ID"), S("CADASTRO_GRUPO"), S("VALOR_LIMITE_CREDITO"), QString(),
                           nullptr, false)
            : b->GetLookup(Variant(pIDCadastro), S("ID"), S("CADASTRO"), S("LIMITE_VENDA_VALOR"), QString(), nullptr,
                           false);
    if (Numero(lLimite) == 0)
        return true;
    const double lAberto = Soma(b, lSujeito, lControle == VlrLimiteVenda_Mensal,
                                lVenda ? lVenda->ControlaCreditoCheque : TCtCrCh_NaoControla);
    // Compared in cents, so 900.00 + 100.00 meets a limit of 1,000.00 exactly.
    return TPZ_Numeric::Centavos(lAberto + pValorVenda) <= TPZ_Numeric::Centavos(Numero(lLimite));
}

double TOtr_LimiteDeVenda::TotaldeVenda(qint32 pIDCadastro, TVlrLimiteVendasTipo pControle)
{
    TSysCfgGeralVenda *lVenda = Venda();
    return Total(TBaseDadosPadrao::BD(), pIDCadastro, pControle,
                 lVenda ? lVenda->ControlaCreditoCheque : TCtCrCh_NaoControla);
}

double TOtr_LimiteDeVenda::TotaldeVenda(qint32 pIDCadastro, TVlrLimiteVendasTipo pControle,
                                        TAbsTransaction *pTransaction)
{
    TAbsDataBase *b = pTransaction->AbsDataBase();
    return Total(b, pIDCadastro, pControle,
                 static_cast<TControlaCreditoCheque>(ParametroInteiro(b, "CONTROLA_CREDITO_CHEQUE")));
}
