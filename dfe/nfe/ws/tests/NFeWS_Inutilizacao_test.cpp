/*
 * Exercises number voiding from the call's arguments to the stored file. A successful call is
 * followed through the signed request, the answer's fields, the file on disk and the reading of
 * that file back into a TinutNFe. Failures are split by where they arise: input refused before
 * sending, a refusal by the authority, and an answer whose environment cannot be recognised. Each
 * test that sends has its own environment, while two parts work on TinutNFe and TRetInutNFe
 * directly, without a connection.
 */
#include <gtest/gtest.h>

#include "NFeWS_AmbienteServicos.h"

// Number voiding against the fake SEFAZ: the signed request against the official schema,
// the processed voiding (ProcInutNFe) kept as a file, and the checks made before sending.

using namespace NFeWSServicos;

namespace {

// Punctuated on purpose, as the request has to carry the 14 digits alone.
const QString kCNPJ = QStringLiteral("11.222.333/0001-81");
const QString kJust = QStringLiteral("Numeracao pulada por falha no sistema");

} // namespace

TEST(NFeWSInutilizacao, AceitaGeraProcInutNFeValido)
{
    TAmbienteServicos a;
    // The year is given with four digits here and with two in the other calls; both forms are
    // accepted. The last three arguments are series 1 and the range 10 to 12.
    ASSERT_TRUE(a.NFe->Inutilizar(kCNPJ, kJust, 2025, 1, 10, 12));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    TNFeInutilizacao &s = a.NFe->WebServices().Inutilizacao();
    EXPECT_EQ(s.cStat(), 102);
    EXPECT_EQ(s.Protocolo(), QStringLiteral("135250000009999"));
    // Built as 35 (state), 25 (year), 11222333000181 (CNPJ), 55 (model), 001 (series), 000000010
    // and 000000012 (range), after the prefix "ID".
    EXPECT_EQ(s.ID(), QStringLiteral("ID35251122233300018155001000000010000000012"));
    // The CNPJ goes as digits and the year as two.
    const QByteArray msg = a.Servicos.Mensagens(TFakeSefazServicos::kInutilizacao).value(0);
    EXPECT_TRUE(msg.contains("<CNPJ>11222333000181</CNPJ>"));
    EXPECT_TRUE(msg.contains("<ano>25</ano>"));

    EXPECT_EQ(QFileInfo(s.NomeArquivo()).fileName(), s.ID().mid(2) + QStringLiteral("-procInutNFe.xml"));
    const QByteArray proc = TAmbienteServicos::Ler(s.NomeArquivo());
    ASSERT_FALSE(proc.isEmpty());
    // Request and answer are joined in one document, so a declaration kept from either part would
    // raise the count and make the XML malformed.
    EXPECT_EQ(proc.count("<?xml"), 1);
    EXPECT_EQ(ErrosAssinatura(proc, QStringLiteral("infInut")), QString());
    EXPECT_EQ(ErrosSchema(proc, QStringLiteral("procInutNFe_v4.00.xsd")).toStdString(), "");

    // Read back, the stored voiding gives the request and the answer.
    TinutNFe lido;
    // Goes through the file, not the object in memory, so it also covers what was written to disk.
    ASSERT_TRUE(lido.LerXML(s.NomeArquivo()));
    EXPECT_EQ(lido.ID, s.ID());
    EXPECT_EQ(lido.xJust, kJust);
    EXPECT_EQ(lido.RetInutNFe.nProt, QStringLiteral("135250000009999"));
    EXPECT_EQ(lido.RetInutNFe.cStat, 102);
}

// The justification is operator text: escaped before the request is signed.
TEST(NFeWSInutilizacao, JustificativaEscapadaAntesDeAssinar)
{
    TAmbienteServicos a;
    ASSERT_TRUE(a.NFe->Inutilizar(kCNPJ, QStringLiteral("Falha <grave> & \"inesperada\" no ERP"), 25, 1, 10, 10));
    EXPECT_EQ(a.Servicos.Problemas(), QStringList());
    const QByteArray msg = a.Servicos.Mensagens(TFakeSefazServicos::kInutilizacao).value(0);
    // Canonical form: markup characters stay escaped, quotes in text need not.
    EXPECT_TRUE(msg.contains("Falha &lt;grave&gt; &amp; \"inesperada\" no ERP")) << msg.constData();
    EXPECT_FALSE(msg.contains("<?xml"));
}

TEST(NFeWSInutilizacao, FaixaJaInutilizadaGuardaOArquivoEFalha)
{
    TAmbienteServicos a;
    // For 563 the fake returns the range and a protocol just as it does for 102, so there is
    // enough to build the processed voiding.
    a.Servicos.CStatInutilizacao = 563;
    const QString erro = NFeWS::MensagemDe([&] { a.NFe->Inutilizar(kCNPJ, kJust, 25, 1, 10, 12); });
    EXPECT_TRUE(erro.startsWith(QLatin1String("Rejeicao: Ja existe pedido"))) << erro.toStdString();
    // The call ended in an exception, yet the file name is set and the file is there.
    EXPECT_TRUE(QFileInfo::exists(a.NFe->WebServices().Inutilizacao().NomeArquivo()));
}

// One input that must be refused before sending, with the exact message expected.
struct CasoRecusa {
    const char *nome;
    const char *cnpj;
    const char *justificativa;
    const char *erro;
};

