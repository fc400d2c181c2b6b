/*
 * Exercises the copying of supplied dynamic report layouts: naming a copy, counting and picking
 * among copies, opening one in the designer and tracing it back to its source. Each fixture test
 * starts with layout 42 in folder 1 and checks results by reading SYS_RELATORIO_ITEM back with
 * SQL. Copies have negative keys and point to their source through RELATORIO_ORIGINAL. Designer
 * requests, lookups and questions to the operator go through hooks set on classes rather than
 * objects, so tests answer them with lambdas and the hooks have to be emptied again afterwards.
 */
#include <gtest/gtest.h>

#include "BaseRelatorio.h"
#include "LayoutsTeste.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "config/parameters/uTCfg_ParametroImpresso.h"
#include "relatorio/uTCfg_RelDinCustomizado.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_TipoComumException.h"

namespace {

class RelDinCustomizado : public BaseRelatorio {
protected:
    void SetUp() override
    {
        BaseRelatorio::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a half-prepared database.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into SYS_RELATORIO_PASTA (ID, DESCRICAO, PARENT_ID) values (1, 'Pedidos', 0)"));
        Layout(42, QStringLiteral("Pedido de Venda"), LayoutsTeste::VendasPorPeriodo());
        // The lambda holds this fixture's address, which is why TearDown has to replace it before
        // the fixture is destroyed.
        TRel_VisualizadorDinamico::SetGerador([this](const TRel_VisualizadorDinamico::TPedidoGerador &p) {
            Pedidos.push_back(p);
        });
    }
    void TearDown() override
    {
        TRel_VisualizadorDinamico::SetGerador({});
        // Tests install interceptors that capture their own locals by reference. Clearing here
        // also covers a test that stops early on a failed ASSERT.
        TConsultaGenerica::Interceptador() = nullptr;
        BaseRelatorio::TearDown();
    }
    // Designer requests in order of arrival. gtest builds a new fixture for each test, so the list
    // starts empty every time.
    std::vector<TRel_VisualizadorDinamico::TPedidoGerador> Pedidos;
};

TEST(RelDinCustomizadoNome, CortaEm59QuandoPassaDe60)
{
    const QString n = TCfg_RelDinCustomizado::NomeCopia(-15, 42, QStringLiteral("Pedido de Venda"));
    EXPECT_EQ(n, QStringLiteral("*C*(-15)42: Pedido de Venda"));
    // "*C*(-15)42: " is 12 characters: a 48-character name makes exactly 60, kept whole.
    const QString l48(48, QLatin1Char('x'));
    EXPECT_EQ(TCfg_RelDinCustomizado::NomeCopia(-15, 42, l48).size(), 60);
    // 12 + 49 = 61 is the first length past the limit and drops to 59, not 60. 12 + 200 = 212 ends
    // at the same 59.
    EXPECT_EQ(TCfg_RelDinCustomizado::NomeCopia(-15, 42, l48 + QLatin1Char('y')).size(), 59);
    EXPECT_EQ(TCfg_RelDinCustomizado::NomeCopia(-15, 42, QString(200, QLatin1Char('z'))).size(), 59);
}

TEST_F(RelDinCustomizado, SemCopiaUmaEDuas)
{
    {
        TCfg_RelDinCustomizado c(nullptr, 42);
        EXPECT_TRUE(c.IsOriginal());
        EXPECT_FALSE(c.Existe());
        EXPECT_EQ(c.ToInteger(), 0);
    }
    const qint32 lPrimeira = TCfg_RelDinCustomizado(nullptr, 42).Novo();
    // The queries below look the row up by this key, so a failed creation ends the test here.
    ASSERT_LT(lPrimeira, 0);
    EXPECT_EQ(Valor(QStringLiteral("select RELATORIO_ORIGINAL from SYS_RELATORIO_ITEM where ID = %1").arg(lPrimeira))
                  .AsInteger(),
              42);
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_RELATORIO_ITEM where ID = %1").arg(lPrimeira)).AsString(),
              QStringLiteral("*C*(%1)42: Pedido de Venda").arg(lPrimeira));
    // The layout, folder and model come along unchanged.
    EXPECT_EQ(Valor(QStringLiteral("select LAYOUT from SYS_RELATORIO_ITEM where ID = %1").arg(lPrimeira)).AsString(),
              QString::fromUtf8(LayoutsTeste::VendasPorPeriodo()));
    EXPECT_EQ(Valor(QStringLiteral("select FK_SYS_RELATORIO_PASTA from SYS_RELATORIO_ITEM where ID = %1").arg(lPrimeira))
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor(QStringLiteral("select MODELO from SYS_RELATORIO_ITEM where ID = %1").arg(lPrimeira)).AsInteger(), 17);

