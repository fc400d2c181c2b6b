// The boleto component's report form: every layout prints a Banco do Brasil and an Inter
// title readable back (pdftotext for the texts, zbarimg for the barcodes and the PIX QR code),
// the record navigation, the field rules and the outputs.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "CupsServer.h"
#include "RelatorioTeste.h"
#include "TAbsMemDataSet.h"
#include "TBoletoTeste.h"
#include "TTituloProprioTeste.h"
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "TField.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boletoimpressao/TDOZuBoletoFCFortes.h"
#include "boletoimpressao/mDMRel_BoletoImpressao.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelSaidaPDF.h"

using namespace RelatorioTeste;

namespace {

// The two literals join into one string with no space between them. The same constant goes in
// through Setemv and is later compared whole with the decoded QR code and with the Pix field, so
// any edit here changes both the input and the expectation. It goes through fromLatin1, so it has
// to stay plain ASCII.
const char *kPix = "00020101021226860014br.gov.bcb.pix2564pix.example.com/qr/v2/9d36b84f-c70b-478f-b95c-12729b90ca255204"
                   "000053039865406100.005802BR5913ZELNAR LTDA6008CURITIBA62070503***6304ABCD";

// Gives each title the same payer except for the name. Later tests spell out what these values
// look like when printed, such as "123.456.789-09" for the document and "Rua das Flores 10" for
// the street and number, so changing a value here means changing those expectations too.
void Sacado(TDOZuTitulo &t, const QString &ANome)
{
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(ANome);
    t.Sacado().SetCNPJCPF(QStringLiteral("12345678909"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua das Flores"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetBairro(QStringLiteral("Centro"));
    t.Sacado().SetCidade(QStringLiteral("Curitiba"));
    t.Sacado().SetUF(QStringLiteral("PR"));
    t.Sacado().SetCEP(QStringLiteral("80010-000"));
}

// Appends one title to the component's list and returns a reference to the object in that list, so
// callers can go on setting it or chain a call. Titles are found again by GetObject in the order
// of these calls, starting at 0. The fixed amount, dates and texts are what the tests look for in
// the output.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const char *ACarteira, const char *ANossoNumero, const char *ADocumento,
                    TDateTime AVencimento, const QString &APagador)
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(QString::fromLatin1(ACarteira));
    t.SetNossoNumero(QString::fromLatin1(ANossoNumero));
    t.SetNumeroDocumento(QString::fromLatin1(ADocumento));
    t.SetVencimento(AVencimento);
    t.SetDataDocumento(EncodeDate(2027, 2, 10));
    t.SetDataProcessamento(EncodeDate(2027, 2, 10));
    // The raw amount counts ten-thousandths: 12345600 / 10000 = 1234.56, which the layouts print
    // as "1.234,56".
    t.SetValorDocumento(Currency::FromRaw(12345600));
    t.SetLocalPagamento(QStringLiteral("Pagável em qualquer banco"));
    // The document number already starts with "NF-" in the standard titles, so the message for
    // NF-1520/2 reads "Referente à NF NF-1520/2". RegrasDosCampos expects exactly that doubled
    // text.
    t.Mensagem().Add(QStringLiteral("Referente à NF ") + QString::fromLatin1(ADocumento));
    // This text marks the layouts that print the detail: the layout test requires it where Detalhe
    // is true and requires its absence in the others.
    t.Detalhamento().Add(QStringLiteral("Serviço de manutenção mensal"));
    Sacado(t, APagador);
    return t;
}

// Two components, as the program fills them: Banco do Brasil with a PIX code, then Inter.
struct TDoisBancos {
    // Both components are created by member initializers, so they exist before the constructor
    // body adds titles to them. A TDOZuBoletoFCFortes linked to one of them is declared after this
    // struct in the tests and is therefore destroyed first.
    std::unique_ptr<TDOZuBoleto> BB = BoletoDeTeste(cobBancoDoBrasil, {"1234", "5", "567890", "1"});
    std::unique_ptr<TDOZuBoleto> Inter = BoletoDeTeste(cobBancoInter, {"0001", "9", "1234567", "8", "7654321"});
    TDoisBancos()
    {
        BB->Cedente().SetConvenio(QStringLiteral("1234567"));
        // Only this title gets a PIX code. The second one of the same bank stays without, which
        // lets tests tell a title with a code from one without inside a single run: the Pix field
        // over both records is the code, then an empty string.
        Titulo(*BB, "17", "123", "NF-1520/1", EncodeDate(2027, 3, 15), QStringLiteral("José da Silva"))
            .QrCode()
            .Setemv(QString::fromLatin1(kPix));
        Titulo(*BB, "17", "124", "NF-1520/2", EncodeDate(2027, 4, 15), QStringLiteral("José da Silva"));
        // Neither title here has a PIX code, so this component is the negative case for the QR
        // code in the layout test.
        Titulo(*Inter, "110", "1", "NF-1521/1", EncodeDate(2027, 3, 16), QStringLiteral("Maria Souza"));
        Titulo(*Inter, "110", "2", "NF-1521/2", EncodeDate(2027, 4, 16), QStringLiteral("Maria Souza"));
    }
};

// One row of the parameterized test: a layout and what its PDF must show when it prints the two
// titles of one component.
struct TCasoLayout {
    TDOZuBolLayOut LayOut;
    const char *Nome;
    int Paginas;  // of two titles
    bool Pix;     // the layout prints the PIX QR code
    // Page size in millimetres, width first, compared with what pdfinfo reports to within 1 mm.
    double Largura, Altura;
    // Being last and defaulting to false, it can be left out of the rows whose layout prints no
    // detail.
    bool Detalhe = false;  // the title's detail text is printed
};

// Every layout shows the PIX QR code of a title that has one (the slip's, or the PIX band's).
const TCasoLayout kLayouts[] = {
    {lPadrao, "Padrao", 2, true, 210, 297},           {lCarne, "Carne", 1, true, 210, 297},
    {lFatura, "Fatura", 2, true, 210, 297},           {lPadraoEntrega, "PadraoEntrega", 2, true, 210, 297},
    {lReciboTopo, "ReciboTopo", 1, true, 210, 297},   {lPadraoEntrega2, "PadraoEntrega2", 2, true, 210, 297},
    {lFaturaDetal, "FaturaDetal", 2, true, 210, 297, true}, {lTermica80mm, "Termica80mm", 2, true, 270, 80},
    {lPadraoPIX, "PadraoPIX", 2, true, 210, 297},     {lPrestaServicos, "PrestaServicos", 2, true, 210, 297, true},
    {lCarneA5, "CarneA5", 2, true, 210, 148},
};

// pdfinfo's page size in millimetres.
QSizeF TamanhoPagina(const QString &APdf)
{
    // pdfinfo reports points, 72 to the inch, hence the factor 25.4 / 72. A width of 595.28 points
    // becomes 595.28 * 25.4 / 72 = 210 mm.
    const QString lInfo = Executar(QStringLiteral("pdfinfo"), {APdf});
    for (const QString &l : lInfo.split(u'\n'))
        if (l.startsWith(QLatin1String("Page size:"))) {
            // mid(10) drops the label "Page size:", which is ten characters long, and simplified()
            // collapses the padding. What is left splits into width, "x", height and the unit, so
            // the numbers are parts 0 and 2.
            const QStringList p = l.mid(10).simplified().split(u' ');
            return QSizeF(p.at(0).toDouble() * 25.4 / 72, p.at(2).toDouble() * 25.4 / 72);
        }
    // A default QSizeF is invalid, with -1 for both sides, so a missing line makes the size
    // comparison fail instead of passing by chance.
    return {};
}

// Adds nothing to the gtest base; it exists to give the parameterized test a fixture name and the
// row type.
class LayoutComponente : public testing::TestWithParam<TCasoLayout> {};

// Prints both banks' titles in one layout and reads the file back with outside tools: texts from
// the PDF, symbols from the rendered pages, size from pdfinfo. The expected values come from the
// same component that was printed, so what is checked is that the layout carries them legibly.
TEST_P(LayoutComponente, DoisBancosLegiveis)
{
    const TCasoLayout &c = GetParam();
    TDoisBancos d;
    const QString lPasta = PastaSaida(QStringLiteral("boleto-componente"));
    for (TDOZuBoleto *b : {d.BB.get(), d.Inter.get()}) {
        SCOPED_TRACE(b->Banco().Nome().toStdString());
        // A new form per bank keeps the file name and settings of one run out of the next. Linking
        // it with SetDOZuBoleto is what lets the later call on the component, b->GerarPDF(), reach
        // this form.
        TDOZuBoletoFCFortes fc;
        fc.SetDOZuBoleto(b);
        fc.SetLayOut(c.LayOut);
        // The name carries the layout and the bank number, so the runs, which share one output
        // folder, don't overwrite each other. It has no extension; the test uses the path GerarPDF
        // returns.
        fc.SetNomeArquivo(lPasta + u'/' + QLatin1String(c.Nome) + u'-' + QString::number(b->Banco().Numero()));
        const QString lPdf = b->GerarPDF();
        // An assertion rather than an expectation, since every later step needs the file.
        ASSERT_TRUE(QFile::exists(lPdf)) << lPdf.toStdString();
        const QString lTexto = PdfParaTexto(lPdf);
        QStringList lBarras;
        for (int i = 0; i < b->ListadeBoletos().Count(); ++i) {
            const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(i);
            // The barcode digits are computed once and kept, because the typeable line is derived
            // from them here and the decoded symbols are compared with them further down.
            const QString lCodigo = b->Banco().MontarCodigoBarras(t);
            lBarras << lCodigo;
            const QString lLinha = b->Banco().MontarLinhaDigitavel(lCodigo, &t);
            EXPECT_TRUE(lTexto.contains(lLinha)) << lLinha.toStdString();
            EXPECT_TRUE(lTexto.contains(FormatDateTime(QStringLiteral("dd/mm/yyyy"), t.Vencimento())));
            EXPECT_TRUE(lTexto.contains(t.Sacado().NomeSacado())) << t.Sacado().NomeSacado().toStdString();
        }
        EXPECT_TRUE(lTexto.contains(QStringLiteral("1.234,56")));
        // Checks both ways: a layout without a detail area fails if the text shows up in it.
        EXPECT_EQ(lTexto.contains(QStringLiteral("Serviço de manutenção mensal")), c.Detalhe);
        const QStringList lPaginas = PdfParaPng(lPdf, lPdf + QStringLiteral("-p"), 300);
        EXPECT_EQ(lPaginas.size(), c.Paginas);
        QStringList lLidos;
        // Symbols of all the pages go into one list before any comparison, because the page that
        // holds a given title depends on the layout; lCarne, for example, puts both titles on one
        // page.
        for (const QString &png : lPaginas)
            lLidos << Decodificar(png);
        // zbarimg puts the symbology before the data, so the expected entry is "I2/5:" followed by
        // the barcode digits. This also proves that the bars were read as interleaved 2 of 5.
        for (const QString &s : lBarras)
            EXPECT_TRUE(lLidos.contains(QStringLiteral("I2/5:") + s)) << s.toStdString() << " em "
                                                                      << lLidos.join(u' ').toStdString();
        // The code is expected only where the layout prints it and the component has a title with
        // one. As the comparison is for equality, a QR code printed for the other bank fails too.
        const bool lComPix = c.Pix && b == d.BB.get();
        EXPECT_EQ(lLidos.contains(QStringLiteral("QR-Code:") + QString::fromLatin1(kPix)), lComPix)
            << lLidos.join(u' ').toStdString();
        const QSizeF lTamanho = TamanhoPagina(lPdf);
        EXPECT_NEAR(lTamanho.width(), c.Largura, 1);
        EXPECT_NEAR(lTamanho.height(), c.Altura, 1);
    }
}

// The layout name becomes the last part of the test name, as in
// Layouts/LayoutComponente.DoisBancosLegiveis/Carne. gtest needs these names to be unique and made
// of letters, digits and underscores, so Nome must keep to that.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutComponente, testing::ValuesIn(kLayouts),
                         [](const auto &info) { return std::string(info.param.Nome); });

