/*
 * Runs the batch updates of product tax data on a small database and checks which rows changed and
 * which did not. Each test fills a parameter block or the fields of an updater, runs it, and reads
 * the tables back, mostly as one joined text that covers several rows. The updates share a
 * pattern: missing input is refused with a message before anything is written, the filters limit
 * the scope, and rows that are missing may be created. Group 1 is the usual target, while the
 * group 2 row of product 101 serves as the witness that other groups stay as they were.
 */
#include <gtest/gtest.h>

#include "TPZ_Fiscal.h"
#include "produto/TOtr_AtualizacaoLote.h"
#include "produto/tests/BaseLoteFiscal.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

class AtualizacaoLote : public BaseLoteFiscal {};

// Expected rows are written as key=percentage and joined by semicolons. A dash is a row that
// exists without a percentage, while a product without a row does not appear at all.
struct CasoIpi {
    const char *nome;
    const char *ncm;
    bool todos;
    const char *produtos;  // the group's product rows afterwards
    const char *grades;
};

class IpiEmLote : public BaseLoteFiscal, public testing::WithParamInterface<CasoIpi> {};

// Every product and variant gets a row of the group first, whatever the filters;
// the change then reaches the rows in scope only, and no other group.
TEST_P(IpiEmLote, MudaSoAsLinhasDoEscopo)
{
    const CasoIpi &c = GetParam();
    TLoteTributos p;
    p.GrupoFiscal = 1;
    p.Ncm = S(c.ncm);
    p.IpiPercentual = {.Atualizar = true, .Todos = c.todos, .Atual = Variant(12.0), .Novo = Variant(10.0)};
    EXPECT_TRUE(TOtr_AtualizacaoLoteInfoFiscal(FBase.get()).ExecutarTributos(p));
    EXPECT_EQ(Ipis(), S(c.produtos));
    EXPECT_EQ(Ipis("PRODUTO_GRADE_FISCAL", "FK_PRODUTO_GRADE"), S(c.grades));
    // Group 2 holds one row, and its 7.00 must survive each of the cases.
    EXPECT_EQ(Ipis("PRODUTO_FISCAL", "FK_PRODUTO", 2), S("101=7.00"));
}

INSTANTIATE_TEST_SUITE_P(
    Lote, IpiEmLote,
    testing::Values(CasoIpi{"AtualParaNovo", "", false, "101=10.00;102=10.00;103=5.00;104=-", "201=10.00;202=-"},
                    CasoIpi{"Todos", "", true, "101=10.00;102=10.00;103=10.00;104=10.00", "201=10.00;202=10.00"},
                    CasoIpi{"TodosDoNcm", "84713012", true, "101=10.00;102=10.00;103=5.00;104=10.00", "201=10.00;202=-"}),
    [](const auto &i) { return std::string(i.param.nome); });

TEST_F(AtualizacaoLote, TributosSemGrupoOuSemMarcaNaoEscrevem)
{
    TOtr_AtualizacaoLoteInfoFiscal u(FBase.get());
    TLoteTributos p;
    p.IpiPercentual.Atualizar = true;
    try {
        u.ExecutarTributos(p);
        // Reaching this point means nothing was thrown, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "sem grupo";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("É necessario digitar o Grupo fiscal para executar!"));
    }
    // A new block also clears the mark set above, so the group is now given but no change is
    // requested. That is answered with false, not with an exception.
    p = TLoteTributos();
    p.GrupoFiscal = 1;
    EXPECT_FALSE(u.ExecutarTributos(p));
    // The four rows are those present at the start; product 104 has not been given one either, so
    // the refusal comes before any row is created.
    EXPECT_EQ(Contar("PRODUTO_FISCAL"), 4);
}

