#pragma once
#include <QString>
#include <QStringList>

class TAbsDataBase;

// Kept apart from the screens' headers: the fiscal core's event types share names with theirs.
struct TResultadoGNREDaEmpresa {
    QString Erro;           // the message raised, empty when the batch went through
    int GuiasLidas = 0;     // returned guides read back from the files saved
};

// Company 1's GNRE component, configured by the program's set-up, sends two layout 2.00
// guides; waits take no time.
TResultadoGNREDaEmpresa EnviarGuiasDaEmpresa(TAbsDataBase *pBase);
