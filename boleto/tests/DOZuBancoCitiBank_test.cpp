// Citibank: the digit and the barcode of the bank's worked example, the code table, the CNAB 240
// remittance and its return through the base reader, and the CNAB 400 with its message and
// guarantor records and the PIX record of its return.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoCitiBank.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Gives each test the same beneficiary, with values that show which one a record uses: the code
// 12345 appears in the CNAB 240 header, while the agreement 778899 appears in the CNAB 400 header
// and detail. The agency digit is empty on purpose. The twelve-digit account suits the barcode and
// CNAB 240, but tests that write CNAB 400 records 2 or 7 have to shorten it first.
std::unique_ptr<TDOZuBoleto> BoletoCiti(TDOZuLayoutRemessa ALayout = c240)
{
    auto b = Boleto(cobCitiBank, ALayout);
    b->Cedente().SetAgencia(QStringLiteral("01234"));
    b->Cedente().SetAgenciaDigito(QString());
    b->Cedente().SetConta(QStringLiteral("001234567890"));
    b->Cedente().SetContaDigito(QStringLiteral("1"));
    b->Cedente().SetCodigoCedente(QStringLiteral("12345"));
    b->Cedente().SetConvenio(QStringLiteral("778899"));
    return b;
}

// A title whose numbers fit the numeric fields of the CNAB 400 detail.
TDOZuTitulo &TituloCiti(TDOZuBoleto &b, const QString &ANumero, const QString &ACarteira = QStringLiteral("100"))
{
    TDOZuTitulo &t = Titulo(b, ANumero, ACarteira);
    // The different prefixes show where each number ends up: for title 1, 771 is expected in
    // columns 38-62 and 65-76 of the CNAB 400 detail and 551 in columns 111-120.
    t.SetSeuNumero(QStringLiteral("77") + ANumero);
    t.SetNumeroDocumento(QStringLiteral("55") + ANumero);
    return t;
}

QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

TEST(BancoCitiBank, DigitoCodigoDeBarrasECampos)
{
    // The digits agree with modulo 11, weights 2 to 9 from the right, repeating. 12345 gives
    // 10+12+12+10+6 = 50, remainder 6, digit 11-6 = 5. The numbers 6 (sum 12) and 12345678901 (sum
    // 254) both leave remainder 1, where 11-1 = 10 does not fit one digit and becomes 0.
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"12345", "5"}, {"1", "9"}, {"12345678901", "0"}, {"6", "0"}};
    auto b = BoletoCiti();
    for (const TCaso &k : kCasos)
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(Titulo(*b, QString::fromLatin1(k.Numero))).toStdString(), k.Digito)
            << k.Numero;
    // The bank's worked example: its 43 digits leave remainder 0, so the barcode digit is 1.
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("12345"), QStringLiteral("100"));
    // Gives due factor 1016: the count restarted at 1000 on 22 February 2025, and 10 March is 16
    // days later.
    t.SetVencimento(EncodeDate(2025, 3, 10));
    t.SetValorDocumento(Currency(12345) / 100);
    // Reads as bank 745, currency 9, check digit 1, factor 1016 and value 0000012345, then the
    // free field: 3, portfolio 100, digits two to ten of the account (012345678) and the title
    // number with its digit (000000123455).
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t), QStringLiteral("74591101600000123453100012345678000000123455"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00000012345-5"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234/001234567890-1"));
    // Without an account digit the hyphen has to go too. The empty value also sets up the next
    // check, which runs with both the agency and account digits empty and expects no message.
    b->Cedente().SetContaDigito(QString());
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234/001234567890"));
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().EhObrigatorioAgenciaDV(); b->Banco().BancoClass().EhObrigatorioContaDV(); }),
              QStringLiteral("(nada)"));
    // Fewer than ten account digits would shorten the barcode.
    b->Cedente().SetConta(QStringLiteral("12-3"));
    EXPECT_TRUE(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }).contains(QStringLiteral("dez dígitos")));
}

