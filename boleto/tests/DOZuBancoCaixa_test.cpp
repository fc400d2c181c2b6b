// Caixa: the nosso número by modality and its digits, the barcode, CNAB 240 and CNAB 400
// remittances, both returns read from lines filled from a remittance, and the code tables.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "Exception.h"
#include "TPZ_String.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoCaixa.h"
#include "boleto/LayoutsCnab.h"

namespace {

using namespace CnabArquivoTeste;

// Builds a Caixa slip set with fixed beneficiary data, in CNAB 240 unless told otherwise. Tests
// take a fresh one when earlier titles or settings must not count.
std::unique_ptr<TDOZuBoleto> BoletoCaixa(TDOZuLayoutRemessa ALayout = c240)
{
    auto b = std::make_unique<TDOZuBoleto>();
    // A fixed clock makes the dates and times in the file headers predictable: the CNAB 240 header
    // shows 25122025 and 102030, and the CNAB 400 header shows 251225.
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(cobCaixaEconomica);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Teste Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("13000123"));
    c.SetContaDigito(QStringLiteral("4"));
    c.SetCodigoCedente(QStringLiteral("123456"));
    return b;
}

// Adds a title to the list of b and returns a reference to it. The list keeps the ownership, so
// the reference must not outlive b or a clearing of its list. Tests change single fields of this
// plain title: portfolio RG, issued by the beneficiary, 150.75, due on 10/01/2026, with no
// interest, discount, fine or message.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const QString &ADocumento = "D1")
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("RG"));
    t.SetCarteiraEnvio(tceCedente);
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(ADocumento);
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    // Dividing whole cents by 100 in Currency keeps the value exact, which the equality checks
    // after a round trip rely on.
    t.SetValorDocumento(Currency(15075) / 100);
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

// Runs the real generator into memory and returns its lines after checking them against the
// layout's width. The 3 is the file number that the tests find again in the headers as 000003 and
// 00003.
QStringList Remessa(TDOZuBoleto &b, int ATamanho)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(3, &lBuffer);
    return LinhasConferidas(lBuffer.data(), ATamanho);
}

// Feeds the lines through the public stream reader, as a file would be. A test that needs the
// bank's own reader, without what the stream path does around it, calls LerRetorno240 itself.
void LerRetorno(TDOZuBoleto &b, const QStringList &ALinhas)
{
    QBuffer lBuffer;
    lBuffer.setData(Arquivo(ALinhas));
    lBuffer.open(QIODevice::ReadOnly);
    b.LerRetorno(&lBuffer);
}

// The last argument also cuts a longer text, so the result has exactly ATamanho characters and
// expected blocks can be strung together.
QString Bloco(const QString &ATexto, int ATamanho) { return ATexto.leftJustified(ATamanho, u' ', true); }

// Turns a refusal into text that can be compared. "(nada)" means that nothing was thrown, so a
// missing refusal shows up as a plain mismatch. Other kinds of exception are not caught here and
// reach the test framework.
QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada)");
}

// The cast is unchecked and is valid because BoletoCaixa chose cobCaixaEconomica. On a slip set up
// for another bank it would be undefined behaviour.
TDOZuCaixaEconomica &Caixa(TDOZuBoleto &b) { return static_cast<TDOZuCaixaEconomica &>(b.Banco().BancoClass()); }

// --- numbers

// Worked out apart from the program: weights 9 down to 2 from the right, the remainder of the
// sum by 11 is the digit and 10 gives 0. 14000000000000001: 1*9 + 4*2 + 1*9 = 26, r 4;
// 14000000000000009: 9*9 + 4*2 + 1*9 = 98, r 10, digit 0; 24123456789012345: r 6.
TEST(BancoCaixa, NossoNumeroComposto)
{
    // The first digit of the composed number is 1 for RG and 2 for SR. The second is 1 when the
    // bank issues, by post or by e-mail, and 4 when the beneficiary does. The number follows,
    // padded with zeros to 15 digits.
    struct TCaso {
        const char *Carteira;
        TDOZuCarteiraEnvio Envio;
        const char *Numero, *Composto, *Digito;
    } const kCasos[] = {
        {"RG", tceCedente, "1", "14000000000000001", "4"},
        {"RG", tceCedente, "9", "14000000000000009", "0"},
        {"RG", tceBanco, "1", "11000000000000001", nullptr},
        {"SR", tceBanco, "123456789012345", "21123456789012345", nullptr},
        {"SR", tceBancoEmail, "123456789012345", "21123456789012345", nullptr},
        {"SR", tceCedente, "123456789012345", "24123456789012345", "6"},
    };
    auto b = BoletoCaixa();
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Composto);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        t.SetCarteira(QString::fromLatin1(k.Carteira));
        t.SetCarteiraEnvio(k.Envio);
        EXPECT_EQ(TDOZuCaixaEconomica::MontarNossoNumeroCompleto(t).toStdString(), k.Composto);
        // A null digit marks a case whose composition alone is checked. The test must come first,
        // since adding a null pointer to a std::string is undefined.
        if (k.Digito)
            EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), std::string(k.Composto) + "-" + k.Digito);
    }
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 15);
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite"));
}

