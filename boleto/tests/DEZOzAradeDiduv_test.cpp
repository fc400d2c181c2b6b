// Banco Safra: numbers and barcode, CNAB 400 and CNAB 240 remittances with their counts and
// totals (one file's own, even while another is written), both returns and the code tables.
#include <gtest/gtest.h>

#include <thread>

#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DEZOzAradeDiduv.h"

namespace {

using namespace BancoComponenteTeste;

// The layout has to be chosen here because it decides which remittance is written and which return
// is expected; the default is CNAB 400. Account 567 and digit 8 are kept short on purpose of the
// padding checks, which expect 000005678.
std::unique_ptr<TDOZuBoleto> BoletoSafra(TDOZuLayoutRemessa ALayout = c400)
{
    auto b = Boleto(cobBancoSafra, ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("567"));
    c.SetContaDigito(QStringLiteral("8"));
    c.SetCodigoCedente(QStringLiteral("12345"));
    return b;
}

// Adds a title of portfolio 1 to the component and returns a reference to it, so a test can change
// it further before writing. The document number is the letter D and the given number, as in D1,
// which the detail checks look for.
TDOZuTitulo &TituloSafra(TDOZuBoleto &b, const QString &ANumero, Currency AValor = Currency(15075) / 100)
{
    TDOZuTitulo &t = Titulo(b, QStringLiteral("1"), ANumero, QStringLiteral("D") + ANumero);
    t.SetValorDocumento(AValor);
    return t;
}

// Weights 2 to 9 from the right, r the sum modulo 11: r 0 gives 1, r 1 gives 0, else 11 - r.
TEST(BancoSafra, DigitoDoNossoNumero)
{
    // The nine digits are one more than the eight weights, so the leftmost digit takes weight 2
    // again. For 123456789 the sum is 202, the remainder 4 and the digit 7; a tenth weight in
    // place of the restart would give 210 and the digit 0. The first three cases cover remainders
    // 0, 1 and 10.
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"000000000", "1"}, {"000000006", "0"}, {"000000005", "1"}, {"123456789", "7"}, {"000000123", "6"}};
    auto b = BoletoSafra();
    for (const TCaso &k : kCasos) {
        TDOZuTitulo &t = TituloSafra(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
}

TEST(BancoSafra, CamposECodigoDeBarras)
{
    auto b = BoletoSafra();
    TDOZuTitulo &t = TituloSafra(*b, QStringLiteral("123"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("000000123"));
    // The agency is filled to five digits and the account joined to its own digit is filled to
    // nine. The same fourteen digits appear in the barcode and in the CNAB 400 header.
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234 / 000005678"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // Read as 422, 9, check digit 8, factor 1322, amount 0000015075, then 7, agency 01234, account
    // 000005678, number 000000123 and 2. The due factor went from 9999 on 21 February 2025 back to
    // 1000 on the next day, so 10 January 2026 is 1000 + 322.
    EXPECT_EQ(lBarras, QStringLiteral("42298132200000150757012340000056780000001232"));
    // The typed line is the barcode regrouped, with a modulo 10 digit after each of the first
    // three fields. For 422970123 the weights 2 and 1 from the right sum to 38, two digits of a
    // product being added together, and 40 - 38 gives the 2 that closes the first field.
    EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t), QStringLiteral("42297.01232 40000.056784 00000.012328 8 13220000015075"));
}

// --- CNAB 400

