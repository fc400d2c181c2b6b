/*
 * Checks the metadata cache at three levels: how its keys are formed, how the cache object behaves
 * alone under threads, failures and clearing, and how the TPZ_DataBase catalogue readers use it
 * against a real database. An entry is found by a connection key plus an entry key, and a loader
 * runs when the entry is absent. The readers share the cache behind Instance(), so the fixture
 * empties it around each test to stop answers from crossing over. Caching is observed through
 * Count(), loader or query counters, and answers that stay the same after the schema has changed.
 */
#include <gtest/gtest.h>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <thread>

#include "BaseTemporaria.h"
#include "TPZDataBaseMetadataCache.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"

// Readable failures.
static void PrintTo(const QStringList &pLista, std::ostream *pSaida)
{
    *pSaida << '[' << pLista.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace {

// Converts to QStringList so that EXPECT_EQ compares item by item, order included, and a failure
// prints through PrintTo.
QStringList Itens(const TStringList &pLista)
{
    return pLista.ToStringList();
}

}  // namespace

// --- Keys ---

TEST(TPZDataBaseMetadataCacheChaves, TextoEDigestoComoOsDadosGravados)
{
    // The host is trimmed to 8 characters, the port follows as bare digits and a colon, and the
    // path is upper-cased to 17 characters. The leading 8 is what tells where the host ends and
    // 3050 begins.
    EXPECT_EQ(TPZDataBaseMetadataCache::ConnectionKeyText(QStringLiteral(" 10.0.0.5 "), 3050,
                                                          QStringLiteral("c:\\dados\\base.fdb")),
              QStringLiteral("8:10.0.0.53050:17:C:\\DADOS\\BASE.FDB"));
    // The method name and each argument carry their own length: GetKeys and CLIENTE both have 7
    // characters.
    EXPECT_EQ(TPZDataBaseMetadataCache::EntryKeyText(QStringLiteral("GetKeys"), {QStringLiteral("CLIENTE")}),
              QStringLiteral("7:GetKeys7:CLIENTE"));
    // Pinning the literal digest catches a change in the key layout or the hash, which comparing
    // two computed keys would miss.
    EXPECT_EQ(TPZDataBaseMetadataCache::EntryKey(QStringLiteral("GetKeys"), {QStringLiteral("CLIENTE")}),
              QStringLiteral("8e867a1b73711a7b2ca4bcece948d649f45c9d0d5b4066aab06632b05557fedf"));
    // Arguments are taken as given: case and blanks make other entries.
    EXPECT_NE(TPZDataBaseMetadataCache::EntryKey(QStringLiteral("GetKeys"), {QStringLiteral("cliente")}),
              TPZDataBaseMetadataCache::EntryKey(QStringLiteral("GetKeys"), {QStringLiteral("CLIENTE")}));
    const QStringList lLista{QStringLiteral("ID"), QStringLiteral("NOME")};
    // A list is flattened with the same length prefixes, so ID and NOME give 2:ID and 4:NOME.
    EXPECT_EQ(TPZDataBaseMetadataCache::ListText(&lLista), QStringLiteral("2:ID4:NOME"));
    // A null list is accepted and gives an empty text.
    EXPECT_EQ(TPZDataBaseMetadataCache::ListText(nullptr), QString());
    // Lengths keep ("AB","C") and ("A","BC") apart.
    EXPECT_NE(TPZDataBaseMetadataCache::EntryKeyText(QStringLiteral("X"), {QStringLiteral("AB"), QStringLiteral("C")}),
              TPZDataBaseMetadataCache::EntryKeyText(QStringLiteral("X"), {QStringLiteral("A"), QStringLiteral("BC")}));

    // Two separate connection objects whose aliases differ only in case and outer blanks must
    // reach the same entries.
    TAbsDataBase lA, lB;
    TConexao lConexao;
    lConexao.IP = QStringLiteral("servidor");
    lConexao.Porta = 3050;
    lConexao.Alias = QStringLiteral("/dados/base.fdb");
    lA.SetConexaoPadrao(lConexao);
    lConexao.Alias = QStringLiteral(" /DADOS/BASE.FDB ");
    lB.SetConexaoPadrao(lConexao);
    EXPECT_EQ(TPZDataBaseMetadataCache::ConnectionKey(&lA), TPZDataBaseMetadataCache::ConnectionKey(&lB));
    // 64 characters are the hexadecimal form of a 256-bit digest.
    EXPECT_EQ(TPZDataBaseMetadataCache::ConnectionKey(&lA).size(), 64);
    // No database gives an empty key, and an empty key is what Clear takes to mean all
    // connections.
    EXPECT_TRUE(TPZDataBaseMetadataCache::ConnectionKey(nullptr).isEmpty());
}

// --- The cache alone ---

TEST(TPZDataBaseMetadataCache, DuasThreadsAoMesmoTempoCalculamUmaVez)
{
    TPZDataBaseMetadataCache lCache;
    // Both flags are atomic because the loader runs on a worker thread while the test thread polls
    // and sets them.
    std::atomic<int> lChamadas{0};
    std::atomic<bool> lLiberar{false};
    auto lLoader = [&]() -> TPZDataBaseMetadataValue {
        ++lChamadas;
        // Keeps the first computation unfinished until the test releases it, so the second request
        // has something to wait for.
        while (!lLiberar)
            std::this_thread::yield();
        return QStringList{QStringLiteral("ID")};
    };
    TPZDataBaseMetadataValue lValor1, lValor2;
    std::thread lT1([&] { lValor1 = lCache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), lLoader); });
    // Once the counter moves, the first thread is inside the loader and owns the computation;
    // starting the second thread earlier would leave open which one computes.
    while (lChamadas == 0)
        std::this_thread::yield();
    std::thread lT2([&] { lValor2 = lCache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), lLoader); });
    // The pause only makes the overlap likely. If the second thread comes later it finds the
    // finished value, and the count is still 1, so slow machines cause no false failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let the second one reach its wait
    lLiberar = true;
    // Both joins come before the reads because lValor1 and lValor2 are plain variables written by
    // the threads.
    lT1.join();
    lT2.join();
    EXPECT_EQ(lChamadas, 1);
    EXPECT_EQ(std::get<QStringList>(lValor1), QStringList{QStringLiteral("ID")});
    EXPECT_EQ(std::get<QStringList>(lValor2), QStringList{QStringLiteral("ID")});
}

