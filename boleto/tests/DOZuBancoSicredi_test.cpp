// Sicredi: the composed nosso número and the free field, the file name, CNAB 400 and CNAB 240
// remittances, both returns read from lines filled from a remittance, and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "TPZ_String.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoSicredi.h"
#include "boleto/LayoutsCnab.h"

namespace {

using namespace CnabArquivoTeste;

// The clock is fixed at 25/12/2025 10:20:30, so header dates and times can be compared as
// literals: 20251225 in CNAB 400, 25122025 and 102030 in CNAB 240. The agency digit holds the
// two-character posto, which enters the nosso número, and the five-digit code 12345 also opens the
// name of the remittance file.
std::unique_ptr<TDOZuBoleto> BoletoSicredi(TDOZuLayoutRemessa ALayout = c400)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(cobSicred);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("0100"));
    c.SetAgenciaDigito(QStringLiteral("02"));
    c.SetConta(QStringLiteral("54321"));
    c.SetContaDigito(QStringLiteral("7"));
    c.SetCodigoCedente(QStringLiteral("12345"));
    return b;
}

// The title is created inside the list of b, and the reference points to that entry, so callers
// can go on changing it before the remittance is written. The document date in 2024 matters: its
// year becomes the 24 of the nosso número. ADocumento reaches both the document number and, after
// SEU-, the title's own number.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const QString &ADocumento = "D1")
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(ADocumento);
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    t.SetVencimento(EncodeDate(2025, 3, 10));
    t.SetDataDocumento(EncodeDate(2024, 12, 20));
    t.SetValorDocumento(Currency(150));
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

// The remittance goes to memory, never to a folder, so nothing is left behind and no file name is
// involved. ATamanho is the record width, 400 or 240, passed on to LinhasConferidas; callers index
// the returned lines from zero, with the file header first.
QStringList Remessa(TDOZuBoleto &b, int ATamanho, int ANumero = 3)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(ANumero, &lBuffer);
    return LinhasConferidas(lBuffer.data(), ATamanho);
}

void LerRetorno(TDOZuBoleto &b, const QStringList &ALinhas)
{
    QBuffer lBuffer;
    // The data has to go in before the buffer is opened, because QBuffer ignores setData while it
    // is open.
    lBuffer.setData(Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&lBuffer);
}

// Runs the action and turns a thrown Exception into its text. When nothing is thrown the result is
// (nada), so a test that expects a refusal fails with a readable difference instead of passing
// silently. Other kinds of exception are not caught and fail the test by themselves.
QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada)");
}

// Joining with a bar lets one comparison check the items, their order and their count together.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// --- numbers

