#include <gtest/gtest.h>

#include "BaseRelatorio.h"
#include "Exception.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "relatorio/uTOtr_RelatorioDinamicoUtils.h"
#include "enums/TRelDinamicoTipoDado.h"
#include "enums/TTipoModuloSistemaTipo.h"

// The catalogue as the menus and the filter screen read it.

class CatalogoRelatorios : public BaseRelatorio {
protected:
    void TearDown() override
    {
        TOtr_RelatorioDinamico::INICIALIZAR();
        BaseRelatorio::TearDown();
    }
    TOtr_RelatorioDinamico *C() { return TOtr_RelatorioDinamico::getInstance(); }
};

TEST_F(CatalogoRelatorios, SoAtivosComCamposCortadosEAsEntradasDoMenu)
{
    ASSERT_TRUE(TOtr_RelatorioDinamico::ExisteTabelaSysRelatorio());
    Catalogo(1, QStringLiteral("Relatórios>Vendas"), QStringLiteral("  RelVendas  "), 10);
    Catalogo(2, QStringLiteral("Relatórios>Inativo"), QStringLiteral("RelInativo"), 10, 1);
    Catalogo(3, QStringLiteral("Relatórios>Padrão"), QStringLiteral("RelPadrao"), 10, 0, Variant(1));
    Catalogo(4, QStringLiteral("Relatórios>Outro sistema"), QStringLiteral("RelOutro"), 10, 0, Variant::Null(),
             Variant::Null());
    Catalogo(5, QStringLiteral("Relatórios>Cliente 7"), QString(60, QLatin1Char('M')), 10, 0, Variant(7));
    const std::vector<TSysRelatorio> l = C()->CarregarSysRelatorio(0);
    QList<int> lIds;
    for (const TSysRelatorio &r : l)
        lIds << r.ID;
    std::sort(lIds.begin(), lIds.end());
    EXPECT_EQ(lIds, QList<int>({1, 3, 4, 5}));
    const TSysRelatorio r1 = C()->GetSysRelatorio(1);
    EXPECT_EQ(r1.PERMISSAO_MODULO, QStringLiteral("RelVendas"));
    EXPECT_FALSE(r1.SYS_ZELNAR);
    EXPECT_TRUE(r1.LIBERADO);
    EXPECT_EQ(r1.FK_RELATORIO_ITEM, 10);
    EXPECT_EQ(r1.PERMISSAO_SISTEMA, TTipoModuloSistemaTipo(4));
    EXPECT_EQ(C()->GetSysRelatorio(5).PERMISSAO_MODULO.size(), 50);
    EXPECT_EQ(C()->GetSysRelatorio(5).FK_CLIENTE, 7);
    const TSysRelatorio r3 = C()->GetSysRelatorio(3);
    EXPECT_TRUE(r3.SYS_ZELNAR);
    EXPECT_EQ(r3.FK_CLIENTE, 1);
    // Inactive and unknown keys answer the empty record.
    EXPECT_EQ(C()->GetSysRelatorio(2).ID, 0);
    EXPECT_EQ(C()->GetSysRelatorio(99).ID, 0);
    // The customer's own entries of this program: a null system is not this program's.
    QList<int> lMenu;
    for (const TSysRelatorio &r : C()->EntradasMenu(false))
        lMenu << r.ID;
    std::sort(lMenu.begin(), lMenu.end());
    EXPECT_EQ(lMenu, QList<int>({1, 5}));
    ASSERT_EQ(C()->EntradasMenu(true).size(), 1u);
    EXPECT_EQ(C()->EntradasMenu(true).front().ID, 3);
    // The permission service's reader sees inactive rows too.
    EXPECT_EQ(C()->GetModulosRelatorioDinamico().size(), 5u);
}

TEST_F(CatalogoRelatorios, PadraoSoLiberadoComDesenvolvimentoUmETipoNuloInterrompe)
{
    Catalogo(3, QStringLiteral("A>B"), QStringLiteral("RelPadrao"), 10, 0, Variant(1));
    Catalogo(6, QStringLiteral("A>C"), QStringLiteral("RelPadrao2"), 10, 0, Variant(1));
    Executar(QStringLiteral("alter table SYS_RELATORIO add DESENVOLVIMENTO smallint"));
    Executar(QStringLiteral("update SYS_RELATORIO set DESENVOLVIMENTO = 1 where ID = 6"));
    EXPECT_FALSE(C()->GetSysRelatorio(3).LIBERADO);
    EXPECT_TRUE(C()->GetSysRelatorio(6).LIBERADO);
    ASSERT_EQ(C()->EntradasMenu(true).size(), 1u);
    EXPECT_EQ(C()->EntradasMenu(true).front().ID, 6);
    Executar(QStringLiteral("update SYS_RELATORIO set PERMICAO_TIPO = null where ID = 6"));
    EXPECT_THROW(C()->CarregarSysRelatorio(0), Exception);
}

