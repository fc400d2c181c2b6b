/*
 * Runs the product search against a small registry inserted afresh for each test and compares the
 * keys it returns, order included. The fixture fills the tables and builds one search object, a
 * test sets filter fields on it, and a helper opens it and collects the keys row by row. A table
 * of named cases covers single filters, keywords and sort orders. The separate tests after it read
 * columns from the row found, inspect the SQL text, or change the stored data before searching.
 * Filters must be set before the search is opened.
 */
#include <gtest/gtest.h>

#include "BaseProduto.h"
#include "TAbsDataSetPaginado.h"
#include "produto/TCns_Produto.h"
#include "enums/TFiltraFornPrincipal.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TProdutoConsultaOrdem.h"
#include "enums/TProdutoEstoque.h"
#include "enums/TStringFiltro.h"

// The product search over a small registry: which products each filter keeps, and in what order.

namespace {

class ConsultaProduto : public BaseProduto {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the inserts and the search below use the database it
        // prepares. A fatal assertion there leaves only the base function, so its outcome has to
        // be tested here before going on.
        BaseProduto::SetUp();
        if (HasFatalFailure())
            return;
        // The rows are chosen to pull filters apart: PARAFUSO begins one description and ends
        // another, HDMI is a whole word in 11 but only a piece of a word in 12, and 14 is the one
        // product with status 1. Changing a text here can move several expected lists at once.
        struct {
            int id;
            const char *descricao;
            int tipo;
            const char *referencia, *observacao;
            int status;
        } const kProdutos[] = {
            {10, "CABO USB 2M", 0, "CB10", "Aço escovado, INOX", 0},
            {11, "CABO HDMI", 0, "CB11", "inox", 0},
            {12, "ADAPTADOR HDMIX", 0, "CB12", nullptr, 0},
            {13, "CABO DE REDE", 0, "CB13", nullptr, 0},
            {14, "PARAFUSO SEXTAVADO", 0, "PF14", nullptr, 1},
            {15, "ARRUELA PARAFUSO", 0, "AR15", nullptr, 0},
            {16, "MONTAGEM", 1, "SV16", nullptr, 0},
            {17, "REMEDIO", 12, "RM17", nullptr, 0},
            {18, "REFEICAO PRATO", 13, "RF18", nullptr, 0},
            {19, "CAMISA GRADE", 14, "CG19", nullptr, 0},
            {20, "CABO USB GRADE", 16, "CG20", nullptr, 0},
        };
        // The quotes around the observation travel inside its argument, so that a missing one
        // becomes a bare null and not the text 'null'. The texts go through UTF-8 because of the
        // accents in them.
        for (const auto &p : kProdutos)
            Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, TIPO, REFERENCIA, OBSERVACAO, STATUS, FK_PRODUTO_UNIDADE) "
                                    "values (%1, '%2', %3, '%4', %5, %6, 1)")
                         .arg(p.id)
                         .arg(QString::fromUtf8(p.descricao))
                         .arg(p.tipo)
                         .arg(QLatin1String(p.referencia))
                         .arg(p.observacao ? QStringLiteral("'%1'").arg(QString::fromUtf8(p.observacao)) : QStringLiteral("null"))
                         .arg(p.status));
        // Table 3 has status 1, which makes it inactive. The gap it leaves between 2 and 4 shows
        // that price columns are numbered by position and not by table key.
        for (const char *t : {"1, 'VAREJO', 0", "2, 'ATACADO', 0", "3, 'ANTIGA', 1", "4, 'PROMOCAO', 0"})
            Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (%1)").arg(QLatin1String(t)));
        int lId = 1;
        // Each text holds product, table, price and margin. Product 13 has no price at all and so
        // tests where the price orders put a missing value, while 15 is priced only in the
        // inactive table, so searching for 7.00 must find nothing.
        for (const char *v : {"10, 1, 5.00, 40", "10, 2, 4.00, 30", "10, 4, 3.00, 0", "11, 1, 9.00, 0", "11, 2, 8.50, 0",
                              "14, 1, 1.00, 0", "15, 3, 7.00, 0"})
            Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) values (%1, %2)")
                         .arg(lId++)
                         .arg(QLatin1String(v)));
        Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) "
                                "values (1, 10, '7891000000001', 'N')"));
        // This second code of product 10 is marked 'S' in COD_BAR_CAIXA. An exact search finds the
        // product by it, yet the result column shows the code marked 'N'.
        Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) "
                                "values (2, 10, '7899999999999', 'S')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS) values (50, 'FORNECE BEM LTDA', 'S', 1)"));
        Executar(QStringLiteral("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRINCIPAL, NRO_FABRICANTE, PRECO_COMPRA) "
                                "values (1, 10, 50, 'S', 'AB-77', 2.50)"));
        // The same supplier is tied to both products but is the main one only for 10, so the
        // search by supplier gives 11 and 10, and the main-supplier option narrows it to 10.
        Executar(QStringLiteral("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRINCIPAL, NRO_FABRICANTE, PRECO_COMPRA) "
                                "values (2, 11, 50, 'N', 'XY-1', 6.00)"));
        c.reset(TBase::Create<TCns_Produto>(nullptr, FBase.get()));
        // The price orders and the margin column follow this table. For product 10 that means
        // price 4.00 and margin 30, not the 5.00 and 40 of table 1.
        c->FTabelaPrecoVenda = 2;
    }
    void TearDown() override
    {
        // The search works on the base's database object, so it is destroyed before the base tears
        // down. This also runs after a failed SetUp, when the pointer is still null and reset does
        // nothing.
        c.reset();
        BaseProduto::TearDown();
    }
    // Opens the search with the filters as they stand and reads the key at each row from first to
    // last. The list keeps the row order, so comparing it checks the sorting as well as the
    // selection.
    QList<int> Achados()
    {
        c->Abrir();
        QList<int> l;
        for (c->DtSet()->First(); !c->DtSet()->Eof(); c->DtSet()->Next())
            l << c->CnsID();
        return l;
    }
    std::unique_ptr<TCns_Produto> c;
};

