// Santander: numbers with and without the web-service version "V1", CNAB 400 and CNAB 240
// remittances, both returns read from lines filled from a remittance, and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "TBoletoTeste.h"
#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoSantander.h"
#include "boleto/LayoutsCnab.h"

namespace {

using namespace CnabArquivoTeste;

// The layout decides the digit, the code tables and the kind of file, so a CNAB 240 test must ask
// for c240 or it runs as CNAB 400.
std::unique_ptr<TDOZuBoleto> BoletoSantander(TDOZuLayoutRemessa ALayout = c400)
{
    auto b = BoletoDeTeste(cobSantander, {"1234", "5", "13000123", "4", "1234567", "1234", "101"});
    b->SetLayoutRemessa(ALayout);
    return b;
}

TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const QString &ADocumento = "D1")
{
    return TituloDeTeste(b, QStringLiteral("101"), ANumero, ADocumento);
}

// ATamanho is only the length the lines are checked against. It does not choose the layout, so it
// must match the one set in the boleto: 400 with c400, 240 with c240.
QStringList Remessa(TDOZuBoleto &b, int ATamanho)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(3, &lBuffer);
    return LinhasConferidas(lBuffer.data(), ATamanho);
}

void LerRetorno(TDOZuBoleto &b, const QStringList &ALinhas)
{
    // The data goes in before the buffer is opened, because QBuffer ignores setData on an open
    // device and the reader would then find nothing.
    QBuffer lBuffer;
    lBuffer.setData(Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&lBuffer);
}

using BoletoTeste::Mensagem;

// --- numbers

TEST(BancoSantander, DigitoPorLayoutECampoNossoNumeroComESemV1)
{
    // For 123 both layouts give 3*2 + 2*3 + 1*4 = 16, r 5, digit 6, as leading zeros add nothing
    // to the sum. 12345678 has an eighth digit that only c240 counts, so its digits differ.
    struct TCaso {
        const char *Numero;
        TDOZuLayoutRemessa Layout;
        const char *Digito;
    } const kCasos[] = {{"123", c400, "6"}, {"123", c240, "6"}, {"12345678", c400, "7"}, {"12345678", c240, "9"}};
    for (const TCaso &k : kCasos) {
        auto b = BoletoSantander(k.Layout);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t), QString::fromLatin1(k.Digito)) << k.Numero;
    }
    auto b = BoletoSantander();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000000123"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("000000000123 6"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("9" "1234567" "0000000001236" "0" "101"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567"));
    // V1 changes what the thirteen places of the number in the free field hold. Without it they
    // are twelve digits and the check digit 6; with it the number alone is filled to thirteen.
    // Either way the free field keeps its 1 + 7 + 13 + 1 + 3 = 25 places.
    b->Configuracoes().WebService().SetVersaoDF(QStringLiteral("V1"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("000000000123"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("9" "1234567" "0000000000123" "0" "101"));
}

// The barcode carries the bank's módulo 11 digit over the whole twelve-digit number in both
// layouts; only the CNAB 400 file field (positions 63 to 70) keeps its rule over the last
// seven digits. Worked out apart from the program, weights 2 to 9 from the right, r the sum
// modulo 11, digit 0 for r of 0 or 1, else 11 - r:
//   000012345678: 8*2+7*3+6*4+5*5+4*6+3*7+2*8+1*9 = 156, r 2, digit 9; its last seven
//                 2345678 give 147, r 4, digit 7 (the file field's).
//   123456789012: 2*2+1*3+0*4+9*5+8*6+7*7+6*8+5*9+4*2+3*3+2*4+1*5 = 272, r 8, digit 3;
//                 6789012 give 142, r 10, digit 1.
// Barcode: 033, 9, factor 1322 (10/01/2026), 0000015075, free field 9 + 1234567 + number and
// digit + 0 + 101; its módulo 11 digit and the line's módulo 10 digits as written below.
TEST(BancoSantander, CodigoDeBarrasComODigitoDoNumeroInteiro)
{
    // The first two cases differ only in layout and file digit, and expect the same barcode. Its
    // check digit: the other 43 digits, weights 2 to 9 from the right, sum 661, r 1; 11 - 1 = 10
    // does not fit in one place and becomes 1.
    struct TCaso {
        const char *Numero;
        TDOZuLayoutRemessa Layout;
        const char *DigitoArquivo, *Campo, *Barras, *Linha;
    } const kCasos[] = {
        {"12345678", c400, "7", "000012345678 9", "03391132200000150759123456700001234567890101",
         "03399.12347 56700.001235 45678.901013 1 13220000015075"},
        {"12345678", c240, "9", "000012345678 9", "03391132200000150759123456700001234567890101",
         "03399.12347 56700.001235 45678.901013 1 13220000015075"},
        {"123456789012", c400, "1", "123456789012 3", "03395132200000150759123456712345678901230101",
         "03399.12347 56712.345679 89012.301019 5 13220000015075"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(std::string(k.Numero) + (k.Layout == c400 ? " 400" : " 240"));
        auto b = BoletoSantander(k.Layout);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t).toStdString(), k.DigitoArquivo);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
        const QString lBarras = b->Banco().MontarCodigoBarras(t);
        EXPECT_EQ(lBarras.toStdString(), k.Barras);
        // The first group worked out: 033991234 with weights 2 and 1 from the right, the digits of
        // each product added, gives 8+3+4+1+9+9+6+3+0 = 43, digit 7, hence 03399.12347. The fourth
        // group is the barcode's own check digit, and the last is its factor and value.
        EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t).toStdString(), k.Linha);
        // The file field has room for seven digits of the number, so 12345678 goes out as 2345678
        // with digit 7. The 9 of the barcode would not match the digits that stand beside it.
        if (k.Layout == c400) {
            const QStringList l = Remessa(*b, 400);
            EXPECT_EQ(Trecho(l[1], 63, 70).toStdString(), QString::fromLatin1(k.Numero).right(7).toStdString() +
                                                                    k.DigitoArquivo);
        }
    }
}

