// The processed document: built from texts, from the protocol fields, from a receipt or a
// situation answer, judged by the official procNFe schema; and the cases that must fail
// rather than join nothing, a broken text or another document's protocol.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "EDOZuDFeException.h"
#include "NFeW_Amostras.h"
#include "TProcDFe.h"
#include "TProcNFe.h"

namespace {

// The access key of the sample document. The protocols built here use it, and the answer files are
// searched by it, so changing the sample's data means changing this key and those files as well.
const QString kChave = QStringLiteral("35240311222333000181550010000010011123456780");
const QString kDados = QStringLiteral(ZELNAR_TEST_DATA "/respostas/");

// The number fills both the Id, after the letters ID, and nProt, so the two can't disagree.
// Passing another key gives a well-formed protocol that belongs to a different document.
QString Protocolo(const QString &AChave, const QString &ANProt = QStringLiteral("135240000000001"))
{
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID%2\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                          "<chNFe>%1</chNFe><dhRecbto>2024-03-05T14:31:02-03:00</dhRecbto><nProt>%2</nProt>"
                          "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
                          "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
        .arg(AChave, ANProt);
}

// Each test gets the same signed sample twice, as text in FNFe and as a file at FPathNFe, so that
// it can feed either input. CamposDoProtocolo is not called by SetUp; tests that want a filled
// record call it and then change what they need.
class ProcNFe : public testing::Test {
protected:
    void SetUp() override
    {
        TNFe N;
        NFeW::PreencherAmostra(N);
        // Comes before GerarXml so that the signature is part of the text the writer produces.
        NFeW::AssinaturaFicticia(N);
        TNFeXmlWriter w(&N);
        w.GerarXml();
        FNFe = QString::fromUtf8(w.Document()->Xml());
        // A wrong key would make the joins fail for an unrelated reason. A fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_EQ(w.ChaveNFe(), kChave);
        FPathNFe = FDir.filePath(QStringLiteral("nfe.xml"));
        // Local on purpose or not, its scope matters: the destructor closes the file, so the
        // content is on disk before a test reads it.
        QFile f(FPathNFe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FNFe.toUtf8());
    }

    // The record as the web-service layer leaves it after an authorisation.
    void CamposDoProtocolo(TProcNFe &P) const
    {
        P.Versao = QStringLiteral("4.00");
        P.PathNFe = FPathNFe;
        P.tpAmb = taHomologacao;
        P.verAplic = QStringLiteral("SP_NFE_PL009_V4");
        P.dhRecbto = EncodeDateTime(2024, 3, 5, 14, 31, 2, 0);
        P.nProt = QStringLiteral("135240000000001");
        P.digVal = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
        P.cStat = 100;
        P.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    }

