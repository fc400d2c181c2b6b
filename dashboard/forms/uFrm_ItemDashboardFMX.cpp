/*
 * Draws the spinning ring and runs the tile card that has an info button and an error line. Reload
 * asks the base class to start a load and, if it does, replaces the content with the ring.
 * MostrarConteudo reverses that, while FimCarga only gives the reload button back. A failure
 * leaves a short red text, and clicking it opens the full message kept in FErro.
 */
#include "dashboard/forms/uFrm_ItemDashboardFMX.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "TCoresSistema.h"
#include "TControl.h"
#include "TPZ_Fontes.h"
#include "bPZ_Mensagem.h"
#include "bPZ_MensagemDashboard2.h"
#include "dashboard/forms/uT_DashboardControles.h"

namespace {


// Gives "#rrggbb" without alpha, the form a style sheet takes: QColor(31, 63, 110) becomes
// "#1f3f6e".
QString CorCss(const QColor &c)
{
    return c.name(QColor::HexRgb);
}



}  // namespace

TProgressAnel::TProgressAnel(QWidget *pParent) : QWidget(pParent), FTimer(new QTimer(this))
{
    setMinimumSize(48, 48);
    FTimer->setInterval(30);
    // 1800 degrees in 3 seconds: 18 degrees a frame.
    connect(FTimer, &QTimer::timeout, this, [this] {
        // The modulo keeps the angle in 0 to 342: 342 + 18 wraps to 0, so a turn takes 20 frames,
        // about 600 ms.
        FAngulo = (FAngulo + 18) % 360;
        update();
    });
}

// Stopping keeps FAngulo, so the next start goes on from the same angle. A ring that is not
// loading costs no repaints.
void TProgressAnel::SetAtivo(bool pAtivo)
{
    if (pAtivo)
        FTimer->start();
    else
        FTimer->stop();
}

void TProgressAnel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 10-pixel pen reaches 5 pixels outside the circle, so 6 are left free on each side. At 48
    // by 48, d is 36 and the circle starts at 6.
    const int d = qMin(width(), height()) - 12;
    const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 10));
    p.drawEllipse(r);
    p.setPen(QPen(CorCardDashboard(), 10, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the minus sign makes
    // the ring turn clockwise. At FAngulo 18 the start is -288 and the span 1440, a quarter of the
    // circle.
    p.drawArc(r, -FAngulo * 16, 90 * 16);
}

TFrm_ItemDashboardFMX::TFrm_ItemDashboardFMX(TComponent *AOwner, QWidget *AParent) : TFrame(AOwner, AParent)
{
    const TCartaoDashboard c = MontarCartao(this, "Pnl_Principal", "Pnl_Destaque", 7, QMargins(6, 0, 6, 6));
    Pnl_Fundo = c.Fundo;
    Pnl_Principal = c.Principal;
    Pnl_Principal->setAttribute(Qt::WA_StyledBackground);
    Pnl_Principal->setStyleSheet(QStringLiteral("#Pnl_Principal{background:white;border-radius:10px;}"));
    Pnl_Destaque = c.Destaque;
    Pnl_Geral = c.Geral;
    Pnl_Titulo = c.Titulo;
    Lbl_Titulo = c.LblTitulo;
    Btn_Recarregar = c.BtnRecarregar;
    QVBoxLayout *lGeral = c.LayoutGeral;
    QHBoxLayout *lTitulo = c.LayoutTitulo;
    Btn_Info = Nomeado(new TSpeedButton(this, Pnl_Titulo), "Btn_Info");
    BotaoIcone(Btn_Info, 0xF059, 15, QStringLiteral("Informações"));
    lTitulo->addWidget(Btn_Info);

    Pnl_Conteudo = Nomeado(new QWidget(Pnl_Geral), "Pnl_Conteudo");
    FLayoutConteudo = new QVBoxLayout(Pnl_Conteudo);
    FLayoutConteudo->setContentsMargins(0, 0, 0, 0);
    lGeral->addWidget(Pnl_Conteudo, 1);
    // The ring sits in a group that fills the content's place; the group is what gets shown and
    // hidden, and the ring itself only starts and stops.
    Grp_Progress = Nomeado(new QWidget(Pnl_Geral), "Grp_Progress");
    auto *lProgress = new QVBoxLayout(Grp_Progress);
    Progress = Nomeado(new TProgressAnel(Grp_Progress), "Progress");
    lProgress->addWidget(Progress, 0, Qt::AlignCenter);
    Grp_Progress->hide();
    lGeral->addWidget(Grp_Progress, 1);

    Vw_Bottom = Nomeado(new QWidget(Pnl_Geral), "Vw_Bottom");
    // The fixed height keeps this line's room when the time is hidden and the error is empty, so
    // the content area does not jump.
    Vw_Bottom->setFixedHeight(21);
    auto *lBottom = new QHBoxLayout(Vw_Bottom);
    lBottom->setContentsMargins(4, 0, 4, 0);
    Lbl_Erro = Nomeado(new TLabel(this, Vw_Bottom), "Lbl_Erro");
    Lbl_Erro->setStyleSheet(QStringLiteral("color:red;"));
    Lbl_Erro->setCursor(Qt::PointingHandCursor);
    lBottom->addWidget(Lbl_Erro);
    lBottom->addStretch(1);
    Lbl_Atualizado = Nomeado(new TLabel(this, Vw_Bottom), "Lbl_Atualizado");
    Lbl_Atualizado->setStyleSheet(QStringLiteral("color:#808080;"));
    lBottom->addWidget(Lbl_Atualizado);
    lGeral->addWidget(Vw_Bottom);

    // Shared by click and double click. The test is on FErro, not on the label, so a click with no
    // stored error opens nothing.
    const auto lMostrarErro = [this](QObject *) {
        if (!FErro.isEmpty())
            TPZ_Mensagem::Aviso(QStringLiteral("Ocorreu um erro ao carregar o card:\n") + FErro);
    };
    Lbl_Erro->OnClick = lMostrarErro;
    Lbl_Erro->OnDblClick = lMostrarErro;
    // FInfo and the title are read at the click, so a later ConfigurarItem is respected.
    Btn_Info->OnClick = [this](QObject *) { TPZ_MensagemDashboard2::Aviso(FInfo, nullptr, Lbl_Titulo->text()); };
    Btn_Recarregar->OnClick = [this](QObject *) {
        if (onReload)
            onReload(this, true, FCurrentPeriodoTipo, FCurrentPeriodo, FCurrentEmpresa);
    };
    setMinimumHeight(150);
    PintarDestaque(true);
    // There is no info text yet; ConfigurarItem shows the button if it receives one.
    Btn_Info->hide();
}

void TFrm_ItemDashboardFMX::ConfigurarItem(const QString &pTitulo, TDashboardItem pTipo, const QString &pInfo,
                                           QColor pCorDestaque)
{
    Lbl_Titulo->setText(pTitulo);
    FTipo = pTipo;
    FInfo = pInfo;
    FCorDestaque = pCorDestaque;
    PintarDestaque(true);
    Btn_Info->setVisible(!FInfo.isEmpty());
}

void TFrm_ItemDashboardFMX::PintarDestaque(bool pComCor)
{
    const QColor c = pComCor && FCorDestaque.isValid() ? FCorDestaque : CorCardDashboard();
    // The 10px left corners repeat the radius of Pnl_Principal; square ones would stick out of the
    // rounded card.
    Pnl_Destaque->setStyleSheet(QStringLiteral("#Pnl_Destaque{background:%1;border-top-left-radius:10px;"
                                               "border-bottom-left-radius:10px;}")
                                    .arg(CorCss(c)));
}

void TFrm_ItemDashboardFMX::FrameResize()
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    // Takes the available width, so a taskbar at the side of the screen can reduce it.
    if (s)
        FTamanhoMonitor = TamanhoMonitor(s->availableGeometry().width());
}

