/*
 * Test fixtures for the order and quote printouts, run against a temporary database with known
 * rows. ModelosVendaPedido inserts the orders, connects the application's own database object,
 * registers the print models and loads the settings; its Texto then turns a model into a PDF and
 * the PDF into text that tests can search. OrcamentosImpressao adds the quotes on top, and
 * ComVisualizacaoDupla wraps either fixture to catch previews instead of opening windows. The
 * setup touches global state (connection, ini path, settings, window hooks), so each TearDown puts
 * back what its SetUp changed.
 */
#pragma once
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "config/settings/TSysCfgGeral.h"
#include "impressaopedido/RegistrarImpressaoPedido.h"
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelatorio.h"

// Two orders of a new installation's company: 701 with two items, a discount, IPI and a
// returned order (703) against it; 702 cancelled, one item, no customer's order number. Neither
// has printed yet (the order entity saves a new order with one copy counted).
const char *const kFixture[] = {
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA, CNPJ_CPF) values (9031, 'CLIENTE ALFA', "
    "'S', 1, 'F', '12345678909')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, BAIRRO, CIDADE, UF, CEP) values "
    "(9001, 9031, 0, 'RUA', 'DAS FLORES', 12, 'CENTRO', 'CURITIBA', 'PR', '80000000')",
    "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO) values (9101, 'NOTEBOOK', 'NB-1', 0)",
    "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO) values (9102, 'MOUSE', 'MS-1', 0)",
    "insert into TABELA_PRECO (ID, DESCRICAO) values (901, 'VAREJO')",
    "insert into TABELA_PRECO (ID, DESCRICAO) values (903, 'ATACADO')",
    "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, STATUS, TOTAL_PRODUTO, TOTAL_DESCONTO, "
    "TOTAL_IPI, TOTAL_PEDIDO, TOTAL_SUBS_TRIB_VALOR, FRETE_POR_CONTA, SEU_NRO_PEDIDO, QUANTIDADE_VOLUME, PEDIDO_NRO_VIAS) values "
    "(701, 1, 9031, (select first 1 ID from TIPO_PEDIDO where TIPO = 0), '000701', 1, 1250, 10, 5, 1245.0, 0, 2, 'OC-55', 0, 0)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR, FK_TABELA_PRECO) values (1, 701, 1, 9101, 1, 1200, 10, 5, 0, 901)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR, FK_TABELA_PRECO) values (2, 701, 2, 9102, 2, 25, 0, 0, 0, 903)",
    "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, STATUS, TOTAL_PRODUTO, TOTAL_DESCONTO, "
    "TOTAL_IPI, TOTAL_PEDIDO, TOTAL_SUBS_TRIB_VALOR, FRETE_POR_CONTA, QUANTIDADE_VOLUME, PEDIDO_NRO_VIAS) values (702, 1, "
    "9031, (select first 1 ID from TIPO_PEDIDO where TIPO = 0), '000702', 3, 75, 0, 0, 75, 0, 4, 3, 0)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR) values (3, 702, 1, 9102, 3, 25, 0, 0, 0)",
    "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, STATUS, TOTAL_PRODUTO, TOTAL_PEDIDO) values "
    "(703, 1, 9031, (select first 1 ID from TIPO_PEDIDO where TIPO = 0), '000703', 2, 25, 25)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR) values (4, 703, 1, 9102, 1, 25, 0, 0, 0)",
    "insert into PEDIDO_LOTE (ID, TIPO, FK_PEDIDO_ORIGEM, FK_PEDIDO_DESTINO) values (1, 1, 703, 701)",
};

