#include "compras/forms/RegistrarFormulariosCompras.h"

#include "TRegistroFormularios.h"
#include "compras/TCad_ProdutoDescontoAutomatico.h"
#include "compras/TMov_AjusteEstoque.h"
#include "compras/TOtr_NotaFiscalItemCompra.h"
#include "compras/forms/TfImp_NotaFiscalCompraDevolucao.h"
#include "compras/forms/TfOtr_InventarioOnline.h"
#include "notafiscal/TPortaNotaFiscal.h"
#include "produto/TOtr_ProdutoGradeItemOutrasInfo.h"

void RegistrarFormulariosCompras()
{
    TRegistroFormularios::Registrar<TfImp_NotaFiscalCompraDevolucao>();
    TRegistroFormularios::Registrar<TfOtr_InventarioOnline>();
    TPortaNotaFiscal::Instancia().InventarioOnline = &TfOtr_InventarioOnline::Executar;
    // A written import item moves the supplier's price and the product's cost.
    TOtr_NotaFiscalItemCompra::Instalar();
    // A product's automatic discounts are rules of the order discounts, which the product folder cannot reach.
    TCad_ProdutoDescontoAutomatico::Instalar();
    // The grade items grid corrects balances in its own save's transaction.
    TOtr_ProdutoGradeItemOutrasInfo::SetAcertoEstoque([](TBase *pDono, qint32 pEmpresa, qint32 pProduto, double pSaldo) {
        TOtr_AcertoEstoque a(pDono->Transaction());
        a.IDEmpresa = pEmpresa;
        a.IDProduto = pProduto;
        a.Saldo = pSaldo;
        a.Execute();
    });
}
