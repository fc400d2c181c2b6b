#pragma once
#include <QObject>
#include <QString>
#include <functional>

// The process-wide answer whether the internet can be reached from this
// workstation, written by the monitor thread and read by any thread before
// online work. True until a probe says otherwise.
using TOnChangeInternet = std::function<void(QObject *pSender, bool pEnabled)>;

bool GetGInternetStatus();
// Stores the answer, then tells every listener on the GUI thread (at every call,
// not only on a change). Only the monitor writes it.
void SetGInternetStatus(bool pValue);
// Listeners by key; changed on the GUI thread only.
void AdicionarOuvinteInternet(const QString &pChave, const TOnChangeInternet &pOuvinte);
void RemoverOuvinteInternet(const QString &pChave);
