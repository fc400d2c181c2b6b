/*
 * Shows the rows of a data source in a table view and, while none is bound, only the column titles
 * held in FModelo. The column list FColumns is the master copy of names, titles and widths; the
 * data link gets just the field names of the visible columns and calls back for titles and for
 * painting cells. A section of the view and an index into FColumns are therefore different numbers
 * once a column is hidden, and ColunaDaSecao converts between them. Option setters act at once,
 * while changes of look set FAparenciaPendente, which leaves the work to AplicarAparenciaExtra.
 */
#include "DBGrids.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "TDataSource.h"
#include "TField.h"
#include "TGridDataLink.h"
#include "TPZ_Fontes.h"

namespace {

Qt::Alignment AlinhamentoTitulo(TAlignment AValue)
{
    return (AValue == taCenter         ? Qt::AlignHCenter
            : AValue == taRightJustify ? Qt::AlignRight
                                       : Qt::AlignLeft)
           | Qt::AlignVCenter;
}

// Sizes below one point are raised to 1, since Qt refuses a point size of zero or less.
QFont FonteTitulo(const TFont &AFonte)
{
    QFont f(TPZ_Fontes::Familia(AFonte.Name()));
    f.setPointSize(qMax(1, AFonte.Size()));
    f.setBold(AFonte.Bold());
    return f;
}

// Packs the colour with red in the lowest byte, the reverse of Qt's own order: red 255, green 128,
// blue 0 gives 0x0080FF.
TColor CorDe(const QColor &c)
{
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace

TDBGrid::TDBGrid(TComponent *AOwner, QWidget *AParent) : TControlBase<QTableView>(AOwner, AParent)
{
    // A model with no rows, so that the header has sections to title before a data source exists.
    // Its column count has to follow FColumns.
    FModelo = new QStandardItemModel(0, 0, this);
    setModel(FModelo);
    SetColor(clWindow);
    // Rows as high as the data grid's: a line of text and a little air.
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumSectionSize(16);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    resize(320, 120);
    AplicarOpcoes();
    QObject::connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int pSecao) {
        // Handlers get the index into FColumns, not the section clicked; a section that belongs to
        // no grid column raises no event.
        const int lColuna = ColunaDaSecao(pSecao);
        if (lColuna >= 0 && OnTitleClick)
            DispararEvento([this, lColuna](QObject *) { OnTitleClick(this, lColuna); }, this);
    });
}

void TDBGrid::SetOptions(TDBGridOptions AValue)
{
    FOptions = AValue;
    AplicarOpcoes();
}

void TDBGrid::SetReadOnly(bool AValue)
{
    FReadOnly = AValue;
    AplicarOpcoes();
}

void TDBGrid::SetBorderStyle(TBorderStyle AValue)
{
    FBorderStyle = AValue;
    setFrameShape(AValue == bsNoneBorder ? QFrame::NoFrame : QFrame::StyledPanel);
}

// The reference returned points into FColumns, so it is good only until the list next grows or
// shrinks. Setting FieldName or Visible through it does not reach the data link, which got its
// names here: call ColunasAlteradas afterwards.
TColumn &TDBGrid::AddColumn(const QString &AFieldName, const QString &ATitle, int AWidth)
{
    TColumn lColuna;
    lColuna.FieldName = AFieldName;
    lColuna.Title.Caption = ATitle;
    lColuna.Width = AWidth;
    FColumns.append(lColuna);
    FModelo->setColumnCount(FColumns.size());
    if (FDataLink)
        FDataLink->SetFieldNames(CamposDasColunas());
    FAparenciaPendente = true;
    return FColumns.last();
}

// AIndex must be an existing column; it is not checked here. References to columns taken earlier
// are invalid after this.
void TDBGrid::DeleteColumn(int AIndex)
{
    FColumns.removeAt(AIndex);
    ColunasAlteradas();
}