// Global values set every row in scope; an empty benefit code empties it, a
// deferral percentage alone is enough to run.
TEST_F(AtualizacaoLote, ValoresGlobaisECstsPorCodigo)
{
    TLoteTributos p;
    p.GrupoFiscal = 1;
    p.Cest = S("2100100");
    p.DiferimentoPercentual = {true, Variant(33.5)};
    // Marked for update with an empty value means the column is set to null, unlike an unmarked
    // field, which is left alone.
    p.BeneficioCodigo = {true, Variant()};
    p.PisCst = {.Atualizar = true, .Todos = true, .Novo = Variant(S("01"))};
    // Only rows whose IPI CST is 50 are changed, whereas the PIS CST above is set whatever the row
    // holds.
    p.IpiCst = {.Atualizar = true, .Todos = false, .Atual = Variant(S("50")), .Novo = Variant(S("53"))};
    // All rows start with a code, so the test can tell the row that is emptied from the one
    // outside the scope that keeps it.
    Executar(S("update PRODUTO_FISCAL set BENEFICIO_CODIGO = 'SP000001'"));
    ASSERT_TRUE(TOtr_AtualizacaoLoteInfoFiscal(FBase.get()).ExecutarTributos(p));
    // In SQL a null joined to a text makes the whole result null, hence the coalesce around the
    // code that is expected to be empty.
    EXPECT_EQ(Valor(S("select ICMS_DIF_PERCENTUAL || '|' || coalesce(BENEFICIO_CODIGO, '-') || '|' || PIS_CST || '|' || "
                      "IPI_CST from PRODUTO_FISCAL where ID = 1"))
                  .AsString(),
              S("33.5000|-|01|53"));
    // Product 102 has no CEST: out of scope.
    EXPECT_EQ(Valor(S("select coalesce(BENEFICIO_CODIGO, '-') || '|' || IPI_CST from PRODUTO_FISCAL where ID = 2")).AsString(),
              S("SP000001|50"));
}

// The item benefit codes of the kind are replaced on each run, and an empty code only removes them.
TEST_F(AtualizacaoLote, CodigoBeneficioItemSubstituiOsDoTipo)
{
    TOtr_AtualizacaoLoteInfoFiscal u(FBase.get());
    TLoteTributos p;
    p.GrupoFiscal = 1;
    p.Ncm = S("84713012");
    p.BeneficioItem = true;
    p.BeneficioTipo = 1;
    p.BeneficioItemCodigo = S("RJ801001");
    // A row of kind 0 on the same fiscal row: the runs below are for kind 1 and must leave it in
    // place.
    Executar(S("insert into PRODUTO_CODIGO_BENEFICO (ID, FK_PRODUTO_FISCAL, TIPO, CBENEF) values (1000, 1, 0, 'OUTRO')"));
    ASSERT_TRUE(u.ExecutarTributos(p));
    // The second run must replace what the first one wrote; if it only added, the count below
    // would be six instead of three.
    ASSERT_TRUE(u.ExecutarTributos(p));
    // 101, 102 and 104 (its new row), and variant 201.
    EXPECT_EQ(Contar("PRODUTO_CODIGO_BENEFICO where TIPO = 1 and CBENEF = 'RJ801001' and PRINCIPAL = 1 "
                     "and UUID starting with '{'"),
              3);
    EXPECT_EQ(Contar("PRODUTO_COD_BEN_GRADE where TIPO = 1 and CBENEF = 'RJ801001'"), 1);
    EXPECT_EQ(Contar("PRODUTO_CODIGO_BENEFICO where TIPO = 0"), 1);
    p.BeneficioItemCodigo.clear();
    ASSERT_TRUE(u.ExecutarTributos(p));
    // With the code empty the rows of kind 1 are removed and none is written, so the row of kind 0
    // is the only one left.
    EXPECT_EQ(Contar("PRODUTO_CODIGO_BENEFICO"), 1);
    EXPECT_EQ(Contar("PRODUTO_COD_BEN_GRADE"), 0);
}

// A statement failing part-way rolls the whole tab back: not even the rows made for the group stay.
TEST_F(AtualizacaoLote, FalhaNoMeioDesfazTudo)
{
    TLoteTributos p;
    p.GrupoFiscal = 1;
    p.IpiPercentual = {.Atualizar = true, .Todos = true, .Novo = Variant(10.0)};
    // The text is too long for its column, so the database rejects this change while the IPI
    // percentage in the same call is valid.
    p.BeneficioCodigo = {true, Variant(S("CODIGO LONGO DEMAIS"))};
    try {
        TOtr_AtualizacaoLoteInfoFiscal(FBase.get()).ExecutarTributos(p);
        ADD_FAILURE() << "devia falhar";
    } catch (const TExceptionErroInterno &e) {
        // Only the beginning is compared, because the rest of the message carries the error that
        // was raised.
        EXPECT_TRUE(e.Message().startsWith(S("Ocorreu o seguinte erro:\r"))) << e.Message().toStdString();
    }
    // The old percentages are back and 104 is missing, so both the update and the creation of rows
    // were undone.
    EXPECT_EQ(Ipis(), S("101=12.00;102=12.00;103=5.00"));
    EXPECT_EQ(Contar("PRODUTO_GRADE_FISCAL"), 1);
}

