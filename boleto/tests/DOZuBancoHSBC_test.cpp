// HSBC: CSB and CNR numbers and barcodes, the CSB CNAB 400 remittance, both returns and the
// shared CNAB 400 motive table.
#include <gtest/gtest.h>

#include "TBancoComponenteTeste.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/DOZuBancoHSBC.h"

namespace {

using namespace BancoComponenteTeste;

// The same assignor serves the remittances and the returns: agency 1234, account 12345-6 and code
// 1234567 match the fields of Header400, so a return is accepted unless a test changes one of
// them.
std::unique_ptr<TDOZuBoleto> BoletoHSBC(TDOZuLayoutRemessa ALayout = c400)
{
    auto b = Boleto(cobHSBC, ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("0"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetCodigoCedente(QStringLiteral("1234567"));
    c.SetConvenio(QStringLiteral("1234"));
    return b;
}

TEST(BancoHSBC, DataJuliana)
{
    // The result is the day of the year in three digits and the last digit of the year: 31/12/2023
    // is day 365, giving 3653; 31/12/2024 is day 366 of a leap year, giving 3664; 1 February is
    // day 32, giving 0324. A zero date gives 0000.
    struct TCaso {
        TDateTime Data;
        const char *Juliana;
    } const kCasos[] = {
        {EncodeDate(2023, 12, 31), "3653"}, {EncodeDate(2024, 12, 31), "3664"},
        {EncodeDate(2024, 2, 1), "0324"},   {0, "0000"},
    };
    for (const TCaso &k : kCasos)
        EXPECT_EQ(TDOZuBancoHSBC::FormatarDataJuliana(k.Data).toStdString(), k.Juliana);
}

// Worked out apart from the program (weights from the right, r the sum modulo 11, digit 0 for r
// 0 or 1, else 11 - r; barcode digit and line digits by FEBRABAN's rules):
//   CSB, agreement 1234, number 123: base 0123400123, weights 2 to 7: sum 60, r 5, digit 6.
//   CNR, number 0000000012345: D1 over the 13 digits 5; 1234554 + 1234567 + 100126 (10/01/26)
//   = 2569247, whose digit is 0: "0000000012345-540".
TEST(BancoHSBC, NumerosECodigoDeBarrasDosDoisProdutos)
{
    // In both barcodes 1322 is the due date factor: 1000 on 22/02/2025 plus 322 days to
    // 10/01/2026. The CSB free field is 01234001236, agency 1234, account 12345 with its digit as
    // 06, and 001. The CNR one is code 1234567, the 13-digit number, the date as 0106 (day 010 of
    // a year ending in 6) and 2.
    struct TCaso {
        const char *Carteira, *Numero, *Guardado, *Campo, *Barras, *Linha, *Cedente;
    } const kCasos[] = {
        {"CSB", "123", "00123", "01234001236", "39991132200000150750123400123612341234506001",
         "39990.12341 00123.612343 12345.060011 1 13220000015075", "1234-1234567"},
        {"CNR", "12345", "0000000012345", "0000000012345-540", "39994132200000150751234567000000001234501062",
         "39991.23452 67000.000009 12345.010628 4 13220000015075", "1234567"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Carteira);
        // A new boleto for each product, so nothing set by the first title can reach the second.
        auto b = BoletoHSBC();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Carteira), QString::fromLatin1(k.Numero));
        // The number is padded when it is set, to five digits for CSB and thirteen for CNR, and
        // the fields below are built from that stored form.
        EXPECT_EQ(t.NossoNumero().toStdString(), k.Guardado);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
        const QString lBarras = b->Banco().MontarCodigoBarras(t);
        EXPECT_EQ(lBarras.toStdString(), k.Barras);
        EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t).toStdString(), k.Linha);
        EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t).toStdString(), k.Cedente);
    }
}

