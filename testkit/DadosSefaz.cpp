/*
 * Turns a SEFAZ address XML file into a nested map in one streaming pass, filing each address
 * under the last state and environment read before it.
 */
#include "DadosSefaz.h"

#include <QFile>
#include <QXmlStreamReader>

TEnderecosSefaz LerEnderecosSefaz(const QString &AArquivo)
{
    TEnderecosSefaz r;
    QFile f(AArquivo);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    QXmlStreamReader xml(&f);
    QString sigla, ambiente;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QString nome = xml.name().toString();
        if (nome == QLatin1String("sigla"))
            sigla = xml.readElementText().trimmed();
        else if (nome == QLatin1String("producao") || nome == QLatin1String("homologacao"))
            ambiente = nome == QLatin1String("producao") ? QStringLiteral("P") : QStringLiteral("H");
        else if (xml.attributes().hasAttribute(QStringLiteral("version"))) {
            // Read before readElementText, which moves on to the end tag, where the attributes are
            // gone. Text that is not a number gives 0.
            const double versao = xml.attributes().value(QStringLiteral("version")).toDouble();
            const QString url = xml.readElementText().trimmed();
            if (!url.isEmpty())
                r[sigla][ambiente][nome] = {url, versao};
        }
    }
    return r;
}
