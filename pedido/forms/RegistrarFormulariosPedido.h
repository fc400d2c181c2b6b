#pragma once

// The order screens, registered by class name for the menu rows that open them.
void RegistrarFormulariosPedido();
