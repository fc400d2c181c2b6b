/*
 * Holds the half of boleto printing that does not depend on a report engine: linking to the boleto
 * component, finding logos, resolving output names and switching settings for one output. The
 * generators check their input, set filter, preview and setup for the call, and then reach the
 * virtual Imprimir, where a derived class does the drawing. The Imprimir bodies here only check.
 * Guard objects put the switched settings back as the scope unwinds, so an exception from the
 * drawing leaves them as they were. The link to the boleto component is kept on both sides, and
 * either side may start a change.
 */
#include "boleto/TDOZuBoletoFCClass.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

#include "StrUtils.h"
#include "TPZ_String.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "uT_Constante.h"

namespace {

QString PastaPrograma()
{
    return IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
}

// Runs AAcao, then puts back the settings it switched, also when it raised.
template <typename TAcao>
void ComConfiguracaoRestaurada(TDOZuBoletoFCClass &AFC, bool ARestaurarImpressora, TAcao AAcao)
{
    // The old values are captured before AAcao runs and written back by the destructor. With
    // ARestaurarImpressora false the printer name is left alone, for actions that never touch it.
    struct TRestaurar {
        TDOZuBoletoFCClass &FC;
        TDOZuBoletoFCFiltro Filtro;
        bool Preview, Setup, Impressora;
        QString Nome;
        ~TRestaurar()
        {
            FC.SetFiltro(Filtro);
            FC.SetMostrarPreview(Preview);
            FC.SetMostrarSetup(Setup);
            if (Impressora)
                FC.SetPrinterName(Nome);
        }
    } lRestaurar{AFC, AFC.Filtro(), AFC.MostrarPreview(), AFC.MostrarSetup(), ARestaurarImpressora, AFC.PrinterName()};
    AAcao();
}

// Runs AAcao with the one title AIndice, then puts the previous index back, also on failure.
template <typename TAcao>
auto ComIndice(TDOZuBoletoFCClass &AFC, int AIndice, TAcao AAcao)
{
    struct TRestaurar {
        TDOZuBoletoFCClass &FC;
        int Indice;
        ~TRestaurar() { FC.SetIndiceImprimirIndividual(Indice); }
    } lRestaurar{AFC, AFC.IndiceImprimirIndividual()};
    // Set only after the guard has saved the old index. The setter is virtual, so an override sees
    // both the switch and the return.
    AFC.SetIndiceImprimirIndividual(AIndice);
    return AAcao();
}

}  // namespace

TDOZuBoletoFCClass::~TDOZuBoletoFCClass()
{
    // The second test protects a component that has since been linked to another print object:
    // that newer link must survive.
    if (fDOZuBoleto && fDOZuBoleto->DOZuBoletoFC() == this)
        fDOZuBoleto->SetDOZuBoletoFC(nullptr);
}

void TDOZuBoletoFCClass::SetDOZuBoleto(TDOZuBoleto *AValue)
{
    if (AValue == fDOZuBoleto)
        return;
    // The own field changes before the other side is told. If that side calls back with the same
    // value, the equality test above ends the exchange instead of recursing.
    TDOZuBoleto *lAnterior = fDOZuBoleto;
    fDOZuBoleto = AValue;
    if (lAnterior && lAnterior->DOZuBoletoFC() == this)
        lAnterior->SetDOZuBoletoFC(nullptr);
    if (AValue && AValue->DOZuBoletoFC() != this)
        AValue->SetDOZuBoletoFC(this);
}

void TDOZuBoletoFCClass::EsquecerBoleto(const TDOZuBoleto *ABoleto)
{
    // Clears this side only, without calling back. A notice from a component that is no longer the
    // linked one changes nothing.
    if (fDOZuBoleto == ABoleto)
        fDOZuBoleto = nullptr;
}

QString TDOZuBoletoFCClass::DirLogo()
{
    if (fDirLogo.isEmpty())
        fDirLogo = TConstanteInitialization::PastaBase() + QStringLiteral("Logos");
    return fDirLogo;
}

void TDOZuBoletoFCClass::SetDirLogo(const QString &AValue)
{
    QString lPasta = AValue.trimmed();
    // Several trailing separators go too. A bare "/" ends up empty, so DirLogo falls back to its
    // default folder.
    while (lPasta.endsWith(u'/') || lPasta.endsWith(u'\\'))
        lPasta.chop(1);
    fDirLogo = lPasta;
}

