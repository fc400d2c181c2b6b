/*
 * Writes guides to XML in layouts 1.00 and 2.00 and reads them back, checking that fields, alerts
 * and totals come out as expected. Most tests fill a guide with Preencher, pass it through
 * Escrever, and then look at the text, the alert list, or a second guide filled by TGNRER. Writer
 * and reader each work on the guide handed to their constructor, so the expectations look at that
 * guide after LerXml. Hand-written XML covers what the writer does not produce, such as mismatched
 * tags or a malformed date. The parameterised suites take their rows from kCasos and kAlertas.
 */
#include <gtest/gtest.h>

#include "GNRETeste.h"
#include "dfe/gnre/TGNRER.h"
#include "dfe/gnre/TGNREW.h"

using namespace GNRETeste;

namespace {

// Runs one writer over G and returns the text it generated. The version must be set before
// GerarXml, because the layout is chosen while writing. Alerts are copied out before the writer is
// destroyed, and a caller that passes no list simply does not see them.
QString Escrever(TGNRE &G, TVersaoGNRE AVersao, QStringList *AAlertas = nullptr)
{
    TGNREW w(G);
    w.Versao = AVersao;
    w.GerarXml();
    if (AAlertas)
        *AAlertas = w.Gerador().ListaDeAlertas;
    return w.Gerador().ArquivoFormatoXML;
}

// Wraps already written guides in the batch root, as the schema describes a batch and not a lone
// guide. Only layout 2.00 puts a versao attribute on the root; the trailing space inside that
// argument keeps it apart from xmlns, and for 1.00 the placeholder becomes empty.
QByteArray Lote(const QString &AGuias, TVersaoGNRE AVersao)
{
    return (QStringLiteral("<TLote_GNRE %1xmlns=\"http://www.gnre.pe.gov.br\"><guias>")
                .arg(AVersao == ve200 ? QStringLiteral("versao=\"2.00\" ") : QString()) +
            AGuias + QStringLiteral("</guias></TLote_GNRE>"))
        .toUtf8();
}

// One row of the round trip: a kind of guide crossed with a layout. The name becomes the suffix of
// the generated test, so it must be distinct in the table.
struct TCaso {
    const char *nome;
    TTipoGuia tipo;
    TVersaoGNRE versao;
};
const TCaso kCasos[] = {
    {"icmsst_v1", ICMSST, ve100}, {"difal_v1", DIFAL, ve100}, {"fcp_v1", FCP, ve100},
    {"icmsst_v2", ICMSST, ve200}, {"difal_v2", DIFAL, ve200}, {"fcp_v2", FCP, ve200},
};

class GuiaIdaEVolta : public testing::TestWithParam<TCaso> {};

// Every field the layout carries comes back; the Parts list what each layout changes.
TEST_P(GuiaIdaEVolta, EscritaELidaDeVoltaIgual)
{
    // Two separate guides are used, so a field the reader misses stays at its default in lida and
    // the comparison with escrita fails.
    const TCaso &caso = GetParam();
    TGNRE escrita;
    Preencher(escrita, caso.tipo);
    QStringList alertas;
    const QString xml = Escrever(escrita, caso.versao, &alertas);
    // A filled guide must write without alerts in both layouts. The alert suite relies on this
    // too, since it counts on its single change being the only cause of an alert.
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    TGNRE lida;
    TGNRER r(lida);
    r.Leitor().Arquivo = xml;
    ASSERT_TRUE(r.LerXml());
    const bool v2 = caso.versao == ve200;
    EXPECT_EQ(lida.c01_UfFavorecida, escrita.c01_UfFavorecida);
    EXPECT_EQ(lida.c02_receita, escrita.c02_receita);
    EXPECT_EQ(lida.c25_detalhamentoReceita, escrita.c25_detalhamentoReceita);
    EXPECT_EQ(lida.c26_produto, escrita.c26_produto);
    // Compared with a literal: the emitter is identified by a CNPJ, whose kind is 1.
    EXPECT_EQ(lida.c27_tipoIdentificacaoEmitente, 1);
    EXPECT_EQ(lida.c03_idContribuinteEmitente, escrita.c03_idContribuinteEmitente);
    EXPECT_EQ(lida.c28_tipoDocOrigem, escrita.c28_tipoDocOrigem);
    EXPECT_EQ(lida.c04_docOrigem, escrita.c04_docOrigem);
    EXPECT_EQ(lida.c06_valorPrincipal, escrita.c06_valorPrincipal);
    EXPECT_EQ(lida.c10_valorTotal, escrita.c10_valorTotal);
    EXPECT_EQ(lida.c14_dataVencimento, escrita.c14_dataVencimento);
    EXPECT_EQ(lida.c15_convenio, escrita.c15_convenio);
    EXPECT_EQ(lida.c16_razaoSocialEmitente, escrita.c16_razaoSocialEmitente);
    EXPECT_EQ(lida.c17_inscricaoEstadualEmitente, escrita.c17_inscricaoEstadualEmitente);
    EXPECT_EQ(lida.c18_enderecoEmitente, escrita.c18_enderecoEmitente);
    EXPECT_EQ(lida.c19_municipioEmitente, escrita.c19_municipioEmitente);
    EXPECT_EQ(lida.c20_ufEnderecoEmitente, escrita.c20_ufEnderecoEmitente);
    EXPECT_EQ(lida.c21_cepEmitente, escrita.c21_cepEmitente);
    EXPECT_EQ(lida.c22_telefoneEmitente, escrita.c22_telefoneEmitente);
    // Layout 2.00 names no kind: the element tells it, 1 for a CNPJ and 2 for a CPF.
    EXPECT_EQ(lida.c34_tipoIdentificacaoDestinatario, escrita.c34_tipoIdentificacaoDestinatario);
    EXPECT_EQ(lida.c35_idContribuinteDestinatario, escrita.c35_idContribuinteDestinatario);
    EXPECT_EQ(lida.c36_inscricaoEstadualDestinatario, escrita.c36_inscricaoEstadualDestinatario);
    EXPECT_EQ(lida.c37_razaoSocialDestinatario, escrita.c37_razaoSocialDestinatario);
    EXPECT_EQ(lida.c38_municipioDestinatario, escrita.c38_municipioDestinatario);
    EXPECT_EQ(lida.c33_dataPagamento, escrita.c33_dataPagamento);
    EXPECT_EQ(lida.referencia.periodo, escrita.referencia.periodo);
    EXPECT_EQ(lida.referencia.mes, escrita.referencia.mes);
    EXPECT_EQ(lida.referencia.ano, escrita.referencia.ano);
    EXPECT_EQ(lida.referencia.parcela, escrita.referencia.parcela);
    // An assertion that stops the test, because the next lines index element 0 and need it to
    // exist.
    ASSERT_EQ(lida.camposExtras.Count(), 1);
    EXPECT_EQ(lida.camposExtras[0].CampoExtra.codigo, 17);
    EXPECT_EQ(lida.camposExtras[0].CampoExtra.valor, escrita.camposExtras[0].CampoExtra.valor);
    // The type of an extra field travels only in layout 1.00; after 2.00 it comes back empty.
    EXPECT_EQ(lida.camposExtras[0].CampoExtra.tipo, v2 ? QString() : QStringLiteral("T"));
    EXPECT_EQ(lida.c42_identificadorGuia, escrita.c42_identificadorGuia);
    // Layout 1.00 has no place for the amounts below, so the freshly created guide keeps them at
    // zero. In 2.00 each must come back as written.
    const Currency zero;
    EXPECT_EQ(lida.ValorFECP, v2 ? escrita.ValorFECP : zero);
    EXPECT_EQ(lida.TotalFECP, v2 ? escrita.TotalFECP : zero);
    EXPECT_EQ(lida.MultaICMS, v2 ? escrita.MultaICMS : zero);
    EXPECT_EQ(lida.MultaFECP, v2 ? escrita.MultaFECP : zero);
    EXPECT_EQ(lida.JurosICMS, v2 ? escrita.JurosICMS : zero);
    EXPECT_EQ(lida.JurosFECP, v2 ? escrita.JurosFECP : zero);
    EXPECT_EQ(lida.AtualMonetICMS, v2 ? escrita.AtualMonetICMS : zero);
    EXPECT_EQ(lida.AtualMonetFECP, v2 ? escrita.AtualMonetFECP : zero);
}

// Checks the written text against the schema instead of the project's own reader, which would not
// notice a mistake that writer and reader share. An empty error text means the batch was accepted.
TEST_P(GuiaIdaEVolta, LoteDeUmaGuiaPassaNoSchemaOficial)
{
    const TCaso &caso = GetParam();
    if (caso.versao != ve100)
        GTEST_SKIP() << "no official schema of layout 2.00 is available";
    TGNRE g;
    Preencher(g, caso.tipo);
    EXPECT_EQ(ErrosDeSchema(Lote(Escrever(g, caso.versao), caso.versao), QStringLiteral("lote_gnre_v1.00.xsd")),
              "");
}

// The generator turns the row's name into the test's suffix, so a failure shows as icmsst_v1 and
// not as a bare index.
INSTANTIATE_TEST_SUITE_P(Guias, GuiaIdaEVolta, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Several guides in one batch must also satisfy the schema. The third argument of Preencher gives
// each guide its own identifier number.
TEST(GNREW, LoteComAsTresGuiasPassaNoSchema)
{
    QString guias;
    for (TTipoGuia t : {ICMSST, DIFAL, FCP}) {
        TGNRE g;
        Preencher(g, t, int(t) + 1);
        guias += Escrever(g, ve100);
    }
    EXPECT_EQ(ErrosDeSchema(Lote(guias, ve100), QStringLiteral("lote_gnre_v1.00.xsd")), "");
}

// Pins what layout 1.00 writes for an untouched guide. Required elements appear even without a
// value: numbers as zeros, with the revenue code padded to six digits, and the state and due date
// as empty elements. The two empty elements match the two alerts; the zeros raise none. Optional
// elements are left out altogether.
TEST(GNREW, GuiaNovaNaVersao1)
{
    TGNRE g;
    QStringList alertas;
    const QString xml = Escrever(g, ve100, &alertas);
    EXPECT_EQ(xml, QStringLiteral("<TDadosGNRE><c01_UfFavorecida/><c02_receita>000000</c02_receita>"
                                  "<c04_docOrigem>0</c04_docOrigem><c14_dataVencimento/>"
                                  "<c05_referencia><periodo>0</periodo></c05_referencia></TDadosGNRE>"));
    ASSERT_EQ(alertas.size(), 2);
    for (const QString &a : alertas)
        EXPECT_TRUE(a.contains(QLatin1String("Nenhum valor informado"))) << a.toStdString();
}

// One row of the alert suite: a single change to a valid guide, the element it should be reported
// under, and part of the expected message. The change is a plain function pointer, so the lambdas
// in the table cannot capture anything.
struct TCasoAlerta {
    const char *nome;
    TVersaoGNRE versao;
    void (*mudar)(TGNRE &);
    const char *tag;
    const char *mensagem;
};
// Each row breaks one rule. The revenue code 1000999 has seven digits where six are written, and
// its message quotes the value. The CNPJ and CPF rows keep a plausible length and spoil only the
// check digits: 11222333000199 stands where 11222333000181 would be valid, and 12345678900 where
// 12345678909 would. The same field can have a different element name in each layout, as with the
// state in the first two rows, so the tag must match the row's version.
const TCasoAlerta kAlertas[] = {
    {"sem_uf_v1", ve100, [](TGNRE &g) { g.c01_UfFavorecida.clear(); }, "c01_UfFavorecida", "Nenhum valor informado"},
    {"sem_uf_v2", ve200, [](TGNRE &g) { g.c01_UfFavorecida.clear(); }, "ufFavorecida", "Nenhum valor informado"},
    {"receita_grande_v1", ve100, [](TGNRE &g) { g.c02_receita = 1000999; }, "c02_receita",
     "Tamanho maior que o máximo permitido [1000999]"},
    {"nome_longo_v2", ve200, [](TGNRE &g) { g.c16_razaoSocialEmitente = QString(61, QLatin1Char('A')); }, "razaoSocial",
     "Tamanho maior que o máximo permitido"},
    {"cnpj_invalido_v1", ve100, [](TGNRE &g) { g.c03_idContribuinteEmitente = QStringLiteral("11222333000199"); },
     "CNPJ", "Conteúdo inválido"},
    {"cpf_invalido_v2", ve200, [](TGNRE &g) { g.c35_idContribuinteDestinatario = QStringLiteral("12345678900"); },
     "CPF", "Conteúdo inválido"},
    {"mes_curto_v2", ve200, [](TGNRE &g) { g.referencia.mes = QStringLiteral("3"); }, "mes",
     "Tamanho menor que o mínimo permitido"},
    {"numero_controle_v2", ve200, [](TGNRE &g) { g.numeroControle = QStringLiteral("12"); }, "numeroControle",
     "Tamanho maior que o máximo permitido"},
};

class GuiaAlertas : public testing::TestWithParam<TCasoAlerta> {};

// The element is written all the same; the alert names it.
TEST_P(GuiaAlertas, AlertaSemInterromper)
{
    const TCasoAlerta &caso = GetParam();
    TGNRE g;
    Preencher(g, DIFAL);
    caso.mudar(g);
    QStringList alertas;
    const QString xml = Escrever(g, caso.versao, &alertas);
    // Exactly one alert: more would mean that the change disturbed another element. Stopping here
    // also protects the accesses to alertas[0].
    ASSERT_EQ(alertas.size(), 1) << alertas.join(QLatin1Char('\n')).toStdString();
    // The slash before and the parenthesis after the tag pin the last step of the path in the
    // alert, so a longer element name that merely contains the tag does not match.
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("/%1(").arg(QLatin1String(caso.tag)))) << alertas[0].toStdString();
    EXPECT_TRUE(alertas[0].contains(QString::fromUtf8(caso.mensagem))) << alertas[0].toStdString();
    // The tag is searched without its closing bracket, so an empty element such as <ufFavorecida/>
    // counts as written too.
    EXPECT_TRUE(xml.contains(QStringLiteral("<%1").arg(QLatin1String(caso.tag)))) << xml.toStdString();
    // The closed root shows that writing went on to the end after the alert.
    EXPECT_TRUE(xml.endsWith(QLatin1String("</TDadosGNRE>")));
}

