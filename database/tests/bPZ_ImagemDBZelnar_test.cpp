/*
 * Checks how report logos and the banner travel from database blobs to QImage. The fixture stores
 * logos for companies 3 and 4, points the picture cache at a temporary folder and replaces the
 * settings reader, so each test picks its company and whether logos are printed. Images are told
 * apart by their dimensions alone, which is why each stored picture has a size of its own. The
 * tests separate three outcomes: a picture, a null image when there is nothing usable, and an
 * exception when the database itself fails.
 */
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Imagem.h"
#include "bPZ_ImagemDBZelnar.h"
#include "uT_Constante.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"

namespace {

// Encodes a generated picture in the given format; tests later recognise it by its width and
// height.
QByteArray Imagem(int pLargura, int pAltura, const char *pFormato)
{
    QImage lImagem(pLargura, pAltura, QImage::Format_RGB32);
    // Varied pixels: a plain fill compresses below the size of an "empty" blob.
    for (int y = 0; y < pAltura; ++y)
        for (int x = 0; x < pLargura; ++x)
            lImagem.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    QByteArray lDados;
    QBuffer b(&lDados);
    b.open(QIODevice::WriteOnly);
    lImagem.save(&b, pFormato);
    return lDados;
}

// The lambda captures by value because the reader is called long after this function has returned.
void Configurar(bool pLogotipo, int pEmpresa)
{
    SetLeitorSysCfgGeralPadrao([pLogotipo, pEmpresa] {
        TSysCfgGeralPadrao c;
        c.LogotipoImprimir = pLogotipo;
        c.EmpresaId = pEmpresa;
        return c;
    });
}

// Logos of two companies, a banner, and a picture cache of its own.
class LogosRelatorio : public BaseTemporaria {
protected:
    // Company 3 gets a 120x40 logo and a 60x20 fiscal one; company 4 gets only an 80x80 logo, its
    // fiscal column staying NULL. PastaSistema is a global, so the old value is kept for TearDown.
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        FPastaAnterior = PastaSistema;
        PastaSistema = FCache.path() + QStringLiteral("/base/");
        Inserir(1, 3, Imagem(120, 40, "PNG"), Imagem(60, 20, "PNG"));
        Inserir(2, 4, Imagem(80, 80, "PNG"), QByteArray());
    }
    // Both readers and the folder outlive the test object. Left in place, they would feed this
    // test's settings to later tests and point at a temporary folder that no longer exists.
    void TearDown() override
    {
        SetLeitorSysCfgGeralPadrao({});
        TPZ_Imagem::SetLeitorLogoEmpresa({});
        PastaSistema = FPastaAnterior;
        BaseTemporaria::TearDown();
    }
    // Blobs go in as bound parameters of a statement of their own.
    void Gravar(const QString &pSQL, const std::vector<std::pair<QString, QByteArray>> &pBlobs, int pId = 0,
                int pEmpresa = 0)
    {
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        for (const auto &[lNome, lDados] : pBlobs) {
            // Empty data is stored as NULL, so "no picture" is a missing value and not a blob of
            // zero length.
            if (lDados.isEmpty())
                q.ParamByName(lNome).SetValue(Variant::Null());
            else
                q.ParamByName(lNome).SetAsBlob(lDados);
        }
        // Zero means the statement has no such parameter, as in Banner, where asking for it by
        // name would make no sense.
        if (pId)
            q.ParamByName("ID").SetAsInteger(pId);
        if (pEmpresa)
            q.ParamByName("FK_EMPRESA").SetAsInteger(pEmpresa);
        q.ExecSQL();
        t.Commit();
    }
    void Inserir(int pId, int pEmpresa, const QByteArray &pLogo, const QByteArray &pLogoNFe)
    {
        Gravar("insert into PARAMETROS_IMPRESSO (ID, FK_EMPRESA, LOGO, NFE_LOGO_EMPRESA) "
               "values (:ID, :FK_EMPRESA, :LOGO, :NFE_LOGO_EMPRESA)",
               {{"LOGO", pLogo}, {"NFE_LOGO_EMPRESA", pLogoNFe}}, pId, pEmpresa);
    }
    void Banner(const QByteArray &pDados)
    {
        Gravar("update PARAMETROS set LOGO_BANNER = :LOGO_BANNER", {{"LOGO_BANNER", pDados}});
    }

    QTemporaryDir FCache;
    QString FPastaAnterior;
};

TEST_F(LogosRelatorio, LogoDaEmpresaDaConfiguracao)
{
    Configurar(true, 3);
    QImage lLogo;
    TPZ_ImagemDBZelnar::ImgParametrosToTppImage(lLogo, FBase->Transaction());
    EXPECT_EQ(lLogo.size(), QSize(120, 40));
    Configurar(true, 4);
    // The same QImage is reused on purpose: a call that left it alone would still show 120x40
    // here.
    TPZ_ImagemDBZelnar::ImgParametrosToTppImage(lLogo, FBase->Transaction());
    EXPECT_EQ(lLogo.size(), QSize(80, 80));
    // A company without print settings prints without a logo.
    Configurar(true, 9);
    TPZ_ImagemDBZelnar::ImgParametrosToTppImage(lLogo, FBase->Transaction());
    EXPECT_TRUE(lLogo.isNull());
    // The reader must close the transaction it opened, even when no row was found.
    EXPECT_FALSE(FBase->Transaction()->InTransaction());
}

