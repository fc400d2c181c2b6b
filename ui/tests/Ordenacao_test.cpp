#include <gtest/gtest.h>

#include "DBGrids.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"

// Ordering a grid by a click on a column title.

namespace {

struct CasoOrdem {
    const char *nome;
    const char *sql;
    int coluna;
    const char *esperado;
};

const CasoOrdem kOrdens[] = {
    {"SemOrdem", "select ID, NOME from CADASTRO", 2,
     "select ID, NOME from CADASTRO order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"},
    {"SegundoCliqueDesc", "select ID, NOME from CADASTRO order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/", 2,
     "select ID, NOME from CADASTRO  order by 2 DESC /*_2_DESC_*/ /*INDEX_2_*/"},
    {"TerceiroCliqueAsc", "select ID, NOME from CADASTRO order by 2 DESC /*_2_DESC_*/ /*INDEX_2_*/", 2,
     "select ID, NOME from CADASTRO  order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"},
    {"OutraColunaComecaAsc", "select ID, NOME, FONE from CADASTRO order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/", 3,
     "select ID, NOME, FONE from CADASTRO  order by 3 ASC /*_3_ASC_*/ /*INDEX_3_*/"},
    {"LiteralMinusculoSobrevive", "select ID, NOME from CADASTRO where NOME = 'ana maria' order by 1", 2,
     "select ID, NOME from CADASTRO where NOME = 'ana maria'  order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"},
    {"RowsSobrevive", "select ID, NOME from CADASTRO order by 1 rows 10 to 20", 2,
     "select ID, NOME from CADASTRO  order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/ rows 10 to 20"},
    {"RowsSemOrdem", "select ID, NOME from CADASTRO rows 5", 1,
     "select ID, NOME from CADASTRO  order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/ rows 5"},
    {"OrderDentroDeSubconsulta", "select ID, (select first 1 X from T order by X) from CADASTRO", 1,
     "select ID, (select first 1 X from T order by X) from CADASTRO order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/"},
    {"OrderNumLiteral", "select ID from CADASTRO where OBS = 'x order by y'", 1,
     "select ID from CADASTRO where OBS = 'x order by y' order by 1 ASC /*_1_ASC_*/ /*INDEX_1_*/"},
    {"OrdemPorCase", "select ID, NOME from CADASTRO order by case when ID = 1 then 0 else 1 end", 2,
     "select ID, NOME from CADASTRO  order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"},
};

class Ordenacao : public testing::TestWithParam<CasoOrdem> {};

TEST_P(Ordenacao, OnlyTheOrderingClauseIsRewritten)
{
    EXPECT_EQ(TPZ_Interface::ReescreverOrdenacao(QString::fromLatin1(GetParam().sql), GetParam().coluna),
              QString::fromLatin1(GetParam().esperado));
}
INSTANTIATE_TEST_SUITE_P(Textos, Ordenacao, testing::ValuesIn(kOrdens),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(OrdenacaoMemoria, ClicksAlternateAndAnotherColumnStartsAscendingWithItsTitleBold)
{
    TForm *f = TComponent::Create<TForm>(nullptr);
    TAbsMemDataSet d;
    d.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    d.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    d.CreateDataSet();
    d.AppendRecord({2, QStringLiteral("Bia")});
    d.AppendRecord({1, QStringLiteral("Caio")});
    d.AppendRecord({3, QStringLiteral("Ana")});
    TDataSource s(&d);
    auto *g = new TDBGrid(f);
    g->AddColumn(QString(), QStringLiteral("Código"));
    g->AddColumn(QString(), QStringLiteral("Nome"));
    TPZ_Interface::SetField(&s, {QStringLiteral("ID"), QStringLiteral("NOME")}, g);
    const auto Primeiro = [&] {
        d.First();
        return d.FieldByName(QStringLiteral("NOME"))->AsString();
    };
    TPZ_Interface::GridTitleClick(g, 1);
    EXPECT_EQ(Primeiro(), QStringLiteral("Ana"));
    EXPECT_TRUE(g->Columns(1).Title.Font.Bold());
    TPZ_Interface::GridTitleClick(g, 1);
    EXPECT_EQ(Primeiro(), QStringLiteral("Caio"));
    TPZ_Interface::GridTitleClick(g, 1);
    EXPECT_EQ(Primeiro(), QStringLiteral("Ana"));
    TPZ_Interface::GridTitleClick(g, 0);
    EXPECT_EQ(Primeiro(), QStringLiteral("Caio"));
    EXPECT_FALSE(g->Columns(1).Title.Font.Bold());
    EXPECT_TRUE(g->Columns(0).Title.Font.Bold());
    delete f;
    TPZ_Interface::FinalizarLotesDataSource();
}

}  // namespace
