/*
 * Saves settings in one run of the program and reads them back in a second run on the same folder,
 * so that only what reached the disk can pass. Each run is a block with its own dialog answers and
 * main window callback, both created before Executar, which starts the program and returns when it
 * ends. The helpers open screens through menu entries and send keys to whichever control has the
 * focus in the main window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "parametros/forms/TfCfg_Parametro.h"
#include "parametros/forms/TfCfg_TipoPedido.h"
#include "principal/forms/if_Main.h"

// zelnar on a new database: ADMIN changes a general parameter on "Parâmetros"
// and adds an order type on "Tipo de Pedido", by keys, each save warning that a
// restart applies it; after a restart both screens show what was saved.

namespace {

// The result is null when no component has that name or when it is not a menu entry; Abrir checks
// for both.
TMenuItem *Entrada(TfMain *pJanela, const char *pNome)
{
    return dynamic_cast<TMenuItem *>(pJanela->FindComponent(QLatin1String(pNome)));
}

// The window is made active again first, since a dialog closed in between may have taken that
// away. With no focused control the key goes to the window itself, and pending events are handled
// before returning.
void Teclar(TfMain *pJanela, Qt::Key pTecla)
{
    if (QApplication::activeWindow() != pJanela)
        QApplication::setActiveWindow(pJanela);
    QWidget *lFoco = pJanela->focusWidget();
    QTest::keyClick(lFoco ? lFoco : pJanela, pTecla);
    QApplication::processEvents();
}

void Digitar(TfMain *pJanela, const QString &pTexto)
{
    QWidget *lFoco = pJanela->focusWidget();
    QTest::keyClicks(lFoco ? lFoco : pJanela, pTexto);
    QApplication::processEvents();
}

// Triggers the entry's action directly, without walking the menu. The result is null if the entry
// is missing or disabled, or if the active screen afterwards is not a T.
template <class T>
T *Abrir(TfMain *pJanela, const char *pMenu)
{
    TMenuItem *m = Entrada(pJanela, pMenu);
    if (!m || !m->Enabled())
        return nullptr;
    m->Action()->trigger();
    QApplication::processEvents();
    return dynamic_cast<T *>(pJanela->TelaAtiva());
}

}  // namespace

TEST(ParametrosAposReiniciar, ValoresGravadosPeloAdminVoltamNoProximoInicio)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    QStringList lAvisos;
    const auto Ok = [&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    };
    bool lAbriuParametros = false, lAbriuTipos = false;
    {
        // The answers are used in order: the login, then one warning for each of the two saves.
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true), Ok, Ok});
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            auto *lMain = qobject_cast<TfMain *>(w);
            ASSERT_NE(lMain, nullptr);
            lMain->resize(1280, 800);
            QApplication::processEvents();
            auto *p = Abrir<TfCfg_Parametro>(lMain, "Mn_Parametro");
            ASSERT_NE(p, nullptr);
            lAbriuParametros = true;
            // F3 has to come before the typing, as it opens the parameters for editing; F10 below
            // saves them.
            Teclar(lMain, Qt::Key_F3);
            p->Controle<QWidget>("DBCmb_MultiEmpresa")->setFocus();
            // A letter typed on a closed combo box selects the entry that begins with it, here
            // "Sim", and "Código" for the C below.
            Digitar(lMain, QStringLiteral("S"));
            p->Controle<QWidget>("DBCmbBox_ControleUsuario")->setFocus();
            Digitar(lMain, QStringLiteral("C"));
            Teclar(lMain, Qt::Key_F10);
            auto *t = Abrir<TfCfg_TipoPedido>(lMain, "Mn_TipoPedido");
            ASSERT_NE(t, nullptr);
            lAbriuTipos = true;
            Teclar(lMain, Qt::Key_F2);
            // No control is focused here, so the text lands where F2 leaves the focus when it
            // starts the new record.
            Digitar(lMain, QStringLiteral("venda reinicio"));
            Teclar(lMain, Qt::Key_F10);
        });
        // Google Test allows one stdout capture at a time, so it is ended right after the run,
        // before the second run starts its own.
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.Atendidos(), 3);
    }
    // Without both screens nothing was saved, and the second run would have nothing to show.
    ASSERT_TRUE(lAbriuParametros);
    ASSERT_TRUE(lAbriuTipos);
    const QString lReiniciar =
        QStringLiteral("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!");
    EXPECT_EQ(lAvisos, (QStringList{lReiniciar, lReiniciar}));

    QString lMulti, lLogin, lTipos;
    {
        // Only the login is answered this time: nothing is saved, so no restart warning is due.
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            auto *lMain = qobject_cast<TfMain *>(w);
            ASSERT_NE(lMain, nullptr);
            auto *p = Abrir<TfCfg_Parametro>(lMain, "Mn_Parametro");
            ASSERT_NE(p, nullptr);
            lMulti = p->Controle<QComboBox>("DBCmb_MultiEmpresa")->currentText();
            lLogin = p->Controle<QComboBox>("DBCmbBox_ControleUsuario")->currentText();
            auto *t = Abrir<TfCfg_TipoPedido>(lMain, "Mn_TipoPedido");
            ASSERT_NE(t, nullptr);
            // The grid is filled by the search, so the button is pressed before the model is read.
            t->BtBtn_Pesquisar->setFocus();
            Teclar(lMain, Qt::Key_Space);
            const QAbstractItemModel *m = t->Grade->model();
            // Column 1 of each row is joined with a closing semicolon, so the check below matches
            // the end of a name, not just a part of it.
            for (int i = 0; m && i < m->rowCount(); ++i)
                lTipos += m->index(i, 1).data().toString() + QLatin1Char(';');
        });
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(lMulti, QStringLiteral("Sim"));
    EXPECT_EQ(lLogin, QStringLiteral("Código"));
    // The name was typed in small letters and must come back in capitals.
    EXPECT_TRUE(lTipos.contains(QStringLiteral("VENDA REINICIO;"))) << lTipos.toStdString();
}
