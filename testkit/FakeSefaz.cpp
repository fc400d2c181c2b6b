/*
 * Answers SOAP 1.2 calls the way the NF-e invoice services do, for tests of a client. TFakeSefaz
 * takes the requests from its HTTP server, examines the envelope, records the call and picks a
 * service by path and action. TFakeSefazNFe registers its services there: an authorised key goes
 * into FMemoria, where queries and events look it up, and an asynchronous lot waits in FLotes
 * until its receipt is asked for. Faults found in a message are kept for the test and turn into
 * rejections. Services run on the server thread while tests read results, so state is guarded by
 * mutexes that helpers such as Registrar and Protocolo lock themselves.
 */
#include "FakeSefaz.h"

#include "TPZ_Compressao.h"

#include <QDateTime>
#include <QDir>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QXmlStreamReader>

namespace {

// From "application/soap+xml; action=\"urn:x\"" it takes urn:x; the quotes are optional. The
// parameter must follow a semicolon or start the text, so a name that merely ends in "action" does
// not match.
QString AcaoDoContentType(const QString &pContentType)
{
    static const QRegularExpression re(QStringLiteral("(?:^|;)\\s*action\\s*=\\s*\"?([^\";]*)\"?"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(pContentType);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Removes one pair of quotes, and only when both ends have one. The size test keeps a lone quote
// from counting as both ends.
QString SemAspas(QString pTexto)
{
    pTexto = pTexto.trimmed();
    if (pTexto.size() >= 2 && pTexto.startsWith(u'"') && pTexto.endsWith(u'"'))
        pTexto = pTexto.mid(1, pTexto.size() - 2);
    return pTexto;
}

// Faults and normal answers both pass through here, so they carry the same SOAP 1.2 content type.
TFakeHttpServer::TResposta RespostaSoap(int pStatus, const QByteArray &pCorpo, int pAtrasoMs = 0)
{
    TFakeHttpServer::TResposta r;
    r.Status = pStatus;
    r.Corpo = pCorpo;
    r.AtrasoMs = pAtrasoMs;
    r.Headers.append({QStringLiteral("Content-Type"), QStringLiteral("application/soap+xml; charset=utf-8")});
    return r;
}

} // namespace

TFakeSefaz::TFakeSefaz(const TTestCertificates &pCertificados, bool pExigirCertificadoCliente)
    : FHttp(pCertificados, pExigirCertificadoCliente)
{
    FHttp.Responder(QStringLiteral("/*"), [this](const TFakeHttpServer::TRequisicao &r) { return Atender(r); });
}

// Services are kept by path and then by action. An empty action serves as the fallback for its
// path, and registering the same pair again replaces the earlier service.
void TFakeSefaz::Servico(const QString &pCaminho, const QString &pAcao, TManipulador pManipulador)
{
    QMutexLocker lock(&FMutex);
    FServicos[pCaminho].insert(pAcao, std::move(pManipulador));
}

// The body is captured by value, so the caller's array need not outlive this call.
void TFakeSefaz::ServicoFixo(const QString &pCaminho, const QString &pAcao, const QByteArray &pCorpo)
{
    Servico(pCaminho, pAcao, [pCorpo](const TChamada &) {
        TRespostaSefaz r;
        r.Corpo = pCorpo;
        return r;
    });
}

// Includes calls that were refused, since Atender records a call before it judges it.
QList<TFakeSefaz::TChamada> TFakeSefaz::Chamadas() const
{
    QMutexLocker lock(&FMutex);
    return FChamadas;
}

TFakeSefaz::TChamada TFakeSefaz::Ultima() const
{
    QMutexLocker lock(&FMutex);
    return FChamadas.isEmpty() ? TChamada() : FChamadas.last();
}

int TFakeSefaz::Quantidade() const
{
    QMutexLocker lock(&FMutex);
    return int(FChamadas.size());
}

// pCorpo goes in unescaped, so it has to be well-formed XML already.
QByteArray TFakeSefaz::Envelope(const QByteArray &pCorpo)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                             "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>")
        + pCorpo + QByteArrayLiteral("</soap:Body></soap:Envelope>");
}

// The text may quote pieces of the request, hence the escaping. Both values are filled in by one
// arg call, so a "%1" inside the text is not taken for a marker.
QByteArray TFakeSefaz::Falha(const QString &pCodigo, const QString &pTexto)
{
    return Envelope(QStringLiteral("<soap:Fault><soap:Code><soap:Value>soap:%1</soap:Value></soap:Code>"
                                   "<soap:Reason><soap:Text xml:lang=\"pt-BR\">%2</soap:Text></soap:Reason>"
                                   "</soap:Fault>")
                        .arg(pCodigo, pTexto.toHtmlEscaped())
                        .toUtf8());
}

// Gathers complaints instead of stopping at the first one, and fills in the name, namespace and
// raw text of the message. The nesting level drives it: 1 is the Envelope, 2 its Header and Body,
// 3 the message itself.
void TFakeSefaz::Examinar(TChamada &pChamada, const QString &pMetodo)
{
    QStringList &p = pChamada.Problemas;
    if (pMetodo != QLatin1String("POST"))
        p << QStringLiteral("método %1, não POST").arg(pMetodo);
    // Compares just the start, because charset and action parameters may follow the type.
    if (!pChamada.ContentType.startsWith(QLatin1String("application/soap+xml"), Qt::CaseInsensitive))
        p << QStringLiteral("Content-Type \"%1\" não é o do SOAP 1.2").arg(pChamada.ContentType);

    // Offsets into the text locate the message exactly as it came.
    const QString texto = QString::fromUtf8(pChamada.Envelope);
    // The reader is fed the decoded string, not the bytes, so that its offsets count the same
    // units as the indexes into texto. Byte offsets would drift after an accented letter.
    QXmlStreamReader xml(texto);
    int nivel = 0;
    bool envelope = false, corpo = false, cabecalhoDepoisDoCorpo = false;
    int elementosNoCorpo = 0;
    qsizetype inicioMensagem = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++nivel;
            // The namespace is compared and not the prefix, so a client may call it "soap",
            // "soap12" or anything else.
            const bool soap = xml.namespaceUri() == QLatin1String(kSoap12);
            if (nivel == 1) {
                envelope = soap && xml.name() == QLatin1String("Envelope");
                if (!envelope)
                    p << QStringLiteral("raiz %1 {%2} não é o Envelope do SOAP 1.2")
                             .arg(xml.name().toString(), xml.namespaceUri().toString());
            } else if (nivel == 2) {
                if (soap && xml.name() == QLatin1String("Body"))
                    corpo = true;
                else if (soap && xml.name() == QLatin1String("Header"))
                    cabecalhoDepoisDoCorpo = cabecalhoDepoisDoCorpo || corpo;
                else
                    p << QStringLiteral("elemento %1 fora de Header e Body").arg(xml.name().toString());
            } else if (nivel == 3 && corpo) {
                // The first element in the Body is taken as the message. Further ones are just
                // counted, and reported after the loop.
                if (++elementosNoCorpo == 1) {
                    pChamada.ElementoCorpo = xml.name().toString();
                    pChamada.NamespaceCorpo = xml.namespaceUri().toString();
                    // At this point the reader stands right behind the start tag, so this is where
                    // the content of the message begins.
                    inicioMensagem = xml.characterOffset();
                }
            }
        } else if (xml.isEndElement()) {
            if (nivel == 3 && corpo && elementosNoCorpo == 1 && inicioMensagem >= 0) {
                // Looks back from the end tag for its "</". In "<m>abc</m>" the content starts at
                // 3, the reader stands at 10, the search from 9 finds 6, and mid(3, 3) gives
                // "abc". Cutting the text keeps the message exactly as sent, which a signature
                // check depends on.
                const qsizetype fimTag = texto.lastIndexOf(QLatin1String("</"), xml.characterOffset() - 1);
                pChamada.Mensagem = texto.mid(inicioMensagem, fimTag - inicioMensagem).toUtf8();
            }
            if (nivel == 2 && corpo && xml.name() == QLatin1String("Body"))
                corpo = false;
            // Lowered after the tests above, which need the level of the element that is closing.
            --nivel;
        } else if (xml.isCharacters() && !xml.isWhitespace() && nivel <= 2) {
            p << QStringLiteral("texto solto no envelope");
        }
    }
    // Malformed XML ends the loop early; what was found up to there is kept along with the
    // parser's message.
    if (xml.hasError())
        p << QStringLiteral("XML inválido: %1").arg(xml.errorString());
    // Asked only when the root was right, so that a wrong root does not bring a second complaint
    // in its wake.
    if (envelope && pChamada.ElementoCorpo.isEmpty())
        p << QStringLiteral("Body sem elemento");
    if (elementosNoCorpo > 1)
        p << QStringLiteral("Body com %1 elementos").arg(elementosNoCorpo);
    if (cabecalhoDepoisDoCorpo)
        p << QStringLiteral("Header depois do Body");
}

