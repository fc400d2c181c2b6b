// CrediSIS: the digit and the 20-digit nosso-número field, the code tables of both layouts, the
// CNAB 240 remittance and return, and the CNAB 400 of short and long agreements both ways.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoCredisis.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Defaults to CNAB 240 and a six-digit agreement. The agreement's length matters in CNAB 400,
// where seven digits select other records and columns, so those tests pass their own.
std::unique_ptr<TDOZuBoleto> BoletoCredisis(TDOZuLayoutRemessa ALayout = c240, const char *AConvenio = "123456")
{
    auto b = Boleto(cobCrediSIS, ALayout);
    b->Cedente().SetConvenio(QString::fromLatin1(AConvenio));
    return b;
}

TDOZuBancoCredisis &Credisis(TDOZuBoleto &b) { return static_cast<TDOZuBancoCredisis &>(b.Banco().BancoClass()); }

// Joins with bars, so an empty description keeps its place beside the reason it belongs to: a
// blank followed by a text reads "|text".
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Worked out by hand, weights 2 to 9 from the right: 000123 sums 6 + 6 + 4 = 16, r 5, digit 6;
// 000014 sums 8 + 3 = 11, r 0, digit "1"; 000006 sums 12, r 1, digit "0".
TEST(BancoCredisis, DigitoCampoECodigoDeBarras)
{
    // 123 and 000123 must give the same digit, as the number is padded to six places before the
    // sum. For r 1 and r 0, 11 - r would be 10 and 11, which are not single digits; they are
    // written 0 and 1.
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"123", "6"}, {"000123", "6"}, {"14", "1"}, {"6", "0"}};
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Numero);
        auto b = BoletoCredisis();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito);
    }
    auto b = BoletoCredisis();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("17"));
    // Twenty digits: bank 097, the number's check digit 6, agency 1234, six of the agreement and
    // six of the number.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("097" "6" "1234" "123456" "000123"));
    // After 097 and currency 9 come the general digit 8, the due factor 1322, the value
    // 0000015075, five zeros and the 20-digit field above. The factor counts from 1000 on 22
    // February 2025, so 322 days later is 10 January 2026. The general digit is modulo 11 over the
    // other 43: the sum is 531, the remainder 3, and 11 - 3 = 8.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t), QStringLiteral("09798132200000150750000009761234123456000123"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/13000123-4"));
    EXPECT_EQ(b->Banco().MontarCampoCarteira(t), QStringLiteral("17"));
    b->Cedente().SetModalidade(QStringLiteral("01"));
    // The modality is appended after a slash when there is one; the line above shows the wallet
    // alone.
    EXPECT_EQ(b->Banco().MontarCampoCarteira(t), QStringLiteral("17/01"));
    b->Cedente().SetConvenio(QStringLiteral("12345678"));
    // Index 8 skips the bank, the digit and the agency. A longer agreement is cut at its end, so
    // the field keeps its 20 digits.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).mid(8, 6), QStringLiteral("123456")) << "its first six digits";
    b->Cedente().SetConta(QStringLiteral("ABC"));
    // An account that is not a number prints as 0 instead of raising.
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0-4"));
}

