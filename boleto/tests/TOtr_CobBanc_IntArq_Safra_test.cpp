// Safra: nosso número with its modulo-11 digit, barcode and line, the bank's own CNAB 400
// remittance (every field of header, detail and trailer), its return and texts; CNAB 240
// is refused both ways.
#include <gtest/gtest.h>

#include <functional>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Safra.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// Agency 01234, account 00123456-7, nosso número 12345, due 10/03/2025, 150,00.
TOtr_CobBanc_TiTulo TituloSafra(const char *ANossoNumero = "12345", const char *ASeuNumero = "PED-1")
{
    // The bank's code has to be passed here, since it selects the class that answers for numbers
    // and barcode. The leading zeros in agency and account are kept on purpose: the free field and
    // the records use them at full width, five and eight digits.
    TOtr_CobBanc_TiTulo t = TituloTeste("422", ANossoNumero, ASeuNumero);
    t.Cedente().ContaBancaria().SetCodigoAgencia(QStringLiteral("01234"));
    t.Cedente().ContaBancaria().SetNumeroConta(QStringLiteral("00123456"));
    t.Cedente().ContaBancaria().SetDigitoConta(QStringLiteral("7"));
    t.SetCarteira(QStringLiteral("1"));
    // This number leaves as 007 in the header, in each detail and in the trailer.
    t.SetNumSequencialGenArquivo(QStringLiteral("7"));
    return t;
}

TOtr_CobBanc_Controle ControleSafra(const QList<TOtr_CobBanc_TiTulo> &ATitulos, TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB400)
{
    // Builds a fresh controller per call, so a test can keep it and look at it after a refusal,
    // which GerarSafra does not allow.
    TOtr_CobBanc_Controle c;
    PrepararControle(c, ALayout);
    for (const TOtr_CobBanc_TiTulo &t : ATitulos)
        c.Titulos().Add(t);
    return c;
}

QStringList GerarSafra(const QList<TOtr_CobBanc_TiTulo> &ATitulos)
{
    TOtr_CobBanc_Controle c = ControleSafra(ATitulos);
    TOtr_CobBanc_IntArq_Safra b;
    QStringList l;
    // An ASSERT can't be used in a function that returns a value, so a failed write is recorded
    // here and the caller goes on with whatever lines there are.
    EXPECT_TRUE(b.GerarRemessa(c, l));
    return l;
}

TEST(Safra, NossoNumeroCodigoDeBarrasELinha)
{
    const TOtr_CobBanc_TiTulo t = TituloSafra();
    // The number is padded to eight digits and closed by its modulo 11 digit. With weights 2, 3,
    // 4, 5 and 6 from the right, 12345 adds to 50, which leaves 6, and 11 - 6 is 5.
    EXPECT_EQ(t.NossoNumeroCompleto(), S("000123455"));
    EXPECT_EQ(t.NossoNumeroFormatado(), S("00012345-5"));
    EXPECT_EQ(t.DigitoNossoNumero(), S("5"));
    // The edge of the rule: 6 times 2 is 12, which leaves 1, and the resulting 10 does not fit one
    // digit, so it becomes 0.
    EXPECT_EQ(TituloSafra("6").DigitoNossoNumero(), S("0"));
    EXPECT_EQ(t.CodigoBarra(), S("42297101600000150007012340012345670001234552"));
    // The free field is 7, agency 01234, account with digit 001234567, nosso número with digit
    // 000123455 and a closing 2, 25 digits together.
    EXPECT_EQ(t.CodigoBarra().mid(19), S("7012340012345670001234552"));
    EXPECT_EQ(t.RepresentacaoNumerica(), S("42297.01232 40012.345670 00012.345526 7 10160000015000"));
    EXPECT_EQ(t.LocalPagamento(), S("Pagável em qualquer Banco do Sistema de Compensação"));
    const auto i = T_InterfaceArquivoFactory::GetInterface(S("422"));
    // The cast shows that the factory answers 422 with this very class, and the assertion keeps a
    // null pointer from being used in the next line.
    ASSERT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Safra *>(i.get()), nullptr);
    EXPECT_EQ(i->GetNomeBanco(), S("BANCO SAFRA"));
}

