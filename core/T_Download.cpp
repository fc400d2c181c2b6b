/*
 * Downloads one http or https address to a file through libcurl. Both DownloadFile forms clear the
 * last error, ask before replacing an existing file and hand over to Baixar; they differ in where
 * progress goes, to a window from the installed factory or to the caller's function. During the
 * transfer libcurl calls Gravar for data and Progresso for progress, and both share a
 * TTransferencia. A failure ends as false with the reason in FUltimoErro, including a
 * std::exception thrown on the way.
 */
#include "T_Download.h"

#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>

#include <curl/curl.h>

#include <limits>

namespace {

// Guards the two installed hooks below, which belong to the whole process and not to one
// T_Download.
QMutex gMutex;
T_Download::TConfirmar gConfirmar;
T_Download::TFabricaJanelaProgresso gFabricaJanela;

// State of one transfer, handed to both curl callbacks as their context pointer. It only borrows
// the download and the file, which must outlive curl_easy_perform.
struct TTransferencia {
    T_Download *Download = nullptr;
    QSaveFile *Arquivo = nullptr;
    bool ComProgresso = false;
    // Starts at -1 so that the first report, even 0 of 0, differs from the last one and gets
    // through.
    qint64 UltimoAgora = -1;
    qint64 UltimoTotal = -1;
    QString Erro;  // from our own side of a callback
};

// Write callback: curl takes a return value other than the byte count it offered as a failure. An
// offer of 0 bytes passes, since 0 are written.
size_t Gravar(char *pDados, size_t pTamanho, size_t pQtde, void *pContexto)
{
    auto *t = static_cast<TTransferencia *>(pContexto);
    const qint64 bytes = qint64(pTamanho * pQtde);
    if (t->Arquivo->write(pDados, bytes) != bytes) {
        t->Erro = t->Arquivo->errorString();
        return 0;  // curl aborts the transfer
    }
    return size_t(bytes);
}

int Progresso(void *pContexto, curl_off_t pTotal, curl_off_t pAgora, curl_off_t, curl_off_t)
{
    auto *t = static_cast<TTransferencia *>(pContexto);
    // libcurl calls this often, also when nothing moved; equal figures are dropped so the window
    // is not redrawn for nothing.
    if (!t->ComProgresso || (pAgora == t->UltimoAgora && pTotal == t->UltimoTotal))
        return 0;
    t->UltimoAgora = pAgora;
    t->UltimoTotal = pTotal;
    // An exception must not cross libcurl's C frames: it ends the transfer instead.
    try {
        t->Download->OnProgress(pAgora, pTotal);
    } catch (const std::exception &e) {
        t->Erro = QString::fromUtf8(e.what());
        // Any value but 0 makes curl abort; Baixar then reports Erro instead of curl's own
        // message.
        return 1;
    } catch (...) {
        t->Erro = QStringLiteral("erro no aviso de progresso");
        return 1;
    }
    return 0;
}

}  // namespace

T_Download::T_Download(QObject *AOwner) : QObject(AOwner) {}

void T_Download::SetConfirmar(const TConfirmar &pConfirmar)
{
    QMutexLocker trava(&gMutex);
    gConfirmar = pConfirmar;
}

void T_Download::SetFabricaJanelaProgresso(const TFabricaJanelaProgresso &pFabrica)
{
    QMutexLocker trava(&gMutex);
    gFabricaJanela = pFabrica;
}

bool T_Download::PodeSubstituir(const QString &pDestino, bool pCheckFileExists)
{
    if (!pCheckFileExists || !QFileInfo::exists(pDestino))
        return true;
    TConfirmar confirmar;
    {
        // Only the copy is made under the lock; the question may wait long for the operator and
        // must not block the setters.
        QMutexLocker trava(&gMutex);
        confirmar = gConfirmar;
    }
    // Nobody to ask: keeping the file is the answer that loses nothing.
    if (!confirmar || !confirmar(QStringLiteral("Esse arquivo já existe, deseja substitui-lo?"))) {
        FUltimoErro = QStringLiteral("O arquivo \"%1\" já existe e não foi substituído.").arg(pDestino);
        return false;
    }
    return true;
}

bool T_Download::DownloadFile(const QString &Source, const QString &DestPathFile, bool Progress,
                              const QString &TitleProgress, bool CheckFileExists)
{
    FUltimoErro.clear();
    try {
        if (!PodeSubstituir(DestPathFile, CheckFileExists))
            return false;
        if (!Progress)
            return Baixar(Source, DestPathFile, false);

        TFabricaJanelaProgresso fabrica;
        {
            QMutexLocker trava(&gMutex);
            fabrica = gFabricaJanela;
        }
        // With no factory, or a factory that answers null, the download still runs, just without
        // progress.
        std::unique_ptr<IJanelaProgressoDownload> janela = fabrica ? fabrica(this) : nullptr;
        if (!janela)
            return Baixar(Source, DestPathFile, false);
        janela->OcultarCancelar();
        janela->Mostrar();
        IJanelaProgressoDownload *alvo = janela.get();
        // The lambda keeps a bare pointer to a window owned by this call, so FProgress must be
        // cleared on each way out before janela is destroyed.
        FProgress = [alvo](QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOp) {
            alvo->Progresso(pSender, pMensagem, pPos, pMax, pOp);
        };
        FTitulo = TitleProgress;
        bool ok = false;
        // This inner try only cleans up; the rethrown exception reaches the outer catch, which
        // turns it into FUltimoErro and false.
        try {
            ok = Baixar(Source, DestPathFile, true);
        } catch (...) {
            FProgress = nullptr;
            janela->Fechar();
            throw;
        }
        FProgress = nullptr;  // the window goes away with this call
        janela->Fechar();
        return ok;
    } catch (const std::exception &e) {
        FUltimoErro = QString::fromUtf8(e.what());
        return false;
    }
}

