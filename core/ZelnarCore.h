#pragma once

// Runs, once and in order, what the core units set up before anything else:
// the process-wide pt-BR format settings and Qt locale, the default shortcut keys and the
// crypto providers. The program and every test main call it first.
void InicializarZelnarCore();

// The pt-BR conventions of numbers, money and dates for the whole process, whatever
// the environment's language: our format settings and Qt's default locale; the C
// library's numbers keep the point.
void AplicarConvencoesBrasileiras();
