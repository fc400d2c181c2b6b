// The cancellation of issued documents at SEFAZ by event, plain (110111) or by substitution
// (110112), and the recovery of a cancellation the authority already holds.
#include "emission/TExp_NotaFiscalEletronica.h"

#include <QDir>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDOZuNFe.h"
#include "TEventoNFe.h"
#include "TNFe.h"
#include "TNFeWebServices.h"
#include "TNFeWebServicesServicos.h"
#include "TNotasFiscais.h"
#include "TPZ_Validacao.h"
#include "TRetConsSitNFe.h"
#include "TRetEventoNFe.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "fiscal/TOtr_NotaFiscalEletronicaGeradorXML.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "fiscal/TPZ_Fiscal.h"
#include "uT_TipoComumException.h"

namespace {

// This is the value MODELO_DOC_FISCAL holds in NOTA_FISCAL, not the printed model number. Cancelar
// compares the column with it, so it must change together with the stored data.
constexpr int kModeloNFe = 24;
constexpr int kModeloNFCe = 33;

// Decides whether Cancelar may store the answer as a cancellation. A 135 passes; a 573 does not
// and takes the consultation path instead.
bool EventoRegistrado(int pCStat)
{
    return pCStat == 128 || pCStat == 135 || pCStat == 136 || pCStat == 155;
}

}  // namespace

