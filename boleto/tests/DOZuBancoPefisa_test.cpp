// Pefisa: the digit ("P" for remainder 1), barcode and printed fields, the code tables, the CNAB
// 400 remittance with its 710-character detail and message record, and the return.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoPefisa.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Puts a reason list on one line, so that "90|21|99|99" fails when a code is missing, repeated or
// moved.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// The transmission code is the account 13000123 followed by its digit 4, and the return test
// depends on that: the reader puts the two together from the header and compares the result with
// this value. The beneficiary code 445566 is separate and goes to the barcode and the header of
// the remittance.
std::unique_ptr<TDOZuBoleto> BoletoPefisa()
{
    auto b = Boleto(cobBancoPefisa, c400);
    b->Cedente().SetCodigoCedente(QStringLiteral("445566"));
    b->Cedente().SetCodigoTransmissao(QStringLiteral("130001234"));
    b->Cedente().SetConta(QStringLiteral("13000123"));
    b->Cedente().SetContaDigito(QStringLiteral("4"));
    return b;
}

// The lines of a file whose details are 710 characters and its other records 400.
QStringList Linhas(const QByteArray &ABytes)
{
    // Splitting at CR LF leaves one empty piece after the last record, and that piece is dropped
    // two lines below. The EXPECT in between does not stop the test, so a file without the final
    // CR LF reports the failure and also loses its last record here.
    QStringList l = FromWindows1252(ABytes).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(l.last().isEmpty()) << "the last line ends with CR LF";
    l.removeLast();
    // The first character decides the width: details start with 1 and have 710 characters, the
    // others 400. One fixed width for the whole file would not fit this layout.
    for (const QString &s : l)
        EXPECT_EQ(s.size(), s.startsWith(u'1') ? 710 : 400) << s.left(20).toStdString();
    return l;
}

// Worked out by hand, módulo 11 with weights 2 to 7 from the right over 09 and the number: the
// 9 weighs 6 (54); 0000000001 adds 2 (56, remainder 1: "P"), 0000000006 adds 12 (66, remainder 0),
// 0000000123 adds 6 + 6 + 4 (70, remainder 4: 7).
TEST(BancoPefisa, DigitoCodigoDeBarrasECampos)
{
    // Remainder 1 would give 11 − 1 = 10, which is not a single digit, hence the "P"; remainder 0
    // gives 0, and remainder 4 gives 11 − 4 = 7.
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"1", "P"}, {"6", "0"}, {"123", "7"}};
    auto b = BoletoPefisa();
    // The three titles stay in the same component, in the order of the table. The checks after the
    // loop fetch index 2, which is number 123, so a case added before it would shift them.
    for (const TCaso &k : kCasos) {
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("09"));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
    TDOZuTitulo &t = *b->ListadeBoletos().GetObject(2);
    // The printed number shows the portfolio with three digits, 009, then ten digits of number, a
    // blank and the check digit.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("0090000000123 7"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/445566"));
    const QString lCodigo = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lCodigo.size(), 44);
    EXPECT_TRUE(lCodigo.startsWith(QStringLiteral("1749")));
    // The free field holds the beneficiary code padded to twelve digits, the number in ten, the
    // portfolio in two and one final digit, 25 in all.
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("000000445566" "0000000123" "09" "4"));
    // The final digit tells who issues the slip: 4 with the setting the component starts with, 3
    // once the bank does it. The change comes after the first barcode is taken, so both values are
    // seen on the same title.
    b->Cedente().SetResponEmissao(tbBancoEmite);
    EXPECT_TRUE(b->Banco().MontarCodigoBarras(t).endsWith(u'3'));
    EXPECT_EQ(b->Banco().BancoClass().GetLocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
}

