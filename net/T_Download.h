#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "TDOZuHTTP.h"
#include "uT_TipoComumEvento.h"
#include "enums/TProgressOperacao.h"

// The progress window of the user-interface layer, as the downloader uses it.
class IJanelaProgressoDownload {
public:
    virtual ~IJanelaProgressoDownload() = default;
    virtual void OcultarCancelar() = 0;
    virtual void Mostrar() = 0;
    virtual void Progresso(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                           TProgressOperacao pOperacao) = 0;
    virtual void Fechar() = 0;
};

// Downloads a URL into a file through the one HTTP client (redirects followed,
// never from https to http; peers verified; proxy; secrets masked in the log;
// connection, stall and total time-outs), asking before it overwrites and reporting
// progress. The file is replaced only by a complete download.
class T_Download : public QObject {
    Q_OBJECT
public:
    using TConfirmar = std::function<bool(const QString &pPergunta)>;
    using TFabricaJanelaProgresso = std::function<std::unique_ptr<IJanelaProgressoDownload>(QObject *pOwner)>;

    explicit T_Download(QObject *AOwner = nullptr);

    bool DownloadFile(const QString &Source, const QString &DestPathFile, bool Progress,
                      const QString &TitleProgress, bool CheckFileExists);
    bool DownloadFile(const QString &Source, const QString &DestPathFile, bool CheckFileExists,
                      const TAbsProgressEvent &pOnProgress);

    // Called as bytes arrive; a total of 0 (no length sent) reports 0 of 100.
    void OnProgress(qint64 pProgresso, qint64 pTotal);

    // Why the last download failed, for the caller's message ("" after success).
    QString UltimoErro() const { return FUltimoErro; }

    // Seconds to connect, and seconds without any byte before giving up.
    int TempoConexao() const { return FTempoConexao; }
    void SetTempoConexao(int pSegundos) { FTempoConexao = pSegundos; }
    int TempoSemDados() const { return FTempoSemDados; }
    void SetTempoSemDados(int pSegundos) { FTempoSemDados = pSegundos; }
    // Seconds the whole download may take (0: no limit). A server that sends a byte now
    // and then never stalls, so only this ends it.
    int TempoTotal() const { return FTempoTotal; }
    void SetTempoTotal(int pSegundos) { FTempoTotal = pSegundos; }

    // The client the downloads go through: the caller sets its proxy and roots here.
    TDOZuHTTP &HTTP() { return FHTTP; }

    // The user-interface layer plugs in its yes/no question and progress
    // window. With no question registered an existing file is kept.
    static void SetConfirmar(const TConfirmar &pConfirmar);
    static void SetFabricaJanelaProgresso(const TFabricaJanelaProgresso &pFabrica);

private:
    bool PodeSubstituir(const QString &pDestino, bool pCheckFileExists);
    bool Baixar(const QString &pOrigem, const QString &pDestino, bool pComProgresso);

    QString FTitulo;
    TAbsProgressEvent FProgress;
    QString FUltimoErro;
    int FTempoConexao = 30;
    int FTempoSemDados = 60;
    int FTempoTotal = 30 * 60;
    TDOZuHTTP FHTTP;
};
