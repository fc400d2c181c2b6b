/*
 * Drives the barcode query component through its settings, address lookup, sending and reading of
 * answers. One fixture gives the component a temporary folder and an empty schema; the one derived
 * from it adds a catalogue file, certificates and hooks that record status changes and log lines.
 * A sending test sets up the answer first, then calls Consultar, and afterwards looks at the
 * fields of Consulta(), the request the server received or the files left in the docs folder. The
 * closing test exercises the message helpers without a network.
 */
#include <gtest/gtest.h>

#include "DOZuGTIN.h"
#include "DOZuGTINConsulta.h"
#include "TPZ_EntidadesHTML.h"
#include "FakeSefaz.h"
#include "TIniFile.h"
#include "TestCertificates.h"
#include "MensagemDe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The GTIN catalogue query end to end: settings, the built-in addresses, the request
// and envelope bytes, and the answers of a fake SEFAZ that demands the client
// certificate.

namespace {

// Used both for the address in the catalogue file and for the route on the fake server; the two
// have to agree or the query does not reach its answer.
const QString kCaminho = QStringLiteral("/ws/ccgConsGTIN/ccgConsGTIN.asmx");
const QString kAcao = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin/ccgConsGTIN");

QByteArray Resposta(const char *ANome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/sefaz/ccgConsGTIN/") + QLatin1String(ANome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente/>");
}

class GTIN : public testing::Test {
protected:
    void SetUp() override
    {
        TConfiguracoesGTIN &c = Gtin->Configuracoes();
        c.Arquivos().SetPathSalvar(Pasta.filePath(QStringLiteral("docs")));
        c.Arquivos().SetPathSchemas(Pasta.filePath(QStringLiteral("schemas")));
        QDir().mkpath(Pasta.filePath(QStringLiteral("schemas")));
        // An empty file is enough: the successful queries below run with it, so its presence is
        // what counts here. SemSchemasNaoEnviaEFicaParado removes it to provoke the error.
        QFile schema(Pasta.filePath(QStringLiteral("schemas/consGTIN_v1.00.xsd")));
        ASSERT_TRUE(schema.open(QIODevice::WriteOnly));
    }

    QTemporaryDir Pasta;
    // Declared after Pasta, so the component is destroyed before the folder it writes to is
    // deleted.
    std::unique_ptr<TDOZuGTIN> Gtin = TDOZuGTIN::Create<TDOZuGTIN>();
};

// The catalogue file named by the settings sends the query to the fake SEFAZ.
class GTINSefaz : public GTIN {
protected:
    void SetUp() override
    {
        GTIN::SetUp();
        const QString catalogo = Pasta.filePath(QStringLiteral("DOZuGTINServicos.ini"));
        QFile f(catalogo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The state's section carries no address; Usar sends the lookup on to GTIN_SVRS_H, where
        // the key joins service name and version. The fixture sets no state or environment, so the
        // first section has to match the component's defaults.
        f.write(QStringLiteral("[GTIN_SP_H]\r\nUsar=GTIN_SVRS_H\r\n[GTIN_SVRS_H]\r\nGTINConsulta_1.00=%1\r\n")
                    .arg(Sefaz.Url(kCaminho))
                    .toUtf8());
        f.close();
        TConfiguracoesGTIN &c = Gtin->Configuracoes();
        c.Arquivos().SetIniServicos(catalogo);
        c.Geral().SetSSLLib(libOpenSSL);
        c.Certificados().SetDadosPFX(TTestCertificates::Padrao().ClientePfx());
        c.Certificados().SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
        // The server's certificate comes from the test authority, so the component has to be told
        // to trust it.
        Gtin->SSL()->SetArquivoCAs(TTestCertificates::Padrao().CAArquivo());
        // Reads the status back on each change, so Estados holds the order of the transitions and
        // not just the last state.
        Gtin->OnStatusChange = [this] { Estados << Gtin->Status(); };
        Gtin->OnGerarLog = [this](const QString &ALinha, bool &) { Log << ALinha; };
    }
    void Responder(const char *AArquivo) { Sefaz.ServicoFixo(kCaminho, kAcao, Resposta(AArquivo)); }
    QStringList Salvos() const
    {
        return QDir(Pasta.filePath(QStringLiteral("docs"))).entryList(QDir::Files, QDir::Name);
    }

    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
    QList<TStatusDOZuGTIN> Estados;
    QStringList Log;
};

} // namespace

