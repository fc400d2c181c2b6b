/*
 * Splits one invoice into several, either by a number of items typed by the operator or in two by
 * import additions. The public methods ask the questions and check whether a split is possible;
 * Dividir and DividirPorAdicao then do the work in one transaction and return the new invoices'
 * IDs, an empty list meaning nothing was split. Items are moved, not copied, into headers cloned
 * by SqlNovaNota. The source stays marked as being calculated during the moves, and Recalcular
 * brings every invoice up to date at the end.
 */
#include "notafiscal/TOtr_NotaFiscalDivisao.h"

#include <QList>
#include <memory>
#include <optional>
#include <QStringList>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "TTravaRegistro.h"
#include "Variant.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "rtl/TStringList.h"
#include "uT_TipoComumException.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"

namespace {

// Header columns a new invoice of the split does not take from the source.
const QStringList kForaCabecalho = {S("ID"), S("FK_PEDIDO"), S("FK_USUARIO"), S("NRO_NOTA"), S("STATUS"), S("REGST"),
                                    S("TOTAL_OUTRAS_MARINHA_MERCANTE"), S("TOTAL_SEGURO"), S("CODIGO_INTEGRACAO"),
                                    S("TOTAL_FRETE")};

// The insert of a new invoice with the source's header: ID, source and nothing else bound.
QString SqlNovaNota(TAbsDataBase *b, TAbsTransaction *t)
{
    TStringList l;
    b->GetFields(S("NOTA_FISCAL"), l, true, t);
    QStringList lCols;
    for (int i = 0; i < l.Count(); ++i) {
        // Put into the form used in kForaCabecalho, so the comparison doesn't depend on how the
        // database returns the names.
        const QString c = l[i].trimmed().toUpper();
        if (!kForaCabecalho.contains(c))
            lCols << c;
    }
    // The same list fills both places of %1, which keeps the target and source columns in step. If
    // the table had only ID, NRO_NOTA and FK_EMPRESA, it would read "(ID, NRO_NOTA, STATUS,
    // FK_EMPRESA) select :ID, 0, 0, FK_EMPRESA". A column added to the table later is copied
    // without a change here; one in kForaCabecalho that isn't supplied gets the database's
    // default.
    return S("insert into NOTA_FISCAL (ID, NRO_NOTA, STATUS, %1)\rselect :ID, 0, 0, %1 from NOTA_FISCAL where ID = "
             ":ORIGEM")
        .arg(lCols.join(S(", ")));
}

// The source and the new invoices after their items moved: the taxes recomputed on an
// automatic invoice, a manual one only totalled again.
void Recalcular(TBase *pDono, TAbsTransaction *t, qint32 pNotaID, const QList<qint32> &pNovas)
{
    TAbsDataBase *b = t->AbsDataBase();
    std::unique_ptr<TOtr_NotaFiscalRecalculo> r(TBase::Create<TOtr_NotaFiscalRecalculo>(pDono));
    const Variant lCalculo =
        b->GetLookup(Variant(pNotaID), S("ID"), S("NOTA_FISCAL"), S("CALCULO_TIPO"), QString(), t, false);
    // Only the source is asked, because the cloned headers carry the same CALCULO_TIPO. An unset
    // value counts as automatic.
    const bool lAutomatica = lCalculo.IsNull() || lCalculo.IsEmpty() || lCalculo.AsInteger() == 0;
    for (const qint32 n : QList<qint32>{pNotaID} + pNovas) {
        r->NotaFiscalId = n;
        if (lAutomatica)
            r->ExecuteStoredProcedure();
        else
            r->Execute();
    }
}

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
    // Nine digits at most, so the largest number, 999999999, still fits in an int.
    const int n = lDigitos.left(9).toInt();
    if (n <= 0)
        return {};
    const Variant lItens = Transaction()->AbsDataBase()->GetLookup(Variant(pNotaID), S("FK_NOTA_FISCAL"),
                                                                   S("NOTA_FISCAL_ITEM"), S("count(*)"), QString(),
                                                                   Transaction(), false);
    // An early exit that spares the operator a pointless question: 5 items at 5 per invoice need
    // no split. Dividir counts again under its lock.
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
    // The caller's object still holds the moved items, so its children are read again; when
    // nothing was split it is still right and is left alone.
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
        // The invoice is taken before its items are read: a split running at another
        // workstation ends first, and its result is what this one sees.
        if (TravarLinhas(t, S("select ID from NOTA_FISCAL where ID = ? with lock"), {Variant(pNotaID)}, 10000) < 0)
            throw TExceptionValidacao(S("A nota fiscal está sendo alterada em outra estação. Nada foi dividido: tente "
                                        "novamente."));
        QList<qint32> lItens;
        {
            TAbsQuery q(t);
            // ID settles equal sequences, so the order of the items is fixed. The whole list is
            // read before any item is moved, since the moves change what this query would find.
            q.SQL().SetText(S("select ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :N order by SEQUENCIA, ID"));
            q.ParamByName(S("N")).SetAsInteger(pNotaID);
            for (q.Open(); !q.Eof(); q.Next())
                lItens << q.Field(0).AsInteger();
            q.Close();
        }
        // The test on zero also protects the remainder taken below from a division by zero.
        // Nothing has been written yet, so the commit just ends the transaction and frees the
        // lock.
        if (pItensPorNota <= 0 || lItens.size() <= pItensPorNota) {
            t->Commit();
            return {};
        }
        TAbsQuery lCabecalho(t);
        lCabecalho.SQL().SetText(SqlNovaNota(b, t));
        // Moved, so the item keeps its detail rows; the source's header is totalled once at the end.
        TAbsQuery lMover(t);
        lMover.SQL().SetText(S("update NOTA_FISCAL_ITEM set FK_NOTA_FISCAL = :NOTA, SEQUENCIA = :SEQ where ID = :ID"));
        // Set before the first item moves, so the source isn't totalled again for each one.
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant(pNotaID));
        qint32 lNova = 0;
        // The first pItensPorNota items are never touched. With 7 items at 3 per invoice, i runs
        // from 3 to 6 and lPosicao is 0, 1, 2, 0: a new invoice opens at i = 3 and another at i =
        // 6, leaving invoices of 3, 3 and 1 items, each numbered from 1.
        for (int i = pItensPorNota; i < lItens.size(); ++i) {
            const int lPosicao = (i - pItensPorNota) % pItensPorNota;
            if (lPosicao == 0) {
                // The header has to exist before the first item is pointed at its ID.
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
        // The mark is lifted before the recalculation, which is where the totals are meant to be
        // worked out.
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant::Null());
        Recalcular(this, t, pNotaID, lNovas);
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    return lNovas;
}

