#pragma once
#include <QString>

#include "boleto/TContextoBoleto.h"
#include "boleto/TDOZuOcorrencia.h"

// Caixa SICOB's code tables: one table a layout read three ways (code, kind, text), the
// remittance codes, the movement codes and document kinds the files write, the motive texts.
namespace TabelasCaixaEconomicaSICOB {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos400();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos240();
const TEspeciesDocCnab &Especies400();
const TEspeciesDocCnab &Especies240();
// Empty text for a kind outside the three groups or a motive its group does not hold.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int AMotivo);

}  // namespace TabelasCaixaEconomicaSICOB
