/*
 * Sends a batch of NF-e events, such as corrections, cancellations and recipient statements, and
 * gives each event its own answer. DefinirURL picks authority and layout from the first event;
 * DefinirDadosMsg writes the batch, signs event by event and has ValidarMensagem check the result
 * before anything is sent. TratarResposta pairs answers with events and, for the registered ones,
 * joins the signed event and its answer into one procEventoNFe. The signed fragments wait in
 * FEventosAssinados between sending and answer and are found by index, so the batch must keep its
 * order and size in between.
 */
#include "TNFeWebServicesServicos.h"

#include "DOZuChaveAcesso.h"
#include "EDOZuNFeException.h"
#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"
#include "TEventoNFe.h"
#include "TNotasFiscais.h"
#include "dznConversao.h"

using namespace NFeWS;

namespace {

// The schema that checks each event type's detail; a type without a row has none.
struct TSchemaDoEvento {
    TDOZuTipoEvento Tipo;
    TSchemaNFe Schema;
};
// A new event type needs a row here: without one SchemaDoEvento returns schErro and
// ValidarMensagem refuses the batch.
constexpr TSchemaDoEvento kSchemasEvento[] = {
    {teCCe, schEnvCCe},
    {teCancelamento, schcancNFe},
    {teManifDestConfirmacao, schManifDestConfirmacao},
    {teManifDestCiencia, schManifDestCiencia},
    {teManifDestDesconhecimento, schManifDestDesconhecimento},
    {teManifDestOperNaoRealizada, schManifDestOperNaoRealizada},
    {teEPECNFe, schEnvEPEC},
    {tePedProrrog1, schPedProrrog1},
    {tePedProrrog2, schPedProrrog2},
    {teCanPedProrrog1, schCanPedProrrog1},
    {teCanPedProrrog2, schCanPedProrrog2},
    {teCancSubst, schCancSubst},
    {teComprEntregaNFe, schCompEntrega},
    {teCancComprEntregaNFe, schCancCompEntrega},
    {teAtorInteressadoNFe, schAtorInteressadoNFe},
    {teInsucessoEntregaNFe, schInsucessoEntregaNFe},
    {teCancInsucessoEntregaNFe, schCancInsucessoEntregaNFe},
    {teConcFinanceira, schConcFinanceira},
    {teCancConcFinanceira, schCancConcFinanceira},
    {teCancGenerico, schCancGenerico},
    {tePagIntegLibCredPresAdq, schPagIntegLibCredPresAdq},
    {teImporALCZFM, schImporALCZFM},
    {tePerecPerdaRouboFurtoTranspContratFornec, schPerecPerdaRouboFurtoTranspContratFornec},
    {teFornecNaoRealizPagAntec, schFornecNaoRealizPagAntec},
    {teSolicApropCredPres, schSolicApropCredPres},
    {teDestItemConsPessoal, schDestItemConsPessoal},
    {tePerecPerdaRouboFurtoTranspContratAqu, schPerecPerdaRouboFurtoTranspContratAqu},
    {teAceiteDebitoApuracaoNotaCredito, schAceiteDebitoApuracaoNotaCredito},
    {teImobilizacaoItem, schImobilizacaoItem},
    {teSolicApropCredCombustivel, schSolicApropCredCombustivel},
    {teSolicApropCredBensServicos, schSolicApropCredBensServicos},
    {teManifPedTransfCredIBSSucessao, schManifPedTransfCredIBSSucessao},
    {teManifPedTransfCredCBSSucessao, schManifPedTransfCredCBSSucessao},
    {teAtualizacaoDataPrevisaoEntrega, schAtualizacaoDataPrevisaoEntrega},
};

// Scans the table in order and returns the first match; schErro serves as the mark for no schema,
// not as a schema to load.
TSchemaNFe SchemaDoEvento(TDOZuTipoEvento ATipo)
{
    for (const auto &s : kSchemasEvento)
        if (s.Tipo == ATipo)
            return s.Schema;
    return schErro;
}

bool Um(TDOZuTipoEvento ATipo, std::initializer_list<TDOZuTipoEvento> ALista)
{
    for (TDOZuTipoEvento t : ALista)
        if (t == ATipo)
            return true;
    return false;
}

// Events kept by the document's own state (or its contingency authority).
bool EventoDaUF(TDOZuTipoEvento ATipo)
{
    return Um(ATipo, {teCCe, teCancelamento, tePedProrrog1, tePedProrrog2, teCanPedProrrog1, teCanPedProrrog2,
                      teCancSubst});
}

// Events for the SVRS authority. None of them is also in EventoDaUF, so DefinirURL first marks
// them for AN and then overrides that choice with this list.
bool EventoSVRS(TDOZuTipoEvento ATipo)
{
    return Um(ATipo, {teInsucessoEntregaNFe, teCancInsucessoEntregaNFe, teCancGenerico, tePagIntegLibCredPresAdq,
                      teImporALCZFM, tePerecPerdaRouboFurtoTranspContratFornec, teFornecNaoRealizPagAntec,
                      teSolicApropCredPres, teDestItemConsPessoal, tePerecPerdaRouboFurtoTranspContratAqu,
                      teAceiteDebitoApuracaoNotaCredito, teImobilizacaoItem, teSolicApropCredCombustivel,
                      teSolicApropCredBensServicos, teManifPedTransfCredIBSSucessao,
                      teManifPedTransfCredCBSSucessao, teAtualizacaoDataPrevisaoEntrega});
}

// A signed fragment is checked against the document it goes into: its element must carry
// the layout's namespace itself, or the digest would not survive the move.
QByteArray ComNamespace(QByteArray AEvento)
{
    // Only the opening tag is searched, since a namespace on a child such as a signature says
    // nothing about the event element. The attribute goes in at offset 7, right after the element
    // name, ahead of attributes like versao.
    const qsizetype fimTag = AEvento.indexOf('>');
    if (fimTag > 0 && !AEvento.left(fimTag).contains("xmlns="))
        AEvento.insert(int(QByteArray("<evento").size()), " xmlns=\"" + kNameSpaceNFe.toUtf8() + "\"");
    return AEvento;
}

} // namespace

