/*
 * Checks the client-side table TAbsDtSet against the database: rows are loaded by master key,
 * changed in memory with a status flag for each row, and written only by SendToDB. Definicao()
 * describes the columns, keys, lookups and SQL, and SetUp builds the data set from it. A typical
 * test loads master 7 with Carregar(), moves with Posicionar(), edits through Campo(), sends, and
 * compares Log() or Valor() with the changes made. Posicionar and Campo share the current row, so
 * the position must be right before an Edit or Delete. Several tests also check that the
 * transaction is closed afterwards, even on failure.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"

// A client table with a yes/no column, money, a city lookup, a master key and a
// trigger log that shows the order in which the server saw the statements.
class TAbsDtSetTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A failed assertion in the base SetUp only leaves that function, so without this check
        // the statements below would run with no usable database.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table CIDADE (ID integer not null primary key, NOME varchar(40), UF char(2))"));
        Executar(QStringLiteral(
            "create table CLIENTE (ID integer not null primary key, NOME varchar(30) not null, ATIVO D_SIM_NAO, "
            "LIMITE numeric(18,2), QTDE D_QUANTIDADE, CIDADE_ID integer, MESTRE_ID integer, CRIADO timestamp, "
            "NASCIMENTO date)"));
        Executar(QStringLiteral("create sequence GEN_CLIENTE"));
        // The next number is one above the restart value, so the first generated client key is
        // 100, well clear of the rows 1 to 3.
        Executar(QStringLiteral("alter sequence GEN_CLIENTE restart with 99"));
        Executar(QStringLiteral("create sequence GEN_LOG"));
        Executar(QStringLiteral("create table LOG_OPERACAO (SEQ integer, OPERACAO char(1), ID integer)"));
        // The trigger writes in the same transaction as the statement it logs, so a rollback also
        // removes its log rows.
        Executar(QStringLiteral(
            "create trigger TR_CLIENTE_LOG for CLIENTE after insert or update or delete as begin "
            "insert into LOG_OPERACAO values (next value for GEN_LOG, "
            "case when inserting then 'I' when updating then 'U' else 'D' end, "
            "case when deleting then old.ID else new.ID end); end"));
        Executar(QStringLiteral("insert into CIDADE values (1, 'Curitiba', 'PR')"));
        Executar(QStringLiteral("insert into CIDADE values (2, 'Londrina', 'PR')"));
        Executar(QStringLiteral("insert into CLIENTE (ID, NOME, ATIVO, LIMITE, CIDADE_ID, MESTRE_ID) "
                                "values (1, 'Ana', 'S', 10.5, 1, 7)"));
        Executar(QStringLiteral("insert into CLIENTE (ID, NOME, ATIVO, LIMITE, CIDADE_ID, MESTRE_ID) "
                                "values (2, 'Bruno', 'N', 20, 2, 7)"));
        Executar(QStringLiteral("insert into CLIENTE (ID, NOME, ATIVO, LIMITE, CIDADE_ID, MESTRE_ID) "
                                "values (3, 'Carla', 'N', 30, null, 8)"));
        // The inserts above fired the trigger too; emptying the log lets a test see only its own
        // statements.
        Executar(QStringLiteral("delete from LOG_OPERACAO"));
        FTrans = std::make_unique<TAbsTransaction>(FBase.get());
        FDtSet = std::make_unique<TAbsDtSet>();
        // Definicao() stores the raw pointers of FBase and FTrans, so both must exist before this
        // call.
        FDtSet->CreateDataSet(Definicao());
    }
    void TearDown() override
    {
        // Reverse order of creation: the data set uses the transaction, and the transaction uses
        // the database that the base fixture takes down.
        FDtSet.reset();
        FTrans.reset();
        BaseTemporaria::TearDown();
    }
    TAbsDefTabela Definicao()
    {
        TAbsDefTabela d;
        d.TableName = QStringLiteral("CLIENTE");
        d.Generator = QStringLiteral("GEN_CLIENTE");
        d.GeneratorField = QStringLiteral("ID");
        d.PrimaryKeys = {QStringLiteral("ID")};
        d.ForeignKeys = {QStringLiteral("MESTRE_ID")};
        // Columns listed here start as N in a new row, and those in FieldNumeric start as 0. Those
        // in ForeignKeys, and the key of a lookup, start null.
        d.DomainSimNao = {QStringLiteral("ATIVO")};
        d.FieldNumeric = {{QStringLiteral("LIMITE"), ftBCD, 2}};
        TAbsLookups l;
        l.LookupTable = QStringLiteral("CIDADE");
        l.LookupKey = QStringLiteral("ID");
        l.FieldKey = QStringLiteral("CIDADE_ID");
        // The flag after the size marks a required result: if the lookup finds no CIDADE_NOME, the
        // key CIDADE_ID is cleared. CIDADE_UF is not required.
        l.LookupsResult = {{QStringLiteral("NOME"), QStringLiteral("CIDADE_NOME"), ftString, 40, true, {}},
                           {QStringLiteral("UF"), QStringLiteral("CIDADE_UF"), ftString, 2, false, {}},
                           // A second result of an existing name is skipped, not an error.
                           {QStringLiteral("UF"), QStringLiteral("CIDADE_UF"), ftString, 2, false, {}}};
        d.FieldLookups = {l};
        d.DataBase = FBase.get();
        d.Transaction = FTrans.get();
        // The values passed to LoadOfDB fill the parameters, so {7} selects rows 1 and 2 and {8}
        // selects row 3.
        d.SQL_Select = QStringLiteral("select * from CLIENTE where MESTRE_ID = :MESTRE order by ID");
        d.SQL_Insert = QStringLiteral("insert into CLIENTE (ID, NOME, ATIVO, LIMITE, QTDE, CIDADE_ID, MESTRE_ID, "
                                      "CRIADO, NASCIMENTO) values (:ID, :NOME, :ATIVO, :LIMITE, :QTDE, :CIDADE_ID, "
                                      ":MESTRE_ID, :CRIADO, :NASCIMENTO)");
        d.SQL_Update = QStringLiteral("update CLIENTE set NOME = :NOME, ATIVO = :ATIVO, LIMITE = :LIMITE, "
                                      "CIDADE_ID = :CIDADE_ID, MESTRE_ID = :MESTRE_ID where ID = :ID");
        d.SQL_Delete = QStringLiteral("delete from CLIENTE where ID = :ID");
        // On sending, an empty MESTRE_ID in a new row takes the value that OnGetChaveMestre
        // supplies for the master field ID.
        d.FieldKeyMaster = QStringLiteral("ID");
        d.FieldKeyDetail = QStringLiteral("MESTRE_ID");
        return d;
    }
    bool Posicionar(int pId) { return FDtSet->Locate(QStringLiteral("ID"), Variant(pId)); }
    TField *Campo(const char *pNome) { return FDtSet->FieldByName(QString::fromLatin1(pNome)); }
    // The operations the server saw, in order: "I100 U1 D2".
    QString Log()
    {
        // Reads in its own transaction, so it sees only what was committed and leaves FTrans
        // untouched. With no operations the result is an empty string.
        TAbsTransactionReadOnly t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select OPERACAO, ID from LOG_OPERACAO order by SEQ"));
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next())
            l << q.Field(0).AsString() + q.Field(1).AsString();
        q.Close();
        t.Commit();
        return l.join(QLatin1Char(' '));
    }
    void Carregar() { FDtSet->LoadOfDB({Variant(7)}); }

    std::unique_ptr<TAbsTransaction> FTrans;
    std::unique_ptr<TAbsDtSet> FDtSet;
};

TEST_F(TAbsDtSetTeste, CreateDataSetTrazStatusColunasDaTabelaEResultadosDeLookup)
{
    // The three status columns come first, then the table's columns in their declared order, then
    // the lookup results. CIDADE_UF is defined twice and appears once.
    const QStringList lEsperado = {"RegSt", "RegSt_UUID", "RegSt_Original", "ID", "NOME", "ATIVO", "LIMITE", "QTDE",
                                   "CIDADE_ID", "MESTRE_ID", "CRIADO", "NASCIMENTO", "CIDADE_NOME", "CIDADE_UF"};
    EXPECT_EQ(FDtSet->FieldNames(), lEsperado);
    EXPECT_FALSE(Campo("RegSt_Original")->Visible());  // no grid shows the loaded values
    EXPECT_EQ(Campo("CRIADO")->DataType(), ftDateTime);  // a timestamp becomes a date-time
    EXPECT_EQ(Campo("NOME")->Size(), 30);
    EXPECT_FALSE(Campo("NOME")->Required());
    // Building again for the same definition does not pile up columns.
    FDtSet->CreateDataSet(Definicao());
    EXPECT_EQ(FDtSet->FieldNames(), lEsperado);
}

TEST_F(TAbsDtSetTeste, NovaLinhaRecebePadroesPorNomeExato)
{
    FDtSet->Append();
    EXPECT_EQ(Campo("ATIVO")->AsString(), QStringLiteral("N"));
    EXPECT_FALSE(Campo("LIMITE")->IsNull());
    EXPECT_EQ(Campo("LIMITE")->AsFloat(), 0.0);
    EXPECT_EQ(Campo("ID")->AsInteger(), 0);
    EXPECT_TRUE(Campo("CIDADE_ID")->IsNull());  // key of a lookup
    EXPECT_TRUE(Campo("MESTRE_ID")->IsNull());  // foreign key
    EXPECT_TRUE(Campo("NOME")->IsNull());
    EXPECT_TRUE(Campo("CRIADO")->IsNull());
    EXPECT_EQ(FDtSet->RegStatus(), RegSt_Inserting);
    FDtSet->Cancel();
}

// One key that must count as empty. The name becomes part of the test's name, so it must be unique
// and use only letters, digits and underscores.
struct CasoChaveVazia {
    const char *nome;
    Variant chave;
};
class ChaveVaziaTeste : public TAbsDtSetTeste, public testing::WithParamInterface<CasoChaveVazia> {};
TEST_P(ChaveVaziaTeste, EsvaziaSemConsultarNemAvisarCarga)
{
    Carregar();
    ASSERT_EQ(FDtSet->RecordCount(), 2);
    int lCargas = 0, lEsvaziados = 0;
    FDtSet->OnLoadDataSet = [&](TDataSet *) { ++lCargas; };
    FDtSet->OnEmptyDataSet = [&](TDataSet *) { ++lEsvaziados; };
    // A select that cannot run proves no query was made.
    FDtSet->ReloadSQLSelect(QStringLiteral("select * from TABELA_QUE_NAO_EXISTE"));
    FDtSet->LoadOfDB({GetParam().chave});
    EXPECT_EQ(FDtSet->RecordCount(), 0);
    EXPECT_EQ(lCargas, 0);
    // Emptying has its own event: OnEmptyDataSet fires once, OnLoadDataSet not at all.
    EXPECT_EQ(lEsvaziados, 1);
    EXPECT_FALSE(FDtSet->ControlsDisabled());
    EXPECT_FALSE(FTrans->InTransaction());
}
INSTANTIATE_TEST_SUITE_P(Chaves, ChaveVaziaTeste,
                         testing::Values(CasoChaveVazia{"zero", Variant(0)}, CasoChaveVazia{"nulo", Variant::Null()},
                                         CasoChaveVazia{"sem_valor", Variant::Unassigned()},
                                         CasoChaveVazia{"texto_branco", Variant(QStringLiteral("  "))},
                                         CasoChaveVazia{"zero_real", Variant(0.0)}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TAbsDtSetTeste, LoadOfDBCarregaLinhasComStatusZeroEAvisaNoFim)
{
    int lCargas = 0;
    // The handler itself checks the status, which shows that the data set is already back to
    // browsing when the load is announced.
    FDtSet->OnLoadDataSet = [&](TDataSet *pDataSet) {
        ++lCargas;
        EXPECT_EQ(static_cast<TAbsDtSet *>(pDataSet)->Status(), DtSetSt_Browsing);
    };
    Carregar();
    EXPECT_EQ(lCargas, 1);
    ASSERT_EQ(FDtSet->RecordCount(), 2);
    FDtSet->First();
    EXPECT_EQ(Campo("NOME")->AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(Campo("LIMITE")->AsFloat(), 10.5);
    EXPECT_EQ(FDtSet->RegStatus(), RegSt_Browsing);
    EXPECT_EQ(Campo("CIDADE_NOME")->IsNull(), true);  // lookups run only on an operator's change
    FDtSet->Next();
    EXPECT_EQ(Campo("NOME")->AsString(), QStringLiteral("Bruno"));
    EXPECT_EQ(FDtSet->RegStatus(), RegSt_Browsing);
    EXPECT_EQ(FDtSet->Status(), DtSetSt_Browsing);
    EXPECT_FALSE(FTrans->InTransaction());
    EXPECT_FALSE(FDtSet->ControlsDisabled());
    // A text key loads too.
    FDtSet->LoadOfDB({Variant(QStringLiteral("8"))});
    // Only row 3 has master 8, and the two rows of master 7 are replaced, not added to.
    EXPECT_EQ(FDtSet->RecordCount(), 1);
}

TEST_F(TAbsDtSetTeste, LoadOfDBSemValoresParaOsParametrosFalhaComOTextoDoSistema)
{
    // Two parameters but one value, so the load fails while filling them. Status, transaction and
    // controls must then be as they were before the call.
    FDtSet->ReloadSQLSelect(QStringLiteral("select * from CLIENTE where MESTRE_ID = ? and ID = ?"));
    try {
        FDtSet->LoadOfDB({Variant(7)});
        FAIL() << "esperava erro";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
    }
    EXPECT_EQ(FDtSet->Status(), DtSetSt_Browsing);
    EXPECT_FALSE(FTrans->InTransaction());
    EXPECT_FALSE(FDtSet->ControlsDisabled());
}

TEST_F(TAbsDtSetTeste, SendToDBInsereAlteraEExcluiEDeixaTudoComoNoBanco)
{
    Carregar();
    // ID stays 0 in the new row, which makes the send take the next number, 100, from the
    // generator.
    FDtSet->Append();
    Campo("NOME")->SetAsString(QStringLiteral("Novo"));
    Campo("MESTRE_ID")->SetAsInteger(7);
    FDtSet->Post();
    ASSERT_TRUE(Posicionar(1));
    FDtSet->Edit();
    Campo("NOME")->SetAsString(QStringLiteral("Ana Maria"));
    FDtSet->Post();
    ASSERT_TRUE(Posicionar(2));
    // Delete only flags the row and hides it; it must stay in memory so that the send can issue
    // its delete statement.
    FDtSet->Delete();

    FDtSet->SendToDB();

    EXPECT_EQ(Log(), QStringLiteral("I100 U1 D2"));
    EXPECT_EQ(Valor(QStringLiteral("select NOME from CLIENTE where ID = 1")).AsString(), QStringLiteral("Ana Maria"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CLIENTE where ID = 2")).AsInteger(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select ATIVO from CLIENTE where ID = 100")).AsString(), QStringLiteral("N"));
    EXPECT_EQ(FDtSet->Status(), DtSetSt_Browsing);
    EXPECT_FALSE(FTrans->InTransaction());
    FDtSet->SetStatus(DtSetSt_Loading);  // shows every row, flagged ones too
    EXPECT_EQ(FDtSet->RecordCount(), 2);
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        EXPECT_EQ(FDtSet->RegStatus(), RegSt_Browsing) << Campo("ID")->AsInteger();
    FDtSet->SetStatus(DtSetSt_Browsing);
}

TEST_F(TAbsDtSetTeste, SemEventosDeLinhaInsercoesVemAntesDeAlteracoesEExclusoes)
{
    Carregar();
    ASSERT_TRUE(Posicionar(2));
    // The changes are made as delete, update, insert, and the log shows them sent the other way
    // round.
    FDtSet->Delete();
    ASSERT_TRUE(Posicionar(1));
    FDtSet->Edit();
    Campo("LIMITE")->SetAsFloat(99);
    FDtSet->Post();
    FDtSet->Append();
    Campo("ID")->SetAsInteger(50);  // a key of its own is kept
    Campo("NOME")->SetAsString(QStringLiteral("Com chave"));
    FDtSet->Post();
    FDtSet->SendToDB();
    EXPECT_EQ(Log(), QStringLiteral("I50 U1 D2"));
}

TEST_F(TAbsDtSetTeste, ComEventoDeLinhaCadaLinhaVaiNaOrdemDoRecordSet)
{
    Carregar();
    ASSERT_TRUE(Posicionar(2));
    FDtSet->Delete();
    ASSERT_TRUE(Posicionar(1));
    FDtSet->Edit();
    Campo("LIMITE")->SetAsFloat(99);
    FDtSet->Post();
    FDtSet->Append();
    Campo("NOME")->SetAsString(QStringLiteral("Nova"));
    FDtSet->Post();
    QStringList lAntes, lDepois;
    // Setting row events makes the send go row by row. The lists are local while the data set
    // lives until TearDown, so these handlers must not fire after the test body ends.
    FDtSet->OnBeforeSendReg = [&](TAbsDtSet *s, TRegStatus r) {
        lAntes << QString::number(int(r)) + QLatin1Char(':') + s->FieldByName(QStringLiteral("NOME"))->AsString();
    };
    FDtSet->OnSendReg = [&](TAbsDtSet *s, TRegStatus r) {
        lDepois << QString::number(int(r)) + QLatin1Char(':') + s->FieldByName(QStringLiteral("ID"))->AsString();
    };
    FDtSet->SendToDB();
    // The digit is the row status: 1 for a new row, 2 for an edited one, 3 for a deleted one. The
    // deleted row can still be read here, so a handler sees its old values.
    EXPECT_EQ(lAntes, QStringList({"2:Ana", "3:Bruno", "1:Nova"}));
    EXPECT_EQ(lDepois, QStringList({"2:1", "3:2", "1:100"}));  // the generator ran before the insert
    EXPECT_EQ(Log(), QStringLiteral("U1 D2 I100"));
}

TEST_F(TAbsDtSetTeste, SendToDBSemAlteracoesNaoExecutaNadaEInvalidaOCacheDaTabela)
{
    Carregar();
    const auto lNome = [&] {
        return FBase->GetLookup(Variant(1), QStringLiteral("ID"), QStringLiteral("CLIENTE"), QStringLiteral("NOME"))
            .AsString();
    };
    EXPECT_EQ(lNome(), QStringLiteral("Ana"));
    Executar(QStringLiteral("update CLIENTE set NOME = 'Outra' where ID = 1"));
    EXPECT_EQ(lNome(), QStringLiteral("Ana"));  // served from the cache
    const QString lLogAntes = Log();
    // No row is flagged, so no statement runs, but the send still drops the cached values of
    // CLIENTE; the next lookup then reads the new name.
    FDtSet->SendToDB();
    EXPECT_EQ(Log(), lLogAntes);
    EXPECT_EQ(lNome(), QStringLiteral("Outra"));
    EXPECT_FALSE(FTrans->InTransaction());
}

TEST_F(TAbsDtSetTeste, DetalheRecebeAChaveDoMestreSoQuandoVazia)
{
    // The handler returns true to say that it supplied a value. It receives the master's field
    // name, ID, not the detail's MESTRE_ID.
    FDtSet->OnGetChaveMestre = [](const QString &pCampo, Variant &pValor) {
        EXPECT_EQ(pCampo, QStringLiteral("ID"));
        pValor = Variant(7);
        return true;
    };
    Carregar();
    FDtSet->Append();
    Campo("NOME")->SetAsString(QStringLiteral("Sem mestre"));
    FDtSet->Post();
    FDtSet->Append();
    Campo("NOME")->SetAsString(QStringLiteral("Zero"));
    // Zero counts as empty, just as null does, so this row gets 7 as well; the 8 set further down
    // is kept.
    Campo("MESTRE_ID")->SetAsInteger(0);
    FDtSet->Post();
    FDtSet->Append();
    Campo("NOME")->SetAsString(QStringLiteral("Outro mestre"));
    Campo("MESTRE_ID")->SetAsInteger(8);
    FDtSet->Post();
    FDtSet->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select MESTRE_ID from CLIENTE where NOME = 'Sem mestre'")).AsInteger(), 7);
    EXPECT_EQ(Valor(QStringLiteral("select MESTRE_ID from CLIENTE where NOME = 'Zero'")).AsInteger(), 7);
    EXPECT_EQ(Valor(QStringLiteral("select MESTRE_ID from CLIENTE where NOME = 'Outro mestre'")).AsInteger(), 8);
}

// A failed send used to leave the rows flagged as sent although the rollback
// undid them: the next send would have lost the changes.
TEST_F(TAbsDtSetTeste, EnvioQueFalhaDeixaLinhasEStatusComoAntes)
{
    Carregar();
    ASSERT_TRUE(Posicionar(1));
    FDtSet->Edit();
    Campo("NOME")->SetAsString(QStringLiteral("Alterada"));
    FDtSet->Post();
    ASSERT_TRUE(Posicionar(2));
    FDtSet->Delete();
    // This row is valid on its own, but the failure of the next one undoes it too: afterwards it
    // has key 0 and status 1 again.
    FDtSet->Append();
    Campo("NOME")->SetAsString(QStringLiteral("Boa"));
    FDtSet->Post();
    FDtSet->Append();
    Campo("ID")->SetAsInteger(3);  // exists in the database: the insert fails
    Campo("NOME")->SetAsString(QStringLiteral("Repetida"));
    FDtSet->Post();

    EXPECT_ANY_THROW(FDtSet->SendToDB());

    EXPECT_EQ(Log(), QString());
    EXPECT_FALSE(FTrans->InTransaction());
    EXPECT_EQ(FDtSet->Status(), DtSetSt_Browsing);
    EXPECT_FALSE(FDtSet->ControlsDisabled());
    // Loading status makes the deleted row visible, so four rows are expected: the two loaded and
    // the two new ones.
    FDtSet->SetStatus(DtSetSt_Loading);
    ASSERT_EQ(FDtSet->RecordCount(), 4);
    QStringList lLinhas;
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        lLinhas << QStringLiteral("%1:%2:%3").arg(Campo("ID")->AsString(), Campo("NOME")->AsString()).arg(int(FDtSet->RegStatus()));
    EXPECT_EQ(lLinhas, QStringList({"1:Alterada:2", "2:Bruno:3", "0:Boa:1", "3:Repetida:1"}));
    FDtSet->SetStatus(DtSetSt_Browsing);

    // Fixed, the same changes go through.
    ASSERT_TRUE(Posicionar(3));
    FDtSet->Edit();
    // Zero asks the generator for a key. Three rows at the start, minus Bruno, plus the two new
    // ones gives the 4 checked below.
    Campo("ID")->SetAsInteger(0);
    FDtSet->Post();
    FDtSet->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CLIENTE")).AsInteger(), 4);
    EXPECT_EQ(Valor(QStringLiteral("select NOME from CLIENTE where ID = 1")).AsString(), QStringLiteral("Alterada"));
}

TEST_F(TAbsDtSetTeste, ReLoadOfDBAcompanhaOBancoEMantemStatus)
{
    Carregar();
    ASSERT_TRUE(Posicionar(1));
    // Leaves a pending edit on row 1, so the reload meets a changed row, a deleted row and a new
    // one.
    FDtSet->Edit();
    Campo("LIMITE")->SetAsFloat(1);
    FDtSet->Post();
    Executar(QStringLiteral("update CLIENTE set NOME = 'Ana B' where ID = 1"));
    Executar(QStringLiteral("delete from CLIENTE where ID = 2"));
    Executar(QStringLiteral("insert into CLIENTE (ID, NOME, MESTRE_ID) values (4, 'Dora', 7)"));
    int lCargas = 0;
    FDtSet->OnLoadDataSet = [&](TDataSet *) { ++lCargas; };

    // The second argument names the field that matches loaded rows with fresh ones. Row 1 takes
    // the new NOME but stays flagged as edited, row 2 disappears and row 4 arrives unflagged.
    FDtSet->ReLoadOfDB({Variant(7)}, QStringLiteral("ID"));

    EXPECT_EQ(lCargas, 0);
    EXPECT_EQ(FDtSet->RecordCount(), 2);
    ASSERT_TRUE(Posicionar(1));
    EXPECT_EQ(Campo("NOME")->AsString(), QStringLiteral("Ana B"));
    EXPECT_EQ(FDtSet->RegStatus(), RegSt_Editing);
    EXPECT_FALSE(Posicionar(2));
    ASSERT_TRUE(Posicionar(4));
    EXPECT_EQ(FDtSet->RegStatus(), RegSt_Browsing);
    EXPECT_EQ(FDtSet->Status(), DtSetSt_Browsing);
}

TEST_F(TAbsDtSetTeste, LookupPreencheResultadosELimpaAChaveSemResultadoObrigatorio)
{
    Carregar();
    ASSERT_TRUE(Posicionar(1));
    FDtSet->Edit();
    // The lookup runs as soon as the key is set, before any Post.
    Campo("CIDADE_ID")->SetAsInteger(2);
    EXPECT_EQ(Campo("CIDADE_NOME")->AsString(), QStringLiteral("Londrina"));
    EXPECT_EQ(Campo("CIDADE_UF")->AsString(), QStringLiteral("PR"));
    Campo("CIDADE_ID")->SetAsInteger(999);  // no such city: the required name clears the key
    EXPECT_TRUE(Campo("CIDADE_ID")->IsNull());
    EXPECT_TRUE(Campo("CIDADE_NOME")->IsNull());
    EXPECT_TRUE(Campo("CIDADE_UF")->IsNull());
    FDtSet->Cancel();
}

TEST_F(TAbsDtSetTeste, TextoSemDigitoLimpaDataEZeraNumero)
{
    FDtSet->Append();
    Campo("NASCIMENTO")->SetText(QStringLiteral("10/05/2001"));
    EXPECT_EQ(Campo("NASCIMENTO")->AsDateTime(), EncodeDate(2001, 5, 10));
    // What an input mask leaves when no digit was typed: the date becomes null. The number below
    // becomes 0 instead, and not null.
    Campo("NASCIMENTO")->SetText(QStringLiteral("  /  /    "));
    EXPECT_TRUE(Campo("NASCIMENTO")->IsNull());
    Campo("LIMITE")->SetText(QStringLiteral("12,5"));
    EXPECT_EQ(Campo("LIMITE")->AsFloat(), 12.5);
    Campo("LIMITE")->SetText(QString());
    EXPECT_FALSE(Campo("LIMITE")->IsNull());
    EXPECT_EQ(Campo("LIMITE")->AsFloat(), 0.0);
    FDtSet->Cancel();
}

TEST_F(TAbsDtSetTeste, CasasDecimaisVemDoCacheDaTabela)
{
    EXPECT_EQ(FDtSet->GetCasasDecimais(QStringLiteral("LIMITE")), 2);
    // QTDE is not listed in the definition's numeric fields, so its 4 places come from the
    // database column.
    EXPECT_EQ(FDtSet->GetCasasDecimais(QStringLiteral("QTDE")), 4);
    EXPECT_EQ(FDtSet->GetCasasDecimais(QStringLiteral("NOME")), 2);  // below 1: the default
    // With no database to ask, even QTDE falls back to the default of 2.
    TAbsDtSet lSemBase;
    EXPECT_EQ(lSemBase.GetCasasDecimais(QStringLiteral("QTDE")), 2);
}

// Built from a definition without keys, the update has no where clause and would
// change every row: the send refuses it and the table stays as it was.
TEST_F(TAbsDtSetTeste, SemChavePrimariaAlteracaoERecusadaSemTocarNaTabela)
{
    TAbsDefTabela d = Definicao();
    d.PrimaryKeys.clear();
    d.SQL_Update = QStringLiteral("update CLIENTE set NOME = :NOME");
    FDtSet = std::make_unique<TAbsDtSet>();
    FDtSet->CreateDataSet(d);
    Carregar();
    ASSERT_TRUE(Posicionar(1));
    FDtSet->Edit();
    Campo("NOME")->SetAsString(QStringLiteral("Todos"));
    FDtSet->Post();

    // The type matters: this is the data set's own refusal, not an error reported by the server.
    EXPECT_THROW(FDtSet->SendToDB(), TExceptionErroInterno);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CLIENTE where NOME = 'Todos'")).AsInteger(), 0);
    EXPECT_FALSE(FTrans->InTransaction());
}
