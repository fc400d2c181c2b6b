/*
 * Builds the customer tiles of the dashboard: sales by region on a map, the top ten customers, the
 * activation rate, new against existing customers, and the state of the customer base. The tiles
 * share one path: the constructor creates the widgets, onLoading passes its query to
 * CarregarComCache as a callback, and onLoadComplete fills the widgets from the DADOS entry of
 * FMetaData. The onLoading methods touch no widget. Rows and regions are found again by object
 * names put together in the constructors, so a name changed there must also change in
 * onLoadComplete.
 */
#include "dashboard/forms/uFrm_DashClientes.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalStackedBarSeries>
#include <QJsonArray>
#include <QJsonObject>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <array>
#include <cmath>

#include "DateUtils.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "dashboard/forms/uT_DashboardControles.h"
#include "dashboard/uT_DashboardClientesSQL.h"

// Stands outside any namespace because Q_INIT_RESOURCE declares an external function and does not
// work inside one.
static void InicializarMapaDashboard()
{
    Q_INIT_RESOURCE(dashboard_mapa);
}

namespace {

const QString kSemInformacoes = QStringLiteral("Sem Informações");
const QColor kCorBaseRegiao(174, 213, 255);

QString Dinheiro(double v)
{
    // The quotes make R$ literal text in the format, so none of it is read as a format character.
    return FormatFloat(QStringLiteral("\"R$\",0.00"), v);
}

void Fonte(QWidget *w, int pPontos, bool pNegrito = false)
{
    // Starts from the widget's own font, so family and other attributes stay as they are.
    QFont f = w->font();
    f.setPointSize(pPontos);
    f.setBold(pNegrito);
    w->setFont(f);
}

TLabel *SemInformacoes(TComponent *pDono, QWidget *pPai)
{
    auto *l = Nomeado(new TLabel(pDono, pPai), "Lbl_SemInformacoes");
    l->setText(kSemInformacoes);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(15);
    f.setWeight(QFont::Light);
    l->setFont(f);
    // Hidden until an onLoadComplete finds no records and swaps it with the list or chart.
    l->hide();
    return l;
}

QDate Hoje(TAbsTransaction *t)
{
    // Takes the date from the database server, so a wrong clock on the workstation does not shift
    // the period.
    return DateTimeToQDate(t->AbsDataBase()->GetDateTime());
}

double Numero(const QJsonObject &o, const char *pChave)
{
    // A missing key, a null or a value that is not a number gives 0.
    return o.value(QLatin1String(pChave)).toDouble();
}

struct TRegiaoLista {
    // Serves both as the tail of the object names and as the key compared with REGIAO, so it must
    // match the names of TMapaRegioes::Regiao exactly.
    const char *Sufixo;
    const char *Caption;
};

// In the list's design order; the hot spots follow TMapaRegioes::Regiao.
constexpr TRegiaoLista kRegioesLista[] = {
    {"CentroOeste", "Centro-Oeste"}, {"Nordeste", "Nordeste"}, {"Norte", "Norte"},
    {"Sudeste", "Sudeste"},          {"Sul", "Sul"},
};

// Regions without sales close the list in this order.
constexpr const char *kSemVendas[] = {"Sul", "Sudeste", "CentroOeste", "Norte", "Nordeste"};

}  // namespace

// --- map ---------------------------------------------------------------------------------

TMapaRegioes::TMapaRegioes(QWidget *pParent) : QWidget(pParent)
{
    // Registers the embedded map before the first paint tries to open it.
    InicializarMapaDashboard();
    setMinimumSize(200, 200);
    // Gives all five hot spots a colour from the start, so a paint before any data has arrived
    // shows the plain map without labels.
    for (int i = 0; i < 5; ++i)
        SetHotSpot(i, kCorBaseRegiao, QString(), false);
}

// The index order is the contract between the map's stored state and its callers. An index outside
// 0 to 4 gives an empty string.
QString TMapaRegioes::Regiao(int pHotSpot)
{
    static const char *kRegioes[] = {"Norte", "Nordeste", "CentroOeste", "Sudeste", "Sul"};
    return pHotSpot >= 0 && pHotSpot < 5 ? QString::fromLatin1(kRegioes[pHotSpot]) : QString();
}

// Inverse of Regiao, by exact and case-sensitive comparison. It returns -1 for an unknown name,
// which callers must filter out before SetHotSpot.
int TMapaRegioes::GetHotSpotRegiao(const QString &pRegiao)
{
    for (int i = 0; i < 5; ++i)
        if (Regiao(i) == pRegiao)
            return i;
    return -1;
}

void TMapaRegioes::SetHotSpot(int pHotSpot, const QColor &pCor, const QString &pNome, bool pSelecionado)
{
    FCor[pHotSpot] = pCor;
    FNome[pHotSpot] = pNome;
    FSelecionado[pHotSpot] = pSelecionado;
    // Only schedules a repaint, so setting several regions in a row normally ends in one paint.
    update();
}

