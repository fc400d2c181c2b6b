#pragma once
#include <QString>

#include "boleto/TContextoBoleto.h"
#include "boleto/TDOZuOcorrencia.h"

// Banrisul's code tables: return occurrences of each layout (with the common rows behind
// both), their texts, the remittance codes and the motive texts by occurrence group.
namespace TabelasBanrisul {

TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240);
QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240);
QString DescricaoOcorrencia(int ACodigo, bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
// The movement codes the remittance writes: CNAB 400 details and CNAB 240 segments.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos400();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos240();
const TEspeciesDocCnab &Especies240();
// A motive's text in its occurrence's group; "NN - Outros Motivos" where the group has none.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &AMotivo);

}  // namespace TabelasBanrisul
