/*
 * Loads PRODUTO rows through TAbsLoader into in-memory data sets and checks what the caller finds
 * afterwards. The fixture recreates the table with two rows before each test and supplies one
 * transaction object, which no test starts: the loader opens and ends it. Checks look at the rows,
 * then at the target's status, its controls and the transaction, after success and after failure.
 * Later tests compare the bulk path with the row-by-row one by turning both results into text, and
 * cover a load that stops halfway and a read-only column.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "SoltarDependencias.h"
#include "TAbsLoader.h"
#include "TDataSource.h"
#include "TDtSetTemp.h"

class TAbsLoaderTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion only leaves the function it stands in, so a failure in the base SetUp
        // has to be tested here, before FBase is used.
        if (HasFatalFailure())
            return;
        // Firebird refuses to drop a table that other objects depend on, and "recreate table"
        // drops the old one first, so this call must come before it.
        SoltarDependencias(FBase.get(), {QStringLiteral("PRODUTO")});
        Executar(QStringLiteral("recreate table PRODUTO (ID integer not null primary key, DESCRICAO varchar(40), "
                                "PRECO numeric(18,2), CADASTRO date)"));
        Executar(QStringLiteral("insert into PRODUTO values (1, 'Parafuso', 1.25, '2024-01-10')"));
        // The null date lets the tests follow a null through a load.
        Executar(QStringLiteral("insert into PRODUTO values (2, 'Porca', 0.5, null)"));
        FTrans = std::make_unique<TAbsTransaction>(FBase.get());
    }
    void TearDown() override
    {
        // FTrans was built on the raw pointer held by FBase, so it must go before the base class
        // tears down.
        FTrans.reset();
        BaseTemporaria::TearDown();
    }
    std::unique_ptr<TAbsTransaction> FTrans;
};

TEST_F(TAbsLoaderTeste, ResultadoCriaEstruturaEmMaiusculasECarregaComStatusZero)
{
    TDtSetTemp lDtSet;
    // Starts at -1, a value neither status check expects, so an AfterPost that does not run fails
    // the test. The handler reads the status in the middle of the load, because it is back to
    // browsing once the call returns.
    int lStatusDurante = -1;
    lDtSet.AfterPost = [&](TDataSet *) { lStatusDurante = lDtSet.Status(); };
    // The quoted alias keeps its lower case on the server, so finding DESC below shows that the
    // loader raises names to upper case. The unquoted columns would come in upper case anyway.
    TAbsLoader::LoadToDtSet(QStringLiteral("select id, descricao as \"desc\", preco, cadastro from PRODUTO order by id"),
                            &lDtSet, FTrans.get());
    EXPECT_EQ(lStatusDurante, DtSetSt_Loading);
    EXPECT_EQ(lDtSet.Status(), DtSetSt_Browsing);
    EXPECT_FALSE(lDtSet.ControlsDisabled());
    EXPECT_FALSE(FTrans->InTransaction());
    // RegSt and RegSt_UUID are not in the select: the target holds them ahead of the query's
    // columns, so field index 0 is not ID.
    EXPECT_EQ(lDtSet.FieldNames(), QStringList({"RegSt", "RegSt_UUID", "ID", "DESC", "PRECO", "CADASTRO"}));
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("ID"))->DataType(), ftInteger);
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("DESC"))->Size(), 40);
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("PRECO"))->DataType(), ftBCD);
    ASSERT_EQ(lDtSet.RecordCount(), 2);
    lDtSet.First();
    EXPECT_EQ(lDtSet.RegStatus(), RegSt_Browsing);
    // 1.25 has an exact binary form, so comparing doubles for equality holds here.
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("PRECO"))->AsFloat(), 1.25);
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("CADASTRO"))->AsDateTime(), EncodeDate(2024, 1, 10));
    lDtSet.Next();
    EXPECT_TRUE(lDtSet.FieldByName(QStringLiteral("CADASTRO"))->IsNull());
    EXPECT_EQ(lDtSet.RegStatus(), RegSt_Browsing);
}

// The two overloads differ on an empty result. Without a value list the target stays closed, so a
// caller must look at Active() before using its fields; with a value list it opens with the
// query's fields and zero rows.
TEST_F(TAbsLoaderTeste, ResultadoVazioDeixaDestinoFechadoMasComChavesAbre)
{
    TDtSetTemp lSemChave;
    TAbsLoader::LoadToDtSet(QStringLiteral("select * from PRODUTO where ID = 0"), &lSemChave, FTrans.get());
    EXPECT_FALSE(lSemChave.Active());
    EXPECT_FALSE(FTrans->InTransaction());

    TDtSetTemp lComChave;
    TAbsLoader::LoadToDtSet(QStringLiteral("select * from PRODUTO where ID = ?"), &lComChave, {Variant(0)},
                            FTrans.get());
    EXPECT_TRUE(lComChave.Active());
    EXPECT_EQ(lComChave.RecordCount(), 0);
    EXPECT_NE(lComChave.FindField(QStringLiteral("DESCRICAO")), nullptr);

    // The target is already open from the empty load, and the row goes into that structure: 0 + 1
    // = 1.
    TAbsLoader::LoadToDtSet(QStringLiteral("select * from PRODUTO where ID = ?"), &lComChave, {Variant(2)},
                            FTrans.get());
    ASSERT_EQ(lComChave.RecordCount(), 1);
    EXPECT_EQ(lComChave.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Porca"));
}

TEST_F(TAbsLoaderTeste, BlocoInicialRodaAntesNaMesmaTransacao)
{
    TDtSetTemp lDtSet;
    // To the server the leading block is a plain comment; the loader runs its insert first, so the
    // select finds 2 + 1 = 3 rows and Last() stands on ID 3.
    TAbsLoader::LoadToDtSet(
        QStringLiteral("/*<executar_antes>insert into PRODUTO (ID, DESCRICAO) values (3, 'Arruela')</executar_antes>*/\n"
                       "select ID, DESCRICAO from PRODUTO order by ID"),
        &lDtSet, FTrans.get());
    ASSERT_EQ(lDtSet.RecordCount(), 3);
    lDtSet.Last();
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Arruela"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO")).AsInteger(), 3);  // committed with the load
}

