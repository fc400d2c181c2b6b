/*
 * Decodes references in one pass from left to right: a pattern finds candidates, numeric ones are
 * converted by code point and named ones looked up in a table built on first use. Replaced text is
 * not scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
 */
#include "TPZ_EntidadesHTML.h"

#include <QHash>
#include <QRegularExpression>

namespace {

const QHash<QString, QChar> &EntidadesHtml()
{
    static const QHash<QString, QChar> tabela = [] {
        QHash<QString, QChar> t{{QStringLiteral("amp"), u'&'},  {QStringLiteral("lt"), u'<'},
                                {QStringLiteral("gt"), u'>'},   {QStringLiteral("quot"), u'"'},
                                {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0xA0)},
                                {QStringLiteral("ordm"), QChar(0xBA)}, {QStringLiteral("ordf"), QChar(0xAA)},
                                {QStringLiteral("deg"), QChar(0xB0)}};
        // The accented letters of Portuguese: name = letter + accent.
        const struct { const char *acento; const char *letras; const char16_t *minusculas; const char16_t *maiusculas; }
            // The three strings of an entry run in parallel: index i must be the same letter in
            // each, and each accented letter a single UTF-16 unit.
            acentos[] = {{"acute", "aeiouy", u"áéíóúý", u"ÁÉÍÓÚÝ"}, {"grave", "aeiou", u"àèìòù", u"ÀÈÌÒÙ"},
                         {"circ", "aeiou", u"âêîôû", u"ÂÊÎÔÛ"},    {"tilde", "aon", u"ãõñ", u"ÃÕÑ"},
                         {"uml", "aeiou", u"äëïöü", u"ÄËÏÖÜ"},     {"cedil", "c", u"ç", u"Ç"}};
        for (const auto &a : acentos)
            for (int i = 0; a.letras[i]; ++i) {
                const QString nome = QLatin1Char(a.letras[i]) + QLatin1String(a.acento);
                t.insert(nome, QChar(a.minusculas[i]));
                // Names are case-sensitive: "otilde" gives the small letter and "Otilde" the
                // capital.
                t.insert(nome.at(0).toUpper() + nome.mid(1), QChar(a.maiusculas[i]));
            }
        return t;
    }();
    return tabela;
}

} // namespace

QString DecodificarEntidadesHTML(const QString &ATexto)
{
    // The final semicolon is required. Names are 2 to 8 letters, so a longer table name, or one
    // with digits, needs a wider pattern.
    static const QRegularExpression re(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z]{2,8});"));
    QString r;
    qsizetype ultimo = 0;
    auto it = re.globalMatch(ATexto);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString nome = m.captured(1);
        QString troca;
        if (nome.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint codigo = nome.at(1).toLower() == QLatin1Char('x') ? nome.mid(2).toUInt(&ok, 16)
                                                                          : nome.mid(1).toUInt(&ok, 10);
            // Seven decimal or six hexadecimal digits can exceed the last Unicode code point,
            // hence the upper bound.
            if (ok && codigo > 0 && codigo <= 0x10FFFF) {
                const char32_t c = codigo;
                troca = QString::fromUcs4(&c, 1);
            }
        } else if (EntidadesHtml().contains(nome)) {
            troca = EntidadesHtml().value(nome);
        }
        // Leaving ultimo where it was lets the next copy, or the final one, carry the unknown
        // reference over unchanged.
        if (troca.isEmpty())
            continue;
        r += ATexto.mid(ultimo, m.capturedStart() - ultimo) + troca;
        ultimo = m.capturedEnd();
    }
    return r + ATexto.mid(ultimo);
}