    // Removes the folder and its files when the test object is destroyed, so nothing written by
    // one test is seen by the next.
    QTemporaryDir FDir;
    QString FNFe;
    QString FPathNFe;
};

// Preparar receives a record already filled by CamposDoProtocolo and only changes the source. It
// is a plain function pointer, so the lambdas in the table can't capture anything.
struct CasoFonte {
    const char *nome;
    void (*Preparar)(TProcNFe &P, const QString &ANFe);
};

// One row per way of obtaining the protocol. The row campos_do_protocolo changes nothing, which
// makes the plain fields the source.
const CasoFonte kFontes[] = {
    {"textos_prontos", [](TProcNFe &P, const QString &ANFe) {
         // Without the path, the document can only come from the text.
         P.PathNFe.clear();
         P.XML_NFe = ANFe;
         P.XML_prot = Protocolo(kChave);
     }},
    {"campos_do_protocolo", [](TProcNFe &, const QString &) {}},
    {"campos_com_mensagem_e_texto_a_escapar", [](TProcNFe &P, const QString &) {
         // The ampersand and angle brackets would break the XML if written raw, and the schema
         // check would then fail.
         P.cMsg = 200;
         P.xMsg = QStringLiteral("Cupom & nota <consulte>");
     }},
    {"recibo_com_o_protocolo_em_terceiro", [](TProcNFe &P, const QString &) {
         // With no number known, the access key is the only way to find the right protocol in the
         // batch.
         P.nProt.clear();
         P.PathRetConsReciNFe = kDados + QStringLiteral("retConsReciNFe-104-tres-protocolos.xml");
     }},
    {"recibo_do_envio_sincrono", [](TProcNFe &P, const QString &) {
         P.PathRetConsReciNFe = kDados + QStringLiteral("retEnviNFe-sincrono-autorizado.xml");
     }},
    {"situacao_autorizada", [](TProcNFe &P, const QString &) {
         P.PathRetConsSitNFe = kDados + QStringLiteral("retConsSitNFe-100-autorizada.xml");
     }},
};

// Takes WithParamInterface because ProcNFe already derives from testing::Test; TestWithParam would
// bring in that base a second time.
class ProcNFeFontes : public ProcNFe, public testing::WithParamInterface<CasoFonte> {};

TEST_P(ProcNFeFontes, MontaNfeProcValidoNoSchema)
{
    TProcNFe P;
    CamposDoProtocolo(P);
    GetParam().Preparar(P, FNFe);
    // On failure the alerts are printed, as GerarXML itself returns only false.
    ASSERT_TRUE(P.GerarXML()) << P.Gerador().ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
    const QString xml = P.Gerador().ArquivoFormatoXML;
    // The NFe element must follow the nfeProc tag directly, so an XML declaration carried over
    // from the document's own text would fail here.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
                                              "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns")))
        << xml.left(200).toStdString();
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</protNFe></nfeProc>")));
    EXPECT_TRUE(P.XML_prot.contains(QStringLiteral("<chNFe>") + kChave + QStringLiteral("</chNFe>")));
    // ErrosDeSchema returns the errors as text, so an empty string means that the document is
    // valid.
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8(), QStringLiteral("procNFe_v4.00.xsd")).toStdString(), "")
        << xml.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fontes, ProcNFeFontes, testing::ValuesIn(kFontes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ProcNFe, ReciboTomaOProtocoloDaChaveEAcertaOId)
{
    TProcNFe P;
    CamposDoProtocolo(P);
    // A number already known must not make the first protocol of the batch, another
    // document's, the one joined.
    P.nProt = QStringLiteral("135240000000777");
    P.PathRetConsReciNFe = kDados + QStringLiteral("retConsReciNFe-104-tres-protocolos.xml");
    ASSERT_TRUE(P.GerarXML());
    // The number from the matching protocol replaces the 777 set above, so the record and the
    // joined XML agree.
    EXPECT_EQ(P.nProt, QStringLiteral("135240000000778"));
    EXPECT_TRUE(P.XML_prot.contains(QStringLiteral("<infProt Id=\"ID135240000000778\">")));
    EXPECT_FALSE(P.XML_prot.contains(QStringLiteral("35240311222333000181550010000010031123456781")));
}

TEST_F(ProcNFe, CamposFormamIdHoraEFusoDaVersao)
{
    TProcNFe P;
    CamposDoProtocolo(P);
    // The number comes with its ID prefix already; the Id built from it must not carry the letters
    // twice.
    P.nProt = QStringLiteral("ID135240000000001");
    ASSERT_TRUE(P.GerarXML());
    EXPECT_TRUE(P.XML_prot.contains(QStringLiteral("<infProt Id=\"ID135240000000001\">")));
    EXPECT_TRUE(P.XML_prot.contains(QStringLiteral("<dhRecbto>2024-03-05T14:31:02-03:00</dhRecbto>")));

    TProcNFe V2;
    CamposDoProtocolo(V2);
    // The same fields under version 2.00: the receipt time loses its offset, while the 4.00 text
    // above ends in -03:00.
    V2.Versao = QStringLiteral("2.00");
    ASSERT_TRUE(V2.GerarXML());
    EXPECT_TRUE(V2.XML_prot.contains(QStringLiteral("<infProt Id=\"ID135240000000001\">")));
    EXPECT_TRUE(V2.XML_prot.contains(QStringLiteral("<dhRecbto>2024-03-05T14:31:02</dhRecbto>")));
    EXPECT_TRUE(V2.Gerador().ArquivoFormatoXML.contains(QStringLiteral("<nfeProc versao=\"2.00\"")));
}

TEST_F(ProcNFe, TextosJaMontadosNaoLeemArquivo)
{
    TProcNFe P;
    P.Versao = QStringLiteral("4.00");
    // The path leads nowhere, so any attempt to read it would end in the alert for a file not
    // found.
    P.PathNFe = FDir.filePath(QStringLiteral("nao-existe.xml"));
    // An enclosing processed document is dropped: only the NFe element is taken.
    P.XML_NFe = QStringLiteral("<nfeProc versao=\"4.00\">") + FNFe.mid(FNFe.indexOf(QStringLiteral("<NFe "))) +
                QStringLiteral("</nfeProc>");
    P.XML_prot = Protocolo(kChave);
    ASSERT_TRUE(P.GerarXML());
    EXPECT_EQ(P.Gerador().ArquivoFormatoXML.count(QStringLiteral("<nfeProc")), 1);
}

