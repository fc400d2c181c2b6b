/*
 * Checks the functions that turn NF-e enumerations, codes and version numbers into captions,
 * schema names and numbers. Two tables, kLegendas and kVersoes, feed parameterised tests that
 * compare one exact result per row. Plain loops then walk enumerations from 0 to their last
 * member, looking for gaps, duplicates or values that do not read back. Several cases step just
 * past the last member to fix what an out-of-range value gives.
 */
#include "dznConversaoNFe.h"
#include <QSet>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

// Captions of the printed document, payment captions, layout versions and service schemas.

namespace {

// One expected caption. The call is kept as a function object, so converters with different
// argument lists fit in one table and run inside the test body instead of during static
// initialisation.
struct CasoLegenda {
    // Becomes part of the test name, so it must be unique in the table and use letters, digits and
    // underscores, or GoogleTest refuses the suite.
    const char *nome;
    std::function<QString()> Chamada;
    const char *Esperado;  // UTF-8
};

// Unknown input has two outcomes. Enumerations cast from an outside number give an empty string,
// while numeric and text codes mostly come back unpadded in front of the undefined caption, so 5
// gives "5NÃO DEFINIDO". The VIN code is not echoed: a lower-case "r" gives just "NÃO DEFINIDA".
// Colours are matched as numbers, so "1" and "01" both give "01-AMARELO", and "XX" is echoed.
// Freight captions depend on the version: mfContaEmitente reads EMITENTE at ve310 and REMETENTE at
// ve400. Free text replaces the caption for fpOutro but is ignored for fpCheque.
const CasoLegenda kLegendas[] = {
    {"processo_sefaz", [] { return IndicadorProcessoToDescricao(ipSEFAZ); }, "SEFAZ"},
    {"processo_justica_federal", [] { return IndicadorProcessoToDescricao(ipJusticaFederal); }, "JUSTIÇA FEDERAL"},
    {"processo_justica_estadual", [] { return IndicadorProcessoToDescricao(ipJusticaEstadual); }, "JUSTIÇA ESTADUAL"},
    {"processo_secex", [] { return IndicadorProcessoToDescricao(ipSecexRFB); }, "SECEX / RFB"},
    {"processo_confaz", [] { return IndicadorProcessoToDescricao(ipCONFAZ); }, "CONFAZ"},
    {"processo_outros", [] { return IndicadorProcessoToDescricao(ipOutros); }, "OUTROS"},
    {"processo_fora", [] { return IndicadorProcessoToDescricao(TdznIndicadorProcesso(6)); }, ""},
    {"condicao_acabado", [] { return CondicaoVeiculoToDescricao(cvAcabado); }, "1-ACABADO"},
    {"condicao_semi", [] { return CondicaoVeiculoToDescricao(cvSemiAcabado); }, "3-SEMI-ACABADO"},
    {"condicao_fora", [] { return CondicaoVeiculoToDescricao(TdznCondicaoVeiculo(3)); }, ""},
    {"operacao_concessionaria", [] { return TipoOperacaoVeiculoToDescricao(toVendaConcessionaria); }, "1-VENDA CONCESSIONÁRIA"},
    {"operacao_fat_direto", [] { return TipoOperacaoVeiculoToDescricao(toFaturamentoDireto); }, "2-FAT. DIRETO CONS. FINAL"},
    {"operacao_venda_direta", [] { return TipoOperacaoVeiculoToDescricao(toVendaDireta); }, "3-VENDA DIRETA"},
    {"operacao_outros", [] { return TipoOperacaoVeiculoToDescricao(toOutros); }, "0-OUTROS"},
    {"arma_permitido", [] { return TipoArmaToDescricao(taUsoPermitido); }, "0-USO PERMITIDO"},
    {"arma_restrito", [] { return TipoArmaToDescricao(taUsoRestrito); }, "1-USO RESTRITO"},
    {"vin_remarcado", [] { return VeiculoVINToDescricao(QStringLiteral("R")); }, "R-REMARCADO"},
    {"vin_normal", [] { return VeiculoVINToDescricao(QStringLiteral("N")); }, "N-NORMAL"},
    {"vin_minuscula", [] { return VeiculoVINToDescricao(QStringLiteral("r")); }, "NÃO DEFINIDA"},
    {"vin_vazio", [] { return VeiculoVINToDescricao(QString()); }, "NÃO DEFINIDA"},
    {"restricao_0", [] { return VeiculoRestricaoToDescricao(0); }, "0-NÃO HÁ"},
    {"restricao_4", [] { return VeiculoRestricaoToDescricao(4); }, "4-PENHOR DE VEÍCULOS"},
    {"restricao_9", [] { return VeiculoRestricaoToDescricao(9); }, "9-OUTRAS"},
    {"restricao_5_lacuna", [] { return VeiculoRestricaoToDescricao(5); }, "5NÃO DEFINIDO"},
    {"restricao_negativa", [] { return VeiculoRestricaoToDescricao(-1); }, "-1NÃO DEFINIDO"},
    {"especie_1", [] { return VeiculoEspecieToDescricao(1); }, "01-PASSAGEIRO"},
    {"especie_7", [] { return VeiculoEspecieToDescricao(7); }, "07-COLEÇÃO"},
    {"especie_0", [] { return VeiculoEspecieToDescricao(0); }, "0NÃO DEFINIDA"},
    {"especie_8", [] { return VeiculoEspecieToDescricao(8); }, "8NÃO DEFINIDA"},
    {"tipo_1", [] { return VeiculoTipoToDescricao(1); }, "01-BICICLETA"},
    {"tipo_14", [] { return VeiculoTipoToDescricao(14); }, "14-CAMINHÃO"},
    {"tipo_26", [] { return VeiculoTipoToDescricao(26); }, "26-MOTOR-CASA"},
    {"tipo_27", [] { return VeiculoTipoToDescricao(27); }, "27NÃO DEFINIDO"},
    {"cor_01", [] { return VeiculoCorDenatranToDescricao(QStringLiteral("01")); }, "01-AMARELO"},
    {"cor_1", [] { return VeiculoCorDenatranToDescricao(QStringLiteral("1")); }, "01-AMARELO"},
    {"cor_16", [] { return VeiculoCorDenatranToDescricao(QStringLiteral("16")); }, "16-FANTASIA"},
    {"cor_17", [] { return VeiculoCorDenatranToDescricao(QStringLiteral("17")); }, "17NÃO DEFINIDA"},
    {"cor_nao_numero", [] { return VeiculoCorDenatranToDescricao(QStringLiteral("XX")); }, "XXNÃO DEFINIDA"},
    {"cor_vazia", [] { return VeiculoCorDenatranToDescricao(QString()); }, "NÃO DEFINIDA"},
    {"combustivel_1", [] { return VeiculoCombustivelToDescricao(QStringLiteral("1")); }, "01-ÁLCOOL"},
    {"combustivel_16", [] { return VeiculoCombustivelToDescricao(QStringLiteral("16")); }, "16-ÁLCOOL/GASOLINA"},
    {"combustivel_27", [] { return VeiculoCombustivelToDescricao(QStringLiteral("27")); }, "27-ETANOL/ELÉTRICO"},
    {"combustivel_28", [] { return VeiculoCombustivelToDescricao(QStringLiteral("28")); }, "28NÃO DEFINIDO"},
    {"combustivel_0", [] { return VeiculoCombustivelToDescricao(QStringLiteral("0")); }, "0NÃO DEFINIDO"},
    {"frete_emitente_310", [] { return ModalidadeFreteToDescricao(mfContaEmitente, ve310); }, "0 - EMITENTE"},
    {"frete_dest_200", [] { return ModalidadeFreteToDescricao(mfContaDestinatario, ve200); }, "1 - DEST/REM"},
    {"frete_dest_310", [] { return ModalidadeFreteToDescricao(mfContaDestinatario, ve310); }, "1 - DEST/REM"},
    {"frete_emitente_400", [] { return ModalidadeFreteToDescricao(mfContaEmitente, ve400); }, "0 - REMETENTE"},
    {"frete_dest_400", [] { return ModalidadeFreteToDescricao(mfContaDestinatario, ve400); }, "1 - DESTINATARIO"},
    {"frete_terceiros_400", [] { return ModalidadeFreteToDescricao(mfContaTerceiros, ve400); }, "2 - TERCEIROS"},
    {"frete_prop_remt_300", [] { return ModalidadeFreteToDescricao(mfProprioRemetente, ve300); }, "3 - PROP/REMT"},
    {"frete_prop_dest_400", [] { return ModalidadeFreteToDescricao(mfProprioDestinatario, ve400); }, "4 - PROP/DEST"},
    {"frete_sem_310", [] { return ModalidadeFreteToDescricao(mfSemFrete, ve310); }, "9 - SEM FRETE"},
    {"frete_sem_400", [] { return ModalidadeFreteToDescricao(mfSemFrete, ve400); }, "9 - SEM FRETE"},
    {"frete_versao_fora", [] { return ModalidadeFreteToDescricao(mfSemFrete, TdznVersaoDF(4)); }, ""},
    {"frete_modo_fora", [] { return ModalidadeFreteToDescricao(TdznModalidadeFrete(6), ve400); }, ""},
    {"pagamento_pix", [] { return FormaPagamentoToDescricao(fpPagamentoInstantaneo); }, "PIX - Dinâmico"},
    {"pagamento_loja", [] { return FormaPagamentoToDescricao(fpCreditoLoja); }, "Cartão da Loja (Private Label)"},
    {"pagamento_book_transfer", [] { return FormaPagamentoToDescricao(fpTEFBookTransfer); }, "TEF - Book Transfer"},
    {"pagamento_outro_com_texto", [] { return FormaPagamentoToDescricao(fpOutro, QStringLiteral("Permuta")); }, "Permuta"},
    {"pagamento_outro_sem_texto", [] { return FormaPagamentoToDescricao(fpOutro, QString()); }, "Outro"},
    {"pagamento_cheque_ignora_texto", [] { return FormaPagamentoToDescricao(fpCheque, QStringLiteral("Permuta")); }, "Cheque"},
    {"pagamento_fora", [] { return FormaPagamentoToDescricao(TdznFormaPagamento(24)); }, ""},
    {"bandeira_diners", [] { return BandeiraCartaoToDescricao(bcDinersClub); }, "Diners Club"},
    {"bandeira_outros", [] { return BandeiraCartaoToDescricao(bcOutros); }, "Outros"},
    {"bandeira_nao_informada", [] { return BandeiraCartaoToDescricao(ValorNaoInformado<TdznBandeiraCartao>()); }, ""},
    {"schema_cons_stat_serv", [] { return SchemaNFeToStr(schconsStatServ); }, "consStatServ"},
    {"schema_erro", [] { return SchemaNFeToStr(schErro); }, "Erro"},
    {"schema_ultimo", [] { return SchemaNFeToStr(schAtualizacaoDataPrevisaoEntrega); }, "AtualizacaoDataPrevisaoEntrega"},
    {"stem_cce", [] { return TpEventoToNomeSchema(schEnvCCe); }, "e110110"},
    {"stem_comp_entrega", [] { return TpEventoToNomeSchema(schCompEntrega); }, "e110130"},
    {"stem_data_previsao", [] { return TpEventoToNomeSchema(schAtualizacaoDataPrevisaoEntrega); }, "e112150"},
    {"stem_erro_vazio", [] { return TpEventoToNomeSchema(schErro); }, ""},
    {"stem_nfe_vazio", [] { return TpEventoToNomeSchema(schNfe); }, ""},
    {"stem_env_evento_vazio", [] { return TpEventoToNomeSchema(schenvEvento); }, ""},
    {"stem_evento_epec_vazio", [] { return TpEventoToNomeSchema(scheventoEPEC); }, ""},
    {"versao_200", [] { return VersaoDFToStr(ve200); }, "2.00"},
    {"versao_310", [] { return VersaoDFToStr(ve310); }, "3.10"},
    {"versao_400", [] { return VersaoDFToStr(ve400); }, "4.00"},
    {"versao_fora", [] { return VersaoDFToStr(TdznVersaoDF(4)); }, ""},
    {"qrcode_000", [] { return VersaoQrCodeToStr(veqr000); }, "0"},
    {"qrcode_300", [] { return VersaoQrCodeToStr(veqr300); }, "3"},
    {"qrcode_fora", [] { return VersaoQrCodeToStr(TdznVersaoQrCode(4)); }, ""},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoLegenda. Without it a failing row would be printed as raw bytes.
void PrintTo(const CasoLegenda &C, std::ostream *os) { *os << C.nome; }

class Legendas : public testing::TestWithParam<CasoLegenda> {};

TEST_P(Legendas, TextoExato)
{
    // The comparison is exact, accents and case included, which is why the expected bytes are
    // decoded as UTF-8. Qt treats a null QString and an empty one as equal, so a row expecting ""
    // accepts either.
    EXPECT_EQ(GetParam().Chamada(), QString::fromUtf8(GetParam().Esperado));
}

// The prefix and the row name form the full test name, for example
// Casos/Legendas.TextoExato/vin_normal. Renaming a row therefore changes what test filters match.
INSTANTIATE_TEST_SUITE_P(Casos, Legendas, testing::ValuesIn(kLegendas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Every form of payment and every card brand has its own, non-empty caption.
TEST(Legendas, TodoMembroDePagamentoTemLegendaPropria)
{
    // This plain TEST shares the name Legendas but not the fixture: the parameterised suite is
    // registered with the Casos prefix, so the two do not clash.
    QSet<QString> Vistas;
    // The bound is the last member by name. A member added after fpTEFBookTransfer is not covered
    // until the bound moves, and the values must run from 0 without gaps.
    for (int v = 0; v <= fpTEFBookTransfer; ++v) {
        const QString L = FormaPagamentoToDescricao(TdznFormaPagamento(v));
        EXPECT_FALSE(L.isEmpty()) << v;
        // Has to come before the insertion, otherwise the caption would find itself in the set.
        EXPECT_FALSE(Vistas.contains(L)) << L.toStdString();
        Vistas.insert(L);
    }
    // Captions must be unique within one enumeration, not across the two, so the set starts empty
    // again for the card brands.
    Vistas.clear();
    for (int v = 0; v <= bcOutros; ++v) {
        const QString L = BandeiraCartaoToDescricao(TdznBandeiraCartao(v));
        EXPECT_FALSE(L.isEmpty()) << v;
        EXPECT_FALSE(Vistas.contains(L)) << L.toStdString();
        Vistas.insert(L);
    }
}

// Pins the schema used by each service layout, including the layouts that have none and give
// schErro.
TEST(Servicos, SchemaDeCadaLeiaute)
{
    // The position in this array is the numeric value of TLayOut, so the order must follow that
    // enumeration. Twenty entries cover 0 to 19. Different layouts may share a schema: positions
    // 7, 8 and 9 all expect schenvEvento, and positions 0 and 12 both expect schNfe.
    const TSchemaNFe Esperado[] = {
        schNfe, schconsReciNFe, schcancNFe, schInutNFe, schconsSitNFe, schconsStatServ, schconsCad,
        schenvEvento, schenvEvento, schenvEvento, schconsNFeDest, schdownloadNFe, schNfe,
        schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC, schErro, schErro, schErro,
    };
    // Indexes the array directly, so a layout added before LayURLConsultaNFCe needs its own entry
    // above or the loop reads past the end.
    for (int v = 0; v <= LayURLConsultaNFCe; ++v)
        EXPECT_EQ(LayOutToSchema(TLayOut(v)), Esperado[v]) << "layout " << v;
    // One past the last entry, to show that an unknown layout gives schErro rather than a
    // neighbouring schema.
    EXPECT_EQ(LayOutToSchema(TLayOut(20)), schErro);
}

// Every schema name is the member name less "sch"; file names are built from it.
TEST(Servicos, NomesDeSchemaSemPrefixoEUnicos)
{
    // Two members with one name would lead to the same file name, hence the uniqueness check on
    // top of the prefix check.
    QSet<QString> Vistos;
    for (int v = 0; v <= schAtualizacaoDataPrevisaoEntrega; ++v) {
        const QString Nome = SchemaNFeToStr(TSchemaNFe(v));
        EXPECT_FALSE(Nome.isEmpty()) << v;
        EXPECT_FALSE(Nome.startsWith(QLatin1StringView("sch"))) << Nome.toStdString();
        EXPECT_FALSE(Vistos.contains(Nome)) << Nome.toStdString();
        Vistos.insert(Nome);
    }
}

// One number to be read as a layout version, with the member and the success flag it must give.
struct CasoVersao {
    const char *nome;
    double Numero;
    TdznVersaoDF Esperada;
    bool Ok;
};

// A number between two versions goes down to the lower one, not to the nearest: 3.09 stays ve300
// although 3.10 is closer, and 3.5 stays ve310. Numbers below 2, negative ones included, still
// succeed as ve200, and numbers above 4 succeed as ve400. NaN is the one row that reports failure,
// and it comes back with ve310.
const CasoVersao kVersoes[] = {
    {"zero", 0.0, ve200, true},           {"negativa", -1.0, ve200, true},
    {"um_e_meio", 1.5, ve200, true},      {"dois", 2.0, ve200, true},
    {"tres", 3.0, ve300, true},           {"tres_zero_nove", 3.09, ve300, true},
    {"tres_dez", 3.10, ve310, true},      {"tres_e_meio", 3.5, ve310, true},
    {"quatro", 4.0, ve400, true},         {"dez", 10.0, ve400, true},
    {"nao_numero", std::numeric_limits<double>::quiet_NaN(), ve310, false},
};

void PrintTo(const CasoVersao &C, std::ostream *os) { *os << C.nome; }

class VersaoDF : public testing::TestWithParam<CasoVersao> {};

TEST_P(VersaoDF, DeNumero)
{
    // Starts as the opposite of the expected flag, so a function that forgets to write it fails
    // the test. The NaN row, for instance, begins with true and must end with false.
    bool ok = !GetParam().Ok;
    EXPECT_EQ(DblToVersaoDF(ok, GetParam().Numero), GetParam().Esperada);
    EXPECT_EQ(ok, GetParam().Ok);
}

INSTANTIATE_TEST_SUITE_P(Casos, VersaoDF, testing::ValuesIn(kVersoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// Number and text of each version read back to the same member.
TEST(VersaoDF, NumeroVoltaAoMembro)
{
    // Indexed by the value of TdznVersaoDF, so 0 is 2.0 and 2 is 3.1.
    const double Numeros[] = {2.0, 3.0, 3.1, 4.0};
    for (int v = 0; v <= ve400; ++v) {
        EXPECT_DOUBLE_EQ(VersaoDFToDbl(TdznVersaoDF(v)), Numeros[v]);
        bool ok = false;
        // The critical step is 3.1: a value even slightly below the limit would read back as
        // ve300, as the 3.09 row of kVersoes does.
        EXPECT_EQ(DblToVersaoDF(ok, VersaoDFToDbl(TdznVersaoDF(v))), TdznVersaoDF(v));
        EXPECT_TRUE(ok);
    }
    // An outside member gives 0.0. That number does not signal an error when read back, since
    // DblToVersaoDF takes zero as ve200 with success.
    EXPECT_EQ(VersaoDFToDbl(TdznVersaoDF(4)), 0.0);
    // For the QR code the number equals the position of the member, so veqr300 is 3.
    for (int v = 0; v <= veqr300; ++v)
        EXPECT_DOUBLE_EQ(VersaoQrCodeToDbl(TdznVersaoQrCode(v)), double(v));
    EXPECT_EQ(VersaoQrCodeToDbl(TdznVersaoQrCode(4)), 0.0);
}

} // namespace
