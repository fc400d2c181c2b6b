/*
 * Shows notices as cards that are hidden and used again, not destroyed, when they close. The
 * static list FToasts holds every living instance: GetInstance searches it for a hidden one, and
 * DoShow reads from it the places already taken. SetAviso fills and shows the card, DoShow places
 * it and starts the timer, and the timer, the cross and a window close all end in Fechar.
 */
#include "if_ToastFMX.h"

#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"

Tf_ToastFMX::Tf_ToastFMX(TComponent *AOwner) : TForm(AOwner)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_ToastFMX"));
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(860, 50);
    auto *lRaiz = new QHBoxLayout(this);
    // The margin leaves a transparent rim round the card, in which the shadow can be drawn.
    lRaiz->setContentsMargins(5, 5, 5, 5);
    Rec_Background = new QWidget(this);
    Rec_Background->setObjectName(QStringLiteral("Rec_Background"));
    Rec_Background->setAttribute(Qt::WA_StyledBackground);
    Rec_Background->setStyleSheet(QStringLiteral("#Rec_Background { background: white; border-radius: 11px; }"));
    auto *lSombra = new QGraphicsDropShadowEffect(Rec_Background);
    lSombra->setOffset(2.1, 2.1);
    lSombra->setBlurRadius(10);
    lSombra->setColor(QColor(0, 0, 0, 102));
    Rec_Background->setGraphicsEffect(lSombra);
    lRaiz->addWidget(Rec_Background);
    auto *lLinha = new QHBoxLayout(Rec_Background);
    lLinha->setContentsMargins(0, 0, 8, 0);
    lLinha->setSpacing(0);
    Rec_Lateral = new QWidget(Rec_Background);
    Rec_Lateral->setObjectName(QStringLiteral("Rec_Lateral"));
    Rec_Lateral->setAttribute(Qt::WA_StyledBackground);
    Rec_Lateral->setFixedWidth(8);
    lLinha->addWidget(Rec_Lateral);
    lLinha->addSpacing(18);
    Txt_Mensagem = new TLabel(this, Rec_Background);
    Txt_Mensagem->SetName(QStringLiteral("Txt_Mensagem"));
    Txt_Mensagem->Font().SetSize(15);
    Txt_Mensagem->Font().SetColor(CorRGB(0x2F343A));
    Txt_Mensagem->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lLinha->addWidget(Txt_Mensagem, 1);
    Txt_Fechar = new TLabel(this, Rec_Background);
    Txt_Fechar->SetName(QStringLiteral("Txt_Fechar"));
    Txt_Fechar->setFixedWidth(44);
    Txt_Fechar->setCursor(Qt::PointingHandCursor);
    TDialogos::Icone(Txt_Fechar, 0xF00D, 29, CorRGB(0x2F80ED), QStringLiteral("Font Awesome 7 Pro"));
    Txt_Fechar->OnClick = [this](QObject *) { Fechar(); };
    lLinha->addWidget(Txt_Fechar);

    FTimer = new QTimer(this);
    FTimer->setInterval(6000);
    connect(FTimer, &QTimer::timeout, this, [this]() { Tique(); });
    // Enters the list that the destructor leaves again; GetInstance and DoShow rely on it holding
    // living toasts only.
    FToasts << this;
}

Tf_ToastFMX::~Tf_ToastFMX()
{
    FToasts.removeAll(this);
}

// The toast returned stays hidden until SetAviso shows it, so two calls in a row without SetAviso
// give the same one.
Tf_ToastFMX *Tf_ToastFMX::GetInstance()
{
    for (Tf_ToastFMX *t : FToasts)
        if (t->isHidden())
            return t;
    // Made with no owner, since it outlives a single notice and waits in FToasts to be used again.
    return TComponent::Create<Tf_ToastFMX>(nullptr);
}

void Tf_ToastFMX::SetAviso(const QString &pAviso, int pTimer)
{
    // The mask sets the alpha byte to FF, making the colour opaque whatever the conversion put
    // there.
    const QColor lCor = QColor::fromRgba(TPZ_Geral::ColorToAlphaColor(CoresSistemaAtual().CorNotificacao) | 0xFF000000u);
    Rec_Lateral->setStyleSheet(QStringLiteral("#Rec_Lateral { background: %1; border-top-left-radius: 12px; "
                                              "border-bottom-left-radius: 12px; }")
                                   .arg(lCor.name()));
    Txt_Fechar->setStyleSheet(QStringLiteral("color: %1;").arg(lCor.name()));
    // Zero keeps the current interval: 6000 on a new toast, but on one used again the value its
    // last notice set.
    if (pTimer != 0)
        FTimer->setInterval(pTimer);
    QString lTexto = pAviso;
    lTexto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    lTexto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    lTexto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Txt_Mensagem->SetCaption(lTexto);
    Show();
}

// With a work area 1040 high from 0 and a height of 50, c is 156 and the first try is 834. If 834
// is taken it moves to 774, and if that is taken too, to 714. Tops less than 10 apart count as a
// clash, so 825 blocks 834 and 824 does not.
int Tf_ToastFMX::TopoLivre(const QRect &R, int pAltura, const QList<int> &pOutrosTopos)
{
    const int c = int(std::trunc(R.height() * 0.15));
    int f = R.top() + R.height() - c - pAltura;
    for (bool lMudou = true; lMudou;) {
        lMudou = false;
        for (int lTopo : pOutrosTopos)
            if (std::abs(lTopo - f) < 10) {
                // After a step up the whole list is checked again, because the new place may clash
                // with a top already passed over. Each step only goes up and the list is finite,
                // so the loop ends.
                f -= 60;
                lMudou = true;
                break;
            }
    }
    return f;
}

void Tf_ToastFMX::DoShow()
{
    QScreen *lMonitor = Application().MainForm() ? Application().MainForm()->screen() : nullptr;
    // Without a main form the first screen serves; with no screen the geometry is left alone.
    if (!lMonitor && !QGuiApplication::screens().isEmpty())
        lMonitor = QGuiApplication::screens().first();
    if (lMonitor) {
        const QRect R = lMonitor->availableGeometry();
        const int lLargura = int(std::trunc(R.width() * 0.7));
        QList<int> lTopos;
        // The toast leaves itself out, or its own old position could push it upwards. Hidden ones
        // are skipped because their places are free.
        for (Tf_ToastFMX *t : FToasts)
            if (t != this && t->isVisible())
                lTopos << t->y();
        setGeometry(int(std::trunc((R.width() - lLargura) / 2.0)) + R.left(), TopoLivre(R, 50, lTopos), lLargura, 50);
    }
    TForm::DoShow();
    FContadorBaixado = false;
    FTimer->start();
}

// The timer stops first, so a hidden toast does not tick; once hidden, GetInstance may hand it out
// again.
void Tf_ToastFMX::Fechar()
{
    FTimer->stop();
    FContadorBaixado = true;
    hide();
}

void Tf_ToastFMX::closeEvent(QCloseEvent *AEvent)
{
    // The close is refused and turned into a hide, which keeps the instance ready for the next
    // notice.
    AEvent->ignore();
    Fechar();
}

void Tf_ToastFMX::Tique()
{
    TForm *lMain = Application().MainForm();
    // While the main window is minimised, the first toast to run out takes all the others with it,
    // the last created first.
    if (lMain && lMain->isMinimized()) {
        // A copy is walked, so the loop does not depend on FToasts staying unchanged.
        const QList<Tf_ToastFMX *> lTodos = FToasts;
        for (auto i = lTodos.crbegin(); i != lTodos.crend(); ++i)
            (*i)->Fechar();
        return;
    }
    Fechar();
}
