/*
 * Runs the SEFAZ calls for service status, lot sending and receipt queries on a common base that
 * finds the endpoint, adjusts and restores the transport, and cuts the answer out of its SOAP
 * envelope. Each call supplies its own steps (address, action, message, reading of the answer) to
 * the inherited Executar. TWebServices::Envia joins the two lot calls: it sends the lot and,
 * unless the result came back at once, passes the receipt to a query that repeats while the lot is
 * in processing. Both work on the component's document set and write the protocols into its
 * documents.
 */
#include "TNFeWebServices.h"

#include "DOZuChaveAcesso.h"
#include "EDOZuNFeException.h"
#include "NFeWS_Comum.h"
#include "NFeWS_Lote.h"
#include "TDOZuNFe.h"
#include "TNFeEnvioWebService.h"
#include "TNFeRecibo.h"
#include "TNotasFiscais.h"
#include "TNFeWebServicesServicos.h"
#include "TProcNFe.h"
#include "dznAuxiliar.h"
#include "dznConversao.h"
#include "dznGerador.h"
#include "dznLeitor.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <limits>

#include <zlib.h>

#include <cctype>

using NFeWS::Ambiente;
using NFeWS::DataHoraOuVazio;
using NFeWS::DataHoraTexto;
using NFeWS::kCRLF;
using NFeWS::MetodoIntegrador;
using NFeWS::SemDeclaracao;
using NFeWS::VersaoComPonto;

namespace {

// Unlike NFeWS::Linhas, each label is a format with its value in %1.
QString LinhasFormatadas(std::initializer_list<std::pair<const char *, QString>> ALinhas)
{
    // Each value goes in through a single arg call, so a "%1" inside text that came from SEFAZ is
    // not replaced in turn.
    QString r;
    for (const auto &[formato, valor] : ALinhas)
        r += QString::fromUtf8(formato).arg(valor) + kCRLF;
    return r;
}

// A receipt number names saved files: only the 15 digits of the layout are taken from SEFAZ.
QString ReciboValidado(const QString &ARecibo)
{
    // An empty receipt is accepted and returned empty, since an answer may carry none. For a bad
    // one the message quotes at most 40 characters, escaped for HTML.
    static const QRegularExpression re(QStringLiteral("^[0-9]{15}$"));
    const QString r = ARecibo.trimmed();
    if (!r.isEmpty() && !re.match(r).hasMatch())
        throw EDOZuNFeException(QStringLiteral("Número de recibo inválido na resposta da SEFAZ: \"%1\"")
                                    .arg(r.left(40).toHtmlEscaped()));
    return r;
}

// dhRecbto of the answer's own header (the protocol carries another one).
TDateTime DataHoraDoCabecalho(const QString &ACabecalho)
{
    static const QRegularExpression re(QStringLiteral("<(?:[\\w.-]+:)?dhRecbto>([^<]*)<"));
    const QRegularExpressionMatch m = re.match(ACabecalho);
    if (!m.hasMatch())
        return 0;
    // The element is rebuilt without its prefix, so that the reader finds it by its plain name. An
    // answer without the element gives 0, which the rest of the code takes as no date.
    TLeitor l;
    l.Grupo = QStringLiteral("<dhRecbto>") + m.captured(1) + QStringLiteral("</dhRecbto>");
    return l.rCampo(tcDatHor, QStringLiteral("dhRecbto")).AsDateTime();
}

} // namespace

// The trimmed content of the first element ANome (any prefix, case ignored), tags left
// out; empty when there is none.
QByteArray ConteudoDoElemento(const QByteArray &AXml, const char *ANome)
{
    // The search runs on a lower-case copy of the same length, so the positions found there also
    // hold in AXml and the returned content keeps its own case.
    const QByteArray baixo = AXml.toLower();
    const QByteArray nome = QByteArray(ANome).toLower();
    qsizetype p = 0;
    while ((p = baixo.indexOf(nome, p)) > 0) {
        const qsizetype fimNome = p + nome.size();
        const char depois = fimNome < baixo.size() ? baixo.at(fimNome) : '\0';
        qsizetype abre = p - 1;
        // Walks back from the name to the start of its tag, to tell a real element from the same
        // word in a text or inside a longer name. When looking for cStat, a tag cStat or ns2:cStat
        // is accepted, but xcStat is not, because the character before the match is neither the
        // bracket nor a colon.
        while (abre >= 0 && baixo.at(abre) != '<' && baixo.at(abre) != '>' && !std::isspace(uchar(baixo.at(abre))))
            --abre;
        const bool inicioDeTag = abre >= 0 && baixo.at(abre) == '<'
            && (abre == p - 1 || baixo.at(p - 1) == ':') && (depois == '>' || std::isspace(uchar(depois)));
        // A closing tag with a prefix passes the test above thanks to its colon, so the slash
        // after the bracket needs a check of its own. A rejected match only moves the search past
        // the name.
        if (!inicioDeTag || (abre + 1 < baixo.size() && baixo.at(abre + 1) == '/')) {
            p = fimNome;
            continue;
        }
        const QByteArray prefixo = baixo.mid(abre + 1, p - abre - 1);
        const qsizetype conteudo = baixo.indexOf('>', fimNome);
        if (conteudo < 0)
            break;
        // The end tag must carry the same prefix as the start tag. When it is missing the result
        // is empty instead of a truncated content.
        const qsizetype fecha = baixo.indexOf("</" + prefixo + nome, conteudo);
        if (fecha < 0)
            break;
        return AXml.mid(conteudo + 1, fecha - conteudo - 1).trimmed();
    }
    return QByteArray();
}

// The status of an answer's own header: the first cStat before any protocol.
int StatusDoCabecalho(const QByteArray &AResposta)
{
    // When no cStat is left in the header part, the conversion gives 0, which matches none of the
    // codes the callers test.
    const qsizetype protocolo = AResposta.indexOf("protNFe");
    return ConteudoDoElemento(protocolo < 0 ? AResposta : AResposta.left(protocolo), "cStat").toInt();
}

