/*
 * Makes the database recompute an invoice and can first give its items new prices. Execute without
 * arguments touches the header, the items and the header again so that triggers do the sums;
 * ExecuteProcedimento does the same and then calls a stored procedure. Both check the Simples
 * Nacional credit before they write. Re-pricing goes through ReprecarLinha, either on rows the
 * caller holds or on an invoice loaded through the registered factory, and only the second form
 * ends with the recalculation.
 */
#include "tributacao/TOtr_NotaFiscalRecalculo.h"

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TBaseSistema.h"
#include "TField.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "tributacao/TCad_CadastroSimplesNacionalICMS.h"
#include "uT_TipoComumException.h"
#include "enums/TCadRegimeApuracaoICMS.h"

namespace {

// One factory shared by all objects of the class. As a local static it is built on first use, so
// it can be registered at any moment of program start. It is empty until SetEntidadesNota is
// called.
TOtr_NotaFiscalRecalculo::TEntidadesNota &EntidadesNota()
{
    static TOtr_NotaFiscalRecalculo::TEntidadesNota l;
    return l;
}

}  // namespace

TOtr_NotaFiscalRecalculo::TOtr_NotaFiscalRecalculo(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FCadastroSimplesNacionalICMSCad = TBase::Create<TCad_CadastroSimplesNacionalICMS>(this);
}

// Replaces the factory for every instance, including those that already exist.
void TOtr_NotaFiscalRecalculo::SetEntidadesNota(TEntidadesNota pFabrica)
{
    EntidadesNota() = std::move(pFabrica);
}

TField *TOtr_NotaFiscalRecalculo::Campo(const QString &)
{
    return nullptr;
}

void TOtr_NotaFiscalRecalculo::ExigirEntidade(TBaseSistema *pEntidade, const QString &pTabela, const QString &pClasse)
{
    // The null test must come first, as the table name is read from the entity. pClasse plays no
    // part in the check and only fills the message.
    if (!pEntidade || pEntidade->DefTabela().TableName.compare(pTabela, Qt::CaseInsensitive) != 0)
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("A Classe(%1) não é a esperada pelo sistema para fazer o recalculo (%2)!")
                .arg(pEntidade ? pEntidade->ClassName() : QStringLiteral("nil"), pClasse));
}

// The mark is a Firebird context variable of the transaction, so it must be set in the same
// transaction that writes the items, other connections do not see it, and it vanishes when that
// transaction ends. Setting it to null removes it.
void TOtr_NotaFiscalRecalculo::MarcarEmCalculo(TAbsTransaction *pTransacao, const Variant &pNotaId)
{
    pTransacao->AbsDataBase()->ExecuteSQL(pTransacao,
                                          QStringLiteral("execute block (N integer = ?) as begin "
                                                         "rdb$set_context('USER_TRANSACTION', 'NF_CALCULO', :N); end"),
                                          {pNotaId});
}

// Reads through Transaction(), so it sees the invoice as this transaction has it. A company
// outside the Simples Nacional passes at once; for the others a credit id of 0 stops the
// recalculation.
void TOtr_NotaFiscalRecalculo::ValidaCreditoICMSSimples()
{
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    const Variant lEmpresa = lBase->GetLookup(Variant(NotaFiscalId), QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"),
                                              QStringLiteral("FK_EMPRESA"), QString(), Transaction(), false);
    const qint32 lEmpresaId = lEmpresa.IsNull() || lEmpresa.IsEmpty() ? 0 : lEmpresa.AsInteger();
    if (GSysCfg()->Empresa(lEmpresaId)->RegimeApuracaoICMS != CadRegICMS_SIMPLES_NACIONAL)
        return;
    const Variant lCompetencia = lBase->GetLookup(Variant(NotaFiscalId), QStringLiteral("ID"),
                                                  QStringLiteral("NOTA_FISCAL"), QStringLiteral("DATA_COMPETENCIA"),
                                                  QString(), Transaction(), false);
    // Without a competence date an invalid QDate is passed on.
    const QDate lData = lCompetencia.IsNull() || lCompetencia.IsEmpty() ? QDate()
                                                                         : DateTimeToQDate(lCompetencia.AsDateTime());
    if (FCadastroSimplesNacionalICMSCad->GetCreditoIcmsId(lEmpresaId, lData) == 0)
        throw TExceptionValidacao(
            QStringLiteral("Falha no preenchimento dos dados de crédito de ICMS para simples nacional!"));
}