// Sends the visible field names to the link again. A grid on screen is refreshed at once; a hidden
// one just keeps the pending mark.
void TDBGrid::ColunasAlteradas()
{
    FModelo->setColumnCount(FColumns.size());
    if (FDataLink)
        FDataLink->SetFieldNames(CamposDasColunas());
    FAparenciaPendente = true;
    if (isVisible())
        Atualizar();
}

// An index outside the list counts as read-only. A column whose field is not found is judged by
// the two flags alone.
bool TDBGrid::ColunaSomenteLeitura(int AIndex) const
{
    if (AIndex < 0 || AIndex >= FColumns.size())
        return true;
    if (FReadOnly || FColumns.at(AIndex).ReadOnly)
        return true;
    TField *f = CampoDaColuna(AIndex);
    return f && f->ReadOnly();
}

// Only the column's own flag is tested here, as the grid's ReadOnly already removes the edit
// triggers in AplicarOpcoes. NoEditTriggers is let through: Qt passes it when edit() is called
// from code.
bool TDBGrid::edit(const QModelIndex &AIndex, EditTrigger ATrigger, QEvent *AEvent)
{
    // A read-only column of an editable grid opens no editor.
    if (AIndex.isValid() && ATrigger != QAbstractItemView::NoEditTriggers && !FColumns.isEmpty()) {
        const int c = ColunaDaSecao(AIndex.column());
        if (c >= 0 && FColumns.at(c).ReadOnly)
            return false;
    }
    return TControlBase<QTableView>::edit(AIndex, ATrigger, AEvent);
}

// Unbound, section and column are the same number. Bound, the way goes from section to field to
// name to column, because hidden columns have no section: with A, B hidden and C, section 1 shows
// C and the result is 2. A bound grid without columns of its own gives -1 for every section.
int TDBGrid::ColunaDaSecao(int ASecao) const
{
    if (!FDataLink || !FDataLink->DataSource())
        return ASecao >= 0 && ASecao < FColumns.size() ? ASecao : -1;
    TField *f = FDataLink->Modelo()->FieldOfColumn(ASecao);
    if (!f)
        return -1;
    if (FColumns.isEmpty())
        return -1;
    return ColunaDoCampo(f->FieldName());
}

// Looks the field up by name on each call and keeps no pointer, so the answer follows a change of
// data set.
TField *TDBGrid::CampoDaColuna(int AIndex) const
{
    TDataSource *lFonte = DataSource();
    TDataSet *lDados = lFonte ? lFonte->DataSet() : nullptr;
    if (!lDados || AIndex < 0 || AIndex >= FColumns.size() || FColumns.at(AIndex).FieldName.isEmpty())
        return nullptr;
    return lDados->FindField(FColumns.at(AIndex).FieldName);
}

TDataSource *TDBGrid::DataSource() const
{
    return FDataLink ? FDataLink->DataSource() : nullptr;
}

// The link is made on the first call and kept from then on, even when a later call passes nullptr.
// That is why other methods test both the link and its DataSource(). The callbacks and field names
// are set before Vincular, so they are in place when the binding happens.
void TDBGrid::SetDataSource(TDataSource *AValue)
{
    if (!FDataLink) {
        FDataLink = new TGridDataLink(this);
        FDataLink->TituloColuna = [this](const QString &c, int r) { return TituloColuna(c, r); };
        FDataLink->PintarCelula = [this](QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) {
            return PintarCelula(p, o, i);
        };
        FDataLink->SetFieldNames(CamposDasColunas());
        // A reset forgets the section sizes: the columns' widths go back on.
        QObject::connect(FDataLink->Modelo(), &QAbstractItemModel::modelReset, this, [this] { AplicarLarguras(); });
    }
    FDataLink->Vincular(AValue);
    FAparenciaPendente = true;
    AplicarOpcoes();
    if (isVisible())
        Atualizar();
}

// The order of this list is the order of FColumns. Hidden columns are left out, which is what
// makes sections and column indexes differ.
QStringList TDBGrid::CamposDasColunas() const
{
    QStringList r;
    for (const TColumn &c : FColumns)
        if (c.Visible)
            r << c.FieldName;
    return r;
}

