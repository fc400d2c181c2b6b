// The writer frame, identification, parties and items: what goes where, what the model gets
// back, which alerts are registered, and that whole documents pass the official schema.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "NFeW_Amostras.h"
#include "NFeW_Documentos.h"
#include "dznAuxiliar.h"

namespace {

const QString kNenhum = QStringLiteral("Nenhum valor informado");

// Shared base for the tests below. A test fills a model, calls Gerar for the XML text and then
// asks TemAlerta about the alerts of that same run, which stay in FAlertas. The time zone is
// process-wide state, so it is pinned before each test and put back afterwards.
class NFeWriter : public testing::Test {
protected:
    // Expected strings such as 2024-03-05T14:30:00-03:00 carry the offset. With a detected zone
    // they would depend on the machine running the tests.
    void SetUp() override
    {
        // The copy has to come before the two setters, or TearDown would restore the pinned zone
        // instead of the caller's.
        FFusoAnterior.Assign(&TimeZoneConfPadrao());
        TimeZoneConfPadrao().SetModoDeteccao(tzManual);
        TimeZoneConfPadrao().SetTimeZoneStr(QStringLiteral("-03:00"));
    }
    void TearDown() override { TimeZoneConfPadrao().Assign(&FFusoAnterior); }

    // Takes the model by non-const reference because writing changes it: the ID, the check digit,
    // a drawn cNF and some texts are stored back. Pass a writer when the test sets options or
    // reads ChaveNFe afterwards; without one, a local writer is used and is gone on return.
    QString Gerar(TNFe &N, TNFeXmlWriter *AWriter = nullptr)
    {
        TNFeXmlWriter proprio(&N);
        TNFeXmlWriter &w = AWriter ? *AWriter : proprio;
        w.GerarXml();
        // Replaces the list of the previous call, so after two Gerar calls TemAlerta speaks for
        // the second one alone.
        FAlertas = w.ListaDeAlertas();
        return QString::fromUtf8(w.Document()->Xml());
    }
    // Case-sensitive search for a fragment inside any alert. Tests that pin the whole alert line
    // use FAlertas.contains instead, which on a QStringList compares complete strings.
    bool TemAlerta(const QString &ATrecho) const
    {
        for (const QString &l : FAlertas)
            if (l.contains(ATrecho))
                return true;
        return false;
    }
    // The text of the first element called ATag, or a marker when there is none.
    static QString Texto(const QString &AXml, const QString &ATag)
    {
        // Matches an opening tag without attributes and content without child nodes, so a CDATA
        // element counts as absent. The captured text is still escaped (A&amp;B stays so), and an
        // empty element gives an empty string, which differs from the marker.
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(ATag));
        const auto m = re.match(AXml);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<ausente>");
    }

    QStringList FAlertas;
    TTimeZoneConf FFusoAnterior;
};

// The key is built from the model: 35 (state), 2403 (year and month), the 14 digits of the CNPJ,
// 55 (model), 001 (series) and 000001001 (number) make the first 34 digits. Then come one digit
// for the emission type, eight for cNF and the check digit, 44 in all.
TEST_F(NFeWriter, ChaveIdENomeDoArquivoSaemDoDocumento)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    // A stale ID that belongs to no document; it must be overwritten, not reused as the key.
    N.infNFe.ID = QStringLiteral("NFe99999999999999999999999999999999999999999999");
    TNFeXmlWriter w(&N);
    const QString xml = Gerar(N, &w);
    const QString chave = w.ChaveNFe();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(chave.left(34), QStringLiteral("3524031122233300018155001000001001"));
    EXPECT_EQ(chave.mid(34, 1), QStringLiteral("1"));
    EXPECT_EQ(chave.mid(35, 8), QStringLiteral("12345678"));
    EXPECT_EQ(N.infNFe.ID, QStringLiteral("NFe") + chave);
    EXPECT_EQ(N.Ide.cDV, chave.right(1).toInt());
    EXPECT_TRUE(xml.contains(QStringLiteral("<infNFe Id=\"NFe%1\" versao=\"4.00\">").arg(chave)));
    EXPECT_EQ(w.ObterNomeArquivo(), chave + QStringLiteral("-nfe.xml"));

    // The same writer runs again on a changed model, so a key cached from the first run would show
    // up here.
    N.Ide.nNF = 1002;
    Gerar(N, &w);
    EXPECT_NE(w.ChaveNFe(), chave);
    // The number starts at position 25 of the key (2+4+14+2+3), and the NFe prefix of the ID
    // shifts it to 28.
    EXPECT_EQ(N.infNFe.ID.mid(28, 9), QStringLiteral("000001002"));
}

// Zero means that no code was chosen. The writer draws one and stores it in the model, so a second
// run finds a non-zero value and keeps it; without that, every run would yield another key and the
// earlier one would no longer match.
TEST_F(NFeWriter, CodigoNumericoZeroGanhaSorteioQueFicaNoModelo)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Ide.cNF = 0;
    TNFeXmlWriter w(&N);
    const QByteArray primeiro = (Gerar(N, &w)).toUtf8();
    EXPECT_NE(N.Ide.cNF, 0);
    // Padded with zeros to eight digits because the draw may be a smaller number, while its slot
    // in the key has a fixed width.
    EXPECT_EQ(QStringLiteral("%1").arg(N.Ide.cNF, 8, 10, QLatin1Char('0')), w.ChaveNFe().mid(35, 8));
    const QString chave = w.ChaveNFe();
    // Writing again is deterministic: same key, same bytes.
    EXPECT_EQ(Gerar(N, &w).toUtf8(), primeiro);
    EXPECT_EQ(w.ChaveNFe(), chave);
}

