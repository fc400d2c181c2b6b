/*
 * Extends the tax fixture for recalculation tests: it starts the configuration tree after the
 * database and ends it before the database goes. GravarPedido and GravarNota write a header and
 * its items straight into the tables from the same TItemGravado list. RespostaDoItem sends one of
 * those items to a tax procedure, so a test can compare what a recalculation stored with what the
 * procedure answers.
 */
#pragma once
#include <QString>
#include <vector>

#include "BaseImpostos.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"

// An item as the tests write it into PEDIDO_ITEM or NOTA_FISCAL_ITEM.
struct TItemGravado {
    int Produto = 101;
    double Quantidade = 1;
    double Unitario = 1000;
    double Desconto = 0;
    double Acrescimo = 0;
    double Frete = 0;
    double Seguro = 0;
};

// The tax fixture with the configuration tree (empty, set by each test) and
// helpers that write orders and invoices over the tables.
class BaseRecalculo : public BaseImpostos {
protected:
    void SetUp() override
    {
        BaseImpostos::SetUp();
        if (HasFatalFailure())
            return;
        TSysCfgGlobals::INICIALIZAR();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the configuration ends while the database is still connected.
        TSysCfgGlobals::FINALIZAR();
        BaseImpostos::TearDown();
    }

    void GravarPedido(int pId, int pEmpresa, int pCliente, int pTipoPedido, const std::vector<TItemGravado> &pItens,
                      int pStatus = 0)
    {
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, FINALIDADE_NFE) "
                                "values (%1, %2, %3, %4, %5, 0)")
                     .arg(pId).arg(pEmpresa).arg(pCliente).arg(pTipoPedido).arg(pStatus));
        int s = 0;
        for (const TItemGravado &i : pItens) {
            // Sequences start at 1 and also form the item key: order 7 gets items 701, 702 and so
            // on. With more than 100 items, order 7 would reach 801, the first item key of order
            // 8.
            ++s;
            Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                    "VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) "
                                    "values (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
                         .arg(pId * 100 + s).arg(pId).arg(s).arg(i.Produto).arg(i.Quantidade).arg(i.Unitario)
                         .arg(i.Desconto).arg(i.Acrescimo).arg(i.Frete).arg(i.Seguro));
        }
    }

    void GravarNota(int pId, int pEmpresa, int pCliente, int pTipoPedido, const std::vector<TItemGravado> &pItens,
                    int pCalculoTipo = 0)
    {
        // STATUS is fixed at 0 and the competence date is the day of the run; the fifth value is
        // pCalculoTipo, not a status as in GravarPedido.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                "CALCULO_TIPO, EMISSAO_TIPO, OPERACAO_FINALIDADE, DATA_COMPETENCIA) "
                                "values (%1, %2, %3, %4, 0, %5, 0, 0, current_date)")
                     .arg(pId).arg(pEmpresa).arg(pCliente).arg(pTipoPedido).arg(pCalculoTipo));
        int s = 0;
        for (const TItemGravado &i : pItens) {
            ++s;
            // The invoice table names its amounts the other way round, DESCONTO_VALOR where the
            // order item has VALOR_DESCONTO, so the two insert texts are not interchangeable.
            Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, TIPO, FK_PRODUTO, "
                                    "QUANTIDADE, VALOR_UNITARIO, DESCONTO_VALOR, ACRESCIMO_VALOR, FRETE_VALOR, "
                                    "SEGURO_VALOR) values (%1, %2, %3, 0, %4, %5, %6, %7, %8, %9, %10)")
                         .arg(pId * 100 + s).arg(pId).arg(s).arg(i.Produto).arg(i.Quantidade).arg(i.Unitario)
                         .arg(i.Desconto).arg(i.Acrescimo).arg(i.Frete).arg(i.Seguro));
        }
    }

    double Numero(const QString &pSQL) { return Valor(pSQL).AsDouble(); }

    // The item's answer of a tax procedure, with the item as the tests wrote it.
    TRespostaImposto RespostaDoItem(const QString &pProcedimento, int pEmpresa, int pCliente, int pTipoPedido,
                                    const TItemGravado &pItem, double pIpiPercentual = 0)
    {
        // Finalidade and IpiValor keep their default of 0, and 0 is also the purpose that both
        // header inserts write.
        TItemImposto i;
        i.Empresa = pEmpresa;
        i.Cliente = pCliente;
        i.TipoPedido = pTipoPedido;
        i.Produto = pItem.Produto;
        i.Unitario = pItem.Unitario;
        i.Quantidade = pItem.Quantidade;
        i.Desconto = pItem.Desconto;
        i.Acrescimo = pItem.Acrescimo;
        i.Frete = pItem.Frete;
        i.Seguro = pItem.Seguro;
        // Comes as its own argument because TItemGravado carries no IPI.
        i.IpiPercentual = pIpiPercentual;
        return Responder(pProcedimento, i);
    }
};
