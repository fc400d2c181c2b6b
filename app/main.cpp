#include <QApplication>
#include <QTextStream>

#include "ZelnarCore.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelnar"));
    InicializarZelnarCore();
    // Until the shell and login screens arrive, the program only says what it is.
    QTextStream(stdout) << "Zelnar " << QStringLiteral(ZELNAR_VERSION)
                        << ": run-time kernel only; no screens yet.\n";
    return 0;
}