// Recolours the SVG text, renders it centred, then writes the names of selected regions over it.
// The drawing is read and parsed on each paint, so a new colour needs nothing more than an update.
void TMapaRegioes::paintEvent(QPaintEvent *)
{
    QFile f(QStringLiteral(":/dashboard/mapa/regioes.svg"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray lSvg = f.readAll();
    // The SVG carries marks such as @Norte@ where a colour belongs; each becomes a value like
    // #aed5ff. This must happen before the renderer parses the text.
    for (int i = 0; i < 5; ++i)
        lSvg.replace(QByteArray("@") + Regiao(i).toLatin1() + "@", FCor.value(i).name().toLatin1());
    QSvgRenderer r(lSvg);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Fits the drawing inside the widget and centres it. A 100 by 200 drawing in a 320 by 400
    // widget becomes 200 by 400 and starts at x = 60, y = 0.
    const QSizeF lTamanho = r.defaultSize().scaled(size(), Qt::KeepAspectRatio);
    const QRectF lArea((width() - lTamanho.width()) / 2, (height() - lTamanho.height()) / 2, lTamanho.width(),
                       lTamanho.height());
    r.render(&p, lArea);
    // One factor serves both axes because the aspect ratio is kept; it is 2 in the example above.
    const double lEscala = lTamanho.width() / r.defaultSize().width();
    QFont lFonte(QStringLiteral("Segoe UI Semibold"));
    // The text shrinks with the map but not below 8 points: a scale of 0.5 gives 7, which is
    // raised to 8.
    lFonte.setPointSize(qMax(8, int(14 * lEscala)));
    lFonte.setBold(true);
    p.setFont(lFonte);
    p.setPen(Qt::white);
    for (int i = 0; i < 5; ++i) {
        if (!FSelecionado.value(i))
            continue;
        // Needs an element in the SVG whose id is the region's name. Its bounds are in drawing
        // units, so the centre is scaled and then moved by the area's corner: with scale 2 and
        // corner (60, 0), a centre of (50, 50) lands at (160, 100).
        const QRectF b = r.boundsOnElement(Regiao(i));
        const QPointF c = lArea.topLeft() + b.center() * lEscala;
        p.drawText(QRectF(c.x() - 40, c.y() - 12, 80, 24), Qt::AlignCenter, FNome.value(i));
    }
}

// --- region tile -------------------------------------------------------------------------

TFrm_DashVendaClienteRegiaoFMX::TFrm_DashVendaClienteRegiaoFMX(TComponent *AOwner, QWidget *AParent)
    : TFrm_ItemDashboardFMX(AOwner, AParent)
{
    ConfigurarItem(QStringLiteral("Mapa de Vendas"), TDshbdIt_VendasClienteRegiao,
                   QStringLiteral("Somatória de vendas, agrupada por região do cliente."));
    auto *lLinha = new QHBoxLayout;
    lLinha->setContentsMargins(0, 0, 0, 0);
    LayoutConteudo()->addLayout(lLinha, 1);
    Vw_Mapa = Nomeado(new QWidget(Pnl_Conteudo), "Vw_Mapa");
    // Same as the middle width in FrameResize, which replaces it according to the monitor size.
    Vw_Mapa->setFixedWidth(320);
    auto *lMapa = new QVBoxLayout(Vw_Mapa);
    lMapa->setContentsMargins(0, 0, 0, 0);
    Mapa = Nomeado(new TMapaRegioes(Vw_Mapa), "Mapa");
    // No hovering or clicking: the map only shows.
    Mapa->setEnabled(false);
    lMapa->addWidget(Mapa);
    lLinha->addWidget(Vw_Mapa);
    Pnl_Lista = Nomeado(new QWidget(Pnl_Conteudo), "Pnl_Lista");
    auto *lLista = new QVBoxLayout(Pnl_Lista);
    lLista->setContentsMargins(0, 16, 0, 0);
    lLista->setSpacing(0);
    // Each region gets a caption above a coloured strip with the sales count and the value. The
    // names made from Sufixo are what onLoadComplete and OrdemLista use to reach these widgets
    // later.
    for (const TRegiaoLista &r : kRegioesLista) {
        const QString s = QLatin1String(r.Sufixo);
        auto *lRegiao = new QWidget(Pnl_Lista);
        lRegiao->setObjectName(QStringLiteral("Pnl_") + s);
        lRegiao->setFixedHeight(60);
        auto *lv = new QVBoxLayout(lRegiao);
        lv->setContentsMargins(0, 0, 0, 0);
        lv->setSpacing(0);
        auto *lCaption = new TLabel(this, lRegiao);
        lCaption->setObjectName(QStringLiteral("Lbl_") + s);
        lCaption->setText(QString::fromUtf8(r.Caption));
        lCaption->setFixedHeight(35);
        Fonte(lCaption, 20);
        lv->addWidget(lCaption);
        auto *lFaixa = new QWidget(lRegiao);
        lFaixa->setObjectName(QStringLiteral("Pnl_Vendas") + s);
        lFaixa->setFixedHeight(25);
        // Makes the plain widget draw the background colour that onLoadComplete sets through a
        // style sheet.
        lFaixa->setAttribute(Qt::WA_StyledBackground);
        auto *lh = new QHBoxLayout(lFaixa);
        lh->setContentsMargins(5, 0, 5, 0);
        auto *lVendas = new TLabel(this, lFaixa);
        lVendas->setObjectName(QStringLiteral("Lbl_Vendas") + s);
        auto *lValor = new TLabel(this, lFaixa);
        lValor->setObjectName(QStringLiteral("Lbl_Vendas") + s + QStringLiteral("Valor"));
        lValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lValor->setMinimumWidth(115);
        for (TLabel *l : {lVendas, lValor}) {
            Fonte(l, 14, true);
            l->setStyleSheet(QStringLiteral("color:white;"));
        }
        lh->addWidget(lVendas, 1);
        lh->addWidget(lValor);
        lv->addWidget(lFaixa);
        lLista->addWidget(lRegiao);
    }
    // Keeps the regions packed at the top. It must stay the last item, and it does, since
    // onLoadComplete reinserts the regions at positions 0 to 4.
    lLista->addStretch(1);
    lLinha->addWidget(Pnl_Lista, 1);
    setMinimumHeight(400);
}

// Darkens the base colour by the whole part of the percentage, taken from each channel. 42.7 takes
// away 42 and gives (132, 171, 213). The minimum of 5 makes even a region with 0.8 percent, at
// (169, 208, 250), differ from one without sales.
QColor TFrm_DashVendaClienteRegiaoFMX::CorRegiao(double pPercentual)
{
    const int d = qMax(int(std::trunc(pPercentual)), 5);
    return QColor(qMax(0, kCorBaseRegiao.red() - d), qMax(0, kCorBaseRegiao.green() - d),
                  qMax(0, kCorBaseRegiao.blue() - d));
}

void TFrm_DashVendaClienteRegiaoFMX::onLoading(TAbsTransaction *t, TAbsQuery *q, bool pForce,
                                               TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                               qint32 pEmpresa)
{
    // The lambda captures by reference, so it is valid only while this call runs and must not be
    // stored. The same holds for the other tiles.
    CarregarComCache(t, q, pForce, pPeriodo, pEmpresa, [&] {
        return QJsonDocument(TDashboardClientesSQL::CarregaRegiao(t, q, pPeriodoTipo, pPeriodo, pEmpresa, Hoje(t)));
    });
}

// Resets every region to zero, applies the records, then reorders the list to match. Regions with
// records come first and the others follow in the order of kSemVendas.
void TFrm_DashVendaClienteRegiaoFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    auto Faixa = [this](const QString &s) { return Pnl_Lista->findChild<QWidget *>(QStringLiteral("Pnl_Vendas") + s); };
    auto Rotulo = [this](const QString &n) { return Pnl_Lista->findChild<TLabel *>(n); };
    // Without this reset, a region missing from the new data would keep the figures and colour of
    // the previous load.
    for (const TRegiaoLista &r : kRegioesLista) {
        const QString s = QLatin1String(r.Sufixo);
        Rotulo(QStringLiteral("Lbl_Vendas") + s)->setText(QStringLiteral("0 Vendas"));
        Rotulo(QStringLiteral("Lbl_Vendas") + s + QStringLiteral("Valor"))->setText(QStringLiteral("R$0,00"));
        Faixa(s)->setStyleSheet(QStringLiteral("background:%1;").arg(kCorBaseRegiao.name()));
        Mapa->SetHotSpot(TMapaRegioes::GetHotSpotRegiao(s), kCorBaseRegiao, QStringLiteral("0%"), true);
    }
    QStringList lOrdem;
    const QJsonArray d = FMetaData.object().value(QStringLiteral("DADOS")).toArray();
    // Walks backwards, so the last record heads the list.
    for (int k = d.size() - 1; k >= 0; --k) {
        const QJsonObject o = d[k].toObject();
        const QString s = o.value(QStringLiteral("REGIAO")).toString();
        const int h = TMapaRegioes::GetHotSpotRegiao(s);
        // Skips names the map does not know, which also protects the findChild calls below from a
        // null result. For a repeated region the record nearest the end of the array counts.
        if (h < 0 || lOrdem.contains(s))
            continue;
        const double p = Numero(o, "PERCENTUAL");
        const QColor c = CorRegiao(p);
        // The label is rounded while the shade is truncated: 42.7 is written as 43% but darkens by
        // 42.
        Mapa->SetHotSpot(h, c, QString::number(qint64(Round(p))) + QStringLiteral("%"), true);
        Rotulo(QStringLiteral("Lbl_Vendas") + s)
            ->setText(QString::number(o.value(QStringLiteral("QTD_VENDA")).toInteger()) + QStringLiteral(" vendas"));
        Rotulo(QStringLiteral("Lbl_Vendas") + s + QStringLiteral("Valor"))->setText(Dinheiro(Numero(o, "TOTAL_PEDIDO")));
        Faixa(s)->setStyleSheet(QStringLiteral("background:%1;").arg(c.name()));
        lOrdem << s;
    }
    // Completes the list to all five regions. If only Norte has sales, the order becomes Norte,
    // Sul, Sudeste, CentroOeste, Nordeste.
    for (const char *s : kSemVendas)
        if (!lOrdem.contains(QLatin1String(s)))
            lOrdem << QLatin1String(s);
    auto *l = static_cast<QVBoxLayout *>(Pnl_Lista->layout());
    for (int i = 0; i < lOrdem.size(); ++i) {
        QWidget *w = Pnl_Lista->findChild<QWidget *>(QStringLiteral("Pnl_") + lOrdem[i]);
        // Taking a widget out of the layout neither deletes it nor changes its parent. After step
        // i the first i + 1 positions are final.
        l->removeWidget(w);
        l->insertWidget(i, w);
    }
    Vw_Mapa->update();
}

QStringList TFrm_DashVendaClienteRegiaoFMX::OrdemLista() const
{
    QStringList r;
    // Reads the order from the layout itself. The closing stretch has no widget and is skipped,
    // and mid(4) drops the Pnl_ prefix.
    for (int i = 0; i < Pnl_Lista->layout()->count(); ++i)
        if (QWidget *w = Pnl_Lista->layout()->itemAt(i)->widget())
            r << w->objectName().mid(4);
    return r;
}

void TFrm_DashVendaClienteRegiaoFMX::FrameResize()
{
    TFrm_ItemDashboardFMX::FrameResize();
    // Indexed by FTamanhoMonitor, so its order must follow that enumeration and it needs one entry
    // for each size.
    static constexpr int kLargura[] = {250, 320, 390};
    // The pointer is tested because a resize can arrive before the constructor has created the map
    // panel.
    if (Vw_Mapa)
        Vw_Mapa->setFixedWidth(kLargura[FTamanhoMonitor]);
}

// --- top 10 ------------------------------------------------------------------------------

namespace {

// A row of the top 10: the bar behind the texts follows the row's width.
class TLinhaCliente : public QWidget {
public:
    TLinhaCliente(QWidget *pPai, const QColor &pCor) : QWidget(pPai)
    {
        // The bar is a child outside the row's layout, because its width depends on data. Lowering
        // it keeps it behind the labels.
        Barra = new QWidget(this);
        Barra->setAttribute(Qt::WA_StyledBackground);
        Barra->setStyleSheet(QStringLiteral("background:%1;border-radius:3px;").arg(pCor.name()));
        Barra->lower();
    }
    // Keeps both values, so that a later resize can work out the bar again without new data.
    void Definir(double pPercentual, double pFator)
    {
        FPercentual = pPercentual;
        FFator = pFator;
        Ajustar();
    }
    QWidget *Barra;

protected:
    void resizeEvent(QResizeEvent *) override { Ajustar(); }

private:
    void Ajustar()
    {
        Barra->setGeometry(0, 0, TFrm_DashVendaTopClientesFMX::LarguraBarra(width(), FPercentual, FFator), height());
    }
    double FPercentual = 0;
    double FFator = 1;
};

// One colour per row, so it needs as many entries as the constructor's loop makes rows. The values
// carry no alpha, which QColor ignores when built from a QRgb.
constexpr QRgb kCoresTop[] = {0xEEA0EE, 0x82C5EE, 0xEEC982, 0x82EED8, 0xEE8982,
                              0xA1A2CE, 0xEB893A, 0x63D7A7, 0xF4B5F4, 0xE3EE82};

}  // namespace

TFrm_DashVendaTopClientesFMX::TFrm_DashVendaTopClientesFMX(TComponent *AOwner, QWidget *AParent)
    : TFrm_ItemDashboardFMX(AOwner, AParent)
{
    ConfigurarItem(QStringLiteral("Top 10 – Clientes em Vendas Brutas"), TDshbdIt_VendasTopClientes,
                   QStringLiteral("Clientes que mais compraram no período."));
    Pnl_Lista = Nomeado(new QWidget(Pnl_Conteudo), "Pnl_Lista");
    auto *lLista = new QVBoxLayout(Pnl_Lista);
    lLista->setContentsMargins(0, 0, 0, 0);
    lLista->setSpacing(3);
    // All ten rows exist from the start, hidden. onLoadComplete only fills and shows them, so a
    // reload creates no widgets.
    for (int i = 1; i <= 10; ++i) {
        const QString n = QString::number(i);
        auto *lLinha = new TLinhaCliente(Pnl_Lista, QColor(kCoresTop[i - 1]));
        lLinha->setObjectName(QStringLiteral("Pnl_Cliente") + n);
        lLinha->Barra->setObjectName(QStringLiteral("Shp_Cliente") + n);
        lLinha->setFixedHeight(30);
        auto *lh = new QHBoxLayout(lLinha);
        lh->setContentsMargins(5, 0, 5, 0);
        auto *lCliente = new TLabel(this, lLinha);
        lCliente->setObjectName(QStringLiteral("Lbl_Cliente") + n);
        Fonte(lCliente, 14, true);
        auto *lValor = new TLabel(this, lLinha);
        lValor->setObjectName(QStringLiteral("Lbl_ValorCliente") + n);
        lValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Fonte(lValor, 14);
        auto *lPercentual = new TLabel(this, lLinha);
        lPercentual->setObjectName(QStringLiteral("Lbl_PercentualCliente") + n);
        lPercentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lPercentual->setMinimumWidth(65);
        Fonte(lPercentual, 14);
        lh->addWidget(lCliente, 3);
        lh->addWidget(lValor, 2);
        lh->addWidget(lPercentual);
        lLinha->hide();
        lLista->addWidget(lLinha);
    }
    lLista->addStretch(1);
    LayoutConteudo()->addWidget(Pnl_Lista, 1);
    Lbl_SemInformacoes = SemInformacoes(this, Pnl_Conteudo);
    LayoutConteudo()->addWidget(Lbl_SemInformacoes, 1);
    setMinimumHeight(402);
}

// Truncates twice, after the percentage and after the factor. A row 400 wide at 33.4 percent with
// factor 1.3 gives 133.6, cut to 133, then 172.9, cut to 172. The minimum of 10 keeps a tiny or
// zero share visible as a stub.
int TFrm_DashVendaTopClientesFMX::LarguraBarra(int pLarguraLinha, double pPercentual, double pFator)
{
    const int w = int(std::trunc(std::trunc(pLarguraLinha * pPercentual / 100) * pFator));
    return qMax(w, 10);
}

void TFrm_DashVendaTopClientesFMX::onLoading(TAbsTransaction *t, TAbsQuery *q, bool pForce,
                                             TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                             qint32 pEmpresa)
{
    CarregarComCache(t, q, pForce, pPeriodo, pEmpresa, [&] {
        return QJsonDocument(
            TDashboardClientesSQL::CarregaTopClientes(t, q, pPeriodoTipo, pPeriodo, pEmpresa, Hoje(t)));
    });
}

void TFrm_DashVendaTopClientesFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const QJsonArray d = FMetaData.object().value(QStringLiteral("DADOS")).toArray();
    // Hides every row first, so a shorter result leaves no customer of the previous load on
    // screen.
    for (int i = 1; i <= 10; ++i)
        Pnl_Lista->findChild<QWidget *>(QStringLiteral("Pnl_Cliente") + QString::number(i))->hide();
    Pnl_Lista->setVisible(!d.isEmpty());
    // Asks isHidden and not isVisible, because the content panel can still be hidden while the
    // data arrives, and then isVisible would be false for the list too.
    Lbl_SemInformacoes->setVisible(Pnl_Lista->isHidden());
    // When the first record is below 50 percent, all bars grow by 1.3, so its bar still covers
    // less than 65 percent of the row. The factor is common to all rows, which keeps them in
    // proportion; the printed percentage is not changed.
    const double lFator = !d.isEmpty() && Numero(d[0].toObject(), "PERCENTUAL") < 50 ? 1.3 : 1;
    for (int i = 1; i <= d.size() && i <= 10; ++i) {
        const QJsonObject o = d[i - 1].toObject();
        const QString n = QString::number(i);
        // TLinhaCliente has no Q_OBJECT, so the search is for a QWidget. The cast relies on the
        // constructor giving these names to TLinhaCliente rows alone. findChild compares whole
        // names, so Pnl_Cliente1 does not match Pnl_Cliente10.
        auto *lLinha = static_cast<TLinhaCliente *>(Pnl_Lista->findChild<QWidget *>(QStringLiteral("Pnl_Cliente") + n));
        lLinha->show();
        lLinha->findChild<TLabel *>(QStringLiteral("Lbl_Cliente") + n)->setText(o.value(QStringLiteral("CLIENTE")).toString());
        lLinha->findChild<TLabel *>(QStringLiteral("Lbl_ValorCliente") + n)->setText(Dinheiro(Numero(o, "TOTAL_PEDIDO")));
        lLinha->findChild<TLabel *>(QStringLiteral("Lbl_PercentualCliente") + n)
            ->setText(FormatFloat(QStringLiteral("0.00"), Numero(o, "PERCENTUAL")) + QStringLiteral("%"));
        lLinha->Definir(Numero(o, "PERCENTUAL"), lFator);
    }
}

