/*
 * Moves pictures between files, blob fields and QImage objects, shrinking and re-encoding them on
 * the way. Reading from a blob either goes through a disk cache named by content or decodes in
 * memory after FindGraphicClass has looked at the first bytes. Writing to a blob first reduces an
 * oversized file through VerificaTamanhoMaximo and ImageenConvert, which work on copies in
 * temporary folders. Company logos arrive through one shared reader function that
 * SetLeitorLogoEmpresa must install beforehand, and a second cache keeps one logo file per company
 * and day. The helpers that read and write files throw on failure, while the logo readers swallow
 * errors.
 */
#include "TPZ_Imagem.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <cmath>
#include <cstring>
#include <utility>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TPZ_Sistema.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"

namespace {

// A work folder that goes when the work fails or is done; emptied, it stays.
struct TRemoverPasta {
    // Owned folder. A method that returns a path inside it must clear this field just before
    // returning.
    QString Pasta;
    ~TRemoverPasta()
    {
        // An empty path makes QDir mean the current directory, so without this test a released
        // guard would delete the working folder.
        if (!Pasta.isEmpty())
            QDir(Pasta).removeRecursively();
    }
};

// Holds the reader shared by the logo methods. It returns a reference so that SetLeitorLogoEmpresa
// can assign to it, and the function stays empty until then.
TLeitorLogoEmpresa &LeitorLogo()
{
    static TLeitorLogoEmpresa lLeitor;
    return lLeitor;
}

// Lets LerLogo pass bytes from the reader function to the same ImageLoadFromDB that serves real
// fields. No value stands for NULL, whereas an empty array is a value and so is not null.
class TCampoBlobMemoria final : public ICampoBlob {
public:
    explicit TCampoBlobMemoria(std::optional<QByteArray> pDados) : FDados(std::move(pDados)) {}
    bool IsNull() const override { return !FDados.has_value(); }
    QByteArray AsBytes() const override { return FDados.value_or(QByteArray()); }
    void LoadFromBytes(const QByteArray &pDados) override { FDados = pDados; }

private:
    std::optional<QByteArray> FDados;
};

// Building the number byte by byte works on any host byte order and at any alignment: 2A 00 gives
// 42.
quint16 Le16LE(const uchar *p) { return quint16(p[0] | (p[1] << 8)); }
// Each byte becomes quint32 before its shift, because a byte of 0x80 or more shifted left by 24 as
// a signed int would reach the sign bit.
quint32 Le32LE(const uchar *p) { return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24); }

// Metafile classes and gcNenhum give an empty name, as no decoder is named for them.
QByteArray FormatoQt(TGraphicClass pClasse)
{
    switch (pClasse) {
    case gcWICImage: return "TIFF";
    case gcBitmap: return "BMP";
    case gcJPEG: return "JPG";
    case gcPNG: return "PNG";
    case gcGIF: return "GIF";
    case gcIcon: return "ICO";
    default: return {};
    }
}

// Judges by extension alone, in either case, so the content may still be something else; LerImagem
// copes with that when reading.
bool EhPNG(const QString &pFileName) { return QFileInfo(pFileName).suffix().compare(QLatin1String("PNG"), Qt::CaseInsensitive) == 0; }

// Qt takes PNG compression as a quality; this is the quality that gives level pNivel (0..9).
int QualidadeDoNivelPNG(int pNivel) { return 100 - int(std::ceil(pNivel * 91.0 / 9.0)); }

// Never returns a null picture: it either decodes or throws EInOutError. The given format is tried
// first, the content second.
QImage LerImagem(const QString &pFileName, const QByteArray &pFormato = {}, bool pAutoOrientar = false)
{
    QImageReader lLeitor(pFileName, pFormato);
    // Off by default, so pixels come as stored. Only the first read in ImageenConvert asks for the
    // orientation tag to be applied.
    lLeitor.setAutoTransform(pAutoOrientar);
    QImage lImagem = lLeitor.read();
    if (lImagem.isNull() && !pFormato.isEmpty()) {
        // A ".png" that is really a JPEG still has to load: fall back to the content.
        QImageReader lConteudo(pFileName);
        lConteudo.setAutoTransform(pAutoOrientar);
        lImagem = lConteudo.read();
        // When both attempts fail, the message comes from the first reader, the one that used the
        // requested format.
        if (lImagem.isNull())
            throw EInOutError(lLeitor.errorString());
    } else if (lImagem.isNull()) {
        throw EInOutError(lLeitor.errorString());
    }
    return lImagem;
}

