/*
 * Builds and drives a hover menu made of panels: a bar of entries, drop-downs below it and
 * fly-outs beside those. The depth in FNivel decides the behaviour: 0 is the root wrapping the
 * host bar, 1 a bar entry, 2 a drop-down entry, and everything deeper sits in the fly-out of its
 * level 2 ancestor. AdicionarCaminho walks a path of captions and calls Add, which makes the
 * panel, the popup when first needed, and the lookup key. From then on the items filter their
 * widgets' mouse events, and FSelected, set along the chain up to the root, works with two timers
 * to open and close popups.
 */
#include "ui/layout/menu/uT_MenuDinamico.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "TCoresSistema.h"
#include "TPZ_Geral.h"
#include "TPZ_Fontes.h"
#include "ui/layout/menu/uT_Monitor.h"
#include "uT_TipoComumRecord.h"

namespace uT_MenuDinamico {
QString NomeFonte = QStringLiteral("Segoe UI");
int AlturaItem = 33;
}  // namespace uT_MenuDinamico

using namespace uT_MenuDinamico;

namespace {

const TCoresSistema &Cores()
{
    return CoresSistemaAtual();
}

QString CorCss(TColor c)
{
    return ColorToQColor(c).name();
}

// Acts only on a TAdvSmoothPanel; a host bar of another class, or a null panel, is left as it is.
// clNone gives opacity 0, which lets the parent show through.
void Preencher(QWidget *pPainel, TColor pCor)
{
    if (auto *p = qobject_cast<TAdvSmoothPanel *>(pPainel)) {
        p->Fill.Color = pCor;
        p->Fill.Opacity = pCor == clNone ? 0 : 255;
        p->Fill.ColorTo = clNone;
        p->Fill.GradientType = gtSolid;
        p->Fill.BorderColor = clNone;
        p->update();
    }
}

// A null label is skipped, so callers can pass the icon and the arrow without checking whether the
// entry has them.
void FundoRotulo(QLabel *l, TColor pFundo, TColor pTexto)
{
    if (l)
        l->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(CorCss(pFundo), CorCss(pTexto)));
}

// The direction counts only when the layout is created; later calls return the existing one. The
// stretch added here stays last and packs the entries to the start, and Empilhar and
// PaineisNaColuna rely on it.
QBoxLayout *Caixa(QWidget *w, QBoxLayout::Direction d)
{
    if (auto *l = qobject_cast<QBoxLayout *>(w->layout()))
        return l;
    auto *l = new QBoxLayout(d, w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addStretch();
    return l;
}

// Adds before the trailing stretch, so entries keep the order they were added.
void Empilhar(QWidget *pColuna, QWidget *pPainel, QBoxLayout::Direction d)
{
    QBoxLayout *l = Caixa(pColuna, d);
    // With three entries and the stretch, count() is 4 and the new panel goes in at index 3, just
    // before the stretch.
    l->insertWidget(qMax(0, l->count() - 1), pPainel);
}

// Leaves out the trailing stretch, which has no widget, so callers can use itemAt(i)->widget() for
// each index below the result.
int PaineisNaColuna(QWidget *pColuna)
{
    return pColuna && pColuna->layout() ? pColuna->layout()->count() - 1 : 0;
}

}  // namespace

// Takes the top from GetTop at each opening, since the bar or entry may have moved since the popup
// was built. The x set earlier is kept. A plain setVisible would skip both this and the raise
// above sibling widgets.
void TPanelMenuTopDinamico::SetVisible(bool pEnabled)
{
    if (pEnabled && GetTop)
        move(x(), GetTop());
    setVisible(pEnabled);
    if (pEnabled)
        raise();
}

T_MenuDinamicoItem::T_MenuDinamicoItem(TComponent *AOwner) : TObjectComponent(AOwner)
{
    FCorFont = Cores().CorFont;
}

