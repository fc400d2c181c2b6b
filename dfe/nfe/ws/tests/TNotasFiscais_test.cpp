#include <gtest/gtest.h>

#include "NFeWS_Ambiente.h"

// The document set: defaults, signing (with the QR code of an NFC-e), schema validation,
// loading several documents from one text and the file names.

using namespace NFeWS;

TEST(TNotasFiscais, PadroesDeUmaNovaNota)
{
    TAmbiente a(moNFCe);
    const TNFe &n = a.NFe->NotasFiscais().Add().NFe();
    EXPECT_EQ(n.Ide.modelo, 65);
    EXPECT_DOUBLE_EQ(n.infNFe.Versao, 4.00);
    EXPECT_EQ(n.Ide.tpAmb, taHomologacao);
    EXPECT_EQ(n.Ide.verProc, QStringLiteral("DOZuNFe"));
    EXPECT_EQ(n.Emit.EnderEmit.nro, QStringLiteral("SEM NUMERO"));
    EXPECT_EQ(n.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
    EXPECT_EQ(n.Dest.EnderDest.cPais, 1058);
}

TEST(TNotasFiscais, AssinadaValidaEComAssinaturaConferida)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova(1001, 3);
    EXPECT_TRUE(n.XMLAssinado().contains("<SignatureValue>"));
    EXPECT_NO_THROW(n.Validar());
    EXPECT_TRUE(n.VerificarAssinatura()) << n.ErroValidacao().toStdString();
    EXPECT_FALSE(n.NFe().signature.DigestValue.isEmpty());
    EXPECT_TRUE(n.NFe().infNFeSupl.qrCode.isEmpty());   // an NF-e printed in portrait has none

    // Any change after signing breaks the signature.
    QByteArray adulterado = n.XMLAssinado();
    adulterado.replace("<nNF>1001</nNF>", "<nNF>1002</nNF>");
    n.SetXMLAssinado(adulterado);
    EXPECT_FALSE(n.VerificarAssinatura());
    EXPECT_TRUE(n.ErroValidacao().startsWith(QStringLiteral("Falha na validação da assinatura da nota: 1001")));
}