QString TDOZuBoletoFCClass::ArquivoLogo()
{
    const int lNumero = fDOZuBoleto ? fDOZuBoleto->Banco().Numero() : 0;
    // Bank 1 gives "001" and bank 341 gives "341"; without a linked component the name is "000".
    const QString lBase = IncludeTrailingPathDelimiter(DirLogo()) + QStringLiteral("%1").arg(lNumero, 3, 10, QLatin1Char('0'));
    const QString lPng = lBase + QStringLiteral(".png");
    return QFileInfo::exists(lPng) ? lPng : lBase + QStringLiteral(".bmp");
}

void TDOZuBoletoFCClass::CarregaLogo(QImage &APicture, int ANumeroBanco)
{
    if (OnObterLogo) {
        OnObterLogo(APicture, ANumeroBanco);
        return;
    }
    const QString lArquivo = ArquivoLogo();
    QImage lImagem;
    // Loaded into a local image first, so a file that exists but cannot be decoded leaves APicture
    // untouched as well.
    if (QFileInfo::exists(lArquivo) && lImagem.load(lArquivo))
        APicture = lImagem;
}

QString TDOZuBoletoFCClass::NomeArquivo()
{
    // Resolved once and kept until SetNomeArquivo clears it. With no name given, the result is
    // "boleto" in the program's folder, still without an extension.
    if (fPathNomeArquivo.isEmpty()) {
        const QString lPasta = ExtractFilePath(fNomeArquivo);
        const QString lArquivo = ExtractFileName(fNomeArquivo);
        fPathNomeArquivo = (IncludeTrailingPathDelimiter(lPasta.isEmpty() ? PastaPrograma() : lPasta) +
                            (lArquivo.isEmpty() ? QStringLiteral("boleto") : lArquivo))
                               .trimmed();
    }
    return fPathNomeArquivo;
}

void TDOZuBoletoFCClass::SetNomeArquivo(const QString &AValue)
{
    fNomeArquivo = AValue.trimmed();
    fPathNomeArquivo.clear();
}

QString TDOZuBoletoFCClass::NomeArquivoPDFIndividual(int AIndice, const QString &ABase) const
{
    QString lDigitos;
    // An index outside the list leaves the digits empty, so base "boleto.pdf" gives "boleto_.pdf";
    // document number "12/34" gives "boleto_1234.pdf".
    if (fDOZuBoleto && AIndice >= 0 && AIndice < fDOZuBoleto->ListadeBoletos().Count())
        lDigitos = TPZ_String::GetNumber(fDOZuBoleto->ListadeBoletos().GetObject(AIndice)->NumeroDocumento());
    if (ABase.isEmpty())
        return PastaPrograma() + lDigitos + QStringLiteral(".pdf");
    return ChangeFileExt(ABase, QString()) + u'_' + lDigitos + QStringLiteral(".pdf");
}

QString TDOZuBoletoFCClass::TituloRelatorio() const
{
    if (!fDOZuBoleto)
        return QStringLiteral("Boleto - ");
    const TDOZuCedente &c = fDOZuBoleto->Cedente();
    return QStringLiteral("Boleto - ") + fDOZuBoleto->Banco().Nome() + QStringLiteral(" Ag:") + c.Agencia() + u'-' +
           c.AgenciaDigito() + QStringLiteral(" Conta:") + c.Conta() + u'-' + c.ContaDigito();
}

QString TDOZuBoletoFCClass::AceiteTexto(const TDOZuTitulo &ATitulo) const
{
    // Without a component there is no bank class to ask, so the plain S or N stands in.
    if (!fDOZuBoleto)
        return ATitulo.Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N");
    return fDOZuBoleto->Banco().BancoClass().DefineAceiteImpressao(ATitulo);
}

void TDOZuBoletoFCClass::Imprimir()
{
    if (!fDOZuBoleto)
        throw EDOZuBoleto(QStringLiteral("Componente não está associado a DOZuBoleto"));
    if (fDOZuBoleto->ListadeBoletos().Count() == 0)
        throw EDOZuBoleto(QStringLiteral("Lista de Boletos está vazia"));
}

