/*
 * Checks the tax rows of a product, one per tax group: the defaults they start with, how they are
 * derived again, the rules applied on posting, and how they are saved together with the product.
 * NovoComFiscal starts a new product with its rows, Grupo moves to one of them, and F reads or
 * sets a field of the current row while P does so for the product. A row is checked when
 * fis->Gravar posts it, and again when Salvar stores the product, including rows that were not
 * edited. Group 1 belongs to a normal company and group 2 to one in the Simples Nacional, which is
 * why many tests compare the two.
 */
#include <gtest/gtest.h>

#include "uT_TipoComumException.h"

#include <functional>

#include "BaseProdutoFiscal.h"

namespace {

// The text Mensagem and Salvar give back when nothing was refused.
const std::string kSemErro = "<sem erro>";

class ProdutoFiscal : public BaseProdutoFiscal {};

TEST_F(ProdutoFiscal, UmaLinhaPorGrupoAtivoComOsPadroesDaEmpresa)
{
    NovoComFiscal();
    fis->LoadsDefault();  // a group already present is not repeated
    EXPECT_EQ(fis->DtSet()->RecordCount(), 2);
    EXPECT_FALSE(fis->DtSet()->Locate(QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"), Variant(3)));

    // Grupo places the cursor and F reads the current row, so each block of checks starts with it.
    Grupo(1);
    EXPECT_EQ(F("ORIGEM_MERCADORIA")->AsInteger(), 0);
    EXPECT_EQ(F("ICMS_CST_INTERNO")->AsString(), QStringLiteral("00"));
    EXPECT_EQ(F("ICMS_CST_INTERESTADUAL")->AsString(), QStringLiteral("00"));
    EXPECT_EQ(F("FK_CODIGO_ENQUADRAMENTO_IPI")->AsInteger(), 126);
    EXPECT_TRUE(F("FK_BL_DESC_INTERNO")->IsNull());
    EXPECT_EQ(F("LKP_EMPRESA_ID")->AsInteger(), 1);
    EXPECT_EQ(F("LKP_EMPRESA_UF")->AsString(), QStringLiteral("SP"));
    // A normal company takes the sale order type's CSTs and the first ICMS table.
    EXPECT_EQ(F("PIS_CST")->AsString(), QStringLiteral("07"));
    EXPECT_EQ(F("COFINS_CST")->AsString(), QStringLiteral("07"));
    EXPECT_EQ(F("FK_ICMS")->AsInteger(), 1);

    // Group 2 has its own company, 10, and the Simples rules give it CST 49 where group 1 has 07.
    Grupo(2);
    EXPECT_EQ(F("LKP_EMPRESA_ID")->AsInteger(), 10);
    EXPECT_EQ(F("PIS_CST")->AsString(), QStringLiteral("49"));
    EXPECT_EQ(F("COFINS_CST")->AsString(), QStringLiteral("49"));
    EXPECT_EQ(F("IPI_CST")->AsString(), QStringLiteral("53"));
    EXPECT_EQ(F("FK_ICMS")->AsInteger(), 2);  // the table without a rate above zero
}

TEST_F(ProdutoFiscal, EmpresaDoSimplesGanhaPisCofins49AZeroAoRecalcular)
{
    // These rates are the bait: PIS 2.1, COFINS 9.65 and, below, IPI 50 at 15. Group 2 must take
    // none of them, and group 1 only the PIS and COFINS.
    Executar(QStringLiteral("insert into CLASSIFICACAO_PIS_COFINS (ID, FK_CLASSIFICACAO_FISCAL, TIPO, INICIO_ESCRITURACAO, "
                            "CST_PIS, CST_PIS_PERCENTUAL, CST_COFINS, CST_COFINS_PERCENTUAL) "
                            "values (1, 1, 1, '2020-01-01', '02', 2.1, '02', 9.65)"));
    Executar(QStringLiteral("insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, CST_IPI_SAIDA, PERCENTUAL_IPI) "
                            "values (5, 1, '50', 15)"));
    NovoComFiscal();
    Grupo(2);
    fis->Editar();
    // Typed values that the new derivation must overwrite: 01 at 1.65 becomes 49 at 0.
    F("PIS_CST")->SetAsString(QStringLiteral("01"));
    F("PIS_PERCENTUAL")->SetAsFloat(1.65);
    fis->Gravar();
    P("FK_CLASSIFICACAO_IPI")->SetAsInteger(5);  // the product re-derives every row

    // The derivation ran over every row, so the cursor is placed again before reading.
    Grupo(2);
    EXPECT_EQ(F("PIS_CST")->AsString(), QStringLiteral("49"));
    EXPECT_DOUBLE_EQ(F("PIS_PERCENTUAL")->AsFloat(), 0);
    EXPECT_EQ(F("COFINS_CST")->AsString(), QStringLiteral("49"));
    EXPECT_DOUBLE_EQ(F("COFINS_PERCENTUAL")->AsFloat(), 0);
    EXPECT_EQ(F("IPI_CST")->AsString(), QStringLiteral("53"));
    EXPECT_EQ(F("FK_ICMS")->AsInteger(), 2);  // ICMS is never touched here

    // A normal company that is not industrial: the NCM's PIS/COFINS, IPI 53 at 0.
    Grupo(1);
    EXPECT_EQ(F("PIS_CST")->AsString(), QStringLiteral("02"));
    EXPECT_DOUBLE_EQ(F("COFINS_PERCENTUAL")->AsFloat(), 9.65);
    // The registered IPI of 50 at 15 is not used for this company.
    EXPECT_EQ(F("IPI_CST")->AsString(), QStringLiteral("53"));
    EXPECT_DOUBLE_EQ(F("IPI_PERCENTUAL")->AsFloat(), 0);
}

// One row of the NORMAL group changed, then posted: the message it gets.
struct CasoRegra {
    const char *nome;
    // Receives the fixture, so a case can change the product through P as well as the row through
    // F.
    std::function<void(BaseProdutoFiscal &)> muda;
    // Compared in full with what the post reports; "<sem erro>" marks a change that is accepted.
    const char *mensagem;
};
// GoogleTest finds this overload by the argument's type and prints the case name on a failure
// instead of the raw bytes of the struct.
inline void PrintTo(const CasoRegra &c, std::ostream *os)
{
    *os << c.nome;
}
class RegraDaLinha : public BaseProdutoFiscal, public testing::WithParamInterface<CasoRegra> {};

TEST_P(RegraDaLinha, AoGravarALinha)
{
    NovoComFiscal();
    Grupo(1);
    fis->Editar();
    // The change is made after Editar, because the fields of the row are set while it is in edit.
    GetParam().muda(*this);
    EXPECT_EQ(Mensagem([this] { fis->Gravar(); }).toStdString(), std::string(GetParam().mensagem));
    if (std::string(GetParam().mensagem) != kSemErro)
        EXPECT_EQ(fis->DtSet()->State(), dsEdit);  // the row stays in edit for the operator
}

// Assigns the bare code with SetAsString, not the "code - description" text that SetText takes. It
// is a free function, so it relies on F being public in the fixture.
void Texto(BaseProdutoFiscal &b, const char *c, const char *v)
{
    b.F(c)->SetAsString(QString::fromUtf8(v));
}

// Each case starts from the default row of group 1, which the first case shows to be acceptable,
// so a refusal comes from the change alone. Changing just the IPI CST to 50 is refused because the
// default rate is 0.
const CasoRegra kRegras[] = {
    {"valida_passa", [](BaseProdutoFiscal &) {}, "<sem erro>"},
    {"ipi_50_a_zero", [](BaseProdutoFiscal &b) { Texto(b, "IPI_CST", "50"); }, "Para CST IPI 50 o percentual de IPI deve ser maior que 0 !"},
    {"ipi_51_a_cinco",
     [](BaseProdutoFiscal &b) {
         // The reverse of CST 50: here the rate has to be 0, so 5 is refused.
         Texto(b, "IPI_CST", "51");
         b.F("IPI_PERCENTUAL")->SetAsFloat(5);
     },
     "Para CST IPI 51 o percentual de IPI deve ser 0 !"},
    {"ipi_99_qualquer_aliquota",
     [](BaseProdutoFiscal &b) {
         // CST 99 is held to neither rule, so a rate of 7 passes, and so would 0.
         Texto(b, "IPI_CST", "99");
         b.F("IPI_PERCENTUAL")->SetAsFloat(7);
     },
     "<sem erro>"},
    {"pis_antes_de_cofins",
     [](BaseProdutoFiscal &b) {
         // Both CSTs now lack a rate, but one message comes out: PIS is checked before COFINS.
         Texto(b, "PIS_CST", "01");
         Texto(b, "COFINS_CST", "01");
     },
     "Para CST PIS 01 o percentual de PIS deve ser maior que 0 !"},
    {"sem_pis_cst", [](BaseProdutoFiscal &b) { b.F("PIS_CST")->Clear(); }, "Por favor coloque o PIS CST!"},
    {"origem_1_sem_importador", [](BaseProdutoFiscal &b) { b.F("ORIGEM_MERCADORIA")->SetAsInteger(1); },
     "Para \"ORIGEM DA MERCADORIA\" 1 ou 6 o ramo de atividade da empresa deve ser importador"},
    {"origem_2_passa", [](BaseProdutoFiscal &b) { b.F("ORIGEM_MERCADORIA")->SetAsInteger(2); }, "<sem erro>"},
    {"sem_icms", [](BaseProdutoFiscal &b) { b.F("FK_ICMS")->Clear(); }, "O ICMS não pode ser nulo!"},
    {"servico_sem_regras_de_icms",
     [](BaseProdutoFiscal &b) {
         // With TIPO 1 the three emptied ICMS fields are accepted; in the case above, an empty
         // FK_ICMS alone is enough for a refusal.
         b.P("TIPO")->SetAsInteger(1);
         b.F("FK_ICMS")->Clear();
         b.F("ICMS_CST_INTERNO")->Clear();
         b.F("ICMS_CST_INTERESTADUAL")->Clear();
     },
     "<sem erro>"},
    {"interno_10_nao_industrial", [](BaseProdutoFiscal &b) { Texto(b, "ICMS_CST_INTERNO", "10"); },
     "Para sua empresa, não é permitido os CST ICMS interno igual a 10,30,70!"},
    {"monofasico_sem_ad_rem", [](BaseProdutoFiscal &b) { Texto(b, "ICMS_CST_INTERNO", "61"); },
     "Para tributação Monofásica, CST 61, a alíquota ad rem do imposto retido anteriormente, deve estar preenchida!"},
    {"interestadual_10_sem_base", [](BaseProdutoFiscal &b) { Texto(b, "ICMS_CST_INTERESTADUAL", "10"); },
     "CST interestadual igual a 10, 30 ou 70 é obrigatório selecionar a base legal ou a pauta fiscal!"},
    {"enquadramento_suspensao_pede_55",
     [](BaseProdutoFiscal &b) {
         // CST 50 at 10 satisfies the rate rule, so the refusal can come only from pairing it with
         // code 127 instead of the default 126.
         b.F("FK_CODIGO_ENQUADRAMENTO_IPI")->SetAsInteger(127);
         Texto(b, "IPI_CST", "50");
         b.F("IPI_PERCENTUAL")->SetAsFloat(10);
     },
     "Para \"ENQUADRAMENTO IPI\" de \"GRUPO CST\" do tipo Suspensão, o \"IPI CST\" deve ser 55."},
};
// The case name becomes the end of the test name, as in
// ProdutoFiscal/RegraDaLinha.AoGravarALinha/sem_icms. GoogleTest needs these names unique and made
// of ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ProdutoFiscal, RegraDaLinha, testing::ValuesIn(kRegras),
                         [](const auto &info) { return std::string(info.param.nome); });

// No ICMS table at all: nothing to choose from, so the refusal names where ICMS rates are registered.
TEST_F(ProdutoFiscal, SemIcmsCadastradoDizOndeCadastrar)
{
    NovoComFiscal();
    Grupo(1);
    fis->Editar();
    F("FK_ICMS")->Clear();
    // The tables are emptied only now, since the defaults set by NovoComFiscal choose their ICMS
    // from them.
    Executar(QStringLiteral("delete from ICMS_UF"));
    Executar(QStringLiteral("delete from ICMS"));
    // Caught by type rather than through Mensagem, because the exception also carries the screen
    // to open.
    try {
        fis->Gravar();
        // Reached when the post is accepted; without it the test would pass with no exception at
        // all.
        ADD_FAILURE() << "gravou sem ICMS";
    } catch (const TExceptionCadastroAusente &E) {
        EXPECT_EQ(E.Tela(), QStringLiteral("TfCad_ICMS"));
        EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Não há ICMS cadastrado!"))) << E.Message().toStdString();
    }
    EXPECT_EQ(fis->DtSet()->State(), dsEdit);
}

TEST_F(ProdutoFiscal, SimplesNaoAceitaIcmsComAliquota)
{
    NovoComFiscal();
    Grupo(2);
    fis->Editar();
    // ICMS 1 has a rate above zero; the default of this group is 2, which has none.
    F("FK_ICMS")->SetAsInteger(1);
    EXPECT_EQ(Mensagem([this] { fis->Gravar(); }),
              QStringLiteral("Empresas que pertencem ao Simples Nacional, não podem possuir produtos com ICMS acima de "
                             "zero! Por Favor Altere o ICMS!"));
}

TEST_F(ProdutoFiscal, ProdutoEFiscalGravamNumaTransacao)
{
    NovoComFiscal();
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(LinhasFiscais(57), 2);

    // An untouched row of an edited product is checked too, and the refusal writes nothing.
    Executar(QStringLiteral("update PRODUTO_FISCAL set IPI_CST = '50', IPI_PERCENTUAL = 0 where FK_PRODUTO = 57 "
                            "and FK_PRODUTO_FISCAL_GRUPO = 2"));
    // The update above went straight to the table and left group 2 with CST 50 at 0, which a post
    // would refuse. Product and rows are loaded again to bring that in.
    p->LoadFromDB({Variant(57)});
    fis->LoadFromDB({Variant(57)});
    p->Editar();
    P("DESCRICAO")->SetAsString(QStringLiteral("CABO HDMI"));
    // Only group 1 is edited and its change is valid, so the refusal below can come only from the
    // untouched row of group 2.
    Grupo(1);
    fis->Editar();
    F("PIS_PERCENTUAL")->SetAsFloat(3);
    fis->Gravar();
    EXPECT_EQ(Salvar(), "Para CST IPI 50 o percentual de IPI deve ser maior que 0 !");
    // Neither the product nor the valid row of group 1 reached the database: the old description
    // and the rate of 0 are still there.
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from PRODUTO where ID = 57")).AsString(), QStringLiteral("CABO USB"));
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select PIS_PERCENTUAL from PRODUTO_FISCAL where FK_PRODUTO = 57 "
                                          "and FK_PRODUTO_FISCAL_GRUPO = 1")).AsDouble(),
                     0);
    EXPECT_EQ(P("DESCRICAO")->AsString(), QStringLiteral("CABO HDMI"));  // what was typed stays

    // CST 99 accepts the rate of 0. The second save then also writes the description and the 3
    // typed before the refusal.
    Grupo(2);
    fis->Editar();
    F("IPI_CST")->SetAsString(QStringLiteral("99"));
    fis->Gravar();
    EXPECT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from PRODUTO where ID = 57")).AsString(), QStringLiteral("CABO HDMI"));
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select PIS_PERCENTUAL from PRODUTO_FISCAL where FK_PRODUTO = 57 "
                                          "and FK_PRODUTO_FISCAL_GRUPO = 1")).AsDouble(),
                     3);
}

