// The driver's print side: the pending document for a DANFE and the reprint of queued
// invoices through the fiscal print dispatcher.
#include "emission/TExp_NotaFiscalEletronica.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TNFe.h"
#include "TNotasFiscais.h"
#include "emission/EmissaoLeitura.h"
#include "emission/TOtr_ImpressaoFiscal.h"
#include "fiscal/TPZ_Fiscal.h"
#include "uT_TipoComumException.h"

using namespace EmissaoLeitura;

// Builds the document for one invoice inside a transaction that is rolled back at the end, so the
// caller gets a filled TNFe and the database keeps no trace of it. The reference points into the
// list held by FDoZuNFE: on success the new entry stays there, and the reference must not be used
// once that entry is removed.
TNFe &TExp_NotaFiscalEletronica::GerarDocumentoPendente(qint32 pNotaId)
{
    TNotasFiscais &lNotas = FDoZuNFE->NotasFiscais();
    // The count before the call doubles as the index of the entry about to be added: with two
    // notes in the list the new one lands at index 2, which is what the return statement reads.
    const int lAntes = lNotas.Count();
    FNotaAtual = pNotaId;
    FNotaFiscalModelo = TNotaFiscalModelo(255);
    // The destructor puts the flag back to false on every way out, exceptions included, so a
    // failed preview cannot leave it set for a later issue.
    struct TRestaurar {
        bool &b;
        ~TRestaurar() { b = false; }
    } lRestaurar{FSemCertificado};
    FSemCertificado = true;
    Transaction()->StartTransaction();
    try {
        AbrirDados(pNotaId);
        // Reads the row that AbrirDados has just opened, so these two calls cannot change places,
        // and AdicionarNota comes after both.
        DefinirFormaEmissao(Inteiro(*FSQLNotaFiscal, "NFE_FORMA_EMISSAO"));
        AdicionarNota();
        // What the fillers store on the way (the derived purpose) belongs to the issue, not
        // to a preview.
        Transaction()->Rollback();
    } catch (...) {
        // The exception may also arrive when the transaction is no longer active, for example from
        // StartTransaction's successors after a rollback, so the state is tested before rolling
        // back.
        if (Transaction()->InTransaction())
            Transaction()->Rollback();
        // Deletes from the end down to the old count, so the notes that were in the list before
        // keep their indexes.
        while (lNotas.Count() > lAntes)
            lNotas.Delete(lNotas.Count() - 1);
        throw;
    }
    return lNotas.Items(lAntes).NFe();
}

