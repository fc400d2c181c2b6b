#pragma once
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "TComponent.h"

class QPainter;
class QPdfWriter;
class QTemporaryDir;

// What the owner of a layout answers for one of its anchors; an empty Value prints nothing.
struct TRecAnchor {
    QString Value;
    double FontSize = 0;
    QString FontStyle;  // "B", "I", "U" in any case and order; empty: regular
    QString FontName;
    QColor FontColor = Qt::white;
};
using TAnchorRetrieveEvent = std::function<TRecAnchor(const QString &AnchorName)>;

// Pages of one PDF drawn from a layout described in XML (rectangles, lines, texts with style
// tags and anchors, drawn in that layer order whatever the document order), plus direct
// texts, pictures, QR codes and Interleaved 2 of 5 barcodes. Every length is in points from
// the page's top left corner, turned into millimetres by 0.3527. No report engine and no
// widget: any thread may use one instance at a time.
class TOtr_FPDFGenerator : public TComponent {
public:
    explicit TOtr_FPDFGenerator(TComponent *AOwner = nullptr);
    ~TOtr_FPDFGenerator() override;

    TAnchorRetrieveEvent OnRetrieveAnchor;

    void LoadFromFile(const QString &AXMLFilePath);
    void LoadFromXML(const QString &AXML);
    // A new A4 page with the layout drawn on it.
    void GeneratePDF();
    // Writes every page so far (one empty page when none was added); the document then closes.
    void SavePdf(const QString &AOutputPDFPath);

    void WriteText(int x, int y, const QString &pText, double pFontSize, const QString &pStyle,
                   const QString &pFontName, const QColor &pFontColor);
    void GenerateBarCode(int x, int y, int heigth, const QString &BarCode);
    void GenerateQrCode(int x, int y, int size, const QString &QrCode);
    // The third argument is the drawn width, the fourth the drawn height (as the layout's
    // callers pass them). An address is fetched once per document; one that cannot be
    // fetched leaves its picture out.
    void GenerateImage(int x, int y, int heigth, int width, const QString &ImagePath);

    // Tests: how many pictures were fetched over the network.
    int Downloads() const { return FDownloads; }
    // Fetches of a picture address; the network through the one HTTP client, 10-second time-out.
    static std::function<QByteArray(const QString &pUrl)> &Baixar();

    static constexpr double kMilimetrosPorPonto = 0.3527;

private:
    struct TElemento;
    void Iniciar();
    double Px(double pMilimetros) const;
    void Fonte(const QString &pNome, const QString &pEstilo, double pTamanho, const QColor &pCor);
    void Linhas(double xMm, double yMm, const QString &pTexto, double pTamanho);

    QString FTemporario;  // the pages are written here until SavePdf
    std::unique_ptr<QTemporaryDir> FPasta;
    std::unique_ptr<QPdfWriter> FPDF;
    std::unique_ptr<QPainter> FPainter;
    std::vector<TElemento> FElementos;
    QHash<QString, QByteArray> FImagens;
    int FPaginas = 0;
    int FDownloads = 0;
    bool FFechado = false;
};
