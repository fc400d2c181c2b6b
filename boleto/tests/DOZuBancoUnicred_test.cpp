// Unicred RS and Unicred ES on it: digits, free field and code tables; the CNAB 240 segments
// numbered as written; the CNAB 400 details; Unicred ES's headers, protest and fine rules,
// complement codes and both returns.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoUnicredES.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the list with a bar so that one comparison checks content and order together. A list
// holding a single empty string gives the same text as an empty list, so check Count() as well
// where the difference matters.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Account 12345-6 is shorter than the fields it goes into, so the zero padding shows in the
// expected records. The beneficiary code is left blank; a test that depends on it sets its own, as
// the RS CNAB 240 and ES CNAB 400 return tests do.
std::unique_ptr<TDOZuBoleto> BoletoUnicred(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout)
{
    auto b = Boleto(ATipo, ALayout);
    b->Cedente().SetConta(QStringLiteral("12345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    b->Cedente().SetCodigoCedente(QString());
    return b;
}

// The cast is unchecked: call it only on a boleto created with cobUnicredES, since with another
// bank class behind it the behaviour would be undefined. It gives access to the methods that only
// this bank's class offers.
TDOZuBancoUnicredES &ES(TDOZuBoleto &b) { return static_cast<TDOZuBancoUnicredES &>(b.Banco().BancoClass()); }

// Worked out by hand. Unicred RS, weights 2 to 7 from the right over 09 and 0000000123:
// 6 + 6 + 4 and the portfolio's 9 eleventh, weight 6: 70, r 4, digit 7.
// Unicred ES, weights 2 to 9 over 0000000123 alone: 6 + 6 + 4 = 16, r 5, digit 6.
TEST(BancoUnicred, DigitosCampoLivreETabelas)
{
    auto rs = BoletoUnicred(cobUnicredRS, c240);
    TDOZuTitulo &t = Titulo(*rs, QStringLiteral("123"), QStringLiteral("9"));
    EXPECT_EQ(rs->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/0000000123-7"));
    const QString lBarras = rs->Banco().MontarCodigoBarras(t);
    // left(4) and mid(5) leave out the barcode's fifth digit, its general check digit. 1322 is the
    // due date factor for 10 January 2026: the count restarted at 1000 on 22 February 2025, and
    // the due date is 322 days later. The amount 150.75 follows, then the free field with agency,
    // account with its digit, number and check digit.
    EXPECT_EQ(lBarras.left(4) + lBarras.mid(5), QStringLiteral("0919" "1322" "0000015075" "1234" "0000123456" "0000000123" "7"));
    TDOZuTitulo &lLonga = Titulo(*rs, QStringLiteral("123"), QStringLiteral("1234"));
    // A portfolio longer than three characters does not yield its last two: 1234 gives 23, its
    // second and third characters, the same places that turn 009 into 09.
    EXPECT_EQ(rs->Banco().MontarCampoNossoNumero(lLonga).left(3), QStringLiteral("23/"));
    TDOZuBanco &l = rs->Banco();
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.CodOcorrenciaToTipo(21), toRetornoAcertoControleParticipante);
    EXPECT_EQ(l.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.BancoClass().TipoOcorrenciaToCodRemessa(toRemessaAlterarDadosPagador), QStringLiteral("23"));
    EXPECT_EQ(l.BancoClass().TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa), QStringLiteral("25"));
    // The meaning of a reason code depends on both the occurrence and the layout. Code 0 on a
    // settlement has no text in CNAB 240, but means payment in cash once the layout is switched to
    // CNAB 400 below. For a refusal, an unlisted code falls back to a generic text with the code
    // padded to two digits.
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 0), QString());
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 27), QStringLiteral("27\u2013Valor de juros inválido"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 7), QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(69), toRemessaCancelarRateioCredito);
    // The tables are looked up under the layout in force at the time of the call, so the checks
    // above this line hold for CNAB 240 and those below for CNAB 400. Changing the payer's data,
    // for instance, goes from 23 to 01.
    rs->SetLayoutRemessa(c400);
    EXPECT_EQ(l.BancoClass().TipoOcorrenciaToCodRemessa(toRemessaAlterarDadosPagador), QStringLiteral("01"));
    EXPECT_EQ(l.BancoClass().TipoOcorrenciaToCodRemessa(toRemessaPedidoNegativacao), QStringLiteral("45"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 0), QStringLiteral("00-Titulo pago com dinheiro"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoDesagendamentoDebitoAutomatico, 0), QStringLiteral("00 - Outros Motivos"));

    auto es = BoletoUnicred(cobUnicredES, c240);
    TDOZuTitulo &e = Titulo(*es, QStringLiteral("123"), QStringLiteral("9"));
    EXPECT_EQ(es->Banco().MontarCampoNossoNumero(e), QStringLiteral("0000000123-6"));
    EXPECT_TRUE(es->Banco().MontarCodigoBarras(e).startsWith(QStringLiteral("136")));
    EXPECT_EQ(es->Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do UNICRED DO BRASIL"));
    TDOZuBanco &le = es->Banco();
    EXPECT_EQ(le.TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado), QStringLiteral("02-Instrução Confirmada"));
    EXPECT_EQ(le.TipoOcorrenciaToDescricao(toRemessaCancelarInstrucaoProtesto), QStringLiteral("11-Sustar protesto e manter em carteira"));
    EXPECT_EQ(le.CodOcorrenciaToTipo(7), toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor);
    // Unlike Unicred RS, an unmapped reason here loses its number: 3 becomes the fixed XX text. An
    // unmapped settlement code, such as 170 below, gives an empty string instead.
    EXPECT_EQ(le.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 3), QStringLiteral("XX \u2013 Evento Não Mapeado"));
    EXPECT_EQ(le.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 26), QStringLiteral("26 \u2013 Protesto automático"));
    EXPECT_EQ(ES(*es).CodigoLiquidacaoDescricao(170), QString());
    EXPECT_EQ(ES(*es).CodigoLiquidacaoDescricao(333), QStringLiteral("333 Pix"));
    // A monthly rate with a zero value is written as 5, the same code the CNAB 400 remittance test
    // expects for a daily amount of zero.
    EXPECT_EQ(ES(*es).DefineCodigoMoraJuros400(cjTaxaMensal, Currency()), QStringLiteral("5"));
    EXPECT_EQ(ES(*es).DefineCodigoMoraJuros400(cjValorMensal, Currency(1)), QStringLiteral("3"));
    // Lookup is by text, with a narrow tolerance: "1" is found as "01", but "0" is not taken for
    // "00", and lower-case "c0" does not match the C0 entry that the CNAB 400 return uses.
    // Anything not found gives an empty text, not an error.
    struct TComplemento {
        const char *Codigo, *Texto;
    } const kComplementos[] = {
        {"01", "01 - Código do Banco Inválido"}, {"1", "01 - Código do Banco Inválido"}, {"00", "00 - Sem Complemento a informar"},
        {"C2", ""}, {"0", ""}, {"", ""}, {"c0", ""}, {"C10", "C10 - Protesto: Título precisa estar em Aberto"},
        {"144", "144 - Protesto de cheque proibido \u2013 motivo 20/25/28/30 ou 35"},
    };
    for (const TComplemento &k : kComplementos)
        EXPECT_EQ(ES(*es).CodComplementoMovimento(QString::fromUtf8(k.Codigo)).toStdString(), k.Texto) << k.Codigo;
    // The results depend on the order of the setters. The pledged title gives S, the kind CC then
    // overrides it with N although the title is still pledged, and file layout version 84
    // overrides both with a blank.
    e.SetCaracTitulo(tcCaucionada);
    EXPECT_EQ(ES(*es).DefineCaucionada(e), QStringLiteral("S"));
    e.SetEspecieDoc(QStringLiteral("CC"));
    EXPECT_EQ(ES(*es).DefineCaucionada(e), QStringLiteral("N"));
    es->Banco().SetLayoutVersaoArquivo(84);
    EXPECT_EQ(ES(*es).DefineCaucionada(e), QStringLiteral(" "));
    es->SetLayoutRemessa(c400);
    // The same instruction type that reads 11-Sustar protesto under CNAB 240 reads 02 under CNAB
    // 400, because the layout was switched just above.
    EXPECT_EQ(le.TipoOcorrenciaToDescricao(toRemessaCancelarInstrucaoProtesto), QStringLiteral("02-Instrução Confirmada"));
}

