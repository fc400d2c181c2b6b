/*
 * Prepares the database and the process-wide state that tests of the order screens run on. SetUp
 * first writes the rows, then starts the settings over a temporary folder, and last sets the
 * company, the user type and the invoicing callback. It shares the SQL of kDadosPedido with
 * BasePedido but derives from BaseTela and creates no order entity. What it changes outside the
 * database outlives a single test, so TearDown has to undo it.
 */
#pragma once
#include <QTemporaryDir>

#include "BasePedido.h"
#include "TDadosGerais.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "login/bPZ_ControleUsuario.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "pedido/TOtr_PedidoFaturamento.h"
#include "testkit/tela/BaseTela.h"
#include "enums/TUsuarioTipo.h"

// The order screens over the order fixture: products 101 (barcode 789101) and
// 102 (789102) priced on table 1 (101 at 80.00 on table 2 as well), the operator types quantities and prices, an
// administrator is logged, company E1 prints NF-e of series 1. Order 1 (number
// 1) is open with one item of 101, order 2 (number 2) settled with two of it.
class BaseTelaPedido : public BaseTela {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base leaves only the base's own SetUp, so the failure has to be
        // checked here before the database is used.
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        CarregarFixtureImpostos(FBase.get());
        // These come first: the rows below build on price table 1 and on the order type changes
        // they make.
        for (const char *c : kDadosPedido)
            Executar(QString::fromUtf8(c));
        // The order of the statements matters: price table 2 precedes the price that uses it, and
        // the orders precede their items. Totals are written by hand and must agree with the
        // items, as in order 2, where 2 x 100 = 200. The sequence restarts at 10 so that new
        // orders do not collide with IDs 1 and 2.
        for (const char *c : {
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 102, 1, 50)",
                 "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 101, 2, 80)",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 101, '789101')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (2, 102, '789102')",
                 "update PARAMETROS set PDV_DIGITA_QUANTIDADE = 'S', PDV_DIGITA_VALOR = 'S', "
                 "DOC_FISCAL_NFE_MODELO55 = 'S'",
                 "update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1",
                 "update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE, NFCE_SERIE) "
                 "values (21, '1', '2') matching (FK_EMPRESA)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, "
                 "FK_TABELA_PRECO, FRETE_POR_CONTA, FINALIDADE_NFE) values (1, '1', 21, 1, 31, 1, '2026-01-01', 1, 1, 0)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, "
                 "FK_TABELA_PRECO, FRETE_POR_CONTA, FINALIDADE_NFE) values (2, '2', 21, 1, 31, 2, '2026-01-02', 1, 1, 0)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                 "VALOR_TOTAL, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) "
                 "values (1001, 1, 101, 1, 1, 100, 100, 0, 0, 0, 0)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                 "VALOR_TOTAL, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) "
                 "values (2001, 2, 101, 1, 2, 100, 200, 0, 0, 0, 0)",
                 "update PEDIDO set TOTAL_PRODUTO = 100, TOTAL_PEDIDO = 100 where ID = 1",
                 "update PEDIDO set TOTAL_PRODUTO = 200, TOTAL_PEDIDO = 200 where ID = 2",
                 "alter sequence GEN_PEDIDO_ID restart with 10",
             })
            Executar(QString::fromUtf8(c));
        // The old value is kept for TearDown, and the variable is changed before INICIALIZAR so
        // the settings start with it pointing at the temporary folder.
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        // The settings are marked as loaded and filled by hand; price table 1 matches the one in
        // PARAMETROS.
        GSysCfg()->Carregado = true;
        GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
        FEmpresaAnterior = DadosGerais->EmpresaID();
        DadosGerais->SetEmpresaID(21);
        TSysCfgUsuarios *u = GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID);
        u->Loaded = true;
        u->UsuarioTipo = UsTp_Administrador;
        // The callback is static and captures nothing, so it can outlive this fixture object. It
        // builds the converter anew for each call and returns the result of Execute.
        TOtr_PedidoFaturamento::SetFaturar([](TBase *pDono, qint32 pPedido, bool pServico) {
            TOtr_PedidoToNotaFiscal c(pDono);
            c.SetPedidoID(pPedido);
            c.UtilizaFretePorContaPedido = true;
            c.IncluiServico = pServico;
            return c.Execute();
        });
    }
    // Clears the callback and the numbering instance so neither reaches the next test. The company
    // is restored while the settings still exist, and the base is torn down last.
    void TearDown() override
    {
        TOtr_PedidoFaturamento::SetFaturar({});
        TOtr_NotaFiscalNumero::LiberarInstancia();
        DadosGerais->SetEmpresaID(FEmpresaAnterior);
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        BaseTela::TearDown();
    }
    // Deletes its folder when the fixture object is destroyed, which is after TearDown has
    // finished with the settings.
    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
    qint32 FEmpresaAnterior = 0;
};
