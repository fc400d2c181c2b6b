/*
 * Checks that event XML turns back into objects, through two readers: TEventoNFe.LerXMLFromString,
 * which appends one entry to its batch per call, and TRetEventoNFe.LerXml, which parses the text
 * placed in XmlRetorno. Most inputs are made by filling a sample event and calling GerarXml, or by
 * the RetEvento helper, and the table of readings holds literal texts. Both readers accumulate
 * over calls and report trouble by returning false while keeping what they had read. The last test
 * joins the two sides, handing the parsed answers to the batch that asked for them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "NFeEvAmostras.h"
#include "TEventoNFe.h"
#include "TRetEventoNFe.h"
#include "dznAuxiliar.h"

// Event texts read back: the service's answers, processed events, signed events and batches.

namespace {

using namespace NFeEvAmostras;

std::string S(const QString &ATexto) { return ATexto.toStdString(); }

// Carries no blank on either side, so the text before it must end in one and the text after it
// must begin with one.
const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

// Builds one answer with status 135. AExtra goes in raw between nSeqEvento and dhRegEvento, which
// lets a test add optional elements such as CPFDest or chNFePend.
QString RetEvento(const QString &AChave, const char *ATipo, int ASeq, const char *AProt, const QString &AExtra = {})
{
    // All values go into a single arg() call, which replaces the markers in one pass, so a percent
    // sign inside a value is not expanded again. Marker %3, the protocol, is used twice: once in
    // the Id and once in nProt.
    return QStringLiteral("<retEvento versao=\"1.00\"><infEvento Id=\"ID%3\"><tpAmb>2</tpAmb><verAplic>SVRS2025</verAplic>"
                          "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
                          "<chNFe>%1</chNFe><tpEvento>%2</tpEvento><xEvento>Carta de Correcao registrada</xEvento>"
                          "<nSeqEvento>%4</nSeqEvento>%5<dhRegEvento>2025-03-01T14:06:00-03:00</dhRegEvento>"
                          "<nProt>%3</nProt></infEvento></retEvento>")
        .arg(AChave, QLatin1String(ATipo), QLatin1String(AProt), QString::number(ASeq), AExtra);
}

// ---------------------------------------------------------------- write, read, write again

struct CasoIda {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char *nome;
    TDOZuTipoEvento tipo;
};

const CasoIda kIdas[] = {
    {"CCe", teCCe}, {"Cancelamento", teCancelamento}, {"CancSubst", teCancSubst}, {"ComprEntrega", teComprEntregaNFe},
    {"CancComprEntrega", teCancComprEntregaNFe}, {"EPEC", teEPECNFe}, {"AtorInteressado", teAtorInteressadoNFe},
    {"InsucessoEntrega", teInsucessoEntregaNFe}, {"CancInsucessoEntrega", teCancInsucessoEntregaNFe},
    {"ConcFinanceira", teConcFinanceira}, {"CancConcFinanceira", teCancConcFinanceira},
    {"PedProrrog1", tePedProrrog1}, {"CanPedProrrog2", teCanPedProrrog2},
    {"ManifDesconhecimento", teManifDestDesconhecimento}, {"ManifCiencia", teManifDestCiencia},
    {"CancGenerico", teCancGenerico}, {"PagIntegLibCredPresAdq", tePagIntegLibCredPresAdq},
    {"ImporALCZFM", teImporALCZFM}, {"PerecFornecedor", tePerecPerdaRouboFurtoTranspContratFornec},
    {"FornecNaoRealizPagAntec", teFornecNaoRealizPagAntec}, {"AtualizacaoDataPrevisaoEntrega", teAtualizacaoDataPrevisaoEntrega},
    {"SolicApropCredPres", teSolicApropCredPres}, {"DestItemConsPessoal", teDestItemConsPessoal},
    {"PerecAdquirente", tePerecPerdaRouboFurtoTranspContratAqu}, {"AceiteDebito", teAceiteDebitoApuracaoNotaCredito},
    {"ImobilizacaoItem", teImobilizacaoItem}, {"SolicApropCredCombustivel", teSolicApropCredCombustivel},
    {"SolicApropCredBensServicos", teSolicApropCredBensServicos}, {"TransfCredCBSSucessao", teManifPedTransfCredCBSSucessao},
};

// googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CasoIda. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoIda &C, std::ostream *os) { *os << C.nome; }

class NFeEvIdaEVolta : public testing::TestWithParam<CasoIda> {
protected:
    // The time zone setting is shared by the whole process. It is fixed here so that the offset
    // written does not depend on the machine, and TearDown puts system detection back for the
    // tests that follow.
    void SetUp() override { TimeZoneConfPadrao().SetModoDeteccao(tzPCN); }
    void TearDown() override { TimeZoneConfPadrao().SetModoDeteccao(tzSistema); }
};

// What is read back and written again gives the same request, byte for byte: every field a
// type writes comes back (the one-way fields are those the writer computes or does not write).
TEST_P(NFeEvIdaEVolta, LidoEscreveOMesmoTexto)
{
    TEventoNFe Original;
    Original.Versao = QStringLiteral("1.00");
    Preencher(Original.Evento.New().InfEvento, GetParam().tipo);
    ASSERT_TRUE(Original.GerarXml());

    TEventoNFe Lido;
    // A failed read must stop the test here, because the entry inspected below would hold only
    // partial data.
    ASSERT_TRUE(Lido.LerXMLFromString(Original.XmlEnvio));
    ASSERT_EQ(Lido.Evento.Count(), 1);
    const TInfEvento &E = Lido.Evento.Items(0).InfEvento;
    EXPECT_EQ(E.tpEvento, GetParam().tipo);
    EXPECT_EQ(E.dhEvento, Quando());
    EXPECT_EQ(S(E.versaoEvento), "1.00");
    EXPECT_EQ(S(E.detEvento.descEvento), S(E.DescEvento()));
    // The entry keeps the whole text it was read from, batch envelope included, and not just its
    // own event element.
    EXPECT_EQ(S(Lido.Evento.Items(0).XML), S(Original.XmlEnvio));
    EXPECT_TRUE(Lido.Evento.Items(0).signature.URI.isEmpty());

    // Reading does not fill Versao, so it has to be set again before writing; otherwise the two
    // texts could not be expected to match.
    Lido.Versao = QStringLiteral("1.00");
    ASSERT_TRUE(Lido.GerarXml());
    EXPECT_EQ(S(Lido.XmlEnvio), S(Original.XmlEnvio));
}

INSTANTIATE_TEST_SUITE_P(Tipos, NFeEvIdaEVolta, testing::ValuesIn(kIdas),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- the service's answers

TEST(NFeEvRetorno, RespostaDoLoteComDuasRespostasEPendencias)
{
    // The text holds three retEvento elements but only two entries are expected: the one in the
    // middle has no infEvento and is skipped. The two real answers differ in key, type, sequence
    // and protocol, so data leaking from one into the other would show.
    TRetEventoNFe R;
    R.XmlRetorno = QStringLiteral("<retEnvEvento ") + kNs
                   + QStringLiteral(" versao=\"1.00\"><idLote>42</idLote><tpAmb>2</tpAmb><verAplic>SP_EVENTOS</verAplic>"
                                    "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>")
                   + RetEvento(Chave(), "110110", 1, "135250000000001", QStringLiteral("<CPFDest>52998224725</CPFDest>"))
                   + QStringLiteral("<retEvento versao=\"1.00\"/>")
                   + RetEvento(Chave(55, 9), "210240", 2, "135250000000002",
                               QStringLiteral("<chNFePend>1</chNFePend><chNFePend>2</chNFePend><chNFePend>3</chNFePend>"))
                   + QStringLiteral("</retEnvEvento>");
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(R.idLote, 42);
    EXPECT_EQ(R.tpAmb, taHomologacao);
    EXPECT_EQ(R.cStat, 128);
    EXPECT_EQ(S(R.versao), "1.00");
    ASSERT_EQ(R.retEvento.Count(), 2);
    const TRetInfEvento &A = R.retEvento.Items(0).RetInfEvento;
    EXPECT_EQ(S(A.nProt), "135250000000001");
    // The recipient arrived as CPFDest; both kinds of taxpayer number end up in the CNPJDest
    // field.
    EXPECT_EQ(S(A.CNPJDest), "52998224725");
    EXPECT_EQ(A.tpEvento, teCCe);
    // The expected value is the clock time as written, 14:06, with the -03:00 offset left out of
    // it.
    EXPECT_EQ(A.dhRegEvento, EncodeDate(2025, 3, 1) + EncodeTime(14, 6, 0, 0));
    // The stored XML of an answer starts at infEvento, without the retEvento element around it.
    EXPECT_TRUE(A.XML.startsWith(QStringLiteral("<infEvento Id=\"ID135250000000001\">"))) << S(A.XML);
    EXPECT_EQ(A.chNFePend.Count(), 0);
    const TRetInfEvento &B = R.retEvento.Items(1).RetInfEvento;
    EXPECT_EQ(B.tpEvento, teManifDestOperNaoRealizada);
    EXPECT_EQ(B.nSeqEvento, 2);
    // Repeated chNFePend elements are collected in document order, so index 2 holds the third one,
    // "3".
    ASSERT_EQ(B.chNFePend.Count(), 3);
    EXPECT_EQ(S(B.chNFePend.Items(2).ChavePend), "3");
    // A batch answer carries no event of its own, so the event side of the object keeps its
    // initial type.
    EXPECT_EQ(R.InfEvento.tpEvento, teNaoMapeado);
}

TEST(NFeEvRetorno, EventoProcessadoLeEventoERespostaSemAssinaturaDoCabecalho)
{
    TEventoNFe Lote;
    Lote.Versao = QStringLiteral("1.00");
    Preencher(Lote.Evento.New().InfEvento, teCCe);
    Lote.GerarXml();
    // Cuts the event out of the generated batch: this drops everything before the event element,
    // and the left() below drops the closing envEvento tag. The search is case-sensitive, so the
    // envEvento opening tag is not mistaken for the event.
    const QString Evento = Lote.XmlEnvio.mid(Lote.XmlEnvio.indexOf(QStringLiteral("<evento")));
    const QString Proc = QStringLiteral("<procEventoNFe ") + kNs + QStringLiteral(" versao=\"1.00\">")
                         + Evento.left(Evento.indexOf(QStringLiteral("</envEvento>")))
                         + RetEvento(Chave(), "110110", 1, "135250000000007") + QStringLiteral("</procEventoNFe>");

    TRetEventoNFe R;
    R.XmlRetorno = Proc;
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(R.InfEvento.tpEvento, teCCe);
    EXPECT_EQ(S(R.InfEvento.detEvento.xCorrecao), "Onde se le Rua A, leia-se Rua B.");
    EXPECT_EQ(R.retEvento.Count(), 1);
    // The 135 inside retEvento belongs to that entry. The header fields cStat and idLote are
    // filled only from a batch answer, so they stay at 0 for a processed event.
    EXPECT_EQ(R.cStat, 0);
    EXPECT_EQ(R.idLote, 0);
    EXPECT_TRUE(R.signature.URI.isEmpty());

    // The same text read through the batch class gives one entry holding both halves: the event in
    // InfEvento and the service's answer in RetInfEvento.
    TEventoNFe Lido;
    ASSERT_TRUE(Lido.LerXMLFromString(Proc));
    const TInfEventoCollectionItem &I = Lido.Evento.Items(0);
    EXPECT_EQ(S(I.RetInfEvento.nProt), "135250000000007");
    EXPECT_EQ(I.RetInfEvento.cStat, 135);
    EXPECT_TRUE(I.RetInfEvento.XML.contains(QStringLiteral("<nProt>135250000000007</nProt>")));
    EXPECT_EQ(S(I.XML), S(Proc));
}

TEST(NFeEvRetorno, EventoAssinadoTrazAAssinaturaQueVoltaAoEscrever)
{
    TEventoNFe Lote;
    Lote.Versao = QStringLiteral("1.00");
    TInfEventoCollectionItem &Item = Lote.Evento.New();
    Preencher(Item.InfEvento, teCancelamento);
    // These are arbitrary marks, since no signing takes place in this test. They only have to
    // differ from each other, so that a value stored in the wrong field is noticed.
    Item.signature.URI = QStringLiteral("#ID110111x");
    Item.signature.DigestValue = QStringLiteral("ZGlnZXN0");
    Item.signature.SignatureValue = QStringLiteral("c2lnbmF0dXJl");
    Item.signature.X509Certificate = QStringLiteral("Y2VydA==");
    Lote.GerarXml();
    // The closing envEvento tag is 12 characters long, so chopped(12) leaves a lone event element.
    // This works only while nothing, not even a line break, follows that tag.
    const QString Evento = Lote.XmlEnvio.mid(Lote.XmlEnvio.indexOf(QStringLiteral("<evento"))).chopped(12);

    TEventoNFe Lido;
    Lido.Versao = QStringLiteral("1.00");
    ASSERT_TRUE(Lido.LerXMLFromString(Evento));
    const DOZuXmlBase::TSignature &Sig = Lido.Evento.Items(0).signature;
    EXPECT_EQ(S(Sig.URI), "#ID110111x");
    EXPECT_EQ(S(Sig.DigestValue), "ZGlnZXN0");
    EXPECT_EQ(S(Sig.SignatureValue), "c2lnbmF0dXJl");
    EXPECT_EQ(S(Sig.X509Certificate), "Y2VydA==");
    // Writing after the read must put the signature back as it was; a signature lost or altered on
    // the way would make the two texts differ.
    Lido.GerarXml();
    EXPECT_EQ(S(Lido.XmlEnvio), S(Lote.XmlEnvio));
}

TEST(NFeEvRetorno, LoteComTresEventosLeSoOPrimeiroENaoMudaOLote)
{
    TEventoNFe Lote;
    Lote.Versao = QStringLiteral("1.00");
    Lote.idLote = 9;
    for (TDOZuTipoEvento t : {teCCe, teCancelamento, teManifDestCiencia})
        Preencher(Lote.Evento.New().InfEvento, t);
    Lote.GerarXml();

    TEventoNFe Lido;
    Lido.idLote = 1;
    // Reading the same text twice gives two entries, not six and not one: each call appends a
    // single entry, taken from the first event of the text. Entry 1 is therefore teCCe again, and
    // not the teCancelamento that stands second in the batch.
    ASSERT_TRUE(Lido.LerXMLFromString(Lote.XmlEnvio));
    ASSERT_TRUE(Lido.LerXMLFromString(Lote.XmlEnvio));
    ASSERT_EQ(Lido.Evento.Count(), 2);
    EXPECT_EQ(Lido.Evento.Items(1).InfEvento.tpEvento, teCCe);
    // The text carries batch number 9, yet the reader's own number and its empty Versao stay as
    // they were. A caller can collect events from several files without losing the header of the
    // batch being built.
    EXPECT_EQ(Lido.idLote, 1);
    EXPECT_TRUE(Lido.Versao.isEmpty());
}

TEST(NFeEvRetorno, LerArquivo)
{
    // The folder and its content are deleted when Pasta goes out of scope, so the file must be
    // read before the test ends.
    QTemporaryDir Pasta;
    const QString Arquivo = Pasta.filePath(QStringLiteral("evento.xml"));
    TEventoNFe Lote;
    Lote.Versao = QStringLiteral("1.00");
    Preencher(Lote.Evento.New().InfEvento, teAtorInteressadoNFe);
    Lote.GerarXml();
    QFile f(Arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The three leading bytes are the UTF-8 byte order mark, which the reader has to accept before
    // the XML begins.
    f.write("\xEF\xBB\xBF" + Lote.XmlEnvio.toUtf8());
    // Closing flushes the buffered bytes to disk; reading earlier could find a file that is empty
    // or cut short.
    f.close();
    TEventoNFe Lido;
    ASSERT_TRUE(Lido.LerXML(Arquivo));
    EXPECT_EQ(Lido.Evento.Items(0).InfEvento.detEvento.autXML.Items(0).CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(Lido.Evento.Items(0).InfEvento.detEvento.tpAutorizacao, taPermite);
}

// One text for LerXml, the result it must return and a check on the object afterwards. The check
// also runs when the result is false, to show what is kept from a text that was only partly
// usable.
struct CasoLeitura {
    const char *nome;
    const char *xml;
    bool resultado;
    std::function<void(const TRetEventoNFe &)> confere;
};

// False does not mean that nothing was read: proc_sem_evento still yields its version, and
// aceite_sem_indicador its verAplic. Nor does true mean that something was found, because a
// well-formed text with an unknown root returns true and leaves the object at its defaults.
const CasoLeitura kLeituras[] = {
    {"texto_vazio", "", false, [](const TRetEventoNFe &R) { EXPECT_EQ(R.retEvento.Count(), 0); }},
    {"nao_eh_xml", "<retEnvEvento><cStat>128", false, [](const TRetEventoNFe &) {}},
    {"resposta_indentada_com_declaracao",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">\r\n"
     "  <idLote>000000000000015</idLote>\r\n  <tpAmb>1</tpAmb>\r\n  <verAplic>AN_1.5.0</verAplic>\r\n  <cOrgao>91</cOrgao>\r\n"
     "  <cStat>128</cStat>\r\n  <xMotivo>Lote de evento processado</xMotivo>\r\n  <retEvento versao=\"1.00\">\r\n"
     "    <infEvento Id=\"ID891250000012345\">\r\n      <tpAmb>1</tpAmb>\r\n      <verAplic>AN_1.5.0</verAplic>\r\n"
     "      <cOrgao>91</cOrgao>\r\n      <cStat>135</cStat>\r\n      <xMotivo>Evento registrado e vinculado a NF-e</xMotivo>\r\n"
     "      <chNFe>35250312345678000195550010000001231123456780</chNFe>\r\n      <tpEvento>210210</tpEvento>\r\n"
     "      <xEvento>Ciencia da Operacao</xEvento>\r\n      <nSeqEvento>1</nSeqEvento>\r\n"
     "      <CNPJDest>11222333000181</CNPJDest>\r\n      <emailDest>compras@example.com</emailDest>\r\n"
     "      <cOrgaoAutor>35</cOrgaoAutor>\r\n      <dhRegEvento>2025-03-01T14:06:00-03:00</dhRegEvento>\r\n"
     "      <nProt>891250000012345</nProt>\r\n    </infEvento>\r\n  </retEvento>\r\n</retEnvEvento>\r\n",
     true,
     [](const TRetEventoNFe &R) {
         // The batch number is read as an integer, so the leading zeros of 000000000000015
         // disappear.
         EXPECT_EQ(R.idLote, 15);
         EXPECT_EQ(R.tpAmb, taProducao);
         EXPECT_EQ(R.cOrgao, 91);
         ASSERT_EQ(R.retEvento.Count(), 1);
         const TRetInfEvento &I = R.retEvento.Items(0).RetInfEvento;
         EXPECT_EQ(I.tpEvento, teManifDestCiencia);
         EXPECT_EQ(S(I.emailDest), "compras@example.com");
         EXPECT_EQ(I.cOrgaoAutor, 35);
         EXPECT_EQ(S(I.nProt), "891250000012345");
     }},
    {"raiz_desconhecida", "<retConsSitNFe><cStat>100</cStat></retConsSitNFe>", true,
     [](const TRetEventoNFe &R) { EXPECT_EQ(R.cStat, 0); }},
    {"proc_sem_evento", "<procEventoNFe versao=\"1.00\"><retEvento/></procEventoNFe>", false,
     [](const TRetEventoNFe &R) { EXPECT_EQ(S(R.versao), "1.00"); }},
    {"aceite_sem_indicador", "<evento><infEvento Id=\"x\"><tpAmb>2</tpAmb><cOrgao>35</cOrgao><tpEvento>211128</tpEvento><detEvento>"
                             "<descEvento>x</descEvento><verAplic>V1</verAplic></detEvento></infEvento></evento>",
     false, [](const TRetEventoNFe &R) { EXPECT_EQ(S(R.InfEvento.detEvento.verAplic), "V1"); }},
    {"forma_de_pagamento_invalida", "<evento><infEvento><tpAmb>2</tpAmb><tpEvento>110750</tpEvento><detEvento><detPag><indPag>7</indPag>"
                                    "</detPag></detEvento></infEvento></evento>",
     false, [](const TRetEventoNFe &R) { EXPECT_EQ(R.InfEvento.detEvento.detPag.Count(), 1); }},
    {"pagamento_sem_forma_nem_bandeira", "<evento><infEvento><tpAmb>2</tpAmb><tpEvento>110750</tpEvento><detEvento><detPag>"
                                         "<vPag>10,5</vPag></detPag></detEvento></infEvento></evento>",
     true,
     [](const TRetEventoNFe &R) {
         // Missing elements do not all fall back to the value of a new item. An absent indPag is
         // read as ipNenhum, while a fresh item starts at ipVista; an absent tPag gives fpDinheiro
         // and an absent tBand gives bcVisa. The decimal comma in "10,5" is accepted and gives
         // 10.5.
         const TdetPagCollectionItem &P = R.InfEvento.detEvento.detPag.Items(0);
         EXPECT_EQ(P.tPag, fpDinheiro);
         EXPECT_EQ(P.tBand, bcVisa);
         EXPECT_EQ(P.indPag, ipNenhum);
         EXPECT_EQ(P.vPag, Currency(10.5));
     }},
    {"credito_numerado_pela_posicao", "<evento><infEvento><tpAmb>2</tpAmb><tpEvento>211150</tpEvento><detEvento>"
                                      "<gCredito nItem=\"9\"><vCredIBS>1</vCredIBS></gCredito><gCredito nItem=\"4\"/>"
                                      "<gCredito/></detEvento></infEvento></evento>",
     true,
     [](const TRetEventoNFe &R) {
         // The item number is the position counted from 1. The attributes 9 and 4 in the text are
         // ignored, and the third group, which has none, still gets 3.
         const auto &G = R.InfEvento.detEvento.gCredito;
         ASSERT_EQ(G.Count(), 3);
         EXPECT_EQ(G.Items(0).nItem, 1);
         EXPECT_EQ(G.Items(2).nItem, 3);
         EXPECT_EQ(G.Items(0).vCredIBS, 1);
     }},
    {"credito_presumido_forma_antiga", "<evento><infEvento><tpAmb>2</tpAmb><tpEvento>211110</tpEvento><detEvento><gCredPresOper>"
                                       "<vBCCredPres>50.00</vBCCredPres><cCredPres>03</cCredPres><gCBSCredPres>"
                                       "<pCredPres>2.00</pCredPres><vCredPres>1.00</vCredPres></gCBSCredPres>"
                                       "</gCredPresOper></detEvento></infEvento></evento>",
     true,
     [](const TRetEventoNFe &R) {
         // A gCredPresOper group lands in the same gCredPres collection as a gCredPres group, with
         // the code and the base taken from the group itself and not from its gIBS or gCBS part.
         const auto &G = R.InfEvento.detEvento.gCredPres.Items(0);
         EXPECT_EQ(G.cCredPres, cp03);
         EXPECT_EQ(G.vBCCredPres, 50);
         EXPECT_EQ(G.gCBSCredPres.vCredPres, 1);
     }},
    {"credito_presumido_codigo_invalido", "<evento><infEvento><tpAmb>2</tpAmb><tpEvento>211110</tpEvento><detEvento><gCredPres>"
                                          "<gIBS><cCredPres>99</cCredPres></gIBS></gCredPres></detEvento></infEvento></evento>",
     false, [](const TRetEventoNFe &R) { EXPECT_EQ(R.InfEvento.detEvento.gCredPres.Count(), 1); }},
    {"sem_orgao_usa_a_chave", "<evento><infEvento><tpAmb>2</tpAmb><chNFe>41250312345678000195550010000001231123456780</chNFe>"
                              "</infEvento></evento>",
     true, [](const TRetEventoNFe &R) { EXPECT_EQ(R.InfEvento.cOrgao(), 41); }},
    {"condicao_de_uso_ausente_eh_a_padrao", "<evento><infEvento><tpAmb>2</tpAmb><tpEvento>110110</tpEvento><detEvento>"
                                            "<tpAutorizacao></tpAutorizacao><autXML><CPF>1</CPF></autXML>"
                                            "<autXML><CPF>2</CPF></autXML></detEvento></infEvento></evento>",
     true,
     [](const TRetEventoNFe &R) {
         // An absent conditions-of-use element is filled with the standard text, an empty
         // tpAutorizacao becomes taNaoPermite, and two autXML groups leave only one entry.
         EXPECT_EQ(R.InfEvento.detEvento.xCondUso(), kCondicaoUsoCCe);
         EXPECT_EQ(R.InfEvento.detEvento.tpAutorizacao, taNaoPermite);
         EXPECT_EQ(R.InfEvento.detEvento.autXML.Count(), 1);
     }},
};

void PrintTo(const CasoLeitura &C, std::ostream *os) { *os << C.nome; }

class NFeEvLeitura : public testing::TestWithParam<CasoLeitura> {};

TEST_P(NFeEvLeitura, LeOuFalhaSemLevantar)
{
    TRetEventoNFe R;
    R.XmlRetorno = QString::fromUtf8(GetParam().xml);
    // An EXPECT and not an ASSERT, so a wrong result still lets the case's own check run and
    // report the content.
    EXPECT_EQ(R.LerXml(), GetParam().resultado);
    GetParam().confere(R);
}

INSTANTIATE_TEST_SUITE_P(Textos, NFeEvLeitura, testing::ValuesIn(kLeituras),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(NFeEvRetorno, SegundaLeituraAcrescenta)
{
    TRetEventoNFe R;
    R.XmlRetorno = QStringLiteral("<retEnvEvento>") + RetEvento(Chave(), "110110", 1, "1") + QStringLiteral("</retEnvEvento>");
    ASSERT_TRUE(R.LerXml());
    // Nothing is cleared between calls, so use a new object for each answer unless adding up is
    // what you want.
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(R.retEvento.Count(), 2);
}

TEST(NFeEvRetorno, TextoVazioAcrescentaEntradaVaziaEDevolveFalso)
{
    TEventoNFe Lote;
    // The entry is added before the text is parsed and is not taken back on failure. Callers that
    // count entries must therefore look at the returned value as well. Even this entry holds the
    // standard conditions of use, although a new TDetEvento starts with them empty.
    EXPECT_FALSE(Lote.LerXMLFromString(QString()));
    ASSERT_EQ(Lote.Evento.Count(), 1);
    EXPECT_EQ(Lote.Evento.Items(0).InfEvento.tpEvento, teNaoMapeado);
    EXPECT_EQ(Lote.Evento.Items(0).InfEvento.detEvento.xCondUso(), kCondicaoUsoCCe);
}

// Two events of one key (correction letters 1 and 2) answered in the other order: each keeps
// the protocol of its own sequence, never the first answer of its key.
TEST(NFeEvRetorno, EventosDaMesmaChaveFicamCadaUmComSeuProtocolo)
{
    TEventoNFe Lote;
    Preencher(Lote.Evento.New().InfEvento, teCCe);
    Preencher(Lote.Evento.New().InfEvento, teCCe);
    // The first two events now differ only in sequence number, so a match on key and type alone
    // could not tell them apart. The third event gets no answer at all.
    Lote.Evento.Items(1).InfEvento.nSeqEvento = 2;
    Preencher(Lote.Evento.New().InfEvento, teCancelamento);
    // The answer knows nothing of file names, so this value must survive when the protocol data is
    // copied over it.
    Lote.Evento.Items(0).RetInfEvento.NomeArquivo = QStringLiteral("/docs/cce1.xml");

    TRetEventoNFe R;
    // Sequence 2 is answered before sequence 1, which rules out matching by position. The second
    // answer also carries its key with the "NFe" prefix, which must not prevent the match.
    R.XmlRetorno = QStringLiteral("<retEnvEvento>") + RetEvento(Chave(), "110110", 2, "135250000000002")
                   + RetEvento(QStringLiteral("NFe") + Chave(), "110110", 1, "135250000000001")
                   + QStringLiteral("</retEnvEvento>");
    ASSERT_TRUE(R.LerXml());
    // The return value counts the events that found their answer: 2 of the 3. The cancellation
    // stays without a protocol.
    EXPECT_EQ(Lote.AtribuirRetornos(R), 2);
    EXPECT_EQ(S(Lote.Evento.Items(0).RetInfEvento.nProt), "135250000000001");
    EXPECT_EQ(S(Lote.Evento.Items(0).RetInfEvento.NomeArquivo), "/docs/cce1.xml");
    EXPECT_EQ(S(Lote.Evento.Items(1).RetInfEvento.nProt), "135250000000002");
    EXPECT_TRUE(Lote.Evento.Items(2).RetInfEvento.nProt.isEmpty());
}

} // namespace
