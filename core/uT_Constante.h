#pragma once
#include <QString>

// The installation's fixed paths and the default money mask, set once at start-up.
// On Linux one base folder stands for the Windows "<drive>:\ZELNAR\" folder: the
// environment variable ZELNAR_BASE_DIR, else "ZELNAR" under the user's data folder.

// Always ends with '/': file names are appended to it directly.
extern QString PastaSistema;
extern QString ArquivoPesquisaIni;  // PastaSistema + "PESQUISA.INI"
extern QString ArquivoLog;          // PastaSistema + "zelnar.log"
// Display format of money and quantity fields; the start-up file reader rewrites it.
extern QString MascaraValor;

class TConstanteInitialization {
public:
    TConstanteInitialization() = delete;
    // Sets the variables above; runs before TDadosGerais, whose defaults read PastaSistema.
    static void INICIALIZAR();
    static void FINALIZAR();
    // The base folder as configured, with its trailing separator; never created here.
    static QString PastaBase();
};
