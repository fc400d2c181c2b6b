#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The main menu as data, and the shell's rules that need no window: the main
// window builds its entries from these rows and opens the screen a row names by
// its registered class name.
namespace uTOtr_MainController {

// One row of the main menu: the captions from the top level down, the entry's
// own caption last; no screen class for the entries handled by name.
struct TLinhaMenu {
    QStringList Caminho;
    const char *Componente;
    const char *Classe;
};
const QList<TLinhaMenu> &TabelaMenu();

// An address setting with its default ("" for the vendor's, which the installation gives).
QString Endereco(const char *pNome);
// The eight hexadecimal digits shown after a caption when menu codes are on.
QString CodigoMenu(const QString &pModulo);
// The manual page of a screen for an edition, the server edition's as fallback; empty without one.
QString GetLinkAjudaTela(const QString &pClasse, const QString &pProduto);
// Whether an entry without a screen can do its work here (its setting exists, it is built).
bool EntradaDisponivel(const QString &pNome);

} // namespace uTOtr_MainController
