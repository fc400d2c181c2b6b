/*
 * Opens the management reports through the main menu, types their filters and reads the first page
 * of each resulting preview. Each test hands TPeloOperador::Executar a lambda that works on the
 * running TfMain and copies captions and page texts into locals declared outside it; the
 * expectations on them run once the program has returned. Previa is the shared last step: it reads
 * whichever screen is active, so it has to follow the key that generates the report. A failed
 * ASSERT inside the lambda only leaves the lambda, so the checks after Executar still run, on
 * values that may be empty.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include "AbrirPeloMenu.h"
#include "LojaDoPedido.h"
#include "FixtureImpostos.h"
#include "PeloTeclado.h"
#include "TDadosGerais.h"
#include "rtl/SysUtils.h"
#include "TextoDialogo.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "Menus.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "links/forms/uT_ControlOptionsFormLink.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatoriosgerenciais/forms/ifRel_CadCliente.h"
#include "relatoriosgerenciais/forms/ifRel_EstoqueTabelaPreco.h"
#include "relatoriosgerenciais/forms/ifRel_ProdutoComImpostoVenda.h"
#include "relatoriosgerenciais/forms/ifRel_VendasGeral.h"
#include "relatoriosgerenciais/forms/ifRel_VendasProduto.h"
#include "reports/TRelDocumento.h"
#include "testkit/tela/RoteiroTela.h"

// The registry reports as the operator meets them: zelnar on a new database, ADMIN
// logged in, "Relatórios › Cadastro › Cliente" opened beside another screen, the
// filters typed and "Gerar Relatorio" pressed by keys: the preview tab shows the
// customers. The same for the price table and the products with sales taxes, and
// the customer screen printed through its options menu.

namespace {

// %1: the company of the new database, which owns the customers.
const char *const kRegistros[] = {
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA, FK_EMPRESA) values (9001, 'CLIENTE "
    "DO OPERADOR', 'S', 1, 'J', %1)",
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA, FK_EMPRESA) values (9002, 'OUTRO "
    "CLIENTE', 'S', 2, 'F', %1)",
    "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (9001, 'GRUPO DO OPERADOR', 0)",
    "insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ORIGEM_MERCADORIA, ICMS_CST_INTERNO) "
    "values (9001, 9001, 9001, 0, '00')",
    "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (9001, 'TABELA DO OPERADOR', 0)",
    "insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS, CUSTO) values (9001, 'PRODUTO DO OPERADOR', 0, 0, 4)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (9001, 9001, 9001, 12.5)",
};

// The preview just opened, once its pages are laid out; the first page's text.
QString Previa(TfMain *m, QString &pCaption)
{
    // The cast is null when the active tab is not a preview. The marker text is then returned and
    // pCaption keeps its old value, so the caller's text check fails and prints a readable reason
    // instead of dereferencing null.
    auto *p = dynamic_cast<TfRel_Visualizador *>(m->TelaAtiva());
    if (!p)
        return QStringLiteral("<sem previa>");
    pCaption = p->Caption();
    // The viewer opens before its pages are ready, and FCanClose is the flag waited on for that.
    // Reading Documento() without this wait could find no document, which the return below turns
    // into an empty text.
    Esperar([p] { return p->FCanClose; });
    QApplication::processEvents();
    return p->ppViewer->Documento() ? p->ppViewer->Documento()->TextoDaPagina(0) : QString();
}

}  // namespace

TEST(RelatoriosGerenciaisPeloOperador, ClienteProdutoImpostoEImpressaoDaTelaPeloTeclado)
{
    TPeloOperador o;
    QString lCliente, lCaptionCliente, lPreco, lCaptionPreco, lImposto, lCaptionImposto, lCaptionTela;
    QStringList lOpcoes;
    bool lNaAba = false;
    const int lSaida = o.Executar({}, {1280, 800}, [&](TfMain *m) {
        // The smallest ID among the CADASTRO rows with CHK_EMPRESA = 'S' is the company. It is
        // kept as text because it is both spliced into the SQL and typed into the company fields.
        const QString lEmpresa = TBaseDadosPadrao::BD()
                                     ->GetLookup(Variant(QStringLiteral("S")), QStringLiteral("CHK_EMPRESA"),
                                                 QStringLiteral("CADASTRO"), QStringLiteral("min(ID)"))
                                     .AsString();
        // Only the two customer inserts carry %1; arg() returns the other statements unchanged.
        // The rows go in before any report opens, and the product, its fiscal row and its price
        // refer to each other by the shared ID 9001.
        for (const char *s : kRegistros)
            TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QString::fromUtf8(s).arg(lEmpresa));
        // The company's product fiscal group, as its fiscal settings would give it.
        GSysCfg()->Empresa(lEmpresa.toInt())->Fiscal()->ProdutoGrupoFiscal = 9001;
        // Another screen open first; the customer report beside it.
        ASSERT_TRUE(AbrirPeloMenu(m, {"Mn_RelCadFornecedor", "Mn_RelCadCliente"}));
        // This pointer is used again at the end of the lambda to print the customer screen, so its
        // tab must stay open while the two other reports are run.
        auto *c = dynamic_cast<TfRel_CadCliente *>(m->TelaAtiva());
        ASSERT_NE(c, nullptr);
        lNaAba = m->TelasAbertas().size() >= 2 && m->TelasAbertas().contains(c);
        TocarPassos(c, {{.foco = "CmbBox_Status", .tecla = Qt::Key_Down},
                        {.foco = "Ed_Bairro", .texto = "", .tecla = Qt::Key_Tab}});
        // End moves the status box to its last entry, overriding the Down pressed before. The
        // choice must let both customers through, since one has STATUS 1, the other STATUS 2, and
        // the preview is checked for both names.
        TocarPassos(c, {{.foco = "CmbBox_Status", .tecla = Qt::Key_End}});
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_cliente.png"));
        TocarPassos(c, {{.foco = "Btn_Gerar", .tecla = Qt::Key_Space}});
        lCliente = Previa(m, lCaptionCliente);
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_cliente_previa.png"));

        // The price table of the products.
        ASSERT_TRUE(AbrirPeloMenu(m, {"Mn_RelCadProduto"}));
        auto *p = dynamic_cast<TfRel_EstoqueTabelaPreco *>(m->TelaAtiva());
        ASSERT_NE(p, nullptr);
        // The company is typed only if the screen did not already open with one. The byte array
        // behind constData() is a temporary that lives until the end of the full expression, so it
        // covers the whole TocarPassos call but could not be kept in a step list built earlier.
        if (p->Texto(QStringLiteral("BtnEd_Empresa")).isEmpty())
            TocarPassos(p, {{.foco = "BtnEd_Empresa", .texto = lEmpresa.toUtf8().constData(), .tecla = Qt::Key_Tab}});
        // Table 9001 holds the one price inserted above, 12.5 for product 9001, which the preview
        // has to show as 12,50.
        TocarPassos(p, {{.foco = "BtnEd_Tabela1", .texto = "9001", .tecla = Qt::Key_Tab},
                        {.foco = "Btn_Gerar", .tecla = Qt::Key_Space}});
        lPreco = Previa(m, lCaptionPreco);
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_preco_previa.png"));

        // The products with the taxes of a sale.
        ASSERT_TRUE(AbrirPeloMenu(m, {"Mn_RelProdutoComImpostoVenda"}));
        auto *i = dynamic_cast<TfRel_ProdutoComImpostoVenda *>(m->TelaAtiva());
        ASSERT_NE(i, nullptr);
        if (i->Texto(QStringLiteral("BtnEd_Empresa")).isEmpty())
            TocarPassos(i, {{.foco = "BtnEd_Empresa", .texto = lEmpresa.toUtf8().constData(), .tecla = Qt::Key_Tab}});
        // This report needs a customer as well as a price table, because it works out the taxes of
        // a sale. Customer 9001 and table 9001 are the rows inserted at the start; Tab leaves each
        // field so that its value is taken before the next one is typed.
        TocarPassos(i, {{.foco = "BtnEd_Cliente", .texto = "9001", .tecla = Qt::Key_Tab},
                        {.foco = "BtnEd_TabelaPreco", .texto = "9001", .tecla = Qt::Key_Tab}});
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_imposto.png"));
        TocarPassos(i, {{.foco = "Btn_Gerar", .tecla = Qt::Key_Space}});
        lImposto = Previa(m, lCaptionImposto);
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_imposto_previa.png"));

        // The customer screen printed from its options menu, walked by the keyboard.
        for (int t = 0; t < m->getTbCtrl()->count(); ++t)
            if (m->getTbCtrl()->tabText(t) == c->Caption())
                m->getTbCtrl()->setCurrentIndex(t);
        // The loop above brings the customer tab back to the front by comparing tab texts with its
        // caption. Pending events are handled first so the page is really showing when its options
        // link is clicked.
        QApplication::processEvents();
        auto *lLink = c->findChild<TOptionsFormLink *>();
        ASSERT_NE(lLink, nullptr);
        QTest::mouseClick(lLink, Qt::LeftButton);
        QMenu *lMenu = lLink->PopupMenu()->Menu();
        // The visible entries are collected before the menu is walked, so the later check on
        // "Imprimir" tells a missing entry apart from one the keys did not reach.
        for (QAction *a : lMenu->actions())
            if (a->isVisible() && !a->isSeparator())
                lOpcoes << a->text();
        // No entry is active at first, so the first Down enters the menu, and the walk stops as
        // soon as "Imprimir" is highlighted. The limit of 8 presses keeps a menu without that
        // entry from looping for ever.
        for (int k = 0; k < 8 && (!lMenu->activeAction() || lMenu->activeAction()->text() != QLatin1String("Imprimir"));
             ++k)
            QTest::keyClick(lMenu, Qt::Key_Down);
        QTest::keyClick(lMenu, Qt::Key_Return);
        QApplication::processEvents();
        // Only the caption matters here, so the page text is dropped; the call is still needed for
        // its wait on the preview.
        Previa(m, lCaptionTela);
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_impressao_tela.png"));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(o.Erros, QString());
    EXPECT_TRUE(lNaAba);
    EXPECT_EQ(lCaptionCliente, QStringLiteral("Relatório: Analitico de Clientes #1"));
    EXPECT_TRUE(lCliente.contains(QStringLiteral("RELAÇÃO DE CLIENTES"))) << lCliente.toStdString();
    EXPECT_TRUE(lCliente.contains(QStringLiteral("CLIENTE DO OPERADOR")));
    EXPECT_TRUE(lCliente.contains(QStringLiteral("OUTRO CLIENTE")));
    EXPECT_EQ(lCaptionPreco, QStringLiteral("Relatório: cadastro produto - sintetico #1"));
    EXPECT_TRUE(lPreco.contains(QStringLiteral("PRODUTO DO OPERADOR"))) << lPreco.toStdString();
    EXPECT_TRUE(lPreco.contains(QStringLiteral("12,50")));
    EXPECT_EQ(lCaptionImposto, QStringLiteral("Relatório: Produto C/ Imposto para Venda #1"));
    EXPECT_TRUE(lImposto.contains(QStringLiteral("PRODUTOS COM IMPOSTO PARA VENDA"))) << lImposto.toStdString();
    EXPECT_TRUE(lOpcoes.contains(QStringLiteral("Imprimir")));
    // Only the start of the caption is compared, which leaves the part naming the printed screen
    // open.
    EXPECT_TRUE(lCaptionTela.startsWith(QStringLiteral("Relatório: Tela :"))) << lCaptionTela.toStdString();
}

// An order of two products keyed, settled and billed through "Pedido de Venda";
// "Relatórios › Vendas › Geral" opened beside it, today typed as the period and "Gerar
// Relatorio" pressed: the preview's daily total is the order's. Then "Relatórios › Vendas ›
// Produto" from the orders: each product with the quantity keyed, the total the order's.
TEST(RelatoriosGerenciaisPeloOperador, ResumoDeVendasDosPedidosDigitadosPeloTeclado)
{
    TPeloOperador o;
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    // The same answer is queued 16 times, as spare answers for more dialogs than the one expected.
    // Each records the text first and then decides on it: Return accepts the question about
    // settling the order, Escape turns down anything else. The lambdas hold lDialogos by
    // reference, so it must outlive the run.
    for (int i = 0; i < 16; ++i)
        lAcoes << [&lDialogos](QWidget *w) {
            lDialogos << TextoDialogo(w);
            Tecla(w, lDialogos.last().contains(QStringLiteral("baixar este Pedido")) ? Qt::Key_Return : Qt::Key_Escape);
        };
    QString lPrevia, lCaption, lTotal, lProdutos, lCaptionProdutos;
    bool lLado = false;
    const int lSaida = o.Executar(lAcoes, {1280, 860}, [&](TfMain *m) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        PrepararLojaDoPedido(b);
        // Company E1 is the installation's one company.
        GSysCfg()->Geral()->CfgDefault()->EmpresaId = 21;
        ASSERT_TRUE(AbrirPeloMenu(m, {"Mn_VendaPedido"}));
        auto *p = dynamic_cast<TfMov_VendaPedido *>(m->TelaAtiva());
        ASSERT_NE(p, nullptr);
        // Steps without foco name no control and depend on where the previous key left the focus,
        // so their order cannot be changed freely. Customer 31 is followed by two items, 2 of
        // 789101 and 1 of 789102; those quantities are what the product report is checked against:
        // 2,00 on the first product's line and 3,00 on the total.
        TocarPassos(p, {{.tecla = Qt::Key_F2},
                        {.texto = "31", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                        {.texto = "789101", .tecla = Qt::Key_Tab},
                        {.texto = "2", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier},
                        {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                        {.texto = "789102", .tecla = Qt::Key_Tab},
                        {.texto = "1", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier},
                        {.tecla = Qt::Key_F10},
                        {.foco = "MnBtn_Baixar", .tecla = Qt::Key_Space},
                        {.foco = "Btn_Faturar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        // An edit still open after billing is cancelled, so that the total below is read, and the
        // reports are opened, with no order left half edited.
        if (p->EmEdicao())
            p->FPedido->Cancelar();
        // The expected total comes from the database instead of a fixed figure, so it follows the
        // prices of the prepared shop. It sums all orders with STATUS 4, which means another order
        // in that status would change it.
        lTotal = b->GetLookup(Variant(qint32(4)), QStringLiteral("STATUS"), QStringLiteral("PEDIDO"),
                              QStringLiteral("sum(TOTAL_PEDIDO)"))
                     .AsString();
        ASSERT_TRUE(AbrirCaminhoNoMenu(m, {QStringLiteral("Relatórios"), QStringLiteral("Vendas"), QStringLiteral("Geral")}));
        auto *v = dynamic_cast<TfRel_VendasGeral *>(m->TelaAtiva());
        ASSERT_NE(v, nullptr);
        lLado = m->TelasAbertas().size() >= 2 && m->TelasAbertas().contains(p);
        // Eight digits, day first and without separators, as typed into the date fields. The date
        // is read once and kept in a named variable, so both reports get the same day and the
        // pointers in the steps stay valid.
        const QByteArray lHoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy")).toLatin1();
        TocarPassos(v, {{.foco = "MkEd_DataIni", .texto = lHoje.constData(), .tecla = Qt::Key_Tab},
                        {.foco = "MkEd_DataFim", .texto = lHoje.constData(), .tecla = Qt::Key_Tab}});
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_vendas.png"));
        TocarPassos(v, {{.foco = "Btn_Gerar", .tecla = Qt::Key_Space}});
        lPrevia = Previa(m, lCaption);
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_vendas_previa.png"));

        ASSERT_TRUE(
            AbrirCaminhoNoMenu(m, {QStringLiteral("Relatórios"), QStringLiteral("Vendas"), QStringLiteral("Produto")}));
        auto *pv = dynamic_cast<TfRel_VendasProduto *>(m->TelaAtiva());
        ASSERT_NE(pv, nullptr);
        // Space toggles chk_Fiscal from whatever state the screen opened it in, so a change of its
        // default would reverse the filter. The date fields and the button have other names here
        // than on the general sales report.
        TocarPassos(pv, {{.foco = "chk_Fiscal", .tecla = Qt::Key_Space},
                         {.foco = "MkEd_DtIni", .texto = lHoje.constData(), .tecla = Qt::Key_Tab},
                         {.foco = "MkEd_DtFim", .texto = lHoje.constData(), .tecla = Qt::Key_Tab}});
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_produtos.png"));
        TocarPassos(pv, {{.foco = "Btn_Consulta", .tecla = Qt::Key_Space}});
        lProdutos = Previa(m, lCaptionProdutos);
        m->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_operador_relatorio_produtos_previa.png"));
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(o.Erros, QString()) << o.Erros.toStdString();
    EXPECT_TRUE(lLado);
    // Comparing the whole list proves that the settling question came exactly once and that no
    // other dialog appeared, since every answered dialog adds its text.
    EXPECT_EQ(lDialogos, QStringList{QStringLiteral("Deseja realmente baixar este Pedido ?")});
    EXPECT_EQ(lCaption, QStringLiteral("Relatório: Vendas Resumido #1"));
    EXPECT_TRUE(lPrevia.contains(QStringLiteral("VENDAS RESUMIDO"))) << lPrevia.toStdString();
    // The comma in the mask asks for thousands grouping and 0.00 for two decimals, so 1234.5
    // becomes 1.234,50 with the decimal comma the previews use. An empty total would turn into
    // 0,00, which is why emptiness is ruled out next.
    const QString lEsperado = FormatFloat(QStringLiteral(",0.00"), lTotal.toDouble());
    ASSERT_FALSE(lTotal.isEmpty());
    EXPECT_GT(lTotal.toDouble(), 0);
    bool lDia = false;
    // Each "Total do Dia :" line overwrites the result, so the last one decides. With a single day
    // of orders there should be just one.
    for (const QString &l : lPrevia.split(QLatin1Char('\n')))
        if (l.contains(QStringLiteral("Total do Dia :")))
            lDia = l.contains(lEsperado);
    EXPECT_TRUE(lDia) << lEsperado.toStdString() << "\n" << lPrevia.toStdString();

    EXPECT_EQ(lCaptionProdutos, QStringLiteral("Relatório: Produtos Vendidos #1"));
    EXPECT_TRUE(lProdutos.contains(QStringLiteral("PRODUTOS VENDIDOS"))) << lProdutos.toStdString();
    QString lLinhaTotal, lLinha101;
    // simplified() reduces runs of blanks to one space, so the column padding does not matter and
    // " 2,00 " matches a whole column, not the end of 12,00. Excluding REDUZIDO separates the
    // first notebook from the other product whose name also contains NOTEBOOK.
    for (const QString &l : lProdutos.split(QLatin1Char('\n'))) {
        if (l.contains(QStringLiteral("Total :")))
            lLinhaTotal = l.simplified();
        if (l.contains(QStringLiteral("NOTEBOOK")) && !l.contains(QStringLiteral("REDUZIDO")))
            lLinha101 = l.simplified();
    }
    EXPECT_TRUE(lLinha101.contains(QStringLiteral(" 2,00 "))) << lLinha101.toStdString();
    EXPECT_TRUE(lLinhaTotal.contains(QStringLiteral(" 3,00 "))) << lLinhaTotal.toStdString();
    EXPECT_TRUE(lLinhaTotal.contains(lEsperado)) << lLinhaTotal.toStdString();
}