// The adjustment is a plain function pointer, so the lambdas in the table cannot capture anything.
// The name becomes part of the test name and must be unique and made of letters, digits and
// underscores.
struct CasoConsulta {
    const char *nome;
    void (*ajuste)(TCns_Produto &);
    QList<int> achados;
};

const CasoConsulta kCasos[] = {
    // Services, medicines, meals and grade parents are left out of a fresh search.
    {"fresca_por_descricao", [](TCns_Produto &) {}, {12, 15, 13, 11, 10, 14}},
    {"restaurante_lista_refeicao", [](TCns_Produto &c) { c.FRestaurante = true; }, {12, 15, 13, 11, 10, 14, 18}},
    {"sem_filtra_grade_lista_grades", [](TCns_Produto &c) { c.FFiltraGrade = false; }, {12, 15, 13, 11, 10, 20, 19, 14}},
    {"descricao_contem", [](TCns_Produto &c) { c.FDescricao = QStringLiteral("PARAFUSO"); }, {15, 14}},
    {"descricao_inicia_com",
     [](TCns_Produto &c) {
         // The default mode finds the word anywhere and gives 15 and 14. Anchored at the start it
         // keeps only 14, since 15 reads ARRUELA PARAFUSO.
         c.FDescricao = QStringLiteral("PARAFUSO");
         c.FFiltro = IniciaCom;
     },
     {14}},
    {"observacao_todas_as_partes_sem_caixa", [](TCns_Produto &c) { c.FObservacao = QStringLiteral("aço, inox"); }, {10}},
    {"observacao_uma_parte", [](TCns_Produto &c) { c.FObservacao = QStringLiteral(" inox ,"); }, {11, 10}},
    {"referencia_exata", [](TCns_Produto &c) { c.FReferencia = QStringLiteral("CB1"); }, {}},
    {"referencia_inicia_com",
     [](TCns_Produto &c) {
         // References CB10 to CB13 all begin with this text. The case before uses the same text
         // without a mode and finds nothing, because a reference is matched whole by default.
         c.FReferencia = QStringLiteral("CB1");
         c.FFiltroReferencia = IniciaCom;
     },
     {12, 13, 11, 10}},
    {"codigo_de_caixa_exato", [](TCns_Produto &c) { c.FCodigoBarras = QStringLiteral("7899999999999"); }, {10}},
    {"codigo_parcial_pede_tipo", [](TCns_Produto &c) { c.FCodigoBarras = QStringLiteral("78910"); }, {}},
    {"codigo_termina_com",
     [](TCns_Produto &c) {
         // Of product 10's two codes only 7891000000001 ends this way; 7899999999999 does not.
         c.FCodigoBarras = QStringLiteral("0001");
         c.FFiltroCodBarras = TerminaCom;
     },
     {10}},
    {"id_maior", [](TCns_Produto &c) { c.FID = 13; c.FFiltroNumerico = Maior; }, {15, 14}},
    {"id_igual", [](TCns_Produto &c) { c.FID = 13; }, {13}},
    {"status_inativo", [](TCns_Produto &c) { c.FStatus = 1; }, {14}},
    {"preco_em_tabela_ativa", [](TCns_Produto &c) { c.FPreco = 3.0; }, {10}},
    {"preco_de_tabela_inativa_nao_conta", [](TCns_Produto &c) { c.FPreco = 7.0; }, {}},
    {"tipo_pelo_texto", [](TCns_Produto &c) { c.FProdutoTipo = QStringLiteral("00 - Mercadoria para Revenda - Refeição"); c.FRestaurante = true; }, {18}},
    {"tipo_texto_desconhecido", [](TCns_Produto &c) { c.FProdutoTipo = QStringLiteral("Revenda"); }, {}},
    {"filtro_padrao_pela_chave", [](TCns_Produto &c) { c.FFiltroPadrao = QStringLiteral("14"); }, {14}},
    {"filtro_padrao_pela_descricao", [](TCns_Produto &c) { c.FFiltroPadrao = QStringLiteral("REDE"); }, {13}},
    {"fornecedor", [](TCns_Produto &c) { c.FFornecedor = 50; }, {11, 10}},
    {"fornecedor_so_principal",
     [](TCns_Produto &c) {
         c.FFornecedor = 50;
         c.FFornPrincipal = TFltrFrnPrncpl_SomentePrincipal;
     },
     {10}},
    {"numero_do_fabricante", [](TCns_Produto &c) { c.FNroFabricante = QStringLiteral("AB"); }, {10}},
    // CABO, USB, OU, HDMI: (CABO and USB) or HDMI; whole words first, then the shorter key text.
    {"chaves_em_grupos",
     [](TCns_Produto &c) { c.FChaveConsulta = {QStringLiteral("CABO"), QStringLiteral("USB"), QStringLiteral("ou"), QStringLiteral("HDMI")}; },
     {11, 10, 12}},
    {"chave_palavra_inteira_antes_do_pedaco", [](TCns_Produto &c) { c.FChaveConsulta = {QStringLiteral("HDMI")}; }, {11, 12}},
    {"chaves_separadas_por_ponto_e_virgula_e_brancos",
     [](TCns_Produto &c) { c.FChaveConsulta = {QStringLiteral(" "), QStringLiteral("REDE"), QStringLiteral(";"), QStringLiteral("ARRUELA")}; },
     {13, 15}},
    {"menor_preco_pela_tabela_de_venda",
     [](TCns_Produto &c) {
         // In sales table 2 product 10 costs 4.00 and 11 costs 8.50. Product 13 has no price and
         // comes first in ascending order, then last in the descending case below.
         c.FDescricao = QStringLiteral("CABO");
         c.FOrdem = CnsProOrdem_MenorPreco;
     },
     {13, 10, 11}},
    {"maior_preco_pela_tabela_de_venda",
     [](TCns_Produto &c) {
         c.FDescricao = QStringLiteral("CABO");
         c.FOrdem = CnsProOrdem_MaiorPreco;
     },
     {11, 10, 13}},
    {"ordem_por_chave", [](TCns_Produto &c) { c.FOrdem = CnsProOrdem_ID; }, {10, 11, 12, 13, 14, 15}},
    // An apostrophe typed in a filter never closes a literal.
    {"aspas_nao_escapam", [](TCns_Produto &c) { c.FDescricao = QStringLiteral("X' or '1'='1"); }, {}},
};

