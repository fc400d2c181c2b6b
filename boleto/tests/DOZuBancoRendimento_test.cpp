// Rendimento: the digit with "P", the barcode, the CNAB 400 remittance (seven-digit detail
// sequence, message record of lines 2 to 5), the return with its eight-character reasons, and
// the way back.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoRendimento.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the entries with a bar so that one comparison checks their count, order and text. An empty
// list gives an empty string, and so does a list with a single empty entry, so an expected ""
// cannot tell the two apart.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// The assignor's code 98765 must agree with the 00000000098765 that Retorno400 writes at 27, or
// the reader refuses the file, as the Retorno test shows with code 1.
std::unique_ptr<TDOZuBoleto> BoletoRendimento()
{
    auto b = Boleto(cobBancoRendimento, c400);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("1234567"));
    c.SetContaDigito(QStringLiteral("8"));
    c.SetCodigoCedente(QStringLiteral("98765"));
    c.SetTipoInscricao(pFisica);
    c.SetCNPJCPF(QStringLiteral("123.456.789-09"));
    return b;
}

// Weights 2 to 7 from the right, the portfolio's 1 twelfth (weight 7): 01 ...01 sums 9, r 9, 2;
// ...08 sums 23, r 1, "P"; ...02 sums 11, r 0.
TEST(BancoRendimento, DigitoCodigoDeBarrasECampos)
{
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"1", "2"}, {"8", "P"}, {"2", "0"}};
    // The digit is 11 minus the remainder, with two exceptions: remainder 1 would give 10 and
    // becomes P, remainder 0 would give 11 and becomes 0.
    for (const TCaso &k : kCasos) {
        auto b = BoletoRendimento();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("01"));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
    auto b = BoletoRendimento();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("8"), QStringLiteral("01"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("01/00000000008-P"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/1234567-8"));
    // The free field starts at index 19, after bank 3, currency 1, check digit 1, due factor 4 and
    // value 10. It holds agency 4, portfolio 2, number 11, account 7 and a closing zero, 25 in
    // all. The number goes in without its digit, so the P never reaches the numeric barcode.
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("6339"));
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("1234" "01" "00000000008" "1234567" "0"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do RENDIMENTO"));
}

TEST(BancoRendimento, Tabelas)
{
    auto b = BoletoRendimento();
    TDOZuBanco &l = b->Banco();
    EXPECT_EQ(l.CodOcorrenciaToTipo(16), toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(l.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), QString());
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto), QStringLiteral("40-Tarifa de Entrada (debitada na Liquidação) "));
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoCustasProtesto), QStringLiteral("02"));
    // Reading and writing a remittance code follow separate rules, so neither can be derived from
    // the other. Code 20 reads here as toRemessaRegistrar, while the Remessa test sees 20 written
    // for toRemessaAlterarValorTitulo.
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(47), toRemessaAlterarValorTitulo);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(20), toRemessaRegistrar);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(10), toRemessaNaoProtestar);
    // A motive has a meaning only together with its occurrence, so both are passed. Motive 6 under
    // toRetornoLiquidadoEmCartorio falls to the generic text with three digits, while 3 under
    // toRetornoLiquidado gives an empty string.
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoBaixadoFrancoPagamento, 38),
              QStringLiteral("Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoLiquidadoEmCartorio, 6), QStringLiteral("006 - Outros Motivos"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 3), QString());
}

