/*
 * Keeps a guide printer and its GNRE component pointing at each other, and supplies the PDF
 * folder. Either side can start or end the link, and each destructor clears the other's pointer.
 * The two print operations throw here, so a concrete printer has to override the ones it offers.
 */
#include "dfe/gnre/TDOZuGNREGuiaClass.h"

#include <QCoreApplication>
#include <QDir>

#include "Exception.h"
#include "dfe/gnre/TDOZuGNRE.h"

TDOZuGNREGuiaClass::~TDOZuGNREGuiaClass()
{
    if (FDOZuGNRE && FDOZuGNRE->FGNREGuia == this)
        FDOZuGNRE->FGNREGuia = nullptr;
}

void TDOZuGNREGuiaClass::ImprimirGuia(TGNRERetorno *) { throw Exception(QStringLiteral("Imprimir")); }

void TDOZuGNREGuiaClass::ImprimirGuiaPDF(TGNRERetorno *) { throw Exception(QStringLiteral("ImprimirPDF")); }

void TDOZuGNREGuiaClass::SetDOZuGNRE(TDOZuDFe *AValue)
{
    if (AValue == FDOZuGNRE)
        return;
    // Null is accepted and unlinks; only a non-null object of another type throws, before any link
    // has changed.
    auto *novo = dynamic_cast<TDOZuGNRE *>(AValue);
    if (AValue && !novo)
        throw Exception(QStringLiteral("DOZuGNREGuia.GNRE deve ser do tipo TDOZuGNRE"));
    TDOZuGNRE *anterior = FDOZuGNRE;
    // Set before SetGNREGuia is called, which then finds the link in place and does not call back.
    FDOZuGNRE = novo;
    if (anterior && anterior->GNREGuia() == this)
        anterior->FGNREGuia = nullptr;
    if (novo && novo->GNREGuia() != this)
        novo->SetGNREGuia(this);
}

void TDOZuGNREGuiaClass::SetPathPDF(const QString &AValue)
{
    FPathPDF = AValue.trimmed();
    if (!FPathPDF.isEmpty() && !FPathPDF.endsWith(QLatin1Char('/')))
        FPathPDF += QLatin1Char('/');
}

QString TDOZuGNREGuiaClass::PathPDF() const
{
    QString p = FPathPDF.trimmed();
    if (p.isEmpty())
        p = QCoreApplication::applicationDirPath() + QStringLiteral("/pdf");
    // Reading the path has a side effect: the missing folder is created, with its parents.
    if (!QDir(p).exists())
        QDir().mkpath(p);
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}
