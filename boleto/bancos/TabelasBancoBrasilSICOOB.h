#pragma once
#include <QString>

#include "boleto/TContextoBoleto.h"
#include "boleto/TDOZuOcorrencia.h"

// The codes of Banco do Brasil titles through Sicoob: return occurrences kind to code and text
// and code to kind (not inverse), remittance codes read back, the movement codes written and
// the reason texts by occurrence.
namespace TabelasBancoBrasilSICOOB {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos();
const TEspeciesDocCnab &Especies();
// Empty for a kind without reasons or a code its group lacks.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo);

}  // namespace TabelasBancoBrasilSICOOB
