/*
 * Stores a sample layout as a dynamic report in a first run of the program, then opens it from the
 * menu in a second run and walks its pages with Page Down. For each page the callback keeps the
 * text and whether a barcode stands upright. The checks on numbering, sections and barcodes run
 * over that list after the program has ended, so the layout sample and the numbers expected here
 * must change together.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTemporaryDir>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_FiltroDinamico.h"
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"
#include "reports/TRelDocumento.h"

// The sample layout of the report engine's README (orders whose pages number per order, a
// turned barcode, instalments in columns, a region and a section of conditions) kept as a
// dynamic report, opened from its menu row beside the customers' screen and paged by keys.

namespace {

// The ```zrl block of reports/README.md.
QByteArray AmostraDoLeiaMe()
{
    // Cleaned as text: the tests' data folder need not exist.
    QFile f(QDir::cleanPath(QStringLiteral(ZELNAR_TEST_DATA "/../../../reports/README.md")));
    // An empty result stands for both an unreadable file and a missing block; the test asserts
    // against it before starting the program.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray lTexto = f.readAll();
    // The opening fence with its newline is 7 characters long. The closing fence is searched from
    // beyond them, or the opening one would be found again. With the block at 100 and its end at
    // 150, mid(107, 43) gives the layout without either fence.
    const qsizetype lInicio = lTexto.indexOf("```zrl\n");
    const qsizetype lFim = lTexto.indexOf("```", lInicio + 7);
    return lInicio < 0 || lFim < 0 ? QByteArray() : lTexto.mid(lInicio + 7, lFim - lInicio - 7);
}

// The layout is bound as a blob, so its quotes and line breaks need no escaping. Item 11 is
// committed before the SYS_RELATORIO row that refers to it, because that insert does not go
// through transaction t. The path in NAVEGACAO_MENU must match the three captions the test later
// follows in the menu.
void Guardar(TAbsDataBase *b, const QByteArray &pLayout)
{
    TAbsTransaction t(b);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, LAYOUT, MODELO) "
                                   "values (11, 1, 'Pedidos e condicoes', :LAYOUT, 17)"));
    q.ParamByName(QStringLiteral("LAYOUT")).SetAsBlob(pLayout);
    q.ExecSQL();
    t.Commit();
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_RELATORIO (ID, FK_RELATORIO_ITEM, DESCRICAO, NAVEGACAO_MENU, "
                                          "PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, "
                                          "PERMICAO_SUBGRUPO, PERMICAO_SISTEMA, STATUS) values (8, 11, 'PEDIDOS E CONDIÇÕES', "
                                          "'Relatórios>Vendas>Pedidos e condições', 'RelPedidosCondicoes', "
                                          "'RELATÓRIO DE PEDIDOS E CONDIÇÕES', 1, 4, 4, 4, 0)"));
}

struct TPaginaVista {
    QString Texto;
    bool CodigoGirado = false;  // a barcode taller than wide
};

}  // namespace

TEST(RelatorioComSecoesNoMenu, PaginasPorPedidoCodigoGiradoESecaoPeloTeclado)
{
    const QByteArray lAmostra = AmostraDoLeiaMe();
    ASSERT_FALSE(lAmostra.isEmpty()) << "a amostra do reports/README.md não foi achada";
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    {
        RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPrograma, [&] { Guardar(TBaseDadosPadrao::BD(), lAmostra); }), 0);
        testing::internal::GetCapturedStdout();
    }
    std::vector<TPaginaVista> lVistas;
    bool lAoLado = false, lConcluiu = false;
    int lPaginas = 0;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 900);
        QApplication::processEvents();
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadCliente"}));
        // Kept so that the test can show the customers' screen is still open once the report has
        // its own tab.
        TForm *lClientes = lMain->TelaAtiva();
        ASSERT_TRUE(AbrirCaminhoNoMenu(lMain, {QStringLiteral("Relatórios"), QStringLiteral("Vendas"), QStringLiteral("Pedidos e condições")}));
        auto *f = dynamic_cast<TfRel_FiltroDinamico *>(lMain->TelaAtiva());
        ASSERT_NE(f, nullptr);
        // "Gerar" by the keyboard.
        f->Btn_Gerar->setFocus();
        QTest::keyClick(f->Btn_Gerar, Qt::Key_Space);
        QApplication::processEvents();
        auto *p = dynamic_cast<TfRel_VisualizadorDinamicoBackground *>(lMain->TelaAtiva());
        ASSERT_NE(p, nullptr);
        lAoLado = lMain->TelasAbertas().contains(lClientes) && lMain->TelasAbertas().contains(p);
        // The document is read only after this wait, since its page count drives the loop below.
        lConcluiu = Esperar([&] { return p->FCanClose; });
        QApplication::processEvents();
        const auto d = p->ppViewer->Documento();
        ASSERT_TRUE(d);
        lPaginas = d->QuantidadePaginas();
        // The viewer has to show page i on the i-th turn, so each Page Down must move exactly one
        // page. The key is also sent on the last page, where its effect is not checked.
        for (int i = 1; i <= lPaginas; ++i) {
            const int lNaTela = p->ppViewer->AbsolutePageNo();
            ASSERT_EQ(lNaTela, i);
            TPaginaVista v;
            // The viewer counts pages from 1 and the document from 0: page 3 on screen is index 2.
            v.Texto = d->TextoDaPagina(lNaTela - 1);
            for (const TRelComando &c : d->Pagina(lNaTela - 1)->Comandos)
                if (c.Tipo == TRelComando::Modulos && c.Ret.height() > c.Ret.width())
                    v.CodigoGirado = true;
            lVistas.push_back(v);
            if (lNaTela == 1 || lNaTela == 3) {
                QApplication::processEvents();
                lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_relatorio_secoes_pagina%1.png").arg(lNaTela));
            }
            QWidget *lFoco = QApplication::focusWidget();
            // The key goes to the focused widget only if it lies inside the preview, as the focus
            // may be elsewhere in the window. The cast gives both branches of the conditional the
            // same type.
            QTest::keyClick(lFoco && p->isAncestorOf(lFoco) ? lFoco : static_cast<QWidget *>(p), Qt::Key_PageDown);
            QApplication::processEvents();
        }
    });
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    EXPECT_EQ(lLogin.Atendidos(), 1);
    EXPECT_TRUE(lAoLado);
    EXPECT_TRUE(lConcluiu);
    // Per order: two pages of items and the conditions' page, numbered 1 to 3.
    ASSERT_EQ(lPaginas, 6);
    // Stops here on a wrong size, because the checks below index the list directly.
    ASSERT_EQ(lVistas.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const TPaginaVista &v = lVistas[size_t(i)];
        // Pages run in threes per order. For i = 4 the text must say "Página 2 de 3", as 4 % 3 + 1
        // is 2, and the order is 4 / 3 + 1 = 2.
        EXPECT_TRUE(v.Texto.contains(QStringLiteral("Página %1 de 3").arg(i % 3 + 1))) << v.Texto.toStdString();
        // Compares with a condition, so the heading must be on the third page of each order (i = 2
        // and 5) and absent from the other pages. The upright barcode is held the same way to the
        // first pages, i = 0 and 3.
        EXPECT_EQ(v.Texto.contains(QStringLiteral("Condições gerais do pedido %1").arg(i / 3 + 1)), i % 3 == 2);
        EXPECT_EQ(v.CodigoGirado, i % 3 == 0);
    }
    EXPECT_TRUE(lVistas[0].Texto.contains(QStringLiteral("Pedido 1 - Cliente 1")));
    EXPECT_TRUE(lVistas[0].Texto.contains(QStringLiteral("Parcela 8")));
    EXPECT_TRUE(lVistas[1].Texto.contains(QStringLiteral("Total do pedido")));
    EXPECT_TRUE(lVistas[3].Texto.contains(QStringLiteral("Pedido 2 - Cliente 2")));
}
