/*
 * Exercises TBaseSelecao, a list of rows with a tick column, against a temporary database holding
 * a table of five titles. A small descendant supplies the SQL and an optional lower bound on ID;
 * the fixture loads the five rows and keeps the count-change notices as texts such as 2>3. The
 * tests tick, delete, filter, close and reload, then compare values that must agree: the ticked
 * count, the rows visible under the current filter and the notices received.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsDtSrc.h"
#include "TBaseSelecao.h"
#include "TDtSetTemp.h"

namespace {

class TSelecaoTitulos : public TBaseSelecao {
public:
    using TBaseSelecao::TBaseSelecao;

    int IdMinimo = 0;
    int Limpezas = 0;

    QString RetornaSQL() override
    {
        return QStringLiteral("select ID, DOCUMENTO from TITULO") + RetornaFiltro() + QStringLiteral(" order by ID");
    }
    QString RetornaFiltro() override
    {
        // The text is glued into the statement, hence the leading space; IdMinimo 4 gives " where
        // ID >= 4" and loads rows 4 and 5, while 0 or less loads the whole table.
        return IdMinimo > 0 ? QStringLiteral(" where ID >= %1").arg(IdMinimo) : QString();
    }
    void LimpaFiltro() override { ++Limpezas; }
    void Acumular() { FEmptyDtSetBeforeLoad = false; }
};

class TBaseSelecaoTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the setup would go on with no usable database.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table TITULO (ID integer not null primary key, DOCUMENTO varchar(20))"));
        for (int i = 1; i <= 5; ++i)
            Executar(QStringLiteral("insert into TITULO values (%1, 'DOC-%1')").arg(i));
        s.reset(TBase::Create<TSelecaoTitulos>(nullptr, FBase.get()));
        s->OnCountChange = [this](TBaseSelecao *pSender, int pAntes, int pDepois) {
            EXPECT_EQ(pSender, s.get());
            FAvisos << QStringLiteral("%1>%2").arg(pAntes).arg(pDepois);
        };
        s->LoadFromDB();
        // The first load may have raised notices through the handler; the tests start with an
        // empty list.
        FAvisos.clear();
    }
    void TearDown() override
    {
        s.reset();
        BaseTemporaria::TearDown();
    }
    // Toggles the rows with these IDs, so an ID already ticked would be unticked. The cursor stays
    // on the last one, and a failed Locate leaves this helper but not the calling test.
    void Marcar(std::initializer_list<int> pIds)
    {
        for (int lId : pIds) {
            ASSERT_TRUE(s->DtSet()->Locate(QStringLiteral("ID"), Variant(lId)));
            s->MarcaDesmarca();
        }
    }
    int Id() { return s->Campo(QStringLiteral("ID"))->AsInteger(); }

    std::unique_ptr<TSelecaoTitulos> s;
    QStringList FAvisos;
};

}  // namespace

TEST_F(TBaseSelecaoTeste, CarregaAsColunasDaConsultaAoLadoDeSelecionado)
{
    ASSERT_EQ(s->DtSet()->RecordCount(), 5);
    EXPECT_NE(s->Campo(QStringLiteral("DOCUMENTO")), nullptr);
    EXPECT_EQ(s->Campo(QStringLiteral("NAO_EXISTE")), nullptr);
    EXPECT_EQ(s->DataSource()->DataSet(), s->DtSet());
    EXPECT_FALSE(s->RegistroSelecionado());
    EXPECT_EQ(s->SelecionadoCount(), 0);
}

TEST_F(TBaseSelecaoTeste, MarcarTresEFecharZeraComUmAviso)
{
    Marcar({1, 3, 5});
    EXPECT_EQ(s->SelecionadoCount(), 3);
    EXPECT_TRUE(s->RegistroSelecionado());
    FAvisos.clear();
    s->Fechar();
    EXPECT_EQ(s->SelecionadoCount(), 0);
    // One notice with the count already at zero, not one per ticked row such as 3>2.
    EXPECT_EQ(FAvisos, QStringList({"0>0"}));
    EXPECT_TRUE(s->DtSet()->IsEmpty());
    EXPECT_FALSE(s->RegistroSelecionado());
}

TEST_F(TBaseSelecaoTeste, ApagarLinhaMarcadaDesmarcaAntes)
{
    Marcar({2, 4});
    ASSERT_TRUE(s->DtSet()->Locate(QStringLiteral("ID"), Variant(4)));
    s->DtSet()->Delete();
    EXPECT_EQ(s->SelecionadoCount(), 1);
    EXPECT_EQ(s->DtSet()->RecordCount(), 4);
    // The flagged row stays hidden whatever the tick filter.
    s->Filtrar(BsSelFltr_NaoFiltrar);
    EXPECT_EQ(s->DtSet()->RecordCount(), 4);
    s->Filtrar(BsSelFltr_NaoSelecionados);
    // Rows 1, 2, 3 and 5 remain and 2 is ticked, which leaves three.
    EXPECT_EQ(s->DtSet()->RecordCount(), 3);
}

TEST_F(TBaseSelecaoTeste, DesmarcarComContagemZeradaNaoFicaNegativa)
{
    ASSERT_TRUE(s->DtSet()->Locate(QStringLiteral("ID"), Variant(1)));
    TField *lCampo = s->Campo(QLatin1String(TBaseSelecao::CampoSelecionado));
    const TFieldNotifyEvent lAoMudar = lCampo->OnChange;
    lCampo->OnChange = nullptr;  // a row that arrived ticked, uncounted
    s->DtSet()->Edit();
    lCampo->SetAsBoolean(true);
    s->DtSet()->Post();
    lCampo->OnChange = lAoMudar;
    // The handler is back, so this untick would take the count from 0 to -1; it must stay at 0 and
    // raise no notice.
    s->MarcaDesmarca();
    EXPECT_FALSE(s->RegistroSelecionado());
    EXPECT_EQ(s->SelecionadoCount(), 0);
    EXPECT_TRUE(FAvisos.isEmpty());
}

TEST_F(TBaseSelecaoTeste, MarcarTodosTrocaSoOsDesmarcados)
{
    Marcar({1, 2});
    FAvisos.clear();
    s->MarcaDesmarcaTodos(true);
    EXPECT_EQ(s->SelecionadoCount(), 5);
    EXPECT_EQ(FAvisos, QStringList({"2>3", "3>4", "4>5"}));
    EXPECT_FALSE(s->DtSet()->ControlsDisabled());
    s->MarcaDesmarcaTodos(false);
    EXPECT_EQ(s->SelecionadoCount(), 0);
}

TEST_F(TBaseSelecaoTeste, FiltroDeMarcadosPerdeALinhaDesmarcada)
{
    Marcar({2, 3, 5});
    s->Filtrar(BsSelFltr_Selecionados);
    ASSERT_EQ(s->DtSet()->RecordCount(), 3);
    s->DtSet()->First();
    EXPECT_EQ(Id(), 2);
    s->MarcaDesmarca();
    // Row 2 no longer matches the filter and drops out, leaving 3 and 5; the unticked ones are
    // then 1, 2 and 4.
    EXPECT_EQ(s->DtSet()->RecordCount(), 2);
    s->Filtrar(BsSelFltr_NaoSelecionados);
    EXPECT_EQ(s->DtSet()->RecordCount(), 3);
    // Unticking every row under the ticked-only filter reaches every row.
    s->Filtrar(BsSelFltr_Selecionados);
    // Each untick removes the row from the view being walked, so simply stepping to the next one
    // would skip rows.
    s->MarcaDesmarcaTodos(false);
    EXPECT_EQ(s->SelecionadoCount(), 0);
    EXPECT_EQ(s->DtSet()->RecordCount(), 0);
    s->Filtrar(BsSelFltr_NaoFiltrar);
    EXPECT_EQ(s->DtSet()->RecordCount(), 5);
}

TEST_F(TBaseSelecaoTeste, SemEsvaziarAntesDuasCargasSomamLinhasEMarcas)
{
    s->Acumular();
    s->Fechar();
    s->IdMinimo = 4;
    s->LoadFromDB();
    Marcar({4});
    s->IdMinimo = 0;
    FAvisos.clear();
    s->LoadFromDB();
    // Two rows from the bounded load plus five from the full one: IDs 4 and 5 appear twice, and
    // just the first copy of 4 is ticked.
    EXPECT_EQ(s->DtSet()->RecordCount(), 7);
    EXPECT_EQ(s->SelecionadoCount(), 1);
    EXPECT_EQ(FAvisos, QStringList({"1>1"}));
    s->Filtrar(BsSelFltr_Selecionados);
    EXPECT_EQ(s->DtSet()->RecordCount(), 1);
}

TEST_F(TBaseSelecaoTeste, RecarregarEsvaziaAntesPorPadrao)
{
    Marcar({1});
    s->LoadFromDB();
    EXPECT_EQ(s->DtSet()->RecordCount(), 5);
    EXPECT_EQ(s->SelecionadoCount(), 0);
}

// Columns made before any load: empty, with the tick column; a later load fills them
// and the tick count follows, as the columns' handlers were hooked once.
TEST_F(TBaseSelecaoTeste, ColunasSemLinhasAntesDaPrimeiraCarga)
{
    std::unique_ptr<TSelecaoTitulos> n(TBase::Create<TSelecaoTitulos>(nullptr, FBase.get()));
    n->CriarColunas();
    EXPECT_TRUE(n->DtSet()->IsEmpty());
    EXPECT_NE(n->Campo(QStringLiteral("DOCUMENTO")), nullptr);
    EXPECT_NE(n->Campo(QLatin1String(TBaseSelecao::CampoSelecionado)), nullptr);
    n->CriarColunas();  // again: nothing changes
    n->IdMinimo = 4;
    n->LoadFromDB();
    ASSERT_EQ(n->DtSet()->RecordCount(), 2);
    n->MarcaDesmarca();
    EXPECT_EQ(n->SelecionadoCount(), 1);
}
