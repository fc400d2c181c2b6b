/*
 * Exercises the TPZ_DataBase helpers that move values between data sets, SQL results, JSON and
 * combo boxes. The first half works in memory, on data sets built by DataSet: copying the current
 * record by field name, judging whether a field holds a usable value, and listing a column for use
 * in SQL. The second half derives from TPZ_DataBaseConsultas, which fills two tables in a
 * temporary database and also opens the default connection on it. Both connections are needed
 * because some helpers receive a transaction and others fall back to the default one. Several of
 * these tests end by checking that no transaction level was left open.
 */
#include <gtest/gtest.h>
#include <QJsonObject>

#include "BaseTemporaria.h"
#include "DateUtils.h"
#include "TBaseDadosPadrao.h"
#include "TDataSet.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"

namespace {

// Builds an in-memory data set that the caller owns. The field definitions must be in place before
// CreateDataSet, which creates the fields from them; the result is empty and ready for Append.
std::unique_ptr<TDataSet> DataSet(std::initializer_list<TFieldDef> pDefs)
{
    auto lDs = std::make_unique<TDataSet>();
    for (const TFieldDef &lDef : pDefs)
        lDs->FieldDefs().AddFieldDef(lDef);
    lDs->CreateDataSet();
    return lDs;
}

// A combo without a window. The lists are returned by reference, so what the helper writes lands
// in FItems and FValues, where the test reads it; the text at one index belongs to the id at the
// same index.
class TComboTeste : public IPZ_ComboBoxDados {
public:
    QString Name() const override { return QStringLiteral("cbxTeste"); }
    TStringList &Items() override { return FItems; }
    TStringList &Values() override { return FValues; }
    TStringList FItems, FValues;
};

}  // namespace

// --- Copying the current record ---

class SendDtSetToDtSet : public testing::Test {
protected:
    void SetUp() override
    {
        // The two sets differ on purpose: NOME against nome, ATIVO as text against boolean, and
        // one field that exists on one side only. CHAVE gets no value in the origin, so it stays
        // NULL.
        FOrigem = DataSet({{"ID", ftInteger}, {"NOME", ftString, 20}, {"ATIVO", ftString, 10},
                           {"CHAVE", ftLargeint}, {"SO_ORIGEM", ftInteger}});
        FDestino = DataSet({{"ID", ftInteger}, {"nome", ftString, 20}, {"ATIVO", ftBoolean},
                            {"CHAVE", ftLargeint}, {"SO_DESTINO", ftInteger}});
        FOrigem->Append();
        FOrigem->FieldByName("ID")->SetAsInteger(7);
        FOrigem->FieldByName("NOME")->SetAsString(QStringLiteral("Maria"));
        FOrigem->FieldByName("ATIVO")->SetAsString(QStringLiteral(" true "));
        FOrigem->FieldByName("SO_ORIGEM")->SetAsInteger(1);
        FOrigem->Post();
        // The destination record stays in insert state, without a Post, because the copy writes
        // into its fields. The values 99, 5 and 3 are set beforehand so that a test can tell an
        // overwritten field from one left alone: ID goes from 99 to 7, CHAVE from 5 to NULL, and
        // SO_DESTINO keeps 3.
        FDestino->Append();
        FDestino->FieldByName("ID")->SetAsInteger(99);
        FDestino->FieldByName("CHAVE")->SetAsLargeInt(5);
        FDestino->FieldByName("SO_DESTINO")->SetAsInteger(3);
    }
    std::unique_ptr<TDataSet> FOrigem, FDestino;
};

