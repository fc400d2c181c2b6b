/*
 * Checks test printing from the layout screens: numbered models, dynamic reports, a layout run on
 * a sample order, and the page template with ruler and grid. Callbacks take the place of the
 * viewer and preview windows and record what would have been shown. A preview callback returns
 * false to look without printing, or fills in a printer name and returns true to print. The port
 * cases reach the same code through TPortaImpressaoLayout, after RegistrarFormulariosImpressao has
 * filled that port.
 */
#include <gtest/gtest.h>

#include "BaseImpressao.h"
#include "MensagemDe.h"
#include "TPortaImpressaoLayout.h"
#include "impressao/TPortaPreviewImpressao.h"
#include "impressao/uTOtr_ImpressaoLayoutTeste.h"
#include "impressao/uTOtr_PrintLayOutPedido.h"
#include "impressao/forms/RegistrarFormulariosImpressao.h"
#include "if_Log.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"

namespace {

class LayoutTeste : public BaseImpressao {
protected:
    void TearDown() override
    {
        // An empty function removes the callback. The lambdas in these cases capture local
        // variables by reference, so one left installed would write to a dead variable if a later
        // case opened a viewer or preview.
        TRel_VisualizadorDinamico::SetExecutor({});
        // No preview form is left installed for the cases that follow in this process.
        TPortaPreviewImpressao::SetPreviewMatricial({});
        TPortaPreviewImpressao::SetPreviewBobina({});
        BaseImpressao::TearDown();
    }
    // The message an internal error carries, or "" when nothing was raised.
    template <class F>
    QString ErroInterno(F &&f)
    {
        try {
            f();
        } catch (const TExceptionErroInterno &e) {
            return e.Message();
        } catch (const std::exception &e) {
            // An exception of another kind comes back with a prefix, so the comparison fails and
            // shows its text instead of the test ending on an uncaught exception.
            return QStringLiteral("outra: ") + QString::fromUtf8(e.what());
        }
        return QString();
    }
};

}  // namespace

TEST_F(LayoutTeste, ErrosComoErroInterno)
{
    TOtr_ImpressaoLayoutTeste t(nullptr);
    EXPECT_EQ(ErroInterno([&] { t.ImprimirModelo(TMod_Venda); }), QStringLiteral("Modelo não encontrado!"));
    EXPECT_EQ(ErroInterno([&] { t.ImprimirDinamico(TMod_Venda); }), QStringLiteral("Modelo Dinâmico não encontrado!"));
    t.SetModeloID(3);
    // The numbered printouts are not part of this installation yet: they say so.
    EXPECT_EQ(ErroInterno([&] { t.ImprimirModelo(TMod_Venda); }),
              QStringLiteral("Modelos de impressão de pedido ainda não disponíveis"));
    // A purchase with the same model raises nothing at all, which ErroInterno reports as an empty
    // string.
    EXPECT_EQ(ErroInterno([&] { t.ImprimirModelo(TMod_Compra); }), QString());
    // With status 3 on every order none qualifies as the sample. Model 3 is still set, yet the
    // answer is about the missing order, so the search for one comes before the numbered printout.
    Executar(QStringLiteral("update PEDIDO set STATUS = 3"));
    EXPECT_EQ(ErroInterno([&] { t.ImprimirModelo(TMod_Orcamento); }),
              QStringLiteral("Nenhum Pedido foi encontrado para imprimir o Modelo!"));
    t.SetDinamicoID(9);
    EXPECT_EQ(ErroInterno([&] { t.ImprimirDinamico(TMod_Venda); }),
              QStringLiteral("Nenhum Pedido foi encontrado para imprimir o Modelo Dinâmico!"));
}

TEST_F(LayoutTeste, DinamicoAbreOVisualizadorComUmPedidoDeVenda)
{
    // A quote with a total: never the sample, even for the quote test.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, TOTAL_PEDIDO) "
                            "values (502, 21, 31, 2, 0, 50)"));
    // The rows leave one candidate: 501 drops out by status 3, 503 by its zero total and 502 for
    // being a quote, so 504 must be the order chosen.
    Executar(QStringLiteral("update PEDIDO set STATUS = 3 where ID = 501"));
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, TOTAL_PEDIDO) "
                            "values (503, 21, 31, 1, 0, 0)"));
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, TOTAL_PEDIDO) "
                            "values (504, 21, 31, 1, 1, 10)"));
    QStringList lAbertos;
    TRel_VisualizadorDinamico::SetExecutor([&](qint32 pId, const QStringList &, const std::vector<Variant> &p,
                                               const QString &pTitulo, const TOnBeforeExecute &, const QString &) {
        // Keeps the report id, the title and the first two parameters. The first parameter is the
        // order id, 504 in both calls; at() throws if fewer than two were passed.
        lAbertos << QStringLiteral("%1|%2|%3|%4").arg(pId).arg(pTitulo, p.at(0).AsString(), p.at(1).AsString());
    });
    TOtr_ImpressaoLayoutTeste t(nullptr);
    // The id set once serves both calls. Only the title follows the kind asked for.
    t.SetDinamicoID(9);
    t.ImprimirDinamico(TMod_Venda);
    t.ImprimirDinamico(TMod_Orcamento);
    EXPECT_EQ(lAbertos, QStringList({QStringLiteral("9|Pedido de Venda|504|0"), QStringLiteral("9|Orçamento de Pedido|504|0")}));
}

