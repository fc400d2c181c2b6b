// The screens' part of the permission service: what the rule decides, applied to a control.
#include "login/bPZ_ControleUsuario.h"

#include "StdCtrls.h"

void TPZ_ControleUsuario::HabilitaButtonEditPermissao(TCustomLineEdit *pButtonEdit, TDataSet *pDataSet,
                                                      const TSysModulo &pPermissao, bool pEnabled)
{
    if (!pButtonEdit)
        return;
    // Our button edits keep their button on a read-only edit (HideButtonsOnReadOnly off).
    if (const auto lEstado = EstadoButtonEditPermissao(pDataSet, pPermissao, pEnabled)) {
        pButtonEdit->setEnabled(lEstado->Enabled);
        pButtonEdit->SetReadOnly(lEstado->ReadOnly);
    }
}
