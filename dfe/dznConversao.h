#pragma once
#include "DOZuDFeConversao.h"
#include <QList>
#include <QString>
#include <algorithm>

// Text-layer conversions of the shared enumerations. Unlike the document layer, text to
// member ignores case, never raises (an unknown code gives ok false and the table's first
// member), and a member without a row gives the empty text.

QString PcnTipoImpressaoParaTexto(TDOZuTipoImpressao AValor);
TDOZuTipoImpressao PcnTextoParaTipoImpressao(bool &ok, const QString &s);
QString PcnTipoEmissaoParaTexto(TDOZuTipoEmissao AValor);
TDOZuTipoEmissao PcnTextoParaTipoEmissao(bool &ok, const QString &s);
QString PcnTipoAmbienteParaTexto(TDOZuTipoAmbiente AValor);
TDOZuTipoAmbiente PcnTextoParaTipoAmbiente(bool &ok, const QString &s);
QString PcnProcessoEmissaoParaTexto(TDOZuProcessoEmissao AValor);
TDOZuProcessoEmissao PcnTextoParaProcessoEmissao(bool &ok, const QString &s);
QString PcnOrigemMercadoriaParaTexto(TOrigemMercadoria AValor);
TOrigemMercadoria PcnTextoParaOrigemMercadoria(bool &ok, const QString &s);
QString PcnCSOSNParaTexto(TCSOSNIcms AValor);
TCSOSNIcms PcnTextoParaCSOSN(bool &ok, const QString &s);
QString PcnCSTIcmsParaTexto(TCSTIcms AValor);
TCSTIcms PcnTextoParaCSTIcms(bool &ok, const QString &s);
QString PcnCSTPisParaTexto(TCSTPis AValor);
TCSTPis PcnTextoParaCSTPis(bool &ok, const QString &s);
QString PcnCSTCofinsParaTexto(TCSTCofins AValor);
TCSTCofins PcnTextoParaCSTCofins(bool &ok, const QString &s);
QString PcnRegTribParaTexto(TRegTrib AValor);
TRegTrib PcnTextoParaRegTrib(bool &ok, const QString &s);
QString PcnRegTribISSQNParaTexto(TRegTribISSQN AValor);
TRegTribISSQN PcnTextoParaRegTribISSQN(bool &ok, const QString &s);
QString PcnIndRatISSQNParaTexto(TindRatISSQN AValor);
TindRatISSQN PcnTextoParaIndRatISSQN(bool &ok, const QString &s);
QString PcnIndRegraParaTexto(TindRegra AValor);
TindRegra PcnTextoParaIndRegra(bool &ok, const QString &s);
QString PcnCodigoMPParaTexto(TCodigoMP AValor);
TCodigoMP PcnTextoParaCodigoMP(bool &ok, const QString &s);
QString PcnIndIEDestParaTexto(TindIEDest AValor);
TindIEDest PcnTextoParaIndIEDest(bool &ok, const QString &s);
QString PcnIndIncentivoParaTexto(TindIncentivo AValor);
TindIncentivo PcnTextoParaIndIncentivo(bool &ok, const QString &s);
QString PcnTpIntegraParaTexto(TtpIntegra AValor);
TtpIntegra PcnTextoParaTpIntegra(bool &ok, const QString &s);
QString PcnIndicadorExParaTexto(TIndicadorEx AValor);
TIndicadorEx PcnTextoParaIndicadorEx(bool &ok, const QString &s);
QString PcnTipoNFeParaTexto(TTipoNFe AValor);
TTipoNFe PcnTextoParaTipoNFe(bool &ok, const QString &s);
TSituacaoDFe PcnTextoParaSituacaoDFe(bool &ok, const QString &s);
TModal PcnTextoParaModal(bool &ok, const QString &s);

// Description of a CF-e payment means, as the SAT receipt prints it.
QString PcnCodigoMPParaDescricao(TCodigoMP AValor);

// The 27 states in the order of the tax authorities' tables; position 24 (SP) is the
// default state of the fiscal settings.
inline constexpr const char *SiglasUF[27] = {
    "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
    "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
inline constexpr int CodigosUF[27] = {
    12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 51, 50, 31, 15,
    25, 41, 26, 22, 33, 24, 43, 11, 14, 42, 35, 28, 17};

// Exact, case-sensitive abbreviation; -1 when unknown.
int SiglaUFParaCodigoIBGE(const QString &ASiglaUF);
// "" when the code is not a state's.
QString CodigoIBGEParaSiglaUF(int ACodigo);

// Event code (tpEvento) and literal name of an event type; the name may be empty.
QString PcnTipoEventoParaCodigo(TDOZuTipoEvento AValor);
QString PcnTipoEventoParaNome(TDOZuTipoEvento AValor);
// The first converter registered for a family (name compared in capitals) stays.
void RegistrarConversorTipoEvento(const TStrToTpEvento &AConversor, const QString &ANomeDFe);
// teNaoMapeado with ok false when no converter is registered for the family.
TDOZuTipoEvento PcnTextoParaTipoEventoDFe(bool &ok, const QString &s, const QString &ANomeDFe);

// The schema attribute of a distributed document ("resNFe_v1.01.xsd"); raises Exception
// "\"schX\" não é um valor TSchemaDFe válido." when no member has that name.
TSchemaDFe PcnTextoParaSchemaDFe(const QString &s);

// Generic conversions over parallel lists: the last matching entry wins in both directions.
template <typename T>
QString PcnEnumVarianteEmTexto(const T &AValor, const QList<QString> &ATextos, const QList<T> &AValores)
{
    return EnumVarianteEmTexto(AValor, ATextos, AValores);
}

// No match gives ok false and the first value of the list.
template <typename T>
T PcnTextoEmEnumVariante(bool &ok, const QString &s, const QList<QString> &ATextos,
                         const QList<T> &AValores)
{
    ok = false;
    T Result{};
    const qsizetype N = std::min(ATextos.size(), AValores.size());
    for (qsizetype i = 0; i < N; ++i) {
        if (s.compare(ATextos[i], Qt::CaseInsensitive) == 0) {
            Result = AValores[i];
            // A matched value counts even when it equals the -1 the search starts from.
            ok = true;
        }
    }
    if (!ok && !AValores.isEmpty())
        Result = AValores.first();
    return Result;
}
