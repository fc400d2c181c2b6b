/*
 * Drives both the customer record and the registry query behind it over TLS to a local fake
 * server, then checks the request received and the fields filled. The fixture prepares database
 * rows, a services file holding the fake's address and process-wide installation settings; each
 * test then stores a certificate row and says what the server answers. The parameterised test
 * works through the record, where typing CNPJ_CPF starts the query, while the later ones create
 * the query object and call Consultar before Consulta. Environment variables, settings and static
 * callbacks outlive a test, so TearDown has to put them back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <memory>

#include "config/settings/TSysCfgGeral.h"
#include "pessoas/tests/BasePessoas.h"
#include "FakeSefaz.h"
#include "FakeSefazConsultas.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDOZuHTTP.h"
#include "TestCertificates.h"
#include "config/TSysCfgSegredo.h"
#include "config/files/TCfgArquivosIni.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/TCad_Cliente.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "emission/TOtr_NotaFiscalEletronicaConsultaCadastro.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "enums/TCadRegimeApuracaoICMS.h"

// The automatic fill of a new company from the SEFAZ taxpayer registry, through the NF-e
// component set up with the default company's certificate, against the fake SEFAZ.

namespace {

const QString kServico = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4");
constexpr const char *kCaminho = "/ws/CadConsultaCadastro4.asmx";

// pInfCad is spliced in as it stands, so it must be well-formed XML; an empty one gives an answer
// that names no taxpayer. The CNPJ and UF in the header are fixed and do not echo the request,
// which is why the tests inspect the request separately.
QByteArray Retorno(int pCStat, const QByteArray &pInfCad)
{
    return "<nfeResultMsg xmlns=\"" + kServico.toUtf8() + "\"><retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
           "versao=\"2.00\"><infCons><verAplic>FAKE-CAD</verAplic><cStat>" + QByteArray::number(pCStat)
        + "</cStat><xMotivo>Consulta</xMotivo><UF>SP</UF><CNPJ>11222333000181</CNPJ><dhCons>2026-01-05T10:00:00-03:00"
          "</dhCons><cUF>35</cUF>" + pInfCad + "</infCons></retConsCad></nfeResultMsg>";
}

// Several values need converting on the way in: "1500 A" is expected as number 1500, CNAE 4711302
// as 4711-3/02, and the words SIMPLES NACIONAL as regime 2.
const QByteArray kCompleto =
    "<infCad><IE>110042490114</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF><cSit>1</cSit><indCredNFe>1</indCredNFe>"
    "<indCredCTe>4</indCredCTe><xNome>EMPRESA EXEMPLO LTDA</xNome><xFant>EXEMPLO</xFant>"
    "<xRegApur>SIMPLES NACIONAL</xRegApur><CNAE>4711302</CNAE><ender><xLgr>AVENIDA PAULISTA</xLgr>"
    "<nro>1500 A</nro><xCpl>SALA 2</xCpl><xBairro>BELA VISTA</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun>"
    "<CEP>01310100</CEP></ender></infCad>";
// Has no xFant and no CNAE, and its nro is not numeric: the trade name is then expected to repeat
// xNome, the number to read 0 and the fiscal CNAE to stay empty.
const QByteArray kMei =
    "<infCad><IE>110042490115</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF><cSit>1</cSit><indCredNFe>1</indCredNFe>"
    "<indCredCTe>4</indCredCTe><xNome>JOAO MEI</xNome><xRegApur>SIMPLES NACIONAL - MEI</xRegApur>"
    "<ender><xLgr>RUA A</xLgr><nro>S/N</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun>"
    "<CEP>01001000</CEP></ender></infCad>";

// Selects the row GravarCertificado writes: Valido and Vencido store TIPO 1, Loja stores TIPO 0
// and Nenhum stores nothing. The PFX and its password are the same for the three that write a row.
enum class TCert { Valido, Vencido, Nenhum, Loja };

struct Caso {
    const char *nome;
    TCert certificado;
    bool confiarCA;         // the test authority in the component's trust
    const char *uf;         // typed on the billing address
    int status;             // HTTP status of the fake's answer
    QByteArray corpo;       // empty: a SOAP fault
    int chamadas;           // requests the fake got
    const char *razao;      // expected RAZAO_SOCIAL (the typed one when nothing fills)
    const char *fantasia;
    const char *ie;
    // The cases expect 2 for SIMPLES NACIONAL, 4 for MEI and 0 when nothing was filled.
    int regime;
    const char *logradouro;
    int numero;             // 0: none
    const char *cnae;       // the fiscal profile's LKP_CNAE_CODIGO
};

const char *kDigitada = "DIGITADA PELO OPERADOR";

// Cases that expect no request still carry a complete answer, so a query sent by mistake would
// show up in the filled fields as well as in the count.
const Caso kCasos[] = {
    {"ContribuinteCadastradoPreencheTudo", TCert::Valido, true, "sp", 200, Retorno(111, kCompleto), 1,
     "EMPRESA EXEMPLO LTDA", "EXEMPLO", "110042490114", 2, "AVENIDA PAULISTA", 1500, "4711-3/02"},
    {"MeiSemFantasiaUsaONome", TCert::Valido, true, "sp", 200, Retorno(111, kMei), 1, "JOAO MEI", "JOAO MEI",
     "110042490115", 4, "RUA A", 0, ""},
    // No state typed yet: the company's own state's registry is asked.
    {"SemUFDigitadaPerguntaAoEstadoDaEmpresa", TCert::Valido, true, "", 200, Retorno(111, kCompleto), 1,
     "EMPRESA EXEMPLO LTDA", "EXEMPLO", "110042490114", 2, "AVENIDA PAULISTA", 1500, "4711-3/02"},
    {"UFDesconhecidaNaoConsulta", TCert::Valido, true, "XX", 200, Retorno(111, kCompleto), 0, kDigitada, "", "", 0,
     "", 0, ""},
    {"NaoCadastradoDeixaComoDigitado", TCert::Valido, true, "sp", 200, Retorno(259, QByteArray()), 1, kDigitada, "", "", 0,
     "", 0, ""},
    {"FalhaDaSefazDeixaComoDigitado", TCert::Valido, true, "sp", 500, QByteArray(), 1, kDigitada, "", "", 0, "", 0, ""},
    {"SemCertificadoNaoConsulta", TCert::Nenhum, true, "sp", 200, Retorno(111, kCompleto), 0, kDigitada, "", "", 0, "", 0,
     ""},
    {"CertificadoVencidoNaoConsulta", TCert::Vencido, true, "sp", 200, Retorno(111, kCompleto), 0, kDigitada, "", "", 0, "",
     0, ""},
    {"CertificadoDaLojaNaoConsulta", TCert::Loja, true, "sp", 200, Retorno(111, kCompleto), 0, kDigitada, "", "", 0, "", 0,
     ""},
    // The fake's authority is not trusted: the handshake fails, nothing is filled.
    {"ServidorNaoConfiavelNaoPreenche", TCert::Valido, false, "sp", 200, Retorno(111, kCompleto), 0, kDigitada, "", "", 0,
     "", 0, ""},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise a
// failure would show the struct as raw bytes.
void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

class ConsultaSefaz : public BasePessoas, public testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        // A fatal failure in the base only returns from the base's own SetUp, so without this
        // check the steps below would go on with a half-prepared fixture.
        if (HasFatalFailure())
            return;
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
        FSefaz = std::make_unique<TFakeSefaz>(TTestCertificates::Padrao());
        // The certificate's row goes to the temporary folder under its id: this test's own
        // folder, or another test process's certificate of the same id could be loaded. Set
        // after the test certificates exist: they live in the process's temporary folder.
        FTmpdirAntes = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FPasta.path()));
        const QString lCatalogo = FPasta.filePath(QStringLiteral("servicos.ini"));
        QFile f(lCatalogo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The address comes from the fake, so FSefaz has to exist before this is written. Only a
        // São Paulo section is given, which is the state every answered case asks.
        f.write(QStringLiteral("[NFe_SP_H]\r\nNfeConsultaCadastro_2.00=%1\r\n")
                    .arg(FSefaz->Url(QString::fromLatin1(kCaminho)))
                    .toUtf8());
        // QFile buffers its writes; closing puts the line on disk before anything opens the
        // catalogue by its path.
        f.close();
        TInstalacaoSefaz::Atual().IniServicos = lCatalogo;
        // The component's own 5-second time-out covers the whole TLS exchange with the
        // fake; on a loaded machine that is not enough and the request never arrives. The
        // installation's personal web-service settings give it a minute, as an operator of a
        // slow line would.
        QFile w(FPasta.filePath(QStringLiteral("WebServiceFiscal.ini")));
        ASSERT_TRUE(w.open(QIODevice::WriteOnly));
        w.write("[GERAL]\r\nUtilizarConfigPessoal=S\r\nTimeOut=60000\r\nTentativas=5\r\nIntervaloTentativas=500\r\n");
        w.close();
        // Points the program at the folder where WebServiceFiscal.ini was just written, so the
        // longer time-out is found there.
        TCfgArquivosIni::SetPastaExecutavel(FPasta.path());
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/");
        // The default company in São Paulo, homologation, layout 4.00.
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FK_UF_MUNICIPIO_IBGE) "
                                "values (90001, 1, 0, 2)"));
        Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFE_VERSAO = 3 where FK_EMPRESA = 1"));
        // The record reaches the query only through this static hook, so it must be in place
        // before a test types the document.
        TCad_Cadastro::ConsultaSefaz() = &TOtr_NotaFiscalEletronicaConsultaCadastro::ConsultaPadrao;
        // The code is stored with punctuation while the registry sends bare digits, so finding ID
        // 7 later shows that the code was formatted before the lookup.
        Executar(QStringLiteral("insert into CNAE (ID, CODIGO, DESCRICAO) values (7, '4711-3/02', 'COMERCIO VAREJISTA')"));
        Geral()->ConsultaAutomaticaCNPJ = 1;
        Geral()->CfgDefault()->EmpresaId = 1;
        // The customer comes first because the address and fiscal records are created on it. Only
        // c is owned here; e and fiscal are plain pointers that the fixture never deletes and that
        // must not be used once c is reset.
        c.reset(TBase::Create<TCad_Cliente>(nullptr, FBase.get()));
        e = TBase::Create<TCad_CadastroEnderecoFaturamento>(c.get());
        fiscal = TBase::Create<TCad_CadastroFiscal>(c.get());
        c->SetServeTela(true);
    }
    // The record goes first, while the database it was created on is still there; the base's
    // TearDown runs last for the same reason.
    void TearDown() override
    {
        c.reset();
        // The hook is static: left set, it would let later tests in this process start a query
        // when they type a document.
        TCad_Cadastro::ConsultaSefaz() = {};
        TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
        TInstalacaoSefaz::Atual() = {};
        TCfgArquivosIni::SetPastaExecutavel(QString());
        FSefaz.reset();
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        // Writing back an empty value would leave TMPDIR defined but empty, which is not the state
        // of a process that never had it, so a null value removes the variable.
        if (FTmpdirAntes.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FTmpdirAntes);
        BasePessoas::TearDown();
    }
    // Company 1's certificate row: the test's e-CNPJ, stored as the parameters screen stores it.
    void GravarCertificado(TCert pTipo)
    {
        if (pTipo == TCert::Nenhum)
            return;
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        {
            // The inner block ends the query's life before its transaction is committed.
            TAbsQuery q(&t);
            q.SQL().SetText(QStringLiteral(
                "insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, PASSWORD, CERTIFICADO_BLOB, "
                "NFE_CERTIFICADO_NRO_SERIE) values (1, 1, :TIPO, 1, 'empresa.pfx', :SENHA, :PFX, :SERIE)"));
            q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(pTipo == TCert::Loja ? 0 : 1);
            // The password is stored in protected form, never as plain text, matching what the
            // parameters screen would leave in the row.
            q.ParamByName(QStringLiteral("SENHA"))
                .SetAsString(TSysCfgSegredo::Proteger(TTestCertificates::Padrao().ClienteSenha()));
            q.ParamByName(QStringLiteral("PFX")).SetAsBlob(TTestCertificates::Padrao().ClienteRsaPfx());
            q.ParamByName(QStringLiteral("SERIE")).SetAsString(QStringLiteral("1A2B3C"));
            q.ExecSQL();
        }
        t.Commit();
        // Only the row's DATA_VENCIMENTO differs from the valid case: a run on 10 March stores 9
        // March while the PFX is unchanged. It comes after the commit because Executar does not
        // run on t.
        if (pTipo == TCert::Vencido)
            Executar(QStringLiteral("update CADASTRO_CERT_DIGITAL set DATA_VENCIMENTO = dateadd(-1 day to current_date)"));
    }
    TField *C(const char *n) { return c->Campo(QLatin1String(n)); }
    TField *E(const char *n) { return e->Campo(QLatin1String(n)); }

    // Holds the services file, WebServiceFiscal.ini and whatever goes to TMPDIR. It is deleted
    // with the fixture, after TearDown, so the paths stay good while the records are being
    // released.
    QTemporaryDir FPasta;
    QByteArray FTmpdirAntes;
    std::unique_ptr<TFakeSefaz> FSefaz;
    std::unique_ptr<TCad_Cliente> c;
    TCad_CadastroEndereco *e = nullptr;
    TCad_CadastroFiscal *fiscal = nullptr;
};

// The order matters: certificate, trust and the server's answer first, then the name and the
// state, and the document last, because typing it runs the query with whatever is in place by
// then.
TEST_P(ConsultaSefaz, NovaEmpresaPeloCNPJ)
{
    const Caso &k = GetParam();
    GravarCertificado(k.certificado);
    if (!k.confiarCA)
        TInstalacaoSefaz::Atual().ArquivoCAs.clear();
    FSefaz->Servico(QString::fromLatin1(kCaminho), QString(), [&k](const TFakeSefaz::TChamada &) {
        TFakeSefaz::TRespostaSefaz r;
        r.Status = k.status;
        // The fault is sent with Bruto set, whereas the body from Retorno, which has no SOAP
        // envelope of its own, is sent without it.
        if (k.corpo.isEmpty()) {
            r.Bruto = true;
            r.Corpo = TFakeSefaz::Falha(QStringLiteral("Receiver"), QStringLiteral("Servico indisponivel"));
        } else {
            r.Corpo = k.corpo;
        }
        return r;
    });
    QStringList lLog;
    TDOZuHTTP::SetOnLog([&](const QString &l) { lLog << l; });
    // The callback holds lLog by reference. The guard is declared after the list, so it is
    // destroyed first and the callback is gone before the list is.
    const auto lSemLog = qScopeGuard([] { TDOZuHTTP::SetOnLog({}); });

    c->Incluir();
    C("RAZAO_SOCIAL")->SetAsString(QString::fromLatin1(kDigitada));
    e->Incluir();
    E("UF")->SetAsString(QString::fromLatin1(k.uf));
    // Typing the document runs the fill; nothing it does may reach the operator as an error.
    EXPECT_NO_THROW(C("CNPJ_CPF")->SetAsString(QStringLiteral("11.222.333/0001-81")));

    // Fatal on purpose: the checks below read the last request, which exists only if the count is
    // right. The component's log is printed to show why a request did or did not go out.
    ASSERT_EQ(FSefaz->Quantidade(), k.chamadas) << lLog.join(QLatin1Char('\n')).toStdString();
    if (k.chamadas) {
        const TFakeSefaz::TChamada lChamada = FSefaz->Ultima();
        EXPECT_TRUE(lChamada.Problemas.isEmpty()) << lChamada.Problemas.join(QLatin1Char(';')).toStdString();
        // A typed "sp" and an empty state must both arrive as SP, and the document must have lost
        // its punctuation.
        EXPECT_TRUE(lChamada.Mensagem.contains("<UF>SP</UF>")) << lChamada.Mensagem.constData();
        EXPECT_TRUE(lChamada.Mensagem.contains("<CNPJ>11222333000181</CNPJ>")) << lChamada.Mensagem.constData();
        // The company's own e-CNPJ opened the connection.
        EXPECT_TRUE(lChamada.CertificadoCliente.contains(QLatin1String("EMPRESA EXEMPLO LTDA")))
            << lChamada.CertificadoCliente.toStdString();
    }
    EXPECT_EQ(C("RAZAO_SOCIAL")->AsString(), QString::fromUtf8(k.razao));
    EXPECT_EQ(C("FANTASIA")->AsString(), QString::fromUtf8(k.fantasia));
    EXPECT_EQ(C("INSCRICAO_RG")->AsString(), QString::fromUtf8(k.ie));
    EXPECT_EQ(C("REGIME_APURACAO_ICMS")->AsInteger(), k.regime);
    EXPECT_EQ(E("LOGRADOURO")->AsString(), QString::fromUtf8(k.logradouro));
    EXPECT_EQ(E("NUMERO")->AsInteger(), k.numero);
    // Without a fiscal row there is no CNAE to read, so an empty data set counts as an empty code.
    EXPECT_EQ(fiscal->DtSet()->IsEmpty() ? QString() : fiscal->Campo(QStringLiteral("LKP_CNAE_CODIGO"))->AsString(),
              QString::fromUtf8(k.cnae));
    if (QByteArray(k.cnae).size())
        EXPECT_EQ(fiscal->Campo(QStringLiteral("FK_CNAE"))->AsInteger(), 7);
    // A street is expected only in the cases that fill, so it marks them. The state must then read
    // SP even where it was typed in lower case or left empty.
    if (QByteArray(k.logradouro).size()) {
        EXPECT_EQ(E("UF")->AsString(), QStringLiteral("SP"));
        EXPECT_EQ(E("LKP_MUNICIPIO_CODIGO")->AsString(), QStringLiteral("3550308"));
    }
    // The fill leaves the record still being inserted: nothing is posted on the operator's behalf.
    EXPECT_EQ(c->DtSet()->State(), dsInsert);
    // The certificate's password is in no log line.
    EXPECT_FALSE(lLog.join(QLatin1Char('\n')).contains(TTestCertificates::Padrao().ClienteSenha()));
}

// The case's name becomes part of the test's name, so each must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Respostas, ConsultaSefaz, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoDocumento {
    const char *nome;
    const char *digitado;
    const char *enviado;  // the identifier element sent
};

// Punctuation is dropped before counting: 123.456.789-09 leaves 11 characters and goes as CPF,
// while 12.ABC.345/01DE-35 leaves 14, letters included, and goes as CNPJ.
const CasoDocumento kDocumentos[] = {
    {"OnzeCaracteresVaoComoCPF", "123.456.789-09", "<CPF>12345678909</CPF>"},
    {"DozeOuMaisVaoComoCNPJ", "11.222.333/0001-81", "<CNPJ>11222333000181</CNPJ>"},
    {"CNPJAlfanumericoComAsLetras", "12.ABC.345/01DE-35", "<CNPJ>12ABC34501DE35</CNPJ>"},
};

void PrintTo(const CasoDocumento &c, std::ostream *os) { *os << c.nome; }

// Reuses the fixture for plain TEST_F tests. They have no parameter, so GetParam must not be
// called in them.
class DocumentoConsultado : public ConsultaSefaz {};

// Straight through the query: the document as sent, the registry's regime words, and the
// cleared record of a failure.
TEST_F(DocumentoConsultado, DocumentoRegimeEFalhas)
{
    GravarCertificado(TCert::Valido);
    QByteArray lInfCad = kCompleto;
    // lInfCad is captured by reference, so changing it later changes the next answer without
    // installing the handler again.
    FSefaz->Servico(QString::fromLatin1(kCaminho), QString(), [&lInfCad](const TFakeSefaz::TChamada &) {
        TFakeSefaz::TRespostaSefaz r;
        r.Corpo = Retorno(111, lInfCad);
        return r;
    });
    std::unique_ptr<TOtr_NotaFiscalEletronicaConsultaCadastro> q(
        TBase::Create<TOtr_NotaFiscalEletronicaConsultaCadastro>(nullptr, 1));
    ASSERT_TRUE(q->Consultar());
    for (const CasoDocumento &d : kDocumentos) {
        const TInformacoesCadastro i = q->Consulta(QString::fromLatin1(d.digitado), QStringLiteral("sp"));
        EXPECT_TRUE(FSefaz->Ultima().Mensagem.contains(d.enviado)) << d.nome << FSefaz->Ultima().Mensagem.constData();
        EXPECT_EQ(i.FxNome, QStringLiteral("EMPRESA EXEMPLO LTDA")) << d.nome;
        EXPECT_EQ(i.FxRegApur, CadRegICMS_SIMPLES_NACIONAL);
        EXPECT_EQ(i.FcMun, 3550308);
    }
    // Outer spaces are ignored but case is not: "Simples Nacional" does not match the capitals and
    // falls to RPA, as NORMAL does.
    for (const auto &[lTexto, lRegime] : {std::pair{"SIMPLES NACIONAL - MEI", CadRegICMS_Mei},
                                          std::pair{"  SIMPLES NACIONAL ", CadRegICMS_SIMPLES_NACIONAL},
                                          std::pair{"Simples Nacional", CadRegICMS_RPA},
                                          std::pair{"NORMAL", CadRegICMS_RPA}})
        EXPECT_EQ(TOtr_NotaFiscalEletronicaConsultaCadastro::RegimeDe(QString::fromLatin1(lTexto)), lRegime) << lTexto;
    // An answer without a taxpayer, and a state that is none, give the cleared record.
    lInfCad.clear();
    EXPECT_TRUE(q->Consulta(QStringLiteral("11222333000181"), QStringLiteral("SP")).FxNome.isEmpty());
    // The unchanged count shows that XX is turned down before any request, unlike the empty answer
    // just above, which did come from the server.
    const int lAntes = FSefaz->Quantidade();
    EXPECT_TRUE(q->Consulta(QStringLiteral("11222333000181"), QStringLiteral("XX")).FCNPJ.isEmpty());
    EXPECT_EQ(FSefaz->Quantidade(), lAntes);
    // An empty document or state is asked of the operator; an empty answer asks SEFAZ nothing.
    QStringList lPerguntas;
    // Answers are handed out in order, document and then state; the spaces and lower case in the
    // second must not hinder the query. Once the list is used up the callback returns an empty
    // text, as a cancelled prompt does.
    QStringList lRespostas{QStringLiteral("11.222.333/0001-81"), QStringLiteral(" sp ")};
    TOtr_NotaFiscalEletronicaConsultaCadastro::Perguntar() = [&](const QString &t, const QString &p) {
        lPerguntas << t + QLatin1Char('|') + p;
        return lRespostas.isEmpty() ? QString() : lRespostas.takeFirst();
    };
    lInfCad = kCompleto;
    EXPECT_EQ(q->Consulta(QString(), QString()).FxNome, QStringLiteral("EMPRESA EXEMPLO LTDA"));
    EXPECT_EQ(lPerguntas, (QStringList{QStringLiteral("Digite o CPF/CNPJ|CPF/CNPJ:"),
                                       QStringLiteral("Digite a UF do Cliente/Fornecedor|UF")}));
    EXPECT_TRUE(FSefaz->Ultima().Mensagem.contains("<CNPJ>11222333000181</CNPJ>"));
    const int lDepoisDasPerguntas = FSefaz->Quantidade();
    EXPECT_TRUE(q->Consulta(QStringLiteral("11222333000181"), QString()).FxNome.isEmpty());  // cancelled
    EXPECT_TRUE(q->Consulta(QString(), QStringLiteral("SP")).FxNome.isEmpty());
    EXPECT_EQ(FSefaz->Quantidade(), lDepoisDasPerguntas);
    // The callback is static and refers to this test's local lists, so it has to be cleared before
    // they go out of scope.
    TOtr_NotaFiscalEletronicaConsultaCadastro::Perguntar() = {};
    // Without a certificate nothing is asked.
    Executar(QStringLiteral("delete from CADASTRO_CERT_DIGITAL"));
    // A second object is created once the row is gone, since q has already been set up with the
    // certificate.
    std::unique_ptr<TOtr_NotaFiscalEletronicaConsultaCadastro> s(
        TBase::Create<TOtr_NotaFiscalEletronicaConsultaCadastro>(nullptr, 1));
    EXPECT_FALSE(s->Consultar());
    EXPECT_TRUE(s->Consulta(QStringLiteral("11222333000181"), QStringLiteral("SP")).FxNome.isEmpty());
    EXPECT_EQ(FSefaz->Quantidade(), lDepoisDasPerguntas);
}

}  // namespace

// The test kit's registry: the request checked against its schema, the taxpayer canned by document.
class CadastroDoKit : public ConsultaSefaz {};

// Uses a server of its own with the kit on top; FSefaz from the fixture still runs but is no
// longer in the catalogue.
TEST_F(CadastroDoKit, RespostaPorDocumentoEPedidoNoSchema)
{
    GravarCertificado(TCert::Valido);
    TFakeSefaz lSefaz(TTestCertificates::Padrao());
    TFakeSefazConsultas lKit(lSefaz, QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/"));
    lKit.Contribuinte(QStringLiteral("11222333000181"), kMei);
    QFile f(TInstalacaoSefaz::Atual().IniServicos);
    // Truncating drops the address SetUp wrote, so the kit's line is the only one left. This has
    // to come before the query object is created.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((QStringLiteral("[NFe_SP_H]\r\n") + lKit.LinhaCadastro()).toUtf8());
    f.close();
    std::unique_ptr<TOtr_NotaFiscalEletronicaConsultaCadastro> q(
        TBase::Create<TOtr_NotaFiscalEletronicaConsultaCadastro>(nullptr, 1));
    ASSERT_TRUE(q->Consultar());
    const TInformacoesCadastro i = q->Consulta(QStringLiteral("11.222.333/0001-81"), QStringLiteral("SP"));
    EXPECT_EQ(lKit.Problemas(), QStringList());
    EXPECT_EQ(i.FxNome, QStringLiteral("JOAO MEI"));
    EXPECT_EQ(i.FIE, QStringLiteral("110042490115"));
    EXPECT_EQ(i.FxRegApur, CadRegICMS_Mei);
    EXPECT_EQ(i.FCep, QStringLiteral("01001000"));
    // A document the registry does not know: the cleared record.
    EXPECT_TRUE(q->Consulta(QStringLiteral("12345678909"), QStringLiteral("SP")).FxNome.isEmpty());
    EXPECT_EQ(lKit.Problemas(), QStringList());
    // Both queries reached the server, so the empty record for the unknown document comes from the
    // answer and not from a refusal to ask.
    EXPECT_EQ(lSefaz.Quantidade(), 2);
}
