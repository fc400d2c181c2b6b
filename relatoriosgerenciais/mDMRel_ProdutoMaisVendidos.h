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
    explicit TDMRel_ProdutoMaisVendidos(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    // The margin over cost of a sale value over its cost: v × 100 / c − 100, and
    // 100 when nothing cost anything.
    static double Margem(double pVenda, double pCusto);

    qint32 EmpresaID = 0;
    qint32 ClienteID = 0;
    qint32 FornecedorID = 0;
    qint32 VendedorID = 0;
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

    // The builders: the statement left in the query (parameters bound) and the labels set.
    QString MontaSQLMaisVendidos();
    QString MontaSQLMaisVendidosNota();

    // The filter memo's lines (brand, colour, size) after a builder ran.
    QStringList Filtros() const { return FFiltros; }
    // The period label after a builder ran: the ordering sentence and the period line.
    QString Periodo() const { return FPeriodo; }

private:
    QString Custo(const QString &pUltimaCompra) const;
    bool TemPeriodo() const;
    void MontaFiltros();
    void FiltraTipoProduto(QString &pFiltro) const;
    // The product's classification conditions, outside the items' sums.
    void FiltrosClassificacao(QString &pFiltro) const;
    // The statement over the items summed per product and company (alias A).
    QString Juntar(const QString &pItens, const QString &pEmpresa, const QString &pFiltroItens,
                   const QString &pFiltroProdutos, const QString &pHaving, const QString &pColunas) const;
    QString Having(const QString &pMargem) const;
    // The select head with the row limit.
    QString Inicio() const;
    // The ordering by Ordem over the columns of quantity, value, code, description,
    // reference, margin and barcode; the sentence goes before the period line.
    QString Ordenar(const int (&pColunas)[7]);
    void Rotulos();
    void Preparar(const QString &pSQL);

    QStringList FFiltros;
    QString FPeriodo;
    bool FZebrado = false;
};