TEST(TPZDataBaseMetadataCache, LoaderQueFalhaNaoFicaNoCache)
{
    TPZDataBaseMetadataCache lCache;
    int lChamadas = 0;
    // Counts the call before throwing, so the final total includes the failed attempt.
    auto lFalha = [&]() -> TPZDataBaseMetadataValue {
        ++lChamadas;
        throw TExceptionErroInterno(QStringLiteral("catálogo fora"));
    };
    try {
        lCache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), lFalha);
        // FAIL() returns from the test at once, so the checks below run only after the expected
        // exception.
        FAIL() << "the loader's error must reach the caller";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("catálogo fora"));
    }
    // The failed attempt must leave no entry behind; a leftover one would be counted here.
    EXPECT_EQ(lCache.Count(), 0);
    // Same keys as the failed call, now with a loader that succeeds. A total of 2 shows that it
    // really ran and the old error was not replayed; the bool also exercises another alternative
    // of the value variant.
    const auto lValor = lCache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), [&]() -> TPZDataBaseMetadataValue {
        ++lChamadas;
        return true;
    });
    EXPECT_TRUE(std::get<bool>(lValor));
    EXPECT_EQ(lChamadas, 2);
}

// Clearing must not leave a waiting thread tied to a computation whose entry is gone. The first
// thread still receives its own result, but only the one computed after the clearing stays cached.
TEST(TPZDataBaseMetadataCache, LimparDuranteOCalculoAcordaQuemEsperaECalculaDeNovo)
{
    TPZDataBaseMetadataCache lCache;
    std::atomic<int> lChamadas{0};
    std::atomic<bool> lLiberar{false};
    auto lLoader = [&]() -> TPZDataBaseMetadataValue {
        // Each call keeps its own number, so the returned text tells which computation produced it
        // even after the counter has moved on.
        const int lVez = ++lChamadas;
        // Only the first call blocks. If the second blocked too, the join of lT2 would never end,
        // because lLiberar is set after it.
        if (lVez == 1)
            while (!lLiberar)
                std::this_thread::yield();
        return QStringList{QString::number(lVez)};
    };
    TPZDataBaseMetadataValue lPrimeiro, lSegundo;
    std::thread lT1([&] { lPrimeiro = lCache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), lLoader); });
    while (lChamadas == 0)
        std::this_thread::yield();
    std::thread lT2([&] { lSegundo = lCache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), lLoader); });
    // Gives the second thread time to start waiting. Should it arrive after the clearing instead,
    // it computes as number 2 all the same, so the expected values hold either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Clears while computation 1 is still held in its loader.
    lCache.Clear(QStringLiteral("c"));
    lT2.join();  // woke on the cleared entry and computed under a new one
    // Released only now, so the first result arrives after the second is already stored and has
    // its chance to overwrite it wrongly.
    lLiberar = true;
    lT1.join();
    EXPECT_EQ(std::get<QStringList>(lPrimeiro), QStringList{QStringLiteral("1")});
    EXPECT_EQ(std::get<QStringList>(lSegundo), QStringList{QStringLiteral("2")});
    // The first result was dropped: the entry holds the second one.
    EXPECT_EQ(std::get<QStringList>(lCache.GetOrAdd(QStringLiteral("c"), QStringLiteral("k"), lLoader)),
              QStringList{QStringLiteral("2")});
}