TEST(BancoPefisa, Tabelas)
{
    auto b = BoletoPefisa();
    TDOZuBancoClass &k = b->Banco().BancoClass();
    EXPECT_EQ(k.CodOcorrenciaToTipo(10), toRetornoBaixadoViaArquivo);
    // Code 11 has no meaning of its own here and falls to the general "other occurrences" type.
    EXPECT_EQ(k.CodOcorrenciaToTipo(11), toRetornoOutrasOcorrencias);
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoCustasProtesto), QStringLiteral("99"));
    // toRetornoProtestado comes out as 02, the code of a confirmed entry, and its description
    // agrees with that code. Turning a type into a code therefore loses information, and the
    // result cannot be turned back with certainty.
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoProtestado), QStringLiteral("02"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoProtestado), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), QString());
    EXPECT_EQ(k.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto), QStringLiteral("19"));
    // Sustar protesto is sent as 01, the code for registering a title, while cancelling the
    // protest instruction has its own 19. In the other direction, code 3 is read as a
    // registration.
    EXPECT_EQ(k.TipoOcorrenciaToCodRemessa(toRemessaSustarProtesto), QStringLiteral("01"));
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(31), toRemessaOutrasAlteracoes);
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    // The text depends on the occurrence as well as on the number: 9052 names the second discount
    // date for a refused entry and the plain discount date for a settlement. Codes are printed
    // with four digits, 0 giving "0000", and an unknown pair gives an empty text.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoRegistroRecusado, 9021, "9021-Digito do nosso numero inválido"},
        {toRetornoRegistroRecusado, 9052, "9052-Data de desconto 2 inválida"},
        {toRetornoLiquidado, 9052, "9052-Data de desconto inválida"},
        {toRetornoLiquidado, 9224, "9224-Carteira do Tipo G não pode inserir titulos"},
        {toRetornoBaixadoViaArquivo, 0, "0000-Baixa comandada cliente arquivo"},
        {toRetornoLiquidado, 0, ""},
        {toRetornoRegistroRecusado, 9001, ""},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo).toStdString(), m.Texto) << m.Codigo;
    // The 240-column layout is refused with an exception, so a caller does not get an empty header
    // back.
    EXPECT_EQ(Mensagem([&] { k.GerarRegistroHeader240(1); }), QStringLiteral("Não implementado CNAB240"));
}

