// The NF-e reader on small documents: the entry and its errors, the decisions that differ from
// a naive reading (no merge, no production by default, validated file names), and the reading
// rules of the header, item, tax, closing and tax-reform groups.
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "DOZuChaveAcesso.h"
#include "NFeW_Amostras.h"
#include "TNFeXmlReader.h"
#include "TNFeXmlWriter.h"

namespace {

// The smallest header the tests can use freely: without a known tpAmb the reading raises. The tpNF
// of 1 also matters to the IPI tests, where the direction decides a default.
const QString kIde = QStringLiteral("<ide><cUF>35</cUF><tpNF>1</tpNF><tpAmb>2</tpAmb></ide>");

// A bare NF-e around the given groups of "infNFe".
QByteArray Doc(const QString &AGrupos, const QString &AVersao = QStringLiteral("4.00"), const QString &AIde = kIde)
{
    // Both values go through a single arg call, and the header and groups are appended afterwards,
    // so a percent sign in them is never taken for a placeholder.
    return (QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"%2\">")
                .arg(QStringLiteral("35240311222333000181550010000010011123456780"), AVersao)
            + AIde + AGrupos + QStringLiteral("</infNFe></NFe>"))
        .toUtf8();
}

// One item whose "imposto" holds AImposto.
QByteArray DocComImposto(const QString &AImposto, const QString &AIde = kIde)
{
    return Doc(QStringLiteral("<det nItem=\"1\"><prod><cProd>1</cProd></prod><imposto>%1</imposto></det>").arg(AImposto),
               QStringLiteral("4.00"), AIde);
}

