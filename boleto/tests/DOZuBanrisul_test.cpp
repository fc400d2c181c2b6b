// Banrisul: the ASBACE digits and the numbers built on them, CNAB 400 and CNAB 240
// remittances, both returns read from fixtures, and the code tables.
#include <gtest/gtest.h>

#include <thread>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBanrisul.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// The layout defaults to CNAB 400; the CNAB 240 tests pass theirs. Agency 1234-5, account
// 13000123-4 and assignor code 1234567 come from the shared helper and reappear in the expected
// lines below.
std::unique_ptr<TDOZuBoleto> BoletoBanrisul(TDOZuLayoutRemessa ALayout = c400)
{
    return Boleto(cobBanrisul, ALayout);
}

// --- numbers

TEST(Banrisul, DigitosASBACE)
{
    // Worked out apart from the program: a módulo 10 digit (weights 2, 1 from the right,
    // products above 9 less 9), then módulo 11 (weights 2 to 7) over the key and that digit;
    // a remainder of 1 raises the first digit (9 becomes 0) and the second is worked out again.
    struct TCaso {
        // The key "1" and its zero-filled form must agree, since zeros on the left add nothing to
        // either sum.
        const char *Chave, *Digitos;
    } const kCasos[] = {
        {"00000001", "83"}, {"1", "83"}, {"12345678", "25"},
        {"00000005", "90"},  // remainder 0: second digit 0
        {"00000016", "78"},  // 6 gives remainder 1: raised to 7
        {"00000265", "06"},  // 9 gives remainder 1: raised to 0
    };
    // For the key 00000001 the first digit is 10 - 1×2 = 8. The second runs over 000000018: 8×2 +
    // 1×3 = 19, remainder 8, 11 - 8 = 3, hence "83". The key 12345678 is long enough for the
    // weights to start again at 2 after 7: the sum is 160, remainder 6, digit 5.
    for (const TCaso &k : kCasos)
        EXPECT_EQ(TDOZuBanrisul::CalculaDigitosChaveASBACE(QString::fromLatin1(k.Chave)).toStdString(), k.Digitos)
            << k.Chave;
    // A character that is not a digit raises an error that quotes the key. The check looks for the
    // key alone, so the rest of the wording may change.
    EXPECT_NE(Mensagem([] { TDOZuBanrisul::CalculaDigitosChaveASBACE(QStringLiteral("12A4")); }).indexOf(u"12A4"), -1);
}

TEST(Banrisul, CampoLivreCodigoDeBarrasELinha)
{
    auto b = BoletoBanrisul();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    // The eight-digit number is followed by a point and its two ASBACE digits, those of the first
    // case above.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00000001.83"));
    // Assignor that issues its boletos (2), 1, agency, code, number, 40 and the key's digits;
    // factor 1322 (10/01/2026), 150,75.
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // The free field splits as 2, 1, 1234, 1234567, 00000001, 40 and 95. The last pair is worked
    // out over the 23 digits before it, so a change to any of the others may change it too. The
    // factor 1322 is 1000 plus the 322 days since 22/02/2025, when the count started again.
    EXPECT_EQ(lBarras, QStringLiteral("04191132200000150752112341234567000000014095"));
    // The printed line takes the free field in pieces of 5, 10 and 10 digits, each closed by its
    // own digit: 21123, 4123456700 and 0000014095. The general digit 1, fifth in the bar code,
    // moves behind them, and the factor and value close the line.
    EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t),
              QStringLiteral("04192.11230 41234.567000 00000.140954 1 13220000015075"));

    // Whoever issues the boleto decides the first digit of the free field: 1 for the bank, 2 for
    // the assignor.
    b->Cedente().SetResponEmissao(tbBancoEmite);
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19, 1), QStringLiteral("1"));
    // From layout 103 a 13-character code keeps its last nine, then its first seven digits.
    b->Cedente().SetCodigoCedente(QStringLiteral("0123456789012"));
    // The code 0123456789012 gives 456789012, then 4567890, which fills the same seven places as a
    // short code. Because the key has changed, its two digits go from 95 to 84.
    b->Banco().SetLayoutVersaoArquivo(103);
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19), QStringLiteral("1112344567890000000014084"));
    // An agency with a letter makes no key.
    b->Cedente().SetAgencia(QStringLiteral("12A4"));
    // The failure of the digit calculation reaches the caller of the bar code instead of yielding
    // a code without valid digits.
    EXPECT_NE(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }).indexOf(u"ASBACE"), -1);
}