// Records the call first, then answers in a fixed order: 400 for a faulty envelope, 404 for an
// unknown path, 500 for an unknown action, and at last the service itself.
TFakeHttpServer::TResposta TFakeSefaz::Atender(const TFakeHttpServer::TRequisicao &pRequisicao)
{
    TChamada c;
    // The query is dropped, so services are to be registered under the bare path.
    c.Caminho = pRequisicao.Caminho.section(u'?', 0, 0);
    c.ContentType = pRequisicao.Header(QStringLiteral("Content-Type"));
    c.Acao = AcaoDoContentType(c.ContentType);
    // SOAP 1.2 puts the action in the Content-Type. The SOAPAction header of SOAP 1.1 is the
    // fallback, and its value usually comes in quotes.
    if (c.Acao.isEmpty())
        c.Acao = SemAspas(pRequisicao.Header(QStringLiteral("SOAPAction")));
    c.CertificadoCliente = pRequisicao.CertificadoCliente;
    c.Envelope = pRequisicao.Corpo;
    Examinar(c, pRequisicao.Metodo);

    TManipulador manipulador;
    bool caminhoConhecido = false;
    {
        // The service is copied out under the lock and called after it is released. A service that
        // asked this object for its calls would otherwise block on the same mutex.
        QMutexLocker lock(&FMutex);
        FChamadas.append(c);
        const auto servico = FServicos.constFind(c.Caminho);
        if (servico != FServicos.cend()) {
            caminhoConhecido = true;
            // Tries the exact action, then the service registered with an empty one. If neither
            // exists the handler stays empty, which leads to the 500 below.
            manipulador = servico->value(c.Acao, servico->value(QString()));
        }
    }
    if (!c.Problemas.isEmpty())
        return RespostaSoap(400, Falha(QStringLiteral("Sender"), c.Problemas.join(QStringLiteral("; "))));
    if (!caminhoConhecido)
        return RespostaSoap(404, Falha(QStringLiteral("Receiver"), QStringLiteral("Serviço inexistente")));
    if (!manipulador)
        return RespostaSoap(500, Falha(QStringLiteral("Sender"), QStringLiteral("Ação não suportada: ") + c.Acao));
    const TRespostaSefaz r = manipulador(c);
    // A body marked Bruto is sent as it stands, without an envelope, so a test can return
    // something that is not SOAP. The delay and the dropping are carried out by the HTTP server.
    TFakeHttpServer::TResposta h = RespostaSoap(r.Status, r.Bruto ? r.Corpo : Envelope(r.Corpo), r.AtrasoMs);
    h.Fechar = r.Fechar;
    return h;
}

// ---------------------------------------------------------------- NF-e services

