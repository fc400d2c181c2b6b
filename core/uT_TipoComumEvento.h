#pragma once
#include <QString>
#include <functional>

#include "Exception.h"
#include "enums/TMensageTipo.h"
#include "enums/TProgressOperacao.h"

class QObject;

// Events of long-running operations. The first argument, where there is one,
// is the sender.

using TOnChangeInternet = std::function<void(QObject *pSender, bool pEnabled)>;
using TAbsStartProgressEvent = std::function<void(QObject *pSender, TProgressOperacao pOperacao)>;
using TAbsProgressEvent = std::function<void(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                                             TProgressOperacao pOperacao)>;
using TAbsMensageEvent = std::function<void(QObject *pSender, const QString &pMensagem, TMensageTipo pTipo)>;
using TAbsErrorEvent = std::function<void(QObject *pSender, const Exception &E, const QString &pMensagem)>;
using TAbsCancelEvent = std::function<void(QObject *pSender)>;
using TAbsStartEvent = std::function<void(QObject *pSender)>;
using TAbsCountChangeEvent = std::function<void(QObject *pSender, int pCountOld, int pCountNew)>;
using TAbsIntegerEvent = std::function<void(int pInt)>;
using TabsSimpleEvent = std::function<void()>;
// The VCL's exception event: a sender, which may be null, and the exception.
using TExceptionEvent = std::function<void(QObject *Sender, const Exception &E)>;

// Closures: work run later on the user-interface thread, and a text reported
// back by background work (an error message, for one).
using TAbsRunnable = std::function<void()>;
using TAbsStringEvent = std::function<void(const QString &)>;