TNFeEnvEvento::TNFeEnvEvento(TDOZuNFe *AOwner, TEventoNFe &AEvento)
    : TNFeWebService(AOwner), FEvento(AEvento), FEventoRetorno(std::make_unique<TRetEventoNFe>())
{
    TNFeEnvEvento::Clear();
}

TNFeEnvEvento::~TNFeEnvEvento() = default;

void TNFeEnvEvento::Clear()
{
    // FEventosAssinados has to be emptied because DefinirDadosMsg only appends to it; leftovers
    // would shift the indexes TratarResposta relies on. The events in FEvento and the batch number
    // are not reset here.
    TNFeWebService::Clear();
    FPStatus = stNFeEvento;
    FPLayout = LayNFeEvento;
    FPArqEnv = QStringLiteral("ped-eve");
    FPArqResp = QStringLiteral("eve");
    FcStat = 0;
    FxMotivo.clear();
    FCNPJ.clear();
    FRespondido = false;
    FEventosAssinados.clear();
    if (FPConfiguracoes)
        FTpAmb = FPConfiguracoes->WebServices().Ambiente();
    FEventoRetorno = std::make_unique<TRetEventoNFe>();
}

void TNFeEnvEvento::DefinirServicoEAction()
{
    const QString p = GerarPrefixoServico();
    // Version 4.00 has a service name and action of its own; in the earlier versions the service
    // name doubles as the SOAP action.
    if (FPConfiguracoesNFe->Geral().VersaoDF() == ve400) {
        ServicoEAction400(QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("nfeRecepcaoEvento"));
    } else {
        FPServico = p + QStringLiteral("RecepcaoEvento");
        FPSoapAction = FPServico;
    }
}