namespace {

const QString kNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
// Ends in a slash because service names are appended to it directly.
const QString kWsdl = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");

// Returns the text of the first element with this tag that holds plain text, whatever its prefix:
// "<nfe:tpAmb>2</nfe:tpAmb>" gives 2. The name must be followed by a space or '>', so "cUF" does
// not match a longer tag. A missing element, or one whose content starts with child elements,
// gives an empty array. Entities are not decoded.
QByteArray Conteudo(const QByteArray &pXml, const QByteArray &pTag)
{
    static const QByteArray vazio;
    const QRegularExpression re(QStringLiteral("<(?:[\\w.-]+:)?%1(?:\\s[^>]*)?>([^<]*)</").arg(QString::fromLatin1(pTag)));
    const auto m = re.match(QString::fromUtf8(pXml));
    return m.hasMatch() ? m.captured(1).trimmed().toUtf8() : vazio;
}

// Cuts the documents out as raw bytes, without parsing, so their signatures can still be verified.
QList<QByteArray> Documentos(const QByteArray &pLote)
{
    QList<QByteArray> r;
    qsizetype i = 0;
    while ((i = pLote.indexOf("<NFe", i)) >= 0) {
        const qsizetype f = pLote.indexOf("</NFe>", i);
        if (f < 0)
            break;
        // The 6 is the length of "</NFe>": with the end tag at 200 the piece stops before 206,
        // where the next search begins. An unclosed document ends the loop.
        r.append(pLote.mid(i, f + 6 - i));
        i = f + 6;
    }
    return r;
}

// Runs a checking tool on a temporary file; empty when it accepts, else its complaint.
QString Ferramenta(const QString &pPrograma, QStringList pArgumentos, const QByteArray &pXml)
{
    // Qt puts a unique name in place of the X's and deletes the file when this object goes out of
    // scope.
    QTemporaryFile arquivo(QDir::tempPath() + QStringLiteral("/fakesefaz-XXXXXX.xml"));
    if (!arquivo.open())
        return QStringLiteral("arquivo temporário");
    arquivo.write(pXml);
    // Closing flushes the content, so the tool reads the whole file. The file itself remains until
    // the function returns.
    arquivo.close();
    pArgumentos << arquivo.fileName();
    QProcess p;
    p.start(pPrograma, pArgumentos);
    // This is also false when the program could not be started, so a tool that is not installed
    // shows up as a complaint and not as an acceptance.
    if (!p.waitForFinished(60000))
        return pPrograma + QStringLiteral(" não terminou");
    // A crash is not an acceptance either: both a normal exit and code 0 are required.
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return QString();
    QString erro = QString::fromUtf8(p.readAllStandardError()).trimmed();
    // The random file name is taken out so that the same fault gives the same text on each run.
    erro.replace(arquivo.fileName(), QStringLiteral("<xml>"));
    return erro.isEmpty() ? pPrograma + QStringLiteral(" recusou") : erro.left(2000);
}

// The result element carries the namespace of its own service, the one Conferir expects in the
// request.
QByteArray Resultado(const QString &pServico, const QByteArray &pRetorno)
{
    return "<nfeResultMsg xmlns=\"" + (kWsdl + pServico).toUtf8() + "\">" + pRetorno + "</nfeResultMsg>";
}

} // namespace

// The registered functions capture this, so the object has to exist for as long as pSefaz may
// receive calls.
TFakeSefazNFe::TFakeSefazNFe(TFakeSefaz &pSefaz, const TOpcoes &pOpcoes) : FSefaz(pSefaz), FOpcoes(pOpcoes)
{
    FSefaz.ManterConexao(true);
    const QString ws = kWsdl;
    FSefaz.Servico(QString::fromLatin1(kCaminhoStatus), ws + QStringLiteral("NFeStatusServico4/nfeStatusServicoNF"),
                   [this](const TFakeSefaz::TChamada &c) { return Status(c); });
    // Both actions lead to the same method, which tells a plain lot from a compressed one by the
    // element in the Body.
    for (const char *acao : {"nfeAutorizacaoLote", "nfeAutorizacaoLoteZIP"})
        FSefaz.Servico(QString::fromLatin1(kCaminhoAutorizacao),
                       ws + QStringLiteral("NFeAutorizacao4/") + QString::fromLatin1(acao),
                       [this](const TFakeSefaz::TChamada &c) { return Autorizacao(c); });
    FSefaz.Servico(QString::fromLatin1(kCaminhoRetAutorizacao),
                   ws + QStringLiteral("NFeRetAutorizacao4/nfeRetAutorizacaoLote"),
                   [this](const TFakeSefaz::TChamada &c) { return RetAutorizacao(c); });
    FSefaz.Servico(QString::fromLatin1(kCaminhoConsulta), ws + QStringLiteral("NFeConsultaProtocolo4/nfeConsultaNF"),
                   [this](const TFakeSefaz::TChamada &c) { return Consulta(c); });
    FSefaz.Servico(QString::fromLatin1(kCaminhoEvento), ws + QStringLiteral("NFeRecepcaoEvento4/nfeRecepcaoEvento"),
                   [this](const TFakeSefaz::TChamada &c) { return Evento(c); });
}

// Builds INI text with one section for each model. With "SP" and "H" the sections are [NFe_SP_H]
// and [NFCe_SP_H], and both point to the same service addresses of this server.
QString TFakeSefazNFe::Catalogo(const QString &pUF, const QString &pAmbiente) const
{
    QString r;
    for (const char *modelo : {"NFe", "NFCe"})
        r += QStringLiteral("[%1_%2_%3]\r\n").arg(QLatin1String(modelo), pUF, pAmbiente)
            + QStringLiteral("NfeStatusServico_4.00=%1\r\n").arg(FSefaz.Url(QString::fromLatin1(kCaminhoStatus)))
            + QStringLiteral("NfeAutorizacao_4.00=%1\r\n").arg(FSefaz.Url(QString::fromLatin1(kCaminhoAutorizacao)))
            + QStringLiteral("NfeRetAutorizacao_4.00=%1\r\n").arg(FSefaz.Url(QString::fromLatin1(kCaminhoRetAutorizacao)))
            + QStringLiteral("NfeConsultaProtocolo_4.00=%1\r\n").arg(FSefaz.Url(QString::fromLatin1(kCaminhoConsulta)))
            + QStringLiteral("RecepcaoEvento_1.00=%1\r\n").arg(FSefaz.Url(QString::fromLatin1(kCaminhoEvento)))
            // Printed in the NFC-e's QR code only, never called: São Paulo's test addresses.
            + (QLatin1String(modelo) == QLatin1String("NFCe")
                   ? QStringLiteral("URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\r\n"
                                    "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica\r\n")
                   : QString());
    return r;
}