// The portfolio must be exactly RG or SR. Anything else is refused with the same text whether the
// number's field or the barcode is asked for, and a modality that is not known is refused when
// read back from a number.
TEST(BancoCaixa, CarteiraEModalidadeRecusadas)
{
    auto b = BoletoCaixa();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    const QString lCarteira = QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");
    // Lower case, empty, too short and too long: a comparison that ignored case or looked at the
    // beginning of the text would let some of these through.
    for (const char *c : {"rg", "", "R", "RGX"}) {
        t.SetCarteira(QString::fromLatin1(c));
        EXPECT_EQ(Mensagem([&] { b->Banco().MontarCampoNossoNumero(t); }), lCarteira) << c;
        EXPECT_EQ(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }), lCarteira) << c;
    }
    EXPECT_EQ(Mensagem([&] { TDOZuCaixaEconomica::ModalidadeToCarteira(12); }),
              QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""));
    EXPECT_EQ(TDOZuCaixaEconomica::ModalidadeToCarteira(24), QStringLiteral("SR"));
    EXPECT_EQ(TDOZuCaixaEconomica::ModalidadeToCarteira(11), QStringLiteral("RG"));
    // Nothing was counted for the refused title.
    t.SetCarteira(QStringLiteral("XX"));
    EXPECT_THROW(b->Banco().BancoClass().GerarRegistroTransacao240(t), Exception);
    // The counters live in the bank object from one title to the next until the batch is closed.
    // The portfolio must therefore be checked before they move, or a refused title would spoil the
    // numbering and total of those that follow.
    EXPECT_EQ(Caixa(*b).QtRegLote(), 0);
    EXPECT_EQ(Caixa(*b).ValorTotalDocs(), 0);
}

// Barcodes worked out apart from the program: the free field as the bank's manual lays it out,
// its digit by the rule above, the general digit by FEBRABAN's módulo 11 (0, 10 and 11 give 1)
// and the line's digits by módulo 10. 10/01/2026 is factor 1322.
TEST(BancoCaixa, CodigoDeBarrasELinha)
{
    // Each case runs from the beneficiary's code to the finished line. In the free field the 15
    // digits of the number are split 3, 3 and 9, with the two modality digits put between the
    // parts: 21 and 123456789012345 become 123 2 456 1 789012345. The code goes in front and the
    // field's digit at the end.
    struct TCaso {
        const char *Nome, *Codigo, *Carteira;
        TDOZuCarteiraEnvio Envio;
        const char *Numero;
        int Versao, Lote;
        const char *CampoLivre, *Barras, *Linha, *Cedente;
    } const kCasos[] = {
        {"manual", "123456", "RG", tceCedente, "1", 50, 30, "1234560000100040000000013",
         "10497132200000150751234560000100040000000013", "10491.23456 60000.100044 00000.000133 7 13220000015075",
         "1234/123456-0"},
        {"codigo_de_7_cortado", "1234567", "RG", tceCedente, "1", 50, 30, "1234560000100040000000013",
         "10497132200000150751234560000100040000000013", "10491.23456 60000.100044 00000.000133 7 13220000015075",
         "1234/1234567-0"},
        {"codigo_de_7_versao_7", "1234567", "RG", tceCedente, "1", 7, 30, "1234567000100040000000014",
         "10491132200000150751234567000100040000000014", "10491.23456 67000.100049 00000.000141 1 13220000015075",
         nullptr},
        {"sem_registro_banco", "123456", "SR", tceBanco, "123456789012345", 50, 30, "1234560123245617890123451",
         "10491132200000150751234560123245617890123451", "10491.23456 60123.245619 78901.234514 1 13220000015075",
         nullptr},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoCaixa();
        b->Cedente().SetCodigoCedente(QString::fromLatin1(k.Codigo));
        // The file version decides what happens to a seven-digit code. Version 50 cuts 1234567 to
        // 123456 and adds its digit 0; version 7 writes the seven digits in the same seven places.
        // That one change takes the field's sum from 157 to 213 and its digit from 3 to 4.
        b->Banco().SetLayoutVersaoArquivo(k.Versao);
        b->Banco().SetLayoutVersaoLote(k.Lote);
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        t.SetCarteira(QString::fromLatin1(k.Carteira));
        t.SetCarteiraEnvio(k.Envio);
        const QString lBarras = b->Banco().MontarCodigoBarras(t);
        // The free field is compared before the whole barcode, so a failure tells whether the
        // bank's part or the common 19 digits in front of it went wrong.
        EXPECT_EQ(lBarras.mid(19).toStdString(), k.CampoLivre);
        EXPECT_EQ(lBarras.toStdString(), k.Barras);
        EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t).toStdString(), k.Linha);
        // In version 50 the printed field shows the seven-digit code in full, yet its digit is
        // that of the first six: 1234567 would sum 196 and give 9, while 123456 gives 0. A null
        // skips the check.
        if (k.Cedente)
            EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t).toStdString(), k.Cedente);
    }
    // 123456: 6*9 + 5*8 + 4*7 + 3*6 + 2*5 + 1*4 = 154, r 0; 100008: 8*9 + 1*4 = 76, r 10, digit 0.
    auto b = BoletoCaixa();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    // The first two codes both end in 0 but by different ways, remainder 0 and remainder 10. The
    // third gives a digit other than zero, so a routine that returned a constant would not pass.
    EXPECT_EQ(Caixa(*b).CalcularDVCedente(t), QStringLiteral("0"));
    b->Cedente().SetCodigoCedente(QStringLiteral("100008"));
    EXPECT_EQ(Caixa(*b).CalcularDVCedente(t), QStringLiteral("0"));
    b->Cedente().SetCodigoCedente(QStringLiteral("100009"));
    EXPECT_EQ(Caixa(*b).CalcularDVCedente(t), QStringLiteral("8")) << "9*9 + 1*4 = 85, r 8";
}

// --- CNAB 240

