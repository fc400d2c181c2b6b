/*
 * Runs TAbsQuery and TAbsSQL against a temporary Firebird database, together with the transaction
 * they depend on. The usual path is to start the transaction, set the SQL text, fill the
 * parameters, open a cursor or execute, read the current row and then commit or roll back. Written
 * data is checked through Valor once the test's transaction has ended, so what it finds is what
 * was really kept. One fixture offers a small table T; the parameterised test at the end builds a
 * wide table and sends each type there and back under two character sets.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "BaseTemporaria.h"
#include "TExceptionBancoDados.h"
#include "uT_TipoComumException.h"

namespace {

class TAbsQueryTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // The tests count on IDs 1 to 3 without gaps: "ID >= 2" means two rows, and 9 is free. The
        // 20 characters of NOME are also a limit one test steps over.
        Executar("create table T (ID integer not null primary key, NOME varchar(20))");
        Executar("insert into T values (1, 'um')");
        Executar("insert into T values (2, 'dois')");
        Executar("insert into T values (3, 'três')");
    }
};

TEST_F(TAbsQueryTeste, RecusaForaDeTransacaoIniciada)
{
    TAbsTransaction t(FBase.get());
    TAbsQuery q(&t);
    q.SQL().SetText("select ID from T");
    TAbsSQL s(&t);
    s.SQL().SetText("select ID from T");
    const std::string lTexto = "Não foi iniciado a transação!";
    // Each lambda has a type of its own, and a braced list needs one common type; the unary plus
    // turns them into plain function pointers with the same signature.
    for (auto lAcao : {+[](TAbsQuery &q, TAbsSQL &) { q.Open(); }, +[](TAbsQuery &q, TAbsSQL &) { q.ExecSQL(); },
                       +[](TAbsQuery &, TAbsSQL &s) { s.ExecQuery(); }, +[](TAbsQuery &, TAbsSQL &s) { s.ExecSQL(); }}) {
        try {
            lAcao(q, s);
            // Records the failure without leaving the test, so the remaining actions are still
            // tried.
            ADD_FAILURE() << "executou fora da transação";
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message().toStdString(), lTexto);
        }
    }
    EXPECT_FALSE(q.Active());
    EXPECT_NO_THROW(q.Prepare());  // preparing is not refused
    // Having no transaction object at all is refused with the same exception type as having one
    // that was not started.
    TAbsQuery lSemTransacao;
    lSemTransacao.SQL().SetText("select 1 from RDB$DATABASE");
    EXPECT_THROW(lSemTransacao.Open(), TExceptionErroInterno);
    // The same q that was refused above now opens, so a refusal does not spoil the query.
    t.StartTransaction();
    q.Open();
    EXPECT_TRUE(q.Active());
    t.Commit();
}

TEST_F(TAbsQueryTeste, CursorLeTodasAsLinhasEmOrdem)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().Add("select ID, NOME");
    q.SQL().Add("from T where ID >= :MINIMO order by ID");
    // The text says :MINIMO; parameter and field names are found whatever their case, as "id" and
    // "Nome" show below.
    q.ParamByName("minimo").SetAsInteger(2);
    q.Open();
    QStringList lNomes;
    // Open() already stands on the first row, so the loop reads before it calls Next(); moving
    // first would lose ID 2.
    while (!q.Eof()) {
        lNomes << QString::number(q.FieldByName("id").AsInteger()) + "=" + q.FieldByName("Nome").AsString();
        q.Next();
    }
    EXPECT_EQ(lNomes.join(',').toStdString(), "2=dois,3=três");
    EXPECT_EQ(q.FieldCount(), 2);
    EXPECT_THROW(q.FieldByName("NAO_EXISTE"), TExceptionErroInterno);
    EXPECT_THROW(q.ParamByName("NAO_EXISTE"), TExceptionErroInterno);
    q.Close();
    t.Commit();
}

TEST_F(TAbsQueryTeste, ExecuteBlockComRetornoAbreCursorSemRetornoExecuta)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    // The leading blanks matter: the statement must still be recognised as a block that returns
    // rows. The :ATE in the header is the value sent by the client, while the one in the body is
    // the block's own variable. With 3 it suspends three times, giving 1 + 2 + 3 = 6.
    q.SQL().SetText("  execute block (ATE integer = :ATE) returns (N integer) as begin N = 0; "
                    "while (N < :ATE) do begin N = N + 1; suspend; end end");
    q.ParamByName("ATE").SetAsInteger(3);
    q.Open();
    int lSoma = 0, lLinhas = 0;
    for (; !q.Eof(); q.Next(), ++lLinhas)
        lSoma += q.FieldByName("N").AsInteger();
    EXPECT_EQ(lLinhas, 3);
    EXPECT_EQ(lSoma, 6);

    TAbsQuery e(&t);
    e.SQL().SetText("execute block as begin update T set NOME = 'bloco' where ID = 1; end");
    // Without "returns" there are no rows to fetch, so Open() runs the block and leaves the query
    // inactive. Code that calls Open() on any text must check Active() before reading.
    e.Open();
    EXPECT_FALSE(e.Active());
    t.Commit();
    EXPECT_EQ(Valor("select NOME from T where ID = 1").AsString().toStdString(), "bloco");
}

TEST_F(TAbsQueryTeste, BlocoExecutarAntesRodaPrimeiroNaMesmaTransacao)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsSQL s(&t);
    s.SQL().SetText("/*<executar_antes>update T set NOME = 'antes' where ID = 2</executar_antes>*/\n"
                    "select NOME from T where ID = 2");
    // The update in the leading block has already run when the select starts, so the row reads
    // "antes" although nothing is committed.
    s.ExecQuery();
    ASSERT_FALSE(s.Eof());
    EXPECT_EQ(s.FieldByName("NOME").AsString().toStdString(), "antes");
    t.Rollback();
    // Rolled back with the statement: same transaction.
    EXPECT_EQ(Valor("select NOME from T where ID = 2").AsString().toStdString(), "dois");
}