// Worked out apart from the program: 0100 02 12345 24 2 00123 weighed 2 to 9 from the right
// gives r 4, digit 7; the free field's digit 0 the same way; the general digit by FEBRABAN's
// módulo 11 and the line's digits by módulo 10. 10/03/2025 is factor 1016.
TEST(BancoSicredi, NossoNumeroCampoLivreECodigoDeBarras)
{
    // The weighted sum of the first row is 147 = 13 x 11 + 4, hence digit 7. In the second, posto
    // 2A is no number and counts as 00, which takes away its 2 x 7 = 14: 133 leaves 1, and the
    // result 10 becomes digit 0. The free field shows the same 00 after agency 0100.
    struct TCaso {
        const char *Nome, *Posto;
        TDOZuResponEmissao Emissao;
        const char *Geracao, *Campo, *CampoLivre, *Barras, *Linha;
    } const kCasos[] = {
        {"manual", "02", tbCliEmite, "2", "24/200123-7", "1124200123701000212345100",
         "74891101600000150001124200123701000212345100", "74891.12420 00123.701005 02123.451003 1 10160000015000"},
        {"posto_com_letra", "2A", tbCliEmite, "2", "24/200123-0", "1124200123001000012345101",
         "74893101600000150001124200123001000012345101", "74891.12420 00123.001000 00123.451015 3 10160000015000"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoSicredi();
        b->Cedente().SetAgenciaDigito(QString::fromLatin1(k.Posto));
        b->Cedente().SetResponEmissao(k.Emissao);
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
        t.SetCodigoGeracao(QString::fromLatin1(k.Geracao));
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("00123"));
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
        const QString lBarras = b->Banco().MontarCodigoBarras(t);
        // The first 19 characters are bank, currency, check digit, factor and value. The 25 left
        // are the free field, compared by themselves first so that a fault there is told apart
        // from one in the general digit.
        EXPECT_EQ(lBarras.mid(19).toStdString(), k.CampoLivre);
        EXPECT_EQ(lBarras.toStdString(), k.Barras);
        EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t).toStdString(), k.Linha);
    }
    auto b = BoletoSicredi();
    // The printed code treats the posto differently from the barcode: here the letter is dropped
    // and 2A shows as 02, where the free field wrote 00.
    b->Cedente().SetAgenciaDigito(QStringLiteral("2A"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0100.02.12345")) << "only the posto's digits";
    // A document date in 2025 changes the year to 25. One more unit on weight 8 raises the sum
    // from 147 to 155, which leaves 1, so the digit becomes 0.
    t.SetDataDocumento(EncodeDate(2025, 1, 2));
    b->Cedente().SetAgenciaDigito(QStringLiteral("02"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("25/200123-0"));
    b->Cedente().SetResponEmissao(tbBancoEmite);
    // When the bank issues the slip, the three-character generation code supplies both parts, year
    // 24 and byte 2, and the 2025 document date no longer counts. The digit is back to 7.
    t.SetCodigoGeracao(QStringLiteral("242"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("24/200123-7")) << "year part from the generation code";
    t.SetNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QString()) << "not numbered by the bank yet";
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagável preferencialmente nas cooperativas de crédito do Sicredi"));
}

TEST(BancoSicredi, CodigosDeMoraMultaEDesconto)
{
    auto b = BoletoSicredi();
    // A code set on the title wins over the interest type: the first three rows say exempt and
    // still follow their code, and the last is 3 despite a monthly value. Without a code the type
    // decides, and a value of zero gives A in CNAB 400 and 3 in CNAB 240. A daily rate is B in one
    // layout and 1 in the other.
    struct TMora {
        const char *Codigo;
        TDOZuCodigoJuros Juros;
        double Valor;
        const char *C400, *C240;
    } const kMoras[] = {
        {"1", cjIsento, 1, "A", "1"}, {"2", cjIsento, 1, "B", "2"}, {"C", cjIsento, 1, "C", "2"},
        {"", cjTaxaMensal, 1, "C", "2"}, {"", cjTaxaDiaria, 1, "B", "1"}, {"", cjValorDia, 0, "A", "3"},
        {"3", cjValorMensal, 1, "A", "3"},
    };
    for (const TMora &m : kMoras) {
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
        // The code is set only when the row has one, so that the empty rows test a title whose
        // code was never touched.
        if (*m.Codigo)
            t.SetCodigoMora(QString::fromLatin1(m.Codigo));
        t.SetCodigoMoraJuros(m.Juros);
        t.SetValorMoraJuros(m.Valor);
        EXPECT_EQ(TDOZuBancoSicredi::DefineCodigoMora400(t).toStdString(), m.C400) << m.Codigo;
        EXPECT_EQ(TDOZuBancoSicredi::DefineCodigoMora240(t).toStdString(), m.C240) << m.Codigo;
    }
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    t.SetCodigoMoraJuros(cjTaxaMensal);
    t.SetValorMoraJuros(3);
    // A monthly rate is only divided by thirty, 3 / 30 = 0.1; the document's value of 150 does not
    // enter the result.
    EXPECT_DOUBLE_EQ(TDOZuBancoSicredi::CalcularValorMoraDia(t), 0.1);
    t.SetValorDocumento(Currency(100));
    t.SetPercentualMulta(2);
    // A fixed fine is turned into a percentage of the document: 2 on 100 is 2 percent. A document
    // of value zero gives 0, which avoids a division by zero.
    t.SetMultaValorFixo(true);
    EXPECT_DOUBLE_EQ(TDOZuBancoSicredi::CalcularPercentualMulta(t), 2);
    EXPECT_EQ(TDOZuBancoSicredi::DefineTipoMulta(t), QStringLiteral("A"));
    t.SetValorDocumento(Currency());
    EXPECT_DOUBLE_EQ(TDOZuBancoSicredi::CalcularPercentualMulta(t), 0);
    t.SetMultaValorFixo(false);
    EXPECT_EQ(TDOZuBancoSicredi::DefineTipoMulta(t), QStringLiteral("B"));
    EXPECT_EQ(b->Banco().BancoClass().TipoDescontoToString(tdPercentualSobreValorNominalDiaUtil), QStringLiteral("B"));
    EXPECT_EQ(b->Banco().BancoClass().TipoDescontoToString(tdValorFixoAteDataInformada), QStringLiteral("A"));
    // The layout is looked up at each call: the same object answers with letters in CNAB 400 and,
    // after this change, with digits in CNAB 240.
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(b->Banco().BancoClass().TipoDescontoToString(tdPercentualAteDataInformada), QStringLiteral("2"));
}

// The name is the code, one character for the month, two digits for the day and an extension that
// counts the day's files: crm, rm1 to rm9, m10 to m99, then 100 to 999. That makes 1 + 9 + 90 +
// 900 = 1000 names a day, after which the calculation throws. Months 1 to 9 use their digit;
// October is O and November N.
TEST(BancoSicredi, NomeDoArquivoComLetraDoMesEContador)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    auto b = BoletoSicredi();
    b->Agora = [] { return EncodeDateTime(2025, 10, 15, 9, 0, 0, 0); };
    b->SetDirArqRemessa(lPasta.path());
    // Only works out the next free name. It creates nothing, so without a file on disk a second
    // call would answer the same.
    const auto lNome = [&] { return QFileInfo(b->Banco().BancoClass().CalcularNomeArquivoRemessa()).fileName(); };
    // The temporary QFile creates an empty file and closes it at the end of the statement; the
    // search for a name looks only at whether the file exists.
    const auto lCriar = [&](const QString &ANome) { QFile(lPasta.filePath(ANome)).open(QIODevice::WriteOnly); };
    EXPECT_EQ(lNome(), QStringLiteral("12345O15.crm"));
    lCriar(QStringLiteral("12345O15.crm"));
    EXPECT_EQ(lNome(), QStringLiteral("12345O15.rm1"));
    // Fills the nine one-digit names so that the next answer has to move to the form with two
    // digits. The two loops below do the same for the following steps.
    for (int n = 1; n <= 9; ++n)
        lCriar(QStringLiteral("12345O15.rm%1").arg(n));
    EXPECT_EQ(lNome(), QStringLiteral("12345O15.m10"));
    for (int n = 10; n <= 99; ++n)
        lCriar(QStringLiteral("12345O15.m%1").arg(n));
    EXPECT_EQ(lNome(), QStringLiteral("12345O15.100"));
    for (int n = 100; n <= 999; ++n)
        lCriar(QStringLiteral("12345O15.%1").arg(n));
    EXPECT_TRUE(Mensagem([&] { lNome(); }).endsWith(lPasta.path())) << "every name of the day is taken";
    b->Agora = [] { return EncodeDateTime(2025, 11, 1, 9, 0, 0, 0); };
    EXPECT_EQ(lNome(), QStringLiteral("12345N01.crm"));
    b->Agora = [] { return EncodeDateTime(2025, 3, 9, 9, 0, 0, 0); };
    EXPECT_EQ(lNome(), QStringLiteral("123453" "09.crm"));
    // The component takes the name by creating the file.
    Titulo(*b, QStringLiteral("1"));
    EXPECT_EQ(QFileInfo(b->GerarRemessa(1)).fileName(), QStringLiteral("123453" "09.crm"));
    // The first call left its file in the folder, so the second one finds crm taken and goes on to
    // rm1, although the remittance number is a different one.
    EXPECT_EQ(QFileInfo(b->GerarRemessa(2)).fileName(), QStringLiteral("123453" "09.rm1"));
}

// --- CNAB 400

TEST(BancoSicredi400, RegistrosOpcionaisEmSequencia)
{
    auto b = BoletoSicredi();
    // A PIX key makes the detail carry H in column 6 and brings the closing record 8 into the
    // group; without a key that column is blank.
    b->Cedente().PIX().SetTipoChavePIX(tchEmail);
    b->Cedente().PIX().SetChave(QStringLiteral("cobranca@empresa.com.br"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
    // Record 2 has four slots of 80 columns from column 22, so the fourth line starts at 22 + 3 x
    // 80 = 262. Five lines still give a single record 2.
    t.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntrês\r\nquatro\r\ncinco"));
    // Record 5 also holds four lines, but here a fifth one opens a second record, which continues
    // the numbering at 05 and still numbers its unused groups.
    t.Informativo().SetText(QStringLiteral("i1\r\ni2\r\ni3\r\ni4\r\ni5"));
    // The guarantor appears twice: document and name at the end of the detail, and a record 6 of
    // its own.
    TDOZuSacadoAvalista &a = t.Sacado().SacadoAvalista();
    a.SetNomeAvalista(QStringLiteral("Avalista Ltda"));
    a.SetCNPJCPF(QStringLiteral("11444777000161"));
    a.SetLogradouro(QStringLiteral("Rua B"));
    a.SetCEP(QStringLiteral("01310-100"));
    a.SetUF(QStringLiteral("SP"));
    a.SetCidade(QStringLiteral("Campinas"));
    // The second discount needs both its value and its date to produce record 7, which gives
    // 010325 and 200 for 2,00.
    t.SetValorDesconto2(Currency(2));
    t.SetDataDesconto2(EncodeDate(2025, 3, 1));
    t.SetEspecieDoc(QStringLiteral("DR"));
    t.SetCodigoMora(QStringLiteral("1"));
    t.QrCode().SettxId(QStringLiteral("TxIdMisto123"));
    const QStringList l = Remessa(*b, 400, 15);
    QString lTiposLidos;
    for (const QString &x : l)
        lTiposLidos += x.left(1);
    // The sequence of types is asserted before anything is indexed, because every check below
    // relies on the position of its record.
    ASSERT_EQ(lTiposLidos, QStringLiteral("01255678" "9")) << "header, 1 2 5 5 6 7 8, trailer";
    EXPECT_EQ(Trecho(l[0], 1, 45), QStringLiteral("01REMESSA01COBRANCA       1234511222333000181"));
    EXPECT_EQ(Trecho(l[0], 77, 117), QStringLiteral("748SICREDI        20251225        0000015"));
    EXPECT_EQ(Trecho(l[0], 391, 400), QStringLiteral("2.00000001"));
    const char *kTipos[] = {"1", "2", "5", "5", "6", "7", "8", "9"};
    ASSERT_EQ(l.size(), 9);
    // Optional records take part in the file's numbering: the header is 000001, so record i
    // carries i + 1 and the trailer 000009.
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(Trecho(l[i], 1, 1), QLatin1String(kTipos[i - 1])) << i;
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0')) << i;
    }
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 20), QStringLiteral("1AAA H          AAAB"));
    // The nine characters are year 24, byte 2, number 00123 and digit 7, without the separators of
    // the printed form. Records 2, 6, 7 and 8 are tied to the title by the title data they repeat.
    EXPECT_EQ(Trecho(d, 48, 56), QStringLiteral("242001237"));
    EXPECT_EQ(Trecho(d, 57, 78), QStringLiteral("      20251225 N B    ")) << "the beneficiary issues and sends";
    // Read in order: command 01, the title's own number in ten columns, due date, 150,00 in cents,
    // nine blanks, kind B for DR, N, the document date, and four zeros because no protest was
    // asked for.
    EXPECT_EQ(Trecho(d, 109, 160), QStringLiteral("01SEU-D1    100325") + QStringLiteral("0000000015000") + QString(9, u' ') +
                                       QStringLiteral("BN2012240000"));
    EXPECT_EQ(Trecho(d, 219, 234), QStringLiteral("10") + QStringLiteral("00012345678909"));
    EXPECT_EQ(Trecho(d, 235, 249), QStringLiteral("MARIA DA SILVA "));
    EXPECT_EQ(Trecho(d, 275, 310), QStringLiteral("RUA A,10,CENTRO,SAO PAULO,SP        "));
    EXPECT_EQ(Trecho(d, 335, 367), QStringLiteral("00000" "11444777000161" "AVALISTA LTDA "));
    EXPECT_EQ(Trecho(l[2], 13, 25), QStringLiteral("242001237UM  "));
    EXPECT_EQ(Trecho(l[2], 262, 267), QStringLiteral("QUATRO"));
    EXPECT_EQ(Trecho(l[3], 1, 25), QStringLiteral("5E12345SEU-D1     A01I1  "));
    EXPECT_EQ(Trecho(l[4], 19, 28), QStringLiteral("A05I5     "));
    EXPECT_EQ(Trecho(l[4], 102, 104), QStringLiteral("06 ")) << "the group number of a missing line";
    EXPECT_EQ(Trecho(l[5], 1, 31), QStringLiteral("6      242001237SEU-D1    00000"));
    EXPECT_EQ(Trecho(l[6], 55, 73), QStringLiteral("010325" "0000000000200"));
    EXPECT_EQ(Trecho(l[7], 1, 75), QStringLiteral("8242001237       H            SEU-D1    ") +
                                       QStringLiteral("TxIdMisto123").rightJustified(35)) << "the transaction keeps its case";
    EXPECT_EQ(Trecho(l[8], 1, 10), QStringLiteral("9174812345"));
    // Codes such as B for DR and A for mora code 1 are worked out while writing. Storing them in
    // the title would make a second remittance translate values already translated.
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DR")) << "the title is not changed";
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("1"));
}

