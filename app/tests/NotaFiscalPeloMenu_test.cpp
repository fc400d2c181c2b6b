/*
 * Bills an order and reads the resulting invoice counter back from a screen, within one run of the
 * program. The callback given to Executar first prepares the tables by SQL, then drives the order,
 * converter and numbering classes directly, and only after that works the window by keys. Each
 * stage feeds the next: the order's id goes to the converter, the invoice's id to the numbering,
 * and the stored counter to the parameters page. What the callback sees is copied to locals
 * declared outside it and compared once Executar has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/TOtr_NotaFiscalSetNumero.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "principal/forms/if_Main.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// zelnar started on a new database, ADMIN logged in: a settled order of three
// items is billed through the converter and numbered in batch; then "Parâmetros
// por Empresa", opened from the menu beside another screen, with the company
// picked by keys, shows the NF-e counter one step further.

namespace {

TEST(NotaFiscalPeloMenu, PedidoFaturadoENumeradoAvancaOContadorDaEmpresa)
{
    const QString lFoto =
        QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_nota_fiscal_contador.png"));
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    // A message nobody expects is closed and said, never left waiting.
    QStringList lMensagens;
    const auto Fechar = [&lMensagens](QWidget *w) {
        lMensagens << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Escape);
    };
    // One action answers one dialog, so up to three messages can be closed; any text they leave
    // fails the check that lMensagens is empty.
    const QList<RespostasDialogos::TAcao> lRespostas{Fechar, Fechar, Fechar};
    QString lErro, lNota, lCaption, lContador;
    bool lVisivel = false;
    // An ASSERT inside the callback leaves only the lambda and the checks at the end still run, so
    // the numbers start at values those checks reject.
    int lItens = -1, lStatusPedido = -1, lPagamentos = -1;
    double lTotal = -1, lIcms = -1, lSomaItens = -2;
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0, "
                                              "GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0 where ID = 1"));
        b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set DOC_FISCAL_NFE_MODELO55 = 'S', FK_PDV_TIPO_PEDIDO = 1"));
        // The last number used is 41 for company 21, the one the order is issued for, so the
        // invoice must get 42. The matching clause updates the company's row if there is one
        // instead of adding a second.
        b->ExecuteSQL(nullptr, QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE, "
                                              "NOTA_FISCAL_ULTIMO_NUMERO) values (21, '1', 41) matching (FK_EMPRESA)"));
        b->ExecuteSQL(nullptr, QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)"));
        // The items below set no price of their own, so the expected total rests on this list
        // price of 100.
        b->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) "
                                              "values (1, 101, 1, 100)"));
        b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set FK_TABELA_PRECO = 1"));
        // The SQL above changes only the tables; the settings tree already in memory has to be set
        // as well.
        GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
        // An exception is kept as text, so the screen part still runs and the check on lErro shows
        // the message.
        try {
            std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(nullptr, b));
            // Passing the order to Create is what links the two: no field set below ties an item
            // to its order.
            auto *i = TBase::Create<TMov_VendaPedidoItem>(p.get());
            p->Incluir();
            p->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(21);
            p->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
            p->Campo(QStringLiteral("FK_TABELA_PRECO"))->SetAsInteger(1);
            // Quantities 1, 2 and 3 at 100 each give 100 + 200 + 300 = 600. Each item is posted
            // with Gravar before the next Incluir, and the order is posted and sent after the
            // loop.
            for (double q : {1.0, 2.0, 3.0}) {
                i->Incluir();
                i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
                i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(q);
                i->Gravar();
            }
            p->Gravar();
            p->SendToDB();
            // The order is sent once as new and then reopened, so status 2 arrives as a change to
            // a stored order, before the converter is given its id.
            p->Editar();
            p->Campo(QStringLiteral("STATUS"))->SetAsInteger(2);
            p->Gravar();
            p->SendToDB();
            const qint32 lPedido = p->Campo(QStringLiteral("ID"))->AsInteger();
            std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
            c->SetPedidoID(lPedido);
            c->UtilizaFretePorContaPedido = true;
            // The converter returns a list of invoice ids; taking the first needs at least one to
            // have been made.
            const qint32 lId = c->Execute().first();
            std::unique_ptr<TOtr_NotaFiscalSetNumero> s(TBase::Create<TOtr_NotaFiscalSetNumero>(nullptr));
            s->Add(lId);
            s->Execute();
            // Reads a value back from the database by the new invoice's id. The field may be an
            // SQL expression: count(*) on NOTA_FISCAL_ITEM by FK_NOTA_FISCAL counts the invoice's
            // items.
            const auto L = [&](const QString &pCampo, const QString &pTabela = QStringLiteral("NOTA_FISCAL"),
                               const QString &pChave = QStringLiteral("ID")) {
                return b->GetLookup(Variant(lId), pChave, pTabela, pCampo, {}, nullptr, false);
            };
            lNota = L(QStringLiteral("SERIE || '/' || NRO_NOTA || '/' || STATUS")).AsString();
            lItens = L(QStringLiteral("count(*)"), QStringLiteral("NOTA_FISCAL_ITEM"), QStringLiteral("FK_NOTA_FISCAL")).AsInteger();
            lSomaItens = L(QStringLiteral("sum(TOTAL_ITEM)"), QStringLiteral("NOTA_FISCAL_ITEM"), QStringLiteral("FK_NOTA_FISCAL")).AsDouble();
            lTotal = L(QStringLiteral("TOTAL_PRODUTO")).AsDouble();
            lIcms = L(QStringLiteral("TOTAL_ICMS_VALOR")).AsDouble();
            lPagamentos = L(QStringLiteral("count(*)"), QStringLiteral("NOTA_FISCAL_PAGAMENTO"), QStringLiteral("FK_NOTA_FISCAL")).AsInteger();
            // This lookup is keyed by the order's id, not the invoice's, so L cannot serve here.
            lStatusPedido = b->GetLookup(Variant(lPedido), QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                         QStringLiteral("STATUS"), {}, nullptr, false)
                                .AsInteger();
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
        // Placed after the catch, so the instance is released even when the billing threw.
        TOtr_NotaFiscalNumero::LiberarInstancia();
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_ParametrosEmpresa"}));
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lCaption = t->Caption();
        NoControle(t, "Ed_Codigo", QStringLiteral("21"));
        NoControle(t, "BtBtn_Pesquisar", QString(), Qt::Key_Space);
        Pressionar(t, Qt::Key_F3);
        // The NF-e page of the print parameters, reached by keys on its tab row.
        auto *lEd = t->findChild<QWidget *>(QStringLiteral("DBEd_NT_UltimoNro"));
        ASSERT_NE(lEd, nullptr);
        // Every tab row above it, the outer one first, walked with the arrow keys.
        std::vector<std::pair<QTabWidget *, QWidget *>> lAbas;
        // Qt keeps a tab page inside a stacked widget inside the QTabWidget, so an ancestor whose
        // grandparent is a QTabWidget is one of its pages. Each pair holds the tab widget and the
        // page that leads to the field, innermost first.
        for (QWidget *x = lEd; x; x = x->parentWidget())
            if (auto *a = qobject_cast<QTabWidget *>(x->parentWidget() ? x->parentWidget()->parentWidget() : nullptr))
                lAbas.emplace_back(a, x);
        // Walked backwards because an inner tab row is not visible until the outer page holding it
        // is shown. The limit of count() presses ends the loop if the page is not reached.
        for (auto it = lAbas.rbegin(); it != lAbas.rend(); ++it)
            for (int k = 0; k < it->first->count() && it->first->currentWidget() != it->second; ++k) {
                it->first->tabBar()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(it->first->tabBar(), Qt::Key_Right);
                QApplication::processEvents();
            }
        // isVisible is true only when every ancestor is shown too, so this proves that the right
        // page was reached on each tab row.
        lVisivel = lEd->isVisible();
        if (auto *e = qobject_cast<QLineEdit *>(lEd))
            lContador = e->text();
        lMain->grab().save(lFoto);
        // F3 started an edit that is only looked at; it is dropped here so that nothing is left
        // pending when the callback ends.
        if (t->EmEdicao())
            t->Entidade()->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lMensagens, QStringList());
    // Series 1, number 41 + 1 = 42, status 1.
    EXPECT_EQ(lNota, QStringLiteral("1/42/1"));
    EXPECT_EQ(lItens, 3);
    EXPECT_DOUBLE_EQ(lTotal, 600);
    EXPECT_DOUBLE_EQ(lSomaItens, 600);
    // 108 is 18 percent of the 600 in products.
    EXPECT_DOUBLE_EQ(lIcms, 108);
    EXPECT_EQ(lPagamentos, 1);
    // The order went in with status 2; billing it must have moved it to 4.
    EXPECT_EQ(lStatusPedido, 4);
    EXPECT_EQ(lCaption, QStringLiteral("Parametros Por Empresa"));
    EXPECT_EQ(lContador, QStringLiteral("42"));
    EXPECT_TRUE(lVisivel);
}

}  // namespace
