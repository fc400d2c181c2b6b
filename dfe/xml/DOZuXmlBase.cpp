/*
 * Converts the text of XML nodes into typed values and cleans or escapes the text that goes into
 * fiscal documents or comes out of them. ConteudoNoTipado is the centre of the reading side: it
 * trims a node's content and picks a parser by field type, and the CNPJ/CPF and signature readers
 * go through it. A number that cannot be read becomes 0 there, while an unreadable date raises.
 * The text helpers return a changed copy and share no state beyond constant tables built on first
 * use. TSignature holds the parts of a signature and writes them back as XML.
 */
#include "DOZuXmlBase.h"
#include "TPZ_String.h"

#include <array>

#include "DOZuDataHora.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"

namespace {

QString TrocarTudo(QString S, const QString &ADe, const QString &APara)
{
    return S.replace(ADe, APara, Qt::CaseSensitive);
}

// Both "." and "," separate decimals in what outside systems send; only the last counts.
bool LerDecimalTolerante(const QString &ATexto, double &AValor)
{
    QString t = ATexto;
    // The last separator of either kind is the decimal one and earlier ones are dropped:
    // "1.234,56" and "1,234.56" both become "1234.56". A single separator therefore counts as
    // decimal, so "1.234" is a little over one.
    const qsizetype ultimo = qMax(t.lastIndexOf(QLatin1Char('.')), t.lastIndexOf(QLatin1Char(',')));
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == u'.' || c == u',') {
            if (i == ultimo)
                r.append(QLatin1Char('.'));
        } else {
            r.append(c);
        }
    }
    return TryStrToFloat(r, AValor, DOZuFormatoPonto());
}

// A new decimal type needs an entry here and a case label in ConteudoNoTipado; without the label
// its value would come back as text.
int CasasDecimais(TDOZuTipoCampo ATipo)
{
    switch (ATipo) {
    case tcDe1: return 1;
    case tcDe2: return 2;
    case tcDe3: return 3;
    case tcDe4: return 4;
    case tcDe5: return 5;
    case tcDe6: return 6;
    case tcDe7: return 7;
    case tcDe8: return 8;
    case tcDe10: return 10;
    default: return 0;
    }
}

// Hours and minutes must be numbers; seconds that are not read as 0.
TDateTime LerHora(const QString &AHoras, const QString &AMinutos, const QString &ASegundos)
{
    const int h = DOZuNumeroEstrito(AHoras);
    const int n = DOZuNumeroEstrito(AMinutos);
    int s = 0;
    // Copy yields an empty or partial text when the source is short, as for "10:20", and that must
    // not reject a time whose hours and minutes are good.
    try {
        s = DOZuNumeroEstrito(ASegundos);
    } catch (const EConvertError &) {
        s = 0;
    }
    return EncodeTime(h, n, s, 0);
}

QString EscaparXml(const QString &S, bool AAtributo)
{
    QString r = S;
    // The ampersand goes first. Replaced later, it would also hit the entities just written and
    // turn "&lt;" into "&amp;lt;".
    r.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    r.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    r.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    // Quotes need escaping just inside attribute values, which GerarXML delimits with double
    // quotes.
    if (AAtributo)
        r.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return r;
}

} // namespace

namespace {

QString RemoverAcentosNormalizando(const QString &ATexto)
{
    QString r;
    r.reserve(ATexto.size());
    // Decomposing splits an accented letter into its base and combining marks; dropping the marks
    // leaves the base, so "ção" becomes "cao". Letters that have no such decomposition, such as
    // "ø", stay. The final pass recomposes whatever is left.
    const QString decomposto = ATexto.normalized(QString::NormalizationForm_D);
    for (QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c);
    return r.normalized(QString::NormalizationForm_C);
}

// Each Latin-1 letter with what the normalisation makes of it alone, 0 where that is not one
// character. Text made only of such letters has no combining marks, so mapping it letter by
// letter gives what normalising the whole text gives, without the cost of two passes.
const std::array<char16_t, 256> &TabelaLatin1SemAcento()
{
    static const std::array<char16_t, 256> tabela = [] {
        std::array<char16_t, 256> t{};
        for (int c = 0; c < 256; ++c) {
            const QString s = c < 0x80 ? QString(QChar(c)) : RemoverAcentosNormalizando(QString(QChar(c)));
            t[size_t(c)] = s.size() == 1 ? s.at(0).unicode() : 0;
        }
        return t;
    }();
    return tabela;
}

} // namespace

