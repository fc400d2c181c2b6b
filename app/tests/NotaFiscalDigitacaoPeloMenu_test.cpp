/*
 * Follows one sale through the program, from order to invoice to instalments, and compares the
 * screen with the database at the end. A single answer lambda, repeated in lAcoes, recognises each
 * dialog by class or text, while the callback given to Executar fills the tables and presses the
 * keys. The two share lDialogos, lPerguntasDuplicata and lDetalhes, which decide some answers and
 * are checked afterwards. The order of the steps counts: the term goes on the order before it is
 * billed, and the item's details are opened after the invoice has been saved.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/forms/ifCns_Generica.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "ImpressaoListas.h"
#include "Auxiliares.h"

// zelnar started on a new database, ADMIN logged in: an order typed in "Pedido de
// Vendas" (beside "Unidades") and billed opens on "Digitação de Nota Fiscal";
// there, by keys only, the first item's quantity goes from 2 to 3, F10 saves the
// invoice with its new totals (the receivables question answered no), and
// "Gerar/Regerar Duplicatas" makes the three instalments of the order's term,
// shown on "Duplicatas"; then the first item's "Outras Info." and, with the item in
// edit, its "Detalhamento Específico" (medicines picked) open, and are left unsaved.

namespace {

TEST(NotaFiscalDigitacaoPeloMenu, PedidoFaturadoAbreNaNotaQueGravaEGeraDuplicatas)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    // The first receivables question (after F10) answered no, the second yes; the
    // billing screen left with Esc; the current-account lookup takes its first row.
    QStringList lDialogos;
    // Raised before it is compared: the first question makes it 1 and gets Esc, the second makes
    // it 2 and gets Return.
    int lPerguntasDuplicata = 0;
    // The item's detail forms, once the invoice is saved: the kind picker takes its second line
    // (medicines), the forms are left with Esc.
    QStringList lDetalhes;
    QList<RespostasDialogos::TAcao> lAcoes;
    // Eleven copies of one answer, which looks at the dialog in front of it and not at its own
    // place in the list, so the dialogs need no fixed order here.
    for (int i = 0; i < 11; ++i)
        lAcoes << [&](QWidget *w) {
            const QString t = TextoDialogo(w);
            // The record keeps the first 60 characters, enough for the 31 of the success message
            // looked up at the end. The branches below test the whole text in t.
            lDialogos << (w->inherits("TfOtr_MovimentoFatura") ? S("<fatura>") : t.left(60));
            const auto lNoFoco = [w](Qt::Key k) {
                // Qt gives the keyboard focus inside the active window, so the dialog is made
                // active first. The key goes to the focused control, or to the dialog itself when
                // it has none.
                QApplication::setActiveWindow(w);
                QApplication::processEvents();
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k);
            };
            if (w->inherits("TfMov_NotaFiscalItemOutrasInfo") || w->inherits("TfMov_NotaFiscalItemMedicamento")) {
                lDetalhes << S(w->metaObject()->className());
                lNoFoco(Qt::Key_Escape);
            } else if (w->inherits("TfOtr_ConsultaTipo") && !lDetalhes.isEmpty()) {
                // Reached only after a detail form has been recorded. A picker shown earlier in
                // the run leaves lDetalhes empty and is handled by the branches below.
                lDetalhes << S("TfOtr_ConsultaTipo");
                // One Down moves from the first line to the second, the kind that lTipoDetalhe is
                // expected to show as 2.
                lNoFoco(Qt::Key_Down);
                lNoFoco(Qt::Key_Return);
            } else if (w->inherits("TfOtr_MovimentoFatura"))
                Tecla(w, Qt::Key_Escape);
            else if (auto *c = qobject_cast<TfCns_Generica *>(w)) {
                // The lookup searches, then its first row is chosen.
                QTest::keyClick(c->focusWidget() ? c->focusWidget() : c, Qt::Key_Return);
                // The Return before this went to the search. The focus has to move to the grid, or
                // the next Return would search again and choose nothing.
                c->DBGrid->setFocus();
                QTest::keyClick(c->DBGrid, Qt::Key_Return);
            } else if (t.contains(S("Tentar Novamente")))
                Tecla(w, Qt::Key_Escape);
            else if (t.contains(S("Deseja gerar Duplicatas")))
                Tecla(w, ++lPerguntasDuplicata == 1 ? Qt::Key_Escape : Qt::Key_Return);
            else
                Tecla(w, Qt::Key_Return);
        };
    QString lCaption, lTotalTela, lPagina;
    // Starting values that the checks reject, for a callback that stops at a failed ASSERT before
    // they are filled.
    int lParcelasNaGrade = -1, lTipoDetalhe = -1;
    TDataSetState lEstadoFinal = dsInactive;
    const QString &lBase = lOperador.Base;
    const int lSaida = lOperador.Executar(lAcoes, {1366, 900}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(b);
        // Product 101 costs 100, so the total goes from 200 to 300 when the quantity goes from 2
        // to 3. The statements with "matching" work whether or not the fixture already holds the
        // row. The three days of the term are what gives three instalments.
        for (const char *c : {
                 "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0, "
                 "NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1",
                 "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 100)",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 101, '789101')",
                 "update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1, PDV_DIGITA_QUANTIDADE = 'S', "
                 "PDV_DIGITA_VALOR = 'S', DOC_FISCAL_NFE_MODELO55 = 'S'",
                 "update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE, NFCE_SERIE) "
                 "values (21, '1', '2') matching (FK_EMPRESA)",
                 "update or insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', 'TRIBUTADA') matching (ID)",
                 "update TIPO_PEDIDO set FK_SITUACAO_TRIB_DEFAULT = 1 where ID = 1",
                 "update or insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE') matching (ID)",
                 "update PRODUTO set FK_PRODUTO_UNIDADE = 1",
                 // The term of three instalments (30/60/90) and the bank account the receivables go to.
                 "insert into FATURA_PRAZO (ID, DESCRICAO, TIPO, STATUS, TIPO_CONTA) values (1, '30/60/90', 0, 0, 0)",
                 "insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (101, 1, 30)",
                 "insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (102, 1, 60)",
                 "insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (103, 1, 90)",
                 "update CADASTRO set TIPO_COBRANCA = 1 where ID = 31",
                 "insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO) "
                 "values (1, 'BANCO UM', 0, 0, 21, 1)",
             })
            b->ExecuteSQL(nullptr, S(c));
        // The company and the price table are also set in memory, because the program was already
        // running when these rows were written.
        DadosGerais->SetEmpresaID(21);
        GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_VendaPedido"}));
        // The invoice screen's own menu row is in use.
        auto *lMenuNota = dynamic_cast<TMenuItem *>(lMain->FindComponent(S("Mn_NotaFiscalDigitacao")));
        ASSERT_NE(lMenuNota, nullptr);
        EXPECT_TRUE(lMenuNota->Enabled());
        auto *p = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(p, nullptr);
        // Most of these steps name no control, so they depend on where the screen leaves the
        // focus: customer 31, a new item, its barcode, quantity 2, the item stored with Ctrl+G and
        // the order saved with F10.
        TocarPassos(p, {{.tecla = Qt::Key_F2}, {.texto = "31", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                        {.texto = "789101", .tecla = Qt::Key_Tab}, {.texto = "2", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier},
                        {.tecla = Qt::Key_F10}});
        // Has to come after F10, when the order's row exists, and before the billing, so that the
        // invoice is made from an order that has the term.
        b->ExecuteSQL(nullptr, S("update PEDIDO set FK_FATURA_PRAZO = 1"));
        TocarPassos(p, {{.foco = "MnBtn_Baixar", .tecla = Qt::Key_Space}, {.foco = "Btn_Faturar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        auto *t = dynamic_cast<TfMov_NotaFiscal *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr) << "the billed order did not open on the invoice screen";
        lCaption = t->Caption();
        // The billed items carry the sale's CFOP, as an order type with one gives them.
        b->ExecuteSQL(nullptr, S("update NOTA_FISCAL_ITEM set FK_CFOP = coalesce(FK_CFOP, 1), "
                                 "FK_SITUACAO_TRIB = coalesce(FK_SITUACAO_TRIB, 1), FK_PRODUTO_UNIDADE = coalesce(FK_PRODUTO_UNIDADE, 1)"));
        // coalesce fills empty columns alone, here and in the item update, so whatever the billing
        // wrote is kept.
        b->ExecuteSQL(nullptr, S("update NOTA_FISCAL set FK_CFOP = coalesce(FK_CFOP, 1)"));
        std::vector<Passo> lQuantidade{{.tecla = Qt::Key_F3},
                                       {.foco = "Btn_ItemEditar", .tecla = Qt::Key_Space},
                                       {.foco = "DBEd_Qtde", .tecla = Qt::Key_End}};
        // The caret is at the end, so six Backspaces remove up to six characters, such as 2,0000.
        // Without them the 3 would be added to the old quantity and not replace it.
        for (int i = 0; i < 6; ++i)
            lQuantidade.push_back({.tecla = Qt::Key_Backspace});
        lQuantidade.push_back({.texto = "3", .tecla = Qt::Key_Tab});
        lQuantidade.push_back({.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier});
        TocarPassos(t, lQuantidade);
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_nota_fiscal_digitacao.png")));
        // Saving brings the first receivables question, answered no, so the instalments counted
        // later come from the button below.
        TocarPassos(t, {{.tecla = Qt::Key_F10}});
        // The page is brought to the front first, because a button on a hidden page cannot take
        // the focus.
        if (auto *g = t->findChild<TPageControl *>(S("PgCtrl_TabSht_Principal")))
            g->setCurrentWidget(t->findChild<QWidget *>(S("TabSht_Duplicata")));
        TocarPassos(t, {{.foco = "Btn_RegerarDuplicatas", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_nota_fiscal_duplicatas.png")));
        // Three at 100 each, so the control has to show 300,00.
        lTotalTela = TextoDoControle(t->findChild<QWidget *>(S("DBEd_TotalProdutoValor")));
        lPagina = t->PgCtrl_Cadastro->currentWidget()->objectName();
        // Counted in the screen's own data set; the same three are counted again in the database
        // after the run.
        lParcelasNaGrade = t->FCnsContaParcela->DtSet()->RecordCount();
        // The first item's other information, then its specific detail picked for the item in edit;
        // the item and the invoice are left without saving.
        TocarPassos(t, {{.tecla = Qt::Key_P, .modificadores = Qt::AltModifier},
                        {.foco = "Btn_OutrasInfo", .tecla = Qt::Key_Space},
                        {.tecla = Qt::Key_F3},
                        {.foco = "Btn_ItemEditar", .tecla = Qt::Key_Space},
                        {.foco = "Btn_VeiculosNovos", .tecla = Qt::Key_Space}});
        // Read while the item is still in edit, since the next keys drop the change.
        lTipoDetalhe = t->FMov_NtFiscalItem->Campo(S("TIPO_INFORMACAO_ADICIONAL"))->AsInteger();
        lMain->grab().save(lBuild.absoluteFilePath(S("operador_nota_fiscal_detalhamento.png")));
        // The item is left before the invoice that holds it; the state read next has to be
        // dsBrowse, with no edit open.
        TocarPassos(t, {{.tecla = Qt::Key_L, .modificadores = Qt::ControlModifier}, {.tecla = Qt::Key_F9}});
        lEstadoFinal = t->FMov_NtFiscal->DtSet()->State();
        TocarPassos(t, {{.foco = "Ed_NroNota", .tecla = Qt::Key_F4}});
        // If an edit is still open in spite of F9 it is cancelled, so that the program does not
        // close in the middle of it.
        if (t->EmEdicao())
            t->FMov_NtFiscal->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    EXPECT_EQ(lCaption, S("Digitação de Nota Fiscal"));
    // One question from F10 and one from the button; the texts recorded are printed when the
    // number differs.
    EXPECT_EQ(lPerguntasDuplicata, 2) << lDialogos.join(S(" | ")).toStdString();
    EXPECT_TRUE(lDialogos.contains(S("Duplicatas geradas com sucesso!"))) << lDialogos.join(S(" | ")).toStdString();
    EXPECT_EQ(lTotalTela, S("300,00"));
    EXPECT_EQ(lPagina, S("TabSht_Principal"));
    EXPECT_EQ(lParcelasNaGrade, 3);
    EXPECT_EQ(Contar(lBase, S("select count(*) from NOTA_FISCAL where TOTAL_PRODUTO = 300")), 1);
    EXPECT_EQ(Contar(lBase, S("select count(*) from NOTA_FISCAL_ITEM where QUANTIDADE = 3")), 1);
    // The joins lead from the instalment through its account to the invoice, so instalments not
    // tied to an invoice are not counted.
    EXPECT_EQ(Contar(lBase, S("select count(*) from CONTA_PARCELA P join CONTA C on C.ID = P.FK_CONTA "
                              "join NOTA_FISCAL N on N.ID = C.FK_NOTA_FISCAL")), 3);
    // Compared in whole cents, so that a rounding difference is not hidden. For example, 100,00
    // split as three times 33,33 gives 9999 against 10000, and the check fails unless one
    // instalment takes up the missing cent.
    EXPECT_EQ(Contar(lBase, S("select cast(sum(P.VALOR_PARCELA) * 100 as integer) from CONTA_PARCELA P")),
              Contar(lBase, S("select cast(TOTAL_NOTA * 100 as integer) from NOTA_FISCAL")));
    // The list also fixes the order: the other information first, then the picker, then the form
    // for the kind picked.
    EXPECT_EQ(lDetalhes, (QStringList{S("TfMov_NotaFiscalItemOutrasInfo"), S("TfOtr_ConsultaTipo"),
                                      S("TfMov_NotaFiscalItemMedicamento")}));
    EXPECT_EQ(lTipoDetalhe, 2);
    EXPECT_EQ(lEstadoFinal, dsBrowse);
    // The kind was 2 on the screen and is on no stored row, so leaving the item and the invoice
    // really dropped it.
    EXPECT_EQ(Contar(lBase, S("select count(*) from NOTA_FISCAL_ITEM where TIPO_INFORMACAO_ADICIONAL = 2")), 0);
}

}  // namespace
