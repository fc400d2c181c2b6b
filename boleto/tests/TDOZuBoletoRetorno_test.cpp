// Return files: the component's recognition of layout and bank, and the base readers that
// fill the title list.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CnabArquivoTeste.h"
#include "TBancoCnabTeste.h"

namespace {

using namespace CnabArquivoTeste;

// Runs the action and returns the text of the EDOZuBoleto it raises. When nothing is raised, a
// fixed text comes back, so a comparison with an expected message fails readably. Exceptions of
// other types pass through and fail the test.
QString MensagemDe(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const EDOZuBoleto &E) {
        return E.Message();
    }
    return QStringLiteral("(nada levantado)");
}

void LerDeBytes(TDOZuBoleto &ABoleto, const QByteArray &ABytes)
{
    QByteArray lBytes = ABytes;
    // QBuffer works on the array it is given a pointer to, so the local copy is declared first and
    // outlives the buffer.
    QBuffer lBuffer(&lBytes);
    lBuffer.open(QIODevice::ReadOnly);
    lBuffer.seek(lBytes.size());  // the reader rewinds
    ABoleto.LerRetorno(&lBuffer);
}

// The test bank's assignor, with an agency whose last digit is the account's first: the
// base CNAB 400 positions (26 and 30) overlap with this bank's sizes (5 and 8).
std::unique_ptr<TDOZuBoleto> BoletoDeRetorno()
{
    auto b = BoletoComBancoCnabTeste();
    // The detail line has 0123 at 26 and 00567890 at 30. Five characters from 26 read as 01230,
    // the last one being the account's first, and that is accepted for agency 1230.
    b->Cedente().SetAgencia(QStringLiteral("1230"));
    return b;
}

// Builds the first line of a 400-character return file, with positions counted from 1. Dates are
// day, month and two-digit year: 201225 at 95 becomes the file date 2025-12-20, and 221225 at 380
// the credit date 2025-12-22. The bank number at 77 is a parameter so that a test can pose as
// another bank.
TLinha Header400(const char *ABanco = "999")
{
    TLinha h(400);
    h.Por(1, "02RETORNO01COBRANCA").Por(27, "00000000000000123456").Por(47, "EMPRESA TESTE LTDA");
    h.Por(77, ABanco).Por(80, "BANCO TESTE").Por(95, "201225").Por(109, "00077").Por(380, "221225");
    h.Por(395, "000001");
    return h;
}

// Builds one detail line that agrees with the test assignor. Amounts are 13 digits with two
// implied decimals, so 0000000123456 at 153 is 1234.56. The document is written twice: at 43,
// inside the 25 characters from 38 that become SeuNumero, and at 117, where NumeroDocumento takes
// 10 characters. Position 38 serves two readings, as the account's check digit and as the first
// character of SeuNumero.
TLinha Detalhe400(const char *ADocumento, const char *AOcorrencia, int ASequencia)
{
    TLinha d(400);
    d.Por(1, "102112223330001810000").Por(22, "009").Por(26, "0123").Por(30, "00567890").Por(38, "1SEU-");
    d.Por(43, ADocumento).Por(71, "00000123").Por(109, AOcorrencia).Por(111, "191225").Por(117, ADocumento);
    d.Por(147, "100126").Por(153, "0000000123456").Por(166, "3411234").Por(176, "0000000000250");
    d.Por(189, "0000000000100").Por(215, "0000000000012").Por(228, "0000000000300").Por(241, "0000000000400");
    d.Por(254, "0000000123506").Por(267, "0000000000150").Por(280, "0000000000001").Por(296, "221225");
    d.Por(319, "0000000000").Por(395, QString::number(ASequencia).rightJustified(6, u'0'));
    return d;
}

TLinha Trailer400(int ASequencia)
{
    // The sequence number takes six digits with leading zeros, so 5 is written as 000005 in
    // positions 395 to 400.
    return TLinha(400).Por(1, "9").Por(395, QString::number(ASequencia).rightJustified(6, u'0'));
}

