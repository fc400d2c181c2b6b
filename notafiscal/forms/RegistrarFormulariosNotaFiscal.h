#pragma once

// The invoice folder's screens, by class name; the item detail forms have no
// menu row: the invoice screen opens them for its current item.
void RegistrarFormulariosNotaFiscal();
// The order deletion and cancellation for the order screens (part of the above;
// tests of the order screens call it alone).
void InstalarExclusaoPedido();
