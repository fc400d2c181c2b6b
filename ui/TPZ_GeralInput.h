#pragma once
#include <QString>

#include "TForm.h"

// The program's own input boxes (the input dialogs of TPZ_Geral, here because
// they are widgets): small modal dialogs built in code that stay above every
// window, asking for one text, date, date and time or number. Queries leave
// Value as it was when the operator cancels; boxes return the default then.
class TPZ_GeralInput {
public:
    TPZ_GeralInput() = delete;

    static bool InputQueryStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                    bool pUpperCase = false, bool pNumeric = false, const QString &pButtonOK = QString(),
                                    const QString &pButtonCancel = QString(), int AMaxInputLength = 0);
    static QString InputBoxStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                     bool pUpperCase = false);
    static QString InputBoxStayOnTopCustom(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                           bool pUpperCase, bool pNumeric, const QString &pOk, const QString &pCancel);
    // pValidacao runs when the date edit loses the focus.
    static bool InputQueryDataStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                        const TNotifyEvent &pValidacao = {});
    static QString InputBoxDataStayOnTop(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                         const TNotifyEvent &pValidacao = {});
    static bool InputQueryDataHoraStayOnTop(const QString &ACaption, const QString &APrompt, QString &Value,
                                            const TNotifyEvent &pValidacao = {});
    static bool InputQueryStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value);
    static QString InputBoxStayOnTopTouch(const QString &ACaption, const QString &APrompt, const QString &ADefault);
    static bool InputQueryNumericStayOnTopTouch(const QString &ACaption, const QString &APrompt, QString &Value);
    static bool InputQueryStayOnTopTouchNew(const QString &ACaption, const QString &APrompt, QString &Value,
                                            bool pUpperCase = false, bool pNumeric = false,
                                            const QString &pButtonOK = QString(),
                                            const QString &pButtonCancel = QString(), int AMaxInputLength = 0);
    static QString InputBoxStayOnTopFMX(const QString &ACaption, const QString &APrompt, const QString &ADefault,
                                        bool pUpperCase = false);

    // Backspace and the digits pass; any other key becomes NUL (swallowed).
    static void OnKeyPressNumeric(QObject *Sender, QChar &Key);
    // A text holding anything but digits is cleared.
    static void OnExitNumeric(QObject *Sender);
    // Close the touch dialog that owns the button with OK or Cancel.
    static void ConfirmarClick(QObject *Sender);
    static void CancelarClick(QObject *Sender);

    // The classic dialog's width divisor by the prompt's length.
    static int DivisorLargura(int pTamanhoPrompt);
    // Delphi's MulDiv: a * b / c rounded to the nearest.
    static int MulDiv(int a, int b, int c);
};
