// Safra through Bradesco: year-bearing numbers and the Bradesco barcode, the CNAB 400 remittance
// with each file's own count and total, the return and the code tables.
#include <gtest/gtest.h>

#include <thread>

#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DEZOzAradeDiduvBradesco.h"

namespace {

using namespace BancoComponenteTeste;

// The expected strings in the tests spell out the agency, account and company code set here, such
// as 1234 and 0012345 in the barcode or 00000000987654 in the header, so changing one value breaks
// several of them together. The caller owns the component and has to keep it alive while it uses
// references to its titles.
std::unique_ptr<TDOZuBoleto> BoletoSafraBradesco()
{
    auto b = Boleto(cobSafraBradesco);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetCodigoCedente(QStringLiteral("987654"));
    return b;
}

// The fixed document date supplies the year 24 that goes into the number and its check digit; a
// date taken from the clock would change the expected digits with the year. The default amount is
// whole cents divided by 100, which gives 150.75 without a binary fraction in the literal.
TDOZuTitulo &TituloSafra(TDOZuBoleto &b, const QString &ANumero, Currency AValor = Currency(15075) / 100)
{
    TDOZuTitulo &t = Titulo(b, QStringLiteral("2"), ANumero, QStringLiteral("D") + ANumero);
    t.SetDataDocumento(EncodeDate(2024, 6, 1));
    t.SetValorDocumento(AValor);
    return t;
}

// Portfolio 02, year 24 and the nine digits, weights 2 to 7: 1 sums 48 (r 4, digit 7), 5 sums 56
// (r 1, "P"), 13 sums 55 (r 0, "0").
TEST(BancoSafraBradesco, NumerosECodigoDeBarras)
{
    // Weights run from the right and start over after 7, so year and portfolio add 4x5 + 2x6 + 2x7
    // = 46 whatever the number is. Number 1 adds 1x2 for 48, and 11 - 4 = 7; number 13 adds 3x2 +
    // 1x3 for 55, which leaves no remainder.
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"1", "7"}, {"5", "P"}, {"13", "0"}};
    auto b = BoletoSafraBradesco();
    for (const TCaso &k : kCasos)
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(TituloSafra(*b, QString::fromLatin1(k.Numero))).toStdString(), k.Digito);
    TDOZuTitulo &t = TituloSafra(*b, QStringLiteral("1"), Currency(150));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("02/24 000000001-7"));
    t.SetVencimento(EncodeDate(2024, 12, 31));
    // Read as 237, 9, check digit 5, due factor 9947, amount 0000015000, then agency 1234,
    // portfolio 02, year and number 24000000001, account 0012345 and a closing 0. The factor
    // counts days from 7 October 1997, so the due date has to be set before this call.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t), QStringLiteral("23795994700000150001234022400000000100123450"));
    // An agency typed with a hyphen takes two forms: the barcode drops the hyphen and fills to
    // four digits, 0123, while the printed field keeps 12-3 as typed and adds the agency digit
    // after it.
    b->Cedente().SetAgencia(QStringLiteral("12-3"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19, 4), QStringLiteral("0123"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("12-3-5/0012345-6"));
}

TEST(BancoSafraBradesco400, ContagemETotalDoArquivo)
{
    auto b = BoletoSafraBradesco();
    TituloSafra(*b, QStringLiteral("1"), Currency(100));
    TituloSafra(*b, QStringLiteral("2"), Currency(4999) / 100);
    // The third argument is the file number, which comes back as 007 in front of the line sequence
    // on the records checked below. Two titles give four lines: header, two details and trailer.
    const QStringList l = Remessa(*b, 400, 7);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Trecho(l[0], 1, 100),
              QStringLiteral("01REMESSA01COBRANCA       00000000987654      EMPRESA TESTE LTDA            422BANCO SAFRA    "
                             "251225"));
    EXPECT_EQ(Trecho(l[0], 392, 400), QStringLiteral("007000001"));
    EXPECT_EQ(Trecho(l[1], 389, 400), QStringLiteral("422007000002"));
    EXPECT_EQ(Trecho(l[2], 392, 394), QStringLiteral("007"));
    // The trailer holds eight digits of count, fifteen of total in cents, the file number and the
    // line sequence: 100.00 + 49.99 = 149.99 is written as 000000000014999.
    EXPECT_EQ(Trecho(l[3], 369, 400), QStringLiteral("00000002000000000014999007000004"));
    ConferirReferencia(QStringLiteral("237-safra-bradesco-cnab400.rem"), Bytes(*b, 7));

    // The same component writes again with one title of 1.00. Count 1 and total 100 show that
    // nothing is carried over from the two titles of the file before.
    b->ListadeBoletos().Clear();
    TituloSafra(*b, QStringLiteral("3"), Currency(1));
    EXPECT_EQ(Trecho(Remessa(*b, 400, 8)[2], 369, 394), QStringLiteral("00000001000000000000100008"));
}

