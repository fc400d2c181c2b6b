// Sicoob: the 3-1-9-7 nosso-número digit, free field with the instalment, the CNAB 240
// remittance (golden file), its return and rejection texts; CNAB 400 is refused.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Sicoob.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// The defaults are the first row of the numbers table, so a test that changes one argument can be
// compared with that row. The instalment is set to 1 here, and a test that needs another one sets
// it afterwards.
TOtr_CobBanc_TiTulo TituloSicoob(const char *ANossoNumero = "1", const char *AAgencia = "4321", const char *ACodigo = "12345",
                                 const char *ADigito = "6", const char *ACarteira = "1")
{
    TOtr_CobBanc_TiTulo t = TituloTeste("756", ANossoNumero, "PED-1");
    t.Cedente().ContaBancaria().SetCodigoAgencia(QString::fromLatin1(AAgencia));
    t.Cedente().SetCodigoCedente(QString::fromLatin1(ACodigo));
    t.Cedente().SetDigitoCodigoCedente(QString::fromLatin1(ADigito));
    t.SetCarteira(QString::fromLatin1(ACarteira));
    t.SetNroParcela(1);
    return t;
}

QStringList GerarSicoob(const QList<TOtr_CobBanc_TiTulo> &ATitulos, TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB240)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_Sicoob>(ATitulos, ALayout);
}

// One row of the table, filled by position. An empty CodigoBarra means that the row checks the
// nosso número digit alone, and Linha is then ignored.
struct CasoNumeros {
    const char *Nome;
    const char *NossoNumero;
    const char *Agencia;
    const char *Codigo;
    const char *Digito;
    const char *Carteira;
    int Parcela;
    const char *DigitoNossoNumero;
    const char *CodigoBarra;
    const char *Linha;
};

// Due 10 March 2025 (factor 1016), 150.00.
const CasoNumeros kNumeros[] = {
    // 432100001234560000001: weighted sum 124, remainder 3.
    {"soma_124_digito_8", "1", "4321", "12345", "6", "1", 1, "8", "75691101600000150001432101012345600000018001",
     "75691.43212 01012.345607 00000.180018 1 10160000015000"},
    {"resto_0_digito_0", "15", "4321", "12345", "6", "1", 1, "0", "", ""},
    {"resto_1_digito_0", "4", "4321", "12345", "6", "1", 1, "0", "", ""},
    {"resto_2_digito_9", "8", "4321", "12345", "6", "1", 1, "9", "", ""},
    {"parcela_2", "1234567", "4321", "12345", "6", "1", 2, "0", "75691101600000150001432101012345612345670002",
     "75691.43212 01012.345615 23456.700022 1 10160000015000"},
    {"carteira_9_agencia_1", "55", "1", "", "7", "9", 0, "2", "75698101600000150009000101000000700000552000",
     "75699.00017 01000.000701 00005.520002 8 10160000015000"},
};

// The digit is taken over agency (4), beneficiary code with its digit (10) and nosso número (7),
// weighted 3, 1, 9, 7 from the left. For the first row 40 + 60 + 21 + 3 = 124, remainder 3, and 11
// - 3 gives 8. Number 15 gives 143, remainder 0, and number 4 gives 133, remainder 1; both have
// digit 0. The instalment takes no part in it.
class NumerosSicoob : public testing::TestWithParam<CasoNumeros> {};

TEST_P(NumerosSicoob, DigitoCodigoDeBarrasELinha)
{
    const CasoNumeros &c = GetParam();
    TOtr_CobBanc_TiTulo t = TituloSicoob(c.NossoNumero, c.Agencia, c.Codigo, c.Digito, c.Carteira);
    t.SetNroParcela(c.Parcela);
    EXPECT_EQ(t.DigitoNossoNumero().toStdString(), c.DigitoNossoNumero);
    // When present, the barcode's free field is carteira 1, agency 4321, 01, the code with its
    // digit 0123456, nosso número with digit 00000018 and instalment 001. Short values are
    // zero-filled, as the row with agency 1 and no code shows: 0001 and 0000007.
    if (*c.CodigoBarra) {
        EXPECT_EQ(t.CodigoBarra().toStdString(), c.CodigoBarra);
        EXPECT_EQ(t.RepresentacaoNumerica().toStdString(), c.Linha);
    }
}

