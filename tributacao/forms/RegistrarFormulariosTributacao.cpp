/*
 * Makes the fiscal and price-table forms available by class name, and connects the invoice
 * recalculation to the dialog that asks for a missing credit rate. It has to run before one of
 * these forms is opened by name or that recalculation needs to ask.
 */
#include "tributacao/forms/RegistrarFormulariosTributacao.h"

#include "TRegistroFormularios.h"
#include "tributacao/forms/PesquisasFiscais.h"
#include "tributacao/forms/TfCad_CFOp.h"
#include "tributacao/forms/TfCad_CadastroSimplesNacionalICMS.h"
#include "tributacao/forms/TfCad_FCP.h"
#include "tributacao/forms/TfCad_ICMS.h"
#include "tributacao/forms/TfCad_ProdutoFiscalGrupo.h"
#include "tributacao/forms/TfCad_ReducaoICMSST.h"
#include "tributacao/forms/TfCad_ReformaTributaria.h"
#include "tributacao/forms/TfCns_IBS.h"
#include "tributacao/forms/TfCad_TabelaPreco.h"
#include "tributacao/forms/TfOtr_Consulta_Class_Fiscal_Ipi_Uf.h"

void RegistrarFormulariosTributacao()
{
    // The button edits refer to lookups by name, so the names are put in the catalogue before the
    // forms that use them can be created.
    DeclararPesquisasFiscais();
    TRegistroFormularios::Registrar<TfCad_ICMS>();
    TRegistroFormularios::Registrar<TfCad_FCP>();
    TRegistroFormularios::Registrar<TfCad_ReducaoICMSST>();
    TRegistroFormularios::Registrar<TfCad_CFOp>();
    TRegistroFormularios::Registrar<TfCad_ProdutoFiscalGrupo>();
    TRegistroFormularios::Registrar<TfCad_TabelaPreco>();
    TRegistroFormularios::Registrar<TfCad_CadastroSimplesNacionalICMS>();
    TRegistroFormularios::Registrar<TfOtr_Consulta_Class_Fiscal_Ipi_Uf>();
    TRegistroFormularios::Registrar<TfCad_ReformaTributaria>();
    // Opened by class name by the product's fiscal frame and the order-type settings.
    TRegistroFormularios::Registrar<TfCns_IBSUF>();
    TRegistroFormularios::Registrar<TfCns_IBSMun>();
    // The invoice recalculation asks for a missing month through the dialog.
    TCad_CadastroSimplesNacionalICMS::SetPedirCredito(&TfCad_CadastroSimplesNacionalICMSSimples::Insert);
}