// Gives each test a fresh N, but readings within one test share it. That is deliberate: a second
// Ler on the same N shows whether anything of the first document survives.
class NFeReader : public testing::Test {
protected:
    // Returns N itself, not a copy, so a reference kept from one call sees, or loses, its data at
    // the next. An exception is not caught here and fails the test.
    TNFe &Ler(const QByteArray &AXml)
    {
        TNFeXmlReader leitor(&N);
        leitor.SetArquivo(AXml);
        EXPECT_TRUE(leitor.LerXml());
        return N;
    }
    // The message of what reading AXml raised, or "<nada>".
    QString Erro(const QByteArray &AXml)
    {
        // The boolean result of LerXml is ignored, so "<nada>" means that nothing was raised, not
        // that the reading succeeded.
        TNFeXmlReader leitor(&N);
        leitor.SetArquivo(AXml);
        try {
            leitor.LerXml();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QStringLiteral("<nada>");
    }
    TNFe N;
};

// ---------------------------------------------------------------- failures

struct CasoErro {
    const char *nome;
    QByteArray xml;
    // The whole message is compared, as UTF-8, including a trailing blank where the rejected value
    // is empty.
    const char *mensagem;
};
void PrintTo(const CasoErro &c, std::ostream *os) { *os << c.nome; }

class NFeReaderErro : public NFeReader, public testing::WithParamInterface<CasoErro> {};

TEST_P(NFeReaderErro, TerminaALeituraComAMensagem)
{
    EXPECT_EQ(Erro(GetParam().xml).toStdString(), GetParam().mensagem);
}

// The rows go from the entry checks to missing attributes and then to code conversions. A missing
// element reaches a converter as empty text, which is why some messages end after the colon. For
// competApur the reader appends "-01" to make a full date: "2026-03" would become "2026-03-01",
// while a missing month leaves just "-01", the text quoted in the error.
const CasoErro kErros[] = {
    {"texto_vazio", QByteArray(), "Arquivo xml da Nfe não carregado."},
    {"infNFe_como_raiz", "<infNFe Id=\"NFe1\" versao=\"4.00\"/>", "Arquivo xml incorreto."},
    {"sem_id", "<NFe><infNFe versao=\"4.00\"/></NFe>", "Não encontrei o atributo: Id"},
    {"sem_versao", "<NFe><infNFe Id=\"NFe1\"/></NFe>", "Não encontrei o atributo: versao"},
    // An unknown environment is never taken for production, absent included.
    {"ambiente_3", Doc(QString(), QStringLiteral("4.00"), QStringLiteral("<ide><tpAmb>3</tpAmb></ide>")),
     "Valor string inválido para TDOZuTipoAmbiente: 3"},
    {"ambiente_ausente", Doc(QString(), QStringLiteral("4.00"), QStringLiteral("<ide><cUF>35</cUF></ide>")),
     "Valor string inválido para TDOZuTipoAmbiente: "},
    {"sem_ide", "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><emit/></infNFe></NFe>",
     "Valor string inválido para TDOZuTipoAmbiente: "},
    {"ambiente_do_protocolo", "<nfeProc><protNFe><infProt><tpAmb>0</tpAmb></infProt></protNFe></nfeProc>",
     "Valor string inválido para TDOZuTipoAmbiente: 0"},
    {"indPag_7", Doc(QString(), QStringLiteral("3.10"), QStringLiteral("<ide><indPag>7</indPag><tpAmb>1</tpAmb></ide>")),
     "Valor string inválido para TdznIndicadorPagamento: 7"},
    {"detPag_indPag_5", Doc(QStringLiteral("<pag><detPag><indPag>5</indPag></detPag></pag>")),
     "Valor string inválido para TdznIndicadorPagamento: 5"},
    {"tpGuia_invalido", Doc(QStringLiteral("<agropecuario><guiaTransito><tpGuia>9</tpGuia></guiaTransito></agropecuario>")),
     "Valor string inválido para TtpGuia: 9"},
    {"tpCredPresIBSZFM_9", Doc(QStringLiteral("<det><prod><tpCredPresIBSZFM>9</tpCredPresIBSZFM></prod></det>")),
     "Valor string inválido para TTpCredPresIBSZFM: 9"},
    {"cst_ibscbs_999", DocComImposto(QStringLiteral("<IBSCBS><CST>999</CST></IBSCBS>")),
     "Valor string inválido para TCSTIBSCBS: 999"},
    {"gALCZFMCBS_sem_tipo", DocComImposto(QStringLiteral(
         "<IBSCBS><CST>000</CST><gIBSCBS><gCBS><gALCZFMCBS><nProcSuframa>1</nProcSuframa></gALCZFMCBS></gCBS></gIBSCBS></IBSCBS>")),
     "Valor string inválido para TtpALCZFMCBS: "},
    {"cCredPres_5", DocComImposto(QStringLiteral("<IBSCBS><gCredPresOper><cCredPres>5</cCredPres></gCredPresOper></IBSCBS>")),
     "Valor string inválido para TcCredPres: 5"},
    {"tpEnteGov_7", Doc(QString(), QStringLiteral("4.00"),
                        QStringLiteral("<ide><tpAmb>2</tpAmb><gCompraGov><tpEnteGov>7</tpEnteGov></gCompraGov></ide>")),
     "Valor string inválido para TtpEnteGov: 7"},
    {"competApur_ausente", DocComImposto(QStringLiteral("<IBSCBS><gAjusteCompet><vIBS>1</vIBS></gAjusteCompet></IBSCBS>")),
     "'-01' is not a valid date"},
    {"forDia_sem_dia", Doc(QStringLiteral("<cana><forDia><qtde>1</qtde></forDia></cana>")), "Não encontrei o atributo: dia"},
    {"forDia_dia_nao_inteiro", Doc(QStringLiteral("<cana><forDia dia=\"x\"><qtde>1</qtde></forDia></cana>")),
     "'x' is not a valid integer value"},
};
INSTANTIATE_TEST_SUITE_P(Casos, NFeReaderErro, testing::ValuesIn(kErros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NFeReader, SemDocumentoDeDestino)
{
    // The constructor and SetArquivo stand outside the try: a null destination is accepted by both
    // and is reported by LerXml.
    TNFeXmlReader leitor(nullptr);
    leitor.SetArquivo(Doc(QString()));
    try {
        leitor.LerXml();
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Destino não informado, informe a classe [TNFe] de destino."));
    }
}

TEST_F(NFeReader, VersaoQueNaoEhNumeroEhErroDeConversao)
{
    // Only the presence of an error is required; its wording is left open.
    EXPECT_NE(Erro("<NFe><infNFe Id=\"NFe1\" versao=\"quatro\"/></NFe>"), QStringLiteral("<nada>"));
}

// A failure halfway does not roll back. The issuer was read before the payment group, and the
// payment entry was already added when its indPag was refused, hence the count of 1. After an
// exception N is therefore a partial document.
TEST_F(NFeReader, FalhaDeixaOQueFoiLidoAntes)
{
    const QByteArray xml = Doc(QStringLiteral("<emit><xNome>EMITENTE</xNome></emit><pag><detPag><indPag>5</indPag></detPag></pag>"));
    EXPECT_NE(Erro(xml), QStringLiteral("<nada>"));
    EXPECT_EQ(N.Emit.xNome, QStringLiteral("EMITENTE"));
    EXPECT_EQ(N.pag.Count(), 1);
}

// ---------------------------------------------------------------- decisions

TEST_F(NFeReader, SegundoTextoSubstituiOPrimeiroSemMisturar)
{
    Ler(Doc(QStringLiteral("<dest><CPF>12345678909</CPF><xNome>PRIMEIRO</xNome></dest>"
                           "<autXML><CPF>12345678909</CPF></autXML>"
                           "<det><prod><cProd>A</cProd></prod></det><det><prod><cProd>B</cProd></prod></det>"
                           "<pag><vTroco>5.00</vTroco><detPag><tPag>01</tPag></detPag></pag>")));
    ASSERT_EQ(N.Det.Count(), 2);
    // Set by hand because the first text has no protocol, so the check below proves that the reset
    // also reaches fields neither text mentions.
    N.procNFe.nProt = QStringLiteral("135000000000001");

    Ler(Doc(QStringLiteral("<det><prod><cProd>C</cProd></prod></det>")));
    ASSERT_EQ(N.Det.Count(), 1);
    EXPECT_EQ(N.Det[0].Prod.cProd, QStringLiteral("C"));
    // Numbering starts again at 1, although two items had been read before.
    EXPECT_EQ(N.Det[0].Prod.nItem, 1);
    EXPECT_EQ(N.autXML.Count(), 0);
    EXPECT_EQ(N.Dest.xNome, QString());
    EXPECT_EQ(N.pag.vTroco, Currency());
    EXPECT_TRUE(N.procNFe.nProt.isEmpty());
}

// Malformed text is detected before the destination is cleared, so the former document survives
// whole. This differs from a failure in the content, which comes after the clearing.
TEST_F(NFeReader, TextoQueNaoAbreDeixaODocumentoAnterior)
{
    Ler(Doc(QStringLiteral("<det><prod><cProd>A</cProd></prod></det>")));
    EXPECT_NE(Erro("<NFe><infNFe"), QStringLiteral("<nada>"));
    ASSERT_EQ(N.Det.Count(), 1);
    EXPECT_EQ(N.Det[0].Prod.cProd, QStringLiteral("A"));
}

TEST_F(NFeReader, MisturaDeGasNaturalVemDePMixGN)
{
    Ler(Doc(QStringLiteral("<det><prod><comb><cProdANP>210203001</cProdANP><pMixGN>12.3456</pMixGN></comb></prod></det>"
                           "<det><prod><comb><cProdANP>1</cProdANP><qMixGN>50.0000</qMixGN></comb></prod></det>")));
    EXPECT_EQ(N.Det[0].Prod.comb.cProdANP, 210203001);
    EXPECT_EQ(N.Det[0].Prod.comb.pMixGN, Currency(12.3456));
    // The second item has qMixGN but no pMixGN: the quantity is not taken as a substitute for the
    // percentage, which stays zero.
    EXPECT_EQ(N.Det[1].Prod.comb.pMixGN, Currency());
}

struct CasoNome {
    const char *nome;
    // The raw value of the Id attribute, prefix included, as an outside document would bring it.
    QString id;
    bool valido;
};
void PrintTo(const CasoNome &c, std::ostream *os) { *os << c.nome; }

class NFeReaderNomeArquivo : public NFeReader, public testing::WithParamInterface<CasoNome> {};

// The expected file name and the damaged variants in kNomes derive from this one key, so they stay
// consistent if its parts change.
QString ChaveValida()
{
    return MontarChaveAcesso(35, EncodeDate(2024, 3, 5), QStringLiteral("11222333000181"), 1, 1001, 1, 12345678, 55);
}

// The key of a document read from outside names a file only once it is a valid key; the writer
// asked for the name of such a document before writing it follows the same rule.
TEST_P(NFeReaderNomeArquivo, SoChaveValidaDaNomeDeArquivo)
{
    // The header is needed even here: without its tpAmb the reading would fail before a name could
    // be asked for.
    const QByteArray xml =
        (QStringLiteral("<NFe><infNFe Id=\"%1\" versao=\"4.00\">").arg(GetParam().id) + kIde + QStringLiteral("</infNFe></NFe>"))
            .toUtf8();
    TNFeXmlReader leitor(&N);
    leitor.SetArquivo(xml);
    // A bad Id does not stop the reading itself; the refusal comes when a name is requested.
    ASSERT_TRUE(leitor.LerXml());
    TNFeXmlWriter escritor(&N);
    if (GetParam().valido) {
        // The "NFe" prefix of the Id is dropped and the suffix added to the bare key.
        EXPECT_EQ(leitor.NomeArquivo(), ChaveValida() + QStringLiteral("-nfe.xml"));
        EXPECT_EQ(escritor.ObterNomeArquivo(), leitor.NomeArquivo());
    } else {
        EXPECT_THROW(leitor.NomeArquivo(), EDOZuException);
        EXPECT_THROW(escritor.ObterNomeArquivo(), EDOZuException);
    }
}

// The third row has a path of exactly 44 characters, "35/" plus the 41 that remain of the key, so
// a length check alone would let it pass. The fourth keeps 43 digits and raises the last by one
// modulo 10: a final 9 becomes 0, still one digit but no longer the right one.
const CasoNome kNomes[] = {
    {"chave_valida", QStringLiteral("NFe") + ChaveValida(), true},
    {"caminho_relativo", QStringLiteral("NFe35../../../../tmp/x"), false},
    {"caminho_com_44_caracteres", QStringLiteral("NFe35/") + ChaveValida().mid(3), false},
    {"digito_errado", QStringLiteral("NFe") + ChaveValida().left(43) + QString::number((ChaveValida().right(1).toInt() + 1) % 10), false},
    {"vazia", QString(), false},
};
INSTANTIATE_TEST_SUITE_P(Casos, NFeReaderNomeArquivo, testing::ValuesIn(kNomes),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- entry and protocol

TEST_F(NFeReader, ProcessadoComProtocolo)
{
    const QByteArray nfe = Doc(QStringLiteral("<emit><CNPJ>11222333000181</CNPJ></emit>"));
    const QByteArray prot =
        "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE</verAplic>"
        "<chNFe>35240311222333000181550010000010011123456780</chNFe><dhRecbto>2024-03-05T14:31:02-03:00</dhRecbto>"
        "<nProt>135240000000001</nProt><digVal>AAAA</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
        "<cMsg>7</cMsg><xMsg>msg</xMsg></infProt></protNFe>";
    // The two root names are equivalent. The same N is reused, so the second pass also runs over a
    // filled document.
    for (const char *raiz : {"nfeProc", "procNFe"}) {
        Ler(QByteArray("<") + raiz + " versao=\"4.00\">" + nfe + prot + "</" + raiz + ">");
        EXPECT_EQ(N.Emit.CNPJCPF, QStringLiteral("11222333000181")) << raiz;
        EXPECT_EQ(N.procNFe.tpAmb, taHomologacao);
        EXPECT_EQ(N.procNFe.nProt, QStringLiteral("135240000000001"));
        EXPECT_EQ(N.procNFe.cStat, 100);
        EXPECT_EQ(N.procNFe.cMsg, 7);
        EXPECT_EQ(N.procNFe.xMsg, QStringLiteral("msg"));
        // The time is kept as written, 14:31:02; the offset of -03:00 is not applied.
        EXPECT_DOUBLE_EQ(N.procNFe.dhRecbto, EncodeDateTime(2024, 3, 5, 14, 31, 2, 0));
    }
    // A prefixed root is still the processed document: prefixes are the sender's style.
    Ler("<p:nfeProc xmlns:p=\"http://www.portalfiscal.inf.br/nfe\">" + prot + "</p:nfeProc>");
    // The root has a prefix while the protocol inside it has none, and it is still found.
    EXPECT_EQ(N.procNFe.nProt, QStringLiteral("135240000000001"));
    // Only the protocol: no failure, nothing else read.
    Ler(QByteArray("<nfeProc>") + prot + "</nfeProc>");
    EXPECT_EQ(N.procNFe.chNFe, QStringLiteral("35240311222333000181550010000010011123456780"));
    // The loop above had filled the issuer, so an empty value also confirms the reset.
    EXPECT_TRUE(N.Emit.CNPJCPF.isEmpty());
}

TEST_F(NFeReader, VersaoComPontoOuVirgula)
{
    // "3,10" and "3.10" give the same number, which matters because the version decides which
    // fields are read.
    EXPECT_DOUBLE_EQ(Ler(Doc(QString(), QStringLiteral("3,10"))).infNFe.Versao, 3.1);
    EXPECT_DOUBLE_EQ(Ler(Doc(QString(), QStringLiteral("3.10"))).infNFe.Versao, 3.1);
    // The Id is stored with its prefix; the file name logic strips it separately.
    EXPECT_EQ(N.infNFe.ID, QStringLiteral("NFe35240311222333000181550010000010011123456780"));
}

// ---------------------------------------------------------------- header

TEST_F(NFeReader, IdeDatasPorVersao)
{
    // Carries the date fields of both layouts at once, with different days, so the result shows
    // which set the version selected.
    const QString datas = QStringLiteral(
        "<dhEmi>2024-05-10T14:32:10-03:00</dhEmi><dhSaiEnt>2024-05-10T15:00:00Z</dhSaiEnt><dEmi>2010-01-02</dEmi>"
        "<dSaiEnt>2010-01-03</dSaiEnt><hSaiEnt>08:30</hSaiEnt><tpAmb>1</tpAmb><tpNFDebito>01</tpNFDebito>"
        "<indIntermed>1</indIntermed><idDest>2</idDest>");
    Ler(Doc(QString(), QStringLiteral("4.00"), QStringLiteral("<ide>") + datas + QStringLiteral("</ide>")));
    EXPECT_DOUBLE_EQ(N.Ide.dEmi, EncodeDateTime(2024, 5, 10, 14, 32, 10, 0));
    // Neither "Z" nor an offset shifts the clock: 15:00:00Z stays 15:00.
    EXPECT_DOUBLE_EQ(N.Ide.dSaiEnt, EncodeDateTime(2024, 5, 10, 15, 0, 0, 0));
    EXPECT_EQ(N.Ide.tpAmb, taProducao);
    EXPECT_EQ(N.Ide.tpNFDebito, tdTransferenciaCreditoCooperativa);
    EXPECT_EQ(N.Ide.indIntermed, iiOperacaoComIntermediador);
    EXPECT_EQ(N.Ide.idDest, doInterestadual);
    // A missing cNF reads as -2, not as zero.
    EXPECT_EQ(N.Ide.cNF, -2);

    Ler(Doc(QString(), QStringLiteral("2.00"), QStringLiteral("<ide>") + datas + QStringLiteral("</ide>")));
    EXPECT_DOUBLE_EQ(N.Ide.dEmi, EncodeDate(2010, 1, 2));
    EXPECT_DOUBLE_EQ(N.Ide.dSaiEnt, EncodeDate(2010, 1, 3));
    EXPECT_DOUBLE_EQ(N.Ide.hSaiEnt, EncodeTime(8, 30, 0, 0));
    // Layout 2.00 skips tpNFDebito and idDest although the text has them; "2" for idDest gives way
    // to the default doInterna.
    EXPECT_EQ(N.Ide.tpNFDebito, tdNenhum);
    EXPECT_EQ(N.Ide.idDest, doInterna);
}

TEST_F(NFeReader, PartesEEnderecos)
{
    // The names hold a doubly escaped ampersand. The XML parser undoes one level, so a plain
    // ampersand in the result means that the reader decoded once more.
    Ler(Doc(QStringLiteral(
        "<emit><CNPJ>11222333000181</CNPJ><xNome>A &amp;amp; B</xNome><enderEmit><xLgr>RUA</xLgr><xPais></xPais></enderEmit>"
        "<CRT>1</CRT></emit>"
        "<dest><CNPJ></CNPJ><CPF>12345678909</CPF><xNome>C &amp;amp; D</xNome><indIEDest>9</indIEDest>"
        "<enderDest><cPais>249</cPais><xPais>ESTADOS UNIDOS</xPais></enderDest></dest>"
        "<retirada><CNPJ>11222333000181</CNPJ><xNome>E &amp;amp; F</xNome><xLgr>RUA B</xLgr></retirada>"
        "<autXML><CNPJ>11222333000181</CNPJ></autXML><autXML><CPF>12345678909</CPF></autXML>")));
    EXPECT_EQ(N.Emit.xNome, QStringLiteral("A &amp; B"));  // only the recipient's and places' names are decoded
    EXPECT_EQ(N.Emit.CRT, crtSimplesNacional);
    // The issuer's address falls back to country 1058 and BRASIL, when cPais is missing and when
    // xPais is present but empty.
    EXPECT_EQ(N.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(N.Emit.EnderEmit.xPais, QStringLiteral("BRASIL"));
    // An empty CNPJ element does not win over a filled CPF; both share one field.
    EXPECT_EQ(N.Dest.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(N.Dest.xNome, QStringLiteral("C & D"));
    EXPECT_EQ(N.Dest.indIEDest, inNaoContribuinte);
    EXPECT_EQ(N.Dest.EnderDest.cPais, 249);
    EXPECT_EQ(N.Retirada.xNome, QStringLiteral("E & F"));
    // The pickup place has no such fallback: a missing country stays 0 with an empty name.
    EXPECT_EQ(N.Retirada.cPais, 0);
    EXPECT_EQ(N.Retirada.xPais, QString());
    ASSERT_EQ(N.autXML.Count(), 2);
    EXPECT_EQ(N.autXML[1].CNPJCPF, QStringLiteral("12345678909"));

    Ler(Doc(QString()));
    // Without a recipient group the indicator is still inNaoContribuinte, so this value does not
    // prove that the group was present.
    EXPECT_EQ(N.Dest.indIEDest, inNaoContribuinte);
}

TEST_F(NFeReader, DocumentosReferenciados)
{
    Ler(Doc(QString(), QStringLiteral("4.00"), QStringLiteral(
        "<ide><tpAmb>2</tpAmb><NFref><refNFe>35240311222333000181550010000010011123456780</refNFe></NFref>"
        "<NFref><refNFP><cUF>35</cUF><AAMM>2401</AAMM><CPF>12345678909</CPF><IE>ISENTO</IE><mod>04</mod><serie>1</serie>"
        "<nNF>10</nNF></refNFP></NFref><NFref><refECF><mod>2D</mod><nECF>001</nECF><nCOO>000123</nCOO></refECF></NFref></ide>")));
    ASSERT_EQ(N.Ide.NFref.Count(), 3);
    EXPECT_EQ(N.Ide.NFref[0].refNFe, QStringLiteral("35240311222333000181550010000010011123456780"));
    // The model loses its leading zero, "04" becoming "4", whereas nCOO below keeps its zeros
    // because it is held as text.
    EXPECT_EQ(N.Ide.NFref[1].RefNFP.modelo, QStringLiteral("4"));
    EXPECT_EQ(N.Ide.NFref[1].RefNFP.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(N.Ide.NFref[2].RefECF.modelo, ECFModRef2D);
    EXPECT_EQ(N.Ide.NFref[2].RefECF.nCOO, QStringLiteral("000123"));
}

// ---------------------------------------------------------------- items

TEST_F(NFeReader, ItensNumeradosPelaPosicaoEValoresDoProduto)
{
    Ler(Doc(QStringLiteral(
        "<det nItem=\"5\"><prod><cProd>A</cProd><indEscala>S</indEscala><CFOP>5102</CFOP><qCom>1.23456</qCom>"
        "<vUnCom>10.1234567891</vUnCom><vProd>150,00</vProd><indTot>1</indTot><NVE>AA0001</NVE><NVE>BB0002</NVE>"
        "<DI><nDI>1</nDI><dDI>2024-02-01</dDI><tpViaTransp>07</tpViaTransp><CPF>12345678909</CPF>"
        "<adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic></adi></DI></prod><vItem>1.5</vItem></det>"
        "<det nItem=\"7\"><prod><DI><nDI>2</nDI></DI></prod></det><det nItem=\"9\"/>")));
    ASSERT_EQ(N.Det.Count(), 3);
    // Points into N.Det, which the next Ler replaces; the checks after that reading go through N
    // again for this reason.
    const TProd &p = N.Det[0].Prod;
    // The position decides, not the attribute: nItem values of 5, 7 and 9 are read as 1, 2 and 3.
    EXPECT_EQ(p.nItem, 1);
    EXPECT_EQ(N.Det[2].Prod.nItem, 3);
    EXPECT_EQ(p.indEscala, ieRelevante);
    EXPECT_EQ(p.CFOP, QStringLiteral("5102"));
    // Currency keeps four decimals, so 1.23456 rounds to 1.2346. The unit price is a double and
    // keeps its ten decimals.
    EXPECT_EQ(p.qCom, Currency(1.2346));
    EXPECT_DOUBLE_EQ(p.vUnCom, 10.1234567891);
    EXPECT_EQ(p.vProd, Currency(150));
    EXPECT_EQ(p.IndTot, itSomaTotalNFe);
    // A missing indTot means that the item does not add to the total, the opposite of the "1" in
    // the first item.
    EXPECT_EQ(N.Det[1].Prod.IndTot, itNaoSomaTotalNFe);
    ASSERT_EQ(p.NVE.Count(), 2);
    EXPECT_EQ(p.NVE[1].NVE, QStringLiteral("BB0002"));
    ASSERT_EQ(p.DI.Count(), 1);
    EXPECT_EQ(p.DI[0].tpViaTransp, tvRodoviaria);
    // An import declaration without a transport route falls back to tvMaritima.
    EXPECT_EQ(N.Det[1].Prod.DI[0].tpViaTransp, tvMaritima);
    // The CPF of the declaration lands in the field named CNPJ.
    EXPECT_EQ(p.DI[0].CNPJ, QStringLiteral("12345678909"));
    EXPECT_EQ(p.DI[0].adi[0].nSeqAdi, 2);
    EXPECT_EQ(N.Det[0].vItem, Currency(1.5));

    Ler(Doc(QStringLiteral("<det><prod><indEscala>S</indEscala><cBenef>X</cBenef><tpCredPresIBSZFM>1</tpCredPresIBSZFM>"
                           "</prod></det>"), QStringLiteral("3.10")));
    // Under 3.10 indEscala and cBenef are ignored even when present, while tpCredPresIBSZFM is
    // read in that version too.
    EXPECT_EQ(N.Det[0].Prod.indEscala, ieNenhum);
    EXPECT_TRUE(N.Det[0].Prod.cBenef.isEmpty());
    EXPECT_EQ(N.Det[0].Prod.tpCredPresIBSZFM, tcpBensConsumoFinal);
}

TEST_F(NFeReader, CombustivelUFDeConsumoDoGrupoICMSConsPrevalece)
{
    // Both spellings of the element appear. The one inside ICMSCons wins when present; the outer
    // UFcons serves as the fallback for the second item.
    Ler(Doc(QStringLiteral("<det><prod><comb><UFcons>RJ</UFcons><ICMSCons><UFCons>SP</UFCons></ICMSCons></comb></prod></det>"
                           "<det><prod><comb><UFcons>RJ</UFcons></comb></prod></det>")));
    EXPECT_EQ(N.Det[0].Prod.comb.ICMSCons.UFcons, QStringLiteral("SP"));
    EXPECT_EQ(N.Det[1].Prod.comb.ICMSCons.UFcons, QStringLiteral("RJ"));
}

// ---------------------------------------------------------------- item taxes

struct CasoICMS {
    const char *nome;
    // The inner group or groups, placed inside the ICMS element by the test.
    const char *icms;
    // Checks the outcome per row, since the variants fill different fields of the same TICMS.
    std::function<void(const TICMS &)> conferir;
};
void PrintTo(const CasoICMS &c, std::ostream *os) { *os << c.nome; }

class NFeReaderICMS : public NFeReader, public testing::WithParamInterface<CasoICMS> {};

TEST_P(NFeReaderICMS, VarianteLidaNoUnicoTICMS)
{
    Ler(DocComImposto(QStringLiteral("<ICMS>%1</ICMS>").arg(QLatin1String(GetParam().icms))));
    GetParam().conferir(N.Det[0].Imposto.ICMS);
}

// The group name and the CST together choose the enumeration value: CST 10 inside ICMSPart gives
// cstPart10, yet CST 20 there stays cst20, and CST 60 gives cstRep60 inside ICMSST but cst60
// inside ICMS60. With two groups, the last one replaces the first completely, so the pICMS of 18
// from ICMS00 returns to zero.
const CasoICMS kICMS[] = {
    {"icms00", "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS00>",
     [](const TICMS &I) {
         // CST and CSOSN exclude each other: the one that was not read holds its own empty value.
         EXPECT_EQ(I.orig, oeNacional); EXPECT_EQ(I.CST, cst00); EXPECT_EQ(I.CSOSN, csosnVazio);
         EXPECT_EQ(I.modBC, dbiValorOperacao); EXPECT_EQ(I.vBC, Currency(100)); EXPECT_EQ(I.pICMS, Currency(18));
         // The value 255 marks an enumeration that was absent from the text, so it must not be
         // used as an index or converted as a code.
         EXPECT_EQ(int(I.modBCST), 255); EXPECT_EQ(int(I.motDesICMS), 255); EXPECT_EQ(I.indDeduzDeson, tieNenhum); }},
    {"sn102", "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>",
     [](const TICMS &I) { EXPECT_EQ(I.CSOSN, csosn102); EXPECT_EQ(I.CST, cstVazio); }},
    {"part10", "<ICMSPart><orig>0</orig><CST>10</CST></ICMSPart>", [](const TICMS &I) { EXPECT_EQ(I.CST, cstPart10); }},
    {"part90", "<ICMSPart><orig>0</orig><CST>90</CST></ICMSPart>", [](const TICMS &I) { EXPECT_EQ(I.CST, cstPart90); }},
    {"part20_fica_20", "<ICMSPart><CST>20</CST></ICMSPart>", [](const TICMS &I) { EXPECT_EQ(I.CST, cst20); }},
    {"st60_repasse", "<ICMSST><orig>0</orig><CST>60</CST></ICMSST>", [](const TICMS &I) { EXPECT_EQ(I.CST, cstRep60); }},
    {"icms60_normal", "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>", [](const TICMS &I) { EXPECT_EQ(I.CST, cst60); }},
    {"dois_grupos_vale_o_ultimo", "<ICMS00><CST>00</CST><pICMS>18.00</pICMS></ICMS00><ICMS20><CST>20</CST></ICMS20>",
     [](const TICMS &I) { EXPECT_EQ(I.CST, cst20); EXPECT_EQ(I.pICMS, Currency()); }},
    {"sem_origem_e_origem_desconhecida", "<ICMS40><CST>40</CST></ICMS40>", [](const TICMS &I) { EXPECT_EQ(I.orig, oeVazio); }},
    {"reducao_sem_motivo", "<ICMS15><CST>15</CST><pRedAdRem>10.00</pRedAdRem></ICMS15>",
     [](const TICMS &I) { EXPECT_EQ(I.motRedAdRem, motTranspColetivo); EXPECT_EQ(I.pRedAdRem, Currency(10)); }},
    {"deduz_desoneracao", "<ICMS20><CST>20</CST><indDeduzDeson>1</indDeduzDeson><motDesICMS>9</motDesICMS></ICMS20>",
     [](const TICMS &I) { EXPECT_EQ(I.indDeduzDeson, tieSim); EXPECT_EQ(I.motDesICMS, mdiOutros); }},
    {"casas_e_separadores", "<ICMS51><CST>51</CST><pDif>33.3333</pDif><vBC>1.234,56</vBC><vICMS>10.123456</vICMS></ICMS51>",
     [](const TICMS &I) {
         // In "1.234,56" the dot groups thousands and the comma marks decimals, giving 1234.56.
         // The last value rounds to four places, from 10.123456 to 10.1235.
         EXPECT_EQ(I.pDif, Currency(33.3333)); EXPECT_EQ(I.vBC, Currency(1234.56)); EXPECT_EQ(I.vICMS, Currency(10.1235)); }},
};
INSTANTIATE_TEST_SUITE_P(Variantes, NFeReaderICMS, testing::ValuesIn(kICMS),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NFeReader, SituacaoDoIPIPelaDirecaoDoDocumento)
{
    const QString saida = QStringLiteral("<ide><tpNF>1</tpNF><tpAmb>2</tpAmb></ide>");
    const QString entrada = QStringLiteral("<ide><tpNF>0</tpNF><tpAmb>2</tpAmb></ide>");
    // With neither IPITrib nor IPINT present, the direction supplies the status: tpNF 1 gives
    // ipi03 and tpNF 0 gives ipi53.
    EXPECT_EQ(Ler(DocComImposto(QStringLiteral("<IPI><cEnq>999</cEnq></IPI>"), saida)).Det[0].Imposto.IPI.CST, ipi03);
    EXPECT_EQ(Ler(DocComImposto(QStringLiteral("<IPI><cEnq>999</cEnq></IPI>"), entrada)).Det[0].Imposto.IPI.CST, ipi53);
    // A status in the text prevails over the direction, so an outgoing document can carry ipi53.
    EXPECT_EQ(Ler(DocComImposto(QStringLiteral("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"), saida))
                  .Det[0].Imposto.IPI.CST, ipi53);
    const TIPI &trib = Ler(DocComImposto(QStringLiteral(
        "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>10.00</vBC><pIPI>5.00</pIPI><vIPI>0.50</vIPI></IPITrib></IPI>"))).Det[0].Imposto.IPI;
    EXPECT_EQ(trib.CST, ipi50);
    EXPECT_EQ(trib.vIPI, Currency(0.5));
}

// PIS and COFINS read their four groups alike; each case writes the same group under both
// taxes, so a field read from the wrong element or under the other tax's name shows.
struct CasoContribuicao {
    const char *nome;
    const char *grupo;   // after "PIS"/"COFINS"
    const char *campos;  // %1 is "PIS" or "COFINS"
    // Kept as an integer because PIS and COFINS use separate enumerations; one expected number for
    // both requires their members to stand in the same order.
    int cst;
    // What must be read, not what the text says: a value the group does not own is expected as 0.
    double vBC, aliquota, qBCProd, vAliqProd, valor;
};
void PrintTo(const CasoContribuicao &c, std::ostream *os) { *os << c.nome; }

class NFeReaderContribuicao : public NFeReader, public testing::WithParamInterface<CasoContribuicao> {};

TEST_P(NFeReaderContribuicao, GrupoLidoNoPISENoCOFINS)
{
    const CasoContribuicao &c = GetParam();
    // Builds the group for one tax. With "PIS" and "Aliq" the inner element is PISAliq, and the
    // placeholders in campos turn into field names such as vPIS; the same row then gives
    // COFINSAliq and vCOFINS.
    const auto grupo = [&](const QString &ATributo) {
        return QStringLiteral("<%1><%1%2>").arg(ATributo, QLatin1String(c.grupo)) +
               QString::fromUtf8(c.campos).arg(ATributo) + QStringLiteral("</%1%2></%1>").arg(ATributo, QLatin1String(c.grupo));
    };
    Ler(DocComImposto(grupo(QStringLiteral("PIS")) + grupo(QStringLiteral("COFINS"))));
    const TPIS &p = N.Det[0].Imposto.PIS;
    const TCOFINS &f = N.Det[0].Imposto.COFINS;
    EXPECT_EQ(int(p.CST), c.cst);
    EXPECT_EQ(int(f.CST), c.cst);
    EXPECT_EQ(p.vBC, Currency(c.vBC));
    EXPECT_EQ(f.vBC, Currency(c.vBC));
    EXPECT_EQ(p.pPIS, Currency(c.aliquota));
    EXPECT_EQ(f.pCOFINS, Currency(c.aliquota));
    EXPECT_EQ(p.qBCProd, Currency(c.qBCProd));
    EXPECT_EQ(f.qBCProd, Currency(c.qBCProd));
    EXPECT_EQ(p.vAliqProd, Currency(c.vAliqProd));
    EXPECT_EQ(f.vAliqProd, Currency(c.vAliqProd));
    EXPECT_EQ(p.vPIS, Currency(c.valor));
    EXPECT_EQ(f.vCOFINS, Currency(c.valor));
}

// In the quantity row the base of 9.00 is dropped and 0.12345 rounds to 0.1235. In the untaxed row
// the value of 5.00 is dropped too, as that group contributes just its CST.
const CasoContribuicao kContribuicoes[] = {
    {"aliquota", "Aliq", "<CST>01</CST><vBC>100.00</vBC><p%1>1.6500</p%1><v%1>1.65</v%1>", int(pis01), 100, 1.65, 0, 0, 1.65},
    // Quantities keep four decimals; a base or rate in this group is no field of it.
    {"quantidade", "Qtde", "<CST>03</CST><vBC>9.00</vBC><qBCProd>2.5</qBCProd><vAliqProd>0.12345</vAliqProd><v%1>0.31</v%1>",
     int(pis03), 0, 0, 2.5, 0.1235, 0.31},
    {"nao_tributado", "NT", "<CST>07</CST><v%1>5.00</v%1>", int(pis07), 0, 0, 0, 0, 0},
    {"outras", "Outr", "<CST>99</CST><vBC>10.00</vBC><p%1>7.6</p%1><qBCProd>3</qBCProd><vAliqProd>0.5</vAliqProd><v%1>2.26</v%1>",
     int(pis99), 10, 7.6, 3, 0.5, 2.26},
};
INSTANTIATE_TEST_SUITE_P(Grupos, NFeReaderContribuicao, testing::ValuesIn(kContribuicoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NFeReader, PISDeDoisGruposValeOCSTDoUltimo)
{
    Ler(DocComImposto(QStringLiteral("<PIS><PISAliq><CST>02</CST><vPIS>1.00</vPIS></PISAliq><PISNT><CST>06</CST></PISNT></PIS>"
                                     "<COFINS><COFINSNT><CST>06</CST></COFINSNT><COFINSOutr><CST>49</CST></COFINSOutr></COFINS>")));
    EXPECT_EQ(N.Det[0].Imposto.PIS.CST, pis06);
    // Unlike ICMS, a second group does not reset the first: PISNT changes the CST, but the vPIS of
    // 1.00 read from PISAliq remains.
    EXPECT_EQ(N.Det[0].Imposto.PIS.vPIS, Currency(1));
    EXPECT_EQ(N.Det[0].Imposto.COFINS.CST, cof49);
}

TEST_F(NFeReader, PISCOFINSISSQNEObservacoes)
{
    Ler(Doc(QStringLiteral(
        "<det><prod/><imposto><PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSQtde><CST>03</CST><qBCProd>2.0000</qBCProd>"
        "<vAliqProd>0.3000</vAliqProd><vCOFINS>0.60</vCOFINS></COFINSQtde></COFINS><ISSQN><vBC>10</vBC><cListServ>01.01</cListServ>"
        "</ISSQN></imposto><impostoDevol><pDevol>100.00</pDevol></impostoDevol><obsItem><obsCont xCampo=\" Campo \"><xTexto>Texto</xTexto></obsCont><obsCont xCampo=\"B\"/></obsItem>"
        "<DFeReferenciado><chaveAcesso>K</chaveAcesso><nItem>003</nItem></DFeReferenciado></det>")));
    const TDetCollectionItem &d = N.Det[0];
    EXPECT_EQ(d.Imposto.PIS.CST, pis07);
    EXPECT_EQ(d.Imposto.COFINS.CST, cof03);
    EXPECT_EQ(d.Imposto.COFINS.vAliqProd, Currency(0.3));
    // Neither indicator is in the text: a missing indIncentivo reads as iiSim and a missing indISS
    // as iiExigivel.
    EXPECT_EQ(d.Imposto.ISSQN.indIncentivo, iiSim);
    EXPECT_EQ(d.Imposto.ISSQN.indISS, iiExigivel);
    // Blanks around an attribute value are preserved. The second obsCont of the item does not
    // overwrite the first, as the structure has room for one.
    EXPECT_EQ(d.obsCont.xCampo, QStringLiteral(" Campo "));
    EXPECT_EQ(d.obsCont.xTexto, QStringLiteral("Texto"));
    EXPECT_EQ(d.DFeReferenciado.nItem, 3);
    EXPECT_EQ(d.pDevol, Currency(100));
    // The returned-goods group is present without its IPI part, which leaves a zero and raises
    // nothing.
    EXPECT_EQ(d.vIPIDevol, Currency());
}

// ---------------------------------------------------------------- closing groups

TEST_F(NFeReader, PagamentosPorVersao)
{
    // In layout 4.00 one pag element wraps several detPag entries, and the change belongs to the
    // wrapper.
    Ler(Doc(QStringLiteral("<pag><detPag><indPag>0</indPag><tPag>03</tPag><vPag>10.00</vPag><card><tpIntegra>2</tpIntegra>"
                           "<tBand>99</tBand></card></detPag><detPag><tPag>01</tPag><vPag>5</vPag></detPag>"
                           "<detPag><tPag>03</tPag><card><tpIntegra>2</tpIntegra></card></detPag><vTroco>5.00</vTroco></pag>")));
    ASSERT_EQ(N.pag.Count(), 3);
    EXPECT_EQ(N.pag.vTroco, Currency(5));
    EXPECT_EQ(N.pag[0].tPag, fpCartaoCredito);
    EXPECT_EQ(N.pag[0].tBand, bcOutros);
    // A missing payment indicator is accepted as ipNenhum, while an unknown one raises, as kErros
    // shows.
    EXPECT_EQ(N.pag[1].indPag, ipNenhum);
    EXPECT_EQ(int(N.pag[1].tBand), 255);
    // A card group without tBand gives the same 255 as a payment with no card group at all, so the
    // brand alone cannot tell the two apart.
    EXPECT_EQ(int(N.pag[2].tBand), 255);

    // In 3.10 each repeated pag element is itself a payment, so two elements give two entries.
    Ler(Doc(QStringLiteral("<pag><tPag>01</tPag><vPag>1.00</vPag></pag><pag><tPag>02</tPag><vPag>2.00</vPag></pag>"),
            QStringLiteral("3.10")));
    ASSERT_EQ(N.pag.Count(), 2);
    EXPECT_EQ(N.pag[1].tPag, fpCheque);

    Ler(Doc(QStringLiteral("<pag><tPag>01</tPag></pag>"), QStringLiteral("2.00")));
    // Layout 2.00 has its pag elements ignored, and the two entries of the former reading are
    // gone.
    EXPECT_EQ(N.pag.Count(), 0);
}

TEST_F(NFeReader, TotaisTransporteECobranca)
{
    Ler(Doc(QStringLiteral(
        "<total><ICMSTot><vNF>21.00</vNF></ICMSTot><ISSQNtot><vServ>10</vServ><cRegTrib>5</cRegTrib></ISSQNtot></total>"
        "<transp><modFrete>9</modFrete><transporta><CNPJ/><CPF>12345678909</CPF><xNome>T &amp;amp; C</xNome></transporta>"
        "<retTransp><CFOP>5353</CFOP></retTransp>"
        "<vol><qVol>1</qVol><pesoL>12.3456</pesoL><lacres><nLacre>1</nLacre></lacres><lacres><nLacre>2</nLacre></lacres>"
        "<lacres><nLacre>3</nLacre></lacres></vol><vol/></transp>"
        "<x:cobr xmlns:x=\"http://www.portalfiscal.inf.br/nfe\"><x:fat><x:nFat>F1</x:nFat></x:fat></x:cobr>")));
    EXPECT_EQ(N.Total.ICMSTot.vNF, Currency(21));
    // No vNFTot in the text: it stays 0 and is not filled from the vNF of 21.00.
    EXPECT_EQ(N.Total.vNFTot, 0);
    EXPECT_EQ(N.Total.ISSQNtot.cRegTrib, RTISSMEI);
    EXPECT_EQ(N.Transp.modFrete, mfSemFrete);
    EXPECT_EQ(N.Transp.Transporta.CNPJCPF, QStringLiteral("12345678909"));
    EXPECT_EQ(N.Transp.Transporta.xNome, QStringLiteral("T & C"));
    EXPECT_EQ(N.Transp.retTransp.CFOP, QStringLiteral("5353"));
    // An empty vol still counts as a volume, with no seals of its own.
    ASSERT_EQ(N.Transp.Vol.Count(), 2);
    EXPECT_EQ(N.Transp.Vol[0].Lacres.Count(), 3);
    EXPECT_EQ(N.Transp.Vol[1].Lacres.Count(), 0);
    EXPECT_EQ(N.Transp.Vol[0].pesoL, Currency(12.3456));
    // The billing group comes with its own prefix in an otherwise unprefixed document and is found
    // all the same.
    EXPECT_EQ(N.Cobr.Fat.nFat, QStringLiteral("F1"));
    EXPECT_EQ(N.Cobr.Dup.Count(), 0);

    Ler(Doc(QStringLiteral("<total><ISSQNtot><vServ>10</vServ><dCompet>2010-01-01</dCompet><cRegTrib>5</cRegTrib></ISSQNtot>"
                           "</total>"), QStringLiteral("2.00")));
    EXPECT_EQ(N.Total.ISSQNtot.vServ, Currency(10));
    // In 2.00 the service value is read, but dCompet and cRegTrib are skipped despite being in the
    // text.
    EXPECT_EQ(N.Total.ISSQNtot.dCompet, 0);
    // Compared with a fresh TISSQNtot, so the test holds whatever default the structure chooses.
    EXPECT_EQ(N.Total.ISSQNtot.cRegTrib, TISSQNtot().cRegTrib);
}

TEST_F(NFeReader, InformacoesAdicionaisCanaESuplementoDaNFCe)
{
    const QByteArray xml =
        "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\" versao=\"4.00\">"
        "<ide><tpAmb>2</tpAmb></ide><infAdic><infCpl>OBS</infCpl><obsCont><xTexto>T</xTexto></obsCont>"
        "<procRef><nProc>1</nProc><indProc>0</indProc></procRef></infAdic>"
        "<cana><safra>2024</safra><forDia dia=\"7\"><qtde>10.1234567891</qtde></forDia><qTotMes>1.123456789</qTotMes></cana>"
        "</infNFe><infNFeSupl><qrCode>&lt;![CDATA[https://x?a=1&amp;b=2]]&gt;</qrCode><urlChave>u</urlChave></infNFeSupl>"
        "<infPAA><CNPJPAA>11222333000181</CNPJPAA><PAASignature><SignatureValue>S</SignatureValue></PAASignature></infPAA></NFe>";
    Ler(xml);
    EXPECT_EQ(N.InfAdic.infCpl, QStringLiteral("OBS"));
    ASSERT_EQ(N.InfAdic.obsCont.Count(), 1);
    // A missing xCampo is tolerated and read as empty, whereas a forDia without its dia attribute
    // raises.
    EXPECT_TRUE(N.InfAdic.obsCont[0].xCampo.isEmpty());
    EXPECT_EQ(N.InfAdic.procRef[0].indProc, ipSEFAZ);
    ASSERT_EQ(N.cana.fordia.Count(), 1);
    EXPECT_EQ(N.cana.fordia[0].dia, 7);
    // The daily quantity is a Currency and rounds to 10.1235; the monthly total below is a double
    // and keeps nine decimals.
    EXPECT_EQ(N.cana.fordia[0].qtde, Currency(10.1235));
    EXPECT_DOUBLE_EQ(N.cana.qTotMes, 1.123456789);
    // The CDATA markers were escaped in the text, so the parser hands them over as ordinary
    // characters and the reader has to strip them. The escaped ampersand has become a plain one.
    EXPECT_EQ(N.infNFeSupl.qrCode, QStringLiteral("https://x?a=1&b=2"));
    EXPECT_EQ(N.infPAA.SignatureValue, QStringLiteral("S"));
    // The signature value is read even though the key data is missing, which just leaves its field
    // empty.
    EXPECT_TRUE(N.infPAA.Modulus.isEmpty());
}

// ---------------------------------------------------------------- tax reform

TEST_F(NFeReader, IBSCBSDoItem)
{
    Ler(DocComImposto(QStringLiteral(
        "<IS><CSTIS>000</CSTIS><vBCIS>10.00</vBCIS><qTrib>1.123456</qTrib><vIS>1.00</vIS></IS>"
        "<IBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib><gIBSCBS><vBC>1000.123456</vBC>"
        "<gIBSUF><pIBSUF>0.1000</pIBSUF><vIBSUF>1.00</vIBSUF></gIBSUF>"
        "<gIBSMun><pIBSMun>0.0500</pIBSMun><gDif><pDif>10</pDif><vDif>0.05</vDif></gDif><vIBSMun>0.50</vIBSMun></gIBSMun>"
        "<vIBS>1.50</vIBS><gCBS><pCBS>0.9</pCBS><gALCZFMCBS><tpALCZFMCBS>2</tpALCZFMCBS></gALCZFMCBS><vCBS>9.00</vCBS></gCBS>"
        "</gIBSCBS><gAjusteCompet><competApur>2026/03</competApur><vIBS>1</vIBS></gAjusteCompet>"
        "<gCredPresOper><vBCCredPres>10</vBCCredPres><cCredPres>05</cCredPres><gIBSCredPres><pCredPres>1</pCredPres>"
        "</gIBSCredPres></gCredPresOper><gCredPresIBSZFM><competApur>2026-03</competApur><tpCredPresIBSZFM>0</tpCredPresIBSZFM>"
        "</gCredPresIBSZFM></IBSCBS>")));
    const TImposto &i = N.Det[0].Imposto;
    EXPECT_EQ(i.ISel.CSTIS, QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(i.ISel.qTrib, 1.123456);
    EXPECT_EQ(i.IBSCBS.CST, cst000);
    EXPECT_EQ(i.IBSCBS.cClassTrib, QStringLiteral("000001"));
    EXPECT_EQ(i.IBSCBS.indDoacao, tieNenhum);
    // The tax-reform amounts are doubles: the six decimals survive here, where a Currency would
    // round to 1000.1235.
    EXPECT_DOUBLE_EQ(i.IBSCBS.gIBSCBS.vBC, 1000.123456);
    EXPECT_DOUBLE_EQ(i.IBSCBS.gIBSCBS.gIBSUF.pIBSUF, 0.1);
    // The state part has no gDif while the municipal part has 0.05, so a zero here shows that the
    // two groups are not mixed up.
    EXPECT_DOUBLE_EQ(i.IBSCBS.gIBSCBS.gIBSUF.gDif.vDif, 0);
    EXPECT_DOUBLE_EQ(i.IBSCBS.gIBSCBS.gIBSMun.gDif.vDif, 0.05);
    EXPECT_EQ(i.IBSCBS.gIBSCBS.gCBS.gALCZFMCBS.tpALCZFMCBS, tpALCZFMCBSOpInd);
    // "2026/03" and "2026-03" are both accepted, and the month is stored as its first day.
    EXPECT_DOUBLE_EQ(i.IBSCBS.gAjusteCompet.competApur, EncodeDate(2026, 3, 1));
    // The code needs its two digits: "05" is cp05, while a bare "5" is among the errors in kErros.
    EXPECT_EQ(i.IBSCBS.gCredPresOper.cCredPres, cp05);
    EXPECT_DOUBLE_EQ(i.IBSCBS.gCredPresOper.gIBSCredPres.pCredPres, 1);
    EXPECT_DOUBLE_EQ(i.IBSCBS.gCredPresIBSZFM.competApur, EncodeDate(2026, 3, 1));
    EXPECT_EQ(i.IBSCBS.gCredPresIBSZFM.tpCredPresIBSZFM, tcpSemCredito);
}

TEST_F(NFeReader, MonofasicoRetidoESujeitoARetencao)
{
    // The field names of gMonoReten and gMonoRet differ by a few letters, so the values are all
    // different: a field read from the neighbouring group cannot pass by chance.
    Ler(DocComImposto(QStringLiteral(
        "<IBSCBS><CST>620</CST><cClassTrib>620001</cClassTrib><gIBSCBSMono>"
        "<gMonoReten><qBCMonoReten>1.5</qBCMonoReten><adRemIBSReten>2.25</adRemIBSReten><vIBSMonoReten>3.38</vIBSMonoReten>"
        "<adRemCBSReten>4.125</adRemCBSReten><vCBSMonoReten>6.19</vCBSMonoReten></gMonoReten>"
        "<gMonoRet><qBCMonoRet>7</qBCMonoRet><adRemIBSRet>0.5</adRemIBSRet><vIBSMonoRet>3.5</vIBSMonoRet>"
        "<adRemCBSRet>0.25</adRemCBSRet><vCBSMonoRet>1.75</vCBSMonoRet></gMonoRet>"
        "<vTotIBSMonoItem>6.88</vTotIBSMonoItem></gIBSCBSMono></IBSCBS>")));
    const TgIBSCBSMono &m = N.Det[0].Imposto.IBSCBS.gIBSCBSMono;
    EXPECT_DOUBLE_EQ(m.gMonoReten.qBCMonoReten, 1.5);
    EXPECT_DOUBLE_EQ(m.gMonoReten.adRemIBSReten, 2.25);
    EXPECT_DOUBLE_EQ(m.gMonoReten.vIBSMonoReten, 3.38);
    EXPECT_DOUBLE_EQ(m.gMonoReten.adRemCBSReten, 4.125);
    EXPECT_DOUBLE_EQ(m.gMonoReten.vCBSMonoReten, 6.19);
    EXPECT_DOUBLE_EQ(m.gMonoRet.qBCMonoRet, 7);
    EXPECT_DOUBLE_EQ(m.gMonoRet.adRemIBSRet, 0.5);
    EXPECT_DOUBLE_EQ(m.gMonoRet.vIBSMonoRet, 3.5);
    EXPECT_DOUBLE_EQ(m.gMonoRet.adRemCBSRet, 0.25);
    EXPECT_DOUBLE_EQ(m.gMonoRet.vCBSMonoRet, 1.75);
    // Taken from the text and not summed, although 3.38 plus 3.5 does give the 6.88 written there.
    EXPECT_DOUBLE_EQ(m.vTotIBSMonoItem, 6.88);
    // A group that is absent leaves its quantities at zero.
    EXPECT_DOUBLE_EQ(m.gMonoPadrao.qBCMono, 0);
}

TEST_F(NFeReader, IBSCBSDoTotalECompraGovernamental)
{
    Ler(Doc(QStringLiteral("<total><IBSCBSTot><vBCIBSCBS>100</vBCIBSCBS><gIBS><gIBSUF><vIBSUF>1</vIBSUF></gIBSUF>"
                           "<vIBS>1.5</vIBS></gIBS><gCBS><vCBS>0.9</vCBS></gCBS></IBSCBSTot><vNFTot>101.5</vNFTot></total>"),
            QStringLiteral("4.00"), QStringLiteral(
            "<ide><tpAmb>2</tpAmb><gCompraGov><tpEnteGov>1</tpEnteGov><pRedutor>12.5000</pRedutor><tpOperGov>2</tpOperGov>"
            "<refDFeAnt>A</refDFeAnt><refDFeAnt>B</refDFeAnt></gCompraGov>"
            "<gPagAntecipado><refNFe>1</refNFe><refNFe>2</refNFe><refNFe>3</refNFe></gPagAntecipado></ide>")));
    // The element is called gIBSUF here as in an item, but the totals keep it in a structure of
    // their own.
    EXPECT_DOUBLE_EQ(N.Total.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF, 1);
    EXPECT_DOUBLE_EQ(N.Total.IBSCBSTot.gCBS.vCBS, 0.9);
    // vNFTot sits beside IBSCBSTot, not inside it.
    EXPECT_DOUBLE_EQ(N.Total.vNFTot, 101.5);
    const TgCompraGov &g = N.Ide.gCompraGov;
    EXPECT_EQ(g.tpEnteGov, tcgUniao);
    EXPECT_DOUBLE_EQ(g.pRedutor, 12.5);
    EXPECT_EQ(g.tpOperGov, togRecebimentoPag);
    ASSERT_EQ(g.refDFeAnt.Count(), 2);
    // Repeated references are kept in document order, so index 1 is the second element.
    EXPECT_EQ(g.refDFeAnt[1].refDFEChave, QStringLiteral("B"));
    EXPECT_EQ(N.Ide.gPagAntecipado.refNFe.Count(), 3);
}

} // namespace
