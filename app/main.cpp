#include <QApplication>

#include <cstring>
#include <iostream>
#include <string>

#include "TAplicacaoGuardada.h"
#include "ZelnarPrograma.h"
#include "ZelnarUi.h"
#include "login/forms/uT_Login.h"

int main(int argc, char **argv)
{
    // Two parameters are a user name and a password for the login screen. The
    // password leaves the argument memory before anything else reads it ("-":
    // read it from standard input, where no process listing shows it).
    QString lUsuario, lSenha;
    const bool lCredencial = argc >= 3;
    if (lCredencial) {
        lUsuario = QString::fromLocal8Bit(argv[1]);
        if (std::strcmp(argv[2], "-") == 0) {
            std::string lLinha;
            std::getline(std::cin, lLinha);
            if (!lLinha.empty() && lLinha.back() == '\r')
                lLinha.pop_back();
            lSenha = QString::fromLocal8Bit(lLinha.c_str());
            std::fill(lLinha.begin(), lLinha.end(), '\0');
        } else {
            lSenha = QString::fromLocal8Bit(argv[2]);
        }
        std::memset(argv[2], 0, std::strlen(argv[2]));
    }
    TAplicacaoGuardada<QApplication> app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelnar"));
    if (lCredencial) {
        T_Login::SetCredencialLinhaComando(lUsuario, lSenha);
        lSenha.fill(QLatin1Char('\0'));
    }
    // On Qt's offscreen platform nobody sees a dialog: start-up failures are on standard error and in the log.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal"))
        InstalarDialogosSemOperador();
    return ZelnarPrograma::Executar(QCoreApplication::applicationDirPath());
}
