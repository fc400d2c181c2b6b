#pragma once

// The parameter and order-type screens, known to the menus by their class names.
void RegistrarFormulariosParametros();
