/*
 * Builds a row of removable tags between a search edit and its buttons, and scrolls it by moving
 * the tags themselves. FListaLookup, FListaKey and FOrdemTags run in parallel: Add appends to all
 * three, Remove drops the same index from each and Clear empties them together, so an index means
 * the same tag everywhere. Positions are read back from the panels in the strip, which Add places
 * end to end and the scroll methods shift in steps of 20 pixels. Keys and focus changes of the
 * edit arrive through eventFilter, which hands them to the edtOn handlers and lets those swallow a
 * key.
 */
#include "TMultiSelect.h"

#include <QKeyEvent>

#include "TGlifos.h"
#include "TPZ_Fontes.h"
#include "enums/TAlinhamento.h"

namespace {

QPixmap GlifoBotao(char32_t pCodigo)
{
    return TGlifos::Glifo(pCodigo, 16, QColor(0x40, 0x40, 0x40));
}

}  // namespace

TMultiSelect::TMultiSelect(TComponent *AOwner, QWidget *AParent) : TRzPanel(AOwner, AParent)
{
    resize(450, 25);
    SetBorderInner(fsNone);
    SetBorderOuter(fsNone);

    FFundo = new TRzPanel(this, this);
    FFundo->setFocusPolicy(Qt::NoFocus);
    FFundo->SetBorderInner(fsFlat);
    FFundo->SetBorderOuter(fsNone);

    FScrollBox = new TScrollBox(this, FFundo);
    FScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollBox->setFocusPolicy(Qt::NoFocus);
    FScrollBox->SetBevelOuter(bvNone);
    // The strip is resized with the viewport, so there is nothing for the scroll area itself to
    // scroll; DeslocarTags does that work by changing each tag's Left.
    FScrollBox->setWidgetResizable(true);
    FScrollBox->setWidget(new QWidget);
    FScrollBox->resize(FScrollBox->width(), 21);

    FButon = new TRzBitBtn(this, this);
    FButon->resize(30, height());
    FButon->SetNumGlyphs(2);
    FButon->setIcon(QIcon(GlifoBotao(0xF002)));
    // The handler is looked up at click time, so it may be assigned after construction, and it
    // receives this control as sender instead of the inner button.
    FButon->OnClick = [this](QObject *) {
        DispararEvento(OnClickButton, this);
    };

    FEd_Pesquisa = new TRzEdit(this, this);
    FEd_Pesquisa->resize(90, FEd_Pesquisa->height());
    FEd_Pesquisa->installEventFilter(this);

    FScrollRight = new TRzBitBtn(this, this);
    FScrollRight->resize(30, height());
    FScrollRight->setFocusPolicy(Qt::NoFocus);
    FScrollRight->setIcon(QIcon(GlifoBotao(0xF054)));
    FScrollRight->OnClick = [this](QObject *) { ScrollForward(); };

    FScrollLeft = new TRzBitBtn(this, this);
    FScrollLeft->resize(30, height());
    FScrollLeft->setFocusPolicy(Qt::NoFocus);
    FScrollLeft->setIcon(QIcon(GlifoBotao(0xF053)));
    FScrollLeft->OnClick = [this](QObject *) { ScrollBack(); };

    // Docking in creation order: the search button ends at the outer right edge.
    FButon->SetAlign(alRight);
    FScrollRight->SetAlign(alRight);
    FEd_Pesquisa->SetAlign(alLeft);
    FScrollLeft->SetAlign(alLeft);
    FFundo->SetAlign(alClient);
    FScrollBox->SetAlign(alClient);
    SetTabPrimario(tbBtn);

    // These defaults carry the enabled state to the inner controls and the tags. Assigning another
    // OnEnable or OnDisable replaces that step.
    OnEnable = [this](QObject *) { HabilitarInternos(true); };
    OnDisable = [this](QObject *) { HabilitarInternos(false); };
}

TMultiSelect::~TMultiSelect()
{
    // The edit is a child and outlives this body, so it is detached before the handlers that
    // eventFilter reads are destroyed.
    if (FEd_Pesquisa)
        FEd_Pesquisa->removeEventFilter(this);
}

QWidget *TMultiSelect::Faixa() const
{
    return FScrollBox->widget();
}

// The strip's own size: its viewport follows only once the control is shown.
int TMultiSelect::AlturaFaixa() const
{
    const int h = FScrollBox->contentsRect().height();
    return h > 4 ? h : 21;
}

int TMultiSelect::LarguraFaixa() const
{
    return FScrollBox->contentsRect().width();
}

