/*
 * Shows progress in a borderless window that stays on top, with a ring for a known position and a
 * spinner for an unknown one. Both indicators are built at the start and SetProgressBarVisivel
 * shows one of them at a time. The window's height follows from its fixed-height panels, so
 * AjustarAltura runs again when the cancel panel appears or goes. Each show passes through OnShow
 * to MostrarVCL, which applies the theme, and Progress processes events so that painting and
 * cancelling work during the caller's loop.
 */
#include "if_ProgressVCL.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"
#include "enums/TProgressOperacao.h"
#include "enums/TSysTheme.h"

Tf_ProgressVCL::Tf_ProgressVCL(TComponent *AOwner) : TModal(AOwner)
{
    setObjectName(QStringLiteral("f_ProgressVCL"));
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    resize(530, 256);
    setAutoFillBackground(true);
    QPalette lPaleta = palette();
    lPaleta.setColor(QPalette::Window, Qt::white);
    setPalette(lPaleta);

    auto *lRaiz = new QVBoxLayout(this);
    lRaiz->setContentsMargins(0, 0, 0, 0);
    Pnl_ProgressNovo = new TPanel(this, this);
    Pnl_ProgressNovo->SetName(QStringLiteral("Pnl_ProgressNovo"));
    Pnl_ProgressNovo->SetBevelOuter(bvNone);
    auto *lNovo = new QVBoxLayout(Pnl_ProgressNovo);
    lNovo->setContentsMargins(0, 5, 0, 5);
    lNovo->setSpacing(0);
    lRaiz->addWidget(Pnl_ProgressNovo);
    lRaiz->addStretch(1);

    Pnl_GeralNovo = new TPanel(this, Pnl_ProgressNovo);
    Pnl_GeralNovo->SetName(QStringLiteral("Pnl_GeralNovo"));
    Pnl_GeralNovo->SetBevelOuter(bvNone);
    // This height is fixed, so hiding the title or the status does not change the window's size;
    // the stretch at the end of the layout takes up the room.
    Pnl_GeralNovo->setFixedHeight(225);
    auto *lGeral = new QVBoxLayout(Pnl_GeralNovo);
    lGeral->setContentsMargins(8, 0, 8, 0);
    lGeral->setSpacing(0);
    Lbl_Titulo = new TLabel(this, Pnl_GeralNovo);
    Lbl_Titulo->SetName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->SetCaption(QStringLiteral("Aguarde"));
    Lbl_Titulo->Font().SetName(QStringLiteral("Segoe UI"));
    Lbl_Titulo->Font().SetHeight(-21);
    Lbl_Titulo->Font().SetColor(CorRGB(0x808080));
    Lbl_Titulo->setAlignment(Qt::AlignCenter);
    Lbl_Titulo->setFixedHeight(37);
    lGeral->addWidget(Lbl_Titulo);
    ProgressFixo = new TAdvCircularProgress(this, Pnl_GeralNovo);
    ProgressFixo->SetName(QStringLiteral("ProgressFixo"));
    ProgressFixo->setFixedSize(120, 120);
    ProgressDinamico = new TAdvGaugeCircle(this, Pnl_GeralNovo);
    ProgressDinamico->SetName(QStringLiteral("ProgressDinamico"));
    ProgressDinamico->setFixedHeight(126);
    // The ring is fed percentages, so its full circle is 100.
    ProgressDinamico->MaxValue = 100;
    ProgressDinamico->setVisible(false);
    auto *lIndicador = new QHBoxLayout;
    lIndicador->addStretch(1);
    lIndicador->addWidget(ProgressFixo);
    lIndicador->addStretch(1);
    lGeral->addLayout(lIndicador);
    lGeral->addWidget(ProgressDinamico);
    Lbl_Status = new TLabel(this, Pnl_GeralNovo);
    Lbl_Status->SetName(QStringLiteral("Lbl_Status"));
    Lbl_Status->Font().SetName(QStringLiteral("Segoe UI"));
    Lbl_Status->Font().SetHeight(-19);
    Lbl_Status->setAlignment(Qt::AlignCenter);
    Lbl_Status->setWordWrap(true);
    Lbl_Status->setFixedHeight(52);
    lGeral->addWidget(Lbl_Status);
    lGeral->addStretch(1);
    lNovo->addWidget(Pnl_GeralNovo);

    Pnl_CancelarNovo = new TPanel(this, Pnl_ProgressNovo);
    Pnl_CancelarNovo->SetName(QStringLiteral("Pnl_CancelarNovo"));
    Pnl_CancelarNovo->SetBevelOuter(bvNone);
    Pnl_CancelarNovo->setFixedHeight(33);
    auto *lCancelar = new QHBoxLayout(Pnl_CancelarNovo);
    lCancelar->setContentsMargins(0, 0, 0, 0);
    lCancelar->addStretch(1);
    Btn_Cancelar = new TButton(this, Pnl_CancelarNovo);
    Btn_Cancelar->SetName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetCaption(QStringLiteral("Cancelar"));
    Btn_Cancelar->setFixedWidth(110);
    Btn_Cancelar->OnClick = [this](QObject *) { Cancelar(); };
    lCancelar->addWidget(Btn_Cancelar);
    lCancelar->addStretch(1);
    lNovo->addWidget(Pnl_CancelarNovo);

    SetKeyPreview(true);
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape) {
            Key = 0;  // consumed even when there is nothing to cancel
            Cancelar();
        }
    };
    // The form uses its own OnShow event for the theme, so assigning another handler to it would
    // replace this step.
    OnShow = [this](QObject *Sender) { MostrarVCL(Sender); };

    // These calls need the finished controls. They leave the ring shown, the spinner stopped and
    // the cancel panel hidden, with a window height of 225 + 0 + 10 = 235.
    SetMensagem(QString());
    SetButtonCancelar(false);
    SetProgressBarVisivel(true);
}

