// C6: the digit with "P", the free field, the CNAB 400 remittance with its 710-character
// detail and the message record of what the detail leaves, the return and the way back.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoC6.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the items with a bar so that one comparison checks their number, order and text together.
// An empty list and a list holding one empty item both give an empty string.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Starts from the shared Boleto helper and sets the beneficiary values that the expected records
// are built from. Account 12345678901 and digit 2 come out side by side as 123456789012, and CEP
// 80000-100 comes out as 80000100, so a change here must be carried into the expected strings
// below.
std::unique_ptr<TDOZuBoleto> BoletoC6()
{
    auto b = Boleto(cobBancoC6, c400);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("0001"));
    c.SetConta(QStringLiteral("12345678901"));
    c.SetContaDigito(QStringLiteral("2"));
    // Twelve digits with leading zeros: the barcode and the header carry them in full, while
    // MontarCampoCodigoCedente is expected to show just 998877.
    c.SetCodigoCedente(QStringLiteral("000000998877"));
    c.SetLogradouro(QStringLiteral("Av Brasil"));
    c.SetNumeroRes(QStringLiteral("500"));
    c.SetComplemento(QStringLiteral("sala 2"));
    c.SetCidade(QStringLiteral("Curitiba"));
    c.SetUF(QStringLiteral("PR"));
    c.SetCEP(QStringLiteral("80000-100"));
    return b;
}

// Each line of the file: details of 710 characters, every other record of 400.
QStringList Linhas(TDOZuBoleto &b)
{
    const QByteArray lBytes = Bytes(b);
    EXPECT_TRUE(lBytes.endsWith("\r\n"));
    // Latin-1 maps one byte to one character, so the sizes checked below are byte counts of the
    // file and an accented letter cannot shift them.
    QStringList l = QString::fromLatin1(lBytes).split(QStringLiteral("\r\n"));
    // The file ends with a line break, so the split leaves an empty last item that is no record.
    // The check above does not stop the test: without the final break, this call would drop the
    // trailer instead.
    l.removeLast();
    for (const QString &s : l)
        EXPECT_EQ(s.size(), s.startsWith(u'1') ? 710 : 400) << s.left(1).toStdString();
    return l;
}

// Weights 2 to 7 from the right over portfolio (2) and number (10): 10 0000000123 sums
// 6 + 6 + 4 + 7 = 23, r 1, "P"; 10 0000000001 sums 2 + 7 = 9, r 9, 2; ...02 sums 11, r 0.
TEST(BancoC6, DigitoCodigoDeBarrasECampos)
{
    // The digit is 11 less the remainder. Remainder 9 gives 2, remainder 1 would give the
    // two-character 10 and becomes "P", and remainder 0 gives 0 instead of 11. The three numbers
    // take these three ways through the rule.
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"123", "P"}, {"1", "2"}, {"2", "0"}};
    for (const TCaso &k : kCasos) {
        auto b = BoletoC6();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("10"));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
    auto b = BoletoC6();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("10"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000123"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001 / 998877"));
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 10);
    // The last digit of the free field depends on who issues the slip: 4 when the client does, 3
    // when the bank does. Nothing else changes between the two barcodes, so the difference comes
    // from this setting.
    b->Cedente().SetResponEmissao(tbCliEmite);
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lBarras.size(), 44);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("3369"));
    // The free field starts at index 19, after 4 digits of bank and currency, the general digit, 4
    // of due-date factor and 10 of value. It holds 12 of beneficiary code, 10 of number, 2 of
    // portfolio and 1 for the issuer, 25 together, which completes the 44.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("000000998877" "0000000123" "10" "4"));
    b->Cedente().SetResponEmissao(tbBancoEmite);
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).right(1), QStringLiteral("3"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do C6BANK"));
}

