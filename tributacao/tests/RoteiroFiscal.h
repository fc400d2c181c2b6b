#pragma once
#include <initializer_list>
#include <vector>

#include "testkit/tela/RoteiroTela.h"

// Script pieces of the fiscal screens' tests.

// The search box, Enter to "Pesquisar", Space on it, then pDepois.
inline std::vector<Passo> Achar(const char *pTexto, std::initializer_list<Passo> pDepois = {},
                                const char *pBusca = "Ed_Consulta")
{
    std::vector<Passo> r{{.foco = pBusca, .texto = pTexto, .tecla = Qt::Key_Return}, {.tecla = Qt::Key_Space}};
    r.insert(r.end(), pDepois);
    return r;
}

// pVezes presses of one key.
inline std::vector<Passo> Vezes(int pVezes, int pTecla)
{
    return std::vector<Passo>(pVezes, Passo{.tecla = pTecla});
}

// The pieces one after the other.
inline std::vector<Passo> Roteiro(std::initializer_list<std::vector<Passo>> pPartes)
{
    std::vector<Passo> r;
    for (const auto &p : pPartes)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}
