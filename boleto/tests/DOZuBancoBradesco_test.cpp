// Bradesco: the digit with "P", the free field and barcode, the CNAB 400 records (the NF-e
// key after position 400, messages, guarantor), the CNAB 240 segments and counters, the CNAB
// 400 return with its motives and PIX record, and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "Windows1252.h"
#include "Exception.h"
#include "boleto/LayoutsCnab.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoBradesco.h"

namespace {

using namespace CnabArquivoTeste;

// Gives each test its own component with the same beneficiary, so a test sets just what it is
// about. The agency, account and code values come back padded to field width in the expected
// records: agency 1234 as 01234, code 4567890 as twenty digits.
std::unique_ptr<TDOZuBoleto> BoletoBradesco(TDOZuLayoutRemessa ALayout = c400, TDOZuTipoCobranca ATipo = cobBradesco)
{
    auto b = std::make_unique<TDOZuBoleto>();
    // The clock is fixed because the header carries the file date: 251225 in positions 95 to 100
    // of the CNAB 400 header comes from here, and the expected text would change daily with the
    // real clock.
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(ATipo);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("0012345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetCodigoCedente(QStringLiteral("4567890"));
    return b;
}

// Adds a title to the component's own list, so each call also puts one more title in the next
// remittance. The returned reference lets a test change single fields afterwards. ADocumento feeds
// two fields: D1 as the document number and SEU-D1 as SeuNumero, which lets an expectation tell
// which of the two was written.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const QString &ADocumento = "D1")
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(ADocumento);
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    t.SetValorDocumento(Currency(1000));
    t.SetEspecieDoc(QStringLiteral("DM"));
    // A natural person makes the payer's type 01, and the eleven CPF digits are then padded on the
    // left to fourteen: 01 and 00012345678909 in the records below.
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("Maria da Silva"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua A"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetBairro(QStringLiteral("Centro"));
    t.Sacado().SetCEP(QStringLiteral("01310-100"));
    t.Sacado().SetCidade(QStringLiteral("Sao Paulo"));
    t.Sacado().SetUF(QStringLiteral("SP"));
    return t;
}

// --- numbers

// Módulo 11 of portfolio and number from the right, weights 2 to 7: 19 00000000002 gives 69,
// remainder 3, digit 8; 09 ...02 remainder 1, "P"; 09 ...07 remainder 0; 09 ...01 remainder 10.
TEST(BancoBradesco, DigitoComPECampoDoBoleto)
{
    // The 9 of the portfolio falls under weight 7 and gives 63 in each case. With portfolio 09,
    // number 2 adds 4 for 67, number 7 adds 14 for 77 and number 1 adds 2 for 65. So the four rows
    // cover a plain digit, the letter and both ends of the remainder range.
    struct TCaso {
        const char *Carteira, *Numero, *Digito;
    } const kCasos[] = {{"19", "2", "8"}, {"09", "2", "P"}, {"09", "7", "0"}, {"09", "1", "1"}};
    auto b = BoletoBradesco();
    for (const TCaso &k : kCasos) {
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        t.SetCarteira(QString::fromLatin1(k.Carteira));
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Carteira << "/" << k.Numero;
    }
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"));
    // The printed field shows the number padded to eleven digits, with the portfolio before it and
    // the letter as its digit.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
}

TEST(BancoBradesco, CampoLivreECodigoDeBarras)
{
    auto b = BoletoBradesco();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    // The free field starts at index 19 and has 25 characters: agency 1234, portfolio 09, eleven
    // digits of number, account 0012345 and a closing zero. The check digits of agency and account
    // are not in it.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("1234090000000000100123450"));
    t.SetNossoNumero(QStringLiteral("2"));
    t.SetVencimento(EncodeDate(2025, 3, 1));
    t.SetValorDocumento(Currency(100));
    // Factor 1007 is seven days after the day on which the due-date factor restarted at 1000. The
    // fifth character is the general digit: weights 2 to 9 from the right over the other 43 digits
    // sum to 348, remainder 7, and 11 - 7 = 4.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t), QStringLiteral("23794100700000100001234090000000000200123450"));
    b->Cedente().SetConta(QStringLiteral("12345"));
    // Index 36 is 19 plus the 4, 2 and 11 characters before the account. A five-digit account has
    // to be filled to seven, or the closing zero and the length of the barcode would shift.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(36, 7), QStringLiteral("0012345"));
}

TEST(BancoBradesco, NossoNumeroDaRemessaPorQuemEmite)
{
    auto b = BoletoBradesco();
    TDOZuBancoClass &k = b->Banco().BancoClass();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("0"));
    QString n, d;
    // When the bank issues the title, number zero means that no number was given yet, and it goes
    // with digit 0. That is not the module 11 result: portfolio 09 with eleven zeros sums to 63,
    // remainder 8, which would give 3.
    b->Cedente().SetResponEmissao(tbBancoEmite);
    k.DefineNossoNumeroEDigito(t, n, d);
    EXPECT_EQ(n + u'-' + d, QStringLiteral("00000000000-0"));
    // A number that was filled in keeps its calculated digit even when the bank issues, so the
    // zero digit belongs to the zero number and not to the issue mode.
    t.SetNossoNumero(QStringLiteral("123"));
    k.DefineNossoNumeroEDigito(t, n, d);
    EXPECT_EQ(n + u'-' + d, QStringLiteral("00000000123-") + k.CalcularDigitoVerificador(t));
    b->Cedente().SetResponEmissao(tbCliEmite);
    k.DefineNossoNumeroEDigito(t, n, d);
    EXPECT_EQ(n, QStringLiteral("00000000123"));
}

// --- CNAB 400

TEST(BancoBradesco400, RegistroUmComMultaJurosEChaveDaNFe)
{
    auto b = BoletoBradesco();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"));
    t.SetPercentualMulta(2);
    t.SetCodigoMoraJuros(cjTaxaMensal);
    t.SetValorMoraJuros(3);
    // With this date, and no discount amount set, positions 174 to 179 are expected as six zeros
    // and not as 311299.
    t.SetDataDesconto(EncodeDate(1999, 12, 31));
    t.Mensagem().SetText(QStringLiteral("Uma linha só"));
    QStringList l = RemessaDoComponente(*b, 400);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(Trecho(l[0], 27, 46), QStringLiteral("00000000000004567890"));
    EXPECT_EQ(Trecho(l[0], 77, 117), QStringLiteral("237BRADESCO       251225        MX0000003"));
    const QString &d = l[1];
    // Twenty zeros follow the record type, then the portfolio widened to three digits, the agency
    // to five, the account to seven and its digit. The later positions of the record count on
    // these widths.
    EXPECT_EQ(Trecho(d, 1, 37), QString(1, u'1') + QString(20, u'0') + QStringLiteral("009" "01234" "0012345" "6"));
    // The 2 in position 66 goes with a fine, and the four digits after it are the percentage with
    // two decimals: 2% is 0200. The number follows with its letter, as eleven digits and one
    // character.
    EXPECT_EQ(Trecho(d, 63, 82), QStringLiteral("000" "2" "0200" "00000000002P"));
    EXPECT_EQ(Trecho(d, 106, 110), QStringLiteral("2  01"));
    EXPECT_EQ(Trecho(d, 148, 150), QStringLiteral("01N"));
    // The monthly rate is turned into an amount per day: 3% of 1000.00 is 30.00, divided by 30
    // days gives 1.00, written as 100 cents in thirteen digits.
    EXPECT_EQ(Trecho(d, 161, 179), QStringLiteral("0000000000100" "000000")) << "3% a month of 1000.00 a day";
    EXPECT_EQ(Trecho(d, 219, 234), QStringLiteral("01" "00012345678909"));
    // Street, number, complement and district are joined with blanks. The payer has no complement,
    // which leaves two blanks between the number and the district.
    EXPECT_EQ(Trecho(d, 275, 290), QStringLiteral("RUA A 10  CENTRO"));
    EXPECT_EQ(Trecho(d, 335, 348), QStringLiteral("UMA LINHA Só  ")) << "the first message line, only a-z in capitals";
    EXPECT_EQ(Trecho(d, 395, 400), QStringLiteral("000002"));

    // With this flag PercentualMulta holds an amount of money instead of a rate, but the record
    // still wants a rate, so it is worked out from the title's value. The remittance is generated
    // again from the same component to see the change.
    t.SetMultaValorFixo(true);
    t.SetPercentualMulta(5);
    t.SetValorDocumento(Currency(250));
    EXPECT_EQ(Trecho(RemessaDoComponente(*b, 400)[1], 66, 70), QStringLiteral("20200")) << "5.00 of 250.00 is 2%";

    auto lNFe = std::make_unique<TDOZuDadosNFe>();
    lNFe->SetChaveNFe(QStringLiteral("35251211222333000181550010000000011000000019"));
    // The list takes over the invoice object, so the key has to be set before the move; lNFe is
    // null afterwards.
    t.ListaDadosNFe().Add(std::move(lNFe));
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    // This remittance goes straight into a buffer: record 1 now has 400 + 44 = 444 characters, not
    // the 400 passed to RemessaDoComponente. Windows-1252 uses one byte for each character, so
    // after decoding the indexes are still the positions in the file.
    b->GerarRemessaStream(3, &lBuffer);
    const QStringList lComNFe = FromWindows1252(lBuffer.data()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lComNFe[1].size(), 444);
    EXPECT_EQ(lComNFe[1].mid(400), QStringLiteral("35251211222333000181550010000000011000000019"));
}

TEST(BancoBradesco400, MensagensEAvalistaEmRegistros2E7)
{
    auto b = BoletoBradesco();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"));
    // The three lines go to different places. With a guarantor present, positions 335 to 394 of
    // record 1 hold the guarantor instead of the first line, and record 2 starts at the second
    // line.
    t.Mensagem().SetText(QStringLiteral("primeira\r\nsegunda ação\r\nterceira"));
    t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista SA"));
    t.Sacado().SacadoAvalista().SetLogradouro(QStringLiteral("Rua B"));
    t.Sacado().SacadoAvalista().SetNumero(QStringLiteral("5"));
    t.Sacado().SacadoAvalista().SetCEP(QStringLiteral("12345"));
    const QStringList l = RemessaDoComponente(*b, 400);
    ASSERT_EQ(l.size(), 5) << "header, 1, 2, 7, trailer";
    // Fifteen digits of document, two blanks and 43 characters of name make up the 60 positions
    // from 335 to 394.
    EXPECT_EQ(Trecho(l[1], 335, 394), QStringLiteral("011444777000161  ") + QStringLiteral("AVALISTA SA").leftJustified(43));
    // Record 2 drops the accents, unlike the message line inside record 1, where an accented
    // letter stays as it was typed.
    EXPECT_EQ(Trecho(l[2], 1, 20), QStringLiteral("2SEGUNDA ACAO       "));
    EXPECT_EQ(Trecho(l[2], 82, 90), QStringLiteral("TERCEIRA "));
    // Record 2 has slots of 80 characters from position 2 on. The second and third lines take the
    // first two, at 2 and 82, and the next 160 positions are the two slots left blank.
    EXPECT_EQ(Trecho(l[2], 162, 321), QString(160, u' '));
    // Records 2 and 7 close with the same 28 characters of portfolio, agency, account, digit and
    // number, which tie them to the title of the record 1 before them.
    EXPECT_EQ(Trecho(l[2], 367, 394), QStringLiteral("009" "01234" "0012345" "6" "00000000002P"));
    EXPECT_EQ(t.Mensagem().Strings(1), QStringLiteral("segunda ação")) << "the title keeps its message";
    // The five digits of the postal code are completed with zeros on the right to eight, so 12345
    // becomes 12345000; zeros on the left would make it another code.
    EXPECT_EQ(Trecho(l[3], 1, 54), QStringLiteral("7") + QStringLiteral("RUA B 5").leftJustified(45) + QStringLiteral("12345000"));
    EXPECT_EQ(Trecho(l[3], 367, 394), QStringLiteral("009" "01234" "0012345" "6" "00000000002P"));
    // The sequence number runs over all records of the file and not per title: the header is 1, so
    // line index i carries i + 1, up to 5 in the trailer.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
}

TEST(BancoBradesco400, NossoNumeroForaDaLarguraERecusado)
{
    auto b = BoletoBradesco();
    // The first title is valid and comes before the faulty one. The empty buffer at the end
    // therefore shows that a refusal leaves no half-written file, not even the header or the good
    // title.
    Titulo(*b, QStringLiteral("2"));
    TDOZuTitulo &t = *b->CriarTituloNaLista();  // a title without a number under client issue
    t.SetCarteira(QStringLiteral("09"));
    t.SetVencimento(EncodeDate(2026, 1, 10));
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    const QString lMensagem = MensagemDaExcecao([&] { b->GerarRemessaStream(1, &lBuffer); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("NossoNumero"))) << lMensagem.toStdString();
    EXPECT_EQ(lBuffer.size(), 0) << "no line is written";
}

// --- CNAB 240

TEST(BancoBradesco240, SegmentosProtestoBaixaEContagens)
{
    auto b = BoletoBradesco(c240);
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("2"), QStringLiteral("D1"));
    // The protest date is seven days after the due date while the day count says five. The
    // expected 205 in segment P holds the 2 for working days and the 05 of the count, so the count
    // is used and not the distance between the dates.
    t1.SetDataProtesto(t1.Vencimento() + 7);
    t1.SetTipoDiasProtesto(diUteis);
    t1.SetDiasDeProtesto(5);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("3"), QStringLiteral("D2"));
    t2.SetPercentualMulta(2);
    t2.SetDataBaixa(t2.Vencimento() + 30);
    t2.SetSeuNumero(QString());
    t2.SetTipoDesconto2(tdValorFixoAteDataInformada);
    t2.SetValorDesconto2(Currency(10));
    const QStringList l = RemessaDoComponente(*b, 240);
    // Two headers, P and Q for the first title, P, Q and R for the second and two trailers make
    // nine. Just the second title has a fine and a second discount, and so a segment R.
    ASSERT_EQ(l.size(), 9);
    EXPECT_EQ(Trecho(l[0], 164, 171), QStringLiteral("08406250"));
    EXPECT_EQ(Trecho(l[1], 14, 16), QStringLiteral("042"));
    const QString lSegmentos = Trecho(l[2], 9, 14) + Trecho(l[3], 9, 14) + Trecho(l[4], 9, 14) + Trecho(l[5], 9, 14) +
                               Trecho(l[6], 9, 14);
    EXPECT_EQ(lSegmentos, QStringLiteral("00001P00002Q00003P00004Q00005R"));
    const QString &p = l[2];
    // The agency takes five digits and its check digit, the account twelve digits and its own.
    // Five zeros separate the three-digit portfolio from the number, so the number starts at
    // position 46, which the return test below relies on.
    EXPECT_EQ(Trecho(p, 16, 62), QStringLiteral("01" "012345" "000000012345" "6 " "009" "00000" "00000000002" "P" "1" "11"
                                                "22"));
    EXPECT_EQ(Trecho(p, 221, 229), QStringLiteral("205" "2000" "09"));
    // An empty SeuNumero is replaced by the document number. 300 stands for no protest, and 1030
    // for a write-off 30 days after the due date, counted from DataBaixa; the first title, without
    // that date, has 2000 in the same place.
    EXPECT_EQ(Trecho(l[4], 196, 200) + Trecho(l[4], 221, 227), QStringLiteral("D2   " "300" "1030"));
    // The second discount is a fixed amount of 10.00, written as 1000 cents. No date was set for
    // it, so its eight date positions are zeros.
    EXPECT_EQ(Trecho(l[6], 18, 41), QStringLiteral("1" "00000000" "000000000001000"));
    EXPECT_EQ(Trecho(l[6], 66, 66) + Trecho(l[6], 75, 89), QStringLiteral("2" "000000000000200"));
    EXPECT_EQ(Trecho(l[6], 67, 74), QStringLiteral("11012026")) << "the day after the due date";
    // The batch counter covers the batch header, the five segments and the batch trailer, 1 + 5 +
    // 1 = 7. The file trailer adds the file header and itself, which gives the 9 checked next.
    EXPECT_EQ(Trecho(l[7], 18, 29), QStringLiteral("000007000000")) << "titles are not counted";
    EXPECT_EQ(Trecho(l[8], 24, 29), QStringLiteral("000009"));
}

