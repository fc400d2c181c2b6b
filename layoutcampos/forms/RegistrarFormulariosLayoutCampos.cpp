#include "layoutcampos/forms/RegistrarFormulariosLayoutCampos.h"

#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "layoutcampos/forms/uT_ManipulaLayout.h"

void RegistrarFormulariosLayoutCampos()
{
    auto &lEtapas = TPZ_Interface::EtapasSetup();
    lEtapas.AplicarLayoutCampos = [](TForm *pForm) {
        TAbsDataBase *lBase = TBaseDadosPadrao::BD();
        // Before the login there is no database, and a screen without a stored
        // layout costs no object at all.
        if (!pForm || !lBase || !lBase->Connected()
            || !TLayoutCamposDocumento::Armazenado(lBase, T_ManipulaLayout::Identificador(pForm)))
            return;
        T_ManipulaLayout::DoFormulario(pForm);
    };
    lEtapas.EditarLayoutCampos = [](TForm *pForm) {
        if (T_ManipulaLayout *m = T_ManipulaLayout::DoFormulario(pForm))
            m->EditarClick(pForm);
    };
}
