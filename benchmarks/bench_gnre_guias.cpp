// The invoice's GNRE guide: one ICMS-ST guide issued end to end against the fake GNRE
// services (configuration, batch, two "still processing" answers with the waits injected to
// 0, the result, the three files and the stored row) on embedded Firebird; and 100 returned
// guides laid out as the three-copy guide form in one PDF.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchFirebird.h"
#include "FakeGnre.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "TestCertificates.h"
#include "ZelnarBench.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgSegredo.h"
#include "config/files/TCfgArquivosIni.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGuiasRetorno.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "gnre/TExp_GNREOnlineWebService.h"
#include "gnre/TOtr_DOZuGNREGuiaRL.h"
#include "gnre/TOtr_GNREWebService.h"
#include "gnre/TPortaOperadorGnre.h"
#include "gnre/TfrlGuiaRL.h"

namespace {

// One benchmark issues an invoice's guide through local fake services, the other turns a fake
// answer into guides and times only their PDF. Preparar fills the database, the settings and the
// callbacks that stand in for the operator; the end-to-end benchmark calls it first, then starts
// its fakes, points the installation settings at them and adds a fresh invoice per iteration. The
// PDF benchmark needs none of that and shares only the temporary folder. That folder is a
// function-local static, created on first use and removed when the process ends.
QTemporaryDir &Pasta()
{
    static QTemporaryDir lPasta;
    return lPasta;
}

// Holds the last invoice ID used. It is incremented before use, so the first invoice is 1001, and
// it is never reset, so repetitions of the benchmark do not insert the same ID twice.
int gNota = 1000;

// Company 1 in São Paulo with its e-CNPJ, a customer in Minas Gerais, the operator's answers.
void Preparar()
{
    // The library calls the benchmark function again for each repetition, and the fixed IDs
    // inserted below (50, 901) could not be inserted a second time.
    static bool lFeito = false;
    if (lFeito)
        return;
    lFeito = true;
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("gnre.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TBaseDadosPadrao::BD()->Conectar(c);
    TCfgArquivosIni::SetPastaExecutavel(Pasta().path());
    TCfgArquivosIni::SetPastaInstalacao(Pasta().path());
    TSysCfgGlobals::INICIALIZAR();
    GSysCfg()->Carregado = true;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // Company 1 is updated, not inserted, so its row must already be in the base. It takes the
    // CNPJ of the test client certificate, so the issuer and the certificate agree.
    for (const QString &s : {
             QStringLiteral("update CADASTRO set CNPJ_CPF = '%1', FISICA_JURIDICA = 'J', RAZAO_SOCIAL = 'LOJA MODELO' "
                            "where ID = 1").arg(TTestCertificates::Padrao().ClienteRsaCNPJ()),
             QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, TIPO, LOGRADOURO, NUMERO, "
                            "CEP, FONE) values (1, 1, 0, 'SP', 'RUA', 'DAS FLORES', 1, '01001000', '1133334444')"),
             QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, FISICA_JURIDICA, CONTRIBUINTE_ICMS) values "
                            "(50, 'CLIENTE MG', '11444777000161', 'J', 1)"),
             QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (50, 50, 0, 'MG')"),
             QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (901, 'VENDA', 0)"),
             QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1 where FK_EMPRESA = 1"),
         })
        b->ExecuteSQL(nullptr, s);
    // The row stores the path of the file written just below, so both must use the same file name.
    // The password goes through Proteger before it is stored.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, "
                                          "PASSWORD) values (1, 1, 1, 1, ?, ?)"),
                  {Variant(Pasta().filePath(QStringLiteral("empresa.pfx"))),
                   Variant(TSysCfgSegredo::Proteger(TTestCertificates::Padrao().ClienteSenha()))});
    QFile f(Pasta().filePath(QStringLiteral("empresa.pfx")));
    f.open(QIODevice::WriteOnly);
    f.write(TTestCertificates::Padrao().ClienteRsaPfx());
    f.close();
    TSysCfgEmpresaFiscalNFe *n = GSysCfg()->Empresa(1)->Fiscal()->NFe();
    n->Ambiente = ParImpAmb_Homologacao;
    n->RepositorioDiretorio = Pasta().filePath(QStringLiteral("xml"));
    n->UtilizaGNREOnline = true;
    // These callbacks answer at once in the operator's place, so no dialog can stop the run. Data
    // accepts without touching its output argument, which keeps the value the caller gave it.
    TPortaOperadorGnre &o = TPortaOperadorGnre::Instancia();
    o.Consultar = [](const QString &, const TGNRETiposBasicos &) { return 0; };
    o.Data = [](const QString &, const QString &, QString &) { return true; };
    // Every text prompt gets this same value and counts as confirmed.
    TPortaMensagem::SetDigitar([](const QString &, const QString &, QString &v) {
        v = QStringLiteral("35260311222333000181550010000015201000015206");
        return true;
    });
    TOtr_GNREWebService *d = TOtr_GNREWebService::getInstance();
    d->Aguardar = [](int) {};
    d->OnImprimir = [](const QString &, bool) {};
}