TEST(BancoSantander, CarteiraEspecieEProtestoDerivadosSemMudarOTitulo)
{
    // A portfolio code is recognised with leading zeros, 004, or without, 5, and one that needs no
    // change comes back as given. An unknown kind gives an empty string and not an error.
    EXPECT_EQ(TDOZuBancoSantander::CarteiraEfetiva(QStringLiteral("004")), QStringLiteral("102"));
    EXPECT_EQ(TDOZuBancoSantander::CarteiraEfetiva(QStringLiteral("5")), QStringLiteral("101"));
    EXPECT_EQ(TDOZuBancoSantander::CarteiraEfetiva(QStringLiteral("121")), QStringLiteral("121"));
    EXPECT_EQ(TDOZuBancoSantander::CodEspecieDocToTipo(QStringLiteral("07")), QStringLiteral("LS"));
    EXPECT_EQ(TDOZuBancoSantander::CodEspecieDocToTipo(QStringLiteral("04")), QString());

    auto b = BoletoSantander(c240);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    TDOZuBanco &f = b->Banco();
    TDOZuBancoClass &k = f.BancoClass();
    // In CNAB 240 the kind is trimmed but its case counts: " DM " gives 02, 13 is already a code
    // and stays, dm raises. In CNAB 400 the same dm comes back untouched, so the refusal depends
    // on the layout at the time of the call.
    t.SetEspecieDoc(QStringLiteral(" DM "));
    EXPECT_EQ(k.DefineEspecieDoc(t), QStringLiteral("02"));
    t.SetEspecieDoc(QStringLiteral("13"));
    EXPECT_EQ(k.DefineEspecieDoc(t), QStringLiteral("13"));
    t.SetEspecieDoc(QStringLiteral("dm"));
    EXPECT_EQ(Mensagem([&] { k.DefineEspecieDoc(t); }), QStringLiteral("Espécie de documento informada incorretamente!"));
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(k.DefineEspecieDoc(t), QStringLiteral("dm"));

    // The four characters are the protest code, two places of days and the write-off code. Without
    // a protest date that is 0, 00 and 2; with five calendar days it is 1, 05 and 2. Instrucao2
    // supplies the last one when filled, and 7 is not accepted there.
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(k.DefineCodigoProtesto(t), QStringLiteral("0002")) << "no protest date";
    EXPECT_EQ(t.Instrucao1(), QString()) << "the title keeps its instructions";
    t.SetDataProtesto(t.Vencimento() + 5);
    t.SetDiasDeProtesto(5);
    t.SetTipoDiasProtesto(diCorridos);
    EXPECT_EQ(k.DefineCodigoProtesto(t), QStringLiteral("1052"));
    t.SetInstrucao2(QStringLiteral("7"));
    EXPECT_EQ(Mensagem([&] { k.DefineCodigoProtesto(t); }),
              QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
}

// --- CNAB 400

TEST(BancoSantander400, RegistrosMensagensMultaETrailer)
{
    auto b = BoletoSantander();
    b->Cedente().SetResponEmissao(tbBancoEmite);
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("12345678"), QStringLiteral("D1"));
    t1.SetPercentualMulta(2.5);
    t1.SetInstrucao1(QStringLiteral("02"));
    t1.SetDataProtesto(t1.Vencimento() + 10);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("D2"));
    t2.SetCarteira(QStringLiteral("102"));
    t2.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntrês\r\nquatro\r\ncinco"));

    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 7) << "header, 1+2, 1+2+2, trailer";
    EXPECT_EQ(Trecho(l[0], 27, 46), QStringLiteral("00000000000000001234"));
    EXPECT_EQ(Trecho(l[0], 77, 94), QStringLiteral("033SANTANDER      "));
    const QString &d = l[1];
    // The same 1234 is filled with zeros on the right here, but on the left in the header and in
    // record 2.
    EXPECT_EQ(Trecho(d, 18, 37), QStringLiteral("12340000000000000000"));
    EXPECT_EQ(Trecho(d, 63, 70), QStringLiteral("23456787"));
    // The 4 marks a fine, and the rate follows with two decimals: 2.5 is 0250.
    EXPECT_EQ(Trecho(d, 78, 82), QStringLiteral("40250"));
    EXPECT_EQ(Trecho(d, 108, 110), QStringLiteral("101")) << "101 issued by the bank is code 1";
    EXPECT_EQ(Trecho(d, 143, 150), QStringLiteral("0000001N"));
    EXPECT_EQ(Trecho(d, 157, 160), QStringLiteral("0206"));
    // The account 013000123 is split in CNAB 400: its last digit 3 and the check digit 4 stand at
    // 384 and 385. The return does the same, with 01300012 at 22 and 34 at 384.
    EXPECT_EQ(Trecho(d, 382, 385), QStringLiteral(" I34"));
    EXPECT_EQ(Trecho(d, 392, 393), QStringLiteral("10"));
    EXPECT_EQ(t1.Instrucao2(), QString()) << "the derived instruction goes to the line only";
    EXPECT_EQ(Trecho(l[2], 48, 49) + Trecho(l[2], 100, 101) + Trecho(l[2], 152, 153), QStringLiteral("010202"));
    EXPECT_EQ(Trecho(l[2], 18, 37), QStringLiteral("00000000000000001234"));
    EXPECT_EQ(Trecho(l[3], 108, 108), QStringLiteral("4"));
    // Message slots are 52 columns apart, two for a code and fifty for the text, so the texts
    // start at 50, 102 and 154. Three fit in a record; the fourth and fifth go to the next one,
    // whose third slot stays blank.
    EXPECT_EQ(Trecho(l[4], 50, 52), QStringLiteral("UM "));
    EXPECT_EQ(Trecho(l[4], 154, 157), QStringLiteral("TRES")) << "accents removed, upper case";
    EXPECT_EQ(Trecho(l[5], 50, 55), QStringLiteral("QUATRO"));
    EXPECT_EQ(Trecho(l[5], 154, 203), QString(50, u' '));
    const QString &r = l[6];
    // The count takes in header and trailer, and the total is two titles of 150.75, 301.50.
    EXPECT_EQ(Trecho(r, 2, 7), QStringLiteral("000007"));
    EXPECT_EQ(Trecho(r, 8, 20), QStringLiteral("0000000030150"));
    EXPECT_EQ(Trecho(r, 21, 394), QString(374, u'0'));
    EXPECT_EQ(Trecho(r, 395, 400), QStringLiteral("000007"));
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
}

