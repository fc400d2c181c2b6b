#pragma once

// The model table of the sales-order printouts: one row per model, registered by number.
void RegistrarModelosVendaPedido();
