// Banco da Amazônia: the nosso número by agreement width and its digit, both free-field forms,
// the file name, the CNAB 240 remittance (CNAB 400 refused), both returns and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoAmazonia.h"
#include "boleto/LayoutsCnab.h"

namespace {

using namespace CnabArquivoTeste;

// Builds the beneficiary shared by these tests and hands its ownership to the caller. The
// agreement is a parameter because its width decides how long the nosso número is; the layout
// defaults to CNAB 240 because this bank refuses a CNAB 400 remittance.
std::unique_ptr<TDOZuBoleto> BoletoAmazonia(const char *AConvenio = "1234", TDOZuLayoutRemessa ALayout = c240)
{
    auto b = std::make_unique<TDOZuBoleto>();
    // Fixes the clock so that expected texts can hold dates: it becomes 05032024 and 102030 in the
    // file header and 20240305 in the file name. With the real clock those comparisons would fail
    // from one run to the next.
    b->Agora = [] { return EncodeDateTime(2024, 3, 5, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(cobBancoDaAmazonia);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("123"));
    c.SetAgenciaDigito(QStringLiteral("4"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetConvenio(QString::fromLatin1(AConvenio));
    c.SetCodigoCedente(QStringLiteral("12345"));
    return b;
}

// Appends a title to the boleto's own list and returns a reference into it, so the title must not
// outlive the boleto. Calls add up: the order of calls is the order of the titles in the
// remittance.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const char *ACarteira = "2", const QString &ADocumento = "D1")
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(QString::fromLatin1(ACarteira));
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(ADocumento);
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    // The due date turns into the barcode's factor 1322: the FEBRABAN count restarted at 1000 on
    // 22 February 2025, and 10 January 2026 comes 322 days later. Changing it changes the expected
    // barcodes, typed lines and return dates.
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    // Dividing a whole number of cents keeps the amount exact: 150.75, which the barcode shows as
    // 0000015075.
    t.SetValorDocumento(Currency(15075) / 100);
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("Maria da Silva"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua A"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetCEP(QStringLiteral("69000-000"));
    t.Sacado().SetCidade(QStringLiteral("Belém"));
    t.Sacado().SetUF(QStringLiteral("PA"));
    return t;
}

// Writes the remittance to memory with sequence number 3, which the file header shows as 000003,
// and returns its lines after checking them against the 240-column width.
QStringList Remessa(TDOZuBoleto &b)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(3, &lBuffer);
    return LinhasConferidas(lBuffer.data(), 240);
}

// Feeds lines to the reader as one file in memory. The data must be set before the buffer is
// opened, since QBuffer ignores setData once it is open.
void LerRetorno(TDOZuBoleto &b, const QStringList &ALinhas)
{
    QBuffer lBuffer;
    lBuffer.setData(Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&lBuffer);
}

// Returns the message of the exception raised by the action. When nothing is raised it returns
// "(nada)", so a refusal that did not happen shows up as a plain text mismatch. Exceptions of
// other types pass through and fail the test.
QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada)");
}

// Joins the items with a bar so that one comparison checks their number, order and text together.
// An empty list gives an empty text.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// --- numbers

// Worked out apart from the program: the first eleven characters weighed 7, 8, 9, 2 to 9
// from the left; 00000123456 gives 154, r 0; 00987654321 gives 237, r 6, digit 5;
// 00001000001 gives 12, r 1, "X".
TEST(BancoAmazonia, TamanhoDigitoECampoDoNossoNumero)
{
    // The agreement's width picks the length: 1234 gives 16 characters, 12345 and 1234567 give 10.
    // Portfolio 1 gives 20 even with the short agreement 123. The blanks around " 123 " do not
    // count towards the width, and its printed field carries no digit although the digit is still
    // calculated as 0.
    struct TCaso {
        const char *Convenio, *Carteira;
        int Tamanho;
        const char *Numero, *Digito, *Campo;
    } const kCasos[] = {
        {"1234", "2", 16, "12345678901", "0", "0000012345678901.0"},
        {"1234", "2", 16, "98765432109876", "5", "0098765432109876.5"},
        {"1234", "2", 16, "100000100000", "X", "0000100000100000.X"},
        {"1234567", "2", 10, "1234567890", nullptr, "1234567890"},
        {"12345", "2", 10, "1234567890", nullptr, "1234567890"},
        {" 123 ", "2", 16, "1", "0", "0000000000000001"},
        {"123", "1", 20, "123456", nullptr, "00000000000000123456"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(std::string(k.Convenio) + "/" + k.Carteira + "/" + k.Numero);
        auto b = BoletoAmazonia(k.Convenio);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), k.Carteira);
        EXPECT_EQ(b->Banco().BancoClass().CalcularTamMaximoNossoNumero(t.Carteira()), k.Tamanho);
        // A null digit marks a case whose digit is not checked. The guard is needed because
        // comparing a std::string with a null pointer is undefined behaviour.
        if (k.Digito)
            EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
    }
    auto b = BoletoAmazonia(" ");
    b->Cedente().SetConvenio(QString());
    // Without an agreement there is nothing to choose the width by, so the call raises an error
    // instead of falling back to some default length.
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().CalcularTamMaximoNossoNumero(QStringLiteral("002")); }),
              QStringLiteral("Banco da Amazonia requer que o número do convênio seja informado."));
    auto a = BoletoAmazonia();
    // Leading zeros of the account are dropped in the printed field: 0012345 comes out as 12345,
    // next to the agency and the two digits.
    a->Cedente().SetConta(QStringLiteral("0012345"));
    EXPECT_EQ(a->Banco().MontarCampoCodigoCedente(Titulo(*a, QStringLiteral("1"))), QStringLiteral("123-4 / 12345-6"));
}