TEST(BancoRendimento400, Remessa)
{
    auto b = BoletoRendimento();
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("8"), QStringLiteral("01"));
    a.Sacado().SetPessoa(pJuridica);
    a.Sacado().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    a.SetValorDocumento(Currency(200));
    // With a fixed fine the 10 is money and not a rate, so the rate depends on the title's value:
    // 10 / 200 * 100 = 5, written at 91 to 103 with four decimals as 0000000050000.
    a.SetMultaValorFixo(true);
    a.SetPercentualMulta(10);
    a.SetDataProtesto(EncodeDate(2026, 1, 20));
    a.SetEspecieDoc(QStringLiteral("DM"));
    // Three lines call for a record 2, while the single line of t2 does not. That makes five
    // records: header, detail, message, detail, trailer.
    a.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntres"));
    a.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista"));
    a.OcorrenciaOriginal().SetTipo(toRemessaNaoProtestar);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("9"), QStringLiteral("01"));
    t2.SetEspecieDoc(QStringLiteral("XYZ"));
    t2.Mensagem().SetText(QStringLiteral("so uma"));
    t2.SetCaracTitulo(tcVinculada);
    t2.OcorrenciaOriginal().SetTipo(toRemessaAlterarValorTitulo);
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0], QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("00000000098765") + QString(6, u' ') +
                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("633RENDIMENTO     251225") +
                        QString(294, u' ') + QStringLiteral("000001"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 126), QStringLiteral("102" "00012345678909" "00000000098765") + QString(31, u' ') + QString(11, u'0') +
                                     QString(16, u' ') + QStringLiteral("2" "0000000050000" "01" "  " "1" "01") +
                                     QStringLiteral("D8").leftJustified(9) + QStringLiteral(" " "100126"))
        << "the payer's kind at 2-3; a fixed 10.00 on 200.00 is 5 per cent; not protesting is written 01";
    EXPECT_EQ(Trecho(d, 127, 218), QStringLiteral("0000000020000" "633" "00000" "01" "N" "201225" "0000") + QString(13, u'0') +
                                       QStringLiteral("000000") + QString(39, u'0'));
    EXPECT_EQ(Trecho(d, 219, 400), QStringLiteral("02" "11444777000161") + QStringLiteral("MARIA DA SILVA").leftJustified(40) +
                                       QStringLiteral("RUA A 10 ").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) +
                                       QStringLiteral("01310-10") + QStringLiteral("SAO PAULO").leftJustified(15) + QStringLiteral("SP") +
                                       QStringLiteral("AVALISTA").leftJustified(30) + QString(10, u' ') + QStringLiteral("10" "0000002"));
    EXPECT_EQ(l[2], QStringLiteral("20") + QStringLiteral("DOIS").leftJustified(80) + QStringLiteral("TRES").leftJustified(80) +
                        QString(160 + 72, u' ') + QStringLiteral("000003"));
    const QString &d2 = l[3];
    EXPECT_EQ(Trecho(d2, 108, 110), QStringLiteral("2" "20"));
    EXPECT_EQ(Trecho(d2, 148, 149), QStringLiteral("XY")) << "an unknown kind as written, cut to its field";
    EXPECT_EQ(Trecho(d2, 394, 400), QStringLiteral("0000004")) << "one message line: no record 2";
    EXPECT_EQ(l[4], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000005"));
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("633-rendimento-cnab400.rem"), Bytes(*b));
}

// The reader takes the file date from 95 and the file number from 109, where 00042 becomes 42. The
// company name at 47 is not the boleto's, and the file is still accepted.
QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "633")
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "00000000098765").Por(47, "OUTRA EMPRESA").Por(77, ABanco)
             .Por(95, "261225").Por(109, "00042").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// Amounts are in cents and differ from one another, so a value read from the wrong column shows:
// 150.75 at 153, 2.50 at 176, 151.85 at 254 and 1.10 at 267, which is the received amount less the
// title's value. The default motive of eight zeros stands for no motive.
QString Detalhe400(const char *AOcorrencia, const char *AMotivo = "00000000")
{
    return TLinha(400).Por(1, "101" "00012345678909").Por(38, "SEU-1").Por(63, "000000008").Por(108, "1").Por(109, AOcorrencia)
        .Por(111, "121225").Por(117, "  DOC-1").Por(147, "100126").Por(153, "0000000015075").Por(176, "0000000000250")
        .Por(254, "0000000015185").Por(267, "0000000000110").Por(296, "150126").Por(378, AMotivo).Por(386, "160126");
}