TEST(Banrisul, CampoCodigoCedentePorVersao)
{
    auto b = BoletoBanrisul();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    // An agency with a zero on the left shows that the printed field keeps it.
    b->Cedente().SetAgencia(QStringLiteral("0123"));
    b->Cedente().SetCodigoCedente(QStringLiteral("123456789"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0123-5/1234567-89"));
    // Without an agency digit the hyphen goes as well, so no "0123-/" is printed.
    b->Cedente().SetAgenciaDigito(QString());
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0123/1234567-89"));
    // From layout 103 the separators and the agency digit disappear, and agency and code run
    // together.
    b->Banco().SetLayoutVersaoArquivo(103);
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0123123456789"));
    // A thirteen-digit code already starts with the agency 0123, so the field equals the code and
    // the agency is not printed twice.
    b->Cedente().SetCodigoCedente(QStringLiteral("0123456789012"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0123456789012"));
}

// --- CNAB 400

TEST(Banrisul400, TotalSequenciasECamposDoDetalhe)
{
    auto b = BoletoBanrisul();
    b->Cedente().SetAgenciaDigito(QString());  // not asked for by this bank
    // The three titles divide the cases: the first has neither protest nor write-off, the second
    // has protest and a fine, the third has write-off, interest, discount and a message. Their
    // values, 10.00, 20.50 and 0.05, add up to the 30.55 of the trailer.
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    t1.SetValorDocumento(Currency(1000) / 100);
    t1.SetInstrucao1(QStringLiteral("05"));
    // Seven digits after the hyphen is removed: 0131010 is filled on the right to 01310100.
    t1.Sacado().SetCEP(QStringLiteral("01310-10"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.SetValorDocumento(Currency(2050) / 100);
    t2.SetDataProtesto(t2.Vencimento() + 10);
    t2.SetPercentualMulta(2);
    t2.Sacado().SetPessoa(pOutras);
    TDOZuTitulo &t3 = Titulo(*b, QStringLiteral("3"));
    t3.SetValorDocumento(Currency(5) / 100);
    t3.SetDataBaixa(t3.Vencimento() + 30);
    t3.SetValorMoraJuros(1.5);
    t3.SetValorDesconto(Currency(2));
    t3.Mensagem().SetText(QStringLiteral("Não receber após o vencimento"));

    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 1, 26), QStringLiteral("01REMESSA") + QString(17, u' '));
    // The assignor is two zeros, the agency and the seven-digit code; the details repeat the same
    // thirteen digits at 18.
    EXPECT_EQ(Trecho(l[0], 27, 39), QStringLiteral("0012341234567"));
    EXPECT_EQ(Trecho(l[0], 77, 100), QStringLiteral("041BANRISUL       251225"));
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Trecho(l[i], 18, 30), QStringLiteral("0012341234567"));
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    }
    const QString &d1 = l[1];
    // The number and its two digits are joined without the point and zero-filled to ten places.
    EXPECT_EQ(Trecho(d1, 63, 72), QStringLiteral("0000000183"));
    EXPECT_EQ(Trecho(d1, 109, 110), QStringLiteral("01"));
    EXPECT_EQ(Trecho(d1, 148, 150), QStringLiteral("08N"));
    EXPECT_EQ(Trecho(d1, 157, 161), QStringLiteral("23  0")) << "no protest or write-off: 23";
    // Without interest, the twelve places of the amount stay blank instead of being filled with
    // zeros; the discount places that follow do the same.
    EXPECT_EQ(Trecho(d1, 162, 173), QString(12, u' '));
    EXPECT_EQ(Trecho(d1, 174, 218), QString(45, u' '));
    EXPECT_EQ(Trecho(d1, 219, 220), QStringLiteral("01"));
    EXPECT_EQ(Trecho(d1, 322, 334), QStringLiteral("   00" "01310100")) << "CEP zero-filled on the right";
    EXPECT_EQ(Trecho(d1, 370, 371), QStringLiteral("  "));
    // Position 157 received 23 although the title says 05. Building the line must not write back
    // to the title, or a second remittance of the same title would start from changed data.
    EXPECT_EQ(t1.Instrucao1(), QStringLiteral("05")) << "the title keeps its instruction";
    EXPECT_EQ(t1.CodigoMora(), QString());
    const QString &d2 = l[2];
    // Protest puts 09 in the first instruction, and its distance from the due date, ten days, goes
    // to 370-371. The write-off of the third title uses 15 and the same two places for its thirty
    // days.
    EXPECT_EQ(Trecho(d2, 157, 160), QStringLiteral("0918"));
    // A person type that is neither an individual nor a company is written as 99, against 01 on
    // the first title.
    EXPECT_EQ(Trecho(d2, 219, 220), QStringLiteral("99"));
    // The 2% fine is written with one decimal place: 020.
    EXPECT_EQ(Trecho(d2, 322, 324), QStringLiteral("020"));
    EXPECT_EQ(Trecho(d2, 370, 371), QStringLiteral("10"));
    const QString &d3 = l[3];
    EXPECT_EQ(Trecho(d3, 73, 104), QStringLiteral("NãO RECEBER APóS O VENCIMENTO   ")) << "a to z upper-cased";
    EXPECT_EQ(Trecho(d3, 157, 158), QStringLiteral("15"));
    // Interest of 1.50 takes twelve digits and the discount of 2.00 thirteen. The title has no
    // discount date, so the six places between them stay blank.
    EXPECT_EQ(Trecho(d3, 162, 192), QStringLiteral("000000000150" "      " "0000000000200"));
    EXPECT_EQ(Trecho(d3, 370, 371), QStringLiteral("30"));
    // The trailer total is in cents over thirteen digits: 1000 + 2050 + 5 = 3055.
    EXPECT_EQ(Trecho(l[4], 1, 1) + Trecho(l[4], 28, 40), QStringLiteral("9" "0000000003055"));
    EXPECT_EQ(Trecho(l[4], 395, 400), QStringLiteral("000005"));
}

// Each component's file carries its own total, however many remittances are built at once.
TEST(Banrisul400, DuasThreadsCadaArquivoComSeuTotal)
{
    // Returns the distinct totals of twenty remittances built from one component. One entry in the
    // result means that no run carried over a total from the run before or picked up one from the
    // other thread.
    const auto lTrailer = [](int ATitulos, int ACentavos) {
        auto b = BoletoBanrisul();
        for (int i = 0; i < ATitulos; ++i)
            Titulo(*b, QString::number(i + 1)).SetValorDocumento(Currency(ACentavos) / 100);
        QStringList lTotais;
        for (int k = 0; k < 20; ++k) {
            // The skipped empty parts matter: a line break at the end of the file would otherwise
            // make last() an empty string instead of the trailer.
            const QStringList l = FromWindows1252(Bytes(*b)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            lTotais << Trecho(l.last(), 28, 40);
        }
        lTotais.removeDuplicates();
        return lTotais;
    };
    // One thread writes each list and the main thread reads them after both joins, so no lock is
    // needed. The checks also wait until then.
    QStringList lA, lB;
    // The two loads differ in number and value, 300 × 1.00 and 200 × 0.07, so a total shared
    // between them could not match both 30000 and 1400.
    std::thread a([&] { lA = lTrailer(300, 100); });
    std::thread c([&] { lB = lTrailer(200, 7); });
    a.join();
    c.join();
    EXPECT_EQ(lA, QStringList{QStringLiteral("0000000030000")});
    EXPECT_EQ(lB, QStringList{QStringLiteral("0000000001400")});
}

TEST(Banrisul400, RetornoDaFixture)
{
    auto b = BoletoBanrisul();
    LerRetorno(*b, Fixture("041-banrisul-cnab400.ret"));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 25));
    // The titles are taken by index below, so a wrong count has to stop the test first.
    ASSERT_EQ(b->ListadeBoletos().Count(), 3);
    const TDOZuTitulo &t1 = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("0000000183")) << "ten digits once a return is read";
    EXPECT_EQ(t1.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t1.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t1.ValorRecebido(), Currency(15075) / 100);
    EXPECT_EQ(t1.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t1.DataCredito(), EncodeDate(2026, 1, 16));
    EXPECT_EQ(t1.MotivoRejeicaoComando().Count(), 0);
    const TDOZuTitulo &t2 = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(t2.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    // Text() ends each entry with a line break, the last one included, hence the closing "\r\n" in
    // the expected string.
    EXPECT_EQ(t2.MotivoRejeicaoComando().Text(), QStringLiteral("01\r\n15\r\n"));
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("01-Código do Banco inválido"));
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando().Strings(1),
              QStringLiteral("15-Características da cobrança incompatíveis - Analisar motivos(*)"));
    const TDOZuTitulo &t3 = *b->ListadeBoletos().GetObject(2);
    EXPECT_EQ(t3.OcorrenciaOriginal().Tipo(), toRetornoDadosAlterados);
    // Reasons without an entry in the table keep their two digits before the general text.
    EXPECT_EQ(t3.DescricaoMotivoRejeicaoComando().Text(),
              QStringLiteral("02 - Outros Motivos\r\n00 - Outros Motivos\r\n"));
    // The configured assignor is checked, not replaced.
    EXPECT_EQ(b->Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));

    // An assignor code that differs from the file's refuses the whole return while the flag below
    // is off.
    b->Cedente().SetCodigoCedente(QStringLiteral("7654321"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, Fixture("041-banrisul-cnab400.ret")); }),
              QStringLiteral("Agência\\Conta do arquivo inválido"));
    b->SetLeCedenteRetorno(true);
    LerRetorno(*b, Fixture("041-banrisul-cnab400.ret"));
    // With the flag on, name and account come from the file and replace the configured ones; the
    // account is zero-filled to twelve digits.
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("EMPRESA TESTE LTDA"));
    EXPECT_EQ(b->Cedente().Conta(), QStringLiteral("000001234567"));
}

