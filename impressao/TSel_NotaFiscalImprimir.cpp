/*
 * Sends the ticked invoices through one route per document model, in the order forms, 24, 33 and
 * 32. NaRota narrows the shared list to one model's ticked rows and runs the route only if there
 * are some. The form route numbers its invoices in a transaction of its own and gathers them in
 * FNFImprimirLayOut for a single job; the electronic routes emit what is pending and then print
 * through the emission port. An exception that leaves a route stops the ones after it, and Execute
 * empties the list in either case.
 */
#include "impressao/TSel_NotaFiscalImprimir.h"

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDtSetTemp.h"
#include "TPortaMensagem.h"
#include "financeiro/TOtr_ContaDocumentoUpdate.h"
#include "impressao/TItemLayout.h"
#include "impressao/uTOtr_PrintLayOutNotaFiscal.h"
#include "login/uT_PesquisaIni.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"
#include "notafiscal/TPortaGnreNotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

constexpr int kFormulario = 0, kNFe = 24, kSat = 32, kNFCe = 33;
// The XML_TIPO values under which ExecuteEletronica looks for an invoice's stored document.
constexpr int kXmlNFe = 0, kXmlNFCe = 14;

bool Nulo(const Variant &v) { return v.IsNull() || v.IsEmpty(); }

// Both functions are required even where only one is about to be called, so an electronic route
// stops before emitting anything that it could not print afterwards.
TPortaEmissaoNotaFiscal &PortaEmissao()
{
    TPortaEmissaoNotaFiscal &p = TPortaEmissaoNotaFiscal::Instancia();
    if (!p.Emitir || !p.Reimprimir)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A emissão de documentos fiscais não está disponível."));
    return p;
}

}  // namespace

TSel_NotaFiscalImprimir::TSel_NotaFiscalImprimir(TBaseOwner AOwner, TAbsDataBase *pBase) : TSel_NotaFiscal(AOwner, pBase) {}

TSel_NotaFiscalImprimir::~TSel_NotaFiscalImprimir() = default;

void TSel_NotaFiscalImprimir::AfterConstruction()
{
    TSel_NotaFiscal::AfterConstruction();
    // Every document model has its route; the list keeps this across loads.
    ModeloNota = ModNt_Todos;
    // The layout reads in this selection's transaction, on the text printer model.
    FNFImprimirLayOut = std::make_unique<TOtr_PrintLayOutNotaFiscal>(nullptr, false, Transaction());
}

QString TSel_NotaFiscalImprimir::RetornaFiltro()
{
    if (EmpresaID == 0)
        throw TExceptionValidacao(QStringLiteral("É necessario digitar a Empresa !"));
    return TSel_NotaFiscal::RetornaFiltro();
}

// The list is emptied after a failure too, so it has to be loaded again before another run.
void TSel_NotaFiscalImprimir::Execute()
{
    try {
        TSel_NotaFiscal::Execute();
        ExecuteNotaFormulario();
        ExecuteNFE();
        ExecuteNFCE();
        ExecuteSat();
    } catch (...) {
        DtSet()->EmptyDataSet();
        throw;
    }
    DtSet()->EmptyDataSet();
}

void TSel_NotaFiscalImprimir::NaRota(int pModelo, const std::function<void()> &pRota)
{
    TDtSetTemp *d = DtSet();
    d->DisableControls();
    // Shared by the normal and the failing exit, so the list never stays filtered or its controls
    // disabled.
    const auto lSoltar = [d] {
        d->SetFilter(QString());
        d->SetFiltered(false);
        d->EnableControls();
    };
    try {
        // For model 33 this reads "(MODELO_DOC_FISCAL =33) AND (SELECIONADO = TRUE)".
        d->SetFilter(QStringLiteral("(MODELO_DOC_FISCAL =%1) AND (SELECIONADO = TRUE)").arg(pModelo));
        d->SetFiltered(true);
        d->First();
        // pRota starts on the first matching row and may read it at once, as the form route does
        // for its company.
        if (!d->Eof())
            pRota();
    } catch (...) {
        lSoltar();
        throw;
    }
    lSoltar();
}

