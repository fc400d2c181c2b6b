/*
 * Reads XML by searching its text, without building a tree. CarregarArquivo fills Arquivo, rExtrai
 * cuts a group out of the level above and leaves it in Grupo, and rCampo, rCampoCNPJCPF and
 * rAtributo then read from Grupo. Outer groups must be cut before inner ones, because level n is
 * searched in what was stored for level n - 1. Missing fields come back as empty or zero values,
 * while malformed dates and unsupported types can raise exceptions.
 */
#include "dznLeitor.h"
#include "TPZ_String.h"

#include <QHash>
#include <QIODevice>
#include <QStringDecoder>
#include <cmath>

#include "DOZuDataHora.h"
#include "DOZuXmlReader.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "Windows1252.h"
#include "dznAuxiliar.h"

namespace {

// Entity names without "&" and ";". The names are case-sensitive, which is how "Aacute" and
// "aacute" give different letters. Built on the first call and shared afterwards.
const QHash<QString, QChar> &Entidades()
{
    static const QHash<QString, QChar> tabela = [] {
        QHash<QString, QChar> t{
            {QStringLiteral("nbsp"), QChar(u' ')},   {QStringLiteral("amp"), QChar(u'&')},
            {QStringLiteral("lt"), QChar(u'<')},     {QStringLiteral("gt"), QChar(u'>')},
            {QStringLiteral("quot"), QChar(u'"')},   {QStringLiteral("cent"), QChar(0x00A2)},
            {QStringLiteral("pound"), QChar(0x00A3)}, {QStringLiteral("yen"), QChar(0x00A5)},
            {QStringLiteral("euro"), QChar(0x20AC)}, {QStringLiteral("copy"), QChar(0x00A9)},
            {QStringLiteral("reg"), QChar(0x00AE)},
        };
        // The accented forms Latin-1 has of A, C, E, I, O and U, upper and lower case.
        const struct { const char *nome; char16_t maiuscula; } letras[] = {
            {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2}, {"Atilde", 0xC3}, {"Auml", 0xC4},
            {"Ccedil", 0xC7}, {"Egrave", 0xC8}, {"Eacute", 0xC9}, {"Ecirc", 0xCA}, {"Euml", 0xCB},
            {"Igrave", 0xCC}, {"Iacute", 0xCD}, {"Icirc", 0xCE}, {"Iuml", 0xCF}, {"Ograve", 0xD2},
            {"Oacute", 0xD3}, {"Ocirc", 0xD4}, {"Otilde", 0xD5}, {"Ouml", 0xD6}, {"Ugrave", 0xD9},
            {"Uacute", 0xDA}, {"Ucirc", 0xDB}, {"Uuml", 0xDC},
        };
        for (const auto &l : letras) {
            const QString nome = QLatin1String(l.nome);
            t.insert(nome, QChar(l.maiuscula));
            // In Latin-1 these lower-case letters sit 0x20 above their capitals: Ccedil is 0xC7
            // and ccedil 0xE7.
            t.insert(nome.left(1).toLower() + nome.mid(1), QChar(char16_t(l.maiuscula + 0x20)));
        }
        return t;
    }();
    return tabela;
}

// Takes the last dot or comma as the decimal separator and drops the others, so "1.234,56" and
// "1,234.56" both give 1234.56. A single separator is read as decimal: "1.234" is 1.234, not a
// thousand. Returns false when the rest is not a number.
bool LerDecimalTolerante(const QString &ATexto, double &AValor)
{
    const qsizetype ultimo = qMax(ATexto.lastIndexOf(QLatin1Char('.')), ATexto.lastIndexOf(QLatin1Char(',')));
    QString r;
    for (qsizetype i = 0; i < ATexto.size(); ++i) {
        const QChar c = ATexto.at(i);
        if (c == u'.' || c == u',') {
            if (i == ultimo)
                r.append(QLatin1Char('.'));
        } else {
            r.append(c);
        }
    }
    return TryStrToFloat(r, AValor, DOZuFormatoPonto());
}

// AIndex counts from 1, so the positions in rCampo are one higher than QString's.
int N(const QString &S, int AIndex, int ACount) { return DOZuNumeroEstrito(Copy(S, AIndex, ACount)); }

// Lets a time end at the minutes: in "2024-05-10T14:30" nothing stands at position 18 and the
// seconds become 0.
int SegundosOuZero(const QString &S, int AIndex)
{
    try {
        return DOZuNumeroEstrito(Copy(S, AIndex, 2));
    } catch (const EConvertError &) {
        return 0;
    }
}

// Needed beside toUInt, which is more lenient and ignores surrounding spaces, for example. An
// empty string is not hexadecimal.
bool EhHex(const QString &S)
{
    if (S.isEmpty())
        return false;
    for (QChar c : S)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

// "&#x" + hex + ";" inside an attribute: one byte is read in Windows-1252, as the older
// documents were written; a longer value is the code point itself.
QString DecodificarHexAtributo(const QString &ATexto)
{
    // "&#x80;" becomes the euro sign, as in Windows-1252, and "&#x20AC;" gives the same sign as a
    // code point. Without a closing ";" the rest is copied unchanged.
    QString r;
    qsizetype i = 0;
    while (i < ATexto.size()) {
        const qsizetype p = ATexto.indexOf(QLatin1String("&#x"), i);
        if (p < 0) {
            r += ATexto.mid(i);
            break;
        }
        const qsizetype f = ATexto.indexOf(QLatin1Char(';'), p + 3);
        if (f < 0) {
            r += ATexto.mid(i);
            break;
        }
        r += ATexto.mid(i, p - i);
        const QString digitos = ATexto.mid(p + 3, f - p - 3);
        bool ok = false;
        const uint v = digitos.toUInt(&ok, 16);
        // Digits that are not hexadecimal, or overflow the integer, are kept as plain text without
        // "&#x" and ";". A number above 0x10FFFF keeps its whole reference.
        if (!EhHex(digitos) || !ok)
            r += digitos;
        else if (v <= 0xFF)
            r += FromWindows1252(QByteArray(1, char(v)));
        else if (v <= 0x10FFFF)
            r += QString::fromUcs4(reinterpret_cast<const char32_t *>(&v), 1);
        else
            r += ATexto.mid(p, f - p + 1);
        i = f + 1;
    }
    return r;
}

} // namespace

// Decodes in a single pass from left to right, so text produced by one reference is not decoded
// again: "&amp;lt;" gives "&lt;", not "<". Here numbers up to 0xFF are code points, unlike in
// DecodificarHexAtributo.
QString DecodificarReferenciasXml(const QString &ATexto)
{
    if (!ATexto.contains(QLatin1Char('&')))
        return ATexto;
    QString r;
    r.reserve(ATexto.size());
    qsizetype i = 0;
    while (i < ATexto.size()) {
        const QChar c = ATexto.at(i);
        if (c != u'&') {
            r.append(c);
            ++i;
            continue;
        }
        const qsizetype f = ATexto.indexOf(QLatin1Char(';'), i + 1);
        if (f < 0) {
            r += ATexto.mid(i);
            break;
        }
        const QString nome = ATexto.mid(i + 1, f - i - 1);
        bool feito = false;
        if (nome.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            uint v = 0;
            // "&#xE7;" is read in base 16 and "&#231;" in base 10; both give the same letter.
            if (nome.size() > 2 && (nome.at(1) == u'x' || nome.at(1) == u'X'))
                v = EhHex(nome.mid(2)) ? nome.mid(2).toUInt(&ok, 16) : 0;
            else
                v = nome.mid(1).toUInt(&ok, 10);
            if (ok && v > 0 && v <= 0x10FFFF) {
                r += QString::fromUcs4(reinterpret_cast<const char32_t *>(&v), 1);
                feito = true;
            }
        } else if (const auto it = Entidades().constFind(nome); it != Entidades().constEnd()) {
            r.append(*it);
            feito = true;
        }
        // An unknown name, or a number that is zero or out of range, stays in the text exactly as
        // written.
        if (!feito)
            r += ATexto.mid(i, f - i + 1);
        i = f + 1;
    }
    return r;
}

// Creates slots 0 to 10: slot 0 takes the whole document and 1 to 10 the nested groups. The range
// check in rExtrai relies on this size.
TLeitor::TLeitor()
{
    for (int i = 0; i <= 10; ++i)
        Nivel.append(QString());
}

// Replaces Arquivo alone. Grupo and Nivel keep what they held from an earlier document until
// rExtrai or GroupRestore runs.
bool TLeitor::CarregarArquivo(const QString &CaminhoArquivo)
{
    Arquivo = DOZuLerLinhasArquivo(CaminhoArquivo);
    return true;
}

bool TLeitor::CarregarArquivo(QIODevice &Stream)
{
    const QByteArray bytes = Stream.readAll();
    // Stateless makes a sequence cut off at the end of the data count as an error, instead of
    // being held for a further call.
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Declared as QString on purpose: the decoder returns a lazy object, and the conversion has to
    // happen before hasError is asked.
    const QString s = d(bytes);
    // One invalid UTF-8 sequence is enough to have all the bytes read again as Windows-1252.
    Arquivo = d.hasError() ? FromWindows1252(bytes) : s;
    return true;
}

// Returns the group with its tags, or an empty string if it is not found. Tag names are
// case-sensitive here, unlike in rCampo. TagFim is needed only when it differs from TagInicio, and
// item counts from 1. On failure Grupo is empty but Nivel[nivel] keeps its earlier text, so check
// the result before cutting a deeper level from it.
QString TLeitor::rExtrai(int nivel, const QString &TagInicio, const QString &TagFim, int item)
{
    if (nivel < 1 || nivel > 10)
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(nivel));
    // Refreshed on each call, so level 1 is cut from the current Arquivo even if it was reloaded.
    Nivel[0] = Arquivo;
    const QString inicio = Trim(TagInicio);
    const QString fim = Trim(TagFim).isEmpty() ? inicio : Trim(TagFim);
    QString s = Nivel[nivel - 1];
    Grupo.clear();

