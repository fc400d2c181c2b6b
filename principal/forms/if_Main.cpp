#include "principal/forms/if_Main.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <climits>
#include <QScreen>
#include <QVBoxLayout>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "principal/forms/iFrm_BarraModularMainController.h"
#include "principal/forms/if_AtualizacaoMeuSistema.h"
#include "principal/forms/uTOtr_MainController.h"

namespace {

TfMain::TFabricaMenuDinamico &FabricaMenuDinamico()
{
    static TfMain::TFabricaMenuDinamico l;
    return l;
}

} // namespace

void TfMain::SetConstrutorMenuDinamico(const TFabricaMenuDinamico &pFabrica)
{
    FabricaMenuDinamico() = pFabrica;
}

TfMain::TfMain(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador) : TMain(AOwner, pControlador)
{
    SetName(QStringLiteral("fMain"));
    setObjectName(QStringLiteral("fMain"));
    SetCaption(QStringLiteral("Zelnar NF-e"));
    SetBorderStyle(bsNone);
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->setSpacing(0);

    pnTituloPrincipal = new TPanel(this, this);
    pnTituloPrincipal->SetName(QStringLiteral("pnTituloPrincipal"));
    pnTituloPrincipal->setObjectName(QStringLiteral("pnTituloPrincipal"));
    pnTituloPrincipal->SetBevelOuter(bvNone);
    pnTituloPrincipal->setMinimumHeight(18);
    pnTituloPrincipal->setAutoFillBackground(true);
    pnTituloPrincipal->setStyleSheet(QStringLiteral("background-color: #1f3f6e;"));
    auto *lTitulo = new QHBoxLayout(pnTituloPrincipal);
    lTitulo->setContentsMargins(2, 1, 2, 1);
    auto *lNome = new TLabel(this, pnTituloPrincipal);
    lNome->SetName(QStringLiteral("Lbl_Titulo"));
    lNome->setText(QStringLiteral("   .:: Zelnar Sistemas ::."));
    lNome->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    lTitulo->addWidget(lNome);
    lTitulo->addStretch(1);
    lbl_Versao = new TLabel(this, pnTituloPrincipal);
    lbl_Versao->SetName(QStringLiteral("lbl_Versao"));
    lbl_Versao->setObjectName(QStringLiteral("lbl_Versao"));
    lbl_Versao->setStyleSheet(QStringLiteral("color: white;"));
    lTitulo->addWidget(lbl_Versao);
    Btn_Minimizar = new TButton(this, pnTituloPrincipal);
    Btn_Minimizar->SetName(QStringLiteral("Btn_Minimizar"));
    Btn_Minimizar->setObjectName(QStringLiteral("Btn_Minimizar"));
    Btn_Minimizar->setText(QStringLiteral("Minimizar"));
    lTitulo->addWidget(Btn_Minimizar);
    Btn_Finalizar = new TButton(this, pnTituloPrincipal);
    Btn_Finalizar->SetName(QStringLiteral("Btn_Finalizar"));
    Btn_Finalizar->setObjectName(QStringLiteral("Btn_Finalizar"));
    Btn_Finalizar->setText(QStringLiteral("Finalizar Sistema"));
    lTitulo->addWidget(Btn_Finalizar);
    // The title line's buttons: light text on the dark line, wide enough for their captions.
    for (TButton *b : {Btn_Minimizar, Btn_Finalizar}) {
        b->setStyleSheet(QStringLiteral("QPushButton { color: white; background: transparent; border: 1px solid #8fa8cc;"
                                        " padding: 1px 10px; } QPushButton:hover { background: #2d5694; }"));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        // Clicked only: Tab and Enter in a screen never reach them (Tab out of a screen's last
        // field landed on "Minimizar", and the next Enter iconified the window).
        b->setFocusPolicy(Qt::NoFocus);
    }
    lLayout->addWidget(pnTituloPrincipal);
    // The window has no frame of its own: its title line moves it.
    pnTituloPrincipal->installEventFilter(this);

    MainMenu = TComponent::Create<TJvMainMenu>(this);
    MainMenu->SetName(QStringLiteral("MainMenu"));
    jtbMenus = new TJvToolBar(this, this);
    jtbMenus->SetName(QStringLiteral("jtbMenus"));
    jtbMenus->setObjectName(QStringLiteral("jtbMenus"));
    jtbMenus->setMinimumHeight(19);
    lLayout->addWidget(jtbMenus);

    frm_BarraModular = new Tfrm_BarraModularMainController(this, pControlador, this);
    lLayout->addWidget(frm_BarraModular);

    SetFormStyle(fsMDIForm);  // the screens' area, after the bars

    auto *lRodape = new TPanel(this, this);
    lRodape->SetName(QStringLiteral("Pnl_Rodape"));
    lRodape->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(lRodape);
    lLinha->setContentsMargins(4, 1, 4, 1);
    Lbl_Usuario = new TLabel(this, lRodape);
    Lbl_Usuario->SetName(QStringLiteral("Lbl_Usuario"));
    Lbl_Usuario->setObjectName(QStringLiteral("Lbl_Usuario"));
    Lbl_Usuario->setText(QStringLiteral(".:: Usuário:"));
    // The line names the database and the program's folder, which may be longer than the
    // screen: it is cut at the window's edge, never widening the window past the monitor.
    Lbl_Usuario->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lLinha->addWidget(Lbl_Usuario, 1);
    Pnl_CarregandoTela = new TPanel(this, lRodape);
    Pnl_CarregandoTela->SetName(QStringLiteral("Pnl_CarregandoTela"));
    Pnl_CarregandoTela->setObjectName(QStringLiteral("Pnl_CarregandoTela"));
    Pnl_CarregandoTela->setMinimumHeight(20);
    Pnl_CarregandoTela->setVisible(false);
    lLinha->addWidget(Pnl_CarregandoTela);
    lLayout->addWidget(lRodape);

    Btn_Minimizar->OnClick = [this](QObject *) { showMinimized(); };
    Btn_Finalizar->OnClick = [this](QObject *) { Btn_FinalizarClick(); };
    lbl_Versao->OnDblClick = [this](QObject *) {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    };
    frm_BarraModular->Produto1->OnClick = [pControlador](QObject *s) { pControlador->ClickMenu(s); };
}