// Routed by the first event: its type picks the authority, its key the model and state.
void TNFeEnvEvento::DefinirURL()
{
    // Items(0) below needs at least one event, so an empty batch stops here.
    if (FEvento.Evento.Count() == 0)
        throw EDOZuNFeException(QStringLiteral("Nenhum Evento adicionado ao Lote"));
    const TGeralConfNFe &g = FPConfiguracoesNFe->Geral();
    // Set again on each call, because an earlier batch may have left the AN or the EPEC layout in
    // the field.
    FPLayout = LayNFeEvento;

    const TInfEvento &primeiro = FEvento.Evento.Items(0).InfEvento;
    FCNPJ = primeiro.CNPJ;
    // The first event's environment becomes that of the whole batch: DefinirDadosMsg writes it
    // over the value of each event.
    FTpAmb = primeiro.tpAmb;
    FIE = primeiro.detEvento.IE;
    const TdznModeloDF modelo = ModeloDaChave(primeiro.chNFe, g.ModeloDF());
    // The state comes from the code at the start of the access key, not from the configured state:
    // a key starting with 35 gives SP.
    const QString ufDaChave = CodigoIBGEParaSiglaUF(ChaveAcessoCodigoUF(DigitosDaChave(primeiro.chNFe)));

    QString autoridade = AutoridadeDaEmissao(g.FormaEmissao(), ufDaChave);

    const TDOZuTipoEvento tipo = primeiro.tpEvento;
    // EPEC for NFC-e in São Paulo (code 35) has its own layout and keeps the authority found
    // above. EPEC in other cases falls to the branch below and goes to AN.
    if (tipo == teEPECNFe && FPConfiguracoes->WebServices().UFCodigo() == 35 && g.ModeloDF() == moNFCe)
        FPLayout = LayNFCeEPEC;
    else {
        // A correction letter keeps the state's authority. A recipient confirmation becomes AN
        // with the AN layout. A generic cancellation becomes AN first, then SVRS with the ordinary
        // layout, so the order of these two tests matters.
        if (!EventoDaUF(tipo)) {
            FPLayout = LayNFeEventoAN;
            autoridade = QStringLiteral("AN");
        }
        if (EventoSVRS(tipo)) {
            FPLayout = LayNFeEvento;
            autoridade = QStringLiteral("SVRS");
        } else if (tipo == teConcFinanceira || tipo == teCancConcFinanceira) {
            // Financial reconciliation events go to SVRS for NF-e and to the state of the key for
            // the other model.
            FPLayout = LayNFeEvento;
            autoridade = g.ModeloDF() == moNFe ? QStringLiteral("SVRS") : ufDaChave;
        }
    }

    LerEndereco(ModeloDFToPrefixo(modelo), autoridade, FTpAmb, FPLayout, VersaoDFToDbl(g.VersaoDF()));
}

void TNFeEnvEvento::DefinirDadosMsg()
{
    // Works on a copy, so the environment override does not touch the caller's events; only the
    // ids are carried back at the end.
    TEventoNFe lote;
    lote.idLote = FidLote;
    for (const TInfEventoCollectionItem &item : FEvento.Evento) {
        TInfEvento &e = lote.Evento.New().InfEvento;
        e = item.InfEvento;
        e.tpAmb = FTpAmb;
    }
    lote.Versao = FPVersaoServico;
    CopiarOpcoesWriter(*lote.Opcoes());
    lote.GerarXml();

    const QByteArray envio = SemDeclaracao(lote.XmlEnvio.toUtf8());
    // All that stands before the first event is kept as the head of the envelope. The search text
    // ends in a space so that it cannot match a longer element name.
    const qsizetype inicio = envio.indexOf("<evento ");
    if (inicio < 0)
        throw EDOZuNFeException(QStringLiteral("Falha na validação da Mensagem do Evento: ")
                                + QStringLiteral("Nenhum Evento adicionado ao Lote"));
    const QByteArray cabeca = envio.left(inicio);
    const QList<QByteArray> eventos = Elementos(envio, "evento");

    // Each event signed alone. A declaration that signing may add is dropped: nothing in
    // a SOAP body may carry one.
    QByteArray assinados;
    for (const QByteArray &evento : eventos) {
        // AssinarXML leaves its result in FPDadosMsg, which the next pass overwrites, so each
        // signed event is copied out at once.
        AssinarXML(ComNamespace(evento), QStringLiteral("evento"), QStringLiteral("infEvento"),
                   QStringLiteral("Falha ao assinar o Envio de Evento "));
        const QByteArray assinado = SemDeclaracao(FPDadosMsg);
        FEventosAssinados.append(assinado);
        assinados += assinado;
    }
    // With two events the message is head, first signed event, second signed event, closing tag.
    // It must be complete before ValidarMensagem, which checks FPDadosMsg as a whole.
    FPDadosMsg = cabeca + assinados + "</envEvento>";

    ValidarMensagem(eventos);

    // The ids are born in the copy during GerarXml. TratarResposta needs them in FEvento to name
    // the saved files.
    for (int i = 0; i < FEvento.Evento.Count() && i < lote.Evento.Count(); ++i)
        FEvento.Evento.Items(i).InfEvento.id = lote.Evento.Items(i).InfEvento.id;
}

