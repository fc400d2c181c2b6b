/*
 * Turns the date and time texts of fiscal documents into TDateTime, and supplies a strict digit
 * parser and the number format the XML readers share. DOZuEncodeDataHora splits the text into a
 * date half and a time half, strips any offset, reads each half on its own and adds the two, so
 * either may be missing. OrdemDaMascara tells it which part of the date is the year, the month or
 * the day.
 */
#include "DOZuDataHora.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>

#include "Exception.h"
#include "FormatSettings.h"
#include "dznAuxiliar.h"

namespace {

// Order of year, month and day in the mask: 'Y', 'M', 'D' sorted by position.
QList<QChar> OrdemDaMascara(const QString &AMascara)
{
    const QString m = AMascara.toUpper();
    QList<QPair<qsizetype, QChar>> pos;
    for (QChar c : {QChar(u'Y'), QChar(u'M'), QChar(u'D')}) {
        const qsizetype p = m.indexOf(c);
        // A letter absent from the mask gets a position past any real one, so it sorts last and
        // three entries are still returned: "MM/DD" gives M, D, Y.
        pos.append({p < 0 ? 1000 + pos.size() : p, c});
    }
    std::sort(pos.begin(), pos.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return {pos[0].second, pos[1].second, pos[2].second};
}

} // namespace

TDateTime DOZuEncodeDataHora(const QString &ATexto, const QString &AMascara)
{
    const QString s = ATexto.trimmed();
    if (s.isEmpty() || s == QLatin1String("0"))
        return 0;
    // Never returns: the TDateTime result type just lets callers write "return erro()". The
    // message quotes the text as it was passed in, before trimming.
    auto erro = [&ATexto]() -> TDateTime {
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(ATexto));
    };

    QString data = s;
    QString hora;
    qsizetype p = s.indexOf(QLatin1Char('T'));
    if (p < 0)
        p = s.indexOf(QLatin1Char(' '));
    if (p >= 0) {
        data = s.left(p).trimmed();
        hora = s.mid(p + 1).trimmed();
    }
    // An ISO date may carry its own offset (xs:date): it is dropped like any other.
    static const QRegularExpression kDataComFuso(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(Z|[+-]\\d{2}:\\d{2})$"));
    // Must run before the colon test below: in "2024-05-10-03:00" the offset's colon would
    // otherwise make the whole date pass for a time.
    if (const auto m = kDataComFuso.match(data); m.hasMatch())
        data = m.captured(1);
    // A colon left in the date half means the text was a time alone, such as "14:30".
    if (data.contains(QLatin1Char(':'))) {
        hora = data;
        data.clear();
    }
    if (hora.endsWith(QLatin1Char('Z'), Qt::CaseInsensitive))
        hora.chop(1);
    // Searching the time half alone keeps the date's own dashes out of reach: "10:20:30-03:00"
    // becomes "10:20:30".
    for (QChar sinal : {QChar(u'+'), QChar(u'-')}) {
        const qsizetype q = hora.indexOf(sinal);
        if (q >= 0)
            hora = hora.left(q);
    }

    TDateTime resultado = 0;
    if (!data.isEmpty()) {
        const QList<QChar> ordem = OrdemDaMascara(AMascara);
        QStringList partes;
        if (data.contains(QLatin1Char('-')) || data.contains(QLatin1Char('/'))) {
            static const QRegularExpression kSep(QStringLiteral("[-/]"));
            partes = data.split(kSep);
            if (partes.size() != 3)
                return erro();
        } else if (TextoSoDigitos(data) && (data.size() == 8 || data.size() == 6)) {
            const int ano = data.size() == 8 ? 4 : 2;
            // Without separators the mask decides where to cut: "10052024" under "DD/MM/YYYY"
            // gives "10", "05" and "2024".
            for (QChar c : ordem) {
                const int n = c == u'Y' ? ano : 2;
                partes.append(data.left(n));
                data.remove(0, n);
            }
        } else {
            return erro();
        }
        for (const QString &parte : partes)
            if (!TextoSoDigitos(parte))
                return erro();
        int y = 0, mo = 0, d = 0;
        // Four digits in front settle the order as year, month, day; otherwise each part takes its
        // meaning from the mask.
        if (partes[0].size() == 4) {
            y = partes[0].toInt();
            mo = partes[1].toInt();
            d = partes[2].toInt();
        } else {
            for (int i = 0; i < 3; ++i) {
                const int v = partes[i].toInt();
                if (ordem[i] == u'Y')
                    y = v;
                else if (ordem[i] == u'M')
                    mo = v;
                else
                    d = v;
            }
        }
        // Two-digit years all fall in this century: "24" is 2024 and "99" is 2099.
        if (y < 100)
            y += 2000;
        if (!TryEncodeDate(y, mo, d, resultado))
            return erro();
    }

    if (!hora.isEmpty()) {
        int h = 0, n = 0, sec = 0, ms = 0;
        if (hora.contains(QLatin1Char(':'))) {
            QStringList t = hora.split(QLatin1Char(':'));
            if (t.size() < 2 || t.size() > 3)
                return erro();
            QString segundos = t.size() == 3 ? t[2] : QStringLiteral("0");
            QString milis;
            if (const qsizetype dp = segundos.indexOf(QLatin1Char('.')); dp >= 0) {
                // The fraction is cut to three digits here and padded on the right below, so ".5"
                // is 500 ms and ".123456" is 123 ms.
                milis = segundos.mid(dp + 1).left(3);
                segundos = segundos.left(dp);
            }
            if (!TextoSoDigitos(t[0]) || !TextoSoDigitos(t[1]) || !TextoSoDigitos(segundos) || (!milis.isEmpty() && !TextoSoDigitos(milis)))
                return erro();
            h = t[0].toInt();
            n = t[1].toInt();
            sec = segundos.toInt();
            ms = milis.isEmpty() ? 0 : milis.leftJustified(3, QLatin1Char('0')).toInt();
        } else if (TextoSoDigitos(hora) && (hora.size() == 6 || hora.size() == 4)) {
            // Compact times have fixed positions: "1430" is 14:30:00 and "143015" is 14:30:15.
            h = hora.left(2).toInt();
            n = hora.mid(2, 2).toInt();
            sec = hora.size() == 6 ? hora.mid(4, 2).toInt() : 0;
        } else {
            return erro();
        }
        TDateTime t = 0;
        if (!TryEncodeTime(h, n, sec, ms, t))
            return erro();
        // The date is the whole part and the time the fraction, so adding joins them; a time alone
        // stays on day 0.
        resultado += t;
    }
    return resultado;
}

int DOZuNumeroEstrito(const QString &ATexto)
{
    // Nine digits reach at most 999999999, which fits an int, so the conversion below cannot
    // overflow.
    if (!TextoSoDigitos(ATexto) || ATexto.size() > 9)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(ATexto));
    return ATexto.toInt();
}

const TFormatSettings &DOZuFormatoPonto()
{
    static const TFormatSettings fs = TFormatSettings::Invariant();
    return fs;
}
