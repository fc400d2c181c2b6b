/*
 * Loads dashboard tiles on worker threads, one per group or one for a single tile, and shows each
 * outcome as it arrives. For its whole run of Carregar calls a thread has its connection
 * registered under its own key in TBaseDadosPadrao. Carregar fetches on the worker and hands the
 * result or the error to this object's thread, marking the tile as loaded either way. After the
 * last tile the registration ends, and only then are the tiles released and the connection closed.
 */
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"

#include "TBaseDadosPadrao.h"

namespace {

// Scope guard for a thread's default database. It must be created on the worker itself, since the
// key is taken from the thread that runs the constructor.
class TRegistroThread {
public:
    explicit TRegistroThread(TAbsDataBase *pBase) : FChave(TBaseDadosPadrao::ChaveThreadAtual())
    {
        TBaseDadosPadrao::RegisterTThread(FChave, pBase);
    }
    // Taken out, not freed: the group frees its own database.
    ~TRegistroThread() { TBaseDadosPadrao::UnRegisterTThread(FChave); }

private:
    // Kept so that the destructor removes exactly the entry the constructor made.
    QString FChave;
};

}  // namespace

void TOtr_DashboardItemControllerFMX::Carregar(TDashboardItemDados *f, const TConexaoGrupo &c, bool pForce,
                                               TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                               qint32 pEmpresa)
{
    try {
        f->onLoading(c.Transacao, c.Query, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
    } catch (const std::exception &E) {
        const QString lMensagem = QString::fromUtf8(E.what());
        const std::exception_ptr lExcecao = std::current_exception();
        NaTelaEspera([&] {
            f->ChegouDados();
            f->onLoadError(lMensagem);
            // A failed tile counts as loaded too, so one failure does not keep FullLoaded false.
            f->Loaded = true;
            try {
                std::rethrow_exception(lExcecao);
            } catch (const std::exception &X) {
                Reportar(X);
            }
        });
        return;
    }
    NaTelaEspera([&] {
        f->ChegouDados();
        try {
            f->onLoadComplete(c.Transacao, c.Query, pPeriodoTipo);
        } catch (const std::exception &E) {
            // A drawing error is shown like a loading error and ends here; the next tile of the
            // group still gets its turn.
            f->onLoadError(QString::fromUtf8(E.what()));
            Reportar(E);
        }
        f->Loaded = true;
    });
}

void TOtr_DashboardItemControllerFMX::Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                             qint32 pEmpresa)
{
    if (isLoading())
        return;
    for (TThreadGroup g : {ThrdGrp_1, ThrdGrp_2, ThrdGrp_Pesada}) {
        // Opened before the flag is set and the tiles are asked: if this raises, the group's flag
        // and tiles are still untouched.
        TConexaoGrupo c = AbrirConexao();
        Flag(g) = true;
        for (TFrmList &f : ListaMut(g))
            f.Ignore = !f.Frame->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa);
        // The thread works on a copy: the page may empty the lists while it runs.
        const std::vector<TFrmList> lLista = ListaMut(g);
        Iniciar([this, g, c, lLista, pForce, pPeriodoTipo, pPeriodo, pEmpresa]() mutable {
            {
                // The inner block ends the registration before FecharConexao deletes the database;
                // otherwise the registry would briefly hold a dangling pointer.
                TRegistroThread lRegistro(c.Base);
                for (const TFrmList &f : lLista)
                    if (!f.Ignore)
                        Carregar(f.Frame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
            }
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

void TOtr_DashboardItemControllerFMX::ReloadIndividual(TDashboardItemDados *pFrame, bool pForce,
                                                       TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                                       qint32 pEmpresa)
{
    if (!pFrame->Habilitado() || isLoading() || !pFrame->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa))
        return;
    TConexaoGrupo c;
    try {
        c = AbrirConexao();
    } catch (...) {
        // The tile has already accepted the reload but no thread will finish it, so it is put back
        // before the exception goes on.
        pFrame->RestaurarAposFalha();
        throw;
    }
    Iniciar([this, pFrame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa]() mutable {
        {
            TRegistroThread lRegistro(c.Base);
            Carregar(pFrame, c, pForce, pPeriodoTipo, pPeriodo, pEmpresa);
        }
        NaTelaEspera([&] {
            pFrame->FimCarga();
            FecharConexao(c);
        });
    });
}
