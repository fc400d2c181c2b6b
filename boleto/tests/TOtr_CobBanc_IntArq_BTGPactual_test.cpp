// BTG Pactual: twenty-digit nosso número with its base-7 digit, barcode and line, the
// CNAB 240 remittance's bank fields, movement, discount and protest codes, and the bank's
// own CNAB 240 return reader; CNAB 400 is refused.
#include <gtest/gtest.h>

#include <functional>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BTGPactual.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// Starts from the shared title for bank 208 and fixes carteira 1 and 1.234,50, so a test sets just
// the fields it is about. Numbers are passed short: 123 comes out as twenty digits with leading
// zeros. The seu número matters where an error message quotes it.
TOtr_CobBanc_TiTulo TituloBTG(const char *ANossoNumero = "123", const char *ASeuNumero = "PED-1")
{
    TOtr_CobBanc_TiTulo t = TituloTeste("208", ANossoNumero, ASeuNumero);
    t.SetCarteira(QStringLiteral("1"));
    t.SetValorDocumento(Currency(1234.5));
    return t;
}

// The layout is fixed to CNAB 240, so for one title with P, Q and R the tests can address lines by
// index: 0 is the file header, 1 the lot header, 2 to 4 the segments, and the two trailers close
// the list.
QStringList GerarBTG(const QList<TOtr_CobBanc_TiTulo> &ATitulos)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_BTGPactual>(ATitulos, CobBancLA_CNAB240);
}

TEST(BTGPactual, NossoNumeroCodigoDeBarrasELinha)
{
    const TOtr_CobBanc_TiTulo t = TituloBTG();
    EXPECT_EQ(t.NossoNumeroCompleto(), S("00000000000000000123"));
    // With weights 2 to 7 from the right, 3*2 + 2*3 + 1*4 = 16; 16 mod 11 is 5, and 11 - 5 gives
    // 6. The padding zeros add nothing to the sum.
    EXPECT_EQ(t.DigitoNossoNumero(), S("6"));
    EXPECT_EQ(t.NossoNumeroFormatado(), S("1/123-6"));
    // Agency 1234, carteira 1, account 12345, due 10/03/2025, 1.234,50.
    EXPECT_EQ(t.CodigoBarra(), S("20899101600001234501234010000000012300123450"));
    // After factor 1016 and amount 0000123450 the barcode holds 1234, 01, 00000000123, 0012345 and
    // 0: agency, two-digit carteira, the last eleven digits of the nosso número, seven-digit
    // account and a closing zero. The line regroups these same digits and adds a check digit to
    // each of its first three groups.
    EXPECT_EQ(t.RepresentacaoNumerica(), S("20891.23406 10000.000017 23001.234501 9 10160000123450"));
    EXPECT_EQ(t.LocalPagamento(), S("PREFERENCIALMENTE EM CANAIS ELETRÔNICOS DA SUA INSTITUIÇÃO FINANCEIRA"));
    const auto i = T_InterfaceArquivoFactory::GetInterface(S("208"));
    // The cast shows that the factory maps code 208 to this class. ASSERT ends the test on a
    // failure, so i is not dereferenced below when it holds nothing usable.
    ASSERT_NE(dynamic_cast<TOtr_CobBanc_IntArq_BTGPactual *>(i.get()), nullptr);
    EXPECT_EQ(i->GetNomeBanco(), S("BTG PACTUAL"));
}

// Walks 300 amounts, from 100,00 to 102,99, so that the general digit varies, and compares both
// the barcode and the line with a digit worked out here from the rest of the code.
TEST(BTGPactual, DigitoGeralFicaEntreUmENove)
{
    int lUns = 0;
    for (int c = 0; c < 300; ++c) {
        TOtr_CobBanc_TiTulo t = TituloBTG();
        t.SetValorDocumento(Currency(100) + Currency(c) / 100);
        const QString lCodigo = t.CodigoBarra();
        ASSERT_EQ(lCodigo.size(), 44);
        // The general digit sits at index 4 and is no part of its own sum, so it is cut out and
        // the other 43 digits go through modulo 11 with weights up to 9.
        const int lCalculado = T_CBUtil::Modulo11(lCodigo.left(4) + lCodigo.mid(5), 9, false).toInt();
        // A general digit of 0 is not allowed in a boleto barcode, so results 0 and 1 are both
        // written as 1.
        const QString lEsperado = lCalculado < 2 ? S("1") : QString::number(lCalculado);
        EXPECT_EQ(lCodigo.mid(4, 1), lEsperado) << c;
        // In the line the same digit stands alone at index 38, after groups of 11, 12 and 12
        // characters and the space that follows each.
        EXPECT_EQ(t.RepresentacaoNumerica().mid(38, 1), lEsperado) << c;
        lUns += lCalculado < 2;
    }
    // Without at least one amount whose result is below 2, the loop would pass without having
    // tried the replacement by 1.
    EXPECT_GT(lUns, 0);
}

