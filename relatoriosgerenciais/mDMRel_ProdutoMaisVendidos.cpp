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

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

const char *const kLayout = "ppRep_ProdutoMaisVendido";
const char *const kCaptionTela = "Produtos Vendidos";
const char *const kCaptionArquivo = "Produtos Mais Vendidos";

// The ordering sentences by Ordem: after "Os " + N, and without a limit.
struct TSentenca {
    const char *ComLimite;
    const char *SemLimite;
};
constexpr TSentenca kSentencas[] = {
    {" produtos mais vendidos, ordenados por Quantidade   ", "Todos os produtos ordenados por quantidade  "},
    {" produtos mais vendidos, ordenados por Valor Total   ", "Todos os produtos ordenados por Valor Total  "},
    {" produtos mais vendidos, ordenados por Codigo   ", "Todos os produtos ordenados por Codigo  "},
    {" produtos mais vendidos, ordenados por Descricao   ", "Todos os produtos ordenados por Descricao  "},
    {" produtos mais vendidos, ordenados por Referencia   ", "Todos os produtos ordenados por Referencia  "},
    {" produtos mais vendidos, ordenados por MarkUp % Médio   ", "Todos os produtos ordenados por MarkUp % Médio  "},
    {" produtos mais vendidos, ordenados por Codigo de barras   ", "Todos os produtos ordenados por Codigo de Barras  "},
};

// A line's net unit value: its price with its surcharge and discount spread over its
// quantity (lines of quantity 0 are never selected).
QString Liquido(const char *a, const char *pAcrescimo, const char *pDesconto)
{
    return S("(%1.VALOR_UNITARIO + coalesce(%1.%2, 0) / %1.QUANTIDADE - coalesce(%1.%3, 0) / %1.QUANTIDADE)")
        .arg(QLatin1String(a), QLatin1String(pAcrescimo), QLatin1String(pDesconto));
}

// The items are summed per product and company first (Firebird then evaluates the sums
// once an item instead of once per joined row), and the report's columns come from those
// sums: the average margin over the items is, for a constant cost C, the sale items'
// (100 × ΣN / C − 100 × n) less the other items' same, each 100 × n without a cost.
QString Somas(const QString &pVenda, const QString &pN, const QString &pQ)
{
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
    const auto Parte = [](const QString &c, const char *n, const char *sn) {
        return S("(case when coalesce(%1, 0) = 0 then 100e0 * sum(A.%2) else 100e0 * sum(A.%3) / %1 - 100e0 * "
                 "sum(A.%2) end)")
            .arg(c, QLatin1String(n), QLatin1String(sn));
    };
    return Parte(pCustoVenda, "NVEN", "SNV") + S(" - ") + Parte(pCustoOutro, "NOUT", "SNO");
}

QString MargemMedia(const QString &pCustoVenda, const QString &pCustoOutro)
{
    return S("(%1) / sum(A.NVEN + A.NOUT)").arg(SomaMargens(pCustoVenda, pCustoOutro));
}

QString DataSQL(TDateTime d)
{
    return QLatin1Char('\'') + FormatDateTime(S("mm/dd/yyyy"), d) + QLatin1Char('\'');
}

}  // namespace

TDMRel_ProdutoMaisVendidos::TDMRel_ProdutoMaisVendidos(TComponent *AOwner, TAbsDataBase *pBase)
    : TDMRel_Padrao(AOwner, S("Pipe"), pBase)
{
}

double TDMRel_ProdutoMaisVendidos::Margem(double pVenda, double pCusto)
{
    return pCusto > 0 ? pVenda * 100 / pCusto - 100 : 100;
}

bool TDMRel_ProdutoMaisVendidos::TemPeriodo() const
{
    return DataIni != 0 && DataFim != 0 && DataIni <= DataFim;
}

