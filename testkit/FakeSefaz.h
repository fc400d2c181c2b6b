#pragma once
#include "FakeHttpServer.h"

#include <QElapsedTimer>
#include <QMap>
#include <QMutex>
#include <QStringList>

#include <functional>

// A fake tax-authority web service for the fiscal-document tests: SOAP 1.2 over HTTPS on
// 127.0.0.1, demanding a client certificate of the test authority. Each service (a
// path and a SOAP action) has a handler that answers from the request, canned or
// computed; every call is recorded with what its request breaks of SOAP 1.2.
class TFakeSefaz {
public:
    static constexpr const char *kSoap12 = "http://www.w3.org/2003/05/soap-envelope";

    struct TChamada {
        QString Caminho;
        QString Acao;                 // Content-Type's action, else the SOAPAction header
        QString ContentType;
        QString CertificadoCliente;   // common name of the client certificate
        QByteArray Envelope;          // the request body as it came
        QString ElementoCorpo;        // local name of the Body's element
        QString NamespaceCorpo;       // and its namespace
        QByteArray Mensagem;          // the inner XML of that element, as it came
        QStringList Problemas;        // empty for a sound SOAP 1.2 request
    };

    struct TRespostaSefaz {
        int Status = 200;
        QByteArray Corpo;             // the Body's content, put in a SOAP 1.2 envelope
        bool Bruto = false;           // Corpo is the whole HTTP body instead
        int AtrasoMs = 0;
        bool Fechar = false;          // the connection dropped, nothing answered
    };
    using TManipulador = std::function<TRespostaSefaz(const TChamada &)>;

    explicit TFakeSefaz(const TTestCertificates &pCertificados, bool pExigirCertificadoCliente = true);

    // An empty action answers any action at that path.
    void Servico(const QString &pCaminho, const QString &pAcao, TManipulador pManipulador);
    void ServicoFixo(const QString &pCaminho, const QString &pAcao, const QByteArray &pCorpo);

    // Connections kept open between requests, as SEFAZ's servers do.
    void ManterConexao(bool pValor) { FHttp.SetManterConexao(pValor); }

    QString Url() const { return FHttp.Url(); }
    QString Url(const QString &pCaminho) const { return FHttp.Url() + pCaminho; }
    QList<TChamada> Chamadas() const;
    TChamada Ultima() const;
    int Quantidade() const;

    static QByteArray Envelope(const QByteArray &pCorpo);
    // A SOAP 1.2 fault: pCodigo "Sender" or "Receiver".
    static QByteArray Falha(const QString &pCodigo, const QString &pTexto);
    // What a request breaks of SOAP 1.2; fills the names and the message of the call.
    static void Examinar(TChamada &pChamada, const QString &pMetodo);

private:
    TFakeHttpServer::TResposta Atender(const TFakeHttpServer::TRequisicao &pRequisicao);

    TFakeHttpServer FHttp;
    mutable QMutex FMutex;
    QMap<QString, QMap<QString, TManipulador>> FServicos;
    QList<TChamada> FChamadas;
};

// The NF-e services of one authority on a TFakeSefaz, layout 4.00: status, lot
// authorisation (synchronous and asynchronous, compressed or not) and the lot result.
// Every request is checked as SEFAZ would: SOAP 1.2 without header, service namespace
// and action, the message against its schema (xmllint) and each document's signature
// (xmlsec1 against the given authority). A request that fails a check is answered with
// a rejection and its reasons are kept in Problemas().
class TFakeSefazNFe {
public:
    struct TOpcoes {
        QString PastaSchemas;        // the layout 4.00 schemas; empty: no schema check
        QString CAAssinatura;        // PEM the signatures must chain to; empty: no signature check
        QString VerAplic = QStringLiteral("FAKE-SEFAZ-4.00");
    };

    static constexpr const char *kCaminhoStatus = "/ws/NFeStatusServico4.asmx";
    static constexpr const char *kCaminhoAutorizacao = "/ws/NFeAutorizacao4.asmx";
    static constexpr const char *kCaminhoRetAutorizacao = "/ws/NFeRetAutorizacao4.asmx";
    static constexpr const char *kCaminhoConsulta = "/ws/NFeConsultaProtocolo4.asmx";
    static constexpr const char *kCaminhoEvento = "/ws/NFeRecepcaoEvento4.asmx";

    TFakeSefazNFe(TFakeSefaz &pSefaz, const TOpcoes &pOpcoes);

    // INI lines pointing the NF-e and NFC-e sections of a state (environment "H" or "P")
    // at this fake, for a catalogue file.
    QString Catalogo(const QString &pUF, const QString &pAmbiente = QStringLiteral("H")) const;

    // Behaviour, read at each request.
    void SetStatusServico(int pCStat) { QMutexLocker l(&FMutex); FStatusServico = pCStat; }
    // The average time (tMed, seconds) the status answer reports.
    void SetTempoMedio(int pSegundos) { QMutexLocker l(&FMutex); FTempoMedio = pSegundos; }
    // Every document of the next lots gets this status (0: authorised, 100).
    void SetRejeicao(int pCStat, const QString &pMotivo) { QMutexLocker l(&FMutex); FRejeicao = pCStat; FMotivoRejeicao = pMotivo; }
    // Synchronous lots are only queued (103) too, as a busy authority does.
    void SetSempreAssincrono(bool pValor) { QMutexLocker l(&FMutex); FSempreAssincrono = pValor; }
    // Result queries answered "in processing" (105) before the result.
    void SetConsultasEmProcessamento(int pVezes) { QMutexLocker l(&FMutex); FEmProcessamento = pVezes; }
    // A digest other than the document's in the protocols (an answer for something else).
    void SetDigestTrocado(bool pValor) { QMutexLocker l(&FMutex); FDigestTrocado = pValor; }
    // The protocol consultation reports authorisations as late ones (150) instead of 100.
    void SetAutorizacaoForaDoPrazo(bool pValor) { QMutexLocker l(&FMutex); FForaDoPrazo = pValor; }

