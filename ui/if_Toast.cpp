/*
 * Builds a borderless notice and runs it from creation to disappearance. GetInstance raises the
 * shared count, SetAviso colours and fills the toast and shows it, DoShow places it by that count
 * and starts the timer, and Tique lowers the count and hides it. Because the count decides the
 * height on screen, GetInstance has to come before SetAviso for each notice.
 */
#include "if_Toast.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"
#include "enums/TSysTheme.h"

// The layout is a three by three grid: four thin bars form the frame and the centre cell holds
// icon, text and closing cross. The timer is only prepared here; DoShow starts it.
Tf_Toast::Tf_Toast(TComponent *AOwner) : TForm(AOwner)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_Toast"));
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    SetKeyPreview(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(800, 40);

    auto *lGrade = new QGridLayout(this);
    TDialogos::SemMargens(lGrade);
    const auto lBarra = [this](const char *pNome) {
        auto *p = new TPanel(this, this);
        p->SetName(QString::fromLatin1(pNome));
        p->SetTag(-2);
        p->SetBevelOuter(bvNone);
        p->SetColor(CorRGB(0xFE9901));
        p->SetParentColor(false);
        // The bars are kept in a list so that SetAviso can recolour the whole frame in one loop.
        Barras << p;
        return p;
    };
    TPanel *lEsquerda = lBarra("Pnl_Cor_Esquerda");
    TPanel *lTopo = lBarra("Pnl_Cor_Topo");
    TPanel *lInferior = lBarra("Pnl_Cor_Inferior");
    TPanel *lDireita = lBarra("Pnl_Cor_Direita");
    lEsquerda->setFixedWidth(3);
    lDireita->setFixedWidth(3);
    lTopo->setFixedHeight(3);
    lInferior->setFixedHeight(3);
    // The top and bottom bars span all three columns and so cover the corners; the side bars fill
    // only the middle row.
    lGrade->addWidget(lTopo, 0, 0, 1, 3);
    lGrade->addWidget(lEsquerda, 1, 0);
    lGrade->addWidget(lDireita, 1, 2);
    lGrade->addWidget(lInferior, 2, 0, 1, 3);

    auto *lPrincipal = new TPanel(this, this);
    lPrincipal->SetName(QStringLiteral("Pnl_Principal"));
    lPrincipal->SetBevelOuter(bvNone);
    lGrade->addWidget(lPrincipal, 1, 1);
    auto *lLinha = new QHBoxLayout(lPrincipal);
    TDialogos::SemMargens(lLinha);
    Lbl_IconeTitulo = new TLabel(this, lPrincipal);
    Lbl_IconeTitulo->SetName(QStringLiteral("Lbl_IconeTitulo"));
    Lbl_IconeTitulo->setFixedWidth(70);
    TDialogos::Icone(Lbl_IconeTitulo, 0xF06A, 27, clHighlight);
    Lbl_Mensagem = new TLabel(this, lPrincipal);
    Lbl_Mensagem->SetName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->Font().SetName(QStringLiteral("Segoe UI"));
    Lbl_Mensagem->Font().SetHeight(-16);
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setAlignment(Qt::AlignCenter);
    // Read back in points after the height was set, so that DoShow can return to the designed size
    // when PontosTexto answers 0.
    FPontosDesenhados = Lbl_Mensagem->Font().Size();
    Lbl_IconeFechar = new TLabel(this, lPrincipal);
    Lbl_IconeFechar->SetName(QStringLiteral("Lbl_IconeFechar"));
    Lbl_IconeFechar->setFixedWidth(34);
    Lbl_IconeFechar->setCursor(Qt::PointingHandCursor);
    TDialogos::Icone(Lbl_IconeFechar, 0xF410, 27, clHighlight, QStringLiteral("Font Awesome 5 Pro Solid"));
    // Closing hides at once; the tick still takes the toast off the count.
    Lbl_IconeFechar->OnClick = [this](QObject *) { hide(); };
    lLinha->addWidget(Lbl_IconeTitulo);
    lLinha->addWidget(Lbl_Mensagem, 1);
    lLinha->addWidget(Lbl_IconeFechar);

    TPZ_Interface::SetupInterface(this);
    FTimer = new QTimer(this);
    FTimer->setInterval(6000);
    FTimer->setSingleShot(false);
    connect(FTimer, &QTimer::timeout, this, [this]() { Tique(); });
}

Tf_Toast::~Tf_Toast() = default;

Tf_Toast *Tf_Toast::GetInstance()
{
    // Counted before the toast exists, because DoShow reads the count: the first toast sees 1 and
    // takes the lowest place.
    ++FAtivos;
    return TComponent::Create<Tf_Toast>(&Application());
}

