#pragma once
#include <QList>
#include <QStringList>

// The main menu as data: the main window builds its entries from these rows and
// opens the screen a row names by its registered class name.
namespace uTOtr_MainController {

// One row of the main menu: the captions from the top level down, the entry's
// own caption last; no screen class for the entries handled by name.
struct TLinhaMenu {
    QStringList Caminho;
    const char *Componente;
    const char *Classe;
};
const QList<TLinhaMenu> &TabelaMenu();

} // namespace uTOtr_MainController
