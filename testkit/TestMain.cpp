#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#ifdef ZELNAR_TEST_GUI
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QTemporaryDir>

#include "TAplicacaoGuardada.h"
#include "ZelnarCore.h"

namespace {

// Tests name their data folders relative to their own build folder, where the program lies and
// CTest runs it (absolute paths would differ between clones and defeat the compiler cache); a
// program started by hand from elsewhere moves there first.
void IrParaPastaDoPrograma()
{
    const QFileInfo lExecutavel(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    if (lExecutavel.exists())
        QDir::setCurrent(lExecutavel.absolutePath());
}

}  // namespace

// Tests run under the same process-wide settings as the program, whatever the
// machine's locale, so a passing test means the same thing everywhere.
int main(int argc, char **argv)
{
    IrParaPastaDoPrograma();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing leaves loopback: the internet monitor does not probe, the vendor's
    // services have no address unless a test gives one.
    qputenv("ZELNAR_CHAVE_URL_INTERNET_STATUS", "-");
    // A new database has no reference tables nor initial rows here: the fixtures were
    // written for empty tables. Tests of what a new installation holds turn it on
    // (CargaInicial in BaseTemporaria.h).
    if (qEnvironmentVariableIsEmpty("ZELNAR_CARGA_INICIAL"))
        qputenv("ZELNAR_CARGA_INICIAL", "0");
    // The keys a start path makes go to a file of this run, never to the user's
    // configuration folder.
    QTemporaryDir lChaves;
    if (qEnvironmentVariableIsEmpty("ZELNAR_ARQUIVO_CHAVES"))
        qputenv("ZELNAR_ARQUIVO_CHAVES", lChaves.filePath(QStringLiteral("chaves.conf")).toUtf8());
    // As the program runs: nothing a handler throws crosses the event loop.
    TAplicacaoGuardada<TestApplication> app(argc, argv);
    InicializarZelnarCore();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
