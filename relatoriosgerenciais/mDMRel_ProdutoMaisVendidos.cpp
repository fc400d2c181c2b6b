/*
 * Builds the SQL of the best-seller reports, by product, supplier, seller, group or grade, and
 * fills their layouts. The MontaSQL methods follow one order: Iniciar opens the transaction,
 * writes labels and resets FPeriodo; filters and columns are composed; Ordenar, where used, puts
 * its sentence before FPeriodo; Preparar stores the text, binds the parameters and prints
 * FPeriodo. The Gerar methods then show the layout and the GerarArquivo methods write it. Apart
 * from the flat seller list, the queries sum the items in an inner select called A before joining
 * the product.
 */
#include "relatoriosgerenciais/mDMRel_ProdutoMaisVendidos.h"

#include <QColor>

#include "StrUtils.h"
#include "SysUtils.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

// Reads the literal as UTF-8, so the accents in captions and labels survive; the source has to be
// saved in that encoding.
QString S(const char *p)
{
    return QString::fromUtf8(p);
}

const char *const kCaptionTela = "Produtos Vendidos";
const char *const kCaptionArquivo = "Produtos Mais Vendidos";

}  // namespace

// The ordering sentences by Ordem: after "Os " + N, and without a limit.
struct TDMRel_ProdutoMaisVendidos::TSentenca {
    // Follows the row limit: with RetornoNro 10 the label reads Os 10 and then this text. Null
    // here marks an ordering that prints no sentence.
    const char *ComLimite;
    const char *SemLimite;
};

// The labels a report's layout names its own way.
struct TDMRel_ProdutoMaisVendidos::TLayout {
    // The resource name of the layout, which is also the key by which the base class caches it;
    // the fields below name labels inside it.
    const char *Nome;
    // A null Memo means the layout has no filter box, and Iniciar then skips MontaFiltros.
    const char *Empresa, *Periodo, *Memo;
    const char *CabecalhoCodigo, *CampoCodigo;  // the reference switch; null: none
    const char *Ate;                            // between the period's dates
    const char *De = "De  ";                    // before them
};

namespace {

using TSentenca = TDMRel_ProdutoMaisVendidos::TSentenca;
using TLayoutProduto = TDMRel_ProdutoMaisVendidos::TLayout;

// Indexed by Ordem, so the entries follow the ordering lists: 0 quantity, 1 total value, 2 code, 3
// description, 4 reference, 5 margin, 6 barcode. The grade report offers the first six.
constexpr TSentenca kSentencas[] = {
    {" produtos mais vendidos, ordenados por Quantidade   ", "Todos os produtos ordenados por quantidade  "},
    {" produtos mais vendidos, ordenados por Valor Total   ", "Todos os produtos ordenados por Valor Total  "},
    {" produtos mais vendidos, ordenados por Codigo   ", "Todos os produtos ordenados por Codigo  "},
    {" produtos mais vendidos, ordenados por Descricao   ", "Todos os produtos ordenados por Descricao  "},
    {" produtos mais vendidos, ordenados por Referencia   ", "Todos os produtos ordenados por Referencia  "},
    {" produtos mais vendidos, ordenados por MarkUp % Médio   ", "Todos os produtos ordenados por MarkUp % Médio  "},
    {" produtos mais vendidos, ordenados por Codigo de barras   ", "Todos os produtos ordenados por Codigo de Barras  "},
};
// Also used by the seller report. It stops at the reference because both reports offer five
// orderings; Ordenar checks its index against the orderings, so a sixth ordering needs a sixth
// entry here.
constexpr TSentenca kSentencasPorFornecedor[] = {
    {" produtos mais vendidos, ordenados por quantidade   ", "Todos os produtos ordenados por quantidade  "},
    kSentencas[1], kSentencas[2], kSentencas[3], kSentencas[4],
};
constexpr TSentenca kSentencasFornecedores[] = {
    {" fornecedores de produtos mais vendidos, ordenados por quantidade   ",
     "Todos os fornecedores de produtos ordenados por quantidade  "},
    {" fornecedores de produtos mais vendidos, ordenados por Valor Total   ",
     "Todos os fornecedores de produtos ordenados por Valor Total  "},
};

// Shared by the order and the invoice version, whose queries therefore return the same column
// names, though in a different sequence.
constexpr TLayoutProduto kMaisVendido{"ppRep_ProdutoMaisVendido", "ppLbl_LkpEmpresa", "ppLbl_Perido", "Mm_Filtros",
                                      "ppLabel1", "ppDBText1", " à "};
constexpr TLayoutProduto kPorFornecedor{"ppRep_MaisVendidoPorFonecedor", "ppLbl_F_LkpEmpresa", "ppLbl_F_Perido",
                                        "Mm_Filtros_4", "ppLabel14", "ppDBText7", " a "};
constexpr TLayoutProduto kFornecedores{"ppRep_VendaPorFornecedor", "ppLbl_FS_LkpEmpresa", "ppLbl_FS_Perido",
                                       "Mm_Filtros_1", nullptr, nullptr, " a "};
constexpr TLayoutProduto kGrade{"ppRep_ProdutoMaisVendidoGrade", "ppLbl_LkpEmpresaGrade", "ppLbl_PeriodoGrade",
                                "Mm_Filtros_9", "ppLabel195", "ppDBText140", " a "};
constexpr TLayoutProduto kTributacao{"ppRep_ProdutosMaisVendidosComTributacao", "ppLbl_GS_Empresa2", "ppLbl_Periodo",
                                     nullptr, nullptr, nullptr, " à ", "Período de "};
constexpr TLayoutProduto kPorVendedor{"ppRep_MaisVendidoPorVendedor", "ppLbl_F_LkpEmpresa_2", "ppLbl_Perido_2",
                                      "Mm_Filtros_6", "ppLabel53", "ppDBText39", " a "};
constexpr TLayoutProduto kVendedorItens{"ppRep_VendaProdutoPorVendedorMod2", "ppLbl_EmpresaVend2", "ppLblOrdem", nullptr,
                                        nullptr, nullptr, " à ", "de "};
// Indexed by MontaSQLVendidoPorVendedor's own choice, 0 description, 1 issue date, 2 exit date;
// that list does not go through Ordenar.
const char *const kSentencasVendedorItens[] = {"Todos os produtos ordenados por Descricao ",
                                               "Todos os produtos ordenados por Data de Emissão ",
                                               "Todos os produtos ordenados por Data de Saída "};
constexpr TLayoutProduto kPorGrupo{"ppRep_MaisVendidosGrupoSubGrupo", "ppLbl_G_LkpEmpresa", "ppLbl_G_Perido", "Mm_Filtros_5",
                                   "ppLbl_5", "ppDBText5", " a ", "De "};
constexpr TLayoutProduto kGrupos{"ppRep_GrupoDeProdutosMaisVendidos", "ppLbl_GS_Empresa", "ppLbl_GS_Perido",
                                 "mM_fILTROS_3", nullptr, nullptr, " a "};

// The empty entries hold places 2 and 3, which the group report does not offer, so that the
// reference stays at 4.
constexpr TSentenca kSentencasPorGrupo[] = {
    kSentencasPorFornecedor[0], kSentencas[1], {}, {}, kSentencas[4],
};
// Index 4 is empty although the summary does sort by it: the rows are ordered and the label shows
// the period alone.
constexpr TSentenca kSentencasGrupos[] = {
    {" grupos de produtos mais vendidos, ordenados por quantidade   ", "Todos os grupos ordenados por quantidade  "},
    {" grupos de produtos mais vendidos, ordenados por Valor Total   ", "Todos os grupos ordenados por Valor Total  "},
    {},
    {},
    {},
};

// A line's net unit value: its price with its surcharge and discount spread over its
// quantity; a line of quantity 0 spreads nothing (instead of a division by zero that
// refuses the whole report).
QString Liquido(const char *a, const char *pAcrescimo, const char *pDesconto)
{
    // Price 10 with a surcharge of 2 and a discount of 1 on quantity 4 gives 10 + 0.5 - 0.25 =
    // 10.25. nullif turns quantity 0 into null, the division yields null and the outer coalesce
    // makes it 0, so the bare price remains. Order items and invoice items name the two columns
    // differently, hence the arguments.
    return S("(%1.VALOR_UNITARIO + coalesce(coalesce(%1.%2, 0) / nullif(%1.QUANTIDADE, 0), 0) - "
             "coalesce(coalesce(%1.%3, 0) / nullif(%1.QUANTIDADE, 0), 0))")
        .arg(QLatin1String(a), QLatin1String(pAcrescimo), QLatin1String(pDesconto));
}

// The margin of summed values over their summed cost, as Margem computes it.
QString MargemDasSomas(const QString &pVenda, const QString &pCusto)
{
    // Sales of 150 over a cost of 100 give 50; a cost of 0 or null gives 100. Both arguments are
    // placed without brackets, so pass a plain sum or another single term.
    return S("(case when coalesce(%2, 0) = 0 then 100e0 else 1e0 * %1 * 100 / %2 - 100 end)").arg(pVenda, pCusto);
}

// The items are summed per product and company first (Firebird then evaluates the sums
// once an item instead of once per joined row), and the report's columns come from those
// sums: the average margin over the items is, for a constant cost C, the sale items'
// (100 × ΣN / C − 100 × n) less the other items' same, each 100 × n without a cost.
QString Somas(const QString &pVenda, const QString &pN, const QString &pQ)
{
    // %1 is the test that makes an item a sale; the other items, the returns, enter with the
    // opposite sign. At a net value of 10, 5 sold and 2 returned give Q 3, V 30 and VS 70. NVEN
    // and NOUT count items while SNV and SNO add their net unit values, which the averages need
    // later. 1e0 moves the products to double precision, where exact decimals would add up their
    // scales. The outer selects read these aliases by name.
    return S("sum(case when %1 then %3 else -%3 end) Q,\r"
             "sum(case when %1 then 1e0 else -1e0 end * %2 * %3) V,\r"
             "sum(1e0 * %2 * %3) VS,\r"
             "sum(case when %1 then 1 else 0 end) NVEN, sum(case when %1 then 0 else 1 end) NOUT,\r"
             "sum(case when %1 then 1e0 * %2 else 0 end) SNV, sum(case when %1 then 0 else 1e0 * %2 end) SNO,\r"
             "max(PrCb.CODIGO_BARRA) CODIGO_BARRA\r")
        .arg(pVenda, pN, pQ);
}

// The sum of the items' margins: sale items at pCustoVenda, the others at pCustoOutro.
QString SomaMargens(const QString &pCustoVenda, const QString &pCustoOutro)
{
    // Two sale items at net 15 and 20 with cost 10: NVEN is 2 and SNV 35, so 100 × 35 / 10 - 100 ×
    // 2 = 150, the same as 50 + 100. The cost stands outside the sums, so it must be a grouped
    // column or an aggregate itself.
    const auto Parte = [](const QString &c, const char *n, const char *sn) {
        return S("(case when coalesce(%1, 0) = 0 then 100e0 * sum(A.%2) else 100e0 * sum(A.%3) / %1 - 100e0 * "
                 "sum(A.%2) end)")
            .arg(c, QLatin1String(n), QLatin1String(sn));
    };
    // A returned item at net 15 and cost 10 takes its 50 off again: 150 - 50 = 100.
    return Parte(pCustoVenda, "NVEN", "SNV") + S(" - ") + Parte(pCustoOutro, "NOUT", "SNO");
}

QString MargemMedia(const QString &pCustoVenda, const QString &pCustoOutro)
{
    // Divides by the number of items, returns included: 100 over two sales and one return gives
    // 33.3. It is an average per item, so a line of 50 pieces weighs as much as a line of one.
    return S("(%1) / sum(A.NVEN + A.NOUT)").arg(SomaMargens(pCustoVenda, pCustoOutro));
}

// The same where the cost may differ between the rows summed (a grade's products).
QString MargemMediaPorLinha(const QString &pCustoVenda, const QString &pCustoOutro)
{
    // Here the cost is inside the outer sum, evaluated per row of A. Two products of one grade,
    // one item each: net 15 at cost 10 gives 50, net 50 at cost 20 gives 150, and the average is
    // 100.
    const auto Parte = [](const QString &c, const char *n, const char *sn) {
        return S("(case when coalesce(%1, 0) = 0 then 100e0 * A.%2 else 100e0 * A.%3 / %1 - 100e0 * A.%2 end)")
            .arg(c, QLatin1String(n), QLatin1String(sn));
    };
    return S("sum(%1 - %2) / sum(A.NVEN + A.NOUT)")
        .arg(Parte(pCustoVenda, "NVEN", "SNV"), Parte(pCustoOutro, "NOUT", "SNO"));
}

QString DataSQL(TDateTime d)
{
    // Month first, the order Firebird expects in a slashed date literal; the labels put the day
    // first and must not share this format.
    return QLatin1Char('\'') + FormatDateTime(S("mm/dd/yyyy"), d) + QLatin1Char('\'');
}

}  // namespace

