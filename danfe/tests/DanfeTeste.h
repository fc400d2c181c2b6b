#pragma once
// The DANFE tests' helpers: documents signed with the test certificate, read back into the
// model, rendered to PDF and read again through poppler and zbar.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "NFeAssinadaTeste.h"
#include "RelatorioTeste.h"
#include "TNFeXmlReader.h"
#include "danfe/TDanfeNFe.h"
#include "reports/TRelDocumento.h"

namespace DanfeTeste {

inline void Ler(TNFe &N, const QByteArray &AXml)
{
    TNFeXmlReader leitor(&N);
    leitor.SetArquivo(AXml);
    ASSERT_TRUE(leitor.LerXml());
}

// Pictures people look at stay in the build folder.
inline QString PastaSaida()
{
    const QString lPasta = QStringLiteral(ZELNAR_BUILD_DIR "/danfe/tests/saida");
    QDir().mkpath(lPasta);
    return lPasta;
}

// The symbols zbar reads on one page rendered at 300 dpi.
inline QStringList Barras(const QString &APdf, int APagina = 1)
{
    const QStringList lPngs = RelatorioTeste::PdfParaPng(APdf, APdf + QStringLiteral("-p%1").arg(APagina), 300, APagina);
    QStringList r;
    for (const QString &png : lPngs) {
        r << RelatorioTeste::Decodificar(png);
        QFile::remove(png);
    }
    return r;
}

inline QString PdfInfo(const QString &APdf)
{
    return RelatorioTeste::Executar(QStringLiteral("pdfinfo"), {APdf});
}

}  // namespace DanfeTeste
