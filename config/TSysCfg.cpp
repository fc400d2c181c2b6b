/*
 * Holds the keyed nodes of the configuration tree and finds or creates each by its key; only the
 * user level loads its node here, the others are returned as they stand.
 */
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgEmpresa.h"

namespace {

template <class TNo, class TChave>
TNo *Buscar(std::vector<std::unique_ptr<TNo>> &pLista, qint32 pChave, TChave TNo::*pCampo)
{
    for (const auto &lNo : pLista)
        if (lNo.get()->*pCampo == pChave)
            return lNo.get();
    auto lNovo = std::make_unique<TNo>();
    lNovo.get()->*pCampo = pChave;
    lNovo->FIdentificador = pChave;
    // The list owns the node through its own pointer, so addresses already handed out stay valid
    // when the vector grows.
    pLista.push_back(std::move(lNovo));
    return pLista.back().get();
}

}  // namespace

TSysCfg::TSysCfg() : FGeral(std::make_unique<TSysCfgGeral>()) {}

TSysCfg::~TSysCfg() = default;

TSysCfgEmpresa *TSysCfg::Empresa(qint32 pEmpresaId)
{
    return Buscar(FEmpresas, pEmpresaId, &TSysCfgEmpresa::EmpresaId);
}

TSysCfgTipoPedido *TSysCfg::TipoPedido(qint32 pTipoPedidoId)
{
    return Buscar(FTipoPedidos, pTipoPedidoId, &TSysCfgTipoPedido::TipoPedidoId);
}

TSysCfgValorVenda *TSysCfg::ValorVendaAtualiza(qint32 pParametroValorVendaID)
{
    return Buscar(FValorVendaList, pParametroValorVendaID, &TSysCfgValorVenda::ParametroValorVendaID);
}

TSysCfgUsuarios *TSysCfg::Usuario(qint32 pUsuarioId)
{
    TSysCfgUsuarios *lNo = Buscar(FUsuarioList, pUsuarioId, &TSysCfgUsuarios::UsuarioId);
    if (!lNo->Loaded && onLoadUsuario) {
        onLoadUsuario(lNo, pUsuarioId);
        // Marked only after the procedure returns: one that raises leaves the node unloaded, and
        // the next read runs it again.
        lNo->Loaded = true;
    }
    return lNo;
}
