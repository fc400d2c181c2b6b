// Banestes: the nosso número's two digits and the ASBACE key, the CNAB 240 remittance with its
// group totals, the CNAB 400 remittance, both returns and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoBanestes.h"
#include "boleto/LayoutsCnab.h"

namespace {

using namespace CnabArquivoTeste;

// Builds a Banestes collection with a complete beneficiary and no titles; the caller owns it and
// adds titles through Titulo. The same function makes the writing side and the reading side of the
// return tests, so the CNPJ and account that the readers compare with the file agree by
// construction. Change a value here and the literal columns expected further down change with it.
std::unique_ptr<TDOZuBoleto> BoletoBanestes(TDOZuLayoutRemessa ALayout = c240)
{
    auto b = std::make_unique<TDOZuBoleto>();
    // The clock is pinned because the file headers carry the time of generation: 25122025 and
    // 102030 in the CNAB 240 header, 251225 in the CNAB 400 one. With the real clock those
    // comparisons would fail on another day.
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(cobBanestes);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("001"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    return b;
}

// Appends a filled title to the collection's list and returns a reference to that element, so a
// test can go on changing it before the file is written. The reference is usable no longer than
// the collection lives. Calling it again adds another title, which adds four records to a CNAB 240
// file and one to a CNAB 400 file.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const char *ACarteira = "09", const QString &ADocumento = "D1")
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(QString::fromLatin1(ACarteira));
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(ADocumento);
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    // Gives 150.75, which the files carry in cents with no separator, as in 0000015075. Dividing a
    // Currency keeps a binary fraction out of the literal.
    t.SetValorDocumento(Currency(15075) / 100);
    t.Sacado().SetPessoa(pFisica);
    // The mixed case and the accents matter: the CNAB 240 test expects this name unchanged, the
    // CNAB 400 test expects it partly in capitals.
    t.Sacado().SetNomeSacado(QStringLiteral("Maria da Ação"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua A"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetCEP(QStringLiteral("29000000"));
    t.Sacado().SetCidade(QStringLiteral("Vitoria"));
    t.Sacado().SetUF(QStringLiteral("ES"));
    return t;
}

// Writes the remittance into memory and hands back its records, with the expected record length
// given to the helper that splits them. Tests index the result from 0, while the columns given to
// Trecho count from 1 and include both ends.
QStringList Remessa(TDOZuBoleto &b, int ATamanho)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    // The 3 is the file's sequence number, expected as 000003 in columns 158 to 163 of the CNAB
    // 240 header.
    b.GerarRemessaStream(3, &lBuffer);
    return LinhasConferidas(lBuffer.data(), ATamanho);
}

void LerRetorno(TDOZuBoleto &b, const QStringList &ALinhas)
{
    QBuffer lBuffer;
    // The data must go in before the buffer is opened: QBuffer ignores setData on an open device,
    // and the reader would then get an empty file.
    lBuffer.setData(Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&lBuffer);
}

// Turns an expected failure into text that can be compared. An action that ends without throwing
// gives "(nada)", so a check for an error message fails instead of passing unnoticed. Exceptions
// of types unrelated to Exception are not caught here and go on to the test framework.
QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada)");
}

// Joins the items with a bar so that one comparison covers their number, order and content; an
// empty item still shows up between two bars.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Gives access to the Banestes class behind the general bank reference. The cast has no run-time
// check, so the collection must have been set to cobBanestes, as BoletoBanestes does; with another
// bank the behaviour is undefined.
TDOZuBancoBanestes &Banestes(TDOZuBoleto &b) { return static_cast<TDOZuBancoBanestes &>(b.Banco().BancoClass()); }

// --- numbers

