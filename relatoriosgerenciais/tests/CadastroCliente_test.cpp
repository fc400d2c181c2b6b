#include <gtest/gtest.h>

#include <functional>

#include "BaseRelatorios.h"
#include "DateUtils.h"
#include "relatoriosgerenciais/mDMRel_CadClienteAnalitico.h"
#include "relatoriosgerenciais/mDMRel_CadClienteSintetico.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"

namespace {

class CadastroCliente : public BaseRelatorios {};

// One filter setting and what it must produce. The name becomes part of the test name, so it has
// to be unique and hold only letters, digits and underscores.
struct CasoFiltro {
    const char *nome;
    std::function<void(TFiltroCliente &)> filtrar;
    const char *ids;        // the customers listed, in order
    const char *subTitulo;  // of the analytic list
    const char *periodo;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoFiltro; without it a failure would show the parameter as raw bytes.
void PrintTo(const CasoFiltro &c, std::ostream *os)
{
    *os << c.nome;
}

// What the customer screen passes for "every filter at its default".
void Todos(TFiltroCliente &f)
{
    // The neutral values are not zero. Customers carry status 0, 1 or 2, so 3 stands for all of
    // them; likewise 2 takes both person kinds and 5 takes every regime, while regime 0 is a real
    // filter.
    f.SetStatus(3);
    f.SetPessoa(2);
    f.SetRegApuracao(5);
}

const CasoFiltro kCasosFiltro[] = {
    {"sem_filtro_status_todos", Todos, "101,102,103,104,105", "Relatório Analítico", ""},
    {"periodo_invertido_nada_acrescenta",
     [](TFiltroCliente &f) {
         // The start lies after the end, so neither a date condition nor a period text may appear
         // and all five customers stay.
         Todos(f);
         f.SetDataIni(EncodeDate(2026, 2, 1));
         f.SetDataFim(EncodeDate(2026, 1, 1));
     },
     "101,102,103,104,105", "Relatório Analítico", ""},
    {"periodo_pela_metade_nada_acrescenta",
     [](TFiltroCliente &f) {
         Todos(f);
         f.SetDataIni(EncodeDate(2026, 1, 1));
     },
     "101,102,103,104,105", "Relatório Analítico", ""},
    {"periodo_de_janeiro",
     [](TFiltroCliente &f) {
         // 101 was registered on 10 January and 103 on 20 January; 102 follows on 10 February and
         // the other two in March.
         Todos(f);
         f.SetDataIni(EncodeDate(2026, 1, 1));
         f.SetDataFim(EncodeDate(2026, 1, 31));
     },
     "101,103", "Relatório Analítico", "Período de 01/01/2026 à 31/01/2026"},
    {"regime_0_filtra_nenhum",
     [](TFiltroCliente &f) {
         // Zero must filter rather than count as unset: 102 has regime 2 and 104 has 7, so both
         // drop out.
         Todos(f);
         f.SetRegApuracao(0);
     },
     "101,103,105", "Relatório Analítico", ""},
    {"status_ativos_com_nota",
     [](TFiltroCliente &f) {
         Todos(f);
         f.SetStatus(1);
     },
     "101,104,105", "Relatório Analítico, somente Clientes Ativos", ""},
    {"bairro_centro_pelo_inicio",
     [](TFiltroCliente &f) {
         // The district matches from its start: "CENTRO" and "CENTRO NORTE" pass, "VILA CENTRO" of
         // customer 103 does not. The city further down matches anywhere in the name.
         Todos(f);
         f.SetBairro(QStringLiteral("CENTRO"));
     },
     "101,102", "Relatório Analítico, CENTRO", ""},
    {"bairro_com_apostrofo_intacto",
     [](TFiltroCliente &f) {
         // The apostrophe must neither break the statement nor come out doubled in the subtitle.
         Todos(f);
         f.SetBairro(QStringLiteral("D'AVILA"));
     },
     "104", "Relatório Analítico, D'AVILA", ""},
    {"ddd_11_em_qualquer_endereco_e_fone",
     [](TFiltroCliente &f) {
         // Each customer matches through a different field: 101 by FONE, 103 by CELULAR, and 102
         // only by FONE_OUTRO of its second address, as its main phone has code 41.
         Todos(f);
         f.SetDDD(QStringLiteral("11"));
     },
     "101,102,103", "Relatório Analítico, DDD 11", ""},
    {"cidade_parte_do_nome_e_estado",
     [](TFiltroCliente &f) {
         Todos(f);
         f.SetCidade(QStringLiteral("PAULO"));
         f.SetUF(QStringLiteral("SP"));
     },
     "101,103", "Relatório Analítico, PAULO, SP", ""},
    {"pessoa_fisica",
     [](TFiltroCliente &f) {
         Todos(f);
         f.SetPessoa(1);
     },
     "103,104", "Relatório Analítico", ""},
    {"contribuinte_isento",
     [](TFiltroCliente &f) {
         Todos(f);
         f.SetIcms(2);
     },
     "102", "Relatório Analítico", ""},
    {"um_cliente_e_o_vendedor",
     [](TFiltroCliente &f) {
         // Seller 91 alone would give 101 and 103; the customer code has to narrow that further,
         // not replace it.
         Todos(f);
         f.SetVendedor(91);
         f.SetCodigo(103);
     },
     "103", "Relatório Analítico", ""},
    {"ordem_por_razao_social",
     [](TFiltroCliente &f) {
         // The fixture's names rise together with the ids, from ALFA to SEM ENDERECO, so sorting
         // by name gives this same sequence.
         Todos(f);
         f.SetOrdem(1);
     },
     "101,102,103,104,105", "Relatório Analítico", ""},
};

class FiltroCliente : public CadastroCliente, public testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltroCliente, ListaOsClientesQueOFiltroEscolhe)
{
    // Checks one case in three places: the ids the statement returns, the labels, and the names in
    // the PDF.
    const CasoFiltro &c = GetParam();
    auto *m = new TDMRel_CadClienteAnalitico(nullptr, FBase.get());
    c.filtrar(*m);
    const QString lSQL = m->MontarSQL();
    // Coluna reads the first column, so the statement has to begin with the customer id.
    QStringList lIds = Coluna(lSQL);
    // A customer may come back in several rows. Only the first occurrence is kept, so the
    // comparison below still checks the order.
    lIds.removeDuplicates();
    EXPECT_EQ(lIds.join(QLatin1Char(',')), QLatin1String(c.ids)) << lSQL.toStdString();
    const QString r = QStringLiteral("ppRep_Analitico");
    // Read before GerarArquivo is called, so the label texts must already be set once MontarSQL
    // returns.
    EXPECT_EQ(m->Rotulo(r, QStringLiteral("ppLblSub_Analitico")), QString::fromUtf8(c.subTitulo));
    EXPECT_EQ(m->Rotulo(r, QStringLiteral("ppLbl_Periodo")), QString::fromUtf8(c.periodo));
    // The report prints the rows the statement selects: each name of the list, none other.
    const QString lTexto = TextoPdf(m->GerarArquivo(FSaida.path(), ExpRel_Pdf));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("RELAÇÃO DE CLIENTES"))) << lTexto.toStdString();
    for (const QString &lId : {"101", "102", "103", "104", "105"}) {
        const QString lNome = Valor(QStringLiteral("select RAZAO_SOCIAL from CADASTRO where ID = ") + lId).AsString();
        // Works in both directions: a listed name must be printed and an unlisted one must not.
        EXPECT_EQ(lTexto.contains(lNome), lIds.contains(lId)) << lNome.toStdString();
    }
    EXPECT_FALSE(lTexto.contains(QStringLiteral("FORNECEDOR UM")));
}

