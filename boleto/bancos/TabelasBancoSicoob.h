#pragma once
#include <QString>

#include "boleto/TContextoBoleto.h"
#include "boleto/TDOZuOcorrencia.h"

// Sicoob's code tables: return codes to kinds and kinds to codes (two tables, not inverse),
// their texts, the remittance and movement codes of each layout, the document kinds and the
// motive texts by occurrence group.
namespace TabelasBancoSicoob {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia();
QString DescricaoOcorrencia(int ACodigo);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos400();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos240();
const TEspeciesDocCnab &Especies400();
const TEspeciesDocCnab &Especies240();
// Empty text for a kind outside the three groups; "NN - Outros Motivos" for a motive its
// group does not hold.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int AMotivo);

}  // namespace TabelasBancoSicoob