    TCfg_RelDinCustomizado lUma(nullptr, 42);
    EXPECT_TRUE(lUma.Existe());
    EXPECT_EQ(lUma.ToInteger(), lPrimeira);

    // Novo doesn't reuse the copy this object already found: it adds a second one.
    const qint32 lSegunda = lUma.Novo();
    EXPECT_NE(lSegunda, lPrimeira);
    // The count is taken when the object is made: a fresh object sees both.
    TCfg_RelDinCustomizado lDuas(nullptr, 42);
    EXPECT_EQ(lDuas.Count(), 2);
    // ToInteger gives a key only when there is exactly one copy. Zero means either none or
    // several, so callers need Existe or Count to tell these apart.
    EXPECT_EQ(lDuas.ToInteger(), 0);

    // The pick lists both copies, and nothing while there is only one.
    TConsultaDef lDef;
    // Stands in for the operator's pick: keeps the definition the lookup was given and answers
    // with the second copy's key.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        lDef = c.vDefinicao;
        return Variant(lSegunda);
    };
    EXPECT_EQ(lDuas.Consulta(42), lSegunda);
    EXPECT_EQ(lDef.FormCaption, QStringLiteral("Consulta de Relatórios Dinâmicos Customizados"));
    const auto lContar = [&](const TConsultaDef &d) {
        // Runs the captured query for real by joining its select and filter, so SQLSelect has to
        // stop short of the where clause. The two-argument arg fills both places in one pass,
        // leaving any percent marks inside the SQL alone.
        return Valor(QStringLiteral("select count(*) from (%1 where %2)").arg(d.SQLSelect, d.SQLFiltro)).AsInteger();
    };
    EXPECT_EQ(lContar(lDef), 2);
    // Moving one copy to layout 7 leaves 2 - 1 = 1 copy of 42. The count falls to 0 rather than 1
    // because the filter itself demands more than one copy.
    Executar(QStringLiteral("update SYS_RELATORIO_ITEM set RELATORIO_ORIGINAL = 7 where ID = %1").arg(lSegunda));
    EXPECT_EQ(lContar(lDef), 0);

    // An unassigned answer is a lookup closed without a pick, which Consulta reports as key 0.
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &) { return Variant::Unassigned(); };
    EXPECT_EQ(lDuas.Consulta(42), 0);
}

TEST_F(RelDinCustomizado, NovoDeLayoutInexistenteNaoDeixaLinha)
{
    const int lAntes = Valor(QStringLiteral("select count(*) from SYS_RELATORIO_ITEM")).AsInteger();
    try {
        TCfg_RelDinCustomizado(nullptr, 999).Novo();
        // FAIL returns from the test without throwing here, so the handler below sees only what
        // Novo raised.
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu um erro ao Criar o layout: \r"))) << e.Message().toStdString();
    }
    // An unchanged count shows that the refused copy left no partial row behind.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_RELATORIO_ITEM")).AsInteger(), lAntes);
}

