// Caixa SICOB: prefixed nosso números and their remainder digit, the beneficiary digits, the
// free field of both forms, CNAB 400 and CNAB 240 remittances, both returns, the tables.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuCaixaEconomicaSICOB.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Starting point of the tests here: agency 1234 with a zero in front, and an assignor code of
// eleven digits that the expected fields print as 870 and 00000123, or in one piece. Changing
// either value changes the check digits, barcodes and columns expected below.
std::unique_ptr<TDOZuBoleto> BoletoCaixa(TDOZuLayoutRemessa ALayout = c400)
{
    auto b = Boleto(cobCaixaSicob, ALayout);
    b->Cedente().SetAgencia(QStringLiteral("01234"));
    b->Cedente().SetCodigoCedente(QStringLiteral("87000000123"));
    return b;
}

// The cast isn't checked at run time: it holds because the boleto comes from BoletoCaixa, which
// selects cobCaixaSicob. With another bank it would be undefined behaviour.
TDOZuCaixaEconomicaSICOB &Caixa(TDOZuBoleto &b) { return static_cast<TDOZuCaixaEconomicaSICOB &>(b.Banco().BancoClass()); }

// --- numbers

// Worked out apart from the program: weights 9 down to 2 from the right, the remainder of
// the sum by 11 is the digit (10 written 0).
TEST(CaixaSICOB, NossoNumeroPrefixadoEDigito)
{
    // CR puts a 9 before nine digits and CS uses ten digits with no prefix. With an 870 agreement
    // SR puts 82 before eight digits or, with the electronic portfolio, 8 before fourteen, so
    // 1234567890 gets four zeros after the 8 and is fifteen long. In the third row 9 times 9 plus
    // 9 times 8 is 153, which leaves 10 and is written 0. A null Digito leaves the digit
    // unchecked.
    struct TCaso {
        const char *Carteira, *Numero;
        bool Convenio870, Eletronica;
        const char *Prefixado, *Digito;
    } const kCasos[] = {
        {"CR", "1234567", false, false, "9001234567", "4"},  // sum 268, remainder 4
        {"CS", "0000012345", false, false, "0000012345", "5"},
        {"CR", "9", false, false, "9000000009", "0"},         // remainder 10
        {"SR", "12345678", true, false, "8212345678", nullptr},
        {"SR", "1234567890", true, true, "800001234567890", nullptr},
        {"sr", "1", false, false, "9000000001", nullptr},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Prefixado);
        auto b = BoletoCaixa();
        if (k.Convenio870)
            b->Cedente().SetConvenio(QStringLiteral("870123"));
        if (k.Eletronica)
            b->Cedente().SetTipoCarteira(tctEletronica);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QString::fromLatin1(k.Carteira));
        EXPECT_EQ(Caixa(*b).MontarNossoNumeroPrefixado(t).toStdString(), k.Prefixado);
        if (k.Digito)
            EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), std::string(k.Prefixado) + "-" + k.Digito);
    }
    auto b = BoletoCaixa();
    EXPECT_EQ(b->Banco().CalcularTamMaximoNossoNumero(QStringLiteral("SR"), QString(), QStringLiteral("870")), 15);
    // The portfolio is compared with its case here: sr gets the ten of the ordinary forms where SR
    // gets fifteen.
    EXPECT_EQ(b->Banco().CalcularTamMaximoNossoNumero(QStringLiteral("sr"), QString(), QStringLiteral("870")), 10);
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite"));
}