INSTANTIATE_TEST_SUITE_P(Sicoob, NumerosSicoob, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(Sicoob, NossoNumeroFormatadoCompletoEFabrica)
{
    // With the default title the digit is the 8 worked out in the first row of the table. The
    // beneficiary code's own digit, 6, is part of that sum but does not appear in the complete
    // number.
    const TOtr_CobBanc_TiTulo t = TituloSicoob();
    EXPECT_EQ(t.NossoNumeroFormatado(), QStringLiteral("1/1-8"));
    // Agency (4), account (5), carteira (3), nosso número and digit (8).
    EXPECT_EQ(t.NossoNumeroCompleto(), QStringLiteral("4321" "12345" "001" "00000018"));
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("756"));
    EXPECT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Sicoob *>(lInterface.get()), nullptr);
}

QList<TOtr_CobBanc_TiTulo> TitulosSicoob()
{
    // The first title has protest, interest and a fine and takes segments P, Q and R. The second
    // has none of these and takes P and Q; it differs in that the bank issues the slip and in its
    // instalment and header version.
    TOtr_CobBanc_TiTulo t1 = TituloSicoob("1");
    t1.SetDiasParaProtesto(QStringLiteral("5"));
    t1.SetTipoDiasProtesto(TpDiaProt_Util);
    t1.SetDataProtesto(EncodeDate(2025, 3, 15));
    t1.SetValorMoraJuros(Currency(0.05));
    t1.SetDataMoraJuros(EncodeDate(2025, 3, 11));
    t1.SetValorMoraMulta(Currency(3));
    TOtr_CobBanc_TiTulo t2 = TituloSicoob("2");
    t2.SetSeuNumero(QStringLiteral("PED-2"));
    t2.SetNumeroDocumento(QStringLiteral("4712"));
    t2.SetEmissaoBoleto(CobBancEB_BancoEmite);
    t2.SetNroParcela(2);
    t2.SetLayoutHeader(QStringLiteral("81"));
    return {t1, t2};
}

TEST(Sicoob, Remessa240ArquivoDeReferencia)
{
    const QStringList l = GerarSicoob(TitulosSicoob());
    // Two headers, three segments, two segments and two trailers.
    ASSERT_EQ(l.size(), 2 + 3 + 2 + 2);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    ConferirArquivoReferencia(QStringLiteral("756-cnab240-remessa.rem"), l);
}