TEST(Banrisul400, RetornoDeOutroBancoOuAgenciaDeDozeDigitos)
{
    auto b = BoletoBanrisul();
    QStringList l = Fixture("041-banrisul-cnab400.ret");
    b->SetLeCedenteRetorno(true);
    // Agency and account digits that number twelve: agency 27-29, account 30-38.
    l[0] = TLinha(400).Por(1, l[0]).Por(27, "123 12345678").Texto();
    LerRetorno(*b, l);
    // Both fields are zero-filled on the left after reading: the agency to four digits, the
    // account to twelve.
    EXPECT_EQ(b->Cedente().Agencia(), QStringLiteral("0123"));
    EXPECT_EQ(b->Cedente().Conta(), QStringLiteral("000012345678"));

    auto lOutro = Fixture("041-banrisul-cnab400.ret");
    // Changes just the bank code at 77, so the refusal can come from nothing else in the header.
    lOutro[0] = TLinha(400).Por(1, lOutro[0]).Por(77, "001").Texto();
    TStringList lLinhas;
    lLinhas.SetText(lOutro.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Mensagem([&] { b->Banco().LerRetorno400(lLinhas); }),
              QStringLiteral("\"retorno.ret\" não é um arquivo de retorno do(a) BANRISUL"));
}

// --- CNAB 240