// Checks the code tables in both directions with separate values, because a code read from a
// return and a code written to a remittance come from different lookups. Reason texts are checked
// through the static DescricaoMotivo.
TEST(BancoC6, Tabelas)
{
    auto b = BoletoC6();
    TDOZuBanco &l = b->Banco();
    EXPECT_EQ(l.CodOcorrenciaToTipo(75), toRetornoLiquidadoParcialmente);
    EXPECT_EQ(l.CodOcorrenciaToTipo(11), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoCustasProtesto), QStringLiteral("99"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(90), toRemessaOutrasAlteracoes);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaBaixaporPagtoDiretoCedente), QStringLiteral("34"));
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaSustarProtesto), QStringLiteral("01"));
    // DescricaoMotivo does have a text for 9021 under this type, as the return test shows, but
    // this numeric lookup gives an empty string. Code that needs the C6 text has to go through the
    // static method.
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9021), QString()) << "the virtual ones stay the base's";
    // The text depends on the type as well as on the code: 9052 speaks of the second discount date
    // for a refused entry and of the discount date for a refused write-off. Codes are passed as
    // text, which keeps the four digits of "0000".
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        const char *Codigo, *Texto;
    } const kMotivos[] = {
        {toRetornoRegistroRecusado, "9052", "9052-Data de desconto 2 inválida"},
        {toRetornoBaixaRejeitada, "9052", "9052-Data de desconto inválida"},
        {toRetornoBaixaRejeitada, "9024", "9024-Identificação do título inválida"},
        {toRetornoBaixaRejeitada, "9300", "9300 - Outros Motivos"},
        {toRetornoBaixadoViaArquivo, "0000", "0000-Baixa comandada cliente arquivo"},
        {toRetornoLiquidadoParcialmente, "9105", "9105-Crédito retido"},
        {toRetornoRegistroRecusado, "9999", "9999-Cep do sacado inválido"},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(TDOZuBancoC6::DescricaoMotivo(m.Tipo, QString::fromLatin1(m.Codigo)).toStdString(), m.Texto) << m.Codigo;
}

// Brings the four ways of stating interest to whole cents per day, the unit that the remittance
// detail writes. A rate is applied to the title's value, while an amount is taken as it stands or
// divided by 30 when it is monthly.
TEST(BancoC6, JurosDoDia)
{
    struct TCaso {
        TDOZuCodigoJuros Codigo;
        double Mora;
        qint64 Centavos;
    } const kCasos[] = {
        {cjTaxaMensal, 3, 100},   // 1000 × 3 / 30 / 100
        {cjValorMensal, 10, 33},  // 10 / 30
        {cjTaxaDiaria, 0.1, 100}, // 1000 × 0.1 / 100
        {cjValorDia, 1.25, 125},
        {cjTaxaMensal, 0, 0},
    };
    for (const TCaso &k : kCasos) {
        auto b = BoletoC6();
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"), QStringLiteral("10"));
        // The two rate cases depend on this value: 3 percent a month of 1000 is 30, or 1.00 a day,
        // hence 100 cents. The cases that state an amount give the same result whatever the title
        // is worth.
        t.SetValorDocumento(Currency(1000));
        t.SetCodigoMoraJuros(k.Codigo);
        t.SetValorMoraJuros(k.Mora);
        EXPECT_EQ(TDOZuBancoC6::JurosDia(t), k.Centavos) << int(k.Codigo);
    }
}

