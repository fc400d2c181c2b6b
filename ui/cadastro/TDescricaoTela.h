#pragma once
#include <QString>
#include <span>

#include "StdCtrls.h"

class QBoxLayout;
class QFormLayout;
class TDataSource;
class TDBGrid;

// A screen described as data: its controls and its grid columns are rows,
// built into named controls in Qt layouts. The names stay the screen's own, so
// theming, permissions and tests find them; sizes are minimums, never fixed
// geometry, so no font or DPI clips a caption.

enum TTipoControleTela {
    tctEdit,        // data-aware edit
    tctRotulo,      // data-aware read-only caption
    tctCombo,       // data-aware combo box: typed or picked
    tctCheck,       // data-aware check box storing 'S'/'N'
    tctGradeTexto,  // one-column string grid, not bound (the screen fills it)
};

enum TPaginaTela { pgConsulta, pgPrincipal };

struct TControleTela {
    const char *Nome;     // the control's name
    const char *Caption;  // beside it; a check box's own text
    const char *Campo;    // the bound field ("" for none)
    TTipoControleTela Tipo;
    int Tamanho;          // characters typed at most (0: no limit); the control is as wide as that
    TEditCharCase Caixa;
    int Tag;
    TPaginaTela Pagina;
};

struct TColunaTela {
    const char *Campo;
    const char *Titulo;
    int Largura;  // pixels, at least
};

struct TDescricaoTela {
    QString Caption;
    QString NomeForm;
    QString NomeGrade;  // the read-only search grid
    bool ComExcluir = true;
    QString PerguntaCancelar;  // whole question text
    QString PerguntaExcluir;
    std::span<const TControleTela> Controles;
    std::span<const TColunaTela> Colunas;
};

class TConstrutorTela {
public:
    TConstrutorTela() = delete;
    // The controls of one page, in row order, into pLayout (a label beside each);
    // bound to pFonte when they name a field.
    static void Controles(TComponent *pDono, QFormLayout *pLayout, std::span<const TControleTela> pLinhas,
                          TPaginaTela pPagina, TDataSource *pFonte);
    // The grid's columns, then the grid bound to pFonte.
    static void Colunas(TDBGrid *pGrade, std::span<const TColunaTela> pColunas, TDataSource *pFonte);
    // The edits of pLinhas on pPagina (check boxes and combos too) enabled or not.
    static void Habilitar(TComponent *pDono, std::span<const TControleTela> pLinhas, TPaginaTela pPagina, bool pHabilitar);
    // The first of them that can take the focus, or null.
    static QWidget *PrimeiroEditavel(TComponent *pDono, std::span<const TControleTela> pLinhas, TPaginaTela pPagina);
};