TEST(CaixaSICOB, DigitosDoCedenteCampoLivreECodigoDeBarras)
{
    auto b = BoletoCaixa();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1234567"), QStringLiteral("CR"));
    TDOZuCaixaEconomicaSICOB &k = Caixa(*b);
    // The digits follow the same rule as the number's. Over agency and code the sum is 212, and
    // 212 less 209 leaves 3; over the last eight digits alone, 27 + 16 + 7 = 50 leaves 6.
    EXPECT_EQ(k.CalcularDVCedente(t, true), QStringLiteral("3"));   // 123487000000123
    EXPECT_EQ(k.CalcularDVCedente(t, false), QStringLiteral("6"));  // 00000123
    EXPECT_EQ(k.CalcularDVAgenciaCedente(true), QStringLiteral("9"));
    EXPECT_EQ(k.CalcularDVAgenciaCedente(false), QStringLiteral("2"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234.870.00000123-3"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // Nineteen digits come first: bank 104, currency 9, check digit 6, due factor 1322 and the
    // value 0000015075. The free field fills the other twenty-five with the prefixed number (10),
    // agency (4) and assignor code (11).
    EXPECT_EQ(lBarras, QStringLiteral("10496132200000150759001234567123487000000123"));
    // The same digits in another order: the free field is split over three groups, which close
    // with their own digits 7, 3 and 3, and the barcode's check digit 6 stands alone before the
    // due factor and value.
    EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t),
              QStringLiteral("10499.00127 34567.123483 70000.001233 6 13220000015075"));

    b->Cedente().SetConvenio(QStringLiteral("870123"));
    b->Cedente().SetTipoCarteira(tctEletronica);
    t.SetCarteira(QStringLiteral("SR"));
    t.SetNossoNumero(QStringLiteral("1234567890"));
    // Skipping nineteen digits leaves the free field. The electronic form is laid out differently
    // but must still add up to twenty-five: 5 + 4 + 2 + 14.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("00123" "1234" "87" "00001234567890"));
    // A number stored under another portfolio is shorter than the SR form's fourteen: its
    // blanks make no barcode, and the free field is named.
    t.SetCarteira(QStringLiteral("CR"));
    // The order matters: set under CR, the number is padded to ten digits, and the later change to
    // SR doesn't pad it again. Ten digits in fourteen places leave the four blanks after the 8.
    t.SetNossoNumero(QStringLiteral("12345"));
    t.SetCarteira(QStringLiteral("SR"));
    EXPECT_EQ(k.MontarNossoNumeroPrefixado(t), QStringLiteral("8    0000012345"));
    EXPECT_NE(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }).indexOf(u"campo livre"), -1);
}

// --- CNAB 400

TEST(CaixaSICOB400, RegistrosEValoresDerivados)
{
    auto b = BoletoCaixa();
    b->Cedente().SetConvenio(QStringLiteral("1234567"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1234567"), QStringLiteral("CR"));
    t1.SetInstrucao1(QStringLiteral("02"));
    t1.SetValorDesconto(Currency(1));
    t1.SetDataDesconto(EncodeDate(2000, 1, 1));
    // The percentage is set before the document value, yet the fine comes out as 2 per cent of
    // 100,00, so the amount isn't fixed in this setter.
    t1.SetPercentualMulta(2);
    t1.SetValorDocumento(Currency(100));
    t1.Sacado().SetCEP(QStringLiteral("01310"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("12345"), QStringLiteral("CS"));
    t2.SetDataProtesto(t2.Vencimento() + 10);
    t2.SetInstrucao1(QStringLiteral("01"));
    t2.SetValorMoraJuros(0.25);
    t2.SetDataMoraJuros(t2.Vencimento() + 1);
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 4);
    // Trecho takes the first and last column, counted from 1 and both included: 27 to 46 is twenty
    // characters. The agency loses its leading zero, and the 3 is the digit CalcularDVCedente
    // gives over agency and code.
    EXPECT_EQ(Trecho(l[0], 27, 46), QStringLiteral("1234870000001233    "));
    EXPECT_EQ(Trecho(l[0], 77, 94), QStringLiteral("104C ECON FEDERAL "));
    EXPECT_EQ(Trecho(l[0], 390, 400), QStringLiteral("00003000001"));
    const QString &d1 = l[1];
    EXPECT_EQ(Trecho(d1, 1, 1), QStringLiteral("7")) << "an agreement of seven characters";
    EXPECT_EQ(Trecho(d1, 18, 33), QStringLiteral("1234870000001233"));
    EXPECT_EQ(Trecho(d1, 63, 73), QStringLiteral("9001234567") + u'4') << "CR issued by the assignor";
    EXPECT_EQ(Trecho(d1, 107, 110), QStringLiteral("1201"));
    EXPECT_EQ(Trecho(d1, 157, 160), QStringLiteral("0700")) << "no protest: 07";
    EXPECT_EQ(t1.Instrucao1(), QStringLiteral("02")) << "the title keeps its instruction";
    EXPECT_EQ(Trecho(d1, 174, 179), QStringLiteral("777777"));
    EXPECT_EQ(Trecho(d1, 327, 334), QStringLiteral("   01310"));
    EXPECT_EQ(Trecho(d1, 352, 367), QStringLiteral("000000" "0000000002")) << "a 2% fine on 100,00 in reais";
    EXPECT_EQ(Trecho(d1, 368, 389), QStringLiteral("MARIA DA SILVA        "));
    EXPECT_EQ(Trecho(d1, 390, 394), QStringLiteral("00001"));
    const QString &d2 = l[2];
    EXPECT_EQ(Trecho(d2, 63, 73), QString(10, u'0') + u' ') << "CS: zeros and no digit";
    EXPECT_EQ(Trecho(d2, 157, 173), QStringLiteral("0100" "0000000000025"));
    EXPECT_EQ(Trecho(d2, 352, 357), QStringLiteral("110126"));
    EXPECT_EQ(Trecho(d2, 392, 393), QStringLiteral("10"));
    EXPECT_EQ(Trecho(l[3], 1, 1) + Trecho(l[3], 395, 400), QStringLiteral("9000004"));

    b->Cedente().SetResponEmissao(tbBancoEmite);
    EXPECT_EQ(Trecho(Remessa(*b, 400)[1], 63, 73), QString(10, u'0') + u' ') << "CR issued by the bank";
}

TEST(CaixaSICOB400, RetornoDaFixture)
{
    auto b = BoletoCaixa();
    b->Cedente().SetAgencia(QStringLiteral("1234"));
    LerRetorno(*b, Fixture("104-caixa-sicob-cnab400.ret"));
    EXPECT_EQ(b->NumeroArquivo(), 5);
    // Reading replaces the assignor code: BoletoCaixa had set 87000000123.
    EXPECT_EQ(b->Cedente().CodigoCedente(), QStringLiteral("1234567"));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t1 = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t1.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t1.Carteira(), QStringLiteral("14")) << "the portfolio's code as the file gives it";
    EXPECT_EQ(t1.DataCredito(), EncodeDate(2026, 1, 16));
    EXPECT_EQ(t1.MotivoRejeicaoComando().Count(), 0);
    const TDOZuTitulo &t2 = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(t2.OcorrenciaOriginal().Tipo(), toRetornoBaixado);
    // Text ends each line of the list with CR LF, so a single motive already carries a line break.
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando().Text(), QStringLiteral("03-Liquidação no próprio Banco.\r\n"));
    EXPECT_EQ(t2.DataCredito(), 0);
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 10);
}

