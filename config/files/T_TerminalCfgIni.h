#pragma once
#include <QtGlobal>

// This workstation's terminal file (TDadosGerais::PathTerminalIni, settled by the
// configuration loader), section [TERMINAL]: TERMINAL_ID, the ID of the
// workstation's TERMINAL row, and TERMINAL, the workstation code older
// installations kept. Each call reads the file anew.
class T_TerminalCfgIni {
public:
    T_TerminalCfgIni() = delete;
    // The terminal's ID, 0 when unknown. A file that has only the older code gets
    // TERMINAL_ID written once the code is found in TERMINAL.
    static qint32 GetIniCodigo();
    // The file exists and, with pCheckID, its terminal is a row of TERMINAL.
    static bool VerificaExistenciaArquivo(bool pCheckID);
};