    const QString fechamento = QStringLiteral("</") + fim + QLatin1Char('>');
    const QString fechamentoNs = QStringLiteral("</") + fim + QLatin1Char(':');
    // Each round drops the text through one closing tag. For item 2 of "<det>a</det><det>b</det>",
    // what remains is "<det>b</det>".
    for (int k = 1; k < item; ++k) {
        const qsizetype p = s.indexOf(fechamento);
        // Fewer groups than asked for: nothing is left to cut from.
        s = p < 0 ? QString() : s.mid(p + fechamento.size());
    }
    auto posFim = [&](const QString &AS) {
        qsizetype p = AS.indexOf(fechamento);
        if (p < 0)
            p = AS.indexOf(fechamentoNs);
        return p;
    };
    const qsizetype p = posFim(s);
    if (p < 0)
        return QString();
    // Cutting after the first closing tag keeps the search below from finding an opening tag that
    // belongs to a later group.
    s = s.left(p + fim.size() + 4);

    // The character after the name is part of the search, so "det" does not match "<detPag>". The
    // plain tag is tried first, then one with attributes, then one followed by a colon.
    qsizetype q = s.indexOf(QLatin1Char('<') + inicio + QLatin1Char('>'));
    if (q < 0)
        q = s.indexOf(QLatin1Char('<') + inicio + QLatin1Char(' '));
    if (q < 0)
        q = s.indexOf(QLatin1Char('<') + inicio + QLatin1Char(':'));
    if (q < 0)
        return QString();
    s = s.mid(q);
    // Searched again because removing the text before the opening tag moved the closing one.
    const qsizetype p2 = posFim(s);
    if (p2 < 0)
        return QString();
    const QString resultado = TrimRight(s.left(p2 + fim.size() + 3));
    // Stored as the source for the next level; Grupo gets the same text for the field methods.
    Nivel[nivel] = resultado;
    Grupo = resultado;
    return resultado;
}

