#pragma once
#include "DOZuDFeEventos.h"
#include "DOZuDFeTipos.h"
#include "DOZuDFeTributos.h"
#include <QList>
#include <QString>
#include <algorithm>

// Document-layer conversions between the shared enumerations and their XML, INI and JSON
// codes. Text to member is exact and case-sensitive; the Texto… forms raise EDOZuException.

QString DOZuTipoImpressaoParaTexto(TDOZuTipoImpressao AValor);
QString DOZuTipoAmbienteParaTexto(TDOZuTipoAmbiente AValor);
QString DOZuProcessoEmissaoParaTexto(TDOZuProcessoEmissao AValor);
QString IndicadorParaTexto(TIndicador AValor);
QString IndicadorExParaTexto(TIndicadorEx AValor);
QString TipoNFeParaTexto(TTipoNFe AValor);
QString OrigemMercadoriaParaTexto(TOrigemMercadoria AValor);
QString CSTIcmsParaTexto(TCSTIcms AValor);
QString CSOSNIcmsParaTexto(TCSOSNIcms AValor);
QString CSTPisParaTexto(TCSTPis AValor);
QString CSTCofinsParaTexto(TCSTCofins AValor);
QString TpIntegraParaTexto(TtpIntegra AValor);
QString IndIEDestParaTexto(TindIEDest AValor);
QString RegTribISSQNParaTexto(TRegTribISSQN AValor);
QString IndIncentivoParaTexto(TindIncentivo AValor);
QString TpEnteGovParaTexto(TtpEnteGov AValor);
QString TpOperGovParaTexto(TtpOperGov AValor);
QString CSTIBSCBSParaTexto(TCSTIBSCBS AValor);
QString CCredPresParaTexto(TcCredPres AValor);
QString IndAceitacaoParaTexto(TIndAceitacao AValor);
QString TpALCZFMCBSParaTexto(TtpALCZFMCBS AValor);

// True with the member whose code equals AValor; false leaves AResult as it was.
bool TentarTextoParaDOZuTipoAmbiente(const QString &AValor, TDOZuTipoAmbiente &AResult);
bool TentarTextoParaIndicador(const QString &AValor, TIndicador &AResult);
bool TentarTextoParaTpEnteGov(const QString &AValor, TtpEnteGov &AResult);
bool TentarTextoParaTpOperGov(const QString &AValor, TtpOperGov &AResult);
bool TentarTextoParaCSTIBSCBS(const QString &AValor, TCSTIBSCBS &AResult);
bool TentarTextoParaCCredPres(const QString &AValor, TcCredPres &AResult);
bool TentarTextoParaIndAceitacao(const QString &AValor, TIndAceitacao &AResult);
bool TentarTextoParaTpALCZFMCBS(const QString &AValor, TtpALCZFMCBS &AResult);

// Raise EDOZuException "Valor string inválido para <tipo>: <valor>" when no code matches.
TDOZuTipoAmbiente TextoParaDOZuTipoAmbiente(const QString &AValor);
TIndicador TextoParaIndicador(const QString &AValor);
TtpEnteGov TextoParaTpEnteGov(const QString &AValor);
TtpOperGov TextoParaTpOperGov(const QString &AValor);
TCSTIBSCBS TextoParaCSTIBSCBS(const QString &AValor);
TcCredPres TextoParaCCredPres(const QString &AValor);
TIndAceitacao TextoParaIndAceitacao(const QString &AValor);
TtpALCZFMCBS TextoParaTpALCZFMCBS(const QString &AValor);

// Suffix of the NF-e element "ICMSSN…" that carries an item's Simples Nacional ICMS.
QString CSOSNIcmsParaGrupoICMSSN(TCSOSNIcms AValor);

// Generic conversions over parallel lists, for modules that keep their own codes.
// Text to value: first entry equal ignoring case; no match gives ok false and the first value.
template <typename T>
T TextoEmEnumVariante(bool &ok, const QString &AValor, const QList<QString> &ATextos,
                      const QList<T> &AValores)
{
    const qsizetype N = std::min(ATextos.size(), AValores.size());
    for (qsizetype i = 0; i < N; ++i) {
        if (AValor.compare(ATextos[i], Qt::CaseInsensitive) == 0) {
            ok = true;
            return AValores[i];
        }
    }
    ok = false;
    // An empty list has no first value to fall back on.
    return AValores.isEmpty() ? T{} : AValores.first();
}

// Value to text: the last equal value wins; none gives "".
template <typename T>
QString EnumVarianteEmTexto(const T &AValor, const QList<QString> &ATextos, const QList<T> &AValores)
{
    QString Result;
    const qsizetype N = std::min(ATextos.size(), AValores.size());
    for (qsizetype i = 0; i < N; ++i)
        if (AValores[i] == AValor)
            Result = ATextos[i];
    return Result;
}
