// Sicoob: the nosso-número digit and width by portfolio and layout, barcodes of portfolios
// 1 and 9, CNAB 400 and CNAB 240 remittances, both returns read from fixtures, the tables.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoSicoob.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// The layout is the first argument here, while the shared Boleto helper takes the type first. The
// agency 4321, code 12345 and modality 01 set on top of it are the figures behind the expected
// digits and barcodes of the tests that follow, so changing one of them invalidates those worked
// numbers.
std::unique_ptr<TDOZuBoleto> BoletoSicoob(TDOZuLayoutRemessa ALayout = c400, TDOZuTipoCobranca ATipo = cobBancoob)
{
    auto b = Boleto(ATipo, ALayout);
    b->Cedente().SetAgencia(QStringLiteral("4321"));
    b->Cedente().SetCodigoCedente(QStringLiteral("12345"));
    b->Cedente().SetModalidade(QStringLiteral("01"));
    return b;
}

// --- numbers

// Worked out apart from the program: agency (4), code (10) and number (7) weighted
// 3, 1, 9, 7 from the left; 11 less the sum's remainder, 0 when that is above 9.
TEST(BancoSicoob, DigitoLarguraECampoNossoNumero)
{
    // Traced for number 2: 4321 weighs 12+3+18+7 = 40, 0000012345 weighs 1+18+21+12+5 = 57 and the
    // closing 2 falls on weight 3, so 103 = 9 x 11 + 4 and the digit is 11 - 4 = 7. Numbers 1 and
    // 8 leave remainders 1 and 0, whose results 10 and 11 both turn into 0. In the last row 97 +
    // 105 = 202 leaves 4 once more.
    struct TCaso {
        const char *Numero;
        int Versao;
        const char *Digito, *Campo;
    } const kCasos[] = {
        {"2", 81, "7", "0000002-7"},              // 432100000123450000002: 103, remainder 4
        {"1", 81, "0", "0000001-0"},              // 100, remainder 1
        {"8", 81, "0", "0000008-0"},              // 121, remainder 0
        {"2", 810, "", "00000002"},               // no digit: the number as stored
        {"1234567", -81, "7", "1234567-7"},       // digit of 0123456: 202
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Numero);
        auto b = BoletoSicoob();
        // The version is set before the title exists because the number's width follows it: seven
        // digits at 81, eight at 810, where the digit comes back empty and the field has no
        // hyphen.
        b->Banco().SetLayoutVersaoArquivo(k.Versao);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t).toStdString(), k.Digito);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
    }
    auto b = BoletoSicoob();
    TDOZuBanco &f = b->Banco();
    // At version 81 only the portfolio decides the width here: 9 gets nine digits, 2 gets seven,
    // and a text that is no portfolio at all falls back to seven instead of failing. Moving to
    // version 810 widens portfolio 2 to eight.
    EXPECT_EQ(f.CalcularTamMaximoNossoNumero(QStringLiteral("9")), 9);
    EXPECT_EQ(f.CalcularTamMaximoNossoNumero(QStringLiteral("2")), 7);
    EXPECT_EQ(f.CalcularTamMaximoNossoNumero(QStringLiteral("x")), 7);
    f.SetLayoutVersaoArquivo(810);
    EXPECT_EQ(f.CalcularTamMaximoNossoNumero(QStringLiteral("2")), 8);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    // The last character of the code is split off as its digit, so 123456 prints as 12345-6. With
    // an empty code both sides of the hyphen stay empty and nothing is thrown.
    b->Cedente().SetCodigoCedente(QStringLiteral("123456"));
    EXPECT_EQ(f.MontarCampoCodigoCedente(t), QStringLiteral("4321/12345-6"));
    b->Cedente().SetCodigoCedente(QString());
    EXPECT_EQ(f.MontarCampoCodigoCedente(t), QStringLiteral("4321/-"));
}

