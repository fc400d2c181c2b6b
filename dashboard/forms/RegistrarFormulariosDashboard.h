#pragma once

// The dashboard screen by class name (the dashboard window's "Meu Sistema" and its
// dashboard label), the error reporter of the tile loader, and the print of the main
// window's tab menu.
void RegistrarFormulariosDashboard();
