// Field binding (SetField), lookup results written back (SetValue) and the
// routines screens use on groups of fields.
#include <QHash>
#include <QMetaProperty>
#include <QTypeInfo>
#include <typeindex>

#include "DBCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "RzDBCtrls.h"
#include "TAbsDtSet.h"
#include "TBaseSistema.h"
#include "TPZ_Interface.h"
#include "cxControles.h"
#include "cxGrid.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumRecord.h"

namespace {

// Shared opening of the internal errors raised here; the throwing code adds the detail after a
// carriage return, so the message shows on several lines.
const QString kErroInterno = QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.");

// Handler masks by concrete class. Whether a class passes the dispatch tests cannot change while
// the program runs, so an entry never goes stale.
QHash<std::type_index, TSetFieldDispatchInfo> &CacheDispatch()
{
    static QHash<std::type_index, TSetFieldDispatchInfo> lCache;
    return lCache;
}

// Lookup answers by entity class, table, number of lookup definitions and field name;
// LocalizarLookup builds the key and also stores the misses.
QHash<QString, TLookupCacheInfo> &CacheLookup()
{
    static QHash<QString, TLookupCacheInfo> lCache;
    return lCache;
}

// A null pointer gives false, so callers can pass the result of a failed cast straight in.
template <class T>
bool Eh(TComponent *p)
{
    return dynamic_cast<T *>(p) != nullptr;
}

// The entity behind a data set: its owner, when that is a TBaseSistema.
TBaseSistema *EntidadeDoDataSet(TDataSet *pDataSet)
{
    return pDataSet ? dynamic_cast<TBaseSistema *>(pDataSet->Owner()) : nullptr;
}

// QStringList::value(0) gives an empty name for an empty list where at(0) would be out of range.
// The name goes in before the source, so the control already knows its field when the data
// arrives.
void Vincular(TDBControlLink *pControle, TDataSource *pDtSrc, const QStringList &pFields)
{
    pControle->SetDataField(pFields.value(0));
    pControle->SetDataSource(pDtSrc);
}

// The cx label binds through its DataBinding object instead of TDBControlLink, hence a helper of
// its own; Reset comes last, once both name and source are in place.
void VincularLabelCx(TcxDBLabel *pLabel, TDataSource *pDtSrc, const QStringList &pFields)
{
    pLabel->DataBinding().SetFieldName(pFields.value(0));
    pLabel->DataBinding().SetDataSource(pDtSrc);
    pLabel->DataBinding().Reset();
}

// A link label made elsewhere takes the look and the place 4.104 gives it.
void VestirLink(TComponent *pLink, QWidget *pParent, const QRect &pGeometria, qintptr pTag, int pTamanhoFonte)
{
    auto *w = dynamic_cast<QWidget *>(pLink);
    if (!w)
        return;
    // The geometry is in the parent's coordinates, so the parent must be right before the
    // rectangle is applied. Qt hides a widget when its parent changes, so a link moved here has to
    // be shown again afterwards.
    if (pParent && w->parentWidget() != pParent)
        w->setParent(pParent);
    w->setGeometry(pGeometria);
    pLink->SetTag(pTag);
    if (auto *c = dynamic_cast<TControl *>(pLink)) {
        c->Font().SetSize(pTamanhoFonte);
        c->Font().SetQuality(fqClearType);
        // With automatic sizing left on, the caption could resize the link away from the rectangle
        // just set.
        c->SetAutoSize(false);
    }
    // The icon overlaps the control it serves, so it must be on top in the stacking order to be
    // seen and clicked.
    w->raise();
}

// Adds a calendar or a telephone icon to a bound edit, chosen by the edit mask of its field. It
// must run after Vincular, because without a resolved field there is no mask to read and it
// returns at once.
void LinksDoEdit(TRzDBEdit *pEdit)
{
    TField *f = pEdit->Field();
    if (!f)
        return;
    auto &lEtapas = TPZ_Interface::EtapasSetup();
    TSetupContext *lContexto = TPZ_Interface::LocalizarContexto(pEdit);
    const int lFonte = pEdit->Font().Size();
    const QString lMascara = f->EditMask();
    // Ties the icon to the edit's later changes of visibility and enabling. It assigns OnVisible
    // and OnEnable outright, so handlers set on the edit before this point are replaced.
    const auto Ligar = [pEdit](TComponent *pLink) {
        auto *w = dynamic_cast<QWidget *>(pLink);
        if (!w)
            return;
        // isVisibleTo asks whether the edit would show once its parent does, so the icon gets the
        // right state even while the form is still hidden.
        w->setVisible(pEdit->isVisibleTo(pEdit->parentWidget()));
        // The link can be destroyed before the edit. The QPointer then turns null and the handlers
        // do nothing, where a plain pointer would dangle.
        QPointer<QWidget> lGuarda(w);
        pEdit->OnVisible = [lGuarda, pEdit](QObject *) {
            if (lGuarda)
                lGuarda->setVisible(pEdit->Visible());
        };
        pEdit->OnEnable = [lGuarda, pEdit](QObject *) {
            if (lGuarda)
                lGuarda->setEnabled(pEdit->isEnabled());
        };
    };
    // The mask is compared character by character, the trailing blank included, so a date field
    // with a slightly different mask gets no icon. The phase check keeps a second SetField on the
    // same edit from adding another icon.
    if (lMascara == QLatin1String("99/99/9999;1; ")
        && !TPZ_Interface::FaseExecutada(pEdit, lContexto, RecursoLinkCalendarioDB) && lEtapas.CriarLinkCalendarioDB) {
        const TLinkCriado lLink = lEtapas.CriarLinkCalendarioDB(pEdit);
        if (lLink.Link) {
            VestirLink(lLink.Link, pEdit->parentWidget(), TPZ_Interface::GeometriaLinkCalendario(pEdit, lFonte), -999, lFonte);
            Ligar(lLink.Link);
            TPZ_Interface::RegistrarAuxiliar(lLink.Link, nullptr);
            // Recorded only when a link was really made: if the factory returns none, the next
            // SetField on this edit tries again. LinksDoRotulo, by contrast, records its phase
            // either way.
            TPZ_Interface::RegistrarFase(pEdit, lContexto, RecursoLinkCalendarioDB);
        }
    }
    // Both telephone masks lead to the same link, and the icon takes the calendar's place and
    // size. An edit's field has one mask, so this block and the calendar block cannot both act in
    // one call.
    if ((lMascara == QLatin1String("!(99) 999999999;1; ") || lMascara == QLatin1String("!(99)99999-9999;1; "))
        && !TPZ_Interface::FaseExecutada(pEdit, lContexto, RecursoLinkTelefoneDB) && lEtapas.CriarLinkTelefoneDB) {
        const TLinkCriado lLink = lEtapas.CriarLinkTelefoneDB(pEdit);
        if (lLink.Link) {
            VestirLink(lLink.Link, pEdit->parentWidget(), TPZ_Interface::GeometriaLinkCalendario(pEdit, lFonte), -999, lFonte);
            Ligar(lLink.Link);
            // A key handler the screen has already set is kept; the search shortcut goes in only
            // where there is none.
            if (!pEdit->OnKeyDown && lLink.ShowPesquisa)
                pEdit->OnKeyDown = lLink.ShowPesquisa;
            TPZ_Interface::RegistrarAuxiliar(lLink.Link, nullptr);
            TPZ_Interface::RegistrarFase(pEdit, lContexto, RecursoLinkTelefoneDB);
        }
    }
}

// Adds the lookup, analysis and tracking icons to a bound label. Nothing happens when the caller
// turned lookups off, the edition is not the generic one, the label is hidden within its parent,
// or the data set is not owned by a TBaseSistema.
void LinksDoRotulo(TRzDBLabel *pLabel, TDataSource *pDtSrc, const QStringList &pFields, bool pExibeLookup,
                   const T_AbrirAnaliseCliente &pAbrirAnaliseCliente, const T_AbrirRastreio &pAbrirRastreio)
{
    TDataSet *lDados = pDtSrc ? pDtSrc->DataSet() : nullptr;
    if (!pExibeLookup || !TPZ_Interface::EdicaoGenerica() || !pLabel->isVisibleTo(pLabel->parentWidget())
        || !EntidadeDoDataSet(lDados))
        return;
    TPZ_Interface::SetupInterface(pLabel);
    auto &lEtapas = TPZ_Interface::EtapasSetup();
    TSetupContext *lContexto = TPZ_Interface::LocalizarContexto(pLabel);
    const TLookupCacheInfo lLookup = TPZ_Interface::LocalizarLookup(lDados, pFields.value(0));
    // The icons sit at the label's right end, where right-aligned text would run under them. The
    // alignment belongs to the field, so other controls showing the same field are affected too.
    const auto Justificar = [pLabel] {
        if (TField *f = pLabel->Field(); f && f->Alignment() == taRightJustify)
            f->SetAlignment(taLeftJustify);
    };
    if (lLookup.Encontrado && !TPZ_Interface::FaseExecutada(pLabel, lContexto, RecursoLinkLookupDB)) {
        if (lEtapas.CriarLinkLookupDB) {
            if (TComponent *lLink = lEtapas.CriarLinkLookupDB(pLabel, lDados, lLookup)) {
                VestirLink(lLink, pLabel->parentWidget(), TPZ_Interface::GeometriaLinkLookup(pLabel), -703, 10);
                // The analysis icon depends on the lookup link: it is tried only after that link
                // exists, and it receives the lookup's key field to find the record.
                if (pAbrirAnaliseCliente && lEtapas.CriarLinkAnaliseDB)
                    if (TComponent *lAnalise = lEtapas.CriarLinkAnaliseDB(pLabel, lDados, lLookup.FieldKey, pAbrirAnaliseCliente)) {
                        VestirLink(lAnalise, pLabel->parentWidget(), TPZ_Interface::GeometriaLinkAnalise(pLabel), -703, 10);
                        TPZ_Interface::ConfigurarComponenteAuxiliar(lAnalise);
                    }
                TPZ_Interface::ConfigurarComponenteAuxiliar(lLink);
            }
        }
        Justificar();
        // Recorded even when no factory is set or it returned nothing, so the label is not tried
        // again while the phase counts as executed.
        TPZ_Interface::RegistrarFase(pLabel, lContexto, RecursoLinkLookupDB);
    } else if (pAbrirRastreio && !TPZ_Interface::FaseExecutada(pLabel, lContexto, RecursoLinkRastreioDB)) {
        if (lEtapas.CriarLinkRastreioDB) {
            const QString lChave = lLookup.Encontrado ? lLookup.FieldKey : QString();
            if (TComponent *lLink = lEtapas.CriarLinkRastreioDB(pLabel, lDados, lChave, pAbrirRastreio)) {
                VestirLink(lLink, pLabel->parentWidget(), TPZ_Interface::GeometriaLinkRastreio(pLabel), -703, 10);
                TPZ_Interface::ConfigurarComponenteAuxiliar(lLink);
            }
        }
        Justificar();
        TPZ_Interface::RegistrarFase(pLabel, lContexto, RecursoLinkRastreioDB);
    }
}

// Binds a TDBGrid's columns by position. When a saved configuration was loaded for the grid, the
// columns keep the field names it gave them and pFields is ignored.
void VincularGrade(TDBGrid *pGrid, TDataSource *pDtSrc, const QStringList &pFields)
{
    if (!TPZ_Interface::GridConfigCarregada(pGrid)) {
        // Checked before the first column is touched, so a short list leaves the columns as they
        // were. Surplus names are ignored: 5 names for 4 columns use the first 4.
        if (pFields.size() < pGrid->ColumnCount())
            throw Exception(kErroInterno + QLatin1Char('\r') + QStringLiteral("Problema na Atribuição de Campo no TDBGrid"));
        for (int i = 0; i < pGrid->ColumnCount(); ++i)
            pGrid->Columns(i).FieldName = pFields.at(i);
        pGrid->ColunasAlteradas();
    }
    pGrid->SetDataSource(pDtSrc);
    // The sorting step is looked up at the click, not captured here, so a step installed after the
    // binding still takes effect.
    pGrid->OnTitleClick = [](TDBGrid *pSender, int pColuna) {
        if (const auto &lOrdenar = TPZ_Interface::EtapasSetup().GridTitleClick)
            lOrdenar(pSender, pColuna);
    };
}

// Shared by the table, banded and card views and by the master-detail SetField, so a setting
// changed here reaches all of them.
void PrepararController(TcxGridDataController &c)
{
    c.DataModeController.SyncInsert = false;
    c.DataModeController.SmartRefresh = false;
    c.DataModeController.GridMode = false;
    c.MultiThreadedOptions.Filtering = false;
    c.MultiThreadedOptions.Sorting = false;
}

// Serves plain and banded table views. Names go to columns by position, and a list shorter than
// the columns throws before any column changes.
void VincularTabela(TcxGridDBTableView *pView, TDataSource *pDtSrc, const QStringList &pFields)
{
    if (pFields.size() < pView->ColumnCount())
        throw Exception(kErroInterno + QLatin1Char('\r') + QStringLiteral("Problema na Atribuição de Campo no TcxGridDBTableView"));
    for (int i = 0; i < pView->ColumnCount(); ++i)
        pView->Columns(i).DataBinding.FieldName = pFields.at(i);
    pView->ColunasAlteradas();
    pView->DataController().SetDataSource(pDtSrc);
    PrepararController(pView->DataController());
    pView->DataController().Filter.AutoDataSetFilter = true;
}

// The card view's counterpart of VincularTabela, with rows in the place of columns and the same
// rule for the length of the list.
void VincularCartao(TcxGridDBCardView *pView, TDataSource *pDtSrc, const QStringList &pFields)
{
    if (pFields.size() < pView->RowCount())
        throw Exception(kErroInterno + QLatin1Char('\r') + QStringLiteral("Problema na Atribuição de Campo no TcxGridDBCardView"));
    for (int i = 0; i < pView->RowCount(); ++i)
        pView->Rows(i).DataBinding.FieldName = pFields.at(i);
    pView->LinhasAlteradas();
    pView->DataController().SetDataSource(pDtSrc);
    PrepararController(pView->DataController());
    pView->DataController().Filter.AutoDataSetFilter = true;
}

// Marked noreturn so that callers can go on using a cast result after the check without a return
// of their own.
[[noreturn]] void ClasseNaoCadastrada(TComponent *pComponent)
{
    throw Exception(kErroInterno + QLatin1Char('\r') + QStringLiteral("Classe de componente: '%1'").arg(pComponent->ClassName())
                    + QLatin1Char('\r') + QStringLiteral("Não Cadastrada no Sistema."));
}

// The edit-or-insert rule of SetValue.
void EditarOuIncluir(TDataSet *pDados)
{
    if (!pDados || pDados->State() == dsEdit || pDados->State() == dsInsert)
        return;
    if (pDados->IsEmpty())
        pDados->Insert();
    else
        pDados->Edit();
}

}  // namespace