TEST(Safra, DigitoGeralAbaixoDeDoisViraUm)
{
    // Values are walked until the modulo 11 of the other 43 digits gives 0 or 1.
    TOtr_CobBanc_IntArq_Safra b;
    int lAchados = 0;
    // The amounts run from 150.01 in steps of one cent up to 153.99, and the walk stops early once
    // two codes of the wanted kind were met.
    for (int c = 1; c < 400 && lAchados < 2; ++c) {
        TOtr_CobBanc_TiTulo t = TituloSafra();
        t.SetValorDocumento(Currency(150) + Currency(c) / 100);
        const QString lCodigo = t.CodigoBarra();
        // The digit itself stands at index 4 and has to be cut out before the sum, so left(4) and
        // mid(5) join the other 43 digits.
        const QString lResto = T_CBUtil::Modulo11(lCodigo.left(4) + lCodigo.mid(5), 9, false);
        if (lResto.toInt() < 2) {
            EXPECT_EQ(lCodigo.mid(4, 1), S("1")) << c;
            ++lAchados;
        } else {
            EXPECT_EQ(lCodigo.mid(4, 1), lResto) << c;
        }
    }
    // Without this the test would also pass if no amount had ever reached the special case.
    EXPECT_GT(lAchados, 0);
}

// Every field of a detail of a title with all the data a remittance reads.
TEST(Safra, DetalheCampoACampo)
{
    // Each optional value gets a different amount, so that a field written into its neighbour's
    // columns shows up in the table below.
    TOtr_CobBanc_TiTulo t = TituloSafra();
    t.SetValorMoraJuros(Currency(0.25));
    t.SetDataMoraJuros(EncodeDate(2025, 3, 11));
    t.SetPercentualMulta(Currency(2));
    t.SetValorDesconto(Currency(5));
    t.SetDataDesconto(EncodeDate(2025, 3, 1));
    t.SetValorIOF(Currency(0.38));
    t.SetAceiteDocumento(CobBancAd_Sim);
    const QStringList l = GerarSafra({t});
    ASSERT_EQ(l.size(), 3);
    const QString &d = l[1];
    ASSERT_EQ(d.size(), 400);
    const std::pair<std::pair<int, int>, const char *> kCampos[] = {
        {{1, 1}, "1"},
        {{2, 3}, "02"},
        {{4, 17}, "12345678000195"},
        {{18, 31}, "01234001234567"},
        {{32, 62}, "                               "},
        {{63, 71}, "000123455"},
        {{102, 105}, "000 "},
        {{106, 107}, "00"},
        {{108, 108}, "1"},
        {{109, 110}, "01"},
        {{111, 120}, "PED-1     "},
        {{121, 126}, "100325"},
        {{127, 139}, "0000000015000"},
        {{140, 147}, "42200000"},
        {{148, 150}, "01A"},
        {{151, 156}, "100225"},
        {{157, 160}, "0116"},
        {{161, 173}, "0000000000025"},
        {{174, 179}, "010325"},
        {{180, 192}, "0000000000500"},
        {{193, 205}, "0000000000038"},
        {{206, 218}, "1103250200000"},
        {{219, 220}, "01"},
        {{221, 234}, "00011144477735"},
        {{235, 274}, "JOSE DA SILVA                           "},
        {{275, 314}, "RUA DAS FLORES,100,APTO 2               "},
        {{315, 326}, "CENTRO      "},
        {{327, 334}, "01310100"},
        {{335, 351}, "SAO PAULO      SP"},
        {{352, 388}, "                                     "},
        {{389, 394}, "422007"},
        {{395, 400}, "000002"},
    };
    // The range goes into the failure text, because all fields are compared by this one statement.
    for (const auto &[lFaixa, lEsperado] : kCampos)
        EXPECT_EQ(Pos(d, lFaixa.first, lFaixa.second), lEsperado) << lFaixa.first << "-" << lFaixa.second;
}