QTabBar *TfMain::getTbCtrl()
{
    return frm_BarraModular->TbCtrl_Forms;
}

// The home screen belongs to the application, not to this window: it goes with the
// window, so a run started next in this process can take its name again.
TfMain::~TfMain()
{
    delete FTelaInicial;
}

IDashboard *TfMain::getDashboard()
{
    if (!FTelaInicial) {
        FTelaInicial = TComponent::Create<TfOtr_AtualizacaoMeuSistema>(&Application());
        FTelaInicial->SetFormStyle(fsMDIChild);
        FTelaInicial->SetWindowState(wsMaximized);
        connect(FTelaInicial, &QObject::destroyed, this, [this] { FTelaInicial = nullptr; });
    }
    return FTelaInicial;
}

void TfMain::DoCreate()
{
    TMain::DoCreate();
    AjustarBarraDeMenus();
}

void TfMain::AjustarBarraDeMenus()
{
    if (width() < 1000)
        jtbMenus->setFixedHeight(46);
}

void TfMain::AtivaDesativaMenuDinamico()
{
    TMain::AtivaDesativaMenuDinamico();
    if (FCriarMenuDinamico)
        FCriarMenuDinamico->AtivaDesativaMenuDinamico(this);
}

void TfMain::MoverTela()
{
    const QPoint lCentro = frameGeometry().center();
    QScreen *lTela = QGuiApplication::screenAt(lCentro);
    if (!lTela) {
        // Off every monitor: the nearest one.
        int lMenor = INT_MAX;
        for (QScreen *s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            const int d = (QPoint(qBound(g.left(), lCentro.x(), g.right()), qBound(g.top(), lCentro.y(), g.bottom()))
                           - lCentro)
                              .manhattanLength();
            if (d < lMenor) {
                lMenor = d;
                lTela = s;
            }
        }
    }
    if (lTela)
        setGeometry(lTela->availableGeometry());
    AjustarBarraDeMenus();
    AtivaDesativaMenuDinamico();
}