TEST(TNotasFiscais, FalhaDeSchemaLevantaComONumero)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    n.NFe().Emit.xNome.clear();
    n.Assinar();
    const QString msg = MensagemDe([&] { n.Validar(); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Falha na validação dos dados da nota: 1001\r\n"))) << msg.toStdString();
    EXPECT_EQ(msg, n.ErroValidacaoCompleto());
    n.SetXMLOriginal("<outro/>");
    EXPECT_TRUE(MensagemDe([&] { n.Validar(); }).endsWith(QStringLiteral("NFe não encontrada no XML")));
}

TEST(TNotasFiscais, TextoOriginalEAssinado)
{
    TAmbiente a;
    NotaFiscal &n = a.NFe->NotasFiscais().Add();
    n.SetXMLOriginal("<NFe><Signature><SignatureValue>abc</SignatureValue></Signature></NFe>");
    EXPECT_EQ(n.XMLAssinado(), n.XMLOriginal());
    EXPECT_TRUE(n.XMLOriginal().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The template the writer puts before signing does not count as a signature.
    n.SetXMLOriginal("<NFe><Signature><SignatureValue></SignatureValue></Signature></NFe>");
    n.SetXMLOriginal("<NFe/>");
    EXPECT_TRUE(n.XMLOriginal().endsWith("<NFe/>"));
    // UTF-8 (what the writer and the readers hand over) stays as it is; only bytes that are
    // not UTF-8 are taken as an older Windows-1252 text.
    n.SetXMLOriginal("<NFe>N\xC2\xBA 1\xC2\xAA</NFe>");
    EXPECT_TRUE(n.XMLOriginal().endsWith("<NFe>N\xC2\xBA 1\xC2\xAA</NFe>")) << n.XMLOriginal().constData();
    n.SetXMLOriginal("<NFe>N\xBA 1\xAA</NFe>");
    EXPECT_TRUE(n.XMLOriginal().endsWith("<NFe>N\xC2\xBA 1\xC2\xAA</NFe>")) << n.XMLOriginal().constData();
}

TEST(TNotasFiscais, CarregaVariasNotasDeUmTexto)
{
    TAmbiente a;
    NotaFiscal &origem = a.Nova(1001);
    origem.Assinar();
    const QByteArray nfe = origem.XMLAssinado().mid(origem.XMLAssinado().indexOf("<NFe"));
    const QString chave = origem.NumID();
    a.NFe->NotasFiscais().Clear();

    ASSERT_TRUE(a.NFe->NotasFiscais().LoadFromString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><lote>" + nfe + " lixo "
                                                     + nfe + "</lote>"));
    ASSERT_EQ(a.NFe->NotasFiscais().Count(), 2);
    EXPECT_EQ(a.NFe->NotasFiscais()[1].NFe().Ide.nNF, 1001);
    EXPECT_EQ(a.NFe->NotasFiscais()[1].NumID(), chave);
    EXPECT_FALSE(a.NFe->NotasFiscais()[0].XMLAssinado().isEmpty());
}

// A signed NF-e where a text search finds it first (in a comment, a processing instruction,
// CDATA, or a wrapper element) and a forged one where the reader reads: the signature and the
// schema are judged on the forged one, the one whose total the program takes.
TEST(TNotasFiscais, AssinaturaEEsquemaConferidosNaNFeQueOLeitorLe)
{
    TAmbiente a;
    NotaFiscal &origem = a.Nova(1001);
    origem.Assinar();
    const QByteArray texto = origem.XMLAssinado();
    const qsizetype i = texto.indexOf("<NFe");
    const QByteArray assinada = texto.mid(i, texto.indexOf("</NFe>") + 6 - i);
    // The signed document as the writer left it goes into a lot byte for byte.
    EXPECT_EQ(origem.ElementoNFeLido(), assinada);
    const qsizetype v = assinada.indexOf("<vNF>");
    ASSERT_GT(v, 0);
    QByteArray forjada = assinada;
    forjada.replace(v, assinada.indexOf("</vNF>") - v, "<vNF>987654.32");
    // ...and one field past its schema size, so a schema check of the right element fails too.
    forjada.replace("<natOp>VENDA DE MERCADORIA</natOp>", "<natOp>" + QByteArray(61, 'X') + "</natOp>");
    ASSERT_NE(forjada, assinada);
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QByteArray abre = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">";
    const struct {
        const char *nome;
        QByteArray escondida;
    } kFormas[] = {
        {"comentario", "<!--" + assinada + "-->"},
        {"instrucao_de_processamento", "<?nfe " + assinada + "?>"},
        {"cdata", "<![CDATA[" + assinada + "]]>"},
        {"envoltorio", "<x>" + assinada + "</x>"},
    };
    for (const auto &f : kFormas) {
        SCOPED_TRACE(f.nome);
        a.NFe->NotasFiscais().Clear();
        ASSERT_TRUE(a.NFe->NotasFiscais().LoadFromString(decl + abre + f.escondida + forjada + "</nfeProc>"));
        ASSERT_EQ(a.NFe->NotasFiscais().Count(), 1);
        NotaFiscal &n = a.NFe->NotasFiscais()[0];
        EXPECT_EQ(n.NFe().Total.ICMSTot.vNF, Currency(987654.32));
        EXPECT_FALSE(n.VerificarAssinatura());
        EXPECT_TRUE(n.ErroValidacao().contains(QStringLiteral("DigestValue não confere"))) << n.ErroValidacao().toStdString();
        EXPECT_FALSE(MensagemDe([&] { n.Validar(); }).isEmpty());
        // A lot would carry this same element, never the hidden one.
        const QByteArray lote = n.ElementoNFeLido();
        EXPECT_TRUE(lote.startsWith("<NFe")) << lote.left(80).toStdString();
        EXPECT_TRUE(lote.contains("<vNF>987654.32</vNF>"));
        EXPECT_EQ(lote.count("<infNFe"), 1);
    }
    // The signed document in the same frame, with nothing hidden, passes both.
    a.NFe->NotasFiscais().Clear();
    ASSERT_TRUE(a.NFe->NotasFiscais().LoadFromString(decl + abre + "<!-- de outro sistema -->" + assinada + "</nfeProc>"));
    NotaFiscal &n = a.NFe->NotasFiscais()[0];
    EXPECT_TRUE(n.VerificarAssinatura()) << n.ErroValidacao().toStdString();
    EXPECT_TRUE(MensagemDe([&] { n.Validar(); }).isEmpty());
}

TEST(TNotasFiscais, NomesDeArquivo)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    n.GerarXML();
    EXPECT_EQ(n.CalcularNomeArquivoCompleto(QStringLiteral("/tmp/x/a.xml"), QStringLiteral("/outra")),
              QStringLiteral("/tmp/x/a.xml"));
    EXPECT_EQ(n.CalcularNomeArquivoCompleto(QStringLiteral("a.xml"), QStringLiteral("/pasta")),
              QStringLiteral("/pasta/a.xml"));
    EXPECT_TRUE(n.CalcularNomeArquivoCompleto().endsWith(QStringLiteral("/") + n.NumID() + QStringLiteral("-nfe.xml")));
    // A key from outside that is no key never names a file.
    n.NFe().infNFe.ID = QStringLiteral("NFe35../../../etc/passwd");
    EXPECT_FALSE(MensagemDe([&] { n.CalcularNomeArquivoCompleto(); }).isEmpty());
    NotaFiscal &vazia = a.NFe->NotasFiscais().Add();
    EXPECT_EQ(MensagemDe([&] { vazia.CalcularNomeArquivoCompleto(); }),
              QStringLiteral("ID Inválido. Impossível Salvar XML"));
}