TEST(BancoSicoob, CodigoDeBarrasPorCarteira)
{
    // Factor 1322 (10/01/2026), 150,75; free field portfolio, agency and the portfolio's tail.
    struct TCaso {
        // The barcode of portfolio 1 reads 756, currency 9, check digit 9, factor 1322, value
        // 0000015075, then the free field: 1, agency 4321, modality 01, code 0012345, 00000027
        // (number 2 with its digit 7) and installment 001. Portfolio 9 opens with the same agency
        // but lays out the tail in other widths, which changes the check digit to 6.
        const char *Carteira, *Barras, *Linha;
    } const kCasos[] = {
        {"1", "75699132200000150751432101001234500000027001", "75691.43212 01001.234507 00000.270017 9 13220000015075"},
        {"9", "75696132200000150759432100001234500000002701", "75699.43215 00001.234509 00000.027011 6 13220000015075"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Carteira);
        // Both collection types must give identical barcodes and lines, so a change made for one
        // of them has to hold for the other.
        for (const TDOZuTipoCobranca lTipo : {cobBancoob, cobBancoSicoob}) {
            auto b = BoletoSicoob(c400, lTipo);
            TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"), QString::fromLatin1(k.Carteira));
            const QString lBarras = b->Banco().MontarCodigoBarras(t);
            EXPECT_EQ(lBarras.toStdString(), k.Barras);
            EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t).toStdString(), k.Linha);
        }
    }
    auto b = BoletoSicoob();
    // Portfolio 2 has a width for its number, yet no free field is defined for it, so building a
    // barcode throws instead of returning a partial one.
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"), QStringLiteral("2"));
    EXPECT_EQ(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Carteira Inválida.\r\nUtilize \"1\" ou \"3\" ou \"9\"."));
    t.SetCarteira(QStringLiteral("1"));
    // The installment fills the last three places of the free field of portfolio 1, zero-filled: 3
    // gives 003, where the cases above ended in 001.
    t.SetParcela(3);
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).right(3), QStringLiteral("003"));
}

// --- CNAB 400

TEST(BancoSicoob400, HeaderDetalheETrailer)
{
    auto b = BoletoSicoob();
    // A three-digit agency shows two fillings: the header puts a blank before 123 in its four
    // columns, the detail writes 0123. The digit of number 2 is still 7, because 0123 weighs
    // 1+18+21 = 40, the same as 4321.
    b->Cedente().SetAgencia(QStringLiteral("123"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"));
    // The trailing blank must not hide the kind of document: DM still has to come out as 01 in
    // columns 148 and 149.
    t.SetEspecieDoc(QStringLiteral("DM "));
    t.SetValorMoraJuros(0.0333);
    t.SetPercentualMulta(2);
    // A discount date without a value is written all the same: 050126 followed by thirteen zeros.
    // In the same stretch the interest 0.0333 and the fine 2 carry four decimals, giving 000333
    // and 020000.
    t.SetDataDesconto(EncodeDate(2026, 1, 5));
    // The lines are trimmed, joined without a separator and put in capitals, so the leading blank
    // of the second one disappears and the 40 columns open with ABCDEF.
    t.Mensagem().SetText(QStringLiteral("ab\r\n cd\r\nef"));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(Trecho(l[0], 1, 46), QStringLiteral("01REMESSA01COBRANÇA        1235000012345      "));
    EXPECT_EQ(Trecho(l[0], 47, 107), QString(12, u' ') + QStringLiteral("EMPRESA TESTE LTDA756BANCOOBCED     2512250000003"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 37), QStringLiteral("102" "11222333000181" "0123" "5" "13000123" "4" "000000"));
    EXPECT_EQ(Trecho(d, 63, 76), QStringLiteral("000000000027" "01"));
    EXPECT_EQ(Trecho(d, 106, 110), QStringLiteral("20101"));
    EXPECT_EQ(Trecho(d, 140, 150), QStringLiteral("756" "0123" "5" "01" "0"));
    EXPECT_EQ(Trecho(d, 161, 192), QStringLiteral("000333" "020000" "2" "050126" "0000000000000")) << "no discount value";
    EXPECT_EQ(Trecho(d, 352, 391), QStringLiteral("ABCDEF") + QString(34, u' '));
    EXPECT_EQ(Trecho(d, 395, 400), QStringLiteral("000002"));
    EXPECT_EQ(Trecho(l[2], 395, 400), QStringLiteral("000003"));
    // One title without a portfolio refuses the whole remittance, with a shorter message than the
    // barcode's, which also lists the valid choices.
    t.SetCarteira(QString());
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("Carteira Inválida.\r\n"));
}

TEST(BancoSicoob400, RetornoDaFixture)
{
    auto b = BoletoSicoob();
    LerRetorno(*b, Fixture("756-sicoob-cnab400.ret"));
    EXPECT_EQ(b->NumeroArquivo(), 9);
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 26));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000002"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("1"));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 16));
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
    EXPECT_EQ(b->Banco().LayoutVersaoArquivo(), 81) << "the version is put back";
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("Empresa Teste Ltda")) << "the assignor is kept";

    // Reading again into the same object replaces the titles, since index 0 now holds the new
    // reading. With the full number asked for, the digit stays on: 00000027 instead of 0000002.
    // Taking the assignor from the file brings its zero-filled code and account.
    b->SetLerNossoNumeroCompleto(true);
    b->SetLeCedenteRetorno(true);
    LerRetorno(*b, Fixture("756-sicoob-cnab400.ret"));
    EXPECT_EQ(b->ListadeBoletos().GetObject(0)->NossoNumero(), QStringLiteral("00000027"));
    EXPECT_EQ(b->Banco().LayoutVersaoArquivo(), 81);
    EXPECT_EQ(b->Cedente().CodigoCedente(), QStringLiteral("00012345"));
    EXPECT_EQ(b->Cedente().Conta(), QStringLiteral("000000012345"));
}