int TOtr_NotaFiscalDivisao::AdicoesDistintas(qint32 pNotaID, TAbsTransaction *pTransaction)
{
    try {
        // Without a transaction the count is read from the default database.
        TAbsDataBase *b = pTransaction ? pTransaction->AbsDataBase() : TBaseDadosPadrao::BD();
        // Items without an addition number aren't counted, as count(distinct) ignores nulls.
        const Variant v = b->GetLookup(Variant(pNotaID), S("I.FK_NOTA_FISCAL"),
                                       S("NOTA_FISCAL_ITEM_IMPORTACAO Imp inner join NOTA_FISCAL_ITEM I on "
                                         "(I.ID = Imp.FK_NOTA_FISCAL_ITEM)"),
                                       S("count(distinct Imp.NRO_ADICAO)"), QString(), pTransaction, false);
        return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
    } catch (const std::exception &) {
        // A count that cannot be read splits nothing by addition.
        return 0;
    }
}

QList<qint32> TOtr_NotaFiscalDivisao::ExecuteImportacaoAntiDumping(qint32 pNotaID)
{
    // Whole division: no addition or a single one gives 0 and there is nothing to split; 2 or 3
    // give 1.
    if (AdicoesDistintas(pNotaID, Transaction()) / 2 == 0)
        return {};
    if (!TPortaMensagem::Perguntar(S("Deseja realmente dividir esse documento fiscal?"), true))
        return {};
    return DividirPorAdicao(pNotaID);
}