QStringList TFakeSefazNFe::Problemas() const
{
    QMutexLocker l(&FMutex);
    return FProblemas;
}

// Keys stand in the order in which they were authorised.
QStringList TFakeSefazNFe::ChavesAutorizadas() const
{
    QMutexLocker l(&FMutex);
    return FAutorizadas;
}

// Empty for a key that was not authorised.
QString TFakeSefazNFe::ProtocoloDaChave(const QString &pChave) const
{
    QMutexLocker l(&FMutex);
    return FMemoria.value(pChave).Protocolo;
}

// Counts queries that were rejected too.
int TFakeSefazNFe::Consultas() const
{
    QMutexLocker l(&FMutex);
    return FConsultas;
}

// Time spent in the services themselves, including the external checking tools. Delays asked for
// through AtrasoMs are not in it, as the HTTP server waits them out after the service returns.
qint64 TFakeSefazNFe::TempoProprioNs() const
{
    QMutexLocker l(&FMutex);
    return FTempoNs;
}

// Takes FMutex, so a caller must not hold it.
void TFakeSefazNFe::Registrar(const QStringList &pProblemas)
{
    QMutexLocker l(&FMutex);
    FProblemas += pProblemas;
}

// Shifts UTC by three hours and writes the matching offset, so the result does not depend on the
// machine's time zone: 15:00:00 UTC becomes 12:00:00-03:00. It takes no lock and may be called
// while FMutex is held.
QString TFakeSefazNFe::DataHora() const
{
    return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
        + QStringLiteral("-03:00");
}

// Returns the complaints without recording them, which is left to the caller. The message is a
// parameter of its own because a compressed lot has to be checked in its unpacked form.
QStringList TFakeSefazNFe::Conferir(const TFakeSefaz::TChamada &pChamada, const QString &pServico,
                                    const QByteArray &pMensagem, const QString &pSchema) const
{
    QStringList r;
    // Layout 4.00 carries no SOAP header at all.
    if (pChamada.Envelope.contains(":Header") || pChamada.Envelope.contains("<Header"))
        r << QStringLiteral("%1: cabeçalho SOAP no leiaute 4.00").arg(pServico);
    // For the status service the expected namespace is kWsdl followed by "NFeStatusServico4".
    if (pChamada.NamespaceCorpo != kWsdl + pServico)
        r << QStringLiteral("%1: namespace do corpo \"%2\"").arg(pServico, pChamada.NamespaceCorpo);
    if (!FOpcoes.PastaSchemas.isEmpty()) {
        // Runs only when a schema folder is configured. The --nonet option keeps xmllint from
        // fetching anything over the network.
        const QString erro = Ferramenta(QStringLiteral("xmllint"),
                                        {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                         QDir(FOpcoes.PastaSchemas).filePath(pSchema)},
                                        pMensagem);
        if (!erro.isEmpty())
            r << QStringLiteral("%1: schema: %2").arg(pServico, erro);
    }
    return r;
}

// Does nothing unless a certificate authority file is configured.
QStringList TFakeSefazNFe::ConferirAssinatura(const QByteArray &pNFe) const
{
    if (FOpcoes.CAAssinatura.isEmpty())
        return {};
    // The signature refers to the signed element by its Id. Without a schema at hand, xmlsec1 has
    // to be told that this attribute of infNFe is an identifier, or the reference could not be
    // resolved.
    const QString erro = Ferramenta(QStringLiteral("xmlsec1"),
                                    {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"), kNFe + QStringLiteral(":infNFe"),
                                     QStringLiteral("--trusted-pem"), FOpcoes.CAAssinatura},
                                    pNFe);
    if (erro.isEmpty())
        return {};
    return {QStringLiteral("assinatura de %1: %2").arg(QString::fromUtf8(Conteudo(pNFe, "cNF")), erro)};
}

// A faulty request gets 215 whatever status the test has set; otherwise the status set by the test
// is returned.
TFakeSefaz::TRespostaSefaz TFakeSefazNFe::Status(const TFakeSefaz::TChamada &pChamada)
{
    QElapsedTimer t;
    t.start();
    const QStringList problemas =
        Conferir(pChamada, QStringLiteral("NFeStatusServico4"), pChamada.Mensagem, QStringLiteral("consStatServ_v4.00.xsd"));
    Registrar(problemas);
    int cStat = 0, tMed = 0;
    {
        // The switches are copied under the lock and the reply is built without it. Registrar had
        // to run before, because it locks the same mutex.
        QMutexLocker l(&FMutex);
        cStat = problemas.isEmpty() ? FStatusServico : 215;
        tMed = FTempoMedio;
    }
    // A code other than 107 and 215 gets the text for a stopped service.
    const QString motivo = cStat == 107 ? QStringLiteral("Servico em Operacao")
        : cStat == 215                  ? QStringLiteral("Rejeicao: Falha no schema XML")
                                        : QStringLiteral("Servico Paralisado Momentaneamente");
    TFakeSefaz::TRespostaSefaz r;
    // Each arg call fills the lowest markers still open, so the order of the chain matters: three
    // texts for %1 to %3, cStat for %4, three more texts for %5 to %7 and tMed for %8.
    r.Corpo = Resultado(QStringLiteral("NFeStatusServico4"),
                        QStringLiteral("<retConsStatServ xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>%3</verAplic>"
                                       "<cStat>%4</cStat><xMotivo>%5</xMotivo><cUF>%6</cUF><dhRecbto>%7</dhRecbto>"
                                       "<tMed>%8</tMed></retConsStatServ>")
                            .arg(kNFe, QString::fromUtf8(Conteudo(pChamada.Mensagem, "tpAmb")), FOpcoes.VerAplic)
                            .arg(cStat)
                            .arg(motivo, QString::fromUtf8(Conteudo(pChamada.Mensagem, "cUF")), DataHora())
                            .arg(tMed)
                            .toUtf8());
    QMutexLocker l(&FMutex);
    FTempoNs += t.nsecsElapsed();
    return r;
}