TEST_F(AtualizacaoLote, CopiaAbaFiscal)
{
    TOtr_AtualizacaoLoteInfoFiscal u(FBase.get());
    // The three tuples have the same type because string literals are stored as pointers, which
    // the braced list needs. The second case shows that a destination of blanks counts as not
    // chosen.
    for (auto [lOrigem, lDestino, lMensagem] :
         {std::tuple{"", "2", "Selecione a Aba Fiscal de Origem!"}, std::tuple{"1", " ", "Selecione a Aba Fiscal de Destino!"},
          std::tuple{"1", "1", "A aba fiscal de origem deve ser diferente da aba fiscal de destino!"}}) {
        try {
            u.CopiarAbaFiscal(S(lOrigem), S(lDestino));
            ADD_FAILURE() << lMensagem;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), S(lMensagem));
        }
    }
    EXPECT_EQ(Contar("PRODUTO_FISCAL"), 4);
    // This row belongs to a product that does not exist. It must not be copied, which is why the
    // result below is 3 and not 4.
    Executar(S("insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, IPI_PERCENTUAL) values (5, 999, 1, 1)"));
    EXPECT_EQ(u.CopiarAbaFiscal(S("1"), S("2")), 3);
    // 101's row keeps its key and takes group 1's values; 102 and 103 get new rows; 999 is no product.
    EXPECT_EQ(Ipis("PRODUTO_FISCAL", "FK_PRODUTO", 2), S("101=12.00;102=12.00;103=5.00"));
    // The text joins key 4, IPI CST 50 and origin 0: the existing row was updated in place instead
    // of being deleted and created again.
    EXPECT_EQ(Valor(S("select ID || IPI_CST || ORIGEM_MERCADORIA from PRODUTO_FISCAL where FK_PRODUTO = 101 "
                      "and FK_PRODUTO_FISCAL_GRUPO = 2"))
                  .AsString(),
              S("4500"));
    // The rows inserted by hand have low keys, so a key from 100 up marks the two rows created by
    // the copy.
    EXPECT_EQ(Contar("PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 2 and ID >= 100"), 2);
    EXPECT_EQ(Contar("PRODUTO_GRADE_FISCAL"), 1);
}

TEST_F(AtualizacaoLote, BaseLegalECest)
{
    TOtr_AtualizacaoLoteInfoFiscal u(FBase.get());
    TLoteBaseLegal p;
    p.GrupoFiscal = 1;
    // The group alone is not enough here: unlike the tax update, this one also requires the NCM.
    try {
        u.ExecutarBaseLegal(p);
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("É necessario digitar a Classificação Fiscal para executar!"));
    }
    p.Ncm = S("84713012");
    p.FiltroCest = S("2100100");
    // The origin is marked but has no value, and in that case it is left as it was. An empty
    // benefit code in the tax update behaves differently and clears the column.
    p.Origem = {true, Variant()};
    p.CstInterno = {true, Variant(S("60"))};
    p.AtualizarCest = true;
    p.Cest = S("2100200");
    ASSERT_TRUE(u.ExecutarBaseLegal(p));
    // Only 101 has the NCM and the CEST; no origin chosen writes none.
    EXPECT_EQ(Valor(S("select list(FK_PRODUTO || ':' || coalesce(ICMS_CST_INTERNO, '-') || ORIGEM_MERCADORIA, ';') "
                      "from (select * from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 1 and FK_PRODUTO < 104 "
                      "order by FK_PRODUTO)"))
                  .AsString(),
              S("101:600;102:-0;103:-0"));
    // The CEST is stored on the product and not on its fiscal row. The code 2100200 is expected as
    // key 2 on product 101, and zero stands for the products without one.
    EXPECT_EQ(Valor(S("select list(coalesce(FK_CEST, 0), ';') from (select FK_CEST from PRODUTO order by ID)")).AsString(),
              S("2;0;0;0"));
}

