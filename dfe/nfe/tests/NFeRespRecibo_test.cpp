// The batch-receipt answer: the batch fields, which protocols are read and when, and the
// answers that must not be read at all.
#include <QFile>
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "TRetConsReciDFe.h"

namespace {

// The bytes are decoded as UTF-8 so that accented texts compare equal to the literals below. A
// file that cannot be opened gives an empty text, the same input as the texto_vazio row.
QString Fixture(const char *ANome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/respostas/") + QLatin1String(ANome));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Left open on purpose: the test adds the row's texto and the closing tag, so a row writes just
// the children of the root.
const QString kRaiz = QStringLiteral("<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">");

// A row gives either arquivo or texto; arquivo wins when set. The numbers are what the object must
// hold after LerXML, also when it returns false.
struct CasoRecibo {
    const char *nome;
    const char *arquivo;   // a fixture, or null for the inline text
    const char *texto;
    // Name of the root without the document type, which goes to the constructor apart: "NFe" and
    // "retEnvi" for a retEnviNFe answer.
    const char *raiz;
    bool ok;
    int cStat;
    // Items left in the list; a failure inside a protocol keeps that item, so a row may expect
    // false and 1.
    int protocolos;
    int cMsg;
};

// Protocols are read on status 104: the row with 100 carries a protNFe and still expects none. The
// place of a failure decides what is left. A bad batch tpAmb leaves cStat at 0 although the text
// says 105, while a bad tpAmb or date inside infProt comes after the batch fields, so 104 and one
// item stay.
const CasoRecibo kCasos[] = {
    {"lote_processado_tres_protocolos", "retConsReciNFe-104-tres-protocolos.xml", nullptr, "retConsReci", true, 104, 3, 200},
    {"lote_em_processamento_sem_protocolos", "retConsReciNFe-105-em-processamento.xml", nullptr, "retConsReci", true, 105, 0, 7},
    {"envio_sincrono_pela_raiz_retEnvi", "retEnviNFe-sincrono-autorizado.xml", nullptr, "retEnvi", true, 104, 1, 0},
    {"resposta_de_outro_servico_nao_e_lida", "retConsSitNFe-100-autorizada.xml", nullptr, "retConsReci", false, 0, 0, 0},
    {"status_100_nao_le_protocolos", nullptr,
     "<tpAmb>2</tpAmb><cStat>100</cStat><protNFe versao=\"4.00\"><infProt><nProt>1</nProt></infProt></protNFe>",
     "retConsReci", true, 100, 0, 0},
    {"protocolo_sem_infProt_guarda_so_o_texto", nullptr,
     "<tpAmb>2</tpAmb><cStat>104</cStat><protNFe versao=\"4.00\"></protNFe>", "retConsReci", true, 104, 1, 0},
    {"cMsg_do_lote_vem_do_primeiro_protocolo", nullptr,
     "<tpAmb>1</tpAmb><cStat>104</cStat><protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><cMsg>321</cMsg>"
     "</infProt></protNFe>",
     "retConsReci", true, 104, 1, 321},
    // An answer is never taken for production on a code it does not carry.
    {"ambiente_desconhecido_falha", nullptr, "<tpAmb>3</tpAmb><cStat>105</cStat>", "retConsReci", false, 0, 0, 0},
    {"ambiente_vazio_falha", nullptr, "<tpAmb></tpAmb><cStat>105</cStat>", "retConsReci", false, 0, 0, 0},
    {"ambiente_desconhecido_no_protocolo_falha_e_guarda_o_lido", nullptr,
     "<tpAmb>2</tpAmb><cStat>104</cStat><protNFe versao=\"4.00\"><infProt><tpAmb>9</tpAmb></infProt></protNFe>",
     "retConsReci", false, 104, 1, 0},
    {"data_invalida_falha_e_guarda_o_lido", nullptr,
     "<tpAmb>2</tpAmb><cStat>104</cStat><protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>"
     "<dhRecbto>2024-13-45T25:00:00</dhRecbto></infProt></protNFe>",
     "retConsReci", false, 104, 1, 0},
    {"texto_vazio", nullptr, "", "retConsReci", false, 0, 0, 0},
};

class RespostaRecibo : public testing::TestWithParam<CasoRecibo> {};

TEST_P(RespostaRecibo, LeOLoteEOsProtocolos)
{
    const CasoRecibo &c = GetParam();
    TRetConsReciDFe r(QStringLiteral("NFe"), QLatin1String(c.raiz));
    // An empty texto assigns nothing, so that row tests a reader that was given no text, not an
    // empty root element.
    if (c.arquivo)
        r.Leitor().Arquivo = Fixture(c.arquivo);
    else if (*c.texto)
        r.Leitor().Arquivo = kRaiz + QLatin1String(c.texto) + QStringLiteral("</retConsReciNFe>");
    // EXPECT, not ASSERT, because the rows that fail must still have their leftover fields
    // compared.
    EXPECT_EQ(r.LerXML(), c.ok);
    EXPECT_EQ(r.cStat, c.cStat);
    EXPECT_EQ(r.ProtDFe().Count(), c.protocolos);
    EXPECT_EQ(r.cMsg, c.cMsg);
    // XMLprotDFe must be the whole element with its own tags, also for an item whose reading
    // failed or that has no infProt.
    for (const TProtDFeCollectionItem &p : r.ProtDFe()) {
        EXPECT_TRUE(p.XMLprotDFe.startsWith(QStringLiteral("<protNFe"))) << p.XMLprotDFe.toStdString();
        EXPECT_TRUE(p.XMLprotDFe.endsWith(QStringLiteral("</protNFe>"))) << p.XMLprotDFe.toStdString();
    }
}

// gtest builds the test name from nome, so each must be unique and made of ASCII letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Respostas, RespostaRecibo, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(RespostaReciboCampos, CadaProtocoloComSeusValores)
{
    TRetConsReciDFe r(QStringLiteral("NFe"));
    r.Leitor().Arquivo = Fixture("retConsReciNFe-104-tres-protocolos.xml");
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.versao, QStringLiteral("4.00"));
    EXPECT_EQ(r.tpAmb, taHomologacao);
    EXPECT_EQ(r.verAplic, QStringLiteral("SP_NFE_PL009_V4"));
    EXPECT_EQ(r.nRec, QStringLiteral("351000123456789"));
    EXPECT_EQ(r.xMotivo, QStringLiteral("Lote processado"));
    EXPECT_EQ(r.cUF, 35);
    // Must stop the test here on a wrong count, since the indexes 0 to 2 below rely on it.
    ASSERT_EQ(r.ProtDFe().Count(), 3);

    // A rejected note gets no protocol number; the fields it lacks must come out empty, not carry
    // a value from another item.
    const TProtDFeCollectionItem &rejeitado = r.ProtDFe()[0];
    EXPECT_EQ(rejeitado.cStat, 539);
    EXPECT_EQ(rejeitado.nProt, QString());
    EXPECT_EQ(rejeitado.Id, QString());
    EXPECT_EQ(rejeitado.xMotivo, QStringLiteral("Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"));

    const TProtDFeCollectionItem &p = r.ProtDFe()[2];
    EXPECT_EQ(p.tpAmb, taHomologacao);
    EXPECT_EQ(p.chDFe, QStringLiteral("35240311222333000181550010000010011123456780"));
    // The offset is dropped, never converted.
    EXPECT_EQ(p.dhRecbto, EncodeDateTime(2024, 5, 10, 14, 32, 8, 0));
    EXPECT_EQ(p.nProt, QStringLiteral("135240000000778"));
    EXPECT_EQ(p.digVal, QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA="));
    EXPECT_EQ(p.cStat, 100);
    EXPECT_EQ(p.cMSg, 200);
    // The ampersand is compared unescaped: the field holds the text, not its XML form.
    EXPECT_EQ(p.xMsg, QStringLiteral("Cupom & nota: consulte o portal"));
    // The text kept for an item must be cut from its own element: 778 is inside, and 777, which
    // belongs to item 1, is not.
    EXPECT_TRUE(p.XMLprotDFe.contains(QStringLiteral("<nProt>135240000000778</nProt>")));
    EXPECT_FALSE(p.XMLprotDFe.contains(QStringLiteral("135240000000777")));
    EXPECT_EQ(r.ProtDFe()[1].Id, QStringLiteral("ID135240000000777"));
}

// With no answer read, tpAmb stands at taProducao, so that value alone does not prove a production
// answer; the result of LerXML has to be looked at first.
TEST(RespostaReciboCampos, FalhaNaoMudaUmObjetoSemResposta)
{
    TRetConsReciDFe r(QStringLiteral("NFe"));
    r.Leitor().Arquivo = Fixture("retConsSitNFe-100-autorizada.xml");
    EXPECT_FALSE(r.LerXML());
    EXPECT_EQ(r.versao, QString());
    EXPECT_EQ(r.verAplic, QString());
    EXPECT_EQ(r.tpAmb, taProducao);
}

} // namespace
