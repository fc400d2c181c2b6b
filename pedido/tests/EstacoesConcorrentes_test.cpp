/*
 * Runs two connections to one Firebird server against each other, to show that locking in the
 * database, and not luck, keeps the results right. Each test gets a new database file, prepares
 * rows through the fixture's own connection and then starts threads that connect for themselves.
 * Atomic flags line the threads up: some tests let both loose together, others hold one
 * transaction open while the second runs into it. Each thread writes its errors to a list of its
 * own, and the main thread reads lists and tables after the join, so neither needs a mutex.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

#include "EstacaoNoServidor.h"
#include "FirebirdServer.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsSchema.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfgGlobals.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/uTMov_OrcamentoToPedido.h"
#include "pedido/uTOtr_OrcamentoToVendaAcoes.h"
#include "pedido/uTMov_ContaFlex.h"
#include "TAbsMemDataSet.h"
#include "uT_TipoComumException.h"

// Two workstations on one server database: their order numbers never repeat,
// settling orders of the same product at the same time loses no unit and
// meets no update conflict, one seller's flex balance is never spent twice, and
// quotes of the same digits split at once never take one number twice.

namespace {

// Shared by the fixture and the worker threads, so they all open the file with the same character
// set, the one it was created with.
bool Conectar(TAbsDataBase &pBase, TFirebirdServer *pServidor, const QString &pCaminho)
{
    return pBase.Conectar(pServidor->Porta(), pServidor->Host(), pCaminho, pServidor->Usuario(), pServidor->Senha(),
                          QStringLiteral("WIN1252"), QStringLiteral("N"));
}

// A workstation's thread on the database pCaminho of the server.
template <class TTrabalho>
void Estacao(TFirebirdServer *pServidor, const QString &pCaminho, QStringList &pErros, TTrabalho pTrabalho)
{
    // The connection is opened by a callback, so it belongs to the thread that works with it; an
    // entity or transaction must not be shared between stations.
    EstacaoNoServidor([&](TAbsDataBase &b) { return Conectar(b, pServidor, pCaminho); }, pErros, pTrabalho);
}

// A workstation's quote pNro of 2 units of product 101, one of them split into an order.
// pAntesDeSeparar runs once the quote is stored.
void SepararUmaUnidade(TAbsDataBase &pBase, const QString &pNro, const std::function<void()> &pAntesDeSeparar = {})
{
    std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(nullptr, &pBase));
    auto *i = TBase::Create<TMov_VendaPedidoItem>(p.get());
    p->Incluir();
    p->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(21);
    p->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
    p->Campo(QStringLiteral("FK_TIPO_PEDIDO"))->SetAsInteger(2);
    p->Campo(QStringLiteral("FK_TABELA_PRECO"))->SetAsInteger(1);
    p->Campo(QStringLiteral("NRO_PEDIDO"))->SetAsString(pNro);
    i->Incluir();
    i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
    i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(2);
    i->Campo(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(100);
    // The item is posted before its quote, and SendToDB then stores both.
    i->Gravar();
    p->Gravar();
    p->SendToDB();
    // Loaded again from the database by its ID, so the split starts from the stored quote and
    // items and not from what was typed.
    p->LoadFromDBChildrens({p->Campo(QStringLiteral("ID"))->AsVariant()});
    TMov_OrcamentoToPedido m(nullptr, true, p.get(), i);
    m.DtSet()->First();
    m.DtSet()->Edit();
    // Taking 1 of the 2 units makes the split partial, so something is left over as well as the
    // new order.
    m.DtSet()->FieldByName(QStringLiteral("QUANTIDADE_GERAR"))->SetAsFloat(1);
    m.DtSet()->Post();
    // The new order needs an entity and an item list of its own on the same connection; the
    // quote's entity remains the source.
    std::unique_ptr<TMov_VendaPedido> d(TBase::Create<TMov_VendaPedido>(nullptr, &pBase));
    auto *di = TBase::Create<TMov_VendaPedidoItem>(d.get());
    std::unique_ptr<TOtr_OrcamentoToVendaAcoes> a(TBase::Create<TOtr_OrcamentoToVendaAcoes>(nullptr, &pBase));
    // The last moment before LoadPedido does the split. A test can stop the station here, with the
    // quote already stored, and let another one go ahead.
    if (pAntesDeSeparar)
        pAntesDeSeparar();
    a->LoadPedido(p.get(), i, m.DtSet(), d.get(), di);
}

class EstacoesConcorrentes : public testing::Test {
protected:
    void SetUp() override
    {
        QString lMotivo;
        FServidor = TFirebirdServer::Compartilhado(&lMotivo);
        // Without a server the test is skipped with the reason, not failed. TearDown still runs
        // after a skip, which is why it checks the connection and the path first.
        if (!FServidor)
            GTEST_SKIP() << lMotivo.toStdString();
        ASSERT_TRUE(FServidor->Iniciar());
        QString lErro;
        // A new database for each run, so --gtest_repeat never meets the last one's file.
        static int sRodada = 0;
        // Test name, process ID and round together keep the file name apart from those of other
        // tests, parallel processes and repeats.
        FCaminho = FServidor->CriarBase(QStringLiteral("pedidos-%1-%2-%3.fdb")
                                            .arg(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()))
                                            .arg(getpid())
                                            .arg(++sRodada),
                                        QStringLiteral("WIN1252"), &lErro);
        ASSERT_FALSE(FCaminho.isEmpty()) << lErro.toStdString();
        ASSERT_TRUE(Conectar(FBase, FServidor, FCaminho));
        // The order is fixed: the schema creates the tables, the fixture fills them, and the
        // updates below change rows that the fixture put in.
        TAbsSchema::Atualizar(&FBase);
        CarregarFixtureImpostos(&FBase);
        // Makes order type 1 move stock outwards when settled; the stock test counts on this.
        FBase.ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', "
                                                 "STATUS_TP_PEDIDO = 0 where ID = 1"));
        FBase.ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1"));
    }
    void TearDown() override
    {
        // Disconnected first, since the file should not be deleted while this connection holds it
        // open.
        if (FBase.Connected())
            FBase.Desconectar(false);
        if (!FCaminho.isEmpty())
            QFile::remove(FCaminho);
    }
    // Reads over the fixture's connection, so it sees what the stations have committed and nothing
    // else.
    Variant Valor(const QString &pSQL) { return PrimeiroValor(FBase, pSQL); }

    TFirebirdServer *FServidor = nullptr;
    QString FCaminho;
    TAbsDataBase FBase;
};

TEST_F(EstacoesConcorrentes, NumerosDePedidoNaoSeRepetem)
{
    // 500 orders from each station give many chances for two numbers to be drawn at the same
    // moment.
    constexpr int kPedidos = 500;
    QStringList lErros[2];
    std::atomic<int> lProntas{0};
    const auto lCriar = [&](TAbsDataBase &pBase) {
        std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(nullptr, &pBase));
        // A simple starting gate: each thread reports in and spins until both have. By then the
        // connections and entities exist, so their setup time does not pull the stations apart.
        ++lProntas;
        while (lProntas < 2)
            std::this_thread::yield();
        for (int n = 0; n < kPedidos; ++n) {
            // The test sets no NRO_PEDIDO, so the number is the one the program draws. The same
            // entity is reused for all the orders of a station.
            p->Incluir();
            p->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(21);
            p->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
            p->Gravar();
            p->SendToDB();
        }
    };
    // Each thread gets its own element of lErros; the two never write to the same list.
    std::thread a([&] { Estacao(FServidor, FCaminho, lErros[0], lCriar); });
    std::thread b([&] { Estacao(FServidor, FCaminho, lErros[1], lCriar); });
    a.join();
    b.join();
    EXPECT_TRUE(lErros[0].isEmpty()) << lErros[0].join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lErros[1].isEmpty()) << lErros[1].join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO")).AsInteger(), 2 * kPedidos);
    // The first count shows that no order was lost, the second that no number repeats: 1000 rows
    // and 1000 different numbers. An order without a number would show too, since count(distinct)
    // leaves nulls out.
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct NRO_PEDIDO) from PEDIDO")).AsInteger(), 2 * kPedidos);
}

TEST_F(EstacoesConcorrentes, BaixasDoMesmoProdutoAoMesmoTempo)
{
    constexpr int kPedidos = 100;
    // 200 open orders of one unit of product 101, each workstation settles its half.
    for (int n = 1; n <= 2 * kPedidos; ++n) {
        // Written with plain SQL to be quick and independent of the entity. The order's ID, its
        // number and its item's ID are all n, so a station can address its orders by counting.
        FBase.ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                                 "STATUS, DATA_EMISSAO, TOTAL_PRODUTO) values (%1, '%1', 21, 31, 1, 1, "
                                                 "current_date, 10)").arg(n));
        FBase.ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                                 "VALOR_UNITARIO) values (%1, %1, 1, 101, 1, 10)").arg(n));
    }
    QStringList lErros[2];
    std::atomic<int> lProntas{0};
    // Makes the work for one half: lBaixar(1) settles orders 1 to 100 and lBaixar(101) settles 101
    // to 200. The stations never touch the same order, so what they compete for is the product's
    // stock.
    const auto lBaixar = [&](int pPrimeiro) {
        // pPrimeiro is copied because it is a parameter that ends when lBaixar returns, before the
        // thread uses it; lProntas lives in the test body until after the joins.
        return [&, pPrimeiro](TAbsDataBase &pBase) {
            std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(nullptr, &pBase));
            // Not kept in a variable but still needed: as a child of p it is loaded by
            // LoadFromDBChildrens, so the order is settled with its item.
            TBase::Create<TMov_VendaPedidoItem>(p.get());
            ++lProntas;
            while (lProntas < 2)
                std::this_thread::yield();
            for (int n = pPrimeiro; n < pPrimeiro + kPedidos; ++n) {
                p->LoadFromDBChildrens({Variant(n)});
                p->Editar();
                // Going from STATUS 1 to 2 is what settles the order; sending it then moves the
                // stock, in competition with the other station.
                p->Campo(QStringLiteral("STATUS"))->SetAsInteger(2);
                p->Gravar();
                p->SendToDB();
            }
        };
    };
    std::thread a([&] { Estacao(FServidor, FCaminho, lErros[0], lBaixar(1)); });
    std::thread b([&] { Estacao(FServidor, FCaminho, lErros[1], lBaixar(kPedidos + 1)); });
    a.join();
    b.join();
    EXPECT_TRUE(lErros[0].isEmpty()) << lErros[0].join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lErros[1].isEmpty()) << lErros[1].join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO where STATUS = 2")).AsInteger(), 2 * kPedidos);
    // No stock was entered, so 200 settled orders of one unit bring the balance to -200. A lost
    // update would leave it nearer to zero, for example at -199.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(21, 101, 0, 0)")).AsDouble(), -2 * kPedidos);
    // Each attachment folded into rows of its own.
    EXPECT_GE(Valor(QStringLiteral("select count(distinct CONEXAO) from PRODUTO_ESTOQUE_CACHE")).AsInteger(), 2);
}

// Seller 61 holds 40.00 of flex; each station settles an order whose flex is
// 30.00 (one unit at 70.00 against the reference 100.00). The first debit holds
// the seller's balance until it commits, so the second sees it spent.
TEST_F(EstacoesConcorrentes, SaldoFlexDeUmVendedorNaoEGastoDuasVezes)
{
    // Sets the reference price of 100 in table 1, turns the flex system on with that table and
    // credits the seller with 40. The generator supplies the ID, so rows inserted later by the
    // program do not collide with it.
    for (const char *c : {
             "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, STATUS) values (61, 'VENDEDOR', 'S', 0)",
             "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 100)",
             "update PARAMETROS set UTILIZA_SISTEMA_FLEX = 'S', FK_TABELA_PRECO_FLEX = 1",
             "insert into CONTA_FLEX (ID, FK_CADASTRO, DATA_HORA, VALOR, OPERACAO, TIPO, STATUS) "
             "values (gen_id(GEN_CONTA_FLEX, 1), 61, current_timestamp, 40, 1, 1, 0)",
         })
        FBase.ExecuteSQL(nullptr, QString::fromUtf8(c));
    // Two equal orders, each needing 30: the 40 covers either of them but not the 60 for both.
    for (int n = 1; n <= 2; ++n) {
        FBase.ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                                 "STATUS, DATA_EMISSAO, FK_VENDEDOR) values (%1, '%1', 21, 31, 1, 1, "
                                                 "current_date, 61)").arg(n));
        FBase.ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                                 "VALOR_UNITARIO, TIPO_DESCONTO) values (%1, %1, 1, 101, 1, 70, 1)").arg(n));
    }
    QStringList lErros[2];
    QString lRecusa;
    // Raised once the first debit is written but not committed, so the second station starts in
    // exactly that gap.
    std::atomic<bool> lPrimeiroDebitou{false};
    std::thread a([&] {
        Estacao(FServidor, FCaminho, lErros[0], [&](TAbsDataBase &pBase) {
            TAbsTransaction t(&pBase);
            t.StartTransaction();
            TOtr_ContaFlex::InserirFlex(1, &t);
            lPrimeiroDebitou = true;
            // Keeps the transaction open long enough for the second station to reach its own debit
            // and have to wait. Committing at once would let the test pass without any overlap.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            t.Commit();
        });
    });
    std::thread b([&] {
        Estacao(FServidor, FCaminho, lErros[1], [&](TAbsDataBase &pBase) {
            while (!lPrimeiroDebitou)
                std::this_thread::yield();
            TAbsTransaction t(&pBase);
            t.StartTransaction();
            // The refusal is the expected result, so it is caught here and kept apart from lErros,
            // and the transaction is rolled back. Any other exception is left for Estacao to
            // report.
            try {
                TOtr_ContaFlex::InserirFlex(2, &t);
                t.Commit();
            } catch (const TExceptionValidacao &e) {
                lRecusa = QString::fromUtf8(e.what());
                t.Rollback();
            }
        });
    });
    a.join();
    b.join();
    EXPECT_TRUE(lErros[0].isEmpty()) << lErros[0].join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lErros[1].isEmpty()) << lErros[1].join(QLatin1Char('\n')).toStdString();
    // The R$10,00 in the message is 40 less the first order's 30, so the second station read the
    // balance after the first commit. An earlier reading would have shown 40 and let the order
    // through.
    EXPECT_EQ(lRecusa, QStringLiteral("Erro ao baixar o pedido!\rVendedor com saldo insuficiente!\rSaldo Vendedor: R$10,00\r"
                                      "Valor Vizo: R$30,00"));
    // 10 remain because one debit was stored; two would have given -20.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SALDO from SP_GET_SALDO_FLEX(61)")).AsDouble(), 10);
}

TEST_F(EstacoesConcorrentes, SeparacoesDeOrcamentosDosMesmosDigitos)
{
    constexpr int kRodadas = 15;
    // The quotes refer to price table 1, so it has to exist before the threads start.
    FBase.ExecuteSQL(nullptr, QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)"));
    QStringList lErros[2];
    std::atomic<int> lProntas{0};
    const auto lSeparar = [&](int) {
        return [&](TAbsDataBase &pBase) {
            // The gate stands before the first round alone. After that the stations run freely,
            // and one may get ahead of the other.
            ++lProntas;
            while (lProntas < 2)
                std::this_thread::yield();
            // Round k: each workstation's own quote of 2 units, both numbered 5k.
            for (int k = 1; k <= kRodadas; ++k)
                SepararUmaUnidade(pBase, QStringLiteral("5%1").arg(k));
        };
    };
    std::thread a([&] { Estacao(FServidor, FCaminho, lErros[0], lSeparar(0)); });
    std::thread b([&] { Estacao(FServidor, FCaminho, lErros[1], lSeparar(100)); });
    a.join();
    b.join();
    EXPECT_TRUE(lErros[0].isEmpty()) << lErros[0].join(QLatin1Char('\n')).toStdString();
    // Two stations with 15 rounds make 30 split orders, numbered from 51A and 51B to 515A and
    // 515B. The trim removes padding that would stop the pattern from matching.
    EXPECT_TRUE(lErros[1].isEmpty()) << lErros[1].join(QLatin1Char('\n')).toStdString();
    // Each pair of digits got an A and a B, never one twice.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO where trim(NRO_PEDIDO) similar to '5[0-9]+(A|B)'"))
                  .AsInteger(),
              2 * kRodadas);
    // Repeats the count with distinct: 30 rows but fewer different numbers would mean that a
    // letter was given twice. On failure the numbers are printed in ID order to show where.
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct trim(NRO_PEDIDO)) from PEDIDO where trim(NRO_PEDIDO) similar "
                                   "to '5[0-9]+(A|B)'"))
                  .AsInteger(),
              2 * kRodadas)
        << Valor(QStringLiteral("select list(trim(NRO_PEDIDO), ' ') from (select NRO_PEDIDO from PEDIDO order by ID)"))
               .AsString()
               .toStdString();
    // Each split also leaves one number ending in X. This is a plain count, because both quotes of
    // a round have the same digits and may both end up as the same X number.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO where trim(NRO_PEDIDO) similar to '5[0-9]+X'")).AsInteger(),
              2 * kRodadas);
}

// Another workstation is in the middle of its split of quote 77: it has just made the
// digits' row and written 77A, nothing committed yet. This one waits for it and takes
// 77B, never a second 77A it cannot see yet.
TEST_F(EstacoesConcorrentes, SeparacaoEsperaAOutraQueAcabouDeCriarATravaDosDigitos)
{
    FBase.ExecuteSQL(nullptr, QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)"));
    QStringList lErros;
    std::atomic<bool> lOrcamentoGravado{false};
    std::atomic<bool> lOutraSegura{false};
    // The station under test runs in the thread. It stores quote 77 and then stops in the
    // callback, just before splitting, until the main thread gives the sign.
    std::thread s([&] {
        Estacao(FServidor, FCaminho, lErros, [&](TAbsDataBase &pBase) {
            SepararUmaUnidade(pBase, QStringLiteral("77"), [&] {
                lOrcamentoGravado = true;
                while (!lOutraSegura)
                    std::this_thread::yield();
            });
        });
    });
    // The main thread plays the other station over FBase, and begins once the quote is stored.
    while (!lOrcamentoGravado)
        std::this_thread::yield();
    {
        TAbsTransaction t(&FBase);
        t.StartTransaction();
        // The row for company 21 and number 77 is what the two splits compete for. While it is
        // uncommitted, the other station cannot see it, but it does collide when it tries to
        // create the same one.
        FBase.ExecuteSQL(&t, QStringLiteral("insert into PEDIDO_NRO_SEPARACAO (FK_EMPRESA, NRO, DATA_HORA) "
                                            "values (21, '77', current_timestamp)"));
        // The ID 900000 is far above the ones the generator gives in this small database, so it
        // does not clash with the thread's orders.
        FBase.ExecuteSQL(&t, QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                            "STATUS, DATA_EMISSAO) values (900000, '77A', 21, 31, 1, 1, current_date)"));
        // The sign is given after both rows are written and before the commit; given earlier, the
        // thread could get to the digits first and take 77A itself.
        lOutraSegura = true;
        // Leaves the thread time to run into the uncommitted row, so that it really has to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        t.Commit();
    }
    s.join();
    EXPECT_TRUE(lErros.isEmpty()) << lErros.join(QLatin1Char('\n')).toStdString();
    // The one 77A is the row written by hand above; 77B and 77X come from the thread's split,
    // which went on after the commit.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO where trim(NRO_PEDIDO) = '77A'")).AsInteger(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO where trim(NRO_PEDIDO) = '77B'")).AsInteger(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO where trim(NRO_PEDIDO) = '77X'")).AsInteger(), 1);
}

}  // namespace
