// Banco do Brasil: numbers by agreement width and in API mode, the CNAB 240 and CNAB 400
// remittances, both returns (read back from lines filled from a remittance) and the code
// tables.
#include <gtest/gtest.h>

#include <QBuffer>

#include <functional>

#include "CnabArquivoTeste.h"
#include "TBoletoTeste.h"
#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoBrasil.h"
#include "boleto/LayoutsCnab.h"

namespace {

using namespace CnabArquivoTeste;

// The agreement goes in before the caller adds titles, because a title's number is padded to a
// width that depends on the agreement and SetNossoNumero throws when there is none.
std::unique_ptr<TDOZuBoleto> BoletoBrasil(const QString &AConvenio, TDOZuTipoCobranca ATipo = cobBancoDoBrasil)
{
    // Agency, agency digit, account and account digit, in that order. They come back in the free
    // field as 1234 and 00567890, and in the printed payee code as 1234-5/567890-1.
    auto b = BoletoDeTeste(ATipo, {"1234", "5", "567890", "1"});
    b->Cedente().SetConvenio(AConvenio);
    return b;
}

// Adds a title to b's own list, so the reference is good only while b lives. The number is set
// inside the call, which means an agreement that refuses numbers throws here and not in the
// caller's next step.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ACarteira, const QString &ANumero, const QString &ADocumento = "D1")
{
    TDOZuTitulo &t = TituloDeTeste(b, ACarteira, ANumero, ADocumento);
    t.Sacado().SetBairro(QStringLiteral("Centro"));
    return t;
}

// The cast is unchecked: use it only on a boleto opened as cobBancoDoBrasil or
// cobBancoDoBrasilAPI. It gives access to ComporNossoNumero, QtMsg and the layouts of the concrete
// class.
TDOZuBancoBrasil &Brasil(TDOZuBoleto &b) { return static_cast<TDOZuBancoBrasil &>(b.Banco().BancoClass()); }

// Generates remittance number 7 in memory and returns its records, one per list item, so l[0] is
// the file header. ATamanho must agree with the layout of b: the tests that pass 240 set c240
// first, while those that pass 400 rely on the layout BoletoDeTeste leaves.
QStringList Remessa(TDOZuBoleto &b, int ATamanho)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(7, &lBuffer);
    return LinhasConferidas(lBuffer.data(), ATamanho);
}

// Gives the message of the Exception thrown by the action, or "(nada)" if it ends normally, so a
// missing refusal shows up as a plain text difference. Exceptions of other types are not caught
// here and reach the test runner.
std::string MensagemDe(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message().toStdString();
    }
    return "(nada)";
}

// The data must be set before the buffer is opened, since QBuffer ignores setData on an open
// device and the reader would then see an empty return.
void LerRetorno(TDOZuBoleto &b, const QStringList &ALinhas)
{
    QBuffer lBuffer;
    lBuffer.setData(Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&lBuffer);
}

// --- numbers

struct TCasoNumero {
    // Guardado is what the title holds after SetNossoNumero, Composto the agreement joined to it,
    // Campo the start of the printed field and Livre the 25-digit free field at the end of the
    // barcode.
    const char *Convenio, *Carteira, *Numero, *Guardado, *Composto, *Campo, *Livre;
};

// The agreement's width fixes the number's: seven digits leave ten for the number (17 in all),
// four leave seven and six leave five (11 in all). A five-digit agreement is first filled to six,
// so 12345 and 77 give 012345 00077. Portfolio 16 with a number of more than five digits takes a
// free 17-digit number without the agreement, and its free field then ends in 21 instead of the
// portfolio.
TEST(BancoBrasil, NossoNumeroPelaLarguraDoConvenio)
{
    // The check digits can be worked by hand with weights 9 down to 2 from the right, repeated.
    // For 12340000005 the sum is 45 + 8 + 27 + 16 + 7 = 103, which leaves 4 modulo 11. For
    // 12340000002 it is 76, which leaves 10, written as X.
    const TCasoNumero kCasos[] = {
        {"1234567", "17", "123", "0000000123", "12345670000000123", "12345670000000123",
         "000000" "12345670000000123" "17"},
        {"1234", "17", "5", "0000005", "12340000005", "12340000005-4", "12340000005" "1234" "00567890" "17"},
        {"1234", "17", "2", "0000002", "12340000002", "12340000002-X", "12340000002" "1234" "00567890" "17"},
        {"123456", "18", "99", "00099", "12345600099", "12345600099-", "12345600099" "1234" "00567890" "18"},
        {"123456", "16", "123456789012", "00000123456789012", "00000123456789012", "00000123456789012",
         "123456" "00000123456789012" "21"},
        {"12345", "11", "77", "00077", "01234500077", "01234500077-", "01234500077" "1234" "00567890" "11"},
    };
    for (const TCasoNumero &k : kCasos) {
        SCOPED_TRACE(std::string(k.Convenio) + "/" + k.Carteira + "/" + k.Numero);
        auto b = BoletoBrasil(QString::fromLatin1(k.Convenio));
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Carteira), QString::fromLatin1(k.Numero));
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(k.Guardado));
        EXPECT_EQ(Brasil(*b).ComporNossoNumero(t), QString::fromLatin1(k.Composto));
        const QString lCampo = b->Banco().MontarCampoNossoNumero(t);
        // A prefix is compared because some rows stop at the dash: they fix that a check digit
        // follows, without stating which one.
        EXPECT_TRUE(lCampo.startsWith(QString::fromLatin1(k.Campo))) << lCampo.toStdString();
        const QString lBarras = b->Banco().MontarCodigoBarras(t);
        // A fatal check, as the slices below mean nothing on a barcode of another length.
        ASSERT_EQ(lBarras.size(), 44);
        // Offset 19 is position 20, where the free field starts. Short agreements fill it with 11
        // + 4 + 8 + 2 digits (number, agency, account, portfolio); seven-digit ones with 6 zeros +
        // 17 + 2.
        EXPECT_EQ(lBarras.mid(19), QString::fromLatin1(k.Livre));
        // Bank 001 followed by currency code 9.
        EXPECT_EQ(lBarras.left(4), QStringLiteral("0019"));
    }
}