TEST(BancoPefisa400, Remessa)
{
    auto b = BoletoPefisa();
    // The beneficiary's address is filled in because the long detail repeats it in the columns
    // after 400.
    b->Cedente().SetLogradouro(QStringLiteral("Av Central"));
    b->Cedente().SetNumeroRes(QStringLiteral("99"));
    b->Cedente().SetCidade(QStringLiteral("Curitiba"));
    b->Cedente().SetUF(QStringLiteral("PR"));
    b->Cedente().SetCEP(QStringLiteral("80000-000"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("123"), QStringLiteral("09"));
    t1.SetValorDocumento(Currency(100));
    t1.SetValorMoraJuros(2);
    // The field for interest is an amount per day. A monthly rate of 2 per cent on 100.00 is 2.00
    // a month, and a thirtieth of that, 0.0667, is rounded to 0.07 and written as 7 cents.
    t1.SetCodigoMoraJuros(cjTaxaMensal);
    // With no own number the detail falls back on the document number, D123; the second title does
    // the reverse and falls back on SEU-6. In both cases columns 38 and 111 receive the same text.
    t1.SetSeuNumero(QString());
    t1.Sacado().SetNomeSacado(QStringLiteral("joão"));
    t1.Sacado().SetEmail(QStringLiteral("joao@exemplo.com.br"));
    // The second line of the message goes to a record of type 2. The other title has a single line
    // and gets no such record, which is why two titles make five lines.
    t1.Mensagem().SetText(QStringLiteral("primeira\r\nsegunda"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("6"), QStringLiteral("09"));
    t2.SetValorDocumento(Currency(250));
    t2.SetMultaValorFixo(true);
    // The fine is a fixed amount here but the file carries a percentage: 5.00 on a title of 250.00
    // is 2 per cent, so columns 382 to 384 must read 2 and 02.
    t2.SetPercentualMulta(5);
    t2.SetValorMoraJuros(3);
    // Here the monthly figure is already an amount: 3.00 divided by 30 is 0.10, written as 10
    // cents.
    t2.SetCodigoMoraJuros(cjValorMensal);
    t2.SetNumeroDocumento(QString());
    t2.Mensagem().SetText(QStringLiteral("só uma"));
    t2.SetValorDesconto2(Currency(4));
    t2.SetDataDesconto2(EncodeDate(2026, 1, 2));
    // This payment type makes the tail of the detail carry 2 and V, the limits 200.00 and 300.00
    // and the number of partial payments as 03. The first title, which sets none of this, has a 3
    // and blanks.
    t2.SetTipoPagamento(tpAceita_Valores_entre_Minimo_Maximo);
    t2.SetValorMinPagamento(Currency(200));
    t2.SetValorMaxPagamento(Currency(300));
    t2.SetQtdePagamentoParcial(3);
    // The raw bytes are taken because the record widths differ. 42 is the file number, which the
    // header shows as 00000042 in columns 387 to 394.
    const QStringList l = Linhas(Bytes(*b, 42));
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 1, 100).toStdString(), (QStringLiteral("01REMESSA01COBRANCA       000000445566        ") +
                                                   QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("174") +
                                                   QString(15, u' ') + QStringLiteral("251225")).toStdString());
    EXPECT_EQ(Trecho(l[0], 387, 400), QStringLiteral("00000042" "000001"));
    const QString &d = l[1];
    // The number takes eleven digits here, one more than in the barcode, and is followed at once
    // by its check digit 7.
    EXPECT_EQ(Trecho(d, 1, 74).toStdString(), (QStringLiteral("102" "11222333000181" "130001234   ") + QString(8, u' ') +
                                               QStringLiteral("D123").leftJustified(25) + QStringLiteral("000000001237")).toStdString());
    EXPECT_EQ(Trecho(d, 107, 173).toStdString(),
              (QStringLiteral("09" "01" "D123      " "100126" "0000000010000") + QString(8, u' ') +
               QStringLiteral("01" "N" "201225" "0000" "0000000000007")).toStdString());
    // Upper-cased first, then freed of accents: the "ã" ends as a plain lower-case "a".
    EXPECT_EQ(Trecho(d, 235, 274), QStringLiteral("JOaO").leftJustified(40));
    EXPECT_EQ(Trecho(d, 382, 400), QStringLiteral("0" "00" " " "000000" "00" " " "000002"));
    // From column 401 the detail repeats the beneficiary: document type and number, name, address,
    // city, state and postal code, where 80000-000 loses its hyphen.
    EXPECT_EQ(Trecho(d, 401, 521).toStdString(), (QStringLiteral("02" "11222333000181") + QStringLiteral("EMPRESA TESTE LTDA").leftJustified(40) +
                                                  QStringLiteral("AV CENTRAL 99 ").leftJustified(40) + QStringLiteral("CURITIBA").leftJustified(15) +
                                                  QStringLiteral("PR" "80000000")).toStdString());
    EXPECT_EQ(Trecho(d, 522, 641), QStringLiteral("JOAO@EXEMPLO.COM.BR").leftJustified(120));
    EXPECT_EQ(Trecho(d, 642, 710), QString(6 + 13 + 6 + 13, u' ') + QStringLiteral("3") + QStringLiteral(" ") + QString(26, u' ') +
                                       QStringLiteral("   "));
    EXPECT_EQ(Trecho(l[2], 1, 81), QStringLiteral("2") + QStringLiteral("SEGUNDA").leftJustified(80));
    // The message record ends with the document number, due date and value of its title, which tie
    // it to the detail before it, and then takes a sequence number of its own.
    EXPECT_EQ(Trecho(l[2], 82, 400), QString(240 + 44, u' ') + QStringLiteral("D123      " "100126" "0000000010000" "000003"));
    const QString &e = l[3];
    EXPECT_EQ(Trecho(e, 38, 62), QStringLiteral("SEU-6").leftJustified(25));
    EXPECT_EQ(Trecho(e, 111, 120), QStringLiteral("SEU-6").leftJustified(10));
    EXPECT_EQ(Trecho(e, 161, 173), QStringLiteral("0000000000010"));
    EXPECT_EQ(Trecho(e, 382, 384), QStringLiteral("2" "02"));
    EXPECT_EQ(Trecho(e, 642, 710), QStringLiteral("020126" "0000000000400") + QString(19, u' ') + QStringLiteral("2" "V") +
                                       QStringLiteral("0000000020000" "0000000030000" " " "03"));
    EXPECT_EQ(Trecho(l[4], 1, 1), QStringLiteral("9"));
    EXPECT_EQ(Trecho(l[4], 395, 400), QStringLiteral("000005"));
}

// The header carries the account in column 27, its digit in 38 and the beneficiary code in 39, the
// three parts the reader checks or adopts. The file number is in 109 and the credit date in 380.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "13000123").Por(38, "4").Por(39, "445566").Por(77, "174")
             .Por(95, "261225").Por(109, "00042").Por(380, "291225").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// Reasons start at column 319 and the acceptance mark is in 295. The mark has a default of blank
