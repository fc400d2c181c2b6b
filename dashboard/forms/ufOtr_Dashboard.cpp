/*
 * Builds the dashboard screen: a narrow column with the sales button on the left, and a header
 * with the filter bar above the chart page on the right. One instance is kept for reuse until it
 * is closed. Showing the screen prepares the page, restores the remembered filters and, if the
 * user may see sales, opens them through the same method as the button. That method either starts
 * a load through the filter bar or only restores its choice.
 */
#include "dashboard/forms/ufOtr_Dashboard.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "TAplicacaoGuardada.h"
#include "TCoresSistema.h"
#include "TControl.h"
#include "TPZ_Fontes.h"
#include "TPZ_Geral.h"
#include "bPZ_Mensagem.h"
#include "dashboard/forms/uFrm_DashboardFiltros.h"
#include "dashboard/forms/ufOtr_DashboardFMX.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"
#include "dashboard/uT_DashboardFiltrosDados.h"
#include "dashboard/forms/uT_DashboardControles.h"

namespace {

// A QPointer turns null when the screen is destroyed, which is how GetInstance knows that it must
// build another.
QPointer<TfOtr_Dashboard> gInstancia;


}  // namespace

// Returns null when no screen is open and never creates one.
TfOtr_Dashboard *TfOtr_Dashboard::Instancia()
{
    return gInstancia.data();
}

// Style and window state are set only on creation; an existing screen is returned as it stands,
// even if the user has resized it.
TfOtr_Dashboard *TfOtr_Dashboard::GetInstance()
{
    if (!gInstancia) {
        gInstancia = TComponent::Create<TfOtr_Dashboard>(&Application());
        gInstancia->SetFormStyle(fsMDIChild);
        gInstancia->SetWindowState(wsMaximized);
    }
    return gInstancia.data();
}

TfOtr_Dashboard::TfOtr_Dashboard(TComponent *AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fOtr_Dashboard"));
    setObjectName(QStringLiteral("fOtr_Dashboard"));
    SetCaption(QStringLiteral("Meu Sistema"));
    // Created by class name too (the dashboard window): the first one is the instance.
    if (!gInstancia)
        gInstancia = this;
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Pnl_Selecao = Nomeado(new QWidget(this), "Pnl_Selecao");
    // Exactly the 49 pixels of the button plus the 1 pixel of the divider.
    Pnl_Selecao->setFixedWidth(50);
    auto *lSelecao = new QHBoxLayout(Pnl_Selecao);
    lSelecao->setContentsMargins(0, 0, 0, 0);
    lSelecao->setSpacing(0);
    Pnl_Opcoes = Nomeado(new QWidget(Pnl_Selecao), "Pnl_Opcoes");
    auto *lOpcoes = new QVBoxLayout(Pnl_Opcoes);
    lOpcoes->setContentsMargins(0, 0, 0, 0);
    Btn_DashboardVendas = Nomeado(new TSpeedButton(this, Pnl_Opcoes), "Btn_DashboardVendas");
    Btn_DashboardVendas->setFixedSize(49, 41);
    BotaoIcone(Btn_DashboardVendas, 0xF07A, 20, QStringLiteral("Gráficos de Vendas"));
    Btn_DashboardVendas->OnClick = [this](QObject *) { Btn_DashboardVendasClick(); };
    lOpcoes->addWidget(Btn_DashboardVendas);
    lOpcoes->addStretch(1);
    lSelecao->addWidget(Pnl_Opcoes, 1);
    Pnl_Divisoria = Nomeado(new QWidget(Pnl_Selecao), "Pnl_Divisoria");
    Pnl_Divisoria->setFixedWidth(1);
    Pnl_Divisoria->setAttribute(Qt::WA_StyledBackground);
    lSelecao->addWidget(Pnl_Divisoria);
    l->addWidget(Pnl_Selecao);

    Pnl_Principal = Nomeado(new QWidget(this), "Pnl_Principal");
    auto *lPrincipal = new QVBoxLayout(Pnl_Principal);
    lPrincipal->setContentsMargins(0, 0, 0, 0);
    lPrincipal->setSpacing(0);
    Pnl_Header = Nomeado(new QWidget(Pnl_Principal), "Pnl_Header");
    Pnl_Header->setMinimumHeight(41);
    auto *lHeader = new QHBoxLayout(Pnl_Header);
    lHeader->setContentsMargins(8, 0, 0, 0);
    Lbl_TituloTela = Nomeado(new TLabel(this, Pnl_Header), "Lbl_TituloTela");
    QFont ft = Lbl_TituloTela->font();
    ft.setBold(true);
    ft.setPointSize(11);
    Lbl_TituloTela->setFont(ft);
    lHeader->addWidget(Lbl_TituloTela);
    Pnl_Filtros = Nomeado(new QWidget(Pnl_Header), "Pnl_Filtros");
    Pnl_Filtros->setMinimumWidth(589);
    auto *lFiltros = new QHBoxLayout(Pnl_Filtros);
    lFiltros->setContentsMargins(0, 0, 0, 0);
    Frm_DashboardFiltros1 = Nomeado(new TFrm_DashboardFiltros(this, Pnl_Filtros), "Frm_DashboardFiltros1");
    lFiltros->addWidget(Frm_DashboardFiltros1);
    // The bar's own panels have fixed widths: the frame takes at least their sum.
    Frm_DashboardFiltros1->setMinimumWidth(640);
    // The filter bar is centred on the screen: the stretches around it are set on resize.
    lHeader->addStretch(1);
    lHeader->addWidget(Pnl_Filtros);
    lHeader->addStretch(1);
    lPrincipal->addWidget(Pnl_Header);
    // The page comes after the filter bar in the layout, so the two can only be joined further
    // down, once both exist.
    FForm = new TfOtr_DashboardFMX(this, Pnl_Principal);
    lPrincipal->addWidget(FForm, 1);
    l->addWidget(Pnl_Principal, 1);

    Frm_DashboardFiltros1->Inicializar(FForm);
    // The bar asks for the kind through this call each time, so the choice of dashboard stays in
    // SetTipoDashboard alone.
    Frm_DashboardFiltros1->OnGetTipo = [this] { return SetTipoDashboard(); };
    const qint32 lFundo = CoresSistemaAtual().CorFundo;
    // A theme colour of 0 counts as not set and gives the light grey default. The divider takes a
    // shade darker: darker(115) divides the brightness by 1.15, so 245 becomes about 213.
    const QColor lCor = lFundo == 0 ? QColor(0xEE, 0xF1, 0xF5) : ColorToQColor(TColor(lFundo));
    Pnl_Divisoria->setStyleSheet(QStringLiteral("background:%1;").arg(lCor.darker(115).name()));
}