// The CNPJ slot follows two digits of state and four of year and month, hence position 6. The emit
// element is still written, with avulsa straight after it; the substitution concerns the key.
TEST_F(NFeWriter, CNPJDaAvulsaOcupaOLugarDoEmitenteNaChave)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Avulsa.CNPJ = QStringLiteral("00394460005887");
    N.Avulsa.xOrgao = QStringLiteral("SEFAZ");
    TNFeXmlWriter w(&N);
    const QString xml = Gerar(N, &w);
    EXPECT_EQ(w.ChaveNFe().mid(6, 14), QStringLiteral("00394460005887"));
    EXPECT_TRUE(xml.contains(QStringLiteral("</emit><avulsa><CNPJ>00394460005887</CNPJ><xOrgao>SEFAZ</xOrgao>")));
}

// The same model is written twice: first bare, with NFe as root, then with the protocol data
// filled in, where nfeProc wraps both NFe and protNFe. Each of nfeProc and the inner NFe declares
// the namespace.
TEST_F(NFeWriter, ProtocoloFazRaizNfeProcComProtNFeDepoisDeNFe)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe")));
    EXPECT_FALSE(xml.contains(QStringLiteral("nfeProc")));

    N.procNFe.nProt = QStringLiteral("135240000000001");
    N.procNFe.tpAmb = taHomologacao;
    N.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    N.procNFe.dhRecbto = EncodeDateTime(2024, 3, 5, 14, 31, 2, 0);
    N.procNFe.cStat = 100;
    N.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                            "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe")));
    // chNFe and digVal were left unfilled in procNFe and come out as empty elements: the writer
    // does not copy the document's own key into the protocol.
    EXPECT_TRUE(xml.contains(QStringLiteral("</NFe><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>"
                                            "<verAplic>SP_NFE_PL009_V4</verAplic><chNFe></chNFe><dhRecbto>2024-03-05T14:31:02-03:00</dhRecbto>"
                                            "<nProt>135240000000001</nProt><digVal></digVal><cStat>100</cStat>"
                                            "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")));
}

// The whole document, with every kind of node the writer makes (namespaces, attributes,
// escapes, accents kept, CDATA, signature, protocol): the same bytes each time it is written,
// and the bytes libxml2's own serialisation gives.
TEST_F(NFeWriter, DocumentoCompletoMesmosBytesDeLibXml2EmDuasEscritas)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, 3);
    NFeW::AssinaturaFicticia(N);
    // Covers ampersand, angle brackets, accents and both kinds of quotes. In element text the
    // first three characters are escaped, while the quotes stay as they are.
    N.Ide.natOp = QStringLiteral("VENDA & <DEVOLUÇÃO> \"A\" 'B'");
    N.Det[1].infAdProd = QStringLiteral("linha 1\r\nlinha 2 ção");
    // This link has no p= parameter, which makes the writer use CDATA, so its ampersands stay raw.
    N.infNFeSupl.qrCode = QStringLiteral("https://nfce.exemplo/qr?chNFe=1&nVersao=100&tpAmb=2&cDest=&dhEmi=x&vNF=1.00&cIdToken=000001");
    N.procNFe.nProt = QStringLiteral("135240000000001");
    N.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    TNFeXmlWriter w(&N);
    // Accents are stripped by default; the expected DEVOLUÇÃO needs this switched off.
    w.Opcoes()->RetirarAcentos = false;
    w.GerarXml();
    const QByteArray primeira = w.Document()->Xml();
    // Both sides serialise the same tree with the same save options, so a difference can come from
    // the serialiser alone. The comparison works on the raw bytes, without the trip through
    // QString that Gerar makes.
    EXPECT_EQ(primeira, SerializarComLibXml2(w.Document()->XmlDoc(), w.Document()->SaveOptions().Value()));
    EXPECT_TRUE(primeira.contains("<natOp>VENDA &amp; &lt;DEVOLUÇÃO&gt; \"A\" 'B'</natOp>"));
    EXPECT_TRUE(primeira.contains("<qrCode><![CDATA[https://nfce.exemplo/qr?chNFe=1&nVersao=100"));
    w.GerarXml();
    EXPECT_EQ(w.Document()->Xml(), primeira);
}

// One row per QR code rule. The name becomes part of the test name, so it must be unique and made
// of ASCII letters, digits and underscores.
struct CasoQrCode {
    const char *nome;
    double versao;
    const char *qrCode;
    const char *esperado;   // what follows <infNFeSupl>, or "" when there is no supplement
};

class NFeWriterQrCode : public NFeWriter, public testing::WithParamInterface<CasoQrCode> {};

