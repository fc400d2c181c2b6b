/*
 * Applies a company's settings and certificate to an NF-e component through SetCfg and compares
 * the component and the database rows with what is expected. The parameterised tests prepare
 * certificate rows or the environment first, call SetCfg once, and read a refusal as text through
 * Mensagem, which gives "<sem erro>" on success. The other two tests call SetCfg again on the same
 * component, since the first call writes the expiry back to the row and the proxy file can change
 * in between. A loadable certificate row is needed wherever success is expected.
 */
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "BaseEmissao.h"
#include "TDOZuNFe.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"

// A company's settings and certificate applied to a fiscal component: which certificate
// row wins, what the rows learn on the way, and what is refused before anything changes.

namespace {

// A certificate row: kind, where its file is, whether its blob is filled, its expiry.
enum class TArq { Existe, Ausente, Nenhum };
// Kind 0 is looked up in the store by serial number, kind 1 comes from a file or the blob, and 7
// stands for a kind that is skipped. The row's id is its position in the case plus one.
struct Linha {
    int tipo;
    TArq arquivo;
    bool blob;
    const char *vencimento;  // SQL expression, "" for null
    bool senhaCerta = true;
};

// The two id lists are compared as text with the output of Lista, so they must be ascending and
// joined by commas without spaces. A refusal case returns before that comparison, so its lists are
// not checked.
struct CasoCertificado {
    const char *nome;
    std::vector<Linha> linhas;
    int carregada;               // id of the row loaded (rows are ids 1, 2, ...); 0: the refusal
    const char *vencimentoNulo;  // ids whose DATA_VENCIMENTO is still null afterwards, "1,2"
    const char *semBlob;         // ids whose CERTIFICADO_BLOB is still null afterwards
};

// The database evaluates these expressions when the row is inserted, so the rows stay expired or
// valid whatever the day of the run.
const char *kPassado = "dateadd(-1 day to current_date)";
const char *kFuturo = "dateadd(300 day to current_date)";

// Rows are tried in id order until one loads. In SemArquivoNemBlobPulaALinha row 1 has neither
// file nor blob and is passed over, so its blob stays null ("1"); row 2 loads from its blob and
// gets its expiry, so no null expiry is left (""). In LojaAntesDoArquivoUsaALoja row 1 loads from
// the store, so row 2 is not reached and keeps its null expiry ("2").
const CasoCertificado kCasos[] = {
    {"TodosVencidosRecusaMesmoComArquivo",
     {{1, TArq::Existe, true, kPassado}, {1, TArq::Existe, true, kPassado}}, 0, "", ""},
    {"SemLinhaRecusa", {}, 0, "", ""},
    {"VencimentoNuloPreenchidoAoCarregar", {{1, TArq::Existe, true, ""}}, 1, "", ""},
    {"ArquivoAusenteCarregaDoBlob", {{1, TArq::Ausente, true, kFuturo}}, 1, "", ""},
    {"ArquivoExistenteEncheOBlob", {{1, TArq::Existe, false, kFuturo}}, 1, "", ""},
    {"SemArquivoNemBlobPulaALinha", {{1, TArq::Ausente, false, kFuturo}, {1, TArq::Ausente, true, ""}}, 2, "", "1"},
    {"SenhaErradaPassaParaAProxima",
     {{1, TArq::Existe, true, "", false}, {1, TArq::Ausente, true, ""}}, 2, "1", ""},
    {"PrimeiraCarregavelVence", {{1, TArq::Existe, true, ""}, {1, TArq::Existe, true, ""}}, 1, "2", ""},
    {"LojaAntesDoArquivoUsaALoja", {{0, TArq::Nenhum, false, ""}, {1, TArq::Existe, true, ""}}, 1, "2", "1"},
    {"TipoDesconhecidoPulado", {{7, TArq::Existe, true, ""}, {1, TArq::Existe, true, kFuturo}}, 2, "1", ""},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const CasoCertificado &c, std::ostream *os) { *os << c.nome; }

class CertificadoDaEmpresa : public BaseEmissao, public testing::WithParamInterface<CasoCertificado> {
protected:
    // The serial number of the test's e-CNPJ, as the store finds it.
    static QString SerieDoCertificado()
    {
        // A throwaway component reads the serial: library, PFX data and password are set before
        // the certificate is loaded, and the serial is read after that.
        auto d = TDOZuDFe::Create<TDOZuDFe>();
        d->Configuracoes().Geral().SetSSLLib(libOpenSSL);
        d->Configuracoes().Certificados().SetDadosPFX(TTestCertificates::Padrao().ClienteRsaPfx());
        d->Configuracoes().Certificados().SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
        d->SSL()->CarregarCertificado();
        return d->SSL()->CertNumeroSerie();
    }

};

QString Lista(const QString &pSql, BaseTemporaria *b, TAbsDataBase *pBase)
{
    (void)b;
    // The transaction starts after SetCfg has returned, so it sees what that call committed. No
    // rows give an empty string, which is how a case says that no id is expected.
    TAbsTransaction t(pBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSql);
    q.Open();
    QStringList r;
    while (!q.Eof()) {
        r << q.Field(0).AsString();
        q.Next();
    }
    q.Close();
    t.Commit();
    return r.join(QLatin1Char(','));
}

} // namespace

