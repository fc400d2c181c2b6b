// Itaú: the digit by portfolio list, the boleto fields, the CNAB 400 records (with the
// direct-mail portfolios' 61 and 62), the CNAB 240 segments and counters, both returns read
// from lines filled from a remittance, and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutsCnab.h"
#include "boleto/TDOZuBoleto.h"
#include "Windows1252.h"
#include "boleto/bancos/DOZuBancoItau.h"
#include "boleto/bancos/DOZuBancoSofisaItau.h"

namespace {

using namespace CnabArquivoTeste;

// Agora is replaced by a fixed clock, so file dates do not change from run to run: 251225 in the
// CNAB 400 header. Agency 0057, account 12345 and digit 8 enter the title's digit, the barcode and
// the headers, so the literals below depend on them. The Sofisa tests reuse this function with
// their own billing type.
std::unique_ptr<TDOZuBoleto> BoletoItau(TDOZuLayoutRemessa ALayout = c400, TDOZuTipoCobranca ATipo = cobItau)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(ATipo);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("0057"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("8"));
    return b;
}

// The title sits in the list of b, so the reference is good while b lives and the title stays
// there. Portfolio 109, species DM and 150.75 are starting values that a test overrides
// afterwards.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const QString &ADocumento = "D1")
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("109"));
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(ADocumento);
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    t.SetValorDocumento(Currency(15075) / 100);
    t.SetEspecieDoc(QStringLiteral("DM"));
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("Maria da Silva"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua A"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetCEP(QStringLiteral("01310-100"));
    t.Sacado().SetCidade(QStringLiteral("Sao Paulo"));
    t.Sacado().SetUF(QStringLiteral("SP"));
    return t;
}

// static_cast is not checked at run time: b must hold a bank class that is a TDOZuBancoItau, or
// using the result is undefined. The protest test needs it to call DefineDadosProtestoNegativacao
// on the concrete class.
TDOZuBancoItau &Itau(TDOZuBoleto &b) { return static_cast<TDOZuBancoItau &>(b.Banco().BancoClass()); }

// --- numbers

// Módulo 10 from the right, weights 2 and 1, digit-summed products:
//   0057 12345 109 12345678: sum 80, digit 0;  112 12345678: sum 45, digit 5.
TEST(BancoItau, DigitoPelaListaDeCarteiras)
{
    // Sums behind the other rows: 212 with agency 9999 gives 104, digit 6; 211 gives 102, digit 8;
    // the empty number, as eight zeros after 0057 12345 109, gives 42, digit 8. Under 112 a change
    // of agency from 0057 to 9999 leaves the digit at 5, since portfolio and number alone are
    // summed.
    struct TCaso {
        const char *Carteira, *Numero, *Agencia, *Digito, *Campo;
    } const kCasos[] = {
        {"109", "12345678", "0057", "0", "109/12345678-0"},
        {"112", "12345678", "0057", "5", "112/12345678-5"},
        {"112", "12345678", "9999", "5", "112/12345678-5"},  // the account is not in the digit
        {"212", "12345678", "9999", "6", "212/12345678-6"},  // not in the manual's list: 99991234521212345678
        {"211", "12345678", "9999", "8", "211/12345678-8"},  // not listed: 99991234521112345678
        {"109", "", "0057", "8", "109/00000000-8"},           // an empty number is eight zeros
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(std::string(k.Carteira) + "/" + k.Numero + " " + k.Agencia);
        auto b = BoletoItau();
        b->Cedente().SetAgencia(QString::fromLatin1(k.Agencia));
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        t.SetCarteira(QString::fromLatin1(k.Carteira));
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t).toStdString(), k.Digito);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
    }
}

