// The screens' part of the rule that frees or keeps closed screens: its inputs
// read off the application's forms.
#include "principal/uT_MainValidaForm.h"

#include <QApplication>

#include "TForm.h"

int T_MainValidaForm::QuantidadeForms()
{
    int n = 0;
    for (QWidget *w : QApplication::allWidgets())
        if (qobject_cast<TForm *>(w))
            ++n;
    return n;
}

bool T_MainValidaForm::FormObrigatorioFechamento(const TForm *vForm)
{
    if (!vForm)
        return false;
    return FormObrigatorioFechamento(QuantidadeForms(), vForm->Caption(), vForm->ClassName(), vForm->Name());
}
