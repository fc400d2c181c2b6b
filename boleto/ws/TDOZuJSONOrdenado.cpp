/*
 * Builds JSON text whose members keep the order in which they were first added. Each member is
 * stored in FMembros as finished text, key and value together, so ToJSON only has to join them.
 * The Add methods turn a value into JSON and end in Armazenar, directly or through Definir. Texts
 * that need no escape take a shorter path that copies them into a string of the exact size.
 */
#include "boleto/ws/TDOZuJSONOrdenado.h"

#include <algorithm>
#include <cmath>

namespace {

bool PrecisaEscapar(const QString &ATexto)
{
    // Only control characters, the quote and the backslash need an escape; accented letters go out
    // as they are.
    return std::any_of(ATexto.cbegin(), ATexto.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c == u'"' || c == u'\\'; });
}

// "text", then ADepois, by copying: for texts that need no escape.
QString EntreAspas(const QString &ATexto, QChar ASeparador = QChar(), const QString &ADepois = QString())
{
    // The size must be exact, because the string starts uninitialized: abc, a colon and 12 need 3
    // + 2 + 1 + 2 = 8 characters, "abc":12.
    const qsizetype n = ATexto.size();
    const qsizetype lSeparador = ASeparador.isNull() ? 0 : 1;
    QString r(n + 2 + lSeparador + ADepois.size(), Qt::Uninitialized);
    QChar *d = r.data();
    *d++ = u'"';
    d = std::copy(ATexto.cbegin(), ATexto.cend(), d);
    *d++ = u'"';
    if (lSeparador)
        *d++ = ASeparador;
    std::copy(ADepois.cbegin(), ADepois.cend(), d);
    return r;
}

}  // namespace

TDOZuJSONObject &TDOZuJSONObject::Armazenar(const QString &AChave, QString &&ATexto)
{
    // A repeated key replaces the text in its old place: adding a, b and then a again leaves a
    // first, with the new value. Keys are compared before escaping.
    for (auto &lMembro : FMembros) {
        if (lMembro.first == AChave) {
            lMembro.second = std::move(ATexto);
            return *this;
        }
    }
    if (FMembros.isEmpty())
        FMembros.reserve(16);
    FMembros.append({AChave, std::move(ATexto)});
    return *this;
}

// AJSON goes in unchecked, so it must already be valid JSON.
TDOZuJSONObject &TDOZuJSONObject::Definir(const QString &AChave, const QString &AJSON)
{
    // The member's text is made once: "key":value (tens of thousands of bodies a run).
    if (!PrecisaEscapar(AChave))
        return Armazenar(AChave, EntreAspas(AChave, u':', AJSON));
    QString lTexto;
    EscaparEm(lTexto, AChave);
    lTexto += u':';
    lTexto += AJSON;
    return Armazenar(AChave, std::move(lTexto));
}

void TDOZuJSONObject::EscaparEm(QString &ADestino, const QString &ATexto)
{
    const auto lPrecisa = [](QChar c) { return c.unicode() < 0x20 || c == u'"' || c == u'\\'; };
    ADestino += u'"';
    // Most values need no escape: one copy.
    if (std::none_of(ATexto.cbegin(), ATexto.cend(), lPrecisa)) {
        ADestino += ATexto;
        ADestino += u'"';
        return;
    }
    for (QChar c : ATexto) {
        switch (c.unicode()) {
        case u'"': ADestino += QLatin1String("\\\""); break;
        case u'\\': ADestino += QLatin1String("\\\\"); break;
        case u'\b': ADestino += QLatin1String("\\b"); break;
        case u'\f': ADestino += QLatin1String("\\f"); break;
        case u'\n': ADestino += QLatin1String("\\n"); break;
        case u'\r': ADestino += QLatin1String("\\r"); break;
        case u'\t': ADestino += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                ADestino += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                ADestino += c;
        }
    }
    ADestino += u'"';
}

