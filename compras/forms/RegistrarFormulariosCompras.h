#pragma once

// The purchasing screens, known to the program by class name.
void RegistrarFormulariosCompras();
