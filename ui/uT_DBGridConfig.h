#pragma once
#include <QList>
#include <QString>

#include "enums/TConfiguraGrid.h"
#include "enums/TStringFiltro.h"

class QObject;
class TDBGrid;
class TDataSet;

// Per-user column configuration of data grids (which columns, in which order,
// titles, widths, title alignment), the grid popup's copy to the clipboard, and
// the grid search's remembered column and mode. The files live in the user's
// configuration folder.

// One line of the configuration dialog.
struct TLinhaConfigGrid {
    int Ordem = 0;
    QString Campo;
    QString Titulo;
    int Largura = 75;
    int Alinhamento = 2;  // 0 left, 1 right, 2 centre
    QString Visivel = QStringLiteral("S");
};


class T_DBGridConfig {
public:
    T_DBGridConfig() = delete;

    // "GraphicsSchemas/GraphicsSchemas.ini" in the user's configuration folder
    // (a folder per user ID when the configuration is per user); folders created.
    static QString GraphicsSchemaspath();
    static QString GraphicsSchemaspath(TConfiguraGrid pModo, qint32 pUsuarioId);
    // The search settings file ("GraphicsSchemas.ini" in the configuration folder).
    static QString ArquivoPesquisa();
    // The grid's section: its owner's class name followed by its name.
    static QString Secao(TDBGrid *pGrid);

    // Applies the stored configuration; true when one was applied.
    static bool CarregaConfigGrid(TDBGrid *pGrid);
    // The dialog's lines: the grid's columns, then the data set's other fields,
    // overlaid with what is stored, renumbered visible first.
    static QList<TLinhaConfigGrid> LinhasConfiguracao(TDBGrid *pGrid);
    // "Ok": refuses a configuration without a visible column; stores the visible lines by ORDEM.
    static void SalvarConfigGrid(TDBGrid *pGrid, QList<TLinhaConfigGrid> pLinhas);
    // "Restaurar Configurações": the designed columns come back at the next set-up.
    static void RestaurarConfigGrid(TDBGrid *pGrid);
    // The configuration dialog (from the link or the popup item "Configurar").
    static void MenuItemConfiguraDBGridClick(QObject *Sender);

    // The editable-grid variant: only read-only columns are configured, none is
    // added, removed or moved; every line is stored, shown or not.
    static QString SecaoEditavel(TDBGrid *pGrid);
    static QList<TLinhaConfigGrid> LinhasConfiguracaoEditavel(TDBGrid *pGrid);
    static void SalvarConfigGridEditavel(TDBGrid *pGrid, const QList<TLinhaConfigGrid> &pLinhas);
    static void RestaurarConfigGridEditavel(TDBGrid *pGrid);
    // Titles, widths, alignments and visibility of the read-only columns; "Erro ao
    // Carregar Configurações da Grid" on failure.
    static bool CarregaConfigGridEditavel(TDBGrid *pGrid);
    // Sender: a popup menu item owned by the grid.
    static void MenuItemConfiguraDBGridEditavelClick(QObject *Sender);

    // Titles joined by tabs, CR LF, the current record's texts joined by tabs.
    static QString TextoGridCopy(TDBGrid *pGrid);
    static void GridCopy(QObject *Sender);

    // The search of a grid (its link and the popup's "Localizar"): the find dialog
    // opens on the remembered column and mode; the first search and find-next follow it.
    static void LocalizarDBGridClick(QObject *Sender);

    // The grid search: first match from the first record, or the next one after the current.
    // A miss says "Resultado não encontrado" unless told not to; pDecimalSemPontos also
    // matches a decimal whose text equals the value without its dots.
    static bool Localizar(TDataSet *pDados, const QString &pCampo, TStringFiltro pModo, const QString &pValor,
                          bool pDesdeOInicio, bool pAvisarFalha = true, bool pDecimalSemPontos = false);
};
