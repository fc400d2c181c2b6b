#include "TGridDataLink.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <typeinfo>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include "TEditorCampo.h"
#include "TField.h"
#include "TFieldDataLink.h"
#include "bPZ_Mensagem.h"

#include "TForm.h"

class TGridDataLink::TProxy : public QIdentityProxyModel {
public:
    TProxy(TGridDataLink *pLink) : QIdentityProxyModel(pLink), FLink(pLink) {}
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole) const override
    {
        if (pOrientation == Qt::Horizontal && FLink->TituloColuna) {
            const QVariant v = FLink->TituloColuna(FLink->FModelo->CampoDaColuna(pSection), pRole);
            if (v.isValid())
                return v;
        }
        return QIdentityProxyModel::headerData(pSection, pOrientation, pRole);
    }

private:
    TGridDataLink *FLink;
};

// The cells' editor: the field's own (its size, decimal places, sign and mask,
// the pt-BR separators, text written back through the field), and the row goes
// into edit as soon as the operator changes an editor's value, as the bound
// edits do, not only when the cell is left.
class TGridDataLink::TDelegado : public QStyledItemDelegate {
public:
    TDelegado(TGridDataLink *pLink) : QStyledItemDelegate(pLink), FLink(pLink) {}
    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndex) const override
    {
        QWidget *e = nullptr;
        if (const TField *f = CampoEditavel(pIndex)) {
            auto *l = new QLineEdit(pParent);
            l->setObjectName(QStringLiteral("EditorDoCampo"));
            l->setFrame(false);
            PrepararEditorDoCampo(l, f);
            LimparControlesAoDigitar(l);
            e = l;
        } else {
            e = QStyledItemDelegate::createEditor(pParent, pOpcao, pIndex);
        }
        const auto mudou = [this] {
            if (FCarregando)
                return;
            FAlterado = true;
            FLink->EditarPelaGrade();
        };
        if (auto *t = qobject_cast<QLineEdit *>(e))
            connect(t, &QLineEdit::textEdited, this, mudou);
        else if (auto *n = qobject_cast<QSpinBox *>(e))
            connect(n, &QSpinBox::valueChanged, this, mudou);
        else if (auto *d = qobject_cast<QDoubleSpinBox *>(e))
            connect(d, &QDoubleSpinBox::valueChanged, this, mudou);
        else if (auto *h = qobject_cast<QDateTimeEdit *>(e))
            connect(h, &QDateTimeEdit::dateTimeChanged, this, mudou);
        else if (auto *c = qobject_cast<QComboBox *>(e))
            connect(c, &QComboBox::currentIndexChanged, this, mudou);
        return e;
    }
    void paint(QPainter *pPainter, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndex) const override
    {
        if (FLink->PintarCelula) {
            QStyleOptionViewItem lOpcao = pOpcao;
            initStyleOption(&lOpcao, pIndex);
            if (FLink->PintarCelula(pPainter, lOpcao, pIndex))
                return;
        }
        QStyledItemDelegate::paint(pPainter, pOpcao, pIndex);
    }
    void setEditorData(QWidget *pEditor, const QModelIndex &pIndex) const override
    {
        FCarregando = true;
        if (pEditor->objectName() == QLatin1String("EditorDoCampo"))
            static_cast<QLineEdit *>(pEditor)->setText(pIndex.data(TDataSetTableModel::PapelTextoEdicao).toString());
        else
            QStyledItemDelegate::setEditorData(pEditor, pIndex);
        FCarregando = false;
        FAlterado = false;
    }

    void setModelData(QWidget *pEditor, QAbstractItemModel *pModelo, const QModelIndex &pIndex) const override
    {
        auto *l = pEditor->objectName() == QLatin1String("EditorDoCampo") ? static_cast<QLineEdit *>(pEditor) : nullptr;
        // A date's mask left blank is no date: the cell is emptied, not refused.
        if (l && !l->inputMask().isEmpty() && !l->hasAcceptableInput()
            && QString(l->text()).remove(QLatin1Char('/')).remove(QLatin1Char(':')).trimmed().isEmpty()) {
            pModelo->setData(pIndex, QString(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(pEditor, pModelo, pIndex);
    }

protected:
    // Esc in an editor the operator changed takes the change back; in one left
    // as it was, it cancels the row, as the grid's own Esc does.
    bool eventFilter(QObject *pEditor, QEvent *pEvento) override
    {
        const bool lCancelarLinha = pEvento->type() == QEvent::KeyPress
                                    && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_Escape && !FAlterado;
        const bool r = QStyledItemDelegate::eventFilter(pEditor, pEvento);
        if (lCancelarLinha)
            FLink->CancelarPelaGrade();
        return r;
    }

private:
    // Text, numbers and dates are typed in the field's own editor; the rest keeps Qt's.
    const TField *CampoEditavel(const QModelIndex &pIndex) const
    {
        const TField *f = FLink->FModelo->FieldOfColumn(pIndex.column());
        if (!f || f->IsBlob() || f->TipoArmazenamento() == TArmazenamento::Logico
            || f->TipoArmazenamento() == TArmazenamento::Bytes)
            return nullptr;
        return f;
    }
    TGridDataLink *FLink;
    mutable bool FCarregando = false;
    mutable bool FAlterado = false;
};

TGridDataLink::TGridDataLink(QAbstractItemView *pView)
    : QObject(pView), FView(pView), FModelo(new TDataSetTableModel(this)), FProxy(new TProxy(this))
{
    // Rows coming and going move the view's current row by themselves (the
    // selection model does it as they are about to go): that is not the operator
    // choosing a row, and the data set's cursor stays put. Connected before the
    // proxy, so these run before the view hears of the change.
    const auto antes = [this] { ++FMudandoLinhas; };
    connect(FModelo, &QAbstractItemModel::rowsAboutToBeInserted, this, antes);
    connect(FModelo, &QAbstractItemModel::rowsAboutToBeRemoved, this, antes);
    connect(FModelo, &QAbstractItemModel::rowsAboutToBeMoved, this, antes);
    FProxy->setSourceModel(FModelo);
    FModelo->OnErro = [](const std::exception &E) { Application().HandleException(E); };
    connect(FModelo, &QAbstractItemModel::modelReset, this, [this] {
        ++FRecargas;
        SincronizarLinha();
    });
    connect(FModelo, &QAbstractItemModel::rowsInserted, this, [this] { DepoisDeMudarLinhas(); });
    connect(FModelo, &QAbstractItemModel::rowsRemoved, this, [this] { DepoisDeMudarLinhas(); });
    connect(FModelo, &QAbstractItemModel::rowsMoved, this, [this] { DepoisDeMudarLinhas(); });
}

bool TGridDataLink::TeclaFechaEditor(const QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Escape: case Qt::Key_Control: case Qt::Key_Shift: case Qt::Key_Alt: case Qt::Key_Meta:
    case Qt::Key_AltGr: case Qt::Key_CapsLock: case Qt::Key_NumLock:
        return false;
    default:
        return true;
    }
}

QAbstractItemModel *TGridDataLink::ModeloVisivel() const
{
    return FProxy;
}

TGridDataLink::~TGridDataLink()
{
    SetDataSource(nullptr);
}

void TGridDataLink::Vincular(TDataSource *pDataSource)
{
    SetDataSource(pDataSource);
    // Views with a delegate of their own (the cards) keep it.
    if (FView && FView->itemDelegate() && typeid(*FView->itemDelegate()) == typeid(QStyledItemDelegate))
        FView->setItemDelegate(new TDelegado(this));
    if (FView && FView->model() != FProxy) {
        FView->setModel(FProxy);
        connect(FView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &pAtual, const QModelIndex &) { LinhaDaGradeMudou(pAtual); });
    }
    SeguirDataSet();
    FRecargas = 0;
}