// --- activation --------------------------------------------------------------------------

TAnelAtivacao::TAnelAtivacao(QWidget *pParent) : QWidget(pParent)
{
    setMinimumSize(90, 90);
}

void TAnelAtivacao::SetValor(int pValor)
{
    // Stored as given; the limit to 0 through 100 is applied when painting.
    FValor = pValor;
    update();
}

void TAnelAtivacao::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 10 wide and reaches 5 beyond the circle, so the diameter must be smaller than the
    // widget. At the minimum of 90 the circle is 76, the ring 86 overall, and 2 pixels stay free
    // on each side.
    const int d = qMin(width(), height()) - 14;
    const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(QPen(QColor(0xEF, 0xAE, 0xE8), 10));
    p.drawEllipse(r);
    // From the top, clockwise; past 100 the ring is just full.
    p.setPen(QPen(QColor(0xC5, 0x2F, 0xB5), 10, Qt::SolidLine, Qt::FlatCap));
    // drawArc counts in sixteenths of a degree, and a negative span runs clockwise. A value of 25
    // gives 1440, which is 90 degrees.
    p.drawArc(r, 90 * 16, -int(qBound(0, FValor, 100) * 360 * 16 / 100));
}

TFrm_DashVendasClienteAtivacaoFMX::TFrm_DashVendasClienteAtivacaoFMX(TComponent *AOwner, QWidget *AParent)
    : TFrm_ItemDashboardFMX(AOwner, AParent)
{
    ConfigurarItem(QStringLiteral("Taxa de Ativação"), TDshbdIt_VendasClienteAtivacao,
                   QStringLiteral("Percentual de clientes que realizaram compras."), QColor(0xC5, 0x2F, 0xB5));
    auto *lMeta = new QWidget(Pnl_Conteudo);
    lMeta->setObjectName(QStringLiteral("Vw_Meta"));
    auto *g = new QGridLayout(lMeta);
    g->setContentsMargins(5, 5, 5, 5);
    Pgrs_Cliente = Nomeado(new TAnelAtivacao(lMeta), "Pgrs_Cliente");
    g->addWidget(Pgrs_Cliente, 0, 0);
    Lbl_Percentual = Nomeado(new TLabel(this, lMeta), "Lbl_Percentual");
    Lbl_Percentual->setAlignment(Qt::AlignCenter);
    Lbl_Percentual->setStyleSheet(QStringLiteral("color:#c52fb5;"));
    Fonte(Lbl_Percentual, 25);
    // Shares the grid cell of the ring, so the number sits in its middle. Being added after the
    // ring, it is drawn on top.
    g->addWidget(Lbl_Percentual, 0, 0, Qt::AlignCenter);
    LayoutConteudo()->addWidget(lMeta, 1);
    Lbl_Cliente = Nomeado(new TLabel(this, Pnl_Conteudo), "Lbl_Cliente");
    Lbl_Cliente->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = Lbl_Cliente->font();
    f.setPointSize(11);
    f.setWeight(QFont::Light);
    Lbl_Cliente->setFont(f);
    LayoutConteudo()->addWidget(Lbl_Cliente);
}

