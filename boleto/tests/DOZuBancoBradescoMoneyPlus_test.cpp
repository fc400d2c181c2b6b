// Money Plus: Bradesco's digit with "P" and tables, the CNAB 400 detail by layout version with its
// NF-e key, protest-message and guarantor records, CNAB 240 P/Q/R by the title's place, and the
// base readers at the bank's positions.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoBradescoMoneyPlus.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// AVersao 0 sets no version, so the bank's default layout applies; versions 2 and 3 change the
// CNAB 400 detail and the records that follow it. The account is given with its zeros, in the
// seven places the files use.
std::unique_ptr<TDOZuBoleto> BoletoMoneyPlus(TDOZuLayoutRemessa ALayout = c400, int AVersao = 0)
{
    auto b = Boleto(cobMoneyPlus, ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("0001234"));
    c.SetContaDigito(QStringLiteral("5"));
    c.SetCodigoCedente(QStringLiteral("4455"));
    if (AVersao)
        b->Banco().SetLayoutVersaoArquivo(AVersao);
    return b;
}

// Weights 2 to 7 from the right over portfolio and number, the portfolio's 9 twelfth (weight 7):
// 09 00000000002 sums 4 + 63 = 67, r 1, "P"; ...07 sums 77, r 0.
TEST(BancoMoneyPlus, DigitoCodigoDeBarrasECampos)
{
    auto b = BoletoMoneyPlus();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
    t.SetNossoNumero(QStringLiteral("7"));
    EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("0"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("2749"));
    // Index 19 skips bank, currency, check digit, factor and value. The free field's 25 places are
    // 4 + 2 + 11 + 7 + 1, and the number goes in without its digit.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("1234" "09" "00000000007" "0001234" "0"));
    // An agency of five places keeps its last four, and the account loses its leading zeros,
    // giving "1234 / 1234-5".
    b->Cedente().SetAgencia(QStringLiteral("01234"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234 / 1234-5"));
}

TEST(BancoMoneyPlus, Tabelas)
{
    auto b = BoletoMoneyPlus();
    TDOZuBanco &l = b->Banco();
    // Code 48 is not in the CNAB 400 return table and becomes the general type. The other
    // fallbacks differ by direction: protest costs are described as "02-Entrada Confirmada", and a
    // remittance type without a code is sent as 01.
    EXPECT_EQ(l.CodOcorrenciaToTipo(48), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QStringLiteral("11-Em Ser - Arquivo de Títulos Pendentes"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoCustasProtesto), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa), QStringLiteral("18"));
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaDispensarJuros), QStringLiteral("01"));
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(68), toRemessaAcertarRateioCredito);
    // A motive is cut to its first two digits, so 123 is reported as 12, with the general text
    // when the table has none.
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 123), QStringLiteral("12 - Outros Motivos"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 0), QStringLiteral("00-Titulo pago com dinheiro"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9), QStringLiteral("Nosso numero duplicado"));
    // The tables look at the boleto's layout on each call, so the same bank object answers
    // differently from here on: 48 is now a portfolio transfer, and cancelling protest with
    // write-off goes from 18 to 10.
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(l.CodOcorrenciaToTipo(48), toRemessaTransferenciaCarteira);
    // Code 20 leads to a type whose own code is 46, so going from code to type and back does not
    // return the starting code.
    EXPECT_EQ(l.CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("46"));
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa), QStringLiteral("10"));
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaDispensarJuros), QStringLiteral("13"));

    // An unlisted kind depends on layout and version: two blanks in the default CNAB 400, the text
    // itself in version 2, and 99 in CNAB 240. Listed kinds match in lower case too, as "pf" and
    // "nf" show.
    struct TEspecie {
        TDOZuLayoutRemessa Layout;
        int Versao;
        const char *Especie, *Codigo;
    } const kEspecies[] = {
        {c400, 0, "pf", "23"}, {c400, 0, "XYZ", "  "}, {c400, 2, "XYZ", "XYZ"}, {c400, 2, "bdp", "32"},
        {c240, 0, "XYZ", "99"}, {c240, 0, "nf", "23"},
    };
    for (const TEspecie &e : kEspecies) {
        auto lBoleto = BoletoMoneyPlus(e.Layout, e.Versao);
        TDOZuTitulo &t = Titulo(*lBoleto, QStringLiteral("1"), QStringLiteral("09"));
        t.SetEspecieDoc(QString::fromLatin1(e.Especie));
        EXPECT_EQ(lBoleto->Banco().BancoClass().DefineEspecieDoc(t).toStdString(), e.Codigo) << e.Especie;
    }
}