TEST_F(TAbsLoaderTeste, ErroDesfazEVoltaANavegacao)
{
    TDtSetTemp lDtSet;
    lDtSet.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    lDtSet.CreateDataSet();
    // The target is open before the load fails, so the checks that follow show it handed back
    // usable, with the transaction ended.
    EXPECT_ANY_THROW(TAbsLoader::LoadToDtSet(QStringLiteral("select * from NAO_EXISTE"), &lDtSet, FTrans.get()));
    EXPECT_EQ(lDtSet.Status(), DtSetSt_Browsing);
    EXPECT_FALSE(lDtSet.ControlsDisabled());
    EXPECT_FALSE(FTrans->InTransaction());
}

TEST_F(TAbsLoaderTeste, CopiaDeOutroRecordSetPorNome)
{
    TDtSetTemp lOrigem;
    TAbsLoader::LoadToDtSet(QStringLiteral("select ID, DESCRICAO from PRODUTO order by ID"), &lOrigem, FTrans.get());
    // Leaves the origin on its second row, so a copy that began at the current row would bring one
    // row instead of two.
    lOrigem.Last();
    TDtSetTemp lDestino;
    lDestino.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 40);
    lDestino.FieldDefs().Add(QStringLiteral("EXTRA"), ftInteger);
    lDestino.CreateDataSet();
    // Only DESCRICAO exists on both sides. ID has no place in the target and EXTRA no source, and
    // neither stops the copy.
    TAbsLoader::LoadToDtSet(&lOrigem, &lDestino);
    ASSERT_EQ(lDestino.RecordCount(), 2);  // from the first row, whatever the origin's position
    lDestino.First();
    EXPECT_EQ(lDestino.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Parafuso"));
    EXPECT_EQ(lDestino.RegStatus(), RegSt_Browsing);
    EXPECT_EQ(lDestino.Status(), DtSetSt_Browsing);
}

namespace {
// Every row as text, in the visible order, with the cursor and state after the load.
QStringList Retrato(TDataSet &pDtSet)
{
    QStringList r;
    for (int i = 0; i < pDtSet.RecordCount(); ++i) {
        QStringList lLinha;
        // The row UUID is skipped because two loads of the same data would not share it. Each cell
        // ends in |N or |V, which keeps a null apart from an empty text.
        for (int c = 0; c < pDtSet.FieldCount(); ++c)
            if (pDtSet.Fields()[c]->FieldName() != QLatin1String(TDtSetTemp::CampoRegStUUID))
                lLinha << pDtSet.DisplayTextAt(i, c) + QLatin1Char('|') + (pDtSet.ValueAt(i, c).IsNull() ? "N" : "V");
        r << lLinha.join(QLatin1Char(';'));
    }
    r << QStringLiteral("RecNo=%1 State=%2 Eof=%3 Bof=%4 Modified=%5")
             .arg(pDtSet.RecNo()).arg(pDtSet.State()).arg(pDtSet.Eof()).arg(pDtSet.Bof()).arg(pDtSet.Modified());
    return r;
}
}  // namespace