// Gives the set of binding handlers for a component as a bit mask, working it out once per
// concrete class. The component must not be null: typeid on a null dereference throws
// std::bad_typeid.
TSetFieldDispatchInfo TPZ_Interface::ObterSetFieldDispatch(TComponent *pComponent)
{
    const std::type_index lTipo(typeid(*pComponent));
    auto i = CacheDispatch().constFind(lTipo);
    if (i != CacheDispatch().constEnd())
        return *i;
    TSetFieldDispatchInfo r;
    // The position in this list is the bit number, so the order must match the values of
    // TSetFieldHandler. TRzDBLabel stands at index 8, so it sets bit 8, mask 256. Inserting a test
    // in the middle shifts every later bit.
    const bool lTestes[] = {
        Eh<TRzDBComboBox>(pComponent),   Eh<TcxDBLabel>(pComponent),         Eh<TRzDBEdit>(pComponent),
        Eh<TRzDBButtonEdit>(pComponent), Eh<TRzDBNumericEdit>(pComponent),   Eh<TRzDBMemo>(pComponent),
        Eh<TDBMemo>(pComponent),         Eh<TRzDBCheckBox>(pComponent),      Eh<TRzDBLabel>(pComponent),
        Eh<TRzDBDateTimeEdit>(pComponent), Eh<TRzDBRadioGroup>(pComponent),  Eh<TRzDBListBox>(pComponent),
        Eh<TRzDBSpinner>(pComponent),    Eh<TRzDBDateTimePicker>(pComponent), Eh<TDBGrid>(pComponent),
        Eh<TcxGridDBTableView>(pComponent) && !Eh<TcxGridDBBandedTableView>(pComponent),
        Eh<TcxGridDBCardView>(pComponent), Eh<TcxGridDBBandedTableView>(pComponent), Eh<TDBText>(pComponent),
        Eh<TDBImage>(pComponent),        Eh<TDBEdit>(pComponent),            Eh<TDBComboBox>(pComponent),
        Eh<TDBCheckBox>(pComponent),
    };
    for (int b = 0; b < int(std::size(lTestes)); ++b)
        if (lTestes[b])
            r.Handlers |= TSetFieldHandlers(1) << b;
    CacheDispatch().insert(lTipo, r);
    return r;
}

