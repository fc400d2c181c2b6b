#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "TDataSetTableModel.h"

namespace {

struct Modelo : testing::Test {
    TDataSet ds;
    TDataSetTableModel modelo;
    void SetUp() override
    {
        ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("OCULTO"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        ds.CreateDataSet();
        ds.FieldByName(QStringLiteral("OCULTO"))->SetVisible(false);
        ds.FieldByName(QStringLiteral("VALOR"))->SetDisplayFormat(QStringLiteral(",0.00"));
        modelo.SetDataSet(&ds);
    }
    void Incluir(int id, double valor)
    {
        ds.Append();
        ds.Fields()[0]->SetAsInteger(id);
        ds.Fields()[2]->SetAsFloat(valor);
        ds.Post();
    }
};

TEST_F(Modelo, PassaNoTesterDoQtEMostraOsTextosDosCampos)
{
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Incluir(1, 1234.5);
    Incluir(2, 2);
    ds.First();
    ds.Delete();
    ds.SetIndexFieldNames(QStringLiteral("VALOR:D"));
    Incluir(3, 3);
    ASSERT_EQ(modelo.rowCount(), 2);
    ASSERT_EQ(modelo.columnCount(), 2);
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("VALOR"));
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("3,00"));
    EXPECT_TRUE(modelo.setData(modelo.index(1, 1), QStringLiteral("7,5")));
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("7,50"));  // re-sorted
    EXPECT_FALSE(modelo.setData(modelo.index(0, 1), QStringLiteral("abc")));
    EXPECT_EQ(ds.State(), dsBrowse);
    ds.Close();
    EXPECT_EQ(modelo.rowCount(), 0);
}

TEST_F(Modelo, ComControlesDesligadosNaoAvisaAteReligar)
{
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&modelo, &QAbstractItemModel::modelReset);
    ds.DisableControls();
    for (int i = 0; i < 50; ++i)
        Incluir(i, i);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(modelo.rowCount(), 0);
    ds.EnableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(modelo.rowCount(), 50);
}

}  // namespace