void TSel_NotaFiscalImprimir::ExecuteNotaFormulario()
{
    NaRota(kFormulario, [this] {
        TDtSetTemp *d = DtSet();
        TAbsDataBase *b = Transaction()->AbsDataBase();
        // The first row's company supplies the series, the numbers and the layout for the whole
        // batch; RetornaFiltro refuses a list without a company.
        const qint32 lEmpresa = d->FieldByName(QStringLiteral("FK_EMPRESA"))->AsInteger();
        const Variant lSerie = b->GetLookup(Variant(lEmpresa), QStringLiteral("FK_EMPRESA"), QStringLiteral("PARAMETROS_IMPRESSO"),
                                            QStringLiteral("NOTA_FISCAL_SERIE"), QString(), nullptr, false);
        if (Nulo(lSerie))
            throw TExceptionValidacao(
                QStringLiteral("A Serie da Nota Fiscal, não foi encontrado no Parametros de Impressos!"));
        // Separate from the selection's transaction and committed before the guides and the
        // printing, so a failure in those cannot undo the numbering.
        std::unique_ptr<TAbsTransaction> t(b->GetNewAbsTransaction());
        TAbsQuery lUpdate(t.get());
        lUpdate.SQL().SetText(QStringLiteral("update NOTA_FISCAL set STATUS = :STATUS, NRO_NOTA = :NRO, SERIE = :SERIE where ID = :ID"));
        QList<qint32> lNotas;
        t->StartTransaction();
        try {
            for (; !d->Eof(); d->Next()) {
                const qint32 lId = d->FieldByName(QStringLiteral("ID"))->AsInteger();
                // Only a waiting invoice draws a number. The others keep theirs and are just added
                // to the job.
                if (d->FieldByName(QStringLiteral("STATUS"))->AsInteger() == NtSt_Aguardando) {
                    // The shared allocator reserves and commits each number at once: two workstations never share one.
                    const qint32 lNro = TOtr_NotaFiscalNumero::GetInstance()->Execute(lEmpresa);
                    lUpdate.ParamByName(QStringLiteral("STATUS")).SetAsInteger(NtSt_Impresso);
                    lUpdate.ParamByName(QStringLiteral("NRO")).SetAsInteger(lNro);
                    lUpdate.ParamByName(QStringLiteral("SERIE")).SetAsString(lSerie.AsString());
                    lUpdate.ParamByName(QStringLiteral("ID")).SetAsInteger(lId);
                    lUpdate.ExecSQL();
                    // Given the same transaction, so this change and the invoice's own are
                    // committed or rolled back together.
                    TOtr_ContaDocumentoUpdate::UpdateDocumentoNroNota(lId, lNro, t.get());
                }
                FNFImprimirLayOut->SetNotaFiscal(lId);
                lNotas << lId;
            }
            t->Commit();
        } catch (...) {
            t->Rollback();
            // The layout object outlives this run; invoices left in it would be printed with the
            // next one.
            FNFImprimirLayOut->LimpaFiltro();
            throw;
        }
        // The interstate tax guides of the invoices, unless reprinting; a failure ends the run with
        // the numbers kept.
        if (!ReImprimir && TPortaGnreNotaFiscal::Instancia().VerificaERoda) {
            try {
                for (qint32 lId : std::as_const(lNotas))
                    TPortaGnreNotaFiscal::Instancia().VerificaERoda(lId);
            } catch (...) {
                FNFImprimirLayOut->LimpaFiltro();
                throw;
            }
        }
        const Variant lLayout = b->GetLookup(Variant(lEmpresa), QStringLiteral("FK_EMPRESA"), QStringLiteral("PARAMETROS_IMPRESSO"),
                                             QStringLiteral("FK_NOTA_FISCAL_LAYOUT"), QString(), nullptr, false);
        // The numbers are already committed here. Once a layout is set, a new run finds these
        // invoices as printed, not waiting, and prints them without drawing again.
        if (Nulo(lLayout)) {
            FNFImprimirLayOut->LimpaFiltro();
            throw TExceptionValidacao(QStringLiteral("LayOut padrão para impressão de Notas não foi encontrado !"));
        }
        FNFImprimirLayOut->SetLayOut(lLayout.AsInteger());
        FNFImprimirLayOut->SetPreview(Preview);
        FNFImprimirLayOut->Imprimir();
    });
}

void TSel_NotaFiscalImprimir::ExecuteNFE()
{
    // Cleared at the start of the route, so the flag speaks of this run only.
    ErroGNRE = false;
    ExecuteEletronica(kNFe, kXmlNFe);
}

void TSel_NotaFiscalImprimir::ExecuteNFCE()
{
    ExecuteEletronica(kNFCe, kXmlNFCe);
}