// The message against the batch schema, then each detail against the schema of its own
// type: a batch mixing types is checked event by event, not all by the last one's schema.
void TNFeEnvEvento::ValidarMensagem(const QList<QByteArray> &AEventosSemAssinatura)
{
    // True once at least one event has a schema. It only catches a batch in which none has; a
    // single event without one is caught in the loop below.
    bool temSchema = false;
    for (const TInfEventoCollectionItem &item : FEvento.Evento)
        temSchema = temSchema || SchemaDoEvento(item.InfEvento.tpEvento) != schErro;

    const double versao = FPVersaoServico.toDouble();
    TDFeSSL *ssl = FPDOZuNFe->SSL();
    // Emptied first, so that text from an earlier step is not reported as the validation error or
    // taken for one by the isEmpty test below.
    FPMsg.clear();
    const bool valido = ssl->Validar(FPDadosMsg, FPDOZuNFe->GerarNomeArqSchema(FPLayout, versao), FPMsg);
    if (!valido || !temSchema) {
        if (!temSchema && FPMsg.isEmpty())
            FPMsg = QStringLiteral("Schema do Evento não foi definido");
        throw EDOZuNFeException(QStringLiteral("Falha na validação da Mensagem do Evento: ") + FPMsg);
    }

    // Index i pairs the unsigned fragment with the event it was written from, which holds because
    // the batch was copied in order.
    for (int i = 0; i < AEventosSemAssinatura.size() && i < FEvento.Evento.Count(); ++i) {
        const TSchemaNFe schema = SchemaDoEvento(FEvento.Evento.Items(i).InfEvento.tpEvento);
        if (schema == schErro)
            throw EDOZuNFeException(QStringLiteral("Falha na validação da Mensagem do Evento: ")
                                    + QStringLiteral("Schema do Evento não foi definido"));
        // The detail is checked as a document of its own, so its opening tag is rebuilt with the
        // version and the namespace it would otherwise inherit from the event.
        const QByteArray detalhe = "<detEvento versao=\"" + FPVersaoServico.toUtf8() + "\" xmlns=\""
            + kNameSpaceNFe.toUtf8() + "\">" + Conteudo(AEventosSemAssinatura[i], "detEvento") + "</detEvento>";
        // A fresh variable on each pass, so nothing LocalizarSchema does to it reaches the next
        // event.
        double v = versao;
        QString arquivo;
        FPDOZuNFe->LocalizarSchema(TpEventoToNomeSchema(schema), v, arquivo);
        QString erro;
        if (!ssl->Validar(detalhe, arquivo, erro))
            throw EDOZuNFeException(QStringLiteral("Falha na validação dos dados do Evento: ") + erro);
    }
}

void TNFeEnvEvento::PrepararIntegrador()
{
    // Without an integrator there is nothing more to set. With one, a cancellation also sends
    // version, key, issue time and total of the first loaded note, and the method name is set for
    // every type of event.
    TNFeWebService::PrepararIntegrador();
    TDOZuIntegrador *integrador = FPDOZuNFe->Integrador();
    if (!integrador)
        return;
    TNotasFiscais &notas = FPDOZuNFe->NotasFiscais();
    if (FEvento.Evento.Count() > 0 && FEvento.Evento.Items(0).InfEvento.tpEvento == teCancelamento
        && !notas.IsEmpty()) {
        const TNFe &nfe = notas[0].NFe();
        integrador->Parametros().SetValues(QStringLiteral("versaoDados"), VersaoComPonto(nfe.infNFe.Versao));
        integrador->Parametros().SetValues(QStringLiteral("NumeroNFCe"), DigitosDaChave(nfe.infNFe.ID));
        integrador->Parametros().SetValues(QStringLiteral("DataHoraNFCeGerado"),
                                           FormatDateTime(QStringLiteral("yyyymmddhhnnss"), nfe.Ide.dEmi));
        integrador->Parametros().SetValues(QStringLiteral("ValorNFCe"),
                                           VersaoComPonto(nfe.Total.ICMSTot.vNF.ToDouble()));
    }
    integrador->SetNomeMetodo(
        MetodoIntegrador(FPConfiguracoes->WebServices().Ambiente(), QStringLiteral("RecepcaoEvento")));
}