// The case name ends the test name, as in
// Clausulas/FiltroCliente.ListaOsClientesQueOFiltroEscolhe/pessoa_fisica, so a single case can be
// run by filter.
INSTANTIATE_TEST_SUITE_P(Clausulas, FiltroCliente, testing::ValuesIn(kCasosFiltro),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(CadastroCliente, AnaliticoImprimeCabecalhoEnderecoEDadosComerciais)
{
    auto *m = new TDMRel_CadClienteAnalitico(nullptr, FBase.get());
    Todos(*m);
    const QString t = TextoPdf(m->GerarArquivo(FSaida.path(), ExpRel_Pdf));
    for (const char *lCaption : {"CÓD", "RAZÃO SOCIAL", "CNPJ/CPF", "DATA DE CADASTRO", "Contri. Icms", "ENDEREÇO",
                                 "TABELA DE PREÇO", "TRANSPORTADORA", "VENDEDOR INTERNO", "VENDEDOR EXTERNO",
                                 "FRETE POR CONTA", "REGIME TRIBUTARIO", "OBSERVACAO"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(lCaption))) << lCaption;
    // The handlers: contributor and regime texts, freight terms; a code outside its table prints itself.
    EXPECT_TRUE(t.contains(QStringLiteral("1 - Contribuinte ICMS")));
    EXPECT_TRUE(t.contains(QStringLiteral("2 - Contribuinte Isento")));
    EXPECT_TRUE(t.contains(QStringLiteral("Destinatário (FOB)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Simples Nacional")));
    EXPECT_FALSE(LinhaCom(t, QStringLiteral("REGIME TRIBUTARIO")).isEmpty());
    // Street, number and district of customer 101 must be joined by commas into one text.
    EXPECT_TRUE(t.contains(QStringLiteral(" RUA XV, 10, CENTRO").trimmed())) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("VAREJO")));
    EXPECT_TRUE(t.contains(QStringLiteral("TRANSPORTES RAPIDOS")));
    EXPECT_TRUE(t.contains(QStringLiteral("CLIENTE DESDE 2010")));
}

