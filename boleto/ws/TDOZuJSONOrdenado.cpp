#include "boleto/ws/TDOZuJSONOrdenado.h"

#include <cmath>

TDOZuJSONObject &TDOZuJSONObject::Definir(const QString &AChave, const QString &AJSON)
{
    for (auto &lMembro : FMembros) {
        if (lMembro.first == AChave) {
            lMembro.second = AJSON;
            return *this;
        }
    }
    FMembros.append({AChave, AJSON});
    return *this;
}

QString TDOZuJSONObject::Escapar(const QString &ATexto)
{
    QString r;
    r.reserve(ATexto.size() + 2);
    r += u'"';
    for (QChar c : ATexto) {
        switch (c.unicode()) {
        case u'"': r += QLatin1String("\\\""); break;
        case u'\\': r += QLatin1String("\\\\"); break;
        case u'\b': r += QLatin1String("\\b"); break;
        case u'\f': r += QLatin1String("\\f"); break;
        case u'\n': r += QLatin1String("\\n"); break;
        case u'\r': r += QLatin1String("\\r"); break;
        case u'\t': r += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                r += c;
        }
    }
    r += u'"';
    return r;
}

QString TDOZuJSONObject::Numero(double AValor)
{
    if (!std::isfinite(AValor))
        return QStringLiteral("0");
    if (AValor == std::trunc(AValor) && std::abs(AValor) < 1e15)
        return QString::number(qint64(AValor));
    return QString::number(AValor, 'g', 15);
}

QString TDOZuJSONObject::Numero(const Currency &AValor)
{
    const qint64 lRaw = AValor.Raw();
    const qint64 lAbs = lRaw < 0 ? -lRaw : lRaw;
    QString r = QString::number(lAbs / 10000);
    qint64 lFracao = lAbs % 10000;
    if (lFracao) {
        QString f = QStringLiteral("%1").arg(lFracao, 4, 10, QLatin1Char('0'));
        while (f.endsWith(u'0'))
            f.chop(1);
        r += u'.' + f;
    }
    return lRaw < 0 ? u'-' + r : r;
}

TDOZuJSONObject &TDOZuJSONObject::Add(const QString &AChave, const QString &AValor)
{
    return Definir(AChave, Escapar(AValor));
}

TDOZuJSONObject &TDOZuJSONObject::Add(const QString &AChave, qint64 AValor)
{
    return Definir(AChave, QString::number(AValor));
}

TDOZuJSONObject &TDOZuJSONObject::Add(const QString &AChave, double AValor)
{
    return Definir(AChave, Numero(AValor));
}

TDOZuJSONObject &TDOZuJSONObject::Add(const QString &AChave, const Currency &AValor)
{
    return Definir(AChave, Numero(AValor));
}

TDOZuJSONObject &TDOZuJSONObject::Add(const QString &AChave, bool AValor)
{
    return Definir(AChave, AValor ? QStringLiteral("true") : QStringLiteral("false"));
}

TDOZuJSONObject &TDOZuJSONObject::Add(const QString &AChave, const TDOZuJSONObject &AObjeto)
{
    return Definir(AChave, AObjeto.ToJSON());
}

TDOZuJSONObject &TDOZuJSONObject::AddBruto(const QString &AChave, const QString &AJSON)
{
    return Definir(AChave, AJSON);
}

TDOZuJSONObject &TDOZuJSONObject::AddPair(const QString &AChave, const QString &AValor, bool AAddEmpty)
{
    return AValor.isEmpty() && !AAddEmpty ? *this : Add(AChave, AValor);
}

TDOZuJSONObject &TDOZuJSONObject::AddPair(const QString &AChave, qint64 AValor, bool AAddEmpty)
{
    return AValor == 0 && !AAddEmpty ? *this : Add(AChave, AValor);
}

TDOZuJSONObject &TDOZuJSONObject::AddPair(const QString &AChave, double AValor, bool AAddEmpty)
{
    return AValor == 0 && !AAddEmpty ? *this : Add(AChave, AValor);
}

TDOZuJSONObject &TDOZuJSONObject::AddPair(const QString &AChave, const Currency &AValor, bool AAddEmpty)
{
    return AValor.Raw() == 0 && !AAddEmpty ? *this : Add(AChave, AValor);
}

TDOZuJSONObject &TDOZuJSONObject::AddPairISODate(const QString &AChave, TDateTime AData, bool AAddEmpty)
{
    if (AData == 0 && !AAddEmpty)
        return *this;
    return Add(AChave, FormatDateTime(QStringLiteral("yyyy-mm-dd"), AData));
}

QString TDOZuJSONObject::ToJSON() const
{
    QString r = QStringLiteral("{");
    for (qsizetype i = 0; i < FMembros.size(); ++i) {
        if (i)
            r += u',';
        r += Escapar(FMembros.at(i).first);
        r += u':';
        r += FMembros.at(i).second;
    }
    r += u'}';
    return r;
}

QString TDOZuJSONArray::ToJSON() const
{
    return u'[' + FItens.join(u',') + u']';
}