// In API mode the composed number has 20 digits: 000, the seven of the agreement and the ten of
// the number. The three zeros stay out of the barcode, whose free field has room for only 17
// digits between its six zeros and the portfolio.
TEST(BancoBrasil, ModoAPIPrefixaZerosEConvenio)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"), cobBancoDoBrasilAPI);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("17"), QStringLiteral("42"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000042"));
    EXPECT_EQ(Brasil(*b).ComporNossoNumero(t), QStringLiteral("00012345670000000042"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00012345670000000042"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("000000" "12345670000000042" "17"));
}

// API mode takes seven-digit agreements only. Agreement 1234 used to give a free field with
// blanks inside ("0001234   0…") and a CNAB 240 return that read the agreement's digits as
// every title's number.
TEST(BancoBrasil, ModoAPIRecusaConvenioQueNaoTemSeteDigitos)
{
    // The expected message quotes the agreement exactly as stored, so the row with a leading blank
    // must show that blank between the quotes.
    const auto lMensagem = [](const char *AConvenio) {
        return QStringLiteral("Banco do Brasil (API): o convênio do cedente deve ter 7 dígitos; informado: \"%1\".")
            .arg(QLatin1String(AConvenio))
            .toStdString();
    };
    // Too short, too long, a letter among seven characters, and seven characters of which one is a
    // blank. The last row shows that counting characters is not enough: without the blank only six
    // digits remain.
    for (const char *lConvenio : {"1234", "123456", "12345678", "12345A7", " 123456"}) {
        SCOPED_TRACE(lConvenio);
        auto b = BoletoBrasil(QString::fromLatin1(lConvenio), cobBancoDoBrasilAPI);
        // The title is created directly and not through Titulo, which would set the number itself
        // and throw outside MensagemDe.
        TDOZuTitulo &t = *b->CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("17"));
        EXPECT_EQ(MensagemDe([&] { t.SetNossoNumero(QStringLiteral("42")); }), lMensagem(lConvenio));

        // A number stored before the mode was chosen is refused where it would be used.
        b->Banco().SetTipoCobranca(cobBancoDoBrasil);
        // The plain mode accepts a number under each of these agreements. Changing the mode
        // afterwards does not check titles already in the list, so the barcode and the printed
        // field have to make the check again.
        t.SetNossoNumero(QStringLiteral("42"));
        b->Banco().SetTipoCobranca(cobBancoDoBrasilAPI);
        EXPECT_EQ(MensagemDe([&] { b->Banco().MontarCodigoBarras(t); }), lMensagem(lConvenio));
        EXPECT_EQ(MensagemDe([&] { b->Banco().MontarCampoNossoNumero(t); }), lMensagem(lConvenio));
    }

    // Two titles of a return whose header names agreement 1234.
    QStringList lRetorno;
    // The text at 18 is the registration type, a 14-digit registration number and the agreement in
    // nine digits, 000001234, at 33 to 41.
    lRetorno << TLinha(240).Por(1, "00100000").Por(18, "211222333000181000001234").Por(143, "2").Por(144, "26122025");
    lRetorno << TLinha(240).Por(1, "00100011");
    // Each number is the agreement filled to seven digits plus ten of its own, and the two differ
    // in the last digit alone. A reader that cut the wrong part would give both titles the same
    // number.
    for (const char *lNumero : {"00012340000000041", "00012340000000042"})
        lRetorno << TLinha(240).Por(1, "0010001300001T 06").Por(38, lNumero).Por(58, "7")
                        .Por(74, "10012026").Por(82, "000000000015075");
    lRetorno << TLinha(240).Por(1, "00100015");
    lRetorno << TLinha(240).Por(1, "00199999");
    auto lLeitor = BoletoBrasil(QStringLiteral("1234"), cobBancoDoBrasilAPI);
    lLeitor->SetLayoutRemessa(c240);
    // The refusal comes before a title is added, so the list stays empty and the caller is not
    // left with half a return.
    EXPECT_EQ(MensagemDe([&] { LerRetorno(*lLeitor, lRetorno); }), lMensagem("1234"));
    EXPECT_EQ(lLeitor->ListadeBoletos().Count(), 0);
}

// The code of a valid API title, worked out apart from the program: free field
// "000000" + agreement 1234567 + number 0000000042 + portfolio 17; due 10/01/2026 is factor
// 1000 + 322 days after 22/02/2025 = 1322; 150.75 is 0000015075. Módulo 11 (weights 2 to 9
// from the right) over 0019 1322 0000015075 + free field gives 5; the line's fields take
// módulo 10 digits 9, 4 and 6.
TEST(BancoBrasil, ModoAPICodigoDeBarrasELinhaDigitavel)
{
    // The agreement may be stored with blanks around it.
    for (const char *lConvenio : {"1234567", " 1234567 "}) {
        SCOPED_TRACE(lConvenio);
        auto b = BoletoBrasil(QString::fromLatin1(lConvenio), cobBancoDoBrasilAPI);
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("17"), QStringLiteral("42"));
        const QString lBarras = b->Banco().MontarCodigoBarras(t);
        // In pieces: 0019, check digit 5, factor 1322, value 0000015075, then the free field. The
        // check digit sits in position 5 but is computed over the other 43 digits.
        EXPECT_EQ(lBarras.toStdString(), "00195132200000150750000001234567000000004217");
        // The line reorders the barcode: 0019 with the first five free-field digits, then the next
        // ten, then the last ten, each with its own digit, and after them the 5 and the factor
        // with the value. For the first field, 001900000, weights 2 and 1 from the right give 9 +
        // 2 = 11, and 9 more reach 20.
        EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t).toStdString(),
                  "00190.00009 01234.567004 00000.042176 5 13220000015075");
        // The blanks around the agreement are dropped before the field is built; left in, they
        // would break the 20-digit width.
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), "00012345670000000042");
    }
}

