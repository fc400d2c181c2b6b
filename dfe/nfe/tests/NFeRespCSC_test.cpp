// The NFC-e CSC administration: the request for each operation, its file name, the answer,
// and that the codes never leave in clear through the masked copies.
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "TAdmCSCNFCe.h"

namespace {

// Yields an empty string when the file can't be opened, so a missing fixture shows up as a failed
// LerXml in the calling test.
QString Fixture(const char *ANome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/respostas/") + QLatin1String(ANome));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

const QString kCabecalho =
    QStringLiteral("<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">");

struct CasoPedido {
    const char *nome;
    TDOZuTipoAmbiente tpAmb;
    TdznIndOperacao indOP;
    int idCsc;
    const char *codigo;
    const char *corpo;
};

// Only the revocation rows expect dadosCsc. The query row sets id 7 and a code on purpose, to show
// that neither reaches its request. Id 1 is filled with zeros to 000001, while 123456 already has
// six digits. The less-than sign and the ampersand in a code go out as entities.
const CasoPedido kPedidos[] = {
    {"consulta_sem_dadosCsc_mesmo_com_codigo", taHomologacao, ioConsultaCSC, 7, "SEGREDO",
     "<tpAmb>2</tpAmb><indOp>1</indOp><raizCNPJ>11222333</raizCNPJ>"},
    {"novo_codigo", taProducao, ioNovoCSC, 0, "",
     "<tpAmb>1</tpAmb><indOp>2</indOp><raizCNPJ>11222333</raizCNPJ>"},
    {"revogacao_com_id_de_seis_digitos", taHomologacao, ioRevogaCSC, 1, "0123456789ABCDEF",
     "<tpAmb>2</tpAmb><indOp>3</indOp><raizCNPJ>11222333</raizCNPJ>"
     "<dadosCsc><idCsc>000001</idCsc><codigoCsc>0123456789ABCDEF</codigoCsc></dadosCsc>"},
    {"codigo_com_marcacao_e_escapado", taHomologacao, ioRevogaCSC, 123456, "A<B&C",
     "<tpAmb>2</tpAmb><indOp>3</indOp><raizCNPJ>11222333</raizCNPJ>"
     "<dadosCsc><idCsc>123456</idCsc><codigoCsc>A&lt;B&amp;C</codigoCsc></dadosCsc>"},
};

class PedidoCSC : public testing::TestWithParam<CasoPedido> {};

TEST_P(PedidoCSC, EscreveOPedidoDaOperacao)
{
    const CasoPedido &c = GetParam();
    TAdmCSCNFCe p;
    p.Versao = QStringLiteral("1.00");
    p.tpAmb = c.tpAmb;
    p.indOP = c.indOP;
    p.raizCNPJ = QStringLiteral("11222333");
    p.idCsc = c.idCsc;
    p.codigoCsc = QLatin1String(c.codigo);
    // Compared as whole text, so the order of attributes and elements counts too.
    EXPECT_EQ(p.GerarXML(), kCabecalho + QLatin1String(c.corpo) + QStringLiteral("</admCscNFCe>"));
    const QString mascarado = p.GerarXML(true);
    // QString::contains is true for an empty needle, so the novo_codigo row, whose code is empty,
    // would fail without this guard.
    if (!p.codigoCsc.isEmpty())
        EXPECT_FALSE(mascarado.contains(p.codigoCsc.toHtmlEscaped())) << mascarado.toStdString();
    // Asking the generator for a masked copy and masking its finished text must give the same
    // result.
    EXPECT_EQ(mascarado, MascararCodigosCSC(p.GerarXML()));
}

// gtest takes the test name from nome, so each row needs a unique one made of ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(CSC, PedidoCSC, testing::ValuesIn(kPedidos),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

struct CasoMascaraCSC {
    const char *nome;
    const char *entrada;
    const char *esperado;
};

// The mask is eight asterisks whatever the code's length, so A1 and ABC123 look alike afterwards.
// The CDATA row has a less-than sign inside the code, so the code can't be taken to end at the
// first one. In texto_cortado the closing tag is missing and the rest of the text is hidden.
// codigoCscX only begins with the element's name and must stay readable.
const CasoMascaraCSC kMascarasCSC[] = {
    {"simples", "<dadosCsc><idCsc>000001</idCsc><codigoCsc>ABC123</codigoCsc></dadosCsc>",
     "<dadosCsc><idCsc>000001</idCsc><codigoCsc>********</codigoCsc></dadosCsc>"},
    {"com_namespace", "<codigoCsc xmlns=\"http://www.portalfiscal.inf.br/nfe\">ABC123</codigoCsc>",
     "<codigoCsc xmlns=\"http://www.portalfiscal.inf.br/nfe\">********</codigoCsc>"},
    {"branco_na_tag", "<codigoCsc >ABC123</codigoCsc >", "<codigoCsc >********</codigoCsc >"},
    {"prefixo", "<nfe:codigoCsc>ABC123</nfe:codigoCsc>", "<nfe:codigoCsc>********</nfe:codigoCsc>"},
    {"cdata", "<codigoCsc><![CDATA[ABC<123]]></codigoCsc>", "<codigoCsc>********</codigoCsc>"},
    {"texto_cortado", "<idCsc>2</idCsc><codigoCsc>ABC12", "<idCsc>2</idCsc><codigoCsc>********"},
    {"dois_codigos", "<codigoCsc>A1</codigoCsc><codigoCsc>B2</codigoCsc>",
     "<codigoCsc>********</codigoCsc><codigoCsc>********</codigoCsc>"},
    {"outro_elemento_fica", "<codigoCscX>ABC</codigoCscX>", "<codigoCscX>ABC</codigoCscX>"},
};

class MascaraCSC : public testing::TestWithParam<CasoMascaraCSC> {};

}  // namespace

TEST_P(MascaraCSC, EscondeSoOCodigo)
{
    EXPECT_EQ(MascararCodigosCSC(QString::fromUtf8(GetParam().entrada)), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Textos, MascaraCSC, testing::ValuesIn(kMascarasCSC),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(PedidoCSCArquivo, NomeComDataHoraSemSeparadores)
{
    TAdmCSCNFCe p;
    // Fourteen digits from year to second, then the suffix, as in 20240305143102-ped-csc.xml. The
    // day is checked only as two digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^20\\d{2}(0[1-9]|1[0-2])\\d{2}([01]\\d|2[0-3])[0-5]\\d[0-5]\\d-ped-csc\\.xml$"))
                    .match(p.ObterNomeArquivo())
                    .hasMatch())
        << p.ObterNomeArquivo().toStdString();
}

TEST(RespostaCSC, LeOsDoisCodigosDaConsulta)
{
    TRetAdmCSCNFCe r;
    r.XmlRetorno = Fixture("retAdmCscNFCe-consulta-dois-codigos.xml");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, QStringLiteral("1.00"));
    EXPECT_EQ(r.tpAmb, taHomologacao);
    EXPECT_EQ(r.indOP, ioConsultaCSC);
    EXPECT_EQ(r.cStat, 150);
    EXPECT_EQ(r.xMotivo, QStringLiteral("Consulta realizada com sucesso"));
    ASSERT_EQ(r.dadosCsc().Count(), 2);
    EXPECT_EQ(r.dadosCsc()[0].idCsc, 1);
    EXPECT_EQ(r.dadosCsc()[0].codigoCsc, QStringLiteral("0123456789ABCDEF0123456789ABCDEF0123"));
    EXPECT_EQ(r.dadosCsc()[1].idCsc, 2);

    // The raw answer is masked here, not a generated text. The ids must survive, so hiding the
    // whole dadosCsc group would fail.
    const QString mascarado = MascararCodigosCSC(r.XmlRetorno);
    EXPECT_FALSE(mascarado.contains(r.dadosCsc()[0].codigoCsc));
    EXPECT_FALSE(mascarado.contains(r.dadosCsc()[1].codigoCsc));
    EXPECT_TRUE(mascarado.contains(QStringLiteral("<idCsc>000002</idCsc>")));
}

TEST(RespostaCSC, SemCodigosEsvaziaALeituraAnterior)
{
    TRetAdmCSCNFCe r;
    r.XmlRetorno = Fixture("retAdmCscNFCe-consulta-dois-codigos.xml");
    ASSERT_TRUE(r.LerXml());
    // Read into the same object: the two entries of the first answer must go and tpAmb must change
    // from 2 to 1.
    r.XmlRetorno = QStringLiteral("<retAdmCscNFCe versao=\"1.00\"><tpAmb>1</tpAmb><cStat>999</cStat>"
                                  "<xMotivo>Rejeição: Erro não catalogado</xMotivo></retAdmCscNFCe>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.dadosCsc().Count(), 0);
    EXPECT_EQ(r.tpAmb, taProducao);
    EXPECT_EQ(r.indOP, ioConsultaCSC);   // no "indOp": the first operation
    EXPECT_EQ(r.cStat, 999);
}

struct CasoRespostaInvalida {
    const char *nome;
    const char *texto;
};

// An unknown or absent tpAmb makes the whole reading fail, while an absent indOp is tolerated, as
// the test above shows.
const CasoRespostaInvalida kInvalidas[] = {
    {"vazia", ""},
    {"mal_formada", "<retAdmCscNFCe><tpAmb>2</tpAmb>"},
    {"ambiente_desconhecido", "<retAdmCscNFCe versao=\"1.00\"><tpAmb>7</tpAmb><cStat>150</cStat></retAdmCscNFCe>"},
    {"sem_ambiente", "<retAdmCscNFCe versao=\"1.00\"><cStat>150</cStat></retAdmCscNFCe>"},
};

class RespostaCSCInvalida : public testing::TestWithParam<CasoRespostaInvalida> {};

TEST_P(RespostaCSCInvalida, FalhaSemLevantar)
{
    TRetAdmCSCNFCe r;
    r.XmlRetorno = QLatin1String(GetParam().texto);
    EXPECT_FALSE(r.LerXml());
    // The last two rows carry cStat 150, yet it stays 0: a refused answer leaves no status behind.
    EXPECT_EQ(r.cStat, 0);
    EXPECT_EQ(r.dadosCsc().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(CSC, RespostaCSCInvalida, testing::ValuesIn(kInvalidas),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