// Worked out apart from the program. Nosso número: módulo 11 weights 2 to 13 from the right,
// 11 - r or 0, then again over the number and the first digit (00000002: 4, r 4, 7; then
// 000000027: 20, r 9, 2). Key: módulo 10 (2, 1, ... from
// the right, a product above 9 less 9) and módulo 11 (2 to 7 from the right); a remainder of 1
// moves the first digit on: 00000002...4021 gives 5, then r 1, so 6 and r 3, digit 8.
TEST(BancoBanestes, DigitosChaveAsbaceECodigoDeBarras)
{
    // Number 1 is the plain case of the key: módulo 10 sums to 24 and gives 6, then módulo 11 sums
    // to 118, remainder 8, and gives 3. Number 2 is the case where the first digit has to move.
    // Number 12345678 covers remainder 1 in the nosso número: 156 leaves 2, digit 9; then 210
    // leaves 1, and the second digit is 0, not 10. A null key skips the key check.
    struct TCaso {
        const char *Numero, *Digitos, *Chave;
    } const kCasos[] = {
        {"1", "91", "0000000100000012345402163"},
        {"2", "72", "0000000200000012345402168"},
        {"12345678", "90", nullptr},
        {"1234", "39", nullptr},
    };
    auto b = BoletoBanestes();
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Numero);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digitos);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), t.NossoNumero() + u'-' + QLatin1String(k.Digitos));
        if (k.Chave)
            EXPECT_EQ(Banestes(*b).CalcularCampoASBACE(t).toStdString(), k.Chave);
    }
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // Reads as bank 021, currency 9, check digit 2, due factor 1322, ten digits of value and the
    // 25 digits of the key. The factor follows the FEBRABAN count that started again at 1000: the
    // due date is 322 days after that restart.
    EXPECT_EQ(lBarras, QStringLiteral("02192132200000150750000000200000012345402168"));
    EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t), QStringLiteral("02190.00007 00200.000016 23454.021686 2 13220000015075"));
    // ASBACE takes no title; what it must give here is the key of the title just worked on, in
    // groups of four with the twenty-fifth digit alone. Keep this check ahead of the changes to
    // the beneficiary below.
    EXPECT_EQ(Banestes(*b).ASBACE(), QStringLiteral("0000 0002 0000 0012 3454 0216 8"));
    b->Cedente().SetModalidade(QStringLiteral("2"));
    // Index 19 follows the eight digits of the number and the eleven of the account. It holds 4 in
    // the keys above, where no modality was set, and takes the beneficiary's modality once there
    // is one.
    EXPECT_EQ(Banestes(*b).CalcularCampoASBACE(t).mid(19, 1), QStringLiteral("2"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("001/00000012345"));
    b->Cedente().SetConta(QStringLiteral("12-45"));
    // An account that is not a number stops the key with a conversion error instead of being read
    // as zero. This comes last because it leaves the beneficiary with an unusable account.
    EXPECT_TRUE(Mensagem([&] { Banestes(*b).CalcularCampoASBACE(t); }).contains(QStringLiteral("not a valid integer")));
}

// --- CNAB 240

