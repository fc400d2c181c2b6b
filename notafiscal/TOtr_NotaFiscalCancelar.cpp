/*
 * Cancels a printed invoice as one unit of work: Execute locks the rows, checks every condition it
 * can before writing, then runs the statements that AfterConstruction prepared, and any exception
 * rolls the whole back. The caller sets the invoice, the justification and the kind of
 * cancellation through the setters before calling it. The tax authority's event and the customer's
 * e-mail are hooks shared by the whole process; the event runs last before the commit, the e-mail
 * after it. The order's status log is written after the commit, in a start and commit of its own.
 */
#include "notafiscal/TOtr_NotaFiscalCancelar.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "TTravaRegistro.h"
#include "Variant.h"
#include "notafiscal/TOtr_NotaFiscalRedf.h"
#include "uT_TipoComumException.h"
#include "enums/TProgressOperacao.h"

namespace {

constexpr int kNotaImpressa = 1;
// The same 2 stands as a literal in the PEDIDO update of AfterConstruction; change both together.
constexpr int kPedidoBaixado = 2;
constexpr int kModeloNFe = 24;
constexpr int kModeloNFCe = 33;
constexpr int kModeloCupom = 26;
// The XML_TIPO that marks an authorised document depends on the invoice's model: this one goes
// with kModeloNFe, the next with kModeloNFCe.
constexpr int kXmlEmissaoPropria = 0;
constexpr int kXmlCFeEmissaoPropria = 14;

// Header columns set to zero by the cancellation. A total added to NOTA_FISCAL has to be added
// here too, or a cancelled invoice keeps its value.
const char *const kTotais[] = {
    "TOTAL_ICMS_VALOR",         "TOTAL_ICMS_BASE",          "TOTAL_IPI_VALOR",
    "TOTAL_IPI_BASE",           "TOTAL_OUTRAS",             "TOTAL_ISENTAS",
    "TOTAL_DESCONTO",           "TOTAL_ACRESCIMO",          "TOTAL_FRETE",
    "TOTAL_PRODUTO",            "TOTAL_NOTA",               "TOTAL_SERVICO",
    "TOTAL_SEGURO",             "TOTAL_TRIBUTOS_VALOR",     "TOTAL_SUBS_TRIB_BASE",
    "TOTAL_SUBS_TRIB_VALOR",    "TOTAL_SUBS_TRIB_OP_BASE",  "TOTAL_SUBS_TRIB_OP_VALOR",
    "TOTAL_SUBS_TRIB_RET_ANT_BASE", "TOTAL_SUBS_TRIB_RET_ANT_VALOR",
};

QString TextoNotaUpd()
{
    QString s = S("update NOTA_FISCAL set\r");
    // Every entry ends in a comma, the last one included, because the STATUS assignment follows
    // the list.
    for (const char *c : kTotais)
        s += S(" %1 = 0,\r").arg(QLatin1String(c));
    s += S(" STATUS = 2,\r CANCELAMENTO_JUSTIFICATIVA = :Justificativa,\r CANCELAMENTO_TIPO = :TipoCancelamento\r"
           "where ID = :NotaID");
    return s;
}

}  // namespace

TOtr_NotaFiscalCancelar::TOtr_NotaFiscalCancelar(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    // The statements belong to this object's transaction, so all they write is committed or rolled
    // back together. Their texts are set in AfterConstruction.
    FSQLNtUpd.reset(Transaction()->GetNewAbsSQL());
    FSQLNtOtrImpUpd.reset(Transaction()->GetNewAbsSQL());
    FSQLNtItDel.reset(Transaction()->GetNewAbsSQL());
    FSQLPedUpd.reset(Transaction()->GetNewAbsSQL());
    FSQLCtDel.reset(Transaction()->GetNewAbsSQL());
    FSQLNtLoteIns.reset(Transaction()->GetNewAbsSQL());
    // Owned by this object: the REDF row joins this transaction.
    FNotaFiscalRedf = TBase::Create<TOtr_NotaFiscalRedf>(this);
}

TOtr_NotaFiscalCancelar::~TOtr_NotaFiscalCancelar() = default;

TOtr_NotaFiscalCancelar::TCancelarNaSefaz &TOtr_NotaFiscalCancelar::CancelarNaSefaz()
{
    // One hook for the whole process, returned by reference so that start-up code can assign it.
    // Being local to the function, it exists at the first call, whatever the order in which other
    // static objects are built.
    static TCancelarNaSefaz lCancelar;
    return lCancelar;
}

TOtr_NotaFiscalCancelar::TEnviarEmailCancelamento &TOtr_NotaFiscalCancelar::EnviarEmailCancelamento()
{
    static TEnviarEmailCancelamento lEnviar;
    return lEnviar;
}