TEST(BancoRendimento400, Retorno)
{
    struct TCaso {
        const char *Ocorrencia, *Motivo, *Codigos, *Textos;
    } const kCasos[] = {
        {"03", "00000003", "00000003", "03-CEP inválido \u2013 Não temos cobrador \u2013 Cobrador não Localizado"},
        {"03", "00000077", "00000077", "077 - Outros Motivos"},
        {"03", "00000000", "", ""},
    };
    // The eight characters at 378 are read as one code, not as several short ones: 00000077 gives
    // a single entry, and zeros add nothing to either list.
    for (const TCaso &k : kCasos) {
        auto b = BoletoRendimento();
        LerRetorno(*b, Retorno400({Detalhe400(k.Ocorrencia, k.Motivo)}));
        ASSERT_EQ(b->ListadeBoletos().Count(), 1);
        const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
        EXPECT_EQ(Lista(t.MotivoRejeicaoComando()).toStdString(), k.Codigos) << k.Motivo;
        EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()).toStdString(), k.Textos) << k.Motivo;
    }
    auto b = BoletoRendimento();
    LerRetorno(*b, Retorno400({Detalhe400("06")}));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pFisica);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000008")) << "nine characters filled to eleven";
    EXPECT_EQ(t.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(t.NumeroDocumento(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 16)) << "told by 296-301, read at 386-391";
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);

    TStringList lLinhas;
    for (const QString &s : Retorno400({}, "341"))
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }),
              QStringLiteral("retorno.ret não é um arquivo de retorno do RENDIMENTO"));
    // The code is compared before a title is added, so a refused file leaves the list empty. With
    // LeCedenteRetorno the file's code replaces the assignor's instead, leading zeros kept, and
    // the agency 1234 gives way to 0000.
    auto lOutro = BoletoRendimento();
    lOutro->Cedente().SetCodigoCedente(QStringLiteral("1"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lOutro, Retorno400({Detalhe400("06")})); }), QStringLiteral("Código da Empresa do arquivo inválido."));
    EXPECT_EQ(lOutro->ListadeBoletos().Count(), 0);
    lOutro->SetLeCedenteRetorno(true);
    LerRetorno(*lOutro, Retorno400({Detalhe400("06")}));
    EXPECT_EQ(lOutro->Cedente().CodigoCedente(), QStringLiteral("00000000098765"));
    EXPECT_EQ(lOutro->Cedente().Agencia(), QStringLiteral("0000"));
}

TEST(BancoRendimento400, IdaEVolta)
{
    auto b = BoletoRendimento();
    // The titles get numbers 5, 42 and 79, values 12.34, 999.99 and 1987.64, and due dates 0, 11
    // and 22 days on, so titles read in the wrong order fail.
    for (int i = 0; i < 3; ++i) {
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("01"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    QStringList lDetalhes;
    // Each triple gives the first and last column in the remittance and the first column in the
    // return: document to 117, due date to 147, value to 153. The rest stays as Detalhe400 wrote
    // it. The remittance has zeros at 63 to 73, so the bank number cannot make the trip; titles
    // are paired by position and the number is not compared.
    for (const QString &r : Remessa(*b, 400))
        if (r.startsWith(u'1'))
            lDetalhes << BancoComponenteTeste::Levar(r, Detalhe400("06"), {{111, 119, 117}, {121, 126, 147}, {127, 139, 153}});
    auto lLeitor = BoletoRendimento();
    LerRetorno(*lLeitor, Retorno400(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        EXPECT_EQ(lVolta.Vencimento(), lIda.Vencimento());
        EXPECT_EQ(lVolta.ValorDocumento(), lIda.ValorDocumento());
        EXPECT_EQ(lVolta.NumeroDocumento(), lIda.NumeroDocumento());
    }
}

}  // namespace