// --- returns

QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "237")
{
    // Wraps the given details in a header and a trailer as the bank would return them. ABanco is a
    // parameter so that a test can forge a file of another bank, and the company code at position
    // 27 matches the one set in BoletoBradesco.
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "00000000000004567890").Por(47, "EMPRESA TESTE LTDA")
             .Por(77, ABanco).Por(95, "150126").Por(109, "00042").Por(380, "160126");
    l << ADetalhes;
    l << TLinha(400).Por(1, "9");
    return l;
}

// Answers a remittance record: it moves the fields of record 1 to their places in the return, so
// that the round trip compares what was really written. SeuNumero stays at 38 and the number with
// its digit at 71, while the due date moves from 121 to 147. The amount goes in twice, at 153 and
// 254, so the paid value equals the face value.
QString Detalhe(const QString &ARemessa1, const char *AOcorrencia, const char *AMotivos = "")
{
    return TLinha(400).Por(1, "102").Por(4, "11222333000181").Por(22, "009").Por(26, "1234").Por(30, "0012345")
        .Por(38, Trecho(ARemessa1, 38, 62)).Por(71, Trecho(ARemessa1, 71, 82)).Por(109, AOcorrencia)
        .Por(111, "150126").Por(117, Trecho(ARemessa1, 111, 120)).Por(147, Trecho(ARemessa1, 121, 126))
        .Por(153, Trecho(ARemessa1, 127, 139)).Por(166, "237").Por(254, Trecho(ARemessa1, 127, 139))
        .Por(296, "160126").Por(319, AMotivos);
}