// urlChave is filled in every case, so its absence from the output comes from a rule and not from
// an empty field. The expected text is compared as a prefix of the supplement's content, so a row
// may stop early.
TEST_P(NFeWriterQrCode, SuplementoComoOLayoutPede)
{
    const CasoQrCode &c = GetParam();
    TNFe N;
    NFeW::PreencherAmostra(N, 65);
    N.infNFe.Versao = c.versao;
    N.infNFeSupl.qrCode = QString::fromUtf8(c.qrCode);
    N.infNFeSupl.urlChave = QStringLiteral("www.fazenda.sp.gov.br/nfce/consulta");
    const QString xml = Gerar(N);
    // Wrapped in a QByteArray because comparing the char pointer with "" would compare addresses,
    // not contents.
    if (QByteArray(c.esperado).isEmpty())
        EXPECT_FALSE(xml.contains(QStringLiteral("infNFeSupl")));
    else
        EXPECT_TRUE(xml.contains(QStringLiteral("<infNFeSupl>") + QString::fromUtf8(c.esperado))) << xml.toStdString();
}

// A link with ?p= is written as escaped text; one with separate parameters goes into CDATA. An
// empty link drops the whole supplement, even with urlChave filled. The 3.10 row ends in the
// closing infNFeSupl right after qrCode, which is what proves that urlChave was left out; the row
// before it stops at qrCode and says nothing about urlChave.
const CasoQrCode kQrCodes[] = {
    {"vazio_sem_suplemento", 4.00, "", ""},
    {"com_p_texto_escapado", 4.00,
     "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240311222333000181650010000010011123456781|2|2|1|ABC&x=1",
     "<qrCode>https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240311222333000181650010000010011123456781|2|2|1|ABC&amp;x=1</qrCode>"
     "<urlChave>www.fazenda.sp.gov.br/nfce/consulta</urlChave></infNFeSupl>"},
    {"sem_p_vira_cdata", 4.00, "https://nfce.fazenda.sp.gov.br/qrcode?chNFe=3524031122233300018165001&nVersao=100&tpAmb=2",
     "<qrCode><![CDATA[https://nfce.fazenda.sp.gov.br/qrcode?chNFe=3524031122233300018165001&nVersao=100&tpAmb=2]]></qrCode>"},
    {"versao_310_sem_urlChave", 3.10, "https://nfce.fazenda.sp.gov.br/qrcode?chNFe=3524031122233300018165001&nVersao=100&tpAmb=2",
     "<qrCode><![CDATA[https://nfce.fazenda.sp.gov.br/qrcode?chNFe=3524031122233300018165001&nVersao=100&tpAmb=2]]></qrCode></infNFeSupl>"},
};
INSTANTIATE_TEST_SUITE_P(Casos, NFeWriterQrCode, testing::ValuesIn(kQrCodes),
                         [](const auto &info) { return std::string(info.param.nome); });

// Takes one writer through three settings. The order matters: the dummy signature is added
// halfway, so the first two checks see an unsigned model and the last two a signed one.
TEST_F(NFeWriter, AssinaturaConformeAOpcao)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    TNFeXmlWriter w(&N);
    EXPECT_FALSE(Gerar(N, &w).contains(QStringLiteral("Signature")));   // default: only when signed

    // Forces the node even though the model has no signature. The reference URI is derived from
    // the ID, here # plus NFe and the key, and is left in the model.
    w.Opcoes()->GerarTagAssinatura = taSempre;
    QString xml = Gerar(N, &w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
    EXPECT_EQ(N.signature.URI, QStringLiteral("#") + N.infNFe.ID);

    w.Opcoes()->GerarTagAssinatura = taSomenteSeAssinada;
    NFeW::AssinaturaFicticia(N);
    xml = Gerar(N, &w);
    EXPECT_TRUE(xml.contains(QStringLiteral("<SignatureValue>AAAA</SignatureValue>")));
    EXPECT_TRUE(xml.indexOf(QStringLiteral("</infNFe>")) < xml.indexOf(QStringLiteral("<Signature")));

    // The mirror image of the default: a model that already has a signature value gets no node.
    w.Opcoes()->GerarTagAssinatura = taSomenteParaNaoAssinada;
    EXPECT_FALSE(Gerar(N, &w).contains(QStringLiteral("Signature")));
}

// Pins the defaults that other tests build on without setting them. A changed alert format, for
// instance, would break each test that compares alert text.
TEST_F(NFeWriter, OpcoesPadraoDoEscritor)
{
    TNFe N;
    TNFeXmlWriter w(&N);
    const TNFeXmlWriterOptions *op = w.Opcoes();
    EXPECT_EQ(op->DecimalChar, QLatin1Char('.'));
    EXPECT_TRUE(op->RetirarAcentos);
    EXPECT_TRUE(op->GerarTagIPIparaNaoTributado);
    EXPECT_TRUE(op->CamposFatObrigatorios);
    EXPECT_EQ(op->GerarTagAssinatura, taSomenteSeAssinada);
    EXPECT_EQ(op->FormatoAlerta, QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    EXPECT_FALSE(op->ValidarInscricoes);
}

// A missing mandatory field does not stop the writing: the element goes out empty in its place,
// its neighbours are untouched and the problem is reported as an alert.
TEST_F(NFeWriter, AlertaNoFormatoPadrao)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Emit.xNome.clear();
    const QString xml = Gerar(N);
    // The ID, TAG, DESCRICAO and MSG placeholders are replaced, but %TAGNIVEL% stays in the
    // finished line literally. Code that searches alerts has to expect it.
    EXPECT_TRUE(FAlertas.contains(QStringLiteral("TAG:%TAGNIVEL% ID:C03/xNome(Razão social ou Nome) - Nenhum valor informado.")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<xFant>EXEMPLO</xFant>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<CNPJ>11222333000181</CNPJ><xNome></xNome>")));
}

// The text has 68 characters, 8 in front and 60 X, which is over the limit. It is neither cut nor
// rejected; the XML holds it escaped, while the alert quotes it raw between brackets.
TEST_F(NFeWriter, TextoLongoEscritoInteiroComAlertaEEscapado)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    const QString longo = QStringLiteral("A&B <C> ") + QString(60, QLatin1Char('X'));
    N.Ide.natOp = longo;
    const QString xml = Gerar(N);
    EXPECT_EQ(Texto(xml, QStringLiteral("natOp")), QStringLiteral("A&amp;B &lt;C&gt; ") + QString(60, QLatin1Char('X')));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:B04/natOp(Descrição da Natureza da Operação) - Tamanho maior que o máximo permitido [")
                          + longo + QStringLiteral("].")));
}

