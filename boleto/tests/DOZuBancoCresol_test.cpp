// Cresol (133): Cresol SC/RS's digit printed without the portfolio, its own CNAB 240 segments
// under the base headers and trailers, and the base CNAB 240 reader with the number at 38.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoCresol.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// The tests rely on this agency, account and digit: the remittance check below expects 00123,
// 000000012345 and 6 in segment P.
std::unique_ptr<TDOZuBoleto> BoletoCresol()
{
    auto b = Boleto(cobBancoCresol, c240);
    b->Cedente().SetAgencia(QStringLiteral("00123"));
    b->Cedente().SetConta(QStringLiteral("0012345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    b->Cedente().SetConvenio(QStringLiteral("12345"));
    return b;
}

// The two titles split the optional cases. The first has protest days and daily interest but no
// fine, so it gives segments P and Q; the second has a fine, which adds an R. The expected order
// is therefore P, Q, P, Q, R.
TEST(BancoCresol, CnabDuzentosEQuarenta)
{
    auto b = BoletoCresol();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("123"), QStringLiteral("09"));
    t1.SetDiasDeProtesto(5);
    t1.SetValorMoraJuros(0.5);
    t1.SetCodigoMoraJuros(cjValorDia);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    t2.SetPercentualMulta(2);
    t2.Sacado().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    t2.Sacado().SetPessoa(pFisica);
    t2.SetEspecieDoc(QStringLiteral("DMI"));
    // The digit is taken from the bank class, so for the first title the test checks where it is
    // printed, not its value. The second title pins a value, the letter P.
    const QString lDigito = b->Banco().BancoClass().CalcularDigitoVerificador(t1);
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t1), QStringLiteral("00000000123-") + lDigito);
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t2), QStringLiteral("00000000002-P")) << "remainder 1";
    const QStringList l = Remessa(*b, 240);
    // Nine lines are the file header, the lot header, five segments, the lot trailer and the file
    // trailer. The assertion stops the test here because the checks below index up to l[7].
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(Trecho(l[0], 1, 3), QStringLiteral("133"));
    EXPECT_EQ(Trecho(l[0], 103, 132).trimmed(), QStringLiteral("CRESOL CONFEDERAÇÃO"));
    EXPECT_EQ(Trecho(l[0], 164, 166), QStringLiteral("084"));
    EXPECT_EQ(Trecho(l[1], 14, 16), QStringLiteral("042"));
    // The header carries a longer name than the bank's usual one, so a change of name made for the
    // header must not outlast it.
    EXPECT_EQ(b->Banco().Nome(), QStringLiteral("Cresol")) << "the name comes back after the header";
    // The prefix is bank 133, lot 0001, record type 3 and a five-digit sequence. The sequence runs
    // on across titles: the second title's P is 00003, not 00001.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 1, 14), QStringLiteral("1330001300") + QString::number(i + 1).rightJustified(3, u'0') +
                                               QLatin1Char("PQPQR"[i])) << i;
    const QString &p = l[2];
    // The number with its digit fills 46 to 57, after eight zeros from 38. It is padded on the
    // left to twelve places, and the hyphen of the printed form is left out.
    EXPECT_EQ(Trecho(p, 16, 62), QStringLiteral("01" "00123" "0" "000000012345" "6 " "00000000") +
                                     (QStringLiteral("00000000123") + lDigito).rightJustified(12, u'0') + QStringLiteral("0" "00" "2" "2"));
    // Interest of 0.50 a day is written as code 1 and 50 cents in fifteen digits, with its date
    // left as zeros.
    EXPECT_EQ(Trecho(p, 107, 141), QStringLiteral("02" "N" "20122025" "1" "00000000" "000000000000050"));
    EXPECT_EQ(Trecho(p, 221, 240), QStringLiteral("105" "0   09") + QString(11, u'0'));
    EXPECT_EQ(Trecho(l[3], 18, 33), QStringLiteral("1" "000012345678909"));
    EXPECT_EQ(Trecho(l[4], 46, 57), QStringLiteral("00000000002P"));
    EXPECT_EQ(Trecho(l[4], 107, 108), QStringLiteral("02"));
    // Without protest days the code is 3 with 00 days; the first title's five days gave 1 and 05.
    EXPECT_EQ(Trecho(l[4], 221, 223), QStringLiteral("300"));
    EXPECT_EQ(Trecho(l[5], 18, 33), QStringLiteral("2" "011444777000161")) << "a CNPJ is a company, whatever the title says";
    EXPECT_EQ(t2.Sacado().Pessoa(), pFisica) << "the writer leaves the title as it is";
    // Two empty groups of code, date and value come before the fine. Code 2 marks a percentage, 2%
    // is written as 200 with two implied decimals, and the date is the day after the due date of
    // 10 January.
    EXPECT_EQ(Trecho(l[6], 18, 89), QStringLiteral("0" "00000000") + QString(15, u'0') + QStringLiteral("0" "00000000") +
                                        QString(15, u'0') + QStringLiteral("2" "11012026") + QStringLiteral("200").rightJustified(15, u'0'));
    // The lot's count includes its own header and trailer: 1 + 5 + 1 = 7.
    EXPECT_EQ(Trecho(l[7], 18, 23), QStringLiteral("000007"));
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    EXPECT_EQ(Remessa(*b, 240), l) << "the lot's count starts again with each file";

    t1.SetCodigoMoraJuros(cjTaxaDiaria);
    EXPECT_EQ(Mensagem([&] { Remessa(*b, 240); }), QStringLiteral("Informar CodigoMoraJuros (cjValordia/cjTaxaMensal) !"));
    // The name must also be the usual one after a remittance that ended in an error.
    EXPECT_EQ(b->Banco().Nome(), QStringLiteral("Cresol"));
}