TEST(BancoItau, CampoLivreCodigoDeBarrasELinha)
{
    auto b = BoletoItau();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("12345678"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lBarras.size(), 44);
    EXPECT_EQ(lBarras.left(3), QStringLiteral("341"));
    // Portfolio 109, number 12345678 and its digit 0, agency 0057, account 12345 and its digit 8,
    // then 000: 3 + 8 + 1 + 4 + 5 + 1 + 3 = 25 digits.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("1091234567800057123458000"));
    // The factor counts days from 22/02/2025, which has the value 1000. 10/01/2026 is 322 days
    // later, so 1322. The ten digits after it are 150.75 in cents.
    EXPECT_EQ(lBarras.mid(5, 14), QStringLiteral("13220000015075")) << "factor of 10/01/2026 and the amount";
    const QString lLinha = b->Banco().MontarLinhaDigitavel(lBarras, &t);
    // Bank 341, currency 9 and the first five digits of the free field, 10912, closed by their own
    // módulo 10 digit: sum 37, digit 3. The dot falls after the fifth digit.
    EXPECT_EQ(lLinha.left(11), QStringLiteral("34191.09123"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0057/12345-8"));
}

// DefineEspecieDoc goes by the boleto's current layout, hence the switch before each call on the
// same title. The rows also pin how the text is matched: lower-case dm is known to 240 but not to
// 400, and blanks around CT do not matter to 400. A species the layout does not know gives 99.
TEST(BancoItau, EspeciePorLayout)
{
    struct TCaso {
        const char *Especie, *Codigo240, *Codigo400;
    } const kCasos[] = {
        {"DM", "01", "01"}, {"dm", "01", "99"}, {" CT ", "99", "06"}, {"CTR", "06", "99"},
        {"BDP", "18", "99"}, {"PS", "99", "17"}, {"XYZ", "99", "99"},
    };
    auto b = BoletoItau();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    for (const TCaso &k : kCasos) {
        t.SetEspecieDoc(QString::fromLatin1(k.Especie));
        b->SetLayoutRemessa(c240);
        EXPECT_EQ(b->Banco().BancoClass().DefineEspecieDoc(t).toStdString(), k.Codigo240) << k.Especie;
        b->SetLayoutRemessa(c400);
        EXPECT_EQ(b->Banco().BancoClass().DefineEspecieDoc(t).toStdString(), k.Codigo400) << k.Especie;
    }
}

TEST(BancoItau, ProtestoENegativacaoPorCodigo)
{
    auto b = BoletoItau();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    const TDateTime v = t.Vencimento();
    // Three sources of date and days are set at once, so picking the wrong one for a code gives
    // the wrong days: 5, 10 or 3. They must be set before kCasos is built, because the table reads
    // DataNegativacao and DataProtesto at that point.
    t.SetDiasDeNegativacao(5);
    t.SetDataLimitePagto(v + 10);
    t.SetDiasDeProtesto(3);
    struct TCaso {
        TDOZuCodigoNegativacao Codigo;
        TDateTime Data;
        const char *Dias;
    } const kCasos[] = {
        {cnNegativar, t.DataNegativacao(), "5"},    // negativation date and days
        {cnNenhum, v + 10, "10"},                   // payment limit, days from the due date
        {cnProtestarCorrido, t.DataProtesto(), "3"},
        {cnNaoProtestar, 0, "0"},
        {cnNaoNegativar, 0, "0"},
    };
    // Without this the first row could pass on two zero dates.
    ASSERT_GT(t.DataNegativacao(), v);
    for (const TCaso &k : kCasos) {
        t.SetCodigoNegativacao(k.Codigo);
        const TDOZuBancoItau::TProtesto p = Itau(*b).DefineDadosProtestoNegativacao(t);
        EXPECT_EQ(p.Data, k.Data) << int(k.Codigo);
        EXPECT_EQ(p.Dias.toStdString(), k.Dias) << int(k.Codigo);
    }
}

// --- CNAB 400

TEST(BancoItau400, UmTituloSimplesEInstrucaoDeProtestoDerivada)
{
    auto b = BoletoItau();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("12345678"));
    t.SetDataProtesto(t.Vencimento() + 5);
    t.SetTipoDiasProtesto(diUteis);
    // With Instrucao1 empty, the protest setting puts 82 at column 157, while the 5 days go to
    // column 392. An instruction set by the caller takes precedence: the 09 further down is
    // written as it is.
    t.SetCodigoNegativacao(cnProtestarUteis);
    t.SetDiasDeProtesto(5);
    const QStringList l = RemessaDoComponente(*b, 400);
    ASSERT_EQ(l.size(), 3) << "header, record 1, trailer";
    EXPECT_EQ(Trecho(l[0], 1, 46), QStringLiteral("01REMESSA01COBRANCA       005700123458        "));
    EXPECT_EQ(Trecho(l[0], 77, 100), QStringLiteral("341BANCO ITAU SA  251225"));
    EXPECT_EQ(Trecho(l[0], 101, 400), QString(294, u' ') + QStringLiteral("000001"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 37), QStringLiteral("1" "02" "11222333000181" "0057" "00" "12345" "8" "    " "0000"));
    EXPECT_EQ(Trecho(d, 63, 86), QStringLiteral("12345678" "0000000000000" "109"));
    EXPECT_EQ(Trecho(d, 108, 110), QStringLiteral("I01"));
    EXPECT_EQ(Trecho(d, 140, 150), QStringLiteral("34100000" "01N"));
    EXPECT_EQ(Trecho(d, 157, 160), QStringLiteral("8200")) << "the protest code fills an empty first instruction";
    EXPECT_EQ(t.Instrucao1(), QString()) << "the title keeps its instructions";
    EXPECT_EQ(Trecho(d, 392, 400), QStringLiteral("05 000002"));
    EXPECT_EQ(Trecho(l[2], 1, 1) + Trecho(l[2], 395, 400), QStringLiteral("9000003"));

    t.SetInstrucao1(QStringLiteral("09"));
    EXPECT_EQ(Trecho(RemessaDoComponente(*b, 400)[1], 157, 158), QStringLiteral("09"));
    // The days at column 392 depend on the protest date: once it is zero they go out as 00.
    t.SetDataProtesto(0);
    EXPECT_EQ(Trecho(RemessaDoComponente(*b, 400)[1], 392, 393), QStringLiteral("00"));
}

// What the title has decides which records follow record 1: the fine adds 2, the Pix data 3, and
// e-mail, guarantor and second discount share 5. They come in that order, each with its own
// sequence number.
TEST(BancoItau400, MultaPixEmailEAvalistaAcrescentamRegistros)
{
    auto b = BoletoItau();
    b->Cedente().PIX().SetTipoChavePIX(tchEmail);
    b->Cedente().PIX().SetChave(QStringLiteral("pix@example.com"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    t.SetPercentualMulta(2);
    t.QrCode().SettxId(QStringLiteral("tx0001abc"));
    t.Sacado().SetEmail(QStringLiteral("maria@example.com"));
    t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11444777000161"));
    t.Sacado().SacadoAvalista().SetPessoa(pJuridica);
    t.SetValorDesconto2(Currency(5));
    t.SetDataDesconto2(EncodeDate(2026, 1, 5));
    const QStringList l = RemessaDoComponente(*b, 400);
    ASSERT_EQ(l.size(), 6) << "header, 1, 2, 3, 5, trailer";
    EXPECT_EQ(Trecho(l[1], 2, 17), QStringLiteral("04" "11444777000161")) << "the guarantor's CNPJ";
    // Kind 2 is a percentage, so 200 stands for 2.00%. The eight zeros are the fine date, which
    // the title does not have.
    EXPECT_EQ(Trecho(l[2], 1, 23), QStringLiteral("22" "00000000" "0000000000200"));
    EXPECT_EQ(Trecho(l[3], 1, 2), QStringLiteral("3 ")) << "a txId leaves the key out";
    EXPECT_EQ(Trecho(l[3], 79, 88), QStringLiteral("TX0001ABC ")) << "upper-cased like the record";
    EXPECT_EQ(Trecho(l[4], 1, 20), QStringLiteral("5MARIA@EXAMPLE.COM  "));
    EXPECT_EQ(Trecho(l[4], 122, 137), QStringLiteral("02" "11444777000161"));
    // The second discount goes as its date and 5.00 in cents. The 19 blanks after it are the room
    // for one more date and amount, 6 + 13.
    EXPECT_EQ(Trecho(l[4], 354, 391), QStringLiteral("050126" "0000000000500") + QString(19, u' '));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));

    // Twelve digits fit neither document, so the record goes back to the cedente's CNPJ, with 09
    // in front instead of the 04 that goes with a guarantor's CNPJ.
    t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("123456789012"));
    EXPECT_EQ(Trecho(RemessaDoComponente(*b, 400)[1], 2, 17), QStringLiteral("09" "11222333000181")) << "neither CPF nor CNPJ";
}

