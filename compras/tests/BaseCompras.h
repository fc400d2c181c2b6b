/*
 * Prepares the ground for purchase tests: loads the tax fixture and the purchase rows into the
 * temporary database, connects the application's shared connection, initialises the settings over
 * a temporary folder and collects notices in FAvisos. Much of this state is global to the process,
 * so SetUp keeps the previous company and folder and TearDown puts them back. A derived fixture
 * calls this SetUp first and undoes its own changes before calling this TearDown.
 */
#pragma once
#include <QTemporaryDir>
#include <functional>

#include "BaseTemporaria.h"
#include "FixtureImpostos.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "rtl/Exception.h"

// Suppliers, order types and prices of the purchase tests over the tax fixture:
// supplier F1 (41) in SP with payment term 1, F2 (42) abroad ("EX"); types 3
// purchase, 4 import, 5 and 6 stock adjustment in and out (5 makes inventory),
// 7 purchase return; the sale type 1 moves stock out when settled. Product 101
// costs 8.00 and sells at 15.00 on price table 1.
inline const char *const kDadosCompras[] = {
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA, VALOR_MINIMO_COMPRA) "
    "values (41, 'F1 FORNECEDOR SP', 'S', 1, 'J', 0)",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA, VALOR_MINIMO_COMPRA) "
    "values (42, 'F2 FORNECEDOR EXTERIOR', 'S', 1, 'J', 0)",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, FK_UF_MUNICIPIO_IBGE) values (41, 41, 0, 'SP', 1)",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (42, 42, 0, 'EX')",
    "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0 where ID = 1",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA, STATUS_TP_PEDIDO) "
    "values (3, 1, 'COMPRA', 'S', 'E', 0)",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA, STATUS_TP_PEDIDO) "
    "values (4, 12, 'IMPORTACAO', 'S', 'E', 0)",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA, GERA_INVENTARIO) "
    "values (5, 7, 'AJUSTE ENTRADA', 'S', 'E', 'S')",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA, GERA_INVENTARIO) "
    "values (6, 7, 'AJUSTE SAIDA', 'S', 'S', 'S')",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) "
    "values (7, 3, 'DEVOLUCAO COMPRA', 'S', 'S')",
    "insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA) values (1, 'A VISTA', 0, 0)",
    "update CADASTRO set FK_FATURA_PRAZO = 1 where ID = 41",
    "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) values (1, 101, 1, 15, 50)",
    "update PRODUTO set CUSTO = 8 where ID = 101",
    "update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1",
};

class BaseCompras : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // inserts would run on a base that failed to open.
        if (HasFatalFailure())
            return;
        // Must come before kDadosCompras, whose updates of order type 1, product 101 and
        // PARAMETROS rely on rows already being there.
        CarregarFixtureImpostos(FBase.get());
        for (const char *c : kDadosCompras)
            Executar(QString::fromUtf8(c));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        // Switched before INICIALIZAR, so that whatever it reads through this variable comes from
        // the temporary folder.
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
        FEmpresaAnterior = DadosGerais->EmpresaID();
        // Company 21 is also the default of Saldo, so a test that changes one has to pass the
        // other.
        DadosGerais->SetEmpresaID(21);
        // The handler captures this fixture, which is why TearDown clears it before the object
        // dies.
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
    }
    void TearDown() override
    {
        TPortaMensagem::SetAvisar({});
        DadosGerais->SetEmpresaID(FEmpresaAnterior);
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    TSysCfgGeralCompra *Compra() { return GSysCfg()->Geral()->Compra(); }
    // The procedure takes the company first and the product second, the reverse of this method's
    // parameters.
    double Saldo(int pProduto = 101, int pEmpresa = 21)
    {
        return Valor(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(%1, %2)").arg(pEmpresa).arg(pProduto))
            .AsDouble();
    }
    double Numero(const QString &pSQL) { return Valor(pSQL).AsDouble(); }
    // The message of what pAcao raises, or empty.
    static QString Erro(const std::function<void()> &pAcao)
    {
        // Catches Exception and its descendants; another type passes through and fails the test.
        // An empty result is how the tests assert that nothing was raised.
        try {
            pAcao();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }

    QStringList FAvisos;
    QTemporaryDir FPastaBase;
    QByteArray FBaseAnterior;
    qint32 FEmpresaAnterior = 0;
};