TEST(Banrisul240, NumeracaoContagensETotal)
{
    auto b = BoletoBanrisul(c240);
    b->Cedente().SetConvenio(QStringLiteral("123456"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    t1.SetValorDocumento(Currency(123456) / 100);
    t1.SetDataProtesto(t1.Vencimento() + 5);
    t1.SetDataBaixa(t1.Vencimento() + 30);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.SetValorDocumento(Currency(44) / 100);
    t2.SetValorDesconto(Currency(10));
    const QStringList l = Remessa(*b, 240);
    // File header, batch header, segments P and Q for each of the two titles, batch trailer and
    // file trailer.
    ASSERT_EQ(l.size(), 8);
    // The agreement is zero-filled to thirteen digits and followed by seven blanks. Then come the
    // agency in five places with its digit, and the account in twelve with its digit and a blank.
    EXPECT_EQ(Trecho(l[0], 33, 72), QStringLiteral("0000000123456" "       " "0" "1234" "5" "000013000123" "4 "));
    EXPECT_EQ(Trecho(l[0], 103, 110), QStringLiteral("BANRISUL"));
    EXPECT_EQ(Trecho(l[0], 164, 171), QStringLiteral("04000000"));
    EXPECT_EQ(Trecho(l[1], 12, 16), QStringLiteral("00020"));
    EXPECT_EQ(Trecho(l[1], 74, 103), QString(12, u' ') + QStringLiteral("Empresa Teste Ltda")) << "right-aligned to 102";
    EXPECT_EQ(Trecho(l[1], 200, 207), QStringLiteral("00000000"));
    const char *kSegmentos = "PQPQ";
    // The record number goes on from one title to the next, 1 to 4; it does not start again with
    // each P.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char(kSegmentos[i]));
    const QString &p1 = l[2];
    EXPECT_EQ(Trecho(p1, 38, 47), QStringLiteral("0000000183"));
    EXPECT_EQ(Trecho(p1, 58, 62), QStringLiteral("11020"));
    // Without interest, code, date and amount are zeros, unlike the blanks of CNAB 400.
    EXPECT_EQ(Trecho(p1, 118, 141), QString(24, u'0'));
    EXPECT_EQ(Trecho(p1, 221, 229), QStringLiteral("1051" "030" "09")) << "protest 5 days, write-off 30";
    // As in CNAB 400, the title is left as it was given, so it can be sent again.
    EXPECT_EQ(t1.Instrucao2(), QString()) << "the write-off code goes to the line only";
    const QString &p2 = l[4];
    // A discount without a date is still sent: code 3, a zero date, and 10.00 in cents.
    EXPECT_EQ(Trecho(p2, 142, 165), QStringLiteral("3" "00000000" "000000000001000"));
    EXPECT_EQ(Trecho(p2, 221, 227), QStringLiteral("000    "));
    EXPECT_EQ(Trecho(l[3], 129, 136), QStringLiteral("01310100"));
    // Six records are the four segments plus the batch header and trailer. The total is 1234.56 +
    // 0.44 = 1235.00.
    EXPECT_EQ(Trecho(l[6], 18, 46), QStringLiteral("000006" "000002" "00000000000123500"));
    EXPECT_EQ(Trecho(l[6], 116, 123), QStringLiteral("00000000")) << "batch version below 60";
    // One batch and eight records: the file trailer counts its own line and the file header too.
    EXPECT_EQ(Trecho(l[7], 18, 29), QStringLiteral("000001" "000008"));
}

TEST(Banrisul240, MultaPixNotasEVersao103)
{
    auto b = BoletoBanrisul(c240);
    b->Banco().SetLayoutVersaoArquivo(103);
    // The assignor's PIX key adds one segment Y to each of the two titles.
    b->Cedente().PIX().SetChave(QStringLiteral("cobranca@empresa.com.br"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    t1.SetPercentualMulta(2);
    t1.SetCodigoMora(QStringLiteral("2"));
    t1.SetValorMoraJuros(2.5);
    t1.SetCodigoNegativacao(cnNaoProtestar);
    // The date is set although the title says not to protest. The line must follow that choice:
    // 300 at 221, with zero days.
    t1.SetDataProtesto(t1.Vencimento() + 5);
    auto *n = new TDOZuDadosNFe;
    // The invoice goes into the list first and is filled afterwards through the same pointer. The
    // test never deletes it.
    t1.ListaDadosNFe().Add(n);
    n->SetNumNFe(QStringLiteral("123"));
    n->SetValorNFe(Currency(15075) / 100);
    n->SetEmissaoNFe(EncodeDate(2025, 12, 20));
    n->SetChaveNFe(QString(44, u'3'));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.SetPercentualMulta(12.34);
    t2.SetMultaValorFixo(true);
    t2.SetCaracTitulo(tcDescontada);
    t2.ListaDadosNFe().Add(new TDOZuDadosNFe);  // of value 0: no segment Y "52"
    const QStringList l = Remessa(*b, 240);
    // Nine segments between two headers and two trailers. The first title has P, Q, R and two Y;
    // the second has a single Y because its invoice has no value.
    ASSERT_EQ(l.size(), 13);
    const char *kSegmentos = "PQRYYPQRY";
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char(kSegmentos[i]));
    EXPECT_EQ(Trecho(l[1], 12, 13), QStringLiteral("  "));
    const QString &p1 = l[2];
    EXPECT_EQ(Trecho(p1, 58, 62), QStringLiteral("1112P"));
    // From layout 103, interest code 2 carries a percentage: 2.5 is written as 250, with two
    // decimals.
    EXPECT_EQ(Trecho(p1, 118, 141), QStringLiteral("2" "00000000" "000000000000250"));
    EXPECT_EQ(Trecho(p1, 221, 223), QStringLiteral("300"));
    EXPECT_EQ(Trecho(p1, 230, 240), QStringLiteral("0000805076" "1"));
    // The fine is a percentage here, code 2 with 2.00. In the second title the fixed-value flag
    // makes it code 1, and 12.34 is an amount.
    EXPECT_EQ(Trecho(l[4], 66, 89), QStringLiteral("2" "00000000" "000000000000200"));
    EXPECT_EQ(Trecho(l[4], 180, 240), QString(20, u' ') + QString(16, u'0') + u' ' + QString(12, u'0') +
                                          QStringLiteral("  0") + QString(9, u' '));
    // The Y of the PIX, marked 04, comes before the Y of the invoice, marked 52; the indexes below
    // depend on that order.
    EXPECT_EQ(Trecho(l[5], 18, 19) + Trecho(l[5], 81, 81), QStringLiteral("045"));
    const QString &y52 = l[6];
    EXPECT_EQ(Trecho(y52, 18, 57), QStringLiteral("52" "123            " "000000000015075" "20122025"));
    EXPECT_EQ(Trecho(y52, 58, 101), QString(44, u'3'));
    // Room for a second invoice, left empty: fifteen blanks for its number, then zeros for value
    // (15), date (8) and key (44), 67 in all.
    EXPECT_EQ(Trecho(y52, 102, 183), QString(15, u' ') + QString(67, u'0'));
    const QString &p2 = l[7];
    // A discounted title changes the portfolio digit at 58 from 1 to 4, and also the ten digits at
    // 230. Its interest has code 3 and no amount.
    EXPECT_EQ(Trecho(p2, 58, 58) + Trecho(p2, 118, 141), QStringLiteral("4" "3") + QString(23, u'0'));
    EXPECT_EQ(Trecho(p2, 230, 239), QStringLiteral("0000603015"));
    EXPECT_EQ(Trecho(l[9], 66, 66) + Trecho(l[9], 75, 89), QStringLiteral("1" "000000000001234"));
    // Nine segments plus the header and trailer of the batch make eleven records, still for two
    // titles.
    EXPECT_EQ(Trecho(l[11], 18, 29), QStringLiteral("000011" "000002"));
    EXPECT_EQ(Trecho(l[12], 24, 29), QStringLiteral("000013"));
}

TEST(Banrisul240, RecusasDaBaixaDosJurosEDoCep)
{
    auto b = BoletoBanrisul(c240);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    // One title is used throughout. Each fault is put right before the next is set, because the
    // first one raised hides those after it.
    t.SetInstrucao2(QStringLiteral("5"));
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    t.SetInstrucao2(QStringLiteral("2"));
    b->Banco().SetLayoutVersaoArquivo(103);
    t.SetCodigoMora(QStringLiteral("2"));
    // The limit applies to interest given as a percentage: 100 does not fit the 99.99 allowed.
    t.SetValorMoraJuros(100);
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("Percentual ValorMoraJuros não pode ser maior que 99,99% !"));
    t.SetValorMoraJuros(1);
    // Seven digits for the CEP and one letter for the state. Both names must appear in a single
    // message, so the address faults are gathered before the error is raised.
    t.Sacado().SetCEP(QStringLiteral("1310-100"));
    t.Sacado().SetUF(QStringLiteral("S"));
    const QString lErro = Mensagem([&] { Bytes(*b); });
    EXPECT_NE(lErro.indexOf(u"Sacado.CEP"), -1) << lErro.toStdString();
    EXPECT_NE(lErro.indexOf(u"Sacado.UF"), -1) << lErro.toStdString();
}

TEST(Banrisul240, RetornoDaFixture)
{
    auto b = BoletoBanrisul(c240);
    LerRetorno(*b, Fixture("041-banrisul-cnab240.ret"));
    EXPECT_EQ(b->NumeroArquivo(), 7);
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->Cedente().Convenio(), QStringLiteral("0000000123456"));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t1 = *b->ListadeBoletos().GetObject(0);
    // Eight digits here, without the check digits, whereas a CNAB 400 return leaves ten in the
    // title.
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000001"));
    EXPECT_EQ(t1.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t1.SeuNumero(), QStringLiteral("D1")) << "blank: the document number";
    EXPECT_EQ(t1.Sacado().CNPJCPF(), QStringLiteral("12345678909"));
    EXPECT_EQ(t1.ValorPago(), Currency(15175) / 100);
    EXPECT_EQ(t1.DataOcorrencia(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t1.MotivoRejeicaoComando().Text(), QStringLiteral("A1\r\nB2\r\n"));
    // Reason A1 has no entry of its own and is not a number, so its description starts with 00;
    // the code itself is still kept in the reasons.
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("00 - Outros Motivos"));
    EXPECT_FALSE(const_cast<TDOZuTitulo &>(t1).QrCode().emv().isEmpty()) << "the PIX of segment Y";
    const TDOZuTitulo &t2 = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(t2.OcorrenciaOriginal().Tipo(), toRetornoEmTransito);
    // Code 999 stands for the type on the way back as well, so the in-transit occurrence survives
    // the round trip.
    EXPECT_EQ(b->Banco().TipoOcorrenciaToCod(t2.OcorrenciaOriginal().Tipo()), QStringLiteral("999"));
    EXPECT_EQ(t2.Sacado().CNPJCPF(), QStringLiteral("11444777000161"));

    // A PIX without its transaction fails the reading once every title is read.
    QStringList l = Fixture("041-banrisul-cnab240.ret");
    // Cuts the line after column 158 and fills it with blanks up to 240, so the length stays right
    // and just the transaction is gone.
    l[4] = TLinha(240).Por(1, l[4].left(158)).Texto();
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, l); }),
              QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno \"retorno.ret\" do(a) BANRISUL"));
    // Two titles, not four: a new reading replaces the list. The references t1 and t2 belong to
    // the first reading and must not be used after it.
    EXPECT_EQ(b->ListadeBoletos().Count(), 2);
    b->Cedente().SetAgencia(QStringLiteral("4321"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, Fixture("041-banrisul-cnab240.ret")); }),
              QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno \"retorno.ret\" do(a) BANRISUL"));
    // The message is the same as for the missing transaction, so the count tells the two apart: a
    // wrong agency stops the reading before any title is added, with the old list already cleared.
    EXPECT_EQ(b->ListadeBoletos().Count(), 0);
}

