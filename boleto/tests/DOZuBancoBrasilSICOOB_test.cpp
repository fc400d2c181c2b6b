// Banco do Brasil through Sicoob: the agreement and nosso número with the remainder as digit,
// the barcode's ten-digit agreement, the correspondent's CNAB 240 and its return.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoBrasilSICOOB.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

TDOZuBancoBrasilSICOOB &Banco(TDOZuBoleto &b) { return static_cast<TDOZuBancoBrasilSICOOB &>(b.Banco().BancoClass()); }

// Joins the entries with a bar so that one comparison checks the number of motives, their order
// and their content.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// The agreement has ten digits because the barcode accepts no other length; the tests for short
// and long agreements overwrite it. The transmission code is set so that it can be recognised in
// the header.
std::unique_ptr<TDOZuBoleto> BoletoBBSicoob(TDOZuLayoutRemessa ALayout = c240)
{
    auto b = Boleto(cobBancoDoBrasilSICOOB, ALayout);
    b->Cedente().SetConvenio(QStringLiteral("1234567890"));
    b->Cedente().SetCodigoTransmissao(QStringLiteral("7654321"));
    return b;
}

// Worked out by hand: weights 9 down to 2 from the right over 0001234567 and 0000001:
// 9 + 14 + 54 + 40 + 28 + 18 + 10 + 4 = 177, remainder 1; number 2 gives 186, remainder 10: 0.
TEST(BancoBrasilSICOOB, NossoNumeroDigitoECodigos)
{
    // A null digit means that the digit is not checked in that row; the test below is needed
    // because a null pointer cannot be compared with a std::string.
    struct TCaso {
        const char *Convenio, *Numero, *Campo, *Digito;
    } const kCasos[] = {
        {"1234567", "1", "00012345670000001", "1"},
        {"1234567", "2", "00012345670000002", "0"},
        {"12345678901", "1", "12345678900000001", nullptr},  // a longer agreement keeps its first ten here
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Campo);
        auto b = BoletoBBSicoob();
        b->Cedente().SetConvenio(QString::fromLatin1(k.Convenio));
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        // The number is filled to seven digits when it is set. With the ten digits of the
        // agreement this gives the seventeen of the printed field.
        EXPECT_EQ(t.NossoNumero().size(), 7);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
        if (k.Digito)
            EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito);
    }
    auto b = BoletoBBSicoob();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // Index 4, the general check digit, is cut out and the other 43 digits are compared. 1322 is
    // the due-date factor, 0000015075 the value of 150.75 in cents, then come six zeros, the
    // agreement, the number and portfolio 01.
    EXPECT_EQ(lBarras.left(4) + lBarras.mid(5), QStringLiteral("0019" "1322" "0000015075" "000000" "1234567890" "0000001" "01"));
    b->Cedente().SetAgencia(QStringLiteral("1234"));
    b->Cedente().SetAgenciaDigito(QStringLiteral("5"));
    b->Cedente().SetConta(QStringLiteral("12345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    // The account is filled to eight digits here, so 12345 is printed as 00012345.
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/00012345-6"));
    // Another agreement length would shift the barcode: refused naming the title and the field.
    b->Cedente().SetConvenio(QStringLiteral("1234567"));
    const QString lMensagem = Mensagem([&] { b->Banco().MontarCodigoBarras(t); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Título D1")) && lMensagem.contains(QStringLiteral("Convênio"))) << lMensagem.toStdString();

    TDOZuBanco &lBanco = b->Banco();
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoRegistroConfirmado), QStringLiteral("02"));
    // Two types share code 02, and the type for other occurrences also borrows its description.
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(lBanco.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Confirmação de Entrada de Título"));
    // The tables are not symmetric: a debit in account is written as 20, but 20 is read back as
    // the type for other occurrences. A round trip through the code does not return the same type.
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoDebitoEmConta), QStringLiteral("20"));
    EXPECT_EQ(lBanco.CodOcorrenciaToTipo(20), toRetornoOutrasOcorrencias);
    EXPECT_EQ(lBanco.CodOcorrenciaToTipo(98), toRetornoDebitoCustasAntecipadas);
    EXPECT_EQ(lBanco.CodOcorrenciaToTipoRemessa(31), toRemessaOutrasOcorrencias);
    EXPECT_EQ(lBanco.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    // A code without a text, or an occurrence without a list of motives, gives an empty text here
    // and no general wording.
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 68), QString());
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoProtestoSustado, 1), QString());
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 14),
              QStringLiteral("14 - Identificação da distribuição do bloqueto inválida"));
    // Some texts use an en dash and others a plain hyphen, so the expected strings spell it as an
    // escape; replacing one by the other breaks the comparison.
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 8), QStringLiteral("08 \u2013 Nosso número inválido"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 90), QStringLiteral("90-Baixa automática"));
}