// Columns 352 to 391 have three uses, picked by the instructions. Without 93 or 94 they hold the
// guarantor's name in 34 columns and the interest date in 6. With 93 they hold 30 columns of
// message, 4 blanks and the date. With 94 the message has the whole 40 columns and the date is
// dropped. The second message line does not appear in them.
TEST(BancoItau400, MensagemNasInstrucoes93E94)
{
    auto b = BoletoItau();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    t.Mensagem().SetText(QStringLiteral("Nao receber apos o vencimento\r\nmais vinte caracteres"));
    t.SetValorMoraJuros(0.5);
    t.SetDataMoraJuros(EncodeDate(2026, 1, 11));
    t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista"));
    const QString lMsg = QStringLiteral("NAO RECEBER APOS O VENCIMENTO ");
    EXPECT_EQ(Trecho(RemessaDoComponente(*b, 400)[1], 352, 391), QStringLiteral("AVALISTA").leftJustified(34) + QStringLiteral("110126"));
    t.SetInstrucao2(QStringLiteral("93"));
    EXPECT_EQ(Trecho(RemessaDoComponente(*b, 400)[1], 352, 391), lMsg + QStringLiteral("    110126"));
    t.SetInstrucao2(QStringLiteral("94"));
    EXPECT_EQ(Trecho(RemessaDoComponente(*b, 400)[1], 352, 391), lMsg.leftJustified(40));
}

