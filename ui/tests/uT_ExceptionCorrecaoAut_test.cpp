#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QMessageBox>
#include <QPushButton>

#include "BaseDadosTeste.h"
#include "RespostasDialogos.h"
#include "TBaseDadosPadrao.h"
#include "TExceptionBancoDados.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "uT_Constante.h"
#include "uT_ExceptionCorrecaoAut.h"
#include "enums/TUsuarioTipo.h"

// Known errors the program cures itself: recognition, who is offered the
// cure, the generators raised, and the operator told only after success.

namespace {

struct CasoFragmento {
    const char *nome;
    const char *mensagem;
    bool reconhecido;
    TTpException tipo;
};

const CasoFragmento kFragmentos[] = {
    {"chave_em_minusculas", "violation of primary or unique key constraint \"PK_X\" on table \"X\"", true,
     TTpExcpt_Generator},
    {"chave_vence_schema", "Schema inválido; violation of PRIMARY or UNIQUE KEY constraint", true, TTpExcpt_Generator},
    {"schema_invalido_maiusculas", "SCHEMA INVÁLIDO no lote", true, TTpExcpt_InvalidSchema},
    {"elemento", "Element 'x': This element is not expected.", true, TTpExcpt_ElementNotExpected},
    {"vazia", "   ", false, TTpExcpt_SchemaFileNotFound},
    {"outra", "lock conflict on no wait transaction", false, TTpExcpt_SchemaFileNotFound},
};

class Fragmentos : public testing::TestWithParam<CasoFragmento> {};

}  // namespace

TEST_P(Fragmentos, PrimeiroFragmentoEncontradoDecide)
{
    const CasoFragmento &c = GetParam();
    TTpException lTipo = TTpExcpt_SchemaFileNotFound;
    QJsonDocument lMeta = QJsonDocument::fromJson("{\"a\":1}");
    EXPECT_EQ(T_ExceptionCorrecaoAut::verificaCorrecaoAut(QString::fromUtf8(c.mensagem), lTipo, lMeta), c.reconhecido);
    EXPECT_EQ(lTipo, c.tipo);
    EXPECT_TRUE(lMeta.isNull());
}

INSTANTIATE_TEST_SUITE_P(Mensagens, Fragmentos, testing::ValuesIn(kFragmentos),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

class CorrecaoGeradores : public BaseDadosTeste {
protected:
    void SetUp() override
    {
        BaseDadosTeste::SetUp();
        FLogAnterior = ArquivoLog;
        ArquivoLog = FPasta.filePath(QStringLiteral("zelnar.log"));
        Executar(QStringLiteral("CREATE TABLE CLIENTE (ID INTEGER NOT NULL, NOME VARCHAR(20), "
                                "CONSTRAINT PK_CLIENTE PRIMARY KEY (ID), CONSTRAINT UNQ_CLIENTE_NOME UNIQUE (NOME))"));
        Executar(QStringLiteral("CREATE SEQUENCE GEN_CLIENTE"));
        Executar(QStringLiteral("CREATE TABLE ITEM (ID BIGINT NOT NULL PRIMARY KEY)"));
        Executar(QStringLiteral("CREATE SEQUENCE GEN_ITEM_ID"));
        Executar(QStringLiteral("CREATE SEQUENCE GEN_SEM_TABELA"));
        Executar(QStringLiteral("INSERT INTO CLIENTE (ID, NOME) VALUES (41, 'A')"));
        Executar(QStringLiteral("INSERT INTO ITEM (ID) VALUES (7000000000)"));
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Administrador;
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar(true);
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
        ArquivoLog = FLogAnterior;
        BaseDadosTeste::TearDown();
    }
    QString Violacao()
    {
        try {
            Executar(QStringLiteral("INSERT INTO CLIENTE (ID, NOME) VALUES (41, 'B')"));
        } catch (const Exception &E) {
            return E.Message();
        }
        return {};
    }
    QString FLogAnterior;
};

}  // namespace

