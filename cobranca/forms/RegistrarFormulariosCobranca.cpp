#include "cobranca/forms/RegistrarFormulariosCobranca.h"

#include "TRegistroFormularios.h"

void RegistrarFormulariosCobranca()
{
}