// A CEP written with its hyphen kept its first eight characters, losing its last digit.
TEST(BancoSicoob, CepComHifenNaoPerdeOUltimoDigito)
{
    // The same CEP sits in different places: column 327 of the detail, the second line of a CNAB
    // 400 file, and column 129 of segment Q, the fourth line of a CNAB 240 file after two headers
    // and segment P.
    for (const auto &[lLayout, lTamanho, lDe] : {std::tuple{c400, 400, 327}, std::tuple{c240, 240, 129}}) {
        auto b = BoletoSicoob(lLayout);
        Titulo(*b, QStringLiteral("2")).Sacado().SetCEP(QStringLiteral("01310-100"));
        const QStringList l = Remessa(*b, lTamanho);
        EXPECT_EQ(Trecho(l[lLayout == c400 ? 1 : 3], lDe, lDe + 7), QStringLiteral("01310100"));
    }
}

// --- CNAB 240

TEST(BancoSicoob240, QuatroSegmentosContagensProtestoEMensagem)
{
    auto b = BoletoSicoob(c240);
    b->Cedente().SetConvenio(QStringLiteral("CONV1"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("2"));
    t1.SetCodigoNegativacao(cnNegativar);
    t1.SetDiasDeNegativacao(30);
    // The text is 250 characters long and segment S takes 200, so the fifty letters c are cut.
    // Unlike the CNAB 400 message, this one keeps its small letters.
    t1.Mensagem().SetText(QString(100, u'a') + QStringLiteral("\r\n") + QString(100, u'b') + QStringLiteral("\r\n") +
                          QString(50, u'c'));
    t1.SetValorMoraJuros(0.5);
    t1.SetCodigoMoraJuros(cjTaxaMensal);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("3"), QStringLiteral("9"));
    t2.SetValorDocumento(Currency(44) / 100);
    t2.SetDiasDeProtesto(5);
    t2.SetTipoDiasProtesto(diUteis);
    t2.Sacado().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    // With the fixed-value flag on, the percentage field holds an amount of money: 2.5 goes out in
    // segment R as code 1 and 250, that is 2,50, whatever the document's value of 0,44.
    t2.SetPercentualMulta(2.5);
    t2.SetMultaValorFixo(true);
    const QStringList l = Remessa(*b, 240);
    // Twelve lines are the file header, the batch header, four segments for each of two titles and
    // the two trailers. It is an ASSERT because the checks below index up to l[11].
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(Trecho(l[0], 33, 72), QStringLiteral("CONV1               04321500001300012340"));
    EXPECT_EQ(Trecho(l[0], 164, 166), QStringLiteral("081"));
    EXPECT_EQ(Trecho(l[1], 19, 73), QStringLiteral("011222333000181") + QString(20, u' ') +
                                        QStringLiteral("04321" "5" "000013000123" "4 "));
    const char *kSegmentos = "PQRSPQRS";
    // Segment numbers run on through the batch, 00001 to 00008, and do not restart at the second
    // title.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 17), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char(kSegmentos[i]) +
                                               QStringLiteral(" 01"));
    const QString &p1 = l[2];
    EXPECT_EQ(Trecho(p1, 38, 62), QStringLiteral("0000000027" "01" "01" "4     1" "0 22"));
    EXPECT_EQ(Trecho(p1, 118, 141), QStringLiteral("2" "00000000" "000000000000050"));
    // Negative listing and protest share these three columns: code 8 with 30 days for the first
    // title, code 2 with 05 business days for the second.
    EXPECT_EQ(Trecho(p1, 221, 223), QStringLiteral("830"));
    EXPECT_EQ(t1.CodigoMora(), QString()) << "the title keeps its mora code";
    EXPECT_EQ(Trecho(l[3], 18, 18), QStringLiteral("1"));
    EXPECT_EQ(Trecho(l[5], 19, 218), QString(100, u'a') + QString(100, u'b')) << "a message past 200 loses its end";
    const QString &p2 = l[6];
    // Number 3 adds 9 to the fixed 97, and 106 leaves 7, so its digit is 4. Portfolio 9 still uses
    // the seven-digit weighting here.
    EXPECT_EQ(Trecho(p2, 38, 47), QStringLiteral("0000000034"));
    EXPECT_EQ(Trecho(p2, 58, 58), QStringLiteral("1")) << "portfolio 9 writes 1";
    EXPECT_EQ(Trecho(p2, 118, 141), QStringLiteral("0") + QString(23, u'0'));
    EXPECT_EQ(Trecho(p2, 221, 223), QStringLiteral("205"));
    EXPECT_EQ(Trecho(l[7], 18, 18), QStringLiteral("2")) << "a CNPJ is a legal entity";
    EXPECT_EQ(Trecho(l[8], 66, 89), QStringLiteral("1" "00000000" "000000000000250"));
    // The batch counts its eight segments plus its own header and trailer, ten records, then two
    // titles and their total: 150,75 + 0,44 = 151,19. The file trailer counts one batch and all
    // twelve lines.
    EXPECT_EQ(Trecho(l[10], 18, 46), QStringLiteral("000010" "000002" "00000000000015119"));
    EXPECT_EQ(Trecho(l[11], 18, 29), QStringLiteral("000001" "000012"));
}

