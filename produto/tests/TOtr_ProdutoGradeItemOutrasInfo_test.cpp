/*
 * Checks the grid that edits the variants of a product grade: one row per active variant, a price
 * column pair per active price table and, when stock is shown, columns per company or stock group.
 * SetUp seeds the tables and hooks the stock correction so that its calls land in Acertos. Abrir
 * chooses the stock display and loads grade 7; tests then locate a row, edit and post it in
 * memory, and call Gravar to write the whole grid in one go. A refused save leaves the tables as
 * they were and the typed values in the grid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "BaseCadastroProduto.h"
#include "TAbsMemDataSet.h"
#include "produto/TOtr_ProdutoGradeItemOutrasInfo.h"
#include "uT_TipoComumException.h"
#include "enums/TProdutoGradeExibirEstoque.h"
#include "Auxiliares.h"

namespace {

// Grade 7 with variants 901 (P, barcode, price 10 on table 1) and 902 (M, no
// barcode row); price tables 1 and 3 active, 2 inactive; companies 1 and 60.
class GradeGrid : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        // Sizes, grade and products go in before the grade items that refer to them. The price
        // tables are emptied and the company flag is cleared on existing rows, so that the columns
        // the tests expect depend on this data alone. STATUS does not mean the same everywhere: 0
        // is active for products and price tables, 1 for companies.
        for (const char *s :
             {"insert into PRODUTO_TAMANHO (ID, TAMANHO) values (1, 'P')",
              "insert into PRODUTO_TAMANHO (ID, TAMANHO) values (2, 'M')",
              "insert into PRODUTO_GRADE (ID, DESCRICAO) values (7, 'CAMISETA')",
              "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, CUSTO, FK_PRODUTO_TAMANHO) values (901, 'CAMISETA - P', 'A1', 0, 5, 1)",
              "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, CUSTO, FK_PRODUTO_TAMANHO) values (902, 'CAMISETA - M', 'A2', 0, 6, 2)",
              "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS) values (903, 'INATIVA', 'A3', 1)",
              "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO, FK_PRODUTO_TAMANHO) values (1, 7, 901, 1)",
              "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO, FK_PRODUTO_TAMANHO) values (2, 7, 902, 2)",
              "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (3, 7, 903)",
              "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS) values (1, 901, '7891000100103', 1)",
              "delete from TABELA_PRECO",
              "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
              "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'VELHA', 1)",
              "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'ATACADO', 0)",
              "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (500, 901, 1, 10)",
              "update CADASTRO set CHK_EMPRESA = 'N'",
              "update CADASTRO set CHK_EMPRESA = 'S', STATUS = 1, FANTASIA = 'MATRIZ' where ID = 1",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (60, 'FILIAL LTDA', 'FILIAL', 'S', 1)"})
            Executar(S(s));
        // The hook is static and outlives the fixture object, hence its removal in TearDown. Each
        // call is kept as company, product and target balance, in the order the grid makes them.
        TOtr_ProdutoGradeItemOutrasInfo::SetAcertoEstoque(
            [this](TBase *, qint32 e, qint32 p, double s) { Acertos.emplace_back(e, p, s); });
    }
    void TearDown() override
    {
        // Cleared first because the lambda holds this fixture's pointer.
        TOtr_ProdutoGradeItemOutrasInfo::SetAcertoEstoque({});
        // The grid was created on FBase, so it goes before the base class tears its data down.
        g.reset();
        BaseCadastroProduto::TearDown();
    }
    void Abrir(TProdutoGradeExibirEstoque pEstoque)
    {
        // Set before the grid is created and loaded, because the set of columns depends on it.
        Geral()->GradeExibirEstoque = pEstoque;
        g.reset(TBase::Create<TOtr_ProdutoGradeItemOutrasInfo>(nullptr, FBase.get()));
        g->LoadFromDB(7);
    }
    // Returns false when the variant has no row. Callers assert on it, since a failed search would
    // leave the next edits on another row.
    bool Ir(int pId) { return g->DtSet()->Locate(S("ID"), Variant(pId)); }
    // Returns the message of the exception that f throws, or the marker text when nothing is
    // thrown. Exceptions of other types pass through and fail the test.
    std::string Mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Exception &e) {
            return e.Message().toStdString();
        }
        return "<sem erro>";
    }
    std::unique_ptr<TOtr_ProdutoGradeItemOutrasInfo> g;
    std::vector<std::tuple<qint32, qint32, double>> Acertos;
};

TEST_F(GradeGrid, CamposFixosUmPrecoPorTabelaAtivaEUmaLinhaPorVarianteAtiva)
{
    Abrir(TPrgEE_Nao);
    QStringList lNomes;
    for (int i = 0; i < g->DtSet()->Fields().Count(); ++i)
        lNomes << g->DtSet()->Fields()[i]->FieldName();
    // The number in a price column's name counts on from the eight leading fields, ID (0) to CUSTO
    // (7): VAREJO gets 8 and ATACADO 9. No ESTOQUE_ column appears because stock display is off.
    EXPECT_EQ(lNomes.join(S(",")), S("ID,REFERENCIA,COR_DESC,TAMANHO_DESC,ESPECIFICACAO_DESC,CODIGO_BARRA,GRADE_PRINCIPAL,"
                                     "CUSTO,PRECO_TAB_8,PRECO_VALOR_8,PRECO_TAB_9,PRECO_VALOR_9,CODIGO_BARRA_STATUS,"
                                     "CODIGO_BARRA_VALIDADO"));
    // The inactive VELHA has no column. The names come in the order of the columns, so index 0
    // belongs to suffix 8.
    EXPECT_EQ(g->NomesTabelasPreco(), (QStringList{S("VAREJO"), S("ATACADO")}));
    // The grade has three items, but 903 is an inactive product.
    EXPECT_EQ(g->DtSet()->RecordCount(), 2);
    ASSERT_TRUE(Ir(901));
    EXPECT_DOUBLE_EQ(g->Campo(S("PRECO_VALOR_8"))->AsFloat(), 10.0);
    // 901 has no price row for table 3, which reads as zero rather than failing.
    EXPECT_DOUBLE_EQ(g->Campo(S("PRECO_VALOR_9"))->AsFloat(), 0.0);
    EXPECT_EQ(g->Campo(S("TAMANHO_DESC"))->AsString(), S("P"));
    EXPECT_EQ(g->Campo(S("CODIGO_BARRA"))->AsString(), S("7891000100103"));
    // Text gives the displayed word; the field itself stores S or N.
    EXPECT_EQ(g->Campo(S("GRADE_PRINCIPAL"))->Text(), S("Não"));
    // The operator cannot append rows.
    EXPECT_ANY_THROW(g->DtSet()->Append());
    EXPECT_EQ(g->DtSet()->RecordCount(), 2);
}

TEST_F(GradeGrid, CodigoDigitadoPerdeQuebraDeLinhaEGanhaStatus)
{
    Abrir(TPrgEE_Nao);
    ASSERT_TRUE(Ir(902));
    g->Editar();
    // The outer spaces are trimmed and the line break becomes one space, giving "7891000 100103".
    // With that space inside it the code gets status 0.
    g->Campo(S("CODIGO_BARRA"))->SetAsString(S(" 7891000\r\n100103 "));
    EXPECT_EQ(g->Campo(S("CODIGO_BARRA"))->AsString(), S("7891000 100103"));
    EXPECT_EQ(g->Campo(S("CODIGO_BARRA_STATUS"))->AsInteger(), 0);
    // The last digit is the correct EAN-13 check digit: weighting the first twelve digits 1, 3, 1,
    // 3 and so on gives 50, already a multiple of ten, so the digit is 0.
    g->Campo(S("CODIGO_BARRA"))->SetAsString(S("7891000100110"));
    EXPECT_EQ(g->Campo(S("CODIGO_BARRA_STATUS"))->AsInteger(), 1);
    // SetText takes the displayed word and stores its letter. A word that is neither choice, such
    // as "talvez" below, leaves the stored value alone.
    g->Campo(S("GRADE_PRINCIPAL"))->SetText(S("Sim"));
    EXPECT_EQ(g->Campo(S("GRADE_PRINCIPAL"))->AsString(), S("S"));
    g->Campo(S("GRADE_PRINCIPAL"))->SetText(S("talvez"));
    EXPECT_EQ(g->Campo(S("GRADE_PRINCIPAL"))->AsString(), S("S"));
}

TEST_F(GradeGrid, GravarEscreveCustoCodigoPrecoEAcertaSaldo)
{
    // The ESTOQUE_ columns edited below exist just when stock is shown.
    Abrir(TPrgEE_Sim);
    EXPECT_EQ(g->NomesEmpresas(), (QStringList{S("MATRIZ"), S("FILIAL")}));
    ASSERT_TRUE(Ir(901));
    g->Editar();
    g->Campo(S("CUSTO"))->SetAsFloat(7.5);
    // Suffix 8 is table 1, where 901 already has a price of 10 to be updated; suffix 9 is table 3,
    // where the save has to insert a row.
    g->Campo(S("PRECO_VALOR_8"))->SetAsFloat(12);
    g->Campo(S("PRECO_VALOR_9"))->SetAsFloat(11);
    g->Campo(S("GRADE_PRINCIPAL"))->SetAsString(S("S"));
    // Company columns carry on the numbering after the two price tables: 10 is MATRIZ and 11 is
    // FILIAL, company 60.
    g->Campo(S("ESTOQUE_SALDO_11"))->SetAsFloat(7);
    // Post puts the edit into the memory dataset before moving to another row; the database is not
    // written until Gravar.
    g->DtSet()->Post();
    ASSERT_TRUE(Ir(902));
    g->Editar();
    g->Campo(S("CODIGO_BARRA"))->SetAsString(S("7891000100110"));
    g->DtSet()->Post();
    g->Gravar();
    EXPECT_DOUBLE_EQ(Valor(S("select CUSTO from PRODUTO where ID = 901")).AsDouble(), 7.5);
    EXPECT_EQ(Valor(S("select GRADE_PRINCIPAL from PRODUTO where ID = 901")).AsString(), S("S"));
    EXPECT_DOUBLE_EQ(Valor(S("select VALOR from PRODUTO_PRECO where FK_PRODUTO = 901 and FK_TABELA_PRECO = 1")).AsDouble(), 12);
    EXPECT_DOUBLE_EQ(Valor(S("select VALOR from PRODUTO_PRECO where FK_PRODUTO = 901 and FK_TABELA_PRECO = 3")).AsDouble(), 11);
    // A variant without a barcode row gets one.
    EXPECT_EQ(Valor(S("select CODIGO_BARRA from PRODUTO_CODIGO_BARRA where FK_PRODUTO = 902")).AsString(), S("7891000100110"));
    EXPECT_EQ(Valor(S("select STATUS from PRODUTO_CODIGO_BARRA where FK_PRODUTO = 902")).AsInteger(), 1);
    // One correction per variant and company column, the target being the grid's balance.
    ASSERT_EQ(Acertos.size(), 4u);
    // Two variants by two companies make four calls, row by row and then company by company, so
    // index 1 is 901 at the second company. The size is asserted first because a shorter vector
    // would make this read out of bounds.
    EXPECT_EQ(Acertos[1], std::make_tuple(qint32(60), qint32(901), 7.0));
}

// Company 1 belongs to no group and keeps a column under its own name. Group 1 joins 60 and 61;
// group 2 joins 63, whose STATUS of 2 makes it inactive, and 62.
TEST_F(GradeGrid, GrupoDeEstoqueDaUmaColunaNaSuaPrimeiraEmpresaAtiva)
{
    // FILIAL (60) and DEPOSITO (61) share a stock group whose first active company is FILIAL;
    // OUTRA (62) is alone in a group of its own, whose first company (63) is inactive.
    for (const char *c : {"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (61, 'DEPOSITO LTDA', "
                          "'DEPOSITO', 'S', 1)",
                          "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (62, 'OUTRA LTDA', "
                          "'OUTRA', 'S', 1)",
                          "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (63, 'PARADA LTDA', "
                          "'PARADA', 'S', 2)",
                          "insert into CADASTRO_GRUPO_ESTOQUE (ID, DESCRICAO) values (1, 'LOJAS DO CENTRO')",
                          "insert into CADASTRO_GRUPO_ESTOQUE (ID, DESCRICAO) values (2, 'INTERIOR')",
                          "insert into CADASTRO_GRUPO_ESTOQUE_ITEM (ID, FK_CADASTRO_GRUPO_ESTOQUE, FK_EMPRESA) values (1, 1, 60)",
                          "insert into CADASTRO_GRUPO_ESTOQUE_ITEM (ID, FK_CADASTRO_GRUPO_ESTOQUE, FK_EMPRESA) values (2, 1, 61)",
                          "insert into CADASTRO_GRUPO_ESTOQUE_ITEM (ID, FK_CADASTRO_GRUPO_ESTOQUE, FK_EMPRESA) values (3, 2, 63)",
                          "insert into CADASTRO_GRUPO_ESTOQUE_ITEM (ID, FK_CADASTRO_GRUPO_ESTOQUE, FK_EMPRESA) values (4, 2, 62)"})
        Executar(S(c));
    Abrir(TPrgEE_Sim);
    // A grouped company appears under the group's description, even in INTERIOR, where a single
    // active company is left.
    EXPECT_EQ(g->NomesEmpresas(), (QStringList{S("MATRIZ"), S("LOJAS DO CENTRO"), S("INTERIOR")}));
    ASSERT_TRUE(Ir(901));
    QStringList lEmpresas;
    for (int i = 0; i < g->DtSet()->Fields().Count(); ++i)
        if (g->DtSet()->Fields()[i]->FieldName().startsWith(S("ESTOQUE_EMP_")))
            lEmpresas << g->DtSet()->Fields()[i]->AsString();
    // 61 has no column, being covered by 60. INTERIOR uses 62 although 63 comes first in the
    // group.
    EXPECT_EQ(lEmpresas, (QStringList{S("1"), S("60"), S("62")}));
}

TEST_F(GradeGrid, RecusasNaoGravamNada)
{
    Abrir(TPrgEE_Nao);
    // Marks both variants as principal, which a grade allows for one of them at most. The cost of
    // 99 is a marker the queries below can count.
    for (int id : {901, 902}) {
        ASSERT_TRUE(Ir(id));
        g->Editar();
        g->Campo(S("GRADE_PRINCIPAL"))->SetAsString(S("S"));
        g->Campo(S("CUSTO"))->SetAsFloat(99);
        g->DtSet()->Post();
    }
    // The check for a second principal refuses the save, so neither cost reaches PRODUTO.
    EXPECT_EQ(Mensagem([&] { g->Gravar(); }), "Não foi possível gravar!\nOutro produto já foi marcado como principal!");
    EXPECT_EQ(Valor(S("select count(*) from PRODUTO where CUSTO = 99")).AsInteger(), 0);
    // The grid keeps what was typed.
    ASSERT_TRUE(Ir(902));
    EXPECT_DOUBLE_EQ(g->Campo(S("CUSTO"))->AsFloat(), 99.0);
    // Takes the mark off 902 so that the next save gets past the principal check and on to the
    // barcode check.
    g->Editar();
    g->Campo(S("GRADE_PRINCIPAL"))->SetAsString(S("N"));
    g->DtSet()->Post();
    // 902 has no barcode: the refusal comes after 901 was written, and the whole save is undone.
    EXPECT_EQ(Mensagem([&] { g->Gravar(); }), "É necessário informar o código de barras!");
    EXPECT_EQ(Valor(S("select count(*) from PRODUTO where CUSTO = 99")).AsInteger(), 0);
    // 901 was still marked as principal in the grid, so a row here would mean its write had
    // survived.
    EXPECT_EQ(Valor(S("select count(*) from PRODUTO where GRADE_PRINCIPAL = 'S'")).AsInteger(), 0);
}

}  // namespace