void TGridDataLink::SeguirDataSet()
{
    if (FModelo->DataSet() != DataSet())
        FModelo->SetDataSet(DataSet());
}

// After the view heard of the change: the grid shows the data set's row again.
void TGridDataLink::DepoisDeMudarLinhas()
{
    --FMudandoLinhas;
    SincronizarLinha();
}

void TGridDataLink::SincronizarLinha()
{
    TDataSet *ds = DataSet();
    if (!FView || !ds || !ds->Active() || FSincronizando || FMudandoLinhas > 0)
        return;
    const int lLinha = FModelo->LinhaAtual();
    if (lLinha < 0 || lLinha >= FProxy->rowCount())
        return;
    const int lColuna = qMax(0, FView->currentIndex().column());
    if (FView->currentIndex().row() == lLinha)
        return;
    FSincronizando = true;
    FView->setCurrentIndex(FProxy->index(lLinha, qMin(lColuna, qMax(0, FProxy->columnCount() - 1))));
    FSincronizando = false;
}

// A row picked in the grid becomes the data set's current row.
void TGridDataLink::LinhaDaGradeMudou(const QModelIndex &pAtual)
{
    TDataSet *ds = DataSet();
    if (FSincronizando || FMudandoLinhas > 0 || !ds || !ds->Active() || !pAtual.isValid()
        || pAtual.row() == FModelo->LinhaAtual())
        return;
    FSincronizando = true;
    try {
        FModelo->IrParaLinha(pAtual.row());
    } catch (const std::exception &E) {
        // A row that cannot be left (a failing post) keeps the cursor where it
        // was; the operator is told why. Nothing may throw through Qt here.
        Application().HandleException(E);
    } catch (...) {
    }
    FSincronizando = false;
    SincronizarLinha();
}