// One boleto is switched between layouts to show that the tables are picked by the layout in force
// at each call, not once when the bank is created. The same code can mean different things: 15 is
// a write-off in CNAB 240 and a settlement at the notary's office in CNAB 400.
TEST(BancoCredisis, TabelasPorLayout)
{
    auto b = BoletoCredisis(c240);
    TDOZuBanco &f = b->Banco();
    struct TLado {
        TDOZuLayoutRemessa Layout;
        const char *SemRegistro, *ChequePendente;
        TDOZuTipoOcorrencia Codigo15, Codigo03;
        const char *Baixa15;
    } const kLados[] = {
        {c240, "17", "50", toRetornoBaixadoFrancoPagamento, toRetornoRegistroRecusado, "15-Título Excluído"},
        {c400, "05", "46", toRetornoLiquidadoEmCartorio, toRetornoComandoRecusado, "15-Protestado"},
    };
    for (const TLado &k : kLados) {
        SCOPED_TRACE(int(k.Layout));
        b->SetLayoutRemessa(k.Layout);
        EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoLiquidadoSemRegistro).toStdString(), k.SemRegistro);
        EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoChequePendenteCompensacao).toStdString(), k.ChequePendente);
        // Type to code is not the reverse of code to type: in CNAB 400 code 3 gives this type, yet
        // the type gives "02" back.
        EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoComandoRecusado), QStringLiteral("02"));
        EXPECT_EQ(f.CodOcorrenciaToTipo(15), k.Codigo15);
        EXPECT_EQ(f.CodOcorrenciaToTipo(3), k.Codigo03);
        // Codes without an entry, such as 0 and 99, fall into "other occurrences", so the reader
        // still gets a usable type.
        EXPECT_EQ(f.CodOcorrenciaToTipo(0), toRetornoOutrasOcorrencias);
        EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoBaixaSolicitada, 15).toStdString(), k.Baixa15);
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 0), QStringLiteral("00-Por meio magnético"));
        // A reason missing from the list gives an empty text and no error.
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 1), QString());
    }
    // The loop ended on CNAB 400, so the checks from here on use that layout's tables until it is
    // set back. Two different types share the description of code 02.
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoComandoRecusado), QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(97), toRetornoProtestoSustado);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoDespesasSustacaoProtesto), QStringLiteral("97"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 63), QStringLiteral("63-DV do nosso número inválido"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 8), QString()) << "a CNAB 240 list";
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidadoPorConta, 4),
              QStringLiteral("04-Liquidação com cheque a compensar"));
    // Back to CNAB 240, where the write-off and reason 8 checked above under CNAB 400 get other
    // texts.
    b->SetLayoutRemessa(c240);
    // The text has an en dash, written as an escape, unlike the hyphen of the other descriptions;
    // a hyphen here would fail the comparison.
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), QStringLiteral("09 \u2013 Baixa"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 8), QStringLiteral("Nosso numero invalido"));
    // Some reasons carry their code in front and some do not, even within one occurrence, as this
    // line and the next show.
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 1), QStringLiteral("Por saldo"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 0), QStringLiteral("00-Solicitada pelo cliente"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 4), QStringLiteral("04-Tarifa de Protesto"));
}

// --- CNAB 240