TEST(BancoSafra400, ContagemETotalDaRemessa)
{
    auto b = BoletoSafra();
    TituloSafra(*b, QStringLiteral("1"), Currency(100));
    TituloSafra(*b, QStringLiteral("2"), Currency(5050) / 100);
    // The file number passed here, 7, stands before the line sequence on every record, so the
    // sequence runs from 000001 on the header to 000004 on the trailer.
    const QStringList l = Remessa(*b, 400, 7);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Trecho(l[0], 1, 46), QStringLiteral("01REMESSA01COBRANCA       01234000005678      "));
    EXPECT_EQ(Trecho(l[0], 47, 100), QStringLiteral("EMPRESA TESTE LTDA            422BANCO SAFRA    251225"));
    EXPECT_EQ(Trecho(l[0], 392, 400), QStringLiteral("007000001"));
    EXPECT_EQ(Trecho(l[1], 392, 400), QStringLiteral("007000002"));
    EXPECT_EQ(Trecho(l[2], 392, 400), QStringLiteral("007000003"));
    // Eight digits of count, fifteen of total in cents, file number and sequence: 100.00 + 50.50
    // is written as 000000000015050.
    EXPECT_EQ(Trecho(l[3], 369, 400), QStringLiteral("00000002000000000015050007000004"));
    // The payer's name keeps its mixed case, so a conversion of the whole line to capitals would
    // fail here.
    EXPECT_EQ(Trecho(l[1], 235, 248), QStringLiteral("Maria da Silva")) << "the detail is written as built";

    // The next remittance counts from nothing.
    b->ListadeBoletos().Clear();
    TituloSafra(*b, QStringLiteral("3"), Currency(10));
    EXPECT_EQ(Trecho(Remessa(*b, 400, 8)[2], 369, 394), QStringLiteral("00000001000000000001000008"));
}

