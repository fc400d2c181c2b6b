/*
 * Builds the report catalogue into a real TMainMenu and compares the resulting tree as text. The
 * fixture writes the catalogue and an operator with one module granted and one denied, makes that
 * operator current, then creates a window whose menu already has a few items. The test builds the
 * menu twice on the same window, because the second build has to replace the entries of the first
 * while keeping the window's own items. Finally it calls the click handler directly for an entry
 * whose catalogue row was switched off in between.
 */
#include <gtest/gtest.h>

#include "BaseRelatorio.h"
#include "Exception.h"
#include "Menus.h"
#include "TDadosGerais.h"
#include "TelasRelatorio.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "login/bPZ_ControleUsuario.h"
#include "relatorio/forms/RegistrarFormulariosRelatorio.h"
#include "relatorio/forms/uTOtr_RelatorioDinamicoMenu.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "uT_CRC32String.h"
#include "uT_ModulosSistema.h"
#include "enums/TSysPermicao.h"

// The catalogue in the classic menu for an operator who may use one report
// and not the other: both shown, the second greyed out; with the menu codes
// on, each entry shows its module's code.

namespace {

class MenuClassico : public BaseTelasRelatorio {
protected:
    void SetUp() override
    {
        BaseTelasRelatorio::SetUp();
        if (HasFatalFailure())
            return;
        Catalogo(1, QStringLiteral("Relatórios>Vendas>Por período"), QStringLiteral("RelPermitido"), 10);
        Catalogo(2, QStringLiteral("Relatórios>Vendas>Por período"), QStringLiteral("RelNegado"), 10);
        Catalogo(3, QStringLiteral("Relatórios>Estoque>Saldo"), QStringLiteral("RelPermitido"), 10);
        // An entry without a path gets no menu item, so the expected trees below don't show it.
        Catalogo(4, QString(), QStringLiteral("RelPermitido"), 10);
        // Has to come before the rights: they are inserted by selecting from SYS_MODULO, where a
        // missing module would add no row and raise no error.
        ASSERT_TRUE(TPZ_ControleUsuario::VerificaModulos(ModulosSistema(), false));
        FUsuario = Valor(QStringLiteral("select gen_id(GEN_SYS_USUARIO, 1) from rdb$database")).AsInteger();
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (%1, 'OPERADOR', 0, 0)")
                     .arg(FUsuario));
        // PERMISSAO holds a TSysPermicao: 0 yes, 1 no.
        for (const auto &[m, a] : {std::pair{"RelPermitido", 0}, std::pair{"RelNegado", 1}})
            Executar(QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                                    "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select gen_id(GEN_SYS_USUARIO_MUDULO, 1), %1, ID, "
                                    "%2, 0, 0, 0 from SYS_MODULO where MODULO = '%3'")
                         .arg(FUsuario)
                         .arg(a)
                         .arg(QLatin1String(m)));
        // The current user is shared by the whole program, so the earlier key is kept for TearDown
        // to put back.
        FAnterior = DadosGerais->UsuarioAtual()->ID;
        DadosGerais->UsuarioAtual()->ID = FUsuario;
        // Loaded after the switch of user, so that the load runs with the new operator as the
        // current one.
        GSysCfgLoader()->Load(GSysCfg());
        lJanela = new TForm(nullptr);
        // The menu and its items are given the window as owner, so deleting the window in TearDown
        // frees them too.
        lMenu = new TMainMenu(lJanela);
        auto *r = new TMenuItem(lJanela);
        // The caption carries an accelerator mark that the catalogue path lacks. The build has to
        // match them anyway, or a second top item would appear.
        r->SetCaption(QStringLiteral("&Relatórios"));
        lMenu->Add(r);
        auto *v = new TMenuItem(lJanela);
        v->SetCaption(QStringLiteral("Vendas"));
        r->Add(v);
        auto *g = new TMenuItem(lJanela);
        g->SetCaption(QStringLiteral("Geral"));
        v->Add(g);
    }
    void TearDown() override
    {
        delete lJanela;
        DadosGerais->UsuarioAtual()->ID = FAnterior;
        BaseTelasRelatorio::TearDown();
    }
    // Writes the children of an item, separated by commas, calling itself for each submenu. A
    // disabled item gets "(x)" before its bracketed children, so Vendas with Geral and a disabled
    // Dia reads "Vendas[Geral,Dia(x)]".
    QString Arvore(TMenuItem *m) const
    {
        QStringList l;
        for (int i = 0; i < m->Count(); ++i) {
            TMenuItem *f = m->Items(i);
            QString c = f->Caption() + (f->Enabled() ? QString() : QStringLiteral("(x)"));
            l << (f->Count() ? c + QLatin1Char('[') + Arvore(f) + QLatin1Char(']') : c);
        }
        return l.join(QLatin1Char(','));
    }
    int FUsuario = 0;
    qint32 FAnterior = 0;
    TForm *lJanela = nullptr;
    TMainMenu *lMenu = nullptr;
};

}  // namespace

TEST_F(MenuClassico, EntradaSemPermissaoFicaVisivelEDesabilitadaECodigoNoCaption)
{
    TOtr_RelatorioDinamicoMenu::MenuDinamico(lJanela, lMenu, false);
    // Still one top item: the catalogue's branch joined the existing one.
    ASSERT_EQ(lMenu->Count(), 1);
    // Geral stays first. Entries 1 and 2 share a path, so the second is numbered, and Estoque is
    // created because the menu had none.
    EXPECT_EQ(Arvore(lMenu->Items(0)),
              QStringLiteral("Vendas[Geral,Por período,Por período #2(x)],Estoque[Saldo]"))
        << Arvore(lMenu->Items(0)).toStdString();
    // Goes down from Relatórios to Vendas and takes its second child, the one after Geral.
    TMenuItem *lPermitido = lMenu->Items(0)->Items(0)->Items(1);
    // The tag and the name both carry the catalogue ID, tying the item to its report.
    EXPECT_EQ(lPermitido->Tag(), 1);
    EXPECT_EQ(lPermitido->Name(), QStringLiteral("_1_MenuDinamico"));
    // Built again with the codes on: the earlier entries go, the codes come.
    GSysCfg()->Geral()->CodigoMenuUtiliza = true;
    TOtr_RelatorioDinamicoMenu::MenuDinamico(lJanela, lMenu, false);
    const QString p = CodigoModulo(QStringLiteral("RelPermitido"));
    const QString n = CodigoModulo(QStringLiteral("RelNegado"));
    // With codes on, the "#2" disappears: the two entries now differ by their module codes. Geral
    // gets no code because it belongs to the window, not the catalogue.
    EXPECT_EQ(Arvore(lMenu->Items(0)), QStringLiteral("Vendas[Geral,Por período (%1),Por período (%2)(x)],Estoque[Saldo (%1)]")
                                           .arg(p, n))
        << Arvore(lMenu->Items(0)).toStdString();
    // An entry deactivated since the menu was built is not found any more.
    Executar(QStringLiteral("update SYS_RELATORIO set STATUS = 1 where ID = 1"));
    try {
        // This item was built while the row was active, so the refusal shows that the click reads
        // the catalogue again instead of relying on the menu.
        TOtr_RelatorioDinamicoMenu::MenuRelatorioClick(lMenu->Items(0)->Items(0)->Items(1));
        ADD_FAILURE();
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Relatório dinâmico não encontrado.\rID: 1\rContate a Zelnar Sistemas."));
    }
}
