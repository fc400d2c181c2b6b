/*
 * Checks the INI files a machine keeps: the terminal's identification, the folder and name the
 * loader gives that file, and the proxy, fiscal web service and SEFAZ settings. The terminal tests
 * build on SysCfgBase because they need a database and a loaded tree, while the others only point
 * TCfgArquivosIni at a temporary folder. The usual path is to write the content with Escrever,
 * call the reader, and compare the values it returns. Where reading may also create, move or
 * change a file, the test looks at the disk afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SysCfgBase.h"
#include "TBaseDadosPadrao.h"
#include "TIniFile.h"
#include "config/TSysCfgSegredo.h"
#include "config/files/TCfgArquivosIni.h"
#include "config/files/TOtr_WebServiceFiscalIni.h"
#include "config/files/TProxyCfgIni.h"
#include "config/files/TSefazCfgIni.h"
#include "config/files/T_TerminalCfgIni.h"
#include "uT_Constante.h"

namespace {

// A file that can't be opened gives the same empty text as an empty file, so tests that care about
// the difference ask QFile::exists. Opened without text mode, the \r\n line ends stay visible to
// the comparisons.
QString Ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Creates missing parent folders, which the schemas/ file needs, and replaces earlier content
// because WriteOnly truncates. The ASSERT leaves only this helper: the calling test is marked as
// failed but runs on.
void Escrever(const QString &pArquivo, const QString &pTexto)
{
    QDir().mkpath(QFileInfo(pArquivo).absolutePath());
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pTexto.toLatin1());
}

// ---- the terminal file

class TerminalTeste : public SysCfgBase {
protected:
    // The base comes first because Conexao() is used right after it. Setting the path directly
    // lets these tests reach the terminal file without calling Carregar(). The row with ID 12 and
    // code 5 is what the cases below resolve against.
    void SetUp() override
    {
        SysCfgBase::SetUp();
        TBaseDadosPadrao::BD()->Conectar(Conexao());
        Executar("insert into TERMINAL (ID, COD_TERMINAL) values (12, 5)");
        FArquivo = FTerminal.filePath(QStringLiteral("TERMINAL_EMPRESA_1.ini"));
        DadosGerais->SetPathTerminalIni(FArquivo);
    }
    // Undoes SetUp in reverse: the shared BD() lets go of the connection before the base fixture
    // is taken down.
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar(true);
        SysCfgBase::TearDown();
    }
    QString FArquivo;
};

TEST_F(TerminalTeste, IdDoTerminalPeloArquivoOuPeloCodigoAntigo)
{
    struct TCaso {
        const char *Conteudo;  // null: no file
        int Id;
        const char *Depois;    // the file afterwards
    };
    // In the first case code 5 finds the row with ID 12, and that ID is written back to the file.
    // Code 6 has no row and abc is not a number, so both give 0 and leave the file alone. In the
    // third case 33 wins over code 5, though no such terminal was inserted. Without a file the
    // answer is 0 and none is created.
    const TCaso kCasos[] = {
        {"[TERMINAL]\r\nTERMINAL=5\r\n", 12, "[TERMINAL]\r\nTERMINAL=5\r\nTERMINAL_ID=12\r\n"},
        {"[TERMINAL]\r\nTERMINAL=6\r\n", 0, "[TERMINAL]\r\nTERMINAL=6\r\n"},
        {"[TERMINAL]\r\nTERMINAL_ID=33\r\nTERMINAL=5\r\n", 33, "[TERMINAL]\r\nTERMINAL_ID=33\r\nTERMINAL=5\r\n"},
        {"[TERMINAL]\r\nTERMINAL=abc\r\n", 0, "[TERMINAL]\r\nTERMINAL=abc\r\n"},
        {nullptr, 0, nullptr},
    };
    for (const TCaso &c : kCasos) {
        // The first case leaves a TERMINAL_ID behind and the last one needs the file to be absent,
        // so every round starts without it.
        QFile::remove(FArquivo);
        if (c.Conteudo)
            Escrever(FArquivo, QString::fromLatin1(c.Conteudo));
        // This call may itself write the file, so the comparison with Depois has to come after it.
        EXPECT_EQ(T_TerminalCfgIni::GetIniCodigo(), c.Id) << (c.Conteudo ? c.Conteudo : "no file");
        if (c.Depois)
            EXPECT_EQ(Ler(FArquivo).toStdString(), c.Depois);
        else
            EXPECT_FALSE(QFile::exists(FArquivo));
    }
}

TEST_F(TerminalTeste, ExistenciaDoArquivoEDoTerminal)
{
    // The argument chooses how much is checked. With false the file's existence is enough; with
    // true its ID must also be in TERMINAL, so 40 fails and 12, inserted by SetUp, passes.
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(false));
    Escrever(FArquivo, QStringLiteral("[TERMINAL]\r\nTERMINAL_ID=40\r\n"));
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(false));
    EXPECT_FALSE(T_TerminalCfgIni::VerificaExistenciaArquivo(true));
    Escrever(FArquivo, QStringLiteral("[TERMINAL]\r\nTERMINAL_ID=12\r\n"));
    EXPECT_TRUE(T_TerminalCfgIni::VerificaExistenciaArquivo(true));
}

// ---- where the loader puts the terminal files

using PastaTerminalTeste = SysCfgBase;

TEST_F(PastaTerminalTeste, ArquivoCompartilhadoPassaParaODaEmpresa)
{
    const QString lCompartilhado = FTerminal.filePath(QStringLiteral("TERMINAL.INI"));
    const QString lDaEmpresa = FTerminal.filePath(QStringLiteral("TERMINAL_EMPRESA_1.ini"));
    Escrever(lCompartilhado, QStringLiteral("[TERMINAL]\r\nTERMINAL_ID=7\r\n"));
    // The folder as a Windows program wrote it: backslashes and a trailing one.
    BasesDados[0].TerminalPath = QStringLiteral("  ") + FTerminal.path().replace(QLatin1Char('/'), QLatin1Char('\\'))
        + QStringLiteral("\\ ");
    Carregar();
    EXPECT_EQ(BasesDados[0].TerminalPath, FTerminal.path());
    EXPECT_FALSE(QFile::exists(lCompartilhado)) << "no other company needs it";
    EXPECT_EQ(Ler(lDaEmpresa), QStringLiteral("[TERMINAL]\r\nTERMINAL_ID=7\r\n"));
    EXPECT_EQ(DadosGerais->PathTerminalIni(), lDaEmpresa);
    EXPECT_EQ(DadosGerais->PathDadosPAFIni(), FTerminal.filePath(QStringLiteral("DadosPAF.ini")));
}

// A second row marked CHK_EMPRESA makes company 3 count as one that still needs the shared file,
// so the first load copies it for company 1 instead of removing it.
TEST_F(PastaTerminalTeste, ArquivoCompartilhadoFicaEnquantoOutraEmpresaPrecisa)
{
    Executar("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (3, 'FILIAL', 'S')");
    const QString lCompartilhado = FTerminal.filePath(QStringLiteral("TERMINAL.INI"));
    Escrever(lCompartilhado, QStringLiteral("[TERMINAL]\r\nTERMINAL_ID=7\r\n"));
    Carregar();
    EXPECT_TRUE(QFile::exists(lCompartilhado)) << "company 3 has no file of its own yet";
    EXPECT_TRUE(QFile::exists(FTerminal.filePath(QStringLiteral("TERMINAL_EMPRESA_1.ini"))));
    EXPECT_EQ(DadosGerais->PathTerminalIni(), FTerminal.filePath(QStringLiteral("TERMINAL_EMPRESA_1.ini")));

    // Company 3 as the default takes its copy; now nobody lacks one and the shared file goes.
    Executar("update PARAMETROS set FK_EMPRESA = 3");
    Carregar();
    EXPECT_TRUE(QFile::exists(FTerminal.filePath(QStringLiteral("TERMINAL_EMPRESA_3.ini"))));
    EXPECT_FALSE(QFile::exists(lCompartilhado));
}

// A path of blanks counts as not configured. The base folder is given with a trailing slash, yet
// the stored path has none.
TEST_F(PastaTerminalTeste, SemPastaConfiguradaUsaAPastaBase)
{
    QTemporaryDir lBase;
    const QString lAnterior = PastaSistema;
    PastaSistema = lBase.path() + QLatin1Char('/');
    BasesDados[0].TerminalPath = QStringLiteral("   ");
    Carregar();
    // PastaSistema is global, so it gets its old value back before the temporary folder disappears
    // with this test.
    PastaSistema = lAnterior;
    EXPECT_EQ(BasesDados[0].TerminalPath, lBase.path());
    EXPECT_EQ(DadosGerais->PathTerminalIni(), lBase.filePath(QStringLiteral("TERMINAL_EMPRESA_1.ini")));
}

// ---- proxy, fiscal web services and SEFAZ files

class ArquivosMaquina : public testing::Test {
protected:
    // Both folders point to the same temporary directory, so a file is found whichever of them its
    // reader uses. These settings and the environment variable belong to the whole process, which
    // is why TearDown resets them; FPasta is new and empty for each test.
    void SetUp() override
    {
        TCfgArquivosIni::SetPastaInstalacao(FPasta.path());
        TCfgArquivosIni::SetPastaExecutavel(FPasta.path());
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
    }
    void TearDown() override
    {
        TCfgArquivosIni::SetPastaInstalacao(QString());
        TCfgArquivosIni::SetPastaExecutavel(QString());
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
    }
    QTemporaryDir FPasta;
};

TEST_F(ArquivosMaquina, ProxySemArquivoCriaONaoUsado)
{
    const TProxyConfigs lConfig = TProxyCfgIni::RetornaConfigsProxy();
    EXPECT_FALSE(lConfig.Proxy_Utiliza);
    EXPECT_EQ(lConfig.Proxy_port, 0);
    // Has to be opened after RetornaConfigsProxy, since that call is what creates the file being
    // inspected.
    const TMemIniFile lIni(FPasta.filePath(QStringLiteral("proxyConfig.ini")));
    for (const char *lChave : {"PROXY_HOST", "PROXY_PORT", "PROXY_USER", "PROXY_PASS", "PROXY_UTILIZA"})
        EXPECT_TRUE(lIni.ValueExists(QStringLiteral("PROXY_CONFIGS"), QLatin1String(lChave))) << lChave;
    EXPECT_EQ(lIni.ReadString(QStringLiteral("PROXY_CONFIGS"), QStringLiteral("PROXY_UTILIZA"), QString()),
              QStringLiteral("N"));
    // Its password goes there later: the file is its owner's from birth.
    EXPECT_EQ(QFile::permissions(lIni.FileName())
                  & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(ArquivosMaquina, ProxySenhaCifradaOuAntigaEmClaro)
{
    // The same password is stored once protected and once as plain text, and both must come back
    // as p@ss. Files that still hold the plain form therefore have to stay readable.
    for (const QString &lGuardada : {TSysCfgSegredo::Proteger(QStringLiteral("p@ss")), QStringLiteral("p@ss")}) {
        Escrever(FPasta.filePath(QStringLiteral("proxyConfig.ini")),
                 QStringLiteral("[PROXY_CONFIGS]\r\nPROXY_HOST=proxy.local\r\nPROXY_PORT=3128\r\nPROXY_USER=u\r\n"
                                "PROXY_PASS=%1\r\nPROXY_UTILIZA=S\r\n")
                     .arg(lGuardada));
        const TProxyConfigs lConfig = TProxyCfgIni::RetornaConfigsProxy();
        EXPECT_TRUE(lConfig.Proxy_Utiliza);
        EXPECT_EQ(lConfig.Proxy_Host, QStringLiteral("proxy.local"));
        EXPECT_EQ(lConfig.Proxy_port, 3128);
        EXPECT_EQ(lConfig.Proxy_pass, QStringLiteral("p@ss"));
    }
    // Makes sure the two rounds above really differed: if Proteger returned its input, the
    // protected form would never have been tested.
    EXPECT_NE(TSysCfgSegredo::Proteger(QStringLiteral("p@ss")), QStringLiteral("p@ss"));
}

TEST_F(ArquivosMaquina, WebServiceFiscalComSemOuParcial)
{
    struct TCaso {
        const char *Conteudo;  // null: no file
        bool NFCeConfigPessoal;
        int AguardarConsultaRet, Tentativas, NFCeTentativas;
        const char *PrimeiroErro;
        const char *Justificativa;
    };
    // A missing file and an empty one are different cases: the wait is 10000 against 60000 and the
    // first error 12002 against 12030. Tentativas=4 also sets NFCeTentativas to 4, though without
    // it they are 10 and 3. In the last case abc falls back to 60000, and a lower-case s does not
    // count as yes.
    const TCaso kCasos[] = {
        {nullptr, true, 10000, 10, 3, "12002", ""},
        {"", false, 60000, 10, 3, "12030", "Erro não especificado de rede ou internet"},
        {"[GERAL]\r\nTentativas=4\r\nNFCeUtilizarConfigPessoal=S\r\nNFCeErrosMapeados=1,2\r\n", true, 60000, 4, 4, "1",
         "Erro não especificado de rede ou internet"},
        {"[GERAL]\r\nAguardarConsultaRet=abc\r\nNFCeUtilizarConfigPessoal=s\r\n", false, 60000, 10, 3, "12030",
         "Erro não especificado de rede ou internet"},
    };
    const QString lArquivo = FPasta.filePath(QStringLiteral("WebServiceFiscal.ini"));
    for (const TCaso &c : kCasos) {
        QFile::remove(lArquivo);
        if (c.Conteudo)
            Escrever(lArquivo, QString::fromLatin1(c.Conteudo));
        // Built anew in each round, after the file is in place, so it can't carry over values from
        // the case before.
        TOtr_WebServiceFiscalIni lIni;
        const std::string lCaso = c.Conteudo ? c.Conteudo : "no file";
        EXPECT_EQ(lIni.NFCeConfigPessoal(), c.NFCeConfigPessoal) << lCaso;
        EXPECT_EQ(lIni.AguardarConsultaRet(), c.AguardarConsultaRet) << lCaso;
        EXPECT_EQ(lIni.Tentativas(), c.Tentativas) << lCaso;
        EXPECT_EQ(lIni.NFCeTentativas(), c.NFCeTentativas) << lCaso;
        // value(0) gives a default value for an empty list, so a missing error code shows up as a
        // failed comparison instead of an access out of range.
        EXPECT_EQ(lIni.NFCeErrosMapeados().value(0).toStdString(), c.PrimeiroErro) << lCaso;
        EXPECT_EQ(lIni.NFCeContJustificativa(), QString::fromUtf8(c.Justificativa)) << lCaso;
    }
}

TEST_F(ArquivosMaquina, WebServiceFiscalReleAoPerguntarSeUsaConfigPessoal)
{
    const QString lArquivo = FPasta.filePath(QStringLiteral("WebServiceFiscal.ini"));
    // Created before the file exists, so its first values are those used without a file.
    TOtr_WebServiceFiscalIni lIni(lArquivo);
    EXPECT_FALSE(lIni.UtilizarConfigPessoal());
    Escrever(lArquivo, QStringLiteral("[GERAL]\r\nUtilizarConfigPessoal=S\r\nTimeOut=5000\r\n"));
    EXPECT_EQ(lIni.TimeOut(), 60000) << "the other values are those of the last read";
    // The order of these checks matters: UtilizarConfigPessoal reads the file again and refreshes
    // the other values with it, so TimeOut goes from 60000 to 5000 only after this call.
    EXPECT_TRUE(lIni.UtilizarConfigPessoal());
    EXPECT_EQ(lIni.TimeOut(), 5000);
}

TEST_F(ArquivosMaquina, SefazPorEstado)
{
    EXPECT_TRUE(TSefazCfgIni::RetornaConfigs(QStringLiteral("MG")).ResposavelTecnico) << "no file";
    Escrever(FPasta.filePath(QStringLiteral("schemas/configSefaz.ini")),
             QStringLiteral("[ESTADO_MG]\r\nResposavelTecnico=N\r\n"));
    // MG's section sets one key, and the key it omits keeps its default of true. SP has no section
    // at all and gets both defaults, as MG did for ResposavelTecnico before the file existed.
    const TSefazConfigs lMG = TSefazCfgIni::RetornaConfigs(QStringLiteral("MG"));
    EXPECT_TRUE(lMG.ForcarGerarTagRejeicao938);
    EXPECT_FALSE(lMG.ResposavelTecnico);
    const TSefazConfigs lSP = TSefazCfgIni::RetornaConfigs(QStringLiteral("SP"));
    EXPECT_TRUE(lSP.ForcarGerarTagRejeicao938 && lSP.ResposavelTecnico);
}

}  // namespace