TEST(Safra, CabecalhoETrailerDeTresTitulos)
{
    // The three amounts, 150.00, 1234.56 and 0.01, make a total of 1384.57, so a lost cent or a
    // skipped title changes the trailer.
    TOtr_CobBanc_TiTulo t2 = TituloSafra("2", "PED-2");
    t2.SetValorDocumento(Currency(1234.56));
    TOtr_CobBanc_TiTulo t3 = TituloSafra("3", "PED-3");
    t3.SetValorDocumento(Currency(0.01));
    const QStringList l = GerarSafra({TituloSafra(), t2, t3});
    ASSERT_EQ(l.size(), 5);
    for (int i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].size(), 400);
        // The numbering runs over all lines, header and trailer included, from 000001 to 000005.
        EXPECT_EQ(Pos(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0').toStdString());
    }
    const QString &h = l[0];
    EXPECT_EQ(Pos(h, 1, 26), "01REMESSA01COBRANCA       ");
    // Agency, account and digit are written without separators, 5 + 8 + 1 digits, and blanks fill
    // the field to 20 columns.
    EXPECT_EQ(Pos(h, 27, 46), "01234001234567      ");
    EXPECT_EQ(Pos(h, 47, 76), "ZELNAR COMERCIO LTDA          ");
    EXPECT_EQ(Pos(h, 77, 100), "422BANCO SAFRA    100225");
    EXPECT_EQ(Pos(h, 101, 391), std::string(291, ' '));
    EXPECT_EQ(Pos(h, 392, 394), "007");
    const QString &tr = l[4];
    EXPECT_EQ(Pos(tr, 1, 368), "9" + std::string(367, ' '));
    // The count covers the details alone, 3 and not the 5 lines of the file; the total after it is
    // 138457 cents in fifteen digits.
    EXPECT_EQ(Pos(tr, 369, 376), "00000003");
    EXPECT_EQ(Pos(tr, 377, 391), "000000000138457");
    EXPECT_EQ(Pos(tr, 392, 394), "007");
}

// Instructions 1 and 2 and the protest days from interest, fine and protest.
struct CasoInstrucao {
    const char *Nome;
    bool Juros, Multa;
    const char *DiasProtesto;
    const char *Instrucoes;  // 157-160
    const char *Dias;        // 106-107
};

// Two slots of two digits have to hold up to three wishes: 01 for interest, 16 for the fine, 10
// for protest. Protest keeps the second slot, and the fine then moves to the first and pushes
// interest out, so all three give 1610. Without protest the fine takes the second slot: 0116 with
// interest, 0016 alone. Days keep their last two digits, 120 becoming 20.
const CasoInstrucao kInstrucoes[] = {
    {"nada", false, false, "", "0000", "00"},
    {"protesto", false, false, "5", "0010", "05"},
    {"zero_nao_protesta", false, false, "0", "0000", "00"},
    {"juros", true, false, "", "0100", "00"},
    {"juros_protesto", true, false, "5", "0110", "05"},
    {"multa", false, true, "", "0016", "00"},
    {"multa_protesto", false, true, "5", "1610", "05"},
    {"juros_multa", true, true, "", "0116", "00"},
    {"juros_multa_protesto", true, true, "5", "1610", "05"},
    {"dias_longos_ficam_os_ultimos", false, false, "120", "0010", "20"},
};

class InstrucoesSafra : public testing::TestWithParam<CasoInstrucao> {};