TEST(Retorno400, TitulosDosDetalhesETransacao4ComOTituloAnterior)
{
    auto b = BoletoDeRetorno();
    // With this off, the file's assignor data is checked against the component instead of being
    // copied into it.
    b->SetLeCedenteRetorno(false);
    // A line of type 4 creates no title. The reader hands it to the bank together with the title
    // read just before, so it has to follow the detail it belongs to; here that is DOC1.
    const TLinha lTipo4 = TLinha(400).Por(1, "4EXTRA-DOC1");
    LerDeBytes(*b, Arquivo({Header400(), Detalhe400("DOC1", "06", 2), lTipo4, Detalhe400("DOC2", "02", 4),
                            Trailer400(5)}));

    EXPECT_EQ(b->LayoutRemessa(), c400);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 20));
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 22));
    EXPECT_EQ(b->NumeroArquivo(), 77);
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    // The bank noted one type 4 line, paired with DOC1 although DOC2 comes later in the file. The
    // count of two titles above shows that the line added none.
    EXPECT_EQ(BancoCnabTesteDe(*b).Transacoes4, QStringList{QStringLiteral("DOC1:EXTRA-DOC")});

    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    // Text fields keep their padding: "1SEU-DOC1" comes back filled with blanks to 25 characters,
    // and the document to 10.
    EXPECT_EQ(t.SeuNumero(), QStringLiteral("1SEU-DOC1").leftJustified(25));
    EXPECT_EQ(t.NumeroDocumento(), QStringLiteral("DOC1").leftJustified(10));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 19));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.ValorDocumento(), Currency(123456) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(123506) / 100);
    EXPECT_EQ(t.ValorPago(), t.ValorRecebido());
    EXPECT_EQ(t.ValorIOF(), Currency(12) / 100);
    EXPECT_EQ(t.ValorAbatimento(), Currency(3));
    EXPECT_EQ(t.ValorDesconto(), Currency(4));
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.5);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(1) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(25) / 10);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(1));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000123"));
    // The seven characters 3411234 at 166 split into bank 341 and agency 1234.
    EXPECT_EQ(t.Liquidacao().Banco(), 341);
    EXPECT_EQ(t.Liquidacao().Agencia(), QStringLiteral("1234"));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 12, 22));
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
}

struct CasoMotivos400 {
    const char *Nome;
    const char *Ocorrencia;
    const char *Aceite;   // position 295
    // Read as five pairs of two characters, so "01  00A302" is 01, blank, 00, A3 and 02.
    const char *Motivos;  // positions 319 to 328
    QStringList Esperados;
    QStringList Textos;   // "%T" stands for the occurrence type's ordinal
};
class Motivos400 : public testing::TestWithParam<CasoMotivos400> {};

// Overwrites the acceptance flag and the motives of a normal detail, reads the file and compares
// motive codes and texts, which must stay in step.
TEST_P(Motivos400, MotivosETextos)
{
    const CasoMotivos400 &c = GetParam();
    auto b = BoletoDeRetorno();
    TLinha d = Detalhe400("DOC1", c.Ocorrencia, 2);
    d.Por(295, c.Aceite).Por(319, c.Motivos);
    LerDeBytes(*b, Arquivo({Header400(), d, Trailer400(3)}));
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    QStringList lTextos = c.Textos;
    // The ordinal comes from the title that was read, so the table of cases does not depend on the
    // order of the enumeration.
    lTextos.replaceInStrings(QStringLiteral("%T"), QString::number(int(t.OcorrenciaOriginal().Tipo())));
    EXPECT_EQ(t.MotivoRejeicaoComando().ToStringList(), c.Esperados);
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().ToStringList(), lTextos);
}

// Occurrence 19 takes its motive from position 295 and ignores the pairs: "A" is accepted, while a
// blank stays as the motive with the text "D - Desprezado". Occurrence 02 asks the bank for a text
// even for a first pair 00. In the other cases a first pair 00 or blank becomes "00" with "Sem
// Motivo", and later blank or 00 pairs are skipped: "01  00A302" leaves 01, A3 and 02. Numeric
// motives lose their leading zero in the text, so 01 gives "motivo 1".
INSTANTIATE_TEST_SUITE_P(
    Tabela, Motivos400,
    testing::Values(
        CasoMotivos400{"Aceito", "19", "A", "0000000000", {"A"}, {"A - Aceito"}},
        CasoMotivos400{"Desprezado", "19", " ", "0102030405", {" "}, {"D - Desprezado"}},
        CasoMotivos400{"SemMotivo", "03", " ", "0000000000", {"00"}, {"Sem Motivo"}},
        CasoMotivos400{"EmBrancoSemMotivo", "03", " ", "          ", {"00"}, {"Sem Motivo"}},
        CasoMotivos400{"PrimeiroSempre", "02", " ", "0000000000", {"00"}, {"motivo 0 de %T"}},
        CasoMotivos400{"NumericosELetras", "03", " ", "01  00A302", {"01", "A3", "02"},
                       {"motivo 1 de %T", "motivo A3 de %T", "motivo 2 de %T"}},
        CasoMotivos400{"SemMotivoEDepoisUm", "03", " ", "00  17    ", {"00", "17"}, {"Sem Motivo", "motivo 17 de %T"}}),
    [](const testing::TestParamInfo<CasoMotivos400> &AInfo) { return std::string(AInfo.param.Nome); });

