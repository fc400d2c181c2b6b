#pragma once
#include <QPointer>

#include "TControlBase.h"

class QLabel;
class QLineEdit;

// The company filter of a search panel: an edit with the company key, a label
// with its trade name, and the control focused instead when the operator may
// not change the company (one default company, single-company installation).
class TOtr_ControleEmpresa : public TObjectComponent {
    Q_OBJECT
public:
    TOtr_ControleEmpresa(TComponent *pBtnEd_Empresa, QWidget *pNextFocus, QLabel *pLbl_Empresa);
    // Puts the default company back into the filter, with its name.
    qint32 GetEmpresa();
    bool GetEnabled();
    void SetClear();
    void SetFocus();

private:
    QPointer<QLineEdit> FBtnEd_Empresa;
    QPointer<QWidget> FNextFocus;
    QPointer<QLabel> FLbl_Empresa;
};

// Focus given reliably to a control even when its form is not the active window.
class TFocusForcado {
public:
    TFocusForcado() = delete;
    // Installs the hook ("FocusForcado1") on the form once.
    static void setFocusForcado(class TForm *pForm);
};

class TOtr_FocusForcado : public TObjectComponent {
    Q_OBJECT
public:
    explicit TOtr_FocusForcado(TComponent *AOwner);
    // What message 1027 does: the control's form to the front, the control focused.
    void Focar(QWidget *pControle);
};
