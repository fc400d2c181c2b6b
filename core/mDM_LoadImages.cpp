/*
 * Draws the interface's shared pictures in code, passes each through its storage format and keeps
 * the results in one instance for the process. INICIALIZAR must run before Instancia gives
 * anything but null; the constructor then builds every picture at once, so the getters only return
 * references to finished members. Those references and the instance pointer last until FINALIZAR.
 */
#include "mDM_LoadImages.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <memory>

#include "Exception.h"

namespace {

// Returns the owning pointer by reference so that INICIALIZAR can fill it and FINALIZAR can empty
// it. Nothing here locks it.
std::unique_ptr<TDM_LoadImages> &Unica()
{
    static std::unique_ptr<TDM_LoadImages> lInstancia;
    return lInstancia;
}

// Kept as the stored format would give it back: encoded once and decoded again.
TDM_LoadImages::TImagem Armazenar(const QImage &pDesenho, const char *pFormato)
{
    // The round trip means JPG pictures already carry their compression loss in memory, and a
    // missing format plugin shows up here as EInOutError.
    QByteArray lDados;
    QBuffer lBuffer(&lDados);
    lBuffer.open(QIODevice::WriteOnly);
    if (!pDesenho.save(&lBuffer, pFormato, 90))
        throw EInOutError(QStringLiteral("Falha ao gravar imagem ") + QLatin1String(pFormato));
    QImage lImagem;
    if (!lImagem.loadFromData(lDados, pFormato))
        throw EInOutError(QStringLiteral("Falha ao ler imagem ") + QLatin1String(pFormato));
    return {QByteArray(pFormato), lImagem};
}

QImage Tela(int pLargura, int pAltura, QColor pFundo)
{
    QImage lImagem(pLargura, pAltura, QImage::Format_ARGB32);
    lImagem.fill(pFundo);
    return lImagem;
}

QImage DesenharAdd()
{
    QImage lImagem = Tela(15, 15, Qt::transparent);
    QPainter p(&lImagem);
    p.fillRect(6, 2, 3, 11, QColor(0x2E, 0x7D, 0x32));
    p.fillRect(2, 6, 11, 3, QColor(0x2E, 0x7D, 0x32));
    return lImagem;
}

// Everything scales with pLado: for 16 the pen is 2 wide, the radius 4.8 and the centre 6.72. The
// handle starts at 10.08, just where the circle's rim crosses the diagonal.
QImage DesenharLupa(int pLado)
{
    QImage lImagem = Tela(pLado, pLado, Qt::white);
    QPainter p(&lImagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x45, 0x5A, 0x64), pLado / 8.0));
    const double lRaio = pLado * 0.3;
    p.drawEllipse(QPointF(pLado * 0.42, pLado * 0.42), lRaio, lRaio);
    p.drawLine(QPointF(pLado * 0.63, pLado * 0.63), QPointF(pLado * 0.92, pLado * 0.92));
    return lImagem;
}

QImage DesenharSemImagem()
{
    QImage lImagem = Tela(128, 128, QColor(0xEC, 0xEF, 0xF1));
    QPainter p(&lImagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x90, 0xA4, 0xAE));
    p.drawEllipse(QPointF(64, 46), 24, 24);
    QPainterPath lBusto;
    // Centred on the bottom edge, so only the upper half shows, as shoulders from y 84 down.
    lBusto.addEllipse(QPointF(64, 128), 48, 44);
    p.drawPath(lBusto);
    return lImagem;
}

// Plain colour bands, one hue per item, so the items are told apart at a glance.
QImage DesenharPropaganda(int pLargura, int pAltura, int pItem)
{
    // pItem indexes this table unchecked, so raising kPropagandas needs a colour added here too.
    static const QColor kCores[] = {QColor(0x15, 0x65, 0xC0), QColor(0x2E, 0x7D, 0x32), QColor(0xEF, 0x6C, 0x00),
                                    QColor(0x6A, 0x1B, 0x9A)};
    QImage lImagem = Tela(pLargura, pAltura, kCores[pItem]);
    QPainter p(&lImagem);
    p.fillRect(0, pAltura * 2 / 3, pLargura, pAltura / 3, kCores[pItem].lighter(150));
    return lImagem;
}

}  // namespace

TDM_LoadImages::TDM_LoadImages()
    : FAdd(Armazenar(DesenharAdd(), "PNG")),
      FLupa(Armazenar(DesenharLupa(16), "BMP")),
      FLupaGrande(Armazenar(DesenharLupa(32), "BMP")),
      FSemImagemGuest(Armazenar(DesenharSemImagem(), "JPG"))
{
    for (int i = 0; i < kPropagandas; ++i) {
        FPropagandaVertical[size_t(i)] = Armazenar(DesenharPropaganda(300, 400, i), "JPG");
        FPropaganda4por3[size_t(i)] = Armazenar(DesenharPropaganda(400, 300, i), "JPG");
        FPropaganda16por9[size_t(i)] = Armazenar(DesenharPropaganda(480, 270, i), "JPG");
    }
}

void TDM_LoadImages::INICIALIZAR()
{
    if (Unica())
        return;
    try {
        // The assignment happens only after construction succeeds, so a throw leaves the pointer
        // null. A second failure reaches the caller.
        Unica() = std::make_unique<TDM_LoadImages>();
    } catch (...) {
        Unica() = std::make_unique<TDM_LoadImages>();
    }
}

void TDM_LoadImages::FINALIZAR()
{
    Unica().reset();
}

TDM_LoadImages *TDM_LoadImages::Instancia()
{
    return Unica().get();
}

const TDM_LoadImages::TImagem &TDM_LoadImages::Item(const TColecao &pColecao, int pIndex)
{
    // std::array's operator[] does no range check, so the index is tested first; 4 and -1 both
    // raise.
    if (pIndex < 0 || pIndex >= kPropagandas)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(pIndex));
    return pColecao[size_t(pIndex)];
}

const TDM_LoadImages::TImagem &TDM_LoadImages::getPropagandaVertical(int pIndex) const
{
    return Item(FPropagandaVertical, pIndex);
}

const TDM_LoadImages::TImagem &TDM_LoadImages::getPropaganda4por3(int pIndex) const
{
    return Item(FPropaganda4por3, pIndex);
}

const TDM_LoadImages::TImagem &TDM_LoadImages::getPropaganda16por9(int pIndex) const
{
    return Item(FPropaganda16por9, pIndex);
}
