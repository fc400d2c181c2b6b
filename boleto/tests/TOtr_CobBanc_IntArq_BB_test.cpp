// Banco do Brasil: numbers by the agreement number's length, the CNAB 240 remittance
// (golden file), its return and rejection texts; CNAB 400 is refused.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BB.h"

namespace {

using ProprioTeste::Mensagem;

// Builds a title of this bank in which agreement, nosso número and portfolio can vary. The
// agreement goes in the beneficiary's code, and its length decides how the numbers are composed.
TOtr_CobBanc_TiTulo TituloBB(const char *AConvenio, const char *ANossoNumero = "123", const char *ACarteira = "17")
{
    TOtr_CobBanc_TiTulo t = TituloTeste("001", ANossoNumero, "PED-1");
    t.Cedente().SetCodigoCedente(QString::fromLatin1(AConvenio));
    t.SetCarteira(QString::fromLatin1(ACarteira));
    t.SetVariacaoCarteira(QStringLiteral("019"));
    return t;
}

// Generates only the CNAB 240 layout and returns the file as a list of lines.
QStringList GerarBB(const QList<TOtr_CobBanc_TiTulo> &ATitulos)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_BB>(ATitulos, CobBancLA_CNAB240);
}

struct CasoNumeros {
    const char *Nome;
    const char *Convenio;
    const char *Carteira;
    // Free field of 25 digits. A seven-digit agreement gives six zeros, the agreement, the nosso
    // número in ten digits and the portfolio: 000000 1234567 0000000123 17. With six digits and
    // portfolio 17 it is 123456 00123 1234 00012345 17, that is agreement, number, agency, account
    // and portfolio.
    const char *CampoLivre;
    // 44 digits: bank 001, currency 9, a check digit, factor 1016, the amount in cents over ten
    // digits, and then the free field. In the first case the check digit is 1.
    const char *CodigoBarra;
    const char *Linha;
    // The check digit of the nosso número, not the one of the barcode.
    const char *Digito;
};

// Due 10 March 2025 (factor 1016), 150.00, agency 1234, account 12345, nosso número 123.
const CasoNumeros kNumeros[] = {
    {"convenio_7", "1234567", "17", "0000001234567000000012317", "00191101600000150000000001234567000000012317",
     "00190.00009 01234.567004 00000.123174 1 10160000015000", "4"},
    {"convenio_9_guarda_os_ultimos_7", "123456789", "17", "0000003456789000000012317",
     "00191101600000150000000003456789000000012317", "00190.00009 03456.789001 00000.123174 1 10160000015000", "4"},
    {"convenio_6_carteira_17", "123456", "17", "1234560012312340001234517", "00198101600000150001234560012312340001234517",
     "00191.23454 60012.312348 00012.345179 8 10160000015000", "4"},
    {"convenio_6_carteira_18", "123456", "18", "1234560000000000000012321", "00199101600000150001234560000000000000012321",
     "00191.23454 60000.000004 00000.123216 9 10160000015000", "4"},
    // The digit is taken over the agreement zero-filled to six and the nosso número to five.
    {"convenio_4", "1234", "17", "1234000012312340001234517", "00192101600000150001234000012312340001234517",
     "00191.23405 00012.312344 00012.345179 2 10160000015000", "0"},
};

// Portfolio 18 with a six-digit agreement leaves out agency and account: the number takes 17
// digits and the field ends in 21, not in the portfolio. With four digits the number takes seven,
// so 1234 0000123 1234 00012345 17 again makes 25.
class NumerosBB : public testing::TestWithParam<CasoNumeros> {};

