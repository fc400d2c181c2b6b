// Uniprime and Cresol SC/RS, Bradesco-number banks: the digit with "P", the barcode, the
// occurrence lists of each layout, the motives, the CNAB 400 both ways and Uniprime's CNAB 240
// return.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoCresolSCRS.h"
#include "boleto/bancos/DOZuBancoUniprime.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the items with a bar so that one string comparison checks their number, order and text
// together. Blank items stay visible between the bars, but an empty list and a list with one empty
// item both give an empty string.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Beneficiary data on top of the shared Boleto fixture. The code 4455 has to match what Retorno400
// writes at position 27, or the reader refuses the file; the four-digit agency shows the
// difference between the barcode's 1234 and the remittance's 01234.
std::unique_ptr<TDOZuBoleto> BoletoUniprime(TDOZuLayoutRemessa ALayout = c400)
{
    auto b = Boleto(cobUniprime, ALayout);
    b->Cedente().SetAgencia(QStringLiteral("1234"));
    b->Cedente().SetConta(QStringLiteral("1234567"));
    b->Cedente().SetContaDigito(QStringLiteral("8"));
    b->Cedente().SetCodigoCedente(QStringLiteral("4455"));
    return b;
}

// Cresol's counterpart, fixed to CNAB 400. The agreement 12345 takes the place that the
// beneficiary code has for Uniprime: it fills position 27 of the remittance header and is compared
// with the return. The agency has five digits, so the tests can see where it is shortened to four.
std::unique_ptr<TDOZuBoleto> BoletoCresol()
{
    auto b = Boleto(cobBancoCresolSCRS, c400);
    b->Cedente().SetAgencia(QStringLiteral("00123"));
    b->Cedente().SetAgenciaDigito(QStringLiteral("4"));
    b->Cedente().SetConta(QStringLiteral("0012345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    b->Cedente().SetConvenio(QStringLiteral("12345"));
    return b;
}

// Worked out by hand, weights 2 to 7 from the right over portfolio and number (the portfolio's
// 9 is twelfth, weight 7): 09 00000012345 sums 10 + 12 + 12 + 10 + 6 + 63 = 113, r 3, digit 8;
// 09 00000000002 sums 4 + 63 = 67, r 1, "P"; 09 00000000007 sums 14 + 63 = 77, r 0, "0".
TEST(BancoUniprime, DigitoECodigoDeBarras)
{
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {
        {"12345", "8"},
        {"2", "P"},
        {"7", "0"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Numero);
        // Both banks must give the same digit for the same portfolio and number, so a change to
        // the rule in one of them shows here. A fresh boleto is built for each pair and holds a
        // single title.
        for (const TDOZuTipoCobranca lTipo : {cobUniprime, cobBancoCresolSCRS}) {
            auto b = lTipo == cobUniprime ? BoletoUniprime() : BoletoCresol();
            TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("09"));
            EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito);
            // The number is read back from the title because it has been padded to eleven digits
            // by then: "2" prints as 00000000002.
            EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/") + t.NossoNumero() + u'-' + QLatin1String(k.Digito));
        }
    }
    auto b = BoletoUniprime();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    EXPECT_TRUE(lBarras.startsWith(QStringLiteral("0999")));
    // Index 4, the barcode's own check digit, is skipped. What follows is the due factor, the
    // amount in cents on ten digits, then agency, portfolio, number, account and a closing 0. The
    // factor restarted at 1000 on 22/02/2025; 10/01/2026 is 322 days later, hence 1322, and 150.75
    // gives 0000015075.
    EXPECT_EQ(lBarras.mid(5), QStringLiteral("1322" "0000015075" "1234" "09" "00000000002" "1234567" "0"));
    // Uniprime keeps the digits of the agency and pads them, so 12-3 becomes 0123 in the barcode.
    // The printed field below shows the same agency as it was typed, dash included.
    b->Cedente().SetAgencia(QStringLiteral("12-3"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19, 4), QStringLiteral("0123"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("12-3-5/1234567-8"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do Uniprime"));

    auto c = BoletoCresol();
    TDOZuTitulo &tc = Titulo(*c, QStringLiteral("2"), QStringLiteral("09"));
    // The printed agency is cut from 00123 to four digits, while the account keeps its leading
    // zeros.
    EXPECT_EQ(c->Banco().MontarCampoCodigoCedente(tc), QStringLiteral("0123-4/0012345-6"));
    // Cresol treats the agency as a number, unlike Uniprime: 01234 loses its leading zero, 123
    // gains one, 12-3 is no number and gives 0000, and 12345 keeps its first four digits. The same
    // title serves the four cases, because the barcode is built again from the current agency on
    // every call.
    struct TAgencia {
        const char *Agencia, *NoCodigo;
    } const kAgencias[] = {{"01234", "1234"}, {"123", "0123"}, {"12-3", "0000"}, {"12345", "1234"}};
    for (const TAgencia &a : kAgencias) {
        c->Cedente().SetAgencia(QString::fromLatin1(a.Agencia));
        const QString lCodigo = c->Banco().MontarCodigoBarras(tc);
        EXPECT_TRUE(lCodigo.startsWith(QStringLiteral("2379")));
        // The bank's free field starts at index 19, after bank, currency, check digit, due factor
        // and amount (3 + 1 + 1 + 4 + 10), and opens with the agency.
        EXPECT_EQ(lCodigo.mid(19, 4).toStdString(), a.NoCodigo) << a.Agencia;
    }
}

TEST(BancoUniprime, TabelasDeOcorrencia)
{
    auto b = BoletoUniprime();
    // A reference to the bank inside the boleto, so the layout change further down also changes
    // what these calls answer. The checks before that change belong to CNAB 400 and those after it
    // to CNAB 240, which makes their order part of the test.
    TDOZuBanco &l = b->Banco();
    EXPECT_EQ(l.CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(l.CodOcorrenciaToTipo(10), toRetornoBaixadoInstAgencia);
    EXPECT_EQ(l.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // A remittance type has no place among the return codes, and the answer falls back to 02, as
    // does its description on the next line.
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRemessaRegistrar), QStringLiteral("02"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRemessaRegistrar), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("20"));
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    // Code 10 has no remittance entry of its own and falls back to registration, the type that
    // code 1 stands for. Code 22 below is a listed one.
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(10), toRemessaRegistrar);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(22), toRemessaTransfCessaoCreditoIDProd10);
    b->SetLayoutRemessa(c240);
    // The same number means different things in the two layouts: 15 was a settlement at the notary
    // in CNAB 400 and is free of payment here, and 10, an agency write-off before, is now
    // unlisted.
    EXPECT_EQ(l.CodOcorrenciaToTipo(15), toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(l.CodOcorrenciaToTipo(10), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(l.CodOcorrenciaToTipo(48), toRemessaTransferenciaCarteira);
    // Code and type are not inverse in CNAB 240: code 20 reads as this type, yet the type is
    // written as 46. In CNAB 400 the type gives 20, so a conversion there and back must not be
    // assumed to return the same code.
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("46"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoBaixadoFrancoPagamento), QStringLiteral("15-Franco de Pagamento"));

    // A motive is looked up under its occurrence type, so 116 has a text for the payer's
    // occurrences and none for a confirmed entry. The fallback uses two digits: 2 becomes 02, and
    // 116 is cut to 11. Even 0 depends on the type, accepted for a confirmed entry and unlisted
    // for a rejected write-off. The dash or equals sign in a listed text belongs to that text.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {toRetornoRegistroConfirmado, 116, "11 - Outros Motivos"},
        {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
        {toRetornoRegistroConfirmado, 2, "02 - Outros Motivos"},
        {toRetornoBaixaRejeitada, 0, "00 - Outros Motivos"},
        {toRetornoTituloEmSer, 5, "05 - Outros Motivos"},
        {toRetornoLiquidado, 7, "07 - Outros Motivos"},
        {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo).toStdString(), m.Texto) << m.Codigo;
}

TEST(BancoUniprime400, Remessa)
{
    auto b = BoletoUniprime();
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("1"), QStringLiteral("09"));
    // Three message lines exercise the split: the first goes into record 1 and the other two into
    // a record 2 behind it. With the single-line second title this makes five lines: header, 1, 2,
    // 1 and trailer.
    a.Mensagem().SetText(QStringLiteral("linha um\r\nlinha dois\r\nlinha tres"));
    a.SetPercentualMulta(2.5);
    a.SetDiasDeProtesto(10);
    a.SetInstrucao1(QStringLiteral("7"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    t2.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias);
    t2.SetEspecieDoc(QStringLiteral("dm"));
    // Seventy characters exceed the sixty columns that record 1 has for the message, so the cut
    // becomes visible.
    t2.Mensagem().SetText(QString(70, u'x'));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 5);
    // The company code is padded with zeros on the left to twenty digits, the names with blanks on
    // the right, and the bank is 099 under its own name, although the layout resembles Bradesco's.
    EXPECT_EQ(Trecho(l[0], 1, 117), QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("4455").rightJustified(20, u'0') +
                                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("099") +
                                        QStringLiteral("UNIPRIME").leftJustified(15) + QStringLiteral("251225") + QString(8, u' ') +
                                        QStringLiteral("MX" "0000003"));
    EXPECT_EQ(Trecho(l[0], 395, 400), QStringLiteral("000001"));
    const QString &d = l[1];
    // The fine of 2.5 % is a flag 2 followed by 0250, the rate with two implied decimals. The
    // digit after the number is worked out as for the barcode: 1 x 2 + 9 x 7 = 65, remainder 10,
    // and 11 - 10 = 1.
    EXPECT_EQ(Trecho(d, 1, 93), QStringLiteral("1") + QString(19, u' ') + QStringLiteral("0" "009" "01234" "1234567" "8") +
                                    QStringLiteral("SEU-1").leftJustified(25) + QStringLiteral("000" "2" "0250") +
                                    QStringLiteral("00000000001" "1") + QString(10, u'0') + QStringLiteral("2"));
    // The closing 0610 carries the ten protest days in its last two digits. The instruction 7 set
    // on the title does not show up, so the protest days take precedence over it.
    EXPECT_EQ(Trecho(d, 94, 160), QString(12, u' ') + QStringLiteral("2  " "01") + QStringLiteral("D1").leftJustified(10) +
                                      QStringLiteral("100126" "0000000015075" "00000000" "01" "N" "201225" "0610"));
    EXPECT_EQ(Trecho(d, 219, 334), QStringLiteral("01" "00012345678909") + QStringLiteral("MARIA DA SILVA").leftJustified(40) +
                                       QStringLiteral("RUA A 10 CENTRO SAO PAULO SP").leftJustified(40) + QString(12, u' ') +
                                       QStringLiteral("01310-10"));
    EXPECT_EQ(Trecho(d, 335, 400), QStringLiteral("LINHA UM").leftJustified(60) + QStringLiteral("000002"));
    const QString &m = l[2];
    // Each further message line has eighty columns here, against sixty in record 1, and texts are
    // upper-cased on the way out.
    EXPECT_EQ(Trecho(m, 1, 161), QStringLiteral("2") + QStringLiteral("LINHA DOIS").leftJustified(80) +
                                     QStringLiteral("LINHA TRES").leftJustified(80));
    // Record 2 repeats portfolio, agency, account, number and digit at its end, which ties it to
    // its title. It takes a sequence number of its own, so the numbering counts lines and not
    // titles.
    EXPECT_EQ(Trecho(m, 162, 400), QString(160 + 45, u' ') + QStringLiteral("009" "01234" "1234567" "8" "00000000001" "1" "000003"));
    const QString &d2 = l[3];
    EXPECT_EQ(Trecho(d2, 109, 110), QStringLiteral("31"));
    EXPECT_EQ(Trecho(d2, 148, 160), QStringLiteral("DM" "N" "201225" "9999")) << "dm is no kind: written, then upper-cased";
    // Without a fine the flag is 0 as well as the rate, so the five columns are zeros.
    EXPECT_EQ(Trecho(d2, 66, 70), QStringLiteral("00000"));
    EXPECT_EQ(Trecho(d2, 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Trecho(d2, 335, 400), QString(60, u'X') + QStringLiteral("000004")) << "one line: no record 2, cut to 60";
    EXPECT_EQ(l[4], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000005"));
    // The whole file is compared byte for byte after the field checks, which catches changes in
    // columns not named above. A change to the fixture or to these two titles also changes the
    // reference file.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("099-uniprime-cnab400.rem"), Bytes(*b));

    // With the bank issuing, a title numbered zero leaves the number to the bank. Its digit is
    // zeroed too: the usual rule would give 9 x 7 = 63, remainder 8, digit 3. A title that already
    // has a number, such as 5, keeps it.
    auto lBanco = BoletoUniprime();
    lBanco->Cedente().SetResponEmissao(tbBancoEmite);
    Titulo(*lBanco, QStringLiteral("0"), QStringLiteral("09"));
    Titulo(*lBanco, QStringLiteral("5"), QStringLiteral("09"));
    const QStringList lb = Remessa(*lBanco, 400);
    EXPECT_EQ(Trecho(lb[1], 71, 82), QString(12, u'0')) << "the bank numbers it";
    EXPECT_EQ(Trecho(lb[2], 71, 81), QStringLiteral("00000000005"));
    // Choosing the layout is accepted; the refusal comes when the file is generated, so the call
    // sits inside the lambda.
    lBanco->SetLayoutRemessa(c240);
    EXPECT_EQ(Mensagem([&] { Bytes(*lBanco); }), QStringLiteral("CNAB 240 não implementado para esse Banco!"));
}

// Puts a header and a trailer around the given details, with positions counted from 1. An empty
// list still gives a well-formed file of two lines. The bank number is a parameter so that a
// foreign file can be made, and the credit date at 380 belongs to the file, not to a title.
QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "099")
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "00000000000000004455").Por(47, "OUTRA COOPERATIVA").Por(77, ABanco)
             .Por(95, "261225").Por(109, "00042").Por(380, "291225").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// One return title with distinct amounts in cents, so a value read from the wrong columns does not
// pass unnoticed: 15075 plus 110 gives the 15185 at position 254. Due date and credit date are
// zeros on purpose, to check that they read as no date. The motives are five pairs of two
// characters, and the account parameter holds the account followed by its digit. Cresol's return
// test uses it too, with its own agency and account.
QString Detalhe400(const char *AOcorrencia, const char *AMotivos, const char *AAgencia = "01234", const char *AConta = "12345678")
{
    return TLinha(400).Por(1, "114").Por(4, "11222333000181").Por(25, AAgencia).Por(30, AConta).Por(22, "009")
        .Por(38, "SEU-1").Por(71, "00000000001").Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1")
        .Por(147, "000000").Por(153, "0000000015075").Por(176, "0000000000250").Por(189, "0000000000300")
        .Por(215, "0000000000440").Por(254, "0000000015185").Por(267, "0000000000110").Por(295, "A").Por(296, "000000")
        .Por(319, AMotivos);
}

TEST(BancoUniprime400, Retorno)
{
    // Of the five motive pairs the first is kept even when it is 00, and later zeros are dropped,
    // so 0012000000 gives 00 and 12. Occurrence 19 takes its motive from the single letter at
    // position 295 instead. For occurrence 03 a 00 reads as no motive, while for a settlement it
    // has a text of its own.
    struct TCaso {
        const char *Ocorrencia, *Motivos, *Codigos, *Textos;
    } const kCasos[] = {
        {"06", "0000000000", "00", "00-Titulo pago com dinheiro"},
        {"03", "0000000000", "00", "Sem Motivo"},
        {"03", "0012000000", "00|12", "Sem Motivo|12 - Outros Motivos"},
        {"19", "0000000000", "A", "A - Aceito"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Motivos);
        auto b = BoletoUniprime();
        QStringList lLinhas = Retorno400({Detalhe400(k.Ocorrencia, k.Motivos)});
        // The trailer is replaced by a second valid detail. The reader stops before the last line
        // whatever it holds, so one title must result and not two.
        lLinhas.last() = Detalhe400("06", "0000000000");
        LerRetorno(*b, lLinhas);
        ASSERT_EQ(b->ListadeBoletos().Count(), 1) << "the last line is never a title";
        const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
        EXPECT_EQ(Lista(t.MotivoRejeicaoComando()).toStdString(), k.Codigos);
        EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()).toStdString(), k.Textos);
    }
    auto b = BoletoUniprime();
    // The extra record 9 stands between the detail and the trailer, where the reader has to pass
    // over a line that is no title.
    LerRetorno(*b, Retorno400({Detalhe400("06", "0000000000"), TLinha(400).Por(1, "9").Texto()}));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    // The header's credit date fills the file's field, while the title's own credit date stays 0
    // below because its columns are zeros. Neither fills in for the other.
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 29));
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000001"));
    // The portfolio comes as three digits, 009, and is kept as two, the form that the digit and
    // the barcode use.
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.Vencimento(), 0);
    EXPECT_EQ(t.DataCredito(), 0);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    // Dividing a Currency by 100 keeps the cents exact: 15185 is 151.85, with no rounding from a
    // binary fraction.
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(300) / 100);
    EXPECT_EQ(t.ValorIOF(), Currency(440) / 100);

    // A file of bank 237 is stopped by a general check before Uniprime's reader looks at it. To
    // reach the bank's own check with its own message, the lines are handed straight to
    // LerRetorno400 below.
    auto lOutro = BoletoUniprime();
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lOutro, Retorno400({}, "237")); }),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    TStringList lLinhas;
    for (const QString &s : Retorno400({}, "237"))
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { lOutro->Banco().BancoClass().LerRetorno400(lLinhas); }),
              QStringLiteral("retorno.retnão é um arquivo de retorno do Uniprime"));
    // The bank now agrees and the company code does not: 9 against 4455. In the earlier reads 4455
    // matched the file's twenty digits, so leading zeros do not count in the comparison.
    lOutro->Cedente().SetCodigoCedente(QStringLiteral("9"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lOutro, Retorno400({Detalhe400("06", "0000000000")})); }),
              QStringLiteral("Código da Empresa do arquivo inválido"));
    // Uniprime reads motives as integers, so XX raises an error that names the field. Cresol
    // accepts letters in the same place.
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*b, Retorno400({Detalhe400("03", "00XX000000")})); }).contains(QStringLiteral("MotivoRejeicao")));
    // With this switch on, the beneficiary is taken from the file instead of being compared with
    // it, so the code 9 no longer blocks the read. The code then keeps the twenty digits as
    // written in the header.
    lOutro->SetLeCedenteRetorno(true);
    LerRetorno(*lOutro, Retorno400({Detalhe400("06", "0000000000")}));
    EXPECT_EQ(lOutro->Cedente().CodigoCedente(), QStringLiteral("00000000000000004455"));
    EXPECT_EQ(lOutro->Cedente().Nome(), QStringLiteral("OUTRA COOPERATIVA"));
    EXPECT_EQ(lOutro->Cedente().AgenciaDigito(), QStringLiteral("0"));
    // Titles from an earlier read are cleared first: this boleto held one, and a file without
    // details leaves none.
    LerRetorno(*b, Retorno400({}));
    EXPECT_EQ(b->ListadeBoletos().Count(), 0);
}