namespace {

// Snapshot of what the reprint needs to choose its route. Id stays 0 when no row was found, and
// Modelo is -1 when the column is null.
struct TNotaReimpressao {
    qint32 Id = 0;
    int Status = 0;
    int FormaEmissao = 0;
    int Modelo = -1;
    QString Chave;
};

// Reads the invoice in a read-only transaction of its own and copies the fields out, so the query
// and transaction are finished before any printing starts.
TNotaReimpressao LerNota(TAbsDataBase *pBase, qint32 pNota)
{
    TNotaReimpressao n;
    TAbsTransactionReadOnly t(pBase);
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        // The subquery yields the key of the newest row with XML_TIPO 0: with such rows under IDs
        // 10 and 14, the key of 14 is taken. No such row gives null, which becomes an empty key.
        q.SQL().SetText(S("select N.ID, N.STATUS, N.NFE_FORMA_EMISSAO, N.MODELO_DOC_FISCAL, "
                          "(select first 1 X.CHAVE_ACESSO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = N.ID "
                          "and X.XML_TIPO = 0 order by X.ID desc) "
                          "from NOTA_FISCAL N where N.ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(pNota);
        q.Open();
        if (!q.Eof()) {
            n.Id = q.Field(0).AsInteger();
            n.Status = q.Field(1).AsInteger();
            n.FormaEmissao = q.Field(2).AsInteger();
            n.Modelo = q.Field(3).IsNull() ? -1 : q.Field(3).AsInteger();
            n.Chave = q.Field(4).IsNull() ? QString() : q.Field(4).AsString().trimmed();
        }
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
    // Tested after the commit and outside the try block, so this exception does not trigger a
    // rollback of a transaction that has already ended.
    if (n.Id == 0)
        throw TExceptionValidacao(S("Nota Fiscal não encontrada!"));
    return n;
}

}  // namespace

// Prints the queued invoices in order, choosing the route by document model. The first exception
// ends the run, so later invoices are not printed, and the queue is cleared in that case too.
void TExp_NotaFiscalEletronica::Reimprimir(const QString &pPrinter, TNfeImpressaoTipo pTipo, QStringList *pTexto,
                                           bool pPreview)
{
    struct TEsvaziar {
        TExp_NotaFiscalEletronica *d;
        ~TEsvaziar() { d->Clear(); }
    } lEsvaziar{this};
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // The loop runs over a copy, so changes to FNotasId during the print calls cannot disturb it.
    const QList<qint32> lNotas = FNotasId;
    for (qint32 lId : lNotas) {
        const TNotaReimpressao n = LerNota(lBase, lId);
        if (n.Modelo == NFMod_Nota_Fiscal_Eletronica) {
            if (pTipo == NfeImp_Texto)
                throw TExceptionValidacao(S("Não compativel com NFE modelo 55"));
            // Without an authorised document the DANFE comes from the invoice tables.
            const bool lPendente = n.Status == NtSt_Inutilizada || n.Status == NtSt_Denegado || n.Chave.isEmpty() ||
                                   n.FormaEmissao == NFEFrmEms_FS || n.FormaEmissao == NFEFrmEms_FSDA;
            // An authorised status is not enough by itself: an empty key also sends the invoice
            // down this route. pPreview matters only for the direct print of an authorised
            // document.
            if (lPendente) {
                if (pTipo == NfeImp_Impressora)
                    TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressaoDireta(n.Id, pPrinter, lBase);
                else
                    TOtr_ImpressaoFiscal::GerarDanfePreVisualizacaoImpressao(n.Id, lBase);
            } else {
                if (pTipo == NfeImp_Impressora)
                    TOtr_ImpressaoFiscal::GerarImpressaoDireta(n.Id, pPrinter, pPreview, lBase);
                else
                    TOtr_ImpressaoFiscal::GerarImpressao(n.Id, lBase);
            }
        } else if (n.Modelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final) {
            ReimprimirNFCe(n.Id, n.Status, pPrinter, pTipo, pTexto);
        } else if (n.Modelo == NFMod_Cupom_Fiscal_Eletronico) {
            // A text request for this model is passed over without an exception, and the loop goes
            // on to the next invoice.
            if (pTipo != NfeImp_Texto)
                ReimprimirCFe(n.Id, n.Status, pPrinter, pTipo);
        }
    }
}

void TExp_NotaFiscalEletronica::ReimprimirDigital(bool pEnvioWhatsApp)
{
    // Works on a copy of the queue, one invoice at a time; an exception from one sending leaves
    // the remaining invoices unsent.
    const QList<qint32> lNotas = FNotasId;
    for (qint32 lId : lNotas) {
        if (pEnvioWhatsApp)
            EnviarWhatsApp(lId);
        else
            EnviarEMail(lId, QString());
    }
}

void TExp_NotaFiscalEletronica::ReimprimirNFCe(qint32, int, const QString &, TNfeImpressaoTipo pTipo,
                                               QStringList *pTexto)
{
    // Text output is delivered through pTexto, so a text request without a list is reported as a
    // calling error before anything else.
    if (pTipo == NfeImp_Texto && !pTexto)
        throw TExceptionErroInterno(S("Erro na Passagem de Parametros na impressao de NFC-e (pTexto = nil)"));
    throw TExceptionRecursoNaoDisponivel(S("Reimpressão de NFC-e indisponível nesta versão."));
}

void TExp_NotaFiscalEletronica::ReimprimirCFe(qint32, int, const QString &, TNfeImpressaoTipo)
{
    throw TExceptionRecursoNaoDisponivel(S("Reimpressão de CF-e SAT indisponível nesta versão."));
}
