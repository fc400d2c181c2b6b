#include "mensagens/forms/RegistrarFormulariosMessaging.h"

#include "TRegistroFormularios.h"
#include "mensagens/forms/TfCad_Email.h"

void RegistrarFormulariosMessaging()
{
    TRegistroFormularios::Registrar<TfCad_Email>();
}