TEST(BancoUnicredRS240, SegmentosNumeradosComoEscritos)
{
    auto b = BoletoUnicred(cobUnicredRS, c240);
    b->Cedente().SetCodigoCedente(QStringLiteral("12345"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral("9"));
    t1.SetValorDocumento(Currency(150));
    t1.SetPercentualMulta(2);
    // This discount date comes without a discount amount, so segment P is expected to carry code 0
    // and a zeroed date at positions 142 to 150.
    t1.SetDataDesconto(EncodeDate(2026, 1, 5));
    Titulo(*b, QStringLiteral("2"), QStringLiteral("9")).SetCodigoNegativacao(cnProtestarCorrido);
    const QStringList l = Remessa(*b, 240);
    // File header, batch header, five segments, batch trailer and file trailer. The first title
    // has a fine and so gets a segment R after P and Q; the second has none and stops at Q. The
    // sequence number runs on from one title to the next, 1 to 5, without a gap where R is absent.
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(Trecho(l[0], 59, 72), QStringLiteral("00000000012345")) << "the beneficiary code where the account goes";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 1, 14), QStringLiteral("09100013") + QString::number(i + 1).rightJustified(5, u'0') +
                                               QLatin1Char("PQRPQ"[i])) << i;
    const QString &p = l[2];
    // The number field holds ten digits and the check digit together. For number 1 the sum is 1·2
    // + 9·6 = 56, remainder 1, which gives digit 0 and hence 00000000010.
    EXPECT_EQ(Trecho(p, 16, 62), QStringLiteral("01" "01234" "5" "000000012345" "6" "0" "00000000010") + QString(8, u' ') +
                                     QStringLiteral("09    "));
    EXPECT_EQ(Trecho(p, 101, 165), QString(6, u' ') + QStringLiteral("N" " " "N" "20122025" "5") + QString(8, u' ') +
                                       QString(15, u'0') + QStringLiteral("0" "00000000") + QString(15, u'0'));
    EXPECT_EQ(Trecho(p, 221, 240), QStringLiteral("3" "00" "    " "09") + QString(10, u'0') + u' ');
    EXPECT_EQ(Trecho(l[3], 154, 209), QStringLiteral("0") + QString(15, u'0') + QString(40, u' '));
    // With only a percentage set, the fine is written as an amount under code 1: 2% of 150.00 is
    // 3.00, or 300 in cents. Setting cmPercentual, as the first case in the table below does,
    // writes code 2 and the rate itself, 2.00 as 200.
    EXPECT_EQ(Trecho(l[4], 66, 89), QStringLiteral("1") + QString(8, u' ') + QStringLiteral("000000000000300"));
    // The batch trailer counts its own header and itself: 1 + 5 + 1 = 7. The file trailer counts
    // all nine records.
    EXPECT_EQ(Trecho(l[7], 18, 23), QStringLiteral("000007"));
    EXPECT_EQ(Trecho(l[8], 24, 29), QStringLiteral("000009"));
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("091-unicred-rs-cnab240.rem"), Bytes(*b));

    // Each case prepares a fresh boleto with one title and checks one range of positions. Registro
    // counts from the first segment, so 0 is P, 1 is Q and 2 is R; the loop adds 2 to skip the
    // file and batch headers.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int Registro, De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"multa_percentual", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.SetValorDocumento(Currency(150)); t.SetCodigoMulta(cmPercentual); t.SetPercentualMulta(2); }, 2, 66, 89,
         "2        000000000000200"},
        {"multa_isenta_com_percentual", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // An exempt title still gets its segment R, but under code 3 and with the amount
             // zeroed, so the percentage left on the title does not reach the bank.
             t.SetCodigoMulta(cmIsento); t.SetPercentualMulta(2); }, 2, 66, 89, "3        000000000000000"},
        {"banco_emite", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetResponEmissao(tbBancoEmite); }, 0, 38, 48, "00000000000"},
        {"protesto_uteis", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // The days type picks the leading digit, here 2 for business days, and the day count
             // follows in two digits: 205.
             t.SetTipoDiasProtesto(diUteis); t.SetDiasDeProtesto(5); }, 0, 221, 223, "205"},
        {"mora_taxa_diaria", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.SetCodigoMoraJuros(cjTaxaDiaria); t.SetValorMoraJuros(0.5); }, 0, 118, 141, "4        000000000000050"},
        {"avalista", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("123.456.789-09")); }, 1, 154, 169, "1000012345678909"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto c = BoletoUnicred(cobUnicredRS, c240);
        k.Preparar(*c, Titulo(*c, QStringLiteral("1"), QStringLiteral("9")));
        EXPECT_EQ(Trecho(Remessa(*c, 240)[2 + k.Registro], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

TEST(BancoUnicredRS400, Detalhe)
{
    auto b = BoletoUnicred(cobUnicredRS, c400);
    // The hyphen is dropped and the rest padded, so 12-3 is written as 000000000123 in one field
    // and 0000123 in the other. The portfolio with blanks around it likewise comes out as 009.
    b->Cedente().SetConta(QStringLiteral("12-3"));
    b->Cedente().SetContaDigito(QStringLiteral("4"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral(" 9 "));
    t1.Mensagem().SetText(QStringLiteral("um\r\ndois"));
    Titulo(*b, QStringLiteral("2"), QStringLiteral("9")).Mensagem().SetText(QStringLiteral("só uma"));
    const QStringList l = Remessa(*b, 400);
    // Header, first detail, its message record, second detail and trailer. The sequence number at
    // 395 to 400 counts the message record too, so the second detail is number 4.
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 77, 110), QStringLiteral("091") + QStringLiteral("UNICRED").leftJustified(15) + QStringLiteral("251225") +
                                         QString(7, u' ') + QStringLiteral("113"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 37), QStringLiteral("1" "01234" "5" "000000000123" "4" "0" "009" "01234" "0000123" "4"));
    EXPECT_EQ(Trecho(d, 63, 110).toStdString(), (QStringLiteral("091" "00" "000000000000010") + QString(10, u'0') + QStringLiteral("0") +
                                      QString(12, u' ') + QStringLiteral("0" "  " "01")).toStdString());
    // The number is written a second time here, as 0000000001 with its digit 0 at positions 193 to
    // 203; the first is at 68 to 82, padded to fifteen. Both must carry the same number and digit.
    EXPECT_EQ(Trecho(d, 157, 205).toStdString(), (QStringLiteral("0000") + QString(13, u'0') + QStringLiteral("000000") + QString(13, u'0') +
                                       QStringLiteral("0000000001" "0" "00")).toStdString());
    EXPECT_EQ(Trecho(d, 395, 400), QStringLiteral("000002"));
    EXPECT_EQ(Trecho(l[2], 1, 1), QStringLiteral("2")) << "two lines: the message record follows";
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
    EXPECT_EQ(Trecho(l[4], 1, 1), QStringLiteral("9")) << "one line: no message record";
}

TEST(BancoUnicredES240, Remessa)
{
    auto b = BoletoUnicred(cobUnicredES, c240);
    b->Cedente().SetUF(QStringLiteral("SC"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral("9"));
    // Twelve characters, two more than the ten that segment P takes. The field at 63 to 77 is
    // expected to hold the first ten, aligned to the right behind five blanks.
    t1.SetNumeroDocumento(QStringLiteral("ABCDEFGHIJKL"));
    // With 99.99 and 2.5% the fine is 2.49975, which tells cutting from rounding: rounding would
    // give 2.50.
    t1.SetValorDocumento(Currency(9999) / 100);
    t1.SetPercentualMulta(2.5);
    t1.SetCodigoNegativacao(cnNaoNegativar);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("9"));
    t2.SetCodigoNegativacao(cnNegativar);
    t2.SetDiasDeNegativacao(15);
    const QStringList l = Remessa(*b, 240);
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(Trecho(l[0], 1, 72), QStringLiteral("13600000") + QString(9, u' ') + QStringLiteral("211222333000181") + QString(20, u' ') +
                                       QStringLiteral("01234" "5") + QString(14, u'0'));
    EXPECT_EQ(Trecho(l[0], 103, 191), QStringLiteral("UNICRED DO BRASIL").leftJustified(30) + QString(10, u' ') +
                                          QStringLiteral("1" "25122025" "102030" "000003" "085" "00000" "000" "REMESSA-PRODUCAO "));
    EXPECT_EQ(Trecho(l[1], 1, 73), QStringLiteral("13600011R01  044 2011222333000181") + QString(20, u' ') +
                                       QStringLiteral("01234" "5" "0000000012345" "6"));
    const QString &p = l[2];
    EXPECT_EQ(Trecho(p, 38, 48), QStringLiteral("0000000001") + QStringLiteral("9")) << "2 + 9 weighs... 1·2 = 2, r 2, 11 - 2";
    EXPECT_EQ(Trecho(p, 63, 77), QStringLiteral("     ABCDEFGHIJ"));
    EXPECT_EQ(Trecho(p, 108, 108), QStringLiteral("N"));
    // Code 6 with zero days is how cnNaoNegativar is written. The second title's cnNegativar
    // becomes code 4 followed by its 15 days, in its own segment P at l[5].
    EXPECT_EQ(Trecho(p, 221, 223), QStringLiteral("600"));
    EXPECT_EQ(Trecho(l[3], 14, 14), QStringLiteral("Q"));
    EXPECT_EQ(Trecho(l[4], 66, 89), QStringLiteral("1") + QString(8, u' ') + QStringLiteral("000000000000249")) << "2.49975 cut to 2.49";
    EXPECT_EQ(Trecho(l[5], 221, 223), QStringLiteral("415"));
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    // Writing must leave the titles as they were, so a second run gives identical records and the
    // long document number is still whole afterwards.
    EXPECT_EQ(Remessa(*b, 240), l) << "the written document, not the title, is cut";
    EXPECT_EQ(t1.NumeroDocumento(), QStringLiteral("ABCDEFGHIJKL"));
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("136-unicred-es-cnab240.rem"), Bytes(*b));

    // Batch version 944 changes the bank name in the file header to the short UNICRED, yet the
    // batch header still shows 044. The reference comparison above belongs to the default version,
    // so it has to come before this switch.
    b->Banco().SetLayoutVersaoLote(944);
    const QStringList l944 = Remessa(*b, 240);
    EXPECT_EQ(Trecho(l944[0], 103, 132), QStringLiteral("UNICRED").leftJustified(30));
    EXPECT_EQ(Trecho(l944[1], 14, 16), QStringLiteral("044"));

    // Protest and negative listing need a day count, and the titles here have none, so writing
    // stops with an error naming the property to fill in. Each kind of code asks for its own
    // property: changing only the code on the same title changes the message.
    auto lSemDias = BoletoUnicred(cobUnicredES, c240);
    Titulo(*lSemDias, QStringLiteral("1"), QStringLiteral("9")).SetCodigoNegativacao(cnProtestarCorrido);
    EXPECT_EQ(Mensagem([&] { Bytes(*lSemDias); }), QStringLiteral("Informar a propriedade DiasDeProtesto !"));
    lSemDias->ListadeBoletos().GetObject(0)->SetCodigoNegativacao(cnNegativarUteis);
    EXPECT_EQ(Mensagem([&] { Bytes(*lSemDias); }), QStringLiteral("Informar a propriedade DiasDeNegativacao !"));
}