// The records a run prints, as the form holds them.
QStringList Campo(TDOZuBoletoFCFortes &fc, const char *ACampo)
{
    // A new form is built on each call, so the records reflect the titles, layout and index as
    // they are now. Tests rely on this when they change a title between two calls. The result has
    // one entry per record, in print order, with blanks kept as empty strings.
    TDOZuBoletoFCFortesFr f(fc);
    QStringList r;
    for (f.Registros().First(); !f.Registros().Eof(); f.Registros().Next())
        r << f.Registros().FieldByName(QLatin1String(ACampo))->AsString();
    return r;
}

// The component starts with two titles and gets three more, so without an index there are five
// records. The index counts from 0: 0 and 1 are the original titles, and 2 is the first one added,
// "D-3".
TEST(FormularioComponente, IndiceImprimeUmSoTitulo)
{
    TDoisBancos d;
    // The byte arrays built in the call are temporaries that last until the whole statement ends.
    // That is long enough, because Titulo converts the characters to QString before it returns.
    for (int i = 0; i < 3; ++i)
        Titulo(*d.Inter, "110", QByteArray::number(3 + i).constData(), QByteArray("D-") + QByteArray::number(3 + i),
               EncodeDate(2027, 5, 1 + i), QStringLiteral("Cliente %1").arg(i));
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.Inter.get());
    EXPECT_EQ(Campo(fc, "NumeroDocumento").size(), 5);
    fc.SetIndiceImprimirIndividual(2);
    EXPECT_EQ(Campo(fc, "NumeroDocumento"), QStringList{QStringLiteral("D-3")});
    QByteArray lBytes;
    QBuffer lBuffer(&lBytes);
    // The stream must be open for writing before it is handed over. The PDF goes straight into
    // lBytes, with no file name set on the form.
    lBuffer.open(QIODevice::WriteOnly);
    d.Inter->GerarPDF(2, &lBuffer);
    EXPECT_TRUE(lBytes.startsWith("%PDF"));
    // Printing one title by argument must leave the index set on the form as it was.
    EXPECT_EQ(fc.IndiceImprimirIndividual(), 2);
}