TEST_F(LogosRelatorio, SemLogotipoNaConfiguracaoNadaEConsultado)
{
    Configurar(false, 3);
    Banner(Imagem(200, 50, "JPG"));
    // Not connected: any query would raise.
    TAbsDataBase lSemConexao;
    TAbsTransaction t(&lSemConexao);
    // A 5x5 image goes in so that the size check further down proves it was not touched, neither
    // replaced nor cleared.
    QImage lLogo(5, 5, QImage::Format_RGB32);
    QImage lBanner;
    EXPECT_NO_THROW(TPZ_ImagemDBZelnar::ImgParametrosToTppImage(lLogo, &t));
    EXPECT_NO_THROW(TPZ_ImagemDBZelnar::ImgParametrosToTppImageBanner(lBanner, &t));
    EXPECT_EQ(lLogo.size(), QSize(5, 5));
    EXPECT_TRUE(lBanner.isNull());
}

TEST_F(LogosRelatorio, BannerDosParametros)
{
    Configurar(true, 3);
    QImage lBanner;
    TPZ_ImagemDBZelnar::ImgParametrosToTppImageBanner(lBanner, FBase->Transaction());
    EXPECT_TRUE(lBanner.isNull());  // no banner stored

    Banner(Imagem(200, 50, "JPG"));
    TPZ_ImagemDBZelnar::ImgParametrosToTppImageBanner(lBanner, FBase->Transaction());
    EXPECT_EQ(lBanner.size(), QSize(200, 50));
    EXPECT_FALSE(FBase->Transaction()->InTransaction());

    // A database error is not a missing banner: it reaches the caller.
    TAbsDataBase lSemConexao;
    TAbsTransaction t(&lSemConexao);
    EXPECT_ANY_THROW(TPZ_ImagemDBZelnar::ImgParametrosToTppImageBanner(lBanner, &t));
    EXPECT_FALSE(t.InTransaction());
}

TEST_F(LogosRelatorio, BannerDanificadoDeixaORelatorioSemBanner)
{
    Configurar(true, 3);
    // The first 20 bytes keep the start of a real JPEG, and 300 filler bytes follow. The blob is
    // therefore 320 bytes long and looks like a picture, but cannot be decoded.
    QByteArray lDanificado = Imagem(200, 50, "JPG").left(20);
    lDanificado.append(QByteArray(300, '\x5a'));
    Banner(lDanificado);
    // Starts as a valid 10x10 image, so a null result shows that the failed read cleared it.
    QImage lBanner(10, 10, QImage::Format_RGB32);
    EXPECT_NO_THROW(TPZ_ImagemDBZelnar::ImgParametrosToTppImageBanner(lBanner, FBase->Transaction()));
    EXPECT_TRUE(lBanner.isNull());
    EXPECT_FALSE(FBase->Transaction()->InTransaction());
}

TEST_F(LogosRelatorio, SoAsColunasDeLogotipoSaoLidas)
{
    EXPECT_TRUE(TPZ_ImagemDBZelnar::LerLogoEmpresa(3, "LOGO", FBase->Transaction()).has_value());
    EXPECT_TRUE(TPZ_ImagemDBZelnar::LerLogoEmpresa(3, "NFE_LOGO_EMPRESA", FBase->Transaction()).has_value());
    // A NULL column and a company without a row both give an empty optional, not an error.
    EXPECT_FALSE(TPZ_ImagemDBZelnar::LerLogoEmpresa(4, "NFE_LOGO_EMPRESA", FBase->Transaction()).has_value());
    EXPECT_FALSE(TPZ_ImagemDBZelnar::LerLogoEmpresa(9, "LOGO", FBase->Transaction()).has_value());
    // Any name outside the logo columns raises, whether it is a real column of the table, like ID,
    // or a piece of SQL.
    EXPECT_THROW(TPZ_ImagemDBZelnar::LerLogoEmpresa(3, "ID", FBase->Transaction()), TExceptionErroInterno);
    EXPECT_THROW(TPZ_ImagemDBZelnar::LerLogoEmpresa(3, "LOGO from RDB$DATABASE --", FBase->Transaction()),
                 TExceptionErroInterno);
}

// The image utilities reach the logos through the reader plugged in at start-up,
// on the calling thread's default database.
TEST_F(LogosRelatorio, LeitorDasUtilidadesDeImagemUsaABaseDaThread)
{
    TPZ_ImagemDBZelnar::INICIALIZAR();
    QImage lLogoNFe;
    std::thread lThread([&] {
        // The default database is looked up by a key of the running thread, so the key must be
        // taken inside the thread, and its registration removed before the thread ends.
        const QString lChave = TBaseDadosPadrao::ChaveThreadAtual();
        TBaseDadosPadrao::RegisterTThread(lChave, FBase.get());
        TPZ_Imagem::GetLogoFiscalEmpresa(3, lLogoNFe);
        TBaseDadosPadrao::UnRegisterTThread(lChave);
    });
    // The join comes before the check because the thread writes lLogoNFe through a reference.
    lThread.join();
    EXPECT_EQ(lLogoNFe.size(), QSize(60, 20));
}

}  // namespace
