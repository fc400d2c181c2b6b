// Pine and its Bradesco variant: the digits, barcodes and printed fields, the CNAB 400 remittance
// with its message, guarantor and invoice records, the return (Pine's number in both) and the
// way back.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoPine.h"
#include "boleto/bancos/DOZuBancoPineBradesco.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// One text for the whole list lets the tables below state the expected reasons as plain strings,
// with "" for none.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Serves both banks, Pine by default. The values are chosen to be told apart: the operation
// 7654321 belongs in Pine's barcode, the account 123456 in the Bradesco one, and the beneficiary
// code has letters, so it must pass through the files as text.
std::unique_ptr<TDOZuBoleto> BoletoPine(TDOZuTipoCobranca ATipo = cobBancoPine)
{
    auto b = Boleto(ATipo, c400);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("0001"));
    c.SetConta(QStringLiteral("123456"));
    c.SetContaDigito(QStringLiteral("7"));
    c.SetOperacao(QStringLiteral("7654321"));
    c.SetCodigoCedente(QStringLiteral("PINE001"));
    return b;
}

// Módulo 10, weights 2 and 1 from the right over agency, portfolio and number (a product above
// 9 adds its digits): 0001 112 0000000001 sums 2 + 2 + 1 + 1 + 0 + 4 = 10, digit 0;
// ...02 sums 4 + 8 = 12, digit 8; ...05 sums (10 → 1) + 8 = 9, digit 1.
TEST(BancoPine, DigitosCodigosDeBarrasECampos)
{
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"1", "0"}, {"2", "8"}, {"5", "1"}};
    // Each case gets its own component, so its number is the single title in the list.
    for (const TCaso &k : kCasos) {
        auto b = BoletoPine();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("112"));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
    auto b = BoletoPine();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"), QStringLiteral("112"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000002-8"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001/PINE001"));
    // The free field is agency 4, portfolio 3, operation 7, number 10 and digit 1, together 25
    // characters.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("0001" "112" "7654321" "0000000002" "8"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"));

    auto v = BoletoPine(cobBancoPineBradesco);
    TDOZuTitulo &tv = Titulo(*v, QStringLiteral("2"), QStringLiteral("09"));
    // The variant uses the Bradesco rule, módulo 11 with weights 2 to 7 from the right over
    // portfolio and number: 09 and 00000000002 give 2·2 + 9·7 = 67, remainder 1, and so "P". The
    // number has eleven digits here instead of ten.
    EXPECT_EQ(v->Banco().MontarCampoNossoNumero(tv), QStringLiteral("09/00000000002-P"));
    v->Cedente().SetAgenciaDigito(QStringLiteral("9"));
    EXPECT_EQ(v->Banco().MontarCampoCodigoCedente(tv), QStringLiteral("0001-9/123456-7"));
    const QString lBarras = v->Banco().MontarCodigoBarras(tv);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("2379"));
    // This free field has another make-up: agency 4, portfolio 2, number 11 without its digit,
    // account padded to seven and a closing zero. The operation code does not enter it.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("0001" "09" "00000000002" "0123456" "0"));
    EXPECT_EQ(v->Banco().LocalPagamento(), QStringLiteral("Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"));
}

TEST(BancoPine, Tabelas)
{
    auto b = BoletoPine();
    TDOZuBanco &l = b->Banco();
    EXPECT_EQ(l.CodOcorrenciaToTipo(1), toRetornoRegistroConfirmado);
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(l.CodOcorrenciaToTipo(1)), QStringLiteral("Entrada Confirmada"));
    EXPECT_EQ(l.CodOcorrenciaToTipo(4), toTipoOcorrenciaNenhum);
    // A type without a code gives an empty string for both code and description, and an unknown
    // code such as 4 gives toTipoOcorrenciaNenhum; none of these raises an error.
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoCustasProtesto), QString());
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoCustasProtesto), QString());
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoTarifaMensalBaixasCarteira), QStringLiteral("97"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 87), QStringLiteral("87-Excede Prazo máximo entre emissão e vencimento"));
    // A reason missing from the table for this occurrence still yields a text, with the number
    // padded to two digits.
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 6), QStringLiteral("06 - Outros Motivos"));
    // A document type that matches nothing is handed back unchanged, so what the caller typed can
    // reach the file.
    EXPECT_EQ(TDOZuBancoPine::CodigoEspecieDoc(QStringLiteral("dm")), QStringLiteral("dm")) << "compared exactly";
    EXPECT_EQ(TDOZuBancoPine::CodigoEspecieDoc(QStringLiteral(" RE ")), QStringLiteral("05"));
    EXPECT_EQ(TDOZuBancoPine::CodigoToEspecieDoc(31), QStringLiteral("CD"));
    // In this direction there is a fallback: the number 7 gives "OU".
    EXPECT_EQ(TDOZuBancoPine::CodigoToEspecieDoc(7), QStringLiteral("OU"));
}