TEST(BancoSicredi400, CamposDerivadosDoTitulo)
{
    // Each case changes one aspect of a valid title and looks at one stretch of the detail. A
    // protest after 5 days gives 0605, code 06 and the days, while 2 days is too short and gives
    // zeros. Negative listing uses the same form in other columns. A discount whose date was not
    // set keeps its value and writes zeros for the date.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"protesto_2_dias", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 2); }, 157, 160, "0000"},
        {"protesto_5_dias", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 5); }, 157, 160, "0605"},
        {"negativacao_30_dias", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataNegativacao(t.Vencimento() + 30); }, 193, 196,
         "0630"},
        {"especie_dm", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("DM")); }, 149, 149, "A"},
        {"especie_ns", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("NS")); }, 149, 149, "E"},
        {"sem_pix", [](TDOZuBoleto &, TDOZuTitulo &) {}, 6, 6, " "},
        {"carne", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Installment 2 of 3 becomes 0203, two digits for each part, for a title printed as a
             // payment booklet.
             t.SetTipoImpressao(tipCarne); t.SetParcela(2); t.SetTotalParcelas(3); }, 75, 78, "0203"},
        {"desconto_antes_de_2000", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetValorDesconto(Currency(1)); }, 174, 192,
         "000000" "0000000000100"},
        {"multa_fixa", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // On a document of 100 a fine of 5 is also 5 percent, so both stretches read 5,00:
             // 0500 in four columns and 500 in twelve.
             t.SetValorDocumento(Currency(100)); t.SetPercentualMulta(5); t.SetMultaValorFixo(true); }, 93, 108,
         "0500" "000000000500"},
        {"ocorrencia_31", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias);
             // The complement is written as its letter, F for a change of collection portfolio,
             // the same pair that the table test checks.
             t.OcorrenciaOriginal().SetComplementoOutrosDados(TCompCarteiraCobranca); }, 71, 71, "F"},
        {"cobranca_c", [](TDOZuBoleto &b, TDOZuTitulo &t) {
             // Modality 3 switches the detail to another form: C in column 2, and a different
             // block from column 57 on.
             b.Cedente().SetModalidade(QStringLiteral("3")); t.SetDataProtesto(t.Vencimento() + 5); }, 1, 3, "1C "},
        {"cobranca_c_bloco", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetModalidade(QStringLiteral("3")); }, 57, 78,
         " B" "             " "N" "      "},
        {"cobranca_c_sem_protesto", [](TDOZuBoleto &b, TDOZuTitulo &t) {
             // The same five days that gave 0605 above leave blanks here, since this form does not
             // carry the protest; only the document date remains between blanks.
             b.Cedente().SetModalidade(QStringLiteral("3")); t.SetDataProtesto(t.Vencimento() + 5); }, 150, 160,
         " 201224    "},
        {"cobranca_c_cidade", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetModalidade(QStringLiteral("3")); }, 335,
         366, "SAO PAULO" "                " "SP00000"},
        {"cobranca_c_abatimento", [](TDOZuBoleto &b, TDOZuTitulo &t) {
             // A rebate of 3,00 is set and must not reach the record: these 22 columns stay zero
             // under modality 3.
             b.Cedente().SetModalidade(QStringLiteral("3")); t.SetValorAbatimento(Currency(3)); }, 197, 218,
         "0000000000000000000000"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoSicredi();
        k.Preparar(*b, Titulo(*b, QStringLiteral("123")));
        EXPECT_EQ(Trecho(Remessa(*b, 400)[1], k.De, k.Ate).toStdString(), k.Esperado);
    }
    // A small second discount without its date writes no record 7.
    auto b = BoletoSicredi();
    // Without a date even a value of 0,01 adds nothing, so the file is only header, detail and
    // trailer.
    Titulo(*b, QStringLiteral("1")).SetValorDesconto2(Currency(1) / 100);
    EXPECT_EQ(Remessa(*b, 400).size(), 3);
}