// The check sum of the largest CNR numbers passes 10^15: 9999999999999, D1 7, plus code and
// date is 1000000001334667, whose digit is 0.
TEST(BancoHSBC, SomaDoCNREmInteirosExatos)
{
    auto b = BoletoHSBC();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("CNR"), QStringLiteral("9999999999999"));
    // D1 and the 4 are appended to the number before the addition: 999999999999974 + 1234567 +
    // 100126 = 1000000001334667. The sum has 16 digits, so it needs a 64-bit integer; a double
    // with rounding in the last places could give another digit.
    EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t), QStringLiteral("740"));
    // With a letter in the assignor code there is no sum to take. The test asks for some message
    // other than "(nada)", whatever its wording.
    b->Cedente().SetCodigoCedente(QStringLiteral("12A"));
    EXPECT_NE(Mensagem([&] { b->Banco().CalcularDigitoVerificador(t); }), QStringLiteral("(nada)"));
}

// Each title's maximum comes from its own portfolio: a CSB title before it does not cut a CNR
// number to five digits.
TEST(BancoHSBC, MaximoDoNossoNumeroPorTitulo)
{
    auto b = BoletoHSBC();
    // The CSB title has to come first: a limit of five kept from it would make the 13-digit number
    // below fail.
    Titulo(*b, QStringLiteral("CSB"), QStringLiteral("1"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("CNR"), QStringLiteral("1234567890123"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("1234567890123"));
    // Six digits are refused rather than cut to the five that CSB allows.
    EXPECT_EQ(Mensagem([&] { Titulo(*b, QStringLiteral("CSB"), QStringLiteral("123456")); }),
              QStringLiteral("Tamanho Máximo do Nosso Número é: 5"));
    // A title created without a portfolio. The maximum length depends on the portfolio, so setting
    // the number first is an error.
    TDOZuTitulo &lSem = *b->CriarTituloNaLista();
    EXPECT_EQ(Mensagem([&] { lSem.SetNossoNumero(QStringLiteral("1")); }),
              QStringLiteral("Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
    TDOZuTitulo &lNumerica = Titulo(*b, QStringLiteral("1"), QStringLiteral("1"));
    // A numeric portfolio is stored in three digits and accepts a number; the refusal comes only
    // when the barcode is built.
    EXPECT_EQ(lNumerica.Carteira(), QStringLiteral("001"));
    EXPECT_EQ(Mensagem([&] { b->Banco().MontarCodigoBarras(lNumerica); }),
              QStringLiteral("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
}

// --- CNAB 400 remittance

TEST(BancoHSBC400, RegistrosSequenciaEPosicoes)
{
    auto b = BoletoHSBC();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("CSB"), QStringLiteral("123"));
    // The two discount dates lie on either side of a limit: 31/12/1999 is written as 000000 in
    // columns 74 to 79, and 01/01/2000, on the second title, as 010100.
    t1.SetDataDesconto(EncodeDate(1999, 12, 31));
    t1.Sacado().SetNomeSacado(QStringLiteral("maria josé"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("CSB"), QStringLiteral("124"), QStringLiteral("D2"));
    t2.SetDataDesconto(EncodeDate(2000, 1, 1));
    // Protest five days after the due date gives 05 in columns 392 to 393 of the second detail;
    // the first title has no protest date and leaves them blank.
    t2.SetDataProtesto(t2.Vencimento() + 5);
    t2.Sacado().SetCEP(QStringLiteral("01310100"));
    b->Cedente().SetResponEmissao(tbBancoEmite);

    const QStringList l = Remessa(*b, 400, 77);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Trecho(l[0], 1, 46), QStringLiteral("01REMESSA01COBRANCA       012345512340123456  "));
    EXPECT_EQ(Trecho(l[0], 77, 117), QStringLiteral("399HSBC           25122501600BPI  LANCV08"));
    EXPECT_EQ(Trecho(l[0], 395, 400), QStringLiteral("000001")) << "whatever the remittance number";
    EXPECT_EQ(Trecho(l[1], 1, 37), QStringLiteral("10211222333000181012345512340123456  "));
    EXPECT_EQ(Trecho(l[1], 63, 79), QStringLiteral("01234001236000000"));
    EXPECT_EQ(Trecho(l[2], 74, 79), QStringLiteral("010100"));
    // From column 108: portfolio 1, occurrence 01, document D1 in ten columns, due date 10/01/26,
    // amount 150.75, bank 399, five zeros, kind DM, N, issue date 20/12/25 and two empty
    // instructions of two digits.
    EXPECT_EQ(Trecho(l[1], 108, 160), QStringLiteral("101D1        100126000000001507539900000DMN2012250000"));
    EXPECT_EQ(Trecho(l[1], 235, 246), QStringLiteral("MARIA JOSé  ")) << "a to z only: accents are the component's";
    EXPECT_EQ(Trecho(l[1], 327, 334), QStringLiteral("01310-10"));
    EXPECT_EQ(Trecho(l[2], 327, 334), QStringLiteral("01310100"));
    EXPECT_EQ(Trecho(l[1], 391, 400), QStringLiteral("S  9000002"));
    EXPECT_EQ(Trecho(l[2], 391, 400), QStringLiteral("S059000003"));
    // The trailer continues the count of the lines: after a header and two details it is number 4.
    EXPECT_EQ(Trecho(l[3], 1, 1) + Trecho(l[3], 395, 400), QStringLiteral("9000004"));
}

TEST(BancoHSBC400, BlocoDeMultaOuAbatimento)
{
    // Columns 206 to 218 are one block of 13 characters with several meanings. A rebate occurrence
    // puts the rebate there, even with a penalty set. Otherwise the first instruction decides: 22
    // gives 0000000200 and 005 days, 24 the same with 000, 16 the date 150126 with 0200 and three
    // blanks, 73 six blanks with 0200 and 005. Without a penalty the block is all zeros.
    struct TCaso {
        const char *Nome;
        TDOZuTipoOcorrencia Ocorrencia;
        const char *Instrucao1;
        double Multa;
        const char *Bloco;
    } const kCasos[] = {
        {"abatimento", toRemessaConcederAbatimento, "22", 2, "0000000001234"},
        {"multa_22", toRemessaRegistrar, "22", 2, "0000000200005"},
        {"multa_24", toRemessaRegistrar, "24", 2, "0000000200000"},
        {"data_16", toRemessaRegistrar, "16", 2, "1501260200   "},
        {"dias_73", toRemessaRegistrar, "73", 2, "      0200005"},
        {"sem_multa", toRemessaRegistrar, "16", 0, "0000000000000"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoHSBC();
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("CSB"), QStringLiteral("1"));
        t.SetValorDocumento(Currency(100));
        t.OcorrenciaOriginal().SetTipo(k.Ocorrencia);
        // The rebate is set in all the cases, but its 12.34 may appear only where the occurrence
        // grants one.
        t.SetValorAbatimento(Currency(1234) / 100);
        t.SetInstrucao1(QString::fromLatin1(k.Instrucao1));
        t.SetPercentualMulta(k.Multa);
        // Five days after 10/01/26: this is the source of both the date 150126 and the 005 days in
        // the expected blocks.
        t.SetDataMoraJuros(t.Vencimento() + 5);
        const QStringList l = Remessa(*b, 400);
        EXPECT_EQ(Trecho(l[1], 206, 218).toStdString(), k.Bloco);
        // Whatever the block holds, the instruction itself stays in columns 157 to 158, so the
        // bank can tell which form was used.
        EXPECT_EQ(Trecho(l[1], 157, 158).toStdString(), k.Instrucao1);
    }
}

TEST(BancoHSBC400, TituloCNRRecusadoPeloNome)
{
    auto b = BoletoHSBC();
    // A valid title goes first, so the message has to find the faulty one by its place in the
    // list, 2, and its document, D2.
    Titulo(*b, QStringLiteral("CSB"), QStringLiteral("1"));
    Titulo(*b, QStringLiteral("CNR"), QStringLiteral("12345"), QStringLiteral("D2"));
    const QString lMensagem = Mensagem([&] { Bytes(*b); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Título 2 (documento D2"))) << lMensagem.toStdString();
    // A CNR number has 13 digits before its check digits, and columns 63 to 73 hold 11, so the
    // file is refused instead of carrying a cut number.
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("posições 63 a 73"))) << lMensagem.toStdString();
}

TEST(BancoHSBC400, ArquivoDeReferencia)
{
    auto b = BoletoHSBC();
    // The six titles mix the options: 1, 3 and 5 have interest, 0 and 3 a penalty with instruction
    // 22, 2 has neither, and 4 is a write-off of kind NP. Index 3 is the one with interest and
    // penalty together.
    for (int i = 0; i < 6; ++i) {
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("CSB"), QString::number(i + 1), QStringLiteral("DOC%1").arg(i));
        t.SetValorMoraJuros(i % 2 ? 0.5 : 0);
        t.SetPercentualMulta(i % 3 ? 0 : 2);
        t.SetInstrucao1(i % 3 ? QString() : QStringLiteral("22"));
        t.SetDataMoraJuros(t.Vencimento() + 1);
        if (i == 4) {
            t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
            t.SetEspecieDoc(QStringLiteral("NP"));
        }
    }
    // The output is compared with a stored file, so a change to the titles above or to the layout
    // calls for a new reference.
    ConferirReferencia(QStringLiteral("399-hsbc-cnab400.rem"), Bytes(*b));
}

// --- returns

QString Header400(const char *AServico)
{
    return TLinha(400)
        .Por(1, "02RETORNO01")
        .Por(12, QString::fromLatin1(AServico).leftJustified(15))
        .Por(28, "1234")
        .Por(38, "1234506")
        .Por(47, "EMPRESA TESTE LTDA")
        .Por(77, "399HSBC")
        .Por(95, "261225")
        .Por(109, "00001234567")
        .Por(120, "271225")
        .Por(389, "00042");
}

// One line holds the fields of both products: the CNR number in column 63 and credit date in
// column 83, the CSB number in column 127. What the reader returns thus shows which set of columns
// it chose from the header.
QString Detalhe400(const char *AOcorrencia, const char *AMotivos, const char *ANossoNumeroCsb = "01234001236")
{
    return TLinha(400)
        .Por(1, "114")
        .Por(4, "11222333000181")
        .Por(38, "SEU-D1")
        .Por(63, "0000000012345")
        .Por(83, "281225")
        .Por(108, "1")
        .Por(109, AOcorrencia)
        .Por(111, "261225")
        .Por(117, "D1        ")
        .Por(127, ANossoNumeroCsb)
        .Por(147, "100126")
        .Por(153, "0000000015075")
        .Por(254, "0000000015075")
        .Por(319, AMotivos);
}

TEST(BancoHSBCRetorno400, ArquivoCSBComMotivosPorOcorrencia)
{
    auto b = BoletoHSBC();
    // Occurrence 19 takes its motive from column 295, index 294 here, and not from the pairs in
    // column 319, which are blank in that line.
    const QStringList lLinhas = {Header400("COBRANCA"), Detalhe400("02", "0000000000"), Detalhe400("03", "0000000000"),
                                 Detalhe400("19", "          ").replace(294, 1, u'A'), Detalhe400("27", "7700140000"),
                                 TLinha(400).Por(1, "9")};
    LerRetorno(*b, lLinhas);
    ASSERT_EQ(b->ListadeBoletos().Count(), 4);
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 27));
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-D1"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("001"));
    // The CSB number in the file has 11 digits, and is padded to 13 because the portfolio read is
    // the numeric 001.
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0001234001236")) << "the maximum of a numeric portfolio is 13";
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.DataCredito(), TDateTime(0)) << "a CSB file has no credit date in its details";
    // A first motive of 00 is kept, and its text depends on the occurrence: accepted for 02, "Sem
    // Motivo" for 03. Later pairs of 00 are skipped, so 7700140000 gives 77 and 14. The text for
    // 77 is labelled 70 in the shared table.
    struct TMotivos {
        const char *Motivos, *Descricoes;
    } const kEsperados[] = {
        {"00", "00-Ocorrencia aceita"},
        {"00", "Sem Motivo"},
        {"A", "A - Aceito"},
        {"77|14", "70-Transferencia para desconto nao permitido para a carteira|14 - Outros Motivos"},
    };
    for (int i = 0; i < 4; ++i) {
        const TDOZuTitulo &x = *b->ListadeBoletos().GetObject(i);
        EXPECT_EQ(x.MotivoRejeicaoComando().Text().trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("|")).toStdString(),
                  kEsperados[i].Motivos);
        EXPECT_EQ(x.DescricaoMotivoRejeicaoComando().Text().trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("|")).toStdString(),
                  kEsperados[i].Descricoes);
    }
    EXPECT_EQ(b->Cedente().Agencia(), QStringLiteral("1234"));
    EXPECT_EQ(b->Cedente().Conta(), QStringLiteral("12345"));
    // The file has the digit in two places, so the configured 6 is replaced by 06.
    EXPECT_EQ(b->Cedente().ContaDigito(), QStringLiteral("06"));
}

