/*
 * Gives tagged colour swatches a hover gear and a click hook without changing the forms that hold
 * them. A state component on each form lists the swatches still to link; FinalizarComponentes
 * empties that list at once, CreateComponentsTask in small batches from the event loop, and both
 * mark the form done. Linking applies the stored colour through one hook, then attaches a link
 * that wraps the shape's own handlers. Hooks, wait and batch log are globals shared by the forms,
 * so the hooks must be set before forms are linked.
 */
#include "ui/layout/themes/uTOtr_LegendaConfig.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "TPZ_Fontes.h"

TShape::TShape(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    resize(16, 16);
}

void TShape::SetBrushColor(TColor pCor)
{
    FCor = pCor;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // One pixel short on the right and bottom, as a one-pixel pen draws drawRect's far edges just
    // outside the rectangle; at 16 x 16 the border still fits.
    p.fillRect(rect().adjusted(0, 0, -1, -1), ColorToQColor(FCor));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TShape::mouseReleaseEvent(QMouseEvent *AEvento)
{
    if (AEvento->button() == Qt::LeftButton)
        DispararEvento(OnClick, this);
}

void TShape::enterEvent(QEnterEvent *)
{
    DispararEvento(OnMouseEnter, this);
}

void TShape::leaveEvent(QEvent *)
{
    DispararEvento(OnMouseLeave, this);
}

namespace uTOtr_LegendaConfig {

namespace {
std::function<void(TShape *)> GHookClick;
std::function<void(TShape *)> GHookCor;
QList<int> GLotes;
int GEspera = 1000;
const char *const kEstado = "PZLegendaConfigState";
const char *const kLink = "PZLegendaConfigLink";

TLegendaConfigFormState *Estado(TForm *pForm)
{
    if (auto *e = dynamic_cast<TLegendaConfigFormState *>(pForm->FindComponent(QLatin1String(kEstado))))
        return e;
    auto *e = new TLegendaConfigFormState(pForm);
    e->SetName(QLatin1String(kEstado));
    return e;
}

// Swatches owned by frames are found too.
void Coletar(TComponent *pComponente, TLegendaConfigFormState *pEstado)
{
    for (TComponent *c : pComponente->ComponentList()) {
        if (auto *s = dynamic_cast<TShape *>(c); s && s->Tag() == kTagLegenda)
            pEstado->AdicionarShapePendente(s);
        else if (c->ComponentCount() > 0)
            Coletar(c, pEstado);
    }
}

void Vincular(TShape *pShape)
{
    // The link's name on the shape marks it as done, so a repeated pass neither wraps its handlers
    // twice nor adds a second gear. The gear needs a parent widget to sit in.
    if (!pShape || !pShape->parentWidget() || pShape->FindComponent(QLatin1String(kLink)))
        return;
    if (GHookCor)
        GHookCor(pShape);
    auto *l = new T_LegendaConfigLink(pShape);
    l->SetName(QLatin1String(kLink));
}

void ProcessarLote(QPointer<TForm> pForm)
{
    if (!pForm)
        return;
    TLegendaConfigFormState *e = Estado(pForm);
    int n = 0;
    // Shapes destroyed since collection come back null and do not count: ten live swatches give
    // steps of 4, 4 and 2, an empty form one step of 0.
    while (n < kLote && e->TemShapesPendentes())
        if (TShape *s = e->ProximoShapePendente()) {
            Vincular(s);
            ++n;
        }
    GLotes << n;
    if (e->TemShapesPendentes()) {
        // A zero timer returns to the event loop, so painting and input get a turn between steps.
        QTimer::singleShot(0, pForm, [pForm] { ProcessarLote(pForm); });
        return;
    }
    e->Concluido = true;
    e->Pendente = false;
}
}  // namespace

void DefinirHookShapeOnClick(std::function<void(TShape *)> pHook)
{
    GHookClick = std::move(pHook);
}

void DefinirHookAplicarCor(std::function<void(TShape *)> pHook)
{
    GHookCor = std::move(pHook);
}

void ExecutarHookShapeOnClick(TShape *pShape)
{
    if (GHookClick)
        GHookClick(pShape);
}

void FinalizarComponentes(TForm *pForm)
{
    if (!pForm)
        return;
    TLegendaConfigFormState *e = Estado(pForm);
    if (e->Concluido)
        return;
    // Starts from a fresh list, dropping what a background pass had left; a waiting timer then
    // finds Concluido set and stops.
    e->LimparShapesPendentes();
    Coletar(pForm, e);
    while (e->TemShapesPendentes())
        Vincular(e->ProximoShapePendente());
    e->Concluido = true;
    e->Pendente = false;
}

void CreateComponentsTask(TForm *pForm)
{
    if (!pForm)
        return;
    TLegendaConfigFormState *e = Estado(pForm);
    if (e->Pendente || e->Concluido)
        return;
    e->Pendente = true;
    GLotes.clear();
    QPointer<TForm> lForm = pForm;
    // The wait is a timer, not a sleeping thread: it never blocks the GUI thread and
    // dies with the form, so a pass never reaches a form or an application that is gone.
    QTimer::singleShot(GEspera, pForm, [lForm] {
        if (!lForm)
            return;
        TLegendaConfigFormState *e = Estado(lForm);
        if (e->Concluido)
            return;
        e->LimparShapesPendentes();
        Coletar(lForm, e);
        ProcessarLote(lForm);
    });
}

QList<int> LotesDoUltimoPasse()
{
    return GLotes;
}

void SetEsperaMs(int pMs)
{
    GEspera = pMs;
}

}  // namespace uTOtr_LegendaConfig

void TLegendaConfigFormState::AdicionarShapePendente(TShape *pShape)
{
    if (pShape)
        FShapesPendentes << pShape;
}

void TLegendaConfigFormState::LimparShapesPendentes()
{
    FShapesPendentes.clear();
    FIndiceShapePendente = 0;
}

TShape *TLegendaConfigFormState::ProximoShapePendente()
{
    // The index moves on even past a destroyed shape, so null can also mean a dead entry with more
    // still to come.
    return TemShapesPendentes() ? FShapesPendentes.at(FIndiceShapePendente++).data() : nullptr;
}

T_LegendaConfigLink::T_LegendaConfigLink(TShape *pShape) : TObjectComponent(pShape), FShape(pShape)
{
    // The shape's own handlers are saved before being replaced, so the wrappers can still call
    // them.
    FShapeOnClick = pShape->OnClick;
    FShapeOnMouseEnter = pShape->OnMouseEnter;
    FShapeOnMouseLeave = pShape->OnMouseLeave;
    pShape->OnClick = [this](QObject *) { LinkClick(); };
    pShape->OnMouseEnter = [this](QObject *s) {
        AtualizarVisibilidadeIcone(true);
        if (FShapeOnMouseEnter)
            FShapeOnMouseEnter(s);
    };
    pShape->OnMouseLeave = [this](QObject *s) {
        AtualizarVisibilidadeIcone(false);
        if (FShapeOnMouseLeave)
            FShapeOnMouseLeave(s);
    };
    FIcone = new QLabel(QString(QChar(0xF013)), pShape->parentWidget());
    FIcone->setObjectName(QStringLiteral("PZLegendaConfigIcone"));
    FIcone->setProperty("Tag", uTOtr_LegendaConfig::kTagEngrenagem);
    FIcone->setAlignment(Qt::AlignCenter);
    FIcone->setCursor(Qt::PointingHandCursor);
    FIcone->setToolTip(QStringLiteral("Configurar cor"));
    FIcone->setAttribute(Qt::WA_TranslucentBackground);
    FIcone->hide();
    FIcone->installEventFilter(this);
    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &T_LegendaConfigLink::TimerTick);
    PosicionarIcone();
}

