/*
 * Checks how a data set of three rows records what was done to each row in RegSt, and how its
 * status decides which rows are visible and which events fire. Rows go in under Loading, a test
 * then acts under another status, and the outcome is read by going back to Loading, where hidden
 * rows can be found again. The fixture's handlers keep a running total and log the calls. The last
 * test uses a different data set to check that nested loading holds back scroll listeners.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "TAbsDataSetPaginado.h"
#include "TDtSetTemp.h"

namespace {

// Items with a total kept outside the rows, as documents keep theirs.
struct Itens : testing::Test {
    TDtSetTemp ds;
    double total = 0;
    // calc and posts log handler calls in order, so a test can check the sequence as well as the
    // number.
    QStringList calc;
    QStringList posts;

    void SetUp() override
    {
        ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        ds.CreateDataSet();
        // Rows posted under Loading get RegSt_Browsing; under Browsing they would count as new and
        // start as RegSt_Inserting.
        ds.SetStatus(DtSetSt_Loading);
        for (int i = 1; i <= 3; ++i)
            Incluir(i, 10.0 * i);
        ds.SetStatus(DtSetSt_Browsing);
        // Set by hand (10 + 20 + 30) because OnCalcReg is assigned only after the rows are in,
        // which also leaves both logs empty.
        total = 60;
        ds.OnCalcReg = [this](TOperadorMatematico op) {
            const double v = ds.FieldByName(QStringLiteral("VALOR"))->AsFloat();
            total += op == Soma ? v : -v;
            calc << (op == Soma ? QStringLiteral("Soma") : QStringLiteral("Subtrai"));
        };
        ds.OnPostReg = [this](TDataSet *, const QString &uuid, TPostEventTipo t) {
            posts << (t == TPostEvent_Delete ? QStringLiteral("Delete") : QStringLiteral("Atualizacao"));
            EXPECT_TRUE(uuid.isEmpty() || uuid.startsWith(QLatin1Char('{')));
        };
    }
    void Incluir(int id, double valor)
    {
        ds.Append();
        ds.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        ds.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
        ds.Post();
    }
    // ASSERT_TRUE returns only from Ir, so after a failed Locate the caller keeps running with the
    // test already marked as failed.
    void Ir(int id) { ASSERT_TRUE(ds.Locate(QStringLiteral("ID"), id)); }
    int Status(int id)
    {
        const TDtSetStatus antes = ds.Status();
        ds.SetStatus(DtSetSt_Loading);  // every row visible
        const int r = ds.Lookup(QStringLiteral("ID"), id, QStringLiteral("RegSt")).AsInteger();
        // Puts the caller's status back, so a check in mid-test does not change which rows it sees
        // next.
        ds.SetStatus(antes);
        return r;
    }
};

TEST_F(Itens, CarregadasComStatusZeroEFiltroDeNavegacao)
{
    EXPECT_EQ(Status(1), RegSt_Browsing);
    // Deleted rows stay in the data set with RegSt 3, and this filter is what hides them.
    EXPECT_EQ(ds.Filter(), QStringLiteral("(RegSt <> 3)"));
    EXPECT_TRUE(ds.Filtered());
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("RegSt"))->Visible());
}

struct CasoStatus {
    const char *nome;
    TDtSetStatus status;
    // Runs with status already set, and may change it again before the rows are counted.
    std::function<void(Itens &)> acao;
    int id;
    int regSt;  // -1: the row is gone
    int visiveis;
};

class TabelaDeStatus : public Itens, public testing::WithParamInterface<CasoStatus> {};

TEST_P(TabelaDeStatus, RegStDepoisDaAcao)
{
    ds.SetStatus(GetParam().status);
    GetParam().acao(*this);
    // Must be counted before the switch to Loading, which would bring deleted rows back: 2 visible
    // after deleting one of 3, yet the row is still found below.
    EXPECT_EQ(ds.RecordCount(), GetParam().visiveis);
    ds.SetStatus(DtSetSt_Loading);
    const Variant v = ds.Lookup(QStringLiteral("ID"), GetParam().id, QStringLiteral("RegSt"));
    // A null Lookup means no row has that id, which tells a removed row from one only marked as
    // deleted.
    EXPECT_EQ(v.IsNull() ? -1 : v.AsInteger(), GetParam().regSt);
}

void Editar(Itens &t, int id, double valor)
{
    t.Ir(id);
    t.ds.Edit();
    t.ds.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(valor);
    t.ds.Post();
}

// Outside Loading and Sending, Delete only marks the row. In novo_apagado the count goes 3, 4, 3,
// and row 9 remains as RegSt_Deleting.
const CasoStatus kStatus[] = {
    {"novo_navegando", DtSetSt_Browsing, [](Itens &t) { t.Incluir(9, 1); }, 9, RegSt_Inserting, 4},
    {"novo_carregando", DtSetSt_Loading, [](Itens &t) { t.Incluir(9, 1); }, 9, RegSt_Browsing, 4},
    {"editado", DtSetSt_Browsing, [](Itens &t) { Editar(t, 2, 5); }, 2, RegSt_Editing, 3},
    {"novo_editado_continua_novo", DtSetSt_Browsing, [](Itens &t) { t.Incluir(9, 1); Editar(t, 9, 2); }, 9,
     RegSt_Inserting, 4},
    {"apagado_fica_escondido", DtSetSt_Browsing, [](Itens &t) { t.Ir(2); t.ds.Delete(); }, 2, RegSt_Deleting, 2},
    {"novo_apagado", DtSetSt_Browsing, [](Itens &t) { t.Incluir(9, 1); t.ds.Delete(); }, 9, RegSt_Deleting, 3},
    {"apagado_manipulando", DtSetSt_Handling, [](Itens &t) { t.Ir(2); t.ds.Delete(); }, 2, RegSt_Deleting, 2},
    {"editado_manipulando", DtSetSt_Handling, [](Itens &t) { Editar(t, 2, 5); }, 2, RegSt_Editing, 3},
    {"apagado_carregando_sai", DtSetSt_Loading, [](Itens &t) { t.Ir(2); t.ds.Delete(); }, 2, -1, 2},
    {"editado_carregando_mantem", DtSetSt_Loading, [](Itens &t) { Editar(t, 2, 5); }, 2, RegSt_Browsing, 3},
    {"apagado_enviando_sai", DtSetSt_Browsing, [](Itens &t) { Editar(t, 2, 5); t.ds.SetStatus(DtSetSt_Sending);
         // Row 2 is the only changed row, so First lands on it; deleting it while Sending removes
         // it and leaves 0 in view.
         t.ds.First(); t.ds.Delete(); }, 2, -1, 0},
};
INSTANTIATE_TEST_SUITE_P(TDtSetTemp, TabelaDeStatus, testing::ValuesIn(kStatus),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Itens, EnviandoMostraSoAsAlteradas)
{
    Editar(*this, 2, 5);
    Incluir(9, 1);
    ds.SetStatus(DtSetSt_Sending);
    EXPECT_EQ(ds.Filter(), QStringLiteral("(RegSt <> 0)"));
    // Edited row 2 and new row 9; rows 1 and 3 still have RegSt 0.
    EXPECT_EQ(ds.RecordCount(), 2);
    // Marking a row as sent takes it out of view, so "send the first" ends.
    int enviadas = 0;
    while (!ds.IsEmpty()) {
        ds.First();
        ds.Edit();
        // Post under Sending must keep this value. If it marked the row as edited again, the row
        // would stay in view and the loop would not end.
        ds.FieldByName(QStringLiteral("RegSt"))->SetAsInteger(RegSt_Browsing);
        ds.Post();
        ++enviadas;
    }
    EXPECT_EQ(enviadas, 2);
    ds.SetStatus(DtSetSt_Browsing);
    EXPECT_EQ(ds.RecordCount(), 4);
}

TEST_F(Itens, TotaisAcompanhamEdicaoCancelamentoEExclusao)
{
    Editar(*this, 2, 25);
    EXPECT_EQ(total, 65);
    Ir(1);
    ds.Edit();
    ds.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(99);
    // Cancel has to restore 10 before Soma runs: 65 - 10 + 10 = 65, whereas adding the abandoned
    // 99 would give 154.
    ds.Cancel();
    EXPECT_EQ(total, 65);  // Subtrai before, Soma after: back where it was
    Ir(3);
    ds.Delete();
    EXPECT_EQ(total, 35);
    // In pairs: 60 - 20 + 25 = 65 for the edit, then the cancelled edit, then a lone Subtrai of 30
    // for the delete.
    EXPECT_EQ(calc, (QStringList{"Subtrai", "Soma", "Subtrai", "Soma", "Subtrai"}));
    // The cancelled edit leaves no entry, as nothing was posted.
    EXPECT_EQ(posts, (QStringList{"Atualizacao", "Delete"}));
}

TEST_F(Itens, ManipulandoNaoChamaOsEventosDeLinha)
{
    ds.SetStatus(DtSetSt_Handling);
    Editar(*this, 2, 25);
    Ir(1);
    ds.Delete();
    EXPECT_TRUE(calc.isEmpty());
    EXPECT_TRUE(posts.isEmpty());
    // Handling silences the row events but still records the change in RegSt.
    EXPECT_EQ(Status(2), RegSt_Editing);
    EXPECT_EQ(Status(1), RegSt_Deleting);
}

TEST_F(Itens, NovaLinhaGanhaUUIDComOnPostReg)
{
    Incluir(9, 1);
    // 32 hex digits, 4 hyphens and 2 braces make 38.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("RegSt_UUID"))->AsString().size(), 38);
}

TEST_F(Itens, EmptyDataSetAvisaEAbrirFormataDecimais)
{
    int vazios = 0;
    ds.OnEmptyDataSet = [&](TDataSet *) { ++vazios; };
    ds.EmptyDataSet();
    EXPECT_EQ(vazios, 1);
    EXPECT_TRUE(ds.IsEmpty());
    // The fixture sets no format, so the data set supplies both for the ftFloat field.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR"))->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("VALOR"))->EditFormat(), QStringLiteral("0.00"));
}

TEST_F(Itens, ListenerDeScrollPropagaErro)
{
    ds.AddAfterScrollListener([](TDataSet *) { throw Exception(QStringLiteral("falhou")); });
    EXPECT_THROW(ds.ExecuteAfterScroll(), Exception);
}

TEST(TAbsDataSetPaginado, CarregandoSilenciaListeners)
{
    TAbsDataSetPaginado ds;
    ds.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    ds.CreateDataSet();
    int chamadas = 0;
    ds.AddAfterScrollListener([&](TDataSet *) { ++chamadas; throw Exception(QStringLiteral("engolido")); });
    ds.BeginLoading();
    // Loading nests: after two begins, the first EndLoading still leaves the listeners silent.
    ds.BeginLoading();
    ds.EndLoading();
    ds.Append();
    ds.Fields()[0]->SetAsInteger(1);
    ds.Post();
    ds.First();
    EXPECT_EQ(chamadas, 0);
    ds.EndLoading();
    // The listener now runs and throws, but First swallows the exception, unlike the direct
    // ExecuteAfterScroll call above.
    EXPECT_NO_THROW(ds.First());
    EXPECT_EQ(chamadas, 1);
}

}  // namespace