// Needs no database: the handlers are static and rewrite the text passed by reference, so each
// check assigns the code anew before its call.
TEST(TextosCliente, CodigosForaDaTabelaImprimemOProprioCodigo)
{
    QString s = QStringLiteral("7");
    TDMRel_CadClienteAnalitico::GetRegimeApuracao(nullptr, s);
    EXPECT_EQ(s, QStringLiteral("7"));
    s = QStringLiteral("4");
    TDMRel_CadClienteAnalitico::GetRegimeApuracao(nullptr, s);
    EXPECT_EQ(s, QStringLiteral("MEI"));
    // Zero is an exception to the rule in the test's name: this handler blanks it, while an
    // unlisted 9 stays as it is.
    s = QStringLiteral("0");
    TDMRel_CadClienteAnalitico::ppDBText26GetText(nullptr, s);
    EXPECT_EQ(s, QString());
    s = QStringLiteral("9");
    TDMRel_CadClienteAnalitico::ppDBText26GetText(nullptr, s);
    EXPECT_EQ(s, QStringLiteral("9"));
    s = QStringLiteral("9");
    TDMRel_CadClienteAnalitico::GetClienteIcms(nullptr, s);
    EXPECT_EQ(s, QStringLiteral("9 - Não Contribuinte ICMS"));
    s = QStringLiteral("5");
    TDMRel_CadClienteAnalitico::GetClienteIcms(nullptr, s);
    EXPECT_EQ(s, QStringLiteral("5"));
}

