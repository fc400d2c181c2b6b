/*
 * Exercises the component without a web-service call: finding a service's address and version in
 * an INI catalogue, choosing schema files, storing XML, raising errors and sending mail. The
 * catalogue and schema tests share a fixture that loads a text catalogue and creates schema files
 * in a temporary folder, and tables drive the rules with many cases. Version arguments are passed
 * by reference: the caller asks for one version and reads back the one found. Errors pass through
 * OnGerarLog, where a handler can mark them as handled and so stop the exception.
 */
#include <gtest/gtest.h>

#include "DOZuDFe.h"
#include "EDOZuDFeException.h"
#include "MensagemDe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The base component: the service catalogue's redirects and version rules, schema
// files, saving XML and raising through the log.

namespace {

// A component whose only schema is the one of NFeAutorizacao, like a document family.
class DFeComSchema : public TDOZuDFe {
public:
    // Ignores case, and gives other services an empty name, meaning no schema. For those the
    // schema folder has no say in the version.
    QString NomeSchemaDoServico(const QString &NomeServico) override
    {
        return NomeServico.compare(QLatin1String("NFeAutorizacao"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("enviNFe")
            : QString();
    }
};

class DFeCatalogo : public testing::Test {
protected:
    void SetUp() override
    {
        Dfe->Configuracoes().Arquivos().SetPathSalvar(Pasta.filePath(QStringLiteral("docs")));
        Dfe->Configuracoes().Arquivos().SetPathSchemas(Pasta.filePath(QStringLiteral("schemas")));
        // The folder is created but left empty, so the test for missing schemas meets an existing
        // folder without files.
        QDir().mkpath(Pasta.filePath(QStringLiteral("schemas")));
    }
    void Catalogo(const char *ATexto)
    {
        // The text has to be set before LerParamsIni, so that the lookups that follow work on this
        // catalogue.
        Dfe->Configuracoes().WebServices().Params().SetText(QString::fromUtf8(ATexto));
        Dfe->LerParamsIni(false);
    }
    void Schemas(const QStringList &ANomes)
    {
        for (const QString &n : ANomes) {
            // The files are created empty, since the search goes by name and does not need their
            // content.
            QFile f(Pasta.filePath(QStringLiteral("schemas/") + n));
            // In a helper, ASSERT_TRUE leaves the helper but not the calling test; the test is
            // still marked as failed.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }

    QTemporaryDir Pasta;
    // Created as the derived type, so that lookups reach the NomeSchemaDoServico above.
    std::unique_ptr<DFeComSchema> Dfe = TDOZuDFe::Create<DFeComSchema>();
};

// Sections are named by model, state and environment (H or P), and keys by service and version.
// Usar redirects to another section, while WSDL and SoapAction name the sections holding those
// texts. RJ and ES point at each other, and BA points at a section that does not exist, to provoke
// the errors in the table below.
const char *const kCatalogo = R"(;;; catalogue of the tests
[NFe_AC_H]
Usar=NFe_SVRS_H

[NFe_SVRS_H]
NFeStatusServico_4.00=https://svrs/status4
NFeAutorizacao_4.00=https://svrs/autorizacao4

[NFe_SP_H]
NFeStatusServico_3.10=https://sp/status310
NFeStatusServico_4.00=https://sp/status400
NFeConsultaCadastro=https://sp/cadastro
WSDL=NFe_SP_WSDL
SoapAction=NFe_SP_Acao

[NFe_SP_WSDL]
NFeStatusServico_4.00=http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4

[NFe_SP_Acao]
NFeStatusServico_4.00=http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF

[NFe_MG_H]
NFeStatusServico_3.10=https://mg/status310

[NFe_RJ_H]
Usar=NFe_ES_H

[NFe_ES_H]
Usar=NFe_RJ_H

[NFe_BA_H]
Usar=NFe_BAHIA_H

[NFe_PE_H]
Usar=NFe_SVRS_H
NFeStatusServico_4.00=https://pe/status4
)";

struct CasoBusca {
    const char *nome;
    const char *uf;
    const char *servico;
    double versao;
    const char *url;       // empty: an error is expected
    // Compared just in rows without an error; the error rows put 0 here.
    double versaoFinal;
    const char *erro;
};

const CasoBusca kBuscas[] = {
    {"redireciona_para_svrs", "AC", "NFeStatusServico", 4.00, "https://svrs/status4", 4.00, ""},
    {"versao_exata", "SP", "NFeStatusServico", 3.10, "https://sp/status310", 3.10, ""},
    {"maior_versao_nao_acima_da_pedida", "SP", "NFeStatusServico", 4.50, "https://sp/status400", 4.00, ""},
    {"nome_do_servico_sem_caixa", "SP", "nfestatusservico", 4.00, "https://sp/status400", 4.00, ""},
    {"chave_sem_versao", "SP", "NFeConsultaCadastro", 2.00, "https://sp/cadastro", 2.00, ""},
    {"secao_propria_antes_do_usar", "PE", "NFeStatusServico", 4.00, "https://pe/status4", 4.00, ""},
    {"versao_abaixo_de_todas_cai_no_erro_de_url", "MG", "NFeStatusServico", 2.00, "", 0,
     "URL para o serviço \"NFeStatusServico\" não encontrada na sessão \"NFe_MG_H\" no arquivo \"DOZuServicos\""},
    {"redirecionamento_circular", "RJ", "NFeStatusServico", 4.00, "", 0,
     "Redirecionamento circular detectado: Sessão \"NFe_RJ_H\" no arquivo \"DOZuServicos\""},
    {"secao_inexistente", "AM", "NFeStatusServico", 4.00, "", 0,
     "Sessão \"NFe_AM_H\", não encontrada no arquivo \"DOZuServicos\""},
    {"usar_aponta_secao_inexistente", "BA", "NFeStatusServico", 4.00, "", 0,
     "Sessão \"NFe_BAHIA_H\", não encontrada no arquivo \"DOZuServicos\""},
};

class DFeCatalogoBusca : public DFeCatalogo, public testing::WithParamInterface<CasoBusca> {};

} // namespace

TEST_P(DFeCatalogoBusca, SegueAsRegras)
{
    const CasoBusca &c = GetParam();
    Catalogo(kCatalogo);
    // A copy, because the lookup overwrites it with the version found and the table row is
    // constant.
    double versao = c.versao;
    QString url;
    const QString erro = MensagemDe([&] {
        Dfe->LerServicoDeParams(QStringLiteral("NFe"), QString::fromLatin1(c.uf), taHomologacao,
                                QString::fromLatin1(c.servico), versao, url);
    });
    // An error row ends after its message; address and version are not examined then.
    if (*c.erro) {
        EXPECT_EQ(erro, QString::fromUtf8(c.erro));
        return;
    }
    EXPECT_EQ(erro, QStringLiteral("<nada levantado>"));
    EXPECT_EQ(url, QString::fromLatin1(c.url));
    EXPECT_DOUBLE_EQ(versao, c.versaoFinal);
}

INSTANTIATE_TEST_SUITE_P(Catalogo, DFeCatalogoBusca, testing::ValuesIn(kBuscas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(DFeCatalogo, ServicoESoapActionVemDasSecoesNomeadas)
{
    Catalogo(kCatalogo);
    double versao = 4.00;
    QString url, servico, acao;
    // The longer overload also follows WSDL and SoapAction. The same key, NFeStatusServico_4.00,
    // is looked up in the sections they name.
    Dfe->LerServicoDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), taHomologacao,
                            QStringLiteral("NFeStatusServico"), versao, url, servico, acao);
    EXPECT_EQ(servico, QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4"));
    EXPECT_EQ(acao, QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF"));
}

TEST_F(DFeCatalogo, EntradasVaziasSaoRecusadas)
{
    Catalogo(kCatalogo);
    double versao = 4;
    QString url;
    // The catalogue has no service X, yet the message speaks of the empty argument. The arguments
    // are therefore checked before the lookup starts.
    EXPECT_EQ(MensagemDe([&] {
                  Dfe->LerServicoDeParams(QString(), QStringLiteral("SP"), taHomologacao, QStringLiteral("X"), versao, url);
              }),
              QStringLiteral("ModeloDFe não pode ser vazio"));
    EXPECT_EQ(MensagemDe([&] {
                  Dfe->LerServicoDeParams(QStringLiteral("NFe"), QString(), taHomologacao, QStringLiteral("X"), versao, url);
              }),
              QStringLiteral("UF não pode ser vazia"));
}

TEST_F(DFeCatalogo, ProducaoUsaASecaoP)
{
    // Both environments hold the same key with different addresses, so a wrong choice of section
    // would show in the result.
    Catalogo("[NFe_SP_P]\nNFeStatusServico_4.00=https://sp/producao\n[NFe_SP_H]\nNFeStatusServico_4.00=https://sp/homologacao\n");
    EXPECT_EQ(Dfe->LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), taProducao,
                                  QStringLiteral("NFeStatusServico"), 4),
              QStringLiteral("https://sp/producao"));
}

TEST_F(DFeCatalogo, ArquivoDeCatalogoNasConfiguracoes)
{
    const QString arquivo = Pasta.filePath(QStringLiteral("servicos.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written with CRLF line ends; a carriage return left at the end of the value would make the
    // comparison fail.
    f.write("[NFe_SP_H]\r\nNFeStatusServico_4.00=https://arquivo/status\r\n");
    // Closing writes out the buffered bytes before the component reads the file.
    f.close();
    // Neither Params nor LerParamsIni is used here: the lookup has to load the file by itself from
    // this path.
    Dfe->Configuracoes().Arquivos().SetIniServicos(arquivo);
    EXPECT_EQ(Dfe->LerURLDeParams(QStringLiteral("NFe"), QStringLiteral("SP"), taHomologacao,
                                  QStringLiteral("NFeStatusServico"), 4),
              QStringLiteral("https://arquivo/status"));
}

// The schema file found decides the version the caller gets.
TEST_F(DFeCatalogo, VersaoDoSchemaEncontradoPrevalece)
{
    Catalogo(kCatalogo);
    // AC is redirected to NFe_SVRS_H, which offers 4.00, but the one schema present is 3.10. The
    // caller gets 3.10.
    Schemas({QStringLiteral("enviNFe_v3.10.xsd")});
    EXPECT_DOUBLE_EQ(Dfe->LerVersaoDeParams(QStringLiteral("NFe"), QStringLiteral("AC"), taHomologacao,
                                            QStringLiteral("NFeAutorizacao"), 4.00),
                     3.10);
}

TEST_F(DFeCatalogo, PastaDeSchemasVaziaEhErro)
{
    Catalogo(kCatalogo);
    // NFeAutorizacao has a schema name, so finding no file is an error. The message ends with the
    // folder, which is read from the settings because the temporary path changes from run to run.
    EXPECT_EQ(MensagemDe([&] {
                  Dfe->LerVersaoDeParams(QStringLiteral("NFe"), QStringLiteral("AC"), taHomologacao,
                                         QStringLiteral("NFeAutorizacao"), 4.00);
              }),
              QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n")
                  + Dfe->Configuracoes().Arquivos().PathSchemas());
}

struct CasoSchema {
    const char *nome;
    double versao;
    // An empty name means that no file may be found.
    const char *arquivo;
    double versaoFinal;
};

// With 3.10 and 4.00 on disk, 4.50 gives 4.00 and 3.50 gives 3.10. Asking for 2.00 finds nothing
// and sets the version to 0. A request for 0 means the file without a version in its name.
const CasoSchema kSchemas[] = {
    {"versao_exata", 4.00, "enviNFe_v4.00.xsd", 4.00},
    {"maior_nao_acima", 4.50, "enviNFe_v4.00.xsd", 4.00},
    {"entre_duas", 3.50, "enviNFe_v3.10.xsd", 3.10},
    {"abaixo_de_todas", 2.00, "", 0},
    {"sem_versao_procura_o_nome_puro", 0, "enviNFe.xsd", 0},
};

class DFeLocalizarSchema : public DFeCatalogo, public testing::WithParamInterface<CasoSchema> {};

TEST_P(DFeLocalizarSchema, EscolheOArquivo)
{
    // The consStatServ file is there to show that another schema's version is not mistaken for one
    // of enviNFe.
    Schemas({QStringLiteral("enviNFe_v3.10.xsd"), QStringLiteral("enviNFe_v4.00.xsd"), QStringLiteral("enviNFe.xsd"),
             QStringLiteral("consStatServ_v4.00.xsd")});
    double versao = GetParam().versao;
    QString arquivo;
    Dfe->LocalizarSchema(QStringLiteral("enviNFe"), versao, arquivo);
    // The name is appended without a separator, so PathSchemas() has to return the folder with its
    // trailing one, although SetUp passes it without.
    const QString esperado = *GetParam().arquivo
        ? Dfe->Configuracoes().Arquivos().PathSchemas() + QString::fromLatin1(GetParam().arquivo)
        : QString();
    EXPECT_EQ(arquivo, esperado);
    // The version comes back changed when another file was chosen, and as 0 when there was none.
    EXPECT_DOUBLE_EQ(versao, GetParam().versaoFinal);
}

INSTANTIATE_TEST_SUITE_P(Schemas, DFeLocalizarSchema, testing::ValuesIn(kSchemas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DFeVersoes, TextoENumero)
{
    auto dfe = TDOZuDFe::Create();
    EXPECT_EQ(dfe->VersaoParaTexto(4), QStringLiteral("4.00"));
    // Zero means no version and gives an empty text, not 0.00.
    EXPECT_EQ(dfe->VersaoParaTexto(0), QString());
    // A decimal comma is accepted as well as a point. Text that is no number gives 0, the same
    // value as having no version.
    EXPECT_DOUBLE_EQ(dfe->TextoParaVersao(QStringLiteral("3,10")), 3.10);
    EXPECT_DOUBLE_EQ(dfe->TextoParaVersao(QStringLiteral("x")), 0);
    EXPECT_EQ(dfe->VersaoDoNomeSchema(QStringLiteral("enviNFe_v4.00.xsd")), QStringLiteral("4.00"));
    // The extension is optional; the version is taken from what follows _v, and a name without
    // that part gives an empty text.
    EXPECT_EQ(dfe->VersaoDoNomeSchema(QStringLiteral("enviNFe_v4.00")), QStringLiteral("4.00"));
    EXPECT_EQ(dfe->VersaoDoNomeSchema(QStringLiteral("enviNFe.xsd")), QString());
}

// ---------------------------------------------------------------- Gravar

namespace {

class DFeGravar : public testing::Test {
protected:
    void SetUp() override { Dfe->Configuracoes().Arquivos().SetPathSalvar(Pasta.path()); }
    QByteArray Ler(const QString &ANome)
    {
        QFile f(Pasta.filePath(ANome));
        // A file that cannot be opened gives a marker text, so a missing file is not confused with
        // an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    QTemporaryDir Pasta;
    std::unique_ptr<TDOZuDFe> Dfe = TDOZuDFe::Create();
    QStringList Log;
};

} // namespace

TEST_F(DFeGravar, Windows1252ViraUTF8ComADeclaracaoTrocada)
{
    // The bytes e7 and e3 are ç and ã in Windows-1252 and do not form valid UTF-8 here. The escape
    // ends before the o, which is no hexadecimal digit. The <-> marks are dropped from the stored
    // text.
    const QByteArray latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>a\xe7\xe3o<-><-></a>";
    EXPECT_TRUE(Dfe->Gravar(QStringLiteral("a.xml"), latin, QString(), false));
    EXPECT_EQ(Ler(QStringLiteral("a.xml")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ação</a>");
}

TEST_F(DFeGravar, UTF8DeclaradoFicaComoEsta)
{
    // The declaration is recognised in lower case too, and the file must equal the input byte for
    // byte.
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"utf-8\"?><a>ação</a>";
    EXPECT_TRUE(Dfe->Gravar(QStringLiteral("b.xml"), utf8, QString(), false));
    EXPECT_EQ(Ler(QStringLiteral("b.xml")), utf8);
}

// UTF-8 content under another declaration used to keep both declarations, which no
// parser reads; the old one is dropped.
TEST_F(DFeGravar, ConteudoUTF8ComOutraDeclaracaoFicaComUmaSo)
{
    // The declaration says ISO-8859-1 but the bytes are UTF-8. The content decides: converting by
    // the declaration would encode the accented letters twice.
    const QByteArray conteudo = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>ação</a>";
    EXPECT_TRUE(Dfe->Gravar(QStringLiteral("c.xml"), conteudo, QString(), true));
    EXPECT_EQ(Ler(QStringLiteral("c.xml")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ação</a>");
}

TEST_F(DFeGravar, PastaDoNomeOuDoArgumento)
{
    // Neither x nor y exists yet; Gravar has to create the whole path.
    const QString sub = Pasta.filePath(QStringLiteral("x/y"));
    // A folder in the name takes precedence over the folder argument, which is then ignored. A
    // bare name, as in the second call, uses the argument.
    EXPECT_TRUE(Dfe->Gravar(sub + QStringLiteral("/d.xml"), "<d/>", QStringLiteral("/nao/usada")));
    EXPECT_TRUE(QFile::exists(sub + QStringLiteral("/d.xml")));
    EXPECT_TRUE(Dfe->Gravar(QStringLiteral("e.xml"), "<e/>", Pasta.filePath(QStringLiteral("z"))));
    EXPECT_TRUE(QFile::exists(Pasta.filePath(QStringLiteral("z/e.xml"))));
}

TEST_F(DFeGravar, SemNomeEhErroQueOLogPodeTratar)
{
    // No log handler is set yet, so the error is raised. Once a handler marks it as handled, the
    // same error turns into a false result.
    EXPECT_EQ(MensagemDe([&] { Dfe->Gravar(QString(), "<a/>"); }), QStringLiteral("Nome de arquivo não informado"));
    Dfe->OnGerarLog = [&](const QString &ALinha, bool &Tratado) {
        Log << ALinha;
        Tratado = true;
    };
    // A path that ends in a separator has a folder but no file name, and is refused like an empty
    // one.
    EXPECT_FALSE(Dfe->Gravar(QStringLiteral("/tmp/"), "<a/>"));
    EXPECT_EQ(Log, QStringList{QStringLiteral("ERRO: Nome de arquivo não informado")});
}

TEST_F(DFeGravar, FalhaDeDiscoViraErroAoSalvar)
{
    // An ordinary file takes the place of the folder. Nothing can be created beneath it, so saving
    // fails without depending on access rights.
    QFile bloqueio(Pasta.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const QString msg = MensagemDe([&] { Dfe->Gravar(QStringLiteral("f.xml"), "<f/>", bloqueio.fileName()); });
    // Just the beginning is compared, because the rest of the message may vary with the system.
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao salvar.\r\n"))) << msg.toStdString();
}

TEST(DFeGerarException, MensagemEExcecaoInterna)
{
    auto dfe = TDOZuDFe::Create();
    const Exception interna(QStringLiteral("interna"));
    // Without a message of its own, the inner exception's text stands alone. With one, the two are
    // joined by a line break, own text first.
    EXPECT_EQ(MensagemDe([&] { dfe->GerarException(QString(), &interna); }), QStringLiteral("interna"));
    EXPECT_EQ(MensagemDe([&] { dfe->GerarException(QStringLiteral("falhou"), &interna); }),
              QStringLiteral("falhou\r\ninterna"));
    QString linha;
    // Once a handler is set and marks the line as handled, GerarException returns normally, so
    // code after such a call does run.
    dfe->OnGerarLog = [&](const QString &ALinha, bool &Tratado) {
        linha = ALinha;
        Tratado = true;
    };
    EXPECT_EQ(MensagemDe([&] { dfe->GerarException(QStringLiteral("tratada")); }), QStringLiteral("<nada levantado>"));
    EXPECT_EQ(linha, QStringLiteral("ERRO: tratada"));
}

// ---------------------------------------------------------------- e-mail and links

namespace {

// Records each call as one line of text instead of sending, so a single list comparison covers
// both the order and the values.
class MailTeste : public TDOZuMail {
public:
    QStringList Passos;
    void Clear() override { Passos << QStringLiteral("Clear"); }
    void AddAddress(const QString &e, const QString &) override { Passos << QStringLiteral("Para ") + e; }
    void AddCC(const QString &e, const QString &) override { Passos << QStringLiteral("CC ") + e; }
    void AddBCC(const QString &e) override { Passos << QStringLiteral("BCC ") + e; }
    void AddReplyTo(const QString &e, const QString &) override { Passos << QStringLiteral("Responder ") + e; }
    void SetSubject(const QString &v) override { Passos << QStringLiteral("Assunto ") + v; }
    void SetBody(const QString &v) override { Passos << QStringLiteral("Corpo ") + v; }
    void SetAltBody(const QString &v) override { Passos << QStringLiteral("Texto ") + v; }
    void ClearAttachments() override { Passos << QStringLiteral("SemAnexos"); }
    void AddAttachment(const QByteArray &c, const QString &n) override
    {
        // The content is recorded with the name, which shows that the attachment's bytes arrive
        // unchanged.
        Passos << QStringLiteral("Anexo ") + n + QLatin1Char('=') + QString::fromUtf8(c);
    }
    // The path is noted but not opened, so the file named in the test need not exist.
    void AddAttachmentFile(const QString &a, const QString &) override { Passos << QStringLiteral("Arquivo ") + a; }
    void Send() override { Passos << QStringLiteral("Send"); }
};

} // namespace

TEST(DFeEnviarEmail, NaOrdemComTextoSemTags)
{
    auto dfe = TDOZuDFe::Create();
    // Checked before a mailer is assigned: the missing one must be reported as an error.
    EXPECT_EQ(MensagemDe([&] { dfe->EnviarEmail(QStringLiteral("a@b"), QStringLiteral("s")); }),
              QStringLiteral("Componente DOZuMail não associado"));
    MailTeste mail;
    dfe->SetMAIL(&mail);
    // The second line holds a lone less-than sign, which must survive when tags are removed for
    // the plain text.
    const QStringList mensagem{QStringLiteral("<p>Olá <b>cliente</b></p>"), QStringLiteral("a < b")};
    const QStringList cc{QStringLiteral("c@d")}, anexos{QStringLiteral("/tmp/x.pdf")}, bcc{QStringLiteral("e@f")};
    const QByteArray nfe = "<nfe/>";
    dfe->EnviarEmail(QStringLiteral("a@b"), QStringLiteral("NF-e"), &mensagem, &cc, &anexos, &nfe,
                     QStringLiteral("nfe.xml"), nullptr, &bcc);
    // Clear comes first, and attachments are cleared before new ones are added, so nothing carries
    // over from an earlier message. Send comes last, once the copies are in. The message lines are
    // joined with CRLF, with none after the last.
    EXPECT_EQ(mail.Passos, (QStringList{QStringLiteral("Clear"), QStringLiteral("Para a@b"),
                                        QStringLiteral("Assunto NF-e"),
                                        QStringLiteral("Corpo <p>Olá <b>cliente</b></p>\r\na < b"),
                                        QStringLiteral("Texto Olá cliente\r\na < b"), QStringLiteral("SemAnexos"),
                                        QStringLiteral("Anexo nfe.xml=<nfe/>"), QStringLiteral("Arquivo /tmp/x.pdf"),
                                        QStringLiteral("CC c@d"), QStringLiteral("BCC e@f"), QStringLiteral("Send")}));
}

TEST(DFeLigacoes, ComponenteDestruidoEhEsquecido)
{
    auto dfe = TDOZuDFe::Create();
    {
        // The mailer lives just within this block. After its destruction the component must return
        // null, not keep a pointer to a dead object.
        MailTeste mail;
        dfe->SetMAIL(&mail);
        EXPECT_EQ(dfe->MAIL(), &mail);
    }
    EXPECT_EQ(dfe->MAIL(), nullptr);
}

TEST(DFeCriacao, FachadaRecebeAsConfiguracoes)
{
    auto dfe = TDOZuDFe::Create();
    // The settings are changed after creation, and the SSL facade must show them without a further
    // call.
    dfe->Configuracoes().Geral().SetSSLLib(libOpenSSL);
    dfe->Configuracoes().WebServices().SetTimeOut(1234);
    EXPECT_EQ(dfe->SSL()->SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(dfe->SSL()->TimeOut(), 1234);
}