// Portfolio 173 uses records 61 and 62 in place of 1 and 2: the fine is set and still adds no
// record. The message decides on 62, as the last part shows by clearing it.
TEST(BancoItau400, CarteiraDiretaComMensagensEm61E62)
{
    auto b = BoletoItau();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("12345678"));
    t.SetCarteira(QStringLiteral("173"));
    t.SetPercentualMulta(2);
    t.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntres"));
    t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("12345678901"));
    QStringList l = RemessaDoComponente(*b, 400);
    ASSERT_EQ(l.size(), 4) << "header, 61, 62, trailer: no record 1 nor 2";
    // Digit 6 covers agency and account as well: 0057 12345 173 12345678 sums to 84. Portfolio and
    // number alone would sum to 53 and give 7.
    EXPECT_EQ(Trecho(l[1], 1, 31), QStringLiteral("61005700123458173123456786" "0R$  "));
    EXPECT_EQ(Trecho(l[1], 349, 363), QStringLiteral("000012345678901"));
    EXPECT_EQ(Trecho(l[2], 1, 5), QStringLiteral("62UM "));
    EXPECT_EQ(Trecho(l[2], 72, 76), QStringLiteral("DOIS "));
    // Message lines start 69 columns apart, at 3, 72 and 141. With three lines given, the 138
    // columns from 210 are two unused places.
    EXPECT_EQ(Trecho(l[2], 210, 347), QString(138, u' '));
    EXPECT_EQ(Trecho(l[2], 395, 400) + Trecho(l[3], 395, 400), QStringLiteral("000003000004"));
    t.Mensagem().Clear();
    l = RemessaDoComponente(*b, 400);
    EXPECT_EQ(l.size(), 3) << "only record 61";
}

// --- CNAB 240

TEST(BancoItau240, SegmentosContagensECabecalho)
{
    auto b = BoletoItau(c240);
    Titulo(*b, QStringLiteral("1"), QStringLiteral("D1"));
    QStringList l = RemessaDoComponente(*b, 240);
    // File header, batch header, segments P and Q, batch trailer, file trailer. The batch trailer
    // counts 4 records, itself and the batch header among them, and 1 title; the file trailer
    // counts the 6 lines.
    ASSERT_EQ(l.size(), 6);
    EXPECT_EQ(Trecho(l[0], 33, 72), QString(20, u' ') + QStringLiteral("00057 000000012345 8"));
    EXPECT_EQ(Trecho(l[0], 172, 240), QString(54, u' ') + QStringLiteral("000") + QString(12, u' '));
    EXPECT_EQ(Trecho(l[1], 34, 73), QString(20, u' ') + QStringLiteral("00057 000000012345 8"));
    EXPECT_EQ(Trecho(l[2], 9, 14) + Trecho(l[3], 9, 14), QStringLiteral("00001P00002Q"));
    EXPECT_EQ(Trecho(l[4], 18, 29), QStringLiteral("000004000001"));
    EXPECT_EQ(Trecho(l[5], 24, 29), QStringLiteral("000006"));

    auto b2 = BoletoItau(c240);
    Titulo(*b2, QStringLiteral("1"), QStringLiteral("D1"));
    TDOZuTitulo &t2 = Titulo(*b2, QStringLiteral("2"), QStringLiteral("D2"));
    // The fine is what adds segment R to this title. The first title has none and keeps to P and
    // Q, so 5 segments and 4 headers and trailers make 9 lines.
    t2.SetPercentualMulta(2);
    t2.SetDataBaixa(t2.Vencimento() + 5);
    t2.SetDataProtesto(t2.Vencimento() + 3);
    t2.SetDiasDeProtesto(3);
    t2.SetCodigoNegativacao(cnProtestarUteis);
    t2.SetValorMoraJuros(0.5);
    l = RemessaDoComponente(*b2, 240);
    ASSERT_EQ(l.size(), 9);
    // Segment numbers run on through the batch and do not start again at the second title.
    EXPECT_EQ(Trecho(l[2], 9, 14) + Trecho(l[3], 9, 14) + Trecho(l[4], 9, 14) + Trecho(l[5], 9, 14) +
                  Trecho(l[6], 9, 14),
              QStringLiteral("00001P00002Q00003P00004Q00005R"));
    const QString &p = l[4];
    // Number 2 is filled to 00000002, and its digit is 4: 0057 12345 109 00000002 sums to 46.
    EXPECT_EQ(Trecho(p, 19, 49), QStringLiteral("0057 000000012345 8109000000024"));
    EXPECT_EQ(Trecho(p, 107, 109), QStringLiteral("01N"));
    EXPECT_EQ(Trecho(p, 127, 141), QStringLiteral("000000000000050"));
    // Code 2 with 03 days for the protest, then code 1 with 05 for the write-off. Both are
    // distances from the due date.
    EXPECT_EQ(Trecho(p, 221, 226), QStringLiteral("203105"));
    EXPECT_EQ(Trecho(l[2], 119, 141), QString(23, u'0'));
    EXPECT_EQ(Trecho(l[6], 66, 89), QStringLiteral("200000000000000000000200")) << "no fine date";
    EXPECT_EQ(Trecho(l[7], 18, 23), QStringLiteral("000007"));
    // The counters live in the bank object, not in the file being written. Without the reset, the
    // second remittance generated below from the same b2 would go on from the old counts.
    EXPECT_EQ(b2->Banco().BancoClass().QtdRegsLote(), 0) << "the trailer resets the counters";

    t2.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
    l = RemessaDoComponente(*b2, 240);
    EXPECT_EQ(l.size(), 8) << "no segment R for a write-off";
    EXPECT_EQ(Trecho(l[4], 16, 17), QStringLiteral("02"));
}

