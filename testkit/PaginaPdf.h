#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// The first page of a PDF as a PNG file, through poppler's pdftoppm: "<prefix>.png" at pDpi dots per inch.
inline QString PrimeiraPaginaPng(const QString &pPdf, const QString &pPrefixo, int pDpi)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(pDpi), QStringLiteral("-png"),
                                          QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), QStringLiteral("-singlefile"), pPdf, pPrefixo});
    p.waitForFinished(60000);
    return pPrefixo + QStringLiteral(".png");
}
