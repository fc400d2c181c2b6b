#pragma once
#include <QString>

#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TContextoBoleto.h"

// Itaú's code tables: occurrence codes both ways with their texts, the motive texts by
// occurrence, the settlement channels, the remittance movement codes and the document kinds,
// each in its CNAB 240 (A240) or CNAB 400 form where the bank's two layouts differ.
namespace TabelasBancoItau {

TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240);
// The code of a kind; "02" for a kind the layout has no code of its own for.
QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240);
// The text of the kind's code in the layout.
QString DescricaoOcorrencia(TDOZuTipoOcorrencia ATipo, bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa(bool A240);
const TEspeciesDocCnab &Especies(bool A240);
// A CNAB 400 return's document-kind code as a kind name ("DV" for an unlisted one).
QString EspecieDoCodigo(int ACodigo);
// The motive's text, or "NN - Outros Motivos" when the occurrence's list has none.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodMotivo);
// The settlement channel of a paid title, compared without blanks or case; empty when unlisted.
QString DescricaoLiquidacao(const QString &ACodigo);

}  // namespace TabelasBancoItau
