#include "parametros/forms/RegistrarFormulariosParametros.h"

#include "TRegistroFormularios.h"
#include "parametros/forms/PesquisasParametros.h"
#include "parametros/forms/TfCfg_Parametro.h"
#include "parametros/forms/TfCfg_TipoPedido.h"

void RegistrarFormulariosParametros()
{
    DeclararPesquisasParametros();
    TRegistroFormularios::Registrar<TfCfg_Parametro>();
    TRegistroFormularios::Registrar<TfCfg_TipoPedido>();
}