TEST_P(NumerosBB, CampoLivreCodigoDeBarrasELinha)
{
    const CasoNumeros &c = GetParam();
    const TOtr_CobBanc_TiTulo t = TituloBB(c.Convenio, "123", c.Carteira);
    EXPECT_EQ(TOtr_CobBanc_IntArq_BB::CampoLivre(t).toStdString(), c.CampoLivre);
    EXPECT_EQ(t.CodigoBarra().toStdString(), c.CodigoBarra);
    EXPECT_EQ(t.RepresentacaoNumerica().toStdString(), c.Linha);
    EXPECT_EQ(t.DigitoNossoNumero().toStdString(), c.Digito);
    const QString lCompleto = t.NossoNumeroCompleto();
    // In each of these cases the complete number is 12 digits, filled with blanks to 20.
    EXPECT_EQ(lCompleto.size(), 20);
    EXPECT_TRUE(lCompleto.endsWith(QString(8, u' ')));
}

INSTANTIATE_TEST_SUITE_P(BB, NumerosBB, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(BB, NumerosSemRegraSaoRecusados)
{
    // Five digits match none of the lengths with a rule, so asking for the barcode throws and
    // gives no number.
    EXPECT_THROW(TituloBB("12345").CodigoBarra(), Exception);
    EXPECT_EQ(TituloBB("123456").NossoNumeroFormatado(), QStringLiteral("17/123-4"));
    // Agreement 123456, number 00123 and digit 4 make the twelve digits. The formatted version
    // above shows the number without its leading zeros.
    EXPECT_EQ(TituloBB("123456").NossoNumeroCompleto(), QStringLiteral("123456001234        "));
}

// Two titles that differ on purpose, so the reference file covers several branches: protest, fine
// and printed instructions on the first; another portfolio, issue by the bank and a book-entry
// document on the second.
QList<TOtr_CobBanc_TiTulo> TitulosBB()
{
    TOtr_CobBanc_TiTulo t1 = TituloBB("1234567", "123");
    t1.SetDiasParaProtesto(QStringLiteral("5"));
    t1.SetTipoDiasProtesto(TpDiaProt_Util);
    // Five working days after Monday 10 March 2025 is Monday 17 March, so date and days agree.
    t1.SetDataProtesto(EncodeDate(2025, 3, 17));
    t1.SetImprimeDocInstrucao(true);
    t1.SetValorMoraMulta(Currency(3));
    TOtr_CobBanc_TiTulo t2 = TituloBB("1234567", "124", "11");
    t2.SetSeuNumero(QStringLiteral("PED-2"));
    t2.SetNumeroDocumento(QStringLiteral("4712"));
    t2.SetEmissaoBoleto(CobBancEB_BancoEmite);
    t2.SetTipoDocumento(CobBancTD_Escritural);
    return {t1, t2};
}

TEST(BB, Remessa240ArquivoDeReferencia)
{
    const QStringList l = GerarBB(TitulosBB());
    // Two header lines, five detail lines for the two titles and two trailers make nine.
    ASSERT_EQ(l.size(), 2 + 3 + 2 + 2);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    // The whole text is compared, so a change in any column of the remittance shows up here; the
    // cases below point to the field.
    ConferirArquivoReferencia(QStringLiteral("001-cnab240-remessa.rem"), l);
}

TEST(BB, Remessa240CamposDoBanco)
{
    struct Caso {
        const char *Nome;
        // Changes one thing on an otherwise equal title, so a wrong result points to that change.
        std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
        // First and last column of the field, counted from 1 and both included, as the layout
        // numbers them.
        int De, Ate;
        const char *Esperado;
    };
    // In columns 38 to 57, agreements of four and six digits carry a check digit (1234 0000123 0),
    // while seven digits carry none (1234567 0000000123). When the bank issues, the field is all
    // zeros. In 221 to 223 the first column is the protest code and the other two the days: "205"
    // is code 2 with 5 days, and "300" is code 3 with none.
    const Caso kCasos[] = {
        {"convenio_4", [](TOtr_CobBanc_TiTulo &t) { t.Cedente().SetCodigoCedente(QStringLiteral("1234")); }, 38, 57,
         "123400001230        "},
        {"convenio_6", [](TOtr_CobBanc_TiTulo &t) { t.Cedente().SetCodigoCedente(QStringLiteral("123456")); }, 38, 57,
         "123456001234        "},
        {"convenio_7", [](TOtr_CobBanc_TiTulo &) {}, 38, 57, "12345670000000123   "},
        {"banco_emite", [](TOtr_CobBanc_TiTulo &t) { t.SetEmissaoBoleto(CobBancEB_BancoEmite); }, 38, 57,
         "00000000000000000000"},
        {"carteira_17_simples", [](TOtr_CobBanc_TiTulo &) {}, 58, 58, "7"},
        {"carteira_11_simples", [](TOtr_CobBanc_TiTulo &t) { t.SetCarteira(QStringLiteral("11")); }, 58, 58, "1"},
        {"vinculada", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoCobranca(CobBancTipoCob_Vinculada); }, 58, 58, "2"},
        {"sem_protesto", [](TOtr_CobBanc_TiTulo &t) { t.SetDiasParaProtesto(QStringLiteral("0")); }, 221, 223, "300"},
        {"protesto_5_dias_uteis",
         [](TOtr_CobBanc_TiTulo &t) {
             // The days are text on the title and come out zero-filled to two digits.
             t.SetDiasParaProtesto(QStringLiteral("5"));
             t.SetTipoDiasProtesto(TpDiaProt_Util);
         },
         221, 223, "205"},
        {"conceder_desconto", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(10); }, 16, 17, "07"},
        {"cancelar_desconto", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(11); }, 16, 17, "08"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        TOtr_CobBanc_TiTulo t = TituloBB("1234567");
        c.Preparar(t);
        // Index 2 is the first detail line, after the file header and the batch header.
        EXPECT_EQ(Pos(GerarBB({t})[2], c.De, c.Ate), c.Esperado);
    }
}