// Binds a component to its source by running the handler of each bit set in its mask, lowest
// first. A class that passes several tests, such as one derived from another listed class, goes
// through several handlers.
void TPZ_Interface::SetField(TDataSource *pDtSrc, const QStringList &pFields, TComponent *pComponent, bool pExibeLookup,
                             const T_AbrirAnaliseCliente &pAbrirAnaliseCliente, const T_AbrirRastreio &pAbrirRastreio)
{
    IniciarLoteDataSource(pDtSrc);
    const TSetFieldHandlers h = ObterSetFieldDispatch(pComponent).Handlers;
    const auto Tem = [h](TSetFieldHandler pHandler) { return (h >> pHandler) & 1; };
    // No listed class matched: the control may still accept a source and a field through
    // TDBControlLink or Qt properties, and only if that fails is the class reported as unknown.
    if (h == 0) {
        if (!VincularPorPropriedades(pDtSrc, pFields, pComponent))
            ClasseNaoCadastrada(pComponent);
        return;
    }
    auto *lLink = dynamic_cast<TDBControlLink *>(pComponent);
    // sfDBCheckBox must stay the last handler. One added after it would get its bit in the mask
    // but never be reached by this loop.
    for (int b = 0; b <= sfDBCheckBox; ++b) {
        if (!Tem(TSetFieldHandler(b)))
            continue;
        switch (TSetFieldHandler(b)) {
        case sfCxDBLabel:
            VincularLabelCx(dynamic_cast<TcxDBLabel *>(pComponent), pDtSrc, pFields);
            break;
        case sfRzDBEdit:
            Vincular(lLink, pDtSrc, pFields);
            // Runs after Vincular because the choice of icon reads the mask of the field just
            // bound.
            LinksDoEdit(dynamic_cast<TRzDBEdit *>(pComponent));
            break;
        case sfRzDBLabel:
            Vincular(lLink, pDtSrc, pFields);
            LinksDoRotulo(dynamic_cast<TRzDBLabel *>(pComponent), pDtSrc, pFields, pExibeLookup, pAbrirAnaliseCliente,
                          pAbrirRastreio);
            break;
        case sfDBGrid:
            VincularGrade(dynamic_cast<TDBGrid *>(pComponent), pDtSrc, pFields);
            break;
        // The dispatch excludes banded views from the plain table bit, so a banded view arrives
        // here by its own bit alone and is not bound twice.
        case sfCxGridTable:
        case sfCxGridBanded:
            VincularTabela(dynamic_cast<TcxGridDBTableView *>(pComponent), pDtSrc, pFields);
            break;
        case sfCxGridCard:
            VincularCartao(dynamic_cast<TcxGridDBCardView *>(pComponent), pDtSrc, pFields);
            break;
        // The remaining classes need nothing beyond field name and source, so the general link is
        // enough.
        default:
            Vincular(lLink, pDtSrc, pFields);
            break;
        }
    }
}