TEST(BancoUniprime240, Retorno)
{
    auto b = BoletoUniprime(c240);
    // Segment U, which carries the paid amounts and the dates for the title opened by the segment
    // T before it. The zeros after 12012026 are an absent credit date.
    const QString lU = TLinha(240).Por(1, "0990001300002U ").Por(18, "000000000000110").Por(78, "000000000015185")
                           .Por(108, "000000000000300").Por(138, "12012026" "00000000");
    QStringList l;
    l << TLinha(240).Por(1, "09900000").Por(18, "2").Por(19, "11222333000181").Por(33, "CONV77").Por(73, "OUTRA")
             .Por(143, "2").Por(144, "26122025").Por(158, "000042").Texto();
    // One U comes before the first T and one after it. The early one has no title to belong to and
    // must neither create one nor stop the read, so the count below is 1. The occurrence is taken
    // from positions 16 and 17 of the T.
    l << lU
      << TLinha(240).Por(1, "0990001300001T 06").Por(38, "00000000009").Por(58, "9").Por(59, "DOC-1").Por(74, "10012026")
             .Por(82, "000000000015075").Por(106, "SEU-1").Por(214, "0000000000").Texto()
      << lU << TLinha(240).Por(1, "09999999").Texto();
    LerRetorno(*b, l);
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    // Here the five motive pairs are all kept, zeros included, unlike the CNAB 400 reader, which
    // drops the zeros after the first pair.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("00|00|00|00|00"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000009"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 12));
    EXPECT_EQ(t.DataCredito(), 0);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(3));
    // The reader leaves the bank as it found it: eleven digits still fit.
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 11);
    EXPECT_NO_THROW(Titulo(*b, QStringLiteral("12345678901")));
    // In CNAB 240 the file is matched to the beneficiary by CNPJ, not by company code. Another
    // number is refused until the beneficiary is to be read from the file, when the agreement is
    // taken over as well.
    b->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, l); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    b->SetLeCedenteRetorno(true);
    LerRetorno(*b, l);
    EXPECT_EQ(b->Cedente().Convenio(), QStringLiteral("CONV77"));
}