void TFrm_DashVendasClienteAtivacaoFMX::onLoading(TAbsTransaction *t, TAbsQuery *q, bool pForce,
                                                  TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                                  qint32 pEmpresa)
{
    CarregarComCache(t, q, pForce, pPeriodo, pEmpresa, [&] {
        return QJsonDocument(TDashboardClientesSQL::CarregaAtivacao(t, q, pPeriodoTipo, pPeriodo, pEmpresa, Hoje(t)));
    });
}

void TFrm_DashVendasClienteAtivacaoFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *,
                                                       TDashboardPeriodoTipo pPeriodoTipo)
{
    const QJsonObject d = FMetaData.object().value(QStringLiteral("DADOS")).toObject();
    // Rounded once and used for both label and ring, so the two agree. Without data it is 0.
    const int r = int(Round(Numero(d, "PERCENTUAL")));
    Lbl_Percentual->setText(QString::number(r) + QStringLiteral("%"));
    Pgrs_Cliente->SetValor(r);
    Lbl_Cliente->setText(QString::number(d.value(QStringLiteral("TOTAL_ATIVO")).toInteger())
                         + QStringLiteral(" clientes compraram no ")
                         + (pPeriodoTipo == TDshbdPrdTp_Anual ? QStringLiteral("ano") : QStringLiteral("mes"))
                         + QStringLiteral(" selecionado"));
}

