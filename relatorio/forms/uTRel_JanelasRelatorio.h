#pragma once
#include <QStringList>

class QMetaObject;
class TForm;

// How the report windows live in the main window, and the ports of the
// services without widgets that open them.
class TJanelasRelatorio {
public:
    TJanelasRelatorio() = delete;
    // The windows of the program, by caption (the numbering of previews).
    static QStringList CaptionsAbertas();
    // As a maximised screen of the main window when it has one; a refusal
    // there (its own message) leaves the window shown on its own.
    static void Hospedar(TForm *pTela, const QMetaObject *pClasse);
    // The previews of TRel_Visualisador and the runner of TRel_VisualizadorDinamico.
    static void Instalar();
};
