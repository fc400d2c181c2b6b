/*
 * Drives the sales order form with scripted keys and compares the result with the screen, the
 * messages, the questions and the database. NaLinha, NovoComItem, Mais and DepoisDe compose the
 * scripts in kCasos, which one parameterized test plays; other tests open the form themselves and
 * use TocarPassos to look at states between steps. Deleting, cancelling and undoing a settlement
 * go through a worker registered before the tests start. The print tests register a callback in
 * place of the real printing and must remove it again, since it writes to a local variable.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "BaseTelaPedido.h"
#include "TControl.h"
#include "TPortaImpressaoLayout.h"
#include "TBaseDadosPadrao.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"
#include "uT_ModulosSistema.h"
#include "notafiscal/uTOtr_PedidoExcluir.h"
#include "pedido/TPortaPedidoExcluir.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"
#include "enums/TImpressaoModeloVenda.h"
#include "enums/TImpressaoOrcamentoModeloTipo.h"
#include "enums/TUsuarioTipo.h"

// Messages readable in a failure.

namespace {

using TelaVendaPedido = RoteiroTela<TfMov_VendaPedido, BaseTelaPedido>;

// The program's start hands the invoice folder's worker to the order screen.
const bool kExclusao = [] {
    // Registered while the program's static objects are built, so it is in place before any test
    // runs; kExclusao exists only to give the lambda that moment. Each call gets its own worker,
    // destroyed on return. Excluir and Cancelar report true whenever they return, while
    // CancelaBaixa passes on its own result.
    TPortaPedidoExcluir::SetExecutar([](qint32 pPedido, TPortaPedidoExcluir::TOperacao pOperacao) {
        std::unique_ptr<TOtr_PedidoExcluir> e(TBase::Create<TOtr_PedidoExcluir>(nullptr));
        if (pOperacao == TPortaPedidoExcluir::Excluir)
            e->Excluir(pPedido);
        else if (pOperacao == TPortaPedidoExcluir::Cancelar)
            e->Cancelar(pPedido);
        else
            return e->CancelaBaixa(pPedido);
        return true;
    });
    return true;
}();

// Searches all, then the order of the row reached with pDescer Down keys.
std::vector<Passo> NaLinha(int pDescer, std::initializer_list<Passo> pDepois)
{
    // Home puts the cursor on the first row, so pDescer counts from the top. With the seeded data
    // row 0 is the settled order 2 and row 1 the open order 1, and the cases depend on that order.
    std::vector<Passo> r{{.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}, {.foco = "DBGr_Pedidos", .tecla = Qt::Key_Home}};
    for (int i = 0; i < pDescer; ++i)
        r.push_back({.tecla = Qt::Key_Down});
    r.insert(r.end(), pDepois);
    return r;
}

// F2, customer 31, and an item of pBarras with pQuantidade typed, left open.
std::vector<Passo> NovoComItem(const char *pBarras, const char *pQuantidade)
{
    // After Ctrl+N the steps name no widget: they go by where Tab leaves the focus in the item
    // panel, so another tab order there changes what they type into. The item is not posted; the
    // caller continues with Ctrl+G to post it or Ctrl+L to drop it, and F10 before either is
    // refused.
    return {{.tecla = Qt::Key_F2},
            {.foco = "DBEd_Cliente", .texto = "31", .tecla = Qt::Key_Tab},
            {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
            {.texto = pBarras, .tecla = Qt::Key_Tab},
            {.texto = pQuantidade, .tecla = Qt::Key_Tab}};
}

std::vector<Passo> Mais(std::vector<Passo> r, std::initializer_list<Passo> pDepois)
{
    r.insert(r.end(), pDepois);
    return r;
}

// pSQL written by another workstation before the steps.
std::vector<Passo> DepoisDe(const char *pSQL, std::vector<Passo> r)
{
    // Put before the first step, the change is already in the database when the search lists the
    // orders. To change an order after it was listed, set outraEstacao in a later step, as
    // cancelar_baixa_do_reaberto_recusado does.
    r.insert(r.begin(), Passo{.outraEstacao = pSQL});
    return r;
}

const char *const kBaixar = "Deseja realmente baixar este Pedido ?";

// PEDIDO.STATUS reads 1 open, 2 settled, 3 cancelled, 4 invoiced. Two units of 789101 make 200 and
// one of 789102 makes 50; the 10 typed on the first item takes 20 off, hence 250 and 230. Under
// price table 2 the same two units come to 160. The condition P.ID > 2 passes over the seeded
// orders. Several refusals also count rows, so a message shown after the change was made would
// still fail. GravadoPelaTelaERecalculadoComOsMesmosTotais replays kCasos[0], so that entry must
// stay first.
const CasoTela kCasos[] = {
    {.nome = "novo_com_dois_itens_e_desconto_gravado",
     .roteiro = Mais(NovoComItem("789101", "2"),
                     {{.tecla = Qt::Key_Tab}, {.tecla = Qt::Key_Tab}, {.texto = "10", .tecla = Qt::Key_Tab},
                      {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier},
                      {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                      {.texto = "789102", .tecla = Qt::Key_Tab}, {.texto = "1", .tecla = Qt::Key_Tab},
                      {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier}, {.tecla = Qt::Key_F10}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO P where P.ID > 2 and P.STATUS = 1 and P.TOTAL_PRODUTO = 250 and P.TOTAL_PEDIDO = 230 and "
                 "P.TOTAL_DESCONTO = 20 and (select count(*) from PEDIDO_ITEM I where I.FK_PEDIDO = P.ID) = 2",
     .linhas = 1, .linhasGrade = 1},
    {.nome = "f10_com_item_aberto_recusa_e_segue_editando",
     .roteiro = Mais(NovoComItem("789101", "2"), {{.tecla = Qt::Key_F10}}),
     .botoes = "GC", .pagina = "TabSht_Dados", .estado = dsInsert, .contagem = "select count(*) from PEDIDO",
     .linhas = 2, .erros = {"Por favor grave ou cancele o item primeiro !"}},
    {.nome = "ctrl_l_cancela_o_item_e_os_totais_voltam",
     .roteiro = Mais(NovoComItem("789101", "3"), {{.tecla = Qt::Key_L, .modificadores = Qt::ControlModifier}}),
     .botoes = "GC", .pagina = "TabSht_Dados", .estado = dsInsert,
     .textos = {{"DBGr_PedidoItens", ""}, {"DBLbl_TotalProdutos", "0,00"}}},
    {.nome = "editar_pedido_baixado_recusado", .roteiro = NaLinha(0, {{.tecla = Qt::Key_F3}}),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .erros = {"Você não pode editar ou alterar este pedido"}},
    {.nome = "baixar_o_aberto_passa_a_baixado",
     .roteiro = NaLinha(1, {{.foco = "MnBtn_Baixar", .tecla = Qt::Key_Space}}), .respostas = {Qt::Key_Return},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO where ID = 1 and STATUS = 2 and DATA_SAIDA_ENTRADA is not null",
     .linhas = 1, .perguntas = {kBaixar}, .linhasGrade = 1},
    {.nome = "faturar_o_aberto_recusado",
     .roteiro = NaLinha(1, {{.foco = "Btn_Faturar", .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_Dados", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL", .linhas = 0,
     .erros = {"Somente pedidos Baixados podem ser Faturados!"}},
    {.nome = "faturar_o_baixado_gera_a_nota",
     .roteiro = NaLinha(0, {{.foco = "Btn_Faturar", .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_Dados", .estado = dsBrowse,
     .contagem = "select count(*) from NOTA_FISCAL N join PEDIDO P on P.ID = N.FK_PEDIDO where P.ID = 2 and "
                 "P.STATUS = 4 and (select count(*) from NOTA_FISCAL_ITEM I where I.FK_NOTA_FISCAL = N.ID) = 1",
     .linhas = 1, .textos = {{"DBLbl_Status", "Faturado"}}},
    {.nome = "copiar_o_baixado_abre_um_novo_sem_numero_status_nem_totais_herdados",
     .roteiro = NaLinha(0, {{.foco = "Btn_Copiar", .tecla = Qt::Key_Space}}),
     .botoes = "GC", .pagina = "TabSht_Dados", .estado = dsInsert, .contagem = "select count(*) from PEDIDO",
     .linhas = 2, .campo = "STATUS", .valor = "1",
     .textos = {{"DBLbl_TotalProdutos", "200,00"}, {"DBLbl_PedidoId", "0"}}},
    {.nome = "outra_tabela_reprecifica_os_itens",
     .roteiro = Mais(NovoComItem("789101", "2"),
                     {{.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier},
                      {.foco = "DBBtnEd_TabelaPreco", .tecla = Qt::Key_End},
                      {.tecla = Qt::Key_Backspace},
                      {.texto = "2", .tecla = Qt::Key_Tab}}),
     .respostas = {Qt::Key_S}, .botoes = "GC", .pagina = "TabSht_Dados", .estado = dsInsert,
     .perguntas = {"Deseja recalcular todo o pedido com esta tabela de preço?"},
     .textos = {{"DBLbl_TotalProdutos", "160,00"}}},
    {.nome = "excluir_o_aberto_apaga_o_pedido",
     .roteiro = NaLinha(1, {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO where ID = 1", .linhas = 0,
     .perguntas = {"Deseja realmente excluir pedido de venda?"}},
    {.nome = "excluir_sem_confirmar_mantem_o_pedido",
     .roteiro = NaLinha(1, {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_N}, .botoes = "NEX", .pagina = "TabSht_Dados", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO where ID = 1", .linhas = 1,
     .perguntas = {"Deseja realmente excluir pedido de venda?"}},
    {.nome = "excluir_o_cancelado_recusado",
     .roteiro = DepoisDe("update PEDIDO set STATUS = 3 where ID = 2",
                        NaLinha(0, {{.foco = "Btn_Excluir", .tecla = Qt::Key_Space}})),
     .botoes = "NEX", .pagina = "TabSht_Dados", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO where ID = 2 and STATUS = 3", .linhas = 1,
     .erros = {"Este pedido já está cancelado!"}},
    {.nome = "cancelar_baixa_volta_o_pedido_a_aberto",
     .roteiro = NaLinha(0, {{.foco = "Btn_CancelarBaixa", .tecla = Qt::Key_Space}}),
     .respostas = {Qt::Key_S}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO where ID = 2 and STATUS = 1 and DATA_SAIDA_ENTRADA is null", .linhas = 1,
     .perguntas = {"Tem certeza que deseja cancelar a baixa deste pedido?"}, .linhasGrade = 1},
    // Listed settled, reopened elsewhere before the click.
    {.nome = "cancelar_baixa_do_reaberto_recusado",
     .roteiro = NaLinha(0, {{.outraEstacao = "update PEDIDO set STATUS = 1 where ID = 2", .foco = "Btn_CancelarBaixa",
                             .tecla = Qt::Key_Space}}),
     .botoes = "NEX", .pagina = "TabSht_Dados", .estado = dsBrowse,
     .contagem = "select count(*) from PEDIDO where ID = 2 and STATUS = 1", .linhas = 1,
     .erros = {"Somente pedidos Baixados podem ter a baixa cancelada!"}},
    {.nome = "numero_12_nao_acha_o_1",
     .roteiro = {{.foco = "Ed_Nro_Pedido", .texto = "12"}, {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 0},
    {.nome = "total_digitado_leva_uma_virgula_so",
     .roteiro = {{.foco = "Ed_Valor", .texto = "1,2,3"}, {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 0,
     .textos = {{"Ed_Valor", "1,23"}}},
    {.nome = "total_100_acha_o_aberto",
     .roteiro = {{.foco = "Ed_Valor", .texto = "100"}, {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 1},
};

TEST_P(TelaVendaPedido, Roteiro)
{
    Executar(GetParam(), "PEDIDO");
}

// Each nome ends up in a test name, which takes letters, digits and underscores and must not
// repeat.
INSTANTIATE_TEST_SUITE_P(TfMov_VendaPedido, TelaVendaPedido, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The grid editing contract: the item being typed shows in the grid, stays in
// edit across the panel's fields and reaches the totals once, when Ctrl+G posts it.
TEST_F(TelaVendaPedido, ItemDigitadoNaGradeEPostadoUmaVez)
{
    TfMov_VendaPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    // Qt reports a focus widget only in the active window, and the steps without a foco depend on
    // it.
    QApplication::setActiveWindow(t);
    t->Pesquisar();
    SalvarTela(t, QStringLiteral("TfMov_VendaPedido_consulta"));
    TocarPassos(t, NovoComItem("789101", "2"));
    auto *g = t->findChild<QAbstractItemView *>(QStringLiteral("DBGr_PedidoItens"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->model()->rowCount(), 1) << "the row being inserted shows";
    EXPECT_EQ(t->FPedidoItem->DtSet()->State(), dsInsert);
    // The typed 2 x 100 is not in the header yet; it arrives with the post.
    EXPECT_EQ(t->FPedido->Campo(QStringLiteral("TOTAL_PRODUTO"))->AsFloat(), 0.0);
    // Two Tabs move on through the panel's fields; leaving a field must not post the row.
    TocarPassos(t, {{.tecla = Qt::Key_Tab}, {.tecla = Qt::Key_Tab}});
    EXPECT_EQ(t->FPedidoItem->DtSet()->State(), dsInsert) << "still in edit across the panel";
    TocarPassos(t, {{.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier}});
    EXPECT_EQ(t->FPedidoItem->DtSet()->State(), dsBrowse);
    // A second item from the item button: the panel opens on an empty row.
    TocarPassos(t, {{.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier}});
    EXPECT_EQ(t->FPedidoItem->DtSet()->State(), dsInsert);
    EXPECT_EQ(t->findChild<QLineEdit *>(QStringLiteral("DBBtnEd_ProdutoCodBarras"))->text(), QString());
    TocarPassos(t, {{.tecla = Qt::Key_L, .modificadores = Qt::ControlModifier}});
    EXPECT_EQ(g->model()->rowCount(), 1) << "Ctrl+L took the open row away";
    // 200 is the first item counted once: the dropped empty row added nothing and took nothing
    // away.
    EXPECT_EQ(t->FPedido->Campo(QStringLiteral("TOTAL_PRODUTO"))->AsFloat(), 200.0);
    EXPECT_EQ(t->FPedido->Campo(QStringLiteral("TOTAL_PRODUTO"))->AsFloat(), 200.0);
    EXPECT_FALSE(t->findChild<QWidget *>(QStringLiteral("DBBtnEd_ProdutoCodBarras"))->isEnabled());
    SalvarTela(t, QStringLiteral("TfMov_VendaPedido_dados"));
    // The order itself was never saved, so its insert is cancelled before the form is deleted.
    t->FPedido->Cancelar();
    delete t;
}

// An item's quantity and price that the parameters keep from typing look read-only, and the keys
// pass them by; typed ones look and act as any field.
TEST_F(TelaVendaPedido, QuantidadeEValorSemDigitarParecemSomenteLeitura)
{
    for (const bool lDigita : {false, true}) {
        SCOPED_TRACE(lDigita ? "digitados" : "nao_digitados");
        // One arg() fills both %1 marks, so the two parameters change together. The base class is
        // named to reach the Executar that takes SQL, not the one that plays a case.
        BaseTelaPedido::Executar(QStringLiteral("update PARAMETROS set PDV_DIGITA_QUANTIDADE = '%1', PDV_DIGITA_VALOR = '%1'")
                     .arg(QLatin1String(lDigita ? "S" : "N")));
        // The update went straight to the database, so the cached PARAMETROS must be dropped
        // before the form is created, or the form could still see the previous setting.
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("PARAMETROS"));
        TfMov_VendaPedido *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        QApplication::setActiveWindow(t);
        // NovoComItem is not used because it types a quantity; here the script stops on the Tab
        // after the barcode, and the focus it leaves is what is tested.
        TocarPassos(t, {{.tecla = Qt::Key_F2},
                        {.foco = "DBEd_Cliente", .texto = "31", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                        {.texto = "789101", .tecla = Qt::Key_Tab}});
        for (const char *n : {"DBEd_Quantidade", "DBEd_Valor"}) {
            auto *e = t->findChild<QLineEdit *>(QLatin1String(n));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->isReadOnly(), !lDigita) << n;
            // Both sides are booleans, so this one line wants the button-face colour when typing
            // is off and any other colour when it is on.
            EXPECT_EQ(e->palette().color(QPalette::Base) == ColorToQColor(clBtnFace), !lDigita) << n;
        }
        if (lDigita) {
            // Tab after the barcode lands on the quantity when it can be typed. Otherwise it
            // passes quantity and price, goes to the save button, and the item keeps a quantity of
            // 1.
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("DBEd_Quantidade"));
        } else {
            SalvarTela(t, QStringLiteral("TfMov_VendaPedido_item_sem_digitar"));
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Btn_GravarItem"));
            EXPECT_DOUBLE_EQ(t->FPedidoItem->Campo(QStringLiteral("QUANTIDADE"))->AsFloat(), 1.0);
        }
        // The item belongs to the order, so its open row is cancelled first.
        t->FPedidoItem->Cancelar();
        t->FPedido->Cancelar();
        delete t;
    }
}

// What "Imprimir" does with each print setting of the company: the dynamic
// report it runs, with its title and parameters, or the setting's message; a
// setting this installation does not print yet greys the button out, its tip
// saying why.
struct CasoImpressao {
    const char *nome;
    bool orcamento;
    // The first two hold enum values as int, cast back in the test. dinamico goes into both the
    // sale and the quote settings, so it is the title that shows which of the two was used.
    int tipoVenda, tipoOrcamento, dinamico, modeloOrcamento;
    // The '|' decides how the test reads this: with one it is the expected report run, without one
    // the expected message, so a message must not contain it.
    const char *relatorio;  // "id|title|order" or the error; null: greyed out
};

// The first entry must be a sale, as its order is picked from a list that shows sales only. The
// id|title|order entries end in 2, the order on row 0. A quote set to use the sale's setting
// follows it fully: the title is the sale's, and a fixed sale model greys the button out for the
// quote as well.
const CasoImpressao kImpressoes[] = {
    {"venda_dinamico", false, TImpTpVnd_Dinamico, 0, 7, 0, "7|Pedido de Vendas|2"},
    {"venda_dinamico_sem_relatorio", false, TImpTpVnd_Dinamico, 0, 0, 0,
     "Não há um modelo dinâmico de Pedido de vendas selecionado nas configurações da empresa!"},
    {"venda_modelo_fixo_indisponivel", false, TImpTpVnd_Fixo, 0, 7, 0, nullptr},
    {"venda_layout_indisponivel", false, TImpTpVnd_Layout, 0, 0, 0, nullptr},
    {"venda_mini_impressora_indisponivel", false, TImpTpVnd_MiniImpressora, 0, 7, 0, nullptr},
    {"orcamento_dinamico", true, TImpTpVnd_Dinamico, TImpOrcmntTp_Dinamico, 8, 0, "8|Orçamento de Vendas|2"},
    {"orcamento_modelo_fixo_indisponivel", true, TImpTpVnd_Dinamico, TImpOrcmntTp_Fixo, 8, 3, nullptr},
    {"orcamento_usa_o_da_venda", true, TImpTpVnd_Dinamico, TImpOrcmntTp_UsaPedidoVenda, 9, 0,
     "9|Pedido de Vendas|2"},
    {"orcamento_usa_a_venda_em_modelo_fixo", true, TImpTpVnd_Fixo, TImpOrcmntTp_UsaPedidoVenda, 9, 0, nullptr},
};

// Gives the print tests a suite name of their own; the kCasos scripts are not run again, since
// they are instantiated for TelaVendaPedido alone.
class ImpressaoDoPedido : public TelaVendaPedido {};

TEST_F(ImpressaoDoPedido, SegueAConfiguracaoDaEmpresa)
{
    QString lRodado;
    // Takes the place of the report run: it records id, title and first parameter for the
    // comparison with CasoImpressao::relatorio, and expects two parameters. It holds a reference
    // to lRodado, so it must be removed before this test returns.
    TRel_VisualizadorDinamico::SetExecutor([&lRodado](qint32 pId, const QStringList &, const std::vector<Variant> &p,
                                                      const QString &pTitulo, const TOnBeforeExecute &, const QString &) {
        lRodado = QStringLiteral("%1|%2|%3").arg(pId).arg(pTitulo).arg(p.empty() ? QString() : p.front().AsString());
        EXPECT_EQ(p.size(), 2u);
    });
    TSysCfgEmpresaImpressao *lImpressao = GSysCfg()->Empresa(21)->Impressao();
    // A printable setting is needed before the form opens, otherwise the button could be greyed
    // out and the press below would do nothing.
    lImpressao->Venda.TipoImpressao = TImpTpVnd_Dinamico;
    TfMov_VendaPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    // Nothing listed yet: nothing to print.
    TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
    EXPECT_EQ(Erros, QStringList{QStringLiteral("Não há nenhum registro para imprimir!")});
    auto *lBotao = t->findChild<QWidget *>(QStringLiteral("Btn_Imprimir"));
    // The first case from the list's row, the others from the page of that order, shown
    // again after each change: the list shows sales only, so the order's type turns into
    // a quote in place.
    bool lPrimeiro = true;
    for (const CasoImpressao &c : kImpressoes) {
        SCOPED_TRACE(c.nome);
        // Both records are cleared per case, so a report or message left from the case before
        // cannot satisfy this one.
        Erros.clear();
        lRodado.clear();
        // The change is made on the type row, TIPO_PEDIDO 1, not on the order: 8 makes it a quote,
        // 0 a sale.
        BaseTelaPedido::Executar(QStringLiteral("update TIPO_PEDIDO set TIPO = %1 where ID = 1").arg(c.orcamento ? 8 : 0));
        lImpressao->Venda.TipoImpressao = TImpressaoModeloVenda(c.tipoVenda);
        lImpressao->Venda.DinamicoID = c.dinamico;
        lImpressao->Orcamento.TipoImpressao = TImpressaoOrcamentoModeloTipo(c.tipoOrcamento);
        lImpressao->Orcamento.DinamicoID = c.dinamico;
        lImpressao->Orcamento.Modelo = c.modeloOrcamento;
        if (lPrimeiro)
            TocarPassos(t, NaLinha(0, {{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}}));
        else
            TocarPassos(t, {{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Left}, {.tecla = Qt::Key_Right}});
        lPrimeiro = false;
        if (!c.relatorio) {
            EXPECT_FALSE(lBotao->isEnabled());
            EXPECT_TRUE(lBotao->toolTip().startsWith(QStringLiteral("Esta instalação ainda não imprime pedidos")))
                << lBotao->toolTip().toStdString();
            continue;
        }
        EXPECT_TRUE(lBotao->isEnabled());
        EXPECT_TRUE(lBotao->toolTip().isEmpty());
        TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        const QString lEsperado = QString::fromUtf8(c.relatorio);
        if (lEsperado.contains(QLatin1Char('|')) || lEsperado.isEmpty()) {
            EXPECT_EQ(lRodado, lEsperado);
            EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char(' ')).toStdString();
        } else {
            EXPECT_EQ(Erros, QStringList{lEsperado});
            EXPECT_TRUE(lRodado.isEmpty());
        }
    }
    TRel_VisualizadorDinamico::SetExecutor({});
    delete t;
}

// The mini-printer setting prints the order through the receipt route with the company's receipt
// layout; without a layout chosen it says so.
TEST_F(ImpressaoDoPedido, MiniImpressoraPelaRotaDoRecibo)
{
    QString lRodado;
    // With this route registered the mini-printer setting leaves the button enabled, while
    // kImpressoes, whose test registers none, expects the same setting greyed out. The callback
    // records "layout|order" for the checks below.
    TPortaImpressaoLayout::SetImprimirPedidoMini(
        [&lRodado](qint32 pLayout, qint32 pPedido) { lRodado = QStringLiteral("%1|%2").arg(pLayout).arg(pPedido); });
    TSysCfgEmpresaImpressao *lImpressao = GSysCfg()->Empresa(21)->Impressao();
    lImpressao->Venda.TipoImpressao = TImpTpVnd_MiniImpressora;
    lImpressao->Venda.LayoutMini = 5;
    TfMov_VendaPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    TocarPassos(t, NaLinha(0, {{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}}));
    auto *lBotao = t->findChild<QWidget *>(QStringLiteral("Btn_Imprimir"));
    EXPECT_TRUE(lBotao->isEnabled());
    const QString lId = t->FPedido->Campo(QStringLiteral("ID"))->AsString();
    TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
    EXPECT_EQ(lRodado, QStringLiteral("5|") + lId);
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char(' ')).toStdString();
    lRodado.clear();
    // The page is not shown again after this change, so the press itself must read the layout: 0
    // means none chosen and gives the message with nothing printed.
    lImpressao->Venda.LayoutMini = 0;
    TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
    EXPECT_TRUE(lRodado.isEmpty());
    EXPECT_EQ(Erros, QStringList{QStringLiteral("Não há um layout de mini impressora selecionado nas configurações da empresa!")});
    // Taken out again because it refers to lRodado and because a route left in place would be seen
    // by later tests.
    TPortaImpressaoLayout::SetImprimirPedidoMini({});
    delete t;
}

// "Mais infor." opens the customer only for a user who may see it.
TEST_F(TelaVendaPedido, MaisInformacoesRecusaOClienteDeOutroVendedor)
{
    // Two sellers are set up: customer 31 belongs to 62 while user 1 is employee 61, so the two do
    // not match until the last part of the test.
    BaseTelaPedido::Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (61, 'VENDEDOR A', 'S', 0)"));
    BaseTelaPedido::Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (62, 'VENDEDOR B', 'S', 0)"));
    BaseTelaPedido::Executar(QStringLiteral("update CADASTRO set FK_VENDEDOR = 62 where ID = 31"));
    BaseTelaPedido::Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 61 where ID = 1"));
    TfMov_VendaPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::setActiveWindow(t);
    TocarPassos(t, NaLinha(0, {{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right},
                               {.foco = "Btn_MaisInfo", .tecla = Qt::Key_Space}}));
    EXPECT_TRUE(Erros.isEmpty()) << "an administrator sees every customer";

    // A copy by value of the current user, put back at the end because DadosGerais outlives this
    // test.
    const TUsuarioVO lAntes = *DadosGerais->UsuarioAtual();
    DadosGerais->UsuarioAtual()->ID = 1;
    DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
    // Loaded, the type and the permission entry are all set by hand here, so the refusal below
    // comes from this setup and not from what the database holds for user 1.
    TSysCfgUsuarios *u = GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID);
    u->Loaded = true;
    u->UsuarioTipo = UsTp_Usuario;
    u->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(Modulo_FuncVendedorPedido.Modulo()), TRecPermissoes{});
    GSysCfg()->Geral()->Venda()->VisualizacaoVendedor = TVisuVend_Vendas;
    // The form stayed open through the change of user, so the permission has to be looked up at
    // the press.
    TocarPassos(t, {{.foco = "Btn_MaisInfo", .tecla = Qt::Key_Space}});
    EXPECT_EQ(Erros, QStringList{QStringLiteral("Você não tem permissão para visualizar este cliente!")});

    Erros.clear();
    // Only the customer's seller changes, to 61, the user's own employee; that alone must lift the
    // refusal.
    BaseTelaPedido::Executar(QStringLiteral("update CADASTRO set FK_VENDEDOR = 61 where ID = 31"));
    TocarPassos(t, {{.foco = "Btn_MaisInfo", .tecla = Qt::Key_Space}});
    EXPECT_TRUE(Erros.isEmpty()) << "the customer's own seller";
    *DadosGerais->UsuarioAtual() = lAntes;
    delete t;
}

// An order typed and saved on the screen, then recalculated by the database: the item's
// VALOR_TOTAL is its goods value both ways and every header total reads the same.
TEST_F(TelaVendaPedido, GravadoPelaTelaERecalculadoComOsMesmosTotais)
{
    Executar(kCasos[0], "PEDIDO");
    const Variant lPedido = Valor(QStringLiteral("select max(ID) from PEDIDO"));
    // Orders 1 and 2 are seeded; a larger ID proves that the screen saved a new one.
    ASSERT_GT(lPedido.AsInteger(), 2);
    const QString lDoPedido = QStringLiteral(" from PEDIDO where ID = %1").arg(lPedido.AsInteger());
    // Sorted by SEQUENCIA inside the subquery so that list() joins the items in the same order at
    // both readings.
    const QString lDosItens =
        QStringLiteral(" from (select VALOR_TOTAL from PEDIDO_ITEM where FK_PEDIDO = %1 order by SEQUENCIA)")
            .arg(lPedido.AsInteger());
    // The names go into the SQL and into the labels as they are, so each must be a column of
    // PEDIDO.
    static const char *const kTotais[] = {
        "TOTAL_PRODUTO",   "TOTAL_DESCONTO",        "TOTAL_ACRESCIMO",    "TOTAL_IPI",      "TOTAL_SUBS_TRIB_BASE",
        "TOTAL_SUBS_TRIB_VALOR", "TOTAL_FCP_ST_BASE", "TOTAL_FCP_ST_VALOR", "TOTAL_FCP_BASE", "TOTAL_FCP_VALOR",
        "TOTAL_ICMS",      "TOTAL_FRETE",           "TOTAL_SUBSIDIO",     "TOTAL_SEGURO",   "TOTAL_RTC_BASE",
        "TOTAL_CBS",       "TOTAL_IBS_UF",          "TOTAL_IBS_MUN",      "TOTAL_ISEL",     "TOTAL_PEDIDO",
    };
    // Reads the saved row again at each call. A null total counts as 0 and sums are rounded to two
    // decimals, giving text such as TOTAL_PRODUTO=250.00, so a null at one reading and 0 at the
    // other compare equal.
    const auto Ler = [&] {
        QStringList l;
        for (const char *c : kTotais)
            l << QString::fromLatin1(c) + QLatin1Char('=') +
                     QString::number(Valor(QStringLiteral("select coalesce(%1, 0)").arg(QLatin1String(c)) + lDoPedido).AsDouble(), 'f', 2);
        l << QStringLiteral("VALOR_TOTAL=") +
                 Valor(QStringLiteral("select list(VALOR_TOTAL, ';')") + lDosItens).AsString();
        return l;
    };
    const QStringList lPelaTela = Ler();
    // Fixes two known totals first, since two readings of nothing but zeros would also agree.
    EXPECT_TRUE(lPelaTela.contains(QStringLiteral("TOTAL_PRODUTO=250.00"))) << lPelaTela.join(u' ').toStdString();
    EXPECT_TRUE(lPelaTela.contains(QStringLiteral("TOTAL_PEDIDO=230.00"))) << lPelaTela.join(u' ').toStdString();
    BaseTelaPedido::Executar(QStringLiteral("execute procedure SP_PEDIDO_RECALCULO_EXECUTE(%1)").arg(lPedido.AsInteger()));
    const QStringList lRecalculado = Ler();
    ASSERT_EQ(lRecalculado.size(), lPelaTela.size());
    // Compared entry by entry, so a failure shows the column that differs.
    for (int i = 0; i < lPelaTela.size(); ++i)
        EXPECT_EQ(lRecalculado.at(i).toStdString(), lPelaTela.at(i).toStdString());
}

}  // namespace
