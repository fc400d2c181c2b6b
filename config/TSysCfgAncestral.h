#pragma once
#include <QtGlobal>
#include <functional>

// The two kinds of node of the configuration tree. A node only holds values:
// the loader binds a load procedure to it, and the node's getter runs that
// procedure the first time the node is read (lazy loading).

class TSysCfgAncestral;
class TSysCfgAncestralLista;

using TLoadProcedure = std::function<void(TSysCfgAncestral *pClass)>;
using TLoadProcedureLista = std::function<void(TSysCfgAncestralLista *pClass, qint32 pIndex)>;

// A node of installation-wide settings.
class TSysCfgAncestral {
public:
    TSysCfgAncestral() = default;
    virtual ~TSysCfgAncestral() = default;
    TSysCfgAncestral(const TSysCfgAncestral &) = delete;
    TSysCfgAncestral &operator=(const TSysCfgAncestral &) = delete;

    bool Loaded = false;
    TLoadProcedure onLoad;
};

// A node of settings that belong to one company, order type, sale-value rule or user.
class TSysCfgAncestralLista {
public:
    TSysCfgAncestralLista() = default;
    virtual ~TSysCfgAncestralLista() = default;
    TSysCfgAncestralLista(const TSysCfgAncestralLista &) = delete;
    TSysCfgAncestralLista &operator=(const TSysCfgAncestralLista &) = delete;

    bool Loaded = false;
    qint32 FIdentificador = 0;
    TLoadProcedureLista onLoad;
};

// The lazy step of a plain child: a procedure that raises leaves the node
// unloaded, so the next read runs it again; an unbound node stays unloaded.
template <class TNo>
TNo *CarregarSysCfg(TNo *pNo)
{
    if (!pNo->Loaded && pNo->onLoad) {
        pNo->onLoad(pNo);
        pNo->Loaded = true;
    }
    return pNo;
}

// The lazy step of a keyed child: the key reaches the node before its procedure.
template <class TNo>
TNo *CarregarSysCfg(TNo *pNo, qint32 pIdentificador)
{
    if (!pNo->Loaded) {
        pNo->FIdentificador = pIdentificador;
        if (pNo->onLoad) {
            pNo->onLoad(pNo, pIdentificador);
            pNo->Loaded = true;
        }
    }
    return pNo;
}
