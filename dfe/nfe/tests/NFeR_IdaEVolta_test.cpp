// Round trips: each sample document of the writer tests is written, read back into a fresh
// model, compared, and written again; the second writing must give the same bytes. Then the
// same samples are signed for real and judged by the official schema.
//
// Fields that do not survive a round trip, and why (one-way by design):
// | field                                   | why                                                       |
// |-----------------------------------------|-----------------------------------------------------------|
// | Ide.cNF, Ide.cDV, infNFe.ID             | the writer builds them from the key; cNF 0 reads as -2     |
// | dates with a UTC offset (dhEmi, ...)    | the offset is dropped on reading; writing puts the         |
// |                                         | configured one back (same bytes for the same state)        |
// | Prod.nItem                              | renumbered by position; the "nItem" attribute is not read |
// | Prod.vUnCom/vUnTrib beyond 10 places    | the layout writes ten                                      |
// | Currency fields beyond 4 places          | money keeps four                                           |
// | COFINS.vBCProd, ISSQN.indISSRet          | no element carries them                                    |
// | Ide.gCompraGov.refDFeAnt                 | read; not written: the layout has no place for it (alert)  |
// | veicProd, med, arma, comb, nRECOPI past  | read; the writer keeps only the first one filled of an     |
// | the first one filled in an item          | item (the layout takes one) and reports the others        |
// | ICMS and II of an item with ISSQN        | read; a service item writes ISSQN in their place           |
// | item IS with no base (vBCIS 0)           | read; written only with a CSTIS and a base                |
// | item IBSCBS with no cClassTrib           | read; written only with a CST and a classification        |
// | IBSCBSTot without an item IBSCBS group   | read; written only after an item wrote its group          |
// | ICMSUFDest with pICMSInterPart 0         | read; written only with a share of the partition          |
// | infRespTec.idCSRT, hashCSRT              | read; the writer takes them from its own settings          |
// | procNFe.Versao, PathNFe, XML_NFe, ...    | no element, or not read (protocol attributes)             |
// | procNFe.cMsg, xMsg                       | read, but the writer does not write them                  |
// | signature.IdSignature, IdSignatureValue  | not read: the writer leaves them out of NF-e signatures   |
// | Dest.indIEDest of an NFC-e without "dest"| reads as "non-taxpayer" (9)                               |
#include <QFile>

#include "AssinaturaTeste.h"
#include "DOZuDFeSSL.h"
#include "NFeW_Documentos.h"
#include "NFeW_Grupos.h"
#include "TNFeXmlReader.h"

namespace {

// A sample as a whole document, built either from the basic sample or from scratch.
struct CasoIdaEVolta {
    std::string nome;
    std::function<void(TNFe &)> preparar;
    // The tax-reform elements exist only from the layout package 010 on; none: a form the
    // 4.00 schemas no longer accept, signed and verified but not judged by them.
    const char *pacoteSchemas = "PL_009_V4";
};

void PrintTo(const CasoIdaEVolta &c, std::ostream *os) { *os << c.nome; }

// A QR code of the older form (nVersao=100) with every field its schema pattern asks for.
QString QrCodeAntigo()
{
    return QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?chNFe="
                          "35240311222333000181650010000010011123456781&nVersao=100&tpAmb=2"
                          "&dhEmi=%1&vNF=21.00&vICMS=3.78&digVal=%2&cIdToken=000001&cHashQRCode=%3")
        .arg(QString(50, QLatin1Char('a')), QString(56, QLatin1Char('b')), QString(40, QLatin1Char('C')));
}