// Rows saved before the rates were required hold them empty: saving the product
// again stores them as 0 instead of failing on rows nobody put in edit.
TEST_F(ProdutoFiscal, PercentuaisVaziosDeLinhasNaoTocadasGravamZero)
{
    NovoComFiscal();
    ASSERT_EQ(Salvar(), kSemErro);
    Executar(QStringLiteral("update PRODUTO_FISCAL set IPI_PERCENTUAL = null, PIS_PERCENTUAL = null, "
                            "COFINS_PERCENTUAL = null where FK_PRODUTO = 57"));
    p->LoadFromDB({Variant(57)});
    fis->LoadFromDB({Variant(57)});
    // Only the product goes into edit; the tax rows stay in browse, and the save itself has to
    // turn their nulls into 0.
    p->Editar();
    P("DESCRICAO")->SetAsString(QStringLiteral("CABO HDMI"));
    EXPECT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from PRODUTO where ID = 57")).AsString(), QStringLiteral("CABO HDMI"));
    // Both rows count only if all three rates are 0, since a null never equals 0 in SQL.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_FISCAL where FK_PRODUTO = 57 and IPI_PERCENTUAL = 0 "
                                   "and PIS_PERCENTUAL = 0 and COFINS_PERCENTUAL = 0")).AsInteger(),
              2);
    EXPECT_EQ(fis->DtSet()->State(), dsBrowse);
}