TEST(BancoCredisis240, TresTitulosESeusCampos)
{
    // The three titles take different paths through the segments: the first has daily interest and
    // a discount without a date, the second a fine and a protest in working days, the third keeps
    // the defaults. Comparing the first and second titles' P and R segments shows which columns
    // each setting changes.
    auto b = BoletoCredisis();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    t1.SetValorMoraJuros(1.5);
    // DMI is an alias that the P segment writes as kind "03"; the title itself must keep DMI, as
    // checked further down.
    t1.SetEspecieDoc(QStringLiteral("DMI"));
    t1.SetValorDesconto(Currency(10));
    t1.Sacado().SetCEP(QStringLiteral("12345-678"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.SetPercentualMulta(2);
    t2.SetDataMulta(EncodeDate(2026, 1, 11));
    t2.SetCodigoNegativacao(cnNenhum);
    t2.SetTipoDiasProtesto(diUteis);
    // The protest term is given as a date; the writer turns it back into a number of days after
    // the due date.
    t2.SetDataProtesto(t2.Vencimento() + 30);
    Titulo(*b, QStringLiteral("3"));
    const QStringList l = Remessa(*b, 240);
    // Three titles with segments P, Q and R make nine lines; two headers and two trailers bring
    // them to 13.
    ASSERT_EQ(l.size(), 13);
    // Column 58, after the agency, stays blank even though the beneficiary has an agency digit,
    // while the account digit 4 is written in column 71.
    EXPECT_EQ(Trecho(l[0], 1, 72), QStringLiteral("09700000") + QString(9, u' ') + QStringLiteral("211222333000181") +
                                       QStringLiteral("123456").rightJustified(20, u'0') + QStringLiteral("01234 000013000123" "4 "));
    // In the file header the beneficiary's name is in capitals; the batch header checked next
    // keeps it as typed.
    EXPECT_EQ(Trecho(l[0], 73, 240), QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) +
                                         QStringLiteral("097CENTRALCREDI").leftJustified(30) + QString(10, u' ') +
                                         QStringLiteral("1" "25122025" "102030" "000003" "101") + QString(56, u' ') +
                                         QStringLiteral("CSP") + QString(15, u' '));
    EXPECT_EQ(Trecho(l[1], 74, 103), QStringLiteral("Empresa Teste Ltda").leftJustified(30)) << "no case change";
    // The record number runs on across the titles instead of starting again with each one: the P
    // of the second title is 00004.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 1, 17), QStringLiteral("0970001300") + QString::number(i + 1).rightJustified(3, u'0') +
                                               QLatin1Char("PQR"[i % 3]) + QStringLiteral(" 01")) << i;
    const QString &p = l[2];
    // The bank's 20-digit number sits in columns 38 to 57. For 000001 the sum is 2, so its digit
    // is 11 - 2 = 9.
    EXPECT_EQ(Trecho(p, 18, 62), QStringLiteral("01234 000013000123" "4 ") + QStringLiteral("09791234123456000001") +
                                     QStringLiteral("11 22"));
    // Interest and discount have four decimals: 1.5 is 15000 and 10 is 100000. The discount keeps
    // its code 3 although its date is eight zeros.
    EXPECT_EQ(Trecho(p, 101, 165), QStringLiteral("01234 03N20122025" "1" "00000000" "000000000015000" "3" "00000000" "000000000100000"));
    // Without a protest, column 221 has 3 and the days are 00.
    EXPECT_EQ(Trecho(p, 196, 240), QStringLiteral("SEU-1").leftJustified(25) + QStringLiteral("300") + QString(4, u' ') +
                                       QStringLiteral("09") + QString(11, u' '));
    EXPECT_EQ(t1.EspecieDoc(), QStringLiteral("DMI")) << "the title keeps its kind";
    // The hyphen of the postal code is dropped and the eight digits are split into five and three.
    EXPECT_EQ(Trecho(l[3], 129, 136), QStringLiteral("12345" "678"));
    EXPECT_EQ(Trecho(l[3], 210, 232), QStringLiteral("097" "09791234123456000001"));
    // Title without a fine: column 66 still has code 1, with a blank date and a zero amount. The
    // second title's R segment, checked below, has code 2, the date and 2 written as 20000.
    EXPECT_EQ(Trecho(l[4], 18, 89), QStringLiteral("0" "00000000") + QString(15, u' ') + QStringLiteral("0") + QString(23, u' ') +
                                        QStringLiteral("1") + QString(8, u' ') + QString(15, u'0'));
    // Index 5 is the P segment of the second title: 2 for working days, then the 30 days between
    // due date and protest date.
    EXPECT_EQ(Trecho(l[5], 221, 223), QStringLiteral("230")) << "no code, a protest date in working days";
    EXPECT_EQ(Trecho(l[7], 66, 89), QStringLiteral("2" "11012026" "000000000020000"));
    // The batch counts 11 records: its header, nine segments and its own trailer. The file trailer
    // counts all 13 lines and one batch.
    EXPECT_EQ(Trecho(l[11], 1, 46), QStringLiteral("09700015") + QString(9, u' ') + QStringLiteral("000011") + QString(23, u'0'));
    EXPECT_EQ(Trecho(l[12], 1, 29), QStringLiteral("09799999") + QString(9, u' ') + QStringLiteral("000001" "000013"));
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    // A second remittance numbers its titles from 1 again.
    EXPECT_EQ(Remessa(*b, 240), l);
}

// Builds a return file around the given segments. The header's CNPJ matches the test beneficiary,
// and the bank code can be changed to provoke the refusal of another bank's file. The batch lines
// keep 097, so in that case the file header alone is wrong.
QStringList Retorno240(std::initializer_list<QString> ADetalhes, const char *ABanco = "097")
{
    QStringList l;
    l << TLinha(240).Por(1, ABanco).Por(4, "00000").Por(18, "2").Por(19, "11222333000181").Por(33, "000123456")
             .Por(53, "01234").Por(58, "5").Por(59, "000013000123").Por(71, "4").Por(73, "EMPRESA DO ARQUIVO")
             .Por(143, "2").Por(144, "26122025").Por(158, "000042").Texto()
      << TLinha(240).Por(1, "09700011").Texto();
    for (const QString &d : ADetalhes)
        l << d;
    l << TLinha(240).Por(1, "09700015").Texto() << TLinha(240).Por(1, "09799999").Texto();
    return l;
}

// Returns the line still open, so that a test can add columns such as the document number at 59
// before calling Texto. Reasons start at column 214, two characters each.
TLinha SegmentoT(const char *ACodigo, const char *ANumero, const char *AMotivos)
{
    return TLinha(240).Por(1, "0970001300001T ").Por(16, ACodigo).Por(52, ANumero).Por(58, "1").Por(74, "10012026")
        .Por(82, "000000000015075").Por(106, "SEU-1").Por(199, "000000000000250").Por(214, AMotivos);
}

