/*
 * Loads dashboard tiles in three groups, each on a worker thread with its own connection. Reload
 * asks every tile first, then starts one thread per group, which runs Carregar tile by tile and
 * finally releases tiles, connection and flag. ReloadIndividual takes the same path for one tile
 * without touching a group flag. The worker runs onLoading; drawing and state changes go to this
 * object's thread while the worker waits.
 */
#include "dashboard/uTOtr_DashboardItemController.h"

bool TOtr_DashboardItemController::Carregar(TDashboardItemDados *f, const TConexaoGrupo &c, bool pForce,
                                            TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                            qint32 pEmpresa)
{
    try {
        f->onLoading(c.Transacao, c.Query, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
    } catch (const std::exception &E) {
        const QString lMensagem = QString::fromUtf8(E.what());
        const std::exception_ptr lExcecao = std::current_exception();
        NaTelaEspera([&] {
            f->onLoadError(lMensagem);
            try {
                std::rethrow_exception(lExcecao);
            } catch (const std::exception &X) {
                Reportar(X);
            }
        });
        return false;
    }
    // The closure may write lOk by reference because NaTelaEspera returns only after the closure
    // has run.
    bool lOk = true;
    NaTelaEspera([&] {
        // A drawing that fails ends the group too; nothing thrown crosses the event loop.
        try {
            f->onLoadComplete(c.Transacao, c.Query, pPeriodoTipo);
            f->Loaded = true;
        } catch (const std::exception &E) {
            Reportar(E);
            lOk = false;
        }
    });
    return lOk;
}

void TOtr_DashboardItemController::Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                          qint32 pEmpresa)
{
    if (isLoading())
        return;
    constexpr TThreadGroup kGrupos[] = {ThrdGrp_1, ThrdGrp_2, ThrdGrp_Pesada};
    for (TThreadGroup g : kGrupos)
        Flag(g) = true;
    // Ignore is set anew on each pass: a tile whose Reload returns false is neither loaded nor
    // given FimCarga.
    for (TThreadGroup g : kGrupos)
        for (TFrmList &f : ListaMut(g))
            f.Ignore = !f.Frame->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa);
    for (int k = 0; k < 3; ++k) {
        const TThreadGroup g = kGrupos[k];
        TConexaoGrupo c;
        try {
            c = AbrirConexao();
        } catch (...) {
            // This group and those after it start no thread: they must not stay loading.
            for (int j = k; j < 3; ++j) {
                // With a failure at k = 1, the thread of ThrdGrp_1 goes on and clears its own
                // flag; ThrdGrp_2 and ThrdGrp_Pesada are reset here.
                for (const TFrmList &f : ListaMut(kGrupos[j]))
                    if (!f.Ignore)
                        f.Frame->FimCarga();
                Flag(kGrupos[j]) = false;
            }
            throw;
        }
        // Copied once Ignore is settled, so later changes to the list do not reach the thread. The
        // tiles are only pointed to and must outlive it.
        const std::vector<TFrmList> lLista = ListaMut(g);
        Iniciar([this, g, c, lLista, pForce, pPeriodoTipo, pPeriodo, pEmpresa]() mutable {
            for (const TFrmList &f : lLista)
                if (!f.Ignore && !Carregar(f.Frame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa))
                    break;
            // Tiles skipped after a failure get FimCarga too. The flag falls last, so isLoading
            // stays true until the connection is closed.
            NaTelaEspera([&] {
                for (const TFrmList &f : lLista)
                    if (!f.Ignore)
                        f.Frame->FimCarga();
                FecharConexao(c);
                Flag(g) = false;
            });
        });
    }
}

void TOtr_DashboardItemController::ReloadIndividual(TDashboardItemDados *pFrame, bool pForce,
                                                    TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                                    qint32 pEmpresa)
{
    // The tile's Reload comes last in the condition because it can put the tile into its loading
    // state; the other two tests must pass first.
    if (!pFrame->Habilitado() || isLoading() || !pFrame->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa))
        return;
    TConexaoGrupo c;
    try {
        c = AbrirConexao();
    } catch (...) {
        // The tile may not stay in its loading state (reload button off for good).
        pFrame->FimCarga();
        throw;
    }
    Iniciar([this, pFrame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa]() mutable {
        Carregar(pFrame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
        NaTelaEspera([&] {
            pFrame->FimCarga();
            FecharConexao(c);
        });
    });
}
