/*
 * Tests the stock report by price table: which products a filter and model select, in what order,
 * and whether the printed PDF agrees. Modules come from Novo(), already set to company 21 and
 * price table 61, and a test adjusts them before it asks for SQL or a file. The parameterised test
 * uses two modules per case, one to read the query and one to print. Later tests take the SQL
 * text, replace its named placeholders with literals and compare rows as strings joined by '|'.
 * Modules used just for SQL are deleted by the test; those passed to a file call are not.
 */
#include <gtest/gtest.h>

#include "BaseProdutos.h"
#include "TAbsQuery.h"
#include "relatoriosgerenciais/mDMRel_EstoqueTabelaPreco.h"

namespace {

class EstoqueTabelaPreco : public BaseProdutos {
protected:
    // Status 0 restricts the list to active products, and a case sets -1 to lift that. A test that
    // only queries has to delete the returned pointer itself.
    TDMRel_EstoqueTabelaPreco *Novo()
    {
        auto *m = new TDMRel_EstoqueTabelaPreco(nullptr, FBase.get());
        m->SetEmpresaID(21);
        m->SetTabela1(61);
        m->SetStatus(0);
        return m;
    }
    // What the module's own query selects, as it stands prepared.
    static QStringList Consulta(TDMRel_EstoqueTabelaPreco *m, const QString &pColuna)
    {
        TAbsQuery *q = m->Query();
        // The caller must already have set the statement and its parameters. Rows come back in
        // query order with duplicates kept, and the query is closed so that it can be opened
        // again.
        q->Open();
        QStringList r;
        for (; !q->Eof(); q->Next())
            r << q->FieldByName(pColuna).AsString();
        q->Close();
        return r;
    }
};

struct CasoPreco {
    const char *nome;
    // Selects both halves of the test: 0 pairs MontarSQLSintetico with
    // GerarArquivoSinteticoZelnarNfe, while 1 to 3 pair an analytic statement with
    // GerarArquivoAnalitico, which receives the number.
    int modelo;  // 0 synthetic
    // Runs once on the module that prints and once on the module that queries, so it must depend
    // on nothing but its argument.
    std::function<void(TDMRel_EstoqueTabelaPreco &)> filtrar;
    // Holds product descriptions in the expected order, joined by commas, in spite of the field's
    // name; an empty string means that nothing may be listed.
    const char *ids;
};

void PrintTo(const CasoPreco &c, std::ostream *os)
{
    *os << c.nome;
}

// The expected lists fix the sort as well as the filter: by description unless a case calls
// SetOrdem. The barcode with an apostrophe has to give an empty list, not a broken statement.
const CasoPreco kCasos[] = {
    // Kind 1 never, inactive 106 not with "Ativos", 105 without a price in the table listed at 0.
    {"ativos_por_descricao", 0, [](TDMRel_EstoqueTabelaPreco &) {}, "NOTEBOOK,NOTEBOOK CST 70,NOTEBOOK DIFERIDO,"
                                                                     "NOTEBOOK PAUTA,NOTEBOOK REDUZIDO,SEM FISCAL"},
    {"todos_os_status", 0, [](TDMRel_EstoqueTabelaPreco &m) { m.SetStatus(-1); },
     "NOTEBOOK,NOTEBOOK 60,NOTEBOOK CST 70,NOTEBOOK DIFERIDO,NOTEBOOK PAUTA,NOTEBOOK REDUZIDO,SEM FISCAL"},
    {"codigo_de_barras_digitado_lista_quem_o_tem", 0,
     [](TDMRel_EstoqueTabelaPreco &m) { m.SetCodBarra(QStringLiteral("7891000000028")); }, "NOTEBOOK"},
    {"codigo_de_barras_de_caixa_tambem", 0,
     [](TDMRel_EstoqueTabelaPreco &m) { m.SetCodBarra(QStringLiteral("17891000000035")); }, "NOTEBOOK REDUZIDO"},
    {"codigo_de_barras_com_apostrofo_nada_lista", 0,
     [](TDMRel_EstoqueTabelaPreco &m) { m.SetCodBarra(QStringLiteral("78'91")); }, ""},
    {"referencia", 0, [](TDMRel_EstoqueTabelaPreco &m) { m.SetReferencia(QStringLiteral("REF-103")); },
     "NOTEBOOK DIFERIDO"},
    {"ordem_pela_referencia", 0, [](TDMRel_EstoqueTabelaPreco &m) { m.SetOrdem(TOrd_Referencia); },
     "NOTEBOOK,NOTEBOOK REDUZIDO,NOTEBOOK DIFERIDO,NOTEBOOK CST 70,NOTEBOOK PAUTA,SEM FISCAL"},
    {"numero_do_fabricante", 0, [](TDMRel_EstoqueTabelaPreco &m) { m.SetNroFabricante(QStringLiteral("F-2")); },
     "NOTEBOOK DIFERIDO"},
    // The analytic model 2 joins the fiscal rows: a product without them is out.
    {"modelo2_sem_fiscal_fora", 2, [](TDMRel_EstoqueTabelaPreco &) {},
     "NOTEBOOK,NOTEBOOK CST 70,NOTEBOOK DIFERIDO,NOTEBOOK PAUTA,NOTEBOOK REDUZIDO"},
    {"modelo2_por_fabricante", 2, [](TDMRel_EstoqueTabelaPreco &m) { m.SetOrdem(TOrd_NroFabricante); },
     "NOTEBOOK REDUZIDO,NOTEBOOK DIFERIDO,NOTEBOOK,NOTEBOOK PAUTA,NOTEBOOK CST 70"},
    {"modelo1", 1, [](TDMRel_EstoqueTabelaPreco &) {},
     "NOTEBOOK,NOTEBOOK CST 70,NOTEBOOK DIFERIDO,NOTEBOOK PAUTA,NOTEBOOK REDUZIDO"},
    {"modelo3_da_empresa", 3, [](TDMRel_EstoqueTabelaPreco &) {},
     "NOTEBOOK,NOTEBOOK DIFERIDO,NOTEBOOK REDUZIDO"},
};

class FiltroPreco : public EstoqueTabelaPreco, public testing::WithParamInterface<CasoPreco> {};

TEST_P(FiltroPreco, ListaOsProdutosDoFiltroERelatorioOsImprime)
{
    const CasoPreco &c = GetParam();
    auto *m = Novo();
    c.filtrar(*m);
    // The synthetic statement names the product column differently from the analytic ones.
    const char *lCampo = c.modelo == 0 ? "DESCRICAO" : "PRODUTO";
    QString lArquivo;
    if (c.modelo == 0) {
        // The synthetic query, prepared as the file operation prepares it.
        m->Layout(QStringLiteral("ppRep_SinteticoZelnarNfe"));
    }
    QStringList lNomes;
    {
        // A second module reads the query, so that the transaction and SQL text set by hand here
        // do not touch m, which still has to generate its file.
        auto *n = Novo();
        c.filtrar(*n);
        const QString lSQL = c.modelo == 0 ? n->MontarSQLSintetico()
                             : c.modelo == 1 ? n->MontarSQLAnalitico()
                             : c.modelo == 2 ? n->MontarSQLAnaliticoMod2()
                                             : n->MontarSQLAnaliticoMod3();
        n->Transaction()->StartTransaction();
        n->Query()->SQL().SetText(lSQL);
        // Model 2 gets TABELA1 bound by hand, to the same 61 that Novo() sets, and skips Gerar().
        // For the other models Gerar() is the step between setting the text and opening the query.
        if (c.modelo == 2)
            n->Query()->ParamByName(QStringLiteral("TABELA1")).SetAsInteger(61);
        else
            n->Gerar();
        lNomes = Consulta(n, QLatin1String(lCampo));
        // Reduces repeated products to one name. The first occurrence stays in place, so the
        // comparison below still checks the order.
        lNomes.removeDuplicates();
        delete n;
    }
    EXPECT_EQ(lNomes.join(QLatin1Char(',')), QLatin1String(c.ids));
    lArquivo = c.modelo == 0 ? m->GerarArquivoSinteticoZelnarNfe(FSaida.path(), ExpRel_Pdf)
                             : m->GerarArquivoAnalitico(FSaida.path(), ExpRel_Pdf, c.modelo);
    const QString t = TextoPdf(lArquivo);
    // The accent sits in a different place for models 1 and 2 than for model 3, and the search is
    // exact, so the titles cannot share one literal.
    EXPECT_TRUE(t.contains(c.modelo == 0 ? QStringLiteral("ESTOQUE - PREÇO POR TABELA - SINTÉTICO")
                           : c.modelo == 3 ? QStringLiteral("ESTOQUE - PREÇO POR TABELA - ANALÍTICO")
                                           : QStringLiteral("ESTOQUE - PREÇO POR TABELA - ANÁLITICO")))
        << t.toStdString();
    // The PDF is compared with the rows just read, not with the case's list. Plain "NOTEBOOK" is
    // left out because it is a prefix of the longer names and would be found through them.
    for (const QString &lProduto : {"NOTEBOOK CST 70", "NOTEBOOK DIFERIDO", "NOTEBOOK PAUTA", "SEM FISCAL"})
        EXPECT_EQ(t.contains(lProduto), lNomes.contains(lProduto)) << lProduto.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("SERVICO DE MONTAGEM")));
}