TDMRel_ProdutoMaisVendidos::TDMRel_ProdutoMaisVendidos(TComponent *AOwner, TAbsDataBase *pBase)
    : TDMRel_Padrao(AOwner, S("Pipe"), pBase)
{
}

double TDMRel_ProdutoMaisVendidos::Margem(double pVenda, double pCusto)
{
    // Sale 150 at cost 100 gives 50; a cost of 0 or less answers 100 instead of dividing.
    return pCusto > 0 ? pVenda * 100 / pCusto - 100 : 100;
}

bool TDMRel_ProdutoMaisVendidos::TemPeriodo() const
{
    // Reversed dates count as no period, so the queries run without a date filter and the label
    // shows no dates.
    return DataIni != 0 && DataFim != 0 && DataIni <= DataFim;
}

QString TDMRel_ProdutoMaisVendidos::Custo(const QString &pUltimaCompra) const
{
    // The result is an SQL expression, not a value. The average cost reads alias CM, so the query
    // has to join CUSTO_MEDIO under that name; the retroactive one reads alias Pr and the
    // parameter :DATA_FIM, which Preparar binds. The last purchase, and a value the switch does
    // not know, fall back to the column the caller passes: Pr.CUSTO for products, PG.CUSTO for
    // grades.
    switch (TipoCusto) {
    case TCtTp_CustoMedo:
        return S("CM.CM_SEM_IMPOSTO");
    case TCtTp_UltimaCompraRetroativa:
        return S("(Select Valor from SP_GET_PROD_VALCOMPRA_DATA(:DATA_FIM, Pr.ID))");
    case TCtTp_UltimaCompra:
        break;
    }
    return pUltimaCompra;
}

void TDMRel_ProdutoMaisVendidos::MontaFiltros(const QString &pLayout, const QString &pMemo)
{
    // Cleared first, so a second run does not repeat the lines of the one before.
    FFiltros.clear();
    // Two filters are spelled out and a third becomes the closing line: brand, colour and size
    // chosen together print the brand, the colour and then E outros.
    const auto Adiciona = [this](const QString &pTexto) {
        if (FFiltros.size() < 2)
            FFiltros << pTexto;
        else if (FFiltros.size() == 2)
            FFiltros << S("E outros. ");
    };
    const struct {
        qint32 Id;
        const char *Tabela, *Campo, *Texto;
    } kItens[] = {{MarcaID, "PRODUTO_MARCA", "DESCRICAO", "Apenas produtos da marca "},
                  {CorID, "PRODUTO_COR", "DESCRICAO", "Apenas produtos da cor "},
                  {TamanhoID, "PRODUTO_TAMANHO", "TAMANHO", "Apenas produtos do tamanho "}};
    for (const auto &i : kItens) {
        if (i.Id == 0)
            continue;
        const QString d = Procurar(i.Id, QLatin1String(i.Tabela), QLatin1String(i.Campo));
        Adiciona(d.isEmpty() ? QString() : S(i.Texto) + d);
    }
    // Written even when the list is empty, which clears the text the layout came with.
    SetRotulo(pLayout, pMemo, FFiltros.join(QLatin1Char('\n')));
}

// Needs the query to name the order Ped. Both ends must be given; one alone filters nothing.
// Rebuilding the time from hour and minute drops the seconds: an order closed at 18:00:45 counts
// as 18:00 and still fits a window that ends at 18:00. The window is a time of day, tested apart
// from the period's dates.
void TDMRel_ProdutoMaisVendidos::FiltraHorario(QString &pFiltro) const
{
    // The order's closing time, hours and minutes, in the window.
    if (!HoraIni.isEmpty() && !HoraFim.isEmpty())
        TPZ_DataBase::Filtro(pFiltro, S("(CAST(EXTRACT(HOUR FROM PED.DATA_HORA_FECHAMENTO)||':'||EXTRACT(MINUTE FROM "
                                        "PED.DATA_HORA_FECHAMENTO) AS TIME) between ") +
                                          QuotedStr(HoraIni) + S(" And ") + QuotedStr(HoraFim) + S(" )"));
}

// Acts for Tipo 0 alone; other values leave the product types to the caller's own conditions. The
// grade report does not use it and reads Tipo in its own way.
void TDMRel_ProdutoMaisVendidos::FiltraTipoProduto(QString &pFiltro) const
{
    // Resale, resale-meal and resale-grade products.
    if (Tipo == 0)
        TPZ_DataBase::Filtro(pFiltro, S("PR.TIPO in (0, 13, 14)"));
}

// Compares pMargem with the typed threshold: 12.5 with TipoLucro 0 gives the margin followed by >
// 12.5, with TipoLucro 1 by < 12.5. Blank text or another TipoLucro means no threshold and returns
// an empty string, which the callers test before writing Having. Text that is no number raises
// before the query is stored.
QString TDMRel_ProdutoMaisVendidos::Having(const QString &pMargem) const
{
    if (Lucro.trimmed().isEmpty() || (TipoLucro != 0 && TipoLucro != 1))
        return QString();
    double v = 0;
    if (!TryStrToFloat(Lucro.trimmed(), v))
        throw TExceptionValidacao(S("Margem de Lucro inválida: informe um número, como 12,5."));
    // QString::number writes a point as the decimal sign whatever the locale, as SQL needs.
    return pMargem + (TipoLucro == 0 ? S(" > ") : S(" < ")) + QString::number(v, 'g', 15);
}

QString TDMRel_ProdutoMaisVendidos::Inicio() const
{
    // RetornoNro 0 means no limit. Firebird applies first after the ordering, so 10 keeps the top
    // ten; when Ordenar gives no order by, which rows are kept is arbitrary.
    return RetornoNro != 0 ? S("select first ") + QString::number(RetornoNro) + QLatin1Char('\r') : S("select \r");
}