// --- returns

QString Linha400Detalhe(const QString &ARemessa1, const char *AOcorrencia)
{
    // A remittance record 1 becomes a return detail: number 63-70 moves to 86, document 111-120 to
    // 117, due date 121-126 to 147, and the amount 127-139 to both 153 and 254. The digit at
    // column 94 is a fixed 0 whatever the number is, which matters when the complete number is
    // read.
    return TLinha(400).Por(1, "102").Por(4, "11222333000181").Por(38, Trecho(ARemessa1, 38, 62))
        .Por(83, "109").Por(86, Trecho(ARemessa1, 63, 70)).Por(94, "0").Por(109, AOcorrencia).Por(111, "150126")
        .Por(117, Trecho(ARemessa1, 111, 120)).Por(147, Trecho(ARemessa1, 121, 126))
        .Por(153, Trecho(ARemessa1, 127, 139)).Por(166, "237").Por(169, "1234").Por(174, "01")
        .Por(254, Trecho(ARemessa1, 127, 139)).Por(296, "160126").Por(325, "MARIA DA SILVA").Por(393, "BL");
}

// ABanco is the number the reader checks against its own bank: 341 for Itaú, 637 for Sofisa, and
// another one to provoke the refusal.
QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "341")
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "0057").Por(31, "00").Por(33, "12345").Por(38, "8")
             .Por(47, "EMPRESA TESTE LTDA").Por(77, ABanco).Por(95, "150126").Por(109, "00042").Por(114, "160126");
    l << ADetalhes;
    l << TLinha(400).Por(1, "9");
    return l;
}

TEST(BancoItauRetorno, Cnab400IdaEVolta)
{
    auto b = BoletoItau();
    Titulo(*b, QStringLiteral("1234567"), QStringLiteral("D1"));
    Titulo(*b, QStringLiteral("7654321"), QStringLiteral("D2")).SetVencimento(EncodeDate(2026, 2, 28));
    const QStringList r = RemessaDoComponente(*b, 400);
    auto lLeitor = BoletoItau();
    // The type 3 line between the details belongs to the title before it: its text, without the
    // outer blanks, becomes that title's emv. The second title must stay without one.
    LerRetornoDoComponente(*lLeitor, Retorno400({Linha400Detalhe(r[1], "06"), TLinha(400).Por(1, "3").Por(2, "  00020101emv  "),
                                     Linha400Detalhe(r[2], "02")}));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[i];
        const TDOZuTitulo &o = *b->ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), o.NossoNumero());
        EXPECT_EQ(t.ValorDocumento(), o.ValorDocumento());
        EXPECT_EQ(t.Vencimento(), o.Vencimento());
        EXPECT_EQ(t.NumeroDocumento().trimmed(), o.NumeroDocumento());
        EXPECT_EQ(t.Carteira(), QStringLiteral("109"));
        EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DM"));
        EXPECT_EQ(t.CodigoLiquidacaoDescricao(), QStringLiteral("ITAÚ BANKLINE"));
        EXPECT_EQ(t.Liquidacao().Banco(), 237);
        EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 16));
        EXPECT_EQ(t.DataBaixa(), EncodeDate(2026, 1, 15));
    }
    EXPECT_EQ(lLeitor->ListadeBoletos()[0]->OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(lLeitor->ListadeBoletos()[0]->QrCode().emv(), QStringLiteral("00020101emv"));
    EXPECT_EQ(lLeitor->ListadeBoletos()[1]->QrCode().emv(), QString());
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    EXPECT_EQ(lLeitor->DataCreditoLanc(), EncodeDate(2026, 1, 16));
    EXPECT_EQ(lLeitor->Cedente().Conta(), QStringLiteral("12345"));
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 8);

    // With the complete number the digit is read as part of it: 01234567 and the 0 at column 94
    // give 012345670, and the maximum length goes from 8 to 9. The new title is found at index 0,
    // so the second read does not append to the titles of the first.
    lLeitor->SetLerNossoNumeroCompleto(true);
    LerRetornoDoComponente(*lLeitor, Retorno400({Linha400Detalhe(r[1], "06")}));
    EXPECT_EQ(lLeitor->ListadeBoletos()[0]->NossoNumero(), QStringLiteral("012345670"));
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 9);
}

