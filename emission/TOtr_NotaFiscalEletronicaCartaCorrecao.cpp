/*
 * Sends a correction letter to SEFAZ as an event and records the outcome. Execute sets up the
 * component, reads the letter with LerCarta, sends the event and, by the status returned, stores
 * the event's XML through FNfeToDB and gives the letter status 1. When SEFAZ answers that it
 * already has the event, the registered one is fetched and stored instead. The reads and updates
 * share one transaction, and the e-mail and print hooks run after that work is done.
 */
#include "emission/TOtr_NotaFiscalEletronicaCartaCorrecao.h"

#include <QCoreApplication>
#include <QDir>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TEventoNFe.h"
#include "TNFeWebServices.h"
#include "TNFeWebServicesServicos.h"
#include "TNotasFiscais.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "TRetEventoNFe.h"
#include "emission/TDMRel_NotaFiscalCorrecao.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "fiscal/TOtr_NotaFiscalEletronicaGeradorXML.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "uT_TipoComumException.h"

namespace {

constexpr int kModeloNFe = NFMod_Nota_Fiscal_Eletronica;

QString MensagemModelo()
{
    return S("Modelo de Documento Fiscal Incompativel com a operação!");
}

// What the letter's query gives.
struct TCarta {
    qint32 Nota = 0;
    int Orgao = 0;
    TDateTime DataHora = 0;
    int Sequencia = 0;
    QString Evento;
    QString Correcao;
    QString Chave;
    QString Cnpj;
    int Modelo = 0;
};

TCarta LerCarta(TAbsTransaction *t, qint32 pId)
{
    TAbsQuery q(t);
    // The join on XML_TIPO 0 brings the access key of the invoice itself. An invoice without such
    // a row yields nothing and ends in the same error as an unknown letter.
    q.SQL().SetText(S("Select  CCe.* , nfe.chave_acesso, emp.CNPJ_CPF , nf.MODELO_DOC_FISCAL from "
                      "NOTA_FISCAL_CORRECAO CCe inner join nota_fiscal nf on (nf.id = CCe.fk_nota_fiscal) "
                      "inner join cadastro emp on (emp.id = nf.fk_empresa) inner join nota_fiscal_nfe nfe on "
                      "(nfe.fk_nota_fiscal = nf.id) and (nfe.XML_TIPO = 0) Where CCe.ID = :ID"));
    q.ParamByName(S("ID")).SetAsInteger(pId);
    q.Open();
    if (q.Eof())
        throw TExceptionValidacao(S("Erro na consulta, Correção não encontrada!"));
    TCarta c;
    c.Nota = q.FieldByName(S("FK_NOTA_FISCAL")).AsInteger();
    c.Orgao = q.FieldByName(S("ORGAO")).AsInteger();
    c.DataHora = q.FieldByName(S("DATA_HORA")).AsDateTime();
    c.Sequencia = q.FieldByName(S("NUMERO_SEQUENCIAL")).AsInteger();
    c.Evento = q.FieldByName(S("EVENTO_COD")).AsString().trimmed();
    c.Correcao = q.FieldByName(S("CORRECAO")).AsString();
    // Trimmed because Execute later compares it exactly with the key of the events fetched from
    // SEFAZ.
    c.Chave = q.FieldByName(S("CHAVE_ACESSO")).AsString().trimmed();
    c.Cnpj = q.FieldByName(S("CNPJ_CPF")).AsString();
    c.Modelo = q.FieldByName(S("MODELO_DOC_FISCAL")).AsInteger();
    q.Close();
    return c;
}

}  // namespace