// The free field must be 25 digits, as its message says, not 25 characters: an agreement
// with a letter or a blank carries it into the barcode.
TEST(BancoBrasil, CampoLivreComLetraOuBrancoERecusado)
{
    // Both rows come to exactly 25 characters, so a length check alone would accept them. The
    // second is six zeros, a blank, 123456, 00042, five blanks and 17.
    const struct {
        const char *Convenio, *Livre;
    } kCasos[] = {
        {"12A4567", "000000" "12A45670000000042" "17"},
        {" 123456", "000000" " 12345600042     " "17"},
    };
    for (const auto &k : kCasos) {
        SCOPED_TRACE(k.Convenio);
        auto b = BoletoBrasil(QString::fromLatin1(k.Convenio));
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("17"), QStringLiteral("42"));
        // The title took its number without complaint; the refusal comes only when the barcode is
        // built, and its message shows the rejected free field whole.
        EXPECT_EQ(MensagemDe([&] { b->Banco().MontarCodigoBarras(t); }),
                  "O campo livre do código de barras do banco Banco do Brasil deve ter 25 dígitos: " +
                      std::string(k.Livre));
    }
}

TEST(BancoBrasil, SemConvenioOuCarteiraONumeroERecusado)
{
    auto b = BoletoBrasil(QString());
    TDOZuTitulo &t = *b->CriarTituloNaLista();
    // The portfolio is set first so that the missing agreement is the one thing left to complain
    // about.
    t.SetCarteira(QStringLiteral("17"));
    try {
        t.SetNossoNumero(QStringLiteral("1"));
        FAIL() << "a number without agreement";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Banco do Brasil requer que o Convênio do Cedente seja informado."));
    }
    // The agreement is read when a number is set, so giving it now is enough for the same title to
    // go on to the next check.
    b->Cedente().SetConvenio(QStringLiteral("1234567"));
    EXPECT_THROW(t.SetNossoNumero(QStringLiteral("123456789012345678")), Exception)
        << "portfolio 17 takes up to 17 digits, never 18";
    // The printed payee code joins agency and account with their digits, and the agreement has no
    // part in it.
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/567890-1"));
}

// --- CNAB 240

TEST(BancoBrasil240, DoisTitulosContagensVersoesEDerivados)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    // The layout must be chosen before the remittance is generated, since it decides the record
    // width and which records are written.
    b->SetLayoutRemessa(c240);
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("17"), QStringLiteral("123"), QStringLiteral("D1"));
    t1.SetCodigoNegativacao(cnNegativar);
    t1.SetDiasDeNegativacao(5);
    Titulo(*b, QStringLiteral("17"), QStringLiteral("124"), QStringLiteral("D2")).SetCodigoNegativacao(cnNaoProtestar);

    const QStringList l = Remessa(*b, 240);
    // File header, batch header, P, Q and R for each of the two titles, batch trailer and file
    // trailer: 2 + 6 + 2 = 10. The indexes below depend on this order.
    ASSERT_EQ(l.size(), 10);
    // Version 030 is what goes out when no version is set. It brings CSP000 at 223 and batch
    // version 020 with it, and another version changes all three.
    EXPECT_EQ(Trecho(l[0], 164, 166), QStringLiteral("030"));
    EXPECT_EQ(Trecho(l[0], 223, 228), QStringLiteral("CSP000"));
    // Nine digits of agreement (001234567), then 0014, then portfolio 17.
    EXPECT_EQ(Trecho(l[0], 33, 47), QStringLiteral("001234567001417"));
    EXPECT_EQ(Trecho(l[0], 103, 132).trimmed(), QStringLiteral("BANCO DO BRASIL"));
    EXPECT_EQ(Trecho(l[1], 14, 16), QStringLiteral("020"));
    const char *kSegmentos = "PQRPQR";
    for (int i = 0; i < 6; ++i) {
        // The sequence runs on through the batch and does not start again at the second title,
        // whose P record is number 4.
        EXPECT_EQ(Trecho(l[2 + i], 9, 13), QString::number(i + 1).rightJustified(5, u'0'));
        EXPECT_EQ(Trecho(l[2 + i], 14, 14), QString(QLatin1Char(kSegmentos[i])));
    }
    const QString &p = l[2];
    EXPECT_EQ(Trecho(p, 38, 57), QStringLiteral("12345670000000123   ")) << "seven-digit agreement: no check digit";
    // 150.75 in cents, filled with zeros to 15 digits.
    EXPECT_EQ(Trecho(p, 86, 100), QStringLiteral("000000000015075"));
    EXPECT_EQ(Trecho(p, 107, 108), QStringLiteral("02")) << "DM";
    EXPECT_EQ(t1.EspecieDoc(), QStringLiteral("DM")) << "the title keeps the caller's kind";
    EXPECT_TRUE(t1.CodigoMora().isEmpty()) << "the derived mora code is not written into the title";
    // The mora code worked out for a title that carries none; it exists only in the record.
    EXPECT_EQ(Trecho(p, 118, 118), QStringLiteral("3"));
    // One digit of code and two of days: 8 with 05 days for the title sent to negativation.
    EXPECT_EQ(Trecho(p, 221, 223), QStringLiteral("805"));
    // The second title's P record is three lines after the first one's. Its choice of no protest
    // gives code 3 and zero days.
    EXPECT_EQ(Trecho(l[5], 221, 223), QStringLiteral("300"));
    // The batch counts its own header and trailer: 6 + 2 = 8. The file trailer just below counts
    // one batch and all ten records.
    EXPECT_EQ(Trecho(l[8], 18, 23), QStringLiteral("000008")) << "batch count";
    EXPECT_EQ(Trecho(l[9], 18, 29), QStringLiteral("000001000010")) << "file count";
    EXPECT_EQ(Trecho(l[9], 30, 35), QStringLiteral("      "));
}