TEST_F(RelDinCustomizado, EditarAbreODesignerPeloNomeNaPasta)
{
    const qint32 lCopia = TCfg_RelDinCustomizado(nullptr, 42).Novo();
    // Editar takes a key, but the request it sends identifies the report by folder and
    // description, so the copy's full generated name has to match.
    TCfg_RelDinCustomizado(nullptr, 42).Editar(lCopia);
    ASSERT_EQ(Pedidos.size(), 1u);
    EXPECT_EQ(Pedidos[0].Modo, TRel_VisualizadorDinamico::TPedidoGerador::ExistenteNaPasta);
    EXPECT_EQ(Pedidos[0].Relatorio, QStringLiteral("*C*(%1)42: Pedido de Venda").arg(lCopia));
    EXPECT_EQ(Pedidos[0].FolderID, 1);
    EXPECT_EQ(int(Pedidos[0].Modelo), 17);
    EXPECT_EQ(Pedidos[0].ClienteID, 0);

    struct Caso {
        const char *Ajuste;
        const char *Mensagem;
    };
    // Each case spoils one column of an otherwise valid row, so the message can only come from
    // that column.
    const Caso kCasos[] = {
        {"MODELO = null", "Modelo não encontrado!"},
        {"DESCRICAO = ''", "Descrição não encontrada!"},
        {"FK_SYS_RELATORIO_PASTA = null", "Pasta não encontrada!"},
    };
    for (const Caso &c : kCasos) {
        Layout(50, QStringLiteral("Outro"), LayoutsTeste::VendasPorPeriodo());
        Executar(QStringLiteral("update SYS_RELATORIO_ITEM set %1 where ID = 50").arg(QLatin1String(c.Ajuste)));
        try {
            TCfg_RelDinCustomizado(nullptr, 50).Editar(50);
            // Unlike FAIL, this records the failure and goes on, so row 50 is still deleted and
            // the next case can insert it again.
            ADD_FAILURE() << c.Ajuste;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
        Executar(QStringLiteral("delete from SYS_RELATORIO_ITEM where ID = 50"));
    }
    // Still only the first request: the three refusals happened before the designer was called.
    EXPECT_EQ(Pedidos.size(), 1u);
}

TEST_F(RelDinCustomizado, CustomizarEReverter)
{
    // No copy: a new one is made and edited.
    const qint32 lNova = TCfg_RelDinCustomizado::Customizar(42);
    EXPECT_LT(lNova, 0);
    // A copy resolves to its source, a supplied layout to itself, and an unknown key to 0.
    EXPECT_EQ(TCfg_RelDinCustomizado::Original(lNova), 42);
    EXPECT_EQ(TCfg_RelDinCustomizado::Original(42), 42);
    EXPECT_EQ(TCfg_RelDinCustomizado::Original(-99999), 0);

    // One copy and "yes": the same copy; "no": another one.
    QStringList lPerguntas;
    bool lResposta = true;
    // The answer is read through a reference at each call, so changing lResposta later changes the
    // reply without installing the hook again.
    TPortaMensagem::SetPerguntar([&](const QString &t, bool) {
        lPerguntas << t;
        return lResposta;
    });
    EXPECT_EQ(TCfg_RelDinCustomizado::Customizar(42), lNova);
    EXPECT_EQ(lPerguntas, QStringList{
                              QStringLiteral("Já existe uma customização para este Layout Dinâmico, deseja editar o mesmo?")});
    lResposta = false;
    const qint32 lOutra = TCfg_RelDinCustomizado::Customizar(42);
    EXPECT_NE(lOutra, lNova);
    // Two copies, "yes" and no pick: nothing edited.
    lResposta = true;
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &) { return Variant::Unassigned(); };
    // Taken as a baseline because the earlier calls already sent edit requests.
    const size_t lEdicoes = Pedidos.size();
    EXPECT_EQ(TCfg_RelDinCustomizado::Customizar(42), 0);
    EXPECT_EQ(Pedidos.size(), lEdicoes);
    // A copy is edited as it is.
    EXPECT_EQ(TCfg_RelDinCustomizado::Customizar(lOutra), lOutra);
    // The hook refers to locals of this test and TearDown doesn't clear it, so it has to go before
    // they do.
    TPortaMensagem::SetPerguntar({});
}

// The print settings edit a supplied layout as a new copy, whose key they then store.
TEST_F(RelDinCustomizado, ImpressosEditamPorCopia)
{
    TCfg_RelDinCustomizado::InstalarNosImpressos();
    ASSERT_TRUE(TCfg_ParametroImpresso::EditorLayoutDinamico());
    // The first call fetches the installed editor and the second runs it on layout 42. The result
    // is the key to store, here the new copy's.
    const Variant lEditado = TCfg_ParametroImpresso::EditorLayoutDinamico()(nullptr, Variant(42));
    EXPECT_LT(lEditado.AsInteger(), 0);
    EXPECT_EQ(TCfg_RelDinCustomizado::Original(lEditado.AsInteger()), 42);
    ASSERT_EQ(Pedidos.size(), 1u);
    // The editor is shared by the whole program and TearDown leaves it alone, so it is removed
    // here.
    TCfg_ParametroImpresso::EditorLayoutDinamico() = nullptr;
}

}  // namespace
