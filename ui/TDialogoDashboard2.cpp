/*
 * Builds a borderless modal dialog with a colour strip, a title row, a scrolling message and a row
 * of buttons. SetDestaque, AdicionarBotao and AdicionarAEsquerda prepare it; Exibir runs the
 * interface set-up, picks font size and height from the length of the text and shows it modally.
 * DoShow then lays the card's colours over the panels. The message label is in no layout:
 * AjustarMensagem sizes it on each resize and show, because its height depends on the width
 * available.
 */
#include "TDialogoDashboard2.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"
#include "enums/TSysTheme.h"

TDialogoDashboard2::TDialogoDashboard2(TComponent *AOwner, int pLargura, int pAltura, int pAlturaTitulo,
                                       int pAlturaBotoes, int pPixelsTitulo, int pPixelsIcone)
    : TModal(AOwner), FPixelsIcone(pPixelsIcone), FAlturaDesenhada(pAltura)
{
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    resize(pLargura, pAltura);

    auto *lRaiz = new QHBoxLayout(this);
    TDialogos::SemMargens(lRaiz);

    Pnl_Cor = new TPanel(this, this);
    Pnl_Cor->SetName(QStringLiteral("Pnl_Cor"));
    Pnl_Cor->SetTag(-2);
    Pnl_Cor->SetBevelOuter(bvNone);
    Pnl_Cor->setFixedWidth(7);
    lRaiz->addWidget(Pnl_Cor);

    Pnl_Principal = new TPanel(this, this);
    Pnl_Principal->SetName(QStringLiteral("Pnl_Principal"));
    Pnl_Principal->SetTag(-700);
    Pnl_Principal->SetBevelOuter(bvNone);
    lRaiz->addWidget(Pnl_Principal, 1);
    auto *lPrincipal = new QVBoxLayout(Pnl_Principal);
    TDialogos::SemMargens(lPrincipal);

    Pnl_Titulo = new TPanel(this, Pnl_Principal);
    Pnl_Titulo->SetName(QStringLiteral("Pnl_Titulo"));
    Pnl_Titulo->SetTag(-700);
    Pnl_Titulo->SetBevelOuter(bvNone);
    Pnl_Titulo->setFixedHeight(pAlturaTitulo);
    auto *lTitulo = new QHBoxLayout(Pnl_Titulo);
    lTitulo->setContentsMargins(8, 0, 8, 0);
    lTitulo->setSpacing(8);
    Lbl_IconeTitulo = new TLabel(this, Pnl_Titulo);
    Lbl_IconeTitulo->SetName(QStringLiteral("Lbl_IconeTitulo"));
    Lbl_IconeTitulo->SetTag(-666);
    Lbl_IconeTitulo->setFixedWidth(pAlturaTitulo);
    Lbl_Titulo = new TLabel(this, Pnl_Titulo);
    Lbl_Titulo->SetName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->SetTag(-700);
    Lbl_Titulo->Font().SetName(QStringLiteral("Segoe UI"));
    Lbl_Titulo->Font().SetHeight(-pPixelsTitulo);
    lTitulo->addWidget(Lbl_IconeTitulo);
    lTitulo->addWidget(Lbl_Titulo, 1);
    lPrincipal->addWidget(Pnl_Titulo);

    ScrollBox = new TScrollBox(this, Pnl_Principal);
    ScrollBox->SetName(QStringLiteral("ScrollBox"));
    ScrollBox->SetTag(-700);
    ScrollBox->SetBevelOuter(bvNone);
    // AjustarMensagem sizes the content widget by hand, so the scroll box must not resize it.
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *lConteudo = new QWidget;
    ScrollBox->setWidget(lConteudo);
    Lbl_Mensagem = new TLabel(this, lConteudo);
    Lbl_Mensagem->SetName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->SetTag(-700);
    Lbl_Mensagem->Font().SetName(QStringLiteral("Segoe UI"));
    Lbl_Mensagem->Font().SetHeight(-21);
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Transparent labels paint no background of their own, so the colour DoShow gives the panels
    // shows through.
    for (TLabel *l : {Lbl_Titulo, Lbl_IconeTitulo, Lbl_Mensagem})
        l->SetTransparent(true);
    lPrincipal->addWidget(ScrollBox, 1);

    Pnl_Bottom = new TPanel(this, Pnl_Principal);
    Pnl_Bottom->SetName(QStringLiteral("Pnl_Bottom"));
    Pnl_Bottom->SetTag(-700);
    Pnl_Bottom->SetBevelOuter(bvNone);
    Pnl_Bottom->setFixedHeight(pAlturaBotoes);
    FLayoutBottom = new QHBoxLayout(Pnl_Bottom);
    FLayoutBottom->setContentsMargins(8, 3, 8, 3);
    FLayoutBottom->setSpacing(6);
    // The stretch pushes the buttons to the right, and AdicionarAEsquerda counts on it standing
    // just before the first of them.
    FLayoutBottom->addStretch(1);
    lPrincipal->addWidget(Pnl_Bottom);

    SetKeyPreview(true);
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        // A key set to 0 counts as used, as in Delphi. Escape with a modifier falls to
        // TeclaBotoes, which leaves it alone.
        if (Key == Qt::Key_Escape && Shift == Qt::NoModifier) {
            Key = 0;
            Escape();
        } else {
            TeclaBotoes(Key);
        }
    };
}

