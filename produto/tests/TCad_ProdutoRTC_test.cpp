/*
 * Checks the CST and cClassTrib pair kept for a product and, in a table of its own, for a grade.
 * The fixture plants three pairs in RTC_CLASSTRIB; a default row starts with one of them, and
 * typing another known pair brings its reductions and descriptions into the row. Wrong or
 * incomplete pairs are accepted while typing and refused only at save. The grade test repeats the
 * path with an owner built by hand, which it posts and writes itself.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"
#include "produto/TCad_ProdutoGrade.h"
#include "produto/TCad_ProdutoRTC.h"

namespace {

class ReformaProduto : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        // The pair LoadDefault must choose, with every reduction at 0, so the 60 of the next pair
        // stands out when it is copied into the row.
        Executar(QStringLiteral("insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, "
                                "IBS_RED_N_ALIQUOTA, CBS_RED_N_ALIQUOTA, IBS_DIF_N_ALIQUOTA, CBS_DIF_N_ALIQUOTA, DATA_INI) "
                                "values (9001, '000', 'Tributação integral', '000001', 'Situações tributadas integralmente', "
                                "0, 0, 0, 0, '2020-01-01')"));
        Executar(QStringLiteral("insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, "
                                "IBS_RED_N_ALIQUOTA, CBS_RED_N_ALIQUOTA, IBS_DIF_N_ALIQUOTA, CBS_DIF_N_ALIQUOTA, DATA_INI) "
                                "values (9002, '200', 'Alíquota reduzida', '200003', 'Cesta básica', "
                                "60, 60, 0, 0, '2020-01-01')"));
        // DATA_FIM lies in the past: this pair serves to show that an expired one still saves.
        Executar(QStringLiteral("insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, "
                                "IBS_RED_N_ALIQUOTA, DATA_INI, DATA_FIM) "
                                "values (9003, '410', 'Imunidade', '410999', 'Vencida', 100, '2020-01-01', '2021-01-01')"));
        r = TBase::Create<TCad_ProdutoRTC>(p.get());
    }
    TField *R(const char *c) { return r->Campo(QLatin1String(c)); }
    TCad_ProdutoRTC *r = nullptr;
};

TEST_F(ReformaProduto, NovoProdutoGanhaALinhaPadraoEAsReducoesDoPar)
{
    Novo();
    r->LoadDefault();
    r->LoadDefault();
    // A row still being inserted is not in RecordCount, so it is added by its state: one posted
    // row gives 1 + 0, one being typed 0 + 1. Either way the second LoadDefault must add nothing.
    EXPECT_EQ(r->DtSet()->RecordCount() + (r->DtSet()->State() == dsInsert ? 1 : 0), 1);
    EXPECT_EQ(R("CST")->AsString(), QStringLiteral("000"));
    EXPECT_EQ(R("CCLASSTRIB")->AsString(), QStringLiteral("000001"));
    R("CST")->SetAsString(QStringLiteral("200"));
    // The reductions belong to the pair, not to either code, so they are compared only once both
    // halves are typed.
    R("CCLASSTRIB")->SetAsString(QStringLiteral("200003"));
    EXPECT_DOUBLE_EQ(R("IBS_RED_N_ALIQUOTA")->AsFloat(), 60);
    EXPECT_EQ(R("LKP_RTC_cClassTrib")->AsString(), QStringLiteral("Cesta básica"));
    ASSERT_EQ(Salvar(), "<sem erro>");
    // Reading the product back shows that the reductions were saved and that the descriptions are
    // looked up again from the codes.
    p->LoadFromDB({Variant(57)});
    EXPECT_EQ(R("CCLASSTRIB")->AsString(), QStringLiteral("200003"));
    EXPECT_DOUBLE_EQ(R("CBS_RED_N_ALIQUOTA")->AsFloat(), 60);
    EXPECT_EQ(R("LKP_RTC_CST")->AsString(), QStringLiteral("Alíquota reduzida"));
}

struct CasoPar {
    const char *nome;
    const char *cst, *cclasstrib, *mensagem;
};
class ParRecusado : public ReformaProduto, public testing::WithParamInterface<CasoPar> {};

TEST_P(ParRecusado, AoGravar)
{
    Novo();
    // Gives a valid pair that the case then overwrites, so a refusal can come only from the two
    // codes typed.
    r->LoadDefault();
    R("CST")->SetAsString(QString::fromUtf8(GetParam().cst));
    R("CCLASSTRIB")->SetAsString(QString::fromUtf8(GetParam().cclasstrib));
    EXPECT_EQ(Salvar(), std::string(GetParam().mensagem));
}

// With both codes empty the CST is asked for first. In 000 with 200003 each code exists, but not
// together. A quote inside a code must end in the ordinary message about an invalid pair, not in a
// database error.
const CasoPar kPares[] = {
    {"sem_cst_primeiro", "", "", "Informe o CST do IBS/CBS"},
    {"sem_cclasstrib", "000", "", "Informe o cClassTrib do IBS/CBS!"},
    {"par_desconhecido", "000", "200003", "Combinação de CST e cClassTrib de IBS e CBS Inválida!"},
    {"aspas_no_codigo", "000", "0'0001", "Combinação de CST e cClassTrib de IBS e CBS Inválida!"},
    {"par_vencido_passa", "410", "410999", "<sem erro>"},
};
INSTANTIATE_TEST_SUITE_P(ReformaProduto, ParRecusado, testing::ValuesIn(kPares),
                         [](const auto &info) { return std::string(info.param.nome); });

// The grade's pair is kept as text, so a cClassTrib keeps its leading zeros.
TEST_F(ReformaProduto, GradeGuardaOParNaSuaTabela)
{
    // Created without an owner, so the unique_ptr holds it and it is given the database directly.
    // The pair's row below is owned by the grade and needs no deleting.
    std::unique_ptr<TCad_ProdutoGrade> g(TBase::Create<TCad_ProdutoGrade>(nullptr, FBase.get()));
    auto *gr = TBase::Create<TCad_ProdutoGradeRTC>(g.get());
    g->Incluir();
    g->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("CAMISETA"));
    g->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(1);
    gr->LoadDefault();
    EXPECT_EQ(gr->Campo(QStringLiteral("CCLASSTRIB"))->AsString(), QStringLiteral("000001"));
    gr->Campo(QStringLiteral("CST"))->SetAsString(QStringLiteral("200"));
    gr->Campo(QStringLiteral("CCLASSTRIB"))->SetAsString(QStringLiteral("200003"));
    EXPECT_DOUBLE_EQ(gr->Campo(QStringLiteral("IBS_RED_N_ALIQUOTA"))->AsFloat(), 60);
    // Only the grade is posted and sent; its pair goes to the database with it.
    ASSERT_EQ(Mensagem([&] {
                  g->Gravar();
                  g->SendToDB();
              }).toStdString(),
              "<sem erro>");
    EXPECT_EQ(Valor(QStringLiteral("select CST || '/' || CCLASSTRIB from PRODUTO_GRADE_RTC where FK_PRODUTO_GRADE = %1")
                        .arg(g->Campo(QStringLiteral("ID"))->AsInteger()))
                  .AsString(),
              QStringLiteral("200/200003"));
    // The grade's pair must not leak into the product's table.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_RTC")).AsInteger(), 0);
    g->LoadFromDB({g->Campo(QStringLiteral("ID"))->AsVariant()});
    // The pair is read by the ID of its grade, the value kept in FK_PRODUTO_GRADE.
    gr->LoadFromDB({g->Campo(QStringLiteral("ID"))->AsVariant()});
    EXPECT_EQ(gr->Campo(QStringLiteral("LKP_RTC_CST"))->AsString(), QStringLiteral("Alíquota reduzida"));
}

}  // namespace
