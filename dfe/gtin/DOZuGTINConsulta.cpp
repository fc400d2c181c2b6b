/*
 * Builds the request for one barcode and reads the answer in two steps. ExtrairResultadoGTIN cuts
 * the result message out of the service's text; LerXml then parses whatever the caller put in
 * XmlRetorno and fills the fields. The first step signals failure with an empty array, the second
 * with false.
 */
#include "DOZuGTINConsulta.h"

#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "DOZuXmlLeitura.h"
#include "TPZ_EntidadesHTML.h"

#include <QHash>
#include <QRegularExpression>

using namespace DOZuXmlLeitura;

QByteArray ExtrairResultadoGTIN(const QByteArray &ARetornoWS)
{
    const QString texto = QString::fromUtf8(ARetornoWS);
    static const QRegularExpression abre(QStringLiteral("<([A-Za-z_][\\w.-]*:)?ccgConsGTINResponse(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = abre.match(texto);
    if (!m.hasMatch())
        return QByteArray();
    // The closing tag must carry the captured prefix, colon included: after "<ns2:" only "</ns2:"
    // ends the content. Without a prefix the capture is empty.
    const QRegularExpression fecha(QStringLiteral("</%1ccgConsGTINResponse\\s*>")
                                       .arg(QRegularExpression::escape(m.captured(1))),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch f = fecha.match(texto, m.capturedEnd());
    if (!f.hasMatch())
        return QByteArray();
    QString conteudo = DecodificarEntidadesHTML(texto.mid(m.capturedEnd(), f.capturedStart() - m.capturedEnd()));
    // Has to follow the decoding, which would otherwise undo it.
    conteudo.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    return conteudo.toUtf8();
}

QByteArray TConsultarGTIN::GerarXML(const QString &ANameSpaceURI) const
{
    // The values are joined unescaped, so they must not hold markup characters.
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
    // The failure returns all come before this first assignment, so a failed read leaves the
    // earlier field values in place.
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
