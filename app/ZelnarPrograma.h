#pragma once
#include <QString>

// The program's start path, apart from main() so that tests run it as the
// executable does: read the start-up file from a folder, open the default
// database, set up the interface, and end.
namespace ZelnarPrograma {

// Runs the start path with the start-up file of pPastaExecutavel; returns the
// process exit code. A QApplication must exist.
int Executar(const QString &pPastaExecutavel);

// Reports a start-up failure: standard error always, a dialog when there is a display.
void Avisar(const QString &pMensagem);

} // namespace ZelnarPrograma