// Binds a grid view as the detail of another: besides the field names it sets the key fields that
// tie detail rows to their master row. It takes card and table views only; other classes raise the
// unknown-class error.
void TPZ_Interface::SetField(TDataSource *pDtSrc, const QStringList &pFields, TComponent *pComponent,
                             const TFieldMasterDetail &pFieldMasterDetail)
{
    IniciarLoteDataSource(pDtSrc);
    const auto Chaves = [&](TcxGridDataController &c) {
        PrepararController(c);
        c.DetailKeyFieldNames = pFieldMasterDetail.DetailField;
        c.MasterKeyFieldNames = pFieldMasterDetail.MasterField;
        c.Filter.AutoDataSetFilter = true;
    };
    if (auto *lCartao = dynamic_cast<TcxGridDBCardView *>(pComponent)) {
        Chaves(lCartao->DataController());
        lCartao->DataController().SetDataSource(pDtSrc);
        try {
            for (int i = 0; i < lCartao->RowCount(); ++i)
                lCartao->Rows(i).DataBinding.FieldName = pFields.at(i);
        } catch (...) {
            throw Exception(kErroInterno + QLatin1Char('\r') + QStringLiteral("Problema na Atribuição de Campo no TcxGridDBCardView"));
        }
        lCartao->LinhasAlteradas();
        return;
    }
    auto *lTabela = dynamic_cast<TcxGridDBTableView *>(pComponent);
    if (!lTabela)
        ClasseNaoCadastrada(pComponent);
    lTabela->DataController().SetDataSource(pDtSrc);
    Chaves(lTabela->DataController());
    if (pFields.size() < lTabela->ColumnCount())
        throw Exception(kErroInterno + QLatin1Char('\r') + QStringLiteral("Problema na Atribuição de Campo no TcxGridDBTableView"));
    for (int i = 0; i < lTabela->ColumnCount(); ++i)
        lTabela->Columns(i).DataBinding.FieldName = pFields.at(i);
    lTabela->ColunasAlteradas();
}

