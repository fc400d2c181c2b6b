/*
 * Exercises the system routines on real files, processes, environment variables and a
 * pseudo-terminal, with temporary folders holding the files it writes. Small helpers write, read
 * and list files, and Esperar polls for the effects of processes that run in the background.
 * Several tests change state shared by the whole process, namely the configuration folder, the
 * format settings and the URL handlers, and put it back so that later tests are not affected. The
 * moc file is included at the end because ReceptorUrl declares Q_OBJECT in a source file.
 */
#include "TPZ_Sistema.h"

#include "Exception.h"
#include "FormatSettings.h"
#include "TPZ_Geral.h"
#include "enums/TTipoModuloSistemaTipo.h"
#include "uT_TipoComumException.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Creates missing folders and replaces earlier content. The file is closed on return, so a routine
// called next sees all of it. ASSERT_TRUE leaves only this helper: a failed open is reported, but
// the calling test goes on.
void Escrever(const QString &pArquivo, const QByteArray &pConteudo)
{
    QDir().mkpath(QFileInfo(pArquivo).absolutePath());
    QFile f(pArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pArquivo.toStdString();
    f.write(pConteudo);
}

// A missing file reads as empty, so comparing with expected content fails without a separate
// existence check.
QByteArray Ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Itens(const TStringList &pLista)
{
    QStringList itens;
    for (int i = 0; i < pLista.Count(); ++i)
        itens << pLista[i];
    // Sorted because a folder has no fixed listing order. The order is case-sensitive and puts "/"
    // before letters, so full paths come ahead of bare names in the expected lists.
    itens.sort();
    return itens;
}

// Looks every 20 ms for about five seconds. On a timeout it returns false, so the test fails
// instead of hanging.
bool Esperar(const std::function<bool()> &pCondicao)
{
    QElapsedTimer relogio;
    relogio.start();
    while (!pCondicao()) {
        if (relogio.elapsed() > 5000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// -------------------------------------------------------------- key store

class Registro : public testing::Test {
protected:
    void SetUp() override
    {
        // The old value is kept before the key store is pointed at the temporary folder, so the
        // tests do not touch the user's own configuration.
        FAnterior = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FPasta.path()));
    }
    void TearDown() override
    {
        // A null value means the variable was not set before; it is then removed, since an empty
        // value would not be the same state.
        if (FAnterior.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", FAnterior);
    }
    QTemporaryDir FPasta;
    QByteArray FAnterior;
    const QString FRun = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
};

TEST_F(Registro, GravaConsultaEApagaIgnorandoCaixa)
{
    // Makes sure the redirection took effect before anything is written.
    EXPECT_TRUE(TPZ_Sistema::ArquivoRegistro().startsWith(FPasta.path()));
    EXPECT_FALSE(TPZ_Sistema::RegistroValorExiste(HKEY_CURRENT_USER, FRun, QStringLiteral("Zelnar")));

    TPZ_Sistema::RegistroChaveSet(HKEY_CURRENT_USER, FRun, QStringLiteral("Zelnar"), QStringLiteral("/opt/z/zelnar"));
    // The key path and the value name are both found in another case, while the next line shows
    // that the two roots are kept apart.
    EXPECT_TRUE(TPZ_Sistema::RegistroValorExiste(HKEY_CURRENT_USER, FRun.toUpper(), QStringLiteral("ZELNAR")));
    EXPECT_FALSE(TPZ_Sistema::RegistroValorExiste(HKEY_LOCAL_MACHINE, FRun, QStringLiteral("Zelnar")));
    // Stored in quotes, the form command paths take in Run keys.
    EXPECT_EQ(TPZ_Sistema::RegistroValorLer(HKEY_CURRENT_USER, FRun, QStringLiteral("zelnar")),
              QStringLiteral("\"/opt/z/zelnar\""));

    // Writing under another case replaces the existing value and does not add a second one, as
    // reading it by the first spelling shows.
    TPZ_Sistema::RegistroChaveSet(HKEY_CURRENT_USER, FRun.toLower(), QStringLiteral("zelnar"), QStringLiteral("/b"));
    EXPECT_EQ(TPZ_Sistema::RegistroValorLer(HKEY_CURRENT_USER, FRun, QStringLiteral("Zelnar")),
              QStringLiteral("\"/b\""));

    TPZ_Sistema::RegistroChaveDel(HKEY_CURRENT_USER, FRun, QStringLiteral("ZELNAR"));
    EXPECT_FALSE(TPZ_Sistema::RegistroValorExiste(HKEY_CURRENT_USER, FRun, QStringLiteral("Zelnar")));
}

TEST_F(Registro, IniciarComOSistema)
{
    try {
        // The path is checked before the store is written, and the error is a validation message
        // for the user.
        TPZ_Sistema::ApplicativoInicializarAutomaticamente(FPasta.filePath(QStringLiteral("nao_existe")));
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Executavel não encontrado!"));
    }
    const QString exe = FPasta.filePath(QStringLiteral("app/zelnar"));
    Escrever(exe, "x");
    TPZ_Sistema::ApplicativoInicializarAutomaticamente(exe);
    // The value name ends in the executable's own file name, zelnar, and the path is stored in
    // quotes.
    EXPECT_EQ(TPZ_Sistema::RegistroValorLer(HKEY_CURRENT_USER, FRun, QStringLiteral("Zelnarzelnar")),
              QLatin1Char('"') + exe + QLatin1Char('"'));
}

TEST_F(Registro, FalhaDeGravacaoGanhaPrefixo)
{
    // A file where the configuration folder should be makes the store unwritable.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FPasta.filePath(QStringLiteral("arquivo/sub"))));
    Escrever(FPasta.filePath(QStringLiteral("arquivo")), "x");
    const QString exe = FPasta.filePath(QStringLiteral("zelnar"));
    Escrever(exe, "x");
    try {
        TPZ_Sistema::ApplicativoInicializarAutomaticamente(exe);
        FAIL();
    } catch (const Exception &e) {
        // Only the start is compared, because the text after the carriage return comes from the
        // underlying failure.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Falha ao gerar chave no registro\r"))) << e.what();
    }
}

// ------------------------------------------------------------ tree copy

class CopiarArquivos : public testing::Test {
protected:
    // The tree has a plain file, a hidden one and one in a subfolder. The destination is not
    // created, so a test can check that nothing appeared there.
    void SetUp() override
    {
        FOrigem = FPasta.filePath(QStringLiteral("origem"));
        FDestino = FPasta.filePath(QStringLiteral("destino"));
        Escrever(FOrigem + QStringLiteral("/a.txt"), "A");
        Escrever(FOrigem + QStringLiteral("/.oculto"), "O");
        Escrever(FOrigem + QStringLiteral("/sub/b.txt"), "B");
    }
    QTemporaryDir FPasta;
    QString FOrigem, FDestino;
};

TEST_F(CopiarArquivos, CopiaArvoreEPulaIguais)
{
    // Two levels of the destination are missing, and the copy has to create both.
    TPZ_Sistema::CopiarArquivos(FOrigem, FDestino + QStringLiteral("/novo/nivel"));
    EXPECT_EQ(Ler(FDestino + QStringLiteral("/novo/nivel/sub/b.txt")), QByteArray("B"));
    EXPECT_EQ(Ler(FDestino + QStringLiteral("/novo/nivel/.oculto")), QByteArray("O"));

    TPZ_Sistema::CopiarArquivos(FOrigem, FDestino);
    const QString alvo = FDestino + QStringLiteral("/a.txt");
    QFile arquivo(alvo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    // The old date serves as a marker: if the next run wrote the file again, its time would jump
    // to the present.
    const QDateTime antigo = QDateTime::currentDateTime().addDays(-10);
    ASSERT_TRUE(arquivo.setFileTime(antigo, QFileDevice::FileModificationTime));
    arquivo.close();

    TPZ_Sistema::CopiarArquivos(FOrigem, FDestino);  // unchanged: nothing copied
    // The source is ten days newer than the copy at this point, so a newer time alone does not
    // cause a copy. Whole seconds are compared because a file system may cut the fraction.
    EXPECT_EQ(QFileInfo(alvo).lastModified().toSecsSinceEpoch(), antigo.toSecsSinceEpoch());

    // The content grows from one byte to two, and this time the copy must be replaced.
    Escrever(FOrigem + QStringLiteral("/a.txt"), "A2");
    TPZ_Sistema::CopiarArquivos(FOrigem, FDestino);
    EXPECT_EQ(Ler(alvo), QByteArray("A2"));
}

TEST_F(CopiarArquivos, MesmaPastaEscritaDeOutraFormaNaoFazNada)
{
    // A trailing slash, a step into a subfolder and back, and a way through a folder that does not
    // exist. The last one can only be recognised by cleaning the path as text.
    for (const QString &mesma : {FOrigem + QLatin1Char('/'), FOrigem + QStringLiteral("/./sub/.."),
                                 FPasta.filePath(QStringLiteral("destino/../origem"))}) {
        TPZ_Sistema::CopiarArquivos(FOrigem, mesma);
        // A file opened for writing onto itself would be emptied before it was read, so the
        // content must survive.
        EXPECT_EQ(Ler(FOrigem + QStringLiteral("/a.txt")), QByteArray("A"));
    }
    EXPECT_FALSE(QFileInfo::exists(FDestino));
}

TEST_F(CopiarArquivos, DestinoDentroDaOrigemNaoSeCopiaParaSiMesmo)
{
    const QString dentro = FOrigem + QStringLiteral("/copia");
    TPZ_Sistema::CopiarArquivos(FOrigem, dentro);
    EXPECT_EQ(Ler(dentro + QStringLiteral("/sub/b.txt")), QByteArray("B"));
    // A copy that listed its own output would go on nesting copia inside copia.
    EXPECT_FALSE(QFileInfo::exists(dentro + QStringLiteral("/copia")));
}

// ------------------------------------------------------------ tree delete

TEST(ApagarDiretorio, ApagaArvoreSemSeguirLinks)
{
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("alvo/"));
    const QString fora = pasta.filePath(QStringLiteral("fora"));
    Escrever(alvo + QStringLiteral("x/y/z.txt"), "z");
    Escrever(alvo + QStringLiteral(".oculto"), "o");
    Escrever(fora + QStringLiteral("/precioso.txt"), "p");
    // The link sits inside the tree and points out of it. Deleting must remove the link and leave
    // the folder behind it alone.
    ASSERT_TRUE(QFile::link(fora, alvo + QStringLiteral("link")));

    TPZ_Sistema::ApagarDiretorio(alvo);
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("alvo"))));
    EXPECT_EQ(Ler(fora + QStringLiteral("/precioso.txt")), QByteArray("p"));

    // A folder that is not there counts as already deleted.
    EXPECT_NO_THROW(TPZ_Sistema::ApagarDiretorio(pasta.filePath(QStringLiteral("nunca_existiu"))));
}

