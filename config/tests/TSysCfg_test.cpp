/*
 * Exercises the configuration tree in memory, with no database behind it. An accessor given a key
 * creates the node the first time and hands back the same pointer later. A node loads through its
 * onLoad procedure, or the tree's onLoadUsuario for users, which the accessor runs on a read. The
 * tests count those calls to show that a load happens once after success, again after a failure,
 * and not at all while no procedure is bound.
 */
#include <gtest/gtest.h>

#include "Exception.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "enums/TSimNao.h"
#include "enums/TStatusTpPedido.h"
#include "enums/TUsuarioTipo.h"

// The tree alone: its accessors and the lazy-loading protocol, no database.
namespace {

TEST(TSysCfg, ChaveDesconhecidaCriaUmNoVazioUmaVezSo)
{
    TSysCfg lArvore;
    TSysCfgEmpresa *lEmpresa = lArvore.Empresa(7);
    EXPECT_EQ(lEmpresa->EmpresaId, 7);
    EXPECT_EQ(lEmpresa->FIdentificador, 7);
    EXPECT_EQ(lArvore.Empresa(7), lEmpresa);
    EXPECT_EQ(lArvore.EmpresasList().size(), 1u);

    TSysCfgTipoPedido *lTipo = lArvore.TipoPedido(42);
    EXPECT_EQ(lTipo->TipoPedidoId, 42);
    EXPECT_EQ(lTipo->Tipo, TpPedTp_Venda);
    EXPECT_EQ(lTipo->StatusTpPedido, TtpPed_Finalizado);
    EXPECT_EQ(lTipo->CbsIbsCalcula, tSim);
    EXPECT_TRUE(lTipo->Descricao.isEmpty());
    // The two reads alone would not prove that the key was reused, so the list size below is
    // checked too.
    EXPECT_EQ(lArvore.ValorVendaAtualiza(3), lArvore.ValorVendaAtualiza(3));
    EXPECT_EQ(lArvore.ValorVendaList().size(), 1u);
    // An unknown company has no procedures: its branches stay empty, unloaded.
    EXPECT_FALSE(lEmpresa->Fiscal()->NFe()->Loaded);
}

TEST(TSysCfg, UsuarioCarregaNaPrimeiraLeitura)
{
    TSysCfg lArvore;
    EXPECT_FALSE(lArvore.Usuario(9)->Loaded);  // no procedure bound: returned unloaded
    int lCargas = 0;
    lArvore.onLoadUsuario = [&](TSysCfgAncestralLista *pNo, qint32 pId) {
        ++lCargas;
        static_cast<TSysCfgUsuarios *>(pNo)->UsuarioTipo = pId == 5 ? UsTp_Administrador : UsTp_Usuario;
    };
    TSysCfgUsuarios *lUsuario = lArvore.Usuario(5);
    EXPECT_EQ(lUsuario->UsuarioTipo, UsTp_Administrador);
    EXPECT_EQ(lArvore.Usuario(5), lUsuario);
    // Two loads in total: one for key 5, whose second read adds none, and one for key 9.
    lArvore.Usuario(9);  // the node created unbound loads now
    EXPECT_EQ(lCargas, 2);
    EXPECT_EQ(lArvore.UsuarioList().size(), 2u);
}

TEST(TSysCfg, NoSimplesCarregaUmaVezETentaDeNovoAposErro)
{
    TSysCfg lArvore;
    TSysCfgGeral *lGeral = lArvore.Geral();
    // Read before a procedure is bound: initial values, still unloaded.
    EXPECT_FALSE(lGeral->Fiscal()->Loaded);

    int lChamadas = 0;
    bool lFalhar = true;
    // Fiscal() runs before the assignment takes effect, so binding the procedure does not trigger
    // it.
    lGeral->Fiscal()->onLoad = [&](TSysCfgAncestral *pNo) {
        ++lChamadas;
        if (lFalhar)
            throw Exception(QStringLiteral("falhou"));
        static_cast<TSysCfgGeralFiscal *>(pNo)->NotaFiscalModelo55 = true;
    };
    EXPECT_THROW(lGeral->Fiscal(), Exception);
    lFalhar = false;
    EXPECT_TRUE(lGeral->Fiscal()->NotaFiscalModelo55);
    EXPECT_TRUE(lGeral->Fiscal()->NotaFiscalModelo55);
    EXPECT_EQ(lChamadas, 2);  // the failure, the load again, then plain reads
}

TEST(TSysCfg, NoDaEmpresaRecebeAChaveDaEmpresa)
{
    TSysCfg lArvore;
    TSysCfgEmpresa *lEmpresa = lArvore.Empresa(3);
    QList<qint32> lChaves;
    lEmpresa->Fiscal()->onLoad = [&](TSysCfgAncestralLista *pNo, qint32 pId) {
        lChaves << pId << pNo->FIdentificador;
    };
    // Fiscal() already has its procedure here, so this line loads it and adds the first pair of
    // threes. NFe() is still unbound and loads on the next read.
    lEmpresa->Fiscal()->NFe()->onLoad = [&](TSysCfgAncestralLista *pNo, qint32 pId) {
        lChaves << pId << pNo->FIdentificador;
    };
    lEmpresa->Fiscal()->NFe();
    lEmpresa->Fiscal()->NFe();
    EXPECT_EQ(lChaves, (QList<qint32>{3, 3, 3, 3}));
}

}  // namespace