TEST(BancoBanestes240, SegmentosETotaisPorGrupo)
{
    // The two titles differ in portfolio and value so that each lands in its own group of the lot
    // trailer, and a total added to the wrong group shows at once: 2.50 for portfolio 09, 10.00
    // for portfolio 01.
    auto b = BoletoBanestes();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), "01", QStringLiteral("D1"));
    t1.SetValorDocumento(Currency(10));
    t1.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntrês"));
    Titulo(*b, QStringLiteral("2"), "09", QStringLiteral("D2")).SetValorDocumento(Currency(25) / 10);
    const QStringList l = Remessa(*b, 240);
    // Twelve records: file header, lot header, segments P, Q, R and S for two titles, lot trailer
    // and file trailer. The indexes used below depend on this order, hence ASSERT, which stops the
    // test before a short list is indexed.
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(Trecho(l[0], 1, 72), QStringLiteral("02100000") + QString(9, u' ') + QStringLiteral("211222333000181") +
                                       QString(20, u' ') + QStringLiteral("00000 000000012345" "00"));
    EXPECT_EQ(Trecho(l[0], 103, 178), QStringLiteral("BANESTES") + QString(32, u' ') +
                                          QStringLiteral("1" "25122025" "102030" "000003" "040" "00000" "REMESSA"));
    // The record number runs on through both titles, 00001 to 00008, and does not start again with
    // the second one, while the segment letter repeats every four records.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char("PQRS"[i % 4])) << i;
    const QString &p = l[2];
    EXPECT_EQ(Trecho(p, 16, 62), QStringLiteral("01" "00000 000000012345" "0 " "0000000191") + QString(10, u' ') +
                                     QStringLiteral("1" "1 " "22"));
    EXPECT_EQ(Trecho(p, 107, 118), QStringLiteral("02" "N" "20122025" " ")) << "the title's kind DM, no mora code";
    EXPECT_EQ(Trecho(p, 221, 240), QStringLiteral("3" "00" "2" "000" "09") + QString(10, u'0') + u' ');
    // The same message lines go out twice: segment R has room for the first two, segment S for all
    // three, each padded to 40 columns.
    EXPECT_EQ(Trecho(l[4], 100, 179), QStringLiteral("um").leftJustified(40) + QStringLiteral("dois").leftJustified(40));
    EXPECT_EQ(Trecho(l[5], 18, 138), QStringLiteral("3") + QStringLiteral("um").leftJustified(40) +
                                         QStringLiteral("dois").leftJustified(40) + QStringLiteral("três").leftJustified(40));
    EXPECT_EQ(Trecho(l[3], 34, 41), QStringLiteral("Maria da")) << "no case change";
    // The 000010 counts the eight detail records plus the lot's own header and trailer. Then come
    // pairs of count and value in cents: one title and 250 in the first group, one title and 1000
    // in the last.
    EXPECT_EQ(Trecho(l[10], 1, 127), QStringLiteral("02100015") + QString(9, u' ') + QStringLiteral("000010" "000001") +
                                         QStringLiteral("250").rightJustified(17, u'0') + QString(29, u'0') +
                                         QString(6, u'0') + QString(17, u'0') + QStringLiteral("000" "000001") +
                                         QStringLiteral("1000").rightJustified(17, u'0') + QStringLiteral("000"));
    // One lot of ten records, twelve in the file: FEBRABAN's counts, which the bank checks.
    EXPECT_EQ(Trecho(l[11], 1, 35), QStringLiteral("02199999") + QString(9, u' ') + QStringLiteral("000001" "000012" "000000"));
    // Joined into one text so that a failure prints the problems found, not just how many there
    // are.
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    // The next remittance counts from its header again.
    const QStringList lDeNovo = Remessa(*b, 240);
    EXPECT_EQ(Trecho(lDeNovo[2], 9, 13), QStringLiteral("00001"));
    EXPECT_EQ(Trecho(lDeNovo[10], 18, 29), QStringLiteral("000010" "000001"));
}

// One row of the table is one rule for deriving a field. Preparar changes the standard title, then
// the columns De to Ate of a single segment are compared. Segmento is the offset from the title's
// first record: 0 for P, 1 for Q, 2 for R.
TEST(BancoBanestes240, CamposDerivadosDoTitulo)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int Segmento, De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"mora_3", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Mora code 3 writes zeros for the date even though one is set. The next row reaches
             // the same zeros from the other side: code 1, with no date to write.
             t.SetCodigoMora(QStringLiteral("3")); t.SetDataMoraJuros(EncodeDate(2026, 1, 11)); }, 0, 118, 126, "300000000"},
        {"mora_1_sem_data", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetCodigoMora(QStringLiteral("1")); }, 0, 118, 126,
         "100000000"},
        {"desconto_cancelado", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Cancelling a discount likewise drops the date given: code 7 followed by eight
             // zeros.
             t.SetTipoDesconto(tdCancelamentoDesconto); t.SetDataDesconto(EncodeDate(2026, 1, 5)); }, 0, 142, 150, "700000000"},
        {"baixa_10_dias", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataBaixa(t.Vencimento() + 10); }, 0, 224, 227, "1010"},
        {"baixa_no_vencimento", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataBaixa(t.Vencimento()); }, 0, 224, 227, "2000"},
        {"especie_minuscula", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("dm")); }, 0, 107, 108, "99"},
        {"especie_dd", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("DD")); }, 0, 107, 108, "24"},
        {"protesto_corrido", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.SetCodigoNegativacao(cnProtestarCorrido); t.SetDiasDeProtesto(5); }, 0, 221, 223, "105"},
        {"carteira_11", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetCarteira(QStringLiteral("11")); }, 0, 58, 58, "1"},
        {"carteira_13", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetCarteira(QStringLiteral("13")); }, 0, 58, 58, "3"},
        {"banco_emite", [](TDOZuBoleto &b, TDOZuTitulo &t) {
             b.Cedente().SetResponEmissao(tbBancoEmite); t.SetCarteiraEnvio(tceBanco); }, 0, 61, 62, "11"},
        {"multa_percentual", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // The percentage has two implied decimals, so 2 per cent is written as 200. No fine
             // date is set, and its eight columns are zeros.
             t.SetCodigoMulta(cmPercentual); t.SetPercentualMulta(2); }, 2, 66, 89, "2" "00000000" "000000000000200"},
        {"avalista", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.Sacado().SacadoAvalista().SetPessoa(pJuridica);
             t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11444777000161")); }, 1, 154, 169, "2011444777000161"},
        {"desconto_para_cancelar", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.OcorrenciaOriginal().SetTipo(toRemessaConcederDesconto); }, 1, 16, 17, "07"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        // A new collection per row keeps one row's settings, such as the bank issuing the slip,
        // out of the next.
        auto b = BoletoBanestes();
        k.Preparar(*b, Titulo(*b, QStringLiteral("1")));
        EXPECT_EQ(Trecho(Remessa(*b, 240)[2 + k.Segmento], k.De, k.Ate).toStdString(), k.Esperado);
    }
    // Pledged portfolios, and one that is no number.
    auto b = BoletoBanestes();
    Titulo(*b, QStringLiteral("1"), "03");
    Titulo(*b, QStringLiteral("2"), "13");
    Titulo(*b, QStringLiteral("3"), "3A");
    // Index 14 is the lot trailer: two headers and three titles of four segments come before it.
    // Portfolios 03 and 13 share a group, so its count is 2.
    const QString lTrailer = Remessa(*b, 240)[14];
    EXPECT_EQ(Trecho(lTrailer, 24, 29), QStringLiteral("000001")) << "3A is simple";
    EXPECT_EQ(Trecho(lTrailer, 76, 81), QStringLiteral("000002"));
}

