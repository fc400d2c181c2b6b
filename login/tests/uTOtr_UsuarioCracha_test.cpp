/*
 * Checks that TOtr_RegerarCrachas draws new access codes and that TOtr_UsuarioCracha resets a
 * password for an administrator. The outcome is mostly proved by logging in through
 * TOtr_Usuario::ValidaUsuario. Regerar returns the codes by user id, but they count only after
 * Confirmar; if the object goes out of scope without it, the old codes remain.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "BaseLogin.h"
#include "TAbsDtSet.h"
#include "TDadosGerais.h"
#include "login/TCad_Usuario.h"
#include "login/uTOtr_UsuarioCracha.h"
#include "login/uT_Usuario.h"
#include "testkit/tela/BaseTela.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "enums/TLoginTipo.h"
#include "enums/TUsuarioTipo.h"

// Badge codes renewed for every active user and the password reset, on a real database.

namespace {

class CrachasUsuarios : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // Stops here when the base could not prepare the database, as its failed assertion does
        // not end this method.
        if (HasFatalFailure())
            return;
        for (int i = 1; i <= 11; ++i)
            FIds << NovoUsuario(QStringLiteral("USUARIO%1").arg(i), QStringLiteral("SENHA123"), 0, 0,
                                QStringLiteral("ANTIGO%1").arg(i));
        FInativo = NovoUsuario(QStringLiteral("INATIVO"), QStringLiteral("SENHA123"), 0, 1, QStringLiteral("ANTIGOX"));
    }
    void TearDown() override
    {
        // The current user is shared by the process and one test makes it an administrator, so the
        // type is put back before the base cleans up.
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
        BaseLogin::TearDown();
    }
    // Logs in by code alone, with name and password left empty. Returns the id of the user found,
    // or 0 for a refused code.
    static qint32 EntraComCodigo(const QString &pCodigo)
    {
        QString lNome, lSenha, lCodigo = pCodigo;
        qint32 lId = 0;
        return TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigo, lId, LgnTabela) ? lId : 0;
    }
    QList<int> FIds;
    int FInativo = 0;
};

TEST_F(CrachasUsuarios, CadaCodigoNovoEntraEOsAntigosNao)
{
    std::map<int, QString> lCodigos;
    {
        // The inner block ends the object's life before the logins below, so they see only what
        // was confirmed.
        TOtr_RegerarCrachas r;
        lCodigos = r.Regerar();
        r.Confirmar();
    }
    // Active users only: the eleven and the database's own ADMIN.
    ASSERT_EQ(lCodigos.size(), 12u);
    EXPECT_EQ(lCodigos.count(FInativo), 0u);
    QSet<QString> lDistintos;
    for (const auto &[lId, lCodigo] : lCodigos) {
        lDistintos << lCodigo;
        // Comparing ids shows more than that the code works: it must let in its own user and
        // nobody else.
        EXPECT_EQ(EntraComCodigo(lCodigo), lId);
    }
    EXPECT_EQ(lDistintos.size(), 12);
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(EntraComCodigo(QStringLiteral("ANTIGO%1").arg(i)), 0) << i;
    // No clear code is kept.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_USUARIO where CODIGO_VALIDACAO is not null")).AsInteger(), 0);
}

// A user still in the legacy scheme keeps the password and gets a code that works:
// renewing the codes goes through the user's conversion.
TEST_F(CrachasUsuarios, UsuarioLegadoContinuaEntrandoComASenhaEComOCodigoNovo)
{
    // A legacy row has only SENHA. The password is turned into Windows-1252 bytes before
    // encryption and the result back into text, so that it can be passed as a parameter.
    FBase->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, SENHA, TIPO, STATUS) values (90, 'LEGADO', :S, 0, 0)"),
                      {Variant(FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("VELHA123")))))});
    std::map<int, QString> lCodigos;
    {
        TOtr_RegerarCrachas r;
        lCodigos = r.Regerar();
        r.Confirmar();
    }
    EXPECT_EQ(EntraComCodigo(lCodigos.at(90)), 90);
    qint32 lId = 0;
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("LEGADO"), QStringLiteral("VELHA123"), lId, LgnTabela));
}

// The sheet never came out: nothing was committed and the old badges still work.
TEST_F(CrachasUsuarios, SemConfirmarNenhumCodigoMuda)
{
    {
        TOtr_RegerarCrachas r;
        EXPECT_EQ(r.Regerar().size(), 12u);
    }
    // FIds counts from 0, so index 2 is the third user, the one created with ANTIGO3.
    EXPECT_EQ(EntraComCodigo(QStringLiteral("ANTIGO3")), FIds.at(2));
}

TEST_F(CrachasUsuarios, ResetarSenhaSoPorAdministradorComSenhaNovaACadaVez)
{
    std::unique_ptr<TCad_Usuario> u(TBase::Create<TCad_Usuario>(nullptr));
    u->LoadFromDB({Variant(FIds.first())});
    const QString lHashAntes = Valor(QStringLiteral("select NEW_SENHA from SYS_USUARIO where ID = %1").arg(FIds.first())).AsString();
    DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
    EXPECT_EQ(Mensagem([&] { TOtr_UsuarioCracha::ResetarSenha(u.get()); }), QStringLiteral("Acesso restrito !"));
    // The refusal must come before the record is put into edit mode; the unchanged hash below
    // shows that nothing was saved either.
    EXPECT_EQ(u->DtSet()->State(), dsBrowse);
    EXPECT_EQ(Valor(QStringLiteral("select NEW_SENHA from SYS_USUARIO where ID = %1").arg(FIds.first())).AsString(), lHashAntes);

    DadosGerais->UsuarioAtual()->Tipo = UsTp_Administrador;
    const QString lPrimeira = TOtr_UsuarioCracha::ResetarSenha(u.get());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6}$")).match(lPrimeira).hasMatch()) << lPrimeira.toStdString();
    qint32 lId = 0;
    // The reset works at once: the returned password logs in, and the previous one is refused on
    // the next line.
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("USUARIO1"), lPrimeira, lId, LgnTabela));
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QStringLiteral("USUARIO1"), QStringLiteral("SENHA123"), lId, LgnTabela));
    // Drawn anew each time: twenty resets do not repeat one password.
    QSet<QString> lSenhas;
    for (int i = 0; i < 20; ++i)
        lSenhas << TOtr_UsuarioCracha::SenhaAleatoria();
    // More than 15 means that up to four repeats among the twenty are tolerated, since random
    // draws may coincide. With a million six-digit values, drawn evenly, even one repeat would be
    // rare.
    EXPECT_GT(lSenhas.size(), 15);
}

}  // namespace