// --- identification ---

TEST_F(NFeWriter, IdeVersao400)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Ide.finNFe = fnDebito;
    N.Ide.tpNFDebito = tdAnulacao;
    N.Ide.indIntermed = iiOperacaoSemIntermediador;
    N.Ide.cIndOp = QStringLiteral("123");
    N.Ide.dPrevEntrega = EncodeDate(2024, 3, 10);
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<ide><cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA DE MERCADORIA</natOp>"
                                            "<mod>55</mod><serie>1</serie><nNF>1001</nNF>"
                                            "<dhEmi>2024-03-05T14:30:00-03:00</dhEmi><dhSaiEnt>2024-03-05T15:00:00-03:00</dhSaiEnt>"
                                            "<dPrevEntrega>2024-03-10</dPrevEntrega><tpNF>1</tpNF><idDest>1</idDest>")));
    // The payment indicator is left out in 4.00; the 2.00 test below expects it between natOp and
    // mod.
    EXPECT_EQ(Texto(xml, QStringLiteral("indPag")), QStringLiteral("<ausente>"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<finNFe>6</finNFe><tpNFDebito>02</tpNFDebito><indFinal>0</indFinal>"
                                            "<indPres>1</indPres><indIntermed>0</indIntermed><cIndOp>000123</cIndOp>")));
}

// The older layout splits the moment of departure: dSaiEnt gives the date and the separate hSaiEnt
// field the time, with no offset. The fields of the newer layout have to be absent, including
// idDest between tpNF and cMunFG.
TEST_F(NFeWriter, IdeVersao200)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.infNFe.Versao = 2.00;
    N.Ide.indPag = ipPrazo;
    N.Ide.hSaiEnt = EncodeTime(15, 0, 0, 0);
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<natOp>VENDA DE MERCADORIA</natOp><indPag>1</indPag><mod>55</mod>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<dEmi>2024-03-05</dEmi><dSaiEnt>2024-03-05</dSaiEnt><hSaiEnt>15:00:00</hSaiEnt><tpNF>1</tpNF><cMunFG>")));
    for (const char *tag : {"idDest", "indFinal", "indPres", "dhEmi"})
        EXPECT_EQ(Texto(xml, QString::fromLatin1(tag)), QStringLiteral("<ausente>")) << tag;
}

TEST_F(NFeWriter, NFCeNaoLevaDataDeSaida)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65);
    // Set explicitly so that the missing tag is due to model 65 and not to an empty date.
    N.Ide.dSaiEnt = EncodeDateTime(2024, 3, 5, 15, 0, 0, 0);
    EXPECT_EQ(Texto(Gerar(N), QStringLiteral("dhSaiEnt")), QStringLiteral("<ausente>"));
}

// Both contingency fields close the ide group, after verProc. The date is written with the same
// pinned offset as the emission date.
TEST_F(NFeWriter, ContingenciaComDataEJustificativa)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Ide.tpEmis = teSVCAN;
    N.Ide.dhCont = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
    N.Ide.xJust = QStringLiteral("SEFAZ fora do ar por mais de uma hora");
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<verProc>Zelnar 1.0</verProc><dhCont>2024-03-05T10:00:00-03:00</dhCont>"
                                            "<xJust>SEFAZ fora do ar por mais de uma hora</xJust></ide>")));
}

// An unset date is zero, and zero in this date type is 30 December 1899. Writing it would give a
// plausible but false moment, so dhCont is left out and reported, and the document still has to
// pass the schema.
TEST_F(NFeWriter, JustificativaSemDataDeContingenciaNaoSaiComData1899)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Ide.xJust = QStringLiteral("SEFAZ fora do ar por mais de uma hora");
    // The schema requires a signature node, so an unsigned document would fail for a reason
    // unrelated to this test.
    NFeW::AssinaturaFicticia(N);
    const QString xml = Gerar(N);
    EXPECT_FALSE(xml.contains(QStringLiteral("1899")));
    EXPECT_EQ(Texto(xml, QStringLiteral("dhCont")), QStringLiteral("<ausente>"));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:B28/dhCont(Data e Hora da entrada em contingência) - Nenhum valor informado.")));
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8()).toStdString(), "");
}