// The setting holds for later lots with this key until it is replaced. One with no code, no delay
// and no refusal removes the entry, even if it has a reason text.
void TFakeSefazNFe::SetComportamentoChave(const QString &pChave, const TComportamento &pComportamento)
{
    QMutexLocker l(&FMutex);
    if (pComportamento.CStat == 0 && pComportamento.AtrasoMs == 0 && !pComportamento.Recusar)
        FPorChave.remove(pChave);
    else
        FPorChave.insert(pChave, pComportamento);
}

// Counts lots as they arrive, so rejected and dropped ones are included.
int TFakeSefazNFe::Lotes() const
{
    QMutexLocker l(&FMutex);
    return FLotesRecebidos;
}

// Decides the fate of one document and returns its protNFe. The first that applies wins: the code
// set for its key, the code of the lot, the general rejection, a duplicate, and otherwise 100. A
// forced code of 100 therefore skips the duplicate test. It locks FMutex, so callers must not hold
// it.
QByteArray TFakeSefazNFe::Protocolo(const QByteArray &pNFe, int pCStat, const QString &pMotivo)
{
    // The key is the 44 digits after "NFe" in the Id; without a match it stays empty.
    static const QRegularExpression id(QStringLiteral("<infNFe[^>]*Id=\"NFe([0-9]{44})\""));
    const QString chave = id.match(QString::fromUtf8(pNFe)).captured(1);
    const QByteArray tpAmb = Conteudo(pNFe, "tpAmb");
    QString digest = QString::fromUtf8(Conteudo(pNFe, "DigestValue"));
    QMutexLocker l(&FMutex);
    int cStat = 100;
    QString motivo = QStringLiteral("Autorizado o uso da NF-e");
    const auto porChave = FPorChave.constFind(chave);
    if (porChave != FPorChave.cend() && porChave->CStat != 0) {
        cStat = porChave->CStat;
        motivo = porChave->Motivo;
    } else if (pCStat != 0) {
        cStat = pCStat;
        motivo = pMotivo;
    } else if (FRejeicao != 0) {
        cStat = FRejeicao;
        motivo = FMotivoRejeicao;
    } else if (FAutorizadas.contains(chave)) {
        cStat = 204;
        motivo = QStringLiteral("Rejeicao: Duplicidade de NF-e");
    }
    // The altered digest is also what gets stored for an authorised key, so a later query repeats
    // it.
    if (FDigestTrocado)
        digest = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    QString resto;
    const QString recebimento = DataHora();
    // Code 100 alone leaves a trace. A rejected document gets no protocol number and is not
    // remembered, so its key can be sent again and be authorised.
    if (cStat == 100) {
        FAutorizadas << chave;
        // Two digits of the key, a "1" and a 12-digit counter: a key starting with 35 gives
        // 351000000000008 when the counter moves to 8. Receipts and events draw on the same
        // counter, so their numbers do not collide with these.
        const QString nProt = chave.left(2) + QStringLiteral("1") + QStringLiteral("%1").arg(++FSequencia, 12, 10, QLatin1Char('0'));
        resto = QStringLiteral("<nProt>%1</nProt><digVal>%2</digVal>").arg(nProt, digest);
        // Keeps the time sent in this reply, so that a query shows the same moment of receipt.
        FMemoria.insert(chave, TAutorizacao{nProt, digest, recebimento, QString::fromUtf8(tpAmb)});
    }
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>%1</tpAmb><verAplic>%2</verAplic><chNFe>%3</chNFe>"
                          "<dhRecbto>%4</dhRecbto>%5<cStat>%6</cStat><xMotivo>%7</xMotivo></infProt></protNFe>")
        .arg(QString::fromUtf8(tpAmb), FOpcoes.VerAplic, chave, recebimento, resto)
        .arg(cStat)
        .arg(motivo)
        .toUtf8();
}

