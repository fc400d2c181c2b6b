#pragma once

// Makes the product screens known by class name (menus, stored choices, links).
void RegistrarFormulariosProduto();
