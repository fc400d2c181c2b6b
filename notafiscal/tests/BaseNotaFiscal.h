/*
 * Prepares a temporary database and the global state that invoice tests need, and offers helpers
 * that write orders and read values back. SetUp fills the tables first, then connects the
 * application's shared database object, and only then starts the configuration and picks the
 * company. TearDown undoes this in roughly the reverse order. The database connection,
 * configuration, current company and environment variable are shared by the whole process, so what
 * is changed here has to be put back for the next test.
 */
#pragma once
#include <QTemporaryDir>
#include <memory>

#include "BaseTemporaria.h"
#include "FixtureImpostos.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"

// Invoices over the tax fixture: company E1 (21) with its print parameters
// (series "1"), customer C1 (31), product 101 and the sale type 1, which prints
// NF-e. Every product is sold by the unit "UN" (1) and priced 100 in table 1;
// the sale type's default tax situation is "000" (1), so billed items carry
// one. Orders are written straight into the tables by Pedido() and Item().
class BaseNotaFiscal : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be asked for here before the database is used.
        if (HasFatalFailure())
            return;
        CarregarFixtureImpostos(FBase.get());
        Executar(QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1"));
        Executar(QStringLiteral("update PARAMETROS set DOC_FISCAL_NFE_MODELO55 = 'S'"));
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"));
        Executar(QStringLiteral("update PRODUTO set FK_PRODUTO_UNIDADE = 1"));
        Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', 'TRIBUTADA')"));
        Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (2, '060', 'ST ANTERIOR')"));
        Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (3, '061', 'MONOFASICO')"));
        Executar(QStringLiteral("update TIPO_PEDIDO set FK_SITUACAO_TRIB_DEFAULT = 1 where ID = 1"));
        Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO')"));
        // Each price takes its product's ID as its own, which stays unique because there is one
        // price table. It runs after the fixture is loaded, so only products already present get a
        // price.
        Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) select ID, ID, 1, 100 "
                                "from PRODUTO"));
        // Matching on the company makes this work whether or not the fixture has already written a
        // row for it.
        Executar(QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE, NFCE_SERIE) "
                                "values (21, '1', '2') matching (FK_EMPRESA)"));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        // Set before INICIALIZAR and put back after FINALIZAR, so the configuration runs its whole
        // life with the temporary folder in place.
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        // Kept before the switch to company 21, so TearDown can restore it.
        FEmpresaAnterior = DadosGerais->EmpresaID();
        DadosGerais->SetEmpresaID(21);
    }
    void TearDown() override
    {
        // The numbering instance is released first, while the configuration and the connection
        // still exist.
        TOtr_NotaFiscalNumero::LiberarInstancia();
        DadosGerais->SetEmpresaID(FEmpresaAnterior);
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        // Comes last, once the shared object has let go of the temporary database.
        BaseTemporaria::TearDown();
    }
    // An order of customer C1, settled (status 2), with the totals given.
    void Pedido(int pId, double pTotal, double pDesconto = 0, double pFrete = 0, int pCliente = 31)
    {
        // The order total is worked out in the SQL: Pedido(1, 200, 10, 5) stores 200 for products
        // and 200 - 10 + 5 = 195 for the order. The number is the ID as text. Format 'f' writes a
        // decimal point whatever the locale, as SQL needs.
        Executar(QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, "
                                "DATA_EMISSAO, TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_FRETE, "
                                "TOTAL_SEGURO, FRETE_POR_CONTA, FINALIDADE_NFE) values (%1, '%1', 21, 1, %5, 2, "
                                "current_timestamp, %2, %2 - %3 + %4, %3, 0, %4, 0, 1, 0)")
                     .arg(pId)
                     .arg(pTotal, 0, 'f', 2)
                     .arg(pDesconto, 0, 'f', 2)
                     .arg(pFrete, 0, 'f', 2)
                     .arg(pCliente));
    }
    // Writes the item only; the order's totals stay as Pedido() stored them, so a test has to pass
    // figures that agree. Item(1, 1, 2, 100) fits an order with 200 in products.
    void Item(int pPedido, int pSequencia, double pQuantidade, double pUnitario, double pDesconto = 0,
              int pProduto = 101)
    {
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                "VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) values "
                                "(%1, %2, %3, %4, %5, %6, %7, 0, 0, 0)")
                     .arg(pPedido * 1000 + pSequencia)
                     .arg(pPedido)
                     .arg(pProduto)
                     .arg(pSequencia)
                     .arg(pQuantidade, 0, 'f', 4)
                     .arg(pUnitario, 0, 'f', 4)
                     .arg(pDesconto, 0, 'f', 2));
    }
    int Inteiro(const QString &pSQL) { return Valor(pSQL).AsInteger(); }
    double Real(const QString &pSQL) { return Valor(pSQL).AsDouble(); }

    // Removed with the fixture object, after TearDown; each test has its own object and so its own
    // folder.
    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
    qint32 FEmpresaAnterior = 0;
};
