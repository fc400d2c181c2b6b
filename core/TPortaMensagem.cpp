/*
 * Carries questions and notices from code without widgets to whatever dialogs are installed. Each
 * setter stores a function in a global slot under one mutex. Each call copies its slot under that
 * mutex, releases it and then runs the copy, so calls may come while another thread installs a
 * dialog.
 */
#include "TPortaMensagem.h"

#include <QMutex>

namespace {

QMutex gTrava;
TPortaMensagem::TPerguntar gPerguntar;
TPortaMensagem::TAvisar gAvisar;
TPortaMensagem::TErro gErro;
TPortaMensagem::TAvisoCadastro gAvisoCadastro;
TPortaMensagem::TDigitar gDigitar;
TPortaMensagem::TToast gToast;

// A copy taken under the lock: the dialog runs without it, so it may install another.
template <class T>
T Copia(const T &pInstalado)
{
    // The return value is copied before the locker is destroyed, so the copy is complete while the
    // lock still holds. QMutex is not recursive: a dialog run under it that called a setter would
    // deadlock.
    QMutexLocker l(&gTrava);
    return pInstalado;
}

}  // namespace

void TPortaMensagem::SetPerguntar(TPerguntar pPerguntar)
{
    QMutexLocker l(&gTrava);
    gPerguntar = std::move(pPerguntar);
}

void TPortaMensagem::SetAvisar(TAvisar pAvisar)
{
    QMutexLocker l(&gTrava);
    gAvisar = std::move(pAvisar);
}

void TPortaMensagem::SetErro(TErro pErro)
{
    QMutexLocker l(&gTrava);
    gErro = std::move(pErro);
}

void TPortaMensagem::SetAvisoCadastro(TAvisoCadastro pAviso)
{
    QMutexLocker l(&gTrava);
    gAvisoCadastro = std::move(pAviso);
}

bool TPortaMensagem::Perguntar(const QString &pTexto, bool pPadrao)
{
    const TPerguntar lPerguntar = Copia(gPerguntar);
    // With an empty slot a question with pPadrao true answers true at once.
    return lPerguntar ? lPerguntar(pTexto, pPadrao) : pPadrao;
}

void TPortaMensagem::Avisar(const QString &pTexto)
{
    // The copy lives until the end of the if, so replacing the slot meanwhile does not destroy the
    // function being run.
    if (const TAvisar lAvisar = Copia(gAvisar))
        lAvisar(pTexto);
}

void TPortaMensagem::Erro(const QString &pTexto, const QString &pTitulo)
{
    if (const TErro lErro = Copia(gErro))
        lErro(pTexto, pTitulo);
}

void TPortaMensagem::AvisoCadastro(const QString &pAviso, int pSegundos)
{
    if (const TAvisoCadastro lAviso = Copia(gAvisoCadastro))
        lAviso(pAviso, pSegundos);
}

void TPortaMensagem::SetDigitar(TDigitar pDigitar)
{
    QMutexLocker l(&gTrava);
    gDigitar = std::move(pDigitar);
}

bool TPortaMensagem::Digitar(const QString &pTitulo, const QString &pPrompt, QString &pValor)
{
    const TDigitar lDigitar = Copia(gDigitar);
    // The && stops at an empty slot, so pValor is not touched and the answer is false, the same as
    // a cancel.
    return lDigitar && lDigitar(pTitulo, pPrompt, pValor);
}

void TPortaMensagem::SetToast(TToast pToast)
{
    QMutexLocker l(&gTrava);
    gToast = std::move(pToast);
}

void TPortaMensagem::Toast(const QString &pTexto)
{
    if (const TToast lToast = Copia(gToast))
        lToast(pTexto);
}