// A title is created by a T segment and completed by the U that follows it. The pairing goes by
// order: the record numbers here do not match, every T being 00001 while the last U is 00004. The
// first U comes before any T, so there is no title for it to complete.
TEST(BancoCredisis240, RetornoTU)
{
    auto b = BoletoCredisis();
    LerRetorno(*b, Retorno240({
        TLinha(240).Por(1, "0970001300001U 06").Por(138, "01012026").Texto(),
        SegmentoT("03", "000123", "03  08    ").Por(59, "DOC-1").Texto(),
        TLinha(240).Por(1, "0970001300002U 03").Por(18, "000000000000150").Por(78, "000000000015075")
            .Por(138, "15012026").Por(146, "00000000").Texto(),
        SegmentoT("06", "000124", "          ").Texto(),
        TLinha(240).Por(1, "0970001300004U 06").Por(78, "000000000010000").Por(146, "16012026").Texto(),
    }));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000123"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("03|08"));
    // Reason 03 has no text here but still takes an entry, so both lists keep the same length and
    // order.
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QStringLiteral("|Nosso numero invalido"));
    // Fifteen digits with two decimals: 150 is 1.50.
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.5);
    EXPECT_EQ(t.ValorRecebido(), Currency(15075) / 100);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 15)) << "the U before the first T touched nothing";
    // Eight zeros in the credit date mean no date, stored as 0.
    EXPECT_EQ(t.DataCredito(), 0);
    const TDOZuTitulo &u = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(u.NumeroDocumento(), QStringLiteral("000124")) << "a blank document takes the number";
    EXPECT_EQ(u.ValorRecebido(), Currency(100));
    EXPECT_EQ(u.DataCredito(), EncodeDate(2026, 1, 16));

    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, Retorno240({}, "001")); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    // From here the beneficiary no longer matches the header, which is refused until the
    // beneficiary is read from the file.
    b->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, Retorno240({})); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    EXPECT_EQ(b->NumeroArquivo(), 42) << "the file's number is read before the check";
    // Reading the beneficiary from the file takes its data.
    b->SetLeCedenteRetorno(true);
    LerRetorno(*b, Retorno240({}));
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("EMPRESA DO ARQUIVO"));
    EXPECT_EQ(b->Cedente().Convenio(), QStringLiteral("123456"));
}

// --- CNAB 400

TEST(BancoCredisis400, ConvenioCurtoELongo)
{
    // Each row names the columns to compare, since a seven-digit agreement moves the number from
    // 63-74 to 64-80 and has no separate check digit. Wallets 11 and 51, and issue by the bank,
    // leave the number as zeros.
    struct TCaso {
        const char *Nome, *Convenio, *Carteira;
        TDOZuResponEmissao Emissao;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"convenio_6", "123456", "17", tbCliEmite, 63, 74, "12345600012" "6"},
        {"convenio_4", "1234", "17", tbCliEmite, 63, 74, "12340000123" "6"},
        {"carteira_11", "123456", "11", tbCliEmite, 63, 74, "00000000000 "},
        {"carteira_17_banco_emite", "123456", "17", tbBancoEmite, 63, 74, "00000000000 "},
        {"convenio_7", "1234567", "17", tbCliEmite, 64, 80, "00001234567000123"},
        {"convenio_7_carteira_51", "1234567", "51", tbCliEmite, 64, 80, "00000000000000000"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoCredisis(c400, k.Convenio);
        b->Cedente().SetResponEmissao(k.Emissao);
        Titulo(*b, QStringLiteral("123"), QString::fromLatin1(k.Carteira));
        const QStringList l = Remessa(*b, 400);
        // One title takes two lines here, its detail and a type 5 record, between header and
        // trailer.
        ASSERT_EQ(l.size(), 4);
        EXPECT_EQ(Trecho(l[1], k.De, k.Ate).toStdString(), k.Esperado);
        // The seven-digit agreement changes three things together: the detail type becomes 7,
        // header columns 41 to 46 are zeros, and the agreement goes to 130-136. A reader of the
        // file relies on all of them agreeing.
        const bool lLongo = qstrlen(k.Convenio) == 7;
        EXPECT_EQ(Trecho(l[1], 1, 1), lLongo ? QStringLiteral("7") : QStringLiteral("1"));
        EXPECT_EQ(Trecho(l[0], 41, 46), lLongo ? QStringLiteral("000000") : QString::fromLatin1(k.Convenio).rightJustified(6, u'0'));
        EXPECT_EQ(Trecho(l[0], 130, 136), lLongo ? QString::fromLatin1(k.Convenio) : QString(7, u' '));
    }
}