QString TDOZuJSONObject::Escapar(const QString &ATexto)
{
    if (!PrecisaEscapar(ATexto))
        return EntreAspas(ATexto);
    QString r;
    r.reserve(ATexto.size() + 2);
    EscaparEm(r, ATexto);
    return r;
}

QString TDOZuJSONObject::Numero(double AValor)
{
    // JSON has no form for infinity or NaN, so both become 0.
    if (!std::isfinite(AValor))
        return QStringLiteral("0");
    // Whole values are written without point or exponent, 1500.0 as 1500; the limit also keeps the
    // cast inside the range of qint64. Others get 15 significant digits, which turns
    // 0.30000000000000004 into 0.3.
    if (AValor == std::trunc(AValor) && std::abs(AValor) < 1e15)
        return QString::number(qint64(AValor));
    return QString::number(AValor, 'g', 15);
}

QString TDOZuJSONObject::Numero(const Currency &AValor)
{
    const qint64 lRaw = AValor.Raw();
    // The sign is set aside and put back at the end, since -0.5 has a whole part of 0 that would
    // lose it.
    const qint64 lAbs = lRaw < 0 ? -lRaw : lRaw;
    QString r = QString::number(lAbs / 10000);
    qint64 lFracao = lAbs % 10000;
    if (lFracao) {
        // The raw value counts ten-thousandths. For 1.05 it is 10500: whole part 1, fraction 500,
        // padded to "0500" and cut to "05". Without the padding it would read 1.5.
        QString f = QStringLiteral("%1").arg(lFracao, 4, 10, QLatin1Char('0'));
        while (f.endsWith(u'0'))
            f.chop(1);
        r += u'.' + f;
    }
    return lRaw < 0 ? u'-' + r : r;
}

TDOZuJSONObject &TDOZuJSONObject::Add(const QString &AChave, const QString &AValor)
{
    if (PrecisaEscapar(AChave) || PrecisaEscapar(AValor))
        return Definir(AChave, Escapar(AValor));
    // "key":"value" in one allocation.
    const qsizetype k = AChave.size(), v = AValor.size();
    // Four quotes and a colon make the 5 extra characters.
    QString lTexto(k + v + 5, Qt::Uninitialized);
    QChar *d = lTexto.data();
    *d++ = u'"';
    d = std::copy(AChave.cbegin(), AChave.cend(), d);
    *d++ = u'"';
    *d++ = u':';
    *d++ = u'"';
    d = std::copy(AValor.cbegin(), AValor.cend(), d);
    *d = u'"';
    return Armazenar(AChave, std::move(lTexto));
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

// The nested object is turned into text now, so later changes to AObjeto do not show here.
TDOZuJSONObject &TDOZuJSONObject::Add(const QString &AChave, const TDOZuJSONObject &AObjeto)
{
    return Definir(AChave, AObjeto.ToJSON());
}

TDOZuJSONObject &TDOZuJSONObject::AddBruto(const QString &AChave, const QString &AJSON)
{
    return Definir(AChave, AJSON);
}

// A skipped empty value leaves an earlier member with the same key as it was. The other AddPair
// versions do the same for zero.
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
    // A date of 0 counts as empty.
    if (AData == 0 && !AAddEmpty)
        return *this;
    return Add(AChave, FormatDateTime(QStringLiteral("yyyy-mm-dd"), AData));
}

QString TDOZuJSONObject::ToJSON() const
{
    // Two braces, plus each text with a comma; this is one more than needed once there are
    // members. No members gives "{}".
    qsizetype lTamanho = 2;
    for (const auto &m : FMembros)
        lTamanho += m.second.size() + 1;
    QString r;
    r.reserve(lTamanho);
    r += u'{';
    for (qsizetype i = 0; i < FMembros.size(); ++i) {
        if (i)
            r += u',';
        r += FMembros.at(i).second;
    }
    r += u'}';
    return r;
}

QString TDOZuJSONArray::ToJSON() const
{
    // Items are joined as stored, so each must already be JSON text; an empty list gives "[]".
    return u'[' + FItens.join(u',') + u']';
}
