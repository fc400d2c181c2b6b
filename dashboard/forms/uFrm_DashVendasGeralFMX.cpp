/*
 * Draws sales per company as overlapping area series on one Qt chart. onLoading hands
 * CarregarComCache the query that returns a JSON array of companies, and onLoadComplete rebuilds
 * the whole chart from FMetaData: old series and axes go first, then new axes, then one series per
 * company, and last the ranges and legend handlers, which need the finished series. Value labels
 * start hidden and are switched by the click handlers. The view and the label for an empty result
 * share the tile's layout.
 */
#include "dashboard/forms/uFrm_DashVendasGeralFMX.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QJsonArray>
#include <QJsonObject>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "dashboard/uT_DashboardVendasSQL.h"

namespace {

// Written without alpha, which QColor(QRgb) ignores, so each entry gives an opaque colour.
constexpr QRgb kPaleta[] = {0x00B6B5, 0xB5B5FF, 0xFF8382, 0xB5FFFF, 0xC0C0C0, 0x008382, 0x8D8D8D,
                            0xFFB6B5, 0xFFC64F, 0xB5B5FF, 0xFFFFB5, 0xFFFF82, 0x82C2FF, 0xB5FFB6,
                            0x008080, 0xFF9FFF, 0xFF8040, 0xFFFF00, 0x0080FF, 0x00FF40};

}  // namespace

TChrt_GraficoVendas::TChrt_GraficoVendas(QWidget *pParent) : QChartView(pParent) {}

void TChrt_GraficoVendas::mousePressEvent(QMouseEvent *e)
{
    FCliqueSerie = false;
    QChartView::mousePressEvent(e);
    // The callback may be unset, and calling an empty std::function would throw.
    if (!FCliqueSerie && OnClickBackground)
        OnClickBackground();
}

QColor TFrm_DashVendasGeralFMX::CorSerie(int pPosicao)
{
    constexpr int n = int(std::size(kPaleta));
    // Positions start at 1, so 1 gives entry 0 and 21 gives (21 - 1) % 20 = 0 again. Position 0 is
    // not allowed: it would index entry -1.
    return QColor(kPaleta[(pPosicao - 1) % n]);
}

QColor TFrm_DashVendasGeralFMX::CorEscura(const QColor &c)
{
    // The clamp keeps each channel in QColor's range: 0x00B6B5, which is (0, 182, 181), becomes
    // (0, 162, 161). The result is opaque whatever the alpha of the input.
    return QColor(qMax(0, c.red() - 20), qMax(0, c.green() - 20), qMax(0, c.blue() - 20));
}

TFrm_DashVendasGeralFMX::TFrm_DashVendasGeralFMX(TComponent *AOwner, QWidget *AParent)
    : TFrm_ItemDashboardFMX(AOwner, AParent)
{
    ConfigurarItem(QStringLiteral("Gráfico de Vendas"), TDshbdIt_VendasGeral,
                   QStringLiteral("Gráfico de vendas baixadas/faturadas, agrupado por empresas e com informações de "
                                  "periodos anteriores."));
    TChrt_GraficoVendasView = new TChrt_GraficoVendas(Pnl_Conteudo);
    TChrt_GraficoVendasView->setObjectName(QStringLiteral("TChrt_GraficoVendas"));
    TChrt_GraficoVendasView->setRenderHint(QPainter::Antialiasing);
    QChart *c = TChrt_GraficoVendasView->chart();
    c->setBackgroundVisible(false);
    c->legend()->setAlignment(Qt::AlignTop);
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    c->setMargins(QMargins(4, 4, 4, 4));
    // The design's two empty line series, until the first load replaces them.
    for (const char *t : {"Crédito", "Débito"}) {
        auto *s = new QLineSeries(c);
        s->setName(QString::fromUtf8(t));
        c->addSeries(s);
    }
    TChrt_GraficoVendasView->OnClickBackground = [this] { TChrt_GraficoVendasClickBackground(); };
    // The chart takes all spare height through stretch 1. The label below it uses space only while
    // it is visible, since a hidden widget has no place in the layout.
    LayoutConteudo()->addWidget(TChrt_GraficoVendasView, 1);
    Lbl_SemInformacoes = new TLabel(this, Pnl_Conteudo);
    Lbl_SemInformacoes->setObjectName(QStringLiteral("Lbl_SemInformacoes"));
    Lbl_SemInformacoes->setText(QStringLiteral("Sem Informações"));
    Lbl_SemInformacoes->setAlignment(Qt::AlignCenter);
    QFont f = Lbl_SemInformacoes->font();
    f.setPointSize(15);
    f.setWeight(QFont::Light);
    Lbl_SemInformacoes->setFont(f);
    LayoutConteudo()->addWidget(Lbl_SemInformacoes);
    setMinimumHeight(300);
}

QChart *TFrm_DashVendasGeralFMX::Grafico() const
{
    return TChrt_GraficoVendasView->chart();
}

void TFrm_DashVendasGeralFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
                                        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa)
{
    // The lambda uses the parameters by reference and so must run before this method returns.
    CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
        const QDate lHoje = DateTimeToQDate(pTransaction->AbsDataBase()->GetDateTime());
        return QJsonDocument(
            TDashboardVendasSQL::CarregaGrafico(pTransaction, pQuery, pPeriodoTipo, pPeriodo, pEmpresa, lHoje));
    });
}