TEST(BancoPine400, Remessa)
{
    auto b = BoletoPine();
    // When the bank issues the slip it also assigns the number, so the detail must show zeros
    // where the number and digit would stand, although the title has number 2.
    b->Cedente().SetResponEmissao(tbBancoEmite);
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("2"), QStringLiteral("112"));
    a.SetPercentualMulta(2);
    // The kind of fine decides both the mark and the decimals. Two per cent is written as 2 and
    // 20000, four implied decimals; the fixed 2.00 of the other title is written as 1 and 200, in
    // cents.
    a.SetCodigoMulta(cmPercentual);
    // The fine date is sent as days after the due date, 13 January against 10 January giving 03.
    // The protest date works the same way: 20 January gives the 10 in columns 392 and 393.
    a.SetDataMulta(EncodeDate(2026, 1, 13));
    a.SetDataProtesto(EncodeDate(2026, 1, 20));
    a.SetValorDesconto(Currency(5));
    a.SetDataDesconto(EncodeDate(2026, 1, 5));
    // Instruction 94 moves the first message line into the detail, so the message record begins
    // with the second. Without it, that space belongs to the guarantor's name and the record
    // begins with the first line.
    a.SetInstrucao1(QStringLiteral("94"));
    // Six lines are one more than is sent: the first goes to the detail, four go to the record,
    // and "sexta" is left out.
    a.Mensagem().SetText(QStringLiteral("no detalhe\r\nsegunda\r\nterceira\r\nquarta\r\nquinta\r\nsexta"));
    a.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista"));
    a.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    a.Sacado().SacadoAvalista().SetPessoa(pJuridica);
    a.Sacado().SacadoAvalista().SetCEP(QStringLiteral("80000-100"));
    // Four invoices are one more than a record holds, which forces a second one. Number, value,
    // date and key differ in each, so a repeated or swapped invoice shows up; the key is 43 threes
    // and the index, 44 digits.
    for (int i = 0; i < 4; ++i) {
        auto lNota = std::make_unique<TDOZuDadosNFe>();
        lNota->SetNumNFe(QString::number(100 + i));
        lNota->SetValorNFe(Currency(10 + i));
        lNota->SetEmissaoNFe(EncodeDate(2025, 12, 1 + i));
        lNota->SetChaveNFe(QString(43, u'3') + QString::number(i));
        // The list takes over the invoice, and lNota is empty after the move, so its fields have
        // to be set before this call.
        a.ListaDadosNFe().Add(std::move(lNota));
    }
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("5"), QStringLiteral("112"));
    t2.SetSeuNumero(QString());
    t2.SetPercentualMulta(2);
    t2.SetCodigoMulta(cmValorFixo);
    t2.Mensagem().SetText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6"));
    // The occurrence chosen on the title is what fills columns 109 and 110: this one gives 18, the
    // other title keeps 01.
    t2.OcorrenciaOriginal().SetTipo(toRemessaSustarProtesto);
    const QStringList l = Remessa(*b, 400);
    // The nine lines are the header, five for the first title (detail, message, guarantor and two
    // invoice records), two for the second (detail and message) and the trailer.
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(l[0], QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("PINE001").leftJustified(20) +
                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("643BANCO PINE     251225") +
                        QString(294, u' ') + QStringLiteral("000001"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 126), QStringLiteral("102" "11222333000181") + QStringLiteral("PINE001").leftJustified(20) +
                                     QStringLiteral("D2").leftJustified(25) + QString(11, u'0') + QString(16, u' ') +
                                     QStringLiteral("2" "0000000020000" "03") + QStringLiteral("  " "1" "01") +
                                     QStringLiteral("SEU-2").leftJustified(10) + QStringLiteral("100126"))
        << "the bank numbers it: eleven zeros and issuer 1";
    // The discount date comes before its value, and the thirteen zeros ahead of them are the
    // interest, which this title does not set.
    EXPECT_EQ(Trecho(d, 127, 192), QStringLiteral("0000000015075" "643" "00000" "01" "N" "201225" "9400") + QString(13, u'0') +
                                       QStringLiteral("050126" "0000000000500"));
    EXPECT_EQ(Trecho(d, 219, 400), QStringLiteral("01" "00012345678909") + QStringLiteral("MARIA DA SILVA").leftJustified(30) +
                                       QString(10, u' ') + QStringLiteral("RUA A 10 ").leftJustified(40) +
                                       QStringLiteral("CENTRO").leftJustified(12) + QStringLiteral("01310100") +
                                       QStringLiteral("SAO PAULO").leftJustified(15) + QStringLiteral("SP") +
                                       QStringLiteral("NO DETALHE").leftJustified(40) + QStringLiteral("10" "0" "000002"));
    EXPECT_EQ(l[2], QStringLiteral("20") + QStringLiteral("SEGUNDA").leftJustified(69) + QStringLiteral("TERCEIRA").leftJustified(69) +
                        QStringLiteral("QUARTA").leftJustified(69) + QStringLiteral("QUINTA").leftJustified(69) + QString(69 + 47, u' ') +
                        QStringLiteral("000003"))
        << "instruction 94: the first line is in the detail, the record takes lines 2 to 5";
    // The guarantor's record is checked from column 122: document type and number, 52 blanks for
    // the address parts that were not given, and the postal code without its hyphen.
    EXPECT_EQ(Trecho(l[3], 1, 1) + Trecho(l[3], 122, 197), QStringLiteral("5" "02" "11444777000161") + QString(40 + 12, u' ') +
                                                               QStringLiteral("80000100"));
    // An invoice block has 80 columns: number 15, value 13, date 8 and key 44. Three of them fit
    // after the record type, so the next begins at column 82, where the 1 of invoice 101 is seen.
    EXPECT_EQ(Trecho(l[4], 1, 82), QStringLiteral("4") + QStringLiteral("100").leftJustified(15) + QStringLiteral("0000000001000") +
                                       QStringLiteral("01122025") + QString(43, u'3') + QStringLiteral("0") + u'1');
    // An unused block is not left blank throughout: its number is fifteen blanks, while value,
    // date and key are 65 zeros.
    EXPECT_EQ(Trecho(l[5], 82, 241), QString(15, u' ') + QString(65, u'0') + QString(15, u' ') + QString(65, u'0'))
        << "four invoices: the second record carries one and two fillers";
    EXPECT_EQ(Trecho(l[5], 395, 400), QStringLiteral("000006"));
    const QString &d2 = l[6];
    EXPECT_EQ(Trecho(d2, 90, 110), QStringLiteral("1" "0000000000200" "00") + QStringLiteral("  " "1" "18"));
    EXPECT_EQ(Trecho(d2, 111, 120), QStringLiteral("D5").leftJustified(10)) << "no own number: the document's";
    EXPECT_EQ(Trecho(d2, 352, 391), QString(40, u' ')) << "no instruction 94: the guarantor's name, none";
    // There is no instruction 94 here, so five of the six lines fit in the record and the detail
    // takes none.
    EXPECT_EQ(Trecho(l[7], 1, 347), (QStringLiteral("20") + QStringLiteral("1").leftJustified(69) + QStringLiteral("2").leftJustified(69) +
                                     QStringLiteral("3").leftJustified(69) + QStringLiteral("4").leftJustified(69) + QStringLiteral("5")).leftJustified(347))
        << "six lines: the first five";
    EXPECT_EQ(l[8], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000009"));
    // Bytes generates the file once more from the same component, so nothing since the first
    // generation may have changed the titles. The result is handed over whole, which also covers
    // the columns not looked at above.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("643-pine-cnab400.rem"), Bytes(*b));

    // The header replaces what the list held.
    TStringList lLinhas;
    lLinhas.Add(QStringLiteral("antes"));
    lLinhas.Add(QStringLiteral("outra"));
    // The list starts with two foreign lines and must end with the header alone, so a caller
    // cannot gather anything in it before the header is made.
    b->Banco().BancoClass().GerarRegistroHeader400(1, lLinhas);
    EXPECT_EQ(lLinhas.Count(), 1);

    // The Bradesco variant: its number block and issuer code, no guarantor record.
    auto v = BoletoPine(cobBancoPineBradesco);
    // The client issues the slip here, which gives 4 as the issuer code where the bank's own issue
    // gave 1 for Pine.
    v->Cedente().SetResponEmissao(tbCliEmite);
    TDOZuTitulo &tv = Titulo(*v, QStringLiteral("2"), QStringLiteral("09"));
    tv.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista"));
    const QStringList lv = Remessa(*v, 400);
    // A guarantor is named, yet there are just the header, the detail and the trailer.
    ASSERT_EQ(lv.size(), 3);
    EXPECT_EQ(Trecho(lv[1], 63, 110), QString(11, u'0') + QStringLiteral("000000000002P") + QString(3, u' ') +
                                          QStringLiteral("0" "0000000000000" "00") + QStringLiteral("  " "4" "01"));
    // The variant mixes two banks: the detail names 237 as the collecting bank, while the header
    // still presents the file as Pine's, 643.
    EXPECT_EQ(Trecho(lv[1], 140, 142), QStringLiteral("237"));
    EXPECT_EQ(Trecho(lv[0], 77, 94), QStringLiteral("643BANCO PINE     "));
}

