/*
 * Draws an A4 PDF from an XML layout of rectangles, lines, texts and anchors, and lets the caller
 * add texts, bar codes, QR codes and pictures on top. Loading turns the XML into a list of
 * elements; GeneratePDF opens the document on first use and draws that list on a new page at every
 * call. The other drawing methods work on the latest page, so they come after GeneratePDF.
 * Positions go from layout units to millimetres through kMilimetrosPorPonto and then to device
 * units through Px. The document grows in a temporary file, which SavePdf closes and copies to its
 * destination; no page can be started after that.
 */
#include "boletoimpressao/uTOtr_FPDFGenerator.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>

#include "SysUtils.h"
#include "TDOZuHTTP.h"
#include "TPZ_Sistema.h"
#include "reports/TRelCodigoBarras.h"
#include "uT_TipoComumException.h"

namespace {

// Device units per inch, used both by the writer and by Px; the two must agree or everything drawn
// changes scale.
constexpr int kResolucao = 1200;

// Layout numbers are read in the system's number format; empty reads as the default.
double Numero(const QString &pTexto, double pPadrao)
{
    // Only blank text takes the default; any other text goes to StrToFloat.
    const QString t = pTexto.trimmed();
    if (t.isEmpty())
        return pPadrao;
    return StrToFloat(t);
}

// Unlike Numero, a font size has no default to fall back on.
double Tamanho(const QString &pTexto)
{
    return StrToFloat(pTexto.trimmed());
}

// Six hexadecimal digits, red first, with or without "#".
QColor Cor(const QString &pTexto)
{
    // Example: "#FF8000" gives red 255, green 128, blue 0. Blank text is refused, so a missing
    // colour property stops the drawing.
    QString t = pTexto.trimmed();
    if (t.startsWith(u'#'))
        t.remove(0, 1);
    bool lOk = false;
    const uint v = t.toUInt(&lOk, 16);
    if (!lOk || t.isEmpty())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(pTexto));
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// Splits at any of the three line-end styles and drops one final empty line: "a\r\nb\n" gives "a"
// and "b", while "a\n\n" keeps one empty line after "a". Empty text still yields one empty line.
QStringList Quebrar(const QString &pTexto)
{
    QStringList l = QString(pTexto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
    if (l.size() > 1 && l.last().isEmpty())
        l.removeLast();
    return l;
}

}  // namespace

// One drawable of the layout. Its properties stay as raw text until GeneratePDF converts them; a
// missing one reads as empty, which Numero turns into a default and Cor rejects.
struct TOtr_FPDFGenerator::TElemento {
    enum TTipo { Retangulo, Linha, Texto, Ancora } Tipo;
    QHash<QString, QString> Propriedades;
    QString Valor(const char *p) const { return Propriedades.value(QLatin1String(p)); }
};

// Returns a reference to the one download function shared by all generators, so assigning to it
// replaces the download everywhere. The default makes a new HTTP client for each call.
std::function<QByteArray(const QString &)> &TOtr_FPDFGenerator::Baixar()
{
    static std::function<QByteArray(const QString &)> f = [](const QString &pUrl) {
        TDOZuHTTP h;
        h.Config().SetConnectionTimeout(10000);
        h.Config().SetResponseTimeout(10000);
        return h.HTTPGet(pUrl).Body;
    };
    return f;
}

// The temporary directory has a unique name, so generators running side by side do not share a
// file, and it is removed together with its owner FPasta.
TOtr_FPDFGenerator::TOtr_FPDFGenerator(TComponent *AOwner) : TComponent(AOwner)
{
    FPasta = std::make_unique<QTemporaryDir>(TPZ_Sistema::GetTempDir() + QStringLiteral("boleto-pdf-XXXXXX"));
    if (!FPasta->isValid())
        throw EFCreateError(QStringLiteral("Não foi possível criar a pasta temporária do boleto."));
    FTemporario = FPasta->filePath(QStringLiteral("documento.pdf"));
}

// A painter must not stay active on a writer that is being destroyed, so painting ends here,
// before any member goes away, whatever their order.
TOtr_FPDFGenerator::~TOtr_FPDFGenerator()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
}

void TOtr_FPDFGenerator::LoadFromFile(const QString &AXMLFilePath)
{
    QFile f(AXMLFilePath);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(AXMLFilePath));
    LoadFromXML(QString::fromUtf8(f.readAll()));
}

