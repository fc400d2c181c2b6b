/*
 * Finds elements in XML by plain text search, without a parser, and converts the values the GNRE
 * messages carry. The search looks for the exact name first and tries a namespace prefix only when
 * that fails. A missing or unclosed element gives an empty text, so callers cannot tell it from an
 * empty one.
 */
#include "dfe/gnre/GNREComum.h"

#include "dznConversao.h"
#include "dznLeitor.h"

namespace GNRE {

namespace {

qsizetype InicioTag(const QString &ATexto, const QString &ANome, qsizetype ADe)
{
    const QString abre = QLatin1Char('<') + ANome;
    for (qsizetype i = ATexto.indexOf(abre, ADe, Qt::CaseInsensitive); i >= 0;
         i = ATexto.indexOf(abre, i + 1, Qt::CaseInsensitive)) {
        const qsizetype f = i + abre.size();
        // Checks the character after the name, because a search for "<valor" also hits
        // "<valorTotal>". Only a blank or ">" ends the name here, so "<valor/>" is not a match.
        if (f < ATexto.size() && (ATexto.at(f) == QLatin1Char(' ') || ATexto.at(f) == QLatin1Char('>')))
            return i;
    }
    return -1;
}

} // namespace

QString ConteudoDoElemento(const QString &ATexto, const QString &ANome)
{
    QString nome = ANome;
    qsizetype i = InicioTag(ATexto, nome, 0);
    if (i < 0) {
        // "<ns:name": the prefix found in the text goes in front of the name.
        const QString comDoisPontos = QLatin1Char(':') + ANome;
        // For "receita" in "<ns1:receita>", p is the colon, menor the "<" before it, and nome
        // becomes "ns1:receita". The end tag is then searched with that same prefix.
        for (qsizetype p = ATexto.indexOf(comDoisPontos, 0, Qt::CaseInsensitive); p >= 0 && i < 0;
             p = ATexto.indexOf(comDoisPontos, p + 1, Qt::CaseInsensitive)) {
            const qsizetype menor = ATexto.lastIndexOf(QLatin1Char('<'), p);
            // A colon inside an end tag, or with no "<" before it, names no start tag.
            if (menor < 0 || ATexto.at(menor + 1) == QLatin1Char('/'))
                continue;
            nome = ATexto.mid(menor + 1, p - menor - 1) + comDoisPontos;
            i = InicioTag(ATexto, nome, menor);
        }
        if (i < 0)
            return QString();
    }
    const qsizetype fimAbre = ATexto.indexOf(QLatin1Char('>'), i);
    if (fimAbre < 0)
        return QString();
    // Takes the nearest end tag without counting nesting, so an element holding another of the
    // same name is cut at the inner end tag.
    const qsizetype f = ATexto.indexOf(QStringLiteral("</") + nome + QLatin1Char('>'), fimAbre, Qt::CaseInsensitive);
    return f < 0 ? QString() : ATexto.mid(fimAbre + 1, f - fimAbre - 1);
}

QByteArray ConteudoDoElemento(const QByteArray &ATexto, const QByteArray &ANome)
{
    return ConteudoDoElemento(QString::fromUtf8(ATexto), QString::fromUtf8(ANome)).toUtf8();
}

QString DecodificarResposta(const QByteArray &AConteudo)
{
    return DecodificarReferenciasXml(QString::fromUtf8(AConteudo));
}

Currency TextoParaValor(const QString &ATexto)
{
    QString t = ATexto.trimmed();
    // "12,50" becomes "12.50" to match the invariant format. Thousands separators are not removed
    // here, unlike in the INI reader's LerValor.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const TFormatSettings kPonto = TFormatSettings::Invariant();
    Currency v;
    return TryStrToCurr(t, v, kPonto) ? v : Currency();
}

QString AmbienteTexto(TDOZuTipoAmbiente AAmbiente) { return PcnTipoAmbienteParaTexto(AAmbiente); }

TDOZuTipoAmbiente TextoAmbiente(const QString &ATexto)
{
    bool ok = false;
    return PcnTextoParaTipoAmbiente(ok, ATexto.trimmed());
}

QString VersaoComPonto(double AVersao) { return QString::number(AVersao, 'f', 2); }

} // namespace GNRE