TEST_P(CertificadoDaEmpresa, PrimeiraLinhaQueCarregaVence)
{
    const CasoCertificado &k = GetParam();
    const QString lLoja = Pasta(QStringLiteral("loja"));
    // The folder must exist before the PFX is put in it; SetPathCertificados below makes it the
    // store where a kind 0 row is found by serial.
    QDir().mkpath(lLoja);
    ArquivoPfx(QStringLiteral("loja/empresa.pfx"));
    for (int i = 0; i < int(k.linhas.size()); ++i) {
        const Linha &l = k.linhas[size_t(i)];
        const QString lPath = l.arquivo == TArq::Existe ? ArquivoPfx(QStringLiteral("cert%1.pfx").arg(i + 1))
                              : l.arquivo == TArq::Ausente ? Pasta(QStringLiteral("sumiu%1.pfx").arg(i + 1))
                                                           : QString();
        Certificado(i + 1, l.tipo, lPath, l.blob, QString::fromLatin1(l.vencimento),
                    l.senhaCerta ? TTestCertificates::Padrao().ClienteSenha() : QStringLiteral("errada"),
                    l.tipo == 0 ? SerieDoCertificado() : QString());
    }
    // Blobs are written to the temporary folder under the row's id, so leftovers of an earlier run
    // could be taken for this run's files.
    QFile::remove(TPZ_Sistema::GetTempDir() + QStringLiteral("2.pfx"));
    QFile::remove(TPZ_Sistema::GetTempDir() + QStringLiteral("1.pfx"));

    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    nfe->SSL()->SetPathCertificados(lLoja);
    std::unique_ptr<TOtr_DfeSetCfgDOZu> a(TBase::Create<TOtr_DfeSetCfgDOZu>(nullptr, FBase.get()));
    qint32 lEmpresa = 1;
    const QString lErro = Mensagem([&] { a->SetCfg(nfe.get(), lEmpresa); });

    if (k.carregada == 0) {
        EXPECT_EQ(lErro, QString::fromUtf8(TOtr_DfeSetCfgDOZu::kSemCertificado));
        // No half-applied certificate is left behind.
        EXPECT_FALSE(nfe->SSL()->CertificadoLido());
        EXPECT_TRUE(nfe->Configuracoes().Certificados().ArquivoPFX().isEmpty());
        EXPECT_TRUE(nfe->Configuracoes().Certificados().NumeroSerie().isEmpty());
        return;
    }
    ASSERT_EQ(lErro, QStringLiteral("<sem erro>"));
    EXPECT_TRUE(nfe->SSL()->CertificadoLido());
    EXPECT_EQ(nfe->SSL()->CertCNPJ(), TTestCertificates::Padrao().ClienteRsaCNPJ());
    const Linha &lUsada = k.linhas[size_t(k.carregada - 1)];
    // The crypto library shows which route was taken: cryWinCrypt for the store, cryOpenSSL for a
    // PFX.
    EXPECT_EQ(nfe->Configuracoes().Geral().SSLCryptLib(), lUsada.tipo == 0 ? cryWinCrypt : cryOpenSSL);
    if (lUsada.arquivo == TArq::Ausente) {
        // The blob went to the temporary folder under the row's id, for its owner only.
        const QString lTemp = TPZ_Sistema::GetTempDir() + QStringLiteral("%1.pfx").arg(k.carregada);
        EXPECT_EQ(nfe->Configuracoes().Certificados().ArquivoPFX(), lTemp);
        EXPECT_EQ(QFileInfo(lTemp).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
        QFile::remove(lTemp);
    }
    EXPECT_EQ(Lista(QStringLiteral("select ID from CADASTRO_CERT_DIGITAL where DATA_VENCIMENTO is null order by ID"),
                    this, FBase.get()),
              QString::fromLatin1(k.vencimentoNulo));
    EXPECT_EQ(Lista(QStringLiteral("select ID from CADASTRO_CERT_DIGITAL where CERTIFICADO_BLOB is null order by ID"),
                    this, FBase.get()),
              QString::fromLatin1(k.semBlob));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Linhas, CertificadoDaEmpresa, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The expiry written on the first load filters the row by date on later calls.
TEST_F(BaseEmissao, VencimentoGravadoValeNasProximasChamadas)
{
    Certificado(1, 1, ArquivoPfx(), true, QString());
    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    std::unique_ptr<TOtr_DfeSetCfgDOZu> a(TBase::Create<TOtr_DfeSetCfgDOZu>(nullptr, FBase.get()));
    qint32 lEmpresa = 1;
    a->SetCfg(nfe.get(), lEmpresa);
    const TDateTime lVenc = nfe->SSL()->CertDataVenc();
    EXPECT_EQ(Valor(QStringLiteral("select cast(DATA_VENCIMENTO as date) - current_date from CADASTRO_CERT_DIGITAL"))
                  .AsInteger(),
              int(DateOf(lVenc) - Date()));
    // Just the column is moved to yesterday; the file and its certificate are unchanged, so the
    // refusal must come from the stored date.
    Executar(QStringLiteral("update CADASTRO_CERT_DIGITAL set DATA_VENCIMENTO = dateadd(-1 day to current_date)"));
    EXPECT_EQ(Mensagem([&] { a->SetCfg(nfe.get(), lEmpresa); }), QString::fromUtf8(TOtr_DfeSetCfgDOZu::kSemCertificado));
}

struct CasoAmbiente {
    const char *nome;
    const char *nfeAmbiente;  // SQL value
    bool baseDeTeste;
    const char *erro;         // "" none
    TDOZuTipoAmbiente ambiente;
};

// Here 0 means production and 1 homologation; null is treated like 0, and another value such as 5
// leaves the component's environment alone. The ambiente field is not compared when a refusal is
// expected.
const CasoAmbiente kAmbientes[] = {
    {"NuloNaBaseDeTesteRecusa", "null", true, TOtr_DfeSetCfgDOZu::kProducaoNaBaseDeTeste, taHomologacao},
    {"ProducaoNaBaseDeTesteRecusa", "0", true, TOtr_DfeSetCfgDOZu::kProducaoNaBaseDeTeste, taHomologacao},
    {"ProducaoNaBaseReal", "0", false, "", taProducao},
    {"HomologacaoNaBaseDeTeste", "1", true, "", taHomologacao},
    {"OutroValorDeixaComoEstava", "5", true, "", taHomologacao},
};

void PrintTo(const CasoAmbiente &c, std::ostream *os) { *os << c.nome; }

class AmbienteDaEmpresa : public BaseEmissao, public testing::WithParamInterface<CasoAmbiente> {};

TEST_P(AmbienteDaEmpresa, ProducaoSoNaBaseReal)
{
    const CasoAmbiente &k = GetParam();
    Certificado(1, 1, ArquivoPfx(), true, QString());
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = %1").arg(QLatin1String(k.nfeAmbiente)));
    DadosGerais->SetHomologacaoOnly(k.baseDeTeste);
    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    TWebServicesConf &ws = nfe->Configuracoes().WebServices();
    // Marker values that differ from the company's: a refusal must leave RJ and 9999, a success
    // must replace them with SP and 5000.
    ws.SetUF(QStringLiteral("RJ"));
    ws.SetTimeOut(9999);
    std::unique_ptr<TOtr_DfeSetCfgDOZu> a(TBase::Create<TOtr_DfeSetCfgDOZu>(nullptr, FBase.get()));
    qint32 lEmpresa = 1;
    const QString lErro = Mensagem([&] { a->SetCfg(nfe.get(), lEmpresa); });
    if (*k.erro) {
        EXPECT_EQ(lErro, QString::fromUtf8(k.erro));
        // Refused before the component changed.
        EXPECT_EQ(ws.UF(), QStringLiteral("RJ"));
        EXPECT_EQ(ws.TimeOut(), 9999);
        EXPECT_FALSE(nfe->SSL()->CertificadoLido());
        return;
    }
    EXPECT_EQ(lErro, QStringLiteral("<sem erro>"));
    EXPECT_EQ(ws.Ambiente(), k.ambiente);
    EXPECT_EQ(ws.UF(), QStringLiteral("SP"));
    EXPECT_EQ(ws.TimeOut(), 5000);
    EXPECT_EQ(ws.Tentativas(), 5);
    EXPECT_EQ(ws.SSLType(), LT_TLSv1_2);
}

INSTANTIATE_TEST_SUITE_P(Ambientes, AmbienteDaEmpresa, testing::ValuesIn(kAmbientes),
                         [](const auto &info) { return std::string(info.param.nome); });

// The proxy of the machine only when it is in use; blank or impossible folders become Documents.
TEST_F(BaseEmissao, ProxySoQuandoUtilizaEPastasEmBranco)
{
    Certificado(1, 1, ArquivoPfx(), true, QString());
    // One folder is blank, the other cannot be created because /proc takes no new directories, so
    // both fall back to Documents.
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_DIRETORIO_REPOSITORIO = '  ', "
                            "NFCE_DIRETORIO_REPOSITORIO = '/proc/impossivel/nfce'"));
    Escrever(QStringLiteral("proxyConfig.ini"), "[PROXY_CONFIGS]\r\nPROXY_HOST=proxy.local\r\nPROXY_PORT=3128\r\n"
                                                "PROXY_USER=u\r\nPROXY_PASS=\r\nPROXY_UTILIZA=N\r\n");
    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    std::unique_ptr<TOtr_DfeSetCfgDOZu> a(TBase::Create<TOtr_DfeSetCfgDOZu>(nullptr, FBase.get()));
    qint32 lEmpresa = 1;
    a->SetCfg(nfe.get(), lEmpresa);
    EXPECT_TRUE(nfe->Configuracoes().WebServices().ProxyHost().isEmpty());
    const QString lDocumentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(a->NFeRepositorio(), lDocumentos);
    EXPECT_EQ(a->NFCeRepositorio(), lDocumentos);
    EXPECT_EQ(QDir::cleanPath(nfe->Configuracoes().Arquivos().PathSalvar()), lDocumentos);

    Escrever(QStringLiteral("proxyConfig.ini"), "[PROXY_CONFIGS]\r\nPROXY_HOST=proxy.local\r\nPROXY_PORT=3128\r\n"
                                                "PROXY_USER=u\r\nPROXY_PASS=\r\nPROXY_UTILIZA=S\r\n");
    // The same adapter and component pick up the rewritten file, so the proxy settings must be
    // read again by a later SetCfg.
    a->SetCfg(nfe.get(), lEmpresa);
    EXPECT_EQ(nfe->Configuracoes().WebServices().ProxyHost(), QStringLiteral("proxy.local"));
    EXPECT_EQ(nfe->Configuracoes().WebServices().ProxyPort(), QStringLiteral("3128"));
    EXPECT_EQ(nfe->Configuracoes().WebServices().ProxyUser(), QStringLiteral("u"));
}
