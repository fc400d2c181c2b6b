#pragma once
#include <QString>

#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TContextoBoleto.h"

// Banco da Amazônia's code tables: return occurrences by layout (code, kind and text), the
// CNAB 240 movement codes, the document kinds and the reason texts by occurrence.
namespace TabelasBancoAmazonia {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos240();
// The CNAB 240 code of a document kind; a kind the bank does not list is written as it is.
QString Especie240(const QString &AEspecie);
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo, bool A240);

}  // namespace TabelasBancoAmazonia
