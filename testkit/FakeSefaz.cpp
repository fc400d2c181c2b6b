#include "FakeSefaz.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

QString AcaoDoContentType(const QString &pContentType)
{
    static const QRegularExpression re(QStringLiteral("(?:^|;)\\s*action\\s*=\\s*\"?([^\";]*)\"?"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(pContentType);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

QString SemAspas(QString pTexto)
{
    pTexto = pTexto.trimmed();
    if (pTexto.size() >= 2 && pTexto.startsWith(u'"') && pTexto.endsWith(u'"'))
        pTexto = pTexto.mid(1, pTexto.size() - 2);
    return pTexto;
}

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

void TFakeSefaz::Servico(const QString &pCaminho, const QString &pAcao, TManipulador pManipulador)
{
    QMutexLocker lock(&FMutex);
    FServicos[pCaminho].insert(pAcao, std::move(pManipulador));
}

void TFakeSefaz::ServicoFixo(const QString &pCaminho, const QString &pAcao, const QByteArray &pCorpo)
{
    Servico(pCaminho, pAcao, [pCorpo](const TChamada &) {
        TRespostaSefaz r;
        r.Corpo = pCorpo;
        return r;
    });
}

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

QByteArray TFakeSefaz::Envelope(const QByteArray &pCorpo)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                             "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>")
        + pCorpo + QByteArrayLiteral("</soap:Body></soap:Envelope>");
}

QByteArray TFakeSefaz::Falha(const QString &pCodigo, const QString &pTexto)
{
    return Envelope(QStringLiteral("<soap:Fault><soap:Code><soap:Value>soap:%1</soap:Value></soap:Code>"
                                   "<soap:Reason><soap:Text xml:lang=\"pt-BR\">%2</soap:Text></soap:Reason>"
                                   "</soap:Fault>")
                        .arg(pCodigo, pTexto.toHtmlEscaped())
                        .toUtf8());
}

void TFakeSefaz::Examinar(TChamada &pChamada, const QString &pMetodo)
{
    QStringList &p = pChamada.Problemas;
    if (pMetodo != QLatin1String("POST"))
        p << QStringLiteral("método %1, não POST").arg(pMetodo);
    if (!pChamada.ContentType.startsWith(QLatin1String("application/soap+xml"), Qt::CaseInsensitive))
        p << QStringLiteral("Content-Type \"%1\" não é o do SOAP 1.2").arg(pChamada.ContentType);

    // Offsets into the text locate the message exactly as it came.
    const QString texto = QString::fromUtf8(pChamada.Envelope);
    QXmlStreamReader xml(texto);
    int nivel = 0;
    bool envelope = false, corpo = false, cabecalhoDepoisDoCorpo = false;
    int elementosNoCorpo = 0;
    qsizetype inicioMensagem = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++nivel;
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
                if (++elementosNoCorpo == 1) {
                    pChamada.ElementoCorpo = xml.name().toString();
                    pChamada.NamespaceCorpo = xml.namespaceUri().toString();
                    inicioMensagem = xml.characterOffset();
                }
            }
        } else if (xml.isEndElement()) {
            if (nivel == 3 && corpo && elementosNoCorpo == 1 && inicioMensagem >= 0) {
                const qsizetype fimTag = texto.lastIndexOf(QLatin1String("</"), xml.characterOffset() - 1);
                pChamada.Mensagem = texto.mid(inicioMensagem, fimTag - inicioMensagem).toUtf8();
            }
            if (nivel == 2 && corpo && xml.name() == QLatin1String("Body"))
                corpo = false;
            --nivel;
        } else if (xml.isCharacters() && !xml.isWhitespace() && nivel <= 2) {
            p << QStringLiteral("texto solto no envelope");
        }
    }
    if (xml.hasError())
        p << QStringLiteral("XML inválido: %1").arg(xml.errorString());
    if (envelope && pChamada.ElementoCorpo.isEmpty())
        p << QStringLiteral("Body sem elemento");
    if (elementosNoCorpo > 1)
        p << QStringLiteral("Body com %1 elementos").arg(elementosNoCorpo);
    if (cabecalhoDepoisDoCorpo)
        p << QStringLiteral("Header depois do Body");
}

TFakeHttpServer::TResposta TFakeSefaz::Atender(const TFakeHttpServer::TRequisicao &pRequisicao)
{
    TChamada c;
    c.Caminho = pRequisicao.Caminho.section(u'?', 0, 0);
    c.ContentType = pRequisicao.Header(QStringLiteral("Content-Type"));
    c.Acao = AcaoDoContentType(c.ContentType);
    if (c.Acao.isEmpty())
        c.Acao = SemAspas(pRequisicao.Header(QStringLiteral("SOAPAction")));
    c.CertificadoCliente = pRequisicao.CertificadoCliente;
    c.Envelope = pRequisicao.Corpo;
    Examinar(c, pRequisicao.Metodo);

    TManipulador manipulador;
    bool caminhoConhecido = false;
    {
        QMutexLocker lock(&FMutex);
        FChamadas.append(c);
        const auto servico = FServicos.constFind(c.Caminho);
        if (servico != FServicos.cend()) {
            caminhoConhecido = true;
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
    return RespostaSoap(r.Status, r.Bruto ? r.Corpo : Envelope(r.Corpo), r.AtrasoMs);
}