TEST(BancoMoneyPlus400, Remessa)
{
    auto b = BoletoMoneyPlus();
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    a.SetValorDocumento(Currency(200));
    // The flag makes 10 an amount of money, while 67-70 takes a percentage: 10 / 200 is written
    // 0500. The second title has no flag, so its 2 is a percentage already, written 0200.
    a.SetMultaValorFixo(true);
    a.SetPercentualMulta(10);
    // The two discount dates stand on either side of the year 2000, in a field with a two-digit
    // year: this one is written as 000000, the next day as 010100.
    a.SetDataDesconto(EncodeDate(1999, 12, 31));
    a.Sacado().SacadoAvalista().SetPessoa(pJuridica);
    a.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    a.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista Ltda"));
    a.Mensagem().SetText(QStringLiteral("um\r\ndois"));
    auto lNota = std::make_unique<TDOZuDadosNFe>();
    lNota->SetChaveNFe(QString(44, u'4'));
    // The move hands the invoice to the title's list, so the key has to be set before it and lNota
    // must not be used after it.
    a.ListaDadosNFe().Add(std::move(lNota));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("3"), QStringLiteral("09"));
    t2.SetPercentualMulta(2);
    t2.SetDataDesconto(EncodeDate(2000, 1, 1));
    const QByteArray lBytes = Bytes(*b);
    QStringList l = QString::fromLatin1(lBytes).split(QStringLiteral("\r\n"));
    // The file ends in a line break, so the split leaves an empty last item. Without this the
    // count would be 6 instead of header, detail, message record, detail and trailer.
    l.removeLast();
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[1].size(), 444) << "the invoice's key after 400";
    for (int i : {0, 2, 3, 4})
        EXPECT_EQ(l[i].size(), 400) << i;
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 94), QStringLiteral("1") + QString(20, u'0') + QStringLiteral("009" "01234" "0001234" "5") +
                                    QStringLiteral("SEU-2").leftJustified(15) + QString(10, u' ') +
                                    QStringLiteral("000" "2" "0500" "00000000002" "P") + QString(10, u'0') + QStringLiteral("2N"))
        << "a fixed 10.00 on 200.00 is 5 per cent";
    EXPECT_EQ(Trecho(d, 95, 110), QString(11, u' ') + QStringLiteral("2") + QStringLiteral("  " "01"));
    EXPECT_EQ(Trecho(d, 140, 179), QString(8, u'0') + QStringLiteral("02" "N" "201225") + Trecho(d, 157, 160) +
                                       QString(13, u'0') + QStringLiteral("000000"));
    EXPECT_EQ(Trecho(d, 335, 394), (QStringLiteral("2" "11444777000161") + QStringLiteral("AVALISTA LTDA")).leftJustified(60));
    EXPECT_EQ(Trecho(d, 395, 444), QStringLiteral("000002") + QString(44, u'4'));
    EXPECT_EQ(Trecho(l[2], 1, 3), QStringLiteral("2DO")) << "the message record of lines 2 to 5, upper-cased";
    EXPECT_EQ(Trecho(l[3], 66, 70), QStringLiteral("20200"));
    EXPECT_EQ(Trecho(l[3], 174, 179), QStringLiteral("010100"));
    // The message record takes number 3, so the second title's detail is the fourth line.
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("274-moneyplus-cnab400.rem"), lBytes);

    // Version 2: the bank's number, the operation code, the first message line and the guarantor's address.
    auto v2 = BoletoMoneyPlus(c400, 2);
    // Version 2 gives 335-394 to the first message line, so the guarantor moves to a type 7 record
    // of its own.
    TDOZuTitulo &c = Titulo(*v2, QStringLiteral("2"), QStringLiteral("09"));
    c.Mensagem().SetText(QStringLiteral("primeira linha"));
    c.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista"));
    c.Sacado().SacadoAvalista().SetLogradouro(QStringLiteral("Rua B 5"));
    c.Sacado().SacadoAvalista().SetCEP(QStringLiteral("80000-100"));
    c.Sacado().SacadoAvalista().SetCidade(QStringLiteral("Curitiba"));
    c.Sacado().SacadoAvalista().SetUF(QStringLiteral("PR"));
    const QStringList l2 = Remessa(*v2, 400);
    ASSERT_EQ(l2.size(), 4);
    EXPECT_EQ(Trecho(l2[1], 63, 65), QStringLiteral("274"));
    EXPECT_EQ(Trecho(l2[1], 93, 110), QString(14, u' ') + QStringLiteral("01" "01"));
    EXPECT_EQ(Trecho(l2[1], 157, 160), QString(4, u' '));
    EXPECT_EQ(Trecho(l2[1], 335, 394), QStringLiteral("PRIMEIRA LINHA").leftJustified(60));
    // The whole record is compared: 1 + 45 + 8 + 20 + 2 + 290 blanks + 34 for account, number and
    // sequence make 400. The postal code loses its hyphen to fit eight places.
    EXPECT_EQ(l2[2], QStringLiteral("7") + QStringLiteral("RUA B 5").leftJustified(45) + QStringLiteral("80000100") +
                         QStringLiteral("CURITIBA").leftJustified(20) + QStringLiteral("PR") + QString(290, u' ') +
                         QStringLiteral("009" "01234" "0001234" "5" "00000000002" "P" "000003"));

    // Version 3: a protest date brings the protest-message record.
    auto v3 = BoletoMoneyPlus(c400, 3);
    TDOZuTitulo &p = Titulo(*v3, QStringLiteral("2"), QStringLiteral("09"));
    p.SetDataProtesto(EncodeDate(2026, 1, 20));
    p.Mensagem().SetText(QStringLiteral("protesto"));
    const QStringList l3 = Remessa(*v3, 400);
    ASSERT_EQ(l3.size(), 4);
    // The message is upper-cased and padded to 320 places; with the type, the payer's data, the
    // blanks and the sequence, 1 + 320 + 6 + 20 + 2 + 30 + 15 + 6 make 400.
    EXPECT_EQ(l3[2], QStringLiteral("2") + QStringLiteral("PROTESTO").leftJustified(320) + QStringLiteral("10    ") +
                         QStringLiteral("CENTRO").leftJustified(20) + QStringLiteral("SP") + QStringLiteral("SAO PAULO").leftJustified(30) +
                         QString(15, u' ') + QStringLiteral("000003"));
}

