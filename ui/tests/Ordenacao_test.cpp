/*
 * Checks title-click ordering on three levels: the rewriting of the SQL text, a data set in
 * memory, and a paged search on a database. The rewriting takes only a statement and a column, so
 * the direction of the next click follows from the ordering already written in the statement.
 * GridTitleClick applies a click to whatever data set feeds the grid and moves the bold title to
 * the clicked column. Grid columns count from 0 and SQL positions from 1, so a click on grid
 * column 1 gives "order by 2".
 */
#include <gtest/gtest.h>

#include "BaseDadosTeste.h"
#include "SoltarDependencias.h"
#include "DBGrids.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsMemDataSet.h"
#include "TBasePesquisaPaginada.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"

// Ordering a grid by a click on a column title.

namespace {

struct CasoOrdem {
    const char *nome;
    const char *sql;
    // Position in the select list, counted from 1.
    int coluna;
    const char *esperado;
};

// Texts are compared exactly, so the spaces matter: a clause put in place of an old one or before
// "rows" follows two spaces, one appended at the end follows a single space. Only the same column
// flips its direction; another column starts at ASC. An "order by" inside a subquery or a quoted
// literal is not the statement's own and stays as it is, while an ordering by a case expression is
// replaced up to its "end".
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
    // The first row tells the orders apart: Bia as inserted, Ana by name ascending, Caio by name
    // descending. Caio also has the lowest ID, so he proves that the later click on column 0
    // starts ascending.
    d.AppendRecord({2, QStringLiteral("Bia")});
    d.AppendRecord({1, QStringLiteral("Caio")});
    d.AppendRecord({3, QStringLiteral("Ana")});
    TDataSource s(&d);
    auto *g = new TDBGrid(f);
    // Created without a field name; SetField below hands out the names in column order.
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
    // Deleted while s and d still exist, as the grid on the form is bound to them.
    delete f;
    TPZ_Interface::FinalizarLotesDataSource();
}

// A paged search on real Firebird: the title click re-opens it with the ordering
// clause rewritten, and the first page holds the lowest rows of the whole
// result in the new order, not a re-sorting of what was loaded.
class TPesquisaCadastro : public TBasePesquisaPaginada {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    QString RetornaSQL() override
    {
        // The quoted value has to survive each rewriting, and "order by ID" is the part a title
        // click replaces.
        return QStringLiteral("select ID, NOME from CADASTRO where NOME <> 'nao listar' order by ID");
    }
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
};

class OrdenacaoPaginada : public BaseDadosTeste {};

TEST_F(OrdenacaoPaginada, TitleClicksReopenThePagedSearchInTheNewOrder)
{
    // Firebird does not let a table be dropped, and so not recreated, while other objects depend
    // on it.
    SoltarDependencias(FBase.get(), {QStringLiteral("CADASTRO")});
    Executar(QStringLiteral("recreate table CADASTRO (ID integer not null primary key, NOME varchar(30))"));
    // Names run against the keys, so each order gives another first page.
    const QStringList lNomes{QStringLiteral("Tiago"), QStringLiteral("Bruna"), QStringLiteral("Xavier"), QStringLiteral("Ana"),
                             QStringLiteral("Paulo"), QStringLiteral("Carla"), QStringLiteral("Zeca"), QStringLiteral("Marta"),
                             QStringLiteral("Diego"), QStringLiteral("nao listar")};
    // Keys run from 1 for Tiago to 10 for the row that the search filters out, which leaves nine
    // rows to page through.
    for (int i = 0; i < lNomes.size(); ++i)
        Executar(QStringLiteral("insert into CADASTRO values (%1, '%2')").arg(i + 1).arg(lNomes.at(i)));
    TForm *f = TComponent::Create<TForm>(nullptr);
    auto *p = TBase::Create<TPesquisaCadastro>(f, FBase.get(), f);
    // Nine rows in pages of four give 4, 4 and 1.
    p->SetPaginacaoTamanho(4);
    p->Abrir();
    TDataSource s(p->DtSet());
    auto *g = new TDBGrid(f);
    g->AddColumn(QString(), QStringLiteral("Código"));
    g->AddColumn(QString(), QStringLiteral("Nome"));
    TPZ_Interface::SetField(&s, {QStringLiteral("ID"), QStringLiteral("NOME")}, g);
    const auto Linhas = [&] {
        // Read through the grid, without moving the cursor (moving near the end loads pages).
        TPZ_Interface::FinalizarLotesDataSource();
        QStringList r;
        // Counts the rows the grid's model holds now, which is the loaded part and not the whole
        // result.
        for (int i = 0; i < g->model()->rowCount(); ++i)
            r << g->model()->index(i, 1).data().toString();
        return r;
    };
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("Tiago"), QStringLiteral("Bruna"), QStringLiteral("Xavier"), QStringLiteral("Ana")}));
    TPZ_Interface::GridTitleClick(g, 1);
    EXPECT_EQ(p->SQLPaginacaoBase(), QStringLiteral("select ID, NOME from CADASTRO where NOME <> 'nao listar'  order by 2 ASC /*_2_ASC_*/ /*INDEX_2_*/"))
        << p->SQLPaginacaoBase().toStdString();
    // Carla has key 6 and Diego key 9, so neither was in the first page by ID. Sorting the four
    // loaded rows could not have produced this list.
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruna"), QStringLiteral("Carla"), QStringLiteral("Diego")}));
    EXPECT_TRUE(g->Columns(1).Title.Font.Bold());
    TPZ_Interface::GridTitleClick(g, 1);
    EXPECT_TRUE(p->SQLPaginacaoBase().contains(QStringLiteral(" order by 2 DESC /*_2_DESC_*/ /*INDEX_2_*/")));
    // Descending, the nine names run Zeca, Xavier, Tiago, Paulo, then Marta, Diego, Carla, Bruna,
    // then Ana alone.
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("Zeca"), QStringLiteral("Xavier"), QStringLiteral("Tiago"), QStringLiteral("Paulo")}));
    // Scrolling on still pages in that order.
    p->CarregarProximaPagina();
    // Two pages of four; Ana is still waiting in the third.
    EXPECT_EQ(p->DtSet()->RecordCount(), 8);
    EXPECT_EQ(Linhas().mid(4), (QStringList{QStringLiteral("Marta"), QStringLiteral("Diego"), QStringLiteral("Carla"), QStringLiteral("Bruna")}));
    TPZ_Interface::GridTitleClick(g, 0);
    // Back in key order, ascending, with key 1 on top.
    EXPECT_EQ(Linhas().first(), QStringLiteral("Tiago"));
    EXPECT_FALSE(g->Columns(1).Title.Font.Bold());
    delete f;
    TPZ_Interface::FinalizarLotesDataSource();
}

}  // namespace
