#pragma once
#include <QString>

class TForm;

// Whether a screen closed inside the main window is freed (true) or only hidden
// and kept for its next opening (false). The rule is here; the two routines
// that read it off the application's forms are the screens' part and live with
// them (principal/forms).
class T_MainValidaForm {
public:
    T_MainValidaForm() = delete;
    static bool FormObrigatorioFechamento(const TForm *vForm);
    // The rule from its inputs.
    static bool FormObrigatorioFechamento(int pQuantidadeForms, const QString &pCaption, const QString &pClassName,
                                          const QString &pName);
    // The forms that exist in the application.
    static int QuantidadeForms();
};
