/*
 * Checks how TRetConsSitNFe reads a protocol query answer. Small builders put the answer together
 * as text: Resposta writes the header and wraps whatever body the test passes in, made from
 * ProtNFe, kCancelamento and ProcEvento. Each test puts that text in XmlRetorno, calls LerXml and
 * then looks at the fields, since nothing is parsed before that call. Reusing one object for a
 * second answer is part of what is checked, because some results are replaced between reads.
 */
#include <gtest/gtest.h>

#include "NFeEvAmostras.h"
#include "TRetConsSitNFe.h"

// The protocol situation answer: the query status, the protocol, the cancellation and the
// processed events, each with its own answer.

namespace {

using namespace NFeEvAmostras;

std::string S(const QString &ATexto) { return ATexto.toStdString(); }

// The prefix goes into every opening and closing tag, so "ns2:" gives <ns2:protNFe> and the
// default empty text gives plain tags. The multi-argument arg() fills %1 and %2 in one pass, so
// the inserted values are not scanned for markers again.
QString ProtNFe(const char *APrefixo = "")
{
    const QString p = QString::fromLatin1(APrefixo);
    return QStringLiteral("<%1protNFe versao=\"4.00\"><%1infProt Id=\"ID135250000000100\"><%1tpAmb>2</%1tpAmb>"
                          "<%1verAplic>SP_NFE_PL009</%1verAplic><%1chNFe>%2</%1chNFe>"
                          "<%1dhRecbto>2025-03-01T10:00:00-03:00</%1dhRecbto><%1nProt>135250000000100</%1nProt>"
                          "<%1digVal>abc=</%1digVal><%1cStat>100</%1cStat><%1xMotivo>Autorizado o uso da NF-e</%1xMotivo>"
                          "</%1infProt></%1protNFe>")
        .arg(p, Chave());
}

// The sequence is used in two forms: padded to two digits in the Id (1 ends it in "01") and plain
// in nSeqEvento. The same key and sequence go into the event and its retEvento, while AProt
// appears in the retEvento alone, which lets a test tell whose answer was read.
QString ProcEvento(int ASeq, const char *AProt)
{
    return QStringLiteral("<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID110110%1%2\">"
                          "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ><chNFe>%1</chNFe>"
                          "<dhEvento>2025-03-01T11:00:00-03:00</dhEvento><tpEvento>110110</tpEvento>"
                          "<nSeqEvento>%3</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
                          "<descEvento>Carta de Correcao</descEvento><xCorrecao>Correcao numero %3 do texto</xCorrecao>"
                          "</detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb>"
                          "<cStat>135</cStat><chNFe>%1</chNFe><tpEvento>110110</tpEvento><nSeqEvento>%3</nSeqEvento>"
                          "<nProt>%4</nProt></infEvento></retEvento></procEventoNFe>")
        .arg(Chave(), QString::number(ASeq).rightJustified(2, QLatin1Char('0')), QString::number(ASeq),
             QLatin1String(AProt));
}

// ACorpo lands after the header fields as a direct child of the root, and an empty body leaves a
// header-only answer.
QString Resposta(int AcStat, const QString &ACorpo)
{
    return QStringLiteral("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                          "<verAplic>SP_NFE_PL009</verAplic><cStat>%1</cStat><xMotivo>Situacao</xMotivo><cUF>35</cUF>"
                          "<dhRecbto>2025-03-02T08:00:00-03:00</dhRecbto><chNFe>%2</chNFe>%3</retConsSitNFe>")
        .arg(QString::number(AcStat), Chave(), ACorpo);
}

// chNFe is "KEY" and not the sample key, so a test can tell that the value came from this block
// and not from the header or the protocol.
const QString kCancelamento = QStringLiteral(
    "<retCancNFe versao=\"4.00\"><infCanc><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat>"
    "<xMotivo>Cancelamento homologado</xMotivo><cUF>35</cUF><chNFe>KEY</chNFe>"
    "<dhRecbto>2025-03-01T12:00:00-03:00</dhRecbto><nProt>135250000000200</nProt></infCanc></retCancNFe>");

TEST(NFeEvConsSit, AutorizadaComDoisEventosDaMesmaChave)
{
    TRetConsSitNFe R(QStringLiteral("4.00"));
    R.XmlRetorno = Resposta(100, ProtNFe() + ProcEvento(1, "135250000000301") + ProcEvento(2, "135250000000302"));
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(S(R.versao), "4.00");
    EXPECT_EQ(R.tpAmb, taHomologacao);
    EXPECT_EQ(R.cUF, 35);
    EXPECT_EQ(S(R.chNfe), S(Chave()));
    // The expected time is the one written in the text, 08:00, with the -03:00 offset not applied.
    // It is also a different day from the protocol's own dhRecbto, so the two cannot be mixed up
    // unnoticed.
    EXPECT_EQ(R.dhRecbto, EncodeDate(2025, 3, 2) + EncodeTime(8, 0, 0, 0));
    EXPECT_EQ(S(R.protNFe.nProt), "135250000000100");
    EXPECT_EQ(S(R.protNFe.chDFe), S(Chave()));
    EXPECT_EQ(R.protNFe.cStat, 100);
    EXPECT_EQ(S(R.protNFe.digVal), "abc=");
    EXPECT_TRUE(R.XMLprotNFe.startsWith(QStringLiteral("<protNFe versao=\"4.00\"><infProt"))) << S(R.XMLprotNFe);
    EXPECT_EQ(R.retCancNFe.cStat, 0);

    // The list pointer is null until an answer has been read, so the test must stop here rather
    // than dereference it below.
    ASSERT_NE(R.procEventoNFe(), nullptr);
    ASSERT_EQ(R.procEventoNFe()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TRetEventoNFe &Ev = R.procEventoNFe()->Items(i).RetEventoNFe;
        EXPECT_EQ(Ev.InfEvento.nSeqEvento, i + 1);
        // Both events carry the same key, yet each item must hold just its own answer; grouping by
        // key would give a count of 2 here.
        ASSERT_EQ(Ev.retEvento.Count(), 1);
        EXPECT_EQ(S(Ev.retEvento.Items(0).RetInfEvento.nProt), i == 0 ? "135250000000301" : "135250000000302");
        EXPECT_TRUE(Ev.XmlRetorno.startsWith(QStringLiteral("<procEventoNFe")));
        EXPECT_EQ(S(Ev.XML), S(Ev.XmlRetorno));
    }
}

TEST(NFeEvConsSit, CanceladaLeProtocoloECancelamento)
{
    TRetConsSitNFe R;
    R.XmlRetorno = Resposta(101, ProtNFe() + kCancelamento);
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(S(R.protNFe.nProt), "135250000000100");
    EXPECT_EQ(R.retCancNFe.cStat, 101);
    EXPECT_EQ(S(R.retCancNFe.nProt), "135250000000200");
    EXPECT_EQ(S(R.retCancNFe.chNFE), "KEY");
    EXPECT_EQ(R.retCancNFe.dhRecbto, EncodeDate(2025, 3, 1) + EncodeTime(12, 0, 0, 0));
}

TEST(NFeEvConsSit, StatusForaDosConjuntosLeSoOCabecalho)
{
    TRetConsSitNFe R;
    R.XmlRetorno = Resposta(101, ProtNFe() + kCancelamento + ProcEvento(1, "1"));
    ASSERT_TRUE(R.LerXml());
    // The same object reads a second answer, with a status that leads to no cancellation and no
    // events. What the first answer left in those two places must be gone afterwards.
    R.XmlRetorno = Resposta(217, ProtNFe());
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(R.cStat, 217);
    EXPECT_EQ(S(R.protNFe.nProt), "135250000000100");   // kept from the first answer
    EXPECT_EQ(R.retCancNFe.cStat, 0);
    ASSERT_NE(R.procEventoNFe(), nullptr);
    EXPECT_EQ(R.procEventoNFe()->Count(), 0);           // replaced, not appended
}

// With no infProt inside, the protocol element is stored as text and the parsed fields stay
// untouched. The value set beforehand shows that they are not cleared either.
TEST(NFeEvConsSit, ProtocoloSemInfProtGuardaSoOTexto)
{
    TRetConsSitNFe R;
    R.protNFe.nProt = QStringLiteral("anterior");
    R.XmlRetorno = Resposta(100, QStringLiteral("<protNFe versao=\"4.00\"/>"));
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(S(R.XMLprotNFe), "<protNFe versao=\"4.00\"/>");
    EXPECT_EQ(S(R.protNFe.nProt), "anterior");
}

// Tags must be matched without their namespace prefix. The header is written by hand because
// Resposta has no prefix parameter, and it leaves out cUF, chNFe and dhRecbto, whose absence does
// not make the read fail.
TEST(NFeEvConsSit, ProtocoloComPrefixoDeNamespace)
{
    TRetConsSitNFe R;
    R.XmlRetorno = QStringLiteral("<ns2:retConsSitNFe xmlns:ns2=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                  "<ns2:tpAmb>2</ns2:tpAmb><ns2:cStat>100</ns2:cStat>")
                   + ProtNFe("ns2:") + QStringLiteral("</ns2:retConsSitNFe>");
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(R.cStat, 100);
    EXPECT_EQ(S(R.protNFe.nProt), "135250000000100");
}

// An environment code of 3 makes the whole read fail instead of falling back to some default
// environment. The body is empty, so the replacement touches the header's tpAmb alone.
TEST(NFeEvConsSit, AmbienteDesconhecidoNaoEhProducao)
{
    TRetConsSitNFe R;
    R.XmlRetorno = Resposta(100, QString()).replace(QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>3</tpAmb>"));
    EXPECT_FALSE(R.LerXml());
}

// Events count when they are direct children of the root; one wrapped in another element is
// skipped without failing the read, and the list exists but is empty.
TEST(NFeEvConsSit, EventoAninhadoMaisFundoNaoEhLido)
{
    TRetConsSitNFe R;
    R.XmlRetorno = Resposta(100, QStringLiteral("<grupo>") + ProcEvento(1, "1") + QStringLiteral("</grupo>"));
    ASSERT_TRUE(R.LerXml());
    EXPECT_EQ(R.procEventoNFe()->Count(), 0);
}

// Empty text and text cut off in the middle both return false, and on a fresh object the event
// list stays null. Callers therefore have to check the result before using the pointer.
TEST(NFeEvConsSit, TextoVazioOuQuebradoDevolveFalso)
{
    TRetConsSitNFe R;
    EXPECT_FALSE(R.LerXml());
    EXPECT_EQ(R.procEventoNFe(), nullptr);
    R.XmlRetorno = QStringLiteral("<retConsSitNFe><cStat>100");
    EXPECT_FALSE(R.LerXml());
    EXPECT_EQ(R.procEventoNFe(), nullptr);
}

} // namespace
