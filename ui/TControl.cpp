/*
 * Turns a control's stored look, font and docking into calls on its Qt widget, and converts
 * between TColor and QColor. The look's setters only store a value and mark it pending; Atualizar
 * then pushes the values into the font, palette and frame flags, and PintarMoldura draws the
 * borders when the widget paints. Position, visibility and enabling act on the widget at once.
 * SetAlign puts a filter on the parent, which calls Realinhar when the parent resizes or gets a
 * layout request.
 */
#include "TControl.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPalette>
#include <QEvent>
#include <QScroller>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "TPZ_Fontes.h"
#include "TPZ_Geral.h"

TColor QColorToColor(const QColor &pCor)
{
    // Red sits in the lowest byte and alpha is dropped: red 255, green 128, blue 0 gives 0x0080FF.
    return TColor(pCor.red() | (pCor.green() << 8) | (pCor.blue() << 16));
}

QString TextoDe(const QWidget *pControle)
{
    if (auto *e = qobject_cast<const QLineEdit *>(pControle))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(pControle))
        return m->toPlainText();
    if (auto *l = qobject_cast<const QLabel *>(pControle))
        return l->text();
    if (auto *c = qobject_cast<const QComboBox *>(pControle))
        return c->currentText();
    return {};
}

QColor ColorToQColor(TColor pCor)
{
    // System colours are resolved first; the bytes of the result are then read from the low end as
    // red, green and blue.
    const quint32 c = quint32(TPZ_Geral::ColorToRGB(pCor));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

int TFont::Height() const
{
    // 8 points are 10.67 pixels at 96 dpi, rounded to 11 and returned as -11.
    return -int(std::lround(FSize * 96.0 / 72.0));
}

void TFont::SetHeight(int AValue)
{
    // The sign is dropped and the size kept in whole points, so a height may not read back the
    // same: -10 gives 7.5, stored as 8, which reads back as -11.
    FSize = int(std::lround(std::abs(AValue) * 72.0 / 96.0));
}

QFont TFont::ParaQFont() const
{
    QFont q(TPZ_Fontes::Familia(FName));
    // Qt refuses point sizes of zero or less, hence the floor of 1.
    q.setPointSize(qMax(1, FSize));
    q.setBold(FBold);
    return q;
}

void TControl::SetTabletOptions(TTabletOptions AValue)
{
    FTabletOptions = AValue;
    QWidget *w = Widget();
    w->setAttribute(Qt::WA_AcceptTouchEvents, AValue & (toPressAndHold | toTouchUIForceOn));
    // Finger scrolling belongs to the scrolled area, not to its frame.
    auto *lArea = qobject_cast<QAbstractScrollArea *>(w);
    QWidget *lAlvo = lArea ? lArea->viewport() : w;
    // hasScroller asks without creating a scroller, so a control that never had finger scrolling
    // does not gain one just to release it.
    if (AValue & toSmoothScrolling)
        QScroller::grabGesture(lAlvo, QScroller::TouchGesture);
    else if (QScroller::hasScroller(lAlvo))
        QScroller::ungrabGesture(lAlvo);
}

int TControl::Left() const { return const_cast<TControl *>(this)->Widget()->x(); }
int TControl::Top() const { return const_cast<TControl *>(this)->Widget()->y(); }
int TControl::Width() const { return const_cast<TControl *>(this)->Widget()->width(); }
int TControl::Height() const { return const_cast<TControl *>(this)->Widget()->height(); }
void TControl::SetLeft(int AValue) { Widget()->move(AValue, Widget()->y()); }
void TControl::SetTop(int AValue) { Widget()->move(Widget()->x(), AValue); }
void TControl::SetWidth(int AValue) { Widget()->resize(AValue, Widget()->height()); }
void TControl::SetHeight(int AValue) { Widget()->resize(Widget()->width(), AValue); }
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    Widget()->setGeometry(ALeft, ATop, AWidth, AHeight);
}

// Delphi's Visible is the control's own flag, not whether its window shows.
bool TControl::Visible() const
{
    return !const_cast<TControl *>(this)->Widget()->isHidden();
}

void TControl::SetVisible(bool AValue)
{
    // OnVisible fires on a real change only, and after the widget has taken the new state.
    if (Visible() == AValue)
        return;
    Widget()->setVisible(AValue);
    if (OnVisible)
        OnVisible(Widget());
}

bool TControl::Enabled() const
{
    return const_cast<TControl *>(this)->Widget()->isEnabled();
}

void TControl::SetEnabled(bool AValue)
{
    if (Widget()->isEnabled() == AValue)
        return;
    Widget()->setEnabled(AValue);
    if (OnEnable)
        OnEnable(Widget());
}