TEST_P(InstrucoesSafra, CamposDeInstrucaoEProtesto)
{
    const CasoInstrucao &c = GetParam();
    TOtr_CobBanc_TiTulo t = TituloSafra();
    if (c.Juros)
        t.SetValorMoraJuros(Currency(0.05));
    if (c.Multa)
        t.SetPercentualMulta(Currency(2));
    // An empty text and "0" both mean no protest, so the instruction and the day columns must stay
    // at zero for either.
    t.SetDiasParaProtesto(S(c.DiasProtesto));
    const QString d = GerarSafra({t})[1];
    EXPECT_EQ(Pos(d, 157, 160), c.Instrucoes);
    EXPECT_EQ(Pos(d, 106, 107), c.Dias);
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores only, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Safra, InstrucoesSafra, testing::ValuesIn(kInstrucoes),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(Safra, MovimentoEspecieEmissao)
{
    TOtr_CobBanc_TiTulo lNaoProtestar = TituloSafra();
    lNaoProtestar.SetTipoOcorrencia(13);
    // The fine is set on an instruction on purpose: the zeros expected further down prove
    // something only because the title does carry one.
    lNaoProtestar.SetPercentualMulta(Currency(2));
    TOtr_CobBanc_TiTulo lFatura = TituloSafra();
    lFatura.SetEspecieDocumento(TEspT_FAT_Fatura);
    TOtr_CobBanc_TiTulo lBancoEmite = TituloSafra();
    lBancoEmite.SetEmissaoBoleto(CobBancEB_BancoEmite);
    TOtr_CobBanc_TiTulo lAbatimento = TituloSafra();
    lAbatimento.SetTipoOcorrencia(3);
    lAbatimento.SetValorAbatimento(Currency(12.34));
    // The species of the title before does not carry over.
    const QStringList l = GerarSafra({TituloSafra(), lFatura, lNaoProtestar, lBancoEmite, lAbatimento});
    EXPECT_EQ(Pos(l[1], 148, 149), "01");
    EXPECT_EQ(Pos(l[2], 148, 149), "  ");
    EXPECT_EQ(Pos(l[3], 109, 110), "10");
    // Only a registration writes the fine: an instruction writes the rebate.
    EXPECT_EQ(Pos(l[3], 206, 218), "0000000000000");
    // When the bank issues the boleto the number columns stay zero, digit included, although the
    // title has 12345.
    EXPECT_EQ(Pos(l[4], 63, 71), "000000000");
    EXPECT_EQ(Pos(l[5], 109, 110), "04");
    // Columns 206 to 218 change their meaning with the movement: for a rebate they are one amount,
    // 12.34 as thirteen digits of cents.
    EXPECT_EQ(Pos(l[5], 206, 218), "0000000001234");
}

TEST(Safra, RemessaTudoOuNada)
{
    TOtr_CobBanc_TiTulo lSustar = TituloSafra("99", "PED-99");
    lSustar.SetTipoOcorrencia(7);
    TOtr_CobBanc_TiTulo lReemite = TituloSafra("98", "PED-98");
    lReemite.SetEmissaoBoleto(CobBancEB_BancoReemite);
    const std::pair<TOtr_CobBanc_TiTulo, QString> kCasos[] = {
        {lSustar, S("Ocorrência inválida em remessa - Nosso número: 99 / Seu número: PED-99")},
        {lReemite, S("Identificação inválida de emissão de boleto em remessa - Nosso número: 98 / Seu número: PED-98")},
    };
    for (const auto &[lRuim, lMensagem] : kCasos) {
        // The refused title comes second, so a valid detail has already been dealt with when the
        // exception is raised.
        TOtr_CobBanc_Controle c = ControleSafra({TituloSafra(), lRuim});
        TOtr_CobBanc_IntArq_Safra b;
        // The list starts with a line in it, so the empty list expected at the end also shows that
        // old content is gone after a refusal.
        QStringList l{S("linha anterior")};
        EXPECT_EQ(Mensagem([&] { b.GerarRemessa(c, l); }), lMensagem);
        // The good title's lines are not left behind as if they were a file.
        EXPECT_TRUE(l.isEmpty());
    }
}

TEST(Safra, Cnab240Recusado)
{
    const QString kMensagem = S("Modelo de 240 Bytes não disponivel para o banco Safra!");
    TOtr_CobBanc_Controle c = ControleSafra({TituloSafra()}, CobBancLA_CNAB240);
    TOtr_CobBanc_IntArq_Safra b;
    QStringList l;
    // Mensagem gives only the text, and here the exception's type matters too. Another type would
    // pass this catch and fail the test.
    try {
        b.GerarRemessa(c, l);
        ADD_FAILURE() << "remessa 240 aceita";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), kMensagem);
    }
    EXPECT_TRUE(l.isEmpty());
    QString h(240, u' ');
    h.replace(0, 3, S("422"));
    // Index 142 is column 143, the same place where the other returns of 240 columns carry their
    // 2.
    h[142] = u'2';
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, {h, h, h}); }), kMensagem);
}

// Detalhe depends on fields being laid down in list order, later ones over earlier ones.
QString Linha(std::initializer_list<std::pair<int, QString>> ACampos) { return LinhaCom(400, ACampos); }

QString Z(int n) { return QString(n, u'0'); }

QString Cabecalho(const char *ABanco = "422", const char *AData = "120325")
{
    // Bank and date are parameters so that a test can spoil or move exactly one of them while the
    // rest of the header stays valid. The 042 in column 392 is read as file number 42.
    return Linha({{1, S("02RETORNO01COBRANCA")}, {47, S("ZELNAR COMERCIO LTDA")}, {77, S(ABanco)}, {80, S("BANCO SAFRA")},
                  {95, S(AData)}, {392, S("042")}, {395, S("000001")}});
}