// Four titles, each with its own mix of protest date and instructions. As every detail is followed
// by its type 5 record, the details stand at indexes 1, 3, 5 and 7 and the fine records at 2, 4, 6
// and 8.
TEST(BancoCredisis400, InstrucoesMultaESequencia)
{
    auto b = BoletoCredisis(c400);
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    t1.SetDataProtesto(t1.Vencimento() + 3);
    t1.SetInstrucao2(QStringLiteral("5"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.SetDataProtesto(t2.Vencimento() + 10);
    t2.SetEspecieDoc(QStringLiteral("ME"));
    TDOZuTitulo &t3 = Titulo(*b, QStringLiteral("3"));
    t3.SetValorDesconto(Currency(1));
    t3.SetEspecieDoc(QStringLiteral("NE"));
    t3.SetPercentualMulta(2);
    t3.SetDataMoraJuros(EncodeDate(2026, 1, 12));
    TDOZuTitulo &t4 = Titulo(*b, QStringLiteral("4"));
    t4.SetDataProtesto(t4.Vencimento() + 4);
    t4.SetInstrucao1(QStringLiteral("9"));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    // Three days have an instruction of their own, 03, so columns 392 and 393 stay blank; the
    // second instruction 5 is padded to 05.
    EXPECT_EQ(Trecho(l[1], 157, 160) + Trecho(l[1], 392, 393), QStringLiteral("0305" "  "));
    // Ten days are written as the general instruction 06, with the number of days in columns 392
    // and 393.
    EXPECT_EQ(Trecho(l[3], 157, 160) + Trecho(l[3], 392, 393), QStringLiteral("0600" "10"));
    // Kind ME is translated to 21, whereas NE of the third title is written as it came.
    EXPECT_EQ(Trecho(l[3], 148, 149), QStringLiteral("21"));
    // Without a protest date or an instruction of its own, the title gets 07.
    EXPECT_EQ(Trecho(l[5], 157, 160), QStringLiteral("0700"));
    EXPECT_EQ(t3.Instrucao1(), QString()) << "the writer leaves the title as it is";
    EXPECT_EQ(Trecho(l[5], 148, 149), QStringLiteral("NE"));
    EXPECT_EQ(Trecho(l[5], 174, 179), QStringLiteral("777777")) << "a discount without its date";
    // The instruction set on the title takes precedence over the one its four-day protest term
    // would give.
    EXPECT_EQ(Trecho(l[7], 157, 160), QStringLiteral("0900")) << "an instruction of its own beside a protest date";
    // The type 5 record is written even without a fine, with code 9 and zeros.
    EXPECT_EQ(Trecho(l[2], 1, 394), QStringLiteral("599" "9" "000000" "000000000000") + QString(372, u' '));
    // The percentage has two decimals here, so 2 is 200, against 20000 in CNAB 240. The date is
    // the 12 January set as the interest date.
    EXPECT_EQ(Trecho(l[6], 1, 22), QStringLiteral("599" "2" "120126" "000000000200"));
    // The address takes 40 columns and the district 12, and all of it is in capitals.
    EXPECT_EQ(Trecho(l[1], 275, 351), QStringLiteral("RUA A, 10, ").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) +
                                          QStringLiteral("01310100") + QStringLiteral("SAO PAULO").leftJustified(15) + QStringLiteral("SP"));
    EXPECT_EQ(Trecho(l[9], 1, 1), QStringLiteral("9"));
}

// AConvenioDe is the header column of the agreement written as text: 41 for a short agreement, 150
// for a long one, and 41 when it is empty. Agency and account match the test beneficiary.
QStringList Retorno400(const char *AConvenioDe, const char *AConvenio, std::initializer_list<QString> ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "12345").Por(32, "13000123").Por(40, "4").Por(47, "EMPRESA DO ARQUIVO")
             .Por(77, "097").Por(95, "261225").Por(101, "0000042").Por(qstrlen(AConvenioDe) ? atoi(AConvenioDe) : 41, AConvenio)
             .Texto();
    for (const QString &d : ADetalhes)
        l << d;
    l << TLinha(400).Por(1, "9").Texto();
    return l;
}

// Reasons are filled in at both column 81 and column 87, because short agreements read the first
// and long ones the second. A test overwrites the one it needs by calling Por again.
TLinha Detalhe400(const char *ATipo, const char *ACodigo)
{
    return TLinha(400).Por(1, ATipo).Por(107, "17").Por(109, ACodigo).Por(111, "150126").Por(117, "D1").Por(147, "100126")
        .Por(153, "0000000015075").Por(176, "000000").Por(182, "0000250").Por(81, "00").Por(87, "00");
}

