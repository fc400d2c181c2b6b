/*
 * Exercises the records that hang under a grade: conversions, commissions, discounts, suppliers,
 * garnishes and additional information, each with its defaults, refusals and stored result. The
 * fixture leaves a valid grade open for insertion, so a test can go straight to Post, which
 * inserts, fills and saves one sub-record and returns the error text. Such rows stay in memory
 * until GravarGrade writes them with the grade. Rules with many variants are tables of cases run
 * by a parameterised test, while the others are single tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BaseCadastroProduto.h"
#include "DateUtils.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "produto/TCad_ProdutoGrade.h"
#include "produto/TCad_ProdutoGradeComissao.h"
#include "produto/TCad_ProdutoGradeConversao.h"
#include "produto/TCad_ProdutoGradeDesconto.h"
#include "produto/TCad_ProdutoGradeFornecedor.h"
#include "produto/TCad_ProdutoGradeGuarnicao.h"
#include "produto/TCad_ProdutoInfoAdicionais.h"
#include "uT_TipoComumException.h"
#include "enums/TVendaDescontoTipo.h"

namespace {

// What Mensagem returns when nothing was raised, used as the expected text of a successful step.
const std::string kSemErro = "<sem erro>";

// A grade with one of each sub-record entity; units UN, KG and CX, two meal
// products and the default company.
class SubRegistros : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        // Unit 3 serves the conversions. The TIPO of the two products matters to the garnish
        // lookup: 800 is found as a garnish and 801 as an additional.
        for (const char *s : {"insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (3, 'CX', 'CAIXA')",
                              "insert into PRODUTO (ID, DESCRICAO, TIPO) values (800, 'ARROZ', 13)",
                              "insert into PRODUTO (ID, DESCRICAO, TIPO) values (801, 'CEBOLA', 15)"})
            Executar(QString::fromUtf8(s));
        // The discounts name active companies only.
        FEmpresa = DadosGerais->EmpresaID();
        // The current company is shared beyond this fixture, so the former one is kept in FEmpresa
        // and put back in TearDown.
        DadosGerais->SetEmpresaID(1);
        Executar(QStringLiteral("update CADASTRO set CHK_EMPRESA = 'S', STATUS = 1, FANTASIA = 'MATRIZ' where ID = 1"));
        // Collects the warnings, which do not stop a save, so that tests can tell them from
        // errors.
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
        g.reset(TBase::Create<TCad_ProdutoGrade>(nullptr, FBase.get()));
        // The sub-records are created on the grade and held as plain pointers; their use ends when
        // TearDown resets g.
        conv = TBase::Create<TCad_ProdutoGradeConversao>(g.get());
        com = TBase::Create<TCad_ProdutoGradeComissao>(g.get());
        desc = TBase::Create<TCad_ProdutoGradeDesconto>(g.get());
        forn = TBase::Create<TCad_ProdutoGradeFornecedor>(g.get());
        guar = TBase::Create<TCad_ProdutoGradeGuarnicao>(g.get());
        info = TBase::Create<TCad_ProdutoGradeInfoAdicionais>(g.get());
        // The grade stays open for insertion, with the description and the unit its save requires,
        // so each test starts from a grade that could be stored.
        g->Incluir();
        G("DESCRICAO")->SetAsString(QStringLiteral("CAMISETA"));
        G("FK_PRODUTO_UNIDADE")->SetAsInteger(1);
    }
    void TearDown() override
    {
        // The grade goes first, while the company and the base fixture's database are still in
        // place.
        g.reset();
        DadosGerais->SetEmpresaID(FEmpresa);
        BaseCadastroProduto::TearDown();
    }
    TField *G(const char *c) { return g->Campo(QLatin1String(c)); }
    // Inserts a row, lets the caller fill it and posts it, turning an error from any of the three
    // steps into text. A refused row is left open, so tests that go on with the same entity cancel
    // it first. It is static so that the case tables can call it without being members of the
    // fixture.
    static std::string Post(TBaseSistema *e, const std::function<void()> &pPreencher)
    {
        return Mensagem([&] {
                   e->Incluir();
                   pPreencher();
                   e->Gravar();
               })
            .toStdString();
    }
    // Writes the grade and the sub-records posted under it; without this call they exist in memory
    // only.
    std::string GravarGrade()
    {
        return Mensagem([this] {
                   g->Gravar();
                   g->SendToDB();
               })
            .toStdString();
    }
    std::unique_ptr<TCad_ProdutoGrade> g;
    TCad_ProdutoGradeConversao *conv = nullptr;
    TCad_ProdutoGradeComissao *com = nullptr;
    TCad_ProdutoGradeDesconto *desc = nullptr;
    TCad_ProdutoGradeFornecedor *forn = nullptr;
    TCad_ProdutoGradeGuarnicao *guar = nullptr;
    TCad_ProdutoGradeInfoAdicionais *info = nullptr;
    QStringList Avisos;
    qint32 FEmpresa = 0;
};

// Conversions: a new row, the factor and the unit checks, in memory and against the stored rows.
struct CasoConversao {
    const char *nome;
    std::function<void(SubRegistros &)> antes;  // rows already there
    const char *unidade;
    double fator;
    const char *mensagem;
};
inline void PrintTo(const CasoConversao &c, std::ostream *os)
{
    *os << c.nome;
}
class ConversaoDaGrade : public SubRegistros, public testing::WithParamInterface<CasoConversao> {};

TEST_P(ConversaoDaGrade, Recusa)
{
    const CasoConversao &c = GetParam();
    // Cases that need no earlier row leave the function empty, and calling an empty std::function
    // would throw.
    if (c.antes)
        c.antes(*this);
    EXPECT_EQ(Post(conv,
                   [&] {
                       // These checks run between the insertion and the first assignment, so they
                       // see the defaults of a new row.
                       EXPECT_DOUBLE_EQ(conv->Campo(QStringLiteral("FATOR"))->AsFloat(), 1);
                       EXPECT_EQ(conv->Campo(QStringLiteral("OPERACAO"))->Text(), QStringLiteral("*"));
                       EXPECT_EQ(conv->Campo(QStringLiteral("UUID"))->AsString().size(), 38);
                       // The unit is chosen by its abbreviation. ZZ matches no unit, so the key
                       // stays empty and the save complains of the missing unit.
                       conv->Campo(QStringLiteral("LKP_PRODUTO_UNIDADE"))->SetAsString(QLatin1String(c.unidade));
                       conv->Campo(QStringLiteral("FATOR"))->SetAsFloat(c.fator);
                   }),
              c.mensagem);
}

// The factor must be above zero but may be below one, as 0.5 shows. A unit counts as taken in
// three ways: as the grade's second unit, in another row on screen, or in a stored row.
const CasoConversao kConversoes[] = {
    {"fator_zero", {}, "CX", 0, "Fator deve ser maior do que 0!"},
    {"fator_negativo", {}, "CX", -2, "Fator deve ser maior do que 0!"},
    {"meio_aceito", {}, "CX", 0.5, "<sem erro>"},
    {"sem_unidade", {}, "ZZ", 12, "Unidade deve ser preenchida!"},
    {"segunda_unidade_da_grade", [](SubRegistros &t) { t.G("FK_PRODUTO_UNIDADE_2")->SetAsInteger(3); }, "CX", 12,
     "Já existe uma conversão para esta unidade!"},
    {"repetida_na_tela",
     [](SubRegistros &t) {
         // The factor is left at its default of 1, which is valid, so this first row is accepted
         // and only the unit repeats.
         ASSERT_EQ(SubRegistros::Post(t.conv, [&] { t.conv->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(3); }), kSemErro);
     },
     "CX", 12, "Já existe uma conversão para esta unidade!"},
    // The stored row still counts while its delete waits for the grade's save.
    {"gravada_e_excluida_na_tela",
     [](SubRegistros &t) {
         ASSERT_EQ(SubRegistros::Post(t.conv, [&] { t.conv->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(3); }), kSemErro);
         ASSERT_EQ(t.GravarGrade(), kSemErro);
         t.g->Editar();
         t.conv->Excluir();
     },
     "CX", 12, "Já existe uma conversão para esta unidade!"},
};
// GoogleTest appends this name to the test name, which is why the case names hold no spaces or
// accents.
INSTANTIATE_TEST_SUITE_P(Grade, ConversaoDaGrade, testing::ValuesIn(kConversoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SubRegistros, ConversaoGravadaComAGrade)
{
    ASSERT_EQ(Post(conv,
                   [&] {
                       conv->Campo(QStringLiteral("LKP_PRODUTO_UNIDADE"))->SetAsString(QStringLiteral("CX"));
                       conv->Campo(QStringLiteral("FATOR"))->SetAsFloat(12);
                   }),
              kSemErro);
    ASSERT_EQ(GravarGrade(), kSemErro);
    // Joins the unit, the factor and the grade key into one text, so one comparison covers the
    // row: unit 3 and factor 12 give 3*12 followed by the grade's ID.
    EXPECT_EQ(Valor(QStringLiteral("select FK_PRODUTO_UNIDADE || '*' || cast(FATOR as integer) || ' ' || FK_PRODUTO_GRADE "
                                   "from PRODUTO_GRADE_CONVERSAO"))
                  .AsString(),
              QStringLiteral("3*12 %1").arg(G("ID")->AsInteger()));
}

TEST_F(SubRegistros, ComissaoTemFaixaDeTopoUmaVez)
{
    com->LoadDefault();
    // The second call must find the top band already there and add nothing, which the count of 1
    // proves.
    com->LoadDefault();
    ASSERT_EQ(com->DtSet()->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(com->Campo(QStringLiteral("VALOR"))->AsFloat(), TCad_ProdutoComissao::kFaixaTopo);
    EXPECT_EQ(com->Campo(QStringLiteral("UUID"))->AsString().size(), 38);
    EXPECT_EQ(Post(com, [&] { com->Campo(QStringLiteral("VALOR"))->SetAsFloat(0); }),
              "Faixa de Valor da Comissão não pode ser zero!");
    // Drops the refused zero row, so that it is not in the way of the rows that follow.
    com->Cancelar();
    // Gravar lets both bands of 1000 in; the repetition is reported by Validar, which looks at the
    // rows together.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(Post(com, [&] { com->Campo(QStringLiteral("VALOR"))->SetAsFloat(1000); }), kSemErro);
    EXPECT_EQ(Mensagem([&] { com->Validar(); }).toStdString(), "Faixa de Valor de Comissão já existente!");
}

TEST_F(SubRegistros, DescontoNovoEZeroPorCento)
{
    // With automatic discounts switched on, a saved discount gives no warning, which the check for
    // an empty Avisos relies on.
    Geral()->Venda()->VendaDesconto = TVendaDescTP_DescontoAutomatico;
    desc->Incluir();
    // Looks the field up anew on each call, always in the discount's current row.
    const auto D = [&](const char *c) { return desc->Campo(QLatin1String(c)); };
    EXPECT_EQ(D("TIPO")->Text(), QStringLiteral("Percentual de Desconto"));
    EXPECT_EQ(D("STATUS")->Text(), QStringLiteral("Ativo"));
    EXPECT_EQ(D("FK_EMPRESA")->AsInteger(), 1);
    EXPECT_EQ(D("HORA_INICIAL")->AsString(), QStringLiteral("00:00:00"));
    EXPECT_EQ(D("UUID")->AsString().size(), 38);
    // Zero is refused as well, although the message speaks of values below 0.
    D("PRODUTO_DESCONTO")->SetAsFloat(0);
    EXPECT_EQ(Mensagem([&] { desc->Gravar(); }).toStdString(), "Desconto não pode ser menor que 0!");
    // The weekly option brings in a second rule: at least one weekday has to be marked, and
    // Saturday alone satisfies it below. The row stays open through the refusals, so each
    // correction is made on the same discount.
    D("UTILIZA_SEMANAL")->SetAsString(QStringLiteral("S"));
    D("PRODUTO_DESCONTO")->SetAsFloat(5);
    EXPECT_EQ(Mensagem([&] { desc->Gravar(); }).toStdString(),
              "Para desconto semanal é necessário marcar pelo menos um dia da semana!");
    D("CHK_SABADO")->SetAsString(QStringLiteral("S"));
    EXPECT_EQ(Mensagem([&] { desc->Gravar(); }).toStdString(), kSemErro);
    EXPECT_TRUE(Avisos.isEmpty());
    ASSERT_EQ(GravarGrade(), kSemErro);
    // The type shown as a percentage discount is stored as 4, and the row points at its grade
    // through FK_GRADE.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_GRADE_DESCONTO where TIPO = 4 and FK_GRADE = %1")
                        .arg(G("ID")->AsInteger()))
                  .AsInteger(),
              1);
}

// Periods of one company conflict when they touch; other companies and inactive rules never do.
struct CasoPeriodo {
    const char *nome;
    const char *inicio1, *fim1;  // the row already there ("" for no date)
    int status1;
    int empresa2;                // 0: the same company
    const char *inicio2, *fim2;  // the row posted
    bool conflito;
};
// Turns an ISO date into a TDateTime. The text must be a valid date; Preencher skips the empty
// ones before calling this.
TDateTime Dia(const char *pIso)
{
    const QDate d = QDate::fromString(QLatin1String(pIso), Qt::ISODate);
    return EncodeDate(d.year(), d.month(), d.day());
}
inline void PrintTo(const CasoPeriodo &c, std::ostream *os)
{
    *os << c.nome;
}
class PeriodoDoDesconto : public SubRegistros, public testing::WithParamInterface<CasoPeriodo> {};

TEST_P(PeriodoDoDesconto, Conflito)
{
    const CasoPeriodo &c = GetParam();
    Geral()->Venda()->VendaDesconto = TVendaDescTP_DescontoAutomatico;
    // A second company, marked active like the first, for the case in which the two discounts
    // belong to different companies.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                            "values (90, 'FILIAL LTDA', 'FILIAL', 'S', 1)"));
    // An empty text leaves the date field untouched, so the discount has no limit on that side.
    const auto Preencher = [&](const char *i, const char *f) {
        desc->Campo(QStringLiteral("PRODUTO_DESCONTO"))->SetAsFloat(10);
        if (*i)
            desc->Campo(QStringLiteral("DATA_INICIO"))->SetAsDateTime(Dia(i));
        if (*f)
            desc->Campo(QStringLiteral("DATA_FINAL"))->SetAsDateTime(Dia(f));
    };
    // The first row must be accepted, or the second would prove nothing. It is not sent to the
    // database, so the conflict has to be found among the rows in memory.
    ASSERT_EQ(Post(desc,
                   [&] {
                       Preencher(c.inicio1, c.fim1);
                       desc->Campo(QStringLiteral("STATUS"))->SetAsInteger(c.status1);
                   }),
              kSemErro);
    // The company is changed only when the case names one; otherwise both rows keep the current
    // company, 1.
    EXPECT_EQ(Post(desc,
                   [&] {
                       Preencher(c.inicio2, c.fim2);
                       if (c.empresa2)
                           desc->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(c.empresa2);
                   }),
              c.conflito ? "Já existe um desconto global configurado para esta grade" : kSemErro);
}

// Both end days belong to the period: a rule ending on the 10th conflicts with one starting on the
// 10th, but not when it ends on the 9th. A rule without dates covers every day, so it conflicts
// with any dated one, whichever comes first. The last two cases have no dates at all and would
// conflict but for the other company or the inactive status.
const CasoPeriodo kPeriodos[] = {
    {"encostados_no_dia_10", "2026-03-01", "2026-03-10", 0, 0, "2026-03-10", "2026-03-20", true},
    {"seguidos_sem_encostar", "2026-03-01", "2026-03-09", 0, 0, "2026-03-10", "2026-03-20", false},
    {"sem_datas_antes", "", "", 0, 0, "2026-03-01", "2026-03-10", true},
    {"sem_datas_depois", "2026-03-01", "2026-03-10", 0, 0, "", "", true},
    {"outra_empresa", "", "", 0, 90, "", "", false},
    {"a_outra_inativa", "", "", 1, 0, "", "", false},
};
INSTANTIATE_TEST_SUITE_P(Grade, PeriodoDoDesconto, testing::ValuesIn(kPeriodos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SubRegistros, AvisaQuandoAVendaNaoAplicaDescontos)
{
    // The discount is still accepted under this setting; the user is merely told that sales will
    // not apply it.
    Geral()->Venda()->VendaDesconto = TVendaDescTp_Nenhum;
    ASSERT_EQ(Post(desc, [&] { desc->Campo(QStringLiteral("PRODUTO_DESCONTO"))->SetAsFloat(5); }), kSemErro);
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Para que os descontos sejam efetuados, é necessário configurar nos "
                                                 "parametros a opção:\rDesconto na Venda (Por Desconto Automático)!")});
}

TEST_F(SubRegistros, PrimeiroFornecedorEPrincipalComUuid)
{
    // Order matters: the first supplier posted becomes the principal one and the second does not.
    for (int lFornecedor : {50, 52})
        ASSERT_EQ(Post(forn, [&] { forn->Campo(QStringLiteral("FK_FORNECEDOR"))->SetAsInteger(lFornecedor); }),
                  kSemErro);
    ASSERT_EQ(GravarGrade(), kSemErro);
    // Joins the flags in order of ID, so SN means that the first row is principal and the second
    // is not.
    EXPECT_EQ(Valor(QStringLiteral("select list(PRINCIPAL, '') from (select PRINCIPAL from PRODUTO_GRADE_FORNECEDOR "
                                   "where FK_PRODUTO_GRADE = %1 order by ID)")
                        .arg(G("ID")->AsInteger()))
                  .AsString(),
              QStringLiteral("SN"));
    // Counting distinct UUIDs of full length catches a missing one and a repeated one alike.
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct UUID) from PRODUTO_GRADE_FORNECEDOR where char_length(UUID) = 38"))
                  .AsInteger(),
              2);
    // A row stored before UUIDs existed gets one back.
    Executar(QStringLiteral("update PRODUTO_GRADE_FORNECEDOR set UUID = null where FK_FORNECEDOR = 52"));
    // The column was emptied behind the entity's back, so the rows are read again before
    // ValidaUUID can see the gap. The grade is then put in edit so that its save carries the new
    // value to the database.
    forn->LoadFromDB({G("ID")->AsVariant()});
    g->Editar();
    TCad_ProdutoGradeFornecedor::ValidaUUID(forn);
    ASSERT_EQ(GravarGrade(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct UUID) from PRODUTO_GRADE_FORNECEDOR where char_length(UUID) = 38"))
                  .AsInteger(),
              2);
}

struct CasoGuarnicao {
    const char *nome;
    int refeicao;     // the grade's TIPO_REFEICAO
    int guarnicao;    // 0: none
    const char *mensagem;
};
inline void PrintTo(const CasoGuarnicao &c, std::ostream *os)
{
    *os << c.nome;
}
class GuarnicaoDaGrade : public SubRegistros, public testing::WithParamInterface<CasoGuarnicao> {};

TEST_P(GuarnicaoDaGrade, PizzaNaoTemGuarnicao)
{
    // The meal type belongs to the grade and has to be set before the garnish is posted, because
    // the garnish's check depends on it.
    G("TIPO_REFEICAO")->SetAsInteger(GetParam().refeicao);
    EXPECT_EQ(Post(guar,
                   [&] {
                       EXPECT_EQ(guar->Campo(QStringLiteral("TIPO"))->Text(), QStringLiteral("Guarnição"));
                       EXPECT_EQ(guar->Campo(QStringLiteral("ATUALIZA_VALOR"))->Text(), QStringLiteral("Não"));
                       if (GetParam().guarnicao)
                           guar->Campo(QStringLiteral("FK_PRODUTO_GUARNICAO"))->SetAsInteger(GetParam().guarnicao);
                   }),
              GetParam().mensagem);
}

// Types 5 and 12 both refuse a garnish while type 1 takes one. In the last case the product key
// stays empty, so the missing garnish is what is reported.
const CasoGuarnicao kGuarnicoes[] = {
    {"pizza", 5, 800, "Não pode ser adicionado guarnição para pizza!"},
    {"pizza_doce", 12, 800, "Não pode ser adicionado guarnição para pizza!"},
    {"prato", 1, 800, "<sem erro>"},
    {"prato_sem_guarnicao", 1, 0, "Indique uma guarnição/adicional !"},
};
INSTANTIATE_TEST_SUITE_P(Grade, GuarnicaoDaGrade, testing::ValuesIn(kGuarnicoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// A product's garnish is listed once; the kind decides among which products it is looked up.
TEST_F(SubRegistros, GuarnicaoDoProdutoUmaVezEPeloTipo)
{
    // This garnish hangs on the product of the base fixture and not on the grade, so Novo has to
    // open a product before rows are posted.
    auto *pg = TBase::Create<TCad_Guarnicao>(p.get());
    Novo();
    ASSERT_EQ(Post(pg, [&] { pg->Campo(QStringLiteral("FK_PRODUTO_GUARNICAO"))->SetAsInteger(800); }), kSemErro);
    EXPECT_EQ(pg->Campo(QStringLiteral("LKP_DESCRICAO_GUARNICAO"))->AsString(), QStringLiteral("ARROZ"));
    // The repeated garnish is refused when posted; the open row is then cancelled so that a new
    // one can start.
    EXPECT_EQ(Post(pg, [&] { pg->Campo(QStringLiteral("FK_PRODUTO_GUARNICAO"))->SetAsInteger(800); }),
              "Um produto não pode ter a mesma guarnição cadastrada duas ou mais vezes!");
    pg->Cancelar();
    pg->Incluir();
    // The kind is set before the key because it decides which products can be found. Product 800
    // was accepted as a garnish above, yet as an additional its key is cleared again, while 801 is
    // accepted.
    pg->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("Adicional"));
    pg->Campo(QStringLiteral("FK_PRODUTO_GUARNICAO"))->SetAsInteger(800);  // a meal, not an ingredient
    EXPECT_TRUE(pg->Campo(QStringLiteral("FK_PRODUTO_GUARNICAO"))->IsNull());
    pg->Campo(QStringLiteral("FK_PRODUTO_GUARNICAO"))->SetAsInteger(801);
    EXPECT_EQ(pg->Campo(QStringLiteral("LKP_DESCRICAO_GUARNICAO"))->AsString(), QStringLiteral("CEBOLA"));
    pg->Cancelar();
}

TEST_F(SubRegistros, InformacaoDaGradeNaoSaiPelaTela)
{
    info->Incluir();
    info->Gravar();
    // The deletion aborts and the row remains, even though the grade has not been saved yet.
    EXPECT_THROW(info->Excluir(), EAbort);
    EXPECT_EQ(info->DtSet()->RecordCount(), 1);
    info->Editar();
    info->Campo(QStringLiteral("PRAZO_REPOSICAO"))->SetAsInteger(-1);
    EXPECT_EQ(Mensagem([&] { info->ValidarMedidas(); }).toStdString(), "Prazo de Reposição não pode ser negativo !");
    // Put back to a valid value so that the next message can come from the height; one call
    // reports one error.
    info->Campo(QStringLiteral("PRAZO_REPOSICAO"))->SetAsInteger(0);
    info->Campo(QStringLiteral("ALTURA"))->SetAsInteger(-1);
    EXPECT_EQ(Mensagem([&] { info->ValidarMedidas(); }).toStdString(), "Altura não pode ser negativa !");
    info->Cancelar();
}

}  // namespace
