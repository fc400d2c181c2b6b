/*
 * Puts small clickable icons at the bottom right of data grids and moves them back when a grid
 * resizes. A link's name, the grid's name plus a suffix, is how the code knows it exists: creation
 * looks it up to avoid duplicates, placement to find the neighbours. A form's grids are gathered
 * from its components, then served in timed batches or all at once, and a state object kept among
 * those components stops the two routes from repeating each other.
 */
#include "uT_ButtonGridLink.h"

#include <QScrollBar>

#include <QEvent>
#include <QTimer>

#include "DBGrids.h"
#include "StdCtrls.h"
#include "TPZ_Fontes.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uTOtr_ExportarDados.h"
#include "uT_DBGridConfig.h"

namespace {

// Places from the right edge inwards; Posicionar adds up the widths in this order.
const char *const kSufixos[] = {"_HELP", "_SHARE", "_CONFIG", "_SEARCH"};

// Enters frames recursively, so a grid in a frame within a frame is found too. pDono must not be
// null.
QList<TDBGrid *> GradesDe(TComponent *pDono)
{
    QList<TDBGrid *> r;
    for (TComponent *c : pDono->ComponentList()) {
        if (auto *g = dynamic_cast<TDBGrid *>(c))
            r << g;
        else if (dynamic_cast<TFrame *>(c))
            r << GradesDe(c);
    }
    return r;
}

// Null when the grid has no owner, nothing bears the name, or the component found is of another
// type.
T_ButtonGridLink *LinkDe(TDBGrid *g, const char *pSufixo)
{
    TComponent *lDono = g->Owner();
    return lDono ? dynamic_cast<T_ButtonGridLink *>(lDono->FindComponent(g->Name() + QLatin1String(pSufixo))) : nullptr;
}

template <class T>
void CriarLink(TDBGrid *pGrid)
{
    auto *l = new T(pGrid);
    l->AfterConstruction();
}

void ProcessarLote(QPointer<TForm> pForm)
{
    if (!pForm)
        return;
    TGridLinkFormState *s = TGridLinkFormState::De(pForm);
    try {
        // Ten grids take turns of 4, 4 and 2, with the event loop running in between. A grid
        // destroyed while waiting reads as null and just uses up a place. Each one leaves the list
        // before its links are made, so a grid that throws is not tried again and the rest follow
        // in the next turn.
        for (int i = 0; i < 4 && !s->GridsPendentes.isEmpty(); ++i)
            if (TDBGrid *g = s->GridsPendentes.takeFirst())
                T_ButtonGridLink::CriarLinks(g);
    } catch (...) {
        // the form simply lacks the links not made
    }
    if (s->GridsPendentes.isEmpty()) {
        s->Concluido = true;
        s->Pendente = false;
    } else {
        QTimer::singleShot(0, pForm, [pForm] { ProcessarLote(pForm); });
    }
}

}  // namespace

T_ButtonGridLink::T_ButtonGridLink(TDBGrid *pGrid, const QString &pSufixo, char16_t pGlifo, const QString &pDica)
    : TcxLabel(pGrid->Owner(), pGrid), FGrid(pGrid)
{
    // Posicionar finds this link by its name, so the name must be set before the first placement.
    SetName(pGrid->Name() + pSufixo);
    // Font Awesome 5 code points the installed icon font lacks take its nearest icon, never a blank box.
    SetCaption(TPZ_Fontes::TextoGlifo(pGlifo));
    SetHint(pDica);
    setToolTip(pDica);
}

void T_ButtonGridLink::AfterConstruction()
{
    TcxLabel::AfterConstruction();
    Font().SetName(QStringLiteral("Font Awesome 5 Pro Regular"));
    Font().SetSize(12);
    Font().SetQuality(fqClearType);
    SetTag(-703);
    SetTransparent(true);
    setCursor(Qt::PointingHandCursor);
    // Posicionar reads this size, so it is set before that call.
    resize(19, 17);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGrid->installEventFilter(this);
    // A scroll bar coming or going resizes the rows' area, not the grid.
    FGrid->viewport()->installEventFilter(this);
    Posicionar();
    raise();
}

void T_ButtonGridLink::Posicionar()
{
    if (!FGrid)
        return;
    // The corner of the rows' area, inside the scroll bars: at the grid's own corner the
    // horizontal bar drew over the icons.
    // (Laid out only once shown: before, the grid's own contents stand for it.)
    QRect lArea = FGrid->isVisible() ? FGrid->viewport()->geometry() : FGrid->contentsRect();
    if (!FGrid->isVisible()) {
        if (const QScrollBar *h = FGrid->horizontalScrollBar(); h && h->isVisibleTo(FGrid))
            lArea.setHeight(lArea.height() - h->height());
        if (const QScrollBar *v = FGrid->verticalScrollBar(); v && v->isVisibleTo(FGrid))
            lArea.setWidth(lArea.width() - v->width());
    }
    // One pixel past the area's last column. With links 19 wide and an edge at 400, share lands at
    // 378, configuration at 356 and search at 334; a missing link adds nothing, so without
    // configuration search takes 356.
    FLeftInicial = lArea.left() + lArea.width();
    FLeftAdicional = 0;
    for (const char *s : kSufixos) {
        if (T_ButtonGridLink *l = LinkDe(FGrid, s))
            FLeftAdicional += l->width() + 3;
        if (LinkDe(FGrid, s) == this)
            break;
    }
    move(FLeftInicial - FLeftAdicional, lArea.top() + lArea.height() - height());
    // isVisibleTo disregards a form not yet shown: the link hides with a grid that is itself
    // hidden, not with one still waiting for its form.
    setVisible(FGrid->isVisibleTo(FGrid->parentWidget()) || !FGrid->parentWidget());
}

