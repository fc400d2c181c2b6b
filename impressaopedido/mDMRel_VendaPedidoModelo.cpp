/*
 * Keeps the registry of printout models and runs one model from its row to the report viewer.
 * Criar builds the module through its factory, and DataModuleCreate then makes the SQL object,
 * loads the layout, connects the pipelines, binds the handlers and fills the logo. Execute,
 * ExecuteArquivo and ExecutePDV each call Preparar to set the order ids and generate the SQL, then
 * hand the module to the viewer. Handlers read the current order row while the report prints, so
 * they hold no values from setup time.
 */
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <map>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TAplicacaoGuardada.h"
#include "TPZ_Imagem.h"
#include "bPZ_ImagemDBZelnar.h"
#include "impressaopedido/uTCns_PedidoOrcamentoImpSQL.h"
#include "impressaopedido/uTCns_PedidoVendaImpSQL.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelBanda.h"
#include "reports/TRelCorpo.h"
#include "reports/TRelItem.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelSubRelatorio.h"
#include "reports/TRelatorio.h"

// Static libraries register their resources by hand, outside any namespace.
static void InicializarLayoutsPedidoVenda()
{
    // The linker can drop resources of a static library that nothing refers to. Both the
    // constructor and ArquivoLayout come through here, so a layout path also resolves before a
    // module has been made.
    Q_INIT_RESOURCE(impressaopedido);
}

namespace {

// The row is kept beside the factory so that Linha can answer without building a module.
struct TRegistro {
    TModeloVendaPedido Linha;
    TDMRel_VendaPedidoModelo::TFabrica Fabrica;
};

std::map<std::pair<TFamiliaPedido, int>, TRegistro> &Registros()
{
    // Made on the first call, so registration does not depend on the order in which static objects
    // are initialised. The key sorts by family, then by number.
    static std::map<std::pair<TFamiliaPedido, int>, TRegistro> r;
    return r;
}

// Matching by prefix lets one handler serve several items, such as ppLbl_Cancelado and
// ppLbl_Cancelado2, in whatever letter case the layout uses.
bool Comeca(const TRelItem *pItem, const char *pPrefixo)
{
    return pItem->Nome().startsWith(QLatin1String(pPrefixo), Qt::CaseInsensitive);
}

// Appends to pItens in band order; a sub-report comes just before its own items, to any depth.
void Coletar(TRelCorpo &pCorpo, std::vector<TRelItem *> &pItens)
{
    for (TRelBanda *b : pCorpo.Bandas())
        for (int i = 0; i < b->QuantidadeItens(); ++i) {
            TRelItem *lItem = b->Item(i);
            pItens.push_back(lItem);
            if (auto *s = dynamic_cast<TRelSubRelatorio *>(lItem))
                Coletar(s->Corpo(), pItens);
        }
}

QByteArray Png(const QImage &pImagem)
{
    // A null image becomes empty bytes, which is how a missing logo is passed to the image item.
    if (pImagem.isNull())
        return {};
    QByteArray b;
    QBuffer f(&b);
    f.open(QIODevice::WriteOnly);
    pImagem.save(&f, "PNG");
    return b;
}

// Null and empty are tested first, so AsString is called only on a variant that holds something.
QString Texto(const Variant &pValor)
{
    return pValor.IsNull() || pValor.IsEmpty() ? QString() : pValor.AsString();
}

bool Vazio(const Variant &pValor)
{
    return Texto(pValor).trimmed().isEmpty();
}

}  // namespace

// The module has no owner, so it lives until it is deleted explicitly. Setup waits for Criar,
// because a virtual DataModuleCreate called from here would not reach the derived class.
TDMRel_VendaPedidoModelo::TDMRel_VendaPedidoModelo(const TModeloVendaPedido &pLinha)
    : TComponent(nullptr), FLinha(pLinha), FRelatorio(std::make_unique<TRelatorio>())
{
    InicializarLayoutsPedidoVenda();
}