// Unpacks and checks the lot, picks the behaviour a test has asked for, and only then authorises
// its documents and answers at once or with a receipt.
TFakeSefaz::TRespostaSefaz TFakeSefazNFe::Autorizacao(const TFakeSefaz::TChamada &pChamada)
{
    QElapsedTimer t;
    t.start();
    QByteArray lote = pChamada.Mensagem.trimmed();
    QStringList problemas;
    // The compressed form is base64 text around gzip data. It replaces lote with the plain XML, so
    // the later steps need not know which form came. A lot that cannot be unpacked still goes on,
    // but its complaint leads to a rejection.
    if (pChamada.ElementoCorpo == QLatin1String("nfeDadosMsgZip")) {
        const QByteArray gzip = QByteArray::fromBase64(lote);
        const TPZ_Compressao::TInflado i = TPZ_Compressao::Inflar(gzip.constData(), gzip.size(), 31, 10 * 1024 * 1024);
        if (i.Resultado != TPZ_Compressao::Inflado)
            problemas << QStringLiteral("lote compactado ilegível");
        lote = i.Dados;
        if (!pChamada.Acao.endsWith(QLatin1String("ZIP")))
            problemas << QStringLiteral("lote compactado com a ação ") + pChamada.Acao;
    } else if (pChamada.ElementoCorpo != QLatin1String("nfeDadosMsg")) {
        problemas << QStringLiteral("corpo %1").arg(pChamada.ElementoCorpo);
    }
    problemas += Conferir(pChamada, QStringLiteral("NFeAutorizacao4"), lote, QStringLiteral("enviNFe_v4.00.xsd"));
    const QList<QByteArray> documentos = Documentos(lote);
    // Signatures are verified document by document, so a complaint can name the one it belongs to.
    for (const QByteArray &nfe : documentos)
        problemas += ConferirAssinatura(nfe);
    Registrar(problemas);

    // The lot's behaviour: the next-lot switch first, then a switch of one of its keys.
    TComportamento comportamento;
    {
        static const QRegularExpression id(QStringLiteral("<infNFe[^>]*Id=\"NFe([0-9]{44})\""));
        QMutexLocker l(&FMutex);
        ++FLotesRecebidos;
        // A queued behaviour is used up by one lot, even if that lot turns out to be faulty.
        if (!FProximos.isEmpty())
            comportamento = FProximos.takeFirst();
        for (const QByteArray &nfe : documentos) {
            const auto c = FPorChave.constFind(id.match(QString::fromUtf8(nfe)).captured(1));
            if (c != FPorChave.cend()) {
                // Settings of several keys are merged: delays of 200 and 500 ms give 500, and one
                // refusal drops the whole lot. A key's status code is left out here because
                // Protocolo applies it to that document alone.
                comportamento.AtrasoMs = qMax(comportamento.AtrasoMs, c->AtrasoMs);
                comportamento.Recusar = comportamento.Recusar || c->Recusar;
            }
        }
        FTempoNs += t.nsecsElapsed();
    }
    // The connection is dropped before Protocolo runs, so none of the documents is authorised,
    // although the lot was counted and its problems recorded.
    if (comportamento.Recusar) {
        TFakeSefaz::TRespostaSefaz r;
        r.Fechar = true;
        r.AtrasoMs = comportamento.AtrasoMs;
        return r;
    }
    // The time so far has just been added to FTempoNs, so the clock starts again to avoid counting
    // it twice.
    t.restart();

    const QString uf = QString::fromUtf8(Conteudo(lote, "cUF"));
    const QString tpAmb = QString::fromUtf8(Conteudo(lote, "tpAmb"));
    auto retorno = [&](const QString &pMeio) {
        TFakeSefaz::TRespostaSefaz r;
        // The middle part is appended after arg has run, so a percent sign in it is not mistaken
        // for a marker.
        r.Corpo = Resultado(QStringLiteral("NFeAutorizacao4"),
                            QStringLiteral("<retEnviNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>%3</verAplic>")
                                    .arg(kNFe, tpAmb, FOpcoes.VerAplic)
                                    .toUtf8()
                                + pMeio.toUtf8() + "</retEnviNFe>");
        return r;
    };
    TFakeSefaz::TRespostaSefaz r;
    // One problem rejects the whole lot, and no document in it is authorised.
    if (!problemas.isEmpty()) {
        r = retorno(QStringLiteral("<cStat>225</cStat><xMotivo>Rejeicao: Falha no Schema XML do lote de NFe</xMotivo>"
                                   "<cUF>%1</cUF><dhRecbto>%2</dhRecbto>")
                        .arg(uf, DataHora()));
    } else {
        QByteArray protocolos;
        // Documents are handled in order and stored at once, so with no forced code a key that
        // appears twice in a lot is authorised first and then refused with 204.
        for (const QByteArray &nfe : documentos)
            protocolos += Protocolo(nfe, comportamento.CStat, comportamento.Motivo);
        // The lot asks for an immediate answer with indSinc 1, but FSempreAssincrono overrules it.
        bool sincrono = Conteudo(lote, "indSinc") == "1";
        {
            QMutexLocker l(&FMutex);
            sincrono = sincrono && !FSempreAssincrono;
        }
        if (sincrono) {
            r = retorno(QStringLiteral("<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>%1</cUF>"
                                       "<dhRecbto>%2</dhRecbto>")
                            .arg(uf, DataHora())
                        + QString::fromUtf8(protocolos));
        } else {
            QString nRec;
            {
                QMutexLocker l(&FMutex);
                // Same pattern as a protocol number, with the state code in front; RetAutorizacao
                // reads the state back from these two digits.
                nRec = uf.left(2) + QStringLiteral("1") + QStringLiteral("%1").arg(++FSequencia, 12, 10, QLatin1Char('0'));
                // The documents were already authorised above. A query can find their keys before
                // the client has asked for this receipt.
                FLotes.insert(nRec, TLote{protocolos, 0});
            }
            r = retorno(QStringLiteral("<cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>%1</cUF>"
                                       "<dhRecbto>%2</dhRecbto><infRec><nRec>%3</nRec><tMed>1</tMed></infRec>")
                            .arg(uf, DataHora(), nRec));
        }
    }
    r.AtrasoMs = comportamento.AtrasoMs;
    QMutexLocker l(&FMutex);
    FTempoNs += t.nsecsElapsed();
    return r;
}

// The lot stays in FLotes after it is delivered, so asking again for the same receipt returns the
// same protocols.
TFakeSefaz::TRespostaSefaz TFakeSefazNFe::RetAutorizacao(const TFakeSefaz::TChamada &pChamada)
{
    QElapsedTimer t;
    t.start();
    const QStringList problemas = Conferir(pChamada, QStringLiteral("NFeRetAutorizacao4"), pChamada.Mensagem,
                                           QStringLiteral("consReciNFe_v4.00.xsd"));
    Registrar(problemas);
    const QString nRec = QString::fromUtf8(Conteudo(pChamada.Mensagem, "nRec"));
    const QString tpAmb = QString::fromUtf8(Conteudo(pChamada.Mensagem, "tpAmb"));
    QString meio;
    QByteArray protocolos;
    {
        QMutexLocker l(&FMutex);
        auto lote = FLotes.find(nRec);
        // The lookup result is tested against the end before it is used. Requests with problems do
        // not count as polls. The counter is compared before it rises: with FEmProcessamento at 2,
        // the first two polls see 0 and 1 and get 105, and the third sees 2 and gets the result.
        if (!problemas.isEmpty())
            meio = QStringLiteral("<cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo>");
        else if (lote == FLotes.end())
            meio = QStringLiteral("<cStat>106</cStat><xMotivo>Lote nao localizado</xMotivo>");
        else if (lote->Consultas++ < FEmProcessamento)
            meio = QStringLiteral("<cStat>105</cStat><xMotivo>Lote em processamento</xMotivo>");
        else {
            meio = QStringLiteral("<cStat>104</cStat><xMotivo>Lote processado</xMotivo>");
            protocolos = lote->Protocolos;
        }
    }
    TFakeSefaz::TRespostaSefaz r;
    r.Corpo = Resultado(QStringLiteral("NFeRetAutorizacao4"),
                        QStringLiteral("<retConsReciNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>%3</verAplic>"
                                       "<nRec>%4</nRec>")
                                .arg(kNFe, tpAmb, FOpcoes.VerAplic, nRec)
                                .toUtf8()
                            + meio.toUtf8()
                            + QStringLiteral("<cUF>%1</cUF><dhRecbto>%2</dhRecbto>").arg(nRec.left(2), DataHora()).toUtf8()
                            + protocolos + "</retConsReciNFe>");
    QMutexLocker l(&FMutex);
    FTempoNs += t.nsecsElapsed();
    return r;
}

