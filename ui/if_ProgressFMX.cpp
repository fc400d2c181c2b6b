/*
 * Shows progress on a full-screen card with either a percentage ring or a spinner. The constructor
 * builds the controls and then sets their first state through the same setters that callers use
 * later. FProgressBarVisivel records which indicator is wanted, and AjustarSpinner combines it
 * with the window's visibility to start or stop the animation. Progress updates the card and then
 * processes events, which is how a press on "Cancelar" gets through during a long loop. Hiding and
 * closing both end in Esconder, so the same object can be shown again.
 */
#include "if_ProgressFMX.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "SysUtils.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "uT_Dialogos.h"
#include "enums/TProgressOperacao.h"
#include "enums/TSysTheme.h"

namespace {

// Gives the "#rrggbb" form that style sheets accept; transparency is not part of it.
QString CorCss(TColor c)
{
    return ColorToQColor(c).name();
}

}  // namespace

Tf_ProgressFMX::Tf_ProgressFMX(TComponent *AOwner) : TModalFullScreenFMX(AOwner, 560, 560, 10000, 18)
{
    setObjectName(QStringLiteral("f_ProgressFMX"));
    SetCaption(QStringLiteral("Aguarde"));

    Ll_Titulo = new QWidget(Ll_Content);
    Ll_Titulo->setObjectName(QStringLiteral("Ll_Titulo"));
    auto *lTitulo = new QVBoxLayout(Ll_Titulo);
    lTitulo->setContentsMargins(0, 0, 0, 0);
    Txt_Titulo = new TLabel(this, Ll_Titulo);
    Txt_Titulo->SetName(QStringLiteral("Txt_Titulo"));
    Txt_Titulo->Font().SetName(QStringLiteral("Segoe UI Semibold"));
    Txt_Titulo->Font().SetHeight(-27);
    Txt_Titulo->Font().SetBold(true);
    Txt_Titulo->setAlignment(Qt::AlignCenter);
    Txt_Titulo->setFixedHeight(58);
    lTitulo->addWidget(Txt_Titulo);
    FConteudo->addWidget(Ll_Titulo);

    auto *lIndicador = new QWidget(Ll_Content);
    lIndicador->setObjectName(QStringLiteral("Lyt_Indicador"));
    lIndicador->setFixedHeight(150);
    Prg_Determinado = new TAdvGaugeCircle(this, lIndicador);
    Prg_Determinado->SetName(QStringLiteral("Prg_Determinado"));
    Prg_Determinado->setFixedSize(132, 132);
    Prg_Determinado->ShowText = false;
    Txt_Percentual = new TLabel(this, lIndicador);
    Txt_Percentual->SetName(QStringLiteral("Txt_Percentual"));
    Txt_Percentual->Font().SetName(QStringLiteral("Segoe UI Semibold"));
    Txt_Percentual->Font().SetHeight(-28);
    Txt_Percentual->setAlignment(Qt::AlignCenter);
    Txt_Percentual->setFixedSize(132, 132);
    Txt_Percentual->SetTransparent(true);
    Ani_Indeterminado = new TAdvCircularProgress(this, lIndicador);
    Ani_Indeterminado->SetName(QStringLiteral("Ani_Indeterminado"));
    Ani_Indeterminado->setFixedSize(72, 72);
    // Ring, its text and the spinner share the middle of the indicator.
    auto *lCentro = new QGridLayout(lIndicador);
    lCentro->addWidget(Prg_Determinado, 0, 0, Qt::AlignCenter);
    lCentro->addWidget(Txt_Percentual, 0, 0, Qt::AlignCenter);
    lCentro->addWidget(Ani_Indeterminado, 0, 0, Qt::AlignCenter);
    FConteudo->addWidget(lIndicador);

    Vsv_Mensagem = new QScrollArea(Ll_Content);
    Vsv_Mensagem->setObjectName(QStringLiteral("Vsv_Mensagem"));
    Vsv_Mensagem->setFrameShape(QFrame::NoFrame);
    // The label follows the width of the scroll area, so its text wraps there and a long message
    // scrolls only vertically.
    Vsv_Mensagem->setWidgetResizable(true);
    Vsv_Mensagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent widget, because setWidget below puts it inside the scroll area.
    Txt_Mensagem = new TLabel(this, nullptr);
    Txt_Mensagem->SetName(QStringLiteral("Txt_Mensagem"));
    Txt_Mensagem->Font().SetHeight(-20);
    Txt_Mensagem->setAlignment(Qt::AlignCenter);
    Txt_Mensagem->setWordWrap(true);
    Vsv_Mensagem->setWidget(Txt_Mensagem);
    FConteudo->addWidget(Vsv_Mensagem);

    Ll_Botoes = new QWidget(Ll_Content);
    Ll_Botoes->setObjectName(QStringLiteral("Ll_Botoes"));
    auto *lBotoes = new QHBoxLayout(Ll_Botoes);
    lBotoes->setContentsMargins(0, 14, 0, 0);
    lBotoes->addStretch(1);
    Btn_Cancelar = new TButton(this, Ll_Botoes);
    Btn_Cancelar->SetName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetCaption(QStringLiteral("Cancelar"));
    Btn_Cancelar->setFixedSize(176, 54);
    Btn_Cancelar->Font().SetName(QStringLiteral("Segoe UI Semibold"));
    Btn_Cancelar->Font().SetHeight(-19);
    Btn_Cancelar->OnClick = [this](QObject *) { Cancelar(); };
    lBotoes->addWidget(Btn_Cancelar);
    lBotoes->addStretch(1);
    FConteudo->addWidget(Ll_Botoes);

    SetKeyPreview(true);
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        // Escape asks to cancel; every other key is ignored.
        if (Key == Qt::Key_Escape)
            Cancelar();
        Key = 0;
    };

    // The setters come after all controls exist, since they use them directly. The card starts
    // with a title, no message, no cancel button and the ring at 0%.
    SetTitulo(QStringLiteral("Aguarde"));
    SetMensagem(QString());
    SetButtonCancelar(false);
    SetProgressBarVisivel(true);
    Prg_Determinado->Value = 0;
    Txt_Percentual->SetCaption(QStringLiteral("0%"));
    AplicarTema();
}

