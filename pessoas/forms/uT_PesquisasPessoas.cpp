/*
 * Hands the party screens the engine's product lookup result as a Variant.
 */
#include "pessoas/forms/uT_PesquisasPessoas.h"

#include "consulta/bPZ_Consulta.h"

Variant PesquisasPessoas::Produto()
{
    return Variant(TPZ_Consulta::Produto());
}
