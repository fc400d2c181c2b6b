// Caixa: the free field and its digit, the CNAB 240 remittance (golden file), its return
// and rejection texts; CNAB 400 is refused.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Caixa.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// The defaults give the first row of kNumeros. PED-1 is the seu número that the refusal messages
// quote, and carteira 14 supplies the 1 and the 4 set between the pieces of the nosso número in
// the free field.
TOtr_CobBanc_TiTulo TituloCaixa(const char *ACodigo = "123456", const char *ANossoNumero = "1", const char *ADigito = "7")
{
    TOtr_CobBanc_TiTulo t = TituloTeste("104", ANossoNumero, "PED-1");
    t.Cedente().SetCodigoCedente(QString::fromLatin1(ACodigo));
    t.Cedente().SetDigitoCodigoCedente(QString::fromLatin1(ADigito));
    t.SetCarteira(QStringLiteral("14"));
    return t;
}

QStringList GerarCaixa(const QList<TOtr_CobBanc_TiTulo> &ATitulos, TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB240)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_Caixa>(ATitulos, ALayout);
}

// CampoLivre has 25 digits: seven of the cedente code, the nosso número padded to 15 and cut 3, 3
// and 9 with 1 and 4 in between, then a check digit. Code 654321, digit 0 and number
// 123456789012345 give 6543210 123 1 456 4 789012345 8. In CodigoBarra the bank, the currency
// digit, the general digit, the factor and a ten-digit amount come before it.
struct CasoNumeros {
    const char *Nome;
    const char *Codigo;
    const char *Digito;
    const char *NossoNumero;
    const char *CampoLivre;
    const char *CodigoBarra;
    const char *Linha;
};

// Due 10 March 2025 (factor 1016), 150.00.
const CasoNumeros kNumeros[] = {
    {"codigo_6_com_digito", "123456", "7", "1", "1234567000100040000000014",
     "10495101600000150001234567000100040000000014", "10491.23456 67000.100049 00000.000141 5 10160000015000"},
    // Eight characters: its rightmost seven digits, the code's digit ignored.
    {"codigo_8_sem_digito", "12345678", "9", "77", "2345678000100040000000776",
     "10492101600000150002345678000100040000000776", "10492.34568 78000.100046 00000.007765 2 10160000015000"},
    {"nosso_numero_15", "654321", "0", "123456789012345", "6543210123145647890123458",
     "10493101600000150006543210123145647890123458", "10496.54328 10123.145640 78901.234589 3 10160000015000"},
};

class NumerosCaixa : public testing::TestWithParam<CasoNumeros> {};

// The last digit of the free field agrees with modulus 11, weights 2 to 9 from the right: in the
// first row 123456700010004000000001 sums to 161, which leaves 7, and 11 - 7 = 4. A change to any
// of the pieces therefore moves this digit, the general digit and the typed line together.
TEST_P(NumerosCaixa, CampoLivreCodigoDeBarrasELinha)
{
    const CasoNumeros &c = GetParam();
    const TOtr_CobBanc_TiTulo t = TituloCaixa(c.Codigo, c.NossoNumero, c.Digito);
    EXPECT_EQ(TOtr_CobBanc_IntArq_Caixa::GetCampoLivre(t).toStdString(), c.CampoLivre);
    EXPECT_EQ(t.CodigoBarra().toStdString(), c.CodigoBarra);
    EXPECT_EQ(t.RepresentacaoNumerica().toStdString(), c.Linha);
    TOtr_CobBanc_IntArq_Caixa b;
    // The general digit is the fifth character of the barcode, so index 4: 5 in 10495... It is
    // asked of the bank class directly, apart from the title's own barcode.
    EXPECT_EQ(b.CalcularDigitoCodigoBarra(t), QString(QChar::fromLatin1(c.CodigoBarra[4])));
}