TEST(BancoCaixa240, SegmentosContadoresETrailers)
{
    // The first title has a message and gets segments P, Q, R and S; the second has none and stops
    // at R. With a header and a trailer for both file and batch that makes 11 lines.
    auto b = BoletoCaixa();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral("D1"));
    t1.Mensagem().SetText(QStringLiteral("Não receber após o vencimento"));
    t1.Sacado().SetEmail(QStringLiteral("maria@exemplo.com.br"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("D2"));
    // A value unlike the first title's, so that the batch total is a real sum: 150.75 + 1000.00 =
    // 1150.75, written as 115075 in the batch trailer.
    t2.SetValorDocumento(Currency(1000));
    const QStringList l = Remessa(*b, 240);
    ASSERT_EQ(l.size(), 11) << "headers, P Q R S, P Q R, trailers";
    EXPECT_EQ(Trecho(l[0], 1, 8), QStringLiteral("10400000"));
    EXPECT_EQ(Trecho(l[0], 18, 72), QStringLiteral("211222333000181") + QString(20, u'0') +
                                         QStringLiteral("0123451234560") + QString(7, u'0'));
    EXPECT_EQ(Trecho(l[0], 103, 132), QStringLiteral("CAIXA ECONOMICA FEDERAL       "));
    // Date, time and file number in a row: 25122025 and 102030 from the fixed clock, then 000003
    // from the call in Remessa.
    EXPECT_EQ(Trecho(l[0], 143, 171), QStringLiteral("125122025102030000003050") + QStringLiteral("00000"));
    EXPECT_EQ(Trecho(l[0], 192, 211), QStringLiteral("REMESSA-PRODUCAO    "));
    EXPECT_EQ(Trecho(l[1], 1, 17), QStringLiteral("10400011R0100030 "));
    EXPECT_EQ(Trecho(l[1], 18, 73), QStringLiteral("2011222333000181") + QStringLiteral("1234560") + QString(13, u'0') +
                                         QStringLiteral("012345") + QStringLiteral("123456") + QString(8, u'0'));
    EXPECT_EQ(Trecho(l[1], 184, 207), QStringLiteral("00000003") + QStringLiteral("25122025") + QString(8, u'0'));
    // The segment number runs on through the batch and does not start again at the second title,
    // whose P is number 5.
    const char *kSegmentos[] = {"00001P", "00002Q", "00003R", "00004S", "00005P", "00006Q", "00007R"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Trecho(l[2 + i], 1, 17), QStringLiteral("10400013") + QLatin1String(kSegmentos[i]) + QStringLiteral(" 01"))
            << i;
    }
    const QString &p = l[2];
    EXPECT_EQ(Trecho(p, 18, 62), QStringLiteral("012345") + QStringLiteral("1234560") + QString(10, u'0') +
                                     QStringLiteral("14") + QStringLiteral("000000000000001") + QStringLiteral("11220"));
    EXPECT_EQ(Trecho(p, 78, 109), QStringLiteral("10012026") + QStringLiteral("000000000015075") + QStringLiteral("000000") +
                                      QStringLiteral("02N")) << "the title's kind DM";
    // With no interest set, the code is 3 and its date and value are zeros; with no discount, the
    // code is 0 and zeros follow as well.
    EXPECT_EQ(Trecho(p, 118, 150), QStringLiteral("3") + QString(8, u'0') + QString(15, u'0') + QStringLiteral("0") +
                                       QString(8, u'0'));
    // Protest and write-off share these seven columns: a protest code with two digits of days,
    // then a write-off code with three. Neither is asked for here, so 3 and 00 are followed by 1
    // and 000. The table of the next test shows them filled.
    EXPECT_EQ(Trecho(p, 221, 240), QStringLiteral("3001000") + QStringLiteral("09") + QString(10, u'0') + u' ');
    // Segment R carries the first two lines of the message in 40 columns each, then the e-mail in
    // 50.
    EXPECT_EQ(Trecho(l[4], 100, 229), Bloco(QStringLiteral("Não receber após o vencimento"), 80) +
                                           Bloco(QStringLiteral("maria@exemplo.com.br"), 50));
    EXPECT_EQ(Trecho(l[5], 18, 218), QStringLiteral("3") + QString(200, u' ')) << "one line: no lines 3 to 7";
    // The batch counts its seven segments plus its own header and trailer, nine records, and then
    // its two titles. The file trailer below counts one batch and the 11 lines.
    EXPECT_EQ(Trecho(l[9], 1, 46), QStringLiteral("10400015") + QString(9, u' ') + QStringLiteral("000009") +
                                       QStringLiteral("000002") + QStringLiteral("00000000000115075"));
    EXPECT_EQ(Trecho(l[9], 93, 240), QString(148, u' '));
    EXPECT_EQ(Trecho(l[10], 1, 35), QStringLiteral("10499999") + QString(9, u' ') + QStringLiteral("000001000011") +
                                        QString(6, u' '));
    // Finishing the file must clear the counters. They belong to the bank object, which is used
    // again for the next remittance.
    EXPECT_EQ(Caixa(*b).QtRegLote(), 0);
    EXPECT_EQ(Caixa(*b).ValorTotalDocs(), 0);
    // The next remittance numbers again from 1.
    EXPECT_EQ(Trecho(Remessa(*b, 240)[2], 9, 13), QStringLiteral("00001"));
}