// --- CNAB 400

TEST(BancoBanestes400, RegistrosEmMaiusculas)
{
    auto b = BoletoBanestes(c400);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    // The distance from the due date becomes the 05 at the end of P605 in columns 157 to 160.
    t.SetDataProtesto(t.Vencimento() + 5);
    t.Mensagem().SetText(QStringLiteral("Pagar até o vencimento"));
    // The second title has neither message nor protest date and gives its instruction as a single
    // digit, which must come out as 09 followed by 00.
    Titulo(*b, QStringLiteral("2"), "A").SetInstrucao1(QStringLiteral("9"));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 4);
    // Here the account and its check digit run together in eleven columns: 12345 and 6 become
    // 00000123456.
    EXPECT_EQ(Trecho(l[0], 1, 46), QStringLiteral("01REMESSA01COBRANCA       00000123456") + QString(9, u' '));
    EXPECT_EQ(Trecho(l[0], 77, 100), QStringLiteral("021BANESTES       251225"));
    EXPECT_EQ(Trecho(l[0], 395, 400), QStringLiteral("000001"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 37), QStringLiteral("102" "11222333000181" "00000123456") + QString(9, u' '));
    EXPECT_EQ(Trecho(d, 63, 73), QStringLiteral("0000000191" "0"));
    EXPECT_EQ(Trecho(d, 108, 161), QStringLiteral("9" "01" "D1        " "100126" "000" "0000015075" "021" "00501" "01" "N"
                                                  "201225" "P605" "1"));
    EXPECT_EQ(Trecho(d, 219, 234), QStringLiteral("01" "00012345678909"));
    EXPECT_EQ(Trecho(d, 235, 248), QStringLiteral("MARIA DA AçãO ")) << "only the letters a to z";
    // Street and number are joined without a space between them.
    EXPECT_EQ(Trecho(d, 275, 282), QStringLiteral("RUA A10 "));
    EXPECT_EQ(Trecho(d, 352, 400), QStringLiteral("PAGAR ATé O VENCIMENTO").leftJustified(40) + QStringLiteral("000" "000002"));
    EXPECT_EQ(Trecho(l[2], 108, 108), QStringLiteral("0")) << "portfolio A is no number";
    EXPECT_EQ(Trecho(l[2], 157, 160), QStringLiteral("0900"));
    EXPECT_EQ(Trecho(l[2], 352, 391), QString(40, u' '));
    // The trailer is blank but for its type and its own record number, which counts the file
    // header too: one header, two titles and this record make 4.
    EXPECT_EQ(l[3], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000004"));
}

// --- returns

