#pragma once
#include <QString>

#include "boleto/TContextoBoleto.h"
#include "boleto/TDOZuOcorrencia.h"

// Daycoval's codes: return occurrences kind to code and text and code to kind (not inverse),
// remittance codes read back, the movement codes written, the document kinds and the reason
// texts by occurrence (codes of two characters, letters among them).
namespace TabelasBancoDaycoval {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos();
const TEspeciesDocCnab &Especies();
// "<code>-Motivo desconhecido" for a code its group lacks; empty for a kind without reasons.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo);

}  // namespace TabelasBancoDaycoval