INSTANTIATE_TEST_SUITE_P(Guias, GuiaAlertas, testing::ValuesIn(kAlertas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Layout 2.00 carries amounts as typed values: 11 for the principal and 12 for the FECP. With a
// principal of 100 and a FECP of 10 the guide total is written as 110.00. Codes are padded, 123 to
// 000123 and the document kind 0 to 00, while a product left at zero is omitted.
TEST(GNREW, Versao2ValoresTipadosETotal)
{
    TGNRE g;
    g.c01_UfFavorecida = QStringLiteral("BA");
    g.c06_valorPrincipal = Currency(100);
    g.ValorFECP = Currency(10);
    g.c25_detalhamentoReceita = 123;
    const QString xml = Escrever(g, ve200);
    EXPECT_TRUE(xml.startsWith(QLatin1String("<TDadosGNRE versao=\"2.00\"><ufFavorecida>BA</ufFavorecida><tipoGnre>0</tipoGnre>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<detalhamentoReceita>000123</detalhamentoReceita>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<documentoOrigem tipo=\"00\">0</documentoOrigem>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<valor tipo=\"11\">100.00</valor><valor tipo=\"12\">10.00</valor>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<valorGNRE>110.00</valorGNRE>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<produto>")));
    // With no principal but a c10_valorTotal of 50, the FECP is still added on top: 50 + 10 gives
    // 60.00.
    g.c06_valorPrincipal = Currency();
    g.c10_valorTotal = Currency(50);
    EXPECT_TRUE(Escrever(g, ve200).contains(QLatin1String("<valorGNRE>60.00</valorGNRE>")));
}

// Free text loses its accents, has its ampersand escaped and its run of three spaces reduced to
// one. The month 3 is padded to 03 in layout 1.00, whereas in 2.00 the same month is reported as
// too short.
TEST(GNREW, TextoFiltradoEMesDaVersao1)
{
    TGNRE g;
    Preencher(g, ICMSST);
    g.c16_razaoSocialEmitente = QStringLiteral("Pão & Cia   Ltda");
    g.referencia.mes = QStringLiteral("3");
    const QString xml = Escrever(g, ve100);
    EXPECT_TRUE(xml.contains(QLatin1String("<c16_razaoSocialEmitente>Pao &amp; Cia Ltda</c16_razaoSocialEmitente>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<mes>03</mes>")));
}

TEST(GNRER, VersaoPelaMarcaExataDoTexto)
{
    TGNRE g;
    Preencher(g, ICMSST);
    TGNRE lida;
    // Filled beforehand with another guide, so the expectations can tell fields overwritten with
    // an empty value from fields left alone.
    Preencher(lida, FCP);
    TGNRER r(lida);
    // Single quotes are no 2.00 mark: read as layout 1.00, whose elements are all missing.
    r.Leitor().Arquivo = Escrever(g, ve200).replace(QLatin1String("versao=\"2.00\""), QLatin1String("versao='2.00'"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(lida.c01_UfFavorecida, QString());
    EXPECT_EQ(lida.c02_receita, 0);
    EXPECT_EQ(lida.camposExtras.Count(), 1);  // no c39_camposExtras in the text
}

// LerXml returns true even when the text holds no guide, so its result alone does not tell whether
// anything was read. Extra fields are appended and not replaced: one from Preencher plus one from
// each of two readings makes 3. Reuse a guide for a second reading only with this in mind.
TEST(GNRER, TextoSemGuiaNaoMudaNadaEDuasLeiturasDobramOsCampos)
{
    TGNRE g;
    Preencher(g, DIFAL);
    TGNRER r(g);
    r.Leitor().Arquivo = QStringLiteral("<outro/>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(g.c02_receita, 100102);
    TGNRE origem;
    Preencher(origem, DIFAL);
    r.Leitor().Arquivo = Escrever(origem, ve100);
    r.LerXml();
    r.LerXml();
    EXPECT_EQ(g.camposExtras.Count(), 3);
}

// Fields are stored as they are read, so an exception leaves the guide partly filled: the state
// that precedes the bad date is already set. A caller that catches the exception should not use
// the guide as if it were complete.
TEST(GNRER, DataMalFormadaInterrompeALeitura)
{
    TGNRE g;
    TGNRER r(g);
    r.Leitor().Arquivo = QStringLiteral("<TDadosGNRE><c01_UfFavorecida>BA</c01_UfFavorecida>"
                                        "<c14_dataVencimento>30/12/2026</c14_dataVencimento></TDadosGNRE>");
    EXPECT_THROW(r.LerXml(), Exception);
    EXPECT_EQ(g.c01_UfFavorecida, QStringLiteral("BA"));
}

// A guide is long and a part of it short: an element closed in other case, or opened with
// "/ " before its attributes, reads the same in either.
TEST(GNRER, ElementoMalFechadoLidoIgualNoGrupoLongoENoCurto)
{
    TGNRE origem;
    Preencher(origem, ICMSST);
    QString xml = Escrever(origem, ve100);
    // The second element with 99999 is bait: if the upper-case closing tag were not accepted, the
    // value would not come out as 27408. The replacement relies on Preencher supplying 27408,
    // since replace leaves the text alone when it finds no match.
    xml.replace(QLatin1String("<c38_municipioDestinatario>27408</c38_municipioDestinatario>"),
                QLatin1String("<c38_municipioDestinatario>27408</C38_MUNICIPIODESTINATARIO>"
                              "<c38_municipioDestinatario>99999</c38_municipioDestinatario>"));
    xml.replace(QLatin1String("<c15_convenio>"), QLatin1String("<c15_convenio/ a=\"1\">"));
    // Keeps this guide on the long side, so that it and the short text below exercise both cases.
    ASSERT_GT(xml.size(), 400);
    TGNRE g;
    TGNRER r(g);
    r.Leitor().Arquivo = xml;
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(g.c38_municipioDestinatario, QStringLiteral("27408"));
    EXPECT_EQ(g.c15_convenio, QString());
    // The damaged elements must not disturb the reading of another field.
    EXPECT_EQ(g.c37_razaoSocialDestinatario, origem.c37_razaoSocialDestinatario);

    TGNRE curta;
    TGNRER rc(curta);
    rc.Leitor().Arquivo = QStringLiteral("<TDadosGNRE><c38_municipioDestinatario>27408</C38_MUNICIPIODESTINATARIO>"
                                         "<c38_municipioDestinatario>99999</c38_municipioDestinatario></TDadosGNRE>");
    ASSERT_TRUE(rc.LerXml());
    EXPECT_EQ(curta.c38_municipioDestinatario, g.c38_municipioDestinatario);
}

// No value of type 21 is present, so the total comes from valorGNRE: 110, which here equals the
// 100 of type 11 plus the 10 of type 12. Type 2 in tipoGnre reads as tgMultiplasReceitas.
TEST(GNRER, Versao2ValorGNRESemTipo21)
{
    TGNRE g;
    TGNRER r(g);
    r.Leitor().Arquivo = QStringLiteral(
        "<TDadosGNRE versao=\"2.00\"><ufFavorecida>BA</ufFavorecida><tipoGnre>2</tipoGnre><itensGNRE><item>"
        "<receita>100102</receita><valor tipo=\"11\">100.00</valor><valor tipo=\"12\">10.00</valor></item>"
        "</itensGNRE><valorGNRE>110.00</valorGNRE></TDadosGNRE>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(g.c10_valorTotal, Currency(110));
    EXPECT_EQ(g.c06_valorPrincipal, Currency(100));
    EXPECT_EQ(g.ValorFECP, Currency(10));
    EXPECT_EQ(g.tipoGNRE, tgMultiplasReceitas);
}

} // namespace

namespace {

// The generator keeps a group opened with attributes (the 2.00 root) on its path after it
// closes: each guide starts from a fresh one, so the path does not grow guide after guide.
TEST(GNREW, CaminhoDeGruposNaoCresceEntreGuias)
{
    TGNRE g;
    TGNREW w(g);
    w.Versao = ve200;
    w.GerarXml();
    // The path need not be empty after a guide, so the reference is its state after the first one.
    // Two further guides from the same writer must leave it unchanged.
    const QString depoisDaPrimeira = w.Gerador().TagNivel();
    w.GerarXml();
    w.GerarXml();
    EXPECT_EQ(w.Gerador().TagNivel(), depoisDaPrimeira);
}

} // namespace