TEST(TPZDataBaseMetadataCache, LimparPorConexaoOuTudo)
{
    // The entry key k1 is used under both a and b. If the connection were not part of the
    // identity, b would share a's entry and clearing a would leave 0 instead of 1.
    TPZDataBaseMetadataCache lCache;
    auto lValor = []() -> TPZDataBaseMetadataValue { return true; };
    lCache.GetOrAdd(QStringLiteral("a"), QStringLiteral("k1"), lValor);
    lCache.GetOrAdd(QStringLiteral("a"), QStringLiteral("k2"), lValor);
    lCache.GetOrAdd(QStringLiteral("b"), QStringLiteral("k1"), lValor);
    lCache.Clear(QStringLiteral("a"));
    EXPECT_EQ(lCache.Count(), 1);
    // An empty connection key clears the entries of all connections.
    lCache.Clear(QString());
    EXPECT_EQ(lCache.Count(), 0);
}

// --- Catalogue readers on a real database ---

class TPZ_DataBaseCatalogo : public BaseTemporaria {
protected:
    // The base SetUp goes first because Executar needs the open database. The cache is emptied
    // before the tables are created, so that no earlier answer about the same names survives.
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        TPZ_DataBase::ClearMetadataCache(nullptr);
        // ID is the primary key and CODIGO is merely unique, giving two constraints of different
        // kinds. The D_ domains must already exist in the database.
        Executar(QStringLiteral("create table T_CLIENTE (ID D_ID64 not null primary key, NOME varchar(60), "
                                "ATIVO D_SIM_NAO, LIMITE D_VALOR, QTDE D_QUANTIDADE, CODIGO integer not null unique)"));
        // Mixes a foreign key, a plain numeric, domains, text, a floating-point column and a
        // computed one, so that each filter below has something to keep and something to drop.
        // T_CLIENTE has to exist first for the reference.
        Executar(QStringLiteral("create table T_PEDIDO (ID integer not null primary key, CLIENTE_ID D_ID64 "
                                "references T_CLIENTE(ID), TOTAL numeric(15,2), DESCONTO D_PERCENTUAL, "
                                "FATURADO D_SIM_NAO, OBS varchar(10), PESO double precision, "
                                "DOBRO computed by (TOTAL * 2))"));
    }
    void TearDown() override
    {
        TPZ_DataBase::ClearMetadataCache(nullptr);
        BaseTemporaria::TearDown();
    }
    // A borrowed pointer: FBase keeps ownership, and the result is null once a test resets FBase.
    TAbsDataBase *Base() { return FBase.get(); }
    // The readers take the database from the transaction.
    std::unique_ptr<TAbsTransaction> Trans() { return std::make_unique<TAbsTransaction>(Base()); }
};