// Three titles take different paths through one file. The first and third have messages too long
// for the detail and so get a record 2; the second does not. That gives a header, 2 + 1 + 2 title
// records and a trailer, numbered 1 to 7 in the last six columns of the 400-character part.
TEST(BancoC6400, Remessa)
{
    auto b = BoletoC6();
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("123"), QStringLiteral("20"));
    // One hundred characters in pieces of ten, so that the cut is easy to see: pieces 0 to 2 fill
    // the 30 columns of the detail and pieces 3 to 9 go on to record 2.
    QString lMensagem;
    for (int i = 0; i < 10; ++i)
        lMensagem += QStringLiteral("parte%1...|").arg(i);  // ten characters each
    a.Mensagem().SetText(lMensagem);
    // Ten a month is 10 / 30 = 0.33 a day, which the detail carries as 33 cents in columns 161 to
    // 173.
    a.SetCodigoMoraJuros(cjValorMensal);
    a.SetValorMoraJuros(10);
    a.SetPercentualMulta(2);
    a.SetDataMulta(EncodeDate(2026, 1, 11));
    // The date is set without a discount amount on purpose: the detail must then leave the date
    // blank. The second title sets both and gets both written.
    a.SetDataDesconto(EncodeDate(2026, 1, 5));
    a.Sacado().SetEmail(QStringLiteral("maria@exemplo.com"));
    a.SetTipoPagamento(tpAceita_Valores_entre_Minimo_Maximo);
    a.SetValorMinPagamento(Currency(50));
    a.SetQtdePagamentoParcial(3);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("10"));
    t2.SetSeuNumero(QString());
    t2.SetDataDocumento(0);
    // Each line is trimmed, the break between them becomes one space and the text is upper-cased,
    // giving CURTA LINHA. Its 11 characters fit in the 30 of the detail.
    t2.Mensagem().SetText(QStringLiteral("  curta  \r\n linha "));
    t2.SetValorDesconto(Currency(5));
    t2.SetDataDesconto(EncodeDate(2026, 1, 5));
    TDOZuTitulo &t3 = Titulo(*b, QStringLiteral("3"), QStringLiteral("10"));
    t3.SetNumeroDocumento(QString());
    // Five characters more than the detail holds, the smallest of the overflows here: 30 stay in
    // the detail and record 2 begins with the remaining five.
    t3.Mensagem().SetText(QString(35, u'm'));
    const QStringList l = Linhas(*b);
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[0], QStringLiteral("01REMESSA01COBRANCA") + QString(7, u' ') + QStringLiteral("000000998877") + QString(8, u' ') +
                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("336") + QString(15, u' ') +
                        QStringLiteral("251225") + QString(8, u' ') + QStringLiteral("123456789012") + QString(266, u' ') +
                        QStringLiteral("00000003" "000001"));
    const QString &d = l[1];
    // The "3" after the number is its digit, this time with portfolio 20: 3*2 + 2*3 + 1*4 + 2*7 =
    // 30, remainder 8, and 11 - 8 = 3.
    EXPECT_EQ(Trecho(d, 1, 120), QStringLiteral("102" "11222333000181" "123456789012") + QString(8, u' ') +
                                     QStringLiteral("SEU-123").leftJustified(25) + QStringLiteral("0" "0000000123" "3") +
                                     QString(8, u' ') + QStringLiteral("336") + QString(21, u' ') + QStringLiteral("20" "01") +
                                     QStringLiteral("D123").leftJustified(10));
    // Columns 157 to 160 are taken from the record itself, so this comparison says nothing about
    // them; they are there to keep the later columns in place.
    EXPECT_EQ(Trecho(d, 121, 218), QStringLiteral("100126" "0000000015075") + QString(8, u' ') + QStringLiteral("01" "N" "201225") +
                                       Trecho(d, 157, 160) + QStringLiteral("0000000000033") + QString(6, u' ') +
                                       QString(13, u'0') + QStringLiteral("110126") + QString(7, u' ') + QString(13, u'0'))
        << "no discount amount: its date is blank";
    EXPECT_EQ(Trecho(d, 219, 351), QStringLiteral("01" "00012345678909") + QStringLiteral("MARIA DA SILVA").leftJustified(40) +
                                       QStringLiteral("RUA A 10 ").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) +
                                       QStringLiteral("01310-10") + QStringLiteral("SAO PAULO").leftJustified(15) + QStringLiteral("SP"));
    // The "2" and "02" after the message go with the 2 percent fine; the second title has no fine
    // and shows 000 in the same three columns.
    EXPECT_EQ(Trecho(d, 352, 400), QStringLiteral("PARTE0...|PARTE1...|PARTE2...|") + QStringLiteral("2" "02" " " "000000" "00" " " "000002"));
    EXPECT_EQ(Trecho(d, 401, 521), QStringLiteral("02" "11222333000181") + QStringLiteral("EMPRESA TESTE LTDA").leftJustified(40) +
                                       QStringLiteral("AV BRASIL 500 SALA 2").leftJustified(40) + QStringLiteral("CURITIBA").leftJustified(15) +
                                       QStringLiteral("PR" "80000100"));
    // The minimum of 50.00 is written as 5000 cents and the three partial payments as 03. The
    // second title sets none of this and has the code 3 followed by blanks.
    EXPECT_EQ(Trecho(d, 522, 710), QStringLiteral("MARIA@EXEMPLO.COM").leftJustified(120) + QString(6 + 13 + 6 + 13, u' ') +
                                       QStringLiteral("2" " " "0000000005000") + QString(13, u' ') + QStringLiteral(" 03"))
        << "no maximum: no limit kind";
    // Record 2 gives 320 columns to the rest of the message, then repeats the document number, due
    // date and value of its title before its own sequence number.
    EXPECT_EQ(l[2], QStringLiteral("2") + QStringLiteral("PARTE3...|PARTE4...|PARTE5...|PARTE6...|PARTE7...|PARTE8...|PARTE9...|").leftJustified(320) +
                        QString(44, u' ') + QStringLiteral("D123      " "100126" "0000000015075" "000003"));
    const QString &d2 = l[3];
    EXPECT_EQ(Trecho(d2, 38, 62), QStringLiteral("D2").leftJustified(25)) << "no own number: the document's";
    EXPECT_EQ(Trecho(d2, 83, 85), QStringLiteral("000"));
    EXPECT_EQ(Trecho(d2, 151, 156), QStringLiteral("000000")) << "an unset date is zeros";
    EXPECT_EQ(Trecho(d2, 174, 192), QStringLiteral("050126" "0000000000500"));
    EXPECT_EQ(Trecho(d2, 352, 381), QStringLiteral("CURTA LINHA").leftJustified(30));
    EXPECT_EQ(Trecho(d2, 382, 384), QStringLiteral("000"));
    EXPECT_EQ(Trecho(d2, 680, 710), QStringLiteral("3") + QString(30, u' '));
    EXPECT_EQ(Trecho(d2, 395, 400), QStringLiteral("000004")) << "the message fits the detail: no record 2";
    const QString &d3 = l[4];
    EXPECT_EQ(Trecho(d3, 111, 120), QStringLiteral("SEU-3").leftJustified(10)) << "no document: the own number";
    EXPECT_EQ(Trecho(l[5], 1, 6), QStringLiteral("2MMMMM"));
    EXPECT_EQ(Trecho(l[5], 366, 375), QStringLiteral("SEU-3").leftJustified(10));
    EXPECT_EQ(l[6], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000007"));
    // Splitting and upper-casing must work on a copy. If the title's own text were changed, the
    // second run checked next would write another file.
    EXPECT_EQ(a.Mensagem().Text().trimmed(), lMensagem) << "the title keeps its message";
    EXPECT_EQ(Linhas(*b), l) << "a second run writes the same file";
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("336-c6-cnab400.rem"), Bytes(*b));

    // With this modality the header's account field, columns 109 to 120, is filled with zeros
    // instead of the account and its digit.
    b->Cedente().SetModalidade(QStringLiteral("2"));
    EXPECT_EQ(Trecho(Linhas(*b).at(0), 109, 120), QString(12, u'0'));
    // C6 is refused in CNAB 240, and the refusal comes as an exception whose text is compared.
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("Não permitido para o layout deste banco."));
}