TfOtr_Dashboard::~TfOtr_Dashboard()
{
    // Must happen in this body: the bar and the page are still alive here, and the base
    // destructors delete child widgets afterwards.
    Frm_DashboardFiltros1->Destruir();
}

// The action is set after the base call, so it overrides whatever that call chose.
void TfOtr_Dashboard::DoClose(TCloseAction &Action)
{
    TForm::DoClose(Action);
    // The next GetInstance builds a new screen: empty filter memory, tiles not loaded.
    Action = caFree;
}

TDashboardFiltro TfOtr_Dashboard::SetTipoDashboard() const
{
    return TDshbdFltr_FiltroVendas;
}

// Changes only the title's font size, by screen width: 1024 gives 10 points, 1025 gives 11.
void TfOtr_Dashboard::Centralizar(int pLarguraTela)
{
    QFont ft = Lbl_TituloTela->font();
    ft.setPointSize(pLarguraTela > 1024 ? 11 : 10);
    Lbl_TituloTela->setFont(ft);
}

void TfOtr_Dashboard::resizeEvent(QResizeEvent *e)
{
    TForm::resizeEvent(e);
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without a screen, the window's own width stands in.
    Centralizar(s ? s->geometry().width() : width());
}

// The order matters: the page is prepared and the filters restored before the sales charts open,
// because a load takes its period and company from the bar. Without the permission it stops after
// restoring the filters.
void TfOtr_Dashboard::DoShow()
{
    TForm::DoShow();
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    Centralizar(s ? s->geometry().width() : width());
    FForm->FormShow();
    Frm_DashboardFiltros1->CheckFiltroCache(SetTipoDashboard());
    if (TDashboardFiltrosDados::PermissaoVendas())
        Btn_DashboardVendasClick();
}

void TfOtr_Dashboard::Btn_DashboardVendasClick()
{
    // Checked before anything changes, so the filters and title keep matching the load in
    // progress.
    if (FForm->DashController()->isLoading()) {
        TPZ_Mensagem::Aviso(QStringLiteral("Aguarde o carregamento ser finalizado para alterar os gráficos"));
        return;
    }
    Frm_DashboardFiltros1->setFiltro(false);
    FForm->AbrirVendas();
    Lbl_TituloTela->setText(QStringLiteral("Gráficos de Venda"));
    // Asked again because a click on the button arrives here without the check in DoShow. Without
    // the permission the filter bar is hidden and no load starts, though the page and title still
    // change.
    const bool lPermissao = TDashboardFiltrosDados::PermissaoVendas();
    Pnl_Filtros->setVisible(lPermissao);
    // Loaded tiles stay as they are: a new show only brings the remembered filters back.
    if (FForm->DashController()->FullLoaded() || !lPermissao)
        Frm_DashboardFiltros1->CheckFiltroCache(TDshbdFltr_FiltroVendas);
    else
        Frm_DashboardFiltros1->Recarregar(TDshbdFltr_FiltroVendas);
}