// The first checks call the static formatting functions directly. The rest edit one title and read
// the resulting fields back through Campo, without printing a page.
TEST(FormularioComponente, RegrasDosCampos)
{
    // The bank number is padded to three digits, as in 1 giving "001", and a check digit of 10 is
    // written as X because it has to fit one character.
    EXPECT_EQ(TDOZuBoletoFCFortesFr::CodigoBanco(999, 10), QStringLiteral("999-X"));
    EXPECT_EQ(TDOZuBoletoFCFortesFr::CodigoBanco(1, 9), QStringLiteral("001-9"));
    // The value is rounded to two decimals, 1234567.891 giving "1.234.567,89", with a point
    // between thousands and a comma before the cents.
    EXPECT_EQ(TDOZuBoletoFCFortesFr::Valor(1234567.891), QStringLiteral("1.234.567,89"));
    // A zero date stands for no date and gives an empty text, not a formatted day zero.
    EXPECT_EQ(TDOZuBoletoFCFortesFr::DataOuBranco(0), QString());

    TDoisBancos d;
    // The second title of the first bank, the one without a PIX code. The changes below touch only
    // this title, which index 1 then selects.
    TDOZuTitulo &t = *d.BB->ListadeBoletos().GetObject(1);
    t.SetVencimento(0);
    // Two spaces rather than an empty string, to show that blanks count as no species and the
    // field falls back to "R$".
    t.SetEspecieMod(QStringLiteral("  "));
    t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista SA"));
    t.Sacado().SacadoAvalista().SetPessoa(pJuridica);
    t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11222333000181"));
    // Shows up in the Instrucoes field as a sentence after the title's own message, with the
    // percentage written to two decimals: 2 gives "2,00%".
    t.SetPercentualMulta(2);
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.BB.get());
    fc.SetIndiceImprimirIndividual(1);
    EXPECT_EQ(Campo(fc, "Vencimento"), QStringList{QString()}) << "a zero due date prints blank";
    EXPECT_EQ(Campo(fc, "Especie"), QStringList{QStringLiteral("R$")});
    EXPECT_EQ(Campo(fc, "SacadoDocumento"), QStringList{QStringLiteral("123.456.789-09")});
    EXPECT_EQ(Campo(fc, "Avalista"), QStringList{QStringLiteral("Avalista SA - CNPJ:  11.222.333/0001-81")});
    EXPECT_EQ(Campo(fc, "Instrucoes"),
              QStringList{QStringLiteral("Referente à NF NF-1520/2\nCobrar multa de 2,00%  para pagamento após o vencimento.")});
    EXPECT_EQ(Campo(fc, "Pix"), QStringList{QString()});
    EXPECT_EQ(Campo(fc, "BancoCodigo"), QStringList{QStringLiteral("001-9")});
    // The title is changed after the form was linked. Campo reads it again, so the two value
    // fields now show how each treats zero: Valor writes "0,00", ValorOuBranco writes nothing.
    t.SetValorDocumento(Currency());
    EXPECT_EQ(Campo(fc, "Valor"), QStringList{QStringLiteral("0,00")}) << "the receipts print zero";
    EXPECT_EQ(Campo(fc, "ValorOuBranco"), QStringList{QString()}) << "the slip leaves it blank";
    // -1 removes the restriction to one title, so both records come back: the first with its PIX
    // code, the second blank.
    fc.SetIndiceImprimirIndividual(-1);
    EXPECT_EQ(Campo(fc, "Pix"), (QStringList{QString::fromLatin1(kPix), QString()}));
}

// The two layouts must yield the same text in the same order. A separate report form is built for
// each, after the layout is set; a text changed in one design has to be changed in the other.
TEST(FormularioComponente, FaturaIgualAoPadrao)
{
    TDoisBancos d;
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.BB.get());
    QStringList lTextos;
    for (TDOZuBolLayOut l : {lPadrao, lFatura}) {
        fc.SetLayOut(l);
        TDOZuBoletoFCFortesFr f(fc);
        lTextos << Texto(*f.Preparar());
    }
    EXPECT_EQ(lTextos.at(0), lTextos.at(1));
}

// With the two standard titles this makes four. Three fit on a page, so the fourth must open page
// index 1 and must not appear on page 0.
TEST(FormularioComponente, CarneQuartoNoTopoDaSegundaPagina)
{
    TDoisBancos d;
    Titulo(*d.Inter, "110", "3", "D-3", EncodeDate(2027, 5, 16), QStringLiteral("Terceiro Pagador"));
    Titulo(*d.Inter, "110", "4", "D-4", EncodeDate(2027, 6, 16), QStringLiteral("Quarto Pagador"));
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.Inter.get());
    fc.SetLayOut(lCarne);
    TDOZuBoletoFCFortesFr f(fc);
    const auto lDoc = f.Preparar();
    // Stops here if the count differs, because the next line reads page 1.
    ASSERT_EQ(lDoc->QuantidadePaginas(), 2);
    EXPECT_TRUE(lDoc->TextoDaPagina(1).contains(QStringLiteral("Quarto Pagador")));
    EXPECT_FALSE(lDoc->TextoDaPagina(0).contains(QStringLiteral("Quarto Pagador")));
}

// Only the first title asks for a back page. The pages are therefore its front (0), its back (1)
// and the second title's front (2), three in all instead of two.
TEST(FormularioComponente, VersoDaFaturaDetalhada)
{
    TDoisBancos d;
    d.Inter->ListadeBoletos().GetObject(0)->SetVerso(true);
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.Inter.get());
    fc.SetLayOut(lFaturaDetal);
    TDOZuBoletoFCFortesFr f(fc);
    const auto lDoc = f.Preparar();
    ASSERT_EQ(lDoc->QuantidadePaginas(), 3);
    // Written for a person to look at; the checks below read the document in memory, not this
    // file.
    TRelSaidaPDF::Gravar(*lDoc, PastaSaida(QStringLiteral("boleto-componente")) + QStringLiteral("/FaturaDetal-verso.pdf"));
    // Folded and mailed: the carrier's box, the addressee and the sender.
    for (const char *t : {"Para uso dos Correios", "Reintegrado ao Serviço Postal em:", "Destinatário", "Maria Souza",
                          "Remetente", "Responsável / Visto"})
        EXPECT_TRUE(lDoc->TextoDaPagina(1).contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(lDoc->TextoDaPagina(0).contains(QStringLiteral("Serviço de manutenção mensal")));
}

// With the modality "019" the general field keeps the leading zero, "17/019", while the field of
// the receipt on top drops it, "17/19". The last check makes sure that the short form is the one
// on the page.
TEST(FormularioComponente, CarteiraDoReciboNoTopo)
{
    TDoisBancos d;
    d.BB->Cedente().SetModalidade(QStringLiteral("019"));
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.BB.get());
    fc.SetLayOut(lReciboTopo);
    TDOZuBoletoFCFortesFr f(fc);
    // The fields are read without calling First(), so the test relies on a new form standing on
    // its first record.
    EXPECT_EQ(f.Registros().FieldByName(QStringLiteral("Carteira"))->AsString(), QStringLiteral("17/019"));
    EXPECT_EQ(f.Registros().FieldByName(QStringLiteral("CarteiraReciboTopo"))->AsString(), QStringLiteral("17/19"));
    EXPECT_TRUE(Texto(*f.Preparar()).contains(QStringLiteral("17/19")));
}

