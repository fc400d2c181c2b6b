#include "ZelnarUi.h"

#include "TPZ_Interface.h"

void InicializarZelnarUi()
{
    TPZ_Interface::INICIALIZAR();
}