TEST(Retorno400, ArquivoQueNaoEDoCedente)
{
    struct Caso {
        const char *Nome;
        // Receives the header and the detail, and spoils one of them before the file is put
        // together.
        std::function<void(TLinha &, TLinha &)> Mudar;
        QString Mensagem;
    };
    // Each case breaks one check and leaves the rest valid, so the message tells which check
    // stopped the reading. For the agency, 0999 at 26 joins the 0 at 30 and is reported as 09990.
    const Caso kCasos[] = {
        {"banco", [](TLinha &h, TLinha &) { h.Por(77, "341"); },
         QStringLiteral("ret.txtnão é um arquivo de retorno do Banco Teste")},
        {"empresa", [](TLinha &h, TLinha &) { h.Por(27, "00000000000000654321"); },
         QStringLiteral("Código da Empresa do arquivo inválido")},
        {"agencia", [](TLinha &, TLinha &d) { d.Por(26, "0999"); },
         QStringLiteral("Agencia: 09990 \\ Conta: 00567890 do arquivo não correspondem aos dados do Cedente!")},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        auto b = BoletoDeRetorno();
        b->SetNomeArqRetorno(QStringLiteral("ret.txt"));
        // This earlier title is the witness: it must still be in the list after the refusal.
        NovoTituloTeste(*b, QStringLiteral("ANTES"), QStringLiteral("1"));
        TLinha h = Header400();
        TLinha d = Detalhe400("DOC1", "06", 2);
        c.Mudar(h, d);
        TStringList lLinhas;
        lLinhas.Add(h);
        lLinhas.Add(d);
        lLinhas.Add(Trailer400(3));
        // Calls the bank's reader directly. Going through the component's LerRetorno would empty
        // the list beforehand and hide whether the bank's checks come first.
        EXPECT_EQ(MensagemDe([&] { b->Banco().LerRetorno400(lLinhas); }), c.Mensagem);
        EXPECT_EQ(b->ListadeBoletos().Count(), 1) << "checks come before the list is emptied";
    }
}

TEST(Retorno400, CedenteLidoDoArquivo)
{
    auto b = BoletoDeRetorno();
    b->SetLeCedenteRetorno(true);
    TLinha h = Header400();
    // The name is padded to 30 characters to cover the one already on the line. Without the
    // padding the tail of "EMPRESA TESTE LTDA" would remain and the name would read "OUTRA EMPRESA
    // LTDA".
    h.Por(27, "00000000000000777777").Por(47, QStringLiteral("OUTRA EMPRESA").leftJustified(30));
    TLinha d = Detalhe400("DOC1", "06", 2);
    d.Por(4, "11222333000199");  // a CNPJ with a wrong check digit is ignored
    // The agency is again read over five characters: 0456 plus the 6 that opens the account gives
    // 04566. The account still keeps that 6, and the 9 at position 38 becomes its digit.
    d.Por(26, "0456").Por(30, "61234567").Por(38, "9");
    LerDeBytes(*b, Arquivo({h, d, Trailer400(3)}));
    const TDOZuCedente &c = b->Cedente();
    EXPECT_EQ(c.CodigoCedente(), QStringLiteral("00000000000000777777"));
    EXPECT_EQ(c.Nome(), QStringLiteral("OUTRA EMPRESA"));
    EXPECT_EQ(c.Agencia(), QStringLiteral("04566")) << "its last digit is the account's first";
    EXPECT_EQ(c.AgenciaDigito(), QStringLiteral("0"));
    EXPECT_EQ(c.Conta(), QStringLiteral("61234567"));
    EXPECT_EQ(c.ContaDigito(), QStringLiteral("9"));
    // The number at position 4 fails its check digits, so the assignor keeps the CNPJ it had
    // before the reading.
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(b->ListadeBoletos().Count(), 1);
}

