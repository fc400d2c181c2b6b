#pragma once
#include <QString>

#include "boleto/TDOZuOcorrencia.h"

// Santander's code tables: document kinds, occurrence codes both ways and their texts,
// remittance codes and motive texts, in their CNAB 240 (A240) or CNAB 400 form.
namespace TabelasBancoSantander {

// The code of a document kind (trimmed), or empty text when the layout has none.
QString EspecieDoc(const QString &AEspecie, bool A240);
TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240);
QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240);
QString DescricaoOcorrencia(int ACodigo, bool A240);
TDOZuTipoOcorrencia CodOcorrenciaToTipoRemessa(int ACodigo);
QString TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipo, bool A240);
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo, bool A240);

}  // namespace TabelasBancoSantander
