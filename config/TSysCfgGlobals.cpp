#include "config/TSysCfgGlobals.h"

#include <QThread>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "TPZ_Geral.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgLoader.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"

namespace {

struct TParSysCfg {
    std::unique_ptr<TSysCfg> Arvore;
    std::unique_ptr<TSysCfgLoader> Loader;
};

std::unique_ptr<TSysCfg> gArvore;
std::unique_ptr<TSysCfgLoader> gLoader;
// Read by the after-connect action, which runs on whatever thread connects.
std::atomic<TSysCfg *> gArvorePrincipal{nullptr};

// Guards the registry of worker pairs; the main pair is never locked.
std::mutex gRegistroLock;
std::map<QString, TParSysCfg> gRegistro;

std::mutex gRelatorioLock;
TSysCfgGlobals::TRelatorioErro gRelatorio;

void Relatar(const std::exception &E, const QString &pTexto)
{
    TSysCfgGlobals::TRelatorioErro lRelatorio;
    {
        const std::lock_guard<std::mutex> lTrava(gRelatorioLock);
        lRelatorio = gRelatorio;
    }
    if (!lRelatorio)
        return;
    try {
        lRelatorio(E, 9999, pTexto);
    } catch (...) {
        // A report that cannot be queued must not hide the refusal itself.
    }
}

TParSysCfg *ParDaThread(const char *pAcessor)
{
    const QString lChave = TSysCfgGlobals::ChaveThreadAtual();
    {
        const std::lock_guard<std::mutex> lTrava(gRegistroLock);
        auto lPar = gRegistro.find(lChave);
        if (lPar != gRegistro.end())
            return &lPar->second;
    }
    const TExceptionRecursoNaoDisponivel lErro(
        QStringLiteral("%1 dentro de TTheard - Use a função register, e unregister por favor!!!")
            .arg(QLatin1String(pAcessor)));
    Relatar(lErro, QStringLiteral("%1 em TTheard").arg(QLatin1String(pAcessor)));
    throw lErro;
}

// Frees a pair, tree first; false when freeing raised.
bool Liberar(TParSysCfg &pPar)
{
    bool lOk = true;
    try {
        pPar.Arvore.reset();
    } catch (...) {
        lOk = false;
    }
    try {
        pPar.Loader.reset();
    } catch (...) {
        lOk = false;
    }
    return lOk;
}

}  // namespace

QString TSysCfgGlobals::ChaveThreadAtual()
{
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

void TSysCfgGlobals::SetRelatorioErro(TRelatorioErro pRelatorio)
{
    const std::lock_guard<std::mutex> lTrava(gRelatorioLock);
    gRelatorio = std::move(pRelatorio);
}

TSysCfg *TSysCfgGlobals::ArvorePrincipal()
{
    return gArvorePrincipal.load();
}

TSysCfg *GSysCfg()
{
    if (TPZ_Geral::IsMainThread()) {
        if (!gArvore)
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("GSysCfg antes de TSysCfgGlobals.INICIALIZAR"));
        return gArvore.get();
    }
    return ParDaThread("GSysCfg")->Arvore.get();
}

TSysCfgLoader *GSysCfgLoader()
{
    if (TPZ_Geral::IsMainThread()) {
        if (!gLoader)
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("GSysCfgLoader antes de TSysCfgGlobals.INICIALIZAR"));
        return gLoader.get();
    }
    return ParDaThread("GSysCfgLoader")->Loader.get();
}

bool RegisterSysCfgTThread(const QString &Key, TAbsDataBase *Base)
{
    const std::lock_guard<std::mutex> lTrava(gRegistroLock);
    if (gRegistro.count(Key))
        return true;
    TParSysCfg lPar;
    try {
        lPar.Arvore = std::make_unique<TSysCfg>();
        lPar.Loader.reset(TBase::Create<TSysCfgLoader>(nullptr, Base));
        // The whole load runs under the lock: other workers' look-ups wait for it.
        lPar.Loader->Load(lPar.Arvore.get());
    } catch (...) {
        // A pair whose load failed is not kept: the worker may register again.
        Liberar(lPar);
        return false;
    }
    gRegistro.emplace(Key, std::move(lPar));
    return true;
}

bool RegisterSysCfgTThread(qint64 ThreadId, TAbsDataBase *Base)
{
    return RegisterSysCfgTThread(QString::number(ThreadId), Base);
}

bool UnRegisterSysCfgTThread(const QString &Key)
{
    const std::lock_guard<std::mutex> lTrava(gRegistroLock);
    auto lPar = gRegistro.find(Key);
    if (lPar == gRegistro.end())
        return true;
    TParSysCfg lRetirado = std::move(lPar->second);
    gRegistro.erase(lPar);
    return Liberar(lRetirado);
}

bool UnRegisterSysCfgTThreadId(qint64 ThreadId)
{
    return UnRegisterSysCfgTThread(QString::number(ThreadId));
}

void TSysCfgGlobals::INICIALIZAR()
{
    FINALIZAR();
    gArvore = std::make_unique<TSysCfg>();
    gLoader.reset(TBase::Create<TSysCfgLoader>(nullptr, nullptr));
    gArvorePrincipal.store(gArvore.get());
    // The few defaults the layers below read come from the calling thread's tree,
    // once it is loaded.
    SetLeitorSysCfgGeralPadrao([] {
        TSysCfgGeralPadrao lPadrao;
        TSysCfg *lArvore = GSysCfg();
        if (!lArvore->Carregado)
            return lPadrao;
        TSysCfgGeralDefault *lDefault = lArvore->Geral()->CfgDefault();
        lPadrao.EmpresaId = lDefault->EmpresaId;
        lPadrao.ClienteId = lDefault->ClienteId;
        lPadrao.PesquisaDataPadrao = lDefault->PesquisaDataPadrao;
        lPadrao.LogotipoImprimir = lDefault->LogotipoImprimir;
        lPadrao.MultiEmpresa = lArvore->Geral()->MultiEmpresa;
        lPadrao.ParametroConfiguraGrid = lDefault->ParametroConfiguraGrid;
        return lPadrao;
    });
}

void TSysCfgGlobals::FINALIZAR()
{
    SetLeitorSysCfgGeralPadrao({});
    gArvorePrincipal.store(nullptr);
    gArvore.reset();
    gLoader.reset();
    // Pairs still registered belong to their threads and to connections that may
    // already be gone: they are let go, not freed.
    const std::lock_guard<std::mutex> lTrava(gRegistroLock);
    for (auto &[lChave, lPar] : gRegistro) {
        (void)lPar.Arvore.release();
        (void)lPar.Loader.release();
    }
    gRegistro.clear();
}