// Each case changes one thing on a plain title and compares a slice of segment P, the third line
// of the file. The columns in question are given as first and last, both included.
TEST(BancoCaixa240, CamposDerivadosDoTitulo)
{
    // The change is a function on the title, so a case can set several related fields, such as a
    // discount with its date, while the loop stays the same for the whole table.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"sem_protesto", [](TDOZuTitulo &) {}, 221, 227, "3001000"},
        {"protesto_5_dias", [](TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 5); t.SetDiasDeProtesto(5); },
         221, 227, "1052000"},
        {"baixa_30_dias", [](TDOZuTitulo &t) { t.SetDataBaixa(t.Vencimento() + 30); }, 221, 227, "3001030"},
        {"desconto_zero_percentual", [](TDOZuTitulo &t) { t.SetTipoDesconto(tdPercentualAteDataInformada); },
         142, 165, "0" "00000000" "000000000000000"},
        {"desconto_percentual", [](TDOZuTitulo &t) {
             // Type, date and value together give code 2 and 5.00 written as 500. The case before
             // sets the type alone, with no value, and must come out as no discount at all: code 0
             // and zeros.
             t.SetTipoDesconto(tdPercentualAteDataInformada); t.SetValorDesconto(Currency(5)); t.SetDataDesconto(EncodeDate(2026, 1, 5)); },
         142, 165, "2" "05012026" "000000000000500"},
        {"juros_sem_codigo", [](TDOZuTitulo &t) { t.SetValorMoraJuros(0.5); t.SetDataMoraJuros(EncodeDate(2026, 1, 11)); },
         118, 141, "1" "11012026" "000000000000050"},
        {"especie_minuscula", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("dm")); }, 107, 108, "02"},
        {"especie_desconhecida", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("XYZ")); }, 107, 108, "99"},
        {"seu_numero_vazio", [](TDOZuTitulo &t) { t.SetSeuNumero(QString()); }, 196, 200, "D1   "},
        {"aceite", [](TDOZuTitulo &t) { t.SetAceite(atSim); }, 109, 109, "A"},
        {"nosso_numero_vazio", [](TDOZuTitulo &t) { t.SetNossoNumero(QStringLiteral(" ")); }, 41, 57,
         "14000000000000000"},
        {"baixar", [](TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaBaixar); }, 16, 17, "02"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        // A new slip set for each case, since Remessa writes the titles that are in the list and
        // the slice is taken from the first.
        auto b = BoletoCaixa();
        k.Preparar(Titulo(*b, QStringLiteral("1")));
        EXPECT_EQ(Trecho(Remessa(*b, 240)[2], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

// The first title leaves the fine's date and kind at their defaults; the second sets both. The
// first has a two-line message, the second one of eight lines, more than the file can hold.
TEST(BancoCaixa240, MultaMensagensDuasLinhasEHomologacao)
{
    auto b = BoletoCaixa();
    // Changes the header's text to REMESSA-TESTE; without it the earlier test finds
    // REMESSA-PRODUCAO.
    b->SetHomologacao(true);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    t.SetPercentualMulta(2);
    t.Mensagem().SetText(QStringLiteral("um\r\ndois"));
    TDOZuTitulo &u = Titulo(*b, QStringLiteral("2"));
    u.SetPercentualMulta(1.5);
    u.SetMultaValorFixo(true);
    u.SetDataMulta(EncodeDate(2026, 1, 20));
    u.Mensagem().SetText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8"));
    u.SetVerso(true);
    const QStringList l = Remessa(*b, 240);
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(Trecho(l[0], 192, 211), QStringLiteral("REMESSA-TESTE       "));
    // No date was given for the fine, so it starts on the day after the due date: 10/01/2026 gives
    // 11012026. The 2 marks a percentage, and 2.00 is written as 200.
    EXPECT_EQ(Trecho(l[4], 66, 89), QStringLiteral("2") + QStringLiteral("11012026") + QStringLiteral("000000000000200"));
    EXPECT_EQ(Trecho(l[4], 100, 179), Bloco(QStringLiteral("um"), 40) + Bloco(QStringLiteral("dois"), 40));
    EXPECT_EQ(Trecho(l[5], 18, 218), QStringLiteral("3") + QString(200, u' ')) << "two lines: segment S still written";
    // A fixed amount is marked 1 instead of 2, and the date set on the title is used in place of
    // the day after the due date.
    EXPECT_EQ(Trecho(l[8], 66, 89), QStringLiteral("1") + QStringLiteral("20012026") + QStringLiteral("000000000000150"));
    EXPECT_EQ(Trecho(l[9], 18, 218), QStringLiteral("2") + Bloco(QStringLiteral("3"), 40) + Bloco(QStringLiteral("4"), 40) +
                                         Bloco(QStringLiteral("5"), 40) + Bloco(QStringLiteral("6"), 40) +
                                         Bloco(QStringLiteral("7"), 40));
}

// --- CNAB 400

TEST(BancoCaixa400, RegistrosMensagemEmailETrailer)
{
    // A message brings a record 2 and an e-mail a record 3, each after the detail of its title.
    // The second title has neither, so the six lines are header, 1, 2, 3, 1 and trailer, numbered
    // in order in the last six columns.
    auto b = BoletoCaixa(c400);
    b->Cedente().SetResponEmissao(tbBancoEmite);
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("12345"), QStringLiteral("D1"));
    // Record 2 has room for six lines of 40 columns; the unused ones stay blank.
    t1.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntrês"));
    t1.Sacado().SetEmail(QStringLiteral("maria@exemplo.com.br"));
    t1.Sacado().SetNomeSacado(QStringLiteral("Maria Conceição"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("D2"));
    // Issue by the bank changes the number's modality from 14 to 11, and the 15 digits are then
    // zeros although the title has the number 2.
    t2.SetCarteiraEnvio(tceBanco);
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 6) << "header, 1 2 3, 1, trailer";
    EXPECT_EQ(Trecho(l[0], 1, 46), QStringLiteral("01REMESSA01COBRANCA       1234123456 ") + QString(9, u' '));
    EXPECT_EQ(Trecho(l[0], 77, 103), QStringLiteral("104C ECON FEDERAL 251225   "));
    EXPECT_EQ(Trecho(l[0], 390, 400), QStringLiteral("00003000001"));
    EXPECT_EQ(Trecho(l[1], 1, 31), QStringLiteral("10211222333000181") + QStringLiteral("1234123456") + QStringLiteral("1100"));
    EXPECT_EQ(Trecho(l[1], 57, 84), QStringLiteral("14000000000012345") + QString(3, u' ') + QStringLiteral("5000000") +
                                        QStringLiteral("0"));
    EXPECT_EQ(Trecho(l[1], 107, 160), QStringLiteral("0101D1        100126") + QStringLiteral("0000000015075") +
                                          QStringLiteral("10400000") + QStringLiteral("01N201225") + QStringLiteral("0200"));
    EXPECT_EQ(Trecho(l[1], 235, 249), QStringLiteral("MARIA CONCEIçãO")) << "letters a to z upper-cased";
    EXPECT_EQ(Trecho(l[1], 275, 290), QStringLiteral("RUA A, 10       "));
    EXPECT_EQ(Trecho(l[1], 390, 400), QStringLiteral("0099") + QStringLiteral("1") + QStringLiteral("000002"));
    EXPECT_EQ(Trecho(l[2], 1, 31), QStringLiteral("20211222333000181") + QStringLiteral("1234") + QStringLiteral("123456 ") +
                                       QString(3, u' '));
    EXPECT_EQ(Trecho(l[2], 143, 382), Bloco(QStringLiteral("UM"), 40) + Bloco(QStringLiteral("DOIS"), 40) +
                                          Bloco(QStringLiteral("TRêS"), 40) + QString(120, u' '));
    EXPECT_EQ(Trecho(l[2], 395, 400), QStringLiteral("000003"));
    EXPECT_EQ(Trecho(l[3], 1, 28), QStringLiteral("302") + QStringLiteral("00012345678909") + QStringLiteral("1234") +
                                       QStringLiteral("1234560"));
    EXPECT_EQ(Trecho(l[3], 54, 103), Bloco(QStringLiteral("MARIA@EXEMPLO.COM.BR"), 50));
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
    EXPECT_EQ(Trecho(l[4], 57, 73), QStringLiteral("11") + QString(15, u'0')) << "modality 11: the bank numbers it";
    EXPECT_EQ(l[5], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000006"));
    // The instruction written at column 157 is worked out while the record is made and must not be
    // stored in the title, or a later run would take it for one set by the user.
    EXPECT_EQ(t1.Instrucao1(), QString()) << "the title keeps its instructions";
}

// The same scheme as the CNAB 240 table, on the detail record. Several rules differ between the
// two layouts: a lower-case "dm" gives 02 there and 00 here, and interest without a code gives 1
// there and a blank here.
TEST(BancoCaixa400, CamposDerivadosDoTitulo)
{
    // Protest and write-off appear in two places, so they take two cases each: the instruction at
    // 157, 01 for protest and 02 for write-off, and the days after the due date at 392. With
    // neither, the days are 99.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"protesto_10_dias", [](TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 10); }, 157, 158, "01"},
        {"protesto_10_dias_prazo", [](TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 10); }, 392, 393, "10"},
        {"baixa_15_dias", [](TDOZuTitulo &t) { t.SetDataBaixa(t.Vencimento() + 15); }, 157, 158, "02"},
        {"baixa_15_dias_prazo", [](TDOZuTitulo &t) { t.SetDataBaixa(t.Vencimento() + 15); }, 392, 393, "15"},
        {"sem_protesto_nem_baixa", [](TDOZuTitulo &) {}, 392, 393, "99"},
        {"desconto_sem_data", [](TDOZuTitulo &t) { t.SetValorDesconto(Currency(1)); }, 174, 192,
         "777777" "0000000000100"},
        {"desconto_com_data", [](TDOZuTitulo &t) {
             // The kind of discount has its own column, 84. The date matters too: the case before
             // gives an amount without a date, and the date field is then filled with sevens.
             t.SetValorDesconto(Currency(1)); t.SetDataDesconto(EncodeDate(2026, 1, 5)); t.SetTipoDesconto(tdValorAntecipacaoDiaUtil); },
         84, 84, "4"},
        {"multa_2_de_1000", [](TDOZuTitulo &t) { t.SetValorDocumento(Currency(1000)); t.SetPercentualMulta(2); },
         352, 367, "000000" "0000002000"},
        {"multa_com_data_de_juros", [](TDOZuTitulo &t) {
             // The fine has no date of its own here and takes that of the interest. With neither
             // date, as in the case before, the field is zeros and not the day after the due date
             // as in CNAB 240; that case also shows the fine as an amount, 2 percent of 1000 being
             // 20.00, or 2000 cents.
             t.SetPercentualMulta(2); t.SetValorMoraJuros(0.1); t.SetDataMoraJuros(EncodeDate(2026, 1, 11)); },
         352, 357, "110126"},
        {"juros_valor_dia", [](TDOZuTitulo &t) {
             t.SetValorMoraJuros(0.1); t.SetCodigoMora(QStringLiteral("1")); t.SetCodigoMoraJuros(cjValorDia); },
         77, 83, "1000000"},
        {"juros_sem_codigo", [](TDOZuTitulo &t) { t.SetValorMoraJuros(0.1); }, 77, 77, " "},
        {"especie_minuscula", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("dm")); }, 148, 149, "00"},
        {"especie_ns", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("NS")); }, 148, 149, "05"},
        {"alterar_vencimento", [](TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaAlterarVencimento); }, 109,
         110, "05"},
        {"instrucao3", [](TDOZuTitulo &t) { t.SetInstrucao3(QStringLiteral("7")); }, 390, 391, "07"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoCaixa(c400);
        k.Preparar(Titulo(*b, QStringLiteral("1")));
        // Item 0 is the header, so item 1 is the detail of the one title in the list.
        EXPECT_EQ(Trecho(Remessa(*b, 400)[1], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

// --- returns

QString Numero(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

// Wraps the details in file header, batch header and both trailers. Agency and beneficiary code
// match those of BoletoCaixa, which the reader compares. The first detail is the third line of the
// file, the number an error message gives.
QStringList Retorno240(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(240).Por(1, "10400000").Por(18, "2").Por(53, "01234").Por(59, "123456").Por(73, "EMPRESA TESTE LTDA")
             .Por(143, "2").Por(158, "000042").Por(164, "050");
    // Two dates stand side by side from column 192: the file's, 26/12/2025, and the credit's,
    // 27/12/2025.
    l << TLinha(240).Por(1, "10400011T").Por(18, "2").Por(19, "011222333000181").Por(192, "2612202527122025");
    l << ADetalhes;
    l << TLinha(240).Por(1, "10400015") << TLinha(240).Por(1, "10499999");
    return l;
}

// Writes a remittance, turns its P segments into the T and U pairs of a return and checks that the
// titles read back are the ones written. The second title has its own number, document and due
// date, so mixed-up titles would be noticed.
TEST(BancoCaixaRetorno, Cnab240IdaEVolta)
{
    auto b = BoletoCaixa();
    Titulo(*b, QStringLiteral("12345"), QStringLiteral("D1"));
    Titulo(*b, QStringLiteral("777"), QStringLiteral("D2")).SetVencimento(EncodeDate(2026, 2, 28));
    const QStringList r = Remessa(*b, 240);
    QStringList d;
    // A U segment adds to the title begun by the T before it. This one has no such title and must
    // be passed over without creating one.
    d << TLinha(240).Por(1, "1040001300001U 06").Por(78, Numero(1, 15));  // before any T: skipped
    for (const QString &p : r) {
        if (Trecho(p, 14, 14) != u"P")
            continue;
        // The fields do not sit in the same columns in both segments: the number moves from 41 to
        // 40, the due date from 78 to 74, the value from 86 to 82 and the own number from 196 to
        // 106.
        d << TLinha(240).Por(1, "1040001300002T ").Por(16, "06").Por(40, Trecho(p, 41, 57)).Por(59, Trecho(p, 63, 73))
                 .Por(74, Trecho(p, 78, 85)).Por(82, Trecho(p, 86, 100)).Por(97, "000")
                 .Por(100, "12345").Por(106, Trecho(p, 196, 220)).Por(133, "1").Por(134, "000012345678909")
                 .Por(149, "MARIA DA SILVA").Por(214, "0301");
        // U brings what the payment adds: the amount paid, copied from the title's value, and from
        // column 138 the dates of occurrence and credit, 15/01/2026 and 16/01/2026.
        d << TLinha(240).Por(1, "1040001300003U ").Por(16, "06").Por(78, Trecho(p, 86, 100)).Por(93, Trecho(p, 86, 100))
                 .Por(138, "1501202616012026");
    }
    auto lLeitor = BoletoCaixa();
    LerRetorno(*lLeitor, Retorno240(d));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TDOZuTitulo &e = *b->ListadeBoletos()[i];
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), e.NossoNumero());
        EXPECT_EQ(t.Carteira(), QStringLiteral("RG"));
        EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
        EXPECT_EQ(t.Vencimento(), e.Vencimento());
        EXPECT_EQ(t.SeuNumero(), e.SeuNumero());
        EXPECT_EQ(t.ValorPago(), e.ValorDocumento());
        EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 15));
        EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 16));
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(t.CodigoLiquidacao(), QStringLiteral("03"));
        EXPECT_EQ(t.CodigoLiquidacaoDescricao(), QStringLiteral("Agências CAIXA"));
        EXPECT_EQ(t.Liquidacao().FormaPagto(), QStringLiteral("Dinheiro"));
        EXPECT_EQ(t.Liquidacao().Banco(), 104) << "000 is the bank's own";
        EXPECT_EQ(t.Sacado().Pessoa(), pFisica);
        EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 0);
    }
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    EXPECT_EQ(lLeitor->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(lLeitor->DataCreditoLanc(), EncodeDate(2025, 12, 27));
}