TEST(BancoHSBCRetorno400, ArquivoCNRLeOutrasPosicoes)
{
    auto b = BoletoHSBC();
    // The assignor and the first 17 columns of the detail get the same new document, written with
    // punctuation here and as plain digits in the file.
    b->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    QString lDetalhe = Detalhe400("06", "0000000000");
    lDetalhe.replace(0, 17, QStringLiteral("11411444777000161"));
    lDetalhe.replace(116, 6, QStringLiteral("CNR001"));
    LerRetorno(*b, {Header400("COBRANCA CNR"), lDetalhe, TLinha(400).Por(1, "9")});
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000012345"));
    // In a CNR file this comes from column 117, not from column 38, where the same line still has
    // SEU-D1.
    EXPECT_EQ(t.SeuNumero(), QStringLiteral("CNR001"));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 12, 28));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(b->Cedente().CNPJCPF(), QStringLiteral("11.444.777/0001-61")) << "a CNR file leaves the document";
    // The header does have 271225 in column 120, but in a CNR file it is not taken as the credit
    // date; that comes from the detail.
    EXPECT_EQ(b->DataCreditoLanc(), TDateTime(0));
}

TEST(BancoHSBCRetorno400, ArquivoDeOutroCedenteOuDeOutroTamanho)
{
    // Each case changes one field of the assignor and leaves the others in agreement with the
    // file, so one check alone can fail. In the messages "Informado" is the configured value and
    // "Esperado" the one in the file.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &)> Mudar;
        const char *Mensagem;
    } const kCasos[] = {
        {"documento", [](TDOZuBoleto &b) { b.Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61")); },
         "CNPJ\\CPF do arquivo inválido"},
        {"cedente", [](TDOZuBoleto &b) { b.Cedente().SetCodigoCedente(QStringLiteral("7654321")); },
         "Cedente do arquivo inválido\r\rInformado = 7654321\rEsperado = 00001234567"},
        {"agencia", [](TDOZuBoleto &b) { b.Cedente().SetAgencia(QStringLiteral("4321")); },
         "Agencia do arquivo inválido\r\rInformado = 4321\rEsperado = 1234"},
        {"conta", [](TDOZuBoleto &b) { b.Cedente().SetConta(QStringLiteral("999")); },
         "Conta do arquivo inválido\r\rInformado = 999\rEsperado = 12345"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoHSBC();
        k.Mudar(*b);
        EXPECT_EQ(Mensagem([&] { LerRetorno(*b, {Header400("COBRANCA"), Detalhe400("02", "00"), TLinha(400).Por(1, "9")}); })
                      .toStdString(),
                  k.Mensagem);
    }
    auto b = BoletoHSBC();
    QString lCurta = Detalhe400("02", "00");
    lCurta.chop(1);
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, {Header400("COBRANCA"), lCurta, TLinha(400).Por(1, "9")}); }),
              QStringLiteral("Linha 2 do arquivo de retorno com 399 caracteres: o layout CNAB 400 exige 400."));
    b->SetNomeArqRetorno(QStringLiteral("x.ret"));
    QString lOutro = Header400("COBRANCA");
    // Index 76 is column 77, the bank code. The file name set above opens the message, which is
    // why it has to be set before the call.
    lOutro.replace(76, 3, QStringLiteral("398"));
    TStringList l;
    l.SetText(QStringList{lOutro, Detalhe400("02", "00"), TLinha(400).Por(1, "9")}.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(l); }),
              QStringLiteral("x.retnão é um arquivo de retorno do HSBC"));
}