TEST_F(CadastroCliente, PorVendedorSoClientesComVendedorENomeDoVendedor)
{
    auto *m = new TDMRel_CadClienteAnalitico(nullptr, FBase.get());
    Todos(*m);
    m->SetVendedor(91);
    // Only 101 and 103 have 91 as FK_VENDEDOR; 102 has no seller, which is why BETA COMERCIO must
    // be missing from the PDF.
    QStringList lIds = Coluna(m->MontarSQLRepresentante());
    lIds.removeDuplicates();
    EXPECT_EQ(lIds, (QStringList{"101", "103"}));
    EXPECT_EQ(m->Rotulo(QStringLiteral("ppRep_AnaliticoRepresentante"), QStringLiteral("ppLabel28")),
              QStringLiteral("Vendedor Int.: VENDEDOR INTERNO"));
    const QString t = TextoPdf(m->GerarArquivoRepresentante(FSaida.path(), ExpRel_Pdf));
    EXPECT_TRUE(t.contains(QStringLiteral("Vendedor Int.: VENDEDOR INTERNO")));
    EXPECT_TRUE(t.contains(QStringLiteral("CARLOS SILVA")));
    EXPECT_FALSE(t.contains(QStringLiteral("BETA COMERCIO")));
}

// The status totals: status 3 shows the four, each equal to SQL's count over the same rows.
TEST_F(CadastroCliente, SinteticoTotaisDeStatusIguaisAoSQL)
{
    for (const int lStatus : {3, 1}) {
        // Each pass prints with a module of its own, so nothing set for status 3 carries over to
        // status 1.
        auto *m = new TDMRel_CadClienteSintetico(nullptr, FBase.get());
        Todos(*m);
        m->SetStatus(lStatus);
        const QString lSQL = m->MontarSQL(TDMRel_CadClienteSintetico::Plano);
        const QString t = TextoPdf(m->GerarArquivo(FSaida.path(), ExpRel_Pdf));
        EXPECT_TRUE(t.contains(QStringLiteral("RELAÇÃO DE CLIENTES")));
        for (const char *c : {"CÓDIGO", "RAZÃO SOCIAL", "FANTASIA", "FONE", "CIDADE", "UF"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(c))) << c;
        // Sums a flag column over the report's own statement used as a subquery, so the expected
        // total covers the same rows. Both arguments go into one arg call, so a percent sign
        // followed by a digit inside the statement is not taken for a placeholder.
        const auto Soma = [&](const char *pCampo) {
            return Valor(QStringLiteral("select sum(%1) from (%2)").arg(QLatin1String(pCampo), lSQL)).AsString();
        };
        // The label is given in full because a bare "ATIVOS:" would also be found in the
        // "INATIVOS:" line. The whole line is compared, so each total needs a line to itself.
        const QString lAtivos = LinhaCom(t, QStringLiteral("TOTAL DE CLIENTES ATIVOS:"));
        EXPECT_EQ(lAtivos, QStringLiteral("TOTAL DE CLIENTES ATIVOS: ") + Soma("CADASTROATIVO"));
        if (lStatus == 3) {
            EXPECT_EQ(LinhaCom(t, QStringLiteral("INDEFINIDOS:")),
                      QStringLiteral("TOTAL DE CLIENTES INDEFINIDOS: ") + Soma("CADASTROINDEFINIDO"));
            EXPECT_EQ(LinhaCom(t, QStringLiteral("INATIVOS:")),
                      QStringLiteral("TOTAL DE CLIENTES INATIVOS: ") + Soma("CADASTROINATIVO"));
            EXPECT_EQ(LinhaCom(t, QStringLiteral("TOTAL GERAL:")),
                      QStringLiteral("TOTAL GERAL: ") + Valor(QStringLiteral("select count(*) from (%1)").arg(lSQL)).AsString());
        } else {
            // With one status chosen, the totals of the others and the grand total must disappear.
            EXPECT_FALSE(t.contains(QStringLiteral("INATIVOS:")));
            EXPECT_FALSE(t.contains(QStringLiteral("TOTAL GERAL:")));
            EXPECT_TRUE(t.contains(QStringLiteral("somente Clientes Ativos")));
        }
    }
}

struct CasoVariante {
    const char *nome;
    TDMRel_CadClienteSintetico::TVariante variante;
    std::vector<const char *> textos;  // captions and values the report prints
};

void PrintTo(const CasoVariante &c, std::ostream *os)
{
    *os << c.nome;
}