bool TfMain::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    const QEvent::Type lTipo = AEvento->type();
    if (AObjeto == pnTituloPrincipal
        && (lTipo == QEvent::MouseButtonPress || lTipo == QEvent::MouseMove || lTipo == QEvent::MouseButtonRelease)) {
        const auto *m = static_cast<QMouseEvent *>(AEvento);
        switch (lTipo) {
        case QEvent::MouseButtonPress:
            if (m->button() == Qt::LeftButton) {
                FArrastando = true;
                FPegada = m->globalPosition().toPoint() - pos();
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (FArrastando) {
                move(m->globalPosition().toPoint() - FPegada);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (FArrastando && m->button() == Qt::LeftButton) {
                FArrastando = false;
                DispararEvento([this] { MoverTela(); });
                return true;
            }
            break;
        default:
            break;
        }
    }
    return TMain::eventFilter(AObjeto, AEvento);
}

void TfMain::DoShow()
{
    lbl_Versao->setText(QStringLiteral("%1 - Sistema Zelnar NF-e (%2)")
                            .arg(GSysCfg()->Geral()->CIEmpresaID)
                            .arg(QCoreApplication::applicationVersion().isEmpty()
                                     ? QStringLiteral(ZELNAR_VERSION)
                                     : QCoreApplication::applicationVersion()));
    const TConexao &c = TBaseDadosPadrao::BD()->UltimaConexao();
    Lbl_Usuario->setText(QStringLiteral(".:: Usuário: %1 - Alias: %2 - Path: %3")
                             .arg(DadosGerais->UsuarioAtual()->Nome, c.Alias, QCoreApplication::applicationFilePath()));
    Lbl_Usuario->setToolTip(Lbl_Usuario->text());
    TMain::DoShow();
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s && s->geometry().width() <= 1024)
        jtbMenus->setFixedHeight(qMax(jtbMenus->height(), jtbMenus->minimumHeight()) * 2);
    if (auto *d = dynamic_cast<TForm *>(getDashboard()))
        d->Show();
    // The dynamic menu, when its builder is registered, takes the title lines and the menu bar.
    FCriarMenuDinamico = FabricaMenuDinamico() ? FabricaMenuDinamico()() : nullptr;
    if (FCriarMenuDinamico)
        FCriarMenuDinamico->ConstruirMenuDinamico(this, pnTituloPrincipal, frm_BarraModular->pnTitulo, jtbMenus);
}

void TfMain::HabilitaControles(bool pEnabled)
{
    frm_BarraModular->CmbBox_Forms->setEnabled(pEnabled);
    frm_BarraModular->TbCtrl_Forms->setEnabled(pEnabled);
    frm_BarraModular->Btn_Fechar->setEnabled(pEnabled);
    Btn_Finalizar->setEnabled(pEnabled);
}

void TfMain::Btn_FinalizarClick()
{
    // Screens still editing are named before anything is asked: no "really finish?" that then refuses.
    const QStringList lPendentes = TelasQueRecusam();
    if (!lPendentes.isEmpty()) {
        TPZ_Mensagem::Aviso(QStringLiteral("\nConclua as %1 tarefas pendentes e tente novamente.\n\nEm edição: %2")
                                .arg(lPendentes.size())
                                .arg(lPendentes.join(QStringLiteral(", "))));
        return;
    }
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Você deseja realmente finalizar o sistema?")))
        return;
    const QList<TForm *> lTelas = TelasAbertas();
    for (int i = lTelas.size() - 1; i >= 0; --i) {
        QPointer<TForm> f = lTelas.at(i);
        if (!f || f == FTelaInicial || !f->Visible())
            continue;
        try {
            if (f->CloseQuery())
                f->Close();
        } catch (...) {
        }
        QCoreApplication::processEvents();
    }
    if (frm_BarraModular->TbCtrl_Forms->count() > 0) {
        TPZ_Mensagem::Aviso(QStringLiteral("\nConclua as %1 tarefas pendentes e tente novamente.")
                                .arg(frm_BarraModular->TbCtrl_Forms->count()));
        return;
    }
    QTimer::singleShot(0, this, [this] { close(); });
}
