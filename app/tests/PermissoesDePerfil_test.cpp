/*
 * Checks access rights by starting the program against a real database and looking at the main
 * menu's entries. The first test runs it twice on the same folder: the administrator's run stores
 * a profile and a user, and the second run logs in as that user, so the first must end with its
 * data sent. The second test uses its own folder and triggers the administration entries one after
 * another. In each run a dialog answer performs the login and a callback works on the main window,
 * leaving its findings in captured locals for the checks that follow.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarPrograma.h"
#include "login/TCad_Usuario.h"
#include "login/TCad_UsuarioModulo.h"
#include "login/TCad_UsuarioPerfil.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/uTOtr_CopiaPermissoes.h"
#include "login/uTOtr_Permissoes.h"
#include "principal/forms/if_Main.h"

// The administrator gives a profile the program and "Parâmetros" only, and a new
// user that profile; logged in as that user, the menu offers "Parâmetros" and
// greys "Tipo de Pedido", and the SQL console is not offered at all.

namespace {

// Clicks the access cell of pModulo's node until it shows Permitido.
void Permitir(TOtr_PermissoesPerfil &pOp, TArvorePermissoes &pArvore, TCad_UsuarioPerfil *pPerfil,
              TCad_UsuarioPerfilModulos *pModulos, const QString &pModulo)
{
    // Locate also moves the module dataset to that record, and the caption read next comes from
    // it. A failed ASSERT returns from this helper only; the caller carries on.
    ASSERT_TRUE(pModulos->DtSet()->Locate(QStringLiteral("MODULO"), Variant(pModulo))) << pModulo.toStdString();
    const QString lCaption = pModulos->Campo(QStringLiteral("DESCRICAO_SISTEMA"))->AsString();
    TNoPermissao *lNo = nullptr;
    pArvore.Percorrer([&](TNoPermissao *n) {
        // Nodes are matched by caption at level 3, and the first match is kept if two modules
        // share a description.
        if (!lNo && n->Nivel == 3 && n->Caption == lCaption)
            lNo = n;
    });
    ASSERT_NE(lNo, nullptr) << lCaption.toStdString();
    // Each click moves the cell on to its next state, so it is repeated until the cell holds 1.
    // The limit of three keeps a cell that never gets there from looping forever; the check below
    // then reports it.
    for (int i = 0; i < 3 && lNo->Celulas[1] != 1; ++i)
        pOp.OnClickNextPermissao(pArvore, lNo, 1, pPerfil->DtSet()->State(), pModulos);
    EXPECT_EQ(lNo->Celulas[1], 1);
}

// False means either greyed or absent; pass pExiste to tell the two apart.
bool Habilitada(TfMain *pMain, const char *pEntrada, bool *pExiste = nullptr)
{
    auto *e = dynamic_cast<TMenuItem *>(pMain->FindComponent(QLatin1String(pEntrada)));
    if (pExiste)
        *pExiste = e != nullptr;
    return e && e->Enabled();
}

}  // namespace

TEST(PermissoesDePerfil, UsuarioDoPerfilVeParametrosETipoDePedidoCinza)
{
    // Shared by both runs below: the second login works only because the user was stored in this
    // folder's database.
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    bool lConsoleDoAdmin = false;
    {
        // The inner block ends the administrator's dialog answers and window callback before the
        // second pair is created.
        RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            auto *lMain = qobject_cast<TfMain *>(w);
            ASSERT_NE(lMain, nullptr);
            bool lExiste = false;
            // Shows that the entry exists and is enabled for ADMIN, so its absence in the second
            // run is due to the rights and not to a wrong name.
            lConsoleDoAdmin = Habilitada(lMain, "Mn_SQLDML", &lExiste) && lExiste;
            // The module table is registered in the background as the program starts.
            TPZ_ControleUsuario::AguardarSegundoPlano();
            TAbsDataBase *b = TBaseDadosPadrao::BD();
            // The employee record that the new user points to through FK_FUNCIONARIO.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) "
                                                  "values (70, 'OPERADORA DE TESTE', 'S')"));
            // The profile is stored first because the module rows, the tree and the user all need
            // its ID.
            std::unique_ptr<TCad_UsuarioPerfil> lPerfil(TBase::Create<TCad_UsuarioPerfil>(nullptr));
            lPerfil->Incluir();
            lPerfil->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("SO PARAMETROS"));
            lPerfil->Gravar();
            lPerfil->SendToDB();
            const qint32 lId = lPerfil->Campo(QStringLiteral("ID"))->AsInteger();
            // Every module refused, then the program and "Parâmetros" allowed on its tree.
            TOtr_AtualizaPerfilModulos().Execute(lId);
            // Created on the profile and loaded after Execute, so it holds the refused modules
            // that were just written.
            auto *lModulos = TBase::Create<TCad_UsuarioPerfilModulos>(lPerfil.get());
            lPerfil->LoadFromDB({Variant(lId)});
            lModulos->LoadFromDB({Variant(lId)});
            TOtr_PermissoesPerfil lOp;
            TArvorePermissoes lArvore;
            lOp.CarregarTreeList(lArvore, lModulos, QString(), 65);
            // Permitir hands the profile's dataset state to each click, so the profile is put into
            // edit before the first one.
            lPerfil->Editar();
            Permitir(lOp, lArvore, lPerfil.get(), lModulos, QStringLiteral("ZELNARNFE.EXE"));
            Permitir(lOp, lArvore, lPerfil.get(), lModulos, QStringLiteral("TfCfg_Parametro"));
            // The tree goes back into the module entity before the profile is saved. The modules
            // get no Gravar or SendToDB of their own here; the profile's calls follow.
            lOp.GravarTreeList(lArvore, lModulos);
            lPerfil->Gravar();
            lPerfil->SendToDB();
            // The user in it: saving applies the profile's rights.
            std::unique_ptr<TCad_Usuario> lUsuario(TBase::Create<TCad_Usuario>(nullptr));
            lUsuario->Incluir();
            lUsuario->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("OPERADORA"));
            lUsuario->Campo(QStringLiteral("NEW_SENHA"))->SetText(QStringLiteral("SENHA123"));
            lUsuario->Campo(QStringLiteral("FK_FUNCIONARIO"))->SetAsInteger(70);
            lUsuario->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->SetAsInteger(lId);
            lUsuario->Gravar();
            // The user must be in the database before this window closes, since the next run logs
            // in with this name and password.
            lUsuario->SendToDB();
        });
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
        // One opened window means the set-up callback was entered; without it the second login
        // would have no user, hence ASSERT.
        ASSERT_EQ(lFechar.Abertas(), 1);
    }
    EXPECT_TRUE(lConsoleDoAdmin);

    // Each flag starts at the opposite of what is expected, so a login that never reaches the main
    // window fails all four checks.
    bool lParametros = false, lTipoPedido = true, lConsoleExiste = true, lAbriu = false;
    RespostasDialogos lLogin({Entrar(QStringLiteral("OPERADORA"), QStringLiteral("SENHA123"))});
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lAbriu = true;
        lParametros = Habilitada(lMain, "Mn_Parametro");
        lTipoPedido = Habilitada(lMain, "Mn_TipoPedido");
        // Only the existence flag matters here; the returned state is dropped.
        Habilitada(lMain, "Mn_SQLDML", &lConsoleExiste);
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_perfil_so_parametros.png"));
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(lAbriu);
    EXPECT_TRUE(lParametros);
    EXPECT_FALSE(lTipoPedido);
    EXPECT_FALSE(lConsoleExiste);
}

// The administration screens open from their entries as tabs of the main window, the SQL console too.
TEST(PermissoesDePerfil, TelasDeAdministracaoAbremPeloMenu)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    QStringList lTelas;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 800);
        // The entries are opened in one session without closing the earlier tabs, and the order of
        // this list is the order of the captions expected at the end.
        for (const char *lEntrada : {"Mn_CadUsuario", "Mn_PerfilUsuario", "Mn_Permissoes", "Mn_PermissoesPerfil", "Mn_SQLDML"}) {
            auto *e = dynamic_cast<TMenuItem *>(lMain->FindComponent(QLatin1String(lEntrada)));
            ASSERT_NE(e, nullptr) << lEntrada;
            ASSERT_TRUE(e->Enabled()) << lEntrada;
            // Fires the entry's action directly, without mouse or keys; the pending events are
            // then processed before the active screen is read.
            e->Action()->trigger();
            QApplication::processEvents();
            ASSERT_NE(lMain->TelaAtiva(), nullptr) << lEntrada;
            // If an entry opened nothing, the previous screen would still be active and its
            // caption would appear twice, which the final comparison catches.
            lTelas << lMain->TelaAtiva()->Caption();
            lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_") + QLatin1String(lEntrada) + QStringLiteral(".png"));
        }
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    testing::internal::GetCapturedStdout();
    // Compares count, order and text together; a callback stopped by an ASSERT leaves the list
    // short and fails here too.
    EXPECT_EQ(lTelas, (QStringList{"Cadastro de Usuário", "Cadastro de Perfil de Usuário",
                                   "Configuração de Permissões de Usuário",
                                   "Configuração de Permissões do Perfil de Usuário", "SQL DML"}));
}

