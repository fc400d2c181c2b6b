#include "pedido/uTOtr_LimiteDeVenda.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Date.h"
#include "TPZ_Numeric.h"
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

const char *kSaldoParcela =
    "sum((Coalesce(CP.VALOR_PARCELA, 0) + Coalesce(CP.VALOR_MULTA, 0) + Coalesce(CP.VALOR_JUROS, 0) +"
    " Coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - Coalesce(CP.VALOR_DESCONTO, 0) - Coalesce(CP.TAXA_FINANCEIRA, 0)) -"
    " Coalesce(CP.VALOR_PAGO, 0)) SALDO";

// The receivables and cheques of the subject, read in one transaction;
// with the month rule only documents issued this month (server date) count.
double Soma(TAbsDataBase *pBase, const TSujeito &pSujeito, bool pMensal, TControlaCreditoCheque pCheque)
{
    double lInicio = 0, lFim = 0;
    if (pMensal) {
        const TDateTime lHoje = pBase->GetDateTime();
        lInicio = TPZ_Date::FirstDayOfMonth(lHoje, false);
        // Issue dates carry their time: the whole last day counts.
        lFim = TPZ_Date::LastDayOfMonth(lHoje, false) + 1;
    }
    // The month condition on a document's issue column; nothing without the month rule.
    const auto lMes = [pMensal](const char *pColuna) {
        return pMensal ? S(" and (%1 >= :INICIO and %1 < :FIM)").arg(S(pColuna)) : QString();
    };
    const QString lSemPedido =
        S("select ") + S(kSaldoParcela) +
        S(" from CONTA_PARCELA CP\r"
          "inner join CONTA CT on (CT.ID = CP.FK_CONTA)\r"
          "inner join CADASTRO Cad on (Cad.ID = CT.FK_CADASTRO)\r"
          "where (CT.FK_PEDIDO is Null) and (CT.ORIGEM = 0) and (%1 = :SUJEITO) and (CP.STATUS <> 2)")
            .arg(pSujeito.Grupo ? S("Cad.FK_CADASTRO_GRUPO") : S("CT.FK_CADASTRO")) +
        lMes("CT.DATA_EMISSAO");
    // An account counts with its order only when both are the same customer's.
    const QString lComPedido =
        S("select ") + S(kSaldoParcela) +
        S(" from CONTA_PARCELA CP\r"
          "inner join CONTA CT on (CT.ID = CP.FK_CONTA)\r"
          "inner join PEDIDO Ped on (Ped.ID = CT.FK_PEDIDO and Ped.FK_CADASTRO = CT.FK_CADASTRO)\r"
          "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r"
          "where (CT.ORIGEM = 0) and (%1 = :SUJEITO) and (CP.STATUS <> 2)")
            .arg(pSujeito.Grupo ? S("Cad.FK_CADASTRO_GRUPO") : S("Ped.FK_CADASTRO")) +
        lMes("CT.DATA_EMISSAO");
    QStringList lSentencas{lSemPedido, lComPedido};
    if (pCheque != TCtCrCh_NaoControla)
        lSentencas << S("select sum(CH.VALOR) SALDO from CHEQUE CH\r"
                        "inner join CADASTRO Cad on (Cad.ID = CH.FK_CADASTRO)\r"
                        "where (%1 = :SUJEITO) and ((select first 1 CS.STATUS from CHEQUE_STATUS CS\r"
                        "  where CS.FK_CHEQUE = CH.ID order by CS.DATA_HORA desc, CS.ID desc) in (%2))")
                              .arg(pSujeito.Grupo ? S("Cad.FK_CADASTRO_GRUPO") : S("CH.FK_CADASTRO"),
                                   pCheque == TCtCrCh_SemFundo_Devolvido ? S("8,14") : S("8,0,14")) +
                          lMes("CH.DATA_EMISSAO");
    double r = 0;
    // Read-only: the sums write nothing, and a read-only read-committed transaction ends
    // without the write (and, with forced writes, the disk sync) a read-write commit costs.
    TAbsTransactionReadOnly t(pBase, S("TOtr_LimiteDeVenda"));
    t.StartTransaction();
    try {
        for (const QString &lSQL : lSentencas) {
            TAbsQuery q(&t);
            q.SQL().SetText(lSQL);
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
