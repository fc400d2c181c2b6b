#pragma once

// The sales-order printouts at start: the models and the order screen's print port, and
// the customer history's "Imprimir", which prints the chosen orders in the company's model.
void RegistrarFormulariosImpressaoPedido();