// Returns the message, with an XML declaration put in front, as gzip in Base64 text. It throws
// instead of returning a partial stream.
QByteArray CompactarLoteNFe(const QByteArray &AMensagem)
{
    const QByteArray texto = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + AMensagem;
    z_stream z{};
    // Adding 16 to the 15 window bits asks zlib for a gzip wrapper instead of its own format.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw EDOZuNFeException(QStringLiteral("Falha ao compactar o lote"));
    // The fixed header, with system 255 (unknown) and no time, keeps the platform out of the
    // output. zlib stores only the pointer, so this structure has to live until deflate has run.
    gz_header cabecalho{};
    cabecalho.os = 255;
    deflateSetHeader(&z, &cabecalho);
    // The bound is asked for after the header is set and the buffer is sized from it, so one
    // deflate call with Z_FINISH can write the whole stream.
    QByteArray saida(int(deflateBound(&z, uLong(texto.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(texto.constData()));
    z.avail_in = uInt(texto.size());
    z.next_out = reinterpret_cast<Bytef *>(saida.data());
    z.avail_out = uInt(saida.size());
    const int r = deflate(&z, Z_FINISH);
    saida.resize(qsizetype(z.total_out));
    // Released before the result is looked at, so that the failing path frees zlib's state too.
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        throw EDOZuNFeException(QStringLiteral("Falha ao compactar o lote"));
    return saida.toBase64();
}

// ---------------------------------------------------------------- TNFeWebService

TNFeWebService::TNFeWebService(TDOZuNFe *AOwner)
    : TDFeWebService(AOwner), FPDOZuNFe(AOwner), FPConfiguracoesNFe(&AOwner->Configuracoes())
{
    // A constructor does not reach the Clear of a derived class, which is why TNFeStatusServico
    // and TNFeRecepcao call their own again once their fields exist.
    TNFeWebService::Clear();
}

void TNFeWebService::Clear()
{
    TDFeWebService::Clear();
    FPStatus = stIdle;
    // The SSL object is shared by the component's calls, so each one starts with the certificate
    // switched on, whatever an earlier one left there.
    if (FPDOZuNFe && FPDOZuNFe->SSL())
        FPDOZuNFe->SSL()->SetUseCertificateHTTP(true);
}

void TNFeWebService::PrepararServico()
{
    TDFeWebService::PrepararServico();
    // Both values are saved before anything changes them. RestaurarTransporte puts them back, and
    // PrepararServicoDoLote takes the saved header element when the lot needs it.
    FOldSSLType = FPDOZuNFe->SSL()->SSLType();
    FOldHeaderElement = FPHeaderElement;
    // Layout 4.00 calls carry no SOAP header.
    if (FPConfiguracoesNFe->Geral().VersaoDF() == ve400)
        FPHeaderElement.clear();
    FPDOZuNFe->SetStatus(FPStatus);
}

void TNFeWebService::DefinirURL()
{
    // Emptied so that nothing from an earlier address remains: ServicoEAction400 treats an empty
    // service or action as one the catalogue did not give.
    FPVersaoServico.clear();
    FPURL.clear();
    FPServico.clear();
    FPSoapAction.clear();
    // This start value has no effect, since the overload called below replaces it with the
    // configured layout before searching.
    double versao = 0;
    FPDOZuNFe->LerServicoDeParams(FPLayout, versao, FPURL, FPServico, FPSoapAction);
    FPVersaoServico = VersaoComPonto(versao);
}

void TNFeWebService::PrepararIntegrador()
{
    TDFeWebService::PrepararIntegrador();
    if (TDOZuIntegrador *integrador = FPDOZuNFe->Integrador())
        integrador->SetNomeComponente(FPConfiguracoesNFe->Geral().ModeloDF() == moNFCe ? QStringLiteral("NFCE")
                                                                                        : QStringLiteral("NFE"));
}

void TNFeWebService::DefinirIntegrador(const QString &AVersaoDados, const QString &AMetodo)
{
    TDOZuIntegrador *integrador = FPDOZuNFe->Integrador();
    if (!integrador)
        return;
    integrador->Parametros().SetValues(QStringLiteral("versaoDados"), AVersaoDados);
    integrador->SetNomeMetodo(MetodoIntegrador(FPConfiguracoes->WebServices().Ambiente(), AMetodo));
}

void TNFeWebService::EnviarDados()
{
    TDOZuIntegrador *integrador = FPDOZuNFe->Integrador();
    if (!integrador || FPConfiguracoesNFe->Geral().ModeloDF() != moNFe) {
        TDFeWebService::EnviarDados();
        return;
    }
    // Model 55 always goes to SEFAZ over HTTPS; the integrator serves NFC-e only.
    FPDOZuNFe->SetIntegrador(nullptr);
    try {
        TDFeWebService::EnviarDados();
    } catch (...) {
        // The integrator has to come back on the failing path too. Otherwise one failed NF-e send
        // would leave the component without it for the NFC-e calls that follow.
        FPDOZuNFe->SetIntegrador(integrador);
        throw;
    }
    FPDOZuNFe->SetIntegrador(integrador);
}

// Valid only after PrepararServico, which fills the saved values.
void TNFeWebService::RestaurarTransporte()
{
    FPDOZuNFe->SSL()->SetSSLType(FOldSSLType);
    FPHeaderElement = FOldHeaderElement;
}

void TNFeWebService::FinalizarServico()
{
    RestaurarTransporte();
    FPDOZuNFe->SetStatus(stIdle);
}

QString TNFeWebService::GerarVersaoDadosSoap()
{
    // The catalogue is asked only when the address step left no version, so the header normally
    // names the version of the endpoint in use.
    if (FPVersaoServico.isEmpty())
        FPVersaoServico = FPDOZuNFe->LerVersaoDeParams(FPLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

// Tries the element names in the given order and keeps the first one with content, because the
// services wrap their answers under different names. If none has content, FPRetWS stays empty for
// VerificarSemResposta to deal with.
void TNFeWebService::ExtrairResposta(std::initializer_list<const char *> AElementos)
{
    FPRetWS.clear();
    for (const char *nome : AElementos) {
        FPRetWS = ConteudoDoElemento(FPRetornoWS, nome);
        if (!FPRetWS.isEmpty())
            break;
    }
    VerificarSemResposta();
}

// What the catalogue gave wins, and only empty values are built here. For the status call the
// service becomes the prefix plus NFeStatusServico4, and the action adds "/nfeStatusServicoNF" to
// it.
void TNFeWebService::ServicoEAction400(const QString &AServico, const QString &AOperacao)
{
    if (FPServico.isEmpty())
        FPServico = GerarPrefixoServico() + AServico;
    if (FPSoapAction.isEmpty())
        FPSoapAction = FPServico + QLatin1Char('/') + AOperacao;
}

void TNFeWebService::PrepararServicoDoLote(TNotasFiscais &ANotas, TdznVersaoDF &AVersaoDF)
{
    AVersaoDF = VersaoDoLote(ANotas, FPConfiguracoesNFe->Geral().VersaoDF());
    // The class name is needed: the derived PrepararServico is what calls this method, and an
    // unqualified call would come back to it without end.
    TNFeWebService::PrepararServico();
    // The base step judged the header by the configured layout, but a lot follows its first
    // document. A 3.10 document sent while 4.00 is configured gets back the header that the base
    // step had just cleared.
    FPHeaderElement = AVersaoDF < ve400 ? FOldHeaderElement : QString();
}

void TNFeWebService::ServicoEActionDoLote(TLayOut AAutorizacao, TdznVersaoDF AVersaoDF, const QString &ARecepcao,
                                          const QString &AAutorizacaoAntiga, const QString &AServico400,
                                          const QString &AOperacao400)
{
    // FPLayout is the one DefinirURLDoLote chose, so the address must be defined before this runs.
    // On the first two branches the action equals the service and replaces what the catalogue
    // gave; only 4.00 keeps the catalogue's values.
    if (FPLayout != AAutorizacao) {
        FPServico = GerarPrefixoServico() + ARecepcao;
        FPSoapAction = FPServico;
    } else if (AVersaoDF < ve400) {
        FPServico = GerarPrefixoServico() + AAutorizacaoAntiga;
        FPSoapAction = FPServico;
    } else {
        ServicoEAction400(AServico400, AOperacao400);
    }
}

void TNFeWebService::LerEndereco(const QString &APrefixoModelo, const QString &AAutoridade,
                                 TDOZuTipoAmbiente AAmbiente, TLayOut ALayout, double AVersao)
{
    FPVersaoServico.clear();
    FPURL.clear();
    FPServico.clear();
    FPSoapAction.clear();
    // Goes in as the version wanted and comes back as the version found, which is the one kept for
    // the message.
    double versao = AVersao;
    FPDOZuNFe->LerServicoDeParams(APrefixoModelo, AAutoridade, AAmbiente, LayOutToServico(ALayout), versao, FPURL,
                                  FPServico, FPSoapAction);
    FPVersaoServico = VersaoComPonto(versao);
}

NotaFiscal *TNFeWebService::NotaDaChave(TNotasFiscais &ANotas, const QString &AChave)
{
    const QString chave = DigitosDaChave(AChave).trimmed();
    // The test for an empty key keeps a protocol without one from matching a document that has no
    // number yet. The pointer returned is to an item of the set, which still owns it.
    for (int i = 0; i < ANotas.Count(); ++i)
        if (!chave.isEmpty() && ANotas[i].NumID() == chave)
            return &ANotas[i];
    return nullptr;
}

// Copies the protocol into the document whatever its status, so that a refusal can be read there.
// Only a processed status goes on to join document and protocol into one XML and to save it.
void TNFeWebService::AnexarProtocolo(NotaFiscal &ANota, const TProtDFeCollectionItem &AProt,
                                     TDOZuTipoAmbiente AtpAmb, const QString &AverAplic)
{
    TNFe &nfe = ANota.NFe();
    // Compared before anything is written, so a mismatch leaves the document as it was. An answer
    // without a digest is not compared.
    if (FPConfiguracoesNFe->Geral().ValidarDigest() && !AProt.digVal.isEmpty()
        && AProt.digVal != nfe.signature.DigestValue)
        throw EDOZuNFeException(QStringLiteral("DigestValue do documento ") + ANota.NumID()
                                + QStringLiteral(" não confere."));

    TProcNFe &p = nfe.procNFe;
    p.tpAmb = AtpAmb;
    p.verAplic = AverAplic;
    p.chNFe = AProt.chDFe;
    p.dhRecbto = AProt.dhRecbto;
    p.nProt = AProt.nProt;
    p.digVal = AProt.digVal;
    p.cStat = AProt.cStat;
    p.xMotivo = AProt.xMotivo;
    p.cMsg = AProt.cMSg;
    p.xMsg = AProt.xMsg;
    p.XML_prot = AProt.XMLprotDFe;
    if (!TDOZuNFe::CstatProcessado(AProt.cStat))
        return;

    TProcNFe proc;
    // The declaration is taken off because the document becomes a child of the processed XML, and
    // XML allows a declaration only at the very start.
    proc.XML_NFe = QString::fromUtf8(SemDeclaracao(ANota.XMLAssinado()));
    proc.XML_prot = AProt.XMLprotDFe;
    proc.Versao = FPVersaoServico;
    CopiarOpcoesGerador(proc.Gerador().Opcoes());
    if (!proc.GerarXML())
        throw EDOZuNFeException(QStringLiteral("Falha ao montar o documento processado de ") + ANota.NumID() + kCRLF
                                + proc.Gerador().ListaDeAlertas.join(kCRLF));
    ANota.SetXMLOriginal(proc.Gerador().ArquivoFormatoXML.toUtf8());

    const TArquivosConfNFe &a = FPConfiguracoesNFe->Arquivos();
    if (!a.Salvar() || (a.SalvarApenasNFeProcessadas() && !ANota.Processada()))
        return;
    // A file the document already has on disk is rewritten with the protocol included. If its name
    // differs from the computed one, the document is saved through GravarXML as well.
    const QString padrao = ANota.CalcularNomeArquivoCompleto();
    if (!ANota.NomeArq().isEmpty() && QFileInfo::exists(ANota.NomeArq()))
        FPDOZuNFe->Gravar(ANota.NomeArq(), ANota.XMLOriginal(), QString(), true);
    if (ANota.NomeArq() != padrao)
        ANota.GravarXML();
}

// ---------------------------------------------------------------- TNFeStatusServico

QString &TNFeStatusServico::HostSVRS()
{
    // Handed out by reference to a single static text, so assigning to it changes the host for all
    // status calls of the process.
    static QString host = QStringLiteral("svrs.rs.gov.br");
    return host;
}

TNFeStatusServico::TNFeStatusServico(TDOZuNFe *AOwner) : TNFeWebService(AOwner) { TNFeStatusServico::Clear(); }

void TNFeStatusServico::Clear()
{
    TNFeWebService::Clear();
    FPStatus = stNFeStatusServico;
    FPLayout = LayNfeStatusServico;
    FPArqEnv = QStringLiteral("ped-sta");
    FPArqResp = QStringLiteral("sta");
    Fversao.clear();
    FverAplic.clear();
    FxMotivo.clear();
    FxObs.clear();
    FcStat = 0;
    FdhRecbto = 0;
    FTMed = 0;
    FdhRetorno = 0;
    if (FPConfiguracoes) {
        FtpAmb = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
}

void TNFeStatusServico::DefinirServicoEAction()
{
    const QString p = GerarPrefixoServico();
    const TGeralConfNFe &g = FPConfiguracoesNFe->Geral();
    // Layout 4.00 keeps the names the catalogue gave. Below it the names are fixed here: state
    // code 29 with NF-e 3.10 in normal emission uses the older service with the operation in its
    // action, and the rest use NfeStatusServico2, where action and service are equal.
    if (g.VersaoDF() == ve400) {
        ServicoEAction400(QStringLiteral("NFeStatusServico4"), QStringLiteral("nfeStatusServicoNF"));
    } else if (FPConfiguracoes->WebServices().UFCodigo() == 29 && g.ModeloDF() == moNFe && g.VersaoDF() == ve310
               && g.FormaEmissao() == teNormal) {
        FPServico = p + QStringLiteral("NfeStatusServico");
        FPSoapAction = FPServico + QStringLiteral("/NfeStatusServicoNF");
    } else {
        FPServico = p + QStringLiteral("NfeStatusServico2");
        FPSoapAction = FPServico;
    }
}

void TNFeStatusServico::DefinirDadosMsg()
{
    // Needs the version that DefinirURL found, so the address step has to come first.
    TConsStatServ cons(FPVersaoServico, QStringLiteral("xmlns=\"%1\"").arg(QLatin1String(kNameSpaceNFeNacional)),
                       QString(), true);
    cons.tpAmb = FPConfiguracoes->WebServices().Ambiente();
    cons.cUF = FPConfiguracoes->WebServices().UFCodigo();
    FPDadosMsg = cons.GerarXML().toUtf8();
}

void TNFeStatusServico::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirIntegrador(VersaoComPonto(VersaoDFToDbl(FPConfiguracoesNFe->Geral().VersaoDF())),
                      QStringLiteral("NfeStatusServico2Soap12"));
}

bool TNFeStatusServico::TratarResposta()
{
    ExtrairResposta({"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"});
    TRetConsStatServ r;
    r.XmlRetorno = FPRetWS;
    r.LerXml();
    Fversao = r.versao;
    FtpAmb = r.tpAmb;
    FverAplic = r.verAplic;
    FcStat = r.cStat;
    FxMotivo = r.xMotivo;
    FcUF = r.cUF;
    // May be moved back below. An answer stamped 15:02 and read at 14:02 is 60 minutes off, above
    // the 50 that separate a whole hour from ordinary clock drift, and is stored as 14:02.
    FdhRecbto = r.dhRecbto;
    // The SVRS answers in its own time zone, an hour off outside daylight saving.
    if (FPURL.contains(HostSVRS(), Qt::CaseInsensitive) && FdhRecbto != 0
        && std::abs(MinutesBetween(FdhRecbto, Now())) > 50 && !HorarioDeVerao(CodigoIBGEParaSiglaUF(FcUF), FdhRecbto))
        FdhRecbto = IncMinute(FdhRecbto, -60);
    FTMed = r.tMed;
    FdhRetorno = r.dhRetorno;
    FxObs = r.xObs;
    FPMsg = FxMotivo + kCRLF + FxObs;
    // The wait set here is the one TNFeRetRecepcao::Executar makes before its first query: an
    // average time of 2 seconds becomes 2000, and a negative one becomes 0.
    if (FPConfiguracoes->WebServices().AjustaAguardaConsultaRet())
        // SEFAZ's seconds as milliseconds, kept within the setting's range instead of wrapping round.
        FPConfiguracoes->WebServices().SetAguardarConsultaRet(
            quint32(std::min<qint64>(qint64(qMax(0, FTMed)) * 1000, std::numeric_limits<quint32>::max())));
    // Any status but 107 makes the call fail, yet the fields above are already filled, so the
    // caller can still read the reason.
    return FcStat == 107;
}

QString TNFeStatusServico::GerarMsgLog()
{
    return LinhasFormatadas({{"Versão Layout: %1 ", Fversao},
                   {"Ambiente: %1", Ambiente(FtpAmb)},
                   {"Versão Aplicativo: %1 ", FverAplic},
                   {"Status Código: %1", QString::number(FcStat)},
                   {"Status Descrição: %1", FxMotivo},
                   {"UF: %1", CodigoIBGEParaSiglaUF(FcUF)},
                   {"Recebimento: %1", DataHoraOuVazio(FdhRecbto)},
                   {"Tempo Médio: %1", QString::number(FTMed)},
                   {"Retorno: %1", DataHoraOuVazio(FdhRetorno)},
                   {"Observação: %1", FxObs}});
}

QString TNFeStatusServico::GerarMsgErro(const Exception &)
{
    return NFeWS::Inoperante(QStringLiteral("WebService Consulta Status serviço:"));
}

// ---------------------------------------------------------------- lots: endpoint shared by send and query

TdznVersaoDF VersaoDoLote(TNotasFiscais &ANotas, TdznVersaoDF AConfigurada)
{
    if (ANotas.IsEmpty())
        return AConfigurada;
    bool ok = false;
    return DblToVersaoDF(ok, ANotas[0].NFe().infNFe.Versao);
}

void DefinirURLDoLote(TDOZuNFe &ANFe, TNotasFiscais &ANotas, TdznVersaoDF AVersaoDF, TLayOut AAutorizacao,
                      TLayOut ARecepcao, TLayOut &ALayout, QString &AURL, QString &AServico, QString &ASoapAction,
                      QString &AVersaoServico, TDOZuTipoAmbiente &ATpAmb)
{
    TConfiguracoesNFe &c = ANFe.Configuracoes();
    TdznModeloDF modelo = c.Geral().ModeloDF();
    int cUF = c.WebServices().UFCodigo();
    if (!ANotas.IsEmpty()) {
        const TNFe &primeira = ANotas[0].NFe();
        // Any number other than 65 is treated as NF-e.
        modelo = primeira.Ide.modelo == 65 ? moNFCe : moNFe;
        cUF = primeira.Ide.cUF;
        // Raised before any of the output parameters is written, so the caller never gets an
        // address for the wrong environment.
        if (c.WebServices().Ambiente() != primeira.Ide.tpAmb)
            throw EDOZuNFeException(QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                                                   "(Configuracoes.WebServices.Ambiente)"));
    }
    ATpAmb = c.WebServices().Ambiente();
    AVersaoServico.clear();
    AURL.clear();
    // Set before the search because it names the service to look for. ServicoEActionDoLote later
    // compares it to learn which of the two services was chosen.
    ALayout = TDOZuNFe::EhAutorizacao(AVersaoDF, modelo, cUF) ? AAutorizacao : ARecepcao;
    const QString uf = NFeWS::AutoridadeDaEmissao(c.Geral().FormaEmissao(), CodigoIBGEParaSiglaUF(cUF));
    // The lot's layout goes in and the version found comes out. That second value becomes the
    // versao attribute of the message.
    double versao = VersaoDFToDbl(AVersaoDF);
    ANFe.TDOZuDFe::LerServicoDeParams(ModeloDFToPrefixo(modelo), uf, ATpAmb, LayOutToServico(ALayout), versao, AURL,
                                      AServico, ASoapAction);
    AVersaoServico = VersaoComPonto(versao);
}

// ---------------------------------------------------------------- TNFeRecepcao

TNFeRecepcao::TNFeRecepcao(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeWebService(AOwner), FNotasFiscais(ANotasFiscais)
{
    TNFeRecepcao::Clear();
}

TNFeRecepcao::~TNFeRecepcao() = default;

// The lot number and the synchronous and zip flags are input from the caller, so they are not
// reset here; Envia sets them for each lot.
void TNFeRecepcao::Clear()
{
    TNFeWebService::Clear();
    FPStatus = stNFeRecepcao;
    FPLayout = LayNfeRecepcao;
    FPArqEnv = QStringLiteral("env-lot");
    FPArqResp = QStringLiteral("rec");
    Fversao.clear();
    FverAplic.clear();
    FxMotivo.clear();
    FRecibo.clear();
    FProtocolo.clear();
    FchNFe.clear();
    FTMed = 0;
    FcStat = 0;
    FdhRecbto = 0;
    FRespostaSincrona = false;
    if (FPConfiguracoes) {
        FTpAmb = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
}

void TNFeRecepcao::PrepararServico()
{
    const int n = FNotasFiscais.Count();
    if (FPConfiguracoesNFe->Geral().ModeloDF() == moNFCe) {
        // Replaces whatever Envia was asked for, and Envia reads the flag again after sending.
        FSincrono = true;
        if (n > 1)
            GerarException(QStringLiteral("ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. "
                                          "Quantidade atual: ")
                           + QString::number(n));
    } else if (n > 50) {
        GerarException(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. "
                                      "Quantidade atual: ")
                       + QString::number(n));
    }
    // The lot number names the saved files: the digits of the layout only.
    static const QRegularExpression lote(QStringLiteral("^[0-9]{1,15}$"));
    if (!lote.match(Lote()).hasMatch())
        GerarException(QStringLiteral("Número de lote inválido: \"%1\" (de 1 a 15 dígitos)").arg(Lote()));
    // Fixes FVersaoDF for this lot. The address, action and message steps all read it, so it has
    // to be settled before them.
    PrepararServicoDoLote(FNotasFiscais, FVersaoDF);
}

void TNFeRecepcao::DefinirURL()
{
    DefinirURLDoLote(*FPDOZuNFe, FNotasFiscais, FVersaoDF, LayNfeAutorizacao, LayNfeRecepcao, FPLayout, FPURL,
                     FPServico, FPSoapAction, FPVersaoServico, FTpAmb);
}

void TNFeRecepcao::DefinirServicoEAction()
{
    ServicoEActionDoLote(LayNfeAutorizacao, FVersaoDF, QStringLiteral("NfeRecepcao2"), QStringLiteral("NfeAutorizacao"),
                         QStringLiteral("NFeAutorizacao4"), QStringLiteral("nfeAutorizacaoLote"));
    // A compressed lot uses another operation and another body element. In 4.00 the built action
    // ends in nfeAutorizacaoLoteZIP, and in earlier layouts it ends in NfeAutorizacaoLoteZip.
    if (FZipado) {
        FPSoapAction += FVersaoDF < ve400 ? QStringLiteral("LoteZip") : QStringLiteral("ZIP");
        FPBodyElement = QStringLiteral("nfeDadosMsgZip");
    } else {
        // Set again because the object is reused: after a compressed lot the zip element name
        // would otherwise stay.
        FPBodyElement = QStringLiteral("nfeDadosMsg");
    }
}

void TNFeRecepcao::DefinirDadosMsg()
{
    QByteArray indSinc;
    // A lot for the old reception service goes without the element altogether, not with the value
    // 0.
    if (FPLayout == LayNfeAutorizacao || FPConfiguracoesNFe->Geral().ModeloDF() == moNFCe || FVersaoDF > ve300)
        indSinc = QByteArray("<indSinc>") + (FSincrono ? "1" : "0") + "</indSinc>";
    QByteArray documentos;
    // The documents are joined as the bytes they already have, because writing a signed document
    // anew could break its signature.
    for (int i = 0; i < FNotasFiscais.Count(); ++i)
        documentos += FNotasFiscais[i].ElementoNFeLido();
    FPDadosMsg = QByteArray("<enviNFe xmlns=\"") + kNameSpaceNFeNacional + "\" versao=\"" + FPVersaoServico.toUtf8()
        + "\"><idLote>" + FLote.toUtf8() + "</idLote>" + indSinc + documentos + "</enviNFe>";
    if (FZipado)
        FPDadosMsg = CompactarLoteNFe(FPDadosMsg);
    // Measured after compression, so the limit applies to what is sent. It counts characters, not
    // bytes: 512000 is 500 * 1024, and a message of exactly that size still passes.
    const qsizetype tamanho = QString::fromUtf8(FPDadosMsg).size();
    if (tamanho > 512000)
        GerarException(QStringLiteral("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: %1 Kbytes")
                           .arg(tamanho / 1024));
    // GerarPrefixoArquivo names files after the receipt when there is one, so a receipt left from
    // an earlier lot would misname the files of this one.
    FRecibo.clear();
}

void TNFeRecepcao::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    TDOZuIntegrador *integrador = FPDOZuNFe->Integrador();
    if (!integrador || FNotasFiscais.IsEmpty())
        return;
    // The first document is enough here, since the integrator serves NFC-e only and an NFC-e lot
    // holds a single document.
    const TNFe &n = FNotasFiscais[0].NFe();
    TStringList &p = integrador->Parametros();
    p.SetValues(QStringLiteral("versaoDados"), VersaoComPonto(n.infNFe.Versao));
    p.SetValues(QStringLiteral("NumeroNFCe"), DigitosDaChave(n.infNFe.ID));
    // In this format "nn" stands for the minutes, because "mm" is the month.
    p.SetValues(QStringLiteral("DataHoraNFCeGerado"), FormatDateTime(QStringLiteral("yyyymmddhhnnss"), n.Ide.dEmi));
    // Written with a point and two decimals whatever the locale: 12.5 becomes "12.50".
    p.SetValues(QStringLiteral("ValorNFCe"), QString::number(n.Total.ICMSTot.vNF.ToDouble(), 'f', 2));
    integrador->SetNomeMetodo(
        MetodoIntegrador(FPConfiguracoes->WebServices().Ambiente(), QStringLiteral("NfeAutorizacaoLote12")));
}

bool TNFeRecepcao::TratarResposta()
{
    ExtrairResposta({"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult", "nfeAutorizacaoLoteZipResult",
                     "nfeResultMsg", "nfeResultMsgZip", "nfeRecepcaoLote2Result"});
    // The flag alone does not decide: an NF-e lot below 3.10 is read as asynchronous even when it
    // was sent as synchronous.
    if (!FSincrono || (FPConfiguracoesNFe->Geral().ModeloDF() == moNFe && FVersaoDF < ve310))
        return LerRespostaAssincrona();
    return LerRespostaSincrona();
}

bool TNFeRecepcao::LerRespostaAssincrona()
{
    FRespostaSincrona = false;
    TretEnvDFe r;
    r.XmlRetorno = FPRetWS;
    r.LerXml();
    Fversao = r.versao;
    FTpAmb = r.tpAmb;
    FverAplic = r.verAplic;
    FcStat = r.cStat;
    FxMotivo = r.xMotivo;
    FcUF = r.cUF;
    FdhRecbto = r.infRec().dhRecbto;
    FTMed = r.infRec().tMed;
    FPMsg = FxMotivo;
    // Comes after the other fields because it may throw, and by then the status and reason of the
    // answer are already stored.
    FRecibo = ReciboValidado(r.infRec().nRec);
    return FcStat == 103;
}

bool TNFeRecepcao::LerRespostaSincrona()
{
    // A lot sent synchronously may still only be queued (103): that answer is read as the
    // asynchronous one, and the result is fetched as for an asynchronous lot.
    if (StatusDoCabecalho(FPRetWS) == 103)
        return LerRespostaAssincrona();
    const QString texto = QString::fromUtf8(FPRetWS);
    const qsizetype protocolo = texto.indexOf(QLatin1String("protNFe"));

    FRespostaSincrona = true;
    // The answer of a synchronous lot is read as a processed lot: its root, "retEnviNFe",
    // holds the protocol of the single document.
    TRetConsReciDFe r(QStringLiteral("NFe"), QStringLiteral("retEnvi"));
    r.Leitor().Arquivo = DecodificarReferenciasXml(texto);
    r.LerXML();
    Fversao = r.versao;
    FTpAmb = r.tpAmb;
    FverAplic = r.verAplic;
    FdhRecbto = DataHoraDoCabecalho(protocolo < 0 ? texto : texto.left(protocolo));
    FRecibo = ReciboValidado(r.nRec);
    FcUF = r.cUF;
    // A lot refused as a whole brings no protocol; the pointer is then null and the lot's own
    // status and reason are used.
    const TProtDFeCollectionItem *prot = r.ProtDFe().IsEmpty() ? nullptr : &r.ProtDFe()[0];
    FchNFe = prot ? prot->chDFe : QString();
    // The document's result outranks the lot's: for a lot with 104 whose protocol says 100, FcStat
    // becomes 100.
    FcStat = prot && prot->cStat > 0 ? prot->cStat : r.cStat;
    FxMotivo = prot && !prot->xMotivo.isEmpty() ? prot->xMotivo : r.xMotivo;
    FPMsg = FxMotivo;
    // The lot's status has to be read from the answer, because FcStat may already hold that of the
    // document. After this exit FProtocolo stays empty.
    if (r.cStat != 104 || !prot || !TDOZuNFe::CstatProcessado(prot->cStat))
        return false;
    FProtocolo = prot->nProt;
    if (NotaFiscal *nota = NotaDaChave(FNotasFiscais, prot->chDFe))
        AnexarProtocolo(*nota, *prot, r.tpAmb, r.verAplic);
    return true;
}

QString TNFeRecepcao::GerarMsgLog()
{
    // The form depends on how the answer was read, not on how the lot was sent, since a
    // synchronous lot may have received only a receipt.
    if (FRespostaSincrona)
        return LinhasFormatadas({{"Versão Layout: %1 ", Fversao},
                       {"Ambiente: %1 ", Ambiente(FTpAmb)},
                       {"Versão Aplicativo: %1 ", FverAplic},
                       {"Status Código: %1 ", QString::number(FcStat)},
                       {"Status Descrição: %1 ", FxMotivo},
                       {"UF: %1 ", CodigoIBGEParaSiglaUF(FcUF)},
                       {"dhRecbto: %1 ", DataHoraTexto(FdhRecbto)},
                       {"chNFe: %1 ", FchNFe}});
    return LinhasFormatadas({{"Versão Layout: %1 ", Fversao},
                   {"Ambiente: %1 ", Ambiente(FTpAmb)},
                   {"Versão Aplicativo: %1 ", FverAplic},
                   {"Status Código: %1 ", QString::number(FcStat)},
                   {"Status Descrição: %1 ", FxMotivo},
                   {"UF: %1 ", CodigoIBGEParaSiglaUF(FcUF)},
                   {"Recibo: %1 ", FRecibo},
                   {"Recebimento: %1 ", DataHoraOuVazio(FdhRecbto)},
                   {"Tempo Médio: %1 ", QString::number(FTMed)}});
}

// Also picks the suffix of the answer's file. A synchronous lot gets pro-rec with its receipt, or
// pro-lot with its lot number when there is no receipt; an asynchronous one keeps the rec set by
// Clear.
QString TNFeRecepcao::GerarPrefixoArquivo()
{
    if (!FSincrono)
        return Lote();
    if (!Recibo().isEmpty()) {
        FPArqResp = QStringLiteral("pro-rec");
        return Recibo();
    }
    FPArqResp = QStringLiteral("pro-lot");
    return Lote();
}

// ---------------------------------------------------------------- TNFeConsultaRecibo

TNFeConsultaRecibo::TNFeConsultaRecibo(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeWebService(AOwner), FNotasFiscais(ANotasFiscais),
      FNFeRetorno(std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe")))
{
}

TNFeConsultaRecibo::~TNFeConsultaRecibo() = default;

// The receipt number is input given through SetRecibo and is not reset here.
void TNFeConsultaRecibo::Clear()
{
    TNFeWebService::Clear();
    FPLayout = LayNfeRetRecepcao;
    FPArqEnv = QStringLiteral("ped-rec");
    FPArqResp = QStringLiteral("pro-rec");
    Fversao.clear();
    FverAplic.clear();
    FxMotivo.clear();
    FxMsg.clear();
    FcStat = 0;
    FcMsg = 0;
    if (FPConfiguracoes) {
        FTpAmb = FPConfiguracoes->WebServices().Ambiente();
        FcUF = FPConfiguracoes->WebServices().UFCodigo();
    }
    // A new reader for each query, so that protocols of an earlier receipt cannot mix with those
    // of the next.
    FNFeRetorno = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeConsultaRecibo::PrepararServico() { PrepararServicoDoLote(FNotasFiscais, FVersaoDF); }

void TNFeConsultaRecibo::DefinirURL()
{
    DefinirURLDoLote(*FPDOZuNFe, FNotasFiscais, FVersaoDF, LayNfeRetAutorizacao, LayNfeRetRecepcao, FPLayout, FPURL,
                     FPServico, FPSoapAction, FPVersaoServico, FTpAmb);
}

void TNFeConsultaRecibo::DefinirServicoEAction()
{
    ServicoEActionDoLote(LayNfeRetAutorizacao, FVersaoDF, QStringLiteral("NfeRetRecepcao2"),
                         QStringLiteral("NfeRetAutorizacao"), QStringLiteral("NFeRetAutorizacao4"),
                         QStringLiteral("nfeRetAutorizacaoLote"));
}

void TNFeConsultaRecibo::DefinirDadosMsg()
{
    // The four values go in through one arg call, so a percent sign inside one of them is not
    // taken for a place marker. Version and environment are those DefinirURL left.
    FPDadosMsg = QStringLiteral("<consReciNFe xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb><nRec>%4</nRec></consReciNFe>")
                     .arg(QLatin1String(kNameSpaceNFeNacional), FPVersaoServico, Ambiente(FTpAmb),
                          FRecibo.toHtmlEscaped())
                     .toUtf8();
}

void TNFeConsultaRecibo::PrepararIntegrador()
{
    TNFeWebService::PrepararIntegrador();
    DefinirIntegrador(VersaoComPonto(VersaoDFToDbl(FPConfiguracoesNFe->Geral().VersaoDF())),
                      QStringLiteral("NfeRetAutorizacaoLote12"));
}

bool TNFeConsultaRecibo::LerRetorno()
{
    ExtrairResposta({"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg", "nfeRetRecepcao2Result"});
    FNFeRetorno->Leitor().Arquivo = DecodificarReferenciasXml(QString::fromUtf8(FPRetWS));
    // The fields are copied even when reading fails, and only the result tells the difference.
    // TNFeRecibo demands a successful read, while TNFeRetRecepcao goes by the status alone.
    const bool lida = FNFeRetorno->LerXML();
    const TRetConsReciDFe &r = *FNFeRetorno;
    Fversao = r.versao;
    FTpAmb = r.tpAmb;
    FverAplic = r.verAplic;
    FcStat = r.cStat;
    FcUF = r.cUF;
    FxMotivo = r.xMotivo;
    FcMsg = r.cMsg;
    FxMsg = r.xMsg;
    FPMsg = FxMotivo;
    return lida;
}

QString TNFeConsultaRecibo::GerarMsgLog()
{
    // The receipt shown is the one the answer carries, not the one that was asked for.
    return LinhasFormatadas({{"Versão Layout: %1 ", Fversao},
                   {"Ambiente: %1 ", Ambiente(FTpAmb)},
                   {"Versão Aplicativo: %1 ", FverAplic},
                   {"Recibo: %1 ", FNFeRetorno->nRec},
                   {"Status Código: %1 ", QString::number(FcStat)},
                   {"Status Descrição: %1 ", FxMotivo},
                   {"UF: %1 ", CodigoIBGEParaSiglaUF(FcUF)}});
}

// ---------------------------------------------------------------- TNFeRetRecepcao

TNFeRetRecepcao::TNFeRetRecepcao(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais)
    : TNFeConsultaRecibo(AOwner, ANotasFiscais)
{
    TNFeRetRecepcao::Clear();
}

TNFeRetRecepcao::~TNFeRetRecepcao() = default;

void TNFeRetRecepcao::Clear()
{
    // A new lot starts without the protocol data of the previous answer.
    if (FNFeRetorno)
        for (const TProtDFeCollectionItem &prot : FNFeRetorno->ProtDFe())
            if (NotaFiscal *nota = NotaDaChave(FNotasFiscais, prot.chDFe)) {
                TProcNFe &p = nota->NFe().procNFe;
                p.verAplic.clear();
                p.chNFe.clear();
                p.nProt.clear();
                p.digVal.clear();
                p.xMotivo.clear();
                p.xMsg.clear();
                p.dhRecbto = 0;
                p.cStat = 0;
                p.cMsg = 0;
            }
    // Has to come after the loop, because it replaces FNFeRetorno and with it the keys that lead
    // to the documents.
    TNFeConsultaRecibo::Clear();
    FPStatus = stNFeRetRecepcao;
}

// Waits, queries, and repeats while the lot is still in processing, then writes the protocols into
// the documents. The result is true when the lot was processed and at least one document of the
// set is confirmed.
bool TNFeRetRecepcao::Executar()
{
    // Its destructor sets the status back to idle on every way out, including an exception thrown
    // by a query.
    struct TStatusDeVolta {
        TDOZuNFe *FNFe;
        ~TStatusDeVolta() { FNFe->SetStatus(stIdle); }
    } volta{FPDOZuNFe};
    FPDOZuNFe->SetStatus(stNFeRetRecepcao);

    const TWebServicesConf &ws = FPConfiguracoes->WebServices();
    QThread::msleep(ws.AguardarConsultaRet());
    // Two queries are at least one second apart: a setting of 200 still waits 1000 milliseconds.
    const unsigned long intervalo = qMax<quint32>(1000, ws.IntervaloTentativas());
    int tentativas = 0;
    FConsultas = 0;
    for (;;) {
        ++FConsultas;
        // The class name avoids a call back into this method. True here means that the lot is
        // still in processing, so it leads to another attempt and not to success.
        const bool emProcessamento = TNFeWebService::Executar();
        // The first query is not counted as a retry: with Tentativas at 3, up to four queries are
        // made.
        if (!emProcessamento || tentativas >= ws.Tentativas())
            break;
        ++tentativas;
        QThread::msleep(intervalo);
    }
    // Reads the lot's status from the answer itself, since TratarProtocolos overwrites FcStat with
    // that of the first document. A lot still in processing after the last attempt gives false.
    return FNFeRetorno->cStat == 104 && TratarProtocolos();
}

bool TNFeRetRecepcao::TratarResposta()
{
    LerRetorno();
    // Reports whether to ask again, not whether the lot succeeded; Executar builds its loop on
    // this.
    return FcStat == 105;
}

bool TNFeRetRecepcao::TratarProtocolos()
{
    const TProtDFeCollection &protocolos = FNFeRetorno->ProtDFe();
    if (!protocolos.IsEmpty()) {
        FPMsg = protocolos[0].xMotivo;
        FxMotivo = FPMsg;
    }
    // Attached before the count below, which has to see the new results. A protocol whose key is
    // not in the set is passed over.
    for (const TProtDFeCollectionItem &prot : protocolos)
        if (NotaFiscal *nota = NotaDaChave(FNotasFiscais, prot.chDFe))
            AnexarProtocolo(*nota, prot, prot.tpAmb, prot.verAplic);

    // One confirmed document is enough for a true result. The others are listed one per line with
    // number, status and reason, so the caller can see a lot that was accepted only in part.
    bool algumaConfirmada = false;
    QString naoConfirmadas;
    for (int i = 0; i < FNotasFiscais.Count(); ++i) {
        const NotaFiscal &n = FNotasFiscais[i];
        if (n.Confirmada())
            algumaConfirmada = true;
        else
            naoConfirmadas += QString::number(n.NFe().Ide.nNF) + QStringLiteral("->") + QString::number(n.cStat())
                + u'-' + n.Msg() + kCRLF;
    }
    // Replaces the reason of the first protocol stored above; when all the documents are
    // confirmed, that reason stays.
    if (!naoConfirmadas.isEmpty())
        FPMsg = QStringLiteral("Nota(s) não confirmadas:") + kCRLF + naoConfirmadas;
    if (!protocolos.IsEmpty()) {
        // Key, protocol number and status describe the first document only, even in a lot of
        // several. The results of the others are in the documents themselves.
        FChaveNFe = protocolos[0].chDFe;
        FProtocolo = protocolos[0].nProt;
        FcStat = protocolos[0].cStat;
    }
    return algumaConfirmada;
}

QString TNFeRetRecepcao::GerarMsgLog()
{
    return TNFeConsultaRecibo::GerarMsgLog()
        + LinhasFormatadas({{"cMsg: %1 ", QString::number(FcMsg)}, {"xMsg: %1 ", FxMsg}});
}

// The receipt may have been set by any caller, so it is checked again before it names a file.
QString TNFeRetRecepcao::GerarPrefixoArquivo() { return ReciboValidado(FRecibo); }

// ---------------------------------------------------------------- TWebServices

namespace DOZuNFe {

TWebServices::TWebServices(TDOZuNFe *AOwner)
    : FDOZuNFe(AOwner), FStatusServico(std::make_unique<TNFeStatusServico>(AOwner)),
      FEnviar(std::make_unique<TNFeRecepcao>(AOwner, AOwner->NotasFiscais())),
      FRetorno(std::make_unique<TNFeRetRecepcao>(AOwner, AOwner->NotasFiscais()))
{
}

TWebServices::~TWebServices() = default;

bool TWebServices::Envia(const QString &ALote, bool ASincrono, bool AZipado)
{
    FEnviar->Clear();
    // Cleared before sending, so that a lot refused at once does not leave the previous lot's
    // answer in the query.
    FRetorno->Clear();
    FEnviar->SetLote(ALote);
    FEnviar->SetSincrono(ASincrono);
    FEnviar->SetZipado(AZipado);
    if (!FEnviar->Executar())
        FDOZuNFe->GerarException(FEnviar->Msg());

    // A synchronous lot answered with its protocol is done; one SEFAZ only queued (103)
    // goes on as an asynchronous lot. The service's own flag decides: an NFC-e is always
    // synchronous, whatever was asked, and has no receipt to query.
    if (FEnviar->Sincrono() && (FEnviar->Recibo().isEmpty() || FEnviar->cStat() != 103))
        return true;

    FRetorno->SetRecibo(FEnviar->Recibo());
    // Succeeds as soon as one document is confirmed, so the true returned below does not mean that
    // the whole set was. The message of FRetorno names those that were not.
    if (!FRetorno->Executar())
        FDOZuNFe->GerarException(FRetorno->Msg());
    return true;
}

bool TWebServices::Envia(qint64 ALote, bool ASincrono, bool AZipado)
{
    return Envia(QString::number(ALote), ASincrono, AZipado);
}

} // namespace DOZuNFe
