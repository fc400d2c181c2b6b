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
    const QString lEsperado =
        c.linha < 0 ? lMensagem : TErrosConhecidos::Texto(TErrosConhecidos::Linhas()[c.linha]);
    EXPECT_EQ(TErrosConhecidos::Traduzir(lMensagem), lEsperado);
}

INSTANTIATE_TEST_SUITE_P(Tabela, ErrosConhecidos, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ErrosConhecidosTabela, CadaLinhaAchaASiMesmaSalvoAChaveRepetidaDa182)
{
    const auto lLinhas = TErrosConhecidos::Linhas();
    ASSERT_EQ(lLinhas.size(), 217u);
    for (int i = 0; i < int(lLinhas.size()); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lLinhas[i].Numero, i);
        EXPECT_FALSE(QString::fromUtf8(lLinhas[i].Texto).trimmed().isEmpty());
        const QString lChave = TErrosConhecidos::Chave(lLinhas[i]);
        EXPECT_EQ(TErrosConhecidos::Localizar(QStringLiteral("Erro: ") + lChave + QStringLiteral(".")),
                  i == 182 ? 179 : i);
    }
}

TEST(ErrosConhecidosTabela, QuebraDeLinhaEUmCRSozinho)
{
    EXPECT_EQ(TErrosConhecidos::Traduzir(QStringLiteral("x is not a valid value for field y")),
              QStringLiteral("Valor inválido!\rPor favor, verifique."));
}

class ErrosConhecidosFirebird : public BaseDadosTeste {};

TEST_F(ErrosConhecidosFirebird, ViolacaoRealDeChaveEstrangeiraListadaAchaSuaLinha)
{
    Executar(QStringLiteral("CREATE TABLE LAYOUT_IMPRESSO (ID INTEGER NOT NULL PRIMARY KEY)"));
    Executar(QStringLiteral("ALTER TABLE PARAMETROS_IMPRESSO ADD FK_LAYOUT INTEGER"));
    Executar(QStringLiteral("ALTER TABLE PARAMETROS_IMPRESSO ADD CONSTRAINT FK_PARAMETROS_IMPRESSO_2 "
                            "FOREIGN KEY (FK_LAYOUT) REFERENCES LAYOUT_IMPRESSO (ID)"));
    Executar(QStringLiteral("INSERT INTO LAYOUT_IMPRESSO (ID) VALUES (1)"));
    // A new database already holds the print row of company 1.
    Executar(QStringLiteral("UPDATE PARAMETROS_IMPRESSO SET FK_LAYOUT = 1 WHERE FK_EMPRESA = 1"));
    QString lMensagem;
    try {
        Executar(QStringLiteral("DELETE FROM LAYOUT_IMPRESSO WHERE ID = 1"));
    } catch (const Exception &E) {
        lMensagem = E.Message();
    }
    ASSERT_FALSE(lMensagem.isEmpty());
    EXPECT_EQ(TErrosConhecidos::Localizar(lMensagem), 21) << qPrintable(lMensagem);
    EXPECT_EQ(TErrosConhecidos::Traduzir(lMensagem),
              QStringLiteral("Esse layout não pode ser excluído, pois está vinculada à um parametro por empresa!"));
}

TEST_F(ErrosConhecidosFirebird, ColunaNulaRealAchaSuaLinha)
{
    Executar(QStringLiteral("CREATE TABLE CARTAO (ID INTEGER NOT NULL PRIMARY KEY, COMISSAO_FINANCEIRA NUMERIC(18,4) NOT NULL)"));
    QString lMensagem;
    try {
        Executar(QStringLiteral("INSERT INTO CARTAO (ID) VALUES (1)"));
    } catch (const Exception &E) {
        lMensagem = E.Message();
    }
    EXPECT_EQ(TErrosConhecidos::Localizar(lMensagem), 50) << qPrintable(lMensagem);
}