// Nome becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores, and each row needs a different one.
INSTANTIATE_TEST_SUITE_P(Caixa, NumerosCaixa, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(Caixa, NossoNumeroSemDigitoEFabrica)
{
    TOtr_CobBanc_TiTulo t = TituloCaixa("123456", "77");
    // The hyphen stays at the end because the digit after it is empty for this bank.
    EXPECT_EQ(t.NossoNumeroFormatado(), QStringLiteral("14/77-"));
    EXPECT_EQ(t.DigitoNossoNumero(), QString());
    EXPECT_EQ(t.NossoNumeroCompleto(), QString());
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("104"));
    EXPECT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Caixa *>(lInterface.get()), nullptr);
    EXPECT_TRUE(t.LocalPagamento().isEmpty() || t.LocalPagamento().contains(QStringLiteral("CAIXA FEDERAL")));
}

// The first title has a fine and so gets segments P, Q and R; the second has none and gets P and
// Q. Its protest date, 15 March, is the due date of 10 March plus the five days. The golden file
// is made from exactly these values, so changing one means changing the file too.
QList<TOtr_CobBanc_TiTulo> TitulosCaixa()
{
    TOtr_CobBanc_TiTulo t1 = TituloCaixa("123456", "1");
    t1.SetDiasParaProtesto(QStringLiteral("5"));
    t1.SetDataProtesto(EncodeDate(2025, 3, 15));
    t1.SetDiasParaBaixa(QStringLiteral("30"));
    t1.SetValorMoraMulta(Currency(3));
    TOtr_CobBanc_TiTulo t2 = TituloCaixa("123456", "2");
    t2.SetSeuNumero(QStringLiteral("4712"));
    t2.SetNumeroDocumento(QStringLiteral("4712"));
    t2.SetEmissaoBoleto(CobBancEB_BancoEmite);
    return {t1, t2};
}

TEST(Caixa, Remessa240ArquivoDeReferencia)
{
    // Nine records: file and lote headers, P, Q and R of the first title, P and Q of the second,
    // and the two trailers.
    const QStringList l = GerarCaixa(TitulosCaixa());
    // The second title has no fine and no instruction text: no segment R.
    ASSERT_EQ(l.size(), 2 + 3 + 2 + 2);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    ConferirArquivoReferencia(QStringLiteral("104-cnab240-remessa.rem"), l);
}

