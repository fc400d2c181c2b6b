/*
 * Tests the grade itself: the defaults of a new one, the values derived while fields are set, the
 * conversion between stored codes and shown texts, and the checks that refuse a save. The fixture
 * adds companies with different activities and an NCM with two IPI classes, then creates one grade
 * entity. Tests open it with NovaGrade, change a field or two and call GravarGrade, which returns
 * the error text. Dialogues, warnings and usage events are replaced by callbacks, so the tests
 * answer and count them without a user.
 */
#include <gtest/gtest.h>

#include "TAnalyticsSender.h"

#include "BaseCadastroProduto.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "produto/TCad_ProdutoGrade.h"

namespace {

// Expected text for a step that raises no error.
const std::string kSemErro = "<sem erro>";

// A grade entity over the product fixture; company 70 retails, 71 only makes things.
class Grade : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        // The activity flags of companies 70 and 71 decide the type of a new grade. The NCM row
        // has two IPI rows so that the choice between them cannot be made without asking.
        for (const char *s : {"insert into CADASTRO (ID, RAZAO_SOCIAL) values (70, 'LOJA')",
                              "insert into CADASTRO (ID, RAZAO_SOCIAL) values (71, 'FABRICA')",
                              "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CHK_INDUSTRIAL, CHK_VAREJO, CHK_ATACADO) "
                              "values (70, 70, 'S', 'S', 'N')",
                              "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, CHK_INDUSTRIAL, CHK_VAREJO, CHK_ATACADO) "
                              "values (71, 71, 'S', 'N', 'N')",
                              "insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO) values (500, '61091000')",
                              "insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL) values (81, 500)",
                              "insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL) values (82, 500)",
                              "alter sequence GEN_PRODUTO_GRADE restart with 56"})
            Executar(QString::fromUtf8(s));
        FEmpresa = DadosGerais->EmpresaID();
        // Warnings are gathered in Avisos, so a test can check their text and how often they came.
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
        g.reset(TBase::Create<TCad_ProdutoGrade>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        g.reset();
        // The interceptor outlives the test, and the lambda put there holds a reference to a local
        // counter, so it is removed before another test can call it.
        TConsultaGenerica::Interceptador() = nullptr;
        DadosGerais->SetEmpresaID(FEmpresa);
        BaseCadastroProduto::TearDown();
    }
    TField *G(const char *c) { return g->Campo(QLatin1String(c)); }
    // Gives the new grade a description and a unit; the refusal cases below show that a save
    // without either fails.
    void NovaGrade()
    {
        g->Incluir();
        G("DESCRICAO")->SetAsString(QStringLiteral("CAMISETA"));
        G("FK_PRODUTO_UNIDADE")->SetAsInteger(1);
    }
    // Runs both steps of a save, in memory and then to the database, and returns the first error
    // as text.
    std::string GravarGrade()
    {
        return Mensagem([this] {
                   g->Gravar();
                   g->SendToDB();
               })
            .toStdString();
    }
    std::unique_ptr<TCad_ProdutoGrade> g;
    qint32 FEmpresa = 0;
    QStringList Avisos;
};

struct CasoTipo {
    const char *nome;
    int empresa;
    int tipo;
};
inline void PrintTo(const CasoTipo &c, std::ostream *os)
{
    *os << c.nome;
}
class TipoDaGrade : public Grade, public testing::WithParamInterface<CasoTipo> {};