// An assignor read from the file takes the file's kind before its document: a company's CNPJ is
// not validated as the CPF of the person configured before.
TEST(BancoHSBCRetorno400, CedenteLidoDoArquivoComOTipoDoArquivo)
{
    auto b = BoletoHSBC();
    b->Cedente().SetTipoInscricao(pFisica);
    b->Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    b->SetLeCedenteRetorno(true);
    LerRetorno(*b, {Header400("COBRANCA"), Detalhe400("02", "00"), TLinha(400).Por(1, "9")});
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    // The file has 14 plain digits; the assignor keeps them with the CNPJ punctuation.
    EXPECT_EQ(b->Cedente().CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
}

// A return filled from the remittance's own fields reads back what was sent.
TEST(BancoHSBCRetorno400, IdaEVolta)
{
    auto b = BoletoHSBC();
    Titulo(*b, QStringLiteral("CSB"), QStringLiteral("123"));
    const QStringList lRemessa = Remessa(*b, 400);
    // The own number starts as zeros, so a right result can come only from the columns copied
    // below.
    QString lDetalhe = Detalhe400("02", "00", "00000000000");
    // Trecho counts columns from 1 and includes both ends, while replace takes an index from 0 and
    // a length: columns 38 to 62 are index 37 and 25 characters.
    lDetalhe.replace(37, 25, Trecho(lRemessa[1], 38, 62));
    lDetalhe.replace(126, 11, Trecho(lRemessa[1], 63, 73));
    // Due date and amount are neighbours in both layouts, at 121 and 127 in the remittance and at
    // 147 and 153 in the return, so one replacement of 6 + 13 = 19 characters covers both.
    lDetalhe.replace(146, 19, Trecho(lRemessa[1], 121, 126) + Trecho(lRemessa[1], 127, 139));
    lDetalhe.replace(116, 10, Trecho(lRemessa[1], 111, 120));
    // A second boleto reads the file, so its title owes nothing to the one that was sent.
    auto r = BoletoHSBC();
    LerRetorno(*r, {Header400("COBRANCA"), lDetalhe, TLinha(400).Por(1, "9")});
    const TDOZuTitulo &t = *r->ListadeBoletos().GetObject(0);
    const TDOZuTitulo &e = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.SeuNumero().trimmed(), e.SeuNumero());
    EXPECT_EQ(t.NumeroDocumento().trimmed(), e.NumeroDocumento());
    // The return pads the number to 13 digits; its last 11 are the CSB number with agreement and
    // check digit, as printed.
    EXPECT_EQ(t.NossoNumero().right(11), b->Banco().MontarCampoNossoNumero(e));
    EXPECT_EQ(t.Vencimento(), e.Vencimento());
    EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
}