// An empty title hides the label, as an empty message hides the status below.
void Tf_ProgressVCL::SetTitulo(const QString &pValor)
{
    Lbl_Titulo->SetCaption(pValor);
    Lbl_Titulo->setVisible(!pValor.isEmpty());
}

void Tf_ProgressVCL::SetMensagem(const QString &pValor)
{
    Lbl_Status->SetCaption(pValor);
    Lbl_Status->setVisible(!pValor.isEmpty());
}

// The whole panel is hidden, not just the button, so the window can give up its 33 of height.
void Tf_ProgressVCL::SetButtonCancelar(bool pValor)
{
    Pnl_CancelarNovo->setVisible(pValor);
    AjustarAltura();
}

void Tf_ProgressVCL::SetProgressBarVisivel(bool pValor)
{
    ProgressDinamico->setVisible(pValor);
    ProgressFixo->setVisible(!pValor);
    // The spinner is animated only while it is the chosen indicator.
    ProgressFixo->SetActive(!pValor);
    AjustarAltura();
}

void Tf_ProgressVCL::AjustarAltura()
{
    // The 10 covers the layout's margins of 5 above and below. With the cancel panel the height is
    // 225 + 33 + 10 = 268. isHidden() reads the panel's own setting, so the sum is right before
    // the window is shown, when isVisible() would be false for every panel.
    resize(width(), Pnl_GeralNovo->height() + (Pnl_CancelarNovo->isHidden() ? 0 : Pnl_CancelarNovo->height()) + 10);
}

// Escape also comes here, so it does nothing while the button is hidden or no handler is set. The
// window is not closed by this; the handler's owner decides how the operation ends.
void Tf_ProgressVCL::Cancelar()
{
    if (ButtonCancelar() && OnCancel)
        OnCancel(this);
}

void Tf_ProgressVCL::Progress(QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    switch (pOperacao) {
    case ProgressOp_Atualizar:
        ProgressDinamico->MaxValue = 100;
        // Passed on without rounding here: 1 of 8 is handed over as 12.5, while the touch window
        // rounds it to 12.
        ProgressDinamico->Value = Percentual(pPos, pMax);
        ProgressDinamico->update();
        SetMensagem(pMensagem);
        break;
    // Show and hide requests leave the message and the ring as they were.
    case ProgressOp_Show:
        Show();
        break;
    case ProgressOp_Hide:
        Close();
        break;
    }
    // Without this the window would neither repaint nor hear "Cancelar" until the caller returned
    // to the event loop.
    QCoreApplication::processEvents();
}

// Runs at each show, so the colours come from the theme that is current at that moment.
void Tf_ProgressVCL::MostrarVCL(QObject *)
{
    Lbl_Titulo->setVisible(!Lbl_Titulo->Caption().isEmpty());
    const TCoresSistema &c = CoresSistemaAtual();
    TColor lTextoBotao = clWhite;
    // Only this theme recolours the labels, panels and indicators; under any other, this method
    // sets just the button's colours, with white text.
    if (c.Tipo == TSysTheme_Dashboard2) {
        lTextoBotao = c.CorFonteBotaoPrincipal;
        Lbl_Titulo->Font().SetColor(c.CorTitulo);
        Lbl_Status->Font().SetColor(c.CorTitulo);
        ProgressDinamico->Fill.Color = c.CorCard;
        ProgressDinamico->ProgressColor = c.CorTitulo;
        // Active and inactive parts get the same colour, so only the progress and transition
        // colours stand out on the spinner.
        ProgressFixo->ActiveColor = c.CorReadOnly;
        ProgressFixo->InactiveColor = c.CorReadOnly;
        ProgressFixo->ProgressColor = c.CorCard;
        ProgressFixo->TransitionColor = c.CorTitulo;
        for (TPanel *p : {Pnl_ProgressNovo, Pnl_GeralNovo, Pnl_CancelarNovo}) {
            // Detached from the parent's colour first, so that the card colour set next is the one
            // used in place of the window's white.
            p->SetParentColor(false);
            p->SetColor(c.CorCard);
            p->Atualizar();
        }
    }
    // Done for every theme, after the text colour has been chosen above.
    TDialogos::CorBotao(Btn_Cancelar, c.CorBotaoPrincipal, lTextoBotao);
    // The labels are refreshed once their font colours are final.
    Lbl_Titulo->Atualizar();
    Lbl_Status->Atualizar();
}