// --- CNAB 240

TEST(BancoSantander240, DuasEntradasContagensEBlocos)
{
    auto b = BoletoSantander(c240);
    b->Cedente().SetCodigoTransmissao(QStringLiteral("12345"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("123"), QStringLiteral("D1"));
    t1.SetDataBaixa(t1.Vencimento() + 30);
    t1.SetEspecieDoc(QStringLiteral("BCC"));
    Titulo(*b, QStringLiteral("124"), QStringLiteral("D2"));
    const QStringList l = Remessa(*b, 240);
    // Ten lines: file header, batch header, P, Q and S for each title, batch trailer, file
    // trailer. The segment number starts at 1 after the batch header and runs on from one title to
    // the next.
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(Trecho(l[0], 33, 47), QStringLiteral("          12345"));
    EXPECT_EQ(Trecho(l[1], 54, 68), QStringLiteral("          12345"));
    EXPECT_EQ(Trecho(l[0], 164, 166), QStringLiteral("040"));
    const char *kSegmentos = "PQSPQS";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char(kSegmentos[i]));
    const QString &p = l[2];
    EXPECT_EQ(Trecho(p, 18, 42), QStringLiteral("12345" "0130001234" "0130001234")) << "account zero-filled to 9";
    EXPECT_EQ(Trecho(p, 45, 57), QStringLiteral("0000000001236"));
    EXPECT_EQ(Trecho(p, 78, 85), QStringLiteral("00000000")) << "BCC";
    EXPECT_EQ(Trecho(p, 107, 108), QStringLiteral("31"));
    EXPECT_EQ(Trecho(p, 118, 141), QStringLiteral("3" "00000000" "000000000000000"));
    // 0002 is what DefineCodigoProtesto gives without a protest date. The 30 is the days from the
    // due date to DataBaixa; the second title has no DataBaixa and gets 00.
    EXPECT_EQ(Trecho(p, 221, 227), QStringLiteral("0002" "0" "30"));
    EXPECT_EQ(Trecho(l[5], 226, 227), QStringLiteral("00"));
    // The batch trailer counts the six segments, the batch header and itself, 8. The file trailer
    // counts one batch and all ten lines.
    EXPECT_EQ(Trecho(l[8], 18, 23), QStringLiteral("000008"));
    EXPECT_EQ(Trecho(l[9], 18, 29), QStringLiteral("000001000010"));
}

