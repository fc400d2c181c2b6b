/*
 * Keeps the fields whose names contain FVIRTUAL in step with one XML document held in a blob of
 * the same row. Loading turns the blob into a list of name and text pairs, converts each text by
 * its field's type and then writes the fields; saving turns the fields back into text inside that
 * same list and writes the list out. The list outlives the load, which is how elements without a
 * matching field survive a save. Secret fields are opened on the way in and sealed on the way out
 * through a cache kept per field. The blob field name must be set before a load or a save.
 */
#include "cobranca/uTCfg_XMLconfiguracao.h"

#include <QLocale>
#include <cctype>
#include <QXmlStreamReader>

#include "TAbsDtSet.h"
#include "TField.h"
#include "cobranca/uTOtr_ContaCorrenteConfigDefault.h"
#include "config/TSysCfgSegredo.h"
#include "uT_TipoComumException.h"

namespace {

// The match is case-sensitive and accepts the mark anywhere in the name, so CamposXml passes the
// name in upper case.
bool EhXml(const QString &pNome)
{
    return pNome.contains(QLatin1String("FVIRTUAL"));
}

// The forms a value can take as text in the document. LoadXML and TextoDoCampo both switch over
// it, so a new form needs a branch in each.
enum class TTipoValor { Texto, Inteiro, Decimal, Bytes };

// Load and save share this grouping, which is what lets a value written by one be read by the
// other. A type not listed falls to Texto and travels as its plain string.
TTipoValor TipoValor(TFieldType pTipo)
{
    switch (pTipo) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftAutoInc:
    case ftShortint:
    case ftByte:
    case ftLongWord:
        return TTipoValor::Inteiro;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
    case ftExtended:
    case ftSingle:
        return TTipoValor::Decimal;
    case ftBlob:
    case ftBytes:
    case ftVarBytes:
    case ftGraphic:
    case ftTypedBinary:
        return TTipoValor::Bytes;
    default:
        return TTipoValor::Texto;
    }
}

