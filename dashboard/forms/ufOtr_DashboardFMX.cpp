/*
 * Builds the scrolling page of sales and customer tiles, hands the tiles to the loader, covers the
 * page with a notice when the permission check fails, and turns the page or its tiles into
 * pictures for printing. The constructor creates the tiles and their rows; AbrirVendas then
 * registers the tiles with the loader, and Reload forwards the chosen period and company to it.
 * Whether the notice is hidden is itself the lock state: VerificaPermissao and FormShow change it,
 * Bloqueada and resizeEvent read it. Both print methods render widgets to images and give them to
 * a new report module, which passes to the report viewer.
 */
#include "dashboard/forms/ufOtr_DashboardFMX.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGraphicsBlurEffect>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

#include "TCoresSistema.h"
#include "TControl.h"
#include "TPZ_Fontes.h"
#include "TPZ_Sistema.h"
#include "dashboard/forms/uFrm_DashClientes.h"
#include "dashboard/forms/uFrm_DashVendasFiguras.h"
#include "dashboard/forms/uFrm_DashVendasGeralFMX.h"
#include "dashboard/mDMRel_Dashboard.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"
#include "dashboard/uT_DashboardFiltrosDados.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "dashboard/forms/uT_DashboardControles.h"

namespace {


// A row of tiles in equal widths, at least its design height.
QWidget *Linha(QWidget *pPai, const char *pNome, int pAltura, const QList<QWidget *> &pTiles)
{
    auto *w = Nomeado(new QWidget(pPai), pNome);
    w->setMinimumHeight(pAltura);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (QWidget *t : pTiles) {
        // The tiles are created on the page itself; here each one moves into its row. Equal
        // stretch factors share out the width, so four tiles in a row 1200 wide get 300 each if
        // their minimum widths allow it.
        t->setParent(w);
        l->addWidget(t, 1);
    }
    return w;
}

}  // namespace

// One string shared by all instances and returned by reference: assigning to the result changes
// where later prints write. While it is empty, Print falls back to the system's temporary folder.
QString &TfOtr_DashboardFMX::PastaTemporaria()
{
    static QString lPasta;
    return lPasta;
}

