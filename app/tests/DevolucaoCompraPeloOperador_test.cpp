/*
 * Takes a purchase through its full life in one program run: entities record it, a modal screen
 * returns part of it, and the customer screen's history is then filtered. The work is done in the
 * callback given to TPeloOperador, while the modal screen is driven by a separate answer that
 * starts when ShowModal opens it. Each stage reads its result from the database or a grid into a
 * string before the next stage changes the data. The strings are compared once the program has
 * ended, and an exception on the way is kept as text and compared too.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <memory>

#include "AbrirPeloMenu.h"
#include "FixtureImpostos.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TComponent.h"
#include "TForm.h"
#include "compras/TMov_CompraPedido.h"
#include "compras/forms/TfImp_NotaFiscalCompraDevolucao.h"
#include "notafiscal/LeituraNota.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in, "Clientes" open from the
// menu: a purchase of 10 settled through the purchase entities raises the stock
// and moves the supplier's price and the cost; then the purchase-return screen,
// by keys only, turns 2 of the supplier's invoice's 10 units into a return
// invoice whose order takes the 2 back out of the stock; last, on "Clientes",
// "Historico de Vendas" filtered by a period lists the customer's sale of it.

namespace {

// Reads one value as text. The queries passed here join several figures with '/', so one
// comparison covers them all; since SQL makes a concatenation with null null, one missing row
// blanks the whole text rather than one figure.
QString Texto(TAbsDataBase *b, const char *pSQL)
{
    return LeituraNota::Texto(LeituraNota::Valor(b, nullptr, QString::fromUtf8(pSQL)));
}

// Plays a script of words separated by spaces. "@name" focuses that widget, "-" clears the focused
// field, a word found in kTeclas presses that key, and any other word is typed. "@BtnEd_Empresa -
// 21" therefore focuses the field, empties it and types 21. Typed text cannot contain spaces or be
// one of the key names.
void Roteiro(QWidget *pForm, const QString &pTeclas)
{
    static const QHash<QString, Qt::Key> kTeclas = {{QStringLiteral("Space"), Qt::Key_Space},
                                                    {QStringLiteral("Enter"), Qt::Key_Return},
                                                    {QStringLiteral("Right"), Qt::Key_Right},
                                                    {QStringLiteral("F6"), Qt::Key_F6}};
    // QApplication::focusWidget() answers for the active window, so the form has to be active
    // before keys are sent to it. This is repeated for each word because an earlier step may have
    // activated another window.
    QApplication::setActiveWindow(pForm);
    QApplication::processEvents();
    for (const QString &p : pTeclas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QApplication::setActiveWindow(pForm);
        if (p.startsWith(QLatin1Char('@'))) {
            QWidget *w = pForm->findChild<QWidget *>(p.mid(1));
            // A missing widget marks the test as failed and ends this script only; the caller
            // carries on with its next statement.
            ASSERT_NE(w, nullptr) << p.toStdString();
            w->setFocus(Qt::TabFocusReason);
        } else if (p == QLatin1String("-")) {
            // Select all, then delete, so that the next word replaces the old content instead of
            // adding to it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        } else if (kTeclas.contains(p)) {
            QTest::keyClick(QApplication::focusWidget(), kTeclas[p]);
        } else {
            // The focused widget is asked for again before each character. If the first character
            // opens an editor in a grid cell, the following ones go to that editor.
            for (const QChar ch : p) {
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
                QApplication::processEvents();
            }
        }
        QApplication::processEvents();
    }
}

TEST(DevolucaoCompraPeloOperador, CompraEntraEDevolucaoDeDuasSai)
{
    const QString lFoto =
        QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_devolucao_compra.png"));
    TPeloOperador lOperador;
    QStringList lMensagens;
    QString lErro, lAposCompra, lAposDevolucao, lTelaAtiva, lHistorico;
    // Answers the return screen once it is shown modally. It must close the window at the end,
    // because ShowModal holds the main callback until then.
    const auto lDevolucao = [&](QWidget *w) {
        w->resize(1100, 640);
        // Eight Rights lead from the grid's starting cell to the one that receives the 2, so the
        // script depends on the column order of DBGrd_NF_Level2. Type 7 is the return type
        // inserted below, and ChkBox_GerarPedido is what asks for the order that moves the stock.
        Roteiro(w, QStringLiteral("@BtnEd_Empresa - 21 @Btn_Pesquisar Space @DbGrd_Notas F6 @Btn_Gerar Space @BtnEd_TipoPedido 7 "
                                  "@Ed_MotivoDevol avaria @ChkBox_GerarPedido Space @DBGrd_NF_Level2 Right Right Right "
                                  "Right Right Right Right Right 2 Enter"));
        w->grab().save(lFoto);
        // Kept apart from the first script so that the picture shows the filled screen before the
        // invoice is generated.
        Roteiro(w, QStringLiteral("@Btn_GerarNota Space"));
        w->close();
    };
    // The credit with the supplier: Enter takes its default, no.
    const auto lCredito = [&](QWidget *w) {
        // The text is noted before Enter closes the question, so that its wording can be checked
        // afterwards.
        lMensagens << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Return);
    };
    const int lSaida = lOperador.Executar({lDevolucao, lCredito}, {1280, 800}, [&](TfMain *lMain) {
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadCliente"}));
        // Read straight after the menu opens the screen, before the later steps can change which
        // one is active.
        if (lMain->TelaAtiva())
            lTelaAtiva = QString::fromUtf8(lMain->TelaAtiva()->metaObject()->className());
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        // An exception from the database or the entities is turned into text here, so the program
        // still closes normally and the test reports the message.
        try {
            // Must run before the inserts: they refer to company 21 and product 101, which are not
            // created in this test.
            CarregarFixtureImpostos(b);
            // Type 3 brings stock in ('E') and type 7 takes it out ('S'). The price row carries a
            // margin of 50, and ATUALIZA_CUSTO is set to 1 before the purchase is settled.
            for (const char *s : {
                     "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA) values (41, "
                     "'F1 FORNECEDOR SP', 'S', 1, 'J')",
                     "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (41, 41, 0, 'SP')",
                     "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA, "
                     "STATUS_TP_PEDIDO) values (3, 1, 'COMPRA', 'S', 'E', 0)",
                     "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (7, 3, "
                     "'DEVOLUCAO COMPRA', 'S', 'S')",
                     "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
                     "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) values (1, 101, 1, 15, 50)",
                     "update PARAMETROS set ATUALIZA_CUSTO = 1",
                 })
                b->ExecuteSQL(nullptr, QString::fromUtf8(s));
            // The purchase, through the purchase entities: 10 at 9.00 with 10.00 of IPI, settled.
            std::unique_ptr<TMov_CompraPedido> p(TBase::Create<TMov_CompraPedido>(nullptr, b));
            // The item is created on the purchase p and is not freed here; it must not be used
            // after p is gone.
            auto *i = TBase::Create<TMov_CompraPedidoItem>(p.get());
            p->Incluir();
            p->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(21);
            p->Campo(QStringLiteral("FK_TIPO_PEDIDO"))->SetAsInteger(3);
            p->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(41);
            i->Incluir();
            i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
            i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(10);
            i->Campo(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(9);
            // This is the tax of the whole line, not of a unit: 10.00 over 10 units adds 1.00 to
            // the unit price of 9.00.
            i->Campo(QStringLiteral("VALOR_IPI"))->SetAsFloat(10);
            i->Gravar();
            // The status is set only after the item has been posted, so the purchase is settled
            // with its item already in place.
            p->Campo(QStringLiteral("STATUS"))->SetAsInteger(2);
            p->Gravar();
            // The check that follows reads the tables directly, so the entities have to be sent to
            // the database first.
            p->SendToDB();
            // In order: stock balance, product cost, sale price and the supplier's gross price.
            lAposCompra = Texto(b, "select (select SALDO from SP_GET_PRODUTO_SALDO(21, 101)) || '/' || "
                                   "(select CUSTO from PRODUTO where ID = 101) || '/' || "
                                   "(select VALOR from PRODUTO_PRECO where ID = 1) || '/' || "
                                   "(select VALOR_BRUTO from PRODUTO_FORNECEDOR where FK_FORNECEDOR = 41) from rdb$database");
            // The supplier's NF-e of the purchase, as the XML import leaves it.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                                  "STATUS, ENTRADA_SAIDA, MODELO_DOC_FISCAL, NRO_NOTA, SERIE, TOTAL_NOTA, "
                                                  "DATA_EMISSAO) values (500, 21, 41, 3, 1, 'E', 24, 1234, '1', 100, "
                                                  "current_date)"));
            // Ten units at 9 plus 10 of IPI make the invoice's total of 100, the same figures as
            // the purchase above.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, "
                                                  "QUANTIDADE, VALOR_UNITARIO, SEQUENCIA, IPI_VALOR) values (501, 500, "
                                                  "101, 10, 9, 1, 10)"));
            // Gathers messages in lMensagens while the return screen is open, the same list that
            // lCredito adds to, and is ended as soon as the screen closes.
            TMensagensDoOperador lNaTela(lMensagens);
            std::unique_ptr<TfImp_NotaFiscalCompraDevolucao> f(
                TComponent::Create<TfImp_NotaFiscalCompraDevolucao>(nullptr));
            f->ShowModal();
            lNaTela.Encerrar();
            // In order: stock balance, invoices of the return type, units on them and supplier
            // credits. The balance drops from 10 to 8, and the credit count stays at 0 because the
            // question was answered with its default.
            lAposDevolucao = Texto(b, "select (select SALDO from SP_GET_PRODUTO_SALDO(21, 101)) || '/' || "
                                      "(select count(*) from NOTA_FISCAL where FK_TIPO_PEDIDO = 7) || '/' || "
                                      "(select sum(I.QUANTIDADE) from NOTA_FISCAL_ITEM I inner join NOTA_FISCAL N on "
                                      "(N.ID = I.FK_NOTA_FISCAL) where N.FK_TIPO_PEDIDO = 7) || '/' || "
                                      "(select count(*) from CONTA_CREDITO) from rdb$database");
            // A customer with a sale in March and one in May: the period keeps March's.
            for (const char *s : {
                     "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, FISICA_JURIDICA) values "
                     "(60, 'ANA HISTORICO', 'ANA', 'S', 1, 'F')",
                     "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (60, 60, 0, 'SP')",
                     "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (8, 0, 'VENDA')",
                     "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                     "TOTAL_PEDIDO) values (7001, '7001', 21, 60, 8, 0, '2026-03-10', 30)",
                     "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                     "TOTAL_PEDIDO) values (7002, '7002', 21, 60, 8, 0, '2026-05-20', 15)",
                     "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (7001, 7001, "
                     "101, 2, 15)",
                     "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (7002, 7002, "
                     "101, 1, 15)",
                 })
                b->ExecuteSQL(nullptr, QString::fromUtf8(s));
            // The return screen was modal and has closed, so the active screen is again the
            // customer one opened at the start.
            QWidget *lCliente = lMain->TelaAtiva();
            ASSERT_NE(lCliente, nullptr);
            // The dates are typed as digits only, 01032026 for 01/03/2026. The period ends on 31
            // March, which leaves out order 7002 of 20 May.
            TocarPassos(lCliente, {{.foco = "ED_Consulta", .texto = "ANA", .tecla = Qt::Key_Return},
                                   {.tecla = Qt::Key_Space},
                                   {.tecla = Qt::Key_H, .modificadores = Qt::AltModifier},
                                   {.foco = "MkEd_DtIni", .texto = "01032026"},
                                   {.foco = "MkEd_DtFim", .texto = "31032026"},
                                   {.foco = "Btn_Filtrar", .tecla = Qt::Key_Space}});
            lHistorico = TextoDoControle(lCliente->findChild<QWidget *>(QStringLiteral("DBGr_Pedidos")));
            lMain->grab().save(QDir(QStringLiteral(ZELNAR_BUILD_DIR))
                                   .absoluteFilePath(QStringLiteral("operador_historico_cliente.png")));
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lTelaAtiva.toStdString(), "TfCad_Cliente");
    // Stock 10; cost 9.00 + 1.00 of IPI; the 50 % margin makes 15.00; the supplier's gross 9.00.
    EXPECT_EQ(lAposCompra.toStdString(), "10.0000/10.000000/15.000000/9.000000");
    EXPECT_EQ(lAposDevolucao.toStdString(), "8.0000/1/2.0000/0");
    // The join would show any second message after a '|', so this also proves that the credit
    // question was the only one noted.
    EXPECT_EQ(lMensagens.join(QLatin1Char('|')).toStdString(), "Deseja gerar Crédito com o fornecedor?");
    // One row only: order 7001 of 10 March, 2 units at 15 making 30,00.
    EXPECT_EQ(lHistorico.toStdString(), "7001||10/03/2026||30,00|0|||");
    EXPECT_EQ(lOperador.Atendidos, 3);
}

}  // namespace
