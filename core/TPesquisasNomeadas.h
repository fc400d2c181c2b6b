#pragma once
#include <QHash>
#include <QString>
#include <functional>

#include "Variant.h"
#include "enums/TStringFiltro.h"

// Lookups a screen opens by name, from a button edit's button or F5: each shows
// its search and returns the key chosen, or an unassigned, null, empty or zero
// value when the operator left without choosing. An entity declares its own
// (they read its current row, e.g. the cities of the address's state); the
// catalogue holds the process-wide ones, registered at start by the lookup
// folder, so a screen below it can still name them.
using TPesquisaNomeada = std::function<Variant()>;
// The text a key of the lookup shows beside it (a name, a description); empty when no
// row has the key.
using TTextoPesquisa = std::function<QString(const Variant &pChave)>;
// The same lookup from what the operator typed in the edit instead of a key (a city's
// name where its IBGE number goes): the key of the one row the text names, else the
// lookup opened on the rows it matches; a nothing-chosen answer as above.
using TPesquisaPorTexto = std::function<Variant(const QString &pTexto)>;

class TPesquisasNomeadas {
public:
    void Declarar(const QString &pNome, TPesquisaNomeada pPesquisa, TTextoPesquisa pTexto = {});
    void DeclararPorTexto(const QString &pNome, TPesquisaPorTexto pPesquisa);
    void Remover(const QString &pNome);
    // Null when none has the name.
    const TPesquisaNomeada *Procurar(const QString &pNome) const;
    // Null when none has the name or it gives no text.
    const TTextoPesquisa *ProcurarTexto(const QString &pNome) const;
    const TPesquisaPorTexto *ProcurarPorTexto(const QString &pNome) const;
    bool Contem(const QString &pNome) const { return Procurar(pNome) != nullptr; }

    static TPesquisasNomeadas &Catalogo();
    // A lookup's answer that chooses nothing: the field keeps what it holds.
    static bool NadaEscolhido(const Variant &pValor);

private:
    struct TEntrada {
        TPesquisaNomeada Pesquisa;
        TTextoPesquisa Texto;
    };
    QHash<QString, TEntrada> FPesquisas;
    QHash<QString, TPesquisaPorTexto> FPorTexto;
};
