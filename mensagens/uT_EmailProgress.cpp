/*
 * Turns the events of an e-mail send into a text and a bar position, which each subclass shows
 * through Exibir. Progresso binds the sender's callbacks to the object, so the object must outlive
 * the send.
 */
#include "mensagens/uT_EmailProgress.h"

#include <QLocale>

#include "enums/TProgressOperacao.h"

void T_EmailProgressBase::ShowMessage(const QString &pMessage)
{
    Exibir(pMessage, 0, 0);
}

QString T_EmailProgressBase::Status() const
{
    return QStringLiteral("Enviando E-Mail %1/%2").arg(FEmailAtual).arg(FQuantEmails);
}

QString T_EmailProgressBase::StatusComTamanho(const QString &pStatus, qint64 pBytes)
{
    // Whole kilobytes, rounded down, with Brazilian grouping: 15360000 bytes give "15.000Kb" and
    // 1023 bytes "0Kb".
    return pStatus + QStringLiteral(" ( ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(pBytes / 1024)
           + QStringLiteral("Kb )");
}

void T_EmailProgressBase::WorkBeginEvent()
{
    Exibir(Status(), 1, 10);
}

void T_EmailProgressBase::WorkEndEvent()
{
    Exibir(Status(), 10, 10);
}

// pWorkCount feeds only the text; the position counts calls, and goes on from one message to the
// next.
void T_EmailProgressBase::WorkEvent(qint64 pWorkCount)
{
    // The position cycles whatever the message's size.
    if (++FCount > 1000)
        FCount = 0;
    Exibir(StatusComTamanho(Status(), pWorkCount), FCount, 1000);
}

TProgressoEmail T_EmailProgressBase::Progresso()
{
    TProgressoEmail p;
    p.Mensagem = [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            ShowMessage(t);
    };
    p.Inicio = [this](int pAtual, int pTotal) {
        // Status reads both counters, so they are set before WorkBeginEvent builds its text.
        FEmailAtual = pAtual;
        FQuantEmails = pTotal;
        WorkBeginEvent();
    };
    p.Trabalho = [this](qint64 b) { WorkEvent(b); };
    p.Fim = [this] { WorkEndEvent(); };
    return p;
}

void T_EmailNewProgress::Exibir(const QString &pTexto, int pPos, int pMax)
{
    if (OnProgress)
        OnProgress(nullptr, pTexto, pPos, pMax, ProgressOp_Atualizar);
}

TFabricaEmailProgress &FabricaEmailProgress()
{
    static TFabricaEmailProgress f;
    return f;
}