void TDOZuBoletoFCClass::Imprimir(QIODevice *AStream)
{
    if (!fDOZuBoleto)
        throw EDOZuBoleto(QStringLiteral("Componente não está associado a DOZuBoleto"));
    if (!AStream)
        throw EDOZuBoleto(QStringLiteral("Stream não pode ser nulo"));
    if (fDOZuBoleto->ListadeBoletos().Count() == 0)
        throw EDOZuBoleto(QStringLiteral("Lista de Boletos está vazia"));
}

QString TDOZuBoletoFCClass::GerarPDF()
{
    if (NomeArquivo().isEmpty())
        throw EDOZuBoleto(QStringLiteral("NomeArquivo não especificado"));
    if (!fDOZuBoleto)
        throw EDOZuBoleto(QStringLiteral("Componente não está associado a DOZuBoleto"));
    const QString lNomeAnterior = NomeArquivo();
    // Index -1, or the option switched off, takes the path that names one file for the whole list.
    const bool lIndividual = FIndiceImprimirIndividual >= 0 && FCalcularNomeArquivoPDFIndividual;
    QString lResultado;
    // The individual name lasts for this call only. Otherwise the next title would build on it:
    // "boleto_1.pdf", then "boleto_1_2.pdf". The guard refers to lNomeAnterior, which must
    // therefore be declared before it.
    struct TNomeDeVolta {
        TDOZuBoletoFCClass &FC;
        bool Individual;
        const QString &Nome;
        ~TNomeDeVolta()
        {
            if (Individual)
                FC.SetNomeArquivo(Nome);
        }
    } lNomeDeVolta{*this, lIndividual, lNomeAnterior};
    ComConfiguracaoRestaurada(*this, true, [&] {
        fFiltro = fiPDF;
        fMostrarPreview = false;
        fMostrarSetup = false;
        fPrinterName.clear();
        // Checked before the name changes, so an empty list leaves the configured output name as
        // it was.
        if (fDOZuBoleto->ListadeBoletos().Count() == 0)
            throw EDOZuBoleto(QStringLiteral("Lista de Boletos está vazia"));
        if (lIndividual)
            SetNomeArquivo(NomeArquivoPDFIndividual(FIndiceImprimirIndividual, lNomeAnterior));
        else
            SetNomeArquivo(ChangeFileExt(NomeArquivo(), QStringLiteral(".pdf")));
        // Taken before printing because the guard later restores the old name; the caller still
        // gets the name used for this PDF.
        lResultado = NomeArquivo();
        Imprimir();
    });
    return lResultado;
}

QString TDOZuBoletoFCClass::GerarPDF(int AIndex)
{
    // The inner call is virtual, so a derived GerarPDF runs with the index already switched.
    return ComIndice(*this, AIndex, [this] { return GerarPDF(); });
}

void TDOZuBoletoFCClass::GerarPDF(QIODevice *AStream)
{
    if (!fDOZuBoleto)
        throw EDOZuBoleto(QStringLiteral("Componente não está associado a DOZuBoleto"));
    // The printer name is not changed for stream output, hence false.
    ComConfiguracaoRestaurada(*this, false, [&] {
        fFiltro = fiPDF;
        fMostrarPreview = false;
        fMostrarSetup = false;
        // The null stream and empty list checks happen in there, inside the guard's scope, so
        // their exceptions restore the settings too.
        Imprimir(AStream);
    });
}

void TDOZuBoletoFCClass::GerarPDF(int AIndex, QIODevice *AStream)
{
    ComIndice(*this, AIndex, [this, AStream] { GerarPDF(AStream); });
}

void TDOZuBoletoFCClass::GerarArquivo(TDOZuBoletoFCFiltro AFiltro, const QString &AExtensao)
{
    if (NomeArquivo().isEmpty())
        throw EDOZuBoleto(QStringLiteral("NomeArquivo não especificado"));
    // Done outside the guard, which does not cover the name: after GerarHTML, "boleto.pdf" stays
    // "boleto.html".
    SetNomeArquivo(ChangeFileExt(NomeArquivo(), AExtensao));
    ComConfiguracaoRestaurada(*this, true, [&] {
        fFiltro = AFiltro;
        fMostrarPreview = false;
        fMostrarSetup = false;
        fPrinterName.clear();
        Imprimir();
    });
}

void TDOZuBoletoFCClass::GerarHTML() { GerarArquivo(fiHTML, QStringLiteral(".html")); }

void TDOZuBoletoFCClass::GerarJPG() { GerarArquivo(fiJPG, QStringLiteral(".jpg")); }
