/*
 * Runs the stock, price, lot and order lookups without an operator and compares what they list
 * with a small seeded database. Pesquisar hangs a function on TConsultaGenerica::Interceptador;
 * the lookup hands it its description, and the function builds the form, searches and copies the
 * result into a Pesquisa. That hook and the balance setting outlive a single search, so the
 * setting is chosen before the search and the hook taken out after it. Some tests hang up their
 * own hook, to answer with a fixed value or let an error through. Others call the balance
 * procedure directly and count its rows in ESTOQUE_TEMP.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>
#include <unistd.h>

#include "BaseConsulta.h"
#include "FirebirdServer.h"
#include "TAbsQuery.h"
#include "TAbsSchema.h"
#include "TAbsTransaction.h"
#include "TDataSet.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/forms/ifCns_Generica.h"
#include "uT_TipoComumException.h"

// What the product, stock and order lookups list and return on a small stock:
// two companies, products with several bar codes, a box code, an inactive
// product, and orders of several states.

namespace {

// A plain copy of one search, so that tests can look at it after the form and its transaction are
// gone.
struct Pesquisa {
    QString Filtro, Select, Titulo;
    // Captions in the order of the texts within a row of Linhas; Coluna relies on both sharing one
    // index.
    QStringList Colunas;
    QList<QStringList> Linhas;  // the shown columns' display texts, row by row
    // The exception's text, empty when the search went through. After a failure Linhas may still
    // hold the rows read before it.
    QString Erro;
};

// Runs the lookup's search as its form would, with the operator's filter option
// pFiltro (-1 none) and value, and reads the rows; the search is rolled back.
Pesquisa Pesquisar(const std::function<void()> &pLookup, int pFiltro = -1, const QString &pValor = QString())
{
    Pesquisa p;
    // The function captures p and the parameters by reference, so it must not stay installed once
    // this call has returned.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        // Taken from the description before the form exists, so Filtro is the lookup's own
        // condition without what the operator types.
        p.Filtro = c.vDefinicao.SQLFiltro;
        p.Select = c.vDefinicao.SQLSelect;
        p.Titulo = c.vDefinicao.FormCaption;
        for (const TConsultaColuna &k : c.Colunas())
            p.Colunas << k.Caption;
        std::unique_ptr<TfCns_Generica> f = BaseConsulta::FormDaDescricao(c);
        try {
            // pFiltro indexes both the combo box and c.Filtros(), so the two must have the same
            // order. The filter's type decides which edit box gets the value: the number box for
            // TpFltr_Inteiro, the text box for the others.
            if (pFiltro >= 0) {
                f->CmbBox_FiltrarPor->SetItemIndex(pFiltro);
                if (c.Filtros().at(pFiltro).TipoFiltro == TpFltr_Inteiro)
                    f->NumEd_IntValorCampo->setText(pValor);
                else
                    f->Ed_TextValorCampo->setText(pValor);
            }
            f->Pesquisar();
            TDataSet *d = f->ConsultaDataSet();
            // DisplayText is read instead of the raw value, so number formats and status words are
            // compared as the grid would show them.
            for (d->First(); !d->Eof(); d->Next()) {
                QStringList l;
                for (const TConsultaColuna &k : c.Colunas())
                    l << d->FieldByName(k.Field)->DisplayText();
                p.Linhas << l;
            }
        } catch (const std::exception &e) {
            // The error is kept as text and not passed on, so the rollback below still runs and
            // the test can decide whether a failure was expected.
            p.Erro = QString::fromUtf8(e.what());
        }
        // Stands after the try block so that it ends a failed search as well as a good one, while
        // the form that owns the transaction is still alive.
        f->ConsultaTransaction()->Rollback();
        // The lookup gets an empty Variant as its answer. What it makes of that is ignored here;
        // ConversoesDoResultado tests the return values.
        return Variant();
    };
    pLookup();
    // Takes the hook out before p and the parameters it refers to go out of scope.
    TConsultaGenerica::Interceptador() = nullptr;
    return p;
}

// A number as the grid shows it ("2,000").
double Numero(const QString &pTexto)
{
    // The group dots must go before the comma becomes a point, or the decimal point would be
    // removed too: "1.234,500" becomes "1234,500", then "1234.500", which reads as 1234.5. A text
    // that is no number gives 0.
    return QString(pTexto).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Gives one column's texts by caption. A missing column yields "<sem coluna>" once per row, so a
// comparison fails with a readable cause; with no rows the list is empty whether the column exists
// or not.
QStringList Coluna(const Pesquisa &p, const QString &pCaption)
{
    const int i = p.Colunas.indexOf(pCaption);
    QStringList r;
    for (const QStringList &l : p.Linhas)
        r << (i >= 0 ? l.at(i) : QStringLiteral("<sem coluna>"));
    return r;
}

// Seeds the stock the expected values are worked out from. In company 5 ARROZ has 3 on one
// connection and -1 on another, so 2 in all, and FEIJAO has 0; in company 1 only FEIJAO has a
// balance, 4. Company 6 has status 2 and must not show up. Changing a seeded number means
// reworking the expectations of several tests.
class RegrasEstoque : public BaseConsultaCatalogo {
protected:
    void SetUp() override
    {
        // The inserts below need FBase and its tables, which this class does not create, so the
        // base fixture's set-up has to come first.
        BaseConsultaCatalogo::SetUp();
        // Products 12 and 13 have a bar code and a price like the others, so only the status of
        // one and the box code of the other can keep them out of a list. Their names start with
        // AAA, which would put them at the top of an alphabetical list.
        for (const char *s : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, CHK_CLIENTE, STATUS) values (5, 'LOJA 5', "
                 "'LOJA5', 'S', 'S', 1)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (6, 'FECHADA', 'FECHADA', "
                 "'S', 2)",
                 "insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO')",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (10, 'ARROZ', 0, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (11, 'FEIJAO', 0, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (12, 'AAA INATIVO', 1, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, STATUS, TIPO) values (13, 'AAA SO CAIXA', 0, 0)",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '789', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 10, '1234', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 11, '555', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (4, 12, '666', 'N')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (5, 13, '999', 'S')",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 10, 1, 5)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 11, 1, 7)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 12, 1, 1)",
                 "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (4, 13, 1, 1)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (101, 5, 10, 1, 3)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (102, 5, 11, 1, 0)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (103, 1, 11, 1, 4)",
                 "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (104, 5, 10, 2, -1)",
             })
            FBase->ExecuteSQL(nullptr, QString::fromUtf8(s));
    }
    // Writes to the global configuration and not to the fixture, so call it before the search that
    // depends on it.
    void Saldo(TConsultaSaldoEstoque s) { GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = s; }
    // Counts inside the transaction passed in, so the result is what that transaction sees of
    // ESTOQUE_TEMP, not a total over all connections.
    int LinhasTemp(TAbsDataBase &b, TAbsTransaction &t)
    {
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select count(*) from ESTOQUE_TEMP"));
        q.Open();
        const int n = q.Field(0).AsInteger();
        q.Close();
        Q_UNUSED(b);
        return n;
    }
};

}  // namespace

// ARROZ has two ordinary codes and must still give one row. AAA INATIVO drops out by its status,
// AAA SO CAIXA because its single code is flagged 'S'.
TEST_F(RegrasEstoque, ProdutoListaAtivosComCodigoNaoCaixaUmaVezComOMaiorCodigo)
{
    const Pesquisa p = Pesquisar([] { TPZ_Consulta::Produto(); });
    ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
    EXPECT_EQ(Coluna(p, QStringLiteral("Descrição")), QStringList({"ARROZ", "FEIJAO"}));
    // "789" is the greater text of 789 and 1234.
    EXPECT_EQ(Coluna(p, QStringLiteral("Código de Barra")), QStringList({"789", "555"}));
    // Compared letter by letter, with the odd spacing of "=0". The second search shows that a
    // caller's condition goes in front and is joined with "and", so it can narrow the fixed
    // conditions but not replace them.
    EXPECT_EQ(p.Filtro, QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =0"));
    EXPECT_EQ(Pesquisar([] { TPZ_Consulta::Produto(QStringLiteral("(OP.ID = 11)")); }).Filtro,
              QStringLiteral("(OP.ID = 11) and (CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =0"));
}

TEST_F(RegrasEstoque, CodigoBarraPorSaldoDaEmpresa)
{
    // One setting and company with the products they should list. colunaEstoque tells whether a
    // balance column is expected: filtering by balance and showing it are separate choices, as the
    // two ApenasComEstoque settings show.
    struct Caso {
        TConsultaSaldoEstoque saldo;
        qint32 empresa;
        QStringList descricoes;
        bool colunaEstoque;
    } const kCasos[] = {
        // No balance step without a company, or with a setting that lists all.
        {TCSE_ApenasComEstoqueNaoExibeSaldo, 0, {"ARROZ", "FEIJAO"}, false},
        {TCSE_TodosExibeSaldo, 5, {"ARROZ", "FEIJAO"}, false},
        {TCSE_TodosExibeSaldoTodas, 5, {"ARROZ", "FEIJAO"}, false},
        // Only balances above 0 in company 5: ARROZ 3 - 1 = 2, FEIJAO 0.
        {TCSE_ApenasComEstoqueNaoExibeSaldo, 5, {"ARROZ"}, false},
        {TCSE_ApenasComEstoqueExibeSaldo, 5, {"ARROZ"}, true},
        {TCSE_ApenasComEstoqueExibeSaldo, 1, {"FEIJAO"}, true},
    };
    for (const Caso &c : kCasos) {
        Saldo(c.saldo);
        const Pesquisa p = Pesquisar([&] { TPZ_Consulta::ProdutoCodigoBarra(1, QString(), c.empresa, false); });
        ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
        EXPECT_EQ(Coluna(p, QStringLiteral("Descrição")), c.descricoes) << int(c.saldo) << " " << c.empresa;
        // Looks at the first column only, so the balance must lead the list when it is shown. A
        // column named "Estoque" further along would count as not shown.
        EXPECT_EQ(p.Colunas.first() == QStringLiteral("Estoque"), c.colunaEstoque) << int(c.saldo);
        // Company 5 has 3 - 1 = 2 of ARROZ over two connections, company 1 has 4 of FEIJAO in a
        // single row.
        if (c.colunaEstoque)
            EXPECT_EQ(Numero(Coluna(p, QStringLiteral("Estoque")).first()), c.empresa == 5 ? 2.0 : 4.0);
    }
}

TEST_F(RegrasEstoque, FiltroDoOperadorLimitaOSaldoEChegaComoDado)
{
    // This setting together with a company brings in the balance step, so the operator's filter is
    // tried along with it and not just on a plain list.
    Saldo(TCSE_ApenasComEstoqueExibeSaldo);
    // Company 1 has a balance of FEIJAO alone, so product 11 is the one row these searches can
    // find.
    const auto lPreco = [] { TPZ_Consulta::ProdutoPreco(1, QString(), 1, true); };
    EXPECT_EQ(Coluna(Pesquisar(lPreco, 0, QStringLiteral("FEI")), QStringLiteral("Descrição")), QStringList({"FEIJAO"}));
    // Quotes and SQL in the typed text are data: nothing is found, nothing breaks.
    for (const QString &v : {QStringLiteral("x' or '1'='1"), QStringLiteral("'); delete from PRODUTO; --")}) {
        // Run as SQL, the first text would make the condition true for every product. An empty
        // list without an error therefore shows that it was compared as plain text.
        const Pesquisa p = Pesquisar(lPreco, 0, v);
        EXPECT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
        EXPECT_TRUE(p.Linhas.isEmpty());
    }
    // Option 1 filters by the product's id and option 2 by its bar code; code 555 belongs to
    // product 11, so both end at the same row.
    EXPECT_EQ(Coluna(Pesquisar(lPreco, 1, QStringLiteral("11")), QStringLiteral("ID")), QStringList({"11"}));
    EXPECT_EQ(Coluna(Pesquisar(lPreco, 2, QStringLiteral("555")), QStringLiteral("ID")), QStringList({"11"}));
}

// Only the text the search form builds from a stock pattern runs; anything else
// is refused, and the refused call leaves no rows behind.
TEST_F(RegrasEstoque, ProcedimentoRecusaCondicaoQueOFormularioNaoMontou)
{
    // The accepted texts are empty, a bare "1=1", or "1=1" followed by conditions joined with
    // "and". The refused ones add an "or" inside or outside the brackets, a foreign subquery, a
    // second statement or an open quote: in '%A''% the doubled quote stands for one quote
    // character, so the literal never ends.
    struct Caso {
        const char *condicao;
        bool aceita;
    } const kCasos[] = {
        {"", true},
        {"1=1", true},
        {"1=1 and (upper(Pr.DESCRICAO)  like '%A''B%')", true},
        {"1=1 and (Pr.id  = 7) and Pr.id  =  7", true},
        {"1=1 and (exists(select pcb.id from produto_codigo_barra pcb where pcb.fk_produto = pr.id and "
         "upper(pcb.codigo_barra)  like '%7%'))",
         true},
        {"1=1 and (SALDO > 0)", true},
        {"1=1 and (SALDO >= 2.5)", true},
        {"1=1 or 1=1", false},
        {"1=1 and (upper(Pr.DESCRICAO)  like '%A') or (1=1)", false},
        {"1=1 and (Pr.id  = 7 or 1=1)", false},
        {"1=1 and (select count(*) from rdb$database) > 0", false},
        {"1=1 and (upper(Pr.DESCRICAO)  like '%A''%", false},
        {"1=1; delete from PRODUTO", false},
        {"1=1 and (SALDO > 0 or 1=1)", false},
    };
    for (const Caso &c : kCasos) {
        // A new transaction for each case, so rows left by an accepted condition cannot be counted
        // against the refused one after it. Despite the class's name, the procedure can write its
        // ESTOQUE_TEMP rows in it.
        TAbsTransactionReadOnly t(FBase.get());
        t.StartTransaction();
        QString lErro;
        try {
            // The condition travels as a parameter, so the quotes in the cases reach the procedure
            // as written and need no doubling here.
            FBase->ExecuteSQL(&t, QStringLiteral("execute procedure SP_GET_PRODUTO_SALDO_MULTI(5,0,0,0,'',0,0,'','',0,0,0,?)"),
                              {Variant(QString::fromUtf8(c.condicao))});
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(lErro.isEmpty(), c.aceita) << c.condicao << " " << lErro.toStdString();
        if (!c.aceita) {
            // The message is checked too, because a mere syntax error would also leave lErro
            // filled and pass for a refusal.
            EXPECT_TRUE(lErro.contains(QStringLiteral("Condicao de estoque nao aceita"))) << lErro.toStdString();
            // Counted in the same transaction, before its rollback; afterwards the count would be
            // 0 whatever the procedure had written.
            EXPECT_EQ(LinhasTemp(*FBase, t), 0);
        }
        t.Rollback();
    }
    // An empty condition keeps every product with a balance row in company 5. Its three cache rows
    // become two: ARROZ with 3 and -1 added up, and FEIJAO, whose balance of 0 is not left out.
    TAbsTransactionReadOnly t(FBase.get());
    t.StartTransaction();
    FBase->ExecuteSQL(&t, QStringLiteral("execute procedure SP_GET_PRODUTO_SALDO_MULTI(5,0,0,0,'',0,0,'','',0,0,0,'')"));
    EXPECT_EQ(LinhasTemp(*FBase, t), 2);
    // Committed and not rolled back, so that the 0 counted next cannot be put down to undone work.
    t.Commit();
    // The rows belong to the transaction that wrote them.
    TAbsTransactionReadOnly u(FBase.get());
    u.StartTransaction();
    EXPECT_EQ(LinhasTemp(*FBase, u), 0);
    u.Commit();
}

namespace {

// Picks out the captions that are company names and sorts them, so a test does not depend on their
// order. FECHADA is among the names so that a column for the inactive company would show up as a
// difference.
QStringList ColunasDeEmpresa(const Pesquisa &p)
{
    QStringList r;
    for (const QString &k : p.Colunas)
        if (k == QStringLiteral("EMPRESA") || k == QStringLiteral("LOJA5") || k == QStringLiteral("FECHADA"))
            r << k;
    r.sort();
    return r;
}

}  // namespace

TEST_F(RegrasEstoque, EstoquePorEmpresaMostraColunasConformeAConfiguracao)
{
    // linhas is 2 when both products are listed and 1 when only ARROZ, with a balance above 0 in
    // company 5, remains. Company 0 stands for no company given, and the balances then appear for
    // all active companies.
    struct Caso {
        TConsultaSaldoEstoque saldo;
        qint32 empresa;
        QStringList colunasEmpresa;
        int linhas;
    } const kCasos[] = {
        {TCSE_TodosNaoExibeSaldo, 5, {}, 2},
        // Every active company, whatever the one given.
        {TCSE_TodosExibeSaldoTodas, 5, {"EMPRESA", "LOJA5"}, 2},
        {TCSE_ApenasComEstoqueExibeSaldo, 5, {"LOJA5"}, 1},
        {TCSE_ApenasComEstoqueNaoExibeSaldo, 5, {}, 1},
        {TCSE_TodosExibeSaldo, 0, {"EMPRESA", "LOJA5"}, 2},
    };
    for (const Caso &c : kCasos) {
        Saldo(c.saldo);
        const Pesquisa p = Pesquisar([&] { TPZ_Consulta::ProdutoEmpresaEstoqueProdutoPreco(QString(), c.empresa, 1); });
        ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
        EXPECT_EQ(ColunasDeEmpresa(p), c.colunasEmpresa) << int(c.saldo) << " " << p.Colunas.join('|').toStdString();
        EXPECT_EQ(p.Linhas.size(), c.linhas) << int(c.saldo);
    }
    // Checks what the company's column holds, not just that it is there: ARROZ in company 5 has 3
    // - 1 = 2.
    Saldo(TCSE_ApenasComEstoqueExibeSaldo);
    const Pesquisa p = Pesquisar([] { TPZ_Consulta::ProdutoEmpresaEstoqueProdutoPreco(QString(), 5, 1); });
    EXPECT_EQ(Numero(Coluna(p, QStringLiteral("LOJA5")).first()), 2.0);
}

// The sales-order screen's lookup: balances row by row, one column per company
// under settings 0 and 4, the balance itself under 2.
TEST_F(RegrasEstoque, EstoqueDaVendaPorConfiguracao)
{
    // Unlike ProdutoEmpresaEstoqueProdutoPreco, this lookup gives no company columns for company 0
    // under TCSE_TodosExibeSaldo. Keep the two tables apart when changing either lookup.
    struct Caso {
        TConsultaSaldoEstoque saldo;
        qint32 empresa;
        QStringList colunasEmpresa;
        bool estoque;
    } const kCasos[] = {
        {TCSE_TodosExibeSaldo, 0, {}, false},  // no company has the id 0
        {TCSE_TodosExibeSaldo, 5, {"LOJA5"}, false},
        {TCSE_TodosExibeSaldoTodas, 5, {"EMPRESA", "LOJA5"}, false},
        {TCSE_TodosNaoExibeSaldo, 5, {}, false},
        {TCSE_ApenasComEstoqueExibeSaldo, 5, {}, true},
        {TCSE_ApenasComEstoqueNaoExibeSaldo, 5, {}, false},
    };
    for (const Caso &c : kCasos) {
        Saldo(c.saldo);
        const Pesquisa p = Pesquisar([&] { TPZ_Consulta::ProdutoEmpresaEstoque(QString(), c.empresa, 1); });
        ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
        EXPECT_EQ(ColunasDeEmpresa(p), c.colunasEmpresa) << int(c.saldo) << " " << c.empresa;
        // The "Estoque" column may stand anywhere here, while the bar code lookup must have it
        // first.
        EXPECT_EQ(p.Colunas.contains(QStringLiteral("Estoque")), c.estoque) << int(c.saldo);
    }
}

// All orders belong to customer 5. Types 70 and 71 differ in TIPO, 0 for a sale and 2 for a
// return, which is what the sales lookup filters on.
TEST_F(RegrasEstoque, PedidosPorTipoStatusEHistorico)
{
    for (const char *s : {
             "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (70, 'VENDA', 0)",
             "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (71, 'DEVOLUCAO', 2)",
             "insert into FATURA_PRAZO (ID, DESCRICAO) values (90, 'A VISTA')",
             "insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_EMISSAO, "
             "FK_FATURA_PRAZO) values (1, '99', 2, 1, 5, 70, '2024-05-01', 90)",
             "insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_EMISSAO, "
             "FK_FATURA_PRAZO) values (2, '100', 2, 1, 5, 70, '2024-05-01', 90)",
             "insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_EMISSAO, "
             "FK_FATURA_PRAZO) values (3, 'A1', 1, 1, 5, 70, '2024-05-02', 90)",
         })
        FBase->ExecuteSQL(nullptr, QString::fromUtf8(s));
    // Makes orders 200 to 207 with status 3 for even i and 4 for odd i. The four with status 4 and
    // the two settled orders 99 and 100 are the six that count for the payment terms below.
    for (int i = 0; i < 8; ++i)
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                         "DATA_EMISSAO, FK_FATURA_PRAZO) values (?, ?, ?, 1, 5, 71, '2024-04-01', 90)"),
                          {Variant(10 + i), Variant(QString::number(200 + i)), Variant(i % 2 ? 4 : 3)});
    // An order without status, date or payment term: it must still be listed, at the end, and must
    // not disappear in a join or a sort.
    FBase->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, "
                                              "FK_TIPO_PEDIDO) values (30, '300', null, 1, 5, 70)"));

    // NRO_PEDIDO is stored as text, and 100 has to come before 99 on their common date. Sorted as
    // text, "99" would be the greater and come first.
    const Pesquisa lVenda = Pesquisar([] { TPZ_Consulta::PedidoVenda(); });
    EXPECT_EQ(lVenda.Filtro, QStringLiteral("TpPed.TIPO = 0"));
    // Newest first; on one date the greater number first; a null status reads "INDEFINIDO".
    EXPECT_EQ(Coluna(lVenda, QStringLiteral("Nro. Ped.")), QStringList({"A1", "100", "99", "300"}));
    EXPECT_EQ(Coluna(lVenda, QStringLiteral("Status")), QStringList({"Aberto", "Baixado", "Baixado", "INDEFINIDO"}));
    // Of the sales orders only the two with status 2 are left: A1 has status 1 and 300 has none.
    // The returns do not appear either.
    EXPECT_EQ(Coluna(Pesquisar([] { TPZ_Consulta::PedidoNotaFiscal(); }), QStringLiteral("Nro. Ped.")),
              QStringList({"100", "99"}));
    // The operator's order number: a whole number, compared with the number's digits.
    EXPECT_EQ(Coluna(Pesquisar([] { TPZ_Consulta::PedidoVenda(); }, 1, QStringLiteral("1")), QStringLiteral("Nro. Ped.")),
              QStringList({"A1"}));
    // "1x" is no whole number, so the search must report an error and not simply find nothing.
    const Pesquisa lTexto = Pesquisar([] { TPZ_Consulta::PedidoVenda(); }, 1, QStringLiteral("1x"));
    EXPECT_FALSE(lTexto.Erro.isEmpty());
    // Six terms at most, only of settled (2) or invoiced (4) orders.
    const Pesquisa lPgto = Pesquisar([] { TPZ_Consulta::UltimasFormasDePagamento(5); });
    ASSERT_TRUE(lPgto.Erro.isEmpty()) << lPgto.Erro.toStdString();
    EXPECT_EQ(lPgto.Linhas.size(), 6);
    // The newest order is a sale and the April ones are returns, so six rows also show that both
    // types count. The date is the display text, day first.
    EXPECT_EQ(Coluna(lPgto, QStringLiteral("Dt.do Ped.")).first(), QStringLiteral("01/05/2024"));
    const Pesquisa lTipos = Pesquisar(
        [] { TPZ_Consulta::TipoPedidoSelecao(QList<TTipoPedidoTipo>{TpPedTp_Venda, TpPedTp_DevVenda}, QString(), false); });
    // The enumerators' stored values go into the list in the order given: 0 for the sale, 2 for
    // the return.
    EXPECT_EQ(lTipos.Filtro, QStringLiteral("TpPed.TIPO in (0, 2)"));
    EXPECT_TRUE(Coluna(lTipos, QStringLiteral("Descrição")).contains(QStringLiteral("DEVOLUCAO")));
}

// Checks how each lookup turns the answer it gets into its return type, including null and empty
// answers.
TEST_F(RegrasEstoque, ConversoesDoResultado)
{
    // Answers at once with a fixed value, so no form is built and no search runs. The value is
    // captured by copy because the Variant passed in ends with the call. A new Responder replaces
    // the one before.
    const auto Responder = [](const Variant &v) { TConsultaGenerica::Interceptador() = [v](TConsultaGenerica &) { return v; }; };
    // An order number that is not a whole number gives 0.
    Responder(Variant(QStringLiteral("A1")));
    EXPECT_EQ(TPZ_Consulta::PedidoComodato(), 0);
    Responder(Variant(QStringLiteral("42")));
    EXPECT_EQ(TPZ_Consulta::PedidoComodato(), 42);
    // Null and an empty Variant are different answers: for a null PedidoVendaUltimoNroPedido
    // returns "0", for an empty one it returns an empty text.
    Responder(Variant::Null());
    EXPECT_EQ(TPZ_Consulta::Pedido(QStringLiteral("X"), QString(), false, QStringLiteral("ID")).AsInteger(), 0);
    EXPECT_EQ(TPZ_Consulta::ProdutoCodigoBarra(1, QString(), 0, false), QString());
    EXPECT_EQ(TPZ_Consulta::PedidoVendaUltimoNroPedido(3), QStringLiteral("0"));
    EXPECT_EQ(TPZ_Consulta::PedidoDevolucaoVendaPdv(QString(), false), 0.0);
    Responder(Variant());
    EXPECT_EQ(TPZ_Consulta::PedidoVendaUltimoNroPedido(3), QString());
    EXPECT_EQ(TPZ_Consulta::PedidoEntregaDatas(1), 0);
    Responder(Variant(59.9));
    EXPECT_EQ(TPZ_Consulta::PedidoDevolucaoVendaPdv(QString(), false), 59.9);
    // The hook goes out before Laboratorio is called, so the exception can only come from the
    // lookup's own path.
    TConsultaGenerica::Interceptador() = nullptr;
    EXPECT_THROW(TPZ_Consulta::Laboratorio(), TExceptionRecursoNaoDisponivel);
}

// A failing pre-statement reaches the caller as an error once the lookup is
// freed, and the rolled-back search leaves nothing in ESTOQUE_TEMP.
TEST_F(RegrasEstoque, FalhaDoProcedimentoChegaAoChamadorSemDeixarLinhas)
{
    // The balance step runs only with a setting that filters by balance and a company. Rows 101
    // and 104 are both ARROZ in company 5: each takes 900000000000000, but the procedure has to
    // add them to 1800000000000000, and there it fails.
    Saldo(TCSE_ApenasComEstoqueExibeSaldo);
    // The two rows of one product no longer add up within the balance's range.
    FBase->ExecuteSQL(nullptr, QStringLiteral("update PRODUTO_ESTOQUE_CACHE set SALDO = 900000000000000 where ID in (101, 104)"));
    // Pesquisar cannot serve here, since it turns the exception into text. This hook lets it
    // through, so that the test sees what the lookup's caller would see.
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &c) {
        std::unique_ptr<TfCns_Generica> f = BaseConsulta::FormDaDescricao(c);
        try {
            f->Pesquisar();
        } catch (...) {
            // Rolls back while the form still exists; rethrowing then unwinds the stack and frees
            // it.
            f->ConsultaTransaction()->Rollback();
            throw;
        }
        f->ConsultaTransaction()->Rollback();
        return Variant();
    };
    EXPECT_ANY_THROW(TPZ_Consulta::ProdutoCodigoBarra(1, QString(), 5, true));
    // The macro above catches the exception, so this line is reached and the hook does not carry
    // over into a later test.
    TConsultaGenerica::Interceptador() = nullptr;
    TAbsTransactionReadOnly t(FBase.get());
    t.StartTransaction();
    EXPECT_EQ(LinhasTemp(*FBase, t), 0);
    t.Commit();
}

// A lot's balance comes from order movements: order 50 in company 5 brings in 8 of product 10, all
// of it from lot L-B. L-A belongs to the same product but has no movement. L-B expires first
// although its number sorts last, which tells the two possible orders apart.
TEST_F(RegrasEstoque, LotesContamComoOEstoque)
{
    for (const char *s : {
             "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA) values (80, 'ENTRADA', 1, "
             "'S', 'E')",
             "insert into PRODUTO_LOTE (ID, FK_PRODUTO, NRO_LOTE, DATA_VALIDADE) values (1, 10, 'L-B', '2025-01-01')",
             "insert into PRODUTO_LOTE (ID, FK_PRODUTO, NRO_LOTE, DATA_VALIDADE) values (2, 10, 'L-A', '2026-01-01')",
             "insert into PEDIDO (ID, NRO_PEDIDO, STATUS, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO) values (50, '1', 2, 5, "
             "5, 80)",
             "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (50, 50, 10, 8)",
             "insert into PEDIDO_ITEM_LOTE (ID, FK_PEDIDO_ITEM, FK_PRODUTO_LOTE, QUANTIDADE) values (1, 50, 1, 8)",
         })
        FBase->ExecuteSQL(nullptr, QString::fromUtf8(s));
    const Pesquisa p = Pesquisar([] { TPZ_Consulta::ProdutoAllNroLotes(5, 10); });
    ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
    // By expiry date, not by lot number; the unmoved lot counts 0.
    EXPECT_EQ(Coluna(p, QStringLiteral("Nro Lote")), QStringList({"L-B", "L-A"}));
    // The order's type is an entry ('E'), so its 8 units count as plus.
    EXPECT_EQ(Numero(Coluna(p, QStringLiteral("Quantidade")).first()), 8.0);
    // This lookup leaves out the lot with nothing in stock, while ProdutoAllNroLotes lists it. The
    // lots are counted per company, so company 1, which has no movement, gets none.
    EXPECT_EQ(Coluna(Pesquisar([] { TPZ_Consulta::ProdutoNroLotes(5, 10); }), QStringLiteral("Nro Lote")),
              QStringList({"L-B"}));
    EXPECT_TRUE(Pesquisar([] { TPZ_Consulta::ProdutoNroLotes(1, 10); }).Linhas.isEmpty());
}

// Two workstations' stock searches on one server database at the same time:
// each sees, and empties, only its own rows.
TEST(EstoqueEstacoes, DuasConexoesVeemSoSuasLinhas)
{
    QString lMotivo;
    // Without a server the pointer is null and lMotivo says why; the test is then skipped and not
    // failed, as two connections to one database cannot be tried.
    TFirebirdServer *s = TFirebirdServer::Compartilhado(&lMotivo);
    if (!s)
        GTEST_SKIP() << lMotivo.toStdString();
    ASSERT_TRUE(s->Iniciar());
    QString lErro;
    // The process id in the file name keeps test runs going on at the same time from using one
    // another's database.
    const QString lCaminho = s->CriarBase(QStringLiteral("estoque-temp-%1.fdb").arg(getpid()), QStringLiteral("WIN1252"), &lErro);
    ASSERT_FALSE(lCaminho.isEmpty()) << lErro.toStdString();
    TAbsDataBase a, b;
    for (TAbsDataBase *d : {&a, &b})
        ASSERT_TRUE(d->Conectar(s->Porta(), s->Host(), lCaminho, s->Usuario(), s->Senha(), QStringLiteral("WIN1252"),
                                QStringLiteral("N")));
    // Updating through one connection is enough, since both are on the same database. It has to
    // come before the inserts, which need the tables.
    TAbsSchema::Atualizar(&a);
    a.ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS) values (10, 'A', 0)"));
    a.ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO (ID, DESCRICAO, STATUS) values (11, 'B', 0)"));
    a.ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) "
                                         "values (1, 1, 10, 1, 3)"));
    a.ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) "
                                         "values (2, 2, 11, 1, 5)"));
    a.ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) "
                                         "values (3, 2, 10, 1, 7)"));
    // Both transactions start after the data is in and stay open side by side; run one after the
    // other, they would prove nothing about separate rows.
    TAbsTransactionReadOnly ta(&a), tb(&b);
    ta.StartTransaction();
    tb.StartTransaction();
    // Same call for both connections, with only the company differing: 1 for a, 2 for b. Each
    // result can therefore be told apart by its first number.
    const QString lBloco = QStringLiteral("execute procedure SP_GET_PRODUTO_SALDO_MULTI(%1,0,0,0,'',0,0,'','',0,0,0,'1=1')");
    a.ExecuteSQL(&ta, lBloco.arg(1));
    b.ExecuteSQL(&tb, lBloco.arg(2));
    // Reads in the transaction given and writes a row as company:product:balance, sorted by
    // product, so "2:10:7" is 7 of product 10 in company 2.
    const auto Ler = [](TAbsTransaction &t) {
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select EMPRESA_ID, PRODUTO_ID, SALDO from ESTOQUE_TEMP order by 2"));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << QStringLiteral("%1:%2:%3").arg(q.Field(0).AsInteger()).arg(q.Field(1).AsInteger()).arg(q.Field(2).AsFloat());
        q.Close();
        return r;
    };
    EXPECT_EQ(Ler(ta), QStringList({"1:10:3"}));
    EXPECT_EQ(Ler(tb), QStringList({"2:10:7", "2:11:5"}));
    // A search starting over empties its own rows only, and meets no lock.
    a.ExecuteSQL(&ta, QStringLiteral("delete from ESTOQUE_TEMP"));
    // The delete had no condition, yet b's two rows must still be there: emptying the table
    // reaches no further than the connection's own rows.
    EXPECT_TRUE(Ler(ta).isEmpty());
    EXPECT_EQ(Ler(tb).size(), 2);
    // Both transactions are ended before their connections are closed.
    ta.Rollback();
    tb.Rollback();
    a.Desconectar(false);
    b.Desconectar(false);
}