// One entry may hold several kinds of reference, and here a single NFref carries both refNFe and
// refNF. The NFe prefix is removed from the key, and model 1 is written as 01.
TEST_F(NFeWriter, DocumentosReferenciados)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    TNFrefCollectionItem &a = N.Ide.NFref.New();
    a.refNFe = QStringLiteral("NFe35240311222333000181550010000010011123456780");
    a.RefNF.nNF = 55;
    a.RefNF.cUF = 35;
    // Month 13 of year 24. The invalid period is written as given and leads to an alert.
    a.RefNF.AAMM = QStringLiteral("2413");
    a.RefNF.CNPJ = NFeW::kCNPJEmitente;
    a.RefNF.modelo = 1;
    a.RefNF.serie = 1;
    N.Ide.NFref.New();   // nothing filled: an empty NFref
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<verProc>Zelnar 1.0</verProc><NFref><refNFe>35240311222333000181550010000010011123456780</refNFe>"
                                            "<refNF><cUF>35</cUF><AAMM>2413</AAMM><CNPJ>11222333000181</CNPJ><mod>01</mod>"
                                            "<serie>1</serie><nNF>55</nNF></refNF></NFref><NFref></NFref></ide>")));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:B16/AAMM(Ano e Mês) - Periodo inválido.")));
}

// One more than the limit of 999. No reference is dropped, and the excess is reported once for the
// whole list, not once per entry.
TEST_F(NFeWriter, MilReferenciasTodasEscritasComUmAlerta)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    for (int i = 0; i < 1000; ++i)
        N.Ide.NFref.New().refCTe = QStringLiteral("35240311222333000181570010000010011123456780");
    const QString xml = Gerar(N);
    EXPECT_EQ(xml.count(QStringLiteral("<NFref>")), 1000);
    EXPECT_EQ(FAlertas.filter(QStringLiteral("Máximo 999")).size(), 1);
}

// --- parties ---

TEST_F(NFeWriter, InscricaoDoEmitente)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Emit.IE = QStringLiteral("isento");
    N.Emit.EnderEmit.cPais = 249;
    QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<cPais>1058</cPais><xPais>BRASIL</xPais><fone>1133334444</fone></enderEmit><IE></IE><CRT>3</CRT>")));
    N.Emit.IE = QStringLiteral("ISENTO");
    // The municipal registration and CNAE sit between IE and CRT when both are filled.
    N.Emit.IM = QStringLiteral("12345");
    N.Emit.CNAE = QStringLiteral("4751201");
    xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<IE>ISENTO</IE><IM>12345</IM><CNAE>4751201</CNAE><CRT>3</CRT>")));
}

// Combines two rules. A recipient abroad without a document gets an empty idEstrangeiro and the
// fixed values for foreign places, such as 9999999 for a municipality of 0, and country 249 is
// padded to 0249. The test environment replaces the recipient's name.
TEST_F(NFeWriter, DestinatarioEstrangeiroEmHomologacao)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Ide.tpAmb = taHomologacao;
    N.Ide.idDest = doExterior;
    TDest &d = N.Dest;
    d.CNPJCPF.clear();
    d.EnderDest.cPais = 249;
    d.EnderDest.xPais = QStringLiteral("ESTADOS UNIDOS");
    d.EnderDest.cMun = 0;
    d.EnderDest.UF = QStringLiteral("");
    d.indIEDest = inNaoContribuinte;
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<dest><idEstrangeiro></idEstrangeiro><xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>")));
    // The replacement name is also stored in the model, so the caller's original xNome is lost
    // after writing.
    EXPECT_EQ(d.xNome, QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF><CEP>01310100</CEP><cPais>0249</cPais>")));
}

// With model 65 the recipient is optional, and an identified one may consist of the CPF and
// indIEDest alone, with neither name nor address.
TEST_F(NFeWriter, DestinatarioDaNFCe)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65);
    EXPECT_FALSE(Gerar(N).contains(QStringLiteral("<dest>")));   // anonymous consumer

    N.Dest.CNPJCPF = NFeW::kCPFDestinatario;
    N.Dest.indIEDest = inNaoContribuinte;
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<dest><CPF>12345678909</CPF><indIEDest>9</indIEDest></dest>")));

    // A fresh model, because N now has a CPF. Here the state EX by itself must be enough to bring
    // out the dest group.
    TNFe M;
    NFeW::PreencherAmostra(M, 65);
    M.Dest.EnderDest.UF = QStringLiteral("EX");
    EXPECT_TRUE(Gerar(M).contains(QStringLiteral("<dest>")));
}

TEST_F(NFeWriter, InscricaoDoDestinatario)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Dest.indIEDest = inIsento;
    N.Dest.IE = QStringLiteral("123.456.789.012");
    EXPECT_EQ(Texto(Gerar(N), QStringLiteral("IE")), QStringLiteral("ISENTO"));   // only the issuer's

    N.Dest.indIEDest = inContribuinte;
    EXPECT_TRUE(Gerar(N).contains(QStringLiteral("<indIEDest>1</indIEDest><IE>123456789012</IE></dest>")));

    // Version 3.00 has no indIEDest tag. The writer turns the non-contributor into a contributor
    // in the model itself, so the caller sees a changed value afterwards, and the cleared IE gives
    // no element.
    N.infNFe.Versao = 3.00;
    N.Dest.IE.clear();
    N.Dest.indIEDest = inNaoContribuinte;
    const QString xml = Gerar(N);
    EXPECT_EQ(N.Dest.indIEDest, inContribuinte);
    EXPECT_FALSE(xml.contains(QStringLiteral("indIEDest")));
    EXPECT_FALSE(xml.contains(QStringLiteral("</enderDest><IE")));
}