// The way in for classes outside the dispatch list. False means nothing could accept the binding,
// and SetField then raises the unknown-class error.
bool TPZ_Interface::VincularPorPropriedades(TDataSource *pDtSrc, const QStringList &pFields, TComponent *pComponent)
{
    if (auto *lLink = dynamic_cast<TDBControlLink *>(pComponent)) {
        Vincular(lLink, pDtSrc, pFields);
        return true;
    }
    // Controls of other families say what they take through Qt properties.
    QObject *o = pComponent->ComponentObject();
    if (!o)
        return false;
    const QMetaObject *m = o->metaObject();
    // Both properties must be declared and DataField must be a QString; otherwise the control is
    // refused before anything is written to it.
    const int lFonte = m->indexOfProperty("DataSource");
    const int lCampo = m->indexOfProperty("DataField");
    if (lFonte < 0 || lCampo < 0 || m->property(lCampo).metaType().id() != QMetaType::QString)
        return false;
    // The source travels as a void pointer, so the control's DataSource property has to accept
    // that type. setProperty returns false when it cannot store the value, and the field name is
    // then not attempted.
    return o->setProperty("DataSource", QVariant::fromValue(static_cast<void *>(pDtSrc)))
           && o->setProperty("DataField", pFields.value(0));
}

// Loads the saved configuration at most once per grid. The answer is kept in a small named
// component owned by the grid, with Tag 1 for loaded and 0 for not, so a grid without a
// configuration is not asked again either.
bool TPZ_Interface::GridConfigCarregada(TDBGrid *pGrid)
{
    const QString lNome = QStringLiteral("PZInterfaceConfigGrid");
    if (TComponent *c = pGrid->FindComponent(lNome))
        return c->Tag() == 1;
    const auto &lCarregar = EtapasSetup().CarregaConfigGrid;
    const bool r = lCarregar ? lCarregar(pGrid) : false;
    auto *lMarca = new TObjectComponent(pGrid);
    lMarca->SetName(lNome);
    lMarca->SetTag(r ? 1 : 0);
    return r;
}