// Takes the larger of the two line estimates, not their sum. A text of 100 characters without
// breaks gives (100 + 47) / 48 = 3 lines and a height of 81; an empty one counts as one line, 27,
// and is raised to 54.
int Tf_ProgressFMX::AlturaMensagem(const QString &pTexto)
{
    const int lLinhas = 1 + int(pTexto.count(QLatin1Char('\n')));
    const int lQuebradas = int((pTexto.size() + 47) / 48);
    return qMax(qMax(lLinhas, lQuebradas) * 27, 54);
}

void Tf_ProgressFMX::SetTitulo(const QString &pValor)
{
    Txt_Titulo->SetCaption(pValor);
    // An empty title hides the whole bar, so the layout closes the gap.
    Ll_Titulo->setVisible(!pValor.isEmpty());
}

void Tf_ProgressFMX::SetMensagem(const QString &pValor)
{
    Txt_Mensagem->SetCaption(pValor);
    Vsv_Mensagem->setVisible(!pValor.isEmpty());
    // The label gets its full height but the area around it stops at 156. A message of 300
    // characters needs 7 lines, or 189, and therefore scrolls; shorter ones shrink the area to
    // fit.
    const int h = AlturaMensagem(pValor);
    Txt_Mensagem->setMinimumHeight(h);
    Vsv_Mensagem->setFixedHeight(qMin(h, 156));
}

// The choice is kept in a field because the ring's own isVisible() is false whenever the window is
// hidden.
void Tf_ProgressFMX::SetProgressBarVisivel(bool pValor)
{
    FProgressBarVisivel = pValor;
    Prg_Determinado->setVisible(pValor);
    Txt_Percentual->setVisible(pValor);
    Ani_Indeterminado->setVisible(!pValor);
    AjustarSpinner();
}

// The spinner runs only while it is the chosen indicator and the window is on screen. It has to be
// called again when either of these changes; during construction the window is not visible, so it
// stays off.
void Tf_ProgressFMX::AjustarSpinner()
{
    Ani_Indeterminado->SetActive(!FProgressBarVisivel && isVisible());
}

