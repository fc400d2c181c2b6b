#pragma once
#include <QFont>
#include <QHBoxLayout>
#include <QMargins>
#include <QVBoxLayout>
#include <QString>
#include <type_traits>

#include "StdCtrls.h"
#include "TControl.h"
#include "TCoresSistema.h"
#include "TPZ_Fontes.h"

// What the dashboard's widgets share: a control takes its part's name as its object
// name (and component name), and a flat icon-font button.
template <class T>
T *Nomeado(T *w, const char *pNome)
{
    w->setObjectName(QLatin1String(pNome));
    if constexpr (std::is_base_of_v<TComponent, T>)
        w->SetName(QLatin1String(pNome));
    return w;
}

inline void BotaoIcone(TSpeedButton *b, char32_t pGlifo, int pPixels, const QString &pDica)
{
    b->setText(TPZ_Fontes::TextoGlifo(pGlifo));
    QFont f(TPZ_Fontes::FamiliaIcones());
    f.setPixelSize(pPixels);
    b->setFont(f);
    b->setAutoRaise(true);
    b->setToolTip(pDica);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::StrongFocus);
}

// The theme's card colour, which a tile's stripe takes when the tile sets none.
inline QColor CorCardDashboard()
{
    const qint32 c = CoresSistemaAtual().CorCard;
    return c == 0 ? QColor(0x1F, 0x3F, 0x6E) : ColorToQColor(TColor(c));
}

// The chrome both tile cards share: the card with its highlight stripe, the content
// column and the title bar with its title and reload button.
struct TCartaoDashboard {
    QWidget *Fundo, *Principal, *Destaque, *Geral, *Titulo;
    QVBoxLayout *LayoutGeral;
    QHBoxLayout *LayoutTitulo;
    TLabel *LblTitulo;
    TSpeedButton *BtnRecarregar;
};

inline TCartaoDashboard MontarCartao(TFrame *f, const char *pPrincipal, const char *pDestaque, int pMargem,
                                     const QMargins &pMargensGeral)
{
    TCartaoDashboard c{};
    auto *lFundo = new QVBoxLayout(f);
    lFundo->setContentsMargins(0, 0, 0, 0);
    c.Fundo = Nomeado(new QWidget(f), "Pnl_Fundo");
    lFundo->addWidget(c.Fundo);
    auto *lPrincipal = new QVBoxLayout(c.Fundo);
    lPrincipal->setContentsMargins(pMargem, pMargem, pMargem, pMargem);
    c.Principal = Nomeado(new QWidget(c.Fundo), pPrincipal);
    lPrincipal->addWidget(c.Principal);
    auto *lLinha = new QHBoxLayout(c.Principal);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->setSpacing(0);
    c.Destaque = Nomeado(new QWidget(c.Principal), pDestaque);
    c.Destaque->setFixedWidth(7);
    c.Destaque->setAttribute(Qt::WA_StyledBackground);
    lLinha->addWidget(c.Destaque);
    c.Geral = Nomeado(new QWidget(c.Principal), "Pnl_Geral");
    lLinha->addWidget(c.Geral, 1);
    c.LayoutGeral = new QVBoxLayout(c.Geral);
    c.LayoutGeral->setContentsMargins(pMargensGeral);
    c.LayoutGeral->setSpacing(0);
    c.Titulo = Nomeado(new QWidget(c.Geral), "Pnl_Titulo");
    c.Titulo->setFixedHeight(35);
    c.LayoutTitulo = new QHBoxLayout(c.Titulo);
    c.LayoutTitulo->setContentsMargins(4, 0, 0, 0);
    c.LblTitulo = Nomeado(new TLabel(f, c.Titulo), "Lbl_Titulo");
    QFont lFonte = c.LblTitulo->font();
    lFonte.setPixelSize(19);
    lFonte.setWeight(QFont::Light);
    c.LblTitulo->setFont(lFonte);
    c.LayoutTitulo->addWidget(c.LblTitulo, 1);
    c.BtnRecarregar = Nomeado(new TSpeedButton(f, c.Titulo), "Btn_Recarregar");
    BotaoIcone(c.BtnRecarregar, 0xF2F9, 15, QStringLiteral("Recarregar"));
    c.LayoutTitulo->addWidget(c.BtnRecarregar);
    c.LayoutGeral->addWidget(c.Titulo);
    return c;
}
