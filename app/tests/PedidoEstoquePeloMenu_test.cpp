/*
 * Builds and settles an order through its entity classes inside the running program, then reads
 * the resulting stock twice: from the database procedure and from the text of the product grid.
 * The callback given to Executar seeds prices and parameters, saves the order, changes its status
 * and only then opens the product screen, so the search sees the moved balance. Results travel out
 * in locals captured by reference and are checked after the program has ended. The two helpers
 * find a grid column by field name and read a cell as it is displayed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QTest>

#include "DBGrids.h"
#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TAbsDtSet.h"
#include "ZelnarPrograma.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "principal/forms/if_Main.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// zelnar started on a new database, ADMIN logged in: an order of three items of
// one product, built through the entities, saves with its taxes and is settled;
// then "Produto", opened from the menu beside another screen and searched by
// keys, shows in its stock column the balance the order moved.

namespace {

// Compares field names without regard to case and returns the first matching index, or -1 when the
// grid has no such column.
int Coluna(TDBGrid *pGrade, const QString &pCampo)
{
    for (int c = 0; c < pGrade->ColumnCount(); ++c)
        if (pGrade->Columns(c).FieldName.compare(pCampo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString Celula(TDBGrid *pGrade, int pLinha, const QString &pCampo)
{
    const int c = Coluna(pGrade, pCampo);
    // A missing column or model gives a marker text instead of an empty cell, so the failed check
    // names the field. Read as a number the marker gives 0, which cannot pass for -6.
    if (c < 0 || !pGrade->model())
        return QStringLiteral("<sem coluna %1>").arg(pCampo);
    // Without a role, data() gives the display text, so numbers arrive formatted for the screen
    // and need a locale to be parsed back.
    return pGrade->model()->index(pLinha, c).data().toString().trimmed();
}

TEST(PedidoEstoquePeloMenu, PedidoBaixadoMoveOEstoqueDaTelaDeProduto)
{
    const QString lFoto = QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_produto_estoque.png"));
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    // These starting values differ from the expected 108 and -6, as -1 rows does from at least
    // one, so a callback that stops early cannot pass.
    double lIcms = -1, lSaldo = 1;
    QString lErroPedido, lDescricao, lEstoque, lCaption;
    int lLinhas = -1;
    const int lSaida = lOperador.Executar({}, {1280, 800}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', "
                                              "STATUS_TP_PEDIDO = 0 where ID = 1"));
        b->ExecuteSQL(nullptr, QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)"));
        b->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) "
                                              "values (1, 101, 1, 100)"));
        // The order built below sets no type, and its items no unit price; type 1, price table 1
        // and the price of 100 come from these seeded rows.
        b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1"));
        // An exception is kept as text, so the screen part still runs and the message shows up in
        // the check on lErroPedido.
        try {
            std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(nullptr, b));
            // The item entity is created on the order, which the unique_ptr holds; nothing here
            // deletes it separately.
            auto *i = TBase::Create<TMov_VendaPedidoItem>(p.get());
            p->Incluir();
            p->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(21);
            p->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
            p->Campo(QStringLiteral("FK_TABELA_PRECO"))->SetAsInteger(1);
            // Three separate items of the same product: 1 + 2 + 3 = 6 units at 100 give 600. Each
            // is closed with its own Gravar before the order's Gravar.
            for (double q : {1.0, 2.0, 3.0}) {
                i->Incluir();
                i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
                i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(q);
                i->Gravar();
            }
            p->Gravar();
            p->SendToDB();
            const Variant lId = p->Campo(QStringLiteral("ID"))->AsVariant();
            // Sums the stored rows, so it has to follow SendToDB: 18 + 36 + 54 = 108.
            lIcms = b->GetLookup(lId, QStringLiteral("FK_PEDIDO"), QStringLiteral("PEDIDO_ITEM"),
                                 QStringLiteral("sum(VALOR_ICMS)"), {}, nullptr, false)
                        .AsDouble();
            // Settling is a second edit of the saved order: status 2, Gravar, SendToDB. The
            // balance is read after it.
            p->Editar();
            p->Campo(QStringLiteral("STATUS"))->SetAsInteger(2);
            p->Gravar();
            p->SendToDB();
            // The procedure call stands where a table name would. The key 0 compared with the
            // literal 0 holds for any row, so nothing is filtered out.
            lSaldo = b->GetLookup(Variant(0), QStringLiteral("0"), QStringLiteral("SP_GET_PRODUTO_SALDO(21, 101, 0, 0)"),
                                  QStringLiteral("SALDO"), {}, nullptr, false)
                         .AsDouble();
        } catch (const std::exception &e) {
            lErroPedido = QString::fromUtf8(e.what());
        }
        // Another screen first, then the products beside it.
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_CadProduto"}));
        // The cast is to the general register form, so it does not prove which register opened;
        // the caption kept next does.
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lCaption = t->Caption();
        Digitar(t, "Ed_Consulta", QStringLiteral("NOTEBOOK"), Qt::Key_Return);
        // The search's grid.
        auto *lGrade = t->findChild<TDBGrid *>(QStringLiteral("Grd_Grade"));
        ASSERT_NE(lGrade, nullptr);
        lLinhas = lGrade->model() ? lGrade->model()->rowCount() : -1;
        // The row is found by ID, not by position, since the search may return several products.
        // If 101 is absent both texts stay empty and the description check fails.
        for (int n = 0; n < lLinhas; ++n)
            if (Celula(lGrade, n, QStringLiteral("ID")) == QLatin1String("101")) {
                lDescricao = Celula(lGrade, n, QStringLiteral("DESCRICAO"));
                lEstoque = Celula(lGrade, n, QStringLiteral("ESTOQUE"));
            }
        lMain->grab().save(lFoto);
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErroPedido, QString());
    EXPECT_DOUBLE_EQ(lIcms, 108);  // 18 % of 600
    // No stock was entered for the product here, so 6 units out of nothing give -6.
    EXPECT_DOUBLE_EQ(lSaldo, -6);
    EXPECT_EQ(lCaption, QStringLiteral("Cadastro de Produto"));
    EXPECT_GE(lLinhas, 1);
    EXPECT_EQ(lDescricao, QStringLiteral("NOTEBOOK"));
    // The column as shown, pt-BR: thousands with dots, decimals after the comma.
    EXPECT_DOUBLE_EQ(QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(lEstoque.trimmed()), -6) << lEstoque.toStdString();
}

} // namespace
