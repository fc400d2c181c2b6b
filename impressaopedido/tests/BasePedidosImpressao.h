#pragma once
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "impressaopedido/RegistrarImpressaoPedido.h"
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"
#include "login/uT_PesquisaIni.h"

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

class ModelosVendaPedido : public BaseComReferencia {
protected:
    void SetUp() override
    {
        BaseComReferencia::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *s : kFixture)
            Executar(QString::fromUtf8(s));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        RegistrarImpressaoPedido();
        ASSERT_TRUE(FSaida.isValid());
        FIniAnterior = TOtr_Consulta::Arquivo();
        TOtr_Consulta::SetArquivo(FSaida.filePath(QStringLiteral("PESQUISA.INI")));
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader()->Load(GSysCfg());
    }
    void TearDown() override
    {
        TSysCfgGlobals::FINALIZAR();
        TOtr_Consulta::SetArquivo(FIniAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseComReferencia::TearDown();
    }
    // The model's PDF of the orders, as pdftotext reads it.
    QString Texto(int pModelo, const TArrayOfInteger &pPedidos)
    {
        TDMRel_VendaPedidoModelo *m = TDMRel_VendaPedidoModelo::Criar(pModelo);
        if (!m)
            return QString();
        return Pdf(m->ExecuteArquivo(pPedidos, QString(), FSaida.path(), ExpRel_Pdf));
    }
    QString Pdf(const QString &pArquivo)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pArquivo, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QTemporaryDir FSaida;
    QString FIniAnterior;
};