// Pairs each motive code with its text as code:text. It walks the list of codes and reads the
// texts by the same index, so it needs both lists filled in step.
QStringList Motivos(const TDOZuTitulo &t)
{
    QStringList l;
    for (int i = 0; i < t.MotivoRejeicaoComando().Count(); ++i)
        l << t.MotivoRejeicaoComando().Strings(i) + u':' + t.DescricaoMotivoRejeicaoComando().Strings(i);
    return l;
}

TEST(BancoBradescoRetorno, Cnab400IdaEVoltaComMotivosEPix)
{
    auto b = BoletoBradesco();
    Titulo(*b, QStringLiteral("2"), QStringLiteral("D1"));
    Titulo(*b, QStringLiteral("27"), QStringLiteral("D2")).SetVencimento(EncodeDate(2026, 2, 28));
    const QStringList r = RemessaDoComponente(*b, 400);
    auto lLeitor = BoletoBradesco();
    const QString lPix = TLinha(400).Por(1, "4").Por(29, "pix.exemplo.com/qr/v2/abc").Por(106, "TX123");
    // The PIX record sits between the two details and must belong to the title before it: the
    // reader is expected to hold two titles, not three, and the location is looked for in the
    // first.
    LerRetornoDoComponente(*lLeitor, Retorno400({Detalhe(r[1], "06", "00"), lPix, Detalhe(r[2], "03", "00")}));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[i];
        const TDOZuTitulo &o = *b->ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), o.NossoNumero());
        EXPECT_EQ(t.ValorDocumento(), o.ValorDocumento());
        EXPECT_EQ(t.Vencimento(), o.Vencimento());
        EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    }
    const TDOZuTitulo &t1 = *lLeitor->ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    // The base reader keeps the first motive of a settlement and leaves out the zero ones after it.
    EXPECT_EQ(Motivos(t1), QStringList{QStringLiteral("00:00-Titulo pago com dinheiro")});
    // QrCode needs a title that is not const, while t1 is a const reference; the object itself is
    // not const, so the cast is legal. Record 4 carries just the location and the identifier, so
    // the emv text that must not be empty is made by the code under test.
    EXPECT_EQ(const_cast<TDOZuTitulo &>(t1).QrCode().url(), QStringLiteral("pix.exemplo.com/qr/v2/abc"));
    EXPECT_FALSE(const_cast<TDOZuTitulo &>(t1).QrCode().emv().isEmpty());
    // The same code 00 has another text here because the occurrence is 03 and not 06: a motive is
    // looked up together with its occurrence. Using value(0) gives an empty text instead of a
    // crash if the list is empty.
    EXPECT_EQ(Motivos(*lLeitor->ListadeBoletos()[1]).value(0), QStringLiteral("00:Sem Motivo"));
    EXPECT_EQ(lLeitor->DataCreditoLanc(), EncodeDate(2026, 1, 16));

    // In this mode the twelve positions from 71 are read as the number, digit included, which
    // needs a maximum length above the usual eleven; that length must be restored when the read
    // ends.
    lLeitor->SetLerNossoNumeroCompleto(true);
    QString lCompleto = Detalhe(r[2], "19");
    // The indexes of replace start at 0, so 70 is position 71 and 294 is position 295. Occurrence
    // 19 takes its motive from that single character, here A, and not from the pairs at 319, which
    // Detalhe leaves empty.
    lCompleto.replace(70, 12, QStringLiteral("000000000027"));
    lCompleto.replace(294, 1, QStringLiteral("A"));
    LerRetornoDoComponente(*lLeitor, Retorno400({lCompleto}));
    // The reader is used a second time and its title 0 is the new one, so the titles of the first
    // return have been cleared.
    EXPECT_EQ(lLeitor->ListadeBoletos()[0]->NossoNumero(), QStringLiteral("000000000027"));
    EXPECT_EQ(Motivos(*lLeitor->ListadeBoletos()[0]), QStringList{QStringLiteral("A:A - Aceito")});
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 11) << "back after the read";
}

