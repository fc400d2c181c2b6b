#pragma once

// The messaging screens, by class name (the menu's "Cadastro › Geral › E-mail"),
// and the e-mail ports of the lower folders.
void RegistrarFormulariosMessaging();
// The Google account's ports: the desktop, the viewer's Drive button, the phone edits, the
// contact lookups and the theme screen's tab.
void RegistrarGoogle();
// The WhatsApp send form behind the grid export's, the report viewer's and the tab menu's
// WhatsApp entries.
void RegistrarWhatsApp();