// Builds a return of header, the given details and trailer. The header holds the file number at
// column 22, the beneficiary code at 39, the bank at 77 and the date at 125; ABanco lets a test
// pass off the file as another bank's.
QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "336")
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(22, "00042").Por(39, "000000998877").Por(51, "OUTRA EMPRESA")
             .Por(77, ABanco).Por(125, "261225").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// A paid or refused title with amounts in cents that fit together: 15075 of value plus 110 of
// interest make the 15185 received. The reasons are four groups of four digits, zeros meaning
// none, and the zeros at column 296 stand for a credit date that is not set.
QString Detalhe400(const char *AOcorrencia, const char *AMotivos = "0000000000000000", const char *ACarteira = "12")
{
    return TLinha(400).Por(1, "102" "11222333000181" "12345678901" "2").Por(38, "SEU-1").Por(63, "0000000123")
        .Por(107, ACarteira).Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "100126")
        .Por(153, "0000000015075").Por(174, "12").Por(176, "0000000000250").Por(228, "0000000000100")
        .Por(241, "0000000000200").Por(254, "0000000015185").Por(267, "0000000000110").Por(280, "0000000000050")
        .Por(296, "000000").Por(378, AMotivos);
}

TEST(BancoC6400, Retorno)
{
    auto b = BoletoC6();
    // The reasons split into 9021, 0000, 9300 and 0000, and the zero groups are skipped, so two
    // remain. The second detail carries 9021 as well, but its occurrence is a payment. The record
    // 2 at the end must not become a title.
    LerRetorno(*b, Retorno400({Detalhe400("03", "9021000093000000"), Detalhe400("06", "9021000000000000", "14"),
                               TLinha(400).Por(1, "2").Texto()}));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("9021|9300"));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QStringLiteral("9021-Digito do nosso numero inválido|9300 - Outros Motivos"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("12"));
    EXPECT_EQ(t.CaracTitulo(), tcVinculada);
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DS"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.DataCredito(), 0);
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(50) / 100);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    const TDOZuTitulo &t2 = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(t2.MotivoRejeicaoComando().Count(), 0) << "a payment reads no reasons";
    EXPECT_EQ(t2.CaracTitulo(), tcDescontada);

    // Calls the bank's reader directly with a list of lines instead of going through the stream.
    // The header names 341, which must be refused before its other fields matter.
    TStringList lLinhas;
    for (const QString &s : Retorno400({}, "341"))
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }),
              QStringLiteral("retorno.retnão é um arquivo de retorno do C6BANK"));
    auto lOutro = BoletoC6();
    lOutro->Cedente().SetCodigoCedente(QStringLiteral("5"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lOutro, Retorno400({Detalhe400("06")})); }),
              QStringLiteral("O Código de cedente do arquivo 000000998877 não é o mesmo do componente 5."));
    // With this switch on, the code that was refused just above is accepted and written over the
    // beneficiary's own. The name is read from column 47, while the code fills 39 to 50, hence the
    // leading 8877.
    lOutro->SetLeCedenteRetorno(true);
    LerRetorno(*lOutro, Retorno400({Detalhe400("06")}));
    EXPECT_EQ(lOutro->Cedente().CodigoCedente(), QStringLiteral("000000998877"));
    EXPECT_EQ(lOutro->Cedente().Nome(), QStringLiteral("8877OUTRA EMPRESA")) << "the name's field begins inside the code's";
    EXPECT_EQ(lOutro->Cedente().Conta(), QStringLiteral("12345678901"));
    EXPECT_EQ(lOutro->Cedente().ContaDigito(), QStringLiteral("2"));
    EXPECT_EQ(lOutro->Cedente().Agencia(), QStringLiteral("0001"));
    EXPECT_FALSE(Mensagem([&] { LerRetorno(*b, Retorno400({Detalhe400("06", "0000000000000000", "1X")})); }).isEmpty());
    // Item 0 is the header, so this shortens the detail to 399 characters.
    QStringList lCurto = Retorno400({Detalhe400("06")});
    lCurto[1].chop(1);
    EXPECT_NE(Mensagem([&] { LerRetorno(*b, lCurto); }), QStringLiteral("(nada)")) << "a line of another length";
    b->SetLayoutRemessa(c240);
    TStringList l240;
    l240.Add(QString(240, u'0'));
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno240(l240); }), QStringLiteral("Não permitido para o layout deste banco."));
}

