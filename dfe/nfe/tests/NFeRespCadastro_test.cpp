// The taxpayer-registry answer: the query's fields, one entry per registration, zero filling
// and what a second or a failed reading leaves.
#include <QFile>
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "TRetConsCad.h"

namespace {

// An unreadable file gives an empty text, which LerXML refuses, so the caller's ASSERT_TRUE
// reports it.
QString Fixture(const char *ANome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/respostas/") + QLatin1String(ANome));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// AInfCons goes in unescaped, so callers pass complete, well-formed elements.
QString Resposta(const QString &AInfCons)
{
    return QStringLiteral("<retConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">") + AInfCons +
           QStringLiteral("</retConsCad>");
}

TEST(RespostaCadastro, LeAsDuasInscricoesDaSEFAZ)
{
    TRetConsCad r;
    r.XmlRetorno = Fixture("retConsCad-SP-duas-inscricoes.xml");
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.versao, QStringLiteral("2.00"));
    EXPECT_EQ(r.verAplic, QStringLiteral("SP-CAD_V2"));
    EXPECT_EQ(r.cStat, 111);
    EXPECT_EQ(r.xMotivo, QStringLiteral("Consulta cadastro com uma ou mais ocorrências"));
    EXPECT_EQ(r.UF, QStringLiteral("SP"));
    EXPECT_EQ(r.CNPJ, QStringLiteral("00222333000181"));   // the registry dropped two zeros
    EXPECT_EQ(r.CPF, QString());
    EXPECT_EQ(r.dhCons, EncodeDateTime(2024, 5, 10, 10, 15, 30, 0));
    EXPECT_EQ(r.cUF, 35);
    // Fatal, because the references taken below need both entries to exist.
    ASSERT_EQ(r.InfCad().Count(), 2);

    const TInfCadCollectionItem &a = r.InfCad()[0];
    EXPECT_EQ(a.IE, QStringLiteral("110042490114"));
    EXPECT_EQ(a.CNPJ, QStringLiteral("00222333000181"));
    EXPECT_EQ(a.cSit, 1);
    EXPECT_EQ(a.indCredNFe, 1);
    EXPECT_EQ(a.indCredCTe, 4);
    EXPECT_EQ(a.xFant, QStringLiteral("EXEMPLO"));
    EXPECT_EQ(a.xRegApur, QStringLiteral("NORMAL - REGIME PERIÓDICO DE APURAÇÃO"));
    EXPECT_EQ(a.CNAE, 4751201);
    EXPECT_EQ(a.dIniAtiv, EncodeDate(2001, 4, 2));
    // Zero stands for no closing date; the second entry shows a filled one.
    EXPECT_EQ(a.dBaixa, 0);
    EXPECT_EQ(a.xLgr, QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(a.nro, QStringLiteral("100"));
    EXPECT_EQ(a.xCpl, QStringLiteral("SALA 2"));
    EXPECT_EQ(a.cMun, 3550308);
    EXPECT_EQ(a.xMun, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(a.CEP, QStringLiteral("01001000"));

    const TInfCadCollectionItem &b = r.InfCad()[1];
    EXPECT_EQ(b.CNPJ, QStringLiteral("11222333000262"));
    EXPECT_EQ(b.dBaixa, EncodeDate(2020, 12, 31));
    EXPECT_EQ(b.xLgr, QString());   // no "ender": an empty address
    EXPECT_EQ(b.cMun, 0);
}

// cnpj and cpf hold whole elements instead of bare values, so a row can also leave the element out
// or send it empty.
struct CasoZeros {
    const char *nome;
    const char *cnpj, *cpf;
    const char *esperadoCnpj, *esperadoCpf;
};

// A CNPJ is filled to 14 digits and a CPF to 11: 181 gets eleven zeros in front, 345678909 gets
// two. The 15-digit value is not cut. An empty element stays empty instead of turning into a row
// of zeros, which would look like a number that was sent.
const CasoZeros kZeros[] = {
    {"tres_digitos", "<CNPJ>181</CNPJ>", "", "00000000000181", ""},
    {"cpf_curto", "", "<CPF>345678909</CPF>", "", "00345678909"},
    {"mais_longo_fica_inteiro", "<CNPJ>112223330001810</CNPJ>", "", "112223330001810", ""},
    {"vazio_fica_vazio", "<CNPJ></CNPJ>", "<CPF/>", "", ""},
};

class ZerosCadastro : public testing::TestWithParam<CasoZeros> {};

TEST_P(ZerosCadastro, CompletaComZerosSoOQueVeio)
{
    const CasoZeros &c = GetParam();
    TRetConsCad r;
    // Each marker appears twice, so one row tests the query's own fields and those of an entry
    // alike. The first row gives CNPJ 181 directly under infCons and again inside infCad.
    r.XmlRetorno = Resposta(QStringLiteral("<infCons>%1%2<infCad>%1%2</infCad></infCons>")
                                .arg(QLatin1String(c.cnpj), QLatin1String(c.cpf)));
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.CNPJ, QLatin1String(c.esperadoCnpj));
    EXPECT_EQ(r.CPF, QLatin1String(c.esperadoCpf));
    ASSERT_EQ(r.InfCad().Count(), 1);
    EXPECT_EQ(r.InfCad()[0].CNPJ, QLatin1String(c.esperadoCnpj));
    EXPECT_EQ(r.InfCad()[0].CPF, QLatin1String(c.esperadoCpf));
}

INSTANTIATE_TEST_SUITE_P(Cadastro, ZerosCadastro, testing::ValuesIn(kZeros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(RespostaCadastro, SegundaLeituraSubstituiAsEntradas)
{
    TRetConsCad r;
    r.XmlRetorno = Fixture("retConsCad-SP-duas-inscricoes.xml");
    ASSERT_TRUE(r.LerXML());
    // A rejection without any infCad: the reading succeeds, and the two earlier entries must not
    // remain beside cStat 259.
    r.XmlRetorno = Resposta(QStringLiteral("<infCons><cStat>259</cStat><xMotivo>Rejeição: CNPJ da consulta não "
                                           "cadastrado como contribuinte na UF</xMotivo></infCons>"));
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.cStat, 259);
    EXPECT_EQ(r.InfCad().Count(), 0);
    EXPECT_EQ(r.UF, QString());   // every field of "infCons" is assigned again
    EXPECT_EQ(r.cUF, 0);
}

TEST(RespostaCadastro, SemInfConsSoLeAVersao)
{
    TRetConsCad r;
    r.XmlRetorno = Fixture("retConsCad-SP-duas-inscricoes.xml");
    ASSERT_TRUE(r.LerXML());
    // Without infCons the reading still returns true but renews only versao. The status 111 and
    // both entries are those of the first answer, so on a reused object a true result doesn't
    // prove that they are new.
    r.XmlRetorno = QStringLiteral("<retConsCad versao=\"9.99\"/>");
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.versao, QStringLiteral("9.99"));
    EXPECT_EQ(r.cStat, 111);
    EXPECT_EQ(r.InfCad().Count(), 2);
}

TEST(RespostaCadastro, PrefixoDeNamespaceLidoComoSemPrefixo)
{
    TRetConsCad r;
    // The prefix is on every element, down to cMun inside ender, so the lookup has to ignore it at
    // each level.
    r.XmlRetorno = QStringLiteral("<n:retConsCad xmlns:n=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                                  "<n:infCons><n:cStat>111</n:cStat><n:infCad><n:IE>123</n:IE><n:ender>"
                                  "<n:cMun>4314902</n:cMun></n:ender></n:infCad></n:infCons></n:retConsCad>");
    ASSERT_TRUE(r.LerXML());
    EXPECT_EQ(r.cStat, 111);
    ASSERT_EQ(r.InfCad().Count(), 1);
    EXPECT_EQ(r.InfCad()[0].IE, QStringLiteral("123"));
    EXPECT_EQ(r.InfCad()[0].cMun, 4314902);
}

TEST(RespostaCadastro, VazioOuMalFormadoFalhaSemLevantar)
{
    TRetConsCad r;
    // A new object has no text yet, and that counts as a failed reading, not as an empty answer.
    EXPECT_FALSE(r.LerXML());
    r.XmlRetorno = Fixture("retConsCad-SP-duas-inscricoes.xml");
    ASSERT_TRUE(r.LerXML());
    // Cut off inside cStat. The value 1 must not replace 111, so nothing may be assigned before
    // the text has proved well formed.
    r.XmlRetorno = QStringLiteral("<retConsCad versao=\"2.00\"><infCons><cStat>1");
    EXPECT_FALSE(r.LerXML());
    EXPECT_EQ(r.cStat, 111);
    EXPECT_EQ(r.InfCad().Count(), 2);
}

TEST(RespostaCadastro, AtribuirCopiaAsEntradas)
{
    TInfCadCollection outra;
    outra.New().IE = QStringLiteral("1");
    TRetConsCad r;
    // Address kept from before the assignment, to show that SetInfCad fills the object's own
    // collection and doesn't swap it for another. References obtained from InfCad() therefore stay
    // good.
    TInfCadCollection *propria = &r.InfCad();
    r.SetInfCad(outra);
    // Changed after the copy: the record must still say 1, which shows that the entries themselves
    // were copied, not shared.
    outra[0].IE = QStringLiteral("2");
    EXPECT_EQ(&r.InfCad(), propria);
    ASSERT_EQ(r.InfCad().Count(), 1);
    EXPECT_EQ(r.InfCad()[0].IE, QStringLiteral("1"));
}

} // namespace
