/*
 * Tests reading and writing of the settings file through the static functions of TOtr_Consulta.
 * The fixture points them at a path in a temporary folder and resets it afterwards. Values are set
 * through the class and checked in the raw text, or written raw and read through the class.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "login/uT_PesquisaIni.h"

// The terminal's settings file "PESQUISA.INI": created on first use, one value per
// call, booleans kept as "1" and "0".

namespace {

class PesquisaIni : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(FPasta.isValid());
        // A folder that does not exist yet, as on a new machine.
        FArquivo = FPasta.filePath(QStringLiteral("ZELNAR/DADOS/PESQUISA.INI"));
        TOtr_Consulta::SetArquivo(FArquivo);
    }
    void TearDown() override { TOtr_Consulta::SetArquivo({}); }
    // Gives an empty string when the file can't be opened, so a search for a value then fails.
    QString Conteudo() const
    {
        QFile f(FArquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    void Escrever(const QByteArray &pConteudo)
    {
        // QFile does not create missing folders, so the class makes the path first; opening for
        // writing then discards the content it put there.
        TOtr_Consulta::CriaPesquisaIni();
        QFile f(FArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pConteudo);
    }

    QTemporaryDir FPasta;
    QString FArquivo;
};

}  // namespace

TEST_F(PesquisaIni, PrimeiroUsoCriaPastaEArquivoComABaseZero)
{
    TOtr_Consulta::CriaPesquisaIni();
    EXPECT_TRUE(QFile::exists(FArquivo));
    // The default "9" differs from the stored "0", which shows that the value came from the file.
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("9")),
              QStringLiteral("0"));
    // A file that exists is left as it is.
    TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("2"));
    TOtr_Consulta::CriaPesquisaIni();
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("9")),
              QStringLiteral("2"));
}

TEST_F(PesquisaIni, BooleanosGravamUmEZeroELeemQualquerNumeroNaoZero)
{
    const QString lSecao = QStringLiteral("CadClienteNFE");
    const QString lChave = QStringLiteral("PesquisaAvancada");
    // Asking with both defaults shows that a missing value returns whichever default was given.
    EXPECT_FALSE(TOtr_Consulta::GetIniBool(lSecao, lChave, false));  // no file yet
    EXPECT_TRUE(TOtr_Consulta::GetIniBool(lSecao, lChave, true));
    TOtr_Consulta::SetIniBool(lSecao, lChave, true);
    EXPECT_TRUE(Conteudo().contains(QStringLiteral("PesquisaAvancada=1")));
    // The default is the opposite of the stored value here and below, so a read that fell back to
    // it would be noticed.
    EXPECT_TRUE(TOtr_Consulta::GetIniBool(lSecao, lChave, false));
    TOtr_Consulta::SetIniBool(lSecao, lChave, false);
    EXPECT_TRUE(Conteudo().contains(QStringLiteral("PesquisaAvancada=0")));
    EXPECT_FALSE(TOtr_Consulta::GetIniBool(lSecao, lChave, true));
    // The other sections of the file stay.
    EXPECT_TRUE(Conteudo().contains(QStringLiteral("[BANCO_DADOS]")));

    struct Caso {
        const char *valor;
        bool padrao;
        bool lido;
    };
    // Numbers other than zero, negative ones too, read as true, and "0" as false, each against the
    // opposite default. "S" is not a number, so the default wins: it gives true with true and
    // false with false.
    const Caso kCasos[] = {
        {"5", false, true}, {"-1", false, true}, {"0", true, false}, {"S", true, true}, {"S", false, false},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.valor);
        Escrever(QByteArray("[GERAL]\r\nVISUALIZA=") + c.valor + "\r\n");
        EXPECT_EQ(TOtr_Consulta::GetIniBool(QStringLiteral("GERAL"), QStringLiteral("VISUALIZA"), c.padrao), c.lido);
    }
}
