#pragma once
#include <QString>

#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TContextoBoleto.h"

// Banestes' code tables: the return occurrences (code, kind and text), the remittance codes of
// both layouts, the document kinds of the files and the reason texts by occurrence.
namespace TabelasBancoBanestes {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias();
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Remessa(bool A240);
// The CNAB 240 remittance code of a kind, compared as written ("99" for another).
QString Especie240(const QString &AEspecie);
// The kind a return's code stands for.
QString EspecieRetorno240(int ACodigo);
QString EspecieRetorno400(QStringView ACodigo);
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo);
// The text of one list's row, empty without one: the FEBRABAN lists Banese shares.
enum class TListaMotivos { Rejeicao, Liquidacao, Tarifas };
QString TextoDaLista(TListaMotivos ALista, int ACodigo);

}  // namespace TabelasBancoBanestes