// Answers from what earlier authorisations and events left behind: 217 for an unknown key, else
// its current situation with the stored protocol and its events.
TFakeSefaz::TRespostaSefaz TFakeSefazNFe::Consulta(const TFakeSefaz::TChamada &pChamada)
{
    QElapsedTimer t;
    t.start();
    const QStringList problemas = Conferir(pChamada, QStringLiteral("NFeConsultaProtocolo4"), pChamada.Mensagem,
                                           QStringLiteral("consSitNFe_v4.00.xsd"));
    Registrar(problemas);
    const QString chave = QString::fromUtf8(Conteudo(pChamada.Mensagem, "chNFe"));
    const QString tpAmb = QString::fromUtf8(Conteudo(pChamada.Mensagem, "tpAmb"));
    QString meio;
    {
        QMutexLocker l(&FMutex);
        ++FConsultas;
        const auto a = FMemoria.constFind(chave);
        if (!problemas.isEmpty())
            meio = QStringLiteral("<cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo><cUF>%1</cUF>"
                                  "<dhRecbto>%2</dhRecbto><chNFe>%3</chNFe>")
                       .arg(chave.left(2), DataHora(), chave);
        else if (a == FMemoria.cend())
            meio = QStringLiteral("<cStat>217</cStat><xMotivo>Rejeicao: NF-e nao consta na base de dados da SEFAZ</xMotivo>"
                                  "<cUF>%1</cUF><dhRecbto>%2</dhRecbto><chNFe>%3</chNFe>")
                       .arg(chave.left(2), DataHora(), chave);
        else {
            // Cancellation comes before the late-authorisation switch when the situation is
            // chosen.
            const bool cancelada = FCanceladas.contains(chave);
            const QString situacao = cancelada
                ? QStringLiteral("<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>")
                : FForaDoPrazo
                ? QStringLiteral("<cStat>150</cStat><xMotivo>Autorizado o uso da NF-e, autorizacao fora de prazo</xMotivo>")
                : QStringLiteral("<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>");
            // The outer time is that of the query, the inner one that of the authorisation. For a
            // cancelled key the outer status is 101 while the protocol inside keeps 100, since it
            // documents the original authorisation. Otherwise both show the same status.
            meio = situacao
                + QStringLiteral("<cUF>%1</cUF><dhRecbto>%2</dhRecbto><chNFe>%3</chNFe><protNFe versao=\"4.00\"><infProt>"
                                 "<tpAmb>%4</tpAmb><verAplic>%5</verAplic><chNFe>%3</chNFe><dhRecbto>%6</dhRecbto>"
                                 "<nProt>%7</nProt><digVal>%8</digVal>")
                      .arg(chave.left(2), DataHora(), chave, a->Ambiente, FOpcoes.VerAplic, a->Recebimento,
                           a->Protocolo, a->Digest)
                + (cancelada ? QStringLiteral("<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>") : situacao)
                + QStringLiteral("</infProt></protNFe>");
            // Events follow the protocol in the order in which they were registered.
            for (const QByteArray &e : FEventosDaChave.value(chave))
                meio += QString::fromUtf8(e);
        }
    }
    TFakeSefaz::TRespostaSefaz r;
    r.Corpo = Resultado(QStringLiteral("NFeConsultaProtocolo4"),
                        QStringLiteral("<retConsSitNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>%3</verAplic>")
                                .arg(kNFe, tpAmb, FOpcoes.VerAplic)
                                .toUtf8()
                            + meio.toUtf8() + "</retConsSitNFe>");
    QMutexLocker l(&FMutex);
    FTempoNs += t.nsecsElapsed();
    return r;
}

QStringList TFakeSefazNFe::ChavesCanceladas() const
{
    QMutexLocker l(&FMutex);
    return FCanceladas;
}

// Counts accepted batches and not single events; a batch rejected for its form is left out.
int TFakeSefazNFe::Eventos() const
{
    QMutexLocker l(&FMutex);
    return FEventos;
}

