// BTG Pactual in the component: the digit with "P", the free field, the CNAB 240 remittance
// (P, Q, R and S as due, the lot's count and total), its return and the way back; CNAB 400 refused.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoBTGPactual.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Builds a fresh 240-column boleto for the beneficiary whose data the expected strings spell out
// again: agency 0050 is written as 00050, account 1234567 as 000001234567, and the empty agency
// digit as a blank column. A value changed here has to be changed in those strings too, and in
// Retorno240, which writes the same account by hand.
std::unique_ptr<TDOZuBoleto> BoletoBTG()
{
    auto b = Boleto(cobBTGPactual, c240);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("0050"));
    c.SetAgenciaDigito(QString());
    c.SetConta(QStringLiteral("1234567"));
    c.SetContaDigito(QStringLiteral("8"));
    c.SetConvenio(QStringLiteral("CONV01"));
    c.SetCodigoCedente(QStringLiteral("445566"));
    return b;
}

// Weights 2 to 7 from the right over portfolio and number, the portfolio's 1 twelfth (weight 7):
// 01 00000000001 sums 2 + 7 = 9, r 9, digit 2; ...02 sums 11, r 0; ...08 sums 23, r 1, "P".
TEST(BancoBTGPactual, DigitoCodigoDeBarrasECampos)
{
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"1", "2"}, {"2", "0"}, {"8", "P"}};
    for (const TCaso &k : kCasos) {
        // Each number gets its own boleto, so no title from an earlier case is left in the list.
        auto b = BoletoBTG();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("01"));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
    auto b = BoletoBTG();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("8"), QStringLiteral("01"));
    // The printed field widens portfolio 01 to three digits, while the barcode below keeps it at
    // two.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("001/00000000008-P"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0050/445566"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lBarras.size(), 44);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("2089"));
    // Index 19 is position 20, where the 25 digits of the free field begin: agency 4, portfolio 2,
    // number 11, account 7 and a closing zero. The digit "P" is not part of it, so the barcode
    // stays numeric.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("0050" "01" "00000000008" "1234567" "0"));
}

TEST(BancoBTGPactual, Tabelas)
{
    auto b = BoletoBTG();
    TDOZuBanco &l = b->Banco();
    EXPECT_EQ(l.CodOcorrenciaToTipo(0), toTipoOcorrenciaNenhum);
    EXPECT_EQ(l.CodOcorrenciaToTipo(10), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.CodOcorrenciaToTipo(66), toRetornoOutrasOcorrencias);
    // The two directions are not inverse: code 62 reads as this type, but the type is written back
    // as 63. Passing a code through its type and back can therefore change it.
    EXPECT_EQ(l.CodOcorrenciaToTipo(62), toRetornoTituloSustadoJudicialmente);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoTituloSustadoJudicialmente), QStringLiteral("63"));
    // A type without a code gives an empty string here, neither an exception nor a default code.
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoCustasProtesto), QString());
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoLiquidado), QStringLiteral("06 \u2013 Liquidação"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoDadosAlterados), QString()) << "42 has no text";
    // The text depends on the occurrence type as well as on the code: 20 is a tariff under
    // toRetornoDebitoTarifas and empty under toRetornoLiquidado. Codes 90 and 2 fall back to
    // "Outros motivos" with the code in two digits, whereas 21 under the tariffs stays empty.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoRegistroRecusado, 8, "08-Nosso Número Inválido"},
        {toRetornoInstrucaoRejeitada, 99, "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
        {toRetornoRegistroRecusado, 90, "90-Outros motivos"},
        {toRetornoRegistroConfirmado, 2, "02-Outros motivos"},
        {toRetornoLiquidadoSemRegistro, 37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
        {toRetornoLiquidado, 20, ""},
        {toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
        {toRetornoDebitoTarifas, 21, ""},
        {toRetornoTituloEmSer, 1, ""},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo).toStdString(), m.Texto) << m.Codigo;
}