// A bank that reads a shorter nosso número than its maximum.
class TBancoNossoNumeroCurto : public TBancoCnabTeste {
public:
    explicit TBancoNossoNumeroCurto(TDOZuBanco *AOwner) : TBancoCnabTeste(AOwner) {}
    // Five is less than the bank's maximum of 8, which makes the reading width and the stored
    // width differ.
    int DefineTamanhoNossoNumeroRetorno() override { return 5; }
};
class TFacadeNossoNumeroCurto : public TDOZuBanco {
public:
    explicit TFacadeNossoNumeroCurto(TDOZuBoleto *AOwner) : TDOZuBanco(AOwner) {}

protected:
    // Ignores the type asked for, so whatever type a test sets, the facade serves the bank with
    // the short number.
    std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca) override
    {
        return std::make_unique<TBancoNossoNumeroCurto>(this);
    }
};

TEST(Retorno400, NossoNumeroCompletoNaoMudaOTamanhoDoBanco)
{
    for (const bool lCompleto : {false, true}) {
        SCOPED_TRACE(lCompleto);
        auto b = BoletoDeRetorno();
        // The facade is replaced before the type is set, because the type belongs to the facade
        // and would be lost with the old one.
        b->SetBanco(std::make_unique<TFacadeNossoNumeroCurto>(b.get()));
        b->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
        b->SetLerNossoNumeroCompleto(lCompleto);
        TLinha d = Detalhe400("DOC1", "06", 2);
        d.Por(71, "12345678");
        LerDeBytes(*b, Arquivo({Header400(), d, Trailer400(3)}));
        ASSERT_EQ(b->ListadeBoletos().Count(), 1);
        // By default five characters are read from 71: 12345678 gives 12345, filled with zeros to
        // 8 as 00012345. With the complete reading on, all eight characters are kept.
        EXPECT_EQ(b->ListadeBoletos().GetObject(0)->NossoNumero(),
                  lCompleto ? QStringLiteral("12345678") : QStringLiteral("00012345"));
        // The bank's maximum must be 8 after either reading. A width left behind by one file would
        // alter how later numbers are handled.
        EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 8);
    }
}

// Builds the header of a 240-character file. The assignor's CNPJ starts at 19. The 2 at 143 marks
// a return file, followed by the date 20122025 with a four-digit year, and the file number 000088
// starts at 158.
TLinha Header240()
{
    TLinha h(240);
    h.Por(1, "99900000         2112223330001810000000000000099887701230500000056789012");
    h.Por(73, "EMPRESA TESTE LTDA").Por(103, "BANCO TESTE").Por(143, "2201220251020300000880");
    return h;
}

// Builds the segment that opens a title; the 3 at position 8 marks a detail line and the letter at
// 14 its segment. Amounts here have 15 digits with two implied decimals, so 000000000012345 at 82
// is 123.45. The zeros at 74 stand for no due date, and the motives start at 214.
TLinha SegmentoT(const char *ADocumento, const char *AMotivos)
{
    TLinha t(240);
    t.Por(1, "99900013").Por(9, "00001T 06").Por(39, "09").Por(46, "00000321").Por(58, "2").Por(59, ADocumento);
    t.Por(74, "00000000").Por(82, "000000000012345").Por(106, "SEU-").Por(110, ADocumento);
    t.Por(199, "000000000000250").Por(214, AMotivos);
    return t;
}

// Builds the segment that completes the title opened by the T before it, with amounts and dates.
// For example, 000000000012506 at 78 is 125.06 received, and the 16 digits at 138 are two dates,
// 2025-12-21 for the occurrence and 2025-12-22 for the credit.
TLinha SegmentoU()
{
    TLinha u(240);
    u.Por(1, "99900013").Por(9, "00002U 06").Por(18, "000000000000150").Por(33, "000000000000400");
    u.Por(48, "000000000000300").Por(63, "000000000000012").Por(78, "000000000012506");
    u.Por(108, "000000000000100").Por(123, "000000000000001").Por(138, "2112202522122025");
    return u;
}