// Writes three titles, carries their detail fields to the columns of a return and reads them back.
// The messages have 40 to 42 characters, so record 2 appears too and the loop has to pick the
// details by their first character.
TEST(BancoC6400, IdaEVolta)
{
    auto b = BoletoC6();
    for (int i = 0; i < 3; ++i) {
        // The steps keep the titles apart: numbers 5, 42 and 79, values 12.34, 999.99 and 1987.64,
        // and due dates 11 days apart. A field taken from the wrong title would show.
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("10"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
        t.Mensagem().SetText(QString(40 + i, u'x'));
    }
    QStringList lDetalhes;
    for (const QString &r : Linhas(*b))
        if (r.startsWith(u'1'))
            lDetalhes << BancoComponenteTeste::Levar(r, Detalhe400("06"), {{38, 62, 38}, {64, 73, 63}, {107, 108, 107}, {111, 120, 117},
                                                     {121, 126, 147}, {127, 139, 153}});
    auto lLeitor = BoletoC6();
    LerRetorno(*lLeitor, Retorno400(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        BancoComponenteTeste::ConferirIdaEVolta(lIda, lVolta);
        // Document and own number come back padded to the width of their fields, so the blanks are
        // cut before comparing.
        EXPECT_EQ(lVolta.NumeroDocumento().trimmed(), lIda.NumeroDocumento());
        EXPECT_EQ(lVolta.SeuNumero().trimmed(), lIda.SeuNumero());
    }
}

}  // namespace