void GravarImagem(const QImage &pImagem, const QString &pFileName, const QByteArray &pFormato, int pQualidade)
{
    // The explicit format decides the encoding whatever the extension says, so a file called
    // "x.bmp" can receive JPEG data.
    QImageWriter lEscritor(pFileName, pFormato);
    lEscritor.setQuality(pQualidade);
    if (!lEscritor.write(pImagem))
        throw EFCreateError(lEscritor.errorString() + QStringLiteral(": ") + pFileName);
}

// Resampling keeps the width and derives the height with integer division, as stored pictures expect.
QImage Reamostrar(const QImage &pImagem, int pLargura)
{
    // The product is taken in 64 bits so large sizes cannot overflow. 1024 x 700 brought to 300
    // wide gives 300 * 700 / 1024 = 205. The width must not be zero, which both callers check
    // beforehand.
    const int lAltura = int(qint64(pLargura) * pImagem.height() / pImagem.width());
    // A very flat picture can reach height 0, as 3000 x 10 at width 100 does. Scaling to a zero
    // side would give a null image, hence the minimum of 1.
    return pImagem.scaled(qMax(1, pLargura), qMax(1, lAltura), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Pictures for the mobile time clock and compressed saves must fit 800 x 600.
QImage LimitarMobile(const QImage &pImagem)
{
    // A picture that already fits is returned as it is, so small ones are never enlarged.
    if (pImagem.width() <= 800 && pImagem.height() <= 600)
        return pImagem;
    // The proportions hold inside the box: 1600 x 900 becomes 800 x 450, and 600 x 800 becomes 450
    // x 600.
    return pImagem.scaled(800, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Callers append names by plain concatenation, so the separator has to be present but not doubled.
QString PastaComBarra(const QString &pPasta)
{
    return pPasta.endsWith(QLatin1Char('/')) ? pPasta : pPasta + QLatin1Char('/');
}

void LimparCacheLogo(const QString &pPasta, const QDateTime &pAgora)
{
    // A folder that does not exist yet lists no files, so the first run needs no special case.
    const QFileInfoList lArquivos = QDir(pPasta).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files);
    for (const QFileInfo &lArquivo : lArquivos) {
        // Whole days, rounded down: a file 7 days and 23 hours old counts as 7 and stays, and it
        // goes once 8 full days have passed. A file dated after pAgora gives zero or a negative
        // number and stays too.
        const qint64 lDias = lArquivo.lastModified().secsTo(pAgora) / 86400;
        if (lDias > 7)
            QFile::remove(lArquivo.absoluteFilePath());
    }
}

} // namespace

// Only builds the path, with PastaSistema taking precedence when it is set; ImageLoadFromDB
// creates the folder.
QString TPZ_Imagem::PastaCacheImagens()
{
    return PastaComBarra(PastaSistema.isEmpty() ? TConstanteInitialization::PastaBase() : PastaSistema)
        + QStringLiteral("ImgTemp/");
}

// Kept apart from the content cache because LimparCacheLogo deletes every old .jpg it finds here.
QString TPZ_Imagem::PastaCacheLogoDiario()
{
    return PastaComBarra(PastaSistema.isEmpty() ? TConstanteInitialization::PastaBase() : PastaSistema)
        + QStringLiteral("LogoEmpresaComCacheDiario/");
}

// Returns the path of the cached file, or an empty string with a null picture when the blob holds
// none. The overload for controls relies on that empty string.
QString TPZ_Imagem::ImageLoadFromDB(const ICampoBlob &pFieldImagem, QImage &pImagem)
{
    const QByteArray lDados = pFieldImagem.IsNull() ? QByteArray() : pFieldImagem.AsBytes();
    // A blob of exactly 100 bytes still counts as empty; 101 bytes are treated as a picture and
    // must decode.
    if (lDados.size() <= kTamanhoBlobVazio) {
        pImagem = QImage();
        return {};
    }
    const QString lPasta = PastaCacheImagens();
    QDir().mkpath(lPasta);
    // Equal bytes give the same file, and a changed picture gets another name, so a cached file
    // never needs refreshing. The extension is .jpg even when the bytes are of another format.
    const QString lArquivo =
        lPasta + QString::fromLatin1(QCryptographicHash::hash(lDados, QCryptographicHash::Md5).toHex())
        + QStringLiteral(".jpg");
    if (!QFileInfo::exists(lArquivo)) {
        // Written whole or not at all: a half-written file would be taken as cached forever.
        QSaveFile lSaida(lArquivo);
        if (!lSaida.open(QIODevice::WriteOnly) || lSaida.write(lDados) != lDados.size() || !lSaida.commit())
            throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(lArquivo, lSaida.errorString()));
    }
    // Read without a format, since the .jpg name says nothing about the content. pImagem changes
    // only if the decoding succeeds.
    pImagem = LerImagem(lArquivo);
    return lArquivo;
}

QString TPZ_Imagem::ImageLoadFromDB(const ICampoBlob &pFieldImagem, IPDVImageControl &pImagem)
{
    QImage lImagem;
    // Decoding into a local picture first means that bad data throws before the control is
    // touched.
    const QString lArquivo = ImageLoadFromDB(pFieldImagem, lImagem);
    if (lArquivo.isEmpty())
        pImagem.ClearImage();
    else
        pImagem.ShowImageFile(lArquivo);
    return lArquivo;
}

// Works in memory only and never throws: NULL, fewer than 44 bytes, an unknown signature or
// undecodable data all give nullptr, so callers must test the result.
std::unique_ptr<TGraficoImagem> TPZ_Imagem::ImageLoadFromDB(const ICampoBlob &pFieldImagem)
{
    try {
        const QByteArray lDados = pFieldImagem.IsNull() ? QByteArray() : pFieldImagem.AsBytes();
        TGraphicClass lClasse = gcNenhum;
        if (!FindGraphicClass(lDados.constData(), lDados.size(), lClasse))
            return nullptr;
        QImage lImagem;
        if (!lImagem.loadFromData(lDados, FormatoQt(lClasse).constData()) || lImagem.isNull())
            return nullptr;
        auto lGrafico = std::make_unique<TGraficoImagem>();
        lGrafico->Classe = lClasse;
        lGrafico->Imagem = lImagem;
        return lGrafico;
    } catch (...) {
        return nullptr;
    }
}

// Decodes, resamples to pLargura, encodes in memory and decodes again, so the returned picture
// shows the effect of pQualidade. Unlike the plain overload it reports a bad picture with
// TExceptionValidacao.
std::unique_ptr<TGraficoImagem> TPZ_Imagem::ImageLoadFromDBCompress(const ICampoBlob &pFieldImagem, int pLargura,
                                                                    int pQualidade)
{
    const QByteArray lDados = pFieldImagem.IsNull() ? QByteArray() : pFieldImagem.AsBytes();
    TGraphicClass lClasse = gcNenhum;
    QImage lImagem;
    if (!FindGraphicClass(lDados.constData(), lDados.size(), lClasse)
        || !lImagem.loadFromData(lDados, FormatoQt(lClasse).constData()) || lImagem.width() <= 0)
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    lImagem = Reamostrar(lImagem, pLargura);

    QByteArray lSaida;
    QBuffer lBuffer(&lSaida);
    lBuffer.open(QIODevice::WriteOnly);
    // PNG stays PNG, which keeps its transparency; every other class is encoded as JPEG.
    QImageWriter lEscritor(&lBuffer, lClasse == gcPNG ? "PNG" : "JPG");
    // For PNG the quality is turned into a compression level: 80 gives 10 - 8 = 2, while 0 gives
    // 10, which qBound holds at 9. The level changes size and speed, not the pixels.
    if (lClasse == gcPNG)
        lEscritor.setQuality(QualidadeDoNivelPNG(int(qBound(qint64(0), qint64(10 - Round(pQualidade / 10.0)), qint64(9)))));
    else
        lEscritor.setQuality(pQualidade);
    if (!lEscritor.write(lImagem))
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));

    auto lGrafico = std::make_unique<TGraficoImagem>();
    lGrafico->Classe = lClasse;
    // The picture is taken from the encoded bytes and not from lImagem, so JPEG losses are
    // included.
    lGrafico->Imagem.loadFromData(lSaida);
    return lGrafico;
}