TEST_F(TAbsQueryTeste, TagsDoBlocoNumValorDePesquisaNaoExecutam)
{
    Executar("create table U (ID integer)");
    Executar("insert into U values (1)");
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsSQL s(&t);
    // Here the tags stand inside a string literal, so they are data to compare with. No NOME
    // equals that text; the row comes from "ID = 1".
    s.SQL().SetText("select NOME from T where NOME = '/*<executar_antes>delete from U</executar_antes>*/' or ID = 1");
    s.ExecQuery();
    ASSERT_FALSE(s.Eof());
    EXPECT_EQ(s.FieldByName("NOME").AsString().toStdString(), "um");
    s.Close();
    // Commits on purpose: after a rollback, a delete that had run by mistake would leave no trace,
    // and the count below would prove nothing.
    t.Commit();
    EXPECT_EQ(Valor("select count(*) from U").AsInteger(), 1);
}

TEST_F(TAbsQueryTeste, OuvintesDepoisDeAbrirSobrevivemAErros)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText("select ID from T order by ID");
    int lPrimeiro = 0, lSegundo = 0;
    // Counts before it throws, so the count shows that it was called. Its exception must neither
    // reach the caller of Open() nor keep the second listener from running.
    q.AddAfterOpen([&](TAbsQuery *) {
        ++lPrimeiro;
        throw Exception("falha do ouvinte");
    });
    q.AddAfterOpen([&](TAbsQuery *) { ++lSegundo; });
    q.Open();
    q.Next();
    q.Open();  // already open: listeners again, the cursor stays where it was
    EXPECT_EQ(lPrimeiro, 2);
    EXPECT_EQ(lSegundo, 2);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
    t.Commit();
}

TEST_F(TAbsQueryTeste, TrocarOTextoLimpaOsParametros)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText("select NOME from T where ID = :ID");
    q.ParamByName("ID").SetAsInteger(1);
    q.Open();
    q.Close();
    q.SQL().SetText("select NOME from T where ID = :ID and NOME = :NOME");
    EXPECT_EQ(q.ParamCount(), 2);
    // The value 1 given under the old text is gone although the new text has a parameter of the
    // same name, so values must be set again after each change of text.
    EXPECT_TRUE(q.ParamByName("ID").IsNull());
    EXPECT_FALSE(q.Prepared());
    t.Commit();
}

TEST_F(TAbsQueryTeste, TextoNumParametroInteiroConverteOuFalhaSemDeixarTransacao)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText("select NOME from T where ID = :ID");
    q.ParamByName("ID").SetAsInteger(1);
    q.Open();
    q.Close();
    // The statement has already run with an integer when the text arrives. "3" is converted and
    // finds the row; "abc" cannot be, and Open() throws.
    q.ParamByName("ID").SetAsString("3");
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").AsString().toStdString(), "três");
    q.Close();
    q.ParamByName("ID").SetAsString("abc");
    EXPECT_THROW(q.Open(), Exception);
    t.Rollback();
    // After the failed Open() one Rollback() is enough to leave nothing active.
    EXPECT_FALSE(t.Active());
}

TEST_F(TAbsQueryTeste, TextoMaiorQueOCampoDaErroClaro)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText("insert into T (ID, NOME) values (:ID, :NOME)");
    q.ParamByName("ID").SetAsInteger(9);
    // One character more than NOME holds. The text must be refused, not cut to 20.
    q.ParamByName("NOME").SetAsString(QString(21, QChar('x')));
    try {
        q.ExecSQL();
        FAIL() << "gravou texto maior que o campo";
    } catch (const TExceptionBancoDados &e) {
        // Looks for the server's own wording, so the message has to carry it through to the user.
        EXPECT_TRUE(e.Message().contains("string right truncation")) << e.what();
    }
    t.Rollback();
    EXPECT_EQ(Valor("select count(*) from T").AsInteger(), 3);
}