TEST_F(SendDtSetToDtSet, CopiaPorNomeSemDistinguirCaixa)
{
    TPZ_DataBase::SendDtSetToDtSet(FOrigem.get(), FDestino.get());
    EXPECT_EQ(FDestino->FieldByName("ID")->AsInteger(), 7);
    EXPECT_EQ(FDestino->FieldByName("NOME")->AsString(), QStringLiteral("Maria"));
    EXPECT_TRUE(FDestino->FieldByName("ATIVO")->AsBoolean());  // " true " with blanks
    EXPECT_EQ(FDestino->FieldByName("SO_DESTINO")->AsInteger(), 3);
    // A NULL 64-bit origin stays NULL; it must not become the key 0.
    EXPECT_TRUE(FDestino->FieldByName("CHAVE")->IsNull());
}

TEST_F(SendDtSetToDtSet, Inteiro64BitsSemPerda)
{
    FOrigem->Edit();
    // This is 2^53 + 1; a copy that passed through a double would arrive as 9007199254740992.
    FOrigem->FieldByName("CHAVE")->SetAsLargeInt(9007199254740993LL);  // not exact as a double
    FOrigem->FieldByName("ATIVO")->SetAsString(QStringLiteral("FALSE"));
    FOrigem->Post();
    // Starting from true makes the later false prove that the text FALSE was converted and
    // written, not that the field was still unset.
    FDestino->FieldByName("ATIVO")->SetAsBoolean(true);
    TPZ_DataBase::SendDtSetToDtSet(FOrigem.get(), FDestino.get());
    EXPECT_EQ(FDestino->FieldByName("CHAVE")->AsLargeInt(), 9007199254740993LL);
    EXPECT_FALSE(FDestino->FieldByName("ATIVO")->AsBoolean());
}

TEST_F(SendDtSetToDtSet, NaoCopiarComparaEmMaiusculas)
{
    // The list names the fields to leave out, and its entries must be in upper case. "ID" keeps
    // the 99 in place, while "id" in the second call excludes nothing, so 7 is copied.
    TPZ_DataBase::SendDtSetToDtSet(FOrigem.get(), FDestino.get(), {QStringLiteral("ID")}, false);
    EXPECT_EQ(FDestino->FieldByName("ID")->AsInteger(), 99);
    EXPECT_EQ(FDestino->FieldByName("NOME")->AsString(), QStringLiteral("Maria"));
    TPZ_DataBase::SendDtSetToDtSet(FOrigem.get(), FDestino.get(), {QStringLiteral("id")}, false);
    EXPECT_EQ(FDestino->FieldByName("ID")->AsInteger(), 7);
}

TEST_F(SendDtSetToDtSet, HabilitaOnChangeCopiaSemDispararEDevolveOHandler)
{
    int lDisparos = 0;
    // With true as last argument the handler is detached during the copy and put back afterwards,
    // so the count stays 0. With false the same copy fires it once, even though NOME already holds
    // the same text, Maria.
    FDestino->FieldByName("NOME")->OnChange = [&](TField *) { ++lDisparos; };
    TPZ_DataBase::SendDtSetToDtSet(FOrigem.get(), FDestino.get(), {}, true);
    EXPECT_EQ(FDestino->FieldByName("NOME")->AsString(), QStringLiteral("Maria"));
    EXPECT_EQ(lDisparos, 0);
    ASSERT_TRUE(bool(FDestino->FieldByName("NOME")->OnChange));
    TPZ_DataBase::SendDtSetToDtSet(FOrigem.get(), FDestino.get(), {}, false);
    EXPECT_EQ(lDisparos, 1);
}

// --- Field validity ---

struct CasoValido {
    const char *nome;
    TFieldType tipo;
    Variant valor;
    bool valido;
};

class FieldValid : public testing::TestWithParam<CasoValido> {};