TEST(BancoSafra400, CamposDoDetalhe)
{
    // De and Ate are positions counted from 1, both included, in the first detail line. Several
    // positions change meaning with the instructions of the title, so the expected text often
    // covers a run of neighbouring fields.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"especie_aparada", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral(" DM ")); }, 148, 149, "01"},
        {"especie_de_uma_letra", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("X")); }, 148, 149, " X"},
        {"terceira_instrucao",
         [](TDOZuTitulo &t) {
             // With a third instruction, 106 to 107 carry it filled to 05. Then follow portfolio
             // 1, occurrence 01, the document number, due date, amount, bank, species 01,
             // acceptance A and issue date 201225. The last four digits are 00 for the empty first
             // instruction and 10, not the title's own 03, for the second.
             t.SetInstrucao3(QStringLiteral("5"));
             t.SetInstrucao2(QStringLiteral("03"));
         },
         106, 160, "05101D1        10012600000000150754220000001A201225" "0010"},
        {"multa_16",
         [](TDOZuTitulo &t) {
             // Instruction 16 turns positions 206 to 218 into fine date 100325, rate 0250 and 000,
             // and the rebate of 3.00 is left out. Without it, as in the next case, the same
             // thirteen digits are the rebate in cents and the fine is left out.
             t.SetPercentualMulta(2.5);
             t.SetInstrucao1(QStringLiteral("16"));
             t.SetDataMulta(EncodeDate(2025, 3, 10));
             t.SetValorAbatimento(Currency(3));
         },
         206, 218, "1003250250000"},
        {"abatimento_sem_16",
         [](TDOZuTitulo &t) {
             t.SetPercentualMulta(2.5);
             t.SetInstrucao1(QStringLiteral("01"));
             t.SetValorAbatimento(Currency(3));
         },
         206, 218, "0000000000300"},
        {"baixa_cinco_dias", [](TDOZuTitulo &t) { t.SetDataBaixa(t.Vencimento() + 5); }, 382, 384, "005"},
        {"baixa_no_vencimento", [](TDOZuTitulo &t) { t.SetDataBaixa(t.Vencimento()); }, 382, 384, "000"},
        {"desconto_percentual", [](TDOZuTitulo &t) { t.SetTipoDesconto(tdPercentualAteDataInformada); }, 388, 391, "2422"},
        {"juros_do_dia", [](TDOZuTitulo &t) { t.SetDataMoraJuros(EncodeDate(2026, 1, 11)); }, 86, 91, "110126"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoSafra();
        TDOZuTitulo &t = TituloSafra(*b, QStringLiteral("1"));
        // Set before Preparar so that a case can still change it; the third-instruction case
        // expects it as the A at position 150.
        t.SetAceite(atSim);
        k.Preparar(t);
        EXPECT_EQ(Trecho(Remessa(*b, 400)[1], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

TEST(BancoSafra400, CarteiraDeOutraLarguraRecusada)
{
    auto b = BoletoSafra();
    // Position 108 holds one character in this layout, so a portfolio of two is refused rather
    // than cut, which would shift or falsify the record. The message has to name the title and the
    // positions, so that the user can find the value.
    TituloSafra(*b, QStringLiteral("1")).SetCarteira(QStringLiteral("AB"));
    const QString lMensagem = Mensagem([&] { Bytes(*b); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Título 1"))) << lMensagem.toStdString();
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("posições 108 a 108"))) << lMensagem.toStdString();
}

// Two components writing at once: each trailer counts its own file.
TEST(BancoSafra400, DuasRemessasAoMesmoTempoComSeusTotais)
{
    // The component lives inside the lambda, one for each thread, and the trailer kept is that of
    // the last of twenty files. A total shared between components, or one not reset before a file,
    // would show up as a wrong count or amount.
    const auto lEscrever = [](int ATitulos, QString &ATrailer) {
        auto b = BoletoSafra();
        for (int i = 0; i < ATitulos; ++i)
            TituloSafra(*b, QString::number(i + 1), Currency(1));
        for (int r = 0; r < 20; ++r) {
            const QStringList l = Remessa(*b, 400, r + 1);
            ATrailer = Trecho(l.last(), 369, 391);
        }
    };
    QString lA, lB;
    // The sizes differ widely so that the two writers overlap and a mixed total stands out: 300
    // titles of 1.00 must give 30000 cents and 7 must give 700. The strings are checked on the
    // main thread after both joins.
    std::thread a(lEscrever, 300, std::ref(lA));
    std::thread c(lEscrever, 7, std::ref(lB));
    a.join();
    c.join();
    EXPECT_EQ(lA, QStringLiteral("00000300000000000030000"));
    EXPECT_EQ(lB, QStringLiteral("00000007000000000000700"));
}

TEST(BancoSafra400, ArquivoDeReferencia)
{
    auto b = BoletoSafra();
    // The moduli mix the options: interest falls on the odd indexes, fine with instruction 16 on 0
    // and 3, so index 3 has both, and index 4 has another occurrence. Amounts rise by 37 cents
    // from 10.00, which makes a swapped or repeated title visible in the file.
    for (int i = 0; i < 6; ++i) {
        TDOZuTitulo &t = TituloSafra(*b, QString::number(i + 1), Currency(1000 + 37 * i) / 100);
        t.SetValorMoraJuros(i % 2 ? 0.5 : 0);
        t.SetPercentualMulta(i % 3 ? 0 : 2);
        t.SetInstrucao1(i % 3 ? QString() : QStringLiteral("16"));
        t.SetDataMulta(t.Vencimento() + 1);
        if (i == 4)
            t.OcorrenciaOriginal().SetTipo(toRemessaCobrarJurosMora);
    }
    ConferirReferencia(QStringLiteral("422-safra-cnab400.rem"), Bytes(*b, 5));
}

// --- CNAB 240

TEST(BancoSafra240, SegmentosEContagens)
{
    // A registration is written as three segments and a write-off as the P segment alone. The
    // batch count adds the batch header and trailer to the segments, 3 + 2 = 5 or 1 + 2 = 3, and
    // the file count adds the file's own two records, giving 7 or 5.
    struct TCaso {
        const char *Nome;
        TDOZuTipoOcorrencia Ocorrencia;
        int Linhas;
        const char *Lote, *Arquivo;
    } const kCasos[] = {
        {"registro", toRemessaRegistrar, 7, "000005", "000007"},
        {"baixa", toRemessaBaixar, 5, "000003", "000005"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoSafra(c240);
        TituloSafra(*b, QStringLiteral("1"), Currency(100)).OcorrenciaOriginal().SetTipo(k.Ocorrencia);
        const QStringList l = Remessa(*b, 240);
        ASSERT_EQ(l.size(), k.Linhas);
        // The loop skips the two headers and the two trailers. The sequence counts segments within
        // the batch and starts at 00001, so line index 2 has to hold 1.
        for (int i = 2; i < l.size() - 2; ++i)
            EXPECT_EQ(Trecho(l[i], 9, 13), QString::number(i - 1).rightJustified(5, u'0'));
        EXPECT_EQ(Trecho(l[2], 14, 17), k.Ocorrencia == toRemessaBaixar ? QStringLiteral("P 02") : QStringLiteral("P 01"));
        // Six digits of records, six of titles and seventeen of cents. The write-off is counted
        // with its full 100.00, like the registration.
        EXPECT_EQ(Trecho(l[l.size() - 2], 18, 46).toStdString(), std::string(k.Lote) + "000001" "00000000000010000")
            << "counted by its characteristic whatever the movement";
        EXPECT_EQ(Trecho(l.last(), 24, 29).toStdString(), k.Arquivo);
    }
}

TEST(BancoSafra240, TotaisPorCaracteristicaEHeaders)
{
    auto b = BoletoSafra(c240);
    TituloSafra(*b, QStringLiteral("1"), Currency(100));
    TituloSafra(*b, QStringLiteral("2"), Currency(5050) / 100);
    const QStringList l = Remessa(*b, 240, 9);
    // The file header has the tax number in fourteen digits after its type 2, while the batch
    // header below has fifteen, hence the extra zero in 2011222333000181. Code shared between the
    // two headers has to keep this difference.
    EXPECT_EQ(Trecho(l[0], 1, 72).toStdString(), ("42200000         211222333000181                    01234 0000000005678 "));
    EXPECT_EQ(Trecho(l[0], 73, 132).toStdString(), ("EMPRESA TESTE LTDA            BANCO SAFRA S/A               "));
    // File kind 1, date 25122025, time 102030, file number 000009, then 087 and 01600. The date
    // and time are fixed values here, so the test depends on the helpers supplying them in place
    // of the clock.
    EXPECT_EQ(Trecho(l[0], 143, 171).toStdString(), ("12512202510203000000908701600"));
    EXPECT_EQ(Trecho(l[1], 14, 73).toStdString(), ("045 2011222333000181                    01234 0000000005678 "));
    EXPECT_EQ(Trecho(l[1], 184, 207).toStdString(), ("000000092512202500000000"));
    const QString lLote = l[l.size() - 2];
    // Two titles of three segments each plus the batch header and trailer make 8 records. Four
    // pairs of count and total follow, one for each characteristic; both titles fall in the first
    // and the other three stay zero.
    EXPECT_EQ(Trecho(lLote, 18, 115).toStdString(), ("000008" "000002" "00000000000015050" "000000" "00000000000000000" "000000" "00000000000000000" "000000" "00000000000000000"));
}

TEST(BancoSafra240, CamposDosSegmentos)
{
    // Segmento is the offset from the first segment of the title: 0 for P, 1 for Q with the
    // guarantor, 2 for R with fine and message. It works as an index because one registered title
    // is written, with its segments in that order.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int Segmento, De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"especie_dm", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("DM")); }, 0, 107, 108, "02"},
        {"especie_codigo", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("17")); }, 0, 107, 108, "17"},
        {"vinculada_45", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetCaracTitulo(tcVinculada); }, 0, 61, 62, "52"},
        {"vinculada_60",
         [](TDOZuBoleto &b, TDOZuTitulo &) {
             // Positions 61 to 62 depend on the batch layout: the linked characteristic gives 52
             // under the default 045, as in the case before, and 11 under layout 60 with the bank
             // both issuing and distributing.
             b.Cedente().SetCaracTitulo(tcVinculada);
             b.Cedente().SetResponEmissao(tbBancoEmite);
             b.Cedente().SetIdentDistribuicao(tbBancoDistribui);
             b.Banco().SetLayoutVersaoLote(60);
         },
         0, 61, 62, "11"},
        {"protesto_uteis",
         [](TDOZuBoleto &, TDOZuTitulo &t) {
             // The protest date is 7 days after the due date but the file says 05, so the days
             // come from DiasDeProtesto and not from the two dates. The leading 2 stands for
             // working days.
             t.SetDataProtesto(t.Vencimento() + 7);
             t.SetDiasDeProtesto(5);
             t.SetTipoDiasProtesto(diUteis);
         },
         0, 221, 223, "205"},
        {"protesto_instrucao_9",
         [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Instruction 9 takes the place of the leading protest code and gives 905; with no
             // protest at all the code is 3 with zero days, 300.
             t.SetInstrucao1(QStringLiteral("9"));
             t.SetDataProtesto(t.Vencimento() + 5);
             t.SetDiasDeProtesto(5);
         },
         0, 221, 223, "905"},
        {"sem_protesto", [](TDOZuBoleto &, TDOZuTitulo &) {}, 0, 221, 223, "300"},
        {"sem_juros", [](TDOZuBoleto &, TDOZuTitulo &) {}, 0, 118, 141, "3" "00000000" "000000000000000"},
        {"agencia_nao_numerica", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetAgencia(QStringLiteral("12A")); }, 0, 18,
         22, "12A00"},
        {"multa", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetPercentualMulta(2); }, 2, 66, 89,
         "2" "11012026" "000000000000200"},
        {"mensagem", [](TDOZuBoleto &, TDOZuTitulo &t) { t.Mensagem().SetText(QStringLiteral("um")); }, 2, 100, 142,
         "um                                       " "  "},
        {"avalista",
         [](TDOZuBoleto &, TDOZuTitulo &t) {
             // The punctuation of the tax number is dropped and its fourteen digits are filled to
             // fifteen, after the type 2 of a company.
             t.Sacado().SacadoAvalista().SetPessoa(pJuridica);
             t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
         },
         1, 154, 169, "2011444777000161"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoSafra(c240);
        TDOZuTitulo &t = TituloSafra(*b, QStringLiteral("1"));
        // Set ahead of Preparar so that the fine case gets its date, 11012026, and any case could
        // still replace it.
        t.SetDataMulta(t.Vencimento() + 1);
        k.Preparar(*b, t);
        const QStringList l = Remessa(*b, 240);
        EXPECT_EQ(Trecho(l[2 + k.Segmento], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

TEST(BancoSafra240, EspecieDesconhecidaEInstrucaoDoTitulo)
{
    auto b = BoletoSafra(c240);
    TDOZuTitulo &t = TituloSafra(*b, QStringLiteral("1"));
    t.SetDataProtesto(t.Vencimento() + 7);
    t.SetDiasDeProtesto(5);
    t.SetTipoDiasProtesto(diUteis);
    // This file is written for its side effects. Working days make the writer derive a protest
    // code, and the check below shows that the code is not stored in the title, where it would
    // pass for the user's own instruction in a later file.
    Remessa(*b, 240);
    EXPECT_EQ(t.Instrucao1(), QString()) << "the writer uses the derived code, the title keeps its own";
    t.SetEspecieDoc(QStringLiteral("XX"));
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("Espécie de documento informada incorretamente!"));
    // The file written first had one title, so 0 shows both that a new file starts its totals over
    // and that the refused title was not added before the error. The static_cast is unchecked and
    // is valid because this component was built for this bank's class.
    EXPECT_EQ(static_cast<const DEZOzAradeDiduv &>(b->Banco().BancoClass()).Remessa().Simples.Quantidade, 0)
        << "a refused title is not counted";
}

TEST(BancoSafra240, ArquivoDeReferencia)
{
    auto b = BoletoSafra(c240);
    // The titles mix interest on the odd indexes with a fine on 0 and 3. Index 3 is a write-off,
    // which leaves only its P segment, and index 4 has a message with accents and two lines, so
    // the reference also covers text conversion and line breaks.
    for (int i = 0; i < 5; ++i) {
        TDOZuTitulo &t = TituloSafra(*b, QString::number(i + 1), Currency(1000 + 37 * i) / 100);
        t.SetValorMoraJuros(i % 2 ? 0.5 : 0);
        t.SetDataMoraJuros(t.Vencimento() + 1);
        t.SetPercentualMulta(i % 3 ? 0 : 2);
        t.SetDataMulta(t.Vencimento() + 1);
        if (i == 3)
            t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
        if (i == 4)
            t.Mensagem().SetText(QStringLiteral("Não receber após o vencimento\r\nSegunda linha"));
    }
    ConferirReferencia(QStringLiteral("422-safra-cnab240.rem"), Bytes(*b, 5));
}

// --- returns

QString Header400()
{
    // The fourteen digits from 27 are the company code, compared with the component's 12345
    // despite the leading zeros. Bank 422 at 77, date at 95 and file number at 392 complete the
    // fields the tests look at.
    return TLinha(400)
        .Por(1, "02RETORNO01COBRANCA")
        .Por(27, "00000000012345")
        .Por(47, "EMPRESA TESTE LTDA")
        .Por(77, "422BANCO SAFRA")
        .Por(95, "261225")
        .Por(392, "042");
}

// Unlike the remittance, the return has the occurrence date at 111 to 116, so the document number
// starts at 117. The run at 147 is due date 100126 and thirteen digits of amount, and the motive
// is three digits at 105.
QString Detalhe400(const char *AOcorrencia, const char *AMotivo)
{
    return TLinha(400)
        .Por(1, "10211222333000181")
        .Por(18, "01234000005678")
        .Por(38, "SEU-D1")
        .Por(63, "000000123")
        .Por(105, AMotivo)
        .Por(108, "1")
        .Por(109, AOcorrencia)
        .Por(111, "261225D1")
        .Por(147, "1001260000000015075")
        .Por(174, "01")
        .Por(254, "0000000015075")
        .Por(296, "271225");
}

TEST(BancoSafraRetorno400, TitulosMotivosEConferencias)
{
    auto b = BoletoSafra();
    // The record of type 4 is not a title and has to be passed over: two details give two titles.
    // The second detail has motive 044 but is a settlement, which is why its list of motives stays
    // empty.
    LerRetorno(*b, {Header400(), Detalhe400("03", "115"), Detalhe400("06", "044"), TLinha(400).Por(1, "4"),
                    TLinha(400).Por(1, "9")});
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000123"));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(t.MotivoRejeicaoComando().Strings(0), QStringLiteral("115"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0),
              QStringLiteral("115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.ValorRecebido(), Currency(15075) / 100);
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 12, 27));
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("01"));
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->MotivoRejeicaoComando().Count(), 0) << "motives of refusals only";

    // With a different code in the component and LeCedenteRetorno still off, the file is taken for
    // another company's and refused.
    b->Cedente().SetCodigoCedente(QStringLiteral("54321"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, {Header400(), Detalhe400("02", "000"), TLinha(400).Por(1, "9")}); }),
              QStringLiteral("Código da Empresa do arquivo inválido"));
    // With this on, the same mismatch is accepted and the component takes the assignor's data from
    // the file. The code is stored as it stands there, fourteen digits with zeros, and no longer
    // as the short form set before.
    b->SetLeCedenteRetorno(true);
    LerRetorno(*b, {Header400(), Detalhe400("02", "000"), TLinha(400).Por(1, "9")});
    EXPECT_EQ(b->Cedente().CodigoCedente(), QStringLiteral("00000000012345"));
}