TEST(BancoCitiBank, TabelaDeOcorrencias)
{
    auto b = BoletoCiti();
    TDOZuBanco &f = b->Banco();
    // Several bank codes can share one type, so the round trip is not symmetric: 18 becomes a type
    // that goes back as 10, and 95 one that goes back as 31. Code that needs the received number
    // must keep it and not rebuild it from the type.
    EXPECT_EQ(f.CodOcorrenciaToTipo(18), toRetornoBaixadoPorDevolucao);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoBaixadoPorDevolucao), QStringLiteral("10"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(95), toRetornoConfEntradaNegativacao);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoConfEntradaNegativacao), QStringLiteral("31"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), QStringLiteral("15 - Pago em Cartorio"));
    // A code without an entry falls back to toRemessaRegistrar, which has neither code nor
    // description in the return table, so both reverse lookups give an empty string.
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRemessaRegistrar);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRemessaRegistrar), QString());
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRemessaRegistrar), QString());
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1), QString());
}

// --- CNAB 240

TEST(BancoCitiBank240, DoisTitulosECampos)
{
    auto b = BoletoCiti();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("12345"), QStringLiteral("100"));
    // The first title fills the optional fields (protest, discount, interest, guarantor) and the
    // second leaves them out, so each optional column is checked both filled and empty.
    t1.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
    t1.SetDataProtesto(t1.Vencimento() + 10);
    t1.SetValorDesconto(Currency(5));
    t1.SetEspecieDoc(QStringLiteral("dm"));
    t1.SetValorMoraJuros(0.5);
    t1.Sacado().SacadoAvalista().SetPessoa(pFisica);
    t1.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("123.456.789-01"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("100"));
    t2.SetDataBaixa(t2.Vencimento() + 5);
    t2.SetEspecieDoc(QStringLiteral("NP"));
    t2.Sacado().SetNumero(QString());
    t2.SetValorDocumento(Currency(5025) / 100);
    const QStringList l = Remessa(*b, 240);
    // File header, batch header, segments P and Q for each of the two titles, batch trailer and
    // file trailer.
    ASSERT_EQ(l.size(), 8);
    // The agency goes out as 00000 and the account digit as blanks, although the beneficiary has
    // 01234 and 1. Segment P repeats this.
    EXPECT_EQ(Trecho(l[0], 1, 72), QStringLiteral("74500000") + QString(9, u' ') + QStringLiteral("211222333000181") +
                                       QStringLiteral("12345").leftJustified(20) + QStringLiteral("00000 001234567890  "));
    EXPECT_EQ(Trecho(l[0], 143, 171), QStringLiteral("1" "25122025" "102030" "000003" "040" "01600"));
    EXPECT_EQ(Trecho(l[1], 1, 19), QStringLiteral("74500011R01  041 20"));
    EXPECT_EQ(Trecho(l[1], 184, 207), QStringLiteral("00000000" "25122025" "00000000"));
    // The five-digit sequence counts segments, not titles, and runs on across both: P1, Q2, P3,
    // Q4.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 1, 14), QStringLiteral("7450001300") + QString::number(i + 1).rightJustified(3, u'0') +
                                               QLatin1Char("PQ"[i % 2])) << i;
    const QString &p = l[2];
    EXPECT_EQ(Trecho(p, 16, 62), QStringLiteral("09" "00000 001234567890  " "000000123455") + QString(8, u' ') + QStringLiteral(" 1 22"));
    // Lower-case "dm" still gives species 03, while NP gives 99 in the second title. Amounts are
    // in cents over fifteen digits: interest 0.50 is 50 and discount 5.00 is 500.
    EXPECT_EQ(Trecho(p, 107, 165), QStringLiteral("03" "N" "20122025" "1" "00000000" "000000000000050" "1" "10012026" "000000000000500"));
    // Protest ten days after the due date gives code 1, days 10 and write-off code 2. The second
    // title, with a write-off date instead, gives 3, 00 and 1.
    EXPECT_EQ(Trecho(p, 196, 240), QStringLiteral("D12345").leftJustified(25) + QStringLiteral("1" "10" "2") + QString(3, u' ') +
                                       QStringLiteral("09") + QString(10, u'0') + u' ');
    // The eleven CPF digits lose their punctuation and are padded on the left to fifteen. The name
    // was not set and stays blank; a title with no guarantor has type 0 and a number of zeros.
    EXPECT_EQ(Trecho(l[3], 154, 218), QStringLiteral("1" "000012345678901") + QString(40, u' ') + QStringLiteral("000000000"));
    const QString &p2 = l[4];
    EXPECT_EQ(Trecho(p2, 16, 17), QStringLiteral("01"));
    EXPECT_EQ(Trecho(p2, 107, 108), QStringLiteral("99"));
    EXPECT_EQ(Trecho(p2, 143, 150), QStringLiteral("00000000")) << "no discount";
    EXPECT_EQ(Trecho(p2, 221, 224), QStringLiteral("3" "00" "1"));
    EXPECT_EQ(Trecho(l[5], 74, 113), QStringLiteral("Rua A").leftJustified(40)) << "no number, no comma";
    EXPECT_EQ(Trecho(l[5], 154, 169), QStringLiteral("0") + QString(15, u'0'));
    // Six records count the batch header, four segments and this trailer. The total 20100 is
    // 150.75 plus the 50.25 set on the second title.
    EXPECT_EQ(Trecho(l[6], 1, 46), QStringLiteral("74500015") + QString(9, u' ') + QStringLiteral("000006" "000002") +
                                       QStringLiteral("20100").rightJustified(17, u'0'));
    EXPECT_EQ(Trecho(l[7], 1, 35), QStringLiteral("74599999") + QString(9, u' ') + QStringLiteral("000001" "000008" "000000"));
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    // Comparing whole files also requires the date, time and file number to be the same in both
    // runs.
    EXPECT_EQ(Remessa(*b, 240), l) << "the total starts again with each file";
}