// Works through the queued invoices one at a time: it reloads the stored XML, sends the event,
// then stores the authority's answer. With no transaction open, each invoice gets its own, and
// failures are collected and thrown after the loop. Inside a caller's transaction nothing is
// committed here and the first failure is thrown at once.
void TExp_NotaFiscalEletronica::Cancelar(const QString &pCancelamentoJustificativa,
                                         TNFCancelamentoTipo pTipoCancelamento, qint32 pNotaFiscalRefID)
{
    TNotasFiscais &lSet = FDoZuNFE->NotasFiscais();
    lSet.Clear();
    // Local guard: its destructor empties the event list, the documents and the queue on return
    // and on throw alike, so the next use of this driver does not start with leftovers.
    struct TEsvaziar {
        TExp_NotaFiscalEletronica *d;
        ~TEsvaziar()
        {
            d->FDoZuNFE->EventoNFe().Evento.Clear();
            d->FDoZuNFE->NotasFiscais().Clear();
            d->Clear();
        }
    } lEsvaziar{this};
    QString lErros;
    // The loop runs over a copy, so a change to FNotasId while an invoice is being handled cannot
    // disturb the iteration.
    const QList<qint32> lFila = FNotasId;
    for (qint32 lId : lFila) {
        TAbsTransaction *t = Transaction();
        // Inside a caller's transaction (the invoice canceller's) the event is part of it.
        const bool lMinha = !t->InTransaction();
        if (lMinha)
            t->StartTransaction();
        TAbsDataBase *db = t->AbsDataBase();
        try {
            FNotaAtual = lId;
            ConfigurarComponente(GetEmpresaNota(lId));
            lSet.Clear();
            FDoZuNFE->EventoNFe().Evento.Clear();
            TOtr_NotaFiscalNFEXML &x = *FNotaFiscalNFEXMLOtr;
            x.LimparVariaveis();
            x.NotaFiscalId = lId;
            // Substitution needs the invoice that replaces this one, and 0 means none was given.
            // The check comes before the XML is loaded or a number is drawn.
            if (pTipoCancelamento == NFCancTp_Substituicao && pNotaFiscalRefID == 0)
                throw TExceptionValidacao(
                    S("É necessário inserir a nota substituita para o cancelamento por substituição!"));
            const std::vector<Variant> lNota = db->GetLookup(
                Variant(lId), S("ID"), S("NOTA_FISCAL"), {S("MODELO_DOC_FISCAL"), S("NFE_FORMA_EMISSAO")}, QString(), t, false);
            if (Vazio(lNota.at(0)))
                throw TExceptionValidacao(S("Não foi possivel identificar o Modelo de Doc Fiscal da Nota Fiscal!"));
            const int lModelo = lNota.at(0).AsInteger();
            FNotaFiscalModelo = TNotaFiscalModelo(lModelo);
            int lTipoXml = 0;
            // The type under which the cancellation is stored starts as the NF-e one, and the
            // NFC-e branch replaces it. lTipoXml, in contrast, selects the issued XML to load.
            TNFEXmlTipo lTipoCancelado = NfeXmlTp_EmissaoPropriaCancelada;
            if (lModelo == kModeloNFe) {
                GetCfgDOZu()->SetTipo(FDoZuNFE.get(), moNFe);
                lTipoXml = NfeXmlTp_EmissaoPropriaNormal;
            } else if (lModelo == kModeloNFCe) {
                GetCfgDOZu()->SetTipo(FDoZuNFE.get(), moNFCe);
                lTipoXml = NfeXmlTp_CFEEmissaoPropria;
                lTipoCancelado = NfeXmlTp_CFEEmissaoPropriaCancelada;
            } else {
                throw TExceptionValidacao(S("Modelo inválido para esta operação!"));
            }
            if (!x.DBToFile(QString(), lTipoXml) || !lSet.LoadFromFile(x.XMLFile))
                throw TExceptionValidacao(S("XML da Nota Fiscal não Encontrado !"));
            // The trimmed length is measured because the trimmed text is what goes into xJust: 14
            // letters followed by three spaces are refused, 15 letters pass.
            if (lModelo == kModeloNFCe && pCancelamentoJustificativa.trimmed().length() < 15)
                throw TExceptionValidacao(S("Justificativa inválida! Insira ao menos 15 caracteres."));
            // A null form of issue counts as 0, so it passes the range test below instead of being
            // refused as unknown.
            const int lForma = Vazio(lNota.at(1)) ? 0 : lNota.at(1).AsInteger();
            TConfiguracoesNFe &c = FDoZuNFE->Configuracoes();
            if (lForma == NFEFrmEms_DPEC)
                throw TExceptionRecursoNaoDisponivel(S("Modo DPEC não compativel com o sistema!"));
            if (lForma > NFEFrmEms_NFCEOffLine || lForma < 0)
                throw TExceptionRecursoNaoDisponivel(
                    S("Forma de Emissão Desconhecido ou não compativel com o sistema!"));
            // The event goes to the authority that matches the form of issue. Forms without a
            // contingency authority of their own, such as the printed-form and off-line ones, use
            // the normal service.
            c.Geral().SetFormaEmissao(lForma == NFEFrmEms_SCAN     ? teSCAN
                                      : lForma == NFEFrmEms_SVC_AN ? teSVCAN
                                      : lForma == NFEFrmEms_SVC_RS ? teSVCRS
                                                                   : teNormal);
            // One generated number serves twice: as the batch number of the event and as the row
            // number handed to FileToDB.
            const qint32 lLote = db->GetAutoIncrementNbr(S("GEN_NOTA_FISCAL_NFE"));

            NotaFiscal &n = lSet.Items(0);
            TInfEvento &e = FDoZuNFE->EventoNFe().Evento.New().InfEvento;
            e.dhEvento = db->GetDateTime();
            e.detEvento.xJust = pCancelamentoJustificativa.trimmed();
            // The substitution event carries the authority, application version and protocol of
            // the original, taken from its loaded XML, plus the access key of the replacing
            // invoice.
            if (pTipoCancelamento == NFCancTp_Substituicao) {
                e.tpEvento = teCancSubst;
                e.detEvento.cOrgaoAutor = n.NFe().Ide.cUF;
                e.detEvento.verAplic = n.NFe().procNFe.verAplic;
                e.detEvento.nProt = n.NFe().procNFe.nProt;
                // The key belongs to the other invoice, pNotaFiscalRefID, and is looked up without
                // passing this invoice's transaction.
                const Variant lChaveRef = TBaseDadosPadrao::BD()->GetLookup(
                    Variant(pNotaFiscalRefID), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NFE"), S("CHAVE_ACESSO"), QString(),
                    nullptr, false);
                e.detEvento.chNFeRef = Vazio(lChaveRef) ? QString() : lChaveRef.AsString();
            } else {
                e.tpEvento = teCancelamento;
                e.SetcOrgao(n.NFe().Ide.cUF);
            }
            FDoZuNFE->EnviarEvento(lLote);
            const TNFeEnvEvento &ws = FDoZuNFE->WebServices().EnvEvento();
            const TRetEventoNFe &r = ws.EventoRetorno();
            // The answer for the event itself outranks the one for the batch, since a batch can be
            // processed while its event is refused. With no event answer, the batch status and
            // reason are used.
            const TRetInfEvento *lRet = r.retEvento.Count() > 0 ? &r.retEvento[0].RetInfEvento : nullptr;
            const int lStatus = lRet ? lRet->cStat : ws.cStat();
            const QString lMotivo = lRet ? lRet->xMotivo : ws.xMotivo();
            // A registered status is not enough: without the event's own answer there is no key or
            // protocol to store. A bare batch status of 128 therefore ends in the error below.
            if (EventoRegistrado(lStatus) && lRet) {
                const TInfEventoCollectionItem &lEnviado = FDoZuNFE->EventoNFe().Evento[0];
                x.LimparVariaveis();
                x.NotaFiscalId = lId;
                x.ChaveDeAcesso = lRet->chNFe;
                x.Protocolo = lRet->nProt;
                x.DataRecebimento = lRet->dhRegEvento;
                // The XML kept with the sent event is preferred; the XML of the answer is the
                // fallback when that one is empty.
                x.XMLText = !lEnviado.RetInfEvento.XML.isEmpty() ? lEnviado.RetInfEvento.XML : lRet->XML;
                x.DadosAddContingencia.clear();
                x.XMLTipo = lTipoCancelado;
                x.Ambiente = AmbienteArmazenado();
                // A separate variable is passed, so whatever the call does to its argument leaves
                // lLote as it was.
                qint32 lRow = lLote;
                x.FileToDB(lRow);
            } else if (lStatus != 573 && lStatus != 580) {
                // Statuses other than 573 and 580 are final failures. Those two go on to a
                // consultation, because the authority may already hold the cancellation, for
                // example after an earlier run that sent it and then failed to store it.
                throw TExceptionValidacao(S("Erro ao enviar o Cancelamento: ") + QString::number(lStatus) + S(" - ") +
                                          lMotivo);
            } else {
                if (OnProgress)
                    OnProgress(nullptr, S("Sefaz - Consultado Cancelamento já Existente"), 0, 0, ProgressOp_Atualizar);
                FDoZuNFE->EventoNFe().Evento.Clear();
                // From here on the events come from the authority's record of this document, not
                // from the answer to the event just sent.
                FDoZuNFE->Consultar(n.NumID(), true);
                TRetEventoNFeCollection &lEventos = FDoZuNFE->WebServices().Consulta().procEventoNFe();
                if (lEventos.Count() == 0)
                    throw TExceptionValidacao(
                        S("Erro ao enviar o Cancelamento: Nota não encontrado na consulta de Nfe!"));
                QString lPasta = c.Arquivos().PathSalvar();
                // The separator is added just where it is missing: "C:/Notas" becomes
                // "C:/Notas/Temp/", and "C:/Notas/" gives the same folder.
                if (!lPasta.endsWith(u'/') && !lPasta.endsWith(u'\\'))
                    lPasta += u'/';
                lPasta += S("Temp/");
                QDir().mkpath(lPasta);
                bool lAchou = false;
                for (int i = 0; i < lEventos.Count(); ++i) {
                    // A document can carry events of other kinds, so those that are neither form
                    // of cancellation are skipped.
                    const TRetEventoNFe &ev = lEventos[i].RetEventoNFe;
                    if (ev.InfEvento.tpEvento != teCancelamento && ev.InfEvento.tpEvento != teCancSubst)
                        continue;
                    // The registration part may be absent. The key then comes from the event
                    // itself, the protocol stays empty and the reception date is zero.
                    const TRetInfEvento *ri = ev.retEvento.Count() > 0 ? &ev.retEvento[0].RetInfEvento : nullptr;
                    x.LimparVariaveis();
                    x.NotaFiscalId = lId;
                    x.XMLFile = TOtr_NotaFiscalEletronicaGeradorXML::XMLEvento(lPasta, ev);
                    x.ChaveDeAcesso = ri ? ri->chNFe : ev.InfEvento.chNFe;
                    x.Protocolo = ri ? ri->nProt : QString();
                    x.DataRecebimento = ri ? ri->dhRegEvento : TDateTime(0);
                    x.XMLTipo = lTipoCancelado;
                    x.Ambiente = AmbienteArmazenado();
                    qint32 lRow = lLote;
                    x.FileToDB(lRow);
                    TAbsQuery u(t);
                    u.SQL().SetText(S("update NOTA_FISCAL set CANCELAMENTO_JUSTIFICATIVA = :Justificativa where ID = :NotaId"));
                    // The justification written to the invoice is the one registered with the
                    // authority, which may differ from the text given in this call.
                    u.ParamByName(S("Justificativa")).SetAsString(ev.InfEvento.detEvento.xJust);
                    u.ParamByName(S("NotaId")).SetAsInteger(lId);
                    u.ExecSQL();
                    lAchou = true;
                }
                if (!lAchou)
                    throw TExceptionValidacao(S("Erro ao enviar o Cancelamento: Nota ja cancelada, mais evento de "
                                                "cancelamento não encontrado na consulta de Nfe!"));
            }
            // Committing per invoice means a later failure in the queue cannot undo a cancellation
            // already stored.
            if (lMinha)
                t->Commit();
        } catch (const std::exception &ex) {
            // A caller's transaction is left for the caller to roll back; just one started here is
            // undone.
            if (lMinha && t->InTransaction())
                t->Rollback();
            // The message shows the invoice number, not the ID. It is looked up outside the
            // transaction, which may just have been rolled back.
            const Variant lNro = db->GetLookup(Variant(lId), S("ID"), S("NOTA_FISCAL"), S("NRO_NOTA"), QString(), nullptr, false);
            lErros += S("\rErro ao tentar cancelar Nota Nro:") + QString::number(Vazio(lNro) ? 0 : lNro.AsInteger()) +
                      S("\r") + QString::fromUtf8(ex.what()) + S("\r-----------------------------------------------------");
            // Inside the caller's transaction its work cannot go on past a failure.
            if (!lMinha) {
                FDoZuNFE->EventoNFe().Evento.Clear();
                lSet.Clear();
                throw TExceptionValidacao(lErros);
            }
        }
        FDoZuNFE->EventoNFe().Evento.Clear();
        lSet.Clear();
    }
    if (!lErros.trimmed().isEmpty())
        throw TExceptionValidacao(lErros);
}

// Runs Cancelar for the canceller's one invoice. When the canceller's transaction is already open,
// the stored event commits or rolls back with the rest of its work, and a failure reaches it as an
// exception.
void TExp_NotaFiscalEletronica::CancelarDaCanceladora(TOtr_NotaFiscalCancelar &pCanceladora)
{
    // Owned by the canceller: the driver works in its transaction.
    std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(&pCanceladora));
    d->OnProgress = pCanceladora.OnProgress;
    d->NotaAdd(pCanceladora.NotaFiscalID());
    d->Cancelar(pCanceladora.Justificativa(), pCanceladora.CancelamentoTipo(), pCanceladora.NotaFiscalRefID());
}
