#include "notafiscal/TOtr_NotaFiscalDivisao.h"

#include <QList>
#include <QStringList>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "Variant.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "rtl/TStringList.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// Header columns a new invoice of the split does not take from the source.
const QStringList kForaCabecalho = {S("ID"), S("FK_PEDIDO"), S("FK_USUARIO"), S("NRO_NOTA"), S("STATUS"), S("REGST"),
                                    S("TOTAL_OUTRAS_MARINHA_MERCANTE"), S("TOTAL_SEGURO"), S("CODIGO_INTEGRACAO"),
                                    S("TOTAL_FRETE")};

}  // namespace

TOtr_NotaFiscalDivisao::TOtr_NotaFiscalDivisao(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

QList<qint32> TOtr_NotaFiscalDivisao::Execute(qint32 pNotaID)
{
    QString lResposta;
    if (!TPortaMensagem::Digitar(S("Qtde Itens por nota"), S("Quantidade"), lResposta))
        return {};
    // Only the digits count: "1a2" is 12, "abc" nothing.
    QString lDigitos;
    for (const QChar c : lResposta)
        if (c.isDigit())
            lDigitos += c;
    const int n = lDigitos.left(9).toInt();
    if (n <= 0)
        return {};
    const Variant lItens = Transaction()->AbsDataBase()->GetLookup(Variant(pNotaID), S("FK_NOTA_FISCAL"),
                                                                   S("NOTA_FISCAL_ITEM"), S("count(*)"), QString(),
                                                                   Transaction(), false);
    if (lItens.IsNull() || lItens.IsEmpty() || lItens.AsInteger() <= n)
        return {};
    if (!TPortaMensagem::Perguntar(S("Deseja realmente dividir esse documento fiscal?"), true))
        return {};
    return Dividir(pNotaID, n);
}

QList<qint32> TOtr_NotaFiscalDivisao::Execute(TMov_NotaFiscal *pMov_NotaFiscalOrigem)
{
    const qint32 lId = pMov_NotaFiscalOrigem->Campo(S("ID"))->AsInteger();
    const QList<qint32> r = Execute(lId);
    if (!r.isEmpty())
        pMov_NotaFiscalOrigem->LoadFromDBChildrens({Variant(lId)});
    return r;
}

QList<qint32> TOtr_NotaFiscalDivisao::Dividir(qint32 pNotaID, int pItensPorNota)
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    QList<qint32> lNovas;
    t->StartTransaction();
    try {
        QList<qint32> lItens;
        {
            TAbsQuery q(t);
            q.SQL().SetText(S("select ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :N order by SEQUENCIA, ID"));
            q.ParamByName(S("N")).SetAsInteger(pNotaID);
            for (q.Open(); !q.Eof(); q.Next())
                lItens << q.Field(0).AsInteger();
            q.Close();
        }
        if (pItensPorNota <= 0 || lItens.size() <= pItensPorNota) {
            t->Commit();
            return {};
        }
        TStringList l;
        b->GetFields(S("NOTA_FISCAL"), l, true, t);
        QStringList lCols;
        for (int i = 0; i < l.Count(); ++i) {
            const QString c = l[i].trimmed().toUpper();
            if (!kForaCabecalho.contains(c))
                lCols << c;
        }
        TAbsQuery lCabecalho(t);
        lCabecalho.SQL().SetText(S("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, %1)\rselect :ID, 0, 0, %1 from "
                                   "NOTA_FISCAL where ID = :ORIGEM")
                                     .arg(lCols.join(S(", "))));
        // Moved, so the item keeps its detail rows; the source's header is totalled once at the end.
        TAbsQuery lMover(t);
        lMover.SQL().SetText(S("update NOTA_FISCAL_ITEM set FK_NOTA_FISCAL = :NOTA, SEQUENCIA = :SEQ where ID = :ID"));
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant(pNotaID));
        qint32 lNova = 0;
        for (int i = pItensPorNota; i < lItens.size(); ++i) {
            const int lPosicao = (i - pItensPorNota) % pItensPorNota;
            if (lPosicao == 0) {
                lNova = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ID"), t);
                lCabecalho.ParamByName(S("ID")).SetAsInteger(lNova);
                lCabecalho.ParamByName(S("ORIGEM")).SetAsInteger(pNotaID);
                lCabecalho.ExecSQL();
                lNovas << lNova;
            }
            lMover.ParamByName(S("NOTA")).SetAsInteger(lNova);
            lMover.ParamByName(S("SEQ")).SetAsInteger(lPosicao + 1);
            lMover.ParamByName(S("ID")).SetAsInteger(lItens.at(i));
            lMover.ExecSQL();
        }
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant::Null());
        std::unique_ptr<TOtr_NotaFiscalRecalculo> r(TBase::Create<TOtr_NotaFiscalRecalculo>(this));
        // The taxes are recomputed only on an automatic invoice; a manual one is only totalled again.
        const Variant lCalculo =
            b->GetLookup(Variant(pNotaID), S("ID"), S("NOTA_FISCAL"), S("CALCULO_TIPO"), QString(), t, false);
        const bool lAutomatica = lCalculo.IsNull() || lCalculo.IsEmpty() || lCalculo.AsInteger() == 0;
        for (const qint32 n : QList<qint32>{pNotaID} + lNovas) {
            r->NotaFiscalId = n;
            if (lAutomatica)
                r->ExecuteStoredProcedure();
            else
                r->Execute();
        }
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    return lNovas;
}