TEST(BancoSafraRetorno240, SegmentosEMotivos)
{
    auto b = BoletoSafra(c240);
    // After the tax number come nine digits of agreement, 000012345, then agency 01234 with digit
    // 5 and the account in twelve digits. The separate write at 71 puts the account digit over the
    // blank that ends the run before it. Kind 2 at 143 marks a return.
    const QString lHeader = TLinha(240)
                                .Por(1, "42200000")
                                .Por(18, "211222333000181000012345")
                                .Por(53, "012345000000000567 ")
                                .Por(71, "8")
                                .Por(73, "EMPRESA TESTE LTDA")
                                .Por(143, "226122025")
                                .Por(158, "000042");
    // The T segment identifies the title: occurrence at 16, number at 38, portfolio and document
    // from 58, due date with four-digit year at 74, amount at 82 and motives in pairs of
    // characters from 214.
    const auto lT = [](const char *AOcorrencia, const char *AMotivos, const char *AVencimento) {
        return TLinha(240)
            .Por(1, "4220001300001T ")
            .Por(16, AOcorrencia)
            .Por(38, "000000123")
            .Por(58, "1D1")
            .Por(74, AVencimento)
            .Por(82, "000000000015075")
            .Por(106, "SEU-D1")
            .Por(214, AMotivos);
    };
    // The U segment has the money and dates of the title: amount paid at 78, occurrence date
    // 16032024 at 138 and a zero credit date after it. It names no title, so its values go to the
    // T read before it.
    const QString lU = TLinha(240).Por(1, "4220001300002U ").Por(78, "000000000015075").Por(138, "1603202400000000");
    // The order matters: the first U has no T before it and must not create a title or fail, the
    // second completes the first T, and the last T has no U and still counts as a title.
    LerRetorno(*b, {lHeader, TLinha(240).Por(1, "42200011"), lU, lT("03", "29  ", "15032024"), lU,
                    lT("06", "00", "00000000"), TLinha(240).Por(1, "42200015"), TLinha(240).Por(1, "42299999")});
    ASSERT_EQ(b->ListadeBoletos().Count(), 2) << "a U before any T is skipped";
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    // Of the two pairs in the field the blank one adds no entry, so the list has one line.
    EXPECT_EQ(t.MotivoRejeicaoComando().Text(), QStringLiteral("29\r\n"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 16));
    EXPECT_EQ(t.DataCredito(), TDateTime(0));
    EXPECT_EQ(t.ValorPago(), Currency(15075) / 100);
    const TDOZuTitulo &x = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(x.MotivoRejeicaoComando().Strings(0), QStringLiteral("00"));
    EXPECT_EQ(x.DescricaoMotivoRejeicaoComando().Strings(0), QString());
    EXPECT_EQ(x.Vencimento(), TDateTime(0)) << "a zero date leaves the new title's";

    b->SetLeCedenteRetorno(true);
    // A file without segments leaves the list empty, so reading replaces the titles of the file
    // before and does not add to them. The agreement is stored without its leading zeros.
    LerRetorno(*b, {lHeader, TLinha(240).Por(1, "42299999")});
    EXPECT_EQ(b->ListadeBoletos().Count(), 0);
    EXPECT_EQ(b->Cedente().Convenio(), QStringLiteral("12345"));
    // With LeCedenteRetorno off again, a tax number other than the file's must be refused. The
    // text "(nada)" is what Mensagem gives when nothing is thrown, so any message passes.
    b->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    b->SetLeCedenteRetorno(false);
    EXPECT_NE(Mensagem([&] { LerRetorno(*b, {lHeader, TLinha(240).Por(1, "42299999")}); }), QStringLiteral("(nada)"));
}

