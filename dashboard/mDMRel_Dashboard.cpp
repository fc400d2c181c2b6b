/*
 * Fills ready-made report layouts with dashboard pictures and sends them to the report viewer, as
 * a preview or as a PDF. The constructor loads the layouts into a map and ties them to one shared
 * dataset; Relatorio finds them again by name. A print operation first places its pictures through
 * Conjunto or PrepararDashboard and calls the viewer as its last step, since the viewer takes over
 * the module. The company travels in FEmpresa, which the layouts' company labels read while
 * printing, so it has to be set before the viewer is called.
 */
#include "dashboard/mDMRel_Dashboard.h"

#include <QBuffer>
#include <QFile>
#include <cmath>

#include "TAbsMemDataSet.h"
#include "TField.h"
#include "relatorio/uTRel_Visualisador.h"
#include "relatoriosgerenciais/mDMRel_ImpressaoTela.h"
#include "reports/TRelBanda.h"
#include "reports/TRelItem.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

// Kept outside the anonymous namespace because Q_INIT_RESOURCE cannot be used inside a namespace.
static void InicializarRelatoriosDashboard()
{
    Q_INIT_RESOURCE(dashboard);
}

namespace {

const QString kCaption = QStringLiteral("Impressão de Dashboard");

// Encodes in memory and without loss, so the chart sets need no temporary file. The buffer writes
// straight into b, which is declared first and so outlives it.
QByteArray Png(const QImage &pImagem)
{
    QByteArray b;
    QBuffer lBuffer(&b);
    lBuffer.open(QIODevice::WriteOnly);
    pImagem.save(&lBuffer, "PNG");
    return b;
}

QByteArray LerImagem(const QString &pImagem)
{
    QFile f(pImagem);
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Não foi possível abrir a imagem %1: %2").arg(pImagem, f.errorString()));
    const QByteArray lDados = f.readAll();
    // The decoded image serves just as a test; the original bytes are returned, so a JPG reaches
    // the report without being compressed a second time.
    if (QImage::fromData(lDados).isNull())
        throw TExceptionValidacao(QStringLiteral("O arquivo %1 não é uma imagem reconhecida.").arg(pImagem));
    return lDados;
}

// The cast gives null for an item of another type as well as for a null item, so one check covers
// both. It raises because a picture without its box would be missing from the print.
TRelImagem *Imagem(TRelatorio &r, const QString &pNome)
{
    auto *i = dynamic_cast<TRelImagem *>(r.ItemPorNome(pNome));
    if (!i)
        throw TExceptionErroInterno(QStringLiteral("O layout %1 não tem a imagem %2.").arg(r.Nome(), pNome));
    return i;
}

// Unlike Imagem, silently does nothing when the layout has no such data item.
void Texto(TRelatorio &r, const QString &pNome, const QString &pTexto)
{
    if (auto *t = dynamic_cast<TRelItemDados *>(r.ItemPorNome(pNome)))
        t->SetTexto(pTexto);
}

// Each name is both the layout's file name in the resources and its key in FRelatorios. The names
// written out in the print operations have to match an entry here, or Relatorio throws.
const QStringList kNomes{QStringLiteral("ppReport"),         QStringLiteral("ppReportNFE"),
                         QStringLiteral("ppReportCliente"),  QStringLiteral("ppReportProdutos"),
                         QStringLiteral("ppReportCash"),     QStringLiteral("ppReportCheckout"),
                         QStringLiteral("ppRepDashboard")};

}  // namespace