// A faulty bank class: its barcode's general check digit is one off.
class TBancoCampoCurto : public TBancoTeste {
public:
    using TBancoTeste::TBancoTeste;

protected:
    QString CalcularDigitoCodigoBarras(const QString &ACodigoBarras) override
    {
        // Shifts the right digit by one and turns 9 into 1. For a digit from 0 to 9 the result is
        // a different single digit from 1 to 9, so the barcode keeps its length and only the check
        // is wrong.
        const int d = TBancoTeste::CalcularDigitoCodigoBarras(ACodigoBarras).toInt();
        return QString::number(d == 9 ? 1 : d + 1);
    }
};

// Puts the faulty bank class behind the ordinary bank object. Only one collection type is
// replaced; any other goes to the base class and behaves as usual.
class TFachadaCampoCurto : public TDOZuBanco {
public:
    using TDOZuBanco::TDOZuBanco;

protected:
    std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca ATipo) override
    {
        if (ATipo == cobBancoSisprimeAPI)
            return std::make_unique<TBancoCampoCurto>(this);
        return TDOZuBanco::CriarBancoClass(ATipo);
    }
};

// A barcode whose check digit does not hold must stop the output before a file appears, with a
// message that tells the user which title is at fault.
TEST(FormularioComponente, CodigoDeBarrasInvalidoParaASaida)
{
    auto b = std::make_unique<TDOZuBoleto>();
    // The bank object has to be replaced before the collection type is set. The type is then set
    // on the new object, whose CriarBancoClass supplies the faulty class.
    b->SetBanco(std::make_unique<TFachadaCampoCurto>(b.get()));
    b->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
    TDOZuTitulo &t = *b->CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(QStringLiteral("77"));
    t.SetNumeroDocumento(QStringLiteral("DOC-9"));
    t.SetValorDocumento(Currency(10));
    t.SetVencimento(EncodeDate(2027, 1, 1));
    // Shows that the barcode still has its full 44 digits, so the refusal below comes from the
    // check digit and not from the length.
    ASSERT_EQ(b->Banco().MontarCodigoBarras(t).size(), 44);
    QTemporaryDir lPasta;
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(b.get());
    fc.SetNomeArquivo(lPasta.path() + QStringLiteral("/ruim.pdf"));
    const QString lMensagem = BoletoTeste::Mensagem([&] { fc.GerarPDF(); });
    // The message must name the title by its document number and its NossoNumero, read back from
    // the title rather than written out here.
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("DOC-9")) && lMensagem.contains(t.NossoNumero()))
        << lMensagem.toStdString();
    EXPECT_TRUE(QDir(lPasta.path()).isEmpty()) << "nothing is written";
    // The output filter is back to none after the failed call, so the next use of the form does
    // not inherit the PDF setting.
    EXPECT_EQ(fc.Filtro(), fiNenhum);
}

// Three titles make three pages, and each page becomes a file numbered with three digits from 001.
// The ".jpg" given is removed and ".jpeg" is written instead.
TEST(FormularioComponente, JpegPorPaginaComTresDigitos)
{
    TDoisBancos d;
    Titulo(*d.Inter, "110", "3", "D-3", EncodeDate(2027, 5, 16), QStringLiteral("Terceiro"));
    QTemporaryDir lPasta;
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.Inter.get());
    fc.SetNomeArquivo(lPasta.path() + QStringLiteral("/boleto.jpg"));
    d.Inter->GerarJPG();
    // The listing is sorted by name, so the comparison does not depend on the order of the file
    // system. Comparing the whole list also catches a file too many.
    EXPECT_EQ(QDir(lPasta.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("boleto001.jpeg"), QStringLiteral("boleto002.jpeg"),
                           QStringLiteral("boleto003.jpeg")}));
    // The form keeps the name without the extension, which is what the page numbers are appended
    // to.
    EXPECT_EQ(fc.NomeArquivo(), lPasta.path() + QStringLiteral("/boleto"));
}

// First the HTML output, whose name gets ".html" added and which xmllint must accept; then a print
// to a stream without the PDF filter, which must be refused.
TEST(FormularioComponente, HtmlLegivelEStreamSoEmPdf)
{
    TDoisBancos d;
    QTemporaryDir lPasta;
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.BB.get());
    fc.SetNomeArquivo(lPasta.path() + QStringLiteral("/b"));
    d.BB->GerarHTML();
    const QString lHtml = lPasta.path() + QStringLiteral("/b.html");
    ASSERT_TRUE(QFile::exists(lHtml));
    // Starts at -1 so that a process that sets no exit code is not mistaken for success, which is
    // 0.
    int lCodigo = -1;
    Executar(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), lHtml}, &lCodigo);
    EXPECT_EQ(lCodigo, 0);

    QByteArray lBytes;
    QBuffer lBuffer(&lBytes);
    lBuffer.open(QIODevice::WriteOnly);
    try {
        fc.Imprimir(&lBuffer);
        // Reached only when no exception was thrown, which is the failure being looked for.
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impressão por Stream apenas para o Filtro PDF."));
    }
    // The refusal comes before any output, so the caller's stream is left untouched.
    EXPECT_TRUE(lBytes.isEmpty());
}

// Replaces the viewer's modal hook to see what a preview receives: the title, and a report form
// that can still prepare its pages.
TEST(FormularioComponente, PreviewModalPeloVisualizador)
{
    TDoisBancos d;
    auto &v = TDMRel_BoletoImpressao::Visualizador();
    // The viewer object is shared by the tests, so the hook is kept and put back after the print.
    // The replacement refers to local variables here and must not stay installed once the test
    // returns.
    const auto lAnterior = v.AbrirModal;
    QString lTitulo;
    int lPaginas = 0;
    // Stands in for the window, and so takes over its duty to free the module. The ASSERT inside
    // ends only this function, not the test, so lPaginas then stays 0 and fails the last check.
    v.AbrirModal = [&](TRelatorio &, TComponent *AModulo, const QString &ATitulo) {
        lTitulo = ATitulo;
        auto *f = dynamic_cast<TDOZuBoletoFCFortesFr *>(AModulo);
        ASSERT_TRUE(f);
        lPaginas = f->Preparar()->QuantidadePaginas();
        delete AModulo;
    };
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.BB.get());
    fc.SetLayOut(lPadraoPIX);
    fc.SetTituloPreview(QStringLiteral("Boletos do pedido"));
    // The hook has run by the time this returns, which is why the captured values can be checked
    // right after.
    d.BB->Imprimir();
    v.AbrirModal = lAnterior;
    EXPECT_EQ(lTitulo, QStringLiteral("Boletos do pedido"));
    EXPECT_EQ(lPaginas, 2);
}

}  // namespace