// The first title has four records and the second three, because only the first goes out by
// e-mail. The sequence must still run from 1 to 7 without a gap, which fails if the position is
// derived from a fixed number of records per title.
TEST(BancoBrasil240, TitulosComEsemEmailDividemUmaSoContagem)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    b->SetLayoutRemessa(c240);
    // The explicit version replaces the default 030; the header then leaves 223 to 228 blank and
    // the batch moves to version 045.
    b->Banco().SetLayoutVersaoArquivo(87);
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("17"), QStringLiteral("1"), QStringLiteral("D1"));
    t1.SetCarteiraEnvio(tceBancoEmail);
    t1.Sacado().SetEmail(QStringLiteral("maria@example.com"));
    Titulo(*b, QStringLiteral("17"), QStringLiteral("2"), QStringLiteral("D2"));

    const QStringList l = Remessa(*b, 240);
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(Trecho(l[0], 164, 166), QStringLiteral("087"));
    EXPECT_EQ(Trecho(l[0], 223, 228), QStringLiteral("      "));
    EXPECT_EQ(Trecho(l[1], 14, 16), QStringLiteral("045"));
    const char *kSegmentos = "PQRSPQR";
    for (int i = 0; i < 7; ++i) {
        // Positions 9 to 14 take the five-digit sequence and the segment letter together, so a
        // right number on the wrong segment also fails.
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char(kSegmentos[i]));
    }
    // The S record follows the R of its own title. The address has 17 characters, so with the
    // leading 800 it ends at position 37.
    EXPECT_EQ(Trecho(l[5], 18, 37), QStringLiteral("800maria@example.com"));
    EXPECT_EQ(Trecho(l[2], 61, 62), QStringLiteral("22"));
    // Seven detail records plus the batch header and trailer. The S record enters this count and
    // the file's, which comes to 11.
    EXPECT_EQ(Trecho(l[9], 18, 23), QStringLiteral("000009"));
    EXPECT_EQ(Trecho(l[10], 24, 29), QStringLiteral("000011"));
    // The count is kept in the bank object, not in the file being written, so without the reset a
    // second remittance from the same boleto would start with the S records of the first.
    EXPECT_EQ(Brasil(*b).QtMsg(), 0) << "the trailer resets the S count";
}

// The code at position 58 depends on the portfolio and the title's characteristic together:
// portfolio 17 gives 4 when discounted and 2 when linked. With a simple title, 11 and 31 give 1
// and 18 gives 7.
TEST(BancoBrasil240, CodigoDaCarteiraEDesconto)
{
    struct TCaso {
        const char *Carteira;
        TDOZuCaracTitulo Carac;
        const char *Codigo;
    } const kCasos[] = {{"11", tcSimples, "1"}, {"17", tcDescontada, "4"}, {"18", tcSimples, "7"},
                        {"31", tcSimples, "1"}, {"17", tcVinculada, "2"}};
    for (const TCaso &k : kCasos) {
        auto b = BoletoBrasil(QStringLiteral("1234567"));
        b->SetLayoutRemessa(c240);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Carteira), QStringLiteral("9"));
        t.SetCaracTitulo(k.Carac);
        t.SetValorDesconto(Currency(10));
        // The bank is called directly, without headers. It returns the title's records in one
        // string, and the first 240 characters are the P record.
        const QString p = b->Banco().GerarRegistroTransacao240(t).left(240);
        EXPECT_EQ(Trecho(p, 58, 58), QString::fromLatin1(k.Codigo)) << k.Carteira;
        // Code 3, a date of eight zeros because the title has a discount but no discount date, and
        // 10.00 as 1000 cents in 15 digits.
        EXPECT_EQ(Trecho(p, 142, 165), QStringLiteral("3" "00000000" "000000000001000"));
    }
}

// --- CNAB 400

TEST(BancoBrasil400, UmTituloComMulta599ETrailer4)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    Titulo(*b, QStringLiteral("17"), QStringLiteral("123"));
    const QStringList l = Remessa(*b, 400);
    // Header, detail, fine record and trailer.
    ASSERT_EQ(l.size(), 4);
    // A seven-digit agreement does not fit this six-digit field, so it is zeroed and the agreement
    // goes at 130 to 136.
    EXPECT_EQ(Trecho(l[0], 41, 46), QStringLiteral("000000"));
    EXPECT_EQ(Trecho(l[0], 130, 136), QStringLiteral("1234567"));
    EXPECT_EQ(Trecho(l[0], 80, 94), QStringLiteral("BANCODOBRASIL  "));
    // Seven-digit agreements use detail type 7, with the whole 17-digit number at 64; shorter ones
    // use type 1, where the number starts at 63.
    EXPECT_EQ(Trecho(l[1], 1, 1), QStringLiteral("7"));
    EXPECT_EQ(Trecho(l[1], 32, 38), QStringLiteral("1234567"));
    EXPECT_EQ(Trecho(l[1], 64, 80), QStringLiteral("12345670000000123"));
    EXPECT_EQ(Trecho(l[1], 157, 160), QStringLiteral("0000"));
    EXPECT_EQ(Trecho(l[1], 392, 394), QStringLiteral("  N"));
    EXPECT_EQ(Trecho(l[2], 1, 4), QStringLiteral("5999"));
    // The last six positions hold the record's sequence number, and the trailer counts itself.
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
}