TEST(BancoBTGPactual240, Remessa)
{
    auto b = BoletoBTG();
    Titulo(*b, QStringLiteral("1"), QStringLiteral("01"));
    Titulo(*b, QStringLiteral("2"), QStringLiteral("01"));
    QStringList l = Remessa(*b, 240);
    // Eight lines are the file header, the lot header, P and Q for each of the two titles, the lot
    // trailer and the file trailer. These titles set no message and no fine, so no R is written.
    // The assertion stops the test before a missing line is indexed.
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(Trecho(l[2], 9, 14), QStringLiteral("00001P"));
    EXPECT_EQ(Trecho(l[3], 9, 14), QStringLiteral("00002Q"));
    EXPECT_EQ(Trecho(l[4], 9, 14), QStringLiteral("00003P"));
    EXPECT_EQ(Trecho(l[5], 9, 14), QStringLiteral("00004Q"));
    // The lot counts its own header and trailer with the four segments, hence 6. The total is 2 x
    // 150.75 = 301.50, written in cents.
    EXPECT_EQ(Trecho(l[6], 1, 46), QStringLiteral("20800015") + QString(9, u' ') + QStringLiteral("000006" "000000") +
                                       QStringLiteral("30150").rightJustified(17, u'0'));
    EXPECT_EQ(Trecho(l[7], 1, 35), QStringLiteral("20899999") + QString(9, u' ') + QStringLiteral("000001" "000008" "000000"));
    EXPECT_EQ(Remessa(*b, 240), l) << "the next file starts again at 1 and total 0";

    auto m = BoletoBTG();
    // This title fills the optional fields so that it needs all four segments, P, Q, R and S.
    // Number 8 also has the non-numeric check digit.
    TDOZuTitulo &t = Titulo(*m, QStringLiteral("8"), QStringLiteral("01"));
    t.SetEspecieDoc(QStringLiteral("dm"));
    t.SetAceite(atSim);
    t.SetValorMoraJuros(1.5);
    t.SetDataMoraJuros(EncodeDate(2026, 1, 11));
    t.SetValorDesconto(Currency(5));
    // The days are counted from the due date, 10 January: protest on the 20th gives "10" at
    // position 222, and the limit of 9 February gives "030" at 225.
    t.SetDataProtesto(EncodeDate(2026, 1, 20));
    t.SetDataLimitePagto(EncodeDate(2026, 2, 9));
    t.SetPercentualMulta(2);
    t.SetDataMulta(EncodeDate(2026, 1, 11));
    t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("12345678909"));
    t.Sacado().SacadoAvalista().SetPessoa(pFisica);
    t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Jose Avalista"));
    QStringList lLinhas;
    // Eight lines meet seven places, two in R and five in S, and the first line is one character
    // longer than the 40 columns of a place.
    for (int i = 1; i <= 8; ++i)
        lLinhas << (i == 1 ? QString(41, u'a') : QStringLiteral("linha %1").arg(i));
    t.Mensagem().SetText(lLinhas.join(QStringLiteral("\r\n")));
    TDOZuTitulo &t2 = Titulo(*m, QStringLiteral("2"), QStringLiteral("01"));
    t2.SetEspecieDoc(QStringLiteral("XYZ"));
    t2.Mensagem().SetText(QStringLiteral("so uma"));
    t2.SetValorDesconto(Currency(1));
    t2.SetDataDesconto(EncodeDate(2026, 1, 5));
    t2.SetTipoDesconto(tdPercentualAteDataInformada);
    // Asking for a write-off changes the movement code at 16-17 from 01 to 02 and leaves the days
    // at 225-227 at zero, although a payment limit is set on the next line.
    t2.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
    t2.SetDataLimitePagto(EncodeDate(2026, 2, 9));
    const QStringList r = Remessa(*m, 240);
    // Two headers, P Q R S, P Q R and two trailers make 11. The first title is therefore r[2] to
    // r[5] and the second r[6] to r[8]; one segment more or less shifts each index after it.
    ASSERT_EQ(r.size(), 11);
    EXPECT_EQ(r[0], QStringLiteral("20800000") + QString(9, u' ') + QStringLiteral("2" "11222333000181") +
                        QStringLiteral("CONV01").leftJustified(20) + QStringLiteral("00050" " " "000001234567" "8" " ") +
                        QStringLiteral("Empresa Teste Ltda").leftJustified(30) + QStringLiteral("BANCO BTG PACTUAL S.A.").leftJustified(30) +
                        QString(10, u' ') + QStringLiteral("1" "25122025" "102030" "000003" "103" "01600") + QString(69, u' '));
    // The lot header gives the CNPJ 15 digits where the file header gives it 14, so the fields
    // after it sit one column further right: the agency starts at 54 instead of 53.
    EXPECT_EQ(r[1], QStringLiteral("20800011R01  060 2" "011222333000181") + QStringLiteral("CONV01").leftJustified(20) +
                        QStringLiteral("00050" " " "000001234567" "8" " ") + QStringLiteral("Empresa Teste Ltda").leftJustified(30) +
                        QString(80, u' ') + QStringLiteral("00000000" "25122025" "00000000") + QString(33, u' '));
    const QString &p = r[2];
    // Position 38 takes the 11-digit number without its "P", left-aligned in 20 columns.
    EXPECT_EQ(Trecho(p, 1, 62), QStringLiteral("2080001300001P 01" "00050" " " "000001234567" "8" " ") +
                                    QStringLiteral("00000000008").leftJustified(20) + QStringLiteral("12122"));
    EXPECT_EQ(Trecho(p, 63, 141), QStringLiteral("D8").leftJustified(15) + QStringLiteral("10012026" "000000000015075" "00000" " " "02" "A" "20122025") +
                                      QStringLiteral("1" "11012026" "000000000000150"));
    EXPECT_EQ(Trecho(p, 142, 240), QStringLiteral("3" "00000000" "000000000000500") + QString(30, u'0') +
                                       QStringLiteral("SEU-8").leftJustified(25) + QStringLiteral("1" "10" "2" "030" "09") +
                                       QString(10, u'0') + u' ')
        << "an amount without a date: code 3; write-off days to the payment limit";
    const QString &q = r[3];
    EXPECT_EQ(Trecho(q, 1, 153), QStringLiteral("2080001300002Q 01" "1" "000012345678909") + QStringLiteral("Maria da Silva").leftJustified(40) +
                                     QStringLiteral("Rua A, 10").leftJustified(40) + QStringLiteral("Centro").leftJustified(15) +
                                     QStringLiteral("01310100") + QStringLiteral("Sao Paulo").leftJustified(15) + QStringLiteral("SP"));
    // The guarantor's number is filled with zeros on the right (12345678909, then 0000), while the
    // payer's number at 19-33 is filled on the left. One shared padding routine for the two would
    // break one of them.
    EXPECT_EQ(Trecho(q, 154, 240), QStringLiteral("1" "123456789090000") + QStringLiteral("Jose Avalista").leftJustified(40) +
                                       QString(23, u'0') + QString(8, u' '));
    const QString &rr = r[4];
    // The fine of 2 percent goes with two implied decimals, as 200, under code 2.
    EXPECT_EQ(Trecho(rr, 1, 99), QStringLiteral("2080001300003R 01") + QString(48, u'0') + QStringLiteral("2" "11012026") +
                                     QStringLiteral("200").rightJustified(15, u'0') + QString(10, u' '));
    EXPECT_EQ(Trecho(rr, 100, 179), QString(40, u'a') + QStringLiteral("linha 2").leftJustified(40)) << "cut to 40";
    EXPECT_EQ(Trecho(rr, 180, 240), QString(20, u' ') + QString(16, u'0') + u' ' + QString(12, u'0') + QStringLiteral("  0") +
                                        QString(9, u' '));
    const QString &s = r[5];
    EXPECT_EQ(Trecho(s, 1, 18), QStringLiteral("2080001300004S 012"));
    EXPECT_EQ(Trecho(s, 19, 240), QStringLiteral("linha 3").leftJustified(40) + QStringLiteral("linha 4").leftJustified(40) +
                                      QStringLiteral("linha 5").leftJustified(40) + QStringLiteral("linha 6").leftJustified(40) +
                                      QStringLiteral("linha 7").leftJustified(40) + QString(22, u' '))
        << "the eighth line is dropped";
    const QString &p2 = r[6];
    EXPECT_EQ(Trecho(p2, 9, 17), QStringLiteral("00005P 02"));
    EXPECT_EQ(Trecho(p2, 107, 108), QStringLiteral("99"));
    EXPECT_EQ(Trecho(p2, 142, 150), QStringLiteral("2" "05012026"));
    EXPECT_EQ(Trecho(p2, 221, 227), QStringLiteral("300" "2" "000")) << "days to the limit only when registering";
    EXPECT_EQ(Trecho(r[7], 154, 169), QStringLiteral("0") + QString(15, u'0'));
    EXPECT_EQ(Trecho(r[8], 9, 14), QStringLiteral("00007R")) << "one message line: R, no S";
    // This title has no fine, so its code, date and amount are zeros; the R exists for the message
    // alone.
    EXPECT_EQ(Trecho(r[8], 66, 89), QStringLiteral("0") + QString(23, u'0'));
    EXPECT_EQ(Trecho(r[8], 100, 179), QStringLiteral("so uma").leftJustified(80));
    // Seven segments plus the lot header and trailer give 9. The title being written off still
    // adds its 150.75, so the total is again 301.50.
    EXPECT_EQ(Trecho(r[9], 18, 46), QStringLiteral("000009" "000000") + QStringLiteral("30150").rightJustified(17, u'0'));
    EXPECT_EQ(Trecho(r[10], 18, 29), QStringLiteral("000001" "000011"));
    // The whole output goes against the named reference, which also covers the columns that the
    // slices above skip.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("208-btg-pactual-cnab240.rem"), Bytes(*m));

    // The layout is consulted when the file is generated: the same boleto that has just written a
    // 240 file is refused once its layout changes.
    m->SetLayoutRemessa(c400);
    EXPECT_EQ(Mensagem([&] { Bytes(*m); }), QStringLiteral("Não permitido para o layout CNAB400 deste banco."));
}

