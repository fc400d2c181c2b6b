#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

#include "TAplicacaoGuardada.h"
#include "ZelnarPrograma.h"
#include "ZelnarUi.h"
#include "login/forms/uT_Login.h"

namespace {

bool gIniciandoQt = true;

// Qt's own notices. While the platform starts, its warnings are held back and a
// fatal error (no display to connect to, no platform plugin) becomes one clear
// line and exit code 2 instead of an abort; the offscreen platform's notices
// about window features it lacks are dropped.
void MensagensQt(QtMsgType pTipo, const QMessageLogContext &, const QString &pTexto)
{
    if (pTipo == QtFatalMsg && gIniciandoQt) {
        const char *lDisplay = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "zelnar: nenhuma tela disponível (DISPLAY=%s): rode numa sessão gráfica, ou com "
                     "QT_QPA_PLATFORM=offscreen e o usuário e a senha na linha de comando.\n",
                     lDisplay && *lDisplay ? lDisplay : "vazio");
        std::fflush(stderr);
        ::_exit(2);
    }
    if (gIniciandoQt && pTipo != QtFatalMsg)
        return;
    if (pTexto.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(pTexto));
    if (pTipo == QtFatalMsg)
        std::abort();
}

} // namespace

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
    qInstallMessageHandler(MensagensQt);
    TAplicacaoGuardada<QApplication> app(argc, argv);
    gIniciandoQt = false;
    QApplication::setApplicationName(QStringLiteral("Zelnar"));
    // On Qt's offscreen platform nobody sees a screen: the login needs the
    // credentials on the command line, and messages go to standard error.
    const bool lSemTela = QGuiApplication::platformName() == QLatin1String("offscreen")
                          || QGuiApplication::platformName() == QLatin1String("minimal");
    if (lSemTela && !lCredencial) {
        std::fprintf(stderr, "zelnar: sem tela (plataforma %s), ninguém pode responder à tela de login: informe "
                             "o usuário e a senha na linha de comando (zelnar USUARIO SENHA, ou - para ler a senha "
                             "da entrada padrão).\n",
                     qPrintable(QGuiApplication::platformName()));
        return 2;
    }
    if (lCredencial) {
        T_Login::SetCredencialLinhaComando(lUsuario, lSenha);
        lSenha.fill(QLatin1Char('\0'));
    }
    if (lSemTela)
        ZelnarPrograma::InstalarSemOperador();
    // SIGTERM and SIGINT end the program cleanly, whatever is on the screen.
    ZelnarPrograma::TEncerramentoPorSinal lSinais;
    const int r = ZelnarPrograma::Executar(QCoreApplication::applicationDirPath());
    if (r == 0 && lSemTela && ZelnarPrograma::LoginSemOperadorRecusado())
        return 1;
    return r;
}
