/*
 * Checks how a remembered login is kept in the encrypted file prefer.dat and when it may be used
 * again. The fixture replaces the folder, the clock and the login function of
 * TLoginCredencialAutomatica, all static, so they must be put back after each test. A test stores
 * a credential with Salvar, then ages, swaps or spoils it, and calls LoginAuto. The replaced login
 * function notes each attempt in FEntradas, which shows whether a credential was refused before or
 * after login was tried. Conteudo and Gravar read and write the file directly, under the same key
 * as the class.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "RespostasDialogos.h"
#include "TDadosGerais.h"
#include "TPZ_Criptografia.h"
#include "TPZ_Sistema.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "uT_TipoComumException.h"
#include "enums/TLoginTipoPass.h"

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder, no noted
// attempts and a login function that accepts.
class Credencial : public testing::Test {
protected:
    void SetUp() override
    {
        // The key must match the literal used in Conteudo and Gravar, or they could not exchange
        // files with the class.
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        // Its warning reaches the operator through the port, as the program fills it.
        TPZ_Interface::InstalarPortaMensagem();
        TLoginCredencialAutomatica::SetPasta(FPasta.path());
        TLoginCredencialAutomatica::SetAgora({});
        // Stands in for the real login and answers with FAceitar. Each call becomes one text of
        // type, user, password and number: a user login for JOAO is noted as "0|JOAO|SEGREDO1|0".
        TLoginCredencialAutomatica::SetLogin([this](TLoginTipoPass t, const QString &u, const QString &s, int i) {
            FEntradas << QStringLiteral("%1|%2|%3|%4").arg(int(t)).arg(u, s).arg(i);
            return FAceitar;
        });
    }
    void TearDown() override
    {
        // The installed function holds this fixture's address, so it has to go before the fixture
        // is destroyed.
        TLoginCredencialAutomatica::SetLogin({});
        TLoginCredencialAutomatica::SetAgora({});
        TLoginCredencialAutomatica::SetPasta({});
    }
    // Decrypts the file and parses it as JSON. A file that can't be opened, or whose content is
    // not a JSON array, gives an empty array, so a size of 0 does not tell these cases apart.
    QJsonArray Conteudo() const
    {
        QFile f(FPasta.filePath(QStringLiteral("prefer.dat")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(TPZ_Criptografia::DescriptografarAES256(QString::fromLatin1(f.readAll()),
                                                                               QStringLiteral("chave-de-credenciais-teste-0123456789abcdef"))
                                           .toUtf8())
            .array();
    }
    // Writes a chosen array in the form the class reads: JSON, encrypted, as Latin-1 text. It
    // returns void because ASSERT_TRUE leaves the function with a plain return.
    void Gravar(const QJsonArray &a)
    {
        QFile f(FPasta.filePath(QStringLiteral("prefer.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file that others can read is refused for that alone, so the mode is narrowed to let
        // the tests reach the checks on the content.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.write(TPZ_Criptografia::CriptografarAES256(QString::fromUtf8(QJsonDocument(a).toJson()),
                                                     QStringLiteral("chave-de-credenciais-teste-0123456789abcdef"))
                    .toLatin1());
    }
    QTemporaryDir FPasta;
    QStringList FEntradas;
    bool FAceitar = true;
};

} // namespace

TEST_F(Credencial, ArquivoSoDoDonoCifradoEComOsMembrosNaOrdem)
{
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("JOAO"),
                                                   QStringLiteral("SEGREDO1"), TpPass_User));
    const QString lArquivo = FPasta.filePath(QStringLiteral("prefer.dat"));
    // Owner-only: nothing for the group or the others.
    const QFileDevice::Permissions lOutros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask keeps the six group and other bits; a result of zero means none of them is set.
    EXPECT_EQ(QFile::permissions(lArquivo) & lOutros, QFileDevice::Permissions());
    EXPECT_TRUE(QFile::permissions(lArquivo) & QFileDevice::WriteOwner);
    QFile f(lArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("SEGREDO1"));
    const QJsonArray a = Conteudo();
    ASSERT_EQ(a.size(), 1);
    const QJsonObject o = a[0].toObject();
    EXPECT_EQ(o.value(QStringLiteral("Sistema")).toString(), TPZ_Sistema::getNomeSistema());
    // The login type is kept as text: "0" here is TpPass_User, the same number the login function
    // receives.
    EXPECT_EQ(o.value(QStringLiteral("Tipo")).toString(), QStringLiteral("0"));
    EXPECT_EQ(o.value(QStringLiteral("Data")).toString(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    // An alias made of one space counts as blank and is refused with an internal error.
    EXPECT_THROW(TLoginCredencialAutomatica::Salvar(QStringLiteral(" "), QStringLiteral("JOAO"), QStringLiteral("X"),
                                                    TpPass_User),
                 TExceptionErroInterno);
}

TEST_F(Credencial, ValidadeDeTrintaDias)
{
    struct Caso {
        int dias;
        bool entra;
    };
    // The two ages stand on either side of the limit; day 30 itself is not fixed by this test.
    for (const Caso c : {Caso{29, true}, Caso{31, false}}) {
        // Clears the clock left by the round before, so that both credentials are stored with the
        // real date and the second one is 31 days old when tried, not 2.
        TLoginCredencialAutomatica::SetAgora({});
        ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("JOAO"),
                                                       QStringLiteral("SEGREDO1"), TpPass_User));
        TLoginCredencialAutomatica::SetAgora([c] { return QDateTime::currentDateTime().addDays(c.dias); });
        FEntradas.clear();
        EXPECT_EQ(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("Local"), 0), c.entra) << c.dias;
        // An expired credential never reaches the login function: the list stays empty.
        EXPECT_EQ(FEntradas, c.entra ? QStringList{QStringLiteral("0|JOAO|SEGREDO1|0")} : QStringList{});
        // The flag follows the latest attempt: the first round sets it and the refused second
        // round must clear it.
        EXPECT_EQ(TLoginCredencialAutomatica::LoginAutomatico(), c.entra);
        // A refused credential is removed.
        EXPECT_EQ(TLoginCredencialAutomatica::CredencialExiste(), c.entra) << c.dias;
    }
}

TEST_F(Credencial, CredencialDeOutroLugarOuRecusadaERemovida)
{
    // Another alias, a stamp that no longer matches, a login the database refuses.
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("1234"),
                                                   QStringLiteral("1234"), TpPassCodigo));
    // The refusal also deletes the credential, which is why each part of this test stores a new
    // one first.
    EXPECT_FALSE(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("Outra"), 0));
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());

    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("1234"),
                                                   QStringLiteral("1234"), TpPassCodigo));
    // Keeps the entries of the first store; the second store, with the same data, then makes them
    // stale.
    const QJsonArray lCopia = Conteudo();
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("1234"),
                                                   QStringLiteral("1234"), TpPassCodigo));
    Gravar(lCopia);  // a file from before the last store: its UUID is not the stamp's
    EXPECT_FALSE(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("Local"), 0));
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());

    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("1234"),
                                                   QStringLiteral("1234"), TpPassCodigo));
    FAceitar = false;
    FEntradas.clear();
    // "LOCAL" finds the credential stored for "Local", so case does not matter in the alias. The 2
    // is handed on unchanged to the login function.
    EXPECT_FALSE(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("LOCAL"), 2));
    // A code credential logs in by code.
    EXPECT_EQ(FEntradas, QStringList{QStringLiteral("1|1234|1234|2")});
    // LoginAuto also leaves the code in the shared current user, and it is still there after the
    // refusal.
    EXPECT_EQ(DadosGerais->UsuarioAtual()->Codigo, QStringLiteral("1234"));
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    // With its last entry gone the file itself is deleted, not left holding an empty array.
    EXPECT_FALSE(QFile::exists(FPasta.filePath(QStringLiteral("prefer.dat"))));
}

TEST_F(Credencial, OutrasEdicoesFicamEArquivoInvalidoEVazio)
{
    // An entry of another Sistema value must survive both operations: the store makes two entries,
    // and Excluir takes away just this program's own.
    Gravar(QJsonArray{QJsonObject{{QStringLiteral("Sistema"), QStringLiteral("OUTRA EDICAO")}}});
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("JOAO"),
                                                   QStringLiteral("SEGREDO1"), TpPass_User));
    EXPECT_EQ(Conteudo().size(), 2);
    TLoginCredencialAutomatica::Excluir();
    EXPECT_EQ(Conteudo().size(), 1);
    // Not a JSON array: read as empty, replaced at the next store.
    QFile f(FPasta.filePath(QStringLiteral("prefer.dat")));
    // Opening for writing empties the file but keeps its owner-only mode, so the content alone
    // makes it invalid.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("lixo");
    // Closing flushes the bytes to disk before the class reads the file.
    f.close();
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("JOAO"),
                                                   QStringLiteral("SEGREDO1"), TpPass_User));
    // One entry, not two: the other edition's entry was lost with the overwritten content.
    EXPECT_EQ(Conteudo().size(), 1);
}

// A remembered login that others can read is not used, and the operator is told
// why in ssh's words; storing again writes it owner-only.
TEST_F(Credencial, ArquivoQueOutrosLeemEhRecusadoComAviso)
{
    ASSERT_TRUE(TLoginCredencialAutomatica::Salvar(QStringLiteral("Local"), QStringLiteral("JOAO"),
                                                   QStringLiteral("SEGREDO1"), TpPass_User));
    const QString lArquivo = FPasta.filePath(QStringLiteral("prefer.dat"));
    // Adds one bit to the mode the class chose, turning 0600 into 0604.
    ASSERT_TRUE(QFile::setPermissions(lArquivo, QFile::permissions(lArquivo) | QFileDevice::ReadOther));
    QStringList lAvisos;
    // Notes the text of the warning and closes it with Escape. It captures lAvisos by reference,
    // so the list is declared first.
    RespostasDialogos r({[&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        Tecla(w, Qt::Key_Escape);
    }});
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    EXPECT_FALSE(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("Local"), 0));
    EXPECT_TRUE(FEntradas.isEmpty());
    // Two calls refused the file, yet the operator is warned once.
    ASSERT_EQ(lAvisos.size(), 1);
    // The compared text stops after the owner's digit of the mode.
    EXPECT_TRUE(lAvisos[0].startsWith(QStringLiteral("ARQUIVO DE LOGIN LEMBRADO DESPROTEGIDO! As permissões 06")))
        << lAvisos[0].toStdString();
    EXPECT_TRUE(lAvisos[0].contains(QStringLiteral("chmod 600 \"") + lArquivo + QLatin1Char('"')));
}