// because the occurrence 19 case is the one that sets it.
QString Detalhe(const char *AOcorrencia, const char *AMotivos, const char *AAceite = " ")
{
    return TLinha(400).Por(1, "102" "11222333000181").Por(22, "009").Por(38, "SEU-1").Por(71, "0000000123")
        .Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "100126").Por(153, "0000000015075")
        .Por(166, "341" "0123").Por(176, "0000000000250").Por(189, "0000000000120").Por(215, "0000000000440")
        .Por(228, "0000000000330").Por(241, "0000000000220").Por(254, "0000000015185").Por(267, "0000000000110")
        .Por(280, "0000000000090").Por(295, AAceite).Por(296, "150126").Por(319, AMotivos);
}

TEST(BancoPefisa400, Retorno)
{
    auto b = BoletoPefisa();
    // Four details, one for each way of reading reasons: a refusal with several codes, a
    // write-off, an occurrence 19 that takes the acceptance mark, and a settlement.
    LerRetorno(*b, Retorno({Detalhe("03", "9021  9999"), Detalhe("10", "00"), Detalhe("19", "", "A"), Detalhe("06", "0000")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 29));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    ASSERT_EQ(b->ListadeBoletos().Count(), 4);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    // "9021  9999" is cut into pairs and the blank pair in the middle leaves no entry, so the list
    // has four items and not five.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("90|21|99|99")) << "two-character codes";
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09")) << "three characters read, two kept by the title";
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    // Received and paid values both come from column 254, with no interest added.
    EXPECT_EQ(t.ValorPago(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(120) / 100);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(90) / 100);
    EXPECT_EQ(t.Liquidacao().Banco(), 341);
    EXPECT_EQ(t.Liquidacao().Agencia(), QStringLiteral("0123"));
    const TDOZuTitulo &u = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(Lista(u.MotivoRejeicaoComando()), QStringLiteral("00"));
    EXPECT_EQ(Lista(u.DescricaoMotivoRejeicaoComando()), QStringLiteral("0000-Baixa comandada cliente arquivo"));
    const TDOZuTitulo &v = *b->ListadeBoletos().GetObject(2);
    // For occurrence 19 the reason is the letter in column 295, with its own description; the
    // reason columns of this detail are empty.
    EXPECT_EQ(Lista(v.MotivoRejeicaoComando()), QStringLiteral("A"));
    EXPECT_EQ(Lista(v.DescricaoMotivoRejeicaoComando()), QStringLiteral("A - Aceito"));
    const TDOZuTitulo &w = *b->ListadeBoletos().GetObject(3);
    // The detail holds 0000, that is two pairs, and one entry is kept.
    EXPECT_EQ(Lista(w.MotivoRejeicaoComando()), QStringLiteral("00")) << "a settlement always keeps its first reason";

    auto c = BoletoPefisa();
    // A transmission code unlike the account and digit in the header makes the reader refuse the
    // file.
    c->Cedente().SetCodigoTransmissao(QStringLiteral("999"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*c, Retorno({})); }), QStringLiteral("Código da Empresa do arquivo inválido"));
    // With this flag on, the very same file is accepted and its codes replace those of the
    // component: 13000123 and 4 become 130001234. A file without details is no error and leaves an
    // empty list.
    c->SetLeCedenteRetorno(true);
    LerRetorno(*c, Retorno({}));
    EXPECT_EQ(c->ListadeBoletos().Count(), 0);
    EXPECT_EQ(c->Cedente().CodigoTransmissao(), QStringLiteral("130001234"));
    EXPECT_EQ(c->Cedente().CodigoCedente(), QStringLiteral("445566"));
    // X1 is not a number, so reading the reason fails, and the message must name column 319 to
    // make the faulty field easy to find.
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*b, Retorno({Detalhe("03", "X1")})); }).contains(QStringLiteral("319")));
    TStringList lLinhas;
    QStringList lOutro = Retorno({});
    lOutro[0].replace(76, 3, QStringLiteral("341"));
    for (const QString &s : lOutro)
        lLinhas.Add(s);
    // Bypassing the component and calling the bank class directly shows that the class itself
    // refuses a header of bank 341.
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }).toStdString(),
              "retorno.retnão é um arquivo de retorno do PEFISA");
}

}  // namespace