TEST(BancoHSBCRetorno240, SegmentosTEU)
{
    auto b = BoletoHSBC(c240);
    b->Cedente().SetCodigoCedente(QStringLiteral("123456"));
    const QString lHeader = TLinha(240)
                                .Por(1, "39900000")
                                .Por(53, "01234")
                                .Por(59, "0000000123456")
                                .Por(73, "EMPRESA TESTE LTDA")
                                .Por(143, "226122025")
                                .Por(158, "000042");
    const QString lLote = TLinha(240).Por(1, "39900011").Por(18, "2011222333000181").Por(200, "27122025");
    // Builds a segment T with the two fields that vary, the paying bank in column 97 and the
    // occurrence in column 16. The motives in column 214 are 14, a blank pair and 03.
    const auto lT = [](const char *ABanco, const char *AOcorrencia) {
        return TLinha(240)
            .Por(1, "3990001300001T ")
            .Por(16, AOcorrencia)
            .Por(38, "0000000012345")
            .Por(58, "2DOC1")
            .Por(74, "15032024000000000015075")
            .Por(97, ABanco)
            .Por(100, "01234")
            .Por(214, "14  03");
    };
    const QString lU = TLinha(240)
                           .Por(1, "3990001300002U ")
                           .Por(18, "000000000000150")
                           .Por(78, "000000000015075000000000015075")
                           .Por(138, "1603202417032024");
    // The first T is followed by its U, which adds amounts and dates to the same title. The second
    // T has no U and still makes a title of its own, hence two titles from three segments.
    LerRetorno(*b, {lHeader, lLote, lT("000", "02"), lU, lT("X1", "32"), TLinha(240).Por(1, "39900015"),
                    TLinha(240).Por(1, "39999999")});
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 27));
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(t.SeuNumero(), QStringLiteral("DOC1"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000012345"));
    // A paying bank of 000 is read as HSBC's own 399, while X1, which is not a number, gives -1 on
    // the second title.
    EXPECT_EQ(t.Liquidacao().Banco(), 399);
    EXPECT_EQ(t.Liquidacao().Agencia(), QStringLiteral("01234"));
    // The occurrence and credit dates come from segment U, columns 138 and 146, with four-digit
    // years.
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 16));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2024, 3, 17));
    EXPECT_EQ(t.ValorRecebido(), Currency(15075) / 100);
    EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 2) << "blank motive fields are skipped";
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("14 - Outros Motivos"));
    const TDOZuTitulo &x = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(x.Liquidacao().Banco(), -1);
    EXPECT_EQ(x.OcorrenciaOriginal().Tipo(), toRetornoComandoRecusado);
}