// --- new and existing customers ----------------------------------------------------------

TFrm_DashVendaClientesNovosAntigosFMX::TFrm_DashVendaClientesNovosAntigosFMX(TComponent *AOwner, QWidget *AParent)
    : TFrm_ItemDashboardFMX(AOwner, AParent)
{
    ConfigurarItem(QStringLiteral("Vendas por Clientes"), TDshbdIt_VendaClientesNovosAntigos,
                   QStringLiteral("Gráfico com a comparação de vendas realizadas para clientes já existentes vs "
                                  "clientes novos."),
                   QColor(0x27, 0x83, 0x6D));
    // Tiles are loaded by thread group and a failure stops the rest of its group, so this choice
    // decides which tiles share their fate with this one.
    FThreadGroup = ThrdGrp_Pesada;
    auto *lGrafico = new QChart;
    lGrafico->setBackgroundVisible(false);
    lGrafico->setMargins(QMargins(0, 0, 0, 0));
    lGrafico->legend()->setAlignment(Qt::AlignRight);
    SeriePie = new QPieSeries;
    SeriePie->setObjectName(QStringLiteral("SeriePie"));
    SeriePie->setHoleSize(0.5);
    // The chart takes ownership of the series, and the view below takes ownership of the chart.
    // SeriePie is therefore a plain pointer that lives as long as the view.
    lGrafico->addSeries(SeriePie);
    TChrt_GraficoVendas = Nomeado(new QChartView(lGrafico, Pnl_Conteudo), "TChrt_GraficoVendas");
    TChrt_GraficoVendas->setRenderHint(QPainter::Antialiasing);
    LayoutConteudo()->addWidget(TChrt_GraficoVendas, 1);
    Lbl_SemInformacoes = SemInformacoes(this, Pnl_Conteudo);
    LayoutConteudo()->addWidget(Lbl_SemInformacoes, 1);
}

