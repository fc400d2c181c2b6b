#pragma once

// The party screens in the screen registry (opened by class name from the menus).
void RegistrarFormulariosPessoas();