// The order matters: credit check, header, mark, items, mark cleared, header, commit.
void TOtr_NotaFiscalRecalculo::Execute()
{
    if (NotaFiscalId == 0)
        return;
    // ExecuteProcedimento calls this method with its own start already made, so starts and commits
    // have to nest, and each start here is paired with one commit or rollback.
    Transaction()->StartTransaction();
    try {
        // Comes before the first update, so a missing credit stops the work with no row written.
        ValidaCreditoICMSSimples();
        TAbsDataBase *lBase = Transaction()->AbsDataBase();
        // Assigning ID to itself changes no value, yet it counts as an update and fires the
        // triggers. The same text serves before and after the items.
        const QString lCabecalho = QStringLiteral("update NOTA_FISCAL set ID = ID where ID = ?");
        lBase->ExecuteSQL(Transaction(), lCabecalho, {Variant(NotaFiscalId)});
        // The header is summed once after the items, not once per item.
        MarcarEmCalculo(Transaction(), Variant(NotaFiscalId));
        // Writing an item fires TG_NOTA_FISCAL_ITEM_CALCULO, which sets only its goods total (and
        // not on a manual invoice): an item whose total already holds that value keeps its row,
        // so an invoice saved unchanged writes no item page, and with forced writes syncs none.
        lBase->ExecuteSQL(Transaction(),
                          QStringLiteral("update NOTA_FISCAL_ITEM I set I.ID = I.ID where I.FK_NOTA_FISCAL = ? and "
                                         "I.QUANTIDADE is not null and I.VALOR_UNITARIO is not null and "
                                         "I.TOTAL_ITEM is distinct from FN_PRODUTO_VALOR(I.QUANTIDADE, I.VALOR_UNITARIO) "
                                         "and coalesce((select N.CALCULO_TIPO from NOTA_FISCAL N where N.ID = "
                                         "I.FK_NOTA_FISCAL), 0) <> 1"),
                          {Variant(NotaFiscalId)});
        // The mark has to go before the last header update, which is the one refresh of the totals
        // that whoever marks an invoice owes it.
        MarcarEmCalculo(Transaction(), Variant::Null());
        lBase->ExecuteSQL(Transaction(), lCabecalho, {Variant(NotaFiscalId)});
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}

// The procedure name is put into the text because it cannot be bound, so it must be a fixed name
// like those of the three callers below. Any failure, also one inside Execute, reaches the
// rollback here and is thrown on.
void TOtr_NotaFiscalRecalculo::ExecuteProcedimento(const QString &pProcedimento)
{
    if (NotaFiscalId == 0)
        return;
    Transaction()->StartTransaction();
    try {
        ValidaCreditoICMSSimples();
        // Runs before the procedure, so that it finds item values and totals already refreshed.
        Execute();
        Transaction()->AbsDataBase()->ExecuteSQL(Transaction(), QStringLiteral("execute procedure %1(?)").arg(pProcedimento),
                                                 {Variant(NotaFiscalId)});
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}

void TOtr_NotaFiscalRecalculo::ExecuteStoredProcedure()
{
    ExecuteProcedimento(QStringLiteral("NOTA_FISCAL_EXECUTE"));
}

void TOtr_NotaFiscalRecalculo::ExecuteStoredProcedureRTC()
{
    ExecuteProcedimento(QStringLiteral("NOTA_FISCAL_EXECUTE_RTC"));
}

void TOtr_NotaFiscalRecalculo::ExecuteStoredProcedureImportacao()
{
    ExecuteProcedimento(QStringLiteral("NOTA_FISCAL_EXECUTE_IMP"));
}

// Works on the row where the item cursor stands and leaves the cursor there, as both callers loop
// over the dataset. The price is read from the default database in a short transaction of its own,
// closed before the item is edited.
void TOtr_NotaFiscalRecalculo::ReprecarLinha(TBaseSistema *pItem, qint32 pTabelaPrecoID)
{
    TAbsTransactionReadOnly lLeitura(TBaseDadosPadrao::BD());
    lLeitura.StartTransaction();
    TAbsQuery q(&lLeitura);
    q.SQL().SetText(QStringLiteral("select first 1 VALOR from PRODUTO_PRECO where FK_TABELA_PRECO = :T and FK_PRODUTO = :P"));
    q.ParamByName(QStringLiteral("T")).SetAsInteger(pTabelaPrecoID);
    q.ParamByName(QStringLiteral("P")).SetAsInteger(pItem->Campo(QStringLiteral("FK_PRODUTO"))->AsInteger());
    q.Open();
    // The end of the data is tested first, because without a row there is no VALOR to look at.
    const bool lTem = !q.Eof() && !q.FieldByName(QStringLiteral("VALOR")).IsNull();
    const double lValor = lTem ? q.FieldByName(QStringLiteral("VALOR")).AsFloat() : 0;
    q.Close();
    lLeitura.Commit();
    // No row, no price or a price of 0 or less: the item keeps its own.
    if (!lTem || lValor <= 0)
        return;
    pItem->Editar();
    pItem->Campo(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(lValor);
    pItem->Gravar();
}

// Both entities are checked before the first row is changed. pNota serves only that check, and
// NotaFiscalId is not used.
void TOtr_NotaFiscalRecalculo::Execute(TBaseSistema *pNota, TBaseSistema *pItem, qint32 pTabelaPrecoID)
{
    ExigirEntidade(pNota, QStringLiteral("NOTA_FISCAL"), QStringLiteral("TMov_NotaFiscal"));
    ExigirEntidade(pItem, QStringLiteral("NOTA_FISCAL_ITEM"), QStringLiteral("TMov_NotaFiscalItem"));
    TAbsDtSet *d = pItem->DtSet();
    for (d->First(); !d->Eof(); d->Next())
        ReprecarLinha(pItem, pTabelaPrecoID);
}

void TOtr_NotaFiscalRecalculo::Execute(qint32 pTabelaPrecoID)
{
    // Tested up front, because calling an empty std::function would throw a standard exception
    // without this message.
    if (!EntidadesNota())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("A nota fiscal não pode ser recalculada pela tabela de preço: o cadastro de notas não está disponível."));
    const auto [lNota, lItem] = EntidadesNota()(this);
    try {
        // Loads the invoice by NotaFiscalId, so the id must be set before the call.
        lNota->LoadFromDBChildrens({Variant(NotaFiscalId)});
        TAbsDtSet *d = lItem->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            ReprecarLinha(lItem, pTabelaPrecoID);
        lNota->Editar();
        lNota->Gravar();
        lNota->SendToDB();
    } catch (...) {
        // lNota is a plain pointer, so it is deleted on this path as well as on the normal one.
        delete lNota;
        throw;
    }
    delete lNota;
    // Comes after the save, because the triggers work on the stored prices.
    Execute();
}
