/*
 * Fills the shared model registry with the quote family and creates quote models from it. Each
 * registration turns one line of arguments into a row and stores it with a factory that builds the
 * matching class. Criar later looks the number up under the quote family, and the base runs the
 * factory and sets the module up. RegistrarModelosOrcamentoPedido has to run first: until then
 * Criar returns null for a quote number and Numeros gives an empty list.
 */
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"

#include "impressaopedido/mDMRel_OrcamentoPedidoMod001.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod002.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod003.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod004.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod005.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod006.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod007.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod008.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod009.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod010.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod011.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod012.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod013.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod014.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod015.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod016.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod017.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod018.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod019.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod020.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod021.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoMod022.h"

// The base finds the factory, builds the module and runs DataModuleCreate; a null result stays
// null through the cast. The cast is not checked at run time, so a class registered under the
// quote family must derive from TDMRel_OrcamentoPedidoModelo.
TDMRel_OrcamentoPedidoModelo *TDMRel_OrcamentoPedidoModelo::Criar(int pNumero)
{
    // Only quote models are registered in the quote family.
    return static_cast<TDMRel_OrcamentoPedidoModelo *>(TDMRel_VendaPedidoModelo::Criar(pNumero, TFamiliaPedido::Orcamento));
}

namespace {

using L = TLogoVendaPedido;
using F = TFreteVendaPedido;

// TModelo needs a constructor taking the row, and must convert to the base pointer that the
// factory returns.
template <class TModelo>
void Registrar(int pNumero, int pModelo, L pLogo, const char *pImagem, F pFrete)
{
    TModeloVendaPedido m;
    m.Familia = TFamiliaPedido::Orcamento;
    m.Numero = pNumero;
    m.Sql = TSqlVendaPedido::Orcamento;
    // Quotes use one Modelo for screen, file and PDV output alike, although the row could hold
    // three different values.
    m.ModeloExecute = m.ModeloArquivo = m.ModeloPDV = pModelo;
    // Three numbers break the pattern: 1 has no suffix, 14 is padded to 014, and 22 takes the same
    // name as 16. Number 5, for example, gives ppRep_OrcamentoPedido5.
    m.Relatorio = pNumero == 1    ? QStringLiteral("ppRep_OrcamentoPedido")
                  : pNumero == 14 ? QStringLiteral("ppRep_OrcamentoPedido014")
                  : pNumero == 22 ? QStringLiteral("ppRep_OrcamentoPedido16")
                                  : QStringLiteral("ppRep_OrcamentoPedido%1").arg(pNumero);
    m.Titulo = QStringLiteral("Orçamento de Vendas");
    m.Logo = pLogo;
    m.Imagem = QLatin1String(pImagem);
    m.Frete = pFrete;
    // The factory keeps its own copy of the row, since m is gone when this function returns, and
    // builds a new module on each call.
    TDMRel_VendaPedidoModelo::Registrar(m, [m] { return new TModelo(m); });
}

}  // namespace

// Running this again replaces the rows instead of duplicating them, because the registry is keyed
// by family and number.
void RegistrarModelosOrcamentoPedido()
{
    // number, Modelo of the data (-1: left at 0, items by description), logo, image, freight text
    Registrar<TDMRel_OrcamentoPedidoMod001>(1, -1, L::Nenhum, "", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod002>(2, -1, L::Parametros, "ppImage1", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod003>(3, -1, L::Parametros, "ppImage23", F::PorConta);
    // An image name with L::Nenhum has no effect on the picture: CarregarLogo returns before
    // writing to the item.
    Registrar<TDMRel_OrcamentoPedidoMod004>(4, -1, L::Nenhum, "ppImage32", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod005>(5, -1, L::Nenhum, "", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod006>(6, -1, L::Parametros, "ppImage15", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod007>(7, -1, L::Nenhum, "", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod008>(8, -1, L::Parametros, "ppImage3", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod009>(9, -1, L::Parametros, "ppImage66", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod010>(10, -1, L::Parametros, "ppImage4", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod011>(11, -1, L::Nenhum, "", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod012>(12, -1, L::Nenhum, "", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod013>(13, -1, L::Banner, "ppImgBanner", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod014>(14, -1, L::Parametros, "ppImg_LogoMod103", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod015>(15, -1, L::Nenhum, "", F::Nenhum);
    // Modelo 16 is passed to the SQL object before the statements are generated; rows with -1 skip
    // that call.
    Registrar<TDMRel_OrcamentoPedidoMod016>(16, 16, L::Parametros, "ppImg_LogoMod103", F::PorConta);
    Registrar<TDMRel_OrcamentoPedidoMod017>(17, -1, L::Parametros, "ppImage1", F::PorConta);
    // F::Tabela prints the code with the text, so a stored 1 gives the line that begins with "0 -
    // ".
    Registrar<TDMRel_OrcamentoPedidoMod018>(18, -1, L::Nenhum, "ppImage32", F::Tabela);
    Registrar<TDMRel_OrcamentoPedidoMod019>(19, -1, L::Nenhum, "", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod020>(20, -1, L::Nenhum, "", F::Nenhum);
    Registrar<TDMRel_OrcamentoPedidoMod021>(21, 16, L::Parametros, "ppImg_LogoMod103", F::PorConta);
    Registrar<TDMRel_OrcamentoPedidoMod022>(22, 16, L::Parametros, "ppImg_LogoMod103", F::PorConta);
}