TEST(Retorno240, SegmentosTEUComLinhasQueNaoSaoDetalhe)
{
    auto b = BoletoDeRetorno();
    const TLinha lLote = TLinha(240).Por(1, "99900011T01");
    const TLinha lTrailerLote = TLinha(240).Por(1, "99900015");
    const TLinha lTrailer = TLinha(240).Por(1, "99999999");
    // The first U has no T ahead of it and therefore no title to fill. The second one follows DOC1
    // and supplies its amounts.
    LerDeBytes(*b, Arquivo({Header240(), lLote, SegmentoU(), SegmentoT("DOC1", "01  00A302"), SegmentoU(),
                            lTrailerLote, lTrailer}));

    EXPECT_EQ(b->LayoutRemessa(), c240);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 20));
    EXPECT_EQ(b->NumeroArquivo(), 88);
    ASSERT_EQ(b->ListadeBoletos().Count(), 1) << "a segment U before any T, the lot header and trailer are skipped";
    TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NumeroDocumento(), QStringLiteral("DOC1").leftJustified(15));
    EXPECT_EQ(t.SeuNumero(), QStringLiteral("SEU-DOC1").leftJustified(25));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    // Comes from the 2 at position 58 of segment T.
    EXPECT_EQ(t.CaracTitulo(), tcVinculada);
    EXPECT_EQ(t.Vencimento(), 0) << "00000000 leaves the due date as created";
    EXPECT_EQ(t.ValorDocumento(), Currency(12345) / 100);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000321"));
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(25) / 10);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.MotivoRejeicaoComando().ToStringList(), (QStringList{"01", "A3", "02"}));
    // Occurrence 06 at position 16 is a settlement, so its ordinal ends the texts. The texts
    // differ from the 400 layout for letters: there A3 is passed on as A3, here it falls back to
    // 0, although the motive code itself stays A3 in both.
    const QString n = QString::number(int(toRetornoLiquidado));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().ToStringList(),
              (QStringList{"motivo 1 de " + n, "motivo 0 de " + n, "motivo 2 de " + n}))
        << "a motive that is no number has the text of motive 0";
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.5);
    EXPECT_EQ(t.ValorDesconto(), Currency(4));
    EXPECT_EQ(t.ValorAbatimento(), Currency(3));
    EXPECT_EQ(t.ValorIOF(), Currency(12) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(12506) / 100);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(1));
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(1) / 100);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 21));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 12, 22));
}

// A segment of another kind after U (a bank's Y or R) is passed over: it used to be read
// with segment U's positions, overwriting the amounts the U had given.
TEST(Retorno240, SegmentoDeOutroTipoNaoSobrescreveOsValoresDoU)
{
    auto b = BoletoDeRetorno();
    const TLinha lLote = TLinha(240).Por(1, "99900011T01");
    TLinha lY(240);
    // The nines lie at 18 and 78, where segment U has interest and amount received. Read with U's
    // positions, this line would replace 1.50 and 125.06 with huge values.
    lY.Por(1, "99900013").Por(9, "00003Y 03").Por(18, "999999999999999").Por(78, "999999999999999");
    LerDeBytes(*b, Arquivo({Header240(), lLote, SegmentoT("DOC1", "          "), SegmentoU(), lY,
                            TLinha(240).Por(1, "99900015"), TLinha(240).Por(1, "99999999")}));
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.5);
    EXPECT_EQ(t.ValorRecebido(), Currency(12506) / 100);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 21));
}

TEST(Retorno240, DocumentoDeOutroCedente)
{
    auto b = BoletoDeRetorno();
    TLinha h = Header240();
    h.Por(19, "11444777000161");
    // No segment is needed here: the header's CNPJ alone is enough for the refusal.
    EXPECT_EQ(MensagemDe([&] { LerDeBytes(*b, Arquivo({h, TLinha(240).Por(1, "99999999")})); }),
              QStringLiteral("CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!"));
}

TEST(ValidarDadosRetorno, ContaPelosUltimosDigitos)
{
    auto b = BoletoDeRetorno();
    TDOZuBancoClass &lBanco = b->Banco().BancoClass();
    b->Cedente().SetConta(QStringLiteral("0012345-6"));
    // The account from the file is matched against the end of the registered one. With "-6"
    // registered, the ending is no longer 12345 and the check raises; the plain 0012345 below ends
    // in 12345 and passes.
    EXPECT_EQ(MensagemDe([&] { lBanco.ValidarDadosRetorno(QStringLiteral("1230"), QStringLiteral("12345")); }),
              QStringLiteral("Agencia: 1230 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!"));
    b->Cedente().SetConta(QStringLiteral("0012345"));
    EXPECT_TRUE(lBanco.ValidarDadosRetorno(QStringLiteral("1230"), QStringLiteral("12345")));
    EXPECT_TRUE(lBanco.ValidarDadosRetorno(QStringLiteral("01230"), QStringLiteral("123456"), QString(), true))
        << "with the assignor code, compared as numbers";
    b->SetLeCedenteRetorno(true);
    // When the assignor is to be taken from the file there is nothing to compare with, so even
    // values that match nothing are accepted.
    EXPECT_TRUE(lBanco.ValidarDadosRetorno(QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("9")));
}

// --- the component: layout and bank from the first line