QList<TPanel *> TMultiSelect::Tags() const
{
    QList<TPanel *> r;
    // The parent test picks out the tags among the panels this control owns. Add and ScrollForward
    // take the last one as the rightmost.
    for (TComponent *c : ComponentList())
        if (auto *p = dynamic_cast<TPanel *>(c); p && p->parentWidget() == Faixa())
            r << p;
    return r;
}

void TMultiSelect::Add(const QString &Texto, const Variant &Key)
{
    // Only the key decides what counts as a repeat; two tags may show the same text under
    // different keys.
    if (!FAddValorIgual && FListaKey.contains(Key))
        return;
    const QList<TPanel *> lTags = Tags();
    // The new tag starts at the right edge of the last one, wherever scrolling has moved it, or at
    // 0 in an empty strip.
    const int L = lTags.isEmpty() ? 0 : lTags.last()->Left();
    const int W = lTags.isEmpty() ? 0 : lTags.last()->Width();
    const int H = AlturaFaixa();

    auto *lTag = new TPanel(this, Faixa());
    lTag->SetBevelOuter(bvNone);
    lTag->SetBevelInner(bvNone);
    FLookup = lTag;

    const QString lCaption = QLatin1Char(' ') + Texto + QLatin1Char(' ');
    const int n = lCaption.size();
    // The tag owns its labels, and Remove relies on that to get from a clicked label to its tag.
    auto *lTexto = new TRzLabel(lTag, lTag);
    lTexto->SetCaption(lCaption);
    lTexto->SetColor(FLkpColor);
    lTexto->SetParentColor(false);
    lTexto->SetBorderOuter(fsFlat);

    auto *lX = new TRzLabel(lTag, lTag);
    lX->SetAutoSize(false);
    // The text is given 6 pixels per character, its two added spaces included, and the squares
    // follow it. For "ABC" with H = 21, n is 5, so the "X" starts at 30, or at 49 when the link
    // square takes the place at 30.
    lX->SetBounds(6 * n + (FExibeSetLink ? H - 2 : 0), 1, H - 3, H - 4);
    lX->SetCaption(QStringLiteral("X"));
    lX->Font().SetBold(true);
    lX->setAlignment(Qt::AlignCenter);
    lX->SetBorderOuter(fsFlat);
    lX->OnClick = [this](QObject *s) { Remove(s); };
    lX->raise();

    if (FExibeSetLink) {
        auto *lLink = new TRzLabel(lTag, lTag);
        lLink->SetAutoSize(false);
        lLink->SetBounds(6 * n, 1, H - 3, H - 4);
        lLink->SetCaption(TPZ_Fontes::TextoGlifo(0xF040));
        lLink->Font().SetName(QStringLiteral("Font Awesome 5 Pro Solid"));
        lLink->setAlignment(Qt::AlignCenter);
        lLink->setCursor(Qt::PointingHandCursor);
        lLink->SetBorderOuter(fsFlat);
        lLink->OnClick = [this](QObject *s) {
            DispararEvento(OnClickLinkButton, s);
        };
        lLink->raise();
    }

    const int k = FExibeSetLink ? 2 : 1;
    // One square, or two with the link, is added to the text width: for "ABC" with H = 21 the tag
    // is 30 + 19 = 49 pixels wide, or 68 with the link.
    lTag->SetBounds(L + W, 1, 6 * n + k * (H - 2), H - 2);
    // The text label fills the whole tag, so it goes to the bottom of the stack to leave the
    // squares above it visible and clickable.
    lTexto->SetBounds(0, 0, lTag->Width(), lTag->Height());
    lTexto->lower();
    lTag->SetColor(FLkpColor);
    lTag->SetParentColor(false);
    lTag->setFocusPolicy(Qt::NoFocus);
    // A tag added while the control is disabled starts disabled too; HabilitarInternos enables it
    // later with the others.
    lTag->setEnabled(FScrollBox->isEnabled());
    lTag->installEventFilter(this);
    lTag->show();

    FScrollPosIni += lTag->Width();
    // Scrolls until the new tag's right edge fits: in a strip 200 wide, an edge at 250 moves to
    // 230, 210 and 190. The count bounds the loop.
    if (FScrollPosIni > LarguraFaixa())
        for (int i = 0; i < 10000 && lTag->Left() + lTag->Width() > LarguraFaixa(); ++i)
            ScrollForward();

    FListaLookup << Texto;
    FListaKey << Key;
    FOrdemTags << lTag;
}