// Checks the batch as a whole, then answers its events one by one. Any problem found rejects the
// batch with 215, and nothing is registered.
TFakeSefaz::TRespostaSefaz TFakeSefazNFe::Evento(const TFakeSefaz::TChamada &pChamada)
{
    QElapsedTimer t;
    t.start();
    const QString servico = QStringLiteral("NFeRecepcaoEvento4");
    QStringList problemas = Conferir(pChamada, servico, pChamada.Mensagem, QStringLiteral("envEvento_v1.00.xsd"));
    QList<QByteArray> eventos;
    // Cuts the events out as raw bytes, as Documentos does. The 9 is the length of "</evento>", so
    // the next search starts right behind it.
    for (qsizetype i = 0; (i = pChamada.Mensagem.indexOf("<evento", i)) >= 0;) {
        const qsizetype f = pChamada.Mensagem.indexOf("</evento>", i);
        if (f < 0)
            break;
        eventos << pChamada.Mensagem.mid(i, f + 9 - i);
        i = f + 9;
    }
    // A batch of correction letters is also held to the letter's own schema, whose
    // conditions of use are a fixed text.
    for (const QByteArray &e : eventos)
        if (Conteudo(e, "tpEvento") == "110110") {
            problemas << Conferir(pChamada, servico, pChamada.Mensagem, QStringLiteral("envCCe_v1.00.xsd"));
            // The second check repeats the header and namespace tests of the first, so their
            // complaints could appear twice. It covers the whole batch, which is why one letter is
            // enough and the loop ends.
            problemas.removeDuplicates();
            break;
        }
    if (!FOpcoes.CAAssinatura.isEmpty())
        for (const QByteArray &e : eventos) {
            // An event cut out of the batch loses a namespace declared on the parent element, and
            // the signature would no longer match. If the piece has no xmlns, it is inserted at
            // position 7, right after "<evento".
            const QString erro = Ferramenta(QStringLiteral("xmlsec1"),
                                            {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"),
                                             kNFe + QStringLiteral(":infEvento"), QStringLiteral("--trusted-pem"),
                                             FOpcoes.CAAssinatura},
                                            e.contains("xmlns=") ? e : QByteArray(e).insert(7, " xmlns=\"" + kNFe.toUtf8() + "\""));
            if (!erro.isEmpty())
                problemas << QStringLiteral("assinatura do evento: ") + erro;
        }
    Registrar(problemas);
    const QString tpAmb = QString::fromUtf8(Conteudo(pChamada.Mensagem, "tpAmb"));
    QByteArray corpo = "<retEnvEvento xmlns=\"" + kNFe.toUtf8() + "\" versao=\"1.00\"><idLote>"
        + Conteudo(pChamada.Mensagem, "idLote") + "</idLote><tpAmb>" + tpAmb.toUtf8() + "</tpAmb><verAplic>"
        + FOpcoes.VerAplic.toUtf8() + "</verAplic><cOrgao>" + Conteudo(pChamada.Mensagem, "cOrgao") + "</cOrgao>";
    if (!problemas.isEmpty()) {
        corpo += "<cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo>";
    } else {
        corpo += "<cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>";
        // Held for the whole loop, so an event sees the effect of those before it: a second
        // cancellation of one key in the same batch is already a duplicate. The block ends before
        // FMutex is locked again below, which would otherwise block forever.
        QMutexLocker l(&FMutex);
        ++FEventos;
        for (const QByteArray &e : eventos) {
            const QString chave = QString::fromUtf8(Conteudo(e, "chNFe"));
            const QByteArray tipo = Conteudo(e, "tpEvento");
            const bool cancelamento = tipo == "110111" || tipo == "110112";
            const bool carta = tipo == "110110";
            const QByteArray sequencia = Conteudo(e, "nSeqEvento");
            // A letter of a sequence the key already holds is a duplicate.
            bool cartaRepetida = false;
            // Stored entries start with the event as it was sent, so Conteudo finds its type and
            // sequence first. Sequences are compared as text.
            if (carta)
                for (const QByteArray &p : FEventosDaChave.value(chave))
                    if (Conteudo(p, "tpEvento") == "110110" && Conteudo(p, "nSeqEvento") == sequencia)
                        cartaRepetida = true;
            int cStat = FStatusEventoRegistrado;
            QString motivo = QStringLiteral("Evento registrado e vinculado a NF-e");
            // A rejection set by the test comes first, then an unknown key, then a duplicate. What
            // remains keeps the configured status, with a text of its own for 136 and 155.
            if (FRejeicaoEvento != 0) {
                cStat = FRejeicaoEvento;
                motivo = FMotivoRejeicaoEvento;
            } else if (!FMemoria.contains(chave)) {
                cStat = 217;
                motivo = QStringLiteral("Rejeicao: NF-e nao consta na base de dados da SEFAZ");
            } else if ((cancelamento && FCanceladas.contains(chave)) || cartaRepetida) {
                // The code for duplicates is a setting too, and the reason text follows it.
                cStat = FStatusEventoDuplicado;
                motivo = cStat == 580 ? QStringLiteral("Rejeicao: Evento exige uma NF-e autorizada")
                                      : QStringLiteral("Rejeicao: Duplicidade de evento");
            } else if (cStat == 136) {
                motivo = QStringLiteral("Evento registrado, mas nao vinculado a NF-e");
            } else if (cStat == 155) {
                motivo = QStringLiteral("Cancelamento homologado fora de prazo");
            }
            // The code alone decides whether the event counts as registered, however it was
            // chosen. A test that forces one of these four codes also gets a protocol number and a
            // stored event.
            const bool registrado = cStat == 128 || cStat == 135 || cStat == 136 || cStat == 155;
            // The counter moves only for a registered event, so a rejected one uses up no number.
            const QByteArray nProt = registrado
                ? (chave.left(2) + QStringLiteral("1") + QStringLiteral("%1").arg(++FSequencia, 12, 10, QLatin1Char('0'))).toUtf8()
                : QByteArray();
            const QByteArray ret = "<retEvento versao=\"1.00\"><infEvento><tpAmb>" + tpAmb.toUtf8() + "</tpAmb><verAplic>"
                + FOpcoes.VerAplic.toUtf8() + "</verAplic><cOrgao>" + Conteudo(e, "cOrgao") + "</cOrgao><cStat>"
                + QByteArray::number(cStat) + "</cStat><xMotivo>" + motivo.toUtf8() + "</xMotivo>"
                + (registrado ? "<chNFe>" + chave.toUtf8() + "</chNFe><tpEvento>" + tipo + "</tpEvento><xEvento>" + (carta ? "Carta de Correcao" : "Cancelamento")
                                  + "</xEvento><nSeqEvento>" + Conteudo(e, "nSeqEvento") + "</nSeqEvento><dhRegEvento>"
                                  + DataHora().toUtf8() + "</dhRegEvento><nProt>" + nProt + "</nProt>"
                              : QByteArray())
                + "</infEvento></retEvento>";
            corpo += ret;
            if (registrado) {
                // Event and answer are stored together: Consulta returns them as they are, and the
                // test for repeated letters reads them.
                FEventosDaChave[chave] << "<procEventoNFe versao=\"1.00\">" + e + ret + "</procEventoNFe>";
                // The contains test keeps a key from being listed twice when a repeated
                // cancellation is given a code that counts as registered.
                if (cancelamento && !FCanceladas.contains(chave))
                    FCanceladas << chave;
            }
        }
    }
    TFakeSefaz::TRespostaSefaz r;
    r.Corpo = Resultado(servico, corpo + "</retEnvEvento>");
    QMutexLocker l(&FMutex);
    FTempoNs += t.nsecsElapsed();
    return r;
}
