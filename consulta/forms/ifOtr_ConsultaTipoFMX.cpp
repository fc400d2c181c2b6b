/*
 * Shows a list of options as a white card over a dimmed full screen and returns the row the
 * operator picks. The caption and items must be set before Execute, which sizes the card, selects
 * the first row and runs the form modally. Keys and clicks meet in one shared state, the selected
 * index, and close the form through its modal result. The row painter reads that same index
 * through a pointer, so each change of it must also request a repaint.
 */
#include "consulta/forms/ifOtr_ConsultaTipoFMX.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "TDadosGerais.h"
#include "TPZ_Interface.h"

namespace {

// Unpacks a colour whose lowest byte is red and third byte is blue. For example 0xFF8000 gives red
// 0, green 128, blue 255.
QColor Cor(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// A title colour of 0 counts as not set, so a pure black title also falls back to the highlight
// label colour.
QColor Destaque()
{
    const TCoresSistema &c = CoresSistemaAtual();
    return c.CorTitulo != 0 ? Cor(c.CorTitulo) : Cor(c.CorFontLabelDestaque);
}

// A row: a bordered card with the number badge, the text and the arrow.
class TDelegateLinha : public QStyledItemDelegate {
public:
    // Keeps the address of the index, not its value, so each paint sees the current selection. The
    // pointed-to integer must outlive any painting.
    TDelegateLinha(QListWidget *l, const int *pSelecionada) : QStyledItemDelegate(l), FSelecionada(pSelecionada) {}
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(0, TfOtr_ConsultaTipoFMX::kAlturaLinha);
    }
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const bool lSelecionada = i.row() == *FSelecionada;
        // The margin is taken at the top but not at the bottom, so neighbouring cards are 8 pixels
        // apart and each card is 8 pixels shorter than its row.
        const QRect r = o.rect.adjusted(14, 8, -14, 0);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(lSelecionada ? Destaque() : QColor(0xDA, 0xDD, 0xE1), 1));
        p->setBrush(Qt::white);
        p->drawRoundedRect(r, 6, 6);
        const QRect lBadge(r.left() + 16, r.top() + (r.height() - 36) / 2, 36, 36);
        p->setPen(Qt::NoPen);
        p->setBrush(lSelecionada ? Destaque() : QColor(0xF0, 0xF0, 0xF0));
        p->drawRoundedRect(lBadge, 6, 6);
        QFont f(QStringLiteral("Segoe UI Semibold"));
        f.setPixelSize(16);
        p->setFont(f);
        p->setPen(lSelecionada ? Qt::white : QColor(0x33, 0x33, 0x33));
        p->drawText(lBadge, Qt::AlignCenter, QString::number(i.row() + 1));
        p->setPen(QColor(0x33, 0x33, 0x33));
        // The text starts at 68, which is the 16 offset plus the 36 badge plus a 16 gap. The 116
        // taken off the width is that 68 plus 48 kept free on the right for the arrow.
        const QRect lTexto(r.left() + 68, r.top(), r.width() - 116, r.height());
        p->drawText(lTexto, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    QFontMetrics(f).elidedText(i.data().toString(), Qt::ElideNone, lTexto.width()));
        QFont s(QStringLiteral("Segoe UI"));
        s.setPixelSize(18);
        p->setFont(s);
        p->drawText(QRect(r.right() - 32, r.top(), 32, r.height()), Qt::AlignCenter, QStringLiteral(">"));
        p->restore();
    }

private:
    const int *FSelecionada;
};

// A list that offers each key to AoTeclar before handling it itself. The callback sets the key to
// 0 to mark it as consumed; any other value goes on to the normal list handling.
class TListaTouch : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void(int &, Qt::KeyboardModifiers)> AoTeclar;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        int k = e->key();
        if (AoTeclar)
            AoTeclar(k, e->modifiers());
        if (k != 0)
            QListWidget::keyPressEvent(e);
    }
};

// Read again on each call, so nothing is cached. Without a DadosGerais object the answer is false.
bool TouchAtual()
{
    return DadosGerais && DadosGerais->SistemaTouch();
}

}  // namespace