TEST(SistemaCompativel, MesmoCodigoOuAmbosDaFamilia)
{
    struct {
        const char *Nome;
        const char *NomeInterno;
        int Sistema;
        bool Compativel;
    } const kCasos[] = {
        {"este_programa", "3901", 4, true},
        {"nome_com_letras", "Zelnar3901", 4, true},
        {"nulo_nao_e_deste_programa", "3901", 0, false},
        {"outro_programa", "3901", 1, false},
        {"familia_0_7_14", "9007", 14, true},
        {"sem_numero", "zelnar", 4, false},
    };
    for (const auto &c : kCasos) {
        TSysRelatorio r;
        r.PERMISSAO_SISTEMA = TTipoModuloSistemaTipo(c.Sistema);
        EXPECT_EQ(TOtr_RelatorioDinamico::SistemaCompativel(r, QString::fromLatin1(c.NomeInterno)), c.Compativel)
            << c.Nome;
    }
}

TEST_F(CatalogoRelatorios, FiltrosNaOrdemComTodosEAListaDoCampoAdicional)
{
    Catalogo(1, QStringLiteral("A>B"), QStringLiteral("RelVendas"), 10);
    Executar(QStringLiteral("insert into SYS_CAMPOS_ADICIONAIS (ID, UUID, CATEGORIA, CAMPO_DESCRICAO, D_ENUMERADO_VALOR) "
                            "values (1, 'UUID-1', 0, 'Cor', '[{Azul:1,Verde:2}]')"));
    Filtro(1, {30, "LOJA", 3, 0, "[{Centro:1,Norte:2}]", "S", "LOJA", "", "LOJA_ATIVA", "N", 3});
    Filtro(1, {10, "PERÍODO", 2, 0, "", "S", "DATA_INI", "DATA_FIM", "ATIVO", "S", 1});
    Filtro(1, {20, "COR", 3, 0, "[{X:9}]", "S", "COR", "", "COR_ATIVA", "N", 2, "", "", "UUID-1"});
    Filtro(1, {40, "SÓ À VISTA", 7, 0, "", "N", "", "", "A_VISTA", "N", 4});
    TConfig lConfig(nullptr);
    TOtr_RelatorioDinamico::CarregarFiltros(&lConfig, C()->GetSysRelatorio(1));
    ASSERT_EQ(lConfig.FFiltros.size(), 4);
    QList<int> lIds;
    for (const TFiltro *f : lConfig.FFiltros)
        lIds << f->ID;
    EXPECT_EQ(lIds, QList<int>({10, 20, 30, 40}));
    const TFiltro *p = lConfig.FFiltros[0];
    EXPECT_EQ(p->TipoDado, RelDinTpDt_DataPeriodo);
    EXPECT_TRUE(p->Obrigatorio);
    EXPECT_TRUE(p->FiltroManual);
    EXPECT_EQ(p->ParametroNome2, QStringLiteral("DATA_FIM"));
    EXPECT_EQ(lConfig.FFiltros[1]->TipoEnumerado, QStringLiteral("[{Todos:-1,Azul:1,Verde:2}]"));
    EXPECT_EQ(lConfig.FFiltros[2]->TipoEnumerado, QStringLiteral("[{Todos:-1,Centro:1,Norte:2}]"));
    EXPECT_FALSE(lConfig.FFiltros[3]->FiltroManual);
    EXPECT_EQ(lConfig.FFiltros[3]->Owner(), &lConfig);
    // A null data type stops the load.
    Executar(QStringLiteral("update SYS_RELATORIO_FILTROS set TIPO_DADO = null where ID = 40"));
    TConfig lOutra(nullptr);
    EXPECT_THROW(TOtr_RelatorioDinamico::CarregarFiltros(&lOutra, C()->GetSysRelatorio(1)), Exception);
}

TEST_F(CatalogoRelatorios, DescricaoDaChaveComParametroECondicao)
{
    TTipoLookupRecord l{QStringLiteral("VENDA_TESTE"), QStringLiteral("ID"), QStringLiteral("CLIENTE"),
                        QStringLiteral("LOJA = 1")};
    Venda(1, QStringLiteral("O'Brien"), 1, 1, "01/03/2026");
    Venda(2, QStringLiteral("Fora"), 2, 1, "01/03/2026");
    EXPECT_EQ(TOtr_RelatorioDinamicoUtils::DescricaoDaChave(l, QStringLiteral("1")).AsString(), QStringLiteral("O'Brien"));
    EXPECT_TRUE(TOtr_RelatorioDinamicoUtils::DescricaoDaChave(l, QStringLiteral("2")).IsNull());
    EXPECT_TRUE(TOtr_RelatorioDinamicoUtils::DescricaoDaChave(l, QStringLiteral(" ")).IsNull());
    EXPECT_FALSE(TOtr_RelatorioDinamicoUtils::DescricaoValida(Variant::Null()));
    EXPECT_FALSE(TOtr_RelatorioDinamicoUtils::DescricaoValida(Variant(0)));
    EXPECT_FALSE(TOtr_RelatorioDinamicoUtils::DescricaoValida(Variant(QStringLiteral("  "))));
    EXPECT_TRUE(TOtr_RelatorioDinamicoUtils::DescricaoValida(Variant(12)));
    EXPECT_TRUE(TOtr_RelatorioDinamicoUtils::DescricaoValida(Variant::FromDate(45000)));
}
