/*
 * Paints a grid into an image and reads single pixels to see which colours the drawing handlers
 * used; the resizing routines are called directly and judged by widths and geometry. The fixture
 * builds ten white rows, R1 to R10, with the first current. A drawing test sets the theme and the
 * handler, may move the current record, and then grabs the image once, since later changes would
 * not show in it. The theme is process-wide, so the fixture holds a guard that restores it.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "DBGrids.h"
#include "ExtCtrls.h"
#include "FormAmostra.h"
#include "SysUtils.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"

// The cell-drawing handlers of data grids, drawn for real offscreen, and the
// routines that resize a grid's columns and scroll bars.

namespace {

class GradeDesenho : public testing::Test {
protected:
    void SetUp() override
    {
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
        FDados.CreateDataSet();
        for (int i = 1; i <= 10; ++i) {
            FDados.Append();
            FDados.Fields()[0]->SetAsString(QStringLiteral("R%1").arg(i));
            FDados.Post();
        }
        FDados.First();
        FFonte.SetDataSet(&FDados);
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->resize(420, 320);
        FGrade = new TDBGrid(FForm, FForm);
        FGrade->SetName(QStringLiteral("Grd_Linhas"));
        // Tall enough for ten rows: the stripe test samples row 10, which must lie inside the
        // grabbed image.
        FGrade->setGeometry(0, 0, 400, 300);
        FGrade->SetColor(clWhite);
        FGrade->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        FGrade->SetDataSource(&FFonte);
    }
    void TearDown() override { delete FForm; }

    // The colour painted near the right edge of the row's cell (clear of its text).
    QColor CorDaLinha(const QImage &pImagem, int pLinha) const
    {
        // visualRect gives viewport coordinates, so the image must come from Pintar. pLinha counts
        // from 0.
        const QRect r = FGrade->visualRect(FGrade->model()->index(pLinha, 0));
        return pImagem.pixelColor(r.right() - 4, r.center().y());
    }
    QImage Pintar()
    {
        FForm->Show();
        // Grabs the viewport alone; with the headers included, the sampled points would be off by
        // their size.
        return FGrade->viewport()->grab().toImage();
    }

    // Declared first and so destroyed last, after TearDown has deleted the form that was painted
    // with the changed theme.
    TemaGuardado FGuarda;
    TDataSet FDados;
    TDataSource FFonte;
    TForm *FForm = nullptr;
    TDBGrid *FGrade = nullptr;
};

const QColor kBranco(255, 255, 255);
// The constant in the note has blue in its high byte and red in its low one: F0, FA, FF read
// backwards gives red FF, green FA, blue F0.
const QColor kPautada(0xFF, 0xFA, 0xF0);  // $F0FAFF

}  // namespace

TEST_F(GradeDesenho, GradePautadaTingeAsLinhasPares)
{
    FGrade->SetDefaultDrawing(false);
    FGrade->OnDrawColumnCell = &TPZ_Interface::GradePautada;
    const QImage lImagem = Pintar();
    // Row 1 is the current one: the stripes replace the selection highlight too.
    const int kLinhas[] = {1, 2, 3, 4, 5, 6, 8, 10};
    // n counts from 1 like the row names, hence the n - 1 for the model. Row 2 is even and tinted,
    // row 1 is white although it is current.
    for (int n : kLinhas) {
        SCOPED_TRACE(n);
        EXPECT_EQ(CorDaLinha(lImagem, n - 1), n % 2 == 0 ? kPautada : kBranco);
    }
    // Kept for looking at; the result of the save is not checked.
    lImagem.save(QStringLiteral(ZELNAR_BUILD_DIR "/grade_pautada.png"));
}

TEST_F(GradeDesenho, DesenhoPadraoDaCelulaSelecionadaUsaAsCoresDoTema)
{
    // The low byte is red in these values, so 0x0000FF is red, not blue. Green is the middle byte
    // in either order.
    CoresSistemaAtual().CorReadOnly = 0x00FF00;           // green
    CoresSistemaAtual().CorFontLabelDestaque = 0x0000FF;  // red
    FGrade->SetDefaultDrawing(false);
    FGrade->OnDrawColumnCell = &TPZ_Interface::DrawColumnCellDefault;
    // Record numbers start at 1, so record 3 is model row 2. Its neighbours, rows 1 and 3, must
    // stay white.
    FDados.SetRecNo(3);
    const QImage lImagem = Pintar();
    EXPECT_EQ(CorDaLinha(lImagem, 2), QColor(0, 255, 0));
    EXPECT_EQ(CorDaLinha(lImagem, 1), kBranco);
    EXPECT_EQ(CorDaLinha(lImagem, 3), kBranco);
    // Its text is drawn in the theme's highlight font colour.
    const QRect r = FGrade->visualRect(FGrade->model()->index(2, 0));
    bool lTextoVermelho = false;
    for (int x = r.left(); x < r.left() + 40 && !lTextoVermelho; ++x)
        for (int y = r.top(); y <= r.bottom() && !lTextoVermelho; ++y) {
            const QColor c = lImagem.pixelColor(x, y);
            // The limits leave room for smoothed letter edges. The green background has no red and
            // cannot pass, and an even blend of about 127 red fails as well.
            lTextoVermelho = c.red() > 150 && c.green() < 120 && c.blue() < 120;
        }
    EXPECT_TRUE(lTextoVermelho);
}

// The whole road: the dashboard-2 theme hands the grid the default drawing, which paints the
// selected cell in the theme's read-only colour.
TEST_F(GradeDesenho, TemaDashboard2PintaACelulaSelecionadaComACorDoTema)
{
    // Set here as well as passed to SetupInterface: the drawing handler takes its colours from the
    // process-wide theme when the grid paints.
    CoresSistemaAtual() = TemaInicial();
    // SetupInterface gets the handler through this step, so it must be set before the call. The
    // assertion below shows that default drawing was turned off.
    TPZ_Interface::EtapasSetup().DrawColumnCellDefault = &TPZ_Interface::DrawColumnCellDefault;
    FGrade->SetTag(0);
    TPZ_Interface::SetupInterface(FForm, TemaInicial());
    ASSERT_FALSE(FGrade->DefaultDrawing());
    const QImage lImagem = Pintar();
    EXPECT_EQ(CorDaLinha(lImagem, 0), ColorToQColor(TemaInicial().CorReadOnly));
    EXPECT_NE(CorDaLinha(lImagem, 1), ColorToQColor(TemaInicial().CorReadOnly));
    FForm->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/grade_dashboard2.png"));
}

TEST_F(GradeDesenho, HandlerThatThrowsLeavesTheCellDrawnByDefault)
{
    // Default drawing stays on here, so a handler that fails still leaves a normal white cell.
    FGrade->OnDrawColumnCell = [](QObject *, const QRect &, int, TColumn &, TGridDrawState) {
        throw Exception(QStringLiteral("falhou"));
    };
    const QImage lImagem = Pintar();  // no exception crosses the painting
    EXPECT_EQ(CorDaLinha(lImagem, 4), kBranco);
}

namespace {

// One resize: the hint holds the width the columns were last fitted to, largura is the new width,
// and the last two fields are what must come out.
struct CasoLargura {
    const char *nome;
    const char *hint;
    int largura;
    QList<int> antes;
    QList<int> depois;
    const char *hintDepois;
};

// A column becomes old width x new width / hint, with halves going to the even neighbour: 100 x
// 1000 / 800 = 125, and 75 x 500 / 1000 = 37.5 gives 38. A hint that is empty or zero gives no
// ratio, so the columns stay and just the width is noted.
const CasoLargura kLarguras[] = {
    {"cresce_de_800_para_1000", "800", 1000, {100, 102, 106}, {125, 128, 132}, "1000"},  // 127.5 and 132.5 to even
    {"sem_mudanca_de_largura", "1000", 1000, {125, 60}, {125, 60}, "1000"},
    {"hint_sem_digito_comeca_agora", "", 640, {100}, {100}, "640"},
    {"encolhe_a_metade", "1000", 500, {200, 75}, {100, 38}, "500"},   // 37.5 to even
    {"hint_zero_recomeca_sem_mudar", "0", 700, {90}, {90}, "700"},
};

class RedimensionamentoDBGrid : public testing::TestWithParam<CasoLargura> {};

}  // namespace

TEST_P(RedimensionamentoDBGrid, ColunasGuardamSuaParte)
{
    const CasoLargura &c = GetParam();
    TForm lForm(nullptr);
    auto *g = new TDBGrid(&lForm, &lForm);
    for (int w : c.antes)
        g->AddColumn(QStringLiteral("C%1").arg(g->ColumnCount()), QString(), w);
    // Stands for what an earlier call would have left behind.
    g->SetHint(QString::fromLatin1(c.hint));
    g->resize(c.largura, 200);
    TPZ_Interface::RedimensionamentoDBGrid(g);
    QList<int> lDepois;
    for (int i = 0; i < g->ColumnCount(); ++i)
        lDepois << g->Columns(i).Width;
    EXPECT_EQ(lDepois, c.depois);
    EXPECT_EQ(g->Hint(), QString::fromLatin1(c.hintDepois));
    // The width actually shown must follow the one stored in the column.
    EXPECT_EQ(g->columnWidth(0), c.depois.at(0));
    // Again without a width change: nothing moves.
    TPZ_Interface::RedimensionamentoDBGrid(g);
    // The hint now equals the grid's width, so the ratio is 1; repeated calls must not let
    // rounding add up.
    EXPECT_EQ(g->Columns(0).Width, c.depois.at(0));
}

// The case names become part of the test names, where letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(Larguras, RedimensionamentoDBGrid, testing::ValuesIn(kLarguras),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(RedimensionamentoDBGridErro, HintDeDigitosETextoNaoConverte)
{
    TForm lForm(nullptr);
    auto *g = new TDBGrid(&lForm, &lForm);
    g->AddColumn(QStringLiteral("C"), QString(), 100);
    // Has digits, so it does not count as a fresh start like the empty hint, and the conversion
    // fails. The column still has its 100 afterwards, so the failure comes before a width is
    // changed.
    g->SetHint(QStringLiteral("80a0"));
    EXPECT_THROW(TPZ_Interface::RedimensionamentoDBGrid(g), EConvertError);
    EXPECT_EQ(g->Columns(0).Width, 100);
}

TEST(RedesenhaScroolbarDBGrid, GradeVoltaAEncherOPaiEPintaDeNovo)
{
    TForm lForm(nullptr);
    lForm.resize(500, 400);
    auto *lPainel = new TPanel(&lForm, &lForm);
    lPainel->setGeometry(10, 10, 400, 300);
    auto *g = new TDBGrid(&lForm, lPainel);
    // Starts well below the size of its 400 by 300 panel, so filling the panel is a visible
    // change.
    g->setGeometry(0, 0, 120, 80);
    lForm.Show();
    TPZ_Interface::RedesenhaScroolbarDBGrid(g);
    EXPECT_EQ(g->Align(), alClient);
    EXPECT_EQ(g->geometry(), lPainel->contentsRect());
    // A grid left with updates switched off would have the right geometry but never repaint.
    EXPECT_TRUE(g->updatesEnabled());
}
