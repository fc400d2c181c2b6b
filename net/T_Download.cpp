/*
 * Fetches a web address into a file in three stages: permission to replace an existing file,
 * optional progress reporting, and the transfer itself. Both DownloadFile overloads clear the last
 * error, ask PodeSubstituir, set up FProgress when progress is wanted and hand the work to Baixar,
 * which returns false with the reason in FUltimoErro. The bytes go from a copy of the HTTP client
 * into a QSaveFile, while the byte counts travel through OnProgress to FProgress. The two
 * callbacks registered by the user interface are shared by all instances and guarded by one mutex.
 */
#include "T_Download.h"

#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QUrl>

#include <climits>
#include <limits>
#include "enums/TProgressOperacao.h"

namespace {

QMutex gMutex;
T_Download::TConfirmar gConfirmar;
T_Download::TFabricaJanelaProgresso gFabricaJanela;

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
    // Copied under the lock and called outside it: the question may wait long for a person, and a
    // callback that registers another one would deadlock on this non-recursive mutex.
    TConfirmar confirmar;
    {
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
        // With no factory, or one that returns null, the download still runs, just without
        // progress.
        std::unique_ptr<IJanelaProgressoDownload> janela = fabrica ? fabrica(this) : nullptr;
        if (!janela)
            return Baixar(Source, DestPathFile, false);
        janela->OcultarCancelar();
        janela->Mostrar();
        // FProgress keeps this raw pointer while janela owns the window, so FProgress must be
        // emptied before janela is destroyed, on the normal path and on the exception path.
        IJanelaProgressoDownload *alvo = janela.get();
        FProgress = [alvo](QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOp) {
            alvo->Progresso(pSender, pMensagem, pPos, pMax, pOp);
        };
        FTitulo = TitleProgress;
        bool ok = false;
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
    // The divisor is one more than the whole quotient, so the scaled total always fits an int. For
    // 5368709120 bytes the quotient is 2 and the divisor 3: the maximum becomes 1789569706, and
    // half the download reports 894784853.
    constexpr qint64 kMaxInt = std::numeric_limits<int>::max();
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
    // Only web addresses: a file:// or other scheme would read what is not meant to be fetched.
    const QString lEsquema = QUrl(pOrigem).scheme().toLower();
    if (lEsquema != QLatin1String("http") && lEsquema != QLatin1String("https")) {
        FUltimoErro = QStringLiteral("Falha ao baixar \"%1\": só endereços http e https").arg(pOrigem);
        return false;
    }
    // Opened before the request, so a destination that cannot be written fails without network
    // traffic. The data goes to a temporary file until commit, which leaves an existing file
    // intact if the transfer fails.
    QSaveFile arquivo(pDestino);
    if (!arquivo.open(QIODevice::WriteOnly)) {
        FUltimoErro = QStringLiteral("Não foi possível criar \"%1\": %2").arg(pDestino, arquivo.errorString());
        return false;
    }
    // A copy of the caller's client (proxy, roots, time-outs) that writes to the file.
    TDOZuHTTP lHttp = FHTTP;
    // The member holds seconds and the client takes milliseconds: the default 30 becomes 30000.
    lHttp.Config().SetConnectionTimeout(FTempoConexao * 1000);
    // A large file may take long, but not for ever: a stall ends it early, the total late.
    lHttp.Config().SetResponseTimeout(FTempoTotal > 0 ? qMin(qint64(FTempoTotal) * 1000, qint64(INT_MAX)) : 0);
    lHttp.Config().SetHandleRedirects(true);
    lHttp.Config().SetMaxRedirects(10);
    lHttp.SetTempoSemDados(FTempoSemDados);
    lHttp.AddHeader(QStringLiteral("User-Agent"), QStringLiteral("Zelnar"));
    lHttp.SetDestino(&arquivo);
    if (pComProgresso && FProgress) {
        // Starting at -1 lets the first report through even when it is 0 of 0; after that,
        // repeated calls with unchanged counts are dropped.
        qint64 lUltimoRecebido = -1, lUltimoTotal = -1;
        lHttp.SetOnProgresso([this, lUltimoRecebido, lUltimoTotal](qint64 pRecebido, qint64 pTotal) mutable {
            if (pRecebido == lUltimoRecebido && pTotal == lUltimoTotal)
                return;
            lUltimoRecebido = pRecebido;
            lUltimoTotal = pTotal;
            OnProgress(pRecebido, pTotal);
        });
    }
    try {
        // HTTPGet is the checking form, so a status above 299 raises and the body of an error page
        // is not committed as the file.
        lHttp.HTTPGet(pOrigem);
    } catch (const std::exception &e) {
        arquivo.cancelWriting();
        FUltimoErro = QStringLiteral("Falha ao baixar \"%1\": %2")
                          .arg(TDOZuHTTP::MascararSegredos(pOrigem), QString::fromUtf8(e.what()));
        return false;
    }
    // An earlier write error, such as a full disk, also surfaces here, because commit refuses to
    // replace the destination after one.
    if (!arquivo.commit()) {
        FUltimoErro = QStringLiteral("Não foi possível gravar \"%1\": %2").arg(pDestino, arquivo.errorString());
        return false;
    }
    return true;
}