QWidget *T_MenuDinamicoItem::Form() const
{
    TComponent *o = Owner();
    return o ? qobject_cast<QWidget *>(o->ComponentObject()) : nullptr;
}

// Changes the caption and its label, but not the key the parent stored in Add, so Find still
// answers to the old text.
void T_MenuDinamicoItem::SetCaption(const QString &pCaption)
{
    FCaption = pCaption;
    if (FTexto)
        FTexto->setText(pCaption);
}

// Bar entries keep their title colours. An entry not yet added has level -1, so only the flag is
// stored and Add applies the colour.
void T_MenuDinamicoItem::SetEnabled(bool pEnabled)
{
    FEnabled = pEnabled;
    if (FNivel >= 2)
        AplicarCorTexto();
}

void T_MenuDinamicoItem::AplicarCorTexto()
{
    const TColor c = FEnabled ? Cores().CorFont : TPZ_Geral::ClareiaCor(Cores().CorFont, 40);
    FCorFont = c;
    for (QLabel *l : {FTexto, FIcone, FSeta})
        if (l)
            FundoRotulo(l, Cores().CorCard, c);
}

// Never opens a popup: true leaves it as it is and false hides it. OnTimerEnter checks FVisible
// before opening one. The level test keeps the root from hiding the host bar.
void T_MenuDinamicoItem::SetVisible(bool pVisible)
{
    FVisible = pVisible;
    if (FPanelItens && FNivel > 0)
        FPanelItens->setVisible(pVisible && FPanelItens->isVisible());
}

void T_MenuDinamicoItem::SetOnClick(const TNotifyEvent &pEvento)
{
    FOnClick = pEvento;
}

T_MenuDinamicoItem *T_MenuDinamicoItem::Find(const QString &pCaption) const
{
    for (const auto &[k, i] : FItems)
        if (k == pCaption)
            return i;
    return nullptr;
}

bool T_MenuDinamicoItem::MenuAberto() const
{
    for (const auto &[k, i] : FItems)
        if (i->FPanelItens && i->FNivel > 0 && i->FPanelItens->isVisible())
            return true;
    return false;
}

// Finds the item whose popup holds the columns for entries added under this one. From level 4 it
// climbs through level 3 and stops at level 2; items at level 2 or above return themselves.
T_MenuDinamicoItem *T_MenuDinamicoItem::DonoDasColunas()
{
    T_MenuDinamicoItem *L = this;
    while (L->FNivel > 2 && L->FParent)
        L = L->FParent;
    return L;
}

// Needs FPanelItens to exist already, because it is the parent of the column. The new column goes
// to the right of the others and becomes the one that Add fills.
void T_MenuDinamicoItem::NovaColuna()
{
    auto *c = new TPanelMenuTopDinamico(this, FPanelItens);
    c->setFixedWidth(FLargura);
    Preencher(c, Cores().CorCard);
    Caixa(c, QBoxLayout::TopToBottom);
    Empilhar(FPanelItens, c, QBoxLayout::LeftToRight);
    c->show();
    FColunas << c;
    FCurrentPanelItens = c;
}

