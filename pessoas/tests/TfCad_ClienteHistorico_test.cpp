/*
 * Plays scripts of keystrokes on the customer screen over a seeded database and checks what its
 * history pages end up showing. Each entry of kCasos pairs a script with the expected end state,
 * and the parameterised test hands it to the RoteiroTela fixture, which runs on the rows seeded
 * here. A second fixture builds the form by hand, since it has to click single rows and capture
 * the order ids sent to the printout. The print callback is static, so all instances of the form
 * share it: a test sets it before creating the form, and TearDown clears it.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "BaseClienteTela.h"
#include "pessoas/forms/TfCad_Cliente.h"
#include "pessoas/uTSel_CompraPedidoCliente.h"
#include "testkit/tela/RoteiroTela.h"

// What customer 16 bought, on the customer screen's two history pages: sales of
// March and May, a purchase from the same party and an order without lines (never
// listed), and a sale of another customer.

namespace {

// Adds orders, products and a second customer to what the base seeds. The orders point at customer
// 16, who is not inserted here, so the base set-up has to supply that row first.
class BaseHistorico : public BaseClienteTela {
protected:
    void SetUp() override
    {
        BaseClienteTela::SetUp();
        // A fatal assertion only leaves the function it fails in, so the base's SetUp may return
        // half done. Without this check the inserts would run on a database that is not ready.
        if (HasFatalFailure())
            return;
        // Parents come before the rows that refer to them: parties, order types and products, then
        // orders, then lines. Each total agrees with its lines, for example order 5001 has 3 x 10
        // = 30 and order 5002 has 2 x 4 = 8. Order 5003 hangs on type 91, the purchase, order 5004
        // belongs to customer 17, and 5005 has no line at all, so each of them should be left out
        // for a different reason.
        for (const char *s : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS, FISICA_JURIDICA) "
                 "values (2, 'LOJA CENTRO LTDA', 'CENTRO', 'S', 1, 'J')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS, CHK_CLIENTE, FISICA_JURIDICA) "
                 "values (17, 'JOAO LIMA', 'JOAO', 1, 'S', 'F')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (90, 0, 'VENDA')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (91, 1, 'COMPRA')",
                 "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO) values (201, 'PARAFUSO', 'P-1', 0)",
                 "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, TIPO) values (202, 'PORCA', 'P-2', 0)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                 "TOTAL_PEDIDO) values (5001, '5001', 2, 16, 90, 2, '2026-03-10', 30)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                 "TOTAL_PEDIDO) values (5002, '5002', 2, 16, 90, 4, '2026-05-20', 8)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                 "TOTAL_PEDIDO) values (5003, '5003', 2, 16, 91, 2, '2026-05-21', 50)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                 "TOTAL_PEDIDO) values (5004, '5004', 2, 17, 90, 2, '2026-03-11', 12)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                 "TOTAL_PEDIDO) values (5005, '5005', 2, 16, 90, 0, '2026-03-12', 0)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (1, 5001, 201, 3, 10)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (2, 5002, 202, 2, 4)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (3, 5003, 201, 5, 10)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (4, 5004, 201, 1, 12)"})
            Executar(QString::fromUtf8(s));
    }
};

using TelaHistorico = RoteiroTela<TfCad_Cliente, BaseHistorico>;

// Customer 16 found and current in the search, then pPasso on.
std::vector<Passo> NaMaria(std::initializer_list<Passo> pDepois)
{
    // Space names no field, so it goes to whatever control Return left focused. The steps passed
    // in are appended after these two and therefore start with the customer already chosen.
    std::vector<Passo> r{{.foco = "ED_Consulta", .texto = "MARIA", .tecla = Qt::Key_Return}, {.tecla = Qt::Key_Space}};
    r.insert(r.end(), pDepois);
    return r;
}

// Expected grid text separates columns with "|" and rows with ";".
// "5001|CENTRO|10/03/2026||30,00|2|||" is one row: number, company's short name, issue date, an
// empty column, total, status and three more empty columns. Dates are typed as bare digits, so
// 01032026 is 01/03/2026. With March as the period, 5001 (10/03) stays and 5002 (20/05) drops out,
// while 5004 and 5005 fall on days inside it and must be missing for their other reasons.
const CasoTela kCasos[] = {
    // The period keeps March's sale; the other customer's of the same days is not listed.
    {.nome = "historico_por_periodo",
     .roteiro = NaMaria({{.tecla = Qt::Key_H, .modificadores = Qt::AltModifier},
                         {.foco = "MkEd_DtIni", .texto = "01032026"},
                         {.foco = "MkEd_DtFim", .texto = "31032026"},
                         {.foco = "Btn_Filtrar", .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_Historico", .foco = "MkEd_DtIni",
     .textos = {{"DBLbl_ID3", "16"}, {"DBLbl_RazaoSocial2", "MARIA SOUZA"}, {"DBGr_Pedidos", "5001|CENTRO|10/03/2026||30,00|2|||"}}},
    // Without a period: every sale with lines, newest first; purchases and empty orders stay out.
    {.nome = "historico_sem_periodo_mais_novo_primeiro",
     .roteiro = NaMaria({{.tecla = Qt::Key_H, .modificadores = Qt::AltModifier},
                         {.foco = "Btn_Filtrar", .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_Historico",
     .textos = {{"DBGr_Pedidos", "5002|CENTRO|20/05/2026||8,00|4|||;5001|CENTRO|10/03/2026||30,00|2|||"}}},
    // Another page shuts the list: back on it, it is filtered again.
    {.nome = "outra_pagina_fecha_a_lista",
     .roteiro = NaMaria({{.tecla = Qt::Key_H, .modificadores = Qt::AltModifier},
                         {.foco = "Btn_Filtrar", .tecla = Qt::Key_Space},
                         {.tecla = Qt::Key_V, .modificadores = Qt::AltModifier},
                         {.tecla = Qt::Key_H, .modificadores = Qt::AltModifier}}),
     .botoes = "NEX", .pagina = "TabSht_Historico", .textos = {{"DBGr_Pedidos", ""}}},
    // No customer in the search: "Filtrar" lists nothing and only moves the focus.
    {.nome = "sem_cliente_filtrar_so_move_o_foco",
     .roteiro = {{.tecla = Qt::Key_H, .modificadores = Qt::AltModifier}, {.foco = "Btn_Filtrar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Historico", .foco = "MkEd_DtIni", .textos = {{"DBGr_Pedidos", ""}}},
    // While a customer is typed the history pages are shut.
    {.nome = "em_edicao_historico_fechado",
     .roteiro = {{.tecla = Qt::Key_F2}, {.tecla = Qt::Key_H, .modificadores = Qt::AltModifier}},
     .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert},
    // One product: its description beside it, only its lines.
    {.nome = "vendidos_de_um_produto",
     .roteiro = NaMaria({{.tecla = Qt::Key_V, .modificadores = Qt::AltModifier},
                         {.foco = "BtnEd_Produto", .texto = "201", .tecla = Qt::Key_Tab},
                         {.foco = "Btn_Filtrar2", .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_ProdutosVendidos", .foco = "MkEd_DtIni2",
     .textos = {{"Lbl_Produto", "PARAFUSO"}, {"DBLbl_RazaoSocial3", "MARIA SOUZA"},
                {"DBGr_ItemPedido", "5001|2|10/03/2026|201|P-1|PARAFUSO|3|10,00"}}},
    // A key that does not exist is emptied: every product of the sales is listed (the purchase's never).
    {.nome = "produto_inexistente_lista_todos",
     .roteiro = NaMaria({{.tecla = Qt::Key_V, .modificadores = Qt::AltModifier},
                         {.foco = "BtnEd_Produto", .texto = "999", .tecla = Qt::Key_Tab},
                         {.foco = "Btn_Filtrar2", .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_ProdutosVendidos",
     .textos = {{"BtnEd_Produto", ""}, {"Lbl_Produto", ""},
                {"DBGr_ItemPedido", "5002|4|20/05/2026|202|P-2|PORCA|2|4,00;5001|2|10/03/2026|201|P-1|PARAFUSO|3|10,00"}}},
    // "Faturado" (the last status) and a period.
    {.nome = "vendidos_faturados_no_periodo",
     .roteiro = NaMaria({{.tecla = Qt::Key_V, .modificadores = Qt::AltModifier},
                         {.foco = "CmbBox_StatusProdVendido", .texto = "F"},
                         {.foco = "MkEd_DtIni2", .texto = "01052026"},
                         {.foco = "MkEd_DtFim2", .texto = "31052026"},
                         {.foco = "Btn_Filtrar2", .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_ProdutosVendidos",
     .textos = {{"CmbBox_StatusProdVendido", "Faturado"}, {"DBGr_ItemPedido", "5002|4|20/05/2026|202|P-2|PORCA|2|4,00"}}},
};

TEST_P(TelaHistorico, RoteiroDeTeclas)
{
    // This two-argument Executar plays a script and compares the end state; the one-argument call
    // in SetUp runs a single SQL statement.
    Executar(GetParam(), "PEDIDO");
}

// The lambda turns nome into the last part of the test's name, as in
// Historico/TelaHistorico.RoteiroDeTeclas/historico_por_periodo. GoogleTest accepts only letters,
// digits and underscores there, and a nome may not occur twice in the table.
INSTANTIATE_TEST_SUITE_P(Historico, TelaHistorico, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

class ImprimirHistorico : public BaseHistorico {
protected:
    void TearDown() override
    {
        // The callback set by a test captures a list local to that test's body. Left in place it
        // would refer to a dead object, and the next form would still offer the print button.
        TfCad_Cliente::ImprimirPedidos() = nullptr;
        BaseHistorico::TearDown();
    }
    // Clicks the middle of the widget unless a point is given. A QPoint of (0, 0) counts as null,
    // so the exact top left corner cannot be asked for: it ends up as a click in the centre.
    void Clicar(QWidget *w, QPoint p = {})
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p.isNull() ? w->rect().center() : p);
        // Handles the events the click queued, so the assertions that follow see their effect.
        QApplication::processEvents();
    }
};

// Ticked orders go to the printout in the list's order; nothing ticked is refused;
// either way the grid shows every order again.
TEST_F(ImprimirHistorico, MarcadosVaoParaAImpressaoNaOrdemDaLista)
{
    QList<QList<qint32>> lImpressos;
    // Stores one inner list per call, so the result shows both how often the printout was asked
    // for and with which ids.
    TfCad_Cliente::ImprimirPedidos() = [&](const QList<qint32> &p) { lImpressos << p; };
    TfCad_Cliente *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->resize(1100, 760);
    t->show();
    // Only widgets of the active window receive keyboard focus, and the steps below depend on
    // focus.
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    TocarPassos(t, NaMaria({{.tecla = Qt::Key_H, .modificadores = Qt::AltModifier},
                            {.foco = "Btn_Filtrar", .tecla = Qt::Key_Space}}));
    auto *lImprimir = t->Botao(QStringLiteral("Btn_Imprimir"));
    ASSERT_TRUE(lImprimir->isVisible());
    Clicar(lImprimir);
    // Erros keeps growing during the test. This first refusal is message one; the refusal after
    // unticking everything makes the final size 2.
    EXPECT_EQ(Erros, QStringList{QStringLiteral("Nenhum Registro Selecionado!")});
    EXPECT_EQ(t->FCns_Pedido->DtSet()->RecordCount(), 2);
    EXPECT_TRUE(lImpressos.isEmpty());

    // "Selecionado" ticks both; a click on the first row unticks it again.
    Clicar(t->findChild<QWidget *>(QStringLiteral("Lbl_Selecionado")));
    EXPECT_EQ(t->FCns_Pedido->SelecionadoCount(), 2);
    auto *lGrade = t->Controle<QAbstractItemView>(QStringLiteral("DBGr_Pedidos"));
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // grid itself. Row 0 is 5002, the newest order, which leaves 5001 ticked.
    Clicar(lGrade->viewport(), lGrade->visualRect(lGrade->model()->index(0, 0)).center());
    EXPECT_EQ(t->FCns_Pedido->SelecionadoCount(), 1);
    SalvarTela(t, QStringLiteral("TfCad_Cliente_historico"));
    // One row is still ticked here; the click has to bring the other back, since the printout
    // below expects both ids.
    Clicar(t->findChild<QWidget *>(QStringLiteral("Lbl_Selecionado")));
    Clicar(lImprimir);
    Clicar(t->findChild<QWidget *>(QStringLiteral("Lbl_NaoSelecionado")));
    EXPECT_EQ(t->FCns_Pedido->SelecionadoCount(), 0);
    Clicar(lImprimir);
    // Three clicks on "Imprimir" give a single call, as the first and the last had nothing ticked.
    // 5002 precedes 5001 because the list runs from newest to oldest.
    EXPECT_EQ(lImpressos, (QList<QList<qint32>>{{5002, 5001}}));
    EXPECT_EQ(t->FCns_Pedido->DtSet()->RecordCount(), 2);
    EXPECT_EQ(Erros.size(), 2);
    delete t;
}

// Without the printout "Imprimir" is not offered.
TEST_F(ImprimirHistorico, SemImpressaoOBotaoFicaEscondido)
{
    TfCad_Cliente *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->show();
    QApplication::processEvents();
    TocarPassos(t, NaMaria({{.tecla = Qt::Key_V, .modificadores = Qt::AltModifier}}));
    SalvarTela(t, QStringLiteral("TfCad_Cliente_vendidos"));
    // The button's visibility means something only on its own page: isVisible is also false for a
    // widget on a hidden page, so checking from the sold products page would pass whatever the
    // button's state.
    TocarPassos(t, {{.tecla = Qt::Key_H, .modificadores = Qt::AltModifier}});
    EXPECT_FALSE(t->Botao(QStringLiteral("Btn_Imprimir"))->isVisible());
    delete t;
}

}  // namespace
