#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "uT_EMail.h"
#include "uT_TipoComumEvento.h"

// The progress of one e-mail send as texts: "Enviando E-Mail 2/5" and the size
// sent so far. T_EmailNewProgress hands them to an event; T_EmailProgress (the
// screens' library) shows them in the progress window.
class T_EmailProgressBase {
public:
    virtual ~T_EmailProgressBase() = default;

    void ShowMessage(const QString &pMessage);
    void WorkBeginEvent();
    void WorkEndEvent();
    void WorkEvent(qint64 pWorkCount);
    // The reports of T_EMail's sender, bound to this reporter.
    TProgressoEmail Progresso();

    qint32 FQuantEmails = 0;
    qint32 FEmailAtual = 0;
    qint32 Count() const { return FCount; }

    // "Enviando E-Mail 2/5", and with the size " ( 150Kb )".
    QString Status() const;
    static QString StatusComTamanho(const QString &pStatus, qint64 pBytes);

protected:
    virtual void Exibir(const QString &pTexto, int pPos, int pMax) = 0;

private:
    qint32 FCount = 0;
};

class T_EmailNewProgress : public T_EmailProgressBase {
public:
    TAbsProgressEvent OnProgress;

protected:
    void Exibir(const QString &pTexto, int pPos, int pMax) override;
};

// The reporter of a send shown to the operator: the progress window when the
// screens registered one, else none.
using TFabricaEmailProgress = std::function<std::unique_ptr<T_EmailProgressBase>()>;
TFabricaEmailProgress &FabricaEmailProgress();