TDMRel_VendaPedidoModelo::~TDMRel_VendaPedidoModelo()
{
    // The report's pipelines read the SQL object's queries: the report goes first.
    FRelatorio.reset();
}

void TDMRel_VendaPedidoModelo::Registrar(const TModeloVendaPedido &pLinha, TFabrica pFabrica)
{
    // A second registration of the same family and number overwrites the first.
    Registros()[{pLinha.Familia, pLinha.Numero}] = {pLinha, std::move(pFabrica)};
}

std::vector<int> TDMRel_VendaPedidoModelo::Numeros(TFamiliaPedido pFamilia)
{
    std::vector<int> n;
    for (const auto &[k, v] : Registros())
        if (k.first == pFamilia)
            n.push_back(k.second);
    return n;
}

// The pointer leads into the registry itself, so the caller must not free it. Later registrations
// of other models do not move it.
const TModeloVendaPedido *TDMRel_VendaPedidoModelo::Linha(int pNumero, TFamiliaPedido pFamilia)
{
    const auto i = Registros().find({pFamilia, pNumero});
    return i == Registros().end() ? nullptr : &i->second.Linha;
}

TDMRel_VendaPedidoModelo *TDMRel_VendaPedidoModelo::Criar(int pNumero, TFamiliaPedido pFamilia)
{
    const auto i = Registros().find({pFamilia, pNumero});
    if (i == Registros().end())
        return nullptr;
    // Holds the module while it is set up, so an exception in DataModuleCreate frees it; the
    // caller owns it only after release.
    std::unique_ptr<TDMRel_VendaPedidoModelo> m(i->second.Fabrica());
    m->DataModuleCreate();
    return m.release();
}

QString TDMRel_VendaPedidoModelo::ArquivoLayout(int pNumero, TFamiliaPedido pFamilia)
{
    InicializarLayoutsPedidoVenda();
    // Quote numbers are padded to three digits and sales numbers are not: 5 gives
    // OrcamentoPedidoMod005.zrl here and VendaPedidoMod5.zrl below.
    if (pFamilia == TFamiliaPedido::Orcamento)
        return QStringLiteral(":/impressaopedido/layouts/OrcamentoPedidoMod%1.zrl").arg(pNumero, 3, 10, QLatin1Char('0'));
    return QStringLiteral(":/impressaopedido/layouts/VendaPedidoMod%1.zrl").arg(pNumero);
}

// Derived classes call this first and then add their own handlers, since the items exist only once
// the layout is loaded.
void TDMRel_VendaPedidoModelo::DataModuleCreate()
{
    switch (FLinha.Sql) {
    case TSqlVendaPedido::Mod001: FCns_PedidoVendaImpSQL = new TCns_PedidoVendaImpSQLMod001(this); break;
    case TSqlVendaPedido::Mod002: FCns_PedidoVendaImpSQL = new TCns_PedidoVendaImpSQLMod002(this); break;
    case TSqlVendaPedido::Mod003: FCns_PedidoVendaImpSQL = new TCns_PedidoVendaImpSQLMod003(this); break;
    case TSqlVendaPedido::Mod004: FCns_PedidoVendaImpSQL = new TCns_PedidoVendaImpSQLMod004(this); break;
    case TSqlVendaPedido::Mod005: FCns_PedidoVendaImpSQL = new TCns_PedidoVendaImpSQLMod005(this); break;
    case TSqlVendaPedido::Orcamento: FCns_PedidoVendaImpSQL = new TCns_PedidoOrcamentoImpSQLMod001(this); break;
    }
    // Has to come before the pipelines, handlers and logo, which are all looked up by name in the
    // loaded layout.
    FRelatorio->LoadFromFile(ArquivoLayout(FLinha.Numero, FLinha.Familia));
    const std::pair<const char *, TAbsQuery *> kPipelines[] = {
        {"ppDBPpln_Pedido", FCns_PedidoVendaImpSQL->Dts_Pedido()},
        {"ppDBPpln_PedidoItem", FCns_PedidoVendaImpSQL->Dts_PedidoItem()},
        {"ppDBPpln_Pagamento", FCns_PedidoVendaImpSQL->Dts_Pagamento()},
        {"ppDBPpln_TpPagamento", FCns_PedidoVendaImpSQL->Dts_TpPagamento()},
        {"ppDBPpln_TrocaDevolucoes", FCns_PedidoVendaImpSQL->Dts_TrocaDevolucoes()},
        {"ppDBPpln_ResumoPedido", FCns_PedidoVendaImpSQL->Dts_ResumoPedido()},
    };
    // A layout without one of these pipelines is accepted; that query is just not connected.
    for (const auto &[lNome, lQuery] : kPipelines)
        if (TRelPipeline *p = FRelatorio->PipelinePorNome(QLatin1String(lNome)))
            p->SetQuery(lQuery);
    LigarHandlers();
    CarregarLogo();
}

