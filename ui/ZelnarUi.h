#pragma once

// The interface framework's start-up (TPZ_Interface::INICIALIZAR: message hook,
// icon fonts, the system theme of "Tema.ini"), callable from units that do not
// include the widget headers.
void InicializarZelnarUi();