// Stores the bytes of the file unchanged, in whatever format it has, unless it exceeds
// kTamanhoMaximoArquivo; then the reduced copy is stored.
void TPZ_Imagem::ImageSaveToDB(const QString &pFileName, ICampoBlob &pFieldImagem)
{
    const QString lArquivo = VerificaTamanhoMaximo(pFileName);
    LerImagem(lArquivo);  // refuses what is not a picture before it reaches the database
    QFile lEntrada(lArquivo);
    if (!lEntrada.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(lArquivo, lEntrada.errorString()));
    pFieldImagem.LoadFromBytes(lEntrada.readAll());
}

void TPZ_Imagem::ImageSaveToDBCompressed(const QString &pFileName, ICampoBlob &pFieldImagem)
{
    const bool lPNG = EhPNG(pFileName);
    // The extension picks the decoder, and LerImagem falls back to the content if it misleads.
    const QImage lImagem = LimitarMobile(LerImagem(pFileName, lPNG ? "PNG" : "JPG"));
    const QString lPasta = TPZ_Sistema::NovaPastaTemporaria();
    // Must live until ImageSaveToDB has read the copy, as its destructor deletes the folder, also
    // when a step throws.
    const TRemoverPasta lRemover{lPasta};
    // The copy keeps its extension, by which ImageenConvert would pick the format if the copy were
    // still over the size limit.
    const QString lCopia = lPasta + QFileInfo(pFileName).fileName();
    // Level 3 becomes quality 100 - ceil(3 * 91 / 9) = 100 - 31 = 69.
    if (lPNG)
        GravarImagem(lImagem, lCopia, "PNG", QualidadeDoNivelPNG(3));
    else
        GravarImagem(lImagem, lCopia, "JPG", 100);
    ImageSaveToDB(lCopia, pFieldImagem);
}