// The same two columns at 214 mean different things for different movements. They give a reason
// for the refusals 03 and 26 and none for the write-off 09 or for a movement not in the table; 00
// is no reason at all.
TEST(BancoCaixaRetorno, Cnab240MotivosEOcorrencias)
{
    struct TCaso {
        const char *Movimento, *Motivo;
        TDOZuTipoOcorrencia Tipo;
        const char *Motivos, *Descricoes;
    } const kCasos[] = {
        {"03", "48", toRetornoRegistroRecusado, "48", "48-CEP Inválido"},
        {"03", "00", toRetornoRegistroRecusado, "", ""},
        {"26", "07", toRetornoInstrucaoRejeitada, "7", "07-Agência/Conta/DV Inválido"},
        {"09", "14", toRetornoBaixado, "", ""},
        {"77", "48", toTipoOcorrenciaNenhum, "", ""},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(std::string(k.Movimento) + k.Motivo);
        QStringList d;
        // A T segment without its U is enough to make a title, so the cases need one line each.
        d << TLinha(240).Por(1, "1040001300001T ").Por(16, k.Movimento).Por(40, "14000000000000001").Por(214, k.Motivo);
        auto b = BoletoCaixa();
        LerRetorno(*b, Retorno240(d));
        ASSERT_EQ(b->ListadeBoletos().Count(), 1);
        const TDOZuTitulo &t = *b->ListadeBoletos()[0];
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), k.Tipo);
        // Text() puts a line break after each item, so a plain split would leave an empty part at
        // the end. Skipping empty parts also makes an empty list come out as an empty string.
        EXPECT_EQ(QStringList(t.MotivoRejeicaoComando().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)).join(u'|'),
                  QString::fromUtf8(k.Motivos));
        EXPECT_EQ(QStringList(t.DescricaoMotivoRejeicaoComando().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                      .join(u'|'),
                  QString::fromUtf8(k.Descricoes));
    }
    // Segment W adds its reason as written and keeps the occurrence.
    QStringList d;
    d << TLinha(240).Por(1, "1040001300001T ").Por(16, "06").Por(40, "14000000000000001");
    // The W says movement 03, but the title must keep the 06 of its T. The reason stays as the
    // text 09, whereas the T segment above turned 07 into 7.
    d << TLinha(240).Por(1, "1040001300002W ").Por(16, "03").Por(29, "09");
    auto b = BoletoCaixa();
    LerRetorno(*b, Retorno240(d));
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    EXPECT_EQ(b->ListadeBoletos()[0]->OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(b->ListadeBoletos()[0]->MotivoRejeicaoComando().Strings(0), QStringLiteral("09"));
    EXPECT_EQ(b->ListadeBoletos()[0]->DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("09-Nosso Número Duplicado"));
    d.last() = TLinha(240).Por(1, "1040001300002W ").Por(16, "03").Por(29, "X9");
    EXPECT_NE(Mensagem([&] { LerRetorno(*b, Retorno240(d)); }), QStringLiteral("(nada)")) << "a W reason must be a number";
}

