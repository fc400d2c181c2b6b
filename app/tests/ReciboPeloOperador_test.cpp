/*
 * Prints the same order twice from the sales order screen, once with a queue configured and once
 * without, and checks where the receipt ends up. A test CUPS server receives the jobs and must be
 * running before the program starts. Inside the run the callback stores the order, sets the
 * company's print settings, presses the buttons and collects the job's bytes and the total. The
 * preview text comes in through the dialog action, and the main checks follow once the program has
 * closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

#include "AbrirPeloMenu.h"
#include "CupsServer.h"
#include "ModeloBase.h"
#include "JanelaPrincipal.h"
#include "PeloTeclado.h"
#include "SysUtils.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/files/T_TerminalCfgIni.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "principal/forms/if_Main.h"
#include "rtl/Windows1252.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in: the company prints its
// orders on the mini printer through the receipt layout the new database
// holds; an order printed from "Pedido de Vendas" with "Imprimir" reaches the
// workstation's ESC/POS queue with its number, total and footer. With no queue
// on the workstation the roll preview shows the receipt first.

namespace {

TEST(ReciboPeloOperador, LayoutMiniNaFilaEscPosDoTerminal)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Recibos-EscPos")}, &lErro)) << lErro.toStdString();
    CargaInicial lCarga;  // the new installation's rows, its receipt layout among them
    TPeloOperador lOperador;
    QString lPreview;
    // Holds a single action, as just the second print is expected to open a dialog.
    QList<RespostasDialogos::TAcao> lAcoes;
    // The second print, with no queue on the workstation: the roll preview, looked at and closed.
    lAcoes << [&lBuild, &lPreview](QWidget *w) {
        QApplication::processEvents();
        // Should the window lack this field, lPreview stays empty and the check for 4711 fails.
        if (auto *m = w->findChild<QPlainTextEdit *>(QStringLiteral("mm_Preview")))
            lPreview = m->toPlainText();
        w->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_preview_recibo.png")));
        Tecla(w, Qt::Key_Escape);
    };
    QByteArray lTrabalho, lDepois;
    QString lTotal;
    Variant lLayout;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        // The layout is found by its description, so the test does not depend on the ID the
        // initial load gave it.
        lLayout = b->GetLookup(Variant(QStringLiteral("CUPOM 48 COLUNAS")), QStringLiteral("DESCRICAO"),
                               QStringLiteral("LAYOUT"), QStringLiteral("ID"), QString(), nullptr, false);
        ASSERT_FALSE(lLayout.IsNull()) << "a new database holds a receipt layout";
        // Figures agree across the rows: 3 x 100 = 300 for the item, the order and the payment.
        // The number 4711 differs from the order's ID 1, so finding it on the receipt shows that
        // the number was printed and not the ID.
        for (const char *c : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA) "
                 "values (9031, 'CLIENTE DO RECIBO', 'S', 1, 'F')",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO) values (9101, 'NOTEBOOK', 0)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, DATA_EMISSAO, "
                 "FRETE_POR_CONTA, FINALIDADE_NFE, TOTAL_PRODUTO, TOTAL_PEDIDO) values (1, '4711', 1, "
                 "(select first 1 ID from TIPO_PEDIDO where TIPO = 0 order by ID), 9031, 0, current_timestamp, 1, 0, 300, 300)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, "
                 "VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) values (1001, 1, 9101, 1, 3, 100, 300, 0, 0, 0, 0)",
                 "update or insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (77, 'Dinheiro', 1) matching (ID)",
                 "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, TIPO_PAGAMENTO, ENTRADA_SAIDA, VALOR) "
                 "values (1, 1, 77, 1, 0, 300)",
             })
            b->ExecuteSQL(nullptr, QString::fromUtf8(c));
        // The workstation's receipt printer: a raw test queue speaking Epson's ESC/POS.
        b->ExecuteSQL(nullptr,
                      QStringLiteral("update or insert into TERMINAL (ID, COD_TERMINAL, DESCRICAO, NAO_FISCAL_TIPO_IMP_RDPRINT, "
                                     "NAO_FISCAL_ACENTUACAO, IMPRESSORA_ECF_NAO_FISCAL) values (?, 901, 'CAIXA', 8, 'S', "
                                     "'Recibos-EscPos') matching (ID)"),
                      {Variant(T_TerminalCfgIni::GetIniCodigo())});
        TSysCfgEmpresaImpressao *i = GSysCfg()->Empresa(1)->Impressao();
        i->Venda.TipoImpressao = TImpTpVnd_MiniImpressora;
        i->Venda.LayoutMini = lLayout.AsInteger();
        // Order counts: the sales order screen is opened last, so it is the active one when
        // TelaAtiva is read.
        const auto lAbriu = AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_VendaPedido"});
        ASSERT_TRUE(lAbriu);
        auto *t = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        // Keys alone go from the number field through the search to the first order in the grid,
        // then Space presses the print button. The search has to come before Home, which needs a
        // row to land on.
        TocarPassos(t, {{.foco = "Ed_Nro_Pedido", .tecla = Qt::Key_F4},
                        {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space},
                        {.foco = "DBGr_Pedidos", .tecla = Qt::Key_Home},
                        {.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        // Waits long for a job that must come; the later wait is short, since nothing is expected
        // there.
        lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Recibos-EscPos"), 20000);
        // Clears the queue's file so that the second read cannot pick up the first receipt.
        QFile::remove(lCups.ArquivoDaFila(QStringLiteral("Recibos-EscPos")));
        // Formatted from the stored total with FormatFloat, so the test does not fix a decimal
        // separator.
        lTotal = FormatFloat(QStringLiteral(",0.00"),
                             b->GetLookup(Variant(1), QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                          QStringLiteral("TOTAL_PEDIDO"), QString(), nullptr, false)
                                 .AsDouble());
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_recibo_impresso.png")));
        // Takes the queue away from the terminal between the prints, with the screen left open on
        // the same order.
        b->ExecuteSQL(nullptr, QStringLiteral("update TERMINAL set IMPRESSORA_ECF_NAO_FISCAL = null"));
        TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        lDepois = lCups.AguardarTrabalho(QStringLiteral("Recibos-EscPos"), 1000);
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    const QString lTexto = FromWindows1252(lTrabalho);
    // Stops here when no job came, printing the server's log and the preview text, which would
    // show a receipt that went to the screen instead.
    ASSERT_FALSE(lTexto.isEmpty()) << lCups.Registro().toStdString() << "\npreview: " << lPreview.toStdString();
    // Epson's initialisation, then the receipt.
    EXPECT_TRUE(lTrabalho.startsWith(QByteArray("\x1b@", 2))) << lTrabalho.left(16).toHex().toStdString();
    for (const QString &s : {QStringLiteral("PEDIDO:"), QStringLiteral("4711"), QStringLiteral("NOTEBOOK"),
                             QStringLiteral("TOTAL :"), lTotal, QStringLiteral("Dinheiro"),
                             QStringLiteral("OBRIGADO PELA PREFERENCIA")})
        EXPECT_TRUE(lTexto.contains(s)) << s.toStdString() << "\n" << lTexto.toStdString();
    EXPECT_TRUE(lPreview.contains(QStringLiteral("4711"))) << lPreview.toStdString();
    // Closed without printing: nothing more reached the queue.
    EXPECT_TRUE(lDepois.isEmpty());
}

}  // namespace
