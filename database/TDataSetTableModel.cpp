/*
 * Keeps a Qt view in step with a data set by comparing what was last announced (FLinhas,
 * FInsercao, FVersao) with what the data set reports now. Data set events reach TLink, which calls
 * Acompanhar; that turns a single change into one insert, remove or move signal and falls back to
 * Recarregar for anything it cannot follow. Reads go the other way: data maps a model row through
 * LinhaDoDataSet, which also answers correctly in the middle of a signal, when the data set has
 * already changed but the view has not. Edits pass through setData, which makes the row current
 * before writing to its field.
 */
#include "TDataSetTableModel.h"

#include "TTextoDigitado.h"

class TDataSetTableModel::TLink : public TDataLink {
public:
    explicit TLink(TDataSetTableModel *pModelo) : FModelo(pModelo) {}

protected:
    void DataEvent(TDataEvent pEvent, TField *pField) override
    {
        // A listener told before the model may have made it catch up with this
        // very event (TGridDataLink): a reset already repainted everything.
        const bool recarregado = FModelo->FRecarregado;
        // Read and cleared before the switch, so the mark only covers a reset made before this
        // event arrived.
        FModelo->FRecarregado = false;
        switch (pEvent) {
        // Only the cells that changed: a view resets an open cell editor whose
        // cell it is told about.
        case deFieldChange:
            // Rows are brought up to date first, because CampoMudou needs the current row's number
            // as the views know it.
            FModelo->Acompanhar();
            FModelo->CampoMudou(pField);
            break;
        case deRecordChange:
            // Entering edit changes no value (Modified is false then).
            FModelo->Acompanhar();
            if (FModelo->DataSet()->Modified())
                FModelo->LinhaAtualMudou();
            break;
        case deDataSetChange:
            // Values may have changed without a row moving (a cancelled edit).
            if (!FModelo->Acompanhar() && !recarregado)
                FModelo->LinhaAtualMudou();
            // Acompanhar may have just reset the model for this same event; leaving the mark set
            // would make the next event skip a needed repaint.
            FModelo->FRecarregado = false;
            break;
        case deLayoutChange:
            FModelo->Recarregar();
            break;
        case deUpdateState:
        case deDataSetScroll:
            FModelo->Acompanhar();
            break;
        default:
            break;
        }
    }

private:
    TDataSetTableModel *FModelo;
};

TDataSetTableModel::TDataSetTableModel(QObject *pParent)
    : QAbstractTableModel(pParent), FDataSource(std::make_unique<TDataSource>()), FLink(std::make_unique<TLink>(this))
{
    FLink->SetDataSource(FDataSource.get());
}

TDataSetTableModel::~TDataSetTableModel()
{
    // Detached before the members go: releasing the data source sends it events on losing its data
    // set, and they must not reach a half-destroyed model.
    FLink->SetDataSource(nullptr);
}

TDataSet *TDataSetTableModel::DataSet() const
{
    return FDataSource->DataSet();
}

void TDataSetTableModel::SetDataSet(TDataSet *pDataSet)
{
    FDataSource->SetDataSet(pDataSet);
    // Binding the data set already bound sends no event, so the reset is made here as well.
    Recarregar();
}

// Gives nullptr for a column out of range, and also when the stored field index no longer exists
// because fields were removed before the next reset.
TField *TDataSetTableModel::FieldOfColumn(int pColumn) const
{
    TDataSet *ds = DataSet();
    if (!ds || pColumn < 0 || pColumn >= int(FColunas.size()) || FColunas[pColumn] >= ds->Fields().Count())
        return nullptr;
    return ds->Fields()[FColunas[pColumn]];
}

void TDataSetTableModel::SetFieldNames(const QStringList &pNames)
{
    if (pNames == FFieldNames)
        return;
    FFieldNames = pNames;
    Recarregar();
}

// The model reports only what it last announced: while the data set's controls
// are disabled rows may come and go, and a view must not see them until the reset.
void TDataSetTableModel::Recarregar()
{
    FRecarregado = true;
    beginResetModel();
    FColunas.clear();
    FLinhas = 0;
    FInsercao = -1;
    FPendente = pNenhum;
    TDataSet *ds = DataSet();
    FAtivo = ds && ds->Active();
    if (FAtivo) {
        if (FFieldNames.isEmpty()) {
            for (int i = 0; i < ds->Fields().Count(); ++i)
                if (ds->Fields()[i]->Visible())
                    FColunas.push_back(i);
        } else {
            for (const QString &nome : FFieldNames)
                if (TField *f = ds->FindField(nome))
                    FColunas.push_back(f->Index());
        }
        FLinhas = ds->RecordCount();
        // RecordCount does not include the row being inserted, so 5 records and an open insert are
        // announced as 6 rows.
        FInsercao = ds->LinhaInsercao();
        if (FInsercao >= 0)
            ++FLinhas;
        FVersao = ds->VersaoVisao();
    }
    endResetModel();
}