TRelPipeline *TDMRel_VendaPedidoModelo::PipelinePedido() const
{
    return FRelatorio->PipelinePorNome(QStringLiteral("ppDBPpln_Pedido"));
}

// Without an orders pipeline the result is Null, which the handlers treat as an unset field.
Variant TDMRel_VendaPedidoModelo::ValorPedido(const QString &pCampo) const
{
    const TRelPipeline *p = PipelinePedido();
    return p ? p->Valor(pCampo) : Variant::Null();
}

std::vector<TRelItem *> TDMRel_VendaPedidoModelo::Itens() const
{
    std::vector<TRelItem *> l;
    Coletar(FRelatorio->Corpo(), l);
    return l;
}

// The value is a position in the variant's list, counted from 1, not the code printed in the text.
// With Tabela, 4 gives "9 - Sem Ocorrência de Transporte" and 5 gives "3 - Transporte Próprio por
// conta do Remetente". An unset value keeps pTexto.
QString TDMRel_VendaPedidoModelo::TextoFrete(TFreteVendaPedido pVariante, const Variant &pValor, const QString &pTexto)
{
    if (pValor.IsNull() || pValor.IsEmpty())
        return pTexto;
    const int v = pValor.AsInteger();
    // Zero blanks the field for every variant except Nenhum, which leaves the text as it came.
    if (v == 0 && pVariante != TFreteVendaPedido::Nenhum)
        return QString();
    switch (pVariante) {
    case TFreteVendaPedido::Tabela: {
        static const char *const kTabela[] = {
            "0 - Contratação do Frete por conta do Remetente (CIF)",
            "1 - Contratação do Frete por conta do Destinatário (FOB)",
            "2 - Contratação do Frete por conta de Terceiros",
            "9 - Sem Ocorrência de Transporte",
            "3 - Transporte Próprio por conta do Remetente",
            "4 - Transporte Próprio por conta do Destinatário",
        };
        // The range check guards the index: 6 reads the last entry, and 7 falls back to pTexto.
        return v >= 1 && v <= 6 ? QString::fromUtf8(kTabela[v - 1]) : pTexto;
    }
    // This list is shorter than the others, so 5 and 6 keep the incoming text here.
    case TFreteVendaPedido::Curto: {
        static const char *const kCurto[] = {"EMITENTE", "DESTINATARIO/REMETENTE", "TERCEIROS", "SEM FRETE"};
        return v >= 1 && v <= 4 ? QString::fromUtf8(kCurto[v - 1]) : pTexto;
    }
    case TFreteVendaPedido::Longo: {
        static const char *const kLongo[] = {
            "Contratação do Frete por conta do Remetente (CIF)", "Contratação do Frete por conta do Destinatário (FOB)",
            "Contratação do Frete por conta de Terceiros", "Sem Ocorrência de Transporte",
            "Transporte Próprio por conta do Remetente", "Transporte Próprio por conta do Destinatário", "SEM FRETE",
        };
        // Only this variant knows 7, printed as "SEM FRETE".
        return v >= 1 && v <= 7 ? QString::fromUtf8(kLongo[v - 1]) : pTexto;
    }
    case TFreteVendaPedido::PorConta: {
        static const char *const kPorConta[] = {"Remetente (CIF)", "Destinatário (FOB)", "Terceiros", "S/ Transporte",
                                                "Próprio p/ conta Remetente", "Próprio p/ conta Destinatário"};
        return v >= 1 && v <= 6 ? QString::fromUtf8(kPorConta[v - 1]) : pTexto;
    }
    case TFreteVendaPedido::Nenhum:
        break;
    }
    return pTexto;
}

