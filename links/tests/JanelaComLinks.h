/*
 * Fixture that runs TfMain with the links attached and puts back the process-wide state it
 * changes, such as the theme colours and the CreateForm steps. SetUp prepares that state without
 * building a window. A derived fixture registers its screens after this SetUp, which empties the
 * registry, and the test then calls Abrir before it opens one.
 */
#pragma once
#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "ComCtrls.h"
#include "TRegistroFormularios.h"
#include "TabelaTemas.h"
#include "links/forms/RegistrarLinks.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/uT_PesquisaIni.h"
#include "principal/forms/if_Main.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "principal/forms/uTOtr_MainController.h"
#include "uT_ModulosSistema.h"

// The classic main window on a new database with the link units attached, an
// administrator logged in; the test registers its stand-in screens first.
class JanelaComLinks : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // The program's first theme, as the start path loads one.
        FCores = CoresSistemaAtual();
        CoresSistemaAtual() = TabelaTemas()[0];
        ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
        TOtr_Consulta::SetArquivo(FIni.filePath(QStringLiteral("PESQUISA.INI")));
        TRegistroFormularios::Limpar();
        // Every screen is set up as the program's start makes CreateForm do it.
        FCriacao = TPZ_Interface::EtapasCreateForm();
        // FCriacao already holds the earlier steps, so TearDown can put them back whole. The
        // wrapper drops the second argument, which this use of SetupInterface does not need.
        TPZ_Interface::EtapasCreateForm().SetupInterface = [](TForm *f, bool) { TPZ_Interface::SetupInterface(f); };
        RegistrarLinks();
    }
    // The window goes before the controller it was created with. FMain is a QPointer and turns
    // null by itself, while FControlador is a raw pointer and is reset by hand; a test that never
    // called Abrir deletes two nulls, which does nothing.
    void TearDown() override
    {
        delete FMain;
        Application().SetMainForm(nullptr);
        delete FControlador;
        FControlador = nullptr;
        TOtr_GlobalSearchMenu::FINALIZAR();
        RemoverLinks();
        TPZ_Interface::EtapasCreateForm() = FCriacao;
        TRegistroFormularios::Limpar();
        TOtr_Consulta::SetArquivo(QString());
        CoresSistemaAtual() = FCores;
        BaseLogin::TearDown();
    }
    void Abrir()
    {
        // The user is created and made current, and the configuration loaded, before the
        // controller and the window exist.
        DadosGerais->UsuarioAtual()->ID = NovoUsuario(QStringLiteral("CHEFE"), QStringLiteral("CHEFE1"), 1);
        GSysCfgLoader()->Load(GSysCfg());
        FControlador = new TOtr_MainController;
        Dialogos d(60);
        FMain = TComponent::Create<TfMain>(&Application(), FControlador);
        Application().SetMainForm(FMain);
        FMain->resize(1024, 700);
        FMain->Show();
        // Show() returning does not mean the start is complete, so this waits until the controller
        // reports it.
        ASSERT_TRUE(Aguardar([this] { return FControlador->Iniciado(); }));
    }
    // Returns null when ShowForm left the variable empty. Pending events run before the return, so
    // the caller sees the screen after its queued work.
    TForm *AbrirTela(TForm **pVariavel, const QMetaObject *pClasse, const QString &pCaption = QString())
    {
        FMain->ShowForm(pVariavel, pClasse);
        if (*pVariavel && !pCaption.isEmpty())
            (*pVariavel)->SetCaption(pCaption);
        QApplication::processEvents();
        return *pVariavel;
    }
    QStringList TextosAbas()
    {
        QStringList l;
        for (int i = 0; i < FMain->getTbCtrl()->count(); ++i)
            l << FMain->getTbCtrl()->tabText(i);
        return l;
    }
    QTemporaryDir FIni;
    TPZ_Interface::TEtapasCreateForm FCriacao;
    TCoresSistema FCores;
    TOtr_MainController *FControlador = nullptr;
    QPointer<TfMain> FMain;
};