void TFrm_ItemDashboardFMX::resizeEvent(QResizeEvent *e)
{
    TFrame::resizeEvent(e);
    FrameResize();
}

bool TFrm_ItemDashboardFMX::Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                   qint32 pEmpresa)
{
    // Cleared before the base is asked, so the old error text goes even when no load starts.
    Lbl_Erro->clear();
    if (!TDashboardItemDados::Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa))
        return false;
    Pnl_Conteudo->hide();
    Lbl_Atualizado->hide();
    Grp_Progress->show();
    Grp_Progress->raise();
    Progress->SetAtivo(true);
    Btn_Recarregar->setEnabled(false);
    FrameResize();
    return true;
}

// The base receives the full text; the label only says that something failed and leads to it by a
// click.
void TFrm_ItemDashboardFMX::onLoadError(const QString &pError)
{
    TDashboardItemDados::onLoadError(pError);
    Lbl_Erro->setText(QStringLiteral("Ocorreu um erro!"));
}

// Undoes what Reload did to the widgets, except for the reload button, which waits for FimCarga.
void TFrm_ItemDashboardFMX::MostrarConteudo()
{
    Pnl_Conteudo->show();
    Lbl_Atualizado->show();
    Grp_Progress->hide();
    Progress->SetAtivo(false);
}

void TFrm_ItemDashboardFMX::SetDataAtualizacao(TDateTime pData)
{
    Lbl_Atualizado->setText(QStringLiteral("Atualizado em ") + FormatDateTime(QStringLiteral("c"), pData));
    Lbl_Erro->clear();
}

void TFrm_ItemDashboardFMX::FimCarga()
{
    TDashboardItemDados::FimCarga();
    Btn_Recarregar->setEnabled(FHabilitado);
}

// Disabling leaves the content visible here. The button also stays off during a load, until
// FimCarga sets it from FHabilitado.
void TFrm_ItemDashboardFMX::SetHabilitado(bool pValue)
{
    TDashboardItemDados::SetHabilitado(pValue);
    // Back to true restores what false took: the reload button and the highlight colour.
    Btn_Recarregar->setEnabled(pValue && !Loading());
    PintarDestaque(pValue);
}
