#include <QApplication>

#include "TAplicacaoGuardada.h"
#include "ZelnarPrograma.h"
#include "ZelnarUi.h"

int main(int argc, char **argv)
{
    TAplicacaoGuardada<QApplication> app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelnar"));
    // On Qt's offscreen platform nobody sees a dialog: start-up failures are on standard error and in the log.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal"))
        InstalarDialogosSemOperador();
    return ZelnarPrograma::Executar(QCoreApplication::applicationDirPath());
}
