#include <gtest/gtest.h>

#include <optional>

#include "BaseTemporaria.h"

// The adjusted MVA of the legal bases and the interstate rate it is adjusted
// to, the one place both the legal-basis rates and the tax procedures read.

namespace {

struct CasoIva {
    const char *nome;
    std::optional<double> iva;
    double inter, intra, fcp;
    int especificacao;
    double esperado;
};

const CasoIva kCasos[] = {
    {"interestadual_12", 40, 12, 18, 0, 0, 50.2439},
    {"importado_4", 40, 4, 18, 0, 0, 63.9024},
    {"fcp_somado_a_interna", 40, 12, 18, 2, 1, 54.0000},
    {"fcp_ignorado_sem_especificacao", 40, 12, 18, 2, 0, 50.2439},
    {"nao_ajustado", 40, 12, 18, 2, 2, 40},
    {"mesma_aliquota", 40, 18, 18, 0, 0, 40},
    {"sem_mva", std::nullopt, 12, 18, 0, 0, 0},
    {"mva_zero", 0, 12, 18, 0, 0, 7.3171},
    {"interna_100", 40, 12, 100, 0, 0, 0},
    {"interna_e_fcp_100", 40, 12, 98, 2, 1, 0},
};

class IvaAjustado : public BaseTemporaria, public testing::WithParamInterface<CasoIva> {};

TEST_P(IvaAjustado, QuatroCasas)
{
    const CasoIva &c = GetParam();
    TAbsTransactionReadOnly t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("select ReturnProdutoIVAAjustado from SP_CALCULO_NOTA_GET_IVA_AJUST_4(:I, :E, :N, :F, :S)"));
    if (c.iva)
        q.ParamByName(QStringLiteral("I")).SetAsFloat(*c.iva);
    q.ParamByName(QStringLiteral("E")).SetAsFloat(c.inter);
    q.ParamByName(QStringLiteral("N")).SetAsFloat(c.intra);
    q.ParamByName(QStringLiteral("F")).SetAsFloat(c.fcp);
    q.ParamByName(QStringLiteral("S")).SetAsInteger(c.especificacao);
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Field(0).Scale(), 4);
    EXPECT_NEAR(q.Field(0).AsFloat(), c.esperado, 0.00001);
    q.Close();
    t.Commit();
}

INSTANTIATE_TEST_SUITE_P(Tabela, IvaAjustado, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Origins 1, 2, 3 and 8 take the Senate's 4 % whatever the ICMS table says;
// the others, 6 and 7 included, the table's rate for the state, 0 without one.
using AliquotaInterestadual = BaseTemporaria;

TEST_F(AliquotaInterestadual, PorOrigem)
{
    Executar(QStringLiteral("insert into ICMS (ID, DESCRICAO) values (1, 'GERAL')"));
    Executar(QStringLiteral("insert into ICMS_UF (ID, FK_ICMS, UF, ICMS_PERCENTUAL) values (1, 1, 'RJ', 12)"));
    const double kEsperado[] = {12, 4, 4, 4, 12, 12, 12, 12, 4};
    for (int lOrigem = 0; lOrigem <= 8; ++lOrigem) {
        EXPECT_EQ(Valor(QStringLiteral("select FN_ICMS_ALIQUOTA_INTERESTADUAL(%1, 1, 'RJ') from RDB$DATABASE")
                            .arg(lOrigem))
                      .AsDouble(),
                  kEsperado[lOrigem])
            << "origem " << lOrigem;
    }
    EXPECT_EQ(Valor(QStringLiteral("select FN_ICMS_ALIQUOTA_INTERESTADUAL(0, 1, 'MG') from RDB$DATABASE")).AsDouble(), 0);
    // A change of the law is one row of the table.
    Executar(QStringLiteral("update ICMS_ORIGEM_ALIQUOTA set ALIQUOTA = 3 where ORIGEM = 8"));
    EXPECT_EQ(Valor(QStringLiteral("select FN_ICMS_ALIQUOTA_INTERESTADUAL(8, 1, 'RJ') from RDB$DATABASE")).AsDouble(), 3);
}

}  // namespace
