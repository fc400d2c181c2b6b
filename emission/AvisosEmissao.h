#pragma once

// Fills the interfaces through which the emission road, the reprint, the cancellation and the
// correction letters notify the customer: the e-mail of the issued document (or the WhatsApp
// notice when asked), the cancellation's e-mail and the letter's e-mail.
void InstalarAvisosEmissao();