// Kinds not listed, an unset kind and the variant Nenhum all leave the incoming text alone. Kind 8
// is a quote title for every other variant, while kind 0 is one only for Orcamento and otherwise
// reads "PEDIDO DE VENDA".
QString TDMRel_VendaPedidoModelo::TextoTipoPedido(TTituloVendaPedido pVariante, const Variant &pTipo,
                                                  const Variant &pDescricao, const QString &pTexto)
{
    if (pVariante == TTituloVendaPedido::Nenhum || pTipo.IsNull() || pTipo.IsEmpty())
        return pTexto;
    switch (pTipo.AsInteger()) {
    case 0:
        return pVariante == TTituloVendaPedido::Orcamento ? QStringLiteral("ORÇAMENTO DE VENDA")
                                                          : QStringLiteral("PEDIDO DE VENDA");
    case 8:
        return QStringLiteral("ORÇAMENTO DE VENDA");
    case 10:
        return pVariante == TTituloVendaPedido::DescricaoRemessa ? pTexto : QStringLiteral("TRANSFERENCIA");
    case 11:
        // DescricaoRemessa prints the order's own description, which may come out empty; for kinds
        // 10 and 14 it keeps the incoming text.
        return pVariante == TTituloVendaPedido::DescricaoRemessa ? Texto(pDescricao) : QStringLiteral("REMESSA");
    case 14:
        return pVariante == TTituloVendaPedido::DescricaoRemessa ? pTexto : QStringLiteral("MOSTRUARIO");
    default:
        return pTexto;
    }
}

// Runs a query of its own each time the label asks for its text. An order whose items match no
// price table gives an empty string.
QString TDMRel_VendaPedidoModelo::TabelasPreco(const Variant &pPedido) const
{
    // Read on the connection of the thread the report runs on (a preview lays out on a worker).
    TAbsTransactionReadOnly t(FRelatorio->Conexao(QString()), QStringLiteral("TDMRel_VendaPedidoModelo"));
    TAbsQuery q(&t);
    QString lTexto;
    t.StartTransaction();
    try {
        // Many items can share a table; distinct lists it once, and the ordering keeps the text
        // the same from run to run.
        q.SQL().SetText(QStringLiteral("select distinct TP.ID, TP.Descricao from Tabela_Preco TP inner join Pedido_Item PI "
                                       "on PI.FK_TABELA_PRECO = TP.ID and PI.FK_PEDIDO = :PEDIDO order by TP.ID"));
        q.ParamByName(QStringLiteral("PEDIDO")).SetValue(pPedido);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            // The slash goes in only when something is already there, so none leads or trails:
            // 1-VAREJO first, then /3-ATACADO.
            if (!lTexto.trimmed().isEmpty())
                lTexto += QLatin1Char('/');
            lTexto += Texto(q.FieldByName(QStringLiteral("ID")).AsVariant()) + QLatin1Char('-') +
                      Texto(q.FieldByName(QStringLiteral("DESCRICAO")).AsVariant());
        }
        q.Close();
        t.Commit();
    } catch (...) {
        // Ends the transaction before the error goes on to the caller.
        t.Rollback();
        throw;
    }
    return lTexto;
}

