#include "boleto/ws/UtilBoletoWS.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>

#include <cmath>

#include "TDOZuHTTP.h"
#include "Windows1252.h"

EDOZuBoletoWSException::EDOZuBoletoWSException(const QString &AMessage)
    : EDOZuBoleto(UtilBoletoWS::Mascarar(AMessage))
{
}

namespace UtilBoletoWS {

QString MetodoNaoImplementado(const QString &AClasse, const QString &AMetodo)
{
    return AClasse + QStringLiteral("Metodo %1 nao Implementado ").arg(AMetodo);
}

QString OperacaoNaoImplementada(const QString &AClasse, const QString &AOperacao)
{
    return AClasse + QStringLiteral("Operação %1 nao Implementado para este Banco").arg(AOperacao);
}

QString Mascarar(const QString &ATexto, const QStringList &ASegredos)
{
    // A signed assertion travels as a form field the net layer does not know by name.
    static const QRegularExpression kAssertion(QStringLiteral("(?i)((?:^|[?&\\s])(?:client_)?assertion=)[^&\\s]*"));
    QString s = TDOZuHTTP::MascararSegredos(ATexto);
    s.replace(kAssertion, QStringLiteral("\\1***"));
    for (const QString &lSegredo : ASegredos) {
        // Very short values would mask ordinary words; they are not credentials anyway.
        if (lSegredo.trimmed().size() >= 4)
            s.replace(lSegredo, QStringLiteral("***"));
    }
    return s;
}

bool TextoEmFormatoPEM(const QByteArray &ATexto)
{
    const qsizetype lInicio = ATexto.indexOf("BEGIN");
    return lInicio >= 0 && ATexto.indexOf("END", lInicio + 5) > lInicio;
}

QByteArray ConverterPEMParaDER(const QByteArray &ATexto)
{
    if (!TextoEmFormatoPEM(ATexto))
        return {};
    const QList<QByteArray> lLinhas = ATexto.split('\n');
    QByteArray lBase64;
    bool lDentro = false;
    for (const QByteArray &lBruta : lLinhas) {
        const QByteArray lLinha = lBruta.trimmed();
        const QByteArray lMaiuscula = lLinha.toUpper();
        if (!lDentro) {
            lDentro = lMaiuscula.contains("BEGIN CERTIFICATE") || lMaiuscula.contains("BEGIN RSA") ||
                      lMaiuscula.contains("BEGIN PRIVATE");
            continue;
        }
        if (lMaiuscula.contains("END CERTIFICATE") || lMaiuscula.contains("END RSA") ||
            lMaiuscula.contains("END PRIVATE"))
            break;
        if (lLinha.isEmpty()) {
            // Header lines (Proc-Type, DEK-Info) end with a blank line.
            lBase64.clear();
            continue;
        }
        lBase64 += lLinha;
    }
    return QByteArray::fromBase64(lBase64);
}

QString DecodificarUTF8(const QByteArray &ABytes)
{
    QStringDecoder lDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString lTexto = lDecoder.decode(ABytes);
    if (lDecoder.hasError())
        return FromWindows1252(ABytes);
    return lTexto;
}

QString DecodificarTextoXML(const QByteArray &ATexto)
{
    struct TEntidade {
        const char *Nome;
        const char16_t *Texto;
    };
    static const TEntidade kEntidades[] = {
        {"&lt;", u"<"},       {"&gt;", u">"},       {"&quot;", u"\""},    {"&#39;", u"'"},      {"&#45;", u"-"},
        {"&aacute;", u"á"},   {"&Aacute;", u"Á"},   {"&agrave;", u"à"},   {"&Agrave;", u"À"},   {"&acirc;", u"â"},
        {"&Acirc;", u"Â"},    {"&atilde;", u"ã"},   {"&Atilde;", u"Ã"},   {"&eacute;", u"é"},   {"&Eacute;", u"É"},
        {"&ecirc;", u"ê"},    {"&Ecirc;", u"Ê"},    {"&iacute;", u"í"},   {"&Iacute;", u"Í"},   {"&oacute;", u"ó"},
        {"&Oacute;", u"Ó"},   {"&ocirc;", u"ô"},    {"&Ocirc;", u"Ô"},    {"&otilde;", u"õ"},   {"&Otilde;", u"Õ"},
        {"&uacute;", u"ú"},   {"&Uacute;", u"Ú"},   {"&uuml;", u"ü"},     {"&Uuml;", u"Ü"},     {"&ccedil;", u"ç"},
        {"&Ccedil;", u"Ç"},
    };
    QString s = DecodificarUTF8(ATexto);
    for (const TEntidade &e : kEntidades)
        s.replace(QLatin1String(e.Nome), QString::fromUtf16(e.Texto));
    // Last, so "&amp;lt;" stays "&lt;".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

QString SomenteNumeros(const QString &ATexto)
{
    QString r;
    for (QChar c : ATexto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

QString LetrasENumeros(const QString &ATexto)
{
    QString r;
    for (QChar c : ATexto) {
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
            r += c;
        else if (c >= u'a' && c <= u'z')
            r += c.toUpper();
    }
    return r;
}

QString RemoverZerosEsquerda(const QString &ATexto)
{
    qsizetype i = 0;
    while (i < ATexto.size() - 1 && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i);
}

bool PareceJSON(const QString &ATexto)
{
    const QString t = ATexto.trimmed();
    return (t.startsWith(u'{') && t.endsWith(u'}')) || (t.startsWith(u'[') && t.endsWith(u']'));
}

QString DecodificarPercentual(const QString &ATexto)
{
    QByteArray lBytes;
    const QByteArray lEntrada = ATexto.toUtf8();
    for (qsizetype i = 0; i < lEntrada.size(); ++i) {
        bool lOk = false;
        if (lEntrada.at(i) == '%' && i + 2 < lEntrada.size()) {
            const int lValor = lEntrada.mid(i + 1, 2).toInt(&lOk, 16);
            if (lOk) {
                lBytes += char(lValor);
                i += 2;
                continue;
            }
        }
        lBytes += lEntrada.at(i);
    }
    return QString::fromUtf8(lBytes);
}

QString CodificarPercentual(const QString &ATexto)
{
    return QString::fromLatin1(ATexto.toUtf8().toPercentEncoding());
}

QString OffsetUTC()
{
    const int lSegundos = QDateTime::currentDateTime().offsetFromUtc();
    const int lMinutos = std::abs(lSegundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(lSegundos < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(lMinutos / 60, 2, 10, QLatin1Char('0'))
        .arg(lMinutos % 60, 2, 10, QLatin1Char('0'));
}

QString JSONValorTexto(const QJsonValue &AValor)
{
    if (AValor.isString())
        return AValor.toString();
    if (AValor.isDouble()) {
        const double d = AValor.toDouble();
        if (d == std::trunc(d) && std::abs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    if (AValor.isBool())
        return AValor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

QString JSONTexto(const QJsonObject &AObjeto, const QString &AChave)
{
    return JSONValorTexto(AObjeto.value(AChave));
}

void ValorForaDaFaixa(const QString &ACampo, const QString &AValor)
{
    throw EDOZuBoletoValorForaDaFaixa(QStringLiteral("Resposta do banco com valor fora da faixa em \"%1\": %2")
                                     .arg(ACampo, AValor.left(40)));
}

Currency MoedaDaResposta(double AValor, const QString &ACampo)
{
    if (!std::isfinite(AValor) || std::abs(AValor) > kMaiorValorResposta)
        ValorForaDaFaixa(ACampo, QString::number(AValor, 'g', 15));
    // Times 10,000 to the nearest integer, a half to the even neighbour.
    return Currency::FromRaw(qint64(std::nearbyint(AValor * 10000.0)));
}

namespace {

// Text that is a number the conversion could not hold (too many digits, an exponent past
// the double's range), as opposed to text that is no number at all.
bool NumeroGrandeDemais(const QString &ATexto)
{
    static const QRegularExpression kNumero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    return kNumero.match(ATexto).hasMatch();
}

}  // namespace

qint64 JSONInteiro(const QJsonObject &AObjeto, const QString &AChave, qint64 AMinimo, qint64 AMaximo)
{
    const QJsonValue v = AObjeto.value(AChave);
    qint64 n = 0;
    if (v.isDouble()) {
        const double d = std::trunc(v.toDouble());
        // 2^63 is exact as a double; anything from there on has no qint64.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
            ValorForaDaFaixa(AChave, QString::number(v.toDouble(), 'g', 15));
        n = qint64(d);
    } else if (v.isString()) {
        const QString t = v.toString().trimmed();
        bool lOk = false;
        n = t.toLongLong(&lOk);
        if (!lOk) {
            if (NumeroGrandeDemais(t) && !t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
                ValorForaDaFaixa(AChave, t);
            return 0;
        }
    } else {
        return 0;
    }
    if (n < AMinimo || n > AMaximo)
        ValorForaDaFaixa(AChave, QString::number(n));
    return n;
}

double JSONNumero(const QJsonObject &AObjeto, const QString &AChave)
{
    const QJsonValue v = AObjeto.value(AChave);
    double d = 0;
    QString lComoVeio;
    if (v.isDouble()) {
        d = v.toDouble();
        lComoVeio = QString::number(d, 'g', 15);
    } else if (v.isString()) {
        lComoVeio = v.toString().trimmed();
        bool lOk = false;
        d = lComoVeio.toDouble(&lOk);
        if (!lOk) {
            if (NumeroGrandeDemais(lComoVeio))
                ValorForaDaFaixa(AChave, lComoVeio);
            return 0;
        }
    }
    if (!std::isfinite(d) || std::abs(d) > kMaiorValorResposta)
        ValorForaDaFaixa(AChave, lComoVeio);
    return d;
}

Currency JSONMoeda(const QJsonObject &AObjeto, const QString &AChave)
{
    return MoedaDaResposta(JSONNumero(AObjeto, AChave), AChave);
}

QJsonObject JSONObjeto(const QJsonObject &AObjeto, const QString &AChave)
{
    return AObjeto.value(AChave).toObject();
}

QJsonArray JSONLista(const QJsonObject &AObjeto, const QString &AChave)
{
    return AObjeto.value(AChave).toArray();
}

QJsonObject ObjetoDaResposta(const QString &ATexto)
{
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(ATexto.toUtf8(), &e);
    if (e.error != QJsonParseError::NoError || !d.isObject())
        throw EDOZuBoletoWSException(QStringLiteral("Resposta do Webservices não é um JSON Válido"));
    return d.object();
}

}  // namespace UtilBoletoWS
