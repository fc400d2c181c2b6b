#include <gtest/gtest.h>

#include <QBuffer>

#include "NFeWS_Ambiente.h"

// The document set's TXT files, the XML into a memory stream and loading from a stream.

using namespace NFeWS;

namespace {

QByteArray Conteudo(const QString &AArquivo)
{
    QFile f(AArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

} // namespace

// There is no TXT layout: the entry's file holds the declaration Gravar puts in front, under
// the XML's name with ".txt".
TEST(TNotasFiscaisGravacao, TXTDaNotaSoComADeclaracao)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    n.GerarXML();
    const QString pasta = a.Pasta.filePath(QStringLiteral("txt"));
    ASSERT_TRUE(n.GravarTXT(QString(), pasta));
    EXPECT_EQ(n.NomeArq(), pasta + u'/' + n.NumID() + QStringLiteral("-nfe.xml"));
    const QString txt = pasta + u'/' + n.NumID() + QStringLiteral("-nfe.txt");
    EXPECT_EQ(Conteudo(txt).trimmed(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE(QFile::exists(n.NomeArq()));   // the XML itself is not saved
}

TEST(TNotasFiscaisGravacao, TXTDoConjuntoUmaLinhaComAContagem)
{
    TAmbiente a;
    TNotasFiscais &notas = a.NFe->NotasFiscais();
    const QString padrao = a.Pasta.filePath(QStringLiteral("salvos/NFe.TXT"));

    EXPECT_FALSE(notas.GravarTXT());
    EXPECT_FALSE(QFile::exists(padrao));

    a.Nova(1001);
    a.Nova(1002);
    ASSERT_TRUE(notas.GravarTXT());
    EXPECT_EQ(Conteudo(padrao), QByteArray("NOTA FISCAL|2\r\n"));

    const QString nomeado = a.Pasta.filePath(QStringLiteral("lote.txt"));
    a.Nova(1003);
    ASSERT_TRUE(notas.GravarTXT(nomeado));
    EXPECT_EQ(Conteudo(nomeado), QByteArray("NOTA FISCAL|3\r\n"));
}

TEST(TNotasFiscaisGravacao, StreamRecebeOXMLEscritoAntesQuandoVazio)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    QByteArray stream("restos de um uso anterior");
    ASSERT_TRUE(n.GravarStream(stream));
    EXPECT_FALSE(n.XMLOriginal().isEmpty());
    EXPECT_EQ(stream, n.XMLOriginal());
    EXPECT_TRUE(stream.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    // A text already there is taken as it is, not written again.
    n.SetXMLOriginal("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe/>");
    ASSERT_TRUE(n.GravarStream(stream));
    EXPECT_EQ(stream, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe/>"));
}

// The stream is read from its start whatever its position; the entries have no file name.
TEST(TNotasFiscaisGravacao, CarregaDoInicioDoStream)
{
    TAmbiente a;
    NotaFiscal &origem = a.Nova(1001);
    origem.GerarXML();
    const QByteArray nfe = origem.XMLOriginal().mid(origem.XMLOriginal().indexOf("<NFe"));
    a.NFe->NotasFiscais().Clear();

    QByteArray dados = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><lote>" + nfe + nfe + "</lote>";
    QBuffer buffer(&dados);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    buffer.seek(buffer.size());
    ASSERT_TRUE(a.NFe->NotasFiscais().LoadFromStream(buffer));
    ASSERT_EQ(a.NFe->NotasFiscais().Count(), 2);
    EXPECT_EQ(a.NFe->NotasFiscais()[1].NFe().Ide.nNF, 1001);
    EXPECT_TRUE(a.NFe->NotasFiscais()[0].NomeArq().isEmpty());

    QByteArray semNotas = "<lote/>";
    QBuffer vazio(&semNotas);
    ASSERT_TRUE(vazio.open(QIODevice::ReadOnly));
    a.NFe->NotasFiscais().Clear();
    EXPECT_FALSE(a.NFe->NotasFiscais().LoadFromStream(vazio));
}
