#pragma once

// Gives the search descriptions their forms: the desktop search form, and, until
// the touch screens exist, the same form standing in for the two touch modes.
void RegistrarFormulariosConsulta();