QStringList Retorno240(const QStringList &ADetalhes)
{
    // Wraps detail records in the file and lot records the reader looks at before any title. The
    // bank code, CNPJ, account and lot type placed here are the parts that the error table further
    // down spoils one at a time.
    QStringList l;
    l << TLinha(240).Por(1, "02100000").Por(18, "2").Por(19, "11222333000181").Por(59, "000000012345")
             .Por(73, "EMPRESA TESTE LTDA").Por(143, "2").Por(144, "26122025");
    l << TLinha(240).Por(1, "02100011T");
    l << ADetalhes;
    l << TLinha(240).Por(1, "02100015") << TLinha(240).Por(1, "02199999");
    return l;
}

// Writes a remittance, copies its fields to the columns where a return carries them, and reads
// that back with a second collection. Values such as the nosso número and the amount thus pass
// through both the writer and the reader without being typed again.
TEST(BancoBanestesRetorno, Cnab240IdaEVolta)
{
    auto b = BoletoBanestes();
    Titulo(*b, QStringLiteral("12345678"), "09", QStringLiteral("D1"));
    const QStringList r = Remessa(*b, 240);
    const QString &p = r[2];
    QStringList d;
    d << TLinha(240).Por(1, "0210001300001U 06").Por(78, "000000000099999");  // before any T: skipped
    // Only the eight digits of the number are copied, without the two check digits. The motives
    // sit in pairs of columns from 214; a blank pair adds nothing to the list.
    d << TLinha(240).Por(1, "0210001300002T 03").Por(38, Trecho(p, 38, 45)).Por(58, "9").Por(59, Trecho(p, 63, 77))
             .Por(74, "00000000").Por(82, Trecho(p, 86, 100)).Por(106, Trecho(p, 196, 220)).Por(133, "3")
             .Por(134, "  ABC123       ").Por(214, "03  16  02");
    // The U record completes the title opened by the T before it, with the amount paid and the
    // date of the occurrence. The 999.99 in the first U must therefore appear nowhere.
    d << TLinha(240).Por(1, "0210001300003U 03").Por(78, Trecho(p, 86, 100)).Por(138, "15012026");
    // The reader starts with no titles, so the one found afterwards can have come only from the
    // file.
    auto lLeitor = BoletoBanestes();
    LerRetorno(*lLeitor, Retorno240(d));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.ValorDocumento(), b->ListadeBoletos()[0]->ValorDocumento());
    EXPECT_EQ(t.Vencimento(), EncodeDate(2025, 12, 26)) << "no due date: the file's date";
    EXPECT_EQ(t.ValorPago(), b->ListadeBoletos()[0]->ValorDocumento());
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(t.Sacado().Pessoa(), pOutras);
    EXPECT_EQ(t.Sacado().CNPJCPF(), QStringLiteral("ABC123"));
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DM"));
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("03|16"));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
              QStringLiteral("CODIGO DO SEGMENTO INVALIDO|DATA DE VENCIMENTO INVALIDA"));

    // Each row spoils one thing in an otherwise good file and gives the exact refusal.
    // QString::replace counts from 0, so index 18 is column 19 of the record.
    struct TErro {
        const char *Nome;
        std::function<void(QStringList &)> Estragar;
        const char *Mensagem;
    } const kErros[] = {
        {"outro_banco", [](QStringList &l) { l[0].replace(0, 3, QStringLiteral("001")); }, "ret.txt não é um arquivo do Banestes"},
        {"outro_documento", [](QStringList &l) { l[0].replace(18, 14, QStringLiteral("11444777000161")); },
         "CNPJ\\CPF do arquivo inválido."},
        {"outra_conta", [](QStringList &l) { l[0].replace(58, 12, QStringLiteral("000000099999")); }, "Conta do arquivo inválida."},
        {"lote_sem_t", [](QStringList &l) { l[1].replace(8, 1, QStringLiteral("R")); }, "ret.txt não é um arquivo de retorno."},
        {"linha_de_241", [](QStringList &l) { l[2] += u' '; }, "Linha 3 do arquivo de retorno com 241 caracteres; o layout tem 240."},
    };
    for (const TErro &k : kErros) {
        SCOPED_TRACE(k.Nome);
        // Taken again for each row, so the damage done by one row does not reach the next.
        QStringList l = Retorno240(d);
        k.Estragar(l);
        TStringList x;
        for (const QString &s : l)
            x.Add(s);
        // The name has to be set by hand because this calls the bank's reader directly with a list
        // of lines; some of the messages quote it.
        lLeitor->SetNomeArqRetorno(QStringLiteral("ret.txt"));
        EXPECT_EQ(Mensagem([&] { lLeitor->Banco().LerRetorno240(x); }).toStdString(), k.Mensagem);
    }
}