// --- CNAB 240

TEST(BancoSicredi240, SegmentosComESemPix)
{
    // The key decides two things: a fourth segment, Y, for each title, and whether segment P keeps
    // small letters. Running the same titles both ways shows that the counts and positions of
    // everything else follow from it.
    for (const bool lPix : {false, true}) {
        SCOPED_TRACE(lPix ? "pix" : "sem pix");
        auto b = BoletoSicredi(c240);
        if (lPix) {
            b->Cedente().PIX().SetTipoChavePIX(tchEmail);
            b->Cedente().PIX().SetChave(QStringLiteral("Cobranca@Empresa.com.br"));
        }
        TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("123"), QStringLiteral("d1"));
        // The transaction is set in both rounds, which shows that it does not bring segment Y by
        // itself: without a key there are still three segments.
        t1.QrCode().SettxId(QStringLiteral("TxIdMisto123"));
        // The small letters and the accent show that segment Q is converted: the name has to come
        // out as JOAO.
        Titulo(*b, QStringLiteral("124"), QStringLiteral("d2")).Sacado().SetNomeSacado(QStringLiteral("joão"));
        const QStringList l = Remessa(*b, 240);
        const int n = lPix ? 4 : 3;
        ASSERT_EQ(l.size(), 2 + 2 * n + 2);
        EXPECT_EQ(Trecho(l[0], 1, 72), QStringLiteral("74800000         211222333000181                    00100 0000000543217 "));
        EXPECT_EQ(Trecho(l[0], 103, 171), QStringLiteral("SICREDI") + QString(33, u' ') +
                                              QStringLiteral("1" "25122025" "102030" "000003" "081" "01600"));
        EXPECT_EQ(Trecho(l[1], 1, 17), QStringLiteral("74800011R01  040 "));
        EXPECT_EQ(Trecho(l[1], 54, 73), QStringLiteral("00100 0000000543217 "));
        // The index i % n wraps after R without PIX and after Y with it, while the number before
        // the letter runs on through both titles, up to 00006 or 00008.
        for (int i = 0; i < 2 * n; ++i)
            EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char("PQRY"[i % n]))
                << i;
        const QString &p = l[2];
        EXPECT_EQ(Trecho(p, 16, 62), QStringLiteral("0100100 0000000543217 24200123700000000000") + QStringLiteral("11122"));
        EXPECT_EQ(Trecho(p, 63, 64), lPix ? QStringLiteral("d1") : QStringLiteral("D1")) << "segment P keeps its case with PIX";
        // Reads as kind 99, N, the document date 20/12/2024 and mora code 3, the answer for a
        // title with no interest value.
        EXPECT_EQ(Trecho(p, 107, 118), QStringLiteral("99N201220243"));
        EXPECT_EQ(Trecho(p, 221, 240), QStringLiteral("300100009") + QString(10, u'0') + u' ');
        EXPECT_EQ(Trecho(l[2 + n + 1], 34, 38), QStringLiteral("JOAO ")) << "segment Q in capitals either way";
        if (lPix) {
            EXPECT_EQ(Trecho(l[5], 16, 19), QStringLiteral("0104"));
            EXPECT_EQ(Trecho(l[5], 82, 104), QStringLiteral("Cobranca@Empresa.com.br"));
            EXPECT_EQ(Trecho(l[5], 159, 170), QStringLiteral("TxIdMisto123"));
        }
        // The batch counts its segments plus its own two records, 2n + 2, and the file adds its
        // header and trailer, 2n + 4: with PIX that is 10 and 12.
        EXPECT_EQ(Trecho(l[2 + 2 * n], 1, 46), QStringLiteral("74800015         ") +
                                                   QString::number(2 * n + 2).rightJustified(6, u'0') + QString(23, u'0'));
        EXPECT_EQ(Trecho(l[3 + 2 * n], 18, 35), QStringLiteral("000001") +
                                                    QString::number(2 * n + 4).rightJustified(6, u'0') + QString(6, u'0'));
    }
}

