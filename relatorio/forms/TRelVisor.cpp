/*
 * Shows one page of a shared report document in a scroll area and marks search matches over it.
 * Changes of document, page or zoom go through Reajustar, which sizes the sheet from Escala and
 * requests a repaint; the sheet's paint event then calls PintarFolha, which reads the same page,
 * zoom and matches. Sizing, painting and scrolling to a match must share that one scale and
 * margin, or marks and page drift apart. Signals tell the surrounding window to refresh its page
 * box and status.
 */
#include "relatorio/forms/TRelVisor.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <cmath>

#include "reports/TRelPintor.h"

namespace {
constexpr int kEspacoMorto = 30;  // pixels of desk around the page
}

// The widget that scrolls. It keeps no page state of its own and hands painting back to the
// viewer, which owns it through Qt's parent chain and so outlives the pointer held here.
class TRelVisorFolha : public QWidget {
public:
    explicit TRelVisorFolha(TRelVisor *pVisor) : QWidget(pVisor), FVisor(pVisor) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        FVisor->PintarFolha(p);
    }

private:
    TRelVisor *FVisor;
};

TRelVisor::TRelVisor(QWidget *AParent) : QScrollArea(AParent)
{
    setObjectName(QStringLiteral("ppViewer"));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    FFolha = new TRelVisorFolha(this);
    setWidget(FFolha);
    // The sheet keeps the size Reajustar gives it; otherwise the scroll area would stretch it to
    // the viewport.
    setWidgetResizable(false);
    Reajustar();
}

TRelVisor::~TRelVisor() = default;

void TRelVisor::SetDocumento(std::shared_ptr<TRelDocumento> pDocumento)
{
    FDocumento = std::move(pDocumento);
    FPagina = 0;
    // Matches hold page numbers and rectangles of the old document, so they go before the repaint.
    // The zoom is kept.
    FOcorrencias.clear();
    FOcorrencia = -1;
    Reajustar();
    emit PageChange();
    emit StatusChange();
}

void TRelVisor::Limpar()
{
    SetDocumento(nullptr);
}

int TRelVisor::QuantidadePaginas() const
{
    return FDocumento ? FDocumento->QuantidadePaginas() : 0;
}

void TRelVisor::GotoPage(int pPagina)
{
    const int n = QuantidadePaginas();
    if (n == 0)
        return;
    // From 1-based to 0-based, clamped: with 5 pages, 9 gives index 4 and 0 gives index 0. This
    // lets PriorPage and NextPage step past the ends without checks of their own.
    const int lNova = qBound(0, pPagina - 1, n - 1);
    if (lNova == FPagina)
        return;
    FPagina = lNova;
    Reajustar();
    verticalScrollBar()->setValue(0);
    emit PageChange();
    emit StatusChange();
}

void TRelVisor::FirstPage()
{
    GotoPage(1);
}

void TRelVisor::PriorPage()
{
    GotoPage(AbsolutePageNo() - 1);
}

void TRelVisor::NextPage()
{
    GotoPage(AbsolutePageNo() + 1);
}

void TRelVisor::LastPage()
{
    GotoPage(QuantidadePaginas());
}

void TRelVisor::SetZoomSetting(TZoom pZoom)
{
    FZoom = pZoom;
    if (pZoom == zs100Percent)
        FPercentual = 100;
    Reajustar();
    emit PageChange();
}

void TRelVisor::SetZoomPercentage(int pPercentual)
{
    FZoom = zsPercentage;
    FPercentual = qBound(10, pPercentual, 999);
    Reajustar();
    emit PageChange();
}

double TRelVisor::Escala() const
{
    // Pixels per millimetre at real size: 96 dpi / 25.4 is about 3.78.
    const double lReal = logicalDpiX() / 25.4;
    const std::shared_ptr<const TRelPaginaGerada> lPagina =
        QuantidadePaginas() > 0 ? FDocumento->Pagina(FPagina) : nullptr;
    const QSizeF lTamanho = lPagina ? lPagina->Tamanho : QSizeF(210, 297);
    const QSize lArea = viewport()->size() - QSize(2 * kEspacoMorto, 2 * kEspacoMorto);
    switch (FZoom) {
    // A viewport 860 pixels wide leaves 800 after the margins, and 800 / 210 gives about 3.81. The
    // 0.1 floor keeps the scale positive when the viewport is smaller than the margins.
    case zsPageWidth: return qMax(0.1, lArea.width() / lTamanho.width());
    case zsWholePage: return qMax(0.1, qMin(lArea.width() / lTamanho.width(), lArea.height() / lTamanho.height()));
    default: return lReal * FPercentual / 100.0;
    }
}

int TRelVisor::CalculatedZoom() const
{
    return int(std::lround(Escala() / (logicalDpiX() / 25.4) * 100));
}