// The remittance's titles come back from the return at the bank's positions.
TEST(BancoUniprime400, IdaEVolta)
{
    auto b = BoletoUniprime();
    // Varies number, due date and amount together so that mixed-up titles are noticed: the numbers
    // are 5, 42 and 79, the due dates lie 11 days apart, and the amounts are 12.34, 999.99 and
    // 1987.64.
    for (int i = 0; i < 3; ++i) {
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("09"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    QStringList lDetalhes;
    for (const QString &r : Remessa(*b, 400))
        if (r.startsWith(u'1'))
            lDetalhes << TLinha(400).Por(1, "1").Por(71, Trecho(r, 71, 81)).Por(109, "06").Por(117, Trecho(r, 111, 120))
                             .Por(147, Trecho(r, 121, 126)).Por(153, Trecho(r, 127, 139)).Por(319, "0000000000").Texto();
    // A second boleto does the reading, so the titles compared below can have come from the file
    // alone.
    auto lLeitor = BoletoUniprime();
    LerRetorno(*lLeitor, Retorno400(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        EXPECT_EQ(lVolta.NossoNumero(), lIda.NossoNumero());
        EXPECT_EQ(lVolta.Vencimento(), lIda.Vencimento());
        EXPECT_EQ(lVolta.ValorDocumento(), lIda.ValorDocumento());
        // The document fills ten columns, so it may come back with blanks that the original lacks.
        EXPECT_EQ(lVolta.NumeroDocumento().trimmed(), lIda.NumeroDocumento());
    }
}

// --- Cresol SC/RS

TEST(BancoCresolSCRS, TabelasEMotivos)
{
    auto b = BoletoCresol();
    TDOZuBanco &l = b->Banco();
    // Codes 10 and 11 cancel a protest here, whereas Uniprime reads 10 as registration. An
    // unlisted code such as 18 falls back to registration in both.
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(10), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(11), toRemessaCancelarInstrucaoProtesto);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(18), toRemessaRegistrar);
    EXPECT_EQ(l.CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9), QString()) << "motives are texts here";
    // A lone digit is padded before the lookup, so 9 finds 09. Letters are compared with their
    // case: A1 is listed, a1 is not. Unlisted motives end in one of two wordings, depending on the
    // occurrence type, and both are pinned here.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        const char *Codigo, *Texto;
    } const kMotivos[] = {
        {toRetornoRegistroRecusado, "09", "09-Nosso Número Duplicado"},
        {toRetornoRegistroRecusado, "9", "09-Nosso Número Duplicado"},
        {toRetornoRegistroRecusado, "A1", "A1-Rejeição da alteração do número controle do participante"},
        {toRetornoRegistroRecusado, "a1", "a1 - Outros Motivos"},
        {toRetornoRegistroRecusado, "A2", "A2 - Outros Motivos"},
        {toRetornoLiquidado, "00", "00-Ocorrência aceita, liquidação normal"},
        {toRetornoLiquidado, "20", "20 - Outros Motivos"},
        {toRetornoEntradaNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
        {toRetornoTituloEmSer, "5", "05 - Motivos não identificados"},
        {toRetornoAbatimentoCancelado, "XY", "XY - Outros Motivos"},
        {toRetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
        {toRetornoEntradaEmCartorio, "G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
        {toRetornoOcorrenciasDoSacado, "116", "116-Sacado aceita/reconhece o faturamento"},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(b->Banco().BancoClass().CodMotivoRejeicaoToDescricao(m.Tipo, QString::fromUtf8(m.Codigo)).toStdString(), m.Texto)
            << m.Codigo;
}

TEST(BancoCresolSCRS400, RemessaERetorno)
{
    auto b = BoletoCresol();
    // The name has exactly twenty letters: with the ten blanks that the header puts before it, it
    // fills the thirty columns from 47 to 76.
    b->Cedente().SetNome(QStringLiteral("Cooperativa de Vinte"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral("09"));
    t1.SetValorDocumento(Currency(200));
    // The fine is given as an amount, 5.00, while the file takes a rate. The writer converts it: 5
    // / 200 x 100 = 2.5, written as 0250.
    t1.SetMultaValorFixo(true);
    t1.SetPercentualMulta(5);
    t1.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntres"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    t2.SetEspecieDoc(QStringLiteral("CH"));
    t2.OcorrenciaOriginal().SetTipo(toRemessaCancelarInstrucaoProtesto);
    t2.Mensagem().SetText(QStringLiteral("só uma"));
    t2.SetDiasDeProtesto(5);
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 27, 117), QStringLiteral("00000000000000012345") + QString(10, u' ') +
                                         QStringLiteral("COOPERATIVA DE VINTE" "237") + QStringLiteral("BRADESCO").leftJustified(15) +
                                         QStringLiteral("251225") + QString(10, u' ') + QStringLiteral("0000003"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 22, 36), QStringLiteral("009" "00123" "0012345"));
    EXPECT_EQ(Trecho(d, 63, 93), QStringLiteral("   " "2" "0250" "00000000001" "1") + QString(10, u' ') + QStringLiteral("2"))
        << "5.00 of 200.00 is 2.5 %";
    // The default kind is 02 at this bank and 01 at Uniprime, so the kind tables must not be
    // shared. Several columns that Uniprime fills with zeros or letters are blank here.
    EXPECT_EQ(Trecho(d, 140, 160), QString(8, u' ') + QStringLiteral("02" " " "201225") + QString(4, u' '));
    EXPECT_EQ(Trecho(d, 335, 394), QString(60, u' ')) << "the first line goes nowhere";
    // Record 2 starts with the second message line. The second title has a single line, gets no
    // record 2, and so sits at index 3.
    EXPECT_EQ(Trecho(l[2], 1, 9), QStringLiteral("2DOIS    "));
    EXPECT_EQ(Trecho(l[2], 322, 400), QString(38, u'0') + QString(7, u' ') + QStringLiteral("009" "00123" "0012345" "6" "00000000001" "1" "000003"));
    EXPECT_EQ(Trecho(l[3], 109, 110), QStringLiteral("11"));
    EXPECT_EQ(Trecho(l[3], 148, 149), QStringLiteral("01"));
    EXPECT_EQ(Trecho(l[3], 157, 160), QString(4, u' ')) << "no instructions, protest or not";
    // Compared before the amount and the layout are changed below, since those changes would alter
    // the bytes.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("237-cresol-scrs-cnab400.rem"), Bytes(*b));
    // A rate cannot be worked out from an amount of zero. The flag 2 remains and the rate becomes
    // 0000, with no division error.
    t1.SetValorDocumento(Currency());
    EXPECT_EQ(Trecho(Remessa(*b, 400)[1], 66, 70), QStringLiteral("20000"));
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("CNAB 240 não implementado para esse Banco!"));

    auto r = BoletoCresol();
    // Three motive fields: wholly blank, letters mixed with 00 and blanks, and zeros. The first
    // pair is kept even if blank, and later pairs that are blank or 00 are dropped, so the second
    // line gives A1 and G2. The count of three shows that the unreadable occurrence AB does not
    // end the read.
    const QStringList lRetorno = {
        TLinha(400).Por(1, "02RETORNO").Por(27, "00000000000000012345").Por(47, "COOPERATIVA").Por(77, "237").Texto(),
        Detalhe400("03", "          ", "00123", "00123456"), Detalhe400("AB", "A100  G2  ", "00123", "00123456"),
        Detalhe400("02", "0000000000", "00123", "00123456"),
        TLinha(400).Por(1, "9").Texto()};
    LerRetorno(*r, lRetorno);
    ASSERT_EQ(r->ListadeBoletos().Count(), 3);
    EXPECT_EQ(Lista(r->ListadeBoletos().GetObject(0)->MotivoRejeicaoComando()), QStringLiteral("  "));
    EXPECT_EQ(Lista(r->ListadeBoletos().GetObject(0)->DescricaoMotivoRejeicaoComando()), QStringLiteral("   - Outros Motivos"));
    const TDOZuTitulo &t = *r->ListadeBoletos().GetObject(1);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias) << "AB reads as 0 and the file goes on";
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("A1|G2"));
    EXPECT_EQ(Lista(r->ListadeBoletos().GetObject(2)->DescricaoMotivoRejeicaoComando()),
              QStringLiteral("00-Ocorrência aceita, entrada confirmada"));
    QStringList lOutro = lRetorno;
    // Index 76 is position 77, the bank number. Unlike Uniprime's foreign file, this one gets past
    // the general check, and the refusal comes from the bank's own reader.
    lOutro[0].replace(76, 3, QStringLiteral("133"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*r, lOutro); }), QStringLiteral("retorno.retnão é um arquivo de retorno do Bradesco"));
    // The agreement is what Cresol compares with the company code in the header: 999 against
    // 12345.
    r->Cedente().SetConvenio(QStringLiteral("999"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*r, lRetorno); }), QStringLiteral("Código da Empresa do arquivo inválido"));
}

}  // namespace