// The count of touched rows is asked of the server only when wanted; it still answers for
// the last execution after further statements, after the commit and after the text changes.
TEST_F(TAbsQueryTeste, LinhasAfetadasDaUltimaExecucao)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsSQL s(&t);
    s.SQL().SetText("update T set NOME = NOME where ID >= :MINIMO");
    s.ParamByName("MINIMO").SetAsInteger(2);
    s.ExecSQL();
    EXPECT_EQ(s.RowsAffected(), 2);
    // Touches 3 rows, but nobody asks for the count. A number left over from an earlier run would
    // show below as 3 or 2 instead of 0.
    s.ParamByName("MINIMO").SetAsInteger(1);
    s.ExecSQL();
    s.ParamByName("MINIMO").SetAsInteger(9);
    s.ExecSQL();
    EXPECT_EQ(s.RowsAffected(), 0) << "the last execution's count, not an earlier one's";
    TAbsQuery q(&t);
    q.SQL().SetText("delete from T where ID = 3");
    q.ExecSQL();
    // Another statement runs in the same transaction between the delete and the question about it,
    // and sees 3 - 1 = 2 rows.
    TAbsQuery lOutra(&t);
    lOutra.SQL().SetText("select count(*) from T");
    lOutra.Open();
    EXPECT_EQ(lOutra.Field(0).AsInteger(), 2);
    t.Commit();
    EXPECT_EQ(q.RowsAffected(), 1) << "asked after the commit";
    t.StartTransaction();
    // Takes the key freed by the delete, so the insert touches exactly one row.
    q.SQL().SetText("insert into T values (3, 'tres')");
    q.ExecSQL();
    q.SQL().SetText("select ID from T");
    EXPECT_EQ(q.RowsAffected(), 1) << "asked after the text changed";
    q.Open();
    EXPECT_EQ(q.RowsAffected(), 0) << "a cursor touches nothing";
    t.Commit();
}

TEST_F(TAbsQueryTeste, PorPosicaoCadaOcorrenciaEUmParametro)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    // Both places are written :X, yet each takes its own value: index 0 gets 1 and index 1 gets 3,
    // so two rows match.
    q.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
    q.SQL().SetText("select count(*) QTDE from T where ID = :X or ID = :X");
    ASSERT_EQ(q.ParamCount(), 2);
    q.Params(0).SetAsInteger(1);
    q.Params(1).SetAsInteger(3);
    q.Open();
    EXPECT_EQ(q.FieldByName("QTDE").AsInteger(), 2);
    t.Commit();
}

// Every value type, through both character sets the program uses.
class TiposDeValor : public BaseTemporaria, public testing::WithParamInterface<const char *> {};