QString RemoverAcentosTexto(const QString &ATexto)
{
    // One scan picks the cheapest way: plain ASCII returns unchanged, Latin-1 goes through the
    // table, and anything beyond needs full normalisation. The scan can stop at the first
    // character past Latin-1, because by then both flags are false.
    bool soAscii = true, soLatin1 = true;
    for (QChar c : ATexto) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            soAscii = false;
            if (u >= 0x100) {
                soLatin1 = false;
                break;
            }
        }
    }
    if (soAscii)
        return ATexto;
    if (soLatin1) {
        const std::array<char16_t, 256> &tabela = TabelaLatin1SemAcento();
        // The buffer starts uninitialised, which is fine because each position is written before
        // it is returned, and the early exit below discards it.
        QString r(ATexto.size(), Qt::Uninitialized);
        QChar *d = r.data();
        for (qsizetype i = 0; i < ATexto.size(); ++i) {
            const char16_t m = tabela[ATexto.at(i).unicode()];
            // Zero marks a letter the table cannot map to one character. A NUL in the text also
            // reads as zero and merely takes the slower route, with the same result.
            if (m == 0)
                return RemoverAcentosNormalizando(ATexto);
            d[i] = QChar(m);
        }
        return r;
    }
    return RemoverAcentosNormalizando(ATexto);
}

QString TratarConteudoTexto(bool RetirarEspacos, const QString &ATexto, bool RetirarAcentos, bool TrocarQuebras,
                            const QString &QuebraLinha)
{
    // The order of steps is accents, repeated blanks, line breaks, then the trim.
    QString r = RetirarAcentos ? RemoverAcentosTexto(ATexto) : ATexto;
    // Most values hold neither a double blank nor a line break: then only the trim is left.
    bool mudar = false;
    for (qsizetype i = 0, n = r.size(); i < n && !mudar; ++i) {
        const char16_t c = r.at(i).unicode();
        mudar = c == u'\r' || c == u'\n' || (RetirarEspacos && c == u' ' && i + 1 < n && r.at(i + 1) == u' ');
    }
    if (!mudar)
        return Trim(r);
    // One replace pass only halves a run of blanks: four become two, then one. Hence the loop.
    if (RetirarEspacos)
        while (r.contains(QLatin1String("  ")))
            r.replace(QLatin1String("  "), QLatin1String(" "));
    // Text made of nothing but blanks and breaks is skipped, so it trims to empty instead of
    // turning into a row of QuebraLinha marks.
    if (TrocarQuebras && !Trim(r).isEmpty()) {
        // CRLF is reduced before the lone CR; the other way round each CRLF would count as two
        // breaks. With ";" as QuebraLinha, "a\r\nb" becomes "a;b".
        r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (QuebraLinha != QLatin1String("\n"))
            r.replace(QLatin1Char('\n'), QuebraLinha);
    }
    return Trim(r);
}

QString RemoverEspacosEntreTags(const QString &AXml)
{
    QString r = AXml;
    r.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Breaks are deleted without leaving a blank, inside element text too: "a\nb" becomes "ab".
    r.remove(QLatin1Char('\n'));
    if (r.isEmpty())
        return r;
    QString anterior;
    // Each pass takes one blank from either side of a tag, so "<a>   <b>" needs two passes, plus
    // one that finds nothing to change. Blanks at the edges of element text go as well: "<a> x
    // </a>" becomes "<a>x</a>". The loop ends because each change shortens the text.
    do {
        anterior = r;
        r.replace(QLatin1String(" <"), QLatin1String("<"));
        r.replace(QLatin1String("> "), QLatin1String(">"));
    } while (r != anterior);
    return r;
}

QString EscaparMenorMaior(const QString &ATexto)
{
    return TrocarTudo(TrocarTudo(ATexto, QStringLiteral("<"), QStringLiteral("&lt;")), QStringLiteral(">"),
                      QStringLiteral("&gt;"));
}

// Undoes three entities only; "&amp;" is left as it stands.
QString DesfazerEscapeXml(const QString &ATexto)
{
    QString r = TrocarTudo(ATexto, QStringLiteral("&lt;"), QStringLiteral("<"));
    r = TrocarTudo(r, QStringLiteral("&gt;"), QStringLiteral(">"));
    return TrocarTudo(r, QStringLiteral("&quot;"), QStringLiteral("\""));
}

