/*
 * Collects undo and closing steps while a piece of database work runs and plays them back in the
 * destructor, each behind a catch so that one failing step does not stop the next.
 */
#include "TGuardaOperacao.h"

#include <QDebug>

#include "TAbsTransaction.h"
#include "TDataSet.h"

namespace {

void SemPropagar(const std::function<void()> &pPasso)
{
    try {
        pPasso();
    } catch (const std::exception &e) {
        qWarning().noquote() << "TGuardaOperacao:" << QString::fromUtf8(e.what());
    } catch (...) {
        qWarning() << "TGuardaOperacao: erro ao desfazer";
    }
}

} // namespace

TGuardaOperacao::TGuardaOperacao(TDataSet *pDtSet) : FDtSet(pDtSet)
{
    if (FDtSet)
        FDtSet->DisableControls();
}

TGuardaOperacao::~TGuardaOperacao()
{
    if (!FConfirmado)
        for (auto it = FDesfazer.rbegin(); it != FDesfazer.rend(); ++it)
            SemPropagar(*it);
    for (const auto &lPasso : FFinal)
        SemPropagar(lPasso);
    if (FDtSet)
        SemPropagar([this] { FDtSet->EnableControls(); });
}

void TGuardaOperacao::IniciarTransacao(TAbsTransaction *pTrans)
{
    // The rollback is registered after the start succeeds, so a failed start leaves nothing to
    // roll back.
    pTrans->StartTransaction();
    FTransacao = pTrans;
    FDesfazer.push_back([pTrans] { pTrans->Rollback(); });
}

void TGuardaOperacao::Confirmar()
{
    // If Commit raises, the flag below stays false and the destructor still runs the undo steps.
    if (FTransacao)
        FTransacao->Commit();
    FConfirmado = true;
}

void TGuardaOperacao::AoFalhar(std::function<void()> pDesfazer)
{
    FDesfazer.push_back(std::move(pDesfazer));
}

void TGuardaOperacao::AoTerminar(std::function<void()> pFinal)
{
    FFinal.push_back(std::move(pFinal));
}