TEST(BancoUnicredES400, Remessa)
{
    auto b = BoletoUnicred(cobUnicredES, c400);
    b->Banco().SetLayoutVersaoLote(944);
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral("9"));
    // The fixed-amount flag prevails over cmPercentual: 3.5 is written as code 1 with 0000000350,
    // an amount of 3.50 and not a rate. The code on the title is checked further down to be
    // unchanged by the writing.
    t1.SetMultaValorFixo(true);
    t1.SetCodigoMulta(cmPercentual);
    t1.SetPercentualMulta(3.5);
    // This date and the second title's stand on either side of a limit: 31 December 1999 is
    // written as 000000, whereas 1 January 2000 is written as 010100.
    t1.SetDataDesconto(EncodeDate(1999, 12, 31));
    t1.SetValorMoraJuros(0);
    t1.SetCodigoMoraJuros(cjValorDia);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("9"));
    t2.OcorrenciaOriginal().SetTipo(toRemessaConcederAbatimento);
    t2.SetValorAbatimento(Currency(7));
    t2.SetDataDesconto(EncodeDate(2000, 1, 1));
    t2.SetDiasDeProtesto(5);
    t2.SetCodigoNegativacao(cnProtestarUteis);
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Trecho(l[0], 77, 110), QStringLiteral("136") + QStringLiteral("UNICRED").leftJustified(15) + QStringLiteral("251225") +
                                         QString(7, u' ') + QStringLiteral("000"));
    // The header above shows the short name under batch version 944, but Nome() must still return
    // the full one once the file is written.
    EXPECT_EQ(b->Banco().BancoClass().Nome(), QStringLiteral("UNICRED DO BRASIL"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 37), QStringLiteral("1" "01234" "5" "000000012345" "6" "0" "009") + QString(13, u'0'));
    EXPECT_EQ(Trecho(d, 63, 110), QStringLiteral("13600") + QString(25, u' ') + QStringLiteral("0" "1" "0000000350" "5" "N" "N" " " "01"));
    EXPECT_EQ(Trecho(d, 111, 160), QStringLiteral("SEU-1     " "100126" "0000000015075") + QString(10, u'0') +
                                       QStringLiteral("0" "201225" "0" "3" "00"));
    EXPECT_EQ(Trecho(d, 174, 218), QStringLiteral("000000") + QString(13, u'0') + QStringLiteral("00000000019" "00") + QString(13, u'0'));
    EXPECT_EQ(t1.CodigoMulta(), cmPercentual) << "the title keeps its code";
    const QString &d2 = l[2];
    // Without a fine the second title gets code 3 and a zero amount. Its protest field further on
    // reads 205, that is code 2 for business days and 05 days, where the first title, without
    // protest, has 300.
    EXPECT_EQ(Trecho(d2, 94, 105), QStringLiteral("3") + QString(10, u'0') + QStringLiteral("5"));
    EXPECT_EQ(Trecho(d2, 109, 110), QStringLiteral("04"));
    EXPECT_EQ(Trecho(d2, 158, 160), QStringLiteral("205"));
    EXPECT_EQ(Trecho(d2, 174, 179), QStringLiteral("010100"));
    EXPECT_EQ(Trecho(d2, 206, 218), QStringLiteral("0000000000700"));
    EXPECT_EQ(l[3], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000004"));
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("136-unicred-es-cnab400.rem"), Bytes(*b));
}

