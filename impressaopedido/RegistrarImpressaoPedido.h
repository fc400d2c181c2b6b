#pragma once

// Registers the sales-order printout models by number and hands the order folder's
// print port the printout job. Called once by the start path.
void RegistrarImpressaoPedido();