// Goes through the refusals one by one: another bank, another agency, a line of the wrong width
// and a modality that does not exist. The texts are checked because they are what tells the user
// which of these happened.
TEST(BancoCaixaRetorno, ArquivosRecusados)
{
    auto b = BoletoCaixa();
    // The blank at the end of the name is deliberate: the message must show the name trimmed.
    b->SetNomeArqRetorno(QStringLiteral("ret.txt "));
    TStringList l;
    l.Add(TLinha(240).Por(1, "237"));
    l.Add(TLinha(240));
    l.Add(TLinha(240));
    EXPECT_EQ(Mensagem([&] { b->Banco().LerRetorno240(l); }),
              QStringLiteral("ret.txt não é um arquivo de retorno do Caixa Economica Federal"));
    // Another agency: refused before the title list is touched.
    Titulo(*b, QStringLiteral("1"));
    QStringList d;
    d << TLinha(240).Por(1, "1040001300001T ").Por(16, "06").Por(40, "14000000000000001");
    QStringList lOutra = Retorno240(d);
    // The header is replaced as a whole with agency 09999, which does not match the 1234 of the
    // slip set; bank and beneficiary code remain right.
    lOutra[0] = TLinha(240).Por(1, "10400000").Por(18, "2").Por(53, "09999").Por(59, "123456").Por(143, "2");
    TStringList lLinhas;
    for (const QString &x : lOutra)
        lLinhas.Add(x);
    // Called on the bank directly, so that the title added above is still in the list if the
    // reader itself does not clear it.
    EXPECT_TRUE(Mensagem([&] { b->Banco().LerRetorno240(lLinhas); })
                    .contains(QStringLiteral("não correspondem aos dados do Cedente")));
    EXPECT_EQ(b->ListadeBoletos().Count(), 1) << "the reader leaves the list alone";
    // A detail line of another width.
    QStringList lCurta = Retorno240(d);
    // Item 2 is the first detail; the message counts lines from 1 and so says 3.
    lCurta[2].chop(1);
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, lCurta); }),
              QStringLiteral("Linha 3 do arquivo de retorno com 239 caracteres; o layout tem 240."));
    // A portfolio the bank does not have.
    d[0] = TLinha(240).Por(1, "1040001300001T ").Por(16, "06").Por(40, "12000000000000001");
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*b, Retorno240(d)); }).startsWith(QStringLiteral("Código de Modalidade")));
}