TEST(BTGPactual, CamposDoBancoNoArquivo)
{
    TOtr_CobBanc_TiTulo t = TituloBTG();
    t.SetImprimeDocInstrucao(true);
    // The outer spaces are there to be trimmed and the inner one to be kept: positions 63-77 must
    // read "NF 4711" filled up to fifteen characters.
    t.SetNumeroDocumento(QStringLiteral("  NF 4711 "));
    const QStringList l = GerarBTG({t});
    ASSERT_EQ(l.size(), 7);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    const QString &h = l[0];
    // Pos takes the layout's own positions, counted from 1 with both ends included, so 33 to 52 is
    // twenty characters; the list of lines counts from 0.
    EXPECT_EQ(Pos(h, 33, 52), std::string(20, ' '));
    EXPECT_EQ(Pos(h, 58, 58), " ");
    EXPECT_EQ(Pos(h, 164, 166), "103");
    EXPECT_EQ(Pos(h, 223, 240), std::string(18, ' '));
    const QString &lote = l[1];
    EXPECT_EQ(Pos(lote, 12, 16), "  060");
    EXPECT_EQ(Pos(lote, 34, 53), std::string(20, ' '));
    EXPECT_EQ(Pos(lote, 59, 59), " ");
    EXPECT_EQ(Pos(lote, 200, 207), "00000000");
    const QString &p = l[2];
    EXPECT_EQ(Pos(p, 14, 17), "P 01");
    EXPECT_EQ(Pos(p, 63, 77), "NF 4711        ");
    EXPECT_EQ(Pos(p, 101, 105), "00000");
    EXPECT_EQ(Pos(p, 143, 150), "00000000");
    EXPECT_EQ(Pos(p, 221, 223), "300");
    EXPECT_EQ(Pos(p, 230, 239), "0000000000");
    EXPECT_EQ(Pos(l[3], 14, 17), "Q 01");
    const QString &r = l[4];
    EXPECT_EQ(Pos(r, 14, 17), "R 01");
    EXPECT_EQ(Pos(r, 42, 65), std::string(24, '0'));
    // The pieces add up to the 61 characters from 180 to 240: 20 + 8 + 3 + 5 + 1 + 12 + 3 + 9.
    // Adjoining fields are compared in one go, so a field of the wrong width shifts the rest and
    // fails too.
    EXPECT_EQ(Pos(r, 180, 240),
              std::string(20, ' ') + "00000000" + "000" + "00000" + " " + std::string(12, '0') + "  0" + std::string(9, ' '));
    EXPECT_EQ(Pos(l[6], 30, 35), "000000");
}

// Movement code of P, Q and R from the instruction kind.
TEST(BTGPactual, MovimentoPorInstrucao)
{
    // The codes follow no formula: kind 3 gives 04, kind 6 gives 09, and kind 10 goes back to 07.
    // A new kind therefore needs its own pair here.
    const std::pair<TCobBanc_TipoOcorrencia, const char *> kCasos[] = {
        {kCobBancOcorrenciaRegistro, "01"}, {2, "02"}, {3, "04"}, {4, "05"}, {5, "06"}, {6, "09"},
        {8, "10"}, {9, "11"}, {10, "07"}, {11, "08"}, {12, "31"},
    };
    for (const auto &[lTipo, lCodigo] : kCasos) {
        TOtr_CobBanc_TiTulo t = TituloBTG();
        t.SetTipoOcorrencia(lTipo);
        t.SetImprimeDocInstrucao(true);
        const QStringList l = GerarBTG({t});
        for (int i = 2; i <= 4; ++i)
            EXPECT_EQ(Pos(l[i], 16, 17), lCodigo) << int(lTipo) << " linha " << i;
    }
}