QString TDMRel_ProdutoMaisVendidos::Custo(const QString &pUltimaCompra) const
{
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

void TDMRel_ProdutoMaisVendidos::MontaFiltros()
{
    FFiltros.clear();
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
    SetRotulo(QLatin1String(kLayout), S("Mm_Filtros"), FFiltros.join(QLatin1Char('\n')));
}

void TDMRel_ProdutoMaisVendidos::FiltraTipoProduto(QString &pFiltro) const
{
    // Resale, resale-meal and resale-grade products.
    if (Tipo == 0)
        TPZ_DataBase::Filtro(pFiltro, S("PR.TIPO in (0, 13, 14)"));
}

QString TDMRel_ProdutoMaisVendidos::Having(const QString &pMargem) const
{
    if (Lucro.trimmed().isEmpty() || (TipoLucro != 0 && TipoLucro != 1))
        return QString();
    double v = 0;
    if (!TryStrToFloat(Lucro.trimmed(), v))
        throw TExceptionValidacao(S("Margem de Lucro inválida: informe um número, como 12,5."));
    return pMargem + (TipoLucro == 0 ? S(" > ") : S(" < ")) + QString::number(v, 'g', 15);
}

QString TDMRel_ProdutoMaisVendidos::Inicio() const
{
    return RetornoNro != 0 ? S("select first ") + QString::number(RetornoNro) + QLatin1Char('\r') : S("select \r");
}

QString TDMRel_ProdutoMaisVendidos::Ordenar(const int (&pColunas)[7])
{
    // By Ordem: quantity then value, value then quantity, code, description, reference,
    // margin then value, barcode.
    const int q = pColunas[0], v = pColunas[1];
    const QString kOrdens[] = {
        S("order by %1 Desc, %2 Desc").arg(q).arg(v), S("order by %1  Desc, %2 Desc").arg(v).arg(q),
        S("order by %1").arg(pColunas[2]),            S("order by %1").arg(pColunas[3]),
        S("order by %1 Asc").arg(pColunas[4]),        S("order by %1 Desc, %2 Desc").arg(pColunas[5]).arg(v),
        S("order by %1").arg(pColunas[6])};
    if (Ordem < 0 || Ordem > 6)
        return QString();
    const TSentenca &s = kSentencas[Ordem];
    FPeriodo = (RetornoNro != 0 ? S("Os ") + QString::number(RetornoNro) + S(s.ComLimite) : S(s.SemLimite)) + FPeriodo;
    return kOrdens[Ordem];
}

void TDMRel_ProdutoMaisVendidos::Rotulos()
{
    const QString l = QLatin1String(kLayout);
    if (EmpresaID != 0)
        SetRotulo(l, S("ppLbl_LkpEmpresa"), Procurar(EmpresaID, S("CADASTRO"), S("FANTASIA")));
    FPeriodo = TemPeriodo() ? S("De  ") + FormatDateTime(S("dd/mm/yyyy"), DataIni) + S(" à ") +
                                  FormatDateTime(S("dd/mm/yyyy"), DataFim)
                            : S(" ");
}

void TDMRel_ProdutoMaisVendidos::Preparar(const QString &pSQL)
{
    PrepararSQL(pSQL);
    TAbsQuery *q = Query();
    // Sales orders: a sale is an item of order kind TIPO_VEND, always 0.
    if (pSQL.contains(QLatin1String(":TIPO_VEND")))
        q->ParamByName(S("TIPO_VEND")).SetAsInteger(0);
    if (TipoCusto == TCtTp_UltimaCompraRetroativa)
        q->ParamByName(S("DATA_FIM")).SetAsString(FormatDateTime(S("dd/mm/yyyy"), DataFim));
    const QString l = QLatin1String(kLayout);
    SetRotulo(l, S("ppLbl_Perido"), FPeriodo);
    // Products known by their reference show it in the code column.
    const bool lReferencia = TSysCfgGlobals::ArvorePrincipal() && GSysCfg()->Geral()->ProdutoReferenciaUtiliza;
    SetRotulo(l, S("ppLabel1"), lReferencia ? S("Ref.") : S("Codigo"));
    if (auto *c = dynamic_cast<TRelItemDados *>(Layout(l).ItemPorNome(S("ppDBText1"))))
        c->SetCampo(lReferencia ? S("REFERENCIA") : S("ID"));
    // Rows striped white and light grey, the first white.
    FZebrado = false;
    if (TRelItem *z = Layout(l).ItemPorNome(S("ppShp_Zebra")))
        z->BeforePrint = [this](TRelItem *s) {
            if (auto *f = dynamic_cast<TRelForma *>(s))
                f->SetPreenchimento(FZebrado ? QColor(0xE4, 0xE4, 0xE4) : QColor(Qt::white));
            FZebrado = !FZebrado;
        };
}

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
    QString s = Inicio() + pColunas +
                S("from (select I.FK_PRODUTO, %1 FK_EMPRESA,\r").arg(pEmpresa) + pItens;
    if (!pFiltroItens.isEmpty())
        s += S("Where ") + pFiltroItens + QLatin1Char('\r');
    s += S("group by 1, 2) A\r"
           "inner join PRODUTO Pr on Pr.ID = A.FK_PRODUTO\r"
           "left join PRODUTO_SUBGRUPO PrSub on PrSub.ID = Pr.FK_PRODUTO_SUBGRUPO\r"
           "left join PRODUTO_GRUPO PrGrp on PrGrp.ID = PrSub.FK_PRODUTO_GRUPO\r"
           "left join CUSTO_MEDIO CM on CM.FK_PRODUTO = Pr.ID and CM.FK_EMPRESA = A.FK_EMPRESA and CM.DATA_FIN is null\r");
    if (!pFiltroProdutos.isEmpty())
        s += S("Where ") + pFiltroProdutos + QLatin1Char('\r');
    s += S("group by 1, 2, 3, 4\r");
    if (!pHaving.isEmpty())
        s += S("Having ") + pHaving + QLatin1Char('\r');
    return s;
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidos()
{
    const QString C = Custo(S("Pr.CUSTO"));
    const QString N = Liquido("I", "VALOR_ACRESCIMO", "VALOR_DESCONTO");
    const QString lVenda = S("TpPed.TIPO = :TIPO_VEND");
    Transaction()->StartTransaction();
    MontaFiltros();
    Rotulos();

    // What the items and their orders take (inside the sums), then the products' own.
    QString f;
    const QString lPessoa = FisicaJuridica.trimmed();
    if (lPessoa == QLatin1String("F") || lPessoa == QLatin1String("J"))
        TPZ_DataBase::FiltraStr(f, S("CA.FISICA_JURIDICA"), lPessoa);
    if (PedidoOrigem != 255)
        TPZ_DataBase::FiltraNro(f, S("Ped.ORIGEM"), double(PedidoOrigem), Igual);
    const auto Nro = [&f](const char *c, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(f, QLatin1String(c), double(v), Igual);
    };
    if (!HoraIni.isEmpty() && !HoraFim.isEmpty())
        TPZ_DataBase::Filtro(f, S("(CAST(EXTRACT(HOUR FROM PED.DATA_HORA_FECHAMENTO)||':'||EXTRACT(MINUTE FROM "
                                  "PED.DATA_HORA_FECHAMENTO) AS TIME) between ") +
                                    QuotedStr(HoraIni) + S(" And ") + QuotedStr(HoraFim) + S(" )"));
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
        lHaving = S("sum(A.Q) > 0");
    } else {
        TPZ_DataBase::Filtro(f, S("TpPed.Tipo = 0"));
    }
    TPZ_DataBase::Filtro(f, S("I.QUANTIDADE > 0"));
    Nro("Ped.FK_EMPRESA", EmpresaID);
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
    QString lProdutos;
    FiltrosClassificacao(lProdutos);

    // The margin threshold prices the other items at the last purchase, whatever the cost chosen.
    const QString lMargem = Having(MargemMedia(C, S("max(Pr.CUSTO)")));
    if (!lMargem.isEmpty())
        lHaving = lHaving.isEmpty() ? lMargem : S("(") + lHaving + S(") and (") + lMargem + S(")");

    const QString lColunas =
        S("Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, %1 CUSTO, max(A.CODIGO_BARRA) CODIGO_BARRA,\r").arg(C) +
        MargemMedia(C, C) +
        S(" LUCRO,\rsum(A.Q) QUANTIDADE, sum(A.V) VALOR_TOTAL, sum(coalesce(%1, 0) * A.Q) VALOR_CUSTO,\r"
          "case when sum(A.Q) = 0 then 0 else sum(A.V) / sum(A.Q) end VALOR_UNITARIO\r")
            .arg(C);
    const QString lItens = Somas(lVenda, N, S("I.QUANTIDADE")) +
                           S("from PEDIDO_ITEM I\r"
                             "inner join PEDIDO Ped on Ped.ID = I.FK_PEDIDO\r"
                             "inner join TIPO_PEDIDO TpPed on TpPed.ID = Ped.FK_TIPO_PEDIDO\r"
                             "left join CADASTRO CA on Ped.FK_CADASTRO = CA.ID\r"
                             "left join PRODUTO_CODIGO_BARRA PrCb on PrCb.ID = I.FK_CODIGO_BARRA and PrCb.COD_BAR_CAIXA = 'N'\r");
    QString s = Juntar(lItens, S("Ped.FK_EMPRESA"), f, lProdutos, lHaving, lColunas);
    s += Ordenar({7, 8, 1, 2, 3, 6, 5});
    Preparar(s);
    return s;
}