void TMultiSelect::DeslocarTags(int pDelta)
{
    for (TPanel *p : Tags())
        p->SetLeft(p->Left() + pDelta);
}

void TMultiSelect::ScrollForward()
{
    const QList<TPanel *> lTags = Tags();
    if (!lTags.isEmpty() && lTags.last()->Left() + lTags.last()->Width() > LarguraFaixa())
        DeslocarTags(-20);
}

void TMultiSelect::ScrollBack()
{
    int lPrimeira = 0;
    // Tags at exactly 0 are passed over, so the first one off the origin decides. A Left of -30
    // becomes -10 and then 10; the next call finds it positive, moves nothing and clears
    // FScroolRetroceder, which ends the loop in Remove.
    for (TPanel *p : Tags())
        if (p->Left() != 0) {
            lPrimeira = p->Left();
            break;
        }
    if (lPrimeira <= 0)
        DeslocarTags(20);
    else
        FScroolRetroceder = false;
}

void TMultiSelect::Remove(QObject *Sender)
{
    auto *lDono = dynamic_cast<TComponent *>(Sender);
    // Sender must be a component owned by the tag. Anything that does not lead to a listed tag
    // gives index -1 and changes nothing.
    auto *lTag = lDono ? dynamic_cast<TPanel *>(lDono->Owner()) : nullptr;
    const int lIndice = FOrdemTags.indexOf(lTag);
    if (lIndice < 0)
        return;
    FScroolRetroceder = true;
    // Closes the gap: only the tags to the right move, by the width of the removed one.
    for (TPanel *p : Tags())
        if (p->Left() > lTag->Left())
            p->SetLeft(p->Left() - lTag->Width());
    // Bounded: tags far to the left take a few steps, never endless ones.
    for (int i = 0; FScroolRetroceder && i < 10000; ++i)
        ScrollBack();
    FListaKey.removeAt(lIndice);
    FListaLookup.removeAt(lIndice);
    FOrdemTags.removeAt(lIndice);
    if (FLookup == lTag)
        FLookup = FOrdemTags.isEmpty() ? nullptr : FOrdemTags.last();
    // A label's click is still on the stack: the tag goes once it has returned.
    lTag->hide();
    // Without the strip as parent the tag is no longer returned by Tags(), even though it still
    // exists until the deferred deletion.
    lTag->setParent(nullptr);
    lTag->deleteLater();
    RemoveComponent(lTag);
}

void TMultiSelect::Clear()
{
    const QList<TPanel *> lTags = Tags();
    // Tags() returned a separate list, so deleting does not disturb the loop. Deletion is
    // immediate here, unlike in Remove, so Clear must not be called from a tag label's own click,
    // such as OnClickLinkButton.
    for (auto i = lTags.crbegin(); i != lTags.crend(); ++i)
        delete *i;
    FOrdemTags.clear();
    FListaKey.clear();
    FListaLookup.clear();
    FLookup = nullptr;
}

Variant TMultiSelect::RetornaListaKeyItem(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FListaKey.size())
        throw Exception(QStringLiteral("Argument out of range"));
    return FListaKey.at(pIndex);
}

QString TMultiSelect::RetornaListaLookupItem(int pIndex) const
{
    if (pIndex < 0 || pIndex >= FListaLookup.size())
        throw Exception(QStringLiteral("Argument out of range"));
    return FListaLookup.at(pIndex);
}

int TMultiSelect::TabOrder(QObject *pTag) const
{
    // A failed cast gives null, which is never in the list, so the answer is -1.
    return FOrdemTags.indexOf(dynamic_cast<TPanel *>(dynamic_cast<TComponent *>(pTag)));
}

void TMultiSelect::SetEditFocus()
{
    if (FEd_Pesquisa->Visible())
        FEd_Pesquisa->setFocus();
}

void TMultiSelect::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers)
{
    if (Key == 46 || Key == Qt::Key_Delete)
        if (TabOrder(Sender) >= 0)
            Remove(dynamic_cast<TPanel *>(Sender)->findChild<TRzLabel *>());
}

void TMultiSelect::SetButtonAlign(TAlinhamento AValue)
{
    FButtonAlign = AValue;
    FButon->SetAlign(AValue == alEsquerda ? alLeft : alRight);
}

void TMultiSelect::SetButtonGlyph(const QPixmap &AValue)
{
    FButtonGlyph = AValue;
    FButon->setIcon(QIcon(AValue));
}

