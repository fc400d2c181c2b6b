/*
 * Runs each event type through the whole output path: fill a sample, generate the batch, sign it,
 * and validate the result. The signed text is checked twice by an external xmllint process, once
 * as a full envelope and once as a detail cut out by DetalheAvulso, and its signature is then
 * verified by the same TDFeSSL object. The tests need xmllint on the path and the schema folder on
 * disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "AssinaturaTeste.h"
#include "DOZuDFeSSL.h"
#include "NFeEvAmostras.h"
#include "TEventoNFe.h"
#include "dznAuxiliar.h"

// Every event request we write, signed with an RSA test certificate, against the official
// schemas: the batch envelope ("envEvento", whose detail the schema leaves open) and then the
// detail alone against the schema of its event code. xmllint is the independent judge.

namespace {

// ZELNAR_SHARED_DIR must be defined by the build as a quoted string, since it is joined to the
// literal beside it. The closing slash is needed because file names are appended directly.
const QString kPasta = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30/");

struct CasoSchema {
    const char *nome;
    TDOZuTipoEvento tipo;
    const char *schemaDetalhe;   // file of the detail's schema
    QStringList alertas;         // alerts the filled sample is expected to raise
};

// Each file name is appended to kPasta unchanged and must match the disk exactly, including the
// blank before the extension in the ImporALCZFM row. The alert lists are all empty, so a sample
// that raises any alert fails.
const CasoSchema kCasos[] = {
    {"CCe", teCCe, "e110110_v1.00.xsd", {}},
    {"Cancelamento", teCancelamento, "e110111_v1.00.xsd", {}},
    {"CancSubst", teCancSubst, "e110112_v1.00.xsd", {}},
    {"ComprEntrega", teComprEntregaNFe, "e110130_v1.00.xsd", {}},
    {"CancComprEntrega", teCancComprEntregaNFe, "e110131_v1.00.xsd", {}},
    {"EPEC", teEPECNFe, "e110140_v1.00.xsd", {}},
    {"AtorInteressado", teAtorInteressadoNFe, "e110150_v1.00.xsd", {}},
    {"InsucessoEntrega", teInsucessoEntregaNFe, "e110192_v1.00.xsd", {}},
    {"CancInsucessoEntrega", teCancInsucessoEntregaNFe, "e110193_v1.00.xsd", {}},
    {"ConcFinanceira", teConcFinanceira, "e110750_v1.00.xsd", {}},
    {"CancConcFinanceira", teCancConcFinanceira, "e110751_v1.00.xsd", {}},
    {"PedProrrog1", tePedProrrog1, "e111500_v1.00.xsd", {}},
    {"PedProrrog2", tePedProrrog2, "e111501_v1.00.xsd", {}},
    {"CanPedProrrog1", teCanPedProrrog1, "e111502_v1.00.xsd", {}},
    {"CanPedProrrog2", teCanPedProrrog2, "e111503_v1.00.xsd", {}},
    {"ManifConfirmacao", teManifDestConfirmacao, "e210200_v1.00.xsd", {}},
    {"ManifCiencia", teManifDestCiencia, "e210210_v1.00.xsd", {}},
    {"ManifDesconhecimento", teManifDestDesconhecimento, "e210220_v1.00.xsd", {}},
    {"ManifOperNaoRealizada", teManifDestOperNaoRealizada, "e210240_v1.00.xsd", {}},
    {"CancGenerico", teCancGenerico, "e110001_v1.00.xsd", {}},
    {"PagIntegLibCredPresAdq", tePagIntegLibCredPresAdq, "e112110_v1.00.xsd", {}},
    {"ImporALCZFM", teImporALCZFM, "e112120_v1.00 .xsd", {}},
    {"PerecFornecedor", tePerecPerdaRouboFurtoTranspContratFornec, "e112130_v1.00.xsd", {}},
    {"FornecNaoRealizPagAntec", teFornecNaoRealizPagAntec, "e112140_v1.00.xsd", {}},
    {"AtualizacaoDataPrevisaoEntrega", teAtualizacaoDataPrevisaoEntrega, "e112150_v1.00.xsd", {}},
    {"SolicApropCredPres", teSolicApropCredPres, "e211110_v1.00.xsd", {}},
    {"DestItemConsPessoal", teDestItemConsPessoal, "e211120_v1.00.xsd", {}},
    {"PerecAdquirente", tePerecPerdaRouboFurtoTranspContratAqu, "e211124_v1.00.xsd", {}},
    {"AceiteDebito", teAceiteDebitoApuracaoNotaCredito, "e211128_v1.00.xsd", {}},
    {"ImobilizacaoItem", teImobilizacaoItem, "e211130_v1.00.xsd", {}},
    {"SolicApropCredCombustivel", teSolicApropCredCombustivel, "e211140_v1.00.xsd", {}},
    {"SolicApropCredBensServicos", teSolicApropCredBensServicos, "e211150_v1.00.xsd", {}},
    {"TransfCredIBSSucessao", teManifPedTransfCredIBSSucessao, "e212110_v1.00.xsd", {}},
    {"TransfCredCBSSucessao", teManifPedTransfCredCBSSucessao, "e212120_v1.00.xsd", {}},
};

void PrintTo(const CasoSchema &C, std::ostream *os) { *os << C.nome; }

// xmllint's verdict; the empty text means valid.
QString ErrosXmllint(const QByteArray &AXml, const QString &ASchema)
{
    QTemporaryDir Pasta;
    const QString Arquivo = Pasta.filePath(QStringLiteral("doc.xml"));
    QFile f(Arquivo);
    // A short write counts as a failure too, because xmllint would otherwise judge a truncated
    // document.
    if (!f.open(QIODevice::WriteOnly) || f.write(AXml) != AXml.size())
        return QStringLiteral("cannot write ") + Arquivo;
    // The file must be closed before the process starts, so that xmllint sees all the bytes.
    f.close();
    QProcess p;
    // The arguments go as a list, without a shell, so blanks in a path need no quoting. The nonet
    // option keeps xmllint from fetching schemas over the network.
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                        ASchema, Arquivo});
    // False covers both a run longer than 60 seconds and a program that could not be started, so a
    // machine without xmllint gets an error text and not a silent pass.
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

// The detail as a document of its own, in the layout's namespace.
QByteArray DetalheAvulso(const QByteArray &AXml)
{
    const qsizetype i = AXml.indexOf("<detEvento");
    const qsizetype f = AXml.indexOf("</detEvento>");
    if (i < 0 || f < 0)
        return QByteArray();
    // The closing tag is 12 characters long, and adding that to its position keeps it in the
    // slice.
    QByteArray det = AXml.mid(i, f + 12 - i);
    // The detail inherits its namespace from an outer element and loses it when cut out, so the
    // schema would not recognise it. Position 10 is just after "<detEvento", ahead of any
    // attributes already there.
    det.insert(10, " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    return det;
}

class NFeEvSchemas : public testing::TestWithParam<CasoSchema> {
protected:
    // Runs once for the suite and not once per case. The setting is global, so TearDownTestSuite
    // has to restore it for other suites in the same program.
    static void SetUpTestSuite()
    {
        TimeZoneConfPadrao().SetModoDeteccao(tzPCN);
    }
    static void TearDownTestSuite() { TimeZoneConfPadrao().SetModoDeteccao(tzSistema); }
};

TEST_P(NFeEvSchemas, AssinadoValidaNoEnvelopeENoDetalhe)
{
    const CasoSchema &C = GetParam();
    TEventoNFe Lote;
    Lote.Versao = QStringLiteral("1.00");
    Lote.idLote = 42;
    NFeEvAmostras::Preencher(Lote.Evento.New().InfEvento, C.tipo);
    ASSERT_TRUE(Lote.GerarXml());
    // Joining the lists into one text makes a mismatch print the alerts themselves.
    EXPECT_EQ(Lote.ListaDeAlertas().join(QLatin1Char('\n')).toStdString(), C.alertas.join(QLatin1Char('\n')).toStdString());

    TDFeSSL Ssl;
    // The libraries, the certificate and its password must all be set before Assinar is called.
    Ssl.SetSSLCryptLib(cryOpenSSL);
    Ssl.SetSSLXmlSignLib(xsLibXml2);
    Ssl.SetDadosPFX(TCertificadoRSATeste::Padrao().Pfx);
    Ssl.SetSenha(TCertificadoRSATeste::Padrao().Senha);
    const QByteArray Assinado = Ssl.Assinar(Lote.XmlEnvio.toUtf8(), QStringLiteral("evento"), QStringLiteral("infEvento"));
    ASSERT_TRUE(Assinado.contains("<SignatureValue>")) << Assinado.toStdString();

    EXPECT_EQ(ErrosXmllint(Assinado, kPasta + QStringLiteral("envEvento_v1.00.xsd")).toStdString(), "")
        << Assinado.toStdString();
    const QByteArray Det = DetalheAvulso(Assinado);
    ASSERT_FALSE(Det.isEmpty());
    EXPECT_EQ(ErrosXmllint(Det, kPasta + QLatin1String(C.schemaDetalhe)).toStdString(), "") << Det.toStdString();
    QString msg;
    // The signature is checked on the full signed text; Det would not do, as it has lost the
    // signature and gained a namespace declaration.
    EXPECT_TRUE(Ssl.VerificarAssinatura(Assinado, msg, QStringLiteral("infEvento"))) << msg.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Eventos, NFeEvSchemas, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