TEST(BancoMoneyPlus240, Remessa)
{
    auto b = BoletoMoneyPlus(c240);
    Titulo(*b, QStringLiteral("1"), QStringLiteral("09"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    t.SetDiasDeProtesto(5);
    // The days stay at 5 while the date is cleared. The date decides, so 221-223 is written as
    // 300, with no days.
    t.SetDataProtesto(0);
    t.SetPercentualMulta(2);
    t.SetValorMoraJuros(0.5);
    t.SetDataMoraJuros(EncodeDate(2026, 1, 11));
    const QStringList l = Remessa(*b, 240);
    // Ten records: file header, batch header, P, Q and R for each of the two titles, batch trailer
    // and file trailer. Index 5 is thus the second title's P, numbered 00004 within the batch.
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(Trecho(l[0], 1, 3), QStringLiteral("274"));
    const QString &p = l[5];
    EXPECT_EQ(Trecho(p, 1, 62), QStringLiteral("2740001300004P 01" "01234" "5" "000000001234" "5" " " "009" "00000" "00000000002" "P" "1" "11" "22"));
    EXPECT_EQ(Trecho(p, 63, 141), QStringLiteral("D2").leftJustified(15) + QStringLiteral("10012026" "000000000015075" "000000" "02" "N" "20122025") +
                                      QStringLiteral("1" "11012026" "000000000000050"));
    EXPECT_EQ(Trecho(p, 221, 240), QStringLiteral("300" "2000" "09") + QString(10, u'0') + u' ') << "protest days without a date: none";
    EXPECT_EQ(Trecho(l[6], 1, 19), QStringLiteral("2740001300005Q 01" "10"));
    EXPECT_EQ(Trecho(l[7], 1, 17), QStringLiteral("2740001300006R 01"));
    EXPECT_EQ(Trecho(l[7], 66, 89), QStringLiteral("2" "11012026") + QStringLiteral("200").rightJustified(15, u'0'))
        << "no fine date: the day after the due date";
    EXPECT_EQ(Trecho(l[7], 231, 231), QStringLiteral("3"));
    // The count covers the batch alone: its header, six segments and its own trailer make 8.
    EXPECT_EQ(Trecho(l[8], 18, 23), QStringLiteral("000008"));
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("274-moneyplus-cnab240.rem"), Bytes(*b));
}

QStringList Retorno400(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "00000000000000004455").Por(47, "OUTRA").Por(77, "274")
             .Por(95, "261225").Por(109, "00042").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

QString Detalhe400(const char *AOcorrencia, const char *ANumero = "00000000002")
{
    // Agency 1234, account 0001234 and digit 5 fill 24-35. The reader compares the account with
    // the assignor's, so these must match what BoletoMoneyPlus sets.
    return TLinha(400).Por(1, "102" "11222333000181").Por(24, "1234" "0001234" "5").Por(38, "SEU-1").Por(71, ANumero)
        .Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "100126").Por(153, "0000000015075")
        .Por(254, "0000000015185").Por(319, "0000000000");
}