TEST_P(FieldValid, ValorUtilizavel)
{
    // A size is given for text alone; the other types take 0.
    auto lDs = DataSet({{"C", GetParam().tipo, GetParam().tipo == ftString ? 10 : 0}});
    lDs->Append();
    lDs->FieldByName("C")->SetAsVariant(GetParam().valor);
    TField *lCampo = lDs->FieldByName("C");
    EXPECT_EQ(TPZ_DataBase::FieldValid(lCampo, true), GetParam().valido);
    // In this overload the message decides what happens to an invalid field: with an empty text
    // the result is just false, with a text TExceptionValidacao is raised carrying exactly that
    // text. A valid field returns true in both forms.
    EXPECT_EQ(TPZ_DataBase::FieldValid(lCampo, QString(), false), GetParam().valido);  // no message: no raise
    if (!GetParam().valido) {
        try {
            TPZ_DataBase::FieldValid(lCampo, QStringLiteral("Informe o campo C!"), false);
            FAIL() << "an invalid field with a message raises";
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Informe o campo C!"));
        }
    } else {
        EXPECT_TRUE(TPZ_DataBase::FieldValid(lCampo, QStringLiteral("Informe o campo C!"), false));
    }
}

// The cases fix the rule by type. NULL is invalid, numbers must be above zero (0 and -0.5 fail,
// 0.01 passes) and text must hold something besides blanks. Dates run from 1900-01-01 to the end
// of 2100, so 2100-12-31 23:00 passes and 2101-01-01 fails. A boolean false is a real value and
// therefore valid.
INSTANTIATE_TEST_SUITE_P(
    TPZ_DataBase, FieldValid,
    testing::Values(CasoValido{"nulo", ftInteger, Variant::Null(), false},
                    CasoValido{"inteiro_zero", ftInteger, Variant(0), false},
                    CasoValido{"real_negativo", ftFloat, Variant(-0.5), false},
                    CasoValido{"moeda_positiva", ftCurrency, Variant(0.01), true},
                    CasoValido{"texto_em_branco", ftString, Variant("   "), false},
                    CasoValido{"texto", ftString, Variant("a"), true},
                    CasoValido{"data_1899", ftDate, Variant::FromDate(EncodeDate(1899, 12, 31)), false},
                    CasoValido{"data_1900", ftDate, Variant::FromDate(EncodeDate(1900, 1, 1)), true},
                    CasoValido{"data_hora_2100", ftDateTime, Variant::FromDate(EncodeDateTime(2100, 12, 31, 23, 0, 0, 0)), true},
                    CasoValido{"data_2101", ftDate, Variant::FromDate(EncodeDate(2101, 1, 1)), false},
                    CasoValido{"logico_falso", ftBoolean, Variant(false), true}),
    [](const auto &info) { return std::string(info.param.nome); });

// --- Value lists from a data set ---

TEST(RetornaSeqNumero, ListaEntreParentesesComTextoEntreAspas)
{
    auto lDs = DataSet({{"ID", ftInteger}, {"COD", ftString, 10}});
    // An empty set gives an empty string and not "()", so a caller has to test for it before
    // putting the list after an in.
    EXPECT_EQ(TPZ_DataBase::RetornaSeqNumero(lDs.get(), QStringLiteral("ID")), QString());
    lDs->AppendRecord({1, "A"});
    lDs->AppendRecord({2, "O'B"});
    lDs->AppendRecord({3, "C"});
    lDs->First();
    EXPECT_EQ(TPZ_DataBase::RetornaSeqNumero(lDs.get(), QStringLiteral("ID")), QStringLiteral("(1, 2, 3)"));
    // The walk leaves the cursor at the end. The next call still returns all three values, so the
    // function goes back to the first record by itself. The quote in O'B comes out doubled, as an
    // SQL literal needs.
    EXPECT_TRUE(lDs->Eof());
    EXPECT_EQ(TPZ_DataBase::RetornaSeqNumero(lDs.get(), QStringLiteral("COD")), QStringLiteral("('A', 'O''B', 'C')"));
}

// --- Reading from the database ---

