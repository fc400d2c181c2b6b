#pragma once
#include <QString>
#include <QtGlobal>

#include "TBasePesquisaPaginada.h"
#include "DateUtils.h"

// Which date the period filters.
enum TPedidoPeriodo : quint8 { PedPer_Emissao, PedPer_Previsao, PedPer_EntradaSaida };
// Sort orders of the sales-order list.
enum TFiltroPesq : quint8 {
    FiltroPesq_Emissao, FiltroPesq_Saida, FiltroPesq_ID, FiltroPesq_Pedido, FiltroPesq_Razao, FiltroPesq_Cliente,
    FiltroPesq_Situacao, FiltroPesq_Prioridade
};

// The sales-order list of the order screen: the orders of one order-type kind
// (sales by default) with their company, customer, type, situation and first
// valid invoice, page by page when a screen opens it. Everything the operator
// types reaches the database as a parameter; the filter fields are cleared after
// every opening, the sort and the status switch excepted.
class TCns_VendaPedido : public TBasePesquisaPaginada {
public:
    explicit TCns_VendaPedido(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    qint32 FId = 0;
    qint32 FEmpresaId = 0;
    qint32 FCadastroId = 0;
    QString FCadastroNome;
    QString FFiltroPadrao;  // the search line: the customer's name
    QString FNroPedido;
    QString FSeuNroPedido;
    qint32 FNroNota = 0;
    qint32 FSituPedido = 0;
    QString FTotalPedido;
    bool FStatusFiltrar = false;
    int FStatus = 0;
    TPedidoPeriodo FPeriodo = PedPer_Emissao;
    TDateTime FPeriodoInicial = 0;
    TDateTime FPeriodoFinal = 0;
    qint32 FTipoPedTipo = 0;
    TFiltroPesq FOrdem = FiltroPesq_Emissao;
    // The seller-visibility rule of the sales settings.
    bool FFiltraClienteVenda = false;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;
    void AfterOpenDtSet() override;

    // The sort clause of an order of the list.
    static QString Ordenacao(TFiltroPesq pOrdem);
    // A typed total as a number ("150,5" is 150.5); refuses text that is none.
    static double LerTotal(const QString &pTexto);

private:
    // What was typed, kept for the statement's parameters after the filter clears.
    struct TParametros {
        QString NroPedido, SeuNroPedido, CadastroNome;
        double Total = 0;
    } FParametros;
};