// pFieldName is used as a file path. The bytes come back unchanged, with no size limit and no
// reduction applied.
QByteArray TPZ_Imagem::ImageSaveToDBParamByName(const QString &pFieldName)
{
    // The decoded picture is dropped; the call is there to throw if the file is not a picture.
    LerImagem(pFieldName);
    QFile lEntrada(pFieldName);
    if (!lEntrada.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(pFieldName, lEntrada.errorString()));
    return lEntrada.readAll();
}

void TPZ_Imagem::JPEGSaveToDB(const QString &pFileName, ICampoBlob &pFieldImagem)
{
    const QString lArquivo = VerificaTamanhoMaximo(pFileName);
    // Decoded before the bytes are examined, so that the picture is at hand if it has to be
    // encoded again.
    const QImage lImagem = LerImagem(lArquivo, "JPG");
    QByteArray lDados;
    QFile lEntrada(lArquivo);
    TGraphicClass lClasse = gcNenhum;
    if (lEntrada.open(QIODevice::ReadOnly)) {
        lDados = lEntrada.readAll();
        // A PNG renamed to .jpg gets past LerImagem through its content, so the signature has to
        // be checked here. A true JPEG is stored byte for byte, without a second loss.
        if (FindGraphicClass(lDados.constData(), lDados.size(), lClasse) && lClasse == gcJPEG) {
            pFieldImagem.LoadFromBytes(lDados);
            return;
        }
    }
    // Not JPEG data on disk: store the picture re-encoded, so the field always holds a JPEG.
    lDados.clear();
    QBuffer lSaida(&lDados);
    lSaida.open(QIODevice::WriteOnly);
    lImagem.save(&lSaida, "JPG", 100);
    pFieldImagem.LoadFromBytes(lDados);
}

void TPZ_Imagem::JPEGLoadFromDB(const ICampoBlob &pFieldImagem, QImage &pImagem)
{
    if (pFieldImagem.IsNull()) {
        pImagem = QImage();
        return;
    }
    JPEGLoadFromDB(pFieldImagem.AsBytes(), pImagem);
}

void TPZ_Imagem::JPEGLoadFromDB(const QByteArray &pStream, QImage &pImagem)
{
    // Data the JPEG reader cannot decode shows as no picture, not as an error.
    QImage lImagem;
    if (pStream.isEmpty() || !lImagem.loadFromData(pStream, "JPG"))
        lImagem = QImage();
    pImagem = lImagem;
}

