/*
 * Checks a table that turns database error messages into text for the operator. Localizar gives
 * the number of the first row whose key occurs in the message, or -1, and Traduzir gives that
 * row's text or the message unchanged. One group of tests uses written messages and the table
 * itself; the other provokes errors in a Firebird database and looks up the server's own wording.
 * Row numbers are asserted throughout, so inserting or moving a row changes what is expected here.
 */
#include <gtest/gtest.h>

#include "BaseDadosTeste.h"
#include "uT_ErrosConhecidos.h"

// The known-error table: its order decides, its keys are the database's own
// wording, and a real violation finds its row.

namespace {

struct Caso {
    const char *nome;
    const char *mensagem;
    int linha;  // -1: no row
};

// Keys match exactly, letter case and spaces included: three spaces before "constraint" lead to
// row 22, a single one to 24. Specific rows stand before general ones. FK_PARAMETROS_IMPRESSO_2
// stops at 21, while the same name ending in 5 runs on to 28. The decimal message that names a
// field stops at 73, and without the field it reaches 89.
const Caso kCasos[] = {
    {"data_invalida", "'31/02/2020' is not a valid date", 0},
    {"data_invalida_outra_caixa_nao_casa", "'31/02/2020' IS NOT A VALID DATE", -1},
    {"decimal_com_campo", "'1,2x' is not a valid floating point value for field 'VALOR'", 73},
    {"decimal_sem_campo_depois_da_73", "'1,2x' is not a valid floating point value", 89},
    {"fk_parametros_impresso_2",
     "violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO_2\" on table \"PARAMETROS_IMPRESSO\"\n"
     "-Foreign key references are present for the record",
     21},
    {"fk_parametros_impresso_outro_cai_na_28",
     "violation of FOREIGN KEY constraint \"FK_PARAMETROS_IMPRESSO_5\" on table \"PARAMETROS_IMPRESSO\"", 28},
    {"pk_tres_espacos",
     "violation of PRIMARY or UNIQUE KEY   constraint \"IND_SYS_USUARIO_3\" on table \"SYS_USUARIO\"", 22},
    {"pk_um_espaco",
     "violation of PRIMARY or UNIQUE KEY constraint \"IND_SYS_USUARIO_3\" on table \"SYS_USUARIO\"", 24},
    {"chave_repetida_179_vence_182",
     "violation of FOREIGN KEY constraint \"FK_CONTA_PARCELA_FINANCEIRO_1\" on table \"CONTA_PARCELA_FINANCEIRO\"", 179},
    {"coluna_nula",
     "validation error for column \"CARTAO\".\"COMISSAO_FINANCEIRA\", value \"*** null ***\"", 50},
    {"indice_cortado",
     "attempt to store duplicate value (visible to active transactions) in unique index \"IND_URL_AMIGAVEL_2\"", 117},
    {"variavel_nula", "validation error for variable ICMSALIQUOTA, value \"*** null ***\"\nAt procedure 'X'", 212},
    {"conflito_de_gravacao",
     "deadlock\n-update conflicts with concurrent update\n-concurrent transaction number is 1234", 217},
    {"conflito_de_bloqueio", "lock conflict on no wait transaction\n-Acquire lock for relation (PEDIDO) failed", 218},
    {"deadlock_sozinho", "deadlock\n-concurrent transaction number is 99", 219},
    {"sem_chave", "Connection lost to database", -1},
    {"vazia", "", -1},
};

class ErrosConhecidos : public testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(ErrosConhecidos, PrimeiraLinhaCujaChaveOcorreDecide)
{
    const Caso &c = GetParam();
    const QString lMensagem = QString::fromUtf8(c.mensagem);
    EXPECT_EQ(TErrosConhecidos::Localizar(lMensagem), c.linha);
    // With no row the message itself is expected back, so an unknown error still reaches the
    // operator in full, and an empty one stays empty.
    const QString lEsperado =
        c.linha < 0 ? lMensagem : TErrosConhecidos::Texto(TErrosConhecidos::Linhas()[c.linha]);
    EXPECT_EQ(TErrosConhecidos::Traduzir(lMensagem), lEsperado);
}

INSTANTIATE_TEST_SUITE_P(Tabela, ErrosConhecidos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ErrosConhecidosTabela, CadaLinhaAchaASiMesmaSalvoAChaveRepetidaDa182)
{
    const auto lLinhas = TErrosConhecidos::Linhas();
    // A new row has to change this number. The assertion stops the test before the loop if the
    // size is off.
    ASSERT_EQ(lLinhas.size(), 221u);
    for (int i = 0; i < int(lLinhas.size()); ++i) {
        // Adds the row number to a failure message inside the loop.
        SCOPED_TRACE(i);
        // The number equals the position, which lets the result of Localizar be used as an index
        // into Linhas.
        EXPECT_EQ(lLinhas[i].Numero, i);
        EXPECT_FALSE(QString::fromUtf8(lLinhas[i].Texto).trimmed().isEmpty());
        const QString lChave = TErrosConhecidos::Chave(lLinhas[i]);
        // The key is set between other words to show that it is searched for anywhere in the
        // message. A row finds itself only if no earlier key occurs inside its own; otherwise the
        // earlier one answers, as 179 does for 182. A new row placed after a shorter key that it
        // contains would never be reached.
        EXPECT_EQ(TErrosConhecidos::Localizar(QStringLiteral("Erro: ") + lChave + QStringLiteral(".")),
                  i == 182 ? 179 : i);
    }
}

TEST(ErrosConhecidosTabela, QuebraDeLinhaEUmCRSozinho)
{
    EXPECT_EQ(TErrosConhecidos::Traduzir(QStringLiteral("x is not a valid value for field y")),
              QStringLiteral("Valor inválido!\rPor favor, verifique."));
}

// Gives the database tests a suite of their own, on top of the base fixture's connection and
// Executar.
class ErrosConhecidosFirebird : public BaseDadosTeste {};

TEST_F(ErrosConhecidosFirebird, ViolacaoRealDeChaveEstrangeiraListadaAchaSuaLinha)
{
    // The order matters: the referenced table comes before the constraint, and the layout row
    // before the row that refers to it. The constraint must have this exact name, since the server
    // repeats it in the message and the key looks for it.
    Executar(QStringLiteral("CREATE TABLE LAYOUT_IMPRESSO (ID INTEGER NOT NULL PRIMARY KEY)"));
    Executar(QStringLiteral("ALTER TABLE PARAMETROS_IMPRESSO ADD FK_LAYOUT INTEGER"));
    Executar(QStringLiteral("ALTER TABLE PARAMETROS_IMPRESSO ADD CONSTRAINT FK_PARAMETROS_IMPRESSO_2 "
                            "FOREIGN KEY (FK_LAYOUT) REFERENCES LAYOUT_IMPRESSO (ID)"));
    Executar(QStringLiteral("INSERT INTO LAYOUT_IMPRESSO (ID) VALUES (1)"));
    // Company 1 of a new database has its row already: a second company refers to the layout.
    Executar(QStringLiteral("INSERT INTO PARAMETROS_IMPRESSO (ID, FK_EMPRESA, FK_LAYOUT) VALUES (2, 2, 1)"));
    QString lMensagem;
    try {
        Executar(QStringLiteral("DELETE FROM LAYOUT_IMPRESSO WHERE ID = 1"));
    } catch (const Exception &E) {
        lMensagem = E.Message();
    }
    // An empty message means the delete was accepted, so there would be nothing to look up.
    ASSERT_FALSE(lMensagem.isEmpty());
    EXPECT_EQ(TErrosConhecidos::Localizar(lMensagem), 21) << qPrintable(lMensagem);
    EXPECT_EQ(TErrosConhecidos::Traduzir(lMensagem),
              QStringLiteral("Esse layout não pode ser excluído, pois está vinculada à um parametro por empresa!"));
}

TEST_F(ErrosConhecidosFirebird, ColunaNulaRealAchaSuaLinha)
{
    // RECREATE replaces the table if it exists already. The column is NOT NULL without a default,
    // so an insert that leaves it out is refused.
    Executar(QStringLiteral("RECREATE TABLE CARTAO (ID INTEGER NOT NULL PRIMARY KEY, COMISSAO_FINANCEIRA NUMERIC(18,4) NOT NULL)"));
    QString lMensagem;
    try {
        Executar(QStringLiteral("INSERT INTO CARTAO (ID) VALUES (1)"));
    } catch (const Exception &E) {
        lMensagem = E.Message();
    }
    EXPECT_EQ(TErrosConhecidos::Localizar(lMensagem), 50) << qPrintable(lMensagem);
}

// Two workstations saving one row: the second no-wait transaction fails at once
// with the server's "deadlock" wording, and the operator reads the table's text.
TEST_F(ErrosConhecidosFirebird, ConflitoRealDeGravacaoAchaSuaLinha)
{
    Executar(QStringLiteral("CREATE TABLE CONFLITO (ID INTEGER NOT NULL PRIMARY KEY, VALOR INTEGER)"));
    Executar(QStringLiteral("INSERT INTO CONFLITO (ID, VALOR) VALUES (1, 0)"));
    TAbsTransaction a(FBase.get());
    TAbsTransaction b(FBase.get());
    // Both transactions are open before the first update, and the first one stays uncommitted, so
    // the second meets a row version it may not overwrite.
    a.StartTransaction();
    b.StartTransaction();
    TAbsSQL sa(&a);
    sa.SQL().SetText(QStringLiteral("UPDATE CONFLITO SET VALOR = 1 WHERE ID = 1"));
    sa.ExecSQL();
    QString lMensagem;
    try {
        // Declared inside the try block, so the statement is gone before its transaction is rolled
        // back.
        TAbsSQL sb(&b);
        sb.SQL().SetText(QStringLiteral("UPDATE CONFLITO SET VALOR = 2 WHERE ID = 1"));
        sb.ExecSQL();
    } catch (const Exception &E) {
        lMensagem = E.Message();
    }
    // Both are rolled back before the assertions, because a failed ASSERT leaves the test at once.
    b.Rollback();
    a.Rollback();
    ASSERT_FALSE(lMensagem.isEmpty());
    // The message also contains "deadlock", the word that leads to row 219 when it stands alone;
    // 217 answers because it comes first.
    EXPECT_EQ(TErrosConhecidos::Localizar(lMensagem), 217) << qPrintable(lMensagem);
    EXPECT_FALSE(TErrosConhecidos::Traduzir(lMensagem).contains(QLatin1String("deadlock")));
}
