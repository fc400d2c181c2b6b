// The fiscal XML store on a real database: one row per invoice and kind, the bytes kept as
// they came (a signed document still verifies once written back), and nothing half-written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "NFeAssinadaTeste.h"
#include "TAbsTransaction.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "uT_TipoComumException.h"

namespace {

// A 44-digit key shared by the stored rows; the expected file names are built from it.
const QString kChave = QStringLiteral("35240311222333000181550010000010011123456780");

// Row counts are taken over the whole table, so these tests rely on starting with no rows in
// NOTA_FISCAL_NFE.
class ArmazemXML : public BaseTemporaria {
protected:
    std::unique_ptr<TOtr_NotaFiscalNFEXML> Novo()
    {
        return std::unique_ptr<TOtr_NotaFiscalNFEXML>(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, FBase.get()));
    }
    // Stores one document through a fresh object and returns its row's ID. FileToDB takes the ID
    // by reference: a 0 going in comes back as the ID used, which is why the local pID is returned
    // after the call.
    qint32 Gravar(qint32 pNota, TNFEXmlTipo pTipo, const QString &pTexto, qint32 pID = 0, qint32 pCorrecao = 0)
    {
        auto x = Novo();
        x->NotaFiscalId = pNota;
        x->NotaFiscalCorrecaoID = pCorrecao;
        x->XMLTipo = pTipo;
        x->XMLText = pTexto;
        x->ChaveDeAcesso = kChave;
        x->Protocolo = QStringLiteral("135240000012345");
        x->DataRecebimento = EncodeDateTime(2024, 3, 5, 14, 31, 7, 0);
        x->Ambiente = ParImpAmb_Homologacao;
        // A failed expectation here does not stop the helper, so the caller still receives
        // whatever pID holds.
        EXPECT_TRUE(x->FileToDB(pID));
        EXPECT_TRUE(x->XMLText.isEmpty()) << "the fields are cleared after a store";
        return pID;
    }
    qint64 Linhas() { return Valor(QStringLiteral("select count(*) from NOTA_FISCAL_NFE")).AsInteger(); }
    // Deleted with the fixture, after the test body, so files written below stay readable during
    // the test.
    QTemporaryDir FSaida;
};

TEST_F(ArmazemXML, SegundaGravacaoDaMesmaNotaETipoAtualizaALinhaEMantemOID)
{
    const qint32 lPrimeiro = Gravar(10, NfeXmlTp_EmissaoPropriaNormal, QStringLiteral("<a>1</a>"));
    EXPECT_GT(lPrimeiro, 0) << "an ID of 0 takes the generator's next value";
    // Same invoice and kind with ID 0: the existing row is found and its ID comes back, instead of
    // a new one from the generator.
    const qint32 lSegundo = Gravar(10, NfeXmlTp_EmissaoPropriaNormal, QStringLiteral("<a>2</a>"));
    EXPECT_EQ(lSegundo, lPrimeiro);
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select XML_ARQUIVO from NOTA_FISCAL_NFE")).AsString(), QStringLiteral("<a>2</a>"));
    // Another kind of the same invoice is a row of its own.
    Gravar(10, NfeXmlTp_EmissaoPropriaCancelada, QStringLiteral("<c/>"));
    EXPECT_EQ(Linhas(), 2);
    // ParImpAmb_Homologacao is stored as 1, the same coding the query's captions use.
    EXPECT_EQ(Valor(QStringLiteral("select AMBIENTE from NOTA_FISCAL_NFE where ID = %1").arg(lPrimeiro)).AsInteger(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select PROTOCOLO_AUTORIZACAO from NOTA_FISCAL_NFE where ID = %1").arg(lPrimeiro)).AsString(),
              QStringLiteral("135240000012345"));
}

TEST_F(ArmazemXML, IDDadoEUsadoNaInclusaoECartaDeCorrecaoEscolheALinhaDaCarta)
{
    // Correction letters are told apart by FK_NOTA_FISCAL_CORRECAO as well as by invoice and kind.
    // The explicit 500 is kept because no row matches yet and one is inserted.
    EXPECT_EQ(Gravar(10, NfeXmlTp_EmissaoPropriaCartaCorrecao, QStringLiteral("<cc>1</cc>"), 500, 1), 500);
    const qint32 lSegunda = Gravar(10, NfeXmlTp_EmissaoPropriaCartaCorrecao, QStringLiteral("<cc>2</cc>"), 0, 2);
    EXPECT_NE(lSegunda, 500);
    EXPECT_EQ(Linhas(), 2) << "two letters of one invoice are two rows";
    // The second letter again: its row, not the first letter's.
    EXPECT_EQ(Gravar(10, NfeXmlTp_EmissaoPropriaCartaCorrecao, QStringLiteral("<cc>2b</cc>"), 0, 2), lSegunda);
    EXPECT_EQ(Linhas(), 2);
    // Both texts are read back, since a row count of 2 would also hold if the update had hit the
    // wrong letter.
    EXPECT_EQ(Valor(QStringLiteral("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL_CORRECAO = 1")).AsString(),
              QStringLiteral("<cc>1</cc>"));
    EXPECT_EQ(Valor(QStringLiteral("select XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL_CORRECAO = 2")).AsString(),
              QStringLiteral("<cc>2b</cc>"));
}

struct CasoInvalido {
    const char *nome;
    const char *arquivo;
    const char *texto;
    const char *chave;
    const char *mensagem;
};

// The first two cases have a good key and no usable content; a path that does not exist gives the
// same message as no path at all. The last two have good content, so only the key can cause the
// refusal, and a key of blanks counts as empty.
const CasoInvalido kInvalidos[] = {
    {"sem_arquivo_nem_texto", "", "", "35240311222333000181550010000010011123456780", "Arquivo invalido!"},
    {"arquivo_inexistente", "/nao/existe.xml", "  ", "35240311222333000181550010000010011123456780", "Arquivo invalido!"},
    {"chave_vazia", "", "<a/>", "", "Chave de acesso invalida!"},
    {"chave_so_espacos", "", "<a/>", "   ", "Chave de acesso invalida!"},
};

class ArmazemXMLInvalido : public ArmazemXML, public testing::WithParamInterface<CasoInvalido> {};

TEST_P(ArmazemXMLInvalido, RecusaENaoGravaNada)
{
    auto x = Novo();
    x->NotaFiscalId = 10;
    x->XMLFile = QString::fromUtf8(GetParam().arquivo);
    x->XMLText = QString::fromUtf8(GetParam().texto);
    x->ChaveDeAcesso = QString::fromUtf8(GetParam().chave);
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared. An
    // exception of another type passes this handler and is reported by the test framework as a
    // failure.
    try {
        x->FileToDB();
        FAIL() << "no refusal";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().mensagem));
    }
    EXPECT_EQ(Linhas(), 0);
    // After a refusal the object is blank as well, so a caller that wants to retry must fill in
    // every field again.
    EXPECT_EQ(x->NotaFiscalId, 0) << "the fields are cleared in every case";
}