void TFrm_DashVendasGeralFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    QChart *c = Grafico();
    // removeAllSeries also deletes the series, so no pointer to an earlier series may be used
    // after this point.
    c->removeAllSeries();
    for (QAbstractAxis *a : c->axes()) {
        // removeAxis hands the axis back to the caller, who has to delete it; otherwise each load
        // would leave two more axes behind.
        c->removeAxis(a);
        delete a;
    }
    auto *lEixoX = new QCategoryAxis(c);
    // Places each label at its category's end value. Category k ends at k, so its label stands
    // right under point k.
    lEixoX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    lEixoX->setGridLineVisible(false);
    lEixoX->setMinorGridLineVisible(false);
    auto *lEixoY = new QValueAxis(c);
    lEixoY->setLabelFormat(QStringLiteral("R$%.2f"));
    lEixoY->setGridLineVisible(false);
    lEixoY->setMinorGridLineVisible(false);
    c->addAxis(lEixoX, Qt::AlignBottom);
    c->addAxis(lEixoY, Qt::AlignLeft);
    // A document that is not an array reads as an empty one; the loop is then skipped and the
    // chart stays without series.
    const QJsonArray lEmpresas = FMetaData.array();
    double lMaximo = 0;
    int lPontos = 0;
    for (int i = 0; i < lEmpresas.size(); ++i) {
        const QJsonObject e = lEmpresas[i].toObject();
        const QColor lCor = CorSerie(i + 1);
        const QColor lEscura = CorEscura(lCor);
        auto *lLinha = new QLineSeries(c);
        const QJsonArray d = e.value(QStringLiteral("DADOS")).toArray();
        for (int k = 0; k < d.size(); ++k) {
            const QJsonObject p = d[k].toObject();
            const double v = p.value(QStringLiteral("TOTAL_PEDIDO")).toDouble();
            lLinha->append(k, v);
            lMaximo = qMax(lMaximo, v);
            // Only the first company supplies the axis labels. Points are placed by their index,
            // so the other companies' rows must cover the same periods in the same order.
            if (i == 0)
                lEixoX->append(p.value(QStringLiteral("PERIODO")).toString(), k);
        }
        lPontos = qMax(lPontos, int(d.size()));
        auto *s = new QAreaSeries(lLinha);
        s->setParent(c);
        s->setName(e.value(QStringLiteral("FANTASIA")).toString());
        QColor lPreenchimento = lCor;
        // Half transparent, so that areas lying behind this one still show. The alpha is set on a
        // copy because lCor is used again for the value labels.
        lPreenchimento.setAlpha(128);
        s->setBrush(lPreenchimento);
        s->setPen(QPen(lEscura, 2));
        s->setPointsVisible(true);
        // Qt Charts replaces @yPoint with the point's y value.
        s->setPointLabelsFormat(QStringLiteral("R$@yPoint"));
        s->setPointLabelsColor(lCor.darker(160));
        s->setPointLabelsVisible(false);
        c->addSeries(s);
        // Attaching works only once both the series and the axis belong to the chart, hence after
        // addSeries and addAxis.
        s->attachAxis(lEixoX);
        s->attachAxis(lEixoY);
        connect(s, &QAreaSeries::clicked, this, [this, s] {
            TChrt_GraficoVendasView->FCliqueSerie = true;
            TChrt_GraficoVendasClickSeries(s);
        });
    }
    // A month of days does not fit its labels side by side.
    lEixoX->setLabelsAngle(lPontos > 12 ? -90 : 0);
    // Points run from 0 to lPontos - 1, so 12 months give 0 to 11. With one point or none the
    // range is 0 to 1, never of zero width.
    lEixoX->setRange(0, qMax(1, lPontos - 1));
    // Leaves a tenth of headroom above the highest point: a maximum of 1000 gives an axis up to
    // 1100. Without positive sales the axis ends at 1 to keep a valid range.
    lEixoY->setRange(0, lMaximo > 0 ? lMaximo * 1.1 : 1);
    // The legend's markers show and hide their company.
    for (QLegendMarker *m : c->legend()->markers())
        connect(m, &QLegendMarker::clicked, this, [m] {
            // Hiding a series hides its legend marker too; the marker is shown again so that a
            // second click can bring the series back.
            m->series()->setVisible(!m->series()->isVisible());
            m->setVisible(true);
        });
    // No company with sales: the empty chart says so.
    Lbl_SemInformacoes->setVisible(TChrt_GraficoVendasView->isHidden() || lEmpresas.isEmpty());
}

void TFrm_DashVendasGeralFMX::TChrt_GraficoVendasClickSeries(QAreaSeries *pSerie)
{
    pSerie->setPointLabelsVisible(!pSerie->pointLabelsVisible());
}

void TFrm_DashVendasGeralFMX::TChrt_GraficoVendasClickBackground()
{
    for (QAbstractSeries *s : Grafico()->series())
        if (auto *a = qobject_cast<QAreaSeries *>(s))
            a->setPointLabelsVisible(false);
}
