#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "DBCtrls.h"
#include "DBGrids.h"
#include "Grids.h"
#include "RzDBCtrls.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "ui/cadastro/TDescricaoTela.h"

// A screen's rows become named controls in a layout, bound to their fields, with
// the row's Tag, limit and case; the grid's rows become its columns.

namespace {

constexpr TControleTela kLinhas[] = {
    {"DBLbl_Id", "Código", "ID", tctRotulo, 6, ecNormal, 0, pgPrincipal},
    {"DBEd_Nome", "Nome", "NOME", tctEdit, 5, ecUpperCase, 7, pgPrincipal},
    {"DBCmbBox_Tipo", "Tipo", "TIPO", tctCombo, 3, ecUpperCase, 1, pgPrincipal},
    {"DBChk_Ativo", "Ativo", "ATIVO", tctCheck, 0, ecNormal, 0, pgPrincipal},
    {"Grd_Lista", "Lista", "", tctGradeTexto, 10, ecNormal, 0, pgPrincipal},
    {"Ed_Filtro", "Filtro", "", tctEdit, 0, ecNormal, 0, pgConsulta},
};

constexpr TColunaTela kColunas[] = {{"NOME", "Nome do cliente", 150}, {"ID", "Código", 60}};

class DescricaoTela : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = TComponent::Create<TForm>(nullptr);
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        FDados.FieldDefs().Add(QStringLiteral("TIPO"), ftString, 10);
        FDados.FieldDefs().Add(QStringLiteral("ATIVO"), ftString, 1);
        FDados.CreateDataSet();
        FDados.AppendRecord({12, QStringLiteral("ANA"), QStringLiteral("PF"), QStringLiteral("S")});
        FFonte.SetDataSet(&FDados);
        auto *lLayout = new QFormLayout(FForm);
        TConstrutorTela::Controles(FForm, lLayout, kLinhas, pgPrincipal, &FFonte);
        TPZ_Interface::FinalizarLotesDataSource();
        FForm->show();
        QApplication::setActiveWindow(FForm);
    }
    void TearDown() override
    {
        delete FForm;
        TPZ_Interface::FinalizarLotesDataSource();
    }
    template <class T = QWidget>
    T *Achar(const char *pNome)
    {
        return FForm->findChild<T *>(QLatin1String(pNome));
    }
    TForm *FForm = nullptr;
    TDataSet FDados;
    TDataSource FFonte;
};

}  // namespace

TEST_F(DescricaoTela, LinhasViramControlesNomeadosComRotuloTagECampo)
{
    EXPECT_EQ(Achar<TRzDBLabel>("DBLbl_Id")->text(), QStringLiteral("12"));
    auto *lNome = Achar<TRzDBEdit>("DBEd_Nome");
    ASSERT_NE(lNome, nullptr);
    EXPECT_EQ(lNome->Tag(), 7);
    EXPECT_EQ(lNome->text(), QStringLiteral("ANA"));
    EXPECT_EQ(lNome->maxLength(), 5);
    EXPECT_EQ(Achar<QLabel>("Lbl_DBEd_Nome")->text(), QStringLiteral("Nome"));
    EXPECT_EQ(Achar<QLabel>("Lbl_DBEd_Nome")->buddy(), lNome);
    EXPECT_EQ(Achar<TRzDBComboBox>("DBCmbBox_Tipo")->currentText(), QStringLiteral("PF"));
    EXPECT_EQ(Achar<TRzDBCheckBox>("DBChk_Ativo")->text(), QStringLiteral("Ativo"));
    EXPECT_TRUE(Achar<TRzDBCheckBox>("DBChk_Ativo")->isChecked());
    auto *lGrade = Achar<TStringGrid>("Grd_Lista");
    ASSERT_NE(lGrade, nullptr);
    EXPECT_EQ(lGrade->ColCount(), 1);
    EXPECT_EQ(lGrade->FixedRows(), 0);
    // Rows of the other page are built with that page.
    EXPECT_EQ(Achar("Ed_Filtro"), nullptr);
}

TEST_F(DescricaoTela, DigitadoEmMaiusculasAteOLimiteEChecagemGravaSN)
{
    auto *lNome = Achar<TRzDBEdit>("DBEd_Nome");
    lNome->setFocus();
    lNome->selectAll();
    QTest::keyClicks(lNome, QStringLiteral("beatriz"));
    auto *lTipo = Achar<TRzDBComboBox>("DBCmbBox_Tipo");
    lTipo->setFocus();
    lTipo->lineEdit()->selectAll();
    QTest::keyClicks(lTipo, QStringLiteral("pjxy"));
    Achar<TRzDBCheckBox>("DBChk_Ativo")->click();
    lNome->setFocus();
    FDados.Post();
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("BEATR"));
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("TIPO"))->AsString(), QStringLiteral("PJX"));
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("ATIVO"))->AsString(), QStringLiteral("N"));
}

TEST_F(DescricaoTela, HabilitarEPrimeiroEditavelIgnoramRotulos)
{
    TConstrutorTela::Habilitar(FForm, kLinhas, pgPrincipal, false);
    EXPECT_FALSE(Achar("DBEd_Nome")->isEnabled());
    EXPECT_FALSE(Achar("Grd_Lista")->isEnabled());
    EXPECT_TRUE(Achar("DBLbl_Id")->isEnabled());
    EXPECT_EQ(TConstrutorTela::PrimeiroEditavel(FForm, kLinhas, pgPrincipal), nullptr);
    TConstrutorTela::Habilitar(FForm, kLinhas, pgPrincipal, true);
    EXPECT_EQ(TConstrutorTela::PrimeiroEditavel(FForm, kLinhas, pgPrincipal), Achar("DBEd_Nome"));
}

TEST_F(DescricaoTela, ColunasDaGradeComTituloELarguraNaOrdemDasLinhas)
{
    auto *g = new TDBGrid(FForm);
    TConstrutorTela::Colunas(g, kColunas, &FFonte);
    ASSERT_EQ(g->ColumnCount(), 2);
    EXPECT_EQ(g->Columns(0).FieldName, QStringLiteral("NOME"));
    EXPECT_EQ(g->Columns(0).Title.Caption, QStringLiteral("Nome do cliente"));
    EXPECT_EQ(g->Columns(0).Width, 150);
    EXPECT_EQ(g->Columns(1).FieldName, QStringLiteral("ID"));
    EXPECT_EQ(g->DataSource(), &FFonte);
}

// An editable box shows a value its list lacks: choosing no item no longer wipes the text.
TEST_F(DescricaoTela, ComboEditavelMostraValorForaDaLista)
{
    auto *lTipo = Achar<TRzDBComboBox>("DBCmbBox_Tipo");
    lTipo->blockSignals(true);
    lTipo->addItems({QStringLiteral("PJ"), QStringLiteral("ME")});
    lTipo->blockSignals(false);
    FDados.Edit();
    FDados.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("XX"));
    EXPECT_EQ(lTipo->currentText(), QStringLiteral("XX"));
    FDados.FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("ME"));
    EXPECT_EQ(lTipo->currentIndex(), 1);
    EXPECT_EQ(lTipo->currentText(), QStringLiteral("ME"));
}
