/*
 * Plays the authority's side of several web services for the tests. The constructor registers one
 * handler per address on a TFakeSefaz; a common wrapper records the message and checks its SOAP
 * shape, then the service's own handler validates the content and builds the answer. The public
 * fields set which status or documents come back, and the private lists keep what was received for
 * the tests to read. Validation runs external programs on temporary files, so xmllint and xmlsec1
 * must be installed. The free functions above the class do this checking and the small text
 * extraction the handlers rely on.
 */
#pragma once
// The fake SEFAZ's query, event, voiding, registry, CSC and distribution services, on top of
// a TFakeSefaz. Each request is checked as SEFAZ would: SOAP 1.2 envelope, header only where
// the service has one, service namespace and action, no XML declaration inside the body, the
// message against the official schema (xmllint) and each signature (xmlsec1, the test
// authority). What a request breaks is answered as a rejection and kept in Problemas().
// Header-only: the test executable is made of *_test.cpp files.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <functional>

#include "FakeSefaz.h"
#include "TNFeWebServices.h"
#include "TestCertificates.h"

namespace NFeWSServicos {

// A service's namespace is this plus its name; its action adds "/" and the operation.
inline const QString kWsdl = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");
inline const QByteArray kNFe = "http://www.portalfiscal.inf.br/nfe";

// The path is joined at compile time and ends in a slash, because file names are appended to it
// directly.
inline QString Schemas009() { return QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/"); }
inline QString Schemas010() { return QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30/"); }

// The checking tool's complaint about a text; empty when it accepts it.
inline QString Ferramenta(const QString &APrograma, QStringList AArgumentos, const QByteArray &AXml)
{
    // The file is deleted when this object is destroyed, after the tool has finished with it.
    QTemporaryFile arquivo(QDir::tempPath() + QStringLiteral("/fakesefaz-svc-XXXXXX.xml"));
    if (!arquivo.open())
        return QStringLiteral("arquivo temporário");
    arquivo.write(AXml);
    // Closing flushes the text to disk before another process opens the file; the name remains
    // available.
    arquivo.close();
    // The file goes last, after the options the caller gave.
    AArgumentos << arquivo.fileName();
    QProcess p;
    p.start(APrograma, AArgumentos);
    // Also false when the program could not be started, so a tool that is not installed shows up
    // as a complaint and not as acceptance. The limit is 60 seconds.
    if (!p.waitForFinished(60000))
        return APrograma + QStringLiteral(" não terminou");
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return QString();
    QString erro = QString::fromUtf8(p.readAllStandardError()).trimmed();
    // The random file name is replaced so that the same error reads the same in each run.
    erro.replace(arquivo.fileName(), QStringLiteral("<xml>"));
    // A refusal has to give a non-empty text even if the tool wrote nothing, since empty means
    // accepted to the callers.
    return erro.isEmpty() ? APrograma + QStringLiteral(" recusou") : erro.left(1500);
}

// Against the official schema: layout 4.00's folder, or the tax reform's for what only it has.
inline QString ErrosSchema(const QByteArray &AXml, const QString &AArquivo)
{
    // The 4.00 folder wins when both have the file. If neither has it, the path points to a file
    // that does not exist and xmllint's error becomes the result.
    QString arquivo = QFile::exists(Schemas009() + AArquivo) ? Schemas009() + AArquivo : Schemas010() + AArquivo;
    // One official file name carries a stray blank ("e112120_v1.00 .xsd").
    if (!QFile::exists(arquivo))
        for (const QString &n : QDir(Schemas010()).entryList({QStringLiteral("*.xsd")}, QDir::Files))
            if (QString(n).remove(QLatin1Char(' ')) == AArquivo)
                arquivo = Schemas010() + n;
    // With --nonet the schemas are resolved from disk only, so the result does not depend on a
    // connection.
    return Ferramenta(QStringLiteral("xmllint"),
                      {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), arquivo},
                      AXml);
}

// The signature's reference points to an Id attribute, and without a DTD xmlsec1 does not know
// which attribute is an identifier. --id-attr declares it for the given element in the NF-e
// namespace. The signer's certificate must chain to the test authority.
inline QString ErrosAssinatura(const QByteArray &AXml, const QString &AElemento)
{
    return Ferramenta(QStringLiteral("xmlsec1"),
                      {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"),
                       QString::fromLatin1(kNFe) + QLatin1Char(':') + AElemento, QStringLiteral("--trusted-pem"),
                       TTestCertificates::Padrao().CAArquivo()},
                      AXml);
}

// Text of the first element with this name, trimmed, or empty if there is none. A namespace prefix
// and attributes are allowed, but the content may not hold child elements. The name must be
// followed by a space or ">", so "ano" does not match a longer name that begins with it. Entities
// are returned as written.
inline QByteArray Texto(const QByteArray &AXml, const QByteArray &ATag)
{
    const QRegularExpression re(QStringLiteral("<(?:[\\w.-]+:)?%1(?:\\s[^>]*)?>([^<]*)</").arg(QString::fromLatin1(ATag)));
    const auto m = re.match(QString::fromUtf8(AXml));
    return m.hasMatch() ? m.captured(1).trimmed().toUtf8() : QByteArray();
}

// Whole elements with their tags, in document order, cut from the text as it stands so that a
// signature inside can still be verified. The shortest match is taken, so an element must not
// contain another of the same name. Unlike Texto, it accepts no namespace prefix.
inline QList<QByteArray> Elementos(const QByteArray &ATexto, const QByteArray &ATag)
{
    QList<QByteArray> r;
    const QRegularExpression re(QStringLiteral("<%1[\\s>].*?</%1>").arg(QString::fromLatin1(ATag)),
                                QRegularExpression::DotMatchesEverythingOption);
    auto it = re.globalMatch(QString::fromUtf8(ATexto));
    while (it.hasNext())
        r << it.next().captured(0).toUtf8();
    return r;
}

// Takes UTC, subtracts three hours and writes the offset as fixed text, so the machine's time zone
// has no effect: 15:00:00 UTC becomes 12:00:00-03:00.
inline QByteArray Agora()
{
    return (QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
            + QStringLiteral("-03:00"))
        .toUtf8();
}

// Wraps an answer in the result element, whose namespace is that of the service and not that of
// the document.
inline QByteArray Resultado(const QString &AServico, const QByteArray &ARetorno)
{
    return "<nfeResultMsg xmlns=\"" + (kWsdl + AServico).toUtf8() + "\">" + ARetorno + "</nfeResultMsg>";
}

// Created on top of an existing TFakeSefaz, adjusted through its public fields and queried after
// the calls. Its handlers hold a pointer to this object, so it must stay at the same address, and
// alive, for as long as requests can arrive.
class TFakeSefazServicos {
public:
    // Where each service sits; events have one address per authority.
    static constexpr const char *kConsulta = "/ws/NFeConsultaProtocolo4.asmx";
    // The three event addresses share service name and operation, so the path alone tells which
    // authority was called.
    static constexpr const char *kEventoUF = "/ws/NFeRecepcaoEvento4.asmx";
    static constexpr const char *kEventoAN = "/an/NFeRecepcaoEvento4.asmx";
    static constexpr const char *kEventoSVRS = "/svrs/NFeRecepcaoEvento4.asmx";
    static constexpr const char *kInutilizacao = "/ws/NFeInutilizacao4.asmx";
    static constexpr const char *kCadastro = "/ws/CadConsultaCadastro4.asmx";
    static constexpr const char *kCSC = "/ws/CscNFCe";
    static constexpr const char *kDistribuicao = "/an/NFeDistribuicaoDFe.asmx";

    // One document the distribution holds, by NSU.
    struct TDocDist {
        quint64 NSU = 0;
        QString Schema;     // "resNFe_v1.01.xsd"
        QByteArray Xml;
    };

    explicit TFakeSefazServicos(TFakeSefaz &ASefaz) : FSefaz(ASefaz)
    {
        Registrar(kConsulta, QStringLiteral("NFeConsultaProtocolo4"), QStringLiteral("nfeConsultaNF"),
                  [this](const TFakeSefaz::TChamada &c) { return Consulta(c); });
        // c points to a constant with static lifetime, so the handler can keep the pointer and
        // pass the path on to Evento.
        for (const char *c : {kEventoUF, kEventoAN, kEventoSVRS})
            Registrar(c, QStringLiteral("NFeRecepcaoEvento4"), QStringLiteral("nfeRecepcaoEvento"),
                      [this, c](const TFakeSefaz::TChamada &ch) { return Evento(ch, QString::fromLatin1(c)); });
        Registrar(kInutilizacao, QStringLiteral("NFeInutilizacao4"), QStringLiteral("nfeInutilizacaoNF"),
                  [this](const TFakeSefaz::TChamada &c) { return Inutilizacao(c); });
        Registrar(kCadastro, QStringLiteral("CadConsultaCadastro4"), QStringLiteral("consultaCadastro"),
                  [this](const TFakeSefaz::TChamada &c) { return Cadastro(c); });
        Registrar(kCSC, QStringLiteral("CscNFCe"), QStringLiteral("admCscNFCe"),
                  [this](const TFakeSefaz::TChamada &c) { return CSC(c); });
        Registrar(kDistribuicao, QStringLiteral("NFeDistribuicaoDFe"), QStringLiteral("nfeDistDFeInteresse"),
                  [this](const TFakeSefaz::TChamada &c) { return Distribuicao(c); });
    }

    // The lines each catalogue section needs, merged into the sections another fake wrote.
    QString Catalogo(QString ABase) const
    {
        const auto u = [this](const char *c) { return FSefaz.Url(QString::fromLatin1(c)); };
        // The lines common to both models; the CSC address is added below for NFC-e only.
        const QString sp = QStringLiteral("NfeConsultaProtocolo_4.00=%1\r\nRecepcaoEvento_1.00=%2\r\n"
                                          "NfeInutilizacao_4.00=%3\r\nNfeConsultaCadastro_2.00=%4\r\n")
                               .arg(u(kConsulta), u(kEventoUF), u(kInutilizacao), u(kCadastro));
        for (const char *m : {"NFe", "NFCe"}) {
            const QString cab = QStringLiteral("[%1_SP_H]\r\n").arg(QLatin1String(m));
            const QString extra = sp + (QLatin1String(m) == QLatin1String("NFCe")
                                            ? QStringLiteral("AdministrarCSCNFCe_1.00=%1\r\n").arg(u(kCSC))
                                            : QString());
            // When the base already has the section, the lines go right after its header, which
            // keeps what was there. Otherwise the section is created at the end.
            if (ABase.contains(cab))
                ABase.replace(cab, cab + extra);
            else
                ABase += cab + extra;
            // From here on the sections are appended without looking for one of the same name in
            // the base.
            ABase += QStringLiteral("[%1_AN_H]\r\nRecepcaoEvento_1.00=%2\r\nNfeDistribuicaoDFe_1.01=%3\r\n")
                         .arg(QLatin1String(m), u(kEventoAN), u(kDistribuicao));
            ABase += QStringLiteral("[%1_SVRS_H]\r\nRecepcaoEvento_1.00=%2\r\n").arg(QLatin1String(m), u(kEventoSVRS));
            ABase += QStringLiteral("[%1_MT_H]\r\nNfeConsultaCadastro_2.00=%2\r\n").arg(QLatin1String(m), u(kCadastro));
            // Contingency shares the SVRS event address, while its situation query goes to the
            // same address as the state's.
            ABase += QStringLiteral("[%1_SVC-RS_H]\r\nRecepcaoEvento_1.00=%2\r\nNfeConsultaProtocolo_4.00=%3\r\n")
                         .arg(QLatin1String(m), u(kEventoSVRS), u(kConsulta));
        }
        return ABase;
    }

    // ---- behaviour, read at each request
    std::function<int(const QByteArray &AEvento)> CStatEvento = [](const QByteArray &) { return 135; };
    // 128 is the only value that produces results per event; another one is answered as a refused
    // batch.
    int CStatLoteEvento = 128;
    // Situation: status, the protocol block (empty: none) and the processed events.
    int CStatSituacao = 100;
    // Inserted into the answer as it stands, so it must be a complete element without an XML
    // declaration.
    QByteArray ProtNFe;
    QList<QByteArray> EventosSituacao;
    // 102 and 563 are answered with the range and a protocol; other values give a refusal without
    // them. A request that fails the checks gets 215 whatever is set here.
    int CStatInutilizacao = 102;
    // 111 returns one registration and 112 returns two; other values return none.
    int CStatCadastro = 111;
    // Must be in ascending NSU order, because the last document of a batch supplies the answer's
    // last NSU.
    QList<TDocDist> Distribuicao_;
    // The most documents one answer carries; the rest wait for the next query.
    int DocsPorConsulta = 2;
    // A broken authority that never moves its last NSU.
    bool UltNSUParado = false;

    // Returns a copy made under the lock, so the caller can go through it while requests still
    // arrive.
    QStringList Problemas() const
    {
        QMutexLocker l(&FMutex);
        return FProblemas;
    }
    // The messages each service received, in order, by the service's path.
    QList<QByteArray> Mensagens(const char *ACaminho) const
    {
        // An address that received nothing gives an empty list and is not added to the map.
        QMutexLocker l(&FMutex);
        return FMensagens.value(QString::fromLatin1(ACaminho));
    }

private:
    using TManipulador = std::function<TFakeSefaz::TRespostaSefaz(const TFakeSefaz::TChamada &)>;

    // Puts the common checks in front of a service's handler. The lambda keeps its own copies of
    // the path, the name and the handler, since it runs long after this method has returned.
    void Registrar(const char *ACaminho, const QString &AServico, const QString &AOperacao, TManipulador AManipulador)
    {
        const QString caminho = QString::fromLatin1(ACaminho);
        FSefaz.Servico(caminho, kWsdl + AServico + QLatin1Char('/') + AOperacao,
                       [this, caminho, AServico, AManipulador](const TFakeSefaz::TChamada &c) {
                           {
                               // The inner block releases the lock before the handler runs.
                               // Registrar and the handlers lock the same mutex, which is not
                               // recursive, so holding it further would deadlock.
                               QMutexLocker l(&FMutex);
                               // Recorded before the checks, so a rejected message can be examined
                               // too.
                               FMensagens[caminho].append(c.Mensagem);
                           }
                           QStringList p;
                           // Only the CSC service must have a SOAP header; for the others its
                           // presence is the error.
                           const bool comCabecalho = AServico == QLatin1String("CscNFCe");
                           const bool temCabecalho = c.Envelope.contains(":Header");
                           if (temCabecalho != comCabecalho)
                               p << AServico + (comCabecalho ? QStringLiteral(": sem") : QStringLiteral(": com"))
                                        + QStringLiteral(" cabeçalho SOAP");
                           if (c.NamespaceCorpo != kWsdl + AServico)
                               p << AServico + QStringLiteral(": namespace do corpo ") + c.NamespaceCorpo;
                           if (c.Mensagem.contains("<?xml"))
                               p << AServico + QStringLiteral(": declaração XML dentro do corpo");
                           if (!p.isEmpty()) {
                               Registrar(p);
                               TFakeSefaz::TRespostaSefaz r;
                               // A request wrong in its SOAP shape gets an HTTP 400 with a SOAP
                               // fault, sent raw, and does not reach the service's handler. Errors
                               // in the content are answered by the handlers as an ordinary
                               // rejection.
                               r.Status = 400;
                               r.Bruto = true;
                               r.Corpo = TFakeSefaz::Falha(QStringLiteral("Sender"), p.join(QStringLiteral("; ")));
                               return r;
                           }
                           return AManipulador(c);
                       });
    }

    // Appends to the list; an empty list changes nothing, so Inutilizacao may call it without
    // testing first.
    void Registrar(const QStringList &AProblemas)
    {
        QMutexLocker l(&FMutex);
        FProblemas += AProblemas;
    }

    // A schema or signature failure is registered and answered as SEFAZ's rejection 225.
    bool Conferir(const QByteArray &AMensagem, const QString &ASchema, const QString &AServico)
    {
        // Runs xmllint outside the lock; only recording the complaint needs the mutex.
        const QString erro = ErrosSchema(AMensagem, ASchema);
        if (erro.isEmpty())
            return true;
        Registrar({AServico + QStringLiteral(": schema: ") + erro});
        return false;
    }

    static TFakeSefaz::TRespostaSefaz Resposta(const QString &AServico, const QByteArray &ARetorno)
    {
        TFakeSefaz::TRespostaSefaz r;
        r.Corpo = Resultado(AServico, ARetorno);
        return r;
    }

    // Answers the situation query. A message that fails its schema gets 215; otherwise the
    // configured status is followed by the key asked for, then the protocol and then the events,
    // the order in which the answer's layout has them.
    TFakeSefaz::TRespostaSefaz Consulta(const TFakeSefaz::TChamada &c)
    {
        const QString s = QStringLiteral("NFeConsultaProtocolo4");
        const QByteArray chave = Texto(c.Mensagem, "chNFe");
        QByteArray corpo = "<retConsSitNFe xmlns=\"" + kNFe + "\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                           "<verAplic>SP_NFE_PL009_V4</verAplic>";
        if (!Conferir(c.Mensagem, QStringLiteral("consSitNFe_v4.00.xsd"), s))
            corpo += "<cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo><cUF>35</cUF><dhRecbto>"
                + Agora() + "</dhRecbto>";
        else {
            corpo += "<cStat>" + QByteArray::number(CStatSituacao) + "</cStat><xMotivo>"
                + (CStatSituacao == 101 ? "Cancelamento de NF-e homologado" : "Autorizado o uso da NF-e")
                + "</xMotivo><cUF>35</cUF><dhRecbto>" + Agora() + "</dhRecbto><chNFe>" + chave + "</chNFe>" + ProtNFe;
            for (const QByteArray &e : EventosSituacao)
                corpo += e;
        }
        return Resposta(s, corpo + "</retConsSitNFe>");
    }

    // Validates the batch as a whole, then the signature and detail of each event, and answers
    // only after gathering all complaints. ACaminho tells which authority's address was used, as
    // the handler is the same for the three.
    TFakeSefaz::TRespostaSefaz Evento(const TFakeSefaz::TChamada &c, const QString &ACaminho)
    {
        const QString s = QStringLiteral("NFeRecepcaoEvento4");
        QStringList p;
        const QString erro = ErrosSchema(c.Mensagem, QStringLiteral("envEvento_v1.00.xsd"));
        if (!erro.isEmpty())
            p << s + QStringLiteral(": schema: ") + erro;
        const QList<QByteArray> eventos = Elementos(c.Mensagem, "evento");
        for (const QByteArray &evento : eventos) {
            // Each event is a signed document of its own.
            const QString a = ErrosAssinatura(evento, QStringLiteral("infEvento"));
            if (!a.isEmpty())
                p << s + QStringLiteral(": assinatura: ") + a;
            // The type selects the detail schema: 110110 is checked against e110110_v1.00.xsd.
            const QByteArray tipo = Texto(evento, "tpEvento");
            const QByteArray det = Elementos(evento, "detEvento").value(0);
            QByteArray avulso = det;
            // Cut out of the event, detEvento loses the default namespace it inherited and would
            // fail its schema. The declaration goes in at offset 10, the length of "<detEvento",
            // right after the element's name. An element with its own declaration is left alone,
            // as a repeated attribute would be malformed.
            if (!avulso.contains("xmlns="))
                avulso.insert(10, " xmlns=\"" + kNFe + "\"");
            const QString d = ErrosSchema(avulso, QStringLiteral("e%1_v1.00.xsd").arg(QString::fromLatin1(tipo)));
            if (!d.isEmpty())
                p << s + QStringLiteral(": detalhe ") + QString::fromLatin1(tipo) + QStringLiteral(": ") + d;
        }
        // One bad event refuses the whole batch: the 215 is given at batch level, with no result
        // per event.
        if (!p.isEmpty()) {
            Registrar(p);
            return Resposta(s, "<retEnvEvento xmlns=\"" + kNFe + "\" versao=\"1.00\"><idLote>0</idLote><tpAmb>2</tpAmb>"
                               "<verAplic>FAKE</verAplic><cOrgao>35</cOrgao><cStat>215</cStat>"
                               "<xMotivo>Rejeicao: Falha no schema XML</xMotivo></retEnvEvento>");
        }
        {
            // Reached only by batches that passed the checks, so CaminhosEvento() lists accepted
            // requests and Mensagens() lists all that arrived.
            QMutexLocker l(&FMutex);
            FEventoCaminhos << ACaminho;
        }
        QByteArray corpo = "<retEnvEvento xmlns=\"" + kNFe + "\" versao=\"1.00\"><idLote>" + Texto(c.Mensagem, "idLote")
            + "</idLote><tpAmb>2</tpAmb><verAplic>FAKE-EVE</verAplic><cOrgao>35</cOrgao><cStat>"
            + QByteArray::number(CStatLoteEvento) + "</cStat><xMotivo>"
            + (CStatLoteEvento == 128 ? QByteArray("Lote de Evento Processado") : QByteArray("Rejeicao: Lote recusado"))
            + "</xMotivo>";
        if (CStatLoteEvento == 128)
            for (const QByteArray &evento : eventos) {
                const int cStat = CStatEvento(evento);
                // These three statuses count as registered; others get the rejection text and no
                // protocol.
                const bool ok = cStat == 135 || cStat == 136 || cStat == 155;
                QByteArray nProt;
                {
                    QMutexLocker l(&FMutex);
                    // The counter advances for refused events as well, so protocols are unique
                    // within this object but may skip numbers: if the second of three is refused,
                    // the others end in 1 and 3.
                    nProt = QByteArray::number(135250000000000LL + (++FSequencia));
                }
                // Key, type and sequence are echoed from the request, which lets the client match
                // each result to its event.
                corpo += "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>FAKE-EVE</verAplic>"
                         "<cOrgao>" + Texto(evento, "cOrgao") + "</cOrgao><cStat>" + QByteArray::number(cStat)
                    + "</cStat><xMotivo>" + (ok ? QByteArray("Evento registrado e vinculado a NF-e")
                                                : QByteArray("Rejeicao: Duplicidade de evento"))
                    + "</xMotivo><chNFe>" + Texto(evento, "chNFe") + "</chNFe><tpEvento>" + Texto(evento, "tpEvento")
                    + "</tpEvento><xEvento>Evento</xEvento><nSeqEvento>" + Texto(evento, "nSeqEvento")
                    + "</nSeqEvento><dhRegEvento>" + Agora() + "</dhRegEvento>"
                    + (ok ? "<nProt>" + nProt + "</nProt>" : QByteArray()) + "</infEvento></retEvento>";
            }
        return Resposta(s, corpo + "</retEnvEvento>");
    }

    // Checks both schema and signature before answering, so a request wrong in both reports two
    // problems at once.
    TFakeSefaz::TRespostaSefaz Inutilizacao(const TFakeSefaz::TChamada &c)
    {
        const QString s = QStringLiteral("NFeInutilizacao4");
        QStringList p;
        const QString erro = ErrosSchema(c.Mensagem, QStringLiteral("inutNFe_v4.00.xsd"));
        if (!erro.isEmpty())
            p << s + QStringLiteral(": schema: ") + erro;
        const QString a = ErrosAssinatura(c.Mensagem, QStringLiteral("infInut"));
        if (!a.isEmpty())
            p << s + QStringLiteral(": assinatura: ") + a;
        Registrar(p);
        // A failed check overrides the configured status, so a test that asks for 102 still sees
        // the rejection.
        const int cStat = p.isEmpty() ? CStatInutilizacao : 215;
        const bool ok = cStat == 102 || cStat == 563;
        return Resposta(s, "<retInutNFe xmlns=\"" + kNFe + "\" versao=\"4.00\"><infInut><tpAmb>2</tpAmb>"
                           "<verAplic>FAKE-INU</verAplic><cStat>" + QByteArray::number(cStat) + "</cStat><xMotivo>"
                           + (cStat == 102 ? QByteArray("Inutilizacao de numero homologado")
                                           : cStat == 563 ? QByteArray("Rejeicao: Ja existe pedido de Inutilizacao com a mesma faixa de inutilizacao")
                                                          : QByteArray("Rejeicao: Falha no schema XML"))
                           + "</xMotivo><cUF>35</cUF>"
                           + (ok ? "<ano>" + Texto(c.Mensagem, "ano") + "</ano><CNPJ>" + Texto(c.Mensagem, "CNPJ")
                                       + "</CNPJ><mod>" + Texto(c.Mensagem, "mod") + "</mod><serie>"
                                       + Texto(c.Mensagem, "serie") + "</serie><nNFIni>" + Texto(c.Mensagem, "nNFIni")
                                       + "</nNFIni><nNFFin>" + Texto(c.Mensagem, "nNFFin") + "</nNFFin><dhRecbto>"
                                       + Agora() + "</dhRecbto><nProt>135250000009999</nProt>"
                                 : QByteArray())
                           + "</infInut></retInutNFe>");
    }

    // Answers the taxpayer registry query. The schema applies to the ConsCad element alone, so a
    // wrapper around it is removed before checking, while UF and CNPJ can be read from the message
    // either way.
    TFakeSefaz::TRespostaSefaz Cadastro(const TFakeSefaz::TChamada &c)
    {
        const QString s = QStringLiteral("CadConsultaCadastro4");
        // Mato Grosso takes the message wrapped in nfeDadosMsg.
        const QByteArray pedido =
            c.Mensagem.startsWith("<nfeDadosMsg") ? Elementos(c.Mensagem, "ConsCad").value(0) : c.Mensagem;
        const bool valido = Conferir(pedido, QStringLiteral("consCad_v2.00.xsd"), s);
        const int cStat = valido ? CStatCadastro : 215;
        QByteArray corpo = "<retConsCad xmlns=\"" + kNFe + "\" versao=\"2.00\"><infCons><verAplic>FAKE-CAD</verAplic>"
                           "<cStat>" + QByteArray::number(cStat) + "</cStat><xMotivo>"
            + (cStat == 111 ? QByteArray("Consulta cadastro com uma ocorrencia")
                            : cStat == 112 ? QByteArray("Consulta cadastro com mais de uma ocorrencia")
                                           : QByteArray("Rejeicao: Contribuinte nao cadastrado"))
            + "</xMotivo><UF>" + Texto(c.Mensagem, "UF") + "</UF><CNPJ>" + Texto(c.Mensagem, "CNPJ")
            + "</CNPJ><dhCons>" + Agora() + "</dhCons><cUF>35</cUF>";
        // The index becomes the last digit of the state registration, so the two entries of status
        // 112 differ: 110042490110 and 110042490111.
        if (cStat == 111 || cStat == 112)
            for (int i = 0; i < (cStat == 112 ? 2 : 1); ++i)
                corpo += "<infCad><IE>11004249011" + QByteArray::number(i) + "</IE><CNPJ>" + Texto(c.Mensagem, "CNPJ")
                    + "</CNPJ><UF>SP</UF><cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe>"
                      "<xNome>EMPRESA EXEMPLO LTDA</xNome></infCad>";
        return Resposta(s, corpo + "</infCons></retConsCad>");
    }

    // Answers the CSC administration with a status derived from the operation: 149 plus indOp
    // gives 150, 151 or 152 for 1, 2 or 3. The content is not checked against a schema here.
    TFakeSefaz::TRespostaSefaz CSC(const TFakeSefaz::TChamada &c)
    {
        const QString s = QStringLiteral("CscNFCe");
        const int op = Texto(c.Mensagem, "indOp").toInt();
        QByteArray corpo = "<retAdmCscNFCe xmlns=\"" + kNFe + "\" versao=\"1.00\"><tpAmb>2</tpAmb><indOp>"
            + QByteArray::number(op) + "</indOp><cStat>" + QByteArray::number(149 + op)
            + "</cStat><xMotivo>Processado</xMotivo>";
        // Operation 3 is answered without a code block; the others return the same fixed pair.
        if (op != 3)
            corpo += "<dadosCsc><idCsc>000001</idCsc><codigoCsc>SEGREDO0123456789ABCDEF0123456789AB</codigoCsc></dadosCsc>";
        TFakeSefaz::TRespostaSefaz r;
        // This service's result element has its own name, so Resultado, which writes nfeResultMsg,
        // cannot build it.
        r.Corpo = "<admCscNFCeResult xmlns=\"" + (kWsdl + s).toUtf8() + "\">" + corpo + "</retAdmCscNFCe></admCscNFCeResult>";
        return r;
    }

    // Returns the documents after the NSU the client last saw, a batch at a time. With NSUs 1, 2
    // and 3 and two per query, asking from 0 gives 1 and 2 with ultNSU 2 and maxNSU 3; asking from
    // 2 gives 3, and ultNSU reaches maxNSU.
    TFakeSefaz::TRespostaSefaz Distribuicao(const TFakeSefaz::TChamada &c)
    {
        const QString s = QStringLiteral("NFeDistribuicaoDFe");
        // The body element holds the message inside nfeDadosMsg, as the service's WSDL has it.
        bool valido = c.Mensagem.startsWith("<nfeDadosMsg");
        if (!valido)
            Registrar({s + QStringLiteral(": mensagem fora de nfeDadosMsg")});
        // Conferir stands on the left of && so that it still runs, and records its complaint, when
        // the wrapper was missing.
        valido = Conferir(Elementos(c.Mensagem, "distDFeInt").value(0), QStringLiteral("distDFeInt_v1.01.xsd"), s)
            && valido;
        QByteArray corpo = "<retDistDFeInt xmlns=\"" + kNFe + "\" versao=\"1.01\"><tpAmb>2</tpAmb>"
                           "<verAplic>FAKE-AN</verAplic>";
        if (!valido)
            return Resposta(s, corpo + "<cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo><dhResp>"
                                   + Agora() + "</dhResp></retDistDFeInt>");
        const quint64 ult = Texto(c.Mensagem, "ultNSU").toULongLong();
        quint64 max = 0;
        QList<TDocDist> lote;
        for (const TDocDist &d : std::as_const(Distribuicao_)) {
            // The maximum covers all documents held, including those already delivered and those
            // that do not fit in this batch, so the client can tell whether more remain.
            max = qMax(max, d.NSU);
            if (d.NSU > ult && lote.size() < DocsPorConsulta)
                lote << d;
        }
        // NSUs are written with 15 digits, zeros on the left: 7 becomes 000000000000007.
        const auto nsu = [](quint64 n) { return QByteArray::number(n).rightJustified(15, '0'); };
        // With nothing left to deliver, the last NSU jumps to the maximum, which tells the client
        // it is up to date. When UltNSUParado is set, the client's own number is returned even if
        // documents were sent.
        const quint64 novoUlt = UltNSUParado ? ult : (lote.isEmpty() ? max : lote.last().NSU);
        corpo += (lote.isEmpty() ? QByteArray("<cStat>137</cStat><xMotivo>Nenhum documento localizado</xMotivo>")
                                 : QByteArray("<cStat>138</cStat><xMotivo>Documento localizado</xMotivo>"))
            + "<dhResp>" + Agora() + "</dhResp><ultNSU>" + nsu(novoUlt) + "</ultNSU><maxNSU>" + nsu(max) + "</maxNSU>";
        if (!lote.isEmpty()) {
            corpo += "<loteDistDFeInt>";
            for (const TDocDist &d : lote)
                corpo += "<docZip NSU=\"" + nsu(d.NSU) + "\" schema=\"" + d.Schema.toUtf8() + "\">"
                    + CompactarLoteNFe(d.Xml) + "</docZip>";
            corpo += "</loteDistDFeInt>";
        }
        return Resposta(s, corpo + "</retDistDFeInt>");
    }

public:
    // Paths of the accepted event batches in order of arrival, one entry per batch and not per
    // event.
    QStringList CaminhosEvento() const
    {
        QMutexLocker l(&FMutex);
        return FEventoCaminhos;
    }

private:
    // Not owned: the TFakeSefaz given to the constructor must outlive this object.
    TFakeSefaz &FSefaz;
    // Guards the four fields below and is mutable so that the const getters can lock it. The
    // public settings are outside its protection, so set them before sending a request.
    mutable QMutex FMutex;
    QStringList FProblemas;
    QStringList FEventoCaminhos;
    // Messages by service path, in order of arrival.
    QMap<QString, QList<QByteArray>> FMensagens;
    qint64 FSequencia = 0;
};

} // namespace NFeWSServicos