TEST(BancoUnicredES, Retornos)
{
    auto b = BoletoUnicred(cobUnicredES, c240);
    QStringList l;
    // Por writes a text at a position counted from 1. The first title has a segment T and the
    // segment U that completes it; the second has a T alone, so two titles are expected from three
    // segments.
    l << TLinha(240).Por(1, "13600000").Por(18, "2").Por(19, "11222333000181").Por(143, "2").Por(144, "26122025").Texto()
      << TLinha(240).Por(1, "13600011").Texto()
      << TLinha(240).Por(1, "1360001300001T 06").Por(37, "0" "0000000000000012345").Por(58, "1").Por(59, "DOC-000000001  ")
             .Por(74, "10012026").Por(82, "000000000015075").Por(214, "        ").Texto()
      << TLinha(240).Por(1, "1360001300002U 06").Por(78, "000000000015075").Por(108, "161" "000000000000123")
             .Por(138, "1201202613012026").Texto()
      << TLinha(240).Por(1, "1360001300003T 03").Por(37, "0" "0000000000000000002").Por(58, "1").Por(214, "01      ").Texto()
      << TLinha(240).Por(1, "13600015").Texto() << TLinha(240).Por(1, "13699999").Texto();
    LerRetorno(*b, l);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000000000012345"));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.SeuNumero(), QStringLiteral("DOC-000000001  "));
    EXPECT_EQ(t.NumeroDocumento(), QStringLiteral("DOC-000000001  "));
    // The reason field is blank, and still counts as one reason, with an empty description. The
    // second title's 01 in the same place gets the complement text.
    EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 1);
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QString());
    EXPECT_EQ(t.CodigoLiquidacao(), QStringLiteral("161"));
    EXPECT_EQ(t.CodigoLiquidacaoDescricao(), QStringLiteral("161 Internet Banking"));
    // Segment U carries 123 cents right after the settlement code 161, and that amount must not be
    // taken for other expenses.
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency());
    EXPECT_EQ(Lista(b->ListadeBoletos().GetObject(1)->DescricaoMotivoRejeicaoComando()),
              QStringLiteral("01 - Código do Banco Inválido"));
    // The file gave numbers longer than ten digits, yet the limit for titles entered by hand is
    // ten again after reading: eleven digits are refused.
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 10);
    EXPECT_THROW(Titulo(*b, QStringLiteral("12345678901")), EDOZuBoleto);
    // replace counts from 0, so this overwrites positions 18 to 32 with person type 1 and fourteen
    // characters. For a CPF only the last eleven count, which is why the XXX in front does not
    // show in the result.
    l[0].replace(17, 15, QStringLiteral("1" "XXX12345678909"));
    EXPECT_EQ(ES(*b).DefinerCnpjCPFRetorno240(l[0]), QStringLiteral("12345678909"));

    auto r = BoletoUnicred(cobUnicredES, c400);
    r->Cedente().SetCodigoCedente(QStringLiteral("777"));
    // The origin at position 327 decides the occurrence type more than the 06 at 109, which is the
    // same in all three details: origin 02 gives a write-off, 15 a registration, and only 00
    // leaves it as a settlement.
    const auto Detalhe = [](const char *AOrigem, const char *AOcorrencia, const char *AComplementos) {
        return TLinha(400).Por(1, "102" "11222333000181").Por(18, "1234" "5" "00012345" "6").Por(46, "12345678901234567")
            .Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "000000").Por(153, "0000000015075")
            .Por(166, "136" "0101").Por(176, "150126").Por(182, "0000250").Por(254, "0000000015075").Por(280, "SEU-1")
            .Por(306, "0000000015000").Por(319, AComplementos).Por(327, AOrigem).Texto();
    };
    const QStringList lRetorno = {
        TLinha(400).Por(1, "02RETORNO").Por(47, "COOPERADA").Por(77, "136").Por(95, "261225").Por(101, "0000042")
            .Por(108, "00000000000777").Texto(),
        Detalhe("02", "06", "C0    A5"), Detalhe("00", "06", "00000000"), Detalhe("15", "06", "00000000"),
        TLinha(400).Por(1, "9").Texto()};
    LerRetorno(*r, lRetorno);
    ASSERT_EQ(r->ListadeBoletos().Count(), 3);
    const TDOZuTitulo &lBaixa = *r->ListadeBoletos().GetObject(0);
    EXPECT_EQ(lBaixa.OcorrenciaOriginal().Tipo(), toRemessaBaixar) << "the instruction answered, not the occurrence";
    // The eight characters at 319 are four codes of two. Blank pairs are kept as 00 so that the
    // codes keep their places, but they add no description, so the two lists differ in length:
    // four codes against two texts.
    EXPECT_EQ(Lista(lBaixa.MotivoRejeicaoComando()), QStringLiteral("C0|00|00|A5"));
    EXPECT_EQ(Lista(lBaixa.DescricaoMotivoRejeicaoComando()),
              QStringLiteral("C0 \u2013 Sistema Intermitente \u2013 Entre em contato com sua Cooperativa|A5 - Título Liquidado"));
    EXPECT_EQ(lBaixa.NossoNumero(), QStringLiteral("01234567890123456")) << "sixteen characters, zero-filled to 17";
    EXPECT_EQ(lBaixa.Vencimento(), 0);
    EXPECT_EQ(lBaixa.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(lBaixa.Liquidacao().Banco(), 136);
    // The detail holds 150.75 at 254 and 150.00 at 306; the received amount is the latter. In the
    // same way the title's own number comes from 280 and not from the DOC-1 at 117.
    EXPECT_EQ(lBaixa.ValorRecebido(), Currency(150));
    EXPECT_EQ(lBaixa.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(r->ListadeBoletos().GetObject(1)->OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(r->ListadeBoletos().GetObject(2)->OcorrenciaOriginal().Tipo(), toRemessaRegistrar);
    EXPECT_EQ(r->NumeroArquivo(), 42);
    EXPECT_EQ(r->Banco().TamanhoMaximoNossoNum(), 10);
    // The code in the file header is compared with the configured one, ignoring the zero padding:
    // 777 was accepted for 00000000000777, while 778 stops the reading. With SetLeCedenteRetorno
    // the header's code is taken over instead, zeros included, so the mismatch no longer matters.
    r->Cedente().SetCodigoCedente(QStringLiteral("778"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*r, lRetorno); }), QStringLiteral("Código da Empresa do arquivo inválido"));
    r->SetLerNossoNumeroCompleto(true);
    r->SetLeCedenteRetorno(true);
    LerRetorno(*r, lRetorno);
    // Object 0 now has all 17 characters where the first reading kept 16, which also shows that
    // the list is refilled by each reading rather than added to.
    EXPECT_EQ(r->ListadeBoletos().GetObject(0)->NossoNumero(), QStringLiteral("12345678901234567"));
    EXPECT_EQ(r->Cedente().CodigoCedente(), QStringLiteral("00000000000777"));
}