// With the switch on, the beneficiary's data are taken from the file. The file has no details, so
// this must not depend on a title being read.
TEST(BancoCaixaRetorno, LeCedenteDoArquivo240)
{
    auto b = BoletoCaixa();
    b->SetLeCedenteRetorno(true);
    // Code and CNPJ are emptied first, so the values found afterwards can have come from nowhere
    // but the file.
    b->Cedente().SetCodigoCedente(QString());
    b->Cedente().SetCNPJCPF(QString());
    LerRetorno(*b, Retorno240({}));
    const TDOZuCedente &c = b->Cedente();
    EXPECT_EQ(c.Nome(), QStringLiteral("EMPRESA TESTE LTDA"));
    // Digits are compared alone, so the check holds whether the CNPJ is stored with or without its
    // punctuation.
    EXPECT_EQ(TPZ_String::GetNumber(c.CNPJCPF()), QStringLiteral("11222333000181"));
    EXPECT_EQ(c.CodigoCedente(), QStringLiteral("123456"));
    // The header holds no account apart from 123456 at column 59. Its last digit becomes the
    // account's digit, and the rest is padded with zeros to ten.
    EXPECT_EQ(c.Conta(), QStringLiteral("0000012345"));
    EXPECT_EQ(c.ContaDigito(), QStringLiteral("6"));
    EXPECT_EQ(c.TipoInscricao(), pJuridica);
}

// The CNAB 400 counterpart of Retorno240, with agency and code at column 27, bank at 77, date at
// 95 and file number at 390. The date is a parameter so that a test can send zeros.
QStringList Retorno400(const QStringList &ADetalhes, const char *AData = "261225")
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "1234123456").Por(47, "EMPRESA TESTE LTDA").Por(77, "104")
             .Por(95, AData).Por(390, "00042");
    l << ADetalhes;
    l << TLinha(400).Por(1, "9");
    return l;
}

