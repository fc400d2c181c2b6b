/*
 * Drives a Qt table model over a data set and checks both what the model shows and which signals
 * it sends. Changes are made on the data set or through the model's setData, and the model must
 * follow them with row inserts, removals and moves, or with a reset. Qt's own model tester listens
 * in several tests and aborts on a broken model contract. Model columns cover visible fields, so
 * their numbers differ from field numbers, and a row still being inserted counts as a model row
 * although the data set does not count it yet.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>

#include "TDataSetTableModel.h"

namespace {

// The data set is declared before the model, so the model is destroyed first and does not outlive
// the data it points to.
struct Modelo : testing::Test {
    TDataSet ds;
    TDataSetTableModel modelo;
    void SetUp() override
    {
        ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("OCULTO"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        ds.CreateDataSet();
        // Hiding the middle field makes VALOR model column 1 while it stays field 2, so a mix-up
        // of the two numberings shows up in the tests.
        ds.FieldByName(QStringLiteral("OCULTO"))->SetVisible(false);
        ds.FieldByName(QStringLiteral("VALOR"))->SetDisplayFormat(QStringLiteral(",0.00"));
        modelo.SetDataSet(&ds);
    }
    void Incluir(int id, double valor)
    {
        ds.Append();
        ds.Fields()[0]->SetAsInteger(id);
        // Field 2 is VALOR; OCULTO, field 1, is left null.
        ds.Fields()[2]->SetAsFloat(valor);
        ds.Post();
    }
};

TEST_F(Modelo, PassaNoTesterDoQtEMostraOsTextosDosCampos)
{
    // The tester must exist before the changes, since it checks the signals as they arrive.
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    Incluir(1, 1234.5);
    Incluir(2, 2);
    ds.First();
    ds.Delete();
    // Descending by VALOR, the row of ID 3 is posted above the one of ID 2, so model row 0 reads
    // 3,00. Setting row 1 to 7,5 and posting then lifts ID 2 to row 0.
    ds.SetIndexFieldNames(QStringLiteral("VALOR:D"));
    Incluir(3, 3);
    ASSERT_EQ(modelo.rowCount(), 2);
    ASSERT_EQ(modelo.columnCount(), 2);
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("VALOR"));
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("3,00"));
    // A cell's value goes into the row's edit; the row is posted when it is left.
    EXPECT_TRUE(modelo.setData(modelo.index(1, 1), QStringLiteral("7,5")));
    EXPECT_EQ(ds.State(), dsEdit);
    EXPECT_EQ(modelo.data(modelo.index(1, 1)).toString(), QStringLiteral("7,50"));
    ds.Post();
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("7,50"));  // re-sorted
    QStringList erros;
    // A value that does not convert makes setData return false and reaches the caller through
    // OnErro, not as an exception.
    modelo.OnErro = [&](const std::exception &E) { erros << QString::fromUtf8(E.what()); };
    EXPECT_FALSE(modelo.setData(modelo.index(0, 1), QStringLiteral("abc")));
    EXPECT_EQ(erros.size(), 1);
    ds.Cancel();
    EXPECT_EQ(ds.State(), dsBrowse);
    ds.Close();
    EXPECT_EQ(modelo.rowCount(), 0);
}

// While controls are off the model keeps its old row count, 0, even though the data set already
// holds 50 rows. Turning them on again brings the model up to date with one reset in place of 50
// inserts.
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

// What the views are told, one line per signal: rows inserted, removed, moved,
// or the whole model reset.
struct Sinais {
    QStringList lista;
    explicit Sinais(QAbstractItemModel &m)
    {
        QObject::connect(&m, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int a, int) { lista << QStringLiteral("ins %1").arg(a); });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int a, int) { lista << QStringLiteral("rem %1").arg(a); });
        // Qt gives the destination as the row before which the moved one lands, counted before the
        // move. With three rows, "mov 0 3" therefore takes the first to the end.
        QObject::connect(&m, &QAbstractItemModel::rowsMoved, [this](const QModelIndex &, int a, int, const QModelIndex &, int d) {
            lista << QStringLiteral("mov %1 %2").arg(a).arg(d);
        });
        QObject::connect(&m, &QAbstractItemModel::modelReset, [this] { lista << QStringLiteral("reset"); });
    }
};

struct CasoSinais {
    const char *nome;
    std::function<void(TDataSet &)> acao;
    const char *sinais;
    int linhas;   // rows the model shows afterwards
};

void Valor(TDataSet &d, double v) { d.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(v); }

// Cases start from VALOR 10, 20 and 30 with the cursor on the first row. In
// insert_gravado_vai_para_a_ordem the new row shows at 0, then 25 belongs between 20 and 30, so it
// moves to before row 3. An empty list means no row came, went or moved; repainting through
// dataChanged is not recorded. Setting a filter's text while filtering is off sends nothing, hence
// a single reset.
const CasoSinais kCasosSinais[] = {
    {"append_mostra_a_linha_nova", [](TDataSet &d) { d.Append(); }, "ins 3", 4},
    {"append_gravado_fica_no_lugar", [](TDataSet &d) { d.Append(); Valor(d, 9); d.Post(); }, "ins 3", 4},
    {"insert_cancelado_sai", [](TDataSet &d) { d.Insert(); d.Cancel(); }, "ins 0 rem 0", 3},
    {"insert_gravado_vai_para_a_ordem",
     [](TDataSet &d) { d.SetIndexFieldNames(QStringLiteral("VALOR")); d.First(); d.Insert(); Valor(d, 25); d.Post(); },
     "reset ins 0 mov 0 3", 4},
    {"edicao_gravada_repinta_so_a_linha", [](TDataSet &d) { d.Edit(); Valor(d, 5); d.Post(); }, "", 3},
    {"edicao_gravada_muda_de_lugar",
     [](TDataSet &d) { d.SetIndexFieldNames(QStringLiteral("VALOR")); d.First(); d.Edit(); Valor(d, 50); d.Post(); },
     "reset mov 0 3", 3},
    {"edicao_cancelada", [](TDataSet &d) { d.Edit(); Valor(d, 5); d.Cancel(); }, "", 3},
    {"delete_remove_a_linha", [](TDataSet &d) { d.Next(); d.Delete(); }, "rem 1", 2},
    {"filtro_recomeca", [](TDataSet &d) { d.SetFilter(QStringLiteral("VALOR > 10")); d.SetFiltered(true); }, "reset", 2},
    {"gravada_fora_do_filtro_sai",
     [](TDataSet &d) { d.SetFilter(QStringLiteral("VALOR > 0")); d.SetFiltered(true); d.First(); d.Edit(); Valor(d, -1); d.Post(); },
     "reset rem 0", 2},
    {"incluida_fora_do_filtro_sai",
     [](TDataSet &d) { d.SetFilter(QStringLiteral("VALOR > 0")); d.SetFiltered(true); d.Append(); Valor(d, -1); d.Post(); },
     "reset ins 3 rem 3", 3},
    {"uma_mudanca_com_controles_desligados_segue_a_linha",
     [](TDataSet &d) { d.DisableControls(); d.Last(); d.Delete(); d.EnableControls(); }, "rem 2", 2},
    {"fechar_recomeca", [](TDataSet &d) { d.Close(); }, "reset", 0},
};

class SinaisDoModelo : public Modelo, public testing::WithParamInterface<CasoSinais> {};

TEST_P(SinaisDoModelo, MoveSoAsLinhasQueMudaram)
{
    Incluir(1, 10);
    Incluir(2, 20);
    Incluir(3, 30);
    ds.First();
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Connected after the three rows are in, so their own inserts are not part of the list.
    Sinais sinais(modelo);
    GetParam().acao(ds);
    EXPECT_EQ(sinais.lista.join(QLatin1Char(' ')), QString::fromLatin1(GetParam().sinais));
    EXPECT_EQ(modelo.rowCount(), GetParam().linhas);
    // Each model row shows the data set's row (or the edit buffer) it stands for.
    const int extra = ds.State() == dsInsert ? 1 : 0;
    // RecordCount leaves out the row being inserted: after Append it gives 3 and the model 4. The
    // assertion is fatal because the loop below relies on matching row numbers.
    ASSERT_EQ(modelo.rowCount(), ds.RecordCount() + extra);
    for (int r = 0; r < modelo.rowCount(); ++r) {
        // The value -1 marks the row being inserted, whose text has to come from the current
        // fields as it has no place in the data set yet.
        const int linha = modelo.LinhaDoDataSet(r);
        const QString esperado = linha == -1 ? ds.Fields()[0]->DisplayText() : ds.DisplayTextAt(linha, 0);
        EXPECT_EQ(modelo.data(modelo.index(r, 0)).toString(), esperado) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Acoes, SinaisDoModelo, testing::ValuesIn(kCasosSinais),
                         [](const auto &info) { return std::string(info.param.nome); });

// The row being inserted shows what is typed into it, and is marked.
TEST_F(Modelo, LinhaEmInclusaoMostraOBufferDeEdicao)
{
    Incluir(1, 10);
    Incluir(2, 20);
    ds.First();
    ds.Insert();
    ASSERT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(modelo.LinhaAtual(), 0);
    EXPECT_EQ(modelo.headerData(0, Qt::Vertical).toString(), QStringLiteral("*"));
    // Other rows show their model position counted from 1, so the inserted row takes up number 1
    // without displaying it.
    EXPECT_EQ(modelo.headerData(1, Qt::Vertical).toInt(), 2);
    // Created after the insert, so it collects just the changes caused by typing into the row.
    QSignalSpy mudancas(&modelo, &QAbstractItemModel::dataChanged);
    ds.Fields()[0]->SetAsInteger(7);
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), QStringLiteral("7"));
    ASSERT_FALSE(mudancas.isEmpty());
    EXPECT_EQ(mudancas.last().at(0).toModelIndex().row(), 0);
    // A cell of the new row is written into the edit buffer, not posted.
    EXPECT_TRUE(modelo.setData(modelo.index(0, 1), QStringLiteral("3")));
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("3,00"));
    EXPECT_EQ(modelo.data(modelo.index(1, 0)).toString(), QStringLiteral("1"));
}

// Going to another row posts the one being inserted and lands on the row
// chosen, though posting renumbered the rows.
TEST_F(Modelo, IrParaOutraLinhaGravaAInclusaoEChegaNaLinhaEscolhida)
{
    Incluir(1, 10);
    Incluir(2, 20);
    ds.First();
    ds.Insert();
    ds.Fields()[0]->SetAsInteger(7);
    // Before the call the model shows 7, 1, 2, and its row 2 is the data set's second record.
    // Posting ID 7 gives that record a new position, so the target must be remembered as a row and
    // not as a record number.
    modelo.IrParaLinha(2);  // the row of ID 2
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.Fields()[0]->AsInteger(), 2);
    EXPECT_EQ(modelo.LinhaAtual(), 2);
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), QStringLiteral("7"));
}

}  // namespace

// A grid over a search not yet run still shows its columns' titles.
TEST(ModeloFechado, MostraAsColunasDadasComSeusNomes)
{
    TDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
    TDataSetTableModel modelo;
    // The names are given before the data set and in another order than its fields; they decide
    // the columns, also while it is closed.
    modelo.SetFieldNames({QStringLiteral("VALOR"), QStringLiteral("ID")});
    modelo.SetDataSet(&ds);
    ASSERT_EQ(modelo.columnCount(), 2);
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("VALOR"));
    EXPECT_EQ(modelo.CampoDaColuna(1), QStringLiteral("ID"));
    // A column past the last one gives an empty name, not an error.
    EXPECT_EQ(modelo.CampoDaColuna(2), QString());
    ds.CreateDataSet();
    ds.FieldByName(QStringLiteral("VALOR"))->SetDisplayLabel(QStringLiteral("Valor"));
    // Attaching again after the fields exist lets the header take the display label, while
    // CampoDaColuna goes on giving the field name.
    modelo.SetDataSet(&ds);
    ASSERT_EQ(modelo.columnCount(), 2);
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    EXPECT_EQ(modelo.CampoDaColuna(0), QStringLiteral("VALOR"));
}