// Wraps the given details in the headers and trailers of a return file. Por writes text from a
// 1-based position over a blank line; the 2 at 143 marks a return where the remittance has 1, and
// 000042 at 158 is the file number read later. The trailers carry no counts.
QStringList Retorno240(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(240).Por(1, "20800000").Por(18, "2").Por(19, "11222333000181").Por(33, "CONV01").Por(53, "00050")
             .Por(59, "000001234567").Por(71, "8").Por(73, "EMPRESA TESTE LTDA").Por(143, "2").Por(144, "26122025")
             .Por(158, "000042").Texto()
      << TLinha(240).Por(1, "20800011T01").Texto() << ADetalhes << TLinha(240).Por(1, "20800015").Texto()
      << TLinha(240).Por(1, "20899999").Texto();
    return l;
}

// Writes the fixed prefix first and then lays the five-digit sequence over its zeros at 9-13, so
// the order of these Por calls matters. AMotivos holds two-digit reasons side by side: "0848" is
// 08 and 48.
QString SegmentoT(int ASequencia, const char *AOcorrencia, const char *ANumero, const char *AMotivos = "")
{
    return TLinha(240).Por(1, "2080001300000T ").Por(9, QStringLiteral("%1").arg(ASequencia, 5, 10, QLatin1Char('0')))
        .Por(16, AOcorrencia).Por(38, ANumero).Por(58, "01").Por(60, "DOC-1").Por(74, "10012026").Por(82, "000000000015075")
        .Por(106, "SEU-1").Por(214, AMotivos);
}

