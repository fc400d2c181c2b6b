/*
 * Runs the program twice, each time on a new folder, and works inside the run through a callback,
 * leaving the main checks for after it ends. The first run types codes into the dialog that
 * Validar opens and reads back the products and invoice items. The second inserts the same three
 * items as an order and as an invoice, runs both recalculations and compares the stored taxes with
 * those the database procedures return for the same inputs. Login answers are queued before the
 * start, and Ler does the reading for both.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "DBGrids.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "FixtureNcm.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsSchema.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"
#include "produto/forms/TfCad_ProdutoValidacao.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalBaseFactory.h"

// On databases made by the start path, ADMIN logged in: the NCM completion of an
// invoice worked by keys, and a 3-item order and a 3-item invoice recalculated
// through the build's choice and the invoice recalculation.

namespace {

// Returns the first column of the first row, or -1 when the query finds no row. Each call uses a
// transaction of its own, so it sees what the code under test has committed up to then.
double Ler(TAbsDataBase *pBD, const QString &pSQL)
{
    TAbsTransactionReadOnly t(pBD);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    q.Open();
    const double l = q.Eof() ? -1 : q.Field(0).AsFloat();
    q.Close();
    t.Commit();
    return l;
}

}  // namespace

TEST(RecalculoFiscalNaBaseDoPrograma, NcmDeDoisProdutosDigitadoPeloTeclado)
{
    QTemporaryDir lPasta;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    double lProduto1 = -1, lProduto2 = -1, lItem1 = -1, lItem2 = -1;
    int lDialogos = 0, lAbas = 0;
    QString lAba;
    // Works on the main window once it is open. The ASSERT macros in here leave just the lambda,
    // not the test; the -1 and 0 starting values above then make the checks at the end fail.
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 800);
        QApplication::processEvents();
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        CarregarFixtureNcm(lBD);
        // The CFOP screen open from its menu; the emission of invoice 900 then asks
        // for the NCMs its two products lack.
        auto *lMenu = dynamic_cast<TMenuItem *>(lMain->FindComponent(QStringLiteral("Mn_CadCFOP")));
        ASSERT_NE(lMenu, nullptr);
        lMenu->Action()->trigger();
        QApplication::processEvents();
        lAbas = lMain->getTbCtrl()->count();
        lAba = lMain->getTbCtrl()->tabText(lMain->getTbCtrl()->currentIndex());
        RespostasDialogos lNcm({[&](QWidget *d) {
            auto *f = qobject_cast<TfCad_ProdutoValidacao *>(d);
            ASSERT_NE(f, nullptr);
            QApplication::setActiveWindow(f);
            f->DBGrid_Produtos->setFocus();
            // Asked again for every key, as the focus can pass from the grid to a cell editor once
            // typing starts. Digitar sends one character at a time for the same reason: the 8 of
            // 85171231 may go to the grid and the rest to the editor.
            const auto Foco = [&] { return QApplication::focusWidget() ? QApplication::focusWidget() : f->DBGrid_Produtos; };
            const auto Digitar = [&](const char *pTexto) {
                for (const char *p = pTexto; *p; ++p)
                    QTest::keyClicks(Foco(), QString(QLatin1Char(*p)));
                QTest::keyClick(Foco(), Qt::Key_Return);
            };
            Digitar("85171231");
            QTest::keyClick(Foco(), Qt::Key_Down);
            Digitar("85176259");
            EXPECT_TRUE(f->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfCad_ProdutoValidacao_operador.png")));
            QTest::keyClick(Foco(), Qt::Key_F10);
        }});
        TCad_ProdutoValidar::Validar(900);
        lDialogos = lNcm.Atendidos();
        // The columns hold the key of the fiscal classification, not the code typed: 85171231 is
        // expected as 901 and 85176259 as 902. The invoice items are read too, since they carry
        // their own copy of the key.
        lProduto1 = Ler(lBD, QStringLiteral("select FK_CLASSIFICACAO_FISCAL from PRODUTO where ID = 901"));
        lProduto2 = Ler(lBD, QStringLiteral("select FK_CLASSIFICACAO_FISCAL from PRODUTO where ID = 902"));
        lItem1 = Ler(lBD, QStringLiteral("select FK_CLASSIFICACAO_FISCAL from NOTA_FISCAL_ITEM where ID = 9001"));
        lItem2 = Ler(lBD, QStringLiteral("select FK_CLASSIFICACAO_FISCAL from NOTA_FISCAL_ITEM where ID = 9002"));
    });
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(NovaPasta(lPasta)), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lLogin.Atendidos(), 1);
    EXPECT_EQ(lFechar.Abertas(), 1);
    EXPECT_EQ(lAbas, 1);
    EXPECT_EQ(lAba, QStringLiteral("Cadastro de CFOP"));
    EXPECT_EQ(lDialogos, 1);
    EXPECT_EQ(lProduto1, 901);
    EXPECT_EQ(lProduto2, 902);
    EXPECT_EQ(lItem1, 901);
    EXPECT_EQ(lItem2, 902);
}

TEST(RecalculoFiscalNaBaseDoPrograma, PedidoENotaDeTresItensRecebemOsImpostosDoCalculo)
{
    QTemporaryDir lPasta;
    NovaPasta(lPasta);
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    QString lClasse;
    QStringList lDiferencas;
    int lItensConferidos = 0;
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(lPasta.path(), [&] {
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        CarregarFixtureImpostos(lBD);
        struct TItem {
            int produto;
            double qtde, unitario, desconto;
        };
        // Net values are 2 x 1000 - 50 = 1950, then 500, then 300. One item has a discount and the
        // quantities differ, so a mixed-up argument is more likely to show.
        const TItem kItens[] = {{101, 2, 1000, 50}, {104, 1, 500, 0}, {105, 3, 100, 0}};
        // The headers go in without totals and the items without taxes, so the taxes and totals
        // compared later do not come from these inserts.
        lBD->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) "
                                                "values (1, 23, 31, 1, 0)"));
        lBD->ExecuteSQL(nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                                "STATUS, CALCULO_TIPO, EMISSAO_TIPO, OPERACAO_FINALIDADE) "
                                                "values (1, 23, 31, 1, 0, 0, 0, 0)"));
        // s is both the row's ID and its sequence, the same in the two item tables; the checking
        // loop rebuilds it by walking kItens in the same order.
        int s = 0;
        for (const TItem &i : kItens) {
            ++s;
            lBD->ExecuteSQL(nullptr,
                            QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                           "VALOR_UNITARIO, VALOR_DESCONTO) values (?, 1, ?, ?, ?, ?, ?)"),
                            {Variant(s), Variant(s), Variant(i.produto), Variant(i.qtde), Variant(i.unitario),
                             Variant(i.desconto)});
            lBD->ExecuteSQL(nullptr,
                            QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, TIPO, FK_PRODUTO, "
                                           "QUANTIDADE, VALOR_UNITARIO, DESCONTO_VALOR) values (?, 1, ?, 0, ?, ?, ?, ?)"),
                            {Variant(s), Variant(s), Variant(i.produto), Variant(i.qtde), Variant(i.unitario),
                             Variant(i.desconto)});
        }

        // The database's build decides the class; its name is kept so the test can tell which one
        // ran.
        const int lBuild = TOtr_PedidoRecalculoFiscalBaseFactory::getBuildBD();
        lClasse = TOtr_PedidoRecalculoFiscalBaseFactory::NomeDaClasse(lBuild);
        std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> lPedido(
            TOtr_PedidoRecalculoFiscalBaseFactory::getVersion(lBuild, nullptr));
        lPedido->Execute(1);
        TOtr_NotaFiscalRecalculo lNota(nullptr);
        lNota.NotaFiscalId = 1;
        lNota.ExecuteStoredProcedure();

        // Half a cent of tolerance: 10.004 against 10.00 passes, 10.01 is recorded. Differences
        // are gathered in a list, so one failure shows them all.
        const auto Conferir = [&](const QString &pNome, double pObtido, double pEsperado) {
            if (qAbs(pObtido - pEsperado) > 0.005)
                lDiferencas << QStringLiteral("%1: %2 <> %3").arg(pNome).arg(pObtido).arg(pEsperado);
        };
        s = 0;
        for (const TItem &i : kItens) {
            ++s;
            // Positional arguments for both procedures, opening with the company, customer and
            // order type of the headers. Item 1 gives (23, 31, 1, 0, 101, 1000, 2, 0, 50, 0, 0, 0,
            // 0), with product, unit value and quantity from the fifth place on and the discount
            // in the ninth.
            const QString lEntrada = QStringLiteral("(23, 31, 1, 0, %1, %2, %3, 0, %4, 0, 0, 0, 0)")
                                         .arg(i.produto).arg(i.unitario).arg(i.qtde).arg(i.desconto);
            for (const char *c : {"VALOR_IPI", "SUBS_TRIB_VALOR", "ICMS_VALOR", "FCP_ST_VALOR", "CBS_VALOR"})
                Conferir(QStringLiteral("pedido %1 %2").arg(s).arg(QLatin1String(c)),
                         Ler(lBD, QStringLiteral("select %1 from PEDIDO_ITEM where ID = %2").arg(QLatin1String(c)).arg(s)),
                         Ler(lBD, QStringLiteral("select R_%1 from GET_IMPOSTOS%2").arg(QLatin1String(c), lEntrada)));
            for (const char *c : {"IPI_VALOR", "SUBS_TRIB_VALOR", "ICMS_BASE", "ICMS_VALOR", "PIS_VALOR", "COFINS_VALOR",
                                  "CBS_VALOR", "IBS_UF_VALOR"})
                Conferir(QStringLiteral("nota %1 %2").arg(s).arg(QLatin1String(c)),
                         Ler(lBD, QStringLiteral("select %1 from NOTA_FISCAL_ITEM where ID = %2").arg(QLatin1String(c)).arg(s)),
                         Ler(lBD, QStringLiteral("select R_%1 from GET_IMPOSTOS_NOTA_FISCAL%2").arg(QLatin1String(c), lEntrada)));
            ++lItensConferidos;
        }
        // Each header total must equal the sum of its item column; with the discounts inserted,
        // TOTAL_DESCONTO should come to 50 + 0 + 0 = 50.
        for (const auto &[lTotal, lItem] : {std::pair{"TOTAL_PRODUTO", "TOTAL_ITEM"}, std::pair{"TOTAL_IPI_VALOR", "IPI_VALOR"},
                                            std::pair{"TOTAL_SUBS_TRIB_VALOR", "SUBS_TRIB_VALOR"},
                                            std::pair{"TOTAL_ICMS_VALOR", "ICMS_VALOR"},
                                            std::pair{"TOTAL_DESCONTO", "DESCONTO_VALOR"}})
            Conferir(QLatin1String(lTotal), Ler(lBD, QStringLiteral("select %1 from NOTA_FISCAL where ID = 1").arg(QLatin1String(lTotal))),
                     Ler(lBD, QStringLiteral("select sum(%1) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = 1").arg(QLatin1String(lItem))));
        // Zero on both sides would pass the comparisons above, so the order must carry a
        // SUBS_TRIB_VALOR above zero.
        if (Ler(lBD, QStringLiteral("select sum(SUBS_TRIB_VALOR) from PEDIDO_ITEM")) <= 0)
            lDiferencas << QStringLiteral("the order carries no ST");
    });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lLogin.Atendidos(), 1);
    EXPECT_EQ(lClasse, QStringLiteral("TOtr_PedidoRecalculoFiscal"));
    // Shows that the callback got through all three items; an early exit could leave the list of
    // differences empty.
    EXPECT_EQ(lItensConferidos, 3);
    EXPECT_TRUE(lDiferencas.isEmpty()) << lDiferencas.join(QLatin1Char('\n')).toStdString();
}