// Free field A: agency, digit, agreement, sixteen digits, "8"; B: agency, digit, the last seven
// digits, the due date, eight zeros. General digit by FEBRABAN's módulo 11, line by módulo 10.
TEST(BancoAmazonia, CodigoDeBarrasNasDuasFormas)
{
    auto b = BoletoAmazonia();
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("12345678901"));
    const QString lA = b->Banco().MontarCodigoBarras(a);
    // Splits into 003, currency 9, general digit 2, factor 1322, value 0000015075 and the 25
    // characters of the free field. For the general digit, the other 43 digits weighed 2 to 9 from
    // the right sum 614; 614 mod 11 is 9, and 11 - 9 = 2.
    EXPECT_EQ(lA, QStringLiteral("00392132200000150751234123400000123456789018"));
    // The typed line regroups the same digits: bank, currency and the first five of the free
    // field, then two groups of ten, each of the three followed by its own módulo 10 digit. The
    // general digit, the factor and the value close the line.
    EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lA, &a), QStringLiteral("00391.23419 23400.000123 34567.890180 2 13220000015075"));
    TDOZuTitulo &c001 = Titulo(*b, QStringLiteral("1234567"), "1");
    const QString lB = b->Banco().MontarCodigoBarras(c001);
    EXPECT_EQ(lB.mid(19), QStringLiteral("1234" "1234567" "100126" "00000000"));
    // The same calculation for form B sums 479; the remainder is 6 and the general digit 11 - 6 =
    // 5.
    EXPECT_EQ(lB, QStringLiteral("00395132200000150751234123456710012600000000"));
}

