/*
 * Enters the SQL console form, TfOtr_SQLDML, in the shared form registry.
 */
#include "suporte/forms/RegistrarFormulariosSuporte.h"

#include "TRegistroFormularios.h"
#include "suporte/forms/ifOtr_SQLDML.h"

void RegistrarFormulariosSuporte()
{
    TRegistroFormularios::Registrar<TfOtr_SQLDML>();
}