// The street decides whether each address is written. One made of blanks counts as empty, and then
// the whole group is skipped even though the document number is filled.
TEST_F(NFeWriter, RetiradaEEntrega)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.Retirada.xLgr = QStringLiteral("   ");
    N.Retirada.CNPJCPF = QStringLiteral("1234567890");
    EXPECT_FALSE(Gerar(N).contains(QStringLiteral("<retirada>")));

    // Ten digits fit neither a CPF nor a CNPJ, yet they go out under CPF with an alert. With no
    // number at all, as in entrega, an empty CNPJ is written. Both addresses get the same foreign
    // country, so the alerts that follow show where the two groups differ.
    N.Retirada.xLgr = QStringLiteral("RUA A");
    N.Retirada.cPais = 249;
    N.Entrega.xLgr = QStringLiteral("RUA B");
    N.Entrega.cPais = 249;
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<retirada><CPF>1234567890</CPF><xLgr>RUA A</xLgr>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<entrega><CNPJ></CNPJ><xLgr>RUA B</xLgr>")));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:F02-F02a/CNPJ-CPF(CNPJ/CPF) - Conteúdo inválido.")));
    // entrega checks the model's municipality and state, retirada the adjusted ones.
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:G07/cMun")));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:G09/UF")));
    EXPECT_FALSE(TemAlerta(QStringLiteral("ID:F07/cMun")));
    EXPECT_FALSE(TemAlerta(QStringLiteral("ID:F09/UF")));
}

// One over the limit of ten: all eleven are written, with an alert whose description part is
// empty, hence the bare parentheses.
TEST_F(NFeWriter, OnzeAutorizadosComAlerta)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    for (int i = 0; i < 11; ++i)
        N.autXML.New().CNPJCPF = NFeW::kCNPJEmitente;
    const QString xml = Gerar(N);
    EXPECT_EQ(xml.count(QStringLiteral("<autXML><CNPJ>11222333000181</CNPJ></autXML>")), 11);
    EXPECT_TRUE(FAlertas.contains(QStringLiteral("TAG:%TAGNIVEL% ID:G50/autXML() - Número de ocorrências maior que o máximo permitido - Máximo 10.")));
    // The blank after det keeps longer names such as detExport from matching.
    EXPECT_LT(xml.lastIndexOf(QStringLiteral("<autXML>")), xml.indexOf(QStringLiteral("<det ")));
}

// The transit guide stays filled for the second run but disappears from the XML once a defensivo
// entry exists: the two are alternatives, and the prescriptions win.
TEST_F(NFeWriter, AgropecuarioPrefereOsReceituarios)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.agropecuario.guiaTransito.tpGuia = tpgGTA;
    N.agropecuario.guiaTransito.nGuia = QStringLiteral("123");
    QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<agropecuario><guiaTransito><tpGuia>1</tpGuia><UFGuia></UFGuia><nGuia>123</nGuia></guiaTransito></agropecuario></infNFe>")));
    TdefensivoCollectionItem &d = N.agropecuario.defensivo.New();
    d.nReceituario = QStringLiteral("R1");
    d.CPFRespTec = NFeW::kCPFDestinatario;
    xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<agropecuario><defensivo><nReceituario>R1</nReceituario><CPFRespTec>12345678909</CPFRespTec></defensivo></agropecuario>")));
}

// --- items ---

struct CasoGtin {
    const char *nome;
    double versao;
    int ano, mes, dia, hora;
    const char *cEAN;
    const char *escrito;
    const char *alerta;   // "" for none
};

class NFeWriterGtin : public NFeWriter, public testing::WithParamInterface<CasoGtin> {};

TEST_P(NFeWriterGtin, RegraSemGtinEConferencia)
{
    const CasoGtin &c = GetParam();
    TNFe N;
    NFeW::PreencherAmostra(N);
    N.infNFe.Versao = c.versao;
    // The minute is fixed at 59, so hour 23 gives 23:59, the last minute of a day, for the row at
    // the date limit.
    N.Ide.dEmi = EncodeDateTime(c.ano, c.mes, c.dia, c.hora, 59, 0, 0);
    N.Det[0].Prod.cEAN = QString::fromUtf8(c.cEAN);
    const QString xml = Gerar(N);
    const QString escrito = QString::fromUtf8(c.escrito);
    EXPECT_TRUE(xml.contains(escrito.isEmpty() ? QStringLiteral("<cEAN></cEAN>") : QStringLiteral("<cEAN>%1</cEAN>").arg(escrito)));
    EXPECT_EQ(N.Det[0].Prod.cEAN, escrito);
    const QString alerta = QString::fromUtf8(c.alerta);
    // The short prefix rejects any alert on this field, whatever its message; otherwise the exact
    // message is required.
    if (alerta.isEmpty())
        EXPECT_FALSE(TemAlerta(QStringLiteral("ID:I03/"))) << FAlertas.join(QLatin1Char('\n')).toStdString();
    else
        EXPECT_TRUE(TemAlerta(QStringLiteral("ID:I03/cEAN(Código de Barra do Item) - ") + alerta));
}