// The name is made of the date, the beneficiary's 12345 padded to ten digits, the layout and a
// three-digit counter as extension. The counter comes from the files already in the folder, so the
// test creates files and asks again.
TEST(BancoAmazonia, NomeDoArquivoComContador)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    auto b = BoletoAmazonia();
    b->SetDirArqRemessa(lPasta.path());
    // Asks for the name afresh at each call, so every result reflects what the folder holds at
    // that moment. The folder part is cut off because the temporary path differs from run to run.
    const auto lNome = [&] { return QFileInfo(b->Banco().BancoClass().CalcularNomeArquivoRemessa()).fileName(); };
    EXPECT_EQ(lNome(), QStringLiteral("VAN_AMZ202403050000012345_CNAB240REM.001"));
    // Empty files are enough, since a name counts as taken once the file exists. With .001 and
    // .002 present the next name ends in .003.
    QFile(lPasta.filePath(QStringLiteral("VAN_AMZ202403050000012345_CNAB240REM.001"))).open(QIODevice::WriteOnly);
    QFile(lPasta.filePath(QStringLiteral("VAN_AMZ202403050000012345_CNAB240REM.002"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(lNome(), QStringLiteral("VAN_AMZ202403050000012345_CNAB240REM.003"));
    // Takes the remaining counters up to 999. With no three-digit extension left, the call must
    // raise an error naming the folder rather than reuse a name and overwrite a remittance.
    for (int n = 3; n <= 999; ++n)
        QFile(lPasta.filePath(QStringLiteral("VAN_AMZ202403050000012345_CNAB240REM.%1").arg(n, 3, 10, QLatin1Char('0'))))
            .open(QIODevice::WriteOnly);
    EXPECT_EQ(Mensagem([&] { lNome(); }),
              QStringLiteral("Todos os nomes de arquivo de remessa do dia já existem em ") + lPasta.path());
    // The layout is part of the name, so in the same full folder the CNAB 400 counter starts again
    // at 001.
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(lNome(), QStringLiteral("VAN_AMZ202403050000012345_CNAB400REM.001"));
    // A name given by the caller is used as it stands, with no date or counter.
    b->SetNomeArqRemessa(QStringLiteral("meu.rem"));
    EXPECT_EQ(lNome(), QStringLiteral("meu.rem"));
}

// --- CNAB 240

TEST(BancoAmazonia240, SegmentosContadoresETrailers)
{
    auto b = BoletoAmazonia();
    // Test mode shows up in the file header, where columns 192 to 211 read REMESSA-TESTE.
    b->SetHomologacao(true);
    Titulo(*b, QStringLiteral("1234"), "2", QStringLiteral("D1")).SetEspecieDoc(QStringLiteral("DM"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("5"), "2", QStringLiteral("D2"));
    t2.SetEspecieDoc(QStringLiteral("DMI"));
    const QStringList l = Remessa(*b);
    // Ten lines: file header, batch header, segments P, Q and R for each of the two titles, batch
    // trailer and file trailer.
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(Trecho(l[0], 1, 72), QStringLiteral("00300000") + QString(9, u' ') + QStringLiteral("2" "11222333000181" "1234") +
                                       QString(16, u' ') + QStringLiteral("00123" "4" "000000012345" "6 "));
    EXPECT_EQ(Trecho(l[0], 103, 171), QStringLiteral("BANCO DA AMAZONIA") + QString(23, u' ') +
                                          QStringLiteral("1" "05032024" "102030" "000003" "090" "00000"));
    EXPECT_EQ(Trecho(l[0], 192, 211), QStringLiteral("REMESSA-TESTE       "));
    EXPECT_EQ(Trecho(l[1], 1, 17), QStringLiteral("00300011R01  047 "));
    // The record number runs on through the whole batch and does not restart with the second
    // title. For i = 4 the columns hold 00005 and Q, the second title's middle segment.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char("PQR"[i % 3])) << i;
    const QString &p = l[2];
    // Number 1234 is written as 001234 followed by its digit 0 and padded with blanks to twenty
    // columns. The digit is 0 because, in the sixteen-character form, the eleven characters that
    // are weighed are all zeros.
    EXPECT_EQ(Trecho(p, 16, 62), QStringLiteral("01" "00123" "4" "000000012345" "6 " "0012340") + QString(13, u' ') +
                                     QStringLiteral("2" "1" "1" "22"));
    EXPECT_EQ(Trecho(p, 101, 118), QStringLiteral("001234" "02" "N" "20122025" "3"));
    EXPECT_EQ(Trecho(l[5], 107, 108), QStringLiteral("DM")) << "DMI: its first two characters";
    // Defaults of a title without protest or write-off dates: 300 in the protest columns, then 1
    // and 000. The cases of the next test change these same columns.
    EXPECT_EQ(Trecho(p, 221, 240), QStringLiteral("300" "1" "000" "09") + QString(10, u'0') + u' ');
    EXPECT_EQ(Trecho(l[3], 34, 73), QStringLiteral("Maria da Silva").rightJustified(40)) << "right-aligned";
    EXPECT_EQ(Trecho(l[3], 129, 153), QStringLiteral("69000-00") + QStringLiteral("Belem").rightJustified(15) + QStringLiteral("PA"));
    // The batch trailer counts 8 lines: the batch header, six segments and itself. The file
    // trailer adds its own two lines and reports 1 batch and 10 records.
    EXPECT_EQ(Trecho(l[8], 1, 29), QStringLiteral("00300015         000008000000"));
    EXPECT_EQ(Trecho(l[9], 1, 35), QStringLiteral("00399999         000001000010      "));
    EXPECT_EQ(b->ListadeBoletos()[0]->EspecieDoc(), QStringLiteral("DM")) << "the title is not changed";
}

// Each case changes one fresh title, writes the remittance and compares a single stretch of
// columns, so a failure points to one derivation. Expected texts are typed out in full, trailing
// blanks included, since the blanks are part of the field.
TEST(BancoAmazonia240, CamposDerivadosDoTitulo)
{
    // Segmento counts from the title's first segment: 0 is P and 2 is R. Among the protest cases,
    // ten days give code 1 with 10 and five days give code 2 with 05. A discount date without an
    // amount leaves zeros in code, date and value, while an amount without a date keeps code 3
    // over a zero date.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int Segmento, De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"protesto_10_dias", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 10); }, 0, 221, 227,
         "1102000"},
        {"protesto_5_dias", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 5); }, 0, 221, 223, "205"},
        {"protesto_120_dias", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 120); }, 0, 221, 223,
         "112"},
        {"baixa_31", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // The write-off date thirty days after the due date comes out as code 3 and 030; the
             // protest columns before it stay at 300.
             t.OcorrenciaOriginal().SetTipo(toRemessaDispensarJuros); t.SetDataBaixa(t.Vencimento() + 30); }, 0, 221, 227,
         "3003030"},
        {"desconto_zero_com_data", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataDesconto(EncodeDate(2026, 1, 1)); }, 0, 142,
         165, "0" "00000000" "000000000000000"},
        {"desconto_sem_data", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetValorDesconto(Currency(2)); }, 0, 142, 150,
         "3" "00000000"},
        {"banco_numera", [](TDOZuBoleto &b, TDOZuTitulo &t) {
             // When the bank issues the boleto and the title has no number, six zeros and blanks
             // stand in the number columns; a missing number is no error here.
             b.Cedente().SetResponEmissao(tbBancoEmite); t.SetCarteira(QStringLiteral("11")); t.SetNossoNumero(QString()); },
         0, 38, 57, "000000              "},
        {"convenio_7_sem_digito", [](TDOZuBoleto &b, TDOZuTitulo &t) {
             // A seven-digit agreement has no check digit, so 1234 fills the seven columns as
             // 0001234. With agreement 1234 the same columns read 0012340, six for the number and
             // one for the digit.
             b.Cedente().SetConvenio(QStringLiteral("1234567")); t.SetNossoNumero(QStringLiteral("1234")); }, 0, 38, 57,
         "0001234             "},
        {"carteira_001", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Portfolio 1 also goes without a digit: 123456 becomes 0123456. The stretch is one
             // column longer than in the neighbouring cases to take in the portfolio code at 58.
             t.SetCarteira(QStringLiteral("1")); t.SetNossoNumero(QStringLiteral("123456")); }, 0, 38, 58,
         "0123456             1"},
        {"multa", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // A 2% fine is written in hundredths as 200 behind code 2. The fine's date is the one
             // set for the interest, 11 January.
             t.SetPercentualMulta(2); t.SetValorMoraJuros(0.1); t.SetDataMoraJuros(EncodeDate(2026, 1, 11)); }, 2, 66, 89,
         "2" "11012026" "000000000000200"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoAmazonia();
        k.Preparar(*b, Titulo(*b, QStringLiteral("1")));
        // Index 2 skips the file and batch headers. That works because each boleto here holds a
        // single title.
        EXPECT_EQ(Trecho(Remessa(*b)[2 + k.Segmento], k.De, k.Ate).toStdString(), k.Esperado);
    }
    // Portfolio 001 makes the bank's maximum 20 in the trailer's accounts field only when set so.
    auto b = BoletoAmazonia();
    Titulo(*b, QStringLiteral("1"));
    b->Banco().SetTamanhoMaximoNossoNum(20);
    // In SegmentosContadoresETrailers, where the maximum is left alone, these six columns are
    // blank.
    EXPECT_EQ(Trecho(Remessa(*b).last(), 30, 35), QStringLiteral("000003"));
}

