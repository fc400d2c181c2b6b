/*
 * Records in NOTA_FISCAL_REDF that an invoice has reached a status, provided its order type prints
 * invoices. The constructor prepares one insert, and Execute fills it when a row is due. Execute
 * does its reads first and starts its own transaction level only for the write, so an invoice that
 * does not qualify leaves no trace.
 */
#include "notafiscal/TOtr_NotaFiscalRedf.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "Variant.h"

TOtr_NotaFiscalRedf::TOtr_NotaFiscalRedf(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FSQLNotaFiscalRedfIns = std::make_unique<TAbsQuery>(Transaction());
    FSQLNotaFiscalRedfIns->SQL().SetText(
        S("insert into NOTA_FISCAL_REDF (ID, FK_NOTA_FISCAL, STATUS) values (:ID, :FK_NOTA_FISCAL, :STATUS)"));
}

TOtr_NotaFiscalRedf::~TOtr_NotaFiscalRedf() = default;

void TOtr_NotaFiscalRedf::Execute(qint32 pNotaFiscalId)
{
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // Read in this transaction, never from the cache: the invoice may have been
    // written a moment ago by the caller.
    const std::vector<Variant> lNota =
        lBase->GetLookup(Variant(pNotaFiscalId), S("ID"), S("NOTA_FISCAL"), {S("FK_TIPO_PEDIDO"), S("STATUS")}, QString(),
                         Transaction(), false);
    const qint32 lTipoPedido = Inteiro(lNota.at(0));
    qint32 lStatus = Inteiro(lNota.at(1));
    // An invoice awaiting print is registered as printed.
    if (lStatus == 0)
        lStatus = 1;
    const Variant lImprime = lTipoPedido == 0 ? Variant::Null()
                                              : lBase->GetLookup(Variant(lTipoPedido), S("ID"), S("TIPO_PEDIDO"),
                                                                 S("NOTA_FISCAL_IMPRIME"), QString(), Transaction(), false);
    // An invoice without an order type gets a null here and leaves like one whose type holds
    // anything but "S". Nothing has been started yet, so there is nothing to undo.
    if (lImprime.IsNull() || lImprime.IsEmpty() || lImprime.AsString() != QLatin1String("S"))
        return;
    // Searches with the status after 0 became 1: an invoice stored with 0 finds the row already
    // kept for 1, and a repeated call inserts nothing.
    const Variant lExiste = lBase->GetLookup(Variant(pNotaFiscalId), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_REDF"), S("ID"),
                                             S("STATUS = %1").arg(lStatus), Transaction(), false);
    Transaction()->StartTransaction();
    try {
        if (lExiste.IsNull() || lExiste.IsEmpty()) {
            FSQLNotaFiscalRedfIns->ParamByName(S("ID")).SetAsInteger(lBase->GetAutoIncrement(S("GEN_NOTA_FISCAL_REDF")));
            FSQLNotaFiscalRedfIns->ParamByName(S("FK_NOTA_FISCAL")).SetAsInteger(pNotaFiscalId);
            FSQLNotaFiscalRedfIns->ParamByName(S("STATUS")).SetAsInteger(lStatus);
            FSQLNotaFiscalRedfIns->ExecSQL();
        }
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}
