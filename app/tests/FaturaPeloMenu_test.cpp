/*
 * Drives the running program with Qt key events and entity calls, then compares what reached the
 * screens and the database. The script handed to Executar works on the main window: it first types
 * a payment term into its screen, then calls the billing and settlement classes directly on the
 * same database. The steps feed one another by id, from term to order, invoice, receivable and
 * instalment, so their order can't be changed. Results leave the script through variables captured
 * by reference and are checked once the program has ended.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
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
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "financeiro/TOtr_NotaFiscalToContaReceber.h"
#include "financeiro/TSel_ContaParcelaBaixar.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "principal/forms/if_Main.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"
#include "enums/TNumeroDocumento.h"

// The operator's road of receivables through zelnar's start path: "Prazo Fatura"
// opened from the menu beside another screen, a 30/60/90 term typed and saved;
// an order billed into an invoice becomes, through the billing screen left with
// Esc, a receivable of three instalments named after the invoice; settling one
// moves the account's totals.

namespace {

// Gives the first column of the first row as an integer, or 0 when the query returns no row. The
// read-only transaction is opened anew for each call, so a count taken after a save sees what that
// save committed.
int Contar(const QString &pSQL)
{
    TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    q.Open();
    const int n = q.Eof() ? 0 : q.Field(0).AsInteger();
    q.Close();
    t.Commit();
    return n;
}

// The SQL goes in as the looked-up column of RDB$DATABASE, Firebird's system table of one row,
// with the key 1 = 1 to match it. The caller therefore has to pass a scalar subquery in its own
// parentheses, not a bare select.
double Real(const QString &pSQL)
{
    return TBaseDadosPadrao::BD()->GetLookup(Variant(1), QStringLiteral("1"), QStringLiteral("RDB$DATABASE"), pSQL, {},
                                             nullptr, false)
        .AsDouble();
}

TEST(FaturaPeloMenu, PrazoDigitadoNotaViraTresParcelasEBaixaMoveAConta)
{
    const QString lFotoPrazo = QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_prazo_fatura.png"));
    const QString lFotoFatura = QDir(QStringLiteral(ZELNAR_BUILD_DIR)).absoluteFilePath(QStringLiteral("operador_fatura.png"));
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    // The login, then the billing screen: looked at and left with Esc.
    QString lCaptionFatura;
    // One answer is given because the billing screen is the one dialog the script expects after
    // the login. Its caption is kept here, while the window still exists, and compared at the end.
    const QList<RespostasDialogos::TAcao> lRespostas{[&](QWidget *w) {
        lCaptionFatura = w->windowTitle();
        w->grab().save(lFotoFatura);
        // As the window system does for a modal window: it is active, its own control has the
        // focus (the prazo screen's search field, focused after its save, no longer takes the keys).
        QApplication::setActiveWindow(w);
        Tecla(w, Qt::Key_Escape);
    }};
    QString lErro, lCaption, lDocumentos;
    // The starting values can't satisfy the checks below: a script that stops early leaves -1
    // where 3 days or 3 instalments are expected, and a paid value of -1 against a first
    // instalment of 0.
    int lDias = -1, lParcelas = -1, lNota = 0, lNumero = 0;
    double lPago = -1, lSaldo = -1, lPrimeira = 0, lTotal = 0;
    // An ASSERT inside this lambda returns from the lambda alone, so the program still closes and
    // the checks after Executar still run.
    const int lSaida = lOperador.Executar(lRespostas, {1280, 800}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        // Company 21, customer 31 and product 101 are referred to further down without being
        // inserted there, so the fixture has to be loaded first.
        CarregarFixtureImpostos(b);
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_CadPrazoFatura"}));
        // The active screen is the one opened last, the payment term. The cast also gives null
        // when another kind of screen is in front, which the next line catches.
        auto *t = dynamic_cast<TfCad_CadastroPadrao *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lCaption = t->Caption();
        Pressionar(t, Qt::Key_F2);
        Digitar(t, "DBEd_Descricao", QStringLiteral("30/60/90"));
        auto *g = t->findChild<QAbstractItemView *>(QStringLiteral("Grd_Dias"));
        ASSERT_NE(g, nullptr);
        // As the key-script kit types: every key to the control holding the focus.
        const auto lTeclar = [&](Qt::Key pTecla, const QString &pTexto = QString()) {
            // The focus widget belongs to the active window; with another window active the keys
            // below would miss the grid.
            if (QApplication::activeWindow() != lMain)
                QApplication::setActiveWindow(lMain);
            // The text is typed before the closing key: Return with "30" sends 3, 0, Return. The
            // focus is looked up again for each character, because the first one typed in a grid
            // can open a cell editor that takes the focus.
            for (const QChar ch : pTexto)
                QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : g, QString(ch));
            if (pTecla != Qt::Key_unknown)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : g, pTecla);
            // Lets queued events, such as an editor closing or a row change, finish before the
            // next key is sent.
            QApplication::processEvents();
        };
        QApplication::setActiveWindow(lMain);
        g->setFocus(Qt::MouseFocusReason);
        // Insert opens the first row; after that Down moves on to a new row before the next
        // number. Three rounds give the days 30, 60 and 90.
        lTeclar(Qt::Key_Insert);
        lTeclar(Qt::Key_Return, QStringLiteral("30"));
        lTeclar(Qt::Key_Down);
        lTeclar(Qt::Key_Return, QStringLiteral("60"));
        lTeclar(Qt::Key_Down);
        lTeclar(Qt::Key_Return, QStringLiteral("90"));
        lMain->grab().save(lFotoPrazo);
        Pressionar(t, Qt::Key_F10);
        // A day that was lost or mistyped falls outside the list and lowers the count below 3.
        lDias = Contar(QStringLiteral("select count(*) from FATURA_PRAZO_DIA D join FATURA_PRAZO P on P.ID = "
                                      "D.FK_FATURA_PRAZO where P.DESCRICAO = '30/60/90' and D.DIA in (30, 60, 90)"));
        // The id of the term just typed. It is bound to the order's FK_FATURA_PRAZO, which is how
        // the invoice comes to be split in three.
        const int lPrazo = Contar(QStringLiteral("select max(ID) from FATURA_PRAZO where DESCRICAO = '30/60/90'"));
        // Any standard exception from here on ends up as text in lErro, so the checks after the
        // run can show it.
        try {
            // An order of the term, billed; the customer pays by PIX on the one PIX account, so
            // nothing is asked but the billing screen.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA) "
                                                  "values (1, 'BANCO PIX', 0, 0, 21)"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_CONFIG_PIX (ID, FK_CONTA_CORRENTE, UTILIZA_PIX_COBRANCA, "
                                                  "STATUS) values (1, 1, 'S', 0)"));
            b->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO set TIPO_COBRANCA = 5 where ID = 31"));
            b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS_IMPRESSO set NOTA_FISCAL_SERIE = '1' where FK_EMPRESA = 21"));
            // Matching on the company writes the series whether or not company 21 already has a
            // row.
            b->ExecuteSQL(nullptr, QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) "
                                                  "values (21, '1') matching (FK_EMPRESA)"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, "
                                                  "STATUS, DATA_EMISSAO, TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, "
                                                  "TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, FRETE_POR_CONTA, "
                                                  "FINALIDADE_NFE, FK_FATURA_PRAZO) values (10, '10', 21, 1, 31, 2, "
                                                  "current_timestamp, 300, 300, 0, 0, 0, 0, 1, 0, ?)"),
                          {Variant(lPrazo)});
            // Quantity 3 at 100 gives the 300 that the order's header already states as product
            // and order total; change one and the other has to follow.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                                  "VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, "
                                                  "SEGURO_VALOR) values (1, 10, 101, 1, 3, 100, 0, 0, 0, 0)"));
            std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, b));
            c->SetPedidoID(10);
            // One order goes in, so the first id returned is its invoice. The list must not be
            // empty here.
            lNota = c->Execute().first();
            // The invoice number leads the texts.
            GSysCfg()->Geral()->Financeiro()->CtaReceber()->TipoNumeroDocumento = TNmDoc_PrefNroNt_NroPed;
            std::unique_ptr<TMov_NotaFiscal> n(TBase::Create<TMov_NotaFiscal>(nullptr, b));
            n->LoadFromDB({Variant(lNota)});
            // It works on the invoice through a plain pointer. As n is declared before it, n is
            // destroyed after it and stays valid throughout.
            TOtr_NotaFiscalToContaReceber o(nullptr, n.get());
            o.Executar();
            // The receivable held by Mov_Conta is written here; the queries on CONTA and
            // CONTA_PARCELA below depend on it.
            o.Mov_Conta()->SendToDB();
            const qint32 lConta = Contar(QStringLiteral("select max(ID) from CONTA where FK_NOTA_FISCAL = %1").arg(lNota));
            lParcelas = Contar(QStringLiteral("select count(*) from CONTA_PARCELA where FK_CONTA = %1").arg(lConta));
            QStringList lTextos;
            TAbsTransactionReadOnly tr(b);
            tr.StartTransaction();
            // Ordering by due date makes the first row the earliest instalment and puts the texts
            // in the order 1/3, 2/3, 3/3 that the check expects.
            TAbsQuery q(&tr);
            q.SQL().SetText(QStringLiteral("select DOCUMENTO, VALOR_PARCELA, ID from CONTA_PARCELA where FK_CONTA = %1 "
                                           "order by DATA_VENCIMENTO, ID").arg(lConta));
            q.Open();
            int lPrimeiraId = 0;
            for (; !q.Eof(); q.Next()) {
                lTextos << q.Field(0).AsString();
                // Zero means no row has been taken yet, so id and value come from the earliest
                // instalment and later rows add their text alone.
                if (lPrimeiraId == 0) {
                    lPrimeiraId = q.Field(2).AsInteger();
                    lPrimeira = q.Field(1).AsFloat();
                }
            }
            q.Close();
            tr.Commit();
            lDocumentos = lTextos.join(QLatin1Char('|'));
            // Falls back to the invoice's ID when its number is null or zero: with NRO_NOTA 0 and
            // ID 5 the texts must start with 5.
            lNumero = Contar(QStringLiteral("select coalesce(nullif(NRO_NOTA, 0), ID) from NOTA_FISCAL where ID = %1").arg(lNota));
            lTotal = Real(QStringLiteral("(select TOTAL_NOMINAL from CONTA where ID = %1)").arg(lConta));
            // The first instalment settled in full.
            std::unique_ptr<TSel_CtaReceberBaixa> s(TBase::Create<TSel_CtaReceberBaixa>(nullptr, b));
            // The instalment is chosen before Abrir and marked before SomaValor is read, so the
            // sum handed to Execute is that instalment's value. The recalculation comes last,
            // ahead of reading the account's totals.
            s->IDParcela = lPrimeiraId;
            s->Abrir();
            s->MarcaDesmarca();
            s->Execute(s->SomaValor(), 0, 0);
            s->ExecuteRecalculoDasContas();
            lPago = Real(QStringLiteral("(select TOTAL_PAGO from CONTA where ID = %1)").arg(lConta));
            lSaldo = Real(QStringLiteral("(select SALDO from CONTA where ID = %1)").arg(lConta));
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErro, QString());
    EXPECT_EQ(lCaption, QStringLiteral("Cadastro de Prazos da Fatura"));
    EXPECT_EQ(lDias, 3);
    EXPECT_EQ(lCaptionFatura, QStringLiteral("Pagamento Parcelado - Fatura"));
    EXPECT_EQ(lParcelas, 3);
    // With number 7 the expected text is "7 1/3|7 2/3|7 3/3"; arg replaces every %1 in the
    // pattern.
    EXPECT_EQ(lDocumentos, QStringLiteral("%1 1/3|%1 2/3|%1 3/3").arg(lNumero));
    // A lower bound, so an invoice total above the order's 300 is accepted too.
    EXPECT_GE(lTotal, 300);
    EXPECT_GT(lPrimeira, 0);
    EXPECT_DOUBLE_EQ(lPago, lPrimeira);
    // The balance must be what the settlement left open: a total of 300 with 100 paid gives 200.
    // The tolerance absorbs floating-point error in the subtraction.
    EXPECT_NEAR(lSaldo, lTotal - lPrimeira, 0.001);
}

}  // namespace
