/*
 * Checks what saving a purchase or import invoice item leaves in the product, its supplier link
 * and the item's import declaration. Instalar connects the code under test to
 * TMov_NotaFiscalItem::AposEnviarItem, a static hook, so whoever installs it has to set it back to
 * null. The tests seed invoice 800 with item 801, load it through the entities, change and save
 * the item, send the invoice, and then read the tables by SQL. The unit price calculation and the
 * current-month rule are also called directly, with no invoice.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <memory>

#include "BaseCompras.h"
#include "compras/TOtr_NotaFiscalItemCompra.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"

namespace {

// Values of an invoice line, given for the whole quantity where they are totals, and the figures
// per unit expected from them.
struct CasoImportacao {
    const char *nome;
    // Holds only the columns that matter to the case; QHash::value gives 0 for any other name that
    // is asked for.
    QHash<QString, double> item;
    double liquido, ipi, acrescimo;
    // What PrecoImportacao returns: false when there is no quantity to divide by, with the results
    // left at 0.
    bool calcula;
};

// In the first case 50 of IPI over 10 units is 5 each, so the net unit price is 100 + 5 = 105.
const CasoImportacao kCasos[] = {
    {"dez_a_cem_com_ipi_50",
     {{QStringLiteral("QUANTIDADE"), 10}, {QStringLiteral("VALOR_UNITARIO"), 100}, {QStringLiteral("IPI_VALOR"), 50}},
     105, 5, 0, true},
    {"frete_e_impostos_de_importacao_por_unidade",
     {{QStringLiteral("QUANTIDADE"), 4}, {QStringLiteral("VALOR_UNITARIO"), 10}, {QStringLiteral("FRETE_VALOR"), 2},
      {QStringLiteral("II_VALOR"), 4}, {QStringLiteral("ACRESCIMO_PERCENTUAL"), 10}},
     // 10 + 1 (10 %) + 0.50 of freight + 1.00 of import duty; E = 12.50 - 2.00 - 10 = 0.50: 10 % + 5 %.
     12.5, 0, 15, true},
    {"sem_quantidade_nao_divide", {{QStringLiteral("QUANTIDADE"), 0}, {QStringLiteral("VALOR_UNITARIO"), 100}}, 0, 0, 0,
     false},
};

class PrecoDaImportacao : public BaseCompras, public testing::WithParamInterface<CasoImportacao> {};

// The calculation reads columns through a callback and writes its results into a; Execute is not
// called, so no table changes.
TEST_P(PrecoDaImportacao, ValoresPorUnidade)
{
    const CasoImportacao &c = GetParam();
    TOtr_AdicionaProdFornecedor a(nullptr, FBase.get());
    EXPECT_EQ(TOtr_NotaFiscalItemCompra::PrecoImportacao([&](const char *n) { return c.item.value(QLatin1String(n)); }, a),
              c.calcula);
    EXPECT_NEAR(a.PrecoCompraLiquido, c.liquido, 1e-9);
    EXPECT_NEAR(a.IPIValor, c.ipi, 1e-9);
    EXPECT_NEAR(a.PercentualAcresc, c.acrescimo, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Casos, PrecoDaImportacao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Shares the fixture class with the cases above but is a plain test, so it has no parameter and
// must not call GetParam.
TEST_F(PrecoDaImportacao, ItemDeImportacaoGravadoMoveOPrecoDoFornecedorEOCusto)
{
    TOtr_NotaFiscalItemCompra::Instalar();
    Executar(QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = 1"));
    Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', 'TRIBUTADA')"));
    Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"));
    Executar(QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) values (21, '1') "
                            "matching (FK_EMPRESA)"));
    // Type 4 makes this an import, from supplier 42, whose link is the one checked at the end.
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                            "MODELO_DOC_FISCAL, ENTRADA_SAIDA, DATA_EMISSAO, DATA_SAIDA_ENTRADA, FK_CFOP) values (800, 21, "
                            "42, 4, 0, 24, 'E', current_date, current_date, 1)"));
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                            "SEQUENCIA, IPI_VALOR, FK_CFOP, FK_SITUACAO_TRIB, FK_PRODUTO_UNIDADE) values (801, 800, 101, 10, 100, 1, "
                            "50, 1, 1, 1)"));
    // The item's import declaration: the item check asks for its sequence and addition.
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_IMPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NRO_SEQUENCIA, NRO_ADICAO) "
                            "values (1, 801, 1, 1)"));
    const QString lErro = Erro([this] {
        // The parent of the entities lives only inside the lambda; everything after it is read
        // from the database.
        TComponent lTela;
        auto *n = TBase::Create<TMov_NotaFiscal>(&lTela, FBase.get());
        // The item and payment entities are created under the invoice before the load, so that
        // LoadFromDBChildrens finds them and fills them.
        auto *i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        n->LoadFromDBChildrens({Variant(800)});
        n->Editar();
        i->Editar();
        i->Campo(QStringLiteral("IPI_PERCENTUAL"))->SetAsFloat(5);
        // The item is saved before its invoice, and only then is everything sent, which is when
        // the hook runs.
        i->Gravar();
        n->Gravar();
        n->SendToDB();
    });
    // Cleared before the assertion below, which would leave the test on failure with the hook
    // still set for the tests that follow.
    TMov_NotaFiscalItem::AposEnviarItem() = nullptr;
    ASSERT_EQ(lErro.toStdString(), "");
    // 5 % of IPI on 10 × 100.00: 50.00, 5.00 a unit.
    ASSERT_DOUBLE_EQ(Numero(QStringLiteral("select IPI_VALOR from NOTA_FISCAL_ITEM where ID = 801")), 50);
    // 100.00 plus 5.00 of IPI per unit. With ATUALIZA_CUSTO at 1 the same figure reaches the
    // product's cost.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select PRECO_COMPRA from PRODUTO_FORNECEDOR where FK_FORNECEDOR = 42")), 105);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select IPI_VALOR from PRODUTO_FORNECEDOR where FK_FORNECEDOR = 42")), 5);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 101")), 105);
}

// An invoice of one item of product 101 (its fiscal row of group 1 is company 21's),
// written again through the entities as the invoice screen saves it.
class AposGravarItem : public BaseCompras {
protected:
    void SetUp() override
    {
        BaseCompras::SetUp();
        if (HasFatalFailure())
            return;
        TOtr_NotaFiscalItemCompra::Instalar();
        // The ST base and value start at 1 on the product's fiscal rows, so a case that must
        // change nothing expects "1.0000 1.0000" and not zeros that could also mean an empty
        // result.
        for (const char *c : {
                 "insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', 'TRIBUTADA')",
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')",
                 "update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) values (21, '1') "
                 "matching (FK_EMPRESA)",
                 "update PRODUTO_FISCAL set BC_SUBS_TRIBUTARIA = 1, VALOR_SUBS_TRIBUTARIA = 1 where FK_PRODUTO = 101",
             })
            Executar(QString::fromUtf8(c));
    }
    void TearDown() override
    {
        // The hook is static and outlives the fixture, so it is cleared even for tests that
        // failed.
        TMov_NotaFiscalItem::AposEnviarItem() = nullptr;
        BaseCompras::TearDown();
    }
    // Invoice 800 of order type pTipo (3 purchase, 4 import) entered on pData, its item 801.
    void Nota(int pTipo, const char *pData, const QString &pValoresItem = QString())
    {
        // pData is an SQL expression and goes into all four date columns, so the invoice falls as
        // a whole inside or outside the current month.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                "MODELO_DOC_FISCAL, ENTRADA_SAIDA, DATA_EMISSAO, DATA_SAIDA_ENTRADA, DATA_HORA_EMISSAO, "
                                "DATA_HORA_SAIDA_ENTRADA, FK_CFOP) values (800, 21, %1, %2, 0, 55, 'E', %3, %3, %3, %3, 1)")
                     .arg(pTipo == 4 ? 42 : 41)
                     .arg(pTipo)
                     .arg(QLatin1String(pData)));
        // The quantity of 10 makes each value per unit a tenth of the line's total.
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO, QUANTIDADE, "
                                "VALOR_UNITARIO, SEQUENCIA, FK_CFOP, FK_SITUACAO_TRIB, FK_PRODUTO_UNIDADE) values "
                                "(801, 800, 101, 10, 100, 1, 1, 1, 1)"));
        // pValoresItem is a ready list of "COLUMN = value" pairs for the SET clause; empty leaves
        // the item as inserted.
        if (!pValoresItem.isEmpty())
            Executar(QStringLiteral("update NOTA_FISCAL_ITEM set %1 where ID = 801").arg(pValoresItem));
        // An import item is saved with its declaration's sequence and addition.
        if (pTipo == 4)
            Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_IMPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NRO_SEQUENCIA, "
                                    "NRO_ADICAO, VALOR_ADUANEIRO) values (gen_id(GEN_NOTA_FISCAL_ITEM_IMPORTACAO, 1), "
                                    "801, 1, 1, 0)"));
    }
    // The invoice opened, pMudar run on its item in edit (or the item deleted), saved.
    QString Gravar(const std::function<void(TMov_NotaFiscalItem *)> &pMudar, bool pExcluir = false)
    {
        // Returns the error text, empty on success. Each call builds a new set of entities and
        // loads the invoice from the database, so a second call in a test behaves like opening the
        // saved invoice again.
        return Erro([&] {
            auto *n = TBase::Create<TMov_NotaFiscal>(&FTela, FBase.get());
            auto *i = TBase::Create<TMov_NotaFiscalItem>(n);
            TBase::Create<TMov_NotaFiscalPagamento>(n);
            // Kept so that a test can look at the item after the save; it points to the entity of
            // the latest call.
            FItem = i;
            n->LoadFromDBChildrens({Variant(800)});
            n->Editar();
            i->Editar();
            // May be empty; the item is then saved with no change made to it.
            if (pMudar)
                pMudar(i);
            i->Gravar();
            // Deletes after the item's edit was saved, so what pMudar typed is already in the row
            // that leaves.
            if (pExcluir)
                i->Excluir();
            n->Gravar();
            n->SendToDB();
        });
    }
    QString Fiscal(const char *pColunas)
    {
        // Reads the product's fiscal row of group 1 as a single text with four decimals per value
        // and null shown as 0, so one comparison covers many columns. The names must be separated
        // by a comma and exactly one space, because that is how the list is split.
        QStringList l;
        const std::vector<Variant> v = FBase->GetLookup(Variant(101), QStringLiteral("FK_PRODUTO"),
                                                        QStringLiteral("PRODUTO_FISCAL"),
                                                        QString::fromUtf8(pColunas).split(QStringLiteral(", ")),
                                                        QStringLiteral("FK_PRODUTO_FISCAL_GRUPO = 1"), nullptr, false);
        for (const Variant &x : v)
            l << QString::number(x.IsNull() ? 0.0 : x.AsDouble(), 'f', 4);
        return l.join(QLatin1Char(' '));
    }
    static void Texto(TMov_NotaFiscalItem *i)
    {
        // A change that touches no figure, for cases that just need the item to be edited and
        // sent.
        i->Campo(QStringLiteral("INFORMACOES_ADICIONAIS"))->SetAsString(QStringLiteral("CONFERIDO"));
    }
    // A member and not a local, so the entities are still there when a test reads FItem after
    // Gravar.
    TComponent FTela;
    TMov_NotaFiscalItem *FItem = nullptr;
};

// Totals of the line of 10 units, written as an SQL SET list for Nota; the last two are
// percentages.
const char *const kStCompra = "SUBS_TRIB_VALOR = 25, SUBS_TRIB_BASE = 150, ICMS_VALOR = 18, FCP_ST_VALOR = 2, "
                              "FCP_ST_BASE = 150, ICMS_PERCENTUAL_ALIQ_INTERNA = 18, SUBS_TRIB_BASE_PERC_RED = 10";
// The order here is the order of the values in each case's expected text.
const char *const kColunasSt = "BC_SUBS_TRIBUTARIA, VALOR_SUBS_TRIBUTARIA, FCP_ST_BASE, FCP_ST, VALOR_ICMS, "
                               "ALIQ_ICMS_FCP, PERC_RED_ICMS_ST";

// An item with its ST values and date, saved or deleted, and the reference values it must leave in
// the product.
struct CasoSt {
    const char *nome;
    const char *data;
    QString valores;
    bool excluir;
    const char *fiscal;  // the product's ST reference values afterwards, as kColunasSt
};
inline void PrintTo(const CasoSt &c, std::ostream *os)
{
    *os << c.nome;
}

class ReferenciaSt : public AposGravarItem, public testing::WithParamInterface<CasoSt> {};

TEST_P(ReferenciaSt, DaCompraParaOProduto)
{
    const CasoSt &c = GetParam();
    Nota(3, c.data, c.valores);
    // An assertion, because after a failed save the untouched values would pass for "does not
    // change".
    ASSERT_EQ(Gravar(&Texto, c.excluir).toStdString(), "");
    EXPECT_EQ(Fiscal(kColunasSt), QString::fromUtf8(c.fiscal));
}

// Amounts are divided by the 10 units and percentages are copied: FCP 2 gives 0.2, ICMS 18 gives
// 1.8, the 18 % rate stays 18. For the retained values 80 gives 8, 12 gives 1.2, 1 gives 0.1 and 9
// gives 0.9; they replace all seven columns, even the reduction of 10 by 0. An invoice of last
// month, or one without ST, leaves the starting values.
const CasoSt kCasosSt[] = {
    // Per unit, unrounded: 150 / 10, 25 / 10, ...
    {"compra_do_mes", "current_date", QString::fromUtf8(kStCompra), false,
     "15.0000 2.5000 15.0000 0.2000 1.8000 18.0000 10.0000"},
    {"compra_do_mes_passado_nao_muda", "dateadd(-1 month to current_date)", QString::fromUtf8(kStCompra), false,
     "1.0000 1.0000 0.0000 0.0000 0.0000 0.0000 0.0000"},
    {"item_excluido_tambem_conta", "current_date", QString::fromUtf8(kStCompra), true,
     "15.0000 2.5000 15.0000 0.2000 1.8000 18.0000 10.0000"},
    // Both charged and retained earlier: the retained values are written last.
    {"retido_anteriormente_por_ultimo", "current_date",
     QString::fromUtf8(kStCompra) +
         QStringLiteral(", SUBS_TRIB_RET_ANT_VALOR = 12, SUBS_TRIB_RET_ANT_BASE = 80, VICMS_SUBSTITUTO = 9, "
                        "FCP_ST_RET_VALOR = 1, FCP_ST_RET_BASE = 80, ICMS_ALIQ_CONS = 17, ICMS_EF_PERC_RED_BC = 0"),
     false, "8.0000 1.2000 8.0000 0.1000 0.9000 17.0000 0.0000"},
    {"sem_st_nao_muda", "current_date", QString(), false, "1.0000 1.0000 0.0000 0.0000 0.0000 0.0000 0.0000"},
};
INSTANTIATE_TEST_SUITE_P(Casos, ReferenciaSt, testing::ValuesIn(kCasosSt),
                         [](const auto &info) { return std::string(info.param.nome); });

// The product's origin code before and after an invoice of the given type and date is saved.
struct CasoOrigem {
    const char *nome;
    int tipo;
    const char *data;
    int antes, depois;
};
inline void PrintTo(const CasoOrigem &c, std::ostream *os)
{
    *os << c.nome;
}

class OrigemImportada : public AposGravarItem, public testing::WithParamInterface<CasoOrigem> {};

TEST_P(OrigemImportada, DaImportacaoParaOProduto)
{
    const CasoOrigem &c = GetParam();
    // Sets the code on the rows of every fiscal group of the product, so that the check on group 2
    // shows that only group 1 was changed.
    Executar(QStringLiteral("update PRODUTO_FISCAL set ORIGEM_MERCADORIA = %1 where FK_PRODUTO = 101").arg(c.antes));
    Nota(c.tipo, c.data);
    ASSERT_EQ(Gravar(&Texto).toStdString(), "");
    EXPECT_EQ(Fiscal("ORIGEM_MERCADORIA"), QString::number(c.depois) + QStringLiteral(".0000"));
    // The other groups' rows keep theirs.
    EXPECT_EQ(Numero(QStringLiteral("select ORIGEM_MERCADORIA from PRODUTO_FISCAL where FK_PRODUTO = 101 and "
                                    "FK_PRODUTO_FISCAL_GRUPO = 2")),
              c.antes);
}

// Only an import entered in the current month changes the code, from 0 to 1; a code 6 is left as
// it was, and so is the product of an ordinary purchase.
const CasoOrigem kCasosOrigem[] = {
    {"nacional_vira_importacao_direta", 4, "current_date", 0, 1},
    {"camex_fica", 4, "current_date", 6, 6},
    {"importacao_do_mes_passado_nao_muda", 4, "dateadd(-1 month to current_date)", 0, 0},
    {"compra_nao_muda", 3, "current_date", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Casos, OrigemImportada, testing::ValuesIn(kCasosOrigem),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(AposGravarItem, DeclaracaoDeImportacaoCriadaUmaVezEDepoisAtualizada)
{
    Nota(4, "current_date");
    // Nota gives an import item its declaration row; it is removed so that the save has to create
    // one.
    Executar(QStringLiteral("delete from NOTA_FISCAL_ITEM_IMPORTACAO"));
    const auto lNumeros = [](int pSequencia, int pAdicao, double pValor) {
        // Copies the three numbers, since the returned function runs later, inside Gravar, when
        // the arguments of lNumeros are gone.
        return [=](TMov_NotaFiscalItem *i) {
            i->Campo(QStringLiteral("IMP_SEQUENCIA"))->SetAsInteger(pSequencia);
            i->Campo(QStringLiteral("IMP_ADICAO"))->SetAsInteger(pAdicao);
            i->Campo(QStringLiteral("IMP_VALOR_ADUANEIRO"))->SetAsFloat(pValor);
        };
    };
    ASSERT_EQ(Gravar(lNumeros(1, 2, 1234.5678901)).toStdString(), "");
    // The selects below have no filter and rely on this being the only row.
    ASSERT_EQ(Numero(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM_IMPORTACAO")), 1);
    const qint32 lId = Valor(QStringLiteral("select ID from NOTA_FISCAL_ITEM_IMPORTACAO")).AsInteger();
    EXPECT_GT(lId, 0);
    // The new key stays in the item's row.
    EXPECT_EQ(FItem->Campo(QStringLiteral("IMP_ID"))->AsInteger(), lId);
    EXPECT_EQ(Numero(QStringLiteral("select FK_NOTA_FISCAL_ITEM from NOTA_FISCAL_ITEM_IMPORTACAO")), 801);
    EXPECT_EQ(Numero(QStringLiteral("select NRO_SEQUENCIA from NOTA_FISCAL_ITEM_IMPORTACAO")), 1);
    EXPECT_EQ(Numero(QStringLiteral("select NRO_ADICAO from NOTA_FISCAL_ITEM_IMPORTACAO")), 2);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_ADUANEIRO from NOTA_FISCAL_ITEM_IMPORTACAO")), 1234.5678901);

    // Opened and saved again, the row read with the item is updated, not repeated.
    ASSERT_EQ(Gravar(lNumeros(3, 4, 99.5)).toStdString(), "");
    EXPECT_EQ(Numero(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM_IMPORTACAO")), 1);
    // The key is the same as after the first save, so the row was updated and not deleted and
    // written again.
    EXPECT_EQ(Valor(QStringLiteral("select ID from NOTA_FISCAL_ITEM_IMPORTACAO")).AsInteger(), lId);
    EXPECT_EQ(Numero(QStringLiteral("select NRO_SEQUENCIA from NOTA_FISCAL_ITEM_IMPORTACAO")), 3);
    EXPECT_EQ(Numero(QStringLiteral("select NRO_ADICAO from NOTA_FISCAL_ITEM_IMPORTACAO")), 4);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_ADUANEIRO from NOTA_FISCAL_ITEM_IMPORTACAO")), 99.5);
}

TEST_F(AposGravarItem, ItemSemNumerosOuExcluidoNaoEscreveDeclaracao)
{
    // A purchase item has no declaration numbers: no row.
    Nota(3, "current_date");
    ASSERT_EQ(Gravar(&Texto).toStdString(), "");
    // Nota adds no declaration for a purchase, so a row here could only have come from the save.
    EXPECT_EQ(Numero(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM_IMPORTACAO")), 0);
    // Deleted with numbers typed: the item leaves and writes none.
    ASSERT_EQ(Gravar(
                  [](TMov_NotaFiscalItem *i) {
                      i->Campo(QStringLiteral("IMP_SEQUENCIA"))->SetAsInteger(5);
                      i->Campo(QStringLiteral("IMP_ADICAO"))->SetAsInteger(6);
                  },
                  true)
                  .toStdString(),
              "");
    EXPECT_EQ(Numero(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM_IMPORTACAO")), 0);
    // Confirms that the item did leave, without which the count of 0 above would prove little.
    EXPECT_EQ(Numero(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where ID = 801")), 0);
}

TEST(MesCorrente, PeloRelogioDoServidor)
{
    // The current time is passed in, so the result does not depend on the day the test runs.
    const TDateTime lAgora = EncodeDate(2026, 12, 20);
    EXPECT_TRUE(TOtr_NotaFiscalItemCompra::NoMesCorrente(EncodeDate(2026, 12, 1), lAgora));
    // The fraction is the time of day, here about 23:45, so the last day counts almost to
    // midnight.
    EXPECT_TRUE(TOtr_NotaFiscalItemCompra::NoMesCorrente(EncodeDate(2026, 12, 31) + 0.99, lAgora));
    EXPECT_FALSE(TOtr_NotaFiscalItemCompra::NoMesCorrente(EncodeDate(2026, 11, 30) + 0.99, lAgora));
    // The same month of another year does not count: month and year must both match.
    EXPECT_FALSE(TOtr_NotaFiscalItemCompra::NoMesCorrente(EncodeDate(2025, 12, 20), lAgora));
    // A date of 0, as an unset field would give, is outside the month.
    EXPECT_FALSE(TOtr_NotaFiscalItemCompra::NoMesCorrente(0, lAgora));
}

}  // namespace