// Gate for the label links: in other editions LinksDoRotulo returns before creating any.
bool TPZ_Interface::EdicaoGenerica()
{
    return ObterTextoLegalAtual() == QLatin1String("ZelnarGenerico");
}

// Finds the lookup definition that fills a given field of the entity behind the data set. Without
// an entity or its data set definition it returns an empty answer, which is not cached, so a later
// call can still succeed.
TLookupCacheInfo TPZ_Interface::LocalizarLookup(TDataSet *pDataSet, const QString &pFieldName)
{
    TBaseSistema *E = EntidadeDoDataSet(pDataSet);
    if (!E || !E->DtSet())
        return {};
    const TAbsDefTabela &lDef = E->DtSet()->DefTabela();
    // For class TPedido, table PEDIDO, 3 definitions and field nome the key is
    // TPedido|PEDIDO|3|NOME. The upper case matches the case-insensitive search below, and the
    // count makes an entity that gains a definition miss the older entry.
    const QString lChave = E->ClassName() + QLatin1Char('|') + lDef.TableName + QLatin1Char('|')
                           + QString::number(lDef.FieldLookups.size()) + QLatin1Char('|') + pFieldName.toUpper();
    auto i = CacheLookup().constFind(lChave);
    if (i != CacheLookup().constEnd())
        return *i;
    TLookupCacheInfo r;
    for (const TAbsLookups &l : lDef.FieldLookups)
        for (const TAbsLookupsResult &c : l.LookupsResult)
            if (c.FieldResult.compare(pFieldName, Qt::CaseInsensitive) == 0) {
                r.Encontrado = true;
                r.FieldKey = l.FieldKey;
                r.LookupName = pFieldName.toUpper();
                r.TableLookup = l.LookupTable;
                r.LookupType = int(c.LookupType);
                break;  // the first column of a definition; a later definition still wins
            }
    // A field without a lookup is stored too, which spares repeated searches for ordinary columns.
    CacheLookup().insert(lChave, r);
    return r;
}

