/*
 * Checks what the product entity fills in, asks or refuses when its NCM changes, without opening a
 * lookup window. The fixture replaces the generic lookup with a lambda that notes the caption and
 * returns FResposta, and collects notices in FAvisos. A test sets FResposta first, then the NCM,
 * and compares the product's fields with what was asked and said. The parameterised cases cover
 * the NCM change itself; the two tests after them cover the CEST field and its button.
 */
#include <gtest/gtest.h>

#include "BaseProdutoFiscal.h"
#include "TPortaMensagem.h"
#include "consulta/uT_ConsultaGenerica.h"

// What an NCM change brings along: its IPI class, its exception without
// national similar and its CEST, each picked when there is a choice; and the
// CEST that must belong to the NCM.

namespace {

class ClassificacoesDoNcm : public BaseProdutoFiscal {
public:
    void SetUp() override
    {
        BaseProdutoFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The three NCMs differ in how much choice they leave: 1, from the base fixture, has
        // nothing attached, 2 has two IPI classes, and 3 has one IPI class, one exception and one
        // CEST. CEST 8 is linked to no NCM, so it can serve as the wrong one.
        for (const char *s : {
                 "insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (2, 2, '85444200', 0)",
                 "insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (3, 3, '22030000', 0)",
                 "insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, CST_IPI_SAIDA, PERCENTUAL_IPI) values (21, 2, '50', 5)",
                 "insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, CST_IPI_SAIDA, PERCENTUAL_IPI) values (22, 2, '50', 10)",
                 "insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, CST_IPI_SAIDA, PERCENTUAL_IPI) values (31, 3, '50', 20)",
                 "insert into CEST (ID, CODIGO, DESCRICAO) values (7, '0300100', 'CERVEJA')",
                 "insert into CEST (ID, CODIGO, DESCRICAO) values (8, '1200100', 'CABOS')",
                 "insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST) values (1, 3, 7)",
                 "insert into CLASSIFICACAO_SEM_SIMILAR (ID, FK_CLASSIFICACAO, DESCRICAO, STATUS) values (5, 3, 'EX 01', 0)",
             })
            Executar(QString::fromUtf8(s));
        // FResposta is read at each call, so a test may change it between two steps; until then
        // all lookups get the same answer.
        TConsultaGenerica::Interceptador() = [this](TConsultaGenerica &c) {
            FConsultas << c.vDefinicao.FormCaption;
            return FResposta;
        };
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
    }
    void TearDown() override
    {
        // The interceptor outlives the test and holds this fixture's pointer, so it is cleared
        // before the fixture goes.
        TConsultaGenerica::Interceptador() = nullptr;
        BaseProdutoFiscal::TearDown();
    }
    QStringList FConsultas, FAvisos;
    Variant FResposta = Variant::Unassigned();
};

// The cases fill these members by position, so a new one belongs at the end or in every case.
struct CasoNcm {
    const char *nome;
    int ncm;
    Variant resposta;  // what every lookup answers
    int classIpi, semSimilar, cest;  // 0: none
    int consultas;
    QStringList avisos;
};
inline void PrintTo(const CasoNcm &c, std::ostream *os)
{
    *os << c.nome;
}
class NcmTraz : public ClassificacoesDoNcm, public testing::WithParamInterface<CasoNcm> {};

TEST_P(NcmTraz, SuasClassificacoes)
{
    const CasoNcm &c = GetParam();
    FResposta = c.resposta;
    Novo();
    P("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(c.ncm);
    // A field left null reads as 0, which is how the cases write "none".
    EXPECT_EQ(P("FK_CLASSIFICACAO_IPI")->AsInteger(), c.classIpi);
    EXPECT_EQ(P("FK_CLASSIFICACAO_SEM_SIMILAR")->AsInteger(), c.semSimilar);
    EXPECT_EQ(P("FK_CEST")->AsInteger(), c.cest);
    EXPECT_EQ(FConsultas.size(), c.consultas) << FConsultas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FAvisos, c.avisos);
}

// In the last case the answer 5 is the key of the exception, so that one is taken. The CEST lookup
// gets 5 too, but it expects a code such as "0300100", so the CEST stays empty although two
// lookups were opened.
const CasoNcm kCasos[] = {
    {"sem_escolha_nada_abre", 1, Variant::Unassigned(), 0, 0, 0, 0, {}},
    {"dois_ipis_abrem_a_pesquisa", 2, Variant(22), 22, 0, 0, 1, {}},
    {"pesquisa_sem_escolha_avisa", 2, Variant::Unassigned(), 0, 0, 0, 1,
     {QStringLiteral("Selecione um IPI de classificação Fiscal!")}},
    // One IPI class is taken as it is; the exception and the CEST are picked.
    {"ncm_com_excecao_e_cest", 3, Variant(5), 31, 5, 0, 2, {}},
};
// The names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(ClassificacoesDoNcm, NcmTraz, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ClassificacoesDoNcm, CestEscolhidoEOQueNaoPertence)
{
    FResposta = Variant(QStringLiteral("0300100"));
    Novo("CERVEJA");
    P("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(3);
    EXPECT_EQ(P("FK_CEST")->AsInteger(), 7);
    EXPECT_EQ(P("LKP_CEST")->AsString(), QStringLiteral("CERVEJA"));
    // A CEST of another NCM is refused with a warning.
    P("LKP_CEST_COD")->SetAsString(QStringLiteral("1200100"));
    // CEST 8 exists but is not linked to NCM 3. The refusal also empties the field: the 7 chosen
    // before is not kept.
    EXPECT_TRUE(P("FK_CEST")->IsNull());
    EXPECT_EQ(FAvisos, QStringList{QStringLiteral("Esse CEST não pertence à classificação fiscal selecionada!")});
}

TEST_F(ClassificacoesDoNcm, BotaoDoCestPedeNcmComCest)
{
    Novo();
    EXPECT_EQ(Mensagem([this] { p->PesquisarCest(); }), QStringLiteral("Selecione uma classificação Fiscal!"));
    P("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(1);
    EXPECT_EQ(Mensagem([this] { p->PesquisarCest(); }),
              QStringLiteral("Essa classificação fiscal não possui registros de CEST!"));
    FResposta = Variant(QStringLiteral("0300100"));
    P("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(3);
    // Setting NCM 3 has already picked the CEST through the lookup, so it is cleared to prove that
    // the button fills it by itself.
    P("FK_CEST")->Clear();
    EXPECT_EQ(Mensagem([this] { p->PesquisarCest(); }), QStringLiteral("<sem erro>"));
    EXPECT_EQ(P("FK_CEST")->AsInteger(), 7);
}

}  // namespace