TEST_F(AtualizacaoLote, ReformaTributariaIdempotente)
{
    TOtr_AtualizacaoLoteReformaTributaria r(FBase.get());
    r.CST = S("000");
    // The CST exists, but not together with this class, so the pair is refused before any row is
    // written.
    r.cClassTrib = S("999999");
    try {
        r.Execute();
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("Combinação de CST e cClassTrib de IBS e CBS Inválida!"));
    }
    EXPECT_EQ(Contar("PRODUTO_RTC"), 0);
    // Product 103 already has a row with another classification. The total of four below shows
    // that it is updated and does not receive a second one.
    Executar(S("insert into PRODUTO_RTC (ID, FK_PRODUTO, CST, CCLASSTRIB) values (1000, 103, '200', '200001')"));
    r.cClassTrib = S("000001");
    r.Execute();
    EXPECT_EQ(Contar("PRODUTO_RTC where CST = '000' and CCLASSTRIB = '000001'"), 4);
    EXPECT_EQ(Contar("PRODUTO_GRADE_RTC where CST = '000' and CCLASSTRIB = '000001'"), 2);
    // The keys are part of this snapshot, so a second run that deleted and inserted equal rows
    // would be noticed as well.
    const QString lAntes = Valor(S("select list(ID || FK_PRODUTO || CST || CCLASSTRIB) from PRODUTO_RTC")).AsString();
    r.Execute();
    EXPECT_EQ(Contar("PRODUTO_RTC"), 4);
    EXPECT_EQ(Valor(S("select list(ID || FK_PRODUTO || CST || CCLASSTRIB) from PRODUTO_RTC")).AsString(), lAntes);
    // A variant is picked by its own NCM.
    TOtr_AtualizacaoLoteReformaTributaria n(FBase.get());
    n.Filtro.Ncm = S("85171231");
    n.CST = S("000");
    n.cClassTrib = S("000001");
    // The variant rows of the earlier runs are removed, so that what is found afterwards comes
    // from this filtered run alone.
    Executar(S("delete from PRODUTO_GRADE_RTC"));
    n.Execute();
    EXPECT_EQ(Valor(S("select list(FK_PRODUTO_GRADE) from PRODUTO_GRADE_RTC")).AsString(), S("202"));
}

struct CasoDetalhe {
    const char *nome;
    int tipo;
    bool anp, descricaoArma, nada;
    qint32 codigoAnp;
    const char *mensagem;
};

class ValidacaoDetalhe : public testing::TestWithParam<CasoDetalhe> {};

TEST_P(ValidacaoDetalhe, Mensagem)
{
    const CasoDetalhe &c = GetParam();
    // No database is given, as the validation looks only at the fields set here.
    TOtr_AtualizacaoLoteDetalhamento d(nullptr);
    d.TipoEspecificacao = c.tipo;
    d.Att_CodigoANP = c.anp;
    d.CodigoANP = c.codigoAnp;
    d.Att_DescricaoArma = c.descricaoArma;
    // Validacao returns true when there is something to complain about, the reverse of what its
    // name may suggest. An empty message in the case therefore stands for input that is accepted.
    EXPECT_EQ(d.Validacao(), *c.mensagem != 0);
    EXPECT_EQ(d.Mensagem, S(c.mensagem));
}

INSTANTIATE_TEST_SUITE_P(
    Lote, ValidacaoDetalhe,
    testing::Values(CasoDetalhe{"MedicamentoSemMarca", TpEsp_Medicamentos, false, false, true, 0,
                                "Nenhum campo está marcado para atualizar!"},
                    CasoDetalhe{"ArmaSoDescricao", TpEsp_Armamentos, false, true, false, 0, ""},
                    CasoDetalhe{"AnpSemCodigo", TpEsp_Combustiveis, true, false, false, 0, "Selecione o Código ANP!"},
                    CasoDetalhe{"AnpComCodigo", TpEsp_Combustiveis, true, false, false, 7, ""},
                    CasoDetalhe{"PapelSemRecopi", TpEsp_PapelImune, false, false, true, 0,
                                "Nenhum campo está marcado para atualizar!"}),
    [](const auto &i) { return std::string(i.param.nome); });

