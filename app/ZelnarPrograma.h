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

// The registration function of every folder with screens, as the start path
// calls them: menus and stored choices then open those screens by class name.
void RegistrarFormularios();

// Reports a start-up failure: on standard error, in the exception dialog of the
// style in effect and in zelnar.log.
void Avisar(const std::exception &E);

// SIGTERM and SIGINT end the program cleanly in every state while an object of
// this class lives: the signal only writes to a pipe, the event loop then ends
// every modal loop (each answers cancelled), the main window's loop and the
// start path, which closes the database and returns 0. The previous handlers
// come back when it goes.
class TEncerramentoPorSinal {
public:
    TEncerramentoPorSinal();
    ~TEncerramentoPorSinal();
    TEncerramentoPorSinal(const TEncerramentoPorSinal &) = delete;
    TEncerramentoPorSinal &operator=(const TEncerramentoPorSinal &) = delete;

private:
    struct TDados;
    TDados *FDados;
};

// Without anyone at the screen (Qt's offscreen platform): each message or
// question is written to standard error and answered with its escape button;
// the login screen, once the command-line credentials were tried, is closed
// with the reason (a refusal, or a first password that needs the screen).
void InstalarSemOperador();
// True when, without an operator, the command-line login did not get in.
bool LoginSemOperadorRecusado();

} // namespace ZelnarPrograma
