/*
 * Builds a tile card and switches it between loading, loaded and disabled. The base class
 * TDashboardItemDados holds the load state, so each override calls it first and then adjusts the
 * widgets. Reload swaps the content for the ring and FimCarga swaps them back. FHabilitado decides
 * what FimCarga may bring back, so a card disabled during a load stays covered.
 */
#include "dashboard/forms/uFrm_ItemDashboard.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "bPZ_Mensagem.h"
#include "dashboard/forms/uFrm_ItemDashboardFMX.h"
#include "dashboard/forms/uT_DashboardControles.h"

TFrm_ItemDashboard::TFrm_ItemDashboard(TComponent *AOwner, QWidget *AParent) : TFrame(AOwner, AParent)
{
    // The two names become object names, and the "#AdvPnl_Destaque" selector in PintarDestaque
    // matches only while they agree.
    const TCartaoDashboard c = MontarCartao(this, "AdvPnl_Principal", "AdvPnl_Destaque", 5, QMargins(0, 0, 6, 6));
    Pnl_Fundo = c.Fundo;
    Pnl_Fundo->setAttribute(Qt::WA_StyledBackground);
    Pnl_Fundo->setStyleSheet(QStringLiteral("#Pnl_Fundo{background:white;}"));
    AdvPnl_Principal = c.Principal;
    AdvPnl_Destaque = c.Destaque;
    Pnl_Geral = c.Geral;
    Pnl_Titulo = c.Titulo;
    Lbl_Titulo = c.LblTitulo;
    Lbl_Titulo->setAlignment(Qt::AlignCenter);
    Btn_Recarregar = c.BtnRecarregar;
    QVBoxLayout *lGeral = c.LayoutGeral;

    Pnl_Conteudo = Nomeado(new QWidget(Pnl_Geral), "Pnl_Conteudo");
    FLayoutConteudo = new QVBoxLayout(Pnl_Conteudo);
    FLayoutConteudo->setContentsMargins(0, 0, 0, 0);
    // Content and ring both have stretch 1. A hidden widget takes no room in a layout, so
    // whichever is showing fills the card.
    lGeral->addWidget(Pnl_Conteudo, 1);
    Progress = Nomeado(new TProgressAnel(Pnl_Geral), "Progress");
    Progress->hide();
    lGeral->addWidget(Progress, 1, Qt::AlignCenter);
    Lbl_Atualizado = Nomeado(new TLabel(this, Pnl_Geral), "Lbl_Atualizado");
    Lbl_Atualizado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl_Atualizado->setStyleSheet(QStringLiteral("color:#808080;"));
    lGeral->addWidget(Lbl_Atualizado);

    // The button does not call Reload itself: it passes the tile's current period and company to
    // onReload, and does nothing while onReload is unassigned.
    Btn_Recarregar->OnClick = [this](QObject *) {
        if (onReload)
            onReload(this, true, FCurrentPeriodoTipo, FCurrentPeriodo, FCurrentEmpresa);
    };
    setMinimumHeight(150);
    PintarDestaque(true);
}

void TFrm_ItemDashboard::ConfigurarItem(const QString &pTitulo, TDashboardItem pTipo, QColor pCorDestaque)
{
    Lbl_Titulo->setText(pTitulo);
    FTipo = pTipo;
    FCorDestaque = pCorDestaque;
    PintarDestaque(true);
}

// An invalid FCorDestaque, or pComCor false, gives the theme's card colour. QColor(255, 0, 0) with
// pComCor true becomes "background:#ff0000".
void TFrm_ItemDashboard::PintarDestaque(bool pComCor)
{
    const QColor c = pComCor && FCorDestaque.isValid() ? FCorDestaque : CorCardDashboard();
    AdvPnl_Destaque->setStyleSheet(QStringLiteral("#AdvPnl_Destaque{background:%1;}").arg(c.name()));
}

// The size class comes from the width of the screen, not of the card. With no screen the last
// value stays.
void TFrm_ItemDashboard::FrameResize()
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s)
        FTamanhoMonitor = TamanhoMonitor(s->geometry().width());
}

void TFrm_ItemDashboard::resizeEvent(QResizeEvent *e)
{
    TFrame::resizeEvent(e);
    FrameResize();
}

bool TFrm_ItemDashboard::Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                qint32 pEmpresa)
{
    // When the base refuses the load the card must stay as it is: a ring started here would have
    // no FimCarga to stop it.
    if (!TDashboardItemDados::Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa))
        return false;
    Pnl_Conteudo->hide();
    Progress->show();
    Progress->SetAtivo(true);
    Progress->raise();
    Btn_Recarregar->setEnabled(false);
    FrameResize();
    return true;
}

void TFrm_ItemDashboard::onLoadError(const QString &pError)
{
    TDashboardItemDados::onLoadError(pError);
    TPZ_Mensagem::Aviso(QStringLiteral("Ocorreu um erro ao realizar a consulta:\rUnit:\r") + ClassName()
                        + QStringLiteral("\r") + pError);
}

void TFrm_ItemDashboard::SetDataAtualizacao(TDateTime pData)
{
    Lbl_Atualizado->setText(QStringLiteral("Atualizado em ") + FormatDateTime(QStringLiteral("c"), pData));
}

void TFrm_ItemDashboard::FimCarga()
{
    TDashboardItemDados::FimCarga();
    // The content shows again only when the whole group has ended.
    if (FHabilitado)
        Pnl_Conteudo->show();
    Progress->hide();
    Progress->SetAtivo(false);
    // Not simply true: a card disabled while it was loading keeps its button off.
    Btn_Recarregar->setEnabled(FHabilitado);
}

void TFrm_ItemDashboard::SetHabilitado(bool pValue)
{
    TDashboardItemDados::SetHabilitado(pValue);
    auto *l = Pnl_Geral->layout();
    if (pValue) {
        // The same margins the constructor gives MontarCartao; change both together.
        l->setContentsMargins(0, 0, 6, 6);
        for (QWidget *w : {Pnl_Titulo, Pnl_Conteudo, static_cast<QWidget *>(Lbl_Atualizado)})
            w->show();
        if (FImagemDesabilitado)
            FImagemDesabilitado->hide();
        // During a load the button stays off, and FimCarga turns it on.
        Btn_Recarregar->setEnabled(!Loading());
        PintarDestaque(true);
        return;
    }
    // Direct children only: a nested widget hidden on its own would stay hidden when its panel is
    // shown again.
    for (QWidget *w : Pnl_Geral->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        w->hide();
    l->setContentsMargins(10, 10, 10, 10);
    // The picture label is made once, on the first disable that finds a picture, and reused
    // afterwards. With no picture the card is left blank.
    if (!FImagemDesabilitado && !Img_SemPermissao.isEmpty() && !Img_SemPermissao.first().isNull()) {
        FImagemDesabilitado = new QLabel(Pnl_Geral);
        FImagemDesabilitado->setObjectName(QStringLiteral("FImagemDesabilitado"));
        FImagemDesabilitado->setPixmap(Img_SemPermissao.first());
        FImagemDesabilitado->setScaledContents(true);
        FImagemDesabilitado->setAlignment(Qt::AlignCenter);
        // The cast holds because MontarCartao gives Pnl_Geral a QVBoxLayout.
        static_cast<QVBoxLayout *>(l)->addWidget(FImagemDesabilitado, 1);
    }
    // On a later disable the loop above has hidden the label too, so it must be shown again.
    if (FImagemDesabilitado)
        FImagemDesabilitado->show();
    Btn_Recarregar->setEnabled(false);
    PintarDestaque(false);
}