// Covers the two ways of reading a CNAB 400 return, chosen by the agreement's length. They differ
// in accepted record types, in the columns of the number and reasons, in how the settlement code
// is kept and in how a blank reason is treated.
TEST(BancoCredisis400, RetornoPorConvenio)
{
    auto b = BoletoCredisis(c400, "123456");
    LerRetorno(*b, Retorno400("41", "123456", {
        Detalhe400("1", "06").Por(38, "SEU-1").Por(63, "12345600001").Texto(),
        Detalhe400("1", "03").Por(63, "12345600002").Por(81, "63").Texto(),
        Detalhe400("1", "02").Por(63, "12345600003").Por(81, "00").Texto(),
        Detalhe400("1", "46").Por(63, "12345600004").Por(81, "  ").Texto(),
        Detalhe400("7", "06").Texto(),
    }));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    ASSERT_EQ(b->ListadeBoletos().Count(), 4) << "a short agreement reads type 1 only";
    const TDOZuTitulo &l = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(l.NossoNumero(), QStringLiteral("12345600001"));
    // The short file stores the code as a number turned back into text, hence "6"; the long file
    // below keeps "06".
    EXPECT_EQ(l.CodigoLiquidacao(), QStringLiteral("6"));
    EXPECT_EQ(l.CodigoLiquidacaoDescricao(), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(l.ValorDespesaCobranca(), Currency(250) / 100);
    // Six zeros in the credit date again mean no date.
    EXPECT_EQ(l.DataCredito(), 0);
    EXPECT_EQ(l.DataOcorrencia(), EncodeDate(2026, 1, 15));
    const TDOZuTitulo &r = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo(), toRetornoComandoRecusado);
    EXPECT_EQ(Lista(r.DescricaoMotivoRejeicaoComando()), QStringLiteral("63-DV do nosso número inválido"));
    EXPECT_EQ(Lista(b->ListadeBoletos().GetObject(2)->DescricaoMotivoRejeicaoComando()), QStringLiteral("00-Por meio magnético"));
    const TDOZuTitulo &c46 = *b->ListadeBoletos().GetObject(3);
    EXPECT_EQ(c46.CodigoLiquidacaoDescricao(), QStringLiteral("46-Título pago com cheque, aguardando compensação"));
    EXPECT_EQ(c46.MotivoRejeicaoComando().Count(), 0) << "46 carries no reason";
    // Eleven digits were read into the titles, so the width was raised for the file and has to
    // return to six.
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 6) << "the bank's width comes back after the file";

    // A blank reason under a code with reasons stops the short file.
    EXPECT_TRUE(Mensagem([&] {
        LerRetorno(*b, Retorno400("41", "123456", {Detalhe400("1", "02").Por(81, "  ").Texto()}));
    }).contains(QStringLiteral("not a valid integer")));
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 6) << "also after a failure";

    auto c = BoletoCredisis(c400, "1234567");
    LerRetorno(*c, Retorno400("150", "1234567", {
        Detalhe400("7", "06").Por(39, "SEU-7").Por(71, "0000000012").Texto(),
        Detalhe400("1", "03").Por(71, "0000000013").Por(87, "  ").Texto(),
    }));
    ASSERT_EQ(c->ListadeBoletos().Count(), 2) << "a long agreement reads types 7 and 1";
    EXPECT_EQ(c->ListadeBoletos().GetObject(0)->CodigoLiquidacao(), QStringLiteral("06"));
    EXPECT_EQ(c->ListadeBoletos().GetObject(0)->SeuNumero().trimmed(), QStringLiteral("SEU-7"));
    // The number is padded to 20 places, the width in force while a long file is read.
    EXPECT_EQ(c->ListadeBoletos().GetObject(0)->NossoNumero(), QStringLiteral("00000000000000000012"));
    // Here a blank reason is kept as two blanks instead of stopping the file, as it does for a
    // short agreement.
    EXPECT_EQ(Lista(c->ListadeBoletos().GetObject(1)->MotivoRejeicaoComando()), QStringLiteral("  "));

    // An account other than the one in the header is refused even when the file has no titles.
    auto d = BoletoCredisis(c400);
    d->Cedente().SetConta(QStringLiteral("99999999"));
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*d, Retorno400("41", "123456", {})); }).contains(QStringLiteral("não correspondem")));
}

}  // namespace