void TOtr_NotaFiscalCancelar::AfterConstruction()
{
    TBase::AfterConstruction();
    FSQLNtUpd->SQL().SetText(TextoNotaUpd());
    FSQLNtOtrImpUpd->SQL().SetText(S("update NOTA_FISCAL_OUTRO_IMPOSTO set\r IMPORTACAO_IMPOSTO = 0,\r SISCOMEX = 0,\r"
                                     " PIS_PASEP = 0,\r COFINS = 0\rwhere FK_NOTA_FISCAL = :NotaID"));
    // The header is zeroed once afterwards: without the context each deleted item
    // would total the invoice's remaining items again.
    FSQLNtItDel->SQL().SetText(S("execute block (NotaID integer = :NotaID) as begin\r"
                                 " rdb$set_context('USER_TRANSACTION', 'NF_CALCULO', :NotaID);\r"
                                 " delete from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :NotaID;\r"
                                 " rdb$set_context('USER_TRANSACTION', 'NF_CALCULO', null);\r"
                                 "end"));
    FSQLPedUpd->SQL().SetText(S("update PEDIDO set STATUS = 2 where ID = :PedidoID"));
    FSQLCtDel->SQL().SetText(S("delete from CONTA where FK_NOTA_FISCAL = :NotaID"));
    // The row's ID is drawn inside the statement, so only the two invoices are bound.
    FSQLNtLoteIns->SQL().SetText(
        S("insert into NOTA_FISCAL_LOTE (ID, FK_NOTA_FISCAL_ORIGEM, FK_NOTA_FISCAL_DESTINO)\r"
          "values ((select RESULT from SP_GET_GENERATOR('GEN_NOTA_FISCAL_LOTE')), :NotaOrigem, :NotaDestino)"));
    FNotaFiscalRefID = 0;
    FCancelamentoTipo = NFCancTp_Normal;
}

TField *TOtr_NotaFiscalCancelar::Campo(const QString &)
{
    throw TExceptionErroInterno(S("Recurso não implementado!"));
}

void TOtr_NotaFiscalCancelar::Progresso(const QString &pMensagem)
{
    if (OnProgress)
        OnProgress(nullptr, pMensagem, 0, 0, ProgressOp_Atualizar);
}