// The first row changes the last check digit, 81 to 80, and its message shows the CNPJ without
// punctuation. The second is blank only. The third has 18 characters as typed but 14 once trimmed,
// one below the minimum, so the length must be measured after trimming.
const CasoRecusa kRecusas[] = {
    {"CNPJInvalido", "11.222.333/0001-80", "Numeracao pulada por falha", "CNPJ: 11222333000180, inválido."},
    {"SemJustificativa", "11222333000181", "   ",
     "Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica"},
    {"Justificativa14", "11222333000181", "  12345678901234  ",
     "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres"},
};

// Lets GoogleTest show the case's name when a row fails.
void PrintTo(const CasoRecusa &C, std::ostream *os) { *os << C.nome; }

class NFeWSInutilizacaoRecusa : public testing::TestWithParam<CasoRecusa> {};

TEST_P(NFeWSInutilizacaoRecusa, NadaEEnviado)
{
    TAmbienteServicos a;
    const CasoRecusa &c = GetParam();
    EXPECT_EQ(NFeWS::MensagemDe([&] {
                  // The expected texts have accents and this file is UTF-8, so the conversions
                  // name that encoding.
                  a.NFe->Inutilizar(QString::fromUtf8(c.cnpj), QString::fromUtf8(c.justificativa), 25, 1, 1, 2);
              }),
              QString::fromUtf8(c.erro));
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, NFeWSInutilizacaoRecusa, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(NFeWSInutilizacao, Justificativa15AparadaEAceita)
{
    TAmbienteServicos a;
    // The accepted side of the limit: 19 characters as typed, 15 after trimming.
    ASSERT_TRUE(a.NFe->Inutilizar(kCNPJ, QStringLiteral("  123456789012345  "), 25, 1, 1, 1));
    EXPECT_EQ(a.NFe->WebServices().Inutilizacao().Justificativa(), QStringLiteral("123456789012345"));
}

TEST(NFeWSInutilizacao, IdDeCPFNoMatoGrosso)
{
    TinutNFe i;
    i.cUF = 51;
    i.ano = 2024;
    i.CNPJ = QStringLiteral("123.456.789-09");
    i.modelo = 55;
    i.serie = 1;
    i.nNFIni = 1;
    i.nNFFin = 2;
    i.xJust = kJust;
    i.Versao = QStringLiteral("4.00");
    // Generating the XML also fills in ID, so it has to run before the checks below.
    const QString xml = i.GerarXML();
    // A CPF has 11 digits and the Id reserves 14, so it is padded to 00012345678909; the CPF
    // element below keeps the 11.
    EXPECT_EQ(i.ID, QStringLiteral("ID51240001234567890955001000000001000000002"));
    EXPECT_TRUE(xml.contains(QLatin1String("<CPF>12345678909</CPF>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<ano>24</ano>")));
}

// An answer or a stored voiding from an unknown environment is never read as production.
TEST(NFeWSInutilizacao, AmbienteDesconhecidoNaoEhLido)
{
    const QString resposta = QStringLiteral("<retInutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                            "<infInut><tpAmb>%1</tpAmb><cStat>102</cStat><nProt>135250000009999</nProt>"
                                            "</infInut></retInutNFe>");
    TRetInutNFe ret;
    // The control case: with environment 1 the same text is read, so the refusals below come from
    // tpAmb alone.
    ret.XmlRetorno = resposta.arg(1);
    ASSERT_TRUE(ret.LerXml());
    EXPECT_EQ(ret.tpAmb, taProducao);
    for (const char *t : {"3", "", "P"}) {
        TRetInutNFe r;
        r.XmlRetorno = resposta.arg(QLatin1String(t));
        EXPECT_FALSE(r.LerXml()) << t;
        // The text does carry cStat 102, so zero shows that a refused answer leaves no partial
        // result.
        EXPECT_EQ(r.cStat, 0) << t;
        TinutNFe lido;
        EXPECT_FALSE(lido.LerXMLFromString(resposta.arg(QLatin1String(t)))) << t;
    }

    // At SEFAZ's answer the voiding fails with a reason and keeps no processed voiding.
    TAmbienteServicos a;
    // Takes the place of the fake's own voiding handler at the same address and action. The lambda
    // refers to resposta in this scope, so both must live until the call below is over.
    a.Sefaz.Servico(QString::fromLatin1(TFakeSefazServicos::kInutilizacao),
                    kWsdl + QStringLiteral("NFeInutilizacao4/nfeInutilizacaoNF"), [&](const TFakeSefaz::TChamada &) {
                        TFakeSefaz::TRespostaSefaz r;
                        r.Corpo = Resultado(QStringLiteral("NFeInutilizacao4"), resposta.arg(3).toUtf8());
                        return r;
                    });
    const QString erro = NFeWS::MensagemDe([&] { a.NFe->Inutilizar(kCNPJ, kJust, 25, 1, 10, 12); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Resposta da inutilização ilegível: "))) << erro.toStdString();
    EXPECT_EQ(a.NFe->WebServices().Inutilizacao().cStat(), 0);
    // No file of any kind in the voiding folder, although the answer carried status 102 and a
    // protocol.
    EXPECT_EQ(a.Todos(QStringLiteral("inu")), QStringList());
}