QString Detalhe(const char *AOcorrencia, const char *AMotivo, const char *AData, const char *ASeuNumero,
                const char *ACredito = "130325")
{
    // The 140 zeros cover columns 153 to 292 and must come before the five amounts, which
    // overwrite parts of them; the last one, at 280, ends exactly at 292. The amounts are 150.00,
    // fee 2.50, paid 149.00, 1.00 of interest and 0.05 of other credits. The reason has three
    // digits here, in columns 105 to 107.
    return Linha({{1, S("102")}, {4, S("12345678000195")}, {18, S("01234")}, {23, S("00123456")}, {31, S("7")},
                  {63, S("00012345")}, {105, S(AMotivo)}, {108, S("1")}, {109, S(AOcorrencia)}, {111, S(AData)},
                  {117, S(ASeuNumero)}, {153, Z(140)}, {153, S("0000000015000")}, {176, S("0000000000250")},
                  {254, S("0000000014900")}, {267, S("0000000000100")}, {280, S("0000000000005")}, {296, S(ACredito)}});
}

TEST(Safra, RetornoLido)
{
    // The order carries the checks: the type 4 record must not become a title, and the detail
    // without credit date follows one that has it.
    const QStringList r{Cabecalho(),
                        Detalhe("06", "000", "120325", "PED-1"),
                        Linha({{1, S("4")}}),
                        Detalhe("03", "011", "311299", "", "000000"),
                        Detalhe("99", "999", "010169", "PED-3"),
                        Linha({{1, S("9")}})};
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Safra b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    EXPECT_EQ(c.LayoutArquivo(), CobBancLA_CNAB400);
    EXPECT_EQ(c.DataArquivo(), EncodeDate(2025, 3, 12));
    EXPECT_EQ(c.NumeroArquivo(), 42);
    ASSERT_EQ(c.Titulos().Count(), 3);
    const TOtr_CobBanc_TiTulo &t = c.Titulos().GetItem(0);
    EXPECT_EQ(t.Cedente().TipoInscricao(), CobBancTi_PessoaJuridica);
    EXPECT_EQ(t.Cedente().NumeroCPFCGC(), S("12345678000195"));
    EXPECT_EQ(t.Cedente().Nome(), S("ZELNAR COMERCIO LTDA"));
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), S("422"));
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia(), S("01234"));
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoConta(), S("7"));
    // Agency and nosso número come back as the file has them, leading zeros included, so 12345 is
    // read as 00012345. Code comparing it with the number sent has to allow for that.
    EXPECT_EQ(t.NossoNumero(), S("00012345"));
    EXPECT_EQ(t.Carteira(), S("1"));
    EXPECT_EQ(t.CodigoRetorno(), S("06"));
    EXPECT_EQ(t.OcorrenciaOriginal(), S("06"));
    EXPECT_EQ(t.DescricaoOcorrenciaOriginal(), S("06 - LIQUIDAÇÃO NORMAL"));
    EXPECT_EQ(t.MotivoRejeicaoComando(), S("000"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), QString());
    EXPECT_EQ(t.SeuNumero(), S("PED-1"));
    EXPECT_TRUE(t.RetornoNossoNumero());
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 3, 12));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 3, 13));
    EXPECT_EQ(t.ValorDocumento(), Currency(150));
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(2.5));
    EXPECT_EQ(t.ValorPago(), Currency(149));
    EXPECT_EQ(t.ValorMoraJuros(), Currency(1));
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(0.05));

    const TOtr_CobBanc_TiTulo &lRejeitado = c.Titulos().GetItem(1);
    EXPECT_EQ(lRejeitado.DescricaoOcorrenciaOriginal(), S("03 - ENTRADA REJEITADA"));
    EXPECT_EQ(lRejeitado.DescricaoMotivoRejeicaoComando(), S("NOSSO NÚMERO FORA DA FAIXA"));
    // Year 99 falls into 1999, while the 69 of the third detail falls into 2069.
    EXPECT_EQ(lRejeitado.DataOcorrencia(), EncodeDate(1999, 12, 31));
    EXPECT_FALSE(lRejeitado.RetornoNossoNumero());
    // Zeros are no credit date, whatever the detail before carried.
    EXPECT_EQ(lRejeitado.DataCredito(), 0);

    const TOtr_CobBanc_TiTulo &lDesconhecido = c.Titulos().GetItem(2);
    // The two texts treat unknown codes differently: an unlisted occurrence stays empty, an
    // unlisted reason gets the general message.
    EXPECT_EQ(lDesconhecido.DescricaoOcorrenciaOriginal(), QString());
    EXPECT_EQ(lDesconhecido.DescricaoMotivoRejeicaoComando(), S("Erro desconhecido."));
    EXPECT_EQ(lDesconhecido.DataOcorrencia(), EncodeDate(2069, 1, 1));
}