// An empty code becomes SEM GTIN in 4.00 when the emission falls after 1 December 2018: 23:59 on
// that day still leaves it empty, 00:59 on the next day fills it. For 789100031550 the weighted
// sum is 73, so the check digit would be 7 and the given 8 is wrong. Lower-case sem gtin is taken
// as a code; its 8 characters pass the length rule and fail the digits rule.
const CasoGtin kGtins[] = {
    {"vazio_depois_de_dezembro_2018", 4.00, 2018, 12, 2, 0, "", "SEM GTIN", ""},
    {"vazio_no_dia_1_de_dezembro", 4.00, 2018, 12, 1, 23, "", "", ""},
    {"vazio_em_310", 3.10, 2024, 3, 5, 14, "", "", ""},
    {"sem_gtin_do_chamador", 4.00, 2024, 3, 5, 14, "SEM GTIN", "SEM GTIN", ""},
    {"digito_errado", 4.00, 2024, 3, 5, 14, "7891000315508", "7891000315508", "Código GTIN inválido."},
    {"dez_digitos", 4.00, 2024, 3, 5, 14, "1234567890", "1234567890",
     "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
    {"sem_gtin_minusculo", 4.00, 2024, 3, 5, 14, "sem gtin", "sem gtin",
     "Código GTIN inválido, o código GTIN deve conter somente números."},
};
INSTANTIATE_TEST_SUITE_P(Casos, NFeWriterGtin, testing::ValuesIn(kGtins),
                         [](const auto &info) { return std::string(info.param.nome); });

// With model 65 in the test environment the first item's description is replaced, in the model as
// well; the second item keeps its own. Model 55 in the same environment leaves the description
// alone.
TEST_F(NFeWriter, ProdutoEmHomologacaoNaNFCe)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65, 2);
    N.Ide.tpAmb = taHomologacao;
    Gerar(N);
    EXPECT_EQ(N.Det[0].Prod.xProd, QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_EQ(N.Det[1].Prod.xProd, QStringLiteral("PRODUTO DE TESTE 2"));

    TNFe M;
    NFeW::PreencherAmostra(M, 55);
    M.Ide.tpAmb = taHomologacao;
    Gerar(M);
    EXPECT_EQ(M.Det[0].Prod.xProd, QStringLiteral("PRODUTO DE TESTE 1"));
}

// Fills the optional product fields at once to pin their order and number formats. The expected
// text is split into fragments, so what lies between them is not checked here.
TEST_F(NFeWriter, ProdutoCompleto)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    TDetCollectionItem &item = N.Det[0];
    TProd &p = item.Prod;
    // The item number comes from this field, not from the position in the list: the first item is
    // written as number 7.
    p.nItem = 7;
    p.cEAN = QStringLiteral("SEM GTIN");
    p.CEST = QStringLiteral("28.038.00");
    p.indEscala = ieRelevante;
    p.CNPJFab = NFeW::kCNPJEmitente;
    p.cBenef = QStringLiteral("SP123456");
    // Keeps ten decimals. The total is not recalculated: 2 times this price is about 20.25, yet
    // vProd stays at the sample's 21.00 and vUnTrib at 10.50.
    p.vUnCom = 10.1234567891;
    p.vDesc = 1.5;
    p.xPed = QStringLiteral("PED-1");
    // Only the digits survive, and leading zeros are kept: 00-12 becomes 0012.
    p.nItemPed = QStringLiteral("00-12");
    p.NVE.New().NVE = QStringLiteral("AA0001");
    // The line break, two characters here, turns into a single semicolon.
    item.infAdProd = QStringLiteral("linha 1\r\nlinha 2");
    // These 25 letters exceed the limit for the attribute, which is written in full and reported.
    item.obsFisco.xCampo = QStringLiteral("CampoComMaisDeVinteLetras");
    item.obsFisco.xTexto = QStringLiteral("texto");
    item.vItem = 20.0;
    TRastroCollectionItem &r = p.rastro.New();
    r.nLote = QStringLiteral("L1");
    r.qLote = 1.5;
    r.dFab = EncodeDate(2024, 1, 2);
    r.dVal = EncodeDate(2025, 1, 2);
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<det nItem=\"7\"><prod><cProd>P1</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO DE TESTE 1</xProd>"
                                            "<NCM>61091000</NCM><NVE>AA0001</NVE><CEST>2803800</CEST><indEscala>S</indEscala>"
                                            "<CNPJFab>11222333000181</CNPJFab><cBenef>SP123456</cBenef><CFOP>5102</CFOP><uCom>UN</uCom>"
                                            "<qCom>2.0000</qCom><vUnCom>10.1234567891</vUnCom><vProd>21.00</vProd>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<vUnTrib>10.5000000000</vUnTrib><vDesc>1.50</vDesc><indTot>1</indTot><xPed>PED-1</xPed>"
                                            "<nItemPed>0012</nItemPed><rastro><nLote>L1</nLote><qLote>1.500</qLote>"
                                            "<dFab>2024-01-02</dFab><dVal>2025-01-02</dVal></rastro></prod>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<infAdProd>linha 1;linha 2</infAdProd><obsItem><obsFisco xCampo=\"CampoComMaisDeVinteLetras\">"
                                            "<xTexto>texto</xTexto></obsFisco></obsItem><vItem>20.00</vItem></det>")));
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:VA06/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido.")));
}

