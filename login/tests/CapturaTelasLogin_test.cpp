#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "login/forms/if_Login.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "login/uT_PesquisaIni.h"
#include "ZelnarUi.h"

// Pictures of both login screens in the build folder, to look at after a run.
class CapturaTelasLogin : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // The theme and icon fonts, as the start path prepares them before the login.
        InicializarZelnarUi();
        TOtr_Consulta::SetArquivo(FIni.filePath(QStringLiteral("PESQUISA.INI")));
        TLoginCredencialAutomatica::SetPasta(FIni.filePath(QStringLiteral("cfg")));
    }
    void TearDown() override
    {
        TOtr_Consulta::SetArquivo({});
        TLoginCredencialAutomatica::SetPasta({});
        BaseLogin::TearDown();
    }
    static void Salvar(Tf_Login &f, const QString &pArquivo)
    {
        f.show();
        QApplication::processEvents();
        const QPixmap lFoto = f.grab();
        EXPECT_FALSE(lFoto.isNull());
        EXPECT_TRUE(lFoto.save(QDir(QStringLiteral(ZELNAR_BUILD_DIR)).filePath(pArquivo)));
        f.close();
    }
    QTemporaryDir FIni;
};

TEST_F(CapturaTelasLogin, AsDuasTelasSaoSalvasComoFiguras)
{
    {
        Tf_Login f(nullptr);
        Salvar(f, QStringLiteral("login_classico.png"));
    }
    {
        Tf_LoginDashboard2 f(nullptr);
        Salvar(f, QStringLiteral("login_dashboard2.png"));
    }
}