TEST(BancoSantander240, MultaPixEInstrucaoMudamOsSegmentos)
{
    auto b = BoletoSantander(c240);
    b->Cedente().PIX().SetTipoChavePIX(tchEmail);
    b->Cedente().PIX().SetChave(QStringLiteral("pix@example.com"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral("D1"));
    t1.SetPercentualMulta(2);
    t1.Mensagem().SetText(QStringLiteral("linha 1\r\nlinha 2\r\nlinha 3"));
    Titulo(*b, QStringLiteral("2"), QStringLiteral("D2")).OcorrenciaOriginal().SetTipo(toRemessaBaixar);
    const QStringList l = Remessa(*b, 240);
    ASSERT_EQ(l.size(), 10);
    // The fine and the PIX key put R and Y between Q and S of the first title. The key belongs to
    // the assignor and so holds for both titles, yet the second, a toRemessaBaixar, gets no Y.
    const char *kSegmentos = "PQRYSP";
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char(kSegmentos[i]));
    // The rate 2 is written with two decimals as 200. R takes the first two messages, 40 columns
    // each, and S the one left over. Unlike in CNAB 400, they keep their lower case.
    EXPECT_EQ(Trecho(l[4], 66, 66) + Trecho(l[4], 75, 89), QStringLiteral("2" "000000000000200"));
    EXPECT_EQ(Trecho(l[4], 100, 146), QStringLiteral("linha 1").leftJustified(40) + QStringLiteral("linha 2"));
    EXPECT_EQ(Trecho(l[5], 18, 19) + Trecho(l[5], 81, 96), QStringLiteral("03" "4pix@example.com"));
    EXPECT_EQ(Trecho(l[6], 18, 218), QStringLiteral("2") + QStringLiteral("linha 3").leftJustified(200));
    EXPECT_EQ(Trecho(l[7], 16, 17), QStringLiteral("02")) << "an instruction is segment P alone";
    EXPECT_EQ(Trecho(l[8], 18, 23), QStringLiteral("000008"));
}

TEST(BancoSantander240, ContaDeMaisDeNoveDigitosERecusada)
{
    // The account field has nine places, and a tenth digit raises instead of being cut off. The
    // empty buffer shows that the error comes before the first write, so no partial file is left.
    auto b = BoletoSantander(c240);
    b->Cedente().SetConta(QStringLiteral("1234567890"));
    Titulo(*b, QStringLiteral("1"));
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    EXPECT_THROW(b->GerarRemessaStream(1, &lBuffer), Exception);
    EXPECT_EQ(lBuffer.size(), 0);
}