// The occurrence stays 06 whatever the preceding T says. The first pair in the reading test has 03
// in its T and still ends as a refused registration, so the U does not override it.
QString SegmentoU(int ASequencia, const char *AData138, const char *AData158)
{
    return TLinha(240).Por(1, "2080001300000U ").Por(9, QStringLiteral("%1").arg(ASequencia, 5, 10, QLatin1Char('0')))
        .Por(16, "06").Por(78, "000000000015185").Por(138, AData138).Por(158, AData158);
}

TEST(BancoBTGPactual240, Retorno)
{
    // Three T and U pairs differ in the date at 158: blank, filled, and starting with "00". The
    // first and the last must fall back to the date at 138.
    auto b = BoletoBTG();
    LerRetorno(*b, Retorno240({SegmentoT(1, "03", "00000000008", "0848"), SegmentoU(2, "15012026", "        "),
                               SegmentoT(3, "06", "00000000009"), SegmentoU(4, "15012026", "16012026"),
                               SegmentoT(5, "06", "00000000010"), SegmentoU(6, "15012026", "00012026")}));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    ASSERT_EQ(b->ListadeBoletos().Count(), 3);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000008")) << "from position 38";
    EXPECT_EQ(t.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 2);
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("08-Nosso Número Inválido"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(1), QStringLiteral("48-CEP Inválido"));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 15)) << "158-165 blank: 138-145";
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->DataOcorrencia(), EncodeDate(2026, 1, 16));
    EXPECT_EQ(b->ListadeBoletos().GetObject(2)->DataOcorrencia(), EncodeDate(2026, 1, 15)) << "\"00\" at 158: 138-145";
    // The amount received comes from the U, 151.85, and not from the 150.75 face value in the T.
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->ValorRecebido(), Currency(15185) / 100);

    // The 400 reader is called directly on the bank class, so the refusal is its own and does not
    // depend on the layout set in the boleto.
    TStringList l400;
    l400.Add(QString(400, u' '));
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(l400); }), QStringLiteral("Não permitido para o layout CNAB400 deste banco."));
}

TEST(BancoBTGPactual240, IdaEVolta)
{
    auto b = BoletoBTG();
    // The three titles differ in each compared field, so a mix-up shows: numbers 5, 42 and 79, due
    // dates 0, 11 and 22 days later, amounts 12.34, 999.99 and 1987.64.
    for (int i = 0; i < 3; ++i) {
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("01"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    QStringList lDetalhes;
    int lSequencia = 0;
    for (const QString &r : Remessa(*b, 240))
        if (Trecho(r, 14, 14) == u"P") {
            // Carries the written columns of the P into a T: number 38-48 to 38, due date 78-85 to
            // 74, amount 86-100 to 82. The T takes the odd sequence number and its U the next even
            // one.
            lDetalhes << BancoComponenteTeste::Levar(r, SegmentoT(++lSequencia, "06", ""), {{38, 48, 38}, {78, 85, 74}, {86, 100, 82}})
                      << SegmentoU(++lSequencia, "15012026", "16012026");
        }
    // A separate boleto does the reading, so the compared values can come only from the file.
    auto lLeitor = BoletoBTG();
    LerRetorno(*lLeitor, Retorno240(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i)
        BancoComponenteTeste::ConferirIdaEVolta(*b->ListadeBoletos().GetObject(i), *lLeitor->ListadeBoletos().GetObject(i));
}

}  // namespace