namespace {

int EspessuraBorda(TFrameStyle pEstilo)
{
    switch (pEstilo) {
    case fsNone: return 0;
    case fsFlatBold: return 2;
    default: return 1;
    }
}

}  // namespace

void TControl::PintarMoldura()
{
    QWidget *w = Widget();
    auto *lArea = qobject_cast<QAbstractScrollArea *>(w);
    QWidget *lAlvo = lArea ? lArea->viewport() : w;
    // The painter has to open on the viewport of a scroll area: its paint events are for the
    // viewport, and Qt allows painting on a widget only during that widget's own paint event.
    QPainter p(lAlvo);
    const QRect r = lAlvo->rect();
    TBorderSides lLados;
    TColor lCor;
    int lEspessura;
    // A visible frame wins over the border. With hot tracking, the mouse or the focus switches
    // both colour and thickness: by default from 1 pixel (fsFlat) to 2 (fsFlatBold).
    if (FFrameVisible) {
        const bool lQuente = FFrameHotTrack && (w->underMouse() || w->hasFocus());
        lLados = FFrameSides;
        lCor = lQuente ? FFrameHotColor : FFrameColor;
        lEspessura = EspessuraBorda(lQuente ? FFrameHotStyle : FFrameStyle);
    } else {
        lLados = FBorderSides;
        lCor = FFlatColor;
        lEspessura = EspessuraBorda(FBorderOuter);
    }
    if (lEspessura <= 0 || lLados == 0)
        return;
    const QColor lCorQt = ColorToQColor(lCor);
    // The rounded border is one closed outline, so it is not split by side. The half-pixel inset
    // centres the one-pixel pen on the pixels, which keeps the line sharp and inside the widget.
    if (!FFrameVisible && FBorderOuter == fsFlatRounded) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(lCorQt, lEspessura));
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        return;
    }
    if (lLados & sdTop)
        p.fillRect(QRect(r.left(), r.top(), r.width(), lEspessura), lCorQt);
    // QRect::bottom() is the last row inside, hence the + 1: with height 20 and thickness 2,
    // bottom is 19 and the strip starts at 18, covering rows 18 and 19. The right side works the
    // same way.
    if (lLados & sdBottom)
        p.fillRect(QRect(r.left(), r.bottom() - lEspessura + 1, r.width(), lEspessura), lCorQt);
    if (lLados & sdLeft)
        p.fillRect(QRect(r.left(), r.top(), lEspessura, r.height()), lCorQt);
    if (lLados & sdRight)
        p.fillRect(QRect(r.right() - lEspessura + 1, r.top(), lEspessura, r.height()), lCorQt);
}

void TControl::Atualizar()
{
    FAparenciaPendente = false;
    QWidget *w = Widget();
    // FFont is read directly: the non-const Font() would turn ParentFont off and mark the look
    // pending again.
    if (!FParentFont) {
        QFont lFonte(TPZ_Fontes::Familia(FFont.Name()));
        lFonte.setPointSize(qMax(1, FFont.Size()));
        lFonte.setBold(FFont.Bold());
        // Has to follow setBold, which sets the weight itself and would undo Light.
        if (TPZ_Fontes::FamiliaLeve(FFont.Name()) && !FFont.Bold())
            lFonte.setWeight(QFont::Light);
        if (FFont.Quality() == fqClearType || FFont.Quality() == fqClearTypeNatural
            || FFont.Quality() == fqAntialiased)
            lFonte.setStyleStrategy(QFont::PreferAntialias);
        if (w->font() != lFonte)
            w->setFont(lFonte);
    }
    QPalette lPaleta = w->palette();
    // The theme's colours are those of a control in use: a disabled one keeps the
    // style's own greyed text and background, so it looks disabled (a field that
    // ignores typing, a button that does nothing).
    const auto lDefinir = [&lPaleta](QPalette::ColorRole pPapel, const QColor &pCor) {
        lPaleta.setColor(QPalette::Active, pPapel, pCor);
        lPaleta.setColor(QPalette::Inactive, pPapel, pCor);
    };
    // clWindowText, the default, counts as no colour of its own and leaves the palette's text
    // alone.
    if (!FParentFont && FFont.Color() != clWindowText) {
        const QColor lTexto = ColorToQColor(FFont.Color());
        lDefinir(QPalette::WindowText, lTexto);
        lDefinir(QPalette::Text, lTexto);
        lDefinir(QPalette::ButtonText, lTexto);
    }
    if (FDisabledTextColor != clNone) {
        const QColor lDesabilitado = ColorToQColor(FDisabledTextColor);
        lPaleta.setColor(QPalette::Disabled, QPalette::WindowText, lDesabilitado);
        lPaleta.setColor(QPalette::Disabled, QPalette::ButtonText, lDesabilitado);
        lPaleta.setColor(QPalette::Disabled, QPalette::Text, lDesabilitado);
    }
    const bool lPintaFundo = !FParentColor && !FTransparent;
    if (lPintaFundo) {
        const QColor lFundo = ColorToQColor(FColor);
        // Without a group, setColor covers the disabled state too, so the Window background stays
        // the same there, unlike Button and Base.
        lPaleta.setColor(QPalette::Window, lFundo);
        lDefinir(QPalette::Button, lFundo);
        lDefinir(QPalette::Base, lFundo);
    }
    // Unchanged values are not set again: each set re-resolves every child widget.
    if (lPaleta != w->palette())
        w->setPalette(lPaleta);
    if (w->autoFillBackground() != lPintaFundo)
        w->setAutoFillBackground(lPintaFundo);

    // Frames are painted by the control itself (style sheets cost too much to polish).
    const bool lMoldura = TemMolduraPropria();
    // The platform's frame would show beside the painted one. Line edits and combos get theirs
    // back when the own frame goes; another QFrame is touched only while it has an own frame.
    if (auto *lEdit = qobject_cast<QLineEdit *>(w))
        lEdit->setFrame(!lMoldura);
    else if (auto *lCombo = qobject_cast<QComboBox *>(w))
        lCombo->setFrame(!lMoldura);
    else if (auto *lFrame = qobject_cast<QFrame *>(w); lFrame && lMoldura)
        lFrame->setFrameShape(QFrame::NoFrame);
    // With this attribute Qt repaints the widget as the mouse enters and leaves, which
    // PintarMoldura needs to switch to the hot colour and back.
    w->setAttribute(Qt::WA_Hover, lMoldura && FFrameHotTrack);
    if (lMoldura)
        w->update();
    // Runs last, so an override finds the widget's font and palette already set.
    AplicarAparenciaExtra();
}

