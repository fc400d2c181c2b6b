#pragma once
#include <QString>
#include <QStringList>

#include "DateUtils.h"
#include "relatoriosgerenciais/mDMRel_Padrao.h"
#include "relatoriosgerenciais/mDMRel_Vendas.h"

// Which unit cost a product sales report prices its items at.
enum TCustoTipo { TCtTp_UltimaCompra, TCtTp_CustoMedo, TCtTp_UltimaCompraRetroativa };

// The product sales reports: which products sold how much, at what average net
// price, cost and margin over cost, from sales orders or from issued invoices. A
// caller makes one module per run, sets the filters (each neutral at 0, empty or
// false) and calls one operation; the viewer opens the query and frees the module.
// Items are signed: a sale counts positive, a sale return negative.
class TDMRel_ProdutoMaisVendidos : public TDMRel_Padrao {
public:
    // A report's own label names, and a table of ordering sentences (the module's own).
    struct TLayout;
    struct TSentenca;

    explicit TDMRel_ProdutoMaisVendidos(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    // The margin over cost of a sale value over its cost: v × 100 / c − 100, and
    // 100 when nothing cost anything.
    static double Margem(double pVenda, double pCusto);

    qint32 EmpresaID = 0;
    qint32 ClienteID = 0;
    qint32 FornecedorID = 0;
    qint32 ProdutoID = 0;
    qint32 GradeID = 0;
    qint32 VendedorID = 0;
    // Which seller VendedorID is, where a report takes it: 0 the order's, 1 the external one.
    qint32 TipoVendedor = 0;
    qint32 DepartamentoID = 0;
    qint32 GrupoID = 0;
    qint32 SubGrupoID = 0;
    qint32 MarcaID = 0;
    qint32 CorID = 0;
    qint32 TamanhoID = 0;
    qint32 Especificacao = 0;
    qint32 TabelaID = 0;
    // 0 the issue date, 1 the dispatch date.
    qint32 FiltraDtPor = 0;
    TDateTime DataIni = 0;
    TDateTime DataFim = 0;
    // At most this many rows; 0 all.
    qint32 RetornoNro = 0;
    // Only orders that have an invoice (of model 0 or 24).
    bool ProdutoComNota = false;
    // 0 keeps the products above the margin Lucro, 1 those below.
    qint32 TipoLucro = 0;
    // A percentage as typed ("12,5"); empty: no margin condition.
    QString Lucro;
    TCustoTipo TipoCusto = TCtTp_UltimaCompra;
    // The orders' status where a report takes it: 1 settled or invoiced, 2 settled, 3 invoiced, else any.
    qint32 Status = 0;
    // 255 any origin; every other value that origin alone (0 orders keyed here).
    qint32 PedidoOrigem = 0;
    QString HoraIni;
    QString HoraFim;
    // "F" or "J" customers only; anything else all.
    QString FisicaJuridica;
    // The ordering; its meaning per report.
    qint32 Ordem = 0;
    // The row of the screen's product type list: 0 resale products only, 1 to 4 no condition.
    qint32 Tipo = 0;
    // TTrTp_Nenhuma sales only, TTrTp_PedidoDevVenda sales minus their returns.
    qint32 IncluirDevolucao = TTrTp_Nenhuma;

    // "Produtos Vendidos" from sales orders.
    void GerarMaisVendidos();
    QString GerarArquivoMaisVendidos(const QString &pPasta, TExportarRel pFormato);
    // The same report from printed outgoing invoices.
    void GerarMaisVendidosNota();
    QString GerarArquivoMaisVendidosNota(const QString &pPasta, TExportarRel pFormato);

    // Sales only at the registered cost, the period on the exit date: products under their
    // supplier with its subtotals, and one row per supplier.
    void GerarMaisVendidosFornecedor();
    QString GerarArquivoMaisVendidosFornecedor(const QString &pPasta, TExportarRel pFormato);
    void GerarMaisVendidosFornecedorSintetico();
    QString GerarArquivoMaisVendidosFornecedorSintetico(const QString &pPasta, TExportarRel pFormato);

    // Sales only at the registered cost: products under their subgroup and group with
    // subtotals ("SEM GRUPO" / "SEM SUBGRUPO" without), and one row per subgroup.
    void GerarMaisVendidosGrupoSubGrupo();
    QString GerarArquivoMaisVendidosGrupoSubGrupo(const QString &pPasta, TExportarRel pFormato);
    void GerarMaisVendidosGrupoSubGrupoSintetico();
    QString GerarArquivoMaisVendidosGrupoSubGrupoSintetico(const QString &pPasta, TExportarRel pFormato);

    // "Produtos Vendidos" per product grade.
    void GerarMaisVendidosGrade();
    QString GerarArquivoMaisVendidosGrade(const QString &pPasta, TExportarRel pFormato);

    // Quantity and gross value sold per product with its barcode and group, by quantity; the
    // orders' status by Status. No ordering, limit, margin or memo.
    void GerarMaisVendidosTributacao();
    QString GerarArquivoMaisVendidosTributacao(const QString &pPasta, TExportarRel pFormato);

    // Sales only at the registered cost: the products under each seller ("SEM VENDEDOR" for
    // none), with the seller's subtotals; a whole-number margin.
    void GerarMaisVendidosVendedor();
    QString GerarArquivoMaisVendidosVendedor(const QString &pPasta, TExportarRel pFormato);

    // Model 2: the items sold one a line, with the order's seller, date, number and customer.
    void GerarVendidoPorVendedor();
    QString GerarArquivoVendidoPorVendedor(const QString &pPasta, TExportarRel pFormato);

    // The builders: the statement left in the query (parameters bound) and the labels set.
    QString MontaSQLMaisVendidos();
    QString MontaSQLMaisVendidosNota();
    QString MontaSQLMaisVendidosFornecedor();
    QString MontaSQLMaisVendidosFornecedorSintetico();
    QString MontaSQLMaisVendidosGrade();
    QString MontaSQLMaisVendidosTributacao();
    QString MontaSQLMaisVendidosVendedor();
    QString MontaSQLVendidoPorVendedor();
    // The join of the seller register pVendedor on pOrigem's seller (the external one with
    // TipoVendedor other than 0), sellers only.
    QString MontaJoinVendedor(const QString &pVendedor, const QString &pOrigem, const QString &pJuncao) const;
    // The sales take the seller per item.
    static bool VendedorPorItem();
    QString MontaSQLMaisVendidosGrupoSubGrupo();
    QString MontaSQLMaisVendidosGrupoSubGrupoSintetico();

    // The filter memo's lines (brand, colour, size) after a builder ran.
    QStringList Filtros() const { return FFiltros; }
    // The period label after a builder ran: the ordering sentence and the period line.
    QString Periodo() const { return FPeriodo; }

private:
    QString Custo(const QString &pUltimaCompra) const;
    bool TemPeriodo() const;
    // The report's transaction, filter memo, company label and period line.
    void Iniciar(const TLayout &pLayout);
    void MontaFiltros(const QString &pLayout, const QString &pMemo);
    void FiltraHorario(QString &pFiltro) const;
    void FiltraTipoProduto(QString &pFiltro) const;
    // The product's classification conditions, outside the items' sums.
    void FiltrosClassificacao(QString &pFiltro) const;
    // The statement over the items summed per product and company (alias A).
    QString Juntar(const QString &pItens, const QString &pEmpresa, const QString &pFiltroItens,
                   const QString &pFiltroProdutos, const QString &pHaving, const QString &pColunas) const;
    QString Having(const QString &pMargem) const;
    // The select head with the row limit.
    QString Inicio() const;
    // The ORDER BY of Ordem among pOrdens; its sentence (of a table of them) goes before the period line.
    QString Ordenar(const QStringList &pOrdens, const TSentenca *pSentencas);
    // The products' ordering over the columns of quantity, value, code, description,
    // reference, margin and barcode.
    QString OrdenarProdutos(const int (&pColunas)[7]);
    QString MontaSQLPorFornecedor(bool pSintetico);
    QString MontaSQLPorGrupo(bool pSintetico);
    // The statement into the query with its parameters, and the layout's labels.
    void Preparar(const QString &pSQL, const TLayout &pLayout);

    QStringList FFiltros;
    QString FPeriodo;
    bool FZebrado = false;
};