// The round trip in CNAB 400, followed by a refused title read into the same slip set. A record 2
// is put after each detail to show that the reader passes over it.
TEST(BancoCaixaRetorno, Cnab400IdaEVolta)
{
    auto b = BoletoCaixa(c400);
    Titulo(*b, QStringLiteral("12345"), QStringLiteral("D1"));
    Titulo(*b, QStringLiteral("777"), QStringLiteral("D2")).SetVencimento(EncodeDate(2026, 2, 28));
    const QStringList r = Remessa(*b, 400);
    QStringList d;
    for (const QString &x : r) {
        if (!x.startsWith(u'1'))
            continue;
        // The value goes to two places, 153 as the title's value and 254 as the amount received,
        // so both come back equal. Document, due date and value change columns on the way: 111 to
        // 117, 121 to 147 and 127 to 153.
        d << TLinha(400).Por(1, Trecho(x, 1, 31)).Por(32, Trecho(x, 32, 56)).Por(57, Trecho(x, 57, 73))
                 .Por(109, "21").Por(111, "150126").Por(117, Trecho(x, 111, 120)).Por(147, Trecho(x, 121, 126))
                 .Por(153, Trecho(x, 127, 139)).Por(254, Trecho(x, 127, 139)).Por(294, "160126");
        d << TLinha(400).Por(1, "2");
    }
    auto lLeitor = BoletoCaixa(c400);
    // A date unlike any in the files, to show that a header date of zeros leaves it alone. The
    // second file read below has a real date and does replace it.
    lLeitor->SetDataArquivo(EncodeDate(2020, 1, 1));
    LerRetorno(*lLeitor, Retorno400(d, "000000"));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2) << "records 2 and 9 are no titles";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TDOZuTitulo &e = *b->ListadeBoletos()[i];
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), e.NossoNumero());
        EXPECT_EQ(t.Carteira(), QStringLiteral("RG"));
        EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
        EXPECT_EQ(t.Vencimento(), e.Vencimento());
        EXPECT_EQ(t.ValorRecebido(), e.ValorDocumento());
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
        EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 15));
        EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 16));
    }
    EXPECT_EQ(lLeitor->NumeroArquivo(), 42);
    EXPECT_EQ(lLeitor->DataArquivo(), EncodeDate(2020, 1, 1)) << "a header date of zeros keeps the old one";

    QStringList lRecusado;
    lRecusado << TLinha(400).Por(1, "1").Por(57, "14000000000000001").Por(80, "44").Por(109, "99");
    LerRetorno(*lLeitor, Retorno400(lRecusado));
    // One title and not three: reading a new file through the stream starts the list again.
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    // The reason 44 at column 80 gives its text without the code in front, unlike the CNAB 240
    // descriptions, which begin with theirs.
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("CEP do Pagador Inválido"));
    EXPECT_EQ(lLeitor->DataArquivo(), EncodeDate(2025, 12, 26));
}

// --- tables

TEST(BancoCaixaTabelas, OcorrenciasMotivosEMovimentos)
{
    // The tables depend on the layout. The same object is asked first in CNAB 240 and then in CNAB
    // 400, and code 3 goes from a refused entry to a granted rebate, while the refusal moves to
    // 99.
    auto b = BoletoCaixa();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), QStringLiteral("03-Entrada Rejeitada"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    // Code 17 can be read but not written: the way back from its type gives an empty code and an
    // empty description.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoLiquidadoAposBaixaOuNaoRegistro), QString());
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro), QString());
    EXPECT_EQ(f.CodOcorrenciaToTipo(98), toTipoOcorrenciaNenhum);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoAbatimentoConcedido), QString());
    // A reason that is not known still gets a text here, with the code padded to two digits and
    // blanks around the hyphen; known ones have no blanks. For a type without reasons, as in the
    // last check before the layout changes, the result is empty.
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 1), QStringLiteral("01 - Outros Motivos"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 3), QStringLiteral("03-Agências CAIXA"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 45),
              QStringLiteral("45-Emissão de 2ª via de Bloqueto Cobrança Registrada"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 60).split(QStringLiteral("\r\n")).size(), 3);
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 99), QStringLiteral("99-Código de DDD inválido"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 1), QString());
    // The change takes effect at once on the reference held in f, with no new bank object to
    // fetch.
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(f.CodOcorrenciaToTipo(3), toRetornoAbatimentoConcedido);
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), QStringLiteral("99-Rejeição do Título"));
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoTituloDDARecusadoCIP), QString());
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 80), QString());
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 53), QStringLiteral("“USO DA EMPRESA” obrigatório"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), QStringLiteral("05 - Outros Motivos"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoTarifaDeManutencaoDeTitulosVencidos, 13), QString());
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 1), QString());

    // Volta is what reading the written code gives, which is not the starting type in two cases:
    // changing the return period is written as 31 and read as a change of name and address, and
    // changing the minimum value is written as 01 and read as a registration.
    struct TMovimento {
        TDOZuTipoOcorrencia Tipo;
        const char *Codigo;
        TDOZuTipoOcorrencia Volta;
    } const kMovimentos[] = {
        {toRemessaBaixar, "02", toRemessaBaixar},
        {toRemessaConcederDesconto, "07", toRemessaConcederDesconto},
        {toRemessaAlterarPrazoDevolucao, "31", toRemessaAlterarNomeEnderecoSacado},
        {toRemessaAlterarValorTitulo, "47", toRemessaAlterarValorTitulo},
        {toRemessaAlterarValorMinimo, "01", toRemessaRegistrar},
        {toRemessaRegistrar, "01", toRemessaRegistrar},
    };
    for (const TMovimento &m : kMovimentos) {
        EXPECT_EQ(f.TipoOcorrenciaToCodRemessa(m.Tipo).toStdString(), m.Codigo);
        EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(f.TipoOcorrenciaToCodRemessa(m.Tipo).toInt()), m.Volta) << m.Codigo;
    }
    // The minimum value does have a code for reading, 48, although writing that type gives 01.
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(48), toRemessaAlterarValorMinimo);
    EXPECT_EQ(TDOZuCaixaEconomica::CodigoLiquidacao_Descricao(14), QStringLiteral("Protestado"));
    EXPECT_EQ(TDOZuCaixaEconomica::CodigoLiquidacao_Descricao(1), QString());
    const TDOZuBancoClass &k = f.BancoClass();
    // Both layout descriptions are run through the layout check, which must report nothing; the
    // layout's name tells which of them failed.
    for (const TLayoutCnabBoleto *l : {&k.LayoutCnab240(), &k.LayoutCnab400()})
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

}  // namespace
