/*
 * Asks for an address type and answers 'F' for EndTp_Fatura, 'E' for EndTp_Entrega and 0 for any
 * other result.
 */
#include "pessoas/forms/uT_PerguntaEndereco.h"

#include "consulta/forms/ifOtr_ConsultaTipo.h"

char PerguntarDestinoEndereco()
{
    switch (TfOtr_ConsultaTipo::TipoDeEndereco(true, true)) {
    case EndTp_Fatura:
        return 'F';
    case EndTp_Entrega:
        return 'E';
    default:
        return 0;
    }
}
