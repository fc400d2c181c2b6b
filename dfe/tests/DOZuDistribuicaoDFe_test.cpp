/*
 * Checks the distribution query of DF-e documents from both ends: the XML that TDistDFeInt
 * generates, and the reply that TRetDistDFeInt reads, unpacks and saves. Small builders compress a
 * fixture document, encode it as a docZip element and wrap it in a reply, so each test controls
 * status, schema name and payload. The reply goes in through XmlRetorno or a file, then LerXml or
 * LerXMLFromFile must run before docZip and the header fields are examined. DescompactarDocZip is
 * also tested alone, over several compression wrappers and size limits. Tests that write files
 * work inside a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <zlib.h>

#include "DOZuDFeArquivosConf.h"
#include "DOZuDistribuicaoDFe.h"
#include "EDOZuDFeException.h"

namespace {

// The 44 digits must equal the key inside the resNFe, procNFe and event fixtures, because the
// tests compare against it and also search for it to replace it. Its last digit must not be 0: one
// test puts a 0 there to get a wrong check digit.
const QString kChave = QStringLiteral("35240511222333000181550010000001231876543219");

// ADD_FAILURE is used because the ASSERT macros cannot return from a function that yields a value.
// A missing file therefore marks the test as failed and the caller goes on with an empty array.
QByteArray Fixture(const char *ANome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/distdfe/") + QLatin1String(ANome));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "fixture missing: " << ANome;
    return f.readAll();
}

// windowBits picks the wrapper: 31 gzip, 15 zlib, -15 raw deflate.
QByteArray Compactar(const QByteArray &ADados, int AWindowBits)
{
    // Zeroed fields leave zalloc and zfree null, which tells zlib to use its own allocator.
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, AWindowBits, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size for these settings, so the single deflate call with
    // Z_FINISH below can complete without a loop that grows the buffer. It needs the initialised
    // stream, hence the order.
    QByteArray saida(int(deflateBound(&z, uLong(ADados.size()))) + 32, '\0');
    // zlib declares next_in without const unless told otherwise; deflate only reads from it, so
    // the cast does not let ADados be changed.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(ADados.constData()));
    z.avail_in = uInt(ADados.size());
    z.next_out = reinterpret_cast<Bytef *>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    // Cuts the unused tail. Without it the zeros left in the oversized buffer would travel as
    // extra bytes after the compressed data.
    saida.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return saida;
}

// 31 is 15, the largest window, plus 16, which asks zlib for the gzip header and the CRC trailer.
QByteArray Gzip(const QByteArray &ADados) { return Compactar(ADados, 31); }

// One local entry of a ZIP archive plus the start of a central directory.
QByteArray Zip(const QByteArray &ADados, bool ADeflate)
{
    // A ZIP entry carries bare deflate data, since its own header already holds the checksum and
    // sizes; a zlib or gzip wrapper here would make the entry malformed.
    const QByteArray corpo = ADeflate ? Compactar(ADados, -15) : ADados;
    // ZIP numbers are little-endian whatever the host, so bytes are appended one at a time: 20
    // becomes 14 00 in hexadecimal.
    auto le16 = [](QByteArray &b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto le32 = [&](QByteArray &b, quint32 v) { le16(b, quint16(v & 0xFFFF)); le16(b, quint16(v >> 16)); };
    QByteArray z("PK\x03\x04", 4);
    // Version needed (2.0), flags, method (8 deflate, 0 stored), time and date. Zero flags state
    // that the CRC and the sizes are in this header and not in a descriptor after the data.
    le16(z, 20); le16(z, 0); le16(z, ADeflate ? 8 : 0); le16(z, 0); le16(z, 0);
    // The CRC covers the original bytes, not the compressed ones.
    le32(z, quint32(crc32(0, reinterpret_cast<const Bytef *>(ADados.constData()), uInt(ADados.size()))));
    // Compressed size first, original size second. For a stored entry the two are equal.
    le32(z, quint32(corpo.size())); le32(z, quint32(ADados.size()));
    // Name length and extra field length. The 5 must match "a.xml" below; the fixed header takes
    // 30 bytes, so the data starts at offset 35.
    le16(z, 5); le16(z, 0);
    z.append("a.xml");
    z.append(corpo);
    z.append("PK\x01\x02", 4);
    return z;
}

// The NSU and the schema name are pasted in without XML escaping, so callers must pass text that
// is valid inside an attribute.
QByteArray DocZip(const char *ANSU, const char *ASchema, const QByteArray &ADocumento)
{
    return QByteArray("<docZip NSU=\"") + ANSU + "\" schema=\"" + ASchema + "\">" + Gzip(ADocumento).toBase64()
        + "</docZip>";
}

QByteArray Resposta(int ACStat, const QByteArray &ALote = QByteArray())
{
    // The blanks around 1.01 matter: LeLoteComResumoEEvento expects versao to come out as "1.01",
    // which holds only if the reader trims the attribute. maxNSU has 15 digits, too many for a
    // 32-bit integer.
    QByteArray r = "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\" 1.01 \"><tpAmb>2</tpAmb>"
                   "<verAplic>1.5.11</verAplic><cStat>"
        + QByteArray::number(ACStat)
        + "</cStat><xMotivo>Documento localizado</xMotivo><dhResp>2024-05-12T09:00:00-03:00</dhResp>"
          "<ultNSU>000000000000201</ultNSU><maxNSU>987654321012345</maxNSU>";
    // Tests for null and not for empty: the default argument leaves the batch element out, while
    // an empty but non-null array would still write an empty loteDistDFeInt.
    if (!ALote.isNull())
        r += "<loteDistDFeInt>" + ALote + "</loteDistDFeInt>";
    return r + "</retDistDFeInt>";
}

// The fixture holds the marker CSTAT where the protocol status belongs. The search is
// case-sensitive, so the cStat tags themselves stay intact.
QByteArray ProcNFe(const char *ACStat)
{
    return Fixture("procNFe.xml").replace("CSTAT", ACStat);
}

// ---------------------------------------------------------------------------------------------

struct CasoPedido {
    // Becomes the last part of the test name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char *nome;
    // Exactly as a caller would assign them, before normalisation. The filled field selects the
    // query: ultNSU gives distNSU, NSU gives consNSU, and Chave gives consChNFe only when NSU is
    // empty too.
    const char *cnpjcpf, *ultNSU, *nsu, *chave;
    const char *esperado;  // the part after cUFAutor
};

// After punctuation is removed the length picks the tag: up to 11 characters become a CPF padded
// to 11, more become a CNPJ padded or cut to 14. So 4477735 gives 00004477735, the 12 digits
// 222333000181 give 00222333000181, and 1122233300018199 loses its last two. An empty document
// stays empty and is not padded. NSU values are filled to 15 digits, and letters turn into zeros.
const CasoPedido kPedidos[] = {
    {"cnpj_formatado_ultnsu", "11.222.333/0001-81", "123", "", "",
     "<CNPJ>11222333000181</CNPJ><distNSU><ultNSU>000000000000123</ultNSU></distNSU>"},
    {"nsu_vence_chave", "11222333000181", "", "456", "35240511222333000181550010000001231876543219",
     "<CNPJ>11222333000181</CNPJ><consNSU><NSU>000000000000456</NSU></consNSU>"},
    {"so_chave", "11222333000181", "", "", "35240511222333000181550010000001231876543219",
     "<CNPJ>11222333000181</CNPJ><consChNFe><chNFe>35240511222333000181550010000001231876543219</chNFe></consChNFe>"},
    {"cpf_formatado", "111.444.777-35", "0", "", "",
     "<CPF>11144477735</CPF><distNSU><ultNSU>000000000000000</ultNSU></distNSU>"},
    {"cpf_curto_zeros_a_esquerda", "4477735", "1", "", "",
     "<CPF>00004477735</CPF><distNSU><ultNSU>000000000000001</ultNSU></distNSU>"},
    {"doze_digitos_vira_cnpj", "222333000181", "1", "", "",
     "<CNPJ>00222333000181</CNPJ><distNSU><ultNSU>000000000000001</ultNSU></distNSU>"},
    {"longo_corta_em_14", "1122233300018199", "1", "", "",
     "<CNPJ>11222333000181</CNPJ><distNSU><ultNSU>000000000000001</ultNSU></distNSU>"},
    {"vazio_da_cpf_vazio", "", "1", "", "", "<CPF></CPF><distNSU><ultNSU>000000000000001</ultNSU></distNSU>"},
    {"nsu_letras_da_zeros", "11222333000181", "abc", "", "",
     "<CNPJ>11222333000181</CNPJ><distNSU><ultNSU>000000000000000</ultNSU></distNSU>"},
    // A 32-bit read would write zeros here and restart the download from the beginning.
    {"nsu_de_15_digitos", "11222333000181", "987654321012345", "", "",
     "<CNPJ>11222333000181</CNPJ><distNSU><ultNSU>987654321012345</ultNSU></distNSU>"},
    {"consnsu_de_15_digitos", "11222333000181", "", " 123456789012345 ", "",
     "<CNPJ>11222333000181</CNPJ><consNSU><NSU>123456789012345</NSU></consNSU>"},
};

class DistDFeIntPedido : public testing::TestWithParam<CasoPedido> {};

TEST_P(DistDFeIntPedido, GeraCorpoDoPedido)
{
    const CasoPedido &c = GetParam();
    // The last argument is true here and cUFAutor is written. SemGrupoNemUFAutorEmHomologacao
    // passes false, also assigns 35, and expects no such tag. tpAmb is not assigned, so the 1 in
    // the expected XML comes from the default.
    TDistDFeInt p(QStringLiteral("1.01"), QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""),
                  QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"), QStringLiteral("chNFe"), true);
    p.cUFAutor = 35;
    p.CNPJCPF = QString::fromUtf8(c.cnpjcpf);
    p.ultNSU = QString::fromUtf8(c.ultNSU);
    p.NSU = QString::fromUtf8(c.nsu);
    p.Chave = QString::fromUtf8(c.chave);
    // Compares the entire text, so element order and the absence of whitespace between tags are
    // part of what is fixed.
    EXPECT_EQ(p.GerarXML(),
              QStringLiteral("<nfeDadosMsg><distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\">"
                             "<tpAmb>1</tpAmb><cUFAutor>35</cUFAutor>")
                  + QString::fromUtf8(c.esperado) + QStringLiteral("</distDFeInt></nfeDadosMsg>"));
}

INSTANTIATE_TEST_SUITE_P(Casos, DistDFeIntPedido, testing::ValuesIn(kPedidos),
                         [](const auto &info) { return std::string(info.param.nome); });

// With an empty group name the request has no outer element, and with no NSU and no key it falls
// back to distNSU with zeros.
TEST(DistDFeInt, SemGrupoNemUFAutorEmHomologacao)
{
    TDistDFeInt p(QStringLiteral("1.00"), QStringLiteral("xmlns=\"x\""), QString(), QStringLiteral("c"),
                  QStringLiteral("k"), false);
    EXPECT_EQ(p.tpAmb, taProducao);
    EXPECT_EQ(p.cUFAutor, 0);
    p.tpAmb = taHomologacao;
    p.cUFAutor = 35;
    // Letters are kept: blanks and the dot go, the rest is upper-cased, and three characters are
    // still CPF length, so ABC gets eight zeros in front.
    p.CNPJCPF = QStringLiteral(" ab.c ");
    EXPECT_EQ(p.GerarXML(), QStringLiteral("<distDFeInt xmlns=\"x\" versao=\"1.00\"><tpAmb>2</tpAmb>"
                                           "<CPF>00000000ABC</CPF><distNSU><ultNSU>000000000000000</ultNSU>"
                                           "</distNSU></distDFeInt>"));
    EXPECT_EQ(p.CNPJCPF, QStringLiteral("00000000ABC"));  // stored back normalised
    EXPECT_TRUE(TDistDFeInt::ObterNomeArquivo().endsWith(QStringLiteral("-con-dist-dfe.xml")));
    // The suffix has 17 characters, which leaves 14 for the prefix. The prefix itself is not
    // compared.
    EXPECT_EQ(TDistDFeInt::ObterNomeArquivo().size(), 14 + 17);
}

// ---------------------------------------------------------------------------------------------

struct CasoPacote {
    const char *nome;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    QByteArray (*empacotar)(const QByteArray &);
};

const CasoPacote kPacotes[] = {
    {"gzip", [](const QByteArray &d) { return Gzip(d); }},
    {"zlib", [](const QByteArray &d) { return Compactar(d, 15); }},
    {"zip_deflate", [](const QByteArray &d) { return Zip(d, true); }},
    {"zip_sem_compressao", [](const QByteArray &d) { return Zip(d, false); }},
    // The service's readers do not stop on a bad check value; neither do we.
    {"gzip_crc_errado", [](const QByteArray &d) {
         QByteArray g = Gzip(d);
         // The gzip trailer is eight bytes, four of CRC and then four of length. Size minus 6
         // lands on the third CRC byte, and XOR with 0xFF is certain to change it, while the
         // deflate data and the length stay right.
         g[g.size() - 6] = char(g[g.size() - 6] ^ 0xFF);
         return g;
     }},
};

class DocZipDescompactar : public testing::TestWithParam<CasoPacote> {};

TEST_P(DocZipDescompactar, DevolveOsBytesOriginais)
{
    const QByteArray doc = Fixture("resNFe.xml");
    // The format is not passed along, so the function has to recognise the wrapper from the bytes
    // alone.
    EXPECT_EQ(DescompactarDocZip(GetParam().empacotar(doc)), doc);
}

INSTANTIATE_TEST_SUITE_P(Formatos, DocZipDescompactar, testing::ValuesIn(kPacotes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DocZip, RecusaDadosInvalidosEBombas)
{
    EXPECT_THROW(DescompactarDocZip(QByteArray("not compressed at all")), EDOZuDFeException);
    // Twenty bytes hold the 10-byte gzip header and the start of the deflate data. The stream ends
    // before its final block, which must raise and not return a partial document.
    EXPECT_THROW(DescompactarDocZip(Gzip(Fixture("resNFe.xml")).left(20)), EDOZuDFeException);
    // A run of one letter compresses to a small fraction of its size, so a limit applied to the
    // compressed input would not notice it; the count has to be made on the output.
    const QByteArray bomba = Gzip(QByteArray(11 * 1024 * 1024, 'a'));
    // Caught by hand because the message is inspected as well: it must speak of the limit, to tell
    // this refusal from a corrupt stream.
    try {
        DescompactarDocZip(bomba);
        FAIL() << "an 11 MB document passed the 10 MB limit";
    } catch (const EDOZuDFeException &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("limite"))) << e.Message().toStdString();
    }
    // The limit is inclusive: exactly 1000 bytes pass and 1001 raise.
    EXPECT_EQ(DescompactarDocZip(Gzip(QByteArray(1000, 'a')), 1000).size(), 1000);
    EXPECT_THROW(DescompactarDocZip(Gzip(QByteArray(1001, 'a')), 1000), EDOZuDFeException);
}

// ---------------------------------------------------------------------------------------------

class RetDistDFeIntTest : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs with an unusable
    // folder. Saving is switched on for the whole fixture; a test that wants none has to turn it
    // off itself.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FConf.DownloadDFe().SetPathDownload(FDir.path() + QStringLiteral("/down"));
        FConf.SetSalvar(true);
    }
    // Walks subfolders too, because documents may be saved below the download folder. Files that a
    // test creates in FDir are counted as well.
    QStringList ArquivosGravados() const
    {
        QStringList r;
        QDirIterator it(FDir.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        return r;
    }
    // Removed with everything in it when the fixture is destroyed, so each test starts from an
    // empty folder.
    QTemporaryDir FDir;
    TArquivosConf FConf{nullptr};
};

TEST_F(RetDistDFeIntTest, AmbienteDesconhecidoNaoEhProducao)
{
    TRetDistDFeInt ret(&FConf, QStringLiteral("NFe"));
    // 3 is neither production nor homologation. The reply must be refused as a whole, since a
    // fallback to a default environment could pass test documents off as real ones.
    ret.XmlRetorno = Resposta(137).replace("<tpAmb>2</tpAmb>", "<tpAmb>3</tpAmb>");
    EXPECT_FALSE(ret.LerXml());
}

TEST_F(RetDistDFeIntTest, LeLoteComResumoEEvento)
{
    TRetDistDFeInt ret(&FConf, QStringLiteral("NFe"));
    // Two documents of different kinds in one batch, so the test also shows that each item is
    // filled by its own schema and that batch order is kept.
    ret.XmlRetorno = Resposta(138, DocZip("000000000000200", "resNFe_v1.01.xsd", Fixture("resNFe.xml"))
                                       + DocZip("987654321012345", "procEventoNFe_v1.00.xsd", Fixture("procEventoNFe.xml")));
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.versao, QStringLiteral("1.01"));
    EXPECT_EQ(ret.tpAmb, taHomologacao);
    EXPECT_EQ(ret.verAplic, QStringLiteral("1.5.11"));
    EXPECT_EQ(ret.cStat, 138);
    EXPECT_EQ(ret.xMotivo, QStringLiteral("Documento localizado"));
    EXPECT_NE(ret.dhResp, 0);
    EXPECT_EQ(ret.ultNSU, QStringLiteral("000000000000201"));
    EXPECT_EQ(ret.maxNSU, QStringLiteral("987654321012345"));
    // Fatal on purpose: the indexing below needs both items to exist.
    ASSERT_EQ(ret.docZip.Count(), 2);

    const TdocZipCollectionItem &res = ret.docZip[0];
    EXPECT_EQ(res.NSU, QStringLiteral("000000000000200"));
    // The schema name is matched without its version and extension: "resNFe_v1.01.xsd" becomes
    // schresNFe.
    EXPECT_EQ(res.schema, schresNFe);
    EXPECT_EQ(res.resDFe.chDFe, kChave);
    EXPECT_EQ(res.resDFe.CNPJCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(res.resDFe.xNome, QStringLiteral("Fornecedor São Jorge Ltda"));
    EXPECT_EQ(res.resDFe.IE, QStringLiteral("123456789"));
    EXPECT_EQ(res.resDFe.tpNF, tnSaida);
    EXPECT_EQ(res.resDFe.vNF, Currency(1234.56));
    EXPECT_EQ(res.resDFe.nProt, QStringLiteral("135240000000001"));
    EXPECT_EQ(res.resDFe.cSitDFe, snCancelado);
    EXPECT_EQ(YearOf(res.resDFe.dhEmi), 2024);
    EXPECT_TRUE(res.XML.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><resNFe"));
    // The prolog must appear exactly once, even if the unpacked document brought its own.
    EXPECT_EQ(res.XML.count("<?xml"), 1);
    // Only the start and the end of the path are fixed, which leaves the folders in between to the
    // configuration.
    EXPECT_TRUE(res.NomeArq.startsWith(FDir.path() + QStringLiteral("/down")));
    EXPECT_TRUE(res.NomeArq.endsWith(QLatin1Char('/') + kChave + QStringLiteral("-resNFe.xml")));

    const TdocZipCollectionItem &ev = ret.docZip[1];
    EXPECT_EQ(ev.NSU, QStringLiteral("987654321012345"));
    EXPECT_EQ(ev.schema, schprocEventoNFe);
    // ID, the event type 210210, the 44-digit key and the sequence 01: 54 characters. The file
    // name checked further down is the same text without the ID prefix.
    EXPECT_EQ(ev.procEvento.Id, QStringLiteral("ID210210") + kChave + QStringLiteral("01"));
    EXPECT_EQ(ev.procEvento.cOrgao, 91);
    EXPECT_EQ(ev.procEvento.tpAmb, taHomologacao);
    EXPECT_EQ(ev.procEvento.CNPJ, QStringLiteral("99888777000166"));
    EXPECT_EQ(ev.procEvento.chDFe, kChave);
    EXPECT_EQ(ev.procEvento.nSeqEvento, 1);
    EXPECT_EQ(ev.procEvento.DetEvento.Versao, QStringLiteral("1.00"));
    EXPECT_EQ(ev.procEvento.DetEvento.DescEvento, QStringLiteral("Ciencia da Operacao"));
    EXPECT_EQ(ev.procEvento.RetInfEvento.cStat, 135);
    EXPECT_EQ(ev.procEvento.RetInfEvento.nProt, QStringLiteral("891240000000002"));
    EXPECT_EQ(ev.procEvento.RetInfEvento.CNPJDest, QStringLiteral("99888777000166"));
    EXPECT_NE(ev.procEvento.RetInfEvento.dhRegEvento, 0);
    EXPECT_TRUE(ev.NomeArq.endsWith(QStringLiteral("/210210") + kChave + QStringLiteral("01-procEventoNFe.xml")));
    EXPECT_FALSE(ev.XML.isEmpty());
}

TEST_F(RetDistDFeIntTest, RespostaSemLoteMantemItens)
{
    TRetDistDFeInt ret(&FConf, QStringLiteral("NFe"));
    ret.XmlRetorno = Resposta(137);
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.cStat, 137);
    EXPECT_EQ(ret.docZip.Count(), 0);

    ret.XmlRetorno = Resposta(138, DocZip("1", "resNFe_v1.01.xsd", Fixture("resNFe.xml")));
    ASSERT_TRUE(ret.LerXml());
    // A reply without a batch leaves the earlier items in place, so after this read the count is
    // still 1. Code that reuses one object cannot take Count() as the number of documents in the
    // latest reply.
    ret.XmlRetorno = Resposta(137);
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.docZip.Count(), 1);
}

struct CasoFalha {
    const char *nome;
    QByteArray resposta;
};

class RetDistDFeIntFalha : public testing::TestWithParam<CasoFalha> {};

// Bad input is reported through the return value, so callers of LerXml need not catch anything for
// these cases.
TEST_P(RetDistDFeIntFalha, LeFalsoSemLevantar)
{
    TArquivosConf conf(nullptr);
    TRetDistDFeInt ret(&conf, QStringLiteral("NFe"));
    ret.XmlRetorno = GetParam().resposta;
    // Starts as true so that the last check also fails if LerXml throws before the assignment.
    bool lido = true;
    EXPECT_NO_THROW(lido = ret.LerXml());
    EXPECT_FALSE(lido);
}

// The cases break at successive stages: no text, unfinished XML, an unlisted schema name over a
// sound payload, characters outside the base64 alphabet, and valid base64 whose bytes are not
// compressed.
INSTANTIATE_TEST_SUITE_P(
    Casos, RetDistDFeIntFalha,
    testing::Values(CasoFalha{"vazio", QByteArray()}, CasoFalha{"xml_quebrado", "<retDistDFeInt><cStat>"},
                    CasoFalha{"schema_desconhecido", Resposta(138, DocZip("1", "resXYZ_v1.00.xsd", "<a/>"))},
                    CasoFalha{"base64_invalido", Resposta(138, "<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">@@@@</docZip>")},
                    CasoFalha{"nao_compactado", Resposta(138, "<docZip NSU=\"1\" schema=\"resNFe_v1.01.xsd\">"
                                                              + QByteArray("plain text").toBase64() + "</docZip>")}),
    [](const auto &info) { return std::string(info.param.nome); });

struct CasoProtocolo {
    const char *nome;
    const char *cStat;
    TSituacaoDFe esperado;
};

class RetDistDFeIntProtocolo : public testing::TestWithParam<CasoProtocolo> {};

// The status is taken from the protocol inside the document, not from the reply, whose own cStat
// is 138 in each case.
TEST_P(RetDistDFeIntProtocolo, SituacaoVemDoStatusDoProtocolo)
{
    TArquivosConf conf(nullptr);
    QTemporaryDir dir;
    conf.DownloadDFe().SetPathDownload(dir.path());
    TRetDistDFeInt ret(&conf, QStringLiteral("NFe"));
    ret.XmlRetorno = Resposta(138, DocZip("5", "procNFe_v4.00.xsd", ProcNFe(GetParam().cStat)));
    ASSERT_TRUE(ret.LerXml());
    ASSERT_EQ(ret.docZip.Count(), 1);
    const TresDFe &r = ret.docZip[0].resDFe;
    EXPECT_EQ(r.cSitDFe, GetParam().esperado);
    EXPECT_EQ(r.chDFe, kChave);
    // Eleven digits: this issuer is identified by CPF, yet the value lands in the same field that
    // holds a CNPJ for the resNFe fixture.
    EXPECT_EQ(r.CNPJCPF, QStringLiteral("11144477735"));
    EXPECT_EQ(r.vNF, Currency(99.9));
    EXPECT_EQ(r.nProt, QStringLiteral("135240000000003"));
    // A full document is saved with the -nfe.xml ending, where a summary gets -resNFe.xml.
    EXPECT_TRUE(ret.docZip[0].NomeArq.endsWith(kChave + QStringLiteral("-nfe.xml")));
}

// 150 has no situation of its own in this table and ends as snAutorizado, showing that a status
// outside 101 and 110 does not turn the note into a cancelled or denied one.
INSTANTIATE_TEST_SUITE_P(Status, RetDistDFeIntProtocolo,
                         testing::Values(CasoProtocolo{"autorizado_100", "100", snAutorizado},
                                         CasoProtocolo{"cancelado_101", "101", snCancelado},
                                         CasoProtocolo{"denegado_110", "110", snDenegado},
                                         CasoProtocolo{"outro_150_mantem", "150", snAutorizado}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(RetDistDFeIntTest, RaizDesconhecidaDaItemVazio)
{
    TRetDistDFeInt ret(&FConf, QStringLiteral("NFe"));
    // The schema name is known but the root element is not. The item is still added with its NSU
    // and unpacked text, while the key stays empty although a chNFe tag is present.
    ret.XmlRetorno = Resposta(138, DocZip("7", "resNFe_v1.01.xsd", "<outraCoisa><chNFe>1</chNFe></outraCoisa>"));
    ASSERT_TRUE(ret.LerXml());
    ASSERT_EQ(ret.docZip.Count(), 1);
    EXPECT_EQ(ret.docZip[0].NSU, QStringLiteral("7"));
    EXPECT_FALSE(ret.docZip[0].InfZip.isEmpty());
    EXPECT_TRUE(ret.docZip[0].resDFe.chDFe.isEmpty());
    EXPECT_TRUE(ret.docZip[0].XML.isEmpty());
    // With one item the last valid index is 0, so 1 is already out of range and must raise.
    EXPECT_THROW(ret.docZip.Items(1), EListError);
}

// A key from a downloaded document names a file only when it is a valid access key.
TEST_F(RetDistDFeIntTest, ChaveInvalidaNaoViraNomeDeArquivo)
{
    const QByteArray valido = Fixture("resNFe.xml");
    QByteArray travessia = valido;
    // The replacement relies on the fixture containing kChave; otherwise the text would stay valid
    // and the file count below would no longer prove anything.
    travessia.replace(kChave.toLatin1(), "../../../../tmp/x");
    QByteArray dvErrado = valido;
    // Keeps the first 43 digits and ends in 0 where the correct check digit is 9, so the length is
    // right and only the digit check can reject it.
    dvErrado.replace(kChave.toLatin1(), kChave.left(43).toLatin1() + "0");
    const QString dir = FDir.path();
    QFile::copy(QStringLiteral(ZELNAR_TEST_DATA "/distdfe/resNFe.xml"), dir + QStringLiteral("/x"));
    QFile resp(dir + QStringLiteral("/resposta.xml"));
    ASSERT_TRUE(resp.open(QIODevice::WriteOnly));
    resp.write(Resposta(138, DocZip("1", "resNFe_v1.01.xsd", travessia) + DocZip("2", "resNFe_v1.01.xsd", dvErrado)
                                 + DocZip("3", "resNFe_v1.01.xsd", valido)));
    // Closing flushes the buffered bytes, which the reader needs because it opens the same path
    // separately.
    resp.close();

    // Constructed with an empty document type; the type arrives with the LerXMLFromFile call.
    TRetDistDFeInt ret(&FConf, QString());
    ASSERT_TRUE(ret.LerXMLFromFile(resp.fileName(), QStringLiteral("NFe")));
    ASSERT_EQ(ret.docZip.Count(), 3);
    // A rejected key leaves only the folder in NomeArq. The item itself remains in the list, so
    // callers must not take a listed item as proof of a saved file.
    EXPECT_TRUE(ret.docZip[0].NomeArq.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(ret.docZip[1].NomeArq.endsWith(QLatin1Char('/')));
    const QStringList gravados = ArquivosGravados();
    const QString esperado = ret.docZip[2].NomeArq;
    EXPECT_TRUE(gravados.contains(esperado)) << gravados.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(gravados.size(), 3);  // resposta.xml, x and the one valid document
    QFile salvo(esperado);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(salvo.readAll().contains(kChave.toLatin1()));
}

TEST_F(RetDistDFeIntTest, SemSalvarNaoGravaECarregarArquivoInexistente)
{
    // Undoes the setting made in SetUp, so the only file expected afterwards is r.xml, written by
    // the test itself.
    FConf.SetSalvar(false);
    QFile resp(FDir.path() + QStringLiteral("/r.xml"));
    ASSERT_TRUE(resp.open(QIODevice::WriteOnly));
    resp.write(Resposta(138, DocZip("3", "resNFe_v1.01.xsd", Fixture("resNFe.xml"))));
    resp.close();
    TRetDistDFeInt ret(&FConf, QStringLiteral("NFe"));
    ASSERT_TRUE(ret.LerXMLFromFile(resp.fileName(), QStringLiteral("NFe")));
    EXPECT_EQ(ArquivosGravados().size(), 1);

    // Puts the file's text in XmlRetorno; reading it into fields is the separate job of LerXml.
    ret.CarregarArquivo(resp.fileName());
    EXPECT_TRUE(ret.XmlRetorno.startsWith("<retDistDFeInt"));
    const QString falta = FDir.path() + QStringLiteral("/nada.xml");
    try {
        ret.CarregarArquivo(falta);
        FAIL() << "no error for a missing file";
    } catch (const Exception &e) {
        // The full text is compared, path included, so rewording the message breaks this test.
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo: %1 não encontrado.").arg(falta));
    }
}

} // namespace
