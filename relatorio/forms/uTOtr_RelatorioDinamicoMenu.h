#pragma once
#include <QObject>
#include <functional>
#include <vector>

#include "TSysRelatorio.h"

class TForm;
class TMainMenu;
class TNoMenuDinamico;

// The catalogue's entries in the classic menu bar, their clicks and their filter
// screens. The side menu of the dashboard window takes the same walk
// (TCaminhoMenuDinamico, lateral style) into its own items.
class TOtr_RelatorioDinamicoMenu {
public:
    TOtr_RelatorioDinamicoMenu() = delete;

    // Adds each active, released, compatible entry under its path, greyed out
    // without permission; the entries of an earlier build go first. Nothing
    // without the catalogue's table.
    static void MenuDinamico(TForm *pForm, TMainMenu *pMainMenu, bool pZelnar);
    // The items of pEntradas under their paths (those of an earlier build go first);
    // pPermitido answers whether the operator may use an entry.
    static void MontarMenu(TForm *pForm, TMainMenu *pMainMenu, const std::vector<TSysRelatorio> &pEntradas,
                           const std::function<bool(const TSysRelatorio &)> &pPermitido);
    // A click on an entry: its filter screen, once the permission allows it.
    static void MenuRelatorioClick(QObject *Sender);
    // The main window's open filter screen of the entry, or a new one.
    static TForm *AbrirFormRelatorio(const TSysRelatorio &pSysRelatorio);
    static TForm *CriarFormRelatorio(const TSysRelatorio &pSysRelatorio, const QString &pNome);
    static void ExibirFormRelatorio(TForm *pForm);
};