void TOtr_NotaFiscalCancelar::Execute(bool pCancelaGoverno, bool pBaixaPedido)
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *lBase = t->AbsDataBase();
    const qint32 I = FNotaFiscalID;
    // Searches by the invoice's ID unless another value is given, which only the order check below
    // does. It reads in this transaction without the cache, so it sees the locked rows and this
    // method's own writes.
    const auto Lookup = [&](const QString &pChave, const QString &pTabela, const QString &pCampo,
                            const QString &pCondicao = QString(), const Variant &pValor = Variant()) {
        return lBase->GetLookup(Vazio(pValor) ? Variant(I) : pValor, pChave, pTabela, pCampo, pCondicao, t, false);
    };
    // A first look without a lock: an invoice that isn't printed ends the call silently, before
    // any transaction is started.
    const std::vector<Variant> lNota = lBase->GetLookup(Variant(I), S("ID"), S("NOTA_FISCAL"),
                                                        {S("FK_PEDIDO"), S("STATUS")}, QString(), t, false);
    const qint32 lPedido = Inteiro(lNota.at(0));
    // No invoice: the status cannot be read as a number, and nothing is written.
    if (lNota.at(1).AsInteger() != kNotaImpressa)
        return;
    t->StartTransaction();
    bool lAutorizada = false;
    try {
        // The invoice and the instalments of its accounts are taken first: a second
        // cancellation, or a settlement running elsewhere, ends before this reads them.
        if (TravarLinhas(t, S("select ID from NOTA_FISCAL where ID = ? with lock"), {Variant(I)}, 10000) < 0)
            throw TExceptionValidacao(S("A nota fiscal está sendo alterada em outra estação. Nada foi cancelado: tente "
                                        "novamente."));
        if (TravarLinhas(t, S("select ID from CONTA_PARCELA where FK_CONTA in (select ID from CONTA where "
                              "FK_NOTA_FISCAL = ?) with lock"),
                         {Variant(I)}, 10000) < 0)
            throw TExceptionValidacao(S("Uma parcela desta nota está sendo baixada em outra estação. Nada foi cancelado: "
                                        "tente novamente."));
        // The status is read again because the first look held no lock. A change made in between
        // is reported as an error here, whereas the first look just returns.
        if (Inteiro(Lookup(S("ID"), S("NOTA_FISCAL"), S("STATUS"))) != kNotaImpressa)
            throw TExceptionValidacao(S("A nota fiscal foi cancelada ou alterada em outra estação. Nada foi cancelado."));
        // Finds the invoice only when it was issued in contingency and is still waiting to be
        // sent; for any other invoice the lookup is empty and the cancellation goes on.
        if (!Vazio(Lookup(S("ID"), S("NOTA_FISCAL"), S("ID"),
                          S("NFE_FORMA_EMISSAO <> 0 and NFE_FORMA_EMISSAO_STATUS = 1"))))
            throw TExceptionValidacao(S("Não é possivel cancelar NF-E Contingencia, ainda não enviadas ao governo!"));
        // Refused before anything is written, because the link inserted below needs the
        // substitute's ID.
        if (FCancelamentoTipo == NFCancTp_Substituicao && FNotaFiscalRefID == 0)
            throw TExceptionValidacao(
                S("É necessário inserir a nota substituita para o cancelamento por substituição!"));
        const std::vector<Variant> lDoc = lBase->GetLookup(Variant(I), S("ID"), S("NOTA_FISCAL"),
                                                           {S("FK_EMPRESA"), S("MODELO_DOC_FISCAL")}, QString(), t, false);
        const qint32 lEmpresa = Inteiro(lDoc.at(0));
        const int lModelo = Inteiro(lDoc.at(1));
        // Model 24 gives 0 and model 33 gives 14. Any other model gives -1, which marks a document
        // with no electronic form and switches off both the authority's steps and the check on
        // unsent documents.
        const int lXmlTipo = lModelo == kModeloNFe ? kXmlEmissaoPropria : lModelo == kModeloNFCe ? kXmlCFeEmissaoPropria : -1;
        lAutorizada = lXmlTipo >= 0
                      && !Vazio(Lookup(S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NFE"), S("ID"), S("XML_TIPO = %1").arg(lXmlTipo)));
        // The tax authority's event cannot be sent from here yet: an authorised
        // document is refused before anything is written, never cancelled in the
        // database alone.
        if (lAutorizada && pCancelaGoverno && !CancelarNaSefaz())
            throw TExceptionRecursoNaoDisponivel(
                S("Não é possível cancelar esta nota fiscal: o cancelamento do documento autorizado precisa ser "
                  "enviado à SEFAZ, o que ainda não está disponível nesta instalação!"));
        Progresso(S("Cancelando nota fiscal, id: ") + QString::number(I));
        // The link runs from the cancelled invoice, as origin, to the one that replaces it.
        if (FCancelamentoTipo == NFCancTp_Substituicao) {
            FSQLNtLoteIns->ParamByName(S("NotaOrigem")).SetAsInteger(I);
            FSQLNtLoteIns->ParamByName(S("NotaDestino")).SetAsInteger(FNotaFiscalRefID);
            FSQLNtLoteIns->ExecSQL();
        }
        // Items go first and the header after them, so the zeros are the last totals written.
        FSQLNtItDel->ParamByName(S("NotaID")).SetAsInteger(I);
        FSQLNtItDel->ExecSQL();
        FSQLNtUpd->ParamByName(S("Justificativa")).SetAsString(FJustificativa);
        // Stored as the enum's number, 0 for normal and 1 for substitution, so the enum's values
        // can't be renumbered.
        FSQLNtUpd->ParamByName(S("TipoCancelamento")).SetAsInteger(int(FCancelamentoTipo));
        FSQLNtUpd->ParamByName(S("NotaID")).SetAsInteger(I);
        FSQLNtUpd->ExecSQL();
        FSQLNtOtrImpUpd->ParamByName(S("NotaID")).SetAsInteger(I);
        FSQLNtOtrImpUpd->ExecSQL();
        Progresso(S("Preparando registro de nota fiscal paulista"));
        FNotaFiscalRedf->Execute(I);
        // The order changes only when no other invoice of it is still printed. With invoices 50
        // and 51 both printed, cancelling 50 leaves the order alone, and cancelling 51 afterwards
        // updates it.
        if (lPedido != 0 && pBaixaPedido
            && Vazio(Lookup(S("FK_PEDIDO"), S("NOTA_FISCAL"), S("ID"), S("ID <> %1 and STATUS = %2").arg(I).arg(kNotaImpressa),
                            Variant(lPedido)))) {
            FSQLPedUpd->ParamByName(S("PedidoID")).SetAsInteger(lPedido);
            FSQLPedUpd->ExecSQL();
        }
        Progresso(S("Cancelando nota fiscal eletronica"));
        // An electronic model without an authorised XML may still be waiting to become one. The
        // company's lowest invoice ID having an XML of that type marks where electronic issuing
        // began: if it is 100, invoice 150 is refused and invoice 80 goes on. The refusal also
        // rolls back the deletions and updates already made above.
        if (!lAutorizada && pCancelaGoverno && lXmlTipo >= 0) {
            TAbsQuery q(t);
            q.SQL().SetText(S("select min(NFE.FK_NOTA_FISCAL) from NOTA_FISCAL_NFE NFE\r"
                              "inner join NOTA_FISCAL NF on (NF.ID = NFE.FK_NOTA_FISCAL)\r"
                              "where NF.FK_EMPRESA = :EMPRESA and NFE.XML_TIPO = :XML_TIPO"));
            q.ParamByName(S("EMPRESA")).SetAsInteger(lEmpresa);
            q.ParamByName(S("XML_TIPO")).SetAsInteger(lXmlTipo);
            q.Open();
            // min() over no rows still returns one row, holding null; it becomes 0, meaning the
            // company has no such document, and nothing is refused.
            const qint32 lPrimeira = q.Field(0).IsNull() ? 0 : q.Field(0).AsInteger();
            q.Close();
            if (lPrimeira != 0 && I > lPrimeira)
                throw TExceptionValidacao(S("Não é possivel cancelar notas fiscais com status impresso, que podem gerar NFE!"));
        }
        const Variant lConta = Lookup(S("FK_NOTA_FISCAL"), S("CONTA"), S("ID"));
        // A model 26 invoice skips the whole block: its payments don't stop the cancellation and
        // its accounts stay, even with FApagarConta set.
        if (!Vazio(lConta) && lModelo != kModeloCupom) {
            // Any paid part of any receivable of the invoice refuses the cancellation.
            TAbsQuery q(t);
            // A null TOTAL_PAGO counts as nothing paid.
            q.SQL().SetText(S("select first 1 ID from CONTA where FK_NOTA_FISCAL = :NotaID and coalesce(TOTAL_PAGO, 0) <> 0"));
            q.ParamByName(S("NotaID")).SetAsInteger(I);
            q.Open();
            const bool lPaga = !q.Eof();
            q.Close();
            if (lPaga)
                throw TExceptionValidacao(S("Só contas em aberto podem ser canceladas, pelo cancelamento de Nfe"));
            // Without this flag the open accounts are kept, still linked to the cancelled invoice.
            if (FApagarConta) {
                FSQLCtDel->ParamByName(S("NotaID")).SetAsInteger(I);
                FSQLCtDel->ExecSQL();
            }
        }
        // The event last, still in the transaction: a refusal leaves the invoice as it was,
        // and no database check can fail after the authority has cancelled the document.
        if (lAutorizada && pCancelaGoverno)
            CancelarNaSefaz()(*this);
        t->Commit();
    } catch (...) {
        // Catches everything, including what the authority's hook throws, so no exit from the
        // block leaves the transaction open.
        t->Rollback();
        throw;
    }
    // Called after the cancellation's commit, so an error in the log reaches the caller but
    // doesn't run the rollback above.
    if (lPedido != 0)
        GravarPedidoStatusLog(lPedido);
    // Only a document cancelled through the authority's hook is announced by e-mail. That can't be
    // taken back, so a failure is shown to the operator and not raised.
    if (lAutorizada && pCancelaGoverno && EnviarEmailCancelamento()) {
        try {
            EnviarEmailCancelamento()(I);
        } catch (const std::exception &e) {
            // The library's exceptions carry their own message text; for others what() is read as
            // UTF-8.
            const auto *x = dynamic_cast<const Exception *>(&e);
            TPortaMensagem::Avisar(S("Erro ao tentar enviar E-Mail:") + (x ? x->Message() : QString::fromUtf8(e.what())));
        }
    }
}

void TOtr_NotaFiscalCancelar::GravarPedidoStatusLog(qint32 pPedido)
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *lBase = t->AbsDataBase();
    // Stays 0 when nobody is logged in, as in a background run, and is then stored as null.
    const qint32 lUsuario = DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
    t->StartTransaction();
    try {
        const qint32 lId = lBase->GetAutoIncrement(S("GEN_PED_STATUS_LOG"), t);
        // The values are bound in the order in which the names appear, so the list must follow the
        // statement: ID, order, status, user.
        lBase->ExecuteSQL(t,
                          S("insert into PEDIDO_STATUS_LOG (ID, FK_PEDIDO, DATA_HORA, TIPO, STATUS, FK_USUARIO, "
                            "FK_PEDIDO_SITUACAO, PROCESSO_STATUS)\r"
                            "values (:ID, :FK_PEDIDO, current_timestamp, 4, :STATUS, :FK_USUARIO, null, null)"),
                          {Variant(lId), Variant(pPedido), Variant(kPedidoBaixado),
                           lUsuario == 0 ? Variant::Null() : Variant(lUsuario)});
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}