TfOtr_ConsultaTipoFMX::TfOtr_ConsultaTipoFMX(TComponent *pOwner) : TForm(pOwner)
{
    SetName(QStringLiteral("fOtr_ConsultaTipoFMX"));
    setObjectName(QStringLiteral("fOtr_ConsultaTipoFMX"));
    SetCaption(QStringLiteral("Mensagem"));
    SetKeyPreview(true);
    SetBorderStyle(bsNone);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The selector names the form's class, so the translucent black, alpha 117 of 255, is not
    // inherited by the card and its children.
    setStyleSheet(QStringLiteral("TfOtr_ConsultaTipoFMX { background: rgba(0,0,0,117); }"));
    auto *lTela = new QVBoxLayout(this);
    lTela->setAlignment(Qt::AlignCenter);
    Ll_Content = new QWidget(this);
    Ll_Content->setObjectName(QStringLiteral("Ll_Content"));
    Ll_Content->setStyleSheet(QStringLiteral("#Ll_Content { background: white; border-radius: 7px; }"));
    lTela->addWidget(Ll_Content, 0, Qt::AlignCenter);
    auto *lCartao = new QVBoxLayout(Ll_Content);
    lCartao->setContentsMargins(0, 0, 0, 0);
    auto *lTitulo = new QWidget(Ll_Content);
    lTitulo->setObjectName(QStringLiteral("Ll_Titulo"));
    lTitulo->setMaximumHeight(60);
    lTitulo->setStyleSheet(QStringLiteral("#Ll_Titulo { background: %1; border-top-left-radius: 7px; "
                                          "border-top-right-radius: 7px; }")
                               .arg(Destaque().name()));
    auto *lBarra = new QHBoxLayout(lTitulo);
    lBarra->setContentsMargins(10, 5, 10, 5);
    auto *lTextos = new QVBoxLayout;
    TxtVw_Titulo = new QLabel(lTitulo);
    TxtVw_Titulo->setObjectName(QStringLiteral("TxtVw_Titulo"));
    QFont f(QStringLiteral("Segoe UI Semibold"));
    f.setPixelSize(22);
    TxtVw_Titulo->setFont(f);
    TxtVw_Titulo->setStyleSheet(QStringLiteral("color: white;"));
    TxtVw_Rodape = new QLabel(QStringLiteral("Toque na opcao ou digite o numero"), lTitulo);
    TxtVw_Rodape->setObjectName(QStringLiteral("TxtVw_Rodape"));
    TxtVw_Rodape->setStyleSheet(QStringLiteral("color: white;"));
    lTextos->addWidget(TxtVw_Titulo);
    lTextos->addWidget(TxtVw_Rodape);
    lBarra->addLayout(lTextos, 1);
    Btn_Cancelar = new TButton(this, lTitulo);
    Btn_Cancelar->SetName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetCaption(QStringLiteral("Cancelar"));
    Btn_Cancelar->setFixedSize(125, 50);
    // Tapping the button does not take the focus, so the keyboard stays with the list.
    Btn_Cancelar->setFocusPolicy(Qt::NoFocus);
    Btn_Cancelar->setStyleSheet(QStringLiteral("background: white; color: #333333; border: 1px solid #DADDE1; "
                                               "border-radius: 7px; font-size: 14pt;"));
    Btn_Cancelar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    lBarra->addWidget(Btn_Cancelar);
    lCartao->addWidget(lTitulo);
    auto *l = new TListaTouch(Ll_Content);
    ListBox_Principal = l;
    l->setObjectName(QStringLiteral("ListBox_Principal"));
    l->setFrameShape(QFrame::NoFrame);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The list's own selection is off because the highlight is drawn from FItemIndex; otherwise
    // there would be two selections to keep in step.
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setItemDelegate(new TDelegateLinha(l, &FItemIndex));
    lCartao->addWidget(l);
    l->AoTeclar = [this](int &k, Qt::KeyboardModifiers m) { ListBox_PrincipalKeyDown(k, m); };
    OnKeyDown = [this](QObject *, int &k, Qt::KeyboardModifiers m) { ListBox_PrincipalKeyDown(k, m); };
    // A double click begins with a single click, so the row is already set when the second handler
    // confirms it.
    QObject::connect(l, &QListWidget::clicked, this, [this](const QModelIndex &i) { ListBox_PrincipalItemClick(i.row()); });
    QObject::connect(l, &QListWidget::doubleClicked, this, [this] { SetModalResult(mrOk); });
}