// Spares rCampo from converting the whole group for each field. rCampo finds positions in this
// copy and cuts from Grupo with them, so the two must correspond character by character.
const QString &TLeitor::GrupoMaiusculo()
{
    // The kept copy shares Grupo's buffer, so an edit or a new text gives Grupo another one;
    // a group cut again from the same text is the same text and keeps its upper case.
    if (Grupo.size() != FGrupoLido.size() || (Grupo.constData() != FGrupoLido.constData() && Grupo != FGrupoLido)) {
        FGrupoLido = Grupo;
        FGrupoMaiusculo = Grupo.toUpper();
    }
    return FGrupoMaiusculo;
}

// Finds the tag in any letter case and converts its content by type. TAGparada limits the search:
// a field that begins after that tag is treated as absent, which keeps a field of an inner group
// from being taken for one of the outer group.
Variant TLeitor::rCampo(TDOZuTipoCampo Tipo, const QString &TAG, const QString &TAGparada)
{
    const QString tag = Trim(TAG).toUpper();
    const QString &g = GrupoMaiusculo();
    const QString abre = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString fecha = QStringLiteral("</") + tag + QLatin1Char('>');
    // Positions count from 1, and 0 means that the tag without attributes was not found.
    const int i = int(g.indexOf(abre)) + 1;
    int e = 0;
    if (!Trim(TAGparada).isEmpty()) {
        e = int(g.indexOf(QLatin1Char('<') + Trim(TAGparada).toUpper() + QLatin1Char('>'))) + 1;
        // A stop tag that is not in the group sets no limit, so the test below must pass.
        if (e == 0)
            e = i;
    } else {
        e = int(g.indexOf(fecha)) + 1;
    }

    QString conteudo;
    if (e >= i) {
        // In "<ide><cUF>35</cUF></ide>" the tag starts at 6, so the content starts at 6 + 3 + 2 =
        // 11 and ends before 13. If the opening tag has attributes, i is 0 and the content is
        // taken from after the last ">" before the closing tag.
        const int inicio = i > 0 ? i + int(tag.size()) + 2 : PosLast(QStringLiteral(">"), Copy(Grupo, 1, e)) + 1;
        const int final = int(g.indexOf(fecha)) + 1;
        conteudo = Trim(Copy(Grupo, inicio, final - inicio));
    }

    switch (Tipo) {
    case tcStr:
        return Variant(DecodificarReferenciasXml(conteudo));
    // Unlike tcStr, returns the content with its references still encoded.
    case tcEsp:
        return Variant(conteudo);
    // Empty, unreadable or overflowing content gives 0, not an exception; tcInt64 does the same.
    case tcInt: {
        int v = 0;
        if (conteudo.isEmpty() || !TryStrToInt(TPZ_String::GetNumber(conteudo), v))
            v = 0;
        return Variant(v);
    }
    case tcInt64: {
        qint64 v = 0;
        if (conteudo.isEmpty() || !TryStrToInt64(TPZ_String::GetNumber(conteudo), v))
            v = 0;
        return Variant(static_cast<long long>(v));
    }
    case tcDe1: case tcDe2: case tcDe3: case tcDe4: case tcDe5:
    case tcDe6: case tcDe7: case tcDe8: case tcDe10: {
        // Indexed by distance from tcDe1, so these enum values must stay consecutive and in this
        // order, with tcDe10 right after tcDe8.
        static const int casas[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
        const int n = casas[Tipo - tcDe1];
        if (conteudo.isEmpty())
            return Variant(0.0);
        // The number comes without a separator and the type says where it goes: for tcDe2, "12345"
        // is 123.45 and "5" is padded to "05" and read as .05. The sign is taken off first so that
        // the zeros go after it.
        if (FloatIsIntString) {
            QString t = conteudo;
            QString sinal;
            if (t.startsWith(QLatin1Char('-'))) {
                sinal = QStringLiteral("-");
                t.remove(0, 1);
            }
            t = t.rightJustified(n, QLatin1Char('0'));
            t.insert(t.size() - n, QLatin1Char('.'));
            return Variant(StrToFloat(sinal + t, DOZuFormatoPonto()));
        }
        double v = 0;
        if (!LerDecimalTolerante(conteudo, v))
            v = 0;
        return Variant(v);
    }
    // Date types read fixed positions and do not check the separators: tcDat expects "2024-05-10",
    // tcDatCFe "20240510", tcDatVcto "10/05/2024" and tcDatBol "10052024". Empty content gives the
    // number 0 in place of a date.
    case tcDat:
        if (conteudo.isEmpty())
            return Variant(0);
        return Variant::FromDate(EncodeDate(N(conteudo, 1, 4), N(conteudo, 6, 2), N(conteudo, 9, 2)));
    case tcDatCFe:
        if (conteudo.isEmpty())
            return Variant(0);
        return Variant::FromDate(EncodeDate(N(conteudo, 1, 4), N(conteudo, 5, 2), N(conteudo, 7, 2)));
    case tcDatVcto:
        if (conteudo.isEmpty())
            return Variant(0);
        return Variant::FromDate(EncodeDate(N(conteudo, 7, 4), N(conteudo, 4, 2), N(conteudo, 1, 2)));
    case tcDatBol:
        if (conteudo.isEmpty())
            return Variant(0);
        return Variant::FromDate(EncodeDate(N(conteudo, 5, 4), N(conteudo, 3, 2), N(conteudo, 1, 2)));
    // A slash anywhere selects day/month/year; otherwise year-month-day is expected. Whatever
    // follows the seconds, such as a "-03:00" offset, is not read, so the time stays as written.
    case tcDatHor: {
        if (conteudo.isEmpty())
            return Variant(0);
        TDateTime data = 0, hora = 0;
        if (conteudo.contains(QLatin1Char('/'))) {
            data = EncodeDate(N(conteudo, 7, 4), N(conteudo, 4, 2), N(conteudo, 1, 2));
            const QString c11 = Copy(conteudo, 11, 1);
            // The time starts at 12 when a "T" or a space follows the date, and at 11 when it is
            // joined to the year as in "10/05/202414:30:00".
            const int base = (c11 == QLatin1String("T") || c11 == QLatin1String(" ")) ? 12 : 11;
            hora = EncodeTime(N(conteudo, base, 2), N(conteudo, base + 3, 2), SegundosOuZero(conteudo, base + 6), 0);
        } else {
            data = EncodeDate(N(conteudo, 1, 4), N(conteudo, 6, 2), N(conteudo, 9, 2));
            hora = EncodeTime(N(conteudo, 12, 2), N(conteudo, 15, 2), SegundosOuZero(conteudo, 18), 0);
        }
        return Variant::FromDate(data + hora);
    }
    case tcDatHorCFe:
        if (conteudo.isEmpty())
            return Variant(0);
        return Variant::FromDate(EncodeDate(N(conteudo, 1, 4), N(conteudo, 5, 2), N(conteudo, 7, 2)) +
                                 EncodeTime(N(conteudo, 9, 2), N(conteudo, 11, 2), N(conteudo, 13, 2), 0));
    case tcHor:
        if (conteudo.isEmpty())
            return Variant(0);
        return Variant::FromDate(EncodeTime(N(conteudo, 1, 2), N(conteudo, 4, 2), N(conteudo, 7, 2), 0));
    case tcHorCFe:
        if (conteudo.isEmpty())
            return Variant(0);
        return Variant::FromDate(EncodeTime(N(conteudo, 1, 2), N(conteudo, 3, 2), N(conteudo, 5, 2), 0));
    // Some types that TGerador writes, such as tcBool, tcNumStr, tcStrOrig and tcDatUSA, have no
    // reading case and end up here even if the tag is missing.
    default:
        throw Exception(QStringLiteral("Tag <") + tag + QStringLiteral("> com conteúdo inválido. ") + conteudo);
    }
}

// CNPJ wins when both are present; CPF is read only if CNPJ is missing or blank. With neither, the
// result is empty.
QString TLeitor::rCampoCNPJCPF(const QString &TAGparada)
{
    QString r = rCampo(tcStr, QStringLiteral("CNPJ"), TAGparada).AsString();
    if (Trim(r).isEmpty())
        r = rCampo(tcStr, QStringLiteral("CPF"), TAGparada).AsString();
    return r;
}

// Searches Grupo as text. In <infNFe versao="4.00"> the name versao is found at 9, the rest begins
// with =" and the value ends at the next quote, giving 4.00. A missing name, quote or value gives
// an empty string.
Variant TLeitor::rAtributo(const QString &Atributo, const QString &Tag)
{
    const QString atributo = Trim(Atributo);
    if (atributo.isEmpty())
        return Variant(QString());
    const QString tag = Trim(Tag);

    auto procurar = [&](int AInicio) {
        if (atributo.endsWith(QLatin1Char('=')))
            return PosAPartirDe(atributo, Grupo, AInicio);
        // The name followed by a space is the second attempt, for attributes written with a gap
        // before the equals sign.
        int p = PosAPartirDe(atributo + QLatin1Char('='), Grupo, AInicio);
        if (p == 0)
            p = PosAPartirDe(atributo + QLatin1Char(' '), Grupo, AInicio);
        return p;
    };
    int p = procurar(1);
    // A match located before the tag belongs to an earlier element, so the search starts again
    // from the tag. If nothing follows it, the result is empty.
    if (!tag.isEmpty()) {
        const int pt = Pos(tag, Grupo);
        if (pt > 0 && p > 0 && p < pt)
            p = procurar(pt);
    }
    if (p == 0)
        return Variant(QString());

    const QString resto = Trim(Grupo.mid(p - 1 + atributo.size()));
    const qsizetype aspas = resto.indexOf(QLatin1Char('"'));
    const qsizetype apostrofo = resto.indexOf(QLatin1Char('\''));
    qsizetype abre = -1;
    // The quote that comes first is the delimiter, so an apostrophe within a double-quoted value
    // does not end it.
    if (aspas >= 0 && (apostrofo < 0 || aspas < apostrofo))
        abre = aspas;
    else
        abre = apostrofo;
    if (abre < 0)
        return Variant(QString());
    const QChar delimitador = resto.at(abre);
    QString valor = TrimLeft(resto.mid(abre + 1));
    const qsizetype fecha = valor.indexOf(delimitador);
    if (fecha < 0)
        return Variant(QString());
    valor = valor.left(fecha);
    if (valor.isEmpty())
        return Variant(QString());

    // References are decoded only outside CDATA; inside it the markers are removed and the text is
    // kept literally.
    const qsizetype cdata = valor.indexOf(QLatin1String("<![CDATA["));
    if (cdata < 0) {
        // Replaced first, so the following lines also see what it produces: "&amp;lt;" ends as
        // "<", unlike in DecodificarReferenciasXml.
        valor.replace(QLatin1String("&amp;"), QLatin1String("&"));
        valor.replace(QLatin1String("&lt;"), QLatin1String("<"));
        valor.replace(QLatin1String("&gt;"), QLatin1String(">"));
        valor.replace(QLatin1String("&quot;"), QLatin1String("\""));
        valor.replace(QLatin1String("&#39;"), QLatin1String("'"));
        valor = DecodificarHexAtributo(valor);
    } else {
        valor.remove(cdata, 9);
        const qsizetype f = valor.indexOf(QLatin1String("]]>"));
        if (f >= 0)
            valor.remove(f, 3);
    }
    return Variant(Trim(valor));
}

// Position of the last occurrence counting from 1, or 0 if there is none; rCampo adds 1 to it, so
// "not found" becomes the start of the text.
int TLeitor::PosLast(const QString &SubStr, const QString &S) const
{
    // lastIndexOf finds an empty string at the end of the text, which would pass for a real match.
    if (SubStr.isEmpty())
        return 0;
    return int(S.lastIndexOf(SubStr)) + 1;
}

// Group works as a stack of saved groups, the latest at the end. With ARemoveLast false the entry
// stays and can be restored again. Nivel is not touched, so a later rExtrai still cuts from the
// stored levels and not from the restored group.
void TLeitor::GroupRestore(bool ARemoveLast)
{
    // With nothing saved, the fields are read from the whole document.
    if (Group.isEmpty()) {
        Grupo = Arquivo;
        return;
    }
    Grupo = Group.last();
    if (ARemoveLast)
        Group.removeLast();
}