// --- returns

TEST(BancoSantanderRetorno, Cnab400IdaEVolta)
{
    // Both numbers have seven digits because the file field holds no more: a longer one would come
    // back without its leading digits and fail the comparison below.
    auto b = BoletoSantander();
    Titulo(*b, QStringLiteral("1234567"), QStringLiteral("D1"));
    Titulo(*b, QStringLiteral("7654321"), QStringLiteral("D2")).SetVencimento(EncodeDate(2026, 2, 28));
    const QStringList r = Remessa(*b, 400);
    QStringList lRetorno;
    lRetorno << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(47, "EMPRESA TESTE LTDA").Por(77, "033")
                    .Por(95, "261225").Por(392, "042");
    for (const QString &d : r) {
        if (!d.startsWith(u'1'))
            continue;
        // The return line takes its values from the remittance's columns: document from 111 to
        // 117, due date from 121 to 147, value from 127 to 153 and again to 254. The motives at
        // 137 are three slots of three characters; the blank one in the middle is skipped, which
        // leaves 001 and 022.
        lRetorno << TLinha(400).Por(1, Trecho(d, 1, 17)).Por(18, "1234").Por(22, "01300012").Por(38, Trecho(d, 38, 62))
                        .Por(63, Trecho(d, 63, 69)).Por(108, "5").Por(109, "06").Por(111, "020126")
                        .Por(117, Trecho(d, 111, 120)).Por(135, "02").Por(137, "001   022")
                        .Por(147, Trecho(d, 121, 126)).Por(153, Trecho(d, 127, 139)).Por(174, "01")
                        .Por(254, Trecho(d, 127, 139)).Por(294, "N").Por(384, "34");
    }
    lRetorno << TLinha(400).Por(1, "9");
    auto lLeitor = BoletoSantander();
    LerRetorno(*lLeitor, lRetorno);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TDOZuTitulo &e = *b->ListadeBoletos()[i];
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), e.NossoNumero());
        EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
        EXPECT_EQ(t.Vencimento(), e.Vencimento());
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(t.MotivoRejeicaoComando().Text(), QStringLiteral("001\r\n022\r\n"));
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("001-NOSSO NUMERO NAO NUMERICO"));
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(1), QStringLiteral("022-CODIGO OCORRENCIA INVALIDO"));
    }
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    EXPECT_EQ(lLeitor->Cedente().Conta(), b->Cedente().Conta()) << "without LeCedenteRetorno the assignor stays";
    EXPECT_EQ(lLeitor->Cedente().AgenciaDigito(), QStringLiteral("5"));
}

