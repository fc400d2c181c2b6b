/*
 * Tests how the sizes, colours and specifications chosen for a grade become variant products that
 * carry copies of the grade's prices, fiscal rows, suppliers, conversions, videos and web address.
 * SetUp seeds grade 7 and builds the complete editor; a test loads the grade, toggles values in
 * the editor's lists and calls Execute, which creates, updates or deactivates variants, and then
 * reads the tables. The lists come from LoadFromDB, so it precedes the toggling and is repeated
 * before a further run. The dynamic editor takes single combinations instead of lists. Weight and
 * image modes come from the configuration or from a template.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCadastroProduto.h"
#include "produto/TOtr_ProdutoGradeItem.h"
#include "uT_TipoComumException.h"
#include "enums/TProdutoGradeEZelnar.h"
#include "enums/TProdutoGradeImagem.h"
#include "enums/TProdutoGradePeso.h"
#include "enums/TProdutoGradeTipo.h"
#include "Auxiliares.h"

namespace {

// A grade "Camiseta Gola V" (reference CAM01, cost 20) with sizes P, M, G,
// colours azul, preto and a specification, one price, one fiscal row, one
// supplier and one conversion.
class GradeItem : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        // Sizes, colours and the grade go in before the rows that refer to them. The supplier and
        // the conversion carry a UUID, which later ties a variant's copy to the grade's row.
        for (const char *s :
             {"insert into PRODUTO_TAMANHO (ID, TAMANHO) values (1, 'P')",
              "insert into PRODUTO_TAMANHO (ID, TAMANHO) values (2, 'M')",
              "insert into PRODUTO_TAMANHO (ID, TAMANHO) values (3, 'G')",
              "insert into PRODUTO_COR (ID, CODIGO, DESCRICAO) values (1, '01', 'azul')",
              "insert into PRODUTO_COR (ID, CODIGO, DESCRICAO) values (2, '02', 'preto')",
              "insert into PRODUTO_ESPECIFICACAO (ID, DESCRICAO) values (1, 'algodão')",
              "insert into PRODUTO_GRADE (ID, DESCRICAO, REFERENCIA, FK_PRODUTO_UNIDADE, CUSTO, PESO_BRUTO) "
              "values (7, 'Camiseta Gola V', 'CAM01', 1, 20, 0.3)",
              "insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR, LUCRO) values (1, 7, 1, 49.9, 10)",
              "insert into PRODUTO_GRADE_FISCAL (ID, FK_PRODUTO_GRADE, FK_PRODUTO_FISCAL_GRUPO, ICMS_CST_INTERNO) "
              "values (1, 7, 1, '00')",
              "insert into PRODUTO_GRADE_RTC (ID, FK_PRODUTO_GRADE, CST, CCLASSTRIB) values (1, 7, '000', '000001')",
              "insert into PRODUTO_GRADE_FORNECEDOR (ID, FK_PRODUTO_GRADE, FK_FORNECEDOR, PRECO_COMPRA, UUID) "
              "values (1, 7, 50, 12.5, '{F1}')",
              "insert into PRODUTO_GRADE_CONVERSAO (ID, FK_PRODUTO_GRADE, FK_PRODUTO_UNIDADE, OPERACAO, FATOR, UUID) "
              "values (1, 7, 3, 0, 12, '{C1}')"})
            Executar(S(s));
        // Set before the editor is created, which takes its modes from the configuration. A test
        // that changes them afterwards calls SetTemplateID so that the editor follows.
        Geral()->GradeInserePesoPor = TPrgPs_Grade;
        Geral()->GradeInsereImagemPor = TPrgImg_Produto;
        e.reset(GetProdutoGradeItem(TPrgTp_Completo, nullptr, FBase.get()));
    }
    void TearDown() override
    {
        // The editor was created on FBase and must go before the base class tears it down.
        e.reset();
        BaseCadastroProduto::TearDown();
    }
    // Counts rows; pSQL is whatever follows "from", so it may hold joins and a where clause.
    int N(const QString &pSQL) { return Valor(S("select count(*) from ") + pSQL).AsInteger(); }
    // Selects, in list pX of the complete editor, the rows with these texts.
    void Marcar(int pX, std::initializer_list<const char *> pTextos)
    {
        auto &l = e->Lista(pX);
        // MarcaDesmarca toggles, so a row that is already selected is skipped; calling it again
        // would unselect it. A text found in no row is passed over silently.
        for (int i = 0; i < int(l.size()); ++i)
            for (const char *t : pTextos)
                if (l[size_t(i)].Texto == S(t) && !l[size_t(i)].Selecionado)
                    e->MarcaDesmarca(pX, i);
    }
    // The reverse of Marcar: it toggles just the rows that are selected, so repeating it does no
    // harm.
    void Desmarcar(int pX, const char *pTexto)
    {
        auto &l = e->Lista(pX);
        for (int i = 0; i < int(l.size()); ++i)
            if (l[size_t(i)].Texto == S(pTexto) && l[size_t(i)].Selecionado)
                e->MarcaDesmarca(pX, i);
    }
    // P and M by azul and preto.
    void GerarQuatro()
    {
        // Fills the lists that the two Marcar calls search, so it has to come first.
        e->LoadFromDB(7);
        Marcar(TOtr_ProdutoGradeItem::kTamanho, {"P", "M"});
        Marcar(TOtr_ProdutoGradeItem::kCor, {"azul", "preto"});
        e->ValidarRegistroItens();
        // Two sizes by two colours give four variants. The second argument set to true also
        // updates the prices.
        e->Execute(7, true);
    }
    std::unique_ptr<TOtr_ProdutoGradeItem> e;
};

TEST(GradeItemDescricao, JuntaGradeTamanhoCorEEspecificacao)
{
    // An empty part is left out together with its " - ". Colour and specification are put in
    // capitals, accents included, while the size stays as typed: "gg" remains "gg".
    struct {
        const char *Tamanho, *Cor, *Especificacao, *Esperada;
    } const kCasos[] = {
        {"GG", "preto", "algodão", "Camiseta Gola V - GG - PRETO - ALGODÃO"},
        {"M", "azul", "", "Camiseta Gola V - M - AZUL"},
        {"", "azul", "", "Camiseta Gola V - AZUL"},
        {"gg", "", "", "Camiseta Gola V - gg"},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(TOtr_ProdutoGradeItem::MontarDescricao(S("Camiseta Gola V"), S(c.Tamanho), S(c.Cor), S(c.Especificacao))
                      .toStdString(),
                  c.Esperada);
    // 81 letters plus " - P" make 85 characters, which are cut to 80.
    EXPECT_EQ(TOtr_ProdutoGradeItem::MontarDescricao(QString(81, QLatin1Char('x')), S("P"), {}, {}).size(), 80);
}

TEST_F(GradeItem, QuatroCombinacoesCriamVariantesComOsSubRegistrosDaGrade)
{
    GerarQuatro();
    // Execute leaves no combinations behind in the editor.
    EXPECT_TRUE(e->Final().empty());
    // No specification was selected, and that is stored as null in the grade item, not as a value.
    EXPECT_EQ(N(S("PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = 7 and FK_PRODUTO_ESPECIFICACAO is null")), 4);
    EXPECT_EQ(N(S("PRODUTO P join PRODUTO_GRADE_ITEM I on I.FK_PRODUTO = P.ID where P.STATUS = 0 "
                  "and P.FK_PRODUTO_TAMANHO = I.FK_PRODUTO_TAMANHO and P.FK_PRODUTO_COR = I.FK_PRODUTO_COR")),
              4);
    // M by preto serves as the sample variant for the checks that follow.
    const qint32 id = Valor(S("select P.ID from PRODUTO P where P.FK_PRODUTO_TAMANHO = 2 and P.FK_PRODUTO_COR = 2")).AsInteger();
    EXPECT_EQ(Valor(S("select DESCRICAO from PRODUTO where ID = %1").arg(id)).AsString(), S("Camiseta Gola V - M - PRETO"));
    // The variant's own ID goes in front of the grade's reference, so product 58 would get
    // "58-CAM01".
    EXPECT_EQ(Valor(S("select REFERENCIA from PRODUTO where ID = %1").arg(id)).AsString(), S("%1-CAM01").arg(id));
    EXPECT_DOUBLE_EQ(Valor(S("select CUSTO from PRODUTO where ID = %1").arg(id)).AsDouble(), 20.0);
    EXPECT_EQ(Valor(S("select FK_PRODUTO_UNIDADE from PRODUTO where ID = %1").arg(id)).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(Valor(S("select VALOR from PRODUTO_PRECO where FK_PRODUTO = %1 and FK_TABELA_PRECO = 1").arg(id)).AsDouble(),
                     49.9);
    EXPECT_EQ(Valor(S("select ICMS_CST_INTERNO from PRODUTO_FISCAL where FK_PRODUTO = %1").arg(id)).AsString(), S("00"));
    // The tax-reform code keeps its zeros.
    EXPECT_EQ(Valor(S("select CCLASSTRIB from PRODUTO_RTC where FK_PRODUTO = %1").arg(id)).AsString(), S("000001"));
    // The grade row's UUID is copied along with the supplier; a later update finds the row by it.
    EXPECT_EQ(Valor(S("select FK_FORNECEDOR from PRODUTO_FORNECEDOR where FK_PRODUTO = %1 and UUID = '{F1}'").arg(id)).AsInteger(),
              50);
    EXPECT_DOUBLE_EQ(Valor(S("select FATOR from PRODUTO_CONVERSAO where FK_PRODUTO = %1 and UUID = '{C1}'").arg(id)).AsDouble(), 12);
    // The variant gets a barcode row although the seeded grade has no barcode.
    EXPECT_EQ(N(S("PRODUTO_CODIGO_BARRA where FK_PRODUTO = %1").arg(id)), 1);
}

TEST_F(GradeItem, DesmarcarUmTamanhoInativaSuasVariantesEReativarAsTraz)
{
    GerarQuatro();
    // Loading again selects the values of the active variants, so taking M out leaves P with both
    // colours.
    e->LoadFromDB(7);
    Desmarcar(TOtr_ProdutoGradeItem::kTamanho, "M");
    e->Execute(7, true);
    // M by azul and M by preto are deactivated, not deleted.
    EXPECT_EQ(N(S("PRODUTO where FK_PRODUTO_TAMANHO = 2 and STATUS = 1")), 2);
    EXPECT_EQ(N(S("PRODUTO where FK_PRODUTO_TAMANHO = 1 and STATUS = 0")), 2);
    // Selected again, M's two variants come back: no new product is made.
    e->LoadFromDB(7);
    Marcar(TOtr_ProdutoGradeItem::kTamanho, {"M"});
    e->Execute(7, true);
    EXPECT_EQ(N(S("PRODUTO where STATUS = 0 and FK_PRODUTO_TAMANHO in (1, 2)")), 4);
    // The grade items stayed in place while M was inactive, which is how its products are found
    // again.
    EXPECT_EQ(N(S("PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = 7")), 4);
    // These two calls act on the stored variants of the grade at once, with no loading or Execute.
    e->InativarTodosProdutos(7);
    EXPECT_EQ(N(S("PRODUTO where STATUS = 1 and FK_PRODUTO_TAMANHO in (1, 2)")), 4);
    e->AtivarTodosProdutos(7);
    EXPECT_EQ(N(S("PRODUTO where STATUS = 0 and FK_PRODUTO_TAMANHO in (1, 2)")), 4);
}

TEST_F(GradeItem, CarregarSelecionaOsValoresDasVariantesAtivasECompletaAsCombinacoes)
{
    // 901 is P by azul and 902 M by preto, both active; 903 is an inactive G without colour. The
    // names X and Y show later whether Execute renamed them. The item sequence restarts at 10,
    // clear of the IDs 1 to 3 used here.
    for (const char *s : {"insert into PRODUTO (ID, DESCRICAO, STATUS, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) values (901, 'X', 0, 1, 1)",
                          "insert into PRODUTO (ID, DESCRICAO, STATUS, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) values (902, 'Y', 0, 2, 2)",
                          "insert into PRODUTO (ID, DESCRICAO, STATUS, FK_PRODUTO_TAMANHO) values (903, 'Z', 1, 3)",
                          "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) "
                          "values (1, 7, 901, 1, 1)",
                          "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) "
                          "values (2, 7, 902, 2, 2)",
                          "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO, FK_PRODUTO_TAMANHO) values (3, 7, 903, 3)",
                          "alter sequence GEN_PRODUTO_GRADE_ITEM restart with 10"})
        Executar(S(s));
    e->LoadFromDB(7);
    // Joins the texts of the selected rows in list order.
    const auto Selecionados = [&](int pX) {
        QStringList r;
        for (const auto &v : e->Lista(pX))
            if (v.Selecionado)
                r << v.Texto;
        return r.join(S(","));
    };
    // G is missing because its one variant is inactive. M comes before P, in alphabetical order.
    EXPECT_EQ(Selecionados(TOtr_ProdutoGradeItem::kTamanho), S("M,P"));
    EXPECT_EQ(Selecionados(TOtr_ProdutoGradeItem::kCor), S("azul,preto"));
    // No active variant has a specification: its row without value is the selected one.
    EXPECT_EQ(Selecionados(TOtr_ProdutoGradeItem::kEspecificacao), S("SEM INFO."));
    EXPECT_EQ(e->CoresComImagem(), (QList<qint32>{1, 2}));
    e->Execute(7, false);
    // The selected values make four combinations and two already exist, so two items are added to
    // the three seeded ones.
    EXPECT_EQ(N(S("PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = 7")), 5);
    // An existing variant takes a new name built from the grade's.
    EXPECT_EQ(N(S("PRODUTO where ID in (901, 902) and STATUS = 0 and DESCRICAO starting with 'Camiseta Gola V - '")), 2);
    // IDs below 900 tell the products made by Execute from the hand-made 901 to 903.
    EXPECT_EQ(N(S("PRODUTO where ID < 900 and STATUS = 0")), 2);
    // 903 matches no selected combination and stays inactive.
    EXPECT_EQ(Valor(S("select STATUS from PRODUTO where ID = 903")).AsInteger(), 1);
    // Without price update a new variant gets no prices and no cost, an updated one the grade's cost.
    EXPECT_EQ(N(S("PRODUTO_PRECO")), 0);
    // 901 was inserted without a cost, so the 20 comes from the grade.
    EXPECT_DOUBLE_EQ(Valor(S("select CUSTO from PRODUTO where ID = 901")).AsDouble(), 20.0);
    EXPECT_DOUBLE_EQ(Valor(S("select coalesce(CUSTO, 0) from PRODUTO where ID < 900 rows 1")).AsDouble(), 0.0);
}

TEST_F(GradeItem, AtualizarSincronizaPorUuid)
{
    GerarQuatro();
    // Either of P's two variants would do; the lowest ID makes the choice repeatable.
    const qint32 id = Valor(S("select min(ID) from PRODUTO where FK_PRODUTO_TAMANHO = 1")).AsInteger();
    // The variant's own supplier (no UUID) and an extra conversion go; the grade's supplier is updated.
    Executar(S("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR) values (900, %1, 52)").arg(id));
    // The UUID '{X}' matches no conversion of the grade, so this row has no counterpart there.
    Executar(S("insert into PRODUTO_CONVERSAO (ID, FK_PRODUTO, FK_PRODUTO_UNIDADE, FATOR, UUID) values (900, %1, 2, 5, '{X}')").arg(id));
    Executar(S("update PRODUTO_GRADE_FORNECEDOR set PRECO_COMPRA = 13 where ID = 1"));
    e->LoadFromDB(7);
    e->Execute(7, true);
    EXPECT_EQ(N(S("PRODUTO_FORNECEDOR where FK_PRODUTO = %1").arg(id)), 1);
    // 13 instead of the 12.5 copied earlier shows that the row was brought up to date, not just
    // left in place.
    EXPECT_DOUBLE_EQ(Valor(S("select PRECO_COMPRA from PRODUTO_FORNECEDOR where FK_PRODUTO = %1").arg(id)).AsDouble(), 13.0);
    EXPECT_EQ(N(S("PRODUTO_CONVERSAO where FK_PRODUTO = %1").arg(id)), 1);

    // A grade without suppliers leaves the variant's; one without conversions removes the variant's.
    Executar(S("delete from PRODUTO_GRADE_FORNECEDOR"));
    Executar(S("delete from PRODUTO_GRADE_CONVERSAO"));
    e->LoadFromDB(7);
    e->Execute(7, true);
    EXPECT_EQ(N(S("PRODUTO_FORNECEDOR where FK_PRODUTO = %1").arg(id)), 1);
    EXPECT_EQ(N(S("PRODUTO_CONVERSAO where FK_PRODUTO = %1").arg(id)), 0);
    // Three runs with prices updated still leave one price for the table: the row is reused, not
    // added again.
    EXPECT_EQ(N(S("PRODUTO_PRECO where FK_PRODUTO = %1").arg(id)), 1);
}

TEST_F(GradeItem, FalhaNoMeioNaoGravaNenhumaVariante)
{
    GerarQuatro();
    Executar(S("create exception E_GRADE_TESTE 'falhou'"));
    // Makes the database refuse any grade item of size 3 (G), so Execute fails after it has
    // started.
    Executar(S("create trigger TR_GRADE_TESTE for PRODUTO_GRADE_ITEM before insert as begin "
               "if (new.FK_PRODUTO_TAMANHO = 3) then exception E_GRADE_TESTE; end"));
    // Taken after the first four variants exist, as the figure to return to.
    const int lProdutos = N(S("PRODUTO"));
    e->LoadFromDB(7);
    // Leaves two kinds of change pending, deactivating M and creating G, so that both would have
    // to be undone.
    Desmarcar(TOtr_ProdutoGradeItem::kTamanho, "M");
    Marcar(TOtr_ProdutoGradeItem::kTamanho, {"G"});
    EXPECT_ANY_THROW(e->Execute(7, true));
    // The combinations are cleared after a failure just as after a success.
    EXPECT_TRUE(e->Final().empty());
    EXPECT_EQ(N(S("PRODUTO")), lProdutos);
    // M's two variants are still active, so the deactivation did not outlive the failure.
    EXPECT_EQ(N(S("PRODUTO where STATUS = 0 and FK_PRODUTO_TAMANHO in (1, 2)")), 4);
    // One price for each variant of the first run, and none left from the attempted G.
    EXPECT_EQ(N(S("PRODUTO_PRECO")), 4);
}

TEST_F(GradeItem, NadaSelecionadoDaUmaVarianteSemValores)
{
    e->LoadFromDB(7);
    // The complete editor lets an empty selection through, whereas the dynamic editor's own check
    // refuses an empty list.
    e->ValidarRegistroItens();
    e->Execute(7, false);
    EXPECT_EQ(N(S("PRODUTO_GRADE_ITEM where FK_PRODUTO_TAMANHO is null and FK_PRODUTO_COR is null "
                  "and FK_PRODUTO_ESPECIFICACAO is null")),
              1);
    // With no size, colour or specification the name is the grade's alone, without a trailing " -
    // ".
    EXPECT_EQ(Valor(S("select DESCRICAO from PRODUTO where STATUS = 0")).AsString(), S("Camiseta Gola V"));
}

TEST_F(GradeItem, NovaVarianteTomaMedidasDoTamanhoEImagensDaCor)
{
    // P-azul with its measures, G-azul with a picture.
    for (const char *s : {"insert into PRODUTO (ID, DESCRICAO, STATUS, PESO_BRUTO, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) "
                          "values (901, 'X', 0, 0.5, 1, 1)",
                          "insert into PRODUTO (ID, DESCRICAO, STATUS, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) values (902, 'Y', 0, 3, 1)",
                          "insert into PRODUTO_INFO_ADICIONAIS (ID, FK_PRODUTO, COMPRIMENTO) values (901, 901, 30)",
                          "insert into PRODUTO_IMAGEM (ID, FK_PRODUTO, PRINCIPAL, UUID) values (901, 902, 'S', '{I1}')",
                          "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) "
                          "values (1, 7, 901, 1, 1)",
                          "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO, FK_PRODUTO_TAMANHO, FK_PRODUTO_COR) "
                          "values (2, 7, 902, 3, 1)",
                          "alter sequence GEN_PRODUTO_GRADE_ITEM restart with 10",
                          "alter sequence GEN_PRODUTO_INFO_ADICIONAIS restart with 1000",
                          "alter sequence GEN_PRODUTO_IMAGEM restart with 1000"})
        Executar(S(s));
    // The editor already exists with the modes given in SetUp, so these two assignments do not
    // reach it by themselves.
    Geral()->GradeInserePesoPor = TPrgPs_Tamanho;
    Geral()->GradeInsereImagemPor = TPrgImg_Cor;
    // Zero means no template, which makes the editor take the configuration's modes, now changed.
    e->SetTemplateID(0);
    // Finds the variant of size t and colour c; it is called after Execute, once the grade item
    // exists.
    const auto Id = [&](int t, int c) {
        return Valor(S("select FK_PRODUTO from PRODUTO_GRADE_ITEM where FK_PRODUTO_TAMANHO = %1 and FK_PRODUTO_COR = %2")
                         .arg(t)
                         .arg(c))
            .AsInteger();
    };
    // M-azul alone: azul's picture, with its UUID, and no measures (no other M).
    e->LoadFromDB(7);
    // Loading selected P, G and azul from the two active variants. Swapping both sizes for M
    // leaves the single combination M by azul.
    Desmarcar(TOtr_ProdutoGradeItem::kTamanho, "P");
    Desmarcar(TOtr_ProdutoGradeItem::kTamanho, "G");
    Marcar(TOtr_ProdutoGradeItem::kTamanho, {"M"});
    e->Execute(7, false);
    EXPECT_EQ(Valor(S("select count(*) from PRODUTO_IMAGEM where FK_PRODUTO = %1 and UUID = '{I1}'").arg(Id(2, 1))).AsInteger(), 1);
    // The grade weighs 0.3, so a zero shows that weighing by size does not fall back on the grade.
    EXPECT_DOUBLE_EQ(Valor(S("select coalesce(PESO_BRUTO, 0) from PRODUTO where ID = %1").arg(Id(2, 1))).AsDouble(), 0.0);
    // P-preto alone: size P's measures, the additional information made for them; preto has no picture.
    e->AtivarTodosProdutos(7);
    // With the variants active again, P, M and G are selected with azul; the lines below reduce
    // that to P by preto.
    e->LoadFromDB(7);
    for (const char *t : {"M", "G"})
        Desmarcar(TOtr_ProdutoGradeItem::kTamanho, t);
    Desmarcar(TOtr_ProdutoGradeItem::kCor, "azul");
    Marcar(TOtr_ProdutoGradeItem::kCor, {"preto"});
    e->Execute(7, false);
    // 0.5 is the weight of 901, the other P variant, and not the grade's 0.3.
    EXPECT_DOUBLE_EQ(Valor(S("select PESO_BRUTO from PRODUTO where ID = %1").arg(Id(1, 2))).AsDouble(), 0.5);
    // The length comes from 901's additional information, for which the new variant had no row of
    // its own.
    EXPECT_DOUBLE_EQ(Valor(S("select COMPRIMENTO from PRODUTO_INFO_ADICIONAIS where FK_PRODUTO = %1").arg(Id(1, 2))).AsDouble(),
                     30);
    EXPECT_EQ(Valor(S("select count(*) from PRODUTO_IMAGEM where FK_PRODUTO = %1").arg(Id(1, 2))).AsInteger(), 0);
}

TEST_F(GradeItem, CodigosDeBeneficioDaLinhaFiscalDaGradeSeguemPorUuid)
{
    // Inserted before the variants are generated, because Execute copies what the grade's fiscal
    // row holds at that moment.
    for (const char *c : {"insert into PRODUTO_COD_BEN_GRADE (ID, FK_PRODUTO_GRADE_FISCAL, CBENEF, TIPO, PRINCIPAL, UUID) "
                          "values (1, 1, 'SP810001', 0, 1, '{B1}')",
                          "insert into PRODUTO_COD_BEN_GRADE (ID, FK_PRODUTO_GRADE_FISCAL, CBENEF, TIPO, PRINCIPAL, UUID) "
                          "values (2, 1, 'SP820002', 1, 0, '{B2}')"})
        Executar(S(c));
    GerarQuatro();
    // Writes a product's codes as one text, code/type/principal, for example "SP810001/0/1". The
    // inner select orders them first so that the joined text does not depend on row order.
    const auto Codigos = [this](qint32 pProduto) {
        return VarToStr(Valor(S("select list(CBENEF || '/' || TIPO || '/' || PRINCIPAL, ' ') from (select B.CBENEF, B.TIPO, "
                                "B.PRINCIPAL from PRODUTO_CODIGO_BENEFICO B inner join PRODUTO_FISCAL F on (F.ID = "
                                "B.FK_PRODUTO_FISCAL) where F.FK_PRODUTO = %1 and F.FK_PRODUTO_FISCAL_GRUPO = 1 order by "
                                "B.CBENEF)")
                                  .arg(pProduto)));
    };
    const qint32 id = Valor(S("select min(ID) from PRODUTO where FK_PRODUTO_TAMANHO = 1")).AsInteger();
    // Each new variant's fiscal row of the group carries both.
    EXPECT_EQ(N(S("PRODUTO_CODIGO_BENEFICO where UUID = '{B1}'")), 4);
    EXPECT_EQ(Codigos(id), S("SP810001/0/1 SP820002/1/0"));
    // The grade's first code changed and its second gone; a code the variant had by itself goes too.
    Executar(S("update PRODUTO_COD_BEN_GRADE set CBENEF = 'SP810009', PRINCIPAL = 0 where ID = 1"));
    Executar(S("delete from PRODUTO_COD_BEN_GRADE where ID = 2"));
    // A code with no UUID, so it matches nothing on the grade.
    Executar(S("insert into PRODUTO_CODIGO_BENEFICO (ID, FK_PRODUTO_FISCAL, CBENEF, TIPO, PRINCIPAL) values (9000, (select ID "
               "from PRODUTO_FISCAL where FK_PRODUTO = %1), 'PROPRIO', 0, 0)")
                 .arg(id));
    e->LoadFromDB(7);
    // Prices are not updated in this run, yet the benefit codes are still brought into line.
    e->Execute(7, false);
    // The row with UUID '{B1}' took the new code and flag, while '{B2}' and 'PROPRIO' are gone.
    EXPECT_EQ(Codigos(id), S("SP810009/0/0"));
    // One code for each of the four variants, so the other three were brought into line as well.
    EXPECT_EQ(N(S("PRODUTO_CODIGO_BENEFICO")), 4);
}

TEST_F(GradeItem, VideosDaGradeNaVarianteNovaEPorCorNaDaCor)
{
    // The video sequence restarts at 1000, clear of the IDs 901 and 902 that are inserted by hand
    // further down.
    for (const char *c : {"insert into PRODUTO_GRADE_VIDEO (ID, FK_PRODUTO_GRADE, DESCRICAO, LINK) values (1, 7, 'Vitrine', 'v-grade')",
                          "alter sequence GEN_PRODUTO_VIDEO restart with 1000"})
        Executar(S(c));
    // Joins a product's video links in alphabetical order, so one comparison covers both how many
    // there are and which.
    const auto Videos = [this](qint32 pProduto) {
        return VarToStr(Valor(S("select list(LINK, ' ') from (select LINK from PRODUTO_VIDEO where FK_PRODUTO = %1 order by LINK)")
                                  .arg(pProduto)));
    };
    // By product: every new variant takes the grade's video.
    GerarQuatro();
    const auto Id = [&](int t, int c) {
        return Valor(S("select FK_PRODUTO from PRODUTO_GRADE_ITEM where FK_PRODUTO_TAMANHO = %1 and FK_PRODUTO_COR = %2")
                         .arg(t)
                         .arg(c))
            .AsInteger();
    };
    EXPECT_EQ(Videos(Id(1, 1)), S("v-grade"));
    EXPECT_EQ(N(S("PRODUTO_VIDEO")), 4);
    // By colour: azul's videos (those its variants share) reach the new G-azul instead of the grade's.
    for (int t : {1, 2}) {
        // Gives P by azul and M by azul the same pair of links: the copied video is renamed and a
        // second one is added, with ID 901 for size 1 and 902 for size 2.
        Executar(S("update PRODUTO_VIDEO set LINK = 'v-azul-1' where FK_PRODUTO = %1").arg(Id(t, 1)));
        Executar(S("insert into PRODUTO_VIDEO (ID, FK_PRODUTO, DESCRICAO, LINK) values (%1, %2, 'Detalhe', 'v-azul-2')")
                     .arg(900 + t)
                     .arg(Id(t, 1)));
    }
    Geral()->GradeInsereImagemPor = TPrgImg_Cor;
    // Makes the editor take the image mode that was just changed.
    e->SetTemplateID(0);
    e->LoadFromDB(7);
    // The load has already selected P and M with both colours, so G adds two variants, one for
    // each colour.
    Marcar(TOtr_ProdutoGradeItem::kTamanho, {"G"});
    e->Execute(7, false);
    EXPECT_EQ(Videos(Id(3, 1)), S("v-azul-1 v-azul-2"));
    EXPECT_EQ(Videos(Id(3, 2)), S("v-grade"));  // preto's variants have the grade's
    // By grade: an existing variant follows the grade's videos by link.
    Geral()->GradeInsereImagemPor = TPrgImg_Grade;
    // The mode changed again, so the editor has to take it up before loading.
    e->SetTemplateID(0);
    e->LoadFromDB(7);
    e->Execute(7, false);
    // This variant had the two azul links, neither of them on the grade: both are removed and the
    // grade's link returns.
    EXPECT_EQ(Videos(Id(1, 1)), S("v-grade"));
    EXPECT_EQ(Videos(Id(3, 1)), S("v-grade"));
}

TEST(GradeItemUrl, SoLetrasDigitosEHifens)
{
    // Spaces at the ends go, inner spaces become hyphens, and what is not a plain letter, digit or
    // hyphen is dropped, accented letters included. In "Café & Cia. 2026" the spaces on both sides
    // of the dropped "&" remain as two hyphens.
    struct {
        const char *Texto, *Limpo;
    } const kCasos[] = {
        {"  Camiseta Gola V ", "Camiseta-Gola-V"},
        {"Café & Cia. 2026", "Caf--Cia-2026"},
        {"áéí!?", ""},
        {"já-existe", "j-existe"},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(TOtr_ProdutoGradeItem::LimparTextoUrl(S(c.Texto)).toStdString(), c.Limpo) << c.Texto;
}

TEST_F(GradeItem, UrlAmigavelDaVarianteComSeuCodigo)
{
    // Product 990 takes the address beforehand that the first variant would get. The sequence
    // restarts at 1000, clear of its row.
    for (const char *c : {"insert into PRODUTO_GRADE_INFO_ADICIONAIS (ID, FK_PRODUTO_GRADE, URL_AMIGAVEL) values (1, 7, "
                          "'Camiseta Gola V')",
                          "insert into PRODUTO (ID, DESCRICAO, STATUS) values (990, 'OUTRO', 0)",
                          "insert into PRODUTO_INFO_ADICIONAIS (ID, FK_PRODUTO, URL_AMIGAVEL) values (990, 990, "
                          "'57-Camiseta-Gola-V')",
                          "alter sequence GEN_PRODUTO_INFO_ADICIONAIS restart with 1000"})
        Executar(S(c));
    GerarQuatro();
    const auto Url = [this](qint32 pProduto) {
        return VarToStr(Valor(S("select URL_AMIGAVEL from PRODUTO_INFO_ADICIONAIS where FK_PRODUTO = %1").arg(pProduto)));
    };
    // The first variant's address was taken by another product: "-R".
    EXPECT_EQ(Url(57), S("57-Camiseta-Gola-V-R"));
    EXPECT_EQ(Url(58), S("58-Camiseta-Gola-V"));
    // Updated again, a variant keeps its own address; a grade address that cleans to nothing empties it.
    e->LoadFromDB(7);
    // The address now stored for 58 is its own; if the search for a taken address counted it, this
    // run would add "-R".
    e->Execute(7, false);
    EXPECT_EQ(Url(58), S("58-Camiseta-Gola-V"));
    // Neither the accented letters nor the "!" survive the cleaning, so nothing is left of the
    // text.
    Executar(S("update PRODUTO_GRADE_INFO_ADICIONAIS set URL_AMIGAVEL = 'çã!' where ID = 1"));
    e->LoadFromDB(7);
    e->Execute(7, false);
    // The ID is dropped as well: no bare "58-" remains.
    EXPECT_EQ(Url(58), S(""));
}

TEST_F(GradeItem, ModeloLimitaOsValoresNaSuaSequenciaEDaOsModos)
{
    // The template lists sizes 3 (G) and 1 (P) in that sequence and just colour 2 (preto). It has
    // no row for a specification.
    for (const char *s : {"insert into PRODUTO_GRADE_TEMPLATE (ID, DESCRICAO, GRADE_PESO, GRADE_IMAGEM, GRADE_EZELNAR) "
                          "values (5, 'CAMISETAS', 2, 1, 1)",
                          "insert into PRODUTO_GRADE_TEMPL_TAM (ID, FK_PRODUTO_GRADE_TEMPLATE, FK_PRODUTO_TAMANHO, SEQUENCIA) "
                          "values (1, 5, 3, 1)",
                          "insert into PRODUTO_GRADE_TEMPL_TAM (ID, FK_PRODUTO_GRADE_TEMPLATE, FK_PRODUTO_TAMANHO, SEQUENCIA) "
                          "values (2, 5, 1, 2)",
                          "insert into PRODUTO_GRADE_TEMPL_COR (ID, FK_PRODUTO_GRADE_TEMPLATE, FK_PRODUTO_COR, SEQUENCIA) "
                          "values (1, 5, 2, 1)"})
        Executar(S(s));
    // Chosen before loading, because the load fills the lists from the template's values.
    e->SetTemplateID(5);
    // The template's stored numbers replace the configuration: 2 for weight is by size, and 1 for
    // image is by grade.
    EXPECT_EQ(e->ModoPeso(), TPrgPs_Tamanho);
    EXPECT_EQ(e->ModoImagem(), TPrgImg_Grade);
    EXPECT_EQ(e->ModoEZelnar(), TPrgEZl_Produto);
    e->LoadFromDB(7);
    // Lists the text of each row, selected or not.
    const auto Textos = [&](int pX) {
        QStringList r;
        for (const auto &v : e->Lista(pX))
            r << v.Texto;
        return r.join(S(","));
    };
    // G before P by the template's order; M is not in it; no specification at all.
    EXPECT_EQ(Textos(TOtr_ProdutoGradeItem::kTamanho), S("SEM INFO.,G,P"));
    // azul exists as a colour but not in the template, so it cannot be chosen. The row without
    // value stays at the top.
    EXPECT_EQ(Textos(TOtr_ProdutoGradeItem::kCor), S("SEM INFO.,preto"));
    EXPECT_EQ(Textos(TOtr_ProdutoGradeItem::kEspecificacao), S("SEM INFO."));
    // Back to no template: the configuration's modes.
    e->SetTemplateID(-1);
    // A negative ID is stored as zero.
    EXPECT_EQ(e->TemplateID(), 0);
    // These are the modes SetUp gave the configuration, which this test has not touched.
    EXPECT_EQ(e->ModoPeso(), TPrgPs_Grade);
    EXPECT_EQ(e->ModoImagem(), TPrgImg_Produto);
}

TEST_F(GradeItem, EditorDinamicoReselecionaEmVezDeDuplicar)
{
    // The factory returns the base type and picks the class from the grade type; the two casts
    // below check which class came back for each.
    std::unique_ptr<TOtr_ProdutoGradeItem> d(GetProdutoGradeItem(TPrgTp_Dinamico, nullptr, FBase.get()));
    auto *din = dynamic_cast<TOtr_ProdutoGradeItemDinamico *>(d.get());
    ASSERT_NE(din, nullptr);
    EXPECT_NE(dynamic_cast<TOtr_ProdutoGradeItemCompleto *>(e.get()), nullptr);
    din->LoadFromDB(7);
    try {
        // Reaching the line after this one means nothing was thrown, which ADD_FAILURE reports.
        din->ValidarRegistroItensDinamicos();
        ADD_FAILURE();
    } catch (const TExceptionValidacao &x) {
        EXPECT_EQ(x.Message(), S("Não foi adicionado nenhum Item!"));
    }
    try {
        // A combination needs at least one of the three values.
        din->GravarItemDinamico(Variant::Null(), Variant::Null(), Variant::Null());
        ADD_FAILURE();
    } catch (const TExceptionValidacao &x) {
        EXPECT_EQ(x.Message(), S("É necessário selecionar Tamanho, Cor e/ou Especificação!"));
    }
    din->GravarItemDinamico(Variant(1), Variant(2), Variant::Null());
    // The same combination typed twice finds the existing item, so the list keeps one.
    din->GravarItemDinamico(Variant(1), Variant(2), Variant::Null());
    ASSERT_EQ(din->Final().size(), 1u);
    // Toggles the sole item off. The list is then not empty but has nothing selected, which gives
    // a different message from the one for an empty list.
    din->MarcaDesmarcaFinal(0);
    try {
        din->ValidarRegistroItensDinamicos();
        ADD_FAILURE();
    } catch (const TExceptionValidacao &x) {
        EXPECT_EQ(x.Message(), S("Não foi selecionado nenhum Item!"));
    }
    // Typing the combination again selects the item that was toggled off, so Execute has something
    // to create.
    din->GravarItemDinamico(Variant(1), Variant(2), Variant::Null());
    din->Execute(7, true);
    // The grade has a single item at this point, so no further filter is needed.
    const qint32 id = Valor(S("select FK_PRODUTO from PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = 7")).AsInteger();
    // Unselected and typed again, the combination keeps its variant.
    din->LoadFromDB(7);
    din->MarcaDesmarcaFinal(0);
    // The unselected combination makes Execute deactivate its product.
    din->Execute(7, true);
    EXPECT_EQ(Valor(S("select STATUS from PRODUTO where ID = %1").arg(id)).AsInteger(), 1);
    din->LoadFromDB(7);
    ASSERT_EQ(din->Final().size(), 1u);
    // The load brings the inactive variant back as an unselected item instead of leaving it out,
    // so typing the combination finds it.
    EXPECT_FALSE(din->Final()[0].Selecionado);
    din->GravarItemDinamico(Variant(1), Variant(2), Variant::Null());
    din->Execute(7, true);
    // The count stays at one and the same product ID becomes active again, so no second variant
    // was made.
    EXPECT_EQ(N(S("PRODUTO_GRADE_ITEM where FK_PRODUTO_GRADE = 7")), 1);
    EXPECT_EQ(Valor(S("select STATUS from PRODUTO where ID = %1").arg(id)).AsInteger(), 0);
}

TEST_F(GradeItem, PesoPorTamanhoExigeTamanhoNoEditorDinamico)
{
    // Set before the dynamic editor is created below, so no SetTemplateID call is needed.
    Geral()->GradeInserePesoPor = TPrgPs_Tamanho;
    std::unique_ptr<TOtr_ProdutoGradeItem> d(GetProdutoGradeItem(TPrgTp_Dinamico, nullptr, FBase.get()));
    auto *din = static_cast<TOtr_ProdutoGradeItemDinamico *>(d.get());
    try {
        // A colour alone satisfies the rule of at least one value, but measures taken by size need
        // a size to be looked up.
        din->GravarItemDinamico(Variant::Null(), Variant(1), Variant::Null());
        ADD_FAILURE();
    } catch (const TExceptionValidacao &x) {
        EXPECT_EQ(x.Message(), S("É necessário selecionar um Tamanho quando o Peso for inserido por Tamanho!"));
    }
    // The refusal comes before the item is added, so the list is still empty.
    EXPECT_TRUE(din->Final().empty());
}

}  // namespace