// The bank code is a parameter so that a test can pass off a return as another bank's. The header
// carries PINE001 as company code, which the reader compares with the component's.
QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "643")
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "PINE001").Por(47, "OUTRA EMPRESA").Por(77, ABanco)
             .Por(95, "261225").Por(109, "00042").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// Column 95 holds a number other than the one in column 63, so it is clear which of them a bank
// reads as its own and which as the correspondent's.
QString Detalhe400(const char *AOcorrencia, const char *AMotivos = "")
{
    return TLinha(400).Por(1, "102" "11222333000181").Por(38, "D2").Por(63, "0000000002").Por(83, "112")
        .Por(95, "00000000077").Por(108, "2").Por(109, AOcorrencia).Por(111, "121225").Por(117, "SEU-2").Por(147, "100126")
        .Por(153, "0000000015075").Por(174, "12").Por(228, "0000000000100").Por(241, "0000000000200")
        .Por(254, "0000000015000").Por(267, "0000000000110").Por(378, AMotivos).Por(386, "150126");
}

TEST(BancoPine400, Retorno)
{
    // Pairs of zeros are dropped, so 1400 leaves 14 alone. A code with letters is kept and gets
    // the general text, and a settlement ignores the reasons even when the file has one.
    struct TCaso {
        const char *Ocorrencia, *Motivos, *Codigos, *Textos;
    } const kCasos[] = {
        {"03", "1400", "14", "14-Registro em duplicidade"},
        {"16", "AA99", "AA|99", "AA - Outros Motivos|99-Ocorrência desconhecida na remessa."},
        {"06", "14", "", ""},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Motivos);
        auto b = BoletoPine();
        QString lDetalhe = Detalhe400(k.Ocorrencia, k.Motivos);
        // Index 385 is column 386, the credit date. Filled with zeros it stands for no date, and
        // the reader has to get through it without an error.
        lDetalhe.replace(385, 6, QStringLiteral("000000"));
        LerRetorno(*b, Retorno400({lDetalhe}));
        ASSERT_EQ(b->ListadeBoletos().Count(), 1);
        const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
        EXPECT_EQ(Lista(t.MotivoRejeicaoComando()).toStdString(), k.Codigos);
        EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()).toStdString(), k.Textos);
    }
    auto b = BoletoPine();
    LerRetorno(*b, Retorno400({Detalhe400("06")}));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000002"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("112"));
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DS"));
    EXPECT_EQ(t.CaracTitulo(), tcVinculada);
    EXPECT_EQ(t.ValorPago(), Currency(150));
    // The value received is the sum of two columns, 150.00 paid and 1.10 interest, while ValorPago
    // stays at 150.00.
    EXPECT_EQ(t.ValorRecebido(), Currency(15110) / 100) << "paid plus interest";
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-2"));

    auto v = BoletoPine(cobBancoPineBradesco);
    LerRetorno(*v, Retorno400({Detalhe400("06")}));
    // The variant takes the number in column 95 as the correspondent's.
    EXPECT_EQ(v->ListadeBoletos().GetObject(0)->NossoNumeroCorrespondente(), QStringLiteral("00000000077"));
    TStringList lLinhas;
    // The trailer and header are well formed apart from the bank code, so 237 alone causes the
    // refusal, although the variant puts that code in its barcodes.
    for (const QString &s : Retorno400({}, "237"))
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { v->Banco().BancoClass().LerRetorno400(lLinhas); }),
              QStringLiteral("retorno.retnão é um arquivo de retorno do Banco Pine")) << "the variant's returns are Pine's";
    auto lOutro = BoletoPine();
    // With another beneficiary code the file is refused, and the message names both codes, the
    // file's first.
    lOutro->Cedente().SetCodigoCedente(QStringLiteral("OUTRO"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lOutro, Retorno400({Detalhe400("06")})); }),
              QStringLiteral("Código da Empresa do arquivo inválido PINE001 c:OUTRO"));
    // Once the component may take the beneficiary from the file, the same return is accepted and
    // PINE001 replaces OUTRO.
    lOutro->SetLeCedenteRetorno(true);
    LerRetorno(*lOutro, Retorno400({Detalhe400("06")}));
    EXPECT_EQ(lOutro->Cedente().CodigoCedente(), QStringLiteral("PINE001"));
    lOutro->SetLeCedenteRetorno(false);
    // The code now matches, since the read above has just adopted it, so the document number is
    // what is left to differ. The check depends on that order; "(nada)" is the text that would
    // mean no exception.
    lOutro->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_NE(Mensagem([&] { LerRetorno(*lOutro, Retorno400({Detalhe400("06")})); }), QStringLiteral("(nada)"));
}