// The lambda turns nome into the test's name, so names must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Filtros, FiltroPreco, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Only table 1: its column and total print, the other totals are hidden; the totals are SQL's sums.
TEST_F(EstoqueTabelaPreco, SinteticoSoTabela1TotaisIguaisAoSQL)
{
    auto *m = Novo();
    const QString lSQL = m->MontarSQLSintetico();
    // Wraps the report's own statement as a subquery and lets the database add it up. The
    // placeholders become literals because the text is run without binding parameters.
    const QStringList lTotais =
        Linhas(QStringLiteral("select sum(VALOR1) as V1, sum(SALDO_ATUAL) as S, sum(ULTIMOVALORCOMPRA) as C, "
                              "sum(ULTIMOVALORVENDA) as V from (%1)")
                   .arg(QString(lSQL).replace(QStringLiteral(":EMPRESA"), QStringLiteral("21"))
                            .replace(QStringLiteral(":TABELA1"), QStringLiteral("61"))),
               {QStringLiteral("V1"), QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("V")});
    ASSERT_EQ(lTotais.size(), 1);
    // Fields follow the column list above: s[0] is the price of table 1, s[1] the balance, s[2]
    // the last purchase and s[3] the last sale.
    const QStringList s = lTotais.first().split(QLatin1Char('|'));
    const QString t = TextoPdf(m->GerarArquivoSintetico(FSaida.path(), ExpRel_Pdf));
    // Brings a database number into printed form: "6,5" is read with a decimal comma and becomes
    // "6,50".
    const auto Br = [](const QString &v) { const QLocale l(QStringLiteral("pt_BR"));
        return l.toString(l.toDouble(v), 'f', 2);
    };
    EXPECT_TRUE(t.contains(QStringLiteral("ATACADO")));  // the title of table 1
    EXPECT_FALSE(t.contains(QStringLiteral("MarkUp")));
    const QString lLinha = LinhaCom(t, QStringLiteral("TOTAIS:"));
    // Balance, purchase and sale must stand on the totals line itself; the sum for table 1 is
    // searched for in the whole text.
    for (const QString &v : {s[1], s[2], s[3]})
        EXPECT_TRUE(lLinha.contains(Br(v))) << lLinha.toStdString() << " / " << v.toStdString();
    EXPECT_TRUE(t.contains(Br(s[0]))) << t.toStdString();
    for (const char *lCaption : {"Grupo", "SubGrupo", "Cód. de Barras", "Estoque", "Ult. Val. Compra", "Custo Bruto",
                                 "Descrição", "Referência", "Cod. Fabricante"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(lCaption))) << lCaption;
}