// Some texts come from the fixture: Modelo4 prints the main address of 101, Modelo5 the type 2
// address of 105, and the seller layout needs a customer without seller for its "SEM VENDEDOR"
// group.
const CasoVariante kVariantes[] = {
    {"modelo2_ultimo_pedido_e_saldo", TDMRel_CadClienteSintetico::Modelo2,
     {"Última Compra", "Situação Financeira", "Nada Consta", "TOTAL GERAL:"}},
    {"modelo3", TDMRel_CadClienteSintetico::Modelo3, {"Última Compra", "Nada Consta"}},
    {"email", TDMRel_CadClienteSintetico::Email, {"EMAIL", "ALFA LTDA", "TOTAL GERAL:"}},
    {"por_vendedor", TDMRel_CadClienteSintetico::Representante,
     {"RELAÇÃO DE CLIENTES POR VENDEDOR", "Vendedor Interno", "Vendedor Externo", "VENDEDOR: VENDEDOR INTERNO",
      "VENDEDOR: SEM VENDEDOR", "INTERNO:", "EXTERNO:"}},
    {"modelo4_enderecos", TDMRel_CadClienteSintetico::Modelo4, {"GRUPO EMPRESA", "ULTIMA COMPRA", "RUA XV, 10"}},
    {"modelo5_endereco_de_entrega", TDMRel_CadClienteSintetico::Modelo5, {"RAMO ATIVIDADE", "RUA DA ENTREGA", "55"}},
};

class VarianteSintetica : public CadastroCliente, public testing::WithParamInterface<CasoVariante> {};

TEST_P(VarianteSintetica, ImprimeUmaLinhaPorLinhaDoSQL)
{
    const CasoVariante &c = GetParam();
    auto *m = new TDMRel_CadClienteSintetico(nullptr, FBase.get());
    Todos(*m);
    // Takes internal and external sellers together, so in the seller layout customer 101 appears
    // under 91 and under 92.
    m->SetTipoVendedor(255);
    const QString lSQL = m->MontarSQL(c.variante);
    // Duplicates are kept here, unlike in the filter test, because the number of rows per customer
    // is what gets compared.
    const QStringList lIds = Coluna(lSQL);
    const QString t = TextoPdf(m->GerarArquivoDe(c.variante, FSaida.path(), ExpRel_Pdf));
    for (const char *x : c.textos)
        EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.toStdString();
    for (const QString &lId : {"101", "102", "103", "104", "105"}) {
        const QString lNome = Valor(QStringLiteral("select RAZAO_SOCIAL from CADASTRO where ID = ") + lId).AsString();
        // A name must be printed as often as its id has rows: twice for ALFA LTDA in the seller
        // layout, and not at all for a customer the statement leaves out.
        EXPECT_EQ(t.count(lNome), lIds.count(lId)) << lNome.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Variantes, VarianteSintetica, testing::ValuesIn(kVariantes),
                         [](const auto &info) { return std::string(info.param.nome); });

// A customer with an internal and an external seller is listed once under each.
TEST_F(CadastroCliente, PorVendedorClienteComDoisVendedoresEmCadaGrupo)
{
    auto *m = new TDMRel_CadClienteSintetico(nullptr, FBase.get());
    Todos(*m);
    m->SetTipoVendedor(255);
    const QString lSQL = m->MontarSQL(TDMRel_CadClienteSintetico::Representante);
    // The outer select makes the seller id the first column, which is the one Coluna returns.
    EXPECT_EQ(Coluna(QStringLiteral("select LKP_REPRESENTANTEID from (%1) where ID = 101").arg(lSQL)),
              (QStringList{"91", "92"}));
    // Customer 102 has neither seller and must still yield exactly one row, under the substitute
    // name.
    EXPECT_EQ(Coluna(QStringLiteral("select LKP_REPRESENTANTE from (%1) where ID = 102").arg(lSQL)),
              (QStringList{"SEM VENDEDOR"}));
    // This test creates no file and deletes the module itself; the tests that call a GerarArquivo
    // method do not.
    delete m;
}

}  // namespace