class TPZ_DataBaseConsultas : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // The columns cover the types whose JSON form is checked below. Row 1 fills them all, row
        // 2 has an empty NOME and NULL in the columns after it, and T_SEM_ID lacks the ID column
        // that a combo needs.
        Executar(QStringLiteral("create table T_ITEM (ID integer not null primary key, NOME varchar(20), "
                                "GRANDE bigint, VALOR numeric(15,2), DATA date, MOMENTO timestamp, HORA time, "
                                "ATIVO boolean)"));
        Executar(QStringLiteral("insert into T_ITEM values (1, 'A', 9007199254740993, 10.25, '2024-12-25', "
                                "'2024-12-25 13:45:10.250', '08:05:03.007', true)"));
        Executar(QStringLiteral("insert into T_ITEM (ID, NOME) values (2, '')"));
        Executar(QStringLiteral("insert into T_ITEM (ID, NOME) values (3, 'B')"));
        Executar(QStringLiteral("create table T_SEM_ID (CODIGO integer, NOME varchar(20))"));
        // Helpers called without a transaction read through the default connection, so it must
        // point to the same temporary database as FBase.
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FTrans = std::make_unique<TAbsTransaction>(FBase.get());
    }
    void TearDown() override
    {
        // The order matters: the transaction refers to FBase and goes first, and the default
        // connection is closed before the base class takes the temporary database down.
        FTrans.reset();
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    std::unique_ptr<TAbsTransaction> FTrans;
};

