#include "ZelnarUi.h"

#include "TPZ_Interface.h"
#include "T_CopyClipboardUtils.h"

void InicializarZelnarUi()
{
    TPZ_Interface::INICIALIZAR();
    // Read-only texts of any screen can be copied by double-click.
    T_CopyClipboardUtils::Instalar();
}