namespace {

// An Inter account printed through the component (the print model "fixed alternative"): the
// controller copies its titles into the component and the report form writes the PDF.
TEST(ImpressaoPeloComponente, ContaDoInterGeraOPdfDoComponente)
{
    // Goes from the controller down to the finished file: two titles are added to it, ImprimirWEB
    // writes the PDF, and the typeable lines kept by the controller are looked for in its text.
    TRel_Boleto::Registrar();
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB400);
    for (const char *n : {"1", "2"}) {
        TOtr_CobBanc_TiTulo t = TituloTeste("077", n);
        t.Cedente().SetCodigoCedente(QStringLiteral("765432"));
        t.Cedente().SetDigitoCodigoCedente(QStringLiteral("1"));
        // This print model is what sends the title through the component. The same setting on the
        // other bank further down leads to the refusal.
        t.Cedente().ContaBancaria().SetModeloImpressao(TCobBancMdImp_FixoAlternativo);
        t.SetCarteira(QStringLiteral("110"));
        t.SetDiasParaProtesto(QStringLiteral("0"));
        t.SetLocalPagamento(QStringLiteral("Pagável em qualquer banco"));
        c.Titulos().Add(t);
    }
    const QString lPdf = c.ImprimirWEB(QString(), ExpRel_Pdf, false, true, 987654);
    // The last argument of ImprimirWEB is the number the file path is built from, so the returned
    // path must equal CaminhoPDF for the same 987654.
    ASSERT_EQ(lPdf, TDMRel_BoletoImpressao::CaminhoPDF(987654));
    ASSERT_TRUE(QFile::exists(lPdf));
    const QString lTexto = PdfParaTexto(lPdf);
    for (int i = 0; i < c.Titulos().Count(); ++i) {
        const QString lLinha = c.Titulos().GetItem(i).RepresentacaoNumerica();
        // Needed before the next check, because contains() is true for an empty string and a
        // missing line would pass unnoticed.
        EXPECT_FALSE(lLinha.isEmpty());
        EXPECT_TRUE(lTexto.contains(lLinha)) << lLinha.toStdString();
    }
    EXPECT_TRUE(lTexto.contains(QStringLiteral("José da Silva")));
    // The file lies at the program's own path, not in a temporary folder that cleans up after
    // itself.
    QFile::remove(lPdf);

    // A bank the component does not serve keeps the refusal.
    TOtr_CobBanc_Controle lOutro;
    TOtr_CobBanc_TiTulo t = TituloTeste("341");
    t.Cedente().ContaBancaria().SetModeloImpressao(TCobBancMdImp_FixoAlternativo);
    lOutro.Titulos().Add(t);
    EXPECT_EQ(BoletoTeste::Mensagem([&] { lOutro.ImprimirWEB(QString(), ExpRel_Pdf, false, true, 1); }),
              QStringLiteral("Banco não compatível com geração de boleto via Web Service."));
}

}  // namespace

namespace {

// Sends a single title to a named queue on a test print server and examines the job that arrives,
// so the whole way to the printer is covered.
TEST(ImpressaoPeloComponente, ImprimeNaFilaPeloNome)
{
    TCupsServer lCups;
    QString lErro;
    // The queue must exist before the print; its name is the one given to SetPrinterName and to
    // the wait for the job.
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Boletos-Componente")}, &lErro)) << lErro.toStdString();
    TDoisBancos d;
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.Inter.get());
    // Without a preview, Imprimir goes straight to the queue.
    fc.SetMostrarPreview(false);
    // Zero copies must still deliver a job; the wait below depends on one arriving.
    fc.SetNumCopias(0);
    fc.SetPrinterName(QStringLiteral("Boletos-Componente"));
    d.Inter->Imprimir(1);
    const QByteArray lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Boletos-Componente"));
    ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
    QTemporaryDir lPasta;
    const QString lPdf = lPasta.path() + QStringLiteral("/fila.pdf");
    QFile f(lPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lTrabalho);
    // Closing flushes the bytes to disk before pdftotext opens the file.
    f.close();
    const TDOZuTitulo &t = *d.Inter->ListadeBoletos().GetObject(1);
    const QString lTexto = PdfParaTexto(lPdf);
    // The typeable line of title 1 proves that the right title was printed, and the missing
    // document number of title 0 proves that it was the only one of the two.
    EXPECT_TRUE(lTexto.contains(d.Inter->Banco().MontarLinhaDigitavel(d.Inter->Banco().MontarCodigoBarras(t), &t)));
    EXPECT_FALSE(lTexto.contains(QStringLiteral("NF-1521/1"))) << "the index printed one title";
}

}  // namespace

namespace {

// The preview inside the main window outlives the call: the form keeps its print component
// and the viewer frees both; the component's titles may go before it.
TEST(ImpressaoPeloComponente, PreviewNaJanelaPrincipalSobreviveAoComponente)
{
    // As in the modal test, the shared hook is replaced and put back, but this one only records
    // what it is given. Nothing is freed until the end of the test, as with a window that stays
    // open.
    auto &v = TDMRel_BoletoImpressao::Visualizador();
    const auto lAnterior = v.AbrirContado;
    TComponent *lModulo = nullptr;
    TRelatorio *lRelatorio = nullptr;
    QString lTitulo, lPrefixo;
    // Starts as true, so the later check passes only if the hook ran and received an empty
    // function.
    bool lComEmail = true;
    v.AbrirContado = [&](TRelatorio &r, TComponent *m, const QString &t, const QString &p, std::function<void()> e) {
        lRelatorio = &r;
        lModulo = m;
        lTitulo = t;
        lPrefixo = p;
        lComEmail = bool(e);
    };
    {
        // The component lives only in this block. Everything after it works on a report form whose
        // titles' owner no longer exists.
        TDoisBancos d;
        EXPECT_EQ(TDOZuBoletoFCFortes::ImprimirNoPrograma(*d.BB, false, 0, false, QString(), QString()), QString());
    }
    // Restored before the first assertion, since an assertion that fails leaves the test and would
    // leave the hook pointing at dead local variables.
    v.AbrirContado = lAnterior;
    ASSERT_NE(lModulo, nullptr);
    EXPECT_EQ(lTitulo, QStringLiteral("Boleto - Impressão"));
    EXPECT_EQ(lPrefixo, QStringLiteral("ImpBoleto_"));
    EXPECT_FALSE(lComEmail);  // a component its caller keeps has no e-mail of the preview
    // The viewer builds the pages when it shows them, after the caller is gone.
    auto *f = dynamic_cast<TDOZuBoletoFCFortesFr *>(lModulo);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(&f->Relatorio(), lRelatorio);
    // The pages are built here for the first time, so the form must have taken what it needs from
    // the titles when it was created. Reading them from the component at this point would touch
    // freed memory.
    const auto lDoc = f->Preparar();
    EXPECT_EQ(lDoc->QuantidadePaginas(), 2);
    EXPECT_TRUE(Texto(*lDoc).contains(QStringLiteral("Pague esta cobrança com PIX")));
    // The hook took over the module, so the test has to free it.
    delete lModulo;
}

}  // namespace

