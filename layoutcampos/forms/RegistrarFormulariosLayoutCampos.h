#pragma once

// The field layouts at start-up: every screen set up from then on gets its
// stored layout when it opens, and the options link's "Editar" opens the
// editing mode on it.
void RegistrarFormulariosLayoutCampos();