TEST(BancoBrasilSICOOB240, Remessa)
{
    auto b = BoletoBBSicoob();
    // The three titles take one path each: the first has fine and interest, the second interest
    // and a protest period, the third neither, with an unknown kind and another occurrence.
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    t1.SetPercentualMulta(2);
    t1.SetValorMoraJuros(0.5);
    t1.SetDataProcessamento(EncodeDate(2025, 12, 24));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.SetDiasDeProtesto(5);
    t2.SetValorMoraJuros(0.5);
    t2.Sacado().SetComplemento(QStringLiteral("ap 3"));
    t2.Sacado().SacadoAvalista().SetPessoa(pJuridica);
    t2.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("1144477700"));
    TDOZuTitulo &t3 = Titulo(*b, QStringLiteral("3"));
    t3.SetEspecieDoc(QStringLiteral("XY"));
    t3.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
    const QStringList l = Remessa(*b, 240);
    // One header, P and Q for each of three titles and one trailer: 1 + 6 + 1 = 8. There is no
    // separate batch header, so the segments start at index 1.
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(Trecho(l[0], 1, 100), QStringLiteral("75600001R" "0000000" "  " "1234" "7654321" "00130001234") +
                                        QString(30, u' ') + QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30));
    EXPECT_EQ(Trecho(l[0], 181, 207), QStringLiteral("00000003" "25122025" "00000000000"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Trecho(l[1 + i], 1, 17), QStringLiteral("00000003") + QString::number(i + 1).rightJustified(5, u'0') +
                                               QLatin1Char("PQ"[i % 2]) + QStringLiteral(" ") + (i >= 4 ? "09" : "01")) << i;
    const QString &p = l[1];
    // The seventeen digits from position 41 are agreement and number. The 9 after them is not
    // their module 11 digit: with the weights used above they sum to 302, remainder 5. DM is
    // written as 02.
    EXPECT_EQ(Trecho(p, 18, 62), QString(23, u' ') + QStringLiteral("12345678900000001" "9" "02" "2 "));
    // Text is moved to the right edge of its field in this layout, so SEU-1 has its blanks in
    // front. A reader has to trim it.
    EXPECT_EQ(Trecho(p, 63, 118), QStringLiteral("SEU-1").rightJustified(15) +
                                      QStringLiteral("10012026" "000000000015075" "000000" "N" "  " "24122025" "3"));
    // Position 118 and the amount after it serve fine and interest together. The first title has
    // both and gets 3 with 2.00%, the second has interest alone and gets 2 with 0.50, and the
    // third gets 1 with zeros.
    EXPECT_EQ(Trecho(p, 119, 133), QStringLiteral("000000000000200")) << "the fine goes before the interest";
    EXPECT_EQ(Trecho(p, 196, 240), QStringLiteral("D1").rightJustified(25) + QStringLiteral("0" "00" "0000" "09") + QString(11, u'0'));
    EXPECT_EQ(Trecho(l[3], 118, 133), QStringLiteral("2" "000000000000050"));
    EXPECT_EQ(Trecho(l[3], 221, 223), QStringLiteral("105"));
    const QString &q = l[4];
    EXPECT_EQ(Trecho(q, 18, 73), QStringLiteral("01" "00012345678909") + QStringLiteral("Maria da Silva").rightJustified(40));
    EXPECT_EQ(Trecho(q, 74, 153), QStringLiteral("Rua A, 10, ap 3").rightJustified(40) + QStringLiteral("Centro").rightJustified(15) +
                                      QStringLiteral("01310100") + QStringLiteral("Sao Paulo").rightJustified(15) + QStringLiteral("SP"));
    // Ten digits of a company's document are completed with zeros on the right, 1144477700 to
    // 11444777000000, whereas the payer's CPF above is filled on the left.
    EXPECT_EQ(Trecho(q, 154, 169), QStringLiteral("02" "11444777000000"));
    EXPECT_EQ(Trecho(l[5], 59, 60), QStringLiteral("XY")) << "another kind goes as it is";
    EXPECT_EQ(Trecho(l[5], 118, 133), QStringLiteral("1") + QString(15, u'0'));
    // Eight records, the trailer among them; 3 × 150.75.
    EXPECT_EQ(Trecho(l[7], 1, 46), QStringLiteral("00000005") + QString(9, u' ') + QStringLiteral("000008") +
                                       QStringLiteral("45225").rightJustified(17, u'0') + QStringLiteral("000000"));
    EXPECT_EQ(t1.EspecieDoc(), QStringLiteral("DM")) << "the title keeps its kind";
    // A second run must give the same lines. This shows that generating leaves nothing behind in
    // the titles or the component, such as the kind already turned into its code.
    EXPECT_EQ(Remessa(*b, 240), l);
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("001-bb-sicoob-cnab240.rem"), Bytes(*b));
}