// Brings what the views were told up to the data set, one row at a time when
// the data set made a single change since the last look.
bool TDataSetTableModel::Acompanhar()
{
    TDataSet *ds = DataSet();
    const bool ativo = ds && ds->Active();
    if (ativo != FAtivo) {
        Recarregar();
        return true;
    }
    if (!ativo || ds->ControlsDisabled())
        return false;
    const int insercao = ds->LinhaInsercao();
    const quint64 versao = ds->VersaoVisao();
    if (versao != FVersao) {
        const TMudancaVisao &m = ds->UltimaMudancaVisao();
        // Only the latest change is described, so it is usable when exactly one was missed: from
        // version 7 to 8 it is applied, from 7 to 9 the model resets.
        if (versao - FVersao != 1 || m.Tipo == mvGeral) {
            Recarregar();
            return true;
        }
        // Recorded before any signal goes out, so a nested call made by a listener does not apply
        // the same change twice.
        FVersao = versao;
        if (FInsercao >= 0) {
            // Only posting the row being inserted changes the rows while inserting.
            if (insercao >= 0 || m.Tipo != mvInserida) {
                Recarregar();
                return true;
            }
            // The inserted row was already announced, so posting it adds nothing to FLinhas: the
            // row only moves to its final place, or stays when that is the same.
            const int de = FInsercao;
            if (de != m.Para) {
                FPendente = pInseridaPostada;
                FDe = de;
                FPara = m.Para;
                // Qt wants the destination as the row to insert before, numbered as before the
                // move. Moving row 1 to end as row 3 therefore passes 4, while moving row 4 up to
                // row 2 passes 2.
                const bool movendo = beginMoveRows(QModelIndex(), de, de, QModelIndex(), m.Para > de ? m.Para + 1 : m.Para);
                FPendente = pNenhum;
                FInsercao = -1;
                // endMoveRows may only follow a beginMoveRows that returned true.
                if (movendo)
                    endMoveRows();
            }
            FInsercao = -1;
            // Its cells came from the edit buffer until now and come from the stored row from here
            // on, so they are repainted even without a move.
            LinhaMudou(m.Para);
            return false;
        }
        if (m.Tipo == mvGeral) {
            Recarregar();
            return true;
        }
        AplicarMudanca(m);
    }
    if (FInsercao >= 0 && insercao < 0) {
        // Cancelled, or posted where the filter hides it.
        FPendente = pInseridaSaindo;
        // While views hear that the row is leaving, LinhaDoDataSet answers -2 for it and shifts
        // the rows below up by one.
        FDe = FInsercao;
        beginRemoveRows(QModelIndex(), FInsercao, FInsercao);
        FPendente = pNenhum;
        FInsercao = -1;
        --FLinhas;
        endRemoveRows();
    } else if (FInsercao < 0 && insercao >= 0) {
        // FInsercao is still -1 during this call, so existing rows keep mapping to themselves
        // until the new row is counted.
        beginInsertRows(QModelIndex(), insercao, insercao);
        FInsercao = insercao;
        ++FLinhas;
        endInsertRows();
    } else if (FInsercao >= 0 && insercao != FInsercao) {
        Recarregar();
        return true;
    }
    return false;
}