QList<qint32> TOtr_NotaFiscalDivisao::ExecuteImportacaoAntiDumping(TMov_NotaFiscal *pMov_NotaFiscalOrigem)
{
    const qint32 lId = pMov_NotaFiscalOrigem->Campo(S("ID"))->AsInteger();
    const QList<qint32> r = ExecuteImportacaoAntiDumping(lId);
    if (!r.isEmpty())
        pMov_NotaFiscalOrigem->LoadFromDBChildrens({Variant(lId)});
    return r;
}

QList<qint32> TOtr_NotaFiscalDivisao::DividirPorAdicao(qint32 pNotaID)
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    t->StartTransaction();
    try {
        // Counted again inside the transaction, because the invoice may have changed while the
        // question was on screen. It is also the number of additions the source keeps: of 5
        // additions it keeps 2 and the new invoice gets 3.
        const int lMetade = AdicoesDistintas(pNotaID, t) / 2;
        if (lMetade == 0) {
            t->Commit();
            return {};
        }
        // The items in the order of their additions; an item without import data has none.
        struct TItem {
            qint32 Id;
            // Empty differs from every number when two items are compared, so items without an
            // addition form a group of their own.
            std::optional<int> Adicao;
        };
        QList<TItem> lItens;
        {
            TAbsQuery q(t);
            q.SQL().SetText(S("select I.ID, Imp.NRO_ADICAO from NOTA_FISCAL_ITEM I\r"
                              "left join NOTA_FISCAL_ITEM_IMPORTACAO Imp on (Imp.FK_NOTA_FISCAL_ITEM = I.ID)\r"
                              "where I.FK_NOTA_FISCAL = :N order by Imp.NRO_ADICAO, Imp.NRO_SEQUENCIA, I.SEQUENCIA, I.ID"));
            q.ParamByName(S("N")).SetAsInteger(pNotaID);
            for (q.Open(); !q.Eof(); q.Next()) {
                const qint32 lId = q.Field(0).AsInteger();
                // The join repeats an item that has several import rows. Repeats that follow each
                // other are dropped, and the item keeps the addition of the first.
                if (!lItens.isEmpty() && lItens.last().Id == lId)
                    continue;
                const Variant a = q.Field(1).AsVariant();
                lItens << TItem{lId, a.IsNull() || a.IsEmpty() ? std::nullopt : std::optional<int>(a.AsInteger())};
            }
            q.Close();
        }
        // The first item of addition number half + 1 starts the new invoice.
        qsizetype lInicio = -1;
        // Counts groups of equal additions along the sorted list. With additions 1, 1, 2, 3, 3, 4
        // the half is 2, and the counter reaches 3 at index 3: the source keeps the first three
        // items and the other three move. The loop starts at 1, so the source always keeps at
        // least one item.
        int lNumero = 1;
        for (qsizetype i = 1; i < lItens.size() && lInicio < 0; ++i) {
            if (lItens.at(i).Adicao != lItens.at(i - 1).Adicao)
                ++lNumero;
            if (lNumero == lMetade + 1)
                lInicio = i;
        }
        // Dropped repeats can hide an addition, leaving fewer groups in the list than were
        // counted. If the two ends still differ, the last item alone is moved.
        if (lInicio < 0 && !lItens.isEmpty() && lItens.last().Adicao != lItens.first().Adicao)
            lInicio = lItens.size() - 1;
        if (lInicio < 0)
            throw TExceptionValidacao(S("Há somente uma adição nessa nota, por isso a mesma não pode ser dividida!"));

        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant(pNotaID));
        const qint32 lNova = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ID"), t);
        {
            TAbsQuery q(t);
            q.SQL().SetText(SqlNovaNota(b, t));
            q.ParamByName(S("ID")).SetAsInteger(lNova);
            q.ParamByName(S("ORIGEM")).SetAsInteger(pNotaID);
            q.ExecSQL();
        }
        // Moved with their details; one anti-dumping record of the item's addition goes with each item.
        TAbsQuery lMover(t);
        lMover.SQL().SetText(S("update NOTA_FISCAL_ITEM set FK_NOTA_FISCAL = :NOTA, SEQUENCIA = :SEQ where ID = :ID"));
        TAbsQuery lAnti(t);
        // Takes the record with the lowest ID still on the source. As each one taken leaves the
        // source, the next item of the same addition gets the next record; when none is left, the
        // update changes nothing.
        lAnti.SQL().SetText(S("update NOTA_FISCAL_ANTI_DUMPING set FK_NOTA_FISCAL = :NOTA where ID = (select first 1 ID "
                              "from NOTA_FISCAL_ANTI_DUMPING where FK_NOTA_FISCAL = :ORIGEM and ADICAO = :ADICAO order by "
                              "ID)"));
        for (qsizetype i = lInicio; i < lItens.size(); ++i) {
            lMover.ParamByName(S("NOTA")).SetAsInteger(lNova);
            // Numbered from 1 again in the new invoice; the items that stay keep their sequence.
            lMover.ParamByName(S("SEQ")).SetAsInteger(int(i - lInicio + 1));
            lMover.ParamByName(S("ID")).SetAsInteger(lItens.at(i).Id);
            lMover.ExecSQL();
            if (lItens.at(i).Adicao) {
                lAnti.ParamByName(S("NOTA")).SetAsInteger(lNova);
                lAnti.ParamByName(S("ORIGEM")).SetAsInteger(pNotaID);
                lAnti.ParamByName(S("ADICAO")).SetAsInteger(*lItens.at(i).Adicao);
                lAnti.ExecSQL();
            }
        }
        // Each invoice's import data carries the Siscomex fee of the items it kept.
        TStringList l;
        b->GetFields(S("NOTA_FISCAL_OUTRO_IMPOSTO"), l, true, t);
        QStringList lCols;
        for (int i = 0; i < l.Count(); ++i) {
            const QString c = l[i].trimmed().toUpper();
            // ID, FK_NOTA_FISCAL and SISCOMEX get values of their own in the insert below, and
            // REGST is not copied; every other column is taken from the source's row.
            if (c != S("ID") && c != S("FK_NOTA_FISCAL") && c != S("REGST") && c != S("SISCOMEX"))
                lCols << c;
        }
        // Sums the items that belong to the invoice when the statement runs, so it must come after
        // the moves. No items, or no fees, gives 0.
        const QString lSoma = S("(select coalesce(sum(SISCOMEX_VALOR), 0) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = "
                                ":NOTA)");
        // Should the source have more than one such row, the oldest ID is the one copied.
        const Variant lOrigemImp = b->GetLookup(Variant(pNotaID), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_OUTRO_IMPOSTO"),
                                                S("min(ID)"), QString(), t, false);
        {
            TAbsQuery q(t);
            // With no row to copy, the new invoice still gets one, holding only its fee.
            if (lOrigemImp.IsNull() || lOrigemImp.IsEmpty())
                q.SQL().SetText(S("insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, SISCOMEX) values (:ID, "
                                  ":NOTA, %1)")
                                    .arg(lSoma));
            else
                q.SQL().SetText(S("insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, SISCOMEX, %1)\rselect "
                                  ":ID, :NOTA, %2, %1 from NOTA_FISCAL_OUTRO_IMPOSTO where ID = :ORIGEM")
                                    .arg(lCols.join(S(", ")), lSoma));
            q.ParamByName(S("ID")).SetAsInteger(b->GetAutoIncrement(S("GEN_NOTA_FISCAL_OUTRO_IMPOSTO"), t));
            q.ParamByName(S("NOTA")).SetAsInteger(lNova);
            // This parameter exists only in the text that copies a row, so it is bound under the
            // same condition.
            if (!(lOrigemImp.IsNull() || lOrigemImp.IsEmpty()))
                q.ParamByName(S("ORIGEM")).SetAsInteger(lOrigemImp.AsInteger());
            q.ExecSQL();
            TAbsQuery u(t);
            // The source's fee is worked out again from the items left to it; if it has no such
            // row, nothing is updated.
            u.SQL().SetText(S("update NOTA_FISCAL_OUTRO_IMPOSTO set SISCOMEX = %1 where FK_NOTA_FISCAL = :NOTA").arg(lSoma));
            u.ParamByName(S("NOTA")).SetAsInteger(pNotaID);
            u.ExecSQL();
        }
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant::Null());
        Recalcular(this, t, pNotaID, {lNova});
        t->Commit();
        return {lNova};
    } catch (...) {
        t->Rollback();
        // Passed on after the rollback, so the caller never takes a failed split for one that had
        // nothing to do.
        throw;
    }
}