TEST(BancoSafraBradesco400, DuasRemessasAoMesmoTempoComSeusTotais)
{
    // Each thread builds its own component, so totals kept anywhere but in that component would
    // mix the two files. Every pass overwrites the trailer, so the text checked is that of the
    // twentieth file, which also shows that totals do not pile up over repeated writes.
    const auto lEscrever = [](int ATitulos, QString &ATrailer) {
        auto b = BoletoSafraBradesco();
        for (int i = 0; i < ATitulos; ++i)
            TituloSafra(*b, QString::number(i + 1), Currency(1));
        for (int r = 0; r < 20; ++r)
            ATrailer = Trecho(Remessa(*b, 400, r + 1).last(), 369, 391);
    };
    QString lA, lB;
    // std::thread copies its arguments, so std::ref is needed for the lambda to fill these
    // strings. They are read after both joins; an earlier read would race with the writers.
    std::thread a(lEscrever, 250, std::ref(lA));
    std::thread c(lEscrever, 3, std::ref(lB));
    a.join();
    c.join();
    EXPECT_EQ(lA, QStringLiteral("00000250000000000025000"));
    EXPECT_EQ(lB, QStringLiteral("00000003000000000000300"));
}

TEST(BancoSafraBradesco400, CamposDoDetalhe)
{
    // Preparar changes a fresh title before the file is written, and De and Ate are positions
    // counted from 1, both included, in the first detail line. A new component per case keeps one
    // case's settings out of the next.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"protesto_com_instrucao_10",
         [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Positions 106 to 107 carry the days from due date to protest, 05 here, when the
             // second instruction is 10 and a protest date is set. The next two cases take away
             // one condition each and expect 00.
             t.SetInstrucao2(QStringLiteral("10"));
             t.SetDataProtesto(t.Vencimento() + 5);
         },
         106, 107, "05"},
        {"instrucao_10_sem_protesto", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetInstrucao2(QStringLiteral("10")); }, 106, 107, "00"},
        {"protesto_com_instrucao_06",
         [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.SetInstrucao2(QStringLiteral("06"));
             t.SetDataProtesto(t.Vencimento() + 5);
         },
         106, 107, "00"},
        {"especie_minuscula", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("dm")); }, 148, 149, "01"},
        {"especie_rc", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("RC")); }, 148, 149, "05"},
        {"especie_ds", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("DS")); }, 148, 149, "09"},
        {"pagador_outro", [](TDOZuBoleto &, TDOZuTitulo &t) { t.Sacado().SetPessoa(pOutras); }, 219, 220, "03"},
        {"agencia_e_digito", [](TDOZuBoleto &, TDOZuTitulo &) {}, 140, 147, "23712345"},
        {"cep", [](TDOZuBoleto &, TDOZuTitulo &t) { t.Sacado().SetCEP(QStringLiteral("12345-678")); }, 327, 334, "12345678"},
        {"cep_curto", [](TDOZuBoleto &, TDOZuTitulo &t) { t.Sacado().SetCEP(QStringLiteral("1234")); }, 327, 334, "12340000"},
        {"abatimento", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetValorAbatimento(Currency(150) / 100); }, 216, 218, "150"},
        {"abatimento_grande", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetValorAbatimento(Currency(10)); }, 216, 218, "100"},
        {"multa", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Date and rate share ten positions: 110126 for 11 January 2026, then 0250 for 2.5
             // percent with two decimals.
             t.SetPercentualMulta(2.5);
             t.SetDataMulta(EncodeDate(2026, 1, 11));
         }, 206, 215, "1101260250"},
        {"caracteristica_vinculada", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetCaracTitulo(tcVinculada); }, 108, 110, "201"},
        {"juros_de_mora", [](TDOZuBoleto &, TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaCobrarJurosMora); }, 109, 110,
         "16"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoSafraBradesco();
        TDOZuTitulo &t = TituloSafra(*b, QStringLiteral("1"));
        k.Preparar(*b, t);
        EXPECT_EQ(Trecho(Remessa(*b, 400)[1], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

// --- return

QString Header400(const char *ABanco = "422")
{
    // The bank code is a parameter so that a test can build a header of another bank and see it
    // refused. The fourteen digits from position 27 are compared with the component's company
    // code, and 042 at 392 is the file number.
    return TLinha(400)
        .Por(1, "02RETORNO01COBRANCA")
        .Por(27, "00000000987654")
        .Por(47, "EMPRESA TESTE LTDA")
        .Por(77, ABanco)
        .Por(95, "261225")
        .Por(392, "042");
}

// Several fields are written as one run: 111 holds the occurrence date 261225 followed by the
// document number, and 147 holds the due date 100126 followed by thirteen digits of amount,
// 150.75. The single digit 2 at 108 is read back as portfolio 02.
QString Detalhe400(const char *AOcorrencia, const char *AMotivo)
{
    return TLinha(400)
        .Por(1, "10211222333000181")
        .Por(38, "SEU-D1")
        .Por(63, "000000001")
        .Por(105, AMotivo)
        .Por(108, "2")
        .Por(109, AOcorrencia)
        .Por(111, "261225D1")
        .Por(147, "1001260000000015075")
        .Por(254, "0000000015075")
        .Por(296, "271225");
}

TEST(BancoSafraBradescoRetorno400, TitulosMotivosEConferencias)
{
    auto b = BoletoSafraBradesco();
    // The file's agency and account sit where its company code does.
    b->Cedente().SetCodigoCedente(QStringLiteral("987654"));
    // The header has 00000000987654 from position 27, where the fixture's 1234 and 12345 do not
    // occur. Agency 0000 and account 9876 do, so these values let the file pass the checks on the
    // assignor.
    b->Cedente().SetAgencia(QStringLiteral("0000"));
    b->Cedente().SetConta(QStringLiteral("9876"));
    QString lHeader = Header400();
    LerRetorno(*b, {lHeader, Detalhe400("03", "044"), Detalhe400("06", "000"), TLinha(400).Por(1, "9")});
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    EXPECT_EQ(b->NumeroArquivo(), 42);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.MotivoRejeicaoComando().Strings(0), QStringLiteral("044"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("044 - Outros Motivos"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000001"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("02"));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 12, 27));
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->MotivoRejeicaoComando().Count(), 0);

    b->Cedente().SetCodigoCedente(QStringLiteral("111"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, {lHeader, Detalhe400("02", "000"), TLinha(400).Por(1, "9")}); }),
              QStringLiteral("Código da Empresa do arquivo inválido."));
    b->SetNomeArqRetorno(QStringLiteral("sb.ret"));
    // The company code is still 111 from the step before, yet the message is about the bank, so
    // the bank code is checked first. The file name set above is what the message begins with.
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, {Header400("237"), Detalhe400("02", "000"), TLinha(400).Por(1, "9")}); }),
              QStringLiteral("sb.ret não é um arquivo de retorno do Banco Safra"));
}

