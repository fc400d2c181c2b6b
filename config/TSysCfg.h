#pragma once
#include <memory>
#include <vector>

#include "config/TSysCfgAncestral.h"
#include "config/settings/TSysCfgListas.h"

// The general and company levels are declared only: their headers name most of the
// enumerations, and a file that reads one of them includes its header itself.
class TSysCfgEmpresa;
class TSysCfgGeral;

// The configuration tree of one thread: every setting of the parameter tables,
// read once and never written back. It never reads the database itself; its
// loader (TSysCfgLoader) fills the root level and binds a load procedure to
// every other node, which then loads on its first read. Used by one thread only,
// so nothing in it locks; reach it through GSysCfg().
class TSysCfg {
public:
    TSysCfg();
    ~TSysCfg();
    TSysCfg(const TSysCfg &) = delete;
    TSysCfg &operator=(const TSysCfg &) = delete;

    TSysCfgGeral *Geral() { return FGeral.get(); }

    // The node of the key, searched from the first; an unknown key gets a new,
    // empty node appended (nothing is loaded here).
    TSysCfgEmpresa *Empresa(qint32 pEmpresaId);
    TSysCfgTipoPedido *TipoPedido(qint32 pTipoPedidoId);
    TSysCfgValorVenda *ValorVendaAtualiza(qint32 pParametroValorVendaID);
    // Loads the user's node on its first read, through onLoadUsuario.
    TSysCfgUsuarios *Usuario(qint32 pUsuarioId);

    const std::vector<std::unique_ptr<TSysCfgEmpresa>> &EmpresasList() const { return FEmpresas; }
    const std::vector<std::unique_ptr<TSysCfgTipoPedido>> &TipoPedidosList() const { return FTipoPedidos; }
    std::vector<std::unique_ptr<TSysCfgValorVenda>> &ValorVendaList() { return FValorVendaList; }
    std::vector<std::unique_ptr<TSysCfgUsuarios>> &UsuarioList() { return FUsuarioList; }

    // Set by the loader when it starts loading and never reset: a tree loads once.
    bool Carregado = false;
    TLoadProcedureLista onLoadUsuario;

private:
    std::unique_ptr<TSysCfgGeral> FGeral;
    std::vector<std::unique_ptr<TSysCfgEmpresa>> FEmpresas;
    std::vector<std::unique_ptr<TSysCfgTipoPedido>> FTipoPedidos;
    std::vector<std::unique_ptr<TSysCfgValorVenda>> FValorVendaList;
    std::vector<std::unique_ptr<TSysCfgUsuarios>> FUsuarioList;
};