TEST(BancoBrasil400, ConvenioCurtoDetalheTipo1EEmailEmMaiusculas)
{
    struct TCaso {
        // Campo is the agreement as the detail writes it. 1234 is filled with zeros and 12345 with
        // a blank, while the header fills both with zeros; the two records must not share one
        // formatting step.
        const char *Convenio, *Campo;
    } const kCasos[] = {{"1234", "001234"}, {"12345", " 12345"}};
    for (const TCaso &k : kCasos) {
        auto b = BoletoBrasil(QString::fromLatin1(k.Convenio));
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("18"), QStringLiteral("5"));
        t.Sacado().SetEmail(QStringLiteral("maria@example.com"));
        const QStringList l = Remessa(*b, 400);
        // One record more than a title without an address, which gives four.
        ASSERT_EQ(l.size(), 5);
        EXPECT_EQ(Trecho(l[0], 41, 46), QString::fromLatin1(k.Convenio).rightJustified(6, u'0'));
        EXPECT_EQ(Trecho(l[1], 1, 1), QStringLiteral("1"));
        EXPECT_EQ(Trecho(l[1], 32, 37), QString::fromLatin1(k.Campo));
        // The address is put in capitals in the file, after the record type 5 and the code 01.
        EXPECT_EQ(Trecho(l[3], 1, 20), QStringLiteral("501MARIA@EXAMPLE.COM"));
        EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
    }
}

// When the bank issues the slip it also assigns the number, so the title's own 5 must not go out:
// positions 63 to 73 are zeros and the digit at 74 is blank.
TEST(BancoBrasil400, CarteiraNumeradaPeloBancoVaiComZeros)
{
    auto b = BoletoBrasil(QStringLiteral("123456"));
    b->Cedente().SetResponEmissao(tbBancoEmite);
    Titulo(*b, QStringLiteral("17"), QStringLiteral("5"));
    const QStringList l = Remessa(*b, 400);
    EXPECT_EQ(Trecho(l[1], 63, 74), QStringLiteral("00000000000 ")) << "zeros and a blank digit";
}

TEST(BancoBrasil400, InstrucoesEDiasDeProtesto)
{
    // I1 and I2 are the caller's instructions, Instrucoes the four digits written at 157 to 160
    // and Dias the two at 392. Ten calendar days give a second instruction 06 with the days at
    // 392; three working days become the instruction 03 itself and leave 392 blank. Instruction 88
    // stands first, is completed with 00, and puts 00 in the days.
    struct TCaso {
        const char *I1, *I2;
        int DiasProtesto;
        TDOZuTipoDiasIntrucao Tipo;
        const char *Instrucoes, *Dias;
    } const kCasos[] = {
        {"00", "", 0, diCorridos, "0000", "  "},
        {"", "", 10, diCorridos, "0006", "10"},
        {"", "", 3, diUteis, "0300", "  "},
        {"88", "", 0, diCorridos, "8800", "00"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(std::string(k.I1) + "/" + k.I2 + "/" + std::to_string(k.DiasProtesto));
        auto b = BoletoBrasil(QStringLiteral("1234567"));
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("17"), QStringLiteral("1"));
        t.SetInstrucao1(QString::fromLatin1(k.I1));
        t.SetInstrucao2(QString::fromLatin1(k.I2));
        t.SetTipoDiasProtesto(k.Tipo);
        // The title is given a protest date, not a number of days, so the remittance has to count
        // back from the due date. Between the 10th and the 14th there are four calendar days but
        // three working ones, so counting the wrong kind would give 04 instead of 03.
        if (k.DiasProtesto > 0) {
            // 10/01/2026 is a Saturday: three working days later is Wednesday the 14th.
            t.SetDataProtesto(k.Tipo == diUteis ? EncodeDate(2026, 1, 14) : t.Vencimento() + k.DiasProtesto);
        }
        const QStringList l = Remessa(*b, 400);
        EXPECT_EQ(Trecho(l[1], 157, 160), QString::fromLatin1(k.Instrucoes));
        EXPECT_EQ(Trecho(l[1], 392, 393), QString::fromLatin1(k.Dias));
        EXPECT_EQ(t.Instrucao1(), QString::fromLatin1(k.I1)) << "the title keeps the caller's instructions";
        // The views compare the text; comparing the const char pointers would compare addresses.
        if (QLatin1StringView(k.I1) == QLatin1StringView("88"))
            EXPECT_EQ(Trecho(l[3], 1, 3), QStringLiteral("508")) << "negativation follows the fine record";
    }
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("17"), QStringLiteral("1"));
    t.SetInstrucao1(QStringLiteral("06"));
    t.SetInstrucao2(QStringLiteral("06"));
    // Instruction 06 in both places stops the generation, and the test fixes only that it throws,
    // not the message.
    EXPECT_THROW(Remessa(*b, 400), Exception);
}

// --- returns, read from lines filled from a remittance