TEST(BancoBrasilSICOOB240, RecusasAntesDeQualquerLinha)
{
    auto b = BoletoBBSicoob(c400);
    Titulo(*b, QStringLiteral("1"));
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("CNAB 400 não implementado para esse Banco!"));
    // An agreement past ten digits does not fit its field.
    auto lLongo = BoletoBBSicoob();
    // The printed field cuts a longer agreement to ten digits, but the remittance refuses it and
    // names the field.
    lLongo->Cedente().SetConvenio(QStringLiteral("12345678901"));
    Titulo(*lLongo, QStringLiteral("1"));
    const QString lMensagem = Mensagem([&] { Bytes(*lLongo); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Cedente.Convenio"))) << lMensagem.toStdString();
}

// Wraps the details between the lines that the reader checks. ABanco changes the number in the
// file header alone; the second line carries the beneficiary's CNPJ, which is compared with the
// component's, and the name at position 71 is expected to end up in the beneficiary.
QStringList Retorno(const QStringList &ADetalhes, const char *ABanco = "756")
{
    QStringList l;
    l << TLinha(240).Por(1, QString::fromLatin1(ABanco) + QStringLiteral("00000")).Por(71, "COOPERADA DO ARQUIVO")
             .Por(143, "2").Por(158, "000077").Por(189, "26122025").Texto()
      << TLinha(240).Por(1, "75600011").Por(134, "02" "11222333000181").Texto();
    l << ADetalhes << TLinha(240).Por(1, "75699999").Texto();
    return l;
}

// Builds a T whose occurrence and motives can be chosen. The motives at 215 are pairs of
// characters, and blank pairs between them are skipped: 01, blank, 08 gives two motives.
QString SegmentoT(const char *AOcorrencia, const char *AMotivos)
{
    return TLinha(240).Por(1, "7560001300001T ").Por(16, AOcorrencia).Por(38, "00012345678900000001").Por(58, "01")
        .Por(60, "D1").Por(75, "10012026").Por(83, "000000000015075").Por(106, "SEU-1").Por(200, "000000000000250")
        .Por(215, AMotivos);
}

TEST(BancoBrasilSICOOB240, Retorno)
{
    auto b = BoletoBBSicoob();
    // Each amount of segment U is different, so that two fields read from each other's positions
    // cannot pass unnoticed.
    const QString lU = TLinha(240).Por(1, "7560001300002U ").Por(18, "000000000000110").Por(33, "000000000000220")
                           .Por(48, "000000000000330").Por(63, "000000000000440").Por(78, "000000000015185")
                           .Por(123, "000000000000660").Por(138, "12012026" "13012026");
    // A U completes the title opened by the T before it. The first U has none to complete and must
    // be dropped without opening a title or spilling its amounts into the next one.
    LerRetorno(*b, Retorno({lU, SegmentoT("06", "01"), lU, SegmentoT("03", "01  08    ")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 77);
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("COOPERADA DO ARQUIVO"));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2) << "the U before any T belongs to nobody";
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    // The number is read with all twenty positions, the three leading zeros included, and the
    // maximum length is expected to be 20 after the read.
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00012345678900000001"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("D1"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    // The interest is a floating-point value and needs a comparison with tolerance; the other
    // amounts are Currency and are compared exactly.
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    EXPECT_EQ(t.ValorDesconto(), Currency(220) / 100);
    EXPECT_EQ(t.ValorAbatimento(), Currency(330) / 100);
    EXPECT_EQ(t.ValorIOF(), Currency(440) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(660) / 100);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 12));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 13));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QStringLiteral("01-Liquidação normal"));
    const TDOZuTitulo &r = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(Lista(r.MotivoRejeicaoComando()), QStringLiteral("01|08"));
    // Code 01 has another text here than in the settled title above, because the list of motives
    // is chosen by the occurrence.
    EXPECT_EQ(Lista(r.DescricaoMotivoRejeicaoComando()),
              QStringLiteral("01 \u2013 Código do banco inválido|08 \u2013 Nosso número inválido"));
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 20);

    // The bank's own number is not this road's; another beneficiary is refused.
    auto lOutro = BoletoBBSicoob();
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lOutro, Retorno({}, "001")); }),
              QStringLiteral("retorno.retnão é um arquivo de retorno do Banco do Brasil"));
    lOutro->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*lOutro, Retorno({})); }).contains(QStringLiteral("não corresponde")));
    // The line with the CNPJ is absent here, so the beneficiary cannot be compared; the message is
    // about the lone header instead.
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*lOutro, {Retorno({}).first()}); }).contains(QStringLiteral("só o header")));
}