bool T_ButtonGridLink::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if ((pObjeto == FGrid || (FGrid && pObjeto == FGrid->viewport())) && pEvento->type() == QEvent::Resize)
        Posicionar();
    return TcxLabel::eventFilter(pObjeto, pEvento);
}

T_LinkShowExportGrid::T_LinkShowExportGrid(TDBGrid *pGrid)
    : T_ButtonGridLink(pGrid, QStringLiteral("_SHARE"), 0xF1E0, QStringLiteral("Compartilhar"))
{
    OnClick = [this](QObject *) { TOtr_ExportarDadosClass::ExportarDados(Grid()); };
}

T_LinkGridConfig::T_LinkGridConfig(TDBGrid *pGrid)
    : T_ButtonGridLink(pGrid, QStringLiteral("_CONFIG"), 0xF013, QStringLiteral("Configuração"))
{
    OnClick = [this](QObject *) { T_DBGridConfig::MenuItemConfiguraDBGridClick(Grid()); };
}

T_LinkSearchGridDB::T_LinkSearchGridDB(TDBGrid *pGrid)
    : T_ButtonGridLink(pGrid, QStringLiteral("_SEARCH"), 0xF865, QStringLiteral("Localizar"))
{
    // The grid is read at the click, so one already destroyed gives null and the click does
    // nothing.
    OnClick = [this](QObject *) {
        TDBGrid *g = Grid();
        if (!g || !g->isEnabled())
            return;
        TDataSet *d = g->DataSource() ? g->DataSource()->DataSet() : nullptr;
        if (!d || d->IsEmpty()) {
            TPZ_Mensagem::Toast(QStringLiteral("A grid não possui registros!"), 0);
            return;
        }
        if (const auto &lLocalizar = TPZ_Interface::EtapasSetup().LocalizarDBGridClick)
            lLocalizar(g);
    };
}

void T_ButtonGridLink::CriarLinks(TDBGrid *pGrid)
{
    if (!pGrid || pGrid->Tag() == -1)
        return;
    // Links already there are kept, so a repeated call adds just the missing ones. The order
    // matters: each new link places itself by those already to its right.
    if (!LinkDe(pGrid, "_SHARE"))
        CriarLink<T_LinkShowExportGrid>(pGrid);
    const qintptr t = pGrid->Tag();
    const bool lTagConfig = t == 0 || t == 2 || t == 3 || t == 8 || t == 9 || t == -700;
    // The same read as the popup's "Configurar": link and popup never disagree.
    if (lTagConfig && TPZ_Interface::PermiteConfigurarGridVigente() && !LinkDe(pGrid, "_CONFIG"))
        CriarLink<T_LinkGridConfig>(pGrid);
    if (!LinkDe(pGrid, "_SEARCH"))
        CriarLink<T_LinkSearchGridDB>(pGrid);
}

TGridLinkFormState::TGridLinkFormState(TComponent *AOwner) : TObjectComponent(AOwner)
{
    SetName(QStringLiteral("PZGridLinkState"));
}

TGridLinkFormState *TGridLinkFormState::De(TComponent *pDono)
{
    if (auto *s = dynamic_cast<TGridLinkFormState *>(pDono->FindComponent(QStringLiteral("PZGridLinkState"))))
        return s;
    return new TGridLinkFormState(pDono);
}

void T_ButtonGridLink::CreateComponentsTask(TForm *pForm)
{
    if (!pForm)
        return;
    TGridLinkFormState *s = TGridLinkFormState::De(pForm);
    if (s->Pendente || s->Concluido)
        return;
    s->Pendente = true;
    QPointer<TForm> lForm(pForm);
    QTimer::singleShot(1000, pForm, [lForm] {
        if (!lForm)
            return;
        TGridLinkFormState *e = TGridLinkFormState::De(lForm);
        if (e->Concluido)
            return;
        // Listed when the timer fires, so grids added during the wait are included.
        e->GridsPendentes.clear();
        for (TDBGrid *g : GradesDe(lForm))
            e->GridsPendentes << g;
        ProcessarLote(lForm);
    });
}

void T_ButtonGridLink::FinalizarComponentes(TForm *pForm)
{
    if (!pForm)
        return;
    TGridLinkFormState *s = TGridLinkFormState::De(pForm);
    if (!s->Concluido) {
        // A waiting timer or a half-done batch may still follow: Concluido stops the first, and
        // the emptied list ends the second.
        for (TDBGrid *g : GradesDe(pForm))
            CriarLinks(g);
        s->GridsPendentes.clear();
        s->Concluido = true;
    }
    s->Pendente = false;
}