// Only builds the widgets: the loader exists from the initializer list on, but gets its tiles
// later, in AbrirVendas.
TfOtr_DashboardFMX::TfOtr_DashboardFMX(TComponent *AOwner, QWidget *AParent)
    : TFrame(AOwner, AParent), FDashController(new TOtr_DashboardItemControllerFMX(this))
{
    setObjectName(QStringLiteral("fOtr_DashboardFMX"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Vw_Geral = Nomeado(new QWidget(this), "Vw_Geral");
    // FormShow colours this widget through a style sheet that selects it by the name Vw_Geral, so
    // the name and that selector must change together. The attribute lets a plain widget paint a
    // style sheet background.
    Vw_Geral->setAttribute(Qt::WA_StyledBackground);
    l->addWidget(Vw_Geral);
    auto *lGeral = new QVBoxLayout(Vw_Geral);
    lGeral->setContentsMargins(0, 0, 0, 0);
    TbCtrl_Principal = Nomeado(new QStackedWidget(Vw_Geral), "TbCtrl_Principal");
    lGeral->addWidget(TbCtrl_Principal);
    TbIt_Vendas = Nomeado(new QWidget(TbCtrl_Principal), "TbIt_Vendas");
    TbCtrl_Principal->addWidget(TbIt_Vendas);
    auto *lVendas = new QVBoxLayout(TbIt_Vendas);
    lVendas->setContentsMargins(0, 0, 0, 0);
    Scrl_Venda = Nomeado(new QScrollArea(TbIt_Vendas), "Scrl_Venda");
    // The content follows the width of the window, so the rows stretch sideways. Its height cannot
    // go below the rows' minimum, 417 + 184 + 400 + 200 + 200 = 1401, plus 8 of margins; in a
    // window lower than 1409 the page scrolls.
    Scrl_Venda->setWidgetResizable(true);
    Scrl_Venda->setFrameShape(QFrame::NoFrame);
    lVendas->addWidget(Scrl_Venda);
    auto *lConteudo = new QWidget;
    lConteudo->setObjectName(QStringLiteral("Scrl_VendaConteudo"));
    auto *lLinhas = new QVBoxLayout(lConteudo);
    lLinhas->setContentsMargins(4, 4, 4, 4);
    lLinhas->setSpacing(0);
    Frm_DashVendasGeralFMX = Nomeado(new TFrm_DashVendasGeralFMX(this), "Frm_DashVendasGeralFMX");
    Frm_DashVendasTotalFMX = Nomeado(new TFrm_DashVendasTotalFMX(this), "Frm_DashVendasTotalFMX");
    Frm_DashTotalFaturadoFMX = Nomeado(new TFrm_DashVendasTotalFaturadoFMX(this), "Frm_DashTotalFaturadoFMX");
    Frm_DashVendasNroVendasFMX = Nomeado(new TFrm_DashVendasNroVendasFMX(this), "Frm_DashVendasNroVendasFMX");
    Frm_VendasTicketMedioFMX = Nomeado(new TFrm_DashVendasTicketMedioFMX(this), "Frm_VendasTicketMedioFMX");
    lLinhas->addWidget(Linha(lConteudo, "LinearLayout1", 417, {Frm_DashVendasGeralFMX}));
    lLinhas->addWidget(Linha(lConteudo, "LinearLayout2", 184,
                             {Frm_DashVendasTotalFMX, Frm_DashTotalFaturadoFMX, Frm_DashVendasNroVendasFMX,
                              Frm_VendasTicketMedioFMX}));
    Frm_DashVendaClienteRegiaoFMX = Nomeado(new TFrm_DashVendaClienteRegiaoFMX(this), "Frm_DashVendaClienteRegiaoFMX");
    Frm_DashVendaTopClientesFMX = Nomeado(new TFrm_DashVendaTopClientesFMX(this), "Frm_DashVendaTopClientesFMX");
    Frm_DashNovosClientesFMX = Nomeado(new TFrm_DashNovosClientesFMX(this), "Frm_DashNovosClientesFMX");
    Frm_DashVendasClienteAtivacaoFMX =
        Nomeado(new TFrm_DashVendasClienteAtivacaoFMX(this), "Frm_DashVendasClienteAtivacaoFMX");
    Frm_DashVendaClientesNovosAntigosFMX =
        Nomeado(new TFrm_DashVendaClientesNovosAntigosFMX(this), "Frm_DashVendaClientesNovosAntigosFMX");
    Frm_DashCarteiraClientesFMX = Nomeado(new TFrm_DashCarteiraClientesFMX(this), "Frm_DashCarteiraClientesFMX");
    lLinhas->addWidget(Linha(lConteudo, "LinearLayout7", 400,
                             {Frm_DashVendaClienteRegiaoFMX, Frm_DashVendaTopClientesFMX}));
    lLinhas->addWidget(Linha(lConteudo, "LinearLayout10", 200,
                             {Frm_DashNovosClientesFMX, Frm_DashVendasClienteAtivacaoFMX,
                              Frm_DashVendaClientesNovosAntigosFMX}));
    lLinhas->addWidget(Linha(lConteudo, "LinearLayout14", 200, {Frm_DashCarteiraClientesFMX}));
    // Takes up the spare height of a tall window, so the rows stay together at the top.
    lLinhas->addStretch(1);
    // The content was created without a parent; the scroll area becomes its owner here. Qt wants
    // the content's layout in place before this call, so it comes after the rows.
    Scrl_Venda->setWidget(lConteudo);

    // The overlay: over the blurred page, centred, 650 wide.
    Vw_Permissao = Nomeado(new QWidget(this), "Vw_Permissao");
    // The notice is a child of the page but in none of its layouts, so it can lie over the tiles.
    // Its geometry therefore has to be set by hand, in PosicionarAviso.
    Vw_Permissao->setAttribute(Qt::WA_StyledBackground);
    auto *lPermissao = new QVBoxLayout(Vw_Permissao);
    lPermissao->addStretch(1);
    auto *lIcone = new TLabel(this, Vw_Permissao);
    lIcone->setObjectName(QStringLiteral("TextView1"));
    QFont fi(TPZ_Fontes::FamiliaIcones());
    fi.setPointSize(120);
    lIcone->setFont(fi);
    lIcone->setText(TPZ_Fontes::TextoGlifo(0xF30D));
    lIcone->setAlignment(Qt::AlignCenter);
    lPermissao->addWidget(lIcone);
    Lbl_PermissaoTexto = Nomeado(new TLabel(this, Vw_Permissao), "Lbl_PermissaoTexto");
    Lbl_PermissaoTexto->setText(QStringLiteral("Você não tem permissão para acessar este dashboard"));
    Lbl_PermissaoTexto->setWordWrap(true);
    Lbl_PermissaoTexto->setAlignment(Qt::AlignCenter);
    QFont ft = Lbl_PermissaoTexto->font();
    ft.setPointSize(40);
    Lbl_PermissaoTexto->setFont(ft);
    lPermissao->addWidget(Lbl_PermissaoTexto);
    Lbl_Permissao = Nomeado(new TLabel(this, Vw_Permissao), "Lbl_Permissao");
    Lbl_Permissao->setWordWrap(true);
    Lbl_Permissao->setAlignment(Qt::AlignCenter);
    QFont fp = Lbl_Permissao->font();
    fp.setPointSize(25);
    Lbl_Permissao->setFont(fp);
    lPermissao->addWidget(Lbl_Permissao);
    lPermissao->addStretch(1);
    Vw_Permissao->hide();
    EfeitoBlur = new QGraphicsBlurEffect(this);
    EfeitoBlur->setBlurRadius(8);
    EfeitoBlur->setEnabled(false);
    // The effect is attached once and merely switched on and off afterwards. It sits on the tab
    // stack, not on the whole page, because an effect also covers a widget's children and would
    // blur the notice too.
    TbCtrl_Principal->setGraphicsEffect(EfeitoBlur);
}

// Qt deletes the child widgets in the base class destructor, after this body, so without the
// explicit delete the tiles could go before the loader.
TfOtr_DashboardFMX::~TfOtr_DashboardFMX()
{
    // The loader's threads hand their results to these tiles: they end first.
    delete FDashController;
    FDashController = nullptr;
}

// The tiles in screen order, row by row. Registration with the loader and the lock both run over
// this list, so a new tile needs an entry here as well as a place in a row.
QList<TFrm_ItemDashboardFMX *> TfOtr_DashboardFMX::Tiles() const
{
    return {Frm_DashVendasGeralFMX,           Frm_DashVendasTotalFMX,
            Frm_DashTotalFaturadoFMX,         Frm_DashVendasNroVendasFMX,
            Frm_VendasTicketMedioFMX,         Frm_DashVendaClienteRegiaoFMX,
            Frm_DashVendaTopClientesFMX,      Frm_DashNovosClientesFMX,
            Frm_DashVendasClienteAtivacaoFMX, Frm_DashVendaClientesNovosAntigosFMX,
            Frm_DashCarteiraClientesFMX};
}

void TfOtr_DashboardFMX::FormShow()
{
    const qint32 lFundo = CoresSistemaAtual().CorFundo;
    // A background colour of 0 counts as not set and gives the light default; another value is
    // converted and written as #rrggbb for the style sheet.
    Vw_Geral->setStyleSheet(QStringLiteral("#Vw_Geral{background:%1;}")
                                .arg(lFundo == 0 ? QStringLiteral("#eef1f5") : ColorToQColor(TColor(lFundo)).name()));
    Scrl_Venda->verticalScrollBar()->setValue(0);
    // Notice and blur are cleared before the check, because VerificaPermissao returns without
    // touching anything when the user has the right.
    Vw_Permissao->hide();
    EfeitoBlur->setEnabled(false);
    VerificaPermissao();
}

void TfOtr_DashboardFMX::VerificaPermissao()
{
    if (TDashboardFiltrosDados::PermissaoVendas())
        return;
    for (TFrm_ItemDashboardFMX *t : Tiles())
        t->SetHabilitado(false);
    // With no scroll bars to drag and no mouse or keyboard input to the disabled area, the user
    // cannot move the page behind the notice.
    Scrl_Venda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scrl_Venda->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Scrl_Venda->setEnabled(false);
    EfeitoBlur->setEnabled(true);
    Lbl_Permissao->setText(TDashboardFiltrosDados::TextoPermissao());
    Vw_Permissao->show();
    PosicionarAviso();
}

// Over the page, centred, 650 wide and as high as the page.
void TfOtr_DashboardFMX::PosicionarAviso()
{
    // A page 1000 wide puts the notice at x = 175 with width 650. At 600 the offset would be -25,
    // so it is held at 0 and the notice takes the full 600.
    Vw_Permissao->setGeometry(qMax(0, (width() - 650) / 2), 0, qMin(650, width()), height());
    Vw_Permissao->raise();
}

void TfOtr_DashboardFMX::resizeEvent(QResizeEvent *e)
{
    TFrame::resizeEvent(e);
    // No layout moves the notice, so it has to follow the page's size here; while it is hidden
    // there is nothing to place.
    if (!Vw_Permissao->isHidden())
        PosicionarAviso();
}

bool TfOtr_DashboardFMX::Bloqueada() const
{
    // isHidden rather than isVisible: a widget inside a window not yet shown is not visible, yet
    // the page already counts as locked once show() was called on the notice.
    return !Vw_Permissao->isHidden();
}

// Has to run before Reload, which names no tiles and relies on those registered here. Clearing
// first lets a repeated call register them afresh.
void TfOtr_DashboardFMX::AbrirVendas()
{
    FDashController->clearFrames();
    for (TFrm_ItemDashboardFMX *t : Tiles())
        FDashController->Add(t);
    TbCtrl_Principal->setCurrentWidget(TbIt_Vendas);
}

void TfOtr_DashboardFMX::Reload(TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa,
                                bool pForce)
{
    // pForce is the last parameter here but the first in the loader's call.
    FDashController->Reload(pForce, pPeriodoTipo, pPeriodo, pEmpresa);
}

// Saves the page as a JPG under a unique name, so that two prints cannot share a file, and removes
// it on success and on failure alike.
void TfOtr_DashboardFMX::Print(const QString &pEmpresa)
{
    const QString lPasta = PastaTemporaria().isEmpty() ? TPZ_Sistema::GetTempDir() : PastaTemporaria();
    const QString lArquivo = QDir(lPasta).filePath(
        QStringLiteral("print_") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".jpg"));
    // The whole content, also the rows the window does not show.
    const QImage lImagem = Scrl_Venda->widget()->grab().toImage();
    try {
        // A null image fails to save as well, so the print stops here and its zero width never
        // reaches the division in PrepararDashboard.
        if (!lImagem.save(lArquivo, "JPG", 92))
            throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar a imagem %1.").arg(lArquivo));
        // The viewer owns the module from here, also when it fails.
        (new TDMRel_Dashboard())->ImprimirDashboard(QStringLiteral("Gráficos de Vendas"), pEmpresa, lArquivo, lImagem.width(),
                                   lImagem.height());
    } catch (...) {
        QFile::remove(lArquivo);
        throw;
    }
    // PrepararDashboard has read the file's bytes into the report by now, so the preview does not
    // need the file.
    QFile::remove(lArquivo);
}

// Pictures are matched to boxes by position alone. The customer list therefore follows the
// report's boxes, with new and old customers before activation, the reverse of the screen and of
// Tiles().
void TfOtr_DashboardFMX::PrintGraficos(TDashboardConjunto pConjunto, const QString &pEmpresa)
{
    // In the order of the set's picture boxes.
    const QList<QWidget *> lClientes{Frm_DashVendaClienteRegiaoFMX,        Frm_DashVendaTopClientesFMX,
                                     Frm_DashNovosClientesFMX,             Frm_DashVendaClientesNovosAntigosFMX,
                                     Frm_DashVendasClienteAtivacaoFMX,     Frm_DashCarteiraClientesFMX};
    QList<QWidget *> lTiles;
    if (pConjunto == TDashboardConjunto::Vendas)
        lTiles << Frm_DashVendasGeralFMX << Frm_DashVendasTotalFMX << Frm_DashTotalFaturadoFMX
               << Frm_DashVendasNroVendasFMX << Frm_VendasTicketMedioFMX;
    // Sales gives 5 + 6 = 11 pictures and customers 6, the counts their reports expect; a
    // different count makes Conjunto throw.
    lTiles << lClientes;
    QList<QImage> lImagens;
    for (QWidget *t : lTiles)
        lImagens << t->grab().toImage();
    // The viewer owns the module from here.
    auto *m = new TDMRel_Dashboard();
    // The new module has no output folder set, so either call opens a preview and returns an empty
    // string, which can be ignored.
    if (pConjunto == TDashboardConjunto::Vendas)
        m->ImprimirGraficosVendaNFE(pEmpresa, lImagens);
    else
        m->ImprimirGraficosCliente(pEmpresa, lImagens);
}

// The configured base address is trimmed, so one made of blanks counts as empty and no browser is
// started. An empty base and a failed opening end in the same error. The path added begins with a
// slash, so the base should not end in one.
void TfOtr_DashboardFMX::InfoAjuda()
{
    const QString lManual = GetConfiguracaoOculta("URL_MANUAL").trimmed();
    if (lManual.isEmpty()
        || !QDesktopServices::openUrl(
            QUrl(lManual + QStringLiteral("/manual-do-sistema/dashboard/dashboard-2-0-graficos-de-venda/"))))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível abrir os Manuais de Ajuda Suporte Online."));
}