// The same round trip for CNAB 400, where one record holds the whole title. The header gives the
// account as 123456 without leading zeros, unlike the remittance, and must still match the
// beneficiary.
TEST(BancoBanestesRetorno, Cnab400IdaEVolta)
{
    auto b = BoletoBanestes(c400);
    Titulo(*b, QStringLiteral("12345678"), "09", QStringLiteral("D1"));
    const QStringList r = Remessa(*b, 400);
    const QString &d = r[1];
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "123456").Por(47, "EMPRESA TESTE LTDA").Por(77, "021")
             .Por(95, "261225");
    l << TLinha(400).Por(1, Trecho(d, 1, 17)).Por(38, Trecho(d, 38, 62)).Por(63, Trecho(d, 63, 70)).Por(83, "03")
             .Por(108, "9").Por(109, "06").Por(111, "150126").Por(117, Trecho(d, 111, 120)).Por(147, Trecho(d, 121, 126))
             .Por(156, Trecho(d, 130, 139)).Por(174, "02").Por(176, "0000000000150").Por(254, "0000000015075")
             .Por(319, "16  ");
    l << TLinha(400).Por(1, "9");
    auto lLeitor = BoletoBanestes(c400);
    LerRetorno(*lLeitor, l);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.ValorPago(), Currency(15075) / 100);
    // 150.75 paid less the fee of 1.50 from column 176 gives 149.25.
    EXPECT_EQ(t.ValorRecebido(), Currency(14925) / 100) << "paid less the fee";
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.DataBaixa(), EncodeDate(2026, 1, 15));
    // Code 02 means NP in this layout, though the CNAB 240 remittance writes 02 for DM: the two
    // layouts number the kinds differently.
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("NP"));
    EXPECT_EQ(t.CodigoLiquidacao(), QStringLiteral("03"));
    // Blank motive pairs are kept here as 00, unlike in the CNAB 240 reader, so the list has five
    // entries. They bring no description, so the two lists cannot be matched by index.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("16|00|00|00|00"));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QStringLiteral("16 - Outros Motivos"));
    EXPECT_EQ(lLeitor->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(lLeitor->Cedente().Nome(), QStringLiteral("Empresa Teste Ltda")) << "the beneficiary is kept";

    l[1].replace(3, 14, QStringLiteral("11444777000161"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lLeitor, l); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    // The CNPJ is put back before the account is spoiled; otherwise its error could hide the one
    // wanted next.
    l[1].replace(3, 14, QStringLiteral("11222333000181"));
    l[0].replace(26, 11, QStringLiteral("99999      "));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lLeitor, l); }), QStringLiteral("Agencia\\Conta do arquivo inválido"));
}

// --- tables

TEST(BancoBanestesTabelas, OcorrenciasRemessaEMotivos)
{
    auto b = BoletoBanestes();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(6), toRetornoLiquidado);
    EXPECT_EQ(f.CodOcorrenciaToTipo(10), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    // The remittance codes depend on the layout in force. The collection starts in CNAB 240, where
    // granting a discount is 07 and altering other data is 31; the same calls after the switch to
    // c400 below give 12 and 01.
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("07"));
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaAlterarOutrosDados), QStringLiteral("31"));
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaRegistrar), QStringLiteral("01"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 87), QStringLiteral("87 - Outros Motivos"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 92), QStringLiteral("SACADO ELETRÔNICO - DDA"));
    // A motive missing from the table still gets a text built from its two-digit code, so 0 shows
    // as 00. Other occurrences, such as toRetornoTituloEmSer below, give an empty text instead.
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 0), QStringLiteral("00 - Outros Motivos"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 100), QStringLiteral("10 - Outros Motivos"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 20), QString());
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 99), QStringLiteral("OUTROS MOTIVOS"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 1), QString());
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), QStringLiteral("12"));
    EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(toRemessaAlterarOutrosDados), QStringLiteral("01"));
    // Runs over whatever layouts the bank lists, so one added there is checked without touching
    // this test; the name is printed to show which layout failed.
    for (const TLayoutCnabBoleto *l : f.BancoClass().LayoutsDoBanco())
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

}  // namespace
