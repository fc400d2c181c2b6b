/*
 * Builds and fills the figure tiles, whose differences in title, colour and hint sit in one table.
 * The constructor looks up the tile's row and lays out the labels with placeholder values.
 * onLoading passes CarregarComCache the query that produces the tile's JSON, and onLoadComplete
 * reads FMetaData and writes the figures into the labels. FTipo steers these later steps: which
 * query runs, which document keys are read and how a number is formatted. Resizing changes font
 * sizes and leaves the loaded values as they are.
 */
#include "dashboard/forms/uFrm_DashVendasFiguras.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QVBoxLayout>
#include <cmath>

#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TPZ_Fontes.h"
#include "dashboard/uT_DashboardClientesSQL.h"
#include "dashboard/uT_DashboardVendasSQL.h"
#include "dashboard/forms/uT_DashboardControles.h"

namespace {

struct TMembro {
    TDashboardItem Tipo;
    const char *Titulo;
    QRgb Cor;
    const char *Info;
};

// The colours have no alpha byte; QColor(QRgb) ignores alpha and gives an opaque colour. Titles
// and hints contain accented letters, so they must be read with QString::fromUtf8.
constexpr TMembro kMembros[] = {
    {TDshbdIt_VendasTotal, "Total Vendido", 0xFB5C5C, "Informãção de todas as vendas baixadas/faturadas do período."},
    {TDshbdIt_VendasTotalFaturado, "Total Faturado", 0x34BA54, "Informãção de todas as vendas faturadas do período."},
    {TDshbdIt_VendasTicketMedio, "Ticket Médio", 0x6197F1,
     "Ticket médio dos pedidos (Valor total dos pedidos / Quantidade de pedidos)"},
    {TDshbdIt_VendasNroVendas, "Itens por Venda (Media)", 0xF5BAF5, "Média de itens (quantidade) em cada venda."},
    {TDshbdIt_NovosClientes, "Novos Clientes", 0xDADA7F, "Clientes cadastrados no período."},
};

// The document keys of a figure: the sales figures' columns, or the registrations.
QString ChaveAtual(TDashboardItem t)
{
    return t == TDshbdIt_NovosClientes ? QStringLiteral("TOTAL_CLIENTE") : TDashboardVendasSQL::ChaveAtual(t);
}

QString ChaveAnterior(TDashboardItem t)
{
    return t == TDshbdIt_NovosClientes ? QStringLiteral("TOTAL_CLIENTE_ANTERIOR")
                                       : TDashboardVendasSQL::ChaveAnterior(t);
}

// Searches the table row by row. The reference points into a static table, so callers may keep it.
const TMembro &Membro(TDashboardItem t)
{
    for (const TMembro &m : kMembros)
        if (m.Tipo == t)
            return m;
    // A type without a row gets the first row instead of an invalid reference.
    return kMembros[0];
}

void Tamanho(QWidget *w, int pPontos)
{
    // Changes a copy of the widget's current font, so family and weight survive; the arrow label
    // depends on this to keep its icon font.
    QFont f = w->font();
    f.setPointSize(pPontos);
    w->setFont(f);
}


}  // namespace

TFrm_DashVendasFiguraFMX::TFrm_DashVendasFiguraFMX(TComponent *AOwner, QWidget *AParent, TDashboardItem pTipo)
    : TFrm_ItemDashboardFMX(AOwner, AParent)
{
    const TMembro &m = Membro(pTipo);
    ConfigurarItem(QString::fromUtf8(m.Titulo), m.Tipo, QString::fromUtf8(m.Info), QColor(m.Cor));
    Lbl_TotalVendido = Nomeado(new TLabel(this, Pnl_Conteudo), "Lbl_TotalVendido");
    Lbl_TotalVendido->setAlignment(Qt::AlignCenter);
    Lbl_TotalVendido->setStyleSheet(QStringLiteral("color:%1;").arg(QColor(m.Cor).name()));
    // Placeholder shown until the first onLoadComplete: a bare count for the two tiles that count
    // things, a money text for the others.
    Lbl_TotalVendido->setText(pTipo == TDshbdIt_VendasNroVendas || pTipo == TDshbdIt_NovosClientes
                                  ? QStringLiteral("5")
                                  : QStringLiteral("R$45,00"));
    Tamanho(Lbl_TotalVendido, 45);
    LayoutConteudo()->addWidget(Lbl_TotalVendido, 1);
    auto *lLinha = new QWidget(Pnl_Conteudo);
    lLinha->setObjectName(QStringLiteral("LinearLayout1"));
    lLinha->setFixedHeight(30);
    auto *l = new QHBoxLayout(lLinha);
    l->setContentsMargins(5, 0, 0, 0);
    Lbl_Anterior = Nomeado(new TLabel(this, lLinha), "Lbl_Anterior");
    Lbl_Anterior->setText(QStringLiteral("vs ano anterior"));
    Lbl_TotalVendidoAnt = Nomeado(new TLabel(this, lLinha), "Lbl_TotalVendidoAnt");
    Lbl_TotalVendidoAnt->setText(QStringLiteral("R$0,00"));
    Lbl_TotalVendidoAnt->setAlignment(Qt::AlignCenter);
    Lbl_Percentual = Nomeado(new TLabel(this, lLinha), "Lbl_Percentual");
    Lbl_Percentual->setText(QStringLiteral("100,0%"));
    Lbl_Percentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl_Percentual->setStyleSheet(QStringLiteral("color:#0d6b31;"));
    Lbl_Seta = Nomeado(new TLabel(this, lLinha), "Lbl_Seta");
    Lbl_Seta->setFixedWidth(20);
    Lbl_Seta->setAlignment(Qt::AlignCenter);
    // The icon font goes in before Tamanho sets the size; a setFont after it would replace that
    // size as well.
    Lbl_Seta->setFont(QFont(TPZ_Fontes::FamiliaIcones()));
    Lbl_Seta->setText(TPZ_Fontes::TextoGlifo(0xF063));
    Lbl_Seta->setStyleSheet(QStringLiteral("color:#0d6b31;"));
    // The three texts share the line's width equally through stretch 1, while the arrow keeps its
    // fixed 20 pixels.
    for (TLabel *t : {Lbl_Anterior, Lbl_TotalVendidoAnt, Lbl_Percentual}) {
        Tamanho(t, 14);
        l->addWidget(t, 1);
    }
    Tamanho(Lbl_Seta, 14);
    l->addWidget(Lbl_Seta);
    LayoutConteudo()->addWidget(lLinha);
}

