/*
 * Sends a batch of guides from inside the started program to fake services and follows the result
 * as far as the text of the PDF. Environment variables point the component at the fake's
 * catalogue, schemas and certificate authority, and a reload on either side of the run keeps them
 * to this test. The script inserts what the company's set-up reads, calls EnviarGuiasDaEmpresa and
 * collects the PDFs from the repository folder. The checks then look at the fake's record of the
 * batch and run command-line tools on the PDF.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>

#include "AbrirPeloMenu.h"
#include "FakeGnre.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TestCertificates.h"
#include "GNREDaEmpresa.h"
#include "config/TSysCfgSegredo.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"

// The GNRE component as the program sets it up: zelnar started on a new database, ADMIN
// logged in, company 1 given its test certificate; the component takes the company's
// settings and certificate and sends a batch of two layout 2.00 guides to the fake GNRE
// services on loopback. The guides' PDF the authority returned is rendered and read back.
// The component has no screen of its own: the invoice's GNRE export will call it.

namespace {

// Waits up to a minute and returns the program's standard output; a non-zero exit code gives the
// marker text instead, which callers can compare against.
QString Executar(const QString &pPrograma, const QStringList &pArgumentos)
{
    QProcess p;
    p.start(pPrograma, pArgumentos);
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QStringLiteral("<falhou>");
}

} // namespace

TEST(GNREDaEmpresa, LoteDeDuasGuiasNoFakeEPdfDaGuia)
{
    TPeloOperador lOperador;
    // lFake is built on lSefaz, so this one is declared first and destroyed last.
    TFakeSefaz lSefaz(TTestCertificates::Padrao());
    TFakeGnre lFake(lSefaz, {QStringLiteral(ZELNAR_SHARED_DIR "/schemas/gnre/v1.00/")});
    QFile f(lOperador.Pasta.filePath(QStringLiteral("gnre.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The service addresses come from the running fake, so the catalogue is written for each run,
    // and the file is closed before anything reads it.
    f.write(lFake.Catalogo(QStringLiteral("H")).toUtf8());
    f.close();
    const QString lRepositorio = lOperador.Pasta.filePath(QStringLiteral("xml"));
    qputenv("ZELNAR_GNRE_SERVICOS", f.fileName().toUtf8());
    qputenv("ZELNAR_GNRE_SCHEMAS", ZELNAR_SHARED_DIR "/schemas/gnre/v1.00/");
    qputenv("ZELNAR_SEFAZ_CAS", TTestCertificates::Padrao().CAArquivo().toUtf8());
    // Has to follow the three variables, so that the installation settings are taken from them.
    TInstalacaoSefaz::Recarregar();

    QString lErro;
    QStringList lPdfs;
    int lGuiasLidas = 0;
    const int lSaida = lOperador.Executar({}, {1280, 800}, [&](TfMain *) {
        GravarNaBase(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                              "values (99001, 3550308, 'SAO PAULO', 'SP', 'SP')"));
        GravarNaBase(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FK_UF_MUNICIPIO_IBGE) "
                              "values (99001, 1, 0, 99001)"));
        // The repository lies inside the operator's folder, the same path the PDF search goes
        // through after the sending.
        GravarNaBase(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFE_VERSAO = 3, "
                              "NFE_DIRETORIO_REPOSITORIO = '%1' where FK_EMPRESA = 1").arg(lRepositorio));
        // The password is stored in the form Proteger gives it, and the certificate's bytes are
        // bound as a parameter because binary data can't be written into the SQL text.
        GravarNaBase(QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, PASSWORD, "
                              "CERTIFICADO_BLOB) values (99001, 1, 1, 1, 'empresa.pfx', '%1', :PFX)")
                   .arg(TSysCfgSegredo::Proteger(TTestCertificates::Padrao().ClienteSenha())),
               {{QStringLiteral("PFX"), TTestCertificates::Padrao().ClienteRsaPfx()}});
        const TResultadoGNREDaEmpresa lResultado = EnviarGuiasDaEmpresa(TBaseDadosPadrao::BD());
        lErro = lResultado.Erro;
        lGuiasLidas = lResultado.GuiasLidas;
        // Searches subfolders as well, so the check doesn't depend on how the repository is laid
        // out.
        for (QDirIterator it(lRepositorio, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            lPdfs << it.next();
    });
    qunsetenv("ZELNAR_GNRE_SERVICOS");
    qunsetenv("ZELNAR_GNRE_SCHEMAS");
    qunsetenv("ZELNAR_SEFAZ_CAS");
    // With the variables gone, this second reload keeps the fake's addresses from reaching later
    // tests in the same process.
    TInstalacaoSefaz::Recarregar();
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lErro.toStdString(), "");
    EXPECT_EQ(lOperador.Erros.toStdString(), "");
    EXPECT_EQ(lFake.Problemas(), QStringList());
    // An ASSERT, because the next check reads element 0.
    ASSERT_EQ(lFake.Lotes().size(), 1);
    // Both guides travel in the one batch, each with its own layout 2.00 element.
    EXPECT_EQ(lFake.Lotes().at(0).count("<TDadosGNRE versao=\"2.00\">"), 2);
    // The name on the client certificate the service last saw, proof that the connection used the
    // company's own certificate.
    EXPECT_EQ(lSefaz.Ultima().CertificadoCliente,
              QStringLiteral("EMPRESA EXEMPLO LTDA:") + TTestCertificates::Padrao().ClienteRsaCNPJ());
    EXPECT_EQ(lGuiasLidas, 2);
    // One PDF is expected for the whole batch; the tools below work on that first entry.
    ASSERT_EQ(lPdfs.size(), 1);
    // The page as an operator sees it, and its text.
    const QString lImagem = QStringLiteral(ZELNAR_BUILD_DIR "/operador_gnre_guia");
    // With -singlefile pdftoppm adds .png to the given name and no page number, which gives the
    // path tested next.
    EXPECT_NE(Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                    QStringLiteral("-singlefile"), lPdfs.first(), lImagem}),
              QStringLiteral("<falhou>"));
    EXPECT_TRUE(QFile::exists(lImagem + QStringLiteral(".png")));
    // The dash sends the text to standard output, from where Executar returns it.
    const QString lTexto = Executar(QStringLiteral("pdftotext"), {lPdfs.first(), QStringLiteral("-")});
    EXPECT_TRUE(lTexto.contains(TFakeGnre::LinhaDigitavel(1))) << lTexto.toStdString();
    // The first guide's 150.25 as printed, with a decimal comma.
    EXPECT_TRUE(lTexto.contains(QStringLiteral("R$ 150,25"))) << lTexto.toStdString();
}