// indEscala and CNPJFab depend on CEST: without it both are dropped although they are filled.
// cBenef does not, so it follows NCM directly.
TEST_F(NFeWriter, CestVazioSemEscalaNemFabricanteMasComBeneficio)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    TProd &p = N.Det[0].Prod;
    p.indEscala = ieRelevante;
    p.CNPJFab = NFeW::kCNPJEmitente;
    p.cBenef = QStringLiteral("SP123456");
    // Five entries against a limit of four; all are written and the excess is reported.
    for (int i = 0; i < 5; ++i) {
        TCredPresumidoCollectionItem &c = p.CredPresumido.New();
        c.cCredPresumido = QStringLiteral("SP000001");
        c.pCredPresumido = 1.5;
        c.vCredPresumido = 0.32;
    }
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<NCM>61091000</NCM><cBenef>SP123456</cBenef><gCred><cCredPresumido>SP000001</cCredPresumido>"
                                            "<pCredPresumido>1.5000</pCredPresumido><vCredPresumido>0.32</vCredPresumido></gCred>")));
    EXPECT_EQ(xml.count(QStringLiteral("<gCred>")), 5);
    EXPECT_TRUE(TemAlerta(QStringLiteral("ID:I05g/gCred(Quantidade de Documento Fiscal) - Número de ocorrências maior que o máximo permitido - Máximo 4.")));
}

// Covers both foreign trade groups of one product. The freight value vAFRMM is not set here and
// comes out as 0.00, and the unset addition number is skipped, so adi starts at nSeqAdic.
TEST_F(NFeWriter, ImportacaoEExportacao)
{
    TNFe N;
    NFeW::PreencherAmostra(N);
    TProd &p = N.Det[0].Prod;
    TDICollectionItem &di = p.DI.New();
    di.nDi = QStringLiteral("2400000001");
    di.dDi = EncodeDate(2024, 2, 1);
    di.xLocDesemb = QStringLiteral("SANTOS");
    di.UFDesemb = QStringLiteral("SP");
    di.dDesemb = EncodeDate(2024, 2, 3);
    di.tpViaTransp = tvMaritima;
    di.tpIntermedio = tiContaPropria;
    di.cExportador = QStringLiteral("EXP1");
    TAdiCollectionItem &adi = di.adi.New();
    adi.nSeqAdi = 1;
    adi.cFabricante = QStringLiteral("FAB1");
    // A key or quantity calls for the exportInd group, where the unfilled nRE is written empty and
    // the NFe prefix is removed. The second entry has just nDraw and so gets no exportInd.
    TdetExportCollectionItem &ex = p.detExport.New();
    ex.chNFe = QStringLiteral("NFe35240311222333000181550010000010011123456780");
    ex.qExport = 2;
    p.detExport.New().nDraw = QStringLiteral("20240000001");
    const QString xml = Gerar(N);
    EXPECT_TRUE(xml.contains(QStringLiteral("<DI><nDI>2400000001</nDI><dDI>2024-02-01</dDI><xLocDesemb>SANTOS</xLocDesemb>"
                                            "<UFDesemb>SP</UFDesemb><dDesemb>2024-02-03</dDesemb><tpViaTransp>1</tpViaTransp>"
                                            "<vAFRMM>0.00</vAFRMM><tpIntermedio>1</tpIntermedio><cExportador>EXP1</cExportador>"
                                            "<adi><nSeqAdic>1</nSeqAdic><cFabricante>FAB1</cFabricante></adi></DI>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<detExport><exportInd><nRE></nRE><chNFe>35240311222333000181550010000010011123456780</chNFe>"
                                            "<qExport>2.0000</qExport></exportInd></detExport><detExport><nDraw>20240000001</nDraw></detExport>")));
}

// One item over the limit of 990. As with the other lists, the writer reports the excess and still
// writes every item.
TEST_F(NFeWriter, NovecentosENoventaEUmItensTodosEscritos)
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, 991);
    const QString xml = Gerar(N);
    EXPECT_EQ(xml.count(QStringLiteral("<det nItem=")), 991);
    EXPECT_TRUE(FAlertas.contains(QStringLiteral("TAG:%TAGNIVEL% ID:H02/nItem(Numero do item) - Número de ocorrências maior que o máximo permitido - Máximo 990.")));
}

// --- whole documents against the official schema ---

using NFeW::CasoSchema;

class NFeWriterSchema : public NFeWriter, public testing::WithParamInterface<CasoSchema> {};

// Each sample fills the model through its own function and then gets a dummy signature, which the
// schema requires. Unlike the fragment checks above, this also catches a wrong element order or a
// missing mandatory group anywhere in the document.
TEST_P(NFeWriterSchema, DocumentoValidaNoSchema400)
{
    TNFe N;
    GetParam().preparar(N);
    NFeW::AssinaturaFicticia(N);
    const QString xml = Gerar(N);
    // A document with its protocol is written as nfeProc, which has a schema of its own.
    const QString schema = xml.contains(QStringLiteral("<nfeProc")) ? QStringLiteral("procNFe_v4.00.xsd")
                                                                     : QStringLiteral("nfe_v4.00.xsd");
    EXPECT_EQ(NFeW::ErrosDeSchema(xml.toUtf8(), schema).toStdString(), "") << xml.toStdString();
}

// Each sample becomes a test of its own, so a failure names the sample and the others still run.
INSTANTIATE_TEST_SUITE_P(Amostras, NFeWriterSchema, testing::ValuesIn(NFeW::kSchemas),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