TEST_P(TiposDeValor, IdaEVoltaSemPerda)
{
    // Replaces the fixture's connection with one opened in the character set under test; Executar
    // and the transaction below then work through it.
    FBase = std::make_unique<TAbsDataBase>();
    ASSERT_TRUE(FBase->Conectar(Conexao(GetParam())));
    Executar("create table V (I integer, B bigint, S smallint, N numeric(18,2), N4 numeric(18,4), D double precision, "
             "TS timestamp, DT date, TM time, BO boolean, VC varchar(60), CH char(10), BL blob sub_type 0, "
             "TX blob sub_type 1, NU integer)");
    const QString lTexto = QStringLiteral("Ação às 12:30 — São João, 'aspas' e \"duplas\" ÇÃÉ");
    const QString lTextoW1252 = QStringLiteral("Ação às 12:30, 'aspas' ÇÃÉ ç");
    QByteArray lBinario;
    // Holds each byte value, zero included, so a conversion to text or a stop at a zero byte would
    // show. Repeated 300 times it is 76,800 bytes.
    for (int i = 0; i < 256; ++i)
        lBinario.append(char(i));
    lBinario = lBinario.repeated(300);  // more than one blob segment
    const TDateTime lMomento = EncodeDateTime(2026, 12, 16, 5, 21, 7, 250);
    const TDateTime lAntigo = EncodeDate(1850, 3, 1);

    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText("insert into V values (:I, :B, :S, :N, :N4, :D, :TS, :DT, :TM, :BO, :VC, :CH, :BL, :TX, :NU)");
    q.ParamByName("I").SetAsInteger(-2147483647);
    // This is 2 to the power of 62, far outside 32 bits, so a detour through a plain integer would
    // lose it.
    q.ParamByName("B").SetAsLargeInt(Q_INT64_C(4611686018427387904));
    q.ParamByName("S").SetAsInteger(-32768);
    q.ParamByName("N").SetAsCurrency(Currency(1234567.895));  // rounds to cents like the server
    q.ParamByName("N4").SetAsFloat(-0.0001);
    q.ParamByName("D").SetAsFloat(1.0 / 3.0);
    q.ParamByName("TS").SetAsDateTime(lMomento);
    // Before 1899-12-30 the time part counts away from zero: -18201.75 is 18:00 of that day.
    q.ParamByName("DT").SetAsDate(lAntigo - 0.75);
    q.ParamByName("TM").SetAsDateTime(lMomento);
    q.ParamByName("BO").SetAsBoolean(true);
    // The text depends on the character set, and lEsperado further down must choose by the same
    // condition.
    q.ParamByName("VC").SetAsString(QString(GetParam()) == "UTF8" ? lTexto : lTextoW1252);
    q.ParamByName("CH").SetAsString("abc");
    q.ParamByName("BL").SetAsBlob(lBinario);
    // 28 characters 2000 times make 56,000, or 70,000 bytes written as UTF-8, so long text also
    // passes one segment.
    q.ParamByName("TX").SetAsString(lTextoW1252.repeated(2000));
    q.ParamByName("NU").Clear();
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
    t.Commit();

    // Reads back with a new query in a new transaction, so the values come from the server and not
    // from the parameters just set.
    t.StartTransaction();
    TAbsQuery r(&t);
    r.SQL().SetText("select V.*, char_length(VC) TAM_VC from V");
    r.Open();
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.FieldByName("I").AsInteger(), -2147483647);
    EXPECT_EQ(r.FieldByName("B").AsLargeInt(), Q_INT64_C(4611686018427387904));
    EXPECT_EQ(r.FieldByName("B").DataType(), TAbsFieldType::ftLargeint);
    EXPECT_EQ(r.FieldByName("S").AsInteger(), -32768);
    // Raw() counts ten-thousandths: 1234567.895 rounds to 1234567.90, which is 12345679000. In the
    // same unit -0.0001 is -1, the smallest step, which a truncation would turn into 0.
    EXPECT_EQ(r.FieldByName("N").AsCurrency().Raw(), Q_INT64_C(12345679000));
    EXPECT_EQ(r.FieldByName("N").Scale(), 2);
    EXPECT_EQ(r.FieldByName("N4").AsCurrency().Raw(), -1);
    EXPECT_DOUBLE_EQ(r.FieldByName("D").AsFloat(), 1.0 / 3.0);
    // The tolerance is in days: 1e-9 is less than a tenth of a millisecond, so the 250
    // milliseconds must survive.
    EXPECT_NEAR(r.FieldByName("TS").AsDateTime(), lMomento, 1e-9);
    EXPECT_EQ(r.FieldByName("TS").DataType(), TAbsFieldType::ftDateTime);
    // The value sent was -18201.75. Its day is the whole part towards zero, -18201; rounding down
    // would give -18202, the day before.
    EXPECT_DOUBLE_EQ(r.FieldByName("DT").AsDateTime(), lAntigo);
    EXPECT_NEAR(r.FieldByName("TM").AsDateTime(), TimeOf(lMomento), 1e-9);
    EXPECT_TRUE(r.FieldByName("BO").AsBoolean());
    const QString lEsperado = QString(GetParam()) == "UTF8" ? lTexto : lTextoW1252;
    EXPECT_EQ(r.FieldByName("VC").AsString(), lEsperado) << r.FieldByName("VC").AsString().toStdString();
    // The server counts the same characters: the text was not encoded twice.
    EXPECT_EQ(r.FieldByName("TAM_VC").AsInteger(), lEsperado.size());
    // The server pads char(10) with blanks, and the field gives the text without them.
    EXPECT_EQ(r.FieldByName("CH").AsString().toStdString(), "abc");
    EXPECT_EQ(r.FieldByName("BL").AsBytes(), lBinario);
    EXPECT_EQ(r.FieldByName("TX").AsString(), lTextoW1252.repeated(2000));
    EXPECT_EQ(r.FieldByName("TX").DataType(), TAbsFieldType::ftMemo);
    EXPECT_TRUE(r.FieldByName("NU").IsNull());
    EXPECT_TRUE(r.FieldByName("NU").AsVariant().IsNull());
    // A null reads as 0 through AsInteger(), so only IsNull() tells it from a stored zero.
    EXPECT_EQ(r.FieldByName("NU").AsInteger(), 0);
    r.Next();
    EXPECT_TRUE(r.Eof());
    t.Commit();
}

// The parameter becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores; a new character set name must respect that.
INSTANTIATE_TEST_SUITE_P(CharSets, TiposDeValor, testing::Values("WIN1252", "UTF8"),
                         [](const auto &info) { return std::string(info.param); });

}  // namespace