TEST(BancoSicredi240, CamposDerivadosDoTitulo)
{
    // Segmento counts from the first segment of the title: 0 is P and 2 is R. One day is enough
    // for a protest here, 101, whereas the CNAB 400 detail wrote zeros for two days. A second
    // discount date without a value leaves code, date and amount all zero.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        int Segmento, De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"protesto_1_dia", [](TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 1); }, 0, 221, 223, "101"},
        {"negativacao", [](TDOZuTitulo &t) { t.SetDataNegativacao(t.Vencimento() + 10); }, 0, 221, 223, "810"},
        {"excluir_negativacao", [](TDOZuTitulo &t) {
             // This row needs two separate stretches, so its range and empty text are not
             // compared; the loop handles it by name. The four days set as protest are the ones
             // that must survive beside code 9.
             t.OcorrenciaOriginal().SetTipo(toRemessaExcluirNegativacaoSerasa); t.SetDataProtesto(t.Vencimento() + 4); }, 0,
         16, 223, ""},
        {"especie_dm", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("DM")); }, 0, 107, 108, "99"},
        {"especie_bp", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("BP")); }, 0, 107, 108, "32"},
        {"desconto_com_data", [](TDOZuTitulo &t) {
             // The three parts go together: code 1 for a fixed value up to a date, 01/03/2025 in
             // eight digits and 3,00 as 300.
             t.SetValorDesconto(Currency(3)); t.SetDataDesconto(EncodeDate(2025, 3, 1));
             t.SetTipoDesconto(tdValorFixoAteDataInformada); }, 0, 142, 165, "1" "01032025" "000000000000300"},
        {"desconto2_sem_valor", [](TDOZuTitulo &t) { t.SetDataDesconto2(EncodeDate(2025, 3, 1)); }, 2, 18, 41,
         "0" "00000000" "000000000000000"},
        {"multa_fixa", [](TDOZuTitulo &t) {
             // A fixed fine is written as a percentage, code 2: 5 on a document of 100 gives 5,00.
             // The document's value therefore has to be known first.
             t.SetValorDocumento(Currency(100)); t.SetPercentualMulta(5); t.SetMultaValorFixo(true); }, 2, 66, 89,
         "2" "00000000" "000000000000500"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoSicredi(c240);
        k.Preparar(Titulo(*b, QStringLiteral("123")));
        // Two headers come before the title, so index 2 is segment P and 4 is segment R.
        const QString lLinha = Remessa(*b, 240)[2 + k.Segmento];
        if (QLatin1String(k.Nome) == QLatin1String("excluir_negativacao")) {
            EXPECT_EQ(Trecho(lLinha, 16, 17), QStringLiteral("75"));
            EXPECT_EQ(Trecho(lLinha, 221, 223), QStringLiteral("904")) << "code 9, the days kept";
            continue;
        }
        EXPECT_EQ(Trecho(lLinha, k.De, k.Ate).toStdString(), k.Esperado);
    }
}