// Names match without regard to case and the first match wins, so two columns on the same field
// both resolve to the earlier one, with its title and width.
int TDBGrid::ColunaDoCampo(const QString &AFieldName) const
{
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns.at(i).FieldName.compare(AFieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Answers the link's question about a title, one role at a time; an invalid QVariant means this
// grid has nothing to say for it. An empty name is refused first, or it would match a column that
// has no field.
QVariant TDBGrid::TituloColuna(const QString &AFieldName, int ARole) const
{
    const int i = AFieldName.isEmpty() ? -1 : ColunaDoCampo(AFieldName);
    if (i < 0)
        return QVariant();
    const TColumn &c = FColumns.at(i);
    switch (ARole) {
    case Qt::DisplayRole: return c.Title.Caption.isEmpty() ? QVariant() : QVariant(c.Title.Caption);
    case Qt::TextAlignmentRole: return int(AlinhamentoTitulo(c.Title.Alignment));
    case Qt::ForegroundRole: return ColorToQColor(c.Title.Font.Color());
    // Only a bold title gets a font of its own. The others use the header font set in
    // AplicarAparenciaExtra.
    case Qt::FontRole: {
        QFont f = FonteTitulo(FTitleFont);
        f.setBold(true);
        return c.Title.Font.Bold() ? QVariant(f) : QVariant();
    }
    default: return QVariant();
    }
}

// Translates the option bits into view settings; it can run again at any time because each setting
// is written whole. In the final selection call NoUpdate is zero, so without dgRowSelect just the
// current cell is selected.
void TDBGrid::AplicarOpcoes()
{
    horizontalHeader()->setVisible(FOptions & dgTitles);
    verticalHeader()->setVisible(FOptions & dgIndicator);
    horizontalHeader()->setSectionResizeMode((FOptions & dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(FOptions & dgTitleClick);
    // Qt has one switch for both directions, so either option brings all the lines.
    setShowGrid((FOptions & dgColLines) || (FOptions & dgRowLines));
    setSelectionBehavior((FOptions & dgRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode((FOptions & dgMultiSelect) ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // Both conditions are needed: ReadOnly wins over dgEditing without clearing it, so editing
    // comes back when ReadOnly is turned off.
    setEditTriggers((FOptions & dgEditing) && !FReadOnly
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(FOptions & dgTabs);
    // The current row shows the selection the options now ask for.
    if (selectionModel() && currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect
                                                     | ((FOptions & dgRowSelect) ? QItemSelectionModel::Rows
                                                                                 : QItemSelectionModel::NoUpdate));
}

// Writes fonts, colours, titles and widths to the header. The unbound grid stores titles in
// FModelo; the bound one serves them from FColumns through TituloColuna, so it only has to tell
// the header to ask again.
void TDBGrid::AplicarAparenciaExtra()
{
    horizontalHeader()->setFont(FonteTitulo(FTitleFont));
    QString lCss = QStringLiteral("QHeaderView::section{color:%1;").arg(ColorToQColor(FTitleFont.Color()).name());
    // darker(108) divides the brightness by 1.08, so a grey of 240 ends near 222; the same shade
    // draws the line between titles.
    if (FDrawingStyle == gdsGradient)
        lCss += QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 %1,stop:1 %2);"
                               "border:none;border-right:1px solid %2;padding:2px;")
                    .arg(ColorToQColor(FGradientStartColor).name(), ColorToQColor(FGradientEndColor).darker(108).name());
    lCss += QLatin1Char('}');
    // A style sheet set again repolishes the header as if new: only a changed one is set.
    if (horizontalHeader()->styleSheet() != lCss)
        horizontalHeader()->setStyleSheet(lCss);
    if (FDataLink && FDataLink->DataSource()) {
        // Bound: titles come through the model.
        AplicarLarguras();
        // The titles changed outside the model, so the signal is sent on its behalf. qMax keeps
        // the last section at 0 when there are no columns.
        if (model())
            emit model()->headerDataChanged(Qt::Horizontal, 0, qMax(0, model()->columnCount() - 1));
        return;
    }
    for (int i = 0; i < FColumns.size(); ++i) {
        const TColumn &c = FColumns.at(i);
        FModelo->setHeaderData(i, Qt::Horizontal, c.Title.Caption);
        FModelo->setHeaderData(i, Qt::Horizontal, int(AlinhamentoTitulo(c.Title.Alignment)), Qt::TextAlignmentRole);
        FModelo->setHeaderData(i, Qt::Horizontal, ColorToQColor(c.Title.Font.Color()), Qt::ForegroundRole);
        QFont lNegrito = FonteTitulo(FTitleFont);
        lNegrito.setBold(true);
        // The empty QVariant matters: it removes the bold font stored earlier when a title stops
        // being bold.
        FModelo->setHeaderData(i, Qt::Horizontal, c.Title.Font.Bold() ? QVariant(lNegrito) : QVariant(), Qt::FontRole);
        setColumnWidth(i, c.Width);
    }
}

// Walks the model's columns, not FColumns, since widths go on sections and hidden columns have
// none. A section without a grid column keeps the width it has.
void TDBGrid::AplicarLarguras()
{
    if (!FDataLink || !FDataLink->DataSource())
        return;
    for (int i = 0; i < FDataLink->Modelo()->columnCount(); ++i)
        if (const int c = ColunaDoCampo(FDataLink->Modelo()->CampoDaColuna(i)); c >= 0)
            setColumnWidth(i, FColumns.at(c).Width);
}

void TDBGrid::contextMenuEvent(QContextMenuEvent *AEvent)
{
    if (FPopupMenu && FPopupMenu->Count() > 0)
        FPopupMenu->Menu()->popup(AEvent->globalPos());
    else
        TControlBase<QTableView>::contextMenuEvent(AEvent);
}

// The key passes three stages: the OnKeyDown handler, the link's row editing keys, then the view's
// navigation. Each stage can end the journey.
void TDBGrid::keyPressEvent(QKeyEvent *AEvent)
{
    if (OnKeyDown) {
        int lKey = AEvent->key();
        // A handler that fails has handled the key: the grid does nothing more with it.
        if (!DispararEvento(OnKeyDown, this, lKey, AEvent->modifiers()))
            return;
        // A key of zero means the handler used it up. Any other value it leaves in lKey has no
        // effect, as the later stages read AEvent.
        if (lKey == 0)
            return;
    }
    if (FDataLink && (FOptions & dgEditing) && !FReadOnly) {
        // A key the cell editor passed on: what it holds reaches the field first.
        if (state() == QAbstractItemView::EditingState && TGridDataLink::TeclaFechaEditor(AEvent))
            if (QWidget *lEditor = QApplication::focusWidget(); lEditor && isAncestorOf(lEditor)) {
                // The commit has to come before the close, which would otherwise discard the typed
                // text. NoHint keeps the view from opening an editor in a neighbouring cell.
                commitData(lEditor);
                closeEditor(lEditor, QAbstractItemDelegate::NoHint);
            }
        // Deletion is permitted either way; dgConfirmDelete only adds the request for
        // confirmation.
        TEdicoesGrade lPermitidas = egInserir | egExcluir | egAcrescentar | egCancelar;
        if (FOptions & dgConfirmDelete)
            lPermitidas |= egConfirmarExclusao;
        if (FDataLink->TeclaDeEdicao(AEvent, lPermitidas))
            return;
    }
    TControlBase<QTableView>::keyPressEvent(AEvent);
}

// dgCancelOnExit: an inserted row nobody typed in goes when the grid loses the
// focus (its own cell editor taking it does not count).
void TDBGrid::focusOutEvent(QFocusEvent *AEvent)
{
    TControlBase<QTableView>::focusOutEvent(AEvent);
    TDataSource *lFonte = DataSource();
    TDataSet *ds = lFonte ? lFonte->DataSet() : nullptr;
    QWidget *lFoco = QApplication::focusWidget();
    // Each test keeps the row: option off, no data set, not inserting, something typed, or focus
    // still inside the grid. With no focused widget in the application at all, an untouched row is
    // cancelled too.
    if (!(FOptions & dgCancelOnExit) || !ds || ds->State() != dsInsert || ds->Modified() || (lFoco && isAncestorOf(lFoco)))
        return;
    DispararEvento([ds] { ds->Cancel(); });
}

// Prepares the canvas, runs the default drawing and the handler, then drops the painter. It
// returns false without a handler, for a section with no column, or when called again while a cell
// is being drawn.
bool TDBGrid::PintarCelula(QPainter *pPainter, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice)
{
    if (!OnDrawColumnCell || FPainter)
        return false;
    const int lColuna = ColunaDaSecao(pIndice.column());
    if (lColuna < 0)
        return false;
    TGridDrawState lEstado = 0;
    if (pOpcao.state & QStyle::State_Selected)
        lEstado |= gdSelected;
    if (pOpcao.state & QStyle::State_HasFocus)
        lEstado |= gdFocused;
    // The const reference picks the const Font(); a non-const accessor such as TitleFont() marks
    // the look as changed, which painting must not do.
    const TControl &lControle = *this;
    FCanvas.Font = lControle.Font();
    if (lEstado & gdSelected) {
        FCanvas.Brush.Color = CorDe(pOpcao.palette.color(QPalette::Highlight));
        FCanvas.Font.SetColor(CorDe(pOpcao.palette.color(QPalette::HighlightedText)));
    } else {
        FCanvas.Brush.Color = Color();
    }
    // Data set rows count from 0 and record numbers from 1, so row 4 becomes record 5. Any
    // negative row, including the -2 used without a link, becomes 0.
    const int lLinha = FDataLink ? FDataLink->Modelo()->LinhaDoDataSet(pIndice.row()) : -2;
    FRecNoDesenho = lLinha >= 0 ? lLinha + 1 : 0;
    FPainter = pPainter;
    FOpcao = &pOpcao;
    // A reference into the list, not Columns(): drawing must not mark the look as changed.
    TColumn &lColumn = FColumns[lColuna];
    try {
        if (FDefaultDrawing)
            DefaultDrawColumnCell(pOpcao.rect, lColuna, lColumn, lEstado);
        OnDrawColumnCell(this, pOpcao.rect, lColuna, lColumn, lEstado);
    } catch (const std::exception &E) {
        // Painting cannot show a message (it would paint again): the cell keeps what was drawn.
        qWarning("%s: %s", qPrintable(Name()), E.what());
    } catch (...) {
        qWarning("%s", qPrintable(Name()));
    }
    // Reached after an exception as well. Both pointers are valid only during this paint, and an
    // FPainter left set would make every later call return false at the top.
    FPainter = nullptr;
    FOpcao = nullptr;
    return true;
}

// Does nothing outside a paint. A handler may call it again after changing the canvas colours; the
// text and remaining style come from FOpcao, so the column and state arguments are ignored.
void TDBGrid::DefaultDrawColumnCell(const QRect &Rect, int, TColumn &, TGridDrawState)
{
    if (!FPainter || !FOpcao)
        return;
    // Works on a copy, because the option belongs to the caller and a second call must start from
    // its original values.
    QStyleOptionViewItem lOpcao = *FOpcao;
    lOpcao.rect = Rect;
    // The canvas's colours replace the style's highlight.
    lOpcao.state &= ~QStyle::State_Selected;
    lOpcao.backgroundBrush = QBrush(ColorToQColor(FCanvas.Brush.Color));
    // The text colour goes into both palette roles, so it holds whichever one the style reads. Of
    // the canvas font, only the colour and bold are used.
    const QColor lTexto = ColorToQColor(FCanvas.Font.Color());
    lOpcao.palette.setColor(QPalette::Text, lTexto);
    lOpcao.palette.setColor(QPalette::HighlightedText, lTexto);
    lOpcao.font.setBold(FCanvas.Font.Bold());
    style()->drawControl(QStyle::CE_ItemViewItem, &lOpcao, FPainter, this);
}
