/*
 * Checks how TPZ_Versao reads a block of key=value lines out of an executable file and how it
 * caches the answer for the current program. Files made by the helper are either asked for by
 * path, which reads them, or declared the current program, whose first answer is then kept. Which
 * program is current is static state shared by the tests, so the fixture resets it after each one.
 * The later cases reduce the internal name to its digits and compare the number with the code of a
 * system type.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "TPZ_Versao.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoModuloSistemaTipo.h"

namespace {

// A stand-in executable: some bytes, the version block as our programs embed it, more bytes.
QString GravarExecutavel(const QTemporaryDir &pPasta, const QString &pNome, const QByteArray &pLinhas)
{
    const QString lCaminho = pPasta.filePath(pNome);
    QFile lArquivo(lCaminho);
    if (!lArquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    lArquivo.write(QByteArray(300, '\x7f'));
    // The marker is joined from two literals at run time, so it does not stand whole among this
    // test's own strings; ProgramaCorrenteTrazOProprioBloco searches this very executable for its
    // block.
    lArquivo.write(QByteArray("ZELNAR-VERSAO") + "-INFO\n" + pLinhas);
    // The zero byte ends the text lines and the filler after it must not leak into the last value.
    lArquivo.write(QByteArray(1, '\0') + QByteArray(300, '\x01'));
    return lCaminho;
}

class Versao : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FPasta.isValid()); }
    // Without this, a temporary executable set by one test would still be the current program in
    // the next.
    void TearDown() override { TPZ_Versao::DefinirProgramaCorrente(QString()); }
    QTemporaryDir FPasta;
};

TEST_F(Versao, ArquivoComVersaoNaoVaiParaOCache)
{
    const QString lExe = GravarExecutavel(FPasta, "outro", "FIXEDFILEVERSION=2026.9.21.8680\n");
    const TVersaoSistema lVersao = TPZ_Versao::GetEXEVersion(lExe);
    EXPECT_EQ(TPZ_Versao::GetVersion(lVersao), QStringLiteral("2026.9.21.8680"));
    EXPECT_FALSE(lVersao.Cached);
}

TEST_F(Versao, ArquivoSemBlocoDaZero)
{
    const QString lCaminho = FPasta.filePath(QStringLiteral("sem-versao"));
    QFile lArquivo(lCaminho);
    ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
    lArquivo.write("MZ qualquer coisa");
    lArquivo.close();
    // A file without the block is no error: the version falls back to zeros and the texts stay
    // empty.
    EXPECT_EQ(TPZ_Versao::GetVersion(TPZ_Versao::GetEXEVersion(lCaminho)), QStringLiteral("0.0.0.0"));
    EXPECT_TRUE(TPZ_Versao::GetEXEVersionInformation(lCaminho).ProductName.isEmpty());
}

TEST_F(Versao, ArquivoAusente)
{
    const QString lCaminho = FPasta.filePath(QStringLiteral("nao-existe.exe"));
    // A try block instead of EXPECT_THROW, because the message is compared too.
    try {
        TPZ_Versao::GetEXEVersion(lCaminho);
        FAIL() << "um arquivo ausente deveria falhar";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Arquivo não existe"));
    }
    // A folder is no file either.
    EXPECT_THROW(TPZ_Versao::GetEXEVersion(FPasta.path()), TExceptionValidacao);
    // Unlike GetEXEVersion, this call answers a missing file with an empty record instead of an
    // exception.
    const TVersaoExtendido lInfo = TPZ_Versao::GetEXEVersionInformation(lCaminho);
    EXPECT_TRUE(lInfo.InternalName.isEmpty());
    EXPECT_TRUE(lInfo.CompanyName.isEmpty());
    EXPECT_FALSE(lInfo.Cached);
}

TEST_F(Versao, TextosAparadosEBrancosFicamVazios)
{
    const QString lExe = GravarExecutavel(FPasta, "textos",
                                          "CompanyName=  Zelnar Sistemas  \n"
                                          "Comments=    \n"
                                          "Author=Equipe\n"
                                          "InternalName=201\n");
    const TVersaoExtendido lInfo = TPZ_Versao::GetEXEVersionInformation(lExe);
    EXPECT_EQ(lInfo.CompanyName, QStringLiteral("Zelnar Sistemas"));
    EXPECT_TRUE(lInfo.Comments.isEmpty());
    EXPECT_EQ(lInfo.Author, QStringLiteral("Equipe"));
    EXPECT_EQ(lInfo.InternalName, QStringLiteral("201"));
    EXPECT_TRUE(lInfo.LegalCopyright.isEmpty());
}

// The block must really be in the linked executable, not only in the source.
TEST_F(Versao, ProgramaCorrenteTrazOProprioBloco)
{
    TPZ_Versao::INICIALIZAR();
    const QString lProprio = QCoreApplication::applicationFilePath();
    // Must come before GetCurrentVersion: with the cache still unfilled, the path is read from the
    // file and Cached stays false. Asked again at the end, the same path is answered from the
    // cache.
    const TVersaoSistema lDoArquivo = TPZ_Versao::GetEXEVersion(lProprio);
    const TVersaoSistema lCorrente = TPZ_Versao::GetCurrentVersion();
    EXPECT_FALSE(lDoArquivo.Cached);
    EXPECT_TRUE(lCorrente.Cached);
    EXPECT_EQ(TPZ_Versao::GetVersion(lDoArquivo), TPZ_Versao::GetVersion(lCorrente));
    EXPECT_NE(TPZ_Versao::GetVersion(lCorrente), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(TPZ_Versao::GetEXEVersionInformation(lProprio).InternalName,
              TPZ_Versao::GetCurrentVersionInformation().InternalName);
    // Holds only if this test program is linked with a block whose internal name has the digits
    // 3901.
    EXPECT_TRUE(TPZ_Versao::IsCurrentInternalName(TpMdlSistTipo_Zelnar));
    EXPECT_FALSE(TPZ_Versao::IsCurrentInternalName(TpMdlSistTipo_ZelnarPDV));
    // Asked by the running program's path once cached, the cache answers.
    EXPECT_TRUE(TPZ_Versao::GetEXEVersion(QStringLiteral("  ") + lProprio + QStringLiteral(" ")).Cached);
}

TEST_F(Versao, CacheNaoSeRenova)
{
    const QString lExe = GravarExecutavel(FPasta, "corrente", "FIXEDFILEVERSION=1.2.3.4\nInternalName=3901\n");
    TPZ_Versao::DefinirProgramaCorrente(lExe);
    EXPECT_EQ(TPZ_Versao::GetVersion(TPZ_Versao::GetCurrentVersion()), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(TPZ_Versao::GetCurrentVersionInformation().InternalName, QStringLiteral("3901"));

    // Rewrites the file under the same path after it was cached. The old values must survive, both
    // through the current-program calls and when asking by path.
    GravarExecutavel(FPasta, "corrente", "FIXEDFILEVERSION=9.9.9.9\nInternalName=201\n");
    EXPECT_EQ(TPZ_Versao::GetVersion(TPZ_Versao::GetCurrentVersion()), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(TPZ_Versao::GetVersion(TPZ_Versao::GetEXEVersion(lExe)), QStringLiteral("1.2.3.4"));
    EXPECT_TRUE(TPZ_Versao::GetEXEVersionInformation(lExe).Cached);
    EXPECT_EQ(TPZ_Versao::GetEXEVersionInformation(lExe).InternalName, QStringLiteral("3901"));
}

struct TCasoNomeInterno {
    const char *nome;
    const char *internalName;
    TTipoModuloSistemaTipo sistema;
    bool esperado;
};

// Only the digits of the internal name count: "PDV-2.01" leaves 2, 0 and 1, which make 201, the
// code of TpMdlSistTipo_ZelnarPDV.
const TCasoNomeInterno kCasosNomeInterno[] = {
    {"zelnar_e_3901", "3901", TpMdlSistTipo_Zelnar, true},
    {"zelnar_nao_e_pdv", "3901", TpMdlSistTipo_ZelnarPDV, false},
    {"pdv_e_201", "201", TpMdlSistTipo_ZelnarPDV, true},
    {"digitos_entre_letras", "PDV-2.01", TpMdlSistTipo_ZelnarPDV, true},
    {"servidor_nao_e_zelnar", "3901", TpMdlSistTipo_ZelnarServidor, false},
};

// Versao is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class NomeInterno : public Versao, public testing::WithParamInterface<TCasoNomeInterno> {};

TEST_P(NomeInterno, ComparaOsDigitosComOCodigo)
{
    const QString lExe = GravarExecutavel(FPasta, "programa",
                                          QByteArray("InternalName=") + GetParam().internalName + "\n");
    TPZ_Versao::DefinirProgramaCorrente(lExe);
    EXPECT_EQ(TPZ_Versao::IsCurrentInternalName(GetParam().sistema), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Sistemas, NomeInterno, testing::ValuesIn(kCasosNomeInterno),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Versao, NomeInternoSemDigitosFalhaNaConversao)
{
    TPZ_Versao::DefinirProgramaCorrente(GravarExecutavel(FPasta, "sem-digitos", "InternalName=Zelnar\n"));
    // "Zelnar" leaves no digits, so there is nothing to convert to a number.
    EXPECT_THROW(TPZ_Versao::IsCurrentInternalName(TpMdlSistTipo_Zelnar), EConvertError);
}

TEST(CodigoSistema, UmNumeroDistintoPorSistema)
{
    QSet<qint32> lCodigos;
    for (const TTipoModuloSistemaTipo lSistema : TEnumTraits<TTipoModuloSistemaTipo>::Valores)
        lCodigos.insert(TPZ_Versao::CodigoSistema(lSistema));
    // A set drops repeats, so its size reaches Count only when no two systems share a code.
    EXPECT_EQ(lCodigos.size(), TEnumTraits<TTipoModuloSistemaTipo>::Count);
    EXPECT_EQ(TPZ_Versao::CodigoSistema(TpMdlSistTipo_ZelnarPDV), 201);
    EXPECT_EQ(TPZ_Versao::CodigoSistema(TpMdlSistTipo_Zelnar), 3901);
}

}  // namespace