// Must run after Iniciar, which sets FPeriodo, and before Preparar, which prints it. RetornoNro 10
// and Ordem 0 on the product report give Os 10 produtos mais vendidos, ordenados por Quantidade,
// and then the dates. A second call would put two sentences on the label. pSentencas needs at
// least as many entries as pOrdens, since the index is tested against pOrdens. An Ordem out of
// range returns no order by.
QString TDMRel_ProdutoMaisVendidos::Ordenar(const QStringList &pOrdens, const TSentenca *pSentencas)
{
    // An empty ordering is not offered; a sentence without texts adds no wording.
    if (Ordem < 0 || Ordem >= pOrdens.size() || pOrdens.at(Ordem).isEmpty())
        return QString();
    const TSentenca &s = pSentencas[Ordem];
    if (s.ComLimite)
        FPeriodo = (RetornoNro != 0 ? S("Os ") + QString::number(RetornoNro) + S(s.ComLimite) : S(s.SemLimite)) +
                   FPeriodo;
    return pOrdens.at(Ordem);
}

// pColunas holds column positions of the caller's select. The order and invoice queries place
// their columns differently, so each passes its own: {7, 8, 1, 2, 3, 6, 5} makes Ordem 0 read
// order by 7 Desc, 8 Desc. A column inserted in a select shifts these numbers.
QString TDMRel_ProdutoMaisVendidos::OrdenarProdutos(const int (&pColunas)[7])
{
    // By Ordem: quantity then value, value then quantity, code, description, reference,
    // margin then value, barcode.
    const int q = pColunas[0], v = pColunas[1];
    return Ordenar({S("order by %1 Desc, %2 Desc").arg(q).arg(v), S("order by %1  Desc, %2 Desc").arg(v).arg(q),
                    S("order by %1").arg(pColunas[2]), S("order by %1").arg(pColunas[3]),
                    S("order by %1 Asc").arg(pColunas[4]), S("order by %1 Desc, %2 Desc").arg(pColunas[5]).arg(v),
                    S("order by %1").arg(pColunas[6])},
                   kSentencas);
}

// PrepararSQL later finds this transaction open and starts no other. FPeriodo is assigned here,
// not appended, which drops the sentence of an earlier run; without a period it is one space.
void TDMRel_ProdutoMaisVendidos::Iniciar(const TLayout &r)
{
    const QString l = QLatin1String(r.Nome);
    Transaction()->StartTransaction();
    if (r.Memo)
        MontaFiltros(l, QLatin1String(r.Memo));
    if (EmpresaID != 0)
        SetRotulo(l, QLatin1String(r.Empresa), Procurar(EmpresaID, S("CADASTRO"), S("FANTASIA")));
    FPeriodo = TemPeriodo() ? S(r.De) + FormatDateTime(S("dd/mm/yyyy"), DataIni) + S(r.Ate) +
                                  FormatDateTime(S("dd/mm/yyyy"), DataFim)
                            : S(" ");
}

// Last step of every MontaSQL method, so the SQL and FPeriodo must be final by now. The text
// decides which parameters exist: each is bound only when its name is found there, because the
// optional parts of a query may leave it out.
void TDMRel_ProdutoMaisVendidos::Preparar(const QString &pSQL, const TLayout &r)
{
    PrepararSQL(pSQL);
    TAbsQuery *q = Query();
    // Sales orders: a sale is an item of order kind TIPO_VEND, always 0.
    if (pSQL.contains(QLatin1String(":TIPO_VEND")))
        q->ParamByName(S("TIPO_VEND")).SetAsInteger(0);
    // Present when Custo chose the retroactive purchase cost, in the columns or in the margin
    // threshold.
    if (pSQL.contains(QLatin1String(":DATA_FIM")))
        q->ParamByName(S("DATA_FIM")).SetAsString(FormatDateTime(S("dd/mm/yyyy"), DataFim));
    const QString l = QLatin1String(r.Nome);
    SetRotulo(l, QLatin1String(r.Periodo), FPeriodo);
    // Products known by their reference show it in the code column.
    if (r.CabecalhoCodigo) {
        // GSysCfg() is read only after ArvorePrincipal() answers true; without it the column shows
        // the ID. Both REFERENCIA and ID have to be columns of the select for a layout that names
        // a code column.
        const bool lReferencia = TSysCfgGlobals::ArvorePrincipal() && GSysCfg()->Geral()->ProdutoReferenciaUtiliza;
        SetRotulo(l, QLatin1String(r.CabecalhoCodigo), lReferencia ? S("Ref.") : S("Codigo"));
        if (auto *c = dynamic_cast<TRelItemDados *>(Layout(l).ItemPorNome(QLatin1String(r.CampoCodigo))))
            c->SetCampo(lReferencia ? S("REFERENCIA") : S("ID"));
    }
    // Rows striped white and light grey, the first white.
    FZebrado = false;
    // A layout without this shape prints unstriped. The handler captures the module, which owns
    // the layout and so outlives it; each call paints one shape and flips FZebrado for the next.
    if (TRelItem *z = Layout(l).ItemPorNome(S("ppShp_Zebra")))
        z->BeforePrint = [this](TRelItem *s) {
            if (auto *f = dynamic_cast<TRelForma *>(s))
                f->SetPreenchimento(FZebrado ? QColor(0xE4, 0xE4, 0xE4) : QColor(Qt::white));
            FZebrado = !FZebrado;
        };
}

// Conditions on the product, for the outer select over A. The query must join PrSub and PrGrp as
// well as Pr, because department, group and subgroup are tested there; an ID of 0 adds nothing.
void TDMRel_ProdutoMaisVendidos::FiltrosClassificacao(QString &pFiltro) const
{
    const auto Nro = [&pFiltro](const char *c, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(pFiltro, QLatin1String(c), double(v), Igual);
    };
    Nro("PrGrp.FK_PRODUTO_DEPARTAMENTO", DepartamentoID);
    Nro("PrGrp.ID", GrupoID);
    Nro("PrSub.ID", SubGrupoID);
    Nro("Pr.FK_PRODUTO_MARCA", MarcaID);
    Nro("Pr.FK_PRODUTO_COR", CorID);
    Nro("Pr.FK_PRODUTO_TAMANHO", TamanhoID);
    Nro("Pr.FK_PRODUTO_ESPECIFICACAO", Especificacao);
    FiltraTipoProduto(pFiltro);
}