    // What the authority does with a lot: its documents answered with a status (0: as
    // usual), the answer delayed, or the connection dropped before any answer.
    struct TComportamento {
        int CStat = 0;
        QString Motivo;
        int AtrasoMs = 0;
        bool Recusar = false;
    };
    // One behaviour for each of the next lots, in order; spent ones are gone. They come
    // before SetRejeicao's.
    void SetProximosLotes(const QList<TComportamento> &pLotes) { QMutexLocker l(&FMutex); FProximos = pLotes; }
    // Every lot carrying this access key, until cleared with an empty behaviour.
    void SetComportamentoChave(const QString &pChave, const TComportamento &pComportamento);
    // Lots received by the authorisation service, dropped ones included.
    int Lotes() const;

    // Events. A cancellation (110111, 110112) or a correction letter (110110) of a key the
    // authority authorised is registered (135, or the status given here: 136, 155, 128) and
    // kept, and listed by the protocol consultation; a cancellation of a key it already
    // cancelled, or a letter of a sequence the key already holds, is answered 573 (or the
    // status given: 580); an event of an unknown key 217. A refusal set here answers the
    // next events instead (0: none).
    void SetStatusEventoRegistrado(int pCStat) { QMutexLocker l(&FMutex); FStatusEventoRegistrado = pCStat; }
    void SetStatusEventoDuplicado(int pCStat) { QMutexLocker l(&FMutex); FStatusEventoDuplicado = pCStat; }
    void SetRejeicaoEvento(int pCStat, const QString &pMotivo) { QMutexLocker l(&FMutex); FRejeicaoEvento = pCStat; FMotivoRejeicaoEvento = pMotivo; }
    // The keys cancelled at the authority, in order.
    QStringList ChavesCanceladas() const;
    // Event requests answered.
    int Eventos() const;

    QStringList Problemas() const;
    QStringList ChavesAutorizadas() const;
    // The protocol number the authority gave a key; empty when it authorised none.
    QString ProtocoloDaChave(const QString &pChave) const;
    // Protocol consultations answered.
    int Consultas() const;
    // Time spent in this fake's own handling (checks included), in nanoseconds.
    qint64 TempoProprioNs() const;

private:
    struct TLote {
        QByteArray Protocolos;
        int Consultas = 0;
    };
    TFakeSefaz::TRespostaSefaz Status(const TFakeSefaz::TChamada &pChamada);
    TFakeSefaz::TRespostaSefaz Autorizacao(const TFakeSefaz::TChamada &pChamada);
    TFakeSefaz::TRespostaSefaz RetAutorizacao(const TFakeSefaz::TChamada &pChamada);
    // The protocol consultation, answered from what the authority authorised: 100 with the
    // protocol kept for the key, 217 for a key it never authorised.
    TFakeSefaz::TRespostaSefaz Consulta(const TFakeSefaz::TChamada &pChamada);
    // The SOAP and schema checks every service makes; the reasons found.
    QStringList Conferir(const TFakeSefaz::TChamada &pChamada, const QString &pServico, const QByteArray &pMensagem,
                         const QString &pSchema) const;
    QStringList ConferirAssinatura(const QByteArray &pNFe) const;
    // The event service: every event checked against its schema and signature.
    TFakeSefaz::TRespostaSefaz Evento(const TFakeSefaz::TChamada &pChamada);
    // pCStat: the status the lot's behaviour imposes on its documents (0: none).
    QByteArray Protocolo(const QByteArray &pNFe, int pCStat, const QString &pMotivo);
    void Registrar(const QStringList &pProblemas);
    QString DataHora() const;

    TFakeSefaz &FSefaz;
    TOpcoes FOpcoes;
    mutable QMutex FMutex;
    int FStatusServico = 107;
    int FTempoMedio = 1;
    int FRejeicao = 0;
    QString FMotivoRejeicao;
    bool FSempreAssincrono = false;
    int FEmProcessamento = 0;
    bool FDigestTrocado = false;
    bool FForaDoPrazo = false;
    QList<TComportamento> FProximos;
    QMap<QString, TComportamento> FPorChave;
    int FLotesRecebidos = 0;
    int FStatusEventoRegistrado = 135;
    int FStatusEventoDuplicado = 573;
    int FRejeicaoEvento = 0;
    QString FMotivoRejeicaoEvento;
    int FEventos = 0;
    // The registered events of each key, as processed events (procEventoNFe).
    QMap<QString, QList<QByteArray>> FEventosDaChave;
    QStringList FCanceladas;
    QStringList FProblemas;
    QStringList FAutorizadas;
    struct TAutorizacao {
        QString Protocolo, Digest, Recebimento, Ambiente;
    };
    QMap<QString, TAutorizacao> FMemoria;
    int FConsultas = 0;
    QMap<QString, TLote> FLotes;
    qint64 FSequencia = 0;
    qint64 FTempoNs = 0;
};