// Needed when lookup definitions change without changing in number, since the key would then still
// find the old answer.
void TPZ_Interface::LimparCachesCampos()
{
    CacheDispatch().clear();
    CacheLookup().clear();
}

// Writes a lookup's result into the control that asked for it. A button edit writes to its field,
// putting the data set into edit or insert first; the other kinds just receive the text.
void TPZ_Interface::SetValue(QObject *Sender, Variant &pValue)
{
    auto *c = dynamic_cast<TComponent *>(Sender);
    // Tested first because its value belongs in the data set and must not be treated as plain text
    // by the branches below.
    if (auto *lBotao = dynamic_cast<TRzDBButtonEdit *>(c)) {
        TDataSet *D = lBotao->DataSource() ? lBotao->DataSource()->DataSet() : nullptr;
        if (!D)
            throw TExceptionErroInterno(QStringLiteral("Componente de retorno não previsto!"));
        EditarOuIncluir(D);
        D->FieldByName(lBotao->DataField())->SetAsVariant(pValue);
        return;
    }
    // A null or empty value clears the control.
    const QString lTexto = pValue.IsNull() || pValue.IsEmpty() ? QString() : pValue.AsString();
    if (auto *e = dynamic_cast<TcxCustomEdit *>(c)) {
        if (auto *l = dynamic_cast<QLineEdit *>(Sender))
            l->setText(lTexto);
        else if (auto *r = dynamic_cast<QLabel *>(Sender))
            r->setText(lTexto);
        (void)e;
        return;
    }
    if (auto *l = dynamic_cast<TCustomLineEdit *>(c)) {
        l->SetText(lTexto);
        return;
    }
    if (auto *m = dynamic_cast<TCustomMemo *>(c)) {
        m->SetText(lTexto);
        return;
    }
    if (auto *r = dynamic_cast<TCustomLabel *>(c)) {
        if (auto *q = dynamic_cast<QLabel *>(Sender))
            q->setText(lTexto);
        return;
    }
    // A null Sender ends here as well, since every cast above fails on it.
    throw TExceptionErroInterno(QStringLiteral("Componente de retorno não previsto!"));
}

// Writes a lookup's result straight into a field. The data set enters edit or insert state before
// the comparison, so it is left in that state even when the value turns out equal.
void TPZ_Interface::SetValue(TField *Sender, Variant &pValue)
{
    TDataSet *D = Sender->DataSet();
    EditarOuIncluir(D);
    const TVarType t = pValue.VarType();
    // Empty text is stored as null, so clearing a lookup leaves no empty string in the field.
    // pValue is a reference, so the caller sees the change too.
    if ((t == varUString || t == varString || t == varOleStr) && pValue.AsString().isEmpty())
        pValue = Variant::Null();
    bool lIgual = false;
    try {
        lIgual = Sender->AsVariant() == pValue;
    } catch (const std::exception &) {
        lIgual = false;  // a text against a number that is not one: they differ
    }
    // An equal value is not assigned again, which avoids a needless change on the field.
    if (!lIgual)
        Sender->SetAsVariant(pValue);
}

// Enables or disables the data controls among the direct children, going down only into
// T_PanelParent panels. The panels themselves keep their state, and controls inside other
// containers are not reached.
void TPZ_Interface::HabilitaCampos(QWidget *pForm, bool pEnabled)
{
    if (!pForm)
        return;
    for (QObject *o : pForm->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        auto *c = dynamic_cast<TComponent *>(w);
        if (Eh<TRzDBEdit>(c) || Eh<TDBEdit>(c) || Eh<TRzDBComboBox>(c) || Eh<TDBComboBox>(c) || Eh<TRzDBCheckBox>(c)
            || Eh<TDBCheckBox>(c) || Eh<TDBImage>(c) || Eh<TDBMemo>(c))
            w->setEnabled(pEnabled);
        else if (w->inherits("T_PanelParent"))
            HabilitaCampos(w, pEnabled);
    }
}

