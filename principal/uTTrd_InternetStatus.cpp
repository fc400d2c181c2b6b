/*
 * Keeps the process-wide online flag current from a background thread: each pass of the loop
 * requests one address, stores whether that worked and sleeps for a pause chosen by the result.
 * The pauses are atomics, so another thread may change them while the loop runs.
 */
#include "principal/uTTrd_InternetStatus.h"

#include <atomic>

#include "TDOZuHTTP.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumChaveOculta.h"

namespace {
std::atomic<int> gOnline{10000};
std::atomic<int> gOffline{2000};
} // namespace

TTrd_InternetStatus::TTrd_InternetStatus()
{
    // Readers see "online" until the first probe has finished.
    SetGInternetStatus(true);
}

TTrd_InternetStatus::~TTrd_InternetStatus()
{
    // A QThread destroyed while still running aborts the program, so the destructor waits; a probe
    // under way finishes first.
    requestInterruption();
    wait();
}

void TTrd_InternetStatus::SetIntervalos(int pOnlineMs, int pOfflineMs)
{
    gOnline = pOnlineMs;
    gOffline = pOfflineMs;
}

QString TTrd_InternetStatus::UrlSonda()
{
    const QString lUrl = GetConfiguracaoOculta("URL_INTERNET_STATUS").trimmed();
    if (lUrl == QLatin1String("-"))
        return {};
    return lUrl.isEmpty() ? QStringLiteral("https://connectivitycheck.gstatic.com/generate_204") : lUrl;
}

bool TTrd_InternetStatus::Sondar(const QString &pUrl, int pTempoMs)
{
    TDOZuHTTP lHttp;
    lHttp.Config().SetConnectionTimeout(pTempoMs);
    lHttp.Config().SetResponseTimeout(pTempoMs);
    try {
        lHttp.HTTPMethod(QStringLiteral("GET"), pUrl);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TTrd_InternetStatus::run()
{
    const QString lUrl = UrlSonda();
    if (lUrl.isEmpty())
        return;
    while (!isInterruptionRequested()) {
        SetGInternetStatus(Sondar(lUrl));
        const int lEspera = GetGInternetStatus() ? gOnline.load() : gOffline.load();
        // Sleeping in slices of 50 ms lets an interruption request end a long pause early.
        for (int t = 0; t < lEspera && !isInterruptionRequested(); t += 50)
            msleep(50);
    }
}