void TDialogoDashboard2::SetDestaque(TColor pCor, char32_t pIcone)
{
    FDestaque = pCor;
    Pnl_Cor->SetColor(pCor);
    // Atualizar ignores the colour while ParentColor is on, and the setters alone do not change a
    // panel that is already on screen.
    Pnl_Cor->SetParentColor(false);
    Pnl_Cor->Atualizar();
    TDialogos::Icone(Lbl_IconeTitulo, pIcone, FPixelsIcone, pCor);
}

TButton *TDialogoDashboard2::AdicionarBotao(const QString &pNome, const QString &pCaption, int pLargura, int pAltura)
{
    auto *b = new TButton(this, Pnl_Bottom);
    b->SetName(pNome);
    b->SetCaption(pCaption);
    b->Font().SetName(QStringLiteral("Segoe UI"));
    b->Font().SetHeight(-16);
    b->setMinimumSize(pLargura, pAltura);
    b->setFocusPolicy(Qt::StrongFocus);
    FLayoutBottom->addWidget(b);
    FBotoes << b;
    return b;
}

void TDialogoDashboard2::AdicionarAEsquerda(QWidget *pWidget)
{
    // The index is that of the stretch. With the stretch and two buttons it is 3 - 2 - 1 = 0;
    // after one widget is added, 4 - 2 - 1 = 1, so the next goes to its right. This holds while
    // buttons enter the row through AdicionarBotao, which also counts them in FBotoes.
    FLayoutBottom->insertWidget(FLayoutBottom->count() - FBotoes.size() - 1, pWidget);
}

void TDialogoDashboard2::TeclaBotoes(int &Key)
{
    QList<TButton *> lVisiveis;
    for (TButton *b : FBotoes)
        if (!b->isHidden() && b->isEnabled())
            lVisiveis << b;
    if (lVisiveis.isEmpty())
        return;
    // When the focus is not on a button the cast gives null, and i becomes -1.
    auto *lFoco = dynamic_cast<TButton *>(focusWidget());
    const int i = lVisiveis.indexOf(lFoco);
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is used up only when a usable button has the focus; otherwise Key stays as it was
        // for whoever handles it next.
        if (i >= 0) {
            Key = 0;
            lFoco->click();
        }
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        Key = 0;
        // Wraps round: with three buttons, index 2 goes to (2 + 1) % 3 = 0. With no button
        // focused, the first one is taken.
        lVisiveis.at(i < 0 ? 0 : (i + 1) % lVisiveis.size())->setFocus();
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        Key = 0;
        // Both the first button and no focused button (-1) lead to the last one.
        lVisiveis.at(i <= 0 ? lVisiveis.size() - 1 : i - 1)->setFocus();
        break;
    default:
        break;
    }
}