// Emission and printing are two passes over the same filtered list, so no document is printed
// until every pending one has been tried.
void TSel_NotaFiscalImprimir::ExecuteEletronica(int pModelo, int pXmlTipo)
{
    NaRota(pModelo, [this, pModelo, pXmlTipo] {
        TDtSetTemp *d = DtSet();
        TAbsDataBase *b = Transaction()->AbsDataBase();
        TPortaEmissaoNotaFiscal &p = PortaEmissao();
        // Emission pass: what has no authorised document is sent first; a refused one is said and unticked,
        // which leaves it out of the print pass.
        QList<QPair<qint32, qint32>> lNotas;  // id, company
        // The keys are copied first because the loop below moves the cursor with Locate and
        // unticks rows, which would upset a walk over the filtered list.
        for (; !d->Eof(); d->Next())
            lNotas << qMakePair(d->FieldByName(QStringLiteral("ID"))->AsInteger(),
                                d->FieldByName(QStringLiteral("FK_EMPRESA"))->AsInteger());
        for (const auto &[lId, lEmpresa] : lNotas) {
            const Variant lXml = b->GetLookup(Variant(lId), QStringLiteral("FK_NOTA_FISCAL"), QStringLiteral("NOTA_FISCAL_NFE"),
                                              QStringLiteral("ID"), QStringLiteral("XML_TIPO = %1").arg(pXmlTipo), nullptr, false);
            // An invoice with a stored document of this type needs no emission and waits for the
            // print pass.
            if (!Nulo(lXml))
                continue;
            EmpresaID = lEmpresa;
            bool lEmitida = false;
            try {
                p.Emitir(lId);
                lEmitida = true;
            } catch (const std::exception &e) {
                // A refusal does not end the run: the operator is told, with number 0 if the
                // invoice has none yet, and the next invoice is tried.
                const Variant lNro = b->GetLookup(Variant(lId), QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"),
                                                  QStringLiteral("NRO_NOTA"), QString(), nullptr, false);
                TPortaMensagem::Avisar(QStringLiteral("Não Foi possivel gerar a Nfe de Nro:%1\rErro :%2")
                                           .arg(Nulo(lNro) ? 0 : lNro.AsInteger())
                                           .arg(QString::fromUtf8(e.what())));
                // MarcaDesmarca works on the current row, so the refused invoice must be found
                // first; if it is not, no other row is touched.
                if (d->Locate(QStringLiteral("ID"), Variant(lId)))
                    MarcaDesmarca();
            }
            // The guides of the invoice just issued; a failure ends the run.
            if (lEmitida && !ReImprimir && TPortaGnreNotaFiscal::Instancia().VerificaERoda) {
                try {
                    TPortaGnreNotaFiscal::Instancia().VerificaERoda(lId);
                } catch (...) {
                    // ErroGNRE belongs to the NF-e route alone. Rethrowing skips the print pass
                    // and the remaining routes, though invoices already emitted stay so.
                    if (pModelo == kNFe)
                        ErroGNRE = true;
                    throw;
                }
            }
        }
        // Print pass.
        for (d->First(); !d->Eof(); d->Next())
            ImprimirDocumento(d->FieldByName(QStringLiteral("ID"))->AsInteger());
    });
}

// No emission pass here: each row goes straight to print.
void TSel_NotaFiscalImprimir::ExecuteSat()
{
    NaRota(kSat, [this] {
        TDtSetTemp *d = DtSet();
        for (; !d->Eof(); d->Next())
            ImprimirDocumento(d->FieldByName(QStringLiteral("ID"))->AsInteger());
    });
}

void TSel_NotaFiscalImprimir::ImprimirDocumento(qint32 pNotaId)
{
    // A printer name made only of spaces is trimmed to empty and so opens the viewer too, as a
    // preview does.
    PortaEmissao().Reimprimir(pNotaId, Preview ? QString() : Impressora.trimmed());
}

// Runs a temporary selection holding just this invoice. The keys must be set before Abrir, which
// loads by them, and the ticking must follow it, since NaRota sees ticked rows only. An invoice
// already printed sets ReImprimir, which leaves out the tax guides.
void TSel_NotaFiscalImprimir::ImprimirNota(qint32 pNotaId, qint32 pEmpresaId, int pStatus)
{
    std::unique_ptr<TSel_NotaFiscalImprimir> s(TBase::Create<TSel_NotaFiscalImprimir>(nullptr));
    s->Preview = TOtr_Consulta::GetIniBool(QStringLiteral("NOTA_FISCAL"), QStringLiteral("VISUALIZA"), false);
    if (!s->Preview)
        s->Impressora = TOtr_Consulta::GetIniStr(QStringLiteral("NOTA_FISCAL"), QStringLiteral("IMPRESSORA"), QString());
    s->ID = pNotaId;
    s->EmpresaID = pEmpresaId;
    s->ReImprimir = pStatus == NtSt_Impresso;
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    s->Execute();
}