TEST_F(TPZ_DataBaseCatalogo, ChavesDeTodasAsRestricoesComIndice)
{
    auto lTrans = Trans();
    QStringList lChaves = TPZ_DataBase::GetKeys(QStringLiteral("T_CLIENTE"), lTrans.get());
    // Sorted before comparing, so the order in which the reader returns the keys is not part of
    // the contract.
    lChaves.sort();
    // CODIGO appears although it is only unique: keys here means columns of any indexed
    // constraint, not just the primary key.
    EXPECT_EQ(lChaves, (QStringList{QStringLiteral("CODIGO"), QStringLiteral("ID")}));
    lChaves = TPZ_DataBase::GetKeys(QStringLiteral("T_PEDIDO"), lTrans.get());
    lChaves.sort();
    // CLIENTE_ID is listed because of its foreign key.
    EXPECT_EQ(lChaves, (QStringList{QStringLiteral("CLIENTE_ID"), QStringLiteral("ID")}));
    // The catalogue holds upper-case names and the argument is taken as given.
    EXPECT_TRUE(TPZ_DataBase::GetKeys(QStringLiteral("t_cliente"), lTrans.get()).isEmpty());
    // The test never started this transaction, so a reader that starts it must also end it.
    EXPECT_FALSE(lTrans->InTransaction());
}

TEST_F(TPZ_DataBaseCatalogo, NomeComAspasEhValorNuncaTextoSQL)
{
    auto lTrans = Trans();
    EXPECT_TRUE(TPZ_DataBase::GetKeys(QStringLiteral("X') or (1=1"), lTrans.get()).isEmpty());
    // Pasted into a quoted literal, this text would make the condition true for all rows. The
    // empty answer shows that it was compared as a plain value.
    EXPECT_TRUE(TPZ_DataBase::GetDSimNao(QStringLiteral("X' or '1'='1"), lTrans.get()).isEmpty());
    EXPECT_FALSE(TPZ_DataBase::TableExists(QStringLiteral("X' or '1'='1"), lTrans.get()));
    TStringList lCampos;
    // This reader answers an unacceptable table name with an exception, where the ones above give
    // an empty or false answer.
    EXPECT_THROW(TPZ_DataBase::GetFieldsNumeric(Base(), QStringLiteral("T_CLIENTE; delete from T_PEDIDO"), lCampos,
                                                false, false),
                 TExceptionErroInterno);
    EXPECT_FALSE(lTrans->InTransaction());
}

TEST_F(TPZ_DataBaseCatalogo, ChavesEmListaComExcecoesSensiveisACaixa)
{
    auto lTrans = Trans();
    const QStringList lId{QStringLiteral("ID")};
    const QStringList lIdMinusculo{QStringLiteral("id")};
    // The second argument lists columns to leave out of the result.
    QStringList lSemId = TPZ_DataBase::GetKeysToTList(QStringLiteral("T_PEDIDO"), &lId, lTrans.get());
    EXPECT_EQ(lSemId, QStringList{QStringLiteral("CLIENTE_ID")});
    // The exclusion is case-sensitive: id does not match ID, so both keys remain.
    QStringList lTodas = TPZ_DataBase::GetKeysToTList(QStringLiteral("T_PEDIDO"), &lIdMinusculo, lTrans.get());
    lTodas.sort();
    EXPECT_EQ(lTodas, (QStringList{QStringLiteral("CLIENTE_ID"), QStringLiteral("ID")}));
    // A null exclusion list leaves nothing out.
    EXPECT_EQ(TPZ_DataBase::GetKeysToTList(QStringLiteral("T_PEDIDO"), nullptr, lTrans.get()).size(), 2);
    // Each caller gets its own copy.
    lSemId.append(QStringLiteral("MEXIDO"));
    EXPECT_EQ(TPZ_DataBase::GetKeysToTList(QStringLiteral("T_PEDIDO"), &lId, lTrans.get()),
              QStringList{QStringLiteral("CLIENTE_ID")});
}

