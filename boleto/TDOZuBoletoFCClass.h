#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

#include "TEnumTraits.h"
#include "boleto/DOZuBoletoTipos.h"

class QIODevice;
class QImage;
class TDOZuBoleto;
class TDOZuTitulo;

ZELNAR_ENUM(TDOZuBoletoFCFiltro, fiNenhum, fiPDF, fiHTML, fiJPG);

// Fills APicture with the logo of bank ANumeroBanco in place of the logo folder's file.
using TDOZuBoletoFCOnObterLogo = std::function<void(QImage &APicture, int ANumeroBanco)>;

// The base of the boleto print components: the print settings, the link to the one boleto
// component whose titles it prints, the bank logo, and the generic outputs (PDF to a file or
// a stream, HTML, JPEG), each switching the settings it needs for one call and restoring
// them afterwards, also on failure. A concrete component overrides the two Imprimir, calls
// the base's first (it checks) and prints. A QObject so that a component linked to it
// forgets it when it is destroyed.
class TDOZuBoletoFCClass : public QObject {
public:
    TDOZuBoletoFCClass() = default;
    ~TDOZuBoletoFCClass() override;

    // Linked, not owned; the boleto component keeps its side in step.
    TDOZuBoleto *DOZuBoleto() const { return fDOZuBoleto; }
    void SetDOZuBoleto(TDOZuBoleto *AValue);
    // The linked component is going away.
    void EsquecerBoleto(const TDOZuBoleto *ABoleto);

    TDOZuBolLayOut LayOut() const { return FLayOut; }
    void SetLayOut(TDOZuBolLayOut AValue) { FLayOut = AValue; }
    TDOZuBoletoFCFiltro Filtro() const { return fFiltro; }
    void SetFiltro(TDOZuBoletoFCFiltro AValue) { fFiltro = AValue; }
    bool MostrarPreview() const { return fMostrarPreview; }
    void SetMostrarPreview(bool AValue) { fMostrarPreview = AValue; }
    bool MostrarSetup() const { return fMostrarSetup; }
    void SetMostrarSetup(bool AValue) { fMostrarSetup = AValue; }
    bool MostrarProgresso() const { return fMostrarProgresso; }
    void SetMostrarProgresso(bool AValue) { fMostrarProgresso = AValue; }
    int NumCopias() const { return fNumCopias; }
    void SetNumCopias(int AValue) { fNumCopias = AValue < 0 ? 0 : AValue; }
    QString PrinterName() const { return fPrinterName; }
    void SetPrinterName(const QString &AValue) { fPrinterName = AValue; }
    QString SoftwareHouse() const { return fSoftwareHouse; }
    void SetSoftwareHouse(const QString &AValue) { fSoftwareHouse = AValue; }
    // Kept for the settings; the PDF output does not apply it.
    QString PdfSenha() const { return FPdfSenha; }
    void SetPdfSenha(const QString &AValue) { FPdfSenha = AValue; }
    QString TituloPreview() const { return FTituloPreview; }
    void SetTituloPreview(const QString &AValue) { FTituloPreview = AValue; }
    bool AlterarEscalaPadrao() const { return FAlterarEscalaPadrao; }
    void SetAlterarEscalaPadrao(bool AValue) { FAlterarEscalaPadrao = AValue; }
    int NovaEscala() const { return FNovaEscala; }
    void SetNovaEscala(int AValue) { FNovaEscala = AValue; }
    bool CalcularNomeArquivoPDFIndividual() const { return FCalcularNomeArquivoPDFIndividual; }
    void SetCalcularNomeArquivoPDFIndividual(bool AValue) { FCalcularNomeArquivoPDFIndividual = AValue; }
    // Millimetres, applied to every report.
    double MargemEsquerda() const { return FMargemEsquerda; }
    void SetMargemEsquerda(double AValue) { FMargemEsquerda = AValue; }
    double MargemDireita() const { return FMargemDireita; }
    void SetMargemDireita(double AValue) { FMargemDireita = AValue; }
    double MargemSuperior() const { return FMargemSuperior; }
    void SetMargemSuperior(double AValue) { FMargemSuperior = AValue; }
    double MargemInferior() const { return FMargemInferior; }
    void SetMargemInferior(double AValue) { FMargemInferior = AValue; }
    // The one title to print; -1 prints them all.
    int IndiceImprimirIndividual() const { return FIndiceImprimirIndividual; }
    virtual void SetIndiceImprimirIndividual(int AValue) { FIndiceImprimirIndividual = AValue; }

    // The logo folder: trimmed, without trailing separators; empty reads (and stays) "Logos"
    // in the program's data folder.
    QString DirLogo();
    void SetDirLogo(const QString &AValue);
    // The linked bank's logo file: three digits and ".png" when that exists, else ".bmp".
    QString ArquivoLogo();
    // The handler when set, else the logo file when it exists; a missing file leaves APicture.
    void CarregaLogo(QImage &APicture, int ANumeroBanco);
    TDOZuBoletoFCOnObterLogo OnObterLogo;

    // The output name resolved: the given folder (or the program's) and file (or "boleto").
    QString NomeArquivo();
    void SetNomeArquivo(const QString &AValue);
    // ABase without extension, "_", the digits of the title's document number and ".pdf";
    // with an empty ABase, those digits in the program's folder.
    QString NomeArquivoPDFIndividual(int AIndice, const QString &ABase) const;
    // "Boleto - <bank> Ag:<agency>-<digit> Conta:<account>-<digit>".
    QString TituloRelatorio() const;
    // The bank class's text for the title's acceptance.
    QString AceiteTexto(const TDOZuTitulo &ATitulo) const;

    virtual void Imprimir();
    virtual void Imprimir(QIODevice *AStream);
    // The name of the PDF written.
    virtual QString GerarPDF();
    virtual QString GerarPDF(int AIndex);
    virtual void GerarPDF(QIODevice *AStream);
    virtual void GerarPDF(int AIndex, QIODevice *AStream);
    virtual void GerarHTML();
    virtual void GerarJPG();

protected:
    TDOZuBoleto *fDOZuBoleto = nullptr;

private:
    void GerarArquivo(TDOZuBoletoFCFiltro AFiltro, const QString &AExtensao);

    QString fDirLogo;
    TDOZuBoletoFCFiltro fFiltro = fiNenhum;
    TDOZuBolLayOut FLayOut = lPadrao;
    bool fMostrarPreview = true;
    bool fMostrarProgresso = true;
    bool fMostrarSetup = true;
    QString fNomeArquivo;
    QString fPathNomeArquivo;
    int fNumCopias = 1;
    QString fPrinterName;
    QString fSoftwareHouse;
    QString FPdfSenha;
    QString FTituloPreview;
    bool FAlterarEscalaPadrao = false;
    int FNovaEscala = 96;
    int FIndiceImprimirIndividual = -1;
    bool FCalcularNomeArquivoPDFIndividual = true;
    double FMargemEsquerda = 0;
    double FMargemDireita = 0;
    double FMargemSuperior = 0;
    double FMargemInferior = 0;
};
