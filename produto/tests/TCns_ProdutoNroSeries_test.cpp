/*
 * Tests the serial number and picture queries of a product, plus the two ways they are shown:
 * pictures as panels in a dynamic grid, and serial numbers in a picker dialog driven by keys. The
 * fixture seeds products, an order, serial numbers and pictures, and replaces the balance
 * procedure so that each balance is known. The queries take their parameters as public members set
 * before Abrir(), and the tests close them before changing a parameter.
 */
#include <gtest/gtest.h>

#include "BaseProduto.h"
#include "TAbsDtSet.h"
#include "produto/TCns_ProdutoNroSeries.h"
#include "produto/forms/TfCns_ProdutoNroSeries.h"
#include "produto/forms/GradeImagens.h"
#include "uT_GridManualDinamico.h"
#include "uT_TipoComumException.h"
#include "tela/RoteiroTela.h"

namespace {

// Products 1 (on an order) and 2 (on none), four serial numbers; the balance
// procedure is replaced by one that reads a small table.
class NroSeries : public BaseProduto {
protected:
    void SetUp() override
    {
        BaseProduto::SetUp();
        if (HasFatalFailure())
            return;
        // Run in order, one statement at a time, so that products and the order exist before the
        // rows that refer to them. The pictures of product 1 go in as 7 and then 5, which makes
        // the ordering by the query visible.
        for (const char *s :
             {"create table SALDO_TESTE (NRO_ID integer, SALDO numeric(18,4))",
              "insert into PRODUTO (ID, DESCRICAO) values (1, 'PISTOLA')",
              "insert into PRODUTO (ID, DESCRICAO) values (2, 'REVOLVER')",
              "insert into PEDIDO (ID) values (1)",
              "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO) values (1, 1, 1)",
              "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO) values (2, 1, 1)",
              "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (11, 1, 'A100')",
              "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (12, 1, 'A200')",
              "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (13, 1, 'A300')",
              "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (14, 2, 'B100')",
              "insert into SALDO_TESTE values (11, 1)",
              "insert into SALDO_TESTE values (12, 0)",
              "insert into SALDO_TESTE values (14, 5)",
              "insert into PRODUTO_IMAGEM (ID, FK_PRODUTO, PRINCIPAL) values (7, 1, 'N')",
              "insert into PRODUTO_IMAGEM (ID, FK_PRODUTO, PRINCIPAL) values (5, 1, 'S')",
              "insert into PRODUTO_IMAGEM (ID, FK_PRODUTO, PRINCIPAL) values (3, 2, 'S')"})
            Executar(QString::fromUtf8(s));
        // 11 has stock, 12 none, 13 an unknown balance (null).
        Executar(QStringLiteral("create or alter procedure SP_GET_NRO_SERIE_SALDO (NRO_SERIE_ID integer) "
                                "returns (SALDO numeric(18,4)) as begin "
                                "SALDO = null; select SALDO from SALDO_TESTE where NRO_ID = :NRO_SERIE_ID into :SALDO; "
                                "suspend; end"));
    }
    // Collects one column as text by walking the open dataset from its first row. It leaves the
    // dataset at the end, so a second call starts again with First(). It works for any query type
    // that has DtSet().
    template <class T>
    QStringList Coluna(T *q, const char *pCampo)
    {
        QStringList l;
        for (q->DtSet()->First(); !q->DtSet()->Eof(); q->DtSet()->Next())
            l << q->DtSet()->FieldByName(QLatin1String(pCampo))->AsString();
        return l;
    }
};

TEST_F(NroSeries, EmEstoqueOuSaldoDesconhecidoDeProdutosVendidos)
{
    // No product is set at first, so the query runs over all of them. Of the four serial numbers,
    // A200 drops out for its zero balance and B100 because its product is on no order, although it
    // has a balance of 5.
    std::unique_ptr<TCns_ProdutoNroSeries> q(TBase::Create<TCns_ProdutoNroSeries>(nullptr, FBase.get()));
    q->Abrir();
    // The item appears twice on orders, each serial number once; product 2 sold nothing.
    EXPECT_EQ(Coluna(q.get(), "NRO_SERIE"), (QStringList{QStringLiteral("A100"), QStringLiteral("A300")}));
    EXPECT_EQ(Coluna(q.get(), "NRO_ID"), (QStringList{QStringLiteral("11"), QStringLiteral("13")}));
    q->Fechar();
    // Narrowing to product 2 must still give nothing: choosing a product does not lift the
    // condition that it was sold.
    q->FProdutoID = 2;
    q->Abrir();
    EXPECT_TRUE(q->DtSet()->IsEmpty());
}

TEST_F(NroSeries, ImagensDoProdutoEPrincipais)
{
    std::unique_ptr<TCns_ProdutoImagem> q(TBase::Create<TCns_ProdutoImagem>(nullptr, FBase.get()));
    q->ProdutoId = 1;
    q->Abrir();
    EXPECT_EQ(Coluna(q.get(), "ID"), (QStringList{QStringLiteral("5"), QStringLiteral("7")}));
    q->Fechar();
    // Asks again for product 1 with Principal on, which leaves picture 5, the one marked S.
    q->ProdutoId = 1;
    q->Principal = true;
    q->Abrir();
    EXPECT_EQ(Coluna(q.get(), "ID"), QStringList{QStringLiteral("5")});
    q->Fechar();
    // Principal is still on here; product 3 has no pictures at all, so the result is empty either
    // way.
    q->ProdutoId = 3;
    q->Abrir();
    EXPECT_TRUE(q->DtSet()->IsEmpty());
}

// The pictures as panels: the grid runs the query's select, one panel per picture of the
// product; without a grid the call is refused.
TEST_F(NroSeries, ImagensNaGradeDePaineis)
{
    std::unique_ptr<TCns_ProdutoImagem> q(TBase::Create<TCns_ProdutoImagem>(nullptr, FBase.get()));
    try {
        q->AbrirGridDinamico();
        // Reached only if the call did not throw, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "sem grade";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("GridDinamico nao instanciado em: TCns_ProdutoImagem"));
    }
    std::unique_ptr<TForm> lForm(TComponent::Create<TForm>(nullptr));
    lForm->resize(900, 500);
    auto *lRolagem = new TScrollBox(lForm.get(), lForm.get());
    lRolagem->SetName(QStringLiteral("Sb_Imagens"));
    lRolagem->setGeometry(0, 0, 800, 400);
    auto *g = TComponent::Create<TGridManualDinamico>(lForm.get(), FBase.get());
    // The panels need a parent widget to be placed in; the scroll box belongs to the form, which
    // stays alive until the end of the test.
    g->SetMainParent(lRolagem);
    QList<int> lMostrados;
    // The panels' contents do not matter here, so the callback that would build them does nothing.
    g->IncrementoObjeto = [](TGridManualDinamico *, QWidget *, TAbsQuery *) {};
    // Called with the query on the row being shown, which makes the recorded IDs both a count and
    // an order of the panels.
    g->IncrementoDados = [&lMostrados](TGridManualDinamico *, QWidget *, TAbsQuery *d, const QString &) {
        lMostrados << d->FieldByName(QStringLiteral("ID")).AsInteger();
    };
    // Ties the query to the grid; from here AbrirGridDinamico() has a grid to run in and no longer
    // throws.
    LigarGradeImagens(q.get(), g);
    q->ProdutoId = 1;
    q->AbrirGridDinamico();
    // The grid must hold the select the query itself produces, including the product filter set
    // just before.
    EXPECT_EQ(g->SQLText(), q->RetornaSQL());
    EXPECT_EQ(lMostrados, (QList<int>{5, 7}));
    EXPECT_EQ(g->ObjectList().size(), 2);
}

// The picker by keys: the arrows move, Esc closes on the current row.
struct CasoPicker {
    const char *nome;
    int produto;
    int descidas;
    const char *escolhido;
};
// GoogleTest finds this by argument lookup and prints the case name; without it a failing case
// would be shown as raw bytes.
inline void PrintTo(const CasoPicker &c, std::ostream *os)
{
    *os << c.nome;
}
class Picker : public NroSeries, public testing::WithParamInterface<CasoPicker> {};

TEST_P(Picker, EscDevolveALinhaAtual)
{
    const CasoPicker &c = GetParam();
    QString lTitulo;
    // Execute() does not return until the dialog closes, so the keys are supplied beforehand by a
    // handler that receives the dialog's window. The handler has to end with Esc, or the test
    // would wait on the open dialog.
    RespostasDialogos r({[&](QWidget *w) {
        lTitulo = w->windowTitle();
        // The window is made active before any key is sent, so that the keys act on this dialog.
        QApplication::setActiveWindow(w);
        for (int i = 0; i < c.descidas; ++i)
            Tecla(w, Qt::Key_Down);
        // Lets the pending events of the arrow keys finish before the screen is captured and the
        // dialog closed.
        QApplication::processEvents();
        if (c.descidas > 0)
            SalvarTela(w, QStringLiteral("TfCns_ProdutoNroSeries"));
        Tecla(w, Qt::Key_Escape);
    }});
    EXPECT_EQ(TfCns_ProdutoNroSeries::Execute(c.produto), QString::fromUtf8(c.escolhido));
    EXPECT_EQ(lTitulo, QStringLiteral("Consulta de Número de Série [ESC Para Sair]"));
}
// Product 1 lists A100 and A300, since A200 has no stock, so a single step down already lands on
// A300. Product 2 gives an empty list, and closing it returns an empty text.
const CasoPicker kPickers[] = {
    {"esc_na_primeira", 1, 0, "A100"},
    {"seta_para_baixo_e_esc", 1, 1, "A300"},
    {"lista_vazia_devolve_vazio", 2, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(NroSeries, Picker, testing::ValuesIn(kPickers),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