TEST_F(TPZ_DataBaseCatalogo, TabelaInexistenteFicaEmCacheAteReconectar)
{
    auto lTrans = Trans();
    // TableExists and FieldExists ignore case and outer blanks, unlike GetKeys, which takes the
    // name as given.
    EXPECT_TRUE(TPZ_DataBase::TableExists(QStringLiteral(" t_cliente "), lTrans.get()));
    EXPECT_TRUE(TPZ_DataBase::FieldExists(QStringLiteral("t_cliente"), QStringLiteral(" nome "), lTrans.get()));
    EXPECT_FALSE(TPZ_DataBase::FieldExists(QStringLiteral("T_CLIENTE"), QStringLiteral("NOME'X"), lTrans.get()));
    // This false answer is stored as well, which sets up the stale read below.
    EXPECT_FALSE(TPZ_DataBase::TableExists(QStringLiteral("T_NOVA"), lTrans.get()));
    Executar(QStringLiteral("create table T_NOVA (ID integer)"));
    // Still false although the table now exists: creating a table does not touch the cache.
    EXPECT_FALSE(TPZ_DataBase::TableExists(QStringLiteral("T_NOVA"), lTrans.get()));
    // Another text is another entry.
    EXPECT_TRUE(TPZ_DataBase::TableExists(QStringLiteral("t_nova"), lTrans.get()));
    // The transaction is released before its connection is opened again.
    lTrans.reset();
    // Reconnecting drops the connection's entries, so the same question is put to the catalogue
    // again and now finds T_NOVA.
    ASSERT_TRUE(Base()->Conectar(Conexao()));
    lTrans = Trans();
    EXPECT_TRUE(TPZ_DataBase::TableExists(QStringLiteral("T_NOVA"), lTrans.get()));
}

TEST_F(TPZ_DataBaseCatalogo, LimparSoAConexaoDadaOuTodas)
{
    auto lTrans = Trans();
    TPZ_DataBase::TableExists(QStringLiteral("T_CLIENTE"), lTrans.get());
    // An entry under a foreign connection key, which clearing Base() must spare.
    TPZDataBaseMetadataCache::Instance().GetOrAdd(QStringLiteral("outra"), QStringLiteral("k"),
                                                  []() -> TPZDataBaseMetadataValue { return true; });
    const int lAntes = TPZDataBaseMetadataCache::Instance().Count();
    TPZ_DataBase::ClearMetadataCache(Base());
    // Exactly one entry goes, the TableExists answer; the one under outra stays.
    EXPECT_EQ(TPZDataBaseMetadataCache::Instance().Count(), lAntes - 1);
    TPZ_DataBase::ClearMetadataCache(nullptr);
    EXPECT_EQ(TPZDataBaseMetadataCache::Instance().Count(), 0);

    // Disconnecting and destroying a connection drop its entries too.
    TPZ_DataBase::TableExists(QStringLiteral("T_CLIENTE"), lTrans.get());
    lTrans.reset();
    Base()->Desconectar(false);
    EXPECT_EQ(TPZDataBaseMetadataCache::Instance().Count(), 0);

    // So do new connection data and the object's destruction.
    auto lEntrada = [this] {
        // The key is worked out at each call from the connection data in force, so the entry
        // belongs to Base() as it is at that moment.
        TPZDataBaseMetadataCache::Instance().GetOrAdd(TPZDataBaseMetadataCache::ConnectionKey(Base()),
                                                      QStringLiteral("k"),
                                                      []() -> TPZDataBaseMetadataValue { return true; });
    };
    lEntrada();
    Base()->SetConexaoPadrao(Conexao());
    EXPECT_EQ(TPZDataBaseMetadataCache::Instance().Count(), 0);
    lEntrada();
    // Base() is null from here on, so nothing later in the test may use it.
    FBase.reset();
    EXPECT_EQ(TPZDataBaseMetadataCache::Instance().Count(), 0);
}