TEST(Caixa, Remessa240CamposDoBanco)
{
    // Linha counts records from zero: 0 file header, 1 lote header, 2 P, 3 Q, 4 R, 5 lote trailer.
    // De and Ate are the layout's columns, counted from 1 and both included, so Esperado must be
    // Ate - De + 1 characters long.
    struct Caso {
        const char *Nome;
        std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
        int Linha, De, Ate;
        const char *Esperado;
    };
    const auto lNada = [](TOtr_CobBanc_TiTulo &) {};
    // Some rows show one setting moving several columns. When the bank issues the boleto, 00014
    // before the 15-digit number turns into 00011 and column 61 goes from 2 to 1. In the lote
    // header, columns 60 to 65 hold a six-digit cedente code but are zeros when it has seven.
    // Occurrences 5 and 8 are the program's own numbers, written as 06 and 10 in columns 16 and
    // 17.
    const Caso kCasos[] = {
        {"arquivo_codigo", lNada, 0, 33, 72, "00000000000000000000" "012345" "012345600000" "00"},
        {"arquivo_versao_e_reservado", lNada, 0, 164, 166, "107"},
        {"arquivo_remessa_producao", lNada, 0, 192, 228, "REMESSA-PRODUCAO                     "},
        {"lote_codigo_e_conta", lNada, 1, 14, 16, "067"},
        {"lote_codigo_6", lNada, 1, 34, 73, "0123456000000000000001234512345600000000"},
        {"lote_codigo_7", [](TOtr_CobBanc_TiTulo &t) { t.Cedente().SetCodigoCedente(QStringLiteral("1234567")); }, 1, 60, 73,
         "00000000000000"},
        {"lote_numero_arquivo", lNada, 1, 184, 191, "00000042"},
        {"p_conta", lNada, 2, 24, 37, "012345600000" "00"},
        {"p_cliente_emite", lNada, 2, 38, 62, "00014000000000000001" "11" "2" "20"},
        {"p_banco_emite", [](TOtr_CobBanc_TiTulo &t) { t.SetEmissaoBoleto(CobBancEB_BancoEmite); }, 2, 38, 62,
         "00011000000000000001" "11" "2" "10"},
        {"p_seu_numero", [](TOtr_CobBanc_TiTulo &t) { t.SetSeuNumero(QStringLiteral("4712")); }, 2, 63, 77,
         "00000004712    "},
        {"p_sem_protesto", [](TOtr_CobBanc_TiTulo &t) { t.SetDiasParaProtesto(QStringLiteral("0")); }, 2, 221, 227, "3002000"},
        {"p_protesto_e_baixa",
         [](TOtr_CobBanc_TiTulo &t) {
             // These read back as 1 05 for protest after five days and 1 030 for discharge after
             // thirty; with zero days and no discharge the same columns are 3 00 and 2 000.
             t.SetDiasParaProtesto(QStringLiteral("5"));
             t.SetDataProtesto(EncodeDate(2025, 3, 15));
             t.SetDiasParaBaixa(QStringLiteral("30"));
         },
         2, 221, 240, "1" "05" "1" "030" "09" "0000000000" " "},
        {"q_reservado", lNada, 3, 210, 212, "   "},
        {"r_sem_multa", lNada, 4, 66, 74, "000000000"},
        {"r_multa", [](TOtr_CobBanc_TiTulo &t) { t.SetValorMoraMulta(Currency(3)); }, 4, 66, 74, "110032025"},
        {"r_referente", lNada, 4, 100, 139, "REFERENTE A DOC: 4711                   "},
        {"alterar_vencimento", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(5); }, 3, 16, 17, "06"},
        {"sustar_e_baixar", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(8); }, 4, 16, 17, "10"},
        {"trailer_lote", lNada, 5, 93, 115, "                       "},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        // A new title for each row keeps one row's settings out of the next.
        TOtr_CobBanc_TiTulo t = TituloCaixa();
        // Segment R is written for the instruction text too, so every case has one.
        t.SetImprimeDocInstrucao(true);
        c.Preparar(t);
        const QStringList l = GerarCaixa({t});
        // Checked before l is indexed, since a missing segment would otherwise be read past the
        // end of the list.
        ASSERT_GT(l.size(), c.Linha);
        EXPECT_EQ(Pos(l[c.Linha], c.De, c.Ate), c.Esperado);
    }
}

