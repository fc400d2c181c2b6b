/*
 * Draws single icon-font characters into square transparent pixmaps, cached for the life of the
 * program, and turns two pictures of the image module into pixmaps.
 */
#include "TGlifos.h"

#include <QHash>
#include <QPainter>

#include "TPZ_Fontes.h"
#include "mDM_LoadImages.h"

QPixmap TGlifos::Glifo(char32_t pCodigo, int pLado, const QColor &pCor)
{
    static QHash<QString, QPixmap> lCache;
    const QString lChave = QStringLiteral("%1/%2/%3").arg(quint32(pCodigo)).arg(pLado).arg(pCor.name());
    if (const auto i = lCache.constFind(lChave); i != lCache.cend())
        return *i;
    QPixmap lImagem(pLado, pLado);
    lImagem.fill(Qt::transparent);
    QPainter p(&lImagem);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont lFonte(TPZ_Fontes::FamiliaIcones());
    // Integer arithmetic gives the font 13/16 of the square: 16 pixels give 13, 20 give 16. At
    // least 1 is kept because setPixelSize refuses zero.
    lFonte.setPixelSize(qMax(1, pLado * 13 / 16));
    p.setFont(lFonte);
    p.setPen(pCor);
    p.drawText(lImagem.rect(), Qt::AlignCenter, TPZ_Fontes::TextoGlifo(pCodigo));
    // The painter lets go of the pixmap before it is copied into the cache.
    p.end();
    lCache.insert(lChave, lImagem);
    return lImagem;
}

namespace {

TDM_LoadImages &Imagens()
{
    TDM_LoadImages::INICIALIZAR();  // once; later calls return at once
    return *TDM_LoadImages::Instancia();
}

}  // namespace

QPixmap TGlifos::LupaDashboard2()
{
    return QPixmap::fromImage(Imagens().getImagemLupaDashboard2().Imagem);
}

QPixmap TGlifos::LupaGrandeDashboard2()
{
    return QPixmap::fromImage(Imagens().getImagemLupaGrandeDashboard2().Imagem);
}
