#pragma once
#include <QString>

#include "boleto/TContextoBoleto.h"
#include "boleto/TDOZuOcorrencia.h"

// Ailos' code tables: the return occurrences of each layout (code, kind and text; in CNAB 240
// several codes share a kind, the first is the kind's code), the remittance codes read back,
// the movement codes each layout writes and the reason texts by occurrence and layout.
namespace TabelasBancoAilos {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos(bool A240);
// Empty for a kind without reasons in the layout; the group's default for a code it lacks.
QString DescricaoMotivo(bool A240, TDOZuTipoOcorrencia ATipo, int ACodigo);

}  // namespace TabelasBancoAilos