namespace {

// Where a text starts on a page (mm from the top), or -1 when the page has none holding it.
double TopoDoTexto(const TRelDocumento &ADoc, int APagina, const QString &ATexto)
{
    // Takes the first text command that contains the wanted text, in drawing order. Pages count
    // from 0. The -1 for no match lies far from the positions the tests expect, so a missing text
    // fails the comparison.
    for (const TRelComando &c : ADoc.Pagina(APagina)->Comandos)
        if (c.Tipo == TRelComando::Texto && c.Conteudo.contains(ATexto))
            return c.Ret.top();
    return -1;
}

// The detailed invoice's detail grows into the space above the slip; past it, the slip goes
// to the foot of the next page, where it would stand on a page of its own.
TEST(FormularioComponente, DetalheCresceEAFichaFicaNoPe)
{
    struct Caso {
        int Linhas, Paginas, PaginaDaFicha;
        double Margem;  // top and bottom, wider than the design leaves
    };
    // One line and 22 lines fit above the slip and leave it on page 0; 60 lines push it to page
    // index 1. The short cases run again with a 3 mm margin to show that the slip follows the foot
    // of the page.
    for (const Caso &c : {Caso{1, 1, 0, 0}, Caso{22, 1, 0, 0}, Caso{60, 2, 1, 0}, Caso{1, 1, 0, 3}, Caso{22, 1, 0, 3}}) {
        SCOPED_TRACE(QStringLiteral("%1 linhas, margens %2").arg(c.Linhas).arg(c.Margem).toStdString());
        TDoisBancos d;
        TDOZuTitulo &t = *d.Inter->ListadeBoletos().GetObject(0);
        // Removes the line that Titulo put in, so the detail holds exactly c.Linhas lines.
        t.Detalhamento().Clear();
        for (int i = 1; i <= c.Linhas; ++i)
            t.Detalhamento().Add(QStringLiteral("Item %1 do serviço").arg(i));
        TDOZuBoletoFCFortes fc;
        fc.SetDOZuBoleto(d.Inter.get());
        fc.SetLayOut(lFaturaDetal);
        fc.SetMargemSuperior(c.Margem);
        fc.SetMargemInferior(c.Margem);
        fc.SetIndiceImprimirIndividual(0);
        TDOZuBoletoFCFortesFr f(fc);
        const auto lDoc = f.Preparar();
        ASSERT_EQ(lDoc->QuantidadePaginas(), c.Paginas);
        const QString lLinha = d.Inter->Banco().MontarLinhaDigitavel(d.Inter->Banco().MontarCodigoBarras(t), &t);
        // The slip's foot, whatever the margins: its typeable line 115.5 mm above the page's foot.
        EXPECT_NEAR(TopoDoTexto(*lDoc, c.PaginaDaFicha, lLinha), c.Margem == 0 ? 176.5 : 297 - c.Margem - 115.5, 0.6);
        // Looks for the last item on page 0, even with 60 lines: the detail stays whole on the
        // first page and only the slip moves.
        EXPECT_TRUE(lDoc->TextoDaPagina(0).contains(QStringLiteral("Item %1 do serviço").arg(c.Linhas)))
            << "every line of the detail prints";
        // For the eye: the pages as printed.
        TRelSaidaPDF::Gravar(*lDoc, PastaSaida(QStringLiteral("boleto-componente")) +
                                        QStringLiteral("/FaturaDetal-detalhe-%1.pdf").arg(c.Linhas));
    }
}

// The services field is the ordinary Instrucoes text plus the title's own instruction on a new
// line. Only title 0 has one, so for title 1 both fields must be equal, with no stray line break
// at the end.
TEST(FormularioComponente, InstrucoesDoTituloNaFichaDeServicos)
{
    TDoisBancos d;
    TDOZuTitulo &t = *d.BB->ListadeBoletos().GetObject(0);
    t.SetInstrucao2(QStringLiteral("Não receber após 30 dias"));
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.BB.get());
    fc.SetLayOut(lPrestaServicos);
    const QStringList lCampo = Campo(fc, "InstrucoesServicos");
    ASSERT_EQ(lCampo.size(), 2);
    EXPECT_EQ(lCampo.at(0), Campo(fc, "Instrucoes").at(0) + QStringLiteral("\nNão receber após 30 dias"));
    EXPECT_EQ(lCampo.at(1), Campo(fc, "Instrucoes").at(1));
    fc.SetIndiceImprimirIndividual(0);
    TDOZuBoletoFCFortesFr f(fc);
    EXPECT_TRUE(Texto(*f.Preparar()).contains(QStringLiteral("Não receber após 30 dias")));
}

// The company picture of the delivery receipt, the services receipt and the detailed
// invoice: the first file the title's name matches (wildcards allowed); none, no picture.
TEST(FormularioComponente, LogoDaEmpresaPeloNomeDoTitulo)
{
    QTemporaryDir lPasta;
    QImage lLogo(40, 10, QImage::Format_RGB32);
    lLogo.fill(Qt::darkBlue);
    ASSERT_TRUE(lLogo.save(lPasta.filePath(QStringLiteral("empresa-logo.png"))));
    for (const TDOZuBolLayOut l : {lPadraoEntrega, lPrestaServicos, lFaturaDetal}) {
        SCOPED_TRACE(int(l));
        // Image counts of the two runs: element 0 with a pattern that matches no file, element 1
        // with one that matches the picture saved above.
        int lImagens[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            TDoisBancos d;
            d.Inter->ListadeBoletos().GetObject(0)->SetArquivoLogoEmp(
                i == 0 ? lPasta.filePath(QStringLiteral("nada*.png")) : lPasta.filePath(QStringLiteral("empresa*.png")));
            TDOZuBoletoFCFortes fc;
            fc.SetDOZuBoleto(d.Inter.get());
            fc.SetLayOut(l);
            // Points the bank logos to a folder that was not created, so the images counted on the
            // page come from the company picture alone: 0 without it, 1 with it.
            fc.SetDirLogo(lPasta.filePath(QStringLiteral("sem-logos-de-banco")));
            fc.SetIndiceImprimirIndividual(0);
            TDOZuBoletoFCFortesFr f(fc);
            const auto lDoc = f.Preparar();
            lImagens[i] = int(lDoc->Pagina(0)->Imagens.size());
            if (i == 1)
                TRelSaidaPDF::Gravar(*lDoc, PastaSaida(QStringLiteral("boleto-componente")) +
                                                QStringLiteral("/empresa-%1.pdf").arg(TDOZuBoletoFCFortes::NomeRelatorio(l)));
        }
        EXPECT_EQ(lImagens[0], 0);
        EXPECT_EQ(lImagens[1], 1);
    }
}

