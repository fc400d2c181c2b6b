#pragma once
#include "FakeSefaz.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>

// The national GNRE services on a TFakeSefaz (SOAP 1.2, client certificate, 127.0.0.1):
// batch reception, batch result and state configuration. Every request is checked as the
// authority would: the "gnreCabecMsg" header with the state code and the data version,
// the service's namespace and action, and the message against its official schema with
// xmllint (layout 1.00; the folder holds no 2.00 package). A request that fails a check is
// answered with a rejection and its reasons are kept in Problemas().
class TFakeGnre {
public:
    struct TOpcoes {
        QString PastaSchemas;  // the official GNRE 1.00 schemas; empty: no schema check
    };

    static constexpr const char *kCaminhoRecepcao = "/gnreWS/services/GnreLoteRecepcao";
    static constexpr const char *kCaminhoResultado = "/gnreWS/services/GnreResultadoLote";
    static constexpr const char *kCaminhoConfigUF = "/gnreWS/services/GnreConfigUF";
    static constexpr const char *kNameSpace = "http://www.gnre.pe.gov.br";

    TFakeGnre(TFakeSefaz &pSefaz, const TOpcoes &pOpcoes);

    // The service table's section ("GNRE_PE_H" or "_P") pointing every service at this fake.
    QString Catalogo(const QString &pAmbiente = QStringLiteral("H")) const;

    // The reception's answer: 100 gives a receipt; any other code refuses the batch.
    void SetRecepcao(int pCodigo, const QString &pDescricao = QString());
    void SetTempoEstimado(int pTempo) { QMutexLocker l(&FMutex); FTempoEstimado = pTempo; }
    // Codes of the next result queries, in order (401 processing, 402 processed, 403 with
    // rejections); spent ones are gone and 402 follows.
    void SetResultados(const QList<int> &pCodigos) { QMutexLocker l(&FMutex); FResultados = pCodigos; }
    // At most this many guide results in a processed answer (-1: one per guide).
    void SetGuiasNoResultado(int pQuantidade) { QMutexLocker l(&FMutex); FGuiasNoResultado = pQuantidade; }
    // The rejection code of a 403 answer (201 by default; 703: the batch still being processed).
    void SetMotivoRejeicao(int pCodigo) { QMutexLocker l(&FMutex); FMotivoRejeicao = pCodigo; }
    // The version 1 lines cut short at this length (0: whole).
    void SetLinhaCurta(int pTamanho) { QMutexLocker l(&FMutex); FLinhaCurta = pTamanho; }
    // The configuration query's code (450: found) and a revenue without its code.
    void SetConfigUF(int pCodigo) { QMutexLocker l(&FMutex); FConfigUF = pCodigo; }
    void SetReceitaSemCodigo(bool pValor) { QMutexLocker l(&FMutex); FReceitaSemCodigo = pValor; }

    QStringList Problemas() const;
    // The batch messages received, as they came.
    QList<QByteArray> Lotes() const;
    int Consultas() const;
    qint64 TempoProprioNs() const;

    // The answers this fake gives, for tests of the readers against the schemas.
    static QByteArray RespostaRecepcao(int pCodigo, const QString &pDescricao, const QString &pNumero, int pTempo);
    // Guides: from a received batch; layout from its root.
    struct TGuiaRecebida {
        QString UF, Receita, Documento, RazaoSocial, Identificador, Vencimento, DocOrigem;
        qint64 Centavos = 0;
    };
    static QList<TGuiaRecebida> GuiasDoLote(const QByteArray &pLote);
    static QByteArray RespostaResultado(const QString &pRecibo, int pCodigo, bool pVersao2,
                                        const QList<TGuiaRecebida> &pGuias, int pLinhaCurta = 0,
                                        int pMotivoRejeicao = 201);
    static QByteArray RespostaConfigUF(const QString &pUF, int pCodigo, bool pReceitaSemCodigo = false);
    // The typed line, barcode and control number the fake gives the guide of a batch position.
    static QString LinhaDigitavel(int pSequencial);
    static QString CodigoBarras(int pSequencial);
    static QString NossoNumero(int pSequencial);
    // A one-page PDF holding the lines given, in the form the authority sends (Base64).
    static QByteArray PdfGuias(const QStringList &pLinhas);

private:
    TFakeSefaz::TRespostaSefaz Recepcao(const TFakeSefaz::TChamada &pChamada);
    TFakeSefaz::TRespostaSefaz Resultado(const TFakeSefaz::TChamada &pChamada);
    TFakeSefaz::TRespostaSefaz ConfigUF(const TFakeSefaz::TChamada &pChamada);
    QStringList Conferir(const TFakeSefaz::TChamada &pChamada, const QString &pServico, const QString &pSchema) const;
    void Registrar(const QStringList &pProblemas);

    struct TLote {
        bool Versao2 = false;
        QList<TGuiaRecebida> Guias;
    };

    TFakeSefaz &FSefaz;
    TOpcoes FOpcoes;
    mutable QMutex FMutex;
    int FCodigoRecepcao = 100;
    QString FDescricaoRecepcao;
    int FTempoEstimado = 1000;
    QList<int> FResultados;
    int FGuiasNoResultado = -1;
    int FLinhaCurta = 0;
    int FMotivoRejeicao = 201;
    int FConfigUF = 450;
    bool FReceitaSemCodigo = false;
    QStringList FProblemas;
    QList<QByteArray> FLotesRecebidos;
    QMap<QString, TLote> FLotes;
    int FConsultas = 0;
    qint64 FSequencia = 0;
    qint64 FTempoNs = 0;
};