TEST(Caixa, RecusasDaRemessa)
{
    // The expected text has a gap after "Nosso número:", in keeping with the empty
    // NossoNumeroCompleto of a Caixa title. The emission message further down shows the plain
    // number, 1.
    for (const quint8 lTipo : {7, 11, 13, 14}) {
        TOtr_CobBanc_TiTulo t = TituloCaixa();
        t.SetTipoOcorrencia(lTipo);
        EXPECT_EQ(Mensagem([&] { GerarCaixa({t}); }),
                  QStringLiteral("Ocorrência inválida em remessa - Nosso número:  / Seu número: PED-1"));
    }
    TOtr_CobBanc_TiTulo t = TituloCaixa();
    // 99 is cast to the enum to reach the refusal of an unknown emission kind.
    t.SetEmissaoBoleto(TCobBanc_EmissaoBoleto(99));
    EXPECT_EQ(Mensagem([&] { GerarCaixa({t}); }),
              QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: 1 / Seu número: PED-1"));

    EsperarLayoutRecusado<TOtr_CobBanc_IntArq_Caixa>(TituloCaixa(), QStringLiteral("Modelo de 400 Bytes não disponivel para a Caixa Federal!"));
}

// The bank answers with the nosso número (15 digits from 43, its last ten at 47).
QStringList RetornoDaRemessa(const QStringList &ARemessa, const char *AMotivo = "00")
{
    return RetornoDaRemessa240(
        ARemessa, {"104", "01234", "000000012345", "6", [](const QString &p) {
                       // mid counts from zero and the target columns from one. mid(47, 10) takes
                       // columns 48 to 57 of segment P, the end of the number, and puts them at
                       // 47, one column to the left; mid(62, 11) takes the zero-padded seu número
                       // from column 63 to 59.
                       return QList<std::pair<int, QString>>{{47, p.mid(47, 10)}, {59, p.mid(62, 11)}};
                   }},
        AMotivo);
}

TEST(Caixa, IdaEVoltaRemessaERetorno240)
{
    QList<TOtr_CobBanc_TiTulo> lTitulos = TitulosCaixa();
    // The seu número is compared as an integer below, and PED-1 would convert to 0 and prove
    // nothing.
    lTitulos[0].SetSeuNumero(QStringLiteral("4711"));
    const QStringList lRemessa = GerarCaixa(lTitulos);
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Caixa b;
    ASSERT_TRUE(b.LerRetorno(c, RetornoDaRemessa(lRemessa)));
    ASSERT_EQ(c.Titulos().Count(), lTitulos.size());
    for (int i = 0; i < lTitulos.size(); ++i) {
        SCOPED_TRACE(i);
        const TOtr_CobBanc_TiTulo &lLido = c.Titulos().GetItem(i);
        // Numbers come back padded with zeros, 0000000001 for 1, so both sides are compared by
        // value.
        EXPECT_EQ(lLido.NossoNumero().toInt(), lTitulos[i].NossoNumero().toInt());
        EXPECT_EQ(lLido.SeuNumero().toInt(), lTitulos[i].SeuNumero().toInt());
        EXPECT_EQ(lLido.ValorDocumento(), lTitulos[i].ValorDocumento());
        EXPECT_EQ(lLido.DataVencimento(), lTitulos[i].DataVencimento());
        EXPECT_EQ(lLido.CodigoRetorno(), QStringLiteral("06"));
        EXPECT_TRUE(lLido.RetornoNossoNumero());
        // A zero credit date is no date, and the reading goes on.
        EXPECT_EQ(lLido.DataCredito(), 0);
        EXPECT_EQ(lLido.DescricaoMotivoRejeicaoComando(), QString());
    }
}

TEST(Caixa, RetornoComRejeicao)
{
    QStringList r = RetornoDaRemessa(GerarCaixa(TitulosCaixa()), "14");
    // The second detail has a blank code: no text, whatever the one before had.
    r[4].replace(213, 2, S("  "));
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Caixa b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    ASSERT_EQ(c.Titulos().Count(), 2);
    EXPECT_EQ(c.Titulos().GetItem(0).MotivoRejeicaoComando(), QStringLiteral("14"));
    EXPECT_EQ(c.Titulos().GetItem(0).DescricaoMotivoRejeicaoComando(),
              QStringLiteral("Nosso Número - Nosso número já registrado."));
    EXPECT_EQ(c.Titulos().GetItem(1).DescricaoMotivoRejeicaoComando(), QString());
}

TEST(Caixa, TextosDeRejeicao)
{
    // A number with no entry, such as 70, gives the unknown-error text, while 00, blanks and
    // letters give an empty one. Code 21 has three causes in one string, parted by \r and an
    // indent that belong to the expected text.
    const std::pair<const char *, QString> kCasos[] = {
        {"03", QStringLiteral("AG. Cobradora - Não foi possivel atribuir a agência pelo CEP ou CEP invalido.")},
        {"99", QStringLiteral("Flash inválido - Conta de cobrança com flash cadastrado e sem registro de mensagem correspondente.")},
        {"21", QStringLiteral("Ag. Cobradora - Carteira não aceita depositária correspondente;\r              "
                              "- Estado da Agência diferente do estado do sacado;\r              "
                              "- Ag. Cobradora não consta no cadastro ou encerrando.")},
        {"70", QStringLiteral("Erro desconhecido.")},
        {"00", QString()},
        {"  ", QString()},
        {"XY", QString()},
    };
    for (const auto &[lCodigo, lTexto] : kCasos)
        EXPECT_EQ(TOtr_CobBanc_IntArq_Caixa::GetDescricaoMotivoRejeicao(S(lCodigo)), lTexto) << lCodigo;
}

}  // namespace