// Where the reasons sit depends on the occurrence. A refusal has two-digit codes from column 378,
// 00 meaning none, so 03000700 gives 03 and 07. Occurrence 25 has a four-digit code at column 302.
// Reason 05 under a payment falls back to the code and Outros Motivos.
TEST(BancoItauRetorno, MotivosPorOcorrencia)
{
    auto b = BoletoItau();
    Titulo(*b, QStringLiteral("1"));
    const QString lRemessa = RemessaDoComponente(*b, 400)[1];
    struct TCaso {
        const char *Ocorrencia;
        int De;
        const char *Codigos, *Motivos;
    } const kCasos[] = {
        {"03", 378, "03000700", "03:AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO|"
                                "07:VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
        {"25", 302, "1313", "1313:SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
        {"06", 378, "05", "05:05 - Outros Motivos"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Ocorrencia);
        QString lDetalhe = Linha400Detalhe(lRemessa, k.Ocorrencia);
        // De is a 1-based column, while replace counts from 0. As many characters go out as come
        // in, so the columns after them do not move.
        lDetalhe.replace(k.De - 1, int(qstrlen(k.Codigos)), QString::fromLatin1(k.Codigos));
        if (k.De == 302)
            lDetalhe.replace(377, 8, QStringLiteral("01020304"));  // not read for an allegation
        auto lLeitor = BoletoItau();
        LerRetornoDoComponente(*lLeitor, Retorno400({lDetalhe}));
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
        QStringList lMotivos;
        for (int i = 0; i < t.MotivoRejeicaoComando().Count(); ++i)
            lMotivos << t.MotivoRejeicaoComando().Strings(i) + u':' + t.DescricaoMotivoRejeicaoComando().Strings(i);
        EXPECT_EQ(lMotivos.join(u'|').toStdString(), k.Motivos);
    }
}

TEST(BancoItauRetorno, BancoErradoERecusado)
{
    auto b = BoletoItau();
    b->SetNomeArqRetorno(QStringLiteral("ret.txt"));
    TStringList l;
    for (const QString &x : Retorno400({TLinha(400).Por(1, "1")}, "237"))
        l.Add(x);
    // Handlers are tried in order, so the component's own type comes before Exception to be told
    // apart from it. The lines go straight to the bank, and the file name at the start of the
    // message is the one given to SetNomeArqRetorno.
    try {
        b->Banco().LerRetorno400(l);
        FAIL() << "a 237 file was read";
    } catch (const EDOZuBoleto &) {
        FAIL() << "the general exception, not the component's";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("ret.txtnão é um arquivo de retorno do BANCO ITAU SA"));
    }
}

TEST(BancoItauRetorno, Cnab240IdaEVolta)
{
    auto b = BoletoItau(c240);
    Titulo(*b, QStringLiteral("123"), QStringLiteral("D1"));
    const QStringList r = RemessaDoComponente(*b, 240);
    const QString &p = r[2];
    QStringList lRetorno;
    lRetorno << TLinha(240).Por(1, "34100000").Por(18, "211222333000181").Por(143, "2").Por(53, "00057").Por(59, "000000012345 8")
                    .Por(73, "EMPRESA TESTE LTDA").Por(144, "15012026").Por(158, "000042");
    lRetorno << TLinha(240).Por(1, "34100011");
    // Segment T brings the identification: portfolio, number and digit from P 38-49, then
    // document, due date and amount. Segment U, with the same occurrence 06, brings an amount and
    // two dates. The pair must give one title, not two.
    lRetorno << TLinha(240).Por(1, "3410001300001T 06").Por(38, Trecho(p, 38, 49)).Por(58, "1").Por(59, Trecho(p, 63, 72))
                    .Por(74, Trecho(p, 78, 100));
    lRetorno << TLinha(240).Por(1, "3410001300002U 06").Por(78, Trecho(p, 86, 100)).Por(138, "1501202616012026");
    lRetorno << TLinha(240).Por(1, "34100015") << TLinha(240).Por(1, "34199999");
    auto lLeitor = BoletoItau(c240);
    LerRetornoDoComponente(*lLeitor, lRetorno);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
    const TDOZuTitulo &o = *b->ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), o.NossoNumero());
    EXPECT_EQ(t.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(t.ValorDocumento(), o.ValorDocumento());
    EXPECT_EQ(t.Vencimento(), o.Vencimento());
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
}

// --- tables