// A segment P of another width than the layout's is refused, naming the field, before a
// line is written (an empty account digit is refused before, as required data).
TEST(BancoSicredi240, DigitoDaContaEEmissaoSemCodigoRecusados)
{
    for (const bool lEmissao : {false, true}) {
        auto b = BoletoSicredi(c240);
        // One fault at a time: either the issuing mode has no code in this layout, or the account
        // digit is empty. Both must be found before output starts, which the empty buffer proves;
        // a partly written remittance could otherwise be taken for a complete one.
        if (lEmissao)
            b->Cedente().SetResponEmissao(tbBancoPreEmite);
        else
            b->Cedente().SetContaDigito(QString());
        Titulo(*b, QStringLiteral("1"));
        QBuffer lBuffer;
        lBuffer.open(QIODevice::WriteOnly);
        const QString lErro = Mensagem([&] { b->GerarRemessaStream(1, &lBuffer); });
        EXPECT_TRUE(lErro.contains(lEmissao ? QStringLiteral("ResponEmissao") : QStringLiteral("Dígito da conta")))
            << lErro.toStdString();
        EXPECT_EQ(lBuffer.size(), 0);
    }
}

// --- returns

TEST(BancoSicrediRetorno, Cnab400IdaEVoltaEMotivos)
{
    // The expected values come from the writer's own remittance: its columns are copied into
    // return lines and read by a second object, so nothing set on the first can make the reading
    // look right.
    auto b = BoletoSicredi();
    Titulo(*b, QStringLiteral("123"), QStringLiteral("D1"));
    // Another number and due date keep the two titles distinct; with equal data a reader that
    // filled the same title twice would pass.
    Titulo(*b, QStringLiteral("777"), QStringLiteral("D2")).SetVencimento(EncodeDate(2025, 4, 30));
    const QStringList r = Remessa(*b, 400);
    QStringList lRetorno;
    lRetorno << TLinha(400).Por(1, "02RETORNO01COBRANCA       1234511222333000181").Por(77, "748").Por(95, "20251226")
                    .Por(111, "0000042");
    lRetorno << TLinha(400).Por(1, "8").Por(21, "antes");  // before any title: ignored
    for (const QString &d : r) {
        // Only detail records turn into answers; the remittance's header and trailer have no
        // counterpart in this loop.
        if (!d.startsWith(u'1'))
            continue;
        // Return and remittance place the same data in different columns: the due date moves from
        // 121 to 147 and the value from 127 to 153. The ten columns at 319 hold five motives of
        // two characters, here with a blank pair and a repeated 00.
        lRetorno << TLinha(400).Por(1, "1A").Por(14, "1").Por(48, Trecho(d, 48, 56)).Por(109, "06").Por(111, "150325")
                        .Por(117, Trecho(d, 111, 120)).Por(147, Trecho(d, 121, 126)).Por(153, Trecho(d, 127, 139))
                        .Por(175, "B").Por(254, Trecho(d, 127, 139)).Por(319, "0001  00A8").Por(329, "20250316");
        // A record 8 belongs to the title read just before it, which is why each one follows its
        // own detail line.
        lRetorno << TLinha(400).Por(1, "8").Por(21, "TxId0001").Por(57, "pix.sicredi.com.br/qr/1").Por(135, "000201emv");
    }
    lRetorno << TLinha(400).Por(1, "9");
    auto lLeitor = BoletoSicredi();
    LerRetorno(*lLeitor, lRetorno);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TDOZuTitulo &e = *b->ListadeBoletos()[i];
        TDOZuTitulo &t = *lLeitor->ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("0") + QString(Trecho(r[1 + i], 48, 55))) << "eight digits, the digit left off";
        EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
        EXPECT_EQ(t.Vencimento(), e.Vencimento());
        EXPECT_EQ(t.ValorRecebido(), e.ValorDocumento());
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DR"));
        EXPECT_EQ(t.CaracTitulo(), tcSimples);
        EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 3, 16));
        // Of the pairs 00, 01, blank, 00 and A8, the blank one and the second 00 leave no entry,
        // and the order of the file is kept.
        EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("00|01|A8"));
        EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
                  QStringLiteral("00-Ocorrência aceita, liquidação normal|01 - Outros Motivos|"
                                 "A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"));
        EXPECT_EQ(t.QrCode().txId().trimmed(), QStringLiteral("TxId0001"));
    }
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    EXPECT_EQ(lLeitor->DataArquivo(), EncodeDate(2025, 12, 26));
    // The titles hold nine characters although the bank's width for a number is five; the width
    // must be back to five after the reading, or later remittances would use the wrong one.
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 5);
    EXPECT_EQ(lLeitor->Cedente().Nome(), QStringLiteral("Empresa Teste Ltda")) << "the beneficiary is kept";

    // Protest instruction answers, and a portfolio of its own.
    lRetorno = QStringList{lRetorno.first(), TLinha(400).Por(1, "1A").Por(14, "1").Por(109, "19").Por(295, "A"),
                           TLinha(400).Por(1, "1A").Por(14, "3").Por(48, "242001237").Por(109, "02")
                               .Por(147, "100325").Por(319, "0001"),
                           TLinha(400).Por(1, "9")};
    // The reader is used a second time. The count is still two afterwards, so a reading replaces
    // the earlier titles and does not add to them.
    LerRetorno(*lLeitor, lRetorno);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    // For occurrence 19 the answer is the single letter in column 295, not the pairs at 319, which
    // are blank on this line.
    EXPECT_EQ(Lista(lLeitor->ListadeBoletos()[0]->DescricaoMotivoRejeicaoComando()), QStringLiteral("A - Aceito"));
    const TDOZuTitulo &c3 = *lLeitor->ListadeBoletos()[1];
    EXPECT_EQ(c3.NossoNumero(), QStringLiteral("242001237")) << "all nine characters";
    EXPECT_EQ(c3.Vencimento(), 0) << "no due date outside portfolio 1";
    EXPECT_EQ(Lista(c3.MotivoRejeicaoComando()), QStringLiteral("00")) << "only the first motive";
}