// Returns pFileName itself when the file is within the limit, otherwise the path of a reduced copy
// in a temporary folder.
QString TPZ_Imagem::VerificaTamanhoMaximo(const QString &pFileName)
{
    if (!QFileInfo::exists(pFileName))
        throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado!"));
    QString lAtual = pFileName;
    // Takes the size without decoding the pixels. If it cannot be read the width is -1, and an
    // oversized file then ends in the exception below at the first step.
    int lLargura = QImageReader(pFileName).size().width();
    // Each smaller copy replaces the one before; only the last one is the caller's.
    const auto lDescartar = [&](const QString &pCopia) {
        // The caller's own file must be left out: removing its folder would delete everything
        // stored beside it.
        if (pCopia != pFileName)
            QDir(QFileInfo(pCopia).absolutePath()).removeRecursively();
    };
    // Each round takes 100 pixels off and converts the previous copy: an oversized file 4000 wide
    // is tried at 3900, then 3800, until its size on disk fits.
    while (QFileInfo(lAtual).size() > kTamanhoMaximoArquivo) {
        lLargura -= 100;
        // Without this the loop would never end on a picture that stays too big at 100 pixels.
        if (lLargura <= 0) {
            lDescartar(lAtual);
            throw TExceptionValidacao(QStringLiteral("Imagem muito grande para reduzir!"));
        }
        const QString lConvertido = ImageenConvert(lAtual, lLargura, true);
        // Has to follow the conversion, which reads lAtual, and precede the test, so that the old
        // copy goes even when no new one was made.
        lDescartar(lAtual);
        if (lConvertido.isEmpty())
            throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
        lAtual = lConvertido;
    }
    return lAtual;
}

// Writes an upright copy, reads it back, then writes the final one. The result lies in a new
// temporary folder that passes to the caller. An empty string means a picture with a zero side,
// and failures become TExceptionErroInterno.
QString TPZ_Imagem::ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir)
{
    try {
        const QString lNome = QFileInfo(pFileName).fileName();
        const bool lPNG = EhPNG(pFileName);
        const QByteArray lFormato = lPNG ? QByteArray("PNG") : QByteArray("JPG");
        // The copies keep the names the callers know, in a folder of this conversion alone.
        const QString lTemp = TPZ_Sistema::NovaPastaTemporaria();
        TRemoverPasta lRemover{lTemp};

        const QString lOrientado = lTemp + QStringLiteral("AdjustOrientation") + lNome;
        // The rotation is put into the pixels here, so the width compared below is that of the
        // upright picture. Quality 100, or level 0 for PNG, keeps the loss of this intermediate
        // step small.
        GravarImagem(LerImagem(pFileName, {}, true), lOrientado, lFormato, lPNG ? QualidadeDoNivelPNG(0) : 100);
        QImage lImagem = LerImagem(lOrientado);
        QFile::remove(lOrientado);

        int lQualidade;
        // With pLargura 800 and no pComprimir, a picture 640 wide keeps its size at quality 100.
        // With pComprimir it is enlarged to 800, and one 1200 wide comes down to 800 in both
        // cases; resampled JPEGs use quality 90.
        if (!pComprimir && lImagem.width() < pLargura) {
            lQualidade = lPNG ? QualidadeDoNivelPNG(3) : 100;
        } else {
            lQualidade = lPNG ? QualidadeDoNivelPNG(3) : 90;
            // Guards the division by the width in Reamostrar. The guard object still holds the
            // folder, so it is removed on this return.
            if (lImagem.width() == 0 || lImagem.height() == 0)
                return {};
            lImagem = Reamostrar(lImagem, pLargura);
        }
        const QString lConvertido = lTemp + QStringLiteral("Converted_") + lNome;
        GravarImagem(lImagem, lConvertido, lFormato, lQualidade);
        // Releases the folder to the caller. It must stay after the last write, or a failure there
        // would leave the folder behind.
        lRemover.Pasta.clear();
        return lConvertido;
    } catch (const Exception &E) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao converter Imagem! ") + E.Message());
    } catch (const std::exception &E) {
        throw TExceptionErroInterno(QStringLiteral("Erro ao converter Imagem! ") + QString::fromUtf8(E.what()));
    }
}