// Kinds 7, 13 and 14 have no movement code at this bank, so the remittance stops with a message
// that names the title by its full nosso número and its seu número.
TEST(BTGPactual, InstrucaoSemCodigoNaoGeraArquivo)
{
    for (TCobBanc_TipoOcorrencia lTipo : {7, 13, 14}) {
        TOtr_CobBanc_TiTulo lRuim = TituloBTG("77", "PED-77");
        lRuim.SetTipoOcorrencia(lTipo);
        TOtr_CobBanc_Controle c;
        PrepararControle(c, CobBancLA_CNAB240);
        // The valid title goes first on purpose: the list must be empty after the failure, so no
        // lines of a title already handled may remain in it.
        c.Titulos().Add(TituloBTG());
        c.Titulos().Add(lRuim);
        TOtr_CobBanc_IntArq_BTGPactual b;
        QStringList l;
        EXPECT_EQ(Mensagem([&] { b.GerarRemessa(c, l); }),
                  S("Ocorrência inválida em remessa - Nosso número: 00000000000000000077 / Seu número: PED-77"));
        EXPECT_TRUE(l.isEmpty()) << int(lTipo);
    }
}

// One row of the segment P cases. Days are kept relative to the due date, 10 March 2025, so 5 days
// before it must appear as 05032025.
struct CasoDescontoProtesto {
    const char *Nome;
    double Desconto;
    int DiasDesconto;  // before the due date; 0: no discount date
    // Text as the title stores it, separate from the date below. Both "" and "0" stand for no
    // protest and give 300.
    const char *DiasParaProtesto;
    int DiasProtesto;  // after the due date
    TTipoDiasProtesto Tipo;
    const char *Data;      // 143-150
    const char *Protesto;  // 221-223
};

// The protest field is one code digit and two digits of days: 10 days give 110 for running and
// working days alike, 30 days of the Negativar type give 830. In the last row the text says 10 but
// no later date is set, and the result is 100, so the days come from the date. A discount without
// its own date takes the due date.
const CasoDescontoProtesto kDescontoProtesto[] = {
    {"sem_desconto_sem_protesto", 0, 0, "", 0, TpDiaProt_Corrido, "00000000", "300"},
    {"desconto_com_data", 5, 5, "0", 0, TpDiaProt_Corrido, "05032025", "300"},
    {"desconto_sem_data_usa_vencimento", 5, 0, "", 0, TpDiaProt_Corrido, "10032025", "300"},
    {"protesto_corrido", 0, 0, "10", 10, TpDiaProt_Corrido, "00000000", "110"},
    {"protesto_util", 0, 0, "10", 10, TpDiaProt_Util, "00000000", "110"},
    {"protesto_negativar_30", 0, 0, "30", 30, TpDiaProt_CorridoNegativar, "00000000", "830"},
    {"protesto_sem_data_posterior", 0, 0, "10", 0, TpDiaProt_CorridoNegativar, "00000000", "100"},
};

class DescontoProtestoBTG : public testing::TestWithParam<CasoDescontoProtesto> {};

TEST_P(DescontoProtestoBTG, SegmentoP)
{
    const CasoDescontoProtesto &c = GetParam();
    TOtr_CobBanc_TiTulo t = TituloBTG();
    t.SetValorDesconto(Currency(c.Desconto));
    // Zero leaves the date as the shared title has it, which is how the case without a discount
    // date is reached.
    if (c.DiasDesconto)
        t.SetDataDesconto(t.DataVencimento() - c.DiasDesconto);
    t.SetDiasParaProtesto(S(c.DiasParaProtesto));
    if (c.DiasProtesto)
        t.SetDataProtesto(t.DataVencimento() + c.DiasProtesto);
    t.SetTipoDiasProtesto(c.Tipo);
    const QString p = GerarBTG({t})[2];
    EXPECT_EQ(Pos(p, 143, 150), c.Data);
    EXPECT_EQ(Pos(p, 221, 223), c.Protesto);
}

// The row's name becomes part of the test name, so it must be unique and made of ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(BTGPactual, DescontoProtestoBTG, testing::ValuesIn(kDescontoProtesto),
                         [](const auto &info) { return std::string(info.param.Nome); });

