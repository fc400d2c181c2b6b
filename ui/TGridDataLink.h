#pragma once
#include <QIdentityProxyModel>
#include <QObject>
#include <QPointer>
#include <functional>

#include "TDataSetTableModel.h"

class QAbstractItemView;
class QKeyEvent;
class QPainter;
class QStyleOptionViewItem;

// What a grid lets the operator do to the rows with the keyboard.
enum TEdicaoGrade { egInserir = 1, egExcluir = 2, egAcrescentar = 4, egCancelar = 8, egConfirmarExclusao = 16 };
using TEdicoesGrade = int;

// A grid's binding to its data source: the rows follow the data set, the
// current row follows the cursor both ways, and a burst of changes made under
// DisableControls reaches the view as one reset when the controls come back.
// Column titles come from the grid (TituloColuna) when it has its own.
class TGridDataLink : public QObject, public TDataLink {
    Q_OBJECT
public:
    explicit TGridDataLink(QAbstractItemView *pView);
    ~TGridDataLink() override;

    // Binds (or unbinds, with nullptr) and puts the model under the view.
    void Vincular(TDataSource *pDataSource);
    TDataSetTableModel *Modelo() const { return FModelo; }
    QAbstractItemModel *ModeloVisivel() const;
    void SetFieldNames(const QStringList &pNames) { FModelo->SetFieldNames(pNames); }
    // Header data of a column of the grid's own, or an invalid QVariant for the field's.
    std::function<QVariant(const QString &pCampo, int pRole)> TituloColuna;
    // Resets of the rows seen by the view since the binding (one per batch).
    int Recargas() const { return FRecargas; }
    // The editing keys of the data grids: Insert inserts a row, Ctrl+Del deletes
    // the current one (asking first with egConfirmarExclusao), Esc cancels the
    // row's changes, Down on the last row appends one. True when the key was used.
    // The grid closes its cell editor (keeping what was typed) before asking.
    bool TeclaDeEdicao(QKeyEvent *pEvento, TEdicoesGrade pPermitidas);
    // Whether a key a cell editor passed on to its grid ends the editing (what the editor
    // holds then reaches the field): not Esc, which the grid's own handling cancels, and not
    // a modifier alone, held for Ctrl+V or Ctrl+A inside the editor.
    static bool TeclaFechaEditor(const QKeyEvent *pEvento);
    // How a grid asks before deleting a row; without it, the system's question.
    std::function<bool()> ConfirmarExclusao;
    // A view's own painting of a cell (the option already filled from the index);
    // false leaves the cell to the standard painting.
    std::function<bool(QPainter *, const QStyleOptionViewItem &, const QModelIndex &)> PintarCelula;

protected:
    void DataEvent(TDataEvent pEvent, TField *pField) override;

private:
    class TProxy;
    class TDelegado;
    void EditarPelaGrade();
    void CancelarPelaGrade();
    void SeguirDataSet();
    void SincronizarLinha();
    void DepoisDeMudarLinhas();
    void LinhaDaGradeMudou(const QModelIndex &pAtual);
    void FocarCampo(TField *pField);
    void GravarEditor();

    QPointer<QAbstractItemView> FView;
    TDataSetTableModel *FModelo = nullptr;
    TProxy *FProxy = nullptr;
    bool FSincronizando = false;
    int FMudandoLinhas = 0;
    int FRecargas = 0;
};
