#pragma once
#include <QObject>
#include <QString>

// How quantities, unit prices and tax rates print: with a number of decimal places or
// with a mask.
enum TDetFormato { tdetInteger, tdetMascara };

// The decimal places (or masks) of a fiscal report; out-of-range places are held to
// what a document can carry.
class TCasasDecimais {
public:
    TDetFormato Formato = tdetInteger;
    int qCom() const { return FqCom; }
    void SetqCom(int AValue) { FqCom = Limitar(AValue, 4); }
    int vUnCom() const { return FvUnCom; }
    void SetvUnCom(int AValue) { FvUnCom = Limitar(AValue, 10); }
    int Aliquota() const { return FAliquota; }
    void SetAliquota(int AValue) { FAliquota = Limitar(AValue, 4); }
    QString MaskqCom = QStringLiteral(",0.00");
    QString MaskvUnCom = QStringLiteral(",0.00");
    QString MaskAliquota = QStringLiteral(",0.00");

private:
    static int Limitar(int AValue, int AMaximo) { return AValue < 0 ? 0 : AValue > AMaximo ? AMaximo : AValue; }
    int FqCom = 2;
    int FvUnCom = 2;
    int FAliquota = 2;
};

// Where and how large the logo is drawn when the report expands it.
struct TExpandeLogoMarcaConfig {
    int Altura = 0;
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    bool Dimensionar = false;
    bool Esticar = true;
};

// What every printable fiscal document shares (the DANFE, the consumer receipts): printer
// and preview choices, the PDF folder and name, margins (millimetres), the logo, the footer
// texts and the number formats. It draws nothing itself.
class TDOZuDFeReport : public QObject {
public:
    TDOZuDFeReport() = default;
    ~TDOZuDFeReport() override = default;

    // Brazilian style ("1.234,50") with a Delphi mask; an empty mask is ",0.00".
    static QString FormatarBR(double AValor, const QString &AMascara);
    // The mask of n decimal places: "0" below 1, else ",0." and n zeros.
    static QString MascaraDeCasas(int ACasas);

    // A whole value (or a negative one) prints plainly unless decimals are forced.
    virtual QString FormatarQuantidade(double dValor, bool dForcarDecimais = true) const;
    virtual QString FormatarValorUnitario(double dValor) const;
    virtual QString FormatarAliquota(double dValor) const;
    // The document-specific sub-folders of a PDF folder; none here.
    virtual QString GetSeparadorPathPDF(const QString &APath) { return APath; }

    // Folder of PDF output, with a trailing "/"; unset: "pdf/" under the program's base
    // folder (the installation folder is read-only here). A value with a file name also
    // sets NomeDocumento.
    QString PathPDF();
    void SetPathPDF(const QString &AValue);
    bool PathPDFDefinido() const { return !FPathPDF.trimmed().isEmpty(); }
    QString NomeDocumento() const { return FNomeDocumento; }
    // A folder part moves to PathPDF; ".pdf" is added to a name without extension; an
    // empty name keeps the previous one.
    void SetNomeDocumento(const QString &AValue);

    int NumCopias() const { return FNumCopias; }
    void SetNumCopias(int AValue)
    {
        if (AValue >= 0)
            FNumCopias = AValue;
    }

    TCasasDecimais &CasasDecimais() { return FCasasDecimais; }
    const TCasasDecimais &CasasDecimais() const { return FCasasDecimais; }
    TExpandeLogoMarcaConfig &ExpandeLogoMarcaConfig() { return FExpandeLogoMarcaConfig; }

    QString Impressora;
    bool MostraPreview = true;
    bool MostraSetup = false;
    bool MostraStatus = true;
    bool UsaSeparadorPathPDF = false;
    // The company's logo file printed on the report; empty: none.
    QString Logo;
    QString Sistema = QStringLiteral("Zelnar ERP");
    QString Usuario;
    QString Site;
    QString Email;
    double MargemInferior = 8;
    double MargemSuperior = 8;
    double MargemEsquerda = 6;
    double MargemDireita = 5.1;
    bool ExpandeLogoMarca = false;
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    bool FormularioContinuo = false;
    // Full name of the last PDF a renderer wrote.
    QString ArquivoPDF;
    // Which document of the set a single-document print is about.
    int FIndexImpressaoIndividual = 0;

private:
    QString FPathPDF;
    QString FNomeDocumento;
    int FNumCopias = 1;
    TCasasDecimais FCasasDecimais;
    TExpandeLogoMarcaConfig FExpandeLogoMarcaConfig;
};
