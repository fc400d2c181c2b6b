#pragma once

// Runs, once and in order, what the core units set up before anything else:
// the process-wide pt-BR format settings, the default shortcut keys and the
// crypto providers. The program and every test main call it first.
void InicializarZelnarCore();
