#include "DOZuGTINConsulta.h"

#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "DOZuXmlLeitura.h"

#include <QHash>
#include <QRegularExpression>

using namespace DOZuXmlLeitura;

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
            acentos[] = {{"acute", "aeiouy", u"áéíóúý", u"ÁÉÍÓÚÝ"}, {"grave", "aeiou", u"àèìòù", u"ÀÈÌÒÙ"},
                         {"circ", "aeiou", u"âêîôû", u"ÂÊÎÔÛ"},    {"tilde", "aon", u"ãõñ", u"ÃÕÑ"},
                         {"uml", "aeiou", u"äëïöü", u"ÄËÏÖÜ"},     {"cedil", "c", u"ç", u"Ç"}};
        for (const auto &a : acentos)
            for (int i = 0; a.letras[i]; ++i) {
                const QString nome = QLatin1Char(a.letras[i]) + QLatin1String(a.acento);
                t.insert(nome, QChar(a.minusculas[i]));
                t.insert(nome.at(0).toUpper() + nome.mid(1), QChar(a.maiusculas[i]));
            }
        return t;
    }();
    return tabela;
}

} // namespace

QString DecodificarEntidades(const QString &ATexto)
{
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
            if (ok && codigo > 0 && codigo <= 0x10FFFF) {
                const char32_t c = codigo;
                troca = QString::fromUcs4(&c, 1);
            }
        } else if (EntidadesHtml().contains(nome)) {
            troca = EntidadesHtml().value(nome);
        }
        if (troca.isEmpty())
            continue;
        r += ATexto.mid(ultimo, m.capturedStart() - ultimo) + troca;
        ultimo = m.capturedEnd();
    }
    return r + ATexto.mid(ultimo);
}

QByteArray ExtrairResultadoGTIN(const QByteArray &ARetornoWS)
{
    const QString texto = QString::fromUtf8(ARetornoWS);
    static const QRegularExpression abre(QStringLiteral("<([A-Za-z_][\\w.-]*:)?ccgConsGTINResponse(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = abre.match(texto);
    if (!m.hasMatch())
        return QByteArray();
    const QRegularExpression fecha(QStringLiteral("</%1ccgConsGTINResponse\\s*>")
                                       .arg(QRegularExpression::escape(m.captured(1))),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch f = fecha.match(texto, m.capturedEnd());
    if (!f.hasMatch())
        return QByteArray();
    QString conteudo = DecodificarEntidades(texto.mid(m.capturedEnd(), f.capturedStart() - m.capturedEnd()));
    conteudo.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    return conteudo.toUtf8();
}

QByteArray TConsultarGTIN::GerarXML(const QString &ANameSpaceURI) const
{
    return (QStringLiteral("<consGTIN xmlns=\"") + ANameSpaceURI + QStringLiteral("\" versao=\"") + versao
            + QStringLiteral("\"><GTIN>") + GTIN + QStringLiteral("</GTIN></consGTIN>"))
        .toUtf8();
}

bool TRetConsultarGTIN::LerXml()
{
    TDOZuXmlDocument doc;
    try {
        doc.LoadFromXml(XmlRetorno);
    } catch (const Exception &) {
        return false;
    }
    const TDOZuXmlNode *raiz = doc.Root();
    if (!raiz)
        return false;
    const TDOZuXmlNode *ret = raiz->Childrens().FindAnyNs(QStringLiteral("retConsGTIN"));
    if (!ret)
        return false;
    versao = Atributo(ret, QStringLiteral("versao"));
    verAplic = Texto(*ret, QStringLiteral("verAplic"));
    cStat = Inteiro(*ret, QStringLiteral("cStat"));
    xMotivo = Texto(*ret, QStringLiteral("xMotivo"));
    dhResp = DataHora(*ret, QStringLiteral("dhResp"));
    GTIN = Texto(*ret, QStringLiteral("GTIN"));
    tpGTIN = Inteiro(*ret, QStringLiteral("tpGTIN"));
    xProd = Texto(*ret, QStringLiteral("xProd"));
    NCM = Texto(*ret, QStringLiteral("NCM"));
    CEST = Texto(*ret, QStringLiteral("CEST"));
    return true;
}