TEST(BancoBrasilRetorno, Cnab400IdaEVolta)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    Titulo(*b, QStringLiteral("17"), QStringLiteral("123"), QStringLiteral("D1"));
    // The second title differs in number length, due date and value, so titles read in the wrong
    // order or mixed up cannot pass.
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("17"), QStringLiteral("9876543210"), QStringLiteral("D2"));
    t2.SetVencimento(EncodeDate(2026, 3, 31));
    // Dividing a whole number of cents gives exactly 999.99, with no binary fraction on the way.
    t2.SetValorDocumento(Currency(99999) / 100);
    const QStringList r = Remessa(*b, 400);

    QStringList lRetorno;
    lRetorno << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, Trecho(r[0], 27, 40)).Por(77, "001")
                    .Por(95, "261225").Por(101, "0000042").Por(150, "1234567");
    for (const QString &d : r) {
        // Header, trailer and the type 5 records carry no title to return, so only type 7 details
        // are turned into return lines.
        if (!d.startsWith(u'7'))
            continue;
        // The same data sits elsewhere in a return: the document number moves from 111 to 117, the
        // due date from 121 to 147 and the value from 127 to 153. Copying slices of the
        // remittance, and not retyping values, ties the reader to what the writer produced.
        lRetorno << TLinha(400).Por(1, "7").Por(64, Trecho(d, 64, 80)).Por(107, Trecho(d, 107, 108)).Por(109, "06")
                        .Por(111, "020126").Por(117, Trecho(d, 111, 120)).Por(147, Trecho(d, 121, 126))
                        .Por(153, Trecho(d, 127, 139)).Por(254, Trecho(d, 127, 139)).Por(81, "4");
    }
    lRetorno << TLinha(400).Por(1, "9");
    // A fresh boleto, so what is checked below can only come from the return. It needs the same
    // agreement, which sets how the number is read.
    auto lLeitor = BoletoBrasil(QStringLiteral("1234567"));
    LerRetorno(*lLeitor, lRetorno);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TDOZuTitulo &e = *b->ListadeBoletos()[i];
        const TDOZuTitulo &l = *lLeitor->ListadeBoletos()[i];
        EXPECT_EQ(l.NossoNumero(), e.NossoNumero());
        EXPECT_EQ(l.ValorDocumento(), e.ValorDocumento());
        EXPECT_EQ(l.Vencimento(), e.Vencimento());
        EXPECT_EQ(l.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(l.CodigoLiquidacao(), QStringLiteral("06"));
        EXPECT_EQ(l.CaracTitulo(), tcDescontada);
    }
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    // Reading 17-digit numbers must leave the limit at the ten digits of this agreement, or
    // numbers set later would be padded wrongly.
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 10);
}

TEST(BancoBrasilRetorno, Cnab400ConvenioDeSeisIdaEVoltaELiquidacao)
{
    struct TCaso {
        const char *Carteira, *Numero;
    } const kCasos[] = {{"18", "99"}, {"11", "12345"}};
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Carteira);
        auto b = BoletoBrasil(QStringLiteral("123456"));
        Titulo(*b, QString::fromLatin1(k.Carteira), QString::fromLatin1(k.Numero));
        const QStringList r = Remessa(*b, 400);
        ASSERT_EQ(Trecho(r[1], 1, 1), QStringLiteral("1"));
        // Portfolio 11 goes out with zeros (the bank numbers it); the return brings the number.
        const QString lNumero = QLatin1StringView(k.Carteira) == QLatin1StringView("11")
                                    ? QStringLiteral("12345612345")
                                    : Trecho(r[1], 63, 73);
        if (QLatin1StringView(k.Carteira) == QLatin1StringView("11"))
            EXPECT_EQ(Trecho(r[1], 63, 74), QStringLiteral("00000000000 ")) << "11: zeros and a blank digit";
        QStringList lRetorno;
        // A six-digit agreement is given at 41, where the seven-digit return above uses 150.
        lRetorno << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, Trecho(r[0], 27, 40)).Por(41, "123456")
                        .Por(77, "001").Por(95, "261225").Por(101, "0000007");
        lRetorno << TLinha(400).Por(1, "1").Por(38, Trecho(r[1], 38, 62)).Por(63, lNumero).Por(81, "87")
                        .Por(107, Trecho(r[1], 107, 108)).Por(109, "06").Por(111, "020126").Por(147, Trecho(r[1], 121, 126))
                        .Por(153, Trecho(r[1], 127, 139)).Por(176, "000000");
        // Occurrence 09 for the same title, with no occurrence date and reason 10.
        lRetorno << TLinha(400).Por(1, "1").Por(63, lNumero).Por(81, "10").Por(107, Trecho(r[1], 107, 108))
                        .Por(109, "09").Por(147, Trecho(r[1], 121, 126));
        lRetorno << TLinha(400).Por(1, "9");
        auto l = BoletoBrasil(QStringLiteral("123456"));
        LerRetorno(*l, lRetorno);
        // Two lines with the same number give two titles: the reader adds one per detail and does
        // not merge them.
        ASSERT_EQ(l->ListadeBoletos().Count(), 2);
        const TDOZuTitulo &t = *l->ListadeBoletos()[0];
        // Portfolio 18 has a five-digit number (69-73); on 11 the bank's eleven digits (63-73) come back.
        EXPECT_EQ(t.NossoNumero(), QLatin1StringView(k.Carteira) == QLatin1StringView("18")
                                       ? b->ListadeBoletos()[0]->NossoNumero() : lNumero);
        EXPECT_EQ(t.ValorDocumento(), b->ListadeBoletos()[0]->ValorDocumento());
        EXPECT_EQ(t.Vencimento(), b->ListadeBoletos()[0]->Vencimento());
        EXPECT_EQ(t.CodigoLiquidacao(), QStringLiteral("6")) << "a six-digit agreement writes the code without zeros";
        EXPECT_EQ(t.CodigoLiquidacaoDescricao(), QStringLiteral("06-Liquidação Normal"));
        EXPECT_EQ(t.DataCredito(), 0) << "a zero credit date leaves it unset";
        ASSERT_EQ(t.MotivoRejeicaoComando().Count(), 1) << "codes 2 to 10 carry a reason";
        EXPECT_EQ(t.MotivoRejeicaoComando().Strings(0), QStringLiteral("87"));
        const TDOZuTitulo &t2 = *l->ListadeBoletos()[1];
        EXPECT_EQ(t2.OcorrenciaOriginal().Tipo(), toRetornoBaixaAutomatica);
        ASSERT_EQ(t2.MotivoRejeicaoComando().Count(), 1);
        EXPECT_EQ(t2.MotivoRejeicaoComando().Strings(0), QStringLiteral("10"));
        EXPECT_EQ(t2.DataOcorrencia(), 0) << "an occurrence date of blanks is no date";
        // A reason of blanks is no number: the read stops naming the field and its line.
        lRetorno[2].replace(80, 2, QStringLiteral("  "));
        // The second detail is the third line of the file, and the message counts lines from 1.
        // Unlike a blank occurrence date, which is read as no date, a blank reason stops the read.
        EXPECT_EQ(MensagemDe([&] { LerRetorno(*l, lRetorno); }),
                  "Retorno, linha 3: o campo MotivoRejeicao (posições 81 a 82) não pôde ser lido: \"  \" não é um número.");
    }
}