TEST(BancoSicrediRetorno, Cnab400BeneficiarioDoArquivo)
{
    auto b = BoletoSicredi();
    // The five digits from column 27 are the beneficiary's code and the next 14 its document. Here
    // neither matches the configured 12345 and CNPJ.
    QStringList l{TLinha(400).Por(1, "02RETORNO01COBRANCA       5432100012345678909").Por(77, "748"),
                  TLinha(400).Por(1, "9")};
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, l); }), QStringLiteral("Agencia\\Conta do arquivo inválido"));
    // With this option the file's beneficiary replaces the configured one instead of being
    // compared with it. The document 00012345678909 is recognised as an eleven-digit CPF, which
    // makes the person a natural one, and the name becomes empty because the header has none.
    b->SetLeCedenteRetorno(true);
    LerRetorno(*b, l);
    EXPECT_EQ(b->Cedente().CodigoCedente(), QStringLiteral("54321"));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pFisica);
    EXPECT_EQ(TPZ_String::GetNumber(b->Cedente().CNPJCPF()), QStringLiteral("12345678909"));
    EXPECT_EQ(b->Cedente().Nome(), QString());
}

TEST(BancoSicrediRetorno, Cnab240IdaEVoltaComPix)
{
    auto b = BoletoSicredi(c240);
    Titulo(*b, QStringLiteral("123"), QStringLiteral("D1"));
    const QStringList r = Remessa(*b, 240);
    // Values are copied out of segment P so that the return carries what was really written.
    // Segment T starts the due date at 74 and the value at 82, against 78 and 86 in P.
    const QString &p = r[2];
    QStringList l;
    l << TLinha(240).Por(1, "74800000").Por(18, "2").Por(19, "11222333000181").Por(33, "12345").Por(54, "0100")
             .Por(58, "2").Por(59, "000000054321").Por(71, "7").Por(73, "EMPRESA TESTE LTDA").Por(143, "2")
             .Por(144, "26122025").Por(158, "000042");
    // The date in column 200 of the batch header is the one that ends up in DataCreditoLanc, one
    // day after the file's own date.
    l << TLinha(240).Por(1, "74800011").Por(200, "27122025");
    l << TLinha(240).Por(1, "7480001300001T 06").Por(38, Trecho(p, 38, 46)).Por(58, "1").Por(59, Trecho(p, 63, 77))
             .Por(74, Trecho(p, 78, 85)).Por(82, Trecho(p, 86, 100)).Por(106, "SEU-D1").Por(133, "1")
             .Por(134, "000012345678909").Por(149, "MARIA DA SILVA").Por(214, "00  01");
    // Segment U completes the title opened by the T before it with the amount paid and the
    // occurrence date. Its credit date is left blank so that the fallback to the occurrence date
    // is exercised.
    l << TLinha(240).Por(1, "7480001300002U 06").Por(78, Trecho(p, 86, 100)).Por(138, "15032025");
    // Segment Y brings the location and transaction of the QR code, and the reader also fills the
    // emv text, although this line has none.
    l << TLinha(240).Por(1, "7480001300003Y 01").Por(82, "pix.sicredi.com.br/qr/v2/cobv/abc").Por(159, "TxIdMisto123");
    l << TLinha(240).Por(1, "74800015") << TLinha(240).Por(1, "74899999");
    auto lLeitor = BoletoSicredi(c240);
    LerRetorno(*lLeitor, l);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
    TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
    // A zero, year 24, byte 2 and number 00123: nine characters with the check digit 7 left off,
    // as in the CNAB 400 return.
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("024200123"));
    EXPECT_EQ(t.ValorDocumento(), Currency(150));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2025, 3, 10));
    EXPECT_EQ(t.ValorPago(), Currency(150));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 3, 15));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 3, 15)) << "no credit date: the occurrence's";
    EXPECT_EQ(t.Sacado().CNPJCPF().right(11), QStringLiteral("12345678909"));
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("00|01"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("00 - Outros motivos"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(1), QStringLiteral("01 - Por saldo"));
    EXPECT_EQ(t.QrCode().txId(), QStringLiteral("TxIdMisto123"));
    EXPECT_FALSE(t.QrCode().emv().isEmpty());
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    EXPECT_EQ(lLeitor->DataCreditoLanc(), EncodeDate(2025, 12, 27));
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 5);
    EXPECT_EQ(lLeitor->Cedente().Nome(), QStringLiteral("Empresa Teste Ltda")) << "read, not taken, without LeCedenteRetorno";
    EXPECT_EQ(lLeitor->Cedente().TipoInscricao(), pJuridica);

    // Another bank's number in the first three columns must stop the reading. The lines go
    // straight to the bank's reader, and the file name is set beforehand because the message
    // quotes it.
    l[0].replace(0, 3, QStringLiteral("237"));
    lLeitor->SetNomeArqRetorno(QStringLiteral("ret.txt"));
    EXPECT_EQ(Mensagem([&] {
                  TStringList x;
                  for (const QString &s : l)
                      x.Add(s);
                  lLeitor->Banco().LerRetorno240(x);
              }),
              QStringLiteral("\"ret.txt\" não é um arquivo de retorno do(a) SICREDI"));
    EXPECT_EQ(lLeitor->Banco().TamanhoMaximoNossoNum(), 5) << "restored after a refusal too";
}