TEST(BancoSicoob240, RetornoDaFixtureComSegmentosW)
{
    auto b = BoletoSicoob(c240);
    // The account and its digit have to agree with the file before any title is read; the refusals
    // at the end of this test change one of the checked values at a time. After reading, the
    // account is the file's zero-filled form.
    b->Cedente().SetConta(QStringLiteral("12345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    LerRetorno(*b, Fixture("756-sicoob-cnab240.ret"));
    EXPECT_EQ(b->NumeroArquivo(), 11);
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->Cedente().Conta(), QStringLiteral("000000012345"));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t1 = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000002"));
    EXPECT_EQ(t1.SeuNumero(), QStringLiteral("SEU-D2"));
    EXPECT_EQ(t1.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t1.CodigoLiquidacao(), QStringLiteral("03"));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando().Text(), QStringLiteral("Liquidação no Guichê de Caixa em Dinheiro\r\n"));
    EXPECT_EQ(t1.Sacado().CNPJCPF(), QStringLiteral("12345678909"));
    EXPECT_EQ(t1.DataCredito(), EncodeDate(2026, 1, 16));
    const TDOZuTitulo &t2 = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(t2.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(t2.MotivoRejeicaoComando().Text(), QStringLiteral("08\r\n09\r\n48\r\n10\r\n"));
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando().Text(),
              QStringLiteral("Nosso Número Inválido\r\nNosso Número Duplicado\r\nCEP Inválido\r\nCarteira Inválida\r\n"));
    EXPECT_EQ(t2.DataCredito(), 0) << "a credit date of zeros is none";
    // A motive of blanks in a segment W is no number: the read stops naming the field and its line.
    QStringList lSemMotivo = Fixture("756-sicoob-cnab240.ret");
    lSemMotivo[7].replace(28, 2, QStringLiteral("  "));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, lSemMotivo); }),
              QStringLiteral("Retorno, linha 8: o campo MotivoRejeicao (posições 29 a 30) não pôde ser lido: \"  \" "
                             "não é um número."));

    struct TRecusa {
        std::function<void(TDOZuCedente &)> Mudar;
        const char *Mensagem;
    } const kRecusas[] = {
        {[](TDOZuCedente &c) { c.SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); }, "CNPJ\\CPF do arquivo inválido"},
        {[](TDOZuCedente &c) { c.SetAgencia(QStringLiteral("123")); }, "Agencia do arquivo 04321 inválida, config 0123"},
        {[](TDOZuCedente &c) { c.SetContaDigito(QStringLiteral("7")); },
         "Conta do arquivo 000000012345 inválida, config 0000000123457"},
    };
    // A new object for each row, first made to match the file, so that the single change by Mudar
    // is the only possible cause of the refusal. The messages show configured values after
    // filling: agency 123 as 0123, and account 12345 with digit 7 as 0000000123457.
    for (const TRecusa &r : kRecusas) {
        auto c = BoletoSicoob(c240);
        c->Cedente().SetConta(QStringLiteral("12345"));
        c->Cedente().SetContaDigito(QStringLiteral("6"));
        r.Mudar(c->Cedente());
        EXPECT_EQ(Mensagem([&] { LerRetorno(*c, Fixture("756-sicoob-cnab240.ret")); }).toStdString(), r.Mensagem);
    }
}