TEST(BancoAmazonia400, RemessaRecusada)
{
    auto b = BoletoAmazonia("1234", c400);
    Titulo(*b, QStringLiteral("1"));
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(Mensagem([&] { b->GerarRemessaStream(1, &lBuffer); }), QStringLiteral("CNAB 400 não implementado."));
    // The refusal must come before anything is written, so that the caller is not left with part
    // of a file.
    EXPECT_EQ(lBuffer.size(), 0);
}

// --- returns

QStringList Retorno240(const QStringList &ADetalhes, const char *ADocumento = "11222333000181")
{
    // Wraps the given details in the four lines a return file needs around them. The document is a
    // parameter so that a test can send a file belonging to somebody else; the 2 in column 143
    // marks a return, and 158 holds the file number 42.
    QStringList l;
    l << TLinha(240).Por(1, "00300000").Por(18, "2").Por(19, ADocumento).Por(33, "00000000000000001234")
             .Por(53, "00123").Por(58, "4").Por(59, "000000012345").Por(71, "6").Por(73, "EMPRESA TESTE LTDA")
             .Por(143, "2").Por(144, "26122025").Por(158, "000042");
    l << TLinha(240).Por(1, "00300011");
    l << ADetalhes;
    l << TLinha(240).Por(1, "00300015") << TLinha(240).Por(1, "00399999");
    return l;
}