TEST_F(TPZ_DataBaseCatalogo, ChavePrimaria64Bits)
{
    // The argument has the form column|table and is matched without regard to case.
    EXPECT_TRUE(TPZ_DataBase::GetPrimaryKeyIs64(Base(), QStringLiteral("id|cadastro_nfe")));
    EXPECT_TRUE(TPZ_DataBase::GetPrimaryKeyIs64(Base(), QStringLiteral("ID|T_CLIENTE")));
    // CLIENTE_ID is a foreign key, not a primary one, so what decides is the column's 64-bit type.
    EXPECT_TRUE(TPZ_DataBase::GetPrimaryKeyIs64(Base(), QStringLiteral("cliente_id|t_pedido")));
    // ID of T_PEDIDO is a plain 32-bit integer.
    EXPECT_FALSE(TPZ_DataBase::GetPrimaryKeyIs64(Base(), QStringLiteral("ID|T_PEDIDO")));
}

// One combination of the two filters with the columns it must produce.
struct CasoNumericos {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *nome;
    // Given to GetFieldsNumeric in this order; swapping them would exchange the results of
    // sem_calculadas and sem_chaves.
    bool somenteNaoCalculado, somenteNaoChave;
    QStringList esperado;
};

// Joining the fixture with the parameter interface gives each case its own SetUp, with fresh
// tables and an empty cache.
class TPZ_DataBaseNumericos : public TPZ_DataBaseCatalogo, public testing::WithParamInterface<CasoNumericos> {};

TEST_P(TPZ_DataBaseNumericos, ColunasNumericasNaOrdemDaTabela)
{
    TStringList lCampos;
    lCampos.Add(QStringLiteral("SOBRA"));  // cleared first
    TPZ_DataBase::GetFieldsNumeric(Base(), QStringLiteral("T_PEDIDO"), lCampos, GetParam().somenteNaoCalculado,
                                   GetParam().somenteNaoChave);
    // Compared unsorted, because the declared column order is part of the result. FATURADO and OBS
    // never appear, as they are not numeric.
    EXPECT_EQ(Itens(lCampos), GetParam().esperado);
}