// Inserts an invoice whose ID is also its number. Customer 50 and order type 901 come from
// Preparar, which must have run before.
void NovaNota(int pId)
{
    TBaseDadosPadrao::BD()->ExecuteSQL(
        nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, NRO_NOTA, STATUS, "
                                "MODELO_DOC_FISCAL, DATA_EMISSAO, TOTAL_SUBS_TRIB_VALOR) values (?, 1, 50, 901, ?, 1, 24, "
                                "current_date, 150.25)"),
        {Variant(pId), Variant(pId)});
}

void BM_GnreGuiaNotaPontaAPonta(benchmark::State &state)
{
    Preparar();
    TFakeSefaz lSefaz(TTestCertificates::Padrao());
    TFakeGnre lFake(lSefaz, {});
    // The catalogue comes from lFake, which is new on every call of this function, so the file is
    // written again each time; opening it with WriteOnly discards the previous content. It is
    // closed before its path is handed to the settings, so that readers find it complete.
    const QString lCatalogo = Pasta().filePath(QStringLiteral("gnre.ini"));
    QFile f(lCatalogo);
    f.open(QIODevice::WriteOnly);
    f.write(lFake.Catalogo(QStringLiteral("H")).toUtf8());
    f.close();
    TInstalacaoSefaz::Atual().IniServicosGNRE = lCatalogo;
    TInstalacaoSefaz::Atual().PathSchemasGNRE = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/gnre/v1.00/");
    // The fake is built on the test certificates, so their CA file has to be the one used to check
    // its TLS connection.
    TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
    for (auto _ : state) {
        // The new invoice and the fake's answers are prepared with the clock stopped, leaving only
        // GerarGNRE in the measured time.
        state.PauseTiming();
        const int lId = ++gNota;
        NovaNota(lId);
        // One issue uses up the three answers: the first two polls get 401 and ask again, the
        // third gets 402 and ends the wait. They are therefore set again for each invoice.
        lFake.SetResultados({401, 401, 402});
        state.ResumeTiming();
        try {
            TExp_GNREOnlineWebService().GerarGNRE(lId, GnreExp_Normal);
        } catch (const Exception &e) {
            state.SkipWithError(e.Message().toStdString().c_str());
            break;
        }
    }
}
ZELNAR_BENCHMARK(BM_GnreGuiaNotaPontaAPonta)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_GnreGuiaPdf100(benchmark::State &state)
{
    const int lQuantidade = ZelnarBench::Tamanho(100, 3);
    QList<TFakeGnre::TGuiaRecebida> l;
    // Guides differ only in two fields: the first has 1 and 1001, the hundredth 100 and 1100.
    for (int i = 1; i <= lQuantidade; ++i)
        l.append({QStringLiteral("MG"), QStringLiteral("100099"), QStringLiteral("11222333000181"),
                  QStringLiteral("LOJA MODELO LTDA"), QString::number(i), QStringLiteral("2026-03-20"),
                  QString::number(1000 + i), 15025});
    auto c = TDOZuDFe::Create<TDOZuGNRE>();
    // The guides pass through the fake's XML answer and the reader for results, so the form
    // receives them as that reader fills them in. This happens once, before the timed loop.
    TOtr_DOZuGNREGuiaRL::LerGuiasDoResultado(
        QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("1"), 402, true, l)), c->GuiasRetorno());
    // These pointers refer to items owned by c, so c must outlive the loop and its list must not
    // change while they are in use.
    QList<const TGNRERetorno *> lGuias;
    for (int i = 0; i < c->GuiasRetorno().Count(); ++i)
        lGuias << &c->GuiasRetorno().Items(i).GNRE();
    for (auto _ : state) {
        // Each iteration builds a new form and writes to the same path, so the time includes
        // creation, loading, layout and the file itself.
        TfrlGuiaRLRetrato f;
        f.Carregar(lGuias);
        f.GravarPDF(Pasta().filePath(QStringLiteral("guias.pdf")));
    }
}
ZELNAR_BENCHMARK(BM_GnreGuiaPdf100)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