// Carries values from a written segment P to the columns where the return expects them, then
// checks that a second boleto reads back the same title. Besides the round trip it covers motives
// with gaps, empty dates and the files that are refused.
TEST(BancoAmazoniaRetorno, Cnab240IdaEVoltaEMotivos)
{
    auto b = BoletoAmazonia();
    Titulo(*b, QStringLiteral("1234"), "2", QStringLiteral("D1"));
    const QStringList r = Remessa(*b);
    const QString &p = r[2];
    QStringList d;
    d << TLinha(240).Por(1, "0030001300001U 06").Por(78, "000000000099999");  // before any T: skipped
    // The return's columns are not the remittance's: the document number moves from 63 to 59, the
    // due date from 78 to 74, the value from 86 to 82 and the title's own reference from 196 to
    // 106. Copying a column to the same place would test nothing.
    d << TLinha(240).Por(1, "0030001300002T 03").Por(38, Trecho(p, 38, 57)).Por(58, "2").Por(59, Trecho(p, 63, 77))
             .Por(74, Trecho(p, 78, 85)).Por(82, Trecho(p, 86, 100)).Por(106, Trecho(p, 196, 220))
             .Por(214, "03  1799  ");
    // Completes the title opened by the preceding T: amount received at 78, occurrence date at 138
    // and, right after it, a credit date of zeros.
    d << TLinha(240).Por(1, "0030001300003U 03").Por(78, Trecho(p, 86, 100)).Por(138, "1501202600000000");
    // A separate boleto does the reading, so whatever it lists can only have come from the file.
    auto lLeitor = BoletoAmazonia();
    LerRetorno(*lLeitor, Retorno240(d));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &e = *b->ListadeBoletos()[0];
    const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000000012340")) << "the file holds the number and its digit";
    EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
    EXPECT_EQ(t.Vencimento(), e.Vencimento());
    EXPECT_EQ(t.ValorRecebido(), e.ValorDocumento());
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.DataCredito(), 0) << "zeros leave the date empty";
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    // The motives are read in pairs from column 214: 03, blank, 17, 99, blank. Blank pairs are
    // left out, and a gap does not end the reading.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("03|17|99"));
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    EXPECT_EQ(lLeitor->DataArquivo(), EncodeDate(2025, 12, 26));
    // Reading leaves the bank's stored maximum at 10, although CalcularTamMaximoNossoNumero gives
    // 16 for agreement 1234. Printing has to follow the agreement and not this stored value.
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 10);
    // A boleto printed after the reading keeps its sixteen-digit number in the barcode.
    TDOZuTitulo &lDepois = Titulo(*lLeitor, QStringLiteral("12345678901"));
    EXPECT_EQ(lLeitor->Banco().MontarCodigoBarras(lDepois), QStringLiteral("00392132200000150751234123400000123456789018"));
    EXPECT_EQ(lLeitor->Banco().MontarCampoNossoNumero(lDepois), QStringLiteral("0000012345678901.0"));

    // A file whose header carries another document number than the beneficiary's is refused.
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lLeitor, Retorno240({}, "00012345678909")); }),
              QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    lLeitor->SetNomeArqRetorno(QStringLiteral("ret.txt "));
    QStringList lOutro = Retorno240({});
    // Changing the bank code in the first line is enough for the file to be refused. The message
    // quotes the return's file name without its trailing blank.
    lOutro[0].replace(0, 3, QStringLiteral("001"));
    TStringList x;
    for (const QString &s : lOutro)
        x.Add(s);
    EXPECT_EQ(Mensagem([&] { lLeitor->Banco().LerRetorno240(x); }),
              QStringLiteral("ret.txt não é um arquivo de retorno do Banco da Amazônia"));
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 10) << "also after a refusal";
}