TModalResult TDialogoDashboard2::Exibir(const QString &pTexto, const QString &pTitulo)
{
    const QString lTexto = TClassificacaoExcecao::QuebrasDeLinha(pTexto);
    Lbl_Titulo->SetCaption(pTitulo);
    SetTag(0);
    // Comes before the size choices below, so they have the last word over what the set-up does to
    // the form.
    TPZ_Interface::SetupInterface(this);
    const int lLinhas = TClassificacaoExcecao::Linhas(lTexto);
    // The designed height of -21 is 16 points; longer texts drop to 12. One line of 50 characters
    // only gets the smaller font, while one of 80 also makes the dialog 300 pixels high.
    if (lLinhas > 3 || lTexto.size() > 30) {
        QFont f = font();
        f.setPointSize(12);
        setFont(f);
        Lbl_Mensagem->Font().SetSize(12);
        Lbl_Mensagem->Atualizar();
    }
    if (lLinhas > 4 || lTexto.size() > 70)
        resize(width(), 300);
    Lbl_Mensagem->SetCaption(lTexto);
    return ShowModal();
}

void TDialogoDashboard2::AjustarMensagem()
{
    // The label wraps inside the scroll box, 20 pixels narrower, and is as tall as its text.
    const int lLargura = qMax(100, ScrollBox->viewport()->width() - 20);
    Lbl_Mensagem->setFixedWidth(lLargura);
    Lbl_Mensagem->move(8, 4);
    // The width is fixed first, as the height follows from it. The floor of 10 also covers the -1
    // that Qt returns when a widget's height does not depend on its width.
    Lbl_Mensagem->setFixedHeight(qMax(Lbl_Mensagem->heightForWidth(lLargura), 10));
    // A viewport of 420 gives a label 400 wide in a content of 408, so nothing is cut off at the
    // side. The 8 extra pixels of height leave 4 above and 4 below the text.
    ScrollBox->widget()->resize(lLargura + 8, Lbl_Mensagem->height() + 8);
}

void TDialogoDashboard2::resizeEvent(QResizeEvent *AEvent)
{
    TModal::resizeEvent(AEvent);
    AjustarMensagem();
}

void TDialogoDashboard2::showEvent(QShowEvent *AEvent)
{
    TModal::showEvent(AEvent);
    // Forces the pending layout now; otherwise the viewport could still have an old width when the
    // message is measured.
    layout()->activate();
    AjustarMensagem();
    if (QWidget *w = FocoInicial())
        w->setFocus(Qt::OtherFocusReason);
}

void TDialogoDashboard2::DoShow()
{
    TModal::DoShow();
    // The card in the theme's colours; the set-up leaves these dialogs' panels to them.
    const TCoresSistema &c = CoresSistemaAtual();
    const bool lDashboard = c.Tipo == TSysTheme_Dashboard2;
    const TColor lFundo = lDashboard ? c.CorCard : clBtnFace;
    for (TPanel *p : {Pnl_Principal, Pnl_Titulo, Pnl_Bottom}) {
        p->SetParentColor(false);
        p->SetColor(lFundo);
        p->Atualizar();
    }
    ScrollBox->SetParentColor(false);
    ScrollBox->SetColor(lFundo);
    ScrollBox->Atualizar();
    // QScrollArea::setWidget turns this filling on; with it off, the scroll box's colour shows
    // behind the message.
    ScrollBox->widget()->setAutoFillBackground(false);
    // Under other themes the labels keep the text colours they already have.
    if (lDashboard) {
        Lbl_Titulo->Font().SetColor(c.CorTitulo);
        Lbl_Mensagem->Font().SetColor(c.CorFont);
    }
    Lbl_Titulo->Atualizar();
    Lbl_Mensagem->Atualizar();
    for (TButton *b : FBotoes) {
        b->Font().SetName(QStringLiteral("Segoe UI"));
        b->Font().SetHeight(-16);
        // Applies the font to the widget before the caption is measured with it. A caption 90
        // pixels wide needs 90 + 24 = 114, so a minimum of 100 grows to 114; a larger minimum
        // stays.
        b->Atualizar();
        // The designed width is a minimum: a wider font never cuts the caption.
        b->setMinimumWidth(qMax(b->minimumWidth(), b->fontMetrics().horizontalAdvance(b->text()) + 24));
    }
}