class Filtros : public ConsultaProduto, public testing::WithParamInterface<CasoConsulta> {};

}  // namespace

TEST_P(Filtros, AchaOsProdutosNaOrdem)
{
    GetParam().ajuste(*c);
    // The SQL is built for the message only when the comparison fails, so a passing case does not
    // pay for it.
    EXPECT_EQ(Achados(), GetParam().achados) << c->RetornaSQL().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Consulta, Filtros, testing::ValuesIn(kCasos), [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ConsultaProduto, ColunasDePrecoBarraEFornecedor)
{
    c->FDescricao = QStringLiteral("CABO USB 2M");
    // The fields below are read without moving the cursor again. That works because a single row
    // was found and the walk in Achados ends on it, hence the fatal assertion.
    ASSERT_EQ(Achados(), QList<int>{10});
    TAbsDataSetPaginado *d = c->DtSet();
    // One price column per active table (1, 2 and 4); the inactive one has none.
    EXPECT_DOUBLE_EQ(d->FieldByName(QStringLiteral("VALOR_TABELA0"))->AsFloat(), 5.0);
    EXPECT_DOUBLE_EQ(d->FieldByName(QStringLiteral("VALOR_TABELA1"))->AsFloat(), 4.0);
    EXPECT_DOUBLE_EQ(d->FieldByName(QStringLiteral("VALOR_TABELA2"))->AsFloat(), 3.0);
    // FindField answers a missing name with a null pointer, which lets the absence itself be
    // checked.
    EXPECT_EQ(d->FindField(QStringLiteral("VALOR_TABELA3")), nullptr);
    EXPECT_EQ(d->FieldByName(QStringLiteral("VALOR_TABELA0"))->DisplayFormat(), QStringLiteral(",0.00"));
    EXPECT_DOUBLE_EQ(d->FieldByName(QStringLiteral("PROD_LUCRO"))->AsFloat(), 30.0);  // margin of the sales table
    EXPECT_EQ(d->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString(), QStringLiteral("7891000000001"));
    EXPECT_EQ(d->FieldByName(QStringLiteral("FORNECEDOR"))->AsString(), QStringLiteral("FORNECE BEM LTDA"));
    EXPECT_EQ(d->FieldByName(QStringLiteral("NRO_FABRICANTE"))->AsString(), QStringLiteral("AB-77"));
    EXPECT_DOUBLE_EQ(d->FieldByName(QStringLiteral("LKP_PRECO_COMPRA"))->AsFloat(), 2.5);
    EXPECT_DOUBLE_EQ(d->FieldByName(QStringLiteral("ESTOQUE"))->AsFloat(), 0.0);
    EXPECT_EQ(d->FieldByName(QStringLiteral("UNIDADE"))->AsString(), QStringLiteral("UNIDADE"));
    // The stored type is 0 and the stored status is 0; DisplayText gives the wording shown for
    // them, while the value stays a number.
    EXPECT_EQ(d->FieldByName(QStringLiteral("TIPO"))->DisplayText(), QStringLiteral("00 - Mercadoria para Revenda"));
    EXPECT_EQ(d->FieldByName(QStringLiteral("STATUS"))->DisplayText(), QStringLiteral("Ativo"));
}

TEST_F(ConsultaProduto, ComBarraFiltradaMostraAQueCasa)
{
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 10, '7891111111116', 'N')"));
    // Of the product's three codes only 7891000000001 starts with this prefix, so the column has
    // to show the code that matched and not the one shown without a filter.
    c->FCodigoBarras = QStringLiteral("78910");
    c->FFiltroCodBarras = IniciaCom;
    ASSERT_EQ(Achados(), QList<int>{10});
    EXPECT_EQ(c->DtSet()->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString(), QStringLiteral("7891000000001"));
    // The match mode stays at IniciaCom, but with no code typed it restricts nothing, and the
    // column goes back to the code inserted above.
    c->FCodigoBarras.clear();
    c->FDescricao = QStringLiteral("CABO USB 2M");
    ASSERT_EQ(Achados(), QList<int>{10});
    EXPECT_EQ(c->DtSet()->FieldByName(QStringLiteral("CODIGO_BARRA"))->AsString(), QStringLiteral("7891111111116"));
}

