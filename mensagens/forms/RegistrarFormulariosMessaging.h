#pragma once

// The messaging screens, by class name (the menu's "Cadastro › Geral › E-mail"),
// and the e-mail ports of the lower folders.
void RegistrarFormulariosMessaging();