void TGridDataLink::DataEvent(TDataEvent pEvent, TField *pField)
{
    switch (pEvent) {
    case deLayoutChange:
    case deUpdateState:
        SeguirDataSet();
        if (FModelo->DataSet() == DataSet())
            FModelo->Acompanhar();
        SincronizarLinha();
        break;
    case deFocusControl:
        FocarCampo(pField);
        break;
    case deUpdateRecord:
        GravarEditor();
        break;
    case deDataSetScroll:
    case deDataSetChange:
    case deRecordChange:
        if (FModelo->DataSet() == DataSet())
            FModelo->Acompanhar();
        SincronizarLinha();
        break;
    default:
        break;
    }
}

// The operator changed a cell's editor: the row goes into edit (AutoEdit).
void TGridDataLink::EditarPelaGrade()
{
    TDataSet *ds = DataSet();
    if (!ds || !ds->Active() || ds->State() != dsBrowse || !DataSource())
        return;
    try {
        DataSource()->Edit();
    } catch (const std::exception &E) {
        Application().HandleException(E);
    }
}

void TGridDataLink::CancelarPelaGrade()
{
    TDataSet *ds = DataSet();
    if (!ds || (ds->State() != dsEdit && ds->State() != dsInsert))
        return;
    DispararEvento([ds] { ds->Cancel(); });
}

// A post while a cell editor is open takes what the operator typed in it, as a
// bound edit's text is taken. The editor stays open.
void TGridDataLink::GravarEditor()
{
    if (!FView || FSincronizando)
        return;
    QWidget *lEditor = QApplication::focusWidget();
    if (!lEditor || !FView->viewport()->isAncestorOf(lEditor))
        return;
    while (lEditor->parentWidget() != FView->viewport())
        lEditor = lEditor->parentWidget();
    FSincronizando = true;
    QMetaObject::invokeMethod(FView, "commitData", Qt::DirectConnection, Q_ARG(QWidget *, lEditor));
    FSincronizando = false;
}

// The grid takes the focus on the field's column, when it shows the field.
void TGridDataLink::FocarCampo(TField *pField)
{
    if (!FView || !pField)
        return;
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        if (FModelo->FieldOfColumn(c) != pField)
            continue;
        const int lLinha = FModelo->LinhaAtual();
        if (lLinha >= 0) {
            FSincronizando = true;
            FView->setCurrentIndex(FProxy->index(lLinha, c));
            FSincronizando = false;
        }
        MostrarEFocar(FView);
        return;
    }
}

bool TGridDataLink::TeclaDeEdicao(QKeyEvent *pEvento, TEdicoesGrade pPermitidas)
{
    TDataSet *ds = DataSet();
    if (!FView || !ds || !ds->Active())
        return false;
    const Qt::KeyboardModifiers lMods = pEvento->modifiers() & ~Qt::KeypadModifier;
    const int lTecla = pEvento->key();
    try {
        if (lTecla == Qt::Key_Insert && lMods == Qt::NoModifier && (pPermitidas & egInserir)) {
            ds->Insert();
            return true;
        }
        if (lTecla == Qt::Key_Delete && lMods == Qt::ControlModifier && (pPermitidas & egExcluir)) {
            if (ds->IsEmpty())
                return true;
            if (pPermitidas & egConfirmarExclusao) {
                const bool lSim = ConfirmarExclusao ? ConfirmarExclusao()
                                                    : TPZ_Mensagem::Confirmacao(QStringLiteral("Excluir registro?"));
                if (!lSim)
                    return true;
            }
            ds->Delete();
            return true;
        }
        if (lTecla == Qt::Key_Escape && lMods == Qt::NoModifier && (pPermitidas & egCancelar)) {
            if (ds->State() != dsEdit && ds->State() != dsInsert)
                return false;
            ds->Cancel();
            return true;
        }
        if (lTecla == Qt::Key_Down && lMods == Qt::NoModifier && (pPermitidas & egAcrescentar)) {
            if (FModelo->LinhaAtual() != FModelo->rowCount() - 1)
                return false;
            // An inserted row nobody typed in is not followed by another.
            if (ds->State() == dsInsert && !ds->Modified())
                return true;
            ds->Append();
            return true;
        }
    } catch (const std::exception &E) {
        Application().HandleException(E);
        SincronizarLinha();
        return true;
    }
    return false;
}
