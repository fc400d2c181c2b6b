#include <gtest/gtest.h>

#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_DADOS.h"

namespace {

QString Mensagem(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QString();
}

// The store on a new database that is also the default one, user 7 logged in.
class Configuracoes : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FAntes = DadosGerais->UsuarioAtual()->ID;
        DadosGerais->UsuarioAtual()->ID = 7;
    }
    void TearDown() override
    {
        DadosGerais->UsuarioAtual()->ID = FAntes;
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    QString Linha(const QString &pUUID)
    {
        return Valor(QStringLiteral("select coalesce(list(coalesce(FK_SYS_USUARIO, 0) || ':' || PARAMETRO || '=' || VALOR, ';'), '') "
                                    "from (select * from SYS_ATUALIZACAO where UUID = '%1' order by ID)")
                         .arg(pUUID))
            .AsString();
    }
    int FAntes = 0;
};

TEST_F(Configuracoes, ItemGuardaEmMaiusculasEAchaSemCaixa)
{
    TOtr_AtualizacaoConfig c(nullptr, QStringLiteral("ITEM-1"));
    c.setConfig(QStringLiteral("Visible"), QStringLiteral("true"));
    EXPECT_EQ(Linha(QStringLiteral("ITEM-1")), QStringLiteral("7:VISIBLE=TRUE"));
    EXPECT_EQ(c.getConfig(QStringLiteral("visible")), QStringLiteral("TRUE"));
    c.setConfig(QStringLiteral("visible"), QStringLiteral("false"));
    EXPECT_EQ(Linha(QStringLiteral("ITEM-1")), QStringLiteral("7:VISIBLE=FALSE"));
    EXPECT_EQ(c.getConfig(QStringLiteral("  ")), QString());
    // Another user's item of the same kind sees nothing of it.
    DadosGerais->UsuarioAtual()->ID = 8;
    EXPECT_EQ(TOtr_AtualizacaoConfig(nullptr, QStringLiteral("ITEM-1")).getConfig(QStringLiteral("VISIBLE")), QString());
}

TEST_F(Configuracoes, ValorComoPassadoUsuarioEGlobalSeparados)
{
    const int lId = TPZ_DADOS::SetValor(QStringLiteral(" abc "), QStringLiteral("Cor"), QStringLiteral("Azul Claro"), 7);
    EXPECT_GT(lId, 0);
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("abc"), QStringLiteral("cor"), 7), QStringLiteral("Azul Claro"));
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("abc"), 7), QStringLiteral("Azul Claro"));
    EXPECT_EQ(TPZ_DADOS::GetGlobal(QStringLiteral("abc"), QStringLiteral("COR")), QString());
    TPZ_DADOS::SetGlobal(QStringLiteral("abc"), QStringLiteral("COR"), QStringLiteral("todos"));
    EXPECT_EQ(TPZ_DADOS::GetGlobal(QStringLiteral("abc"), QStringLiteral("COR")), QStringLiteral("todos"));
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("abc"), QStringLiteral("COR"), 7), QStringLiteral("Azul Claro"));
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("abc"), QStringLiteral("COR"), 9), QString());
    // An update keeps the row.
    EXPECT_EQ(TPZ_DADOS::SetValor(QStringLiteral("abc"), QStringLiteral("COR"), QStringLiteral("x"), 7), lId);
}

TEST_F(Configuracoes, DuasLinhasDaMesmaChaveValeAMenor)
{
    Executar(QStringLiteral("insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) values "
                            "(900, 7, 'dup', 'P', 'segunda')"));
    Executar(QStringLiteral("insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR) values "
                            "(800, 7, 'dup', 'P', 'primeira')"));
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("dup"), QStringLiteral("P"), 7), QStringLiteral("primeira"));
    EXPECT_EQ(TPZ_DADOS::SetValor(QStringLiteral("dup"), QStringLiteral("P"), QStringLiteral("nova"), 7), 800);
    EXPECT_EQ(Linha(QStringLiteral("dup")), QStringLiteral("7:P=nova;7:P=segunda"));
}

TEST_F(Configuracoes, TransacaoDoChamadorDesfeitaNaoDeixaNada)
{
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    t->StartTransaction();
    TPZ_DADOS::SetValor(QStringLiteral("tx"), QStringLiteral("P"), QStringLiteral("v"), 7, t.get());
    // Inside it, the row is there; the store leaves the transaction running.
    EXPECT_TRUE(t->InTransaction());
    EXPECT_EQ(TPZ_DADOS::Get(QStringLiteral("tx"), QStringLiteral("P"), 7, t.get()), QStringLiteral("v"));
    t->Rollback();
    EXPECT_EQ(Linha(QStringLiteral("tx")), QString());
}

TEST_F(Configuracoes, SemChaveSemParametroOuSemTransacao)
{
    EXPECT_EQ(Mensagem([] { TPZ_DADOS::SetValor(QStringLiteral(" "), QStringLiteral("P"), QStringLiteral("v"), 7); }),
              QStringLiteral("UUID deve ser informado."));
    EXPECT_EQ(Mensagem([] { TPZ_DADOS::SetGlobal(QStringLiteral("u"), QStringLiteral(""), QStringLiteral("v")); }),
              QStringLiteral("Parametro deve ser informado."));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_ATUALIZACAO")).AsInteger(), 0);
    // Without any database: a blank identifier still answers, anything else refuses.
    TBaseDadosPadrao::BD()->Desconectar(true);
    EXPECT_EQ(TPZ_DADOS::Get(QString(), 7), QString());
    EXPECT_EQ(Mensagem([] { TPZ_DADOS::Get(QStringLiteral("u"), 7); }), QStringLiteral("Transacao deve ser informada."));
}

}  // namespace
