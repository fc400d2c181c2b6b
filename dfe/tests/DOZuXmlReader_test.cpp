/*
 * Exercises the base XML reader through a small subclass that parses whatever bytes the reader
 * holds. The order matters: SetArquivo or CarregarArquivo supplies the bytes, LerXml turns them
 * into the document, and only then do the Obter methods have nodes to read. The cases cover the
 * choice between CNPJ and CPF, the overridable field conversion, and how files and streams become
 * the stored bytes.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "DOZuXmlReader.h"
#include "Exception.h"

namespace {

class TLeitorTeste : public TDOZuXmlReader {
public:
    // Needs the bytes to be set beforehand, since it parses the current value of Arquivo into the
    // document owned by the reader.
    bool LerXml() override
    {
        Document()->LoadFromXml(Arquivo());
        return true;
    }
};

// A reader may change the conversion of every field; ObterCNPJCPF must go through it.
class TLeitorMaiusculo : public TLeitorTeste {
public:
    Variant ObterConteudo(const TDOZuXmlNode *ANode, TDOZuTipoCampo Tipo) override
    {
        // The qualified call reaches the base conversion and avoids endless recursion. The added
        // "!" marks the value, so "1" comes out as "1!" only if ObterCNPJCPF used this override.
        return Variant(TDOZuXmlReader::ObterConteudo(ANode, Tipo).AsString() + QStringLiteral("!"));
    }
};

struct CasoCNPJCPF {
    const char *nome;
    const char *xml;
    const char *esperado;
};
// In cnpj_preenchido the CPF comes first in the XML and the CNPJ still wins, so the preference
// does not follow document order. The last case shows that prefixes are ignored and spaces
// trimmed.
const CasoCNPJCPF kCasos[] = {
    {"cnpj_vazio_usa_cpf", "<dest><CNPJ></CNPJ><CPF>11144477735</CPF></dest>", "11144477735"},
    {"cnpj_preenchido", "<dest><CPF>11144477735</CPF><CNPJ>11222333000181</CNPJ></dest>", "11222333000181"},
    {"nenhum", "<dest><xNome>x</xNome></dest>", ""},
    {"com_prefixo_no_fonte", "<n:dest xmlns:n=\"urn:n\"><n:CPF> 11144477735 </n:CPF></n:dest>", "11144477735"},
};
class DOZuXmlReaderCNPJCPF : public testing::TestWithParam<CasoCNPJCPF> {};
TEST_P(DOZuXmlReaderCNPJCPF, LeOPrimeiroPreenchido)
{
    TLeitorTeste r;
    r.SetArquivo(QByteArray(GetParam().xml));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.ObterCNPJCPF(r.Document()->Root()), QString::fromLatin1(GetParam().esperado));
}
INSTANTIATE_TEST_SUITE_P(Grupos, DOZuXmlReaderCNPJCPF, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuXmlReader, ObterConteudoSemNoEVirtual)
{
    TLeitorTeste r;
    // Before any load there is no root, so the null passed to the Obter calls below is what a
    // caller would really have.
    EXPECT_EQ(r.Document()->Root(), nullptr);
    EXPECT_EQ(r.ObterConteudo(nullptr, tcInt).AsInteger(), 0);
    EXPECT_EQ(r.ObterConteudo(nullptr, tcStr).AsString(), QString());
    EXPECT_EQ(r.ObterCNPJCPF(nullptr), QString());

    TLeitorMaiusculo m;
    m.SetArquivo("<dest><CNPJ>1</CNPJ></dest>");
    m.LerXml();
    EXPECT_EQ(m.ObterCNPJCPF(m.Document()->Root()), QStringLiteral("1!"));
}

TEST(DOZuXmlReader, CarregarArquivoJuntaLinhasComCRLF)
{
    QTemporaryDir dir;
    // Opened without text mode, so the bytes reach the disk unchanged. The file closes when the
    // lambda returns, before the reader opens it.
    auto grava = [&](const char *ANome, const QByteArray &ADados) {
        QFile f(dir.filePath(QString::fromLatin1(ANome)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ADados);
        return f.fileName();
    };
    TLeitorTeste r;
    EXPECT_TRUE(r.CarregarArquivo(grava("uma.xml", "<a/>")));
    EXPECT_EQ(r.Arquivo(), QByteArray("<a/>\r\n"));
    // Each LF becomes CRLF, and the final one does not produce an extra empty line. A file with no
    // line end, as above, gains one.
    r.CarregarArquivo(grava("lf.xml", "<a>\n<b>ç</b>\n</a>\n"));
    EXPECT_EQ(r.Arquivo(), QByteArray("<a>\r\n<b>ç</b>\r\n</a>\r\n"));
    // A UTF-8 mark is dropped and UTF-16 becomes UTF-8: the bytes always match the declaration.
    r.CarregarArquivo(grava("bom8.xml", "\xEF\xBB\xBF<a>ç</a>"));
    EXPECT_EQ(r.Arquivo(), QByteArray("<a>ç</a>\r\n"));
    // The sizes are explicit because the zero bytes would otherwise end the strings early. The 16
    // bytes are eight UTF-16 units, low byte first, as the FF FE mark announces.
    r.CarregarArquivo(grava("bom16.xml", QByteArray("\xFF\xFE", 2) + QByteArray("<\0a\0>\0\xE7\0<\0/\0a\0>\0", 16)));
    EXPECT_EQ(r.Arquivo(), QByteArray("<a>ç</a>\r\n"));
    EXPECT_TRUE(r.LerXml());
    EXPECT_EQ(r.Document()->Root()->Content(), QStringLiteral("ç"));
    EXPECT_THROW(r.CarregarArquivo(dir.filePath(QStringLiteral("nao-existe.xml"))), EFOpenError);
}

TEST(DOZuXmlReader, CarregarStreamDaPosicaoAtual)
{
    QBuffer b;
    // QBuffer ignores setData while it is open, so the data goes in first.
    b.setData("lixo<a>1</a>");
    b.open(QIODevice::ReadOnly);
    b.seek(4);
    TLeitorTeste r;
    EXPECT_TRUE(r.CarregarArquivo(b));
    // Reading starts after the four bytes of "lixo". Unlike the file overload, the stream one adds
    // no line end.
    EXPECT_EQ(r.Arquivo(), QByteArray("<a>1</a>"));
}

} // namespace