// The number and its digit fill 63 to 73: read whole, their eleven digits never fitted the
// ten the portfolio allows, and no title with a digit could be read.
TEST(CaixaSICOB400, RetornoLeONossoNumeroSemODigito)
{
    auto b = BoletoCaixa();
    b->Cedente().SetAgencia(QStringLiteral("1234"));
    LerRetorno(*b, Fixture("104-caixa-sicob-cnab400.ret"));
    EXPECT_EQ(b->ListadeBoletos().GetObject(0)->NossoNumero(), QStringLiteral("9001234567"));
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->NossoNumero(), QStringLiteral("9000000009"));
}

// --- CNAB 240

TEST(CaixaSICOB240, UmTituloCincoESeteRegistros)
{
    auto b = BoletoCaixa(c240);
    b->Cedente().SetTipoInscricao(pFisica);
    b->Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    b->SetHomologacao(true);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1234567"), QStringLiteral("CR"));
    t.SetValorMoraJuros(1.5);
    t.SetPercentualMulta(2.5);
    // Blanks aren't kept as the title's own number: segment P carries D1234567 from column 196.
    t.SetSeuNumero(QStringLiteral("   "));
    t.Sacado().SetPessoa(pNenhum);
    const QStringList l = Remessa(*b, 240);
    ASSERT_EQ(l.size(), 7);
    // The eleven digits of the CPF are followed by three zeros in this fourteen-digit field, while
    // the batch header's fifteen-digit one puts four zeros in front. The last 9 is the digit of
    // CalcularDVAgenciaCedente(true); segment P ends the same group with the one for false, 2.
    EXPECT_EQ(Trecho(l[0], 18, 72), QStringLiteral("1" "12345678909000" "1234" "87000000123" "3" "    " "01234" "5"
                                                   "000000000123" "6" "9"));
    EXPECT_EQ(Trecho(l[0], 164, 171), QStringLiteral("03000000"));
    EXPECT_EQ(Trecho(l[0], 192, 211), QStringLiteral("REMESSA-TESTE       "));
    EXPECT_EQ(Trecho(l[1], 12, 16), QStringLiteral("00020"));
    EXPECT_EQ(Trecho(l[1], 19, 33), QStringLiteral("000012345678909"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char("PQR"[i]));
    const QString &p = l[2];
    EXPECT_EQ(Trecho(p, 18, 37), QStringLiteral("01234" "5" "000000000123" "6" "2"));
    EXPECT_EQ(Trecho(p, 47, 62), QStringLiteral("90012345674" "112" "22"));
    EXPECT_EQ(Trecho(p, 118, 141), QStringLiteral("1" "11012026" "000000000000150")) << "the day after the due date";
    EXPECT_EQ(Trecho(p, 196, 229), QStringLiteral("D1234567") + QString(17, u' ') + QStringLiteral("300" "2000" "09"));
    EXPECT_EQ(Trecho(l[3], 18, 18) + Trecho(l[3], 154, 154), QStringLiteral("  "));
    // Here the fine stays a percentage with two decimals, 2.5 written as 250; the 400 layout
    // turned it into an amount.
    EXPECT_EQ(Trecho(l[4], 66, 89), QStringLiteral("2" "11012026" "000000000000250"));
    // The batch counts its header, P, Q, R and its own trailer, five records; the file's last
    // record adds the two outer ones and gives seven.
    EXPECT_EQ(Trecho(l[5], 18, 23), QStringLiteral("000005"));
    EXPECT_EQ(Trecho(l[6], 18, 35), QStringLiteral("000001" "000007      "));
}

TEST(CaixaSICOB240, RetornoDaFixture)
{
    auto b = BoletoCaixa(c240);
    LerRetorno(*b, Fixture("104-caixa-sicob-cnab240.ret"));
    EXPECT_EQ(b->NumeroArquivo(), 12);
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 26));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t1 = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("9001234567"));
    EXPECT_EQ(t1.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando().Text(), QStringLiteral("04-Compensação Eletrônica.\r\n"));
    EXPECT_EQ(t1.ValorRecebido(), Currency(15075) / 100);
    const TDOZuTitulo &t2 = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(t2.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(t2.MotivoRejeicaoComando().Text(), QStringLiteral("  \r\n")) << "blanks are a motive of no text";
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando().Strings(0), QString());
    EXPECT_EQ(t2.ValorRecebido(), Currency(777) / 100) << "the second U completes the same title";

    // The same file was read without error just above; with another account the reading is
    // refused. The message is searched for a fragment, so the rest of its wording may change.
    b->Cedente().SetConta(QStringLiteral("13000999"));
    EXPECT_NE(Mensagem([&] { LerRetorno(*b, Fixture("104-caixa-sicob-cnab240.ret")); }).indexOf(u"não correspondem"), -1);
}