// The print dialog before a print (cancel prints nothing; a queue chosen there takes the
// job), the progress window's steps, and page images at the component's own scale.
TEST(ImpressaoPeloComponente, DialogoProgressoEEscala)
{
    auto &v = TDMRel_BoletoImpressao::Visualizador();
    // Clears both hooks however the test ends, including by a failed ASSERT. They refer to local
    // variables and would otherwise be called by a later print.
    const auto lLimpar = qScopeGuard([&v] {
        v.EscolherImpressora = nullptr;
        v.Progresso = nullptr;
    });
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Escolhida")}, &lErro)) << lErro.toStdString();
    QStringList lPassos;
    int lDialogos = 0;
    bool lAceitar = false;
    // Plays the dialog: it names a queue even when it answers false, so the first print also shows
    // that a cancelled choice is not used.
    v.EscolherImpressora = [&](QString &AImpressora) {
        ++lDialogos;
        AImpressora = QStringLiteral("Escolhida");
        return lAceitar;
    };
    // Plays the progress window. It hands back a step function through APasso and an owner whose
    // release closes the window. A shared_ptr given a null pointer and a deleter still runs that
    // deleter when the last copy goes, which is how "fechada" gets recorded.
    v.Progresso = [&](const QString &ATitulo, TAbsProgressEvent &APasso) {
        lPassos << ATitulo;
        APasso = [&](QObject *, const QString &ATexto, int, int, TProgressOperacao) { lPassos << ATexto; };
        return std::shared_ptr<void>(nullptr, [&](void *) { lPassos << QStringLiteral("fechada"); });
    };
    TDoisBancos d;
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.Inter.get());
    fc.SetMostrarPreview(false);
    d.Inter->Imprimir(0);
    EXPECT_EQ(lDialogos, 1);
    EXPECT_TRUE(lPassos.isEmpty()) << "a cancelled dialog starts nothing";
    lAceitar = true;
    // No printer name was set on the form, so the job can reach "Escolhida" only through the name
    // the dialog wrote.
    d.Inter->Imprimir(0);
    EXPECT_TRUE(lCups.AguardarTrabalho(QStringLiteral("Escolhida")).startsWith("%PDF")) << lCups.Registro().toStdString();
    EXPECT_EQ(lPassos.first(), QStringLiteral("Gerando boletos..."));
    // The closing entry must come last: the window is held until the final step has been reported.
    EXPECT_EQ(lPassos.last(), QStringLiteral("fechada"));
    // Without the dialog and the window: neither is asked for.
    fc.SetMostrarSetup(false);
    fc.SetMostrarProgresso(false);
    // Empties the list left by the print, so the check below speaks only for the JPEG run. The
    // dialog count is not reset and must stay at 2.
    lPassos.clear();
    QTemporaryDir lPasta;
    fc.SetNomeArquivo(lPasta.filePath(QStringLiteral("boleto.jpg")));
    d.Inter->GerarJPG();
    EXPECT_EQ(lDialogos, 2);
    EXPECT_TRUE(lPassos.isEmpty());
    // 210 / 25.4 * 150 = 1240.2, giving 1240 pixels.
    EXPECT_EQ(QImage(lPasta.filePath(QStringLiteral("boleto001.jpeg"))).width(), 1240);  // 210 mm at 150 dpi
    // The new scale takes effect together with this switch. At 96 dpi the width is 210 / 25.4 * 96
    // = 793.7, rounded to 794.
    fc.SetAlterarEscalaPadrao(true);
    fc.SetNovaEscala(96);
    fc.SetNomeArquivo(lPasta.filePath(QStringLiteral("escala.jpg")));
    d.Inter->GerarJPG();
    EXPECT_EQ(QImage(lPasta.filePath(QStringLiteral("escala001.jpeg"))).width(), 794);  // at 96 dpi
}

}  // namespace

namespace {

TEST(FormularioComponente, PagadorDoReciboAceiteDoCarneA5ECanhotoTermico)
{
    TDoisBancos d;
    TDOZuTitulo &t = *d.BB->ListadeBoletos().GetObject(1);
    // Only the document changes; SetPessoa is not called again. The receipt is still expected to
    // switch its label from CPF to CNPJ for this title, while title 0 keeps CPF.
    t.Sacado().SetCNPJCPF(QStringLiteral("11222333000181"));
    // Title 0 keeps the default, so the AceiteSN field must give N for the first record and S for
    // the second.
    t.SetAceite(atSim);
    d.BB->Cedente().SetLogradouro(QStringLiteral("Avenida Sete de Setembro"));
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.BB.get());
    fc.SetLayOut(lReciboTopo);
    const QStringList lPagador = Campo(fc, "PagadorReciboTopo");
    ASSERT_EQ(lPagador.size(), 2);
    EXPECT_TRUE(lPagador.at(0).startsWith(QStringLiteral("José da Silva - CPF: 123.456.789-09\nRua das Flores 10")))
        << lPagador.at(0).toStdString();
    EXPECT_TRUE(lPagador.at(1).startsWith(QStringLiteral("José da Silva - CNPJ: 11.222.333/0001-81\n")));
    // The A5 carnê writes S or N itself; the other layouts take the bank's text.
    EXPECT_EQ(Campo(fc, "AceiteSN"), (QStringList{QStringLiteral("N"), QStringLiteral("S")}));
    // Every thermal boleto of a run carries the assignor's address in its stub, and the
    // software house turned upwards between the stub and the slip.
    fc.SetLayOut(lTermica80mm);
    fc.SetSoftwareHouse(QStringLiteral("Zelnar Sistemas"));
    TDOZuBoletoFCFortesFr f(fc);
    const auto lDoc = f.Preparar();
    ASSERT_EQ(lDoc->QuantidadePaginas(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_TRUE(lDoc->TextoDaPagina(p).contains(QStringLiteral("Avenida Sete de Setembro")))
            << lDoc->TextoDaPagina(p).toStdString();
        // The cut line: the one vertical line across the whole band.
        double lCorte = -1;
        // The band is 80 mm high, so a line with no width and more than 70 mm of height can only
        // be the cut across it. If there is none, lCorte stays at -1 and the assertion after the
        // loop stops the test.
        for (const TRelComando &c : lDoc->Pagina(p)->Comandos)
            if (c.Tipo == TRelComando::Linha && c.Ret.width() == 0 && c.Ret.height() > 70)
                lCorte = c.Ret.left();
        ASSERT_GT(lCorte, 0);
        int lGirados = 0;
        for (const TRelComando &c : lDoc->Pagina(p)->Comandos)
            if (c.Tipo == TRelComando::Texto && c.Conteudo == QStringLiteral("Zelnar Sistemas")) {
                // The software house must run upwards along the cut: turned by 90, over more than
                // 70 mm, and starting within 2 mm to the right of the line.
                EXPECT_EQ(c.Rotacao, 90);
                EXPECT_GT(c.Ret.height(), 70);
                EXPECT_GT(c.Origem.x(), lCorte);  // between the cut line and the slip
                EXPECT_LT(c.Origem.x(), lCorte + 2);
                ++lGirados;
            }
        // Exactly one per page. This also fails when the loop found no such text and so checked
        // nothing.
        EXPECT_EQ(lGirados, 1);
    }
}

}  // namespace