TOtr_NotaFiscalEletronicaCartaCorrecao::TOtr_NotaFiscalEletronicaCartaCorrecao(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FDoZuNFE(TDOZuDFe::Create<TDOZuNFe>())
{
    FNfeToDB = TBase::Create<TOtr_NotaFiscalNFEXML>(this);
    FDoZuNFE->OnStatusChange = [this] { StatusChange(); };
}

TOtr_NotaFiscalEletronicaCartaCorrecao::~TOtr_NotaFiscalEletronicaCartaCorrecao() = default;

TOtr_NotaFiscalEletronicaCartaCorrecao::TEnviarEmail &TOtr_NotaFiscalEletronicaCartaCorrecao::EnviarEmail()
{
    // Empty until something is assigned, so no mail goes out by default; the one function serves
    // all instances.
    static TEnviarEmail e;
    return e;
}

TOtr_NotaFiscalEletronicaCartaCorrecao::TVisualizar &TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar()
{
    // Prints the letter's report by default. Assigning an empty function switches the step off, as
    // Execute tests it before the call.
    static TVisualizar v = [](qint32 pId) {
        std::unique_ptr<TDMRel_NotaFiscalCorrecao> r(TBase::Create<TDMRel_NotaFiscalCorrecao>(nullptr));
        r->SetNotaFiscalCorrecaoID(pId);
        r->Gerar();
    };
    return v;
}

void TOtr_NotaFiscalEletronicaCartaCorrecao::StatusChange()
{
    if (OnProgress)
        OnProgress(nullptr, S("Enviando Carta de Correção"), 0, 0, ProgressOp_Atualizar);
    // Lets pending Qt events run while the letter is being sent, so other handlers may run in the
    // middle of Execute.
    QCoreApplication::processEvents();
}

void TOtr_NotaFiscalEletronicaCartaCorrecao::Execute(qint32 pEmpresaID, qint32 pNotaCorrecaoID, TNotaFiscalModelo pModelo)
{
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *lCfg = TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::Instancia();
    qint32 lEmpresa = pEmpresaID;
    lCfg->SetCfg(FDoZuNFE.get(), lEmpresa);
    // The model is checked twice: the caller's here, before a transaction is opened, and the
    // invoice's own once the letter is read.
    if (pModelo != kModeloNFe)
        throw TExceptionValidacao(MensagemModelo());
    TAbsTransaction *t = Transaction();
    TAbsDataBase *db = t->AbsDataBase();
    const bool lMinha = !t->InTransaction();
    if (lMinha)
        t->StartTransaction();
    TEventoNFe &lLote = FDoZuNFE->EventoNFe();
    try {
        const TCarta c = LerCarta(t, pNotaCorrecaoID);
        if (c.Modelo != kModeloNFe)
            throw TExceptionValidacao(MensagemModelo());
        lCfg->SetTipo(FDoZuNFE.get(), moNFe);
        // One number serves twice: as the lot id of the event sent and, on success, as the value
        // handed to FileToDB with the XML. That is why it comes from the generator of
        // NOTA_FISCAL_NFE.
        const qint32 lLoteId = db->GetAutoIncrementNbr(S("GEN_NOTA_FISCAL_NFE"));
        // A production event on a test database is refused before it is sent.
        TNFEParImpIndentAmbiente lAmbiente = ParImpAmb_Homologacao;
        if (FDoZuNFE->Configuracoes().WebServices().Ambiente() == taProducao) {
            if (TPZ_Validacao::HomologacaoOnly())
                throw TExceptionValidacao(S(TOtr_DfeSetCfgDOZu::kProducaoNaBaseDeTeste));
            lAmbiente = ParImpAmb_Producao;
        }

        lLote.Evento.Clear();
        TInfEvento &e = lLote.Evento.New().InfEvento;
        e.SetcOrgao(c.Orgao);
        e.CNPJ = TPZ_String::GetNumbersAndLetters(c.Cnpj);
        e.chNFe = c.Chave;
        e.dhEvento = c.DataHora;
        e.tpEvento = teCCe;
        e.nSeqEvento = c.Sequencia;
        e.detEvento.descEvento = S("Carta de Correcao");
        // SEFAZ accepts only its schema's wording of the conditions of use, blank for blank.
        e.detEvento.SetxCondUso(kCondicaoUsoCCe);
        e.detEvento.xCorrecao = c.Correcao;
        if (!FDoZuNFE->EnviarEvento(lLoteId))
            throw TExceptionErroInterno(S("Erro não definido, ao Emitir Carta de Correção !"));
        const TNFeEnvEvento &ws = FDoZuNFE->WebServices().EnvEvento();
        const TRetEventoNFe &r = ws.EventoRetorno();
        // The event's own answer comes before the lot's: status and reason are taken from the lot
        // only when no event came back. Both are copied, so they still hold for the error message
        // after Consultar has made its own request.
        const TRetInfEvento *lRet = r.retEvento.Count() > 0 ? &r.retEvento[0].RetInfEvento : nullptr;
        const int lStatus = lRet ? lRet->cStat : ws.cStat();
        const QString lMotivo = lRet ? lRet->xMotivo : ws.xMotivo();
        TOtr_NotaFiscalNFEXML &x = *FNfeToDB;
        // Both success paths fill the same fields here. LimparVariaveis has to run first, and
        // XMLText or XMLFile is set separately because the source of the XML differs.
        const auto lPreencher = [&](const QString &pProtocolo, TDateTime pRecebimento) {
            x.NotaFiscalId = c.Nota;
            x.NotaFiscalCorrecaoID = pNotaCorrecaoID;
            x.ChaveDeAcesso = c.Chave;
            x.Protocolo = pProtocolo;
            x.DataRecebimento = pRecebimento;
            x.NFEStatus = NFeSt_Aprovado;
            x.Ambiente = lAmbiente;
            x.XMLTipo = NfeXmlTp_EmissaoPropriaCartaCorrecao;
            x.DadosAddContingencia.clear();
        };
        // Success needs an event answer as well as the status. If the lot comes back with 128 and
        // no event, lRet is null and the last branch raises "Erro ao enviar a CCe: 128 - " with
        // the lot's reason.
        if (lRet && (lStatus == 128 || lStatus == 135 || lStatus == 136)) {
            const TInfEventoCollectionItem &lEnviado = lLote.Evento[0];
            x.LimparVariaveis();
            lPreencher(lRet->nProt, lRet->dhRegEvento);
            x.XMLText = !lEnviado.RetInfEvento.XML.isEmpty() ? lEnviado.RetInfEvento.XML : lRet->XML;
            qint32 lRow = lLoteId;
            x.FileToDB(lRow);
            TAbsQuery u(t);
            u.SQL().SetText(S("update nota_fiscal_correcao set status = 1 where id = :ID"));
            u.ParamByName(S("ID")).SetAsInteger(pNotaCorrecaoID);
            u.ExecSQL();
        } else if (lStatus == 573) {
            TAbsQuery n(t);
            n.SQL().SetText(S("select count(*) from NOTA_FISCAL_CORRECAO where FK_NOTA_FISCAL = :NOTA and "
                              "(NUMERO_SEQUENCIAL = :SEQ) and (EVENTO_COD = :COD)"));
            n.ParamByName(S("NOTA")).SetAsInteger(c.Nota);
            n.ParamByName(S("SEQ")).SetAsInteger(c.Sequencia);
            n.ParamByName(S("COD")).SetAsString(c.Evento);
            n.Open();
            // This letter counts itself, so 1 means no other has its sequence and event code. With
            // 2, the event SEFAZ holds may belong to the other letter, so it isn't adopted for
            // this one. A count of 0 is treated as 1.
            const int lIguais = std::max(1, n.Field(0).AsInteger());
            n.Close();
            if (lIguais > 1)
                throw TExceptionValidacao(S("Erro ao enviar a CCe, ja existe na Base de Dados uma carta de correção "
                                            "pra essa Nota com a mesma sequencia !"));
            FDoZuNFE->NotasFiscais().Clear();
            lLote.Evento.Clear();
            FDoZuNFE->Consultar(c.Chave, true);
            const TRetEventoNFeCollection &lEventos = FDoZuNFE->WebServices().Consulta().procEventoNFe();
            bool lAchou = false;
            for (int i = 0; i < lEventos.Count() && !lAchou; ++i) {
                const TRetEventoNFe &ev = lEventos[i].RetEventoNFe;
                // Organ, type, sequence and key must all agree: if SEFAZ returns letters 1 and 2
                // and this one is 2, event 1 is passed over. The first match ends the loop.
                if (ev.InfEvento.cOrgao() != c.Orgao || ev.InfEvento.tpEvento != teCCe
                    || ev.InfEvento.nSeqEvento != c.Sequencia || ev.InfEvento.chNFe != c.Chave)
                    continue;
                QString lPasta = FDoZuNFE->Configuracoes().Arquivos().PathSalvar();
                if (!lPasta.endsWith(u'/') && !lPasta.endsWith(u'\\'))
                    lPasta += u'/';
                lPasta += S("Temp/");
                QDir().mkpath(lPasta);
                const TRetInfEvento *ri = ev.retEvento.Count() > 0 ? &ev.retEvento[0].RetInfEvento : nullptr;
                x.LimparVariaveis();
                x.XMLFile = TOtr_NotaFiscalEletronicaGeradorXML::XMLEvento(lPasta, ev);
                // A registered event that carries no answer part is still stored, with a blank
                // protocol and a reception time of 0.
                lPreencher(ri ? ri->nProt : QString(), ri ? ri->dhRegEvento : TDateTime(0));
                qint32 lRow = lLoteId;
                x.FileToDB(lRow);
                TAbsQuery u(t);
                u.SQL().SetText(S("update nota_fiscal_correcao set correcao = :CORRECAO, status = 1 where id = :ID"));
                // The letter takes the text SEFAZ has registered, which may differ from the one
                // typed here, without its apostrophes: "caixa d'água" is stored as "caixa dágua".
                u.ParamByName(S("CORRECAO")).SetAsString(QString(ev.InfEvento.detEvento.xCorrecao).remove(u'\''));
                u.ParamByName(S("ID")).SetAsInteger(pNotaCorrecaoID);
                u.ExecSQL();
                lAchou = true;
            }
            // SEFAZ reported the event as existing but its query returned no match, so the status
            // and reason of the send are raised.
            if (!lAchou)
                throw TExceptionValidacao(S("Erro ao enviar a CCe: ") + QString::number(lStatus) + S(" - ") + lMotivo);
        } else {
            throw TExceptionValidacao(S("Erro ao enviar a CCe: ") + QString::number(lStatus) + S(" - ") + lMotivo);
        }
        if (lMinha)
            t->Commit();
    } catch (...) {
        lLote.Evento.Clear();
        if (lMinha && t->InTransaction())
            t->Rollback();
        throw;
    }
    lLote.Evento.Clear();
    // The letter is recorded by now, so a std::exception from the mail becomes a warning instead
    // of making the whole call look failed.
    if (EnviarEmail()) {
        try {
            EnviarEmail()(pNotaCorrecaoID);
        } catch (const std::exception &ex) {
            TPortaMensagem::Avisar(S("O Servidor de e-mail, retornou o seguinte erro:") + QString::fromUtf8(ex.what()));
        }
    }
    // Outside the try above, so an error in the print reaches the caller even though the letter
    // has been accepted and recorded.
    if (Visualizar())
        Visualizar()(pNotaCorrecaoID);
}