// On a 1920 x 1080 monitor at the origin, b is 162 and the width 1344, so the left edge is 288.
// One toast sits at 918; with three counted, the newest sits at 918 - 150 + 50 = 818.
QRect Tf_Toast::Geometria(const QRect &pMonitor, int pAtivos)
{
    const int b = int(std::trunc(pMonitor.height() * 0.15));
    const int lLargura = int(std::trunc(pMonitor.width() * 0.7));
    int lTopo = pMonitor.top() + pMonitor.height() - b;
    // With a count of 1 both formulas agree. The test matters for 0, which would otherwise put the
    // toast 50 pixels lower.
    if (pAtivos > 1)
        lTopo = pMonitor.top() + pMonitor.height() - b - pAtivos * 50 + 50;
    const int lEsquerda = int(std::trunc((pMonitor.width() - lLargura) / 2.0 + pMonitor.left()));
    return QRect(lEsquerda, lTopo, lLargura, 40);
}

// The limits are inclusive: 1280 gives 8 points, 1281 to 1600 give 10, and anything wider keeps
// the designed size.
int Tf_Toast::PontosTexto(int pLarguraMonitor)
{
    if (pLarguraMonitor <= 1280)
        return 8;
    if (pLarguraMonitor <= 1600)
        return 10;
    return 0;
}

void Tf_Toast::SetAviso(const QString &pAviso, int pTimer)
{
    const TColor lCor = CoresSistemaAtual().CorNotificacao;
    TDialogos::Icone(Lbl_IconeTitulo, 0xF06A, 27, lCor);
    TDialogos::Icone(Lbl_IconeFechar, 0xF410, 27, lCor, QStringLiteral("Font Awesome 5 Pro Solid"));
    for (TPanel *p : Barras) {
        p->SetColor(lCor);
        p->Atualizar();
    }
    // Zero keeps the interval already set. This must come before Show, since DoShow starts the
    // timer with it.
    if (pTimer != 0)
        FTimer->setInterval(pTimer);
    QString lTexto = pAviso;
    // The pair goes first, so that a CR LF break becomes one space and not two.
    lTexto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    lTexto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    lTexto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Lbl_Mensagem->SetCaption(lTexto);
    Show();
    // Painted at once, even when the caller keeps the GUI thread busy afterwards.
    QCoreApplication::processEvents();
}

void Tf_Toast::DoShow()
{
    const bool lTransparente = CoresSistemaAtual().Tipo == TSysTheme_Dashboard2;
    Lbl_IconeTitulo->setAttribute(Qt::WA_TranslucentBackground, lTransparente);
    Lbl_Mensagem->setAttribute(Qt::WA_TranslucentBackground, lTransparente);
    QScreen *lMonitor = Application().MainForm() ? Application().MainForm()->screen() : nullptr;
    if (!lMonitor)
        lMonitor = QGuiApplication::primaryScreen();
    // With no screen at all the toast keeps its present geometry and font, but is still shown and
    // timed.
    if (lMonitor) {
        setGeometry(Geometria(lMonitor->geometry(), FAtivos));
        // The font follows the screen the toast really landed on, found from its centre; when no
        // screen holds that point, the monitor used for placing decides.
        QScreen *lProximo = QGuiApplication::screenAt(geometry().center());
        const int lPontos = PontosTexto((lProximo ? lProximo : lMonitor)->geometry().width());
        Lbl_Mensagem->Font().SetSize(lPontos ? lPontos : FPontosDesenhados);
        Lbl_Mensagem->Atualizar();
    }
    TForm::DoShow();
    FTimer->start();
}

void Tf_Toast::Tique()
{
    TForm *lMain = Application().MainForm();
    FTimer->stop();
    // Without a main form the toast is treated as in the normal case: it alone leaves the count
    // and hides.
    if (!lMain || !lMain->isMinimized()) {
        --FAtivos;
        hide();
        return;
    }
    // Minimised: every toast goes at once.
    FAtivos = 0;
    const QList<Tf_Toast *> lToasts = [] {
        QList<Tf_Toast *> l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<Tf_Toast *>(w))
                l << t;
        return l;
    }();
    // deleteLater waits for the event loop, so this toast can be in the list although its own
    // timer handler is still running. Toasts already hidden are deleted too, since topLevelWidgets
    // also lists windows that are not shown.
    for (auto i = lToasts.crbegin(); i != lToasts.crend(); ++i)
        (*i)->deleteLater();
}