TEST(BancoCitiBank240, RetornoPeloLeitorBase)
{
    auto b = BoletoCiti();
    // Por writes text from a column counted from 1. Segments T and U describe the same title, so
    // the reader must join them into one entry.
    const QStringList l = {
        TLinha(240).Por(1, "74500000").Por(18, "2").Por(19, "11222333000181").Por(143, "2").Por(144, "26122025")
            .Por(158, "000042").Texto(),
        TLinha(240).Por(1, "74500011").Texto(),
        TLinha(240).Por(1, "7450001300001T 06").Por(39, "100").Por(46, "00000012345").Por(58, "1").Por(59, "D12345")
            .Por(74, "10012026").Por(82, "000000000015075").Texto(),
        TLinha(240).Por(1, "7450001300002U 06").Por(78, "000000000015075").Texto(),
        TLinha(240).Por(1, "74500015").Texto(),
        TLinha(240).Por(1, "74599999").Texto(),
    };
    LerRetorno(*b, l);
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000012345"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("100"));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    QStringList lOutro = l;
    // Only the bank code in the file header changes, and that alone must make the reader refuse
    // the file for a beneficiary of bank 745.
    lOutro[0].replace(0, 3, QStringLiteral("001"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, lOutro); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
}

// --- CNAB 400

TEST(BancoCitiBank400, RegistrosEJurosDiarios)
{
    auto b = BoletoCiti(c400);
    // Records 2 and 7 carry the account in seven digits.
    b->Cedente().SetConta(QStringLiteral("1234567"));
    TDOZuTitulo &t1 = TituloCiti(*b, QStringLiteral("1"), QStringLiteral("1"));
    t1.Mensagem().SetText(QStringLiteral("Primeira linha\r\nsegunda ação\r\nterceira"));
    // Both rates become an amount per day in cents: 3% a month of 100.00 is 3.00, over 30 days
    // 0.10, sent as 10; 1% a day is 1.00, sent as 100.
    t1.SetCodigoMoraJuros(cjTaxaMensal);
    t1.SetValorDocumento(Currency(100));
    t1.SetValorMoraJuros(3);
    TDOZuTitulo &t2 = TituloCiti(*b, QStringLiteral("2"), QStringLiteral("1"));
    t2.Mensagem().SetText(QStringLiteral("Só uma"));
    t2.SetCodigoMoraJuros(cjTaxaDiaria);
    t2.SetValorDocumento(Currency(100));
    t2.SetValorMoraJuros(1);
    TDOZuSacadoAvalista &a = t2.Sacado().SacadoAvalista();
    a.SetPessoa(pJuridica);
    a.SetCNPJCPF(QStringLiteral("12.345.678/0001-90"));
    a.SetNomeAvalista(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"));
    a.SetLogradouro(QStringLiteral("Rua B"));
    a.SetNumero(QStringLiteral("7"));
    a.SetCEP(QStringLiteral("123"));
    // Has a guarantor document but no name, the case that must not produce a record 7.
    TituloCiti(*b, QStringLiteral("3"), QStringLiteral("1")).Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11444777000161"));
    const QStringList l = Remessa(*b, 400);
    // Header, title 1 with its record 2, title 2 with its record 7, title 3 and trailer. Title 2
    // has a single message line, so it gets no record 2.
    ASSERT_EQ(l.size(), 7);
    // Records 2 and 7 take numbers in the same sequence as the details.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    EXPECT_EQ(Trecho(l[0], 1, 108), QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("778899").rightJustified(20, u'0') +
                                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("745CITIBANK       251225" "01600BPI"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 82), QStringLiteral("10" "2" "11222333000181") + QStringLiteral("778899").rightJustified(20, u'0') +
                                    QStringLiteral("771").rightJustified(25, u'0') + QStringLiteral("02") +
                                    QStringLiteral("771").rightJustified(12, u'0') + QString(5, u' ') + u'0');
    EXPECT_EQ(Trecho(d, 108, 173), QStringLiteral("1" "01" "0000000551" "100126" "0000000010000" "7450000001N" "201225" "0000" "0000000000010"));
    EXPECT_EQ(Trecho(d, 327, 334), QStringLiteral("01310100")) << "the typed 01310-100 as its eight digits";
    // The first message line travels in the detail itself and only the later ones go to record 2,
    // in capitals and without accents.
    EXPECT_EQ(Trecho(d, 352, 394), QStringLiteral("PRIMEIRA LINHA").leftJustified(42) + u'9');
    EXPECT_EQ(Trecho(l[2], 1, 161), QStringLiteral("2") + QStringLiteral("SEGUNDA ACAO").leftJustified(80) + QStringLiteral("TERCEIRA").leftJustified(80));
    EXPECT_EQ(Trecho(l[2], 360, 394), QString(7, u' ') + QStringLiteral("001" "01234" "1234567" "1" "00000000001" "9"));
    EXPECT_EQ(t1.Mensagem().Strings(1), QStringLiteral("segunda ação")) << "the title keeps its text";
    EXPECT_EQ(Trecho(l[3], 161, 173), QStringLiteral("0000000000100"));
    // A named guarantor takes the columns that hold the first message line in title 1. Fifteen
    // digits and two blanks leave 25 characters, so the 30-letter name is cut after Y.
    EXPECT_EQ(Trecho(l[3], 352, 393), QStringLiteral("012345678000190" "  " "ABCDEFGHIJKLMNOPQRSTUVWXY"));
    // The short postal code 123 is filled with zeros on the right to eight digits.
    EXPECT_EQ(Trecho(l[4], 1, 76), QStringLiteral("7") + QStringLiteral("RUA B 7").leftJustified(45) + QStringLiteral("12300000") +
                                       QString(20, u' ') + QStringLiteral("  "));
    EXPECT_EQ(Trecho(l[5], 1, 2), QStringLiteral("10")) << "a guarantor without a name has no record 7";
    EXPECT_EQ(Trecho(l[6], 1, 1), QStringLiteral("9"));

    // Has to come before the change of issuer below, which alters the title number in record 2.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("745-citibank-cnab400.rem"), Bytes(*b));
    // The bank numbering the titles sends zeros and digit 0.
    b->Cedente().SetResponEmissao(tbBancoEmite);
    EXPECT_EQ(Trecho(Remessa(*b, 400)[2], 383, 394), QStringLiteral("00000000000" "0"));
    // A portfolio of three digits does not fit its one position, nor a ten-digit account the seven
    // of record 2.
    auto c = BoletoCiti(c400);
    TituloCiti(*c, QStringLiteral("1"), QStringLiteral("100"));
    EXPECT_TRUE(Mensagem([&] { Remessa(*c, 400); }).contains(QStringLiteral("108")));
    c->ListadeBoletos().GetObject(0)->SetCarteira(QStringLiteral("1"));
    // The second line is needed to bring about a record 2; with one line the long account would
    // not reach columns 375-381.
    c->ListadeBoletos().GetObject(0)->Mensagem().SetText(QStringLiteral("um\r\ndois"));
    EXPECT_TRUE(Mensagem([&] { Remessa(*c, 400); }).contains(QStringLiteral("375 a 381")));
}

TEST(BancoCitiBank400, RetornoComPix)
{
    // The title number at column 71 has twelve characters, the last being its digit, which the
    // reader normally drops: 000000123455 is read as 00000012345.
    const auto Detalhe = [](const char *ANumero) {
        return TLinha(400).Por(1, "1").Por(2, "02").Por(4, "11222333000181").Por(22, "100").Por(26, "0123").Por(30, "001234567890")
            .Por(42, "1").Por(71, ANumero).Por(109, "06").Por(111, "150126").Por(147, "100126").Por(153, "0000000015075").Texto();
    };
    // Each record 4 belongs to the detail just before it and must not count as a title. The second
    // one has a location but no transaction identifier.
    const QStringList l = {
        TLinha(400).Por(1, "02RETORNO").Por(27, "00000000000000012345").Por(47, "EMPRESA").Por(77, "745").Por(95, "261225").Texto(),
        Detalhe("000000123455"),
        TLinha(400).Por(1, "4").Por(29, "pix.banco/cobv/1").Por(106, "TX0001").Texto(),
        Detalhe("000000123466"),
        TLinha(400).Por(1, "4").Por(29, "pix.banco/cobv/2").Texto(),
        TLinha(400).Por(1, "9").Texto(),
    };
    auto b = BoletoCiti(c400);
    // The base reader's agency (26, five characters) ends where its account (30) begins.
    b->Cedente().SetAgencia(QStringLiteral("01230"));
    LerRetorno(*b, l);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000012345"));
    EXPECT_EQ(t.QrCode().url(), QStringLiteral("pix.banco/cobv/1"));
    EXPECT_EQ(t.QrCode().txId(), QStringLiteral("TX0001"));
    EXPECT_TRUE(b->ListadeBoletos().GetObject(1)->QrCode().url().isEmpty()) << "a location without its transaction";
    // The whole number, digit included, while asked for; the bank's width after.
    b->SetLerNossoNumeroCompleto(true);
    // The second reading is expected to replace the first titles, so the title is fetched again
    // instead of through the earlier reference.
    LerRetorno(*b, l);
    EXPECT_EQ(b->ListadeBoletos().GetObject(0)->NossoNumero(), QStringLiteral("000000123455"));
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 11);
}

}  // namespace