// The agreement's width decides the detail record: type 1 for six digits, type 7 for seven, with
// the reference, motive and number in different columns. Both cases describe the same title, so
// the checks are shared and just the liquidation code differs.
TEST(BancoAmazoniaRetorno, Cnab400PelaLarguraDoConvenio)
{
    struct TCaso {
        const char *Convenio;
        char Tipo;
        int SeuNumero, Motivo, NossoNumero;
        const char *Numero, *Liquidacao;
    } const kCasos[] = {
        {"123456", '1', 38, 81, 63, "01234567890", "6"},
        {"1234567", '7', 39, 87, 71, "1234567890", "06"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Convenio);
        QStringList l;
        TLinha h(400);
        h.Por(1, "02RETORNO01COBRANCA").Por(27, "0123").Por(31, "4").Por(32, " 0012345").Por(40, "6").Por(77, "003")
            .Por(95, "261225").Por(101, "0000042");
        // The header also depends on the width: a six-digit agreement stands at column 41, a
        // seven-digit one at 150.
        h.Por(k.Tipo == '7' ? 150 : 41, k.Convenio);
        l << h;
        l << TLinha(400).Por(1, QString(QChar(k.Tipo))).Por(k.SeuNumero, "SEU-D1").Por(107, "02").Por(109, "06")
                 .Por(111, "150126").Por(117, "D1").Por(147, "100126").Por(153, "0000000015075").Por(k.NossoNumero, k.Numero)
                 .Por(176, "160126").Por(k.Motivo, "01");
        // A second detail with no dates and no value: its credit date must stay empty, and motive
        // 00 must be kept as a motive rather than be taken for none.
        l << TLinha(400).Por(1, QString(QChar(k.Tipo))).Por(k.Motivo, "00").Por(107, "02").Por(109, "02");
        l << TLinha(400).Por(1, "9");
        auto b = BoletoAmazonia(k.Convenio, c400);
        LerRetorno(*b, l);
        ASSERT_EQ(b->ListadeBoletos().Count(), 2);
        const TDOZuTitulo &t = *b->ListadeBoletos()[0];
        EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-D1"));
        EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
        EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
        EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 16));
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(t.CodigoLiquidacao().toStdString(), k.Liquidacao);
        EXPECT_EQ(t.CodigoLiquidacaoDescricao(), QStringLiteral("06-Liquidação Normal"));
        // The text of a motive depends on the occurrence: 01 under settlement 06 reads differently
        // from 00 under entry 02 in the second title.
        EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QStringLiteral("01-Liquidação normal"));
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("1234567890")) << "the file's leading zeros do not count";
        const TDOZuTitulo &u = *b->ListadeBoletos()[1];
        EXPECT_EQ(Lista(u.MotivoRejeicaoComando()), QStringLiteral("00"));
        EXPECT_EQ(Lista(u.DescricaoMotivoRejeicaoComando()), QStringLiteral("00-Por meio magnético"));
        EXPECT_EQ(u.DataCredito(), 0);
        EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 10);
        EXPECT_EQ(b->NumeroArquivo(), 42);
        if (k.Tipo == '1') {
            // The six-digit agreement's motive must be a number: blanks stop the read, naming them.
            l[2] = TLinha(400).Por(1, "1").Por(107, "02").Por(109, "02");
            EXPECT_EQ(MensagemDaExcecao([&] { LerRetorno(*BoletoAmazonia(k.Convenio, c400), l); }),
                      QStringLiteral("Retorno, linha 3: o campo MotivoRejeicao (posições 81 a 82) não pôde ser lido: "
                                     "\"  \" não é um número."));
        }
    }
}