// The documents this component writes are flat: a root and text children. They are read
// here without the general parser; anything else (attributes, nesting, comments,
// entities beyond the five and character references, a malformed text) answers false and
// goes to QXmlStreamReader, which also words the errors.
bool LerPlano(const QByteArray &pTexto, std::vector<std::pair<QString, QString>> &pElementos)
{
    // A false answer can come after some pairs were already added to pElementos; LoadXML ignores
    // that list and parses the bytes again from the start.
    const char *p = pTexto.constData();
    const char *const lFim = p + pTexto.size();
    const auto lEspacos = [&] {
        while (p < lFim && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    };
    // Accepts ASCII letters, digits, underscore, hyphen and point. The cast is needed because
    // isalnum is undefined for negative char values. A prefixed name stops at the colon, and the
    // check for the closing bracket then fails.
    const auto lNome = [&](QByteArray &pNome) {
        const char *i = p;
        while (p < lFim && (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_' || *p == '-' || *p == '.'))
            ++p;
        pNome = QByteArray(i, int(p - i));
        return !pNome.isEmpty();
    };
    lEspacos();
    QByteArray lRaiz;
    // Every read of *p comes after a test against lFim, so the order of these conditions matters.
    // A document opening with an XML declaration fails here, since '?' cannot start a name, and
    // goes to the general reader.
    if (p >= lFim || *p++ != '<' || !lNome(lRaiz) || p >= lFim || *p++ != '>')
        return false;
    for (;;) {
        lEspacos();
        // Two characters must remain, because the one after '<' is read below without another
        // test.
        if (p + 1 >= lFim || *p != '<')
            return false;
        ++p;
        if (*p == '/') {
            ++p;
            QByteArray n;
            // The closing name must equal the root's, and nothing but white space may follow it.
            if (!lNome(n) || n != lRaiz || p >= lFim || *p++ != '>')
                return false;
            lEspacos();
            return p == lFim;
        }
        QByteArray n;
        if (!lNome(n) || p >= lFim)
            return false;
        // An element such as <X/> gives an empty text, which LoadXML treats as null. With a space
        // before the slash it fails at the next check and goes to the general reader.
        if (*p == '/') {
            if (++p >= lFim || *p++ != '>')
                return false;
            pElementos.emplace_back(QString::fromLatin1(n), QString());
            continue;
        }
        if (*p++ != '>')
            return false;
        const char *i = p;
        // The text runs up to the next '<' and is not trimmed, so its outer spaces are kept. A
        // nested child is caught further down, where a closing tag is required.
        while (p < lFim && *p != '<')
            ++p;
        QByteArray lValor(i, int(p - i));
        // Decoding makes one pass and does not look again at what it produced: "a&lt;b" becomes
        // "a<b", while "&amp;lt;" becomes "&lt;" and stays so. A character reference, such as the
        // &#13; that SaveXML writes, matches no entry and sends the whole document to the general
        // reader.
        if (lValor.contains('&')) {
            static const std::pair<const char *, char> kEntidades[] = {
                {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
            QByteArray r;
            for (int k = 0; k < lValor.size();) {
                if (lValor[k] != '&') {
                    r += lValor[k++];
                    continue;
                }
                bool lAchou = false;
                for (const auto &[e, c] : kEntidades)
                    if (lValor.mid(k, int(qstrlen(e))) == e) {
                        r += c;
                        k += int(qstrlen(e));
                        lAchou = true;
                        break;
                    }
                if (!lAchou)
                    return false;
            }
            lValor = r;
        }
        QByteArray f;
        if (p + 1 >= lFim || *p++ != '<' || *p++ != '/' || !lNome(f) || f != n || p >= lFim || *p++ != '>')
            return false;
        // Latin-1 is exact for the name because lNome lets ASCII through; the text can hold any
        // character and is read as UTF-8.
        pElementos.emplace_back(QString::fromLatin1(n), QString::fromUtf8(lValor));
    }
}

}  // namespace

TCfg_XMLconfiguracao::TCfg_XMLconfiguracao(TComponent *AOwner, TAbsDtSet *pDtSet) : TComponent(AOwner), FDtSet(pDtSet)
{
}

QString TCfg_XMLconfiguracao::TextoDecimal(double pValor)
{
    // The shortest text that reads back as the same double: 0.033 stays 0.033.
    return QString::number(pValor, 'f', QLocale::FloatingPointShortest);
}

bool TCfg_XMLconfiguracao::LerDecimal(const QString &pTexto, double &pValor)
{
    // A comma decides which form this is: "1.234,50" loses its point and becomes 1234.50, while
    // "1.234" has no comma and is read as 1.234. On failure pValor keeps what the caller had in
    // it.
    QString t = pTexto.trimmed();
    // The older documents always wrote two decimals after a comma, grouping with points.
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok)
        pValor = v;
    return ok;
}

const std::vector<TField *> &TCfg_XMLconfiguracao::CamposXml() const
{
    // The fields are made once with the data set; the list is kept while it has as many.
    if (FCamposContados != FDtSet->Fields().Count() || (!FCampos.empty() && FCampos.front()->DataSet() != FDtSet)) {
        FCampos.clear();
        for (int i = 0; i < FDtSet->Fields().Count(); ++i) {
            TField *f = FDtSet->Fields()[i];
            if (EhXml(f->FieldName().toUpper()))
                FCampos.push_back(f);
        }
        // Counts all the fields of the data set, not just the XML ones, to match the test above.
        // It starts at -1, which no count equals, so the first call builds the list.
        FCamposContados = FDtSet->Fields().Count();
    }
    return FCampos;
}

TCfg_XMLconfiguracao::TElemento *TCfg_XMLconfiguracao::Elemento(const QString &pNome, int pPalpite)
{
    // Elements mostly sit in field order: try the expected place first.
    if (pPalpite >= 0 && pPalpite < int(FElementos.size()) && FElementos[pPalpite].Nome == pNome)
        return &FElementos[pPalpite];
    // The returned pointer goes into FElementos, so adding an element can invalidate it.
    for (TElemento &e : FElementos)
        if (e.Nome == pNome)
            return &e;
    return nullptr;
}

void TCfg_XMLconfiguracao::Falha(const QString &pMotivo) const
{
    // A "?" replaces a missing or null ID and an unset table name, so the reason is still
    // reported. The three texts go to one arg call, so a percent sign inside a value is not taken
    // for a placeholder.
    const TField *lId = FDtSet->FindField(QStringLiteral("ID"));
    const QString lChave = lId && !lId->IsNull() ? lId->AsString() : QStringLiteral("?");
    throw TExceptionValidacao(QStringLiteral("Configuração de boleto inválida em %1 (ID %2): %3")
                                  .arg(FTabela.isEmpty() ? QStringLiteral("?") : FTabela, lChave, pMotivo));
}

void TCfg_XMLconfiguracao::NewXML()
{
    FElementos.clear();
    for (TField *f : CamposXml())
        FElementos.push_back({f->FieldName(), QString()});
    // Marks the document as present, so a later SaveXML does not load the blob first.
    FMainNode = true;
}

void TCfg_XMLconfiguracao::LoadXML()
{
    TField *lBlob = FDtSet->FindField(FBlobFieldName);
    // A row arriving from the database holds the data set's new-row zeros: what its
    // document does not say is null.
    const bool lCarregando = FDtSet->Status() == DtSetSt_Loading;
    // A data set without the blob field is handled like a null blob. Outside a row load the fields
    // keep their values, and just the element list starts anew.
    if (!lBlob || lBlob->IsNull()) {
        if (lCarregando)
            for (TField *f : CamposXml())
                f->Clear();
        NewXML();
        return;
    }
    std::vector<TElemento> lElementos;
    const QByteArray lDocumento = lBlob->AsBytes();
    std::vector<std::pair<QString, QString>> lPlanos;
    lPlanos.reserve(64);
    if (LerPlano(lDocumento, lPlanos)) {
        lElementos.reserve(lPlanos.size() + 8);
        for (auto &[n, t] : lPlanos)
            lElementos.push_back({std::move(n), std::move(t)});
    } else {
        // The first start element is the root and is skipped whatever its name. readElementText
        // consumes up to the child's end tag, so the next start element is a sibling, and text
        // nested deeper is folded into the child's own.
        QXmlStreamReader r(lDocumento);
        bool lRaiz = false;
        while (!r.atEnd()) {
            const auto t = r.readNext();
            if (t != QXmlStreamReader::StartElement)
                continue;
            if (!lRaiz) {
                lRaiz = true;
                continue;
            }
            const QString lNome = r.name().toString();
            const QString lTexto = r.readElementText(QXmlStreamReader::IncludeChildElements);
            lElementos.push_back({lNome, lTexto});
        }
        // atEnd is also true after an error, so the loop can end early; the elements gathered by
        // then are discarded by the exception.
        if (r.hasError())
            Falha(QStringLiteral("documento XML mal formado (%1)").arg(r.errorString()));
        if (!lRaiz)
            Falha(QStringLiteral("documento XML vazio"));
    }

    // Every value converted before any field changes.
    struct TValor {
        TField *Campo;
        Variant Valor;
        QByteArray Bytes;
        // Tells a blob value from a null one, since Valor stays null in both cases.
        bool EhBytes = false;
    };
    std::vector<TValor> lValores;
    const std::vector<TField *> &lCampos = CamposXml();
    lValores.reserve(lCampos.size());
    // Fields are matched by exact name, so the order of the elements does not matter. Missing ones
    // are appended at the end of lElementos, which keeps the stored positions valid.
    QHash<QString, int> lIndice;
    lIndice.reserve(int(lElementos.size()));
    for (int i = 0; i < int(lElementos.size()); ++i)
        lIndice.insert(lElementos[i].Nome, i);
    for (TField *f : lCampos) {
        const auto lAchado = lIndice.constFind(f->FieldName());
        const TElemento *e = lAchado == lIndice.constEnd() ? nullptr : &lElementos[*lAchado];
        // A field the document lacks gets an empty element, ready for the next save. Its value is
        // cleared during a row load and left alone otherwise.
        if (!e) {
            lElementos.push_back({f->FieldName(), QString()});
            if (lCarregando)
                lValores.push_back({f, Variant::Null()});
            continue;
        }
        TValor v{f, Variant::Null()};
        QString lTexto = e->Texto;
        // A secret is opened before its type is converted; TextoDoCampo does the reverse,
        // converting first and sealing last. The two orders must stay mirrored.
        if (!lTexto.isEmpty() && TOtr_ContaCorrenteConfigDefault::EhSegredo(f->FieldName()))
            lTexto = Abrir(f->FieldName(), lTexto);
        // An empty text leaves Valor null and so clears the field: the document does not
        // distinguish an empty string from null.
        if (!lTexto.isEmpty()) {
            switch (TipoValor(f->DataType())) {
            case TTipoValor::Inteiro: {
                bool ok = false;
                // The whole text must be an integer: " 12 " gives 12, while "12.0" raises the
                // error.
                const qint64 n = lTexto.trimmed().toLongLong(&ok);
                if (!ok)
                    Falha(QStringLiteral("o valor \"%1\" de %2 não é um número inteiro").arg(lTexto, f->FieldName()));
                v.Valor = Variant(static_cast<long long>(n));
                break;
            }
            case TTipoValor::Decimal: {
                double d = 0;
                if (!LerDecimal(lTexto, d))
                    Falha(QStringLiteral("o valor \"%1\" de %2 não é um número").arg(lTexto, f->FieldName()));
                v.Valor = Variant(d);
                break;
            }
            case TTipoValor::Bytes: {
                // Without the abort option, characters outside the alphabet would be skipped and
                // damaged content accepted as data.
                const auto b = QByteArray::fromBase64Encoding(lTexto.trimmed().toLatin1(),
                                                              QByteArray::AbortOnBase64DecodingErrors);
                if (!b)
                    Falha(QStringLiteral("o conteúdo de %1 não está em Base64").arg(f->FieldName()));
                v.Bytes = b.decoded;
                v.EhBytes = true;
                break;
            }
            case TTipoValor::Texto:
                v.Valor = Variant(lTexto);
                break;
            }
        }
        lValores.push_back(std::move(v));
    }
    // Bytes are tested first, because such an entry has a null Valor and the next branch would
    // clear its field.
    for (TValor &v : lValores) {
        if (v.EhBytes)
            v.Campo->SetAsBytes(v.Bytes);
        else if (v.Valor.IsNull())
            v.Campo->Clear();
        else
            v.Campo->SetAsVariant(v.Valor);
    }
    // The kept list is replaced last, so a load that raised while parsing or converting leaves the
    // earlier one in place.
    FElementos = std::move(lElementos);
    FMainNode = true;
}

QString TCfg_XMLconfiguracao::TextoDoCampo(TField *pCampo) const
{
    // Null becomes an empty text, which SaveXML writes as an empty element and LoadXML reads back
    // as null.
    if (pCampo->IsNull())
        return QString();
    QString lTexto;
    switch (TipoValor(pCampo->DataType())) {
    case TTipoValor::Inteiro:
        lTexto = QString::number(pCampo->AsLargeInt());
        break;
    case TTipoValor::Decimal:
        lTexto = TextoDecimal(pCampo->AsFloat());
        break;
    case TTipoValor::Bytes:
        lTexto = QString::fromLatin1(pCampo->AsBytes().toBase64());
        break;
    case TTipoValor::Texto:
        lTexto = pCampo->AsString();
        break;
    }
    // The cast is needed because sealing updates the cache from this const method.
    if (!lTexto.isEmpty() && TOtr_ContaCorrenteConfigDefault::EhSegredo(pCampo->FieldName()))
        lTexto = const_cast<TCfg_XMLconfiguracao *>(this)->Selar(pCampo->FieldName(), lTexto);
    return lTexto;
}

// Seals again when the clear text differs from the cached one or nothing is sealed yet. Abrir
// fills the same entry, so a credential loaded and saved unchanged goes back with the very sealed
// text it came with. A text that Protegido already recognises is kept as it is, which avoids
// sealing it twice.
QString TCfg_XMLconfiguracao::Selar(const QString &pCampo, const QString &pClaro)
{
    TSegredoCache &c = FSegredos[pCampo];
    if (c.Claro != pClaro || c.Selado.isEmpty()) {
        c.Claro = pClaro;
        c.Selado = TSysCfgSegredo::Protegido(pClaro) ? pClaro : TSysCfgSegredo::Proteger(pClaro);
    }
    return c.Selado;
}

// Looks up the same cache entry by its sealed side. An empty clear text counts as not yet opened,
// so Ler runs again.
QString TCfg_XMLconfiguracao::Abrir(const QString &pCampo, const QString &pSelado)
{
    TSegredoCache &c = FSegredos[pCampo];
    if (c.Selado != pSelado || c.Claro.isEmpty()) {
        c.Selado = pSelado;
        c.Claro = TSysCfgSegredo::Ler(pSelado, pCampo);
    }
    return c.Claro;
}

void TCfg_XMLconfiguracao::SaveXML()
{
    if (!FMainNode)
        LoadXML();
    const std::vector<TField *> &lCampos = CamposXml();
    // The field's position is the guess given to Elemento, and it hits at once when the list came
    // from NewXML or from an earlier save in the same order.
    for (int i = 0; i < int(lCampos.size()); ++i) {
        TField *f = lCampos[i];
        TElemento *e = Elemento(f->FieldName(), i);
        if (!e) {
            FElementos.push_back({f->FieldName(), QString()});
            // Taken again from the list, since push_back may have moved its storage.
            e = &FElementos.back();
        }
        e->Texto = TextoDoCampo(f);
    }
    // Written by hand: flat text children need no general writer, and this runs for every
    // batch and registration saved.
    QByteArray lSaida;
    lSaida.reserve(4096);
    // The root takes the blob field's name, but neither reader compares it on loading, so a
    // document with another root name still loads.
    const QByteArray lRaiz = FBlobFieldName.toUtf8();
    lSaida += '<' + lRaiz + '>';
    for (const TElemento &e : FElementos) {
        const QByteArray n = e.Nome.toUtf8();
        lSaida += "\n  <" + n;
        if (e.Texto.isEmpty()) {
            lSaida += "/>";
            continue;
        }
        lSaida += '>';
        // Escapes what would break text content: "A&B" is written as "A&amp;B". Quotes need
        // nothing outside attributes. A carriage return goes as a reference because XML parsers
        // turn a raw one into a line feed.
        for (const char c : e.Texto.toUtf8()) {
            switch (c) {
            case '&': lSaida += "&amp;"; break;
            case '<': lSaida += "&lt;"; break;
            case '>': lSaida += "&gt;"; break;
            case '\r': lSaida += "&#13;"; break;
            default: lSaida += c;
            }
        }
        lSaida += "</" + n + '>';
    }
    lSaida += "\n</" + lRaiz + '>';
    // Sets the blob field's value and nothing more; posting the row is left to the caller.
    FDtSet->FieldByName(FBlobFieldName)->SetAsBytes(lSaida);
}
