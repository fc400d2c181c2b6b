#pragma once
#include <QString>

#include <span>

#include "DOZuCodigoLista.h"
#include "DateUtils.h"
#include "boleto/TDOZuOcorrencia.h"

class TDOZuBancoClass;
class TDOZuTitulo;
class TStringList;

// What the Bradesco-style CNAB 400 layouts of HSBC, Banco do Nordeste, Bic, Bradesco SICOOB
// and the Safras share: the remittance codes, the return occurrence texts, the rejection
// motives of HSBC, Nordeste and Bic, and the few rules their records and readers repeat.
namespace ComumCnab400 {

// The remittance code of a title's occurrence ("01" for any kind not listed) and back
// (toRemessaRegistrar for any code not listed): HSBC, Nordeste, Bic and Bradesco SICOOB.
QString CodigoRemessa(TDOZuTipoOcorrencia ATipo);
TDOZuTipoOcorrencia TipoRemessa(int ACodigo);

// The texts of the Bradesco family's return occurrence codes (HSBC, Bic, Bradesco SICOOB);
// empty for a code without one.
QString DescricaoOcorrencia(int ACodigo);

// A motive text under its occurrence kind.
struct TMotivo {
    TDOZuTipoOcorrencia Tipo;
    int Codigo;
    const char *Texto;
};
// The text of AMotivo under ATipo, or the code in ADigitos digits (a longer number keeps its
// first ones) followed by " - Outros Motivos".
QString TextoMotivo(std::span<const TMotivo> AMotivos, TDOZuTipoOcorrencia ATipo, int ACodigo, int ADigitos);
QString OutrosMotivos(int ACodigo, int ADigitos);
// The one motive table HSBC, Banco do Nordeste and Bic answer with.
QString MotivoRejeicao(TDOZuTipoOcorrencia ATipo, int ACodigo);

// The code of a document kind, looked up trimmed; a kind without a row goes as the title
// holds it.
QString CodigoEspecie(std::span<const TCodigoTexto<const char *>> AEspecies, const QString &AEspecie,
                      Qt::CaseSensitivity ACaixa = Qt::CaseSensitive);

// A date as ddmmyy, "000000" before 2000 (an unset date included).
QString DataDesde2000(TDateTime AData);
// The payer's kind: "01" for a person, "02" for a company, AOutro for any other.
QString TipoSacado(const TDOZuTitulo &ATitulo, const char *AOutro);
// Whole days from the due date to a later date, zero-filled to two digits; a longer count is
// left whole for its field to refuse.
QString DiasAte(TDateTime AVencimento, TDateTime AData);

// Every line of a return has the file's length (an empty line is no record): EDOZuBoleto
// naming the first one that has not.
void ConferirLinhasRetorno(const TStringList &ALinhas, int ATamanho);

// The motives of a detail: the protest answer at 295 for occurrence 19, else the five fields
// at 319 to 328, the first kept even as "00" under the codes of APrimeiroSempre. A field that
// is not two digits (two blanks count as "00" under ABrancosZero) raises EConvertError.
void LerMotivos(TDOZuBancoClass &ABanco, const QString &ALinha, int ACodigo, TDOZuTitulo &ATitulo,
                std::span<const int> APrimeiroSempre, bool ABrancosZero = true);

}  // namespace ComumCnab400
