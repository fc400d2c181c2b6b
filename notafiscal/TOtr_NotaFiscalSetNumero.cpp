/*
 * Gives the queued invoices a series and a number and sets their status to 1. Execute and
 * ExecuteScan differ only in the series they ask for; ExecuteNotas locks each invoice, checks it,
 * picks the counter by its model and updates the row. An entry that fails rolls back the updates
 * of the whole batch and the exception goes on to the caller. A run does not empty the queue:
 * without a Clear, the next run meets the same ids again and refuses them as already numbered.
 */
#include "notafiscal/TOtr_NotaFiscalSetNumero.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TTravaRegistro.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumException.h"

int TOtr_NotaFiscalSetNumero::EsperaPelaNota = 10000;

TOtr_NotaFiscalSetNumero::TOtr_NotaFiscalSetNumero(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FSQLNotaFiscalUpd = std::make_unique<TAbsQuery>(Transaction());
    FSQLNotaFiscalUpd->SQL().SetText(
        S("update NOTA_FISCAL set SERIE = :Serie, NRO_NOTA = :NroNota, STATUS = 1 where ID = :NotaId"));
}

TOtr_NotaFiscalSetNumero::~TOtr_NotaFiscalSetNumero() = default;

void TOtr_NotaFiscalSetNumero::Add(qint32 pNotaId)
{
    if (pNotaId != 0)
        FNotasId.append(QString::number(pNotaId));
}

void TOtr_NotaFiscalSetNumero::Execute()
{
    ExecuteNotas(false);
}

void TOtr_NotaFiscalSetNumero::ExecuteScan()
{
    ExecuteNotas(true);
}

void TOtr_NotaFiscalSetNumero::ExecuteNotas(bool pScan)
{
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // Stays null when no configuration is loaded. The model checks below then count each setting
    // as off and refuse the invoice instead of reading through the null pointer.
    TSysCfgGeralFiscal *lFiscal = GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Fiscal() : nullptr;
    TOtr_NotaFiscalNumero *lNumero = TOtr_NotaFiscalNumero::GetInstance();
    Transaction()->StartTransaction();
    try {
        QList<qint32> lTomadas;
        for (const QString &lEntrada : FNotasId) {
            const qint32 lId = lEntrada.toInt();
            // The invoice is taken before a number is reserved for it: two workstations
            // emitting the same waiting invoice never give it two numbers, and the
            // second spends none.
            const bool lPrimeiraVez = !lTomadas.contains(lId);
            // Only the first appearance of an id takes the lock and has its status checked. With
            // ids 7 and 7, the first pass sets status 1 in this same transaction; the second must
            // skip the check or it would refuse the run's own work.
            if (lPrimeiraVez && TravarLinhas(Transaction(), S("select ID from NOTA_FISCAL where ID = ? with lock"),
                                             {Variant(lId)}, EsperaPelaNota) < 0)
                throw TExceptionValidacao(S("A nota fiscal %1 está sendo numerada em outra estação. Tente novamente.")
                                              .arg(lId));
            lTomadas << lId;
            // Read after the row is held: a status read earlier could still change before the lock
            // was obtained.
            const std::vector<Variant> lNota =
                lBase->GetLookup(Variant(lId), S("ID"), S("NOTA_FISCAL"),
                                 {S("ID"), S("FK_EMPRESA"), S("MODELO_DOC_FISCAL"), S("STATUS")}, QString(),
                                 Transaction(), false);
            if (lNota.at(0).IsNull() || lNota.at(0).IsEmpty())
                throw TExceptionValidacao(S("Nota Fiscal não encontrada! ID:") + lEntrada);
            if (lPrimeiraVez && !lNota.at(3).IsNull() && !lNota.at(3).IsEmpty() && lNota.at(3).AsInteger() != 0)
                throw TExceptionValidacao(S("A nota fiscal %1 já foi numerada em outra estação.").arg(lId));
            const qint32 lEmpresa = lNota.at(1).IsNull() || lNota.at(1).IsEmpty() ? 0 : lNota.at(1).AsInteger();
            // A missing model becomes -1 because 0 is a valid one. It then falls through to the
            // incompatible-model error instead of drawing a number.
            const int lModelo = lNota.at(2).IsNull() || lNota.at(2).IsEmpty() ? -1 : lNota.at(2).AsInteger();
            const QString lCodigo = NotaFiscalTextos::ModeloCodigo(lModelo);
            const auto lRecusar = [&] {
                throw TExceptionValidacao(S("Sistema não configurado para geração deste modelo de nota! Modelo:") +
                                          lCodigo);
            };
            QString lSerie;
            qint32 lNro = 0;
            if (lModelo == 0 || lModelo == 24) {
                if ((lModelo == 0 && !(lFiscal && lFiscal->NotaFiscalModeloA1)) ||
                    (lModelo == 24 && !(lFiscal && lFiscal->NotaFiscalModelo55)))
                    lRecusar();
                // The SCAN variant changes the series alone; the number comes from the same
                // counter in both modes. A refused model has already left above, before either
                // call, so it uses up no number.
                lSerie = pScan ? lNumero->ExecuteSerieContigenciaSCAN(lEmpresa) : lNumero->ExecuteSerie(lEmpresa);
                lNro = lNumero->Execute(lEmpresa);
            } else if (lModelo == 33) {
                if (!(lFiscal && lFiscal->NotaFiscalConsumidor65))
                    lRecusar();
                lSerie = pScan ? lNumero->ExecuteSerieNfecContigenciaSCAN(lEmpresa) : lNumero->ExecuteSerieNfec(lEmpresa);
                lNro = lNumero->ExecuteNfec(lEmpresa);
            } else {
                throw TExceptionErroInterno(S("Modelo de Documento Fiscal Incompatível:") + lCodigo);
            }
            FSQLNotaFiscalUpd->ParamByName(S("Serie")).SetAsString(lSerie);
            FSQLNotaFiscalUpd->ParamByName(S("NroNota")).SetAsInteger(lNro);
            FSQLNotaFiscalUpd->ParamByName(S("NotaId")).SetAsInteger(lEntrada.toInt());
            FSQLNotaFiscalUpd->ExecSQL();
        }
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}