// Fields are given as a position counted from 1 and a text, and are written in the order listed,
// so a later field may overwrite part of an earlier one.
QString Linha(std::initializer_list<std::pair<int, QString>> ACampos, int ATamanho = 240)
{
    return LinhaCom(ATamanho, ACampos);
}

QString Z(int n) { return QString(n, u'0'); }

// A valid file header: type 0 at position 8 and the return mark 2 at 143. It carries no date; the
// one expected for the file, 12 March 2025, is in the lot header at 192.
QString HeaderRetorno(const char *ABanco = "208")
{
    return Linha({{1, S(ABanco)}, {4, S("0000")}, {8, S("0")}, {18, S("2")}, {19, S("12345678000195")}, {53, S("01234")},
                  {59, S("000000012345")}, {71, S("6")}, {73, S("ZELNAR COMERCIO LTDA")}, {143, S("2")},
                  {158, S("000042")}});
}

QString LoteRetorno() { return Linha({{1, S("208")}, {8, S("1")}, {9, S("T01")}, {192, S("12032025")}}); }

// Segment T brings the title's identity, amount and fee. Amounts are fifteen digits in cents:
// 000000000015000 is 150,00 and 000000000000250 is 2,50.
QString SegmentoT(const char *ACodigo, const char *ANossoNumero, const char *ASeuNumero, const char *AOcorrencia)
{
    return Linha({{1, S("20800013")}, {14, S("T")}, {16, S(ACodigo)}, {38, S(ANossoNumero)}, {82, S("000000000015000")},
                  {106, S(ASeuNumero)}, {133, S("1")}, {134, S("000011144477735")}, {149, S("JOSE DA SILVA")},
                  {199, S("000000000000250")}, {214, S(AOcorrencia)}});
}

// Segment U completes the title begun by the T before it. The ninety zeros from 18 to 107 must
// come first, since the interest at 18 and the paid amount at 78 are then written over them.
QString SegmentoU(const char *ACredito)
{
    return Linha({{1, S("20800013")}, {14, S("U")}, {18, Z(90)}, {18, S("000000000000100")}, {78, S("000000000014900")},
                  {138, S("12032025")}, {146, S(ACredito)}});
}

// Two T and U pairs must give two titles, with the company's data from the file header copied to
// the title.
TEST(BTGPactual, RetornoDeDoisTitulos)
{
    const QStringList r{HeaderRetorno(),
                        LoteRetorno(),
                        SegmentoT("06", "00000000000000000123", "PED-1", "0000000000"),
                        SegmentoU("13032025"),
                        SegmentoT("03", "00000000000000000124", "PED-2", "0809"),
                        SegmentoU("        "),
                        Linha({{1, S("20800015")}}),
                        Linha({{1, S("20899999")}})};
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_BTGPactual b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    EXPECT_EQ(c.LayoutArquivo(), CobBancLA_CNAB240);
    EXPECT_EQ(c.NumeroArquivo(), 42);
    EXPECT_EQ(c.DataArquivo(), EncodeDate(2025, 3, 12));
    ASSERT_EQ(c.Titulos().Count(), 2);
    const TOtr_CobBanc_TiTulo &t = c.Titulos().GetItem(0);
    EXPECT_EQ(t.CodigoRetorno(), S("06"));
    EXPECT_EQ(t.NossoNumero(), S("00000000000000000123"));
    EXPECT_EQ(t.SeuNumero(), S("PED-1"));
    EXPECT_EQ(t.ValorDocumento(), Currency(150));
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(2.5));
    EXPECT_EQ(t.ValorMoraJuros(), Currency(1));
    EXPECT_EQ(t.ValorPago(), Currency(149));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 3, 12));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 3, 13));
    EXPECT_EQ(t.Sacado().TipoInscricao(), CobBancTi_PessoaFisica);
    EXPECT_EQ(t.Sacado().Nome(), S("JOSE DA SILVA"));
    EXPECT_FALSE(t.RetornoNossoNumero());
    EXPECT_EQ(t.Cedente().TipoInscricao(), CobBancTi_PessoaJuridica);
    EXPECT_EQ(t.Cedente().NumeroCPFCGC(), S("12345678000195"));
    EXPECT_EQ(t.Cedente().Nome(), S("ZELNAR COMERCIO LTDA"));
    EXPECT_EQ(t.Cedente().ContaBancaria().Banco().Codigo(), S("208"));
    EXPECT_EQ(t.Cedente().ContaBancaria().CodigoAgencia(), S("01234"));
    EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta(), S("000000012345"));
    EXPECT_EQ(t.Cedente().ContaBancaria().DigitoConta(), S("6"));
    EXPECT_EQ(t.Cedente().CodigoCedente(), QString());
    const TOtr_CobBanc_TiTulo &t2 = c.Titulos().GetItem(1);
    EXPECT_EQ(t2.CodigoRetorno(), S("03"));
    EXPECT_EQ(t2.CodigoOcorrencia(), S("0809"));
    EXPECT_EQ(t2.MotivoRejeicaoComando(), S("0809"));
    // A credit date that is no date leaves the one the title had.
    EXPECT_EQ(t2.DataCredito(), EncodeDate(2025, 3, 13));
}