TEST(ApagarDiretorio, FalhaLevantaErroDoSistema)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    QTemporaryDir pasta;
    Escrever(pasta.filePath(QStringLiteral("trancada/f.txt")), "f");
    // Without write permission on the folder its entries can be listed but not removed, so the
    // deletion has to fail.
    QFile::setPermissions(pasta.filePath(QStringLiteral("trancada")), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_THROW(TPZ_Sistema::ApagarDiretorio(pasta.filePath(QStringLiteral("trancada"))), EInOutError);
    // Write permission is given back so that QTemporaryDir can remove the folder when the test
    // ends.
    QFile::setPermissions(pasta.filePath(QStringLiteral("trancada")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// -------------------------------------------------------------- listings

class Listagem : public testing::Test {
protected:
    // The tree holds an extension in capitals, a name without a dot, a folder that does not match
    // "*.xml" and one that does.
    void SetUp() override
    {
        FDir = FPasta.path();
        Escrever(FDir + QStringLiteral("/a.xml"), "1");
        Escrever(FDir + QStringLiteral("/b.XML"), "1");
        Escrever(FDir + QStringLiteral("/c.txt"), "1");
        Escrever(FDir + QStringLiteral("/semponto"), "1");
        Escrever(FDir + QStringLiteral("/sub/d.xml"), "1");
        Escrever(FDir + QStringLiteral("/lote.xml/e.xml"), "1");
    }
    QTemporaryDir FPasta;
    QString FDir;
};

TEST_F(Listagem, FuncaoListaSoArquivos)
{
    // "*.*" also takes the name without a dot, and the subfolders are neither listed nor entered.
    EXPECT_EQ(Itens(*TPZ_Sistema::ListarArquivos(FDir, false, QStringLiteral("*.*"), 0)),
              QStringList({"a.xml", "b.XML", "c.txt", "semponto"}));
    EXPECT_EQ(Itens(*TPZ_Sistema::ListarArquivos(FDir, true, QStringLiteral("*.txt"), 0)),
              QStringList({FDir + QStringLiteral("/c.txt")}));
    // The last argument limits the number of entries; 0 in the calls above means no limit.
    EXPECT_EQ(TPZ_Sistema::ListarArquivos(FDir, false, QStringLiteral("*.*"), 1)->Count(), 1);
    EXPECT_EQ(TPZ_Sistema::ListarArquivos(FDir + QStringLiteral("/nao"), false, QStringLiteral("*.*"), 0)->Count(), 0);
}

TEST_F(Listagem, ProcedimentoSoDesceEmPastasQueCasamComAMascara)
{
    TStringList lista;
    // With the last argument false, files of the top folder come as bare names, yet e.xml from the
    // subfolder still carries its full path. The mask ignores case, so b.XML is found.
    TPZ_Sistema::ListarArquivos(FDir, lista, true, QStringLiteral("*.xml"), false);
    // "sub" does not match "*.xml", so d.xml is never reached.
    EXPECT_EQ(Itens(lista), QStringList({FDir + QStringLiteral("/lote.xml/e.xml"), "a.xml", "b.XML"}));

    TStringList semSub;
    TPZ_Sistema::ListarArquivos(FDir, semSub, false, QStringLiteral("*.xml"), true);
    EXPECT_EQ(Itens(semSub), QStringList({FDir + QStringLiteral("/a.xml"), FDir + QStringLiteral("/b.XML")}));
}

TEST_F(Listagem, Diretorios)
{
    EXPECT_EQ(Itens(*TPZ_Sistema::ListarDiretorios(FDir, false)), QStringList({"lote.xml", "sub"}));
    EXPECT_EQ(Itens(*TPZ_Sistema::ListarDiretorios(FDir, true)),
              QStringList({FDir + QStringLiteral("/lote.xml"), FDir + QStringLiteral("/sub")}));
}

TEST_F(Listagem, TamanhoETextoDeArquivo)
{
    // Seven bytes: two letters, one line feed and four letters, with no line end after the last
    // line.
    Escrever(FDir + QStringLiteral("/linhas.txt"), "um\ndois");
    EXPECT_EQ(TPZ_Sistema::GetFileSize(FDir + QStringLiteral("/linhas.txt")), 7);
    EXPECT_EQ(TPZ_Sistema::GetFileSize(FDir + QStringLiteral("/linhas.*")), 7);
    // A missing file gives -1, which keeps it apart from an empty file of size 0.
    EXPECT_EQ(TPZ_Sistema::GetFileSize(FDir + QStringLiteral("/nao.txt")), -1);
    // Line ends become CR LF, and the last line gets one even though the file has none.
    EXPECT_EQ(TPZ_Sistema::getStrFromFile(FDir + QStringLiteral("/linhas.txt")), QStringLiteral("um\r\ndois\r\n"));
    EXPECT_EQ(TPZ_Sistema::getStrFromFile(FDir + QStringLiteral("/nao.txt")), QString());
}

// ------------------------------------------------------------- small ones

struct CasoXml {
    const char *nome;
    const char *xml;
    const char *tag;
    const char *esperado;
};

// Only the bare opening tag is matched, so a tag with an attribute gives an empty text, as does
// one that is never closed.
const CasoXml kXmls[] = {
    {"simples", "<a><chNFe>123</chNFe></a>", "chNFe", "123"},
    {"primeira_ocorrencia", "<x>1</x><x>2</x>", "x", "1"},
    {"com_atributo_nao_reconhece", "<infNFe Id=\"1\">v</infNFe>", "infNFe", ""},
    {"sem_fechamento", "<x>aberto", "x", ""},
    {"ausente", "<y>1</y>", "x", ""},
};

class ExtrairStrXML : public testing::TestWithParam<CasoXml> {};

TEST_P(ExtrairStrXML, TextoEntreTags)
{
    const auto &c = GetParam();
    QByteArray dados(c.xml);
    QBuffer fluxo(&dados);
    fluxo.open(QIODevice::ReadOnly);
    fluxo.seek(dados.size());  // the whole text counts, wherever the stream stands
    EXPECT_EQ(TPZ_Sistema::ExtrairStrXML(fluxo, QString::fromLatin1(c.tag)), QString::fromLatin1(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Xmls, ExtrairStrXML, testing::ValuesIn(kXmls),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Identidade, GuidUsuarioEMaquina)
{
    const QString comChaves = TPZ_Sistema::GetUID(true);
    const QString semChaves = TPZ_Sistema::GetUID(false);
    // A GUID has 32 hexadecimal digits and four hyphens, 36 characters; the braces make 38.
    EXPECT_EQ(comChaves.size(), 38);
    EXPECT_EQ(semChaves.size(), 36);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                    .match(comChaves)
                    .hasMatch());
    EXPECT_NE(TPZ_Sistema::GetUID(false), semChaves);

    EXPECT_FALSE(TPZ_Sistema::GetUsuarioWindows().isEmpty());
    EXPECT_FALSE(TPZ_Sistema::GeNomeComputador().isEmpty());
    EXPECT_TRUE(TPZ_Sistema::GetTempDir().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}$")).match(TPZ_Sistema::GetNroSerieLogicoHD("C")).hasMatch());
    // A machine without a network address is a valid case, so an empty text passes too.
    const QString ip = TPZ_Sistema::GetIP();
    EXPECT_TRUE(ip.isEmpty() || QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(ip).hasMatch());
}

TEST(SetFormatSettingPtBR, ConfiguracoesDoProcesso)
{
    const TFormatSettings anterior = FormatSettings();
    // Starting from the invariant settings makes sure the values checked below were set by the
    // call.
    FormatSettings() = TFormatSettings::Invariant();
    EXPECT_TRUE(TPZ_Sistema::SetFormatSettingPtBR());
    const TFormatSettings fs = FormatSettings();
    // The old settings return before the values are compared, so the comparisons work on a copy
    // and leave nothing changed behind them.
    FormatSettings() = anterior;
    EXPECT_EQ(fs.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(fs.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(fs.DateSeparator, QLatin1Char('/'));
    EXPECT_EQ(fs.ShortDateFormat, QStringLiteral("dd/MM/yyyy"));
    // The quotes keep "de" as plain words, so its letters are not read as part of the date
    // pattern.
    EXPECT_EQ(fs.LongDateFormat, QStringLiteral("dd 'de' mmmm 'de' yyyy"));
    EXPECT_EQ(fs.ShortTimeFormat, QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(fs.LongTimeFormat, QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(fs.CurrencyString, QStringLiteral("R$"));
    EXPECT_EQ(fs.CurrencyFormat, 0);
}

TEST(GetSerialConfig, PortaComESemDoisPontos)
{
    // A pseudo-terminal takes the place of a serial port, so no hardware is needed. O_NOCTTY keeps
    // it from becoming the controlling terminal of the test, and grantpt and unlockpt must run
    // before the other side can be opened.
    const int mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    ASSERT_EQ(::grantpt(mestre), 0);
    ASSERT_EQ(::unlockpt(mestre), 0);
    const QString escravo = QString::fromLocal8Bit(::ptsname(mestre));

    // Both calls need the master side still open. The colon that may end a port name is expected
    // to be gone from Port.
    const auto comDoisPontos = TPZ_Sistema::GetSerialConfig(escravo + QLatin1Char(':'));
    const auto semDoisPontos = TPZ_Sistema::GetSerialConfig(escravo);
    ::close(mestre);
    // Stops here when either result is null, because the lines below dereference both.
    ASSERT_TRUE(comDoisPontos && semDoisPontos);
    EXPECT_EQ(comDoisPontos->Port, escravo);
    EXPECT_EQ(semDoisPontos->Port, escravo);
    EXPECT_GT(comDoisPontos->BaudRate, 0);
    EXPECT_EQ(comDoisPontos->HandShake, TSrHdSk_XON_XOFF);
    EXPECT_FALSE(comDoisPontos->HardFlow);
    EXPECT_TRUE(comDoisPontos->SoftFlow);

    // A port that does not exist gives a null pointer and no exception.
    EXPECT_EQ(TPZ_Sistema::GetSerialConfig(QStringLiteral("COM99:")), nullptr);
}

struct CasoModulo {
    const char *nome;
    const char *nomeInterno;
    int esperado;
};

// Letters before the number do not prevent a match, while an unknown number and a name without
// digits both give 255.
const CasoModulo kModulos[] = {
    {"zelnar", "3901", TpMdlSistTipo_Zelnar},
    {"pdv_com_letras", "PDV201", TpMdlSistTipo_ZelnarPDV},
    {"desconhecido", "123456", 255},
    {"sem_digitos", "Zelnar", 255},
};

class GetSistema : public testing::TestWithParam<CasoModulo> {};

TEST_P(GetSistema, IndiceDoModulo)
{
    EXPECT_EQ(TPZ_Sistema::getSistema(QString::fromLatin1(GetParam().nomeInterno)), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Modulos, GetSistema, testing::ValuesIn(kModulos),
                         [](const auto &info) { return std::string(info.param.nome); });

// ------------------------------------------------------------- processes

TEST(ProcessStart, IniciaEParaPeloPid)
{
    TProcessInformation info;
    // A leftover id that ProcessStart must replace, or the /proc check below would look for the
    // wrong process.
    info.dwProcessId = 12345;
    ASSERT_TRUE(TPZ_Sistema::ProcessStart(info, wsNormal, QStringLiteral("sleep 30")));
    const qint64 pid = info.dwProcessId;
    ASSERT_GT(pid, 0);
    const QString estado = QStringLiteral("/proc/%1/stat").arg(pid);
    EXPECT_TRUE(QFileInfo::exists(estado));
    EXPECT_TRUE(TPZ_Sistema::ProcessStop(info));
    // Gone, or a zombie waiting for a reaper that is not us.
    EXPECT_TRUE(Esperar([&] { return !QFileInfo::exists(estado) || Ler(estado).contains(") Z "); }));

    TProcessInformation invalido;
    EXPECT_FALSE(TPZ_Sistema::ProcessStart(invalido, wsNormal, QStringLiteral("/nao/existe")));
    EXPECT_EQ(invalido.dwProcessId, 0);
    // A failed start leaves the id at 0. On POSIX a signal sent to process 0 reaches the caller's
    // whole group, so stopping it must be refused.
    EXPECT_FALSE(TPZ_Sistema::ProcessStop(invalido));
}

TEST(ExecuteCMD, ParametrosComoArgumentosNaPastaDada)
{
    QTemporaryDir pasta;
    // The quotes separate two arguments, one with a blank and one with a semicolon, and both must
    // become file names. A file c would show that the text had been run as shell commands. The
    // folder is given apart, and touch creates the files there.
    EXPECT_TRUE(TPZ_Sistema::ExecuteCMD(0, QStringLiteral("open"), QStringLiteral("touch"),
                                        QStringLiteral("\"a b.txt\" \";touch c\""), pasta.path(), 0, true, false));
    EXPECT_TRUE(Esperar([&] { return QFileInfo::exists(pasta.filePath(QStringLiteral("a b.txt"))); }));
    EXPECT_TRUE(Esperar([&] { return QFileInfo::exists(pasta.filePath(QStringLiteral(";touch c"))); }));
    // Checked after both files exist, so touch is known to have run by now.
    EXPECT_FALSE(QFileInfo::exists(pasta.filePath(QStringLiteral("c"))));
    EXPECT_FALSE(TPZ_Sistema::ExecuteCMD(0, QString(), QStringLiteral("/nao/existe"), QString(), QString(), 5,
                                         false, false));
}

TEST(ExecuteExe64, CopiaIniEPassaParaO64)
{
    if (!TPZ_Geral::Is64Bits())
        GTEST_SKIP() << "not a 64-bit system";
    QTemporaryDir pasta;
    const QString exe = pasta.filePath(QStringLiteral("zelnar"));
    Escrever(exe, "x");
    Escrever(pasta.filePath(QStringLiteral("Zelnar.ini")), "[GERAL]\nnovo=1\n");
    Escrever(pasta.filePath(QStringLiteral("64/Zelnar.ini")), "antigo");
    const QString exe64 = pasta.filePath(QStringLiteral("64/zelnar"));
    // The script creates its file in the working folder, so finding iniciado inside 64 shows both
    // that it was started and that it was started there.
    Escrever(exe64, "#!/bin/sh\ntouch iniciado\n");
    QFile::setPermissions(exe64, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    bool terminou = false;
    EXPECT_TRUE(TPZ_Sistema::ExecuteExe64(exe, [&] { terminou = true; }));
    EXPECT_TRUE(terminou);
    EXPECT_EQ(Ler(pasta.filePath(QStringLiteral("64/Zelnar.ini"))), QByteArray("[GERAL]\nnovo=1\n"));
    // Masks the group and other permissions and expects none of them: only the owner may read or
    // write the copy.
    EXPECT_EQ(QFile::permissions(pasta.filePath(QStringLiteral("64/Zelnar.ini")))
                  & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions())
        << "the copy holds the passwords of the start-up file";
    EXPECT_TRUE(Esperar([&] { return QFileInfo::exists(pasta.filePath(QStringLiteral("64/iniciado"))); }));

    // Already the 64-bit build: stays.
    terminou = false;
    // Called with the program inside the 64 folder, it starts nothing and does not run the
    // callback.
    EXPECT_FALSE(TPZ_Sistema::ExecuteExe64(exe64, [&] { terminou = true; }));
    EXPECT_FALSE(terminou);
}

TEST(ExecuteExe64, SemBuild64QueIniciaNaoEncerra)
{
    QTemporaryDir pasta;
    const QString exe = pasta.filePath(QStringLiteral("zelnar"));
    Escrever(exe, "x");
    // First the folder 64 exists without the program, then the program is there but has no execute
    // permission. The callback must not run in either case, or the application would end with
    // nothing started in its place.
    Escrever(pasta.filePath(QStringLiteral("64/outro")), "x");
    bool terminou = false;
    EXPECT_FALSE(TPZ_Sistema::ExecuteExe64(exe, [&] { terminou = true; }));
    Escrever(pasta.filePath(QStringLiteral("64/zelnar")), "not executable");
    EXPECT_FALSE(TPZ_Sistema::ExecuteExe64(exe, [&] { terminou = true; }));
    EXPECT_FALSE(terminou);
}

// ------------------------------------------------------------------ links

class ReceptorUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Abertas;
public slots:
    // QDesktopServices calls this slot by its name, so the name must stay the same as the "Abrir"
    // given to setUrlHandler.
    void Abrir(const QUrl &pUrl) { Abertas << pUrl; }
};

TEST(LinkTo, EnderecoVaiInteiroComCaixaMantida)
{
    ReceptorUrl receptor;
    // With the handlers in place no browser or viewer opens; the addresses are collected in
    // receptor.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &receptor, "Abrir");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &receptor, "Abrir");
    TPZ_Sistema::LinkTo(QStringLiteral("https://Exemplo.com/Rastreio?key=AbC%2B&x=1;rm"));
    TPZ_Sistema::LinkTo(QStringLiteral("/tmp/Nota Fiscal.PDF"));
    // The handlers belong to the whole process and receptor lives on the stack, so they are
    // removed before it goes. This stands ahead of ASSERT_EQ, which would leave the test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(receptor.Abertas.size(), 2);
    EXPECT_EQ(receptor.Abertas[0].path(), QStringLiteral("/Rastreio"));
    // The encoded form is compared because a decoded %2B would be a plus sign, which servers often
    // read as a blank in a query. The semicolon and what follows it must arrive as well.
    EXPECT_EQ(receptor.Abertas[0].query(QUrl::FullyEncoded), QStringLiteral("key=AbC%2B&x=1;rm"));
    // A plain path is passed on as a file URL, with its blank and capitals kept.
    EXPECT_EQ(receptor.Abertas[1].toLocalFile(), QStringLiteral("/tmp/Nota Fiscal.PDF"));
}

}  // namespace

#include "TPZ_Sistema_test.moc"
