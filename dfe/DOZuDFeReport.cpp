/*
 * Formats report numbers the Brazilian way and keeps the folder and file name of the PDF output.
 * Masks come from FCasasDecimais, either as written or built from a count of decimals. The two
 * path setters overlap: each accepts folder and file together and can change both FPathPDF and
 * FNomeDocumento, so the later call wins.
 */
#include "DOZuDFeReport.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "SysUtils.h"
#include "FormatSettings.h"
#include "uT_Constante.h"

namespace {

QString ComBarra(QString APasta)
{
    // An empty folder stays empty, because a lone slash would mean the root.
    if (!APasta.isEmpty() && !APasta.endsWith(QLatin1Char('/')))
        APasta += QLatin1Char('/');
    return APasta;
}

// Folder and file of a path written with either separator.
void Separar(const QString &AValor, QString &APasta, QString &AArquivo)
{
    // The explicit replace matters outside Windows, where fromNativeSeparators leaves backslashes
    // alone.
    const QString lNormal = QDir::fromNativeSeparators(QString(AValor).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const qsizetype lBarra = lNormal.lastIndexOf(QLatin1Char('/'));
    APasta = lBarra < 0 ? QString() : lNormal.left(lBarra + 1);
    AArquivo = lBarra < 0 ? lNormal : lNormal.mid(lBarra + 1);
}

bool TemExtensao(const QString &AArquivo)
{
    // The dot needs text on both sides: "nota.pdf" passes, ".pdf" and "nota." do not.
    const qsizetype lPonto = AArquivo.lastIndexOf(QLatin1Char('.'));
    return lPonto > 0 && lPonto < AArquivo.size() - 1;
}

}  // namespace

QString TDOZuDFeReport::FormatarBR(double AValor, const QString &AMascara)
{
    return FormatFloat(AMascara.isEmpty() ? QStringLiteral(",0.00") : AMascara, AValor, TFormatSettings::PtBR());
}

QString TDOZuDFeReport::MascaraDeCasas(int ACasas)
{
    return ACasas < 1 ? QStringLiteral("0") : QStringLiteral(",0.") + QString(ACasas, QLatin1Char('0'));
}

QString TDOZuDFeReport::FormatarQuantidade(double dValor, bool dForcarDecimais) const
{
    const double lFracao = dValor - std::trunc(dValor);
    // A whole quantity skips the mask unless decimals are forced: 10 prints as "10", while 2.5
    // with four places goes through ",0.0000".
    if (!(lFracao > 0) && !dForcarDecimais)
        return FloatToStr(dValor, TFormatSettings::PtBR());
    return FormatarBR(dValor, FCasasDecimais.Formato == tdetMascara ? FCasasDecimais.MaskqCom
                                                                     : MascaraDeCasas(FCasasDecimais.qCom()));
}

QString TDOZuDFeReport::FormatarValorUnitario(double dValor) const
{
    return FormatarBR(dValor, FCasasDecimais.Formato == tdetMascara ? FCasasDecimais.MaskvUnCom
                                                                     : MascaraDeCasas(FCasasDecimais.vUnCom()));
}

QString TDOZuDFeReport::FormatarAliquota(double dValor) const
{
    return FormatarBR(dValor, FCasasDecimais.Formato == tdetMascara ? FCasasDecimais.MaskAliquota
                                                                     : MascaraDeCasas(FCasasDecimais.Aliquota()));
}

QString TDOZuDFeReport::PathPDF()
{
    QString lPasta = FPathPDF.trimmed();
    // The default folder is created on disk but not stored in FPathPDF, so it is worked out again
    // on the next call.
    if (lPasta.isEmpty()) {
        lPasta = TConstanteInitialization::PastaBase() + QStringLiteral("pdf/");
        QDir().mkpath(lPasta);
    }
    if (UsaSeparadorPathPDF)
        lPasta = ComBarra(GetSeparadorPathPDF(lPasta));
    return lPasta;
}

void TDOZuDFeReport::SetPathPDF(const QString &AValue)
{
    if (AValue == FPathPDF)
        return;
    const QString lValor = AValue.trimmed();
    QString lPasta = lValor, lArquivo;
    if (TemExtensao(QFileInfo(lValor).fileName()))
        Separar(lValor, lPasta, lArquivo);
    // A bare "nota.pdf" has no folder part and keeps the current one; blank text clears it, which
    // brings back the default of PathPDF.
    if (!lPasta.isEmpty())
        FPathPDF = ComBarra(QDir::fromNativeSeparators(lPasta));
    else if (lValor.isEmpty())
        FPathPDF.clear();
    // Only the file part is passed on, so this call leaves the folder just set alone.
    if (!lArquivo.isEmpty())
        SetNomeDocumento(lArquivo);
}

void TDOZuDFeReport::SetNomeDocumento(const QString &AValue)
{
    if (AValue == FNomeDocumento)
        return;
    QString lPasta, lArquivo;
    Separar(AValue.trimmed(), lPasta, lArquivo);
    if (!lPasta.isEmpty())
        FPathPDF = ComBarra(lPasta);
    // A value such as "docs/" changes the folder and keeps the current name.
    if (lArquivo.isEmpty())
        return;
    if (!TemExtensao(lArquivo))
        lArquivo += QStringLiteral(".pdf");
    FNomeDocumento = lArquivo;
}
