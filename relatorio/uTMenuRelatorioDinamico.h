#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "TSysRelatorio.h"

// Where the catalogue's entries go in a menu, apart from any widget: the menu
// is mirrored as a tree of captions, the entries' paths are walked into it, and
// the window then makes an item for every node the walk added. Both menu
// styles share the walk: the classic menu bar and the dashboard's side menu,
// which has at most three group levels.

enum class TEstiloMenuDinamico { Classico, Lateral };

struct TNoMenuDinamico {
    QString Caption;
    QString Chave;  // the caption as compared, kept so a build of many entries compares each once
    TNoMenuDinamico *Pai = nullptr;
    std::vector<std::unique_ptr<TNoMenuDinamico>> Filhos;
    void *Item = nullptr;  // the menu's own item of a node that was there
    bool Novo = false;     // added by the walk
    // Leaves of entries: the entry's ID (the item's Tag), name and state.
    qint32 RelatorioID = 0;
    QString Nome;
    bool Habilitado = true;

    TNoMenuDinamico &Adicionar(const QString &pCaption, void *pItem = nullptr);
    void SetCaption(const QString &pCaption);
};

class TCaminhoMenuDinamico {
public:
    TCaminhoMenuDinamico(TEstiloMenuDinamico pEstilo, bool pCodigoMenuUtiliza);

    // The path's elements as the style uses them: split at ">" (spaces stay);
    // the side menu folds the elements from the third to the last but one into
    // one group "C>D (D)". A blank path has none.
    QStringList Elementos(const QString &pNavegacao) const;
    // Walks the entry's path under pRaiz, making what is missing: an element
    // reuses a child of the same caption (ignoring case, accents and surrounding
    // spaces) that has children of its own, never a leaf; a new caption already
    // used in this build takes " #n". pHabilitado answers whether the operator
    // may use the entry. Returns the leaf, or null for a blank path.
    TNoMenuDinamico *Adicionar(TNoMenuDinamico &pRaiz, const TSysRelatorio &pEntrada,
                               const std::function<bool(const TSysRelatorio &)> &pHabilitado);

    // The caption as compared: trimmed, without accents, upper-case.
    static QString Normalizar(const QString &pCaption);

private:
    TEstiloMenuDinamico FEstilo;
    bool FCodigoMenuUtiliza;
    QHash<QString, int> FContador;  // one counter for the whole build, captions as written
};