TEST_P(TipoDaGrade, PelaAtividadeDaEmpresa)
{
    // The company is set before Incluir because the defaults are filled in at that moment.
    DadosGerais->SetEmpresaID(GetParam().empresa);
    g->Incluir();
    EXPECT_EQ(G("TIPO")->AsInteger(), GetParam().tipo);
    EXPECT_EQ(G("FATOR_CONVERSAO")->AsFloat(), 1);
    EXPECT_EQ(G("VALIDADE_TIPO")->AsInteger(), 2);
    EXPECT_EQ(G("CONTROLA_LOTE_SERIE")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(G("SITE_UTILIZA")->AsString(), QStringLiteral("N"));
    g->Cancelar();
}
// The finished-product type 16 is given to a company that is industrial and nothing else. Company
// 70 is industrial too, but its retail flag makes it 14, and so does having no company.
const CasoTipo kTipos[] = {
    {"so_industria_acabado", 71, 16},
    {"industria_e_varejo_revenda", 70, 14},
    {"sem_empresa_revenda", 0, 14},
};
INSTANTIATE_TEST_SUITE_P(Grade, TipoDaGrade, testing::ValuesIn(kTipos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Grade, ChaveSemReferenciaGanhaG)
{
    NovaGrade();
    ASSERT_EQ(GravarGrade(), kSemErro);
    // No reference was typed, so the save builds one from the key and a G: a grade with ID 60
    // would get 60G.
    EXPECT_EQ(Valor(QStringLiteral("select REFERENCIA from PRODUTO_GRADE where DESCRICAO = 'CAMISETA'")).AsString(),
              QStringLiteral("%1G").arg(G("ID")->AsInteger()));
}

TEST_F(Grade, FatorZeroViraUmEInativaFicaInativaNoMobile)
{
    NovaGrade();
    // The correction happens on assignment, before any save: zero and null both read back as 1
    // straight away.
    G("FATOR_CONVERSAO")->SetAsInteger(0);
    EXPECT_EQ(G("FATOR_CONVERSAO")->AsFloat(), 1);
    G("FATOR_CONVERSAO")->Clear();
    EXPECT_EQ(G("FATOR_CONVERSAO")->AsFloat(), 1);
    // The save must carry the inactive status over to STATUS_MOBILE, which the test never sets
    // itself.
    G("STATUS")->SetAsInteger(1);
    ASSERT_EQ(GravarGrade(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select STATUS_MOBILE from PRODUTO_GRADE where DESCRICAO = 'CAMISETA'")).AsInteger(), 1);
}

// A new grade saved reports its usage event once; an edit does not; the collection
// shows by its description and a typed description finds its key.
TEST_F(Grade, EventoDaNovaGradeEColecao)
{
    QStringList lEventos;
    // The sender writes to a local list, so it is replaced by an empty one below before that list
    // goes out of scope.
    TAnalyticsSender::SetEnviar([&lEventos](const QString &e) { lEventos << e; });
    Executar(QStringLiteral("insert into PRODUTO_COLECAO (ID, DESCRICAO) values (5, 'VERAO')"));
    NovaGrade();
    G("LKP_PRODUTO_COLECAO")->SetAsString(QStringLiteral("VERAO"));
    EXPECT_EQ(G("FK_PRODUTO_COLECAO")->AsInteger(), 5);
    ASSERT_EQ(GravarGrade(), kSemErro);
    // The second save is of an existing grade. The list keeping its single entry shows that the
    // event belongs to insertion.
    g->Editar();
    G("DESCRICAO")->SetAsString(QStringLiteral("CAMISETA POLO"));
    ASSERT_EQ(GravarGrade(), kSemErro);
    TAnalyticsSender::SetEnviar({});
    EXPECT_EQ(lEventos, QStringList{QStringLiteral("novo_produto_grade")});
    g->LoadFromDB({G("ID")->AsVariant()});
    EXPECT_EQ(G("LKP_PRODUTO_COLECAO")->AsString(), QStringLiteral("VERAO"));
}

TEST_F(Grade, TextosDosCampos)
{
    NovaGrade();
    EXPECT_EQ(G("STATUS")->Text(), QStringLiteral("Ativo"));
    EXPECT_EQ(G("VALIDADE_TIPO")->Text(), QStringLiteral("Indeterminada"));
    EXPECT_EQ(G("CONTROLA_LOTE_SERIE")->Text(), QStringLiteral("Sim"));
    // SetText goes from the shown word to the stored code, Sim to S and Descontinuado to 1, the
    // reverse of the Text checks above.
    G("SITE_UTILIZA")->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(G("SITE_UTILIZA")->AsString(), QStringLiteral("S"));
    G("PRODUCAO_STATUS")->SetText(QStringLiteral("Descontinuado"));
    EXPECT_EQ(G("PRODUCAO_STATUS")->AsInteger(), 1);
    g->Cancelar();
}

// The NCM with two IPI classes: the choice is asked again until one is made.
TEST_F(Grade, NcmComDoisIpiPedeAteEscolher)
{
    NovaGrade();
    int lPerguntas = 0;
    // Stands in for the selection dialogue. The first call returns 0, meaning nothing chosen, and
    // the second returns 82, so one warning and exactly two questions are expected.
    TConsultaGenerica::Interceptador() = [&lPerguntas](TConsultaGenerica &) {
        return Variant(++lPerguntas < 2 ? 0 : 82);
    };
    // Typing the NCM sets off the whole chain: its key 500 is found, the two IPI rows call for a
    // choice, and the answer ends up in FK_CLASSIFICACAO_IPI.
    G("LKP_CF")->SetAsString(QStringLiteral("61091000"));
    EXPECT_EQ(G("FK_CLASSIFICACAO_FISCAL")->AsInteger(), 500);
    EXPECT_EQ(G("FK_CLASSIFICACAO_IPI")->AsInteger(), 82);
    EXPECT_EQ(lPerguntas, 2);
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Selecione um IPI de classificação Fiscal!")});
    // No CEST rows for it: the CEST stays empty.
    EXPECT_TRUE(G("FK_CEST")->IsNull());
    g->Cancelar();
}

struct CasoGravar {
    const char *nome;
    // Spoils a grade that would otherwise be accepted, so the message can be traced to this one
    // change.
    std::function<void(Grade &)> preparar;
    const char *mensagem;
};
inline void PrintTo(const CasoGravar &c, std::ostream *os)
{
    *os << c.nome;
}
class GravarGradeRecusa : public Grade, public testing::WithParamInterface<CasoGravar> {};

TEST_P(GravarGradeRecusa, NadaGravado)
{
    NovaGrade();
    GetParam().preparar(*this);
    EXPECT_EQ(GravarGrade(), GetParam().mensagem);
    // The refusal must come before anything reaches the table, and the grade must stay open so
    // that the user can correct it.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_GRADE")).AsInteger(), 0);
    EXPECT_NE(g->DtSet()->State(), dsBrowse);
}

// Each case breaks one rule of the save. Limits are tested just past the edge, with -1 for amounts
// that may not be negative, and a description of blanks counts as empty.
const CasoGravar kGravar[] = {
    {"valor_minimo_negativo", [](Grade &t) { t.G("VALOR_MINIMO_VENDA")->SetAsInteger(-1); },
     "Valor Mínimo de Venda não pode ser negativo !"},
    {"quantidade_minima_negativa", [](Grade &t) { t.G("QTDE_MINIMA_VENDA")->SetAsInteger(-1); },
     "Quantidade Mínima de Venda não pode ser negativa !"},
    {"cubagem_negativa", [](Grade &t) { t.G("CUBAGEM")->SetAsInteger(-1); }, "Cubagem não pode ser negativa !"},
    {"embalagem_nula", [](Grade &t) { t.G("EMBALAGEM_QUANT_ITENS")->Clear(); }, "Embalagem inválida!"},
    {"referencia_de_um_produto",
     [](Grade &t) {
         // The reference must be unique among products as well as grades, so the clash is set up
         // with a product.
         t.Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (900, 'X', 'CAM01')"));
         t.G("REFERENCIA")->SetAsString(QStringLiteral("CAM01"));
     },
     "Referencia já cadastrada!"},
    {"sem_descricao", [](Grade &t) { t.G("DESCRICAO")->SetAsString(QStringLiteral("  ")); },
     "O campo Descrição não pode estar em branco !"},
    {"garantia_sem_dias", [](Grade &t) { t.G("VALIDADE_TIPO")->SetAsInteger(0); },
     "O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\rde validade for Garantia ou Validade!"},
    {"escala_nao_relevante_com_a_mascara_vazia",
     [](Grade &t) {
         t.G("IND_ESCALA_TIPO")->SetAsInteger(1);
         // The mask without digits still has dots, a slash and a dash, and must be treated as no
         // CNPJ at all.
         t.G("IND_ESCALA_CNPJ")->SetAsString(QStringLiteral(".   .   /    -"));
     },
     "Por favor preencha o CNPJ do fabricante!"},
    {"sem_unidade", [](Grade &t) { t.G("FK_PRODUTO_UNIDADE")->Clear(); }, "Campo unidade não pode estar vazio!"},
    {"loja_virtual_sem_peso", [](Grade &t) { t.G("SITE_UTILIZA")->SetAsString(QStringLiteral("S")); },
     "Por favor, informe Peso Bruto maior que zero !"},
};
// The names label the cases in the test list, so each has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Grade, GravarGradeRecusa, testing::ValuesIn(kGravar),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Grade, CnpjInvalidoDoFabricanteRecusado)
{
    NovaGrade();
    // The number is checked on assignment and not on save, so the assignment itself is wrapped to
    // catch the message.
    EXPECT_EQ(Mensagem([this] { G("IND_ESCALA_CNPJ")->SetAsString(QStringLiteral("11.111.111/1111-11")); }).toStdString(),
              "CNPJ Inválido");
    g->Cancelar();
}

}  // namespace