TEST(LerRetorno, PrimeiraLinhaRecusada)
{
    QByteArray lNaoUtf8(239, 'A');
    // The byte E9 followed by an ASCII letter is not valid UTF-8, so the line cannot be shortened
    // by decoding and is judged at its 239 characters.
    lNaoUtf8[5] = char(0xE9);
    const QString lStream = QStringLiteral("Stream de Retorno\r\n");
    struct Caso {
        const char *Nome;
        QByteArray Bytes;
        QString Mensagem;
    };
    // The first two cases have a correct length but lack the mark of a return file: position 143
    // holds 1 instead of 2, and the 400 line says REMESSA instead of RETORNO. The third has a
    // length that fits neither layout, and the last has no line at all.
    const Caso kCasos[] = {
        {"240SemRetorno", Arquivo({TLinha(240).Por(1, "999").Por(143, "1")}),
         lStream + QStringLiteral("Não é um arquivo de Retorno de cobrança com layout CNAB240 válido.")},
        {"400Remessa", Arquivo({TLinha(400).Por(1, "01REMESSA")}),
         lStream + QStringLiteral("Não é um arquivo de Retorno de cobrança com layout CNAB400 válido.")},
        {"239", lNaoUtf8 + "\r\n",
         lStream + QStringLiteral("Não é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. Tamanho da linha "
                                  "inesperado.")},
        {"vazio", QByteArray(),
         QStringLiteral("O Arquivo de Retorno (Stream de Retorno)\r\nestá vazio.\r\n Não há dados para processar")},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        auto b = BoletoDeRetorno();
        // The title shows the opposite order from the bank's own reader: the component empties its
        // list before it looks at the first line, so a refused file still costs the titles loaded
        // earlier.
        NovoTituloTeste(*b, QStringLiteral("ANTES"), QStringLiteral("1"));
        EXPECT_EQ(MensagemDe([&] { LerDeBytes(*b, c.Bytes); }), c.Mensagem);
        EXPECT_TRUE(b->ListadeBoletos().IsEmpty()) << "the list is emptied first";
    }
}

TEST(LerRetorno, ArquivoUtf8RecuperaOTamanhoDaLinha)
{
    auto b = BoletoDeRetorno();
    b->SetLeCedenteRetorno(true);
    TLinha h = Header240();
    // Four accented letters take two bytes each in UTF-8, so this header is 244 bytes long but
    // still 240 characters. The layout is recognised, and the positions after the name fit, once
    // the text is decoded.
    h.Por(73, QStringLiteral("CONCEIÇÃO AÇÕES").leftJustified(30));
    const QStringList lLinhas{h, SegmentoT("DOC1", "          "), SegmentoU(), TLinha(240).Por(1, "99999999")};
    QByteArray lUtf8;
    for (const QString &l : lLinhas)
        lUtf8 += l.toUtf8() + "\r\n";
    QTemporaryDir lPasta;
    QFile lArquivo(lPasta.filePath(QStringLiteral("retorno.ret")));
    ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
    lArquivo.write(lUtf8);
    // Closing flushes the content to disk, which must happen before the component opens the file
    // by name.
    lArquivo.close();
    // Folder and file name are given apart here, and the component joins them.
    b->SetDirArqRetorno(lPasta.path());
    b->SetNomeArqRetorno(QStringLiteral("retorno.ret"));
    b->LerRetorno();
    EXPECT_EQ(b->LayoutRemessa(), c240);
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("CONCEIÇÃO AÇÕES"));
    EXPECT_EQ(b->ListadeBoletos().Count(), 1);
}

TEST(LerRetorno, ArquivoPeloNomeOuNaPasta)
{
    auto b = BoletoDeRetorno();
    // The missing name is reported before any path is looked at. The next step gives a name that
    // does not exist, and the message then shows the joined path with the platform's separators.
    EXPECT_EQ(MensagemDe([&] { b->LerRetorno(); }), QStringLiteral("NomeArqRetorno deve ser informado."));
    QTemporaryDir lPasta;
    b->SetDirArqRetorno(lPasta.path());
    b->SetNomeArqRetorno(QStringLiteral("falta.ret"));
    EXPECT_EQ(MensagemDe([&] { b->LerRetorno(); }),
              QStringLiteral("Arquivo não encontrado:\r\n") +
                  QDir::toNativeSeparators(lPasta.filePath(QStringLiteral("falta.ret"))));

    QFile lArquivo(lPasta.filePath(QStringLiteral("cb.ret")));
    ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
    lArquivo.write(Arquivo({Header400(), Detalhe400("DOC1", "06", 2), Trailer400(3)}));
    lArquivo.close();
    // With an empty folder, the name may itself be a full path.
    b->SetDirArqRetorno(QString());
    b->SetNomeArqRetorno(lArquivo.fileName());
    b->LerRetorno();
    EXPECT_EQ(b->ListadeBoletos().Count(), 1);
}