void T_LegendaConfigLink::PosicionarIcone()
{
    if (!FShape || !FShape->parentWidget())
        return;
    if (FIcone->parentWidget() != FShape->parentWidget())
        FIcone->setParent(FShape->parentWidget());
    const QRect g = FShape->geometry();
    // Two pixels in on each side: a 16 x 16 shape at (10, 10) gets a 12 x 12 gear at (12, 12).
    FIcone->setGeometry(g.x() + 2, g.y() + 2, qMax(1, g.width() - 4), qMax(1, g.height() - 4));
    QFont f(TPZ_Fontes::Familia(QStringLiteral("Font Awesome 5 Pro Solid")));
    f.setPointSize(6);
    FIcone->setFont(f);
    FIcone->raise();
}

void T_LegendaConfigLink::AtualizarVisibilidadeIcone(bool pExibir)
{
    FExibir = pExibir;
    // Starting again replaces a pending tick, so the latest request wins: moving from shape to
    // gear asks to hide in 350 ms, then the gear's Enter asks to show in 180 ms, and it stays.
    FTimer->start(pExibir ? 180 : 350);
}

void T_LegendaConfigLink::TimerTick()
{
    FTimer->stop();
    if (!FShape)
        return;
    if (FExibir) {
        PosicionarIcone();
        // Checked at the tick, as the shape may have been hidden or disabled during the delay.
        FIcone->setVisible(FShape->isVisible() && FShape->isEnabled());
    } else {
        FIcone->hide();
    }
}

bool T_LegendaConfigLink::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    if (AObjeto == FIcone) {
        if (AEvento->type() == QEvent::MouseButtonRelease) {
            DispararEvento([this] { LinkClick(); });
            return true;
        }
        if (AEvento->type() == QEvent::Enter)
            AtualizarVisibilidadeIcone(true);
        else if (AEvento->type() == QEvent::Leave)
            AtualizarVisibilidadeIcone(false);
    }
    return TObjectComponent::eventFilter(AObjeto, AEvento);
}

void T_LegendaConfigLink::LinkClick()
{
    if (!FShape)
        return;
    if (FShapeOnClick)
        FShapeOnClick(FShape);
    uTOtr_LegendaConfig::ExecutarHookShapeOnClick(FShape);
}