// Writes a JPEG to pFileNameDestino only when a limit is exceeded; otherwise it returns pFileName
// and writes nothing. The returned path is therefore how a caller learns which file to use.
QString TPZ_Imagem::NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
                                            int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade)
{
    const QFileInfo lInfo(pFileName);
    if (!lInfo.exists() || pMaxLargura <= 0 || pMaxAltura <= 0)
        return pFileName;
    // Reads only the dimensions, which spares decoding pictures that already fit. An unreadable
    // one is handed back as it came.
    const QSize lTamanho = QImageReader(pFileName).size();
    if (lTamanho.width() <= 0 || lTamanho.height() <= 0)
        return pFileName;
    const bool lMaior = lTamanho.width() > pMaxLargura || lTamanho.height() > pMaxAltura;
    // A pMaxBytes of zero or less turns the byte limit off.
    if (!lMaior && !(pMaxBytes > 0 && lInfo.size() > pMaxBytes))
        return pFileName;

    const QImage lOrigem = LerImagem(pFileName);
    // The tighter side decides: 2000 x 1000 in 800 x 600 gives min(0.4, 0.6) = 0.4, so 800 x 400.
    // The cap of 1.0 prevents enlarging, and a picture over the byte limit alone keeps its size
    // and is just encoded again.
    const double lEscala = qMin(1.0, qMin(double(pMaxLargura) / lOrigem.width(), double(pMaxAltura) / lOrigem.height()));
    // Thin pictures could round to zero: 5000 x 1 scaled by 0.16 would lose its height.
    const int lLargura = int(qMax<qint64>(1, Round(lOrigem.width() * lEscala)));
    const int lAltura = int(qMax<qint64>(1, Round(lOrigem.height() * lEscala)));

    // JPEG has no transparency, so the picture is painted over white; transparent areas would
    // otherwise show whatever lay beneath.
    QImage lDestino(lLargura, lAltura, QImage::Format_RGB888);
    lDestino.fill(Qt::white);
    {
        // The block ends the painter before the image is written, so all drawing is finished by
        // then.
        QPainter lPintor(&lDestino);
        lPintor.setRenderHint(QPainter::SmoothPixmapTransform);
        lPintor.drawImage(QRect(0, 0, lLargura, lAltura), lOrigem);
    }
    QDir().mkpath(QFileInfo(pFileNameDestino).absolutePath());
    QImageWriter lEscritor(pFileNameDestino, "JPG");
    lEscritor.setQuality(pQualidade);
    lEscritor.setProgressiveScanWrite(false);
    if (!lEscritor.write(lDestino))
        throw EFCreateError(lEscritor.errorString() + QStringLiteral(": ") + pFileNameDestino);
    return pFileNameDestino;
}

// Writes a copy even when the picture already fits, so the returned path never points to pPath.
// The copy's folder is the caller's to remove.
QString TPZ_Imagem::CarregaImagemPontoMobile(const QString &pPath)
{
    const QImage lImagem = LimitarMobile(LerImagem(pPath, "JPG"));
    const QString lPasta = TPZ_Sistema::NovaPastaTemporaria();
    TRemoverPasta lRemover{lPasta};
    const QString lConvertido = lPasta + QStringLiteral("Converted_") + QFileInfo(pPath).fileName();
    GravarImagem(lImagem, lConvertido, "JPG", 100);
    // From here the folder outlives this method; until this line a failed write still removes it.
    lRemover.Pasta.clear();
    return lConvertido;
}