// Each item takes the first branch that matches its name, so it gets at most one handler here. The
// handlers capture this or the items pipeline and must not outlive the module.
void TDMRel_VendaPedidoModelo::LigarHandlers()
{
    TRelPipeline *lItens = FRelatorio->PipelinePorNome(QStringLiteral("ppDBPpln_PedidoItem"));
    for (TRelItem *i : Itens()) {
        // Null for items that are not text; those skip the branches that need OnGetText, even when
        // the name matches.
        auto *t = dynamic_cast<TRelTexto *>(i);
        if (Comeca(i, "ppLbl_Cancelado")) {
            // CanceladoPrint
            i->BeforePrint = [this](TRelItem *s) {
                const Variant v = ValorPedido(QStringLiteral("STATUS"));
                // The null and empty tests come before AsInteger, so an order without a status
                // shows no cancelled mark.
                s->SetVisivel(!v.IsNull() && !v.IsEmpty() && v.AsInteger() == 3);
            };
        } else if (t && Comeca(i, "ppLbl_TipoPedido")) {
            // TipoPedidoGetText
            t->OnGetText = [this](TRelTexto *, QString &pTexto) {
                // pTexto comes in with the label's current text and is passed along as the
                // fallback.
                pTexto = TextoTipoPedido(FLinha.TituloPedido, ValorPedido(QStringLiteral("TIPO_PED")),
                                         ValorPedido(QStringLiteral("TIPO_DESC")), pTexto);
            };
        } else if (t && Comeca(i, "ppDB_Frete")) {
            // DataGetText
            t->OnGetText = [this](TRelTexto *, QString &pTexto) {
                pTexto = TextoFrete(FLinha.Frete, ValorPedido(QStringLiteral("FRETE_POR_CONTA")), pTexto);
            };
        } else if (t && Comeca(i, "ppLbl_TabelaPreco")) {
            // ppLbl_TabelaPrecoGetText
            t->OnGetText = [this](TRelTexto *, QString &pTexto) { pTexto = TabelasPreco(ValorPedido(QStringLiteral("ID"))); };
        } else if (t && Comeca(i, "ppLbl_Sequencia") && lItens) {
            // GetSequencia: the item's number among its order's items.
            t->OnGetText = [lItens](TRelTexto *, QString &pTexto) { pTexto = QString::number(lItens->Linha()); };
        } else if (Comeca(i, "ppDB_SeuNroPedido")) {
            // ppDB_SeuNroPedidoPrint
            i->BeforePrint = [this](TRelItem *s) { s->SetVisivel(!Vazio(ValorPedido(QStringLiteral("SEU_NRO_PEDIDO")))); };
        } else if (Comeca(i, "ppDBFK_Produto") && lItens) {
            // ppDBFK_ProdutoPrint
            i->BeforePrint = [lItens](TRelItem *s) {
                s->SetVisivel(Texto(lItens->Valor(QStringLiteral("FK_PEDIDO"))) !=
                              Texto(lItens->Valor(QStringLiteral("CODIGO_BARRA"))));
            };
        }
    }
}

