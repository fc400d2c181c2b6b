#pragma once

// The fiscal-table and price-table screens, by class name, and the lookups
// their button edits open.
void RegistrarFormulariosTributacao();