// Works on direct children only. Child windows are skipped, because setVisible(true) on one would
// open it on the screen.
void TPZ_Interface::VisibleCampos(QWidget *pForm, bool pVisible)
{
    if (!pForm)
        return;
    for (QObject *o : pForm->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
            w->setVisible(pVisible);
}

// Marks blank edits and memos with a colour and returns no verdict, so the caller must decide for
// itself whether to go on. Text made only of spaces counts as blank. It walks the components owned
// by pComponent, not its child widgets.
void TPZ_Interface::ValidaCampos(TComponent *pComponent)
{
    for (TComponent *c : pComponent->ComponentList()) {
        if (auto *e = dynamic_cast<TRzDBEdit *>(c); e && e->Text().trimmed().isEmpty()) {
            e->SetColor(0x9595FF);
            e->Atualizar();
        } else if (auto *m = dynamic_cast<TRzDBMemo *>(c); m && m->Text().trimmed().isEmpty()) {
            m->SetColor(0x9595FF);
            m->Atualizar();
        }
    }
}

void TPZ_Interface::LimpaFiltros(QWidget *pForm)
{
    if (!pForm)
        return;
    for (QObject *o : pForm->children()) {
        auto *c = dynamic_cast<TComponent *>(o);
        auto *w = qobject_cast<QWidget *>(o);
        // Enabled controls keep their text; only disabled ones are emptied. Qt also reports a
        // child as disabled when its parent is, so on a disabled form every mask edit and button
        // edit directly on it is cleared.
        if (!w || w->isEnabled())
            continue;
        if (auto *m = dynamic_cast<TRzMaskEdit *>(c))
            m->SetText(QString());
        else if (auto *b = dynamic_cast<TRzButtonEdit *>(c))
            b->SetText(QString());
    }
}

void TPZ_Interface::OnDBGridKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift)
{
    // Key is a reference: setting it to 0 tells the grid that the key was consumed, so Ctrl+Delete
    // does not delete the current record.
    if ((Shift & Qt::ControlModifier) && Key == Qt::Key_Delete)
        Key = 0;
}

// Places the icon inside the edit's right edge, 2 pixels short of it. For an edit at left 100,
// width 120, height 21, font size 10 gives a width of 20 at x 198 and a height of 19; font size 8
// takes the fixed 14 pixels at x 204 and a height of 17.
QRect TPZ_Interface::GeometriaLinkCalendario(QWidget *pEdit, int pTamanhoFonte)
{
    const QRect e = pEdit->geometry();
    if (pTamanhoFonte >= 9) {
        const int w = pTamanhoFonte + 10;
        return QRect(e.left() + e.width() - w - 2, e.top(), w, e.height() - 2);
    }
    return QRect(e.left() + e.width() - 16, e.top() + 2, 14, e.height() - 4);
}

// The icon's width equals the label's height. A label at left 10, width 80, height 17 gives x 74,
// width 17, height 15, so it ends 1 pixel past the label.
QRect TPZ_Interface::GeometriaLinkLookup(QWidget *pLabel)
{
    const QRect l = pLabel->geometry();
    return QRect(l.left() + l.width() - l.height() + 1, l.top() + 1, l.height(), l.height() - 2);
}

// Stands to the left of the lookup icon. The same label gives x 58 and a 15-pixel square ending at
// 73, which leaves 1 pixel before the lookup icon at 74; change the two formulas together.
QRect TPZ_Interface::GeometriaLinkAnalise(QWidget *pLabel)
{
    const QRect l = pLabel->geometry();
    return QRect(l.left() + l.width() - 2 * l.height() + 2, l.top() + 1, l.height() - 2, l.height() - 2);
}

// Takes the label's right end, the spot the lookup icon also uses: the same label gives x 73 and a
// 15-pixel square.
QRect TPZ_Interface::GeometriaLinkRastreio(QWidget *pLabel)
{
    const QRect l = pLabel->geometry();
    return QRect(l.left() + l.width() - l.height(), l.top() + 1, l.height() - 2, l.height() - 2);
}