// Lines end in CR LF, LF or a lone CR, the last one with or without its break; an empty line
// between records is a line. The same bytes read from a buffer and from a file.
struct TCasoQuebras {
    const char *Nome;
    const char *Quebra;
    bool QuebraNoFim;
    // Adds a second break after the first detail, leaving an empty line between DOC1 and DOC2.
    bool LinhaVazia;
};

class QuebrasDeLinha : public testing::TestWithParam<TCasoQuebras> {};

TEST_P(QuebrasDeLinha, CadaQuebraSeparaUmaLinha)
{
    const TCasoQuebras &c = GetParam();
    const QStringList lLinhas{Header400(), Detalhe400("DOC1", "06", 2), Detalhe400("DOC2", "06", 3), Trailer400(4)};
    QByteArray lBytes;
    for (int i = 0; i < lLinhas.size(); ++i) {
        lBytes += ToWindows1252(lLinhas[i]);
        // A break goes between all lines, but after the last one only when the case asks for it,
        // since a final record without a break must still be read.
        if (i + 1 < lLinhas.size() || c.QuebraNoFim)
            lBytes += c.Quebra;
        if (c.LinhaVazia && i == 1)
            lBytes += c.Quebra;
    }
    QTemporaryDir lPasta;
    QFile lArquivo(lPasta.filePath(QStringLiteral("quebras.ret")));
    ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
    lArquivo.write(lBytes);
    lArquivo.close();

    // Both sources must split the lines alike, so the same bytes go through the stream and through
    // the file, with a fresh component each time.
    for (const bool lDoArquivo : {false, true}) {
        SCOPED_TRACE(lDoArquivo ? "file" : "buffer");
        auto b = BoletoDeRetorno();
        if (lDoArquivo) {
            b->SetNomeArqRetorno(lArquivo.fileName());
            b->LerRetorno();
        } else {
            LerDeBytes(*b, lBytes);
        }
        // Two titles prove that no break was missed or counted as a record: a lone CR not taken as
        // a break would join the four records into one, and the empty line must not end the
        // reading.
        ASSERT_EQ(b->ListadeBoletos().Count(), 2);
        EXPECT_EQ(b->ListadeBoletos()[0]->NumeroDocumento(), QStringLiteral("DOC1").leftJustified(10));
        EXPECT_EQ(b->ListadeBoletos()[1]->NumeroDocumento(), QStringLiteral("DOC2").leftJustified(10));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, QuebrasDeLinha,
                         testing::Values(TCasoQuebras{"crlf", "\r\n", true, false},
                                         TCasoQuebras{"crlf_sem_a_ultima", "\r\n", false, false},
                                         TCasoQuebras{"lf", "\n", true, false},
                                         TCasoQuebras{"cr_sozinho", "\r", true, false},
                                         TCasoQuebras{"cr_sozinho_sem_a_ultima", "\r", false, false},
                                         TCasoQuebras{"linha_vazia_entre_detalhes", "\r\n", true, true}),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST(LerRetorno, ArquivoVazioPeloNome)
{
    QTemporaryDir lPasta;
    QFile lArquivo(lPasta.filePath(QStringLiteral("vazio.ret")));
    ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
    // Opening for writing and closing at once leaves a file of zero bytes, which exists and so
    // passes the search by name.
    lArquivo.close();
    auto b = BoletoDeRetorno();
    b->SetNomeArqRetorno(lArquivo.fileName());
    // Compares just the fixed part of the message, so the test does not depend on the temporary
    // path.
    EXPECT_TRUE(MensagemDe([&] { b->LerRetorno(); }).contains(QStringLiteral("está vazio.")));
}

// Sofisa's members served by the test bank under number 637, to see which one a file chose.
class TBancoSofisaTeste : public TBancoCnabTeste {
public:
    // The number has to equal the 637 in the test header, or the bank's own check would refuse the
    // file after the switch.
    explicit TBancoSofisaTeste(TDOZuBanco *AOwner) : TBancoCnabTeste(AOwner) { fpNumero = 637; }
};
class TFacadeSofisaTeste : public TDOZuBanco {
public:
    explicit TFacadeSofisaTeste(TDOZuBoleto *AOwner) : TDOZuBanco(AOwner) {}

protected:
    // Serves the starting type with the plain test bank 999 and the three Sofisa types with bank
    // 637. Other types go to the base class, so a wrong choice would not be hidden by a test
    // double.
    std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca ATipo) override
    {
        if (ATipo == cobBancoSisprimeAPI)
            return std::make_unique<TBancoCnabTeste>(this);
        if (ATipo == cobBancoSofisa || ATipo == cobBancoSofisaItau || ATipo == cobBancoSofisaSantander)
            return std::make_unique<TBancoSofisaTeste>(this);
        return TDOZuBanco::CriarBancoClass(ATipo);
    }
};

TEST(LerRetorno, TrocaDeBancoPelaCarteiraDaSegundaLinha)
{
    struct Caso {
        const char *Carteira;
        TDOZuTipoCobranca Tipo;
    };
    // The bank number 637 in the header is shared by three types, so the portfolio at position 83
    // of the second line decides: 109, 121 and 000 lead to different ones.
    for (const Caso &c : {Caso{"109", cobBancoSofisaItau}, Caso{"121", cobBancoSofisa},
                          Caso{"000", cobBancoSofisaSantander}}) {
        SCOPED_TRACE(c.Carteira);
        auto b = BoletoDeRetorno();
        b->SetBanco(std::make_unique<TFacadeSofisaTeste>(b.get()));
        b->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
        // Switching banks is allowed when the assignor is read from the file. Without this setting
        // the same header is refused, as the second part of the test shows.
        b->SetLeCedenteRetorno(true);
        TLinha d = Detalhe400("DOC1", "06", 2);
        d.Por(83, c.Carteira);
        LerDeBytes(*b, Arquivo({Header400("637"), d, Trailer400(3)}));
        EXPECT_EQ(b->Banco().TipoCobranca(), c.Tipo);
        EXPECT_EQ(b->ListadeBoletos().Count(), 1);
    }

    auto b = BoletoDeRetorno();
    b->SetBanco(std::make_unique<TFacadeSofisaTeste>(b.get()));
    b->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
    EXPECT_EQ(MensagemDe([&] { LerDeBytes(*b, Arquivo({Header400("637"), Trailer400(2)})); }),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    // The refusal must leave the chosen bank as it was.
    EXPECT_EQ(b->Banco().TipoCobranca(), cobBancoSisprimeAPI);

    // A one-line file of that bank takes the portfolio "0"; the reader then finds no detail.
    b->SetLeCedenteRetorno(true);
    EXPECT_ANY_THROW(LerDeBytes(*b, Arquivo({Header400("637")})));
    // The switch comes before the records are read and is not undone when the reading fails, so
    // the component stays on the new type.
    EXPECT_EQ(b->Banco().TipoCobranca(), cobBancoSofisaSantander);
}

}  // namespace

namespace {

// The clock is asked once a read: its titles share one processing date, and the
// component's clock is back afterwards, also after a failure.
TEST(LerRetorno, UmaLeituraUmMomento)
{
    auto b = BoletoDeRetorno();
    int lChamadas = 0;
    // Each call moves the clock on by one second, so the seconds tell which call produced a date:
    // the first gives 10:00:01.
    b->Agora = [&lChamadas] { return EncodeDateTime(2025, 12, 25, 10, 0, ++lChamadas, 0); };
    LerDeBytes(*b, Arquivo({Header400(), Detalhe400("DOC1", "06", 2), Detalhe400("DOC2", "06", 3), Trailer400(4)}));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    EXPECT_EQ(lChamadas, 1);
    EXPECT_EQ(b->ListadeBoletos().GetObject(0)->DataProcessamento(), EncodeDateTime(2025, 12, 25, 10, 0, 1, 0));
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->DataProcessamento(), EncodeDateTime(2025, 12, 25, 10, 0, 1, 0));
    // This is the second call to the test's clock, hence second 2. A clock still frozen by the
    // reading would answer 10:00:01 again.
    EXPECT_EQ(b->Agora(), EncodeDateTime(2025, 12, 25, 10, 0, 2, 0));
    EXPECT_ANY_THROW(LerDeBytes(*b, Arquivo({TLinha(400).Por(1, "01REMESSA")})));
    // The failed reading used the third call, so asking now gives second 4. A second of 3 would
    // mean that the failure left the frozen clock in place.
    EXPECT_EQ(b->Agora(), EncodeDateTime(2025, 12, 25, 10, 0, 4, 0));
}

}  // namespace