TEST(BancoMoneyPlus400, RetornoEIdaEVolta)
{
    auto b = BoletoMoneyPlus();
    for (int i = 0; i < 3; ++i) {
        // The loop gives numbers 5, 42 and 79, due dates 11 days apart and values 12.34, 999.99
        // and 1987.64, so a title read out of order or a field read from the wrong place shows up.
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("09"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    QStringList lDetalhes;
    for (const QString &r : Remessa(*b, 400))
        if (r.startsWith(u'1'))
            // The return keeps the agency from 24, over the portfolio's last place: the portfolio stays out.
            lDetalhes << BancoComponenteTeste::Levar(r, Detalhe400("06"), {{71, 81, 71}, {111, 120, 117},
                                                                          {121, 126, 147}, {127, 139, 153}});
    auto lLeitor = BoletoMoneyPlus();
    LerRetorno(*lLeitor, Retorno400(lDetalhes));
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        EXPECT_EQ(lVolta.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(lVolta.NossoNumero(), b->ListadeBoletos().GetObject(i)->NossoNumero());
        EXPECT_EQ(lVolta.Vencimento(), b->ListadeBoletos().GetObject(i)->Vencimento());
        EXPECT_EQ(lVolta.ValorDocumento(), b->ListadeBoletos().GetObject(i)->ValorDocumento());
    }
    // The account is changed after the good read and on the reader alone, so the file that passed
    // above is now refused for this reason. A message of any wording satisfies the check.
    lLeitor->Cedente().SetConta(QStringLiteral("0009999"));
    EXPECT_NE(Mensagem([&] { LerRetorno(*lLeitor, Retorno400(lDetalhes)); }), QStringLiteral("(nada)"))
        << "the account at 28-34 is checked";
    QStringList lOutro = Retorno400(lDetalhes);
    // Index 76 is position 77, the header's bank code. b still has the account that the details
    // carry, so the refusal comes from the bank code.
    lOutro[0].replace(76, 3, QStringLiteral("237"));
    EXPECT_NE(Mensagem([&] { LerRetorno(*b, lOutro); }), QStringLiteral("(nada)"));
}

}  // namespace