TEST(BB, RecusasDaRemessa)
{
    // These occurrences have no counterpart in the remittance. The whole generation is refused;
    // the title is not skipped.
    for (const quint8 lTipo : {7, 8, 9, 14}) {
        TOtr_CobBanc_TiTulo t = TituloBB("123456");
        t.SetTipoOcorrencia(lTipo);
        EXPECT_EQ(Mensagem([&] { GerarBB({t}); }),
                  QStringLiteral("Ocorrência inválida em remessa - Nosso número: 123456001234         / Seu número: PED-1"));
    }
    // A nosso número of a seven-digit agreement with more than ten digits cannot be written.
    EXPECT_TRUE(Mensagem([] { GerarBB({TituloBB("1234567", "12345678901")}); }).contains(QStringLiteral("NossoNumero")));
    // The layout is refused even though the title itself is valid.
    EsperarLayoutRecusado<TOtr_CobBanc_IntArq_BB>(TituloBB("1234567"), QStringLiteral("Modelo de 400 Bytes não disponivel para o banco BANCO DO BRASIL!"));
}

// Builds a 240-column return line from pairs of column and text, with columns counted from 1 and
// blanks elsewhere. Pairs are applied in order, so a later one overwrites an earlier one. A text
// must end by column 240, or the line would grow.
QString Linha(std::initializer_list<std::pair<int, const char *>> ACampos)
{
    QString l(240, u' ');
    for (const auto &[lDe, lTexto] : ACampos) {
        const QString t = QString::fromLatin1(lTexto);
        // Replaces exactly as many characters as the text has, which keeps the other columns in
        // place.
        l.replace(lDe - 1, t.size(), t);
    }
    return l;
}

constexpr const char *kZeros120 =
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000";

