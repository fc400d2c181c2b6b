/*
 * Checks the supplier list on two levels: the ids returned by the statement that MontarSQL builds,
 * and the words in the PDF that GerarArquivo writes to the fixture's output folder. The
 * parameterised test prints the synthetic report once per row of kCasos, with the filters set
 * before the statement is built. A single test covers the analytic report, where a supplier yields
 * one row per address.
 */
#include <gtest/gtest.h>

#include "BaseRelatorios.h"
#include "relatoriosgerenciais/mDMRel_CadFornecedorAnalitico.h"
#include "relatoriosgerenciais/mDMRel_CadFornecedorSintetico.h"

namespace {

class CadastroFornecedor : public BaseRelatorios {};

struct CasoFornecedor {
    const char *nome;
    // Zero leaves a filter off. Status 1 keeps the active suppliers (203,201) and 2 the inactive
    // one (202), which together make up the full list.
    int status, codigo, ramo, ordem;
    const char *ids;  // the synthetic list's rows
};

// GoogleTest finds this overload by the argument's type and shows the case name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const CasoFornecedor &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoFornecedor kCasos[] = {
    {"todos_por_atividade", 0, 0, 0, 0, "203,201,202"},
    {"ativos", 1, 0, 0, 0, "203,201"},
    {"inativos", 2, 0, 0, 0, "202"},
    {"um_fornecedor", 0, 201, 0, 0, "201"},
    {"uma_atividade", 0, 0, 2, 0, "201"},
    {"por_razao_social", 0, 0, 0, 1, "203,201,202"},
};

class FiltroFornecedor : public CadastroFornecedor, public testing::WithParamInterface<CasoFornecedor> {};

TEST_P(FiltroFornecedor, SinteticoAgrupaPorAtividade)
{
    const CasoFornecedor &c = GetParam();
    auto *m = new TDMRel_CadFornecedorSintetico(nullptr, FBase.get());
    m->SetStatus(c.status);
    m->SetCodigo(c.codigo);
    m->SetRamoAtividade(c.ramo);
    m->SetOrdem(c.ordem);
    EXPECT_EQ(Coluna(m->MontarSQL()).join(QLatin1Char(',')), QLatin1String(c.ids));
    const QString t = TextoPdf(m->GerarArquivo(FSaida.path(), ExpRel_Pdf));
    EXPECT_TRUE(t.contains(QStringLiteral("RELAÇÃO DE FORNECEDORES"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Relatório Sintético")));
    for (const char *lCaption : {"CÓDIGO", "RAZÃO SOCIAL", "FANTASIA", "FONE", "FAX", "ATIVIDADE"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(lCaption))) << lCaption;
    // The heading is expected exactly when the case lists supplier 202: present for "202", absent
    // for "203,201".
    EXPECT_EQ(t.contains(QStringLiteral("SEM ATIVIDADE")), QString::fromLatin1(c.ids).contains(QStringLiteral("202")));
    EXPECT_FALSE(t.contains(QStringLiteral("ALFA LTDA")));
}

INSTANTIATE_TEST_SUITE_P(Filtros, FiltroFornecedor, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Three addresses: one header and three address blocks; none: the header and one empty block.
TEST_F(CadastroFornecedor, AnaliticoUmCabecalhoEUmBlocoPorEndereco)
{
    auto *m = new TDMRel_CadFornecedorAnalitico(nullptr, FBase.get());
    EXPECT_EQ(Coluna(m->MontarSQL()).join(QLatin1Char(',')), QStringLiteral("201,201,201,202,203"));
    const QString t = TextoPdf(m->GerarArquivo(FSaida.path(), ExpRel_Pdf));
    EXPECT_TRUE(t.contains(QStringLiteral("Relatório Analítico")));
    // Supplier 201 comes back in three rows, yet its name may print once: the header belongs to
    // the supplier, not to the row.
    EXPECT_EQ(t.count(QStringLiteral("FORNECEDOR UM")), 1) << t.toStdString();
    // Counts address blocks: three for 201 plus one empty block each for 202 and 203 make 5.
    EXPECT_EQ(t.count(QStringLiteral("ENDEREÇO")), 5);
    for (const char *lRua : {"RUA A", "RUA B", "RUA C", "LONDRINA"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(lRua))) << lRua;
}

}  // namespace