TDMRel_Dashboard::TDMRel_Dashboard(TComponent *AOwner) : TComponent(AOwner), FDtSet(std::make_unique<TAbsMemDataSet>())
{
    // Must come before the loop below, which reads the layouts from the resources.
    InicializarRelatoriosDashboard();
    FDtSet->FieldDefs().Add(QStringLiteral("Registro"), ftInteger, 0, false);
    FDtSet->CreateDataSet();
    FDtSet->Append();
    FDtSet->FieldByName(QStringLiteral("Registro"))->SetAsInteger(0);
    FDtSet->Post();
    // The label callback reads FEmpresa when the label is printed, not now, so the company can be
    // set after loading. It captures this module, which therefore has to live as long as its
    // reports print. A layout without that label is simply left as it is.
    for (const QString &n : kNomes) {
        auto r = std::make_unique<TRelatorio>();
        r->LoadFromFile(QStringLiteral(":/dashboard/relatorios/") + n + QStringLiteral(".zrl"));
        r->PipelinePorNome(QStringLiteral("ppDBPipeline"))->SetDataSet(FDtSet.get());
        // Every company label prints the company passed in, whatever the design says.
        if (auto *t = dynamic_cast<TRelTexto *>(r->ItemPorNome(QStringLiteral("ppLbl_Empresa"))))
            t->OnGetText = [this](TRelTexto *, QString &Text) { Text = FEmpresa; };
        FRelatorios[n] = std::move(r);
    }
}

// Defined here because the header only declares the dataset and report classes, and unique_ptr
// needs them complete to delete them. Members go in reverse order of declaration, so the reports
// are destroyed before the dataset they were given.
TDMRel_Dashboard::~TDMRel_Dashboard() = default;

TRelatorio &TDMRel_Dashboard::Relatorio(const QString &pNome)
{
    // Uses find, as operator[] would insert a null report under an unknown name.
    auto it = FRelatorios.find(pNome);
    if (it == FRelatorios.end())
        throw TExceptionErroInterno(QStringLiteral("Relatório %1 inexistente.").arg(pNome));
    return *it->second;
}

// The last step of a print: once the viewer has been called, no member may be read, so the result
// is returned directly. Note that the two viewer calls take module and report in opposite order.
QString TDMRel_Dashboard::Abrir(const QString &pRelatorio, const QString &pCaption)
{
    TRelatorio &r = Relatorio(pRelatorio);
    if (!FPastaArquivo.isEmpty())
        // The viewer frees the module with the file written: nothing of it is touched afterwards.
        return TRel_Visualisador::SetReportFile(this, r, pCaption, FPastaArquivo, ExpRel_Pdf);
    TRel_Visualisador::SetReportForm(r, this, pCaption);
    return QString();
}

QString TDMRel_Dashboard::ImprimirDashboard(const QString &pCaption, const QString &pEmpresa, const QString &pImagem,
                                            double pLargura, double pAltura)
{
    PrepararDashboard(pCaption, pEmpresa, pImagem, pLargura, pAltura);
    return Abrir(QStringLiteral("ppRepDashboard"), kCaption);
}

void TDMRel_Dashboard::PrepararDashboard(const QString &pCaption, const QString &pEmpresa, const QString &pImagem,
                                         double pLargura, double pAltura)
{
    TRelatorio &r = Relatorio(QStringLiteral("ppRepDashboard"));
    // Read before anything is changed, so an unreadable picture leaves the layout and FEmpresa as
    // they were.
    const QByteArray lDados = LerImagem(pImagem);
    Texto(r, QStringLiteral("ppLbl_TituloDashboard"), pCaption);
    FEmpresa = pEmpresa;
    // The picture keeps its proportions at the full width of its box; the band and the
    // page grow with it, so the whole page prints on one sheet of A4 width.
    TRelImagem *i = Imagem(r, QStringLiteral("ppPrintDashboard"));
    // Only the ratio of pLargura and pAltura counts, so pixels will do, but pLargura must not be
    // 0. For a box 200 wide, a picture of 1000 x 2000 pixels gives trunc(2000 * 200 / 1000) = 400.
    // The box width stays as designed, so a repeated call computes the same height.
    const double lAltura = std::trunc(pAltura * i->Largura() / pLargura);
    i->SetPosicao(i->X(), i->Y(), i->Largura(), lAltura);
    TRelBanda *b = r.Banda(TRelTipoBanda::Detalhe);
    // With the box at Y = 20 and 400 high, the band becomes 425 high.
    b->SetAltura(std::trunc(i->Y() + lAltura + 5));
    i->SetDados(lDados);
    r.Pagina().SetPapel(QString());
    r.Pagina().SetOrientacao(TRelOrientacao::Retrato);
    // Uses the band height set above, so it has to come after it: a band of 425 gives a page of
    // 210 x 435.
    r.Pagina().SetTamanho(210, b->Altura() + 10);
}