// Quotes (an order type of kind 8) of the company: 801 with IPI, ST, freight 4 (none), insurance,
// tax-reform totals, a discount, two instalments (boleto and kind 4) and an item of quantity 0;
// 802 with only products, for a customer without a main address; 803 of total 0.
const char *const kFixtureOrcamentos[] = {
    "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9008, 'ORÇAMENTO DE VENDA', 8)",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, BAIRRO, CIDADE, UF, CEP) "
    "values (9010, 1, 0, 'RUA', 'XV DE NOVEMBRO', 100, 'CENTRO', 'CURITIBA', 'PR', '80020000')",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, FISICA_JURIDICA, CNPJ_CPF, E_MAIL) values (9041, "
    "'CLIENTE ORCADO', 'ORCADO', 'S', 1, 'F', '12345678909', 'orcado@example.com')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE, UF, "
    "CEP) values (9011, 9041, 0, 'RUA', 'DAS ACACIAS', 45, 'SALA 2', 'BATEL', 'CURITIBA', 'PR', '80420000')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, BAIRRO, CIDADE, UF) values (9012, 9041, 2, "
    "'AV', 'BRASIL', 'CENTRO', 'MARINGA', 'PR')",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA) values (9042, 'SEM ENDERECO', 'S', 1, 'F')",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, STATUS, FISICA_JURIDICA) values (9043, 'VENDEDOR UM', 'S', 1, 'F')",
    "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO, ITENS_CAIXA) values (9111, 'NOTEBOOK', 'NB-1', 0, 0)",
    "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO, ITENS_CAIXA) values (9112, 'MOUSE', 'MS-1', 0, 2)",
    "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO) values (9113, 'ADAPTADOR', 'AD-1', 0)",
    "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_VENDEDOR, NRO_PEDIDO, STATUS, DATA_EMISSAO, "
    "TOTAL_PRODUTO, TOTAL_DESCONTO, TOTAL_IPI, TOTAL_SUBS_TRIB_VALOR, TOTAL_FRETE, TOTAL_SEGURO, TOTAL_CBS, TOTAL_IBS_UF, "
    "TOTAL_IBS_MUN, TOTAL_PEDIDO, FRETE_POR_CONTA, OBSERVACAO, PEDIDO_NRO_VIAS) values (801, 1, 9041, 9008, 9043, '000801', 1, "
    "'2026-03-05', 1250, 10, 5, 3, 20, 7, 1.5, 0.5, 0.25, 1234.56, 4, 'ENTREGA EM 10 DIAS', 0)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR, CBS_VALOR, IBS_UF_VALOR, IBS_MUN_VALOR) values (11, 801, 1, 9112, 2, 25, 0, 5, 3, 0.5, 0.25, 0.1)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR, CBS_VALOR, IBS_UF_VALOR, IBS_MUN_VALOR) values (12, 801, 2, 9111, 1, 1200, 10, 0, 0, 1, 0.25, 0.15)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR) values (13, 801, 3, 9113, 0, 10, 0, 1, 1)",
    "insert into CONTA (ID, FK_PEDIDO) values (9801, 801)",
    "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO, COBRANCA_TIPO) values (98011, 9801, "
    "'801-1', 617.28, '2026-04-05', 1)",
    "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO, COBRANCA_TIPO) values (98012, 9801, "
    "'801-2', 617.28, '2026-05-05', 4)",
    "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, STATUS, DATA_EMISSAO, TOTAL_PRODUTO, "
    "TOTAL_DESCONTO, TOTAL_IPI, TOTAL_SUBS_TRIB_VALOR, TOTAL_FRETE, TOTAL_SEGURO, TOTAL_PEDIDO, FRETE_POR_CONTA, "
    "PEDIDO_NRO_VIAS) values (802, 1, 9042, 9008, '000802', 1, '2026-03-06', 75, 0, 0, 0, 0, 0, 75, 2, 0)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR) values (21, 802, 1, 9112, 3, 25, 0, 0, 0)",
    "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, STATUS, DATA_EMISSAO, TOTAL_PRODUTO, "
    "TOTAL_PEDIDO, PEDIDO_NRO_VIAS) values (803, 1, 9042, 9008, '000803', 1, '2026-03-07', 0, 0, 0)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO, VALOR_IPI, "
    "SUBS_TRIB_VALOR) values (31, 803, 1, 9113, 0, 10, 0, 0, 0)",
};

