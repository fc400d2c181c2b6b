/*
 * Drives a whole run of the program from a callback given to Executar and asserts only after that
 * run has returned. The callback stores prices and promotions, sets matching rules in the shared
 * GSysCfg settings, builds an order item by item and lets the discount code work on it. Results go
 * into locals captured by reference. The order of calls matters: rules before items, items before
 * the gift promotion, and the gift answered before the order is saved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "FixtureImpostos.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TAbsDtSet.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/LeituraNota.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/uTOtr_PedidoDesconto.h"
#include "enums/TPedidoDesconto.h"
#include "enums/TVendaDescontoTipo.h"

// zelnar started on a new database, ADMIN logged in: with a take-3-pay-2 rule
// and a gift promotion stored, three units of the rule's product added through
// the order entity get the discount, the promotion's gift form is answered by
// keys (a quantity over the limit refused, then one accepted) and the order
// saves with both.

namespace {

// The gift's quantity in the grid: its third column, typed, then "Continuar".
void Brinde(QWidget *f, const QString &pQuantidade)
{
    // Starts from the first column: two Right keys reach the third. The later calls name no
    // widget, so they rely on the focus the first call left in the grid.
    Teclar(f, "DBGrd_Selecao", QString(), Qt::Key_Right);
    Teclar(f, nullptr, QString(), Qt::Key_Right);
    Teclar(f, nullptr, pQuantidade, Qt::Key_Return);
    Teclar(f, "Btn_Continuar", QString(), Qt::Key_Space);
}

TEST(PromocaoPeloOperador, LeveTresPagueDoisEBrindeEscolhidoPeloTeclado)
{
    const QString lFoto = QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_brindes.png"));
    TPeloOperador lOperador;
    QStringList lMensagens;
    // Starts true so that a gift form that never opens also fails the check at the end.
    bool lFechouNaPrimeira = true;
    // Answers the gift form in two rounds. The promotion allows 1 gift, so 2 must leave the form
    // open; visibility is read before the second round can close it. Home goes back to the first
    // column, where Brinde starts counting.
    const auto lBrindes = [&](QWidget *f) {
        Brinde(f, QStringLiteral("2"));
        lFechouNaPrimeira = !f->isVisible();
        f->grab().save(lFoto);
        Teclar(f, "DBGrd_Selecao", QString(), Qt::Key_Home);
        Brinde(f, QStringLiteral("1"));
    };
    QString lErro, lDesconto, lBrinde;
    double lPercentual = -1;
    const int lSaida = lOperador.Executar({lBrindes}, {1280, 800}, [&](TfMain *) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        try {
            CarregarFixtureImpostos(b);
            // Product 101 costs 100 and falls under the take-3-pay-2 rule. Promotion 2 is
            // triggered by 103 and gives 102, whose table price is 20.
            for (const char *c : {
                     "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0 "
                     "where ID = 1",
                     "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
                     "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 100)",
                     "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 102, 1, 20)",
                     "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 103, 1, 50)",
                     "update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1",
                     "insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, FK_PRODUTO, LEVEX_QUANT_LEVE, "
                     "LEVEX_QUANT_PAGUE) values (1, 21, 0, 0, 101, 3, 2)",
                     "insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, MULTI_QUANTIDADE, "
                     "MULTI_QUANTIDADE_BRINDE) values (2, 21, 14, 0, 1, 1)",
                     "insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, FK_PRODUTO, TIPO) values (1, 2, 103, 0)",
                     "insert into PEDIDO_DESCONTO_ITEM (ID, FK_PEDIDO_DESCONTO, FK_PRODUTO, TIPO) values (2, 2, 102, 1)",
                 })
                b->ExecuteSQL(nullptr, QString::fromUtf8(c));
            // The rules as the settings read them at start.
            TSysCfgGeralVenda *v = GSysCfg()->Geral()->Venda();
            v->VendaDesconto = TVendaDescTP_DescontoAutomatico;
            v->TabelaPrecoId = 1;
            TOtr_PedidoDesconto::ReloadDesconto();
            std::unique_ptr<TMov_VendaPedido> lPedido(TBase::Create<TMov_VendaPedido>(nullptr, b));
            TMov_VendaPedido *p = lPedido.get();
            TMov_VendaPedidoItem *i = TBase::Create<TMov_VendaPedidoItem>(p);
            p->Incluir();
            p->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(21);
            p->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
            p->Campo(QStringLiteral("FK_TABELA_PRECO"))->SetAsInteger(1);
            // One item object serves both lines: Incluir opens a line and Gravar ends it. After
            // the loop it stands on product 103, the one that triggers the gift, and is passed on
            // like that below.
            for (const auto &[lProduto, q] : {std::pair{101, 3.0}, std::pair{103, 1.0}}) {
                i->Incluir();
                i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(lProduto);
                i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(q);
                // What the sales screens run on every product or quantity typed.
                TOtr_PedidoDesconto::SetDesconto(i);
                if (lProduto == 101)
                    lPercentual = i->Campo(QStringLiteral("PERCENTUAL_DESCONTO"))->AsFloat();
                i->Gravar();
            }
            // Collects messages for the gift step alone: it is ended before the order is saved.
            TMensagensDoOperador lNaTela(lMensagens);
            // The gift promotion as the company's settings hold it after a start.
            TPedidoDesconto_MultiProd_Main m;
            m.ID = 2;
            m.TIPO = TPdDs_MultiProduto_PresenteAdicional;
            m.QUANTIDADE = 1;
            m.QUANTIDADE_BRINDE = 1;
            m.PRODUTOS = {{103, QStringLiteral("NOTEBOOK DIFERIDO")}};
            m.BRINDES = {{102, QStringLiteral("NOTEBOOK REDUZIDO")}};
            // Replaces the company's whole list, so the gift is the sole promotion in it; its ids
            // and quantities must match the rows inserted above.
            GSysCfg()->Empresa(21)->Venda()->Descontos = {m};
            TOtr_PedidoDesconto::SetDescontoMultiProd(21, i);
            lNaTela.Encerrar();
            p->Gravar();
            p->SendToDB();
            const Variant lId = p->Campo(QStringLiteral("ID"))->AsVariant();
            // Read from the stored row, not from the entity. A null in either column would make
            // the whole concatenation null, so the discount check also needs a rule id beside it.
            lDesconto = LeituraNota::Texto(LeituraNota::Valor(
                b, nullptr,
                QStringLiteral("select VALOR_DESCONTO || '/' || FK_DESC_AUTO from PEDIDO_ITEM where FK_PRODUTO = 101 "
                               "and FK_PEDIDO = %1").arg(lId.AsInteger())));
            lBrinde = LeituraNota::Texto(LeituraNota::Valor(
                b, nullptr,
                QStringLiteral("select QUANTIDADE || '/' || VALOR_UNITARIO || '/' || BRINDE from PEDIDO_ITEM where "
                               "FK_PRODUTO = 102 and FK_PEDIDO = %1").arg(lId.AsInteger())));
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    // Three units at 100 make 300 and two are paid, 200, so the discount is 100 - 66.667 = 33.333
    // percent, or 100.00 in money as checked below.
    EXPECT_NEAR(lPercentual, 100 - 200.0 / 3, 1e-3) << "the rule's discount, as the item was typed";
    EXPECT_EQ(lMensagens, QStringList{QStringLiteral("Quantidade total excede o limite!")});
    EXPECT_FALSE(lFechouNaPrimeira);
    EXPECT_TRUE(lDesconto.startsWith(QStringLiteral("100.00"))) << lDesconto.toStdString();
    // Eleven characters cover the quantity and the unit value to two decimals: the gift goes in at
    // 0.01, not at its table price of 20.
    EXPECT_EQ(lBrinde.left(11), QStringLiteral("1.0000/0.01")) << lBrinde.toStdString();
}

}  // namespace