// The popup is a child of the form, not of the entry's panel, so it isn't clipped to the bar or to
// a column. It starts hidden and with no height; AjustarAltura sizes it after each entry.
void T_MenuDinamicoItem::CriarPopup(T_MenuDinamicoItem *P)
{
    QWidget *lForm = Form();
    auto *lPopup = new TPanelMenuTopDinamico(P, lForm);
    lPopup->hide();
    lPopup->setContentsMargins(4, 0, 0, 4);
    Preencher(lPopup, Cores().CorCard);
    Caixa(lPopup, QBoxLayout::LeftToRight);
    const QSize lMonitor = uT_Monitor::Tamanho(lForm);
    QWidget *lPainel = P->FPanelPrincipal;
    const QPoint lNoForm = lPainel->mapTo(lForm, QPoint(0, 0));
    if (P->FNivel == 1) {
        QWidget *lBarra = P->FParent ? P->FParent->FPanelPrincipal.data() : lPainel->parentWidget();
        const int lTopo = lBarra->mapTo(lForm, QPoint(0, 0)).y() + lPainel->height() + 4;
        lPopup->move(lNoForm.x(), lTopo);
        // Measures the bar again at each opening, so the drop-down follows it if it moves or
        // changes height. The raw pointers captured here require the bar and the form to outlive
        // the popup.
        lPopup->GetTop = [lBarra, lForm] {
            return lBarra->mapTo(lForm, QPoint(0, 0)).y() + lBarra->height() + 4;
        };
    } else {
        // On a 1920 pixel wide monitor the limit is 1870. An entry 200 wide at x 1500 would put
        // its fly-out at 1700, ending at 1900, so it opens at 1300 instead.
        int lEsquerda = lNoForm.x() + lPainel->width();
        if (lEsquerda + P->FLargura >= lMonitor.width() - 50)
            lEsquerda = lNoForm.x() - P->FLargura;  // opens on the other side of the column
        lPopup->move(lEsquerda, lNoForm.y());
        lPopup->GetTop = [lPainel, lForm] { return lPainel->mapTo(lForm, QPoint(0, 0)).y(); };
    }
    lPopup->resize(P->FLargura, 0);
    P->FPanelItens = lPopup;
    // Entering the popup counts as entering P, which keeps P and its ancestors selected while the
    // pointer is inside.
    lPopup->installEventFilter(P);
    P->NovaColuna();
    // The first column is 10 pixels narrower than the popup; Add gives its entries the same width
    // while it is the only column.
    P->FColunas.first()->setFixedWidth(P->FLargura - 10);
    P->FFirstPanel = true;
}

// Sizes the popup to its tallest column. With columns of 20 and 3 entries of 33 pixels and a width
// of 200, it becomes 400 by 664: 660 for the entries plus 4 for the bottom margin.
void T_MenuDinamicoItem::AjustarAltura()
{
    if (!FPanelItens || FNivel < 1)
        return;
    int lAltura = 0;
    const int lLargura = FLargura * int(FColunas.size());
    for (TPanelMenuTopDinamico *c : FColunas) {
        int h = 0;
        for (int i = 0; i < PaineisNaColuna(c); ++i)
            h += c->layout()->itemAt(i)->widget()->height();
        lAltura = qMax(lAltura, h);
    }
    FPanelItens->resize(lLargura, lAltura + 4);
}

