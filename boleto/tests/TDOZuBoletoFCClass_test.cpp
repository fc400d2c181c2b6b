// The print component base: names, logo, settings switched and restored by each output.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoFCClass.h"

namespace {

// Writes a file at NomeArquivo for a file filter, after the base checks; records the
// settings it ran with.
class TImpressaoArquivo : public TDOZuBoletoFCClass {
public:
    void Imprimir() override
    {
        // The base call comes first because it raises when there is no linked component or no
        // title. A refused output therefore leaves no entry in Vistos and no file on disk.
        TDOZuBoletoFCClass::Imprimir();
        // The settings have to be captured here, during the output, since GerarPDF, GerarHTML and
        // GerarJPG put them back before returning. An entry reads filter, preview, setup, printer
        // in brackets, file name: an individual PDF gives "1 0 0 [] lote_1221.pdf".
        Vistos << QStringLiteral("%1 %2 %3 [%4] %5")
                      .arg(int(Filtro()))
                      .arg(MostrarPreview())
                      .arg(MostrarSetup())
                      .arg(PrinterName(), QFileInfo(NomeArquivo()).fileName());
        if (Filtro() != fiNenhum) {
            QFile f(NomeArquivo());
            // A fatal assertion in a void method returns from this method only; the calling test
            // goes on with its failure recorded.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
    }
    void Imprimir(QIODevice *AStream) override
    {
        // The base overload rejects a null stream by raising, so the write below is reached only
        // with a usable pointer.
        TDOZuBoletoFCClass::Imprimir(AStream);
        AStream->write("%PDF");
    }
    // One entry for each file or print output that passed the base checks; the stream overload
    // adds none.
    QStringList Vistos;
};

// A linked pair ready to print. FC is declared after Boleto, so it is destroyed first, while the
// component it points to still exists.
struct TBoletoComTitulos {
    TDOZuBoleto Boleto;
    TImpressaoArquivo FC;
    // Titles are numbered from 0, so three of them carry NF-120/1, NF-121/1 and NF-122/1. The
    // individual file names below are built from these digits.
    explicit TBoletoComTitulos(int ATitulos)
    {
        Boleto.Banco().SetTipoCobranca(cobBancoDoBrasil);
        for (int i = 0; i < ATitulos; ++i)
            Boleto.CriarTituloNaLista()->SetNumeroDocumento(QStringLiteral("NF-12%1/1").arg(i));
        FC.SetDOZuBoleto(&Boleto);
        // A recognisable printer name, so that a test can tell a restored setting from one left
        // blank by an output.
        FC.SetPrinterName(QStringLiteral("fila"));
    }
};

TEST(TDOZuBoletoFCClass, ValoresIniciais)
{
    TImpressaoArquivo fc;
    EXPECT_EQ(fc.Filtro(), fiNenhum);
    EXPECT_EQ(fc.LayOut(), lPadrao);
    EXPECT_TRUE(fc.MostrarPreview());
    EXPECT_TRUE(fc.MostrarSetup());
    EXPECT_TRUE(fc.MostrarProgresso());
    EXPECT_EQ(fc.NumCopias(), 1);
    EXPECT_EQ(fc.NovaEscala(), 96);
    EXPECT_EQ(fc.IndiceImprimirIndividual(), -1);
    EXPECT_TRUE(fc.CalcularNomeArquivoPDFIndividual());
    // A negative number of copies is raised to zero instead of being stored or refused.
    fc.SetNumCopias(-3);
    EXPECT_EQ(fc.NumCopias(), 0);
    EXPECT_TRUE(fc.DirLogo().endsWith(QStringLiteral("/Logos"))) << fc.DirLogo().toStdString();
}

TEST(TDOZuBoletoFCClass, LigacaoNosDoisSentidos)
{
    TDOZuBoleto a, b;
    TImpressaoArquivo fc;
    fc.SetDOZuBoleto(&a);
    EXPECT_EQ(a.DOZuBoletoFC(), &fc);
    // Linking from the component's side must update three objects: b, the print class, and a,
    // which held the link until now.
    b.SetDOZuBoletoFC(&fc);
    EXPECT_EQ(fc.DOZuBoleto(), &b);
    EXPECT_EQ(a.DOZuBoletoFC(), nullptr) << "the previous component lets go";
    {
        // The inner scope destroys c while the print class is still linked to it; without the
        // clearing, fc would keep a dangling pointer.
        TDOZuBoleto c;
        fc.SetDOZuBoleto(&c);
    }
    EXPECT_EQ(fc.DOZuBoleto(), nullptr) << "a removed component clears the link";
    EXPECT_EQ(b.DOZuBoletoFC(), nullptr);
}

TEST(TDOZuBoletoFCClass, NomePadraoNaPastaDoPrograma)
{
    TBoletoComTitulos t(1);
    const QString lPasta = QCoreApplication::applicationDirPath() + u'/';
    // The default name has no extension; GerarPDF adds it and, for a batch, leaves the completed
    // name in NomeArquivo.
    EXPECT_EQ(t.FC.NomeArquivo(), lPasta + QStringLiteral("boleto"));
    const QString lPdf = t.FC.GerarPDF();
    EXPECT_EQ(lPdf, lPasta + QStringLiteral("boleto.pdf"));
    EXPECT_TRUE(QFile::exists(lPdf));
    EXPECT_EQ(t.FC.NomeArquivo(), lPdf) << "a batch PDF keeps its name";
    // This output goes to the program's folder, not a temporary one. Left behind, it would satisfy
    // the existence check of the next run even if nothing were written.
    QFile::remove(lPdf);
}

TEST(TDOZuBoletoFCClass, PdfIndividualTemNomeProprio)
{
    QTemporaryDir d;
    TBoletoComTitulos t(3);
    const QString lLote = d.path() + QStringLiteral("/lote.pdf");
    t.FC.SetNomeArquivo(QStringLiteral("  ") + lLote + QStringLiteral(" "));
    // Index 2 is the third title, NF-122/1. Its digits, 1221, are appended to the batch name after
    // an underscore and before the extension.
    EXPECT_EQ(t.FC.GerarPDF(2), d.path() + QStringLiteral("/lote_1221.pdf"));
    EXPECT_TRUE(QFile::exists(d.path() + QStringLiteral("/lote_1221.pdf")));
    // Unlike a batch, an individual PDF changes the name and the index only for the duration of
    // the output.
    EXPECT_EQ(t.FC.NomeArquivo(), lLote);
    EXPECT_EQ(t.FC.IndiceImprimirIndividual(), -1);
    EXPECT_EQ(t.FC.Vistos, QStringList{QStringLiteral("1 0 0 [] lote_1221.pdf")});
    EXPECT_EQ(t.FC.Filtro(), fiNenhum);
    EXPECT_TRUE(t.FC.MostrarPreview());
    EXPECT_EQ(t.FC.PrinterName(), QStringLiteral("fila"));

    t.FC.SetCalcularNomeArquivoPDFIndividual(false);
    EXPECT_EQ(t.FC.GerarPDF(1), lLote) << "off: the index only limits the output";

    t.Boleto.ListadeBoletos().GetObject(0)->SetNumeroDocumento(QStringLiteral("ABC"));
    // Only digits of the document number enter the name, so ABC contributes nothing and the
    // underscore stands alone.
    EXPECT_EQ(t.FC.NomeArquivoPDFIndividual(0, lLote), d.path() + QStringLiteral("/lote_.pdf"));
}

TEST(TDOZuBoletoFCClass, FalhasRestauramAConfiguracao)
{
    // With zero titles the base check raises in the middle of each output, after the settings were
    // switched, which is the path where restoring them matters.
    TBoletoComTitulos t(0);
    QTemporaryDir d;
    t.FC.SetNomeArquivo(d.path() + QStringLiteral("/b"));
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and the list could not be deduced.
    for (auto lAcao : {+[](TDOZuBoletoFCClass &f) { f.GerarPDF(); }, +[](TDOZuBoletoFCClass &f) { f.GerarHTML(); },
                       +[](TDOZuBoletoFCClass &f) { f.GerarJPG(); }}) {
        try {
            lAcao(t.FC);
            ADD_FAILURE();
        } catch (const EDOZuBoleto &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Lista de Boletos está vazia"));
        }
        EXPECT_EQ(t.FC.Filtro(), fiNenhum);
        EXPECT_TRUE(t.FC.MostrarPreview());
        EXPECT_TRUE(t.FC.MostrarSetup());
        EXPECT_EQ(t.FC.PrinterName(), QStringLiteral("fila"));
    }
    EXPECT_TRUE(QDir(d.path()).isEmpty());

    TImpressaoArquivo lSolto;
    try {
        // Neither a component nor a stream is given here, and the message shows that the link is
        // checked before the stream.
        lSolto.Imprimir(nullptr);
        ADD_FAILURE();
    } catch (const EDOZuBoleto &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente não está associado a DOZuBoleto"));
    }
    TBoletoComTitulos u(1);
    try {
        u.FC.Imprimir(nullptr);
        ADD_FAILURE();
    } catch (const EDOZuBoleto &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Stream não pode ser nulo"));
    }
}

TEST(TDOZuBoletoFCClass, HtmlEJpgTrocamAExtensao)
{
    QTemporaryDir d;
    TBoletoComTitulos t(1);
    t.FC.SetNomeArquivo(d.path() + QStringLiteral("/b.pdf"));
    t.FC.GerarHTML();
    EXPECT_EQ(t.FC.NomeArquivo(), d.path() + QStringLiteral("/b.html"));
    // The second output starts from b.html, left by the first, and replaces that extension rather
    // than adding another.
    t.FC.GerarJPG();
    EXPECT_EQ(t.FC.NomeArquivo(), d.path() + QStringLiteral("/b.jpg"));
    EXPECT_EQ(t.FC.Vistos, (QStringList{QStringLiteral("2 0 0 [] b.html"), QStringLiteral("3 0 0 [] b.jpg")}));
    QByteArray lBytes;
    QBuffer lBuffer(&lBytes);
    lBuffer.open(QIODevice::WriteOnly);
    t.FC.GerarPDF(&lBuffer);
    EXPECT_TRUE(lBytes.startsWith("%PDF"));
}

TEST(TDOZuBoletoFCClass, LogoDaPastaOuDoEvento)
{
    QTemporaryDir d;
    TBoletoComTitulos t(1);
    t.Boleto.Banco().SetTipoCobranca(cobItau);
    // The literal holds two backslashes, a slash and a blank after the path. Surrounding blanks
    // and trailing separators of both kinds are removed.
    t.FC.SetDirLogo(QStringLiteral("  ") + d.path() + QStringLiteral("\\\\/ "));
    EXPECT_EQ(t.FC.DirLogo(), d.path());
    // With no logo on disk yet, the name returned is the .bmp one; once 341.png exists beside it,
    // the PNG is preferred. The two colours tell which file was loaded.
    EXPECT_EQ(t.FC.ArquivoLogo(), d.path() + QStringLiteral("/341.bmp"));
    QImage lVerde(4, 4, QImage::Format_RGB32);
    lVerde.fill(Qt::green);
    ASSERT_TRUE(lVerde.save(d.path() + QStringLiteral("/341.bmp")));
    QImage lAzul(4, 4, QImage::Format_RGB32);
    lAzul.fill(Qt::blue);
    ASSERT_TRUE(lAzul.save(d.path() + QStringLiteral("/341.png")));
    EXPECT_EQ(t.FC.ArquivoLogo(), d.path() + QStringLiteral("/341.png"));
    QImage lLogo;
    t.FC.CarregaLogo(lLogo, 1);
    EXPECT_EQ(QColor(lLogo.pixel(1, 1)), QColor(Qt::blue)) << "the linked bank's logo, whatever the number";

    int lPedido = 0;
    // An assigned event takes the place of the folder lookup. It receives the number as passed,
    // and the empty picture it sets is kept although 341.png could be loaded.
    t.FC.OnObterLogo = [&](QImage &AImagem, int ABanco) {
        lPedido = ABanco;
        AImagem = QImage();
    };
    QImage lDoEvento = lAzul;
    t.FC.CarregaLogo(lDoEvento, 341);
    EXPECT_EQ(lPedido, 341);
    EXPECT_TRUE(lDoEvento.isNull());

    t.FC.OnObterLogo = nullptr;
    t.FC.SetDirLogo(d.path() + QStringLiteral("/nada"));
    QImage lVazia;
    t.FC.CarregaLogo(lVazia, 341);
    EXPECT_TRUE(lVazia.isNull()) << "a missing file leaves the picture";
}

TEST(TDOZuBoletoFCClass, TituloEAceite)
{
    TBoletoComTitulos t(1);
    TDOZuCedente &c = t.Boleto.Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("99887"));
    c.SetContaDigito(QStringLiteral("X"));
    // The expected text takes branch and account from the getters, because the holder may store
    // them in another form than was set, for example padded.
    EXPECT_EQ(t.FC.TituloRelatorio().toStdString(),
              (QStringLiteral("Boleto - ") + t.Boleto.Banco().Nome() + QStringLiteral(" Ag:") + c.Agencia() +
               QStringLiteral("-5 Conta:") + c.Conta() + QStringLiteral("-X"))
                  .toStdString());
    EXPECT_TRUE(c.Conta().endsWith(QStringLiteral("99887")));
    TDOZuTitulo &lTitulo = *t.Boleto.ListadeBoletos().GetObject(0);
    lTitulo.SetAceite(atSim);
    EXPECT_EQ(t.FC.AceiteTexto(lTitulo), QStringLiteral("S"));
}

}  // namespace