TEST_F(ConsultaProduto, SemTabelaAtivaNaoHaOrdemDePreco)
{
    Executar(QStringLiteral("update TABELA_PRECO set STATUS = 1"));
    c->FOrdem = CnsProOrdem_MenorPreco;
    const QString s = c->RetornaSQL();
    // With no active table there is no price column to sort by, so the order clause must go too.
    // The row order is then undefined, which is why only the count of six is compared below.
    EXPECT_FALSE(s.contains(QStringLiteral("order by"))) << s.toStdString();
    EXPECT_FALSE(s.contains(QStringLiteral("VALOR_TABELA0")));
    EXPECT_EQ(Achados().size(), 6);
}

TEST_F(ConsultaProduto, ValoresDigitadosSaoParametros)
{
    // The marker must be a text that the statement would not contain by itself, since finding it
    // in the SQL is taken as proof that a typed value was pasted in.
    const QString m = QStringLiteral("ZQX");
    c->FReferencia = c->FDescricao = c->FObservacao = c->FDescricaoEZelnar = c->FCodigoBarras = c->FEanEcommerce = m;
    c->FNroFabricante = c->FClassFiscal = c->FNroSerie = c->FFiltroPadrao = m;
    c->FChaveConsulta = {m, QStringLiteral("OU"), m};
    const QString s = c->RetornaSQL();
    // Case is ignored so that a value converted to upper or lower case on its way into the SQL
    // would still be noticed.
    EXPECT_FALSE(s.contains(m, Qt::CaseInsensitive)) << s.toStdString();
    // Opening the search as well proves that the statement runs with all these parameters bound at
    // once.
    EXPECT_EQ(Achados(), QList<int>{});
}