// --- code tables

TEST(BancoSicoob, TabelasDeOcorrenciasEMotivos)
{
    auto b = BoletoSicoob(c240);
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(f.CodOcorrenciaToTipo(21), toRetornoRecebimentoInstrucaoProtestar);
    EXPECT_EQ(f.CodOcorrenciaToTipo(43), toRetornoRecebimentoInstrucaoAlterarTipoCobranca);
    EXPECT_EQ(f.CodOcorrenciaToTipo(16), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRegistroConfirmado), QStringLiteral("02"));
    // This type also gives 02, the code of a confirmed registration, so turning a type into a code
    // and back does not have to return the same type.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoConcederDesconto), QStringLiteral("02"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixaTransferenciaParaDesconto), QString());
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidado), QStringLiteral("06-LIQUIDAÇÃO NORMAL"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(34), toRemessaBaixaporPagtoDiretoCedente);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(7), toRemessaRegistrar);
    // The same motive number means different things by occurrence: 1 has three texts here. An
    // unlisted number gets a general text with its first two digits, so 100 prints as 10, while
    // 105 has a text of its own. An occurrence without motives gives an empty text.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Motivo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoRegistroRecusado, 1, "Código do Banco Inválido"},
        {toRetornoLiquidado, 1, "Por Saldo"},
        {toRetornoDebitoTarifas, 1, "Tarifa de Extrato de Posição"},
        {toRetornoRegistroRecusado, 90, "90 - Outros Motivos"},
        {toRetornoRegistroRecusado, 100, "10 - Outros Motivos"},
        {toRetornoRegistroRecusado, 105, "Registro Rejeitado – Título já Liquidado"},
        {toRetornoTituloEmSer, 5, ""},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(m.Tipo, m.Motivo).toStdString(), m.Texto) << m.Motivo;
}

}  // namespace