TEST(BancoItauTabelas, OcorrenciasPorLayout)
{
    // The same code can mean different things in the two layouts, 74 and 94 for example, so each
    // row is read under both. A code that the layout lacks gives toRetornoOutrasOcorrencias.
    struct TCaso {
        int Codigo;
        TDOZuTipoOcorrencia Tipo400, Tipo240;
    } const kCasos[] = {
        {6, toRetornoLiquidado, toRetornoLiquidado},
        {7, toRetornoLiquidadoParcialmente, toRetornoOutrasOcorrencias},
        {1, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
        {74, toRetornoConfRecPedidoNegativacao, toRetornoInstrucaoNegativacaoExpressaRejeitada},
        {94, toRetornoOutrasOcorrencias, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar},
    };
    auto b = BoletoItau();
    TDOZuBanco &f = b->Banco();
    for (const TCaso &k : kCasos) {
        b->SetLayoutRemessa(c400);
        EXPECT_EQ(f.CodOcorrenciaToTipo(k.Codigo), k.Tipo400) << k.Codigo;
        b->SetLayoutRemessa(c240);
        EXPECT_EQ(f.CodOcorrenciaToTipo(k.Codigo), k.Tipo240) << k.Codigo;
    }
    // The way back is not the inverse of the table above: 74 reads as
    // toRetornoConfRecPedidoNegativacao in 400, yet that type is written as 02. The same 02 is the
    // answer for toRetornoChequeDevolvido in 240, while 400 has 69 for it.
    struct TTexto {
        TDOZuTipoOcorrencia Tipo;
        const char *Cod400, *Texto400, *Cod240, *Texto240;
    } const kTextos[] = {
        {toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada", "02", "02-Entrada Confirmada"},
        {toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "02", "02-Entrada Confirmada", "94",
         "94-Confirma Recebimento de Instrução de não Negativar"},
        {toRetornoConfRecPedidoNegativacao, "02", "02-Entrada Confirmada", "02", "02-Entrada Confirmada"},
        {toRetornoInstrucaoNegativacaoExpressaRejeitada, "74", "74-Instrução de Negativação Expressa Rejeitada", "74",
         "74-Instrução de Negativação Expressa Rejeitada"},
        {toRetornoChequeDevolvido, "69", "69-Cheque Devolvido", "02", "02-Entrada Confirmada"},
    };
    for (const TTexto &k : kTextos) {
        b->SetLayoutRemessa(c400);
        EXPECT_EQ(f.TipoOcorrenciaToCod(k.Tipo).toStdString(), k.Cod400);
        EXPECT_EQ(f.TipoOcorrenciaToDescricao(k.Tipo).toStdString(), k.Texto400);
        b->SetLayoutRemessa(c240);
        EXPECT_EQ(f.TipoOcorrenciaToCod(k.Tipo).toStdString(), k.Cod240);
        EXPECT_EQ(f.TipoOcorrenciaToDescricao(k.Tipo).toStdString(), k.Texto240);
    }
}

TEST(BancoItauTabelas, MotivosLiquidacaoEMovimentos)
{
    auto b = BoletoItau();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 7),
              f.CodMotivoRejeicaoToDescricao(toRetornoEntradaRejeitadaCarne, 7));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), QStringLiteral("05 - Outros Motivos"));
    // A reason without a text is cut to its first two digits, 123 giving 12, and a shorter one is
    // padded, 5 giving 05.
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 123), QStringLiteral("12 - Outros Motivos"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoCancelada, 2261),
              QStringLiteral("DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"));
    EXPECT_EQ(TDOZuBancoItau::CodigoLiquidacao_Descricao(QStringLiteral(" bl ")), QStringLiteral("ITAÚ BANKLINE"));
    EXPECT_EQ(TDOZuBancoItau::CodigoLiquidacao_Descricao(QStringLiteral("ZZ")), QString());
    struct TMovimento {
        TDOZuTipoOcorrencia Tipo;
        const char *Cod400, *Cod240;
    } const kMovimentos[] = {
        {toRemessaProtestar, "09", "01"},          {toRemessaNaoProtestar, "10", "01"},
        {toRemessaCancelarInstrucaoProtesto, "01", "10"}, {toRemessaSustarProtesto, "18", "18"},
        {toRemessaRegistrar, "01", "01"},
    };
    for (const TMovimento &k : kMovimentos) {
        b->SetLayoutRemessa(c400);
        EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(k.Tipo).toStdString(), k.Cod400);
        b->SetLayoutRemessa(c240);
        EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(k.Tipo).toStdString(), k.Cod240);
    }
    // 18 is written for toRemessaSustarProtesto above but reads back as another type, so a round
    // trip through the code can change the type. Code 99 reads as toRemessaRegistrar.
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(37), toRemessaAlterarVencimentoSustarProtesto);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(99), toRemessaRegistrar);
    const TDOZuBancoClass &k = f.BancoClass();
    for (const TLayoutCnabBoleto *l : {&k.LayoutCnab240(), &k.LayoutCnab400()})
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

// --- Sofisa on Itaú's portfolio 109