TEST(BancoBrasilRetorno, Cnab240IdaEVoltaComMotivos)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    b->SetLayoutRemessa(c240);
    Titulo(*b, QStringLiteral("17"), QStringLiteral("123"), QStringLiteral("D1"));
    const QStringList r = Remessa(*b, 240);
    const QString &p = r[2];

    QStringList lRetorno;
    lRetorno << TLinha(240).Por(1, "00100000").Por(18, Trecho(r[0], 18, 41)).Por(143, "2").Por(144, "26122025")
                    .Por(158, "000042");
    lRetorno << TLinha(240).Por(1, "00100011");
    // The T record has its own positions: the document number goes from 63 to 59, the due date
    // from 78 to 74 and the value from 86 to 82. The reason field at 214 is read in groups of two
    // characters, here A3 and a blank pair, so a reason is not necessarily a number.
    lRetorno << TLinha(240).Por(1, "0010001300001T 03").Por(38, Trecho(p, 38, 57)).Por(58, "7")
                    .Por(59, Trecho(p, 63, 77)).Por(74, Trecho(p, 78, 85)).Por(82, Trecho(p, 86, 100))
                    .Por(214, "A3  ");
    // The U record adds the received amount and the dates to the title opened by the T before it,
    // which is why two records give one title. It says 06 here, yet the title keeps the occurrence
    // 03 of its T record.
    lRetorno << TLinha(240).Por(1, "0010001300002U 06").Por(78, Trecho(p, 86, 100)).Por(93, Trecho(p, 86, 100))
                    .Por(138, "15032024").Por(146, "00000000");
    lRetorno << TLinha(240).Por(1, "00100015");
    lRetorno << TLinha(240).Por(1, "00199999");
    auto lLeitor = BoletoBrasil(QStringLiteral("1234567"));
    lLeitor->SetLayoutRemessa(c240);
    LerRetorno(*lLeitor, lRetorno);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
    const TDOZuTitulo &e = *b->ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), e.NossoNumero());
    EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
    EXPECT_EQ(t.Vencimento(), e.Vencimento());
    EXPECT_EQ(t.ValorRecebido(), e.ValorDocumento());
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(t.DataCredito(), 0) << "a zero credit date leaves it unset";
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    ASSERT_EQ(t.MotivoRejeicaoComando().Count(), 1) << "a blank group adds nothing";
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0),
              QStringLiteral("Rejeição da alteração dos dados do Sacador/avalista"));
    EXPECT_EQ(lLeitor->DataArquivo(), EncodeDate(2025, 12, 26));
}

TEST(BancoBrasilRetorno, BancoErradoERecusado)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    b->SetLayoutRemessa(c240);
    TStringList l;
    // The header names a bank code other than 001, which must stop the read.
    l.Add(TLinha(240).Por(1, "341"));
    l.Add(TLinha(240));
    l.Add(TLinha(240));
    try {
        // The class's reader is called with the lines directly, so the bank check tested is its
        // own.
        b->Banco().LerRetorno240(l);
        FAIL();
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().endsWith(QStringLiteral("é um arquivo de retorno do Banco do Brasil")));
    }
}

// --- code tables

TEST(BancoBrasilTabelas, OcorrenciasDescricoesEMotivos)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    TDOZuBanco &f = b->Banco();
    // The layout is looked up at each call and not when f is taken, so the same reference answers
    // from the CNAB 240 tables here and from the CNAB 400 ones after the second SetLayoutRemessa.
    // Code 23 shows the difference.
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(f.CodOcorrenciaToTipo(23), toRetornoEntradaEmCartorio);
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // A type without a text of its own falls back to 02. This text has a long dash, while the CNAB
    // 400 one has a plain hyphen, and both are compared exactly.
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum), QStringLiteral("02 – Entrada confirmada"));
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    };
    // What an unknown reason gives depends on the occurrence: nothing for an automatic write-off,
    // "77 - Outros Motivos" for a requested one. The number in the text need not be the code
    // either: for a negativation exclusion, 15 gives the text numbered 09, and 9 itself gives
    // nothing.
    const TMotivo k240[] = {
        {toRetornoBaixaAutomatica, 0, "00-Solicitada pelo cliente"},
        {toRetornoBaixaAutomatica, 1, "01-Por saldo"},
        {toRetornoBaixaAutomatica, 77, ""},
        {toRetornoLiquidado, 0, ""},
        {toRetornoBaixaSolicitada, 77, "77 - Outros Motivos"},
        {toRetornoRegistroRecusado, 104, "Pagador DDA"},
        {toRetornoTituloEmSer, 104, "10 - Outros Motivos"},
        {toRetornoExclusaoNegativacao, 15, "09-Exclusão negativação recusada - motivos diversos"},
        {toRetornoExclusaoNegativacao, 9, ""},
    };
    for (const TMotivo &m : k240)
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo), QString::fromUtf8(m.Texto)) << m.Codigo;

    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(23), toRetornoEncaminhadoACartorio);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum), QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoAlterarJuros), QStringLiteral("35-Cobrar multa"));
    // The same split holds here: code 5 on a confirmed entry gets the general text and code 78 on
    // a refused command gets none.
    const TMotivo k400[] = {
        {toRetornoLiquidadoPorConta, 2, "02-Liquidação parcial"},
        {toRetornoTituloPagoEmCheque, 52, "52-Reembolso de título vendor ou descontado"},
        {toRetornoRegistroConfirmado, 5, "05 - Outros Motivos"},
        {toRetornoComandoRecusado, 78, ""},
    };
    for (const TMotivo &m : k400)
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo), QString::fromUtf8(m.Texto)) << m.Codigo;
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(40), toRemessaAlterarModalidade);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
}

