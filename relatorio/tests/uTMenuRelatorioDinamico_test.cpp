#include <gtest/gtest.h>

#include "relatorio/uTMenuRelatorioDinamico.h"
#include "uT_CRC32String.h"

// The walk of the catalogue's paths into a menu, without widgets: the tree
// shows each node as "caption" and its children in brackets.

namespace {

QString Arvore(const TNoMenuDinamico &n)
{
    QStringList l;
    for (const auto &f : n.Filhos)
        l << (f->Filhos.empty() ? f->Caption : f->Caption + QLatin1Char('[') + Arvore(*f) + QLatin1Char(']'));
    return l.join(QLatin1Char(','));
}

TSysRelatorio Entrada(int pId, const char *pCaminho, const char *pModulo = "RelVendas")
{
    TSysRelatorio r;
    r.ID = pId;
    r.NAVEGACAO_MENU = QString::fromUtf8(pCaminho);
    r.PERMISSAO_MODULO = QString::fromUtf8(pModulo);
    return r;
}

struct TCaso {
    const char *Nome;
    TEstiloMenuDinamico Estilo;
    std::vector<const char *> Caminhos;
    const char *Arvore;
};

}  // namespace

class CaminhoMenu : public testing::TestWithParam<TCaso> {};

TEST_P(CaminhoMenu, MontaOsNosEsperados)
{
    TNoMenuDinamico lRaiz;
    TCaminhoMenuDinamico c(GetParam().Estilo, false);
    int lId = 0;
    for (const char *p : GetParam().Caminhos)
        c.Adicionar(lRaiz, Entrada(++lId, p), {});
    EXPECT_EQ(Arvore(lRaiz), QString::fromUtf8(GetParam().Arvore));
}

const TCaso kCasos[] = {
    {"tres_entradas_iguais", TEstiloMenuDinamico::Classico,
     {"Relatórios>Vendas", "Relatórios>Vendas", "Relatórios>Vendas"}, "Relatórios[Vendas,Vendas #2,Vendas #3]"},
    {"submenu_com_nome_de_folha", TEstiloMenuDinamico::Classico, {"A>B", "A>B>C"}, "A[B,B #2[C]]"},
    {"contador_de_toda_a_construcao", TEstiloMenuDinamico::Classico, {"A>X>R1", "B>X>R2"}, "A[X[R1]],B[X #2[R2]]"},
    {"caixa_acento_e_espacos", TEstiloMenuDinamico::Classico, {"Relatórios>Vendas>Dia", " relatorios >Vendas>Mês"},
     "Relatórios[Vendas[Dia,Mês]]"},
    {"caminho_vazio", TEstiloMenuDinamico::Classico, {"", "  "}, ""},
    {"lateral_cinco_niveis", TEstiloMenuDinamico::Lateral, {"A>B>C>D>E"}, "A[B[C>D (D)[E]]]"},
    {"lateral_quatro_niveis", TEstiloMenuDinamico::Lateral, {"A>B>C>D"}, "A[B[C (D)[D]]]"},
    {"lateral_tres_niveis", TEstiloMenuDinamico::Lateral, {"A>B>C"}, "A[B[C]]"},
    {"classico_sem_limite", TEstiloMenuDinamico::Classico, {"A>B>C>D>E"}, "A[B[C[D[E]]]]"},
};
INSTANTIATE_TEST_SUITE_P(Caminhos, CaminhoMenu, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.Nome); });

// An existing branch of the window's own menu is reused by its caption; what the
// walk adds is marked new and keeps the element as written.
TEST(CaminhoMenuExistente, ReusaORamoDoMenuEMarcaOQueCriou)
{
    TNoMenuDinamico lRaiz;
    int lItem = 0;
    TNoMenuDinamico &lRel = lRaiz.Adicionar(QStringLiteral("Relatórios"), &lItem);
    lRel.Adicionar(QStringLiteral("Vendas"), &lItem).Adicionar(QStringLiteral("Geral"), &lItem);
    lRel.Adicionar(QStringLiteral("Resumo"), &lItem);  // a leaf of the menu
    TCaminhoMenuDinamico c(TEstiloMenuDinamico::Classico, false);
    TNoMenuDinamico *f = c.Adicionar(lRaiz, Entrada(7, "RELATORIOS>vendas>Por período"), {});
    TNoMenuDinamico *g = c.Adicionar(lRaiz, Entrada(8, "Relatórios>Resumo"), {});
    EXPECT_EQ(Arvore(lRaiz), QStringLiteral("Relatórios[Vendas[Geral,Por período],Resumo,Resumo]"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Novo);
    EXPECT_FALSE(f->Pai->Novo);
    EXPECT_EQ(f->Pai->Item, &lItem);
    EXPECT_EQ(f->RelatorioID, 7);
    // The menu's own "Resumo" is a leaf: the entry gets an item of its own (the counter knows only this build).
    EXPECT_TRUE(g->Novo);
    EXPECT_EQ(g->Pai, &lRel);
}

TEST(CaminhoMenuFolha, CodigoDoModuloPermissaoENomeDaFolha)
{
    const QString lCodigo = CodigoModulo(QStringLiteral("RelVendas"));
    for (const TEstiloMenuDinamico e : {TEstiloMenuDinamico::Classico, TEstiloMenuDinamico::Lateral}) {
        TNoMenuDinamico lRaiz;
        TCaminhoMenuDinamico c(e, true);
        const auto lPermitido = [](const TSysRelatorio &r) { return r.ID != 2; };
        TNoMenuDinamico *a = c.Adicionar(lRaiz, Entrada(1, "Relatórios>Vendas"), lPermitido);
        TNoMenuDinamico *b = c.Adicionar(lRaiz, Entrada(2, "Relatórios>Vendas"), lPermitido);
        EXPECT_EQ(a->Caption, QStringLiteral("Vendas (") + lCodigo + QLatin1Char(')'));
        // The classic menu drops the number for the code; the side menu keeps both.
        EXPECT_EQ(b->Caption, (e == TEstiloMenuDinamico::Classico ? QStringLiteral("Vendas (")
                                                                  : QStringLiteral("Vendas #2 (")) +
                                  lCodigo + QLatin1Char(')'));
        EXPECT_TRUE(a->Habilitado);
        EXPECT_FALSE(b->Habilitado);
        EXPECT_EQ(b->Nome, e == TEstiloMenuDinamico::Lateral ? QStringLiteral("_2_MenuDinamico") : QString());
        EXPECT_EQ(b->RelatorioID, 2);
    }
}
