#pragma once
#include <QString>

class TForm;

// Whether a screen closed inside the main window is freed (true) or only hidden
// and kept for its next opening (false).
class T_MainValidaForm {
public:
    T_MainValidaForm() = delete;
    static bool FormObrigatorioFechamento(const TForm *vForm);
    // The same rule from its inputs (tests and callers without a form at hand).
    static bool FormObrigatorioFechamento(int pQuantidadeForms, const QString &pCaption, const QString &pClassName,
                                          const QString &pName);
    // The forms that exist in the application.
    static int QuantidadeForms();
};
