/*
 * Tests the dot matrix model, which collects one line at a time and passes it to its component
 * when a different line is addressed. The component keeps the finished lines by page and builds
 * the printer job from them. A test therefore addresses a further line to push out the one it
 * wants to see, and the last line written is still in TextoAtual.
 */
#include <gtest/gtest.h>

#include "impressao/uPrinter.h"
#include "impressao/uT_VDOPrinterModelPrinter.h"

namespace {
class ModeloMatricial : public testing::Test {
protected:
    void SetUp() override
    {
        p = dynamic_cast<T_VDOPrinterModelPrinter *>(T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_RDPrint, true));
        ASSERT_NE(p, nullptr);
        // The document is opened here, so the tests can print at once.
        p->Abrir();
    }
    void TearDown() override { delete p; }
    // Pages count from 0. A page that does not exist yet gives an empty list, which lets a test
    // check that nothing was passed on.
    QStringList Pagina(int n) const { return p->Componente()->Paginas().value(n); }
    T_VDOPrinterModelPrinter *p = nullptr;
};
}  // namespace

TEST_F(ModeloMatricial, ALinhaVaiQuandoOutraEEnderecada)
{
    p->Imp(1, 5, QStringLiteral("ABC"));
    EXPECT_TRUE(Pagina(0).isEmpty());
    EXPECT_EQ(p->TextoAtual(), QStringLiteral("    ABC"));
    // A second Imp on the same line replaces what was collected: ABC is gone and only " xy" is
    // left.
    p->Imp(1, 2, QStringLiteral("xy"));
    EXPECT_EQ(p->TextoAtual(), QStringLiteral(" xy"));
    p->Imp(2, 1, QStringLiteral("L2"));
    p->Imp(3, 1, QStringLiteral("L3"));
    EXPECT_EQ(Pagina(0), QStringList({QStringLiteral(" xy"), QStringLiteral("L2")}));
}

TEST_F(ModeloMatricial, LinhasPuladasSaemEmBranco)
{
    p->Imp(1, 1, QStringLiteral("A"));
    p->Imp(4, 1, QStringLiteral("D"));
    p->Imp(5, 1, QStringLiteral("E"));
    EXPECT_EQ(Pagina(0), QStringList({QStringLiteral("A"), QString(), QString(), QStringLiteral("D")}));
}

TEST_F(ModeloMatricial, LinhaMenorNaMesmaPaginaDeixaLinhasDeUmEspaco)
{
    p->ImpF(5, 1, QStringLiteral("E"), Fonte(TGenericoTipoFonte::normal), 0);
    p->ImpF(2, 1, QStringLiteral("B"), Fonte(TGenericoTipoFonte::normal), 0);
    // The collected line, then k = 4 - 2 + 1 = 3 one-space lines.
    const QStringList l = Pagina(0);
    // Four rows before E, E itself and three one-space rows make eight. B is still being
    // collected.
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l.at(4), QStringLiteral("E"));
    EXPECT_EQ(l.mid(5), QStringList({QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
}

TEST_F(ModeloMatricial, QuebraDePaginaReiniciaAsLinhas)
{
    int lAntes = 0, lNovas = 0;
    p->SetBeforeNewPage([&] { ++lAntes; });
    p->SetNewPage([&] { ++lNovas; });
    p->Imp(1, 1, QStringLiteral("P1"));
    p->Novapagina();
    p->ImpF(1, 1, QStringLiteral("P2"), Fonte(TGenericoTipoFonte::negrito), 0);
    p->Imp(2, 1, QStringLiteral("X"));
    EXPECT_EQ(lAntes, 1);
    EXPECT_EQ(lNovas, 1);
    EXPECT_EQ(Pagina(0), QStringList({QStringLiteral("P1")}));
    EXPECT_EQ(Pagina(1), QStringList({QStringLiteral("P2")}));
    // The job: reset, 10 cpi, six lines per inch, the bold line, a form feed per page.
    const QByteArray j = p->Componente()->Trabalho();
    // The 2 stands in its own literal because it is a hexadecimal digit and would otherwise extend
    // the \x1b escape.
    EXPECT_TRUE(j.startsWith("\x1b@\x1bP\x1b" "2"));
    EXPECT_TRUE(j.contains("P1\r\n\f"));
    EXPECT_TRUE(j.contains("\x1b" "EP2\x1b" "F\r\n"));
    EXPECT_EQ(j.count('\f'), 2);
    // The callbacks hold references to this function's counters, while the model lives on until
    // TearDown, so they are removed before the counters go out of scope.
    p->SetBeforeNewPage({});
    p->SetNewPage({});
}

TEST_F(ModeloMatricial, TextoComQuebraVaiNaHora)
{
    p->Imp(1, 1, QStringLiteral("ANTES"));
    // Text with a line break skips the collecting step and goes to the page at once, ahead of
    // ANTES, which stays pending.
    p->Imp(1, 3, QStringLiteral("A\r\nB"));
    EXPECT_EQ(Pagina(0), QStringList({QStringLiteral("   A"), QStringLiteral("B")}));
    EXPECT_EQ(p->TextoAtual(), QStringLiteral("ANTES"));
}

TEST_F(ModeloMatricial, NomeEmBrancoMantemAImpressora)
{
    p->SetPrinterbyName(QStringLiteral("Fila1"));
    p->SetPrinterbyName(QStringLiteral("   "));
    EXPECT_EQ(p->Componente()->Impressora, QStringLiteral("Fila1"));
}