TEST_F(LayoutTeste, LayoutNoPreviewDoPedidoDeAmostra)
{
    LayoutCompleto();
    QString lPagina;
    TPortaPreviewImpressao::SetPreviewMatricial(
        [&](const QString &, const QList<QStringList> &pPaginas, QString &) {
            // value(0) gives an empty list when there is no page, so a missing page fails the text
            // check below instead of reading out of range.
            lPagina = pPaginas.value(0).join(QLatin1Char('\n'));
            return false;  // looked at, not printed
        });
    TOtr_ImpressaoLayoutTeste t(nullptr);
    t.ImprimirLayout(1);
    EXPECT_TRUE(lPagina.contains(QStringLiteral("000501"))) << lPagina.toStdString();
    // The callback answered false, so the queue must stay empty; the wait gives a stray job time
    // to turn up.
    EXPECT_TRUE(FCups->AguardarTrabalho(QStringLiteral("Matricial"), 500).isEmpty());
}

TEST_F(LayoutTeste, GabaritoDaPaginaComReguaEGrade)
{
    QList<QStringList> lPaginas;
    TPortaPreviewImpressao::SetPreviewMatricial([&](const QString &, const QList<QStringList> &p, QString &) {
        lPaginas = p;
        return false;
    });
    TOtr_PrintLayOutPedido l(nullptr, false);
    l.SetLayOut(1);
    l.PrintModelo();
    ASSERT_EQ(lPaginas.size(), 1);
    const QStringList &p = lPaginas.first();
    ASSERT_EQ(p.size(), 66);
    QString lRegua;
    // Builds the expected ruler of 80 digits, each the column number modulo 10: columns 9 to 12
    // read 9012.
    for (int c = 1; c <= 80; ++c)
        lRegua += QString::number(c % 10);
    EXPECT_EQ(p.at(1), lRegua);
    EXPECT_TRUE(p.at(0).startsWith(QStringLiteral(" 1       1         2")));
    EXPECT_EQ(p.at(0).size(), 80);
    EXPECT_TRUE(p.at(4).startsWith(QStringLiteral("_5 _|____|"))) << p.at(4).toStdString();
    EXPECT_TRUE(p.at(5).startsWith(QStringLiteral(" 6  |    |"))) << p.at(5).toStdString();
    EXPECT_TRUE(p.at(65).startsWith(QStringLiteral(" 66 |"))) << p.at(65).toStdString();
}

TEST_F(LayoutTeste, JanelaDeLogImprime)
{
    RegistrarFormulariosImpressao();
    // Naming a queue and returning true is what lets the job through: the text is then read back
    // from Matricial.
    TPortaPreviewImpressao::SetPreviewMatricial([](const QString &, const QList<QStringList> &, QString &pImpressora) {
        pImpressora = QStringLiteral("Matricial");
        return true;
    });
    Tf_Log f(nullptr, QStringLiteral("primeira linha\nsegunda linha"));
    // The form itself is never shown, so isVisible would be false here; isVisibleTo tells whether
    // the button would appear along with the form.
    ASSERT_TRUE(f.Btn_Imprimir->isVisibleTo(&f));
    f.Btn_Imprimir->Click();
    const QString t = Trabalho(QStringLiteral("Matricial"));
    // The log text holds a bare line feed, and the job must carry carriage return and line feed.
    EXPECT_TRUE(t.contains(QStringLiteral("primeira linha\r\nsegunda linha"))) << t.toStdString();
    // The registration filled static functions in the port, and this fixture's own TearDown does
    // not reset them, so the case empties them for those that follow.
    TPortaImpressaoLayout::SetImprimirLinhas({});
    TPortaImpressaoLayout::SetImprimirPedido({});
    TPortaImpressaoLayout::SetVisualizarLayoutPedido({});
    TPortaImpressaoLayout::SetImprimirDinamico({});
    TPortaImpressaoLayout::SetImprimirModelo({});
}

TEST_F(LayoutTeste, VisualizarModeloDaTelaChegaAoTesteDeModelos)
{
    // The order-type screen's "Visualizar Modelo" goes through the port to the model test: the numbered
    // printouts answer that they are not available yet, a model 0 is not found, both as internal errors.
    RegistrarFormulariosImpressao();
    ASSERT_TRUE(TPortaImpressaoLayout::TemImprimirModelo());
    EXPECT_EQ(ErroInterno([] { TPortaImpressaoLayout::ImprimirModelo(3, false); }),
              QStringLiteral("Modelos de impressão de pedido ainda não disponíveis"));
    EXPECT_EQ(ErroInterno([] { TPortaImpressaoLayout::ImprimirModelo(2, true); }),
              QStringLiteral("Modelos de impressão de pedido ainda não disponíveis"));
    EXPECT_EQ(ErroInterno([] { TPortaImpressaoLayout::ImprimirModelo(0, false); }), QStringLiteral("Modelo não encontrado!"));
    // A zero total rules an order out as the sample just as status 3 does, and the message is the
    // same one.
    Executar(QStringLiteral("update PEDIDO set TOTAL_PEDIDO = 0"));
    EXPECT_EQ(ErroInterno([] { TPortaImpressaoLayout::ImprimirModelo(3, false); }),
              QStringLiteral("Nenhum Pedido foi encontrado para imprimir o Modelo!"));
    TPortaImpressaoLayout::SetImprimirLinhas({});
    TPortaImpressaoLayout::SetImprimirPedido({});
    TPortaImpressaoLayout::SetVisualizarLayoutPedido({});
    TPortaImpressaoLayout::SetImprimirDinamico({});
    TPortaImpressaoLayout::SetImprimirModelo({});
}