TEST(GTINConversoes, TextosDasEnumeracoes)
{
    EXPECT_DOUBLE_EQ(VersaoGTINToDbl(ve100), 1.00);
    EXPECT_EQ(LayOutGTINToServico(LayGTINConsulta), QStringLiteral("GTINConsulta"));
    EXPECT_EQ(ServicoToLayOutGTIN(QStringLiteral("GTINConsulta")), LayGTINConsulta);
    // Lookup by service name is case-sensitive: the same word in lower case raises.
    EXPECT_EQ(MensagemDe([] { ServicoToLayOutGTIN(QStringLiteral("gtinconsulta")); }),
              QStringLiteral("Valor string inválido para TLayOutGTIN: gtinconsulta"));
    EXPECT_EQ(SchemaGTINToStr(LayOutGTINToSchema(LayGTINConsulta)), QStringLiteral("consGTIN"));
    EXPECT_EQ(SchemaGTINToStr(schErro), QStringLiteral("Erro"));
}

TEST_F(GTIN, ComponenteEConfiguracoes)
{
    EXPECT_EQ(Gtin->GetNomeModeloDFe(), QStringLiteral("GTIN"));
    EXPECT_EQ(Gtin->GetNameSpaceURI(), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    EXPECT_EQ(Gtin->Configuracoes().SessaoIni(), QStringLiteral("GTIN"));
    EXPECT_EQ(Gtin->Configuracoes().WebServices().ResourceName(), QStringLiteral("DOZuGTINServicos"));
    EXPECT_EQ(Gtin->NomeSchemaDoServico(QStringLiteral("GTINConsulta")), QStringLiteral("consGTIN"));
    EXPECT_EQ(MensagemDe([&] { Gtin->NomeSchemaDoServico(QStringLiteral("NFeAutorizacao")); }),
              QStringLiteral("Valor string inválido para TLayOutGTIN: NFeAutorizacao"));
    EXPECT_EQ(Gtin->IdentificaSchema(QStringLiteral("<consGTIN/>")), schErro);
    // The version goes into the name with two decimals, so 1.00 gives the suffix _v1.00 that SetUp
    // used for its file.
    EXPECT_EQ(Gtin->GerarNomeArqSchema(LayGTINConsulta, 1.00),
              Gtin->Configuracoes().Arquivos().PathSchemas() + QStringLiteral("consGTIN_v1.00.xsd"));
}

TEST_F(GTIN, IniGravaELeAsChavesDoGTIN)
{
    // Secrets in the document are protected with the installation's credentials key.
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-do-gtin");
    Gtin->Configuracoes().Arquivos().SetPathGTIN(QStringLiteral("/dados/gtin"));
    TMemIniFile ini(Pasta.filePath(QStringLiteral("dfe.ini")));
    Gtin->Configuracoes().GravarIni(ini);
    EXPECT_EQ(ini.ReadString(QStringLiteral("GTIN"), QStringLiteral("VersaoDF"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GTIN"), QStringLiteral("PathGTIN"), QString()),
              QStringLiteral("/dados/gtin"));

    auto outro = TDOZuGTIN::Create<TDOZuGTIN>();
    outro->Configuracoes().LerIni(ini);
    EXPECT_EQ(outro->Configuracoes().Arquivos().PathGTIN(), QStringLiteral("/dados/gtin"));
    // A key that is missing keeps the value.
    ini.DeleteKey(QStringLiteral("GTIN"), QStringLiteral("PathGTIN"));
    // A value different from the one saved shows that LerIni left it alone instead of restoring a
    // default or the old path.
    outro->Configuracoes().Arquivos().SetPathGTIN(QStringLiteral("/fica"));
    outro->Configuracoes().LerIni(ini);
    EXPECT_EQ(outro->Configuracoes().Arquivos().PathGTIN(), QStringLiteral("/fica"));

    auto copia = TDOZuGTIN::Create<TDOZuGTIN>();
    copia->Configuracoes().Assign(Gtin->Configuracoes());
    EXPECT_EQ(copia->Configuracoes().Arquivos().PathGTIN(), QStringLiteral("/dados/gtin"));
    // The environment belongs to the whole process, so the key is removed before other tests run.
    qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
}

TEST_F(GTIN, PastaDoGTINComLiteral)
{
    TArquivosConfGTIN &a = Gtin->Configuracoes().Arquivos();
    a.SetPathGTIN(Pasta.filePath(QStringLiteral("gtin")));
    a.SetAdicionarLiteral(true);
    // GetPathGTIN works out the folder, appending GTIN because of the literal option, and creates
    // it; PathGTIN in the previous test returns the setting as stored.
    EXPECT_EQ(a.GetPathGTIN(), Pasta.filePath(QStringLiteral("gtin/GTIN")));
    EXPECT_TRUE(QDir(Pasta.filePath(QStringLiteral("gtin/GTIN"))).exists());
}

// Every state, in both environments, reaches the national authoriser through the
// built-in catalogue.
class GTINCatalogoInterno : public GTIN, public testing::WithParamInterface<const char *> {};

TEST_P(GTINCatalogoInterno, TodoEstadoUsaOSVRS)
{
    for (const TDOZuTipoAmbiente ambiente : {taProducao, taHomologacao}) {
        // versao goes in as the requested version and must come back unchanged, while url is
        // filled by the call. The expected address is the same for both environments.
        double versao = 1.00;
        QString url;
        Gtin->LerServicoDeParams(QStringLiteral("GTIN"), QString::fromLatin1(GetParam()), ambiente,
                                 QStringLiteral("GTINConsulta"), versao, url);
        EXPECT_EQ(url, QStringLiteral("https://dfe-servico.svrs.rs.gov.br/ws/ccgConsGTIN/ccgConsGTIN.asmx"));
        EXPECT_DOUBLE_EQ(versao, 1.00);
    }
}

INSTANTIATE_TEST_SUITE_P(Estados, GTINCatalogoInterno,
                         testing::Values("AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT",
                                         "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RS", "RR", "SC", "SE", "SP",
                                         "TO"));

TEST_F(GTIN, CatalogoInternoComecaPeloComentario)
{
    Gtin->LerParamsIni(false);
    // The list holds the catalogue's text with its comments: a leading semicolon marks a comment
    // line in an INI file. The size is asserted first because p[0] needs an entry.
    const TStringList &p = Gtin->Configuracoes().WebServices().Params();
    ASSERT_GT(p.Count(), 0);
    EXPECT_EQ(p[0], QStringLiteral(";;;;;;;;;;;;;; ENDERECOS DO GTIN ;;;;;;;;;;;;;;;;"));
}

TEST_F(GTINSefaz, ConsultaEncontradaDePontaAPonta)
{
    Responder("encontrado.xml");
    // The hyphen and the blank are stripped before sending: 789-1000 100103 becomes 7891000100103,
    // the value found in the request, the result and the file names.
    EXPECT_TRUE(Gtin->Consultar(QStringLiteral("789-1000 100103")));

    const TGTINConsulta &c = Gtin->WebServices().Consulta();
    EXPECT_EQ(c.GTIN(), QStringLiteral("7891000100103"));
    EXPECT_EQ(c.versao(), QStringLiteral("1.00"));
    EXPECT_EQ(c.verAplic(), QStringLiteral("RS20240101"));
    EXPECT_EQ(c.cStat(), 9490);
    EXPECT_EQ(c.xMotivo(), QStringLiteral("Consulta realizada com sucesso"));
    EXPECT_EQ(c.tpGTIN(), 13);
    EXPECT_EQ(c.xProd(), QStringLiteral("LEITE CONDENSADO MOÇA 395G"));
    EXPECT_EQ(c.NCM(), QStringLiteral("04029900"));   // seven digits come back with the leading zero
    EXPECT_EQ(c.CEST(), QStringLiteral("1700700"));
    EXPECT_GT(c.dhResp(), 0);

    const TFakeSefaz::TChamada chamada = Sefaz.Ultima();
    EXPECT_TRUE(chamada.Problemas.isEmpty()) << chamada.Problemas.join(u';').toStdString();
    EXPECT_EQ(chamada.CertificadoCliente, TTestCertificates::Padrao().ClienteNome());
    EXPECT_EQ(chamada.Acao, kAcao);
    // Compared byte for byte, so a change in namespace order, spacing or the XML declaration shows
    // up here.
    EXPECT_EQ(chamada.Envelope,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
              "<soap12:Body><ccgConsGTIN xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin\">"
              "<nfeDadosMsg><consGTIN xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
              "<GTIN>7891000100103</GTIN></consGTIN></nfeDadosMsg></ccgConsGTIN></soap12:Body></soap12:Envelope>");

    EXPECT_EQ(Estados, (QList<TStatusDOZuGTIN>{stGTINConsulta, stGTINIdle}));
    EXPECT_EQ(Salvos(), (QStringList{QStringLiteral("7891000100103-cons-gtin.xml"),
                                     QStringLiteral("7891000100103-gtin.xml")}));
    EXPECT_TRUE(Log.contains(QStringLiteral("Inicio TGTINConsulta")));
    const QString resumo = Log.filter(QStringLiteral("Versão Layout")).value(0);
    EXPECT_TRUE(resumo.contains(QStringLiteral("Status Código: 9490 \r\n")));
    EXPECT_TRUE(resumo.contains(QStringLiteral("NCM: 04029900 \r\nCEST: 1700700 \r\n")));
}

TEST_F(GTINSefaz, EnvelopesSalvosQuandoPedido)
{
    Responder("encontrado.xml");
    // Adds the two envelope files; the plain request and answer are saved without it, as the
    // previous test shows.
    Gtin->Configuracoes().WebServices().SetSalvar(true);
    ASSERT_TRUE(Gtin->Consultar(QStringLiteral("7891000100103")));
    EXPECT_EQ(Salvos(), (QStringList{QStringLiteral("7891000100103-cons-gtin-soap.xml"),
                                     QStringLiteral("7891000100103-cons-gtin.xml"),
                                     QStringLiteral("7891000100103-gtin-soap.xml"),
                                     QStringLiteral("7891000100103-gtin.xml")}));
}

TEST_F(GTINSefaz, RecusaDoCatalogoPassaAdiante)
{
    Responder("nao-cadastrado.xml");
    // True means that the answer was understood, not that the barcode exists; the refusal travels
    // in cStat and xMotivo.
    EXPECT_TRUE(Gtin->Consultar(QStringLiteral("7891000100110")));
    const TGTINConsulta &c = Gtin->WebServices().Consulta();
    EXPECT_EQ(c.cStat(), 9494);
    EXPECT_EQ(c.xMotivo(), QStringLiteral("Rejeição: GTIN não existe no Cadastro Centralizado de GTIN"));
    EXPECT_EQ(c.NCM(), QStringLiteral("00000000"));
    EXPECT_TRUE(c.xProd().isEmpty());
}

TEST_F(GTINSefaz, EComercialSoltoEEntidades)
{
    Responder("e-comercial.xml");
    EXPECT_TRUE(Gtin->Consultar(QStringLiteral("7891000100103")));
    EXPECT_EQ(Gtin->WebServices().Consulta().xProd(), QStringLiteral("P&G SABÃO & CIA çç"));
}

// An answer that says nothing about the barcode is a failure, not a success with
// status 0.
class GTINRespostaIlegivel : public GTINSefaz, public testing::WithParamInterface<const char *> {};

TEST_P(GTINRespostaIlegivel, ConsultarFalha)
{
    Responder(GetParam());
    // An unreadable answer makes the call return false without raising; cStat stays 0, Msg has a
    // text and the component is idle again.
    EXPECT_FALSE(Gtin->Consultar(QStringLiteral("7891000100103")));
    EXPECT_EQ(Gtin->WebServices().Consulta().cStat(), 0);
    EXPECT_FALSE(Gtin->WebServices().Consulta().Msg().isEmpty());
    EXPECT_EQ(Gtin->Status(), stGTINIdle);
}

INSTANTIATE_TEST_SUITE_P(Respostas, GTINRespostaIlegivel,
                         testing::Values("sem-retorno.xml", "quebrado.xml", "ausente.xml"));

TEST_F(GTINSefaz, CodigoVazioAindaEhEnviado)
{
    Responder("nao-cadastrado.xml");
    EXPECT_TRUE(Gtin->Consultar(QString()));
    // An empty code is not stopped locally: it goes out as an opening and closing pair, and the
    // file names are left with just their suffixes.
    EXPECT_TRUE(Sefaz.Ultima().Mensagem.contains("<GTIN></GTIN>"));
    EXPECT_EQ(Salvos(), (QStringList{QStringLiteral("-cons-gtin.xml"), QStringLiteral("-gtin.xml")}));
}

TEST_F(GTINSefaz, SemSchemasNaoEnviaEFicaParado)
{
    Responder("encontrado.xml");
    // SetUp created the schema, so it is removed here. The error comes before sending and before
    // the first status change, which is why Estados stays empty.
    QFile::remove(Pasta.filePath(QStringLiteral("schemas/consGTIN_v1.00.xsd")));
    const QString erro = MensagemDe([&] { Gtin->Consultar(QStringLiteral("7891000100103")); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: "))) << erro.toStdString();
    EXPECT_EQ(Sefaz.Quantidade(), 0);
    EXPECT_TRUE(Estados.isEmpty());
}

TEST_F(GTINSefaz, FalhaDeTransmissaoVoltaAoRepouso)
{
    Sefaz.Servico(kCaminho, kAcao, [](const TFakeSefaz::TChamada &) {
        TFakeSefaz::TRespostaSefaz r;
        r.Status = 500;
        r.Corpo = TFakeSefaz::Falha(QStringLiteral("Receiver"), QStringLiteral("Serviço paralisado"));
        r.Bruto = true;
        return r;
    });
    // The text of the error is left open; the comparison rules out just the marker for a call that
    // raised nothing. What matters is that the status still returns to idle and that the log has
    // one error line.
    EXPECT_NE(MensagemDe([&] { Gtin->Consultar(QStringLiteral("7891000100103")); }), QStringLiteral("<nada levantado>"));
    EXPECT_EQ(Estados, (QList<TStatusDOZuGTIN>{stGTINConsulta, stGTINIdle}));
    EXPECT_TRUE(Log.filter(QStringLiteral("ERRO: ")).size() == 1);
}

TEST(GTINMensagens, ResultadoExtraidoSemCaixaEComPrefixo)
{
    // Tag names are compared without case and without prefix: the opening and closing tags differ
    // in case, and the content between them is returned. A missing element gives an empty result.
    EXPECT_EQ(ExtrairResultadoGTIN("<s:Body><r:CCGCONSGTINRESPONSE xmlns:r=\"x\"><a>1</a></r:ccgConsGTINResponse>"
                                   "</s:Body>"),
              "<a>1</a>");
    EXPECT_EQ(ExtrairResultadoGTIN("<x/>"), QByteArray());
    // Decoding makes a single pass, so a doubly escaped ampersand keeps one level of escaping.
    // Decimal 65 and hexadecimal 42 are A and B, and an entity with an unknown name is left as
    // written.
    EXPECT_EQ(DecodificarEntidadesHTML(QStringLiteral("&lt;a&gt; &amp;amp; &#65;&#x42; &Atilde; &desconhecida;")),
              QStringLiteral("<a> &amp; AB Ã &desconhecida;"));
    TConsultarGTIN c;
    c.GTIN = QStringLiteral("123");
    c.versao = QStringLiteral("1.00");
    EXPECT_EQ(c.GerarXML(QStringLiteral("http://www.portalfiscal.inf.br/nfe")),
              "<consGTIN xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><GTIN>123</GTIN></consGTIN>");
}
