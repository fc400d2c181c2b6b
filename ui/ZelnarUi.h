#pragma once

// The interface framework's start-up (TPZ_Interface::INICIALIZAR: message hook,
// icon fonts, the system theme of "Tema.ini"; the application's exception
// handler and the message dialogs), callable from units that do not include
// the widget headers.
void InicializarZelnarUi();

// Without a display nobody can answer a dialog: each modal window closes with
// its escape answer as soon as it shows (its text went to standard error or the
// log already). For the program started on Qt's offscreen platform.
void InstalarDialogosSemOperador();