TEST(BancoSafraBradescoRetorno400, IdaEVolta)
{
    auto b = BoletoSafraBradesco();
    b->Cedente().SetAgencia(QStringLiteral("0000"));
    b->Cedente().SetConta(QStringLiteral("9876"));
    TituloSafra(*b, QStringLiteral("321"), Currency(4321) / 100);
    const QString lDetalhe = Remessa(*b, 400)[1];
    auto r = BoletoSafraBradesco();
    r->Cedente().SetAgencia(QStringLiteral("0000"));
    r->Cedente().SetConta(QStringLiteral("9876"));
    // Each triple gives the first and last position in the remittance detail and the position it
    // takes in the return. The number stays at 63, the document number moves from 111 to 38, and
    // due date with amount, nineteen characters, moves from 121 to 147. The rest of the line comes
    // from Detalhe400.
    LerRetorno(*r, {Header400(), Levar(lDetalhe, Detalhe400("02", "000"), {{63, 71, 63}, {111, 120, 38}, {121, 139, 147}}),
                    TLinha(400).Por(1, "9")});
    const TDOZuTitulo &e = *b->ListadeBoletos().GetObject(0);
    const TDOZuTitulo &t = *r->ListadeBoletos().GetObject(0);
    ConferirIdaEVolta(e, t);
    EXPECT_EQ(t.SeuNumero().trimmed(), e.SeuNumero());
}

TEST(BancoSafraBradesco, CodigosEMotivos)
{
    auto b = BoletoSafraBradesco();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(7), toRetornoLiquidadoParcialmente);
    EXPECT_EQ(f.CodOcorrenciaToTipo(4), toRetornoOutrasOcorrencias);
    // Codes and types do not map one to one: code 4 is read as toRetornoOutrasOcorrencias, but
    // that type is written as 02, the fallback code, and so gets the description of a confirmed
    // entry.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), QStringLiteral("09-Baixado Automaticamente"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(16), toRemessaRegistrar);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(31), toRemessaRegistrar);
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(11), toRemessaDispensarJuros);
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 44), f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 44));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 29), QStringLiteral("029-Nosso Numero Com Digito de Controle Errado"));
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 100), QStringLiteral("100 - Outros Motivos"));
    // The fallback text uses a three-character code, so 1234 appears as 123. Texts found in the
    // table keep their own separator, as in 029- above, where the fallback writes spaces around
    // the hyphen.
    EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1234), QStringLiteral("123 - Outros Motivos"));
}

}  // namespace
