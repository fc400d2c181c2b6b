/*
 * Lays out a caption, a hint, a close picture and an empty content panel, and turns mouse drags
 * into moves of the frame's parent widget. A press reaches FrameMouseDown either from the frame's
 * own handler or, for PnContent, through eventFilter. It either hands the move to the window
 * system or records a starting point that Arrastar uses until the release clears FArrastando. The
 * close picture goes through the same filter but ends in Img_CloseClick.
 */
#include "iFrm_Localizar.h"

#include <QMouseEvent>
#include <QWindow>

#include "TGlifos.h"

namespace {

constexpr TColor kSkyBlue = 0xF0CAA6;  // the design colour; the owner recolours the frame

TLabel *Rotulo(TFrm_Search *f, const char *pNome, const QString &pTexto, int pAlturaFonte)
{
    auto *l = new TLabel(f, f);
    l->SetName(QLatin1String(pNome));
    l->setObjectName(QLatin1String(pNome));
    l->SetCaption(pTexto);
    l->Font().SetName(QStringLiteral("Segoe UI Light"));
    l->Font().SetBold(true);
    l->Font().SetHeight(pAlturaFonte);
    l->Font().SetColor(clWhite);
    l->SetTransparent(true);
    return l;
}

}  // namespace

TFrm_Search::TFrm_Search(TComponent *AOwner, QWidget *AParent) : TFrame(AOwner, AParent)
{
    setObjectName(QStringLiteral("Frm_Search"));
    SetColor(kSkyBlue);
    LblCaption = Rotulo(this, "LblCaption", QStringLiteral("Localizar"), -19);
    LblInformation = Rotulo(this, "LblInformation", QStringLiteral("[F3] para continuar a busca"), -16);
    LblInformation->SetAlignment(taCenter);
    LblInformation->setAlignment(Qt::AlignCenter);
    LblInformation->Atualizar();
    // A designed size is a minimum: where the fonts are wider the frame grows, so the hint is never cut.
    const int lLargura = qMax(234, LblInformation->sizeHint().width() + 15);
    // A hint 200 wide gives 215, so the minimum of 234 holds; one 250 wide gives a frame of 265.
    // The label below takes the frame width less 15, which is then exactly the 250 it needs.
    resize(lLargura, 128);
    LblInformation->setGeometry(7, 99, lLargura - 15, 24);
    LblCaption->Atualizar();
    LblCaption->adjustSize();
    // Centred, but never left of 75: in a frame of 234 a caption 80 wide lands at 77, while one
    // 100 wide would land at 67 and is held at 75.
    LblCaption->move(qMax(75, (lLargura - LblCaption->width()) / 2), 6);

    Img_Close = new TImage(this, this);
    Img_Close->SetName(QStringLiteral("Img_Close"));
    Img_Close->setObjectName(QStringLiteral("Img_Close"));
    Img_Close->setGeometry(lLargura - 39, 8, 31, 31);
    Img_Close->SetStretch(true);
    Img_Close->SetTransparent(true);
    Img_Close->SetPicture(TGlifos::Glifo(0xF057, 31, Qt::white));  // a circled cross
    Img_Close->setCursor(Qt::PointingHandCursor);
    Img_Close->setToolTip(QStringLiteral("Fechar"));
    // The picture and PnContent are child widgets and get their mouse events first, so the frame
    // has to watch them through eventFilter.
    Img_Close->installEventFilter(this);

    PnContent = new TPanel(this, this);
    PnContent->SetName(QStringLiteral("PnContent"));
    PnContent->setObjectName(QStringLiteral("PnContent"));
    PnContent->setGeometry(7, 41, lLargura - 15, 56);
    PnContent->SetBevelOuter(bvNone);
    PnContent->installEventFilter(this);
}

void TFrm_Search::FrameMouseDown(const QPoint &pGlobal)
{
    QWidget *lPai = parentWidget();
    if (!lPai)
        return;
    // A widget that holds an explicit grab would go on receiving the mouse events, so it is
    // released before the move starts.
    if (QWidget *lGrab = QWidget::mouseGrabber())
        lGrab->releaseMouse();
    lPai->raise();
    // A window lets the window manager move it; elsewhere (a panel over a preview,
    // or no window manager) the frame moves its parent with the mouse.
    if (lPai->isWindow() && lPai->windowHandle() && lPai->windowHandle()->startSystemMove())
        return;
    // Reached only when no system move began. After a successful startSystemMove the flag stays
    // false and Arrastar ignores the moves.
    FArrastando = true;
    FMouseInicial = pGlobal;
    FPaiInicial = lPai->pos();
}

void TFrm_Search::Arrastar(const QPoint &pGlobal)
{
    // Each position is worked out from the starting points, not from the last move, so rounding or
    // skipped events do not add up. With the parent at (100, 50) and a press at (400, 300), a
    // pointer at (410, 295) puts the parent at (110, 45).
    if (FArrastando && parentWidget())
        parentWidget()->move(FPaiInicial + (pGlobal - FMouseInicial));
}

void TFrm_Search::Img_CloseClick()
{
    if (QWidget *lPai = parentWidget())
        lPai->hide();
    // Runs after the hide, so the handler finds the parent already hidden; it is called even when
    // there is no parent.
    if (OnWindowEvent)
        DispararEvento(OnWindowEvent, nullptr);
}

void TFrm_Search::mousePressEvent(QMouseEvent *AEvent)
{
    FrameMouseDown(AEvent->globalPosition().toPoint());
    AEvent->accept();
}

void TFrm_Search::mouseMoveEvent(QMouseEvent *AEvent)
{
    Arrastar(AEvent->globalPosition().toPoint());
}

void TFrm_Search::mouseReleaseEvent(QMouseEvent *)
{
    FArrastando = false;
}

bool TFrm_Search::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    const auto *m = dynamic_cast<QMouseEvent *>(AEvento);
    if (!m)
        return TFrame::eventFilter(AObjeto, AEvento);
    if (AObjeto == Img_Close) {
        // The picture is a button: pressing it never drags.
        if (AEvento->type() == QEvent::MouseButtonRelease && Img_Close->rect().contains(m->position().toPoint()))
            Img_CloseClick();
        return AEvento->type() == QEvent::MouseButtonPress || AEvento->type() == QEvent::MouseButtonRelease;
    }
    if (AObjeto == PnContent) {
        switch (AEvento->type()) {
        case QEvent::MouseButtonPress: FrameMouseDown(m->globalPosition().toPoint()); return true;
        // Moves are swallowed only while the frame itself is dragging; otherwise the panel still
        // gets them.
        case QEvent::MouseMove: Arrastar(m->globalPosition().toPoint()); return FArrastando;
        case QEvent::MouseButtonRelease: FArrastando = false; return false;
        default: break;
        }
    }
    return TFrame::eventFilter(AObjeto, AEvento);
}