// The correspondent's remittance there and back through its return.
TEST(BancoBrasilSICOOB240, IdaEVolta)
{
    auto b = BoletoBBSicoob();
    // The three titles differ in each compared field: numbers 5, 42 and 79, due dates 11 days
    // apart, and values 12.34, 999.99 and 1987.64. A title returned in the wrong order or with a
    // neighbour's value is found.
    for (int i = 0; i < 3; ++i) {
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    QStringList lDetalhes;
    for (const QString &r : Remessa(*b, 240))
        if (Trecho(r, 14, 14) == u"P")
            lDetalhes << TLinha(240).Por(1, "7560001300001T 06").Por(38, QStringLiteral("000") + Trecho(r, 41, 57))
                             .Por(60, Trecho(r, 206, 220)).Por(75, Trecho(r, 78, 85)).Por(83, Trecho(r, 86, 100)).Texto();
    auto lLeitor = BoletoBBSicoob();
    LerRetorno(*lLeitor, Retorno(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        EXPECT_EQ(lVolta.NossoNumero(), QStringLiteral("000") + b->Banco().MontarCampoNossoNumero(lIda));
        EXPECT_EQ(lVolta.Vencimento(), lIda.Vencimento());
        EXPECT_EQ(lVolta.ValorDocumento(), lIda.ValorDocumento());
        EXPECT_EQ(lVolta.NumeroDocumento().trimmed(), lIda.NumeroDocumento());
    }
}

}  // namespace
