#include <QApplication>

#include "ZelnarPrograma.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelnar"));
    return ZelnarPrograma::Executar(QCoreApplication::applicationDirPath());
}
