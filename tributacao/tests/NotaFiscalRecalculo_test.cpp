/*
 * Tests the recalculation of a stored invoice, from the taxes of its items to the totals of its
 * header, and the repricing of items from a price table. A test writes an invoice with GravarNota,
 * sets NotaFiscalId and calls an entry point: ExecuteStoredProcedure asks for the taxes again,
 * Execute without arguments brings derived values and totals up to date, and the overloads with a
 * price table change unit prices. ConferirTotais then holds the header against sums of the items.
 * Item IDs are the invoice number times 100 plus the position, so item 201 is the first of invoice
 * 2.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseRecalculo.h"
#include "EntidadesRecalculo.h"
#include "TAbsQuery.h"
#include "TAbsSchema.h"
#include "TAbsTransaction.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "tributacao/TCad_CadastroSimplesNacionalICMS.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"
#include "uT_TipoComumException.h"
#include "enums/TCadRegimeApuracaoICMS.h"

namespace {

// E3 sells to C1 inside SP: ST, IPI and ICMS on every item.
const std::vector<TItemGravado> kItens = {{101, 2, 1000, 50, 0, 10, 0}, {104, 1, 500}, {105, 3, 100, 0, 15, 0, 4}};

class NotaRecalculo : public BaseRecalculo {
protected:
    void TearDown() override
    {
        // The callback is static and the tests register lambdas that hold a local counter by
        // reference; left in place, it would outlive that counter and reach the next test.
        TCad_CadastroSimplesNacionalICMS::SetPedirCredito({});
        BaseRecalculo::TearDown();
    }
    // Gives the text of the query, not the value, so the caller wraps it in Numero.
    QString Total(const char *pTotal, int pNota = 1)
    {
        return QStringLiteral("select %1 from NOTA_FISCAL where ID = %2").arg(QLatin1String(pTotal)).arg(pNota);
    }
    double SomaItens(const char *pCampo, int pNota = 1)
    {
        // The coalesce turns the null that SQL gives for a sum without values into 0, which can
        // then be compared with a header total.
        return Numero(QStringLiteral("select coalesce(sum(%1), 0) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %2")
                          .arg(QLatin1String(pCampo)).arg(pNota));
    }
    // Every total of the header against the sum of the item field that feeds it,
    // and TOTAL_NOTA against the formula.
    void ConferirTotais(int pNota = 1)
    {
        // The item column comes first in each pair and the header column second. The check does
        // not suit an import, whose total also takes in the ICMS, nor CALCULO_TIPO 2, which leaves
        // the taxes of the items out of the header.
        const std::pair<const char *, const char *> kPares[] = {
            {"TOTAL_ITEM", "TOTAL_PRODUTO"},       {"ACRESCIMO_VALOR", "TOTAL_ACRESCIMO"},
            {"DESCONTO_VALOR", "TOTAL_DESCONTO"},  {"FRETE_VALOR", "TOTAL_FRETE"},
            {"SEGURO_VALOR", "TOTAL_SEGURO"},      {"IPI_VALOR", "TOTAL_IPI_VALOR"},
            {"SUBS_TRIB_BASE", "TOTAL_SUBS_TRIB_BASE"}, {"SUBS_TRIB_VALOR", "TOTAL_SUBS_TRIB_VALOR"},
            {"FCP_ST_VALOR", "TOTAL_FCP_ST_VALOR"}, {"ICMS_VALOR", "TOTAL_ICMS_VALOR"},
            {"CBS_VALOR", "TOTAL_CBS"},            {"IBS_UF_VALOR", "TOTAL_IBS_UF"},
            {"ICMS_DESONERADO_VALOR", "TOTAL_ICMS_DESONERADO"},
        };
        for (const auto &[lItem, lTotal] : kPares)
            EXPECT_NEAR(Numero(Total(lTotal, pNota)), SomaItens(lItem, pNota), 0.005) << lTotal;
        // IPI, ST and its FCP are charged on top of the goods, and the exempted ICMS comes off.
        // ICMS, CBS and IBS have header totals of their own but do not enter TOTAL_NOTA. The
        // tolerance of half a cent absorbs floating-point noise and still catches a difference of
        // one cent.
        const double lNota = SomaItens("TOTAL_ITEM", pNota) + SomaItens("ACRESCIMO_VALOR", pNota) -
                             SomaItens("DESCONTO_VALOR", pNota) + SomaItens("IPI_VALOR", pNota) +
                             SomaItens("SUBS_TRIB_VALOR", pNota) + SomaItens("FCP_ST_VALOR", pNota) +
                             SomaItens("FRETE_VALOR", pNota) + SomaItens("SEGURO_VALOR", pNota) -
                             SomaItens("ICMS_DESONERADO_VALOR", pNota);
        EXPECT_NEAR(Numero(Total("TOTAL_NOTA", pNota)), lNota, 0.005);
    }
};

TEST_F(NotaRecalculo, ProcedimentoDaNotaDaAosItensAsRespostasEAoCabecalhoAsSomas)
{
    GravarNota(1, 23, 31, 1, kItens);
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    r.ExecuteStoredProcedure();
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        // The expected values come from asking the tax procedure directly with the same company,
        // customer, order type and item, so the test holds no tax figures of its own.
        const TRespostaImposto g = RespostaDoItem(QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"), 23, 31, 1, kItens[s - 1]);
        for (const char *c : {"ICMS_BASE", "ICMS_VALOR", "SUBS_TRIB_BASE", "SUBS_TRIB_VALOR", "IPI_VALOR", "PIS_VALOR",
                              "COFINS_VALOR", "FCP_ST_VALOR", "CBS_VALOR", "IBS_UF_VALOR", "IVA_PERCENTUAL"})
            EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select %1 from NOTA_FISCAL_ITEM where ID = %2")
                                        .arg(QLatin1String(c)).arg(100 + s)),
                             g.Valor(QLatin1String(c)))
                << c;
        EXPECT_EQ(Valor(QStringLiteral("select IPI_CST from NOTA_FISCAL_ITEM where ID = %1").arg(100 + s)).AsString(),
                  g.Texto(QStringLiteral("IPI_CST")));
    }
    // Sums of zero would match a header of zero, so the example must really produce ST and IPI.
    EXPECT_GT(SomaItens("SUBS_TRIB_VALOR"), 0);
    EXPECT_GT(SomaItens("IPI_VALOR"), 0);
    ConferirTotais();
}

TEST_F(NotaRecalculo, UmItemEditadoMoveAsSomasEOTotalEUmSegundoToqueNaoMudaNada)
{
    GravarNota(1, 23, 31, 1, kItens);
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    r.ExecuteStoredProcedure();
    const double lAntes = Numero(Total("TOTAL_NOTA"));
    // No recalculation is called after this update: the database itself has to move the header
    // when an item changes.
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set QUANTIDADE = 5 where ID = 102"));
    ConferirTotais();
    // The quantity goes from 1 to 5, which adds four units at 500; no other part of the formula
    // moves for this item.
    EXPECT_NEAR(Numero(Total("TOTAL_NOTA")) - lAntes, 4 * 500, 0.005);

    const QString lCabecalho = QStringLiteral("select TOTAL_NOTA || ';' || TOTAL_PRODUTO || ';' || TOTAL_ICMS_VALOR || "
                                              "';' || TOTAL_SUBS_TRIB_VALOR || ';' || TOTAL_IPI_VALOR from NOTA_FISCAL where ID = 1");
    // The new quantity goes through the procedure first, so that the call to Execute finds an
    // invoice with nothing left to change.
    r.ExecuteStoredProcedure();
    const QString lUm = Valor(lCabecalho).AsString();
    r.Execute();
    EXPECT_EQ(Valor(lCabecalho).AsString(), lUm);
}

TEST_F(NotaRecalculo, ToqueRecalculaValoresDosItensETotais)
{
    // Items written while the invoice was manual carry no derived value.
    GravarNota(1, 23, 31, 1, kItens, 1);
    EXPECT_TRUE(Valor(QStringLiteral("select TOTAL_ITEM from NOTA_FISCAL_ITEM where ID = 101")).IsNull());
    // Back in automatic mode, the invoice can be recalculated; Execute then has to fill the item
    // totals that were null, 2 x 1,000, 1 x 500 and 3 x 100, before it sums them into the header.
    Executar(QStringLiteral("update NOTA_FISCAL set CALCULO_TIPO = 0 where ID = 1"));
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    r.Execute();
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select TOTAL_ITEM from NOTA_FISCAL_ITEM where ID = 101")), 2000);
    EXPECT_DOUBLE_EQ(Numero(Total("TOTAL_PRODUTO")), 2000 + 500 + 300);
    ConferirTotais();
}

// The touch rewrites only an item whose goods total is not the one its trigger gives,
// and none on a manual invoice, whose totals are the operator's.
TEST_F(NotaRecalculo, ToqueSoGravaItensDeTotalDesatualizado)
{
    GravarNota(1, 23, 31, 1, kItens);
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    r.ExecuteStoredProcedure();
    // A total typed while the invoice was manual, kept after it went back to automatic.
    Executar(QStringLiteral("update NOTA_FISCAL set CALCULO_TIPO = 1 where ID = 1"));
    // While the invoice is manual the item keeps this 7, although 1 x 500 would be derived in
    // automatic mode.
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set TOTAL_ITEM = 7 where ID = 102"));
    // RDB$RECORD_VERSION names the transaction that wrote the current version of a row, so it
    // changes even when an update stores the same values. Comparing columns alone would not reveal
    // such a write.
    const auto Versoes = [this] {
        QStringList r;
        for (int i = 101; i <= 103; ++i)
            r << Valor(QStringLiteral("select RDB$RECORD_VERSION from NOTA_FISCAL_ITEM where ID = %1").arg(i)).AsString();
        return r;
    };
    // Taken after the statements that prepare the case, so that a difference can only come from
    // Execute.
    QStringList lAntes = Versoes();
    r.Execute();
    EXPECT_EQ(Versoes(), lAntes);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select TOTAL_ITEM from NOTA_FISCAL_ITEM where ID = 102")), 7);

    Executar(QStringLiteral("update NOTA_FISCAL set CALCULO_TIPO = 0 where ID = 1"));
    // Read anew after the switch, since what counts is what the second Execute writes: item 102,
    // whose 7 goes back to 500, and neither of its neighbours.
    lAntes = Versoes();
    r.Execute();
    const QStringList lDepois = Versoes();
    EXPECT_EQ(lDepois.at(0), lAntes.at(0));
    EXPECT_NE(lDepois.at(1), lAntes.at(1));
    EXPECT_EQ(lDepois.at(2), lAntes.at(2));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select TOTAL_ITEM from NOTA_FISCAL_ITEM where ID = 102")), 500);
    ConferirTotais();
}

TEST_F(NotaRecalculo, ToqueDentroDaTransacaoDoChamadorDeixaOsItensMoveremOCabecalhoDepois)
{
    // The touch sums the header once after the items; the caller's later item
    // writes in the same transaction must still move it.
    GravarNota(1, 23, 31, 1, kItens);
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    // The test starts the recalculation's own transaction, so Execute has to work inside it and
    // leave it open for the statements that follow.
    TAbsTransaction *t = r.Transaction();
    t->StartTransaction();
    r.Execute();
    t->AbsDataBase()->ExecuteSQL(t, QStringLiteral("update NOTA_FISCAL_ITEM set QUANTIDADE = 5 where ID = 102"));
    // The lookup runs in the same transaction and so sees the header before the commit: 2,000 + 5
    // x 500 + 300 = 4,800. A header still blocked from following its items would show 2,800.
    const double lProduto = t->AbsDataBase()
                                ->GetLookup(Variant(1), QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"),
                                            QStringLiteral("TOTAL_PRODUTO"), QString(), t, false)
                                .AsDouble();
    t->Commit();
    EXPECT_DOUBLE_EQ(lProduto, 2000 + 5 * 500 + 300);
    ConferirTotais();
}

TEST_F(NotaRecalculo, NotaManualGuardaSeusTotaisESemImpostosSomaSoAsMercadorias)
{
    GravarNota(1, 23, 31, 1, kItens, 1);
    // These totals match no sum of the items, so any recalculation of the header, by Execute or by
    // the item update below, would show.
    Executar(QStringLiteral("update NOTA_FISCAL set TOTAL_NOTA = 123.45, TOTAL_PRODUTO = 100 where ID = 1"));
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    r.Execute();
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set QUANTIDADE = 9 where ID = 101"));
    EXPECT_DOUBLE_EQ(Numero(Total("TOTAL_NOTA")), 123.45);
    EXPECT_DOUBLE_EQ(Numero(Total("TOTAL_PRODUTO")), 100);

    GravarNota(2, 23, 31, 1, kItens, 2);
    r.NotaFiscalId = 2;
    r.ExecuteStoredProcedure();
    EXPECT_GT(SomaItens("IPI_VALOR", 2), 0);
    // With CALCULO_TIPO 2 the items still receive their taxes, but the header leaves them out:
    // goods of 2,800, plus 15, 10 and 4 of other charges, less the discount of 50, make 2,779.
    EXPECT_DOUBLE_EQ(Numero(Total("TOTAL_IPI_VALOR", 2)), 0);
    EXPECT_NEAR(Numero(Total("TOTAL_NOTA", 2)),
                2000 + 500 + 300 + 15 - 50 + 10 + 4, 0.005);
}

TEST_F(NotaRecalculo, ImportacaoCalculaOsTributosDoDesembaracoESomaAoTotal)
{
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (12, 12, 'IMPORTACAO')"));
    GravarNota(1, 21, 31, 12, {{101, 1, 10000}});
    // The rates and fees are given on the item. II is 14 % of 10,000 = 1,400; IPI is 10 % of
    // 11,400, as the II enters its base; PIS and COFINS are taken on the 10,000 alone. The goods,
    // these four taxes and the 154.23 add up to 13,869.23.
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set II_PERCENTUAL = 14, IPI_PERCENTUAL = 10, PIS_ALIQUOTA = 2.10, "
                            "COFINS_ALIQUOTA = 9.65, SISCOMEX_VALOR = 154.23, ICMS_PERCENTUAL = 18, "
                            "OUTRAS_MARINHA_MERCANTE_VALOR = 25, OUTRAS_ANTIDUMPING_VALOR = 0 where ID = 101"));
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    r.ExecuteStoredProcedureImportacao();
    const QString w = QStringLiteral(" from NOTA_FISCAL_ITEM where ID = 101");
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select II_VALOR") + w), 1400.00);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select IPI_VALOR") + w), 1140.00);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select PIS_VALOR") + w), 210.00);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select COFINS_VALOR") + w), 965.00);
    // The merchant-navy fee enters the base: (13,869.23 + 25) / 0.82.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select ICMS_BASE") + w), 16944.18);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select ICMS_VALOR") + w), 3049.95);
    // The ICMS and the merchant-navy fee are added to the invoice total, while II, PIS, COFINS and
    // the Siscomex fee stay out of it: 14,214.95.
    EXPECT_NEAR(Numero(Total("TOTAL_NOTA")), 10000 + 1140 + 3049.95 + 25, 0.005);

    // Without the fee: the figures of the import declaration example.
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set OUTRAS_MARINHA_MERCANTE_VALOR = 0 where ID = 101"));
    r.ExecuteStoredProcedureImportacao();
    // ICMS is part of its own base, hence the division by 1 - 0.18: 13,869.23 / 0.82 = 16,913.70,
    // and 18 % of that is 3,044.47.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select ICMS_BASE") + w), 16913.70);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select ICMS_VALOR") + w), 3044.47);
}

TEST_F(NotaRecalculo, IdZeroNaoFazNadaNemPedeCredito)
{
    int lPedidos = 0;
    TCad_CadastroSimplesNacionalICMS::SetPedirCredito([&](qint32, const QDate &, qint32 &) { return ++lPedidos, false; });
    // Company 0 is put under the Simples regime so that a credit check made ahead of the test on
    // the ID would call the callback and be counted.
    GSysCfg()->Empresa(0)->RegimeApuracaoICMS = CadRegICMS_SIMPLES_NACIONAL;
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.Execute();
    r.ExecuteStoredProcedure();
    r.ExecuteStoredProcedureRTC();
    r.ExecuteStoredProcedureImportacao();
    EXPECT_EQ(lPedidos, 0);
    // The return for ID 0 has to come before a transaction is started, or one would be left open
    // here.
    EXPECT_FALSE(r.Transaction()->InTransaction());
}

TEST_F(NotaRecalculo, SimplesSemCreditoDoMesAnteriorNaoTocaNada)
{
    GSysCfg()->Empresa(22)->RegimeApuracaoICMS = CadRegICMS_SIMPLES_NACIONAL;
    GravarNota(1, 22, 32, 1, {{101}});
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    r.ExecuteStoredProcedure();  // the fixture holds last month's credit
    EXPECT_GT(Numero(Total("TOTAL_NOTA")), 0);

    GravarNota(2, 22, 32, 1, {{101}});
    // The fixture has no credit for the month before this date, so the callback is asked; it
    // counts the request and refuses with false.
    Executar(QStringLiteral("update NOTA_FISCAL set DATA_COMPETENCIA = '2020-06-15' where ID = 2"));
    int lPedidos = 0;
    TCad_CadastroSimplesNacionalICMS::SetPedirCredito([&](qint32, const QDate &, qint32 &) { return ++lPedidos, false; });
    r.NotaFiscalId = 2;
    try {
        r.ExecuteStoredProcedure();
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Falha no preenchimento dos dados de crédito de ICMS para simples nacional!"));
    }
    EXPECT_EQ(lPedidos, 1);
    // The refusal must leave neither an open transaction nor a written item: the credit is settled
    // before the procedure runs.
    EXPECT_FALSE(r.Transaction()->InTransaction());
    EXPECT_TRUE(Valor(QStringLiteral("select ICMS_VALOR from NOTA_FISCAL_ITEM where ID = 201")).IsNull());
    // A company of another regime is never asked.
    GSysCfg()->Empresa(23)->RegimeApuracaoICMS = CadRegICMS_RPA;
    GravarNota(3, 23, 31, 1, {{101}});
    Executar(QStringLiteral("update NOTA_FISCAL set DATA_COMPETENCIA = '2020-06-15' where ID = 3"));
    r.NotaFiscalId = 3;
    r.ExecuteStoredProcedure();
    // The date is the one that failed for the Simples company, so the unchanged count shows that
    // the regime decides whether the credit is asked for.
    EXPECT_EQ(lPedidos, 1);
}

struct CasoPreco {
    const char *nome;
    const char *linha;  // the PRODUTO_PRECO row for product 101, or none
    double unitario;
};

class Repreco : public NotaRecalculo, public testing::WithParamInterface<CasoPreco> {};

TEST_P(Repreco, SoPrecoPositivoDaTabelaTrocaOUnitario)
{
    GravarNota(1, 23, 31, 1, {{101, 1, 1000}, {104, 1, 500}});
    // An empty text means that no row is inserted, which differs from a row with price 0, though
    // both leave the unit price alone.
    if (*GetParam().linha)
        Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_TABELA_PRECO, FK_PRODUTO, VALOR) values (1, 7, 101, %1)")
                     .arg(QLatin1String(GetParam().linha)));
    std::unique_ptr<TEntidadeTabela> lNota(CriarNotaFiscal());
    TEntidadeTabela *lItens = CriarNotaFiscalItem(lNota.get());
    lNota->LoadFromDBChildrens({Variant(1)});
    TOtr_NotaFiscalRecalculo r(nullptr);
    // This overload works on the entities it is handed, so NotaFiscalId can stay unset; 7 is the
    // price table that the row above belongs to.
    r.Execute(lNota.get(), lItens, 7);
    lItens->DtSet()->First();
    EXPECT_DOUBLE_EQ(lItens->Campo(QStringLiteral("VALOR_UNITARIO"))->AsFloat(), GetParam().unitario);
    lItens->DtSet()->Next();
    // Product 104 has no row in the price table and must keep its 500 in all the cases.
    EXPECT_DOUBLE_EQ(lItens->Campo(QStringLiteral("VALOR_UNITARIO"))->AsFloat(), 500);
    // Nothing is written: the screen's save does that.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_UNITARIO from NOTA_FISCAL_ITEM where ID = 101")), 1000);
}

// Just 850.5 replaces the 1,000. Zero, a negative price and a missing row keep the old value, so a
// gap in the table cannot wipe out a price.
INSTANTIATE_TEST_SUITE_P(Precos, Repreco,
                         testing::Values(CasoPreco{"preco_positivo", "850.5", 850.5}, CasoPreco{"preco_zero", "0", 1000},
                                         CasoPreco{"preco_negativo", "-3", 1000}, CasoPreco{"sem_linha", "", 1000}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NotaRecalculo, RepricoDaNotaGravadaPelasEntidadesDaNota)
{
    GravarNota(1, 23, 31, 1, {{101, 1, 1000}, {104, 1, 500}});
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_TABELA_PRECO, FK_PRODUTO, VALOR) values (1, 7, 104, 640)"));
    TOtr_NotaFiscalRecalculo r(nullptr);
    r.NotaFiscalId = 1;
    // Repricing by ID needs entities to load the invoice into, and without a registered factory it
    // is refused. This holds only while no earlier test has left one behind.
    EXPECT_THROW(r.Execute(7), TExceptionRecursoNaoDisponivel);
    // The factory returns the header first and the items second, the items being created under the
    // header, as the loading of details expects.
    TOtr_NotaFiscalRecalculo::SetEntidadesNota([](TBase *pDono) {
        auto *n = TBase::Create<TEntidadeTabela>(pDono, QStringLiteral("NOTA_FISCAL"),
                                                 QStringLiteral("select * from NOTA_FISCAL where ID = :ID"));
        return std::pair<TBaseSistema *, TBaseSistema *>(n, CriarNotaFiscalItem(n));
    });
    r.Execute(7);
    // The factory is static, so it is removed again to give the next test the unregistered state.
    TOtr_NotaFiscalRecalculo::SetEntidadesNota({});
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_UNITARIO from NOTA_FISCAL_ITEM where ID = 102")), 640);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_UNITARIO from NOTA_FISCAL_ITEM where ID = 101")), 1000);
    // Unlike the overload that receives entities, this one saves: 1,000 for the item without a
    // table price plus the new 640 reach the stored header.
    EXPECT_DOUBLE_EQ(Numero(Total("TOTAL_PRODUTO")), 1640);
}

// The entities arrive through a general base type, so the wrong kind is found at run time. An
// order in place of the invoice and a header in place of the items are refused, with a message
// naming the class expected.
TEST_F(NotaRecalculo, EntidadesErradasSaoRecusadas)
{
    std::unique_ptr<TEntidadeTabela> lPedido(CriarPedido());
    std::unique_ptr<TEntidadeTabela> lNota(CriarNotaFiscal());
    TEntidadeTabela *lItens = CriarNotaFiscalItem(lNota.get());
    TOtr_NotaFiscalRecalculo r(nullptr);
    try {
        r.Execute(lPedido.get(), lItens, 1);
        ADD_FAILURE();
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("A Classe(TPedidoTeste) não é a esperada pelo sistema para fazer o recalculo "
                                              "(TMov_NotaFiscal)!"));
    }
    try {
        r.Execute(lNota.get(), lNota.get(), 1);
        ADD_FAILURE();
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        // The comparison covers the end of the message, which names the expected item class and is
        // what tells this refusal from the first.
        EXPECT_TRUE(E.Message().endsWith(QStringLiteral(") não é a esperada pelo sistema para fazer o recalculo "
                                                        "(TMov_NotaFiscalItem)!")));
    }
}

// The recalculation writes an item only where a computed value moves; what it
// leaves must be what writing every item left, column for column.
struct CasoReescrita {
    const char *nome;
    bool calculada;       // the invoice went through the recalculation once before
    const char *mudanca;  // then this statement, or none
    int reescritos;       // items the procedure writes
};

class ReescritaDosItens : public NotaRecalculo, public testing::WithParamInterface<CasoReescrita> {
protected:
    // Every column of every item and the header's totals after the procedure,
    // rolled back, with the items whose record version the procedure changed.
    std::pair<QString, int> Procedimento(const QString &pProcedimento)
    {
        // A transaction of its own is essential: the record version is the number of the writing
        // transaction, so rows prepared and recalculated in the same one would show no change.
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        // Turns each row into text of the form NAME=value;NAME=value, so that whole rows, with
        // whatever columns the table has, can be compared as strings.
        const auto Linhas = [&](const QString &pSQL) {
            QStringList r;
            TAbsQuery q(&t);
            q.SQL().SetText(pSQL);
            for (q.Open(); !q.Eof(); q.Next()) {
                QStringList lColunas;
                for (int i = 0; i < q.FieldCount(); ++i)
                    lColunas << q.Field(i).FieldName() + QLatin1Char('=') + q.Field(i).AsString();
                r << lColunas.join(QLatin1Char(';'));
            }
            return r;
        };
        // The order by ID lets the two readings be paired by position when the rewritten items are
        // counted.
        const QString kVersoes = QStringLiteral("select ID, RDB$RECORD_VERSION from NOTA_FISCAL_ITEM "
                                                "where FK_NOTA_FISCAL = 1 order by ID");
        const QStringList lAntes = Linhas(kVersoes);
        FBase->ExecuteSQL(&t, QStringLiteral("execute procedure %1(1)").arg(pProcedimento));
        const QStringList lDepois = Linhas(kVersoes);
        int lReescritos = 0;
        for (int i = 0; i < lAntes.size(); ++i)
            lReescritos += lAntes.at(i) != lDepois.value(i) ? 1 : 0;
        // The record version is not among the columns of select *, so two procedures that write
        // different numbers of items can still give equal states.
        const QString lEstado =
            (Linhas(QStringLiteral("select * from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = 1 order by ID")) +
             Linhas(QStringLiteral("select * from NOTA_FISCAL where ID = 1")))
                .join(QLatin1Char('\n'));
        // The rollback puts the invoice back as it was, so that the next procedure starts from the
        // same rows. The state is read before it, while the changes can still be seen.
        t.Rollback();
        return {lEstado, lReescritos};
    }
};

TEST_P(ReescritaDosItens, SoItensQueMudamSaoGravadosComOsMesmosValores)
{
    GravarNota(1, 23, 31, 1, kItens);
    // The first calculation gives the change that follows something to disturb; without it the
    // items have no taxes yet and need to be written.
    if (GetParam().calculada) {
        TOtr_NotaFiscalRecalculo r(nullptr);
        r.NotaFiscalId = 1;
        r.ExecuteStoredProcedure();
    }
    if (*GetParam().mudanca)
        Executar(QString::fromUtf8(GetParam().mudanca));
    const auto [lAgora, lReescritos] = Procedimento(QStringLiteral("NOTA_FISCAL_EXECUTE"));
    EXPECT_EQ(lReescritos, GetParam().reescritos);

    // The earlier body, which wrote every goods item, under a name of its own.
    const TAbsSchema::TScript *lAnterior = nullptr;
    // The schema's scripts are kept by version, and number 74 holds the body that writes every
    // item; the assertion below stops the test if it is not found.
    for (const TAbsSchema::TScript &s : TAbsSchema::Scripts())
        if (s.Versao == 74)
            lAnterior = &s;
    ASSERT_NE(lAnterior, nullptr);
    QString lTexto = lAnterior->Texto;
    // The new name lets both procedures exist side by side. The text searched for must match the
    // script to the letter, or NF_EXECUTE_TODOS would not exist when it is called.
    lTexto.replace(QStringLiteral("PROCEDURE NOTA_FISCAL_EXECUTE ("), QStringLiteral("PROCEDURE NF_EXECUTE_TODOS ("));
    // The script is split first because Executor calls take one statement at a time.
    for (const QString &c : TAbsSchema::DividirComandos(lTexto))
        Executar(c);
    const auto [lTodos, lTodosReescritos] = Procedimento(QStringLiteral("NF_EXECUTE_TODOS"));
    EXPECT_EQ(lTodosReescritos, int(kItens.size()));
    // The writes differ, 3 against the number in the case, but the columns of the items and of the
    // header must be identical: skipping an item is right only if writing it would have changed
    // nothing.
    EXPECT_EQ(lAgora, lTodos);
}

// A new invoice needs its 3 items written and a calculated one none. The other cases disturb a
// single item through its quantity, its product, its stored taxes or its CFOP, and expect one
// write, so that a change to one item does not spread to the rest.
INSTANTIATE_TEST_SUITE_P(
    Casos, ReescritaDosItens,
    testing::Values(CasoReescrita{"nota_nova", false, "", 3}, CasoReescrita{"nota_ja_calculada", true, "", 0},
                    CasoReescrita{"quantidade_mudou", true, "update NOTA_FISCAL_ITEM set QUANTIDADE = 7 where ID = 102", 1},
                    CasoReescrita{"produto_mudou", true, "update NOTA_FISCAL_ITEM set FK_PRODUTO = 105 where ID = 101", 1},
                    CasoReescrita{"imposto_apagado", true, "update NOTA_FISCAL_ITEM set ICMS_VALOR = null, IPI_CST = null "
                                                           "where ID = 103", 1},
                    CasoReescrita{"cfop_vazio_guarda_o_seu", true,
                                  "update NOTA_FISCAL_ITEM set FK_CFOP = null where ID = 101", 1}),
    [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