void TPZ_Imagem::ImageResize(QImage &pFile, int pAltura)
{
    // Only shrinks. A null picture has height 0 and also returns here, which keeps the division
    // below from meeting zero.
    if (pAltura <= 0 || pAltura >= pFile.height())
        return;
    // The width follows the height: 1000 x 500 at height 100 becomes 200 x 100.
    const int lLargura = int(qint64(pFile.width()) * pAltura / pFile.height());
    pFile = pFile.scaled(qMax(1, lLargura), pAltura, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TPZ_Imagem::ConvertToBitmap(const QImage &Source, QImage &Bitmap)
{
    // Format_RGB32 carries no alpha, so transparent parts of Source turn white. Bitmap is replaced
    // before Source is drawn, so the two must be different objects.
    Bitmap = QImage(Source.size(), QImage::Format_RGB32);
    Bitmap.fill(Qt::white);
    QPainter lPintor(&Bitmap);
    lPintor.drawImage(0, 0, Source);
}

void TPZ_Imagem::JPEGLoad(const QString &pFileName, IPDVImageControl &pImagem)
{
    // Only existence is checked; the file goes to the control without being decoded here.
    if (!QFileInfo::exists(pFileName))
        throw TExceptionValidacao(QStringLiteral("Arquivo de Imagem não Encontrado"));
    pImagem.ShowImageFile(pFileName);
}

// A missing file raises EAbort here, not the validation error of the overload for controls.
void TPZ_Imagem::JPEGLoad(const QString &pFileName, QImage &pImagem)
{
    if (!QFileInfo::exists(pFileName))
        throw EAbort();
    pImagem = LerImagem(pFileName, "JPG");
}

// Stricter than JPEGLoadFromDB: empty data gives a null picture in both, but data that cannot be
// decoded throws here. pImagem is left alone in that case.
void TPZ_Imagem::JPEGLoad(const QByteArray &pStream, QImage &pImagem)
{
    if (pStream.isEmpty()) {
        pImagem = QImage();
        return;
    }
    QImage lImagem;
    if (!lImagem.loadFromData(pStream, "JPG"))
        throw EInOutError(QStringLiteral("JPEG error #53"));
    pImagem = lImagem;
}

void TPZ_Imagem::JPEGSave(const QString &pFileName, const QImage &pImagem)
{
    GravarImagem(pImagem, pFileName, "JPG", 100);
}

// Returns false with gcNenhum when nothing matches. A true result does not promise a decodable
// picture, as only signatures are compared.
bool TPZ_Imagem::FindGraphicClass(const char *Buffer, qint64 BufferSize, TGraphicClass &GraphicClass)
{
    GraphicClass = gcNenhum;
    // 44 bytes cover the farthest read, the four bytes at offset 40 in the EMF test, so no later
    // comparison needs its own length check.
    if (!Buffer || BufferSize < 44)
        return false;
    const auto *b = reinterpret_cast<const uchar *>(Buffer);
    static constexpr uchar kPNG[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    // The order matters at the end of the chain: the icon test looks only at bytes 2 and 3, so
    // data starting with "BM" and then 01 00 would pass for an icon if it ran earlier.
    if (b[0] == 'I' && b[1] == 'I' && Le16LE(b + 2) == 42)
        GraphicClass = gcWICImage;
    else if (b[0] == 'B' && b[1] == 'M')
        GraphicClass = gcBitmap;
    else if (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42)
        GraphicClass = gcWICImage;
    else if (b[0] == 0xFF && b[1] == 0xD8)
        GraphicClass = gcJPEG;
    else if (memcmp(b, kPNG, sizeof kPNG) == 0)
        GraphicClass = gcPNG;
    else if (Le32LE(b) == 0x9AC6CDD7u)
        GraphicClass = gcMetafile;
    else if (Le32LE(b) == 1 && memcmp(b + 40, " EMF", 4) == 0)
        GraphicClass = gcEnhMetafile;
    else if (memcmp(b, "GIF", 3) == 0)
        GraphicClass = gcGIF;
    else if (Le16LE(b + 2) == 1)
        GraphicClass = gcIcon;
    return GraphicClass != gcNenhum;
}

// Has three outcomes: an empty string for a missing file, the word "Error" for one that cannot be
// opened or is empty, and otherwise the text. Callers have to tell "Error" from real data.
QString TPZ_Imagem::ImageToBase64Encoding(const QString &pFileName, bool pMime)
{
    if (!QFileInfo::exists(pFileName))
        return {};
    QFile lEntrada(pFileName);
    if (!lEntrada.open(QIODevice::ReadOnly))
        return QStringLiteral("Error");
    const QString lBase64 = QString::fromLatin1(lEntrada.readAll().toBase64());
    if (lBase64.isEmpty())
        return QStringLiteral("Error");
    if (!pMime)
        return lBase64;
    // The extension is used as written, so "foto.png" gives "data:image/png;base64," before the
    // data.
    return QStringLiteral("data:image/") + QFileInfo(pFileName).suffix() + QStringLiteral(";base64,") + lBase64;
}

// Takes bare Base64, without the prefix that ImageToBase64Encoding adds when pMime is set. The
// content has to be a BMP; other data throws EConvertError.
QImage TPZ_Imagem::convertBase64ToBitmap(const QString &base64)
{
    const auto lDecodificado = QByteArray::fromBase64Encoding(base64.toLatin1());
    if (!lDecodificado)
        throw EConvertError(QStringLiteral("Invalid Base64 data"));
    QImage lImagem;
    if (!lImagem.loadFromData(*lDecodificado, "BMP"))
        throw EConvertError(QStringLiteral("Bitmap image is not valid"));
    return lImagem;
}

QString TPZ_Imagem::GetExtensionFromBase64(const QString &pBase64)
{
    static const struct {
        const char *Prefixo;
        const char *Extensao;
    } kPrefixos[] = {
        {"JVBERi0", "PDF"}, {"R0lGODdh", "GIF"}, {"R0lGODlh", "GIF"}, {"iVBORw0KGgo", "PNG"}, {"/9j/", "JPG"},
    };
    // Searches the whole text, so a "data:" prefix does no harm. The first entry that matches
    // wins, and the short "/9j/" comes last because those four characters can also turn up inside
    // the data of the other formats.
    for (const auto &lPrefixo : kPrefixos)
        if (pBase64.contains(QLatin1String(lPrefixo.Prefixo)))
            return QString::fromLatin1(lPrefixo.Extensao);
    return {};
}

// Replaces the shared reader. Until this is called, the logo methods without a reader argument
// leave the picture untouched.
void TPZ_Imagem::SetLeitorLogoEmpresa(TLeitorLogoEmpresa pLeitor)
{
    LeitorLogo() = std::move(pLeitor);
}

namespace {
void LerLogo(int pEmpresa, const QString &pCampo, QImage &pPicture, const TLeitorLogoEmpresa &pLeitor)
{
    // Reports print without a logo rather than fail: every error leaves the picture as it was.
    try {
        if (!pLeitor)
            return;
        // A missing value becomes a NULL field, for which ImageLoadFromDB yields a null picture
        // without throwing.
        const TCampoBlobMemoria lCampo(pLeitor(pEmpresa, pCampo));
        QImage lImagem;
        TPZ_Imagem::ImageLoadFromDB(lCampo, lImagem);
        // Assigned last, so a failure cannot leave a half-changed result. A company without a logo
        // is no failure: pPicture is then set to a null picture.
        pPicture = lImagem;
    } catch (...) {
    }
}
} // namespace

void TPZ_Imagem::GetLogoEmpresa(int pEmpresa, QImage &pPicture)
{
    GetLogoEmpresa(pEmpresa, pPicture, LeitorLogo());
}

void TPZ_Imagem::GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture)
{
    GetLogoFiscalEmpresa(pEmpresa, pPicture, LeitorLogo());
}

void TPZ_Imagem::GetLogoEmpresa(int pEmpresa, QImage &pPicture, const TLeitorLogoEmpresa &pLeitor)
{
    LerLogo(pEmpresa, QStringLiteral("LOGO"), pPicture, pLeitor);
}

void TPZ_Imagem::GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture, const TLeitorLogoEmpresa &pLeitor)
{
    LerLogo(pEmpresa, QStringLiteral("NFE_LOGO_EMPRESA"), pPicture, pLeitor);
}

// Serves the logo from today's file and asks the reader only if that file is absent or unreadable.
// A logo changed during the day therefore shows from the next day on.
void TPZ_Imagem::GetLogoEmpresaComCacheDiario(int pEmpresaID, QImage &pPicture, const QDateTime &pAgora)
{
    const QString lPasta = PastaCacheLogoDiario();
    // Runs at each call, before today's file is looked up, so the folder needs no separate
    // cleaning job.
    LimparCacheLogo(lPasta, pAgora);
    QDir().mkpath(lPasta);
    // Company and day are both in the name, so companies do not share files and a new day misses
    // the cache by itself.
    const QString lArquivo =
        lPasta + QStringLiteral("Logo_%1_%2.jpg").arg(pEmpresaID).arg(pAgora.date().toString(QStringLiteral("yyyy.MM.dd")));
    if (QFileInfo::exists(lArquivo)) {
        QImage lImagem;
        // A file that fails to load falls through to the reader, and saving then overwrites it.
        if (lImagem.load(lArquivo)) {
            pPicture = lImagem;
            return;
        }
    }
    GetLogoEmpresa(pEmpresaID, pPicture);
    // No logo: nothing to cache, the next call asks the database again.
    if (!pPicture.isNull())
        JPEGSave(lArquivo, pPicture);
}