TEST(BB, Retorno240)
{
    // The first title has a T and a U line, the second only a T line. In the U line the zeros are
    // laid down first and the two amounts at 108 and 123 are written over them, so the order of
    // the pairs matters.
    const QStringList r{
        Linha({{1, "00100000"}, {18, "212345678000195"}, {53, "01234"}, {59, "000000012345"}, {71, "6"},
               {73, "ZELNAR COMERCIO LTDA"}, {143, "2"}}),
        Linha({{1, "00100011T01"}, {184, "0000004212032025"}}),
        Linha({{1, "0010001300001T 02"}, {38, "12345670000000123"}, {74, "10032025"}, {82, "000000000015000"},
               {106, "PED-1"}, {133, "1"}, {134, "000011144477735"}, {149, "JOSE DA SILVA"}, {199, "000000000000250"},
               {214, "09"}}),
        Linha({{1, "0010001300002U 02"}, {18, kZeros120}, {108, "000000000000100"}, {123, "000000000000200"},
               {138, "12032025        "}}),
        Linha({{1, "0010001300003T 06"}, {38, "12345670000000124"}, {82, "000000000020000"}, {133, "2"},
               {199, "000000000000000"}, {214, "XY"}}),
        Linha({{1, "00100015"}}),
        Linha({{1, "00199999"}}),
    };
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_BB b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    // Three detail lines give two titles: a T line starts one, and the U line adds to the title
    // before it.
    ASSERT_EQ(c.Titulos().Count(), 2);
    const TOtr_CobBanc_TiTulo &t1 = c.Titulos().GetItem(0);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("12345670000000123"));
    EXPECT_EQ(t1.CodigoRetorno(), QStringLiteral("02"));
    EXPECT_EQ(t1.MotivoRejeicaoComando(), QStringLiteral("09"));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando(), QStringLiteral("Nosso número duplicado."));
    // Amounts come in cents: 000000000000100 at column 108 is 1.00, and 200 at column 123 is 2.00.
    EXPECT_EQ(t1.ValorOutrasDespesas(), Currency(1));
    EXPECT_EQ(t1.ValorOutrosCreditos(), Currency(2));
    // The credit date after the first date of the U line is blank, which reads as 0, meaning no
    // date, and raises no error.
    EXPECT_EQ(t1.DataCredito(), 0);
    EXPECT_EQ(t1.DataVencimento(), EncodeDate(2025, 3, 10));
    // Agency and account come from the file header and are copied to the title with their leading
    // zeros.
    EXPECT_EQ(t1.Cedente().ContaBancaria().CodigoAgencia(), QStringLiteral("01234"));
    EXPECT_EQ(t1.Cedente().ContaBancaria().NumeroConta(), QStringLiteral("000000012345"));
    // A rejection code that is no number has no text, and the reading goes on.
    EXPECT_EQ(c.Titulos().GetItem(1).DescricaoMotivoRejeicaoComando(), QString());
    EXPECT_EQ(c.Titulos().GetItem(1).Sacado().TipoInscricao(), CobBancTi_PessoaJuridica);
}

TEST(BB, TextosDeRejeicao)
{
    EXPECT_EQ(TOtr_CobBanc_IntArq_BB::GetDescricaoMotivoRejeicao(QStringLiteral("88")), QStringLiteral("Arquivo em duplicidade."));
    // A numeric code without an entry gets a general text, whereas a blank one in the next check
    // gives an empty text, since then there is no rejection to describe.
    EXPECT_EQ(TOtr_CobBanc_IntArq_BB::GetDescricaoMotivoRejeicao(QStringLiteral("70")), QStringLiteral("Erro desconhecido."));
    EXPECT_EQ(TOtr_CobBanc_IntArq_BB::GetDescricaoMotivoRejeicao(QStringLiteral("  ")), QString());
    EXPECT_EQ(TOtr_CobBanc_IntArq_BB::GetDescricaoMotivoRejeicao(QStringLiteral("67")),
              QStringLiteral("Dados para debito incompativel com a identificação da emissao do bloqueto."));
    EXPECT_EQ(TOtr_CobBanc_IntArq_BB::GetDescricaoMotivoRejeicao(QStringLiteral("99")), QStringLiteral("contrato inexistente."));
}

}  // namespace