TEST(BancoSafraRetorno400, IdaEVolta)
{
    auto b = BoletoSafra();
    TituloSafra(*b, QStringLiteral("321"), Currency(4321) / 100);
    const QString lDetalhe = Remessa(*b, 400)[1];
    auto r = BoletoSafra();
    // In each triple the first two numbers are positions in the remittance and the third is where
    // they go in the return. Positions 38 to 71 and 108 stay in place; the document number moves
    // from 111 to 117 to leave room for the occurrence date, and due date with amount moves from
    // 121 to 147.
    LerRetorno(*r, {Header400(),
                    Levar(lDetalhe, Detalhe400("02", "000"), {{38, 71, 38}, {108, 108, 108}, {111, 120, 117}, {121, 139, 147}}),
                    TLinha(400).Por(1, "9")});
    const TDOZuTitulo &e = *b->ListadeBoletos().GetObject(0);
    const TDOZuTitulo &t = *r->ListadeBoletos().GetObject(0);
    ConferirIdaEVolta(e, t);
    EXPECT_EQ(t.SeuNumero().trimmed(), e.SeuNumero());
    EXPECT_EQ(t.NumeroDocumento().trimmed(), e.NumeroDocumento());
}

TEST(BancoSafraRetorno240, IdaEVolta)
{
    auto b = BoletoSafra(c240);
    TituloSafra(*b, QStringLiteral("321"), Currency(4321) / 100);
    const QStringList lRemessa = Remessa(*b, 240);
    // The remittance's header as the return's: its file kind is the return's "2".
    QString lHeader = lRemessa[0];
    // The string is indexed from 0, so 142 is position 143. Left as the remittance's 1, the header
    // would not be that of a return.
    lHeader[142] = u'2';
    // The moves carry number and portfolio in place, the document number from 63 to 59, due date
    // and amount from 78 to 74, and the title's own number from 196 to 106. Occurrence 06 is
    // written directly because the remittance has a movement code there.
    const QString lT = Levar(lRemessa[2], TLinha(240).Por(1, "4220001300001T 06"),
                             {{38, 58, 38}, {63, 77, 59}, {78, 100, 74}, {196, 220, 106}});
    auto r = BoletoSafra(c240);
    LerRetorno(*r, {lHeader, lRemessa[1], lT, TLinha(240).Por(1, "42299999")});
    const TDOZuTitulo &e = *b->ListadeBoletos().GetObject(0);
    const TDOZuTitulo &t = *r->ListadeBoletos().GetObject(0);
    ConferirIdaEVolta(e, t);
    EXPECT_EQ(t.SeuNumero().trimmed(), e.SeuNumero());
    EXPECT_EQ(t.NumeroDocumento().trimmed(), e.NumeroDocumento());
    // Number and date come from the remittance's own header, so this also checks that writer and
    // reader agree on its positions; 3 is the number used when Remessa gets none.
    EXPECT_EQ(r->NumeroArquivo(), 3);
    EXPECT_EQ(r->DataArquivo(), EncodeDate(2025, 12, 25));
}

