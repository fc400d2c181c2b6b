#pragma once

// The parameter and order-type screens, known to the menus by their class names, and
// the parameter search of "Parâmetros por Empresa" (F12).
void RegistrarFormulariosParametros();