QString TDMRel_Dashboard::ImprimirAba(const QString &pCaption, const QString &pEmpresa, const QString &pImagem)
{
    // The screens' print module lays the page out; this module stays the one the viewer frees.
    auto *lTela = new TDMRel_ImpressaoTela(this);
    lTela->Preparar(pCaption, pEmpresa, pImagem);
    FEmpresa = pEmpresa;
    const QString lCaption = QStringLiteral("Tela :") + pCaption;
    // The same choice as in Abrir, which cannot be used here because it looks the report up in
    // FRelatorios and this one belongs to lTela.
    if (!FPastaArquivo.isEmpty())
        return TRel_Visualisador::SetReportFile(this, lTela->ppRep_Aba(), lCaption, FPastaArquivo, ExpRel_Pdf);
    TRel_Visualisador::SetReportForm(lTela->ppRep_Aba(), this, lCaption);
    return QString();
}

// Puts picture k into the box named at position k. The count is checked before any box is filled,
// but two swapped pictures of the right number go unnoticed, so callers must keep the order of the
// names.
void TDMRel_Dashboard::Conjunto(const QString &pRelatorio, const QStringList &pImagens, const QList<QImage> &pBitmaps)
{
    if (pBitmaps.size() != pImagens.size())
        throw TExceptionErroInterno(QStringLiteral("O relatório %1 espera %2 imagens e recebeu %3.")
                                        .arg(pRelatorio)
                                        .arg(pImagens.size())
                                        .arg(pBitmaps.size()));
    TRelatorio &r = Relatorio(pRelatorio);
    for (int k = 0; k < pImagens.size(); ++k)
        Imagem(r, pImagens[k])->SetDados(Png(pBitmaps[k]));
}

QString TDMRel_Dashboard::ImprimirGraficosVenda(const QString &pEmpresa, const QList<QImage> &pImagens)
{
    FEmpresa = pEmpresa;
    Conjunto(QStringLiteral("ppReport"),
             {"Img_Grafico", "Img_TotalVenda", "Img_TotalFaturado", "Img_ItensPorVenda", "Img_TicketMedio",
              "Img_VendasPorPgto", "Img_ItensdoPedido", "Img_FormasPgto", "Img_PedidoOrigem", "Img_Meta",
              "Img_Orcamento"},
             pImagens);
    return Abrir(QStringLiteral("ppReport"), kCaption);
}

// The counterpart of the sales set in PrintGraficos: five sales pictures, then six of customers.
QString TDMRel_Dashboard::ImprimirGraficosVendaNFE(const QString &pEmpresa, const QList<QImage> &pImagens)
{
    FEmpresa = pEmpresa;
    Conjunto(QStringLiteral("ppReportNFE"),
             {"Img_GraficoNFE", "Img_TotalVendaNFE", "Img_TotalFaturadoNFE", "Img_ItensPorVendaNFE",
              "Img_TicketMedioNFE", "Img_MapaVendasNFE", "Img_ClientesVendasBrutasNFE", "Img_NovosClientesNFE",
              "Img_VendasClientesNFE", "Img_TaxaAtivacaoNFE", "Img_CarteiraClienteNFE"},
             pImagens);
    return Abrir(QStringLiteral("ppReportNFE"), kCaption);
}

// The same six customer charts in the same order as at the end of the NFE set, but with the box
// names of another layout.
QString TDMRel_Dashboard::ImprimirGraficosCliente(const QString &pEmpresa, const QList<QImage> &pImagens)
{
    FEmpresa = pEmpresa;
    Conjunto(QStringLiteral("ppReportCliente"),
             {"Img_MapaVendas", "Img_TopClientes", "Img_NovosClientes", "Img_VendasClientes", "Img_TaxaAtivacao",
              "Img_CarteiraClientes"},
             pImagens);
    return Abrir(QStringLiteral("ppReportCliente"), kCaption);
}

