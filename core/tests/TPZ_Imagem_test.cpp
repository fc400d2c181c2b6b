/*
 * Exercises TPZ_Imagem on pictures generated in memory: moving them between blobs, files and
 * controls, recognising formats, converting and shrinking, and caching. An in-memory blob field
 * and a recording image control stand in for the database and the screen. Tests on the shared
 * fixture redirect the global PastaSistema to a folder of their own, so caches start empty, and
 * put it back afterwards. Company logos arrive through a reader function plugged in by the test,
 * which lets it count and order the requests. Expected sizes are worked out from the aspect ratio,
 * so most checks compare dimensions rather than pixels.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <optional>
#include <thread>
#include <tuple>

#include "Exception.h"
#include "TPZ_Imagem.h"
#include "TPZ_Sistema.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"

namespace {

class TCampoBlobTeste final : public ICampoBlob {
public:
    // An empty optional is the null field, which stays distinct from a field holding zero bytes.
    // LoadFromBytes fills it, so a test can read back exactly what was stored.
    std::optional<QByteArray> Dados;
    bool IsNull() const override { return !Dados.has_value(); }
    QByteArray AsBytes() const override { return Dados.value_or(QByteArray()); }
    void LoadFromBytes(const QByteArray &pDados) override { Dados = pDados; }
};

class TControleImagemTeste final : public IPDVImageControl {
public:
    QString Mostrado;
    int Limpezas = 0;
    void SetEnabled(bool) override {}
    void SetVisible(bool) override {}
    void SetFocus() override {}
    void Refresh() override {}
    void ClearImage() override { ++Limpezas; }
    // Keeps the path and loads nothing, so HasImage turns true even for a file that can't be
    // decoded. ClearImage only counts and leaves this path in place.
    void ShowImageFile(const QString &pArquivo) override { Mostrado = pArquivo; }
    bool HasImage() override { return !Mostrado.isEmpty(); }
};

QImage Imagem(int pLargura, int pAltura, QColor pCor = Qt::red)
{
    QImage lImagem(pLargura, pAltura, QImage::Format_RGB32);
    lImagem.fill(pCor);
    return lImagem;
}

// A quality of -1 leaves the choice to Qt's default for the format. PNG and BMP are lossless, so
// tests that compare exact colours encode with those.
QByteArray Codificar(const QImage &pImagem, const char *pFormato, int pQualidade = -1)
{
    QByteArray lDados;
    QBuffer lBuffer(&lDados);
    lBuffer.open(QIODevice::WriteOnly);
    pImagem.save(&lBuffer, pFormato, pQualidade);
    return lDados;
}

// Every test gets a base folder of its own, so caches start empty; converted copies go to
// folders of their own inside the program's temporary folder.
class TPZ_ImagemTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // PastaSistema is a global shared with other tests in the same process, so the old value
        // has to be kept before it is replaced.
        FPastaAnterior = PastaSistema;
        PastaSistema = FDir.path() + QStringLiteral("/base/");
    }
    void TearDown() override
    {
        PastaSistema = FPastaAnterior;
        // The readers installed by the logo tests capture local variables by reference. Those are
        // gone once the test body ends, so the reader must be dropped before anything can call it
        // again.
        TPZ_Imagem::SetLeitorLogoEmpresa({});
    }
    // pNome may contain a subfolder, but that must already exist because QImage::save creates
    // none. The format is passed explicitly, so the extension may have any letter case. EXPECT is
    // used since ASSERT can't return from a function that yields a value.
    QString Arquivo(const QString &pNome, const QImage &pImagem, const char *pFormato, int pQualidade = -1)
    {
        const QString lCaminho = FDir.path() + QLatin1Char('/') + pNome;
        EXPECT_TRUE(pImagem.save(lCaminho, pFormato, pQualidade));
        return lCaminho;
    }
    QTemporaryDir FDir;
    QString FPastaAnterior;
};

} // namespace

TEST_F(TPZ_ImagemTest, BlobDeAte100BytesEVazio)
{
    TCampoBlobTeste lCampo;
    QImage lImagem = Imagem(4, 4);
    // Exactly 100 bytes is the largest content still treated as no picture; the output image must
    // be reset, not left as it was.
    lCampo.Dados = QByteArray(100, 'x');
    EXPECT_TRUE(TPZ_Imagem::ImageLoadFromDB(lCampo, lImagem).isEmpty());
    EXPECT_TRUE(lImagem.isNull());
    // Filled again so that the second null check proves the null field also clears the image,
    // instead of passing on the result of the first call.
    lImagem = Imagem(4, 4);
    lCampo.Dados.reset();
    EXPECT_TRUE(TPZ_Imagem::ImageLoadFromDB(lCampo, lImagem).isEmpty());
    EXPECT_TRUE(lImagem.isNull());
    // Neither call may create the cache folder, let alone a file in it.
    EXPECT_FALSE(QDir(TPZ_Imagem::PastaCacheImagens()).exists());
}

TEST_F(TPZ_ImagemTest, BlobGravadoUmaVezNoCachePorConteudo)
{
    TCampoBlobTeste lCampo;
    lCampo.Dados = Codificar(Imagem(30, 20), "PNG");
    ASSERT_GT(lCampo.Dados->size(), 100);
    QImage lImagem;
    const QString lCaminho = TPZ_Imagem::ImageLoadFromDB(lCampo, lImagem);
    const QString lMd5 = QString::fromLatin1(QCryptographicHash::hash(*lCampo.Dados, QCryptographicHash::Md5).toHex());
    // The name comes from the MD5 of the blob's bytes, so equal content shares one file. The
    // extension is .jpg even though these bytes are a PNG, so it says nothing about the format.
    EXPECT_EQ(lCaminho, TPZ_Imagem::PastaCacheImagens() + lMd5 + QStringLiteral(".jpg"));
    EXPECT_EQ(lImagem.size(), QSize(30, 20));

    // A second load of the same content reads the existing file and never rewrites it.
    const QDateTime lAntigo(QDate(2020, 1, 1), QTime(12, 0));
    {
        // ReadWrite keeps the content, where WriteOnly would truncate it. The inner scope closes
        // the file before the next load, so the back-dated time is already in place then.
        QFile lArquivo(lCaminho);
        ASSERT_TRUE(lArquivo.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lArquivo.setFileTime(lAntigo, QFileDevice::FileModificationTime));
    }
    QImage lDeNovo;
    EXPECT_EQ(TPZ_Imagem::ImageLoadFromDB(lCampo, lDeNovo), lCaminho);
    EXPECT_EQ(lDeNovo.size(), QSize(30, 20));
    EXPECT_EQ(QFileInfo(lCaminho).lastModified(), lAntigo);
    EXPECT_EQ(QDir(TPZ_Imagem::PastaCacheImagens()).entryList(QDir::Files).size(), 1);
}

TEST_F(TPZ_ImagemTest, ControleDeImagemLimpaOuMostraOArquivo)
{
    TCampoBlobTeste lCampo;
    TControleImagemTeste lControle;
    // The field is null here, so the control is cleared once and receives no path.
    TPZ_Imagem::ImageLoadFromDB(lCampo, lControle);
    EXPECT_EQ(lControle.Limpezas, 1);
    lCampo.Dados = Codificar(Imagem(10, 10), "BMP");
    const QString lCaminho = TPZ_Imagem::ImageLoadFromDB(lCampo, lControle);
    EXPECT_EQ(lControle.Mostrado, lCaminho);
    EXPECT_TRUE(QFileInfo::exists(lCaminho));
}

struct CasoAssinatura {
    const char *nome;
    QByteArray inicio;
    TGraphicClass classe;
};

// Pads to 44 bytes, the shortest input FindGraphicClass will classify: a 6-byte GIF signature gets
// 38 filler bytes. The qMax keeps the count from going negative, so longer input passes through
// unchanged.
QByteArray Com44(QByteArray pInicio)
{
    pInicio.append(QByteArray(qMax(0, 44 - int(pInicio.size())), '\x07'));
    return pInicio;
}

// The marker fills bytes 40 to 43, which makes 44 bytes the least that can hold this signature.
QByteArray Emf()
{
    QByteArray lDados(44, '\0');
    lDados[0] = 1;
    lDados.replace(40, 4, " EMF");
    return lDados;
}

class FindGraphicClassCasos : public testing::TestWithParam<CasoAssinatura> {};
TEST_P(FindGraphicClassCasos, ReconheceAPrimeiraAssinatura)
{
    const QByteArray lDados = Com44(GetParam().inicio);
    // Starts as a real class so that the unknown signature must overwrite it with gcNenhum, not
    // merely return false.
    TGraphicClass lClasse = gcBitmap;
    EXPECT_EQ(TPZ_Imagem::FindGraphicClass(lDados.constData(), lDados.size(), lClasse), GetParam().classe != gcNenhum);
    EXPECT_EQ(lClasse, GetParam().classe);
}
// Signatures containing zero bytes are built with an explicit length, because a bare literal would
// be cut at the first NUL. Both TIFF byte orders map to gcWICImage.
INSTANTIATE_TEST_SUITE_P(
    Assinaturas, FindGraphicClassCasos,
    testing::Values(CasoAssinatura{"tiff_little_endian", QByteArray("II\x2A\x00", 4), gcWICImage},
                    CasoAssinatura{"tiff_big_endian", QByteArray("MM\x00\x2A", 4), gcWICImage},
                    CasoAssinatura{"bitmap", "BM", gcBitmap},
                    CasoAssinatura{"jpeg", "\xFF\xD8\xFF\xE0", gcJPEG},
                    CasoAssinatura{"png", "\x89PNG\r\n\x1A\n", gcPNG},
                    CasoAssinatura{"metafile", "\xD7\xCD\xC6\x9A", gcMetafile},
                    CasoAssinatura{"enhanced_metafile", Emf(), gcEnhMetafile},
                    CasoAssinatura{"gif", "GIF89a", gcGIF},
                    CasoAssinatura{"icone", QByteArray("\x00\x00\x01\x00", 4), gcIcon},
                    CasoAssinatura{"desconhecido", "XYZW", gcNenhum}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(TPZ_ImagemFormato, MenosDe44BytesNaoTemClasse)
{
    const QByteArray lPng = Codificar(Imagem(8, 8), "PNG");
    TGraphicClass lClasse = gcJPEG;
    // The same PNG is passed twice and only the stated length differs: 43 is refused and resets
    // the class, 44 is accepted.
    EXPECT_FALSE(TPZ_Imagem::FindGraphicClass(lPng.constData(), 43, lClasse));
    EXPECT_EQ(lClasse, gcNenhum);
    EXPECT_TRUE(TPZ_Imagem::FindGraphicClass(lPng.constData(), 44, lClasse));
    EXPECT_EQ(lClasse, gcPNG);
}

struct CasoBase64 {
    const char *nome;
    const char *texto;
    const char *extensao;
};
class ExtensaoBase64 : public testing::TestWithParam<CasoBase64> {};
// The prefix is searched for anywhere in the text, which is how a data URI is recognised. Order
// matters when two match: the row with the JPG prefix first and the PDF one after it must give
// PDF. No match gives an empty string.
TEST_P(ExtensaoBase64, PrimeiroPrefixoContido)
{
    EXPECT_EQ(TPZ_Imagem::GetExtensionFromBase64(QString::fromLatin1(GetParam().texto)),
              QString::fromLatin1(GetParam().extensao));
}
INSTANTIATE_TEST_SUITE_P(
    Prefixos, ExtensaoBase64,
    testing::Values(CasoBase64{"pdf", "JVBERi0xLjQK", "PDF"}, CasoBase64{"gif87", "R0lGODdhAQAB", "GIF"},
                    CasoBase64{"gif89_no_meio", "data:image/gif;base64,R0lGODlhAQAB", "GIF"},
                    CasoBase64{"png", "iVBORw0KGgoAAAANS", "PNG"}, CasoBase64{"jpg", "/9j/4AAQSkZJRg", "JPG"},
                    CasoBase64{"pdf_antes_de_jpg", "/9j/JVBERi0", "PDF"}, CasoBase64{"nenhum", "SGVsbG8=", ""},
                    CasoBase64{"vazio", "", ""}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TPZ_ImagemTest, Base64DeArquivo)
{
    // A missing file gives an empty string, not an exception, so callers have to test the result.
    EXPECT_EQ(TPZ_Imagem::ImageToBase64Encoding(FDir.path() + QStringLiteral("/falta.png"), true), QString());
    const QString lCaminho = Arquivo(QStringLiteral("logo.PnG"), Imagem(3, 3), "PNG");
    QFile lArquivo(lCaminho);
    ASSERT_TRUE(lArquivo.open(QIODevice::ReadOnly));
    const QString lEsperado = QString::fromLatin1(lArquivo.readAll().toBase64());
    EXPECT_EQ(TPZ_Imagem::ImageToBase64Encoding(lCaminho, false), lEsperado);
    // The media type repeats the file's extension letter for letter, so logo.PnG gives image/PnG
    // with no lowering of case.
    EXPECT_EQ(TPZ_Imagem::ImageToBase64Encoding(lCaminho, true), QStringLiteral("data:image/PnG;base64,") + lEsperado);
    EXPECT_EQ(TPZ_Imagem::GetExtensionFromBase64(lEsperado), QStringLiteral("PNG"));
}

TEST(TPZ_ImagemFormato, Base64ParaBitmap)
{
    const QString lBmp = QString::fromLatin1(Codificar(Imagem(5, 7, Qt::blue), "BMP").toBase64());
    const QImage lImagem = TPZ_Imagem::convertBase64ToBitmap(lBmp);
    EXPECT_EQ(lImagem.size(), QSize(5, 7));
    EXPECT_EQ(lImagem.pixelColor(2, 3), QColor(Qt::blue));
    // Text that decodes to something other than a picture and text outside the Base64 alphabet
    // must both raise Exception; neither may return a null image.
    EXPECT_THROW(TPZ_Imagem::convertBase64ToBitmap(QStringLiteral("SGVsbG8=")), Exception);
    EXPECT_THROW(TPZ_Imagem::convertBase64ToBitmap(QStringLiteral("@@@")), Exception);
}

TEST(TPZ_ImagemGrafico, CarregaPelaClasseOuNada)
{
    TCampoBlobTeste lCampo;
    lCampo.Dados = Codificar(Imagem(12, 6), "PNG");
    // This overload returns a graphic that owns both its class and its image, or nothing.
    // Unreadable, unknown and null content all end as nothing, so the result must be tested before
    // use.
    auto lGrafico = TPZ_Imagem::ImageLoadFromDB(lCampo);
    ASSERT_TRUE(lGrafico);
    EXPECT_EQ(lGrafico->Classe, gcPNG);
    EXPECT_EQ(lGrafico->Imagem.size(), QSize(12, 6));

    lCampo.Dados = Com44("GIF89a");  // a GIF signature on garbage: no graphic, nothing raised
    EXPECT_FALSE(TPZ_Imagem::ImageLoadFromDB(lCampo));
    lCampo.Dados = Com44("nada");
    EXPECT_FALSE(TPZ_Imagem::ImageLoadFromDB(lCampo));
    lCampo.Dados.reset();
    EXPECT_FALSE(TPZ_Imagem::ImageLoadFromDB(lCampo));
}

TEST(TPZ_ImagemGrafico, CompressReamostraPelaLargura)
{
    TCampoBlobTeste lCampo;
    for (const char *lFormato : {"PNG", "JPG"}) {
        lCampo.Dados = Codificar(Imagem(300, 199), lFormato);
        // The second argument is the target width and the height follows the aspect ratio. The 75
        // doesn't set the height, as the expected 66 shows.
        auto lGrafico = TPZ_Imagem::ImageLoadFromDBCompress(lCampo, 100, 75);
        ASSERT_TRUE(lGrafico) << lFormato;
        EXPECT_EQ(lGrafico->Imagem.size(), QSize(100, 66)) << lFormato;  // 100 * 199 / 300, integer division
    }
    lCampo.Dados = Com44("nada");
    // Unlike the plain load, which returns nothing for the same bytes, the compressing load raises
    // a validation error.
    EXPECT_THROW(TPZ_Imagem::ImageLoadFromDBCompress(lCampo, 100, 75), TExceptionValidacao);
}

TEST_F(TPZ_ImagemTest, SalvaArquivoNoBlob)
{
    TCampoBlobTeste lCampo;
    const QString lCaminho = Arquivo(QStringLiteral("foto.jpg"), Imagem(40, 30), "JPG");
    TPZ_Imagem::ImageSaveToDB(lCaminho, lCampo);
    QFile lArquivo(lCaminho);
    ASSERT_TRUE(lArquivo.open(QIODevice::ReadOnly));
    // The blob must match the file byte for byte, so this path stores the original without
    // encoding it again.
    EXPECT_EQ(lCampo.Dados, lArquivo.readAll());

    EXPECT_THROW(TPZ_Imagem::ImageSaveToDB(FDir.path() + QStringLiteral("/falta.jpg"), lCampo), TExceptionValidacao);
    QFile lTexto(FDir.path() + QStringLiteral("/texto.jpg"));
    ASSERT_TRUE(lTexto.open(QIODevice::WriteOnly));
    lTexto.write("nao sou imagem");
    // Closing flushes the buffered text; otherwise the call below could find an empty file and
    // fail for another reason.
    lTexto.close();
    EXPECT_ANY_THROW(TPZ_Imagem::ImageSaveToDB(lTexto.fileName(), lCampo));
}

struct CasoLimite {
    const char *nome;
    int largura, altura, larguraFinal, alturaFinal;
};
class LimiteMobile : public testing::TestWithParam<CasoLimite> {};
// The file route and the blob route are given the same source and must reach the same size, so a
// change to the 800 x 600 limit in one of them shows up here.
TEST_P(LimiteMobile, CabeEm800x600)
{
    QTemporaryDir lDir;
    const QString lNome = QStringLiteral("ponto_%1.jpg").arg(QString::fromLatin1(GetParam().nome));
    const QString lCaminho = lDir.path() + QLatin1Char('/') + lNome;
    ASSERT_TRUE(Imagem(GetParam().largura, GetParam().altura).save(lCaminho, "JPG"));
    const QString lConvertido = TPZ_Imagem::CarregaImagemPontoMobile(lCaminho);
    EXPECT_EQ(QFileInfo(lConvertido).fileName(), QStringLiteral("Converted_") + lNome);
    EXPECT_EQ(QImageReader(lConvertido).size(), QSize(GetParam().larguraFinal, GetParam().alturaFinal));

    TCampoBlobTeste lCampo;
    TPZ_Imagem::ImageSaveToDBCompressed(lCaminho, lCampo);
    QImage lGravada;
    ASSERT_TRUE(lGravada.loadFromData(*lCampo.Dados));
    EXPECT_EQ(lGravada.size(), QSize(GetParam().larguraFinal, GetParam().alturaFinal));
}
// The smaller ratio wins and is never above 1. For 1200 x 1600 the height decides, 600 / 1600 =
// 0.375, giving 450 x 600. For 1000 x 300 the width decides, 800 / 1000 = 0.8, giving 800 x 240. A
// 640 x 480 picture fits and keeps its size.
INSTANTIATE_TEST_SUITE_P(
    Tamanhos, LimiteMobile,
    testing::Values(CasoLimite{"dentro", 640, 480, 640, 480}, CasoLimite{"alta", 1200, 1600, 450, 600},
                    CasoLimite{"retrato_4x3", 1600, 1200, 800, 600},
                    // Scaling to height 600 alone would enlarge this one to 2000 x 600.
                    CasoLimite{"larga_e_baixa_nao_aumenta", 1000, 300, 800, 240}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TPZ_ImagemTest, ConverteComOuSemCompressao)
{
    const QString lJpg = Arquivo(QStringLiteral("c.jpg"), Imagem(200, 100), "JPG");
    // With false the width is an upper bound: asking for 400 leaves a 200-pixel picture alone,
    // while 50 shrinks it to 50 x 25. With true it is the exact width, so the same picture grows
    // to 400 x 200.
    const QString lMesmo = TPZ_Imagem::ImageenConvert(lJpg, 400, false);
    EXPECT_EQ(QFileInfo(lMesmo).fileName(), QStringLiteral("Converted_c.jpg"));
    EXPECT_EQ(QImageReader(lMesmo).size(), QSize(200, 100));
    EXPECT_EQ(QImageReader(TPZ_Imagem::ImageenConvert(lJpg, 400, true)).size(), QSize(400, 200));
    EXPECT_EQ(QImageReader(TPZ_Imagem::ImageenConvert(lJpg, 50, false)).size(), QSize(50, 25));

    // The upper-case extension must still lead to PNG output. The height follows the width: 30 *
    // 45 / 90 = 15.
    const QString lPng = Arquivo(QStringLiteral("c.PNG"), Imagem(90, 30), "PNG");
    const QString lConvertido = TPZ_Imagem::ImageenConvert(lPng, 45, true);
    EXPECT_EQ(QImageReader(lConvertido).format(), QByteArray("png"));
    EXPECT_EQ(QImageReader(lConvertido).size(), QSize(45, 15));

    try {
        TPZ_Imagem::ImageenConvert(FDir.path() + QStringLiteral("/falta.jpg"), 10, true);
        FAIL() << "sem erro";
    } catch (const TExceptionErroInterno &E) {
        // Callers see one error type with this prefix, and the cause follows it.
        EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Erro ao converter Imagem! "))) << E.Message().toStdString();
    }
}

// Two pictures of the same file name converted at once, as two screens or two threads may: each
// conversion writes its copies in a folder of its own inside the program's temporary folder,
// never in the shared one under the file's name.
TEST_F(TPZ_ImagemTest, DuasConversoesDoMesmoNomeAoMesmoTempo)
{
    // QImage::save doesn't create folders, so both must exist before the pictures are written.
    QDir().mkpath(FDir.path() + QStringLiteral("/a"));
    QDir().mkpath(FDir.path() + QStringLiteral("/b"));
    const QString lA = Arquivo(QStringLiteral("a/foto.jpg"), Imagem(640, 320, Qt::red), "JPG");
    const QString lB = Arquivo(QStringLiteral("b/foto.jpg"), Imagem(900, 300, Qt::blue), "JPG");
    const QString lTemp = TPZ_Sistema::GetTempDir();
    // A clash between the two threads depends on timing, so the race is repeated to give it more
    // chances to appear.
    for (int lVez = 0; lVez < 20; ++lVez) {
        QString lConvertidoA, lConvertidoB, lErroA, lErroB;
        // The error is caught inside the thread, since an exception leaving a std::thread function
        // ends the process. Its message travels back through pErro and is checked after the joins.
        const auto Converter = [](const QString &pOrigem, QString &pConvertido, QString &pErro) {
            try {
                pConvertido = TPZ_Imagem::ImageenConvert(pOrigem, 300, true);
            } catch (const Exception &E) {
                pErro = E.Message();
            }
        };
        // std::thread copies its arguments, so the output strings need std::ref to be filled in
        // place. They may be read only after both joins.
        std::thread t1(Converter, lA, std::ref(lConvertidoA), std::ref(lErroA));
        std::thread t2(Converter, lB, std::ref(lConvertidoB), std::ref(lErroB));
        t1.join();
        t2.join();
        ASSERT_EQ(lErroA + lErroB, QString()) << lVez;
        EXPECT_NE(lConvertidoA, lConvertidoB);
        // Expected heights come from scaling to width 300: 640 x 320 gives 150 and 900 x 300 gives
        // 100. Size and colour together show that neither thread received the other's picture.
        for (const auto &[lConvertido, lAltura, lCor] :
             {std::tuple{lConvertidoA, 150, QColor(Qt::red)}, std::tuple{lConvertidoB, 100, QColor(Qt::blue)}}) {
            EXPECT_EQ(QFileInfo(lConvertido).fileName(), QStringLiteral("Converted_foto.jpg"));
            EXPECT_TRUE(lConvertido.startsWith(lTemp)) << lConvertido.toStdString();
            const QImage lLida(lConvertido);
            EXPECT_EQ(lLida.size(), QSize(300, lAltura)) << lVez;
            const QColor c = lLida.pixelColor(150, lAltura / 2);
            // JPEG is lossy, so the colour is compared with a tolerance. Swapping pure red and
            // pure blue would give a difference near 510, far above 40.
            EXPECT_LT(std::abs(c.red() - lCor.red()) + std::abs(c.blue() - lCor.blue()), 40) << lVez;
            // What a conversion leaves is its result alone: the oriented copy is gone.
            EXPECT_EQ(QDir(QFileInfo(lConvertido).absolutePath()).entryList(QDir::Files),
                      QStringList{QStringLiteral("Converted_foto.jpg")});
            QDir(QFileInfo(lConvertido).absolutePath()).removeRecursively();
        }
    }
}

TEST(PastaTemporaria, DoProcessoSoDoDonoDentroDaDoSistema)
{
    const QString lTemp = TPZ_Sistema::GetTempDir();
    EXPECT_TRUE(lTemp.endsWith(QLatin1Char('/')));
    const QFileInfo lInfo(QDir(lTemp).absolutePath());
    EXPECT_TRUE(lInfo.isDir());
    // Both sides are made canonical because the system's temporary folder may be reached through a
    // symbolic link.
    EXPECT_EQ(QDir(lInfo.absolutePath()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
    EXPECT_TRUE(lInfo.fileName().startsWith(QStringLiteral("zelnar-"))) << lTemp.toStdString();
    // The mask keeps the group and other bits only; the result must be empty, which leaves access
    // to the owner alone.
    EXPECT_EQ(lInfo.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                     QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(TPZ_Sistema::GetTempDir(), lTemp) << "one folder for the whole process";
    // GetTempDir is stable for the process, whereas each of these calls makes a new folder. That
    // difference is what keeps equal file names apart, and the caller removes the folder it asked
    // for.
    const QString lNova = TPZ_Sistema::NovaPastaTemporaria();
    EXPECT_TRUE(lNova.startsWith(lTemp));
    const QString lOutra = TPZ_Sistema::NovaPastaTemporaria();
    EXPECT_NE(lOutra, lNova);
    EXPECT_TRUE(QDir(lNova).removeRecursively());
    EXPECT_TRUE(QDir(lOutra).removeRecursively());
}

TEST_F(TPZ_ImagemTest, ArquivoAcimaDe10MiBEncolhe100PixelsPorVez)
{
    // An uncompressed bitmap just over the limit: the first shrink to 1800 pixels fits.
    const QString lGrande = Arquivo(QStringLiteral("grande.bmp"), Imagem(1900, 1900), "BMP");
    // At three bytes per pixel, 1900 x 1900 takes 10,830,000 bytes, over the limit of 10,485,760.
    // One step down, 1800 x 1800 takes 9,720,000 and fits, so a single shrink is enough.
    ASSERT_GT(QFileInfo(lGrande).size(), TPZ_Imagem::kTamanhoMaximoArquivo);
    const QString lFinal = TPZ_Imagem::VerificaTamanhoMaximo(lGrande);
    EXPECT_EQ(QFileInfo(lFinal).fileName(), QStringLiteral("Converted_grande.bmp"));
    EXPECT_EQ(QImageReader(lFinal).size(), QSize(1800, 1800));

    const QString lPequeno = Arquivo(QStringLiteral("pequeno.jpg"), Imagem(10, 10), "JPG");
    // A file within the limit comes back under its own path, with no converted copy, so the caller
    // can't assume the result is a temporary file it may delete.
    EXPECT_EQ(TPZ_Imagem::VerificaTamanhoMaximo(lPequeno), lPequeno);
    try {
        TPZ_Imagem::VerificaTamanhoMaximo(FDir.path() + QStringLiteral("/falta.jpg"));
        FAIL() << "sem erro";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Arquivo não encontrado!"));
    }
}

TEST_F(TPZ_ImagemTest, NormalizaSoQuandoPassaDosLimites)
{
    const QString lGrande = Arquivo(QStringLiteral("g.png"), Imagem(4000, 3000), "PNG");
    const QString lDestino = FDir.path() + QStringLiteral("/novo/pasta/g.jpg");
    // The larger side decides: 1600 / 4000 = 0.4, so 3000 becomes 1200. The folders novo/pasta
    // don't exist beforehand and must be created by the call.
    EXPECT_EQ(TPZ_Imagem::NormalizarImagemSeMaior(lGrande, lDestino, 1600, 1600, 0, 85), lDestino);
    QImageReader lLeitor(lDestino);
    EXPECT_EQ(lLeitor.format(), QByteArray("jpeg"));
    EXPECT_EQ(lLeitor.size(), QSize(1600, 1200));

    // Within the size limits but over the byte limit: same size, re-encoded.
    QImage lRuido(1000, 800, QImage::Format_RGB32);
    // Random pixels barely compress, so the PNG stays near its raw 2,400,000 bytes and passes the
    // 1,000,000 limit while its dimensions remain inside theirs.
    for (int y = 0; y < lRuido.height(); ++y)
        for (int x = 0; x < lRuido.width(); ++x)
            lRuido.setPixel(x, y, QRandomGenerator::global()->generate());
    const QString lPesado = Arquivo(QStringLiteral("p.png"), lRuido, "PNG");
    ASSERT_GT(QFileInfo(lPesado).size(), 1'000'000);
    const QString lDestino2 = FDir.path() + QStringLiteral("/p.jpg");
    EXPECT_EQ(TPZ_Imagem::NormalizarImagemSeMaior(lPesado, lDestino2, 1600, 1600, 1'000'000, 50), lDestino2);
    EXPECT_EQ(QImageReader(lDestino2).size(), QSize(1000, 800));

    const QString lPequeno = Arquivo(QStringLiteral("s.png"), Imagem(100, 80), "PNG");
    const QString lNaoUsado = FDir.path() + QStringLiteral("/s.jpg");
    EXPECT_EQ(TPZ_Imagem::NormalizarImagemSeMaior(lPequeno, lNaoUsado, 1600, 1600, 1'000'000, 50), lPequeno);
    // A maximum width of 0 switches the work off: the picture is returned as it is even though its
    // height of 3000 exceeds 1600. In both calls the source path comes back and the destination is
    // never written, so callers must use the returned path.
    EXPECT_EQ(TPZ_Imagem::NormalizarImagemSeMaior(lGrande, lNaoUsado, 0, 1600, 0, 50), lGrande);
    EXPECT_FALSE(QFileInfo::exists(lNaoUsado));
}

TEST(TPZ_ImagemGrafico, ResizeSoReduz)
{
    QImage lImagem = Imagem(300, 200);
    // The number is a maximum height. 200 equals the current height and 500 exceeds it, so neither
    // changes anything; 50 gives a width of 300 * 50 / 200 = 75.
    TPZ_Imagem::ImageResize(lImagem, 200);
    EXPECT_EQ(lImagem.size(), QSize(300, 200));
    TPZ_Imagem::ImageResize(lImagem, 500);
    EXPECT_EQ(lImagem.size(), QSize(300, 200));
    TPZ_Imagem::ImageResize(lImagem, 50);
    EXPECT_EQ(lImagem.size(), QSize(75, 50));

    QImage lBitmap = Imagem(3, 3);
    // The destination takes its size from the source, so its earlier 3 x 3 content is lost. Pixel
    // (6, 3) is the last corner of the 7 x 4 result.
    TPZ_Imagem::ConvertToBitmap(Imagem(7, 4, Qt::green), lBitmap);
    EXPECT_EQ(lBitmap.size(), QSize(7, 4));
    EXPECT_EQ(lBitmap.pixelColor(6, 3), QColor(Qt::green));
}

TEST_F(TPZ_ImagemTest, JpegIlegivelViraImagemVazia)
{
    TCampoBlobTeste lCampo;
    QImage lImagem = Imagem(2, 2);
    TPZ_Imagem::JPEGLoadFromDB(lCampo, lImagem);
    EXPECT_TRUE(lImagem.isNull());
    lCampo.Dados = Codificar(Imagem(9, 9), "JPG");
    TPZ_Imagem::JPEGLoadFromDB(lCampo, lImagem);
    EXPECT_EQ(lImagem.size(), QSize(9, 9));
    // The bytes begin like a JPEG but can't be decoded. The image still holds the 9 x 9 picture
    // here, so the check proves it is cleared without an error.
    lCampo.Dados = QByteArray("\xFF\xD8 corrompido");
    TPZ_Imagem::JPEGLoadFromDB(lCampo, lImagem);
    EXPECT_TRUE(lImagem.isNull());

    TControleImagemTeste lControle;
    try {
        TPZ_Imagem::JPEGLoad(FDir.path() + QStringLiteral("/falta.jpg"), lControle);
        FAIL() << "sem erro";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Arquivo de Imagem não Encontrado"));
    }
    // The overloads report a missing file differently: the control version raises a validation
    // error with a message, this one raises EAbort. A handler for one doesn't cover the other.
    EXPECT_THROW(TPZ_Imagem::JPEGLoad(FDir.path() + QStringLiteral("/falta.jpg"), lImagem), EAbort);

    const QString lCaminho = FDir.path() + QStringLiteral("/salvo.jpg");
    TPZ_Imagem::JPEGSave(lCaminho, Imagem(11, 5));
    TPZ_Imagem::JPEGLoad(lCaminho, lImagem);
    EXPECT_EQ(lImagem.size(), QSize(11, 5));
    TPZ_Imagem::JPEGSaveToDB(lCaminho, lCampo);
    TGraphicClass lClasse;
    ASSERT_TRUE(TPZ_Imagem::FindGraphicClass(lCampo.Dados->constData(), lCampo.Dados->size(), lClasse));
    EXPECT_EQ(lClasse, gcJPEG);
}

TEST_F(TPZ_ImagemTest, LogosPeloLeitorPlugado)
{
    const QByteArray lLogo = Codificar(Imagem(64, 32, Qt::blue), "PNG");
    const QByteArray lFiscal = Codificar(Imagem(16, 16, Qt::green), "PNG");
    QStringList lPedidos;
    // The reader plays three roles by company number: 99 fails, 1 returns a picture chosen by
    // field name, and other numbers report that there is no logo.
    TPZ_Imagem::SetLeitorLogoEmpresa([&](int pEmpresa, const QString &pCampo) -> std::optional<QByteArray> {
        lPedidos << QStringLiteral("%1:%2").arg(pEmpresa).arg(pCampo);
        if (pEmpresa == 99)
            throw Exception(QStringLiteral("conexão perdida"));
        if (pEmpresa != 1)
            return std::nullopt;
        return pCampo == QStringLiteral("LOGO") ? lLogo : lFiscal;
    });
    QImage lImagem;
    TPZ_Imagem::GetLogoEmpresa(1, lImagem);
    EXPECT_EQ(lImagem.size(), QSize(64, 32));
    TPZ_Imagem::GetLogoFiscalEmpresa(1, lImagem);
    EXPECT_EQ(lImagem.size(), QSize(16, 16));
    TPZ_Imagem::GetLogoEmpresa(99, lImagem);  // the error is swallowed, the picture kept
    EXPECT_EQ(lImagem.size(), QSize(16, 16));
    TPZ_Imagem::GetLogoEmpresa(2, lImagem);   // no logo row: an empty picture
    EXPECT_TRUE(lImagem.isNull());
    // Each call reaches the reader exactly once and in order, so these two methods don't cache.
    // The fiscal logo differs from the plain one only in the field it asks for.
    EXPECT_EQ(lPedidos, (QStringList{"1:LOGO", "1:NFE_LOGO_EMPRESA", "99:LOGO", "2:LOGO"}));
}

TEST_F(TPZ_ImagemTest, LogoComCacheDiario)
{
    int lLeituras = 0;
    const QByteArray lLogo = Codificar(Imagem(64, 32, Qt::blue), "PNG");
    TPZ_Imagem::SetLeitorLogoEmpresa([&](int, const QString &) -> std::optional<QByteArray> {
        ++lLeituras;
        return lLogo;
    });
    const QString lPasta = TPZ_Imagem::PastaCacheLogoDiario();
    QDir().mkpath(lPasta);
    // The clock is passed in, so the cache name and the ages below don't depend on the day the
    // test runs.
    const QDateTime lAgora(QDate(2024, 6, 20), QTime(10, 0));
    // Ages a file by pDias days plus one minute. The flush must come before setFileTime, because a
    // write left for the destructor would set the modification time back to now.
    const auto lVelho = [&](const QString &pNome, int pDias) {
        QFile lArquivo(lPasta + pNome);
        EXPECT_TRUE(lArquivo.open(QIODevice::WriteOnly));
        lArquivo.write("x");
        lArquivo.flush();
        EXPECT_TRUE(lArquivo.setFileTime(lAgora.addDays(-pDias).addSecs(-60), QFileDevice::FileModificationTime));
    };
    // These two bracket the retention limit: at 8 days the logo must go, at 7 days and a minute it
    // must stay. The third file is far older but isn't named like a logo, so the cleanup has to
    // leave it alone.
    lVelho(QStringLiteral("Logo_1_2024.06.12.jpg"), 8);
    lVelho(QStringLiteral("Logo_1_2024.06.13.jpg"), 7);
    lVelho(QStringLiteral("outro.png"), 30);

    QImage lImagem;
    TPZ_Imagem::GetLogoEmpresaComCacheDiario(1, lImagem, lAgora);
    EXPECT_EQ(lImagem.size(), QSize(64, 32));
    EXPECT_TRUE(QFileInfo::exists(lPasta + QStringLiteral("Logo_1_2024.06.20.jpg")));
    EXPECT_FALSE(QFileInfo::exists(lPasta + QStringLiteral("Logo_1_2024.06.12.jpg")));
    EXPECT_TRUE(QFileInfo::exists(lPasta + QStringLiteral("Logo_1_2024.06.13.jpg")));
    EXPECT_TRUE(QFileInfo::exists(lPasta + QStringLiteral("outro.png")));

    QImage lDoCache;
    // An hour later the date in the file name is still the same, so the picture comes from disk
    // and the count stays at 1. A day later the name changes, no file matches, and the reader is
    // called again.
    TPZ_Imagem::GetLogoEmpresaComCacheDiario(1, lDoCache, lAgora.addSecs(3600));
    EXPECT_EQ(lDoCache.size(), QSize(64, 32));
    EXPECT_EQ(lLeituras, 1);
    TPZ_Imagem::GetLogoEmpresaComCacheDiario(1, lDoCache, lAgora.addDays(1));
    EXPECT_EQ(lLeituras, 2);
}
