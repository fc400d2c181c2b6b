/*
 * Pins down the ownership rules of TDOZuCollection: items keep their addresses, bad indexes raise
 * without side effects, and replaced, deleted or cleared items are freed. Most checks rely on
 * TItemContado, whose shared counter of live instances is reset before each fixture test, so that
 * a leak or a double release shows as a wrong count. The last test covers TpagCollection, which
 * carries a value of its own beside its items.
 */
#include <gtest/gtest.h>

#include "NFeFechamento.h"
#include "TDOZuCollection.h"

namespace {

// An item that counts its live instances, so the tests see what the list frees.
struct TItemContado {
    static inline int Vivos = 0;
    TItemContado() { ++Vivos; }
    ~TItemContado() { --Vivos; }
    // Assignment creates no object, so the count stays. Copy construction is not counted either,
    // hence the expected counts after Assign need items that are default-constructed and then
    // assigned.
    TItemContado &operator=(const TItemContado &) = default;
    int Valor = 0;
};
using TListaContada = TDOZuCollection<TItemContado>;

class ColecaoDonaDosItens : public testing::Test {
protected:
    void SetUp() override { TItemContado::Vivos = 0; }
};

void Preencher(TListaContada &ALista, std::initializer_list<int> AValores)
{
    for (int V : AValores)
        ALista.New().Valor = V;
}

std::vector<int> Valores(const TListaContada &ALista)
{
    std::vector<int> R;
    for (const auto &Item : ALista)
        R.push_back(Item.Valor);
    return R;
}

} // namespace

TEST_F(ColecaoDonaDosItens, ItemsKeepTheirAddressesWhileTheListGrows)
{
    TListaContada Lista;
    TItemContado &Primeiro = Lista.New();
    Primeiro.Valor = 7;
    for (int i = 0; i < 1000; ++i)
        Lista.Add();
    EXPECT_EQ(&Lista.Items(0), &Primeiro);
    EXPECT_EQ(Lista[0].Valor, 7);
    EXPECT_EQ(Lista.Count(), 1001);
}

TEST_F(ColecaoDonaDosItens, IndexOutsideTheItemsRaisesAndLeavesTheListAlone)
{
    TListaContada Lista;
    Preencher(Lista, {1, 2, 3});
    // One below the first index, the first one past the end, and one far outside.
    for (int Indice : {-1, 3, 100}) {
        SCOPED_TRACE(Indice);
        try {
            (void)Lista.Items(Indice);
            ADD_FAILURE() << "no exception";
        } catch (const EArgumentException &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Argument out of range"));
        }
        EXPECT_THROW(Lista.SetItems(Indice, std::make_unique<TItemContado>()), EArgumentException);
        EXPECT_THROW(Lista.Delete(Indice), EArgumentException);
    }
    EXPECT_EQ(Valores(Lista), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TItemContado::Vivos, 3);
    TListaContada Vazia;
    EXPECT_THROW((void)Vazia[0], EArgumentException);
}

TEST_F(ColecaoDonaDosItens, WritingAnItemTakesItAndFreesTheOldOne)
{
    TListaContada Lista;
    Preencher(Lista, {1, 2});
    auto Novo = std::make_unique<TItemContado>();
    Novo->Valor = 9;
    // Taken before the move empties Novo, to show that the list adopts this very object and makes
    // no copy.
    TItemContado *Endereco = Novo.get();
    Lista.SetItems(0, std::move(Novo));
    EXPECT_EQ(&Lista[0], Endereco);
    EXPECT_EQ(Valores(Lista), (std::vector<int>{9, 2}));
    EXPECT_EQ(TItemContado::Vivos, 2);
    // A null item is refused and the old one stays in place.
    EXPECT_THROW(Lista.SetItems(1, nullptr), EArgumentException);
    EXPECT_EQ(Lista[1].Valor, 2);
}

TEST_F(ColecaoDonaDosItens, DeleteAndClearFreeTheirItems)
{
    {
        // The inner block lets the list's destructor run before the last count.
        TListaContada Lista;
        Preencher(Lista, {1, 2, 3});
        TItemContado &Terceiro = Lista[2];
        Lista.Delete(1);
        EXPECT_EQ(Valores(Lista), (std::vector<int>{1, 3}));
        // The third item slides from index 2 to 1 without moving in memory.
        EXPECT_EQ(&Lista[1], &Terceiro);
        EXPECT_EQ(TItemContado::Vivos, 2);
        Lista.Clear();
        EXPECT_EQ(Lista.Count(), 0);
        EXPECT_EQ(TItemContado::Vivos, 0);
        Preencher(Lista, {4});
    }
    EXPECT_EQ(TItemContado::Vivos, 0);
}

TEST_F(ColecaoDonaDosItens, AssignReplacesTheItemsWithNewCopiesInOrder)
{
    TListaContada Origem, Destino;
    Preencher(Origem, {1, 2, 3});
    Preencher(Destino, {5, 6, 7, 8, 9});
    Destino.Assign(Origem);
    EXPECT_EQ(Valores(Destino), (std::vector<int>{1, 2, 3}));
    // Three originals plus three copies; the five earlier items of Destino are gone.
    EXPECT_EQ(TItemContado::Vivos, 6);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(&Destino[i], &Origem[i]);
    Origem[0].Valor = 100;
    Origem.Clear();
    EXPECT_EQ(Valores(Destino), (std::vector<int>{1, 2, 3}));
}

TEST_F(ColecaoDonaDosItens, AssigningAListToItselfKeepsItsItems)
{
    TListaContada Lista;
    Preencher(Lista, {1, 2});
    TItemContado &Primeiro = Lista[0];
    // An Assign that cleared its target before copying would empty the list here.
    Lista.Assign(Lista);
    TListaContada &Alias = Lista;
    Lista = Alias;
    EXPECT_EQ(Valores(Lista), (std::vector<int>{1, 2}));
    EXPECT_EQ(&Lista[0], &Primeiro);
}

TEST(ColecaoDePagamentos, CopiesChangeEvenWithoutEntries)
{
    TpagCollection Origem, Destino;
    EXPECT_EQ(Origem.vTroco, Currency(0));
    Destino.New().vPag = Currency(10);
    Origem.vTroco = Currency(2.5);
    // vTroco belongs to the list, so it must be copied even when Origem has no items, while
    // Destino loses its entry of 10.
    Destino = Origem;
    EXPECT_EQ(Destino.vTroco, Currency(2.5));
    EXPECT_EQ(Destino.Count(), 0);

    Origem.New().vPag = Currency(12.5);
    Origem.New().tPag = fpPagamentoInstantaneo;
    Destino.Assign(Origem);
    ASSERT_EQ(Destino.Count(), 2);
    EXPECT_EQ(Destino[0].vPag, Currency(12.5));
    EXPECT_EQ(Destino[1].tPag, fpPagamentoInstantaneo);
}