// --- code tables

TEST(BancoSafra, CodigosEMotivos)
{
    auto b = BoletoSafra();
    TDOZuBanco &f = b->Banco();
    // Codes without an entry of their own do not fail but become toRetornoOutrasOcorrencias, so a
    // return with a new code can still be read.
    for (const int lCodigo : {8, 22, 99})
        EXPECT_EQ(f.CodOcorrenciaToTipo(lCodigo), toRetornoOutrasOcorrencias) << lCodigo;
    EXPECT_EQ(f.CodOcorrenciaToTipo(77), toRetornoRecebimentoInstrucaoAlterarJuros);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado), QStringLiteral("02-ENTRADA CONFIRMADA"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), QStringLiteral("15-LIQUIDAÇÃO EM CARTÓRIO"));
    // A type without a code of its own falls back to 02 and gets that code's description, so the
    // text alone does not tell it from a confirmed entry.
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidadoPorConta), QStringLiteral("02-ENTRADA CONFIRMADA"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    // Code 3 has no entry and falls back to registration, the same type as code 1, so the original
    // code cannot be recovered from the type.
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(16), toRemessaCobrarJurosMora);
    // Descriptions depend on the occurrence: motive 29 has a text for a refusal and an empty one
    // for a settlement. Table texts keep their own separators, as 001- and 029 - show, while
    // unknown motives, 0 included, get the general text with a code of three characters.
    struct TCaso {
        TDOZuTipoOcorrencia Tipo;
        int Motivo;
        const char *Texto;
    } const kCasos[] = {
        {toRetornoRegistroRecusado, 29, "029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
        {toRetornoRegistroRecusado, 1, "001-MOEDA INVÁLIDA"},
        {toRetornoRegistroRecusado, 100, "100 - Outros Motivos"},
        {toRetornoRegistroRecusado, 1234, "123 - Outros Motivos"},
        {toRetornoRegistroRecusado, 0, "000 - Outros Motivos"},
        {toRetornoLiquidado, 29, ""},
    };
    for (const TCaso &k : kCasos)
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(k.Tipo, k.Motivo).toStdString(), k.Texto) << k.Motivo;
}

}  // namespace
