#pragma once
#include <QString>
#include <exception>

// The program's start path, apart from main() so that tests run it as the
// executable does: read the start-up file from a folder, open the default
// database, set up the interface, and end.
namespace ZelnarPrograma {

// Runs the start path with the start-up file of pPastaExecutavel; returns the
// process exit code. A QApplication must exist.
int Executar(const QString &pPastaExecutavel);

// Reports a start-up failure: on standard error, in the exception dialog of the
// style in effect and in zelnar.log.
void Avisar(const std::exception &E);

} // namespace ZelnarPrograma
