#pragma once
#include <QStringList>

#include "DOZuCodigoLista.h"

// The item lists many screens and rules show the same way, as code lists.

// The states, and "EX" for abroad, in the order the address and search lists show them.
inline constexpr TCodigoEnum<int> kUFsDasListas[] = {
    {"EX", 0},  {"TO", 1},  {"SE", 2},  {"SC", 3},  {"RS", 4},  {"RR", 5},  {"RO", 6},
    {"RN", 7},  {"RJ", 8},  {"PR", 9},  {"PI", 10}, {"PE", 11}, {"PB", 12}, {"PA", 13},
    {"MT", 14}, {"MS", 15}, {"MG", 16}, {"MA", 17}, {"GO", 18}, {"ES", 19}, {"DF", 20},
    {"CE", 21}, {"BA", 22}, {"AP", 23}, {"AM", 24}, {"AL", 25}, {"AC", 26}, {"SP", 27},
};
// Their codes, in that order.
const QStringList &UFsDasListas();
// The same codes in alphabetical order ("EX" among them), for the pickers that sort them.
const QStringList &UFsEmOrdemAlfabetica();
// pUF is one of those codes, exactly as written (upper case); pComExterior: "EX" counts.
bool UFDasListas(const QString &pUF, bool pComExterior = true);

// The 'S'/'N' flags.
inline constexpr TCodigoTexto<bool> kSimNao[] = {{"S", true, "Sim"}, {"N", false, "Não"}};
// Their texts, "Sim" first: the lists that store the position.
const QStringList &TextosSimNao();

// The status of a registration stored by position: 0 "Ativo", 1 "Inativo"; the search
// lists end with "Todos".
const QStringList &TextosAtivoInativo();
const QStringList &TextosAtivoInativoTodos();