// Unicred ES CNAB 240 there and back: the nosso número, due date, amount and document of each
// segment P at the positions of the bank's segment T.
TEST(BancoUnicredES240, IdaEVolta)
{
    auto b = BoletoUnicred(cobUnicredES, c240);
    // Each title differs in every compared field, so swapped records would show: numbers 5, 42 and
    // 79, due dates 11 days apart, and amounts 12.34, 999.99 and 1987.64.
    for (int i = 0; i < 3; ++i) {
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("9"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    QStringList l;
    l << TLinha(240).Por(1, "13600000").Por(18, "2").Por(19, "11222333000181").Por(143, "2").Texto()
      << TLinha(240).Por(1, "13600011").Texto();
    for (const QString &r : Remessa(*b, 240))
        if (Trecho(r, 14, 14) == u"P")
            l << TLinha(240).Por(1, "1360001300001T 06").Por(39, QString(9, u'0') + Trecho(r, 38, 47)).Por(58, "1")
                     .Por(59, Trecho(r, 63, 77)).Por(74, Trecho(r, 78, 85)).Por(82, Trecho(r, 86, 100)).Texto();
    l << TLinha(240).Por(1, "13600015").Texto() << TLinha(240).Por(1, "13699999").Texto();
    // A separate boleto reads the file, so whatever it holds can only have come from the records
    // and not from the titles that were written.
    auto lLeitor = BoletoUnicred(cobUnicredES, c240);
    LerRetorno(*lLeitor, l);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        EXPECT_EQ(lVolta.NossoNumero(), QString(9, u'0') + lIda.NossoNumero());
        EXPECT_EQ(lVolta.Vencimento(), lIda.Vencimento());
        EXPECT_EQ(lVolta.ValorDocumento(), lIda.ValorDocumento());
        // Segment P aligns the document to the right behind blanks, and the reading keeps them, so
        // they are trimmed before comparing.
        EXPECT_EQ(lVolta.NumeroDocumento().trimmed(), lIda.NumeroDocumento());
    }
}

}  // namespace