INSTANTIATE_TEST_SUITE_P(Casos, ArmazemXMLInvalido, testing::ValuesIn(kInvalidos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ArmazemXML, FalhaDesfazSoOProprioNivelEReergue)
{
    // Stored outside the transaction opened below, so this row survives the rollback and is the
    // one counted at the end.
    const qint32 lOcupado = Gravar(10, NfeXmlTp_EmissaoPropriaNormal, QStringLiteral("<a/>"));
    // Declared before the store object, which works on it and is destroyed at the end of the inner
    // block, before the rollback.
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    {
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(&t));
        x->NotaFiscalId = 11;
        x->XMLText = QStringLiteral("<b/>");
        x->ChaveDeAcesso = kChave;
        qint32 lID = lOcupado;  // another invoice's row: the insert breaks the primary key
        EXPECT_ANY_THROW(x->FileToDB(lID));
        // The test opened one level and FileToDB opened and ended another. A count of 0 would mean
        // the failure had also closed the owner's transaction.
        EXPECT_EQ(t.NroTransactionAberta(), 1) << "only its own level ended";
    }
    t.Rollback();
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = 11")).AsInteger(), 0);
}

TEST_F(ArmazemXML, GravadoNaTransacaoDoDonoSaiComORollbackDele)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    {
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(&t));
        x->NotaFiscalId = 12;
        x->XMLText = QStringLiteral("<b/>");
        x->ChaveDeAcesso = kChave;
        // Success here means only that the store's own level finished; the row becomes permanent
        // only if the owner commits.
        EXPECT_TRUE(x->FileToDB());
    }
    t.Rollback();
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(ArmazemXML, DBToFileQualquerTipoPegaAMaisNovaESemLinhaRespondeFalso)
{
    Gravar(20, NfeXmlTp_EmissaoPropriaNormal, QStringLiteral("<nfe/>"));
    Gravar(20, NfeXmlTp_EmissaoPropriaCancelada, QStringLiteral("<canc/>"));
    // Only the invoice is set. The kind, path, protocol and environment checked below are filled
    // in by DBToFile from the row it picks.
    auto x = Novo();
    x->NotaFiscalId = 20;
    ASSERT_TRUE(x->DBToFile(FSaida.path()));
    // With no kind given, the row stored last wins, here the cancellation and not the invoice.
    EXPECT_EQ(x->XMLTipo, NfeXmlTp_EmissaoPropriaCancelada);
    // The suffix depends on the kind: -110111-procEventoNFe.xml for a cancellation, -nfe.xml for a
    // normal invoice. The key comes from the row, as this object was never given one.
    EXPECT_EQ(x->XMLFile, FSaida.filePath(kChave + QStringLiteral("-110111-procEventoNFe.xml")));
    EXPECT_EQ(x->Protocolo, QStringLiteral("135240000012345"));
    EXPECT_EQ(x->Ambiente, ParImpAmb_Homologacao);
    QFile f(x->XMLFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<canc/>"));

    x->NotaFiscalId = 20;
    ASSERT_TRUE(x->DBToFile(FSaida.path(), NfeXmlTp_EmissaoPropriaNormal));
    EXPECT_EQ(QFileInfo(x->XMLFile).fileName(), kChave + QStringLiteral("-nfe.xml"));

    x->NotaFiscalId = 21;
    // Emptied first, since the path of the previous call would otherwise still be there and hide
    // whether this call wrote one.
    x->XMLFile.clear();
    EXPECT_FALSE(x->DBToFile(FSaida.path()));
    EXPECT_TRUE(x->XMLFile.isEmpty());
    x->NotaFiscalId = 20;
    // Invoice 20 has rows, but none of this kind: a requested kind is not replaced by another.
    EXPECT_FALSE(x->DBToFile(FSaida.path(), NfeXmlTp_EmissaoPropriaDenegada));
}

TEST_F(ArmazemXML, PastaPadraoEhORepositorioDaEmpresaCriadoQuandoFalta)
{
    const QString lRepositorio = FSaida.filePath(QStringLiteral("repositorio/nfe"));
    // The default folder is reached in steps: the invoice gives the company, and the company's row
    // in PARAMETROS_IMPRESSO gives the repository.
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA) values (30, 1)"));
    // Works whether or not company 1 already has a parameters row; a plain insert could leave two
    // or break a key.
    Executar(QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NFE_DIRETORIO_REPOSITORIO) "
                            "values (1, '%1') matching (FK_EMPRESA)").arg(lRepositorio));
    Gravar(30, NfeXmlTp_EmissaoPropriaNormal, QStringLiteral("<nfe/>"));
    auto x = Novo();
    x->NotaFiscalId = 30;
    // Called without a folder, and repositorio/nfe does not exist yet, so both levels have to be
    // created before the file is written.
    ASSERT_TRUE(x->DBToFile());
    EXPECT_EQ(x->XMLFile, QDir(lRepositorio).filePath(kChave + QStringLiteral("-nfe.xml")));
    EXPECT_TRUE(QFileInfo::exists(x->XMLFile));
}