TEST_F(AtualizacaoLote, DetalhamentoAtualizaEInsere)
{
    // The three rows cover the situations that matter: 101 already has the type being updated, 102
    // has a row with type 0, and 103 has another type. Product 104 has no row.
    Executar(S("insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO, MED_PMC) values (1001, 101, 2, 1)"));
    Executar(S("insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO) values (1002, 102, 0)"));
    Executar(S("insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO, MED_PMC) values (1003, 103, 3, 1)"));
    TOtr_AtualizacaoLoteDetalhamento d(FBase.get());
    d.TipoEspecificacao = TpEsp_Medicamentos;
    d.Att_PMC = true;
    d.PMC = 1234.5;
    d.Filtro.Descricao = S("NOTEBOOK");
    ASSERT_FALSE(d.Validacao());
    // The update mode is left at its default, which changes existing rows of the chosen type only:
    // 101 gets the new price, 102 stays at type 0 and 104 gets no row.
    d.Execute();
    // The query runs again at each call, so the same helper shows the table after both runs.
    const auto Linhas = [this] {
        return Valor(S("select list(FK_PRODUTO || ':' || TIPO_ESPECIFICACAO || ':' || coalesce(MED_PMC, 0), ';') "
                       "from (select * from PRODUTO_DETALHAMENTO order by FK_PRODUTO)"))
            .AsString();
    };
    EXPECT_EQ(Linhas(), S("101:2:1234.50;102:0:0.00;103:3:1.00"));
    // The same object runs again with its filter and price unchanged, so the differences that
    // follow come from the mode alone.
    d.TipoAtualizacao = TpAtlzcDet_UpdateAndInsert;
    d.Execute();
    // 102's empty row takes the type, 104 gets one; 103 (another type and no NOTEBOOK) is left.
    EXPECT_EQ(Linhas(), S("101:2:1234.50;102:2:1234.50;103:3:1.00;104:2:1234.50"));
}

TEST_F(AtualizacaoLote, ClassificacaoFiscal)
{
    TOtr_AtualizacaoLoteClassificacaoFiscal c(FBase.get());
    c.FiltroGrupoFiscal = S("1");
    c.FiltroClassificacaoFiscal = S("84713012");
    c.ClassificacaoFiscal = S("85171231");
    c.OrigemMercadoria = 1;
    // The field takes the full display text of the tax situation, so it is looked up from the code
    // 00 instead of being written out.
    c.CSTICMSInternoText = TPZ_Fiscal::SituacaoTributariaStrGet(Trbt_ICMS, S("00"));
    c.CSTICMSInterestadualText = TPZ_Fiscal::SituacaoTributariaStrGet(Trbt_ICMS, S("00"));
    try {
        c.Validar();
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("Para Origem Mercadoria 1 ou 6 o ramo de atividade da empresa deve ser importador!"));
    }
    // Origin 1 was refused because the company is not an importer. Origin 2 has no such condition,
    // and the same object can then be validated and run.
    c.OrigemMercadoria = 2;
    c.CestCodigo = S("2100200");
    c.Validar();
    c.Execute();
    // Every product and variant has a row of the group; those of the old NCM moved with their CEST.
    EXPECT_EQ(Contar("PRODUTO P where not exists (select 1 from PRODUTO_FISCAL F where F.FK_PRODUTO = P.ID "
                     "and F.FK_PRODUTO_FISCAL_GRUPO = 1)"),
              0);
    EXPECT_EQ(Contar("PRODUTO_GRADE_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 1"), 2);
    // Products 101, 102 and 104 had the old NCM; 103 is not among them and keeps its own.
    EXPECT_EQ(Contar("PRODUTO where FK_CLASSIFICACAO_FISCAL = 2 and FK_CEST = 2"), 3);
    EXPECT_EQ(Contar("PRODUTO_GRADE where FK_CLASSIFICACAO_FISCAL = 2"), 2);
    // Each item joins origin and internal CST, so 101:200 is origin 2 with CST 00, and 103:0- is
    // the untouched row with origin 0 and no CST.
    EXPECT_EQ(Valor(S("select list(FK_PRODUTO || ':' || coalesce(ORIGEM_MERCADORIA, '-') || coalesce(ICMS_CST_INTERNO, '-'), ';') "
                      "from (select * from PRODUTO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = 1 order by FK_PRODUTO)"))
                  .AsString(),
              S("101:200;102:200;103:0-;104:200"));
    // Row 4 is product 101 in group 2. The product was in scope but this group was not, so its
    // origin is still 1.
    EXPECT_EQ(Valor(S("select ORIGEM_MERCADORIA from PRODUTO_FISCAL where ID = 4")).AsInteger(), 1);
}

}  // namespace
