/*
 * Fills the grid views and the tree list from data sources by two separate routes. A view, set
 * through its data controller, binds in Vincular: the link is created once, gets the names of the
 * shown fields, then the source, and last the column widths are laid over the model's columns.
 * Titles travel the other way, asked of the view by field name. The tree list instead copies the
 * rows into items of its own in Recarregar. Creating a column or card row only changes the stored
 * list, so a bound view shows it after ColunasAlteradas or LinhasAlteradas, and the tree after
 * Recarregar.
 */
#include "cxGrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QStandardItemModel>
#include <algorithm>

#include "TField.h"
#include "TGridDataLink.h"

// ---- views ----

TDataSource *TcxGridDataController::DataSource() const
{
    return FView->DataLink() ? FView->DataLink()->DataSource() : nullptr;
}

void TcxGridDataController::SetDataSource(TDataSource *AValue)
{
    FView->Vincular(AValue);
}

void TcxCustomGridView::Vincular(TDataSource *AValue)
{
    // The link is made on the first call because it needs WidgetDaView, which is pure virtual and
    // cannot be called from the base constructor. Later calls reuse it, so the title callback and
    // the reset connection are set up once.
    if (!FDataLink) {
        auto *lView = qobject_cast<QAbstractItemView *>(WidgetDaView());
        FDataLink = new TGridDataLink(lView);
        FDataLink->TituloColuna = [this](const QString &pCampo, int pRole) -> QVariant {
            const QString lTitulo = !pCampo.isEmpty() && pRole == Qt::DisplayRole ? TituloDoCampo(pCampo) : QString();
            return lTitulo.isEmpty() ? QVariant() : QVariant(lTitulo);
        };
        // A reset can bring other columns, so the widths are matched to the fields again. With
        // lView as context the connection ends with the widget.
        QObject::connect(FDataLink->Modelo(), &QAbstractItemModel::modelReset, lView, [this] { LarguraAlterada(); });
    }
    FDataLink->SetFieldNames(CamposVisiveis());
    FDataLink->Vincular(AValue);
    LarguraAlterada();
}

void TcxCustomGridView::CamposAlterados()
{
    if (!FDataLink)
        return;
    FDataLink->SetFieldNames(CamposVisiveis());
    LarguraAlterada();
}

// ---- table views ----

