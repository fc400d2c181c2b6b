/*
 * Covers the general, web service, certificate and technical-contact settings of a configuration:
 * defaults, silent corrections in the setters, forwarding to the SSL facade, and storage in an INI
 * file. Preencher moves the settings away from their defaults and ExpectIguais compares two
 * configurations, a pair that serves both the INI round trip and Assign. Passwords have several
 * stored forms, chosen by the document's own key, the credentials key in the environment and the
 * age of the file, so several tests write one form and read it back. The fixture supplies that
 * environment key and a temporary folder.
 */
#include <gtest/gtest.h>

#include "DOZuDFeConfiguracoes.h"
#include "DOZuDFeSSL.h"
#include "EDOZuDFeException.h"
#include "TIniFile.h"

#include <QFile>
#include <functional>
#include <QTemporaryDir>

namespace {

// Gives a configuration a real facade, so a test can see which values its setters passed on. With
// a null owner the same setters just store.
class DonoTeste : public TDOZuDFeDono {
public:
    TDFeSSL *SSL() override { return &FSSL; }
    QString GetNomeModeloDFe() override { return QStringLiteral("NFe"); }
    TDFeSSL FSSL;
};

// Stands in for the deployment's credentials key, which protects secrets when the
// document has no key of its own.
class ConfiguracoesTest : public testing::Test {
protected:
    // Set before each test because saving or loading secrets reads it from the environment; one
    // test replaces it halfway, and the next test must start from the original value again.
    void SetUp() override { qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-configuracoes"); }
    void TearDown() override { qunsetenv("ZELNAR_CHAVE_CREDENCIAIS"); }

    // Each call builds a separate object over the same path in the test's own folder. Changes stay
    // in that object until UpdateFile writes them.
    std::unique_ptr<TMemIniFile> NovoIni() { return std::make_unique<TMemIniFile>(FDir.filePath("conf.ini")); }

    QTemporaryDir FDir;
};

// Every setting away from its default, so a round trip shows each key.
void Preencher(TConfiguracoes &C)
{
    // Sets the three separate library choices in one go; those three are what the INI stores.
    C.Geral().SetSSLLib(libOpenSSL);
    C.Geral().SetFormaEmissao(teSVCRS);
    C.Geral().SetSalvar(false);
    C.Geral().SetExibirErroSchema(false);
    C.Geral().SetFormatoAlerta(QStringLiteral("%TAG%: %MSG%"));
    C.Geral().SetRetirarAcentos(false);
    C.Geral().SetRetirarEspacos(false);
    C.Geral().SetIdentarXML(true);
    C.Geral().SetValidarDigest(false);
    auto &W = C.WebServices();
    W.SetUF(QStringLiteral("RS"));
    W.TimeZoneConf().SetModoDeteccao(tzManual);
    W.TimeZoneConf().SetTimeZoneStr(QStringLiteral("-04:00"));
    W.SetProxyHost(QStringLiteral("proxy.local"));
    W.SetProxyPort(QStringLiteral("3128"));
    W.SetProxyUser(QStringLiteral("usuário"));
    W.SetProxyPass(QStringLiteral("sénha proxy"));
    W.SetAmbiente(taProducao);
    W.SetSalvar(true);
    W.SetTimeOut(12000);
    W.SetTimeOutPorThread(true);
    W.SetVisualizar(true);
    W.SetAjustaAguardaConsultaRet(true);
    // Larger than 2147483647, so the value survives just as long as it is handled as unsigned on
    // the whole way through the INI.
    W.SetAguardarConsultaRet(3000000000u);
    // Above the minimum of 1000, otherwise the setter would correct it and the comparison would
    // look at the default.
    W.SetIntervaloTentativas(2500);
    W.SetTentativas(9);
    W.SetSSLType(LT_TLSv1_3);
    W.SetQuebradeLinha(QStringLiteral(";"));
    auto &K = C.Certificados();
    K.SetURLPFX(QStringLiteral("https://certs.local/a1.pfx"));
    K.SetArquivoPFX(QStringLiteral("/tmp/a1.pfx"));
    // The length is given explicitly because the data contains a zero byte, where a plain C string
    // would end.
    K.SetDadosPFX(QByteArray("\x30\x82\x00\xff pfx", 8));
    // The last byte is not valid UTF-8 by itself, so a trip that turned the password into text on
    // the way would damage it.
    K.SetSenha(QByteArray("s3nh@ \xe7", 7));
    K.SetNumeroSerie(QStringLiteral("00AB12"));
    K.SetVerificarValidade(false);
    C.RespTec().SetIdCSRT(7);
    C.RespTec().SetCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"));
}

// Compares through the getters, so it sees what a caller would see. The file settings, the service
// catalogue and the section name are not compared here; a new setting has to be added both here
// and in Preencher to be covered.
void ExpectIguais(TConfiguracoes &A, TConfiguracoes &B)
{
    EXPECT_EQ(A.Geral().SSLLib(), B.Geral().SSLLib());
    EXPECT_EQ(A.Geral().SSLCryptLib(), B.Geral().SSLCryptLib());
    EXPECT_EQ(A.Geral().SSLHttpLib(), B.Geral().SSLHttpLib());
    EXPECT_EQ(A.Geral().SSLXmlSignLib(), B.Geral().SSLXmlSignLib());
    EXPECT_EQ(A.Geral().FormaEmissao(), B.Geral().FormaEmissao());
    EXPECT_EQ(A.Geral().Salvar(), B.Geral().Salvar());
    EXPECT_EQ(A.Geral().ExibirErroSchema(), B.Geral().ExibirErroSchema());
    EXPECT_EQ(A.Geral().FormatoAlerta(), B.Geral().FormatoAlerta());
    EXPECT_EQ(A.Geral().RetirarAcentos(), B.Geral().RetirarAcentos());
    EXPECT_EQ(A.Geral().RetirarEspacos(), B.Geral().RetirarEspacos());
    EXPECT_EQ(A.Geral().IdentarXML(), B.Geral().IdentarXML());
    EXPECT_EQ(A.Geral().ValidarDigest(), B.Geral().ValidarDigest());
    auto &W = A.WebServices(), &V = B.WebServices();
    EXPECT_EQ(W.UF(), V.UF());
    // Not stored on its own: the code follows from the UF, so this checks that loading went
    // through the setter that derives it.
    EXPECT_EQ(W.UFCodigo(), V.UFCodigo());
    EXPECT_EQ(W.TimeZoneConf().ModoDeteccao(), V.TimeZoneConf().ModoDeteccao());
    EXPECT_EQ(W.TimeZoneConf().TimeZoneStr(), V.TimeZoneConf().TimeZoneStr());
    EXPECT_EQ(W.ProxyHost(), V.ProxyHost());
    EXPECT_EQ(W.ProxyPort(), V.ProxyPort());
    EXPECT_EQ(W.ProxyUser(), V.ProxyUser());
    EXPECT_EQ(W.ProxyPass(), V.ProxyPass());
    EXPECT_EQ(W.Ambiente(), V.Ambiente());
    EXPECT_EQ(W.Salvar(), V.Salvar());
    EXPECT_EQ(W.TimeOut(), V.TimeOut());
    EXPECT_EQ(W.TimeOutPorThread(), V.TimeOutPorThread());
    EXPECT_EQ(W.Visualizar(), V.Visualizar());
    EXPECT_EQ(W.AjustaAguardaConsultaRet(), V.AjustaAguardaConsultaRet());
    EXPECT_EQ(W.AguardarConsultaRet(), V.AguardarConsultaRet());
    EXPECT_EQ(W.IntervaloTentativas(), V.IntervaloTentativas());
    EXPECT_EQ(W.Tentativas(), V.Tentativas());
    EXPECT_EQ(W.SSLType(), V.SSLType());
    EXPECT_EQ(W.QuebradeLinha(), V.QuebradeLinha());
    auto &K = A.Certificados(), &L = B.Certificados();
    EXPECT_EQ(K.URLPFX(), L.URLPFX());
    EXPECT_EQ(K.ArquivoPFX(), L.ArquivoPFX());
    EXPECT_EQ(K.DadosPFX(), L.DadosPFX());
    EXPECT_EQ(K.Senha(), L.Senha());
    EXPECT_EQ(K.NumeroSerie(), L.NumeroSerie());
    EXPECT_EQ(K.VerificarValidade(), L.VerificarValidade());
    EXPECT_EQ(A.RespTec().IdCSRT(), B.RespTec().IdCSRT());
    EXPECT_EQ(A.RespTec().CSRT(), B.RespTec().CSRT());
}

TEST_F(ConfiguracoesTest, PadroesDeUmaConfiguracaoNova)
{
    auto C = TConfiguracoes::Create(nullptr);
    EXPECT_TRUE(C->SessaoIni().isEmpty());
    EXPECT_TRUE(C->ChaveCryptINI().isEmpty());
    EXPECT_EQ(C->Geral().SSLLib(), libNone);
    EXPECT_EQ(C->Geral().SSLCryptLib(), cryNone);
    EXPECT_EQ(C->Geral().FormaEmissao(), teNormal);
    // The code used in documents is not the position in the enumeration. Likewise the test
    // environment has code 2 here, while the INI stores the enumeration's own number.
    EXPECT_EQ(C->Geral().FormaEmissaoCodigo(), 1);
    EXPECT_TRUE(C->Geral().Salvar());
    EXPECT_TRUE(C->Geral().ExibirErroSchema());
    EXPECT_EQ(C->Geral().FormatoAlerta(), QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    EXPECT_TRUE(C->Geral().RetirarAcentos());
    EXPECT_TRUE(C->Geral().RetirarEspacos());
    EXPECT_FALSE(C->Geral().IdentarXML());
    EXPECT_TRUE(C->Geral().ValidarDigest());
    const auto &W = C->WebServices();
    EXPECT_EQ(W.ResourceName(), QStringLiteral("DOZuServicos"));
    EXPECT_EQ(W.UF(), QStringLiteral("SP"));
    EXPECT_EQ(W.UFCodigo(), 35);
    EXPECT_EQ(W.Ambiente(), taHomologacao);
    EXPECT_EQ(W.AmbienteCodigo(), 2);
    EXPECT_EQ(W.Tentativas(), 5);
    EXPECT_EQ(W.IntervaloTentativas(), 1000u);
    EXPECT_EQ(W.AguardarConsultaRet(), 0u);
    EXPECT_FALSE(W.Salvar());
    EXPECT_EQ(W.TimeOut(), 5000);
    EXPECT_FALSE(W.TimeOutPorThread());
    EXPECT_EQ(W.QuebradeLinha(), QStringLiteral("|"));
    EXPECT_EQ(W.SSLType(), LT_TLSv1_2);
    EXPECT_EQ(W.TimeZoneConf().ModoDeteccao(), tzSistema);
    EXPECT_TRUE(C->Certificados().VerificarValidade());
    EXPECT_TRUE(C->Certificados().Senha().isEmpty());
    EXPECT_EQ(C->RespTec().IdCSRT(), 0);
    // The file settings must point back at the configuration that holds them, not at a copy.
    EXPECT_EQ(C->Arquivos().Configuracoes(), C.get());

    auto N = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    EXPECT_EQ(N->SessaoIni(), QStringLiteral("NFe"));
}

TEST_F(ConfiguracoesTest, CorrecoesSilenciosasDeTentativasIntervaloEUF)
{
    auto C = TConfiguracoes::Create(nullptr);
    auto &W = C->WebServices();
    // Anything below 1 becomes the default of 5, without an error.
    const std::pair<int, int> kTentativas[] = {{0, 5}, {-3, 5}, {1, 1}, {12, 12}};
    for (const auto &[valor, esperado] : kTentativas) {
        W.SetTentativas(valor);
        EXPECT_EQ(W.Tentativas(), esperado) << valor;
    }
    // 1000 is a floor: 999 is raised to it and 1001 is kept.
    const std::pair<quint32, quint32> kIntervalos[] = {{0, 1000}, {999, 1000}, {1000, 1000}, {1001, 1001}};
    for (const auto &[valor, esperado] : kIntervalos) {
        W.SetIntervaloTentativas(valor);
        EXPECT_EQ(W.IntervaloTentativas(), esperado) << valor;
    }
    W.SetUF(QStringLiteral("RS"));
    EXPECT_EQ(W.UFCodigo(), 43);
    // An unknown UF is ignored and the previous one stays, together with its code. The match is
    // exact, so lower case counts as unknown.
    for (const char *invalida : {"rs", "XX", "", "RSS"}) {
        W.SetUF(QString::fromLatin1(invalida));
        EXPECT_EQ(W.UF(), QStringLiteral("RS")) << invalida;
        EXPECT_EQ(W.UFCodigo(), 43) << invalida;
    }
}

TEST_F(ConfiguracoesTest, TrioDeBibliotecasRecalculaSSLLib)
{
    auto C = TConfiguracoes::Create(nullptr);
    auto &G = C->Geral();
    // Each of the three setters recalculates SSLLib from the current trio. Once the three match a
    // known combination its name appears, and changing one of them turns it into libCustom.
    G.SetSSLCryptLib(cryWinCrypt);
    G.SetSSLHttpLib(httpWinHttp);
    G.SetSSLXmlSignLib(xsLibXml2);
    EXPECT_EQ(G.SSLLib(), libWinCrypt);
    G.SetSSLHttpLib(httpIndy);
    EXPECT_EQ(G.SSLLib(), libCustom);
    // Choosing libCustom names no combination, so it leaves the three libraries as they are.
    G.SetSSLLib(libCustom);
    EXPECT_EQ(G.SSLCryptLib(), cryWinCrypt);
    EXPECT_EQ(G.SSLHttpLib(), httpIndy);
    EXPECT_EQ(G.SSLXmlSignLib(), xsLibXml2);
    G.SetSSLLib(libCapicomDelphiSoap);
    EXPECT_EQ(G.SSLLib(), libCapicomDelphiSoap);
    EXPECT_EQ(G.SSLHttpLib(), httpIndy);
    // libNone, in contrast, resets the trio.
    G.SetSSLLib(libNone);
    EXPECT_EQ(G.SSLCryptLib(), cryNone);
    EXPECT_EQ(G.SSLLib(), libNone);
}

TEST_F(ConfiguracoesTest, BibliotecasChegamAFachadaEUmaRecusaNaoDesligaORecalculo)
{
    DonoTeste Dono;
    auto C = TConfiguracoes::Create(&Dono);
    C->Geral().SetSSLLib(libOpenSSL);
    EXPECT_EQ(Dono.FSSL.SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(Dono.FSSL.SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(Dono.FSSL.SSLXmlSignLib(), xsLibXml2);
    // The pointer serves as identity: setting the same library again must not replace the object,
    // which might already be in use.
    TDFeSSLCryptClass *Antes = Dono.FSSL.SSLCryptClass();
    C->Geral().SetSSLCryptLib(cryOpenSSL);
    EXPECT_EQ(Dono.FSSL.SSLCryptClass(), Antes);

    // The facade refuses Capicom here: the setting keeps its value and the
    // recalculation flag is back on for later changes.
    EXPECT_THROW(C->Geral().SetSSLLib(libCapicom), EDOZuDFeException);
    EXPECT_EQ(C->Geral().SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(C->Geral().SSLLib(), libOpenSSL);
    // If the failed call had left the recalculation switched off, SSLLib would still read
    // libOpenSSL after this change.
    C->Geral().SetSSLXmlSignLib(xsNone);
    EXPECT_EQ(C->Geral().SSLLib(), libCustom);
}

TEST_F(ConfiguracoesTest, FormatoAlertaSemMarcadorLeOPadrao)
{
    const QString kPadrao = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    // A null second value stands for the default format. A text is accepted when it contains %MSG%
    // or %DESCRICAO%, and markers are matched by case, so %msg% does not count.
    const std::pair<const char *, const char *> kCasos[] = {
        {"", nullptr}, {"sem marcador", nullptr}, {"%MSG%", "%MSG%"}, {"[%ID%] %DESCRICAO%", "[%ID%] %DESCRICAO%"},
        {"%msg%", nullptr}};
    auto C = TConfiguracoes::Create(nullptr);
    for (const auto &[valor, esperado] : kCasos) {
        C->Geral().SetFormatoAlerta(QString::fromLatin1(valor));
        EXPECT_EQ(C->Geral().FormatoAlerta(), esperado ? QString::fromLatin1(esperado) : kPadrao) << valor;
    }
}

TEST_F(ConfiguracoesTest, ValoresRepetidosNaoVoltamAFachada)
{
    DonoTeste Dono;
    auto C = TConfiguracoes::Create(&Dono);
    auto &W = C->WebServices();
    W.SetProxyHost(QStringLiteral("proxy"));
    W.SetProxyPort(QStringLiteral("8080"));
    W.SetProxyUser(QStringLiteral("u"));
    W.SetProxyPass(QStringLiteral("p"));
    W.SetTimeOut(9000);
    W.SetTimeOutPorThread(true);
    W.SetSSLType(LT_TLSv1_3);
    EXPECT_EQ(Dono.FSSL.ProxyHost(), QStringLiteral("proxy"));
    EXPECT_EQ(Dono.FSSL.ProxyPort(), QStringLiteral("8080"));
    EXPECT_EQ(Dono.FSSL.ProxyUser(), QStringLiteral("u"));
    EXPECT_EQ(Dono.FSSL.ProxyPass(), QStringLiteral("p"));
    EXPECT_EQ(Dono.FSSL.TimeOut(), 9000);
    EXPECT_TRUE(Dono.FSSL.TimeOutPorThread());
    EXPECT_EQ(Dono.FSSL.SSLType(), LT_TLSv1_3);

    // The facade changed behind the settings' back: an equal value is not sent again.
    Dono.FSSL.SetProxyHost(QStringLiteral("outro"));
    Dono.FSSL.SetTimeOut(1);
    W.SetProxyHost(QStringLiteral("proxy"));
    W.SetTimeOut(9000);
    EXPECT_EQ(Dono.FSSL.ProxyHost(), QStringLiteral("outro"));
    EXPECT_EQ(Dono.FSSL.TimeOut(), 1);

    auto &K = C->Certificados();
    K.SetSenha("segredo");
    EXPECT_EQ(Dono.FSSL.Senha(), QByteArray("segredo"));
    Dono.FSSL.SetSenha("trocada");
    // Equal to what the settings already hold, so the facade keeps the password it was given
    // directly, while the settings go on reporting their own.
    K.SetSenha("segredo");
    EXPECT_EQ(Dono.FSSL.Senha(), QByteArray("trocada"));
    EXPECT_EQ(K.Senha(), QByteArray("segredo"));
    // A different value is forwarded again and brings the two back into agreement.
    K.SetSenha("nova");
    EXPECT_EQ(Dono.FSSL.Senha(), QByteArray("nova"));
    EXPECT_EQ(K.Senha(), QByteArray("nova"));

    K.SetArquivoPFX(QStringLiteral("/tmp/a.pfx"));
    EXPECT_EQ(Dono.FSSL.ArquivoPFX(), QStringLiteral("/tmp/a.pfx"));
    // Blanks inside the number are removed as well as those at the ends, and letters go to upper
    // case, before it is stored and passed on.
    K.SetNumeroSerie(QStringLiteral("  ab 12 cd "));
    EXPECT_EQ(K.NumeroSerie(), QStringLiteral("AB12CD"));
    EXPECT_EQ(Dono.FSSL.NumeroSerie(), QStringLiteral("AB12CD"));
    K.SetDadosPFX("pfx");
    EXPECT_EQ(Dono.FSSL.DadosPFX(), QByteArray("pfx"));
    K.SetURLPFX(QStringLiteral("https://x/a.pfx"));
    EXPECT_EQ(Dono.FSSL.URLPFX(), QStringLiteral("https://x/a.pfx"));
}

TEST_F(ConfiguracoesTest, IdaEVoltaPeloIniComEsemChave)
{
    // The second pass runs with no key in the document, where the secrets depend on the
    // credentials key of the environment.
    for (const QByteArray chave : {QByteArray("chave-ini"), QByteArray()}) {
        DonoTeste Dono;
        auto A = TConfiguracoes::CreateNomearSessao(&Dono, QStringLiteral("NFe"));
        // Both sides need the same key, set before saving and before loading, because it takes
        // part in how the secrets are handled.
        A->SetChaveCryptINI(chave);
        Preencher(*A);
        auto Ini = NovoIni();
        A->GravarIni(*Ini);
        // Writes the file that Relido opens below, so the values really pass through the disk and
        // its text encoding and not just through memory.
        Ini->UpdateFile();

        DonoTeste Dono2;
        auto B = TConfiguracoes::CreateNomearSessao(&Dono2, QStringLiteral("NFe"));
        B->SetChaveCryptINI(chave);
        TMemIniFile Relido(FDir.filePath("conf.ini"));
        B->LerIni(Relido);
        // Names the pass in any failure, since the comparison is shared by both.
        SCOPED_TRACE(chave.constData());
        ExpectIguais(*A, *B);
        // What was read went through the setters into the facade.
        EXPECT_EQ(Dono2.FSSL.Senha(), A->Certificados().Senha());
        EXPECT_EQ(Dono2.FSSL.ProxyPass(), QStringLiteral("sénha proxy"));
        EXPECT_EQ(Dono2.FSSL.TimeOut(), 12000);
        EXPECT_EQ(Dono2.FSSL.SSLCryptLib(), cryOpenSSL);
    }
}

TEST_F(ConfiguracoesTest, ChavesDoIniNoFormatoDoDocumento)
{
    auto C = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    C->SetChaveCryptINI("k");
    Preencher(*C);
    auto Ini = NovoIni();
    C->GravarIni(*Ini);
    struct Chave {
        const char *secao, *chave, *valor;
    };
    // Existing files depend on these names and numbers. Enumerations are written as their numeric
    // value, so taProducao is 0 and reordering an enumeration would change the meaning of saved
    // files. The certificate is plain Base64 of its bytes: 30 82 00 gives MIIA. Settings sit
    // either in the fixed sections DFe and Proxy or in the one named by the configuration.
    const Chave kChaves[] = {
        {"DFe", "SSLCryptLib", "1"},       {"DFe", "SSLHttpLib", "3"},
        {"DFe", "SSLXmlSignLib", "4"},     {"NFe", "FormaEmissao", "6"},
        {"NFe", "SalvarGer", "0"},         {"NFe", "FormatoAlerta", "%TAG%: %MSG%"},
        {"NFe", "IdentarXML", "1"},        {"DFe", "UF", "RS"},
        {"DFe", "TimeZone.Modo", "2"},     {"DFe", "TimeZone.Str", "-04:00"},
        {"Proxy", "Servidor", "proxy.local"}, {"Proxy", "Porta", "3128"},
        {"NFe", "Ambiente", "0"},          {"NFe", "SalvarWS", "1"},
        {"NFe", "Timeout", "12000"},       {"NFe", "TimeoutPorThread", "1"},
        {"NFe", "AguardarConsultaRet", "3000000000"}, {"NFe", "IntervaloTentativas", "2500"},
        {"NFe", "Tentativas", "9"},        {"NFe", "SSLType", "6"},
        {"NFe", "QuebradeLinha", ";"},     {"DFe", "NumeroSerie", "00AB12"},
        {"DFe", "VerificarValidade", "0"}, {"DFe", "DadosPFX", "MIIA/yBwZng="},
        {"NFe", "IdCSRT", "7"},
    };
    // The fallback ? makes a missing key fail with a recognisable value instead of looking like an
    // empty setting.
    for (const auto &k : kChaves)
        EXPECT_EQ(Ini->ReadString(QString::fromLatin1(k.secao), QString::fromLatin1(k.chave), QStringLiteral("?")),
                  QString::fromUtf8(k.valor))
            << k.secao << "/" << k.chave;
    // The certificate password is sealed with the credentials key even with an INI key: the
    // older XOR with that key repeated hands the password back to anyone who knows one.
    const QByteArray selada = QByteArray::fromBase64(Ini->ReadString("DFe", "Senha", "").toLatin1());
    // Needed first: an empty text would pass the two checks that follow without proving anything.
    EXPECT_FALSE(selada.isEmpty());
    EXPECT_NE(selada, EmbaralharDFeSSL(QByteArray("s3nh@ \xe7", 7), "k"));
    EXPECT_FALSE(selada.contains("s3nh@"));
}

// Secrets written with an INI key set: sealed, never the repeating-key XOR; the XOR form an
// older program wrote still reads, each secret in its own.
TEST_F(ConfiguracoesTest, ComChaveNoDocumentoSegredosSeladosEFormaAntigaLida)
{
    auto C = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    C->SetChaveCryptINI("chave-do-ini");
    C->Certificados().SetSenha("minhasenha");
    C->WebServices().SetProxyHost(QStringLiteral("proxy.local"));
    C->WebServices().SetProxyPass(QStringLiteral("senhaproxy"));
    C->RespTec().SetCSRT(QStringLiteral("CODIGOCSRT123"));
    auto Ini = NovoIni();
    C->GravarIni(*Ini);
    // The three secrets live in different sections, and two of them share the key name Senha, so a
    // lookup needs both columns.
    const struct {
        const char *secao, *chave;
        QByteArray segredo;
    } kSegredos[] = {
        {"DFe", "Senha", "minhasenha"},
        {"Proxy", "Senha", "senhaproxy"},
        {"NFe", "CSRT", "CODIGOCSRT123"},
    };
    for (const auto &k : kSegredos) {
        SCOPED_TRACE(k.chave);
        const QByteArray gravado = QByteArray::fromBase64(Ini->ReadString(k.secao, k.chave, "").toLatin1());
        EXPECT_FALSE(gravado.isEmpty());
        // The old form is rebuilt from the same secret and key, so a return to it would match
        // exactly.
        EXPECT_NE(gravado, EmbaralharDFeSSL(k.segredo, "chave-do-ini"));
        EXPECT_FALSE(gravado.contains(k.segredo));
    }
    // A fresh instance, so the values compared below can only have come from the INI.
    auto D = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    D->SetChaveCryptINI("chave-do-ini");
    D->LerIni(*Ini);
    EXPECT_EQ(D->Certificados().Senha(), QByteArray("minhasenha"));
    EXPECT_EQ(D->WebServices().ProxyPass(), QStringLiteral("senhaproxy"));
    EXPECT_EQ(D->RespTec().CSRT(), QStringLiteral("CODIGOCSRT123"));

    // Replaces the sealed values in the same INI with the old form. With a document key, all three
    // are keyed by it, including the proxy password.
    for (const auto &k : kSegredos)
        Ini->WriteString(k.secao, k.chave,
                         QString::fromLatin1(EmbaralharDFeSSL(k.segredo, "chave-do-ini").toBase64()));
    auto E = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    E->SetChaveCryptINI("chave-do-ini");
    E->LerIni(*Ini);
    EXPECT_EQ(E->Certificados().Senha(), QByteArray("minhasenha"));
    EXPECT_EQ(E->WebServices().ProxyPass(), QStringLiteral("senhaproxy"));
    EXPECT_EQ(E->RespTec().CSRT(), QStringLiteral("CODIGOCSRT123"));
}

TEST_F(ConfiguracoesTest, SemSessaoSoAsSecoesFixas)
{
    auto C = TConfiguracoes::Create(nullptr);
    Preencher(*C);
    auto Ini = NovoIni();
    C->GravarIni(*Ini);
    TStringList Secoes;
    Ini->ReadSections(Secoes);
    // Only the fixed sections appear; settings that belong to a named section are not written when
    // there is no name. The count is asserted first so that an extra section is noticed.
    ASSERT_EQ(Secoes.Count(), 2);
    EXPECT_GE(Secoes.IndexOf("DFe"), 0);
    EXPECT_GE(Secoes.IndexOf("Proxy"), 0);

    // Reading without a section keeps the section's settings as they are.
    auto D = TConfiguracoes::Create(nullptr);
    // Differs from both the default 5 and the 9 in Preencher, so the check below can tell a kept
    // value from a reset or a loaded one.
    D->WebServices().SetTentativas(3);
    D->LerIni(*Ini);
    EXPECT_EQ(D->WebServices().Tentativas(), 3);
    // The UF comes from the fixed section DFe and is therefore loaded even without a section name.
    EXPECT_EQ(D->WebServices().UF(), QStringLiteral("RS"));
}

TEST_F(ConfiguracoesTest, SemChaveNoDocumentoAsSenhasNuncaFicamEmBase64Simples)
{
    auto C = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    C->Certificados().SetSenha("minhasenha");
    C->WebServices().SetProxyHost(QStringLiteral("proxy.local"));
    C->WebServices().SetProxyPass(QStringLiteral("senhaproxy"));
    C->RespTec().SetCSRT(QStringLiteral("CODIGOCSRT123"));
    auto Ini = NovoIni();
    C->GravarIni(*Ini);
    const QString senha = Ini->ReadString("DFe", "Senha", "");
    const QString proxy = Ini->ReadString("Proxy", "Senha", "");
    const QString csrt = Ini->ReadString("NFe", "CSRT", "");
    for (const QString &v : {senha, proxy, csrt}) {
        const QByteArray d = QByteArray::fromBase64(v.toLatin1());
        EXPECT_FALSE(v.isEmpty());
        // Each value is tested against all three secrets, so one stored under the wrong key would
        // be noticed too.
        EXPECT_FALSE(d.contains("minhasenha") || d.contains("senhaproxy") || d.contains("CODIGOCSRT123"));
        // The older proxy form took its key from the server name, which stands in the same file;
        // what is written now must not be that form.
        EXPECT_NE(d, EmbaralharDFeSSL("senhaproxy", "proxy.local"));
    }
    auto D = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    D->LerIni(*Ini);
    EXPECT_EQ(D->Certificados().Senha(), QByteArray("minhasenha"));
    EXPECT_EQ(D->WebServices().ProxyPass(), QStringLiteral("senhaproxy"));
    EXPECT_EQ(D->RespTec().CSRT(), QStringLiteral("CODIGOCSRT123"));

    // Another installation's credentials key cannot read them, and says so.
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "outra-chave-de-outra-instalacao");
    // This instance has no section, yet loading must still fail, because two of the secrets are in
    // the fixed sections. It raises instead of handing back unreadable bytes as a password.
    auto E = TConfiguracoes::Create(nullptr);
    EXPECT_THROW(E->LerIni(*Ini), EDOZuDFeException);
}

// Each writer of a password or of the certificate leaves the file readable by its owner alone,
// also a file that existed readable by all and is written key by key.
TEST_F(ConfiguracoesTest, IniComSegredosFicaSoParaODono)
{
    auto C = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    C->SetChaveCryptINI("k");
    Preencher(*C);
    // Besides the full save, each group that holds a secret can be saved on its own, and each of
    // those routes has to restrict the file by itself.
    const std::pair<const char *, std::function<void(TCustomIniFile &)>> kEscritores[] = {
        {"tudo", [&](TCustomIniFile &i) { C->GravarIni(i); }},
        {"certificados", [&](TCustomIniFile &i) { C->Certificados().GravarIni(i); }},
        {"webservices", [&](TCustomIniFile &i) { C->WebServices().GravarIni(i); }},
        {"responsavel_tecnico", [&](TCustomIniFile &i) { C->RespTec().GravarIni(i); }},
    };
    const QFileDevice::Permissions kDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Qt also reports separate bits for the current user, which would upset a direct comparison,
    // so the result is masked to owner, group and others.
    const QFileDevice::Permissions kVisiveis = kDono | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    for (const auto &[nome, escrever] : kEscritores) {
        SCOPED_TRACE(nome);
        const QString arquivo = FDir.filePath(QStringLiteral("%1.ini").arg(QLatin1String(nome)));
        // The file is created beforehand and opened to group and others, so the test covers an
        // existing file being narrowed and not just the creation of a new one.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        ASSERT_TRUE(QFile::setPermissions(arquivo, kDono | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        TIniFile ini(arquivo);
        escrever(ini);
        // Checked while the INI object still exists, so the restriction cannot depend on its
        // destructor.
        EXPECT_EQ(QFile::permissions(arquivo) & kVisiveis, kDono);
    }
}

TEST_F(ConfiguracoesTest, FormasAntigasDoDocumentoAindaSaoLidas)
{
    auto Ini = NovoIni();
    // Three old forms, with no document key: the certificate password as plain Base64, the proxy
    // password combined with the server name and then encoded, and the CSRT as clear text. Each is
    // recognised and read.
    Ini->WriteString("DFe", "Senha", QString::fromLatin1(QByteArray("antiga").toBase64()));
    Ini->WriteString("Proxy", "Servidor", "proxy.local");
    Ini->WriteString("Proxy", "Senha",
                     QString::fromLatin1(EmbaralharDFeSSL("senhaproxy", "proxy.local").toBase64()));
    Ini->WriteString("NFe", "CSRT", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    auto C = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    C->LerIni(*Ini);
    EXPECT_EQ(C->Certificados().Senha(), QByteArray("antiga"));
    EXPECT_EQ(C->WebServices().ProxyPass(), QStringLiteral("senhaproxy"));
    EXPECT_EQ(C->RespTec().CSRT(), QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"));

    // The old proxy form is keyed by the server name: a server edited by hand reads
    // the password differently.
    Ini->WriteString("Proxy", "Servidor", "proxy.novo");
    auto D = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    D->LerIni(*Ini);
    EXPECT_NE(D->WebServices().ProxyPass(), QStringLiteral("senhaproxy"));

    // No password keys: both passwords are emptied.
    Ini->DeleteKey("DFe", "Senha");
    Ini->DeleteKey("Proxy", "Senha");
    // C still holds the passwords from the first load, so this shows that a missing key clears
    // them and does not keep the current value.
    C->LerIni(*Ini);
    EXPECT_TRUE(C->Certificados().Senha().isEmpty());
    EXPECT_TRUE(C->WebServices().ProxyPass().isEmpty());
}

TEST_F(ConfiguracoesTest, AmbienteForaDaEnumeracao)
{
    auto Ini = NovoIni();
    Ini->WriteString("DFe", "UF", "MG");
    // The INI holds the enumeration's number, 0 or 1, not the document code, so 2 is out of range
    // here.
    Ini->WriteString("NFe", "Ambiente", "2");
    Ini->WriteString("NFe", "Tentativas", "8");
    auto C = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    try {
        // The flag asks for strict reading. The exception comes in the middle of the load and
        // nothing is rolled back: the UF, read earlier, stays at MG, while the number of attempts,
        // read later, keeps its default.
        C->LerIni(*Ini, true);
        FAIL() << "expected EDOZuConversaoEnumeradoException";
    } catch (const EDOZuConversaoEnumeradoException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("2 não é valor válido para TDOZuTipoAmbiente"));
    }
    EXPECT_EQ(C->WebServices().UF(), QStringLiteral("MG"));
    EXPECT_EQ(C->WebServices().Ambiente(), taHomologacao);
    EXPECT_EQ(C->WebServices().Tentativas(), 5);

    C->LerIni(*Ini, false);
    // Without strict reading the number is stored as it stands, so the enumeration can hold a
    // value that has no name, and the load carries on to the end.
    EXPECT_EQ(int(C->WebServices().Ambiente()), 2);
    EXPECT_EQ(C->WebServices().Tentativas(), 8);
}

TEST_F(ConfiguracoesTest, InteirosEBooleanosDoDocumento)
{
    auto Ini = NovoIni();
    // Hexadecimal is accepted: 0x1F40 is 4096+3840+64, or 8000.
    Ini->WriteString("NFe", "Timeout", "0x1F40");
    Ini->WriteString("NFe", "Tentativas", "muitas");
    Ini->WriteString("NFe", "Visualizar", "5");
    Ini->WriteString("NFe", "SalvarGer", "0");
    auto C = TConfiguracoes::CreateNomearSessao(nullptr, QStringLiteral("NFe"));
    // A number that cannot be read falls back to the value already set, so this 7 must survive,
    // not the default 5.
    C->WebServices().SetTentativas(7);
    C->LerIni(*Ini);
    EXPECT_EQ(C->WebServices().TimeOut(), 8000);
    EXPECT_EQ(C->WebServices().Tentativas(), 7);
    // A number other than 0 counts as true; 5 is used here instead of the usual 1.
    EXPECT_TRUE(C->WebServices().Visualizar());
    EXPECT_FALSE(C->Geral().Salvar());
}

TEST_F(ConfiguracoesTest, AssignCopiaTudoEEncaminhaAFachada)
{
    auto A = TConfiguracoes::Create(nullptr);
    Preencher(*A);
    // The catalogue is not part of ExpectIguais, so it is compared separately below.
    A->WebServices().Params().Add(QStringLiteral("[NFe_SP_P]"));
    DonoTeste Dono;
    auto B = TConfiguracoes::Create(&Dono);
    B->Assign(*A);
    ExpectIguais(*A, *B);
    EXPECT_EQ(B->WebServices().Params().Text(), A->WebServices().Params().Text());
    // Assign goes through the setters, so the owner's facade receives the values although the
    // source has no owner.
    EXPECT_EQ(Dono.FSSL.Senha(), A->Certificados().Senha());
    EXPECT_EQ(Dono.FSSL.ProxyHost(), QStringLiteral("proxy.local"));
    EXPECT_EQ(Dono.FSSL.SSLType(), LT_TLSv1_3);
}

TEST_F(ConfiguracoesTest, CatalogoDeServicos)
{
    auto C = TConfiguracoes::Create(nullptr);
    const QString inexistente = FDir.filePath("nao-existe.ini");
    try {
        // A path given directly must exist; the message carries it so the user can see which file
        // was sought.
        C->LerParams(inexistente);
        FAIL() << "expected EDOZuDFeException";
    } catch (const EDOZuDFeException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo de Parâmetro não encontrado: ") + inexistente);
    }

    // The catalogue file is single-byte text in the Windows code page.
    const QString arquivo = FDir.filePath("Servicos.ini");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes e7 and e3 are ç and ã in that code page and do not form valid UTF-8, so decoding
    // with the wrong one would show in the line checked below.
    f.write("[NFe_SP_H]\r\nDescri\xe7\xe3o=S\xe3o Paulo\r\n");
    f.close();
    // Blanks around the file name are removed before it is opened.
    C->Arquivos().SetIniServicos(QStringLiteral("  ") + arquivo + QStringLiteral(" "));
    C->WebServices().LerParams();
    // An assertion, since the next line indexes the second entry.
    ASSERT_EQ(C->WebServices().Params().Count(), 2);
    EXPECT_EQ(C->WebServices().Params()[1], QStringLiteral("Descrição=São Paulo"));

    // No file and no built-in resource of that name: the loader's error.
    C->Arquivos().SetIniServicos(inexistente);
    // With the file missing, the loader turns to the built-in resource of this name; a name that
    // does not exist closes that route too.
    C->WebServices().SetResourceName(QStringLiteral("SemRecurso"));
    EXPECT_THROW(C->WebServices().LerParams(), EDOZuDFeException);
}

} // namespace