// Base of the printout tests. A derived SetUp must call this one first and stop on a fatal
// failure, since everything later relies on the connection and the settings.
class ModelosVendaPedido : public BaseComReferencia {
protected:
    // Inserts the rows before connecting the application's database object, and loads the settings
    // last, once the connection and the globals are in place.
    void SetUp() override
    {
        BaseComReferencia::SetUp();
        // An ASSERT in the base SetUp leaves just that function, so the failure has to be checked
        // here before any statement runs.
        if (HasFatalFailure())
            return;
        // Array order matters: customers, products and orders come before the rows that refer to
        // them, such as PEDIDO_LOTE, which links orders 703 and 701. The text is UTF-8, as the
        // accents in the quote fixture need.
        for (const char *s : kFixture)
            Executar(QString::fromUtf8(s));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        RegistrarImpressaoPedido();
        ASSERT_TRUE(FSaida.isValid());
        // The ini path is global to the process. The old one is kept for TearDown, and the tests
        // use a file in their own temporary directory.
        FIniAnterior = TOtr_Consulta::Arquivo();
        TOtr_Consulta::SetArquivo(FSaida.filePath(QStringLiteral("PESQUISA.INI")));
        // The globals are initialised first because GSysCfg() and its loader are used right after.
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader()->Load(GSysCfg());
    }
    // Undoes SetUp in reverse order: settings, ini path, application connection, and at the end
    // the base fixture with its database.
    void TearDown() override
    {
        TSysCfgGlobals::FINALIZAR();
        TOtr_Consulta::SetArquivo(FIniAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseComReferencia::TearDown();
    }
    // Kept apart from SetUp so that a test can decide at run time whether it needs the quotes. The
    // ids in the rows are fixed, so call it once per test.
    void CarregarOrcamentos()
    {
        for (const char *s : kFixtureOrcamentos)
            Executar(QString::fromUtf8(s));
    }
    // The model's PDF of the orders (or quotes), as pdftotext reads it.
    QString Texto(int pModelo, const TArrayOfInteger &pPedidos, TFamiliaPedido pFamilia = TFamiliaPedido::Venda)
    {
        // A number not registered for the family gives an empty text, so a test fails on its
        // expectations and not on a null pointer.
        TDMRel_VendaPedidoModelo *m = TDMRel_VendaPedidoModelo::Criar(pModelo, pFamilia);
        if (!m)
            return QString();
        // ExecuteArquivo returns the path of the file it wrote into the temporary directory, and
        // Pdf reads that path back.
        return Pdf(m->ExecuteArquivo(pPedidos, QString(), FSaida.path(), ExpRel_Pdf));
    }
    // Runs the external pdftotext program, which has to be on the PATH. If it cannot start,
    // nothing is read and the result is an empty string.
    QString Pdf(const QString &pArquivo)
    {
        QProcess p;
        // With -layout the columns of a printed line stay on one text line, which tests that match
        // a whole item row need; the final "-" sends the text to standard output. Pages are
        // separated by form feeds, and the tests split on those.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pArquivo, QStringLiteral("-")});
        // Waits at most 60000 ms, so a hanging conversion does not block the test run for good.
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Holds the PDFs and PESQUISA.INI of one test. It is deleted with the fixture object, after
    // TearDown has run.
    QTemporaryDir FSaida;
    // The ini path in force before the test, put back by TearDown.
    QString FIniAnterior;
};

// The quote fixture over the orders one.
class OrcamentosImpressao : public ModelosVendaPedido {
protected:
    void SetUp() override
    {
        ModelosVendaPedido::SetUp();
        // The quotes must not be inserted if the orders fixture failed to come up.
        if (HasFatalFailure())
            return;
        CarregarOrcamentos();
    }
};

// Previews land in a window double that records the report and its title, then frees the
// model as the window would; the default company is 1.
template <class TBaseTeste>
class ComVisualizacaoDupla : public TBaseTeste {
protected:
    // The base is a template parameter, so its inherited members are reached through this->.
    void SetUp() override
    {
        TBaseTeste::SetUp();
        if (this->HasFatalFailure())
            return;
        // Saved because the hooks are static and outlive the test object; TearDown puts them back.
        FJanelas = TRel_Visualisador::Janelas();
        // Replaces the opening of a preview window. Relatorios and Titulos get one entry each per
        // preview, so the same index in both lists means the same preview. CaptionsAbertas reports
        // an empty list, as if no preview were open.
        TRel_Visualisador::SetJanelas({.Abrir = [this](const TVisualizacao &v) {
                                           Relatorios << v.Relatorio->Nome();
                                           Titulos << v.Caption;
                                           // Comes last: the name and the title are copied out
                                           // before the data module is freed, since the report may
                                           // not outlive its module.
                                           TRel_Visualisador::LiberarDataModule(v.DataModule);
                                       },
                                       .AbrirModal = {},
                                       .CaptionsAbertas = [] { return QStringList(); }});
        // Set after the base SetUp, which initialises and loads the settings. Company 1 is the one
        // that owns the orders and quotes of both fixtures.
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 1;
    }
    void TearDown() override
    {
        // The installed hook captures this, so it has to go before the fixture is destroyed.
        TRel_Visualisador::SetJanelas(FJanelas);
        TBaseTeste::TearDown();
    }
    // Filled in the order in which previews open; a test compares them with the report names and
    // captions it expects.
    QStringList Relatorios, Titulos;
    // The hooks found at SetUp.
    TRel_Visualisador::TJanelas FJanelas;
};