void TDMRel_VendaPedidoModelo::CarregarLogo()
{
    // The cast gives null both for a missing item and for one that is not an image; either way the
    // layout stays as loaded.
    auto *lImagem = dynamic_cast<TRelImagem *>(FRelatorio->ItemPorNome(FLinha.Imagem));
    if (!lImagem)
        return;
    switch (FLinha.Logo) {
    case TLogoVendaPedido::Nenhum:
        return;
    case TLogoVendaPedido::PorPedido:
        // ppRep_PedidoBeforePrint: each order's own company, from the day's cache.
        lImagem->BeforePrint = [this](TRelItem *s) {
            // A new image for each order, so one without a company, or whose logo is not found,
            // does not show the previous order's.
            QImage lLogo;
            const Variant e = ValorPedido(QStringLiteral("FK_EMPRESA"));
            if (!e.IsNull() && !e.IsEmpty())
                TPZ_Imagem::GetLogoEmpresaComCacheDiario(e.AsInteger(), lLogo, QDateTime::currentDateTime());
            // The handler is bound only to the item that passed the dynamic cast above, so this
            // cast holds.
            static_cast<TRelImagem *>(s)->SetDados(Png(lLogo));
        };
        return;
    case TLogoVendaPedido::Banner: {
        // A picture the JPEG reader refuses is no banner; any other failure is shown and
        // the printout goes on without it.
        QImage lLogo;
        try {
            TPZ_ImagemDBZelnar::ImgParametrosToTppImageBanner(lLogo);
        } catch (const std::exception &E) {
            TratarExcecaoDeEvento(E);
            // Drops whatever was read before the failure, so the item gets empty bytes and not a
            // partial picture.
            lLogo = QImage();
        }
        lImagem->SetDados(Png(lLogo));
        return;
    }
    // Both cases read the picture once; DuasImagens then writes the same bytes to a second item,
    // if the layout has it.
    case TLogoVendaPedido::Parametros:
    case TLogoVendaPedido::DuasImagens: {
        QImage lLogo;
        TPZ_ImagemDBZelnar::ImgParametrosToTppImage(lLogo);
        lImagem->SetDados(Png(lLogo));
        if (FLinha.Logo == TLogoVendaPedido::DuasImagens)
            if (auto *i2 = dynamic_cast<TRelImagem *>(FRelatorio->ItemPorNome(FLinha.Imagem2)))
                i2->SetDados(Png(lLogo));
        return;
    }
    }
}

// Needs a module made with new, because a failure deletes it. After the exception the caller's
// pointer is dead and must not be used or freed again.
void TDMRel_VendaPedidoModelo::Preparar(const TArrayOfInteger &pPedidos, int pModelo)
{
    try {
        // The SQL object receives the address of this list, so it has to be the member copy and
        // not the caller's argument.
        FPedidoIds = pPedidos;
        FCns_PedidoVendaImpSQL->SetPedidoIds(&FPedidoIds);
        // Set before GerarSQL so that the statements are generated with it; -1 skips the call.
        if (pModelo >= 0)
            FCns_PedidoVendaImpSQL->SetModelo(pModelo);
        FCns_PedidoVendaImpSQL->GerarSQL();
    } catch (...) {
        // Never handed to the viewer: nobody else would free the module.
        delete this;
        // Nothing after the delete may touch a member; rethrowing uses only the exception in
        // flight.
        throw;
    }
}

// If Preparar throws, the viewer is never reached.
void TDMRel_VendaPedidoModelo::Execute(const TArrayOfInteger &pPedidos, const QString &pImpressora)
{
    Preparar(pPedidos, FLinha.ModeloExecute);
    // Preview is the default when the setting is absent. With it turned off, a blank printer name
    // still leads to the preview, as there is nowhere to print.
    const bool lVisualiza = TOtr_Consulta::GetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), true);
    // From here the viewer owns the module.
    if (lVisualiza || pImpressora.trimmed().isEmpty())
        TRel_Visualisador::SetReportForm(*FRelatorio, this, FLinha.Titulo, pImpressora);
    else
        TRel_Visualisador::SetReportPrinter(this, *FRelatorio, pImpressora);
}

// The printer name is ignored, and the returned string is whatever the viewer gives back.
QString TDMRel_VendaPedidoModelo::ExecuteArquivo(const TArrayOfInteger &pPedidos, const QString &,
                                                 const QString &pPasta, TExportarRel pFormato)
{
    Preparar(pPedidos, FLinha.ModeloArquivo);
    return TRel_Visualisador::SetReportFile(this, *FRelatorio, FLinha.Titulo, pPasta, pFormato);
}

// Goes straight to the printer without reading the VISUALIZA setting or checking for a blank name.
void TDMRel_VendaPedidoModelo::ExecutePDV(const TArrayOfInteger &pPedidos, const QString &pImpressora)
{
    Preparar(pPedidos, FLinha.ModeloPDV);
    TRel_Visualisador::SetReportPrinter(this, *FRelatorio, pImpressora);
}
