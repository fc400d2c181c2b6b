/*
 * Edits a list of texts in a one-column grid, loaded by SetLinhas and read back by Linhas. While
 * editable, the grid filters its own key presses to refuse characters and to add or delete rows.
 * An open cell has its own editor, so the delegate repeats the refusal there with a validator.
 */
#include "ui/cadastro/TGradeLista.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

// The cell editor of the list: the refused characters never get typed.
class TEditorLista : public QStyledItemDelegate {
public:
    TEditorLista(TGradeLista *pGrade) : QStyledItemDelegate(pGrade), FGrade(pGrade) {}
    QWidget *createEditor(QWidget *pPai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(pPai);
        // Refusing ";]" gives the pattern [^\;\]]*; without the escaping, the "]" would close the
        // class early.
        if (!FGrade->Recusar().isEmpty())
            e->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[^%1]*").arg(QRegularExpression::escape(FGrade->Recusar()))), e));
        return e;
    }

private:
    TGradeLista *FGrade;
};

}  // namespace

TGradeLista::TGradeLista(TComponent *AOwner, QWidget *AParent) : TStringGrid(AOwner, AParent)
{
    SetFixedRows(0);
    SetFixedCols(0);
    SetColCount(1);
    SetRowCount(1);
    horizontalHeader()->setStretchLastSection(true);
    setItemDelegate(new TEditorLista(this));
    installEventFilter(this);
}

void TGradeLista::SetEditavel(bool AValue)
{
    SetOptions(AValue ? Options() | goEditing : Options() & ~goEditing);
}

QStringList TGradeLista::Linhas()
{
    setCurrentCell(-1, -1);  // an open cell editor commits its text
    QStringList lLinhas;
    // Blank rows are dropped except the first: "a", "", "b" gives "a", "b", while a single blank
    // row gives one empty text.
    for (int i = 0; i < RowCount(); ++i)
        if (i == 0 || !Cells(0, i).trimmed().isEmpty())
            lLinhas << Cells(0, i);
    if (RowCount() > 0)
        setCurrentCell(0, 0);
    return lLinhas;
}

void TGradeLista::SetLinhas(const QStringList &ALinhas)
{
    SetRowCount(int(ALinhas.size()));
    for (int i = 0; i < ALinhas.size(); ++i)
        SetCells(0, i, ALinhas.at(i));
    // As in any string grid, a cell is always current: typing starts editing it.
    setCurrentCell(0, 0);
}

bool TGradeLista::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    if (AObjeto == this && AEvento->type() == QEvent::KeyPress && Editavel())
        return Tecla(static_cast<QKeyEvent *>(AEvento));
    return TStringGrid::eventFilter(AObjeto, AEvento);
}

bool TGradeLista::Tecla(QKeyEvent *AEvento)
{
    // Keys without text must be let through first, because every string contains the empty one and
    // they would all be refused.
    if (!AEvento->text().isEmpty() && FRecusar.contains(AEvento->text()))
        return true;
    const int lUltima = RowCount() - 1;
    if (AEvento->key() == Qt::Key_Delete && (AEvento->modifiers() & Qt::ControlModifier)) {
        if (Row() >= 0)
            removeRow(Row());
        return true;
    }
    // In an empty grid lUltima is -1.
    if (AEvento->key() == Qt::Key_Insert || (AEvento->key() == Qt::Key_Down && Row() == lUltima)) {
        // No row is added after a blank last one, though the key is still consumed. With 3 rows
        // lUltima is 2, so the count becomes 4 and the new row is 3.
        if (lUltima < 0 || !Cells(0, lUltima).trimmed().isEmpty()) {
            SetRowCount(lUltima + 2);
            SetCells(0, lUltima + 1, QString());
            setCurrentCell(lUltima + 1, 0);
        }
        return true;
    }
    return false;
}
