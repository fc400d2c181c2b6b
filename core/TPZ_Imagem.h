#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class IPDVImageControl;

// Image operations shared by screens, reports and fiscal documents: pictures in
// blob fields (with a disk cache keyed by content), shrinking before storage,
// the company logos of the print settings, format detection and Base64.

// Graphic classes told apart by the first bytes of the data.
enum TGraphicClass {
    gcNenhum,
    gcWICImage,      // TIFF, either byte order
    gcBitmap,
    gcJPEG,
    gcPNG,
    gcMetafile,      // placeable Windows metafile
    gcEnhMetafile,
    gcGIF,
    gcIcon
};

// A decoded graphic: its class and its picture. Metafiles are recognised but
// cannot be drawn here, so no graphic is ever built for them.
struct TGraficoImagem {
    TGraphicClass Classe = gcNenhum;
    QImage Imagem;
};

// A blob field as the database layer exposes it.
class ICampoBlob {
public:
    virtual ~ICampoBlob() = default;
    virtual bool IsNull() const = 0;
    virtual QByteArray AsBytes() const = 0;
    virtual void LoadFromBytes(const QByteArray &pDados) = 0;
};

// Reads one column of the first PARAMETROS_IMPRESSO row of a company ("LOGO",
// "NFE_LOGO_EMPRESA"); the database layer plugs it in. No value: no row, null.
using TLeitorLogoEmpresa = std::function<std::optional<QByteArray>(int pEmpresa, const QString &pCampo)>;

class TPZ_Imagem {
public:
    TPZ_Imagem() = delete;

    // Blobs of this size or less hold no picture.
    static constexpr int kTamanhoBlobVazio = 100;
    static constexpr qint64 kTamanhoMaximoArquivo = 10 * 1024 * 1024;

    // Content cache of blob pictures: <base>/ImgTemp/<md5>.jpg.
    static QString PastaCacheImagens();
    static QString PastaCacheLogoDiario();

    static QString ImageLoadFromDB(const ICampoBlob &pFieldImagem, QImage &pImagem);
    static QString ImageLoadFromDB(const ICampoBlob &pFieldImagem, IPDVImageControl &pImagem);
    static std::unique_ptr<TGraficoImagem> ImageLoadFromDB(const ICampoBlob &pFieldImagem);
    static std::unique_ptr<TGraficoImagem> ImageLoadFromDBCompress(const ICampoBlob &pFieldImagem, int pLargura,
                                                                   int pQualidade);
    static void ImageSaveToDB(const QString &pFileName, ICampoBlob &pFieldImagem);
    static void ImageSaveToDBCompressed(const QString &pFileName, ICampoBlob &pFieldImagem);
    // The file's bytes as they go into a blob parameter.
    static QByteArray ImageSaveToDBParamByName(const QString &pFieldName);
    static void JPEGSaveToDB(const QString &pFileName, ICampoBlob &pFieldImagem);
    static void JPEGLoadFromDB(const ICampoBlob &pFieldImagem, QImage &pImagem);
    static void JPEGLoadFromDB(const QByteArray &pStream, QImage &pImagem);

    static QString VerificaTamanhoMaximo(const QString &pFileName);
    static QString ImageenConvert(const QString &pFileName, int pLargura, bool pComprimir);
    static QString NormalizarImagemSeMaior(const QString &pFileName, const QString &pFileNameDestino,
                                           int pMaxLargura, int pMaxAltura, qint64 pMaxBytes, int pQualidade);
    static QString CarregaImagemPontoMobile(const QString &pPath);
    static void ImageResize(QImage &pFile, int pAltura);
    static void ConvertToBitmap(const QImage &Source, QImage &Bitmap);

    static void JPEGLoad(const QString &pFileName, IPDVImageControl &pImagem);
    static void JPEGLoad(const QString &pFileName, QImage &pImagem);
    static void JPEGLoad(const QByteArray &pStream, QImage &pImagem);
    static void JPEGSave(const QString &pFileName, const QImage &pImagem);

    static bool FindGraphicClass(const char *Buffer, qint64 BufferSize, TGraphicClass &GraphicClass);

    static QString ImageToBase64Encoding(const QString &pFileName, bool pMime);
    static QImage convertBase64ToBitmap(const QString &base64);
    static QString GetExtensionFromBase64(const QString &pBase64);

    static void SetLeitorLogoEmpresa(TLeitorLogoEmpresa pLeitor);
    static void GetLogoEmpresa(int pEmpresa, QImage &pPicture);
    static void GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture);
    // The same through a given reader (one bound to a caller's transaction).
    static void GetLogoEmpresa(int pEmpresa, QImage &pPicture, const TLeitorLogoEmpresa &pLeitor);
    static void GetLogoFiscalEmpresa(int pEmpresa, QImage &pPicture, const TLeitorLogoEmpresa &pLeitor);
    // pAgora names today's file and ages the old ones; the caller passes the clock.
    static void GetLogoEmpresaComCacheDiario(int pEmpresaID, QImage &pPicture, const QDateTime &pAgora);
};