// Last purchase and sale: the latest order of each kind; a product without orders shows 0.
TEST_F(EstoqueTabelaPreco, UltimaCompraEVendaEZeroSemPedido)
{
    auto *m = Novo();
    const QString lSQL = QString(m->MontarSQLSintetico())
                             .replace(QStringLiteral(":EMPRESA"), QStringLiteral("21"))
                             .replace(QStringLiteral(":TABELA1"), QStringLiteral("61"));
    const QStringList lColunas{QStringLiteral("DESCRICAO"), QStringLiteral("ULTIMOVALORCOMPRA"),
                               QStringLiteral("ULTIMOVALORVENDA"), QStringLiteral("SALDO_ATUAL"),
                               QStringLiteral("CODIGO_BARRA")};
    const QStringList l = Linhas(lSQL, lColunas);
    // Stops here on an empty result, because first() below needs at least one element.
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l.first().startsWith(QStringLiteral("NOTEBOOK|6,5|10,5|5|7891000000011"))) << l.first().toStdString();
    // The row ends in an empty barcode although a filter case finds this product by the box code
    // 17891000000035: the column does not show box codes.
    EXPECT_TRUE(l.contains(QStringLiteral("NOTEBOOK REDUZIDO|0|0|-2|"))) << l.join(QLatin1Char('\n')).toStdString();
    delete m;
}

// Tables 2 to 4 titled by their descriptions, the fourth as the margin over cost (0 when the cost is 0).
TEST_F(EstoqueTabelaPreco, QuartaTabelaMarkUpSobreOCusto)
{
    auto *m = Novo();
    // Table 61 serves as both first and fourth table, so the statement has two table placeholders
    // to replace.
    m->SetTabela4(61);
    const QString lSQL = QString(m->MontarSQLSintetico())
                             .replace(QStringLiteral(":EMPRESA"), QStringLiteral("21"))
                             .replace(QStringLiteral(":TABELA1"), QStringLiteral("61"))
                             .replace(QStringLiteral(":TABELA4"), QStringLiteral("61"));
    const QStringList l = Linhas(lSQL, {QStringLiteral("DESCRICAO"), QStringLiteral("VALOR4"), QStringLiteral("LKP_VALOR4")});
    EXPECT_TRUE(l.contains(QStringLiteral("NOTEBOOK|1900|95"))) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("NOTEBOOK CST 70|0|0")));
    const QString t = TextoPdf(m->GerarArquivoSintetico(FSaida.path(), ExpRel_Pdf));
    // ATACADO is the description of table 61; the fourth column prints it behind the word MarkUp.
    EXPECT_TRUE(t.contains(QStringLiteral("MarkUp ATACADO")));
}

TEST_F(EstoqueTabelaPreco, ModeloForaDe1a3NaoGeraNada)
{
    // A model outside the range returns an empty path and leaves no file. The folder check relies
    // on FSaida being empty when the test starts.
    EXPECT_EQ(Novo()->GerarArquivoAnalitico(FSaida.path(), ExpRel_Pdf, 4), QString());
    EXPECT_TRUE(QDir(FSaida.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