// --- code tables

TEST(CaixaSICOB, OcorrenciasPorLayoutEMotivos)
{
    auto b = BoletoCaixa(c240);
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(2), toRetornoRegistroConfirmado);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRegistroRecusado), QStringLiteral("03"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidado), QStringLiteral("06-Liquidação"));
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoTituloEmSer), QString());
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QString());
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toTipoOcorrenciaNenhum);
    // The same bank object switches tables with the layout: code 2 is a confirmation in 240 and a
    // write-off in 400, so a code means nothing without its layout.
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(2), toRetornoBaixado);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRegistroRecusado), QStringLiteral("99"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidado), QStringLiteral("21-Liquidação"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(53), toTipoOcorrenciaNenhum);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(10), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    // Motives are looked up by occurrence and number together: 4 has three different texts here. A
    // pair with no text gives an empty string and not an error. The rows run under the 400 layout
    // set above.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Motivo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoRegistroConfirmado, 4, "04-Transferência de Carteira/Entrada."},
        {toRetornoLiquidado, 4, "04-Compensação Eletrônica."},
        {toRetornoDebitoTarifas, 4, "04-Tarifa de Protesto"},
        {toRetornoRegistroRecusado, 17, ""},
        {toRetornoLiquidado, 1, ""},
        {toRetornoDebitoTarifas, 12, ""},
        {toRetornoAbatimentoConcedido, 4, ""},
        {toRetornoRegistroRecusado, 0, ""},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(m.Tipo, m.Motivo).toStdString(), m.Texto) << m.Motivo;
}

}  // namespace