// --- code tables

TEST(BancoHSBC, CodigosDeOcorrencia)
{
    auto b = BoletoHSBC();
    TDOZuBanco &f = b->Banco();
    struct TCaso {
        int Codigo;
        TDOZuTipoOcorrencia Tipo;
        const char *Descricao;
    } const kCasos[] = {
        {33, toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
        {22, toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
        {16, toRetornoLiquidado, "06-Liquidação normal"},
        {99, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
        {38, toRetornoLiquidadoSemRegistro, "38-Liquidação de título não registrado - em dinheiro"},
        {40, toRetornoOutrasOcorrencias, "02-Entrada Confirmada"},
    };
    for (const TCaso &k : kCasos) {
        EXPECT_EQ(f.CodOcorrenciaToTipo(k.Codigo), k.Tipo) << k.Codigo;
        EXPECT_EQ(f.TipoOcorrenciaToDescricao(k.Tipo).toStdString(), k.Descricao) << k.Codigo;
    }
    // Going from kind to code and back does not return to the start: this kind gives 16, while 16
    // read from a file gives toRetornoLiquidado.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoTituloPagoEmCheque), QStringLiteral("16"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoTituloPagoEmCheque), QStringLiteral("16-Titulo Pago em Cheque - Vinculado"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    // An occurrence without a remittance kind of its own, such as 7, is taken as a registration.
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(7), toRemessaRegistrar);
}

TEST(MotivosCnab400, TabelaCompartilhada)
{
    // The kind selects the list and the code the entry: 15 is "Pago com cheque" for one kind and
    // "Titulo excluido" for another. A code not listed gets "Outros Motivos" after its first two
    // digits, so 3 shows 03, and 123 shows 12. Three-digit codes can be listed too: 110 has a
    // text, 108 does not.
    struct TCaso {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    } const kCasos[] = {
        {toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {toRetornoBaixaRejeitada, 70, "70 - Outros Motivos"},
        {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
        {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
        {toRetornoRegistroConfirmado, 3, "03 - Outros Motivos"},
        {toRetornoRegistroConfirmado, 123, "12 - Outros Motivos"},
        {toRetornoTituloEmSer, 5, "05 - Outros Motivos"},
        {toRetornoDebitoTarifas, 108, "10 - Outros Motivos"},
        {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
        {toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
        {toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
        {toRetornoBaixadoInstAgencia, 15, "15-Titulo excluido"},
    };
    for (const TCaso &k : kCasos)
        EXPECT_EQ(ComumCnab400::MotivoRejeicao(k.Tipo, k.Codigo).toStdString(), k.Texto) << k.Codigo;
    auto b = BoletoHSBC();
    // The bank has to give the same text as the shared table, so an HSBC motive changed in only
    // one of the two places fails here.
    EXPECT_EQ(b->Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, 77),
              ComumCnab400::MotivoRejeicao(toRetornoBaixaRejeitada, 77));
}

}  // namespace