// The Y record between the pairs gives no title and must not end the reading, so PED-2 still comes
// out as the second of two.
TEST(BTGPactual, OutroSegmentoNaoParaALeitura)
{
    const QStringList r{HeaderRetorno(),
                        LoteRetorno(),
                        SegmentoT("06", "00000000000000000123", "PED-1", ""),
                        SegmentoU("13032025"),
                        Linha({{1, S("20800013")}, {14, S("Y")}}),
                        SegmentoT("06", "00000000000000000124", "PED-2", ""),
                        SegmentoU("13032025"),
                        Linha({{1, S("20800015")}}),
                        Linha({{1, S("20899999")}})};
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_BTGPactual b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    ASSERT_EQ(c.Titulos().Count(), 2);
    EXPECT_EQ(c.Titulos().GetItem(1).SeuNumero(), S("PED-2"));
}

TEST(BTGPactual, RetornoRecusado)
{
    TOtr_CobBanc_Controle c;
    // The name is set because the message for a file that is no return quotes it.
    c.SetNomeArquivo(S("/tmp/btg.ret"));
    TOtr_CobBanc_IntArq_BTGPactual b;
    const QString t = SegmentoT("06", "1", "PED-1", "");
    const QString u = SegmentoU("13032025");
    QString lNaoRetorno = HeaderRetorno();
    // Index 142 is position 143, the remittance or return mark; below, index 7 is the record type
    // and index 8 the start of the lot's service. Each spoilt line differs from a valid one in
    // just that place, so the message can be tied to one check.
    lNaoRetorno[142] = u'1';
    QString lNaoHeader = HeaderRetorno();
    lNaoHeader[7] = u'1';
    QString lNaoLote = LoteRetorno();
    lNaoLote.replace(8, 3, S("R01"));
    const std::pair<QStringList, const char *> kCasos[] = {
        {{}, "O retorno está vazio. Não há dados para processar"},
        {{HeaderRetorno().left(239), LoteRetorno(), t, u}, "Tamanho de registro diferente de 240 bytes. Tamanho = 239 bytes"},
        {{lNaoRetorno, LoteRetorno(), t, u}, "/tmp/btg.ret não é um arquivo de retorno de cobrança com layout CNAB240"},
        {{HeaderRetorno("341"), LoteRetorno(), t, u}, "Este não é um retorno de cobrança do banco 208 - BTG PACTUAL"},
        {{lNaoHeader, LoteRetorno(), t, u},
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {{HeaderRetorno(), lNaoLote, t, u}, "Este não é um lote de retorno de cobrança"},
    };
    // LerRetorno240 is called directly, so these messages come from the CNAB 240 reader itself and
    // not from the step that chooses a layout.
    for (const auto &[lLinhas, lMensagem] : kCasos)
        EXPECT_EQ(Mensagem([&] { b.LerRetorno240(c, lLinhas); }), S(lMensagem));
}

TEST(BTGPactual, Cnab400Recusado)
{
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB400);
    c.Titulos().Add(TituloBTG());
    TOtr_CobBanc_IntArq_BTGPactual b;
    QStringList l;
    EXPECT_THROW(b.GerarRemessa(c, l), TExceptionRecursoNaoDisponivel);
    // The line is a well-formed CNAB 400 return header for bank 208, so the refusal concerns the
    // layout and not a damaged file.
    const QString h = Linha({{1, S("02RETORNO01COBRANCA")}, {77, S("208")}}, 400);
    EXPECT_THROW(b.LerRetorno(c, {h, h, h}), TExceptionRecursoNaoDisponivel);
}

}  // namespace