namespace {

// The detailed invoice's header: the assignor's address and city, the competence and the value
// in reais; the receipt's assignor address in 9-point type below 74 characters, 8-point from 74.
TEST(FormularioComponente, CabecalhoDaFaturaDetalhada)
{
    // The lengths on each side of the limit: 73 characters still get 9-point type, 74 get 8-point.
    for (const int lTamanho : {73, 74}) {
        SCOPED_TRACE(lTamanho);
        TDoisBancos d;
        TDOZuCedente &c = d.Inter->Cedente();
        c.SetNumeroRes(QStringLiteral("1"));
        // The complement is emptied so that it adds nothing to the address. The street is then
        // padded to the exact length, with 73 - 44 = 29 X's or 74 - 44 = 30.
        c.SetComplemento(QString());
        c.SetCEP(QStringLiteral("80010000"));
        c.SetBairro(QStringLiteral("Centro"));
        c.SetCidade(QStringLiteral("Curitiba"));
        c.SetUF(QStringLiteral("PR"));
        // "Rua <X...> 1   CEP: 80010000,  Centro, Curitiba PR" is 44 characters besides the X's.
        c.SetLogradouro(QStringLiteral("Rua ") + QString(lTamanho - 44, u'X'));
        TDOZuTitulo &t = *d.Inter->ListadeBoletos().GetObject(0);
        t.SetCompetencia(QStringLiteral("03/2027"));
        TDOZuBoletoFCFortes fc;
        fc.SetDOZuBoleto(d.Inter.get());
        fc.SetLayOut(lFaturaDetal);
        fc.SetIndiceImprimirIndividual(0);
        TDOZuBoletoFCFortesFr f(fc);
        const QString lEndereco = f.Registros().FieldByName(QStringLiteral("CedenteEnderecoPix"))->AsString();
        // Confirms the length before the type size is judged; with another length the font check
        // would say nothing about the limit.
        ASSERT_EQ(lEndereco.size(), lTamanho) << lEndereco.toStdString();
        const auto lDoc = f.Preparar();
        const QString lTexto = lDoc->TextoDaPagina(0);
        EXPECT_TRUE(lTexto.contains(QStringLiteral("03/2027")));
        EXPECT_TRUE(lTexto.contains(QStringLiteral("R$ 1.234,56")));
        // The header writes the address with single spaces and a dash before the state. The
        // receipt has two spaces after the CEP, and that difference lets the loop below pick out
        // the receipt's text alone.
        EXPECT_TRUE(lTexto.contains(QStringLiteral("CEP: 80010000, Centro, Curitiba - PR")));
        const auto lPagina = lDoc->Pagina(0);
        int lAchados = 0;
        for (const TRelComando &cmd : lPagina->Comandos)
            if (cmd.Tipo == TRelComando::Texto && cmd.Conteudo.contains(QStringLiteral("CEP: 80010000,  Centro"))) {
                ++lAchados;
                // A text command holds an index into its page's font list, not the font itself, so
                // the size is looked up there.
                EXPECT_DOUBLE_EQ(lPagina->Fontes.at(size_t(cmd.Fonte)).pointSizeF(), lTamanho < 74 ? 9.0 : 8.0);
            }
        EXPECT_EQ(lAchados, 1);
    }
}

}  // namespace

namespace {

// The services receipt: the payer with CNPJ or CPF over its address, the value and discount
// in the operator's locale and blank when zero, and the typeable line at its foot.
TEST(FormularioComponente, ReciboDeServicos)
{
    // Only title 0 gets a discount and a company as payer. Title 1 stays as created and shows the
    // other branch of each field: a blank discount and a CPF.
    TDoisBancos d;
    TDOZuTitulo &t = *d.Inter->ListadeBoletos().GetObject(0);
    t.SetValorDesconto(Currency(10));
    t.Sacado().SetPessoa(pJuridica);
    t.Sacado().SetCNPJCPF(QStringLiteral("11222333000181"));
    TDOZuBoletoFCFortes fc;
    fc.SetDOZuBoleto(d.Inter.get());
    fc.SetLayOut(lPrestaServicos);
    // Built with FormatFloat instead of a fixed "1.234,56", because this field follows the locale
    // of the machine that runs the test.
    const QString lValor = FormatFloat(QStringLiteral("###,###,##0.00"), 1234.56);
    EXPECT_EQ(Campo(fc, "ValorServicosOuBranco"), (QStringList{lValor, lValor}));
    EXPECT_EQ(Campo(fc, "DescontoServicos"),
              (QStringList{FormatFloat(QStringLiteral("###,###,##0.00"), 10.0), QString()}));
    const QStringList lPagador = Campo(fc, "PagadorServicos");
    EXPECT_TRUE(lPagador.at(0).startsWith(QStringLiteral("Maria Souza  CNPJ: 11.222.333/0001-81\nRua das Flores 10  CEP: ")))
        << lPagador.at(0).toStdString();
    EXPECT_TRUE(lPagador.at(1).startsWith(QStringLiteral("Maria Souza  CPF: 123.456.789-09\n")));
    fc.SetIndiceImprimirIndividual(0);
    TDOZuBoletoFCFortesFr f(fc);
    const auto lDoc = f.Preparar();
    const QString lLinha = d.Inter->Banco().MontarLinhaDigitavel(d.Inter->Banco().MontarCodigoBarras(t), &t);
    // Once in the receipt's foot and once on the slip.
    EXPECT_EQ(lDoc->TextoDaPagina(0).count(lLinha), 2);
}

}  // namespace

namespace {

// The two delivery receipts carry what the carrier and the payer need: payment place, species,
// processing date and the assignor's code on the first; the typeable line, the assignor's
// address and the payer's document and address on the second.
TEST(FormularioComponente, ComprovantesDeEntrega)
{
    // A layout and the texts its receipt must show; the lists differ because the two designs carry
    // different data.
    struct Caso {
        TDOZuBolLayOut LayOut;
        std::vector<const char *> Textos;
    };
    for (const Caso &c : {Caso{lPadraoEntrega, {"Local de Pagamento", "Data do Processamento", "Espécie"}},
                          Caso{lPadraoEntrega2, {"José da Silva - CPF: 123.456.789-09", "Rua das Flores 10",
                                                 "Avenida Sete de Setembro 500 - ", "( = ) Valor Cobrado"}}}) {
        SCOPED_TRACE(int(c.LayOut));
        TDoisBancos d;
        d.BB->Cedente().SetLogradouro(QStringLiteral("Avenida Sete de Setembro"));
        // The number follows the street in the print, which gives the expected "Avenida Sete de
        // Setembro 500 - ".
        d.BB->Cedente().SetNumeroRes(QStringLiteral("500"));
        TDOZuBoletoFCFortes fc;
        fc.SetDOZuBoleto(d.BB.get());
        fc.SetLayOut(c.LayOut);
        // Index 1 leaves one title in the run, so page 0 holds its receipt and slip and the counts
        // below concern that title alone.
        fc.SetIndiceImprimirIndividual(1);
        TDOZuBoletoFCFortesFr f(fc);
        const auto lDoc = f.Preparar();
        const QString lTexto = lDoc->TextoDaPagina(0);
        // The expected texts contain accents and are UTF-8 literals, so they need fromUtf8;
        // fromLatin1 would garble "Espécie".
        for (const char *t : c.Textos)
            EXPECT_TRUE(lTexto.contains(QString::fromUtf8(t))) << t;
        const TDOZuTitulo &t = *d.BB->ListadeBoletos().GetObject(1);
        const QString lLinha = d.BB->Banco().MontarLinhaDigitavel(d.BB->Banco().MontarCodigoBarras(t), &t);
        // The receipt on top of the second design repeats the slip's typeable line.
        EXPECT_EQ(lTexto.count(lLinha), c.LayOut == lPadraoEntrega2 ? 2 : 1);
    }
}

}  // namespace
