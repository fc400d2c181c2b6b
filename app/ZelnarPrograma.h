#pragma once
#include <QString>
#include <exception>
#include <functional>

// The program's start path, apart from main() so that tests run it as the
// executable does: read the start-up file from a folder, open the default
// database, set up the interface, log the operator in, run the main window
// until it closes, and end.
namespace ZelnarPrograma {

// Runs the start path with the start-up file of pPastaExecutavel; returns the
// process exit code. A QApplication must exist.
int Executar(const QString &pPastaExecutavel);
// The same, with pComOperador run once the operator is in, instead of the main
// window (tests and tools that drive the program themselves).
int Executar(const QString &pPastaExecutavel, const std::function<void()> &pComOperador);

// Reports a start-up failure: on standard error, in the exception dialog of the
// style in effect and in zelnar.log.
void Avisar(const std::exception &E);

} // namespace ZelnarPrograma