// --- tables

TEST(BancoAmazoniaTabelas, OcorrenciasEMotivos)
{
    auto b = BoletoAmazonia();
    TDOZuBanco &f = b->Banco();
    // Codes are looked up in the table of the current layout, here still CNAB 240. The same codes
    // 46 and 9 are asked again after the switch to c400 and give other types, so the order of
    // these lines matters.
    EXPECT_EQ(f.CodOcorrenciaToTipo(46), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.CodOcorrenciaToTipo(9), toRetornoBaixaAutomatica);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoChequePendenteCompensacao), QStringLiteral("50"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02 – Entrada confirmada"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 15), QStringLiteral("15-Título Excluído"));
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(46), toRetornoChequePendenteCompensacao);
    EXPECT_EQ(f.CodOcorrenciaToTipo(9), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.CodOcorrenciaToTipo(97), toRetornoDespesasSustacaoProtesto);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidadoPorConta), QStringLiteral("07-Liquidação por Conta"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Confirmação de Entrada de Título"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 15), QStringLiteral("15-Protestado"));
    // A motive that the occurrence's table does not hold gives an empty text and no error: 15 is
    // known for a write-off but not for a settlement.
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 15), QString());
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 6), QString());
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1), QString());
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 63), QStringLiteral("63-DV do nosso número inválido"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 20),
              QStringLiteral("20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoTipoCobrancaAlterado, 52),
              QStringLiteral("52-Reembolso de título vendor ou descontado"));
    // Runs the layout checker over each layout the bank offers; an empty list means it had nothing
    // to report, and the trace names the layout that failed.
    for (const TLayoutCnabBoleto *l : f.BancoClass().LayoutsDoBanco())
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

}  // namespace