void TRelVisor::Reajustar()
{
    const std::shared_ptr<const TRelPaginaGerada> lPagina =
        QuantidadePaginas() > 0 ? FDocumento->Pagina(FPagina) : nullptr;
    const QSizeF lTamanho = lPagina ? lPagina->Tamanho : QSizeF(210, 297);
    const double e = Escala();
    // Rounded up so the page's last fraction of a pixel isn't cut. A 210 mm width at 96 dpi and
    // 100 % is 793.7, so 794 + 60 = 854 pixels.
    FFolha->resize(int(std::ceil(lTamanho.width() * e)) + 2 * kEspacoMorto,
                   int(std::ceil(lTamanho.height() * e)) + 2 * kEspacoMorto);
    // Needed because a resize to the same size repaints nothing, as between two pages of equal
    // format.
    FFolha->update();
}

void TRelVisor::PintarFolha(QPainter &pPainter)
{
    if (QuantidadePaginas() == 0)
        return;
    const auto lPagina = FDocumento->Pagina(FPagina);
    const double e = Escala();
    const QPointF lOrigem(kEspacoMorto, kEspacoMorto);
    pPainter.fillRect(QRectF(lOrigem, lPagina->Tamanho * e), Qt::white);
    pPainter.setRenderHint(QPainter::Antialiasing);
    TRelPintor::Pintar(pPainter, *FDocumento, *lPagina, e, lOrigem);
    for (int i = 0; i < int(FOcorrencias.size()); ++i) {
        const TRelOcorrencia &o = FOcorrencias[size_t(i)];
        if (o.Pagina != FPagina)
            continue;
        const QRectF r(lOrigem + o.Ret.topLeft() * e, o.Ret.size() * e);
        // Drawn after the page in translucent colours so the text stays readable; the current
        // match is orange, the others yellow.
        pPainter.fillRect(r, i == FOcorrencia ? QColor(255, 140, 0, 110) : QColor(255, 230, 0, 90));
    }
}

void TRelVisor::resizeEvent(QResizeEvent *AEvent)
{
    QScrollArea::resizeEvent(AEvent);
    // The other zooms don't depend on the viewport size.
    if (FZoom == zsPageWidth || FZoom == zsWholePage)
        Reajustar();
}

void TRelVisor::VerticalScroll(int pDelta)
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() - pDelta);
}

int TRelVisor::Localizar(const QString &pTexto)
{
    FOcorrencias = FDocumento ? FDocumento->Localizar(pTexto) : std::vector<TRelOcorrencia>();
    FOcorrencia = -1;
    if (!FOcorrencias.empty())
        LocalizarProximo(true);
    else
        FFolha->update();
    emit StatusChange();
    return int(FOcorrencias.size());
}

bool TRelVisor::LocalizarProximo(bool pAvancar)
{
    if (FOcorrencias.empty())
        return false;
    const int n = int(FOcorrencias.size());
    // Without a current match it starts at the first or the last. Otherwise it wraps: with 5
    // matches, 4 goes forward to 0, and 0 goes back as (-1 % 5 + 5) % 5 = 4, the added n making up
    // for C++'s negative remainder.
    FOcorrencia = FOcorrencia < 0 ? (pAvancar ? 0 : n - 1) : ((FOcorrencia + (pAvancar ? 1 : -1)) % n + n) % n;
    const TRelOcorrencia &o = FOcorrencias[size_t(FOcorrencia)];
    // The page changes before scrolling, since GotoPage resizes the sheet and returns to its top.
    if (o.Pagina != FPagina)
        GotoPage(o.Pagina + 1);
    ensureVisible(int(kEspacoMorto + o.Ret.center().x() * Escala()), int(kEspacoMorto + o.Ret.center().y() * Escala()),
                  50, 50);
    FFolha->update();
    emit StatusChange();
    return true;
}

QString TRelVisor::Status() const
{
    if (!FDocumento)
        return QString();
    const int n = QuantidadePaginas();
    // While generating, the page being made is the one after those published, hence n + 1. A
    // finished document without pages reads 0 of 0.
    QString s = FDocumento->Concluido() ? QStringLiteral("Página %1 de %2").arg(n ? FPagina + 1 : 0).arg(n)
                                        : QStringLiteral("Gerando página %1...").arg(n + 1);
    if (FOcorrencia >= 0)
        s += QStringLiteral(" - ocorrência %1 de %2").arg(FOcorrencia + 1).arg(FOcorrencias.size());
    return s;
}

void TRelVisor::Atualizar()
{
    // The first page may differ from the default size used while there was none. Later pages don't
    // alter the one on display.
    if (QuantidadePaginas() == 1 && FPagina == 0)
        Reajustar();
    emit PageChange();
    emit StatusChange();
}