bool T_Download::DownloadFile(const QString &Source, const QString &DestPathFile, bool CheckFileExists,
                              const TAbsProgressEvent &pOnProgress)
{
    FUltimoErro.clear();
    try {
        if (!PodeSubstituir(DestPathFile, CheckFileExists))
            return false;
        // An empty pOnProgress is accepted: Baixar then leaves progress switched off.
        FProgress = pOnProgress;
        return Baixar(Source, DestPathFile, true);
    } catch (const std::exception &e) {
        FUltimoErro = QString::fromUtf8(e.what());
        return false;
    }
}

void T_Download::OnProgress(qint64 pProgresso, qint64 pTotal)
{
    if (!FProgress)
        return;
    // The window takes int positions, so larger totals are divided down. For 3,000,000,000 bytes
    // the divisor is 3,000,000,000 / 2,147,483,647 + 1 = 2, and 1,000,000,000 received shows as
    // 500,000,000 of 1,500,000,000.
    constexpr qint64 kMaxInt = std::numeric_limits<int>::max();
    // curl gives a total of 0 while the size is unknown; the position then stays at 0 of 100.
    if (pTotal <= 0)
        FProgress(this, FTitulo, 0, 100, ProgressOp_Atualizar);
    else if (pTotal > kMaxInt)  // past 2 GB the scale shrinks, the ratio stays
        FProgress(this, FTitulo, int(pProgresso / (pTotal / kMaxInt + 1)), int(pTotal / (pTotal / kMaxInt + 1)),
                  ProgressOp_Atualizar);
    else
        FProgress(this, FTitulo, int(pProgresso), int(pTotal), ProgressOp_Atualizar);
}

bool T_Download::Baixar(const QString &pOrigem, const QString &pDestino, bool pComProgresso)
{
    // QSaveFile writes to a temporary file and replaces the destination only in commit, so an
    // early return or a broken transfer leaves an existing file as it was.
    QSaveFile arquivo(pDestino);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        FUltimoErro = QStringLiteral("Não foi possível criar \"%1\": %2").arg(pDestino, arquivo.errorString());
        return false;
    }
    CURL *curl = curl_easy_init();
    if (!curl) {
        FUltimoErro = QStringLiteral("Não foi possível iniciar o download.");
        return false;
    }
    TTransferencia transferencia;
    transferencia.Download = this;
    transferencia.Arquivo = &arquivo;
    transferencia.ComProgresso = pComProgresso && FProgress;
    // curl writes into this buffer and into transferencia during the transfer, so both must live
    // until the handle is cleaned up.
    char erroCurl[CURL_ERROR_SIZE] = {};
    const QByteArray url = pOrigem.toUtf8();
    const QByteArray ca = FCAArquivo.toLocal8Bit();
    // What came over TLS is never handed on to a clear-text address.
    const bool seguro = pOrigem.trimmed().startsWith(QLatin1String("https:"), Qt::CaseInsensitive);

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erroCurl);
    // Keeps libcurl from using signals for its timeouts, which would be a hazard in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A download begun on https fails if redirected to http, while one begun on http may move to
    // https.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, seguro ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 is the value that demands a certificate matching the host name; the line above checks the
    // chain that signed it.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // With FCAArquivo empty, curl uses its own default certificate store.
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    // Makes a status of 400 or more an error; otherwise the server's error page would be saved as
    // the file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(FTempoConexao));
    // There is no limit on the total time: a slow download may go on, and only one that stays
    // under 1 byte per second for FTempoSemDados seconds is given up.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(FTempoSemDados));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Zelnar");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Gravar);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transferencia);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progresso);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transferencia);
    // curl calls the progress function only when this option is 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, transferencia.ComProgresso ? 0L : 1L);

    const CURLcode resultado = curl_easy_perform(curl);
    curl_easy_cleanup(curl);

    if (resultado != CURLE_OK) {
        arquivo.cancelWriting();
        // curl does not fill the buffer for each error, so the general text of the code stands in
        // when it is empty.
        const QString detalhe = erroCurl[0] ? QString::fromUtf8(erroCurl)
                                            : QString::fromUtf8(curl_easy_strerror(resultado));
        // Our own message comes first: for a full disk curl would only say that writing failed.
        FUltimoErro = transferencia.Erro.isEmpty() ? detalhe : transferencia.Erro;
        FUltimoErro = QStringLiteral("Falha ao baixar \"%1\": %2").arg(pOrigem, FUltimoErro);
        return false;
    }
    // The destination changes only here, so a failed commit must count as a failed download.
    if (!arquivo.commit()) {
        FUltimoErro = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(pDestino, arquivo.errorString());
        return false;
    }
    return true;
}