TEST(BancoBradescoRetorno, Cnab240IdaEVolta)
{
    auto b = BoletoBradesco(c240);
    Titulo(*b, QStringLiteral("27"), QStringLiteral("D1")).SetVencimento(EncodeDate(2026, 2, 28));
    const QStringList r = RemessaDoComponente(*b, 240);
    const QString &p = r[2];
    QStringList l;
    l << TLinha(240).Por(1, "23700000").Por(18, "211222333000181").Por(143, "2").Por(144, "15012026").Por(158, "000042");
    l << TLinha(240).Por(1, "23700011");
    // Segment T is built from segment P: the last two digits of the portfolio, the number with its
    // digit from 46, the document from 63, and then due date and amount in one piece of 23
    // characters, 8 + 15. Segment U takes the amount once more as the amount paid.
    l << TLinha(240).Por(1, "2370001300001T 06").Por(39, Trecho(p, 39, 40)).Por(46, Trecho(p, 46, 57)).Por(58, "1")
             .Por(59, Trecho(p, 63, 77)).Por(74, Trecho(p, 78, 100));
    l << TLinha(240).Por(1, "2370001300002U 06").Por(78, Trecho(p, 86, 100)).Por(138, "1501202616012026");
    l << TLinha(240).Por(1, "23700015") << TLinha(240).Por(1, "23799999");
    auto lLeitor = BoletoBradesco(c240);
    LerRetornoDoComponente(*lLeitor, l);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
    const TDOZuTitulo &o = *b->ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), o.NossoNumero());
    EXPECT_EQ(t.ValorDocumento(), o.ValorDocumento());
    EXPECT_EQ(t.Vencimento(), o.Vencimento());
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
}

