#pragma once
#include <QColor>
#include <QString>

#include "TControl.h"
#include "TForm.h"

class QWidget;
class QLayout;

// Small pieces the message dialogs share: the system colours they name, the
// usual dialog keys, and running a dialog with its instance kept while it shows.

constexpr TColor clHighlight = TColor(0xFF00000D);
constexpr TColor clInfoBk = TColor(0xFF000018);

class TDialogos {
public:
    TDialogos() = delete;

    static QColor Cor(TColor pCor) { return ColorToQColor(pCor); }
    // A label showing one Font Awesome glyph at the given pixel height.
    static void Icone(class TLabel *pLabel, char32_t pCodigo, int pPixels, TColor pCor,
                      const QString &pFonte = QStringLiteral("Font Awesome 5 Pro Regular"));
    // Background and text colour of a push button, flat.
    static void CorBotao(class TButton *pBotao, TColor pFundo, TColor pTexto);
    // Escape closes a form whose key preview asks for the framework's keys.
    static void TeclasPadrao(TForm *pForm);
    // A layout without margins or spacing.
    static void SemMargens(QLayout *pLayout);
    // Whether a window is open that waits for the operator (a modal loop).
    static bool DialogoAberto();
};
