#include "cobranca/uTCfg_XMLconfiguracao.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "TAbsDtSet.h"
#include "TField.h"
#include "cobranca/uTOtr_ContaCorrenteConfigDefault.h"
#include "config/TSysCfgSegredo.h"
#include "uT_TipoComumException.h"

namespace {

bool EhXml(const QString &pNome)
{
    return pNome.contains(QLatin1String("FVIRTUAL"));
}

enum class TTipoValor { Texto, Inteiro, Decimal, Bytes };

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

std::vector<TField *> TCfg_XMLconfiguracao::CamposXml() const
{
    std::vector<TField *> r;
    for (int i = 0; i < FDtSet->Fields().Count(); ++i) {
        TField *f = FDtSet->Fields()[i];
        if (EhXml(f->FieldName().toUpper()))
            r.push_back(f);
    }
    return r;
}

TCfg_XMLconfiguracao::TElemento *TCfg_XMLconfiguracao::Elemento(const QString &pNome)
{
    for (TElemento &e : FElementos)
        if (e.Nome == pNome)
            return &e;
    return nullptr;
}

void TCfg_XMLconfiguracao::Falha(const QString &pMotivo) const
{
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
    FMainNode = true;
}

void TCfg_XMLconfiguracao::LoadXML()
{
    TField *lBlob = FDtSet->FindField(FBlobFieldName);
    // A row arriving from the database holds the data set's new-row zeros: what its
    // document does not say is null.
    const bool lCarregando = FDtSet->Status() == DtSetSt_Loading;
    if (!lBlob || lBlob->IsNull()) {
        if (lCarregando)
            for (TField *f : CamposXml())
                f->Clear();
        NewXML();
        return;
    }
    std::vector<TElemento> lElementos;
    QXmlStreamReader r(lBlob->AsBytes());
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
    if (r.hasError())
        Falha(QStringLiteral("documento XML mal formado (%1)").arg(r.errorString()));
    if (!lRaiz)
        Falha(QStringLiteral("documento XML vazio"));

    // Every value converted before any field changes.
    struct TValor {
        TField *Campo;
        Variant Valor;
        QByteArray Bytes;
        bool EhBytes = false;
    };
    std::vector<TValor> lValores;
    const std::vector<TField *> lCampos = CamposXml();
    for (TField *f : lCampos) {
        const TElemento *e = nullptr;
        for (const TElemento &x : lElementos)
            if (x.Nome == f->FieldName()) {
                e = &x;
                break;
            }
        if (!e) {
            lElementos.push_back({f->FieldName(), QString()});
            if (lCarregando)
                lValores.push_back({f, Variant::Null()});
            continue;
        }
        TValor v{f, Variant::Null()};
        QString lTexto = e->Texto;
        if (!lTexto.isEmpty() && TOtr_ContaCorrenteConfigDefault::EhSegredo(f->FieldName()))
            lTexto = TSysCfgSegredo::Ler(lTexto, f->FieldName());
        if (!lTexto.isEmpty()) {
            switch (TipoValor(f->DataType())) {
            case TTipoValor::Inteiro: {
                bool ok = false;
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
    for (TValor &v : lValores) {
        if (v.EhBytes)
            v.Campo->SetAsBytes(v.Bytes);
        else if (v.Valor.IsNull())
            v.Campo->Clear();
        else
            v.Campo->SetAsVariant(v.Valor);
    }
    FElementos = std::move(lElementos);
    FMainNode = true;
}

QString TCfg_XMLconfiguracao::TextoDoCampo(TField *pCampo) const
{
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
    if (!lTexto.isEmpty() && TOtr_ContaCorrenteConfigDefault::EhSegredo(pCampo->FieldName()) &&
        !TSysCfgSegredo::Protegido(lTexto))
        lTexto = TSysCfgSegredo::Proteger(lTexto);
    return lTexto;
}

void TCfg_XMLconfiguracao::SaveXML()
{
    if (!FMainNode)
        LoadXML();
    for (TField *f : CamposXml()) {
        TElemento *e = Elemento(f->FieldName());
        if (!e) {
            FElementos.push_back({f->FieldName(), QString()});
            e = &FElementos.back();
        }
        e->Texto = TextoDoCampo(f);
    }
    QByteArray lSaida;
    QXmlStreamWriter w(&lSaida);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartElement(FBlobFieldName);
    for (const TElemento &e : FElementos) {
        if (e.Texto.isEmpty())
            w.writeEmptyElement(e.Nome);
        else
            w.writeTextElement(e.Nome, e.Texto);
    }
    w.writeEndElement();
    FDtSet->FieldByName(FBlobFieldName)->SetAsBytes(lSaida);
}
