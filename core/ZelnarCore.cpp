#include "ZelnarCore.h"

void InicializarZelnarCore()
{
}