TEST_F(CorrecaoGeradores, ProcedimentoElevaGeradoresSemBaixar)
{
    Executar(QStringLiteral("ALTER SEQUENCE GEN_SEM_TABELA RESTART WITH 5"));
    Executar(QStringLiteral("EXECUTE PROCEDURE SP_SET_ALL_GENERATOR"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT GEN_ID(GEN_CLIENTE, 0) FROM RDB$DATABASE")).AsInt64(), 41);
    EXPECT_EQ(Valor(QStringLiteral("SELECT GEN_ID(GEN_ITEM_ID, 0) FROM RDB$DATABASE")).AsInt64(), 7000000000LL);
    EXPECT_EQ(Valor(QStringLiteral("SELECT GEN_ID(GEN_SEM_TABELA, 0) FROM RDB$DATABASE")).AsInt64(), 5);
    Executar(QStringLiteral("ALTER SEQUENCE GEN_CLIENTE RESTART WITH 100"));
    Executar(QStringLiteral("EXECUTE PROCEDURE SP_SET_ALL_GENERATOR"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT GEN_ID(GEN_CLIENTE, 0) FROM RDB$DATABASE")).AsInt64(), 100);
}

TEST_F(CorrecaoGeradores, OferecidaSoParaChaveDeGeradorEAoAdministrador)
{
    const QString lPrimaria = Violacao();
    ASSERT_TRUE(lPrimaria.contains(QStringLiteral("PK_CLIENTE"))) << qPrintable(lPrimaria);
    TTpException lTipo = TTpExcpt_SchemaNotFound;
    QJsonDocument lMeta;
    ASSERT_TRUE(T_ExceptionCorrecaoAut::verificaCorrecaoAut(lPrimaria, lTipo, lMeta));
    EXPECT_TRUE(T_ExceptionCorrecaoAut::correcaoDisponivel(lTipo, lPrimaria));

    QString lUnica;
    try {
        Executar(QStringLiteral("INSERT INTO CLIENTE (ID, NOME) VALUES (99, 'A')"));
    } catch (const Exception &E) {
        lUnica = E.Message();
    }
    ASSERT_TRUE(T_ExceptionCorrecaoAut::verificaCorrecaoAut(lUnica, lTipo, lMeta));
    EXPECT_FALSE(T_ExceptionCorrecaoAut::correcaoDisponivel(lTipo, lUnica)) << qPrintable(lUnica);

    DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
    EXPECT_FALSE(T_ExceptionCorrecaoAut::correcaoDisponivel(TTpExcpt_Generator, lPrimaria));
    DadosGerais->UsuarioAtual()->Tipo = UsTp_Administrador;
    EXPECT_FALSE(T_ExceptionCorrecaoAut::correcaoDisponivel(TTpExcpt_InvalidSchema, QStringLiteral("Schema inválido")));
}

TEST_F(CorrecaoGeradores, BotaoCuraAvisaEOferecerReiniciar)
{
    const QString lMensagem = Violacao();
    bool lBotaoVisivel = false;
    QString lPergunta;
    bool lReiniciou = false;
    const auto lReiniciar = T_ExceptionCorrecaoAut::Reinicializador();
    T_ExceptionCorrecaoAut::Reinicializador() = [&] { lReiniciou = true; };
    RespostasDialogos r({[&](QWidget *w) {
                             auto *b = w->findChild<QPushButton *>(QStringLiteral("Btn_CorrecaoAut"));
                             lBotaoVisivel = b && b->isVisibleTo(w);
                             if (b)
                                 b->click();
                         },
                         [&](QWidget *w) {
                             lPergunta = w->windowTitle() + QLatin1Char('|') + qobject_cast<QMessageBox *>(w)->text();
                             w->findChild<QPushButton *>(QStringLiteral("Btn_7"))->click();
                         }});
    TPZ_Interface::ExceptionShow(nullptr, TExceptionBancoDados(lMensagem, 335544665, TTipoErroBanco::Outro));
    T_ExceptionCorrecaoAut::Reinicializador() = lReiniciar;
    EXPECT_TRUE(lBotaoVisivel);
    EXPECT_EQ(lPergunta, QStringLiteral("Confirmação|Auto correção executada!\nDeseja reiniciar o sistema?"));
    EXPECT_FALSE(lReiniciou);
    EXPECT_EQ(Valor(QStringLiteral("SELECT GEN_ID(GEN_CLIENTE, 0) FROM RDB$DATABASE")).AsInt64(), 41);
}

TEST_F(CorrecaoGeradores, CuraQueFalhaEMostradaEAFormaFicaAberta)
{
    const QString lMensagem = Violacao();
    Executar(QStringLiteral("DROP PROCEDURE SP_SET_ALL_GENERATOR"));
    QString lErro;
    bool lAindaAberta = false;
    QPointer<QWidget> lPrimeira;
    RespostasDialogos r({[&](QWidget *w) {
                             lPrimeira = w;
                             w->findChild<QPushButton *>(QStringLiteral("Btn_CorrecaoAut"))->click();
                         },
                         [&](QWidget *w) {
                             lErro = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"))->toPlainText();
                             Tecla(w, Qt::Key_Escape);
                             // Back in the first form: it is still open; the operator closes it.
                             QTimer::singleShot(20, [&] {
                                 lAindaAberta = lPrimeira && lPrimeira->isVisible();
                                 if (lPrimeira)
                                     Tecla(lPrimeira, Qt::Key_Escape);
                             });
                         }});
    TPZ_Interface::ExceptionShow(nullptr, TExceptionBancoDados(lMensagem, 335544665, TTipoErroBanco::Outro));
    EXPECT_TRUE(lErro.contains(QStringLiteral("SP_SET_ALL_GENERATOR"))) << qPrintable(lErro);
    EXPECT_TRUE(lAindaAberta);
    EXPECT_EQ(r.Atendidos(), 2);
}
