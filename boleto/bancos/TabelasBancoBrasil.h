#pragma once
#include <QString>

#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TContextoBoleto.h"

// Banco do Brasil's code tables: occurrence codes both ways, their texts, the reason texts
// by occurrence, the remittance movement codes and the document kinds, each in its CNAB 240
// and CNAB 400 form.
namespace TabelasBancoBrasil {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia(bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &DescricoesOcorrencia(bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa240();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa400();
const TEspeciesDocCnab &Especies240();
const TEspeciesDocCnab &Especies400();
// The text of a reason code: the tables the occurrence selects, or the generic
// "NN - Outros Motivos" where it selects none.
QString DescricaoMotivo(bool A240, TDOZuTipoOcorrencia ATipo, int ACodMotivo);

}  // namespace TabelasBancoBrasil
