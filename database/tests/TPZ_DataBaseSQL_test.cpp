/*
 * Checks the SQL texts built by TPZ_DataBase and the default values that SetValoresPadroes puts
 * into a statement's parameters. Columns come either from the catalogue, through a connection and
 * a table name, or from a TAbsDefTabela, and both routes must give the same insert. Texts are
 * compared character by character, and several are also run on the server to prove that they are
 * accepted. The fixture for default values extends the SQL one, whose SetUp must run first to
 * provide the connection.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TAbsDefTabela.h"
#include "TPZ_DataBase.h"
#include "TStringList.h"
#include "uT_TipoComumException.h"

namespace {

// Joins with a lone CR, the line break the builders use, and adds none at the end. A final empty
// item therefore stands for a trailing CR: {"a", ""} gives a followed by CR.
QString Linhas(std::initializer_list<const char *> pLinhas)
{
    QStringList lLinhas;
    for (const char *l : pLinhas)
        lLinhas << QString::fromUtf8(l);
    return lLinhas.join(QLatin1Char('\r'));
}

// Fills a definition in one expression, so that it can initialise constants.
TAbsDefTabela Definicao(const QString &pTabela, const QStringList &pChaves, const QStringList &pCampos)
{
    TAbsDefTabela lDef;
    lDef.TableName = pTabela;
    lDef.PrimaryKeys = pChaves;
    lDef.Fields = pCampos;
    return lDef;
}

// Must match the CLIENTE table created in SetUp, minus the computed SALDO. The lower-case table
// name is intended: the builders have to upper-case it.
const TAbsDefTabela kCliente = Definicao("cliente", {"ID"}, {"ID", "NOME", "ATIVO"});

}  // namespace

class TPZ_DataBaseSQL : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        TPZ_DataBase::ClearMetadataCache(nullptr);
        // SALDO is computed: it never takes a parameter.
        Executar(QStringLiteral("create table CLIENTE (ID integer not null primary key, NOME varchar(60), "
                                "ATIVO D_SIM_NAO, SALDO computed by (ID * 2))"));
    }
    void TearDown() override
    {
        TPZ_DataBase::ClearMetadataCache(nullptr);
        BaseTemporaria::TearDown();
    }
    // Runs one statement in a transaction of its own. The text is set before the callback because
    // the parameters are looked up by the names in it, and the commit keeps the change for the
    // checks that follow.
    void Rodar(const QString &pSQL, const std::function<void(TAbsQuery &)> &pParametros)
    {
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        pParametros(q);
        q.ExecSQL();
        t.Commit();
    }
};

TEST_F(TPZ_DataBaseSQL, ExemploDoClienteLinhaALinha)
{
    TAbsDataBase *db = FBase.get();
    struct Caso { const char *nome; QString obtido; QString esperado; };
    // One expected text for both routes, so the catalogue and the definition cannot drift apart
    // unnoticed.
    const QString lInsert = Linhas({"insert into CLIENTE", "  ( ID, NOME, ATIVO)", "VALUES", "  (:ID,:NOME,:ATIVO)"});
    // Spacing and case are part of what is checked: the definition route writes the update
    // condition as " where (ID = :ID)" with a leading blank, the catalogue route without one. The
    // last argument of the update or insert leaves no trace in its text.
    const Caso lCasos[] = {
        {"insert_do_catalogo", TPZ_DataBase::GetSQLInsert(db, "cliente"), lInsert},
        {"insert_da_definicao", TPZ_DataBase::GetSQLInsert(kCliente), lInsert},
        {"update_or_insert", TPZ_DataBase::GetSQLUpdateOrInsert(db, "cliente", "qualquer"),
         Linhas({"update or insert into CLIENTE", "  ( ID, NOME, ATIVO)", "values", "  (:ID,:NOME,:ATIVO)"})},
        {"update_do_catalogo", TPZ_DataBase::GetSQLUpdate(db, "cliente", "ID = :ID"),
         Linhas({"update CLIENTE set", "  ID = :ID,", "  NOME = :NOME,", "  ATIVO = :ATIVO", "where ID = :ID"})},
        {"update_da_definicao", TPZ_DataBase::GetSQLUpdate(kCliente),
         Linhas({"update CLIENTE set", "  ID = :ID,", "  NOME = :NOME,", "  ATIVO = :ATIVO", " where (ID = :ID)"})},
        {"delete_com_marcador", TPZ_DataBase::GetSQLDelete("cliente", "%s"), Linhas({"delete from CLIENTE", "where %s"})},
        {"delete_da_definicao", TPZ_DataBase::GetSQLDelete(kCliente),
         Linhas({"delete from CLIENTE", "where (ID = :ID)"})},
        {"filtro_da_definicao", TPZ_DataBase::GetSQLFiltro(kCliente), QStringLiteral("(ID = :ID)")},
        // Without a condition the text ends right after the last line's CR.
        {"update_sem_condicao", TPZ_DataBase::GetSQLUpdate(db, "cliente", ""),
         Linhas({"update CLIENTE set", "  ID = :ID,", "  NOME = :NOME,", "  ATIVO = :ATIVO", ""})},
    };
    // The case name is printed with a mismatch, since all cases share this one assertion.
    for (const Caso &lCaso : lCasos)
        EXPECT_EQ(lCaso.obtido, lCaso.esperado) << lCaso.nome;
}

TEST_F(TPZ_DataBaseSQL, ColunasExcluidasDoUpdatePelaBuscaDaLista)
{
    TStringList lNaoAdicionar;
    // The list ignores case by default, so nome leaves out the column NOME.
    lNaoAdicionar.Add(QStringLiteral("nome"));
    EXPECT_EQ(TPZ_DataBase::GetSQLUpdate(FBase.get(), "CLIENTE", "ID = :ID", lNaoAdicionar),
              Linhas({"update CLIENTE set", "  ID = :ID,", "  ATIVO = :ATIVO", "where ID = :ID"}));

    // The last column left out leaves no dangling comma.
    lNaoAdicionar.Add(QStringLiteral("ATIVO"));
    EXPECT_EQ(TPZ_DataBase::GetSQLUpdate(FBase.get(), "CLIENTE", "ID = :ID", lNaoAdicionar),
              Linhas({"update CLIENTE set", "  ID = :ID", "where ID = :ID"}));

    // A case-sensitive list finds only its exact spelling.
    TStringList lSensivel;
    lSensivel.SetCaseSensitive(true);
    lSensivel.Add(QStringLiteral("nome"));
    // The list holds nome but the column is NOME, so nothing is left out and the text equals the
    // unfiltered one.
    EXPECT_EQ(TPZ_DataBase::GetSQLUpdate(FBase.get(), "CLIENTE", "", lSensivel),
              TPZ_DataBase::GetSQLUpdate(FBase.get(), "CLIENTE", ""));
}

TEST_F(TPZ_DataBaseSQL, TextosMontadosRodamNoServidor)
{
    Rodar(TPZ_DataBase::GetSQLInsert(kCliente), [](TAbsQuery &q) {
        q.ParamByName("ID").SetAsInteger(1);
        // The quote needs no escaping because the value travels as a parameter.
        q.ParamByName("NOME").SetAsString("O'BRIEN");
        q.ParamByName("ATIVO").SetAsString("S");
    });
    Rodar(TPZ_DataBase::GetSQLUpdate(kCliente), [](TAbsQuery &q) {
        // ID occurs in both the set list and the condition; setting it once by name serves both.
        q.ParamByName("ID").SetAsInteger(1);
        q.ParamByName("NOME").SetAsString("ANA");
        q.ParamByName("ATIVO").SetAsString("N");
    });
    // ANA, then N, then SALDO computed as 1 * 2, gives ANAN2.
    EXPECT_EQ(Valor("select NOME || ATIVO || SALDO from CLIENTE where ID = 1").AsString(), QStringLiteral("ANAN2"));
    // The server matches the existing row by its primary key.
    for (const char *lNome : {"BIA", "CAIO"})
        Rodar(TPZ_DataBase::GetSQLUpdateOrInsert(FBase.get(), "CLIENTE", ""), [&](TAbsQuery &q) {
            // The same key in both rounds: the first inserts BIA, the second updates that row to
            // CAIO.
            q.ParamByName("ID").SetAsInteger(2);
            q.ParamByName("NOME").SetAsString(lNome);
            q.ParamByName("ATIVO").SetAsString("S");
        });
    // One row with the later name gives 1CAIO; a second insert would have shown a count of 2.
    EXPECT_EQ(Valor("select count(*) || max(NOME) from CLIENTE where ID = 2").AsString(), QStringLiteral("1CAIO"));
    Rodar(TPZ_DataBase::GetSQLDelete(kCliente), [](TAbsQuery &q) { q.ParamByName("ID").SetAsInteger(1); });
    // Row 1 is gone and row 2 remains.
    EXPECT_EQ(Valor("select count(*) from CLIENTE").AsInteger(), 1);
}

TEST(TPZ_DataBaseSQLDefinicao, ChavesCompostasEAusentes)
{
    // Mixed case on purpose: the set list upper-cases the columns, while the condition keeps each
    // key as written, hence :ID and :id in the same update.
    const TAbsDefTabela lComposta = Definicao("pedido_item", {"EMPRESA", "id"}, {"empresa", "id", "qtde"});
    EXPECT_EQ(TPZ_DataBase::GetSQLFiltro(lComposta), QStringLiteral("(EMPRESA = :EMPRESA) and (id = :id)"));
    EXPECT_EQ(TPZ_DataBase::GetSQLUpdate(lComposta),
              Linhas({"update PEDIDO_ITEM set", "  EMPRESA = :EMPRESA,", "  ID = :ID,", "  QTDE = :QTDE",
                      " where (EMPRESA = :EMPRESA) and (id = :id)"}));
    EXPECT_EQ(TPZ_DataBase::GetSQLDelete(lComposta),
              Linhas({"delete from PEDIDO_ITEM", "where (EMPRESA = :EMPRESA) and (id = :id)"}));

    const TAbsDefTabela lSemChave = Definicao("log", {}, {"TEXTO"});
    // Without keys the filter is empty and the delete and update below end without a where, so
    // they apply to all rows of the table.
    EXPECT_EQ(TPZ_DataBase::GetSQLFiltro(lSemChave), QString());
    EXPECT_EQ(TPZ_DataBase::GetSQLDelete(lSemChave), QStringLiteral("delete from LOG\r"));
    EXPECT_EQ(TPZ_DataBase::GetSQLUpdate(lSemChave), QStringLiteral("update LOG set\r  TEXTO = :TEXTO\r"));
    EXPECT_EQ(TPZ_DataBase::GetSQLDelete("log", ""), QStringLiteral("delete from LOG\r"));

    // Nothing is checked: no columns give empty parentheses.
    EXPECT_EQ(TPZ_DataBase::GetSQLInsert(Definicao("vazia", {}, {})),
              Linhas({"insert into VAZIA", "  ()", "VALUES", "  ()"}));
}

class TPZ_DataBaseValoresPadroes : public TPZ_DataBaseSQL {
protected:
    void SetUp() override
    {
        TPZ_DataBaseSQL::SetUp();
        // Created first because T_VENDA refers to it. It stays empty, so any FK_EMPRESA other than
        // null would break the constraint.
        Executar(QStringLiteral("create table T_EMPRESA (ID integer not null primary key)"));
        Executar(QStringLiteral("create table T_VENDA (ID integer not null primary key, VALOR numeric(15,2), "
                                "ATIVO D_SIM_NAO, FK_EMPRESA integer references T_EMPRESA(ID), "
                                "OBS varchar(10), DOBRO computed by (VALOR * 2))"));
    }
};

// Default values overwrite by kind of column: numbers become 0, the D_SIM_NAO column becomes N and
// the foreign key becomes null. The primary key and plain text keep what the caller set.
TEST_F(TPZ_DataBaseValoresPadroes, ZeroNaoENuloNoInsertPreparado)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(TPZ_DataBase::GetSQLInsert(FBase.get(), "T_VENDA"));
    q.Prepare();
    q.ParamByName("ID").SetAsInteger(7);
    // No such company exists. The insert succeeds only because SetValoresPadroes replaces 99 with
    // null.
    q.ParamByName("FK_EMPRESA").SetAsInteger(99);
    q.ParamByName("OBS").SetAsString("x");
    TPZ_DataBase::SetValoresPadroes(FBase.get(), &q, "T_VENDA");

    EXPECT_EQ(q.ParamByName("ID").Value().AsInteger(), 7);
    EXPECT_EQ(q.ParamByName("VALOR").Value().AsInteger(), 0);
    EXPECT_EQ(q.ParamByName("ATIVO").Value().AsString(), QStringLiteral("N"));
    EXPECT_TRUE(q.ParamByName("FK_EMPRESA").IsNull());
    EXPECT_EQ(q.ParamByName("OBS").Value().AsString(), QStringLiteral("x"));
    q.ExecSQL();
    t.Commit();
    // VALOR has two decimals, so zero reads back as 0.00, and coalesce turns the null key into
    // nulo.
    EXPECT_EQ(Valor("select VALOR || '|' || ATIVO || '|' || coalesce(FK_EMPRESA, 'nulo') from T_VENDA where ID = 7")
                  .AsString(),
              QStringLiteral("0.00|N|nulo"));
}

TEST_F(TPZ_DataBaseValoresPadroes, ParametroFaltandoLevantaEMantemOsAnteriores)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsSQL s(&t);
    // VALOR is set first; ATIVO has no parameter here.
    s.SQL().SetText("insert into T_VENDA (ID, VALOR) values (:ID, :VALOR)");
    try {
        // Columns are handled in table order: VALOR gets its value, then ATIVO finds no parameter
        // and raises.
        TPZ_DataBase::SetValoresPadroes(FBase.get(), &s, "T_VENDA");
        FAIL() << "ATIVO sem parâmetro aceito";
    } catch (const TExceptionErroInterno &E) {
        // The message has to name the column that has no parameter.
        EXPECT_TRUE(E.Message().contains(QStringLiteral("ATIVO"))) << E.Message().toStdString();
    }
    // Values set before the failure are not undone, so a caller that catches the error holds a
    // partly filled statement.
    EXPECT_EQ(s.ParamByName("VALOR").Value().AsInteger(), 0);
    t.Rollback();
}