QString TDMRel_Dashboard::ImprimirGraficosProduto(const QString &pEmpresa, const QList<QImage> &pImagens)
{
    FEmpresa = pEmpresa;
    Conjunto(QStringLiteral("ppReportProdutos"),
             {"Img_CurvaABC", "Img_LucroGrupo", "Img_NovosGrupos", "Img_NovosSubGrupos", "Img_NovosProdutos",
              "Img_LucroMedioProd", "Img_TopProdutoLucro", "Img_DevolucaoGrupo", "Img_GrupoMaisCresce",
              "Img_GrupoMaisCai"},
             pImagens);
    return Abrir(QStringLiteral("ppReportProdutos"), kCaption);
}

// Takes no company, so FEmpresa keeps its value, which is empty in a new module.
QString TDMRel_Dashboard::ImprimirGraficosZelnarCash(const QList<QImage> &pImagens)
{
    Conjunto(QStringLiteral("ppReportCash"),
             {"Img_GraficoCash", "Img_TotalVendaCash", "Img_TotalFaturadoCash", "Img_ItensPorVendaCash",
              "Img_TicketMedioCash", "Img_VendasPorPgtoCash", "Img_FormaPgtoCash", "Img_NovosProdutosCash",
              "Img_ProdutoLucroCash", "Img_TopProdutosLucratividadeCash"},
             pImagens);
    return Abrir(QStringLiteral("ppReportCash"), kCaption);
}

QString TDMRel_Dashboard::ImprimirGraficosCheckout(const QString &pEmpresa, const QList<QImage> &pImagens)
{
    FEmpresa = pEmpresa;
    // Parameter order: box, box open, box closed, summary, movements, by hour, by operator.
    Conjunto(QStringLiteral("ppReportCheckout"),
             {"Img_QtdCaixa", "Img_QtdCaixaAberto", "Img_QtdCaixaFechado", "Img_ResumoCaixa",
              "Img_MovimentacaoCaixa", "Img_VendaHorario", "Img_VendaOperador"},
             pImagens);
    // Conjunto has thrown by now unless there are exactly seven pictures, so the indexes 3 and 5
    // below are valid.
    TRelatorio &r = Relatorio(QStringLiteral("ppReportCheckout"));
    // 200 pixels keep the design height; taller charts grow their boxes, up to 200 mm.
    TRelImagem *lResumo = Imagem(r, QStringLiteral("Img_ResumoCaixa"));
    TRelImagem *lHorario = Imagem(r, QStringLiteral("Img_VendaHorario"));
    TRelImagem *lOperador = Imagem(r, QStringLiteral("Img_VendaOperador"));
    // A box 60 high with a picture of 300 pixels becomes trunc(60 * 300 / 200) = 90; 800 pixels
    // would give 240 and are cut to 200, and 100 pixels shrink it to 30. The scale starts from the
    // box's current height, so it counts on a freshly loaded layout.
    const double hR = std::min(200.0, std::trunc(lResumo->Altura() * pImagens[3].height() / 200.0));
    const double hH = std::min(200.0, std::trunc(lHorario->Altura() * pImagens[5].height() / 200.0));
    lResumo->SetPosicao(lResumo->X(), lResumo->Y(), lResumo->Largura(), hR);
    // The lower charts start 1 below the summary, wherever that now ends: at Y = 50 with height 90
    // they start at 141. Hour and operator share this top and the height taken from the hour
    // picture, which keeps them level.
    const double lTopo = lResumo->Y() + hR + 1;
    lHorario->SetPosicao(lHorario->X(), lTopo, lHorario->Largura(), hH);
    lOperador->SetPosicao(lOperador->X(), lTopo, lOperador->Largura(), hH);
    return Abrir(QStringLiteral("ppReportCheckout"), kCaption);
}