void TFrm_DashVendaClientesNovosAntigosFMX::onLoading(TAbsTransaction *t, TAbsQuery *q, bool pForce,
                                                      TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                                      qint32 pEmpresa)
{
    CarregarComCache(t, q, pForce, pPeriodo, pEmpresa, [&] {
        return QJsonDocument(
            TDashboardClientesSQL::CarregaNovosAntigos(t, q, pPeriodoTipo, pPeriodo, pEmpresa, Hoje(t)));
    });
}

// Sums all records first, since each share needs the total, then adds one slice per record and
// gathers the small ones into a single slice called Outros.
void TFrm_DashVendaClientesNovosAntigosFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    SeriePie->clear();
    const QJsonArray d = FMetaData.object().value(QStringLiteral("DADOS")).toArray();
    double lTotal = 0;
    for (const QJsonValue &v : d)
        lTotal += Numero(v.toObject(), "VALOR_TOTAL");
    double lOutros = 0;
    for (const QJsonValue &v : d) {
        const QJsonObject o = v.toObject();
        const double x = Numero(o, "VALOR_TOTAL");
        // Shares under 5 percent are gathered. With 960, 30 and 10 the total is 1000, so the first
        // gets its own slice at 96.0 percent and the other two form an Outros of 40. Exactly 5
        // percent keeps its own slice, and so does a value of zero or less.
        if (lTotal > 0 && x > 0 && x / lTotal < 0.05) {
            lOutros += x;
            continue;
        }
        // A total of zero gives 0 percent instead of a division by zero.
        const double lParte = lTotal > 0 ? x * 100 / lTotal : 0;
        QPieSlice *s = SeriePie->append(
            o.value(QStringLiteral("TIPO")).toString() + QStringLiteral(" ") + FormatFloat(QStringLiteral("0.0"), lParte)
                + QStringLiteral("%"),
            x);
        s->setBorderColor(Qt::white);
        // The text is read in the legend, so it is not repeated beside the slice.
        s->setLabelVisible(false);
    }
    if (lOutros > 0) {
        QPieSlice *s = SeriePie->append(QStringLiteral("Outros"), lOutros);
        s->setBorderColor(Qt::white);
        // The legend creates a marker when the slice is appended, so it can be hidden only
        // afterwards. The slice itself stays in the ring.
        for (QLegendMarker *m : TChrt_GraficoVendas->chart()->legend()->markers(SeriePie))
            if (m->label() == QLatin1String("Outros"))
                m->setVisible(false);
    }
    TChrt_GraficoVendas->setVisible(!d.isEmpty());
    Lbl_SemInformacoes->setVisible(TChrt_GraficoVendas->isHidden());
}