void TMultiSelect::SetScrollLeftGlyph(const QPixmap &AValue)
{
    FScrollLeftGlyph = AValue;
    FScrollLeft->setIcon(QIcon(AValue));
}

void TMultiSelect::SetScrollRightGlyph(const QPixmap &AValue)
{
    FScrollRightGlyph = AValue;
    FScrollRight->setIcon(QIcon(AValue));
}

void TMultiSelect::SetEditVisible(bool AValue)
{
    FEd_Pesquisa->SetVisible(AValue);
    // The edit is docked left, so showing or hiding it changes the room left for the strip.
    Realinhar(this);
}

void TMultiSelect::SetEditWidth(int AValue)
{
    FEd_Pesquisa->SetWidth(AValue);
    Realinhar(this);
}

void TMultiSelect::SetlkpColor(TColor AValue)
{
    FLkpColor = AValue;
    // Only the last tag's panel is recoloured; earlier ones keep their colour, and tags added
    // later take the new one.
    if (FLookup) {
        FLookup->SetColor(AValue);
        FLookup->Atualizar();
    }
}

TColor TMultiSelect::EditColor() const
{
    return FEd_Pesquisa->Color();
}

void TMultiSelect::SetEditColor(TColor AValue)
{
    FEd_Pesquisa->SetColor(AValue);
}

TColor TMultiSelect::BackGroundColor() const
{
    return FScrollBox->Color();
}

void TMultiSelect::SetBackGroundColor(TColor AValue)
{
    FScrollBox->SetColor(AValue);
}

void TMultiSelect::SetTabPrimario(TTabOrdem AValue)
{
    FTabOrder = AValue;
    if (AValue == tbBtn)
        QWidget::setTabOrder(FButon, FEd_Pesquisa);
    else
        QWidget::setTabOrder(FEd_Pesquisa, FButon);
}

void TMultiSelect::SetEnabled(bool AValue)
{
    setEnabled(AValue);
    if (AValue ? OnEnable : OnDisable)
        (AValue ? OnEnable : OnDisable)(this);
}

void TMultiSelect::HabilitarInternos(bool AValue)
{
    for (QWidget *w : std::initializer_list<QWidget *>{FButon, FEd_Pesquisa, FScrollBox, FScrollLeft, FScrollRight})
        w->setEnabled(AValue);
    // The tags need their own call because Add may have disabled them individually, which enabling
    // a parent does not undo.
    for (TPanel *p : Tags())
        p->setEnabled(AValue);
}

bool TMultiSelect::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    if (AObjeto == FEd_Pesquisa) {
        switch (AEvento->type()) {
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(AEvento);
            int lTecla = k->key();
            if ((lTecla == Qt::Key_Return || lTecla == Qt::Key_Enter) && FEd_Pesquisa->text().trimmed().isEmpty()) {
                // An empty search moves on, as Enter does in the rest of the screen.
                if (QWidget *w = FEd_Pesquisa->nextInFocusChain(); w && w != FEd_Pesquisa)
                    focusNextChild();
                return true;
            }
            if (edtOnKeyDown) {
                // Both Enter keys reach the handler as 13, other keys with their Qt code. Setting
                // the key to 0 swallows it and skips edtOnKeyPress; any other change is ignored.
                if (lTecla == Qt::Key_Return || lTecla == Qt::Key_Enter)
                    lTecla = 13;
                DispararEvento(edtOnKeyDown, this, lTecla, k->modifiers());
                if (lTecla == 0)
                    return true;
            }
            if (edtOnKeyPress && !k->text().isEmpty()) {
                // Only the first character of the text is offered, and a handler drops the key by
                // setting it to null.
                QChar c = k->text().at(0);
                DispararEvento(edtOnKeyPress, this, c);
                if (c.isNull())
                    return true;
            }
            break;
        }
        case QEvent::FocusIn:
            DispararEvento(edtOnEnter, this);
            break;
        case QEvent::FocusOut:
            DispararEvento(edtOnExit, this);
            break;
        default:
            break;
        }
    } else if (AEvento->type() == QEvent::KeyPress && FOrdemTags.contains(static_cast<TPanel *>(static_cast<QWidget *>(AObjeto)))) {
        // KeyDown may remove this very tag; since Remove defers the deletion, AObjeto is still
        // valid for the base call below.
        int lTecla = static_cast<QKeyEvent *>(AEvento)->key();
        KeyDown(AObjeto, lTecla, static_cast<QKeyEvent *>(AEvento)->modifiers());
    }
    return TRzPanel::eventFilter(AObjeto, AEvento);
}