// Set the caption and icon before calling this, because the labels are built here. The entry
// copies width, font and alignment from its parent now, so later changes to the parent don't reach
// it.
void T_MenuDinamicoItem::Add(T_MenuDinamicoItem *pItem)
{
    T_MenuDinamicoItem *P = this;
    pItem->FParent = P;
    pItem->FTipo = FTipo;
    pItem->FLargura = FLargura;
    pItem->FFontSize = FFontSize;
    pItem->FFontHeigth = FFontHeigth;
    pItem->FMenuPrincipal = FMenuPrincipal;
    pItem->FAlinhamento = FAlinhamento;
    T_MenuDinamicoItem *L = DonoDasColunas();
    const QSize lMonitor = uT_Monitor::Tamanho(Form());

    // Fly-outs wrap into columns; the drop-downs of the bar never do.
    if (P->FNivel >= 2 && L->FCurrentPanelItens && L->FPanelItens) {
        const int lPaineis = PaineisNaColuna(L->FCurrentPanelItens);
        // Counts a separator as a full entry. With a height of 1080, entries of 33 and a popup at
        // y 500, 16 entries reach 1028 and still fit below 1040; 17 reach 1061, so the 18th starts
        // a new column. Twenty entries is the limit in any case.
        if (lPaineis * AlturaItem + L->FPanelItens->y() >= lMonitor.height() - 40 || lPaineis >= 20) {
            L->FFirstPanel = false;
            L->NovaColuna();
            QWidget *lPopup = L->FPanelItens;
            lPopup->resize(lPopup->width() + FLargura, lPopup->height());
            // The wider popup moves left by one column if it comes too close to the right edge,
            // but not past 0. The move lasts, because GetTop sets only the y.
            if (lPopup->x() + lPopup->width() >= lMonitor.width() - 40)
                lPopup->move(qMax(0, lPopup->x() - FLargura), lPopup->y());
        }
    }
    // Created with the first sub-entry, so an entry without any has no popup to open on hover. It
    // must come before the column is chosen below.
    if (P->FNivel >= 1 && !P->FPanelItens)
        CriarPopup(P);

    // The entry's own panel.
    QWidget *lColuna = P->FNivel == 0 ? P->FPanelItens.data() : L->FCurrentPanelItens.data();
    auto *lPainel = new TAdvSmoothPanel(pItem, lColuna);
    lPainel->setObjectName(QString());
    Preencher(lPainel, Cores().CorCard);
    lPainel->setFixedHeight(AlturaItem);
    lPainel->installEventFilter(pItem);
    pItem->FPanelPrincipal = lPainel;
    auto *lLinha = new QHBoxLayout(lPainel);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->setSpacing(0);

    if (!pItem->Icone.isEmpty()) {
        pItem->FIcone = new QLabel(pItem->Icone, lPainel);
        QFont f(TPZ_Fontes::Familia(QStringLiteral("Font Awesome 5 Pro Regular")));
        f.setPointSize(12);
        pItem->FIcone->setFont(f);
        pItem->FIcone->setFixedWidth(20);
        pItem->FIcone->setAlignment(Qt::AlignCenter);
        pItem->FIcone->setContentsMargins(5, 0, 0, 0);
        FundoRotulo(pItem->FIcone, Cores().CorCard, pItem->FCorFont);
        pItem->FIcone->installEventFilter(pItem);
    }
    pItem->FTexto = new QLabel(pItem->FCaption, lPainel);
    // The panel, icon and caption share one filter, so the mouse reaches the same handlers over
    // any of them.
    pItem->FTexto->installEventFilter(pItem);
    QFont lFonte(TPZ_Fontes::Familia(NomeFonte));
    // The height is stored as a negative number, as in -11, while Qt wants a positive pixel size.
    lFonte.setPixelSize(qAbs(FFontHeigth));
    pItem->FTexto->setFont(lFonte);
    pItem->FTexto->setWordWrap(true);
    if (P->FNivel == 0) {
        pItem->FTexto->setAlignment(Qt::AlignCenter);
        FundoRotulo(pItem->FTexto, Cores().CorTitulo, Cores().CorFontMenuPrincipal);
        Preencher(lPainel, Cores().CorTitulo);
    } else {
        pItem->FTexto->setAlignment((FAlinhamento == TAl_Direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        pItem->FTexto->setContentsMargins(5, 0, 0, 0);
        FundoRotulo(pItem->FTexto, Cores().CorCard, pItem->FCorFont);
    }
    if (pItem->FCaption == QLatin1String("-")) {
        // A separator line.
        pItem->FTexto->setText(QString(7, QChar(0x2E3B)));
        pItem->FTexto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lPainel->setFixedHeight(10);
    }
    const bool lDireita = FAlinhamento == TAl_Direita;
    if (pItem->FIcone && !lDireita)
        lLinha->addWidget(pItem->FIcone);
    lLinha->addWidget(pItem->FTexto, 1);
    if (pItem->FIcone && lDireita)
        lLinha->addWidget(pItem->FIcone);

    if (P->FNivel == 0) {
        if (FTipo == TTpMn_Simples) {
            pItem->FTexto->hide();
            if (pItem->FIcone)
                pItem->FIcone->hide();
            // Fully transparent: the host bar shows through.
            Preencher(lPainel, clNone);
            lPainel->Fill.BorderColor = clNone;
            lPainel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            // Lifts the fixed height set above, so the invisible entry can fill the whole host bar
            // and react to the pointer anywhere on it.
            lPainel->setMinimumHeight(0);
            lPainel->setMaximumHeight(QWIDGETSIZE_MAX);
        } else {
            lPainel->setFixedWidth(qMax(60, pItem->FTexto->sizeHint().width() + 10));
        }
        Empilhar(lColuna, lPainel, QBoxLayout::LeftToRight);
        pItem->FNivel = 1;
    } else {
        // With a width of 200, entries are 190 wide in a lone first column and 200 once a second
        // column exists.
        lPainel->setFixedWidth(FLargura - (L->FFirstPanel && L->FColunas.size() == 1 ? 10 : 0));
        Empilhar(lColuna, lPainel, QBoxLayout::TopToBottom);
        // The arrow of an entry that now has sub-entries.
        if (P->FNivel >= 2 && !P->FSeta && P->FPanelPrincipal) {
            P->FSeta = new QLabel(lDireita ? QString(QChar(0xF104)) : QString(QChar(0xF105)), P->FPanelPrincipal);
            P->FSeta->setFont(QFont(TPZ_Fontes::Familia(QStringLiteral("Font Awesome 5 Pro Regular"))));
            P->FSeta->setFixedWidth(10);
            FundoRotulo(P->FSeta, Cores().CorCard, P->FCorFont);
            auto *lLinhaP = qobject_cast<QHBoxLayout *>(P->FPanelPrincipal->layout());
            if (lDireita)
                lLinhaP->insertWidget(0, P->FSeta);
            else
                lLinhaP->addWidget(P->FSeta);
        }
        if (P->FNivel > 2) {
            // A group header: bold, no arrow; its entries indented.
            QFont b = P->FTexto->font();
            b.setBold(true);
            P->FTexto->setFont(b);
            if (P->FSeta)
                P->FSeta->hide();
            // Entries under a level 3 header are indented 15 pixels, under a level 4 header 30,
            // since they share one column with it.
            pItem->FTexto->setContentsMargins((5 + 10) * (P->FNivel - 2), 0, 0, 0);
        }
        pItem->FNivel = P->FNivel + 1;
        L->AjustarAltura();
    }
    lPainel->show();
    // The enabled state may have been set before the labels existed, so the colour is applied now.
    if (pItem->FNivel >= 2)
        pItem->AplicarCorTexto();

    QString lChave = pItem->FTexto->text();
    // Keys are unique within a parent: a second "Itens" becomes "+Itens" and a third "++Itens", in
    // the label as well. FCaption keeps the original text.
    while (P->Find(lChave))
        lChave.prepend(QLatin1Char('+'));
    if (lChave != pItem->FTexto->text())
        pItem->FTexto->setText(lChave);
    P->FItems.append({lChave, pItem});
}

// Selecting the ancestors too keeps their popups open while the pointer is on a sub-entry. The
// root is left out.
void T_MenuDinamicoItem::SelecionarAteARaiz(bool pSelecionado)
{
    for (T_MenuDinamicoItem *i = this; i && i->FNivel > 0; i = i->FParent)
        i->FSelected = pSelecionado;
}

void T_MenuDinamicoItem::PintarFundo(TColor pCor, TColor pTitulo)
{
    Preencher(FPanelPrincipal, pCor);
    FundoRotulo(FTexto, pTitulo, FNivel == 1 ? Cores().CorFontMenuPrincipal : FCorFont);
    FundoRotulo(FIcone, pCor, FCorFont);
    FundoRotulo(FSeta, pCor, FCorFont);
}

void T_MenuDinamicoItem::OnMouseEnter(QObject *Sender)
{
    SelecionarAteARaiz(true);
    // The popup itself, disabled entries and group headers aren't highlighted, but they still keep
    // the chain selected.
    if (Sender != FPanelItens && FEnabled && (FNivel < 3 || FItems.isEmpty())) {
        const TColor c = TPZ_Geral::EscureceCor(FNivel == 1 ? Cores().CorTitulo : Cores().CorCard, 20);
        PintarFundo(c, c);
    }
    if (FTimer)
        FTimer->stop();
    if (!FTimerEnter) {
        FTimerEnter = new QTimer(this);
        FTimerEnter->setInterval(200);
        connect(FTimerEnter, &QTimer::timeout, this, &T_MenuDinamicoItem::OnTimerEnter);
    }
    FAbrindo = true;
    FTimerEnter->start();
}

// Clears the whole chain and waits 150 ms before closing, which gives the Enter event of a
// neighbouring entry or popup time to select its own chain again.
void T_MenuDinamicoItem::OnMouseLeave(QObject *)
{
    if (FFechando)
        return;
    PintarFundo(Cores().CorCard, FNivel == 1 ? Cores().CorTitulo : Cores().CorCard);
    SelecionarAteARaiz(false);
    if (!FTimer) {
        FTimer = new QTimer(this);
        FTimer->setInterval(150);
        connect(FTimer, &QTimer::timeout, this, &T_MenuDinamicoItem::OnTimer);
    }
    FFechando = true;
    FTimer->start();
}

void T_MenuDinamicoItem::OnTimer()
{
    // The timer keeps running here, so a selected entry is checked again every 150 ms until it is
    // left or the timer is stopped.
    if (FSelected)
        return;
    if (FPanelItens && FNivel > 0)
        FPanelItens->hide();
    // Ancestors that the pointer has selected again keep their popups; the others close together
    // with this one.
    for (T_MenuDinamicoItem *i = this; i && i->FNivel > 0; i = i->FParent)
        if (!i->FSelected && i->FPanelItens)
            i->FPanelItens->hide();
    FFechando = false;
    if (FTimer)
        FTimer->stop();
}

void T_MenuDinamicoItem::OnTimerEnter()
{
    // Runs 200 ms after entering, so a pointer that has already moved on opens nothing. The
    // previous entry's 150 ms close comes first when moving between neighbours.
    if (FSelected && Popup() && FVisible) {
        Popup()->SetVisible(true);
        for (TPanelMenuTopDinamico *c : FColunas)
            c->show();
    }
    FAbrindo = false;
    if (FTimerEnter)
        FTimerEnter->stop();
}

void T_MenuDinamicoItem::ItemClick()
{
    if (!FEnabled)
        return;
    // Cleared first because OnMouseLeave returns early while a close is pending, and OnTimer would
    // then refuse to hide a selected entry. Calling OnTimer directly skips the 150 ms wait.
    FSelected = false;
    OnMouseLeave(this);
    OnTimer();
    // Every open popup of the menu goes, so the menu disappears before the command runs.
    for (T_MenuDinamicoItem *i = FParent; i; i = i->FParent)
        if (i->FNivel > 0 && i->FPanelItens) {
            i->FSelected = false;
            i->FPanelItens->hide();
        }
    // Lets the hiding be drawn even if the command blocks. Other pending events and timers can
    // also run here, before FOnClick.
    QApplication::processEvents();
    if (FOnClick)
        FOnClick(this);
}

bool T_MenuDinamicoItem::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    switch (AEvento->type()) {
    case QEvent::Enter:
        OnMouseEnter(AObjeto);
        break;
    case QEvent::Leave:
        OnMouseLeave(AObjeto);
        break;
    case QEvent::MouseButtonRelease:
        // A release on an entry with a handler is consumed, even when ItemClick ignores it because
        // the entry is disabled. Without a handler, the event goes on as usual.
        if (AObjeto != FPanelItens && FOnClick) {
            ItemClick();
            return true;
        }
        break;
    default:
        break;
    }
    return TObjectComponent::eventFilter(AObjeto, AEvento);
}

T_MenuDinamico::T_MenuDinamico(TComponent *AOwner, QWidget *pPanel) : TObjectComponent(AOwner), FPanelPrincipal(pPanel)
{
    QWidget *lForm = TControlBase<QWidget>::OwnerWidget(AOwner);
    // The root must exist before the setters below, since they write through FItems. The host bar
    // serves as both its panel and its container, so level 1 entries land directly on the bar.
    FItems = new T_MenuDinamicoItem(AOwner);
    FItems->FPanelPrincipal = pPanel;
    FItems->FPanelItens = pPanel;
    FItems->FCurrentPanelItens = pPanel;
    FItems->FNivel = 0;
    FItems->FMenuPrincipal = this;
    NomeFonte = QStringLiteral("Segoe UI");
    SetLargura(200);
    SetFontSize(8);
    SetTipo(TTpMn_Completo);
    SetAlinhamento(TAl_Esquerda);
    SetFontHeigth(-11);
    const QSize m = uT_Monitor::Tamanho(lForm);
    // A 1920x1080 monitor gets entries of 33 pixels, 1600x900 gets 31, and 1366x768 gets 28 with a
    // width of 180 and a 10 pixel font.
    if (m.width() > 1700 && m.height() > 900) {
        AlturaItem = 33;
    } else {
        AlturaItem = 31;
        if (m.height() <= 800) {
            AlturaItem = 28;
            SetLargura(180);
            SetFontHeigth(-10);
        }
    }
}

// Like the setters below, it updates the menu and the root only. Entries copy from their parent in
// Add, so a change reaches just the bar entries added later and what is built under them.
void T_MenuDinamico::SetLargura(int v)
{
    FLargura = v;
    FItems->FLargura = v;
}
void T_MenuDinamico::SetFontSize(int v)
{
    FFontSize = v;
    FItems->FFontSize = v;
}
void T_MenuDinamico::SetFontHeigth(int v)
{
    FFontHeigth = v;
    FItems->FFontHeigth = v;
}
void T_MenuDinamico::SetTipo(TTipoMenu v)
{
    FTipo = v;
    FItems->FTipo = v;
}
void T_MenuDinamico::SetAlinhamento(TAlinhamentoMenu v)
{
    FAlinhamento = v;
    FItems->FAlinhamento = v;
}

T_MenuDinamicoItem *T_MenuDinamico::AdicionarCaminho(TComponent *pDono, const QStringList &pCaminho,
                                                     const TNotifyEvent &pClick, bool pEnabled, const QString &pNome,
                                                     const QString &pIcone)
{
    T_MenuDinamicoItem *lAtual = FItems;
    for (int i = 0; i < pCaminho.size(); ++i) {
        T_MenuDinamicoItem *lFilho = lAtual->Find(pCaminho[i]);
        // A trailing "-" makes a new separator each time, while other captions reuse the entry
        // found. After "Cadastros" > "Clientes", adding "Cadastros" > "Produtos" creates only the
        // last one.
        if (!lFilho || (pCaminho[i] == QLatin1String("-") && i == pCaminho.size() - 1)) {
            lFilho = new T_MenuDinamicoItem(pDono);
            lFilho->SetCaption(pCaminho[i]);
            // Only a newly created last entry takes the icon and state. Intermediate ones start
            // enabled and without an icon, and an existing entry keeps what it had.
            if (i == pCaminho.size() - 1) {
                lFilho->Icone = pIcone;
                lFilho->FEnabled = pEnabled;
            }
            lAtual->Add(lFilho);
        }
        lAtual = lFilho;
    }
    // Unlike the icon and state, a given handler also replaces the one on an existing entry; an
    // empty one leaves it alone.
    if (pClick)
        lAtual->SetOnClick(pClick);
    // An empty path ends at the root, which must not take the name.
    if (!pNome.isEmpty() && lAtual != FItems)
        lAtual->SetName(pNome);
    return lAtual;
}
