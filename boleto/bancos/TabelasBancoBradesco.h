#pragma once
#include <QString>

#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TContextoBoleto.h"

// Bradesco's code tables: occurrence codes both ways with their texts (each layout's own rows
// before the rows both share), the remittance codes and the motive texts by occurrence. The
// correspondents that keep Bradesco's texts read them here.
namespace TabelasBancoBradesco {

TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240);
// The code of a kind; "02" for a kind the layout has no code for.
QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240);
QString DescricaoOcorrencia(TDOZuTipoOcorrencia ATipo, bool A240);
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa(bool A240);

// A motive's text: codes are read as numbers (999 when they are none), the PIX codes P1 to
// P8 as written; an unlisted one is the code as received and " - Outros Motivos". Bocom BBM
// keeps the rows that are not Bradesco's own texts and adds its own before them.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo);
// The same for a code read as a number, written with two digits at least.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo);
QString DescricaoMotivoBocomBBM(TDOZuTipoOcorrencia ATipo, const QString &ACodigo);

}  // namespace TabelasBancoBradesco