// Replaces the current elements only after the XML has been read without error; when it throws,
// the elements loaded earlier remain.
void TOtr_FPDFGenerator::LoadFromXML(const QString &AXML)
{
    QXmlStreamReader x(AXML);
    std::vector<TElemento> lElementos;
    if (!x.readNextStartElement())
        throw Exception(QStringLiteral("XML inválido: %1").arg(x.errorString()));
    // The root's children, whatever the root is called; their child elements are properties.
    while (x.readNextStartElement()) {
        const QString lNome = x.name().toString();
        TElemento e{TElemento::Retangulo, {}};
        bool lConhecido = true;
        if (lNome == QLatin1String("rectangle"))
            e.Tipo = TElemento::Retangulo;
        else if (lNome == QLatin1String("line"))
            e.Tipo = TElemento::Linha;
        else if (lNome == QLatin1String("text"))
            e.Tipo = TElemento::Texto;
        else if (lNome == QLatin1String("anchor"))
            e.Tipo = TElemento::Ancora;
        else
            lConhecido = false;
        bool lFilhos = false;
        // readElementText consumes each property up to its own end tag, so the end element seen
        // here is the drawable's own. Unknown drawables go through the same loop to move the
        // reader past them.
        while (!x.atEnd()) {
            x.readNext();
            if (x.isEndElement())
                break;
            if (x.isStartElement()) {
                lFilhos = true;
                const QString lPropriedade = x.name().toString();
                // A property given twice keeps its last value.
                e.Propriedades.insert(lPropriedade, x.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (x.isCharacters() && !x.isWhitespace()) {
                lFilhos = true;
            }
        }
        // A drawable with nothing but white space inside is dropped; it would otherwise reach
        // GeneratePDF without its colours and throw there.
        if (lConhecido && lFilhos)
            lElementos.push_back(std::move(e));
    }
    // Malformed XML ends the loops above just as a normal end does, so the error has to be asked
    // for explicitly.
    if (x.hasError())
        throw Exception(QStringLiteral("XML inválido na linha %1: %2").arg(x.lineNumber()).arg(x.errorString()));
    FElementos = std::move(lElementos);
}

// 25.4 mm is one inch and gives exactly kResolucao device units.
double TOtr_FPDFGenerator::Px(double pMilimetros) const
{
    return pMilimetros * kResolucao / 25.4;
}

// Opens the writer and painter once; later calls only check that the document is still open.
void TOtr_FPDFGenerator::Iniciar()
{
    if (FFechado)
        throw Exception(QStringLiteral("The document is closed"));
    if (!FPDF) {
        FPDF = std::make_unique<QPdfWriter>(FTemporario);
        FPDF->setResolution(kResolucao);
        FPDF->setCreator(QStringLiteral("Zelnar"));
        FPDF->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        FPainter = std::make_unique<QPainter>();
        if (!FPainter->begin(FPDF.get()))
            throw EFCreateError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(FTemporario));
        FPainter->setPen(QPen(Qt::black, 0));
    }
}

// Starts from the painter's current font, so a blank name keeps the family last used. The three
// style flags are set every time, which stops one text's style from leaking into the next.
void TOtr_FPDFGenerator::Fonte(const QString &pNome, const QString &pEstilo, double pTamanho, const QColor &pCor)
{
    QFont f = FPainter->font();
    if (!pNome.trimmed().isEmpty())
        f.setFamily(pNome.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Helvetica") : pNome);
    const QString s = pEstilo.toUpper();
    f.setBold(s.contains(u'B'));
    f.setItalic(s.contains(u'I'));
    f.setUnderline(s.contains(u'U'));
    // QFont does not accept a point size of zero or less, so such sizes become 1.
    f.setPointSizeF(pTamanho > 0 ? pTamanho : 1);
    FPainter->setFont(f);
    FPainter->setPen(QPen(pCor, 0));
}

// Line j of a text lies one font size below the previous; the first baseline sits 3/14 of the
// size (in millimetres) below the given top.
void TOtr_FPDFGenerator::Linhas(double xMm, double yMm, const QString &pTexto, double pTamanho)
{
    const QStringList l = Quebrar(pTexto);
    for (int j = 0; j < l.size(); ++j)
        FPainter->drawText(QPointF(Px(xMm), Px(yMm + pTamanho * 3.0 / 14.0 + j * pTamanho * kMilimetrosPorPonto)), l.at(j));
}

// Draws in four passes, rectangles, lines, texts, anchors, whatever their order in the XML, so a
// filled rectangle never covers a line or text of the layout. Within a pass the XML order decides
// what lies on top.
void TOtr_FPDFGenerator::GeneratePDF()
{
    Iniciar();
    // Beginning to paint already provides the first page; a break is needed only from the second
    // call on.
    if (FPaginas > 0)
        FPDF->newPage();
    ++FPaginas;
    const double k = kMilimetrosPorPonto;
    for (const TElemento &e : FElementos) {
        if (e.Tipo != TElemento::Retangulo)
            continue;
        const QRectF r(Px(Numero(e.Valor("x"), 0) * k), Px(Numero(e.Valor("y"), 0) * k),
                       Px(Numero(e.Valor("width"), 0) * k), Px(Numero(e.Valor("height"), 0) * k));
        const QColor lFundo = Cor(e.Valor("fillcolor"));
        FPainter->setPen(QPen(Cor(e.Valor("linecolor")), Px(Numero(e.Valor("linewidth"), 1) * k)));
        // White means no fill, so a white rectangle does not hide the rectangles drawn before it.
        FPainter->setBrush(lFundo == QColor(Qt::white) ? QBrush(Qt::NoBrush) : QBrush(lFundo));
        FPainter->drawRect(r);
    }
    FPainter->setBrush(Qt::NoBrush);
    for (const TElemento &e : FElementos) {
        if (e.Tipo != TElemento::Linha)
            continue;
        FPainter->setPen(QPen(Cor(e.Valor("linecolor")), Px(Numero(e.Valor("linewidth"), 0) * k)));
        FPainter->drawLine(QPointF(Px(Numero(e.Valor("x"), 0) * k), Px(Numero(e.Valor("y"), 0) * k)),
                           QPointF(Px(Numero(e.Valor("x2"), 0) * k), Px(Numero(e.Valor("y2"), 0) * k)));
    }
    for (const TElemento &e : FElementos) {
        if (e.Tipo != TElemento::Texto)
            continue;
        QString t = e.Valor("text");
        const double lTamanho = Tamanho(e.Valor("size"));
        const QColor lCor = Cor(e.Valor("color"));
        // The tags style the whole element; only lower-case tags are tags.
        QString lEstilo;
        if (t.contains(QLatin1String("<b>")))
            lEstilo += u'B';
        if (t.contains(QLatin1String("<i>")))
            lEstilo += u'I';
        if (t.contains(QLatin1String("<u>")))
            lEstilo += u'U';
        for (const char *tag : {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"})
            t.remove(QLatin1String(tag));
        Fonte(e.Valor("font"), lEstilo, lTamanho, lCor);
        Linhas(Numero(e.Valor("x"), 0) * k, Numero(e.Valor("y"), 0) * k, t, lTamanho);
    }
    for (const TElemento &e : FElementos) {
        if (e.Tipo != TElemento::Ancora)
            continue;
        // The callback is required only when the layout has an anchor.
        if (!OnRetrieveAnchor)
            throw TExceptionErroInterno(QStringLiteral("OnRetrieveAnchor não atribuído."));
        const TRecAnchor a = OnRetrieveAnchor(e.Valor("name"));
        if (a.Value.isEmpty())
            continue;
        Fonte(a.FontName, a.FontStyle, a.FontSize, a.FontColor);
        // Same baseline offset as in Linhas, but the value is drawn as a single line, without
        // splitting at line ends.
        FPainter->drawText(QPointF(Px(Numero(e.Valor("x"), 0) * k), Px(Numero(e.Valor("y"), 0) * k + a.FontSize * 3.0 / 14.0)),
                           a.Value);
    }
}

// Coordinates are in layout units, as in the XML. Blank text returns before the page check, so it
// is accepted even when no page exists.
void TOtr_FPDFGenerator::WriteText(int x, int y, const QString &pText, double pFontSize, const QString &pStyle,
                                   const QString &pFontName, const QColor &pFontColor)
{
    if (pText.trimmed().isEmpty())
        return;
    if (!FPainter)
        throw Exception(QStringLiteral("Nenhuma página para desenhar."));
    Fonte(pFontName, pStyle, pFontSize, pFontColor);
    Linhas(x * kMilimetrosPorPonto, y * kMilimetrosPorPonto, pText, pFontSize);
}

// The caller sets only the height; the width follows from the symbol, at a third of a millimetre
// per module, so 300 modules take 100 mm.
void TOtr_FPDFGenerator::GenerateBarCode(int x, int y, int heigth, const QString &BarCode)
{
    if (BarCode.isEmpty())
        return;
    if (!FPainter)
        throw Exception(QStringLiteral("Nenhuma página para desenhar."));
    for (const QChar c : BarCode)
        if (!c.isDigit())
            throw Exception(QStringLiteral("FPDF error: CodeI25, Invalid character: %1").arg(c));
    const TRelSimbolo s = TRelCodigoBarras::Codificar(TRelSimbologia::Interleaved2of5, BarCode);
    if (!s.Valido())
        throw Exception(QStringLiteral("FPDF error: CodeI25: %1").arg(s.Erro));
    // A wide bar of 1 mm; the symbol's modules are narrow elements, a third of it.
    const double lModulo = 1.0 / 3.0;
    const QRectF lCaixa(Px(x * kMilimetrosPorPonto), Px(y * kMilimetrosPorPonto), Px(s.Largura * lModulo),
                        Px(heigth * kMilimetrosPorPonto));
    // Without a pen the bars keep their exact width; an outline would thicken them and narrow the
    // gaps. Later drawing that needs a pen sets its own.
    FPainter->setPen(Qt::NoPen);
    FPainter->setBrush(Qt::black);
    for (const QRectF &m : s.Modulos)
        FPainter->drawRect(s.Posicionar(m, lCaixa));
    FPainter->setBrush(Qt::NoBrush);
}

void TOtr_FPDFGenerator::GenerateQrCode(int x, int y, int size, const QString &QrCode)
{
    if (!FPainter)
        throw Exception(QStringLiteral("Nenhuma página para desenhar."));
    // Level L carries the least error correction, which keeps the module count low for a long
    // text.
    const TRelSimbolo s = TRelQRCode::Codificar(QrCode, TRelCorrecaoQR::L);
    if (!s.Valido())
        throw Exception(QStringLiteral("FPDF error: QRCode: %1").arg(s.Erro));
    // A quiet zone of one module on each side, inside the given side.
    const double lLado = Px(size * kMilimetrosPorPonto);
    // A symbol 25 modules wide divides the side by 27, leaving one module free at each edge.
    const double lModulo = lLado / (s.Largura + 2);
    const QRectF lCaixa(Px(x * kMilimetrosPorPonto) + lModulo, Px(y * kMilimetrosPorPonto) + lModulo,
                        lModulo * s.Largura, lModulo * s.Altura);
    FPainter->setPen(Qt::NoPen);
    FPainter->setBrush(Qt::black);
    for (const QRectF &m : s.Modulos)
        FPainter->drawRect(s.Posicionar(m, lCaixa));
    FPainter->setBrush(Qt::NoBrush);
}

void TOtr_FPDFGenerator::GenerateImage(int x, int y, int heigth, int width, const QString &ImagePath)
{
    if (!FPainter)
        throw Exception(QStringLiteral("Nenhuma página para desenhar."));
    const QString lMinusculo = ImagePath.toLower();
    const bool lUrl = lMinusculo.startsWith(QLatin1String("http://")) || lMinusculo.startsWith(QLatin1String("https://"));
    // Each path is read or downloaded once per generator. A failure is stored as empty bytes, so
    // later pages do not wait for the same unreachable picture again.
    if (!FImagens.contains(ImagePath)) {
        QByteArray lBytes;
        if (lUrl) {
            ++FDownloads;
            try {
                lBytes = Baixar()(ImagePath);
            } catch (const std::exception &) {
                lBytes.clear();  // an unreachable picture is left out; the boleto is still written
            }
        } else {
            QFile f(ImagePath);
            if (f.open(QIODevice::ReadOnly))
                lBytes = f.readAll();
        }
        FImagens.insert(ImagePath, lBytes);
    }
    // Empty or undecodable bytes give a null image, and nothing is drawn.
    const QImage lImagem = QImage::fromData(FImagens.value(ImagePath));
    if (lImagem.isNull())
        return;
    FPainter->drawImage(QRectF(Px(x * kMilimetrosPorPonto), Px(y * kMilimetrosPorPonto),
                               Px(heigth * kMilimetrosPorPonto), Px(width * kMilimetrosPorPonto)),
                        lImagem);
}

// Can be called again with another path: the painter is then already ended and only the copy is
// repeated. With no page generated, Iniciar opens the document here and a blank page is saved.
void TOtr_FPDFGenerator::SavePdf(const QString &AOutputPDFPath)
{
    if (!FPDF)
        Iniciar();
    // Ending the painter completes the PDF file, so it must happen before the copy.
    if (FPainter->isActive() && !FPainter->end())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(AOutputPDFPath));
    FFechado = true;
    // QFile::copy refuses to overwrite, so an existing output file has to go first.
    QFile::remove(AOutputPDFPath);
    if (!QFile::copy(FTemporario, AOutputPDFPath))
        throw EFCreateError(QStringLiteral("FPDF error: Unable to create output file: %1").arg(AOutputPDFPath));
}