TEST(BancoSofisaItau, NumerosDoItauERemessaPropria)
{
    // Two boletos with the same account and title, one per bank: barcode and number must be
    // Itaú's, while the remittance has Sofisa's header, bank number 637 and its own detail length.
    auto lItau = BoletoItau();
    auto b = BoletoItau(c400, cobBancoSofisaItau);
    b->Cedente().SetCodigoTransmissao(QStringLiteral("TRANSM01"));
    TDOZuTitulo &ti = Titulo(*lItau, QStringLiteral("12345678"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("12345678"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t), lItau->Banco().MontarCodigoBarras(ti));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("109/12345678-0"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do BANCO SOFISA SA"));

    t.SetDataProtesto(t.Vencimento() + 5);
    t.SetInstrucao1(QStringLiteral("01"));
    t.SetPercentualMulta(2);
    t.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntres"));
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b->GerarRemessaStream(3, &lBuffer);
    // The lines are split here because one width does not fit the file: the detail has 444
    // characters and the message record 400.
    const QStringList l = FromWindows1252(lBuffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Trecho(l[0], 27, 100), QStringLiteral("TRANSM01").leftJustified(20) + QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) +
                                         QStringLiteral("637BANCO SOFISA SA251225"));
    ASSERT_EQ(l[1].size(), 444);
    EXPECT_EQ(Trecho(l[1], 63, 110), QStringLiteral("00000000000" "0000012345678" "   " "2" "0000000020000" "00" "  " "401"));
    // Instruction 01 is the caller's. The 06 beside it is filled in for the empty second
    // instruction, in the record alone.
    EXPECT_EQ(Trecho(l[1], 140, 160), QStringLiteral("34100000" "01N201225" "0106"));
    EXPECT_EQ(t.Instrucao2(), QString()) << "the title keeps its instructions";
    EXPECT_EQ(Trecho(l[1], 392, 400) + l[1].mid(400), QStringLiteral("050000002") + QString(44, u'0'));
    EXPECT_EQ(l[2].size(), 400);
    EXPECT_EQ(Trecho(l[2], 1, 5) + Trecho(l[2], 72, 75) + Trecho(l[2], 395, 400), QStringLiteral("20UM DOIS000003"));

    t.SetCarteira(QStringLiteral("112"));
    QBuffer lRecusa;
    lRecusa.open(QIODevice::WriteOnly);
    try {
        b->GerarRemessaStream(3, &lRecusa);
        FAIL() << "portfolio 112 was written";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Carteira não permitida, aceita por enquanto apenas carteira 109(Código 4)."));
    }
    // The portfolio is refused before output starts, so no partial file is left behind.
    EXPECT_EQ(lRecusa.size(), 0);
    b->SetLayoutRemessa(c240);
    t.SetCarteira(QStringLiteral("109"));
    EXPECT_EQ(MensagemDaExcecao([&] { b->Banco().BancoClass().GerarRegistroHeader240(1); }),
              QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(BancoSofisaItau, RetornoComONumeroDoCorrespondente)
{
    auto b = BoletoItau(c400, cobBancoSofisaItau);
    Titulo(*b, QStringLiteral("1234567"));
    const QString lDetalhe = TLinha(400).Por(1, "102").Por(4, "11222333000181").Por(18, "TRANSM01").Por(83, "109")
                                 .Por(86, "01234567").Por(109, "05").Por(147, "100126").Por(153, "0000000015075");
    // The file carries Sofisa's 637, yet after the read the bank still has 341, the number its
    // barcodes start with. The same is checked after the refused file below, since an exception
    // must not leave another number behind either.
    LerRetornoDoComponente(*b, Retorno400({lDetalhe}, "637"));
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    EXPECT_EQ(b->ListadeBoletos()[0]->OcorrenciaOriginal().Tipo(), toRetornoDadosAlterados);
    EXPECT_EQ(b->Cedente().CodigoCedente(), QStringLiteral("TRANSM01"));
    EXPECT_EQ(b->Banco().Numero(), 341);
    EXPECT_EQ(b->Banco().MontarCodigoBarras(Titulo(*b, QStringLiteral("1"))).left(3), QStringLiteral("341"));
    TStringList l;
    for (const QString &x : Retorno400({lDetalhe}, "341"))
        l.Add(x);
    EXPECT_TRUE(MensagemDaExcecao([&] { b->Banco().LerRetorno400(l); }).endsWith(QStringLiteral("não é um arquivo de retorno do BANCO SOFISA SA")));
    EXPECT_EQ(b->Banco().Numero(), 341);

    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoDadosAlterados), QStringLiteral("05-Campo Livre Alterado"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixaPorTerSidoLiquidado), QStringLiteral("10-Baixa por ter sido liquidado"));
    // Unlike Itaú's table, which answers this type with 02, the result here is an empty string.
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoDebitoMensalTarifasSustacaoProtestos);
    EXPECT_EQ(TDOZuBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(toRetornoInstrucaoRejeitada, QStringLiteral("CB")),
              QStringLiteral("Título possui protesto efetivado/a efetivar hoje"));
    // Two kinds of not found: ZZ under a refused registration gives an empty string, while a code
    // under a payment gives the code and Outros Motivos.
    EXPECT_EQ(TDOZuBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(toRetornoRegistroRecusado, QStringLiteral("ZZ")), QString());
    EXPECT_EQ(TDOZuBancoSofisaItau::CodMotivoRejeicaoToDescricaoSofisa(toRetornoLiquidado, QStringLiteral("01")),
              QStringLiteral("01 - Outros Motivos"));
}

}  // namespace