// Keeps a copy in FItems, which supplies the row count for the bounds checks and the list height.
// The index is left as it was until Execute selects row 0.
void TfOtr_ConsultaTipoFMX::AssignItems(const QStringList &pItems)
{
    FItems = pItems;
    ListBox_Principal->clear();
    ListBox_Principal->addItems(FItems);
}

// Any index outside the list becomes -1, meaning no row: with 3 items, 3 gives -1, and with an
// empty list even 0 does.
void TfOtr_ConsultaTipoFMX::SetItemIndex(int pIndex)
{
    FItemIndex = pIndex < 0 || pIndex >= FItems.size() ? -1 : pIndex;
    if (FItemIndex == 0)
        ListBox_Principal->scrollToTop();
    else if (FItemIndex > 0)
        ListBox_Principal->scrollToItem(ListBox_Principal->item(FItemIndex));
    // The list knows nothing of FItemIndex, so without this repaint the highlight would stay on
    // the old row.
    ListBox_Principal->viewport()->update();
}

// Keeps the card between 480 and 640 pixels: 300 becomes 480, 800 becomes 640.
int TfOtr_ConsultaTipoFMX::LarguraCartao(int pWidth)
{
    return std::clamp(pWidth, 480, 640);
}

int TfOtr_ConsultaTipoFMX::AlturaLista(int pLinhas, int pAreaTrabalho)
{
    const int lAltura = kAlturaLinha * pLinhas + 180;
    // A work area of 768 caps the list at 728. An area of 40 or less, including the 0 passed when
    // there is no screen, gives no positive limit and leaves the height uncapped.
    const int lLimite = pAreaTrabalho - 40;
    return lLimite > 0 ? std::min(lAltura, lLimite) : lAltura;
}

int TfOtr_ConsultaTipoFMX::Execute(int pWidth)
{
    QScreen *s = QApplication::primaryScreen();
    const int lArea = s ? s->availableGeometry().height() : 0;
    Ll_Content->setFixedWidth(LarguraCartao(pWidth));
    ListBox_Principal->setFixedHeight(AlturaLista(FItems.size(), lArea > 0 ? lArea : (s ? s->geometry().height() : 0)));
    ListBox_Principal->show();
    SetItemIndex(0);
    TxtVw_Titulo->setText(Caption());
    if (s)
        setGeometry(s->geometry());
    // Clears the result of an earlier run, so the form can be shown again.
    SetModalResult(mrNone);
    ListBox_Principal->setFocus();
    if (ShowModal() == mrCancel)
        return -1;
    // Still -1 when the operator confirms an empty list.
    return FItemIndex;
}

// Serves both the list and the form. Setting Key to 0 tells the caller that the key was consumed.
void TfOtr_ConsultaTipoFMX::ListBox_PrincipalKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    if (TouchAtual()) {
        if (Key == Qt::Key_Down) {
            if (FItemIndex < FItems.size() - 1)
                SetItemIndex(FItemIndex + 1);
            // Consumed even on the last row, so the selection stops there without wrapping and the
            // list does not act on the arrow.
            Key = 0;
        } else if (Key == Qt::Key_Up) {
            if (FItems.size() > 1 && FItemIndex > 0)
                SetItemIndex(FItemIndex - 1);
            Key = 0;
        } else if (Key == Qt::Key_Left || Key == Qt::Key_Right) {
            Key = 0;
        }
    }
    if (Key == Qt::Key_Escape) {
        Key = 0;
        SetModalResult(mrCancel);
    } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        SetModalResult(mrOk);
    } else if ((Shift & Qt::KeypadModifier) && Key >= Qt::Key_1 && Key <= Qt::Key_9 && FItems.size() <= 9) {
        // Digits count only from the keypad and only with at most 9 rows, where one digit can name
        // any row. With 5 rows, keypad 3 selects index 2 and confirms at once; keypad 7 is
        // consumed without effect.
        const int n = Key - Qt::Key_0;
        Key = 0;
        if (FItems.size() >= n) {
            SetItemIndex(n - 1);
            SetModalResult(mrOk);
        }
    }
}

// In touch mode one tap selects and confirms; otherwise it only moves the highlight, and Enter or
// a double click confirms.
void TfOtr_ConsultaTipoFMX::ListBox_PrincipalItemClick(int pRow)
{
    SetItemIndex(pRow);
    if (TouchAtual())
        SetModalResult(mrOk);
}