TEST(Safra, RetornoDataDoArquivoAno70)
{
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Safra b;
    // Year 70 is the first that counts as 19xx, next to the 69 read as 2069 above. File date and
    // occurrence date have to follow the same rule.
    ASSERT_TRUE(b.LerRetorno(c, {Cabecalho("422", "010170"), Detalhe("02", "000", "010170", "PED-1"), Linha({{1, S("9")}})}));
    EXPECT_EQ(c.DataArquivo(), EncodeDate(1970, 1, 1));
    EXPECT_EQ(c.Titulos().GetItem(0).DataOcorrencia(), EncodeDate(1970, 1, 1));
}

TEST(Safra, RetornoRecusado)
{
    TOtr_CobBanc_Controle c;
    c.SetNomeArquivo(S("/tmp/safra.ret"));
    TOtr_CobBanc_IntArq_Safra b;
    QString lOutroTipo = Cabecalho();
    // Overwrites RETORNO in columns 3 to 9 with a word of the same length, so the line keeps its
    // width and only the kind of file is wrong.
    lOutroTipo.replace(2, 7, S("REMESSA"));
    const QString lDetalhe = Detalhe("06", "000", "120325", "PED-1");
    const QString lTrailer = Linha({{1, S("9")}});
    // LerRetorno400 is called directly, so each refusal is this method's own check. Every call
    // spoils one thing: the kind of file, the bank, the presence of lines, then the width, where
    // one missing column is enough.
    EXPECT_EQ(Mensagem([&] { b.LerRetorno400(c, {lOutroTipo, lDetalhe, lTrailer}); }),
              S("/tmp/safra.ret não é um arquivo de retorno de cobrança com layout CNAB400"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno400(c, {Cabecalho("341"), lDetalhe, lTrailer}); }),
              S("Este não é um retorno de cobrança do banco 422 - BANCO SAFRA"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno400(c, {}); }), S("O retorno está vazio. Não há dados para processar"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno400(c, {Cabecalho().left(399), lDetalhe, lTrailer}); }),
              S("Tamanho de registro diferente de 400 bytes. Tamanho = 399 bytes"));
    // The layout still reads as CobBancLA_Outro after four refusals, so it must not be set before
    // the checks have passed.
    EXPECT_EQ(c.LayoutArquivo(), CobBancLA_Outro);
    // A rejection code that is no number ends the read.
    EXPECT_THROW(b.LerRetorno400(c, {Cabecalho(), Detalhe("06", "0A1", "120325", "PED-1"), lTrailer}), EConvertError);
}

TEST(Safra, TextosDeOcorrenciaERejeicao)
{
    TOtr_CobBanc_IntArq_Safra b;
    EXPECT_EQ(b.GetDescricaoOcorrencia(S("  ")), QString());
    // The texts are compared exactly: 44 has an en dash after the code and 58 a hyphen, so evening
    // them out would break one of these.
    EXPECT_EQ(b.GetDescricaoOcorrencia(S("44")), S("44 – ACEITE DO TÍTULO DDA PELO PAGADOR"));
    EXPECT_EQ(b.GetDescricaoOcorrencia(S("58")), S("58 - INSTRUÇÃO NÃO NEGATIVAR ACEITA"));
    // An occurrence that is not in the list gives an empty text, the same answer as blanks.
    EXPECT_EQ(b.GetDescricaoOcorrencia(S("07")), QString());
    // Codes 062 and 085 share one text, while 063 between them is not listed and falls to the
    // general message. 000 means that there is no reason.
    const std::pair<const char *, const char *> kRejeicoes[] = {
        {"000", ""},
        {"001", "MOEDA INVÁLIDA"},
        {"062", "OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
        {"085", "OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
        {"103", "INSTRUÇÃO NÃO PERMITIDA - TÍT INEXISTENTE"},
        {"063", "Erro desconhecido."},
    };
    for (const auto &[lCodigo, lTexto] : kRejeicoes)
        EXPECT_EQ(TOtr_CobBanc_IntArq_Safra::GetDescricaoMotivoRejeicao(S(lCodigo)), S(lTexto)) << lCodigo;
}

}  // namespace
