/*
 * Fills the registry of sales-order print models, one row for each of the numbers 1 to 8. Linha
 * packs the choices of a model into a plain row, and Registrar hands that row to
 * TDMRel_VendaPedidoModelo with a factory for the class that prints it. Registration itself
 * creates no data module; that happens when the factory is called.
 */
#include "impressaopedido/mDMRel_VendaPedidoModelos.h"

#include "impressaopedido/mDMRel_VendaPedidoMod1.h"
#include "impressaopedido/mDMRel_VendaPedidoMod2.h"
#include "impressaopedido/mDMRel_VendaPedidoMod3.h"
#include "impressaopedido/mDMRel_VendaPedidoMod4.h"
#include "impressaopedido/mDMRel_VendaPedidoMod5.h"
#include "impressaopedido/mDMRel_VendaPedidoMod6.h"
#include "impressaopedido/mDMRel_VendaPedidoMod7.h"
#include "impressaopedido/mDMRel_VendaPedidoMod8.h"

namespace {

using S = TSqlVendaPedido;
using L = TLogoVendaPedido;
using T = TTituloVendaPedido;
using F = TFreteVendaPedido;

TModeloVendaPedido Linha(int pNumero, S pSql, int pExecute, int pArquivo, int pPDV, L pLogo, const char *pImagem,
                         T pTitulo, F pFrete)
{
    TModeloVendaPedido m;
    m.Numero = pNumero;
    m.Sql = pSql;
    m.ModeloExecute = pExecute;
    m.ModeloArquivo = pArquivo;
    m.ModeloPDV = pPDV;
    // Model 1 is the one report name without a number: 1 gives ppRep_Pedido, 4 gives
    // ppRep_Pedido4.
    m.Relatorio = pNumero == 1 ? QStringLiteral("ppRep_Pedido") : QStringLiteral("ppRep_Pedido%1").arg(pNumero);
    m.Logo = pLogo;
    m.Imagem = QLatin1String(pImagem);
    m.TituloPedido = pTitulo;
    m.Frete = pFrete;
    return m;
}

template <class TModelo>
void Registrar(const TModeloVendaPedido &pLinha)
{
    // The lambda captures the row by value because pLinha refers to a temporary that is gone once
    // the registering statement ends.
    TDMRel_VendaPedidoModelo::Registrar(pLinha, [pLinha] { return new TModelo(pLinha); });
}

}  // namespace

void RegistrarModelosVendaPedido()
{
    // number, SQL class, Modelo in Execute / file / PDV (-1: left at 0), logo, image, title, freight
    Registrar<TDMRel_VendaPedidoMod1>(Linha(1, S::Mod001, 1, 1, 1, L::PorPedido, "ppImage1", T::Padrao, F::Tabela));
    Registrar<TDMRel_VendaPedidoMod2>(Linha(2, S::Mod002, -1, -1, -1, L::Parametros, "ppImage1", T::Nenhum, F::Curto));
    Registrar<TDMRel_VendaPedidoMod3>(Linha(3, S::Mod003, 3, 3, 3, L::Parametros, "ppImage2", T::Nenhum, F::Tabela));
    Registrar<TDMRel_VendaPedidoMod4>(Linha(4, S::Mod004, -1, -1, -1, L::Parametros, "ppImage3", T::Padrao, F::Curto));
    Registrar<TDMRel_VendaPedidoMod5>(Linha(5, S::Mod002, -1, -1, -1, L::Nenhum, "", T::Nenhum, F::Curto));
    // The one row with mixed values: Modelo is 6 in Execute but stays at 0 for file and PDV
    // output.
    Registrar<TDMRel_VendaPedidoMod6>(Linha(6, S::Mod002, 6, -1, -1, L::Parametros, "ppImage4", T::Padrao, F::Longo));
    Registrar<TDMRel_VendaPedidoMod7>(Linha(7, S::Mod001, 7, 7, 7, L::Parametros, "ppImage5", T::Padrao, F::Nenhum));
    Registrar<TDMRel_VendaPedidoMod8>(Linha(8, S::Mod001, -1, -1, -1, L::Parametros, "ppImage6", T::Padrao, F::Curto));
}
