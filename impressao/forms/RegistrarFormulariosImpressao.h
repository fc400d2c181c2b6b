#pragma once

// The default-printer screen, the previews of the printer models and the
// print routes the lower folders' screens reach through TPortaImpressaoLayout.
void RegistrarFormulariosImpressao();