// --- tables

TEST(BancoSicrediTabelas, OcorrenciasMotivosEComplementos)
{
    auto b = BoletoSicredi(c240);
    TDOZuBanco &f = b->Banco();
    TDOZuBancoClass &k = f.BancoClass();
    // Occurrence codes depend on the layout: 7 is the granting of a discount here and an intention
    // to pay after the change to CNAB 400 below.
    EXPECT_EQ(f.CodOcorrenciaToTipo(7), toRetornoRecebimentoInstrucaoConcederDesconto);
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.CodOcorrenciaToTipo(10), toRetornoBaixadoInstAgencia);
    // Code 10 gives this type, yet its description is that of code 02, so code, type and
    // description do not form a round trip.
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixadoInstAgencia), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoBaixado), QStringLiteral("09"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoIntensaoPagamento), QStringLiteral("07-Intenção de pagamento"));
    // An unknown motive gives an empty text in this layout, while CNAB 400 builds a general text
    // from the same ZZ.
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("ZZ")), QString());
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("00")),
              QStringLiteral("00 - Outros motivos"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("P6")),
              QStringLiteral("P6 -  txid em duplicidade/invalido"));
    // A one-character motive is filled with a zero before the search, so 8 finds the entry of 08.
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("8")),
              QStringLiteral("08 - Nosso número inválido"));
    // The occurrence chooses the table: 09 has no text of its own for a payment but means a
    // write-off ordered by the bank for a closed title.
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("09")), QStringLiteral("09 - Outros motivos"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoBaixado, QStringLiteral("09")), QStringLiteral("09 - Comandada banco"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, QStringLiteral("S5")),
              QStringLiteral("S5 - Tarifa de Exclusão Negativação"));
    // f and k were taken before this change and are used on, so the tables must be chosen by the
    // layout at the moment of the call and not when the bank object was obtained.
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(7), toRetornoIntensaoPagamento);
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoBaixaRejeitada), QStringLiteral("27"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("ZZ")),
              QStringLiteral("ZZ - Outros Motivos"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("A4")),
              QStringLiteral("A4-Beneficiário não cadastrado ou possui CNPJ/CPF inválido (Título emitido contendo Sacado e "
                             "Emitente iguais)"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, QStringLiteral("04")),
              QStringLiteral("04-Código de ocorrência não permitida para a carteira"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, QStringLiteral("00")),
              QStringLiteral("00-Ocorrência aceita, entrada confirmada"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, QStringLiteral("5")),
              QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoBaixado, QStringLiteral("12")),
              QStringLiteral("12 - Motivos não identificados"));
    // A motive longer than two characters is cut to its first two before the search: 123 is
    // reported as 12. In the other direction, a single 5 was filled to 05.
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, QStringLiteral("123")),
              QStringLiteral("12 - Outros Motivos"));
    EXPECT_EQ(f.CompOcorrenciaOutrosDadosToCodigo(TCompCarteiraCobranca), QStringLiteral("F"));
    EXPECT_EQ(f.CompOcorrenciaOutrosDadosToDescricao(TCompDescontoDiasAntecipacao),
              QStringLiteral("Desconto por dia de antecipação "));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    // Codes without a reverse entry, such as 45 and 7, fall back to registering the title, so this
    // answer alone does not show that the code was known.
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(45), toRemessaRegistrar) << "read back: the first eight codes only";
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(7), toRemessaRegistrar);
    // Each layout description of the bank is checked for consistency. The checker returns a list
    // of problems, so comparing with an empty list prints every one of them, next to the layout's
    // name.
    for (const TLayoutCnabBoleto *l : f.BancoClass().LayoutsDoBanco())
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

}  // namespace