// Each event gets the answer of its own key, type and sequence: two events of one document
// keep two protocols.
bool TNFeEnvEvento::TratarResposta()
{
    FEvento.idLote = FidLote;
    ExtrairResposta({"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"});
    // Set before the status is looked at: it tells that an answer arrived, not that it was
    // favourable.
    FRespondido = true;
    FEventoRetorno->XmlRetorno = QString::fromUtf8(FPRetWS);
    FEventoRetorno->LerXml();
    FcStat = FEventoRetorno->cStat;
    FxMotivo = FEventoRetorno->xMotivo;
    FTpAmb = FEventoRetorno->tpAmb;
    FPMsg = FxMotivo;
    // 128 means the batch was processed. With any other status there are no answers to hand out,
    // and the events stay as they were.
    if (FcStat != 128)
        return false;

    // The raw text of each answer, used by the same index j as the parsed list, so both must
    // follow the order of the response.
    const QList<QByteArray> respostas = Elementos(FPRetWS, "retEvento");
    TRetInfEventoCollection &ret = FEventoRetorno->retEvento;
    QList<bool> usado(ret.Count(), false);
    // Returns the index of the first unused answer for the event's key, or -1. The exact mode also
    // asks for the same type and sequence: corrections 1 and 2 of one note find their own answers
    // even if these arrive in reverse.
    const auto achar = [&](const TInfEvento &E, bool AExato) {
        const QString chave = DigitosDaChave(E.chNFe);
        for (int j = 0; j < ret.Count(); ++j) {
            const TRetInfEvento &R = ret.Items(j).RetInfEvento;
            if (!usado[j] && DigitosDaChave(R.chNFe) == chave
                && (!AExato || (R.tpEvento == E.tpEvento && R.nSeqEvento == E.nSeqEvento)))
                return j;
        }
        return -1;
    };

    const QString versao = FPDOZuNFe->LerVersaoDeParams(LayNFeEvento);
    for (int i = 0; i < FEvento.Evento.Count(); ++i) {
        TInfEventoCollectionItem &item = FEvento.Evento.Items(i);
        int j = achar(item.InfEvento, true);
        // The second try accepts the key alone, for an answer whose type or sequence differs from
        // what was sent. Marking answers as used keeps one answer from serving two events.
        if (j < 0)
            j = achar(item.InfEvento, false);
        if (j < 0)
            continue;
        usado[j] = true;
        TRetInfEvento &R = ret.Items(j).RetInfEvento;
        TRetInfEvento &destino = item.RetInfEvento;
        destino = R;
        // Both fields are filled again only further down, so an event that was refused carries
        // neither file name nor document.
        destino.NomeArquivo.clear();
        destino.XML.clear();
        if (!EventoRegistrado(R.cStat) || i >= FEventosAssinados.size())
            continue;

        // Taken from the received bytes, not written again from the parsed values. A missing
        // element gives an empty array, not an access out of range.
        const QByteArray infRetorno = Elementos(respostas.value(j), "infEvento").value(0);
        const QByteArray v = versao.toUtf8();
        const QByteArray proc = "<procEventoNFe versao=\"" + v + "\" xmlns=\"" + kNameSpaceNFe.toUtf8() + "\">"
            + FEventosAssinados[i] + "<retEvento versao=\"" + v + "\">" + infRetorno + "</retEvento></procEventoNFe>";

        if (FPConfiguracoesNFe->Arquivos().SalvarEvento()) {
            // The 52 digits are 6 of event type, 44 of access key and 2 of sequence. Without a
            // valid id no file is written, yet the document is still kept in memory below.
            const QString id = DigitosValidados(item.InfEvento.id, 52);
            if (!id.isEmpty()) {
                const QString pasta = GerarPathEvento(item.InfEvento.CNPJ, item.InfEvento.detEvento.IE);
                const QString nome = id + QStringLiteral("-procEventoNFe.xml");
                FPDOZuNFe->Gravar(nome, proc, pasta, true);
                R.NomeArquivo = pasta + (pasta.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + nome;
                // destino was copied from R before the path was known, so both have to be set.
                destino.NomeArquivo = R.NomeArquivo;
            }
        }
        // The file is written from the text without the declaration; the copy kept in memory gets
        // one in front.
        R.XML = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + proc);
        destino.XML = R.XML;
    }
    // True means the batch was processed, not that its events were accepted: a caller has to look
    // at the status of each event's RetInfEvento.
    return true;
}

QString TNFeEnvEvento::GerarPathEvento(const QString &ACNPJ, const QString &AIE) const
{
    // The type comes from the first event; an empty batch uses teNaoMapeado instead of reading
    // Items(0).
    const TDOZuTipoEvento tipo =
        FEvento.Evento.Count() > 0 ? FEvento.Evento.Items(0).InfEvento.tpEvento : teNaoMapeado;
    return FPConfiguracoesNFe->Arquivos().GetPathEvento(tipo, ACNPJ, AIE, 0);
}

QString TNFeEnvEvento::GerarMsgLog()
{
    const TRetEventoNFe &r = *FEventoRetorno;
    QString texto = Linhas({{"Versão Layout: ", r.versao},
                            {"Ambiente: ", Ambiente(r.tpAmb)},
                            {"Versão Aplicativo: ", r.verAplic},
                            {"Status Código: ", QString::number(r.cStat)},
                            {"Status Descrição: ", r.xMotivo}});
    // Only the first event's registration time is logged, and only if the answer holds one.
    if (r.retEvento.Count() > 0)
        texto += Linhas({{"Recebimento: ", DataHoraOuVazio(r.retEvento.Items(0).RetInfEvento.dhRegEvento)}});
    return texto;
}

QString TNFeEnvEvento::GerarPrefixoArquivo() { return QString::number(FidLote); }