TEST_F(TPZ_DataBaseConsultas, UmaColunaComoTextoListaOuArray)
{
    const QString lTabela = QStringLiteral("T_ITEM");
    // The condition is placed last in the statement, which lets it carry an order by as well.
    const QString lOrdem = QStringLiteral("ID > 0 order by ID");
    // The joined text skips the empty NOME of row 2 and gives A|B, while the array form further
    // down keeps it as an empty element, so positions there still match the rows. The last
    // argument picks the separator: a bar for false, a carriage return for true.
    EXPECT_EQ(TPZ_DataBase::GetRegsInSQL(lTabela, QStringLiteral("NOME"), lOrdem, FTrans.get(), false),
              QStringLiteral("A|B"));
    EXPECT_EQ(TPZ_DataBase::GetRegsInSQL(lTabela, QStringLiteral("NOME"), lOrdem, FTrans.get(), true),
              QStringLiteral("A\rB"));
    EXPECT_EQ(TPZ_DataBase::GetArrayRegsInSQL(lTabela, QStringLiteral("NOME"), lOrdem, FTrans.get()),
              (QStringList{"A", "", "B"}));
    EXPECT_EQ(TPZ_DataBase::GetListRegsInSQL(lTabela, QStringLiteral("ID"), lOrdem, FTrans.get())->ToStringList(),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(TPZ_DataBase::GetTListRegsInSQL(lTabela, QStringLiteral("NOME"), QStringLiteral("ID = :ID"),
                                              FTrans.get(), {Variant(3)}),
              QStringList{"B"});
    // Without a transaction: the thread's default connection.
    EXPECT_EQ(TPZ_DataBase::GetRegsInSQL(lTabela, QStringLiteral("NOME"), QStringLiteral("ID = 1"), nullptr, false),
              QStringLiteral("A"));
    EXPECT_FALSE(FTrans->InTransaction());
}

TEST_F(TPZ_DataBaseConsultas, ValorDoOperadorNuncaViraSQL)
{
    // A value typed by the operator goes as a parameter and matches nothing.
    EXPECT_TRUE(TPZ_DataBase::GetArrayRegsInSQL(QStringLiteral("T_ITEM"), QStringLiteral("NOME"),
                                                QStringLiteral("NOME = :NOME"), FTrans.get(),
                                                {Variant("x' or '1'='1")})
                    .isEmpty());
    // Table and column names become part of the statement and cannot be bound as parameters, so a
    // text that is more than a name is refused with TExceptionErroInterno. The final count of 3
    // shows that no row was deleted.
    EXPECT_THROW(TPZ_DataBase::GetRegsInSQL(QStringLiteral("T_ITEM; delete from T_ITEM"), QStringLiteral("NOME"),
                                            QString(), FTrans.get(), false),
                 TExceptionErroInterno);
    EXPECT_THROW(TPZ_DataBase::GetArrayRegsInSQL(QStringLiteral("T_ITEM"), QStringLiteral("NOME from T_SEM_ID --"),
                                                 QString(), FTrans.get()),
                 TExceptionErroInterno);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from T_ITEM")).AsInteger(), 3);
}

TEST_F(TPZ_DataBaseConsultas, ErroDoServidorDesfazENaoSegueAberto)
{
    FTrans->StartTransaction();
    EXPECT_ANY_THROW(TPZ_DataBase::GetArrayRegsInSQL(QStringLiteral("T_ITEM"), QStringLiteral("NAO_EXISTE"),
                                                     QString(), FTrans.get()));
    // The caller opened level 1 and the helper works in a level of its own. A count of 0 would
    // mean it also undid the caller's level, a count of 2 that it left its own open.
    EXPECT_EQ(FTrans->NroTransactionAberta(), 1);  // only its own level was undone
    FTrans->Rollback();
}

TEST_F(TPZ_DataBaseConsultas, LinhasComoJsonPorTipo)
{
    // Zero for both paging arguments means all rows.
    const QJsonArray lLinhas =
        TPZ_DataBase::getJsonArrayRegsInSQL(QStringLiteral("T_ITEM"), QStringLiteral("ID in (1, 2)"), 0, 0, FTrans.get());
    ASSERT_EQ(lLinhas.size(), 2);
    const QJsonObject lCheia = lLinhas[0].toObject();
    EXPECT_EQ(lCheia.keys().size(), 8);
    EXPECT_EQ(lCheia["ID"], QJsonValue(1));
    EXPECT_EQ(lCheia["NOME"], QJsonValue("A"));
    // The 64-bit value travels as text because a JSON number read as a double cannot hold it
    // exactly. Dates are text too, with a single backslash between the parts once the C++ escape
    // is resolved.
    EXPECT_EQ(lCheia["GRANDE"], QJsonValue("9007199254740993"));
    EXPECT_EQ(lCheia["VALOR"], QJsonValue(10.25));
    EXPECT_EQ(lCheia["DATA"], QJsonValue("2024\\12\\25"));
    EXPECT_EQ(lCheia["MOMENTO"], QJsonValue("2024\\12\\25 13:45:10.250"));
    EXPECT_EQ(lCheia["HORA"], QJsonValue("08:05:03.007"));
    EXPECT_EQ(lCheia["ATIVO"], QJsonValue(true));
    const QJsonObject lVazia = lLinhas[1].toObject();
    // The key must be present with a JSON null: a missing key would read as undefined, for which
    // isNull is false.
    EXPECT_TRUE(lVazia["DATA"].isNull());
    EXPECT_TRUE(lVazia["GRANDE"].isNull());
}

// Paging cases: skip drops rows first and first then limits what is left, so first 1 with skip 1
// returns row 2. A zero switches the respective limit off.
struct CasoPaginacao {
    const char *nome;
    int first, skip;
    QStringList ids;
};

class PaginacaoJson : public TPZ_DataBaseConsultas, public testing::WithParamInterface<CasoPaginacao> {};

TEST_P(PaginacaoJson, FirstESkip)
{
    const QJsonArray lLinhas = TPZ_DataBase::getJsonArrayRegsInSQL(QStringLiteral("T_ITEM"), QString(),
                                                                   GetParam().first, GetParam().skip, FTrans.get());
    QStringList lIds;
    for (const QJsonValue &lLinha : lLinhas)
        lIds.append(QString::number(lLinha.toObject()["ID"].toInt()));
    // No order is asked for in the call, so the ids are sorted before they are compared.
    lIds.sort();
    EXPECT_EQ(lIds, GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(TPZ_DataBase, PaginacaoJson,
                         testing::Values(CasoPaginacao{"sem_paginacao", 0, 0, {"1", "2", "3"}},
                                         CasoPaginacao{"so_first", 2, 0, {"1", "2"}},
                                         CasoPaginacao{"so_skip", 0, 2, {"3"}},
                                         CasoPaginacao{"first_e_skip", 1, 1, {"2"}}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TPZ_DataBaseConsultas, ListaDeValoresDeUmSQL)
{
    // This form takes the whole statement and no transaction, so it depends on the default
    // connection opened in SetUp. A query without rows gives an empty string, like an empty data
    // set.
    EXPECT_EQ(TPZ_DataBase::RetornaSeqNumero(QStringLiteral("select ID from T_ITEM order by ID"), QStringLiteral("ID")),
              QStringLiteral("(1, 2, 3)"));
    EXPECT_EQ(TPZ_DataBase::RetornaSeqNumero(QStringLiteral("select ID from T_ITEM where ID > 10"), QStringLiteral("ID")),
              QString());
}

// Text values quoted as the data-set form quotes them, so the list can go back into SQL.
TEST_F(TPZ_DataBaseConsultas, ListaDeTextosDeUmSQLEntreAspas)
{
    Executar(QStringLiteral("update T_ITEM set NOME = 'O''B' where ID = 3"));
    // The empty NOME of row 2 stays in the list as '', unlike in the joined text of GetRegsInSQL.
    EXPECT_EQ(TPZ_DataBase::RetornaSeqNumero(QStringLiteral("select NOME from T_ITEM order by ID"), QStringLiteral("NOME")),
              QStringLiteral("('A', '', 'O''B')"));
    // The cast to char(3) pads the value to "A" plus two blanks; the expected 'A' shows that
    // trailing blanks are cut before quoting.
    EXPECT_EQ(TPZ_DataBase::RetornaSeqNumero(QStringLiteral("select cast(NOME as char(3)) as C from T_ITEM where ID = 1"),
                                             QStringLiteral("C")),
              QStringLiteral("('A')"));
}

TEST_F(TPZ_DataBaseConsultas, ComboComTextosEIdsEmPasso)
{
    TComboTeste lCombo;
    // An old entry must disappear: the combo is cleared before it is filled, otherwise texts and
    // ids would no longer line up.
    lCombo.FItems.Add(QStringLiteral("antigo"));
    TPZ_DataBase::PopulaComboBox(lCombo, QStringLiteral("T_ITEM"), QStringLiteral("NOME"), QStringLiteral("ID <> :ID"),
                                 QStringLiteral("ID desc"), {Variant(2)});
    EXPECT_EQ(lCombo.FItems.ToStringList(), (QStringList{"B", "A"}));
    EXPECT_EQ(lCombo.FValues.ToStringList(), (QStringList{"3", "1"}));
}

TEST_F(TPZ_DataBaseConsultas, ComboSemColunaIdLevantaComONomeDoCombo)
{
    TComboTeste lCombo;
    try {
        TPZ_DataBase::PopulaComboBox(lCombo, QStringLiteral("T_SEM_ID"), QStringLiteral("NOME"), QString(), QString());
        FAIL() << "a table without ID cannot fill a combo";
    } catch (const TExceptionErroInterno &e) {
        // Just the start is compared, since the combo name is the fixed part of the message and
        // the text after the line break comes from the underlying error.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possivel carregar o Combobox: cbxTeste\r\n")))
            << e.Message().toStdString();
    }
    // The order text also goes into the statement and is checked like the names. After both
    // failures the default transaction must be closed again.
    EXPECT_THROW(TPZ_DataBase::PopulaComboBox(lCombo, QStringLiteral("T_ITEM"), QStringLiteral("NOME"), QString(),
                                              QStringLiteral("ID; delete from T_ITEM")),
                 TExceptionErroInterno);
    EXPECT_FALSE(TBaseDadosPadrao::BD()->Transaction()->InTransaction());
}
