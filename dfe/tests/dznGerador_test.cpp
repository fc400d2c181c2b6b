#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DateUtils.h"
#include "Exception.h"
#include "dznGerador.h"

namespace {

struct CasoCampo {
    const char *nome;
    TDOZuTipoCampo tipo;
    int min, max, ocorrencias;
    Variant valor;
    const char *xml;      // what is appended
    const char *alerta;   // the alert's message, nullptr: none
    QChar decimal = QLatin1Char('.');
    bool suprimir = false;
    bool resumido = true;
};
const CasoCampo kCampos[] = {
    {"de2", tcDe2, 1, 15, 1, Variant(1234.5), "<vProd>1234.50</vProd>", nullptr},
    {"de2_virgula", tcDe2, 1, 15, 1, Variant(1234.5), "<vProd>1234,50</vProd>", nullptr, QLatin1Char(',')},
    {"de2_zero_opcional", tcDe2, 1, 15, 0, Variant(0.0), "", nullptr},
    {"de2_zero_obrigatorio", tcDe2, 1, 15, 1, Variant(0.0), "<vProd>0.00</vProd>", nullptr},
    {"de2_suprimir_inteiro", tcDe2, 1, 15, 1, Variant(10.0), "<vProd>10</vProd>", nullptr, QLatin1Char('.'), true},
    {"de2_suprimir_max_nao_cresce", tcDe2, 1, 4, 1, Variant(10.5), "<vProd>10.50</vProd>",
     "Tamanho maior que o máximo permitido [10.5]", QLatin1Char('.'), true},
    {"de2_zeros_a_esquerda", tcDe2, 4, 15, 1, Variant(1.0), "<vProd>01.00</vProd>", nullptr},
    {"de2_meio_arredonda_para_cima", tcDe2, 1, 15, 1, Variant(0.125), "<vProd>0.13</vProd>",
     "Numero máximo de casas decimais permitidas 2"},
    {"de2_inteiro_sem_alerta_de_casas", tcDe2, 1, 15, 1, Variant(1234.0), "<vProd>1234.00</vProd>", nullptr},
    {"de2_texto_invalido", tcDe2, 1, 15, 1, Variant(QStringLiteral("abc")), "<vProd>0.00</vProd>", nullptr},
    {"de7_tem_regra", tcDe7, 1, 15, 1, Variant(1.5), "<vProd>1.5000000</vProd>", nullptr},
    {"int_zeros", tcInt, 3, 3, 1, Variant(5), "<vProd>005</vProd>", nullptr},
    {"int_texto_vira_zero_vazio", tcInt, 1, 3, 0, Variant(QStringLiteral("abc")), "", nullptr},
    {"str_vazio_obrigatorio_curto", tcStr, 1, 60, 1, Variant(QString()), "<vProd/>", "Nenhum valor informado"},
    {"str_vazio_obrigatorio_longo", tcStr, 1, 60, 1, Variant(QString()), "<vProd></vProd>", "Nenhum valor informado",
     QLatin1Char('.'), false, false},
    {"str_maior_que_max", tcStr, 1, 2, 1, Variant(QStringLiteral("ABC")), "<vProd>ABC</vProd>",
     "Tamanho maior que o máximo permitido [ABC]"},
    {"str_menor_que_min", tcStr, 3, 9, 1, Variant(QStringLiteral("A")), "<vProd>A</vProd>",
     "Tamanho menor que o mínimo permitido [A]"},
    {"str_filtrado", tcStr, 1, 60, 1, Variant(QStringLiteral("Pão  & leite")), "<vProd>Pao &amp; leite</vProd>", nullptr},
    {"str_numero_sem_locale", tcStr, 1, 60, 1, Variant(2.5), "<vProd>2.5</vProd>", nullptr},
    {"esp_vazio_opcional_alerta", tcEsp, 0, 10, 0, Variant(QString()), "", "Conteúdo inválido"},
    {"dathor", tcDatHor, 19, 19, 1, Variant::FromDate(45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400),
     "<vProd>2024-03-05T14:07:09</vProd>", nullptr},
    {"dathorcfe", tcDatHorCFe, 14, 14, 1, Variant::FromDate(45356 + 14.0 / 24 + 7.0 / 1440 + 9.0 / 86400),
     "<vProd>20240305140709</vProd>", nullptr},
    {"dathor_zero_opcional", tcDatHor, 19, 19, 0, Variant::FromDate(0), "", nullptr},
    {"datvcto", tcDatVcto, 10, 10, 1, Variant::FromDate(45356), "<vProd>05/03/2024</vProd>", nullptr},
    {"horcfe", tcHorCFe, 6, 6, 1, Variant::FromDate(0.5), "<vProd>120000</vProd>", nullptr},
    {"boolstr", tcBoolStr, 4, 5, 1, Variant(false), "<vProd>false</vProd>", nullptr},
    {"negativo_nunca", tcStr, 1, 5, -1, Variant(QStringLiteral("x")), "", nullptr},
};
class dznGeradorCampo : public testing::TestWithParam<CasoCampo> {};
TEST_P(dznGeradorCampo, EscreveEAlerta)
{
    const auto &c = GetParam();
    TGerador g;
    g.Opcoes().DecimalChar = c.decimal;
    g.Opcoes().SuprimirDecimais = c.suprimir;
    g.Opcoes().TagVaziaNoFormatoResumido = c.resumido;
    g.Opcoes().FormatoAlerta = QStringLiteral("%MSG%");
    g.wCampo(c.tipo, QStringLiteral("I10"), QStringLiteral("vProd"), c.min, c.max, c.ocorrencias, c.valor, QStringLiteral("Valor"));
    EXPECT_EQ(g.ArquivoFormatoXML, QString::fromUtf8(c.xml));
    if (c.alerta == nullptr)
        EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << qPrintable(g.ListaDeAlertas.join(QLatin1Char('|')));
    else
        EXPECT_EQ(g.ListaDeAlertas, QStringList{QString::fromUtf8(c.alerta)});
}
INSTANTIATE_TEST_SUITE_P(Campos, dznGeradorCampo, testing::ValuesIn(kCampos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(dznGerador, DataInvalidaLevantaENadaEscreve)
{
    TGerador g;
    EXPECT_ANY_THROW(g.wCampo(tcDat, QStringLiteral("B09"), QStringLiteral("dEmi"), 10, 10, 1, Variant(QStringLiteral("ontem"))));
    EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
}

TEST(dznGerador, GruposIdentacaoETagNivelNosAlertas)
{
    TGerador g;
    g.Opcoes().IdentarXML = true;
    g.Opcoes().FormatoAlerta = QStringLiteral("%TAGNIVEL%|%ID%|%TAG%|%DESCRICAO%|%MSG%");
    g.wGrupo(QStringLiteral("CFe"));
    g.wGrupo(QStringLiteral("infCFe versao=\"0.08\""));
    g.wCampo(tcStr, QStringLiteral("E02"), QStringLiteral("CNPJ"), 14, 14, 1, QString(), QStringLiteral(" CNPJ "));
    g.wCampo(tcStr, QStringLiteral("E03"), QStringLiteral("xNome"), 1, 60, 1, QStringLiteral("Loja"), QString(), true,
             QStringLiteral("a=\"1\""));
    g.wCampo(tcStr, QStringLiteral("E04"), QStringLiteral("IE"), 1, 60, 1, QString(), QString(), true, QStringLiteral("a=\"1\""));
    g.wGrupo(QStringLiteral("/infCFe"));
    g.wGrupo(QStringLiteral("/CFe"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<CFe>\r\n"
                                                  "   <infCFe versao=\"0.08\">\r\n"
                                                  "      <CNPJ/>\r\n"
                                                  "      <xNome a=\"1\">Loja</xNome>\r\n"
                                                  "      <IE/>\r\n"
                                                  "   </infCFe>\r\n"
                                                  "</CFe>\r\n"));
    ASSERT_GE(g.ListaDeAlertas.size(), 1);
    EXPECT_EQ(g.ListaDeAlertas[0], QStringLiteral("<CFe><infCFe versao=\"0.08\">|E02|CNPJ|CNPJ|Nenhum valor informado"));
    EXPECT_EQ(g.Opcoes().NivelIdentacao, 0);
    // A group opened with attributes stays in the chain after it closes.
    EXPECT_EQ(g.TagNivel(), QStringLiteral("<infCFe versao=\"0.08\">"));
}

TEST(dznGerador, SemIdentacaoAtributoFicaNoElementoVazio)
{
    TGerador g;
    g.wCampo(tcStr, QStringLiteral("E04"), QStringLiteral("IE"), 1, 60, 1, QString(), QString(), true, QStringLiteral("a=\"1\""));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<IE a=\"1\"/>"));
}

TEST(dznGerador, FecharDetCortaAteOGrupo)
{
    TGerador g;
    g.wGrupo(QStringLiteral("CFe"));
    g.wGrupo(QStringLiteral("det nItem=\"1\""));
    g.wGrupo(QStringLiteral("prod"));
    EXPECT_EQ(g.TagNivel(), QStringLiteral("<CFe><det nItem=\"1\"><prod>"));
    g.wGrupo(QStringLiteral("/det"));
    EXPECT_EQ(g.TagNivel(), QStringLiteral("<CFe>"));
    g.wGrupo(QStringLiteral("/CFe"));
    EXPECT_TRUE(g.TagNivel().isEmpty());
}

TEST(dznGerador, ListasDeTagsIgnoradasEPrefixo)
{
    TGerador g;
    g.Prefixo = QStringLiteral("ns:");
    g.IgnorarTagNivel = QStringLiteral("|CFe xmlns|obsCont|");
    g.wGrupo(QStringLiteral("CFe xmlns=\"urn:x\""));
    g.wGrupo(QStringLiteral("obsCont xCampo=\"a\""));
    // The prefix is part of the group text, so "ns:CFe ..." no longer starts with an item.
    EXPECT_EQ(g.TagNivel(), QStringLiteral("<ns:CFe xmlns=\"urn:x\"><ns:obsCont xCampo=\"a\">"));
    TGerador h;
    h.IgnorarTagNivel = QStringLiteral("|CFe xmlns|obsCont|");
    h.wGrupo(QStringLiteral("CFe xmlns=\"urn:x\""));
    h.wGrupo(QStringLiteral("obsContX"));
    h.wGrupo(QStringLiteral("emit"));
    EXPECT_EQ(h.TagNivel(), QStringLiteral("<emit>"));
    g.wCampo(tcStr, QStringLiteral("1"), QStringLiteral("x"), 0, 5, 1, QStringLiteral("v"));
    EXPECT_TRUE(g.ArquivoFormatoXML.endsWith(QStringLiteral("<ns:x>v</ns:x>")));
    EXPECT_TRUE(g.ArquivoFormatoXML.startsWith(QStringLiteral("<ns:CFe xmlns=\"urn:x\">")));
    EXPECT_FALSE(TagNaLista(QString(), QStringLiteral("a")));
    EXPECT_FALSE(TagNaLista(QStringLiteral("||"), QStringLiteral("a")));
}

TEST(dznGerador, SomenteValidarNaoEscreve)
{
    TGerador g;
    g.Opcoes().SomenteValidar = true;
    g.wCampo(tcStr, QStringLiteral("1"), QStringLiteral("x"), 0, 2, 1, QStringLiteral("abc"));
    EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
    EXPECT_EQ(g.ListaDeAlertas.size(), 1);
}

struct CasoDoc {
    const char *nome;
    const char *valor;
    bool obrigatorio, zeros;
    const char *xml;
    QStringList alertas;
};
const CasoDoc kDocs[] = {
    {"cpf_formatado", "111.444.777-35", true, true, "<CPF>11144477735</CPF>", {}},
    {"vazio_opcional", "", false, true, "", {}},
    {"quinze_digitos_corta", "112223330001810", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
    {"treze_sem_zeros", "1122233300018", true, false, "<CNPJ>1122233300018</CNPJ>",
     {QStringLiteral("CNPJ"), QStringLiteral("CNPJ-CPF")}},
    {"cpf_curto_com_zeros", "123456797", true, true, "<CPF>00123456797</CPF>", {}},
    {"letras_descartadas", "abc", true, true, "<CNPJ>00000000000000</CNPJ>", {QStringLiteral("CNPJ")}},
};
class dznGeradorDocumento : public testing::TestWithParam<CasoDoc> {};
TEST_P(dznGeradorDocumento, EscolheCNPJOuCPF)
{
    const auto &c = GetParam();
    TGerador g;
    g.Opcoes().FormatoAlerta = QStringLiteral("%TAG%");
    g.wCampoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), QString::fromLatin1(c.valor), c.obrigatorio, c.zeros);
    EXPECT_EQ(g.ArquivoFormatoXML, QString::fromLatin1(c.xml));
    EXPECT_EQ(g.ListaDeAlertas, c.alertas);
}
INSTANTIATE_TEST_SUITE_P(Documentos, dznGeradorDocumento, testing::ValuesIn(kDocs),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(dznGerador, CNPJECPFEstritosParaOBrasil)
{
    TGerador g;
    g.Opcoes().FormatoAlerta = QStringLiteral("%TAG%:%MSG%");
    g.wCampoCNPJ(QStringLiteral("E02"), QStringLiteral("11.222.333/0001-81"), 1058);
    g.wCampoCPF(QStringLiteral("E03"), QStringLiteral("1114447773"), 1058);
    g.wCampoCNPJ(QStringLiteral("E02"), QStringLiteral("123"), 1600);
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<CNPJ>11222333000181</CNPJ><CPF>1114447773</CPF><CNPJ/>"));
    EXPECT_EQ(g.ListaDeAlertas, (QStringList{QStringLiteral("CPF:Tamanho menor que o mínimo permitido [1114447773]"),
                                             QStringLiteral("CPF:Conteúdo inválido")}));
}

TEST(dznGerador, LayoutTXTPreencheERenomeiaRegistros)
{
    TGerador g;
    const QChar t(0x00A8);
    // Field names stand in capitals in a layout: the filling matches them exactly.
    g.LayoutArquivoTXT = {QStringLiteral("<B>B|CUF") + t + QStringLiteral("|CNF") + t + QStringLiteral("|"),
                          QStringLiteral("<C02A>C02A|CPF") + t + QStringLiteral("|"),
                          QStringLiteral("<X>X|nada") + t + QStringLiteral("|")};
    g.wGrupo(QStringLiteral("ide"), QStringLiteral("B"));
    g.wCampo(tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 35);
    g.wGrupo(QStringLiteral("/ide"));
    g.wGrupo(QStringLiteral("dest"), QStringLiteral("C02a"));
    g.wCampo(tcStr, QStringLiteral("C02a"), QStringLiteral("CPF"), 0, 11, 1, QStringLiteral("11144477735"));
    g.wGrupo(QStringLiteral("/dest"));
    g.gtAjustarRegistros(QStringLiteral("NFe1"));
    EXPECT_EQ(g.ArquivoFormatoTXT, QStringLiteral("B|35||\r\nC02a|11144477735|\r\n"));

    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("nfe.txt"));
    g.ArquivoFormatoXML = QStringLiteral("<a>ção</a>");
    ASSERT_TRUE(g.SalvarArquivo(arq, fgXML));
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QStringLiteral("<a>ção</a>\r\n").toUtf8());
}

} // namespace
