/*
 * Gives print tests a database with an order, a private PESQUISA.INI and a running CUPS scheduler
 * whose output can be read back. The scheduler is started once per test suite, while the rows, the
 * connection and the INI folder are made anew for each test. A test adds layout items, prints
 * through the code under test and then collects the job with Trabalho or TrabalhoBytes. Both
 * remove the file they read, so one job can be collected only once.
 */
#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BaseTemporaria.h"
#include "CupsServer.h"
#include "FixtureImpostos.h"
#include "TBaseDadosPadrao.h"
#include "impressao/uPrinter.h"
#include "login/uT_PesquisaIni.h"
#include "rtl/Windows1252.h"

// An order to print over the tax fixture: order 501 of customer C1 (31) at company
// E1 (21), three items, two payments and a cheque; layout 1, kind order, 66 by 80,
// with a header, item heading and items, totals, cheques and a footer. The test
// kit's CUPS scheduler holds raw queues whose jobs land in files.
class BaseImpressao : public BaseTemporaria {
protected:
    static void SetUpTestSuite()
    {
        // A failed start is only recorded here, together with its text; SetUp turns it into a
        // failure of each test.
        FCups = new TCupsServer;
        QString lErro;
        FCupsOk = FCups->Iniciar({QStringLiteral("Matricial"), QStringLiteral("Bobina")}, &lErro);
        FCupsErro = lErro;
    }
    static void TearDownTestSuite()
    {
        delete FCups;
        FCups = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(FCupsOk) << FCupsErro.toStdString();
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp returns from that method only, so it has to be
        // checked here before going on.
        if (HasFatalFailure())
            return;
        // The tax fixture comes first: the rows of kDados refer to its company 21, customer 31 and
        // products 101 to 103.
        CarregarFixtureImpostos(FBase.get());
        for (const char *c : kDados)
            Executar(QString::fromUtf8(c));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        // The INI path is global to the process; it is kept so that TearDown can put it back.
        FIniAnterior = TOtr_Consulta::Arquivo();
        TOtr_Consulta::SetArquivo(FPastaIni.filePath(QStringLiteral("PESQUISA.INI")));
        // The scheduler outlives the test, so a file left by an earlier one would be taken for
        // this test's job.
        for (const QString &f : {QStringLiteral("Matricial"), QStringLiteral("Bobina")})
            QFile::remove(FCups->ArquivoDaFila(f));
    }
    void TearDown() override
    {
        // Each test starts from the models' defaults.
        delete T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_RDPrint, true);
        delete T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_DoZuPosPrinter, true);
        TOtr_Consulta::SetArquivo(FIniAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    // The job a queue received, as text; the file goes so the next job can be awaited.
    QString Trabalho(const QString &pFila)
    {
        // The queues are raw, so the file holds the bytes as the program sent them, in
        // Windows-1252. When no job comes within the limit, the result is empty.
        const QByteArray b = FCups->AguardarTrabalho(pFila, 20000);
        QFile::remove(FCups->ArquivoDaFila(pFila));
        return FromWindows1252(b);
    }
    // The same job without decoding, for tests that check the exact bytes.
    QByteArray TrabalhoBytes(const QString &pFila)
    {
        const QByteArray b = FCups->AguardarTrabalho(pFila, 20000);
        QFile::remove(FCups->ArquivoDaFila(pFila));
        return b;
    }
    // A layout item row.
    void Item(int pSecao, int pLinha, int pColuna, int pTipo, const QString &pCampo, int pTamanho = 20,
              int pOpcao = 0, int pFonte = 1, qint32 pLayout = 1)
    {
        // The values follow the column list, not the parameter list: pFonte goes before pOpcao
        // here, while the signature has them the other way round. In this fixture's calls, type 0
        // carries literal text in pCampo and type 1 a field name.
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into LAYOUT_ITEM (ID, FK_LAYOUT, SECAO, IMPRIME, LINHA, COLUNA, TIPOCAMPO, "
                                         "CAMPO, TAMANHO_MAXIMO, FONTE, OPCAO) values (gen_id(GEN_LAYOUT_ITEM, 1), ?, ?, 'S', "
                                         "?, ?, ?, ?, ?, ?, ?)"),
                          {Variant(pLayout), Variant(pSecao), Variant(pLinha), Variant(pColuna), Variant(pTipo),
                           Variant(pCampo), Variant(pTamanho), Variant(pFonte), Variant(pOpcao)});
    }
    // Run in this order, parents before the rows that refer to them. The amounts agree: 234.50 + 2
    // x 400 + 200 = 1234.50 of products, less 10 of discount, gives 1224.50. The cash rows give
    // the same, 1000 + 250 in and 25.50 out, and the cheque is the 250 one. Changing one value
    // means changing its partners.
    static inline const char *const kDados[] = {
        "insert into TERMINAL (ID, COD_TERMINAL, DESCRICAO, NAO_FISCAL_TIPO_IMP_RDPRINT, NAO_FISCAL_ACENTUACAO, "
        "IMPRESSORA_ECF_NAO_FISCAL, FK_EMPRESA) values (0, 1, 'CAIXA', 9, 'S', 'Bobina', 21)",
        "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_PEDIDO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, STATUS, "
        "TOTAL_PRODUTO, TOTAL_DESCONTO, TOTAL_PEDIDO, PEDIDO_NRO_VIAS) values (501, 21, 31, 1, '000501', '2026-03-05', "
        "'2026-03-05', 0, 1234.50, 10, 1224.50, 0)",
        "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (1, 501, 1, 103, 1, 234.50)",
        "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (2, 501, 2, 101, 2, 400)",
        "insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (3, 501, 3, 102, 1, 200)",
        "insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (7, 'Dinheiro', 1)",
        "insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (12, 'Cheque', 2)",
        "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, TIPO_PAGAMENTO, ENTRADA_SAIDA, VALOR) values (1, 501, 7, 1, 0, 1000)",
        "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, TIPO_PAGAMENTO, ENTRADA_SAIDA, VALOR) values (2, 501, 12, 1, 0, 250)",
        "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, TIPO_PAGAMENTO, ENTRADA_SAIDA, VALOR) values (3, 501, 7, 1, 1, 25.50)",
        "insert into BANCO (ID, DESCRICAO) values (341, 'ITAU')",
        "insert into CHEQUE (ID, FK_BANCO, NRO_CHEQUE, EMITENTE, VALOR, DATA_VENCTO) values (1, 341, 777, 'CLIENTE C1', 250, '2026-04-05')",
        "insert into FINANCEIRO (ID, FK_PEDIDO, VALOR) values (1, 501, 250)",
        "insert into FINANCEIRO_CHEQUE (ID, FK_FINANCEIRO, FK_CHEQUE) values (1, 1, 1)",
        "insert into LAYOUT (ID, DESCRICAO, TIPO, QUANT_LINHAS, QUANT_COLUNAS, QUANT_LPP, FONTE, ORDEM) "
        "values (1, 'PEDIDO 80 COLUNAS', 1, 66, 80, 0, 1, 0)",
    };
    // SetUp creates layout 1 without items, so a test that wants a whole page calls this first.
    // The fields of a line do not overlap: the item code fills columns 1 to 6, the description 8
    // to 37 and the value 50 to 61.
    void LayoutCompleto()
    {
        Item(0, 1, 1, 0, QStringLiteral("PEDIDO DE VENDA"));
        Item(0, 1, 30, 1, QStringLiteral("NRO_PEDIDO"), 10);
        Item(0, 1, 60, 1, QStringLiteral("PAGINA_XX"), 10);
        Item(0, 2, 1, 1, QStringLiteral("CAD_RAZAO_SOCIAL"), 40);
        Item(7, 1, 1, 0, QStringLiteral("CODIGO DESCRICAO"), 40);
        Item(2, 1, 1, 1, QStringLiteral("PRODUTO_CODIGO"), 6);
        Item(2, 1, 8, 1, QStringLiteral("PRODUTO_DESCRICAO"), 30);
        Item(2, 1, 50, 1, QStringLiteral("ITEM_VALOR_TOTAL_BRUTO"), 12, 3);
        Item(8, 1, 1, 1, QStringLiteral("PAGAMENTO_DESCRICAO"), 30);
        Item(8, 1, 50, 1, QStringLiteral("PAGAMENTO_VALOR"), 12, 3);
        Item(10, 1, 1, 0, QStringLiteral("CHEQUES"));
        Item(11, 1, 1, 1, QStringLiteral("CHEQUE_NRO"), 12);
        Item(11, 1, 20, 1, QStringLiteral("CHEQUE_BANCO_NOME"), 12);
        Item(6, 1, 1, 0, QStringLiteral("OBRIGADO PELA PREFERENCIA"), 40);
    }

    // Inline statics are shared by the fixtures derived from this class; each suite creates its
    // own server and clears the pointer at its end.
    static inline TCupsServer *FCups = nullptr;
    static inline bool FCupsOk = false;
    static inline QString FCupsErro;
    // Made with each test's fixture object and deleted with it, so no setting passes from one test
    // to the next.
    QTemporaryDir FPastaIni;
    QString FIniAnterior;
};