// Called with no insertion row announced, so FDe and FPara are plain data set rows. FPendente is
// set only around each begin call, and FLinhas changes between begin and end, as views must see
// the old count until then.
void TDataSetTableModel::AplicarMudanca(const TMudancaVisao &pMudanca)
{
    FDe = pMudanca.De;
    FPara = pMudanca.Para;
    switch (pMudanca.Tipo) {
    case mvAlterada:
        LinhaMudou(pMudanca.De);
        break;
    case mvRemovida:
        FPendente = pRemovida;
        beginRemoveRows(QModelIndex(), FDe, FDe);
        FPendente = pNenhum;
        --FLinhas;
        endRemoveRows();
        break;
    case mvInserida:
        FPendente = pInserida;
        beginInsertRows(QModelIndex(), FPara, FPara);
        FPendente = pNenhum;
        ++FLinhas;
        endInsertRows();
        break;
    case mvMovida: {
        FPendente = pMovida;
        const bool movendo = beginMoveRows(QModelIndex(), FDe, FDe, QModelIndex(), FPara > FDe ? FPara + 1 : FPara);
        FPendente = pNenhum;
        if (movendo)
            endMoveRows();
        // The post that moved the row changed its values too, and a move signal alone does not
        // make views read them again.
        LinhaMudou(pMudanca.Para);
        break;
    }
    case mvGeral:
        Recarregar();
        break;
    }
}

// Each pending case undoes a change the data set has already made, so that a model row in the old
// numbering finds its record in the new one.
int TDataSetTableModel::LinhaDoDataSet(int pLinha) const
{
    if (pLinha < 0 || pLinha >= FLinhas)
        return -2;
    switch (FPendente) {
    case pRemovida:
    case pInseridaSaindo:
        return pLinha == FDe ? -2 : pLinha > FDe ? pLinha - 1 : pLinha;
    case pInserida:
        // With a record inserted at 2, old row 2 is now data set row 3 and row 1 is unchanged.
        return pLinha >= FPara ? pLinha + 1 : pLinha;
    case pMovida:
        if (pLinha == FDe)
            return FPara;
        // For a move from 1 to 3, model row 1 reads record 3, while rows 2 and 3 read records 1
        // and 2.
        if (FDe < FPara && pLinha > FDe && pLinha <= FPara)
            return pLinha - 1;
        if (FDe > FPara && pLinha >= FPara && pLinha < FDe)
            return pLinha + 1;
        return pLinha;
    case pInseridaPostada: {
        if (pLinha == FDe)
            return FPara;
        // The insertion row is first taken out of the count, then room is made for the posted
        // record. With the insert at 0 posted to 2, model rows 0, 1, 2 and 3 read records 2, 0, 1
        // and 3.
        const int antes = pLinha < FDe ? pLinha : pLinha - 1;
        return antes >= FPara ? antes + 1 : antes;
    }
    case pNenhum:
        break;
    }
    if (FInsercao >= 0) {
        if (pLinha == FInsercao)
            return -1;
        if (pLinha > FInsercao)
            return pLinha - 1;
    }
    return pLinha;
}

int TDataSetTableModel::LinhaAtual() const
{
    TDataSet *ds = DataSet();
    if (!ds || !ds->Active())
        return -1;
    if (ds->State() == dsInsert)
        return FInsercao;
    const int linha = ds->RecNo() - 1;
    if (linha < 0)
        return -1;
    // RecNo starts at 1 and ignores the insertion row. With that row at 2, RecNo 3 becomes index 2
    // and then model row 3.
    return FInsercao >= 0 && linha >= FInsercao ? linha + 1 : linha;
}

void TDataSetTableModel::IrParaLinha(int pLinha)
{
    TDataSet *ds = DataSet();
    if (!ds || !ds->Active() || pLinha == LinhaAtual())
        return;
    const int linha = LinhaDoDataSet(pLinha);
    // Stops for the insertion row (-1) as well as for no row (-2), since neither has a bookmark to
    // go to.
    if (linha < 0)
        return;
    // Posting the row being inserted renumbers the rows after it: the target is
    // found again by its bookmark.
    const TBookmark alvo = ds->BookmarkAt(linha);
    ds->CheckBrowseMode();
    if (ds->BookmarkValid(alvo))
        ds->GotoBookmark(alvo);
}

void TDataSetTableModel::LinhaAtualMudou()
{
    LinhaMudou(LinhaAtual());
}

void TDataSetTableModel::CampoMudou(TField *pField)
{
    const int lLinha = LinhaAtual();
    if (!pField || lLinha < 0 || lLinha >= FLinhas)
        return;
    for (int c = 0; c < int(FColunas.size()); ++c)
        if (FColunas[c] == pField->Index())
            emit dataChanged(index(lLinha, c), index(lLinha, c));
}

void TDataSetTableModel::LinhaMudou(int pLinha)
{
    // Without columns there is no last cell to build the index range from.
    if (FColunas.empty() || pLinha < 0 || pLinha >= FLinhas)
        return;
    emit dataChanged(index(pLinha, 0), index(pLinha, int(FColunas.size()) - 1));
}