// Both the button and Escape come here, so hiding the button also disables Escape. This only
// notifies: the card stays up until the operation hides it.
void Tf_ProgressFMX::Cancelar()
{
    if (ButtonCancelar() && OnCancel)
        OnCancel(this);
}

void Tf_ProgressFMX::Progress(QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    switch (pOperacao) {
    case ProgressOp_Atualizar: {
        // Halves go to the even neighbour: 12.5 shows 12.
        const int lPercentual = int(Round(Percentual(pPos, pMax)));
        // Ring and text get the same rounded number, so they cannot disagree.
        Prg_Determinado->Value = lPercentual;
        Prg_Determinado->update();
        Txt_Percentual->SetCaption(QString::number(lPercentual) + QLatin1Char('%'));
        SetMensagem(pMensagem);
        break;
    }
    // Showing and hiding use neither the message nor the position, so the card keeps its last
    // contents.
    case ProgressOp_Show:
        Show();
        break;
    case ProgressOp_Hide:
        Esconder();
        break;
    }
    // Lets the card repaint and handles waiting input before the caller's next step. OnCancel can
    // therefore run inside this call, and the caller has to be ready for that when it returns.
    QCoreApplication::processEvents();
}

void Tf_ProgressFMX::AplicarTema()
{
    const TCoresSistema &c = CoresSistemaAtual();
    const bool lDashboard = c.Tipo == TSysTheme_Dashboard2;
    // A CorCard of zero is taken as not set and gives a white card.
    Ll_Content->setStyleSheet(
        QStringLiteral("#Ll_Content { background: %1; border-radius: 18px; }").arg(CorCss(c.CorCard ? c.CorCard : clWhite)));
    Txt_Titulo->Font().SetColor(c.CorTitulo);
    Txt_Percentual->Font().SetColor(c.CorTitulo);
    Txt_Mensagem->Font().SetColor(c.CorFont);
    Txt_Titulo->Atualizar();
    Txt_Percentual->Atualizar();
    Txt_Mensagem->Atualizar();
    Prg_Determinado->ProgressColor = c.CorTitulo;
    Prg_Determinado->Fill.Color = lDashboard ? c.CorReadOnly : c.CorFundo;
    const QColor lBotao = ColorToQColor(c.CorBotaoPrincipal);
    const QColor lTexto = ColorToQColor(lDashboard ? c.CorFonteBotaoPrincipal : c.CorFontTitulo);
    // Focus and hover colours are derived from the button's own colour, with a different amount
    // for each. The hover rule stands last in the style sheet, so it wins when the button is both
    // focused and under the pointer.
    const QColor lFoco = QColor::fromRgba(TPZ_Geral::EscureceAlphaColor(lBotao.rgba(), 15));
    const QColor lSobre = QColor::fromRgba(TPZ_Geral::EscureceAlphaColor(lBotao.rgba(), 20));
    Btn_Cancelar->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1; "
                                               "border-radius: 10px; } QPushButton:focus { background: %3; } "
                                               "QPushButton:hover { background: %4; }")
                                    .arg(lBotao.name(), lTexto.name(), lFoco.name(), lSobre.name()));
}

void Tf_ProgressFMX::DoShow()
{
    // Applied at each show, so a theme changed since the last one takes effect.
    AplicarTema();
    // Calls TForm directly and not the immediate base class; the two calls that follow are made
    // here instead.
    TForm::DoShow();
    CobrirTela(true);
    IniciarEntrada();
    // Queued because the window may not count as visible until this show has finished, and
    // AjustarSpinner would then leave the spinner off. If the form is destroyed first, Qt drops
    // the call.
    QMetaObject::invokeMethod(this, [this] { AjustarSpinner(); }, Qt::QueuedConnection);
}

void Tf_ProgressFMX::Esconder()
{
    // Stopped explicitly so that the animation does not keep running behind a hidden window.
    Ani_Indeterminado->SetActive(false);
    hide();
}

void Tf_ProgressFMX::closeEvent(QCloseEvent *AEvent)
{
    // Closed only hides: the facade may show it again.
    AEvent->ignore();
    Esconder();
}
