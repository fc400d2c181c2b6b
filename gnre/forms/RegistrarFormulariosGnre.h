#pragma once

// The GNRE and GARE guides behind the invoice screen's "GNRE" and "Gerar GARE", and the
// operator's pickers, date boxes and progress window of the GNRE routes.
void RegistrarFormulariosGnre();