TEST(BancoCresol, RetornoCnab240)
{
    // The first U has no T before it and carries another date, 1 January, so a reader that applied
    // it to a title would show. The reason field 00A1 is read in pairs: 00 and the blanks are
    // dropped and A1 stays.
    const QStringList l = {
        TLinha(240).Por(1, "13300000").Por(18, "2").Por(19, "11222333000181").Por(33, "12345").Por(53, "00123")
            .Por(73, "EMPRESA").Por(143, "2").Por(144, "26122025").Por(158, "000042").Texto(),
        TLinha(240).Por(1, "13300011").Texto(),
        TLinha(240).Por(1, "1330001300001U 06").Por(138, "01012026").Texto(),
        TLinha(240).Por(1, "1330001300002T 03").Por(38, "00000000123").Por(58, "1").Por(59, "DOC-1")
            .Por(74, "10012026").Por(82, "000000000015075").Por(214, "00A1  ").Texto(),
        TLinha(240).Por(1, "1330001300003U 03").Por(78, "000000000015075").Por(138, "15012026").Texto(),
        TLinha(240).Por(1, "13300015").Texto(),
        TLinha(240).Por(1, "13399999").Texto(),
    };
    auto b = BoletoCresol();
    LerRetorno(*b, l);
    EXPECT_EQ(b->NumeroArquivo(), 42);
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000123")) << "read from position 38";
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 15)) << "the U before the T touched nothing";
    EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 1);
    EXPECT_EQ(t.MotivoRejeicaoComando().Strings(0), QStringLiteral("A1"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0),
              b->Banco().BancoClass().CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), QStringLiteral("A1")));

    // One thing is changed for each refusal: first the bank code in the file, then, with the file
    // intact again, the company's CNPJ in the boleto.
    QStringList lOutro = l;
    lOutro[0].replace(0, 3, QStringLiteral("237"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, lOutro); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    b->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*b, l); }).contains(QStringLiteral("não corresponde")));
}

}  // namespace