TEST_F(ConsultaProduto, EstoqueCalculadoFiltraAsLinhasLidas)
{
    // The balance procedure is replaced by a fixed one: 5 for product 10, -2 for 11 and null for
    // the rest. Product 13 therefore appears when all are listed, but counts as neither positive
    // nor negative.
    Executar(QStringLiteral("create or alter procedure SP_GET_PRODUTO_SALDO (EMPRESA integer, PRODUTO integer, "
                            "PEDIDO_ITEM_IGNORAR integer = 0, OS_ITEM_IGNORAR integer = 0) returns (SALDO D_QUANTIDADE) as "
                            "begin SALDO = case when PRODUTO = 10 then 5 when PRODUTO = 11 then -2 else null end; suspend; end"));
    c->FDescricao = QStringLiteral("CABO");
    c->FEmpresa = 1;
    c->FEstoque = PrEst_TodosCalc;
    // The extra parentheses keep the commas of the list from being read by the macro as further
    // arguments.
    EXPECT_EQ(Achados(), (QList<int>{13, 11, 10}));
    c->FDescricao = QStringLiteral("CABO");
    c->FEstoque = PrEst_SomentePositivos;
    EXPECT_EQ(Achados(), QList<int>{10});
    c->FDescricao = QStringLiteral("CABO");
    c->FEstoque = PrEst_SomenteNegativosCalc;
    EXPECT_EQ(Achados(), QList<int>{11});
}

// The keyword text follows a product's description and reference as they change.
TEST_F(ConsultaProduto, ChavesSeguemOProduto)
{
    Executar(QStringLiteral("update PRODUTO set DESCRICAO = 'CABO USB REDE' where ID = 13"));
    Executar(QStringLiteral("update PRODUTO set REFERENCIA = 'USB' where ID = 15"));
    Executar(QStringLiteral("delete from PRODUTO where ID = 10"));
    // Without an "ou" between them both keys must match, in lower case too. Product 10 is deleted,
    // 15 has USB but not CABO, and 20 has both but is a type the search leaves out, so 13 remains.
    c->FChaveConsulta = {QStringLiteral("cabo"), QStringLiteral("usb")};
    EXPECT_EQ(Achados(), QList<int>{13});
    c->FChaveConsulta = {QStringLiteral("USB")};
    // Product 15 is found through its reference alone, as its description does not contain USB.
    EXPECT_EQ(Achados(), (QList<int>{15, 13}));
}