TEST(BancoBradescoRetorno, OutroBancoECedenteErradoSaoRecusados)
{
    auto b = BoletoBradesco();
    TStringList l;
    for (const QString &x : Retorno400({TLinha(400).Por(1, "1")}, "341"))
        l.Add(x);
    // The comparison looks at the end of the message because the text about the bank comes after
    // the name of the file.
    EXPECT_TRUE(MensagemDaExcecao([&] { b->Banco().LerRetorno400(l); }).endsWith(QStringLiteral("não é um arquivo de retorno do BRADESCO")));
    b->Cedente().SetCodigoCedente(QStringLiteral("1"));
    TStringList m;
    // Agency and account agree with the component here, so the company code is the one thing that
    // can differ: the header says 4567890 and the component 1.
    for (const QString &x : Retorno400({TLinha(400).Por(1, "102").Por(26, "1234").Por(30, "0012345")}))
        m.Add(x);
    EXPECT_EQ(MensagemDaExcecao([&] { b->Banco().LerRetorno400(m); }), QStringLiteral("Código da Empresa do arquivo inválido"));
}

// --- tables

TEST(BancoBradescoTabelas, OcorrenciasMovimentosEMotivos)
{
    auto b = BoletoBradesco(c240);
    TDOZuBanco &f = b->Banco();
    // The code tables depend on the layout chosen in the component. The same f is asked again
    // after the switch to c400 below, and code 15 then means another occurrence, so nothing about
    // the table may be kept from the first layout.
    EXPECT_EQ(f.CodOcorrenciaToTipo(15), toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(f.CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
    // The two directions are not inverses: code 20 is read as this type, but the type is written
    // as 46 in CNAB 240 and as 20 in CNAB 400.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("46"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("46-Instrução para Cancelar Protesto Confirmada"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(48), toRemessaTransferenciaCarteira);
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto), QStringLiteral("11"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 0), QString()) << "no texts in CNAB 240";
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    // A code outside the table becomes the type for other occurrences, and that type in turn is
    // described as 02, so an unknown code does not survive the way back. Codes 06 and 66 both mean
    // settled, and the way back gives 06.
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.CodOcorrenciaToTipo(66), toRetornoLiquidado);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("20"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto), QStringLiteral("19"));
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaRegistrar), QStringLiteral("01"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(22), toRemessaTransfCessaoCreditoIDProd10);

    // The rows cover the edges of the text lookup. Letters are compared with their case, so P3 is
    // found and p3 is not. 014 and 14 are the same motive. A code without a text keeps its own
    // spelling before the general words, as in 5, and for a rejected write-off code 77 gives the
    // text that begins with 70.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        const char *Codigo, *Texto;
    } const kMotivos[] = {
        {toRetornoLiquidado, "00", "00-Titulo pago com dinheiro"},
        {toRetornoLiquidado, "AB", "AB - Outros Motivos"},
        {toRetornoRegistroConfirmado, "P3", "P3-Chave Pix Inválida"},
        {toRetornoRegistroConfirmado, "p3", "p3 - Outros Motivos"},
        {toRetornoBaixadoInstAgencia, "14", "14-Titulo protestado"},
        {toRetornoBaixadoInstAgencia, "014", "14-Titulo protestado"},
        {toRetornoBaixadoInstAgencia, "5", "5 - Outros Motivos"},
        {toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
        {toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso"},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(f.BancoClass().CodMotivoRejeicaoToDescricao(m.Tipo, QString::fromLatin1(m.Codigo)).toStdString(), m.Texto) << m.Codigo;
    const TDOZuBancoClass &k = f.BancoClass();
    // ConferirLayoutCnab returns a list that must come back empty, and the name of the layout is
    // printed when it does not. Taking pointers checks the bank's own two layouts and avoids
    // copies.
    for (const TLayoutCnabBoleto *l : {&k.LayoutCnab240(), &k.LayoutCnab400()})
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

// --- correspondents on Bradesco's layouts

TEST(BancoBradescoCorrespondentes, AthenaMultiplicaEPetraSoDiferemNoNomeENaConta)
{
    // The same lambda fills both components, so a difference between the two files can come from
    // the bank alone and not from the title.
    const auto lTitulo = [](TDOZuBoleto &b) {
        TDOZuTitulo &t = Titulo(b, QStringLiteral("2"));
        t.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntres"));
        t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista SA"));
    };
    auto lBradesco = BoletoBradesco();
    lTitulo(*lBradesco);
    const QStringList lDoBradesco = RemessaDoComponente(*lBradesco, 400);
    // The base bank writes records 2 and 7 for this title, with its three message lines and its
    // guarantor. The five lines are asserted first so that the three of each correspondent mean
    // something.
    ASSERT_EQ(lDoBradesco.size(), 5);
    struct TCaso {
        TDOZuTipoCobranca Tipo;
        const char *Nome;
    } const kCasos[] = {{cobBancoAthenaBradesco, "ATHENABANCO"}, {cobBancoMultiplicaBradesco, "MULTIPLICABANCO"},
                        {cobBancoPetraBradesco, "PETRABANCO"}};
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoBradesco(c400, k.Tipo);
        lTitulo(*b);
        const QStringList l = RemessaDoComponente(*b, 400);
        ASSERT_EQ(l.size(), 3) << "record 1 alone";
        EXPECT_EQ(Trecho(l[0], 77, 94), QStringLiteral("237") + QString::fromLatin1(k.Nome).leftJustified(15));
        EXPECT_EQ(Trecho(l[0], 95, 100), Trecho(lDoBradesco[0], 95, 100)) << "the component's file date";
        QString lEsperada = lDoBradesco[1];
        // Index 20 with length 17 covers positions 21 to 37: portfolio, agency, account and digit
        // become zeros, and the rest of record 1 must equal the base bank's. The later check for a
        // difference proves that the replaced part was not already zeros.
        lEsperada.replace(20, 17, QString(17, u'0'));
        EXPECT_EQ(l[1], lEsperada);
        EXPECT_NE(Trecho(l[1], 21, 37), Trecho(lDoBradesco[1], 21, 37));
        EXPECT_EQ(b->Banco().BancoClass().LayoutCnab240().Nome(), QStringLiteral("Bradesco CNAB 240"));
    }
}

TEST(BancoBradescoCorrespondentes, QITechEUY3ComNumeroENomeProprios)
{
    auto qi = BoletoBradesco(c400, cobBancoQITechSCD);
    auto uy3 = BoletoBradesco(c400, cobBancoUY3);
    auto bradesco = BoletoBradesco();
    EXPECT_EQ(qi->Banco().MontarCodigoBarras(Titulo(*qi, QStringLiteral("2"))).left(3), QStringLiteral("329"));
    const QString lUY3 = uy3->Banco().MontarCodigoBarras(Titulo(*uy3, QStringLiteral("2")));
    // The correspondent's own number, 457, opens the barcode and the currency digit 9 follows it.
    // The free field from index 19 on is still the base bank's, as the next check shows.
    EXPECT_EQ(lUY3.left(4), QStringLiteral("4579"));
    EXPECT_EQ(lUY3.mid(19), bradesco->Banco().MontarCodigoBarras(Titulo(*bradesco, QStringLiteral("2"))).mid(19));
    EXPECT_EQ(Trecho(RemessaDoComponente(*uy3, 400)[0], 77, 94), QStringLiteral("237UY3            ").replace(0, 3, QStringLiteral("457")));
    EXPECT_EQ(qi->Banco().LocalPagamento(), QStringLiteral("Pagável preferencialmente na QI SCD"));
    EXPECT_EQ(uy3->Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do UY3"));
    TDOZuBancoClass &k = qi->Banco().BancoClass();
    // The texts are the base bank's with the name exchanged, for codes given as text and as a
    // number alike. A text that does not contain the name, such as 00 for a settled title, stays
    // the same.
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("110")),
              QStringLiteral("110-Tarifa reg/pagto QI Tech"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 13), QStringLiteral("13-Tarifa titulo pago no QI Tech"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("00")),
              QStringLiteral("00-Titulo pago com dinheiro"));
}

// --- Bocom BBM

TEST(BancoBocomBBM, RemessaDoBradescoComLinhasProprias)
{
    auto lBradesco = BoletoBradesco();
    auto b = BoletoBradesco(c400, cobBancoBocomBBM);
    // Both components get the same title, so that lines can be compared side by side where the two
    // banks agree and separately where they differ.
    for (TDOZuBoleto *x : {lBradesco.get(), b.get()}) {
        TDOZuTitulo &t = Titulo(*x, QStringLiteral("2"));
        t.SetSeuNumero(QString());
        t.SetValorMoraJuros(1.5);
        t.Mensagem().SetText(QStringLiteral("um\r\ndois ação"));
        t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista SA"));
        t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
        t.SetMultaValorFixo(true);
        t.SetPercentualMulta(20);
    }
    const QStringList lDoBradesco = RemessaDoComponente(*lBradesco, 400);
    const QStringList l = RemessaDoComponente(*b, 400);
    ASSERT_EQ(l.size(), 5) << "header, 1, 2, 7, trailer";
    EXPECT_EQ(Trecho(l[0], 47, 76), QStringLiteral("AVALISTA SA").leftJustified(30)) << "the first title's guarantor";
    EXPECT_EQ(Trecho(l[0], 77, 117), QStringLiteral("237BRADESCO       251225        MX0000003"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 38, 44), QStringLiteral("D1     ")) << "the document for an empty SeuNumero";
    // Positions 63 to 65 hold the number 237 when there is a fine, where the base bank's record
    // has 000. The fixed amount of 20.00 is again turned into a rate.
    EXPECT_EQ(Trecho(d, 63, 70), QStringLiteral("237" "2" "0200")) << "20.00 of 1000.00 is 2%";
    EXPECT_EQ(Trecho(d, 94, 106), QStringLiteral("N") + QString(12, u' '));
    EXPECT_EQ(Trecho(d, 161, 173), QStringLiteral("0000000000150"));
    EXPECT_EQ(Trecho(d, 327, 334), QStringLiteral("01310-10"));
    EXPECT_EQ(Trecho(d, 335, 394), QStringLiteral("011444777000161  ") + QStringLiteral("AVALISTA SA").leftJustified(43));
    EXPECT_EQ(Trecho(l[2], 2, 12), QStringLiteral("DOIS AçãO  ")) << "message lines keep their accents";
    EXPECT_EQ(Trecho(lDoBradesco[2], 2, 12), QStringLiteral("DOIS ACAO  "));
    EXPECT_EQ(l[3].mid(1), lDoBradesco[3].mid(1)) << "record 7 is Bradesco's";
    // The layout is switched inside the lambda and stays at CNAB 240 afterwards, so this check has
    // to come after the CNAB 400 ones.
    EXPECT_EQ(MensagemDaExcecao([&] { b->SetLayoutRemessa(c240); RemessaDoComponente(*b, 240); }),
              QStringLiteral("Não permitido para o layout deste banco."));
    EXPECT_EQ(b->Banco().BancoClass().OrientacoesBanco().Count(), 1);
}

TEST(BancoBocomBBM, RetornoComONumero107ETabelasProprias)
{
    auto b = BoletoBradesco(c400, cobBancoBocomBBM);
    Titulo(*b, QStringLiteral("2"), QStringLiteral("D1"));
    const QStringList r = RemessaDoComponente(*b, 400);
    // The return arrives under number 107 although the component works as 237. The reader has to
    // accept 107 for the length of the read and then show 237 and its usual name again, or the
    // next remittance would carry the wrong bank.
    LerRetornoDoComponente(*b, Retorno400({Detalhe(r[1], "32", "00")}, "107"));
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    EXPECT_EQ(b->ListadeBoletos()[0]->OcorrenciaOriginal().Tipo(), toRetornoInstrucaoRejeitada);
    EXPECT_EQ(b->Banco().Numero(), 237);
    EXPECT_EQ(b->Banco().Nome(), QStringLiteral("BRADESCO"));
    TStringList l;
    // Here the file has the number that the component itself uses, and it is still refused. The
    // check after it covers the path through the exception, on which the number must be restored
    // as well.
    for (const QString &x : Retorno400({Detalhe(r[1], "06")}, "237"))
        l.Add(x);
    EXPECT_TRUE(MensagemDaExcecao([&] { b->Banco().LerRetorno400(l); }).endsWith(QStringLiteral("não é um arquivo de retorno do BoComBBM")));
    EXPECT_EQ(b->Banco().Numero(), 237) << "restored after a refusal";

    TDOZuBanco &f = b->Banco();
    TDOZuBancoClass &k = f.BancoClass();
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoTituloEmSer), QString());
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixaRejeitada), QStringLiteral("27-Baixa Rejeitada"));
    // A remittance type without a code of its own falls back to 01, the code for registration,
    // while a return type without one gives an empty text.
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaTransfCessaoCreditoIDProd10), QStringLiteral("01"));
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaAlterarValorTitulo), QStringLiteral("20"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, QStringLiteral("77")),
              QStringLiteral("70-Transferencia para desconto nao permitido para a carteira"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("03")),
              QStringLiteral("03-Tarifa de sustação/Excl Negativação"));
    // These motives are known to the base bank but not to this one, which shows that its tables
    // replace the inherited ones here; the rejected write-off above still gives the shared text.
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("110")),
              QStringLiteral("110 - Outros Motivos")) << "Bradesco's own text";
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, QStringLiteral("P1")),
              QStringLiteral("P1 - Outros Motivos"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 99),
              QStringLiteral("99-Telefone beneficiário não informado / inconsistente"));
}

}  // namespace
