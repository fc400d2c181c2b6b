#pragma once
#include <QString>

#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TContextoBoleto.h"

// Sicredi's code tables: occurrence codes both ways and their texts (the layout's rows first,
// then the rows both layouts share), remittance movements, document kinds, the complements of
// a change of other data and the reason texts by layout and occurrence.
namespace TabelasBancoSicredi {

TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240);
QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240);
QString DescricaoOcorrencia(int ACodigo, bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa400();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosLidos400();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa240();
const TTabelaCodigosCnab<TDOZuComplementoOcorrenciaOutrosDados> &Complementos();
// Document kinds, compared as written: the CNAB 400 letter ("A" for an unlisted kind), the
// CNAB 240 code ("99"), and the kind of a CNAB 400 return's letter (empty when none).
QString EspecieLetra400(const QString &AEspecie);
QString Especie240(const QString &AEspecie);
QString EspecieDaLetra400(const QString &ALetra);
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo, bool A240);

}  // namespace TabelasBancoSicredi