TEST_F(ArmazemXML, NomeDoArquivoSaiSoDosDigitosDaChave)
{
    // A key read from someone else's XML never steers the path.
    EXPECT_EQ(TOtr_NotaFiscalNFEXML::NomeArquivo(QStringLiteral("../../etc/35240311"), 0), QStringLiteral("35240311-nfe.xml"));
    // Once everything but digits is dropped nothing remains, and an empty key is refused instead
    // of giving a file called -nfe.xml.
    EXPECT_THROW(TOtr_NotaFiscalNFEXML::NomeArquivo(QStringLiteral("../x"), 0), TExceptionValidacao);
}

// The bytes go in and out untouched: a really signed document, accents included, still
// passes xmlsec1 after the round trip through the table.
TEST_F(ArmazemXML, DocumentoAssinadoVerificaComXmlsecDepoisDaIdaEVolta)
{
    // Accented letters take more than one byte in UTF-8, so a wrong character set on the way in or
    // out would change the bytes and break the digest.
    const QByteArray lAssinado = NFeAssinadaTeste::Amostra(2, [](TNFe &N) {
        N.Dest.xNome = QStringLiteral("JOSÉ ÁLVARO AÇÃO LTDA");
    });
    const QString lEntrada = FSaida.filePath(QStringLiteral("entrada.xml"));
    {
        // The inner block closes the file, which flushes it to disk before FileToDB opens the same
        // path.
        QFile f(lEntrada);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lAssinado);
    }
    auto x = Novo();
    x->NotaFiscalId = 40;
    x->XMLFile = lEntrada;
    x->ChaveDeAcesso = NFeAssinadaTeste::Chave(lAssinado);
    ASSERT_TRUE(x->FileToDB());
    // Set again because the store cleared the fields.
    x->NotaFiscalId = 40;
    // The store above named no kind, and the row is found under EmissaoPropriaNormal, the kind it
    // falls back to.
    ASSERT_TRUE(x->DBToFile(FSaida.filePath(QStringLiteral("saida")), NfeXmlTp_EmissaoPropriaNormal));
    QFile f(x->XMLFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Stricter than the signature check, which works on canonical XML and would tolerate some
    // differences in the raw bytes.
    EXPECT_EQ(f.readAll(), lAssinado);

    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--id-attr:Id"),
                                          QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"),
                                          QStringLiteral("--trusted-pem"), TCertificadoRSATeste::Padrao().CAArquivo,
                                          x->XMLFile});
    // Stops the test if xmlsec1 did not start or finish within a minute, as the exit code means
    // nothing then.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}

}  // namespace