// --- code tables

TEST(Banrisul, TabelasDeOcorrenciasPorLayout)
{
    auto b = BoletoBanrisul(c240);
    // The reference stays the same while the layout changes on the boleto, so the tables must look
    // at the current layout on each call. Code 9 is a write-off in CNAB 240 and "other" in CNAB
    // 400.
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(9), toRetornoBaixado);
    EXPECT_EQ(f.CodOcorrenciaToTipo(999), toRetornoEmTransito);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoEmTransito), QStringLiteral("AB – Cobrança a Creditar (em trânsito)*"));
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoBaixaPorProtesto), QStringLiteral("25"));
    // A type without a code of its own is written as 02, the same fallback the "other" type gets.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), QStringLiteral("02"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02–Entrada Confirmada"));
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(9), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.CodOcorrenciaToTipo(40), toRetornoBaixaPorProtesto);
    // The code for a protest write-off depends on the layout, 25 in CNAB 240 and 40 in CNAB 400,
    // so a stored code means little without its layout.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoBaixaPorProtesto), QStringLiteral("40"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixaPorProtesto), QStringLiteral("40-Baixa de Títulos Protestados"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoEmTransito), QStringLiteral("Outras ocorrências"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(16), toRemessaAlterarNumeroDiasProtesto);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);

    // The same reason reads differently under each occurrence: AA is a payment under a write-off
    // and a form fee under a tariff debit. An unknown number keeps its digits, as in "05 - Outros
    // Motivos", while unknown letters such as XY become 00.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        const char *Motivo, *Texto;
    } const kMotivos[] = {
        {toRetornoBaixado, "AA", "Baixa por pagamento"},
        {toRetornoBaixado, "00", "00 - Outros Motivos"},
        {toRetornoBaixado, "10", "Comandado cliente Arquivo"},
        {toRetornoDebitoTarifas, "AA", "Tarifa de formulário Pré-Impresso"},
        {toRetornoRegistroConfirmado, "A4", "Sacado DDA"},
        {toRetornoRegistroConfirmado, "05", "05 - Outros Motivos"},
        {toRetornoRegistroRecusado, "99", "99 - Outros Motivos"},
        {toRetornoRegistroRecusado, "XY", "00 - Outros Motivos"},
        {toRetornoLiquidado, "03", "No próprio banco"},
        {toRetornoTituloEmSer, "97", "Título em cartório"},
    };
    // These run with the layout still set to CNAB 400 by the switch above.
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(f.BancoClass().CodMotivoRejeicaoToDescricao(m.Tipo, QString::fromLatin1(m.Motivo)).toStdString(),
                  m.Texto)
            << m.Motivo;
}

}  // namespace