// Beyond the writer's samples: the QR code of the older form, which the writer puts in a CDATA
// section (the schema judges the text inside it), and tax-reform header groups and totals.
const CasoIdaEVolta kExtras[] = {
    {"nfce_qrcode_antigo_com_marcas_cdata", [](TNFe &N) {
         NFeW::PreencherAmostra(N, 65);
         N.infNFeSupl.qrCode = QrCodeAntigo();
         N.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
     }},
    {"reforma_compra_governamental_e_pagamento_antecipado", [](TNFe &N) {
         NFeW::PreencherAmostra(N);
         N.Ide.cMunFGIBS = 3550308;
         TgCompraGov &g = N.Ide.gCompraGov;
         g.tpEnteGov = tcgMunicipios;
         g.pRedutor = 12.5;
         g.tpOperGov = togFornecimento;
         N.Ide.gPagAntecipado.refNFe.New().refDFEChave = QStringLiteral("35240311222333000181550010000010021123456785");
         N.Ide.gPagAntecipado.refNFe.New().refDFEChave = QStringLiteral("35240311222333000181550010000010031123456781");
     }, "PL_010_V1.30"},
    {"reforma_imposto_seletivo_e_total_com_tributos", [](TNFe &N) {
         NFeW::PreencherAmostra(N);
         N.Total.ISTot.vIS = 3.25;
         N.Total.vNFTot = 24.35;
     }, "PL_010_V1.30"},
    {"reforma_nota_de_debito", [](TNFe &N) {
         NFeW::PreencherAmostra(N);
         N.Ide.finNFe = fnDebito;
         N.Ide.tpNFDebito = tdTransferenciaCreditoCooperativa;
         // A debit note carries neither ICMS nor a payment of its own.
         N.Det[0].Imposto.ICMS = TICMS();
         N.pag[0].tPag = fpSemPagamento;
         N.pag[0].vPag = 0;
     }, "PL_010_V1.30"},
};

std::vector<CasoIdaEVolta> Amostras()
{
    std::vector<CasoIdaEVolta> r;
    for (const NFeW::CasoDocumento &c : NFeW::kDocumentos)
        r.push_back({c.nome, [c](TNFe &N) {
                         NFeW::PreencherAmostra(N, c.modelo);
                         c.preparar(N);
                     }});
    for (const NFeW::CasoSchema &c : NFeW::kSchemas)
        r.push_back({c.nome, c.preparar});
    for (const NFeW::CasoDocumento &c : NFeW::kDocumentosReforma)
        r.push_back({c.nome, [c](TNFe &N) {
                         NFeW::PreencherAmostra(N, c.modelo);
                         c.preparar(N);
                     }, "PL_010_V1.30"});
    for (const CasoIdaEVolta &c : kExtras)
        r.push_back(c);
    return r;
}

class NFeRIdaEVolta : public NFeW::Grupos, public testing::WithParamInterface<CasoIdaEVolta> {
protected:
    static void Ler(TNFe &ADestino, const QByteArray &AXml)
    {
        TNFeXmlReader leitor(&ADestino);
        leitor.SetArquivo(AXml);
        ASSERT_TRUE(leitor.LerXml());
    }
};

class NFeRIdaEVoltaQrCode : public NFeW::Grupos {};

// What every sample writes; the second writing compares the rest byte for byte.
void EsperarMesmoConteudo(const TNFe &A, const TNFe &B)
{
    EXPECT_EQ(B.infNFe.ID, A.infNFe.ID);
    EXPECT_DOUBLE_EQ(B.infNFe.Versao, A.infNFe.Versao);
    EXPECT_EQ(B.Ide.cNF, A.Ide.cNF);
    EXPECT_EQ(B.Ide.nNF, A.Ide.nNF);
    EXPECT_EQ(B.Ide.modelo, A.Ide.modelo);
    EXPECT_EQ(B.Ide.tpAmb, A.Ide.tpAmb);
    EXPECT_DOUBLE_EQ(B.Ide.dEmi, A.Ide.dEmi);
    EXPECT_EQ(B.Emit.CNPJCPF, A.Emit.CNPJCPF);
    EXPECT_EQ(B.Emit.CRT, A.Emit.CRT);
    EXPECT_EQ(B.Dest.CNPJCPF, A.Dest.CNPJCPF);
    ASSERT_EQ(B.Det.Count(), A.Det.Count());
    for (int i = 0; i < A.Det.Count(); ++i) {
        const TImposto &a = A.Det[i].Imposto;
        const TImposto &b = B.Det[i].Imposto;
        EXPECT_EQ(B.Det[i].Prod.cProd, A.Det[i].Prod.cProd);
        EXPECT_EQ(B.Det[i].Prod.vProd, A.Det[i].Prod.vProd);
        EXPECT_EQ(b.ICMS.CST, a.ICMS.CST);
        EXPECT_EQ(b.ICMS.CSOSN, a.ICMS.CSOSN);
        EXPECT_EQ(b.PIS.CST, a.PIS.CST);
        EXPECT_EQ(b.COFINS.CST, a.COFINS.CST);
    }
    EXPECT_EQ(B.Total.ICMSTot.vNF, A.Total.ICMSTot.vNF);
    EXPECT_EQ(B.Transp.modFrete, A.Transp.modFrete);
    EXPECT_EQ(B.pag.Count(), A.pag.Count());
    EXPECT_EQ(B.procNFe.nProt, A.procNFe.nProt);
    EXPECT_EQ(B.signature.SignatureValue, A.signature.SignatureValue);
}