QString EnvolverEmCDATA(const QString &ATexto)
{
    return QStringLiteral("<![CDATA[") + ATexto + QStringLiteral("]]>");
}

QString RemoverMarcasCDATA(const QString &ATexto)
{
    return TrocarTudo(TrocarTudo(ATexto, QStringLiteral("<![CDATA["), QString()), QStringLiteral("]]>"), QString());
}

QString RemoverPrefixosNamespace(const QString &AXml, const QStringList &APrefixos)
{
    if (AXml.isEmpty())
        return AXml;
    QString r = AXml;
    for (const QString &p : APrefixos) {
        if (p.isEmpty())
            continue;
        // Each prefix must include its colon: with "ns1:", "<ns1:a></ns1:a>" becomes "<a></a>".
        // Opening and closing tags need separate passes because of the slash. Prefixed attributes
        // and xmlns declarations are not touched.
        r = TrocarTudo(r, QStringLiteral("<") + p, QStringLiteral("<"));
        r = TrocarTudo(r, QStringLiteral("</") + p, QStringLiteral("</"));
    }
    return r;
}

QString RemoverPrefixosNamespaceComuns(const QString &AXml)
{
    // Matching starts right after "<" or "</", so a short entry such as "m:" does not hit a longer
    // prefix that merely ends in m.
    static const QStringList kPrefixos = {
        QStringLiteral("ns1:"), QStringLiteral("ns2:"), QStringLiteral("ns3:"), QStringLiteral("ns4:"),
        QStringLiteral("ns5:"), QStringLiteral("tc:"),  QStringLiteral("ii:"),  QStringLiteral("p1:"),
        QStringLiteral("nfse:"), QStringLiteral("m:"),  QStringLiteral("s01:")};
    return RemoverPrefixosNamespace(AXml, kPrefixos);
}

QString LimparQuebrasRetorno(const QString &ATexto)
{
    QString r = ATexto;
    // Breaks go first, so a tag split as "<br", newline, ">" is joined again and recognised below.
    r.remove(QLatin1Char('\n'));
    r.remove(QLatin1String("\n\n"));
    r = TrocarTudo(r, QStringLiteral("<br >"), QStringLiteral(";"));
    r = TrocarTudo(r, QStringLiteral("<br>"), QStringLiteral(";"));
    r = TrocarTudo(r, QStringLiteral("</br>"), QStringLiteral(";"));
    // The doubly escaped brackets "&amp;lt;" and "&amp;gt;" are deleted outright, not turned back
    // into brackets.
    for (const char *apagar : {"&#xD;", "&#xd;", "&amp;lt;", "&amp;gt;", "&#13;", "\t", "\n", "\r"})
        r.remove(QLatin1String(apagar), Qt::CaseSensitive);
    return r;
}

QString NormalizarTextoBooleano(const QString &ATexto)
{
    // Just "true", in any letter case, counts as true; "1" or an empty text gives "False".
    return ATexto.toLower() == QLatin1String("true") ? QStringLiteral("True") : QStringLiteral("False");
}

QString ConteudoAtributoAparado(const TDOZuXmlAttribute *AAtributo)
{
    return AAtributo ? Trim(AAtributo->Content()) : QString();
}

