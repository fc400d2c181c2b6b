#pragma once
#include "DateUtils.h"
#include "TBaseSelecao.h"

// A party's orders (at most 500) with company, payment term, order type and the
// cash-register payments of each ("/Dinheiro/Cartão"), to be ticked. The whole
// filter is forgotten after each Abrir.
class TSel_CompraPedidoCliente : public TBaseSelecao {
public:
    using TBaseSelecao::TBaseSelecao;

    int TipoPedidoTipo = 255;
    qint32 EmpresaId = 0;
    qint32 CadastroId = 0;
    QString Num_pedido;
    TDateTime DataIni = 0, DataFim = 0;
    QString Order;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void Abrir() override;

private:
    void CarregaPagamento();
};

// Order lines (at most 500) with product, whole quantity and unit price, by party,
// product, group, status and period. Company, party, number and product stay
// after Abrir; the rest is forgotten.
class TSel_ItemCompraPedido : public TBaseSelecao {
public:
    using TBaseSelecao::TBaseSelecao;

    int TipoPedidoTipo = 255;
    int Status = 255;
    qint32 EmpresaId = 0;
    qint32 ProdutoGrupo = 0;
    qint32 ProdutoSubGrupo = 0;
    qint32 CadastroId = 0;
    QString Num_pedido;
    qint32 ProdutoID = 0;
    TDateTime DataIni = 0, DataFim = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void Abrir() override;
};