TEST(BancoBrasilTabelas, LayoutsConferem)
{
    auto b = BoletoBrasil(QStringLiteral("1234567"));
    TDOZuBancoBrasil &bb = Brasil(*b);
    // The record layouts for fine, negativation and e-mail are reached through the class, the two
    // main ones through the bank object. The check returns a list of problems, so an empty list is
    // a pass and a failure prints what is wrong.
    for (const TLayoutCnabBoleto *l : {&bb.LayoutCnab240(), &bb.LayoutCnab400(), &TDOZuBancoBrasil::LayoutMulta400(),
                                       &TDOZuBancoBrasil::LayoutNegativacao400(), &TDOZuBancoBrasil::LayoutEmail400()})
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

// --- Pense Bank, on Banco do Brasil's rules

TEST(BancoPenseBank, DifereDoBancoDoBrasilSoNoNomeNosCamposImpressosENosJuros)
{
    // The second row uses a four-digit agreement on purpose: Pense Bank is opened in its API mode
    // but takes it, unlike Banco do Brasil's API mode.
    struct TCaso {
        const char *Convenio, *Numero;
    } const kCasos[] = {{"1234567", "123"}, {"1234", "5"}};
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Convenio);
        auto bb = BoletoBrasil(QString::fromLatin1(k.Convenio));
        auto pb = BoletoBrasil(QString::fromLatin1(k.Convenio), cobPenseBankAPI);
        TDOZuTitulo &tb = Titulo(*bb, QStringLiteral("17"), QString::fromLatin1(k.Numero));
        TDOZuTitulo &tp = Titulo(*pb, QStringLiteral("17"), QString::fromLatin1(k.Numero));
        EXPECT_EQ(pb->Banco().MontarCodigoBarras(tp), bb->Banco().MontarCodigoBarras(tb));
        EXPECT_EQ(pb->Banco().MontarCampoNossoNumero(tp), QStringLiteral("000") + bb->Banco().MontarCampoNossoNumero(tb));
        EXPECT_EQ(pb->Banco().CalcularDigitoVerificador(tp), bb->Banco().CalcularDigitoVerificador(tb));
        QStringList lPense = Remessa(*pb, 400), lBrasil = Remessa(*bb, 400);
        ASSERT_EQ(lPense.size(), lBrasil.size());
        EXPECT_EQ(lPense[0].mid(79, 15), QStringLiteral("PENSEBANK      ")) << "the header's bank name";
        // Once the bank name at positions 80 to 94 has been checked, it is overwritten so that the
        // rest of the file can be compared whole, record by record.
        lPense[0].replace(79, 15, lBrasil[0].mid(79, 15));
        EXPECT_EQ(lPense, lBrasil);
    }
    auto pb = BoletoBrasil(QStringLiteral("1234567"), cobPenseBankAPI);
    TDOZuTitulo &t = Titulo(*pb, QStringLiteral("17"), QStringLiteral("123"));
    EXPECT_EQ(pb->Banco().MontarCampoNossoNumero(t), QStringLiteral("00012345670000000123"));
    pb->Cedente().SetModalidade(QStringLiteral("019"));
    // The modality set just before does not appear beside the portfolio.
    EXPECT_EQ(pb->Banco().MontarCampoCarteira(t), QStringLiteral("17"));
    pb->Cedente().SetAgencia(QStringLiteral(" 1234 "));
    pb->Cedente().SetConta(QStringLiteral("00012345"));
    // Agency and account go without their digits; blanks around the agency and zeros before the
    // account are dropped.
    EXPECT_EQ(pb->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/12345"));
    pb->Cedente().SetConta(QStringLiteral("12345-6"));
    // The account is read as a number, so a dash inside it makes it 0 instead of raising an error.
    EXPECT_EQ(pb->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/0"));
    EXPECT_EQ(pb->Banco().BancoClass().CodigosMoraAceitos(), QStringLiteral("0123"));

    TStringList l;
    // A return from another bank is refused here too, with Pense Bank's own name in the message
    // although the rules are shared.
    l.Add(TLinha(400).Por(1, "02RETORNO").Por(77, "033"));
    l.Add(TLinha(400));
    l.Add(TLinha(400).Por(1, "9"));
    EXPECT_TRUE(QString::fromStdString(MensagemDe([&] { pb->Banco().LerRetorno400(l); }))
                    .endsWith(QStringLiteral("não é um arquivo de retorno do Pense Bank")));
}

}  // namespace