QString TDMRel_ProdutoMaisVendidos::MontaSQLMaisVendidosNota()
{
    const QString C = Custo(S("Pr.CUSTO"));
    const QString N = Liquido("I", "ACRESCIMO_VALOR", "DESCONTO_VALOR");
    const QString lVenda = S("TpNt.TIPO in (0,12)");
    Transaction()->StartTransaction();
    MontaFiltros();
    Rotulos();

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
    s += Ordenar({8, 9, 1, 2, 4, 7, 5});
    Preparar(s);
    return s;
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidos()
{
    MontaSQLMaisVendidos();
    Visualizar(Layout(QLatin1String(kLayout)), S(kCaptionTela));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidos(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidos();
    return Arquivo(Layout(QLatin1String(kLayout)), S(kCaptionArquivo), pPasta, pFormato);
}

void TDMRel_ProdutoMaisVendidos::GerarMaisVendidosNota()
{
    MontaSQLMaisVendidosNota();
    Visualizar(Layout(QLatin1String(kLayout)), S(kCaptionTela));
}

QString TDMRel_ProdutoMaisVendidos::GerarArquivoMaisVendidosNota(const QString &pPasta, TExportarRel pFormato)
{
    MontaSQLMaisVendidosNota();
    return Arquivo(Layout(QLatin1String(kLayout)), S(kCaptionArquivo), pPasta, pFormato);
}
