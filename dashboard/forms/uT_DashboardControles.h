#pragma once
#include <QFont>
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