TEST_F(ProdutoFiscal, TextosDosCodigos)
{
    NovoComFiscal();
    Grupo(1);
    fis->Editar();
    // The code is what stands before the first dash, so the later "03/2026 -" does not disturb it
    // and 2 is stored.
    F("TIPO_ST_RESTITUICAO")->SetText(QStringLiteral("2- 03/2026 - Cosmeticos/Perfumaria"));
    EXPECT_EQ(F("TIPO_ST_RESTITUICAO")->AsInteger(), 2);
    // A text whose code is not on the list changes nothing: the 2 from before stays.
    F("TIPO_ST_RESTITUICAO")->SetText(QStringLiteral("9- nenhuma destas"));
    EXPECT_EQ(F("TIPO_ST_RESTITUICAO")->AsInteger(), 2);
    F("IPI_CST")->SetText(QStringLiteral("99 - Outras Saídas"));
    EXPECT_EQ(F("IPI_CST")->AsString(), QStringLiteral("99"));
    EXPECT_TRUE(F("IPI_CST")->DisplayText().startsWith(QStringLiteral("99 - ")));
    F("CSOSN_PADRAO")->SetText(QStringLiteral("500 - ICMS cobrado anteriormente"));
    EXPECT_EQ(F("CSOSN_PADRAO")->AsString(), QStringLiteral("500"));
    // The list is indexed by the code itself, so the text at position 6 gives back 6.
    F("ORIGEM_MERCADORIA")->SetText(TPZ_Fiscal::MercadoriaOrigemStr().at(6));
    EXPECT_EQ(F("ORIGEM_MERCADORIA")->AsInteger(), 6);
    // Empty text clears the field to null, and a null is shown as empty text.
    F("CSOSN_PADRAO")->SetText(QString());
    EXPECT_TRUE(F("CSOSN_PADRAO")->IsNull());
    EXPECT_EQ(F("CSOSN_PADRAO")->DisplayText(), QString());
}