Variant ConteudoNoTipado(const TDOZuXmlNode *ANode, TDOZuTipoCampo ATipo)
{
    // A null node reads as empty text, and empty text gives the type's neutral value: 0, date 0,
    // false or "". Callers can thus pass the result of Find without testing it.
    const QString texto = ANode ? Trim(ANode->Content()) : QString();
    const bool inteiroComDecimais = ANode ? ANode->FloatIsIntString() : false;

    switch (ATipo) {
    case tcInt: {
        int v = 0;
        // A number too large for the type fails the conversion and reads as 0 instead of raising;
        // the tcInt64 case works the same way.
        if (texto.isEmpty() || !TryStrToInt(TPZ_String::GetNumber(texto), v))
            v = 0;
        return Variant(v);
    }
    case tcInt64: {
        qint64 v = 0;
        if (texto.isEmpty() || !TryStrToInt64(TPZ_String::GetNumber(texto), v))
            v = 0;
        return Variant(static_cast<long long>(v));
    }
    case tcDe1: case tcDe2: case tcDe3: case tcDe4: case tcDe5:
    case tcDe6: case tcDe7: case tcDe8: case tcDe10: {
        const int n = CasasDecimais(ATipo);
        double v = 0;
        if (texto.isEmpty())
            return Variant(0.0);
        // Here the node's text holds the digits with no separator, and the field type says where
        // the point goes: "1234" as tcDe2 becomes "12.34".
        if (inteiroComDecimais) {
            QString t = texto;
            QString sinal;
            // The sign comes off before padding so that it is not counted as a digit: "-5" as
            // tcDe2 goes "5", "05", ".05" and then "-.05".
            if (t.startsWith(QLatin1Char('-'))) {
                sinal = QStringLiteral("-");
                t.remove(0, 1);
            }
            t = t.rightJustified(n, QLatin1Char('0'));
            t.insert(t.size() - n, QLatin1Char('.'));
            if (!TryStrToFloat(sinal + t, v, DOZuFormatoPonto()))
                v = 0;
        } else if (!LerDecimalTolerante(texto, v)) {
            v = 0;
        }
        return Variant(v);
    }
    case tcHor:
        if (texto.isEmpty())
            return Variant::FromDate(0);
        // Copy counts from 1, so positions 1, 4 and 7 skip the colons of "10:20:30"; the tcHorCFe
        // case below reads "102030" at 1, 3 and 5.
        return Variant::FromDate(LerHora(Copy(texto, 1, 2), Copy(texto, 4, 2), Copy(texto, 7, 2)));
    case tcHorCFe:
        if (texto.isEmpty())
            return Variant::FromDate(0);
        return Variant::FromDate(LerHora(Copy(texto, 1, 2), Copy(texto, 3, 2), Copy(texto, 5, 2)));
    case tcDat: case tcDatHor: case tcDatCFe: case tcDatHorCFe:
        // Unlike the numeric cases, an unreadable date is not turned into 0: the EConvertError
        // reaches the caller.
        return Variant::FromDate(texto.isEmpty() ? 0 : DOZuEncodeDataHora(texto, QStringLiteral("YYYY/MM/DD")));
    case tcDatVcto:
        return Variant::FromDate(texto.isEmpty() ? 0 : DOZuEncodeDataHora(texto, QStringLiteral("DD/MM/YYYY")));
    case tcDatUSA:
        return Variant::FromDate(texto.isEmpty() ? 0 : DOZuEncodeDataHora(texto, QStringLiteral("MM/DD/YYYY")));
    case tcDatBol:
        if (texto.isEmpty())
            return Variant::FromDate(0);
        // The text is day, month, year without separators: "10052024" gives year 2024 from
        // position 5, month 05 from 3 and day 10 from 1.
        return Variant::FromDate(
            EncodeDate(DOZuNumeroEstrito(Copy(texto, 5, 4)), DOZuNumeroEstrito(Copy(texto, 3, 2)),
                       DOZuNumeroEstrito(Copy(texto, 1, 2))));
    case tcBool: case tcBoolStr:
        return Variant(!texto.isEmpty() && NormalizarTextoBooleano(texto) == QLatin1String("True"));
    case tcStr: case tcEsp: case tcStrOrig: case tcNumStr:
    default:
        return Variant(texto);
    }
}

QString CNPJouCPFDoNo(const TDOZuXmlNode *ANode)
{
    if (ANode == nullptr)
        return QString();
    // CNPJ wins when both are present; CPF is looked up if CNPJ is absent or blank, and with
    // neither the result is empty.
    QString r = ConteudoNoTipado(ANode->Childrens().Find(QStringLiteral("CNPJ")), tcStr).AsString();
    if (Trim(r).isEmpty())
        r = ConteudoNoTipado(ANode->Childrens().Find(QStringLiteral("CPF")), tcStr).AsString();
    return r;
}

