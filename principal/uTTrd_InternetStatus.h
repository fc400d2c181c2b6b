#pragma once
#include <QString>
#include <QThread>

// Probes the internet every few seconds and stores the answer (GetGInternetStatus):
// an HTTPS GET of the address in the setting URL_INTERNET_STATUS (a public
// connectivity check that answers 204; "-" turns the monitor off), cut off after
// two seconds. No ICMP: raw sockets need privileges on Linux, and the HTTPS
// answer alone decides. 10 s between probes while online, 2 s while offline.
class TTrd_InternetStatus : public QThread {
public:
    TTrd_InternetStatus();
    ~TTrd_InternetStatus() override;
    // The probe address, empty when the monitor is off.
    static QString UrlSonda();
    // One probe: true when the address answered at all.
    static bool Sondar(const QString &pUrl, int pTempoMs = 2000);
    // Pauses of the loop (tests shorten them).
    static void SetIntervalos(int pOnlineMs, int pOfflineMs);

protected:
    void run() override;
};