int TDataSetTableModel::rowCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : FLinhas;
}

int TDataSetTableModel::columnCount(const QModelIndex &pParent) const
{
    if (pParent.isValid())
        return 0;
    // A closed data set still shows the columns it was given, with their titles.
    return FAtivo ? int(FColunas.size()) : int(FFieldNames.size());
}

QVariant TDataSetTableModel::data(const QModelIndex &pIndex, int pRole) const
{
    TDataSet *ds = DataSet();
    if (!ds || !pIndex.isValid() || pIndex.row() >= FLinhas || pIndex.column() >= int(FColunas.size()))
        return QVariant();
    const int linha = LinhaDoDataSet(pIndex.row());
    // The data set may be ahead of the model while its controls are disabled. A record past the
    // end, or an insertion row whose insert is over, gives an empty cell instead of another row's
    // values.
    if (linha == -2 || linha >= ds->RecordCount() || (linha == -1 && ds->State() != dsInsert))
        return QVariant();
    TField *f = FieldOfColumn(pIndex.column());
    if (!f)
        return QVariant();
    switch (pRole) {
    case Qt::DisplayRole:
        // The row being inserted has no record yet, so its text comes from the field itself; other
        // rows are read by number.
        return linha < 0 ? f->DisplayText() : ds->DisplayTextAt(linha, f->Index());
    case Qt::EditRole:
        return (linha < 0 ? f->AsVariant() : ds->ValueAt(linha, f->Index())).ToQVariant();
    case PapelTextoEdicao:
        return linha < 0 ? f->Text() : ds->TextAt(linha, f->Index());
    case Qt::TextAlignmentRole:
        switch (f->Alignment()) {
        case taRightJustify: return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        case taCenter: return QVariant(int(Qt::AlignCenter));
        default: return QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
        }
    default:
        return QVariant();
    }
}

QVariant TDataSetTableModel::headerData(int pSection, Qt::Orientation pOrientation, int pRole) const
{
    if (pRole != Qt::DisplayRole)
        return QVariant();
    // The insertion row takes a number of its own: with it at row 2, the headings run 1, 2, *, 4.
    if (pOrientation == Qt::Vertical)
        return pSection == FInsercao ? QVariant(QStringLiteral("*")) : QVariant(pSection + 1);
    if (TField *f = FieldOfColumn(pSection))
        return f->DisplayLabel();
    return !FAtivo && pSection >= 0 && pSection < FFieldNames.size() ? QVariant(FFieldNames.at(pSection)) : QVariant();
}

QString TDataSetTableModel::CampoDaColuna(int pColuna) const
{
    if (TField *f = FieldOfColumn(pColuna))
        return f->FieldName();
    // Requested names stand in for fields only while closed. Once open, names not found are
    // skipped: for A, X, B without a field X, column 1 is B.
    return !FAtivo && pColuna >= 0 && pColuna < FFieldNames.size() ? FFieldNames.at(pColuna) : QString();
}

Qt::ItemFlags TDataSetTableModel::flags(const QModelIndex &pIndex) const
{
    if (!pIndex.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags r = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    TField *f = FieldOfColumn(pIndex.column());
    if (f && f->CanModify())
        r |= Qt::ItemIsEditable;
    return r;
}

bool TDataSetTableModel::setData(const QModelIndex &pIndex, const QVariant &pValue, int pRole)
{
    TDataSet *ds = DataSet();
    TField *f = FieldOfColumn(pIndex.column());
    // An invalid index has column -1, which finds no field, so it is refused here too.
    if (pRole != Qt::EditRole || !ds || !f || !f->CanModify() || LinhaDoDataSet(pIndex.row()) == -2)
        return false;
    try {
        IrParaLinha(pIndex.row());
        // Leaving the previous row can post it and renumber the rows. If the target is not current
        // at the requested index, nothing is written.
        if (LinhaAtual() != pIndex.row())
            return false;
        ds->Edit();
        // A cell takes one line; a memo's cell keeps its line breaks.
        f->SetText(TTextoDigitado::Limpo(pValue.toString(), f->IsBlob()));
        return true;
    } catch (const std::exception &E) {
        // Covers a failure in posting the row being left, in entering edit and in setting the
        // text; none of them escapes into the view that called.
        if (OnErro)
            OnErro(E);
        return false;
    }
}
