/*
 * Holds the model's code tables against the official NF-e schemas, in both directions. For a row
 * of kCasos, the test reads the enumeration values out of the schema files with XPath, builds the
 * model's set by running its converter over the enumeration members, takes out the differences the
 * row declares and compares what is left. A separate test does the same for events, matching
 * schema file names against event codes and against the schema names the model gives. The tests
 * share no state beyond constants, and they read the schema folder from disk at run time.
 */
#include "dznConversaoNFe.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

// The code tables against the enumerations of the official schemas. Where a table and the
// schema differ on purpose (older layouts, codes the schema only checks by pattern), the row
// names the difference, so a change on either side shows up here.

namespace {

const QString kSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/");

// The values the XPath selects, over every file that matches the pattern.
QSet<QString> ValoresDoSchema(const QString &APasta, const QString &AArquivos, const char *AXPath)
{
    // A set, because the same code often appears under several elements of one name and must count
    // once.
    QSet<QString> Result;
    const QDir Pasta(kSchemas + APasta);
    // An exact name works as a pattern too. The check below is an EXPECT since gtest's ASSERT
    // macros need a void function; with no files the result stays empty and the caller stops on
    // that.
    const QStringList Arquivos = Pasta.entryList({AArquivos}, QDir::Files);
    EXPECT_FALSE(Arquivos.isEmpty()) << "no schema " << AArquivos.toStdString();
    for (const QString &Arquivo : Arquivos) {
        // Read from memory: the program's entity loader, once installed by any
        // document in this process, refuses files outside its schema folder.
        QFile Entrada(Pasta.filePath(Arquivo));
        // A file that cannot be opened and an empty one both become an empty array, which leads to
        // the same failure below.
        const QByteArray Conteudo = Entrada.open(QIODevice::ReadOnly) ? Entrada.readAll() : QByteArray();
        // The parser does not follow the schema's own includes, so a type is found only in the
        // file that declares it. That is why tpCredPresIBSZFM names another file than its
        // neighbours.
        xmlDocPtr Doc = Conteudo.isEmpty() ? nullptr
                                           : xmlReadMemory(Conteudo.constData(), int(Conteudo.size()), nullptr, nullptr,
                                                           XML_PARSE_NONET);
        if (!Doc) {
            ADD_FAILURE() << "cannot read " << Arquivo.toStdString();
            continue;
        }
        xmlXPathContextPtr Ctx = xmlXPathNewContext(Doc);
        // XPath 1.0 matches a namespaced element only through a registered prefix; without this
        // the expressions using "xs" fail to evaluate.
        xmlXPathRegisterNs(Ctx, BAD_CAST "xs", BAD_CAST "http://www.w3.org/2001/XMLSchema");
        xmlXPathObjectPtr Obj = xmlXPathEvalExpression(BAD_CAST AXPath, Ctx);
        // A failed evaluation gives a null object and an empty match can give a null node set;
        // both add nothing.
        if (Obj && Obj->nodesetval)
            for (int i = 0; i < Obj->nodesetval->nodeNr; ++i) {
                // For an attribute node this is its value, in a fresh copy that must go back
                // through xmlFree.
                xmlChar *Texto = xmlNodeGetContent(Obj->nodesetval->nodeTab[i]);
                Result.insert(QString::fromUtf8(reinterpret_cast<const char *>(Texto)));
                xmlFree(Texto);
            }
        // Result, context and tree are released in that order, because the node set points into
        // the tree.
        xmlXPathFreeObject(Obj);
        xmlXPathFreeContext(Ctx);
        xmlFreeDoc(Doc);
    }
    return Result;
}

// Wraps a converter so that it runs inside the test and not while the table is being built.
// AMembros counts the members from 0: with 2, the values 0 and 1 are converted. A count that lags
// behind the enumeration leaves the new code out of the comparison. Members whose text is empty
// have no code and are skipped.
template <typename E>
std::function<QSet<QString>()> Codigos(QString (*AParaCodigo)(E), int AMembros)
{
    return [=] {
        QSet<QString> Result;
        for (int v = 0; v < AMembros; ++v)
            if (const QString C = AParaCodigo(static_cast<E>(v)); !C.isEmpty())
                Result.insert(C);
        return Result;
    };
}

// One row of the comparison. The name becomes part of the gtest name, so it must be unique and
// hold just letters, digits and underscores.
struct CasoSchema {
    const char *nome;
    const char *Pasta;
    const char *Arquivos;
    const char *XPath;
    std::function<QSet<QString>()> NossosCodigos;
    QStringList SoNossos;   // codes the model keeps that this schema no longer lists
    QStringList SoSchema;   // codes the schema lists that the model has no member for
};

// Takes a string literal, since the pieces are joined by the compiler. It gathers the values below
// elements of that name anywhere in the file; where a name serves several groups, as with mod or
// tpOp, the row spells out a path through the parent instead.
#define ELEMENTO(nome) "//xs:element[@name='" nome "']//xs:enumeration/@value"
// For codes listed in a named type: an element that merely refers to such a type has no
// enumeration below it.
#define TIPO(nome) "//xs:simpleType[@name='" nome "']//xs:enumeration/@value"
const char *kV4 = "PL_010_V1.30";
const char *kLeiaute = "leiauteNFe_v4.00.xsd";

const CasoSchema kCasos[] = {
    {"mod", kV4, "tiposBasico_v4.00.xsd", TIPO("TMod"), Codigos(ModeloDFToStr, 2), {}, {}},
    {"refECF_mod", kV4, kLeiaute, "//xs:element[@name='refECF']//xs:element[@name='mod']//xs:enumeration/@value",
     Codigos(ECFModRefToStr, 4), {}, {}},
    {"finNFe", kV4, kLeiaute, TIPO("TFinNFe"), Codigos(FinalidadeNFeToStr, 6), {}, {}},
    {"idDest", kV4, kLeiaute, ELEMENTO("idDest"), Codigos(DestinoOperacaoToStr, 3), {}, {}},
    {"indFinal", kV4, kLeiaute, ELEMENTO("indFinal"), Codigos(ConsumidorFinalToStr, 2), {}, {}},
    {"indPres", kV4, kLeiaute, ELEMENTO("indPres"), Codigos(PresencaCompradorToStr, 7), {}, {}},
    {"indIntermed", kV4, kLeiaute, ELEMENTO("indIntermed"), Codigos(IndIntermedToStr, 3), {}, {}},
    {"CRT", kV4, kLeiaute, ELEMENTO("CRT"), Codigos(CRTToStr, 4), {}, {}},
    {"indTot", kV4, kLeiaute, ELEMENTO("indTot"), Codigos(IndicadorTotalToStr, 2), {}, {}},
    {"indEscala", kV4, kLeiaute, ELEMENTO("indEscala"), Codigos(IndEscalaToStr, 3), {}, {}},
    {"tpViaTransp", kV4, kLeiaute, ELEMENTO("tpViaTransp"), Codigos(TipoViaTranspToStr, 13), {}, {}},
    {"tpIntermedio", kV4, kLeiaute, ELEMENTO("tpIntermedio"), Codigos(TipoIntermedioToStr, 3), {}, {}},
    {"tpOp", kV4, kLeiaute, "//xs:element[@name='veicProd']//xs:element[@name='tpOp']//xs:enumeration/@value",
     Codigos(TipoOperacaoVeiculoToStr, 4), {}, {}},
    {"condVeic", kV4, kLeiaute, ELEMENTO("condVeic"), Codigos(CondicaoVeiculoToStr, 3), {}, {}},
    {"tpArma", kV4, kLeiaute, ELEMENTO("tpArma"), Codigos(TipoArmaToStr, 2), {}, {}},
    {"indImport", kV4, kLeiaute, ELEMENTO("indImport"), Codigos(IndImportToStr, 2), {}, {}},
    {"modFrete", kV4, kLeiaute, ELEMENTO("modFrete"), Codigos(ModalidadeFreteToStr, 6), {}, {}},
    {"indProc", kV4, kLeiaute, ELEMENTO("indProc"), Codigos(IndicadorProcessoToStr, 6), {}, {}},
    {"tpAto", kV4, kLeiaute, ELEMENTO("tpAto"), Codigos(TpAtoToStr, 6), {}, {}},
    {"tpNFDebito", kV4, kLeiaute, TIPO("TTpNFDebito"), Codigos(TpNFDebitoToStr, 9), {}, {}},
    // "06" (return after a partial refusal) is not in this schema package yet.
    {"tpNFCredito", kV4, kLeiaute, TIPO("TTpNFCredito"), Codigos(TpNFCreditoToStr, 7), {"06"}, {}},
    {"tpCredPresIBSZFM", kV4, "DFeTiposBasicos_v1.00.xsd", TIPO("TTpCredPresIBSZFM"),
     Codigos(TpCredPresIBSZFMToStr, 6), {}, {}},
    {"tpGuia", kV4, kLeiaute, ELEMENTO("tpGuia"), Codigos(TpGuiaToStr, 8), {}, {}},
    {"modBC", kV4, kLeiaute, ELEMENTO("modBC"), Codigos(DeterminacaoBaseIcmsToStr, 5), {}, {}},
    {"modBCST", kV4, kLeiaute, ELEMENTO("modBCST"), Codigos(DeterminacaoBaseIcmsSTToStr, 7), {}, {}},
    // "2" (disabled person) left layout 4.00; documents of older layouts still carry it.
    {"motDesICMS", kV4, kLeiaute, ELEMENTO("motDesICMS") " | " ELEMENTO("motDesICMSST"),
     Codigos(MotivoDesoneracaoICMSToStr, 14), {"2"}, {}},
    {"motRedAdRem", kV4, kLeiaute, ELEMENTO("motRedAdRem"), Codigos(MotRedAdRemToStr, 2), {}, {}},
    {"CST_IPI", kV4, kLeiaute, "//xs:complexType[@name='TIpi']//xs:element[@name='CST']//xs:enumeration/@value",
     Codigos(CstIpiToStr, 14), {}, {}},
    {"indSomaPISST", kV4, kLeiaute, ELEMENTO("indSomaPISST"), Codigos(IndSomaPISSTToStr, 3), {}, {}},
    {"indSomaCOFINSST", kV4, kLeiaute, ELEMENTO("indSomaCOFINSST"), Codigos(IndSomaCOFINSSTToStr, 3), {}, {}},
    {"indISS", kV4, kLeiaute, ELEMENTO("indISS"), Codigos(IndISSToStr, 7), {}, {}},
    // "2" (other) is read from older documents; layout 4.00 dropped it.
    {"indPag", kV4, kLeiaute, ELEMENTO("indPag"), Codigos(IndicadorPagamentoToStr, 4), {"2"}, {}},
    {"tpAutorizacao", kV4, "e110150_v1.00.xsd", ELEMENTO("tpAutorizacao"), Codigos(AutorizacaoToStr, 3), {}, {}},
    {"tpMotivo", kV4, "e110192_v1.00.xsd", ELEMENTO("tpMotivo"), Codigos(TpMotivoToStr, 4), {}, {}},
};

void PrintTo(const CasoSchema &C, std::ostream *os) { *os << C.nome; }

class SchemasOficiais : public testing::TestWithParam<CasoSchema> {};

// The declared differences are removed first, so the final comparison demands equal sets.
TEST_P(SchemasOficiais, MesmosCodigos)
{
    const auto &C = GetParam();
    QSet<QString> Schema = ValoresDoSchema(QLatin1StringView(C.Pasta), QLatin1StringView(C.Arquivos), C.XPath);
    // Stops here, because an expression that selects nothing would make the later differences
    // meaningless.
    ASSERT_FALSE(Schema.isEmpty()) << C.XPath;
    QSet<QString> Nossos = C.NossosCodigos();
    for (const QString &S : C.SoNossos) {
        // A failed removal means the row's exception is stale, as the model no longer produces
        // that code.
        EXPECT_TRUE(Nossos.remove(S)) << "expected our own code " << S.toStdString();
        EXPECT_FALSE(Schema.contains(S)) << "schema now lists " << S.toStdString();
    }
    for (const QString &S : C.SoSchema) {
        EXPECT_TRUE(Schema.remove(S)) << "expected schema code " << S.toStdString();
        EXPECT_FALSE(Nossos.contains(S)) << S.toStdString();
    }
    // QSet has no fixed order, so both sides are sorted; the joined text then shows the differing
    // codes in the failure message.
    QStringList ListaNossos(Nossos.begin(), Nossos.end()), ListaSchema(Schema.begin(), Schema.end());
    ListaNossos.sort();
    ListaSchema.sort();
    EXPECT_EQ(ListaNossos.join(QLatin1Char(',')), ListaSchema.join(QLatin1Char(',')));
}

INSTANTIATE_TEST_SUITE_P(Leiaute, SchemasOficiais, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Every event schema of the package is named after an event code that reads into an event
// type, and every schema stem of the model has its file.
TEST(SchemasOficiais, EventosTemSchemaECodigo)
{
    const QDir Pasta(kSchemas + QLatin1StringView(kV4));
    // Tax-authority events that the NF-e reader does not map.
    const QSet<QString> SemTipo = {QStringLiteral("411500"), QStringLiteral("411501"), QStringLiteral("411502"),
                                   QStringLiteral("411503"), QStringLiteral("412120"), QStringLiteral("412130")};
    QSet<QString> Radicais;
    for (const QString &Arquivo : Pasta.entryList({QStringLiteral("e[0-9]*.xsd")}, QDir::Files)) {
        // For "e110150_v1.00.xsd" the code is "110150" and the stem kept in Radicais is "e110150".
        const QString Codigo = Arquivo.mid(1, 6);
        Radicais.insert(Arquivo.left(7));
        bool ok = false;
        StrToTpEventoNFe(ok, Codigo);
        // Works both ways: an unmapped code outside SemTipo fails, and so does a listed code once
        // the reader learns it.
        EXPECT_EQ(ok, !SemTipo.contains(Codigo)) << Arquivo.toStdString();
    }
    // The bound is a named member, so a schema added after it is not visited until the bound
    // moves.
    for (int v = 0; v <= schAtualizacaoDataPrevisaoEntrega; ++v) {
        const QString Radical = TpEventoToNomeSchema(TSchemaNFe(v));
        if (Radical.isEmpty())
            continue;
        EXPECT_TRUE(Radicais.contains(Radical)) << Radical.toStdString();
        bool ok = false;
        // Drops the leading letter, leaving the code that the converter expects.
        StrToTpEventoNFe(ok, Radical.mid(1));
        EXPECT_TRUE(ok) << Radical.toStdString();
    }
}

} // namespace
