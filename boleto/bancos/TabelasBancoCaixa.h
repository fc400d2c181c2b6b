#pragma once
#include <QString>

#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TContextoBoleto.h"

// Caixa's code tables: return occurrences in their CNAB 240 and CNAB 400 form (code, kind and
// text; a row without text is a code the bank sends and no kind is written back as), the
// remittance movements, the document kinds, the reason texts by occurrence and the
// settlement channels.
namespace TabelasBancoCaixa {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240);
// The code a kind is written back as, empty where the layout has none.
QString CodigoOcorrencia(TDOZuTipoOcorrencia ATipo, bool A240);
// The CNAB 240 movement codes as written, and as read back (48 too).
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosLidos();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa400();
const TEspeciesDocCnab &Especies240();
QString Especie400(const QString &AEspecie);
const TTabelaCodigosCnab<int> &CanaisLiquidacao();
// The text of a reason code in the sub-table the layout and the occurrence choose.
QString DescricaoMotivo(bool A240, TDOZuTipoOcorrencia ATipo, int ACodMotivo);

}  // namespace TabelasBancoCaixa