TEST_P(NFeRIdaEVolta, LerEEscreverDeNovoDaOsMesmosBytes)
{
    TNFe original;
    GetParam().preparar(original);
    NFeW::AssinaturaFicticia(original);
    const QString primeira = Gerar(original);

    TNFe lido;
    Ler(lido, primeira.toUtf8());
    EsperarMesmoConteudo(original, lido);
    EXPECT_EQ(Gerar(lido).toStdString(), primeira.toStdString());
}

// The outstanding check of the writer: a real signature with an RSA test certificate, then
// the official schema; the signed text also reads back and is written again without breaking
// the signature.
TEST_P(NFeRIdaEVolta, AssinadoValidaNoSchemaEReescritoContinuaValido)
{
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SetDadosPFX(TCertificadoRSATeste::Padrao().Pfx);
    ssl.SetSenha(TCertificadoRSATeste::Padrao().Senha);

    TNFe original;
    GetParam().preparar(original);
    const QByteArray escrito = Gerar(original).toUtf8();
    ASSERT_FALSE(escrito.contains("<Signature"));
    const QByteArray assinado = ssl.Assinar(escrito, QStringLiteral("NFe"), QStringLiteral("infNFe"));
    const bool processado = assinado.contains("<nfeProc");
    const char *pacote = GetParam().pacoteSchemas;
    const QString schema = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/%1/%2")
                               .arg(QLatin1String(pacote ? pacote : ""),
                                    QLatin1String(processado ? "procNFe_v4.00.xsd" : "nfe_v4.00.xsd"));
    QString erro;
    if (pacote)
        EXPECT_TRUE(ssl.Validar(assinado, schema, erro)) << erro.toStdString();
    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, erro, QStringLiteral("infNFe"))) << erro.toStdString();

    TNFe lido;
    Ler(lido, assinado);
    EXPECT_FALSE(lido.signature.DigestValue.isEmpty());
    EXPECT_FALSE(lido.signature.X509Certificate.isEmpty());
    const QByteArray reescrito = Gerar(lido).toUtf8();
    if (pacote)
        EXPECT_TRUE(ssl.Validar(reescrito, schema, erro)) << erro.toStdString();
    EXPECT_TRUE(ssl.VerificarAssinatura(reescrito, erro, QStringLiteral("infNFe"))) << erro.toStdString();
}

// The older QR code goes in a real CDATA section, whose text the schema judges as it stands: both
// packages accept it, and the reader gives back the text without the markers.
TEST_F(NFeRIdaEVoltaQrCode, QrCodeAntigoEmCDATAValidaNosDoisPacotesEVoltaSemMarcas)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65);
    N.infNFeSupl.qrCode = QrCodeAntigo();
    N.infNFeSupl.urlChave = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
    NFeW::AssinaturaFicticia(N);
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<qrCode><![CDATA[") + QrCodeAntigo() + QStringLiteral("]]></qrCode>")))
        << Grupo(xml, QStringLiteral("infNFeSupl")).toStdString();
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8()).toStdString(), "");
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8(), QStringLiteral("../PL_010_V1.30/nfe_v4.00.xsd")).toStdString(), "");

    TNFe lido;
    TNFeXmlReader leitor(&lido);
    leitor.SetArquivo(xml.toUtf8());
    ASSERT_TRUE(leitor.LerXml());
    EXPECT_EQ(lido.infNFeSupl.qrCode, QrCodeAntigo());
}

INSTANTIATE_TEST_SUITE_P(Amostras, NFeRIdaEVolta, testing::ValuesIn(Amostras()),
                         [](const auto &info) { return info.param.nome; });

} // namespace
