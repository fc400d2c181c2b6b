// Processed event and cancellation files rebuilt from a consultation: the official schemas
// accept them, the event's signature still verifies, and the names are the key's.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "AssinaturaTeste.h"
#include "DOZuDFeSSL.h"
#include "NFeEvAmostras.h"
#include "NFeW_Amostras.h"
#include "TEventoNFe.h"
#include "TOtr_NotaFiscalEletronicaGeradorXML.h"
#include "TRetConsSitNFe.h"
#include "TRetEventoNFe.h"

namespace {

// The event as the consultation lists it: signed with the test certificate, with its answer.
void EventoConsultado(TRetEventoNFe &r, TDOZuTipoEvento ATipo, const QString &AXEvento)
{
    // The event is generated, signed as a batch, and then cut out of that batch to be wrapped
    // together with its answer. GerarXml has to come before Assinar, which signs the text left in
    // XmlEnvio.
    TEventoNFe w;
    w.Versao = QStringLiteral("1.00");
    NFeEvAmostras::Preencher(w.Evento.New().InfEvento, ATipo);
    w.GerarXml();
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SetDadosPFX(TCertificadoRSATeste::Padrao().Pfx);
    ssl.SetSenha(TCertificadoRSATeste::Padrao().Senha);
    QByteArray lAssinado = ssl.Assinar(w.XmlEnvio.toUtf8(), QStringLiteral("evento"), QStringLiteral("infEvento"));
    // The search text does not match a root such as envEvento, so the slice starts at the event
    // itself. The 9 is the length of the closing tag, which keeps that tag inside the slice.
    // Cutting bytes instead of rebuilding the element leaves the signed content as it was.
    const int i = lAssinado.indexOf("<evento");
    const QByteArray lEvento = lAssinado.mid(i, lAssinado.indexOf("</evento>") + 9 - i);
    const QString lCodigo = w.Evento[0].InfEvento.TipoEvento();
    const QString lChave = NFeEvAmostras::Chave();
    // The call to arg binds to the last literal alone, so a percent sign inside the signed event
    // is never taken for a placeholder. The retEvento element has no xmlns of its own and inherits
    // the wrapper's.
    r.XmlRetorno = QStringLiteral("<procEventoNFe versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">")
                   + QString::fromUtf8(lEvento)
                   + QStringLiteral("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP_EVENTOS_PL_100</verAplic>"
                                    "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
                                    "<chNFe>%1</chNFe><tpEvento>%2</tpEvento><xEvento>%3</xEvento><nSeqEvento>1</nSeqEvento>"
                                    "<dhRegEvento>2025-03-01T14:05:10-03:00</dhRegEvento><nProt>135250000000099</nProt>"
                                    "</infEvento></retEvento></procEventoNFe>")
                         .arg(lChave, lCodigo, AXEvento);
    // As the situation answer keeps it: each processed event with its own text.
    r.XML = r.XmlRetorno;
    EXPECT_TRUE(r.LerXml());
}

QString Executar(const QString &APrograma, const QStringList &AArgs, int &ACodigo)
{
    QProcess p;
    // With both channels merged, the returned text includes what the program wrote to its error
    // output, which the caller prints when the check fails.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(APrograma, AArgs);
    p.waitForFinished(60000);
    ACodigo = p.exitCode();
    return QString::fromUtf8(p.readAll());
}

struct CasoEvento {
    const char *nome;
    TDOZuTipoEvento tipo;
    // Goes into the answer part of the document, while texto below is looked for in the
    // regenerated file and comes from the sample event.
    const char *xEvento;
    const char *schema;
    const char *codigo;
    const char *texto;
};

const CasoEvento kEventos[] = {
    {"cancelamento", teCancelamento, "Cancelamento registrado", "procEventoCancNFe_v1.00.xsd", "110111",
     "Pedido cancelado pelo cliente"},
    {"carta_correcao", teCCe, "Carta de Correcao registrada", "procCCeNFe_v1.00.xsd", "110110", "leia-se Rua B"},
};

class GeradorEvento : public testing::TestWithParam<CasoEvento> {};

TEST_P(GeradorEvento, ValidaNoSchemaAssinaturaVerificaENomeDaChave)
{
    // The folder is deleted when this object goes out of scope, so it has to outlive the reading
    // and the xmlsec1 run.
    QTemporaryDir lPasta;
    TRetEventoNFe lEvento;
    EventoConsultado(lEvento, GetParam().tipo, QString::fromUtf8(GetParam().xEvento));
    // Neither level of nova/pasta exists yet; the file can be opened below only if the generator
    // creates the whole path.
    const QString lArquivo =
        TOtr_NotaFiscalEletronicaGeradorXML::XMLEvento(lPasta.filePath(QStringLiteral("nova/pasta")), lEvento);
    // The name is the key, the event code, the sequence in two digits and a suffix: for a
    // cancellation, the key followed by 11011101-procEventoNFe-regerado.xml.
    EXPECT_EQ(QFileInfo(lArquivo).fileName(), NFeEvAmostras::Chave() + QLatin1String(GetParam().codigo)
                                                  + QStringLiteral("01-procEventoNFe-regerado.xml"));
    QFile f(lArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray lXml = f.readAll();
    // The helper returns the schema errors as text, so an empty string means the document was
    // accepted and a failure prints the reasons.
    EXPECT_EQ(NFeW::ErrosDeSchema(lXml, QString::fromUtf8(GetParam().schema)).toStdString(), "");
    EXPECT_TRUE(lXml.contains(GetParam().texto));
    EXPECT_TRUE(lXml.contains("<nProt>135250000000099</nProt>"));
    int lCodigo = 0;
    // Without a DTD, xmlsec1 does not know that Id is an identifier, and the signature's reference
    // to infEvento could not be resolved; --id-attr tells it. The certificate is checked against
    // the test CA, and the file on disk is verified, not the bytes read above.
    const QString lSaida = Executar(QStringLiteral("xmlsec1"),
                                    {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"),
                                     QStringLiteral("http://www.portalfiscal.inf.br/nfe:infEvento"), QStringLiteral("--trusted-pem"),
                                     TCertificadoRSATeste::Padrao().CAArquivo, lArquivo},
                                    lCodigo);
    EXPECT_EQ(lCodigo, 0) << lSaida.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Eventos, GeradorEvento, testing::ValuesIn(kEventos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(GeradorCancelamento, ProcCancNFeComONomeDaChave)
{
    QTemporaryDir lPasta;
    // This document is built from the fields alone, with no stored XML to copy from, so each value
    // checked below has to come from here.
    TRetCancNFe c;
    c.tpAmb = taHomologacao;
    c.verAplic = QStringLiteral("SP_NFE_PL_006");
    c.cStat = 101;
    c.xMotivo = QStringLiteral("Cancelamento de NF-e homologado");
    c.chNFE = NFeEvAmostras::Chave();
    // Given as plain date and time parts; the -03:00 expected below is added when the value is
    // written.
    c.dhRecbto = EncodeDateTime(2025, 3, 1, 14, 5, 10, 0);
    c.nProt = QStringLiteral("135250000000100");
    const QString lArquivo = TOtr_NotaFiscalEletronicaGeradorXML::XMLCancelamento(lPasta.path(), c);
    EXPECT_EQ(QFileInfo(lArquivo).fileName(), NFeEvAmostras::Chave() + QStringLiteral("-can-regerado.xml"));
    QFile f(lArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray lXml = f.readAll();
    EXPECT_TRUE(lXml.contains("<procCancNFe versao=\"2.00\""));
    EXPECT_TRUE(lXml.contains("<nProt>135250000000100</nProt>"));
    EXPECT_TRUE(lXml.contains("<dhRecbto>2025-03-01T14:05:10-03:00</dhRecbto>"));
    // The situation reader takes it back.
    TRetConsSitNFe lLido;
    // Takes the bytes from the opening retCancNFe up to, but not including, the closing
    // procCancNFe, and puts them inside a situation answer. That shows the element written by the
    // generator has the shape TRetConsSitNFe reads.
    lLido.XmlRetorno = QStringLiteral("<retConsSitNFe versao=\"2.01\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><tpAmb>2</tpAmb>"
                                      "<verAplic>SP</verAplic><cStat>101</cStat><xMotivo>x</xMotivo><cUF>35</cUF>")
                       + QString::fromUtf8(lXml.mid(lXml.indexOf("<retCancNFe"), lXml.indexOf("</procCancNFe>") - lXml.indexOf("<retCancNFe")))
                       + QStringLiteral("</retConsSitNFe>");
    ASSERT_TRUE(lLido.LerXml());
    EXPECT_EQ(lLido.retCancNFe.nProt, c.nProt);
    // A key that is no key never reaches a file name.
    c.chNFE = QStringLiteral("../../x");
    // Only the key differs from the call that succeeded above, so the exception can be put down to
    // the key.
    EXPECT_ANY_THROW(TOtr_NotaFiscalEletronicaGeradorXML::XMLCancelamento(lPasta.path(), c));
}

}  // namespace