TEST(Sicoob, Remessa240CamposDoBanco)
{
    // Linha is an index from 0 and De and Ate are positions from 1, both included. With one title
    // the lines are file header, batch header, P, Q, R, batch trailer and file trailer.
    struct Caso {
        const char *Nome;
        std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
        int Linha, De, Ate;
        const char *Esperado;
    };
    const auto lNada = [](TOtr_CobBanc_TiTulo &) {};
    // Some values depend on each other. When the bank issues the slip, the nosso número 0000000018
    // becomes ten zeros and positions 61 and 62 change from 22 to 11. Protest after 5 days is 205
    // in business days, 105 in calendar days and 300 when none is asked for. Interest of 0.05 is
    // written in cents as 000000000000005. A title due on 31 January has its fine date on 1
    // February, across the month's end.
    const Caso kCasos[] = {
        {"arquivo_versao_padrao", lNada, 0, 164, 166, "087"},
        {"arquivo_versao_da_conta", [](TOtr_CobBanc_TiTulo &t) { t.SetLayoutHeader(QStringLiteral("81")); }, 0, 164, 166, "081"},
        {"arquivo_codigo_em_branco", lNada, 0, 33, 52, "                    "},
        {"arquivo_reservados", lNada, 0, 212, 240, "                             "},
        {"lote_versao", lNada, 1, 12, 16, "  040"},
        {"lote_credito", lNada, 1, 200, 207, "00000000"},
        {"p_cliente_emite", lNada, 2, 38, 77, "0000000018" "01" "01" "1" "     " "1" "0" " " "22" "4711           "},
        {"p_banco_emite", [](TOtr_CobBanc_TiTulo &t) { t.SetEmissaoBoleto(CobBancEB_BancoEmite); }, 2, 38, 62,
         "0000000000" "01" "01" "1" "     " "1" "0" " " "11"},
        {"p_parcela_2", [](TOtr_CobBanc_TiTulo &t) { t.SetNroParcela(2); }, 2, 48, 49, "02"},
        {"p_sem_juros", lNada, 2, 118, 141, "000000000000000000000000"},
        {"p_juros",
         [](TOtr_CobBanc_TiTulo &t) {
             t.SetValorMoraJuros(Currency(0.05));
             t.SetDataMoraJuros(EncodeDate(2025, 3, 11));
         },
         2, 118, 141, "1" "11032025" "000000000000005"},
        {"p_sem_protesto", lNada, 2, 221, 240, "3" "00" "0" "   " "09" "0000000000" " "},
        {"p_protesto_uteis",
         [](TOtr_CobBanc_TiTulo &t) {
             t.SetDiasParaProtesto(QStringLiteral("5"));
             t.SetTipoDiasProtesto(TpDiaProt_Util);
             t.SetDataProtesto(EncodeDate(2025, 3, 15));
         },
         2, 221, 223, "205"},
        {"p_protesto_corridos",
         [](TOtr_CobBanc_TiTulo &t) {
             t.SetDiasParaProtesto(QStringLiteral("5"));
             t.SetTipoDiasProtesto(TpDiaProt_Corrido);
             t.SetDataProtesto(EncodeDate(2025, 3, 15));
         },
         2, 221, 223, "105"},
        {"r_multa_dia_seguinte", [](TOtr_CobBanc_TiTulo &t) { t.SetDataVencimento(EncodeDate(2025, 1, 31)); }, 4, 42, 74,
         "000000000000000000000000" "1" "01022025"},
        {"r_final", lNada, 4, 180, 240,
         "                    " "0000000000000000" " " "000000000000" "  " "0" "         "},
        {"trailer_lote_titulos", lNada, 5, 24, 29, "000001"},
        {"trailer_arquivo", lNada, 6, 18, 35, "000001" "000007" "000000"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        TOtr_CobBanc_TiTulo t = TituloSicoob();
        // Brings in segment R even for a title without a fine, so that the index of each line
        // stays the same in all cases. It is set before Preparar, which may still change the
        // title.
        t.SetImprimeDocInstrucao(true);
        c.Preparar(t);
        const QStringList l = GerarSicoob({t});
        ASSERT_EQ(l.size(), 7);
        EXPECT_EQ(l[c.Linha].size(), 240);
        EXPECT_EQ(Pos(l[c.Linha], c.De, c.Ate), c.Esperado);
    }
}

TEST(Sicoob, TrailerDoLoteContaOsTitulos)
{
    QList<TOtr_CobBanc_TiTulo> lTitulos;
    // The text made from i lives until the end of the statement, long enough for TituloSicoob to
    // build the title from it.
    for (int i = 1; i <= 5; ++i)
        lTitulos << TituloSicoob(QByteArray::number(i).constData());
    const QStringList l = GerarSicoob(lTitulos);
    ASSERT_EQ(l.size(), 2 + 5 * 2 + 2);
    // The batch trailer, the last line but one, counts titles here: 5, and not the 10 segments
    // they take.
    EXPECT_EQ(Pos(l[l.size() - 2], 24, 29), "000005");
}

TEST(Sicoob, RecusasDaRemessa)
{
    TOtr_CobBanc_TiTulo t = TituloSicoob();
    // This bank's remittance has codes for slips issued by the client or by the bank, as the field
    // table shows; a reissue by the bank is refused with a message.
    t.SetEmissaoBoleto(CobBancEB_BancoReemite);
    EXPECT_EQ(Mensagem([&] { GerarSicoob({t}); }), QStringLiteral("Tipo de emissão não disponível para esse banco!"));

    EsperarLayoutRecusado<TOtr_CobBanc_IntArq_Sicoob>(TituloSicoob(), QStringLiteral("Modelo de 400 Bytes não disponivel para o banco Sicoob!"));
}

// The bank answers with the nosso número (nine digits without its digit) and seu número.
QStringList RetornoDaRemessa(const QStringList &ARemessa, const char *AMotivo = "00")
{
    // The lambda moves two fields of each segment P into the return. mid(38, 9) drops the first of
    // the ten positions that start at 38, so 0000000018 travels as 000000018, its digit included.
    // The seu número goes from position 196 to 106.
    return RetornoDaRemessa240(
        ARemessa, {"756", "04321", "000000012345", "6", [](const QString &p) {
                       return QList<std::pair<int, QString>>{{38, p.mid(38, 9)}, {106, p.mid(195, 25)}};
                   }},
        AMotivo);
}

TEST(Sicoob, IdaEVoltaRemessaERetorno240)
{
    // A one-digit number and one that fills all seven digits, to check both ends of the
    // zero-filling.
    const QList<TOtr_CobBanc_TiTulo> lTitulos{TituloSicoob("1"), TituloSicoob("1234567")};
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Sicoob b;
    ASSERT_TRUE(b.LerRetorno(c, RetornoDaRemessa(GerarSicoob(lTitulos))));
    ASSERT_EQ(c.Titulos().Count(), lTitulos.size());
    for (int i = 0; i < lTitulos.size(); ++i) {
        SCOPED_TRACE(i);
        const TOtr_CobBanc_TiTulo &lLido = c.Titulos().GetItem(i);
        // The remittance carries nosso número and digit; the bank's nine positions hold it
        // with its digit, so the title's number is the read one without its last digit.
        EXPECT_EQ(lLido.NossoNumero().chopped(1).toInt(), lTitulos[i].NossoNumero().toInt());
        EXPECT_EQ(lLido.SeuNumero(), lTitulos[i].SeuNumero());
        EXPECT_EQ(lLido.ValorDocumento(), lTitulos[i].ValorDocumento());
        EXPECT_EQ(lLido.DataVencimento(), lTitulos[i].DataVencimento());
        EXPECT_EQ(lLido.CodigoRetorno(), QStringLiteral("06"));
        EXPECT_EQ(lLido.DataCredito(), 0);
        EXPECT_EQ(lLido.DescricaoMotivoRejeicaoComando(), QString());
        EXPECT_EQ(lLido.Cedente().ContaBancaria().CodigoAgencia(), QStringLiteral("04321"));
    }
}

TEST(Sicoob, RetornoComRejeicaoEFalhaNoMeio)
{
    const QStringList lRemessa = GerarSicoob({TituloSicoob("1"), TituloSicoob("2")});
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Sicoob b;
    ASSERT_TRUE(b.LerRetorno(c, RetornoDaRemessa(lRemessa, "14")));
    EXPECT_EQ(c.Titulos().GetItem(0).DescricaoMotivoRejeicaoComando(),
              QStringLiteral("Nosso Número - Nosso número já registrado."));

    // A blank rejection code in the second detail stops the read; the list the controller
    // had stays as it was, without the first detail's title.
    QStringList r = RetornoDaRemessa(lRemessa);
    // Index 4 is the second title's segment T, after two headers and the first title's T and U;
    // 213 is position 214, where the rejection code starts.
    r[4].replace(213, 2, S("  "));
    EXPECT_THROW(b.LerRetorno(c, r), EConvertError);
    // The failed file gave its first title code 00, so finding two titles and the old code 14
    // proves that the list still comes from the earlier read.
    ASSERT_EQ(c.Titulos().Count(), 2);
    EXPECT_EQ(c.Titulos().GetItem(0).MotivoRejeicaoComando(), QStringLiteral("14"));
}

TEST(Sicoob, TextosDeRejeicao)
{
    // Codes are read as numbers here: an unlisted number gives the unknown-error text, while
    // letters raise EConvertError. The same conversion is behind the blank code that stops a read
    // in the test above.
    EXPECT_EQ(TOtr_CobBanc_IntArq_Sicoob::GetDescricaoMotivoRejeicao(S("00")), QString());
    EXPECT_EQ(TOtr_CobBanc_IntArq_Sicoob::GetDescricaoMotivoRejeicao(S("14")),
              QStringLiteral("Nosso Número - Nosso número já registrado."));
    EXPECT_EQ(TOtr_CobBanc_IntArq_Sicoob::GetDescricaoMotivoRejeicao(S("77")), QStringLiteral("Erro desconhecido."));
    EXPECT_EQ(TOtr_CobBanc_IntArq_Sicoob::GetDescricaoMotivoRejeicao(S("68")), QStringLiteral("Carteira - Carteira inválida."));
    EXPECT_THROW(TOtr_CobBanc_IntArq_Sicoob::GetDescricaoMotivoRejeicao(S("XY")), EConvertError);
}

}  // namespace