TEST(BancoPine400, IdaEVolta)
{
    auto b = BoletoPine();
    // The client has to issue the slips here: with the bank as issuer the remittance would carry
    // zeros for the number and the comparison at the end could not hold.
    b->Cedente().SetResponEmissao(tbCliEmite);
    for (int i = 0; i < 3; ++i) {
        // The index spreads the values: numbers 5, 42 and 79, due dates 0, 11 and 22 days later,
        // and amounts of 12.34, 999.99 and 1987.64.
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("112"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    QStringList lDetalhes;
    // Details are picked by their leading 1. For each, five fields are copied into a settlement
    // line; a triple gives the first and last column in the remittance and the first column in the
    // return, so {121, 126, 147} carries the due date. The number is copied without its check
    // digit, columns 63 to 72.
    for (const QString &r : Remessa(*b, 400))
        if (r.startsWith(u'1'))
            lDetalhes << BancoComponenteTeste::Levar(r, Detalhe400("06"), {{38, 62, 38}, {63, 72, 63}, {111, 120, 117},
                                                                          {121, 126, 147}, {127, 139, 153}});
    // A second component does the reading, so what is compared comes from the file and not from
    // the titles that produced it. It is built alike, because the reader checks its code and
    // document against the file.
    auto lLeitor = BoletoPine();
    LerRetorno(*lLeitor, Retorno400(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    // Titles are matched by position, so the reader must keep the order of the details. The
    // document number is trimmed as it comes back with the padding of its 25 columns.
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        EXPECT_EQ(lVolta.NossoNumero(), lIda.NossoNumero());
        EXPECT_EQ(lVolta.Vencimento(), lIda.Vencimento());
        EXPECT_EQ(lVolta.ValorDocumento(), lIda.ValorDocumento());
        EXPECT_EQ(lVolta.NumeroDocumento().trimmed(), lIda.NumeroDocumento());
    }
}

}  // namespace
