#include "RzGroupBar.h"

#include <QMouseEvent>
#include <QPainter>

#include "TPZ_Fontes.h"

namespace {

constexpr int kAlturaItem = 20;

}  // namespace

TRzGroup::TRzGroup(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    SetColor(clWindow);
    resize(180, FOpenedHeight);
}

void TRzGroup::SetCaption(const QString &AValue)
{
    FCaption = AValue;
    update();
}

void TRzGroup::SetOpened(bool AValue)
{
    if (FOpened == AValue)
        return;
    FOpened = AValue;
    Redimensionar();
    if (AValue && FBarra)
        FBarra->GrupoAberto(this);
    DispararEvento(AValue ? OnOpen : OnClose, this);
}

void TRzGroup::SetOpenedHeight(int AValue)
{
    FOpenedHeight = AValue;
    Redimensionar();
}

void TRzGroup::SetCaptionHeight(int AValue)
{
    FCaptionHeight = AValue;
    Redimensionar();
}

void TRzGroup::AddItem(const QString &ACaption)
{
    FItens << ACaption;
    update();
}

void TRzGroup::Redimensionar()
{
    resize(width(), FOpened ? FOpenedHeight : FCaptionHeight);
    if (FBarra)
        FBarra->Reposicionar();
    update();
}

void TRzGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect lTitulo(0, 0, width(), FCaptionHeight);
    p.fillRect(rect(), ColorToQColor(Color()));
    p.fillRect(lTitulo, ColorToQColor(CaptionColorDefault ? clBtnShadow : CaptionColor));
    p.setFont(FCaptionFont.ParaQFont());
    p.setPen(ColorToQColor(FCaptionFont.Color() == clWindowText ? clBlack : FCaptionFont.Color()));
    p.drawText(lTitulo.adjusted(8, 0, -24, 0), Qt::AlignLeft | Qt::AlignVCenter, FCaption);
    p.drawText(lTitulo.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
               FOpened ? QStringLiteral("\u25B4") : QStringLiteral("\u25BE"));
    if (!FOpened)
        return;
    p.setFont(Font().ParaQFont());
    p.setPen(ColorToQColor(Font().Color() == clWindowText ? clBlack : Font().Color()));
    for (int i = 0; i < FItens.size(); ++i)
        p.drawText(QRect(16, FCaptionHeight + 4 + i * kAlturaItem, width() - 20, kAlturaItem),
                   Qt::AlignLeft | Qt::AlignVCenter, FItens.at(i));
    p.setPen(ColorToQColor(BorderColor()));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TRzGroup::mousePressEvent(QMouseEvent *AEvent)
{
    const int y = AEvent->position().toPoint().y();
    if (y < FCaptionHeight) {
        SetOpened(!FOpened);
        return;
    }
    const int i = (y - FCaptionHeight - 4) / kAlturaItem;
    if (FOpened && i >= 0 && i < FItens.size())
        DispararEvento(OnItemClick, this, i);
}

TRzGroupBar::TRzGroupBar(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    resize(200, 400);
}

void TRzGroupBar::AddGroup(TRzGroup *AGroup)
{
    AGroup->setParent(this);
    AGroup->FBarra = this;
    FGroups << AGroup;
    AGroup->show();
    if (ExclusiveMode && AGroup->Opened())
        GrupoAberto(AGroup);
    Reposicionar();
}

void TRzGroupBar::GrupoAberto(TRzGroup *AGroup)
{
    if (!ExclusiveMode)
        return;
    for (TRzGroup *g : FGroups)
        if (g != AGroup && g->Opened())
            g->SetOpened(false);
}

void TRzGroupBar::Reposicionar()
{
    int y = GroupBorderSize;
    for (TRzGroup *g : FGroups) {
        g->setGeometry(GroupBorderSize, y, width() - 2 * GroupBorderSize, g->Opened() ? g->OpenedHeight() : g->CaptionHeight());
        y += g->height() + GroupBorderSize;
    }
}