// The bulk path (no row watchers) and Append/Post (an AfterPost watcher) load the
// same values, nulls, row status, cursor and tell a bound data source the same.
TEST_F(TAbsLoaderTeste, CargaDiretaIgualACargaLinhaALinha)
{
    Executar(QStringLiteral("insert into PRODUTO values (3, null, -7.5, '1999-12-31')"));
    Executar(QStringLiteral("insert into PRODUTO values (4, 'Arruela ç', 0, '2024-02-29')"));
    const QString lSQL = QStringLiteral("select * from PRODUTO order by ID desc");
    QStringList lRetratos[2], lAvisos[2];
    for (int lPorLinha = 0; lPorLinha < 2; ++lPorLinha) {
        TDtSetTemp lDtSet;
        int lPosts = 0;
        if (lPorLinha)
            lDtSet.AfterPost = [&](TDataSet *) { ++lPosts; };
        // Declared after lDtSet, so it is destroyed first, while the data set it is bound to still
        // exists.
        TDataSource lFonte;
        lFonte.SetDataSet(&lDtSet);
        lFonte.OnDataChange = [&](TDataSource *, TField *) { lAvisos[lPorLinha] << QStringLiteral("data"); };
        lFonte.OnStateChange = [&](TDataSource *) { lAvisos[lPorLinha] << QStringLiteral("state"); };
        TAbsLoader::LoadToDtSet(lSQL, &lDtSet, FTrans.get());
        EXPECT_EQ(lPosts, lPorLinha ? 4 : 0);
        lRetratos[lPorLinha] = Retrato(lDtSet);
        lDtSet.First();
        for (; !lDtSet.Eof(); lDtSet.Next())
            EXPECT_EQ(lDtSet.RegStatus(), RegSt_Browsing);
        // Loaded into an open set with rows: appended after them.
        TAbsLoader::LoadToDtSet(QStringLiteral("select * from PRODUTO where ID < 3 order by ID"), &lDtSet, FTrans.get());
        // Adds 4 + 2 = 6 rows and a state line to the first 5 lines, so each pass ends with 12
        // lines to compare.
        lRetratos[lPorLinha] << Retrato(lDtSet);
    }
    EXPECT_EQ(lRetratos[0], lRetratos[1]);
    EXPECT_EQ(lAvisos[0], lAvisos[1]);
    // Four rows and the state line make 5; the check guards the index used next.
    ASSERT_GE(lRetratos[0].size(), 5);
    EXPECT_TRUE(lRetratos[0][2].contains(QStringLiteral("|N")));  // the null DESCRICAO stays null
}

TEST_F(TAbsLoaderTeste, CargaDiretaComErroGuardaAsLinhasAnterioresEVoltaANavegacao)
{
    // The text has 26 characters: it fits the table's varchar(40) but not the target's 10, so the
    // failure comes on the third row, after two good ones.
    Executar(QStringLiteral("insert into PRODUTO values (3, 'Uma descricao longa demais', 1, null)"));
    TAbsMemDataSet lDtSet;
    lDtSet.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    lDtSet.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 10);
    lDtSet.CreateDataSet();
    EXPECT_THROW(TAbsLoader::LoadToDtSet(QStringLiteral("select ID, DESCRICAO from PRODUTO order by ID"), &lDtSet,
                                         FTrans.get()),
                 EDatabaseError);
    EXPECT_EQ(lDtSet.State(), dsBrowse);
    EXPECT_FALSE(lDtSet.ControlsDisabled());
    EXPECT_FALSE(FTrans->InTransaction());
    // A failed load is not undone in the target: rows 1 and 2 stay and the cursor is on the last
    // good one. Callers that need all or nothing must empty the set themselves.
    EXPECT_EQ(lDtSet.RecordCount(), 2);
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
}

// An expression column comes read-only (the server cannot write it back), yet
// the load fills it; the operator still cannot edit it afterwards.
TEST_F(TAbsLoaderTeste, ColunaCalculadaCarregaEContinuaSomenteLeitura)
{
    TDtSetTemp lDtSet;
    TAbsLoader::LoadToDtSet(QStringLiteral("select ID, PRECO * 2 as DOBRO from PRODUTO order by ID"), &lDtSet,
                            FTrans.get());
    ASSERT_EQ(lDtSet.RecordCount(), 2);
    lDtSet.First();
    TField *lDobro = lDtSet.FieldByName(QStringLiteral("DOBRO"));
    EXPECT_EQ(lDobro->AsFloat(), 2.5);
    EXPECT_TRUE(lDobro->ReadOnly());
    // The set must be in edit state first, so that the exception comes from the read-only field
    // and not from browsing.
    lDtSet.Edit();
    EXPECT_THROW(lDobro->SetAsFloat(1), EDatabaseError);
    lDtSet.Cancel();
}