TcxGridDBTableView::TcxGridDBTableView(TComponent *AOwner, QWidget *AParent) : TControlBase<QTableView>(AOwner, AParent)
{
    SetColor(clWindow);
    verticalHeader()->setVisible(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setHighlightSections(false);
}

TcxGridDBTableView::~TcxGridDBTableView() = default;

void TcxGridDBTableView::SetOptionsData(const TcxGridOptionsData &AValue)
{
    FOptionsData = AValue;
    // Editing is the master switch: it sets the edit triggers here, and keyPressEvent looks at the
    // other options only while it is on. Inserting = true with Editing = false therefore changes
    // nothing.
    setEditTriggers(AValue.Editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                         | QAbstractItemView::AnyKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
}

void TcxGridDBTableView::keyPressEvent(QKeyEvent *AEvent)
{
    if (DataLink() && FOptionsData.Editing) {
        // An open editor may hold text the model has not got yet, so it is committed before it is
        // closed and before TeclaDeEdicao acts on the row. The focus check makes sure the widget
        // handed over is one inside this view.
        if (state() == QAbstractItemView::EditingState && TGridDataLink::TeclaFechaEditor(AEvent))
            if (QWidget *lEditor = QApplication::focusWidget(); lEditor && isAncestorOf(lEditor)) {
                commitData(lEditor);
                closeEditor(lEditor, QAbstractItemDelegate::NoHint);
            }
        // Cancelling is allowed in any case, the rest by option. Deleting with the default
        // DeletingConfirmation gives egCancelar, egExcluir and egConfirmarExclusao;
        // DeletingConfirmation without Deleting adds nothing.
        TEdicoesGrade lPermitidas = egCancelar;
        if (FOptionsData.Inserting)
            lPermitidas |= egInserir;
        if (FOptionsData.Deleting)
            lPermitidas |= egExcluir;
        if (FOptionsData.Deleting && FOptionsData.DeletingConfirmation)
            lPermitidas |= egConfirmarExclusao;
        if (FOptionsData.Appending)
            lPermitidas |= egAcrescentar;
        if (DataLink()->TeclaDeEdicao(AEvent, lPermitidas))
            return;
    }
    TControlBase<QTableView>::keyPressEvent(AEvent);
}

TcxGridDBColumn &TcxGridDBTableView::Columns(int AIndex)
{
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and is
    // caught too.
    return FColumns.at(size_t(AIndex));
}

TcxGridDBColumn &TcxGridDBTableView::CreateColumn()
{
    FColumns.emplace_back();
    FColumns.back().Position.ColIndex = int(FColumns.size()) - 1;
    return FColumns.back();
}

QList<const TcxGridDBColumn *> TcxGridDBTableView::ColunasVisiveis() const
{
    QList<const TcxGridDBColumn *> r;
    for (const TcxGridDBColumn &c : FColumns)
        if (c.Visible)
            r << &c;
    return r;
}

QStringList TcxGridDBTableView::CamposVisiveis() const
{
    QStringList r;
    for (const TcxGridDBColumn *c : ColunasVisiveis())
        r << c->DataBinding.FieldName;
    return r;
}

QString TcxGridDBTableView::TituloDoCampo(const QString &AFieldName) const
{
    const TcxGridDBColumn *c = ColunaDoCampo(AFieldName);
    return c ? c->Caption : QString();
}

const TcxGridDBColumn *TcxGridDBTableView::ColunaDoCampo(const QString &AFieldName) const
{
    // Hidden columns are passed over, and of two visible columns on one field the first in display
    // order gives the caption and the width.
    for (const TcxGridDBColumn *c : ColunasVisiveis())
        if (c->DataBinding.FieldName.compare(AFieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TcxGridDBTableView::LarguraAlterada()
{
    if (!DataLink())
        return;
    // Widths are matched by field name, not by position, because the model's columns need not line
    // up with FColumns once some are hidden or ordered by band. Columns with no match keep their
    // current width.
    for (int i = 0; i < DataLink()->Modelo()->columnCount(); ++i)
        if (TField *f = DataLink()->Modelo()->FieldOfColumn(i))
            if (const TcxGridDBColumn *c = ColunaDoCampo(f->FieldName()))
                setColumnWidth(i, c->Width);
}

void TcxGridDBTableView::AplicarAparenciaExtra()
{
    LarguraAlterada();
}

// ---- banded table views ----

namespace {

// The column titles with a row of band captions above them; a band spans the
// sections of its columns.
class TCabecalhoBandas : public QHeaderView {
public:
    explicit TCabecalhoBandas(TcxGridDBBandedTableView *pView) : QHeaderView(Qt::Horizontal, pView), FView(pView)
    {
        // A resized column moves the band borders on both sides of it.
        connect(this, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
    }
    // Zero without bands, which leaves an ordinary header. With a font 16 pixels high the band row
    // takes 24; sizeHint grows by as much and paintSection moves the titles down by the same 24.
    int AlturaBandas() const { return FView->Bands.isEmpty() ? 0 : fontMetrics().height() + 8; }
    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.rheight() += AlturaBandas();
        return s;
    }

protected:
    void paintSection(QPainter *p, const QRect &r, int pSecao) const override
    {
        QHeaderView::paintSection(p, r.adjusted(0, AlturaBandas(), 0, 0), pSecao);
    }
    void paintEvent(QPaintEvent *e) override
    {
        QHeaderView::paintEvent(e);
        if (FView->Bands.isEmpty())
            return;
        // Edges are gathered per band as the sections go by: sections at 0 to 64 and 64 to 164 in
        // band 0 give {0, 64}, then {0, 164}. Hidden sections and those with no band are left out.
        // Positions count from the viewport, so a scrolled header can give negative ones.
        QMap<int, QPair<int, int>> lFaixas;  // band: left and right edges
        for (int lSecao = 0; lSecao < count(); ++lSecao) {
            const int b = FView->BandaDaSecao(lSecao);
            if (b < 0 || isSectionHidden(lSecao))
                continue;
            const int x = sectionViewportPosition(lSecao);
            const int lFim = x + sectionSize(lSecao);
            auto it = lFaixas.find(b);
            if (it == lFaixas.end())
                lFaixas.insert(b, {x, lFim});
            else
                *it = {qMin(it->first, x), qMax(it->second, lFim)};
        }
        QPainter p(viewport());
        for (auto it = lFaixas.cbegin(); it != lFaixas.cend(); ++it) {
            QStyleOptionHeader o;
            initStyleOption(&o);
            o.rect = QRect(it->first, 0, it->second - it->first, AlturaBandas());
            o.text = FView->Bands.at(it.key()).Caption;
            o.textAlignment = Qt::AlignCenter;
            o.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &o, &p, this);
        }
    }

private:
    TcxGridDBBandedTableView *FView;
};

}  // namespace

TcxGridDBBandedTableView::TcxGridDBBandedTableView(TComponent *AOwner, QWidget *AParent)
    : TcxGridDBTableView(AOwner, AParent)
{
    auto *lCabecalho = new TCabecalhoBandas(this);
    // The base constructor turned highlighting off on the header this one replaces, so it is set
    // again.
    lCabecalho->setHighlightSections(false);
    setHorizontalHeader(lCabecalho);
}

QList<const TcxGridDBColumn *> TcxGridDBBandedTableView::ColunasVisiveis() const
{
    QList<const TcxGridDBColumn *> r = TcxGridDBTableView::ColunasVisiveis();
    // Band first, then ColIndex: the pairs 1/0, 0/2, 0/1 come out as 0/1, 0/2, 1/0. Being stable,
    // the sort leaves columns with the same pair in creation order.
    std::stable_sort(r.begin(), r.end(), [](const TcxGridDBColumn *a, const TcxGridDBColumn *b) {
        return a->Position.BandIndex != b->Position.BandIndex ? a->Position.BandIndex < b->Position.BandIndex
                                                              : a->Position.ColIndex < b->Position.ColIndex;
    });
    return r;
}

int TcxGridDBBandedTableView::BandaDaSecao(int ASecao) const
{
    TField *f = DataLink() ? DataLink()->Modelo()->FieldOfColumn(ASecao) : nullptr;
    const TcxGridDBColumn *c = f ? ColunaDoCampo(f->FieldName()) : nullptr;
    // Callers index Bands with the answer, so it has to be in range: with two bands, a BandIndex
    // of 2 gives -1 and the column shows its title with no band above.
    if (!c || c->Position.BandIndex < 0 || c->Position.BandIndex >= Bands.size())
        return -1;
    return c->Position.BandIndex;
}

// ---- card views ----

namespace {

// Draws a record as a card: one line per row of the view, caption then value.
class TDelegadoCartao : public QStyledItemDelegate {
public:
    explicit TDelegadoCartao(TcxGridDBCardView *pView) : QStyledItemDelegate(pView), FView(pView) {}
    static constexpr int kMargem = 6;

    QSize sizeHint(const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        // Three fields in a font 16 high need 3 * 18 + 12 = 66 pixels. paint uses the same line
        // height and margin, so the two must change together.
        return QSize(FView->CardWidth(), i.model()->columnCount() * (o.fontMetrics.height() + 2) + 2 * kMargem);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        p->save();
        const QRect r = o.rect.adjusted(0, 0, -1, -1);
        // A card stands out a shade lighter than the view behind it.
        p->fillRect(r, o.palette.base().color().lighter(104));
        p->setPen(o.state & QStyle::State_Selected ? o.palette.highlight().color() : o.palette.mid().color());
        p->drawRect(r);
        const QAbstractItemModel *m = i.model();
        const int lAltura = o.fontMetrics.height() + 2;
        // Two fifths of the inner width go to the caption: a card 200 wide has 199 - 12 = 187
        // inside, so 74 for the caption and, after a gap of 4, 109 for the value.
        const int lRotulo = (r.width() - 2 * kMargem) * 2 / 5;
        QFont lNegrito = o.font;
        lNegrito.setBold(true);
        for (int c = 0; c < m->columnCount(); ++c) {
            const QRect lLinha(r.left() + kMargem, r.top() + kMargem + c * lAltura, r.width() - 2 * kMargem, lAltura);
            const QRect lEsquerda(lLinha.left(), lLinha.top(), lRotulo, lAltura);
            const QRect lDireita = lLinha.adjusted(lRotulo + 4, 0, 0, 0);
            p->setPen(o.palette.text().color());
            p->setFont(lNegrito);
            const QString lTitulo = m->headerData(c, Qt::Horizontal).toString() + QLatin1Char(':');
            // Measured with the bold font, since that is the one drawn; the normal metrics could
            // cut too late.
            p->drawText(lEsquerda, Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(lNegrito).elidedText(lTitulo, Qt::ElideRight, lEsquerda.width()));
            p->setFont(o.font);
            p->drawText(lDireita, Qt::AlignLeft | Qt::AlignVCenter,
                        o.fontMetrics.elidedText(m->index(i.row(), c).data().toString(), Qt::ElideRight, lDireita.width()));
        }
        p->restore();
    }

private:
    TcxGridDBCardView *FView;
};

}  // namespace

TcxGridDBCardView::TcxGridDBCardView(TComponent *AOwner, QWidget *AParent) : TControlBase<QListView>(AOwner, AParent)
{
    SetColor(clBtnFace);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Holds because the size hint depends on field count, font and card width, not on the record,
    // so the view can measure one card for all.
    setUniformItemSizes(true);
    setSpacing(4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setItemDelegate takes no ownership; the view, as parent, deletes the delegate.
    setItemDelegate(new TDelegadoCartao(this));
}

TcxGridDBCardView::~TcxGridDBCardView() = default;

TcxGridDBCardViewRow &TcxGridDBCardView::Rows(int AIndex)
{
    return FRows.at(size_t(AIndex));
}

TcxGridDBCardViewRow &TcxGridDBCardView::CreateRow()
{
    FRows.emplace_back();
    return FRows.back();
}

void TcxGridDBCardView::SetCardWidth(int AValue)
{
    FCardWidth = AValue;
    scheduleDelayedItemsLayout();
}

QStringList TcxGridDBCardView::CamposVisiveis() const
{
    QStringList r;
    for (const TcxGridDBCardViewRow &l : FRows)
        if (l.Visible)
            r << l.DataBinding.FieldName;
    return r;
}

QString TcxGridDBCardView::TituloDoCampo(const QString &AFieldName) const
{
    for (const TcxGridDBCardViewRow &l : FRows)
        if (l.Visible && l.DataBinding.FieldName.compare(AFieldName, Qt::CaseInsensitive) == 0)
            return l.Caption;
    return QString();
}

// ---- the grid ----

TcxGrid::TcxGrid(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    resize(250, 200);
}

TcxGridLevel &TcxGrid::AddLevel(TcxCustomGridView *AView)
{
    FLevels.append({QString(), AView});
    if (QWidget *w = AView ? AView->WidgetDaView() : nullptr) {
        // setParent hides the widget, so its visibility is set afterwards. Only the first level
        // shows, the one ActiveView returns; a second one finds the list at size 2 and stays
        // hidden.
        w->setParent(this);
        w->setGeometry(rect());
        w->setVisible(FLevels.size() == 1);
    }
    return FLevels.last();
}

void TcxGrid::resizeEvent(QResizeEvent *AEvent)
{
    TControlBase<QWidget>::resizeEvent(AEvent);
    for (const TcxGridLevel &l : FLevels)
        if (l.GridView)
            l.GridView->WidgetDaView()->setGeometry(rect());
}

void TcxGrid::contextMenuEvent(QContextMenuEvent *AEvent)
{
    if (FPopupMenu && FPopupMenu->Count() > 0)
        FPopupMenu->Menu()->popup(AEvent->globalPos());
    else
        TControlBase<QWidget>::contextMenuEvent(AEvent);
}

// ---- tree list ----

TcxDBTreeList::TcxDBTreeList(TComponent *AOwner, QWidget *AParent)
    : TControlBase<QTreeView>(AOwner, AParent), FModelo(new QStandardItemModel(this))
{
    // DataEvent calls through this pointer, so it is set before a source can be attached.
    FLink.FLista = this;
    setModel(FModelo);
    SetColor(clWindow);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    resize(250, 150);
}

TcxDBTreeList::~TcxDBTreeList()
{
    // Detached while the columns are still there: they are destroyed before FLink, and an event
    // arriving after that would run Recarregar on a list already gone.
    FLink.SetDataSource(nullptr);
}

void TcxDBTreeList::SetDataSource(TDataSource *AValue)
{
    FLink.SetDataSource(AValue);
    Recarregar();
}

TcxDBTreeListColumn &TcxDBTreeList::CreateColumn()
{
    FColumns.emplace_back();
    return FColumns.back();
}

void TcxDBTreeList::Recarregar()
{
    FModelo->clear();
    QStringList lTitulos;
    for (const TcxDBTreeListColumn &c : FColumns)
        lTitulos << c.Caption;
    // clear() has removed the header too, so the titles are set again, and before the early return
    // below: without an open data set or a key field they are all that shows.
    FModelo->setHorizontalHeaderLabels(lTitulos);
    TDataSet *ds = FLink.DataSet();
    TField *lChave = ds && ds->Active() ? ds->FindField(KeyField) : nullptr;
    TField *lPai = ds && ds->Active() ? ds->FindField(ParentField) : nullptr;
    if (!lChave)
        return;
    QList<int> lCampos;
    for (const TcxDBTreeListColumn &c : FColumns) {
        TField *f = ds->FindField(c.DataBinding.FieldName);
        // -1 marks a field the data set lacks. Its cells stay blank instead of being dropped, so
        // the later ones remain under their own titles.
        lCampos << (f ? f->Index() : -1);
    }
    // Nodes first, then each under its parent; a missing parent (or a parent
    // loop) leaves the node at the top, so no row is ever lost. A key that comes
    // twice keeps both rows; children go under its first.
    QList<QList<QStandardItem *>> lLinhas;
    QList<QPair<QString, QString>> lOrdem;
    QHash<QString, int> lPrimeira;
    for (int r = 0; r < ds->RecordCount(); ++r) {
        QList<QStandardItem *> lLinha;
        for (int i : lCampos)
            lLinha << new QStandardItem(i >= 0 ? ds->DisplayTextAt(r, i) : QString());
        if (lLinha.isEmpty())
            lLinha << new QStandardItem();
        // Keys and parents are compared as text, so a numeric key 5 matches a parent stored as the
        // string 5.
        const QString k = VarToStr(ds->ValueAt(r, lChave->Index()));
        const QString p = lPai ? VarToStr(ds->ValueAt(r, lPai->Index())) : QString();
        lLinha.first()->setData(k, Qt::UserRole);
        if (!lPrimeira.contains(k))
            lPrimeira.insert(k, int(lLinhas.size()));
        lLinhas.append(lLinha);
        lOrdem.append({k, p});
    }
    QHash<QString, QString> lPais;
    for (const auto &[k, p] : lOrdem)
        if (!lPais.contains(k))
            lPais.insert(k, p);
    for (int n = 0; n < lOrdem.size(); ++n) {
        const auto &[k, p] = lOrdem.at(n);
        // Up the chain of parents: a chain that comes back (to this node or to
        // any other) is a loop, cut here.
        bool lNoTopo = p == k || !lPrimeira.contains(p);
        QString a = p;
        // Say 3 has parent 2, 2 has parent 1 and 1 has parent 0, with no row 0: from 3 the walk
        // goes 2, 1, 0 and stops, so 3 hangs under 2. If 4 and 5 name each other, each walk
        // returns to its start and both go to the top. A row 6 under 4 never meets itself there,
        // so the step count ends its walk.
        for (int lPassos = 0; !lNoTopo && lPrimeira.contains(a); ++lPassos) {
            a = lPais.value(a);
            lNoTopo = a == k || lPassos > lOrdem.size();
        }
        // The parent may come later in the data and not be in the model yet; an item can take
        // children before it is placed itself. Each row is appended once, which also hands over
        // its items.
        if (lNoTopo)
            FModelo->appendRow(lLinhas.at(n));
        else
            lLinhas.at(lPrimeira.value(p)).first()->appendRow(lLinhas.at(n));
    }
    for (int i = 0; i < int(FColumns.size()); ++i)
        setColumnWidth(i, FColumns.at(size_t(i)).Width);
    // The nodes are all new after a rebuild, so earlier folding and selection are lost and the
    // tree opens in full.
    expandAll();
}

void TcxDBTreeList::TLink::DataEvent(TDataEvent pEvent, TField *)
{
    // Any of these events rebuilds the whole tree, a change to a single record included, because a
    // changed key or parent can move other rows as well.
    if (pEvent == deDataSetChange || pEvent == deLayoutChange || pEvent == deUpdateState
        || pEvent == deRecordChange)
        FLista->Recarregar();
}