TEST(BancoSantanderRetorno, Cnab240IdaEVoltaEOcorrencias)
{
    auto b = BoletoSantander(c240);
    Titulo(*b, QStringLiteral("123"), QStringLiteral("D1"));
    const QStringList r = Remessa(*b, 240);
    const QString &p = r[2];
    // Motives are two-digit codes in a row. In 0100000000 only 01 counts and the zeros add
    // nothing. 0870 is 08 and 70, and a motive without text still keeps an empty entry, hence the
    // bar at the end of the expected string.
    struct TCaso {
        const char *Codigo, *Motivos;
        TDOZuTipoOcorrencia Tipo;
        const char *Descricoes;
    } const kCasos[] = {
        {"06", "0100000000", toRetornoLiquidado, "01-Por saldo"},
        {"02", "0102030405", toRetornoRegistroConfirmado, ""},
        {"03", "0870", toRetornoRegistroRecusado, "Nosso numero invalido|"},  // motive 70 has no text
        {"31", "01", toRemessaRegistrar, ""},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Codigo);
        QStringList lRetorno;
        lRetorno << TLinha(240).Por(1, "03300000").Por(17, "2").Por(19, "11222333000181").Por(33, "12345")
                        .Por(38, "013000123").Por(47, "4").Por(143, "2").Por(144, "26122025").Por(158, "000042");
        lRetorno << TLinha(240).Por(1, "03300011");
        // T is filled from segment P: number from 45 to 41, without its digit, document from 63 to
        // 55, due date from 78 to 70, value from 86 to 78. U brings the received amount at 93 and
        // the occurrence date at 138. U says 06 in all four cases while the expected type follows
        // T, so the type must come from T.
        lRetorno << TLinha(240).Por(1, "0330001300001T ").Por(16, k.Codigo).Por(41, Trecho(p, 45, 56)).Por(54, "5")
                        .Por(55, Trecho(p, 63, 77)).Por(70, Trecho(p, 78, 85)).Por(78, Trecho(p, 86, 100))
                        .Por(209, k.Motivos);
        lRetorno << TLinha(240).Por(1, "0330001300002U 06").Por(93, Trecho(p, 86, 100)).Por(138, "15032024");
        lRetorno << TLinha(240).Por(1, "03300015");
        lRetorno << TLinha(240).Por(1, "03399999");
        auto lLeitor = BoletoSantander(c240);
        LerRetorno(*lLeitor, lRetorno);
        ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
        EXPECT_EQ(t.NossoNumero(), b->ListadeBoletos()[0]->NossoNumero());
        EXPECT_EQ(t.ValorDocumento(), b->ListadeBoletos()[0]->ValorDocumento());
        EXPECT_EQ(t.Vencimento(), b->ListadeBoletos()[0]->Vencimento());
        EXPECT_EQ(t.ValorRecebido(), b->ListadeBoletos()[0]->ValorDocumento());
        EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 15));
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), k.Tipo);
        QStringList lDescricoes;
        for (int i = 0; i < t.DescricaoMotivoRejeicaoComando().Count(); ++i)
            lDescricoes << t.DescricaoMotivoRejeicaoComando().Strings(i);
        EXPECT_EQ(lDescricoes.join(u'|'), QString::fromUtf8(k.Descricoes));
        EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 12);
    }
}

TEST(BancoSantanderRetorno, BancoErradoERecusado)
{
    auto b = BoletoSantander(c240);
    TStringList l;
    l.Add(TLinha(240).Por(1, "353"));
    l.Add(TLinha(240));
    l.Add(TLinha(240));
    EXPECT_TRUE(Mensagem([&] { b->Banco().LerRetorno240(l); })
                    .endsWith(QStringLiteral("não é um arquivo de retorno do banco\r\nBANCO SANTANDER")))
        << "353 is not accepted in CNAB 240";
    b->SetLayoutRemessa(c400);
    TStringList l400;
    l400.Add(TLinha(400).Por(1, "02RETORNO").Por(77, "353"));
    l400.Add(TLinha(400).Por(1, "10211222333000181").Por(18, "123401300012").Por(384, "34"));
    l400.Add(TLinha(400).Por(1, "9"));
    // Here "(nada)" stands for no error raised. The header's 353 passes in this layout although
    // the same bank number was refused above.
    EXPECT_EQ(Mensagem([&] { b->Banco().LerRetorno400(l400); }), QStringLiteral("(nada)")) << "353 reads as 033 in CNAB 400";
}

// --- tables

TEST(BancoSantanderTabelas, OcorrenciasPorLayout)
{
    // The same bank object serves both halves of the test. The tables are picked by the layout at
    // each call, so after SetLayoutRemessa code 17 changes its type and
    // toRetornoRetiradoDeCartorio goes from 24 to 22.
    auto b = BoletoSantander(c240);
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRetiradoDeCartorio), QStringLiteral("24"));
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("10"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 3), QStringLiteral("03-No próprio banco"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 5), QStringLiteral("05 - Outros Motivos"));
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(17), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRetiradoDeCartorio), QStringLiteral("22"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidado), QStringLiteral("06-Liquidação"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoTituloDDAReconhecidoPagador), QString());
    // In CNAB 400 granting a discount is written 01, which reads back as toRemessaRegistrar, so
    // the type does not survive the trip. CNAB 240 writes 10 for it.
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("01"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    // The generic text shows the motive in three digits here, 023, and in two in CNAB 240, 05.
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 23), QStringLiteral("023 - Outros Motivos"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 260),
              QStringLiteral("260-VL.TIT(REAL).INV.P.COD.MORA = 1(DEP)"));
    const TDOZuBancoClass &k = f.BancoClass();
    // Both layouts are checked whichever one the boleto uses. An empty list is the pass, and the
    // layout's name tells which one failed.
    for (const TLayoutCnabBoleto *l : {&k.LayoutCnab240(), &k.LayoutCnab400()})
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

}  // namespace