TEST_F(ProdutoFiscal, BaseLegalInternaSemNcmDoEstadoSeEsvazia)
{
    // Parents are inserted before the rows that point to them. Description 1 has a row for NCM 1
    // in SP; description 2 has none.
    for (const char *s : {"insert into OPERACAO_ST (ID, DESCRICAO) values (1, 'AUTOPECAS')",
                          "insert into BASE_LEGAL (ID, DESCRICAO, DESTINO, FK_OPERACAO, UF_ORIGEM) values (1, 'PROTOCOLO', 0, 1, 'SP')",
                          "insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, DESCRICAO, TIPO, IVA_ANTECIPACAO_ALIQUOTA) "
                          "values (1, 1, 'Protocolo 41/08', 0, 5)",
                          "insert into BASE_LEGAL_DESCRICAO (ID, FK_BASE_LEGAL, DESCRICAO, TIPO) values (2, 1, 'Sem NCM', 0)",
                          "insert into BASE_LEGAL_DESCRICAO_CF (ID, FK_BASE_LEGAL_DESCRICAO, FK_CLASSIFICACAO_FISCAL, UF, IVA, "
                          "ALIQUOTA_INTERNA, NEW_IVA_ORIGINAL, NEW_ALIQUOTA_INTERNA, NEW_FCP_ST) values (1, 1, 1, 'SP', 71.78, 18, 71.78, 18, 2)"})
        Executar(QString::fromUtf8(s));
    NovoComFiscal();
    Grupo(1);
    fis->Editar();
    // Setting the key fills the LKP_ fields at once, before the row is posted.
    F("FK_BL_DESC_INTERNO")->SetAsInteger(1);
    EXPECT_EQ(F("LKP_BsLglDescInt_Descricao")->AsString(), QStringLiteral("Protocolo 41/08"));
    EXPECT_EQ(F("LKP_BsLglDescInt_OpDescricao")->AsString(), QStringLiteral("AUTOPECAS"));
    EXPECT_DOUBLE_EQ(F("LKP_NwBsLglDescInt_IVA")->AsFloat(), 71.78);
    EXPECT_EQ(F("LKP_NwBsLglDescInt_AliqInterna")->DisplayText(), QStringLiteral("18,00"));
    // Without a row for the product's NCM in the state, the choice undoes itself: the key returns
    // to null and the looked-up values go back to empty or 0, the IVA from 71.78.
    F("FK_BL_DESC_INTERNO")->SetAsInteger(2);
    EXPECT_TRUE(F("FK_BL_DESC_INTERNO")->IsNull());
    EXPECT_EQ(F("LKP_BsLglDescInt_Descricao")->AsString(), QString());
    EXPECT_DOUBLE_EQ(F("LKP_NwBsLglDescInt_IVA")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(F("LKP_NEWFCPST")->AsFloat(), 0);
}

TEST_F(ProdutoFiscal, LinhaNovaExigeNcmDoProduto)
{
    Novo();
    // Without an NCM the defaults raise no error, and neither does Incluir; the refusal comes when
    // the group is set.
    EXPECT_EQ(Mensagem([this] { fis->LoadsDefault(); }), QStringLiteral("<sem erro>"));
    fis->Incluir();
    EXPECT_EQ(Mensagem([this] { F("FK_PRODUTO_FISCAL_GRUPO")->SetAsInteger(1); }),
              QStringLiteral("Class. fiscal não preenchida, ou com valor inválido!"));
}

}  // namespace