// APasta is the test's temporary folder, used to name files that don't exist there. alerta is
// looked up as part of the joined alerts, so other alerts may stand beside it.
struct CasoFalha {
    const char *nome;
    void (*Preparar)(TProcNFe &P, const QString &ANFe, const QString &APasta);
    const char *alerta;
};

const CasoFalha kFalhas[] = {
    // Nothing to join is no success.
    {"so_o_documento_sem_protocolo", [](TProcNFe &P, const QString &ANFe, const QString &) {
         // PathNFe and the protocol fields are still filled from CamposDoProtocolo, yet the call
         // must fail: once one of the two texts is given, the other isn't completed from a file or
         // from fields.
         P.XML_NFe = ANFe;
     }, "ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado"},
    {"so_o_protocolo_sem_documento", [](TProcNFe &P, const QString &, const QString &) {
         P.XML_prot = Protocolo(kChave);
     }, "ID:XR04/NFE(NFE) - Nenhum valor informado"},
    {"as_duas_respostas_informadas", [](TProcNFe &P, const QString &, const QString &) {
         // Each file would do on its own. Given together, neither is preferred and no protocol is
         // taken.
         P.PathRetConsReciNFe = kDados + QStringLiteral("retConsReciNFe-104-tres-protocolos.xml");
         P.PathRetConsSitNFe = kDados + QStringLiteral("retConsSitNFe-100-autorizada.xml");
     }, "ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado"},
    {"recibo_sem_protocolos", [](TProcNFe &P, const QString &, const QString &) {
         // nProt and the other fields remain set, but they are no fallback once an answer file is
         // named. The same holds for the situation answer in the next row.
         P.PathRetConsReciNFe = kDados + QStringLiteral("retConsReciNFe-105-em-processamento.xml");
     }, "ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado"},
    {"situacao_sem_protocolo", [](TProcNFe &P, const QString &, const QString &) {
         P.PathRetConsSitNFe = kDados + QStringLiteral("retConsSitNFe-217-nao-consta.xml");
     }, "ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado"},
    {"campos_sem_numero_de_protocolo", [](TProcNFe &P, const QString &, const QString &) {
         P.nProt.clear();
     }, "ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado"},
    {"protocolo_de_outra_chave", [](TProcNFe &P, const QString &ANFe, const QString &) {
         P.XML_NFe = ANFe;
         // Both texts are complete; only the key differs, which shows that the two keys are
         // compared before joining.
         P.XML_prot = Protocolo(QStringLiteral("35240311222333000181550010000010031123456781"));
     }, "ID:XR02/PROTOCOLO/chNFe(Chave de acesso do protocolo) - Protocolo de outra NF-e"},
    {"documento_sem_elemento_NFe", [](TProcNFe &P, const QString &, const QString &) {
         // The Id carries the right key, so the failure comes from the missing NFe element and not
         // from a mismatch.
         P.XML_NFe = QStringLiteral("<infNFe Id=\"NFe%1\"/>").arg(kChave);
         P.XML_prot = Protocolo(kChave);
     }, "ID:XR03/nfeProc(Documento processado) - XML mal formado"},
    {"documento_inexistente", [](TProcNFe &P, const QString &, const QString &APasta) {
         P.PathNFe = APasta + QStringLiteral("/nao-existe.xml");
     }, "ID:XR04/NFE(NFE) - Arquivo não encontrado"},
    {"recibo_inexistente", [](TProcNFe &P, const QString &, const QString &APasta) {
         P.PathRetConsReciNFe = APasta + QStringLiteral("/nao-existe.xml");
     }, "ID:XR06/PROTOCOLO(PROTOCOLO) - Arquivo não encontrado"},
    {"situacao_inexistente", [](TProcNFe &P, const QString &, const QString &APasta) {
         P.PathRetConsSitNFe = APasta + QStringLiteral("/nao-existe.xml");
     }, "ID:XR06/SITUAÇÃO(SITUAÇÃO) - Arquivo não encontrado"},
};

class ProcNFeFalhas : public ProcNFe, public testing::WithParamInterface<CasoFalha> {};

TEST_P(ProcNFeFalhas, FalhaComAlertaENadaMontado)
{
    TProcNFe P;
    CamposDoProtocolo(P);
    // Stands for the output of an earlier call. The last check asks only that no joined document
    // is there, not that this text is gone.
    P.Gerador().ArquivoFormatoXML = QStringLiteral("anterior");
    GetParam().Preparar(P, FNFe, FDir.path());
    EXPECT_FALSE(P.GerarXML());
    const QStringList &alertas = P.Gerador().ListaDeAlertas;
    EXPECT_TRUE(alertas.join(QLatin1Char('\n')).contains(QString::fromUtf8(GetParam().alerta)))
        << alertas.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(P.Gerador().ArquivoFormatoXML.contains(QStringLiteral("<nfeProc")));
}