void TFrm_DashVendaClientesNovosAntigosFMX::FrameResize()
{
    TFrm_ItemDashboardFMX::FrameResize();
    // Same early call as in the region tile: the chart may not have been created yet.
    if (!TChrt_GraficoVendas)
        return;
    QLegend *l = TChrt_GraficoVendas->chart()->legend();
    // On a small monitor the legend moves below the chart, which leaves the full width to the
    // ring.
    l->setAlignment(FTamanhoMonitor == TTmMntr_Pequeno ? Qt::AlignBottom : Qt::AlignRight);
    QFont f = l->font();
    f.setPointSize(FTamanhoMonitor == TTmMntr_Grande ? 13 : 12);
    l->setFont(f);
}

// --- portfolio ---------------------------------------------------------------------------

namespace {

// One segment of the bar. Chave is the field with its percentage; it is null for the first
// segment, whose value is what the others leave of 100.
struct TParteCarteira {
    const char *Nome, *Titulo, *Chave;
    QRgb Cor;
};

// The order is shared by Series and by the values in onLoadComplete, and it is also the order of
// the segments from left to right. The entry without a key must stay first, because the reading
// loop starts at index 1.
constexpr TParteCarteira kPartes[] = {
    {"S_Ativo", "Ativos", nullptr, 0xB0DEA4},
    {"S_6Meses", "Sem vendas a 6 meses", "CLIENTES_6MESES", 0xF8ECB3},
    {"S_1Ano", "Sem vendas a mais de um ano", "CLIENTES_1ANO", 0xEDC6A5},
    {"S_SemCompra", "Clientes que nunca compraram", "CLIENTES_NUNCA_COMPROU", 0xE4B6B6},
    {"S_Inativo", "Inativos", "CLIENTES_INATIVOS", 0xDADADA},
};

}  // namespace

