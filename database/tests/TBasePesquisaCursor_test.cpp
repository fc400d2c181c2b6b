/*
 * Runs a small client search through the open, read and close cycle of TBasePesquisa. Abrir asks
 * the subclass for its SQL, runs the block embedded in the leading comment, loads the rows and
 * resets the filter; the transaction level it started stays open until Fechar. The fixture fills
 * three clients and creates the search on FBase. The filter has to be set before every Abrir that
 * needs it, because opening clears it, even when the query fails.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TBasePesquisaCursor.h"
#include "TField.h"

namespace {

class TPesquisaCliente : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    QString Nome;
    bool CarregandoNoSQL = false;
    int AoFecharChamadas = 0;

    // InLoading() is sampled here since it is true just while Abrir works. The block sets PREFIXO
    // in the transaction's context and the select reads it back, so the column holds 'C' only if
    // both run in the same transaction.
    QString RetornaSQL() override
    {
        CarregandoNoSQL = InLoading();
        return QStringLiteral(
                   "/*<executar_antes>select rdb$set_context('USER_TRANSACTION', 'PREFIXO', 'C') from rdb$database"
                   "</executar_antes>*/\n"
                   "select ID, NOME, rdb$get_context('USER_TRANSACTION', 'PREFIXO') as PREFIXO, LIMITE from CLIENTE") +
               RetornaFiltro() + QStringLiteral(" order by ID");
    }
    QString RetornaFiltro() override
    {
        // The tests pass fixed names; screens build this with the filter builders.
        return Nome.isEmpty() ? QString() : QStringLiteral(" where NOME starting with '%1'").arg(Nome);
    }
    void LimpaFiltro() override { Nome.clear(); }
    void AoFechar() override { ++AoFecharChamadas; }
};

class TBasePesquisaCursorTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the inserts would run with no database.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(40), "
                                "LIMITE numeric(18,2))"));
        Executar(QStringLiteral("insert into CLIENTE values (1, 'Ana', 100)"));
        Executar(QStringLiteral("insert into CLIENTE values (2, 'Bruno', 250.5)"));
        Executar(QStringLiteral("insert into CLIENTE values (3, 'Beatriz', null)"));
        p.reset(TBase::Create<TPesquisaCliente>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        // The search works on FBase and must go before the base class tears that down.
        p.reset();
        BaseTemporaria::TearDown();
    }
    std::unique_ptr<TPesquisaCliente> p;
};

}  // namespace

TEST_F(TBasePesquisaCursorTeste, AbrirRodaOBlocoLeOResultadoEMantemONivelAteFechar)
{
    EXPECT_EQ(p->AoFecharChamadas, 1);  // after construction
    EXPECT_TRUE(p->Transaction()->ReadOnly());
    // The prefix B matches Bruno (2) and Beatriz (3), so two rows come back and Bruno is the
    // current one.
    p->Nome = QStringLiteral("B");
    p->Abrir();
    EXPECT_TRUE(p->CarregandoNoSQL);
    EXPECT_FALSE(p->InLoading());
    EXPECT_TRUE(p->Nome.isEmpty());  // the filter is reset after every open
    EXPECT_EQ(p->DataSource()->DataSet(), p->DtSet());
    ASSERT_EQ(p->DtSet()->RecordCount(), 2);
    EXPECT_EQ(p->Campo(QStringLiteral("NOME"))->AsString(), QStringLiteral("Bruno"));
    EXPECT_EQ(p->Campo(QStringLiteral("PREFIXO"))->AsString(), QStringLiteral("C"));
    EXPECT_EQ(p->Campo(QStringLiteral("LIMITE"))->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_TRUE(p->Transaction()->InTransaction());
    EXPECT_THROW(p->Campo(QStringLiteral("NAO_EXISTE")), EDatabaseError);

    p->Fechar();
    EXPECT_FALSE(p->Transaction()->InTransaction());
    EXPECT_FALSE(p->DtSet()->Active());
    EXPECT_EQ(p->AoFecharChamadas, 3);  // Abrir closes first, then Fechar
}

TEST_F(TBasePesquisaCursorTeste, QuantidadeRegistrosNaoMoveALinhaAtual)
{
    p->Abrir();
    p->DtSet()->Next();
    EXPECT_EQ(p->QuantidadeRegistros(), 3);
    // Counting leaves the cursor on the second row, where Next put it.
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 2);
    EXPECT_EQ(p->DtSet()->RecNo(), 2);
}

TEST_F(TBasePesquisaCursorTeste, ErroNaConsultaDesfazEPropaga)
{
    // The table disappears after the search was created, so the failure comes from running the
    // query and not from building its text.
    Executar(QStringLiteral("drop table CLIENTE"));
    p->Nome = QStringLiteral("A");
    EXPECT_ANY_THROW(p->Abrir());
    EXPECT_TRUE(p->Nome.isEmpty());
    EXPECT_EQ(p->NiveisAbertos(), 0);
    EXPECT_FALSE(p->Transaction()->InTransaction());
    EXPECT_FALSE(p->InLoading());
}

TEST_F(TBasePesquisaCursorTeste, AbrirDeNovoSubstituiOResultado)
{
    p->Abrir();
    p->Nome = QStringLiteral("Ana");
    // Opening again without Fechar ends the earlier level first; otherwise two levels would be
    // open here.
    p->Abrir();
    ASSERT_EQ(p->DtSet()->RecordCount(), 1);
    EXPECT_EQ(p->Campo(QStringLiteral("ID"))->AsInteger(), 1);
    EXPECT_EQ(p->NiveisAbertos(), 1);
}