INSTANTIATE_TEST_SUITE_P(Falhas, ProcNFeFalhas, testing::ValuesIn(kFalhas),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- TProcDFe

TProcDFe NovoProcDFe()
{
    return TProcDFe(QStringLiteral("4.00"), QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""),
                    QStringLiteral("nfeProc"), QStringLiteral("NFe"));
}

TEST_F(ProcNFe, ProcDFeDosTextosValidoNoSchema)
{
    TProcDFe P = NovoProcDFe();
    P.XML_DFe = FNFe;
    P.XML_prot = Protocolo(kChave);
    const QString xml = P.GerarXML();
    // Unlike TProcNFe, this class returns the text without an XML declaration and writes xmlns
    // before versao.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe xmlns")));
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8(), QStringLiteral("procNFe_v4.00.xsd")).toStdString(), "");
}

TEST_F(ProcNFe, ProcDFeDoReciboAchaAChaveForaDoPrimeiro)
{
    TProcDFe P = NovoProcDFe();
    P.PathDFe = FPathNFe;
    P.nProt = QStringLiteral("ID 135240000000777");   // a known number never picks another key's protocol
    P.PathRetConsReciDFe = kDados + QStringLiteral("retConsReciNFe-104-tres-protocolos.xml");
    const QString xml = P.GerarXML();
    ASSERT_FALSE(xml.isEmpty());
    // No key was set: it is read from the document, and it then selects the protocol in the batch.
    EXPECT_EQ(P.chDFe, kChave);
    EXPECT_EQ(P.nProt, QStringLiteral("135240000000778"));
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8(), QStringLiteral("procNFe_v4.00.xsd")).toStdString(), "");
}

TEST_F(ProcNFe, ProcDFeDosCamposUsaSoOsDigitosDoNumero)
{
    TProcDFe P = NovoProcDFe();
    P.PathDFe = FPathNFe;
    P.tpAmb = taHomologacao;
    P.verAplic = QStringLiteral("SVRS202401251654");
    P.dhRecbto = EncodeDateTime(2024, 3, 5, 14, 31, 2, 0);
    // Only the digits count, so the Id gets the prefix once and nProt gets none, as the schema
    // check below confirms.
    P.nProt = QStringLiteral("ID135240000000001");
    P.cStat = 100;
    P.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    const QString xml = P.GerarXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<infProt Id=\"ID135240000000001\"><tpAmb>2</tpAmb>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhRecbto>2024-03-05T14:31:02-03:00</dhRecbto>")));
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8(), QStringLiteral("procNFe_v4.00.xsd")).toStdString(), "");
}

TEST_F(ProcNFe, ProcDFeFalhas)
{
    TProcDFe semArquivo = NovoProcDFe();
    semArquivo.PathDFe = FDir.filePath(QStringLiteral("nao-existe.xml"));
    // EXPECT_THROW checks only the type. The inner handler compares the message and throws again
    // so that the macro still sees the exception.
    EXPECT_THROW(
        {
            try {
                semArquivo.GerarXML();
            } catch (const EDOZuDFeException &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Arquivo não encontrado"));
                throw;
            }
        },
        EDOZuDFeException);

    const QString semChave = FDir.filePath(QStringLiteral("sem-chave.xml"));
    QFile f(semChave);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The infNFe has no Id, so there is no key to take from this document.
    f.write("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\"/></NFe>");
    // Closed by hand because f lives until the end of the test, and buffered text might not be on
    // disk when GerarXML reads the file.
    f.close();
    TProcDFe P = NovoProcDFe();
    P.PathDFe = semChave;
    // A number is given so that its absence can't be what stops the call; the message must name
    // the key.
    P.nProt = QStringLiteral("1");
    EXPECT_THROW(
        {
            try {
                P.GerarXML();
            } catch (const EDOZuDFeException &e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Numero da chave da DFe:Nenhum valor informado"));
                throw;
            }
        },
        EDOZuDFeException);

    TProcDFe outra = NovoProcDFe();
    outra.XML_DFe = FNFe;
    outra.XML_prot = Protocolo(QStringLiteral("35240311222333000181550010000010031123456781"));
    // A protocol of another key gives an empty string and no exception, so callers have to check
    // the result as well as catch. A document without any protocol, below, ends the same way.
    EXPECT_EQ(outra.GerarXML(), QString());

    TProcDFe soDocumento = NovoProcDFe();
    soDocumento.XML_DFe = FNFe;
    EXPECT_EQ(soDocumento.GerarXML(), QString());
}

} // namespace