void TFrm_DashVendasFiguraFMX::onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
                                         TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa)
{
    // The lambda captures the parameters by reference, so it may only run before onLoading
    // returns. Its date comes from the transaction's database object, not from this machine's
    // clock.
    CarregarComCache(pTransaction, pQuery, pForce, pPeriodo, pEmpresa, [&] {
        const QDate lHoje = DateTimeToQDate(pTransaction->AbsDataBase()->GetDateTime());
        if (FTipo == TDshbdIt_NovosClientes)
            return QJsonDocument(TDashboardClientesSQL::CarregaNovosClientes(pTransaction, pQuery, pPeriodoTipo,
                                                                            pPeriodo, pEmpresa, lHoje));
        return QJsonDocument(
            TDashboardVendasSQL::CarregaFigura(FTipo, pTransaction, pQuery, pPeriodoTipo, pPeriodo, pEmpresa, lHoje));
    });
}

QString TFrm_DashVendasFiguraFMX::Formatar(double v) const
{
    if (FTipo == TDshbdIt_NovosClientes)
        return QString::number(qint64(v));
    // A whole average drops its decimal, so 3.0 shows as 3, while 2.5 keeps one decimal place.
    if (FTipo == TDshbdIt_VendasNroVendas)
        return v == std::trunc(v) ? QString::number(qint64(v)) : FormatFloat(QStringLiteral(",0.0"), v);
    return FormatFloat(QStringLiteral("\"R$\",0.00"), v);
}

void TFrm_DashVendasFiguraFMX::onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo pPeriodoTipo)
{
    // A missing DADOS object or key reads as 0, so an empty document gives zero figures, a grey 0
    // % and no arrow.
    const QJsonObject d = FMetaData.object().value(QStringLiteral("DADOS")).toObject();
    Lbl_TotalVendido->setText(Formatar(d.value(ChaveAtual(FTipo)).toDouble()));
    Lbl_TotalVendidoAnt->setText(Formatar(d.value(ChaveAnterior(FTipo)).toDouble()));
    double p = d.value(QStringLiteral("PERCENTUAL")).toDouble();
    // The sign is carried by colour and arrow, so the number itself is shown positive: -12.5
    // becomes 12.5 % in red with the down arrow.
    if (p < 0) {
        Lbl_Percentual->setStyleSheet(QStringLiteral("color:#ff0000;"));
        Lbl_Seta->setStyleSheet(QStringLiteral("color:#ff0000;"));
        p = -p;
        Lbl_Seta->setText(TPZ_Fontes::TextoGlifo(0xF063));
    } else if (p > 0) {
        Lbl_Percentual->setStyleSheet(QStringLiteral("color:#006400;"));
        Lbl_Seta->setStyleSheet(QStringLiteral("color:#006400;"));
        Lbl_Seta->setText(TPZ_Fontes::TextoGlifo(0xF062));
    } else {
        Lbl_Percentual->setStyleSheet(QStringLiteral("color:#808080;"));
        Lbl_Seta->clear();
    }
    Lbl_Percentual->setText(FormatFloat(QStringLiteral(",0.0%"), p));
    Lbl_Anterior->setText(pPeriodoTipo == TDshbdPrdTp_Anual ? QStringLiteral("vs ano anterior")
                                                            : QStringLiteral("vs mês anterior"));
}

void TFrm_DashVendasFiguraFMX::FrameResize()
{
    TFrm_ItemDashboardFMX::FrameResize();
    // Font sizes indexed by FTamanhoMonitor, which must therefore be 0, 1 or 2. The figure and the
    // line below it use points, the title uses pixels.
    static constexpr int kFigura[] = {25, 35, 45};
    static constexpr int kLinha[] = {9, 11, 14};
    static constexpr int kTitulo[] = {14, 19, 19};
    // A resize can arrive before the constructor has created the label; there is nothing to scale
    // yet.
    if (!Lbl_TotalVendido)
        return;
    Tamanho(Lbl_TotalVendido, kFigura[FTamanhoMonitor]);
    for (TLabel *t : {Lbl_Anterior, Lbl_TotalVendidoAnt, Lbl_Percentual, Lbl_Seta})
        Tamanho(t, kLinha[FTamanhoMonitor]);
    // This tile has the longest title in the table, so it gets its own sizes: 14 pixels at size 0
    // and 19 at the other two.
    if (FTipo == TDshbdIt_VendasNroVendas) {
        QFont f = Lbl_Titulo->font();
        f.setPixelSize(kTitulo[FTamanhoMonitor]);
        Lbl_Titulo->setFont(f);
    }
}