void LerAssinaturaDoNo(const TDOZuXmlNode *ANode, DOZuXmlBase::TSignature &ASignature)
{
    // Without a node the record keeps its previous content; it is not cleared.
    if (ANode == nullptr)
        return;
    // A signature missing a part reads that part as empty rather than failing.
    const TDOZuXmlNode *signedInfo = ANode->Childrens().FindAnyNs(QStringLiteral("SignedInfo"));
    const TDOZuXmlNode *reference = signedInfo ? signedInfo->Childrens().FindAnyNs(QStringLiteral("Reference")) : nullptr;
    const TDOZuXmlNode *keyInfo = ANode->Childrens().FindAnyNs(QStringLiteral("KeyInfo"));
    const TDOZuXmlNode *x509Data = keyInfo ? keyInfo->Childrens().FindAnyNs(QStringLiteral("X509Data")) : nullptr;

    // Four fields are overwritten here. IdSignature and IdSignatureValue are not read from the
    // node, so a reused record keeps those two until Clear.
    ASignature.URI = reference ? ConteudoAtributoAparado(reference->Attributes().Items(QStringLiteral("URI"))) : QString();
    ASignature.DigestValue =
        ConteudoNoTipado(reference ? reference->Childrens().Find(QStringLiteral("DigestValue")) : nullptr, tcStr).AsString();
    ASignature.SignatureValue = ConteudoNoTipado(ANode->Childrens().Find(QStringLiteral("SignatureValue")), tcStr).AsString();
    ASignature.X509Certificate =
        ConteudoNoTipado(x509Data ? x509Data->Childrens().Find(QStringLiteral("X509Certificate")) : nullptr, tcStr).AsString();
}

namespace DOZuXmlBase {

void TSignature::Assign(const TDOZuPersistent &ASource)
{
    // A field added to the class has to be copied here and emptied in Clear. A source of another
    // class falls through to the base, which raises.
    if (const auto *outra = dynamic_cast<const TSignature *>(&ASource)) {
        URI = outra->URI;
        DigestValue = outra->DigestValue;
        SignatureValue = outra->SignatureValue;
        X509Certificate = outra->X509Certificate;
        IdSignature = outra->IdSignature;
        IdSignatureValue = outra->IdSignatureValue;
        return;
    }
    TDOZuPersistent::Assign(ASource);
}

void TSignature::Clear()
{
    URI.clear();
    DigestValue.clear();
    SignatureValue.clear();
    X509Certificate.clear();
    IdSignature.clear();
    IdSignatureValue.clear();
}

QString TSignature::GerarXML() const
{
    using namespace DOZuXmlDSig;
    // The values are Base64 and an ID, which escaping leaves as they are; a record read
    // from a hostile document cannot inject markup into the request built from it.
    QString r;
    // Room for the fixed markup plus the two long values, to avoid regrowing the string; it is a
    // hint, not a limit.
    r.reserve(512 + X509Certificate.size() + SignatureValue.size());
    // IdSignature follows the closing quote of xmlns directly, so a non-empty value has to be a
    // complete attribute with its leading blank, in the form Id="x". IdSignatureValue is placed
    // the same way further down.
    r += QStringLiteral("<Signature xmlns=\"") + QLatin1String(kNamespace) + QLatin1Char('"') + IdSignature + QLatin1Char('>');
    r += QStringLiteral("<SignedInfo>");
    r += QStringLiteral("<CanonicalizationMethod Algorithm=\"") + QLatin1String(kC14N) + QStringLiteral("\" />");
    r += QStringLiteral("<SignatureMethod Algorithm=\"") + QLatin1String(kRsaSha1) + QStringLiteral("\" />");
    r += QStringLiteral("<Reference URI=\"") + EscaparXml(URI, true) + QStringLiteral("\">");
    r += QStringLiteral("<Transforms>");
    r += QStringLiteral("<Transform Algorithm=\"") + QLatin1String(kEnveloped) + QStringLiteral("\" />");
    r += QStringLiteral("<Transform Algorithm=\"") + QLatin1String(kC14N) + QStringLiteral("\" />");
    r += QStringLiteral("</Transforms>");
    r += QStringLiteral("<DigestMethod Algorithm=\"") + QLatin1String(kSha1) + QStringLiteral("\"/>");
    // An empty field still writes its element, just without content, so the structure is the same
    // for a partly filled record.
    r += QStringLiteral("<DigestValue>") + EscaparXml(DigestValue, false) + QStringLiteral("</DigestValue>");
    r += QStringLiteral("</Reference></SignedInfo>");
    r += QStringLiteral("<SignatureValue") + IdSignatureValue + QLatin1Char('>') + EscaparXml(SignatureValue, false) +
         QStringLiteral("</SignatureValue>");
    r += QStringLiteral("<KeyInfo><X509Data><X509Certificate>") + EscaparXml(X509Certificate, false) +
         QStringLiteral("</X509Certificate></X509Data></KeyInfo></Signature>");
    return r;
}

} // namespace DOZuXmlBase
