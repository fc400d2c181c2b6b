#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <limits>

#include "Currency.h"
#include "DateUtils.h"
#include "boleto/EDOZuBoleto.h"

class QJsonObject;
class QJsonArray;
class QJsonValue;

// The exceptions of the bank web-service layers. Their texts pass the secret mask, so a
// bank's answer quoted in one cannot carry a credential further.
class EDOZuBoletoWSException : public EDOZuBoleto {
public:
    explicit EDOZuBoletoWSException(const QString &AMessage);
};
class EDOZuBoletoWSOAuthException : public EDOZuBoletoWSException {
public:
    using EDOZuBoletoWSException::EDOZuBoletoWSException;
};
class EDOZuBoletoWSSOAPException : public EDOZuBoletoWSException {
public:
    using EDOZuBoletoWSException::EDOZuBoletoWSException;
};

namespace UtilBoletoWS {

// "<class>Metodo <operation> nao Implementado ", the text every base raises for a step a
// bank left out.
QString MetodoNaoImplementado(const QString &AClasse, const QString &AMetodo);
// "<class>Operação <operation> nao Implementado para este Banco".
QString OperacaoNaoImplementada(const QString &AClasse, const QString &AOperacao);

// The one mask of the web-service logs and exception texts: the net layer's patterns
// (authorization headers, key and token members, passwords in queries) and then every
// known secret value of the call, wherever it shows.
QString Mascarar(const QString &ATexto, const QStringList &ASegredos = {});

// PEM text: "BEGIN" and, after it, "END".
bool TextoEmFormatoPEM(const QByteArray &ATexto);
// The DER bytes of the first certificate or key block; empty for text that is not PEM.
QByteArray ConverterPEMParaDER(const QByteArray &ATexto);
// UTF-8 (the text as it came when it is not UTF-8) with XML and HTML entities replaced.
QString DecodificarTextoXML(const QByteArray &ATexto);
// UTF-8 when valid, else Windows-1252.
QString DecodificarUTF8(const QByteArray &ABytes);

QString SomenteNumeros(const QString &ATexto);
// ASCII letters and digits, upper-cased (accented letters dropped).
QString LetrasENumeros(const QString &ATexto);
// Leading zeros removed, at least the last character kept.
QString RemoverZerosEsquerda(const QString &ATexto);
// Trimmed text that begins and ends like a JSON object or array.
bool PareceJSON(const QString &ATexto);
// Percent-decoding and the strict encoding of RFC 3986 (unreserved characters kept).
QString DecodificarPercentual(const QString &ATexto);
QString CodificarPercentual(const QString &ATexto);
// The machine's current offset from UTC, "-03:00".
QString OffsetUTC();

// The largest amount a bank's answer may carry, the largest a Currency holds.
constexpr double kMaiorValorResposta = 922337203685477.0;
// Raises EDOZuBoletoValorForaDaFaixa: "Resposta do banco com valor fora da faixa em "<field>": <value>".
[[noreturn]] void ValorForaDaFaixa(const QString &ACampo, const QString &AValor);
// An amount of a bank's answer as a Currency, rounded to four places; beyond the range a
// Currency holds (or not a number) it raises ValorForaDaFaixa naming the field.
Currency MoedaDaResposta(double AValor, const QString &ACampo);

// Typed reads of parsed JSON: a missing member (or text that is no number) reads as empty text,
// 0, false or an empty object; an integer read keeps the whole part; a currency read rounds to
// four places. A number outside what its field holds raises ValorForaDaFaixa: an integer
// outside [AMinimo, AMaximo] (by default the range of int, which most callers store it in),
// an amount or rate beyond kMaiorValorResposta.
QString JSONTexto(const QJsonObject &AObjeto, const QString &AChave);
qint64 JSONInteiro(const QJsonObject &AObjeto, const QString &AChave,
                   qint64 AMinimo = std::numeric_limits<int>::min(), qint64 AMaximo = std::numeric_limits<int>::max());
double JSONNumero(const QJsonObject &AObjeto, const QString &AChave);
Currency JSONMoeda(const QJsonObject &AObjeto, const QString &AChave);
QJsonObject JSONObjeto(const QJsonObject &AObjeto, const QString &AChave);
QJsonArray JSONLista(const QJsonObject &AObjeto, const QString &AChave);
QString JSONValorTexto(const QJsonValue &AValor);

// A bank's answer as a JSON object; EDOZuBoletoWSException "Resposta do Webservices não é
// um JSON Válido" when it is none.
QJsonObject ObjetoDaResposta(const QString &ATexto);

}  // namespace UtilBoletoWS