// The first filter removes DOBRO and the second removes ID and CLIENTE_ID, so the six columns
// become five, four or three.
INSTANTIATE_TEST_SUITE_P(
    Filtros, TPZ_DataBaseNumericos,
    testing::Values(CasoNumericos{"todas", false, false,
                                  {"ID", "CLIENTE_ID", "TOTAL", "DESCONTO", "PESO", "DOBRO"}},
                    CasoNumericos{"sem_calculadas", true, false, {"ID", "CLIENTE_ID", "TOTAL", "DESCONTO", "PESO"}},
                    CasoNumericos{"sem_chaves", false, true, {"TOTAL", "DESCONTO", "PESO", "DOBRO"}},
                    CasoNumericos{"sem_ambas", true, true, {"TOTAL", "DESCONTO", "PESO"}}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TPZ_DataBaseCatalogo, TabelaQueNaoExisteFalhaENaoEntraNoCache)
{
    TStringList lCampos;
    // Taken before the failing call, so the check measures only what that call adds.
    const int lAntes = TPZDataBaseMetadataCache::Instance().Count();
    EXPECT_ANY_THROW(TPZ_DataBase::GetFieldsNumeric(Base(), QStringLiteral("T_NADA"), lCampos, false, false));
    EXPECT_EQ(TPZDataBaseMetadataCache::Instance().Count(), lAntes + 1);  // only its nested GetKeys answer
    Executar(QStringLiteral("create table T_NADA (V integer)"));
    // Works after the table is created because the failure was not stored, in contrast to the
    // false answer of TableExists, which is.
    TPZ_DataBase::GetFieldsNumeric(Base(), QStringLiteral("T_NADA"), lCampos, false, false);
    EXPECT_EQ(Itens(lCampos), QStringList{QStringLiteral("V")});
}

TEST_F(TPZ_DataBaseCatalogo, DominiosSimNaoEDecimais)
{
    TStringList lCampos;
    // The lower-case table name is accepted here.
    TPZ_DataBase::GetFieldsD_SIM_NAO(Base(), QStringLiteral("t_pedido"), lCampos, false);
    EXPECT_EQ(Itens(lCampos), QStringList{QStringLiteral("FATURADO")});

    auto lTrans = Trans();
    EXPECT_EQ(TPZ_DataBase::GetDSimNao(QStringLiteral("T_CLIENTE"), lTrans.get()), QStringList{QStringLiteral("ATIVO")});
    // D_VALOR is not one of the decimal domains.
    EXPECT_EQ(TPZ_DataBase::GetFieldsDDecimal(QStringLiteral("T_CLIENTE"), lTrans.get()),
              QStringList{QStringLiteral("QTDE")});
    // TOTAL is numeric(15,2) yet absent: the column's domain decides, not its underlying type.
    EXPECT_EQ(TPZ_DataBase::GetFieldsDDecimal(QStringLiteral("T_PEDIDO"), lTrans.get()),
              QStringList{QStringLiteral("DESCONTO")});
    // Pins the size of the domain list, so adding or removing one shows up here.
    EXPECT_EQ(TPZ_DataBase::DominiosDecimais().size(), 12);
}

TEST_F(TPZ_DataBaseCatalogo, ChavesEstrangeirasAcrescentamSemLimpar)
{
    TStringList lCampos;
    lCampos.Add(QStringLiteral("JA_ESTAVA"));
    // The name is taken as given, so lower case finds no foreign key and the list stays untouched.
    TPZ_DataBase::getFieldsFk(Base(), QStringLiteral("t_pedido"), lCampos);
    EXPECT_EQ(Itens(lCampos), QStringList{QStringLiteral("JA_ESTAVA")});
    // The column is appended after JA_ESTAVA, whereas GetFieldsNumeric clears the list first.
    TPZ_DataBase::getFieldsFk(Base(), QStringLiteral("T_PEDIDO"), lCampos);
    EXPECT_EQ(Itens(lCampos), (QStringList{QStringLiteral("JA_ESTAVA"), QStringLiteral("CLIENTE_ID")}));
}

TEST_F(TPZ_DataBaseCatalogo, TransacaoDoChamadorSoEhAninhada)
{
    auto lTrans = Trans();
    lTrans->StartTransaction();
    EXPECT_TRUE(TPZ_DataBase::TableExists(QStringLiteral("T_PEDIDO"), lTrans.get()));
    // The level is back at 1, so the reader closed only what it opened. Had it ended the caller's
    // transaction, Active() would be false and the work pending in it already settled.
    EXPECT_EQ(lTrans->NroTransactionAberta(), 1);
    EXPECT_TRUE(lTrans->Active());
    lTrans->Commit();
}

TEST_F(TPZ_DataBaseCatalogo, DuasThreadsPedemAsChavesJuntasEUmaConsultaRoda)
{
    std::atomic<int> lConsultas{0};
    std::atomic<bool> lEmConsulta{false};
    // The monitor is set for the whole class, not for one connection, and this one refers to local
    // variables, so it has to be removed before they go out of scope.
    TAbsDataBase::SetMonitorSQL([&](const QString &, const QString &, const QString &pMensagem) {
        // Only statements that read Firebird's constraint table count, so other SQL cannot disturb
        // the total.
        if (!pMensagem.contains(QStringLiteral("RDB$RELATION_CONSTRAINTS")))
            return;
        ++lConsultas;
        lEmConsulta = true;
        // Hold the query so the other thread arrives while it runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    auto lTrans = Trans();
    QStringList lChaves1, lChaves2;
    std::thread lT1([&] { lChaves1 = TPZ_DataBase::GetKeys(QStringLiteral("T_PEDIDO"), lTrans.get()); });
    // Waits until the first query is running, so the second request is sure to come after the
    // first one has begun.
    while (!lEmConsulta)
        std::this_thread::yield();
    std::thread lT2([&] { lChaves2 = TPZ_DataBase::GetKeys(QStringLiteral("T_PEDIDO"), lTrans.get()); });
    lT1.join();
    lT2.join();
    // An empty function removes the monitor once both threads have ended.
    TAbsDataBase::SetMonitorSQL({});
    // The second thread must receive the first one's answer without a query of its own.
    EXPECT_EQ(lConsultas, 1);
    EXPECT_EQ(lChaves1.size(), 2);
    EXPECT_EQ(lChaves1, lChaves2);
    lChaves1.clear();  // separate copies
    EXPECT_EQ(lChaves2.size(), 2);
}