TFrm_DashCarteiraClientesFMX::TFrm_DashCarteiraClientesFMX(TComponent *AOwner, QWidget *AParent)
    : TFrm_ItemDashboardFMX(AOwner, AParent)
{
    ConfigurarItem(QStringLiteral("Carteira de Clientes"), TDshbdIt_CarteiraClientes,
                   QStringLiteral("Visão geral da movimentação de clientes, com clientes ativos (que compraram dentro "
                                  "dos ultimos 6 meses)\rsem vendas a 6 meses\rsem vendas a mais de um ano\rclientes "
                                  "que nunca compraram\rou clientes inativados."));
    auto *lGrafico = new QChart;
    lGrafico->setBackgroundVisible(false);
    lGrafico->setMargins(QMargins(0, 0, 0, 0));
    lGrafico->legend()->setAlignment(Qt::AlignTop);
    auto *lSerie = new QHorizontalStackedBarSeries;
    lSerie->setLabelsVisible(true);
    lSerie->setLabelsPosition(QAbstractBarSeries::LabelsCenter);
    lSerie->setLabelsFormat(QStringLiteral("@value %"));
    for (const TParteCarteira &p : kPartes) {
        auto *s = new QBarSet(QString::fromUtf8(p.Titulo));
        s->setObjectName(QLatin1String(p.Nome));
        s->setColor(QColor(p.Cor));
        s->setBorderColor(QColor(p.Cor));
        s->setLabelColor(QColor(0x38, 0x38, 0x38));
        // Gives the set its single value at index 0, which ValorSerie reads and onLoadComplete
        // replaces. Without it neither would have an element to work on.
        s->append(0);
        lSerie->append(s);
        Series << s;
    }
    lGrafico->addSeries(lSerie);
    auto *x = new QValueAxis;
    // The fixed range makes one percent a hundredth of the bar's full length, whatever the data.
    // By itself the chart would fit the axis to the values.
    x->setRange(0, 100);
    x->setVisible(false);
    lGrafico->addAxis(x, Qt::AlignBottom);
    // Works only when series and axis already belong to the chart, so it comes after addSeries and
    // addAxis.
    lSerie->attachAxis(x);
    TChrt_GraficoPgto = Nomeado(new QChartView(lGrafico, Pnl_Conteudo), "TChrt_GraficoPgto");
    TChrt_GraficoPgto->setRenderHint(QPainter::Antialiasing);
    LayoutConteudo()->addWidget(TChrt_GraficoPgto, 1);
    Lbl_Rodape = Nomeado(new TLabel(this, Pnl_Conteudo), "Lbl_Rodape");
    Lbl_Rodape->setText(QStringLiteral("*Filtros de datas não influenciam neste card, dados do mês atual."));
    Lbl_Rodape->setStyleSheet(QStringLiteral("color:#646464;"));
    LayoutConteudo()->addWidget(Lbl_Rodape);
}

void TFrm_DashCarteiraClientesFMX::onLoading(TAbsTransaction *t, TAbsQuery *q, bool pForce, TDashboardPeriodoTipo,
                                             const QString &, qint32 pEmpresa)
{
    // One computation serves every period of the server's month.
    const QDate lHoje = Hoje(t);
    // The key comes from the server's date and takes the place of the chosen period, so changing
    // the filter reuses the same result. The same lHoje goes to the query, so key and data cannot
    // fall in different months.
    CarregarComCache(t, q, pForce, TDashboardClientesSQL::ChaveCarteira(lHoje), pEmpresa, [&] {
        return QJsonDocument(TDashboardClientesSQL::CarregaCarteira(t, q, pEmpresa, lHoje));
    });
}

// Takes an index from 0 to 4 in the order of kPartes and returns the rounded percentage now in the
// chart, not the raw figure from the query.
double TFrm_DashCarteiraClientesFMX::ValorSerie(int pSerie) const
{
    return Series[pSerie]->at(0);
}

void TFrm_DashCarteiraClientesFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo)
{
    const QJsonObject d = FMetaData.object().value(QStringLiteral("DADOS")).toObject();
    double lResto = 100;
    std::array<double, 5> v{};
    for (int k = 1; k < 5; ++k) {
        // Rounds before subtracting, so the labels add up to 100 as shown. The exception is four
        // parts that round up past it: 25.6, 25.6, 24.6 and 24.2 become 26, 26, 25 and 24, leaving
        // -1, which is raised to 0 below.
        v[k] = Round(d.value(QLatin1String(kPartes[k].Chave)).toDouble());
        lResto -= v[k];
    }
    // Rounding may leave the remainder a point below zero; the bar never goes back.
    v[0] = qMax(0.0, lResto);
    for (int k = 0; k < 5; ++k) {
        // Replaces the value in place, so a reload keeps the same sets and their colours. The
        // legend text is rebuilt from Titulo each time, so percentages do not pile up in it.
        Series[k]->replace(0, v[k]);
        Series[k]->setLabel(QString::fromUtf8(kPartes[k].Titulo) + QStringLiteral(" ")
                            + QString::number(qint64(v[k])) + QStringLiteral("%"));
        // A part of 0 shows no value label.
        Series[k]->setLabelColor(v[k] > 0 ? QColor(0x38, 0x38, 0x38) : QColor(Qt::transparent));
    }
}