namespace {

// Watches a parent and re-aligns its docked children after each resize.
class TAlinhador : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() == QEvent::Resize || AEvento->type() == QEvent::LayoutRequest)
            TControl::Realinhar(static_cast<QWidget *>(AObjeto));
        // Only watches: the parent still has to handle the event itself.
        return false;
    }
};

}  // namespace

void TControl::SetAlign(TAlign AValue)
{
    FAlign = AValue;
    QWidget *lPai = Widget()->parentWidget();
    if (!lPai)
        return;
    // TAlinhador has no meta-object of its own, so findChild would answer any child.
    const QObjectList &lFilhos = lPai->children();
    // One filter serves all docked children of a parent, and being its child it is freed with it.
    if (std::none_of(lFilhos.begin(), lFilhos.end(),
                     [](QObject *o) { return dynamic_cast<TAlinhador *>(o) != nullptr; }))
        lPai->installEventFilter(new TAlinhador(lPai));
    Realinhar(lPai);
}

// Each docked child takes a strip from the free rectangle, so order matters. In a 200 x 100
// parent, a top child of height 20 gets the full width; a left child of width 50 then gets (0, 20,
// 50, 80), and the client control the remaining (50, 20, 150, 80).
void TControl::Realinhar(QWidget *pParent)
{
    QRect lLivre = pParent->contentsRect();
    TControl *lCliente = nullptr;
    for (QObject *lFilho : pParent->children()) {
        auto *lControle = dynamic_cast<TControl *>(lFilho);
        // Hidden controls take no space, and children that are not a TControl, such as the filter,
        // are skipped.
        if (!lControle || lControle->FAlign == alNone || lControle->Widget()->isHidden())
            continue;
        QWidget *w = lControle->Widget();
        switch (lControle->FAlign) {
        case alTop:
            w->setGeometry(lLivre.left(), lLivre.top(), lLivre.width(), w->height());
            lLivre.setTop(lLivre.top() + w->height());
            break;
        case alBottom:
            w->setGeometry(lLivre.left(), lLivre.bottom() - w->height() + 1, lLivre.width(), w->height());
            lLivre.setBottom(lLivre.bottom() - w->height());
            break;
        case alLeft:
            w->setGeometry(lLivre.left(), lLivre.top(), w->width(), lLivre.height());
            lLivre.setLeft(lLivre.left() + w->width());
            break;
        case alRight:
            w->setGeometry(lLivre.right() - w->width() + 1, lLivre.top(), w->width(), lLivre.height());
            lLivre.setRight(lLivre.right() - w->width());
            break;
        default:
            lCliente = lControle;  // the client control takes what the others leave
            break;
        }
    }
    // Placed after the loop, since children created after the client control may still take their
    // strips.
    if (lCliente)
        lCliente->Widget()->setGeometry(lLivre);
}