QString TDMRel_ProdutoMaisVendidos::Juntar(const QString &pItens, const QString &pEmpresa, const QString &pFiltroItens,
                                           const QString &pFiltroProdutos, const QString &pHaving,
                                           const QString &pColunas) const
{
    // pFiltroItens works on single items inside A, pFiltroProdutos on the joined products and
    // pHaving on the final sums. pItens must begin with its summed columns, as the product and the
    // company are written just before it, and end with its joins, as Where follows.
    QString s = Inicio() + pColunas +
                S("from (select I.FK_PRODUTO, %1 FK_EMPRESA,\r").arg(pEmpresa) + pItens;
    if (!pFiltroItens.isEmpty())
        s += S("Where ") + pFiltroItens + QLatin1Char('\r');
    // The company is part of A's key because the average cost is kept per product and company.
    // DATA_FIN is null picks the cost record still open, so older records do not multiply a
    // product's row.
    s += S("group by 1, 2) A\r"
           "inner join PRODUTO Pr on Pr.ID = A.FK_PRODUTO\r"
           "left join PRODUTO_SUBGRUPO PrSub on PrSub.ID = Pr.FK_PRODUTO_SUBGRUPO\r"
           "left join PRODUTO_GRUPO PrGrp on PrGrp.ID = PrSub.FK_PRODUTO_GRUPO\r"
           "left join CUSTO_MEDIO CM on CM.FK_PRODUTO = Pr.ID and CM.FK_EMPRESA = A.FK_EMPRESA and CM.DATA_FIN is null\r");
    if (!pFiltroProdutos.isEmpty())
        s += S("Where ") + pFiltroProdutos + QLatin1Char('\r');
    // A contract for pColunas: its first four columns are plain values and the rest aggregates.
    // The cost is one of the four, so a product whose average cost differs between two companies
    // prints one row for each cost.
    s += S("group by 1, 2, 3, 4\r");
    if (!pHaving.isEmpty())
        s += S("Having ") + pHaving + QLatin1Char('\r');
    return s;
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidos()
{
    const QString C = Custo(S("Pr.CUSTO"));
    const QString N = Liquido("I", "VALOR_ACRESCIMO", "VALOR_DESCONTO");
    // Preparar sets :TIPO_VEND to 0. The test stands in several sums of Somas, and the parameter
    // is bound once by its name.
    const QString lVenda = S("TpPed.TIPO = :TIPO_VEND");
    Iniciar(kMaisVendido);

    // What the items and their orders take (inside the sums), then the products' own.
    QString f;
    const QString lPessoa = FisicaJuridica.trimmed();
    if (lPessoa == QLatin1String("F") || lPessoa == QLatin1String("J"))
        TPZ_DataBase::FiltraStr(f, S("CA.FISICA_JURIDICA"), lPessoa);
    // 255 stands for no filter on the origin, since 0 is a value that can be asked for.
    if (PedidoOrigem != 255)
        TPZ_DataBase::FiltraNro(f, S("Ped.ORIGEM"), double(PedidoOrigem), Igual);
    const auto Nro = [&f](const char *c, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(f, QLatin1String(c), double(v), Igual);
    };
    FiltraHorario(f);
    TPZ_DataBase::Filtro(f, S("Ped.STATUS in (2, 4)"));
    QString lHaving;
    if (IncluirDevolucao == TTrTp_PedidoDevVenda) {
        TPZ_DataBase::Filtro(f, S("TpPed.TIPO in (0, 2)"));
        // A return counts when its origin left in the period (or has no exit date); without a
        // period every return counts. The links are tested apart so an order with several
        // links keeps its items once.
        if (TemPeriodo())
            TPZ_DataBase::Filtro(f, S("not exists(select 1 from PEDIDO_LOTE lt where lt.FK_PEDIDO_DESTINO = Ped.ID) or "
                                      "exists(select 1 from PEDIDO_LOTE lt inner join PEDIDO dev on dev.ID = "
                                      "lt.FK_PEDIDO_ORIGEM where lt.FK_PEDIDO_DESTINO = Ped.ID and "
                                      "(dev.DATA_SAIDA_ENTRADA between %1 and %2 or dev.DATA_SAIDA_ENTRADA is null))")
                                        .arg(DataSQL(DataIni), DataSQL(DataFim)));
        // 5 sold and 5 returned leave Q 0 and the product drops out; so does one with more
        // returned than sold.
        lHaving = S("sum(A.Q) > 0");
    } else {
        TPZ_DataBase::Filtro(f, S("TpPed.Tipo = 0"));
    }
    // Leaves out lines of quantity 0 or below, so the sign of an item comes from its order type
    // alone.
    TPZ_DataBase::Filtro(f, S("I.QUANTIDADE > 0"));
    Nro("Ped.FK_EMPRESA", EmpresaID);
    // FiltraDtPor 0 takes the issue date, another value the exit date.
    if (TemPeriodo())
        TPZ_DataBase::FiltraData(f, FiltraDtPor != 0 ? S("Ped.DATA_SAIDA_ENTRADA") : S("Ped.DATA_EMISSAO"), DataIni,
                                 DataFim);
    // An order with two invoices still counts its items once.
    if (ProdutoComNota)
        TPZ_DataBase::Filtro(f, S("exists(select 1 from NOTA_FISCAL Nt where Nt.FK_PEDIDO = Ped.ID and "
                                  "Nt.MODELO_DOC_FISCAL in (0, 24))"));
    if (FornecedorID != 0)
        TPZ_DataBase::Filtro(f, S("exists(select pf.FK_PRODUTO from PRODUTO_FORNECEDOR pf \rwhere pf.FK_PRODUTO=I.FK_PRODUTO "
                                  "and pf.FK_FORNECEDOR = ") +
                                    QString::number(FornecedorID) + QLatin1Char(')'));
    Nro("Ped.FK_VENDEDOR", VendedorID);
    Nro("Ped.FK_CADASTRO", ClienteID);
    Nro("I.FK_TABELA_PRECO", TabelaID);
    // Kept apart from f: seller, customer and price table belong to the order or the item and
    // restrict the inner sums, while these conditions apply to the product after the summing.
    QString lProdutos;
    FiltrosClassificacao(lProdutos);

    // The margin threshold prices the other items at the last purchase, whatever the cost chosen.
    const QString lMargem = Having(MargemMedia(C, S("max(Pr.CUSTO)")));
    if (!lMargem.isEmpty())
        lHaving = lHaving.isEmpty() ? lMargem : S("(") + lHaving + S(") and (") + lMargem + S(")");

    // OrdenarProdutos below counts on these positions: margin 6, quantity 7, value 8.
    // VALOR_UNITARIO is the net value over the net quantity: a V of 30 over a Q of 3 gives 10, and
    // a quantity that cancels out gives 0.
    const QString lColunas =
        S("Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, %1 CUSTO, max(A.CODIGO_BARRA) CODIGO_BARRA,\r").arg(C) +
        MargemMedia(C, C) +
        S(" LUCRO,\rsum(A.Q) QUANTIDADE, sum(A.V) VALOR_TOTAL, sum(coalesce(%1, 0) * A.Q) VALOR_CUSTO,\r"
          "case when sum(A.Q) = 0 then 0 else sum(A.V) / sum(A.Q) end VALOR_UNITARIO\r")
            .arg(C);
    // The barcode condition sits in the join, not in Where, so an item without such a barcode
    // keeps its quantities and shows no code.
    const QString lItens = Somas(lVenda, N, S("I.QUANTIDADE")) +
                           S("from PEDIDO_ITEM I\r"
                             "inner join PEDIDO Ped on Ped.ID = I.FK_PEDIDO\r"
                             "inner join TIPO_PEDIDO TpPed on TpPed.ID = Ped.FK_TIPO_PEDIDO\r"
                             "left join CADASTRO CA on Ped.FK_CADASTRO = CA.ID\r"
                             "left join PRODUTO_CODIGO_BARRA PrCb on PrCb.ID = I.FK_CODIGO_BARRA and PrCb.COD_BAR_CAIXA = 'N'\r");
    QString s = Juntar(lItens, S("Ped.FK_EMPRESA"), f, lProdutos, lHaving, lColunas);
    s += OrdenarProdutos({7, 8, 1, 2, 3, 6, 5});
    Preparar(s, kMaisVendido);
    return s;
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosNota()
{
    const QString C = Custo(S("Pr.CUSTO"));
    const QString N = Liquido("I", "ACRESCIMO_VALOR", "DESCONTO_VALOR");
    // Types 0 and 12 count as sales here, tested by fixed numbers, so this text has no :TIPO_VEND
    // to bind.
    const QString lVenda = S("TpNt.TIPO in (0,12)");
    Iniciar(kMaisVendido);

    QString f;
    TPZ_DataBase::Filtro(f, S("Nt.ENTRADA_SAIDA = 'S'"));
    const QString lPessoa = FisicaJuridica.trimmed();
    if (lPessoa == QLatin1String("F") || lPessoa == QLatin1String("J"))
        TPZ_DataBase::FiltraStr(f, S("CA.FISICA_JURIDICA"), lPessoa);
    const auto Nro = [&f](const char *c, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(f, QLatin1String(c), double(v), Igual);
    };
    TPZ_DataBase::Filtro(f, S("NT.STATUS in (1)"));
    TPZ_DataBase::Filtro(f, IncluirDevolucao == TTrTp_PedidoDevVenda ? S("TpNt.TIPO in (0,2)") : S("TpNt.Tipo in (0,12)"));
    TPZ_DataBase::Filtro(f, S("I.QUANTIDADE > 0"));
    Nro("NT.FK_EMPRESA", EmpresaID);
    // Invoices go by the exit date, whatever FiltraDtPor says; neither the closing time nor the
    // order's origin filters them.
    if (TemPeriodo())
        TPZ_DataBase::FiltraData(f, S("NT.DATA_SAIDA_ENTRADA"), DataIni, DataFim);
    if (ProdutoComNota)
        TPZ_DataBase::Filtro(f, S("Nt.MODELO_DOC_FISCAL in (0,24)"));
    if (FornecedorID != 0)
        TPZ_DataBase::Filtro(f, S("exists (select pf.* from PRODUTO_FORNECEDOR pf where pf.FK_PRODUTO = I.FK_PRODUTO "
                                  "and pf.FK_FORNECEDOR = ") +
                                    QString::number(FornecedorID) + S(") "));
    Nro("Nt.FK_VENDEDOR", VendedorID);
    Nro("Nt.FK_CADASTRO", ClienteID);
    QString lProdutos;
    FiltrosClassificacao(lProdutos);
    const QString lHaving = Having(MargemMedia(S("max(Pr.CUSTO)"), S("max(Pr.CUSTO)")));

    const QString lColunas =
        S("Pr.ID, Pr.DESCRICAO, %1 CUSTO, Pr.REFERENCIA, max(A.CODIGO_BARRA) CODIGO_BARRA,\r").arg(C) +
        // The unsigned sum over the signed quantity; 1 when that is 0.
        S("sum(A.VS) / (case when sum(A.Q) = 0 then 1 else sum(A.Q) end) VALOR_UNITARIO,\r") + MargemMedia(C, C) +
        S(" LUCRO,\rsum(A.Q) QUANTIDADE, sum(A.V) VALOR_TOTAL, sum(coalesce(%1, 0) * A.Q) VALOR_CUSTO\r").arg(C);
    const QString lItens = Somas(lVenda, N, S("I.QUANTIDADE")) +
                           S("from NOTA_FISCAL_ITEM I\r"
                             "inner join NOTA_FISCAL Nt on (Nt.ID = I.FK_NOTA_FISCAL)\r"
                             "inner join TIPO_PEDIDO TpNt on (TpNt.ID = Nt.FK_TIPO_PEDIDO)\r"
                             "left join CADASTRO CA on (Nt.FK_CADASTRO = CA.ID)\r"
                             "left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.ID = I.FK_CODIGO_BARRA)\r");
    QString s = Juntar(lItens, S("Nt.FK_EMPRESA"), f, lProdutos, lHaving, lColunas);
    // Quantity is 8 and value 9 here, because VALOR_UNITARIO stands before them in this select.
    s += OrdenarProdutos({8, 9, 1, 2, 4, 7, 5});
    Preparar(s, kMaisVendido);
    return s;
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLPorFornecedor(bool pSintetico)
{
    // One builder for two layouts: the detailed one lists products under their supplier, the
    // summary prints one row a supplier. They share the filters and differ in columns, grouping
    // and ordering.
    const TLayoutProduto &r = pSintetico ? kFornecedores : kPorFornecedor;
    Iniciar(r);
    // Sales only, at the registered cost, the period on the exit date.
    QString f;
    FiltraHorario(f);
    if (PedidoOrigem != 255)
        TPZ_DataBase::FiltraNro(f, S("Ped.ORIGEM"), double(PedidoOrigem), Igual);
    TPZ_DataBase::Filtro(f, S("Ped.STATUS in (2, 4)"));
    TPZ_DataBase::Filtro(f, S("TpPed.Tipo = 0"));
    if (EmpresaID != 0)
        TPZ_DataBase::FiltraNro(f, S("Ped.FK_EMPRESA"), double(EmpresaID), Igual);
    if (TemPeriodo())
        TPZ_DataBase::FiltraData(f, S("Ped.DATA_SAIDA_ENTRADA"), DataIni, DataFim);
    QString lProdutos;
    // Added whatever is chosen, so the outer Where has a condition to follow; the status test in f
    // does the same for the inner one.
    TPZ_DataBase::Filtro(lProdutos, S("PR.TIPO <> 1"));
    FiltrosClassificacao(lProdutos);

    const QString N = Liquido("I", "VALOR_ACRESCIMO", "VALOR_DESCONTO");
    // Sales alone come in, so the sums need no sign and Somas is not used. The summary skips the
    // barcode join and puts an empty text in its place.
    QString lItens = S("select I.FK_PRODUTO, sum(I.QUANTIDADE) Q, sum(1e0 * %1 * I.QUANTIDADE) V,\r").arg(N) +
                     (pSintetico ? S("'' CODIGO_BARRA\r") : S("max(PrCb.CODIGO_BARRA) CODIGO_BARRA\r")) +
                     S("from PEDIDO_ITEM I\r"
                       "inner join PEDIDO Ped on Ped.ID = I.FK_PEDIDO\r"
                       "inner join TIPO_PEDIDO TpPed on TpPed.ID = Ped.FK_TIPO_PEDIDO\r");
    if (!pSintetico)
        lItens += S("left join PRODUTO_CODIGO_BARRA PrCb on PrCb.ID = I.FK_CODIGO_BARRA and PrCb.COD_BAR_CAIXA = 'N'\r");
    lItens += S("Where ") + f + S("\rgroup by 1");
    // A product is listed under one supplier, so the totals are the sales: its principal one
    // (the first, when it has two), or the supplier chosen.
    const QString lFornecedor =
        FornecedorID == 0
            ? S("left join (select PrForn.FK_PRODUTO, min(PrForn.FK_FORNECEDOR) FK_FORNECEDOR from PRODUTO_FORNECEDOR "
                "PrForn where PrForn.PRINCIPAL = 'S' group by 1) PrFor on PrFor.FK_PRODUTO = Pr.ID\r")
            : S("inner join (select PrForn.FK_PRODUTO, max(PrForn.FK_FORNECEDOR) FK_FORNECEDOR from PRODUTO_FORNECEDOR "
                "PrForn where PrForn.FK_FORNECEDOR = %1 group by 1) PrFor on PrFor.FK_PRODUTO = Pr.ID\r")
                  .arg(FornecedorID);
    // Cost of the quantity sold, a product without a cost counting 0. The margin is taken over the
    // sums, not averaged per item: sales of 300 at a cost of 200 give 50.
    const QString lCusto = S("sum(coalesce(Pr.CUSTO, 0) * A.Q)");
    const QString lMargem = MargemDasSomas(S("sum(A.V)"), lCusto);
    // A product with no principal supplier comes out of the left join with null and is gathered
    // under code 0, SEM FORNECEDOR.
    QString s = Inicio() + S("coalesce(PrFor.FK_FORNECEDOR, 0) FK_FORNECEDOR, coalesce(Forn.RAZAO_SOCIAL, 'SEM "
                             "FORNECEDOR') LKP_FORNECEDOR,\r");
    if (pSintetico)
        s += S("sum(A.V) / nullif(sum(A.Q), 0) VALOR_UNITARIO, sum(A.Q) QUANTIDADE, sum(A.V) VALOR_TOTAL, %1 "
               "CUSTO_TOTAL, %2 LUCRO\r")
                 .arg(lCusto, lMargem);
    else
        s += S("Pr.ID, Pr.DESCRICAO, Pr.CUSTO, Pr.REFERENCIA, max(A.CODIGO_BARRA) CODIGO_BARRA,\r"
               "sum(A.V) / nullif(sum(A.Q), 0) VALOR_UNITARIO, %2 LUCRO, sum(A.Q) QUANTIDADE, sum(A.V) VALOR_TOTAL, %1 "
               "CUSTO_TOTAL\r")
                 .arg(lCusto, lMargem);
    s += S("from (") + lItens + S(") A\r"
                                  "inner join PRODUTO Pr on Pr.ID = A.FK_PRODUTO\r") +
         lFornecedor +
         S("left join CADASTRO Forn on Forn.ID = PrFor.FK_FORNECEDOR\r"
           "left join PRODUTO_SUBGRUPO PrSub on PrSub.ID = Pr.FK_PRODUTO_SUBGRUPO\r"
           "left join PRODUTO_GRUPO PrGrp on PrGrp.ID = PrSub.FK_PRODUTO_GRUPO\r"
           "Where ") +
         lProdutos + QLatin1Char('\r') + (pSintetico ? S("group by 1,2\r") : S("group by 1,2,3,4,5,6\r"));
    // Same expression as the LUCRO column, so the filter agrees with the printed margin.
    const QString lHaving = Having(lMargem);
    if (!lHaving.isEmpty())
        s += S("Having ") + lHaving + QLatin1Char('\r');
    // The detailed orderings start with 2,1, supplier name and code, so a supplier's products stay
    // together. Quantity and value are columns 10 and 11 there, 4 and 5 in the summary.
    s += pSintetico ? Ordenar({S("order by 4 Desc, 5  Desc"), S("order by 5 Desc, 4 Desc")}, kSentencasFornecedores)
                    : Ordenar({S("order by 2,1, 10 Desc, 11  Desc"), S("order by 2,1, 11 Desc, 10 Desc"),
                               S("order by 2,1,3"), S("order by 2,1,4"), S("order by 2,1,6")},
                              kSentencasPorFornecedor);
    Preparar(s, r);
    return s;
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosFornecedor()
{
    return MontaSQLPorFornecedor(false);
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosFornecedorSintetico()
{
    return MontaSQLPorFornecedor(true);
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosFornecedor()
{
    // The SQL step comes first: it fills the query and the labels of the same cached layout that
    // Layout returns next. After Visualizar the viewer owns the module, so nothing may follow it.
    MontaSQLMaisVendidosFornecedor();
    Visualizar(Layout(QLatin1String(kPorFornecedor.Nome)), S("Produtos Vendidos Por Fornecedor"));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosFornecedor(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidosFornecedor();
    return Arquivo(Layout(QLatin1String(kPorFornecedor.Nome)), S(kCaptionArquivo), pPasta, pFormato);
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosFornecedorSintetico()
{
    MontaSQLMaisVendidosFornecedorSintetico();
    Visualizar(Layout(QLatin1String(kFornecedores.Nome)), S("Vendas por Fornecedor"));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosFornecedorSintetico(const QString &pPasta,
                                                                               TExportarRel pFormato)
{
    MontaSQLMaisVendidosFornecedorSintetico();
    return Arquivo(Layout(QLatin1String(kFornecedores.Nome)), S("Vendas por Fornecedor"), pPasta, pFormato);
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosGrade()
{
    const QString C = Custo(S("PG.CUSTO"));
    const QString N = Liquido("I", "VALOR_ACRESCIMO", "VALOR_DESCONTO");
    const QString lVenda = S("TpPed.TIPO = :TIPO_VEND");
    Iniciar(kGrade);
    QString f;
    FiltraHorario(f);
    if (PedidoOrigem != 255)
        TPZ_DataBase::FiltraNro(f, S("Ped.ORIGEM"), double(PedidoOrigem), Igual);
    TPZ_DataBase::Filtro(f, S("Ped.STATUS in (2, 4)"));
    TPZ_DataBase::Filtro(f, IncluirDevolucao == TTrTp_PedidoDevVenda ? S("TpPed.TIPO in (0, 2)") : S("TpPed.Tipo = 0"));
    TPZ_DataBase::Filtro(f, S("I.QUANTIDADE > 0"));
    if (EmpresaID != 0)
        TPZ_DataBase::FiltraNro(f, S("Ped.FK_EMPRESA"), double(EmpresaID), Igual);
    if (TemPeriodo())
        TPZ_DataBase::FiltraData(f, S("Ped.DATA_SAIDA_ENTRADA"), DataIni, DataFim);
    // An order with two invoices still counts its items once.
    if (ProdutoComNota)
        TPZ_DataBase::Filtro(f, S("exists(select 1 from NOTA_FISCAL Nt where Nt.FK_PEDIDO = Ped.ID and "
                                  "Nt.MODELO_DOC_FISCAL in (0, 24))"));
    // FiltrosClassificacao does not fit here: this query joins neither PrSub nor PrGrp, so
    // department, group and subgroup are not filtered, and the grade is.
    QString lProdutos;
    const auto Nro = [&lProdutos](const char *c, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(lProdutos, QLatin1String(c), double(v), Igual);
    };
    Nro("Pr.FK_PRODUTO_MARCA", MarcaID);
    Nro("Pr.FK_PRODUTO_COR", CorID);
    Nro("Pr.FK_PRODUTO_TAMANHO", TamanhoID);
    Nro("PG.ID", GradeID);
    Nro("Pr.FK_PRODUTO_ESPECIFICACAO", Especificacao);
    // Resale-grade products, or resale-meal ones; any other choice all.
    if (Tipo == 0 || Tipo == 1)
        TPZ_DataBase::Filtro(lProdutos, Tipo == 0 ? S("PR.TIPO = 14") : S("PR.TIPO = 13"));
    // Computed by row because the products of one grade may have different costs; in MargemMedia
    // the cost would stand outside the sums.
    const QString lHaving = Having(MargemMediaPorLinha(S("Pr.CUSTO"), S("Pr.CUSTO")));

    // CUSTO is a grouped column, so with the average cost a grade whose products cost differently
    // prints one row for each cost.
    const QString lColunas =
        S("PG.ID, PG.DESCRICAO, PG.REFERENCIA, %1 CUSTO, max(A.CODIGO_BARRA) CODIGO_BARRA,\r").arg(C) +
        MargemMediaPorLinha(C, C) +
        S(" LUCRO,\rsum(A.Q) QUANTIDADE, sum(A.V) VALOR_TOTAL, sum(coalesce(%1, 0) * A.Q) VALOR_CUSTO,\r"
          "case when sum(A.Q) = 0 then 0 else sum(A.V) / sum(A.Q) end VALOR_UNITARIO\r")
            .arg(C);
    // A holds one row per product and company, and the grade comes in outside through
    // PRODUTO_GRADE_ITEM. The inner join leaves out products of no grade, and a product listed in
    // two grades counts in both.
    QString s = Inicio() + lColunas + S("from (select I.FK_PRODUTO, Ped.FK_EMPRESA,\r") +
                Somas(lVenda, N, S("I.QUANTIDADE")) +
                S("from PEDIDO_ITEM I\r"
                  "inner join PEDIDO Ped on Ped.ID = I.FK_PEDIDO\r"
                  "inner join TIPO_PEDIDO TpPed on TpPed.ID = Ped.FK_TIPO_PEDIDO\r"
                  "left join PRODUTO_CODIGO_BARRA PrCb on PrCb.ID = I.FK_CODIGO_BARRA and PrCb.COD_BAR_CAIXA = 'N'\r"
                  "Where ") +
                f +
                S("\rgroup by 1, 2) A\r"
                  "inner join PRODUTO Pr on Pr.ID = A.FK_PRODUTO\r"
                  "inner join PRODUTO_GRADE_ITEM PGI on Pr.ID = PGI.FK_PRODUTO\r"
                  "inner join PRODUTO_GRADE PG on PG.ID = PGI.FK_PRODUTO_GRADE\r"
                  "left join CUSTO_MEDIO CM on CM.FK_PRODUTO = Pr.ID and CM.FK_EMPRESA = A.FK_EMPRESA and CM.DATA_FIN is null\r");
    if (!lProdutos.isEmpty())
        s += S("Where ") + lProdutos + QLatin1Char('\r');
    s += S("group by 1, 2, 3, 4\r");
    if (!lHaving.isEmpty())
        s += S("Having ") + lHaving + QLatin1Char('\r');
    s += Ordenar({S("order by 7 Desc, 8 Desc"), S("order by 8  Desc, 7 Desc"), S("order by 1"), S("order by 2"),
                  S("order by 3 Asc"), S("order by 6 Desc, 8 Desc")},
                 kSentencas);
    Preparar(s, kGrade);
    return s;
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosGrade()
{
    MontaSQLMaisVendidosGrade();
    Visualizar(Layout(QLatin1String(kGrade.Nome)), S("Grades Mais Vendidas"));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosGrade(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidosGrade();
    return Arquivo(Layout(QLatin1String(kGrade.Nome)), S("Grades Mais Vendidas"), pPasta, pFormato);
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosTributacao()
{
    Iniciar(kTributacao);
    QString f;
    // 1 settled or invoiced, 2 settled, 3 invoiced; any other value every status.
    if (Status >= 1 && Status <= 3)
        TPZ_DataBase::Filtro(f, Status == 1 ? S("Ped.STATUS in (2, 4)") : Status == 2 ? S("Ped.STATUS = 2")
                                                                                      : S("Ped.STATUS = 4"));
    // f keeps at least this condition, so Where is valid even with Status 0 and no other filter.
    TPZ_DataBase::Filtro(f, S("TpPed.Tipo = 0"));
    if (TemPeriodo())
        TPZ_DataBase::FiltraData(f, S("Ped.DATA_SAIDA_ENTRADA"), DataIni, DataFim);
    if (EmpresaID != 0)
        TPZ_DataBase::FiltraNro(f, S("Ped.FK_EMPRESA"), double(EmpresaID), Igual);
    FiltraHorario(f);
    if (PedidoOrigem != 255)
        TPZ_DataBase::FiltraNro(f, S("Ped.ORIGEM"), double(PedidoOrigem), Igual);
    QString lProdutos;
    TPZ_DataBase::Filtro(lProdutos, S("PR.TIPO <> 1"));
    // Of the classification fields only the specification applies; brand, colour, size and group
    // do not restrict this report.
    if (Especificacao != 0)
        TPZ_DataBase::FiltraNro(lProdutos, S("Pr.FK_PRODUTO_ESPECIFICACAO"), double(Especificacao), Igual);
    FiltraTipoProduto(lProdutos);
    // One row a product (two products of one description, group and barcode stay apart); the
    // gross value, without surcharge or discount. The fiscal record adds no column: not joined.
    QString s = S("select Pr.DESCRICAO, PrGB.DESCRICAO LKP_GRUPO, PrCb.CODIGO_BARRA, sum(A.Q) QTDE_TOTAL, "
                  "sum(A.V) VALOR_TOTAL, Pr.ID\r"
                  "from (select PdIt.FK_PRODUTO, sum(1e0 * PdIt.QUANTIDADE) Q, sum(1e0 * PdIt.VALOR_UNITARIO * "
                  "PdIt.QUANTIDADE) V\r"
                  "from PEDIDO_ITEM PdIt\r"
                  "inner join PEDIDO Ped on Ped.ID = PdIt.FK_PEDIDO\r"
                  "inner join TIPO_PEDIDO TpPed on TpPed.ID = Ped.FK_TIPO_PEDIDO\r"
                  "Where ") +
                f +
                S("\rgroup by 1) A\r"
                  "inner join PRODUTO Pr on Pr.ID = A.FK_PRODUTO\r"
                  "left join (select FK_PRODUTO, max(CODIGO_BARRA) CODIGO_BARRA from PRODUTO_CODIGO_BARRA where "
                  "COD_BAR_CAIXA = 'N' group by 1) PrCb on PrCb.FK_PRODUTO = Pr.ID\r"
                  "left join PRODUTO_SUBGRUPO PrSGb on PrSGb.ID = Pr.FK_PRODUTO_SUBGRUPO\r"
                  "left join PRODUTO_GRUPO PrGB on PrGB.ID = PrSGb.FK_PRODUTO_GRUPO\r"
                  "Where ") +
                lProdutos + S("\rgroup by 1, 2, 3, 6\rorder by 4 desc, 1, 6");
    // The order is fixed, quantity first, with no row limit or margin threshold, so FPeriodo
    // prints without a sentence.
    Preparar(s, kTributacao);
    return s;
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosTributacao()
{
    MontaSQLMaisVendidosTributacao();
    Visualizar(Layout(QLatin1String(kTributacao.Nome)), S("Produtos Vendidos com Tributação"));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosTributacao(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidosTributacao();
    return Arquivo(Layout(QLatin1String(kTributacao.Nome)), S(kCaptionArquivo), pPasta, pFormato);
}

bool TDMRel_ProdutoMaisVendidos::VendedorPorItem()
{
    // Answers before the configuration is touched; without the principal tree the seller is the
    // order's.
    if (!TSysCfgGlobals::ArvorePrincipal())
        return false;
    const TModuloVendedor m = GSysCfg()->Geral()->Venda()->ModuloVendedor;
    return m == TMdlVnddr_ItemUsuarioLogado || m == TMdlVnddr_ItemSelecionado;
}

QString TDMRel_ProdutoMaisVendidos::MontaJoinVendedor(const QString &pVendedor, const QString &pOrigem,
                                                      const QString &pJuncao) const
{
    // With TipoVendedor 1, pVendedor Vend and pOrigem A it joins on A.FK_VENDEDOR_EXTERNO. The
    // CHK_VENDEDOR test is part of the join: under left, a person not flagged as a seller shows as
    // no seller while the sale stays; under inner, the row is dropped.
    return S("%1 join CADASTRO %2 on %2.ID = %3.FK_%4 and %2.CHK_VENDEDOR =  'S' ")
        .arg(pJuncao, pVendedor, pOrigem, TipoVendedor != 0 ? S("VENDEDOR_EXTERNO") : S("VENDEDOR"));
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosVendedor()
{
    // The seller an item is sold by: the item's own where the sales take it per item (the
    // external seller is the order's alone), else the order's.
    const bool lPorItem = VendedorPorItem() && TipoVendedor == 0;
    Iniciar(kPorVendedor);
    QString f;
    const auto Nro = [](QString &pFiltro, const char *c, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(pFiltro, QLatin1String(c), double(v), Igual);
    };
    FiltraHorario(f);
    Nro(f, "I.FK_PRODUTO", ProdutoID);
    if (PedidoOrigem != 255)
        TPZ_DataBase::FiltraNro(f, S("Ped.ORIGEM"), double(PedidoOrigem), Igual);
    TPZ_DataBase::Filtro(f, S("Ped.STATUS in (2,4)"));
    TPZ_DataBase::Filtro(f, S("TpPed.Tipo = 0"));
    // TipoVendedor 0 filters the item's or the order's seller, 1 the external one. Another value
    // applies no seller filter, though the rows are still grouped by the external seller.
    if (TipoVendedor == 0)
        Nro(f, lPorItem ? "I.FK_VENDEDOR" : "Ped.FK_VENDEDOR", VendedorID);
    else if (TipoVendedor == 1)
        Nro(f, "Ped.FK_VENDEDOR_EXTERNO", VendedorID);
    Nro(f, "Ped.FK_EMPRESA", EmpresaID);
    if (TemPeriodo())
        TPZ_DataBase::FiltraData(f, S("Ped.DATA_SAIDA_ENTRADA"), DataIni, DataFim);
    QString lProdutos;
    TPZ_DataBase::Filtro(lProdutos, S("PR.TIPO <> 1"));
    FiltrosClassificacao(lProdutos);
    if (FornecedorID != 0)
        TPZ_DataBase::Filtro(lProdutos, S("exists(select p.ID from PRODUTO p inner join PRODUTO_FORNECEDOR pf on "
                                          "pf.FK_PRODUTO = p.ID where p.ID = Pr.ID and pf.fk_fornecedor = %1 )")
                                            .arg(FornecedorID));

    const QString N = Liquido("I", "VALOR_ACRESCIMO", "VALOR_DESCONTO");
    // Part of A's key. The inner select below names it FK_VENDEDOR or FK_VENDEDOR_EXTERNO, because
    // MontaJoinVendedor builds that same name from TipoVendedor; the two choices have to match.
    const QString lVendedorItem = lPorItem ? S("I.FK_VENDEDOR") : TipoVendedor != 0 ? S("Ped.FK_VENDEDOR_EXTERNO")
                                                                                     : S("Ped.FK_VENDEDOR");
    const QString lCusto = S("sum(coalesce(Pr.CUSTO, 0) * A.Q)");
    // A whole percentage.
    const QString lMargem = S("floor(%1)").arg(MargemDasSomas(S("sum(A.V)"), lCusto));
    // Per item, the code printed is the one on the item, even if no flagged seller matches it.
    // Otherwise it comes from the joined seller, and a failed join gives 0 with SEM VENDEDOR.
    QString s = Inicio() +
                (lPorItem ? S("coalesce(A.FK_VENDEDOR, 0) FK_VENDEDOR,\r") : S("coalesce(Vend.ID, 0) FK_VENDEDOR,\r")) +
                S("  coalesce(Vend.RAZAO_SOCIAL,'SEM VENDEDOR') LKP_VENDEDOR, Pr.ID, Pr.DESCRICAO, Pr.CUSTO, "
                  "Pr.REFERENCIA, max(A.CODIGO_BARRA) CODIGO_BARRA,\r"
                  "sum(A.V) / nullif(sum(A.Q), 0) VALOR_UNITARIO, %1 LUCRO, sum(A.Q) QUANTIDADE, sum(A.V) VALOR_TOTAL, "
                  "%2 CUSTO_TOTAL\r")
                    .arg(lMargem, lCusto) +
                S("from (select I.FK_PRODUTO, %1 %3, sum(I.QUANTIDADE) Q, sum(1e0 * %2 * I.QUANTIDADE) V, "
                  "max(PrCb.CODIGO_BARRA) CODIGO_BARRA\r"
                  "from PEDIDO_ITEM I\r"
                  "inner join PEDIDO Ped on Ped.ID = I.FK_PEDIDO\r"
                  "inner join TIPO_PEDIDO TpPed on TpPed.ID = Ped.FK_TIPO_PEDIDO\r"
                  "left join PRODUTO_CODIGO_BARRA PrCb on PrCb.ID = I.FK_CODIGO_BARRA and PrCb.COD_BAR_CAIXA = 'N'\r"
                  "Where ")
                    .arg(lVendedorItem, N, TipoVendedor != 0 ? S("FK_VENDEDOR_EXTERNO") : S("FK_VENDEDOR")) +
                f +
                S("\rgroup by 1, 2) A\r"
                  "inner join PRODUTO Pr on Pr.ID = A.FK_PRODUTO\r") +
                MontaJoinVendedor(S("Vend"), S("A"), S("left")) +
                S("\rleft join PRODUTO_SUBGRUPO PrSub on PrSub.ID = Pr.FK_PRODUTO_SUBGRUPO\r"
                  "left join PRODUTO_GRUPO PrGrp on PrGrp.ID = PrSub.FK_PRODUTO_GRUPO\r"
                  "Where ") +
                lProdutos + S("\rgroup by 1,2,3,4,5,6\r");
    // The threshold meets the rounded-down figure: a margin of 49.9 prints as 49 and does not pass
    // > 49.
    const QString lHaving = Having(lMargem);
    if (!lHaving.isEmpty())
        s += S("Having ") + lHaving + QLatin1Char('\r');
    s += Ordenar({S("order by 2, 10 Desc, 9  Desc"), S("order by 2, 11 Desc, 10 Desc"), S("order by 2,3"),
                  S("order by 2,4"), S("order by 2,6")},
                 kSentencasPorFornecedor);
    Preparar(s, kPorVendedor);
    return s;
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosVendedor()
{
    MontaSQLMaisVendidosVendedor();
    Visualizar(Layout(QLatin1String(kPorVendedor.Nome)), S("Produtos Vendidos Por Vendedor"));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosVendedor(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidosVendedor();
    return Arquivo(Layout(QLatin1String(kPorVendedor.Nome)), S("Produtos Vendidos Por Vendedor"), pPasta, pFormato);
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLVendidoPorVendedor()
{
    // A flat list of the items sold, by the order's seller (the external one with
    // TipoVendedor other than 0); the company label only on the preview.
    Iniciar(kVendedorItens);
    // Iniciar has just written the company's name when one is chosen; the file version prints
    // without it, and GerarVendidoPorVendedor writes it back.
    SetRotulo(QLatin1String(kVendedorItens.Nome), QLatin1String(kVendedorItens.Empresa), QString());
    QString f;
    const auto Nro = [&f](const char *c, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(f, QLatin1String(c), double(v), Igual);
    };
    if (TipoVendedor == 0 || TipoVendedor == 1)
        Nro(TipoVendedor == 0 ? "P.FK_VENDEDOR" : "P.FK_VENDEDOR_EXTERNO", VendedorID);
    TPZ_DataBase::Filtro(f, S("p.STATUS in (2,4)"));
    Nro("C.ID", ClienteID);
    Nro("P.FK_EMPRESA", EmpresaID);
    // The same test as FiltraHorario, written again because this query names the order P and
    // FiltraHorario expects Ped.
    if (!HoraIni.isEmpty() && !HoraFim.isEmpty())
        TPZ_DataBase::Filtro(f, S("(CAST(EXTRACT(HOUR FROM P.DATA_HORA_FECHAMENTO)||':'||EXTRACT(MINUTE FROM "
                                  "P.DATA_HORA_FECHAMENTO) AS TIME) between ") +
                                    QuotedStr(HoraIni) + S(" And ") + QuotedStr(HoraFim) + S(" )"));
    if (PedidoOrigem != 255)
        TPZ_DataBase::FiltraNro(f, S("p.ORIGEM"), double(PedidoOrigem), Igual);
    // The order date, whatever FiltraDtPor says.
    if (TemPeriodo())
        TPZ_DataBase::FiltraData(f, S("P.DATA_EMISSAO"), DataIni, DataFim);
    else
        FPeriodo.clear();
    // One row per item, unsummed, at the price without surcharge or discount. The customer join is
    // inner and asks for CHK_CLIENTE, so an order whose party is not flagged as a customer is left
    // out.
    QString s = S("select v.RAZAO_SOCIAL Vendedor, p.DATA_EMISSAO, p.NRO_PEDIDO,\r"
                  "c.RAZAO_SOCIAL Cliente, pr.DESCRICAO Produto, pit.QUANTIDADE,\r"
                  "pit.VALOR_UNITARIO VlVenda, (pit.VALOR_UNITARIO * pit.QUANTIDADE)VlTotVenda,\r"
                  "pr.CUSTO VlCustoUnit, (pr.CUSTO * pit.QUANTIDADE )VlCustoTot, p.DATA_SAIDA_ENTRADA \r"
                  "from PEDIDO_ITEM pit \r"
                  "inner join PEDIDO   p  on p.ID  = pit.FK_PEDIDO \r"
                  "inner join CADASTRO c  on c.ID  = p.FK_CADASTRO and c.CHK_CLIENTE  = 'S' \r") +
                MontaJoinVendedor(S("v"), S("p"), S("inner")) +
                S("\rinner join PRODUTO pr on pr.ID = pit.FK_PRODUTO \r where ") + f;
    // By description, or by the order's issue or exit date; the list has no row limit.
    const int lOrdem = Ordem == 0 ? 0 : Ordem == 1 && (FiltraDtPor == 0 || FiltraDtPor == 1) ? 1 + FiltraDtPor : -1;
    // Ordem 1 gives lOrdem 1 with FiltraDtPor 0 and 2 with FiltraDtPor 1; other combinations give
    // -1, which means no order by and no sentence. The positions 5, 2 and 11 are the product, the
    // issue date and the exit date in the select above.
    if (lOrdem >= 0) {
        const char *const kOrdens[] = {" order by 5", " order by 2", " order by 11"};
        s += QLatin1String(kOrdens[lOrdem]);
        FPeriodo = S(kSentencasVendedorItens[lOrdem]) + FPeriodo;
    }
    Preparar(s, kVendedorItens);
    return s;
}

void TDMRel_ProdutoMaisVendidos::GerarVendidoPorVendedor()
{
    MontaSQLVendidoPorVendedor();
    if (EmpresaID != 0)
        SetRotulo(QLatin1String(kVendedorItens.Nome), QLatin1String(kVendedorItens.Empresa),
                  Procurar(EmpresaID, S("CADASTRO"), S("FANTASIA")));
    Visualizar(Layout(QLatin1String(kVendedorItens.Nome)), S("Produtos Vendidos por Vendedor Modelo 2"));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoVendidoPorVendedor(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLVendidoPorVendedor();
    return Arquivo(Layout(QLatin1String(kVendedorItens.Nome)), S("Relatório de Venda Produto por Vendedor"), pPasta,
                   pFormato);
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLPorGrupo(bool pSintetico)
{
    const TLayoutProduto &r = pSintetico ? kGrupos : kPorGrupo;
    Iniciar(r);
    // Sales only, at the registered cost.
    QString f;
    const auto Nro = [](QString &pFiltro, const char *c, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(pFiltro, QLatin1String(c), double(v), Igual);
    };
    // Customer, seller and the choice of date apply to the detailed report alone; the summary goes
    // by exit date whatever FiltraDtPor says.
    if (!pSintetico)
        Nro(f, "Ped.FK_CADASTRO", ClienteID);
    FiltraHorario(f);
    if (!pSintetico && (TipoVendedor == 0 || TipoVendedor == 1))
        Nro(f, TipoVendedor == 0 ? "Ped.FK_VENDEDOR" : "Ped.FK_VENDEDOR_EXTERNO", VendedorID);
    if (PedidoOrigem != 255)
        TPZ_DataBase::FiltraNro(f, S("Ped.ORIGEM"), double(PedidoOrigem), Igual);
    TPZ_DataBase::Filtro(f, S("Ped.STATUS in (2, 4)"));
    TPZ_DataBase::Filtro(f, S("TpPed.Tipo = 0"));
    Nro(f, "Ped.FK_EMPRESA", EmpresaID);
    if (TemPeriodo())
        TPZ_DataBase::FiltraData(f, !pSintetico && FiltraDtPor == 0 ? S("Ped.DATA_EMISSAO") : S("Ped.DATA_SAIDA_ENTRADA"),
                                 DataIni, DataFim);
    QString lProdutos;
    TPZ_DataBase::Filtro(lProdutos, S("PR.TIPO <> 1"));
    FiltrosClassificacao(lProdutos);
    if (FornecedorID != 0)
        TPZ_DataBase::Filtro(lProdutos, S("EXISTS(Select PrFor.ID from PRODUTO_FORNECEDOR PrFor\rWhere (PrFor.FK_PRODUTO = "
                                          "Pr.ID) and (PrFor.FK_FORNECEDOR =%1) )")
                                            .arg(FornecedorID));

    const QString N = Liquido("I", "VALOR_ACRESCIMO", "VALOR_DESCONTO");
    // Lines of quantity 0 come in here, so they are counted apart: NTOT counts the lines, NNZ
    // those with a quantity, SN adds the net unit values of the latter, and QD is the quantity
    // with each 0 taken as 1. The summary uses Q and V alone.
    QString lItens = S("select I.FK_PRODUTO, sum(I.QUANTIDADE) Q, sum(1e0 * %1 * I.QUANTIDADE) V,\r"
                       "count(*) NTOT, sum(case when I.QUANTIDADE <> 0 then 1 else 0 end) NNZ,\r"
                       "sum(case when I.QUANTIDADE <> 0 then 1e0 * %1 else 0 end) SN,\r"
                       "sum(case when I.QUANTIDADE = 0 then 1 else I.QUANTIDADE end) QD,\r")
                         .arg(N) +
                     (pSintetico ? S("'' CODIGO_BARRA\r") : S("max(PrCb.CODIGO_BARRA) CODIGO_BARRA\r")) +
                     S("from PEDIDO_ITEM I\r"
                       "inner join PEDIDO Ped on Ped.ID = I.FK_PEDIDO\r"
                       "inner join TIPO_PEDIDO TpPed on TpPed.ID = Ped.FK_TIPO_PEDIDO\r");
    if (!pSintetico)
        lItens += S("left join PRODUTO_CODIGO_BARRA PrCb on PrCb.ID = I.FK_CODIGO_BARRA and PrCb.COD_BAR_CAIXA = 'N'\r");
    lItens += S("Where ") + f + S("\rgroup by 1");
    const QString lCusto = S("sum(coalesce(Pr.CUSTO, 0) * A.Q)");
    QString lMargem, s = Inicio();
    if (pSintetico) {
        // A whole percentage.
        lMargem = S("floor(%1)").arg(MargemDasSomas(S("sum(A.V)"), lCusto));
        // A product without a subgroup has no group either, since the group is reached through it;
        // it lands under code 0 with SEM GRUPO and SEM SUBGRUPO.
        s += S("coalesce(PrGrp.ID, 0) GRUPO_ID, coalesce(PrGrp.DESCRICAO, 'SEM GRUPO') GRUPO, coalesce(PrSub.ID, 0) "
               "SUBGRUPO_ID, coalesce(PrSub.DESCRICAO, 'SEM SUBGRUPO') SUBGRUPO,\r%1 VALOR_CUSTO, sum(A.Q) QUANTIDADE, "
               "sum(A.V) VALOR_TOTAL, %2 LUCRO\r")
                 .arg(lCusto, lMargem);
    } else {
        // The average over the items: an item of quantity 0 counts 0, the others their margin.
        lMargem = S("(case when coalesce(Pr.CUSTO, 0) = 0 then 100e0 * sum(A.NNZ) else 100e0 * sum(A.SN) / Pr.CUSTO - "
                    "100e0 * sum(A.NNZ) end) / sum(A.NTOT)");
        // For LUCRO, at cost 10 with one line at net 15 and one of quantity 0: NNZ is 1, SN 15 and
        // NTOT 2, so (100 × 15 / 10 - 100) / 2 = 25.
        s += S("Pr.ID, Pr.DESCRICAO, Pr.CUSTO, Pr.REFERENCIA, coalesce(PrGrp.DESCRICAO, 'SEM GRUPO') GRUPO,\r"
               "coalesce(PrSub.DESCRICAO, 'SEM SUBGRUPO') SUBGRUPO, max(A.CODIGO_BARRA) CODIGO_BARRA,\r"
               "sum(A.V) / nullif(sum(A.QD), 0) VALOR_UNITARIO, %2 LUCRO, sum(A.V) VALOR_TOTAL, sum(A.Q) QUANTIDADE, %1 "
               "VALOR_CUSTO\r")
                 .arg(lCusto, lMargem);
    }
    s += S("from (") + lItens + S(") A\r"
                                  "inner join PRODUTO Pr on Pr.ID = A.FK_PRODUTO\r"
                                  "left join PRODUTO_SUBGRUPO PrSub on PrSub.ID = Pr.FK_PRODUTO_SUBGRUPO\r"
                                  "left join PRODUTO_GRUPO PrGrp on PrGrp.ID = PrSub.FK_PRODUTO_GRUPO\r"
                                  "Where ") +
         lProdutos + QLatin1Char('\r') + (pSintetico ? S("group by 1, 2, 3, 4\r") : S("group by 1, 2, 3, 4, 5, 6\r"));
    const QString lHaving = Having(lMargem);
    if (!lHaving.isEmpty())
        s += S("Having ") + lHaving + QLatin1Char('\r');
    // Ordem 2 and 3 are empty, so they leave the rows unordered and the label without a sentence.
    // Ordem 4 sorts the detail by reference and the summary by group and then cost.
    s += pSintetico ? Ordenar({S("order by 2, 1, 6 desc, 7 desc"), S("order by 2, 1, 7 desc, 6 desc"), QString(),
                               QString(), S("order by 2 Asc, 1 Asc, 5 Asc")},
                              kSentencasGrupos)
                    : Ordenar({S("order by 5, 6, 11 desc"), S("order by 10 desc, 11 desc"), QString(), QString(),
                               S("order by 4")},
                              kSentencasPorGrupo);
    Preparar(s, r);
    return s;
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosGrupoSubGrupo()
{
    return MontaSQLPorGrupo(false);
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosGrupoSubGrupoSintetico()
{
    return MontaSQLPorGrupo(true);
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosGrupoSubGrupo()
{
    MontaSQLMaisVendidosGrupoSubGrupo();
    Visualizar(Layout(QLatin1String(kPorGrupo.Nome)), S("Produtos Vendidos por Grupo/Subgrupo"));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosGrupoSubGrupo(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidosGrupoSubGrupo();
    return Arquivo(Layout(QLatin1String(kPorGrupo.Nome)), S(kCaptionArquivo), pPasta, pFormato);
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosGrupoSubGrupoSintetico()
{
    MontaSQLMaisVendidosGrupoSubGrupoSintetico();
    Visualizar(Layout(QLatin1String(kGrupos.Nome)), S("Vendas por Grupo/SubGrupo de Produtos"));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosGrupoSubGrupoSintetico(const QString &pPasta,
                                                                                  TExportarRel pFormato)
{
    MontaSQLMaisVendidosGrupoSubGrupoSintetico();
    return Arquivo(Layout(QLatin1String(kGrupos.Nome)), S("Vendas por Grupo/SubGrupo de Produtos"), pPasta, pFormato);
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidos()
{
    // The invoice version fills the same cached layout and the same query, so a second report
    // built on one module replaces the labels and text of the first.
    MontaSQLMaisVendidos();
    Visualizar(Layout(QLatin1String(kMaisVendido.Nome)), S(kCaptionTela));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidos(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidos();
    return Arquivo(Layout(QLatin1String(kMaisVendido.Nome)), S(kCaptionArquivo), pPasta, pFormato);
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosNota()
{
    MontaSQLMaisVendidosNota();
    Visualizar(Layout(QLatin1String(kMaisVendido.Nome)), S(kCaptionTela));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosNota(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidosNota();
    return Arquivo(Layout(QLatin1String(kMaisVendido.Nome)), S(kCaptionArquivo), pPasta, pFormato);
}
