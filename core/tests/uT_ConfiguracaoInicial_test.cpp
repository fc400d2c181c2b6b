/*
 * Writes a Zelnar.ini into a temporary folder, loads it through CarregarConfiguracaoInicial and
 * checks what reaches the globals BasesDados, BaseDefault, PastaImagens and MascaraValor and the
 * DadosGerais object. Cipher keys travel through environment variables, and the tests encrypt
 * passwords with the same keys so that the load can recover them. Two tables drive parameterised
 * tests, one over malformed values and one over the precedence of the password keys. All of this
 * state belongs to the process, so the fixture resets it around each test, and a test must write
 * the file and adjust keys or listeners before it calls Carregar.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "FormatSettings.h"
#include "TDadosGerais.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "uT_Constante.h"
#include "uT_ConfiguracaoInicial.h"
#include "uT_TipoComumException.h"

namespace {

// These constants feed both the environment in SetUp and the encryption calls in the tests. If the
// two sides differed, the encrypted passwords would no longer load as the expected text.
const QString kChaveCredenciais = QStringLiteral("chave-de-credenciais-com-32-bytes-ou-mais");
const QString kChaveConfigIni = QStringLiteral("chave antiga do ini");
const QString kSenhaPadrao = QStringLiteral("senha-padrao-da-base");

// Each test starts from a fresh global context, known keys and no listeners.
class ConfiguracaoInicial : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        // Names a file that the fixture does not create, so the keys come from the variables set
        // below and not from a key file installed on the machine.
        qputenv("ZELNAR_ARQUIVO_CHAVES", (FPasta.path() + QStringLiteral("/sem-chaves.conf")).toUtf8());
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", kChaveCredenciais.toUtf8());
        qputenv("ZELNAR_CHAVE_CONFIG_INI", kChaveConfigIni.toUtf8());
        qputenv("ZELNAR_CHAVE_BASE_DADOS", kSenhaPadrao.toUtf8());
        // Ending and starting the context replaces the DadosGerais object, so values set by an
        // earlier test do not carry over.
        TDadosGerais::FINALIZAR();
        TDadosGerais::INICIALIZAR();
        // These globals live outside DadosGerais, so renewing that object does not reset them.
        BasesDados.clear();
        BaseDefault = 0;
        PastaImagens.clear();
    }
    void TearDown() override
    {
        // Listeners stay registered for the whole process, and the lambdas capture test locals by
        // reference. One left behind would write to a dead stack frame at the next load.
        for (int lId : FOuvintes)
            TEventoLoadIni::Remover(lId);
        for (const char *lNome : {"ZELNAR_ARQUIVO_CHAVES", "ZELNAR_CHAVE_CREDENCIAIS", "ZELNAR_CHAVE_CONFIG_INI",
                                  "ZELNAR_CHAVE_BASE_DADOS"})
            qunsetenv(lNome);
        // Leaves a fresh context for other tests that run in the same program.
        TDadosGerais::FINALIZAR();
        TDadosGerais::INICIALIZAR();
        // One test sets another mask on purpose, so the usual one is put back even when that test
        // ends early.
        MascaraValor = QStringLiteral(",0.00");
        BasesDados.clear();
    }

    // Written as the Windows program writes it: Windows-1252, CR LF.
    void GravarIni(const QString &pTexto)
    {
        // Truncate lets a test call this twice, the second text replacing the first. The local
        // QFile closes when the method returns, so the content is flushed before Carregar reads
        // it.
        QFile lArquivo(FPasta.filePath(QStringLiteral("Zelnar.ini")));
        ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString lTexto = pTexto;
        lTexto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        lArquivo.write(ToWindows1252(lTexto));
    }
    void Carregar() { CarregarConfiguracaoInicial(FPasta.path()); }
    // Keeps the returned id so that TearDown can remove the listener, also after a failed
    // assertion.
    void Ouvir(std::function<void()> pOuvinte) { FOuvintes.append(TEventoLoadIni::Adicionar(std::move(pOuvinte))); }

    QTemporaryDir FPasta;
    QList<int> FOuvintes;
};

TEST_F(ConfiguracaoInicial, VariasBasesVaoCadaUmaParaSeuPerfil)
{
    // Each form has its own key: the AES-256 text uses the credentials key and goes to
    // FIREBIRD_CRYPTO_AES, the AES text uses the ini key and goes to FIREBIRD_CRYPTO.
    const QString lSenhaAES256 = TPZ_Criptografia::CriptografarAES256(QStringLiteral("masterkey"), kChaveCredenciais);
    const QString lSenhaAES = TPZ_Criptografia::CriptografarAES(QStringLiteral("filial#2"), kChaveConfigIni);
    // The text mixes several rules: a comment line, a lower-case section and key for the second
    // base, and a plain password in the first base that must lose to the encrypted one.
    // EMPRESA_DEFAULT appears both in [GERAL] and in [BASE_01], with different values, to show
    // that the two do not mix.
    GravarIni(QStringLiteral(
                  "; instalação da loja\n"
                  "[GERAL]\n"
                  "QTDE_BASE=3\n"
                  "BASE_DEFAULT=2\n"
                  "EMPRESA_DEFAULT=7\n"
                  "IMG_PATH=/srv/zelnar/imagens\n"
                  "SISTEMA_MFE=S\n"
                  "CERTIFICADO_PATH=/srv/cert/loja.pfx\n"
                  "CERTIFICADO_PASS=segredo-do-certificado\n"
                  "LOGIN_TIPO=2\n"
                  "HOMOLOGACAO_PIX=S\n"
                  "HOMOLOGACAO_BOLETO=N\n"
                  "LOG_BOLETO=S\n"
                  "HOMOLOGACAO_APIUTIL=S\n"
                  "HOMOLOGACAO_TEFZELNAR=4\n"
                  "CASAS_DECIMAIS_IPI=4\n"
                  "[BASE_01]\n"
                  "EMPRESA_DEFAULT=1\n"
                  "FIREBIRD_PORTA=3051\n"
                  "FIREBIRD_CRYPTO_AES=%1\n"
                  "FIREBIRD_OPCAO=nao-usada\n"
                  "DADOS_ALIAS=Matriz São Paulo\n"
                  "DADOS_IP=10.0.0.5\n"
                  "DADOS_PATH=/dados/matriz.fdb\n"
                  "CEP_IP=10.0.0.6\n"
                  "CEP_PATH=/dados/cep.fdb\n"
                  "BACKUP_PATH=/backup/matriz\n"
                  "TERMINAL_PATH=/srv/terminais/matriz\n"
                  "[base_02]\n"
                  "dados_alias=Filial\n"
                  "FIREBIRD_CRYPTO=%2\n"
                  "DADOS_PATH=filial\n"
                  "[BASE_03]\n"
                  "DADOS_ALIAS=Testes\n"
                  "FIREBIRD_OPCAO=clara\n")
                  .arg(lSenhaAES256, lSenhaAES));

    Carregar();

    ASSERT_EQ(BasesDados.size(), 3);
    const TCfcDatabase &lMatriz = BasesDados[0];
    // The 1 comes from [BASE_01]; the 7 of [GERAL] goes to DadosGerais and is checked further
    // down.
    EXPECT_EQ(lMatriz.EmpresaDefaultId, 1);
    EXPECT_EQ(lMatriz.Porta, 3051);
    EXPECT_EQ(lMatriz.Senha, QStringLiteral("masterkey"));
    EXPECT_EQ(lMatriz.Alias, QStringLiteral("Matriz São Paulo"));
    EXPECT_EQ(lMatriz.IP, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(lMatriz.Path, QStringLiteral("/dados/matriz.fdb"));
    EXPECT_EQ(lMatriz.CEPIP, QStringLiteral("10.0.0.6"));
    EXPECT_EQ(lMatriz.CEPPath, QStringLiteral("/dados/cep.fdb"));
    EXPECT_EQ(lMatriz.BackupPath, QStringLiteral("/backup/matriz"));
    EXPECT_EQ(lMatriz.TerminalPath, QStringLiteral("/srv/terminais/matriz"));

    const TCfcDatabase &lFilial = BasesDados[1];
    EXPECT_EQ(lFilial.Alias, QStringLiteral("Filial"));
    EXPECT_EQ(lFilial.Senha, QStringLiteral("filial#2"));
    // The second section gives no port and no company, so 3050 and 0 are defaults. They are not
    // inherited from the first base, whose values are 3051 and 1.
    EXPECT_EQ(lFilial.Porta, 3050);
    EXPECT_EQ(lFilial.EmpresaDefaultId, 0);
    EXPECT_EQ(lFilial.Path, QStringLiteral("filial"));
    EXPECT_EQ(lFilial.CEPIP, QString());

    EXPECT_EQ(BasesDados[2].Alias, QStringLiteral("Testes"));
    EXPECT_EQ(BasesDados[2].Senha, QStringLiteral("clara"));

    // BASE_DEFAULT is stored as written, with no shift to a zero-based index.
    EXPECT_EQ(BaseDefault, 2);
    EXPECT_EQ(PastaImagens, QStringLiteral("/srv/zelnar/imagens"));
    EXPECT_EQ(DadosGerais->EmpresaID(), 7);
    EXPECT_TRUE(DadosGerais->SistemaMFE());
    EXPECT_EQ(DadosGerais->CertificadoPATH(), QStringLiteral("/srv/cert/loja.pfx"));
    EXPECT_EQ(DadosGerais->CertificadoPASS(), QStringLiteral("segredo-do-certificado"));
    EXPECT_EQ(DadosGerais->LoginTipoIni(), 2);
    EXPECT_TRUE(DadosGerais->HomologacaoPix());
    EXPECT_FALSE(DadosGerais->HomologacaoBoleto());
    EXPECT_TRUE(DadosGerais->GeraLogBoleto());
    EXPECT_TRUE(DadosGerais->HomologacaoAPIUtil());
    EXPECT_EQ(DadosGerais->HomologacaoTEFZelnar(), 4);
    EXPECT_EQ(DadosGerais->CasasDecimaisIPI(), 4);
}

TEST_F(ConfiguracaoInicial, ArquivoAusenteAvisaENaoMudaNada)
{
    // Starts from a different format, so the check after the failure proves that the load itself
    // wrote the new one.
    FormatSettings().ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    // Seeds a recognisable earlier state; with an empty list, "unchanged" could not be told from
    // "cleared".
    BasesDados = {TCfcDatabase{}};
    BasesDados[0].Alias = QStringLiteral("anterior");
    DadosGerais->SetEmpresaID(9);
    bool lDisparou = false;
    Ouvir([&] { lDisparou = true; });

    try {
        Carregar();
        // Reached only if the load returns normally; the expected exception jumps straight to the
        // handler.
        FAIL() << "sem Zelnar.ini a leitura deveria falhar";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Arquivo de configuração não localizado!"));
    }
    // The date format is set before the file is looked for.
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
    // The failure comes before the values are replaced, so the old list and company survive and
    // the listeners are not called.
    ASSERT_EQ(BasesDados.size(), 1);
    EXPECT_EQ(BasesDados[0].Alias, QStringLiteral("anterior"));
    EXPECT_EQ(DadosGerais->EmpresaID(), 9);
    EXPECT_FALSE(lDisparou);
}

TEST_F(ConfiguracaoInicial, SoGeralDaUmaBaseComTudoPadrao)
{
    GravarIni(QStringLiteral("[GERAL]\n"));
    // These values differ from the expected ones on purpose: the 2, the 0 and the mask checked
    // below must be written by the load and cannot be leftovers of a fresh context.
    DadosGerais->SetGeralCasasDecimais(5);
    DadosGerais->SetCasasDecimaisControleInterno(7);
    MascaraValor = QStringLiteral("0.000");

    Carregar();

    // A missing QTDE_BASE counts as one base, and that base exists even though the file has no
    // [BASE_01].
    ASSERT_EQ(BasesDados.size(), 1);
    EXPECT_EQ(BasesDados[0].Porta, 3050);
    EXPECT_EQ(BasesDados[0].EmpresaDefaultId, 0);
    // With no password key in the section, the entry takes the value of ZELNAR_CHAVE_BASE_DADOS.
    EXPECT_EQ(BasesDados[0].Senha, kSenhaPadrao);
    EXPECT_EQ(BasesDados[0].Alias, QString());
    EXPECT_EQ(BaseDefault, 0);
    EXPECT_EQ(DadosGerais->EmpresaID(), 0);
    EXPECT_FALSE(DadosGerais->SistemaMFE());
    EXPECT_EQ(DadosGerais->CasasDecimaisIPI(), 2);
    EXPECT_EQ(DadosGerais->HomologacaoTEFZelnar(), 0);
    EXPECT_EQ(DadosGerais->GeralCasasDecimais(), 2);
    EXPECT_EQ(DadosGerais->CasasDecimaisControleInterno(), 0);
    EXPECT_EQ(MascaraValor, QStringLiteral(",0.00"));
}

TEST_F(ConfiguracaoInicial, DozeBasesComNomesDeDoisDigitos)
{
    // [BASE_1] is a decoy: section numbers have two digits, so the first base must come from
    // [BASE_01].
    QString lTexto = QStringLiteral("[GERAL]\nQTDE_BASE=12\n[BASE_1]\nDADOS_ALIAS=nunca lida\n");
    // Width 2 with a zero as fill pads the section number only: 7 gives [BASE_07] with alias "base
    // 7", and 12 gives [BASE_12] with alias "base 12".
    for (int i = 12; i >= 1; --i)  // sections out of order: found by name, not position
        lTexto += QStringLiteral("[BASE_%1]\nDADOS_ALIAS=base %2\n").arg(i, 2, 10, QLatin1Char('0')).arg(i);
    GravarIni(lTexto);

    Carregar();

    // Entry i must hold section i + 1, so index 0 has "base 1" and index 11 has "base 12",
    // whatever the order in the file.
    ASSERT_EQ(BasesDados.size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(BasesDados[i].Alias, QStringLiteral("base %1").arg(i + 1)) << "entrada " << i;
}

TEST_F(ConfiguracaoInicial, NovaLeituraRedimensionaALista)
{
    // Zero is a valid count, unlike a negative one: the second load must drop the three entries of
    // the first and leave the list empty.
    GravarIni(QStringLiteral("[GERAL]\nQTDE_BASE=3\n"));
    Carregar();
    ASSERT_EQ(BasesDados.size(), 3);
    GravarIni(QStringLiteral("[GERAL]\nQTDE_BASE=0\n"));
    Carregar();
    EXPECT_TRUE(BasesDados.isEmpty());
}

// A count that cannot be a list length ends the start-up with a range error, before
// it could exhaust memory with default entries.
TEST_F(ConfiguracaoInicial, QuantidadeForaDoIntervaloEErroDeFaixa)
{
    // The large count still fits a 32-bit int, so it parses as a number and needs a range check of
    // its own; falling back to 1, as for text that is no number, would not raise ERangeError.
    for (const char *lQtde : {"-1", "2000000000"}) {
        GravarIni(QStringLiteral("[GERAL]\nQTDE_BASE=%1\n").arg(QLatin1String(lQtde)));
        EXPECT_THROW(Carregar(), ERangeError) << lQtde;
    }
}

// One malformed or borderline ini text, the function that reads the affected setting after the
// load, and the value it must have.
struct TCasoValor {
    const char *nome;
    const char *ini;
    int (*ler)();
    int esperado;
};

// The readers share one signature so that the table can point at them. Flags become 0 or 1 through
// the bool to int conversion.
int QtdeBases() { return int(BasesDados.size()); }
// value(0) returns a default entry when the list is empty, where operator[] would be out of range.
int Porta() { return BasesDados.value(0).Porta; }
int EmpresaBase() { return BasesDados.value(0).EmpresaDefaultId; }
int Empresa() { return DadosGerais->EmpresaID(); }
int MFE() { return DadosGerais->SistemaMFE(); }
int Pix() { return DadosGerais->HomologacaoPix(); }
int IPI() { return DadosGerais->CasasDecimaisIPI(); }
int LoginTipo() { return DadosGerais->LoginTipoIni(); }

// Both hexadecimal prefixes are accepted: $BEB is 11 * 256 + 14 * 16 + 11 = 3051, and 0xBEC is one
// more. Numbers that do not fit fall back to the default: 99999999999 exceeds 32 bits and 70000
// exceeds 16. A flag is on just for the exact capital S, so "s", "Sim" and "1" read as off,
// although section and key names ignore case.
const TCasoValor kCasosValor[] = {
    {"qtde_texto_vale_um", "[GERAL]\nQTDE_BASE=duas\n", QtdeBases, 1},
    {"qtde_decimal_vale_um", "[GERAL]\nQTDE_BASE=2,5\n", QtdeBases, 1},
    {"porta_invalida_vale_3050", "[GERAL]\n[BASE_01]\nFIREBIRD_PORTA=30x50\n", Porta, 3050},
    {"porta_vazia_vale_3050", "[GERAL]\n[BASE_01]\nFIREBIRD_PORTA=\n", Porta, 3050},
    {"porta_hexadecimal_dolar", "[GERAL]\n[BASE_01]\nFIREBIRD_PORTA=$BEB\n", Porta, 3051},
    {"porta_hexadecimal_0x", "[GERAL]\n[BASE_01]\nFIREBIRD_PORTA=0xBEC\n", Porta, 3052},
    {"empresa_da_base_invalida", "[GERAL]\n[BASE_01]\nEMPRESA_DEFAULT=abc\n", EmpresaBase, 0},
    {"empresa_com_espacos", "[GERAL]\nEMPRESA_DEFAULT=  12  \n", Empresa, 12},
    {"empresa_estourada", "[GERAL]\nEMPRESA_DEFAULT=99999999999\n", Empresa, 0},
    {"mfe_minusculo_e_nao", "[GERAL]\nSISTEMA_MFE=s\n", MFE, 0},
    {"mfe_maiusculo_e_sim", "[GERAL]\nSISTEMA_MFE=S\n", MFE, 1},
    {"mfe_sim_por_extenso_e_nao", "[GERAL]\nSISTEMA_MFE=Sim\n", MFE, 0},
    {"pix_um_e_nao", "[GERAL]\nHOMOLOGACAO_PIX=1\n", Pix, 0},
    {"ipi_invalido_vale_dois", "[GERAL]\nCASAS_DECIMAIS_IPI=quatro\n", IPI, 2},
    {"ipi_fora_de_16_bits_vale_dois", "[GERAL]\nCASAS_DECIMAIS_IPI=70000\n", IPI, 2},
    {"login_tipo_invalido_vale_zero", "[GERAL]\nLOGIN_TIPO=automatico\n", LoginTipo, 0},
    {"secao_geral_minuscula", "[geral]\nlogin_tipo=3\n", LoginTipo, 3},
};

// Joins the fixture with the parameter interface, so each table row gets the same SetUp and
// TearDown as the plain tests.
class ValorMalFormado : public ConfiguracaoInicial, public testing::WithParamInterface<TCasoValor> {};

TEST_P(ValorMalFormado, CaiNoPadrao)
{
    GravarIni(QString::fromUtf8(GetParam().ini));
    // A bad value must not stop the start-up; it only costs that setting its value.
    ASSERT_NO_THROW(Carregar());
    EXPECT_EQ(GetParam().ler(), GetParam().esperado);
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Chaves, ValorMalFormado, testing::ValuesIn(kCasosValor),
                         [](const auto &info) { return std::string(info.param.nome); });

// The base text is the body of [BASE_01], with markers where the encrypted passwords go.
struct TCasoSenha {
    const char *nome;
    const char *base;  // %AES256% and %AES% stand for "segredo" in each enciphered form
    const char *semChave;  // key variable to clear first, or null
    const char *esperada;
};

// The order is FIREBIRD_CRYPTO_AES, FIREBIRD_CRYPTO, FIREBIRD_OPCAO, then the default key. A blank
// encrypted entry counts as absent and passes the turn on, while an empty FIREBIRD_OPCAO is itself
// the password. Once an encrypted entry has text, it decides: if it cannot be deciphered, the
// password is empty and the plain one below it is not tried.
const TCasoSenha kCasosSenha[] = {
    {"aes256_vence_a_clara", "FIREBIRD_CRYPTO_AES=%AES256%\nFIREBIRD_OPCAO=clara\n", nullptr, "segredo"},
    {"aes256_vence_aes", "FIREBIRD_CRYPTO_AES=%AES256%\nFIREBIRD_CRYPTO=%AES%\n", nullptr, "segredo"},
    {"aes_vence_a_clara", "FIREBIRD_CRYPTO=%AES%\nFIREBIRD_OPCAO=clara\n", nullptr, "segredo"},
    {"aes256_em_branco_conta_ausente", "FIREBIRD_CRYPTO_AES=   \nFIREBIRD_OPCAO=clara\n", nullptr, "clara"},
    {"aes_em_branco_conta_ausente", "FIREBIRD_CRYPTO_AES=\nFIREBIRD_CRYPTO=  \nFIREBIRD_OPCAO=clara\n", nullptr,
     "clara"},
    {"clara_vazia_e_vazia", "FIREBIRD_OPCAO=\n", nullptr, ""},
    {"sem_chave_alguma_vale_o_padrao", "DADOS_ALIAS=x\n", nullptr, "senha-padrao-da-base"},
    {"aes256_estragada_vale_vazio", "FIREBIRD_CRYPTO_AES=naoebase64::\nFIREBIRD_OPCAO=clara\n", nullptr, ""},
    {"aes256_sem_chave_instalada_vale_vazio", "FIREBIRD_CRYPTO_AES=%AES256%\nFIREBIRD_OPCAO=clara\n",
     "ZELNAR_CHAVE_CREDENCIAIS", ""},
    {"aes_sem_chave_instalada_vale_vazio", "FIREBIRD_CRYPTO=%AES%\n", "ZELNAR_CHAVE_CONFIG_INI", ""},
    {"clara_dispensa_a_chave_padrao", "FIREBIRD_OPCAO=clara\n", "ZELNAR_CHAVE_BASE_DADOS", "clara"},
    {"sem_senha_nem_chave_padrao_vale_vazio", "DADOS_ALIAS=x\n", "ZELNAR_CHAVE_BASE_DADOS", ""},
};

class SenhaDaBase : public ConfiguracaoInicial, public testing::WithParamInterface<TCasoSenha> {};

TEST_P(SenhaDaBase, SegueAOrdemDasChaves)
{
    QString lBase = QString::fromUtf8(GetParam().base);
    // The encrypted texts are made at run time with the fixture's keys. The two markers do not
    // overlap, so replacing one leaves the other intact.
    lBase.replace(QStringLiteral("%AES256%"),
                  TPZ_Criptografia::CriptografarAES256(QStringLiteral("segredo"), kChaveCredenciais));
    lBase.replace(QStringLiteral("%AES%"), TPZ_Criptografia::CriptografarAES(QStringLiteral("segredo"), kChaveConfigIni));
    GravarIni(QStringLiteral("[GERAL]\n[BASE_01]\n") + lBase);
    // Encryption above took its key as an argument, so clearing the variable here affects only the
    // load. SetUp installs it again for the next case.
    if (GetParam().semChave)
        qunsetenv(GetParam().semChave);

    ASSERT_NO_THROW(Carregar());
    ASSERT_EQ(BasesDados.size(), 1);
    EXPECT_EQ(BasesDados[0].Senha, QString::fromUtf8(GetParam().esperada));
}

INSTANTIATE_TEST_SUITE_P(Senhas, SenhaDaBase, testing::ValuesIn(kCasosSenha),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ConfiguracaoInicial, EventoDeCargaRodaDepoisDosValores)
{
    GravarIni(QStringLiteral("[GERAL]\nQTDE_BASE=2\n"));
    QStringList lOrdem;
    // Records the list size and the mask as seen from inside the event, which shows that both are
    // in place before listeners run.
    Ouvir([&] { lOrdem << QStringLiteral("primeiro:%1:%2").arg(BasesDados.size()).arg(MascaraValor); });
    // Registered without Ouvir because the test removes it itself; its id must not stay in the
    // list that TearDown walks.
    const int lRemovido = TEventoLoadIni::Adicionar([&] { lOrdem << QStringLiteral("removido"); });
    Ouvir([&] { lOrdem << QStringLiteral("segundo"); });
    TEventoLoadIni::Remover(lRemovido);

    Carregar();

    // The remaining listeners run in the order they were added, and removing the middle one does
    // not disturb the others.
    EXPECT_EQ(lOrdem, QStringList({QStringLiteral("primeiro:2:,0.00"), QStringLiteral("segundo")}));
}

TEST_F(ConfiguracaoInicial, ErroDeUmServicoDoEventoSobe)
{
    GravarIni(QStringLiteral("[GERAL]\n"));
    Ouvir([] { throw TExceptionErroInterno(QStringLiteral("Falha na implementação: TServico.Event não definida")); });
    EXPECT_THROW(Carregar(), TExceptionErroInterno);
    // The values are stored before the event fires and are not rolled back, so one base is present
    // although the load threw.
    EXPECT_EQ(BasesDados.size(), 1);
}

}  // namespace

// A leading ~ becomes the user's home only when DADOS_IP is empty, as for an embedded database
// opened by this process. With a server named, the text must pass through untouched.
TEST_F(ConfiguracaoInicial, CaminhoEmbarcadoNaPastaDoUsuario)
{
    GravarIni(QStringLiteral("[GERAL]\nQTDE_BASE=2\n"
                             "[BASE_01]\nDADOS_IP=\nDADOS_PATH=~/.local/share/Zelnar/ZELNAR.FDB\n"
                             "[BASE_02]\nDADOS_IP=servidor\nDADOS_PATH=~/dados.fdb\n"));
    Carregar();
    ASSERT_EQ(BasesDados.size(), 2);
    EXPECT_EQ(BasesDados[0].Path, QDir::homePath() + QStringLiteral("/.local/share/Zelnar/ZELNAR.FDB"));
    // On a server the path is the server's own.
    EXPECT_EQ(BasesDados[1].Path, QStringLiteral("~/dados.fdb"));
}
